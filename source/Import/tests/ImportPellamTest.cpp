// The core of the e-learning import without a database: items ordered by name, the look-ups of
// its maps with the trainer alias and the " (st)" marker, day control over a month's end, the
// site's texts as HTML, the unit code of a course name, the change between the site's Unix times
// and local days; and the log workbook read back by python3's xlrd and opened by LibreOffice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "OutsideTool.h"
#include "SpreadsheetTestSupport.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "odbc/odbcException.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace importpellamtest {

// Copies the trace into a std::string, so that EXPECT_EQ compares characters and the text outlives
// the caught exception. The tests expect whole traces, context lines included, so a changed word
// in a message shows up here.
std::string traceOf(const com::Exception& failure) { return failure.traceText().text(); }

// Hour and minute default to 0, so a bare date is midnight of that day. Seconds can't be given: a
// test that needs them adds multiples of com::Clock::Second to the value.
com::Clock dayOf(int year, int month, int day, int hour = 0, int minute = 0)
{
    com::Calendar calendar;
    calendar.year = uint16_t(year);
    calendar.month = uint16_t(month);
    calendar.day = uint16_t(day);
    calendar.hour = uint16_t(hour);
    calendar.minute = uint16_t(minute);
    return com::Clock(calendar.clock());
}

// One maker serves students, trainers and modules, since all three are ImportPellamItem. The
// identity is the application's own key and moodleId is the site's; the look-ups by id go by the
// second. The tests that call it keep an AutoreleaseScope open around the items.
ImportPellamItem* item(const char* name, int identity, int moodleId = 0, const char* identifier = "")
{
    ImportPellamItem* made = ImportPellamItem::create();
    made->name = name;
    made->identity = identity;
    made->moodleId = moodleId;
    made->identifier = identifier;
    return made;
}

class ImportPellamCoreTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, log, core, event, so the core gets the
    // address of an event whose constructor has not run yet. That holds as long as the core's
    // constructor does no more than keep the pointer.
    ImportPellamCoreTest() : core(&event, &log), event(&core, &log)
    {
        // The maps have to exist before a test adds trainers, students or modules. The steps from
        // day to day work without them, as the second core of the day test shows.
        core.makeMaps();
        folder = platform::system::mkdtemp("/tmp/vanto-pellam-XXXXXX").value();
        core.setFolder(file::Path(folder.c_str()));
    }
    ~ImportPellamCoreTest() override { testing_support::removeTree(folder); }

    // Declared first and therefore destroyed last: the items made during a test are let go after
    // the core and the log that refer to them are gone.
    com::AutoreleaseScope scope;
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
    std::string folder;
};

// Two modules of one name stay two keys of a sorted map; a missing item comes first.
TEST_F(ImportPellamCoreTest, ItemsOfOneNameAreOrderedByIdentity)
{
    ImportPellamItem* first = item("Work Safely", 7);
    ImportPellamItem* second = item("work safely", 9);
    // The names differ in case alone, so they count as equal and the identities 7 and 9 decide.
    // Without this second key the sorted map below would treat both modules as one key and hold
    // one entry instead of two.
    EXPECT_LT(ImportPellamItem::compareByName(first, second), 0);
    EXPECT_GT(ImportPellamItem::compareByName(second, first), 0);
    EXPECT_EQ(ImportPellamItem::compareByName(first, first), 0);
    // The name comes before the identity: "Apply" sorts first although 99 is greater than 7.
    EXPECT_LT(ImportPellamItem::compareByName(item("Apply", 99), first), 0);
    EXPECT_LT(ImportPellamItem::compareByName(nullptr, first), 0);
    EXPECT_EQ(ImportPellamItem::compareByName(nullptr, nullptr), 0);

    adt::SortedMap<ImportPellamItem, ImportPellamItem> activity(&ImportPellamItem::compareByName);
    activity.insert(first, first);
    activity.insert(second, second);
    EXPECT_EQ(activity.count(), 2);
}

