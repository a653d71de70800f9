// Reading a Microsoft Access file on a machine whose unixODBC lists no Access driver: the
// mdbtools programs read it and its rows are copied into a scratch database, which the imports'
// Jet SQL then reads through the MariaDB driver (its brackets are the command's to translate).
//
// `mdb-tables` lists the file's tables, `mdb-schema` gives the columns and indexes of each table
// copied and `mdb-export` writes its rows as CSV; each is started from an argument vector, never
// through a shell, and found along PATH. Their output is outside input: a table list, a schema or
// a row that does not read is an e::Failure naming the table, the row and the field, and nothing
// of the file is used. The copy's tables get the file's indexes once their rows are in, so that
// the imports' look-ups and joins on key columns do not read whole tables.
//
// The copy holds what the file holds (students' personal data among it), so it lives only on the
// user's own private server (LocalDB; platform/LocalDbServer.h), in a database named after the
// process that made it ("vanto_import_<process>_<number>"). It is dropped when the source is
// closed, also after a failure or a stop, and a copy whose process is gone (a program that was
// killed) is dropped when the next copy is made.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/comCritical.h"
#include "core/comString.h"
#include "io/filePath.h"

namespace odbc {
class Database;
}

class AccessFileCopy {
public:
    // One field of an exported row: an unquoted empty field is NULL, a quoted one is text.
    struct Field {
        bool null = true;
        std::string text;
    };
    // A column as the copy declares it: its name and the SQL type that holds its values.
    struct Column {
        std::string name;
        std::string type;
    };
    using Row = std::vector<Field>;

    // The table names `mdb-tables -1` printed, one a line.
    static std::vector<std::string> readTableList(std::string_view output);
    // The columns of the one table `mdb-schema -T table file mysql` declared. Fails "Could not
    // read the %s table %s" (the source's name and the table) with " - Field: %s" when a column
    // line does not read, with " - Column: %s" and " - Character: U+%04X (not in Windows-1252)"
    // when a column's name holds a character the program's text cannot (it would be "?", and two
    // such names one), and with no further line when the table is not declared or has no column.
    static std::vector<Column> readSchema(const char* source, const std::string& table, std::string_view output);
    // The indexes of the table that `mdb-schema --indexes` printed after it, in its MySQL form
    // ("ALTER TABLE `t` ADD PRIMARY KEY (`a`);", "ALTER TABLE `t` ADD UNIQUE INDEX `n` (`a`, `b`
    // DESC);"), each as the names of the columns it keys on; a key already listed is left out.
    // Fails "Could not read the %s table %s" with " - Index: %s" when such a line does not read or
    // keys on a column that `columns` lacks.
    static std::vector<std::vector<std::string>> readIndexes(const char* source, const std::string& table,
                                                             std::string_view output,
                                                             const std::vector<Column>& columns);
    // The header and rows of `mdb-export` output (comma, double quote doubled inside quotes, line
    // feeds inside quotes kept): `take` gets each data row, numbered from 1, with one field a
    // column of the header. A row that does not parse (an unbalanced quote, a stray quote, a wrong
    // field count) fails "Could not read the %s table %s", " - Row: %d", " - Field: %s" (the
    // column of the header where it went wrong, "#n" beyond the header) before `take` sees it; a
    // header name Windows-1252 cannot hold fails as readSchema's.
    static std::vector<std::string> readExport(const char* source, const std::string& table, std::string_view output,
                                               const std::function<void(int, const Row&)>& take);

    // The server the copies go to: opens the named database of it (an empty name: none). The
    // default is the user's LocalDB server; tests stand their own in. Answers the one replaced.
    using ScratchServer = std::function<odbc::Database*(com::Critical* critical, const com::String& database)>;
    static ScratchServer installScratchServer(ScratchServer server);

    // Whether the machine's unixODBC lists "Microsoft Access Driver (*.mdb)".
    static bool hasAccessDriver();

    // Copies the tables named (every table of the file when none is named; a named table the file
    // lacks is left out, so the step that reads it fails as it would on the file) into a new
    // scratch database and answers it opened, autoreleased, with `discard` set to drop it. Left
    // overs of ended processes are dropped first. On a failure nothing is left behind. Every
    // statement that makes a table's copy fails inside "Could not read the %s table %s".
    static odbc::Database* open(com::Critical* critical, const file::Path& file, const char* source,
                                const std::vector<std::string>& tables, std::function<void()>& discard);

    // Drops the scratch databases whose process has ended, and this process's that are not open.
    static void dropLeftOvers(com::Critical* critical);
    // The scratch databases this process holds open now.
    static std::vector<std::string> openCopies();
};
