// The marking jobs of the e-learning import (feedback, grades, submissions) over a stand-in of
// the site's database on the tests' MariaDB server, against the application's database on MariaDB
// and PostgreSQL and the fake storage and converter: the window of each day's rows after the
// restart point, the rows left out, the events, title pages and packages, the restart point after
// every row, and the staff accounts and unknown users of rows left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamFeedback.h"
#include "Import/ImportPellamGrade.h"
#include "Import/ImportPellamSubmission.h"
#include "PellamRunSupport.h"
#include "PellamSiteTables.h"
#include "RecordServerSupport.h"
#include "TestDatabase.h"
#include "core/comException.h"
#include "odbc/odbcDatabase.h"
#include "platform/Event.h"
#include "system/comThread.h"

namespace importpellammarking {

const char* const SiteRows = R"SQL(
insert into mdl_user values (501, '01234', 'Ann', 'Lee'), (503, '01236', 'Kim', 'Staff'), (147, 'alee', 'Tom', 'T'),
  (999, '01239', 'Not', 'Mapped');
insert into mdl_enrol values (1, 12), (2, 225);
insert into mdl_user_enrolments (enrolid, userid) values (1, 501), (1, 503), (1, 999), (2, 501);
insert into mdl_assign values (20, 12, 'Submit assessment task for Unit A'), (21, 225, 'Submit assessment task for X'),
  (22, 12, 'Quiz practice');
)SQL";

// Local times of Melbourne in March 2024.
const char* const FifthAtTen = "1709593200";
const char* const FifthAtEleven = "1709596800";
const char* const FifthAtNoon = "1709600400";
const char* const SixthAtMidnight = "1709643600";

struct MarkingRun {
    MarkingRun()
        : core(&event, &log), event(&core, &log), feedback(&core, &event, &log), grade(&core, &event, &log),
          submission(&core, &event, &log)
    {}
    ~MarkingRun()
    {
        feedback.dispose();
        grade.dispose();
        submission.dispose();
        core.dispose();
    }
    ImportPellamLog log;
    ImportPellamCore core;
    ImportPellamEvent event;
    ImportPellamFeedbackJob feedback;
    ImportPellamGradeJob grade;
    ImportPellamSubmissionJob submission;
};

