// The schema writer: it compares the schema with a snapshot of the live database and writes the
// DDL that makes the database match, each statement in a transaction of its own, committed at
// once, apart from a new table made whole and the items of a choice list, committed together.
// Creation only adds what is missing; drops, renames and conversions are separate operations for
// the application's upgrade hooks, which keep the snapshot in step where they say so, so that the
// creation steps after them see the changed structure.
//
// What differs between the products (column types, the head of a create statement, identities,
// renames, key drops, conversions) is left to one subclass each: CreateDatabaseSqlServer,
// CreateDatabaseMySql, CreateDatabaseFirebird and CreateDatabasePostgreSql. Names of keys and
// indexes are the table's name, a separator and a name, shortened at the product's limit
// (odbc::shortenedName), so that the name a later run looks for is the name the product kept.
//
// A new table can be made whole (CreateTable::createTable with `whole`): its unique indexes and
// foreign keys go into its create statement where the product takes them there, and the rest
// into the transaction of its creation, so that the keys step finds them made. A new table is
// empty, so nothing is lost by making its keys before its rows: the transfer of rows keeps the
// old order. On MySQL every statement of structure is committed and flushed by itself, which is
// what the one statement saves; a key to a table not made yet is taken there with the session's
// foreign key checks off, from the first such key until endNewTables. PostgreSQL refuses such a
// key in a create statement: it waits for the keys step, and the indexes go into the same
// transaction as the table. SQL Server and Firebird make their tables as before.
//
// Statements are written with [bracketed] names; the command turns them into the product's
// quoting. A worker over a command without a connection runs nothing: it only writes its
// statements into the log (setStatementLog), which is how the texts for products without a
// server here are judged.
//
// Ownership: the worker does not own its command or its hooks; it retains its snapshot. It
// belongs to the one thread of the creation job and lives for one run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "creation/CreateDatabaseHooks.h"
#include "query/MeasureDatabase.h"
#include "schema/ModelOfTableField.h"

namespace odbc {
class CharT;
class Command;
class Database;
class Transaction;
}  // namespace odbc

namespace com {
class Critical;
class Progress;
}  // namespace com

namespace framework {

class CreateDatabaseWorker;
class ModelOfChoice;
class ModelOfChoiceItem;
class ModelOfTable;
class ModelOfTableIndex;
class ModelOfTableUnique;

class CreateDatabaseWorker : public com::DisableCopying, public ModelOfTableVisitor {
public:
    // The worker of the command's product: null for a product it cannot write for.
    static std::unique_ptr<CreateDatabaseWorker> create(odbc::Command* command);

    CreateDatabaseWorker(odbc::Command* command, const char* prefix);
    ~CreateDatabaseWorker() override;

    // The DBMS kind the worker writes for.
    virtual std::int32_t dbmsKind() const = 0;

    odbc::Command* command() const { return _command; }
    CreateDatabaseHooks* hooks() const { return _hooks; }
    void setHooks(CreateDatabaseHooks* hooks) { _hooks = hooks; }
    // Every statement the worker writes is appended here too (null for none).
    void setStatementLog(std::vector<std::string>* log) { _log = log; }
    com::Progress* progress() const { return _progress; }
    void setProgress(com::Progress* progress) { _progress = progress; }
    int version() const { return _version; }
    void setVersion(int version) { _version = version; }
    const com::String& prefix() const { return _prefix; }
    // While transferring, identities are copied rather than generated.
    bool transferring() const { return _transferring; }
    void setTransferring(bool flag) { _transferring = flag; }

    // The snapshot of the live database.
    MeasureDatabase* snapshot() const { return _snapshot; }
    void setSnapshot(MeasureDatabase* snapshot);
    void readExistingTables(com::Progress* step);

    // The schema version the database holds; false for none (no Framework table, or no row in
    // it). Only a missing table means a new database: any other failure passes. The select runs
    // in a transaction of its own that is rolled back, since PostgreSQL refuses every statement
    // of a transaction after a failed one.
    bool readVersion(int& version);
    // Writes the version into the Framework row, inserting the row when there is none.
    void writeVersion(int version);
    // Holds the database against other programs preparing it at the same time, for the session
    // of the worker's connection; e::Failure when it cannot be had within ten minutes. Nothing
    // on a product without such locks.
    virtual void lockDatabase();
    virtual void unlockDatabase();

