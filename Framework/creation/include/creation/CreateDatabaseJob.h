// The database creation job: brings the structure of a connected database in line with the
// schema. An empty database gets every table, choice table, index and key; a database of an
// older schema version gets what is missing, and the application's upgrade hooks run; a
// database of the schema's version is left alone; a newer one is refused.
//
// The stored version is the one row of the system table Framework, written last, so that a run
// that stops part-way leaves the old version and the next run goes on where it stopped. Two
// programs preparing one database at once do not both write its structure: the job holds a lock
// of the database (where the product has one) and reads the version again once it has it.
//
// The job holds nothing of its own; the worker it makes lives for one run on the caller's thread.
#pragma once

#include <string>
#include <vector>

#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Command;
class Database;
}  // namespace odbc

namespace com {
class Progress;
}

namespace e {

// The database was brought to a newer schema version than this program knows.
class PleaseUpdateDatabase : public com::Exception {
public:
    PleaseUpdateDatabase(int database, int expected);
    void describe(com::Retained<Trace>& list) const override;

    int database() const { return _database; }
    int expected() const { return _expected; }

private:
    int _database;
    int _expected;
};

}  // namespace e

namespace framework {

class CreateDatabaseHooks;
class CreateDatabaseWorker;
class Framework;

class CreateDatabaseJob : public com::DisableCopying {
public:
    // The schema and the hooks (the application's; null for none) are not owned.
    CreateDatabaseJob(Framework* schema, CreateDatabaseHooks* hooks) : _schema(schema), _hooks(hooks) {}

    // Prepares the database of the alter command under the progress node. The transfer source
    // names a data source to copy every row from, empty for none.
    void run(odbc::Command* command, com::Progress* progress, const com::String& transferSource);
    // The same, copying from a database already open (not owned); the name is for messages.
    void run(odbc::Command* command, com::Progress* progress, odbc::Database* transferSource,
             const com::String& transferName);

    // Every statement of the job is appended here too (null for none).
    void setStatementLog(std::vector<std::string>* log) { _log = log; }

    static void createFrameworkTable(CreateDatabaseWorker& worker);
    static void createFrameworkIdentifierTable(CreateDatabaseWorker& worker);

private:
    // The source is opened by name when none is given and the name is not empty.
    void execute(CreateDatabaseWorker& worker, com::Progress* progress, odbc::Database* source,
                 const com::String& transferName);

    Framework* _schema;
    CreateDatabaseHooks* _hooks;
    std::vector<std::string>* _log = nullptr;
};

}  // namespace framework
