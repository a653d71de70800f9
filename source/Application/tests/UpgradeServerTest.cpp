// The application's upgrade hooks inside the database creation job, over the program's whole
// schema on real MariaDB and PostgreSQL servers: the steps they add and begin, the versions that
// run them or not, a transfer that runs none, and a second run that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Application/UpdateDeliveryMode.h"
#include "Application/UpgradeTables.h"
#include "ApplicationTestSupport.h"
#include "CreationTestSupport.h"
#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "SocketRelay.h"
#include "StatementCuts.h"
#include "TestDatabase.h"
#include "UpgradeFixtures.h"
#include "core/comException.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/CreateDatabaseWorker.h"
#include "definition/schemaDefinition.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "query/MeasureDatabase.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "system/comProgress.h"
#include "values/AvetmissSystem.h"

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
        display->onCaption = [this, worker](const std::string& caption) {
            captions.push_back(caption);
            if (stopWhen && stopWhen(caption))
                worker->terminate();
        };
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

    // Runs the statements of a fixture script of tests/support through the database layer.
    void runScript(const char* file)
    {
        bool found = false;
        const std::vector<std::string> statements = apptest::fixtureStatements(file, !isMariaDB(), found);
        ASSERT_TRUE(found) << file;
        for (const std::string& line : statements) {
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
        bool keyed = false;
        while (std::getline(columns, row)) {
            std::replace(row.begin(), row.end(), '|', '\t');
            if (row.find('\t') == std::string::npos)
                continue;
            std::string column = row.substr(0, row.find('\t')), type = row.substr(row.find('\t') + 1);
            if (std::any_of(values.begin(), values.end(), [&](const auto& given) { return given.first == column; }))
                continue;
            if (column == "codeKey") {
                keyed = true;
                continue;
            }
            std::string text = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal")
                text = "1";
            else if (type == "date")
                text = "'2020-01-01'";
            else if (type.find("time") != std::string::npos)
                text = "'2020-01-01 00:00:00'";
            values.emplace_back(column, text);
        }
        if (keyed)
            values.emplace_back("codeKey", testsupport::codeKeySql(server(), values));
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

    // The rows below for the fill-ins and data moves: one inserted with its keys unchecked and its
    // identity; an update of one column of a row by identity, as text and run.
    std::string add(const char* table, std::vector<std::pair<std::string, std::string>> values)
    {
        insertRow(table, std::move(values));
        return value("select max(" + quoted("_identity") + ") from " + quoted(table));
    }
    std::string update(const char* table, const std::string& identity, const char* column, const std::string& text)
    {
        return "update " + quoted(table) + " set " + quoted(column) + " = " + text + " where " + quoted("_identity") +
            " = " + identity + "; ";
    }
    void set(const char* table, const std::string& identity, const char* column, const std::string& text)
    {
        other(uncheckedKeys() + update(table, identity, column, text));
    }
    // The rows of a select, each as its cells.
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        const std::string separator = isMariaDB() ? "\t" : "|";
        std::vector<std::vector<std::string>> found;
        std::istringstream lines(other(sql));
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> cells;
            for (std::size_t start = 0;;) {
                std::size_t end = line.find(separator, start);
                cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
                if (end == std::string::npos)
                    break;
                start = end + separator.size();
            }
            found.push_back(cells);
        }
        return found;
    }
    std::string ownSchema() const
    {
        return isMariaDB() ? "table_schema = '" + databaseName + "'" : "table_schema = 'public'";
    }
    bool nullable(const char* table, const char* column)
    {
        return value("select is_nullable from information_schema.columns where " + ownSchema() + " and table_name = '" +
                     table + "' and column_name = '" + column + "'") == "YES";
    }
    // As an old database left the column: nullable.
    void makeNullable(const char* table, const char* column)
    {
        if (isMariaDB())
            other("alter table " + quoted(table) + " modify " + quoted(column) + " " +
                  value("select column_type from information_schema.columns where " + ownSchema() +
                        " and table_name = '" + table + "' and column_name = '" + column + "'") +
                  " null");
        else
            other("alter table " + quoted(table) + " alter column " + quoted(column) + " drop not null");
        ASSERT_TRUE(nullable(table, column)) << table << "." << column;
    }

    // The old database on the test's own: the fixtures of the steps, the moves' rows first, as
    // they are written against the present names that the table and choice scripts then take.
    // `beforeRenames` adds rows while the tables and columns still have their present names.
    void makeOldDatabase(const std::function<void()>& beforeRenames = {})
    {
        ASSERT_EQ("", runJob());
        std::string tuitionFee = add("EventType", {{"name", "'tuitionFee'"}});
        runScript("upgrade-tuition-100.sql");
        runScript("upgrade-fillins-100.sql");
        runScript("upgrade-data-100.sql");
        std::string employer = add("Employer", {{"name", "'Employer'"}});
        std::string location = add("DeliveryLocation", {{"identifier", "'L1'"}});
        std::string person = add("Person", {});
        std::string student = add("Student", {{"identifier", "'S1'"}, {"person", person}});
        add("StudentAvetmiss", {{"student", student}});
        // An enrolment without an old full-time attendance, which keeps the empty one, and a module
        // enrolment; before them the rows that these and the rows below refer to, so that the
        // upgraded database takes its keys anew in a copy.
        for (const char* table : {"TrainingOrganisation", "Brand", "Course", "DeliveryMethod", "ReportTo",
                                  "CourseFolder", "Module", "FundingType"})
            add(table, {});
        add("Enrolment", {{"student", student}, {"attendance", "''"}});
        add("Funding", {});
        add("ModuleEnrolment", {});
        std::string event =
            add("Event", {{"type", tuitionFee}, {"tuitionFeeRate", "1500"}, {"subject", "'Tuition Fee for May'"}});
        other(uncheckedKeys() +
              insertion("ModuleEvent", {{"event", event}, {"moduleEnrolment", "1"}, {"attendedHours", "2"}}) + "; ");
        std::string invoiced = add("Event", {});
        std::string invoice = add("Invoice", {{"event", invoiced}});
        other(uncheckedKeys() + update("DeliveryLocation", location, "employer", employer) +
              update("Invoice", invoice, "number", "'N1'") + "update " + quoted("StudentAvetmiss") + " set " +
              quoted("victorianStudentNumber") + " = '123456789', " + quoted("victorianStudentNumberIs") +
              " = (select " + quoted("_identity") + " from " + quoted("VictorianStudentNumberIs") + " where " +
              quoted("name") + " = 'supplied') where " + quoted("student") + " = " + student + "; ");
        if (beforeRenames)
            beforeRenames();
        runScript("upgrade-tables-100.sql");
        // PostgreSQL keeps an index's name when its column is renamed: an old database's index of
        // the bulk events' intake had the column's name of then.
        if (!isMariaDB())
            run("alter index [BulkEvent__by_intakeGroup] rename to [BulkEvent__by_intake]");
        runScript("upgrade-choices-100.sql");
        ASSERT_EQ("100", value("select " + quoted("version") + " from " + quoted("Framework")));
    }
    // Every row of every table but what a run stamps anew (times, UUIDs, and the row versions that
    // "Add choice entries" counts up), by its first columns. Two client runs in all, a table's
    // name before its rows: a run a table cost the test a minute of starting clients on PostgreSQL.
    std::string allRows(bool identities = true)
    {
        std::map<std::string, std::string> columns;
        for (const auto& column :
             rows("select table_name, column_name from information_schema.columns where " + ownSchema() +
                  " and column_name not in ('_ordinal', '_created', '_modified', '_archived', 'uuid', 'allocated', " +
                  "'printed') order by table_name, ordinal_position")) {
            std::string& list = columns[column.at(0)];
            if (identities || column.at(1) != "_identity")
                list += (list.empty() ? "" : ", ") + quoted(column.at(1).c_str());
        }
        std::string script;
        for (const auto& [table, list] : columns)
            script += "select '" + table + "'; " +
                (list.empty()
                     ? std::string()
                     : "select " + list + " from " + quoted(table.c_str()) + (identities ? " order by 1, 2; " : "; "));
        const std::string all = other(script);
        if (identities)
            return all;
        // Without the identities, each table's rows in the order of their values.
        std::istringstream lines(all);
        std::string sorted, line;
        std::vector<std::string> held;
        auto table = columns.begin();
        auto flush = [&] {
            std::sort(held.begin(), held.end());
            for (const std::string& each : held)
                sorted += each + "\n";
            held.clear();
        };
        while (std::getline(lines, line)) {
            if (table != columns.end() && line == table->first) {
                flush();
                sorted += line + "\n";
                ++table;
            } else
                held.push_back(line);
        }
        flush();
        return sorted;
    }

    // MariaDB's character set of each text column, which the structure does not tell.
    std::string characterSets()
    {
        if (!isMariaDB())
            return std::string();
        return other("select table_name, column_name, character_set_name from information_schema.columns where " +
                     ownSchema() + " and character_set_name is not null order by 1, 2");
    }
    // Where one structure differs from the other: each table that only one has, or that the two
    // hold otherwise, by its name and the lines of it the other lacks ("-" the expected one's, "+"
    // the found one's); empty where they are the same.
    static std::string differences(const std::vector<std::string>& expected, const std::vector<std::string>& found)
    {
        auto byName = [](const std::vector<std::string>& tables) {
            std::map<std::string, std::vector<std::string>> named;
            for (const std::string& table : tables) {
                std::istringstream lines(table);
                std::string name, line;
                std::getline(lines, name);
                std::vector<std::string>& held = named[name];
                while (std::getline(lines, line))
                    held.push_back(line);
            }
            return named;
        };
        const auto before = byName(expected), after = byName(found);
        std::string said;
        auto lacking = [](const std::vector<std::string>& lines, const std::vector<std::string>& other,
                          const char* sign) {
            std::string text;
            for (const std::string& line : lines)
                if (std::find(other.begin(), other.end(), line) == other.end())
                    text += sign + line + "\n";
            return text;
        };
        const std::vector<std::string> none;
        for (const auto& [name, lines] : before) {
            const auto other = after.find(name);
            const std::string text = lacking(lines, other == after.end() ? none : other->second, "-") +
                (other == after.end() ? "" : lacking(other->second, lines, "+"));
            if (other == after.end() || !text.empty())
                said += name + (other == after.end() ? " (missing)" : "") + "\n" + text;
        }
        for (const auto& [name, lines] : after)
            if (!before.count(name))
                said += name + " (more)\n";
        return said;
    }

    apptest::PrivateHome home;
    com::Process process;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    std::unique_ptr<RecordingApplication> application;
    std::vector<std::string> log;
    std::vector<std::string> captions;
    // When set, runJob asks for a stop as each caption it holds true shows.
    std::function<bool(const std::string&)> stopWhen;
};

