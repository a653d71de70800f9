#include "Parchments/ExecuteParchmentRulePage.h"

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
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProgress.h"

namespace parchmentrule {

namespace c = schema::column;
namespace t = schema::table;

std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

// -1 for an unset flag, else 0 or 1.
int flagOf(fabrication::BooleanValue& value) { return value.isNull() ? -1 : value.storage().value() != 0 ? 1 : 0; }

void checkRequests(ExecuteReports* runs)
{
    static const char* const names[] = {"detail", "detail2", "detail3"};
    for (int slot = 0; slot < 3; ++slot)
        if (runs == nullptr || !runs->runs[slot])
            throw e::Assertion(names[slot], __FILE__, __LINE__);
}

}  // namespace parchmentrule

using namespace parchmentrule;

// ---- The queries --------------------------------------------------------------------------------

ExecuteParchmentRuleThread0::Event0::Event0()
    : Query(t::Event), type(*this, c::Event_type), enrolment(*this, c::Event_enrolment),
      course(enrolment, c::Enrolment_course), brand(enrolment, c::Enrolment_brand),
      reportTo(enrolment, c::Enrolment_reportTo), defaultFunding(enrolment, c::Enrolment_defaultFunding),
      fundingType(defaultFunding, c::Funding_type), isApprenticeship(fundingType, c::FundingType_isApprenticeship),
      isDisclosed(fundingType, c::FundingType_isDisclosed)
{}

ExecuteParchmentRuleThread0::Event0::~Event0() = default;

ExecuteParchmentRuleThread0::Rules0::Rules0(const Parchment& kind)
    : Query(kind.R_), reportTo(*this, kind.R.reportTo), brand(*this, kind.R.brand), course(*this, kind.R.course),
      isApprenticeship(*this, kind.R.isApprenticeship), isDisclosed(*this, kind.R.isDisclosed),
      report(*this, kind.R.report), report2(*this, kind.R.report2), report3(*this, kind.R.report3),
      byIdentity(*this, fabrication::Sort::Identity)
{}

ExecuteParchmentRuleThread0::Rules0::~Rules0() = default;

ExecuteParchmentRuleThreadWithType::Event::Event(const Parchment& kind)
    : parchment(*this, kind.P_event), type(parchment, kind.P_type)
{}

ExecuteParchmentRuleThreadWithType::Event::~Event() = default;

ExecuteParchmentRuleThreadWithType::Rules::Rules(const Parchment& kind) : Rules0(kind), type(*this, kind.R_type) {}

ExecuteParchmentRuleThreadWithType::Rules::~Rules() = default;

// ---- The threads --------------------------------------------------------------------------------

ExecuteParchmentRuleThread0::ExecuteParchmentRuleThread0(qv::Page* page, const Parchment& kind, ExecuteReports* runs,
                                                         std::int32_t event, Event0& eventRow, Rules0& rules)
    : qv::Thread(page), _kind(kind), _eventRow(eventRow), _rules(rules), _runs(runs), _event(event)
{
    checkRequests(runs);
}

void ExecuteParchmentRuleThread0::dealloc()
{
    _runs.clear();
    qv::Thread::dealloc();
}

std::array<std::int32_t, 3> ExecuteParchmentRuleThread0::choose()
{
    _eventRow.Where::clear();
    _eventRow.addIdentityEquals(_event);
    _eventRow.select();
    if (!_eventRow.fetch())
        throw e::RecordNotFound();
    const bool ofKind = !_eventRow.type.isNull() && _eventRow.type.item() == _kind.EventType_parchment.get();
    const std::int32_t reportTo = identityOf(_eventRow.reportTo);
    const std::int32_t brand = identityOf(_eventRow.brand);
    const std::int32_t course = identityOf(_eventRow.course);
    // The event's unset flag (no funding, no type, no value) reads as no for admitting, and as
    // unset for the weight.
    const int isApprenticeship = flagOf(_eventRow.isApprenticeship);
    const int isDisclosed = flagOf(_eventRow.isDisclosed);
    _rules.Where::clear();
    _admitsNone = false;
    if (ofKind)
        addTypeCondition();
    _eventRow.close();
    if (!ofKind)
        throw e::Assertion("_event.type.is(_model.EventType_parchment)", __FILE__, __LINE__);

    // A kind's rules are a handful of rows: they are read whole and the conditions are applied
    // here, where an empty condition and an unset flag are plain to read. They are read in the
    // order they were added, so that of rules of equal score the oldest wins on every server.
    std::array<std::int32_t, 3> chosen = {0, 0, 0};
    if (_admitsNone)
        return chosen;
    const auto admits = [](std::int32_t rule, std::int32_t value) { return rule == 0 || rule == value; };
    const auto admitsFlag = [](int rule, int value) { return rule < 0 || rule == (value > 0 ? 1 : 0); };
    int best = 0;
    _rules.selectSorted(&_rules.byIdentity);
    while (_rules.fetch()) {
        const int ruleApprenticeship = flagOf(_rules.isApprenticeship);
        const int ruleDisclosed = flagOf(_rules.isDisclosed);
        if (!admits(identityOf(_rules.reportTo), reportTo) || !admits(identityOf(_rules.brand), brand) ||
            !admits(identityOf(_rules.course), course) || !admitsFlag(ruleApprenticeship, isApprenticeship) ||
            !admitsFlag(ruleDisclosed, isDisclosed))
            continue;
        int score = 1;
        if (ruleDisclosed == isDisclosed)
            score += 2;
        if (ruleApprenticeship == isApprenticeship)
            score += 4;
        if (identityOf(_rules.course) == course)
            score += 8;
        if (identityOf(_rules.brand) == brand)
            score += 16;
        if (identityOf(_rules.reportTo) == reportTo)
            score += 32;
        if (score > best) {
            best = score;
            chosen = {identityOf(_rules.report), identityOf(_rules.report2), identityOf(_rules.report3)};
        }
    }
    _rules.close();
    return chosen;
}