TEST_F(ImportPellamCoreTest, LookUpsOfTheMaps)
{
    // The trainer of site user 147 stands for the site users 2 and 3 (the settings' default).
    ImportPellamItem* lee = item("Ann Lee", 31, 147);
    core.addTrainer(lee);
    // trainerById replaces an aliased id before it searches, so 2 and 3 both lead to the trainer
    // entered under 147. hasTrainer asks for the id as given, which is why it denies 2 here
    // although trainerById(2) succeeds.
    EXPECT_EQ(core.trainerById(2), lee);
    EXPECT_EQ(core.trainerById(3), lee);
    EXPECT_EQ(core.trainerById(147), lee);
    EXPECT_FALSE(core.hasTrainer(2));
    EXPECT_TRUE(core.hasTrainer(147));
    try {
        core.trainerById(4);
        ADD_FAILURE() << "an unknown trainer was found";
    } catch (e::Failure& failure) {
        EXPECT_EQ(traceOf(failure), "Trainer not found\n - userid: 4");
    }
    // A site user 2 that is a trainer of its own is one for hasTrainer.
    core.addTrainer(item("Bob Two", 32, 2));
    EXPECT_TRUE(core.hasTrainer(2));
    // The alias wins over a trainer's own entry: 2 still leads to 147, even now that Bob is
    // entered under 2.
    EXPECT_EQ(core.trainerById(2), lee);
    // The alias is the installation's: another setting, another trainer.
    ImportPellamSettings settings;
    // Site user 5 now stands for site user 2. The new list replaces the default one, so 3 is an
    // unknown trainer again, while the trainers added before stay in the map and need not be added
    // a second time.
    settings.setTrainerAlias({5}, 2);
    core.setSettings(settings);
    EXPECT_EQ(core.trainerById(5)->name, com::String("Bob Two"));
    EXPECT_THROW(core.trainerById(3), e::Failure);

    // Students by name without regard to case, the " (st)" marker taken off.
    ImportPellamItem* ann = item("Ann Lee", 41, 501, "01234");
    ASSERT_TRUE(core.addStudent(ann));
    // A namesake is refused as a whole: addStudent returns false and enters neither the name nor
    // the id 502. Had the id alone been entered, the next look-up would give a student that no
    // search by name can reach.
    EXPECT_FALSE(core.addStudent(item("ANN LEE", 42, 502, "01235")));
    EXPECT_EQ(core.studentById(501), ann);
    try {
        core.studentById(502);
        ADD_FAILURE() << "a refused namesake was mapped";
    } catch (e::Failure& failure) {
        EXPECT_EQ(traceOf(failure), "Student not found\n - userid: 502");
    }
    struct NameCase {
        const char* name;
        bool found;
    };
    // The marker is taken off together with the space before it. "Ann Lee (st)" therefore becomes
    // "Ann Lee", while "Ann Lee(st)" stays as it is and matches nobody. The marker on its own must
    // not match a student either.
    for (const NameCase& each : std::vector<NameCase>{
             {"Ann Lee", true}, {"ann lee", true}, {"Ann Lee (st)", true}, {"Ann Lee(st)", false}, {" (st)", false}}) {
        ImportPellamItem* found = nullptr;
        EXPECT_EQ(core.findStudentByName(found, each.name), each.found) << each.name;
        if (each.found) {
            EXPECT_EQ(found, ann) << each.name;
        }
    }

    // Modules by course id and by code (with case).
    ImportPellamItem* whs = item("Work safely", 51, 12, "AHCWHS301");
    ImportPellamItem* ohs = item("Work safely (old)", 52, 12, "AHCOHS301A");
    whs->alternative = ohs;
    ohs->alternative = whs;
    core.addModule(whs);
    core.addModule(ohs);
    EXPECT_EQ(core.moduleById(12), whs);
    ImportPellamItem* found = nullptr;
    EXPECT_TRUE(core.findModuleByCode(found, "AHCOHS301A"));
    EXPECT_EQ(found, ohs);
    EXPECT_FALSE(core.findModuleByCode(found, "ahcohs301a"));
    try {
        core.moduleById(13);
        ADD_FAILURE() << "an unknown course was found";
    } catch (e::Failure& failure) {
        EXPECT_EQ(traceOf(failure), "Module not found\n - courseid: 13");
    }

    // Site users are made on first sight and found after.
    ImportPellamItem* user = core.userById(9, "Cat", "Ng");
    EXPECT_EQ(user->name, com::String("Cat Ng"));
    EXPECT_EQ(core.userById(9, "Other", "Name"), user);

    // A failed search has to leave the caller's pointer null, not just return false.
    ImportPellamRubric* rubric = nullptr;
    EXPECT_FALSE(core.findRubric(rubric, 3));
    EXPECT_EQ(rubric, nullptr);
}

