#include "Events/Letter.h"

#include "Application/Policy.h"

const Letter& Letter::instance()
{
    static const Letter letter;
    return letter;
}

qv::Page* Letter::createSelectTypePage(const PageArguments& request) const
{
    return PageFactories::has("SelectLetterTypePage") ? PageFactories::makePage("SelectLetterTypePage", request)
                                                      : nullptr;
}

bool Letter::listsNotSent() const { return Policy::global().get(Policy::letterNotSent); }

bool Letter::notSentSince(std::int32_t& day) const
{
    day = 0;
    return false;
}

qv::Page* Letter::createRulePage(ExecuteReports* runs, std::int32_t event)
{
    return instance().createExecuteRulePage(runs, event);
}

void Letter::manageRules(qv::Page& page) { instance().pushRulesPage(page); }
