/*
 * Holds a row's number in a sequence and leaves moving and numbering to the record or container
 * around it. For an insert, beforeInsert() has the record lock its sequences, the insert itself
 * writes -1, and afterInsert() has the container give the number.
 */
#include "records/SequenceValue.h"

#include "core/comException.h"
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

namespace {

// Moves by identity need a record; a container of another kind ends in the assertion.
Record& recordOf(ValueContainer* container)
{
    Record* record = nullptr;
    if (!container->asRecord(record))
        COM_SHOULD_NOT_GET_HERE();
    return *record;
}

}  // namespace

void SequenceValue::moveDown(odbc::Transaction& transaction, std::int32_t identity)
{
    recordOf(container()).moveDownInSequence(transaction, *this, identity);
}

void SequenceValue::moveUp(odbc::Transaction& transaction, std::int32_t identity)
{
    recordOf(container()).moveUpInSequence(transaction, *this, identity);
}

void SequenceValue::moveDown(std::int32_t identity)
{
    // The last argument is the direction: true moves down, false up.
    recordOf(container()).moveInOwnTransaction(*this, identity, true);
}

void SequenceValue::moveUp(std::int32_t identity)
{
    recordOf(container()).moveInOwnTransaction(*this, identity, false);
}

// Without an identity the container itself is asked, so it need not be a record here.
void SequenceValue::moveDown() { container()->moveDownInSequence(*this); }

void SequenceValue::moveUp() { container()->moveUpInSequence(*this); }

com::String SequenceValue::displayText() const { return com::String::formatted("%d", number.value()); }

void SequenceValue::writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    // Overwrites whatever number was held, so one set beforehand does not reach the insert.
    number.set(-1);
    Value::writeInsertColumn(text, command, parameter);
}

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

void SequenceValue::assign(const Value& other)
{
    const SequenceValue* as = nullptr;
    if ((as = dynamic_cast<SequenceValue const*>(&other)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<SequenceValue const*>(&value))!=0", __FILE__, __LINE__);
    number.assign(as->number);
}

void SequenceValue::beforeInsert(odbc::Command& command)
{
    Record* record = nullptr;
    // A container that is no record is passed over here, where recordOf() would stop.
    if (container()->asRecord(record))
        record->lockSequences(command, *this);
}

void SequenceValue::afterInsert(odbc::Command& command) { container()->nextInSequence(command, *this); }

}  // namespace fabrication
