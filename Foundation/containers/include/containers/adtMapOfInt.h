// A map from 32-bit integer keys to objects, retained by the map.
#pragma once

#include "containers/adtItem.h"
#include "containers/adtTree.h"
#include "containers/adtWord.h"

namespace adt {

class MapOfInt : public TreeCore_ {
public:
    MapOfInt();

    bool insert(std::int32_t key, com::Object* value) { return _tree.insert(toWord(key), word(value), false); }
    bool put(std::int32_t key, com::Object* value) { return _tree.insert(toWord(key), word(value), true); }
    bool replace(std::int32_t key, com::Object* value) { return _tree.change(toWord(key), word(value)); }
    // The stored value, not retained; out is left as it was on a miss.
    bool find(com::Object*& out, std::int32_t key) const
    {
        std::uintptr_t w;
        if (!findValue(w, toWord(key)))
            return false;
        out = object(w);
        return true;
    }
    bool contains(std::int32_t key) const { return _tree.find(toWord(key)) != nullptr; }
    bool remove(std::int32_t key) { return _tree.remove(toWord(key)); }
    void clear() { _tree.clear(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(MapOfInt const* map) : Cursor_(map) {}
        bool next(std::int32_t& key, com::Object*& value)
        {
            std::uintptr_t k, v;
            if (!nextPair(k, v))
                return false;
            key = static_cast<std::int32_t>(k);
            value = object(v);
            return true;
        }
    };
};

// Typed form: K an integer type, T derived from com::Object (or com::String).
template <class K, class T>
class MapOfIntTo : public MapOfInt {
    using Value = Item<T>;

public:
    bool insert(K key, typename Value::In value)
    {
        return MapOfInt::insert(static_cast<std::int32_t>(key), Value::in(value));
    }
    bool put(K key, typename Value::In value)
    {
        return MapOfInt::put(static_cast<std::int32_t>(key), Value::in(value));
    }
    bool replace(K key, typename Value::In value)
    {
        return MapOfInt::replace(static_cast<std::int32_t>(key), Value::in(value));
    }
    bool find(typename Value::Out& out, K key) const
    {
        com::Object* o;
        if (!MapOfInt::find(o, static_cast<std::int32_t>(key)))
            return false;
        out = Value::out(o);
        return true;
    }
    bool contains(K key) const { return MapOfInt::contains(static_cast<std::int32_t>(key)); }
    bool remove(K key) { return MapOfInt::remove(static_cast<std::int32_t>(key)); }

    class Iterate : public Iterate_ {
    public:
        explicit Iterate(MapOfIntTo const* map) : Iterate_(map) {}
        bool next(K& key, typename Value::Out& value)
        {
            std::int32_t k;
            com::Object* v;
            if (!Iterate_::next(k, v))
                return false;
            key = static_cast<K>(k);
            value = Value::out(v);
            return true;
        }
    };
};

}  // namespace adt
