#include "odbc/odbcDatabase.h"

#include <sql.h>
#include <sqlext.h>

#include <exception>
#include <thread>

#include "odbc/odbcAnswers.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcTransaction.h"
#include "odbcCommitMarks.h"

namespace odbc {

Database::Database(com::Critical* critical, const com::String& connectionString, const com::String& displayString)
    : _connectionString(connectionString), _displayString(displayString), _critical(critical)
{}

Database* Database::open(com::Critical* critical, const com::String& connectionString, const com::String& displayString)
{
    return openWith(critical, connectionString, displayString, nullptr);
}

Database* Database::openSignOn(com::Critical* critical, SignOn* signOn)
{
    com::Object::assertValid(signOn, "signOn", __FILE__, __LINE__);
    com::String connection;
    com::String display;
    signOn->connectionString(connection, display);
    return openWith(critical, connection, display, signOn);
}

Database* Database::openAccess(com::Critical* critical, const char* path, const char* user, const char* password)
{
    // Values are written as the sign-ons write them (braced when they need it), so no value
    // can add an attribute.
    auto add = [](com::String& text, const char* format, const char* value) {
        com::String part;
        SignOn::appendValue(part, value);
        text.appendFormat(format, part.text());
    };
    com::String connection("DRIVER={Microsoft Access Driver (*.mdb)};");
    if (path)
        add(connection, " DBQ=%s;", path);
    connection.appendFormat(" EXCLUSIVE=0;");
    if (user)
        add(connection, " UID=%s;", user);
    com::String display(connection);
    if (password) {
        add(connection, " PWD=%s;", password);
        display.appendFormat(" PWD=...;");
    }
    return open(critical, connection, display);
}

Database* Database::openTemporary(com::Critical* critical, int type, const com::String& server,
                                  const com::String& database, const com::String& user, const com::String& password)
{
    SignOnEditor editor;
    editor.createNew();
    editor.setType(SignOn::Type(type));
    switch (type) {
    case SignOn::ODBC: editor.setDataSource(server); break;
    case SignOn::Firebird: editor.setDatabase(database); break;
    default:
        editor.setServer(server);
        editor.setDatabase(database);
        break;
    }
    // The definition's defaults (server authentication, user name and password asked for) take
    // the login given as typed.
    return openSignOn(critical, editor.withCredentials(user, password));
}

Database* Database::openConnectionString(com::Critical* critical, const com::String& dataSource,
                                         const com::String& user, const com::String& password)
{
    return openTemporary(critical, SignOn::ODBC, dataSource, com::String(), user, password);
}

Database* Database::openFirebird(com::Critical* critical, const com::String& database, const com::String& user,
                                 const com::String& password)
{
    return openTemporary(critical, SignOn::Firebird, com::String(), database, user, password);
}

Database* Database::openMySql(com::Critical* critical, const com::String& server, const com::String& database,
                              const com::String& user, const com::String& password)
{
    return openTemporary(critical, SignOn::MySQL, server, database, user, password);
}

Database* Database::openSqlServer(com::Critical* critical, const com::String& server, const com::String& database,
                                  const com::String& user, const com::String& password)
{
    return openTemporary(critical, SignOn::SQLServer, server, database, user, password);
}

Database* Database::openWith(com::Critical* critical, const com::String& connectionString,
                             const com::String& displayString, SignOn* signOn)
{
    com::Critical::Enter enter(critical);
    com::Retained<Database> database;
    database.adopt(new Database(critical, connectionString, displayString));
    if (signOn) {
        signOn->retain();
        database->_signOn = signOn;
    }
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        throw e::Odbc("SQLAllocHandle(environment)");
    database->_environment = environment;
    if (!SQL_SUCCEEDED(SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0)))
        throw e::Odbc("SQLSetEnvAttr(version, 3.0)", SQL_HANDLE_ENV, environment);
    if (database->_queryCount != 0)
        throw e::Assertion("_queryCount==0", __FILE__, __LINE__);
    database->_queryArray[0] = database->makeConnection(false, ConnectionKind::Plain);
    database->_queryCount = 1;
    database->_batchesApart = database->_queryArray[0]->dbmsKind() == MySql;
    database->_postgreSql = database->_queryArray[0]->dbmsKind() == PostgreSql;
    database->_dbmsKind = database->_queryArray[0]->dbmsKind();
    return com::autorelease(database.take());
}

