// The number entries: whole numbers, money in cents, percentages in hundredths and EFTSL loads in
// billionths typed into an edit, and the option menus of a year or of the numbers of a range.
//
// The typed kinds follow TypedEntry: the value takes every text that reads as an acceptable number
// while the user types, and is null otherwise. A whole number may carry a range, from the field
// model or from the parent container; an EFTSL load may not exceed one full load.
//
// The option kinds own their option list (built optional) and retain the menu made for it until
// releaseFields; a selection is stored at once. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/OptionEntry.h"
#include "entries/TypedEntry.h"
#include "records/FixedPointValues.h"
#include "records/ScalarValues.h"

namespace fabrication {

// A typed entry whose content is one 32-bit number kept in an integer buffer. Setting and
// clearing report the change where the kind says so (`reports`).
class TypedNumberEntry : public TypedEntry {
public:
    TypedNumberEntry(EntryContainer& container, bool reports, int maximumLength, const com::CharacterSet* allowed,
                     const com::String& sample, int width)
        : TypedEntry(container, maximumLength, allowed, sample, width), _reports(reports)
    {}

    // The number while `valid` is set and the value is not null.
    bool numberIfSet(std::int32_t& out) const;
    bool holdsNumber(std::int32_t number) const;

protected:
    virtual odbc::Integer& storage() = 0;
    virtual const odbc::Integer& storage() const = 0;
    // Unless the entry holds it already, the value takes the number and the text shows it,
    // reported as (empty false, valid true).
    void setNumberAndShow(std::int32_t number);
    // The value null and the buffer emptied, reported as (empty true, mayBeEmpty); a kind that
    // does not report does nothing where the entry holds nothing already.
    void clearNumber();
    // Another value's number, or clearing for null.
    void takeNumberOf(const odbc::Integer& other);
    // Another entry's value and text; nothing is reported.
    void copyNumberFrom(TypedNumberEntry& other);

    bool valueHoldsPending() const override;
    void storePending() override;

    std::int32_t _pending = 0;

private:
    bool _reports;
};

class NumberEntry : public TypedNumberEntry, public NumberEntryFace {
public:
    NumberEntry(EntryContainer& container, NumberValue& value);

    Value& value() override;
    const Value& value() const override;

    // The range the field model declares; false without one.
    bool modelRange(std::int32_t& minimum, std::int32_t& maximum) override;
    // The parent's range for this entry (the model's without a parent); false without one.
    bool range(std::int32_t& minimum, std::int32_t& maximum);
    bool inRange(std::int32_t number);
    void clear() { clearNumber(); }
    void setNumber(std::int32_t number) { setNumberAndShow(number); }
    void setFromValue(const NumberValue& other) { takeNumberOf(other.storage()); }

protected:
    odbc::Integer& storage() override;
    const odbc::Integer& storage() const override;
    // A comma directly after a digit separates thousands, as in amounts of money.
    void read(const com::String& text) override;
    bool pendingPasses() override { return inRange(_pending); }
    bool showCheckFailure() override;
    com::String pendingText() const override;
    com::String valueText() const override;
    bool valueIsAcceptable() override;

private:
    NumberValue& _value;
};

class MoneyEntry : public TypedNumberEntry {
public:
    MoneyEntry(EntryContainer& container, MoneyValue& value);

    Value& value() override;
    const Value& value() const override;

    bool amountIfSet(std::int32_t& cents) const { return numberIfSet(cents); }
    void setAmount(std::int32_t cents) { setNumberAndShow(cents); }
    void clear() { clearNumber(); }
    void setFromValue(const MoneyValue& other) { takeNumberOf(other.storage()); }
    void copyFrom(MoneyEntry& other) { copyNumberFrom(other); }

protected:
    odbc::Integer& storage() override;
    const odbc::Integer& storage() const override;
    void read(const com::String& text) override;
    com::String pendingText() const override;
    com::String valueText() const override;

private:
    MoneyValue& _value;
};

class PercentEntry : public TypedNumberEntry {
public:
    PercentEntry(EntryContainer& container, PercentValue& value);

    Value& value() override;
    const Value& value() const override;

    bool percentIfSet(std::int32_t& hundredths) const { return numberIfSet(hundredths); }
    void setPercent(std::int32_t hundredths) { setNumberAndShow(hundredths); }
    void clear() { clearNumber(); }
    void setFromValue(const PercentValue& other) { takeNumberOf(other.storage()); }
    void copyFrom(PercentEntry& other) { copyNumberFrom(other); }

protected:
    odbc::Integer& storage() override;
    const odbc::Integer& storage() const override;
    void read(const com::String& text) override;
    com::String pendingText() const override;
    com::String valueText() const override;

private:
    PercentValue& _value;
};

class EFTSLEntry : public TypedNumberEntry {
public:
    EFTSLEntry(EntryContainer& container, EFTSLValue& value);

    Value& value() override;
    const Value& value() const override;

    bool eftslIfSet(std::int32_t& load) const { return numberIfSet(load); }
    bool holdsEFTSL(std::int32_t load) const { return holdsNumber(load); }
    void setEFTSL(std::int32_t load) { setNumberAndShow(load); }
    void clear() { clearNumber(); }
    void setFromValue(const EFTSLValue& other) { takeNumberOf(other.storage()); }

protected:
    odbc::Integer& storage() override;
    const odbc::Integer& storage() const override;
    void read(const com::String& text) override;
    bool pendingPasses() override;
    bool showCheckFailure() override;
    com::String pendingText() const override;
    com::String valueText() const override;
    bool valueIsAcceptable() override;

private:
    EFTSLValue& _value;
};

// A number chosen from an option menu; the item 0 stands for null.
class NumberOptionEntry : public OptionEntry {
public:
    NumberOptionEntry(EntryContainer& container, NumberValue& value);

    Value& value() override;
    const Value& value() const override;
    // The selection is stored as it changes.
    void storeField() override {}
    // Fills the items and selects the value's number.
    void prepare(bool adding) override;
    // Selects the item of the value's number; without one the selection stays.
    void refresh() override;
    // Without items anything is valid; otherwise an item must be selected.
    bool validate(bool enter) override;

protected:
    // Adds the items after the empty one.
    virtual void addItems() = 0;
    virtual com::String emptyText() const = 0;
    void userSelected() override;

    NumberValue& _value;
};

// Today's year and the nine years before it; "Any" for null.
class NumberEntryAsYear : public NumberOptionEntry {
public:
    NumberEntryAsYear(EntryContainer& container, NumberValue& value);

    // The year the list ends with: this year unless told.
    void setThisYear(int year) { _thisYear = year; }

protected:
    void addItems() override;
    com::String emptyText() const override { return com::String("Any"); }

private:
    int _thisYear = 0;
};

// The numbers of the field's range, whose field must declare one (e::Assertion otherwise).
class NumberEntryAsOption : public NumberOptionEntry {
public:
    NumberEntryAsOption(EntryContainer& container, NumberValue& value,
                        const com::String& emptyText = com::String("---"));

protected:
    void addItems() override;
    com::String emptyText() const override { return _emptyText; }

private:
    com::String _emptyText;
};

}  // namespace fabrication
