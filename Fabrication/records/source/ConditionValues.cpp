#include "records/ConditionValues.h"

#include "odbc/odbcCommand.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "values/comMoney.h"

namespace fabrication {

namespace {

const char* text(const com::Atom* atom) { return com::Atom::text(atom); }

// " from [T] where [T].[refer] = [outer].[_identity]" for a correlated aggregate, else
// " from [T]"; answers whether a where clause was written.
bool writeAggregateFrom(com::String& out, framework::ModelOfTable* table, framework::ModelOfTableRefer* refer,
                        ValueContainer* outer)
{
    const char* name = text(table->name());
    if (!refer) {
        out.appendFormat(" from [%s]", name);
        return false;
    }
    out.appendFormat(" from [%s] where [%s].[%s] = [%s].[_identity]", name, name, text(refer->name()),
                     text(outer->alias()));
    return true;
}

}  // namespace

InjectValue::InjectValue(ValueContainer& container, framework::ModelOfTableField* model,
                         framework::ModelOfTable* injected)
    : StoredValue(container, model)
{
    _injected.setTable(injected->name());
    container.makeAlias(_injected);
}

void InjectValue::makeAliases(const TableAlias& naming, com::String& candidate) { _injected.avoid(naming, candidate); }

void InjectValue::assign(const Value& other) { _identity.assign(dynamic_cast<const InjectValue&>(other)._identity); }

DateMax::DateMax(ValueContainer& container, framework::ModelOfTableField* date, framework::ModelOfTableRefer* refer)
    : ComputedValue(container, date), _table(date->table()), _refer(refer)
{}

DateMax::~DateMax() { Where::clear(); }

com::Atom* DateMax::whereAlias() const { return _table->name(); }

void DateMax::writeSelect(com::String& out, odbc::Command& command, std::uint16_t& parameter, bool selectAll)
{
    if (selectAll)
        out.appendText("(select *");
    else
        out.appendFormat("(select max([%s].[%s])", text(_table->name()), text(name()));
    bool correlated = writeAggregateFrom(out, _table, _refer, container());
    Where::write(out, command, parameter, correlated);
    out.appendCharacter(')');
}

com::String DateMax::displayText() const { return date().isNull() ? com::String() : date().toText(); }

void DateMax::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    bindColumnOf(command, nextNumber(column), date());
}

void DateMax::getData(odbc::Command& command, std::uint16_t& column)
{
    readColumnOf(command, nextNumber(column), date());
}

void DateMax::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    com::String sub;
    writeSelect(sub, command, column, false);
    select.addColumn(", %s", sub.text());
}

MoneySum::MoneySum(ValueContainer& container, framework::ModelOfTableField* amount, framework::ModelOfTableRefer* refer,
                   framework::ModelOfTableField* exclusion, std::int32_t excluded)
    : ComputedValue(container, amount), _table(amount->table()), _refer(refer), _exclusion(exclusion),
      _excluded(excluded)
{}

void MoneySum::writeSelect(com::String& out, odbc::Command&, std::uint16_t&, bool selectAll)
{
    if (selectAll)
        out.appendText("(select *");
    else
        out.appendFormat("(select sum([%s].[%s])", text(_table->name()), text(name()));
    bool correlated = writeAggregateFrom(out, _table, _refer, container());
    if (_exclusion && _excluded != 0)
        out.appendFormat(" %s [%s].[%s] <> %d", correlated ? "and" : "where", text(_table->name()),
                         text(_exclusion->name()), _excluded);
    out.appendCharacter(')');
}

com::String MoneySum::displayText() const { return com::formatMoney(_sum.value()); }

void MoneySum::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    bindColumnOf(command, nextNumber(column), _sum);
}

void MoneySum::getData(odbc::Command& command, std::uint16_t& column)
{
    readColumnOf(command, nextNumber(column), _sum);
}

void MoneySum::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    com::String sub;
    writeSelect(sub, command, column, false);
    select.addColumn(", %s", sub.text());
}

}  // namespace fabrication
