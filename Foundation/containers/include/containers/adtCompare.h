// Comparison functions of the ordered object containers.
//
// The untyped cores order objects with a plain function of two objects: the
// search key (or the new item) first, the stored one second; negative when the
// first sorts before the second. Typed templates accept a function over their own
// element type; Comparator keeps that function and a thunk that casts the
// objects back, so that no function is ever called through a foreign type.
#pragma once

#include "core/comObject.h"

namespace adt {

class Comparator {
public:
    using Untyped = int (*)(com::Object const* first, com::Object const* second);

    Comparator() = default;
    Comparator(Untyped function)
        : _thunk(function ? &callUntyped : nullptr), _function(reinterpret_cast<Erased>(function))
    {}

    // A comparator over T (derived from com::Object), for the typed templates.
    template <class T>
    static Comparator of(int (*function)(T const*, T const*))
    {
        Comparator result;
        if (function) {
            result._thunk = &callTyped<T>;
            result._function = reinterpret_cast<Erased>(function);
        }
        return result;
    }

    // A comparator whose thunk casts the objects itself (strings compare through their buffers).
    using Erased = void (*)();
    using Thunk = int (*)(Erased, com::Object const*, com::Object const*);
    Comparator(Thunk thunk, Erased function) : _thunk(function ? thunk : nullptr), _function(thunk ? function : nullptr)
    {}

    bool isNull() const { return _function == nullptr; }
    int operator()(com::Object const* first, com::Object const* second) const
    {
        return _thunk(_function, first, second);
    }

private:
    static int callUntyped(Erased function, com::Object const* first, com::Object const* second)
    {
        return reinterpret_cast<Untyped>(function)(first, second);
    }
    template <class T>
    static int callTyped(Erased function, com::Object const* first, com::Object const* second)
    {
        return reinterpret_cast<int (*)(T const*, T const*)>(function)(static_cast<T const*>(first),
                                                                       static_cast<T const*>(second));
    }

    Thunk _thunk = nullptr;
    Erased _function = nullptr;
};

}  // namespace adt
