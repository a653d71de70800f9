/*
 * Shows a whole number in decimal and copies it only from another number value.
 */
#include "records/ScalarValues.h"
#include "schema/ModelOfTableNumber.h"

namespace fabrication {

com::String NumberValue::displayText() const
{
    // Null shows as empty text, which keeps it apart from a zero, shown as "0".
    if (_number.isNull())
        return com::String();
    return com::String::formatted("%d", _number.value());
}

void NumberValue::assign(const Value& value)
{
    const NumberValue* as = nullptr;
    if ((as = dynamic_cast<NumberValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<NumberValue const*>(&value))!=0", __FILE__, __LINE__);
    _number.assign(as->_number);
}

}  // namespace fabrication
