/*
 * Writes SQL over a child table of a container's table: exists conditions and aggregates. An
 * aggregate is either a correlated sub-select or, after joinGrouped, a column read from a grouped
 * derived table that is left joined to the parent. In the grouped case writeJoin defers the join
 * to the SqlSelect, writeDeferredJoin writes it and writeAggregate names its column. Values of a
 * matched sub-query share one derived table through _grouped, while the others write their own.
 * One parameter counter runs through the writers, so the order of their calls decides the
 * parameter numbers.
 */
#include "records/SubQueryValue.h"

#include <algorithm>

#include "AtomText.h"

#include "core/comInteger.h"
#include "odbc/odbcCommand.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

using atomtext::text;

// Called from the initialiser list so that parent is checked before table() is called on it. The
// field must refer to the container's table, because the SQL compares it with the container's
// identity.
framework::ModelOfTableRefer* checkedParent(framework::ModelOfTableRefer* parent, ValueContainer& container)
{
    if (!parent)
        throw e::Assertion("parent", __FILE__, __LINE__);
    if (parent->refer() != container.model())
        throw e::Assertion("parent->refer()==container.tableModel()", __FILE__, __LINE__);
    return parent;
}

ValueContainer& checkedContainer(ValueContainer* container, framework::ModelOfTableRefer* parent)
{
    if (!container)
        throw e::Assertion("container", __FILE__, __LINE__);
    if (!parent)
        throw e::Assertion("parent", __FILE__, __LINE__);
    if (parent->refer() != container->model())
        throw e::Assertion("parent->refer()==container->tableModel()", __FILE__, __LINE__);
    return *container;
}

framework::ModelOfTable* checkedModel(framework::ModelOfTable* model)
{
    if (!model)
        throw e::Assertion("model", __FILE__, __LINE__);
    return model;
}

}  // namespace

SubQuery::SubQuery(ValueContainer& container, framework::ModelOfTable* model)
    : _container(&container), _table(checkedModel(model)), _parentField(nullptr)
{
    attach();
}

SubQuery::SubQuery(ValueContainer& container, framework::ModelOfTableRefer* parent)
    : _container(&container), _table(checkedParent(parent, container)->table()), _parentField(parent)
{
    attach();
}

// Members are initialised in declaration order, so _container has to be declared before _table:
// checkedContainer also checks parent, which _table then dereferences.
SubQuery::SubQuery(ValueContainer* container, framework::ModelOfTableRefer* parent)
    : _container(&checkedContainer(container, parent)), _table(parent->table()), _parentField(parent)
{
    attach();
}

void SubQuery::attach()
{
    _container->addSubQuery(*this);
    _alias.setTable(_table->name());
    _container->makeAlias(_alias);
}

SubQuery::~SubQuery()
{
    // Values still in the shared join may outlive this sub-query. With column 0 their destructor
    // no longer calls removeGrouped on it.
    for (SubQueryValue* value : _grouped)
        value->_groupedColumn = 0;
    if (com::Contains<Record, SubQuery>::Item::parent())
        _container->removeSubQuery(*this);
    Where::clear();
    Values::removeAll();
}

void SubQuery::makeAlias(TableAlias& alias) { _container->makeAlias(alias); }

bool SubQuery::findContainerOfTable(ValueContainer*&, const framework::ModelOfTable*) { COM_NOT_WRITTEN_YET(); }

bool SubQuery::findParentByField(Record*&, const framework::ModelOfTableField*) { return false; }

std::int32_t SubQuery::identity() const { COM_NOT_WRITTEN_YET(); }

bool SubQuery::isNew() const { COM_NOT_WRITTEN_YET(); }

bool SubQuery::asQuery(Query*&) { return false; }

bool SubQuery::asRecord(Record*&) { return false; }

bool SubQuery::asWhere(Where*& where)
{
    where = this;
    return true;
}

bool SubQuery::isQuery(const Query* query) const { return _container->isQuery(query); }

void SubQuery::nextInSequence(odbc::Command&, SequenceValue&) { COM_SHOULD_NOT_GET_HERE(); }

