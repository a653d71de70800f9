// The handlers that the toolkit's fields call: a failure inside one is shown on the hosting page
// and the entry keeps its state, for no exception may unwind into the toolkit's event dispatch.
#pragma once

#include "core/comException.h"
#include "entries/Entry.h"

namespace fabrication {

template <class Handler>
void guarded(EntryNotContainer& entry, Handler handler)
{
    try {
        handler();
    } catch (const com::Exception& failure) {
        entry.showException(failure);
    }
}

}  // namespace fabrication
