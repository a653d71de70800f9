// Maps from objects ordered by a comparator: SortedMap_ to objects, and through
// SortedMap<K, V> to plain values where V is an integer or raw pointer type.
// A stored key stays: a matching key passed later is neither stored nor retained.
#pragma once

#include "containers/adtMap.h"
#include "containers/adtSortedMapToInt.h"

namespace adt {

class SortedMap_ : public PairMap_ {
public:
    explicit SortedMap_(Comparator comparator);
};

template <class K, class V>
class SortedObjectMapOf : public PairMapOf<SortedMap_, K, V> {
public:
    using Compare = int (*)(K const*, K const*);
    explicit SortedObjectMapOf(Compare compare) : PairMapOf<SortedMap_, K, V>(Comparator::of<K>(compare)) {}
};

template <class K, class V>
using SortedMapCore = std::conditional_t<std::is_class_v<V>, SortedObjectMapOf<K, V>, SortedMapToIntOf<K, V>>;

template <class K, class V>
class SortedMap : public SortedMapCore<K, V> {
public:
    using SortedMapCore<K, V>::SortedMapCore;
};

// Maps keyed by string texts, ordered by a string comparison: unless told
// otherwise byte by byte, a null string first. A stored key stays.
template <class V>
class SortedMap<com::String, V>
    : public StringKeyedOf<std::conditional_t<std::is_class_v<V>, SortedMap_, SortedMapToInt>, V> {
    using Base = StringKeyedOf<std::conditional_t<std::is_class_v<V>, SortedMap_, SortedMapToInt>, V>;

public:
    explicit SortedMap(StringCompare compare = &compareStrings) : Base(stringComparator(compare)) {}
};

}  // namespace adt