// The captions of the seventeen steps as each begins: a step of items shows its own caption
// until it counts its items.
std::vector<std::string> stepBeginnings()
{
    const char* const pending[] = {"Create system tables", "Create choice tables", "Add choice entries",
                                   "Create tables", "Create keys"};
    std::vector<std::string> captions;
    int items = 0;
    for (const char* step : JobSteps)
        captions.push_back(step[0] == '[' ? pending[items++] : step);
    return captions;
}

// The seventeen steps in the order of the job's list; the run hooks leave the ones before theirs
// done, their own current and the rest pending.
std::string stepsUpTo(int current)
{
    const std::vector<std::string> beginnings = stepBeginnings();
    std::string lines;
    for (int step = 1; step <= 17; ++step) {
        std::string caption = JobSteps[step - 1];
        if (step > current)
            caption = beginnings[step - 1];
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

// The fill-ins of the columns a version-100 database lacks or leaves empty, through the whole job:
// a run stopped by a school without state, then one that ends. The delivery modes become methods
// that name their codes, every row pointing at one. Calls of the hook again after the upgrade
// find nothing left to fill and make no second row; a report-to of no state stops the move.
TEST_P(UpgradeServerTest, NewMandatoryColumnsAreFilledAndDeliveryModesBecomeMethods)
{
    ASSERT_EQ("", runJob());
    ASSERT_EQ("0", value("select count(*) from " + quoted("DeliveryMethod")));
    const std::string separator = isMariaDB() ? "\t" : "|";

    // Report-tos of Victoria, Western Australia, and of Victoria for another organisation, whose
    // state the last phase below makes one that the list lacks.
    std::string vic = add("ReportTo", {{"state", "2"}});
    std::string wa = add("ReportTo", {{"state", "5"}});
    std::string another = add("ReportTo", {{"state", "2"}, {"trainingOrganisation", "2"}});
    // The enrolments' old codes (no value for NULL) and the names of the methods they end at.
    struct Old {
        std::string reportTo;
        const char* code;
        const char* method;
    };
    const Old enrolmentModes[] = {
        {vic, "10", "10 Classroom-based"}, {vic, "90", "90 Not applicable"},
        {wa, "90", "90 Not applicable"},   {wa, "10", "10 Invalid"},
        {vic, "", "Not specified"},        {wa, nullptr, "Not specified"},
        {vic, "ZZ", "ZZ Invalid"},         {another, "10", "10 Classroom-based"},
    };
    std::vector<std::string> enrolments;
    int student = 0;
    for (const Old& old : enrolmentModes)
        enrolments.push_back(add("Enrolment",
                                 {{"reportTo", old.reportTo},
                                  {"student", std::to_string(++student)},
                                  {"uuid", "'e" + std::to_string(student) + "'"}}));
    std::string preEnrolment = add("PreEnrolment", {});
    // Module enrolments: one of each start, then 150 distinct pairs of a code no list has and a state.
    struct Module {
        std::string enrolment;
        std::string code;
        const char* actual;
        const char* proposed;
        const char* moduleDate;
    };
    std::vector<Module> modules = {
        {enrolments[0], "20", "'2020-02-03'", "'2020-01-01'", "2020-02-03"},
        // NULL as its old code.
        {enrolments[2], "", "NULL", "'2020-01-05'", "2020-01-05"},
        {enrolments[3], "90", "NULL", "NULL", "1900-01-01"},
    };
    for (char first = 'A'; first <= 'O'; ++first)
        for (char second = '0'; second <= '4'; ++second)
            for (const std::string& enrolment : {enrolments[0], enrolments[2]})
                modules.push_back({enrolment, std::string{first, second}, "NULL", "NULL", "1900-01-01"});
    // Rows that a module enrolment refers to: PostgreSQL checks the keys of a row that the
    // transaction has changed before, as the start dates' fill-in does.
    std::string inserts = uncheckedKeys();
    for (const char* table : {"DeliveryLocation", "CourseFolder", "Funding"})
        inserts += insertion(table, {}) + "; ";
    for (std::size_t each = 0; each < modules.size(); ++each)
        inserts += insertion("Module", {{"identifier", "'U" + std::to_string(each) + "'"}}) + "; ";
    for (std::size_t each = 0; each < modules.size(); ++each)
        inserts += insertion("ModuleEnrolment",
                             {{"enrolment", modules[each].enrolment},
                              {"module", std::to_string(each + 1)},
                              {"uuid", "'m" + std::to_string(each) + "'"},
                              {"actualStartDate", modules[each].actual},
                              {"proposedStartDate", modules[each].proposed}}) +
            "; ";
    other(inserts);
    std::string firstModule = value("select min(" + quoted("_identity") + ") from " + quoted("ModuleEnrolment"));

    std::string lowestMethod = add("PaymentMethod", {{"name", "'Cash'"}});
    add("PaymentMethod", {{"name", "'Card'"}});
    add("ReceivePayment", {{"event", "1"}});
    add("ReceivePayment", {{"event", "2"}});
    add("User", {{"login", "'one'"}, {"person", "1"}});
    add("User", {{"login", "'two'"}, {"person", "2"}});
    int claimState = 0, claimSystem = 0;
    auto systemOf = [](int state, bool claim) {
        avetmiss::AvetmissSystem::Iterate systems;
        avetmiss::AvetmissSystem system;
        int found = 0;
        while (systems.next(system))
            if (system.stateValue() == state && system.isClaim() == claim)
                found = system.identity();
        return found;
    };
    {
        avetmiss::AvetmissSystem::Iterate systems;
        avetmiss::AvetmissSystem system;
        while (systems.next(system))
            if (system.isClaim() && claimSystem == 0) {
                claimSystem = system.identity();
                claimState = system.stateValue();
            }
    }
    ASSERT_NE(0, claimSystem);
    // Of two claim systems of one state the later in the systems' order is the row's.
    claimSystem = systemOf(claimState, true);
    std::string avetmiss2013 = add("Avetmiss", {{"year", "2013"}});
    std::string avetmissClaim = add("Avetmiss", {{"year", "2014"}});
    std::string avetmissWa = add("Avetmiss", {{"year", "2015"}});
    std::string interimMark = add("Mark", {{"code", "'I'"}, {"name", "'Interim'"}});
    std::string finalMark = add("Mark", {{"code", "'F'"}, {"name", "'Final'"}});
    std::string planTemplate = add("CourseTemplate", {{"reportTo", vic}, {"name", "'Plan'"}});
    std::string completionTemplate = add("CourseTemplate", {{"reportTo", vic}, {"name", "'Completion'"}});
    std::vector<std::string> courses;
    for (const char* level : {"'411'", "'421'", "'511'"})
        courses.push_back(
            add("Course", {{"levelOfEducation", level}, {"identifier", "'C" + std::to_string(courses.size()) + "'"}}));
    std::string group = add("IntakeGroup", {{"identifier", "'G1'"}, {"name", "'Group One'"}});
    std::string intake = add("Intake", {{"group", group}});
    add("School", {{"state", "2"}, {"name", "'First'"}});
    std::string stateless = add("School", {{"name", "'Second'"}});

    runScript("upgrade-fillins-100.sql");
    const std::pair<const char*, const char*> emptied[] = {
        {"Enrolment", "brand"},
        {"Enrolment", "defaultDeliveryMethod"},
        {"Enrolment", "uuid"},
        {"PreEnrolment", "brand"},
        {"ModuleEnrolment", "deliveryMethod"},
        {"ModuleEnrolment", "moduleDate"},
        {"ModuleEnrolment", "uuid"},
        {"ReceivePayment", "method"},
        {"User", "role"},
        {"Avetmiss", "release"},
        {"Avetmiss", "system"},
        {"Mark", "type"},
        {"CourseTemplate", "behaviour"},
        {"Course", "vetFeeHelp"},
        {"Intake", "identifier"},
        {"Intake", "name"},
        {"School", "country"},
    };
    for (auto [table, column] : emptied) {
        makeNullable(table, column);
        other("update " + quoted(table) + " set " + quoted(column) + " = NULL");
    }
    makeNullable("School", "state");
    set("School", stateless, "state", "NULL");
    // Nullable without an entry and without an empty row: made not null again, no other statement.
    makeNullable("Brand", "name");
    other("delete from " + quoted("Brand"));
    std::string restoreCodes;
    for (std::size_t each = 0; each < enrolments.size(); ++each)
        restoreCodes += update("Enrolment", enrolments[each], "defaultDeliveryMode",
                               enrolmentModes[each].code ? "'" + std::string(enrolmentModes[each].code) + "'" : "NULL");
    std::string updates = uncheckedKeys() + restoreCodes;
    for (std::size_t each = 0; each < modules.size(); ++each)
        updates += update("ModuleEnrolment", std::to_string(std::stoi(firstModule) + int(each)), "deliveryMode",
                          each == 1 ? std::string("NULL") : "'" + modules[each].code + "'");
    other(updates);
    set("CourseTemplate", planTemplate, "deliveryMode", "'30'");
    set("CourseTemplate", planTemplate, "atCompletion", "0");
    set("CourseTemplate", completionTemplate, "atCompletion", "1");
    set("Mark", interimMark, "isFinalAssessment", "0");
    set("Mark", finalMark, "isFinalAssessment", "1");
    set("Avetmiss", avetmiss2013, "state", "2");
    set("Avetmiss", avetmiss2013, "isClaim", "0");
    set("Avetmiss", avetmissClaim, "state", std::to_string(claimState));
    set("Avetmiss", avetmissClaim, "isClaim", "1");
    set("Avetmiss", avetmissWa, "state", "5");
    set("Avetmiss", avetmissWa, "isClaim", "0");

    // A school without state keeps no country: named, counted and its first row given.
    std::string trace = runJob();
    EXPECT_NE(std::string::npos,
              trace.find("Could not fill School.country\n - Rows left empty: 1\n - First identity: " + stateless))
        << trace;
    EXPECT_EQ("100", storedVersion().substr(0, 3));
    EXPECT_TRUE(nullable("School", "country"));
    EXPECT_FALSE(nullable("Enrolment", "defaultDeliveryMethod"));
    set("School", stateless, "state", "3");

    ASSERT_EQ("", runJob());
    EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());
    for (auto [table, column] : emptied)
        EXPECT_FALSE(nullable(table, column)) << table << "." << column;
    EXPECT_EQ(log.end(), std::find_if(log.begin(), log.end(), [](const std::string& statement) {
                  return statement.rfind("update [Brand]", 0) == 0;
              }));

    // Column by column, the rows after.
    std::string brand = value("select " + quoted("_identity") + " from " + quoted("Brand"));
    std::string role = value("select " + quoted("role") + " from " + quoted("RoleBuiltin") + " where " +
                             quoted("name") + " = 'guest'");
    auto itemOf = [&](const char* choice, const char* name) {
        return value("select " + quoted("_identity") + " from " + quoted(choice) + " where " + quoted("name") + " = '" +
                     name + "'");
    };
    struct Filled {
        const char* table;
        const char* column;
        std::string rows;
    } filled[] = {
        {"Brand", "name", brand + separator + "Default\n"},
        {"Enrolment", "brand", ""},
        {"PreEnrolment", "brand", preEnrolment + separator + brand + "\n"},
        {"Role", "name", role + separator + "Guest\n"},
        {"User", "role", ""},
        {"Avetmiss", "release",
         avetmiss2013 + separator + "1\n" + avetmissClaim + separator + "2\n" + avetmissWa + separator + "2\n"},
        {"Avetmiss", "system",
         avetmiss2013 + separator + std::to_string(systemOf(2, false)) + "\n" + avetmissClaim + separator +
             std::to_string(claimSystem) + "\n" + avetmissWa + separator + std::to_string(systemOf(5, false)) + "\n"},
        {"Mark", "type",
         interimMark + separator + itemOf("MarkType", "interimAssessment") + "\n" + finalMark + separator +
             itemOf("MarkType", "finalAssessment") + "\n"},
        {"CourseTemplate", "behaviour",
         planTemplate + separator + itemOf("CourseTemplateBehaviour", "trainingPlan") + "\n" + completionTemplate +
             separator + itemOf("CourseTemplateBehaviour", "completion") + "\n"},
        {"Course", "vetFeeHelp",
         courses[0] + separator + "0\n" + courses[1] + separator + "0\n" + courses[2] + separator + "0\n"},
        {"Intake", "identifier", intake + separator + "G1\n"},
        {"Intake", "name", intake + separator + "Group One\n"},
        {"School", "country",
         std::to_string(std::stoi(stateless) - 1) + separator + "1101\n" + stateless + separator + "1101\n"},
    };
    for (const std::string& enrolment : enrolments)
        filled[1].rows += enrolment + separator + brand + "\n";
    for (const auto& user :
         rows("select " + quoted("_identity") + " from " + quoted("User") + " order by " + quoted("_identity")))
        filled[4].rows += user[0] + separator + role + "\n";
    for (const Filled& each : filled)
        EXPECT_EQ(each.rows,
                  other("select " + quoted("_identity") + ", " + quoted(each.column) + " from " + quoted(each.table) +
                        " order by " + quoted("_identity")))
            << each.table << "." << each.column;
    EXPECT_EQ("1", value("select count(*) from " + quoted("RoleBuiltin") + " where " + quoted("name") + " = 'guest'"));
    EXPECT_EQ(lowestMethod + separator + "2",
              value("select min(" + quoted("method") + "), count(*) from " + quoted("ReceivePayment") + " where " +
                    quoted("method") + " = " + lowestMethod));
    std::size_t row = 0;
    for (const auto& date : rows("select " + quoted("moduleDate") + " from " + quoted("ModuleEnrolment") +
                                 " order by " + quoted("_identity")))
        EXPECT_EQ(modules[row++].moduleDate, date[0].substr(0, 10)) << row;
    for (const char* table : {"Enrolment", "ModuleEnrolment"})
        EXPECT_EQ(value("select count(*) from " + quoted(table)) + separator + "36",
                  value("select count(distinct " + quoted("uuid") + "), min(length(" + quoted("uuid") + ")) from " +
                        quoted(table)))
            << table;

    // Every row points at a method that names its old code, and the old columns are gone.
    auto methodOf = [&](const char* table, const char* column) {
        return rows("select m." + quoted("name") + ", m." + quoted("avetmiss7") + ", m." + quoted("rapt7") + ", " +
                    "case when m." + quoted("_archived") + " is null then 0 else 1 end from " + quoted(table) +
                    " t left join " + quoted("DeliveryMethod") + " m on m." + quoted("_identity") + " = t." +
                    quoted(column) + " order by t." + quoted("_identity"));
    };
    auto names = [](const std::vector<std::string>& method, const std::string& code) {
        return code.empty() ? method[0] == "Not specified" : method[0].rfind(code + " ", 0) == 0;
    };
    std::vector<std::vector<std::string>> methods = methodOf("Enrolment", "defaultDeliveryMethod");
    ASSERT_EQ(enrolments.size(), methods.size());
    for (std::size_t each = 0; each < methods.size(); ++each) {
        EXPECT_EQ(0u, methods[each][0].rfind(enrolmentModes[each].method, 0)) << each << " " << methods[each][0];
        EXPECT_TRUE(names(methods[each], enrolmentModes[each].code ? enrolmentModes[each].code : "")) << each;
    }
    EXPECT_EQ((std::vector<std::string>{"10 Classroom-based", "10", "", "0"}), methods[0]);
    EXPECT_EQ((std::vector<std::string>{"10 Invalid", "", "", "1"}), methods[3]);
    EXPECT_EQ((std::vector<std::string>{"ZZ Invalid", "", "", "1"}), methods[6]);
    EXPECT_EQ((std::vector<std::string>{"Not specified", "", "", "0"}), methods[5]);
    // One method for the code of both states, its columns those of the first made.
    EXPECT_EQ(methods[1], methods[2]);
    EXPECT_TRUE((methods[1][1] == "90" && methods[1][2].empty()) || (methods[1][1].empty() && methods[1][2] == "90"))
        << methods[1][1] << "|" << methods[1][2];
    methods = methodOf("ModuleEnrolment", "deliveryMethod");
    ASSERT_EQ(modules.size(), methods.size());
    for (std::size_t each = 0; each < methods.size(); ++each)
        EXPECT_TRUE(names(methods[each], modules[each].code)) << each << " " << modules[each].code;
    EXPECT_EQ((std::vector<std::string>{"20 Electronic-based", "20", "", "0"}), methods[0]);
    EXPECT_EQ((std::vector<std::string>{"A0 Invalid", "", "", "1"}), methods[3]);
    methods = methodOf("CourseTemplate", "deliveryMethod");
    EXPECT_EQ((std::vector<std::string>{"30 Employment-based", "30", "", "0"}), methods[0]);
    // A template without a code keeps no method.
    EXPECT_EQ(completionTemplate,
              value("select " + quoted("_identity") + " from " + quoted("CourseTemplate") + " where " +
                    quoted("deliveryMethod") + " is null"));
    // One method a name: seven of valid, empty or single invalid codes, and 75 invalid ones.
    EXPECT_EQ("82", value("select count(distinct " + quoted("name") + ") from " + quoted("DeliveryMethod")));
    EXPECT_EQ("82", value("select count(*) from " + quoted("DeliveryMethod")));
    std::string schema = isMariaDB() ? "table_schema = '" + databaseName + "'" : "table_schema = 'public'";
    EXPECT_EQ("0",
              value("select count(*) from information_schema.columns where " + schema +
                    " and column_name in ('defaultDeliveryMode', 'deliveryMode', 'deliveryModeIsDefault')"));

    // The hook again: nothing left to fill, no second brand, payment method or role; a row empty
    // since takes the lowest brand, a listed organisation's courses of levels 411 and 421 a loan.
    com::AutoreleaseScope scope;
    for (auto [table, column] : {std::pair{"Enrolment", "brand"}, std::pair{"ReceivePayment", "method"},
                                 std::pair{"User", "role"}, std::pair{"Course", "vetFeeHelp"}})
        makeNullable(table, column);
    add("Brand", {{"name", "'Later'"}});
    std::string late = add("Enrolment", {{"reportTo", vic}, {"student", "99"}, {"uuid", "'late'"}, {"brand", "NULL"}});
    other("update " + quoted("Course") + " set " + quoted("vetFeeHelp") + " = NULL");
    add("TrainingOrganisation", {{"identifier", "'90001'"}});
    home.setMachineText("Student Loan Organisations", "90001");
    // Old columns again, for the moves below; a report-to of a state the list lacks.
    run("alter table [Enrolment] add [defaultDeliveryMode] varchar(2) null");
    run("alter table [ModuleEnrolment] add [deliveryModeIsDefault] integer null");
    std::unique_ptr<framework::CreateDatabaseWorker> worker =
        framework::CreateDatabaseWorker::create(database->alterCommand());
    worker->readExistingTables(com::ProgressBlackHole::create());
    for (framework::ModelOfTableField* field : std::initializer_list<framework::ModelOfTableField*>{
             schema::column::Enrolment_brand, schema::column::ReceivePayment_method, schema::column::User_role,
             schema::column::Course_vetFeeHelp})
        try {
            application->Application::fillNewColumn(worker.get(), field);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
    EXPECT_EQ("2", value("select count(*) from " + quoted("Brand")));
    EXPECT_EQ(brand,
              value("select " + quoted("brand") + " from " + quoted("Enrolment") + " where " + quoted("_identity") +
                    " = " + late));
    EXPECT_EQ("2", value("select count(*) from " + quoted("PaymentMethod")));
    EXPECT_EQ("1", value("select count(*) from " + quoted("Role")));
    EXPECT_EQ(courses[0] + separator + "1\n" + courses[1] + separator + "1\n" + courses[2] + separator + "0\n",
              other("select " + quoted("_identity") + ", " + quoted("vetFeeHelp") + " from " + quoted("Course") +
                    " order by " + quoted("_identity")));

    // The enrolments' move again over their old codes finds every method by its name.
    // The enrolment made since has no old code and so points at "Not specified" from now on.
    const std::string pointed = "select " + quoted("_identity") + ", " + quoted("defaultDeliveryMethod") + " from " +
        quoted("Enrolment") + " where " + quoted("_identity") + " <> " + late + " order by " + quoted("_identity");
    std::string before = other(pointed);
    other(restoreCodes);
    try {
        updateDeliveryModeOfEnrolments(worker.get());
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().text();
    }
    EXPECT_EQ("82", value("select count(*) from " + quoted("DeliveryMethod")));
    EXPECT_EQ(before, other(pointed));
    set("ReportTo", another, "state", "12");
    try {
        updateDeliveryModeOfEnrolments(worker.get());
        ADD_FAILURE() << "moved the enrolments of a report-to of state 12";
    } catch (com::Exception& failure) {
        std::string text = failure.traceText().text();
        EXPECT_NE(std::string::npos,
                  text.find("Invalid <AvetmissState> #12\nCould not move Enrolment's Default Delivery Mode"))
            << text;
    }
    // Without the course templates' old column, the other old columns still go.
    try {
        updateDeliveryModeOfCourseTemplates(worker.get());
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().text();
    }
    EXPECT_EQ("0",
              value("select count(*) from information_schema.columns where " + schema +
                    " and column_name in ('defaultDeliveryMode', 'deliveryMode', 'deliveryModeIsDefault')"));
    // A database without the old column it moves is named as it stands, never an assertion.
    try {
        updateDeliveryModeOfEnrolments(worker.get());
        ADD_FAILURE() << "moved the enrolments without their old column";
    } catch (const e::Assertion& assertion) {
        ADD_FAILURE() << assertion.traceText().text();
    } catch (com::Exception& failure) {
        std::string text = failure.traceText().text();
        EXPECT_NE(std::string::npos,
                  text.find("The table Enrolment has no column defaultDeliveryMode\n"
                            "Could not move Enrolment's Default Delivery Mode"))
            << text;
    }
}

// The data moves over a version-100 database through the whole job: a run stopped by two students
// of one supplied Victorian student number before any number is copied, then one that ends with
// each old value in its present place and the old columns and tables gone; a run again over old
// columns refilled copies nothing twice, and at version 137 computes no archive box.
TEST_P(UpgradeServerTest, DataMovesPutOldValuesInTheirPresentPlaces)
{
    ASSERT_EQ("", runJob());
    const std::string separator = isMariaDB() ? "\t" : "|";
    auto item = [&](const char* choice, const char* name) {
        return value("select " + quoted("_identity") + " from " + quoted(choice) + " where " + quoted("name") + " = '" +
                     name + "'");
    };
    std::string employer = add("Employer", {{"name", "'Employer'"}});
    std::string withEmployer = add("DeliveryLocation", {{"identifier", "'L1'"}});
    add("DeliveryLocation", {{"identifier", "'L2'"}});
    makeNullable("Person", "postalCountry");
    makeNullable("Person", "postalState");
    std::vector<std::string> people;
    for (const char* state : {"99", "2", "NULL"})
        people.push_back(add("Person", {{"postalState", state}, {"postalCountry", "NULL"}}));
    std::vector<std::string> students;
    for (int each = 1; each <= 5; ++each) {
        students.push_back(
            add("Student", {{"identifier", "'S" + std::to_string(each) + "'"}, {"person", std::to_string(each)}}));
        add("StudentAvetmiss", {{"student", students.back()}});
    }
    std::string supplied = item("VictorianStudentNumberIs", "supplied");
    add("VictorianStudentNumber",
        {{"student", students[2]}, {"vsn", "'333333333'"}, {"unique", "0"}, {"is", supplied}});
    std::vector<std::string> events;
    for (int each = 0; each < 2; ++each)
        events.push_back(add("Event", {}));
    std::string numbered = add("Invoice", {{"event", events[0]}});
    add("Invoice", {{"event", events[1]}});
    std::string boxA = add("ArchiveBox", {{"number", "'A'"}});
    std::string boxB = add("ArchiveBox", {{"number", "'B'"}});
    std::string boxX = add("ArchiveBox", {{"number", "'X'"}});
    // The rows an enrolment's record reads with it.
    for (const char* table : {"Brand", "Course", "DeliveryMethod", "ReportTo"})
        add(table, {});
    std::string boxed = add("Enrolment", {{"student", students[0]}, {"archiveBox", "NULL"}, {"attendance", "''"}});
    std::string kept = add("Enrolment", {{"student", students[1]}, {"archiveBox", boxX}, {"attendance", "''"}});
    for (std::size_t each = 0; each < 2; ++each)
        other(uncheckedKeys() + update("Event", events[each], "enrolment", boxed) +
              update("Event", events[each], "archiveBox", each == 0 ? boxA : boxB) +
              update("Event", events[each], "date", each == 0 ? "'2015-03-01'" : "'2016-05-01'"));
    std::vector<std::string> reports;
    for (const char* name : {"'Disabled'", "'Archived'", "'Enabled'"}) {
        reports.push_back(add("Report", {{"name", name}}));
        add("ReportBuiltin", {{"report", reports.back()}, {"name", name}});
    }
    set("Report", reports[1], "_archived", "'2001-02-03 04:05:06'");
    std::string fullTime = add("CourseTemplate", {{"name", "'Full'"}, {"attendance", "NULL"}});
    std::string partTime = add("CourseTemplate", {{"name", "'Part'"}, {"attendance", "NULL"}});
    std::string creditTransfer =
        add("InvoiceModule",
            {{"module", "1"}, {"type", item("FeeModuleType", "creditTransfer")}, {"creditTransferFee", "NULL"}});
    std::string normal = add(
        "InvoiceModule", {{"module", "2"}, {"type", item("FeeModuleType", "normal")}, {"creditTransferFee", "NULL"}});
    std::string group =
        add("IntakeGroup", {{"identifier", "'G'"}, {"startDate", "'2020-03-01'"}, {"finishDate", "'2020-06-30'"}});
    std::string intake = add("Intake", {{"group", group}, {"startDate", "NULL"}, {"finishDate", "NULL"}});

    runScript("upgrade-data-100.sql");
    std::string fixture = uncheckedKeys() + update("DeliveryLocation", withEmployer, "employer", employer) +
        update("Invoice", numbered, "number", "'N1'");
    const std::pair<const char*, const char*> numbers[] = {{"'123456789'", "supplied"},
                                                           {"NULL", "new"},
                                                           {"'222222222'", "supplied"},
                                                           {"'999999999'", "supplied"},
                                                           {"'999999999'", "supplied"}};
    for (std::size_t each = 0; each < students.size(); ++each)
        fixture += "update " + quoted("StudentAvetmiss") + " set " + quoted("victorianStudentNumber") + " = " +
            numbers[each].first + ", " + quoted("victorianStudentNumberIs") + " = " +
            item("VictorianStudentNumberIs", numbers[each].second) + " where " + quoted("student") + " = " +
            students[each] + "; ";
    fixture += update("ReportBuiltin", reports[0], "isEnabled", "0");
    other(fixture + "update " + quoted("ReportBuiltin") + " set " + quoted("isEnabled") + " = 0 where " +
          quoted("report") + " = " + reports[0] + "; update " + quoted("ReportBuiltin") + " set " +
          quoted("isEnabled") + " = 0 where " + quoted("report") + " = " + reports[1] + "; update " +
          quoted("ReportBuiltin") + " set " + quoted("isEnabled") + " = 1 where " + quoted("report") + " = " +
          reports[2] + "; " + update("CourseTemplate", fullTime, "fullTimeAttendance", "'Y'") +
          update("CourseTemplate", partTime, "fullTimeAttendance", "'N'") +
          update("Enrolment", boxed, "fullTimeAttendance", "'Y'") +
          update("Enrolment", kept, "fullTimeAttendance", "'N'"));

    // Two students of one supplied number: nothing of the step is copied.
    std::string trace = runJob();
    EXPECT_NE(std::string::npos,
              trace.find("Could not move Victorian Student Number\n - VSN: 999999999\n - Students: " + students[3] +
                         ", " + students[4]))
        << trace;
    EXPECT_EQ("100", storedVersion().substr(0, 3));
    EXPECT_EQ("1", value("select count(*) from " + quoted("VictorianStudentNumber")));
    other("update " + quoted("StudentAvetmiss") + " set " + quoted("victorianStudentNumber") + " = '888888888' where " +
          quoted("student") + " = " + students[4]);

    ASSERT_EQ("", runJob());
    EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());
    auto ordered = [&](const char* table, const std::string& columns, const std::string& where = "") {
        return other("select " + columns + " from " + quoted(table) + where + " order by " + quoted("_identity"));
    };
    auto columns = [&](std::initializer_list<const char*> names) {
        std::string text;
        for (const char* name : names)
            text += (text.empty() ? "" : ", ") + quoted(name);
        return text;
    };
    auto line = [&](std::initializer_list<std::string> cells) {
        std::string text;
        for (const std::string& cell : cells)
            text += (text.empty() ? "" : separator) + cell;
        return text + "\n";
    };
    std::string ofPeople =
        " where " + quoted("_identity") + " in (" + people[0] + ", " + people[1] + ", " + people[2] + ")";
    std::string oldPlaces = "table_name in ('FeeType', 'AttendedType', 'StudentAlternative', "
                            "'UniqueStudentIdentifierMedicareColour')";
    for (auto [table, column] :
         {std::pair{"DeliveryLocation", "employer"}, std::pair{"StudentAvetmiss", "victorianStudentNumber"},
          std::pair{"StudentAvetmiss", "victorianStudentNumberIs"},
          std::pair{"StudentAvetmiss", "victorianStudentNumberAllocated"},
          std::pair{"StudentAvetmiss", "victorianStudentNumberPrinted"}, std::pair{"Invoice", "number"},
          std::pair{"ReportBuiltin", "isEnabled"}, std::pair{"CourseTemplate", "fullTimeAttendance"},
          std::pair{"CourseTemplate", "eftslTotal"}, std::pair{"Enrolment", "fullTimeAttendance"}})
        oldPlaces += " or (table_name = '" + std::string(table) + "' and column_name = '" + column + "')";
    struct Case {
        const char* what;
        std::string expected, found;
    } cases[] = {
        {"a delivery location's employer", line({withEmployer, employer}),
         ordered("DeliveryLocationIsEmployer", columns({"deliveryLocation", "employer"}))},
        {"postal countries by state", line({people[0], "0001"}) + line({people[1], "1101"}) + line({people[2], ""}),
         other("select " + quoted("_identity") + ", coalesce(" + quoted("postalCountry") + ", '') from " +
               quoted("Person") + ofPeople + " order by " + quoted("_identity"))},
        {"Victorian student numbers",
         line({students[0], "123456789", supplied, "0"}) +
             line({students[1], "", item("VictorianStudentNumberIs", "new"), students[1]}) +
             line({students[2], "333333333", supplied, "0"}) + line({students[3], "999999999", supplied, "0"}) +
             line({students[4], "888888888", supplied, "0"}),
         other("select " + columns({"student", "vsn", "is", "unique"}) + " from " + quoted("VictorianStudentNumber") +
               " order by " + quoted("student"))},
        {"an invoice's number", line({numbered, "N1"}), ordered("InvoiceNumber", columns({"invoice", "number"}))},
        {"archive boxes of the latest event", line({boxed, boxB}) + line({kept, boxX}),
         ordered("Enrolment", columns({"_identity", "archiveBox"}))},
        {"disabled built-in reports archived",
         line({reports[0], "1"}) + line({reports[1], "2001-02-03 04:05:06"}) + line({reports[2], "0"}),
         other("select " + quoted("_identity") + ", case when " + quoted("_archived") + " is null then '0' when " +
               quoted("_archived") + " < '2002-01-01' then " +
               (isMariaDB() ? "cast(" + quoted("_archived") + " as char)"
                            : "to_char(" + quoted("_archived") + ", 'YYYY-MM-DD HH24:MI:SS')") +
               " else '1' end from " + quoted("Report") + " order by " + quoted("_identity"))},
        {"full-time attendance of templates", line({fullTime, "F"}) + line({partTime, "P"}),
         ordered("CourseTemplate", columns({"_identity", "attendance"}))},
        {"full-time attendance of enrolments", line({boxed, "F"}) + line({kept, "P"}),
         ordered("Enrolment", columns({"_identity", "attendance"}))},
        {"credit transfer fees", line({creditTransfer, "0"}) + line({normal, "-1"}),
         other("select " + quoted("_identity") + ", coalesce(" + quoted("creditTransferFee") + ", -1) from " +
               quoted("InvoiceModule") + " order by " + quoted("_identity"))},
        {"intake dates of the group", line({intake, "2020-03-01", "2020-06-30"}),
         ordered("Intake", columns({"_identity", "startDate", "finishDate"}))},
        {"old columns and tables", "0\n",
         other("select count(*) from information_schema.columns where " + ownSchema() + " and (" + oldPlaces + ")")},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.expected, each.found) << each.what;

    // Again over old columns refilled: nothing is copied twice.
    run("alter table [DeliveryLocation] add [employer] integer null");
    run("alter table [Invoice] add [number] varchar(20) null");
    other(uncheckedKeys() + update("DeliveryLocation", withEmployer, "employer", employer) +
          update("Invoice", numbered, "number", "'N1'"));
    // At version 137 the archive boxes are the enrolments' own.
    set("Enrolment", boxed, "archiveBox", boxX);
    setStoredVersion(137);
    ASSERT_EQ("", runJob());
    EXPECT_EQ(boxX,
              value("select " + quoted("archiveBox") + " from " + quoted("Enrolment") + " where " +
                    quoted("_identity") + " = " + boxed));
    EXPECT_EQ("1", value("select count(*) from " + quoted("DeliveryLocationIsEmployer")));
    EXPECT_EQ("1", value("select count(*) from " + quoted("InvoiceNumber")));
    EXPECT_EQ("5", value("select count(*) from " + quoted("VictorianStudentNumber")));
}

// The old tuition fee events become invoices: an invoice module for each module event (251 of them
// in batches of 100), an invoice for each event with the hours, modules and total of its modules,
// the phrase in the subjects renamed in any letter case, the templates and the type moved or gone.
TEST_P(UpgradeServerTest, TuitionFeesBecomeInvoices)
{
    ASSERT_EQ("", runJob());
    // A database without the old type shows none of the steps.
    EXPECT_EQ(captions.end(), std::find_if(captions.begin(), captions.end(), [](const std::string& caption) {
                  return caption.find("Add Invoice Modules") != std::string::npos;
              }));
    const std::string separator = isMariaDB() ? "\t" : "|";
    auto item = [&](const char* choice, const char* name) {
        return value("select " + quoted("_identity") + " from " + quoted(choice) + " where " + quoted("name") + " = '" +
                     name + "'");
    };
    std::string invoice = item("EventType", "invoice");
    std::string tuitionFee = add("EventType", {{"name", "'tuitionFee'"}});
    runScript("upgrade-tuition-100.sql");
    // The events belong to an enrolment that is there, as a stored event does.
    std::string enrolment = add("Enrolment", {});
    std::string hours = add("Event",
                            {{"enrolment", enrolment},
                             {"type", tuitionFee},
                             {"tuitionFeeRate", "1500"},
                             {"subject", "'Tuition Fee for May'"}});
    std::string none = add("Event",
                           {{"enrolment", enrolment},
                            {"type", tuitionFee},
                            {"tuitionFeeRate", "1000"},
                            {"subject", "'TUITION FEE and tuition fee'"}});
    std::string unattended = add(
        "Event", {{"enrolment", enrolment}, {"type", tuitionFee}, {"tuitionFeeRate", "NULL"}, {"subject", "'May'"}});
    std::string inserts = uncheckedKeys();
    for (int each = 1; each <= 250; ++each)
        inserts += insertion("ModuleEvent",
                             {{"event", hours}, {"moduleEnrolment", std::to_string(each)}, {"attendedHours", "2"}}) +
            "; ";
    inserts +=
        insertion("ModuleEvent", {{"event", unattended}, {"moduleEnrolment", "1"}, {"attendedHours", "NULL"}}) + "; ";
    other(inserts);
    std::string lastModule = value("select max(" + quoted("_identity") + ") from " + quoted("ModuleEvent"));
    std::string named = add("EventTemplate", {{"type", tuitionFee}, {"name", "'Tuition Fee'"}, {"sequence", "1"}});
    std::string other = add("EventTemplate", {{"type", tuitionFee}, {"name", "'Monthly fee'"}, {"sequence", "2"}});
    add("EventTemplateBuiltin", {{"eventTemplate", named}, {"name", "'tuitionFee'"}});

    ASSERT_EQ("", runJob());
    EXPECT_NE(captions.end(), std::find(captions.begin(), captions.end(), "Add Invoice Modules [# 251/251]"));
    // Two subjects hold the phrase, one of them twice: three renames in two passes.
    EXPECT_NE(captions.end(), std::find(captions.begin(), captions.end(), "Rename Events [# 3/3]"));
    auto line = [&](std::initializer_list<std::string> cells) {
        std::string text;
        for (const std::string& cell : cells)
            text += (text.empty() ? "" : separator) + cell;
        return text + "\n";
    };
    std::string ratePerHour = item("FeeMethod", "ratePerHour");
    EXPECT_EQ(line({hours, "500", "250", "750000", "1500", ratePerHour, "750000"}) +
                  line({none, "0", "0", "0", "1000", ratePerHour, "0"}) +
                  line({unattended, "0", "1", "0", "-1", ratePerHour, "0"}),
              this->other("select " + quoted("event") + ", " + quoted("totalHours") + ", " + quoted("totalModules") +
                          ", " + quoted("total") + ", coalesce(" + quoted("tuitionFeeRate") + ", -1), " +
                          quoted("tuitionFeeMethod") + ", " + quoted("tuitionFeeTotal") + " from " + quoted("Invoice") +
                          " order by " + quoted("event")));
    EXPECT_EQ(line({"251", "500", "750000", item("FeeModuleType", "normal")}),
              this->other("select count(*), sum(" + quoted("hours") + "), sum(" + quoted("tuitionFee") + "), max(" +
                          quoted("type") + ") from " + quoted("InvoiceModule")));
    EXPECT_EQ(line({"0", "0"}),
              this->other("select " + quoted("hours") + ", " + quoted("tuitionFee") + " from " +
                          quoted("InvoiceModule") + " where " + quoted("module") + " = " + lastModule));
    EXPECT_EQ(line({hours, "Invoice for May", invoice}) + line({none, "Invoice and Invoice", invoice}) +
                  line({unattended, "May", invoice}),
              this->other("select " + quoted("_identity") + ", " + quoted("subject") + ", " + quoted("type") +
                          " from " + quoted("Event") + " order by " + quoted("_identity")));
    EXPECT_EQ(
        "0",
        value("select count(*) from " + quoted("ModuleEvent") + " where " + quoted("attendedHours") + " is not null"));
    EXPECT_EQ(
        line({other, invoice}),
        this->other("select " + quoted("_identity") + ", " + quoted("type") + " from " + quoted("EventTemplate")));
    EXPECT_EQ("0", value("select count(*) from " + quoted("EventTemplateBuiltin")));
    EXPECT_EQ("",
              value("select " + quoted("_identity") + " from " + quoted("EventType") + " where " + quoted("name") +
                    " = 'tuitionFee'"));
    EXPECT_EQ("0",
              value("select count(*) from information_schema.columns where " + ownSchema() +
                    " and table_name = 'Event' and column_name = 'tuitionFeeRate'"));
}

// A database of version 100 with every old place that the steps read, their fixtures together
// with a row for each move: the upgrade ends with the structure of a database made new, a second
// run changes nothing, and runs stopped as each of the seventeen steps begins, in turn, leave the
// stored version old until one runs through, which ends with the rows of an uninterrupted run; the
// job's transfer of the upgraded database into an empty one gives the same rows.
TEST_P(UpgradeServerTest, TheWholeUpgradeFromVersion100)
{
    ASSERT_EQ("", runJob());
    const std::vector<std::string> fresh = structure();
    const std::string separator = isMariaDB() ? "\t" : "|";

    // Uninterrupted.
    makeOldDatabase();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ("", runJob());
    EXPECT_EQ(fresh, structure());
    EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());
    const std::string upgraded = allRows();
    // The moves' rows in their present places.
    EXPECT_EQ("1", value("select count(*) from " + quoted("DeliveryLocationIsEmployer")));
    EXPECT_EQ("N1", value("select " + quoted("number") + " from " + quoted("InvoiceNumber")));
    EXPECT_EQ("123456789", value("select " + quoted("vsn") + " from " + quoted("VictorianStudentNumber")));
    EXPECT_EQ("", value("select " + quoted("attendance") + " from " + quoted("Enrolment")));
    EXPECT_EQ("Invoice for May",
              value("select " + quoted("subject") + " from " + quoted("Event") + " where " + quoted("subject") +
                    " like 'Invoice%'"));
    // Again: nothing to change.
    ASSERT_EQ("", runJob());
    EXPECT_EQ(std::vector<std::string>(), changingStatements());
    EXPECT_EQ(upgraded, allRows());

    // Stopped as each step begins, each run going on from what the one before left.
    database.clear();
    testsupport::dropDatabase(server(), databaseName);
    testsupport::createDatabase(server(), databaseName);
    {
        com::AutoreleaseScope opening;
        database =
            odbc::Database::open(&critical, testsupport::connectionString(server(), databaseName).c_str(), "shown");
    }
    makeOldDatabase();
    ASSERT_FALSE(HasFatalFailure());
    for (const std::string& begin : stepBeginnings()) {
        SCOPED_TRACE(begin);
        bool asked = false;
        stopWhen = [&asked, &begin](const std::string& caption) {
            if (asked || caption.rfind(begin, 0) != 0)
                return false;
            asked = true;
            return true;
        };
        const std::string trace = runJob();
        EXPECT_TRUE(asked);
        EXPECT_NE(std::string::npos, trace.find("Thread has been terminated")) << trace;
        EXPECT_EQ("100\n", storedVersion());
    }
    stopWhen = nullptr;
    ASSERT_EQ("", runJob());
    EXPECT_EQ(fresh, structure());
    EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());
    EXPECT_EQ(upgraded, allRows());

    // The upgraded database copied by the job's transfer into an empty one: the same rows there.
    std::string targetName = testsupport::uniqueDatabaseName("vanto_upgrade_copy");
    testsupport::createDatabase(server(), targetName);
    {
        com::AutoreleaseScope opening;
        com::Retained<odbc::Database> target =
            odbc::Database::open(&critical, testsupport::connectionString(server(), targetName).c_str(), "target");
        EXPECT_EQ("", runJob(target, database));
        target.clear();
    }
    std::swap(databaseName, targetName);
    const std::string copied = allRows();
    std::swap(databaseName, targetName);
    testsupport::dropDatabase(server(), targetName);
    EXPECT_EQ(upgraded, copied);
}

