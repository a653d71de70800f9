// The first step of printing an event's document: a page thread loads the event, picks the rule of
// the document kind that fits it best and writes the rule's reports into the process's three report
// requests, which the report steps after it then run for the event.
//
// A rule condition left empty admits every event; a set one must equal the event's enrolment (its
// reporting body, brand and course) or its default funding's type (traineeship or apprenticeship,
// disclosed; unset counts as no). Of the rules admitted the best scores highest: a matching
// reporting body outweighs every condition below it together, then brand, course, apprenticeship
// and disclosure; among equals the rule added first (the lowest identity) wins, on every server. A
// letter's rules apply to its letter type only. Nothing admitted leaves the requests without a
// report, and the report steps then print nothing.
//
// A parchment of a kind the policy numbers ("Numbered?") is printed only with its number: the
// report run refuses one without (Parchment::refusalToPrint), as it refuses it however it is printed.
//
// The page is done once the thread ended well; it moves its process on and is skipped on the way
// back. A failed thread shows its error ("Error whilst selecting Certificate report") and leaves
// the requests as they were. GUI thread, but for the thread's run, which reads the database through
// its own queries and writes only the requests; the report steps read them after it has ended.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Events/EventPrinting.h"
#include "entries/EntryPage.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "toolkit/qvLightbox.h"

namespace com {
class Progress;
}

// The reports of the best rule of the kind for the event, in slot order (0 for an empty slot, all 0
// when no rule admits it), as the rule page's thread chooses them. An event of another type than
// the kind's fails e::Assertion; a missing event e::RecordNotFound.
std::array<std::int32_t, 3> chooseParchmentReports(const Parchment& kind, std::int32_t event);

class ExecuteParchmentRuleThread0 : public qv::Thread {
public:
    // The event, with what the rules are matched against: its enrolment's references and its
    // default funding's type's flags.
    class Event0 : public fabrication::Query {
    public:
        Event0();
        ~Event0() override;

        fabrication::ChoiceValue type;
        fabrication::ReferValue enrolment;
        fabrication::ReferValue course;
        fabrication::ReferValue brand;
        fabrication::ReferValue reportTo;
        fabrication::ReferValue defaultFunding;
        fabrication::ReferValue fundingType;
        fabrication::BooleanValue isApprenticeship;
        fabrication::BooleanValue isDisclosed;
    };
    // The kind's rules, read in the order they were added.
    class Rules0 : public fabrication::Query {
    public:
        explicit Rules0(const Parchment& kind);
        ~Rules0() override;

        fabrication::ReferValue reportTo;
        fabrication::ReferValue brand;
        fabrication::ReferValue course;
        fabrication::BooleanValue isApprenticeship;
        fabrication::BooleanValue isDisclosed;
        fabrication::ReferValue report;
        fabrication::ReferValue report2;
        fabrication::ReferValue report3;
        fabrication::Sort byIdentity;
    };

    // The three steps, the choice, then the requests written; failures gain "Error whilst
    // selecting %s report".
    std::int32_t run(com::Progress* progress) override;
    void dealloc() override;
    // The reports of the best rule; the requests untouched.
    std::array<std::int32_t, 3> choose();
    // The condition a typed kind adds to its rules once the event is loaded: nothing here.
    virtual void addTypeCondition() {}

protected:
    // e::Assertion "detail", "detail2", "detail3" for a missing request.
    ExecuteParchmentRuleThread0(qv::Page* page, const Parchment& kind, ExecuteReports* runs, std::int32_t event,
                                Event0& eventRow, Rules0& rules);

    const Parchment& _kind;
    Event0& _eventRow;
    Rules0& _rules;
    com::Retained<ExecuteReports> _runs;
    std::int32_t _event;
    // Set by a type condition that no rule can meet.
    bool _admitsNone = false;
};

class ExecuteParchmentRuleThread : public ExecuteParchmentRuleThread0 {
public:
    // Autoreleased; the progress shows in the paragraph given.
    static ExecuteParchmentRuleThread* create(qv::Page* page, com::Progress* progress, const Parchment& kind,
                                              ExecuteReports* runs, std::int32_t event);

private:
    ExecuteParchmentRuleThread(qv::Page* page, const Parchment& kind, ExecuteReports* runs, std::int32_t event);

    Event0 _eventQuery;
    Rules0 _ruleQuery;
};

// A kind with a type table: only the rules of the type of the event's parchment row fit, and none
// when the row is missing.
class ExecuteParchmentRuleThreadWithType : public ExecuteParchmentRuleThread0 {
public:
    class Event : public Event0 {
    public:
        explicit Event(const Parchment& kind);
        ~Event() override;

        // The parchment row of the event, and its type.
        fabrication::ReverseValue parchment;
        fabrication::ReferValue type;
    };
    class Rules : public Rules0 {
    public:
        explicit Rules(const Parchment& kind);
        ~Rules() override;

        fabrication::ReferValue type;
    };

    static ExecuteParchmentRuleThreadWithType* create(qv::Page* page, com::Progress* progress, const Parchment& kind,
                                                      ExecuteReports* runs, std::int32_t event);
    void addTypeCondition() override;

private:
    ExecuteParchmentRuleThreadWithType(qv::Page* page, const Parchment& kind, ExecuteReports* runs, std::int32_t event);

    Event _eventQuery;
    Rules _ruleQuery;
};

class ExecuteParchmentRulePage : public fabrication::EntryPage {
public:
    // e::Assertion "detail", "detail2" or "detail3" without its request; autoreleased.
    static ExecuteParchmentRulePage* create(const Parchment& kind, ExecuteReports* runs, std::int32_t event);
    // The page of the kind named by its table name ("Certificate", "Letter", ...); null for a name
    // of no kind.
    static ExecuteParchmentRulePage* createForTable(const std::string& table, ExecuteReports* runs, std::int32_t event);

    void dealloc() override;
    // The thread of the kind's form, once; none when done.
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    bool canBeRevisited() override { return !_done; }
    void writeBody(fabrication::SectWriter& writer) override;
    // "Cancel": back to the page that started the print.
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
