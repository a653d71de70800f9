// The letter event (EditEventReferenced.h): a letter of a letter type sent to the student. A new
// letter starts by choosing its type, whose text becomes the subject; it lists units only when it
// was opened with units chosen, and may be saved without any. GUI thread only.
#pragma once

#include "Events/EditEventReferenced.h"
#include "Events/ViewEventDelegate.h"
#include "pickers/Pickers.h"

class EditEventDelegate_letter : public EditEventDelegate_referenced {
public:
    EditEventDelegate_letter(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    // The letter's row goes with the event.
    void afterLoad() override;
    // A type chosen replaces the subject, as one edit the user can undo.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;
    // On the first form of a letter without a type, the type's picker opens.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    bool firstWrite = true;
    LetterTypeEntry typeEntry;
};

// The letter type, whether the letter was sent (sending offered while its type has a
// not-sent-since date), then the units.
class ViewEventDelegate_letter : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};
