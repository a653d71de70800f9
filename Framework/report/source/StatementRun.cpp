// The run-time half of the includes: their queries and the rows they hand out.
#include "core/comException.h"
#include "formula/FrameworkConstantIdentity.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfQuery.h"
#include "report/ReportStatement.h"
#include "schema/FrameworkAssertion.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"

#include "ReportCommon.h"

namespace framework {

namespace reportcommon {

FrameworkValue* evaluate(ModelOfValue* model, FrameworkContext* context)
{
    FrameworkValue* value = nullptr;
    if (!model || !model->findValue(value, context))
        return nullptr;
    return value;
}

bool holds(ModelOfValue* condition, FrameworkContext* context, char const* source)
{
    FrameworkValue* value = evaluate(condition, context);
    auto* boolean = dynamic_cast<FrameworkValueBoolean*>(value);
    FRAMEWORK_CHECK(boolean != nullptr || value == nullptr, "boolean!=0", source);
    return boolean && !boolean->isNull() && boolean->boolean();
}

}  // namespace reportcommon

using namespace reportcommon;

namespace {

FrameworkQuery* checkedRunQuery(FrameworkQuery* query)
{
    FRAMEWORK_CHECK(query != nullptr, "query", statementSource);
    return query;
}

void countItem(com::Progress* progress)
{
    if (progress)
        progress->nextItem();
}

}  // namespace

FrameworkQuery* ReportStatementInclude::queryIn(FrameworkContext* context) const
{
    return dynamic_cast<FrameworkQuery*>(evaluate(checkedQuery(), context));
}

bool ReportStatementInclude::skipsRow(FrameworkContext* context) const
{
    return _skip.get() && holds(_skip.get(), context, statementSource);
}

int ReportStatementInclude::rowCount(FrameworkQuery* query) { return checkedRunQuery(query)->count(); }

FrameworkQuery* ReportStatementInclude::makeQuery(FrameworkContext* context)
{
    return FrameworkQuery::create(checkedQuery(), nullptr, context);
}

bool ReportStatementInclude::first(FrameworkContext* context, com::Progress* progress)
{
    FrameworkQuery* query = checkedRunQuery(queryIn(context));
    if (query->isFirst() && _skip.get()) {
        while (!query->isFinished() && skipsRow(context)) {
            countItem(progress);
            if (!query->next())
                break;
        }
    }
    return !query->isEmpty() && !query->isFinished();
}

bool ReportStatementInclude::next(FrameworkContext* context, com::Progress* progress)
{
    FrameworkQuery* query = checkedRunQuery(queryIn(context));
    for (;;) {
        countItem(progress);
        if (!query->next())
            return false;
        if (!skipsRow(context))
            return true;
    }
}

void ReportStatementInclude::rewindQuery(FrameworkContext* context)
{
    FrameworkQuery* query = checkedRunQuery(queryIn(context));
    if (query->FrameworkQuery::Withins::first() || query->isEmpty() || query->isFirst())
        return;
    query->rewind();
}

bool ReportStatementIncludeBulk::takeHead(int& head)
{
    if (_identities.empty())
        return false;
    head = _identities.front();
    _identities.erase(_identities.begin());
    return true;
}

int ReportStatementIncludeBulk::rowCount(FrameworkQuery*) { return _count; }

FrameworkQuery* ReportStatementIncludeBulk::makeQuery(FrameworkContext* context)
{
    ModelOfQuery* model = query();
    FRAMEWORK_CHECK(model != nullptr, "_query", statementSource);
    if (!_identities.empty())
        _identity->setIdentity(_identities.front(), model->table());
    return FrameworkQuery::create(model, _identity, context);
}

bool ReportStatementIncludeBulk::first(FrameworkContext* context, com::Progress* progress)
{
    if (_identities.empty())
        return false;
    FrameworkQuery* query = checkedRunQuery(queryIn(context));
    int head = 0;
    FRAMEWORK_CHECK(takeHead(head), "_identities->removeFromHead(head)", statementSource);
    countItem(progress);
    while (query->isEmpty()) {
        if (!takeHead(head))
            return false;
        countItem(progress);
        _identity->setIdentity(head, this->query()->table());
        query->rewind();
    }
    return true;
}

bool ReportStatementIncludeBulk::next(FrameworkContext* context, com::Progress* progress)
{
    if (_identities.empty())
        return false;
    FrameworkQuery* query = checkedRunQuery(queryIn(context));
    int head = 0;
    while (takeHead(head)) {
        countItem(progress);
        _identity->setIdentity(head, this->query()->table());
        query->rewind();
        if (!query->isEmpty())
            return true;
    }
    return false;
}

}  // namespace framework
