// Filing finished enrolments in an archive box: the user highlights many enrolments and a worker
// thread adds one archiveBox event to each, with the box, date, subject and comment the page's
// form shares; the event's own save makes the box the enrolment's.
//
// Two modes, fixed when the page is built. Search mode, opened for one box, lists the finished
// enrolments in no box yet by course, intake, intake group, trainer (any event of the enrolment
// with that trainer) and completion dates; the query is rebuilt from nothing on every write.
// Reference-book mode lists the enrolments behind the events of one book of reference numbers in
// book order, leaving out those archived already; a book the audit's writer refuses (its size or
// starting number) shows the writer's message in the grid instead of an empty list.
//
// The thread writes every event in one transaction on its own alter command, so one refused save
// leaves none of the run; the error reaches the page and shows on an error page. The page drops
// its set once the thread has it, so no refresh starts a second run. The shared record is never
// stored. GUI thread only, apart from the thread's run.
#pragma once

#include <cstdint>

#include "Events/AuditEventReferenceBookPage.h"
#include "containers/adtSet.h"
#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace fabrication {
class EntryStart;
}

class ArchiveEnrolmentsPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "ArchiveEnrolmentsPage";

    // The values every new event receives; never saved itself.
    class EventShared : public fabrication::Record {
    public:
        EventShared();
        ~EventShared() override;
        void copyFrom(const EventShared& other);

        ArchiveBoxRefer archiveBox;
        fabrication::MemoValue comment;
        fabrication::DateValue date;
        fabrication::StringValue subject;
    };

    class Enrolments : public fabrication::Query {
    public:
        // The enrolment's events with a trainer, for the trainer search.
        class Trained : public fabrication::SubQuery {
        public:
            explicit Trained(Enrolments& enrolments);
            fabrication::ReferValue trainer;
        };

        Enrolments();
        ~Enrolments() override;

        ArchiveBoxRefer archiveBox;
        fabrication::DateValue completionDate;
        CourseRefer course;
        IntakeRefer intake;
        fabrication::ChoiceValue status;
        StudentRefer student;
        Trained trained;
        fabrication::Sort byCompletion;

    private:
        fabrication::SortBy _completionTerm;
        fabrication::SortByNames _nameTerm;
    };

    class EnrolmentGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EnrolmentGrid(ArchiveEnrolmentsPage& page);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        void viewRecord(var::Identity* identity) override;

    private:
        void addClicked(qv::Link*);
        ArchiveEnrolmentsPage& _page;
    };

    // Asserts "archiveBox" without a box; autoreleased.
    static ArchiveEnrolmentsPage* createForArchiveBox(var::Identity* archiveBox);
    static void openForArchiveBox(fabrication::EntryStart& opener, var::Identity* archiveBox);
    // The reference type of the book; asserts "type!=0" without one and "size>0" for a size below
    // 1; autoreleased.
    static ArchiveEnrolmentsPage* createForReferenceBook(std::int32_t type, std::int32_t size,
                                                         const com::String& start);
    static void openForReferenceBook(fabrication::EntryStart& opener, std::int32_t type, std::int32_t size,
                                     const com::String& start);

    ~ArchiveEnrolmentsPage() override;
    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void advanceFrom(fabrication::Entry* after) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;

    // The search's conditions on the grid's query.
    void setRules();
    // The highlighted enrolments into a run, unless none is or an entry fails its check.
    void archiveHighlighted();

    bool bookMode() const { return _bookType != 0; }
    bool archiving() const { return _progress.get() != nullptr; }
    std::int32_t bookType() const { return _bookType; }
    std::int32_t bookSize() const { return _bookSize; }
    const com::String& bookStart() const { return _bookStart; }
    adt::Set<unsigned int>* highlighted() const { return _highlighted; }

    EventShared shared;
    fabrication::DateEntry dateEntry;
    ArchiveBoxEntry boxEntry;
    fabrication::StringEntry subjectEntry;
    fabrication::MemoEntry commentEntry;
    SearchAlter searchRecord;
    CourseEntry courseEntry;
    IntakeEntry intakeEntry;
    IntakeGroupEntry intakeGroupEntry;
    TrainerEntry trainerEntry;
    fabrication::DateEntry fromEntry;
    fabrication::DateEntry thruEntry;
    Enrolments enrolments;
    EnrolmentGrid grid;

private:
    ArchiveEnrolmentsPage();
    void searchClicked(qv::Link*) { refresh(); }
    void cancelClicked(qv::Link*) { previousStep(); }

    com::Retained<var::Identity> _box;
    std::int32_t _bookType = 0;
    std::int32_t _bookSize = 0;
    com::String _bookStart;
    com::Retained<adt::Set<unsigned int>> _highlighted;
    com::Retained<com::Progress> _progress;
};

// The book's enrolments as the archive page's grid rows, in the audit's columns: numbers without
// an event give no row, and a refused book its message.
class ArchiveEnrolmentsPage_Writer_Grid : public AuditEventReferenceBookPage_Writer_Grid {
public:
    explicit ArchiveEnrolmentsPage_Writer_Grid(fabrication::GridWriter& writer)
        : AuditEventReferenceBookPage_Writer_Grid(writer), _rows(writer)
    {}
    void writeMessage(const com::String& text) override;
    void writeMissing(const com::String&) override {}

private:
    fabrication::GridWriter& _rows;
};

// Adds one archiveBox event to each enrolment of the set in one transaction. Retains the set.
class ArchiveEnrolmentsThread : public qv::Thread {
public:
    // Autoreleased, bound to the page (assertion "enrolments").
    static ArchiveEnrolmentsThread* create(qv::Page* page, com::Progress* progress, adt::Set<unsigned int>* enrolments,
                                           const ArchiveEnrolmentsPage::EventShared& shared);
    void dealloc() override;
    int32_t run(com::Progress* progress) override;
    // The work of run, on any thread with a database (the benchmark calls it directly).
    void archive(com::Progress* progress);

private:
    ArchiveEnrolmentsThread(qv::Page* page, adt::Set<unsigned int>* enrolments);

    com::Retained<adt::Set<unsigned int>> _enrolments;
    ArchiveEnrolmentsPage::EventShared _shared;
    EventAlter _event;
};

// Registers "ArchiveEnrolmentsPage": the audit's book as the object gives reference-book mode,
// else the number is the archive box of search mode.
void registerArchiveEnrolmentsPage();