void SubQuery::moveDownInSequence(SequenceValue&) { COM_SHOULD_NOT_GET_HERE(); }

void SubQuery::moveUpInSequence(SequenceValue&) { COM_SHOULD_NOT_GET_HERE(); }

com::Atom* SubQuery::identityColumn() const
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

// Adds nothing when the container offers no Where.
void SubQuery::whereExists()
{
    Where* where = nullptr;
    if (_container->asWhere(where))
        where->addSubQueryExists(*this);
}

void SubQuery::whereNotExists()
{
    Where* where = nullptr;
    if (_container->asWhere(where))
        where->addSubQueryNotExists(*this);
}

void SubQuery::writeFrom(SqlSelect& select)
{
    Values::Iterate joins(this);
    while (Value* value = joins.next())
        value->writeJoin(select);
    if (_alias.isAliased())
        select.fromAliased(_alias.table(), _alias.alias());
    else
        select.from(_alias.table());
}

// Only the two addresses are kept, so both values must live as long as the SQL is being written.
// Matches have to be in place before joinGrouped, which reads isMatched to choose the kind of
// join.
void SubQuery::matchOn(Value& own, Value& parent)
{
    if (!containsValue(&own))
        throw e::Assertion("containsValue(&own)", __FILE__, __LINE__);
    if (!_container->containsValue(&parent))
        throw e::Assertion("container()->containsValue(&parent)", __FILE__, __LINE__);
    _matches.push_back({&own, &parent});
}

// A null parent in the match stands for the container's identity column.
void SubQuery::matchOnIdentity(Value& own)
{
    if (!containsValue(&own))
        throw e::Assertion("containsValue(&own)", __FILE__, __LINE__);
    _matches.push_back({&own, nullptr});
}

// Writes bare comparisons with " and " between them; the caller supplies the " where ", " and " or
// " on " that goes in front.
void SubQuery::writeMatches(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    bool first = true;
    for (const Match& match : _matches) {
        select.appendText(first ? "" : " and ");
        first = false;
        match.own->columnReference(select, command, parameter);
        select.appendText(" = ");
        if (match.parent)
            match.parent->columnReference(select, command, parameter);
        else
            select.appendText("[%s].[%s]", text(_container->alias()), text(_container->identityColumn()));
    }
}

void SubQuery::writeRest(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeFrom(select);
    // Records whether a where clause is already open. With a parent field and one match the text
    // runs " where [child].[field] = [parent].[identity] and own = parent", and Where::write is
    // told to continue it. With neither, Where::write gets false and opens the clause itself.
    bool correlated = _parentField != nullptr;
    if (correlated)
        select.appendText(" where [%s].[%s] = [%s].[%s]", text(_alias.alias()), text(_parentField->name()),
                          text(_container->alias()), text(_container->identityColumn()));
    if (isMatched()) {
        select.appendText(correlated ? " and " : " where ");
        writeMatches(select, command, parameter);
        correlated = true;
    }
    Where::write(select.text(), command, parameter, correlated);
}

// Returns the value's place in the shared join counted from 1, which leaves 0 free to mean no
// column. A value added twice keeps its first column.
int SubQuery::addGrouped(SubQueryValue& value)
{
    auto at = std::find(_grouped.begin(), _grouped.end(), &value);
    if (at == _grouped.end())
        at = _grouped.insert(_grouped.end(), &value);
    return int(at - _grouped.begin()) + 1;
}

// Closes the gap so that the columns stay numbered 1 to n: with three values, removing the second
// turns column 3 into 2. The removed value's own number is left for the caller to clear, as
// joinCorrelated does.
void SubQuery::removeGrouped(SubQueryValue& value)
{
    auto at = std::find(_grouped.begin(), _grouped.end(), &value);
    if (at != _grouped.end())
        _grouped.erase(at);
    int column = 0;
    for (SubQueryValue* each : _grouped)
        each->_groupedColumn = ++column;
}

com::String SubQuery::groupedAlias() const { return com::String::formatted("%s_grouped", text(_alias.alias())); }

