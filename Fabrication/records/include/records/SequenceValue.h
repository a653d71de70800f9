// A row's number in its sequence group (the rows that hold the same values in the group fields of
// the sequence field's unique key). A new row is inserted parked at -1 and takes the next number
// of its group right after its insert; a move exchanges the number with the neighbour's. The
// numbering itself runs in the record, which serialises the group's numbering in the transaction.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "records/Value.h"

namespace odbc {
class Transaction;
}

namespace framework {
class ModelOfTableSequence;
}

namespace fabrication {

class SequenceValue : public Value {
public:
    SequenceValue(ValueContainer& container, framework::ModelOfTableSequence* model);

    framework::ModelOfTableSequence* sequenceModel() const;
    // The row of that identity one place towards higher numbers, or lower: in the caller's
    // transaction, or in one of their own (a failure then names the table and the sequence). The
    // container must be a record of the sequence's table (e::ShouldNotGetHere otherwise).
    void moveDown(odbc::Transaction& transaction, std::int32_t identity);
    void moveUp(odbc::Transaction& transaction, std::int32_t identity);
    void moveDown(std::int32_t identity);
    void moveUp(std::int32_t identity);
    // The container's own row.
    void moveDown();
    void moveUp();

    void clear() override { number.setNull(); }
    bool isNull() const override { return number.isNull(); }
    void setNull() override { number.setNull(); }
    void bindColumn(odbc::Command& command, std::uint16_t& column) override;
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void bindParameter(odbc::Command& command, std::uint16_t& parameter) override;
    // "%d", 0 when null.
    com::String displayText() const override;
    void assign(const Value& other) override;
    // Parks the new row at -1 until its number is known.
    void writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter) override;
    // Nothing: the group's key conditions name only the key's other fields.
    void writeKeyCondition(com::String&, odbc::Command&, std::uint16_t&) override {}
    // Takes the lock of the group before the insert, and the group's next number after it.
    void beforeInsert(odbc::Command& command) override;
    void afterInsert(odbc::Command& command) override;
    bool actsAroundInsert() const override { return true; }

    odbc::Integer number;
};

}  // namespace fabrication
