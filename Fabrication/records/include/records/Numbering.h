// Parameters and result columns of a statement are numbered from 1 by an unsigned 16-bit counter
// that the statement's writers share: each bind first counts, then binds under the new number.
#pragma once

#include <cstdint>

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

}  // namespace fabrication
