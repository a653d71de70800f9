/*
 * Keeps an amount as a count of cents and leaves its display to com::formatMoney.
 */
#include "records/FixedPointValues.h"
#include "schema/ModelOfTableNumber.h"
#include "values/comMoney.h"

namespace fabrication {

com::String MoneyValue::displayText() const { return com::formatMoney(_cents.value()); }

void MoneyValue::assign(const Value& value)
{
    const MoneyValue* as = nullptr;
    // A value of another type throws before the cents are touched.
    if ((as = dynamic_cast<MoneyValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<MoneyValue const*>(&value))!=0", __FILE__, __LINE__);
    _cents.assign(as->_cents);
}

}  // namespace fabrication
