// Helpers of the record classes' tests: the application's schema built once for the test program,
// the columns that refer to a table, an owner for a reference and a filled enrolment reference,
// what a value shows in a page, a summary writer that records its steps, and one database a
// server made once for the test program with the whole schema.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DisplayTestSupport.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "TestDatabase.h"
#include "core/comCritical.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SummaryWriter.h"
#include "records/Value.h"
#include "schema/Framework.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

namespace recordclassestest {

inline std::string text(const com::String& string) { return string.isNull() ? std::string() : string.cString(); }

// The names between brackets of a statement's text, in order.
inline std::vector<std::string> bracketed(const std::string& sql)
{
    std::vector<std::string> names;
    for (size_t at = sql.find('['); at != std::string::npos; at = sql.find('[', at + 1))
        names.push_back(sql.substr(at + 1, sql.find(']', at) - at - 1));
    return names;
}

// Whether the column keeps the comparison form of its table's code, which the code's value writes.
inline bool isCodeKey(framework::ModelOfTableField* field)
{
    framework::ModelOfTable::Fields::Iterate fields(field->table());
    while (framework::ModelOfTableField* each = fields.next())
        if (each->codeKey() == field)
            return true;
    return false;
}

// A column no record binds: an alias, a formula, a system column, a member column of an address
// or names group, or a code's key.
inline bool derived(framework::ModelOfTableField* field)
{
    framework::ModelOfTableAlias* alias = nullptr;
    framework::ModelOfTableFormula* formula = nullptr;
    framework::ModelOfTableSpecial* system = nullptr;
    return field->asAlias(alias) || field->asFormula(formula) || field->asSpecial(system) || field->isPart() ||
        isCodeKey(field);
}

// The columns a record or part over the table binds: the schema's own, in its order, but the
// derived and system columns and the part's link column.
inline std::vector<std::string> boundColumns(framework::ModelOfTable* table, const framework::ModelOfTableField* link)
{
    std::vector<std::string> names;
    framework::ModelOfTable::Fields::Iterate fields(table);
    while (framework::ModelOfTableField* field = fields.next())
        if (!derived(field) && field != link)
            names.push_back(text(field->name()->text()));
    return names;
}

// The container's values that stand for a column of their own (the parts of an address or names
// value follow it in the list and are not members), but the one over the link column given.
inline std::vector<std::string> members(fabrication::ValueContainer& container,
                                        const framework::ModelOfTableField* link = nullptr)
{
    std::vector<std::string> names;
    fabrication::ValueContainer::Values::Iterate walk(&container);
    while (fabrication::Value* value = walk.next())
        if (!value->model() || (!value->model()->isPart() && value->model() != link))
            names.push_back(text(value->name()->text()));
    return names;
}

// The schema's reference columns to the table, in the schema's order.
inline std::vector<framework::ModelOfTableRefer*> columnsReferringTo(framework::ModelOfTable* table)
{
    std::vector<framework::ModelOfTableRefer*> found;
    framework::Framework* schema = schemadefinitiontest::builtSchema();
    framework::Framework::Tables::Iterate tables(schema);
    while (framework::ModelOfTable* owner = tables.next()) {
        framework::ModelOfTable::Fields::Iterate fields(owner);
        while (framework::ModelOfTableField* field = fields.next()) {
            framework::ModelOfTableRefer* refer = nullptr;
            if (field->asRefer(refer) && refer->refer() == table)
                found.push_back(refer);
        }
    }
    return found;
}

// A reference column to the table: the schema's first, or, for a table nothing refers to yet, one
// of a table of the tests' own beside the schema (not in its list), kept for the program. Asked
// for an unrestricted one, it passes by the schema's columns whose restriction ties them to other
// values of their row, which a bare record does not hold.
inline framework::ModelOfTableRefer* referenceColumnTo(framework::ModelOfTable* table, bool unrestricted = false)
{
    for (framework::ModelOfTableRefer* column : columnsReferringTo(table))
        if (!unrestricted || column->restrictField() == nullptr)
            return column;
    static std::map<framework::ModelOfTable*, com::Retained<framework::ModelOfTable>> holders;
    com::Retained<framework::ModelOfTable>& holder = holders[table];
    if (!holder) {
        holder.adopt(new framework::ModelOfTable(nullptr));
        holder->setName(com::Atom::intern((text(table->name()->text()) + "Holder").c_str()));
        holder->addSystemFields();
        auto* refer = new framework::ModelOfTableRefer(nullptr, framework::ModelOfTableRefer::Refer);
        refer->setName(table->name());
        refer->setNullable(true);
        holder->addField(refer);
        refer->setTable(table);
        refer->release();
    }
    framework::ModelOfTableRefer* refer = nullptr;
    framework::ModelOfTable::Fields::Iterate fields(holder.get());
    while (framework::ModelOfTableField* field = fields.next())
        if (field->asRefer(refer))
            break;
    return refer;
}

// An owner for a reference to the table: a record over the table of a column that refers to it.
struct Owner {
    explicit Owner(framework::ModelOfTable* table) : column(referenceColumnTo(table)), record(column->table()) {}
    framework::ModelOfTableRefer* column;
    fabrication::Record record;
};

inline void names(fabrication::NamesValue& value, const char* given, const char* family)
{
    value.given.set(given);
    value.family.set(family);
}

inline void enrolment(EnrolmentRefer& refer, bool withTrainer)
{
    refer.storeIdentity(42);
    refer.course.storeIdentity(3);
    refer.course.identifier.set("BSB40215");
    refer.course.name.set("Certificate IV in Business");
    refer.student.storeIdentity(5);
    refer.student.identifier.set("S0001");
    refer.student.person.storeIdentity(6);
    names(refer.student.person.name, "Ann", "Smith");
    if (withTrainer) {
        refer.trainer.storeIdentity(8);
        refer.trainer.person.storeIdentity(9);
        names(refer.trainer.person.name, "Bob", "Jones");
    }
}

// The codes of the classification of the column, in its order.
inline std::vector<std::string> classificationCodes(framework::ModelOfTableField* field)
{
    framework::ModelOfTableClassification* column = nullptr;
    EXPECT_TRUE(field->asClassification(column));
    std::vector<std::string> codes;
    framework::ModelOfClassification::CodeIterate walk(column->classification(), com::State());
    com::String code, title;
    while (walk.next(code, title))
        codes.push_back(text(code));
    return codes;
}

// The first code of each classification a row must have and has not.
inline void fillRequiredCodes(fabrication::Record& record)
{
    for (fabrication::ValueContainer::Values::Iterate walk(&record); fabrication::Value* value = walk.next();) {
        auto* code = dynamic_cast<fabrication::ClassificationValue*>(value);
        if (code && code->isNull() && !value->model()->nullable()) {
            std::vector<std::string> codes = classificationCodes(value->model());
            ASSERT_FALSE(codes.empty()) << text(value->name()->text());
            code->set(codes.front().c_str());
        }
    }
}

// What Value::write writes, a run of text a string: "bold " before text in a bold font.
inline std::vector<std::string> shown(fabrication::Value& value)
{
    com::AutoreleaseScope scope;
    recordtest::RunsDisplay display;
    value.write(display);
    return display.runs;
}

// The text of shown, joined.
inline std::string shownText(fabrication::Value& value)
{
    std::string joined;
    for (const std::string& run : shown(value))
        joined += run.rfind("bold ", 0) == 0 ? run.substr(5) : run;
    return joined;
}

// A summary as its steps: "value X", "inline X" and "label column", X being the display text.
class RecordingSummary final : public fabrication::SummaryWriter {
public:
    void writeValue(fabrication::Value& value) override { steps.push_back("value " + shownText(value)); }
    void writeInlineValue(fabrication::Value& value) override
    {
        std::string shownValue = shownText(value);
        if (!shownValue.empty())
            steps.push_back("inline " + shownValue);
    }
    void writeLabel(fabrication::Value& value) override { steps.push_back("label " + text(value.name()->text())); }

