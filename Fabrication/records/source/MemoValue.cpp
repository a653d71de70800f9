/*
 * Holds a long text that is read from the fetched row by column number, sent as an input parameter
 * and copied only from another memo value.
 */
#include "odbc/odbcCommand.h"
#include "records/LongValues.h"
#include "records/Numbering.h"
#include "schema/ModelOfTableString.h"

namespace fabrication {

MemoValue::MemoValue(ValueContainer& container, framework::ModelOfTableMemo* model) : GetValue(container, model) {}

com::String MemoValue::displayText() const
{
    com::String text;
    _text.toString(text);
    return text;
}

// The number comes from a counter shared with the other long values of the row, so they must be
// read in the order their columns were written.
void MemoValue::getData(odbc::Command& command, std::uint16_t& column) { command.getMemo(nextNumber(column), _text); }

void MemoValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindMemoParameter(nextNumber(parameter), InputParameter, _text);
}

void MemoValue::assign(const Value& value)
{
    const MemoValue* as = nullptr;
    if ((as = dynamic_cast<MemoValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<MemoValue const*>(&value))!=0", __FILE__, __LINE__);
    _text.assign(as->_text);
}

}  // namespace fabrication
