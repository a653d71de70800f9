// The first step of printing an event's document: a page thread loads the event, picks the rule of
// the document kind that fits it best and writes the rule's reports into the process's three report
// requests, which the report steps after it then run for the event.
//
// A rule condition left empty admits every event; a set one must equal the event's enrolment (its
// reporting body, brand and course) or its default funding's type (traineeship or apprenticeship,
// disclosed; unset counts as no). Of the rules admitted the best scores highest: a matching
// reporting body outweighs every condition below it together, then brand, course, apprenticeship
// and disclosure; among equals the rule added first (the lowest identity) wins. A letter's rules apply to its letter type
// only. Nothing admitted leaves the requests without a report, and the report steps then print
// nothing.
//
// The page is done once the thread ended well; it moves its process on and is skipped on the way
// back. A failed thread shows its error and leaves the requests as they were. GUI thread, but for
// the thread's run, which reads the database through its own queries and writes only the requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Events/EventPrinting.h"
#include "entries/EntryPage.h"
#include "toolkit/qvLightbox.h"

namespace com {
class Progress;
}

// The reports of the best rule of the kind for the event, in slot order (0 for an empty slot, all 0
// when no rule admits it). An event of another type than the kind's fails e::Assertion; a missing
// event e::RecordNotFound. Reads through the application's database.
std::array<std::int32_t, 3> chooseParchmentReports(const Parchment& kind, std::int32_t event);

class ExecuteParchmentRulePage : public fabrication::EntryPage {
public:
    // e::Assertion "runs" without requests; autoreleased.
    static ExecuteParchmentRulePage* create(const Parchment& kind, ExecuteReports* runs, std::int32_t event);
    // The page of the kind named by its table name ("Certificate", "Letter", ...); null for a name
    // of no kind.
    static ExecuteParchmentRulePage* createForTable(const std::string& table, ExecuteReports* runs, std::int32_t event);

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    bool canBeRevisited() override { return !_done; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    bool done() const { return _done; }

private:
    ExecuteParchmentRulePage(const Parchment& kind, ExecuteReports* runs, std::int32_t event);
    void cancelClicked(qv::Link*) { previousStep(); }

    const Parchment& _kind;
    com::Retained<ExecuteReports> _runs;
    std::int32_t _event;
    com::Retained<com::Progress> _progress;
    bool _done = false;
    bool _threadRunning = false;
};
