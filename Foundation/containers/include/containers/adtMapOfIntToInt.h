// A map between plain values: integers, or raw pointers kept unretained.
#pragma once

#include "containers/adtTree.h"
#include "containers/adtWord.h"

namespace adt {

class MapOfIntToInt : public TreeCore_ {
public:
    using Key = std::intptr_t;
    using Value = std::uintptr_t;

    MapOfIntToInt();

    bool insert(Key key, Value value) { return _tree.insert(Value(key), value, false); }
    bool put(Key key, Value value) { return _tree.insert(Value(key), value, true); }
    bool replace(Key key, Value value) { return _tree.change(Value(key), value); }
    // Out is left as it was on a miss.
    bool find(Value& out, Key key) const { return findValue(out, Value(key)); }
    bool contains(Key key) const { return _tree.find(Value(key)) != nullptr; }
    bool remove(Key key) { return _tree.remove(Value(key)); }
    void clear() { _tree.clear(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(MapOfIntToInt const* map) : Cursor_(map) {}
        bool next(Key& key, Value& value)
        {
            Value k;
            if (!nextPair(k, value))
                return false;
            key = Key(k);
            return true;
        }
    };
};

// Typed form: K and V integer or raw pointer types. Keys keep the order of their
// 32-bit signed value (integers) or of their address (pointers).
template <class K, class V>
class MapOfIntToIntOf : public MapOfIntToInt {
public:
    bool insert(K key, V value) { return MapOfIntToInt::insert(keyWord(key), toWord(value)); }
    bool put(K key, V value) { return MapOfIntToInt::put(keyWord(key), toWord(value)); }
    bool replace(K key, V value) { return MapOfIntToInt::replace(keyWord(key), toWord(value)); }
    bool find(V& out, K key) const
    {
        Value w;
        return wordOut(MapOfIntToInt::find(w, keyWord(key)), w, out);
    }
    bool contains(K key) const { return MapOfIntToInt::contains(keyWord(key)); }
    bool remove(K key) { return MapOfIntToInt::remove(keyWord(key)); }

    class Iterate : public Iterate_ {
    public:
        explicit Iterate(MapOfIntToIntOf const* map) : Iterate_(map) {}
        bool next(K& key, V& value)
        {
            Key k;
            Value v;
            if (!Iterate_::next(k, v))
                return false;
            key = fromWord<K>(Value(k));
            value = fromWord<V>(v);
            return true;
        }
    };

private:
    static Key keyWord(K key)
    {
        if constexpr (std::is_pointer_v<K>)
            return Key(toWord(key));
        else
            return Key(static_cast<std::int32_t>(key));
    }
};

}  // namespace adt