// The tables and columns an upgrade renamed, as its statements name them after the rename: each
// column's table with the column, and each table with an empty column.
std::vector<std::pair<std::string, std::string>> renamesOf(const std::vector<std::string>& log)
{
    std::vector<std::pair<std::string, std::string>> renamed;
    auto names = [](const std::string& statement) {
        std::vector<std::string> found;
        for (std::size_t at = 0; (at = statement.find('[', at)) != std::string::npos;) {
            const std::size_t end = statement.find(']', at);
            found.push_back(statement.substr(at + 1, end - at - 1));
            at = end;
        }
        return found;
    };
    for (const std::string& statement : log) {
        if (statement.rfind("alter table [", 0) != 0)
            continue;
        const std::vector<std::string> named = names(statement);
        if (named.size() == 3 &&
            (statement.find("] rename column [") != std::string::npos ||
             statement.find("] change [") != std::string::npos))
            renamed.emplace_back(named[0], named[2]);
        else if (named.size() == 2 && statement.find("] rename to [") != std::string::npos)
            renamed.emplace_back(named[1], "");
    }
    return renamed;
}

// The upgrade from version 100 cut at its statements, one run a statement, on both servers (every
// 240th in CI, each in tools/cut-every-point): each cut run fails in the lost connection's words
// (or not at all where the cut fell on a read made again), and the next run ends with the
// structure and character sets of a database made new and the rows of an uninterrupted upgrade, a
// row of the old database holding a value in each column the upgrade renames and in each table it
// renames.
TEST_P(UpgradeServerTest, AnUpgradeCutAtAnyStatementEndsAsAnUninterruptedOneWhenRunAgain)
{
    ASSERT_EQ("", runJob());
    const std::vector<std::string> fresh = structure();
    const std::string freshSets = characterSets();
    // The job reaches the server through the cuts' relay.
    const std::unique_ptr<testing_support::SocketRelay> relay = testsupport::relayTo(server());
    auto reopen = [&](const std::function<void()>& meanwhile) {
        database.clear();
        meanwhile();
        com::AutoreleaseScope opening;
        database = odbc::Database::open(
            &critical, testsupport::connectionStringThrough(server(), *relay, databaseName).c_str(), "shown");
    };
    auto makeNew = [&] {
        testsupport::dropDatabase(server(), databaseName);
        testsupport::createDatabase(server(), databaseName);
    };
    // What an upgrade renames, from its statements over the old database.
    reopen(makeNew);
    makeOldDatabase();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ("", runJob());
    const std::vector<std::pair<std::string, std::string>> renamed = renamesOf(log);
    ASSERT_FALSE(renamed.empty());
    // The old database again, a value in each of them given under its present name first.
    // The tables the columns of a table refer to, by column.
    auto references = [&](const std::string& table) {
        std::map<std::string, std::string> referred;
        for (const auto& row :
             rows(isMariaDB() ? "select column_name, referenced_table_name from information_schema.key_column_usage "
                                "where " +
                          ownSchema() + " and table_name = '" + table + "' and referenced_table_name is not null"
                              : "select attname, confrelid::regclass::text from pg_constraint join pg_attribute on "
                                "attrelid = conrelid and attnum = conkey[1] where contype = 'f' and conrelid = '" +
                          quoted(table.c_str()) + "'::regclass")) {
            std::string name = row.at(1);
            if (!name.empty() && name.front() == '"')
                name = name.substr(1, name.size() - 2);
            referred[row.at(0)] = name;
        }
        return referred;
    };
    // A row of the table: its first, or one added whose references that may not be null refer to
    // rows there.
    std::function<std::string(const std::string&)> rowOf = [&](const std::string& table) {
        const std::string first = value("select min(" + quoted("_identity") + ") from " + quoted(table.c_str()));
        if (!first.empty() && first != "NULL")
            return first;
        std::vector<std::pair<std::string, std::string>> values;
        for (const auto& [column, referred] : references(table))
            if (referred != table && !nullable(table.c_str(), column.c_str()))
                values.emplace_back(column, rowOf(referred));
        return add(table.c_str(), values);
    };
    auto givenValues = [&] {
        for (const auto& [table, column] : renamed) {
            rowOf(table);
            if (column.empty())
                continue;
            const std::map<std::string, std::string> referred = references(table);
            const std::string type = value("select data_type from information_schema.columns where " + ownSchema() +
                                           " and table_name = '" + table + "' and column_name = '" + column + "'");
            std::string given = "'v'";
            if (referred.count(column))
                given = rowOf(referred.at(column));
            else if (type.find("int") != std::string::npos)
                given = "1";
            else if (type == "date")
                given = "'2020-01-02'";
            other(uncheckedKeys() + "update " + quoted(table.c_str()) + " set " + quoted(column.c_str()) + " = " +
                  given + " where " + quoted(column.c_str()) + " is null");
        }
    };
    // The old database is made again for each run from a copy of a new one (MariaDB's dump of an
    // old database would not make its indexes again as they were).
    reopen(makeNew);
    ASSERT_EQ("", runJob());
    std::unique_ptr<testsupport::DatabaseCopy> made;
    reopen([&] { made = std::make_unique<testsupport::DatabaseCopy>(server(), databaseName); });
    auto makeOld = [&] {
        reopen([&] { made->putBack(databaseName); });
        makeOldDatabase(givenValues);
    };
    makeOld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ("", runJob());
    ASSERT_EQ("", differences(fresh, structure()));
    ASSERT_EQ(freshSets, characterSets());
    // The identities a run cut in an insert drew on MariaDB are not drawn again: the rows are
    // compared by their values.
    const std::string upgraded = allRows(false);
    for (const auto& [table, column] : renamed)
        EXPECT_NE("0",
                  value("select count(*) from " + quoted(table.c_str()) +
                        (column.empty() ? "" : " where " + quoted(column.c_str()) + " is not null")))
            << table << "." << column;

    std::string trace, lastChange;
    makeOld();
    const odbc::cuts::Tally cuts = testsupport::cutAtEveryStatement(
        server(), databaseName,
        [&] {
            trace = runJob();
            // The statement the cut fell on or after, as the job wrote it (not its lock's release).
            const auto change = std::find_if(log.rbegin(), log.rend(), [](const std::string& statement) {
                return statement.find("RELEASE_LOCK") == std::string::npos &&
                    statement.find("advisory_unlock") == std::string::npos;
            });
            lastChange = change == log.rend() ? std::string("none") : *change;
        },
        [&](const testsupport::StatementCut& cut) {
            SCOPED_TRACE("the last change sent: " + lastChange);
            if (cut.cut && !trace.empty()) {
                EXPECT_NE(std::string::npos, trace.find("Lost ODBC connection")) << trace;
            }
            if (!cut.cut)
                EXPECT_EQ("", trace);
            else
                EXPECT_EQ("", runJob());
            EXPECT_EQ(std::to_string(schemaVersion()) + "\n", storedVersion());
            EXPECT_EQ("", differences(fresh, structure()));
            EXPECT_EQ(freshSets, characterSets());
            EXPECT_EQ(upgraded, allRows(false));
            makeOld();
        },
        testsupport::CutPlan{240, relay.get()});
    std::printf("[ cuts     ] the upgrade from version 100 on %s, %s\n", testsupport::serverName(server()),
                testsupport::describe(cuts).c_str());
}

