// The line of a contact list's form that asks how long without contact: "No contact" for a count
// and a unit of a due period, then the marker that shows the day they reach back to.
#pragma once

namespace fabrication {
class ChoiceEntry;
class FormWriter;
class Marker;
class NumberEntry;
}  // namespace fabrication

void writeNoContactPeriod(fabrication::FormWriter& form, fabrication::NumberEntry& count,
                          fabrication::ChoiceEntry& unit, fabrication::Marker& since);
