// The pages of one enrolment's unit-of-study enrolments: enrolling it in units of study (a task
// page running EnrolUnitOfStudyThread), the view of one unit-of-study enrolment with its events,
// and the delete of one (which, refused because unit-of-study events still refer to it, lists
// those events) or of several of the enrolment at once.
//
// The enrolling run writes every row in one transaction on a change command of its own: a failure
// leaves none of them, and the set the caller gave for the rows made is filled only once the
// transaction has committed, so a failed run hands back no identity of a row that is gone.
//
// Each page is made autoreleased by its create function and retains what it is given until it
// deallocates; records, queries and grids are members. The pages are registered with the page
// factories under their class names (registerStudentLoansPages), the names the enrolment view's
// student loan tab and the unit-of-study enrolment grid open them by. GUI thread only, but for
// the run of the thread.
#pragma once

#include <cstdint>

#include "Modules/ModuleEnrolmentPages.h"
#include "Shared/ThreadStepPage.h"
#include "Shared/TypedEventGrid.h"
#include "containers/adtSet.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/UnitOfStudyEnrolmentAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "system/comProgress.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

// ---- Enrolling ------------------------------------------------------------------------------------

// One unit-of-study enrolment a unit of the set, in the set's order, in one transaction.
class EnrolUnitOfStudyThread : public qv::Thread {
public:
    // Autoreleased, bound to the page (assertion "results && enrolment && unitsOfStudy").
    static EnrolUnitOfStudyThread* create(qv::Page* page, com::Progress* progress, adt::Set<unsigned int>* results,
                                          var::Identity* enrolment, adt::Set<unsigned int>* unitsOfStudy);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;
    // The work of run, on any thread with a database; a failure gets "Could not enrol Units of
    // Study" and leaves the results empty.
    void enrol();

private:
    EnrolUnitOfStudyThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* enrolment,
                           adt::Set<unsigned int>* unitsOfStudy);

    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<var::Identity> _enrolment;
    com::Retained<adt::Set<unsigned int>> _unitsOfStudy;
};

// The last step of "Add {UnitOfStudy|s} to {Enrolment}": runs the thread each time it becomes the
// fore step; a clean end completes the process, a failure shows on an error page and the page
// stays; "Cancel" steps back to the picker.
class EnrolUnitOfStudyPage : public ThreadStepPage {
public:
    static constexpr const char* FactoryName = "EnrolUnitOfStudyPage";

    static EnrolUnitOfStudyPage* create(adt::Set<unsigned int>* results, var::Identity* enrolment,
                                        adt::Set<unsigned int>* unitsOfStudy);
    void dealloc() override;

protected:
    qv::Thread* newThread(com::Progress* progress) override;

private:
    EnrolUnitOfStudyPage(adt::Set<unsigned int>* results, var::Identity* enrolment,
                         adt::Set<unsigned int>* unitsOfStudy);

    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<var::Identity> _enrolment;
    com::Retained<adt::Set<unsigned int>> _unitsOfStudy;
};

// ---- The events of a unit-of-study enrolment ------------------------------------------------------

// The unit-of-study events of one unit-of-study enrolment, newest event first, two of one date by
// the later row first.
class UnitOfStudyEventQuery : public fabrication::Query {
public:
    UnitOfStudyEventQuery();
    fabrication::DateValue censusDate;
    DeleteModuleEnrolmentPage::EventOfRow event;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedStartDate;
    fabrication::DateValue proposedEndDate;
    fabrication::ReferValue unitOfStudyEnrolment;
    fabrication::Sort byDate;

    void restrictTo(std::int32_t unitOfStudyEnrolment);

private:
    fabrication::SortBy _dateTerm;
};

// ---- The view -------------------------------------------------------------------------------------

// One unit-of-study enrolment: its enrolment, the unit of study (a link to the unit's view), its
// status, dates and mark, and its events. Opened with a context object it offers no delete, and
// its event grid only the view link and the sort menu. The row is read again at every writing of
// the body; one deleted meanwhile fails the writing with e::RecordNotFound.
class ViewUnitOfStudyEnrolmentPage : public fabrication::EntryPage {
public:
    fabrication::Right pageRight() override;
    // By name: the number is the unit-of-study enrolment's identity, the object the page context.
    static constexpr const char* FactoryName = "ViewUnitOfStudyEnrolmentPage";

