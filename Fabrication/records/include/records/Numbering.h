// Parameters and result columns of a statement are numbered from 1 by an unsigned 16-bit counter
// that the statement's writers share: each bind first counts, then binds under the new number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/comException.h"

namespace fabrication {

// The ODBC direction of every parameter the records bind (SQL_PARAM_INPUT).
constexpr std::int16_t InputParameter = 1;

// Counts one more parameter or column and answers its number. A statement of more than 65,535
// would wrap to 0 and bind later values under the numbers of earlier ones: refused instead.
inline std::uint16_t nextNumber(std::uint16_t& counter)
{
    COM_ASSERT(counter < UINT16_MAX);
    return ++counter;
}

// The test of a column against that many bound keys: "= ?" for one, so that a statement of one
// key keeps the text it is prepared under, else "in (?, ?, ...)".
inline std::string keyCondition(std::size_t count)
{
    if (count == 1)
        return "= ?";
    std::string text = "in (";
    for (std::size_t i = 0; i < count; ++i)
        text += i == 0 ? "?" : ", ?";
    return text + ")";
}

}  // namespace fabrication
