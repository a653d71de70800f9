// A map from objects ordered by a comparator to plain values. The map retains
// the key object it stores; a matching key passed later is neither stored nor retained.
#pragma once

#include "containers/adtMapToInt.h"
#include "containers/adtTree.h"
#include "containers/adtWord.h"

namespace adt {

class SortedMapToInt : public ObjectToIntMap_ {
public:
    explicit SortedMapToInt(Comparator comparator);

    bool replace(com::Object const* key, Value value) { return _tree.change(word(key), value); }
    void clear() { _tree.clear(); }
};

template <class K, class V>
class SortedMapToIntOf : public ObjectToValueOf<SortedMapToInt, K, V> {
public:
    using Compare = int (*)(K const*, K const*);
    explicit SortedMapToIntOf(Compare compare) : ObjectToValueOf<SortedMapToInt, K, V>(Comparator::of<K>(compare)) {}

    bool replace(K const* key, V value) { return SortedMapToInt::replace(key, toWord(value)); }
};

}  // namespace adt