// A database of version 221 has word rows without their heads and their persons' names, and no
// trigrams of the student identifiers: its upgrade fills the rows from their words and persons,
// makes the index on the heads, and writes every student's trigrams once, so that the structure is a
// new database's.
// A database of the version before the commit marks gets their table on upgrade, as a new one has it,
// with the columns the marks are written in.
TEST_P(UpgradeServerTest, TheCommitMarksTableIsMadeOnUpgrade)
{
    ASSERT_EQ("", runJob());
    const std::vector<std::string> made = structure();
    other(isMariaDB() ? "drop table `CommitMark`" : "drop table \"CommitMark\"");
    setStoredVersion(224);
    ASSERT_EQ("", runJob());
    EXPECT_EQ("226", storedVersion().substr(0, 3));
    EXPECT_EQ(made, structure());
}

// A database of the version before the imports' stand-ins gets their table on upgrade, as a new
// one has it.
TEST_P(UpgradeServerTest, TheImportStandInsTableIsMadeOnUpgrade)
{
    ASSERT_EQ("", runJob());
    const std::vector<std::string> made = structure();
    other(isMariaDB() ? "drop table `ImportStandIn`" : "drop table \"ImportStandIn\"");
    setStoredVersion(225);
    ASSERT_EQ("", runJob());
    EXPECT_EQ("226", storedVersion().substr(0, 3));
    EXPECT_EQ(made, structure());
    // The marks' statements are written for the table odbc makes where no schema makes it (its
    // tests, the benchmarks): the schema's is the same.
    {
        com::AutoreleaseScope scope;
        odbc::createCommitMarks(*database->queryCommand(), "CommitMarkOfOdbc");
    }
    std::string schemas, odbcs;
    for (const std::string& table : structure()) {
        if (table.rfind("table CommitMark\n", 0) == 0)
            schemas = table;
        if (table.rfind("table CommitMarkOfOdbc\n", 0) == 0) {
            odbcs = table;
            for (std::size_t at = 0; (at = odbcs.find("OfOdbc", at)) != std::string::npos;)
                odbcs.erase(at, 6);
        }
    }
    EXPECT_NE("", schemas);
    EXPECT_EQ(schemas, odbcs);
}