    std::vector<std::string> steps;
};

// A database of the whole schema for each test of a server, with the choice items and the default
// identifiers the sign-in adds: a copy of the run's template of them (testsupport::databaseLike),
// which no other test has changed. The test program's built schema takes the template's choice
// identities the first time, and again when it is built anew; every copy holds the same.
class SharedDatabases : public ::testing::Environment {
public:
    struct Shared {
        std::string name;
        com::Retained<odbc::Database> database;
        int generation = 0;  // of the built schema that holds this server's choice identities
    };

    // The database of the test; a database an earlier test left is given back first.
    static odbc::Database* of(testsupport::Server server, std::string& name)
    {
        release(server);
        Shared& shared = instance()._shared[server];
        framework::Framework* schema = schemadefinitiontest::builtSchema();
        shared.name = testsupport::databaseLike(server, "vanto_classes", "records");
        com::AutoreleaseScope scope;
        std::string connection = testsupport::connectionString(server, shared.name);
        shared.database = odbc::Database::open(&instance()._critical, connection.c_str(), "shown");
        if (shared.generation != schemadefinitiontest::builtGeneration) {
            com::Retained<querytest::StepDisplay> display;
            display.adopt(new querytest::StepDisplay());
            display->rootProgress()->start();
            odbc::Database* database = shared.database;
            testsupport::prepareFromTemplate(server, shared.name, "records", [&] {
                schemadefinitiontest::prepareDatabase(schema, database, display->rootProgress());
            });
            shared.generation = schemadefinitiontest::builtGeneration;
        }
        name = shared.name;
        return shared.database;
    }

