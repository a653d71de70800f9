// A list of objects kept in the order of a comparator; equal items keep the order
// in which they were inserted, and the same object may be stored twice.
#pragma once

#include "containers/adtCompare.h"
#include "containers/adtLinked.h"
#include "containers/adtLinkedOf.h"
#include "containers/adtString.h"
#include "containers/adtWord.h"

namespace adt {

class SortedList_ : public Linked_ {
public:
    explicit SortedList_(Comparator comparator);

    bool insert(com::Object* item);
    bool contains(com::Object const* item) const { return containsWord(word(item)); }
    bool first(com::Object*& out) const { return firstObject(out); }
    bool last(com::Object*& out) const { return lastObject(out); }
    bool single(com::Object*& out) const { return singleObject(out); }
    bool remove(com::Object const* item) { return removeWord(word(item)); }
    // The item leaves the list autoreleased: it stays valid until the current pool drains.
    bool removeFirst(com::Object*& out) { return takeFirstAutoreleased(out); }
    bool removeLast(com::Object*& out) { return takeLastAutoreleased(out); }
    void clear() { freeAll(); }

    // Walks in list order; a sorted list offers no insertion through its cursor.
    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(SortedList_* list);
        explicit Iterate_(SortedList_ const* list);
        bool next(com::Object*& out) { return nextObject(out); }
        using Cursor_::remove;
        bool remove(com::Object const* item) { return removeWord(word(item)); }
    };

private:
    Comparator _comparator;
};

template <class T>
class SortedList : public LinkedOf<SortedList_, T> {
public:
    using Compare = int (*)(T const*, T const*);
    explicit SortedList(Compare compare) : LinkedOf<SortedList_, T>(Comparator::of<T>(compare)) {}
};

// Strings in the order of a string comparison (byte order, null first, unless told).
template <>
class SortedList<com::String> : public LinkedOf<SortedList_, com::String> {
public:
    explicit SortedList(StringCompare compare = &compareStrings) : LinkedOf(stringComparator(compare)) {}
};

}  // namespace adt