// Builds a head such as "select link as [_parent], max(...) as [_value1], count(...) as
// [_value2]". The column count given to setHead is the values plus one, here 3. The [_value] names
// must agree with those that SubQueryValue::writeAggregate reads.
void SubQuery::writeGroupedHead(SqlSelect& select, const com::String& parent, odbc::Command& command,
                                std::uint16_t& parameter)
{
    com::String head = com::String::formatted("select %s as [_parent]", parent.text());
    for (SubQueryValue* value : _grouped) {
        com::String column;
        value->writeAggregated(column, command, parameter, value->groupedFunction());
        head.appendFormat(", %s as [_value%d]", column.text(), value->_groupedColumn);
    }
    select.setHead(std::uint16_t(_grouped.size() + 1), head.text());
}

// Groups the child rows by their link column alone, without bringing in the parent's table. This
// takes exactly one link to the parent's identity: a parent field without matches, or a single
// matchOnIdentity without a parent field. Other combinations throw.
void SubQuery::writeGroupedByLink(SqlSelect& outer, odbc::Command& command, std::uint16_t& parameter)
{
    const char* parent = text(_container->alias());
    const char* identity = text(_container->identityColumn());
    com::String link;
    if (_parentField != nullptr && !isMatched()) {
        link.format("[%s].[%s]", text(_alias.alias()), text(_parentField->name()));
    } else if (_parentField == nullptr && _matches.size() == 1 && _matches.front().parent == nullptr) {
        SqlSelect column(true);
        const std::uint16_t before = parameter;
        _matches.front().own->columnReference(column, command, parameter);
        // The link text is used twice, in the head and in the group by, so it must not contain a
        // parameter, which would have been bound only once.
        if (parameter != before)
            throw e::Assertion("one link to the parent's identity", __FILE__, __LINE__);
        link = column.text();
    } else {
        throw e::Assertion("one link to the parent's identity", __FILE__, __LINE__);
    }
    SqlSelect select(true);
    writeGroupedHead(select, link, command, parameter);
    Values::Iterate ownJoins(this);
    while (Value* value = ownJoins.next())
        value->writeJoin(select);
    select.fromAliased(_alias.table(), _alias.alias());
    Where::write(select.text(), command, parameter, false);
    // The parent's table isn't part of this derived table, so a condition naming the parent's
    // alias could not be resolved inside it.
    if (std::strstr(select.text().text(), com::String::formatted("[%s].", parent).text()))
        throw e::Assertion("the grouped conditions name the parent", __FILE__, __LINE__);
    select.appendText(" group by %s", link.text());
    const com::String alias = groupedAlias();
    outer.appendText(" left join (%s) [%s] on [%s].[_parent] = [%s].[%s]", select.text().text(), alias.text(),
                     alias.text(), parent, identity);
}

// Unless _groupedByLink is set, the derived table joins a copy of the parent's rows to the child.
// Matches may compare with other parent values than the identity, and a derived table in a plain
// join can't see the outer row.
void SubQuery::writeDeferredJoin(SqlSelect& outer, odbc::Command& command, std::uint16_t& parameter)
{
    if (_groupedByLink) {
        writeGroupedByLink(outer, command, parameter);
        return;
    }
    Query* query = nullptr;
    if (!_container->asQuery(query))
        throw e::Assertion("container()->asQuery(query)", __FILE__, __LINE__);
    const char* parent = text(_container->alias());
    const char* identity = text(_container->identityColumn());
    SqlSelect select(true);
    writeGroupedHead(select, com::String::formatted("[%s].[%s]", parent, identity), command, parameter);
    // The copy of the parent's rows takes only the joins to one row that the rest names; the
    // values computed over sub-queries are no part of it.
    select.pruneToNamedJoinsToOne();
    Values::Iterate joins(_container);
    while (Value* value = joins.next())
        if (!dynamic_cast<ComputedValue*>(value))
            value->writeJoin(select);
    com::Atom* table = nullptr;
    if (_container->tableName(table))
        select.fromAliased(table, _container->alias());
    else
        select.from(table);
    // The child table and its own joins are gathered separately, so that they can follow " inner
    // join " as one joined table.
    SqlSelect own(true);
    Values::Iterate ownJoins(this);
    while (Value* value = ownJoins.next())
        value->writeJoin(own);
    select.appendText(" inner join ");
    own.joinedTable(_alias.table(), _alias.alias());
    select.appendText("%s on ", own.text().text());
    if (_parentField)
        select.appendText("[%s].[%s] = [%s].[%s]%s", text(_alias.alias()), text(_parentField->name()), parent, identity,
                          isMatched() ? " and " : "");
    writeMatches(select, command, parameter);
    // The links stand in the on clause, so no where clause is open yet and Where::write gets
    // false.
    Where::write(select.text(), command, parameter, false);
    // Grouping by the identity leaves one row for each parent, so the left join can't multiply the
    // outer rows.
    select.appendText(" group by [%s].[%s]", parent, identity);
    // Has to follow the last piece of text, since the joins to keep are those that the rest of the
    // select names.
    select.finishPruning();
    const com::String alias = groupedAlias();
    outer.appendText(" left join (%s) [%s] on [%s].[_parent] = [%s].[%s]", select.text().text(), alias.text(),
                     alias.text(), parent, identity);
}

