// An ordered set of 32-bit integers in a threaded AVL tree.
#pragma once

#include "containers/adtTree.h"
#include "containers/adtWord.h"

namespace adt {

class SortedSetOfInt : public TreeCore_ {
public:
    SortedSetOfInt();

    bool insert(std::int32_t value) { return _tree.insert(toWord(value), 0, false); }
    bool remove(std::int32_t value) { return _tree.remove(toWord(value)); }
    bool contains(std::int32_t value) const { return _tree.find(toWord(value)) != nullptr; }
    // False and 0 when absent.
    bool find(std::int32_t& out, std::int32_t value) const;
    void removeAll() { _tree.clear(); }
    void validate() const { check(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(SortedSetOfInt const* set) : Cursor_(set) {}
        bool next(std::int32_t& out)
        {
            std::uintptr_t key, value;
            if (!nextPair(key, value))
                return false;
            out = static_cast<std::int32_t>(key);
            return true;
        }
    };
};

template <class V>
class SortedSetOf : public SortedSetOfInt {
public:
    bool insert(V value) { return SortedSetOfInt::insert(static_cast<std::int32_t>(value)); }
    bool remove(V value) { return SortedSetOfInt::remove(static_cast<std::int32_t>(value)); }
    bool contains(V value) const { return SortedSetOfInt::contains(static_cast<std::int32_t>(value)); }
    bool find(V& out, V value) const
    {
        std::int32_t found;
        bool result = SortedSetOfInt::find(found, static_cast<std::int32_t>(value));
        out = static_cast<V>(found);
        return result;
    }

    class Iterate : public Iterate_ {
    public:
        explicit Iterate(SortedSetOf const* set) : Iterate_(set) {}
        bool next(V& out)
        {
            std::int32_t value;
            if (!Iterate_::next(value))
                return false;
            out = static_cast<V>(value);
            return true;
        }
    };
};

}  // namespace adt
