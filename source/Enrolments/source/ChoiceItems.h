// Choice items compared with a short list of them, as the tabs' rules on statuses and types do.
#pragma once

#include <initializer_list>

#include "schema/ModelOfChoiceItem.h"

namespace viewenrolment {

inline bool isOneOf(framework::ModelOfChoiceItem* item, std::initializer_list<framework::ModelOfChoiceItem*> items)
{
    for (framework::ModelOfChoiceItem* each : items)
        if (item == each)
            return true;
    return false;
}

}  // namespace viewenrolment