void SubQuery::writeExists(com::String& out, odbc::Command& command, std::uint16_t& parameter)
{
    SqlSelect select(true);
    select.setHead(0, "select *");
    writeRest(select, command, parameter);
    out = select.text();
}

// The aggregate is written before the rest because its case conditions may take parameters, and
// ODBC numbers parameter markers by their position in the statement.
void SubQuery::writeAggregate(com::String& out, odbc::Command& command, std::uint16_t& parameter, SubQueryValue& value,
                              const char* function)
{
    SqlSelect select(true);
    com::String column;
    value.writeAggregated(column, command, parameter, function);
    select.setHeadFormat(1, "select %s", column.text());
    writeRest(select, command, parameter);
    out = select.text();
}

// Writes the derived table for a single value. It holds no reference to the outer row; [_parent]
// carries the parent field out so that SubQueryValue::writeDeferredJoin can join on it.
void SubQuery::writeGroupedAggregate(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                     SubQueryValue& value, const char* function)
{
    if (!_parentField)
        throw e::Assertion("_parentField", __FILE__, __LINE__);
    SqlSelect select(true);
    com::String column;
    value.writeAggregated(column, command, parameter, function);
    select.setHeadFormat(2, "select [%s].[%s] as [_parent], %s as [_value]", text(_alias.alias()),
                         text(_parentField->name()), column.text());
    writeFrom(select);
    Where::write(select.text(), command, parameter, false);
    select.appendText(" group by [%s].[%s]", text(_alias.alias()), text(_parentField->name()));
    out = select.text();
}

void SubQuery::makeAliases(const TableAlias& naming, com::String& candidate)
{
    _alias.avoid(naming, candidate);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
}

// Built on the sub-query's container but with the model of inner, because the aggregate is a
// column of the parent's select although it is computed over child rows.
SubQueryValue::SubQueryValue(SubQuery& subQuery, Value& inner)
    : ComputedValue(subQuery.container(), inner.model()), _inner(&inner), _subQuery(&subQuery)
{}

SubQueryValue::~SubQueryValue()
{
    if (_groupedColumn)
        _subQuery->removeGrouped(*this);
}

// Compares only the first five letters, so "count_big" is a count as well.
bool SubQueryValue::counts() const
{
    const char* function = groupedFunction();
    return function && std::strncmp(function, "count", 5) == 0;
}

void SubQueryValue::writeAggregate(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                   const char* function)
{
    com::String column;
    // The page comes first: with _pageColumn 2 the value is [_page].[_g2], and writeJoin makes the
    // same test to leave out the join. Otherwise, for a child aliased Line, the shared join gives
    // [Line_grouped].[_value1] and a value's own join gives [Line_max].[_value].
    if (_grouped && readsFromPage()) {
        out = com::String::formatted("[_page].[_g%d]", _pageColumn);
        return;
    }
    if (_groupedColumn)
        column = com::String::formatted("[%s].[_value%d]", _subQuery->groupedAlias().text(), _groupedColumn);
    else if (_grouped)
        column = com::String::formatted("[%s].[_value]", groupedAlias(function).text());
    // Over no child rows the left join gives null, where the correlated count gives 0.
    if (_grouped && counts())
        out = com::String::formatted("coalesce(%s, 0)", column.text());
    else if (_grouped)
        out = column;
    else
        _subQuery->writeAggregate(out, command, parameter, *this, function);
}

