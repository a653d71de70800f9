#include "records/SubQueryValue.h"

#include "AtomText.h"

#include "core/comInteger.h"
#include "odbc/odbcCommand.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

using atomtext::text;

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

void SubQuery::writeRest(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeFrom(select);
    bool correlated = _parentField != nullptr;
    if (correlated)
        select.appendText(" where [%s].[%s] = [%s].[%s]", text(_alias.alias()), text(_parentField->name()),
                          text(_container->alias()), text(_container->identityColumn()));
    Where::write(select.text(), command, parameter, correlated);
}

void SubQuery::writeExists(com::String& out, odbc::Command& command, std::uint16_t& parameter)
{
    SqlSelect select(true);
    select.setHead(0, "select *");
    writeRest(select, command, parameter);
    out = select.text();
}

void SubQuery::writeAggregate(com::String& out, odbc::Command& command, std::uint16_t& parameter, Value& inner,
                              const char* function)
{
    SqlSelect select(true);
    select.setHeadFormat(1, "select %s([%s].[%s])", function, text(inner.tableAlias()), text(inner.name()));
    writeRest(select, command, parameter);
    out = select.text();
}

void SubQuery::writeGroupedAggregate(com::String& out, odbc::Command& command, std::uint16_t& parameter, Value& inner,
                                     const char* function)
{
    if (!_parentField)
        throw e::Assertion("_parentField", __FILE__, __LINE__);
    SqlSelect select(true);
    select.setHeadFormat(2, "select [%s].[%s] as [_parent], %s([%s].[%s]) as [_value]", text(_alias.alias()),
                         text(_parentField->name()), function, text(inner.tableAlias()), text(inner.name()));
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

SubQueryValue::SubQueryValue(SubQuery& subQuery, Value& inner)
    : ComputedValue(subQuery.container(), inner.model()), _inner(&inner), _subQuery(&subQuery)
{}

SubQueryValue::~SubQueryValue() = default;

void SubQueryValue::writeAggregate(com::String& out, odbc::Command& command, std::uint16_t& parameter,
                                   const char* function)
{
    // Over no child rows the left join gives null, where the correlated count gives 0.
    if (_grouped && std::strcmp(function, "count") == 0)
        out = com::String::formatted("coalesce([%s].[_value], 0)", groupedAlias(function).text());
    else if (_grouped)
        out = com::String::formatted("[%s].[_value]", groupedAlias(function).text());
    else
        _subQuery->writeAggregate(out, command, parameter, *_inner, function);
}

void SubQueryValue::joinGrouped()
{
    if (!_subQuery->parentField())
        throw e::Assertion("subQuery().parentField()", __FILE__, __LINE__);
    if (!groupedFunction())
        throw e::Assertion("groupedFunction()", __FILE__, __LINE__);
    _grouped = true;
}

com::String SubQueryValue::groupedAlias(const char* function) const
{
    return com::String::formatted("%s_%s", text(_subQuery->tableAlias().alias()), function);
}

void SubQueryValue::writeJoin(SqlSelect& select)
{
    if (_grouped)
        select.deferJoin(*this);
}

void SubQueryValue::writeDeferredJoin(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    const char* function = groupedFunction();
    com::String sub;
    _subQuery->writeGroupedAggregate(sub, command, parameter, *_inner, function);
    com::String alias = groupedAlias(function);
    select.appendText(" left join (%s) [%s] on [%s].[_parent] = [%s].[%s]", sub.text(), alias.text(), alias.text(),
                      text(_subQuery->container()->alias()), text(_subQuery->container()->identityColumn()));
}

void ComputedValue::setNull() { COM_SHOULD_NOT_GET_HERE(); }

void ComputedValue::assign(const Value&) { COM_SHOULD_NOT_GET_HERE(); }

void ComputedValue::bindParameter(odbc::Command&, std::uint16_t&) {}

void ComputedValue::writeSelectColumnIfSelected(SqlSelect&, const SelectedValues&) {}

void ComputedValue::writeGroupByIfSelected(SqlSelect&, const SelectedValues&, bool&) {}

void ComputedValue::writeInsertColumn(com::String&, odbc::Command&, std::uint16_t&) {}

void ComputedValue::writeInsertValue(com::String&) {}

void ComputedValue::writeUpdateColumn(com::String&, odbc::Command&, std::uint16_t&) {}

void ComputedValue::writeWhereEquals(SqlSelect&, odbc::Command&, std::uint16_t&) {}

void SubQueryValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeJoin(select);
    com::String sub;
    writeSubSelect(sub, command, parameter);
    select.addColumn(", (%s)", sub.text());
}

void SubQueryValue::columnReference(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeJoin(select);
    com::String sub;
    writeSubSelect(sub, command, parameter);
    select.appendText("(%s)", sub.text());
}

IntegerStorage::~IntegerStorage() = default;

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

template class AggregateOf<IntegerStorage>;
template class AggregateOf<DateStorage>;
template class AggregateOf<TimeStorage>;

com::String IntegerOf::displayText() const { return com::integerText(storage().value()); }

void CountOf::whereEquals(std::int32_t count) { addToHolder(*this, &Where::addCountEquals, count); }

void CountOf::whereNotEquals(std::int32_t count) { addToHolder(*this, &Where::addCountNotEquals, count); }

void CountOfNull::whereEquals(std::int32_t count) { addToHolder(*this, &Where::addCountNullEquals, count); }

void CountOfNull::whereNotEquals(std::int32_t count) { addToHolder(*this, &Where::addCountNullNotEquals, count); }

com::String DateOf::displayText() const { return storage().isNull() ? com::String() : storage().toText(); }

com::String MoneySumOf::displayText() const { return com::formatMoney(storage().value()); }

com::String TimeMaxOf::displayText() const { return storage().isNull() ? com::String() : storage().toText(); }

}  // namespace fabrication
