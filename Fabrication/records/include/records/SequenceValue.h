// A row's number in its sequence group (the rows that hold the same values in the group fields of
// the sequence field's unique key). A new row takes the next number of its group right after its
// insert; a move exchanges the number with the neighbour's.
#pragma once

#include "odbc/odbcBuffer.h"
#include "records/Value.h"

namespace framework {
class ModelOfTableSequence;
}

namespace fabrication {

class SequenceValue : public Value {
public:
    SequenceValue(ValueContainer& container, framework::ModelOfTableSequence* model);

    framework::ModelOfTableSequence* sequenceModel() const;
    // One place towards higher numbers, or lower, in a transaction of their own.
    void moveDown();
    void moveUp();

    void clear() override { number.setNull(); }
    bool isNull() const override { return number.isNull(); }
    void setNull() override { number.setNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    void assign(const Value& other) override;
    // Takes the lock of the group before the insert, and the group's next number after it.
    void beforeInsert(odbc::Command& command) override;
    void afterInsert(odbc::Command& command) override;

    odbc::Integer number;
};

}  // namespace fabrication
