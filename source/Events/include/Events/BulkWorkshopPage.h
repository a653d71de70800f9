// The bulk workshop: a group of students of one course assessed in one module at one sitting.
// The user chooses the course, the module, the course folder the module belongs to, the date and
// the mark, and picks the students' enrolments in that course; "Save Workshop" then, for every
// chosen enrolment, enrols the student in the module and records the assessment as a training
// event on that date, one module row of type assessed carrying the mark.
//
// The run is BulkWorkshopRun on a BulkWorkshopThread: one transaction on a write command of the
// run's own, committed after the last enrolment, so a failure (a module enrolment that clashes
// with one the student has, a row gone meanwhile) or a Cancel before the commit leaves no module
// enrolment and no event of the run behind, and the failure reaches the page with "Could not enrol
// modules". Everything the run needs is read on the GUI thread when the thread is made and copied
// into the run: the chosen values, the enrolments, the signed-in user and the subject of the
// built-in assessment template. The worker touches neither the page's records nor the
// process-wide template set, which the GUI thread may reset at any time.
//
// The page has three states: the form (with the enrolment grid), running (the progress display
// and "Cancel"), and finished ("Start again" keeps every choice, "Start again with reset" clears
// them). The page retains its progress display and the set of enrolments; the thread retains its
// run's set. GUI thread only, apart from the run.
#pragma once

#include <cstdint>

#include "Events/BulkWorkshopRun.h"
#include "containers/adtSet.h"
#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "entries/ReferOptionEntries.h"
#include "entries/SimpleGridEntry.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "toolkit/qvLightbox.h"
#include "values/varVariable.h"

class CourseModules;

namespace com {
class Progress;
}
namespace qv {
class Link;
}

class BulkWorkshopThread : public qv::Thread {
public:
    // Autoreleased, bound to the page; the progress is the page's display.
    static BulkWorkshopThread* create(qv::Page* page, com::Progress* progress, const BulkWorkshopRun& run);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

    const BulkWorkshopRun& workshop() const { return _run; }

private:
    explicit BulkWorkshopThread(qv::Page* page);

    BulkWorkshopRun _run;
};

class BulkWorkshopPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "BulkWorkshopPage";

    class Enrolments : public fabrication::Query {
    public:
        Enrolments();
        ~Enrolments() override;
        CourseRefer course;
        StudentRefer student;
        fabrication::Sort byName;

    private:
        fabrication::SortByNames _nameTerm;
    };

    // Exactly the enrolments of the page's set; adding and removing change the set alone.
    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EnrolmentGrid(BulkWorkshopPage& page);
        // The add link adds several at once.
        void addRecord(var::Identity*) override { addRecords(); }
        void addRecordsTo(adt::Set<unsigned int>* identities) override;
        void recordsReturned(adt::Set<unsigned int>* identities) override;
        void deleteRecord(var::Identity* identity) override;
        void deleteRecords(adt::Set<unsigned int>* identities) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

    private:
        BulkWorkshopPage& _page;
    };

    // Autoreleased.
    static BulkWorkshopPage* create();

    ~BulkWorkshopPage() override;
    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // Every entry must be filled.
    bool allowsNull(fabrication::Entry*) override { return false; }

    // The course's module picker in a process of its own.
    void selectModules();
    void modulesChosen(qv::Page* parent, com::Object* answer, bool& accepted);
    void saveClicked(qv::Link* = nullptr);
    void cancelClicked(qv::Link* = nullptr) { stopThread(); }
    void startAgainClicked(qv::Link* = nullptr);
    void startAgainWithResetClicked(qv::Link* = nullptr);
    // The grid's conditions from the set: no row for an empty set.
    void setRules();
    // The run of the current choices.
    BulkWorkshopRun makeRun() const;

    // The user's edit right on enrolments and add right on training events: "Save Workshop" is
    // written by them, greyed without them and refused when followed without them.
    static fabrication::LinkRule runRule();
    bool started() const { return _started; }
    bool finished() const { return _finished; }
    bool courseChosen() const { return !parameters.course.isNull(); }
    adt::Set<unsigned int>& chosen() const { return *_enrolments; }

    SearchAlter parameters;
    CourseEntry courseEntry;
    ModuleEntry moduleEntry;
    CourseFolderEntry courseFolderEntry;
    fabrication::DateEntry dateEntry;
    fabrication::ReferEntryAsOption markEntry;
    Enrolments enrolments;
    EnrolmentGrid grid;

private:
    BulkWorkshopPage();
    void modulePicker(fabrication::ReferEntry*) { selectModules(); }

    com::Retained<adt::Set<unsigned int>> _enrolments;
    com::Retained<com::Progress> _progress;
    bool _started = false;
    bool _finished = false;
    // A rebuild while the run goes on asks for a thread again: only the first gets one.
    bool _threadMade = false;
};

// "BulkWorkshopPage".
void registerBulkWorkshopPage();