class ImportPellamMarkingServer : public pellamtest::PellamRunTest {
protected:
    void SetUp() override
    {
        PellamRunTest::SetUp();
        if (HasFatalFailure())
            return;
        site = testsupport::uniqueDatabaseName("pellam_marking");
        testsupport::createDatabase(testsupport::Server::MariaDB, site);
        siteSql(pellamtest::SiteTables);
        siteSql(SiteRows);
        const std::string connection = testsupport::connectionString(testsupport::Server::MariaDB, site);
        ImportPellamCore::installSiteDatabaseOpener([connection](const ImportPellamSettings&) {
            return odbc::Database::open(&Application::singleton()->critical(), connection.c_str(), "Moodle");
        });
        ImportPellamSettings settings = fake.useWithSiteUser("s1tePass");
        fake.useStorage(settings);
        settings.setExemptStudents({"Kim Staff"});
        savePellamSettings(*application, settings);
        saveJson("Quernel-Queue", R"({"id": 1000})");
        storeRestarts(R"({"modified": "2024-03-05T10:00:00", "id": 3})");

        int kim = 0;
        const int ann = enrolledStudent(annStudent, "Ann", "Lee");
        enrolledStudent(kim, "Kim", "Staff");
        kimStudent = kim;
        unitA = module("AAA101");
        moduleEnrolment(ann, unitA, schema::item::ModuleEnrolmentStatus_training, "'2024-01-01'", "null",
                        "'2024-01-01'", "null");
        competent = insert(schema::table::Mark, {{"name", "'Competent'"}});
        continuing = insert(schema::table::Mark, {{"name", "'Continuing'"}});
        notYetCompetent = insert(schema::table::Mark, {{"name", "'Not yet competent'"}});
        trainer = insert(schema::table::Trainer,
                         {{"person", id(insert(schema::table::Person, {{"surname", "'T'"}, {"givenName", "'Tom'"}}))}});
    }
    void TearDown() override
    {
        ImportPellamCore::installSiteDatabaseOpener(nullptr);
        if (!site.empty())
            testsupport::dropDatabase(testsupport::Server::MariaDB, site);
        PellamRunTest::TearDown();
    }
    std::string siteSql(const std::string& sql) { return testsupport::runSql(testsupport::Server::MariaDB, site, sql); }
    void storeRestarts(const std::string& restart)
    {
        saveJson("ImportPellam",
                 R"({"feedback": {"restart": )" + restart + R"(}, "grade": {"restart": )" + restart +
                     R"(}, "submission": {"restart": )" + restart + R"(}, "activity": {"kept": 1}})");
    }
    // Sets the run up as the thread does and walks every day to today through the job, reporting
    // into `steps` (a progress of the calling thread when none).
    std::string runDays(MarkingRun& run, ImportPellamMarkingJob& job, com::Progress* steps = nullptr)
    {
        if (steps == nullptr)
            steps = progress();
        try {
            com::AutoreleaseScope scope;
            run.core.initialise();
            run.core.openSiteDatabase();
            run.core.initialiseRubrics();
            run.log.writeHeader();
            run.core.addStudent(item(annStudent, 501, "Ann Lee", "01234"));
            run.core.addStudent(item(kimStudent, 503, "Kim Staff", "01236"));
            run.core.addTrainer(item(trainer, 147, "Tom T", "alee"));
            run.core.addModule(item(unitA, 12, "Unit A", "AAA101"));
            run.core._markCompetent = competent;
            run.core._markContinuing = continuing;
            run.core._markNotYetCompetent = notYetCompetent;
            run.core.setToday(pellamtest::dayOf("2024-03-06"));
            job.initialise(steps);
            for (int days = run.core.dayCount(); days > 0 && !run.log.stop; --days) {
                run.core.beginDay();
                run.log.reset();
                job.importDay(steps);
                run.core.nextDay();
            }
        } catch (const com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }
    std::vector<std::string> events()
    {
        return rows("select e.[subject], e.[date] from [Event] e order by e.[_identity]");
    }
    int queued()
    {
        const std::string objects = testing_support::readFile(fake.folder + "/objects.json");
        int count = 0;
        for (std::size_t at = 0; (at = objects.find("/queue/", at)) != std::string::npos; ++at)
            ++count;
        return count;
    }
    std::string page() { return testing_support::readFile(fake.folder + "/converted.txt"); }

    std::string site;
    int annStudent = 0, kimStudent = 0, unitA = 0, trainer = 0;
    int competent = 0, continuing = 0, notYetCompetent = 0;
};

TEST_P(ImportPellamMarkingServer, FeedbackRowsAfterTheRestartPointOneDayAtATime)
{
    siteSql(std::string("insert into mdl_assign_grades values ") + "(3, 20, 501, 147, 1, " + FifthAtTen + "), " +
            "(5, 20, 501, 147, 1, " + FifthAtTen + "), (7, 21, 501, 147, 1, " + FifthAtEleven + "), " +
            "(8, 20, 503, 147, 1, " + FifthAtEleven + "), (9, 20, 501, 147, 3, " + FifthAtNoon + "), " +
            "(10, 22, 501, 147, 1, " + FifthAtNoon + "), (11, 20, 501, 147, null, " + SixthAtMidnight + ");" +
            "insert into mdl_assignfeedback_comments (grade, commentformat, commenttext) values " +
            "(5, 0, 'Well done & \"more\"'), (9, 1, '<p>Keep going</p>');");
    {
        MarkingRun run;
        ASSERT_EQ(runDays(run, run.feedback), "");
        // Row 3 is the restart point's; 7 is of course 225; 8 a staff account's without module
        // enrolment; 10 no assessment task; 11, at midnight, the next day's. The assessment of
        // row 5 ends the module enrolment, so the later feedback is a contact after its end.
        EXPECT_EQ(events(),
                  (std::vector<std::string>{"Assessment - Trainer Feedback|2024-03-05",
                                            "Contact - Trainer Feedback|2024-03-05",
                                            "Contact - Trainer Feedback|2024-03-06"}));
        EXPECT_EQ(messages(run.log),
                  (std::vector<std::string>{"SUCCESS: Assessment event added", "SUCCESS: Contact (after) event added",
                                            "SUCCESS: Contact (after) event added"}));
        EXPECT_EQ(queued(), 3);
        EXPECT_EQ(run.feedback.restartId(), 11);
        const std::string stored = storedSetting();
        EXPECT_NE(stored.find(R"("id":11,"modified":"2024-03-06T00:00:00")"), std::string::npos) << stored;
        // The last page: no text, an empty table of attachments, a pending grade.
        EXPECT_NE(page().find("<div>\n</div>"), std::string::npos) << page();
        EXPECT_NE(page().find("Attachments"), std::string::npos) << page();
        EXPECT_NE(page().find("Pending"), std::string::npos) << page();
    }
    // Again: nothing is due.
    {
        MarkingRun run;
        ASSERT_EQ(runDays(run, run.feedback), "");
        EXPECT_EQ(events().size(), 3u);
        EXPECT_EQ(queued(), 3);
    }

    // A restart point nobody set is refused, and so is an older one without its row id.
    const std::pair<const char*, const char*> unset[] = {{R"({"modified": "", "id": 0})", "modified"},
                                                         {R"({"modified": "2024-03-05T00:00:00"})", "id"}};
    for (const auto& [restart, member] : unset) {
        storeRestarts(restart);
        MarkingRun run;
        EXPECT_EQ(runDays(run, run.feedback),
                  "The restart point of the feedback job is not set\n - Setting: ImportPellam\n - Member: "
                  "feedback.restart." +
                      std::string(member) +
                      "\n - Set by: \"First day to import\" on the page \"Pellam Moodle Import Settings\"")
            << restart;
    }
}

// The feedback job on a worker thread of its own, as the page's thread runs it, so that a stop
// request ends it at its next progress operation.
class FeedbackWorker : public com::Thread {
public:
    explicit FeedbackWorker(std::function<std::string(com::Progress*)> body) : _body(std::move(body)) {}
    std::int32_t run(com::Progress* steps) override
    {
        ended = _body(steps);
        return 0;
    }
    void didFinish(e::Trace* trace) override
    {
        finished = true;
        com::Thread::didFinish(trace);
    }
    std::string ended;
    bool finished = false;

private:
    std::function<std::string(com::Progress*)> _body;
};

TEST_P(ImportPellamMarkingServer, CancelKeepsTheRestartPointOfTheLastFinishedRow)
{
    siteSql(std::string("insert into mdl_assign_grades values ") + "(5, 20, 501, 147, 1, " + FifthAtTen + "), " +
            "(8, 20, 503, 147, 1, " + FifthAtEleven + "), (9, 20, 501, 147, 3, " + FifthAtNoon + "), " +
            "(11, 20, 501, 147, null, " + SixthAtMidnight + ");");
    // The stop is asked as the second event (row 9's) is written, while the worker waits.
    platform::Event go, held;
    int inserts = 0;
    recordclassestest::Statements statements;
    recordclassestest::Statements::onEach() = [&](const std::string& sql) {
        if (sql.rfind("insert into [Event]", 0) == 0 && ++inserts == 2) {
            held.set();
            go.wait(60000);
        }
    };
    const auto runOnWorker = [&] {
        MarkingRun run;
        com::Retained<FeedbackWorker> worker;
        worker.adopt(new FeedbackWorker([&](com::Progress* steps) { return runDays(run, run.feedback, steps); }));
        worker->setProgress(com::ProgressBlackHole::create());
        worker->threadStart();
        for (int i = 0; i < 6000 && !worker->finished; ++i) {
            if (held.isSet() && !go.isSet()) {
                worker->terminate();
                go.set();
            }
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        EXPECT_TRUE(worker->finished);
        return worker->ended;
    };
    const std::string stopped = runOnWorker();
    EXPECT_NE(stopped.find("hread"), std::string::npos) << stopped;
    // Row 9's event is written; its package never went, and its restart point was never saved:
    // the stored one is that of row 8, the staff account's row left out before it.
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Assessment - Trainer Feedback|2024-03-05",
                                        "Contact - Trainer Feedback|2024-03-05"}));
    EXPECT_EQ(queued(), 1);
    const std::string kept = storedSetting();
    EXPECT_NE(kept.find(R"("id":8,"modified":"2024-03-05T11:00:00")"), std::string::npos) << kept;

    // The next run begins at row 9: its event is found, not added again, and its package goes.
    recordclassestest::Statements::onEach() = nullptr;
    EXPECT_EQ(runOnWorker(), "");
    EXPECT_EQ(
        events(),
        (std::vector<std::string>{"Assessment - Trainer Feedback|2024-03-05", "Contact - Trainer Feedback|2024-03-05",
                                  "Contact - Trainer Feedback|2024-03-06"}));
    EXPECT_EQ(queued(), 3);
    const std::string done = storedSetting();
    EXPECT_NE(done.find(R"("id":11,"modified":"2024-03-06T00:00:00")"), std::string::npos) << done;
}

