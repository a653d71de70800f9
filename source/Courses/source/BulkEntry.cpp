/*
 * Merges one column of several rows into a single field, so that the rows can be edited together.
 * Each kind's gather() takes one row at a time: the first is copied, later ones are compared, and
 * the first difference empties what no longer agrees. The tick value carries the outcome, null
 * while the rows agree and set once they differ, when a tick box beside the label governs the
 * value field. The base class handles the tick, the enabling and the storing, while the kinds
 * supply the comparison and the field.
 */
#include "Courses/BulkEntry.h"

#include "definition/schemaHandles.h"
#include "entries/EntryLightbox.h"
#include "entries/FormWriter.h"
#include "schema/ModelOfTableNumber.h"

// ---- The column --------------------------------------------------------------------------------

BulkEntry::BulkEntry(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick)
    : EntryAndContainer(static_cast<fabrication::EntryContainer&>(lightbox)), _lightbox(lightbox), _tickValue(tick),
      _tickEntry(*this, tick)
{
    // The field's own texts ("Change to", "Leave as is") would make a menu of two words; the
    // column shows a tick box and writes the first text beside it.
    _tickEntry.setForceTick(true);
}

// The lightbox's flag must be set for the first row and cleared before the second. Were it left
// set, each row would start the column afresh and the last one would win without any comparison.
bool BulkEntry::firstRow() const { return _lightbox.flag(); }

void BulkEntry::setEnabled(bool enabled)
{
    // Kept as well as applied, because writeTick() sets it on the tick box again after making it.
    _enabled = enabled;
    _tickEntry.setEnabled(enabled);
    enableValueEntry(valueEditable());
}

bool BulkEntry::allowsNull(fabrication::Entry* entry)
{
    // A differing column was emptied by gather(), so an empty field has to pass or a column left
    // as it is could not be saved. For an agreeing column the lightbox decides, asked about the
    // column and not its inner field; without a container the field's own rule holds.
    if (entry == &valueEntry()) {
        if (differs())
            return true;
        fabrication::EntryContainer* container = parent();
        return container != nullptr ? container->allowsNull(this) : allowsNull();
    }
    return EntryAndContainer::allowsNull(entry);
}

bool BulkEntry::allowsNull() { return valueEntry().allowsNull(); }

void BulkEntry::store()
{
    // The tick's field may not be empty, so its entry stores a null as "no": an agreeing column
    // would turn into one left as it is.
    const bool agreed = _tickValue.isNull();
    EntryAndContainer::store();
    if (agreed)
        _tickValue.setNull();
}

// Ticking or clearing the box decides anew whether the value can be edited; changes in the value
// field itself need nothing here.
void BulkEntry::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    if (entry == &_tickEntry)
        enableValueEntry(valueEditable());
}

void BulkEntry::writeTick(fabrication::FormWriter& writer)
{
    // Rows that agree leave nothing to choose, so the label stands without a tick box.
    if (_tickValue.isNull())
        return;
    writer.makeDocument(_tickEntry);
    // The tick box has no caption of its own: the field's text for "yes" is written beside it.
    const framework::ModelOfTableBoolean* model = _tickValue.typedModel();
    if (model != nullptr && model->displayGiven()) {
        writer.writeText(com::String(" "));
        writer.writeText(model->displayYes());
    }
    writer.writeText(com::String(" "));
    _tickEntry.setEnabled(_enabled);
}

void BulkEntry::writeWithEntryLabel(fabrication::FormWriter& writer, fabrication::ValueEntry& entry)
{
    writer.writeEntryLabel(entry);
    writeTick(writer);
}

void BulkEntry::writeWithValueLabel(fabrication::FormWriter& writer, const fabrication::Value& value)
{
    writer.writeLabelOf(value);
    writeTick(writer);
}

// ---- The kinds -----------------------------------------------------------------------------------

bool bulk::sameDate(const fabrication::DateValue& one, const fabrication::DateValue& other)
{
    return one.date().equals(other.date());
}

bool bulk::sameStored(const odbc::Integer& one, const odbc::Integer& other) { return one.equals(other); }

