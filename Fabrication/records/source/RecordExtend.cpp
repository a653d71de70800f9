/*
 * Ties three kinds of records to an owner: an extension saved under the owner's identity, an
 * affected record reached through a reference and rewritten when a rule changes it, and dependant
 * rows that refer to the owner and are deleted. Each one registers itself with the owner in its
 * constructor. Their statements run on the command of the transaction passed in, so the rows of
 * one statement must be read out before the next begins.
 */
#include "records/RecordExtend.h"

#include "AtomText.h"

#include <map>

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/SqlSelect.h"
#include "records/WriteRights.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace fabrication {

namespace {

using atomtext::text;

// Returns the pointer it has checked, so that it can be used in an initialiser list, before the
// base class is built.
template <class Parent>
Parent* checkedParent(Parent* parent)
{
    if (!parent)
        throw e::Assertion("container", __FILE__, __LINE__);
    return parent;
}

Record* ownerRecord(RecordChild_* owner) { return &checkedParent(owner)->record(); }

}  // namespace

// The comma expression checks the parent first and then yields the table, so a null parent throws
// before a record exists or is registered.
RecordExtend_::RecordExtend_(Record* parent, framework::ModelOfTableField* field)
    : Record((checkedParent(parent), field->table())), _field(field)
{
    parent->Record::Extensions::add(this);
}

RecordExtend_::RecordExtend_(RecordChild_* parent, framework::ModelOfTableField* field)
    : RecordExtend_(ownerRecord(parent), field)
{}

RecordExtend_::~RecordExtend_() = default;

void RecordExtend_::makeAlias(TableAlias& alias) { record()->makeAlias(alias); }

// Only the field that ties the extension to its parent leads there; for another field `parent` is
// left as it was.
bool RecordExtend_::findParentByField(Record*& parent, const framework::ModelOfTableField* field)
{
    if (field != _field)
        return false;
    parent = record();
    return true;
}

void RecordExtend_::save(odbc::Transaction& transaction)
{
    Record* parent = record();
    if (!parent)
        throw e::Assertion("record()", __FILE__, __LINE__);
    odbc::Command& command = *transaction.command();
    // The right is asked for before the write and chosen from the state at that time: new and
    // present asks for Add, stored and absent for Delete, stored and changed for Edit. A stored
    // row without changes asks for nothing.
    WriteRights::Asked asked(command);
    if (asked.asking()) {
        // Saved absent, an existing row is deleted; a new one absent writes nothing.
        if (!isPresent()) {
            if (!isNew())
                asked.ask(*this, WriteRights::Write::Delete);
        } else if (isNew())
            asked.ask(*this, WriteRights::Write::Add);
        else if (!unchangedSinceStored(command))
            asked.ask(*this, WriteRights::Write::Edit);
    }
    // The parent's identity must already stand in its buffer, so a new parent has to be saved
    // before its extension.
    saveExtension(transaction, parent->identityBuffer(), _field, 0, 1);
    if (asked.asking()) {
        asked.done(*this);
        rememberStored(command);
    }
}

RecordAffect_::RecordAffect_(Record* owner, ReferValue& refer)
    : Record((checkedParent(owner), refer.referTable())), _refer(&refer)
{
    owner->Record::Affects::add(this);
}

RecordAffect_::RecordAffect_(RecordChild_* owner, ReferValue& refer) : RecordAffect_(ownerRecord(owner), refer) {}

RecordAffect_::~RecordAffect_() = default;

// The default changes nothing, and apply then saves nothing. An override calls loadTarget, changes
// the values and returns true.
bool RecordAffect_::recompute(odbc::Transaction&) { return false; }

// Reads the row that _refer points to, so the reference has to be set first. A null reference
// gives a blank record, which still counts as loaded.
void RecordAffect_::loadTarget(odbc::Transaction& transaction)
{
    if (_refer->isNull()) {
        reset();
    } else {
        loadUsing(transaction.command(), _refer->identityBuffer().value());
        // A row whose recomputed values are those it holds is not written again: a rule that
        // runs over every row (the database recalculation) writes only the rows it mends.
        rememberRead(*transaction.command());
    }
    _loaded = true;
}

