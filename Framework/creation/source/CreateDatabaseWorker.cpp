/*
 * Compares the tables, columns, indexes and keys a schema asks for with a snapshot of the
 * catalogue, and runs SQL for the differences. Product subclasses supply the statements and
 * answers that differ. findTable selects the current table, which many later calls work on, so the
 * order of calls matters. A new table is either gathered into one create statement with its keys,
 * inside a transaction, or created bare and completed afterwards. Upgrade operations also change
 * the snapshot, so that later steps see their result. CreateTable and ForeignKeys walk a schema
 * table's fields and drive the worker.
 */
#include "creation/CreateDatabaseWorker.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "CreationContext.h"
#include "core/comException.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIndex.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableUnique.h"

namespace framework {

using creation::line;
using creation::withContext;

namespace {

com::String atomText(const com::Atom* atom) { return com::String(com::Atom::text(atom)); }

com::String lowerCase(const com::String& text)
{
    com::String lower;
    // The cast keeps bytes above 127 from reaching tolower as negative numbers, for which its
    // behaviour is undefined.
    for (const char* p = text.text(); *p; ++p)
        lower.appendCharacter(char(std::tolower(static_cast<unsigned char>(*p))));
    return lower;
}

// The foreign key on the column, to the table named exactly or in lower case (as MySQL reports
// the tables of a server that folds names).
bool findForeignKeyTo(MeasureTable* table, const com::String& column, const com::String& referenced, MeasureIndex*& key)
{
    return table->findForeignKey(column, referenced, key) || table->findForeignKey(column, lowerCase(referenced), key);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The application's hooks: nothing here

void CreateDatabaseHooks::declareChoiceUpgradeSteps(com::Progress*) {}
// The job calls each declare function long before the matching upgrade function, and the progress
// takes its steps in order. An application that overrides one must therefore declare as many steps
// here as its upgrade function later takes.
void CreateDatabaseHooks::declareDataUpgradeSteps(com::Progress*) {}
void CreateDatabaseHooks::declareTableUpgradeSteps(com::Progress*) {}
// Called while the column still allows null, just before it becomes not null, so this is the place
// to give existing rows a value. The field is null for columns of the framework's own tables and
// of choice tables; an override must expect that.
void CreateDatabaseHooks::fillNewColumn(CreateDatabaseWorker*, ModelOfTableField*) {}
void CreateDatabaseHooks::upgradeChoices(CreateDatabaseWorker*, com::Progress*) {}
void CreateDatabaseHooks::upgradeData(CreateDatabaseWorker*, com::Progress*) {}
void CreateDatabaseHooks::upgradeTables(CreateDatabaseWorker*, com::Progress*) {}

// ---------------------------------------------------------------------------------------------
// The worker

std::unique_ptr<CreateDatabaseWorker> CreateDatabaseWorker::create(odbc::Command* command)
{
    // A product without a worker gives null, which the caller has to turn into a failure.
    switch (command->dbmsKind()) {
    case odbc::SqlServer: return std::make_unique<CreateDatabaseSqlServer>(command);
    case odbc::MySql: return std::make_unique<CreateDatabaseMySql>(command);
    case odbc::Firebird: return std::make_unique<CreateDatabaseFirebird>(command);
    case odbc::PostgreSql: return std::make_unique<CreateDatabasePostgreSql>(command);
    default: return nullptr;
    }
}

// The prefix is put directly before the bracketed table name, so it must bring its own separator:
// a prefix of "x." and a table Person give x.[Person].
CreateDatabaseWorker::CreateDatabaseWorker(odbc::Command* command, const char* prefix)
    : _command(command), _prefix(prefix)
{}

CreateDatabaseWorker::~CreateDatabaseWorker() = default;

// A new snapshot shows every table there, and everything made with them.
void CreateDatabaseWorker::setSnapshot(MeasureDatabase* snapshot)
{
    _snapshot = snapshot;
    // The current table points into the snapshot it was found in. After a change of snapshot
    // findTable must be called again before a table is worked on.
    _currentTable = nullptr;
    _madeTables.clear();
    _madeWithTables.clear();
}

void CreateDatabaseWorker::readExistingTables(com::Progress* step)
{
    setSnapshot(MeasureDatabase::create(_command, step));
}

// Without a connection run() still writes its statements to the log but executes none, so the SQL
// of a run can be collected. readVersion, writeVersion and selectInteger do not ask this and need
// a connection.
bool CreateDatabaseWorker::connected() const { return _command && _command->connection(); }

void CreateDatabaseWorker::run(const com::String& sql) { runReporting(sql); }

// Returns true when the statement ran and changed nothing. Without a connection the answer is
// false. The statement is logged before it is executed, so one that fails is the last in the log.
bool CreateDatabaseWorker::runReporting(const com::String& sql)
{
    if (_log)
        _log->push_back(sql.text());
    if (!connected())
        return false;
    bool nothingChanged = false;
    // This transaction may be opened inside another: asOneChange and beginWholeTable hold one
    // around several calls to run().
    odbc::Transaction transaction(_command);
    _command->executeDirect(sql, nothingChanged);
    _command->reset();
    transaction.commit();
    return nothingChanged;
}

namespace {

// The SQLSTATEs of a table that does not exist: ODBC's, and PostgreSQL's own.
bool isMissingTable(e::Odbc& failure)
{
    odbc::Error* errors = failure.errors();
    // All records are looked through, because one failure can carry several and the telling state
    // need not be the first. A failure without records counts as some other fault.
    for (int i = 0; errors && i < errors->count(); ++i) {
        const char* state = errors->record(i).state;
        if (std::strcmp(state, "42S02") == 0 || std::strcmp(state, "42P01") == 0)
            return true;
    }
    return false;
}

}  // namespace

// Returns false both for a database without the Framework table and for a table without its row;
// the job treats either as a database still to be prepared. Any other failure is passed on, so
// that a lost connection is not taken for an empty database.
bool CreateDatabaseWorker::readVersion(int& stored)
{
    com::String sql("select [version] from [Framework] where [_singleton] = 0");
    if (_log)
        _log->push_back(sql.text());
    odbc::Integer version;
    odbc::Transaction transaction(_command);
    bool found = false;
    try {
        _command->execute(sql);
        found = _command->fetch();
        if (found)
            _command->getInteger(1, version);
        _command->reset();
    } catch (e::Odbc& failure) {
        // Done before the failure is judged: the command has to be free for the next statement
        // whether the failure is swallowed or passed on.
        _command->resetQuietly();
        if (!isMissingTable(failure))
            throw;
    }
    stored = version.value();
    return found;
}

// Updates the one version row, or inserts it when the update changes nothing. In a new database,
// writing version 12 inserts a row with _ordinal 1; writing 13 later updates that row and leaves
// _ordinal at 2. Both statements share one transaction.
void CreateDatabaseWorker::writeVersion(int version)
{
    odbc::Integer number, identity;
    number.set(version);
    odbc::Transaction transaction(_command);
    com::String sql("update [Framework] set [_ordinal] = [_ordinal] + 1, [version] = ? where [_singleton] = 0");
    if (_log)
        _log->push_back(sql.text());
    _command->bindIntegerParameter(1, 1, number);
    bool nothingChanged = false;
    _command->executeDirect(sql, nothingChanged);
    _command->resetParameters();
    if (nothingChanged) {
        // True means the identity was drawn before the insert and must be given in it. Otherwise
        // the column is left out and the server fills it in.
        if (_command->nextIdentity("Framework", identity)) {
            sql = "insert into [Framework] ([_ordinal], [_identity], [_singleton], [version]) values (1, ?, 0, ?)";
            _command->bindIntegerParameter(1, 1, identity);
            _command->bindIntegerParameter(2, 1, number);
        } else {
            sql = "insert into [Framework] ([_ordinal], [_singleton], [version]) values (1, 0, ?)";
            _command->bindIntegerParameter(1, 1, number);
        }
        if (_log)
            _log->push_back(sql.text());
        _command->execute(sql);
        _command->resetParameters();
    }
    transaction.commit();
}

// The base takes no lock; a product that has one overrides both. unlockDatabase is also called
// while a failure is passing through, from the destructor of the job's lock.
void CreateDatabaseWorker::lockDatabase() {}
void CreateDatabaseWorker::unlockDatabase() {}

// Reads the first column of the first row, so it suits queries that give a single number, such as
// count(*).
std::int32_t CreateDatabaseWorker::selectInteger(const com::String& sql)
{
    if (_log)
        _log->push_back(sql.text());
    odbc::Integer value;
    odbc::Transaction transaction(_command);
    _command->execute(sql);
    if (_command->fetch())
        _command->getInteger(1, value);
    _command->reset();
    transaction.commit();
    return value.value();
}

// Binds the texts to the question marks in list order, counting from 1. Unlike runReporting it
// opens no transaction of its own: callers that run several statements hold one around them all.
bool CreateDatabaseWorker::runWithTexts(const com::String& sql, std::initializer_list<odbc::CharT*> texts)
{
    if (_log)
        _log->push_back(sql.text());
    if (!connected())
        return false;
    std::uint16_t number = 0;
    for (odbc::CharT* text : texts)
        _command->bindCharParameter(++number, 1, *text);
    bool nothingChanged = false;
    _command->executeDirect(sql, nothingChanged);
    _command->resetParameters();
    return nothingChanged;
}

// Doubles the single quotes, so O'Neil becomes O''Neil. The quotes around the whole text are left
// to the caller's format.
com::String CreateDatabaseWorker::literal(const com::String& text) { return creation::doubled(text, '\''); }

// Selects the table for the calls that follow. The name is set even when the table is not found: a
// null current table with a name stands for a table being created. Tables made during this run are
// not added to the snapshot, so for them this still returns false; tableIsThere knows of them.
bool CreateDatabaseWorker::findTable(const com::String& name)
{
    _currentTableName = name;
    _currentTable = nullptr;
    if (_snapshot && !_snapshot->findTable(name, _currentTable))
        _snapshot->findTable(lowerCase(name), _currentTable);
    return _currentTable != nullptr;
}

bool CreateDatabaseWorker::hasColumn(const com::String& column) const { return currentColumn(column) != nullptr; }

// Null means either that the column is missing or that the current table is not in the snapshot.
MeasureColumn* CreateDatabaseWorker::currentColumn(const com::String& name) const
{
    MeasureColumn* column = nullptr;
    if (_currentTable)
        _currentTable->findColumn(name, column);
    return column;
}

bool CreateDatabaseWorker::hasForeignKeyOnColumn(const com::String& column) const
{
    MeasureIndex* key = nullptr;
    return _currentTable && _currentTable->findForeignKeyOnColumn(column, key);
}

// Besides answering, this leaves the index found in _existingIndex, which dropUniqueIndex reads
// right after.
bool CreateDatabaseWorker::hasUniqueIndex(const com::String& name)
{
    _existingIndex = nullptr;
    return _currentTable && _currentTable->findIndex(makeName(_currentTableName, "_", name), _existingIndex);
}

// _existingIndex is cleared first, so that it does not keep pointing at an index that has left the
// table. This changes the snapshot alone; the statement that drops the index is run by the caller.
void CreateDatabaseWorker::forgetIndex(MeasureIndex* index)
{
    if (_currentTable && index) {
        if (_existingIndex == index)
            _existingIndex = nullptr;
        _currentTable->removeIndex(index);
    }
}

void CreateDatabaseWorker::setTableName(const com::String& name)
{
    if (_currentTable)
        _currentTable->setName(name);
}

// A nullable field allows null, and a field that is neither nullable nor part of a composite does
// not. For an address whose first part is nullable, a later part that is not nullable itself still
// gets a column that allows null, because the parts are filled or left empty together.
bool CreateDatabaseWorker::columnAllowsNull(const ModelOfTableField& field)
{
    if (field.nullable())
        return true;
    if (!field.isPart() || !field.table())
        return false;
    // A part answers for the composite (names, address) that holds it: its leading part's flag.
    ModelOfTable::Fields::Iterate fields(field.table());
    while (ModelOfTableField* each = fields.next()) {
        ModelOfTableContent* composite = nullptr;
        if (!each->asContent(composite))
            continue;
        // Held in a local, so that begin(), end() and front() below belong to the same vector.
        const std::vector<ModelOfTableField*> parts = composite->parts();
        if (std::find(parts.begin(), parts.end(), &field) != parts.end())
            return parts.front()->nullable();
    }
    return false;
}

// Names of keys and indexes are built here both when they are looked for and when they are made.
// Going round it would give a long name that a later run does not find again, since names are
// shortened to the product's limit.
com::String CreateDatabaseWorker::makeName(const com::String& table, const char* separator,
                                           const com::String& name) const
{
    return odbc::shortenedName(table, separator, name, odbc::nameLimit(dbmsKind()));
}

const char* CreateDatabaseWorker::alterColumnKeyword() const { return "alter column"; }
void CreateDatabaseWorker::dropKey(const com::String&, const com::String&) {}
// Called for existing tables too, before beginCreateTable looks for them, so an override must cope
// with a sequence that is already there.
void CreateDatabaseWorker::createSequence(const com::String&) {}
// False means nothing was dropped; renameTable then leaves the primary key in the snapshot.
bool CreateDatabaseWorker::dropConstraint(const com::String&, const com::String&) { return false; }
void CreateDatabaseWorker::appendTableOptions(com::String&) {}
void CreateDatabaseWorker::appendIndexFilter(com::String&) {}

// Depends on the current table's name, so a table must have been selected first.
com::String CreateDatabaseWorker::primaryKeyName() { return makeName(_currentTableName, "___identity", ""); }

// Names the table, as SQL Server and MySQL require. A product whose drop index takes the index
// name alone needs its own form.
com::String CreateDatabaseWorker::dropIndexStatement(const com::String& table, const com::String& index) const
{
    return com::String::formatted("drop index [%s] on %s[%s]", index.text(), _prefix.text(), table.text());
}

// ---------------------------------------------------------------------------------------------
// Tables and columns

void CreateDatabaseWorker::beginCreateTable(const com::String& name, bool generatedIdentity)
{
    _statement.reserve(1000);
    // For an existing table no statement is begun: the addColumn calls that follow see the current
    // table and alter it instead, so one sequence of calls serves both creating and upgrading. The
    // head must leave the statement open after a column, because addColumn starts with a comma.
    if (!findTable(name)) {
        _statement = com::String::formatted("create table %s[%s] ", _prefix.text(), name.text());
        appendCreateHead(name, generatedIdentity);
    }
}

void CreateDatabaseWorker::fillHook(ModelOfTableField* field)
{
    if (_hooks)
        _hooks->fillNewColumn(this, field);
}

void CreateDatabaseWorker::alterColumn(const com::String& column, const char* type, bool allowsNull)
{
    run(com::String::formatted("alter table %s[%s] %s [%s] %s%s", _prefix.text(), _currentTableName.text(),
                               alterColumnKeyword(), column.text(), type, allowsNull ? "" : " not null"));
}

// Takes one of three ways: a table being created gets the column appended to its create statement,
// an existing table without the column gets it added, and an existing column is compared and
// altered if it differs. With varchar(50) not null wanted and a nullable varchar(40) found, the
// hook fills the empty values and the column is then altered to varchar(50) not null.
void CreateDatabaseWorker::addColumn(ModelOfTableField* field, const com::String& name, const char* type,
                                     bool allowsNull, std::int32_t sqlType, std::int32_t length)
{
    // A schema field selects its own table. With a null field the column goes to whichever table
    // is current, which beginCreateTable has set.
    if (field)
        findTable(atomText(field->table()->name()));
    if (!_currentTable) {
        _statement.appendFormat(", [%s] %s%s", name.text(), type, allowsNull ? "" : " not null");
        return;
    }
    MeasureColumn* column = currentColumn(name);
    if (!column) {
        // Added nullable, so that existing rows take it; the application fills it before it
        // becomes not null.
        run(com::String::formatted("alter table %s[%s] add [%s] %s", _prefix.text(), _currentTableName.text(),
                                   name.text(), type));
        if (!allowsNull) {
            // The hook gets the worker itself and must leave the current table as it found it: the
            // alterColumn that follows uses its name.
            fillHook(field);
            alterColumn(name, type, false);
        }
        return;
    }
    bool sameType = column->type() == sqlType;
    // A column found as type 93 may be altered to 91 or 92. Any other change of type is refused
    // below, since an upgrade hook has to convert such data first.
    bool narrowerDate = column->type() == 93 && (sqlType == 91 || sqlType == 92);
    if (!sameType && !narrowerDate) {
        e::Failure failure("Field mismatch");
        failure.add(" - Table: %s", _currentTableName.text());
        failure.add(" - Field: %s", name.text());
        if (column->length() == 0)
            failure.add(" - Found: %s", odbc::sqlTypeName(column->type()));
        else
            failure.add(" - Found: %s (%d)", odbc::sqlTypeName(column->type()), column->length());
        if (length == 0)
            failure.add(" - Expect: %s", odbc::sqlTypeName(sqlType));
        else
            failure.add(" - Expect: %s (%d)", odbc::sqlTypeName(sqlType), length);
        throw failure;
    }
    // A wanted length of 0 stands for a type without a length, so the length found is not
    // compared. When type, length and nullability agree, no statement is run, which keeps a second
    // run over a finished table cheap.
    if (sameType && (length == 0 || length == column->length()) && column->nullable() == allowsNull)
        return;
    // Needed when the column stops allowing null: rows that hold null would make the alter fail. A
    // mere change of length, or a change to nullable, does not call the hook.
    if (!allowsNull && column->nullable())
        fillHook(field);
    alterColumn(name, type, allowsNull);
}

void CreateDatabaseWorker::addIntegerColumn(ModelOfTableField* field, const com::String& name, bool allowsNull)
{
    addColumn(field, name, "integer", allowsNull, 4, 0);
}

void CreateDatabaseWorker::addStringColumn(ModelOfTableField* field, const com::String& name, int length,
                                           bool allowsNull)
{
    com::String type = com::String::formatted("varchar(%d)", length);
    addColumn(field, name, type.text(), allowsNull, 12, length);
}

// Each use defines one method. columnType gives the product's spelling of the type for the
// statement together with the code the catalogue reports for it; addColumn compares that code with
// the column found, so the two must belong together.
#define VANTO_TYPED_COLUMN(operation, kind)                                                                            \
    void CreateDatabaseWorker::operation(ModelOfTableField* field, const com::String& name, bool allowsNull)           \
    {                                                                                                                  \
        ColumnType type = columnType(Kind::kind);                                                                      \
        addColumn(field, name, type.text, allowsNull, type.code, 0);                                                   \
    }
VANTO_TYPED_COLUMN(addDateColumn, Date)
VANTO_TYPED_COLUMN(addTimeColumn, Time)
VANTO_TYPED_COLUMN(addDateTimeColumn, DateTime)
VANTO_TYPED_COLUMN(addBinaryColumn, Binary)
VANTO_TYPED_COLUMN(addMemoColumn, Memo)
#undef VANTO_TYPED_COLUMN

void CreateDatabaseWorker::finishCreateTable(const com::String& name)
{
    // Comes from the current table's name, not from the parameter, so the table begun with
    // beginCreateTable must still be the current one.
    com::String keyName = primaryKeyName();
    if (!findTable(name)) {
        _statement.appendFormat(", constraint [%s] primary key ([_identity])", keyName.text());
        // Asked before the state is cleared below, as it decides both what goes into the statement
        // and what runs after it. The gathered clauses start with their own comma and so can
        // follow the primary key directly.
        bool whole = inWholeTable();
        if (whole)
            _statement.append(_wholeClauses);
        _statement.appendCharacter(')');
        appendTableOptions(_statement);
        run(_statement);
        // Indexes that the product cannot take inside the create statement run once the table
        // exists, in the transaction opened by beginWholeTable.
        if (whole)
            for (const com::String& statement : _wholeStatements)
                run(statement);
        // The snapshot does not show this table, so it is remembered here; keys of later tables
        // may then refer to it.
        _madeTables.insert(name.text());
        // With the name cleared, inWholeTable is false and later index calls run at once, while
        // the transaction stays open until endWholeTable.
        _wholeTable = com::String();
        return;
    }
    // In an existing table the two framework columns are required and not added: their absence
    // shows a table that was not made by these rules.
    if (!hasColumn("_identity")) {
        e::Failure failure("Table missing _identity column");
        failure.add(" - Table: %s", name.text());
        throw failure;
    }
    if (!hasColumn("_ordinal")) {
        e::Failure failure("Table missing _ordinal column");
        failure.add(" - Table: %s", name.text());
        throw failure;
    }
    // The key is looked for under the name the product gives it, and made under the rule's name:
    // MySQL refuses to be told PRIMARY, and calls every primary key that.
    MeasureIndex* key = nullptr;
    if (!_currentTable->findIndex(keyName, key))
        run(com::String::formatted("alter table %s[%s] add constraint [%s] primary key ([_identity])", _prefix.text(),
                                   name.text(), makeName(name, "___identity", "").text()));
}

// ---------------------------------------------------------------------------------------------
// Tables made whole

bool CreateDatabaseWorker::makesTablesWhole() const { return false; }

// Answers whether foreign keys may stand in the create statement. The flag tells whether such a
// key may also refer to a table that has not been made yet, in which case switchOffKeyChecks is
// called before it is written.
bool CreateDatabaseWorker::keysInCreate(bool& toLaterTables) const
{
    toLaterTables = false;
    return false;
}

// Tells whether unique and plain indexes go into the create statement as clauses. If not, they are
// kept as statements to run right after it.
bool CreateDatabaseWorker::uniquesInCreate() const { return false; }
void CreateDatabaseWorker::switchOffKeyChecks() {}
void CreateDatabaseWorker::endNewTables() {}

bool CreateDatabaseWorker::beginWholeTable(const com::String& name)
{
    // Clears what an earlier table may have left, so that its clauses cannot end up in this one.
    endWholeTable(false);
    // False means the table is made or altered step by step. The caller then must not call
    // endWholeTable, as nothing was begun.
    if (!makesTablesWhole() || tableIsThere(name))
        return false;
    _wholeTable = name;
    if (connected())
        _wholeTransaction = std::make_unique<odbc::Transaction>(_command);
    return true;
}

// The transaction is moved out before the commit, so the worker is ready for the next table even
// if the commit throws. Without commit, as after a failure, the transaction is let go uncommitted.
void CreateDatabaseWorker::endWholeTable(bool commit)
{
    _wholeTable = com::String();
    _wholeClauses = com::String();
    _wholeStatements.clear();
    std::unique_ptr<odbc::Transaction> transaction = std::move(_wholeTransaction);
    if (transaction && commit)
        transaction->commit();
}

// True while the clauses of the named table are being gathered. An existing table does not count,
// nor does another table that was selected in between.
bool CreateDatabaseWorker::inWholeTable() const
{
    return !_wholeTable.isEmpty() && !_currentTable && _wholeTable.equalsText(_currentTableName.text());
}

// For a table made in this run, whose indexes and keys the snapshot does not show, the names
// written with it are remembered in this set. For an existing table the snapshot answers, so the
// set is not asked.
bool CreateDatabaseWorker::madeWithTable(const com::String& name) const
{
    return !_currentTable && _madeWithTables.count(name.text()) != 0;
}

// Leaves the current table alone, unlike findTable, so it can be asked about a referenced table
// while another one is being created.
bool CreateDatabaseWorker::tableIsThere(const com::String& name) const
{
    if (_madeTables.count(name.text()))
        return true;
    MeasureTable* table = nullptr;
    return _snapshot && (_snapshot->findTable(name, table) || _snapshot->findTable(lowerCase(name), table));
}

// ---------------------------------------------------------------------------------------------
// Keys and indexes

void CreateDatabaseWorker::beginUniqueIndex(const com::String& name, bool)
{
    _indexName = makeName(_currentTableName, "_", name);
    _existingIndex = nullptr;
    // Assumes there is nothing to make. While this stays true addIndexColumn and endUniqueIndex do
    // nothing, so callers can go through the same three calls whether or not the index exists.
    _skipIndex = true;
    if (_currentTable && _currentTable->findIndex(_indexName, _existingIndex))
        return;
    if (madeWithTable(_indexName))
        return;
    _skipIndex = false;
    _firstColumn = true;
    _indexStatement.reserve(100);
    // The clause opens with a comma because it is placed after other parts of the create
    // statement. For the columns a and b it ends as: unique key [name] ([a], [b]).
    if (inWholeTable() && uniquesInCreate())
        _indexStatement = com::String::formatted(", unique key [%s] (", _indexName.text());
    else
        _indexStatement = com::String::formatted("create unique index [%s] on %s[%s] (", _indexName.text(),
                                                 _prefix.text(), _currentTableName.text());
}

void CreateDatabaseWorker::addIndexColumn(const com::String& column, bool)
{
    if (_skipIndex)
        return;
    if (!_firstColumn)
        _indexStatement.appendText(", ");
    _firstColumn = false;
    _indexStatement.appendFormat("[%s]", column.text());
}

void CreateDatabaseWorker::endUniqueIndex()
{
    if (_skipIndex)
        return;
    _indexStatement.appendCharacter(')');
    appendIndexFilter(_indexStatement);
    if (!inWholeTable()) {
        run(_indexStatement);
        return;
    }
    if (uniquesInCreate())
        _wholeClauses.append(_indexStatement);
    else
        _wholeStatements.push_back(_indexStatement);
    // Remembered so that the later keys step, which goes over the same indexes again, skips this
    // one.
    _madeWithTables.insert(_indexName.text());
}

// A unique index over _singleton lets at most one row hold the value 0, the value readVersion and
// writeVersion look for. A table made whole comes through here twice, from its creation and from
// the keys step; the look-up by name makes the second call do nothing.
void CreateDatabaseWorker::addSingletonIndex()
{
    com::String name = makeName(_currentTableName, "___singleton", "");
    MeasureIndex* index = nullptr;
    if ((_currentTable && _currentTable->findIndex(name, index)) || madeWithTable(name))
        return;
    if (inWholeTable() && uniquesInCreate()) {
        _wholeClauses.appendFormat(", unique key [%s] ([_singleton])", name.text());
        _madeWithTables.insert(name.text());
        return;
    }
    com::String statement = com::String::formatted("create unique index [%s] on %s[%s] ([_singleton])", name.text(),
                                                   _prefix.text(), _currentTableName.text());
    if (!inWholeTable()) {
        run(statement);
        return;
    }
    _wholeStatements.push_back(statement);
    _madeWithTables.insert(name.text());
}

void CreateDatabaseWorker::addForeignKey(const com::String& column, const com::String& referencedTable)
{
    addForeignKeyToColumn(column, referencedTable, "_identity");
}

void CreateDatabaseWorker::addForeignKeyToColumn(const com::String& column, const com::String& referencedTable,
                                                 const com::String& referencedColumn)
{
    com::String key = makeName(_currentTableName, "__", column);
    MeasureIndex* existing = nullptr;
    // An existing key is recognised by its column and the table it refers to, not by its name, so
    // one made under another name is kept and not doubled.
    if ((_currentTable && findForeignKeyTo(_currentTable, column, referencedTable, existing)) || madeWithTable(key))
        return;
    bool toLaterTables = false;
    if (inWholeTable() && keysInCreate(toLaterTables)) {
        // A table that refers to itself counts as there, because the key stands in its own create
        // statement.
        bool there = referencedTable.equalsText(_currentTableName.text()) || tableIsThere(referencedTable);
        if (!there && !toLaterTables)
            return;  // made by the keys step, once the table it refers to is there
        // The key names a table that does not exist yet. The checks stay off until endNewTables,
        // which the job calls once the tables are made.
        if (!there)
            switchOffKeyChecks();
        _wholeClauses.appendFormat(", constraint [%s] foreign key ([%s]) references [%s] ([%s])", key.text(),
                                   column.text(), referencedTable.text(), referencedColumn.text());
        // Only keys written here are remembered. If A refers to B, B is not made yet and keys to
        // later tables are not allowed, nothing is stored above; the keys step then finds no entry
        // for the key and adds it with alter table.
        _madeWithTables.insert(key.text());
        return;
    }
    run(com::String::formatted("alter table [%s] add constraint [%s] foreign key ([%s]) references [%s] ([%s])",
                               _currentTableName.text(), key.text(), column.text(), referencedTable.text(),
                               referencedColumn.text()));
    // An index made later in the run may need to know the key is there.
    if (_currentTable) {
        MeasureIndex* made = _currentTable->addIndex(key);
        made->setReferencedTable(referencedTable);
        made->addColumn(column, 1, referencedColumn);
    }
}

// True means the product itself makes an index for each foreign key, so ForeignKeys adds none for
// reference columns.
bool CreateDatabaseWorker::indexesForeignKeys() const { return true; }

bool CreateDatabaseWorker::changesStructureInTransactions() const { return false; }

// Runs several statements as one transaction where the product can undo changes of structure, and
// plainly otherwise. The passed function must return a value, which is why callers with nothing to
// tell return true. If it throws, the commit is not reached.
template <class Change>
auto CreateDatabaseWorker::asOneChange(Change&& change)
{
    if (!connected() || !changesStructureInTransactions())
        return change();
    odbc::Transaction transaction(_command);
    auto result = change();
    transaction.commit();
    return result;
}

void CreateDatabaseWorker::addReferenceIndex(const com::String& column)
{
    if (indexesForeignKeys())
        return;
    com::String name = makeName(_currentTableName, "__by_", column);
    if (madeWithTable(name))
        return;
    MeasureIndex* existing = nullptr;
    // Any index that starts with the column serves look-ups by it, whatever its name and further
    // columns, so no second one is made.
    if (_currentTable && _currentTable->findIndexLedBy(column, existing))
        return;
    com::String statement = com::String::formatted("create index [%s] on %s[%s] ([%s])", name.text(), _prefix.text(),
                                                   _currentTableName.text(), column.text());
    if (!inWholeTable()) {
        run(statement);
        // Entered into the snapshot so that a later question in the same run finds the index.
        if (_currentTable)
            _currentTable->addIndex(name)->addColumn(column, 1);
        return;
    }
    _wholeStatements.push_back(statement);
    _madeWithTables.insert(name.text());
}

namespace {

// The index's columns are those, each in its place (as the catalogue counts it, from 1).
bool sameColumns(const MeasureIndex* index, const std::vector<com::String>& columns)
{
    if (index->columns().count() != int(columns.size()))
        return false;
    MeasureIndex::Columns::Iterate keys(index);
    // Columns are compared by their ordinal, so the order in which the catalogue listed them does
    // not matter. An index with a as 1 and b as 2 matches the wanted a, b but not b, a.
    while (MeasureIndexColumn* key = keys.next()) {
        std::int32_t at = key->ordinal();
        if (at < 1 || size_t(at) > columns.size() || !key->name().equalsText(columns[size_t(at - 1)].text()))
            return false;
    }
    return true;
}

}  // namespace

void CreateDatabaseWorker::addPlainIndex(const com::String& name, const std::vector<com::String>& columns)
{
    com::String indexName = makeName(_currentTableName, "_", name);
    if (madeWithTable(indexName))
        return;
    MeasureIndex* existing = nullptr;
    bool found = _currentTable && _currentTable->findIndex(indexName, existing);
    // An index of the right name is kept if it is plain, not unique and has the wanted columns in
    // the wanted order. Otherwise it is dropped below and made again.
    if (found && existing->isPlain() && !existing->unique() && sameColumns(existing, columns))
        return;
    // Done before the old index is dropped and the new one made, while the foreign key still rests
    // on its present index.
    if (columns.size() > 1 && keysMoveToLaterIndexes())
        keepForeignKeyIndex(columns.front());
    if (found) {
        dropIndex(_currentTableName, existing->name());
        forgetIndex(existing);
    }
    com::String list;
    for (const com::String& column : columns)
        list.appendFormat("%s[%s]", list.isEmpty() ? "" : ", ", column.text());
    // Where indexes may stand in the create statement, a plain one is written as a key clause.
    if (inWholeTable() && uniquesInCreate()) {
        _wholeClauses.appendFormat(", key [%s] (%s)", indexName.text(), list.text());
        _madeWithTables.insert(indexName.text());
        return;
    }
    com::String statement = com::String::formatted("create index [%s] on %s[%s] (%s)", indexName.text(), _prefix.text(),
                                                   _currentTableName.text(), list.text());
    if (!inWholeTable()) {
        run(statement);
        if (_currentTable) {
            // The snapshot gets the columns numbered from 1, as sameColumns expects when it
            // compares them later.
            MeasureIndex* made = _currentTable->addIndex(indexName);
            for (size_t at = 0; at < columns.size(); ++at)
                made->addColumn(columns[at], std::int32_t(at + 1));
        }
        return;
    }
    _wholeStatements.push_back(statement);
    _madeWithTables.insert(indexName.text());
}

// A product that answers true gets the statements of keepForeignKeyIndex, which are written for
// MySQL: alter table with rename index, and a query on information_schema.statistics.
bool CreateDatabaseWorker::keysMoveToLaterIndexes() const { return false; }

// A key on an index with more columns is checked again whenever one of the others changes, and
// holds a shared lock on the row it refers to until the transaction ends: an event's new date
// would keep its enrolment from being saved. Once moved, a key does not come back to an index
// made for it later, so its own goes first. In a create statement an index declared by the key's
// name stands for the one MySQL would make; on an existing table the key's own index may be the
// one MySQL made (dropped when a new index is led by the column) or one declared, so a kept one
// is made first and takes the key's name unless the key's own is still there.
void CreateDatabaseWorker::keepForeignKeyIndex(const com::String& column)
{
    if (inWholeTable()) {
        com::String key = makeName(_currentTableName, "__", column);
        // An entry for the set of names alone, not an index. With indexes on (event, date) and
        // (event, room), the first adds the key's own index and this marker; the second finds the
        // marker and adds nothing.
        com::String marker = com::String::formatted("%s (index)", key.text());
        // The foreign key must have been written into this create statement already, so createKeys
        // goes over the fields before the indexes.
        if (!uniquesInCreate() || !madeWithTable(key) || madeWithTable(marker))
            return;
        _wholeClauses.appendFormat(", key [%s] ([%s])", key.text(), column.text());
        _madeWithTables.insert(marker.text());
        return;
    }
    MeasureIndex* key = nullptr;
    if (!_currentTable || !_currentTable->findForeignKeyOnColumn(column, key))
        return;
    com::String name = key->name();
    // Made under a name of its own first, so that the column has an index of its own throughout.
    com::String kept = makeName(name, "_keep", com::String());
    run(com::String::formatted("create index [%s] on %s[%s] ([%s])", kept.text(), _prefix.text(),
                               _currentTableName.text(), column.text()));
    // Asks the server, not the snapshot, because the server may have dropped the key's index by
    // itself when another index was made. If it is still there the new one is not needed; if not,
    // the new one takes its name. Without a connection the rename is what gets logged.
    bool ownIndex = connected() &&
        selectInteger(com::String::formatted("select count(*) from information_schema.statistics where table_schema = "
                                             "database() and table_name = '%s' and index_name = '%s'",
                                             literal(_currentTableName).text(), literal(name).text())) > 0;
    if (ownIndex)
        dropIndex(_currentTableName, kept);
    else
        run(com::String::formatted("alter table %s[%s] rename index [%s] to [%s]", _prefix.text(),
                                   _currentTableName.text(), kept.text(), name.text()));
}

// ---------------------------------------------------------------------------------------------
// Choice tables

void CreateDatabaseWorker::createChoiceTable(ModelOfChoice* choice, bool whole)
{
    if (choice->isMemory())
        return;
    com::String name = atomText(choice->name());
    // Stays true only if beginWholeTable accepted the table, so that the end is called just for
    // what was begun.
    whole = whole && beginWholeTable(name);
    try {
        createChoiceTableWhole(choice, name);
    } catch (...) {
        // Without this the worker would keep the half-gathered clauses and an open transaction
        // after the failure.
        if (whole)
            endWholeTable(false);
        throw;
    }
    if (whole)
        endWholeTable(true);
}

void CreateDatabaseWorker::createChoiceTableWhole(ModelOfChoice* choice, const com::String& name)
{
    // Fixed identities come from the schema, so the table needs no sequence and its identity
    // column is not generated. addChoiceItems passes the same property on and writes the
    // identities itself.
    if (choice->hasFixedIdentities()) {
        beginCreateTable(name, false);
    } else {
        createSequence(name);
        beginCreateTable(name, true);
    }
    addStringColumn(nullptr, "abbreviation", 100, false);
    addIntegerColumn(nullptr, "abbreviationIsCustom", false);
    if (choice->identifierLength() > 0)
        addStringColumn(nullptr, "identifier", choice->identifierLength(), false);
    addStringColumn(nullptr, "name", 100, false);
    addStringColumn(nullptr, "title", 100, false);
    addIntegerColumn(nullptr, "titleIsCustom", false);
    // Written with a table made whole; otherwise made after it, or what an existing table misses.
    for (bool whole : {true, false}) {
        findTable(name);
        // For a table made whole, the first pass writes the indexes into the statement and
        // finishes it; the second pass then finds them made and skips them. For any other table,
        // the first pass just finishes the table and the second makes the missing indexes, since
        // they can be created only once the table is there.
        if (whole == inWholeTable())
            for (const char* column : {"name", "title"}) {
                beginUniqueIndex(column, false);
                addIndexColumn(column, false);
                endUniqueIndex();
            }
        if (whole)
            finishCreateTable(name);
    }
}

// The items of a list are committed together: a server that flushes every commit (LocalDB)
// would otherwise flush once an item. A failure leaves the list as it was, for the next run.
void CreateDatabaseWorker::addChoiceItems(ModelOfChoice* choice)
{
    if (choice->isMemory())
        return;
    std::optional<odbc::Transaction> transaction;
    if (connected())
        transaction.emplace(_command);
    ModelOfChoice::Items::Iterate items(choice);
    while (ModelOfChoiceItem* item = items.next())
        addChoiceItem(item, !choice->hasFixedIdentities());
    if (transaction)
        transaction->commit();
}

// Finds the item's row by name, then updates or inserts it, and stores the row's identity in the
// item. Rows whose names are no longer in the schema are not touched here; dropChoiceItem and
// renameChoiceItem deal with those.
void CreateDatabaseWorker::addChoiceItem(ModelOfChoiceItem* item, bool generateIdentity)
{
    if (!item)
        throw e::Assertion("item", __FILE__, __LINE__);
    ModelOfChoice* choice = item->choice();
    if (!choice)
        throw e::Assertion("item->choice()", __FILE__, __LINE__);
    // The steps below depend on what the server answers, so this cannot be merely logged like the
    // statements of run().
    if (!connected())
        throw e::Assertion("_command->connection()", __FILE__, __LINE__);
    com::String table = atomText(choice->name());
    odbc::Char<100> abbreviation, identifier, name, title;
    odbc::Integer identity, titleIsCustom, abbreviationIsCustom;
    abbreviation.setString(item->abbreviation());
    identifier.setString(item->identifier());
    name.setString(atomText(item->name()));
    title.setString(item->title());

    odbc::Transaction transaction(_command);
    com::String select = com::String::formatted(
        "select [_identity], [titleIsCustom], [abbreviationIsCustom] from [%s] where [name] = ?", table.text());
    if (_log)
        _log->push_back(select.text());
    _command->bindCharParameter(1, 1, name);
    _command->execute(select);
    bool found = _command->fetch();
    if (found) {
        _command->getInteger(1, identity);
        _command->getInteger(2, titleIsCustom);
        _command->getInteger(3, abbreviationIsCustom);
    }
    // Releases the result and the bound name before the same command is given other parameters.
    _command->reset();

    com::String sql;
    // Texts marked as custom are kept. With a custom abbreviation and an ordinary title, the
    // statement sets _ordinal and title, the title is parameter 1 and the name parameter 2; the
    // counter keeps the numbers in step with the question marks.
    if (found) {
        sql = com::String::formatted("update [%s] set [_ordinal] = [_ordinal] + 1", table.text());
        std::uint16_t parameter = 0;
        if (!abbreviationIsCustom.isTrue()) {
            sql.appendText(", [abbreviation] = ?");
            _command->bindCharParameter(++parameter, 1, abbreviation);
        }
        if (!titleIsCustom.isTrue()) {
            sql.appendText(", [title] = ?");
            _command->bindCharParameter(++parameter, 1, title);
        }
        sql.appendText(" where [name] = ?");
        _command->bindCharParameter(++parameter, 1, name);
        if (_log)
            _log->push_back(sql.text());
        _command->execute(sql);
        _command->resetParameters();
    } else {
        // The identity comes from one of three places: the schema when it is fixed, nextIdentity
        // when the product draws it beforehand, or the server during the insert, to be read back
        // with lastIdentity.
        bool explicitIdentity = !generateIdentity;
        if (explicitIdentity)
            identity.set(item->identity());
        else
            explicitIdentity = _command->nextIdentity(table, identity);
        bool hasIdentifier = choice->identifierLength() > 0;
        sql = com::String::formatted("insert into [%s] ([_ordinal]", table.text());
        if (explicitIdentity)
            sql.appendText(", [_identity]");
        if (hasIdentifier)
            sql.appendText(", [identifier]");
        // The order of the columns here, of the question marks and of the bind calls below must
        // stay the same. The two custom flags start as 0, so later runs may refresh both texts.
        sql.appendText(", [name], [title], [titleIsCustom], [abbreviation], [abbreviationIsCustom]) values (1");
        std::uint16_t parameter = 0;
        if (explicitIdentity) {
            sql.appendText(", ?");
            _command->bindIntegerParameter(++parameter, 1, identity);
        }
        if (hasIdentifier) {
            sql.appendText(", ?");
            _command->bindCharParameter(++parameter, 1, identifier);
        }
        sql.appendText(", ?, ?, 0, ?, 0)");
        _command->bindCharParameter(++parameter, 1, name);
        _command->bindCharParameter(++parameter, 1, title);
        _command->bindCharParameter(++parameter, 1, abbreviation);
        if (_log)
            _log->push_back(sql.text());
        _command->execute(sql);
        _command->resetParameters();
        if (!explicitIdentity)
            _command->lastIdentity(table, identity);
    }
    transaction.commit();
    // Hands the identity to the schema's item, whether it was found, given or generated.
    item->setIdentity(identity.value());
}

namespace {

// The products keep a foreign key to a renamed table pointing at it under its new name: the
// picture follows, so that the keys step does not make one of them again.
void followRenamedTable(MeasureDatabase* snapshot, const com::String& oldName, const com::String& newName)
{
    if (!snapshot)
        return;
    // All tables are walked, because a key to the renamed table belongs to the table that refers
    // to it. A name reported in lower case matches too.
    MeasureDatabase::Tables::Iterate tables(snapshot);
    while (MeasureTable* table = tables.next()) {
        MeasureTable::Indexes::Iterate indexes(table);
        while (MeasureIndex* index = indexes.next())
            if (index->isForeignKey() &&
                (index->referencedTable() == oldName || index->referencedTable() == lowerCase(oldName)))
                index->setReferencedTable(newName);
    }
}

}  // namespace

// Has to run before addChoiceItems, which looks items up by name: it would insert the new name as
// a further row, and references to the old row would not follow. A table that does not exist yet
// has nothing to rename.
void CreateDatabaseWorker::renameChoiceItem(const com::String& oldName, ModelOfChoiceItem* item)
{
    ModelOfChoice* choice = item->choice();
    com::String table = atomText(choice->name());
    com::String newName = atomText(item->name());
    withContext(
        [&] {
            if (!findTable(table))
                return;
            odbc::Char<100> abbreviation, title, renamed, old;
            abbreviation.setString(item->abbreviation());
            title.setString(item->title());
            renamed.setString(newName);
            old.setString(oldName);
            // The three updates belong together, and runWithTexts opens no transaction, so one is
            // held around them.
            std::optional<odbc::Transaction> transaction;
            if (connected())
                transaction.emplace(_command);
            const char* name = table.text();
            runWithTexts(
                com::String::formatted(
                    "update [%s] set [abbreviation] = ? where [name] = ? and [abbreviationIsCustom] = 0", name),
                {&abbreviation, &old});
            runWithTexts(
                com::String::formatted("update [%s] set [title] = ? where [name] = ? and [titleIsCustom] = 0", name),
                {&title, &old});
            // Comes last, because the two updates above still find the row by its old name.
            runWithTexts(com::String::formatted("update [%s] set [name] = ? where [name] = ?", name), {&renamed, &old});
            if (transaction)
                transaction->commit();
        },
        {"Could not rename Choice item", line(" - Choice: %s", table), line(" - From: %s", oldName),
         line(" - To: %s", newName)});
}

// addChoiceItems only inserts and updates, so an item taken out of the schema stays in its table
// until it is dropped here.
void CreateDatabaseWorker::dropChoiceItem(ModelOfChoice* choice, const com::String& name)
{
    com::String table = atomText(choice->name());
    withContext(
        [&] {
            if (!findTable(table))
                return;
            odbc::Char<100> text;
            text.setString(name);
            std::optional<odbc::Transaction> transaction;
            if (connected())
                transaction.emplace(_command);
            runWithTexts(com::String::formatted("delete from [%s] where [name] = ?", table.text()), {&text});
            if (transaction)
                transaction->commit();
        },
        {"Could not drop Choice item", line(" - Choice: %s", table), line(" - Name: %s", name)});
}

void CreateDatabaseWorker::renameChoice(const com::String& oldName, ModelOfChoice* choice)
{
    com::String newName = atomText(choice->name());
    withContext(
        [&] {
            if (!findTable(oldName))
                return;
            asOneChange([&] {
                // The names of these indexes contain the table's name. Dropped here, they are made
                // again under the new name by createChoiceTable, which would otherwise not
                // recognise them and add a second pair.
                dropUniqueIndex(oldName, "name");
                dropUniqueIndex(oldName, "title");
                findTable(oldName);
                executeRenameTable(oldName, newName);
                return true;
            });
            // With the new name in the snapshot, createChoiceTable finds the table and alters it
            // where needed.
            setTableName(newName);
            followRenamedTable(_snapshot, oldName, newName);
        },
        {"Could not rename Choice", line(" - From: %s", oldName), line(" - To: %s", newName)});
}

// ---------------------------------------------------------------------------------------------
// Upgrade operations

void CreateDatabaseWorker::dropColumn(const com::String& table, const com::String& column)
{
    // A missing table or column ends the call quietly, so an upgrade may ask for a drop that an
    // earlier run already made.
    if (!findTable(table) || !hasColumn(column))
        return;
    run(com::String::formatted("alter table %s[%s] drop column [%s]", _prefix.text(), _currentTableName.text(),
                               column.text()));
    // The picture follows, so that a later question about the column finds it gone. The server
    // drops the column from its indexes too: PostgreSQL every index that holds it, the others an
    // index of that column alone (a foreign key's, which stays when the key is dropped), keeping
    // the rest without it; a later drop of the table's indexes asks for none that went.
    std::vector<MeasureIndex*> gone;
    // Indexes to be forgotten are gathered first and removed after the loop, as the list must not
    // change while it is walked. For an index on a and b when b is dropped, PostgreSQL loses the
    // whole index and the others keep one on a.
    MeasureTable::Indexes::Iterate indexes(_currentTable);
    while (MeasureIndex* each = indexes.next()) {
        MeasureIndexColumn* held = nullptr;
        if (!each->findColumn(column, held))
            continue;
        if (dbmsKind() == odbc::PostgreSql || each->columns().count() == 1)
            gone.push_back(each);
        else
            each->columns().remove(held);
    }
    for (MeasureIndex* each : gone)
        forgetIndex(each);
    _currentTable->removeColumn(currentColumn(column));
}

void CreateDatabaseWorker::dropTable(const com::String& table)
{
    if (!findTable(table))
        return;
    // Uses the name from the snapshot, which may be the lower-case one that findTable fell back
    // on.
    run(com::String::formatted("drop table %s[%s]", _prefix.text(), _currentTable->name().text()));
    _snapshot->removeTable(_currentTable);
    // The table has left the snapshot, so the pointer must go with it.
    _currentTable = nullptr;
    _currentTableName = com::String();
}

// Runs the statement and adds table and index to a failure, but leaves the snapshot alone; callers
// follow it with forgetIndex.
void CreateDatabaseWorker::dropIndex(const com::String& table, const com::String& index)
{
    withContext([&] { run(dropIndexStatement(table, index)); },
                {"Could not drop unique", line(" - Table: %s", table), line(" - Index: %s", index)});
}

void CreateDatabaseWorker::dropUniqueIndex(const com::String& table, const com::String& name)
{
    if (!findTable(table) || !hasUniqueIndex(name))
        return;
    withContext(
        [&] {
            // Kept in a local, because hasUniqueIndex left it in _existingIndex and forgetIndex
            // clears that member.
            MeasureIndex* index = _existingIndex;
            dropIndex(_currentTableName, index->name());
            forgetIndex(index);
        },
        {"Could not drop unique", line(" - Table: %s", table), line(" - Index: %s", name)});
}

void CreateDatabaseWorker::dropForeignKeyOnColumn(const com::String& table, const com::String& column)
{
    dropForeignKeyTo(table, column, com::String());
}

// An empty referenced table stands for any.
void CreateDatabaseWorker::dropForeignKeyTo(const com::String& table, const com::String& column,
                                            const com::String& referencedTable)
{
    MeasureIndex* key = nullptr;
    if (!findTable(table))
        return;
    // The two look-ups differ in strictness: with no table named, the key on the column is taken
    // whatever it refers to; otherwise a key to another table is left in place.
    if (referencedTable.isEmpty() ? !_currentTable->findForeignKeyOnColumn(column, key)
                                  : !findForeignKeyTo(_currentTable, column, referencedTable, key))
        return;
    // Under the name it has, which a database made before the names followed the columns keeps.
    dropForeignKey(_currentTableName, key->name());
    forgetIndex(key);
}

void CreateDatabaseWorker::dropForeignKeyIndex(const com::String& table, const com::String& column)
{
    // Some servers keep the index of a foreign key after the key itself is dropped. It bears the
    // name the key was given, so that name is built again here.
    if (findTable(table))
        dropKey(_currentTableName, makeName(table, "__", column));
}

// Drops what is named after the old table, renames it, and leaves it to the later steps to make
// keys and indexes again under the new name. Returns false when there is no table of the old name,
// as on a run after the rename.
bool CreateDatabaseWorker::renameTable(const com::String& oldName, const com::String& newName)
{
    return withContext(
        [&] {
            if (!findTable(oldName))
                return false;
            MeasureTable* table = _currentTable;
            asOneChange([&] {
                MeasureIndex* index = nullptr;
                // The loop asks for the first key again and again, so forgetIndex is what makes it
                // end. Foreign keys go before the indexes, because MySQL refuses to drop an index
                // that a key still needs.
                while (table->firstForeignKey(index)) {
                    dropForeignKey(oldName, index->name());
                    forgetIndex(index);
                }
                while (table->firstPlainIndex(index)) {
                    dropIndex(oldName, index->name());
                    forgetIndex(index);
                }
                // The key leaves the snapshot only where the product really dropped it;
                // finishCreateTable then adds it again under the new name.
                if (table->primaryKey(index) && dropConstraint(oldName, index->name()))
                    forgetIndex(index);
                executeRenameTable(oldName, newName);
                return true;
            });
            table->setName(newName);
            followRenamedTable(_snapshot, oldName, newName);
            return true;
        },
        {"Could not rename Table", line(" - From: %s", oldName), line(" - To: %s", newName)});
}

bool CreateDatabaseWorker::renameTableTo(const com::String& oldName, ModelOfTable* table)
{
    return renameTable(oldName, atomText(table->name()));
}

// Renames a column together with its entry in the snapshot. dropKeyFirst is for references: their
// key and index are named after the column, so they are dropped here and made again by the keys
// step. The SQL type and its code must describe the same type.
void CreateDatabaseWorker::renameField(const com::String& oldName, ModelOfTableField* field, bool dropKeyFirst,
                                       const char* type, std::int32_t sqlType, std::int32_t length)
{
    com::String table = atomText(field->table()->name());
    com::String newName = atomText(field->name());
    withContext(
        [&] {
            if (!findTable(table) || !hasColumn(oldName))
                return;
            MeasureIndex* key = nullptr;
            if (dropKeyFirst && _currentTable->findForeignKeyOnColumn(oldName, key)) {
                dropForeignKey(_currentTableName, key->name());
                forgetIndex(key);
            }
            // The column's own index keeps the old name: made again under the new one by the
            // keys step, it would stand twice.
            MeasureIndex* index = nullptr;
            if (dropKeyFirst && _currentTable->findIndex(makeName(table, "__by_", oldName), index)) {
                dropIndex(_currentTableName, index->name());
                forgetIndex(index);
            }
            MeasureColumn* column = currentColumn(oldName);
            executeRenameColumn(oldName, field, newName, type, columnAllowsNull(*field), sqlType, length);
            // Without this addColumn would not find the new name and would add a second, empty
            // column beside the renamed one.
            column->setName(newName);
            // The servers rename the column inside its indexes too. A picture that kept the old name
            // would see an index of other columns and drop it to make it again, which MariaDB
            // refuses for an index that serves a foreign key.
            MeasureTable::Indexes::Iterate indexes(_currentTable);
            while (MeasureIndex* each = indexes.next()) {
                MeasureIndexColumn* held = nullptr;
                if (each->findColumn(oldName, held))
                    held->setName(newName);
            }
        },
        {"Could not rename field", line("Table: %s", table), line("From: %s", oldName), line("To: %s", newName)});
}

void CreateDatabaseWorker::renameIntegerField(const com::String& oldName, ModelOfTableField* field)
{
    renameField(oldName, field, false, "integer", 4, 0);
}

// Differs from renameIntegerField by the true: the foreign key and the reference index on the old
// name are dropped before the rename.
void CreateDatabaseWorker::renameReferenceField(const com::String& oldName, ModelOfTableField* field)
{
    renameField(oldName, field, true, "integer", 4, 0);
}

void CreateDatabaseWorker::renameClassificationField(const com::String& oldName, ModelOfTableField* field)
{
    ModelOfTableClassification* classification = nullptr;
    // The length is taken from the schema's classification, so a field of another kind is a fault
    // in the calling upgrade.
    if (!field->asClassification(classification))
        throw e::Assertion("field->asClassification(classification)", __FILE__, __LINE__);
    int length = classification->classification()->codeLength();
    com::String type = com::String::formatted("varchar(%d)", length);
    renameField(oldName, field, false, type.text(), 12, length);
}

void CreateDatabaseWorker::renameDateField(const com::String& oldName, ModelOfTableField* field)
{
    renameField(oldName, field, false, "date", 91, 0);
}

void CreateDatabaseWorker::renameStringField(const com::String& oldName, ModelOfTableField* field)
{
    ModelOfTableString* string = nullptr;
    if (!field->asString(string))
        throw e::Assertion("field->asString(string)", __FILE__, __LINE__);
    com::String type = com::String::formatted("varchar(%d)", string->length());
    renameField(oldName, field, false, type.text(), 12, string->length());
}

// The table must already be the current one: the field gives only the column's name and whether it
// allows null.
void CreateDatabaseWorker::convertFieldBinaryToMemo(ModelOfTableField* field)
{
    convertBinaryToMemo(atomText(field->name()), columnAllowsNull(*field));
}

void CreateDatabaseWorker::convertFieldClassificationToBoolean(ModelOfTableField* field)
{
    convertClassificationToBoolean(atomText(field->name()), columnAllowsNull(*field));
}

// Works on the current table and does nothing if the column is missing or already an integer, so
// it can be run again. Only a varchar of length 1 is accepted, as the values are single letters.
void CreateDatabaseWorker::convertClassificationToBoolean(const com::String& column, bool allowsNull)
{
    MeasureColumn* found = currentColumn(column);
    if (!found || found->type() == 4)
        return;
    if (found->type() != 12)
        throw e::Assertion("column->type()==odbc::sqlType::VarChar", __FILE__, __LINE__);
    if (found->length() != 1)
        throw e::Assertion("column->length()==1", __FILE__, __LINE__);
    withContext(
        [&] {
            const char* table = _currentTableName.text();
            const char* name = column.text();
            // The letters become digits while the column is still text, so that the change of type
            // can read them as numbers: Y becomes '1' and ends as 1; N, a blank and an empty text
            // become '0'. Nulls match neither update and stay null.
            runReporting(com::String::formatted("update [%s] set [%s] = '1' where [%s] = 'Y'", table, name, name));
            runReporting(
                com::String::formatted("update [%s] set [%s] = '0' where [%s] in ('N', ' ', '')", table, name, name));
            alterToInteger(column, allowsNull);
        },
        {"Could not convert field", line(" - Table: %s", _currentTableName), line(" - Field: %s", column),
         " - Type: classification -> boolean"});
    // Without the new type in the snapshot, addIntegerColumn would later find a text column and
    // fail with a field mismatch.
    found->setType(4);
    found->setLength(0);
}

// Like the conversion above, this does nothing for a missing or already converted column and
// records the new type afterwards, so that the table step accepts it.
void CreateDatabaseWorker::convertBinaryToMemo(const com::String& column, bool allowsNull)
{
    MeasureColumn* found = currentColumn(column);
    if (!found || found->type() == -1)
        return;
    if (found->type() != -4)
        throw e::Assertion("column->type()==odbc::sqlType::LongVarBinary", __FILE__, __LINE__);
    withContext([&] { alterToMemo(column, allowsNull); },
                {"Could not convert field", line(" - Table: %s", _currentTableName), line(" - Field: %s", column),
                 " - Type: binary -> memo"});
    found->setType(-1);
}

// The change from binary to text is spelled differently by each product, so one that supports it
// overrides this.
void CreateDatabaseWorker::alterToMemo(const com::String&, bool) { throw e::NotWrittenYet(__FILE__, __LINE__); }

void CreateDatabaseWorker::alterToInteger(const com::String& column, bool allowsNull)
{
    run(com::String::formatted("alter table [%s] %s [%s] integer%s", _currentTableName.text(), alterColumnKeyword(),
                               column.text(), allowsNull ? "" : " not null"));
}

void CreateDatabaseWorker::visitField(ModelOfTableField&) {}

// ---------------------------------------------------------------------------------------------
// The visitors over a schema table

void CreateTable::createTable(ModelOfTable* table, bool whole)
{
    com::String name = atomText(table->name());
    // False when the product makes no whole tables or the table exists. Its keys are then left to
    // the keys step, which runs after all tables are there.
    whole = whole && _worker.beginWholeTable(name);
    try {
        _worker.createSequence(name);
        _worker.beginCreateTable(name, true);
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next())
            if (field->isUserField())
                field->accept(*this);
        // The keys and indexes are gathered before finishCreateTable, which closes the statement.
        // createKeys selects the same table again, so the worker is still on it afterwards.
        if (whole)
            ForeignKeys(_worker).createKeys(table);
        _worker.finishCreateTable(name);
    } catch (...) {
        if (whole)
            _worker.endWholeTable(false);
        throw;
    }
    if (whole)
        _worker.endWholeTable(true);
}

// Reached by a kind of field without a visit function of its own here. It fails loudly, so that a
// new kind does not go without its column unnoticed.
void CreateTable::visitField(ModelOfTableField& field)
{
    e::Failure failure("Should not get here!");
    failure.add(" - Table: %s", com::Atom::text(field.table()->name()));
    failure.add(" - Field: %s", com::Atom::text(field.name()));
    throw failure;
}

// Asks columnAllowsNull and not the field itself, so that a part of a composite follows its
// leading part.
void CreateTable::integer(ModelOfTableField& field)
{
    _worker.addIntegerColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
}

// These kinds have no column of their own, so nothing is added for them.
void CreateTable::visitAlias(ModelOfTableAlias&) {}
void CreateTable::visitContent(ModelOfTableContent&) {}
void CreateTable::visitFormula(ModelOfTableFormula&) {}
void CreateTable::visitNames(ModelOfTableNames&) {}
void CreateTable::visitBoolean(ModelOfTableBoolean& field) { integer(field); }
// Choice and refer columns hold the _identity of the row they point to, which is why ForeignKeys
// puts a key on them.
void CreateTable::visitChoice(ModelOfTableChoice& field) { integer(field); }
void CreateTable::visitEFTSL(ModelOfTableEFTSL& field) { integer(field); }
void CreateTable::visitMoney(ModelOfTableMoney& field) { integer(field); }
void CreateTable::visitNumber(ModelOfTableNumber& field) { integer(field); }
void CreateTable::visitPercent(ModelOfTablePercent& field) { integer(field); }
void CreateTable::visitRefer(ModelOfTableRefer& field) { integer(field); }
void CreateTable::visitSequence(ModelOfTableSequence& field) { integer(field); }

void CreateTable::visitBinary(ModelOfTableBinary& field)
{
    _worker.addBinaryColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitClassification(ModelOfTableClassification& field)
{
    _worker.addStringColumn(&field, atomText(field.name()), field.classification()->codeLength(),
                            CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitString(ModelOfTableString& field)
{
    _worker.addStringColumn(&field, atomText(field.name()), field.length(),
                            CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitDate(ModelOfTableDate& field)
{
    _worker.addDateColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitTime(ModelOfTableTime& field)
{
    // A time field holds a date as well and takes a DateTime column. The time of day alone takes
    // the Time column, in visitTimeOfDay below.
    _worker.addDateTimeColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitTimeOfDay(ModelOfTableTimeOfDay& field)
{
    _worker.addTimeColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitMemo(ModelOfTableMemo& field)
{
    _worker.addMemoColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
}

void CreateTable::visitSpecial(ModelOfTableSpecial& field)
{
    const FrameworkType& type = field.type();
    ModelOfTable* table = nullptr;
    // The types are compared by address, so each is expected to exist once. Ordinal and identity
    // types get no column here; a type that is none of these is refused, so that a new one cannot
    // pass without a column.
    if (&type == &frameworkType::time) {
        _worker.addDateTimeColumn(&field, atomText(field.name()), CreateDatabaseWorker::columnAllowsNull(field));
    } else if (&type == &frameworkType::singleton) {
        integer(field);
    } else if (&type != &frameworkType::ordinal && !type.typeOfIdentity(table)) {
        e::Failure failure("Unknown special type");
        failure.add(" - Table: %s", com::Atom::text(field.table()->name()));
        failure.add(" - Field: %s", com::Atom::text(field.name()));
        failure.add(" - Type: %s", com::Atom::text(type.name()));
        throw failure;
    }
}

// Runs while a new table is being gathered and again in the keys step; the worker skips what is
// already there. Keys come before indexes, because keepForeignKeyIndex looks for the key that was
// just written. Reference indexes come last, so that an index already led by the column makes a
// further one unnecessary.
void ForeignKeys::createKeys(ModelOfTable* table)
{
    _worker.findTable(atomText(table->name()));
    _table = table;
    _indexes = false;
    ModelOfTable::Fields::Iterate fields(table);
    while (ModelOfTableField* field = fields.next())
        if (field->isUserField())
            field->accept(*this);
    ModelOfTable::Uniques::Iterate uniques(table);
    while (ModelOfTableUnique* unique = uniques.next())
        createUnique(unique);
    ModelOfTable::Indexes::Iterate indexes(table);
    while (ModelOfTableIndex* index = indexes.next())
        createIndex(index);
    if (table->isSingleton())
        _worker.addSingletonIndex();
    if (!_worker.indexesForeignKeys())
        createReferenceIndexes(table);
}

// Without an index on the reference column every look-up of a parent's children reads the whole
// child table (a module's events, an enrolment's events), and deleting a parent checks the key
// the same way.
void ForeignKeys::createReferenceIndexes(ModelOfTable* table)
{
    // Walks the fields a second time with the same visit functions; the flag makes addKeyOrIndex
    // ask for indexes this time, not keys.
    _indexes = true;
    ModelOfTable::Fields::Iterate fields(table);
    while (ModelOfTableField* field = fields.next())
        if (field->isUserField())
            field->accept(*this);
    _indexes = false;
}

void ForeignKeys::addKeyOrIndex(const com::String& column, const com::String& referencedTable)
{
    if (!_indexes) {
        _worker.addForeignKey(column, referencedTable);
        return;
    }
    // A unique index led by the column serves the look-ups already. The schema is asked, because
    // the snapshot does not show the indexes of a table made in this run. With a unique over
    // person and course, person gets no index of its own but course does.
    ModelOfTable::Uniques::Iterate uniques(_table);
    while (ModelOfTableUnique* unique = uniques.next()) {
        ModelOfTableUnique::Fields::Iterate fields(unique);
        ModelOfTableUniqueField* first = fields.next();
        if (first && atomText(first->field()->name()).equalsText(column.text()))
            return;
    }
    _worker.addReferenceIndex(column);
}

void ForeignKeys::createUnique(ModelOfTableUnique* unique)
{
    // The base worker ignores the two null flags, here and for each column; they are passed for
    // products that must treat nulls in a unique index specially.
    _worker.beginUniqueIndex(atomText(unique->name()), unique->allowNulls());
    ModelOfTableUnique::Fields::Iterate fields(unique);
    while (ModelOfTableUniqueField* each = fields.next())
        _worker.addIndexColumn(atomText(each->field()->name()), each->field()->nullable());
    _worker.endUniqueIndex();
}

// An index without columns (a framework file's fault, reported when it was read) has nothing to make.
void ForeignKeys::createIndex(ModelOfTableIndex* index)
{
    std::vector<com::String> columns;
    for (ModelOfTableField* field : index->fields())
        columns.push_back(atomText(field->name()));
    if (!columns.empty())
        _worker.addPlainIndex(atomText(index->name()), columns);
}

// Fields that refer to no table need neither a key nor a reference index.
void ForeignKeys::visitField(ModelOfTableField&) {}

// A choice list kept only in memory has no table to refer to.
void ForeignKeys::visitChoice(ModelOfTableChoice& field)
{
    if (!field.choice()->isMemory())
        addKeyOrIndex(atomText(field.name()), atomText(field.choice()->name()));
}

void ForeignKeys::visitRefer(ModelOfTableRefer& field)
{
    // Tables kept in memory are not created by the job, so a key to one would have nothing to
    // refer to.
    if (!field.refer()->isMemory())
        addKeyOrIndex(atomText(field.name()), atomText(field.refer()->name()));
}

}  // namespace framework