TEST_P(ImportPellamMarkingServer, GradesLeftOutBeforeTheirLookUpsAndSubmissions)
{
    siteSql(std::string("insert into mdl_assign_grades values (30, 20, 501, 147, 1, ") + FifthAtTen +
            "), (31, 20, 999, 147, 2, " + FifthAtTen + ");" +
            "insert into mdl_grade_items values (40, 12, 'mod', 'assign', 20, 'Submit assessment task for Unit A');" +
            "insert into mdl_grade_grades values (50, 40, 999, 147, 2, 0, 'same', " + FifthAtEleven + "), " +
            "(51, 40, 501, 147, 2, 1, '<b>Not yet</b>', " + FifthAtNoon + ");");
    {
        MarkingRun run;
        ASSERT_EQ(runDays(run, run.grade), "");
        // Row 50 copies its assignment's grade (of a user nobody mapped): left out, nothing fails.
        EXPECT_EQ(events(), (std::vector<std::string>{"Assessment - Trainer Grade|2024-03-05"}));
        EXPECT_EQ(queued(), 1);
        EXPECT_NE(page().find("<h1>Trainer Grade</h1>"), std::string::npos) << page();
        EXPECT_NE(page().find("Not Competent"), std::string::npos) << page();
        EXPECT_EQ(page().find("Attachments"), std::string::npos) << page();
        EXPECT_EQ(run.grade.restartId(), 51);
    }

    siteSql(std::string("insert into mdl_assign_submission values (60, 20, 501, 'submitted', ") + FifthAtTen +
            "), (61, 20, 501, 'draft', " + FifthAtEleven + ");");
    MarkingRun run;
    ASSERT_EQ(runDays(run, run.submission), "");
    // After the assessment that ended the module enrolment: a contact.
    EXPECT_EQ(events().back(), "Contact - Assessment Submitted|2024-03-05");
    EXPECT_EQ(queued(), 2);
    EXPECT_NE(page().find("Attachments"), std::string::npos) << page();
    EXPECT_EQ(page().find("Comments"), std::string::npos) << page();
    EXPECT_EQ(run.submission.restartId(), 60);
}

