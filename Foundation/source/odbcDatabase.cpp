/*
 * Opens a database through ODBC and hands out commands from two pools of connections, one for
 * altering and one for querying. Opening creates the environment and one query connection, so a
 * wrong connection string fails at once; further connections are made when all those in the pool
 * are busy, up to a fixed limit. Asking for a command also closes at most one surplus idle
 * connection. The critical section guards opening, the taking of commands and the marking of
 * connections as suspect. Each pool fills its array from the front, and its count tells how many
 * slots are in use.
 */
#include "odbcDatabase.h"

#include <sql.h>
#include <sqlext.h>

#include "odbcCommand.h"
#include "odbcConnection.h"
#include "odbcException.h"
#include "odbcSignOn.h"

namespace odbc {

namespace {

bool succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

}  // namespace

Database::Database(com::Critical* critical, const com::String& connectionString, const com::String& displayString)
    : _connectionString(connectionString), _displayString(displayString), _critical(critical)
{
}

Database* Database::open(com::Critical* critical, const com::String& connectionString,
                         const com::String& displayString)
{
    return openWith(critical, connectionString, displayString, nullptr);
}

Database* Database::openSignOn(com::Critical* critical, SignOn* signOn)
{
    com::Object::assertValid(signOn, "signOn", __FILE__, __LINE__);
    com::String connection;
    com::String display;
    // Yields two strings: one to connect with and one to display.
    signOn->connectionString(connection, display);
    return openWith(critical, connection, display, signOn);
}

Database* Database::openAccess(com::Critical* critical, const char* path, const char* user, const char* password)
{
    // Values are brace-quoted (a closing brace doubled), so no value can add an attribute.
    auto quoted = [](const char* value) {
        // For example, a}b becomes {a}}b}.
        com::String text("{");
        for (const char* p = value; *p; ++p) {
            if (*p == '}')
                text.appendFormat("}}");
            else
                text.appendFormat("%c", *p);
        }
        text.appendFormat("}");
        return text;
    };
    com::String connection("DRIVER={Microsoft Access Driver (*.mdb)};");
    if (path)
        connection.appendFormat(" DBQ=%s;", quoted(path).cString());
    connection.appendFormat(" EXCLUSIVE=0;");
    if (user)
        connection.appendFormat(" UID=%s;", quoted(user).cString());
    // Copied before the password is added, so the display string carries only "PWD=..." in its
    // place.
    com::String display(connection);
    if (password) {
        connection.appendFormat(" PWD=%s;", quoted(password).cString());
        display.appendFormat(" PWD=...;");
    }
    return open(critical, connection, display);
}

Database* Database::openWith(com::Critical* critical, const com::String& connectionString,
                             const com::String& displayString, SignOn* signOn)
{
    com::Critical::Enter enter(critical);
    // Holds the database until take(), so a throw on the way releases it together with whatever it
    // has gained by then.
    com::Retained<Database> database;
    database.adopt(new Database(critical, connectionString, displayString));
    if (signOn) {
        // Retained here because dealloc releases it.
        signOn->retain();
        database->_signOn = signOn;
    }
    SQLHENV environment = SQL_NULL_HENV;
    if (!succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        throw e::Odbc("SQLAllocHandle(environment)");
    // Stored before the next call can fail, so that dealloc frees the handle.
    database->_environment = environment;
    // ODBC wants the version set before a connection handle is allocated from the environment.
    if (!succeeded(SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0)))
        throw e::Odbc("SQLSetEnvAttr(version, 3.0)", SQL_HANDLE_ENV, environment);
    if (database->_queryCount != 0)
        throw e::Assertion("_queryCount==0", __FILE__, __LINE__);
    database->_queryArray[0] = database->makeConnection(false);
    database->_queryCount = 1;
    return com::autorelease(database.take());
}

Connection* Database::makeConnection(bool alter)
{
    com::Retained<Connection> connection;
    // Adopted so that a failure to allocate or connect releases it. The caller gets the reference
    // and keeps it in a pool array.
    connection.adopt(new Connection(this, _critical, alter));
    connection->allocate(_environment);
    connection->connect(_connectionString, _displayString);
    return connection.take();
}

Command* Database::alterCommand()
{
    return takeCommand(_alterArray, _alterCount, AlterLimit, true);
}

Command* Database::queryCommand()
{
    return takeCommand(_queryArray, _queryCount, QueryLimit, false);
}

Command* Database::takeCommand(Connection** array, std::int32_t& count, int limit, bool alter)
{
    com::Critical::Enter enter(_critical);
    for (int i = 0; i < count; ++i) {
        // The first free connection wins, so work gathers at the front of the array and the later
        // ones fall idle.
        if (!array[i]->isBusy()) {
            closeIdle(array, count, i);
            return array[i]->newCommand();
        }
    }
    if (count >= limit) {
        if (alter)
            throw e::Assertion("_alterCount<sizeOfArray(_alterArray)", __FILE__, __LINE__);
        throw e::Assertion("_queryCount<sizeOfArray(_queryArray)", __FILE__, __LINE__);
    }
    // If connecting throws, array and count are still unchanged.
    Connection* connection = makeConnection(alter);
    array[count++] = connection;
    return connection->newCommand();
}

void Database::closeIdle(Connection** array, std::int32_t& count, int chosen)
{
    int last = count - 1;
    // Only a connection behind the chosen one may go, so the caller's index stays valid.
    if (last <= chosen)
        return;
    Connection* connection = array[last];
    if (connection->isBusy())
        return;
    // Cutting the difference to 32 bits keeps it right when a 32-bit tick count wraps: from
    // 0xFFFFFFF0 to 0x10 is 32 ticks.
    std::int32_t elapsed = std::int32_t(tickCount() - connection->lastUse());
    // The allowed idle time halves with each further connection: 120000 ticks for index 1, 60000
    // for index 2, 30000 for index 3. Index 0 does not come this far.
    if (elapsed <= (240000 >> last))
        return;
    connection->dropDatabase();
    array[last] = nullptr;
    count = last;
    connection->release();
}

void Database::setIdentityAffixes(const com::String& prefix, const com::String& suffix)
{
    _identityPrefix = prefix;
    _identitySuffix = suffix;
    // A separate flag tells empty affixes from affixes that were not set.
    _hasIdentityAffixes = true;
}

void Database::markSuspect()
{
    com::Critical::Enter enter(_critical);
    // Lost connections keep their state; the rest of both pools is marked.
    for (int i = 0; i < _alterCount; ++i)
        if (!_alterArray[i]->isLost())
            _alterArray[i]->setSuspect();
    for (int i = 0; i < _queryCount; ++i)
        if (!_queryArray[i]->isLost())
            _queryArray[i]->setSuspect();
}

Connection* Database::alterConnection(int index) const
{
    return index >= 0 && index < _alterCount ? _alterArray[index] : nullptr;
}

Connection* Database::queryConnection(int index) const
{
    return index >= 0 && index < _queryCount ? _queryArray[index] : nullptr;
}

void Database::dealloc()
{
    // Connections go before the environment, because ODBC refuses to free an environment that
    // still has connections.
    for (int i = 0; i < _alterCount; ++i) {
        _alterArray[i]->dropDatabase();
        _alterArray[i]->release();
        _alterArray[i] = nullptr;
    }
    _alterCount = 0;
    for (int i = 0; i < _queryCount; ++i) {
        _queryArray[i]->dropDatabase();
        _queryArray[i]->release();
        _queryArray[i] = nullptr;
    }
    _queryCount = 0;
    if (_environment) {
        SQLFreeHandle(SQL_HANDLE_ENV, _environment);
        _environment = nullptr;
    }
    com::release(_signOn);
    _signOn = nullptr;
    com::Object::dealloc();
}

}  // namespace odbc
