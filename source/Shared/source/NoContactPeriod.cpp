/*
 * Writes one form line that reads "No contact for", then the count, its unit and the marker,
 * relying on the call order for the sentence to read correctly.
 */
#include "Shared/NoContactPeriod.h"

#include "entries/ChoiceEntries.h"
#include "entries/FormWriter.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"

void writeNoContactPeriod(fabrication::FormWriter& form, fabrication::NumberEntry& count,
                          fabrication::ChoiceEntry& unit, fabrication::Marker& since)
{
    form.writeFieldLabel(com::String("No contact"), true);
    form.writeText(com::String("for "));
    form.makeDocument(count);
    form.writeText(com::String(" "));
    form.makeDocument(unit);
    form.writeMarker(since);
}
