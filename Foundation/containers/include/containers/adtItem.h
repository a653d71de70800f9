// The item forms of the typed containers.
#pragma once

#include "containers/adtString.h"
#include "containers/adtWord.h"

#include <type_traits>

namespace adt {

// How a typed container passes an item to its untyped core and back: objects as pointers,
// strings as strings sharing the stored buffer, plain values (integers, raw pointers) as words.
//
// In is what goes in and is kept, Key what a search or a removal takes, Out what comes out,
// Core the form in which the core hands an item out.
template <class V, bool object = std::is_class_v<V>>
struct Item {
    using In = V*;
    using Key = V const*;
    using Out = V*;
    using Core = com::Object*;
    static com::Object* in(V* value) { return value; }
    static com::Object const* in(V const* value) { return value; }
    static V* out(com::Object* value) { return static_cast<V*>(value); }
};

// Constant objects: retained like any object, never changed.
template <class V>
struct Item<V const, true> {
    using In = V const*;
    using Key = V const*;
    using Out = V const*;
    using Core = com::Object const*;
    static com::Object const* in(V const* value) { return value; }
    static V const* out(com::Object const* value) { return static_cast<V const*>(value); }
};

template <>
struct Item<com::String, true> {
    using In = com::String const&;
    using Key = com::String const&;
    using Out = com::String;
    using Core = com::Object*;
    static com::Object* in(com::String const& value) { return stringObject(value); }
    static com::String out(com::Object* value) { return stringOf(value); }
};

template <class V>
struct Item<V, false> {
    using In = V;
    using Key = V;
    using Out = V;
    using Core = std::uintptr_t;
    static std::uintptr_t in(V value) { return toWord(value); }
    static V out(std::uintptr_t value) { return fromWord<V>(value); }
};

}  // namespace adt
