// Maps from objects to plain values; the map retains its keys. MapToInt keys them by
// identity; the sorted one (adtSortedMapToInt.h) by a comparator.
#pragma once

#include "containers/adtTree.h"
#include "containers/adtWord.h"

namespace adt {

// The common part of the maps from objects to plain values.
class ObjectToIntMap_ : public TreeCore_ {
public:
    using Value = std::uintptr_t;

    bool insert(com::Object* key, Value value) { return _tree.insert(word(key), value, false); }
    bool put(com::Object* key, Value value) { return _tree.insert(word(key), value, true); }
    // Out is left as it was on a miss.
    bool find(Value& out, com::Object const* key) const { return findValue(out, word(key)); }
    bool contains(com::Object const* key) const { return _tree.find(word(key)) != nullptr; }
    bool remove(com::Object const* key) { return _tree.remove(word(key)); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(ObjectToIntMap_ const* map) : Cursor_(map) {}
        bool next(com::Object*& key, Value& value)
        {
            std::uintptr_t k;
            if (!nextPair(k, value))
                return false;
            key = object(k);
            return true;
        }
    };

protected:
    using TreeCore_::TreeCore_;
};

class MapToInt : public ObjectToIntMap_ {
public:
    MapToInt();

    bool change(com::Object const* key, Value value) { return _tree.change(word(key), value); }
    void removeAll() { _tree.clear(); }
    void validate() const { check(); }
};

// Typed form over a core from objects to plain values (this one, or the sorted one).
template <class Core, class K, class V>
class ObjectToValueOf : public Core {
public:
    using Value = typename Core::Value;
    using Core::Core;

    bool insert(K* key, V value) { return Core::insert(key, toWord(value)); }
    bool put(K* key, V value) { return Core::put(key, toWord(value)); }
    bool find(V& out, K const* key) const
    {
        Value w;
        return wordOut(Core::find(w, key), w, out);
    }
    bool contains(K const* key) const { return Core::contains(key); }
    bool remove(K const* key) { return Core::remove(key); }

    class Iterate : public Core::Iterate_ {
    public:
        explicit Iterate(ObjectToValueOf const* map) : Core::Iterate_(map) {}
        bool next(K*& key, V& value)
        {
            com::Object* k;
            Value v;
            if (!Core::Iterate_::next(k, v))
                return false;
            key = static_cast<K*>(k);
            value = fromWord<V>(v);
            return true;
        }
    };
};

template <class K, class V>
class MapToIntOf : public ObjectToValueOf<MapToInt, K, V> {
public:
    bool change(K const* key, V value) { return MapToInt::change(key, toWord(value)); }
};

}  // namespace adt
