#include "records/SuperValue.h"

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"

namespace fabrication {

SuperValue::SuperValue(Record& holder, framework::ModelOfTableField* field) : Value(holder, field)
{
    holder.Record::Supers::add(this);
}

SuperValue::~SuperValue() = default;

Record* SuperValue::holder() const { return com::Contains<Record, SuperValue>::Item::parent(); }

void SuperValue::clear() { record().reset(); }

bool SuperValue::isNull() const { return record().isNew(); }

void SuperValue::setNull() { record().reset(); }

bool SuperValue::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    return record().findContainerOfTable(container, table);
}

void SuperValue::bindColumn(odbc::Command& command, std::uint16_t& column) { record().bindColumns(command, column); }

void SuperValue::getData(odbc::Command& command, std::uint16_t& column) { record().readColumns(command, column); }

void SuperValue::makeAliases(const TableAlias& naming, com::String& candidate)
{
    record().tableAlias().avoid(naming, candidate);
    record().makeAliases(naming, candidate);
}

void SuperValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, record().identityBuffer());
}

void SuperValue::assign(const Value& other)
{
    record().assign(const_cast<SuperValue&>(dynamic_cast<const SuperValue&>(other)).record());
}

void SuperValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    record().writeSuperJoin(select, command, column);
}

}  // namespace fabrication
