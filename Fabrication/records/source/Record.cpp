/*
 * Writes, reads, copies and deletes one table row together with its super rows, extensions, child
 * lists, parts and affects. A null _identity means the record has no stored row, so a save
 * inserts; otherwise it updates on condition that [_ordinal] still equals _rowVersion. A save
 * joins the transaction, which takes the snapshot rollback restores, then writes super rows, the
 * row itself, child lists, affects and extensions in that order. A load reads its columns back by
 * position, so the methods that write a select and those that read it must walk values and
 * extensions in the same order. Images of the update a record would send tell whether a save has
 * something to write.
 */
#include "records/Record.h"

#include "ApplicationQuery.h"
#include "AtomText.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/comObject.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "query/ApplicationDatabase.h"
#include "records/IdentifierValue.h"
#include "records/MultipleCommand.h"
#include "records/Numbering.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/RecordPart.h"
#include "records/ReferValue.h"
#include "records/RememberRowsRead.h"
#include "records/SequenceValue.h"
#include "records/SqlSelect.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/SuperValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "records/WriteRights.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableUnique.h"

namespace fabrication {

namespace {

// The atom is interned on the first call and kept in a function static, so later calls return the
// same pointer without another lookup.
com::Atom* identityAtom()
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

using atomtext::text;

// A model's title, or its name where it has none.
const char* titleOf(const com::String& title, const com::Atom* name)
{
    return title.isEmpty() ? text(name) : title.text();
}

}  // namespace

Record::Record(framework::ModelOfTable* model) : _model(model)
{
    COM_ASSERT(model);
    _alias.setTable(model->name());
}

Record::Record(framework::ModelOfTable* model, SuperValue* owner) : _model(model), _owner(owner)
{
    COM_ASSERT(model);
    _alias.setTable(model->name());
    // A record held by a SuperValue is joined into its holder's select by writeSuperJoin, so its
    // alias must differ from the names already used there. The holder's container picks it, since
    // this record alone cannot see them.
    if (owner)
        owner->container()->makeAlias(_alias);
}

Record::~Record() = default;

bool Record::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    // Tables are told apart by the address of their model, not by name. The record answers for its
    // own table first; the values are searched only when that fails, so the outer record wins over
    // a joined one of the same table.
    if (table == _model) {
        container = this;
        return true;
    }
    return findContainerOfTableInValues(container, table);
}

bool Record::asQuery(Query*&) { return false; }

bool Record::asRecord(Record*& record)
{
    record = this;
    return true;
}

bool Record::asWhere(Where*&) { return false; }

com::Atom* Record::identityColumn() const { return identityAtom(); }

// The request climbs through the owners to the outermost record, which sees the whole select.
// There the candidate starts as the table's name, with a 1 added when it is this record's own
// table: a second Person inside a Person record starts as Person1, while another table starts
// under its plain name. makeAliases may then change the candidate before it is set.
void Record::makeAlias(TableAlias& alias)
{
    if (_owner) {
        _owner->container()->makeAlias(alias);
        return;
    }
    com::String candidate;
    candidate.setText(text(alias.table()));
    if (alias.table() == _alias.table())
        candidate.appendCharacter('1');
    makeAliases(alias, candidate);
    alias.setAlias(candidate);
}

// One candidate string is handed by reference through the values, the subqueries and the
// extensions, so a change made by one is what the next one sees. For an extension its own alias is
// compared first, then whatever its contents have joined.
void Record::makeAliases(const TableAlias& naming, com::String& candidate)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
    SubQueries::Iterate subQueries(this);
    while (SubQuery* subQuery = subQueries.next())
        subQuery->makeAliases(naming, candidate);
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next()) {
        extension->tableAlias().avoid(naming, candidate);
        extension->makeAliases(naming, candidate);
    }
}

void Record::addSubQuery(SubQuery& subQuery) { SubQueries::add(&subQuery); }

void Record::removeSubQuery(SubQuery& subQuery)
{
    // Contains is inherited for several item types, hence the qualified call to reach the right
    // parent. A subquery that belongs to another record, or to none, is left where it is.
    if (subQuery.com::Contains<Record, SubQuery>::Item::parent() == this)
        SubQueries::remove(&subQuery);
}

void Record::beforeSave(odbc::Transaction&) {}

void Record::afterSave(odbc::Transaction&) {}

// Goes back to the snapshot join took, so it means something only after a join. The field values
// stay as the user left them. Restoring the identity matters most after an insert: were the new
// number kept, the next save would update a row that was never stored instead of inserting it.
void Record::rollback()
{
    _present = _savedPresent;
    _identity.assign(_savedIdentity);
    _rowVersion.assign(_savedRowVersion);
    // The rolled back update is undone: the row holds what it held when the record joined.
    _readKnown = _savedReadKnown;
    _readImage = _savedReadImage;
}

bool Record::hasTimestamps() const { return _model->createdField() != nullptr; }

bool Record::isSingleton() const { return _model->isSingleton(); }

bool Record::inMemoryOnly() const { return _model->isMemory(); }

// Notes the state the unanswered commit was to store. asWritten compares against it later, which
// tells a record still waiting for the answer from one that has been loaded again or blanked in
// the meantime.
void Record::commitUnsettled()
{
    _writtenPresent = _present;
    _writtenIdentity.assign(_identity);
    _writtenRowVersion.assign(_rowVersion);
}

bool Record::asWritten() const
{
    return _present == _writtenPresent && _identity.equals(_writtenIdentity) && _rowVersion.equals(_writtenRowVersion);
}

// Works out from the table whether a commit that gave no answer took effect. The change is
// recognised by comparing the state now with the snapshot of join: a new identity is an insert, a
// lost one a delete, and a raised version an update. A record that has moved on since, or lives
// only in memory, gives no evidence either way.
odbc::CommitOutcome Record::commitOutcome(odbc::Command& command)
{
    using odbc::CommitOutcome;
    if (inMemoryOnly() || !asWritten())
        return CommitOutcome::Unknown;
    odbc::Integer version;
    // An insert: the identity was null or another one at the join, so a row under the new identity
    // can be found only if the commit was stored.
    if (!_identity.isNull() && !_identity.equals(_savedIdentity))
        return readCurrentVersion(command, _identity, version) ? CommitOutcome::Stored : CommitOutcome::NotStored;
    // A delete: reset blanked the identity after the row went. The old identity is looked up
    // instead, and finding its row means the delete did not take effect. With no identity before
    // or after there was nothing to look for.
    if (_identity.isNull()) {
        if (_savedIdentity.isNull())
            return CommitOutcome::Unknown;
        return readCurrentVersion(command, _savedIdentity, version) ? CommitOutcome::NotStored : CommitOutcome::Stored;
    }
    // A row another writer changed or deleted since tells nothing of this one's update.
    if (_rowVersion.equals(_savedRowVersion) || !readCurrentVersion(command, _identity, version))
        return CommitOutcome::Unknown;
    // An update, told by the version alone. With 4 at the join and 5 written, a stored 5 means the
    // commit took effect and a stored 4 that it did not, while 6 is another writer's later change
    // and leaves the question open.
    if (version.equals(_rowVersion))
        return CommitOutcome::Stored;
    return version.equals(_savedRowVersion) ? CommitOutcome::NotStored : CommitOutcome::Unknown;
}

void Record::commitNotStored()
{
    // Read again or blanked since, it holds what the database told it.
    if (asWritten())
        rollback();
}

void Record::join(odbc::Transaction& transaction)
{
    // What a commit whose answer was lost left decides where this save starts from: repeating its
    // insert could write the row twice.
    if (odbc::UnsettledCommit* unsettled = unsettledCommit(); unsettled && asWritten()) {
        // Settling comes before the snapshot below because it may change the identity and the
        // version; a snapshot taken earlier would bring the unsettled state back on a rollback.
        com::AutoreleaseScope scope;
        unsettled->settle(*transaction.newCommand());
    }
    // A record may join the same transaction several times, for instance through saveExtension and
    // then remove. Only the first join takes the snapshot: a later one would store half-saved
    // state, and a rollback would return to the middle of the transaction instead of its start.
    if (!transaction.add(this))
        return;
    _savedPresent = _present;
    _savedIdentity.assign(_identity);
    _savedRowVersion.assign(_rowVersion);
    _savedReadKnown = _readKnown;
    _savedReadImage = _readImage;
}

// Wraps saveWith in the question whether the user may write the record. A new record needs the
// right to add. An existing one needs the right to edit unless the mode is 0 and nothing in it or
// its companions differs from what is stored, so saving an untouched record is not refused to
// someone who may only read it.
void Record::saveAsked(odbc::Transaction& transaction, int updateMode)
{
    odbc::Command& command = *transaction.command();
    WriteRights::Asked asked(command);
    if (asked.asking()) {
        // saveAll writes the immutable columns too, which the stored image leaves out.
        if (isNew())
            asked.ask(*this, WriteRights::Write::Add);
        else if (updateMode != 0 || !unchangedSinceStored(command))
            asked.ask(*this, WriteRights::Write::Edit);
    }
    saveWith(transaction, updateMode, 1);
    // The stored images are taken anew after the save, because identities and versions have moved;
    // without this the next save would find the record changed and ask for a right it does not
    // need.
    if (asked.asking()) {
        asked.done(*this);
        rememberStored(command);
    }
}

// Super rows are saved before the record's own row, since that row refers to them through a column
// holding their identity, which a new super row gets only from its insert. beforeSave runs after
// the join, so what it changes in the identity, version or present flag is undone by a rollback.
void Record::saveWith(odbc::Transaction& transaction, int updateMode, int touchModified)
{
    join(transaction);
    beforeSave(transaction);
    Supers::Iterate supers(this);
    while (SuperValue* super = supers.next())
        super->record().saveWith(transaction, updateMode, touchModified);
    saveRowAndCompanions(transaction, nullptr, nullptr, updateMode, touchModified);
    afterSave(transaction);
}