    // The transfer of every row from another data source into this new database. The source
    // must hold the schema's version ("TRANSFER Framework table is not available" otherwise, with
    // the reason); setting it makes the worker transfer. The worker retains the source.
    void openTransferSource(com::Critical* critical, const com::String& dataSource, int schemaVersion);
    void setTransferSource(odbc::Database* source, int schemaVersion);
    odbc::Command* transfer() const { return _source; }
    // e::Failure "Cannot transfer into a database that already holds data" when any table of the
    // snapshot has a row.
    void checkTransferTarget(const com::String& dataSource);
    void transferIdentifiers();
    void transferChoiceItems(ModelOfChoice* choice);
    // Copies the rows of the table, counting them as items of a step of the one given (may be null).
    void transferTable(ModelOfTable* table, com::Progress* step);

    // Questions about the existing structure (no statement runs).
    bool findTable(const com::String& name);
    MeasureTable* currentTable() const { return _currentTable; }
    const com::String& currentTableName() const { return _currentTableName; }
    bool hasColumn(const com::String& column) const;
    bool hasForeignKeyOnColumn(const com::String& column) const;
    bool hasUniqueIndex(const com::String& name);
    void forgetIndex(MeasureIndex* index);
    void setTableName(const com::String& name);
    // Nullable when the field's "null" flag is set, or for a part of a composite (names, address),
    // when the leading part's is.
    static bool columnAllowsNull(const ModelOfTableField& field);

    // Tables and columns.
    void beginCreateTable(const com::String& name, bool generatedIdentity);
    void addColumn(ModelOfTableField* field, const com::String& name, const char* type, bool allowsNull,
                   std::int32_t sqlType, std::int32_t length);
    void addIntegerColumn(ModelOfTableField* field, const com::String& name, bool allowsNull);
    void addStringColumn(ModelOfTableField* field, const com::String& name, int length, bool allowsNull);
    void addDateColumn(ModelOfTableField* field, const com::String& name, bool allowsNull);
    void addTimeColumn(ModelOfTableField* field, const com::String& name, bool allowsNull);
    void addDateTimeColumn(ModelOfTableField* field, const com::String& name, bool allowsNull);
    void addBinaryColumn(ModelOfTableField* field, const com::String& name, bool allowsNull);
    void addMemoColumn(ModelOfTableField* field, const com::String& name, bool allowsNull);
    void finishCreateTable(const com::String& name);

    // Whether the product makes new tables whole.
    virtual bool makesTablesWhole() const;
    // The table about to be made, when new and the product makes tables whole, becomes the one
    // whose keys and indexes are written with it, until finishCreateTable; answers whether it
    // does. Its statements run in one transaction from here to endWholeTable, which rolls back
    // what is not committed.
    bool beginWholeTable(const com::String& name);
    void endWholeTable(bool commit);
    // Ends the making of new tables: MySQL's foreign key checks come back on for the session.
    virtual void endNewTables();

    // Keys and indexes of the current table.
    virtual void beginUniqueIndex(const com::String& name, bool allowNulls);
    virtual void addIndexColumn(const com::String& column, bool allowsNull);
    void endUniqueIndex();
    void addSingletonIndex();
    void addForeignKey(const com::String& column, const com::String& referencedTable);
    void addForeignKeyToColumn(const com::String& column, const com::String& referencedTable,
                               const com::String& referencedColumn);
    // A plain index on a reference column, for a product whose foreign keys come without one,
    // unless an index of the table already begins with the column.
    void addReferenceIndex(const com::String& column);
    // Whether the product indexes the column of each foreign key by itself.
    virtual bool indexesForeignKeys() const;
    // Whether the product's changes of structure take part in transactions (PostgreSQL's), so that
    // the statements of one rename run as one: a cut leaves it whole or not begun. Elsewhere each
    // statement commits itself, and the operations find the state each one left on their next run.
    virtual bool changesStructureInTransactions() const;
    // A plain index of the schema's over the columns, named as a unique key is. One of that name
    // with other columns, or unique, is dropped and made again.
    void addPlainIndex(const com::String& name, const std::vector<com::String>& columns);

