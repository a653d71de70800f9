/*
 * Picks up to three reports for a parchment event by matching the event's enrolment and funding
 * against the kind's rules and scoring the rules that fit. The page shows a progress display, then
 * starts a thread that calls chooseParchmentReports and writes the result into the ExecuteReports
 * object shared by page, thread and opener. The order matters: writeBody makes the progress,
 * makeThread starts nothing without it, and threadDidFinish moves to the next step only after
 * success.
 */
#include "Events/ExecuteParchmentRulePage.h"

#include <memory>
#include <string>

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/Localize.h"
#include "system/comProgress.h"

namespace parchmentrule {

namespace c = schema::column;
namespace t = schema::table;

// What the rules are matched against: the enrolment's references (0 for none) and its default
// funding type's flags (unset: none, which the conditions read as no).
struct EventFacts {
    std::int32_t reportTo = 0;
    std::int32_t brand = 0;
    std::int32_t course = 0;
    // Three states, as flagOf gives them: -1 unset, 0 no, 1 yes. The scoring compares these raw
    // numbers with the rule's, so both sides must keep the same coding.
    int isApprenticeship = -1;
    int isDisclosed = -1;
    // Stays 0 when the kind has no type table or the event has no row in it.
    std::int32_t letterType = 0;
};

std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// The null test comes first so that an empty column becomes -1 and is not mistaken for no.
int flagOf(fabrication::BooleanValue& value) { return value.isNull() ? -1 : value.storage().value() != 0 ? 1 : 0; }

// Collects the facts in one query that follows references from the event to its enrolment and on
// to the default funding's type. Throws when the event does not exist or is of another type than
// the kind's.
EventFacts loadEvent(const Parchment& kind, std::int32_t event)
{
    fabrication::Query query(t::Event);
    fabrication::ChoiceValue type(query, c::Event_type);
    fabrication::ReferValue enrolment(query, c::Event_enrolment);
    fabrication::ReferValue reportTo(enrolment, c::Enrolment_reportTo);
    fabrication::ReferValue brand(enrolment, c::Enrolment_brand);
    fabrication::ReferValue course(enrolment, c::Enrolment_course);
    fabrication::ReferValue funding(enrolment, c::Enrolment_defaultFunding);
    fabrication::ReferValue fundingType(funding, c::Funding_type);
    fabrication::BooleanValue isApprenticeship(fundingType, c::FundingType_isApprenticeship);
    fabrication::BooleanValue isDisclosed(fundingType, c::FundingType_isDisclosed);
    query.addIdentityEquals(event);
    query.select();
    if (!query.fetch())
        throw e::RecordNotFound();
    EventFacts facts;
    // Worked out while the row is still at hand, but acted on only after the query has been
    // closed.
    const bool ofKind = !type.isNull() && type.item() == kind.EventType_parchment.get();
    facts.reportTo = identityOf(reportTo);
    facts.brand = identityOf(brand);
    facts.course = identityOf(course);
    facts.isApprenticeship = flagOf(isApprenticeship);
    facts.isDisclosed = flagOf(isDisclosed);
    query.close();
    if (!ofKind)
        throw e::Assertion("_event.type.is(_model.EventType_parchment)", __FILE__, __LINE__);
    if (kind.hasTypeTable()) {
        // The letter type lives in the kind's own table, which points back to the event, so it
        // takes a second query. Only the first row found is used.
        fabrication::Query letters(kind.P_);
        fabrication::ReferValue of(letters, kind.P_event);
        fabrication::ReferValue letterType(letters, kind.P_type);
        letters.addReferEquals(of, event);
        letters.select();
        if (letters.fetch())
            facts.letterType = identityOf(letterType);
        letters.close();
    }
    return facts;
}

}  // namespace parchmentrule