// Writes the row and what hangs from it. containerIdentity and containerField are used by an
// insert alone, to store the reference to the record an extension continues; an update leaves that
// column as it is. The child lists and extensions follow the row because they are given _identity,
// which a new row has only after its insert. Affects are run after the plain child lists, when
// those rows are in the table.
void Record::saveRowAndCompanions(odbc::Transaction& transaction, odbc::Integer* containerIdentity,
                                  const framework::ModelOfTableField* containerField, int updateMode, int touchModified)
{
    odbc::Command& command = *transaction.command();
    if (_identity.isNull()) {
        insert(command, containerIdentity, containerField);
    } else {
        // insert makes the same two checks itself, after its beforeInsert calls. For an existing
        // row they are made here, before the choice below, so they apply even when the update
        // turns out to be needless.
        if (!inMemoryOnly()) {
            refuseMissingRequired(true);
            refuseTakenCodes(command, true);
        }
        // The comparison with the row as read applies to mode 0 only. Another mode may write
        // immutable columns, which the image of mode 0 leaves out, so equal images would not prove
        // that there is nothing to write.
        if (_readKnown && updateMode == 0)
            updateUnlessAsRead(command, updateMode, touchModified);
        else
            update(command, updateMode, touchModified);
    }
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        if (!list->affect())
            list->save(transaction, _identity, updateMode, touchModified);
    runAffects(transaction);
    saveExtensions(transaction, updateMode, touchModified);
}

// Rows that hang from this one go first and the row itself last, so that no reference to it is
// left when it is deleted. A record without an identity asks for no right and deletes no row of
// its own, yet its lists are still walked and it ends up blank.
void Record::remove(odbc::Transaction& transaction)
{
    WriteRights::Asked asked(*transaction.command());
    if (!_identity.isNull())
        asked.ask(*this, WriteRights::Write::Delete);
    join(transaction);
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        if (!list->affect())
            list->remove(transaction);
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        if (extension->deleteWithParent())
            extension->remove(transaction);
    Parts::Iterate parts(this);
    while (RecordParts_* list = parts.next())
        if (!list->affect())
            list->remove(transaction);
    if (!_identity.isNull()) {
        Dependants::Iterate dependants(this);
        while (RecordDependant* dependant = dependants.next())
            dependant->removeDependants(transaction);
        deleteRow(*transaction.command());
        // The hook is called with the identity while the record still has it. It runs as well when
        // another user had already deleted the row, because deleteRow returns normally in that
        // case, but not for a table kept in memory.
        if (_rowRemoved != nullptr && _model != nullptr && !inMemoryOnly())
            _rowRemoved(transaction, *_model, _identity.value());
    }
    // The affects are recomputed when the row is already gone from the table, and before reset,
    // because the affect lists are given this record's identity.
    runAffects(transaction);
    reset();
}

// Brings up to date the records and lists that depend on this one. They are kept out of the
// ordinary walks over child lists, which skip a list whose affect() is true, so this is where they
// are written.
void Record::runAffects(odbc::Transaction& transaction)
{
    Affects::Iterate affects(this);
    while (RecordAffect_* affect = affects.next()) {
        // The flag is cleared first so that a load left over from an earlier run does not count:
        // the affect is saved only if this recompute both succeeds and loads it. It is saved with
        // touchModified 0, which leaves its [_modified] time alone.
        affect->_loaded = false;
        if (affect->recompute(transaction) && affect->_loaded)
            affect->saveWith(transaction, 0, 0);
    }
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        if (list->affect())
            list->applyAffect(transaction, identity());
}

// Blanks what earlier runs of the affects left behind, down through the tree. An affect list is
// emptied; a plain list keeps its children, and each child record is asked to clear its own
// affects in turn.
void Record::clearAffects()
{
    Affects::Iterate affects(this);
    while (RecordAffect_* affect = affects.next())
        affect->reset();
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next()) {
        if (list->affect()) {
            list->clear();
            continue;
        }
        RecordChildren_::Children::Iterate children(list);
        while (RecordChild_* child = children.next())
            child->record().clearAffects();
    }
}

void Record::saveExtension(odbc::Transaction& transaction, odbc::Integer& parentIdentity,
                           const framework::ModelOfTableField* field, int updateMode, int touchModified)
{
    join(transaction);
    // An extension that is no longer present loses its row, if it has one; without an identity
    // remove merely blanks it. remove joins the transaction again, which changes nothing after the
    // join above.
    if (!_present) {
        remove(transaction);
        return;
    }
    saveRowAndCompanions(transaction, &parentIdentity, field, updateMode, touchModified);
}

void Record::saveExtensions(odbc::Transaction& transaction, int updateMode, int touchModified)
{
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->saveExtension(transaction, _identity, extension->field(), updateMode, touchModified);
}

// Adds the extensions to the select with left joins, so a row that lacks one is still returned,
// with nulls in that extension's columns. For each extension the columns are its identity, its
// version, its values and then its own extensions, which is the order readColumns expects. In the
// nested call this extension's alias becomes the parent of the join.
void Record::writeExtensionJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    const char* parent = text(alias());
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next()) {
        const char* table = text(extension->table());
        const char* alias = text(extension->alias());
        const char* field = text(extension->field()->name());
        if (extension->tableAlias().isAliased())
            select.addJoin(" left join [%s] [%s] on [%s].[%s] = [%s].[_identity]", table, alias, alias, field, parent);
        else
            select.addJoin(" left join [%s] on [%s].[%s] = [%s].[_identity]", table, alias, field, parent);
        select.addColumn(", [%s].[_identity]", alias);
        select.addColumn(", [%s].[_ordinal]", alias);
        extension->writeValueColumns(select, command, column);
        extension->writeExtensionJoin(select, command, column);
    }
}

// Joins a super row to the record holding it, from the holder's column named after the SuperValue
// to the identity here. It is an inner join: a holder whose reference matches no super row does
// not appear in the result at all. The record must have an owner, which supplies both the alias
// and the column name.
void Record::writeSuperJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    COM_ASSERT(_owner);
    const char* table = text(this->table());
    const char* alias = text(this->alias());
    const char* holderAlias = text(_owner->container()->alias());
    const char* field = text(_owner->name());
    if (_alias.isAliased())
        select.addJoin(" inner join [%s] [%s] on [%s].[_identity] = [%s].[%s]", table, alias, alias, holderAlias,
                       field);
    else
        select.addJoin(" inner join [%s] on [%s].[_identity] = [%s].[%s]", table, alias, holderAlias, field);
    select.addColumn(", [%s].[_identity]", alias);
    select.addColumn(", [%s].[_ordinal]", alias);
    writeSelectColumns(select, command, column);
}

// Reads an extension by the field that refers to its parent, not by its own identity, which the
// caller does not know. The result is always definite: either the row's values with the present
// flag set, or a blank record, so nothing of a previously loaded parent remains.
void Record::loadExtension(odbc::Command& command, std::int32_t parentIdentity,
                           const framework::ModelOfTableField* field)
{
    const char* table = text(this->table());
    SqlSelect select(false);
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", table, table);
    std::uint16_t parameter = 0;
    writeValueColumns(select, command, parameter);
    select.from(this->table());
    select.appendText(" where [%s].[%s] = ?", table, text(field->name()));
    odbc::Integer parent(parentIdentity);
    // The numbering goes on from whatever the value columns have bound, since their markers stand
    // earlier in the text than the one in the where clause.
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, parent);
    command.executeRepeated(select.text());
    bool found = command.fetch();
    if (found) {
        preloadChildren();
        std::uint16_t column = 0;
        command.getInteger(nextNumber(column), _identity);
        command.getInteger(nextNumber(column), _rowVersion);
        readValueColumns(command, column);
        _present = true;
    } else {
        reset();
    }
    // The command has to be free before the next line, which runs further selects on it. When no
    // row was found the identity is null by now, and loadExtensions then blanks the nested
    // extensions without asking the server.
    command.reset();
    // Its own extensions are not in the select: read them the same way, so that a later save
    // updates them instead of inserting a second row.
    loadExtensions(command);
}

// A parent without a row cannot have extension rows either, so its extensions are blanked all the
// way down. Otherwise each is read with a select of its own.
void Record::loadExtensions(odbc::Command& command)
{
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next()) {
        if (_identity.isNull())
            extension->resetWithExtensions();
        else
            extension->loadExtension(command, identity(), extension->field());
    }
}

void Record::resetWithExtensions()
{
    reset();
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->resetWithExtensions();
}

// Gets the child lists and parts ready for a row about to be read, so it belongs before the
// columns are read and dependents loaded. Affect lists are left out because loadDependents does
// not fill them.
void Record::preloadChildren()
{
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        if (!list->affect())
            list->preload();
    Parts::Iterate parts(this);
    while (RecordParts_* list = parts.next())
        if (!list->affect())
            list->preload();
    // The extensions are read in the same select: their lists start again with the row too.
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->preloadChildren();
}

void Record::loadDependents(odbc::Command* command)
{
    // Without a command the method calls itself with the application's query command, inside an
    // autorelease scope that covers the whole load.
    if (!command) {
        com::AutoreleaseScope scope;
        loadDependents(framework::ApplicationDatabase::queryCommand());
        return;
    }
    // Super rows come before the test of the identity, so their lists are loaded even when this
    // record has no row. Its own children and parts are found through its identity and need one.
    Supers::Iterate supers(this);
    while (SuperValue* super = supers.next())
        super->record().loadDependents(command);
    if (_identity.isNull())
        return;
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        if (!list->affect())
            list->load(*command, identity());
    Parts::Iterate parts(this);
    while (RecordParts_* list = parts.next())
        if (!list->affect())
            list->load(*command, identity());
}

void Record::loadExtensionDependents(odbc::Command* command)
{
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next()) {
        // A new extension has no row that lists could belong to. The walk still goes on into its
        // own extensions, each of which is tested for itself.
        if (!extension->isNew())
            extension->loadDependents(command);
        extension->loadExtensionDependents(command);
    }
}

// Writes one column of an existing row without saving the rest of the record, its super rows or
// its children. The value must belong to this record and its field must not be immutable. The
// version test still applies, so a row changed by someone else in the meantime is refused as in a
// full save.
void Record::updateValue(odbc::Transaction& transaction, Value& value)
{
    COM_ASSERT(!_identity.isNull());
    if (!containsValue(&value))
        throw e::Assertion("containsValue(value)", __FILE__, __LINE__);
    COM_ASSERT(!value.model()->immutable());
    odbc::Command& command = *transaction.command();
    WriteRights::Asked asked(command);
    asked.ask(*this, WriteRights::Write::Edit);
    join(transaction);
    refuseTakenCode(command, value, true);
    updateValueRow(command, value);
    // The row's version has moved and one column has changed, so the image taken at the load no
    // longer describes the row; the next save must send its update.
    _readKnown = false;
    if (asked.asking())
        rememberStored(command);
}