TEST_P(UpgradeServerTest, TheSearchesFirstPagesGetTheirWordHeadsAndIdentifierTrigramsOnUpgrade)
{
    ASSERT_EQ("", runJob());
    const std::vector<std::string> made = structure();
    const std::string person = add("Person", {{"surname", "'Smith'"}, {"givenName", "'Jo'"}, {"middleNames", "''"}});
    for (const char* word : {"Smith", "Jo"}) {
        const std::string stored = add("Word", {{"word", std::string("'") + word + "'"}});
        insertRow("PersonNames", {{"person", person}, {"word", stored}, {"head", "'x'"}});
    }
    const std::string student = add("Student", {{"person", person}, {"identifier", "'S0012'"}});
    // Too short for a trigram.
    add("Student", {{"person", add("Person", {{"surname", "'Lee'"}})}, {"identifier", "'AB'"}});
    if (isMariaDB())
        other("alter table `PersonNames` drop index `PersonNames_head`, drop column `head`, drop column `surname`, "
              "drop column `givenName`, drop column `middleNames`; drop table `StudentIdentifierTrigrams`");
    else
        other("alter table \"PersonNames\" drop column \"head\", drop column \"surname\", drop column \"givenName\", "
              "drop column \"middleNames\"; drop table \"StudentIdentifierTrigrams\"");
    setStoredVersion(221);
    ASSERT_EQ("", runJob());
    EXPECT_EQ("226", storedVersion().substr(0, 3));
    EXPECT_EQ(made, structure());
    const std::string separator = isMariaDB() ? "\t" : "|";
    EXPECT_EQ("jo" + separator + "Smith" + separator + "Jo" + separator + "\nsmi" + separator + "Smith" + separator +
                  "Jo" + separator + "\n",
              other("select " + quoted("head") + ", " + quoted("surname") + ", " + quoted("givenName") + ", " +
                    quoted("middleNames") + " from " + quoted("PersonNames") + " order by " + quoted("head")));
    EXPECT_EQ(student + separator + "001" + separator + "1\n" + student + separator + "012" + separator + "1\n" +
                  student + separator + "s00" + separator + "1\n",
              other("select " + quoted("student") + ", " + quoted("trigram") + ", " + quoted("_ordinal") + " from " +
                    quoted("StudentIdentifierTrigrams") + " order by " + quoted("trigram")));
}