void Database::connectionStrings(ConnectionKind kind, com::String& connection, com::String& display) const
{
    connection = _connectionString;
    display = _displayString;
    auto add = [](com::String& text, const char* option) {
        int n = text.length();
        if (n > 0 && text.cString()[n - 1] != ';')
            text.appendCharacter(';');
        text.appendText(option);
    };
    if (kind == ConnectionKind::Batches && _batchesApart) {
        add(connection, MultiStatementOption);
        add(display, MultiStatementOption);
    }
    // psqlODBC's default rolls back only the failed statement, for which it sends a savepoint
    // before and a release after every statement inside a transaction: a round trip each, which
    // nearly doubles the time of a save. PostgreSQL itself refuses every further statement of a
    // transaction in which one failed, until it is rolled back; the few places that go on after
    // a failure take a savepoint of their own. The first connection, which told the product,
    // answers queries with auto-commit on, where the driver sends no savepoints.
    if (_postgreSql) {
        add(connection, TransactionRollbackOption);
        add(display, TransactionRollbackOption);
    }
    if (kind == ConnectionKind::InBlocks && _postgreSql) {
        add(connection, BlockFetchOption);
        add(display, BlockFetchOption);
    }
}

Connection* Database::makeConnection(bool alter, ConnectionKind kind)
{
    com::Retained<Connection> connection;
    connection.adopt(new Connection(this, _critical, alter, kind));
    connection->allocate(_environment);
    com::String text, display;
    connectionStrings(kind, text, display);
    connection->connect(text, display);
    return connection.take();
}

Command* Database::alterCommand()
{
    return takeCommand(_alterArray, _alterCount, AlterLimit, true, ConnectionKind::Plain);
}

Command* Database::alterCommandForRun()
{
    com::Critical::Enter enter(_critical);
    if (heldForRun() >= RunLimit) {
        e::Failure refusal("Two imports, exports or other long tasks are running already in this program");
        refusal.add(" - Start this one again once one of them has finished");
        throw refusal;
    }
    Command* command = alterCommand();
    command->_forRun = true;
    return command;
}

int Database::heldForRun() const
{
    com::Critical::Enter enter(_critical);
    int held = 0;
    for (int i = 0; i < _alterCount; ++i)
        if (_alterArray[i]->isHeldForRun())
            ++held;
    return held;
}

Command* Database::queryCommand()
{
    return takeCommand(_queryArray, _queryCount, QueryLimit, false, ConnectionKind::Plain);
}

Command* Database::batchCommand()
{
    return takeCommand(_queryArray, _queryCount, QueryLimit, false, ConnectionKind::Batches);
}

Command* Database::bulkQueryCommand()
{
    return takeCommand(_queryArray, _queryCount, QueryLimit, false, ConnectionKind::InBlocks);
}

Command* Database::takeCommand(Connection** array, std::int32_t& count, int limit, bool alter, ConnectionKind kind,
                               bool spare)
{
    com::Retained<Connection> chosen;
    com::Retained<Command> command;
    bool untouched = false;
    bool made = false;
    {
        com::Critical::Enter enter(_critical);
        // Where batches or block fetches need connections of their own, a request takes only a
        // connection of its kind; otherwise no connection is made for them and every one serves all.
        if ((kind == ConnectionKind::Batches && !_batchesApart) || (kind == ConnectionKind::InBlocks && !_postgreSql))
            kind = ConnectionKind::Plain;
        for (int i = 0; i < count && !chosen; ++i) {
            if (!array[i]->isBusy() && array[i]->kind() == kind) {
                closeIdle(array, count, i);
                chosen = array[i];
            }
        }
        // A spare command leaves the pool two places for the rest of the program.
        if (!chosen && spare && count >= limit - 2)
            return nullptr;
        // A full pool lets plain statements and block fetches share connections, which serve both
        // (a select read whole or in blocks gives the same rows); a batch connection stays apart.
        if (!chosen && count >= limit && kind != ConnectionKind::Batches) {
            for (int i = 0; i < count && !chosen; ++i)
                if (!array[i]->isBusy() && array[i]->kind() != ConnectionKind::Batches)
                    chosen = array[i];
        }
        if (!chosen && count >= limit) {
            // The runs hold at most two alter connections, but the saves of pages, of the heartbeat
            // and of threads that write a record at a time may still meet at the last two; and reads
            // have no such bound (a report's queries nest, each holding its connection, beside the
            // runs' reads): no mistake of ours, so the request is refused in words rather than by an
            // assertion.
            e::Failure refusal(alter ? "Every connection for changes to the database is busy"
                                     : "Every connection for reading the database is busy");
            refusal.add(" - Start this again in a moment");
            throw refusal;
        }
        if (!chosen) {
            // Its place is taken now, and its command makes it busy while it connects.
            chosen.adopt(new Connection(this, _critical, alter, kind));
            chosen->allocate(_environment);
            chosen->retain();
            array[count++] = chosen.get();
            made = true;
        }
        command = chosen->attachCommand(untouched);
    }
    // What waits for the server (a connect, a test, a connection made again) waits with the pool's
    // lock let go: another thread's command, and the release of every command, never wait behind it.
    if (made) {
        try {
            com::String text, display;
            connectionStrings(kind, text, display);
            refuseWaitingAgain("SQLDriverConnect(noPrompt)");
            chosen->connect(text, display);
        } catch (const com::Exception& failure) {
            command.clear();
            forget(array, count, chosen.get());
            // The server may be at its own limit of connections: spare work runs on fewer.
            if (spare)
                return nullptr;
            // A lost connection here is the refusal to wait again.
            const auto* failed = dynamic_cast<const e::Odbc*>(&failure);
            if (!failed || dynamic_cast<const e::LostConnection*>(&failure))
                throw;
            if (failed->unansweredFor() > 0)
                noteUnanswered(failed->unansweredFor());
            // The database is open: a server that takes no further connection now (stopped,
            // restarting, at its own limit) is one the program has lost for a while, as a connection
            // made again that fails, and the caller's next command tries again.
            e::LostConnection lost(*failed);
            lost.beginContext();
            lost.add("No further connection to the database could be made");
            throw lost;
        }
    }
    return chosen->readyCommand(command, untouched);
}