// Runs a prepared statement and takes care of its bound parameters if it fails. A duplicate key is
// first handed to throwKeyTaken, which can name the field concerned; the bare throw behind it
// passes the server's own refusal on if that call returns.
void Record::executeUnbindingOnFailure(odbc::Command& command, const com::String& sql)
{
    try {
        command.executeRepeated(sql);
    } catch (e::NothingChanged&) {
        // The parameters stay bound on this path. runVersionedUpdate catches the exception and
        // unbinds them itself, before it looks up the row's current version.
        throw;
    } catch (e::Duplicate& refused) {
        command.resetParametersQuietly();
        throwKeyTaken(*this, refused, command.dbmsKind());
        throw;
    } catch (...) {
        // The parameters point into this record's buffers: left bound after a refused statement,
        // the command's next statement would send what lies there once the record is gone, and
        // the MariaDB client reads a length out of freed memory.
        command.resetParametersQuietly();
        throw;
    }
}

// Adds the row and learns its identity in one of three ways: issued by nextIdentity before the
// insert, returned by the insert itself, or asked for with lastIdentity afterwards. Both checks
// follow beforeInsert, so they judge the values as that call left them. afterInsert comes last,
// when the identity and version are known to the values.
void Record::insert(odbc::Command& command, odbc::Integer* containerIdentity,
                    const framework::ModelOfTableField* containerField)
{
    if (inMemoryOnly())
        return;
    Values::Iterate before(this);
    while (Value* value = before.next())
        value->beforeInsert(command);
    refuseMissingRequired(false);
    refuseTakenCodes(command, false);
    com::String tableText;
    tableText.setAtom(table());
    bool issuedBefore = command.nextIdentity(tableText, _identity);
    std::uint16_t parameter = 0;
    com::String sql;
    writeInsert(sql, command, parameter, issuedBefore, containerIdentity, containerField);
    // The identity comes back with the insert where the server can say it: one round trip less
    // for every row a save adds. The text is prepared once a connection: a table's new rows differ
    // only in their values, and planning the insert again for every row was half of what a save
    // of a person cost PostgreSQL.
    if (!issuedBefore && command.insertReturnsRow()) {
        sql.appendText(" returning [_identity]");
        executeUnbindingOnFailure(command, sql);
        readReturnedIdentity(command);
    } else {
        executeUnbindingOnFailure(command, sql);
        command.resetParameters();
        if (!issuedBefore)
            command.lastIdentity(tableText, _identity);
    }
    // The same number that writeInsert puts into [_ordinal] as a literal. If the two differed, the
    // first update after the insert would match no row and report it as changed by someone else.
    _rowVersion.set(1);
    Values::Iterate after(this);
    while (Value* value = after.next())
        value->afterInsert(command);
}

// An update skips the immutable fields, which it normally does not write: a row stored with such a
// field blank can still be saved. An insert checks them all.
void Record::refuseMissingRequired(bool updating) const
{
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        if (updating && value->model() != nullptr && value->model()->immutable())
            continue;
        if (value->lacksRequired())
            throw RequiredValueMissing(*value);
    }
}

void Record::refuseTakenCodes(odbc::Command& command, bool updating) const
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        refuseTakenCode(command, *value, updating);
}

// Looks for another row holding the same code before the write, so the user is told which value is
// taken. It applies to fields of this record's own table that have a code key and a column; other
// values pass at once.
void Record::refuseTakenCode(odbc::Command& command, const Value& value, bool updating) const
{
    const framework::ModelOfTableField* model = value.model();
    if (model == nullptr || model->codeKey() == nullptr || model->table() != _model || value.isMemory())
        return;
    // The identifier writes the code's key beside the code; another kind of value would leave the
    // key behind.
    const auto* identifier = dynamic_cast<const IdentifierValue*>(&value);
    if (identifier == nullptr)
        throw e::Assertion("dynamic_cast<const IdentifierValue*>(&value)", __FILE__, __LINE__);
    // An update whose code is as it was read needs no search, since the row already holds that
    // code. A blank code is not compared either.
    if (!model->comparedAsCode() || identifier->isNull() || (updating && identifier->sameAsRead()))
        return;
    if (identifier->string().text()[0] == ' ')
        throw CodeBeginsWithBlank(value);
    // An earlier load by this code found no row and noted it on the value, so the same question is
    // not put to the server twice. An update does not rely on that note.
    if (!updating && identifier->knownNoRowOfCode())
        return;
    // The key's unique index answers from one entry on every server; the row found is told
    // from this one by its identity.
    const framework::ModelOfTableString* keyModel = model->codeKey();
    odbc::CharN key(keyModel->length());
    key.setString(codeKeyOf(identifier->string()));
    std::uint16_t parameter = 0;
    command.bindCharParameter(nextNumber(parameter), InputParameter, key);
    odbc::Integer identity;
    odbc::CharN held(static_cast<const framework::ModelOfTableString*>(model)->length() + 1);
    com::String taken;
    bool found = false;
    try {
        // Planned once a connection: an import asks it before every row it adds.
        command.executeRepeated(com::String::formatted("select [_identity], [%s] from [%s] where [%s] = ?",
                                                       text(model->name()), text(table()), text(keyModel->name())));
        // A new record clashes with any row found. A stored one clashes only with a row of another
        // identity: for record 7, finding row 7 is no clash and the loop goes on, while row 9 ends
        // it. The text kept in taken is the code as the other row writes it, which may differ from
        // the one entered though their keys are equal.
        while (!found && command.fetch()) {
            command.getInteger(1, identity);
            command.getChar(2, held);
            found = _identity.isNull() || identity.value() != _identity.value();
            taken = held.toString();
        }
    } catch (...) {
        // The parameter points into this frame's buffer.
        command.resetQuietly();
        command.resetParametersQuietly();
        throw;
    }
    command.reset();
    command.resetParameters();
    if (found)
        throw CodeTaken(value, taken);
}

CodeTaken::CodeTaken(const Value& value, const com::String& held)
    : KeyTaken(nullptr, {&value}, textTakenWords(value, held), nullptr, com::String())
{}

// The cast needs a value that holds text. refuseTakenCode throws this only after it has
// established that the value is an IdentifierValue.
CodeBeginsWithBlank::CodeBeginsWithBlank(const Value& value)
    : e::Failure(com::String::formatted(
          "%s \"%s\" begins with a blank, which the national files would read as another code: remove the blank",
          framework::localize(value.model()->title()).cString(),
          static_cast<const StringValue&>(value).string().cString())),
      _value(&value)
{}

RequiredValueMissing::RequiredValueMissing(const Value& value)
    : e::Failure(
          com::String::formatted("%s cannot be left blank!", framework::localize(value.model()->title()).cString())),
      _value(&value)
{}

// The stricter of the two tests for a shared insert: on top of insertsWithCompanions it wants no
// child lists and nothing to save in the extensions, because insertTogether saves neither.
bool Record::insertsWithOthers(odbc::Command& command)
{
    return !Children::first() && insertsWithCompanions(command) && extensionsAbsentAlone();
}

// True when saving the extensions would do no more than blank them: each is absent, has no row to
// delete and holds no super rows, lists, affects or parts, and the same goes for its own
// extensions. insertTogether can then reset them instead of saving them.
bool Record::extensionsAbsentAlone() const
{
    Extensions::Iterate extensions(this);
    while (const RecordExtend_* extension = extensions.next())
        if (extension->_present || !extension->_identity.isNull() || extension->Supers::first() ||
            extension->Children::first() || extension->Affects::first() || extension->Parts::first() ||
            !extension->extensionsAbsentAlone())
            return false;
    return true;
}

namespace {

// The row of a statement of several that holds what the refused key holds: the later of two rows
// of the statement whose values of the key are the same, the row itself of a statement of one, and
// null where the server met a stored row's key and the refusal does not say which row it was.
Record* refusedOfRows(const std::vector<Record*>& rows, std::size_t first, std::size_t end, const e::Duplicate& refused,
                      std::int32_t dbmsKind)
{
    const framework::ModelOfTableUnique* key = uniqueOfRefusal(refused, rows[first]->model(), dbmsKind);
    if (key == nullptr)
        return rows[first];
    // Turns a row's values of the key into text, so that two rows can be compared as the user
    // would see them. A null value and a field the row does not hold both count as empty text.
    const auto words = [&](const Record& row) {
        return keyTakenWords(*key, [&](const framework::ModelOfTableField& field) {
            Record::Values::Iterate walk(&row);
            while (const Value* value = walk.next())
                if (value->model() == &field)
                    return value->isNull() ? com::String() : value->displayText();
            return com::String();
        });
    };
    // With the codes A, B, A the third row is returned, being the first whose key repeats an
    // earlier one. The pairwise comparison runs only after a refusal, and over one statement's
    // rows, which insertRows limits to 100.
    for (std::size_t later = first + 1; later < end; ++later)
        for (std::size_t earlier = first; earlier < later; ++earlier)
            if (words(*rows[later]).equals(words(*rows[earlier])))
                return rows[later];
    return end - first == 1 ? rows[first] : nullptr;
}

}  // namespace

// Inserts rows of one table that have nothing else to save, as insertsWithOthers requires. The
// right to add is asked for every row before the first is written, so a refusal leaves none of
// them inserted.
void Record::insertTogether(odbc::Transaction& transaction, const std::vector<Record*>& rows)
{
    WriteRights::Asked asked(*transaction.command());
    for (Record* row : rows)
        asked.ask(*row, WriteRights::Write::Add);
    insertRows(transaction, rows);
    for (Record* row : rows) {
        // As the save of each absent extension would leave it.
        Extensions::Iterate extensions(row);
        while (RecordExtend_* extension = extensions.next())
            extension->reset();
        row->afterSave(transaction);
        asked.done(*row);
    }
}

