// The in-memory image of one row of one table of the schema, and the statements that write it.
//
// A record holds one Value per column it works with (its ValueContainer list, in declaration
// order), the row's identity, its row version (the _ordinal column) and a present flag. It writes
// and runs the insert, update and delete of its row with bound parameters, keeps the system
// columns, and guards every update and delete with the row version it read: the writer that lost
// a race gets e::RecordHasChanged, the writer whose row is gone e::RecordNotFound.
//
// Record classes derive from it and declare their values as members; the record owns neither its
// table model (the schema outlives it) nor its values. A record is used by one thread at a time
// and takes no locks. Saves and removes run inside an odbc::Transaction, which the record joins:
// when the transaction ends without commit the record puts back the identity, row version and
// present flag it had when it joined, so a failed save of a new record can simply be repeated.
// Its values stay as they were set. A commit whose answer was lost (e::CommitOutcomeUnknown)
// leaves it as it wrote the row, which an update can repeat but never an insert: its next save
// first reads whether the row holds what it wrote, and starts again from what it had when it
// joined if not.
//
// A record over a table kept in memory (a page's or a thread's settings and options) holds its
// values in memory only: its saves, deletes and loads run no statement, and a load leaves the
// values as they are.
//
// System columns: _identity (issued by the database; before the insert where the product issues
// it then), _ordinal (1 on insert, one more on every change), _created and _modified
// (CURRENT_TIMESTAMP) on tables with timestamps, _singleton (always 0) on singleton tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "containers/comContains.h"
#include "core/comException.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/RefusedKey.h"
#include "records/Value.h"

namespace framework {
class ModelOfTable;
}

