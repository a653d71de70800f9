// The application's upgrade hooks inside the database creation job, over the program's whole
// schema on real MariaDB and PostgreSQL servers: the steps they add and begin, the versions that
// run them or not, a transfer that runs none, and a second run that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Application/UpgradeTables.h"
#include "ApplicationTestSupport.h"
#include "CreationTestSupport.h"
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
    // The structure as the database layer measures it, in the order of the names: each table with
    // its columns and its indexes (an index with its keys), the tables and then the generators.
    std::vector<std::string> structure()
    {
        com::AutoreleaseScope scope;
        std::vector<std::string> lines = querytest::modelLines(
            framework::MeasureDatabase::create(database->alterCommand(), com::ProgressBlackHole::create()));
        std::vector<std::string> tables;
        std::vector<std::string> parts;
        auto endTable = [&] {
            if (parts.empty())
                return;
            std::sort(parts.begin() + 1, parts.end());
            std::string table;
            for (const std::string& part : parts)
                table += part;
            tables.push_back(table);
            parts.clear();
        };
        for (const std::string& line : lines) {
            if (line.rfind("    ", 0) == 0 && !parts.empty())
                parts.back() += line + "\n";
            else {
                if (line.rfind("  ", 0) != 0)
                    endTable();
                parts.push_back(line + "\n");
            }
        }
        endTable();
        std::sort(tables.begin(), tables.end());
        return tables;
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

    // Runs the statements of a fixture script of tests/support through the database layer, one a
    // line; a line that begins with a product's name only on that product.
    void runScript(const char* file)
    {
        std::ifstream in(std::string(VANTO_SOURCE_DIR) + "/source/Application/tests/support/" + file);
        ASSERT_TRUE(in) << file;
        const std::string own = isMariaDB() ? "mariadb: " : "postgresql: ";
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line.rfind("--", 0) == 0)
                continue;
            if (line.rfind("mariadb: ", 0) == 0 || line.rfind("postgresql: ", 0) == 0) {
                if (line.rfind(own, 0) != 0)
                    continue;
                line = line.substr(own.size());
            }
            com::AutoreleaseScope scope;
            try {
                bool nothingChanged = false;
                database->queryCommand()->executeDirect(com::String(line.c_str()), nothingChanged);
            } catch (com::Exception& failure) {
                ADD_FAILURE() << line << "\n" << failure.traceText().text();
            }
        }
    }
    // One value the server's own client reads, without its line end.
    std::string value(const std::string& sql)
    {
        std::string text = other(sql);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }
    // An insert of a row of the table with the values given, every other column that may not be
    // null taking a value of its type; insertRow runs it with its keys not checked.
    std::string insertion(const std::string& table, std::vector<std::pair<std::string, std::string>> values)
    {
        std::string condition = isMariaDB() ? "table_schema = '" + databaseName + "'" : "table_schema = 'public'";
        std::istringstream columns(other("select column_name, data_type from information_schema.columns where " +
                                         condition + " and table_name = '" + table +
                                         "' and is_nullable = 'NO' and column_name <> '_identity'"));
        std::string row;
        while (std::getline(columns, row)) {
            std::replace(row.begin(), row.end(), '|', '\t');
            if (row.find('\t') == std::string::npos)
                continue;
            std::string column = row.substr(0, row.find('\t')), type = row.substr(row.find('\t') + 1);
            if (std::any_of(values.begin(), values.end(), [&](const auto& given) { return given.first == column; }))
                continue;
            std::string text = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal")
                text = "1";
            else if (type == "date")
                text = "'2020-01-01'";
            else if (type.find("time") != std::string::npos)
                text = "'2020-01-01 00:00:00'";
            values.emplace_back(column, text);
        }
        std::string names, texts;
        for (const auto& [column, text] : values) {
            names += (names.empty() ? "" : ", ") + quoted(column.c_str());
            texts += (texts.empty() ? "" : ", ") + text;
        }
        return "insert into " + quoted(table.c_str()) + " (" + names + ") values (" + texts + ")";
    }
    std::string uncheckedKeys() const
    {
        return isMariaDB() ? "set foreign_key_checks = 0; " : "set session_replication_role = replica; ";
    }
    void insertRow(const std::string& table, std::vector<std::pair<std::string, std::string>> values)
    {
        other(uncheckedKeys() + insertion(table, std::move(values)));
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

// A database of version 100 with the old names of choice tables, items and columns ends with the
// present ones: the renamed rows keep their identities, and so the rows that refer to them stay
// valid; a customised title stays, the rest takes the schema's. A second run changes nothing.
TEST_P(UpgradeServerTest, OldChoiceNamesTakeThePresentOnes)
{
    ASSERT_EQ("", runJob());
    std::vector<std::string> fresh = structure();
    std::string freshRows = choiceRows();
    auto trainingRow = [this](const char* table) {
        return value("select " + quoted("_identity") + ", " + quoted("title") + ", " + quoted("titleIsCustom") + ", " +
                     quoted("abbreviation") + " from " + quoted(table) + " where " + quoted("name") + " = '" +
                     std::string(std::string(table) == "EnrolmentStatus" ? "training" : "commenced") + "'");
    };
    std::string training = value("select " + quoted("_identity") + " from " + quoted("EnrolmentStatus") + " where " +
                                 quoted("name") + " = 'training'");
    std::string freshTraining = trainingRow("EnrolmentStatus");
    insertRow("Enrolment", {{"status", training}});

    runScript("upgrade-choices-100.sql");
    std::string old = trainingRow("EnrolmentState");
    ASSERT_NE(std::string::npos, old.find("Our Training")) << old;
    ASSERT_EQ("", runJob());
    EXPECT_EQ(fresh, structure());
    // The customised title stays; the abbreviation that was not customised is the schema's.
    std::string separator = isMariaDB() ? "\t" : "|";
    std::string abbreviation = freshTraining.substr(freshTraining.rfind(separator) + 1);
    EXPECT_EQ(training + separator + "Our Training" + separator + "1" + separator + abbreviation,
              trainingRow("EnrolmentStatus"));
    EXPECT_EQ(training, value("select " + quoted("status") + " from " + quoted("Enrolment")));
    // Every other row of every choice table is as in a new database, by identity.
    other("update " + quoted("EnrolmentStatus") + " set " + quoted("titleIsCustom") + " = 0, " + quoted("title") +
          " = 'Training' where " + quoted("name") + " = 'training'");
    EXPECT_EQ(freshRows, choiceRows());
    other("update " + quoted("EnrolmentStatus") + " set " + quoted("titleIsCustom") + " = 1, " + quoted("title") +
          " = 'Our Training' where " + quoted("name") + " = 'training'");

    // Again: nothing changes.
    setStoredVersion(100);
    std::string rows = choiceRows();
    ASSERT_EQ("", runJob());
    EXPECT_EQ(std::vector<std::string>(), changingStatements());
    EXPECT_EQ(fresh, structure());
    EXPECT_EQ(rows, choiceRows());

    // The other old spelling of the default modules of an event template.
    other("update " + quoted("EventTemplateModules") + " set " + quoted("name") + " = 'successfull' where " +
          quoted("name") + " = 'default'");
    setStoredVersion(100);
    ASSERT_EQ("", runJob());
    EXPECT_EQ(rows, choiceRows());
}

// A database of version 100 with old tables, columns and column types ends in the present shape
// with its rows: copied and renamed columns keep their values, the old Invoice table goes before
// the invoices take its name, binary settings are the same text, Y/N flags are 1/0. A second old
// name for the other fee types stops the run at that rename, the version still old and the groups
// before it kept; once the duplicate is gone by hand the next run ends as an uninterrupted one.
TEST_P(UpgradeServerTest, OldTablesAndColumnsTakeThePresentShape)
{
    ASSERT_EQ("", runJob());
    std::vector<std::string> fresh = structure();
    auto lastIdentity = [this](const char* table) {
        return value("select max(" + quoted("_identity") + ") from " + quoted(table));
    };
    insertRow("ModuleEnrolment", {});
    std::string moduleEnrolment = lastIdentity("ModuleEnrolment");
    insertRow("Setting", {{"name", "'S'"}, {"json", "'{\"a\": [1, 2]}'"}});
    std::vector<std::string> enrolments;
    for (int each = 0; each < 4; ++each) {
        insertRow("Enrolment", {{"student", std::to_string(each + 1)}});
        enrolments.push_back(lastIdentity("Enrolment"));
    }
    insertRow("IntakeGroup", {});
    std::string intakeGroup = lastIdentity("IntakeGroup");
    // The invoice's event is there: the keys of the renamed invoices are made again.
    insertRow("Event", {});
    insertRow("Invoice", {{"event", lastIdentity("Event")}});
    std::string invoice = lastIdentity("Invoice");

    runScript("upgrade-tables-100.sql");
    const char* flags[] = {"Y", "N", " ", ""};
    for (int each = 0; each < 4; ++each)
        other("update " + quoted("Enrolment") + " set " + quoted("vetFeeHelp") + " = '" + flags[each] + "' where " +
              quoted("_identity") + " = " + enrolments[each]);
    if (isMariaDB()) {
        // The products without a server here, given the measured fixture: SQL Server's statements
        // as text, and Firebird, which has no renames written, stopping at the first.
        com::AutoreleaseScope scope;
        framework::MeasureDatabase* measured =
            framework::MeasureDatabase::create(database->alterCommand(), com::ProgressBlackHole::create());
        creationtest::Dry<framework::CreateDatabaseSqlServer> sqlServer;
        sqlServer.worker.setSnapshot(measured);
        adjustOldTables(sqlServer.worker);
        std::ifstream golden(std::string(VANTO_SOURCE_DIR) +
                             "/source/Application/tests/support/upgrade-tables-sqlserver.txt");
        std::stringstream expected;
        expected << golden.rdbuf();
        EXPECT_EQ(expected.str(), creationtest::lines(sqlServer.log));
        creationtest::Dry<framework::CreateDatabaseFirebird> firebird;
        firebird.worker.setSnapshot(
            framework::MeasureDatabase::create(database->alterCommand(), com::ProgressBlackHole::create()));
        EXPECT_THROW(adjustOldTables(firebird.worker), e::NotWrittenYet);
    }
    run("create table [InvoiceAdditionalType] ([_identity] integer not null primary key, [name] varchar(10) null)");

    std::string trace = runJob();
    // The job's lines come first, then the worker's, the product's, and the product's message.
    EXPECT_EQ(0u, trace.find("Database information")) << trace;
    EXPECT_NE(std::string::npos, trace.find("Could not rename Table\n - From: InvoiceAdditionalType\n - To: OtherFee"))
        << trace;
    EXPECT_EQ("100", value("select " + quoted("version") + " from " + quoted("Framework")));
    EXPECT_EQ("Z", value("select " + quoted("concessionType") + " from " + quoted("ModuleEnrolment")));

    run("drop table [InvoiceAdditionalType]");
    ASSERT_EQ("", runJob());
    EXPECT_EQ(fresh, structure());
    EXPECT_EQ("Z",
              value("select " + quoted("concessionType") + " from " + quoted("ModuleEnrolment") + " where " +
                    quoted("_identity") + " = " + moduleEnrolment));
    EXPECT_EQ("{\"a\": [1, 2]}", value("select " + quoted("json") + " from " + quoted("Setting")));
    std::string separator = isMariaDB() ? "\t" : "|";
    EXPECT_EQ(enrolments[0] + separator + "1\n" + enrolments[1] + separator + "0\n" + enrolments[2] + separator +
                  "0\n" + enrolments[3] + separator + "0\n",
              other("select " + quoted("_identity") + ", " + quoted("vetFeeHelp") + " from " + quoted("Enrolment") +
                    " order by " + quoted("_identity")));
    EXPECT_EQ(intakeGroup, value("select " + quoted("_identity") + " from " + quoted("IntakeGroup")));
    EXPECT_EQ(invoice, value("select " + quoted("_identity") + " from " + quoted("Invoice")));

    // Again: nothing changes.
    setStoredVersion(100);
    std::string rows = other("select * from " + quoted("Enrolment") + " order by " + quoted("_identity")) +
        other("select * from " + quoted("ModuleEnrolment")) + other("select * from " + quoted("Setting"));
    ASSERT_EQ("", runJob());
    EXPECT_EQ(std::vector<std::string>(), changingStatements());
    EXPECT_EQ(fresh, structure());
    EXPECT_EQ(rows,
              other("select * from " + quoted("Enrolment") + " order by " + quoted("_identity")) +
                  other("select * from " + quoted("ModuleEnrolment")) + other("select * from " + quoted("Setting")));
}

// UUIDs for the enrolments without one, in committed batches of 64: every row gets a distinct one
// of 36 characters, each counted; with every row set, nothing is counted; a stop keeps the batches
// committed before it, and the next run sets the rest.
TEST_P(UpgradeServerTest, UuidsAreGivenInCommittedBatches)
{
    ASSERT_EQ("", runJob());
    // As the creation job leaves a new uuid column until it is filled.
    run(isMariaDB() ? "alter table [Enrolment] modify [uuid] varchar(50) null"
                    : "alter table [Enrolment] alter column [uuid] drop not null");
    std::string inserts = uncheckedKeys();
    for (int each = 1; each <= 130; ++each)
        inserts += insertion("Enrolment", {{"student", std::to_string(each)}, {"uuid", "NULL"}}) + "; ";
    other(inserts);
    framework::ModelOfTable* enrolment = nullptr;
    ASSERT_TRUE(framework::findTable(enrolment, com::Atom::intern("Enrolment")));

    // Generates on a worker; the captions of its progress go into `captions`. With `stopAt`, the
    // stop is requested once that caption shows.
    auto generate = [&](const std::string& stopAt) {
        captions.clear();
        com::AutoreleaseScope scope;
        processtest::Worker* thread = com::autorelease(new processtest::Worker([&](com::Progress* progress) {
            com::AutoreleaseScope inner;
            std::unique_ptr<framework::CreateDatabaseWorker> worker =
                framework::CreateDatabaseWorker::create(database->alterCommand());
            worker->readExistingTables(com::ProgressBlackHole::create());
            worker->setProgress(progress);
            generateUuids(worker.get(), enrolment);
        }));
        querytest::StepDisplay* display = com::autorelease(new querytest::StepDisplay());
        display->onCaption = [&, thread](const std::string& caption) {
            captions.push_back(caption);
            if (caption == stopAt)
                thread->terminate();
        };
        thread->setProgress(display->rootProgress());
        thread->threadStart();
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return thread->finished.load(); }, 60000));
        return thread->trace_;
    };
    auto set = [&] {
        return value("select count(*) from " + quoted("Enrolment") + " where " + quoted("uuid") + " is not null");
    };

    // A stop while the first batch is being written leaves no row of it set.
    std::string trace = generate("Generate UUID [# 1/130]");
    EXPECT_NE(std::string::npos, trace.find("Could not create UUIDs for Enrolment")) << trace;
    int stopped = std::stoi(set());
    EXPECT_TRUE(stopped == 0 || stopped == 64) << stopped;

    ASSERT_EQ("", generate(""));
    EXPECT_EQ("Generate UUID [# " + std::to_string(130 - stopped) + "/" + std::to_string(130 - stopped) + "]",
              captions.back());
    std::string separator = isMariaDB() ? "\t" : "|";
    EXPECT_EQ("130" + separator + "36" + separator + "36",
              value("select count(distinct " + quoted("uuid") + "), min(length(" + quoted("uuid") + ")), max(length(" +
                    quoted("uuid") + ")) from " + quoted("Enrolment")));
    std::string uuids =
        other("select " + quoted("uuid") + " from " + quoted("Enrolment") + " order by " + quoted("_identity"));

    // Every row set: nothing counted, nothing changed.
    ASSERT_EQ("", generate(""));
    EXPECT_EQ(captions.end(), std::find_if(captions.begin(), captions.end(), [](const std::string& caption) {
                  return caption.find("[# ") != std::string::npos && caption.find("[# 0/0]") == std::string::npos;
              }));
    EXPECT_EQ(uuids,
              other("select " + quoted("uuid") + " from " + quoted("Enrolment") + " order by " + quoted("_identity")));
}

ODBC_ON_BOTH_SERVERS(UpgradeServerTest);

}  // namespace