// Two empty references count as the same and an empty one differs from a set one. This is settled
// first, so identities are compared only when both are set.
bool bulk::sameReference(const fabrication::ReferValue& one, const fabrication::ReferValue& other)
{
    if (one.isNull() || other.isNull())
        return one.isNull() && other.isNull();
    return one.identity() == other.identity();
}

BulkAttended::BulkAttended(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick,
                           fabrication::ChoiceValue& attended, fabrication::NumberValue& hours)
    : BulkEntry(lightbox, tick), _attended(attended), _hours(hours), _entry(*this, attended, hours)
{}

void BulkAttended::gather(const fabrication::ChoiceValue& attended, const fabrication::NumberValue& hours)
{
    if (firstRow()) {
        markAgreeing();
        _attended.assign(attended);
        _hours.assign(hours);
        return;
    }
    // A difference is final: the values are already emptied, and later rows have nothing left to
    // be compared with.
    if (differs())
        return;
    // Hours count only for attended rows. Attended with 20 and attended with 15 differ, while two
    // didNotStart rows agree whatever their hours hold.
    const bool same = _attended.storage().equals(attended.storage()) &&
        (!attended.is(CHOICE(AttendedType, attended)) || _hours.storage().equals(hours.storage()));
    if (same)
        return;
    markDiffering();
    _attended.setNull();
    _hours.setNull();
}

void BulkAttended::write(fabrication::FormWriter& writer)
{
    writeWithValueLabel(writer, _hours);
    writer.writeContainerBody(_entry);
    // This is just the outer condition: AttendedEntry still keeps the hours disabled unless the
    // attendance is attended.
    _entry.setEnabled(valueEditable());
}

BulkMark::BulkMark(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick, MarkRefer& mark)
    : BulkEntry(lightbox, tick), _mark(mark), _entry(*this, mark, mark.name)
{
    _entry.setOfferNone(false);
}

void BulkMark::gather(const MarkRefer& mark)
{
    if (firstRow()) {
        markAgreeing();
        _mark.assign(mark);
    } else if (!differs() && !bulk::sameReference(_mark, mark)) {
        // Marked before the reference is emptied; from then on differs() skips the remaining rows.
        markDiffering();
        _mark.setNull();
    }
}

void BulkMark::write(fabrication::FormWriter& writer)
{
    writeWithEntryLabel(writer, _entry);
    writer.makeDocument(_entry);
    _entry.setEnabled(valueEditable());
}

BulkProposed::BulkProposed(fabrication::BulkLightbox& lightbox, fabrication::BooleanValue& tick,
                           fabrication::ChoiceValue& type, fabrication::NumberValue& count,
                           fabrication::DateValue& date, int mode, std::int32_t defaultCount)
    : BulkEntry(lightbox, tick), _type(type), _count(count), _date(date), _entry(*this, type, count, date)
{
    _entry.setMode(mode, defaultCount);
}

void BulkProposed::gather(const fabrication::ChoiceValue& type, const fabrication::NumberValue& count,
                          const fabrication::DateValue& date)
{
    if (firstRow()) {
        markAgreeing();
        _type.assign(type);
        _count.assign(count);
        _date.assign(date);
        return;
    }
    if (differs())
        return;
    const bool sameType = _type.storage().equals(type.storage());
    if (sameType) {
        // Two rows without a type agree, whatever count or date they hold.
        if (type.isNull())
            return;
        // The type picks the part that matters: the date for the date type, the count for the
        // others. Two date rows with the same date agree even if their counts differ.
        if (type.is(CHOICE(ProposedType, date)) ? _date.date().equals(date.date())
                                                : _count.storage().equals(count.storage()))
            return;
    }
    markDiffering();
    // When the difference lies in the count or date alone, the type survives. A date row of 1
    // March followed by one of 8 March leaves the date type with an empty date.
    if (!sameType)
        _type.setNull();
    _count.setNull();
    _date.setNull();
}

void BulkProposed::write(fabrication::FormWriter& writer)
{
    writeWithValueLabel(writer, _date);
    writer.writeContainerBody(_entry);
    _entry.setEnabled(valueEditable());
}