// A database of version 223 keeps its codes under their own unique keys, which on PostgreSQL let
// in codes that differ only in their case or trailing blanks. Its upgrade gives every row its code's
// key, and a row whose code an earlier row holds as the national files compare codes is kept whole
// with the key "#" and its identity; codes that differ by an accent keep keys of their own. The
// structure is then a new database's.
TEST_P(UpgradeServerTest, TheCodesGetTheirKeysOnUpgradeAndATwinKeepsItsRow)
{
    ASSERT_EQ("", runJob());
    const std::vector<std::string> made = structure();
    for (const char* table : {"Course", "DeliveryLocation", "Module", "Package"}) {
        const std::string name(table);
        if (isMariaDB())
            other("alter table `" + name + "` drop column `codeKey`, drop index `" + name +
                  "_identifier`, add unique " + "index `" + name + "_identifier` (`identifier`)");
        else
            other("alter table \"" + name + "\" drop column \"codeKey\"; drop index \"" + name + "_identifier\"; " +
                  "create unique index \"" + name + "_identifier\" on \"" + name + "\" (\"identifier\")");
    }
    const std::string first = add("Module", {{"identifier", "'harn401'"}});
    const std::string plain = add("Module", {{"identifier", "'BSBOPS40E'"}});
    // MariaDB's key refused what PostgreSQL's let in.
    const std::string twin = isMariaDB() ? "" : add("Module", {{"identifier", "'HARN401 '"}});
    // The server's own client speaks UTF-8; the program reads the É as Windows-1252's 0xC9.
    const std::string accented = isMariaDB() ? "" : add("Module", {{"identifier", "'BSBOPS40\xC3\x89'"}});
    const std::string location = add("DeliveryLocation", {{"identifier", "'world1'"}});
    setStoredVersion(223);
    ASSERT_EQ("", runJob());
    EXPECT_EQ("226", storedVersion().substr(0, 3));
    EXPECT_EQ(made, structure());
    const std::string separator = isMariaDB() ? "\t" : "|";
    std::string expected = first + separator + "harn401" + separator + "4841524E343031\n" + plain + separator +
        "BSBOPS40E" + separator + "4253424F5053343045\n";
    if (!isMariaDB())
        expected += twin + separator + "HARN401 " + separator + "#" + twin + "\n" + accented + separator +
            "BSBOPS40\xC3\x89" + separator + "4253424F50533430C9\n";
    EXPECT_EQ(expected,
              other("select " + quoted("_identity") + ", " + quoted("identifier") + ", " + quoted("codeKey") +
                    " from " + quoted("Module") + " order by " + quoted("_identity")));
    EXPECT_EQ(location + separator + "574F524C4431\n",
              other("select " + quoted("_identity") + ", " + quoted("codeKey") + " from " + quoted("DeliveryLocation") +
                    " where " + quoted("_identity") + " = " + location));
}

ODBC_ON_BOTH_SERVERS(UpgradeServerTest);

}  // namespace