void SubQueryValue::writeAggregated(com::String& out, odbc::Command&, std::uint16_t&, const char* function)
{
    out = com::String::formatted("%s([%s].[%s])", function, text(_inner->tableAlias()), text(_inner->name()));
}

// Grouping needs a link to the parent, either a parent field or a match. A matched sub-query takes
// the value into its shared join; for an unmatched one the value writes a join of its own. Calling
// this twice keeps the same column.
void SubQueryValue::joinGrouped()
{
    if (!_subQuery->parentField() && !_subQuery->isMatched())
        throw e::Assertion("subQuery().parentField() || subQuery().isMatched()", __FILE__, __LINE__);
    if (!groupedFunction())
        throw e::Assertion("groupedFunction()", __FILE__, __LINE__);
    _grouped = true;
    if (_subQuery->isMatched())
        _groupedColumn = _subQuery->addGrouped(*this);
}

// Removing the value renumbers those left in the shared join, so SQL written earlier no longer
// fits their columns. Clearing the number keeps the destructor from removing the value again.
void SubQueryValue::joinCorrelated()
{
    _grouped = false;
    if (_groupedColumn) {
        _subQuery->removeGrouped(*this);
        _groupedColumn = 0;
    }
}

com::String SubQueryValue::groupedAlias(const char* function) const
{
    return com::String::formatted("%s_%s", text(_subQuery->tableAlias().alias()), function);
}

bool SubQueryValue::readsFromPage() const
{
    Query* query = nullptr;
    // The order of the tests matters: query may be used only after asQuery has succeeded.
    return _pageColumn > 0 && _subQuery->container()->asQuery(query) && query->readsGroupedFromPage();
}

// Must choose the same case as writeAggregate, or the select would name a column of a table that
// was not joined.
void SubQueryValue::writeJoin(SqlSelect& select)
{
    if (_grouped && readsFromPage())
        return;
    if (_groupedColumn)
        select.deferJoin(*_subQuery);
    else if (_grouped)
        select.deferJoin(*this);
}

// For a child aliased Line and the function max, this adds a left join named [Line_max] whose
// [_parent] is matched with the container's identity.
void SubQueryValue::writeDeferredJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    const char* function = groupedFunction();
    com::String sub;
    _subQuery->writeGroupedAggregate(sub, command, parameter, *this, function);
    com::String alias = groupedAlias(function);
    select.appendText(" left join (%s) [%s] on [%s].[_parent] = [%s].[%s]", sub.text(), alias.text(), alias.text(),
                      text(_subQuery->container()->alias()), text(_subQuery->container()->identityColumn()));
}

// A computed value has no column of its own to store into, so setNull and assign must not be
// reached, and the insert, update and equality writers below add nothing.
void ComputedValue::setNull() { COM_SHOULD_NOT_GET_HERE(); }

void ComputedValue::assign(const Value&) { COM_SHOULD_NOT_GET_HERE(); }

void ComputedValue::bindParameter(odbc::Command&, std::uint16_t&) {}

void ComputedValue::writeSelectColumnIfSelected(SqlSelect&, const SelectedValues&) {}

void ComputedValue::writeGroupByIfSelected(SqlSelect&, const SelectedValues&, bool&) {}

void ComputedValue::writeInsertColumn(com::String&, odbc::Command&, std::uint16_t&) {}

void ComputedValue::writeInsertValue(com::String&) {}

void ComputedValue::writeUpdateColumn(com::String&, odbc::Command&, std::uint16_t&) {}

void ComputedValue::writeWhereEquals(SqlSelect&, odbc::Command&, std::uint16_t&) {}

