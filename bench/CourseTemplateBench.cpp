// Benchmark (not a test), on MariaDB and on PostgreSQL: 1,000 course templates with 30 module rows
// each, loaded one by one by identity through CourseTemplateAlter (the template's select with the
// joins of its references, then the selects of its module rows and of its unit rows with
// theirs), beside a bare ODBC loop that runs the same statements, taken from the first load, and
// only fetches their rows: the servers' share of the work. The database has the application's
// whole schema, made by the creation job over the shipped catalogue; the rows go in by hand with
// foreign keys unchecked, every column that may not be null filled by its type. Each runs five
// times, each first every other round; the least processor time of each counts. The servers are
// those tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "BenchSchema.h"
#include "BenchServers.h"
#include "core/comCritical.h"
#include "creation/CreateDatabaseJob.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "records/Numbering.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"

namespace {

constexpr int Rounds = 5;
constexpr int Templates = 1000;
constexpr int ModulesEach = 30;

using bench::Server;

// Drains the creation job's progress; nobody watches it.
class Quiet : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change)) {
        }
    }
};

// The rows of each table: how many, and the columns given (in the product's words, {n} the row's
// number from 1, {div} integer division); every other column that may not be null takes a value of its type.
struct Fill {
    const char* table;
    int rows;
    std::vector<std::pair<const char*, std::string>> columns;
};

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void fill(odbc::Database* database, const Server& server, const std::string& name, const Fill& table)
{
    bool postgres = bench::isPostgreSQL(server);
    std::string n = postgres ? "i" : "seq";
    odbc::Command* command = database->queryCommand();
    std::vector<std::pair<std::string, std::string>> values = {{"_identity", "{n}"}};
    for (const auto& [column, value] : table.columns)
        values.emplace_back(column, value);
    command->execute(("select column_name, data_type, coalesce(character_maximum_length, 0) from "
                      "information_schema.columns where table_name = '" +
                      std::string(table.table) + "' and is_nullable = 'NO' and " +
                      (postgres ? std::string("table_schema = 'public'") : "table_schema = '" + name + "'"))
                         .c_str());
    odbc::CharN column(100), type(100);
    odbc::Integer width;
    command->bindChar(1, column);
    command->bindChar(2, type);
    command->bindInteger(3, width);
    std::vector<std::pair<std::string, std::string>> required;
    while (command->fetch()) {
        std::string columnName = column.text(), typeName = type.text();
        std::string value = "1";
        if (typeName.find("char") != std::string::npos || typeName == "text")
            value = postgres ? "left('v' || i, " + std::to_string(width.value()) + ")"
                             : "left(concat('v', seq), " + std::to_string(width.value()) + ")";
        else if (typeName == "date")
            value = "date '2020-01-01'";
        else if (typeName.find("time") != std::string::npos)
            value = "timestamp '2020-01-01 00:00:00'";
        required.emplace_back(columnName, value);
    }
    command->reset();
    for (const auto& [columnName, value] : required) {
        bool given = false;
        for (const auto& each : values)
            given = given || each.first == columnName;
        if (!given)
            values.emplace_back(columnName, value);
    }
    std::string columns, selected;
    for (const auto& [columnName, value] : values) {
        columns += (columns.empty() ? "[" : ", [") + columnName + "]";
        selected +=
            (selected.empty() ? "" : ", ") + replaced(replaced(value, "{n}", n), "{div}", postgres ? "/" : "div");
    }
    std::string series = postgres ? "generate_series(1, " + std::to_string(table.rows) + ") i"
                                  : "seq_1_to_" + std::to_string(table.rows);
    command->execute(postgres ? "set session_replication_role = replica" : "set foreign_key_checks = 0");
    command->reset();
    command->execute(
        ("insert into [" + std::string(table.table) + "] (" + columns + ") select " + selected + " from " + series)
            .c_str());
    command->reset();
}

double processorSince(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

// The statements of one load, as the record writes them.
std::vector<std::string>* captured = nullptr;
void capture(const char* sql)
{
    if (captured)
        captured->push_back(sql);
}

double throughRecords(odbc::Database* database, int& modules)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    std::clock_t start = std::clock();
    modules = 0;
    for (int identity = 1; identity <= Templates; ++identity) {
        com::AutoreleaseScope each;
        CourseTemplateAlter plan;
        plan.loadUsing(command, identity);
        modules += plan.modules.count();
    }
    return processorSince(start);
}

double bareLoop(odbc::Database* database, const std::vector<std::string>& statements, int& modules)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    std::clock_t start = std::clock();
    modules = 0;
    for (int identity = 1; identity <= Templates; ++identity) {
        odbc::Integer wanted(identity);
        for (size_t statement = 0; statement < statements.size(); ++statement) {
            std::uint16_t parameter = 0;
            for (char c : statements[statement])
                if (c == '?')
                    command->bindIntegerParameter(++parameter, fabrication::InputParameter, wanted);
            command->execute(statements[statement].c_str());
            int rows = 0;
            while (command->fetch())
                ++rows;
            command->reset();
            if (statement == 1)
                modules += rows;
        }
    }
    return processorSince(start);
}

void runServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_templates_bench";
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        {
            com::Retained<Quiet> quiet;
            quiet.adopt(new Quiet());
            quiet->rootProgress()->start();
            framework::CreateDatabaseJob(schema, nullptr)
                .run(database->alterCommand(), quiet->rootProgress(), com::String());
        }
        const Fill tables[] = {
            {"Course", 50, {}},
            {"Module", 300, {}},
            {"CourseFolder", 10, {{"course", "1"}, {"sequence", "{n}"}}},
            {"CourseTemplate", Templates, {{"course", "1 + {n} % 50"}}},
            {"CourseTemplateHasModule",
             Templates * ModulesEach,
             {{"courseTemplate", "1 + ({n} - 1) {div} " + std::to_string(ModulesEach)},
              {"module", "1 + {n} % 300"},
              {"courseFolder", "1 + {n} % 10"}}},
        };
        for (const Fill& table : tables)
            fill(database, server, name, table);

        std::vector<std::string> statements;
        {
            captured = &statements;
            odbc::Command::setStatementHook(capture);
            CourseTemplateAlter plan;
            plan.loadUsing(database->queryCommand(), 1);
            odbc::Command::setStatementHook(nullptr);
            captured = nullptr;
        }
        double bestRecords = 0, bestBare = 0;
        int recordModules = 0, bareModules = 0;
        bench::bestOfAlternating(
            Rounds, [&] { return throughRecords(database, recordModules); },
            [&] { return bareLoop(database, statements, bareModules); }, bestRecords, bestBare);
        bench::reportPair(server.name, "module rows of 1,000 course templates loaded by identity", recordModules,
                          Templates * ModulesEach, bareModules, Rounds, "the same statements, fetched bare",
                          bestRecords, bestBare, "templates");
    }
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    com::Retained<cat::Schema> catalogue;
    com::Retained<framework::Framework> schema = bench::defineSchema(catalogue, [](auto define) { define(); });
    return bench::onEachServer(bench::bothServers, [&](const Server& server, const std::string& address) {
        runServer(schema, server, address);
    });
}
