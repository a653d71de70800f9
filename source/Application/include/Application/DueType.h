// The unit of a due period (days, weeks, months or years) is an item of the schema's "DueType"
// choice; settings store it by the item's name, and this look-up turns the name back into the
// schema's own item.
#pragma once

#include "core/comString.h"

namespace framework {
class ModelOfChoiceItem;
}

// True, with `found` set to the schema's item, when an item's name equals `name` exactly (case
// and blanks count); false otherwise, also before the schema is defined, with `found` untouched.
bool dueTypeFind(framework::ModelOfChoiceItem*& found, const com::String& name);
