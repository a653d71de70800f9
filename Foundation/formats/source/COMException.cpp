/*
 * Writes a COM result to a trace as hexadecimal value, outcome by sign, facility and code;
 * 0x80070005 reads as a failure with facility 7 and code 5.
 */
#include "formats/COMException.h"

namespace ole {

void COMException::describe(com::Retained<e::Trace>& list) const
{
    writeLine(list, "Result from COM interface");
    if (!_function.isEmpty())
        writeLine(list, " - Function: %s", _function.cString());
    uint32_t result = uint32_t(_result);
    writeLine(list, " - Result: %08x", result);
    writeLine(list, _result < 0 ? " - Failure!" : " - Success!");
    writeLine(list, " - Facility: %d", int((result >> 16) & 0x1FFF));
    writeLine(list, " - Code: %d", int(result & 0xFFFF));
}

}  // namespace ole
