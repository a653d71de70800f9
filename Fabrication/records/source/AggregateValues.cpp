/*
 * Writes counts, sums, minimums and maximums over a child table's rows as columns of an outer
 * select, and reads the results back. A figure is normally a subselect tied to the outer row
 * through the parent column. Integer figures can instead switch, through joinGrouped, to a left
 * join on a select grouped by parent, which has to be chosen before the SQL is written because the
 * writers look at the flag as they go. DateMax also holds conditions of its own, and MoneySum can
 * leave out rows by a number in a second column.
 */
#include "records/AggregateValues.h"

#include "AtomText.h"

#include "core/comException.h"
#include "records/BufferBinding.h"
#include "records/ConditionValues.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

using atomtext::text;
const char* tableOf(const framework::ModelOfTableField* field) { return text(field->table()->name()); }

// Throws rather than returning a result, so it can run inside an initializer list and stop
// construction. The file and line passed on are those of this helper, so the expression text is
// what tells one failure from another.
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

// For aggregates that cannot do without a parent. It returns the model so that the check runs
// before the base class is built with it.
framework::ModelOfTableField* sameTable(framework::ModelOfTableRefer* parent, framework::ModelOfTableField* model)
{
    check(parent != nullptr, "parent");
    check(parent->table() == model->table(), "parent->table()==model->table()");
    return model;
}

// The subselect reads from a single table, so the parent, the summed column and the optional skip
// column must all belong to it.
framework::ModelOfTableField* moneyOfParent(framework::ModelOfTableRefer* parent, framework::ModelOfTableField* money,
                                            framework::ModelOfTableField* skip)
{
    check(parent != nullptr, "parent");
    check(parent->table() == money->table(), "parent->table()==model->table()");
    if (skip)
        check(skip->table() == money->table(), "skip->table()==model->table()");
    return money;
}

}  // namespace

AggregateValue::AggregateValue(ValueContainer& container, framework::ModelOfTableField* model,
                               framework::ModelOfTableRefer* parent)
    : ComputedValue(container, model), _parent(parent)
{}

// Leaves the subselect's bracket open so that a caller can append conditions before closing it.
// With a parent the text ends in a where clause, and further conditions must start with "and";
// without one the whole table is read and no where is written.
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

// One column number is taken here and one in getData, matching the single column that
// writeSelectColumn adds; the three must stay in step or later columns are read from the wrong
// place.
void IntegerAggregate::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    bindColumnOf(command, nextNumber(column), _value);
}

void IntegerAggregate::getData(odbc::Command& command, std::uint16_t& column)
{
    readColumnOf(command, nextNumber(column), _value);
}

// The parent is required because the joined select groups by it and is matched on it. Nothing in
// this class's code here turns the flag off again.
void IntegerAggregate::joinGrouped()
{
    check(parentField() != nullptr, "parentField()");
    _grouped = true;
}

// In grouped form this is just a reference to the joined select, so writeJoin must have run on the
// same select.
void IntegerAggregate::writeFigure(com::String& out, odbc::Command& command, std::uint16_t& parameter)
{
    if (!_grouped) {
        writeCorrelated(out, command, parameter);
        return;
    }
    com::String alias = groupedAlias();
    // A parent without child rows finds no match in the left join and gets null. The correlated
    // count gives 0 for it, so the coalesce keeps both forms equal; a sum stays null in both.
    if (countsRows())
        out.appendFormat("coalesce([%s].[_value], 0)", alias.text());
    else
        out.appendFormat("[%s].[_value]", alias.text());
}

// Adds the join before the figure that names it.
com::String IntegerAggregate::joinedFigure(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writeJoin(select);
    com::String figure;
    writeFigure(figure, command, parameter);
    return figure;
}

void IntegerAggregate::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    select.addColumn(", %s", joinedFigure(select, command, parameter).text());
}

// Adds no column, only the join, so that text elsewhere in the select can still name the grouped
// alias.
void IntegerAggregate::writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues&) { writeJoin(select); }

void IntegerAggregate::columnReference(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    select.appendText("%s", joinedFigure(select, command, parameter).text());
}