// Feedback on an assignment marked by a rubric: no grade of its own, so training, and the page
// shows the rubric's remarks instead of a "Grade" row.
TEST_P(ImportPellamMarkingServer, FeedbackByARubricIsTrainingWithTheRubricsTable)
{
    siteSql(std::string(R"SQL(
insert into mdl_modules values (1, 'assign');
insert into mdl_course_modules values (40, 20, 1);
insert into mdl_context values (70, 70, 40);
insert into mdl_grading_areas values (80, 70, 'mod_assign', 'submissions', 'rubric');
insert into mdl_grading_definitions values (100, 80, 0, 'Rubric');
insert into mdl_gradingform_rubric_criteria values (1000, 100, 1, 0, 'Works safely');
insert into mdl_gradingform_rubric_levels values (10000, 1000, 0, 0, 'Not yet'), (10001, 1000, 1, 0, 'Safely');
insert into mdl_grading_instances values (500, 100, 77);
insert into mdl_gradingform_rubric_fillings (instanceid, criterionid, levelid, remarkformat, remark) values
  (500, 1000, 10001, 0, 'Checked the ladder');
)SQL") + "insert into mdl_assign_grades values (77, 20, 501, 147, 1, " +
            FifthAtTen + ");");
    MarkingRun run;
    ASSERT_EQ(runDays(run, run.feedback), "");
    EXPECT_EQ(events(), (std::vector<std::string>{"Training - Trainer Feedback|2024-03-05"}));
    EXPECT_NE(page().find("Checked the ladder"), std::string::npos) << page();
    EXPECT_NE(page().find("Safely"), std::string::npos) << page();
    EXPECT_EQ(page().find("<th>Grade:</th>"), std::string::npos) << page();
    EXPECT_EQ(queued(), 1);
}

ODBC_ON_BOTH_SERVERS(ImportPellamMarkingServer);

}  // namespace importpellammarking
