/*
 * Hands a report run one enrolment identity after another from a fixed list. begin has to come
 * first: it finds the report's question for an Enrolment, or fails, and keeps the report; next
 * then writes the current enrolment into that report as its context and answers the question with
 * it.
 */
#include "Searches/SearchEnrolmentsIterator.h"

#include "core/comException.h"
#include "formula/FrameworkVariable.h"
#include "query/ModelOfVariable.h"
#include "report/ReportBase.h"
#include "report/ReportStatement.h"
#include "schema/Localize.h"
#include "system/comProgress.h"

SearchEnrolmentsIterator* SearchEnrolmentsIterator::create(const std::vector<std::int32_t>& identities)
{
    auto* made = com::autorelease(new SearchEnrolmentsIterator());
    made->_identities = identities;
    return made;
}

void SearchEnrolmentsIterator::dealloc()
{
    _detail.clear();
    _ask = nullptr;
    ExecuteReportIterator::dealloc();
}

com::Progress* SearchEnrolmentsIterator::begin(reports::ExecuteReport* detail, com::Progress* progress)
{
    // Cleared before the check, which throws for a report without such a question: next then
    // returns false instead of using a question left from before.
    _ask = nullptr;
    _ask = reports::requireAskFor(detail, "Enrolment");
    _detail = detail;
    // A progress that may not act now gives no step: the run then reports on the progress given.
    com::Progress* step = progress == nullptr
        ? nullptr
        : progress->stepOfItems(com::String("Enrolment"), com::String("Enrolment"),
                                static_cast<std::int32_t>(_identities.size()));
    return step != nullptr ? step : progress;
}

bool SearchEnrolmentsIterator::next(com::Retained<reports::AnswerSet>& out, com::Progress* progress)
{
    // begin leaves _at alone, so an iterator goes through its list once.
    if (_at >= _identities.size() || _ask == nullptr)
        return false;
    const std::int32_t identity = _identities[_at++];
    if (progress != nullptr)
        progress->nextItem();
    _detail->contextName = com::String("Enrolment");
    _detail->contextIdentity = identity;
    out.adopt(new reports::AnswerSet());
    out->insert(framework::FrameworkVariableIdentity::create(_ask->variable(), identity));
    return true;
}
