// The read-only page of one module enrolment: the enrolment it belongs to, the module with the
// dates, mark and hours its status gives meaning to, the other details, the funding and the module
// events, newest first. From it the user edits or deletes the module enrolment, opens the module,
// and (each behind its console switch) swaps the module for another of the course or gives the row
// a new UUID; an internal transfer is taken back by a user whose event permission allows adding
// internal transfers. A page opened with a context object offers no edit or delete link, and its
// event grid only the view link and the sort menu.
//
// The row is read again at every writing of the body; a module enrolment deleted meanwhile fails
// the writing with e::RecordNotFound. Each change is one short transaction on an alter command that
// writes only the columns it changes; a failing save commits nothing and leaves the page as it was.
// The pages it opens (event pages, the module enrolment edit and delete pages, the module view and
// the course module picker) are found by name. GUI thread only.
#pragma once

#include <cstdint>

#include "Modules/ModuleEnrolmentPages.h"
#include "Shared/TypedEventGrid.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

class ViewModuleEnrolmentPage : public fabrication::EntryPage {
public:
    fabrication::Right pageRight() override;
    // By name: the number is the module enrolment's identity, the object the opener's page context.
    static constexpr const char* FactoryName = "ViewModuleEnrolmentPage";

    // The funding with the two values the page reads through it.
    class Funding : public FundingRefer {
    public:
        Funding(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::StringValue bookingId;
        fabrication::ClassificationValue industryCode;
    };

    class ModuleEnrolmentQuery : public fabrication::Query {
    public:
        ModuleEnrolmentQuery();
        fabrication::DateValue actualStartDate;
        fabrication::DateValue actualEndDate;
        AssessmentMethodRefer assessmentMethod;
        TrainerRefer assessor;
        fabrication::NumberValue attendedHours;
        EnrolmentRefer enrolment;
        DeliveryLocationRefer deliveryLocation;
        DeliveryMethodRefer deliveryMethod;
        fabrication::ClassificationValue concessionType;
        CourseFolderRefer folder;
        Funding funding;
        MarkRefer mark;
        ModuleRefer module;
        fabrication::DateValue proposedStartDate;
        fabrication::DateValue proposedEndDate;
        fabrication::NumberValue scheduledHours;
        fabrication::ChoiceValue status;
        TrainerRefer trainer;
        fabrication::StringValue uuid;
    };

    // The module events, with the trainer the event assigned.
    class EventQuery : public DeleteModuleEnrolmentPage::Events {
    public:
        EventQuery();
        TrainerRefer assignTrainer;
    };

    // Keyed by the event (not the module event); each row's rights are those of its event type.
    class EventGrid : public TypedEventGrid {
    public:
        explicit EventGrid(ViewModuleEnrolmentPage& page);
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;

        EventQuery query;
        CustomColumn detail;
    };

    static ViewModuleEnrolmentPage* create(std::int32_t identity, fabrication::PageContext* context);
    static void open(fabrication::EntryStart& start, std::int32_t identity, fabrication::PageContext* context);

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    void editClicked(qv::Link* link);
    void deleteClicked(qv::Link* link);
    void moduleClicked(qv::Link* link);
    void changeModuleClicked(qv::Link* link);
    // The picker's answer: the one module chosen becomes the row's module.
    void moduleChosen(qv::Page* page, com::Object* answer, bool& accepted);
    void changeUuidClicked(qv::Link* link);
    void removeClicked(qv::Link* link);

    std::int32_t identity() const { return _identity ? _identity->identity() : 0; }
    std::int32_t course() const { return _course; }
    std::int32_t module() const { return _module; }
    EventGrid& eventGrid() { return _events; }

private:
    ViewModuleEnrolmentPage(std::int32_t identity, fabrication::PageContext* context);
    void writeForm(fabrication::FormWriter& form, ModuleEnrolmentQuery& query, int state);
    void writeStatusRows(fabrication::FormWriter& form, ModuleEnrolmentQuery& query);
    void writeFunding(fabrication::FormWriter& form, ModuleEnrolmentQuery& query, int state);
    // A link in the form whose action is bound only while it is enabled.
    void writeLink(fabrication::FormWriter& form, const fabrication::LinkRule& rule, const char* text,
                   void (ViewModuleEnrolmentPage::*action)(qv::Link*));

    com::Retained<var::Identity> _identity;
    std::int32_t _course = 0;
    std::int32_t _module = 0;
    EventGrid _events;
};
