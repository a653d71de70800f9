// The engagement job of the e-learning import against the fake site, storage and converter and
// the application's database on MariaDB and PostgreSQL, in Melbourne's time zone: the export's
// records in order, each day's due records recorded as events with their archived page and their
// package, the restart point moved only once a record is done, and the rows it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "Import/ImportPellamEngagement.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamJob.h"
#include "Import/ImportPellamLog.h"
#include "PellamFakeService.h"
#include "PellamRunSupport.h"
#include "PellamSpreadsheets.h"
#include "SpreadsheetTestSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "spreadsheets/excelSheet.h"
#include "spreadsheets/excelText.h"
#include "system/comProgress.h"

namespace importpellamengagement {

using pellamtest::engagementHeadings;
using pellamtest::OdsRow;

const char* const FaceToFace = "Face-to-face meeting";
const char* const NoEngagement = "No engagement / contact only (email, voicemail)";
// 9:00 in the morning of 6 March 2024 in Melbourne.
const char* const SixthAtNine = "1709676000";
const char* const SixthAtTen = "Wednesday, 6 March 2024, 10:00 AM";

struct Record {
    std::string student = "Ann Lee";
    std::string unit = "Unit A (AAA101)";
    std::string kind = FaceToFace;
    std::string extension;
    std::string modified = SixthAtTen;
    std::string added = SixthAtTen;
    std::string date = SixthAtNine;
    std::string summary = "Talked it through";
    std::string trainer = "Tom Trainer";
};

OdsRow row(const Record& r)
{
    return {{r.student},   {r.trainer}, {r.unit}, {r.date, "float"}, {r.kind},  {"30 minutes"}, {r.summary},
            {r.extension}, {"Tom"},     {"tom"},  {"tom@x.org"},     {r.added}, {r.modified}};
}

struct EngagementRun {
    EngagementRun() : core(&event, &log), event(&core, &log), job(&core, &event, &log) {}
    ~EngagementRun()
    {
        job.dispose();
        core.dispose();
    }
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
    ImportPellamEngagementJob job;
};

class ImportPellamEngagementServer : public pellamtest::PellamRunTest {
protected:
    void SetUp() override
    {
        PellamRunTest::SetUp();
        if (HasFatalFailure())
            return;
        ImportPellamSettings settings = fake.useWithSiteUser("s1tePass");
        fake.useStorage(settings);
        settings.setExemptStudents({"Kim Staff"});
        savePellamSettings(*application, settings);
        saveJson("Quernel-Queue", R"({"id": 1000})");
        storeRestart(R"({"modified": "2024-03-05T00:00:00"})");

        int bob = 0, kim = 0;
        const int ann = enrolledStudent(annStudent, "Ann", "Lee");
        bobEnrolment = enrolledStudent(bob, "Bob", "Ray");
        bobStudent = bob;
        enrolledStudent(kim, "Kim", "Staff");
        kimStudent = kim;
        trainer =
            insert(schema::table::Trainer,
                   {{"person", id(insert(schema::table::Person, {{"surname", "'Trainer'"}, {"givenName", "'Tom'"}}))}});
        unitA = module("AAA101"), unitB = module("BBB101"), unitC = module("CCC101");
        using schema::item::ModuleEnrolmentStatus_training;
        for (int unit : {unitA, unitB})
            moduleEnrolment(ann, unit, ModuleEnrolmentStatus_training, "'2024-01-01'", "null", "'2024-01-01'", "null");
        moduleEnrolment(bobEnrolment, unitA, ModuleEnrolmentStatus_training, "'2024-01-01'", "null", "'2024-01-01'",
                        "null");
    }
    void storeRestart(const std::string& restart)
    {
        saveJson("ImportPellam", R"({"engagement": {"restart": )" + restart + R"(}, "activity": {"kept": 1}})");
    }
    void serve(const std::vector<Record>& records)
    {
        std::vector<OdsRow> rows = {engagementHeadings()};
        for (const Record& r : records)
            rows.push_back(row(r));
        fake.write("engagement", pellamtest::odsBytes(pellamtest::odsContent(rows)));
    }
    // Sets the run up (the site's look-ups as the thread makes them) and reads the export.
    void begin(EngagementRun& run)
    {
        run.core.initialise();
        run.core.initialiseSite(progress());
        run.log.writeHeader();
        run.core.addStudent(item(annStudent, 501, "Ann Lee", "10001"));
        run.core.addStudent(item(bobStudent, 502, "Bob Ray", "10002"));
        run.core.addStudent(item(kimStudent, 503, "Kim Staff", "10003"));
        run.core.addTrainer(item(trainer, 600, "Tom Trainer", "tom"));
        run.core.addModule(item(unitA, 11, "Unit A", "AAA101"));
        run.core.addModule(item(unitB, 12, "Unit B", "BBB101"));
        run.core.addModule(item(unitC, 15, "Unit C", "CCC101"));
        run.core._markCompetent = competent;
        run.core._markContinuing = continuing;
        run.core._markNotYetCompetent = notYetCompetent;
        run.core.setToday(pellamtest::dayOf("2024-03-06"));
        run.job.initialise(progress());
    }
    // Every day from the restart point to today, as the thread walks them.
    std::string runDays(EngagementRun& run)
    {
        try {
            com::AutoreleaseScope scope;
            begin(run);
            for (int days = run.core.dayCount(); days > 0 && !run.log.stop; --days) {
                run.core.beginDay();
                run.log.reset();
                run.job.importDay(progress());
                run.core.nextDay();
            }
        } catch (const com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }
    // The events: "student|subject|date" in the order they were made.
    std::vector<std::string> events()
    {
        return rows("select en.[student], e.[subject], e.[date] from [Event] e join [Enrolment] en on en.[_identity] "
                    "= e.[enrolment] order by e.[_identity]");
    }
    std::string event(int student, const std::string& subject, const char* date = "2024-03-06")
    {
        return id(student) + "|" + subject + "|" + date;
    }
    // The packages queued in the storage.
    int queued()
    {
        const std::string objects = testing_support::readFile(fake.folder + "/objects.json");
        int count = 0;
        for (std::size_t at = 0; (at = objects.find("/queue/", at)) != std::string::npos; ++at)
            ++count;
        return count;
    }

    int annStudent = 0, bobStudent = 0, kimStudent = 0, bobEnrolment = 0, trainer = 0;
    int competent = 0, continuing = 0, notYetCompetent = 0;
    int unitA = 0, unitB = 0, unitC = 0;
};

TEST_P(ImportPellamEngagementServer, EachDueRecordIsRecordedArchivedAndQueuedOnce)
{
    Record first;  // 6 March, 10:00, Unit A
    Record noEngagement;
    noEngagement.unit = "Unit B (BBB101)";
    noEngagement.kind = NoEngagement;
    noEngagement.extension = "Yes";
    noEngagement.added = "Tuesday, 5 March 2024, 2:07 PM";
    Record extension;
    extension.student = "Bob Ray (st)";
    extension.extension = "Yes";
    extension.modified = extension.added = "Tuesday, 5 March 2024, 3:00 PM";
    extension.date = "1709593200";
    Record skipped;
    skipped.unit = "Diploma of Business";
    // Two of one minute come in the order of their unit codes, whatever the export's order.
    serve({noEngagement, first, skipped, extension});
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(events(),
                  (std::vector<std::string>{event(bobStudent, "Extension Granted - Face-to-face meeting", "2024-03-05"),
                                            event(annStudent, "Training - Face-to-face meeting"),
                                            event(annStudent, "Contact - No engagement")}));
        EXPECT_EQ(queued(), 3);
        // The last page archived was the changed record's, the only one that shows "Modified".
        EXPECT_NE(testing_support::readFile(fake.folder + "/converted.txt").find("Modified"), std::string::npos);
        const std::string stored = storedSetting();
        EXPECT_NE(stored.find("2024-03-06T10:00:00"), std::string::npos) << stored;
        EXPECT_NE(stored.find("AAA101"), std::string::npos) << stored;
        EXPECT_NE(stored.find("BBB101"), std::string::npos) << stored;
        EXPECT_NE(stored.find("kept"), std::string::npos) << stored;
        EXPECT_EQ(run.job.engagements()->count(), 3);
    }