// Tells whether the row may share one insert statement with others, its child lists being saved
// afterwards. The server must return the identities. Super rows would have to be written first,
// and affects run afterwards. A value that acts around the insert is ruled out because insertRows
// does not call beforeInsert or afterInsert.
bool Record::insertsWithCompanions(odbc::Command& command)
{
    if (!_identity.isNull() || inMemoryOnly() || !command.insertReturnsRow() || Supers::first() || Affects::first())
        return false;
    Children::Iterate lists(this);
    while (const RecordChildren_* list = lists.next())
        if (list->affect())
            return false;
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (value->actsAroundInsert())
            return false;
    return true;
}

// Saves many new records of one table with few statements: first all the rows, then the children
// that can share an insert, then each record's extensions. The parents must go first because their
// identities are handed to the child lists. Each record has to satisfy insertsWithCompanions, as
// no super rows or affects are handled here.
void Record::saveNewTogether(odbc::Transaction& transaction, const std::vector<Record*>& rows)
{
    WriteRights::Asked asked(*transaction.command());
    for (Record* row : rows)
        asked.ask(*row, WriteRights::Write::Add);
    insertRows(transaction, rows);
    // The children that go in together, a group for each table in the order first met.
    std::vector<std::vector<Record*>> groups;
    for (Record* row : rows) {
        Children::Iterate lists(row);
        while (RecordChildren_* list = lists.next()) {
            // Receives the children that the list leaves to be inserted in a shared statement, and
            // may stay empty.
            std::vector<Record*> together;
            list->saveLeavingTogether(transaction, row->_identity, 0, 1, together);
            if (together.empty())
                continue;
            // One insert statement names one table, so the children are gathered by model. Two
            // parents with three child rows each in the same table give one group of six, written
            // by a single call.
            auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Record*>& each) {
                return each.front()->model() == together.front()->model();
            });
            if (group == groups.end())
                groups.push_back(std::move(together));
            else
                group->insert(group->end(), together.begin(), together.end());
        }
    }
    for (const std::vector<Record*>& group : groups)
        insertTogether(transaction, group);
    for (Record* row : rows) {
        row->saveExtensions(transaction, 0, 1);
        row->afterSave(transaction);
        asked.done(*row);
    }
}

// Inserts the rows with as few statements as possible. All rows are joined and checked before the
// first statement, so a missing value in the last row is found before anything is written. Two
// rows of the batch with the same new code both pass the check, which looks at stored rows; the
// server then refuses the statement as a duplicate.
void Record::insertRows(odbc::Transaction& transaction, const std::vector<Record*>& rows)
{
    // At most this many rows a statement keeps within every product's count of parameters.
    constexpr std::size_t PerStatement = 100;
    odbc::Command& command = *transaction.command();
    for (Record* row : rows) {
        row->join(transaction);
        row->beforeSave(transaction);
        row->refuseMissingRequired(false);
        row->refuseTakenCodes(command, false);
    }
    // For 250 rows the statements cover rows 0 to 99, 100 to 199 and 200 to 249. Parameter numbers
    // start again with each statement.
    for (std::size_t first = 0; first < rows.size(); first += PerStatement) {
        const std::size_t end = std::min(rows.size(), first + PerStatement);
        std::uint16_t parameter = 0;
        com::String sql;
        rows[first]->writeInsert(sql, command, parameter, false);
        for (std::size_t i = first + 1; i < end; ++i) {
            // The same columns: only the row's values, bound after those before it, are added.
            com::String one;
            // The whole insert is written for each further row, mainly to bind its parameters
            // after those already bound. Of the text only the part from the opening bracket of the
            // values is kept: a row written as ") values (1, ?)" adds ", (1, ?)" to the statement.
            // The search depends on the exact wording in writeInsert, so both must change
            // together.
            rows[i]->writeInsert(one, command, parameter, false);
            const char* values = std::strstr(one.cString(), ") values (");
            COM_ASSERT(values);
            sql.appendText(", ");
            sql.appendText(values + std::strlen(") values "));
        }
        // The server gives the identities back in the order of the rows, as it numbers them.
        sql.appendText(" returning [_identity]");
        try {
            command.executeRepeated(sql);
        } catch (e::Duplicate& refused) {
            command.resetParametersQuietly();
            if (Record* row = refusedOfRows(rows, first, end, refused, command.dbmsKind()))
                throwKeyTaken(*row, refused, command.dbmsKind());
            else
                throwKeyTakenAmong(*rows[first]->model(), refused, command.dbmsKind());
            throw;
        }
        std::size_t i = first;
        // The n-th identity returned goes to the n-th row of this statement. If fewer come back
        // than rows were sent, the remaining records would have no identity and a later save would
        // insert them twice, hence the failure below.
        while (i < end && command.fetch()) {
            command.getInteger(1, rows[i]->_identity);
            rows[i]->_rowVersion.set(1);
            ++i;
        }
        command.reset();
        if (i < end)
            throw e::Failure("No record available whilst getting ODBC identity");
    }
}

void Record::readReturnedIdentity(odbc::Command& command)
{
    // The old number is dropped first, so a failure below leaves the record without an identity
    // and not with one that belongs to no row.
    _identity.setNull();
    if (!command.fetch()) {
        command.resetQuietly();
        throw e::Failure("No record available whilst getting ODBC identity");
    }
    command.getInteger(1, _identity);
    command.reset();
}

// Writes the text of an insert and binds its parameters. Columns and values are written in two
// passes under the same conditions, and the parameters are bound in the first one, so the
// identity, the container's identity and the values must keep the same order in both. The markers
// in the second pass would otherwise receive each other's values.
void Record::writeInsert(com::String& sql, odbc::Command& command, std::uint16_t& parameter, bool issuedBefore,
                         odbc::Integer* containerIdentity, const framework::ModelOfTableField* containerField)
{
    bool timestamps = hasTimestamps();
    bool singleton = isSingleton();
    sql.format("insert into [%s] ([_ordinal]", text(table()));
    if (timestamps)
        sql.appendText(", [_created], [_modified]");
    if (singleton)
        sql.appendText(", [_singleton]");
    if (issuedBefore) {
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
        sql.appendText(", [_identity]");
    }
    if (containerField) {
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, *containerIdentity);
        sql.appendFormat(", [%s]", text(containerField->name()));
    }
    Values::Iterate columns(this);
    while (Value* value = columns.next())
        value->writeInsertColumn(sql, command, parameter);

    sql.appendText(") values (1");
    if (timestamps)
        sql.appendText(", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP");
    if (singleton)
        sql.appendText(", 0");
    if (issuedBefore)
        sql.appendText(", ?");
    if (containerField)
        sql.appendText(", ?");
    Values::Iterate values(this);
    while (Value* value = values.next())
        value->writeInsertValue(sql);
    sql.appendText(")");
}

// Returns false when the row is gone, and then leaves version as it was. The callers use the
// difference to tell a deleted row from a changed one. The cursor is closed either way, so the
// command can be used again at once.
bool Record::readCurrentVersion(odbc::Command& command, odbc::Integer& identity, odbc::Integer& version)
{
    std::uint16_t parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, identity);
    command.execute(com::String::formatted("select [_ordinal] from [%s] where [_identity] = ?", text(table())));
    bool found = command.fetch();
    if (found)
        command.getInteger(1, version);
    command.reset();
    return found;
}

// The server raises the version itself, and runVersionedUpdate repeats the step in memory. The
// time of change is set only for touchModified 1; the affects are saved with 0 and keep theirs.
void Record::writeUpdate(com::String& sql, odbc::Command& command, std::uint16_t& parameter, int updateMode,
                         int touchModified)
{
    sql.format("update [%s] set [_ordinal] = [_ordinal] + 1", text(table()));
    if (hasTimestamps() && touchModified == 1)
        sql.appendText(", [_modified] = CURRENT_TIMESTAMP");
    writeUpdateColumns(sql, command, parameter, updateMode);
}

void Record::writeUpdateColumns(com::String& sql, odbc::Command& command, std::uint16_t& parameter, int updateMode)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        // Immutable columns are left out unless the mode is 1 or the value itself asks to be
        // written. A value without a model is always written.
        if (updateMode != 1 && value->model() && value->model()->immutable() && !value->writeImmutable())
            continue;
        value->writeUpdateColumn(sql, command, parameter);
    }
    writeVersionTest(sql, command, parameter);
}

// The update matches the row only while its version is the one this record read, so two users who
// loaded version 3 cannot both save: the first makes it 4 and the second finds nothing to update.
// The two parameters come last, as their markers do in the text.
void Record::writeVersionTest(com::String& sql, odbc::Command& command, std::uint16_t& parameter)
{
    sql.appendText(" where [_identity] = ? and [_ordinal] = ?");
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _rowVersion);
}

void Record::update(odbc::Command& command, int updateMode, int touchModified)
{
    if (inMemoryOnly())
        return;
    std::uint16_t parameter = 0;
    com::String sql;
    writeUpdate(sql, command, parameter, updateMode, touchModified);
    runVersionedUpdate(command, sql);
    // The row now holds what the record wrote, at a version the image does not know.
    _readKnown = false;
}

// A stamped time or a pending request to archive has to reach the server even if the values look
// as they did when read. updateImage gives up on such a record, so that its update is not taken
// for needless.
bool Record::hasWriteRequest() const
{
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        if (auto* time = dynamic_cast<const TimeValue*>(value); time && time->isStamped())
            return true;
        if (auto* archived = dynamic_cast<const ArchivedValue*>(value);
            archived && archived->request() != ArchivedValue::NoRequest)
            return true;
    }
    return false;
}

// Builds what an update of mode 0 would send, without running it: the text of the columns and the
// version test, a zero byte, then the image of the bound parameters. The identity and row version
// are among these, so a row at a newer version gives another image. On false the content of image
// is not to be used; the callers that keep it clear it.
bool Record::updateImage(odbc::Command& command, std::string& image)
{
    image.clear();
    if (inMemoryOnly() || _identity.isNull() || hasWriteRequest())
        return false;
    std::uint16_t parameter = 0;
    com::String sql;
    writeUpdateColumns(sql, command, parameter, 0);
    image.assign(sql.cString(), std::size_t(sql.length()));
    image.push_back('\0');
    const bool known = command.inputParameterImage(image);
    command.resetParameters();
    return known;
}

