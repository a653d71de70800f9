#include "records/SequenceValue.h"

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "schema/ModelOfTableNumber.h"

namespace fabrication {

SequenceValue::SequenceValue(ValueContainer& container, framework::ModelOfTableSequence* model)
    : Value(container, model)
{}

framework::ModelOfTableSequence* SequenceValue::sequenceModel() const
{
    return static_cast<framework::ModelOfTableSequence*>(model());
}

void SequenceValue::moveDown() { container()->moveDownInSequence(*this); }

void SequenceValue::moveUp() { container()->moveUpInSequence(*this); }

void SequenceValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    command.bindInteger(nextNumber(column), number);
}

void SequenceValue::getData(odbc::Command& command, std::uint16_t& column)
{
    command.getInteger(nextNumber(column), number);
}

void SequenceValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, number);
}

void SequenceValue::assign(const Value& other) { number.assign(dynamic_cast<const SequenceValue&>(other).number); }

void SequenceValue::beforeInsert(odbc::Command& command)
{
    Record* record = nullptr;
    if (container()->asRecord(record))
        record->lockSequences(command, *this);
}

void SequenceValue::afterInsert(odbc::Command& command) { container()->nextInSequence(command, *this); }

}  // namespace fabrication