TEST_F(ImportPellamCoreTest, DaysRunFromTheEarliestRestartAndMakeEachMonthsFolderOnce)
{
    core.setToday(dayOf(2026, 2, 2, 15, 30));
    EXPECT_EQ(core.dayCount(), 1);
    // Rewinding moves the day backwards and never forwards: 1 March lies after today, so the count
    // stays 1.
    core.rewindTo(dayOf(2026, 3, 1));
    EXPECT_EQ(core.dayCount(), 1);
    // rewindToDay cuts the time off, 18:45 becomes midnight, whereas rewindTo below keeps its
    // 06:00. The count includes both ends: 30 and 31 January, 1 and 2 February make 4.
    core.rewindToDay(dayOf(2026, 1, 30, 18, 45));
    EXPECT_EQ(core.day(), dayOf(2026, 1, 30));
    EXPECT_EQ(core.dayCount(), 4);
    core.rewindTo(dayOf(2026, 1, 29, 6, 0));
    EXPECT_EQ(core.day(), dayOf(2026, 1, 29, 6, 0));
    // 30 January is later than the 29 January already reached, so the earlier restart stands, with
    // its time of day.
    core.rewindToDay(dayOf(2026, 1, 30));
    EXPECT_EQ(core.day(), dayOf(2026, 1, 29, 6, 0));

    // setToday starts anew. If the 29 January from above were still in force, the run below would
    // begin a day earlier and last four days instead of three.
    core.setToday(dayOf(2026, 2, 1));
    core.rewindToDay(dayOf(2026, 1, 30));
    std::vector<std::string> days, months;
    // The count is taken once, before the loop, because nextDay moves the day that dayCount
    // measures from. A condition that asked again on every pass would work with a changing number.
    for (int i = 0, count = core.dayCount(); i < count; ++i) {
        // beginDay comes first in each pass, and the day's text, its end and its month folder are
        // read after it. The end is the following day, so the span is half open: 2026-01-31 ends
        // at 2026-02-01, across the month's end.
        core.beginDay();
        days.push_back(std::string(core.dayText().text()) + " " + core.dayEnd().isoDateText());
        months.push_back(core.monthFolder().cString());
        // The folder is still empty, so remove can delete it. If 31 January made it again, the
        // check further down that it no longer exists would fail.
        if (i == 0)
            std::filesystem::remove(folder + "/2026-01");
        core.nextDay();
    }
    EXPECT_EQ(days,
              (std::vector<std::string>{"2026-01-30 2026-01-31", "2026-01-31 2026-02-01", "2026-02-01 2026-02-02"}));
    EXPECT_EQ(months, (std::vector<std::string>{folder + "/2026-01", folder + "/2026-01", folder + "/2026-02"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/2026-02"));
    // The month's downloads are students' work: the folder is its owner's alone.
    EXPECT_EQ(0700u, platform::filePermissions(folder + "/2026-02").value());
    // The month's folder was made once: the next day of the month did not make it again.
    EXPECT_FALSE(std::filesystem::exists(folder + "/2026-01"));
    // A zero clock stays zero.
    ImportPellamCore other(&event, &log);
    other.nextDay();
    EXPECT_TRUE(other.day().isNull());
}

TEST(ImportPellamTexts, SiteTextsAsHtml)
{
    struct Case {
        const char* text;
        bool hasFormat;
        int format;
        const char* html;
    };
    // Formats 0 and 2 are escaped as plain text, with line breaks kept as they are. Format 1
    // passes as HTML: the bare "&" remains and only the Windows-1252 hard space, byte A0, becomes
    // &nbsp;. A row without a format gives an empty text whatever it holds.
    const std::vector<Case> cases = {
        {"a < b & \"c\"", true, 0, "a &lt; b &amp; &quot;c&quot;"},
        {"line one\r\nline > two", true, 2, "line one\r\nline &gt; two"},
        {"<p>Fish\xA0& chips</p>", true, 1, "<p>Fish&nbsp;& chips</p>"},
        {"<p>anything</p>", false, 1, ""},
        {"", true, 0, ""},
    };
    for (const Case& each : cases) {
        // The string starts filled, so the cases that expect an empty result prove that the
        // function clears its output rather than leaving it untouched.
        com::String html("unchanged");
        moodleTextToHtml(html, each.text, each.hasFormat, each.format);
        EXPECT_STREQ(html.cString(), each.html) << each.text;
    }
}

TEST(ImportPellamTexts, TheUnitCodeOfACourseName)
{
    struct Case {
        const char* name;
        const char* code;  // null: refused
    };
    // The name must end in ")" and the code starts after the last " (", so "(draft)" in the middle
    // is passed over. The space counts: "safely(AHCWHS301)" is refused. Empty brackets are
    // accepted and give an empty code.
    const std::vector<Case> cases = {
        {"Work safely (AHCWHS301)", "AHCWHS301"},
        {"Plan (draft) work (BSBWOR501)", "BSBWOR501"},
        {"Odd ()", ""},
        {"Work safely", nullptr},
        {"Work safely (AHCWHS301", nullptr},
        {"Work safely(AHCWHS301)", nullptr},
        {")", nullptr},
        {"", nullptr},
    };
    for (const Case& each : cases) {
        com::String code;
        try {
            codeInBrackets(code, each.name);
            // Both directions are checked: this line fails when a name that should be refused
            // yields a code, and the one in the handler fails when a good name is refused. The
            // expectation does not end the test, hence the guard before the text comparison.
            EXPECT_NE(each.code, nullptr) << each.name << " gave " << code.cString();
            if (each.code) {
                EXPECT_STREQ(code.cString(), each.code);
            }
        } catch (e::Failure& failure) {
            EXPECT_EQ(each.code, nullptr) << each.name;
            EXPECT_EQ(traceOf(failure),
                      std::string("The course name ") + each.name + " holds no unit code in brackets");
        }
    }
}

// A late UTC evening is the next local day in Melbourne, and the local midnight of a day is the
// Unix time the site's report of that day is asked for.
TEST(ImportPellamTimes, UnixTimesGoThroughTheLocalZone)
{
    // The zone is fixed because the conversion follows the process's local zone; otherwise the
    // numbers would depend on the machine that runs the test.
    testing_support::EnvironmentScope zone;
    zone.set("TZ", "Australia/Melbourne");
    // 2026-03-10 22:30 UTC is 2026-03-11 09:30 in Melbourne (summer time, +11).
    const std::int64_t lateEvening = 1773181800;
    const com::Clock local = ImportPellamCore::localClockOfUnixTime(lateEvening);
    EXPECT_STREQ(local.isoDateTimeText(), "2026-03-11T09:30:00");
    EXPECT_EQ(ImportPellamCore::unixTimeOfLocalClock(local), lateEvening);
    // Midnight of 2026-07-01 in Melbourne (winter, +10) is 14:00 UTC the day before.
    EXPECT_EQ(ImportPellamCore::unixTimeOfLocalClock(dayOf(2026, 7, 1)), 1782828000);
}

// The counter's row is read under a lock in each product's words.
TEST(ImportPellamTexts, TheSettingIsReadForUpdateInEachProductsWords)
{
    EXPECT_STREQ(Application::settingForUpdateSql(odbc::MySql).cString(),
                 "select [json] from [Setting] where [name] = ? for update");
    EXPECT_STREQ(Application::settingForUpdateSql(odbc::PostgreSql).cString(),
                 "select [json] from [Setting] where [name] = ? for update");
    // SQL Server takes its lock as a table hint, which has to stand between the table's name and
    // the where; the other products end the statement with their clause.
    EXPECT_STREQ(Application::settingForUpdateSql(odbc::SqlServer).cString(),
                 "select [json] from [Setting] with (updlock, rowlock) where [name] = ?");
    EXPECT_STREQ(Application::settingForUpdateSql(odbc::Firebird).cString(),
                 "select [json] from [Setting] where [name] = ? with lock");
}

// ---- The log workbook --------------------------------------------------------------------------

// Every row of the first sheet: cells "|"-joined, a date as "date:" (with the time where it has
// one), "bold:" and "grey:" before a value in those fonts, "fmt:" and the number format of a date
// cell; then the widths.
const char* const LogRows = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
print('sheet:' + sheet.name)
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        value = cell_value(cell) or ''
        xf = book.xf_list[cell.xf_index]
        font = book.font_list[xf.font_index]
        if cell.ctype == xlrd.XL_CELL_DATE:
            t = xlrd.xldate_as_tuple(cell.value, book.datemode)
            value = 'date:' + '%04d-%02d-%02d' % t[:3]
            if t[3:] != (0, 0, 0):
                value += ' %02d:%02d:%02d' % t[3:]
        if value and font.bold:
            value = 'bold:' + value
        if value and font.colour_index == 23:
            value = 'grey:' + value
        cells.append(value)
    print('|'.join(cells).rstrip('|'))
print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

class ImportPellamLogTest : public viewtest::ViewDesk {
protected:
    void SetUp() override
    {
        viewtest::ViewDesk::SetUp();
        // The seconds are added by hand because dayOf has none. 10:20:07 must then appear both in
        // the "Imported:" cell and in the file's name.
        com::pinLocalNow(dayOf(2026, 5, 4, 10, 20).value() + 7 * com::Clock::Second);
    }
    void TearDown() override
    {
        // The pinned time is set back before the desk is taken down, so that tests run later in
        // the same process do not get the clock of May 2026.
        com::pinLocalNow(0);
        viewtest::ViewDesk::TearDown();
    }
    // The saved workbook as xlrd reads it.
    std::vector<std::string> read(ImportPellamLog& log)
    {
        com::AutoreleaseScope scope;
        var::String* report = var::String::create();
        // The report string has to be in place before save, which writes the workbook's path into
        // it. The path is copied to saved before the string goes with its scope.
        log.setReport(report);
        log.save();
        saved = report->text().text();
        std::vector<std::string> lines;
        // LogRows calls cell_value without defining it, so the helper's source goes in front. The
        // script takes the workbook's path from its standard input.
        std::string text = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + LogRows, saved);
        // A line counts when a newline ends it; text after the last newline would be dropped. An
        // empty row still yields an empty string, so the positions in the result match the rows of
        // the sheet.
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    std::string saved;
};

// What precedes the entries: the sheet's name, then five rows. The script strips trailing bars, so
// a blank row is an empty string. The "s:" marks a text cell, and the last row names the ten
// columns.
const std::vector<std::string> LogTop = {
    "sheet:Import Log",
    "bold:s:Import Log",
    "",
    "bold:s:Imported:|date:2026-05-04 10:20:07",
    "",
    "bold:s:Date|bold:s:Student|bold:s:Module|bold:s:Start|bold:s:End|bold:s:Trainer|bold:s:Type|bold:s:Ext?|"
    "bold:s:Grade|bold:s:Message",
};
// One width for each of the ten columns, in characters: xlrd gives widths in 1/256 of a character
// and the script divides by 256.
const std::string LogWidths = "widths:10,20,40,10,10,20,20,5,7,40";

TEST_F(ImportPellamLogTest, EachOutcomeIsOneRowOfTheEntry)
{
    com::AutoreleaseScope scope;
    ImportPellamLog log;
    log.writeHeader();
    ImportPellamItem* ann = item("Ann Lee", 41, 501, "01234");
    ImportPellamItem* whs = item("Work safely", 51, 12, "AHCWHS301");
    ImportPellamItem* trainer = item("Bob Smith", 7, 147);

    // A success with every column.
    log.reset();
    log.date = dayOf(2026, 5, 1);
    log.student = ann;
    log.module = whs;
    log.actualStart = dayOf(2026, 2, 1);
    log.actualEnd = dayOf(2026, 6, 30);
    log.trainer = trainer;
    log.type = "Moodle Activity";
    log.extension = "Yes";
    log.grade = ImportPellamLog::Competent;
    // The four writers differ in their result: writeSuccess returns true, while writeProblem,
    // writeRow and writeException return false. A success also leaves stop unset.
    EXPECT_TRUE(log.writeSuccess("SUCCESS: Training event added"));
    EXPECT_FALSE(log.stop);

    // A site account the application does not know; proposed dates in grey, neither date empty.
    log.reset();
    log.date = dayOf(2026, 5, 1);
    log.studentString = "id=77";
    log.moduleString = "id=12";
    log.proposedStart = dayOf(2026, 3, 1);
    log.trainerString = "Unknown";
    log.grade = ImportPellamLog::NotYetCompetent;
    // writeProblem sets two flags: problem belongs to the entry and goes with the next reset, stop
    // stays until the end of the run.
    EXPECT_FALSE(log.writeProblem("Module enrolment not found"));
    EXPECT_TRUE(log.stop);
    EXPECT_TRUE(log.problem);

    // reset clears the entry and problem, never stop; grade 3 is no cell, pending is "Pending".
    log.reset();
    EXPECT_FALSE(log.problem);
    EXPECT_TRUE(log.stop);
    EXPECT_EQ(log.grade, ImportPellamLog::NoGrade);
    EXPECT_EQ(log.student, nullptr);
    EXPECT_TRUE(log.date.isNull());
    EXPECT_FALSE(log.writeRow("Nothing known"));
    // No reset is needed here, since the row before set no field. The grade fills the ninth column
    // and the message the tenth, so the word appears twice in the row expected below.
    log.grade = ImportPellamLog::Pending;
    log.writeRow("Pending");

    // An exception of three lines: "Exception", then a row a line in column A.
    e::Failure failure("The course name Work safely holds no unit code in brackets");
    failure.beginContext();
    failure.add("Unable to initialise Module mapping");
    failure.add(" - Course: %d", 12);
    log.reset();
    EXPECT_FALSE(log.writeException(failure));

    // Bars stand for empty cells. In the second row the grey start is followed by an empty end,
    // then the trainer, then empty type and extension, then the grade. Rows of an exception have
    // no bars because their text is in the first column.
    std::vector<std::string> expected = LogTop;
    for (const char* row : {
             "date:2026-05-01|s:Ann Lee (01234)|s:Work safely (AHCWHS301)|date:2026-02-01|date:2026-06-30|s:Bob "
             "Smith|s:Moodle Activity|s:Yes|s:C|s:SUCCESS: Training event added",
             "date:2026-05-01|s:id=77|s:id=12|grey:date:2026-03-01||s:Unknown|||s:NYC|s:Module enrolment not found",
             "|||||||||s:Nothing known",
             "||||||||s:Pending|s:Pending",
             "|||||||||s:Exception",
             "s:Unable to initialise Module mapping",
             "s: - Course: 12",
             "s:The course name Work safely holds no unit code in brackets",
         })
        expected.push_back(row);
    expected.push_back(LogWidths);
    EXPECT_EQ(read(log), expected);
    // The colons of the time become hyphens in the file's name, since Windows allows no colon
    // there.
    EXPECT_NE(saved.find("/Import Log (2026-05-04 10-20-07).xls"), std::string::npos) << saved;

    // The student is one cell of runs, its identifier in bold.
    const std::string runs =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetRuns,
                                saved);
    // The slashes part the runs of the cell, and the star follows the one in bold: the name with
    // its opening bracket, the identifier, the closing bracket.
    EXPECT_NE(runs.find("runs:Ann Lee (/01234*/)"), std::string::npos) << runs;

    // LibreOffice opens it.
    const std::string converted = platform::system::mkdtemp("/tmp/vanto-pellam-lo-XXXXXX").value();
    // LibreOffice serves as a second reader besides xlrd. The CSV keeps the workbook's base name,
    // which is how it is found on the next line.
    spreadsheettest::convertWithLibreOffice({saved}, "csv", converted);
    const std::string csv = testing_support::readFile(converted + "/Import Log (2026-05-04 10-20-07).csv");
    EXPECT_NE(csv.find("Module enrolment not found"), std::string::npos) << csv;
    testing_support::removeTree(converted);
}

// Two saves in one second go to different numbered folders; the holder names the path.
TEST_F(ImportPellamLogTest, TwoSavesInOneSecondKeepBothWorkbooks)
{
    com::AutoreleaseScope scope;
    std::vector<std::string> paths;
    for (int run = 0; run < 2; ++run) {
        ImportPellamLog log;
        log.writeHeader();
        log.writeRow(run == 0 ? "first" : "second");
        // The rows returned are not needed; the call is made for the save and for the path it
        // leaves in saved.
        read(log);
        paths.push_back(saved);
    }
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]);
    // With the time pinned both saves get the same file name, so the parent folder alone keeps
    // them apart. That both files exist shows the second save did not replace the first.
    EXPECT_EQ(std::filesystem::path(paths[0]).filename(), std::filesystem::path(paths[1]).filename());
    EXPECT_NE(std::filesystem::path(paths[0]).parent_path(), std::filesystem::path(paths[1]).parent_path());
    EXPECT_TRUE(std::filesystem::exists(paths[0]));
    EXPECT_TRUE(std::filesystem::exists(paths[1]));
}