    // Gives back the server's database of the test, if any.
    static void release(testsupport::Server server)
    {
        auto found = instance()._shared.find(server);
        if (found == instance()._shared.end() || !found->second.database)
            return;
        found->second.database.clear();
        testsupport::dropDatabase(server, found->second.name);
    }

    void TearDown() override
    {
        for (auto& [server, shared] : _shared)
            release(server);
        _shared.clear();
    }

private:
    static SharedDatabases& instance()
    {
        static SharedDatabases* made = [] {
            auto* environment = new SharedDatabases();
            ::testing::AddGlobalTestEnvironment(environment);
            return environment;
        }();
        return *made;
    }

    com::Critical _critical;
    std::map<testsupport::Server, Shared> _shared;
};

// A test on both servers, over a database of its own on the server.
class SchemaServerTest : public ::testing::TestWithParam<testsupport::Server> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(schemadefinitiontest::builtSchema());
        try {
            database = SharedDatabases::of(GetParam(), databaseName);
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }
    void TearDown() override { SharedDatabases::release(GetParam()); }
    bool isMariaDB() const { return GetParam() == testsupport::Server::MariaDB; }
    // Runs SQL (brackets allowed) on a query command of the test's database.
    void run(const std::string& sql)
    {
        com::AutoreleaseScope scope;
        database->queryCommand()->execute(sql.c_str());
    }

