// Sets of objects ordered by a comparator, in threaded AVL trees.
// SortedSet<unsigned int> is the ordered set of integers.
#pragma once

#include "containers/adtSortedSetOfInt.h"
#include "containers/adtString.h"
#include "containers/adtTree.h"
#include "containers/adtWord.h"

namespace adt {

class SortedSet_ : public TreeCore_ {
public:
    explicit SortedSet_(Comparator comparator);

    // False, and the item neither stored nor retained, when an equal item is present.
    bool insert(com::Object* item) { return _tree.insert(word(item), 0, false); }
    bool contains(com::Object const* key) const { return _tree.find(word(key)) != nullptr; }
    // The stored item equal to the key, not retained; none on a miss.
    bool find(com::Object*& out, com::Object const* key) const;
    bool remove(com::Object const* key) { return _tree.remove(word(key)); }
    void clear() { _tree.clear(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(SortedSet_ const* set) : Cursor_(set) {}
        bool next(com::Object*& out)
        {
            std::uintptr_t key, value;
            if (!nextPair(key, value))
                return false;
            out = object(key);
            return true;
        }
    };
};

template <class T>
class SortedSet : public SortedSet_ {
public:
    using Compare = int (*)(T const*, T const*);
    explicit SortedSet(Compare compare) : SortedSet_(Comparator::of<T>(compare)) {}

    // A new set with the given comparison, autoreleased.
    static SortedSet* create(Compare compare)
    {
        auto* set = new SortedSet(compare);
        set->autorelease();
        return set;
    }

    bool insert(T* item) { return SortedSet_::insert(item); }
    bool contains(T const* key) const { return SortedSet_::contains(key); }
    bool find(T*& out, T const* key) const
    {
        com::Object* o;
        bool result = SortedSet_::find(o, key);
        out = static_cast<T*>(o);
        return result;
    }
    bool remove(T const* key) { return SortedSet_::remove(key); }

    class Iterate : public SortedSet_::Iterate_ {
    public:
        explicit Iterate(SortedSet const* set) : Iterate_(set) {}
        bool next(T*& out)
        {
            com::Object* o;
            return objectOut(Iterate_::next(o), o, out);
        }
    };
};

template <>
class SortedSet<unsigned int> : public SortedSetOf<unsigned int> {};

// Strings ordered by a string comparison; unless told otherwise without regard
// to case, a null string first.
template <>
class SortedSet<com::String> : public SortedSet_ {
public:
    using S = com::String;
    explicit SortedSet(StringCompare compare = &compareStringsIgnoringCase) : SortedSet_(stringComparator(compare)) {}
    static SortedSet* create(StringCompare compare = &compareStringsIgnoringCase)
    {
        return com::autorelease(new SortedSet(compare));
    }

    bool insert(S const& item) { return SortedSet_::insert(stringObject(item)); }
    bool contains(S const& key) const { return SortedSet_::contains(stringObject(key)); }
    // The stored string equal to the key; empty text on a miss.
    bool find(S& out, S const& key) const
    {
        com::Object* o;
        bool result = SortedSet_::find(o, stringObject(key));
        out = stringOf(o);
        return result;
    }
    bool remove(S const& key) { return SortedSet_::remove(stringObject(key)); }

    class Iterate : public SortedSet_::Iterate_ {
    public:
        explicit Iterate(SortedSet const* set) : Iterate_(set) {}
        bool next(S& out)
        {
            com::Object* o;
            return stringOut(Iterate_::next(o), o, out);
        }
    };
};

}  // namespace adt