    // Again: nothing is due, nothing is recorded or queued twice. A record changed later in the
    // same minute is due.
    Record later = first;
    later.student = "Bob Ray";
    later.summary = "Came back with a question";
    serve({noEngagement, first, extension, later});
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(events().size(), 4u);
        EXPECT_EQ(events().back(), event(bobStudent, "Training - Face-to-face meeting"));
        EXPECT_EQ(queued(), 4);
        EXPECT_EQ(messages(run.log), (std::vector<std::string>{"SUCCESS: Training event added"}));
        // Its page: never changed since it was added, so without "Modified".
        const std::string page = testing_support::readFile(fake.folder + "/converted.txt");
        EXPECT_NE(page.find("Came back with a question"), std::string::npos) << page;
        EXPECT_EQ(page.find("Modified"), std::string::npos) << page;
        EXPECT_NE(page.find("Extension?:</th>\n<td>No</td>"), std::string::npos) << page;
    }
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(events().size(), 4u);
        EXPECT_EQ(queued(), 4);
    }
}

// A record whose package failed, or whose module enrolment is missing, stays due and is taken up
// by the next run; a staff account's record without enrolment is left out for good.
TEST_P(ImportPellamEngagementServer, ARecordNotDoneIsTakenUpByTheNextRun)
{
    Record first;
    serve({first});
    fake.write("convert", "500");
    {
        EngagementRun run;
        EXPECT_NE(runDays(run), "");
        EXPECT_EQ(events().size(), 1u);
        EXPECT_EQ(queued(), 0);
        EXPECT_NE(storedSetting().find("2024-03-05T00:00:00"), std::string::npos);
    }
    fake.write("convert", "");
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(messages(run.log), (std::vector<std::string>{"SUCCESS: Training event already exists"}));
        EXPECT_EQ(events().size(), 1u);
        EXPECT_EQ(queued(), 1);
    }

    Record unenrolled;
    unenrolled.student = "Bob Ray";
    unenrolled.unit = "Unit C (CCC101)";
    unenrolled.modified = "Wednesday, 6 March 2024, 11:00 AM";
    Record staff;
    staff.student = "Kim Staff";
    staff.modified = "Wednesday, 6 March 2024, 10:30 AM";
    serve({first, staff, unenrolled});
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(messages(run.log), (std::vector<std::string>{"Module enrolment not found"}));
        EXPECT_TRUE(run.log.stop);
        EXPECT_EQ(events().size(), 1u);
        EXPECT_EQ(queued(), 1);
        EXPECT_NE(storedSetting().find("2024-03-06T10:30:00"), std::string::npos) << storedSetting();
    }
    moduleEnrolment(bobEnrolment, unitC, schema::item::ModuleEnrolmentStatus_training, "'2024-01-01'", "null",
                    "'2024-01-01'", "null");
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(messages(run.log), (std::vector<std::string>{"SUCCESS: Training event added"}));
        EXPECT_EQ(events().size(), 2u);
        EXPECT_EQ(queued(), 2);
        EXPECT_NE(storedSetting().find("2024-03-06T11:00:00"), std::string::npos) << storedSetting();
    }

    // An older setting without keys: its time is one second after the last record done.
    storeRestart(R"({"modified": "2024-03-06T11:00:01"})");
    {
        EngagementRun run;
        ASSERT_EQ(runDays(run), "");
        EXPECT_EQ(events().size(), 2u);
        EXPECT_EQ(queued(), 2);
    }
}