    // A name quoted for the server's own client.
    std::string quoted(const std::string& name) const { return isMariaDB() ? "`" + name + "`" : "\"" + name + "\""; }
    // SQL with bracketed names in the quotes of the server's own client.
    std::string clientSql(std::string sql) const
    {
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = isMariaDB() ? '`' : '"';
        return sql;
    }
    // The rows of a select through the server's own client, the fields of each row.
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> found;
        std::stringstream lines(testsupport::runSql(GetParam(), databaseName, sql));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty())
                continue;
            std::vector<std::string> fields;
            std::stringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, isMariaDB() ? '\t' : '|'))
                fields.push_back(cell == "NULL" ? "" : cell);
            found.push_back(fields);
        }
        return found;
    }
    // An identity no other row of the test program takes, and far above those the tables issue.
    static int newIdentity()
    {
        static int last = 1000000;
        return ++last;
    }
    // Adds the insert of a row with the values given (SQL literals) to the pending statements;
    // every other column that may not be null takes a value of its type. Foreign keys are not
    // checked while the pending rows go in, so that they may go in any order.
    void insert(const std::string& table, int identity, std::vector<std::pair<std::string, std::string>> values)
    {
        values.emplace_back("_identity", std::to_string(identity));
        bool keyed = false;
        for (const auto& [column, type] : notNull(table)) {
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
        std::string columns, literals;
        for (const auto& [column, literal] : values) {
            columns += (columns.empty() ? "" : ", ") + quoted(column);
            literals += (literals.empty() ? "" : ", ") + literal;
        }
        pending += "insert into " + quoted(table) + " (" + columns + ") values (" + literals + ");\n";
    }
    void flush()
    {
        testsupport::runSql(
            GetParam(), databaseName,
            (isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") + pending);
        pending.clear();
    }
    // A text of the identity's last digits that fits the column.
    static std::string uniqueText(framework::ModelOfTableString* column, int identity)
    {
        std::string digits = std::to_string(identity);
        size_t length = column && column->length() > 0 ? size_t(column->length()) : digits.size();
        return digits.substr(digits.size() - std::min(length, digits.size()));
    }

    // Every stored column that may not be null and is still null takes a value of its kind; a
    // reference takes a row of its own of the referred table, made beforehand. The test sets what
    // it looks at itself.
    void fillWithRows(fabrication::ValueContainer& record)
    {
        for (fabrication::ValueContainer::Values::Iterate walk(&record); fabrication::Value* value = walk.next();) {
            framework::ModelOfTableField* field = value->model();
            if (!field || field->nullable() || field->memory() || !value->isNull() ||
                dynamic_cast<fabrication::ReferValueInChild*>(value))
                continue;
            if (auto* refer = dynamic_cast<fabrication::ReferValue*>(value)) {
                // The row's own texts and references differ from every other row's, for the
                // unique keys over them.
                int identity = newIdentity();
                std::vector<std::pair<std::string, std::string>> texts;
                framework::ModelOfTable::Fields::Iterate fields(refer->referTable());
                while (framework::ModelOfTableField* each = fields.next()) {
                    framework::ModelOfTableString* string = nullptr;
                    framework::ModelOfTableRefer* column = nullptr;
                    framework::ModelOfTableChoice* choice = nullptr;
                    if (derived(each) || each->nullable() || each->memory())
                        continue;
                    std::string name = text(each->name()->text());
                    if (each->asString(string))
                        texts.emplace_back(name, "'" + uniqueText(string, identity) + "'");
                    else if (each->asRefer(column) || each->asChoice(choice))
                        texts.emplace_back(name, std::to_string(identity));
                }
                insert(text(refer->referTable()->name()->text()), identity, texts);
                refer->setIdentity(identity);
            } else if (auto* flag = dynamic_cast<fabrication::BooleanValue*>(value)) {
                flag->storage().set(0);
            } else if (auto* number = dynamic_cast<fabrication::NumberValue*>(value)) {
                number->storage().set(0);
            } else if (auto* money = dynamic_cast<fabrication::MoneyValue*>(value)) {
                money->storage().set(0);
            } else if (auto* choice = dynamic_cast<fabrication::ChoiceValue*>(value)) {
                choice->setItemNumber(1);
            } else if (auto* code = dynamic_cast<fabrication::ClassificationValue*>(value)) {
                code->set("@");
            } else if (auto* date = dynamic_cast<fabrication::DateValue*>(value)) {
                date->setMinimum();
            } else if (auto* string = dynamic_cast<fabrication::StringValue*>(value)) {
                framework::ModelOfTableString* model = nullptr;
                field->asString(model);
                string->set(uniqueText(model, newIdentity()).c_str());
            }
        }
        if (!pending.empty())
            flush();
    }

    com::Process process;
    com::AutoreleaseScope processScope;
    std::string databaseName;
    odbc::Database* database = nullptr;
    std::string pending;

private:
    // The columns of the table that may not be null, with their types, asked once a server.
    const std::vector<std::pair<std::string, std::string>>& notNull(const std::string& table)
    {
        static std::map<std::pair<testsupport::Server, std::string>, std::vector<std::pair<std::string, std::string>>>
            known;
        auto [at, isNew] = known.try_emplace({GetParam(), table});
        if (isNew)
            for (const auto& row :
                 rows("select column_name, data_type from information_schema.columns where " +
                      (isMariaDB() ? "table_schema = '" + databaseName + "'" : std::string("table_schema = 'public'")) +
                      " and table_name = '" + table + "' and is_nullable = 'NO' and column_name <> '_identity'"))
                at->second.emplace_back(row.at(0), row.at(1));
        return at->second;
    }
};

}  // namespace recordclassestest