// Does nothing for a correlated figure. Grouping by parent leaves at most one row for each, so the
// join cannot multiply the outer rows. For a count over table Line with parent column Order, it
// joins "select [Line].[Order] as [_parent], count(*) as [_value] from [Line] group by
// [Line].[Order]" under the alias Line_count_Order.
void IntegerAggregate::writeJoin(SqlSelect& select)
{
    if (!_grouped)
        return;
    const char* child = tableOf(parentField());
    const char* parent = text(parentField()->name());
    com::String alias = groupedAlias();
    select.addOptionalJoin(com::Atom::intern(alias.text()),
                           " left join (select [%s].[%s] as [_parent], %s as [_value] from [%s]%s group by [%s].[%s]) "
                           "[%s] on [%s].[_parent] = [%s].[_identity]",
                           child, parent, groupedAggregate().text(), child, groupedCondition().text(), child, parent,
                           alias.text(), alias.text(), text(tableAlias()));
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

// The comma expression checks the parent before the base class receives it. A count has no column
// of its own, so the parent column serves as its model too.
CountValue::CountValue(ValueContainer& container, framework::ModelOfTableRefer* parent)
    : IntegerAggregate(container, (check(parent != nullptr, "parent"), parent), parent)
{}

// The name Counted keeps the inner rows apart from the outer ones when a table refers to itself;
// without it the parent condition could compare a row with itself.
void CountValue::writeCorrelated(com::String& out, odbc::Command&, std::uint16_t&)
{
    out.appendFormat("(select count(*) from [%s] Counted where Counted.[%s] = [%s].[_identity])",
                     tableOf(parentField()), text(parentField()->name()), text(tableAlias()));
}

com::String CountValue::groupedAggregate() const { return "count(*)"; }

com::String CountValue::groupedAlias() const
{
    return com::String::formatted("%s_count_%s", tableOf(parentField()), text(parentField()->name()));
}

// The parent may be null, which takes the maximum over the whole table. Both date columns must
// share a table in either case, since the subselect reads from one.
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

// The second date counts only where the first is null. Rows (1 May, 9 May) and (null, 3 May) give
// 3 May: the 9 May is never looked at.
void DateMax2::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    com::String sub;
    sub.format("(select max(COALESCE([%s].[%s], [%s].[%s]))", tableOf(model()), text(name()), tableOf(_second),
               text(_second->name()));
    appendFrom(sub, model()->table());
    // The format supplies the bracket that closes the subselect.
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

void NumberSum::writeCorrelated(com::String& out, odbc::Command&, std::uint16_t&)
{
    out.appendFormat("(select sum([%s].[%s])", tableOf(model()), text(name()));
    appendFrom(out, model()->table());
    out.appendCharacter(')');
}

com::String NumberSum::groupedAggregate() const
{
    return com::String::formatted("sum([%s].[%s])", tableOf(model()), text(name()));
}

// Both the summed and the parent column are in the alias, so sums of different columns, or by
// different parents, get separate joins in one select.
com::String NumberSum::groupedAlias() const
{
    return com::String::formatted("%s_sum_%s_%s", tableOf(model()), text(name()), text(parentField()->name()));
}

// Called for its checks alone; the returned model is not needed, as the base already has it.
ClassificationMin::ClassificationMin(ValueContainer& container, framework::ModelOfTableRefer* parent,
                                     framework::ModelOfTableClassification* model)
    : ClassificationValue(container, model), _parent(parent)
{
    sameTable(parent, model);
}

// The value comes from the select, so setting or assigning it is treated as a programming error.
void ClassificationMin::setNull() { COM_SHOULD_NOT_GET_HERE(); }

void ClassificationMin::assign(const Value&) { COM_SHOULD_NOT_GET_HERE(); }

void ClassificationMin::writeSelectColumn(SqlSelect& select, odbc::Command&, std::uint16_t&)
{
    const char* child = tableOf(model());
    select.addColumn(", (select min([%s].[%s]) from [%s] where [%s].[%s] = [%s].[_identity])", child, text(name()),
                     child, tableOf(_parent), text(_parent->name()), text(tableAlias()));
}

DateMax::DateMax(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* date)
    : DateAggregate(container, sameTableOrWhole(parent, date), parent)
{}

// Runs while this object's bases still exist, since a destructor's body comes before theirs.
DateMax::~DateMax() { Where::clear(); }

// Value::model() is named in full because this class's own model() raises.
framework::ModelOfTable* DateMax::childTable() const { return Value::model()->table(); }

// With star the rows themselves are selected instead of their maximum. The last argument of
// Where::write tells whether appendFrom has already begun a where clause, which it does only for a
// parent.
void DateMax::writeSubSelect(com::String& out, odbc::Command& command, std::uint16_t& parameter, bool star)
{
    if (star)
        out.appendText("(select *");
    else
        out.appendFormat("(select max([%s].[%s])", text(childTable()->name()), text(name()));
    appendFrom(out, childTable());
    Where::write(out, command, parameter, parentField() != nullptr);
    out.appendCharacter(')');
}

bool DateMax::containsValue(const Value* value) const { return value == this || ValueContainer::containsValue(value); }

bool DateMax::findContainerOfTable(ValueContainer*&, const framework::ModelOfTable*) { COM_NOT_WRITTEN_YET(); }

bool DateMax::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    return ValueContainer::findValue(value, model);
}

