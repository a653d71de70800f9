// The factories of the event kinds: a new edit or view delegate of the class, attached to its
// page, which keeps it. GUI thread only.
#pragma once

#include "core/comObject.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace events {

template <class Delegate, class Page>
Delegate* attachNew(Page& page, framework::ModelOfChoiceItem* type)
{
    com::Retained<Delegate> made;
    made.adopt(new Delegate(page, type));
    made->attach();
    return made.get();
}

}  // namespace events
