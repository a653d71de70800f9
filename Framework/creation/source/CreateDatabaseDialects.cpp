// The four products' forms of the schema writer's statements.

#include <sql.h>

#include "CreationContext.h"
#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"

namespace framework {

using creation::line;
using creation::withContext;

namespace {

// The text of a double-quoted identifier: quotation marks doubled.
com::String quotedName(const com::String& name) { return creation::doubled(name, '"'); }

const char* notNull(bool allowsNull) { return allowsNull ? "" : " not null"; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// SQL Server

namespace {

// SQL Server 2005 has no date and no time type.
bool isSqlServer2005(odbc::Command* command)
{
    odbc::Connection* connection = command ? command->connection() : nullptr;
    if (!connection)
        return false;
    com::String name, version;
    connection->getInfoText(SQL_DBMS_NAME, name);
    connection->getInfoText(SQL_DBMS_VER, version);
    return name.equalsText("Microsoft SQL Server") && version.hasPrefix("09.");
}

}  // namespace

CreateDatabaseSqlServer::CreateDatabaseSqlServer(odbc::Command* command)
    : CreateDatabaseSqlServer(command, isSqlServer2005(command))
{}

CreateDatabaseSqlServer::CreateDatabaseSqlServer(odbc::Command* command, bool version2005)
    : CreateDatabaseWorker(command, "dbo."), _version2005(version2005)
{}

std::int32_t CreateDatabaseSqlServer::dbmsKind() const { return odbc::SqlServer; }

const CreateDatabaseWorker::ColumnType* CreateDatabaseSqlServer::columnTypes() const
{
    static constexpr ColumnType types[] = {{"date", 91}, {"time", 92}, {"datetime", 93}, {"image", -4}, {"text", -1}};
    static constexpr ColumnType types2005[] = {
        {"datetime", 93}, {"datetime", 93}, {"datetime", 93}, {"image", -4}, {"text", -1}};
    return _version2005 ? types2005 : types;
}

void CreateDatabaseSqlServer::appendCreateHead(const com::String&, bool generatedIdentity)
{
    statement().appendFormat("([_ordinal] integer not null, [_identity] int %s not null",
                             generatedIdentity ? " identity" : "");
}

void CreateDatabaseSqlServer::beginUniqueIndex(const com::String& name, bool allowNulls)
{
    CreateDatabaseWorker::beginUniqueIndex(name, allowNulls);
    _filterNulls = allowNulls;
    _firstFilterTerm = true;
    _filter = com::String();
}

// A unique index that allows nulls leaves the rows with a null out, so that they do not collide.
void CreateDatabaseSqlServer::addIndexColumn(const com::String& column, bool allowsNull)
{
    if (!indexExists() && _filterNulls && allowsNull) {
        _filter.appendText(_firstFilterTerm ? " where " : " and ");
        _filter.appendFormat("[%s] is not null", column.text());
        _firstFilterTerm = false;
    }
    CreateDatabaseWorker::addIndexColumn(column, allowsNull);
}

void CreateDatabaseSqlServer::appendIndexFilter(com::String& statement) { statement.append(_filter); }

void CreateDatabaseSqlServer::dropForeignKey(const com::String& table, const com::String& key)
{
    withContext(
        [&] { run(com::String::formatted("alter table dbo.[%s] drop constraint [%s]", table.text(), key.text())); },
        {"Could not drop foreign key", line(" - Table: %s", table), line(" - Foreign: %s", key)});
}

bool CreateDatabaseSqlServer::dropConstraint(const com::String& table, const com::String& name)
{
    withContext(
        [&] { run(com::String::formatted("alter table dbo.[%s] drop constraint [%s]", table.text(), name.text())); },
        {"Could not drop constraint", line(" - Constraint: %s", name)});
    return true;
}

void CreateDatabaseSqlServer::executeRenameTable(const com::String& oldName, const com::String& newName)
{
    withContext(
        [&] {
            com::String key = primaryKeyName();
            MeasureIndex* index = nullptr;
            if (currentTable() && currentTable()->findIndex(key, index)) {
                dropConstraint(oldName, key);
                forgetIndex(index);
            }
            run(com::String::formatted("sp_rename 'dbo.%s', '%s'", literal(oldName).text(), literal(newName).text()));
        },
        {"Could not rename table", line(" - From: %s", oldName), line(" - To: %s", newName)});
}

void CreateDatabaseSqlServer::beginExplicitIdentities(const com::String& table)
{
    run(com::String::formatted("SET IDENTITY_INSERT dbo.[%s] ON", table.text()));
}

void CreateDatabaseSqlServer::endExplicitIdentities(const com::String& table)
{
    run(com::String::formatted("SET IDENTITY_INSERT dbo.[%s] OFF", table.text()));
}

void CreateDatabaseSqlServer::executeRenameColumn(const com::String& oldName, ModelOfTableField*,
                                                  const com::String& newName, const char*, bool, std::int32_t,
                                                  std::int32_t)
{
    withContext(
        [&] {
            run(com::String::formatted("sp_rename 'dbo.%s.%s', '%s'", literal(currentTableName()).text(),
                                       literal(oldName).text(), literal(newName).text()));
        },
        {"Could not rename field", line(" - Table: %s", currentTableName()), line(" - From: %s", oldName),
         line(" - To: %s", newName)});
}

// SQL Server cannot change an image column into text in place: the data moves through a
// temporary column T. Each step leaves a state that a later run recognises and resumes from,
// so that a conversion stopped half-way never strands the data in T.
void CreateDatabaseSqlServer::convertBinaryToMemo(const com::String& column, bool)
{
    com::String parked = com::String::formatted("%s2text", column.text());
    MeasureColumn* found = currentColumn(column);
    MeasureColumn* temporary = currentColumn(parked);
    bool addText = false;
    if (found && found->type() == -4 && !temporary) {
        addText = true;
    } else if (!found && !temporary) {
        return;
    } else if (found && found->type() == -1 && !temporary) {
        return;
    } else if (!found && temporary->type() == -4) {
        addText = true;  // stopped after the image column was parked
    } else if (found && temporary && found->type() == -1 && temporary->type() == -4) {
        addText = false;  // stopped after the text column was added
    } else if (!temporary) {
        throw e::Assertion("column->type()==odbc::sqlType::LongVarBinary", __FILE__, __LINE__);
    } else if (found && found->type() != -1) {
        throw e::Assertion("column->type()==odbc::sqlType::LongVarChar", __FILE__, __LINE__);
    } else {
        throw e::Assertion("column2->type()==odbc::sqlType::LongVarBinary", __FILE__, __LINE__);
    }
    withContext(
        [&] {
            const char* table = currentTableName().text();
            if (found && found->type() == -4) {
                executeRenameColumn(column, nullptr, parked, "image", true, -4, 0);
                found->setName(parked);
                temporary = found;
                found = nullptr;
            }
            if (addText) {
                run(com::String::formatted("alter table %s[%s] add [%s] text", prefix().text(), table, column.text()));
                found = currentTable()->addColumn(column, 0, true, -1);
            }
            runReporting(
                com::String::formatted("update %s[%s] set [%s] = CAST(CAST([%s] AS VARBINARY(MAX)) AS VARCHAR(MAX))",
                                       prefix().text(), table, column.text(), parked.text()));
            run(com::String::formatted("alter table %s[%s] drop column [%s]", prefix().text(), table, parked.text()));
            currentTable()->removeColumn(temporary);
        },
        {"Could not convert field", line(" - Table: %s", currentTableName()), line(" - Field: %s", column),
         " - Type: binary -> memo"});
}

// The lock lives with the session, across the job's many committed transactions.
void CreateDatabaseSqlServer::lockDatabase()
{
    if (selectInteger("declare @result int; exec @result = sp_getapplock @Resource = 'Vanto database preparation', "
                      "@LockMode = 'Exclusive', @LockOwner = 'Session', @LockTimeout = 600000; select @result") < 0)
        throw e::Failure("Could not lock the database for its preparation");
}

void CreateDatabaseSqlServer::unlockDatabase()
{
    run("exec sp_releaseapplock @Resource = 'Vanto database preparation', @LockOwner = 'Session'");
}

// ---------------------------------------------------------------------------------------------
// MySQL

CreateDatabaseMySql::CreateDatabaseMySql(odbc::Command* command) : CreateDatabaseWorker(command, "") {}

std::int32_t CreateDatabaseMySql::dbmsKind() const { return odbc::MySql; }

const char* CreateDatabaseMySql::alterColumnKeyword() const { return "modify"; }

// MySQL names every primary key PRIMARY.
com::String CreateDatabaseMySql::primaryKeyName()
{
    return currentTable() ? com::String("PRIMARY") : CreateDatabaseWorker::primaryKeyName();
}

// Memos are longtext: text holds 64 KiB, and a longer memo would fail or be cut.
const CreateDatabaseWorker::ColumnType* CreateDatabaseMySql::columnTypes() const
{
    static constexpr ColumnType types[] = {
        {"date", 91}, {"time", 92}, {"datetime", 93}, {"longblob", -4}, {"longtext", -1}};
    return types;
}

// Rows copied from another data source keep their identities: auto_increment comes after them.
void CreateDatabaseMySql::appendCreateHead(const com::String&, bool generatedIdentity)
{
    statement().appendFormat("([_ordinal] integer not null, [_identity] integer not null%s",
                             generatedIdentity && !transferring() ? " auto_increment" : "");
}

void CreateDatabaseMySql::appendTableOptions(com::String& statement) { statement.appendText(" engine=InnoDB"); }

void CreateDatabaseMySql::dropForeignKey(const com::String& table, const com::String& key)
{
    withContext(
        [&] { run(com::String::formatted("alter table [%s] drop foreign key [%s]", table.text(), key.text())); },
        {"Could not drop foreign key", line(" - Table: %s", table), line(" - Foreign: %s", key)});
}

// The index MySQL made for a foreign key may be gone already: failures do not matter.
void CreateDatabaseMySql::dropKey(const com::String& table, const com::String& key)
{
    try {
        run(com::String::formatted("alter table [%s] drop key [%s]", table.text(), key.text()));
    } catch (com::Exception&) {
    }
}

void CreateDatabaseMySql::executeRenameTable(const com::String& oldName, const com::String& newName)
{
    withContext([&] { run(com::String::formatted("alter table [%s] rename to [%s]", oldName.text(), newName.text())); },
                {"Could not rename table", line(" - From: %s", oldName), line(" - To: %s", newName)});
}

void CreateDatabaseMySql::beginExplicitIdentities(const com::String&) {}

void CreateDatabaseMySql::endExplicitIdentities(const com::String& table)
{
    run(com::String::formatted("alter table [%s] modify column [_identity] integer not null auto_increment",
                               table.text()));
}

// MySQL restates the column's type and nullability in a rename.
void CreateDatabaseMySql::executeRenameColumn(const com::String& oldName, ModelOfTableField*,
                                              const com::String& newName, const char* type, bool allowsNull,
                                              std::int32_t, std::int32_t)
{
    withContext(
        [&] {
            run(com::String::formatted("alter table [%s] change [%s] [%s] %s%s", currentTableName().text(),
                                       oldName.text(), newName.text(), type, notNull(allowsNull)));
        },
        {"Could not rename field", line(" - Table: %s", currentTableName()), line(" - From: %s", oldName),
         line(" - To: %s", newName)});
}

// The bytes of a binary column are Windows-1252 text (latin1 to MySQL): read as that first, then
// converted to the table's character set, so that no character changes.
void CreateDatabaseMySql::alterToMemo(const com::String& column, bool allowsNull)
{
    const char* table = currentTableName().text();
    run(com::String::formatted("alter table [%s] modify [%s] longtext character set latin1%s", table, column.text(),
                               notNull(allowsNull)));
    run(com::String::formatted("alter table [%s] modify [%s] longtext%s", table, column.text(), notNull(allowsNull)));
}

// A run cut between the two statements of alterToMemo left long text in latin1, which the column's
// type no longer tells from the finished one: the character set does, and the second goes on.
void CreateDatabaseMySql::convertBinaryToMemo(const com::String& column, bool allowsNull)
{
    MeasureColumn* found = currentColumn(column);
    if (!found || found->type() != -1 || !connected()) {
        CreateDatabaseWorker::convertBinaryToMemo(column, allowsNull);
        return;
    }
    const char* table = currentTableName().text();
    if (selectInteger(com::String::formatted(
            "select count(*) from information_schema.columns c join information_schema.tables t on t.table_schema "
            "= c.table_schema and t.table_name = c.table_name where c.table_schema = database() and c.table_name = "
            "'%s' and c.column_name = '%s' and c.character_set_name = 'latin1' and t.table_collation not like "
            "'latin1%%'",
            literal(currentTableName()).text(), literal(column).text())) == 0)
        return;
    withContext(
        [&] {
            run(com::String::formatted("alter table [%s] modify [%s] longtext%s", table, column.text(),
                                       notNull(allowsNull)));
        },
        {"Could not convert field", line(" - Table: %s", currentTableName()), line(" - Field: %s", column),
         " - Type: binary -> memo"});
}

bool CreateDatabaseMySql::makesTablesWhole() const { return true; }

bool CreateDatabaseMySql::keysInCreate(bool& toLaterTables) const
{
    toLaterTables = true;
    return true;
}

bool CreateDatabaseMySql::uniquesInCreate() const { return true; }
bool CreateDatabaseMySql::keysMoveToLaterIndexes() const { return true; }

// The tables made whole are new and empty: no row can break a key while the checks are off.
void CreateDatabaseMySql::switchOffKeyChecks()
{
    if (_keyChecksOff)
        return;
    run("set foreign_key_checks = 0");
    _keyChecksOff = true;
}

void CreateDatabaseMySql::endNewTables()
{
    if (!_keyChecksOff)
        return;
    _keyChecksOff = false;
    run("set foreign_key_checks = 1");
}

// GET_LOCK names are the server's: the database's name makes them its own.
void CreateDatabaseMySql::lockDatabase()
{
    if (selectInteger("select GET_LOCK(concat('Vanto database preparation ', DATABASE()), 600)") != 1)
        throw e::Failure("Could not lock the database for its preparation");
}

void CreateDatabaseMySql::unlockDatabase()
{
    selectInteger("select RELEASE_LOCK(concat('Vanto database preparation ', DATABASE()))");
}

// ---------------------------------------------------------------------------------------------
// Firebird

CreateDatabaseFirebird::CreateDatabaseFirebird(odbc::Command* command) : CreateDatabaseWorker(command, "") {}

std::int32_t CreateDatabaseFirebird::dbmsKind() const { return odbc::Firebird; }

const CreateDatabaseWorker::ColumnType* CreateDatabaseFirebird::columnTypes() const
{
    static constexpr ColumnType types[] = {
        {"date", 91}, {"time", 92}, {"timestamp", 93}, {"blob", -4}, {"blob sub_type text", -1}};
    return types;
}

void CreateDatabaseFirebird::appendCreateHead(const com::String&, bool)
{
    statement().appendText("([_ordinal] integer not null, [_identity] integer not null");
}

// The generator the database layer draws the table's identities from, under the same name.
void CreateDatabaseFirebird::createSequence(const com::String& table)
{
    com::String name = command()->identitySequence(odbc::Firebird, table);
    MeasureGenerator* generator = nullptr;
    if (snapshot() && snapshot()->findGenerator(name, generator))
        return;
    run(com::String::formatted("create sequence \"%s\"", quotedName(name).text()));
}

com::String CreateDatabaseFirebird::dropIndexStatement(const com::String&, const com::String& index) const
{
    return com::String::formatted("drop index [%s]", index.text());
}

void CreateDatabaseFirebird::convertBinaryToMemo(const com::String&, bool)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

void CreateDatabaseFirebird::convertClassificationToBoolean(const com::String&, bool)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

void CreateDatabaseFirebird::dropForeignKey(const com::String&, const com::String&)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

void CreateDatabaseFirebird::executeRenameTable(const com::String&, const com::String&)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

void CreateDatabaseFirebird::beginExplicitIdentities(const com::String&) {}

// The generator goes on after the largest identity copied.
void CreateDatabaseFirebird::endExplicitIdentities(const com::String& table)
{
    int largest = selectInteger(com::String::formatted("select coalesce(max([_identity]), 0) from [%s]", table.text()));
    com::String name = command()->identitySequence(odbc::Firebird, table);
    run(com::String::formatted("alter sequence \"%s\" restart with %d", quotedName(name).text(), largest));
}

void CreateDatabaseFirebird::executeRenameColumn(const com::String&, ModelOfTableField*, const com::String&,
                                                 const char*, bool, std::int32_t, std::int32_t)
{
    throw e::NotWrittenYet(__FILE__, __LINE__);
}

// ---------------------------------------------------------------------------------------------
// PostgreSQL

CreateDatabasePostgreSql::CreateDatabasePostgreSql(odbc::Command* command) : CreateDatabaseWorker(command, "") {}

std::int32_t CreateDatabasePostgreSql::dbmsKind() const { return odbc::PostgreSql; }

const CreateDatabaseWorker::ColumnType* CreateDatabasePostgreSql::columnTypes() const
{
    static constexpr ColumnType types[] = {{"date", 91}, {"time", 92}, {"timestamp", 93}, {"bytea", -4}, {"text", -1}};
    return types;
}

com::String CreateDatabasePostgreSql::sequenceLiteral(const com::String& table) const
{
    com::String name = command()->identitySequence(odbc::PostgreSql, table);
    return com::String::formatted("'\"%s\"'", literal(quotedName(name)).text());
}

// The snapshot does not list sequences: a table that is not there yet needs its sequence, which
// an earlier run may have made before it stopped.
void CreateDatabasePostgreSql::createSequence(const com::String& table)
{
    if (findTable(table))
        return;
    com::String name = command()->identitySequence(odbc::PostgreSql, table);
    run(com::String::formatted("create sequence if not exists \"%s\"", quotedName(name).text()));
}

void CreateDatabasePostgreSql::appendCreateHead(const com::String& table, bool generatedIdentity)
{
    if (generatedIdentity)
        statement().appendFormat("([_ordinal] integer not null, [_identity] integer default nextval(%s) not null",
                                 sequenceLiteral(table).text());
    else
        statement().appendText("([_ordinal] integer not null, [_identity] integer not null");
}

void CreateDatabasePostgreSql::changeType(const com::String& column, const char* type, const char* conversion,
                                          bool allowsNull)
{
    const char* table = currentTableName().text();
    com::String sql = com::String::formatted("alter table [%s] alter column [%s] type %s", table, column.text(), type);
    if (conversion) {
        sql.appendText(" using ");
        sql.appendFormat(conversion, column.text());
    }
    run(sql);
    run(com::String::formatted("alter table [%s] alter column [%s] %s not null", table, column.text(),
                               allowsNull ? "drop" : "set"));
}

void CreateDatabasePostgreSql::alterColumn(const com::String& column, const char* type, bool allowsNull)
{
    changeType(column, type, nullptr, allowsNull);
}

void CreateDatabasePostgreSql::alterToInteger(const com::String& column, bool allowsNull)
{
    changeType(column, "integer", "cast([%s] as integer)", allowsNull);
}

com::String CreateDatabasePostgreSql::dropIndexStatement(const com::String&, const com::String& index) const
{
    return com::String::formatted("drop index [%s]", index.text());
}

void CreateDatabasePostgreSql::dropForeignKey(const com::String& table, const com::String& key)
{
    withContext([&] { run(com::String::formatted("alter table [%s] drop constraint [%s]", table.text(), key.text())); },
                {"Could not drop foreign key", line(" - Table: %s", table), line(" - Foreign: %s", key)});
}

// Index and constraint names belong to the schema, not to the table: the primary key keeps the
// old table's name unless it is renamed too, and the new table could not take its own. The
// identity sequence follows the table, so that the last identity is read where it is drawn.
void CreateDatabasePostgreSql::executeRenameTable(const com::String& oldName, const com::String& newName)
{
    withContext(
        [&] {
            run(com::String::formatted("alter table [%s] rename to [%s]", oldName.text(), newName.text()));
            MeasureIndex* key = nullptr;
            com::String renamed = makeName(newName, "___identity", "");
            // A key already under the new table's name keeps it (the product refuses a rename to itself).
            if (currentTable() && currentTable()->primaryKey(key) && key->name() != renamed) {
                run(com::String::formatted("alter table [%s] rename constraint [%s] to [%s]", newName.text(),
                                           key->name().text(), renamed.text()));
                key->setName(renamed);
            }
            com::String oldSequence = command()->identitySequence(odbc::PostgreSql, oldName);
            com::String newSequence = command()->identitySequence(odbc::PostgreSql, newName);
            run(com::String::formatted("alter sequence if exists \"%s\" rename to \"%s\"",
                                       quotedName(oldSequence).text(), quotedName(newSequence).text()));
        },
        {"Could not rename table", line(" - From: %s", oldName), line(" - To: %s", newName)});
}

void CreateDatabasePostgreSql::beginExplicitIdentities(const com::String&) {}

// Explicit identities leave the sequence behind: it goes on after the largest. A table with
// identities of its own (to_regclass finds no sequence) is left alone.
void CreateDatabasePostgreSql::endExplicitIdentities(const com::String& table)
{
    run(com::String::formatted(
        "select setval(to_regclass(%s), coalesce((select max([_identity]) from [%s]), 0) + 1, false)",
        sequenceLiteral(table).text(), table.text()));
}

void CreateDatabasePostgreSql::executeRenameColumn(const com::String& oldName, ModelOfTableField*,
                                                   const com::String& newName, const char*, bool, std::int32_t,
                                                   std::int32_t)
{
    withContext(
        [&] {
            run(com::String::formatted("alter table [%s] rename column [%s] to [%s]", currentTableName().text(),
                                       oldName.text(), newName.text()));
        },
        {"Could not rename field", line(" - Table: %s", currentTableName()), line(" - From: %s", oldName),
         line(" - To: %s", newName)});
}

// The bytes of a binary column are Windows-1252 text.
void CreateDatabasePostgreSql::alterToMemo(const com::String& column, bool allowsNull)
{
    changeType(column, "text", "convert_from([%s], 'WIN1252')", allowsNull);
}

bool CreateDatabasePostgreSql::makesTablesWhole() const { return true; }

// Its foreign keys check the referenced table's key alone; the referring column gets no index.
bool CreateDatabasePostgreSql::indexesForeignKeys() const { return false; }

bool CreateDatabasePostgreSql::changesStructureInTransactions() const { return true; }

// A key to a table not made yet is refused in a create statement, whatever the settings.
bool CreateDatabasePostgreSql::keysInCreate(bool& toLaterTables) const
{
    toLaterTables = false;
    return true;
}

// Advisory locks belong to the database; the key is the program's own number for preparation.
void CreateDatabasePostgreSql::lockDatabase()
{
    run("set lock_timeout = '600s'");
    run("select pg_advisory_lock(86211)");
    run("set lock_timeout = 0");
}

void CreateDatabasePostgreSql::unlockDatabase() { run("select pg_advisory_unlock(86211)"); }

}  // namespace framework