// The join is requested along with the column, because a grouped value's text refers to the joined
// table. The leading comma means that another column has to come before this one.
void SubQueryValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeJoin(select);
    com::String sub;
    writeSubSelect(sub, command, parameter);
    select.addColumn(", (%s)", sub.text());
}

// The brackets let a whole sub-select stand as one operand, for example in the comparisons of
// writeMatches.
void SubQueryValue::columnReference(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeJoin(select);
    com::String sub;
    writeSubSelect(sub, command, parameter);
    select.appendText("(%s)", sub.text());
}

IntegerStorage::~IntegerStorage() = default;

// Takes the next number from column just as getData does, so both must go through the values in
// the same order.
template <class Storage>
void AggregateOf<Storage>::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    bindColumnOf(command, nextNumber(column), storage());
}

template <class Storage>
void AggregateOf<Storage>::getData(odbc::Command& command, std::uint16_t& column)
{
    readColumnOf(command, nextNumber(column), storage());
}

// The member bodies above are visible only in this source file, so a further storage type needs
// its own instantiation here or linking fails.
template class AggregateOf<IntegerStorage>;
template class AggregateOf<DateStorage>;
template class AggregateOf<TimeStorage>;

AggregateCondition::~AggregateCondition() { Where::clear(); }

// Turns the conditions into a case: " where [Line].[Paid] = 1" and the column [Line].[Total] give
// "case when [Line].[Paid] = 1 then [Line].[Total] end". There is no else, so rows that fail give
// null, which SQL aggregates such as sum and count(column) skip.
com::String AggregateCondition::caseOf(const com::String& column, odbc::Command& command, std::uint16_t& parameter)
{
    com::String conditions;
    Where::write(conditions, command, parameter, false);
    static constexpr const char Lead[] = " where ";
    if (conditions.isEmpty())
        return column;
    // sizeof Lead includes the terminating zero, so 8 - 1 = 7 characters are compared here and
    // skipped below.
    if (std::strncmp(conditions.text(), Lead, sizeof Lead - 1) != 0)
        throw e::Assertion("conditions begin \" where \"", __FILE__, __LINE__);
    return com::String::formatted("case when %s then %s end", conditions.text() + sizeof Lead - 1, column.text());
}

// Without conditions caseOf returns the bare column, and the result is a plain aggregate such as
// "sum([Line].[Total])".
void NumberSumWhen::writeAggregated(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                    const char* function)
{
    const com::String column = com::String::formatted("[%s].[%s]", text(inner().tableAlias()), text(inner().name()));
    out = com::String::formatted("%s(%s)", function, when.caseOf(column, command, parameter).text());
}

// The distinct goes inside the brackets and before the case, as in "count(distinct case when ...
// end)", so it applies to the values that passed the conditions.
void CountWhen::writeAggregated(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                const char* function)
{
    const com::String column = com::String::formatted("[%s].[%s]", text(inner().tableAlias()), text(inner().name()));
    out = com::String::formatted("%s(%s%s)", function, _distinct ? "distinct " : "",
                                 when.caseOf(column, command, parameter).text());
}

com::String IntegerOf::displayText() const { return com::integerText(storage().value()); }

void CountOf::whereEquals(std::int32_t count) { addToHolder(*this, &Where::addCountEquals, count); }

void CountOf::whereNotEquals(std::int32_t count) { addToHolder(*this, &Where::addCountNotEquals, count); }

void CountOfNull::whereEquals(std::int32_t count) { addToHolder(*this, &Where::addCountNullEquals, count); }

void CountOfNull::whereNotEquals(std::int32_t count) { addToHolder(*this, &Where::addCountNullNotEquals, count); }

// Null is tested first, so toText is called only when there is a date.
com::String DateOf::displayText() const { return storage().isNull() ? com::String() : storage().toText(); }

com::String MoneySumOf::displayText() const { return com::formatMoney(storage().value()); }

com::String TimeMaxOf::displayText() const { return storage().isNull() ? com::String() : storage().toText(); }

}  // namespace fabrication
