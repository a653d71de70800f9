/*
 * Writes aggregates over a child table, the latest date and a sum of money, as sub-selects in
 * brackets for use in a larger statement. writeSelectColumn() adds the sub-select as a column.
 * DateMax is also a container and a Where, so the conditions put on it end up inside its own
 * sub-select. MoneySum instead hands its comparisons and exists tests to the Where that contains
 * it.
 */
#include "records/ConditionValues.h"

#include "core/comException.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

const char* text(const com::Atom* atom) { return com::Atom::text(atom); }

void check(bool holds, const char* expression)
{
    if (!holds)
        throw e::Assertion(expression, __FILE__, __LINE__);
}

// A null parent is allowed here and leaves the aggregate without a reference to an owner. The
// check runs in the constructor's initialiser, so it throws before the base class is built.
framework::ModelOfTableField* sameTableOrWhole(framework::ModelOfTableRefer* parent,
                                               framework::ModelOfTableField* model)
{
    check(parent == nullptr || parent->table() == model->table(), "parent==0 || parent->table()==model->table()");
    return model;
}

// Unlike the check for dates, this one insists on a parent: the skip condition in writeSubSelect()
// starts with "and", which needs a where clause before it.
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

DateMax::DateMax(ValueContainer& container, framework::ModelOfTableRefer* parent, framework::ModelOfTableField* date)
    : DateAggregate(container, sameTableOrWhole(parent, date), parent)
{}

// The conditions are cleared here, while the members and bases of this object still exist.
DateMax::~DateMax() { Where::clear(); }

// The qualifier is needed because DateMax has a model() of its own, which gives a table and not
// the field.
framework::ModelOfTable* DateMax::childTable() const { return Value::model()->table(); }

void DateMax::writeSubSelect(com::String& out, odbc::Command& command, std::uint16_t& parameter, bool star)
{
    // Without a group by, max gives one row even when no row matches, so an exists test around it
    // would always hold; the star form gives the matching rows themselves.
    if (star)
        out.appendText("(select *");
    else
        out.appendFormat("(select max([%s].[%s])", text(childTable()->name()), text(name()));
    appendFrom(out, childTable());
    // The conditions take their parameter numbers from the caller's count, so the sub-select has
    // to be written at its place in the statement's order.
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
    // The sub-select goes in as the argument of %s, so a percent sign in it is not read as a
    // format.
    select.addColumn(", %s", sub.text());
}

void DateMax::makeAlias(TableAlias&) { COM_NOT_WRITTEN_YET(); }

std::int32_t DateMax::identity() const { COM_NOT_WRITTEN_YET(); }

bool DateMax::isNew() const { COM_NOT_WRITTEN_YET(); }

bool DateMax::asQuery(Query*&) { return false; }

bool DateMax::asRecord(Record*&) { return false; }

bool DateMax::asWhere(Where*& where)
{
    where = this;
    return true;
}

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

// With a skip column S of table T and the number 3, the condition added is: and [T].[S] <> 3. The
// number 0 adds none, so rows holding 0 cannot be skipped this way. In SQL a sum over no rows is
// null, not 0.
void MoneySum::writeSubSelect(com::String& out, odbc::Command&, std::uint16_t&, bool star)
{
    const char* table = text(Value::model()->table()->name());
    if (star)
        out.appendText("(select *");
    else
        out.appendFormat("(select sum([%s].[%s])", table, text(name()));
    appendFrom(out, Value::model()->table());
    // A null skip column fails "<>" too: such rows are left out with the skipped ones.
    if (_skip && _skipNumber != 0)
        out.appendFormat(" %s [%s].[%s] <> %d", "and", table, text(_skip->name()), _skipNumber);
    out.appendCharacter(')');
}

// This and the two exists tests take effect only in a container that is a Where; in another the
// call does nothing.
void MoneySum::whereCompareValue(Comparison comparison, MoneyValue& other)
{
    Where* where = nullptr;
    if (containerAsWhere(where))
        where->addMoneySumCompare(*this, comparison, other);
}

void MoneySum::whereExists()
{
    Where* where = nullptr;
    if (containerAsWhere(where))
        where->addMoneySumExists(*this);
}

void MoneySum::whereNotExists()
{
    Where* where = nullptr;
    if (containerAsWhere(where))
        where->addMoneySumNotExists(*this);
}

com::String MoneySum::displayText() const { return com::formatMoney(storage().value()); }

void MoneySum::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    com::String sub;
    writeSubSelect(sub, command, parameter, false);
    select.addColumn(", %s", sub.text());
}

}  // namespace fabrication