    // Choice tables and their items.
    // With `whole`, a new choice table is made with its unique indexes where the product allows.
    void createChoiceTable(ModelOfChoice* choice, bool whole = false);
    void addChoiceItems(ModelOfChoice* choice);
    void addChoiceItem(ModelOfChoiceItem* item, bool generateIdentity);
    void renameChoiceItem(const com::String& oldName, ModelOfChoiceItem* item);
    void dropChoiceItem(ModelOfChoice* choice, const com::String& name);
    void renameChoice(const com::String& oldName, ModelOfChoice* choice);

    // Upgrade operations.
    void dropColumn(const com::String& table, const com::String& column);
    void dropTable(const com::String& table);
    void dropIndex(const com::String& table, const com::String& index);
    void dropUniqueIndex(const com::String& table, const com::String& name);
    void dropForeignKeyOnColumn(const com::String& table, const com::String& column);
    void dropForeignKeyTo(const com::String& table, const com::String& column, const com::String& referencedTable);
    void dropForeignKeyIndex(const com::String& table, const com::String& column);
    bool renameTable(const com::String& oldName, const com::String& newName);
    bool renameTableTo(const com::String& oldName, ModelOfTable* table);
    void renameIntegerField(const com::String& oldName, ModelOfTableField* field);
    void renameReferenceField(const com::String& oldName, ModelOfTableField* field);
    void renameClassificationField(const com::String& oldName, ModelOfTableField* field);
    void renameDateField(const com::String& oldName, ModelOfTableField* field);
    void renameStringField(const com::String& oldName, ModelOfTableField* field);
    void convertFieldBinaryToMemo(ModelOfTableField* field);
    void convertFieldClassificationToBoolean(ModelOfTableField* field);

    // What differs by product.
    virtual const char* alterColumnKeyword() const;
    com::String makeName(const com::String& table, const char* separator, const com::String& name) const;
    // Makes a long binary column long text, keeping its bytes as text.
    virtual void convertBinaryToMemo(const com::String& column, bool allowsNull);
    // Turns 'Y' into 1 and 'N', ' ' and '' into 0, then makes the varchar(1) column integer.
    virtual void convertClassificationToBoolean(const com::String& column, bool allowsNull);
    virtual void dropForeignKey(const com::String& table, const com::String& key) = 0;
    virtual void dropKey(const com::String& table, const com::String& key);
    virtual void createSequence(const com::String& table);
    virtual bool dropConstraint(const com::String& table, const com::String& name);
    virtual void executeRenameTable(const com::String& oldName, const com::String& newName) = 0;
    virtual void beginExplicitIdentities(const com::String& table) = 0;
    virtual void endExplicitIdentities(const com::String& table) = 0;
    virtual void executeRenameColumn(const com::String& oldName, ModelOfTableField* field, const com::String& newName,
                                     const char* type, bool allowsNull, std::int32_t sqlType, std::int32_t length) = 0;
    virtual com::String primaryKeyName();

    // The worker's command runs `sql` in a transaction of its own, committed at once. The
    // reporting form answers whether a change statement touched no row instead of failing.
    void run(const com::String& sql);
    bool runReporting(const com::String& sql);
    // A change statement with text parameters (numbered from 1 in order) inside the caller's
    // transaction; answers whether it touched no row.
    bool runWithTexts(const com::String& sql, std::initializer_list<odbc::CharT*> texts);

    // The visits serve the transfer of rows between data sources.
    void visitField(ModelOfTableField& field) override;

protected:
    // A column's type text and SQL type code for each kind the writer makes.
    struct ColumnType {
        const char* text;
        std::int32_t code;
    };
    enum class Kind { Date, Time, DateTime, Binary, Memo };
    // The product's types, one for each kind in the order of Kind.
    virtual const ColumnType* columnTypes() const = 0;
    ColumnType columnType(Kind kind) const { return columnTypes()[int(kind)]; }
    // Appends the head of a create statement, with _ordinal and _identity.
    virtual void appendCreateHead(const com::String& table, bool generatedIdentity) = 0;
    virtual void appendTableOptions(com::String& statement);
    virtual void appendIndexFilter(com::String& statement);
    // The change of a binary column into a memo, in place.
    virtual void alterToMemo(const com::String& column, bool allowsNull);
    // The last step of the conversion to boolean: the column becomes integer.
    virtual void alterToInteger(const com::String& column, bool allowsNull);
    // Changes an existing column of the current table to the type and nullability given.
    virtual void alterColumn(const com::String& column, const char* type, bool allowsNull);
    virtual com::String dropIndexStatement(const com::String& table, const com::String& index) const;