// Takes the image that lets a later save skip a needless update. Absent records get none.
// Extensions and super rows each keep their own, so one of them can be written while the others
// are skipped.
void Record::rememberRead(odbc::Command& command)
{
    _readKnown = _present && updateImage(command, _readImage);
    if (!_readKnown)
        _readImage.clear();
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->rememberRead(command);
    Supers::Iterate supers(this);
    while (SuperValue* super = supers.next())
        super->record().rememberRead(command);
}

namespace {
// Kept per thread, so a load on one thread is not affected by a RememberRowsRead held on another.
thread_local bool rememberingRowsRead = false;
}

RememberRowsRead::RememberRowsRead() : _before(rememberingRowsRead) { rememberingRowsRead = true; }

// Restores the earlier setting instead of clearing it, so an inner scope that ends does not switch
// the remembering off for the outer one.
RememberRowsRead::~RememberRowsRead() { rememberingRowsRead = _before; }

bool RememberRowsRead::held() { return rememberingRowsRead; }

// Visits the records that a save of this one writes along with it, apart from the affects, and
// stops at the first visit that answers false. The flag tells the visitor a super row, which is
// saved whatever its present flag says. The visit does not descend by itself: a visitor that wants
// the whole tree calls on each companion in turn.
bool Record::everyCompanionWritten(const std::function<bool(Record& companion, bool super)>& visit)
{
    Supers::Iterate supers(this);
    while (SuperValue* super = supers.next())
        if (!visit(super->record(), true))
            return false;
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        if (!visit(*extension, false))
            return false;
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next()) {
        if (list->affect())
            continue;
        RecordChildren_::Children::Iterate children(list);
        while (RecordChild_* child = children.next())
            if (!visit(child->record(), false))
                return false;
    }
    return true;
}

// Keeps an image beside _readImage for another purpose: it is compared to decide whether a save
// needs the right to edit, not whether to send the update. The two are dropped at different times.
void Record::rememberStored(odbc::Command& command)
{
    // A row just inserted is there whatever its present flag says; an absent companion with an
    // identity is there until its owner's save deletes it.
    _storedKnown = updateImage(command, _storedImage);
    if (!_storedKnown)
        _storedImage.clear();
    everyCompanionWritten([&](Record& companion, bool) {
        companion.rememberStored(command);
        return true;
    });
}

// The images cost a pass over the whole tree, so they are built only when rights are bound to the
// command. Otherwise an image left from an earlier load is dropped, as it would describe another
// row.
void Record::rememberStoredWhereAsked(odbc::Command& command)
{
    if (WriteRights::boundTo(command) != nullptr) {
        rememberStored(command);
        return;
    }
    _storedKnown = false;
    _storedImage.clear();
}

bool Record::unchangedSinceStored(odbc::Command& command)
{
    std::string now;
    // A record that cannot be compared counts as changed, so in doubt the right to edit is asked
    // for.
    if (!_storedKnown || !updateImage(command, now) || now != _storedImage)
        return false;
    // A companion is unchanged when it is saved as it was read, or stays away as a new row that is
    // not there; one to be deleted, or new and there, is a change. A super row is always saved.
    return everyCompanionWritten([&](Record& companion, bool super) {
        if (super || companion.isPresent())
            return companion.unchangedSinceStored(command);
        return companion.isNew();
    });
}

// Leaves the row untouched when the update would send what was read, so its version and time of
// change do not move and other users' copies stay current. If no image can be made, the update is
// sent.
void Record::updateUnlessAsRead(odbc::Command& command, int updateMode, int touchModified)
{
    std::string now;
    if (updateImage(command, now) && now == _readImage)
        return;
    update(command, updateMode, touchModified);
}

// Runs an update that carries the version test and finds out why it matched nothing. A row that is
// still there has been changed by someone else; one that is not has been deleted. The two cases
// throw different exceptions.
void Record::runVersionedUpdate(odbc::Command& command, const com::String& sql)
{
    // An update's text comes back for every row of its table a save writes (an event's module
    // rows, the module enrolments their rule brings up to date): prepared once a connection, it
    // is planned once instead of once a row.
    bool nothingChanged = false;
    try {
        executeUnbindingOnFailure(command, sql);
    } catch (e::NothingChanged&) {
        nothingChanged = true;
    }
    // Must come before readCurrentVersion, which binds its own first parameter on the same
    // command.
    command.resetParameters();
    if (nothingChanged) {
        odbc::Integer current;
        if (readCurrentVersion(command, _identity, current))
            throw e::RecordHasChanged();
        throw e::RecordNotFound();
    }
    // Follows the server's own step, so that a second save of this record passes the version test:
    // updating a row read at version 3 leaves both sides at 4.
    _rowVersion.set(_rowVersion.value() + 1);
}

void Record::writeUpdateValue(com::String& sql, odbc::Command& command, std::uint16_t& parameter, Value& value)
{
    sql.format("update [%s] set [_ordinal] = [_ordinal] + 1", text(table()));
    value.writeUpdateColumn(sql, command, parameter);
    writeVersionTest(sql, command, parameter);
}

void Record::updateValueRow(odbc::Command& command, Value& value)
{
    if (inMemoryOnly())
        return;
    std::uint16_t parameter = 0;
    com::String sql;
    writeUpdateValue(sql, command, parameter, value);
    runVersionedUpdate(command, sql);
}

// Without a known version the row is deleted by its identity alone; with one, a change made by
// someone else since the read prevents the delete.
void Record::writeDelete(com::String& sql, odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    if (_rowVersion.isNull()) {
        sql.format("delete from [%s] where [_identity]=?", text(table()));
    } else {
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, _rowVersion);
        sql.format("delete from [%s] where [_identity]=? and [_ordinal]=?", text(table()));
    }
}

// Deletes the row and looks into the case where nothing was deleted. If the row is still there,
// its version has changed: the current one is read into _rowVersion and the exception stops the
// removal.
void Record::deleteRow(odbc::Command& command)
{
    if (inMemoryOnly())
        return;
    std::uint16_t parameter = 0;
    com::String sql;
    writeDelete(sql, command, parameter);
    bool nothingChanged = false;
    try {
        command.executeDirect(sql, nothingChanged);
    } catch (...) {
        command.resetParametersQuietly();
        throw;
    }
    command.resetParametersQuietly();
    if (!nothingChanged)
        return;
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.execute(com::String::formatted("select [_ordinal] from [%s] where [_identity]=?", text(table())));
    if (command.fetch()) {
        command.getInteger(1, _rowVersion);
        command.resetQuietly();
        throw e::RecordHasChanged();
    }
    // Someone else deleted the row first: it is gone, as asked.
    command.resetQuietly();
}

// Blanks the record for reuse: without an identity the next save would insert. Both images go too,
// since they describe a row the record no longer holds.
void Record::reset()
{
    _identity.setNull();
    _rowVersion.setNull();
    _present = false;
    _readKnown = false;
    _readImage.clear();
    _storedKnown = false;
    _storedImage.clear();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->clear();
    // A record reused for the next row must not carry the last row's parts into it: a kept child
    // or extension would be saved again under the new row, moving it away from its own.
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->reset();
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        list->clear();
}

// Makes an unsaved copy of the record in place: the values stay, while the identity, the version
// and the images go, so that the next save inserts. The caller decides the present flag of the
// record itself.
void Record::makeNew(bool present)
{
    _identity.setNull();
    _rowVersion.setNull();
    _present = present;
    _readKnown = false;
    _readImage.clear();
    _storedKnown = false;
    _storedImage.clear();
    // The companions become new rows with the record: kept identities would make the next save
    // update the old record's children and extensions to point at the new row, taking them from
    // it. Each keeps its own present flag, so a child marked for removal, a preloaded code with no
    // row and an absent extension stay out of the copy instead of being inserted.
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->makeNew(extension->isPresent());
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next()) {
        RecordChildren_::Children::Iterate children(list);
        while (RecordChild_* child = children.next())
            child->record().makeNew(child->record().isPresent());
    }
}

void Record::assign(Record& as) { assignFrom(as, true); }

void Record::assignCommon(Record& as) { assignFrom(as, false); }

// Copies from a record of the same table, identity and version included, so both then stand for
// the same row and the first to save it makes the other's version out of date. assign expects the
// other record to hold each value; assignCommon passes over those it lacks and leaves the child
// lists alone.
void Record::assignFrom(Record& as, bool everyValue)
{
    if (_model != as._model)
        throw e::Assertion("_model==as._model", __FILE__, __LINE__);
    _present = as._present;
    _identity.assign(as._identity);
    _rowVersion.assign(as._rowVersion);
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        Value* valueAs = nullptr;
        if (everyValue)
            COM_ASSERT(as.findValue(valueAs, value->model()));
        else if (!as.findValue(valueAs, value->model()))
            continue;
        value->assign(*valueAs);
    }
    if (!everyValue)
        return;
    // The other record's children belong to its row: this record's lists no longer describe the
    // row it now holds.
    Children::Iterate lists(this);
    while (RecordChildren_* list = lists.next())
        list->clear();
}

void Record::writeSelectColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    writeValueColumns(select, command, column);
    writeExtensionJoin(select, command, column);
}

void Record::writeValueColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumn(select, command, column);
}

// Reads a row in the order in which the select wrote it. column counts on through the nested
// extensions, so a column written but not read would shift everything after it. The identity of an
// extension joined without a row comes back null, which is how it becomes absent.
void Record::readColumns(odbc::Command& command, std::uint16_t& column)
{
    command.getInteger(nextNumber(column), _identity);
    command.getInteger(nextNumber(column), _rowVersion);
    _present = !_identity.isNull();
    readValueColumns(command, column);
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->readColumns(command, column);
}

void Record::readValueColumns(odbc::Command& command, std::uint16_t& column)
{
    Values::Iterate walk(this);
    // A value kept in memory has no column in the select, so it must not use up a position.
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->getData(command, column);
}

// The counterpart of readColumns for fetching straight into the record's buffers, in the same
// order. The present flag is not set, because the identity arrives only with a later fetch.
void Record::bindColumns(odbc::Command& command, std::uint16_t& column)
{
    command.bindInteger(nextNumber(column), _identity);
    command.bindInteger(nextNumber(column), _rowVersion);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->bindColumn(command, column);
    Extensions::Iterate extensions(this);
    while (RecordExtend_* extension = extensions.next())
        extension->bindColumns(command, column);
}

