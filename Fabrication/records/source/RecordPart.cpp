/*
 * Keeps the parts of a whole: records of another table with a reference to the whole. A part is
 * given its record from outside and may come without its reference, which findRefer then looks up
 * among the record's values. checkPreload settles the reference field from the helper part, and
 * from then on newItem looks for that same field in the parts it makes. Loading is left to the
 * companions templates.
 */
#include "records/RecordPart.h"

#include "CompanionList.h"

namespace fabrication {

RecordPart_::RecordPart_(Record* record, ReferValue* refer) : _record(record), _refer(refer) {}

RecordPart_::~RecordPart_() = default;

void RecordPart_::dealloc()
{
    _commitTo.clear();
    com::Object::dealloc();
}

bool RecordPart_::affect(odbc::Transaction&) { return false; }

bool RecordPart_::preloadValue(ClassificationValue*& value) const
{
    value = _preload;
    return _preload != nullptr;
}

RecordParts_::RecordParts_(RecordPart_* helper, Record& whole, bool affect) : _affect(affect)
{
    _helper.adopt(helper);
    whole.Record::Parts::add(this);
}

RecordParts_::~RecordParts_() { Parts::removeAll(); }

// Leaves a reference that is already set. Once the list knows its field, the part is searched for
// exactly that one; before that, the first reference to the whole's table is taken. A record with
// two references to that table must therefore name the intended one in its helper, or the earlier
// value wins.
void RecordParts_::findRefer(RecordPart_& part) const
{
    if (part._refer)
        return;
    ReferValue* refer = nullptr;
    if (_refer) {
        Value* value = nullptr;
        // A value that is found but is no reference gives null here and ends in the assertion
        // below.
        if (part.record().findValue(value, _refer))
            refer = dynamic_cast<ReferValue*>(value);
    } else {
        Record::Values::Iterate walk(&part.record());
        while (Value* value = walk.next()) {
            auto* each = dynamic_cast<ReferValue*>(value);
            if (each && each->referTable() == whole()->model()) {
                refer = each;
                break;
            }
        }
    }
    if (!refer)
        throw e::Assertion("_helper.record()._model==_refer->table() && parent()->_model==_refer->refer()", __FILE__,
                           __LINE__);
    part._refer = refer;
}

// Gives a part whose reference is known, so callers need not look for it.
RecordPart_* RecordParts_::newItem()
{
    RecordPart_* part = newPart();
    findRefer(*part);
    return part;
}

void RecordParts_::checkPreload()
{
    // Has to come first: the next line reads the field from the helper's reference, which may
    // still be null until now.
    findRefer(*_helper);
    _refer = _helper->_refer->referModel();
    ClassificationValue* preloadValue = nullptr;
    if (_helper->preloadValue(preloadValue))
        _preload = preloadValue->model();
    companions::checkListFields(_helper->record().model(), whole()->model(), _refer, _preload);
}

void RecordParts_::preload() { companions::preload<RecordParts_, RecordPart_>(*this); }

void RecordParts_::writeLoad(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter, odbc::Integer& owner)
{
    companions::writeLoad(*this, select, command, parameter, owner);
}

void RecordParts_::load(odbc::Command& command, std::int32_t wholeIdentity)
{
    companions::load<RecordParts_, RecordPart_>(*this, command, wholeIdentity);
}

bool RecordParts_::loadOne(odbc::Command* command, std::int32_t identity)
{
    return companions::loadOnCommand<RecordParts_, RecordPart_>(*this, command, {identity});
}

void RecordParts_::loadByIdentities(odbc::Command* command, const std::set<std::int32_t>& identities)
{
    companions::loadOnCommand<RecordParts_, RecordPart_>(*this, command, identities);
}

RecordPart_* RecordParts_::partForPreload(const com::String& code)
{
    return companions::itemForPreload<RecordParts_, RecordPart_>(*this, code);
}

void RecordParts_::clear() { Parts::removeAll(); }

// The rows are deleted while the parts stay in the list.
void RecordParts_::remove(odbc::Transaction& transaction)
{
    Parts::Iterate walk(this);
    while (RecordPart_* part = walk.next())
        part->record().remove(transaction);
}

}  // namespace fabrication
