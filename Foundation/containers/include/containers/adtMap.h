// Maps in threaded AVL trees. Map_ holds objects keyed by object identity;
// Map<K, V> picks the core from its types: object or integer keys, object or
// plain values (integers and raw pointers).
#pragma once

#include "containers/adtItem.h"
#include "containers/adtMapOfInt.h"
#include "containers/adtMapOfIntToInt.h"
#include "containers/adtMapToInt.h"
#include "containers/adtString.h"
#include "containers/adtTree.h"
#include "containers/adtWord.h"

#include <type_traits>

namespace adt {

// Object keys to object values; both slots retained.
class PairMap_ : public TreeCore_ {
public:
    bool insert(com::Object* key, com::Object* value) { return _tree.insert(word(key), word(value), false); }
    bool put(com::Object* key, com::Object* value) { return _tree.insert(word(key), word(value), true); }
    bool replace(com::Object const* key, com::Object* value) { return _tree.change(word(key), word(value)); }
    // The stored value, not retained; out is left as it was on a miss.
    bool find(com::Object*& out, com::Object const* key) const
    {
        std::uintptr_t w;
        if (!findValue(w, word(key)))
            return false;
        out = object(w);
        return true;
    }
    bool contains(com::Object const* key) const { return _tree.find(word(key)) != nullptr; }
    bool remove(com::Object const* key) { return _tree.remove(word(key)); }
    void clear() { _tree.clear(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(PairMap_ const* map) : Cursor_(map) {}
        bool next(com::Object*& key, com::Object*& value)
        {
            std::uintptr_t k, v;
            if (!nextPair(k, v))
                return false;
            key = object(k);
            value = object(v);
            return true;
        }
    };

protected:
    using TreeCore_::TreeCore_;
};

class Map_ : public PairMap_ {
public:
    Map_();
};

// Typed form over an object-keyed core with object values (strings included).
template <class Core, class K, class V>
class PairMapOf : public Core {
    using Value = Item<V>;

public:
    using Core::Core;

    bool insert(K* key, typename Value::In value) { return Core::insert(key, Value::in(value)); }
    bool put(K* key, typename Value::In value) { return Core::put(key, Value::in(value)); }
    bool replace(K const* key, typename Value::In value) { return Core::replace(key, Value::in(value)); }
    bool find(typename Value::Out& out, K const* key) const
    {
        com::Object* o;
        if (!Core::find(o, key))
            return false;
        out = Value::out(o);
        return true;
    }
    bool contains(K const* key) const { return Core::contains(key); }
    bool remove(K const* key) { return Core::remove(key); }

    class Iterate : public PairMap_::Iterate_ {
    public:
        explicit Iterate(PairMapOf const* map) : Iterate_(map) {}
        bool next(K*& key, typename Value::Out& value)
        {
            com::Object *k, *v;
            if (!Iterate_::next(k, v))
                return false;
            key = static_cast<K*>(k);
            value = Value::out(v);
            return true;
        }
    };
};

template <class K, class V>
using MapCore = std::conditional_t<std::is_class_v<K>,
                                   std::conditional_t<std::is_class_v<V>, PairMapOf<Map_, K, V>, MapToIntOf<K, V>>,
                                   std::conditional_t<std::is_class_v<V>, MapOfIntTo<K, V>, MapOfIntToIntOf<K, V>>>;

template <class K, class V>
class Map : public MapCore<K, V> {};

// Typed form of a map keyed by strings, over any core with object keys.
template <class Core, class V>
class StringKeyedOf : public Core {
    using Value = Item<V>;
    using S = com::String;

public:
    using Core::Core;

    bool insert(S const& key, typename Value::In value) { return Core::insert(stringObject(key), Value::in(value)); }
    bool put(S const& key, typename Value::In value) { return Core::put(stringObject(key), Value::in(value)); }
    bool replace(S const& key, typename Value::In value) requires requires(Core& core)
    {
        core.replace(nullptr, typename Value::Core());
    }
    {
        return Core::replace(stringObject(key), Value::in(value));
    }
    bool change(S const& key, typename Value::In value) requires requires(Core& core)
    {
        core.change(nullptr, typename Value::Core());
    }
    {
        return Core::change(stringObject(key), Value::in(value));
    }
    // Out is left as it was on a miss.
    bool find(typename Value::Out& out, S const& key) const
    {
        typename Value::Core value;
        if (!Core::find(value, stringObject(key)))
            return false;
        out = Value::out(value);
        return true;
    }
    bool contains(S const& key) const { return Core::contains(stringObject(key)); }
    bool remove(S const& key) { return Core::remove(stringObject(key)); }

    class Iterate : public Core::Iterate_ {
    public:
        explicit Iterate(StringKeyedOf const* map) : Core::Iterate_(map) {}
        bool next(S& key, typename Value::Out& value)
        {
            com::Object* k;
            typename Value::Core v;
            if (!Core::Iterate_::next(k, v))
                return false;
            key = stringOf(k);
            value = Value::out(v);
            return true;
        }
    };
};

// Strings keyed by their buffers: each string made separately is its own key.
template <class V>
class Map<com::String, V> : public StringKeyedOf<std::conditional_t<std::is_class_v<V>, Map_, MapToInt>, V> {};

}  // namespace adt
