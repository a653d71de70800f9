// A map from objects ordered by a comparator to plain values. The map retains
// the key object it stores; a matching key passed later is neither stored nor retained.
#pragma once

#include "adtMapToInt.h"
#include "adtTree.h"
#include "adtWord.h"

namespace adt {

class SortedMapToInt : public TreeCore_ {
public:
  using Value = std::uintptr_t;

  explicit SortedMapToInt(Comparator comparator);

  bool insert(com::Object* key, Value value) { return _tree.insert(word(key), value, false); }
  bool put(com::Object* key, Value value) { return _tree.insert(word(key), value, true); }
  bool replace(com::Object const* key, Value value) { return _tree.change(word(key), value); }
  // Out is left as it was on a miss.
  bool find(Value& out, com::Object const* key) const { return findValue(out, word(key)); }
  bool contains(com::Object const* key) const { return _tree.find(word(key)) != nullptr; }
  bool remove(com::Object const* key) { return _tree.remove(word(key)); }
  void clear() { _tree.clear(); }

  class Iterate_ : public Cursor_ {
  public:
    explicit Iterate_(SortedMapToInt const* map) : Cursor_(map) {}
    bool next(com::Object*& key, Value& value)
    {
      std::uintptr_t k;
      if (!nextPair(k, value))
        return false;
      key = object(k);
      return true;
    }
  };
};

template <class K, class V>
class SortedMapToIntOf : public ObjectToValueOf<SortedMapToInt, K, V> {
public:
  using Compare = int (*)(K const*, K const*);
  explicit SortedMapToIntOf(Compare compare) : ObjectToValueOf<SortedMapToInt, K, V>(Comparator::of<K>(compare)) {}

  bool replace(K const* key, V value) { return SortedMapToInt::replace(key, toWord(value)); }
};

} // namespace adt