    // Whether statements really run (the command has a connection).
    bool connected() const;
    // The unique index being written exists already under its name, or was made with its table.
    bool indexExists() const { return _skipIndex; }
    // A table made whole takes its foreign keys (answers whether also those to a table not made
    // yet, with the checks off) and its unique indexes into its create statement.
    virtual bool keysInCreate(bool& toLaterTables) const;
    virtual bool uniquesInCreate() const;
    // Whether a foreign key takes over an index led by its column that is made after it, giving up
    // the one it had (MySQL's InnoDB does).
    virtual bool keysMoveToLaterIndexes() const;
    // MySQL: the session's foreign key checks go off before the first key to a later table.
    virtual void switchOffKeyChecks();
    // The application fills a column that is about to become not null.
    void fillHook(ModelOfTableField* field);
    com::String& statement() { return _statement; }
    MeasureColumn* currentColumn(const com::String& name) const;
    // Runs a select of one integer in a transaction of its own and answers it (0 for NULL).
    std::int32_t selectInteger(const com::String& sql);
    // The same on another command, which must answer a row.
    static std::int32_t selectIntegerOn(odbc::Command* command, const com::String& sql);
    // The text between single quotes: apostrophes doubled.
    static com::String literal(const com::String& text);

private:
    void renameField(const com::String& oldName, ModelOfTableField* field, bool dropKeyFirst, const char* type,
                     std::int32_t sqlType, std::int32_t length);
    // Runs the statements of one change in one transaction where the product allows
    // (changesStructureInTransactions), else as they come.
    template <class Change>
    auto asOneChange(Change&& change);
    void createChoiceTableWhole(ModelOfChoice* choice, const com::String& name);
    // Gives the foreign key on the column, where it has one, an index of its own over that column
    // alone before an index led by the column is made.
    void keepForeignKeyIndex(const com::String& column);
    // Whether the current table is the one being made whole.
    bool inWholeTable() const;
    // Whether the key or index of that name was made with a table made whole in this run.
    bool madeWithTable(const com::String& name) const;
    // Whether a table of that name is there: in the snapshot, or made in this run.
    bool tableIsThere(const com::String& name) const;

    odbc::Command* _command;
    com::Retained<MeasureDatabase> _snapshot;
    int _version = 0;
    com::Progress* _progress = nullptr;
    com::String _prefix;
    MeasureTable* _currentTable = nullptr;
    com::String _currentTableName;
    com::String _statement;
    bool _transferring = false;
    com::String _indexName;
    MeasureIndex* _existingIndex = nullptr;
    bool _skipIndex = false;
    // The table being made whole (empty for none), the clauses that go into its create statement
    // and the statements that follow it in its transaction.
    com::String _wholeTable;
    com::String _wholeClauses;
    std::vector<com::String> _wholeStatements;
    std::unique_ptr<odbc::Transaction> _wholeTransaction;
    // The tables made in this run, and the keys and indexes made with tables made whole.
    std::set<std::string> _madeTables;
    std::set<std::string> _madeWithTables;
    bool _firstColumn = false;
    com::String _indexStatement;
    CreateDatabaseHooks* _hooks = nullptr;
    std::vector<std::string>* _log = nullptr;
    com::Retained<odbc::Database> _sourceDatabase;
    com::Retained<odbc::Command> _source;
};

class CreateDatabaseSqlServer : public CreateDatabaseWorker {
public:
    // Reads the server's version from the command's connection.
    explicit CreateDatabaseSqlServer(odbc::Command* command);
    CreateDatabaseSqlServer(odbc::Command* command, bool version2005);