// A table of entries written and read back cell by cell: Windows-1252 texts, dates, grades and
// messages as they were.
TEST_F(ImportPellamLogTest, EntriesReadBackAsWritten)
{
    struct Entry {
        int day;  // of May 2026, 0 none
        const char* student;
        const char* identifier;  // null: the text alone
        const char* module;
        int start, end;  // of 2026's February, 0 none
        bool proposed;
        const char* trainer;
        int grade;
        const char* message;
        const char* read;
    };
    // The bytes are Windows-1252 and come back as Unicode: 93 and 94 are curly quotes, 80 is the
    // euro sign. In a new row, mind that a \x escape swallows every hex digit after it: "\xE9 s"
    // is fine, "\xE9a" is not. The third row has no date, student, module or start, hence its four
    // leading bars.
    const std::vector<Entry> entries = {
        {3, "Zo\xEB M\xFCller", "00007", "Caf\xE9 skills \x93safe\x94", 1, 20, false, "Ren\xE9", 0, "SUCCESS: \x80 5",
         "date:2026-05-03|s:Zoë Müller (00007)|s:Café skills “safe” (AHC1)|date:2026-02-01|date:2026-02-20|s:René|||s:"
         "C|s:SUCCESS: € 5"},
        {4, "id=5", nullptr, "id=9", 2, 0, true, "", 1, "Trainer not found in Vanto",
         "date:2026-05-04|s:id=5|s:id=9|grey:date:2026-02-02|||||s:NYC|s:Trainer not found in Vanto"},
        {0, "", nullptr, "", 0, 3, true, "Kim", 2, "a, \"b\"; c",
         "||||grey:date:2026-02-03|s:Kim|||s:Pending|s:a, \"b\"; c"},
    };
    com::AutoreleaseScope scope;
    ImportPellamLog log;
    log.writeHeader();
    for (const Entry& each : entries) {
        // Fields skipped for a 0 or a null would otherwise keep the previous entry's value: the
        // third row, which has no start, would show the second one's 2 February.
        log.reset();
        if (each.day)
            log.date = dayOf(2026, 5, each.day);
        if (each.identifier)
            log.student = item(each.student, 1, 1, each.identifier);
        else
            log.studentString = each.student;
        // Texts that begin with "id=" and the empty one stand for a module the application does
        // not know and go in as text. Others become an item with the code AHC1, which is where the
        // "(AHC1)" of the expected row comes from.
        if (std::string(each.module).rfind("id=", 0) == 0 || !*each.module)
            log.moduleString = each.module;
        else
            log.module = item(each.module, 2, 2, "AHC1");
        // References, so that the assignments below reach the log's own fields, either the
        // proposed pair or the actual pair.
        com::Clock& start = each.proposed ? log.proposedStart : log.actualStart;
        com::Clock& end = each.proposed ? log.proposedEnd : log.actualEnd;
        if (each.start)
            start = dayOf(2026, 2, each.start);
        if (each.end)
            end = dayOf(2026, 2, each.end);
        log.trainerString = each.trainer;
        log.grade = each.grade;
        log.writeRow(each.message);
    }
    const std::vector<std::string> lines = read(log);
    // Six lines at the top, three entries and the widths make 10. This must be an ASSERT: the loop
    // below indexes into lines and would run past its end if rows were missing.
    ASSERT_EQ(lines.size(), LogTop.size() + entries.size() + 1);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(lines[LogTop.size() + i], entries[i].read);
}

}  // namespace importpellamtest

