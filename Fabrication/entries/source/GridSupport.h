// What the record grids share in their sources: the short-lived current identity or set of an add,
// and the sets they hand to their hooks. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "core/comObject.h"

namespace fabrication {

constexpr int CtrlA = 16449;
constexpr int CtrlE = 16453;
constexpr int DeleteKey = 46;

// Sets a member for the length of a call and puts the previous value back however the call ends,
// so that nested adds restore each other.
template <class T>
class CurrentFor : public com::DisableCopying {
public:
    CurrentFor(com::Retained<T>& slot, T* value) : _slot(slot), _previous(slot) { _slot = value; }
    ~CurrentFor() override { _slot = _previous; }

private:
    com::Retained<T>& _slot;
    com::Retained<T> _previous;
};

inline adt::Set<unsigned int>* newSet() { return com::autorelease(new adt::Set<unsigned int>); }

inline adt::Set<unsigned int>* setOf(std::int32_t identity)
{
    adt::Set<unsigned int>* set = newSet();
    set->insert(static_cast<unsigned int>(identity));
    return set;
}

}  // namespace fabrication
