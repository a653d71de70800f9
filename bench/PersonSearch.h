// The person search of the reference entries, as the benchmarks over persons time it: the words
// typed, the first 10 rows asked for, the time from the first statement to the last row read.
#pragma once

#include <string>

#include "BenchServers.h"
#include "core/comObject.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "records/Names.h"
#include "records/NamesValue.h"
#include "records/Record.h"

namespace bench {

// The seconds one search took; rows and the first row's names (surname first) as found. The
// holder is the person record whose names value the search reads into. Each try of the search
// (fabrication::FirstPersons) reads the first persons and then their rows, as the suggestions do.
inline double personSearch(odbc::Database* database, fabrication::Record& holder, fabrication::NamesValue& names,
                           const char* typed, int& rows, std::string& first)
{
    com::AutoreleaseScope scope;
    fabrication::Names words;
    words.set(typed);
    odbc::Command* command = database->queryCommand();
    auto start = Clock::now();
    fabrication::FirstPersons persons(words, 10);
    do {
        com::String sql("select [Person].[_identity]");
        names.writeSearchColumns(sql);
        sql.appendText(" from [Person] where ");
        persons.writeCondition(sql, *command, holder.alias());
        names.writeSearchOrder(sql);
        std::uint16_t column = 1;
        names.bindSearchColumns(*command, column);
        command->executeLimited(sql, 10, 0);
        rows = 0;
        while (command->fetch()) {
            if (rows++ == 0)
                first = names.surnameFirst().cString();
        }
        command->reset();
    } while (!persons.holds(rows));
    return seconds(start);
}

}  // namespace bench