namespace fabrication {

class MultipleCommand;
class RecordAffect_;
class RecordChildren_;
class RecordDependant;
class RecordExtend_;
class RecordParts_;
class SequenceValue;
class SubQuery;
class SuperValue;

// A save stopped before its row reached the server: the value is null and its column takes none.
// The text is the form's own message naming the field, so that no statement reaches a person for
// what the page could have asked; an edit page shows it on the value's entry.
class RequiredValueMissing : public e::Failure {
public:
    explicit RequiredValueMissing(const Value& value);
    RequiredValueMissing(const RequiredValueMissing&) = default;
    const Value& value() const { return *_value; }

private:
    const Value* _value;
};

// A save stopped before its row reached the server: the value is a code of a column compared as
// the national files compare codes (framework::ModelOfTableField::comparedAsCode: in capitals,
// trailing blanks removed), and another row of the table holds the same code so compared. A
// duplicate, as the key of a server that compares so refuses it; the text is the field's own
// message, which an edit page shows on the value's entry.
class CodeTaken : public KeyTaken {
public:
    CodeTaken(const Value& value, const com::String& held);
    CodeTaken(const CodeTaken&) = default;
    const Value& value() const { return *values().front(); }
};

// A save stopped before its row reached the server: the value is a code (comparedAsCode) that
// begins with a blank. The national files write a code from its first column, so one read with a
// blank before it is another code to one reader and a fault to another; the text is the field's
// own message, which an edit page shows on the value's entry.
class CodeBeginsWithBlank : public e::Failure {
public:
    explicit CodeBeginsWithBlank(const Value& value);
    CodeBeginsWithBlank(const CodeBeginsWithBlank&) = default;
    const Value& value() const { return *_value; }

private:
    const Value* _value;
};

// The companions of a row go with it: the rows of its child lists and parts, its extensions, its
// super rows, the rows its save updates in turn (affects) and the rows that refer to it and go
// when it goes (dependants). Each companion lists itself with its record when constructed, in
// declaration order, and leaves the list when destroyed.
class Record : public com::DisableCopying,
               public ValueContainer,
               public com::Contains<Record, SuperValue>,
               public com::Contains<Record, RecordChildren_>,
               public com::Contains<Record, RecordExtend_>,
               public com::Contains<Record, RecordAffect_>,
               public com::Contains<Record, RecordDependant>,
               public com::Contains<Record, RecordParts_>,
               public com::Contains<Record, SubQuery>,
               public odbc::InTransaction {
public:
    using Supers = com::Contains<Record, SuperValue>;
    using Children = com::Contains<Record, RecordChildren_>;
    using Extensions = com::Contains<Record, RecordExtend_>;
    using Affects = com::Contains<Record, RecordAffect_>;
    using Dependants = com::Contains<Record, RecordDependant>;
    using Parts = com::Contains<Record, RecordParts_>;
    using SubQueries = com::Contains<Record, SubQuery>;

    // The table model is required (assertion "model").
    explicit Record(framework::ModelOfTable* model);
    // The record of a super table held by a SuperValue, which names it at once.
    Record(framework::ModelOfTable* model, SuperValue* owner);
    ~Record() override;

    // The ValueContainer face.
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    std::int32_t identity() const override { return _identity.value(); }
    bool isNew() const override { return _identity.isNull(); }
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    virtual framework::ModelOfTable* tableModel() const { return _model; }
    com::Atom* alias() const override { return _alias.alias(); }
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override { return _alias.tableName(table); }
    framework::ModelOfTable* model() const override { return _model; }
    // The table named in every insert, update, delete and select of the record's own row.
    virtual com::Atom* table() const { return _alias.table(); }
    // Gives the pair of a container joined into this record's select an alias no other holder of
    // the statement uses (a super record asks its holder).
    void makeAlias(TableAlias& alias) override;
    virtual void beforeSave(odbc::Transaction& transaction);
    virtual void afterSave(odbc::Transaction& transaction);
    bool isExtension() const override { return false; }
    // Sub-queries of the record's statements list themselves here (those of a query's sub-query
    // come up through it).
    void addSubQuery(SubQuery& subQuery) override;
    void removeSubQuery(SubQuery& subQuery) override;
    // Puts back the present flag, identity and row version saved when the record joined.
    void rollback() override;
    // A commit whose answer was lost: the record keeps what it wrote, and what it had when it
    // joined, until the commit is settled. Where the commit wrote a mark, the mark tells (another
    // session may have taken the identity of a row that was never stored, or written the same next
    // version). Without one its row tells, while the record is as it wrote it: an inserted row
    // there or not, a changed one at the version written or at the one before, a deleted one gone
    // or not; anything else tells nothing. Not stored, a record still as it wrote its row rolls
    // back.
    void commitUnsettled() override;
    odbc::CommitOutcome commitOutcome(odbc::Command& command) override;
    void commitNotStored() override;

    // Saves the row: inserts a new record, else updates it. save leaves immutable columns out of
    // the update, saveAll writes them; both touch _modified. The super rows go first; then the
    // row, its child lists, its affects and its extensions. Where rights are bound to the
    // transaction's command (WriteRights.h), save, saveAll, remove and updateValue ask them first.
    void save(odbc::Transaction& transaction) { saveAsked(transaction, 0); }
    void saveAll(odbc::Transaction& transaction) { saveAsked(transaction, 1); }
    void saveWith(odbc::Transaction& transaction, int updateMode, int touchModified);
    // Deletes the row (nothing for a new record), then blanks the record. Child lists, extensions
    // that go with their parent, parts and dependants go first; the affects run after the row.
    void remove(odbc::Transaction& transaction);
    // What the program deletes beside a row it deleted, in the same transaction: rows of its own that
    // name the row by its table and identity through no key (set once, before any delete).
    using RowRemoved = void (*)(odbc::Transaction& transaction, const framework::ModelOfTable& table,
                                std::int32_t identity);
    static void setRowRemoved(RowRemoved removed) { _rowRemoved = removed; }
    // Writes one value's column alone; the row must exist and the field be mutable.
    void updateValue(odbc::Transaction& transaction, Value& value);

    // Whether a save on the command would write what the row, its super rows, extensions and child
    // lists held when they were read, as a load on a command with rights bound keeps it: a save that
    // changes nothing. False where the read was not kept (a record read elsewhere, a new row, a
    // request of its own such as an archive mark).
    bool unchangedSinceStored(odbc::Command& command);
    // Keeps what a save on the command would write now, as the row stored: a load on a command with
    // rights bound does it, and so does an asked save once it went through.
    void rememberStored(odbc::Command& command);

    // A new row with nothing to save beside its own columns (no super record, list, extension
    // that is there, affect or value that acts around the insert), on a server whose insert gives
    // its rows back: it may go in with other rows of its table in one statement.
    bool insertsWithOthers(odbc::Command& command);
    // Saves such rows, all of one table, with as few statements as the count of parameters allows,
    // each row's identity coming back with them; each row's beforeSave and afterSave run as they
    // would for the row alone.
    static void insertTogether(odbc::Transaction& transaction, const std::vector<Record*>& rows);

    // A new row that insertsWithOthers would take but for its child lists and extensions (no
    // super record, affect, affect list or value that acts around the insert), on a server whose
    // insert gives its rows back.
    bool insertsWithCompanions(odbc::Command& command);
    // Saves such rows of one table as the save of each would, in fewer round trips: the rows as
    // insertTogether writes them, then the new rows of all their child lists that may go in
    // together, a table at a time, the other children one by one, then each row's extensions.
    static void saveNewTogether(odbc::Transaction& transaction, const std::vector<Record*>& rows);

    // The row statements. The container identity and field, when given, are written into the
    // insert as well (a row that continues another one).
    void insert(odbc::Command& command, odbc::Integer* containerIdentity = nullptr,
                const framework::ModelOfTableField* containerField = nullptr);
    // RequiredValueMissing for the first value that would write null into a column that takes
    // none (lacksRequired); an update leaves out the fields it does not write (immutable ones).
    void refuseMissingRequired(bool updating) const;
    // CodeBeginsWithBlank for the first code value (comparedAsCode) whose text begins with a
    // blank, and CodeTaken for the first that another row of the table holds, compared as codes
    // are (by the code's key), read on the command; an update asks only of a code not as read.
    void refuseTakenCodes(odbc::Command& command, bool updating) const;
    void refuseTakenCode(odbc::Command& command, const Value& value, bool updating) const;
    void update(odbc::Command& command, int updateMode, int touchModified);
    void deleteRow(odbc::Command& command);
    void updateValueRow(odbc::Command& command, Value& value);
    // The texts of those statements with their parameters bound to the command, not run. The
    // insert's identity parameter is written when the product issued it before the insert.
    void writeInsert(com::String& sql, odbc::Command& command, std::uint16_t& parameter, bool issuedBefore,
                     odbc::Integer* containerIdentity = nullptr,
                     const framework::ModelOfTableField* containerField = nullptr);
    void writeUpdate(com::String& sql, odbc::Command& command, std::uint16_t& parameter, int updateMode,
                     int touchModified);
    void writeDelete(com::String& sql, odbc::Command& command, std::uint16_t& parameter);
    void writeUpdateValue(com::String& sql, odbc::Command& command, std::uint16_t& parameter, Value& value);

    // A row read with its child list: the record keeps what its update would send as the row
    // stands (the update's columns and its parameters' bytes, Command::inputParameterImage), with
    // its extensions' and super rows' the same way. A later ordinary save whose update would send the very same
    // leaves the row and its version as they are: the row holds those values already. Its child
    // lists, affects and extensions are saved all the same, so what follows from the row (a rule
    // over its owner's values) is still written. A row with a request of its own (a stamp, an
    // archive mark) or a value sent at execution is not kept, and so always written. The command
    // must be idle; its parameters are reset.
    void rememberRead(odbc::Command& command);
    // Whether the record holds such an image of its row.
    bool remembersRead() const { return _readKnown; }

    // Identity and row version null, not present, every value cleared, every extension reset and
    // every child list emptied.
    void reset();
    // A new record that keeps its values: the next save inserts it, and its present children and
    // extensions, which become new with it, as copies; the old row keeps its own.
    void makeNew(bool present);
    // The row of another record of the same table (assertions "_model==as._model" and, for each
    // value, "as.findValue(valueAs, value->model())"), the child lists emptied; assignCommon skips
    // values the other lacks and keeps the lists.
    void assign(Record& as);
    void assignCommon(Record& as);

    // The columns of every select of the row: each value's column (and the joins it needs), then
    // the left join of each extension with its columns.
    void writeSelectColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& column);
    // The values' columns alone.
    void writeValueColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& column);
    // Identity, row version, then every value of a column, as result columns of the current row,
    // then each extension the same way (an absent extension row: null identity, not present).
    void readColumns(odbc::Command& command, std::uint16_t& column);
    // The values alone, without identity, row version or extensions.
    void readValueColumns(odbc::Command& command, std::uint16_t& column);
    void bindColumns(odbc::Command& command, std::uint16_t& column);
    // Raises the candidate past every alias the record's values and sub-queries use for the
    // naming pair's table.
    void makeAliases(const TableAlias& naming, com::String& candidate);

    // The companions' select texts: the left join of each extension of this record with its
    // columns (recursively), and the inner join of this record as the super row of its owner.
    void writeExtensionJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& column);
    void writeSuperJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& column);
    // This record as an extension read on its own: the row whose field holds the parent's
    // identity (none: the record is reset), then its own extensions the same way.
    void loadExtension(odbc::Command& command, std::int32_t parentIdentity, const framework::ModelOfTableField* field);
    void loadExtensions(odbc::Command& command);
    // This record saved as an extension: deleted when not present, else inserted with the parent's
    // identity in its field, or updated; then its child lists, affects and extensions.
    void saveExtension(odbc::Transaction& transaction, odbc::Integer& parentIdentity,
                       const framework::ModelOfTableField* field, int updateMode, int touchModified);
    void saveExtensions(odbc::Transaction& transaction, int updateMode, int touchModified);
    // The follow-up updates after the row's statement.
    void runAffects(odbc::Transaction& transaction);
    // Every affect record blank, every affect list empty, down through the children.
    void clearAffects();
    // The companions of a row just read: super rows' companions, child lists and parts lists.
    // Without a command on a query command of the application's database.
    void loadDependents(odbc::Command* command);
    // The same for each present extension read with the row, and for theirs in turn.
    void loadExtensionDependents(odbc::Command* command);
    // Empties every child list, with the preloaded children of a preloaded one; the extensions'
    // lists too.
    void preloadChildren();
    // Blank, with every extension below.
    void resetWithExtensions();

    // Loads. By identity: e::RecordNotFound when the row is gone. The others answer whether a row
    // was found and leave the record as it was when none is. Those without a command run on a new
    // query command of the application's database; the ...Using forms and loadUsing re-establish a
    // lost query connection and try again (a bounded number of times); select... try once.
    void load(std::int32_t identity);
    void loadUsing(odbc::Command* command, std::int32_t identity);
    void loadInTransaction(odbc::Transaction& transaction, std::int32_t identity);
    void selectByIdentity(odbc::Command* command, std::int32_t identity);
    bool loadByValue(Value& value);
    bool loadByValueUsing(odbc::Command* command, Value& value);
    bool selectByValue(odbc::Command* command, Value& value);
    bool loadByValues2(Value& value, Value& value2);
    bool loadByValues2Using(odbc::Command* command, Value& value, Value& value2);
    bool selectByValues2(odbc::Command* command, Value& value, Value& value2);
    bool loadByValues3Using(odbc::Command* command, Value& value, Value& value2, Value& value3);
    bool selectByValues3(odbc::Command* command, Value& value, Value& value2, Value& value3);
    bool loadByValues4Using(odbc::Command* command, Value& value, Value& value2, Value& value3, Value& value4);
    bool selectByValues4(odbc::Command* command, Value& value, Value& value2, Value& value3, Value& value4);
    bool loadSingleton();
    // The rows of the writer's table whose field holds the key, each read into the record next
    // gives (of the writer's class, new), with their companions as a load by identity reads them:
    // the rows in one select and each child list of all of them in one more, instead of a select
    // for each row and for each of its lists. The writer writes the selects and reads no row.
    static void loadRowsWhere(odbc::Command& command, Record& writer, const framework::ModelOfTableField* field,
                              std::int32_t key, const std::function<Record*()>& next);
    // The same for the rows whose field holds any of the keys (none: no statement), still in two
    // selects and one for each child list: a batch of owners read at once.
    static void loadRowsWhere(odbc::Command& command, Record& writer, const framework::ModelOfTableField* field,
                              const std::vector<std::int32_t>& keys, const std::function<Record*()>& next);
    // The first select of loadRowsWhere alone: the rows whose column ("_identity" or a field's
    // name) holds any of the keys (none: no statement), read and made present, their companions
    // not read, for a caller that reads only those it needs. The rows in the order read.
    static std::vector<Record*> readRowsWhere(odbc::Command& command, Record& writer, const char* column,
                                              const std::vector<std::int32_t>& keys,
                                              const std::function<Record*()>& next);
    // The row of this table whose reference (a value of this record) points at the row X of the
    // referred table. None refers to X: the reference is set to X and the record is not present,
    // so that a save inserts the referring row. X itself missing: false, the record untouched.
    bool loadThroughRefer(ReferValue& refer, std::int32_t identity);
    bool loadThroughReferUsing(odbc::Command* command, ReferValue& refer, std::int32_t identity);
    bool selectThroughRefer(odbc::Command* command, ReferValue& refer, std::int32_t identity);
    // The same through a reference held in an extension of this record (assertions
    // "this==extend.record()" and "&extend==refer.container()"). When no extension row refers to
    // X, the reference is set to X and the extension made present, this record not, so that a save
    // inserts both rows.
    bool loadThroughExtendRefer(RecordExtend_& extend, ReferValue& refer, std::int32_t identity);
    bool loadThroughExtendReferUsing(odbc::Command* command, RecordExtend_& extend, ReferValue& refer,
                                     std::int32_t identity);
    bool selectThroughExtendRefer(odbc::Command* command, RecordExtend_& extend, ReferValue& refer,
                                  std::int32_t identity);
    bool selectSingleton(odbc::Command* command);

    // Batches: the singleton select joins the batch; readFromMultiple reads the next result.
    void addSingletonSelect(MultipleCommand& batch);
    bool readFromMultiple(MultipleCommand& batch);

    // Sequences: the next number of the row's group, right after its insert; a move exchanges the
    // number with the neighbour inside the caller's transaction (the record does not join it).
    void nextInSequence(odbc::Command& command, SequenceValue& value) override;
    void moveDownInSequence(odbc::Transaction& transaction, SequenceValue& value, std::int32_t identity);
    void moveUpInSequence(odbc::Transaction& transaction, SequenceValue& value, std::int32_t identity);
    // The move of the row of that identity in a transaction of its own on the application's alter
    // command; a failure names the table and the sequence.
    void moveInOwnTransaction(SequenceValue& value, std::int32_t identity, bool down);
    // The same for this row in a transaction of its own on the application's alter command;
    // "Failed to move '%s' down for sequence '%s'" (or up) is added to a failure.
    void moveDownInSequence(SequenceValue& value) override;
    void moveUpInSequence(SequenceValue& value) override;

    // Before the insert of a row with a sequence: waits until no other transaction can still number
    // a row of the group (the lock ends with the transaction).
    void lockSequences(odbc::Command& command, SequenceValue& value);
    // Holds the value's group against other numbering transactions until this one ends.
    void lockSequenceGroup(odbc::Command& command, SequenceValue& value);
    // The statement that takes that lock on a product (empty where none is taken).
    static com::String sequenceLockText(std::int32_t dbmsKind, const com::Atom* table, const com::String& conditions);

    bool isPresent() const { return _present; }
    void setPresent(bool present) { _present = present; }
    odbc::Integer& identityBuffer() { return _identity; }
    const odbc::Integer& identityBuffer() const { return _identity; }
    odbc::Integer& rowVersion() { return _rowVersion; }
    const odbc::Integer& rowVersion() const { return _rowVersion; }
    TableAlias& tableAlias() { return _alias; }
    SuperValue* owner() const { return _owner; }

