// Plain values kept in containers as machine words: integers and raw pointers.
// A raw pointer keeps its full width; a signed integer is sign-extended, so that
// signed order survives the trip.
#pragma once

#include <cstdint>
#include <type_traits>

namespace com {
class Object;
}

namespace adt {

// Objects kept as words by their addresses.
inline std::uintptr_t word(com::Object const* item) { return reinterpret_cast<std::uintptr_t>(item); }
inline com::Object* object(std::uintptr_t word) { return reinterpret_cast<com::Object*>(word); }

template <class V>
std::uintptr_t toWord(V value)
{
    if constexpr (std::is_pointer_v<V>)
        return reinterpret_cast<std::uintptr_t>(value);
    else if constexpr (std::is_signed_v<V>)
        return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value));
    else
        return static_cast<std::uintptr_t>(value);
}

template <class V>
V fromWord(std::uintptr_t word)
{
    if constexpr (std::is_pointer_v<V>)
        return reinterpret_cast<V>(word);
    else
        return static_cast<V>(word);
}

// Out-argument helpers of the typed forms: the out value changes only on success.
template <class V>
bool wordOut(bool found, std::uintptr_t const& word, V& out)
{
    if (found)
        out = fromWord<V>(word);
    return found;
}

template <class T, class O>
bool objectOut(bool found, O* const& object, T*& out)
{
    if (found)
        out = static_cast<T*>(object);
    return found;
}

}  // namespace adt
