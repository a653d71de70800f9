// The training event (EditEventTrain.h): the ordinary record of training and results, with all
// four module grids, modules moved between them, and one reference row for each kind of outside
// reference, of which only those with a number are kept. GUI thread only.
#pragma once

#include "Events/EditEventTrain.h"
#include "Events/ViewEventDelegate.h"
#include "entries/TextEntries.h"

class EditEventDelegate_training : public EditEventDelegate_train {
public:
    // One outside reference of the event: its number, which may stay empty.
    class Reference : public fabrication::EntryRecord<EditEventPage> {
    public:
        Reference(EditEventPage& page, EventAlter::Reference& record);
        bool allowsNull(fabrication::Entry* entry) override
        {
            return entry == &numberEntry || EntryRecord::allowsNull(entry);
        }
        EventAlter::Reference& child() const { return _child; }

        fabrication::StringEntry numberEntry;

    private:
        EventAlter::Reference& _child;
    };
    using ReferenceRows = fabrication::EntryRecords<EditEventPage, Reference, EventAlter, EventAlter::Reference>;

    EditEventDelegate_training(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void afterPrepare() override;
    void afterStore() override;
    void afterLoad() override;
    void fillNewFromEnrolment() override;
    bool canSave() override { return requireModules(); }
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void moveModules(Item* target, const std::vector<EditEventDelegate::Module*>& moved) override;
    bool canMoveModules() override { return true; }
    void refreshScheduledMenu() override { scheduledGrid.refreshMenu(); }

    ReferenceRows referenceRows;
    ScheduledGrid scheduledGrid;
    TrainedGrid trainedGrid;
    AssessedGrid assessedGrid;
    WithdrawnGrid withdrawnGrid;
};

// The training event, with its references as the event view shows it.
class ViewEventDelegate_training : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // "Convert to {EventType.contact}", greyed as "Edit {Event}" is.
    void writeMenu(fabrication::MenuWriter& writer) override;

private:
    void convertToContact(qv::Link*);
};
