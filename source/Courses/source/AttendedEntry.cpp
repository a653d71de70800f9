/*
 * Joins an attendance choice and a number of hours into one entry, its two parts side by side in a
 * grid row or on a form. The hours carry the state between sessions: prepare() derives a missing
 * attendance from them, and storeOwn() turns the choice back into hours. In between, the
 * attendance governs whether the hours are enabled, may be empty and how low they may go.
 * attended() reads the bound value, not the field.
 */
#include "Courses/AttendedEntry.h"

#include <limits>

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "records/ChoiceValues.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableField.h"

AttendedEntry::AttendedEntry(fabrication::EntryContainer& container, fabrication::ChoiceValue& attendance,
                             fabrication::NumberValue& hours)
    : EntryAndContainer(container), _attendanceValue(attendance), _hoursValue(hours), _attendance(*this, attendance),
      _hours(*this, hours)
{}

bool AttendedEntry::attended() const { return _attendanceValue.is(CHOICE(AttendedType, attended)); }

void AttendedEntry::setEnabled(bool enable)
{
    _attendance.setEnabled(enable);
    _hours.setEnabled(enable && attended());
}

void AttendedEntry::copyFrom(const AttendedEntry& other)
{
    _attendance.setFromValue(other._attendanceValue);
    _hours.setFromValue(other._hoursValue);
}

// With any attendance other than attended, the hours already in this entry stay as they are,
// unlike copyFrom(), which sets both parts.
void AttendedEntry::setFrom(const fabrication::ChoiceValue& attendance, const fabrication::NumberValue& hours)
{
    _attendance.setFromValue(attendance);
    if (attendance.is(CHOICE(AttendedType, attended)))
        _hours.setFromValue(hours);
}

void AttendedEntry::clear()
{
    _attendance.clear();
    _hours.clear();
}

void AttendedEntry::writeColumns(fabrication::GridWriter& writer)
{
    writer.writeField(_attendance);
    writer.writeText(com::String(" "));
    writer.writeField(_hours);
}

void AttendedEntry::prepare(bool adding)
{
    // Rows saved before the attendance was kept tell it by their hours alone: none for a module
    // never started, 0 for one attended without hours. The values are settled before the parts
    // show them.
    odbc::Integer& hours = _hoursValue.storage();
    // Null hours give didNotStart, 0 gives zeroHours with the field left empty, and 20 gives
    // attended with 20. An attendance already set is not derived again.
    if (_attendanceValue.isNull()) {
        if (hours.isNull()) {
            _attendanceValue.setItem(CHOICE(AttendedType, didNotStart));
        } else if (hours.value() == 0) {
            _attendanceValue.setItem(CHOICE(AttendedType, zeroHours));
            hours.setNull();
        } else {
            _attendanceValue.setItem(CHOICE(AttendedType, attended));
        }
    }
    // Must follow the derivation above: a row with -1 and no attendance becomes attended with
    // empty hours, where clearing first would make it didNotStart.
    if (!hours.isNull() && hours.value() == -1)
        hours.setNull();
    EntryAndContainer::prepare(adding);
}

// The reverse of prepare(): null and 0 keep the two states without hours apart, and attended hours
// stay as entered.
void AttendedEntry::storeOwn()
{
    if (_attendanceValue.is(CHOICE(AttendedType, didNotStart)))
        _hoursValue.setNull();
    else if (_attendanceValue.is(CHOICE(AttendedType, zeroHours)))
        _hoursValue.storage().set(0);
}

bool AttendedEntry::allowsNull(fabrication::Entry* entry)
{
    if (entry == &_hours &&
        _attendanceValue.isOneOf(CHOICE(AttendedType, didNotStart), CHOICE(AttendedType, zeroHours)))
        return true;
    // The attendance itself is not kept: the next prepare tells it by the hours, and an attended
    // module saved without any would come back as never started.
    if (entry == &_hours && attended())
        return false;
    // In the remaining cases the container is asked about the combined entry, not about the part.
    if (entry == &_hours || entry == &_attendance)
        return EntryAndContainer::allowsNull(this);
    return EntryAndContainer::allowsNull(entry);
}

bool AttendedEntry::numberRange(fabrication::Entry* entry, std::int32_t& minimum, std::int32_t& maximum)
{
    if (entry != &_hours)
        return EntryAndContainer::numberRange(entry, minimum, maximum);
    // The model's maximum is kept where there is one, but an attended module starts at 1, since 0
    // would read back as zeroHours. A model range of 0 to 500 becomes 1 to 500.
    bool ranged = _hours.modelRange(minimum, maximum);
    if (attended()) {
        if (!ranged)
            maximum = std::numeric_limits<std::int32_t>::max();
        minimum = 1;
        ranged = true;
    }
    return ranged;
}

void AttendedEntry::writeFormHead(fabrication::FormWriter& writer)
{
    const framework::ModelOfTableField* model = _hoursValue.model();
    writer.writeFieldLabel(model != nullptr ? model->title() : com::String(), EntryAndContainer::allowsNull(this));
}

void AttendedEntry::writeFormBody(fabrication::FormWriter& writer)
{
    writer.writeField(_attendance);
    writer.writeText(com::String(" "));
    writer.writeField(_hours);
}

void AttendedEntry::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    if (entry == &_attendance)
        _hours.setEnabled(attended());
    if (entry == &_attendance || entry == &_hours)
        changed(empty, valid);
}
