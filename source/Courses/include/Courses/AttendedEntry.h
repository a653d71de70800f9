// Whether a withdrawn module was attended: attended for a number of hours, did not start, or zero
// hours. The training event editor's module rows and its bulk-entry lightbox use it.
//
// A composite (fabrication::EntryAndContainer) of two parts, a choice of the `AttendedType`
// attendance and a number of hours, each over a value of the caller's record; the entry is a
// member of its row or lightbox and owns its parts, the record owns the values. A row that was
// never given an attendance takes one from its hours when the page prepares it. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/ChoiceEntries.h"
#include "entries/Entry.h"
#include "entries/NumberEntries.h"

namespace fabrication {
class ChoiceValue;
class GridWriter;
class NumberValue;
}  // namespace fabrication

class AttendedEntry : public fabrication::EntryAndContainer {
public:
    AttendedEntry(fabrication::EntryContainer& container, fabrication::ChoiceValue& attendance,
                  fabrication::NumberValue& hours);

    // The hours are editable only while the attendance is `attended`.
    void setEnabled(bool enable);
    // The other entry's attendance and hours.
    void copyFrom(const AttendedEntry& other);
    // The attendance; the hours too when it is `attended`.
    void setFrom(const fabrication::ChoiceValue& attendance, const fabrication::NumberValue& hours);
    void clear();
    // Into the grid row's open cell: the attendance, a blank and the hours.
    void writeColumns(fabrication::GridWriter& writer);

    // A missing attendance is derived from the hours before the parts show them.
    void prepare(bool adding) override;
    // The hours follow the attendance, after the parts stored their text.
    void storeOwn() override;
    // The hours may stay empty for "Did not start" and "Zero Hours" and must be given for
    // `attended`; otherwise the parts answer as this entry's container does for the entry.
    bool allowsNull(fabrication::Entry* entry) override;
    using fabrication::EntryAndContainer::allowsNull;
    // The hours' own range; at least one hour while the module is attended.
    bool numberRange(fabrication::Entry* entry, std::int32_t& minimum, std::int32_t& maximum) override;
    // The label is the hours' field title.
    void writeFormHead(fabrication::FormWriter& writer) override;
    void writeFormBody(fabrication::FormWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;

    fabrication::ChoiceEntry& attendancePart() { return _attendance; }
    fabrication::NumberEntry& hoursPart() { return _hours; }

private:
    bool attended() const;

    fabrication::ChoiceValue& _attendanceValue;
    fabrication::NumberValue& _hoursValue;
    fabrication::ChoiceEntry _attendance;
    fabrication::NumberEntry _hours;
};