    class UnitOfStudyEnrolmentQuery : public fabrication::Query {
    public:
        UnitOfStudyEnrolmentQuery();
        fabrication::DateValue actualEndDate;
        fabrication::DateValue censusDate;
        EnrolmentRefer enrolment;
        fabrication::ChoiceValue mark;
        fabrication::DateValue proposedStartDate;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue status;
        UnitOfStudyRefer unitOfStudy;
    };

    // Keyed by the event; each row's rights are those of its event type, with no row selected the
    // default event rights.
    class EventGrid : public TypedEventGrid {
    public:
        explicit EventGrid(ViewUnitOfStudyEnrolmentPage& page);

        UnitOfStudyEventQuery query;
    };

    static ViewUnitOfStudyEnrolmentPage* create(std::int32_t identity, fabrication::PageContext* context);
    static void open(fabrication::EntryStart& start, std::int32_t identity, fabrication::PageContext* context);

    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    std::int32_t identity() const { return _identity ? _identity->identity() : 0; }
    std::int32_t enrolment() const { return _enrolment; }
    std::int32_t unitOfStudy() const { return _unitOfStudy; }
    EventGrid& eventGrid() { return _events; }

private:
    ViewUnitOfStudyEnrolmentPage(std::int32_t identity, fabrication::PageContext* context);
    void unitClicked(qv::Link* link);
    void deleteClicked(qv::Link* link);

    com::Retained<var::Identity> _identity;
    std::int32_t _enrolment = 0;
    std::int32_t _unitOfStudy = 0;
    EventGrid _events;
};

// ---- The deletes ----------------------------------------------------------------------------------

// Deletes one unit-of-study enrolment. Refused because unit-of-study events still refer to it, the
// page lists those events, newest first, and offers no confirm again.
class DeleteUnitOfStudyEnrolmentPage : public fabrication::DeletePage {
public:
    static constexpr const char* FactoryName = "DeleteUnitOfStudyEnrolmentPage";
    static constexpr const char* InUseHeading = "Unable to delete while these {UnitOfStudy} {Event|s} exist.";

    // The right the delete asks, its view's link and its own confirm: deleting module enrolments,
    // as the row is one of theirs. The page refuses its build without it.
    static fabrication::Right deleteRight();
    fabrication::LinkRule deleteRule() override;

    // The events, keyed by the event's identity; viewing one opens the event view page.
    class EventGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EventGrid(DeleteUnitOfStudyEnrolmentPage& page);
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        UnitOfStudyEventQuery query;
    };

    static DeleteUnitOfStudyEnrolmentPage* create(var::Identity* identity);
    // As the only step of a new process.
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // Through the entry start's own page-starting operation.
    static void push(fabrication::EntryStart& start, var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    // With the enrolment's course and student.
    UnitOfStudyEnrolmentAlter record;
    // Read through the record's enrolment.
    fabrication::DateValue commencementDate;
    EventGrid eventGrid;

private:
    DeleteUnitOfStudyEnrolmentPage();
};

// Deletes the chosen unit-of-study enrolments of one enrolment in one transaction: one refusal
// deletes none of them. The chosen ones that are gone, or of another enrolment, are left out; the
// others are listed in the order they were chosen.
class DeleteMultipleUnitOfStudyEnrolmentsPage : public fabrication::DeleteMultiplePage {
public:
    fabrication::LinkRule deleteRule() override;
    static constexpr const char* FactoryName = "DeleteMultipleUnitOfStudyEnrolmentsPage";

    class UnitOfStudy : public fabrication::RecordChild<fabrication::Record> {
    public:
        UnitOfStudy();
        UnitOfStudyRefer unitOfStudy;
    };

    // The set is copied.
    static DeleteMultipleUnitOfStudyEnrolmentsPage* create(var::Identity* enrolment,
                                                           adt::Set<unsigned int>* identities);
    static void open(fabrication::EntryStart& start, var::Identity* enrolment, adt::Set<unsigned int>* identities);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::Record enrolment;
    fabrication::DateValue commencementDate;
    CourseRefer course;
    StudentRefer student;
    fabrication::RecordChildren<fabrication::Record, UnitOfStudy> unitsOfStudy;

protected:
    // The copy of the chosen identities is the page's load object.
    void loadChildren(std::int32_t parentIdentity) override;

private:
    DeleteMultipleUnitOfStudyEnrolmentsPage();
};

namespace unitofstudypages {
void registerEnrolmentPages();
}
