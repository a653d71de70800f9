/*
 * Shows a flag that is yes, no or null as text, and reads and copies it.
 */
#include "records/ScalarValues.h"
#include "schema/ModelOfTableNumber.h"

namespace fabrication {

com::String BooleanValue::displayText() const
{
    // A model with its own display texts supplies all three, the null one included; otherwise null
    // shows as an empty text.
    if (typedModel()->displayGiven()) {
        if (_flag.isNull())
            return typedModel()->displayNull();
        return _flag.isTrue() ? typedModel()->displayYes() : typedModel()->displayNo();
    }
    if (_flag.isNull())
        return com::String();
    return _flag.isTrue() ? "Yes" : "No";
}

void BooleanValue::getData(odbc::Command& command, std::uint16_t& column)
{
    // A memory value takes nothing from the row and leaves the column number as it is, so the next
    // value reads from that column.
    if (!isMemory())
        StoredValue::getData(command, column);
}

void BooleanValue::assign(const Value& value)
{
    const BooleanValue* as = nullptr;
    if ((as = dynamic_cast<BooleanValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<BooleanValue const*>(&value))!=0", __FILE__, __LINE__);
    _flag.assign(as->_flag);
}

framework::FrameworkValue* BooleanValue::frameworkValue() { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