// Rows the checks refuse are logged and left out; a row that cannot be read fails the run inside
// its guard, before anything is written.
TEST_P(ImportPellamEngagementServer, RowsItRefusesAndRowsItCannotRead)
{
    Record no;
    no.extension = "No";
    Record unknown;
    unknown.student = "Sam Nobody";
    unknown.kind = "Chat";
    Record empty;
    empty.modified = "Wednesday, 6 March 2024, 9:00 AM";
    serve({no, unknown, empty});
    {
        EngagementRun run;
        com::AutoreleaseScope scope;
        try {
            begin(run);
        } catch (const com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
        EXPECT_EQ(messages(run.log),
                  (std::vector<std::string>{"Invalid Extension?", "Student not found!", "Invalid Type of engagement"}));
        EXPECT_TRUE(run.log.stop);
        ASSERT_EQ(run.job.engagements()->count(), 1);
        ImportPellamEngagement* accepted = nullptr;
        ASSERT_TRUE(run.job.engagements()->first(accepted));
        EXPECT_FALSE(accepted->_extension);
        EXPECT_EQ(accepted->_date, pellamtest::dayOf("2024-03-06"));
    }

    struct Case {
        const char* name;
        Record record;
        std::vector<std::string> lines;
    };
    Record brackets;
    brackets.unit = "Work safely";
    Record date;
    date.modified = "6/03/2024 10:00";
    Record number;
    number.date = "soon";
    for (const Case& c : std::vector<Case>{
             {"a unit without its code", brackets, {"Unable to sort Engagement record", " - Row: 2", "Work safely"}},
             {"a time of another form", date, {"Unable to sort Engagement record", " - Row: 2", "Invalid date format"}},
             {"a date that is no number", number, {"Unable to sort Engagement record", " - Row: 2"}}}) {
        serve({c.record});
        EngagementRun run;
        const std::string trace = runDays(run);
        for (const std::string& line : c.lines)
            EXPECT_NE(trace.find(line), std::string::npos) << c.name << ": " << trace;
        EXPECT_TRUE(events().empty()) << c.name;
        EXPECT_NE(storedSetting().find("2024-03-05T00:00:00"), std::string::npos) << c.name;
    }

    // A row without a value type in a column of any type is refused: the export saved again by
    // LibreOffice leaves its empty cells without one.
    std::vector<OdsRow> rows = {engagementHeadings(), row(Record())};
    rows[1][5] = {"", ""};
    const std::string folder = privateHome.folder + "/libreoffice";
    std::filesystem::create_directories(folder + "/in");
    testing_support::writeFile(folder + "/in/export.fods", pellamtest::flatOds(pellamtest::odsContent(rows)));
    spreadsheettest::convertWithLibreOffice({folder + "/in/export.fods"}, "ods", folder);
    fake.write("engagement", testing_support::readFile(folder + "/export.ods"));
    EngagementRun run;
    const std::string trace = runDays(run);
    EXPECT_NE(trace.find("initCell(xmlColumn, any, Duration of engagement)"), std::string::npos) << trace;

    for (const char* restart : {R"({"modified": ""})", "{}"}) {
        storeRestart(restart);
        EngagementRun unset;
        EXPECT_EQ(runDays(unset),
                  "The restart point of the engagement job is not set\n - Setting: ImportPellam\n - "
                  "Member: engagement.restart.modified\n - Set by: \"First day to import\" on the page \"Pellam Moodle "
                  "Import Settings\"")
            << restart;
    }
}

ODBC_ON_BOTH_SERVERS(ImportPellamEngagementServer);

}  // namespace importpellamengagement
