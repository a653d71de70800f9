// The pages that work on the module enrolments of one enrolment: the edit page (which can also add
// one, non-interactively, with every value taken from the enrolment's defaults), the delete page
// (which, when the database refuses because module events still refer to the module enrolment,
// lists those events) and the page that deletes several module enrolments of one enrolment after
// one confirmation. A module enrolment goes with its AVETMISS error rows, in the same transaction
// and before its own row; a refused delete deletes nothing.
//
// Each page is made autoreleased by its create function and retains the identities it is given
// until it deallocates; its record, entries and grid are members. The pages are registered with
// the page factories under their class names (registerModulesPages). GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "containers/adtSet.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/ModuleEnrolmentAlter.h"
#include "recordclasses/raw/RawAvetmissError.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

// Edits one module enrolment; its five values that an enrolment gives by default (delivery
// location, delivery method, assessment method, concession type, funding) each have an option
// between "Use default from enrolment", which greys the value and takes the enrolment's current
// default, and "Differ from enrolment", which leaves it editable. The assessment method is shown
// only where training plan methods are enabled. Adding copies every default, saves at once and
// completes; a save that fails leaves the page on its form.
class EditModuleEnrolmentPage : public fabrication::EditPage {
public:
    fabrication::LinkRule saveRule() override;
    static constexpr const char* FactoryName = "EditModuleEnrolmentPage";

    // The page of an existing module enrolment.
    static EditModuleEnrolmentPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // Adding to the enrolment the module, filed in the folder (none: no folder); the identity
    // holder is emptied and receives the new module enrolment's identity. The enrolment and the
    // module are required (assertions "_addWithEnrolment", "_addWithModule" when the page loads).
    static EditModuleEnrolmentPage* createForAdding(var::Identity* identity, var::Identity* enrolment,
                                                    var::Identity* folder, var::Identity* module);

    EditModuleEnrolmentPage();
    void dealloc() override;

    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    // A module the enrolment holds already from the same start: said in the module and start date
    // the page shows, with what lets the enrolment hold it twice.
    bool takenKeyWords(const fabrication::KeyTaken& taken, std::vector<com::String>& words) override;

    ModuleEnrolmentAlter record;
    // The enrolment's defaults, read through the record's enrolment.
    DeliveryLocationRefer defaultDeliveryLocation;
    DeliveryMethodRefer defaultDeliveryMethod;
    AssessmentMethodRefer defaultAssessmentMethod;
    fabrication::ClassificationValue defaultConcessionType;
    FundingRefer defaultFunding;
    // Read through the record's module.
    fabrication::NumberValue moduleNominalHours;

    fabrication::ReferEntryAsOption folder;
    fabrication::BooleanEntry deliveryLocationIsDefault;
    DeliveryLocationEntry deliveryLocation;
    fabrication::BooleanEntry deliveryMethodIsDefault;
    fabrication::ReferEntryAsOption deliveryMethod;
    fabrication::BooleanEntry assessmentMethodIsDefault;
    fabrication::ReferEntryAsOption assessmentMethod;
    fabrication::BooleanEntry concessionTypeIsDefault;
    fabrication::ClassificationEntry concessionType;
    fabrication::BooleanEntry fundingIsDefault;
    fabrication::ReferEntryAsOption funding;
    fabrication::NumberEntry scheduledHours;

private:
    // One value with its option; the default is copied in by takeDefault.
    struct Pair {
        fabrication::BooleanEntry& option;
        fabrication::ValueEntry& entry;
        void (EditModuleEnrolmentPage::*takeDefault)();
    };
    static constexpr int PairCount = 5;
    Pair pair(int index);
    void takeDefaultDeliveryLocation();
    void takeDefaultDeliveryMethod();
    void takeDefaultAssessmentMethod();
    void takeDefaultConcessionType();
    void takeDefaultFunding();
    void writePair(fabrication::FormWriter& form, const Pair& pair);

    com::Retained<var::Identity> _addWithEnrolment;
    com::Retained<var::Identity> _addWithFolder;
    com::Retained<var::Identity> _addWithModule;
    bool _addingSaveAsked = false;
};

// Deletes one module enrolment with its AVETMISS error rows. Refused because module events still
// refer to it, the page lists those events, newest first, with what each did to the module.
class DeleteModuleEnrolmentPage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* FactoryName = "DeleteModuleEnrolmentPage";
    static constexpr const char* InUseHeading = "Unable to delete while these {Module} {Event|s} exist.";

    // The event reference with the event's date, subject and type.
    class EventOfRow : public fabrication::ReferValue {
    public:
        EventOfRow(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::DateValue date;
        fabrication::StringValue subject;
        fabrication::ChoiceValue type;
    };

    // The module events of one module enrolment, newest event first.
    class Events : public fabrication::Query {
    public:
        Events();
        fabrication::NumberValue attendedHours;
        EventOfRow event;
        MarkRefer mark;
        fabrication::ReferValue moduleEnrolment;
        fabrication::DateValue proposedStartDate;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::ChoiceValue type;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
    };

    // The events, keyed by the event's identity; viewing one opens the event view page.
    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        EventGrid(DeleteModuleEnrolmentPage& page, Events& query);
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        CustomColumn detail;

    private:
        Events& _events;
    };

    static DeleteModuleEnrolmentPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // The same through the entry start's page-starting operation.
    static void openFrom(fabrication::EntryStart& start, var::Identity* identity);

    DeleteModuleEnrolmentPage();
    void dealloc() override;

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    ModuleEnrolmentAlter record;
    RawAvetmissError avetmissError;
    fabrication::RecordDependant avetmissErrors;
    // Read through the record's enrolment.
    fabrication::DateValue commencementDate;
    Events events;
    EventGrid eventGrid;

private:
    com::Retained<var::Identity> _kept;
};

// What a module event of a module enrolment did and when it is due, as the grids of its events
// write it into the custom cell. The delete page keeps its own spacing (a space after "Withdrawn"
// and after a scheduled event's type, the date set or not).
void writeModuleEventDetail(fabrication::GridWriter& writer, DeleteModuleEnrolmentPage::Events& row,
                            bool spacedAsDeleted);

// Deletes the chosen module enrolments of one enrolment, each with its AVETMISS error rows, in one
// transaction: one refusal deletes none of them. Identities that are not module enrolments of the
// enrolment are left alone.
class DeleteMultipleModuleEnrolmentsPage : public fabrication::DeleteMultiplePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* FactoryName = "DeleteMultipleModuleEnrolmentsPage";

    class Module : public fabrication::RecordChild<fabrication::Record> {
    public:
        Module();
        ModuleRefer module;
        RawAvetmissError avetmissError;
        fabrication::RecordDependant avetmissErrors;
    };

    // The set is copied.
    static DeleteMultipleModuleEnrolmentsPage* create(var::Identity* enrolment, adt::Set<unsigned int>* identities);
    static void open(fabrication::EntryStart& start, var::Identity* enrolment, adt::Set<unsigned int>* identities);

    DeleteMultipleModuleEnrolmentsPage();
    void dealloc() override;

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::Record enrolment;
    fabrication::DateValue commencementDate;
    CourseRefer course;
    StudentRefer student;
    fabrication::RecordChildren<fabrication::Record, Module> modules;

protected:
    void loadChildren(std::int32_t parentIdentity) override;

private:
    com::Retained<var::Identity> _enrolment;
    com::Retained<adt::Set<unsigned int>> _chosen;
};
