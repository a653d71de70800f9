// The page of the four refresher letter intervals ("{RefresherLetter} Settings"): a count and a
// unit each, shown from the stored setting (or the defaults) and saved whole by "Save Changes" or
// Enter on the last entry; "Discard Changes" steps back and leaves the stored setting as it was.
// GUI thread only.
#pragma once

#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "recordclasses/alter/RefresherLetterSettingsAlter.h"

namespace qv {
class Link;
}

class RefresherLetterSettingsPage : public fabrication::EntryPage {
public:
    // A new page, autoreleased.
    static RefresherLetterSettingsPage* create();
    // Pushes a new page as a step of the page.
    static void open(qv::Page& page);

    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // When every entry checks: the values saved (an empty count as 0) and the step completed.
    void defaultAction() override;
    static fabrication::Right saveRight();

    RefresherLetterSettingsAlter& values() { return _values; }
    // The entries of a group in the order shown: 0 ahead, 1 missed, 2 early, 3 context.
    fabrication::NumberEntry& countEntry(int group);
    fabrication::ChoiceEntry& unitEntry(int group);

private:
    RefresherLetterSettingsPage();
    void saveClicked(qv::Link*) { defaultAction(); }
    void discardClicked(qv::Link*);

    RefresherLetterSettingsAlter _values;
    fabrication::NumberEntry _aheadCount;
    fabrication::ChoiceEntry _aheadType;
    fabrication::NumberEntry _missedCount;
    fabrication::ChoiceEntry _missedType;
    fabrication::NumberEntry _earlyCount;
    fabrication::ChoiceEntry _earlyType;
    fabrication::NumberEntry _contextCount;
    fabrication::ChoiceEntry _contextType;
};
