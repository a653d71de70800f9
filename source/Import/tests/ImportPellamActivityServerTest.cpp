// The activity job of the e-learning import against the fake site and the application's database
// on MariaDB and PostgreSQL, in Melbourne's time zone: which days it imports and stores, the
// day's report asked for at its local midnight, kept in the month's folder and taken from there,
// the rows it keeps and drops, the events of the pairs of student and module, and the reports it
// refuses, before anything of the day is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "Import/ImportPellamActivity.h"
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
#include "platform/Files.h"
#include "spreadsheets/excelSheet.h"
#include "spreadsheets/excelText.h"
#include "system/comProgress.h"

namespace importpellamactivity {

using pellamtest::activityHeadings;
using pellamtest::OdsCell;
using pellamtest::OdsRow;

// A row of the report: its time, user and description, the other columns as the site fills them.
OdsRow row(const std::string& user, const std::string& description, const std::string& time = "5/03/24, 09:00")
{
    return {{time},        {user},  {"-"},       {"Course: Unit"}, {"System"}, {"Course viewed"},
            {description}, {"web"}, {"10.0.0.1"}};
}

std::string viewed(int user, int course)
{
    return "The user with id '" + std::to_string(user) + "' viewed the course with id '" + std::to_string(course) +
        "'.";
}

// One run of the import as the thread sets it up: the core signed in to the site, the maps
// holding the site's students, trainers and modules, today pinned.
struct ActivityRun {
    ActivityRun() : core(&event, &log), event(&core, &log), job(&core, &event, &log) {}
    ~ActivityRun()
    {
        job.dispose();
        core.dispose();
    }
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
    ImportPellamActivityJob job;
};

class ImportPellamActivityServer : public pellamtest::PellamRunTest {
protected:
    void SetUp() override
    {
        PellamRunTest::SetUp();
        if (HasFatalFailure())
            return;
        ImportPellamSettings settings = fake.useWithSiteUser("s1tePass");
        savePellamSettings(*application, settings);
        saveJson("Quernel-Queue", R"({"id": 1})");
        storeRestart("2024-03-05");

        int bob = 0;
        const int ann = enrolledStudent(annStudent, "Ann", "Lee");
        const int bobEnrolment = enrolledStudent(bob, "Bob", "Ray");
        bobStudent = bob;
        unitA = module("AAA101"), unitB = module("BBB101"), twinOne = module("SSS101"), twinTwo = module("SSS102");
        unitC = module("CCC101");
        using schema::item::ModuleEnrolmentStatus_training;
        annA =
            moduleEnrolment(ann, unitA, ModuleEnrolmentStatus_training, "'2024-01-01'", "null", "'2024-01-01'", "null");
        annB =
            moduleEnrolment(ann, unitB, ModuleEnrolmentStatus_training, "'2024-01-01'", "null", "'2024-01-01'", "null");
        bobOne = moduleEnrolment(bobEnrolment, twinOne, ModuleEnrolmentStatus_training, "'2024-01-01'", "null",
                                 "'2024-01-01'", "null");
        bobTwo = moduleEnrolment(bobEnrolment, twinTwo, ModuleEnrolmentStatus_training, "'2024-01-01'", "null",
                                 "'2024-01-01'", "null");
    }
    void storeRestart(const std::string& date)
    {
        saveJson("ImportPellam", R"({"activity": {"restart": {"date": ")" + date + R"("}}, "grade": {"kept": 1}})");
    }

