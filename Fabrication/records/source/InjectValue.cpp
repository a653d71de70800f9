/*
 * Brings a further table into a select by a cross join and holds the values read from it, acting
 * both as a value of its outer container and as the container of its inner values. The row's
 * identity comes first and the inner values follow in walk order; writeSelectColumn, bindColumn
 * and getData all keep to that order. With no inner values, these steps leave the table out.
 * Requests for aliases, sub-queries and the owning query or record go to the outer container.
 */
#include "records/InjectValue.h"

#include "AtomText.h"

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/SqlSelect.h"
#include "records/Where.h"
#include "schema/ModelOfTable.h"

namespace fabrication {

namespace {

using atomtext::text;

// Called from the initialiser lists, so that a null table fails before construct reads its name.
framework::ModelOfTable* required(framework::ModelOfTable* model)
{
    if (!model)
        throw e::Assertion("model", __FILE__, __LINE__);
    return model;
}

}  // namespace

InjectValue::InjectValue(ValueContainer& container, framework::ModelOfTable* model)
    : Value(&container), _table(required(model))
{
    construct();
}

InjectValue::InjectValue(ValueContainer* container, framework::ModelOfTable* model)
    : Value(container), _table(required(model))
{
    construct();
}

void InjectValue::construct()
{
    // The table has to be known before the container is asked to make an alias for it.
    _joined.setTable(_table->name());
    container()->makeAlias(_joined);
}

InjectValue::~InjectValue() = default;

void InjectValue::whereEquals(std::int32_t identity) { addToHolder(*this, &Where::addInjectEquals, identity); }

void InjectValue::whereEqualsRecord(Record& record) { addToHolder(*this, &Where::addInjectEqualsRecord, record); }

void InjectValue::whereEqualsRefer(ReferValue& refer) { addToHolder(*this, &Where::addInjectEqualsRefer, refer); }

// Passes on the identity number of the reverse value, so it ends in the same condition as
// whereEquals.
void InjectValue::whereEqualsReverse(const ReverseValue& reverse)
{
    addToHolder(*this, &Where::addInjectEquals, reverse.identity());
}

void InjectValue::clear()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->clear();
}

bool InjectValue::containsValue(const Value* value) const
{
    return value == this || ValueContainer::containsValue(value);
}

bool InjectValue::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    // Its own table is matched by model pointer before the inner values are searched, so the outer
    // match wins.
    if (table == _table) {
        container = this;
        return true;
    }
    return findContainerOfTableInValues(container, table);
}

bool InjectValue::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    return ValueContainer::findValue(value, model);
}

void InjectValue::setNull()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->setNull();
}

// An identity of 12 shows as #12; a null one shows nothing.
com::String InjectValue::displayText() const
{
    return _identity.isNull() ? com::String() : com::String::formatted("#%d", _identity.value());
}

void InjectValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    // getData and writeSelectColumn make the same test. If one of them differed, the columns after
    // this value would be shifted.
    if (!holdsValues())
        return;
    command.bindInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->bindColumn(command, column);
}

// The inject value itself is never among the selected values; its inner values may be, and are
// bound in step with writeSelectColumnIfSelected.
void InjectValue::bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->bindColumnIfSelected(command, selected, column);
}

void InjectValue::getData(odbc::Command& command, std::uint16_t& column)
{
    if (!holdsValues())
        return;
    command.getInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->getData(command, column);
}

void InjectValue::makeAliases(const TableAlias& naming, com::String& candidate)
{
    // The joined table settles its own alias first, then the inner values do so with the same
    // naming and candidate.
    _joined.avoid(naming, candidate);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
}

void InjectValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
}

void InjectValue::assign(const Value&) { COM_NOT_WRITTEN_YET(); }

// Gives cross join [T] [a] for a table T with alias a, and cross join [T] without one.
void InjectValue::writeCrossJoin(SqlSelect& select)
{
    if (_joined.isAliased())
        select.addJoin(" cross join [%s] [%s]", text(_joined.table()), text(_joined.alias()));
    else
        select.addJoin(" cross join [%s]", text(_joined.table()));
}

// This method, writeSelectColumn and writeSelectColumnIfSelected each add the cross join, so using
// two of them on one select would add it twice.
void InjectValue::writeJoin(SqlSelect& select)
{
    if (!holdsValues())
        return;
    writeCrossJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeJoin(select);
}

// Adds no _identity column, which is why bindColumnIfSelected binds none for it either.
void InjectValue::writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected)
{
    if (!holdsValues())
        return;
    writeCrossJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumnIfSelected(select, selected);
}

// first is handed on by reference, so a change made by one inner value is seen by the next.
void InjectValue::writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeGroupByIfSelected(select, selected, first);
}

void InjectValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    if (!holdsValues())
        return;
    writeCrossJoin(select);
    // The text starts with a comma, so it relies on a column already standing in the select list.
    select.addColumn(", [%s].[_identity]", text(_joined.alias()));
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumn(select, command, parameter);
}

// Hands the request outwards, so the inner values get their aliases from the same source as the
// outer ones. Without a container it does nothing.
void InjectValue::makeAlias(TableAlias& alias)
{
    if (container())
        container()->makeAlias(alias);
}

bool InjectValue::asQuery(Query*& query) { return container() && container()->asQuery(query); }

bool InjectValue::asRecord(Record*& record) { return container() && container()->asRecord(record); }

bool InjectValue::asWhere(Where*& where) { return containerAsWhere(where); }

void InjectValue::addSubQuery(SubQuery& subQuery)
{
    if (container())
        container()->addSubQuery(subQuery);
}

void InjectValue::removeSubQuery(SubQuery& subQuery)
{
    if (container())
        container()->removeSubQuery(subQuery);
}

com::Atom* InjectValue::identityColumn() const
{
    // Interned on the first call; later calls return the same atom.
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

}  // namespace fabrication
