// The placement events (EditEventDelegate.h). A placement is a period of work of the enrolment's
// student with an employer: its commencement event makes the Placement row, inside the event's
// own save transaction, and its comment, completion and hours events record what happens to an
// existing placement, which their opener binds (EditEventPage::openForPlacement). A follow-up
// event without a placement says so and is never saved.
//
// The delegates retain the placement's identity they were opened for; the view delegates write
// the placement's employer (and the hours of an hours event). GUI thread only.
#pragma once

#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "entries/NumberEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/PlacementAlter.h"
#include "values/varVariable.h"

// The follow-up kinds: the placement must be set before the form or a save.
class EditEventDelegate_placement : public EditEventDelegate {
public:
    using EditEventDelegate::EditEventDelegate;
    // The factory of a follow-up kind bound to the placement; null for any other type.
    using PlacementFactory = void (*)(EditEventPage& page, Item* type, var::Identity* placement);
    static PlacementFactory placementFactoryFor(Item* type);

    bool canSaveNew() override;
    // "{Placement} not specified!" and false without a placement.
    bool checkForm(fabrication::FormWriter& form) override;
    // The event's placement := the bound one, its employer read for the form.
    void initNew() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    com::Retained<var::Identity> placement;

protected:
    // The placement's employer with its label; false (and the heading) when the event has no
    // placement, as a stored event may lack one.
    bool writePlacement(fabrication::FormWriter& form);
};

class EditEventDelegate_placementComment : public EditEventDelegate_placement {
public:
    using EditEventDelegate_placement::EditEventDelegate_placement;
    static void create(EditEventPage& page, Item* type);
    static void createForPlacement(EditEventPage& page, Item* type, var::Identity* placement);
};

class EditEventDelegate_placementCompletion : public EditEventDelegate_placement {
public:
    using EditEventDelegate_placement::EditEventDelegate_placement;
    static void create(EditEventPage& page, Item* type);
    static void createForPlacement(EditEventPage& page, Item* type, var::Identity* placement);
};

// The hours worked, kept in the event's PlacementHours part with the same placement.
class EditEventDelegate_placementHours : public EditEventDelegate_placement {
public:
    EditEventDelegate_placementHours(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
    static void createForPlacement(EditEventPage& page, Item* type, var::Identity* placement);

    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::NumberEntry hoursEntry;
};

// A new commencement names the employer and makes the placement as it is saved, dated by the
// event; a stored one shows its placement's employer read-only.
class EditEventDelegate_placementCommencement : public EditEventDelegate {
public:
    EditEventDelegate_placementCommencement(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // While adding: the Placement row inserted in the transaction, the event referring to it.
    void beforeSave(odbc::Transaction& transaction) override;

    // What the employer entry edits; the row saved is made afresh on each save, so a save that
    // rolled back leaves nothing behind.
    PlacementAlter entered;
    EmployerEntry employerEntry;
};

// The header, the placement's employer, for hours also the hours, and the footer.
class ViewEventDelegate_placement : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_placementCommencement : public ViewEventDelegate_placement {
public:
    using ViewEventDelegate_placement::ViewEventDelegate_placement;
    static void create(ViewEventPage& page, Item* type);
};

class ViewEventDelegate_placementComment : public ViewEventDelegate_placement {
public:
    using ViewEventDelegate_placement::ViewEventDelegate_placement;
    static void create(ViewEventPage& page, Item* type);
};

class ViewEventDelegate_placementCompletion : public ViewEventDelegate_placement {
public:
    using ViewEventDelegate_placement::ViewEventDelegate_placement;
    static void create(ViewEventPage& page, Item* type);
};

class ViewEventDelegate_placementHours : public ViewEventDelegate_placement {
public:
    using ViewEventDelegate_placement::ViewEventDelegate_placement;
    static void create(ViewEventPage& page, Item* type);
};
