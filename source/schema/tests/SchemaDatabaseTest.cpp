// The schema on real MariaDB and PostgreSQL servers, prepared as the login prepares a database:
// the creation job makes the choice tables, the items learn their identities, and a second login
// writes nothing. SQL Server's and Firebird's choice tables as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CreationTestSupport.h"
#include "FirebirdScript.h"
#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "QueryTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "core/comException.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/CreateDatabaseWorker.h"
#include "definition/schemaHandles.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "odbc/odbcTransaction.h"
#include "query/FrameworkQuery.h"
#include "query/MeasureDatabase.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfFunction.h"
#include "schema/ModelOfTableFormula.h"
#include "system/comProgress.h"

namespace {

using namespace framework;
using schemadefinitiontest::builtSchema;
using schemadefinitiontest::dataRecords;

// The statements that write: everything but reads of data and of the catalogue.
std::atomic<int> writes = 0;
void countWrites(const char* sql)
{
    std::string text(sql);
    size_t start = text.find_first_not_of(" \t\r\n");
    std::string verb = start == std::string::npos ? "" : text.substr(start, 6);
    std::transform(verb.begin(), verb.end(), verb.begin(), ::tolower);
    if (verb != "select" && verb.rfind("show", 0) != 0)
        ++writes;
}

class SchemaDatabase : public creationtest::ProcessOfTheTest, public OdbcServerTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(builtSchema());
        OdbcServerTest::SetUp();
        display.adopt(new querytest::StepDisplay());
        display->rootProgress()->start();
    }
    void TearDown() override
    {
        display.clear();
        OdbcServerTest::TearDown();
    }
    // What the login does once connected: the creation job, the choice items, the identifiers.
    void prepare(odbc::Database* on)
    {
        com::AutoreleaseScope scope;
        try {
            schemadefinitiontest::prepareDatabase(builtSchema(), on, display->rootProgress());
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    // The rows of the server's own client, a line each, fields joined by tabs.
    std::vector<std::string> rows(const std::string& sql)
    {
        std::string text = other(sql);
        std::replace(text.begin(), text.end(), '|', '\t');
        std::vector<std::string> lines;
        std::stringstream stream(text);
        std::string line;
        while (std::getline(stream, line))
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
    std::string schemaCondition() const
    {
        return isMariaDB() ? "table_schema = '" + databaseName + "'" : "table_schema = 'public'";
    }

    // An insert of a row with the values given, every other column that may not be null taking a
    // value of its type; foreign keys are not checked in its session.
    std::string insertion(const std::string& table, const std::vector<std::pair<std::string, std::string>>& given)
    {
        std::vector<std::pair<std::string, std::string>> values = given;
        bool keyed = false;
        for (const std::string& row :
             rows("select column_name, data_type from information_schema.columns where " + schemaCondition() +
                  " and table_name = '" + table + "' and is_nullable = 'NO' and column_name <> '_identity'")) {
            std::string column = row.substr(0, row.find('\t')), type = row.substr(row.find('\t') + 1);
            if (std::any_of(values.begin(), values.end(), [&](const auto& value) { return value.first == column; }))
                continue;
            if (column == "codeKey") {
                keyed = true;
                continue;
            }
            std::string value = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal")
                value = "1";
            else if (type == "date")
                value = "'2020-01-01'";
            else if (type.find("time") != std::string::npos)
                value = "'2020-01-01 00:00:00'";
            values.emplace_back(column, value);
        }
        if (keyed)
            values.emplace_back("codeKey", testsupport::codeKeySql(GetParam(), values));
        std::string columns, texts;
        for (const auto& value : values) {
            columns += (columns.empty() ? "" : ", ") + quoted(value.first.c_str());
            texts += (texts.empty() ? "" : ", ") + value.second;
        }
        return std::string(isMariaDB() ? "set foreign_key_checks = 0; " : "set session_replication_role = replica; ") +
            "insert into " + quoted(table.c_str()) + " (" + columns + ") values (" + texts + ")";
    }

    // Drops the plain index; on MariaDB the foreign key on the column is made again with the index
    // the server makes for it, as a database made before the plain index has it.
    void dropIndexKeepingTheKeyWithoutItsOwn(const std::string& table, const std::string& column,
                                             const std::string& referred, const std::string& index)
    {
        if (!isMariaDB()) {
            other("drop index \"" + index + "\"");
            return;
        }
        const std::string key = table + "__" + column;
        other("set foreign_key_checks = 0; alter table `" + table + "` drop foreign key `" + key + "`; alter table `" +
              table + "` drop index `" + index + "`, drop index `" + key + "`; alter table `" + table +
              "` add constraint `" + key + "` foreign key (`" + column + "`) references `" + referred +
              "` (`_identity`)");
    }

    // An event's new date and type, in a transaction still open, leave its enrolment free for
    // another session to save: on MariaDB the events' key to their enrolment keeps an index of its
    // own beside the index led by the enrolment that holds the date and type too (were the key on
    // that one, the change would check the key and lock the enrolment). A short wait, so that a
    // regression fails at once.
    void expectEnrolmentFreeWhileAnEventChanges(const std::string& event, const std::string& enrolment)
    {
        if (isMariaDB()) {
            EXPECT_EQ("enrolment\n",
                      other("select group_concat(column_name) from information_schema.statistics "
                            "where table_schema = database() and table_name = 'Event' and "
                            "index_name = 'Event__enrolment'"));
        }
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute(
            com::String::formatted("update [Event] set [date] = DATE'2024-06-02', [type] = %d where [_identity] = %s",
                                   CHOICE(EventType, contact)->identity(), event.c_str()));
        command->reset();
        try {
            other(
                std::string(isMariaDB() ? "set session innodb_lock_wait_timeout = 1; " : "set lock_timeout = '1s'; ") +
                "update " + quoted("Enrolment") + " set " + quoted("_ordinal") + " = " + quoted("_ordinal") +
                " + 1 where " + quoted("_identity") + " = " + enrolment);
        } catch (std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }

    com::Retained<querytest::StepDisplay> display;
};

TEST_P(SchemaDatabase, MakesTheChoiceTablesAndTheItemsLearnTheirIdentities)
{
    writes = 0;
    odbc::Command::setStatementHook(countWrites);
    prepare(database);
    odbc::Command::setStatementHook(nullptr);
    EXPECT_LT(200, writes.load());

    // One table per list kept in the database, the identifier column in Gender's alone.
    std::set<std::string> expected, withIdentifier;
    for (const auto& record : dataRecords("choice"))
        if (record[4] == "database")
            expected.insert(record[1]);
    EXPECT_EQ(36u, expected.size());
    std::set<std::string> tables;
    for (const std::string& row : rows("select table_name from information_schema.tables where " + schemaCondition()))
        tables.insert(row);
    for (const std::string& name : expected)
        EXPECT_TRUE(tables.count(name)) << name;
    for (const auto& record : dataRecords("choice"))
        if (record[4] == "memory") {
            EXPECT_FALSE(tables.count(record[1])) << record[1];
        }
    for (const std::string& row : rows("select table_name from information_schema.columns where " + schemaCondition() +
                                       " and column_name = 'identifier'"))
        if (expected.count(row))
            withIdentifier.insert(row);
    EXPECT_EQ(std::set<std::string>{"Gender"}, withIdentifier);

    // The items of a database list take their rows' identities; those of a memory list 1, 2, 3.
    std::vector<std::string> gender = rows(
        "select " +
        std::string(isMariaDB() ? "`identifier`, `name`, `_identity`" : "\"identifier\", \"name\", \"_identity\"") +
        " from " + quoted("Gender") + " order by 2");
    ASSERT_EQ(4u, gender.size());
    for (ModelOfChoiceItem* item :
         {CHOICE(Gender, female), CHOICE(Gender, male), CHOICE(Gender, notSpecified), CHOICE(Gender, other)}) {
        std::string row = std::string(item->identifier().text()) + "\t" + com::Atom::text(item->name()) + "\t" +
            std::to_string(item->identity());
        EXPECT_NE(gender.end(), std::find(gender.begin(), gender.end(), row)) << row;
        EXPECT_NE(0, item->identity());
    }
    EXPECT_EQ(
        (std::vector<int>{1, 2, 3}),
        (std::vector<int>{CHOICE(AttendedType, attended)->identity(), CHOICE(AttendedType, didNotStart)->identity(),
                          CHOICE(AttendedType, zeroHours)->identity()}));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));

    // A second login finds the database current and writes nothing.
    writes = 0;
    odbc::Command::setStatementHook(countWrites);
    {
        com::AutoreleaseScope opening;
        com::Retained<odbc::Database> again =
            odbc::Database::open(&critical, testsupport::connectionString(server(), databaseName).c_str(), "again");
        prepare(again);
    }
    odbc::Command::setStatementHook(nullptr);
    EXPECT_EQ(0, writes.load());
    EXPECT_NE(0, CHOICE(Gender, other)->identity());

    // An item whose row is gone keeps identity 0 and matches no stored value.
    run("delete from [Gender] where [name] = 'other'");
    {
        com::AutoreleaseScope loading;
        builtSchema()->loadChoiceItems(database->batchCommand(), nullptr);
    }
    EXPECT_EQ(0, CHOICE(Gender, other)->identity());
    EXPECT_NE(0, CHOICE(Gender, female)->identity());
}

// From nothing: each stored table with its columns as declared, nothing of memory tables or columns.
TEST_P(SchemaDatabase, CreatesTheTablesWithTheirColumns)
{
    prepare(database);
    struct Case {
        const char* table;
        const char* column;
        const char* nullable;  // "YES", "NO", or "" for no database column
    } cases[] = {
        {"Enrolment", "course", "NO"},
        {"Enrolment", "intake", "YES"},
        {"Enrolment", "school", "YES"},
        {"Enrolment", "_modified", "NO"},
        {"Person", "postalAddress1", "YES"},
        // A part of an address answers for the whole address: its leading part's flag.
        {"Person", "postalSuburb", "YES"},
        {"Person", "surname", "NO"},
        {"Person", "postalAsAbove", ""},
        {"Person", "fullName", ""},
        {"Employer", "mailingAsAbove", ""},
        {"Employer", "useAsDeliveryLocation", ""},
        {"Employer", "_archived", "YES"},
        {"TrainingOrganisation", "_singleton", "NO"},
        {"Policy", "usiToEnrol", ""},
        {"Search", "enrolmentIs", ""},
    };
    for (const Case& each : cases) {
        std::vector<std::string> found =
            rows("select is_nullable from information_schema.columns where " + schemaCondition() +
                 " and table_name = '" + each.table + "' and column_name = '" + each.column + "'");
        EXPECT_EQ(std::string(each.nullable), found.empty() ? "" : found[0]) << each.table << "." << each.column;
    }
    std::vector<std::string> memory = rows("select count(*) from information_schema.tables where " + schemaCondition() +
                                           " and table_name in ('Policy', 'Search', 'Title')");
    EXPECT_EQ(std::vector<std::string>{"0"}, memory);
}

// Each unique key by plain SQL from another session, foreign keys left unchecked so that a row
// needs no others: the second row is refused or accepted.
TEST_P(SchemaDatabase, TheUniqueKeysHold)
{
    prepare(database);
    struct Case {
        const char* table;
        std::vector<std::pair<std::string, std::string>> first, second;
        bool accepted;
    } cases[] = {
        {"Enrolment",
         {{"student", "1"}, {"course", "1"}, {"enrolmentDate", "'2020-01-01'"}},
         {{"student", "1"}, {"course", "1"}, {"enrolmentDate", "'2020-01-01'"}},
         false},
        {"Enrolment",
         {{"student", "2"}, {"course", "1"}, {"enrolmentDate", "'2020-01-01'"}},
         {{"student", "2"}, {"course", "1"}, {"enrolmentDate", "'2020-02-01'"}},
         true},
        {"Intake", {{"course", "1"}, {"identifier", "'A'"}}, {{"course", "1"}, {"identifier", "'B'"}}, true},
        {"Intake",
         {{"course", "2"}, {"group", "5"}, {"identifier", "'A'"}},
         {{"course", "2"}, {"group", "5"}, {"identifier", "'B'"}},
         false},
        {"VictorianStudentNumber",
         {{"student", "1"}, {"vsn", "'123456789'"}, {"unique", "1"}},
         {{"student", "2"}, {"vsn", "'123456789'"}, {"unique", "2"}},
         true},
        {"VictorianStudentNumber",
         {{"student", "3"}, {"vsn", "'987654321'"}, {"unique", "1"}},
         {{"student", "4"}, {"vsn", "'987654321'"}, {"unique", "1"}},
         false},
        {"ModuleEnrolment",
         {{"enrolment", "1"}, {"module", "1"}, {"uuid", "'u1'"}, {"moduleDate", "'2020-01-01'"}},
         {{"enrolment", "1"}, {"module", "2"}, {"uuid", "'u1'"}, {"moduleDate", "'2020-01-01'"}},
         false},
        {"Student", {{"person", "1"}, {"identifier", "'S1'"}}, {{"person", "1"}, {"identifier", "'S2'"}}, false},
        {"DeliveryLocationIsEmployer",
         {{"deliveryLocation", "1"}, {"employer", "1"}},
         {{"deliveryLocation", "2"}, {"employer", "1"}},
         false},
        {"Invoice", {{"event", "1"}}, {{"event", "1"}}, false},
        // Submissions that follow none: the key allows any number of empty values.
        {"VetFeeHelpUc", {{"date", "'2020-01-01'"}}, {{"date", "'2020-02-01'"}}, true},
        {"Session", {{"user", "1"}}, {{"user", "1"}}, false},
    };
    for (const Case& each : cases) {
        EXPECT_NO_THROW(other(insertion(each.table, each.first))) << each.table;
        bool accepted = true;
        try {
            other(insertion(each.table, each.second));
        } catch (std::runtime_error&) {
            accepted = false;
        }
        EXPECT_EQ(each.accepted, accepted) << each.table;
    }
}

// A value of a query's row as the client prints it: "NULL" for none (psql prints nothing).
std::string shown(FrameworkValue* value)
{
    if (!value || value->isNull())
        return "NULL";
    if (auto* number = dynamic_cast<FrameworkValueNumber*>(value))
        return std::to_string(number->number());
    if (auto* boolean = dynamic_cast<FrameworkValueBoolean*>(value))
        return boolean->boolean() ? "1" : "0";
    if (auto* text = dynamic_cast<FrameworkValueString*>(value))
        return text->string().isEmpty() ? "NULL" : text->string().cString();
    return "?";
}

// The formulas over stored rows: computed from the row in memory, written as SQL in the select
// list and in the where clause, each answering as SQL written by hand; an alias over an alias
// reads the study mode's name.
TEST_P(SchemaDatabase, FormulasAnswerAsSqlWrittenByHand)
{
    prepare(database);
    using namespace schema;
    auto id = [](ModelOfChoiceItem* item) { return std::to_string(item->identity()); };
    const std::string assessed = id(CHOICE(ModuleEnrolmentStatus, assessed)),
                      didNotStart = id(CHOICE(ModuleEnrolmentStatus, didNotStart)),
                      training = id(CHOICE(ModuleEnrolmentStatus, training)),
                      withdrawn = id(CHOICE(ModuleEnrolmentStatus, withdrawn)),
                      proposed = id(CHOICE(ModuleEnrolmentStatus, proposed)),
                      final = id(CHOICE(MarkType, finalAssessment)), interim = id(CHOICE(MarkType, interimAssessment));
    // Marks 1 to 4: a credit transfer, a pass, recognised prior learning, an interim result.
    int row = 0;
    for (auto [code, outcome, type] : {std::tuple{"CT", "60", final}, std::tuple{"C", "20", final},
                                       std::tuple{"RPL", "51", final}, std::tuple{"I", "20", interim}})
        other(insertion("Mark",
                        {{"name", "'Mark " + std::to_string(++row) + "'"},
                         {"code", std::string("'") + code + "'"},
                         {"outcome", std::string("'") + outcome + "'"},
                         {"type", type}}));
    // Module enrolments 1 to 8: status, mark (0 for none), attended and scheduled hours.
    struct Module {
        std::string status;
        int mark;
        const char *attended, *scheduled;
    } const modules[] = {
        {withdrawn, 2, "7", "20"},   {assessed, 1, "3", "20"},    {didNotStart, 2, "NULL", "20"},
        {assessed, 0, "NULL", "15"}, {training, 0, "3", "12"},    {proposed, 0, "NULL", "10"},
        {assessed, 3, "NULL", "30"}, {withdrawn, 0, "NULL", "9"},
    };
    row = 0;
    for (const Module& module : modules) {
        ++row;
        other(insertion("ModuleEnrolment",
                        {{"enrolment", "1"},
                         {"module", std::to_string(row)},
                         {"uuid", "'u" + std::to_string(row) + "'"},
                         {"status", module.status},
                         {"mark", module.mark ? std::to_string(module.mark) : "NULL"},
                         {"attendedHours", module.attended},
                         {"scheduledHours", module.scheduled}}));
    }
    // Enrolments without default funding, with one of national code 11 and with one of 20.
    for (const char* code : {"11", "20"})
        other(
            insertion("FundingType",
                      {{"name", std::string("'Type ") + code + "'"}, {"codeNational", "'" + std::string(code) + "'"}}));
    for (const char* type : {"1", "2"})
        other(insertion("Funding", {{"enrolment", "1"}, {"type", type}, {"apprenticeshipContract", "'c'"}}));
    row = 0;
    for (const char* funding : {"NULL", "1", "2"})
        other(insertion("Enrolment", {{"student", std::to_string(++row)}, {"defaultFunding", funding}}));
    // Course study modes 1 and 2 over study modes of their own names.
    for (const char* name : {"Full time", "Part time"})
        other(insertion("StudyMode", {{"name", std::string("'") + name + "'"}}));
    for (const char* mode : {"2", "1"})
        other(insertion("CourseStudyMode", {{"course", mode}, {"studyMode", mode}}));

    DatabaseQueryCommands commands(database);
    FrameworkQueryCommands::setCurrent(&commands);
    querytest::Values context;
    FrameworkSource* source = builtSchema()->source();
    // Each row of a query over the table: its identity and the fields' values, tab-separated.
    auto rowsOf = [&](ModelOfQuery* model, const std::vector<ModelOfQueryField*>& fields, std::string* sql) {
        com::AutoreleaseScope scope;
        FrameworkQuery* query = FrameworkQuery::create(model, nullptr, &context);
        if (sql)
            *sql = query->statement().cString();
        context.pushScope(query);
        std::vector<std::string> lines;
        for (; !query->isFinished(); query->next()) {
            std::string line = std::to_string(query->identity());
            for (ModelOfQueryField* field : fields) {
                FrameworkValue* value = nullptr;
                EXPECT_TRUE(field->findValue(value, &context));
                line += "\t" + shown(value);
            }
            lines.push_back(line);
        }
        context.popScope(query);
        // In the order of the identities, as the hand-written SQL orders them.
        std::sort(lines.begin(), lines.end(),
                  [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        return lines;
    };
    auto byHand = [&](std::string sql) {
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = isMariaDB() ? '`' : '"';
        std::vector<std::string> lines = rows(sql);
        for (std::string& line : lines) {
            // psql prints NULL as nothing.
            std::string out;
            size_t start = 0;
            for (size_t end; (end = line.find('\t', start)), true; start = end + 1) {
                std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
                out += (start ? "\t" : "") + (field.empty() ? std::string("NULL") : field);
                if (end == std::string::npos)
                    break;
            }
            line = out;
        }
        return lines;
    };
    auto entry = [&](ModelOfQuery* model, const char* path) {
        ModelOfQueryField* found = nullptr;
        EXPECT_EQ(&com::Success::succeeded,
                  model->findFieldByPath(model, found, source, com::Atom::intern(path), false));
        EXPECT_NE(nullptr, found) << path;
        // As a report does once a name is resolved: the entries a formula reads.
        if (found) {
            EXPECT_EQ(&com::Success::succeeded, found->require(source)) << path;
        }
        return found;
    };
    auto call = [&](const char* name, std::vector<ModelOfValue*> parameters) {
        std::vector<FrameworkType const*> types;
        for (ModelOfValue* parameter : parameters)
            types.push_back(&parameter->type());
        ModelOfFunction* function = nullptr;
        EXPECT_TRUE(builtSchema()->findFunctionByNameAndTypes(function, com::Atom::intern(name), types.data(),
                                                              int(types.size())));
        return ModelOfFormulaFunction::create(source, function, parameters.data(), int(parameters.size()));
    };
    struct Table {
        const char* table;
        std::vector<const char*> formulas;
        std::string byHand;
    } const tables[] = {
        {"ModuleEnrolment",
         {"actualHours", "startedHours", "markOrStatusCode"},
         "select [M].[_identity], "
         "CASE WHEN [M].[status] = " +
             didNotStart + " THEN NULL WHEN [M].[status] = " + withdrawn +
             " THEN [M].[attendedHours] WHEN [K].[outcome] = '60' THEN 0 ELSE [M].[scheduledHours] END, "
             "CASE WHEN [M].[status] = " +
             training + " THEN [M].[scheduledHours] WHEN [M].[status] = " + assessed +
             " THEN (CASE WHEN [K].[outcome] = '60' THEN 0 ELSE [M].[scheduledHours] END) WHEN [M].[status] = " +
             withdrawn +
             " THEN [M].[attendedHours] END, "
             "CASE WHEN [M].[status] = " +
             didNotStart + " THEN 'DNS' WHEN [M].[status] = " + withdrawn +
             " THEN 'W' ELSE [K].[code] END "
             "from [ModuleEnrolment] [M] left join [Mark] [K] on [K].[_identity] = [M].[mark] order by 1"},
        {"Mark",
         {"isCredit", "isRpl", "isFinalAssessment"},
         "select [_identity], CASE WHEN [outcome] = '60' THEN 1 ELSE 0 END, CASE WHEN [outcome] = '51' THEN 1 ELSE 0 "
         "END, CASE WHEN [type] = " +
             final + " THEN 1 ELSE 0 END from [Mark] order by 1"},
        {"Enrolment",
         {"loanFeeApplicable"},
         "select [E].[_identity], CASE WHEN [T].[codeNational] = '11' THEN 0 ELSE 1 END from [Enrolment] [E] "
         "left join [Funding] [F] on [F].[_identity] = [E].[defaultFunding] left join [FundingType] [T] on "
         "[T].[_identity] = [F].[type] order by 1"},
    };
    for (const Table& table : tables) {
        com::AutoreleaseScope scope;
        std::vector<std::string> expected = byHand(table.byHand);
        ASSERT_FALSE(expected.empty()) << table.table;
        // In memory, then in SQL.
        ModelOfQuery* model = ModelOfQuery::createByName(source, com::Atom::intern(table.table), nullptr, nullptr);
        ASSERT_NE(nullptr, model);
        std::vector<ModelOfQueryField*> fields;
        for (const char* formula : table.formulas)
            fields.push_back(entry(model, formula));
        EXPECT_EQ(expected, rowsOf(model, fields, nullptr)) << table.table << " in memory";
        model->setFormulasInSql(true);
        std::string sql;
        EXPECT_EQ(expected, rowsOf(model, fields, &sql)) << table.table << " in SQL: " << sql;
        EXPECT_NE(std::string::npos, sql.find(table.table == std::string("ModuleEnrolment") ? "CASE" : "COALESCE"))
            << sql;
    }

    // In the where clause: the rows a condition over a formula keeps, as a where clause by hand.
    ModelOfQuery* model = ModelOfQuery::createByName(source, com::Atom::intern("ModuleEnrolment"), nullptr, nullptr);
    ModelOfQueryField* actual = entry(model, "actualHours");
    ModelOfQueryField* started = entry(model, "startedHours");
    ModelOfQueryField* code = entry(model, "markOrStatusCode");
    ModelOfQuery* marks = ModelOfQuery::createByName(source, com::Atom::intern("Mark"), nullptr, nullptr);
    ModelOfQuery* enrolments = ModelOfQuery::createByName(source, com::Atom::intern("Enrolment"), nullptr, nullptr);
    // The same rows as the client keeps with the where clause written by hand (and, as the rows
    // above show, as memory keeps).
    const std::string moduleRows = "select [M].[_identity] from [ModuleEnrolment] [M] left join [Mark] [K] on "
                                   "[K].[_identity] = [M].[mark] where ";
    const std::string enrolmentRows =
        "select [E].[_identity] from [Enrolment] [E] left join [Funding] [F] on [F].[_identity] = "
        "[E].[defaultFunding] left join [FundingType] [T] on [T].[_identity] = [F].[type] where ";
    struct Condition {
        ModelOfQuery* model;
        ModelOfValue* condition;
        std::string byHand, identities;
    } const conditions[] = {
        {model, call("isNull", {actual}),
         moduleRows + "[M].[status] = " + didNotStart + " or ([M].[status] = " + withdrawn +
             " and [M].[attendedHours] is null)",
         "3, 8"},
        {model, call("==", {actual, FrameworkConstantNumber::create(0)}),
         moduleRows + "[M].[status] not in (" + didNotStart + ", " + withdrawn + ") and [K].[outcome] = '60'", "2"},
        {model, call(">", {started, FrameworkConstantNumber::create(10)}),
         moduleRows + "([M].[status] = " + training + " and [M].[scheduledHours] > 10) or ([M].[status] = " + assessed +
             " and [M].[scheduledHours] > 10 and ([K].[outcome] is null or [K].[outcome] <> '60')) or " +
             "([M].[status] = " + withdrawn + " and [M].[attendedHours] > 10)",
         "4, 5, 7"},
        {model, call("==", {code, FrameworkConstantString::create(com::String("W"))}),
         moduleRows + "[M].[status] = " + withdrawn + " or ([M].[status] <> " + didNotStart + " and [K].[code] = 'W')",
         "1, 8"},
        {marks, entry(marks, "isCredit"), "select [_identity] from [Mark] where [outcome] = '60'", "1"},
        {marks, call("!", {entry(marks, "isFinalAssessment")}),
         "select [_identity] from [Mark] where [type] <> " + final, "4"},
        {enrolments, entry(enrolments, "loanFeeApplicable"),
         enrolmentRows + "[T].[codeNational] is null or [T].[codeNational] <> '11'", "1, 3"},
    };
    for (const Condition& each : conditions) {
        com::AutoreleaseScope scope;
        each.model->ModelOfQueryConditionContainer::Items::removeAll();
        each.model->addCondition(each.condition);
        std::string sql;
        std::vector<std::string> kept = rowsOf(each.model, {}, &sql);
        std::vector<std::string> client = byHand(each.byHand + " order by 1");
        std::sort(client.begin(), client.end(),
                  [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        EXPECT_EQ(client, kept) << sql;
        std::string identities;
        for (const std::string& line : kept)
            identities += (identities.empty() ? "" : ", ") + line;
        EXPECT_EQ(each.identities, identities) << sql;
    }

    // An alias over an alias: the course study mode's summary is its study mode's name.
    ModelOfQuery* modes = ModelOfQuery::createByName(source, com::Atom::intern("CourseStudyMode"), nullptr, nullptr);
    ModelOfQueryField* summary = entry(modes, "summary");
    std::vector<std::string> names = rowsOf(modes, {summary}, nullptr);
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"1\tPart time", "2\tFull time"}), names);
    FrameworkQueryCommands::setCurrent(nullptr);
}

// The register's password column of a database made before it was widened (30 characters, a
// clear password in it) widens on upgrade, and the clear value still reads.
TEST_P(SchemaDatabase, WidensTheRegisterPasswordOnUpgrade)
{
    prepare(database);
    other(isMariaDB() ? "alter table `VSRSettings` modify `pass` varchar(30) not null"
                      : "alter table \"VSRSettings\" alter column \"pass\" type varchar(30)");
    other(insertion("VSRSettings", {{"pass", "'secret'"}, {"_singleton", "0"}}));
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 211");
    std::string length = "select character_maximum_length from information_schema.columns where " + schemaCondition() +
        " and table_name = 'VSRSettings' and column_name = 'pass'";
    EXPECT_EQ(std::vector<std::string>{"30"}, rows(length));
    prepare(database);
    EXPECT_EQ(std::vector<std::string>{"250"}, rows(length));
    EXPECT_EQ(std::vector<std::string>{"secret"}, rows("select " + quoted("pass") + " from " + quoted("VSRSettings")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
}

// A database of version 214 lacks the module enrolments' key on status and end date; its upgrade
// makes it over the rows already stored, which that key cannot refuse.
TEST_P(SchemaDatabase, AddsTheModuleEnrolmentsEndDateKeyOnUpgrade)
{
    prepare(database);
    const std::string index = "ModuleEnrolment_actualEndDate";
    const std::string count = isMariaDB()
        ? "select count(distinct index_name) from information_schema.statistics where " + schemaCondition() +
            " and table_name = 'ModuleEnrolment' and index_name = '" + index + "' and non_unique = 0"
        : "select count(*) from pg_indexes where schemaname = 'public' and tablename = 'ModuleEnrolment' and "
          "indexname = '" +
            index + "' and indexdef like 'CREATE UNIQUE INDEX%'";
    EXPECT_EQ(std::vector<std::string>{"1"}, rows(count));
    // MariaDB's foreign key on the status has an index of its own, as it had before the key (a new
    // database makes it ahead of the plain index led by the status).
    other(isMariaDB() ? "alter table `ModuleEnrolment` drop index `" + index + "`" : "drop index \"" + index + "\"");
    // Two module enrolments of one enrolment, assessed and ended the same day.
    for (const std::string module : {"1", "2"})
        other(insertion("ModuleEnrolment",
                        {{"enrolment", "1"},
                         {"module", module},
                         {"uuid", "'uuid " + module + "'"},
                         {"status", std::to_string(CHOICE(ModuleEnrolmentStatus, assessed)->identity())},
                         {"actualEndDate", "DATE'2024-05-01'"},
                         {"moduleDate", "DATE'2024-01-01'"}}));
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 214");
    EXPECT_EQ(std::vector<std::string>{"0"}, rows(count));
    prepare(database);
    EXPECT_EQ(std::vector<std::string>{"1"}, rows(count));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("ModuleEnrolment")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
}

// A database of version 215 lacks the events' plain index; its upgrade makes it over the rows
// already stored (two events alike in every indexed column among them). On MariaDB the events'
// key to their enrolment has there the index MariaDB made for it, which a new index led by the
// enrolment would take the key from: the key keeps one of its own after the upgrade too.
TEST_P(SchemaDatabase, AddsTheEventsIndexOnUpgrade)
{
    prepare(database);
    const std::string count = isMariaDB()
        ? "select count(distinct index_name) from information_schema.statistics where " + schemaCondition() +
            " and table_name = 'Event' and index_name = 'Event_enrolmentTypeDate' and non_unique = 1"
        : "select count(*) from pg_indexes where schemaname = 'public' and tablename = 'Event' and indexname = "
          "'Event_enrolmentTypeDate' and indexdef like 'CREATE INDEX%'";
    EXPECT_EQ(std::vector<std::string>{"1"}, rows(count));
    other(insertion("Enrolment", {}));
    const std::string enrolment = other("select max(" + quoted("_identity") + ") from " + quoted("Enrolment"));
    const std::string stored = enrolment.substr(0, enrolment.find('\n'));
    for (const std::string subject : {"'one'", "'two'"})
        other(insertion("Event",
                        {{"enrolment", stored},
                         {"type", std::to_string(CHOICE(EventType, comment)->identity())},
                         {"date", "DATE'2024-05-01'"},
                         {"subject", subject}}));
    const std::string first = other("select min(" + quoted("_identity") + ") from " + quoted("Event"));
    const std::string event = first.substr(0, first.find('\n'));
    expectEnrolmentFreeWhileAnEventChanges(event, stored);

    // The key made again without an index of its own, as one made before the plain index has it.
    dropIndexKeepingTheKeyWithoutItsOwn("Event", "enrolment", "Enrolment", "Event_enrolmentTypeDate");
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 215");
    EXPECT_EQ(std::vector<std::string>{"0"}, rows(count));
    prepare(database);
    EXPECT_EQ(std::vector<std::string>{"1"}, rows(count));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("Event")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
    expectEnrolmentFreeWhileAnEventChanges(event, stored);
}

// A database of version 216 lacks the module enrolments' plain index on funding with the columns
// hours by funding sums, and the one on status and enrolment that the enrolments due to be invoiced
// read; its upgrade makes both over the rows already stored (two module enrolments alike in every
// indexed column among them).
TEST_P(SchemaDatabase, AddsTheModuleEnrolmentsFundingIndexOnUpgrade)
{
    prepare(database);
    const std::string count = isMariaDB()
        ? "select count(distinct index_name) from information_schema.statistics where " + schemaCondition() +
            " and table_name = 'ModuleEnrolment' and index_name in ('ModuleEnrolment_fundingHours', "
            "'ModuleEnrolment_statusEnrolment') and non_unique = 1"
        : "select count(*) from pg_indexes where schemaname = 'public' and tablename = 'ModuleEnrolment' and "
          "indexname in ('ModuleEnrolment_fundingHours', 'ModuleEnrolment_statusEnrolment') and indexdef like "
          "'CREATE INDEX%'";
    EXPECT_EQ(std::vector<std::string>{"2"}, rows(count));
    other(isMariaDB() ? "drop index `ModuleEnrolment_statusEnrolment` on `ModuleEnrolment`"
                      : "drop index \"ModuleEnrolment_statusEnrolment\"");
    // The key made again without an index of its own, as one made before the plain index has it.
    dropIndexKeepingTheKeyWithoutItsOwn("ModuleEnrolment", "funding", "Funding", "ModuleEnrolment_fundingHours");
    for (const std::string module : {"1", "2"})
        other(insertion("ModuleEnrolment",
                        {{"enrolment", "1"},
                         {"module", module},
                         {"funding", "1"},
                         {"uuid", "'uuid " + module + "'"},
                         {"status", std::to_string(CHOICE(ModuleEnrolmentStatus, assessed)->identity())},
                         {"actualStartDate", "DATE'2024-02-01'"},
                         {"actualEndDate", "DATE'2024-05-01'"},
                         {"scheduledHours", "20"},
                         {"attendedHours", "18"},
                         {"moduleDate", "DATE'2024-01-01'"}}));
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 216");
    EXPECT_EQ(std::vector<std::string>{"0"}, rows(count));
    prepare(database);
    EXPECT_EQ(std::vector<std::string>{"2"}, rows(count));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("ModuleEnrolment")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
    if (isMariaDB()) {
        EXPECT_EQ(std::vector<std::string>{"funding"},
                  rows("select column_name from information_schema.statistics where " + schemaCondition() +
                       " and table_name = 'ModuleEnrolment' and index_name = 'ModuleEnrolment__funding'"));
    }
}

// A database of version 217 lacks the enrolments' plain index on the family's columns, and on
// MariaDB an index of the student's key of its own (the course key, led by the student, served the
// key); its upgrade makes both over the rows already stored, so that the table's indexes are those
// of a new database.
TEST_P(SchemaDatabase, AddsTheEnrolmentsFamilyIndexOnUpgrade)
{
    prepare(database);
    const std::string indexes = isMariaDB()
        ? "select index_name, non_unique, group_concat(column_name order by seq_in_index) from "
          "information_schema.statistics where " +
            schemaCondition() + " and table_name = 'Enrolment' group by index_name, non_unique order by index_name"
        : "select indexname, indexdef from pg_indexes where schemaname = 'public' and tablename = 'Enrolment' order "
          "by indexname";
    const std::vector<std::string> made = rows(indexes);
    const std::string family = isMariaDB()
        ? "Enrolment_family\t1\tstudent,reportTo,course,enrolmentDate,recommence,defaultFunding"
        : "Enrolment_family\tCREATE INDEX \"Enrolment_family\" ON public.\"Enrolment\" USING btree (student, "
          "\"reportTo\", course, \"enrolmentDate\", recommence, \"defaultFunding\")";
    EXPECT_NE(made.end(), std::find(made.begin(), made.end(), family));
    for (const std::string date : {"DATE'2024-01-01'", "DATE'2024-02-01'"})
        other(insertion("Enrolment", {{"student", "1"}, {"course", "1"}, {"reportTo", "1"}, {"enrolmentDate", date}}));
    other(isMariaDB() ? "alter table `Enrolment` drop index `Enrolment_family`, drop index `Enrolment__student`"
                      : "drop index \"Enrolment_family\"");
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 217");
    const std::vector<std::string> before = rows(indexes);
    EXPECT_EQ(before.end(), std::find(before.begin(), before.end(), family));
    EXPECT_EQ(made.size() - (isMariaDB() ? 2 : 1), before.size());
    prepare(database);
    EXPECT_EQ(made, rows(indexes));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("Enrolment")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
}

// A database of version 219 lacks the module events' plain index on the module enrolment and the
// event; its upgrade makes it over the rows already stored (two module events of one module
// enrolment), and on MariaDB the module enrolment's key keeps the index of its own it had, so that
// the table's indexes are those of a new database.
TEST_P(SchemaDatabase, AddsTheModuleEventsEnrolmentEventIndexOnUpgrade)
{
    prepare(database);
    const std::string indexes = isMariaDB()
        ? "select index_name, non_unique, group_concat(column_name order by seq_in_index) from "
          "information_schema.statistics where " +
            schemaCondition() + " and table_name = 'ModuleEvent' group by index_name, non_unique order by index_name"
        : "select indexname, indexdef from pg_indexes where schemaname = 'public' and tablename = 'ModuleEvent' "
          "order by indexname";
    const std::vector<std::string> made = rows(indexes);
    const std::string index = isMariaDB() ? "ModuleEvent_moduleEnrolmentEvent\t1\tmoduleEnrolment,event"
                                          : "ModuleEvent_moduleEnrolmentEvent\tCREATE INDEX "
                                            "\"ModuleEvent_moduleEnrolmentEvent\" ON public.\"ModuleEvent\" "
                                            "USING btree (\"moduleEnrolment\", event)";
    EXPECT_NE(made.end(), std::find(made.begin(), made.end(), index));
    if (isMariaDB()) {
        EXPECT_NE(made.end(), std::find(made.begin(), made.end(), "ModuleEvent__moduleEnrolment\t1\tmoduleEnrolment"));
    }
    for (const std::string event : {"1", "2"})
        other(insertion("ModuleEvent", {{"moduleEnrolment", "1"}, {"event", event}}));
    other(isMariaDB() ? "drop index `ModuleEvent_moduleEnrolmentEvent` on `ModuleEvent`"
                      : "drop index \"ModuleEvent_moduleEnrolmentEvent\"");
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 219");
    const std::vector<std::string> before = rows(indexes);
    EXPECT_EQ(before.end(), std::find(before.begin(), before.end(), index));
    EXPECT_EQ(made.size() - 1, before.size());
    prepare(database);
    EXPECT_EQ(made, rows(indexes));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("ModuleEvent")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
}

// A database of version 220 lacks the events' plain index on the date and the instalments' on the
// invoice and amount; its upgrade makes both over the rows already stored (two events of one date,
// two instalments of one invoice), and on MariaDB the instalment's key to its invoice keeps the
// index of its own it had, so that both tables' indexes are those of a new database.
TEST_P(SchemaDatabase, AddsTheEventsDateAndTheInstalmentsInvoiceIndexesOnUpgrade)
{
    prepare(database);
    auto indexes = [this](const std::string& table) {
        return rows(isMariaDB() ? "select index_name, non_unique, group_concat(column_name order by seq_in_index) "
                                  "from information_schema.statistics where " +
                            schemaCondition() + " and table_name = '" + table +
                            "' group by index_name, non_unique order by index_name"
                                : "select indexname, indexdef from pg_indexes where schemaname = 'public' and "
                                  "tablename = '" +
                            table + "' order by indexname");
    };
    const std::vector<std::string> events = indexes("Event"), instalments = indexes("ReceivePaymentInstallment");
    const std::string date = isMariaDB() ? "Event_date\t1\tdate"
                                         : "Event_date\tCREATE INDEX \"Event_date\" ON public.\"Event\" USING btree "
                                           "(date)";
    const std::string invoiceAmount = isMariaDB()
        ? "ReceivePaymentInstallment_invoiceAmount\t1\tinvoice,amount"
        : "ReceivePaymentInstallment_invoiceAmount\tCREATE INDEX "
          "\"ReceivePaymentInstallment_invoiceAmount\" ON public.\"ReceivePaymentInstallment\" USING "
          "btree (invoice, amount)";
    EXPECT_NE(events.end(), std::find(events.begin(), events.end(), date));
    EXPECT_NE(instalments.end(), std::find(instalments.begin(), instalments.end(), invoiceAmount));
    if (isMariaDB()) {
        EXPECT_NE(instalments.end(),
                  std::find(instalments.begin(), instalments.end(), "ReceivePaymentInstallment__invoice\t1\tinvoice"));
    }
    for (const std::string payment : {"1", "2"}) {
        other(insertion("Event", {{"date", "'2025-03-04'"}}));
        other(insertion("ReceivePaymentInstallment", {{"receivePayment", payment}, {"invoice", "1"}}));
    }
    other(isMariaDB() ? "drop index `Event_date` on `Event`" : "drop index \"Event_date\"");
    other(isMariaDB() ? "drop index `ReceivePaymentInstallment_invoiceAmount` on `ReceivePaymentInstallment`"
                      : "drop index \"ReceivePaymentInstallment_invoiceAmount\"");
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 220");
    EXPECT_EQ(events.size() - 1, indexes("Event").size());
    EXPECT_EQ(instalments.size() - 1, indexes("ReceivePaymentInstallment").size());
    prepare(database);
    EXPECT_EQ(events, indexes("Event"));
    EXPECT_EQ(instalments, indexes("ReceivePaymentInstallment"));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("ReceivePaymentInstallment")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
}

// A database of version 222 lacks the word rows' plain index on the word and the names; its upgrade
// makes it over the rows already stored (two persons of one word), and on MariaDB the word's key
// gets an index of its own, as in a new database, so that the table's indexes are a new database's.
TEST_P(SchemaDatabase, AddsTheWordRowsNamesIndexOnUpgrade)
{
    prepare(database);
    const std::string indexes = isMariaDB()
        ? "select index_name, non_unique, group_concat(column_name order by seq_in_index) from "
          "information_schema.statistics where " +
            schemaCondition() + " and table_name = 'PersonNames' group by index_name, non_unique order by index_name"
        : "select indexname, indexdef from pg_indexes where schemaname = 'public' and tablename = 'PersonNames' "
          "order by indexname";
    const std::vector<std::string> made = rows(indexes);
    const std::string index = isMariaDB() ? "PersonNames_wordNames\t1\tword,surname,givenName,middleNames,person"
                                          : "PersonNames_wordNames\tCREATE INDEX \"PersonNames_wordNames\" ON "
                                            "public.\"PersonNames\" USING btree (word, surname, \"givenName\", "
                                            "\"middleNames\", person)";
    EXPECT_NE(made.end(), std::find(made.begin(), made.end(), index));
    if (isMariaDB()) {
        EXPECT_NE(made.end(), std::find(made.begin(), made.end(), "PersonNames__word\t1\tword"));
    }
    for (const std::string person : {"1", "2"})
        other(insertion("PersonNames",
                        {{"person", person},
                         {"word", "1"},
                         {"head", "'smi'"},
                         {"surname", "'Smith'"},
                         {"givenName", "'Jo'"},
                         {"middleNames", "''"}}));
    other(isMariaDB() ? "drop index `PersonNames_wordNames` on `PersonNames`" : "drop index \"PersonNames_wordNames\"");
    if (isMariaDB())
        other("drop index `PersonNames__word` on `PersonNames`");
    other("update " + quoted("Framework") + " set " + quoted("version") + " = 222");
    const std::vector<std::string> before = rows(indexes);
    EXPECT_EQ(before.end(), std::find(before.begin(), before.end(), index));
    prepare(database);
    EXPECT_EQ(made, rows(indexes));
    EXPECT_EQ(std::vector<std::string>{"2"}, rows("select count(*) from " + quoted("PersonNames")));
    EXPECT_EQ("226\n", other("select " + quoted("version") + " from " + quoted("Framework")));
}

// What the expected listing says a stored table holds in the database: its columns (type class,
// length of texts, nullability) and its unique keys with their columns in order.
struct ExpectedColumn {
    std::string type;  // int, char, date, time, text, blob
    int length = 0;
    bool nullable = false;
};
struct ExpectedTable {
    std::map<std::string, ExpectedColumn> columns;
    std::map<std::string, std::string> keys;  // name: columns joined by ","
    std::map<std::string, std::string> indexes;  // the same of the plain indexes
};

std::map<std::string, ExpectedTable> expectedTables()
{
    std::map<std::string, int> codeLengths;
    for (const auto& record : dataRecords("classification"))
        codeLengths[record[1]] = std::stoi(record[2]);
    std::map<std::string, ExpectedTable> tables;
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/source/schema/tests/data/tables.listing");
    ExpectedTable* table = nullptr;
    std::map<std::string, bool> firstLines;  // a part and whether it is nullable
    for (std::string line; std::getline(file, line);) {
        schemadefinitiontest::mendListing(line);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string each; words >> each;)
            tokens.push_back(each);
        if (tokens.empty())
            continue;
        if (tokens[0] == "table") {
            table = tokens[2].find("memory") == std::string::npos ? &tables[tokens[1]] : nullptr;
            if (!table)
                continue;
            table->columns["_ordinal"] = {"int", 0, false};
            table->columns["_identity"] = {"int", 0, false};
            if (tokens[2].find("modified") != std::string::npos || tokens[2].find("archived") != std::string::npos) {
                table->columns["_created"] = {"time", 0, false};
                table->columns["_modified"] = {"time", 0, false};
            }
            if (tokens[2].find("archived") != std::string::npos)
                table->columns["_archived"] = {"time", 0, true};
            if (tokens[2].find("singleton") != std::string::npos)
                table->columns["_singleton"] = {"int", 0, false};
            continue;
        }
        if (!table)
            continue;
        if (tokens[0] == "key" || tokens[0] == "index") {
            (tokens[0] == "key" ? table->keys : table->indexes)[tokens[1]] = tokens[2];
            continue;
        }
        const std::string& name = tokens[1];
        const std::string& kind = tokens[2];
        std::string flags = tokens[std::find(tokens.begin(), tokens.end(), "|") - tokens.begin() - 1];
        if (flags.find("memory") != std::string::npos ||
            std::set<std::string>{"alias", "content", "formula", "names", "address"}.count(kind))
            continue;
        ExpectedColumn column;
        std::stringstream flagWords(flags);
        for (std::string flag; std::getline(flagWords, flag, ',');)
            column.nullable = column.nullable || flag == "null";
        // A part of an address answers for the whole address: nullable with its first street line,
        // which sorts before the parts bound to it.
        if (tokens[0] == "part")
            firstLines[name] = column.nullable;
        size_t bound = flags.find("null-if=");
        if (tokens[0] == "part" && bound != std::string::npos)
            column.nullable = column.nullable || firstLines[flags.substr(bound + 8)];
        for (const std::string& token : tokens)
            if (token.rfind("length=", 0) == 0)
                column.length = std::stoi(token.substr(7));
        if (kind == "date")
            column.type = "date";
        else if (kind == "time")
            column.type = "time";
        else if (kind == "memo")
            column.type = "text";
        else if (kind == "binary")
            column.type = "blob";
        else if (kind == "classification") {
            column.type = "char";
            column.length = codeLengths[tokens[3].substr(3)];
        } else if (column.length > 0 && kind != "number")
            column.type = "char";
        else
            column.type = "int";
        if (column.type != "char")
            column.length = 0;
        table->columns[name] = column;
    }
    return tables;
}

std::string typeClass(const std::string& type)
{
    if (type.find("int") != std::string::npos)
        return "int";
    if (type.find("char") != std::string::npos)
        return "char";
    if (type == "date")
        return "date";
    if (type.find("time") != std::string::npos)
        return "time";
    if (type.find("text") != std::string::npos)
        return "text";
    if (type.find("blob") != std::string::npos || type == "bytea")
        return "blob";
    return type;
}

// Created from nothing, the database measures back as the listing says: read by the schema
// writer's own measurement, and by information_schema and the servers' index catalogues.
TEST_P(SchemaDatabase, MeasuresBackAsTheListingSays)
{
    prepare(database);
    std::map<std::string, ExpectedTable> expected = expectedTables();
    EXPECT_EQ(152u, expected.size());

    // The tables: the stored ones, the choice tables and the schema's own two.
    std::set<std::string> wanted{"Framework",     "FrameworkIdentifier", "AvetmissRelease",
                                 "AvetmissState", "AvetmissSystem",      "State"};
    for (const auto& [name, table] : expected)
        wanted.insert(name);
    for (const auto& record : dataRecords("choice"))
        if (record[4] == "database")
            wanted.insert(record[1]);
    std::set<std::string> found;
    for (const std::string& row : rows("select table_name from information_schema.tables where " + schemaCondition()))
        found.insert(row);
    EXPECT_EQ(wanted, found);

    // Every column of every stored table, by information_schema.
    std::map<std::string, std::map<std::string, ExpectedColumn>> actual;
    for (const std::string& row :
         rows("select table_name, column_name, data_type, is_nullable, coalesce(character_maximum_length, 0) from "
              "information_schema.columns where " +
              schemaCondition())) {
        std::vector<std::string> fields;
        std::stringstream stream(row);
        for (std::string each; std::getline(stream, each, '\t');)
            fields.push_back(each);
        if (fields.size() == 5 && expected.count(fields[0]))
            actual[fields[0]][fields[1]] = {typeClass(fields[2]),
                                            fields[2].find("char") != std::string::npos ? std::stoi(fields[4]) : 0,
                                            fields[3] == "YES"};
    }
    int differences = 0;
    for (const auto& [name, table] : expected) {
        for (const auto& [column, want] : table.columns) {
            auto have = actual[name].find(column);
            if (have == actual[name].end()) {
                ADD_FAILURE() << name << "." << column << " missing";
                ++differences;
                continue;
            }
            if (have->second.type != want.type || have->second.length != want.length ||
                have->second.nullable != want.nullable) {
                ADD_FAILURE() << name << "." << column << ": " << have->second.type << "(" << have->second.length
                              << ") " << (have->second.nullable ? "null" : "not null") << ", expected " << want.type
                              << "(" << want.length << ") " << (want.nullable ? "null" : "not null");
                ++differences;
            }
        }
        EXPECT_EQ(table.columns.size(), actual[name].size()) << name;
        if (differences > 20)
            break;
    }

    // The schema writer's own measurement finds the same tables and columns.
    com::AutoreleaseScope measuring;
    std::unique_ptr<CreateDatabaseWorker> worker = CreateDatabaseWorker::create(database->alterCommand());
    ASSERT_TRUE(worker);
    worker->readExistingTables(display->rootProgress());
    for (const auto& [name, table] : expected) {
        ASSERT_TRUE(worker->findTable(name.c_str())) << name;
        MeasureTable* measured = worker->currentTable();
        EXPECT_EQ(int(table.columns.size()), measured->Columns::count()) << name;
        for (const auto& [column, want] : table.columns) {
            MeasureColumn* each = nullptr;
            if (!measured->findColumn(column.c_str(), each)) {
                ADD_FAILURE() << name << "." << column << " not measured";
                continue;
            }
            EXPECT_EQ(want.nullable, each->nullable()) << name << "." << column;
            if (want.type == "char") {
                EXPECT_EQ(want.length, each->length()) << name << "." << column;
            }
        }
    }

    // Each unique key as a unique index of its columns in order, each plain index as an index that
    // is not unique.
    auto indexesOf = [&](bool unique) {
        std::map<std::string, std::string> indexes;  // "table.index": columns
        if (isMariaDB()) {
            for (const std::string& row :
                 rows("select table_name, index_name, group_concat(column_name order by seq_in_index separator ',') "
                      "from information_schema.statistics where " +
                      schemaCondition() + " and non_unique = " + (unique ? "0" : "1") +
                      " and index_name <> 'PRIMARY' group by table_name, index_name")) {
                std::string table = row.substr(0, row.find('\t'));
                std::string rest = row.substr(row.find('\t') + 1);
                indexes[table + "." + rest.substr(0, rest.find('\t'))] = rest.substr(rest.find('\t') + 1);
            }
            return indexes;
        }
        for (const std::string& row :
             rows(std::string("select tablename, indexname, indexdef from pg_indexes where schemaname = 'public' and "
                              "indexdef like 'CREATE ") +
                  (unique ? "UNIQUE " : "") + "INDEX%'")) {
            std::vector<std::string> fields;
            std::stringstream stream(row);
            for (std::string each; std::getline(stream, each, '\t');)
                fields.push_back(each);
            std::string definition = fields[2];
            std::string columns = definition.substr(definition.rfind('(') + 1);
            columns = columns.substr(0, columns.find(')'));
            columns.erase(std::remove(columns.begin(), columns.end(), '"'), columns.end());
            columns.erase(std::remove(columns.begin(), columns.end(), ' '), columns.end());
            indexes[fields[0] + "." + fields[1]] = columns;
        }
        return indexes;
    };
    // The listed keys or indexes found as measured; how many were listed.
    auto expectListed = [&](std::map<std::string, std::string> ExpectedTable::*listed, bool unique) {
        const std::map<std::string, std::string> measured = indexesOf(unique);
        int count = 0;
        for (const auto& [name, table] : expected)
            for (const auto& [key, columns] : table.*listed) {
                ++count;
                auto index = measured.find(name + "." + name + "_" + key);
                if (index == measured.end())
                    ADD_FAILURE() << name << " key " << key << " has no " << (unique ? "unique" : "plain") << " index";
                else
                    EXPECT_EQ(columns, index->second) << name << " key " << key;
            }
        return count;
    };
    EXPECT_EQ(160, expectListed(&ExpectedTable::keys, true));
    EXPECT_EQ(15, expectListed(&ExpectedTable::indexes, false));

    // Each choice table holds its list's items, by name.
    for (const auto& record : dataRecords("choice"))
        if (record[4] == "database") {
            ModelOfChoice* choice = nullptr;
            ASSERT_TRUE(builtSchema()->findChoiceByName(choice, com::Atom::intern(record[1].c_str())));
            std::set<std::string> names;
            ModelOfChoice::Items::Iterate walk(choice);
            while (ModelOfChoiceItem* item = walk.next())
                names.insert(com::Atom::text(item->name()));
            std::vector<std::string> stored = rows("select " + quoted("name") + " from " + quoted(record[1].c_str()));
            EXPECT_EQ(names, std::set<std::string>(stored.begin(), stored.end())) << record[1];
        }
}

// The job makes each new table whole (its keys and indexes in its create statement, or in its
// transaction); the schema writer's other path makes the tables bare and keys them afterwards, as
// a transfer still does. Over the whole schema both measure alike: every table, column (type,
// length, nullability, order), index with its key columns, and sequence. The order in which a
// table's indexes are listed is the order they were made in on PostgreSQL, so they are compared
// sorted.
TEST_P(SchemaDatabase, TablesMadeWholeMeasureAsTablesKeyedAfterwards)
{
    // The whole tables are the creation job's, as the run's shared copy of the schema has them.
    {
        com::AutoreleaseScope scope;
        schemadefinitiontest::prepareDatabase(builtSchema(), database, display->rootProgress(), server(), databaseName,
                                              "schema");
    }
    std::string bareName = testsupport::uniqueDatabaseName("vanto_bare");
    testsupport::createDatabase(server(), bareName);
    struct Dropped {
        testsupport::Server server;
        std::string name;
        ~Dropped() { testsupport::dropDatabase(server, name); }
    } dropped{server(), bareName};

    auto measured = [&](odbc::Database* on) {
        com::AutoreleaseScope scope;
        std::unique_ptr<CreateDatabaseWorker> worker = CreateDatabaseWorker::create(on->alterCommand());
        worker->readExistingTables(display->rootProgress());
        // An index is its line and the key lines under it; a table's index blocks are sorted.
        std::string text;
        std::vector<std::string> indexes;
        auto flush = [&] {
            std::sort(indexes.begin(), indexes.end());
            for (const std::string& index : indexes)
                text += index;
            indexes.clear();
        };
        // Tables come in the server's listing order, which on MariaDB follows the folder's
        // (creation order on tmpfs): tables and generators compared by name.
        std::map<std::string, std::string> tables;
        std::string table;
        for (const std::string& line : querytest::modelLines(worker->snapshot())) {
            if (line.rfind("  index ", 0) == 0)
                indexes.push_back(line + "\n");
            else if (line.rfind("    key ", 0) == 0 && !indexes.empty())
                indexes.back() += line + "\n";
            else {
                flush();
                if (line.rfind("table ", 0) == 0 || line.rfind("generator ", 0) == 0) {
                    tables[table] += text;
                    text.clear();
                    table = line;
                }
                text += line + "\n";
            }
        }
        flush();
        tables[table] += text;
        text.clear();
        for (const auto& [name, block] : tables)
            text += block;
        return text;
    };
    com::Retained<odbc::Database> bare;
    {
        com::AutoreleaseScope opening;
        bare = odbc::Database::open(&critical, testsupport::connectionString(server(), bareName).c_str(), "bare");
    }
    {
        com::AutoreleaseScope scope;
        std::unique_ptr<CreateDatabaseWorker> worker = CreateDatabaseWorker::create(bare->alterCommand());
        worker->readExistingTables(display->rootProgress());
        CreateDatabaseJob::createFrameworkTable(*worker);
        CreateDatabaseJob::createFrameworkIdentifierTable(*worker);
        try {
            creationtest::createSchema(*worker, builtSchema(), false, false);
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    std::string whole = measured(database);
    EXPECT_NE(std::string::npos, whole.find("table Enrolment\n")) << whole;
    EXPECT_EQ(measured(bare), whole);
    bare.clear();
}

ODBC_ON_BOTH_SERVERS(SchemaDatabase);

// The choice tables of the products without a server here, as text.
TEST(SchemaDatabaseText, WritesTheChoiceTablesOfSqlServerAndFirebird)
{
    ASSERT_TRUE(builtSchema());
    creationtest::Dry<CreateDatabaseSqlServer> sqlServer;
    sqlServer.worker.createChoiceTable(schema::Gender_);
    sqlServer.worker.createChoiceTable(schema::ScheduleType_);
    creationtest::Dry<CreateDatabaseFirebird> firebird;
    firebird.worker.createChoiceTable(schema::Gender_);
    firebird.worker.createChoiceTable(schema::ScheduleType_);
    struct Case {
        std::vector<std::string>* log;
        const char* head;
    } cases[] = {{&sqlServer.log, "create table dbo."}, {&firebird.log, "create table "}};
    for (const Case& each : cases) {
        auto statement = [&](const char* table) {
            std::string start = std::string(each.head) + "[" + table + "] (";
            for (const std::string& line : *each.log)
                if (line.rfind(start, 0) == 0)
                    return line;
            return std::string();
        };
        std::string gender = statement("Gender"), schedule = statement("ScheduleType");
        ASSERT_FALSE(gender.empty()) << creationtest::lines(*each.log);
        ASSERT_FALSE(schedule.empty()) << creationtest::lines(*each.log);
        for (const char* column : {"[_ordinal]", "[_identity]", "[name]", "[title]", "[titleIsCustom]",
                                   "[abbreviation]", "[abbreviationIsCustom]"}) {
            EXPECT_NE(std::string::npos, gender.find(column)) << gender;
            EXPECT_NE(std::string::npos, schedule.find(column)) << schedule;
        }
        EXPECT_NE(std::string::npos, gender.find("[identifier] varchar(1) not null")) << gender;
        EXPECT_EQ(std::string::npos, schedule.find("[identifier]")) << schedule;
        std::string text = creationtest::lines(*each.log);
        EXPECT_NE(std::string::npos, text.find("create unique index [Gender_name] on ")) << text;
    }
}

// SQL Server's index of a key that allows nulls covers only the rows whose nullable key columns
// are not null; Firebird's does not.
TEST(SchemaDatabaseText, WritesTheIntakeTableOfSqlServerAndFirebird)
{
    ASSERT_TRUE(builtSchema());
    creationtest::Dry<CreateDatabaseSqlServer> sqlServer;
    CreateTable(sqlServer.worker).createTable(schema::table::Intake);
    ForeignKeys(sqlServer.worker).createKeys(schema::table::Intake);
    creationtest::Dry<CreateDatabaseFirebird> firebird;
    CreateTable(firebird.worker).createTable(schema::table::Intake);
    ForeignKeys(firebird.worker).createKeys(schema::table::Intake);
    std::string server = creationtest::lines(sqlServer.log), fire = creationtest::lines(firebird.log);
    EXPECT_NE(std::string::npos,
              server.find("create unique index [Intake_group] on dbo.[Intake] ([group], [course]) where [group] "
                          "is not null\n"))
        << server;
    EXPECT_NE(std::string::npos,
              server.find("create unique index [Intake_intake] on dbo.[Intake] ([course], [identifier])\n"))
        << server;
    EXPECT_NE(std::string::npos, fire.find("create unique index [Intake_group] on [Intake] ([group], [course])\n"))
        << fire;
    for (const std::string* text : {&server, &fire}) {
        EXPECT_NE(std::string::npos, text->find("[identifier] varchar(15) not null")) << *text;
        EXPECT_NE(std::string::npos, text->find("[group] integer,")) << *text;
        EXPECT_EQ(std::string::npos, text->find("[summary]")) << *text;
    }
}

// The whole schema's statements for the products without a server here: Firebird's client takes
// its script; SQL Server's indexes of the three keys that allow nulls cover only rows whose
// nullable key columns are not null.
TEST(SchemaDatabaseText, WritesTheWholeSchemaForSqlServerAndFirebird)
{
    ASSERT_TRUE(builtSchema());
    creationtest::Dry<CreateDatabaseSqlServer> sqlServer;
    creationtest::createSchema(sqlServer.worker, builtSchema(), false);
    std::vector<std::string> filtered;
    for (const std::string& statement : sqlServer.log)
        if (statement.rfind("create unique index", 0) == 0 && statement.find(" where ") != std::string::npos)
            filtered.push_back(statement);
    EXPECT_EQ((std::vector<std::string>{
                  "create unique index [Intake_group] on dbo.[Intake] ([group], [course]) where [group] is not null",
                  "create unique index [VetFeeHelpUc_previous] on dbo.[VetFeeHelpUc] ([previous]) where [previous] "
                  "is not null",
                  "create unique index [VetFeeHelpUcUnitOfStudy_previous] on dbo.[VetFeeHelpUcUnitOfStudy] "
                  "([previous]) where [previous] is not null"}),
              filtered);
    int tables = 0;
    for (const std::string& statement : sqlServer.log)
        tables += statement.rfind("create table ", 0) == 0;
    // The stored tables, the 36 choice tables of the declared lists and the model's four built-in
    // lists, which stored columns hold.
    EXPECT_EQ(152 + 36 + 4, tables);

    // Firebird 3 (Debian's) takes names of 31 characters at most: the four choice tables of the
    // survey's questions (35) are the only names longer, and go without their statements.
    creationtest::Dry<CreateDatabaseFirebird> firebird;
    creationtest::createSchema(firebird.worker, builtSchema(), false);
    std::string script;
    std::set<std::string> longNames;
    for (const std::string& statement : firebird.log) {
        int length = 0;
        std::string text = firebird.command->dialectText(odbc::Firebird, statement.c_str(), length);
        bool tooLong = false;
        for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', text.find('"', at + 1) + 1)) {
            std::string name = text.substr(at + 1, text.find('"', at + 1) - at - 1);
            if (name.size() > 31) {
                longNames.insert(name);
                tooLong = true;
            }
        }
        if (!tooLong)
            script += text + ";\n";
    }
    EXPECT_EQ((std::set<std::string>{"QueenslandEmploymentSurveyQuestion1", "QueenslandEmploymentSurveyQuestion2",
                                     "QueenslandEmploymentSurveyQuestion3", "QueenslandEmploymentSurveyQuestion4"}),
              longNames);
    platform::CapturedRun run = testsupport::runFirebirdScript(script);
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("Statement failed")) << run.output;
}

}  // namespace
