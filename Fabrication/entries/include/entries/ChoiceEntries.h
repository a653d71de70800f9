// The entries that let the user pick rather than type: a yes/no value as a tick box or as an
// option menu, an item of a choice list, an Australian state, an AVETMISS state, and whether an
// optional record (an extension row) exists.
//
// The option kinds follow OptionEntry (the entry owns its list, item 0 is the empty value). The
// boolean entry decides at every prepare whether it shows a tick or the three-state menu, so a page
// that changes what decides it prepares and writes the entry again. A choice entry refills its
// items at every prepare: items removed with removeItem must be removed again after each one.
// None owns its value or record. GUI thread only.
#pragma once

#include "entries/OptionEntry.h"
#include "toolkit/qvTick.h"

namespace framework {
class ModelOfChoiceItem;
class ModelOfTableBoolean;
}  // namespace framework

namespace fabrication {

class AvetmissStateValue;
class BooleanValue;
class ChoiceValue;
class Record;
class StateValue;

class BooleanEntry : public OptionEntry, public BooleanEntryFace {
public:
    BooleanEntry(EntryContainer& container, BooleanValue& value);
    ~BooleanEntry() override;

    Value& value() override;
    const Value& value() const override;
    qv::Field* field() override;
    // The option menu ("Not specified", "No", "Yes" or the model's texts) or the tick.
    void makeField(qv::Write* write) override;
    void releaseFields() override;
    // A null value becomes false where the entry may not be empty; otherwise the value follows
    // every change already.
    void storeField() override;
    // The menu where the entry may be empty, the model has texts of its own, or options are forced.
    void prepare(bool adding) override;
    void refresh() override;
    // A menu with items but no selection is blank.
    bool validate(bool enter) override;

    // BooleanEntryFace.
    ValueEntry& entry() override { return *this; }
    bool showsOptionMenu() override { return _asOptions; }

    void setForceOptions(bool force) { _forceOptions = force; }
    // A tick box even where the model has texts of its own: a "Change to" beside a value reads as
    // a switch, not as a choice between two words. An entry that may be empty keeps its menu.
    void setForceTick(bool force) { _forceTick = force; }
    // The value is set and true.
    bool booleanValue() const;
    bool offersNotSpecified();
    void setValue(bool value);
    void setValueQuietly(bool value);
    void clear();
    void clearQuietly();
    qv::TickValue& tickState() { return _tickState; }
    // The handler of the tick; the tick calls it, tests may too.
    void tickChanged();

protected:
    void userSelected() override;

private:
    void tickClicked(qv::Tick* tick) { tickChanged(); }
    void tickEnter(qv::Tick* tick) { validateAndAccept(); }
    const framework::ModelOfTableBoolean* model() const;

    bool _forceOptions = false;
    bool _forceTick = false;
    bool _quiet = false;
    com::Retained<qv::Tick> _tick;
    qv::TickValue _tickState;
    bool _asOptions = false;
    BooleanValue& _value;
};

class ChoiceEntry : public OptionEntry {
public:
    ChoiceEntry(EntryContainer& container, ChoiceValue& value);

    Value& value() override;
    const Value& value() const override;
    // The selection into the value: nothing or the item 0 makes it null.
    void storeField() override;
    // The choice's items, after "---" where the field allows null.
    void prepare(bool adding) override;
    // Selects the value's item: "---" for null or for a number the choice does not have.
    void refresh() override;
    // Valid when the list is empty or the entry may be empty; otherwise a real item is needed, and
    // the container's consent.
    bool validate(bool enter) override;

    // Takes the item out of the list (nothing selected first where it was); none or an item that is
    // not listed changes nothing.
    void removeItem(const framework::ModelOfChoiceItem* item);
    // Takes "---" out of the list (nothing selected first where it was), for a page whose rule
    // needs a choice where the field itself allows none.
    void removeNone();
    void copyFrom(ChoiceEntry& other);
    void setFromValue(const ChoiceValue& other);
    void clear();
    // None makes the value null.
    void setChoice(framework::ModelOfChoiceItem* item);

protected:
    void userSelected() override;

private:
    void takeNumber(const ChoiceValue& other);

    ChoiceValue& _value;
};

// The base of the state lists, whose item numbers are the states' numbers.
class StateListEntry : public OptionEntry {
public:
    StateListEntry(EntryContainer& container, ChoiceValue& value);

    Value& value() override;
    const Value& value() const override;
    // The selected number into the value; nothing selected makes it null.
    void storeField() override;
    // Selects the value's item, or nothing.
    void refresh() override;
    // Blank where the list has items, the entry may not be empty and nothing is selected.
    bool validate(bool enter) override;

protected:
    ChoiceValue& _value;
};

// The eight states and territories in name order, then "NCVER" where offered; a selection is
// stored at once.
class StateEntry : public StateListEntry {
public:
    StateEntry(EntryContainer& container, StateValue& value);

    void prepare(bool adding) override;

    // Items show the codes (ACT ...) instead of the names.
    void setShortNames(bool shortNames) { _shortNames = shortNames; }
    void setOffersNcver(bool offers) { _offersNcver = offers; }
    // Selects the state selected in the other entry.
    void copyFrom(StateEntry& other);
    void selectNothing() { options().selectNothing(); }

protected:
    void userSelected() override;

private:
    bool _shortNames = false;
    bool _offersNcver = true;
};

// The AVETMISS states in title order; the value takes the selection when the entry stores.
class AvetmissStateEntry : public StateListEntry {
public:
    AvetmissStateEntry(EntryContainer& container, AvetmissStateValue& value);

    void prepare(bool adding) override;

protected:
    void userSelected() override;
};

// A tick for the present flag of a record: unticked, the record (an extension) is not saved.
class ExistEntry : public EntryWithFocus {
public:
    ExistEntry(EntryContainer& container, Record& record);
    ~ExistEntry() override;

    qv::Field* field() override;
    void makeField(qv::Write* write) override;
    bool validate(bool enter) override { return true; }
    void prepare(bool adding) override { refresh(); }
    void releaseFields() override;
    // The tick shows the record's present flag.
    void refresh() override;
    // The record's present flag takes the tick's state.
    void store() override;

    // False before the tick is made.
    bool isTicked() const;
    void setTicked(bool ticked);
    // The handler of the tick; the tick calls it, tests may too.
    void tickChanged();

private:
    void tickClicked(qv::Tick* tick) { tickChanged(); }
    void tickEnter(qv::Tick* tick) { validateAndAccept(); }

    qv::TickValue _tickState;
    com::Retained<qv::Tick> _tick;
    Record& _record;
    bool _refreshing = false;
};

}  // namespace fabrication