    // Sets the run up and imports every day from its restart point to today.
    void runDays(ActivityRun& run, const char* today = "2024-03-06")
    {
        com::AutoreleaseScope scope;
        run.core.initialise();
        run.core.initialiseSite(progress());
        run.log.writeHeader();
        run.core.addStudent(item(annStudent, 501, "Ann Lee", "10001"));
        run.core.addStudent(item(bobStudent, 502, "Bob Ray", "10002"));
        run.core.addTrainer(item(7, 600, "Tom Trainer", "tom"));
        run.core.addModule(item(unitB, 12, "Unit B", "BBB101"));
        run.core.addModule(item(unitA, 11, "Unit A", "AAA101"));
        run.core.addModule(item(twinOne, 13, "Twin", "SSS101"));
        run.core.addModule(item(twinTwo, 14, "Twin", "SSS102"));
        run.core.addModule(item(unitC, 15, "Unit C", "CCC101"));
        run.core.setToday(pellamtest::dayOf(today));
        run.job.initialise(progress());
        for (int days = run.core.dayCount(); days > 0; --days) {
            run.core.beginDay();
            run.log.reset();
            run.job.importDay(progress());
            if (run.log.stop)
                break;
            run.core.nextDay();
        }
    }
    // The trace of the failure of a run, "" when it went through.
    std::string failureOf(ActivityRun& run, const char* today = "2024-03-06")
    {
        try {
            runDays(run, today);
        } catch (const com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }
    void serve(const std::vector<OdsRow>& rows, bool table = true)
    {
        fake.write("activity", pellamtest::odsBytes(pellamtest::odsContent(rows, table)));
    }
    // The module enrolments of the events' module rows, in the order they were written.
    std::vector<std::string> events()
    {
        return rows("select me.[moduleEnrolment], e.[subject], e.[date] from [ModuleEvent] me join [Event] e on "
                    "e.[_identity] = me.[event] order by me.[_identity]");
    }
    std::string event(int moduleEnrolment) { return id(moduleEnrolment) + "|Training - Moodle Activity|2024-03-05"; }
    std::string monthFolder() { return privateHome.desktop() + "/Temporary Moodle Files/2024-03"; }
    std::string cacheFile() { return monthFolder() + "/2024-03-05 Student Activity Log (Moodle).ods"; }
    // The requests for the activity report since `from`.
    int reportRequests(int from)
    {
        int count = 0;
        for (int n = from + 1; n <= fake.requestCount(); ++n)
            if (fake.show(n, "r['path']").find("/report/log/") != std::string::npos)
                ++count;
        return count;
    }

    int annStudent = 0, bobStudent = 0;
    int unitA = 0, unitB = 0, twinOne = 0, twinTwo = 0, unitC = 0;
    int annA = 0, annB = 0, bobOne = 0, bobTwo = 0;
};

TEST_P(ImportPellamActivityServer, TheDaysReportBecomesOneEventForEachStudentAndModule)
{
    OdsRow headings = activityHeadings();
    headings.push_back({"Tenth heading"});
    serve({headings, row("Ann Lee", viewed(501, 12)), row("Ann Lee", viewed(501, 11)),
           row("Ann Lee", viewed(501, 11), "5/03/24, 10:00"), row("Bob Ray", viewed(502, 14)),
           row("Bob Ray", viewed(502, 13)),
           // Dropped: no user, no course viewed, the site's front pages and accounts, the
           // administrator and the trainers (none of them has a module enrolment of Unit C).
           row("-", viewed(501, 15)), row("Ann Lee", "The user with id '501' viewed the forum with id '15'."),
           row("Ann Lee", viewed(501, 1)), row("Ann Lee", viewed(501, 212)), row("Site", viewed(2, 15)),
           row("Site", viewed(475, 15)), row("Admin", viewed(122, 15)), row("Tom Trainer", viewed(600, 15))});
    std::filesystem::create_directories(privateHome.desktop());

    // The run's own day is never imported.
    storeRestart("2024-03-06");
    {
        ActivityRun run;
        const int before = fake.requestCount();
        EXPECT_EQ(failureOf(run), "");
        EXPECT_EQ(reportRequests(before), 0);
        EXPECT_TRUE(events().empty());
        EXPECT_NE(storedSetting().find("2024-03-06"), std::string::npos);
    }

    // Yesterday: asked for at Melbourne's midnight, kept whole in the month's folder, and the
    // next day stored with the other jobs' members kept.
    storeRestart("2024-03-05");
    {
        ActivityRun run;
        const int before = fake.requestCount();
        EXPECT_EQ(failureOf(run), "");
        ASSERT_EQ(reportRequests(before), 1);
        EXPECT_NE(fake.show(fake.requestCount(), "r['path']").find("date=1709557200&"), std::string::npos);
        EXPECT_EQ(events(), (std::vector<std::string>{event(annA), event(annB), event(bobOne), event(bobTwo)}));
        // A student's second module of the day shares the first one's event.
        EXPECT_EQ(messages(run.log),
                  (std::vector<std::string>{"SUCCESS: Training event added", "SUCCESS: Training event shared",
                                            "SUCCESS: Training event added", "SUCCESS: Training event shared"}));
        EXPECT_EQ(run.job.restart(), pellamtest::dayOf("2024-03-06"));
        const std::string stored = storedSetting();
        EXPECT_NE(stored.find("2024-03-06"), std::string::npos) << stored;
        EXPECT_NE(stored.find("kept"), std::string::npos) << stored;
        EXPECT_TRUE(std::filesystem::exists(cacheFile()));
        // The report lists the students' activity: the user's alone.
        EXPECT_EQ(0600u, platform::filePermissions(cacheFile()).value());
        EXPECT_EQ(std::filesystem::directory_iterator(monthFolder())->path().filename(),
                  "2024-03-05 Student Activity Log (Moodle).ods");
    }

    // Again: the kept report is read without a request, and nothing is recorded twice.
    storeRestart("2024-03-05");
    {
        ActivityRun run;
        const int before = fake.requestCount();
        EXPECT_EQ(failureOf(run), "");
        EXPECT_EQ(reportRequests(before), 0);
        EXPECT_EQ(events().size(), 4u);
        EXPECT_EQ(messages(run.log), std::vector<std::string>(4, "SUCCESS: Training event already exists"));
    }

    // A kept report that is no zip (an older run cut off while saving) is downloaded again.
    testing_support::writeFile(cacheFile(), "PK\x03\x04 cut off");
    storeRestart("2024-03-05");
    {
        ActivityRun run;
        const int before = fake.requestCount();
        EXPECT_EQ(failureOf(run), "");
        EXPECT_EQ(reportRequests(before), 1);
        const std::vector<std::string> logged = messages(run.log);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged[0].find("2024-03-05 Student Activity Log (Moodle).ods"), std::string::npos) << logged[0];
        EXPECT_EQ(testing_support::readFile(cacheFile()).substr(0, 2), "PK");
        EXPECT_GT(testing_support::readFile(cacheFile()).size(), 100u);
    }
}

// The run writes in the name of the signed-in user: without the right to add training events, as
// the run was made, its first event is refused in the one wording, which ends the run as any
// failure of a write does (the thread writes it into the workbook); nothing is written and the
// day stays to be imported.
TEST_P(ImportPellamActivityServer, WithoutTheRightToAddTrainingEventsNoneIsWritten)
{
    serve({activityHeadings(), row("Ann Lee", viewed(501, 11)), row("Bob Ray", viewed(502, 13))});
    std::filesystem::create_directories(privateHome.desktop());
    PermissionTables::Rows rules;
    rules.event.push_back(
        {CHOICE(EventType, training), 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    ActivityRun run;
    EXPECT_EQ(
        failureOf(run),
        "Access Denied\n - Access denied to: Add Event\nYour Roles do not give the right to add Training events.");
    EXPECT_TRUE(events().empty());
    EXPECT_NE(storedSetting().find("2024-03-05"), std::string::npos) << storedSetting();
}

TEST_P(ImportPellamActivityServer, ADayWithoutTableAdvancesAndTheLibreOfficeReportReads)
{
    serve({activityHeadings()}, false);
    {
        ActivityRun run;
        EXPECT_EQ(failureOf(run), "");
        EXPECT_TRUE(events().empty());
        EXPECT_NE(storedSetting().find("2024-03-06"), std::string::npos);
    }

    // The report saved again by LibreOffice (which joins equal cells of a row into one repeated
    // cell) reads as the site's.
    const std::string folder = privateHome.folder + "/libreoffice";
    std::filesystem::create_directories(folder + "/in");
    testing_support::writeFile(
        folder + "/in/report.fods",
        pellamtest::flatOds(pellamtest::odsContent(
            {activityHeadings(), row("Ann Lee", viewed(501, 11)), row("Bob Ray", viewed(502, 13))})));
    spreadsheettest::convertWithLibreOffice({folder + "/in/report.fods"}, "ods", folder);
    fake.write("activity", testing_support::readFile(folder + "/report.ods"));
    std::filesystem::remove_all(monthFolder());
    storeRestart("2024-03-05");
    {
        ActivityRun run;
        EXPECT_EQ(failureOf(run), "");
        EXPECT_EQ(events(), (std::vector<std::string>{event(annA), event(bobOne)}));
    }
}

// Reports the job cannot read: the run fails naming the row, the column and the check, nothing of
// the day is written and the restart point stays.
TEST_P(ImportPellamActivityServer, AReportItCannotReadFailsBeforeTheDayIsWritten)
{
    OdsRow caseDiffers = activityHeadings();
    caseDiffers[1].text = "User Full Name";
    OdsRow repeated = row("Ann Lee", viewed(501, 11));
    repeated[2].repeat = 2;
    OdsRow eight = row("Ann Lee", viewed(501, 11));
    eight.pop_back();
    OdsRow numberCell = row("Ann Lee", viewed(501, 11));
    numberCell[0].type = "float";
    numberCell[0].text = "1709593200";
    struct Case {
        const char* name;
        std::vector<OdsRow> rows;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a heading differing in case", {caseDiffers}, {"heading==\"User full name\"", " - Row: 1"}},
        {"a short heading row", {{{"Time"}, {"User full name"}}}, {"xmlColumn->findNext", " - Row: 1"}},
        {"eight cells", {activityHeadings(), row("Ann Lee", viewed(501, 12)), eight}, {"index==9", " - Row: 3"}},
        {"one cell repeated twice",
         {activityHeadings(), row("Ann Lee", viewed(501, 12)), repeated},
         {"index==9", " - Row: 3"}},
        {"a number cell", {activityHeadings(), numberCell}, {"valueType==\"string\"", " - Row: 2", " - Col: 0"}},
        {"a description naming no user",
         {activityHeadings(), row("Ann Lee", viewed(501, 12)), row("Ann Lee", "The user with id '' viewed the course")},
         {"Could not decode activity column", " - Column: The user with id '' viewed the course",
          " - Stop: ' viewed the course", "i>0"}},
        {"an unknown user",
         {activityHeadings(), row("Ann Lee", viewed(501, 12)), row("Sam", viewed(999, 12))},
         {"Student not found", " - userid: 999"}},
        {"an unknown course",
         {activityHeadings(), row("Ann Lee", viewed(501, 99))},
         {"Module not found", " - courseid: 99"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(monthFolder());
        serve(c.rows);
        ActivityRun run;
        const std::string trace = failureOf(run);
        for (const std::string& line : c.lines)
            EXPECT_NE(trace.find(line), std::string::npos) << c.name << ": " << trace;
        EXPECT_NE(trace.find("Student Activity Log (Moodle).ods"), std::string::npos) << c.name << ": " << trace;
        EXPECT_TRUE(events().empty()) << c.name;
        EXPECT_NE(storedSetting().find("2024-03-05"), std::string::npos) << c.name;
    }

    // A restart point nobody set, or a setting without one, is refused rather than taken as the
    // first day there is, naming what sets it.
    for (const char* restart : {R"({"date": ""})", "{}"}) {
        saveJson("ImportPellam", std::string(R"({"activity": {"restart": )") + restart + "}}");
        ActivityRun run;
        EXPECT_EQ(failureOf(run),
                  "The restart point of the activity job is not set\n - Setting: ImportPellam\n - "
                  "Member: activity.restart.date\n - Set by: \"First day to import\" on the page \"Pellam Moodle "
                  "Import Settings\"")
            << restart;
    }
}

ODBC_ON_BOTH_SERVERS(ImportPellamActivityServer);

}  // namespace importpellamactivity
