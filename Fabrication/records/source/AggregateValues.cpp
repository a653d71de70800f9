#include "records/AggregateValues.h"

#include "core/comException.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"

namespace fabrication {

namespace {

const char* text(const com::Atom* atom) { return com::Atom::text(atom); }
const char* tableOf(const framework::ModelOfTableField* field) { return text(field->table()->name()); }

void check(bool holds, const char* expression)
{
    if (!holds)
        throw e::Assertion(expression, __FILE__, __LINE__);
}

// Check A: a parent, when there is one, of the aggregated field's table.
framework::ModelOfTableField* sameTableOrWhole(framework::ModelOfTableRefer* parent,
                                               framework::ModelOfTableField* model)
{
    check(parent == nullptr || parent->table() == model->table(), "parent==0 || parent->table()==model->table()");
    return model;
}

framework::ModelOfTableField* sameTable(framework::ModelOfTableRefer* parent, framework::ModelOfTableField* model)
{
    check(parent != nullptr, "parent");
    check(parent->table() == model->table(), "parent->table()==model->table()");
    return model;
}

}  // namespace

AggregateValue::AggregateValue(ValueContainer& container, framework::ModelOfTableField* model,
                               framework::ModelOfTableRefer* parent)
    : ComputedValue(container, model), _parent(parent)
{}

void AggregateValue::appendFrom(com::String& out, framework::ModelOfTable* table) const
{
    const char* name = text(table->name());
    if (!_parent)
        out.appendFormat(" from [%s]", name);
    else
        out.appendFormat(" from [%s] where [%s].[%s] = [%s].[_identity]", name, tableOf(_parent), text(_parent->name()),
                         text(tableAlias()));
}

com::String IntegerAggregate::displayText() const { return com::String::formatted("%d", _value.value()); }

void IntegerAggregate::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    bindColumnOf(command, nextNumber(column), _value);
}

void IntegerAggregate::getData(odbc::Command& command, std::uint16_t& column)
{
    readColumnOf(command, nextNumber(column), _value);
}

com::String DateAggregate::displayText() const { return date().isNull() ? com::String() : date().toText(); }

void DateAggregate::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    bindColumnOf(command, nextNumber(column), date());
}

void DateAggregate::getData(odbc::Command& command, std::uint16_t& column)
{
    readColumnOf(command, nextNumber(column), date());
}

CountValue::CountValue(ValueContainer& container, framework::ModelOfTableRefer* parent)
    : IntegerAggregate(container, (check(parent != nullptr, "parent"), parent), parent)
{}

void CountValue::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    select.addColumn(", (select count(*) from [%s] Counted where Counted.[%s] = [%s].[_identity])",
                     tableOf(parentField()), text(parentField()->name()), text(tableAlias()));
}

DateMax2::DateMax2(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* first,
                   framework::ModelOfTableField* second)
    : DateAggregate(container, first, parent), _second(second)
{
    if (parent) {
        check(parent->table() == first->table(), "parent->table()==model1->table()");
        check(parent->table() == second->table(), "parent->table()==model2->table()");
    } else {
        check(first->table() == second->table(), "model1->table()==model2->table()");
    }
}

void DateMax2::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    com::String sub;
    sub.format("(select max(COALESCE([%s].[%s], [%s].[%s]))", tableOf(model()), text(name()), tableOf(_second),
               text(_second->name()));
    appendFrom(sub, model()->table());
    select.addColumn(", %s)", sub.text());
}

DateMin::DateMin(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* date)
    : DateAggregate(container, sameTableOrWhole(parent, date), parent)
{}

void DateMin::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    com::String sub;
    sub.format("(select min([%s].[%s])", tableOf(model()), text(name()));
    appendFrom(sub, model()->table());
    select.addColumn(", %s)", sub.text());
}

NumberSum::NumberSum(ValueContainer& container, framework::ModelOfTableRefer* parent,
                     framework::ModelOfTableField* number)
    : IntegerAggregate(container, sameTable(parent, number), parent)
{}

void NumberSum::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    com::String sub;
    sub.format("(select sum([%s].[%s])", tableOf(model()), text(name()));
    appendFrom(sub, model()->table());
    select.addColumn(", %s)", sub.text());
}

ClassificationMin::ClassificationMin(ValueContainer& container, framework::ModelOfTableRefer* parent,
                                     framework::ModelOfTableClassification* model)
    : ClassificationValue(container, model), _parent(parent)
{
    sameTable(parent, model);
}

void ClassificationMin::setNull() { COM_SHOULD_NOT_GET_HERE(); }

void ClassificationMin::assign(const Value&) { COM_SHOULD_NOT_GET_HERE(); }

void ClassificationMin::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    const char* child = tableOf(model());
    select.addColumn(", (select min([%s].[%s]) from [%s] where [%s].[%s] = [%s].[_identity])", child, text(name()),
                     child, tableOf(_parent), text(_parent->name()), text(tableAlias()));
}

}  // namespace fabrication