// Returns three report identities, with 0 for an empty slot, and three zeros when no rule fits. A
// rule must pass its conditions first; the score then decides between those that passed.
std::array<std::int32_t, 3> chooseParchmentReports(const Parchment& kind, std::int32_t event)
{
    using namespace parchmentrule;
    const EventFacts facts = loadEvent(kind, event);
    fabrication::Query rules(kind.R_);
    fabrication::ReferValue reportTo(rules, kind.R.reportTo);
    fabrication::ReferValue brand(rules, kind.R.brand);
    fabrication::ReferValue course(rules, kind.R.course);
    fabrication::BooleanValue isApprenticeship(rules, kind.R.isApprenticeship);
    fabrication::BooleanValue isDisclosed(rules, kind.R.isDisclosed);
    fabrication::ReferValue report(rules, kind.R.report);
    fabrication::ReferValue report2(rules, kind.R.report2);
    fabrication::ReferValue report3(rules, kind.R.report3);
    std::unique_ptr<fabrication::ReferValue> type;
    if (kind.hasTypeTable())
        type = std::make_unique<fabrication::ReferValue>(rules, kind.R_type);
    // A kind's rules are a handful of rows: they are read whole and the conditions are applied
    // here, where an empty condition and an unset flag are plain to read. They are read in the
    // order they were added, so that of rules of equal score the oldest wins on every server.
    fabrication::Sort byIdentity(rules, fabrication::Sort::Identity);
    rules.selectSorted(&byIdentity);
    std::array<std::int32_t, 3> chosen = {0, 0, 0};
    // The lowest score of a fitting rule is 1, so the first one that fits beats this 0.
    int best = 0;
    // A rule's 0 means no condition: it admits any value, while a rule for brand 7 admits only an
    // event of brand 7.
    const auto admits = [](std::int32_t rule, std::int32_t value) { return rule == 0 || rule == value; };
    // A flag condition admits its own value; the event's unset flag is read as no.
    const auto admitsFlag = [](int rule, int value) { return rule < 0 || rule == (value > 0 ? 1 : 0); };
    while (rules.fetch()) {
        // A typed kind's rule without a type, or for an event without its type's row, never fits.
        if (type && (facts.letterType == 0 || identityOf(*type) != facts.letterType))
            continue;
        const int ruleApprenticeship = flagOf(isApprenticeship);
        const int ruleDisclosed = flagOf(isDisclosed);
        if (!admits(identityOf(reportTo), facts.reportTo) || !admits(identityOf(brand), facts.brand) ||
            !admits(identityOf(course), facts.course) || !admitsFlag(ruleApprenticeship, facts.isApprenticeship) ||
            !admitsFlag(ruleDisclosed, facts.isDisclosed))
            continue;
        // Each weight is larger than all smaller ones and the base together, so a match higher up
        // outranks everything below it. Matching only the brand gives 1 + 16 = 17, which beats 1 +
        // 2 + 4 + 8 = 15 for matching course and both flags.
        int score = 1;
        if (ruleDisclosed == facts.isDisclosed)
            score += 2;
        if (ruleApprenticeship == facts.isApprenticeship)
            score += 4;
        if (identityOf(course) == facts.course)
            score += 8;
        if (identityOf(brand) == facts.brand)
            score += 16;
        if (identityOf(reportTo) == facts.reportTo)
            score += 32;
        // The comparison is strict so that a later rule of equal score does not replace an earlier
        // one, which the sort by identity relies on.
        if (score > best) {
            best = score;
            chosen = {identityOf(report), identityOf(report2), identityOf(report3)};
        }
    }
    return chosen;
}

