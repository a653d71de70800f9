// The five closures of a single-line edit with suggestions and a button, bound to one owner and cut
// again before the owner lets the edit go (the edit may outlive it in the document).
#pragma once

#include "toolkit/qvEdit.h"

namespace fabrication::editing {

template <class Owner>
struct EditHandlers {
    void (Owner::*button)(qv::Edit*);
    void (Owner::*changed)(qv::Edit*);
    void (Owner::*done)(qv::Edit*);
    void (Owner::*suggest)(qv::Edit*, qv::Edit::Suggestions&);
    void (Owner::*chosen)(qv::Edit*, qv::Edit::Suggestions&, int, com::Object*);
};

template <class Owner>
void bind(qv::Edit* edit, Owner* owner, const EditHandlers<Owner>& handlers)
{
    edit->onButton.bind(owner, handlers.button);
    edit->onChange.bind(owner, handlers.changed);
    edit->onReturn.bind(owner, handlers.done);
    edit->onSuggest.bind(owner, handlers.suggest);
    edit->onChoose.bind(owner, handlers.chosen);
}

inline void unbind(qv::Edit* edit)
{
    edit->onButton.clear();
    edit->onChange.clear();
    edit->onReturn.clear();
    edit->onSuggest.clear();
    edit->onChoose.clear();
}

}  // namespace fabrication::editing
