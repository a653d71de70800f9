// The item forms of the typed containers.
#pragma once

#include "containers/adtString.h"
#include "containers/adtWord.h"

#include <type_traits>

namespace adt {

// How a typed container passes an item to its untyped core and back: objects as pointers,
// strings as strings sharing the stored buffer, plain values (integers, raw pointers) as words.
template <class V, bool object = std::is_class_v<V>>
struct Item {
    using In = V*;
    using Out = V*;
    using Core = com::Object*;
    static com::Object* in(V* value) { return value; }
    static V* out(com::Object* value) { return static_cast<V*>(value); }
};

template <>
struct Item<com::String, true> {
    using In = com::String const&;
    using Out = com::String;
    using Core = com::Object*;
    static com::Object* in(com::String const& value) { return stringObject(value); }
    static com::String out(com::Object* value) { return stringOf(value); }
};

template <class V>
struct Item<V, false> {
    using In = V;
    using Out = V;
    using Core = std::uintptr_t;
    static std::uintptr_t in(V value) { return toWord(value); }
    static V out(std::uintptr_t value) { return fromWord<V>(value); }
};

}  // namespace adt