private:
    // save and saveAll: the write asked of the rights bound to the command, if any, then saveWith.
    void saveAsked(odbc::Transaction& transaction, int updateMode);
    // After a load on the command: its stored image where rights are bound to it.
    void rememberStoredWhereAsked(odbc::Command& command);
    // Visits each companion a save writes (super rows, then extensions, then the children of each
    // list that is no affect) until the visit answers false; answers whether it never did.
    bool everyCompanionWritten(const std::function<bool(Record& companion, bool super)>& visit);
    // Inserts (with the container's identity, when given) or updates the row, then saves its child
    // lists, runs its affects and saves its extensions.
    void saveRowAndCompanions(odbc::Transaction& transaction, odbc::Integer* containerIdentity,
                              const framework::ModelOfTableField* containerField, int updateMode, int touchModified);
    // The rows of insertTogether joined to the transaction, their beforeSave run, and inserted,
    // their identities read back.
    static void insertRows(odbc::Transaction& transaction, const std::vector<Record*>& rows);
    // Every extension new, not there and without companions (down through theirs): its save, a
    // delete of no row, sends nothing and only blanks it.
    bool extensionsAbsentAlone() const;
    // Joins the transaction; the first time, keeps what rollback puts back.
    void join(odbc::Transaction& transaction);
    // The identity of the row just inserted, from the insert's own result; the command is reset.
    void readReturnedIdentity(odbc::Command& command);
    bool hasTimestamps() const;
    bool isSingleton() const;
    // A table kept in memory has no table in the database: its records' statements are not run.
    bool inMemoryOnly() const;
    // The current version of the row of that identity, false when the row is gone (after an update
    // or delete that changed nothing). The command is reset.
    bool readCurrentVersion(odbc::Command& command, odbc::Integer& identity, odbc::Integer& version);
    // Identity, row version and present flag as the record wrote its row in a commit whose answer
    // was lost.
    bool asWritten() const;
    // "select [T].[_identity], [T].[_ordinal]", the columns and " from [T]".
    void writeRowSelect(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter);
    // A load of the first row that a select text (with its parameters bound) returns, with its
    // child lists and parts.
    bool selectFirstRow(odbc::Command& command, const com::String& sql);
    bool selectByValueList(odbc::Command* command, Value* const* values, int count);
    // The values of the sequence's group fields, in the key's order.
    void groupValues(SequenceValue& value, std::vector<Value*>& group);
    void writeGroupConditions(com::String& sql, odbc::Command& command, std::uint16_t& parameter,
                              const std::vector<Value*>& group);
    void moveInSequence(odbc::Transaction& transaction, SequenceValue& value, std::int32_t identity, bool down);
    // Serialises the writers of one table's sequences until the transaction ends.
    // The row of the other record; a value the other lacks fails the check (every value) or is
    // skipped.
    void assignFrom(Record& as, bool everyValue);
    // " where [_identity] = ? and [_ordinal] = ?" with both bound.
    void writeVersionTest(com::String& sql, odbc::Command& command, std::uint16_t& parameter);
    // Runs an update written with the version test: one more row version, or the failure that
    // tells a changed row from a missing one.
    void runVersionedUpdate(odbc::Command& command, const com::String& sql);
    // Runs a statement bound to the record's buffers; a refused one leaves none of them bound, and
    // one refused by a unique key of the table is a KeyTaken in the words of the record's values.
    void executeUnbindingOnFailure(odbc::Command& command, const com::String& sql);
    // The columns of the update after its head ("[_ordinal] = [_ordinal] + 1" and the change
    // time), with the version test.
    void writeUpdateColumns(com::String& sql, odbc::Command& command, std::uint16_t& parameter, int updateMode);
    // The image rememberRead keeps, of the row as the values stand now; false where none is told.
    bool updateImage(odbc::Command& command, std::string& image);
    // A value asks the update for a write of its own (a stamp, an archive mark): the image would
    // not tell it, and writing the update twice would carry the request out early.
    bool hasWriteRequest() const;
    // An update of a row read with its list, left out when it would send what the row holds.
    void updateUnlessAsRead(odbc::Command& command, int updateMode, int touchModified);

    bool _present = false;
    odbc::Integer _identity;
    framework::ModelOfTable* _model;
    odbc::Integer _rowVersion;
    bool _savedPresent = false;
    odbc::Integer _savedIdentity;
    odbc::Integer _savedRowVersion;
    bool _writtenPresent = false;
    odbc::Integer _writtenIdentity;
    odbc::Integer _writtenRowVersion;
    SuperValue* _owner = nullptr;
    TableAlias _alias;
    // The image of the row as read (rememberRead), and what rollback puts back of it.
    bool _readKnown = false;
    std::string _readImage;
    bool _savedReadKnown = false;
    std::string _savedReadImage;
    static inline RowRemoved _rowRemoved = nullptr;
    // What a save would have written as the row was read (rememberStored).
    bool _storedKnown = false;
    std::string _storedImage;
};

}  // namespace fabrication
