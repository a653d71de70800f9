/*
 * Keeps a record's lists of child rows and loads, saves, deletes and edits them along with their
 * owner. A helper child given at construction is the sample from which checkPreload reads the
 * reference field and the preload field; the loading itself is handed to the companions templates.
 * A save writes the owner's identity into each child's reference first, then saves the present
 * children and deletes the absent ones. Editing works on a copy that editCopy ties to a listed
 * child and that add writes back into it.
 */
#include "records/RecordChildren.h"

#include "CompanionList.h"

#include <vector>

namespace fabrication {

// The reference decides the table: the record is made for the table holding the field, and _refer
// becomes a value of that record.
RecordChild_::RecordChild_(framework::ModelOfTableRefer* refer) : _record(refer->table()), _refer(_record, refer) {}

RecordChild_::~RecordChild_() = default;

void RecordChild_::dealloc()
{
    _commitTo.clear();
    com::Object::dealloc();
}

// With this default applyAffect saves nothing for the child; an override returns true when it has
// changed the record and wants it written.
bool RecordChild_::followParent(odbc::Transaction&) { return false; }

bool RecordChild_::preloadValue(ClassificationValue*& value) const
{
    value = _preload;
    return _preload != nullptr;
}

// The helper is held in _helper and not added to the list, so the walks below never meet it as a
// row.
RecordChildren_::RecordChildren_(RecordChild_* helper, Record& owner, bool affect) : _affect(affect)
{
    _helper.adopt(helper);
    owner.Record::Children::add(this);
}

RecordChildren_::RecordChildren_(RecordChild_* helper, RecordChild_& owner, bool affect)
    : RecordChildren_(helper, owner.record(), affect)
{}

RecordChildren_::~RecordChildren_() { Children::removeAll(); }

// Takes both field models from the helper and has them checked against the child's and the owner's
// tables. A helper without a preload value leaves _preload as it was.
void RecordChildren_::checkPreload()
{
    _refer = _helper->refer().referModel();
    ClassificationValue* preloadValue = nullptr;
    if (_helper->preloadValue(preloadValue))
        _preload = preloadValue->model();
    companions::checkListFields(_helper->record().model(), owner()->model(), _refer, _preload);
}

void RecordChildren_::preload() { companions::preload<RecordChildren_, RecordChild_>(*this); }

void RecordChildren_::writeLoad(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter,
                                odbc::Integer& owner)
{
    companions::writeLoad(*this, select, command, parameter, owner);
}

void RecordChildren_::load(odbc::Command& command, std::int32_t ownerIdentity)
{
    companions::load<RecordChildren_, RecordChild_>(*this, command, ownerIdentity);
}

bool RecordChildren_::loadOne(odbc::Command* command, std::int32_t identity)
{
    return companions::loadOnCommand<RecordChildren_, RecordChild_>(*this, command, {identity});
}

void RecordChildren_::loadByIdentities(odbc::Command* command, const std::set<std::int32_t>& identities)
{
    companions::loadOnCommand<RecordChildren_, RecordChild_>(*this, command, identities);
}

void RecordChildren_::loadForOwners(odbc::Command& command, const framework::ModelOfTableField* ownerField,
                                    std::vector<odbc::Integer>& keys,
                                    const std::map<std::int32_t, RecordChildren_*>& lists)
{
    companions::loadForOwners<RecordChildren_, RecordChild_>(*this, command, ownerField, keys, lists);
}

RecordChild_* RecordChildren_::childForPreload(const com::String& code)
{
    return companions::itemForPreload<RecordChildren_, RecordChild_>(*this, code);
}

void RecordChildren_::clear() { Children::removeAll(); }

void RecordChildren_::save(odbc::Transaction& transaction, odbc::Integer& ownerIdentity, int updateMode,
                           int touchModified)
{
    // New rows with nothing of their own beside their columns go in together, after the others:
    // a round trip for the list instead of one for each row.
    std::vector<Record*> together;
    saveLeavingTogether(transaction, ownerIdentity, updateMode, touchModified, together);
    // A single row takes the ordinary way. Of five present children, three of which may be
    // inserted with others, two are saved during the walk and three go in by one insertTogether
    // call.
    if (together.size() == 1)
        together.front()->saveWith(transaction, updateMode, touchModified);
    else if (!together.empty())
        Record::insertTogether(transaction, together);
}

// On return the records in `together` are not written yet. The caller has to insert them while
// their children still exist, because only pointers are collected.
void RecordChildren_::saveLeavingTogether(odbc::Transaction& transaction, odbc::Integer& ownerIdentity, int updateMode,
                                          int touchModified, std::vector<Record*>& together)
{
    Children::Iterate walk(this);
    while (RecordChild_* child = walk.next()) {
        Record& record = child->record();
        // Set before the choice below, since a record put aside for the joint insert gets no other
        // chance to learn its owner.
        child->_refer.identityBuffer().assign(ownerIdentity);
        if (record.isPresent()) {
            if (record.insertsWithOthers(*transaction.command()))
                together.push_back(&record);
            else
                record.saveWith(transaction, updateMode, touchModified);
            continue;
        }
        // The delete blanks the record: a preloaded child keeps its code, so that it can still be
        // made present and saved under it.
        ClassificationValue* preloadValue = nullptr;
        com::String code;
        if (child->preloadValue(preloadValue))
            code = preloadValue->code();
        record.remove(transaction);
        if (preloadValue)
            preloadValue->set(code);
    }
}

// Deletes the rows but leaves the children in the list; clear is what empties it.
void RecordChildren_::remove(odbc::Transaction& transaction)
{
    Children::Iterate walk(this);
    while (RecordChild_* child = walk.next())
        child->record().remove(transaction);
}

// Reads the owner's children afresh, lets each follow the parent and saves those that say they
// changed. Only a list constructed with affect set may be asked.
void RecordChildren_::applyAffect(odbc::Transaction& transaction, std::int32_t ownerIdentity)
{
    if (!_affect)
        throw e::Assertion("affect()", __FILE__, __LINE__);
    // The rows of an earlier save are stale by now (an event's rule may have rewritten them since),
    // and load appends: without the clear a second save would meet each row twice, once with an
    // old row version that fails the update.
    clear();
    load(*transaction.command(), ownerIdentity);
    Children::Iterate walk(this);
    while (RecordChild_* child = walk.next())
        if (child->followParent(transaction))
            child->record().saveWith(transaction, 0, 1);
}

namespace {

// A null child counts as not listed, which is how editCopy refuses a null `existing`.
bool listed(const RecordChildren_& list, const RecordChild_* child) { return child && child->list() == &list; }

}  // namespace

// Fills `child` with the values of `existing` and remembers where they came from. The listed child
// stays untouched until add is called with the copy, so dropping the copy cancels the edit.
void RecordChildren_::editCopy(RecordChild_* child, RecordChild_* existing)
{
    if (!child)
        throw e::Assertion("child", __FILE__, __LINE__);
    if (!listed(*this, existing))
        throw e::Assertion("Children::contains(exist)", __FILE__, __LINE__);
    child->_commitTo = existing;
    child->record().assign(existing->record());
}

void RecordChildren_::add(RecordChild_* child)
{
    if (!child)
        throw e::Assertion("child", __FILE__, __LINE__);
    if (listed(*this, child))
        throw e::Assertion("!Children::contains(child)", __FILE__, __LINE__);
    // A copy made by editCopy is never listed itself: its values go into the child it came from.
    // Editing one of three children therefore leaves three, and the pointers others hold to the
    // listed child stay good.
    if (RecordChild_* target = child->_commitTo) {
        if (!listed(*this, target))
            throw e::Assertion("Children::contains(child->_commitTo)", __FILE__, __LINE__);
        target->record().assign(child->record());
        return;
    }
    // Without this mark a save would take the new child for an absent one and go the way of
    // deletion.
    child->record().setPresent(true);
    Children::add(child);
}

// New records are passed over, as their identity is not yet that of a stored row. Returns null
// when no child matches.
RecordChild_* RecordChildren_::findByIdentity(std::int32_t identity) const
{
    Children::Iterate walk(this);
    while (RecordChild_* child = walk.next())
        if (!child->record().isNew() && child->record().identity() == identity)
            return child;
    return nullptr;
}

}  // namespace fabrication