    std::int32_t dbmsKind() const override;
    bool version2005() const { return _version2005; }

    void beginUniqueIndex(const com::String& name, bool allowNulls) override;
    void addIndexColumn(const com::String& column, bool allowsNull) override;
    void convertBinaryToMemo(const com::String& column, bool allowsNull) override;
    void dropForeignKey(const com::String& table, const com::String& key) override;
    bool dropConstraint(const com::String& table, const com::String& name) override;
    void executeRenameTable(const com::String& oldName, const com::String& newName) override;
    void beginExplicitIdentities(const com::String& table) override;
    void endExplicitIdentities(const com::String& table) override;
    void executeRenameColumn(const com::String& oldName, ModelOfTableField* field, const com::String& newName,
                             const char* type, bool allowsNull, std::int32_t sqlType, std::int32_t length) override;

    void lockDatabase() override;
    void unlockDatabase() override;

protected:
    const ColumnType* columnTypes() const override;
    void appendCreateHead(const com::String& table, bool generatedIdentity) override;
    void appendIndexFilter(com::String& statement) override;

private:
    bool _filterNulls = false;
    bool _firstFilterTerm = true;
    com::String _filter;
    bool _version2005 = false;
};

class CreateDatabaseMySql : public CreateDatabaseWorker {
public:
    explicit CreateDatabaseMySql(odbc::Command* command);

    std::int32_t dbmsKind() const override;
    const char* alterColumnKeyword() const override;
    com::String primaryKeyName() override;
    void dropForeignKey(const com::String& table, const com::String& key) override;
    void dropKey(const com::String& table, const com::String& key) override;
    void executeRenameTable(const com::String& oldName, const com::String& newName) override;
    void beginExplicitIdentities(const com::String& table) override;
    void endExplicitIdentities(const com::String& table) override;
    void executeRenameColumn(const com::String& oldName, ModelOfTableField* field, const com::String& newName,
                             const char* type, bool allowsNull, std::int32_t sqlType, std::int32_t length) override;

    void lockDatabase() override;
    void unlockDatabase() override;
    bool makesTablesWhole() const override;
    void endNewTables() override;
    void convertBinaryToMemo(const com::String& column, bool allowsNull) override;

protected:
    void alterToMemo(const com::String& column, bool allowsNull) override;
    const ColumnType* columnTypes() const override;
    void appendCreateHead(const com::String& table, bool generatedIdentity) override;
    void appendTableOptions(com::String& statement) override;
    bool keysInCreate(bool& toLaterTables) const override;
    bool uniquesInCreate() const override;
    bool keysMoveToLaterIndexes() const override;
    void switchOffKeyChecks() override;

private:
    bool _keyChecksOff = false;
};

class CreateDatabaseFirebird : public CreateDatabaseWorker {
public:
    explicit CreateDatabaseFirebird(odbc::Command* command);

    std::int32_t dbmsKind() const override;
    void createSequence(const com::String& table) override;
    // Renames, conversions and key drops are not written for Firebird: e::NotWrittenYet.
    void convertBinaryToMemo(const com::String& column, bool allowsNull) override;
    void convertClassificationToBoolean(const com::String& column, bool allowsNull) override;
    void dropForeignKey(const com::String& table, const com::String& key) override;
    void executeRenameTable(const com::String& oldName, const com::String& newName) override;
    void beginExplicitIdentities(const com::String& table) override;
    void endExplicitIdentities(const com::String& table) override;
    void executeRenameColumn(const com::String& oldName, ModelOfTableField* field, const com::String& newName,
                             const char* type, bool allowsNull, std::int32_t sqlType, std::int32_t length) override;

protected:
    const ColumnType* columnTypes() const override;
    void appendCreateHead(const com::String& table, bool generatedIdentity) override;
    com::String dropIndexStatement(const com::String& table, const com::String& index) const override;
};

// PostgreSQL: identities come from a sequence per table that the _identity column's default
// draws from, the one the database layer reads the last identity of.
class CreateDatabasePostgreSql : public CreateDatabaseWorker {
public:
    explicit CreateDatabasePostgreSql(odbc::Command* command);

