// The entries' side of the toolkit's fields. A failure inside a handler that a field calls is shown
// on the hosting page and the entry keeps its state: no exception may unwind into the toolkit's
// event dispatch.
#pragma once

#include "core/comException.h"
#include "entries/Entry.h"
#include "toolkit/qvEdit.h"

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

// Cuts a search field's handlers loose and lets it go: a field the document still holds must not
// call into an entry that is gone or has made a new one.
inline void releaseEdit(com::Retained<qv::Edit>& edit)
{
    if (edit) {
        edit->onButton.clear();
        edit->onChange.clear();
        edit->onReturn.clear();
        edit->onSuggest.clear();
        edit->onChoose.clear();
    }
    edit.clear();
}

}  // namespace fabrication