namespace importpellamdocuments {

using importpellamtest::dayOf;
using importpellamtest::item;
using importpellamtest::traceOf;

// Takes the length from the stream instead of looking for a terminating zero, because a zip holds
// zero bytes.
std::string textOf(com::MemoryStream* stream) { return std::string(stream->bytes(), size_t(stream->size())); }

class ImportPellamDocumentTest : public ::testing::Test {
protected:
    // As in the core's fixture, the core gets the address of an event that is built after it. The
    // job comes last, when all three objects it points to exist.
    ImportPellamDocumentTest() : core(&event, &log), event(&core, &log), job(&core, &event, &log)
    {
        zone.set("TZ", "Australia/Melbourne");
        ImportPellamSettings settings;
        // The bucket becomes the first part of the queue path, and the host appears in the
        // "Archived from:" row.
        settings.setText("storageBucket", "files.example.org");
        settings.setText("siteHost", "moodle.example.org");
        core.setSettings(settings);
        log.reset();
        // The markup in the student's name and the quotes in the module's test two kinds of
        // escaping: as HTML on the title page and by doubled quotes in the index.
        log.student = item("Ann <b>Lee</b> & Co", 1, 501, "01234");
        log.student->email = "ann@example.org";
        log.module = item("Work \"safely\"", 2, 12, "AHCWHS301");
    }

