// Maps in threaded AVL trees. Map_ holds objects keyed by object identity;
// Map<K, V> picks the core from its types: object or integer keys, object or
// plain values (integers and raw pointers).
#pragma once

#include "adtMapOfInt.h"
#include "adtMapOfIntToInt.h"
#include "adtMapToInt.h"
#include "adtTree.h"
#include "adtWord.h"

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

// Typed form over an object-to-object core.
template <class Core, class K, class V>
class PairMapOf : public Core {
public:
  using Core::Core;

  bool insert(K* key, V* value) { return Core::insert(key, value); }
  bool put(K* key, V* value) { return Core::put(key, value); }
  bool replace(K const* key, V* value) { return Core::replace(key, value); }
  bool find(V*& out, K const* key) const { com::Object* o; return objectOut(Core::find(o, key), o, out); }
  bool contains(K const* key) const { return Core::contains(key); }
  bool remove(K const* key) { return Core::remove(key); }

  class Iterate : public PairMap_::Iterate_ {
  public:
    explicit Iterate(PairMapOf const* map) : Iterate_(map) {}
    bool next(K*& key, V*& value)
    {
      com::Object *k, *v;
      if (!Iterate_::next(k, v))
        return false;
      key = static_cast<K*>(k);
      value = static_cast<V*>(v);
      return true;
    }
  };
};

template <class K, class V>
using MapCore = std::conditional_t<std::is_class_v<K>,
                                   std::conditional_t<std::is_class_v<V>, PairMapOf<Map_, K, V>, MapToIntOf<K, V>>,
                                   std::conditional_t<std::is_class_v<V>, MapOfIntTo<K, V>, MapOfIntToIntOf<K, V>>>;

template <class K, class V>
class Map : public MapCore<K, V> {
};

} // namespace adt
