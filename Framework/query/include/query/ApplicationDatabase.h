// The database the program is signed in to, as the layers below the screens reach it: records,
// queries and values that are given no command of their own take theirs from it. The shell sets it
// when a sign-in takes its database into use and clears it when the database goes; a program or a
// test without the shell sets one over a database of its own.
//
// Not retained: whoever sets it keeps the database for as long as it is set. Any thread may read
// it; the commands it hands out are new ones on connections of their own (odbc::Database).
#pragma once

namespace odbc {
class Command;
class Database;
}  // namespace odbc

namespace framework {

class ApplicationDatabase {
public:
    // Null clears it.
    static void set(odbc::Database* database);
    // Null until set.
    static odbc::Database* get();
    // Clears it when it is this database, which is going.
    static void release(odbc::Database* database);

    // A new command on a query connection (each statement commits by itself), or on an alter
    // connection for the work of an odbc::Transaction; autoreleased. e::Assertion "_database!=0"
    // when none is set.
    static odbc::Command* queryCommand();
    static odbc::Command* alterCommand();
    // An alter command kept for a whole run (odbc::Database::alterCommandForRun), refused in words
    // while two runs hold theirs.
    static odbc::Command* alterCommandForRun();
};

}  // namespace framework
