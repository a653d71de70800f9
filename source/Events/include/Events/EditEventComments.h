// The events that note something about the enrolment, optionally about some of its units
// (EditEventReferenced.h): a comment, a contact with the student (with its trainer), and evidence
// verified for units (which needs at least one). A new comment or contact lists exactly the
// units chosen before it was opened; a new evidence verified event starts with none. A contact's
// view offers to make it a training event. GUI thread only.
#pragma once

#include "Events/EditEventReferenced.h"
#include "Events/ViewEventDelegate.h"

namespace qv {
class Link;
}

class EditEventDelegate_comment : public EditEventDelegate_referenced {
public:
    using EditEventDelegate_referenced::EditEventDelegate_referenced;
    static void create(EditEventPage& page, Item* type);

    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class EditEventDelegate_contact : public EditEventDelegate_comment {
public:
    using EditEventDelegate_comment::EditEventDelegate_comment;
    static void create(EditEventPage& page, Item* type);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// The contact's form; no unit assumed, at least one required.
class EditEventDelegate_evidenceVerified : public EditEventDelegate_contact {
public:
    using EditEventDelegate_contact::EditEventDelegate_contact;
    static void create(EditEventPage& page, Item* type);

    void fillNewFromEnrolment() override;
    bool canSave() override { return requireModules(); }
};

// Header, footer, then the units.
class ViewEventDelegate_comment : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_evidenceVerified : public ViewEventDelegate_comment {
public:
    using ViewEventDelegate_comment::ViewEventDelegate_comment;
    static void create(ViewEventPage& page, Item* type);
};

// The trainer too; the options menu converts the contact into training while the user may edit
// it.
class ViewEventDelegate_contact : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeMenu(fabrication::MenuWriter& writer) override;

private:
    void convertToTraining(qv::Link*);
};
