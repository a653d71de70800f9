/*
 * Reads, displays and copies a load held as an integer scaled by EFTSLOne.
 */
#include "records/FixedPointValues.h"
#include "schema/ModelOfTableNumber.h"

namespace fabrication {

// load is filled even when the result is false, so callers must test the result before using it.
bool EFTSLValue::get(framework::EFTSL& load) const
{
    load = framework::EFTSL(_load.value());
    return framework::EFTSLIsValid(load);
}

com::String EFTSLValue::displayText() const
{
    if (_load.isNull())
        return com::String();
    auto load = std::uint32_t(_load.value());
    // The remainder is padded to nine digits to keep its leading zeros: 5 is written as 000000005.
    return com::String::formatted("%u.%09u", load / framework::EFTSLOne, load % framework::EFTSLOne);
}

void EFTSLValue::assign(const Value& value)
{
    const EFTSLValue* as = nullptr;
    if ((as = dynamic_cast<EFTSLValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<EFTSLValue const*>(&value))!=0", __FILE__, __LINE__);
    _load.assign(as->_load);
}

}  // namespace fabrication
