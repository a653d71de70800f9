// The columns of a bulk-entry lightbox, which sets one value on many selected grid rows at once
// (the module rows of the course template editor, the module event rows of the training and fee
// blocks). The owner folds every selected row into each column with gather, the first row first
// while the lightbox's flag is set; the column then holds the rows' common value, or, when the
// rows differ, nothing, greyed, behind an unticked "Change to". After "Apply Changes" the owner
// copies the column's value into each row for which applies() holds.
//
// The tick value (a yes/no `...Change` field of the lightbox's record) carries the fold's result:
// null while every row agrees (no tick is shown), no when they differ, yes once the user ticked.
// The values belong to the lightbox's record, the entries to the column; the column is a member
// of its lightbox, whose entry container is the column's parent. GUI thread only.
#pragma once

#include <cstdint>

#include "Courses/AttendedEntry.h"
#include "Courses/ProposedEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "odbc/odbcBuffer.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/ScalarValues.h"

namespace fabrication {
class BulkLightbox;
class Value;
}  // namespace fabrication

class BulkEntry : public fabrication::EntryAndContainer {
public:
    BulkEntry(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick);

    // The column's value goes to the rows: they agreed, or the user ticked "Change to".
    bool applies() const { return !_tickValue.storage().isZero(); }
    // Greys the tick and the value, whatever the tick holds; true again enables what the tick
    // leaves editable.
    void setEnabled(bool enabled);
    bool enabled() const { return _enabled; }

    // The owner's form: the label, the tick (only while the rows differ or it was ticked), the
    // value entry.
    virtual void write(fabrication::FormWriter& writer) = 0;

    // The value entry may stay blank while the rows differ and the column is left as it is;
    // otherwise the lightbox answers for the column as a whole.
    bool allowsNull(fabrication::Entry* entry) override;
    // For the column as a whole: as its value's own field does.
    bool allowsNull() override;
    // A column whose rows agree keeps its null tick through a store: it still applies.
    void store() override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;

    fabrication::BooleanEntry& tickEntry() { return _tickEntry; }

protected:
    virtual void enableValueEntry(bool enabled) = 0;
    // The column's own entry, asked for its field's allow-nulls flag.
    virtual fabrication::Entry& valueEntry() = 0;

    // The label of the value entry's field, then the tick.
    void writeWithEntryLabel(fabrication::FormWriter& writer, fabrication::ValueEntry& entry);
    // The value's field title as an optional label, then the tick.
    void writeWithValueLabel(fabrication::FormWriter& writer, const fabrication::Value& value);

    // The fold's first two steps: true when the row is to be compared (the column's value may
    // still differ from it); the first row is copied by the caller.
    bool firstRow() const;
    bool differs() const { return _tickValue.storage().isZero(); }
    // The rows differ: the tick is left unticked.
    void markDiffering() { _tickValue.storage().setBoolean(false); }
    void markAgreeing() { _tickValue.setNull(); }
    // The value entry is editable: the column is enabled and the rows agree or the user ticked.
    bool valueEditable() const { return _enabled && applies(); }

private:
    void writeTick(fabrication::FormWriter& writer);

    fabrication::BulkLightbox& _lightbox;
    fabrication::BooleanValue& _tickValue;
    fabrication::BooleanEntry _tickEntry;
    bool _enabled = true;
};

// Whether a withdrawn module was attended, and for how many hours.
class BulkAttended : public BulkEntry {
public:
    BulkAttended(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick,
                 fabrication::ChoiceValue& attended, fabrication::NumberValue& hours);
    // Rows agree on the same attendance, and on the hours too when it is `attended`.
    void gather(const fabrication::ChoiceValue& attended, const fabrication::NumberValue& hours);
    void write(fabrication::FormWriter& writer) override;
    AttendedEntry& entry() { return _entry; }

protected:
    void enableValueEntry(bool enabled) override { _entry.setEnabled(enabled); }
    fabrication::Entry& valueEntry() override { return _entry; }

private:
    fabrication::ChoiceValue& _attended;
    fabrication::NumberValue& _hours;
    AttendedEntry _entry;
};

namespace bulk {

bool sameDate(const fabrication::DateValue& one, const fabrication::DateValue& other);
bool sameStored(const odbc::Integer& one, const odbc::Integer& other);
bool sameReference(const fabrication::ReferValue& one, const fabrication::ReferValue& other);

}  // namespace bulk