    void package();

    testing_support::EnvironmentScope zone;
    com::AutoreleaseScope scope;
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
    ImportPellamJob job;
};

// Package 1234 with three attachments, one named without an extension: its index and zip read
// back by python3's zipfile and csv.
TEST_F(ImportPellamDocumentTest, ThePackageHoldsItsIndexTitlePageAndFiles)
{
    // The steps are in a member function so that one handler covers them all and a failure shows
    // the exception's whole trace.
    try {
        package();
    } catch (const com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
}

void ImportPellamDocumentTest::package()
{
    com::Progress* progress = com::ProgressBlackHole::create();
    // The queue id is set by hand and claiming is switched off, so the document number is known
    // beforehand: 1234 is padded to eight digits, and the queue path splits those into pairs,
    // 00/00/12/34.
    core.setClaimsQueueIds(false);
    core._queueId = 1234;
    job.beginDocument("Say \"hi\", Ann", progress);
    EXPECT_STREQ(job.documentNumber().cString(), "00001234");
    // The title page is the first row and gets number 0; the files follow with 1, 2 and 3. The
    // line break in its description becomes a space in the index.
    job.addTitlePageRow("Feedback\nof the trainer", progress);
    const char* const files[] = {"a.docx", "report.final.pdf", "essay"};
    for (const char* name : files)
        job.addFileRow(name, progress);
    job.setTitlePage(com::MemoryStream::fromString("%PDF-title"));
    job.beginArchive(progress);
    job.addTitlePageToArchive(progress);
    // Same list, same order as for the index rows: a file is tied to its row by the running number
    // alone, so a different order would put a content under another file's description.
    for (const char* name : files)
        job.addFileToArchive(name, com::MemoryStream::fromString(com::String((std::string(name) + " bytes").c_str())),
                             progress);
    com::MemoryStream* zip = job.finishArchive();
    EXPECT_STREQ(job.queuePath().cString(), "/files.example.org/queue/00/00/12/34.zip");

    const std::string folder = platform::system::mkdtemp("/tmp/vanto-pellam-zip-XXXXXX").value();
    testing_support::writeFile(folder + "/package.zip", textOf(zip));
    const std::string read = testing_support::runPython(
        "import csv, io, zipfile\n"
        "z = zipfile.ZipFile('" +
        folder +
        "/package.zip')\n"
        "assert z.testzip() is None\n"
        "print(z.namelist())\n"
        "for row in csv.reader(io.StringIO(z.read('00001234.csv').decode('latin-1'), newline='')): print(row)\n"
        "print(z.read('00001234#0.pdf'), z.read('00001234#1.docx'), z.read('00001234#2.pdf'), "
        "z.read('00001234#3'))\n");
    // The part that all four rows share. A backslash is doubled once by Python's print of the list
    // and once more by the C++ literal, so four here are one in the index.
    const std::string fields = "['01234', 'Work \"safely\" (AHCWHS301)', 'Say \"hi\", Ann', "
                               "'C:\\\\FileBound\\\\Import\\\\Vanto\\\\00001234#";
    EXPECT_EQ(read,
              "['00001234.csv', '00001234#0.pdf', '00001234#1.docx', '00001234#2.pdf', '00001234#3']\n" + fields +
                  "0.pdf', 'Feedback of the trainer']\n" + fields + "1.docx', 'a']\n" + fields +
                  "2.pdf', 'report.final']\n" + fields +
                  "3', 'essay']\n"
                  "b'%PDF-title' b'a.docx bytes' b'report.final.pdf bytes' b'essay bytes'\n");
    // A second, independent check of the archive; on failure its output is shown.
    const platform::CapturedRun tested = testing_support::runTool({"unzip", "-t", folder + "/package.zip"});
    EXPECT_EQ(tested.exitCode, 0) << tested.output;
    testing_support::removeTree(folder);
}

// A file row's address below the site: its folders and name escaped; a row whose path would reach
// past its item is refused naming the row.
TEST(ImportPellamFiles, TheDownloadAddressStaysBelowTheItem)
{
    com::AutoreleaseScope scope;
    const struct {
        const char* path;
        const char* name;
        const char* address;  // null: refused
    } cases[] = {
        {"/", "essay v2.pdf", "pellam34/pluginfile.php/31/assignsubmission_file/submission_files/77/essay%20v2.pdf"},
        {"/my work/", "a#b?.txt",
         "pellam34/pluginfile.php/31/assignsubmission_file/submission_files/77/my%20work/a%23b%3F.txt"},
        {"/../", "a.pdf", nullptr},
        {"/a/./", "a.pdf", nullptr},
        {"//", "a.pdf", nullptr},
        {"sub/", "a.pdf", nullptr},
        {"/", "..", nullptr},
    };
    for (const auto& each : cases) {
        ImportPellamFile* file = ImportPellamFile::create();
        file->contextId = 31;
        file->component = "assignsubmission_file";
        file->fileArea = "submission_files";
        file->itemId = 77;
        file->filePath = each.path;
        file->fileNameBinary = each.name;
        std::string found;
        try {
            found = file->downloadPath().cString();
        } catch (const com::Exception& failure) {
            found = traceOf(failure);
        }
        // found holds either the address or the trace. A refusal must begin with the message,
        // position 0, and more lines naming the row may follow. An address that got through by
        // mistake fails here too, since the message is not in it.
        if (each.address != nullptr)
            EXPECT_EQ(found, std::string(each.address) + "?forcedownload=1") << each.path << each.name;
        else
            EXPECT_EQ(found.find("The site's file row names no file of its item\n"), 0u) << found;
    }
}

// An extension that would take the page out of its folder or make a name Windows refuses is
// refused before it reaches the index or the zip, naming the student, the activity and the file;
// the index row's own failures are told as they are.
TEST_F(ImportPellamDocumentTest, AnExtensionThatCannotBeFiledIsRefusedNamingTheEntry)
{
    com::Progress* progress = com::ProgressBlackHole::create();
    core.setClaimsQueueIds(false);
    core._queueId = 7;
    log.type = "Assessment Submitted";
    log.itemId = 88;
    log.student->name = "Ann Lee";
    job.beginDocument("Assessments Submitted", progress);
    // What follows the last dot counts as the extension, as with "report.final.pdf". Here it
    // contains a slash, a backslash, a colon, a tab, quotes and a bar.
    for (const char* name : {"x.a/../../evil", "x.pdf\\..\\b", "notes.c:d", "a.b\tc", "a.\"pdf\"", "a.p|f"}) {
        std::string text;
        try {
            job.addFileRow(name, progress);
        } catch (const com::Exception& failure) {
            text = traceOf(failure);
        }
        EXPECT_EQ(text,
                  "Extra Quernel file has an extension that cannot be filed\n - Student: Ann Lee (01234)\n"
                  " - Activity: Assessment Submitted, item 88\n - Unit: Work \"safely\" (AHCWHS301)\n"
                  " - File: " +
                      std::string(name))
            << name;
    }
    // Six refusals and not a byte in the index: the extension is checked before any part of the
    // row is written.
    EXPECT_EQ(textOf(job.index()), "");

    // A missing student is another kind of failure, an assertion that names log.student. It must
    // not be reworded as a complaint about the extension, since "a.pdf" has a good one.
    log.student = nullptr;
    std::string text;
    try {
        job.addFileRow("a.pdf", progress);
    } catch (const e::Assertion& failure) {
        text = traceOf(failure);
    }
    EXPECT_NE(text.find("log.student"), std::string::npos) << text;
    EXPECT_EQ(text.find("extension"), std::string::npos) << text;
}

// The title page of an entry with trainer, grade 0 and a rubric of two criteria, one without a
// chosen level: names escaped, the site's HTML as it is.
TEST_F(ImportPellamDocumentTest, TheTitlePageAsText)
{
    // The time of the "Archived:" row. It falls in winter time, +1000, while the entry's 11 March
    // is in summer time, +1100, so the page shows that each date gets its own offset.
    com::pinLocalNow(dayOf(2026, 5, 4, 10, 20).value());
    log.time = dayOf(2026, 3, 11, 9, 30);
    log.trainer = item("Kim Ng", 3, 147);
    log.trainer->email = "kim@example.org";
    log.grade = ImportPellamLog::Competent;
    ImportPellamRubric* rubric = ImportPellamRubric::create();
    rubric->description = "<p>The rubric</p>";
    ImportPellamRubricCriteria* first = ImportPellamRubricCriteria::create();
    first->criterionId = 1;
    first->description = "Plans";
    ImportPellamRubricLevel* good = ImportPellamRubricLevel::create();
    good->levelId = 10;
    good->definition = "Good";
    // The call is qualified because the criterion is itself the collection of its levels, as the
    // rubric is of its criteria.
    first->Levels::add(good);
    rubric->Criteria::add(first);
    ImportPellamRubricCriteria* second = ImportPellamRubricCriteria::create();
    second->criterionId = 2;
    second->description = "Checks";
    rubric->Criteria::add(second);
    com::Retained<ImportPellamLog::Remarks> remarks;
    remarks.adopt(new ImportPellamLog::Remarks());
    ImportPellamRubricRemark* remark = ImportPellamRubricRemark::create();
    remark->level = good;
    // Already HTML, so it goes to the page unchanged; escaping it again would give "&amp;amp;".
    // The rubric's description is treated likewise, whereas the student's and the module's names
    // are escaped.
    remark->remark = "Well &amp; done";
    // Remarks are found by the criterion. The second one gets none, so its row shows "?" for the
    // level and an empty last cell.
    remarks->insert(first, remark);
    log.rubric = rubric;
    log.setRubricRemarks(remarks.get());

    com::MemoryStream* page = com::MemoryStream::create(0);
    com::StreamWriter* writer = com::WriteToStream::create(page);
    // The order of these calls is the order of the page. The rubric opens a table of its own, so
    // the first one has to be ended before it.
    ImportPellamJob::writeHtmlHead(writer, "Trainer Feedback");
    ImportPellamJob::beginHtmlTable(writer);
    job.writeDateStudentUnitTrainerRows(writer);
    job.writeGradeRow(writer);
    job.writeArchivedRows(writer);
    ImportPellamJob::endHtmlTable(writer);
    job.writeRubricTable(writer);
    ImportPellamJob::writeHtmlTail(writer);
    EXPECT_EQ(textOf(page),
              "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
              "<link rel=\"stylesheet\" href=\"/css/bootstrap.min.css\">\n<title>Trainer Feedback</title>\n</head>\n"
              "<body>\n<div class=\"container\">\n<img src=\"/images/logo.png\">\n<h1>Trainer Feedback</h1>\n"
              "<table class=\"table table-bordered table-hover table-condensed\">\n"
              "<tr>\n<th>Date:</th>\n<td>Wed, 11 Mar 2026 09:30:00 +1100</td>\n</tr>\n"
              "<tr>\n<th>Student:</th>\n<td>Ann &lt;b&gt;Lee&lt;/b&gt; &amp; Co (ann@example.org)</td>\n</tr>\n"
              "<tr>\n<th>Unit:</th>\n<td>Work &quot;safely&quot; (AHCWHS301)</td>\n</tr>\n"
              "<tr>\n<th>Trainer:</th>\n<td>Kim Ng (kim@example.org)</td>\n</tr>\n"
              "<tr>\n<th>Grade:</th>\n<td>Competent</td>\n</tr>\n"
              "<tr>\n<th>Archived:</th>\n<td>Mon, 04 May 2026 10:20:00 +1000</td>\n</tr>\n"
              "<tr>\n<th>Archived from:</th>\n<td>Moodle e-Learning system (http://moodle.example.org/pellam34/)</td>\n"
              "</tr>\n</table>\n<h2>Rubric</h2>\n<div>\n<p>The rubric</p></div>\n"
              "<table class=\"table table-bordered table-hover table-condensed\">\n"
              "<tr>\n<td>Plans</td>\n<td>Good</td>\n<td>Well &amp; done</td>\n</tr>\n"
              "<tr>\n<td>Checks</td>\n<td>?</td>\n<td></td>\n</tr>\n</table>\n</div>\n</body>\n</html>\n");

    // Without trainer "Unknown"; grades 2 and 3 "Pending".
    for (int grade : {ImportPellamLog::Pending, ImportPellamLog::NoGrade}) {
        // A new stream for each grade, so that the text of the first pass cannot satisfy the
        // checks of the second.
        com::MemoryStream* other = com::MemoryStream::create(0);
        com::StreamWriter* rows = com::WriteToStream::create(other);
        log.trainer = nullptr;
        log.grade = grade;
        job.writeDateStudentUnitTrainerRows(rows);
        job.writeGradeRow(rows);
        EXPECT_NE(textOf(other).find("<th>Trainer:</th>\n<td>Unknown</td>"), std::string::npos);
        EXPECT_NE(textOf(other).find("<th>Grade:</th>\n<td>Pending</td>"), std::string::npos);
    }
    // This fixture has no TearDown to do it, so the test itself sets the pinned time back for
    // those that follow.
    com::pinLocalNow(0);
}

}  // namespace importpellamdocuments
