/*
 * Keeps a percentage as a count of hundredths and leaves its display to com::formatPercent.
 */
#include "records/FixedPointValues.h"
#include "schema/ModelOfTableNumber.h"
#include "values/comMoney.h"

namespace fabrication {

com::String PercentValue::displayText() const { return com::formatPercent(_hundredths.value()); }

void PercentValue::assign(const Value& value)
{
    const PercentValue* as = nullptr;
    // A value of another type throws before the hundredths are touched.
    if ((as = dynamic_cast<PercentValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<PercentValue const*>(&value))!=0", __FILE__, __LINE__);
    _hundredths.assign(as->_hundredths);
}

}  // namespace fabrication
