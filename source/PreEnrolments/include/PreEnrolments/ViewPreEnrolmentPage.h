// A pre-enrolment's view: its details with links to the rows it names, its funding rows (the
// apprenticeship details as its report-to body's state captions them), its pre-events, the
// pre-enrolment tasks no pre-event of it has completed yet and those completed. From it the user
// edits or deletes the pre-enrolment, adds pre-events, completes tasks, prints its reports and,
// while the console's "Change {Course} / {Module} is enabled?" is ticked, changes its course.
//
// Everything is read anew each time the body is written. A page opened with a page context (from
// another page's grid) writes no action menu and its pre-event grid offers only "View": that page
// acts. Every link follows the signed-in user's "preEnrolment" right (and the view rights of the
// rows it links to), and every action that writes asks the right again when it runs, refusing with
// e::AccessDenied. Made autoreleased; owns its grids and queries, retains its identity. GUI thread
// only.
#pragma once

#include <cstdint>

#include "PreEnrolments/PreEnrolmentLinks.h"
#include "ViewPage/ViewPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"

namespace fabrication {
class EntryStart;
class PageContext;
}  // namespace fabrication

class ViewPreEnrolmentPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    class PreEnrolmentQuery : public fabrication::Query {
    public:
        PreEnrolmentQuery();
        ~PreEnrolmentQuery() override;
        CourseRefer course;
        EmployerRefer employer;
        ContactRefer employerContact;
        EmployerRefer employmentAgency;
        IntakeRefer intake;
        ReportToRefer reportTo;
        SchoolRefer school;
        fabrication::DateValue startDate;
        fabrication::ChoiceValue status;
        StudentRefer student;
        TrainerRefer trainer;
    };
    class PreFundingQuery : public fabrication::Query {
    public:
        PreFundingQuery();
        ~PreFundingQuery() override;
        ApprenticeshipCentreRefer apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::ReferValue enrolment;
        FundingTypeRefer type;
    };

    class PreEventGrid : public fabrication::SimpleGridEntry {
    public:
        class Events : public fabrication::Query {
        public:
            Events();
            ~Events() override;
            fabrication::DateValue date;
            fabrication::ReferValue enrolment;
            fabrication::StringValue subject;
            fabrication::Sort byDate;

        private:
            fabrication::SortBy _date;
        };

        explicit PreEventGrid(ViewPreEnrolmentPage& page);

        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // "Add {Event}": the pop-up of the pre-event types a user adds (every one but
        // "Task Complete", which only "Complete Task" adds), and what a chosen one starts.
        void addEventClicked(qv::Link* link);
        void typeChosen(int value, com::Object* type);

        Events query;

    private:
        ViewPreEnrolmentPage& _page;
        fabrication::GridLinkRights _rights;
    };

    class OutstandingTaskGrid : public fabrication::SimpleGridEntry {
    public:
        // The pre-tasks; `completions` the pre-event rows of this pre-enrolment that complete one.
        class Tasks : public fabrication::Query {
        public:
            class Completions : public fabrication::SubQuery {
            public:
                explicit Completions(fabrication::ValueContainer& tasks);
                fabrication::ReferValue task;
                PreEventRefer event;
            };
            Tasks();
            ~Tasks() override;
            fabrication::DateValue introductionDate;
            fabrication::StringValue name;
            Completions completions;
        };

        explicit OutstandingTaskGrid(ViewPreEnrolmentPage& page);

        // Enter or a double click: completes the row's task, as "Complete Task" does.
        void openRecord(var::Identity* identity) override;
        // The pre-task's own view.
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        void completeTaskClicked(qv::Link* link = nullptr);
        // A `taskComplete` pre-event of the task for this pre-enrolment, in the editor.
        void completeTask(std::int32_t task);

        Tasks query;

    private:
        ViewPreEnrolmentPage& _page;
        fabrication::GridLinkRights _rights;
    };

    class CompletedTaskGrid : public fabrication::SimpleGridEntry {
    public:
        class Completed : public fabrication::Query {
        public:
            Completed();
            ~Completed() override;
            fabrication::DateValue date;
            fabrication::ReferValue enrolment;
            fabrication::ReverseValue eventTask;
            PreTaskRefer task;
        };

        explicit CompletedTaskGrid(ViewPreEnrolmentPage& page);

        // The pre-event's view, with its own actions.
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        Completed query;

    private:
        fabrication::GridLinkRights _rights;
    };

    static constexpr const char* FactoryName = "ViewPreEnrolmentPage";

    static ViewPreEnrolmentPage* create(var::Identity* shown, fabrication::PageContext* context);
    // In a new page process: the search's grid, the student view's grid, the audit's list.
    static void open(fabrication::EntryStart& opener, var::Identity* shown, fabrication::PageContext* context);
    // As a child of the page, without a context: the add sequence's end.
    static void push(qv::Page* page, var::Identity* shown);

    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    // The course changed to the one given and nothing else of the row, in one transaction; a
    // failure (a changed row, a clash of student, course and start date) rolls it back and goes
    // to the caller. Asks the "preEnrolment" edit right first.
    void changeCourse(std::int32_t course);

    std::int32_t preEnrolment() const;
    std::int32_t student() const { return _student; }

    PreEventGrid preEvents;
    OutstandingTaskGrid outstandingTasks;
    CompletedTaskGrid completedTasks;

private:
    explicit ViewPreEnrolmentPage(var::Identity* shown);

    void writeDetails(fabrication::FormWriter& form, PreEnrolmentQuery& query);
    void writeFunding(fabrication::FormWriter& form, int state);

    void changeClicked(qv::Link* link);
    void courseChosen(qv::Page* sender, com::Object* answer, bool& accepted);
    void editClicked(qv::Link* link);
    void deleteClicked(qv::Link* link);
    void schoolClicked(qv::Link* link);
    void employerClicked(qv::Link* link);
    void contactClicked(qv::Link* link);

    com::Retained<var::Identity> _identity;
    PreEnrolmentLinks _links{*this};
    // The rows the body's links open, as the last build read them.
    std::int32_t _course = 0, _employer = 0, _employerContact = 0, _employmentAgency = 0, _school = 0, _student = 0;
};