void Record::writeRowSelect(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    const char* name = text(table());
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", name, name);
    writeSelectColumns(select, command, parameter);
    select.from(table());
}

// Runs a select for one row and loads everything that belongs to it. False means no row was found,
// and the record keeps what it held before. If there are several rows, the first is taken and the
// rest are ignored.
bool Record::selectFirstRow(odbc::Command& command, const com::String& sql)
{
    if (inMemoryOnly()) {
        // The row is the record itself: what it holds is what a load would find.
        command.reset();
        return true;
    }
    command.executeRepeated(sql);
    if (!command.fetch()) {
        command.reset();
        return false;
    }
    // The lists are made ready before the columns are read, and the command is released before the
    // dependents are loaded, because their selects run on the same command.
    preloadChildren();
    std::uint16_t column = 0;
    readColumns(command, column);
    command.reset();
    _present = true;
    loadDependents(&command);
    // An extension's lists (an invoice's dues) go with it: without them a save after this load
    // could not tell their rows, nor a removal delete them before the extension's row.
    loadExtensionDependents(&command);
    // The images are taken last, once the companions are loaded too, and when the command has no
    // open result: updateImage binds and unbinds parameters on it.
    if (RememberRowsRead::held())
        rememberRead(command);
    rememberStoredWhereAsked(command);
    return true;
}

// The select is written under the record's alias, which is the table's name unless another was
// given; a wrong name here would not match the columns that the values write. A missing row is an
// error in a load by identity, unlike in a load by value, which returns false.
void Record::selectByIdentity(odbc::Command* command, std::int32_t identity)
{
    const char* alias = text(this->alias());
    SqlSelect select(false);
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", alias, alias);
    std::uint16_t parameter = 0;
    writeSelectColumns(select, *command, parameter);
    if (_alias.isAliased())
        select.fromAliased(table(), this->alias());
    else
        select.from(table());
    select.appendText(" where [%s].[_identity] = ?", alias);
    odbc::Integer wanted(identity);
    command->bindIntegerParameter(nextNumber(parameter), InputParameter, wanted);
    if (!selectFirstRow(*command, select.text()))
        throw e::RecordNotFound();
}

void Record::loadRowsWhere(odbc::Command& command, Record& writer, const framework::ModelOfTableField* field,
                           std::int32_t key, const std::function<Record*()>& next)
{
    loadRowsWhere(command, writer, field, std::vector<std::int32_t>{key}, next);
}

// Reads the rows of several keys with one select. writer only supplies the text; each row goes
// into a record obtained from next, which must be of the same table because its columns are read
// by position. The records come back in the order fetched, without their dependents. No keys, or a
// table kept in memory, give an empty list.
std::vector<Record*> Record::readRowsWhere(odbc::Command& command, Record& writer, const char* column,
                                           const std::vector<std::int32_t>& keys, const std::function<Record*()>& next)
{
    std::vector<Record*> rows;
    if (keys.empty())
        return rows;
    const char* alias = text(writer.alias());
    SqlSelect select(false);
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", alias, alias);
    std::uint16_t parameter = 0;
    writer.writeSelectColumns(select, command, parameter);
    if (writer._alias.isAliased())
        select.fromAliased(writer.table(), writer.alias());
    else
        select.from(writer.table());
    select.appendText(" where [%s].[%s] %s", alias, column, keyCondition(keys.size()).c_str());
    // Created at its full size, because each parameter is bound to an element: a vector growing in
    // the loop could move its elements and leave the earlier parameters pointing at freed memory.
    std::vector<odbc::Integer> wanted(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        wanted[i].set(keys[i]);
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, wanted[i]);
    }
    if (!writer.inMemoryOnly()) {
        command.executeRepeated(select.text());
        while (command.fetch()) {
            Record* row = next();
            if (!row || row->_model != writer._model)
                throw e::Assertion("row->_model==writer._model", __FILE__, __LINE__);
            std::uint16_t at = 0;
            row->readColumns(command, at);
            row->_present = true;
            rows.push_back(row);
        }
    }
    command.reset();
    return rows;
}

// Loads many rows with their child lists in one select for the rows and one for each kind of list,
// instead of one for each row and list. The shorter way needs a table without super rows and
// parts; otherwise each row loads its own dependents.
void Record::loadRowsWhere(odbc::Command& command, Record& writer, const framework::ModelOfTableField* field,
                           const std::vector<std::int32_t>& keys, const std::function<Record*()>& next)
{
    // Each row's lists start again before its columns are read, as a load by identity starts them.
    const std::vector<Record*> rows = readRowsWhere(command, writer, text(field->name()), keys, [&] {
        Record* row = next();
        if (row)
            row->preloadChildren();
        return row;
    });
    if (rows.empty())
        return;
    // Super rows and parts go row by row, as a load by identity reads them; so does all of it
    // for a table whose rows read those.
    if (writer.Supers::first() || writer.Parts::first()) {
        for (Record* row : rows) {
            row->loadDependents(&command);
            row->loadExtensionDependents(&command);
        }
        return;
    }
    // The lists of records of one class stand in the same order: the writer's list tells the
    // select, the rows' lists in its place receive the children. Each list's select finds the
    // owners again by the keys, bound until the last list is read.
    std::vector<odbc::Integer> wanted(keys.begin(), keys.end());
    // One iterator for each row, moved on in step with the writer's lists. At the writer's second
    // list, for rows 11 and 12, owners maps 11 to the second list of row 11 and 12 to the second
    // list of row 12.
    std::vector<std::unique_ptr<Children::Iterate>> walks;
    walks.reserve(rows.size());
    for (Record* row : rows)
        walks.push_back(std::make_unique<Children::Iterate>(row));
    Children::Iterate lists(&writer);
    while (RecordChildren_* list = lists.next()) {
        std::map<std::int32_t, RecordChildren_*> owners;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RecordChildren_* own = walks[i]->next();
            if (!own)
                throw e::Assertion("own", __FILE__, __LINE__);
            // The map is filled even for an affect list, which is then not loaded. Skipping it
            // sooner would leave the rows' iterators one list behind, and the next children would
            // go into the wrong lists.
            owners[rows[i]->identity()] = own;
        }
        if (!list->affect())
            list->loadForOwners(command, field, wanted, owners);
    }
    for (Record* row : rows)
        row->loadExtensionDependents(&command);
}

void Record::loadUsing(odbc::Command* command, std::int32_t identity)
{
    // The function handed over may run a second time on a new connection. It builds its select and
    // binds its parameters from the start, so nothing of the broken attempt is needed.
    odbc::retryAfterLostConnection(command, [&] { selectByIdentity(command, identity); });
}

void Record::load(std::int32_t identity)
{
    com::AutoreleaseScope scope;
    loadUsing(applicationQueryCommand(), identity);
}

void Record::loadInTransaction(odbc::Transaction& transaction, std::int32_t identity)
{
    loadUsing(transaction.command(), identity);
}

// Loads the first row that satisfies the conditions of all the values; at least one must be given,
// as values[0] is examined afterwards. That no row has the code is noted only when the code was
// the sole condition: with a second value, the miss might be due to that one while the code is
// taken.
bool Record::selectByValueList(odbc::Command* command, Value* const* values, int count)
{
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    writeRowSelect(select, *command, parameter);
    for (int i = 0; i < count; ++i)
        values[i]->writeWhereEquals(select, *command, parameter);
    const bool found = selectFirstRow(*command, select.text());
    // No row of the code: its insert need not ask again (refuseTakenCode).
    if (auto* code = dynamic_cast<IdentifierValue*>(values[0]); !found && count == 1 && code != nullptr &&
        code->model() != nullptr && code->model()->codeKey() != nullptr && code->model()->table() == _model)
        code->noteNoRowOfCode();
    return found;
}

bool Record::selectByValue(odbc::Command* command, Value& value)
{
    // The values are passed as pointers to the caller's own objects. If they belong to this
    // record, a successful load overwrites them with what the row holds.
    Value* values[] = {&value};
    return selectByValueList(command, values, 1);
}

bool Record::selectByValues2(odbc::Command* command, Value& value, Value& value2)
{
    Value* values[] = {&value, &value2};
    return selectByValueList(command, values, 2);
}

bool Record::selectByValues3(odbc::Command* command, Value& value, Value& value2, Value& value3)
{
    Value* values[] = {&value, &value2, &value3};
    return selectByValueList(command, values, 3);
}

bool Record::selectByValues4(odbc::Command* command, Value& value, Value& value2, Value& value3, Value& value4)
{
    Value* values[] = {&value, &value2, &value3, &value4};
    return selectByValueList(command, values, 4);
}

// found is set inside the function that may be repeated, so the result is that of the last
// attempt. The variants for two to four values work alike.
bool Record::loadByValueUsing(odbc::Command* command, Value& value)
{
    bool found = false;
    odbc::retryAfterLostConnection(command, [&] { found = selectByValue(command, value); });
    return found;
}

bool Record::loadByValues2Using(odbc::Command* command, Value& value, Value& value2)
{
    bool found = false;
    odbc::retryAfterLostConnection(command, [&] { found = selectByValues2(command, value, value2); });
    return found;
}

bool Record::loadByValues3Using(odbc::Command* command, Value& value, Value& value2, Value& value3)
{
    bool found = false;
    odbc::retryAfterLostConnection(command, [&] { found = selectByValues3(command, value, value2, value3); });
    return found;
}

bool Record::loadByValues4Using(odbc::Command* command, Value& value, Value& value2, Value& value3, Value& value4)
{
    bool found = false;
    odbc::retryAfterLostConnection(command, [&] { found = selectByValues4(command, value, value2, value3, value4); });
    return found;
}

bool Record::loadByValue(Value& value)
{
    com::AutoreleaseScope scope;
    return loadByValueUsing(applicationQueryCommand(), value);
}

bool Record::loadByValues2(Value& value, Value& value2)
{
    com::AutoreleaseScope scope;
    return loadByValues2Using(applicationQueryCommand(), value, value2);
}

// Reads the one row of a table that has a single row, marked by 0 in [_singleton], which is also
// what writeInsert puts there. The record is blanked first: if the row does not exist yet, it is
// left new, and saving it inserts the row.
bool Record::selectSingleton(odbc::Command* command)
{
    reset();
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    writeRowSelect(select, *command, parameter);
    select.appendText(" where [%s].[_singleton] = 0", text(table()));
    return selectFirstRow(*command, select.text());
}