void Database::forget(Connection** array, std::int32_t& count, Connection* connection)
{
    com::Critical::Enter enter(_critical);
    for (int i = 0; i < count; ++i) {
        if (array[i] != connection)
            continue;
        std::copy(array + i + 1, array + count, array + i);
        array[--count] = nullptr;
        connection->release();
        return;
    }
}

void Database::closeIdle(Connection** array, std::int32_t& count, int chosen)
{
    int last = count - 1;
    if (last <= chosen)
        return;
    Connection* connection = array[last];
    if (connection->isBusy())
        return;
    std::int32_t elapsed = std::int32_t(tickCount() - connection->lastUse());
    if (elapsed <= (240000 >> last))
        return;
    connection->dropDatabase();
    array[last] = nullptr;
    count = last;
    connection->release();
}

Command* Database::spareQueryCommand()
{
    return takeCommand(_queryArray, _queryCount, QueryLimit, false, ConnectionKind::Plain, true);
}

void Database::runApart(Command& own, int most, const std::function<void(Command&, int, int)>& task)
{
    std::vector<com::Retained<Command>> spare;
    {
        // Held here alone, so that their connections are free again when the work has ended
        // rather than when the caller's scope drains.
        com::AutoreleaseScope taking;
        while (int(spare.size()) + 1 < most)
            if (Command* command = spareQueryCommand())
                spare.emplace_back(command);
            else
                break;
    }
    const int parts = int(spare.size()) + 1;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    auto run = [&](int part, Command& command) {
        try {
            com::AutoreleaseScope scope;
            task(command, part, parts);
        } catch (...) {
            failures[std::size_t(part)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (int part = 1; part < parts; ++part)
        threads.emplace_back([&, part] {
            com::AutoreleaseRoot root;
            run(part, *spare[std::size_t(part - 1)]);
        });
    run(0, own);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void Database::setIdentityAffixes(const com::String& prefix, const com::String& suffix)
{
    _identityPrefix = prefix;
    _identitySuffix = suffix;
    _hasIdentityAffixes = true;
}

void Database::setCommitMarks(const com::String& table) { _commitMarks = table; }

void Database::clearOldCommitMarks()
{
    if (_commitMarks.isEmpty())
        return;
    com::AutoreleaseScope scope;
    Command::Unheard unheard;
    Command* command = alterCommand();
    if (!commitmarks::supported(command->dbmsKind()))
        return;
    Transaction transaction(command);
    commitmarks::clearOld(*command, _commitMarks, CommitMarksKeptDays);
    transaction.commit();
}

std::int32_t Database::takeFreeMarkSlot()
{
    com::Critical::Enter enter(_critical);
    if (_freeMarkSlots.empty())
        return 0;
    const std::int32_t slot = _freeMarkSlots.back();
    _freeMarkSlots.pop_back();
    return slot;
}

void Database::keepFreeMarkSlot(std::int32_t slot)
{
    com::Critical::Enter enter(_critical);
    _freeMarkSlots.push_back(slot);
}

void Database::noteUnanswered(int limit)
{
    if (!windowWaitsBounded())
        return;
    _unansweredAt.store(tickCount());
    _unansweredLimit.store(limit);
}

void Database::refuseWaitingAgain(const char* function) const
{
    const int limit = _unansweredLimit.load();
    if (limit == 0 || !windowWaitsBounded() || std::int32_t(tickCount() - _unansweredAt.load()) >= RestOfAnAction)
        return;
    e::LostConnection lost{unansweredFailure(com::String(function), limit)};
    lost.beginContext();
    lost.add("The database server did not answer a moment ago: the next action asks it again");
    throw lost;
}

void Database::markSuspect()
{
    com::Critical::Enter enter(_critical);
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
