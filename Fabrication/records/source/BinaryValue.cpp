/*
 * Holds a blob with a changed flag, so that an update writes the column only after the content was
 * replaced or emptied. set() and setNull() raise the flag, and getData() lowers it once the
 * content matches the row.
 */
#include "odbc/odbcCommand.h"
#include "records/LongValues.h"
#include "records/Numbering.h"
#include "schema/ModelOfTableAlias.h"

namespace fabrication {

BinaryValue::BinaryValue(ValueContainer& container, framework::ModelOfTableBinary* model) : GetValue(container, model)
{}

void BinaryValue::set(com::Stream* stream)
{
    _content.setStream(stream);
    _changed = true;
}

void BinaryValue::clear() { setNull(); }

void BinaryValue::setNull()
{
    _content.clear();
    _changed = true;
}

void BinaryValue::getData(odbc::Command& command, std::uint16_t& column)
{
    command.getBlob(nextNumber(column), _content);
    _changed = false;
}

void BinaryValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindBlobParameter(nextNumber(parameter), _content);
}

void BinaryValue::assign(const Value&) { COM_NOT_WRITTEN_YET(); }

void BinaryValue::writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    // Without a change neither the column nor a parameter number is used up, so the numbers after
    // it stay in step.
    if (_changed)
        Value::writeUpdateColumn(text, command, parameter);
}

}  // namespace fabrication