std::int32_t ExecuteParchmentRuleThread0::run(com::Progress* progress)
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
        const std::array<std::int32_t, 3> reports = choose();
        if (progress != nullptr) {
            progress->nextStep();
            progress->nextStep();
        }
        // The requests are written last, so a failure above leaves them as they were.
        for (int slot = 0; slot < 3; ++slot) {
            if (reports[slot] == 0)
                continue;
            ReportRequest* request = _runs->runs[slot].get();
            request->report = reports[slot];
            request->contextName = com::String("Event");
            request->contextIdentity = _event;
        }
    } catch (com::Exception& failure) {
        failure.add(com::String::formatted("Error whilst selecting %s report", table).text());
        throw;
    }
    return 0;
}

ExecuteParchmentRuleThread::ExecuteParchmentRuleThread(qv::Page* page, const Parchment& kind, ExecuteReports* runs,
                                                       std::int32_t event)
    : ExecuteParchmentRuleThread0(page, kind, runs, event, _eventQuery, _ruleQuery), _ruleQuery(kind)
{}

ExecuteParchmentRuleThread* ExecuteParchmentRuleThread::create(qv::Page* page, com::Progress* progress,
                                                               const Parchment& kind, ExecuteReports* runs,
                                                               std::int32_t event)
{
    auto* thread = com::autorelease(new ExecuteParchmentRuleThread(page, kind, runs, event));
    thread->setProgress(progress);
    return thread;
}

ExecuteParchmentRuleThreadWithType::ExecuteParchmentRuleThreadWithType(qv::Page* page, const Parchment& kind,
                                                                       ExecuteReports* runs, std::int32_t event)
    : ExecuteParchmentRuleThread0(page, kind, runs, event, _eventQuery, _ruleQuery), _eventQuery(kind), _ruleQuery(kind)
{}

ExecuteParchmentRuleThreadWithType* ExecuteParchmentRuleThreadWithType::create(qv::Page* page, com::Progress* progress,
                                                                               const Parchment& kind,
                                                                               ExecuteReports* runs, std::int32_t event)
{
    auto* thread = com::autorelease(new ExecuteParchmentRuleThreadWithType(page, kind, runs, event));
    thread->setProgress(progress);
    return thread;
}

void ExecuteParchmentRuleThreadWithType::addTypeCondition()
{
    // A rule without a type, or an event without its parchment row, never fits.
    const std::int32_t type = identityOf(_eventQuery.type);
    if (type == 0)
        _admitsNone = true;
    else
        _ruleQuery.addReferEquals(_ruleQuery.type, type);
}

std::array<std::int32_t, 3> chooseParchmentReports(const Parchment& kind, std::int32_t event)
{
    com::AutoreleaseScope scope;
    ExecuteReports* runs = ExecuteReports::create();
    if (kind.hasTypeTable())
        return ExecuteParchmentRuleThreadWithType::create(nullptr, nullptr, kind, runs, event)->choose();
    return ExecuteParchmentRuleThread::create(nullptr, nullptr, kind, runs, event)->choose();
}

// ---- The page -----------------------------------------------------------------------------------

ExecuteParchmentRulePage::ExecuteParchmentRulePage(const Parchment& kind, ExecuteReports* runs, std::int32_t event)
    : EntryPage(com::String::formatted("Select {%s} {Report}", kind.tableName())), _kind(kind), _runs(runs),
      _event(event)
{}

ExecuteParchmentRulePage* ExecuteParchmentRulePage::create(const Parchment& kind, ExecuteReports* runs,
                                                           std::int32_t event)
{
    checkRequests(runs);
    return com::autorelease(new ExecuteParchmentRulePage(kind, runs, event));
}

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

void ExecuteParchmentRulePage::writeBody(fabrication::SectWriter& writer)
{
    _progress.clear();
    if (!_done)
        _progress = writer.writeProgress();
}

void ExecuteParchmentRulePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &ExecuteParchmentRulePage::cancelClicked);
}

qv::Thread* ExecuteParchmentRulePage::makeThread()
{
    if (_done || _threadRunning || !_progress)
        return nullptr;
    _threadRunning = true;
    if (_kind.hasTypeTable())
        return ExecuteParchmentRuleThreadWithType::create(this, _progress, _kind, _runs, _event);
    return ExecuteParchmentRuleThread::create(this, _progress, _kind, _runs, _event);
}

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
