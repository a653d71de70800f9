// Small value kinds over Value for the records' tests and benchmarks (integer, text, date, date
// and time, reference), each remembering the parameter number it was last bound under. The value
// kinds of the program come later; these stand in for them.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/SqlSelect.h"
#include "records/Value.h"
#include "schema/ModelOfTable.h"

namespace recordtest {

using fabrication::InputParameter;
using fabrication::nextNumber;

using fabrication::bindColumnOf;
using fabrication::bindParameterOf;
using fabrication::readColumnOf;

// A value kind over one storage buffer.
template <class Buffer, class Base = fabrication::Value>
class BufferValue : public Base {
public:
    BufferValue(fabrication::ValueContainer& container, framework::ModelOfTableField* model) : Base(container, model) {}

    void clear() override { storage.setNull(); }
    bool isNull() const override { return storage.isNull(); }
    void setNull() override { storage.setNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override
    {
        bindColumnOf(command, nextNumber(column), storage);
    }
    void getData(odbc::Command& command, std::uint16_t& column) override
    {
        readColumnOf(command, nextNumber(column), storage);
    }
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override
    {
        boundAs = nextNumber(parameter);
        bindParameterOf(command, boundAs, storage);
    }
    void assign(const fabrication::Value& other) override
    {
        storage.assign(dynamic_cast<const BufferValue&>(other).storage);
    }

    Buffer storage;
    // The parameter number of the last bind, 0 before any.
    std::uint16_t boundAs = 0;
};

using IntegerValue = BufferValue<odbc::Integer>;
using TextValue = BufferValue<odbc::Char<100>>;
using DateValue = BufferValue<odbc::Date>;
using TimeValue = BufferValue<odbc::Time>;

// A reference: the referred identity, and the alias under which the referred row is joined
// (named by the container when the value is made).
class ReferValue : public BufferValue<odbc::Integer, fabrication::RestrictValue> {
public:
    ReferValue(fabrication::ValueContainer& container, framework::ModelOfTableField* model,
               framework::ModelOfTable* refer)
        : BufferValue(container, model)
    {
        joined.setTable(refer->name());
        container.makeAlias(joined);
    }
    std::int32_t key() const override { return storage.value(); }
    void makeAliases(const fabrication::TableAlias& naming, com::String& candidate) override
    {
        joined.avoid(naming, candidate);
    }

    fabrication::TableAlias joined;
};

// A long text read after each fetched row.
class MemoValue : public fabrication::GetValue {
public:
    MemoValue(fabrication::ValueContainer& container, framework::ModelOfTableField* model) : GetValue(container, model)
    {}
    void clear() override { storage.setNull(); }
    bool isNull() const override { return storage.isNull(); }
    void setNull() override { storage.setNull(); }
    void getData(odbc::Command& command, std::uint16_t& column) override
    {
        command.getChar(nextNumber(column), storage);
    }
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override
    {
        command.bindCharParameter(nextNumber(parameter), InputParameter, storage);
    }
    void assign(const fabrication::Value& other) override
    {
        storage.assign(dynamic_cast<const MemoValue&>(other).storage);
    }

    odbc::Char<200> storage;
};

// A column of another table that a left join brings in: the join goes to the statement's joins,
// the column to the head.
class JoinedValue : public BufferValue<odbc::Char<100>> {
public:
    // Joins `table` where its `onColumn` equals the container's column `byColumn`.
    JoinedValue(fabrication::ValueContainer& container, framework::ModelOfTableField* model, const char* table,
                const char* onColumn, const char* byColumn)
        : BufferValue(container, model), _table(table), _on(onColumn), _by(byColumn)
    {}
    com::Atom* tableAlias() const override { return com::Atom::intern(_table); }
    void writeJoin(fabrication::SqlSelect& select) override
    {
        select.addJoin(" left join [%s] on [%s].[%s] = [%s].[%s]", _table, _table, _on,
                       com::Atom::text(container()->alias()), _by);
    }
    void writeSelectColumn(fabrication::SqlSelect& select, odbc::Command& command, std::uint16_t& parameter) override
    {
        writeJoin(select);
        Value::writeSelectColumn(select, command, parameter);
    }
    void writeSelectColumnIfSelected(fabrication::SqlSelect& select,
                                     const fabrication::SelectedValues& selected) override
    {
        writeJoin(select);
        Value::writeSelectColumnIfSelected(select, selected);
    }

private:
    const char* _table;
    const char* _on;
    const char* _by;
};

}  // namespace recordtest
