// Deleting one enrolment: its fundings go with it as children, its AVETMISS collection and error
// rows as dependants, and its default funding (one of those fundings) is cleared alone first so
// that its own row does not block the delete; all in the one transaction of the delete, so a
// refusal leaves even the default funding as it was.
//
// Module enrolments and events refuse the delete. The page then lists them: the module
// enrolments under the folders of the enrolment's course, and the events that no module event
// refers to (those go with their module enrolments), each with its View and Delete links; the
// page offers only "Cancel" from then on. GUI thread only.
#pragma once

#include "Modules/ModuleEnrolmentsGrid.h"
#include "entries/DeletePage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/EnrolmentAlter.h"
#include "recordclasses/raw/RawAvetmissEnrolment.h"
#include "recordclasses/raw/RawAvetmissError.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "values/varVariable.h"

class DeleteEnrolmentPage : public fabrication::DeletePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* FactoryName = "DeleteEnrolmentPage";
    static constexpr const char* ModulesHeading = "Unable to delete while these {ModuleEnrolment|s} exist.";
    static constexpr const char* EventsHeading = "Unable to delete while these {Event|s} exist.";

    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        // The enrolment's events that no module event refers to.
        class Events : public fabrication::Query {
        public:
            class ModuleEvents : public fabrication::SubQuery {
            public:
                explicit ModuleEvents(Events& events);
            };
            Events();
            ~Events() override;
            fabrication::DateValue date;
            fabrication::ReferValue enrolment;
            fabrication::StringValue subject;
            fabrication::ChoiceValue type;
            ModuleEvents moduleEvents;
            fabrication::Sort byDate;

        private:
            fabrication::SortBy _dateTerm;
        };

        explicit EventGrid(DeleteEnrolmentPage& page);
        const fabrication::GridLinkRights& linkRights() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;

        Events events;

    private:
        fabrication::GridLinkRights _rights;
    };

    class ModuleGrid : public ModuleEnrolmentsGrid {
    public:
        explicit ModuleGrid(DeleteEnrolmentPage& page) : ModuleEnrolmentsGrid(page, 0) {}
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void deleteItem(var::Identity* identity) override;
    };

    class EnrolmentQuery : public fabrication::Query {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        fabrication::ReferValue defaultFunding;
        fabrication::ReferValue employer;
        fabrication::DateValue enrolmentDate;
        fabrication::ReferValue program;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::DateValue recentDate;
        ReportToRefer reportTo;
        fabrication::ReferValue school;
        fabrication::ChoiceValue status;
        StudentRefer student;
        fabrication::ReferValue trainer;
    };

    // Autoreleased; the context, when given, is the one the pages it opens stay in.
    static DeleteEnrolmentPage* create(var::Identity* identity, com::Object* context);

    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void beforeDelete(odbc::Transaction& transaction) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    EnrolmentAlter record;
    RawAvetmissEnrolment avetmissEnrolment;
    RawAvetmissError avetmissError;
    EventGrid eventGrid;
    ModuleGrid moduleGrid;

    // The way from the refusal to the pre-enrolment that holds the enrolment.
    static constexpr const char* ViewPreEnrolment = "View {PreEnrolment}";
    void preEnrolmentClicked(qv::Link* link = nullptr);

private:
    // The pre-enrolment made into this enrolment (its one row is looked for).
    class PreEnrolmentQuery : public fabrication::Query {
    public:
        PreEnrolmentQuery();
        ~PreEnrolmentQuery() override;
        fabrication::ReferValue enrolment;
    };

    DeleteEnrolmentPage();
    void writePreEnrolmentLink(fabrication::SectWriter& section, std::int32_t enrolment);

    std::int32_t _preEnrolment = 0;
    fabrication::RecordDependant _avetmissEnrolmentGoes;
    fabrication::RecordDependant _avetmissErrorGoes;
    com::Retained<var::Identity> _identity;
};

// Registers "DeleteEnrolmentPage": the enrolment's identity as the number, the context as the
// object.
void registerDeleteEnrolmentPage();
