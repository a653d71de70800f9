// A database with the application's schema, and rows of its tables made by the server itself from a series, for the benchmarks
// that measure records over a filled database: the columns given as expressions of the series
// number, every other column that may not be null a constant of its type.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BenchServers.h"
#include "MeasureTestSupport.h"
#include "SchemaDefinitionSupport.h"
#include "TestDatabase.h"
#include "core/comCritical.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "system/comProcess.h"

namespace bench {

// Rows made by the server from a series: the columns given as expressions of the series number
// {n} ({text} a text of it, {div} dividing whole numbers), every other column that may not be null a constant of its
// type.
class Filler {
public:
    // Foreign keys are not checked while the rows go in, so that the tables may fill in any order.
    Filler(odbc::Command* command, bool postgres) : _command(command), _postgres(postgres)
    {
        _command->execute(postgres ? "set session_replication_role = replica" : "set foreign_key_checks = 0");
    }

    void fill(const std::string& table, int count, std::map<std::string, std::string> columns)
    {
        columns["_identity"] = "{n}";
        bool keyed = false;
        for (const auto& [column, type] : notNull(table)) {
            if (columns.count(column))
                continue;
            if (column == "codeKey") {
                keyed = true;
                continue;
            }
            std::string value = "'v'";
            if (type.find("int") != std::string::npos || type == "numeric" || type == "decimal" ||
                type.find("bit") != std::string::npos)
                value = "1";
            else if (type == "date")
                value = "date '2024-01-01'";
            else if (type.find("time") != std::string::npos)
                value = "timestamp '2024-01-01 00:00:00'";
            columns[column] = value;
        }
        if (keyed)
            columns["codeKey"] = testsupport::codeKeySql(
                _postgres ? testsupport::Server::PostgreSQL : testsupport::Server::MariaDB, columns.at("identifier"));
        std::string names, values;
        for (const auto& [column, value] : columns) {
            names += (names.empty() ? "[" : ", [") + column + "]";
            values += (values.empty() ? "" : ", ") + value;
        }
        std::string sql = "insert into [" + table + "] (" + names + ") select " + values + " from " +
            (_postgres ? "generate_series(1, " + std::to_string(count) + ") i" : "seq_1_to_" + std::to_string(count));
        for (size_t at = sql.find("{n}"); at != std::string::npos; at = sql.find("{n}"))
            sql.replace(at, 3, _postgres ? "i" : "seq");
        for (size_t at = sql.find("{text}"); at != std::string::npos; at = sql.find("{text}"))
            sql.replace(at, 6, _postgres ? "'M' || i" : "concat('M', seq)");
        // Whole-number division: MariaDB's "/" gives a fraction, which an integer column rounds.
        for (size_t at = sql.find("{div}"); at != std::string::npos; at = sql.find("{div}"))
            sql.replace(at, 5, _postgres ? "/" : "div");
        _command->execute(sql.c_str());
        _filled.push_back(table);
    }

    // The statistics of the filled tables, as a database in use has them: without them
    // PostgreSQL's plan for the module rows reads every invoice line of every event.
    void analyze()
    {
        if (_postgres) {
            for (const std::string& table : _filled)
                _command->execute(("analyze [" + table + "]").c_str());
            return;
        }
        std::string tables;
        for (const std::string& table : _filled)
            tables += (tables.empty() ? "[" : ", [") + table + "]";
        _command->execute(("analyze table " + tables).c_str());
        while (_command->fetch()) {
        }
        _command->reset();
    }

private:
    std::vector<std::pair<std::string, std::string>> notNull(const std::string& table)
    {
        std::vector<std::pair<std::string, std::string>> found;
        _command->execute(("select column_name, data_type from information_schema.columns where table_name = '" +
                           table + "' and is_nullable = 'NO' and " +
                           (_postgres ? "table_schema = 'public'" : "table_schema = database()"))
                              .c_str());
        odbc::CharN name(64), type(64);
        std::uint16_t column = 0;
        _command->bindChar(++column, name);
        _command->bindChar(++column, type);
        while (_command->fetch())
            found.emplace_back(name.toString().cString(), type.toString().cString());
        _command->reset();
        return found;
    }

    odbc::Command* _command;
    bool _postgres;
    std::vector<std::string> _filled;
};

// A new database of the server with the application's whole schema, prepared as the application
// prepares one; opened in the caller's autorelease scope.
inline odbc::Database* preparedDatabase(com::Critical& critical, const Server& server, const std::string& address,
                                        const std::string& name)
{
    bench::createDatabase(server, address, name);
    odbc::Database* database = odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench");
    com::Retained<querytest::StepDisplay> display;
    display.adopt(new querytest::StepDisplay());
    display->rootProgress()->start();
    schemadefinitiontest::prepareDatabase(schemadefinitiontest::builtSchema(), database, display->rootProgress());
    return database;
}

// The main of a program that runs on both servers over the application's schema: the process,
// the schema built once, the run on each server.
template <class Run>
int onBothServersWithSchema(Run run)
{
    com::Process process;
    com::AutoreleaseRoot root;
    schemadefinitiontest::builtSchema();
    int status = bench::onEachServer(bench::bothServers, run);
    schemadefinitiontest::built.reset();
    return status;
}

}  // namespace bench
