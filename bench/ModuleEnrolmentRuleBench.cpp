// Benchmark (not a test), on MariaDB and on PostgreSQL: an enrolment of twenty modules receives 200
// training events, each with a module row for every module, each event saved in a transaction of
// its own. Every save replays, for each of the twenty module enrolments, all of its module rows so
// far, and the enrolment's events: the work grows with every event, so the last save is the
// slowest. Prints the wall time of all saves and of the last one. The database is made with the
// whole schema as the application prepares one; the rows an enrolment stands among are filled by
// the server, every column that may not be null given a value of its type. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "TestDatabase.h"
#include "core/comCritical.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/ChoiceValues.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "system/comProcess.h"

namespace {

constexpr int Modules = 20;
constexpr int Events = 200;

using bench::Server;

// One row of each table an enrolment refers to, made by the server; foreign keys are not checked
// while they go in.
void fill(odbc::Command* command, bool postgres, const std::string& table, int count,
          std::map<std::string, std::string> columns)
{
    command->execute(("select column_name, data_type from information_schema.columns where table_name = '" + table +
                      "' and is_nullable = 'NO' and " +
                      (postgres ? "table_schema = 'public'" : "table_schema = database()"))
                         .c_str());
    std::vector<std::pair<std::string, std::string>> notNull;
    odbc::CharN name(64), type(64);
    std::uint16_t column = 0;
    command->bindChar(++column, name);
    command->bindChar(++column, type);
    while (command->fetch())
        notNull.emplace_back(name.toString().cString(), type.toString().cString());
    command->reset();
    columns["_identity"] = "{n}";
    bool keyed = false;
    for (const auto& [each, kind] : notNull) {
        if (columns.count(each))
            continue;
        if (each == "codeKey") {
            keyed = true;
            continue;
        }
        std::string value = "'v'";
        if (kind.find("int") != std::string::npos || kind == "numeric" || kind == "decimal" ||
            kind.find("bit") != std::string::npos)
            value = "1";
        else if (kind == "date")
            value = "date '2024-01-01'";
        else if (kind.find("time") != std::string::npos)
            value = "timestamp '2024-01-01 00:00:00'";
        columns[each] = value;
    }
    if (keyed)
        columns["codeKey"] = testsupport::codeKeySql(
            postgres ? testsupport::Server::PostgreSQL : testsupport::Server::MariaDB, columns.at("identifier"));
    std::string names, values;
    for (const auto& [each, value] : columns) {
        names += (names.empty() ? "[" : ", [") + each + "]";
        values += (values.empty() ? "" : ", ") + value;
    }
    std::string sql = "insert into [" + table + "] (" + names + ") select " + values + " from " +
        (postgres ? "generate_series(1, " + std::to_string(count) + ") i" : "seq_1_to_" + std::to_string(count));
    for (size_t at = sql.find("{n}"); at != std::string::npos; at = sql.find("{n}"))
        sql.replace(at, 3, postgres ? "i" : "seq");
    for (size_t at = sql.find("{text}"); at != std::string::npos; at = sql.find("{text}"))
        sql.replace(at, 6, postgres ? "'M' || i" : "concat('M', seq)");
    command->execute(sql.c_str());
    command->reset();
}

void choose(fabrication::ChoiceValue& value, const char* item) { value.setByName(com::Atom::intern(item)); }

// The event's and its rows' columns that may not be null and that the benchmark does not set: a
// value of their kind, as a page's defaults would give them.
void completeRequired(fabrication::Record& record)
{
    fabrication::ValueContainer::Values::Iterate values(&record);
    while (fabrication::Value* value = values.next()) {
        if (!value->isNull() || value->isMemory() || !value->model() || value->model()->nullable())
            continue;
        if (auto* number = dynamic_cast<fabrication::NumberValue*>(value))
            number->storage().set(0);
        else if (auto* money = dynamic_cast<fabrication::MoneyValue*>(value))
            money->storage().set(0);
        else if (auto* flag = dynamic_cast<fabrication::BooleanValue*>(value))
            flag->storage().set(0);
        else if (auto* choice = dynamic_cast<fabrication::ChoiceValue*>(value))
            choice->setItemNumber(1);
        else if (auto* string = dynamic_cast<fabrication::StringValue*>(value))
            string->set("-");
    }
}

void runServer(const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_module_rule_bench";
    bool postgres = bench::isPostgreSQL(server);
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        com::Retained<querytest::StepDisplay> display;
        display.adopt(new querytest::StepDisplay());
        display->rootProgress()->start();
        schemadefinitiontest::prepareDatabase(schemadefinitiontest::builtSchema(), database, display->rootProgress());

        odbc::Command* command = database->queryCommand();
        command->execute(postgres ? "set session_replication_role = replica" : "set foreign_key_checks = 0");
        command->reset();
        for (const char* table : {"Person", "Student", "ReportTo", "Course", "CourseFolder", "Enrolment", "Brand",
                                  "DeliveryLocation", "DeliveryMethod", "Trainer"})
            fill(command, postgres, table, 1, {});
        fill(command, postgres, "Module", Modules, {{"identifier", "{text}"}});
        fill(command, postgres, "ModuleEnrolment", Modules, {{"module", "{n}"}, {"uuid", "{text}"}});
        command->execute(postgres ? "set session_replication_role = origin" : "set foreign_key_checks = 1");
        command->reset();

        double total = 0, last = 0;
        for (int at = 0; at < Events; ++at) {
            com::AutoreleaseScope each;
            EventAlter event;
            event.enrolment.storeIdentity(1);
            choose(event.type, "training");
            event.subject.set("Training");
            event.date.storage().setYear(2024);
            event.date.storage().setMonth(1 + at / 28 % 12);
            event.date.storage().setDay(1 + at % 28);
            event.trainer.storeIdentity(1);
            completeRequired(event);
            for (int module = 1; module <= Modules; ++module) {
                com::Retained<fabrication::RecordChild_> made;
                made.adopt(event.modules.newChild());
                event.modules.add(made);
                auto& row = static_cast<EventAlter::Module&>(*made);
                row.moduleEnrolment.storeIdentity(module);
                choose(row.type, "trained");
                completeRequired(row.record());
            }
            bench::Clock::time_point start = bench::Clock::now();
            odbc::Transaction transaction(database->alterCommand());
            event.save(transaction);
            transaction.commit();
            last = bench::seconds(start);
            total += last;
        }
        std::printf("%-10s %d training events of %d module rows saved one a transaction: %.3f s, the last %.3f s\n",
                    server.name, Events, Modules, total, last);
        std::printf("%s-rule-seconds %.6f\n", server.name, total);  // tools/bench
        std::printf("%s-rule-last-seconds %.6f\n", server.name, last);  // tools/bench
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    schemadefinitiontest::builtSchema();
    int status = bench::onEachServer(bench::bothServers, runServer);
    schemadefinitiontest::built.reset();
    return status;
}
