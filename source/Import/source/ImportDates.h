// The dates of the records an import writes, set from and read as clocks: the empty clock is NULL.
#pragma once

#include "records/ScalarValues.h"
#include "values/comClock.h"

namespace importdates {

inline void setDate(fabrication::DateValue& value, const com::Clock& clock)
{
    if (clock.isNull())
        value.setNull();
    else
        value.storage().setClock(clock);
}

inline com::Clock clockOf(const fabrication::DateValue& value)
{
    return value.isNull() ? com::Clock() : value.storage().clock();
}

}  // namespace importdates
