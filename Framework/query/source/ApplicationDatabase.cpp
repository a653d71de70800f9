/*
 * Holds the one database that the application's queries use and hands out its commands. The
 * pointer is shared and atomic, so set has to come before a command is asked for: the three
 * command methods assert on it, while get may give null.
 */
#include "query/ApplicationDatabase.h"

#include <atomic>

#include "core/comException.h"
#include "odbc/odbcDatabase.h"

namespace framework {

namespace {

std::atomic<odbc::Database*> current{nullptr};

odbc::Database* database()
{
    odbc::Database* _database = current.load(std::memory_order_acquire);
    COM_ASSERT(_database!=0);
    return _database;
}

}  // namespace

void ApplicationDatabase::set(odbc::Database* database) { current.store(database, std::memory_order_release); }

odbc::Database* ApplicationDatabase::get() { return current.load(std::memory_order_acquire); }

// Clears the pointer only while it still holds this database: set(A), set(B), release(A) leaves B
// in place.
void ApplicationDatabase::release(odbc::Database* database)
{
    odbc::Database* expected = database;
    current.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

odbc::Command* ApplicationDatabase::queryCommand() { return database()->queryCommand(); }

odbc::Command* ApplicationDatabase::alterCommand() { return database()->alterCommand(); }

odbc::Command* ApplicationDatabase::alterCommandForRun() { return database()->alterCommandForRun(); }

}  // namespace framework