bool Record::loadSingleton()
{
    com::AutoreleaseScope scope;
    odbc::Command* command = applicationQueryCommand();
    bool found = false;
    odbc::retryAfterLostConnection(command, [&] { found = selectSingleton(command); });
    return found;
}

namespace {

// The columns of the record or extension that holds the reference, the reference as its own
// column alone: its display values come first, read from the referred row the select starts at.
void writeColumnsOfHolder(ValueContainer& holder, ReferValue& refer, SqlSelect& select, odbc::Command& command,
                          std::uint16_t& parameter)
{
    ValueContainer::Values::Iterate columns(&holder);
    while (Value* value = columns.next()) {
        if (value == &refer)
            refer.writePlainColumn(select);
        else
            value->writeSelectColumn(select, command, parameter);
    }
}

// Must keep step with writeColumnsOfHolder: the reference is read as one plain column, because its
// display values were read earlier from the referred row.
void readColumnsOfHolder(ValueContainer& holder, ReferValue& refer, odbc::Command& command, std::uint16_t& column)
{
    ValueContainer::Values::Iterate values(&holder);
    while (Value* value = values.next()) {
        if (value == &refer)
            refer.getPlainData(command, column);
        else if (!value->isMemory())
            value->getData(command, column);
    }
}

// From the referred row X with that identity, run: false, the command reset, when X is missing.
bool selectFromReferred(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, ReferValue& refer,
                        std::int32_t identity)
{
    if (refer.joined().isAliased())
        select.fromAliased(refer.joined().table(), refer.joined().alias());
    else
        select.from(refer.joined().table());
    select.appendText(" where [%s].[_identity] = ?", text(refer.joined().alias()));
    odbc::Integer wanted(identity);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, wanted);
    command.execute(select.text());
    if (command.fetch())
        return true;
    command.reset();
    return false;
}

}  // namespace

// Loads the record whose reference points at a given row X, starting the select at X. There are
// three results: X missing gives false and leaves the record as it was; X without a record gives
// false with the reference already set to X; otherwise the record is loaded. The reference must be
// a value of this record itself.
bool Record::selectThroughRefer(odbc::Command* command, ReferValue& refer, std::int32_t identity)
{
    if (this != refer.container())
        throw e::Assertion("this==refer.container()", __FILE__, __LINE__);
    const char* name = text(table());
    const char* referred = text(refer.joined().alias());
    SqlSelect select(false);
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", name, name);
    std::uint16_t parameter = 0;
    refer.writeInnerColumns(select, *command, parameter);
    select.addJoin(" left join [%s] on [%s].[%s] = [%s].[_identity]", name, name, text(refer.name()), referred);
    writeColumnsOfHolder(*this, refer, select, *command, parameter);
    if (!selectFromReferred(select, *command, parameter, refer, identity))
        return false;
    std::uint16_t column = 0;
    // The order follows the select: identity and version, the display values of X, then this
    // record's own columns.
    command->getInteger(nextNumber(column), _identity);
    command->getInteger(nextNumber(column), _rowVersion);
    refer.getInnerData(*command, column);
    readColumnsOfHolder(*this, refer, *command, column);
    command->reset();
    // The left join returns X even when no record refers to it, with nulls for the record. Putting
    // X into the reference leaves a new record ready for the caller to fill in and save.
    if (_identity.isNull()) {
        // The row X exists and nothing refers to it yet: a save inserts the row that does.
        refer.identityBuffer().set(identity);
        _present = false;
        return false;
    }
    _present = true;
    preloadChildren();
    loadDependents(command);
    loadExtensionDependents(command);
    if (RememberRowsRead::held())
        rememberRead(*command);
    rememberStoredWhereAsked(*command);
    return true;
}

bool Record::loadThroughReferUsing(odbc::Command* command, ReferValue& refer, std::int32_t identity)
{
    bool found = false;
    odbc::retryAfterLostConnection(command, [&] { found = selectThroughRefer(command, refer, identity); });
    return found;
}

bool Record::loadThroughRefer(ReferValue& refer, std::int32_t identity)
{
    com::AutoreleaseScope scope;
    return loadThroughReferUsing(applicationQueryCommand(), refer, identity);
}

// The same search with the reference sitting in an extension. The columns come in five groups:
// this record's identity and version, the display values of X, the extension's identity and
// version, the extension's values, and this record's values. The reading below takes them in
// exactly that order.
bool Record::selectThroughExtendRefer(odbc::Command* command, RecordExtend_& extend, ReferValue& refer,
                                      std::int32_t identity)
{
    if (this != extend.record())
        throw e::Assertion("this==extend.record()", __FILE__, __LINE__);
    if (&extend != refer.container())
        throw e::Assertion("&extend==refer.container()", __FILE__, __LINE__);
    // From the referred row X, the extension row that refers to it, then this record's row that
    // the extension continues: X alone tells a missing X from a row nothing refers to yet.
    const char* name = text(table());
    const char* extendAlias = text(extend.alias());
    const char* referred = text(refer.joined().alias());
    SqlSelect select(false);
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", name, name);
    std::uint16_t parameter = 0;
    refer.writeInnerColumns(select, *command, parameter);
    if (extend.tableAlias().isAliased())
        select.addJoin(" left join [%s] [%s] on [%s].[%s] = [%s].[_identity]", text(extend.table()), extendAlias,
                       extendAlias, text(refer.name()), referred);
    else
        select.addJoin(" left join [%s] on [%s].[%s] = [%s].[_identity]", extendAlias, extendAlias, text(refer.name()),
                       referred);
    select.addColumn(", [%s].[_identity]", extendAlias);
    select.addColumn(", [%s].[_ordinal]", extendAlias);
    writeColumnsOfHolder(extend, refer, select, *command, parameter);
    // This join names the extension's alias, so it has to follow the join that introduces it. Both
    // are left joins, which keeps the row of X in the result when neither of the others exists.
    select.addJoin(" left join [%s] on [%s].[_identity] = [%s].[%s]", name, name, extendAlias,
                   text(extend.field()->name()));
    writeValueColumns(select, *command, parameter);
    if (!selectFromReferred(select, *command, parameter, refer, identity))
        return false;
    preloadChildren();
    std::uint16_t column = 0;
    command->getInteger(nextNumber(column), _identity);
    command->getInteger(nextNumber(column), _rowVersion);
    refer.getInnerData(*command, column);
    command->getInteger(nextNumber(column), extend.identityBuffer());
    command->getInteger(nextNumber(column), extend.rowVersion());
    // Presence follows the identity just read: an extension row that the join did not find comes
    // back with a null one.
    extend.setPresent(!extend.isNew());
    readColumnsOfHolder(extend, refer, *command, column);
    readValueColumns(*command, column);
    command->reset();
    // The other extensions, and the extension's own, are not in the select: read them on their
    // own, so that a save after this load updates their rows instead of adding second ones.
    Extensions::Iterate others(this);
    while (RecordExtend_* other = others.next()) {
        // The extension that was searched through has its values from the select already; reading
        // or blanking it here could lose them. The others are found by this record's identity, or
        // blanked when it has none.
        if (other == &extend)
            continue;
        if (_identity.isNull())
            other->resetWithExtensions();
        else
            other->loadExtension(*command, _identity.value(), other->field());
    }
    extend.loadExtensions(*command);
    if (_identity.isNull()) {
        // X exists and no extension row refers to it: a save inserts this row and, present, the
        // extension that does. Left absent, the extension would not be saved and the reference
        // to X would be lost.
        refer.identityBuffer().set(identity);
        if (extend.isNew())
            extend.setPresent(true);
        _present = false;
        return false;
    }
    _present = true;
    loadDependents(command);
    loadExtensionDependents(command);
    if (RememberRowsRead::held())
        rememberRead(*command);
    rememberStoredWhereAsked(*command);
    return true;
}

bool Record::loadThroughExtendReferUsing(odbc::Command* command, RecordExtend_& extend, ReferValue& refer,
                                         std::int32_t identity)
{
    bool found = false;
    odbc::retryAfterLostConnection(command,
                                   [&] { found = selectThroughExtendRefer(command, extend, refer, identity); });
    return found;
}

bool Record::loadThroughExtendRefer(RecordExtend_& extend, ReferValue& refer, std::int32_t identity)
{
    com::AutoreleaseScope scope;
    return loadThroughExtendReferUsing(applicationQueryCommand(), extend, refer, identity);
}

// Adds the single-row select to a batch whose parameter numbers run on through all its statements.
// The record is blanked at once, so it is empty if readFromMultiple later finds no row.
void Record::addSingletonSelect(MultipleCommand& batch)
{
    reset();
    SqlSelect select(false);
    writeRowSelect(select, batch.d(), batch.parameter());
    select.appendText(" where [%s].[_singleton] = 0", text(table()));
    batch.add(select.text());
}

// Moves to the next result of the batch, so the records must be read in the order in which their
// selects were added. Only the row and its extensions are filled; child lists are not loaded here.
bool Record::readFromMultiple(MultipleCommand& batch)
{
    batch.next();
    if (!batch.d().fetch())
        return false;
    std::uint16_t column = 0;
    readColumns(batch.d(), column);
    _present = true;
    return true;
}

// Finds the values that mark out the group within which the numbers run: the fields of the
// sequence's unique key without the sequence itself. A key over a, b and n, with n as the
// sequence, gives a and b. Each of them must be a value of this record.
void Record::groupValues(SequenceValue& value, std::vector<Value*>& group)
{
    framework::ModelOfTableUnique* unique = value.sequenceModel()->unique();
    framework::ModelOfTableUnique::Fields::Iterate walk(unique);
    while (framework::ModelOfTableUniqueField* field = walk.next()) {
        if (field->field() == value.model())
            continue;
        Value* found = nullptr;
        if (!findValue(found, field->field()))
            throw e::Assertion("findValue(value, field->field())", __FILE__, __LINE__);
        group.push_back(found);
    }
}

void Record::writeGroupConditions(com::String& sql, odbc::Command& command, std::uint16_t& parameter,
                                  const std::vector<Value*>& group)
{
    for (Value* each : group)
        each->writeKeyCondition(sql, command, parameter);
}

