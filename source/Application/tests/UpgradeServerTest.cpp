// The application's upgrade hooks inside the database creation job, over the program's whole
// schema on real MariaDB and PostgreSQL servers: the steps they add and begin, the versions that
// run them or not, a transfer that runs none, and a second run that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationTestSupport.h"
#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "TestDatabase.h"
#include "core/comException.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/CreateDatabaseWorker.h"
#include "definition/schemaDefinition.h"
#include "query/MeasureDatabase.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "system/comProgress.h"

namespace {

// The steps under a progress node, one a line: "done", "current" or "pending" and the caption;
// a step of items by its item caption in brackets, as its caption follows its items.
std::string stepsOf(com::Progress* progress)
{
    std::string lines;
    com::Progress::Iterate children(progress);
    com::Progress* child = nullptr;
    while (children.next(child)) {
        std::int32_t state = child->state();
        lines += state == com::Progress::Pending ? "pending " : state == com::Progress::Current ? "current " : "done ";
        com::String items = child->itemCaption();
        lines +=
            (items.isEmpty() ? std::string(child->caption().text()) : "[" + std::string(items.text()) + "]") + "\n";
    }
    return lines;
}

// The program's application, noting which of its hooks the job calls and the job's steps as
// each run hook leaves them.
class RecordingApplication : public apptest::TestApplication {
public:
    void upgradeChoices(framework::CreateDatabaseWorker* worker, com::Progress* progress) override
    {
        hooks.push_back("upgradeChoices");
        TestApplication::upgradeChoices(worker, progress);
        afterChoices = stepsOf(progress);
    }
    void upgradeTables(framework::CreateDatabaseWorker* worker, com::Progress* progress) override
    {
        hooks.push_back("upgradeTables");
        TestApplication::upgradeTables(worker, progress);
        afterTables = stepsOf(progress);
    }
    void upgradeData(framework::CreateDatabaseWorker* worker, com::Progress* progress) override
    {
        hooks.push_back("upgradeData");
        TestApplication::upgradeData(worker, progress);
        afterData = stepsOf(progress);
    }
    void fillNewColumn(framework::CreateDatabaseWorker* worker, framework::ModelOfTableField* field) override
    {
        hooks.push_back("fillNewColumn");
        TestApplication::fillNewColumn(worker, field);
    }
    void forget()
    {
        hooks.clear();
        afterChoices.clear();
        afterTables.clear();
        afterData.clear();
    }

    std::vector<std::string> hooks;
    std::string afterChoices, afterTables, afterData;
};

// The job's steps with the application's, a step of items by its item caption once begun.
const char* const JobSteps[] = {"Find existing tables",
                                "[System Table]",
                                "Rename Choices",
                                "[Choice]",
                                "[Choice]",
                                "Adjust Tables and Fields",
                                "[Table]",
                                "[Table]",
                                "Move Delivery Location / Employers",
                                "Add Country to Addresses",
                                "Move Victorian Student Number",
                                "Clean up Database",
                                "Default Intake values",
                                "Calculate Enrolment's Archive Box",
                                "Move Tuition Fee to Invoice",
                                "Move Delivery Mode to Delivery Method",
                                "Built in Event templates"};

// Whether the statement changes the structure that is there rather than adding to it (the
// hooks' renames, conversions and drops). Their updates of rows are guarded by their conditions
// and judged by the rows.
bool changesStructure(const std::string& statement)
{
    std::string text = statement;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* verb : {"drop ", "rename", " modify ", " type "})
        if (text.find(verb) != std::string::npos)
            return true;
    return false;
}

class UpgradeServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        application = std::make_unique<RecordingApplication>();
        application->define = [](framework::FrameworkBuilder& builder) { schema::define(builder); };
        application->connection = testsupport::connectionString(server(), databaseName);
        com::AutoreleaseScope scope;
        try {
            application->initialize();
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    void TearDown() override
    {
        application.reset();
        OdbcServerTest::TearDown();
    }
    int schemaVersion() const { return application->framework()->version(); }

    // Runs the creation job with the application's hooks on a worker over the target (the
    // test's database by default), copying from the source when one is given; the failure's
    // trace, or empty. The statements go into `log`, the captions of the steps into `captions`.
    std::string runJob(odbc::Database* target = nullptr, odbc::Database* source = nullptr)
    {
        log.clear();
        captions.clear();
        application->forget();
        odbc::Database* on = target ? target : database.get();
        com::AutoreleaseScope scope;
        processtest::Worker* worker = com::autorelease(new processtest::Worker([&](com::Progress* progress) {
            com::AutoreleaseScope inner;
            framework::CreateDatabaseJob job(application->framework(), application.get());
            job.setStatementLog(&log);
            if (source)
                job.run(on->alterCommand(), progress, source, "Source");
            else
                job.run(on->alterCommand(), progress, com::String());
        }));
        querytest::StepDisplay* display = com::autorelease(new querytest::StepDisplay());
        display->onCaption = [this](const std::string& caption) { captions.push_back(caption); };
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 900000));
        return worker->trace_;
    }
    std::vector<std::string> changingStatements() const
    {
        std::vector<std::string> found;
        std::copy_if(log.begin(), log.end(), std::back_inserter(found), changesStructure);
        return found;
    }
    void setStoredVersion(int version)
    {
        other("update " + quoted("Framework") + " set " + quoted("version") + " = " + std::to_string(version));
    }
    std::string storedVersion() { return other("select " + quoted("version") + " from " + quoted("Framework")); }
    // The structure as the database layer measures it.
    std::vector<std::string> structure()
    {
        com::AutoreleaseScope scope;
        return querytest::modelLines(
            framework::MeasureDatabase::create(database->alterCommand(), com::ProgressBlackHole::create()));
    }
    // Every row of every choice table, by identity (not the row version, which the job's own
    // "Add choice entries" counts up).
    std::string choiceRows()
    {
        std::string rows;
        framework::Framework::Choices::Iterate choices(application->framework());
        while (framework::ModelOfChoice* choice = choices.next()) {
            if (choice->isMemory())
                continue;
            const char* name = com::Atom::text(choice->name());
            rows += std::string(name) + "\n" +
                other("select " + quoted("_identity") + ", " + quoted("name") + ", " + quoted("title") + ", " +
                      quoted("titleIsCustom") + ", " + quoted("abbreviation") + ", " + quoted("abbreviationIsCustom") +
                      " from " + quoted(name) + " order by " + quoted("_identity"));
        }
        return rows;
    }

    apptest::PrivateHome home;
    com::Process process;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    std::unique_ptr<RecordingApplication> application;
    std::vector<std::string> log;
    std::vector<std::string> captions;
};