void DateMax::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    com::String sub;
    writeSubSelect(sub, command, parameter, false);
    select.addColumn(", %s", sub.text());
}

void DateMax::makeAlias(TableAlias&) { COM_NOT_WRITTEN_YET(); }

std::int32_t DateMax::identity() const { COM_NOT_WRITTEN_YET(); }

bool DateMax::isNew() const { COM_NOT_WRITTEN_YET(); }

bool DateMax::asQuery(Query*&) { return false; }

bool DateMax::asRecord(Record*&) { return false; }

// Conditions on the aggregated rows are kept by this object itself, and writeSubSelect writes them
// inside its brackets.
bool DateMax::asWhere(Where*& where)
{
    where = this;
    return true;
}

// The subselect gives the child table no alias, so its columns are qualified by the table's own
// name.
com::Atom* DateMax::alias() const { return childTable()->name(); }

bool DateMax::isExtension() const { COM_NOT_WRITTEN_YET(); }

com::Atom* DateMax::identityColumn() const
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

bool DateMax::tableName(com::Atom*&) const { COM_NOT_WRITTEN_YET(); }

framework::ModelOfTable* DateMax::model() const { COM_NOT_WRITTEN_YET(); }

MoneySum::MoneySum(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* money,
                   framework::ModelOfTableField* skip, std::int32_t skipNumber)
    : IntegerAggregate(container, moneyOfParent(parent, money, skip), parent), _skip(skip), _skipNumber(skipNumber)
{}

// Without star this gives the figure, which in grouped form is only a reference that needs
// writeJoin. With star it writes a correlated select of the rows, grouped or not.
void MoneySum::writeSubSelect(com::String& out, odbc::Command& command, std::uint16_t& parameter, bool star)
{
    if (!star) {
        writeFigure(out, command, parameter);
        return;
    }
    out.appendText("(select *");
    appendFrom(out, Value::model()->table());
    appendSkip(out, "and");
    out.appendCharacter(')');
}

void MoneySum::writeCorrelated(com::String& out, odbc::Command&, std::uint16_t&)
{
    out.appendFormat("(select sum([%s].[%s])", text(Value::model()->table()->name()), text(name()));
    appendFrom(out, Value::model()->table());
    appendSkip(out, "and");
    out.appendCharacter(')');
}

// A skip number of 0 means no condition, even with a skip column. With 3, rows holding 3 are left
// out and rows holding 4 are summed. The joining word is "and" after the parent condition, and
// "where" in the grouped select, which has no condition before it.
void MoneySum::appendSkip(com::String& out, const char* joining) const
{
    // A null skip column fails "<>" too: such rows are left out with the skipped ones.
    if (_skip && _skipNumber != 0)
        out.appendFormat(" %s [%s].[%s] <> %d", joining, text(Value::model()->table()->name()), text(_skip->name()),
                         _skipNumber);
}

com::String MoneySum::groupedAggregate() const
{
    return com::String::formatted("sum([%s].[%s])", text(Value::model()->table()->name()), text(name()));
}

com::String MoneySum::groupedCondition() const
{
    com::String condition;
    appendSkip(condition, "where");
    return condition;
}

// The skip is part of the alias, under the same test as in appendSkip, so sums that differ only in
// the rows left out do not share a join. Table Line, columns amount, order and kind, and skip
// number 3 give Line_sum_amount_order_kind_not_3.
com::String MoneySum::groupedAlias() const
{
    com::String alias = com::String::formatted("%s_sum_%s_%s", text(Value::model()->table()->name()), text(name()),
                                               text(parentField()->name()));
    if (_skip && _skipNumber != 0)
        alias.appendFormat("_%s_not_%d", text(_skip->name()), _skipNumber);
    return alias;
}

void MoneySum::whereCompareValue(Comparison comparison, MoneyValue& other)
{
    addToHolder(*this, &Where::addMoneySumCompare, comparison, other);
}

void MoneySum::whereExists() { addToHolder(*this, &Where::addMoneySumExists); }

void MoneySum::whereNotExists() { addToHolder(*this, &Where::addMoneySumNotExists); }

com::String MoneySum::displayText() const { return com::formatMoney(storage().value()); }

}  // namespace fabrication