// A column whose value entry edits one value of the lightbox's record; the rows agree when Same
// says so of their values.
template <class Value, class ValueEntry, bool (*Same)(const Value&, const Value&)>
class BulkValueEntry : public BulkEntry {
public:
    BulkValueEntry(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick, Value& value)
        : BulkEntry(lightbox, tick), _value(value), _entry(*this, value)
    {}

    void gather(const Value& row)
    {
        if (firstRow()) {
            markAgreeing();
            _value.assign(row);
        } else if (!differs() && !Same(_value, row)) {
            markDiffering();
            _value.setNull();
        }
    }
    void write(fabrication::FormWriter& writer) override
    {
        writeWithEntryLabel(writer, _entry);
        writer.makeDocument(_entry);
        _entry.setEnabled(valueEditable());
    }
    ValueEntry& entry() { return _entry; }

protected:
    void enableValueEntry(bool enabled) override { _entry.setEnabled(enabled); }
    fabrication::Entry& valueEntry() override { return _entry; }

private:
    Value& _value;
    ValueEntry _entry;
};

namespace bulk {

inline bool sameEFTSL(const fabrication::EFTSLValue& one, const fabrication::EFTSLValue& other)
{
    return sameStored(one.storage(), other.storage());
}
inline bool sameMoney(const fabrication::MoneyValue& one, const fabrication::MoneyValue& other)
{
    return sameStored(one.storage(), other.storage());
}
inline bool sameNumber(const fabrication::NumberValue& one, const fabrication::NumberValue& other)
{
    return sameStored(one.storage(), other.storage());
}
inline bool sameTrainer(const TrainerRefer& one, const TrainerRefer& other) { return sameReference(one, other); }

}  // namespace bulk

class BulkDate : public BulkValueEntry<fabrication::DateValue, fabrication::DateEntry, bulk::sameDate> {
public:
    using BulkValueEntry::BulkValueEntry;
};

class BulkEFTSL : public BulkValueEntry<fabrication::EFTSLValue, fabrication::EFTSLEntry, bulk::sameEFTSL> {
public:
    using BulkValueEntry::BulkValueEntry;
};

// Amounts agree in whole cents.
class BulkMoney : public BulkValueEntry<fabrication::MoneyValue, fabrication::MoneyEntry, bulk::sameMoney> {
public:
    using BulkValueEntry::BulkValueEntry;
};

class BulkNumber : public BulkValueEntry<fabrication::NumberValue, fabrication::NumberEntry, bulk::sameNumber> {
public:
    using BulkValueEntry::BulkValueEntry;
};

class BulkTrainer : public BulkValueEntry<TrainerRefer, TrainerEntry, bulk::sameTrainer> {
public:
    using BulkValueEntry::BulkValueEntry;
};

// A mark chosen from every mark, without an item for none.
class BulkMark : public BulkEntry {
public:
    BulkMark(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick, MarkRefer& mark);
    void gather(const MarkRefer& mark);
    void write(fabrication::FormWriter& writer) override;
    fabrication::ReferEntryAsOption& entry() { return _entry; }

protected:
    void enableValueEntry(bool enabled) override { _entry.setEnabled(enabled); }
    fabrication::Entry& valueEntry() override { return _entry; }

private:
    MarkRefer& _mark;
    fabrication::ReferEntryAsOption _entry;
};

// A proposed start or end: its type, count and date, in the mode the owner gives
// (ProposedEntry::setMode).
class BulkProposed : public BulkEntry {
public:
    BulkProposed(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick, fabrication::ChoiceValue& type,
                 fabrication::NumberValue& count, fabrication::DateValue& date, int mode, std::int32_t defaultCount);
    // Rows agree on equal types and: no type; or `date` with equal dates; or a duration with equal
    // counts. Rows of one type that differ keep the type shown.
    void gather(const fabrication::ChoiceValue& type, const fabrication::NumberValue& count,
                const fabrication::DateValue& date);
    void write(fabrication::FormWriter& writer) override;
    ProposedEntry& entry() { return _entry; }

protected:
    void enableValueEntry(bool enabled) override { _entry.setEnabled(enabled); }
    fabrication::Entry& valueEntry() override { return _entry; }

private:
    fabrication::ChoiceValue& _type;
    fabrication::NumberValue& _count;
    fabrication::DateValue& _date;
    ProposedEntry _entry;
};
