#include "records/ReferValue.h"

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace fabrication {

namespace {

const char* text(const com::Atom* atom) { return com::Atom::text(atom); }

}  // namespace

ReferValue::ReferValue(ValueContainer& container, framework::ModelOfTableRefer* model) : RestrictValue(container, model)
{
    _joined.setTable(model->refer()->name());
    container.makeAlias(_joined);
}

ReferValue::~ReferValue() = default;

framework::ModelOfTableRefer* ReferValue::referModel() const
{
    return static_cast<framework::ModelOfTableRefer*>(Value::model());
}

framework::ModelOfTable* ReferValue::referTable() const { return referModel()->refer(); }

void ReferValue::clear()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->clear();
}

bool ReferValue::containsValue(const Value* value) const
{
    return value == this || ValueContainer::containsValue(value);
}

bool ReferValue::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    if (table == referTable()) {
        container = this;
        return true;
    }
    return findContainerOfTableInValues(container, table);
}

bool ReferValue::findReferTo(ReferValue*& refer, const framework::ModelOfTable* table)
{
    if (table == referTable()) {
        refer = this;
        return true;
    }
    return findReferToInValues(refer, table);
}

bool ReferValue::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    if (model == Value::model()) {
        value = this;
        return true;
    }
    return ValueContainer::findValue(value, model);
}

void ReferValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    command.bindInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->bindColumn(command, column);
}

void ReferValue::getPlainData(odbc::Command& command, std::uint16_t& column)
{
    command.getInteger(nextNumber(column), _identity);
}

void ReferValue::getInnerData(odbc::Command& command, std::uint16_t& column)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->getData(command, column);
}

void ReferValue::getData(odbc::Command& command, std::uint16_t& column)
{
    getPlainData(command, column);
    getInnerData(command, column);
}

void ReferValue::makeAliases(const TableAlias& naming, com::String& candidate)
{
    _joined.avoid(naming, candidate);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
}

void ReferValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
}

void ReferValue::assign(const Value& other)
{
    const auto& refer = dynamic_cast<const ReferValue&>(other);
    _identity.assign(refer._identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        Value* from = nullptr;
        if (const_cast<ReferValue&>(refer).findValue(from, value->model()) && from != &refer)
            value->assign(*from);
    }
}

void ReferValue::writeOwnJoin(SqlSelect& select)
{
    const char* table = text(_joined.table());
    const char* alias = text(_joined.alias());
    const char* holder = text(container()->alias());
    const char* column = text(name());
    if (_joined.isAliased())
        select.addJoin(" left join [%s] [%s] on [%s].[_identity] = [%s].[%s]", table, alias, alias, holder, column);
    else
        select.addJoin(" left join [%s] on [%s].[_identity] = [%s].[%s]", table, table, holder, column);
}

void ReferValue::writeJoin(SqlSelect& select)
{
    if (!holdsValues())
        return;
    writeOwnJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeJoin(select);
}

void ReferValue::writePlainColumn(SqlSelect& select)
{
    if (!isMemory())
        select.addColumn(", [%s].[%s]", text(tableAlias()), text(name()));
}

void ReferValue::writeInnerColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumn(select, command, parameter);
}

void ReferValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writePlainColumn(select);
    if (!holdsValues())
        return;
    writeOwnJoin(select);
    writeInnerColumns(select, command, parameter);
}

void ReferValue::makeAlias(TableAlias& alias) { container()->makeAlias(alias); }

bool ReferValue::asQuery(Query*& query) { return container()->asQuery(query); }

bool ReferValue::asRecord(Record*&) { return false; }

bool ReferValue::asWhere(Where*& where) { return container()->asWhere(where); }

com::Atom* ReferValue::identityColumn() const
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

}  // namespace fabrication
