// The events of every type dated within a range whose rows were created at least a number of days
// after that date, with their student, course, enrolment and module, written by a worker thread
// into the workbook "Events entered late.xls", which is then opened.
//
// The lateness is a condition of the select (the creation stamp against the event's date moved on
// by the days), so the server hands back only the late rows. An event with several module rows
// gives a row for each of them; one without gives one row with empty module columns.
//
// The thread receives copies of the two dates and the day count, reads on a query connection of
// its own and counts every row on its progress node, so "Cancel" ends the run at the next row with
// nothing saved or opened. The page is GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/WorkbookReportThread.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/NumberEntries.h"
#include "entries/ProgressPage.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "values/comClock.h"

namespace odbc {
class Command;
}

class ReportEventsEnteredLateThread : public WorkbookReportThread {
public:
    // The events of the range created at least lateBy whole days after their own date, by date
    // then student identifier (then module code, so that an event's rows keep one order); one row
    // per module row of the event.
    class Late : public fabrication::Query {
    public:
        Late(const com::Clock& from, const com::Clock& thru, std::int32_t lateBy);
        ~Late() override;

        fabrication::DateValue date;
        fabrication::StringValue subject;
        fabrication::CreatedValue created;
        fabrication::ModifiedValue modified;
        EnrolmentRefer enrolment;
        fabrication::ReverseValue moduleEvent;
        fabrication::ReferValue moduleEnrolment;
        ModuleRefer module;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm, _studentTerm, _moduleTerm;
    };

    // Autoreleased.
    static ReportEventsEnteredLateThread* create(qv::Page* page, com::Progress* progress, const com::Clock& from,
                                                 const com::Clock& thru, std::int32_t lateBy);

    int32_t run(com::Progress* progress) override;
    // The path the workbook was saved at.
    file::Path writeWorkbook(com::Progress* progress);

    // The lateness of a row in whole days: the event's day less its creation day, negative for an
    // event entered after its date.
    static std::int32_t lateness(const com::Clock& date, const com::Clock& created);
    // The lateness condition as the server of the kind reads it: the creation stamp at or after
    // the event's date moved on by lateBy days.
    static com::String latenessCondition(std::int32_t dbmsKind, const com::String& created, const com::String& date,
                                         std::int32_t lateBy);

private:
    ReportEventsEnteredLateThread(qv::Page* page, const com::Clock& from, const com::Clock& thru, std::int32_t lateBy)
        : WorkbookReportThread(page), _from(from), _thru(thru), _lateBy(lateBy)
    {}

    com::Clock _from;
    com::Clock _thru;
    std::int32_t _lateBy;
};

class ReportEventsEnteredLatePage : public fabrication::ProgressPage {
public:
    static constexpr const char* FactoryName = "ReportEventsEnteredLatePage";
    static constexpr const char* Title = "{Event|s} entered late";

    // Autoreleased.
    static ReportEventsEnteredLatePage* create();
    static void open(fabrication::EntryStart& start);

    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;
    void defaultAction() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void dealloc() override;

    // When every entry passes its check, the page turns to its progress and its thread.
    void reportClicked(qv::Link* link = nullptr);
    bool running() const { return _running; }
    ReportEventsEnteredLateThread* thread() const { return _thread; }

    SearchAlter search;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry fromEntry;
    fabrication::DateEntry thruEntry;
    fabrication::NumberEntry lateByEntry;

private:
    ReportEventsEnteredLatePage();

    bool _running = false;
    com::Retained<ReportEventsEnteredLateThread> _thread;
};
