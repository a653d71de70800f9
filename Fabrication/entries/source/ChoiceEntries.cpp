/*
 * Runs the form fields whose answer comes from a small fixed set: yes or no, an item of a choice
 * list, a state, or whether a record is present. prepare() fills a menu and refresh() then selects
 * the item, or sets the tick, that matches the record. A user's choice travels the other way,
 * through userSelected() or tickChanged(), which report it with changed() and mostly write it to
 * the record at once. Filling, _quiet and _refreshing mark changes made by the program, so that
 * they are not taken for the user's.
 */
#include "entries/ChoiceEntries.h"

#include "core/comException.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/PickList.h"
#include "toolkit/qvWrite.h"
#include "values/AvetmissState.h"
#include "values/comState.h"

namespace fabrication {

namespace {

// BooleanEntry gives its menu items these numbers. ChoiceEntry also looks for its blank item by
// Empty, so an item numbered 0 stands for no answer.
constexpr int Empty = 0;
constexpr int No = 1;
constexpr int Yes = 2;
// Shares the item numbers of StateEntry's list with com::State::value(), so it must differ from
// the number of each state listed there.
constexpr int Ncver = 9;

}  // namespace

// ---- BooleanEntry ------------------------------------------------------------------------------

BooleanEntry::BooleanEntry(EntryContainer& container, BooleanValue& value) : OptionEntry(container), _value(value) {}

// The handlers are unbound so that a tick the page still holds cannot call an entry that is gone.
BooleanEntry::~BooleanEntry() { BooleanEntry::releaseFields(); }

Value& BooleanEntry::value() { return _value; }
const Value& BooleanEntry::value() const { return _value; }

const framework::ModelOfTableBoolean* BooleanEntry::model() const { return _value.typedModel(); }

qv::Field* BooleanEntry::field() { return _asOptions ? OptionEntry::field() : _tick.get(); }

void BooleanEntry::makeField(qv::Write* write)
{
    // The field may change form between two calls, so the form not in use is released before the
    // other is made.
    if (_asOptions) {
        if (_tick)
            _tick->changed().clear();
        _tick.clear();
        OptionEntry::makeField(write);
        menu()->setEnabled(options().itemCount() > 0);
        return;
    }
    OptionEntry::releaseFields();
    _tick = write->tickForValue(_tickState);
    _tick->changed().bind(this, &BooleanEntry::tickClicked);
    _tick->enter().bind(this, &BooleanEntry::tickEnter);
}

void BooleanEntry::releaseFields()
{
    OptionEntry::releaseFields();
    if (_tick) {
        _tick->changed().clear();
        _tick->enter().clear();
    }
    _tick.clear();
}

void BooleanEntry::storeField()
{
    // Choices are written as they are made, so what is left here is a required field that nobody
    // answered: it is stored as No.
    if (_value.isNull() && !mayBeEmpty())
        _value.storage().setBoolean(false);
}

void BooleanEntry::prepare(bool adding)
{
    const framework::ModelOfTableBoolean* texts = model();
    const bool given = texts != nullptr && texts->displayGiven();
    // A tick cannot show "not specified", so a field that may be empty gets a menu even if
    // _forceTick is set. _forceTick overrules only the model's own texts, and _forceOptions
    // overrules _forceTick.
    _asOptions = _forceOptions || mayBeEmpty() || (given && !_forceTick);
    if (_asOptions) {
        Filling filling(*this);
        options().removeAll();
        if (mayBeEmpty())
            options().addItem(Empty, given ? texts->displayNull() : com::String("Not specified"));
        options().addItem(No, given ? texts->displayNo() : com::String("No"));
        options().addItem(Yes, given ? texts->displayYes() : com::String("Yes"));
    }
    refresh();
}

void BooleanEntry::refresh()
{
    Filling filling(*this);
    if (!_asOptions) {
        _tickState.setTicked(_value.storage().isTrue());
        return;
    }
    // A null value where null is not allowed changes no selection. If nothing is selected,
    // validate() then asks for an answer.
    if (!_value.isNull())
        options().selectByValue(_value.storage().isTrue() ? Yes : No);
    else if (allowsNull())
        options().selectByValue(Empty);
}

void BooleanEntry::userSelected()
{
    if (_quiet)
        return;
    const int number = selectedNumber();
    if (number == No || number == Yes)
        _value.storage().setBoolean(number == Yes);
    else
        _value.setNull();
    changed(false, !_value.isNull());
}

void BooleanEntry::tickChanged()
{
    if (filling())
        return;
    _value.storage().setBoolean(_tickState.isTicked());
    changed(false, true);
}

bool BooleanEntry::validate(bool enter)
{
    // Only the menu form can be left without an answer. A chosen "Not specified" item passes,
    // because it is a selection.
    if (_asOptions && menu() != nullptr && options().itemCount() > 0 && options().isNothingSelected())
        return showAttentionFormat("%s cannot be left blank!", caption().cString());
    return true;
}

bool BooleanEntry::booleanValue() const { return _value.storage().isTrue(); }

bool BooleanEntry::offersNotSpecified()
{
    qv::OptionItem* item = nullptr;
    return _asOptions && options().findItemByValue(Empty, item);
}

void BooleanEntry::setValue(bool value)
{
    _value.storage().setBoolean(value);
    if (_asOptions)
        options().selectByValue(value ? Yes : No);
    else
        _tickState.setTicked(value);
}

// userSelected() returns at once while _quiet is set, so the menu selection made here is not
// reported. The old flag is put back, not plain false, so a quiet call inside another does not end
// it early.
void BooleanEntry::setValueQuietly(bool value)
{
    const bool was = _quiet;
    _quiet = true;
    setValue(value);
    _quiet = was;
}

// A tick falls back to false, but a menu to null. If the model gives its own texts and there is no
// blank item, the menu is left without a selection, and validate() refuses it until the user
// answers.
void BooleanEntry::clear()
{
    if (!_asOptions) {
        _value.storage().setBoolean(false);
        _tickState.setTicked(false);
        return;
    }
    _value.setNull();
    const framework::ModelOfTableBoolean* texts = model();
    if (texts != nullptr && texts->displayGiven() && !mayBeEmpty())
        options().selectNothing();
    else
        options().selectByValue(Empty);
}

void BooleanEntry::clearQuietly()
{
    const bool was = _quiet;
    _quiet = true;
    clear();
    _quiet = was;
}

// ---- ChoiceEntry -------------------------------------------------------------------------------

ChoiceEntry::ChoiceEntry(EntryContainer& container, ChoiceValue& value) : OptionEntry(container), _value(value) {}

Value& ChoiceEntry::value() { return _value; }
const Value& ChoiceEntry::value() const { return _value; }

// The inner block ends the filling before refresh() selects the item for the value. A value
// without a choice model leaves the list empty, and validate() lets an empty list pass.
void ChoiceEntry::prepare(bool adding)
{
    {
        Filling filling(*this);
        options().removeAll();
        if (framework::ModelOfChoice* choice = _value.choice()) {
            framework::OptionList list;
            choice->fillOptions(list, allowsNull());
            for (int i = 0; i < list.count(); ++i) {
                const framework::OptionList::Item& each = list.at(i);
                qv::OptionItem* item = options().addItem(each.value, each.text);
                item->setCode(each.code);
                item->setObject(each.object);
            }
        }
    }
    refresh();
}

void ChoiceEntry::refresh() { selectOnly(_value.itemNumber()); }

// Three cases are told apart: no selection clears the value and is not valid, the item numbered 0
// clears it as a valid empty answer, and other numbers are stored.
void ChoiceEntry::userSelected()
{
    if (options().isNothingSelected()) {
        _value.setNull();
        changed(false, false);
        return;
    }
    const int number = selectedNumber();
    if (number != 0) {
        _value.setItemNumber(std::uint32_t(number));
        changed(false, true);
    } else {
        _value.setNull();
        changed(true, true);
    }
}

// The container is asked only about a real choice: an empty list, or a field that may be empty,
// passes without it. A real choice with no container passes too.
bool ChoiceEntry::validate(bool enter)
{
    if (options().itemCount() == 0 || mayBeEmpty())
        return true;
    if (!options().isNothingSelected() && selectedNumber() != 0) {
        EntryContainer* container = parent();
        return container == nullptr || container->accepts(this);
    }
    return showAttentionFormat("%s cannot be left blank!", caption().cString());
}

void ChoiceEntry::storeField()
{
    const int number = selectedNumber();
    if (number == 0)
        _value.setNull();
    else
        _value.setItemNumber(std::uint32_t(number));
}

// The item is deselected before it goes, so the list does not keep a selection that it no longer
// holds. The record's value is not changed here.
void ChoiceEntry::removeItem(const framework::ModelOfChoiceItem* item)
{
    qv::OptionItem* listed = nullptr;
    if (item == nullptr || !options().findItemByValue(item->identity(), listed))
        return;
    Filling filling(*this);
    if (options().selectedItem() == listed)
        options().selectNothing();
    options().removeItem(listed);
}

void ChoiceEntry::removeNone()
{
    qv::OptionItem* listed = nullptr;
    if (!options().findItemByValue(Empty, listed))
        return;
    Filling filling(*this);
    if (options().selectedItem() == listed)
        options().selectNothing();
    options().removeItem(listed);
}

void ChoiceEntry::takeNumber(const ChoiceValue& other)
{
    if (other.storage().isNull())
        _value.setNull();
    else
        _value.storage().set(other.storage().value());
    refresh();
}

void ChoiceEntry::copyFrom(ChoiceEntry& other) { takeNumber(other._value); }
void ChoiceEntry::setFromValue(const ChoiceValue& other) { takeNumber(other); }

void ChoiceEntry::clear()
{
    _value.setNull();
    Filling filling(*this);
    // Without a blank item the menu shows no selection, so a required field has to be answered
    // again.
    if (!allowsNull())
        options().selectNothing();
    else
        options().selectByValue(Empty);
}

void ChoiceEntry::setChoice(framework::ModelOfChoiceItem* item)
{
    _value.setItem(item);
    refresh();
}

// ---- StateListEntry ----------------------------------------------------------------------------

StateListEntry::StateListEntry(EntryContainer& container, ChoiceValue& value) : OptionEntry(container), _value(value) {}

Value& StateListEntry::value() { return _value; }
const Value& StateListEntry::value() const { return _value; }

// ClassificationEntry::entryChanged() calls this as well, because its codes are looked up by the
// state in the record, not by the one selected in the menu.
void StateListEntry::storeField() { _value.setItemNumber(std::uint32_t(selectedNumber())); }

void StateListEntry::refresh() { selectOnly(_value.itemNumber()); }

bool StateListEntry::validate(bool enter)
{
    if (options().itemCount() > 0 && !mayBeEmpty() && options().isNothingSelected())
        return showAttentionFormat("%s cannot be left blank!", caption().cString());
    return true;
}

// ---- StateEntry --------------------------------------------------------------------------------

StateEntry::StateEntry(EntryContainer& container, StateValue& value) : StateListEntry(container, value) {}

void StateEntry::prepare(bool adding)
{
    {
        Filling filling(*this);
        options().removeAll();
        com::State::Iterate walk(com::State::Australian, com::State::ByName);
        com::State state;
        while (walk.next(state))
            options().addItem(state.value(), com::String(_shortNames ? state.code() : state.name()));
        if (_offersNcver)
            options().addItem(Ncver, com::String("NCVER"));
    }
    refresh();
}

void StateEntry::userSelected()
{
    // Stored at once, whereas AvetmissStateEntry reports the change and leaves the value until
    // storeField() runs.
    storeField();
    changed(false, !options().isNothingSelected());
}

void StateEntry::copyFrom(StateEntry& other)
{
    // Copies the selection, not the value. If the other list has NCVER (9) selected and this one
    // does not offer it, nothing is selected here.
    if (other.options().isNothingSelected() || !options().selectByValue(other.selectedNumber()))
        options().selectNothing();
}

// ---- AvetmissStateEntry ------------------------------------------------------------------------

AvetmissStateEntry::AvetmissStateEntry(EntryContainer& container, AvetmissStateValue& value)
    : StateListEntry(container, value)
{}

void AvetmissStateEntry::prepare(bool adding)
{
    {
        Filling filling(*this);
        options().removeAll();
        avetmiss::AvetmissState::IterateByTitle walk;
        avetmiss::AvetmissState state;
        while (walk.next(state))
            options().addItem(state.value(), com::String(state.title()));
    }
    refresh();
}

void AvetmissStateEntry::userSelected() { changed(false, !options().isNothingSelected()); }

// ---- ExistEntry --------------------------------------------------------------------------------

ExistEntry::ExistEntry(EntryContainer& container, Record& record) : EntryWithFocus(container), _record(record) {}

ExistEntry::~ExistEntry() { ExistEntry::releaseFields(); }

qv::Field* ExistEntry::field() { return _tick; }

void ExistEntry::makeField(qv::Write* write)
{
    _tick = write->tickForValue(_tickState);
    _tick->changed().bind(this, &ExistEntry::tickClicked);
    _tick->enter().bind(this, &ExistEntry::tickEnter);
}

void ExistEntry::releaseFields()
{
    if (_tick) {
        _tick->changed().clear();
        _tick->enter().clear();
    }
    _tick.clear();
}

void ExistEntry::refresh()
{
    // Setting the tick may come back through tickChanged(), which would write the record and
    // report a change that the user did not make.
    _refreshing = true;
    _tickState.setTicked(_record.isPresent());
    _refreshing = false;
}

void ExistEntry::store() { _record.setPresent(_tickState.isTicked()); }

// Without a tick field the answer is false whatever the record holds, and setTicked() does
// nothing.
bool ExistEntry::isTicked() const { return _tick && _tickState.isTicked(); }

void ExistEntry::setTicked(bool ticked)
{
    if (_tick)
        _tickState.setTicked(ticked);
}

void ExistEntry::tickChanged()
{
    if (_refreshing)
        return;
    _record.setPresent(_tickState.isTicked());
    changed(false, true);
}

}  // namespace fabrication
