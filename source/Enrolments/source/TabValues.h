// What the enrolment view and its tabs read from the values they load: a choice item compared with
// a short list of them, a reference's identity, a flag, a value's text (empty when null).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/Value.h"
#include "schema/ModelOfChoiceItem.h"

namespace viewenrolment {

inline bool isOneOf(framework::ModelOfChoiceItem* item, std::initializer_list<framework::ModelOfChoiceItem*> items)
{
    for (framework::ModelOfChoiceItem* each : items)
        if (item == each)
            return true;
    return false;
}

inline std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

inline bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

inline com::String textOf(const fabrication::Value& value)
{
    return value.isNull() ? com::String("") : value.displayText();
}

}  // namespace viewenrolment