// Clearing _loaded keeps a load made for one identity from counting for the next. After a call for
// 7, a call for 8 saves only if its own recompute both loads the target and returns true;
// otherwise the record could still hold the values of 7.
void RecordAffect_::apply(odbc::Transaction& transaction, std::int32_t identity)
{
    _refer->identityBuffer().set(identity);
    _loaded = false;
    if (recompute(transaction) && _loaded)
        saveWith(transaction, 0, 1);
}

// The reference has to be among the dependant's values, because its column is the one the rows are
// searched by.
RecordDependant::RecordDependant(Record& owner, Record& dependant, ReferValue& refer)
    : _dependant(dependant), _dependant_extend(nullptr), _dependant_refer(refer)
{
    if (!dependant.containsValue(&refer))
        throw e::Assertion("dependant.containsValue(dependant_refer)", __FILE__, __LINE__);
    owner.Record::Dependants::add(this);
}

// For a reference that sits in an extension of the dependant. The rows found and deleted are still
// those of the dependant; the extension only supplies the column to search by.
RecordDependant::RecordDependant(Record& owner, Record& dependant, RecordExtend_& extension, ReferValue& refer)
    : _dependant(dependant), _dependant_extend(&extension), _dependant_refer(refer)
{
    if (!extension.containsValue(&refer))
        throw e::Assertion("dependant_extend.containsValue(dependant_refer)", __FILE__, __LINE__);
    if (extension.record() != &dependant)
        throw e::Assertion("dependant_extend.record()==&dependant", __FILE__, __LINE__);
    owner.Record::Dependants::add(this);
}

RecordDependant::~RecordDependant() = default;

// Column 1 is the identity and column 2 the row version; removeDependants binds them by these
// numbers. For a table T with reference R the condition reads "where [T].[R] = ?", with the
// owner's identity as the parameter.
void RecordDependant::writeSelect(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    const char* table = text(_dependant.table());
    select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", table, table);
    // Rows without an extension pass the left join but fall out at the condition, where a null
    // column equals no parameter.
    if (_dependant_extend) {
        const char* extension = text(_dependant_extend->alias());
        select.addJoin(" left join [%s] on [%s].[%s] = [%s].[_identity]", extension, extension,
                       text(_dependant_extend->field()->name()), table);
    }
    select.from(_dependant.table());
    select.appendText(" where [%s].[%s] = ?", text(_dependant_refer.tableAlias()), text(_dependant_refer.name()));
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, owner()->identityBuffer());
}

void RecordDependant::removeDependants(odbc::Transaction& transaction)
{
    if (_dependant_extend) {
        if (_dependant_extend != _dependant_refer.container())
            throw e::Assertion("_dependant_extend==_dependant_refer.container()", __FILE__, __LINE__);
        if (&_dependant != _dependant_extend->record())
            throw e::Assertion("&_dependant==_dependant_extend->record()", __FILE__, __LINE__);
    } else if (&_dependant != _dependant_refer.container()) {
        throw e::Assertion("&_dependant==_dependant_refer.container()", __FILE__, __LINE__);
    }
    odbc::Command& command = *transaction.command();
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    writeSelect(select, command, parameter);
    command.execute(select.text());
    odbc::Integer identity, version;
    // The two buffers are filled anew by each fetch, so their values are copied into the map
    // before the next one.
    command.bindInteger(1, identity);
    command.bindInteger(2, version);
    // All rows are read and the command is reset before the first delete, since the deletes use
    // the same command. Keyed by identity, the map also gives one delete for each row, in
    // ascending order.
    std::map<std::int32_t, std::int32_t> rows;
    while (command.fetch())
        rows[identity.value()] = version.value();
    command.reset();
    for (const auto& [each, rowVersion] : rows) {
        // One record object serves for all rows: it is blanked, then given the identity, row
        // version and presence of a stored row. What hangs on the row is loaded next, so that
        // remove finds it in memory.
        _dependant.reset();
        _dependant.identityBuffer().set(each);
        _dependant.rowVersion().set(rowVersion);
        _dependant.setPresent(true);
        _dependant.loadDependents(&command);
        _dependant.loadExtensions(command);
        _dependant.loadExtensionDependents(&command);
        _dependant.remove(transaction);
    }
}

}  // namespace fabrication