namespace parchmentrule {

// Runs the choice away from the page. It keeps the requests object retained for as long as the
// thread lives.
class ExecuteParchmentRuleThread : public qv::Thread {
public:
    static ExecuteParchmentRuleThread* create(qv::Page* page, com::Progress* progress, const Parchment& kind,
                                              ExecuteReports* runs, std::int32_t event)
    {
        if (runs == nullptr)
            throw e::Assertion("detail", __FILE__, __LINE__);
        auto* thread = com::autorelease(new ExecuteParchmentRuleThread(page, kind, runs, event));
        thread->setProgress(progress);
        return thread;
    }
    void dealloc() override
    {
        _runs.clear();
        qv::Thread::dealloc();
    }
    std::int32_t run(com::Progress* progress) override
    {
        const char* table = _kind.tableName();
        try {
            com::AutoreleaseScope scope;
            if (progress != nullptr) {
                progress->addStep(framework::localizeFormat("Load {%s}", table));
                progress->addStep(framework::localizeFormat("Load {%sRule|s}", table));
                progress->addStep(framework::localizeFormat("Select {%s} {Report}", table));
                progress->nextStep();
            }
            const std::array<std::int32_t, 3> reports = chooseParchmentReports(_kind, _event);
            // One call covered the loading of event and rules and the choice, so the two remaining
            // steps are advanced together afterwards.
            if (progress != nullptr) {
                progress->nextStep();
                progress->nextStep();
            }
            // The requests are written last, so a failure above leaves them as they were.
            for (int slot = 0; slot < 3; ++slot) {
                // An empty slot is skipped, so its request keeps whatever it held before.
                if (reports[slot] == 0)
                    continue;
                ReportRequest* request = _runs->runs[slot].get();
                request->report = reports[slot];
                request->contextName = com::String("Event");
                request->contextIdentity = _event;
            }
        } catch (com::Exception& failure) {
            // Adds which kind was being worked on, then rethrows the same exception.
            failure.add(com::String::formatted("Error whilst selecting %s report", table).text());
            throw;
        }
        return 0;
    }

private:
    ExecuteParchmentRuleThread(qv::Page* page, const Parchment& kind, ExecuteReports* runs, std::int32_t event)
        : qv::Thread(page), _kind(kind), _runs(runs), _event(event)
    {}

    // Held by reference, so the kind must outlive the thread.
    const Parchment& _kind;
    com::Retained<ExecuteReports> _runs;
    std::int32_t _event;
};

}  // namespace parchmentrule

ExecuteParchmentRulePage::ExecuteParchmentRulePage(const Parchment& kind, ExecuteReports* runs, std::int32_t event)
    : EntryPage(com::String::formatted("Select {%s} {Report}", kind.tableName())), _kind(kind), _runs(runs),
      _event(event)
{}

ExecuteParchmentRulePage* ExecuteParchmentRulePage::create(const Parchment& kind, ExecuteReports* runs,
                                                           std::int32_t event)
{
    if (runs == nullptr)
        throw e::Assertion("runs", __FILE__, __LINE__);
    return com::autorelease(new ExecuteParchmentRulePage(kind, runs, event));
}

// Finds the kind by its table name among the consecutive kind numbers and returns null for an
// unknown name. forKind must give a kind for each number in the range, as the result is
// dereferenced at once.
ExecuteParchmentRulePage* ExecuteParchmentRulePage::createForTable(const std::string& table, ExecuteReports* runs,
                                                                   std::int32_t event)
{
    for (int number = Parchment::CertificateKind; number <= Parchment::LetterKind; ++number)
        if (const Parchment* kind = Parchment::forKind(number); table == kind->tableName())
            return create(*kind, runs, event);
    return nullptr;
}

void ExecuteParchmentRulePage::dealloc()
{
    _runs.clear();
    _progress.clear();
    EntryPage::dealloc();
}

// The old progress is dropped at each drawing, and no new one is made once the choice is done.
void ExecuteParchmentRulePage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (!_done)
        _progress = writer.writeProgress();
}

void ExecuteParchmentRulePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Cancel"));
    writer.linkAction().bind(this, &ExecuteParchmentRulePage::cancelClicked);
}

// Starts at most one thread at a time, and none before the body has written its progress or after
// success.
qv::Thread* ExecuteParchmentRulePage::makeThread()
{
    if (_done || _threadRunning || !_progress)
        return nullptr;
    _threadRunning = true;
    return parchmentrule::ExecuteParchmentRuleThread::create(this, _progress, _kind, _runs, _event);
}

// Cleared first, so that a new start is possible after a failure. A terminated thread ends
// quietly; other failures go to the base class. Since _done is set only on success, a failed page
// does not advance.
void ExecuteParchmentRulePage::threadDidFinish(e::Trace* trace)
{
    _threadRunning = false;
    if (trace != nullptr) {
        if (!trace->isTerminated())
            EntryPage::threadDidFinish(trace);
        return;
    }
    _done = true;
    nextStep();
}
