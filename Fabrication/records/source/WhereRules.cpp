#include "records/WhereRules.h"

#include "records/SubQueryValue.h"

namespace fabrication {

bool Where::containsSubQuery(const SubQuery& subQuery) const
{
    Where* where = nullptr;
    if (!subQuery.container()->asWhere(where))
        throw e::Assertion("subQuery.container().inWhere(where)", __FILE__, __LINE__);
    return where == this;
}

namespace {

// A sub-query belongs to this Where when its container answers it.
bool ownsSubQuery(const Where& where, const SubQuery& subQuery)
{
    Where* answer = nullptr;
    return subQuery.container()->asWhere(answer) && answer == &where;
}

}  // namespace

void Where::addSubQueryExists(SubQuery& subQuery)
{
    if (!ownsSubQuery(*this, subQuery))
        throw e::Assertion("whereValueIsValid(subQuery)", __FILE__, __LINE__);
    addRule(new WhereSubQueryExist(subQuery, true));
}

void Where::addSubQueryNotExists(SubQuery& subQuery)
{
    if (!ownsSubQuery(*this, subQuery))
        throw e::Assertion("whereValueIsValid(subQuery)", __FILE__, __LINE__);
    addRule(new WhereSubQueryExist(subQuery, false));
}

void Where::addSubQueryValueExists(SubQueryValue& value)
{
    if (!whereValueIsValid(&value))
        throw e::Assertion("whereValueIsValid(value)", __FILE__, __LINE__);
    addSubQueryExists(value.subQuery());
}

void Where::addSubQueryValueNotExists(SubQueryValue& value)
{
    if (!whereValueIsValid(&value))
        throw e::Assertion("whereValueIsValid(value)", __FILE__, __LINE__);
    addSubQueryNotExists(value.subQuery());
}

void WhereSubQueryExist::write(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                               Where::Stack*& level)
{
    level->beginCondition(text);
    com::String sub;
    _subQuery->writeExists(sub, command, parameter);
    text.appendFormat(_exists ? "exists (%s)" : "not exists (%s)", sub.text());
}

}  // namespace fabrication