// The seventeen steps in the order of the job's list; the run hooks leave the ones before theirs
// done, their own current and the rest pending.
std::string stepsUpTo(int current)
{
    // A step of items shows its own caption until it begins.
    const char* const pending[] = {"Create system tables", "Create choice tables", "Add choice entries",
                                   "Create tables", "Create keys"};
    std::string lines;
    for (int step = 1, items = 0; step <= 17; ++step) {
        std::string caption = JobSteps[step - 1];
        bool ofItems = caption[0] == '[';
        if (step > current && ofItems)
            caption = pending[items];
        items += ofItems ? 1 : 0;
        lines += std::string(step < current ? "done " : step == current ? "current " : "pending ") + caption + "\n";
    }
    return lines;
}

// A new database, then the same at the schema's version, above it, and at an older version that
// holds none of the old names: the hooks run on every run that is not up to date, and find
// nothing to change in a database made by this program.
TEST_P(UpgradeServerTest, HooksRunOnEveryRunThatIsNotUpToDate)
{
    ASSERT_EQ("", runJob());
    EXPECT_EQ((std::vector<std::string>{"upgradeChoices", "upgradeTables", "upgradeData"}), application->hooks);
    EXPECT_EQ(stepsUpTo(3), application->afterChoices);
    EXPECT_EQ(stepsUpTo(6), application->afterTables);
    EXPECT_EQ(stepsUpTo(17), application->afterData);
    EXPECT_EQ(std::vector<std::string>(), changingStatements());
    EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());

    // Up to date: no hook, no step.
    ASSERT_EQ("", runJob());
    EXPECT_EQ(std::vector<std::string>(), application->hooks);
    EXPECT_EQ(std::vector<std::string>(), captions);

    // Newer than the program: refused before any hook.
    setStoredVersion(schemaVersion() + 1);
    std::string trace = runJob();
    EXPECT_NE(std::string::npos, trace.find("The database version is newer than expected")) << trace;
    EXPECT_EQ(std::vector<std::string>(), application->hooks);

    // An older version whose database holds none of the old names: every hook runs, and neither
    // the structure nor the rows change.
    setStoredVersion(212);
    std::vector<std::string> before = structure();
    std::string rows = choiceRows();
    ASSERT_EQ("", runJob());
    EXPECT_EQ((std::vector<std::string>{"upgradeChoices", "upgradeTables", "upgradeData"}), application->hooks);
    EXPECT_EQ(stepsUpTo(17), application->afterData);
    EXPECT_EQ(std::vector<std::string>(), changingStatements());
    EXPECT_EQ(before, structure());
    EXPECT_EQ(rows, choiceRows());
    EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());

    // A transfer from this database into a new one shows none of the application's steps.
    std::string targetName = testsupport::uniqueDatabaseName("vanto_upgrade_target");
    testsupport::createDatabase(server(), targetName);
    {
        com::AutoreleaseScope opening;
        com::Retained<odbc::Database> target =
            odbc::Database::open(&critical, testsupport::connectionString(server(), targetName).c_str(), "target");
        // The transfer's own outcome is not these hooks' matter: the steps are listed before it
        // moves any row.
        runJob(target, database);
        target.clear();
    }
    testsupport::dropDatabase(server(), targetName);
    EXPECT_EQ(std::vector<std::string>(), application->hooks);
    auto shown = [this](const char* step) {
        return std::any_of(captions.begin(), captions.end(),
                           [step](const std::string& caption) { return caption.find(step) != std::string::npos; });
    };
    // The application's steps are the third, the sixth and the ninth on.
    for (int step : {3, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_FALSE(shown(JobSteps[step - 1])) << JobSteps[step - 1];
    EXPECT_TRUE(shown("Transfer choice entries"));
}

ODBC_ON_BOTH_SERVERS(UpgradeServerTest);

}  // namespace