    std::int32_t dbmsKind() const override;
    void createSequence(const com::String& table) override;
    void dropForeignKey(const com::String& table, const com::String& key) override;
    void executeRenameTable(const com::String& oldName, const com::String& newName) override;
    void beginExplicitIdentities(const com::String& table) override;
    void endExplicitIdentities(const com::String& table) override;
    void executeRenameColumn(const com::String& oldName, ModelOfTableField* field, const com::String& newName,
                             const char* type, bool allowsNull, std::int32_t sqlType, std::int32_t length) override;

    void lockDatabase() override;
    void unlockDatabase() override;
    bool makesTablesWhole() const override;
    bool indexesForeignKeys() const override;
    bool changesStructureInTransactions() const override;

protected:
    void alterToMemo(const com::String& column, bool allowsNull) override;
    const ColumnType* columnTypes() const override;
    void appendCreateHead(const com::String& table, bool generatedIdentity) override;
    bool keysInCreate(bool& toLaterTables) const override;
    void alterColumn(const com::String& column, const char* type, bool allowsNull) override;
    void alterToInteger(const com::String& column, bool allowsNull) override;
    com::String dropIndexStatement(const com::String& table, const com::String& index) const override;

private:
    // The sequence of the table's identities as a text literal for nextval and setval.
    com::String sequenceLiteral(const com::String& table) const;
    // Changes the column's type, converting its values by `conversion` (with %s for the column).
    void changeType(const com::String& column, const char* type, const char* conversion, bool allowsNull);
};

// Creates or completes the table of each schema table and its columns.
class CreateTable : public com::DisableCopying, public ModelOfTableVisitor {
public:
    explicit CreateTable(CreateDatabaseWorker& worker) : _worker(worker) {}
    // With `whole`, a new table is made with its keys and indexes where the product allows.
    void createTable(ModelOfTable* table, bool whole = false);

    void visitField(ModelOfTableField& field) override;
    void visitAlias(ModelOfTableAlias& field) override;
    void visitBinary(ModelOfTableBinary& field) override;
    void visitBoolean(ModelOfTableBoolean& field) override;
    void visitContent(ModelOfTableContent& field) override;
    void visitFormula(ModelOfTableFormula& field) override;
    void visitNames(ModelOfTableNames& field) override;
    void visitChoice(ModelOfTableChoice& field) override;
    void visitClassification(ModelOfTableClassification& field) override;
    void visitDate(ModelOfTableDate& field) override;
    void visitEFTSL(ModelOfTableEFTSL& field) override;
    void visitMemo(ModelOfTableMemo& field) override;
    void visitMoney(ModelOfTableMoney& field) override;
    void visitNumber(ModelOfTableNumber& field) override;
    void visitPercent(ModelOfTablePercent& field) override;
    void visitRefer(ModelOfTableRefer& field) override;
    void visitSpecial(ModelOfTableSpecial& field) override;
    void visitSequence(ModelOfTableSequence& field) override;
    void visitString(ModelOfTableString& field) override;
    void visitTime(ModelOfTableTime& field) override;
    void visitTimeOfDay(ModelOfTableTimeOfDay& field) override;

private:
    void integer(ModelOfTableField& field);

    CreateDatabaseWorker& _worker;
};

// Adds the foreign keys, unique indexes, plain indexes and singleton index of each schema table.
class ForeignKeys : public com::DisableCopying, public ModelOfTableVisitor {
public:
    explicit ForeignKeys(CreateDatabaseWorker& worker) : _worker(worker) {}
    void createKeys(ModelOfTable* table);
    void createUnique(ModelOfTableUnique* unique);
    void createIndex(ModelOfTableIndex* index);

    void visitField(ModelOfTableField& field) override;
    void visitChoice(ModelOfTableChoice& field) override;
    void visitRefer(ModelOfTableRefer& field) override;

private:
    // The reference columns' indexes come after the unique keys, which may already lead with them.
    void createReferenceIndexes(ModelOfTable* table);
    void addKeyOrIndex(const com::String& column, const com::String& referencedTable);

    CreateDatabaseWorker& _worker;
    ModelOfTable* _table = nullptr;
    bool _indexes = false;
};

}  // namespace framework