// Gives the statement that makes transactions numbering the same group wait for each other, or an
// empty text for a server without one. PostgreSQL takes the table's name as its one parameter and
// so locks for the whole table; the others lock rows by the group's conditions. The parameters
// bound in lockSequenceGroup must match the markers here.
com::String Record::sequenceLockText(std::int32_t dbmsKind, const com::Atom* table, const com::String& conditions)
{
    const char* name = com::Atom::text(table);
    switch (dbmsKind) {
    case odbc::MySql:
        return com::String::formatted("select [_identity] from [%s]%s for update", name, conditions.text());
    case odbc::PostgreSql: return "select pg_advisory_xact_lock(hashtext(?))";
    case odbc::SqlServer:
        return com::String::formatted("select [_identity] from [%s] with (updlock, holdlock)%s", name,
                                      conditions.text());
    case odbc::Firebird:
        return com::String::formatted("select [_identity] from [%s]%s with lock", name, conditions.text());
    default: return com::String();
    }
}

void Record::lockSequences(odbc::Command& command, SequenceValue& value)
{
    // Two transactions that insert into one group at once would both read the same highest
    // number. MySQL needs no lock of its own here: the row is inserted parked at -1, and the
    // group's unique key makes a second inserter of the group wait on the first one's parked
    // entry until that transaction ends. Locking the group's rows first would not do: in an empty
    // group it only takes gap locks, which two transactions may both hold, so both inserts would
    // then wait on each other.
    if (command.dbmsKind() != odbc::MySql)
        lockSequenceGroup(command, value);
}

void Record::lockSequenceGroup(odbc::Command& command, SequenceValue& value)
{
    // MySQL locks the group's rows and the gaps between them; PostgreSQL takes a lock of the
    // table's name that ends with the transaction.
    std::int32_t kind = command.dbmsKind();
    std::uint16_t parameter = 0;
    com::String conditions;
    odbc::Char<200> name;
    // For PostgreSQL the name is bound and the conditions stay empty. For the others the
    // conditions are written and their values bound, so those must already be in the record.
    if (kind == odbc::PostgreSql) {
        name.set(com::Atom::text(table()));
        command.bindCharParameter(nextNumber(parameter), InputParameter, name);
    } else {
        std::vector<Value*> group;
        groupValues(value, group);
        writeGroupConditions(conditions, command, parameter, group);
    }
    com::String sql = sequenceLockText(kind, table(), conditions);
    if (sql.isEmpty()) {
        command.resetParameters();
        return;
    }
    command.execute(sql);
    // The rows themselves are not wanted, but all of them are fetched, since a server may lock a
    // row only when it is fetched.
    while (command.fetch()) {
    }
    command.reset();
}

// Gives a row just inserted the next number of its group. With 1, 2, 3 and the parked -1 in the
// group the highest is 3 and the row gets 4; alone in its group it finds -1 and gets 1. The number
// read goes through value itself, which therefore holds the new number afterwards.
void Record::nextInSequence(odbc::Command& command, SequenceValue& value)
{
    std::vector<Value*> group;
    groupValues(value, group);
    const char* sequence = text(value.name());
    std::uint16_t parameter = 0;
    com::String sql;
    sql.format("select max([%s]) from [%s]", sequence, text(table()));
    writeGroupConditions(sql, command, parameter, group);
    // A locking read sees the rows other transactions committed while this one waited for its lock,
    // where the consistent read of a repeatable-read transaction might not.
    if (command.dbmsKind() == odbc::MySql)
        sql.appendText(" for update");
    command.execute(sql);
    if (!command.fetch()) {
        command.resetQuietly();
        throw e::Assertion("d.fetch()", __FILE__, __LINE__);
    }
    std::uint16_t column = 0;
    value.getData(command, column);
    command.reset();
    // The new row itself stands parked at -1 among them: a group of nothing else starts at 1.
    value.number.set(value.number.isNull() || value.number.value() < 1 ? 1 : value.number.value() + 1);
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, value.number);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.execute(com::String::formatted(
        "update [%s] set [_ordinal] = [_ordinal] + 1, [%s] = ? where [_identity] = ?", text(table()), sequence));
    command.resetParameters();
    // The update above raised the row's version, so the record follows: a row inserted at version
    // 1 is at 2 once numbered.
    _rowVersion.set(_rowVersion.value() + 1);
}

// Exchanges a row with its neighbour in the sequence, in three updates: the row is parked at -1,
// the neighbour takes its new number, and the row takes the number left for it. The order matters
// because the group's unique key would refuse two rows with one number, even for a moment.
void Record::moveInSequence(odbc::Transaction& transaction, SequenceValue& value, std::int32_t identity, bool down)
{
    odbc::Command& command = *transaction.command();
    const char* name = text(table());
    const char* sequence = text(value.name());
    std::vector<Value*> group;
    groupValues(value, group);

    // The row as it is now: identity, row version and its group.
    SqlSelect select(false);
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", name, name);
    std::uint16_t parameter = 0;
    for (Value* each : group)
        each->writeSelectColumn(select, command, parameter);
    select.from(table());
    select.appendText(" where [%s].[_identity] = ?", name);
    odbc::Integer wanted(identity);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, wanted);
    command.execute(select.text());
    if (!command.fetch()) {
        command.resetQuietly();
        throw e::RecordNotFound();
    }
    std::uint16_t column = 0;
    command.getInteger(nextNumber(column), _identity);
    command.getInteger(nextNumber(column), _rowVersion);
    // The group's values are read into the record before the lock is taken, because both the lock
    // and the later conditions bind them.
    for (Value* each : group)
        each->getData(command, column);
    command.reset();
    _present = true;

    // Another user may have moved or added rows of the group since this record was read: the move
    // waits for the group and then starts from the number the row holds now.
    lockSequenceGroup(command, value);
    // The number is read again under the lock. One read before it could be out of date, and the
    // search for the neighbour would start from the wrong place.
    odbc::Integer current;
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, wanted);
    command.execute(com::String::formatted("select [%s], [_ordinal] from [%s] where [_identity] = ?%s", sequence, name,
                                           command.dbmsKind() == odbc::MySql ? " for update" : ""));
    if (!command.fetch()) {
        command.resetQuietly();
        throw e::RecordNotFound();
    }
    command.getInteger(1, current);
    command.getInteger(2, _rowVersion);
    command.reset();

    // Parked at -1 while the neighbour takes its number, so no two rows ever share one.
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, current);
    command.execute(com::String::formatted(
        "update [%s] set [_ordinal] = [_ordinal] + 1, [%s] = -1 where [_identity] = ? and [%s] = ?", name, sequence,
        sequence));
    command.resetParameters();

    com::String sql;
    // Looking up, the parked row's -1 is below every number: it is no neighbour.
    if (down)
        sql.format("select min([%s]) from [%s] where [%s] > ?", sequence, name, sequence);
    else
        sql.format("select max([%s]) from [%s] where [%s] <> -1 and [%s] < ?", sequence, name, sequence, sequence);
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, current);
    writeGroupConditions(sql, command, parameter, group);
    command.execute(sql);
    if (!command.fetch()) {
        command.resetQuietly();
        throw e::Assertion("d.fetch()", __FILE__, __LINE__);
    }
    odbc::Integer neighbour;
    // An aggregate returns one row even if nothing matches, so a missing neighbour shows as null.
    // The row is then first or last already, and with target still at current it is simply put
    // back from -1 to its old number.
    command.getInteger(1, neighbour);
    command.reset();

    odbc::Integer target;
    target.assign(current);
    if (!neighbour.isNull()) {
        // Down: the neighbour M takes N and the row N + 1; up: the neighbour P takes P + 1 and the
        // row P.
        odbc::Integer from, to;
        // Moving 3 down with its neighbour at 5 gives the neighbour 3 and the row 4; moving 5 up
        // with its neighbour at 3 gives the neighbour 4 and the row 3. Both numbers are free,
        // since nothing stands between the two rows and parking has vacated the row's own.
        to.set(down ? current.value() : neighbour.value() + 1);
        from.assign(neighbour);
        target.set(down ? current.value() + 1 : neighbour.value());
        parameter = 0;
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, to);
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, from);
        sql.format("update [%s] set [_ordinal] = [_ordinal] + 1, [%s] = ? where [%s] = ?", name, sequence, sequence);
        writeGroupConditions(sql, command, parameter, group);
        command.execute(sql);
        command.resetParameters();
    }
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, target);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    // The row is recognised by its identity and the parking number. [_ordinal] is not raised here,
    // as the parking update has already done so: the whole move counts as one change of the row.
    command.execute(com::String::formatted("update [%s] set [%s] = ? where [_identity] = ? and [%s] = -1", name,
                                           sequence, sequence));
    command.resetParameters();
    value.number.assign(target);
}

void Record::moveDownInSequence(odbc::Transaction& transaction, SequenceValue& value, std::int32_t identity)
{
    moveInSequence(transaction, value, identity, true);
}

void Record::moveUpInSequence(odbc::Transaction& transaction, SequenceValue& value, std::int32_t identity)
{
    moveInSequence(transaction, value, identity, false);
}

// Makes the move a transaction of its own, with the locks held until the commit. If anything
// fails, the commit is not reached, and the exception goes on to the caller with the names of the
// table and the sequence added.
void Record::moveInOwnTransaction(SequenceValue& value, std::int32_t identity, bool down)
{
    try {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(framework::ApplicationDatabase::alterCommand());
        moveInSequence(transaction, value, identity, down);
        transaction.commit();
    } catch (com::Exception& failure) {
        // The titles as the user reads them: a table's title may name another's caption.
        const com::String tableTitle = framework::localize(com::String(titleOf(tableModel()->title(), table())));
        const com::String sequenceTitle =
            framework::localize(com::String(titleOf(value.model()->title(), value.name())));
        failure.add(down ? "Failed to move '%s' down for sequence '%s'" : "Failed to move '%s' up for sequence '%s'",
                    tableTitle.text(), sequenceTitle.text());
        throw;
    }
}

void Record::moveDownInSequence(SequenceValue& value) { moveInOwnTransaction(value, identity(), true); }

void Record::moveUpInSequence(SequenceValue& value) { moveInOwnTransaction(value, identity(), false); }

}  // namespace fabrication
