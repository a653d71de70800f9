// A list of objects kept in the order of a comparator; equal items keep the order
// in which they were inserted, and the same object may be stored twice.
#pragma once

#include "containers/adtCompare.h"
#include "containers/adtLinked.h"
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
class SortedList : public SortedList_ {
public:
    using Compare = int (*)(T const*, T const*);
    explicit SortedList(Compare compare) : SortedList_(Comparator::of<T>(compare)) {}

    bool insert(T* item) { return SortedList_::insert(item); }
    bool contains(T const* item) const { return SortedList_::contains(item); }
    bool first(T*& out) const
    {
        com::Object* o;
        return objectOut(SortedList_::first(o), o, out);
    }
    bool last(T*& out) const
    {
        com::Object* o;
        return objectOut(SortedList_::last(o), o, out);
    }
    bool single(T*& out) const
    {
        com::Object* o;
        return objectOut(SortedList_::single(o), o, out);
    }
    bool remove(T const* item) { return SortedList_::remove(item); }
    bool removeFirst(T*& out)
    {
        com::Object* o;
        return objectOut(SortedList_::removeFirst(o), o, out);
    }
    bool removeLast(T*& out)
    {
        com::Object* o;
        return objectOut(SortedList_::removeLast(o), o, out);
    }

    class Iterate : public SortedList_::Iterate_ {
    public:
        explicit Iterate(SortedList* list) : Iterate_(list) {}
        explicit Iterate(SortedList const* list) : Iterate_(list) {}
        bool next(T*& out)
        {
            com::Object* o;
            bool r = Iterate_::next(o);
            out = static_cast<T*>(o);
            return r;
        }
        using Cursor_::remove;
        bool remove(T const* item) { return Iterate_::remove(item); }
    };
};

// Strings in the order of a string comparison (byte order, null first, unless told).
template <>
class SortedList<com::String> : public SortedList_ {
public:
    using S = com::String;
    explicit SortedList(StringCompare compare = &compareStrings) : SortedList_(stringComparator(compare)) {}

    bool insert(S const& item) { return SortedList_::insert(stringObject(item)); }
    bool contains(S const& item) const { return SortedList_::contains(stringObject(item)); }
    bool first(S& out) const
    {
        com::Object* o;
        return stringOut(SortedList_::first(o), o, out);
    }
    bool last(S& out) const
    {
        com::Object* o;
        return stringOut(SortedList_::last(o), o, out);
    }
    bool single(S& out) const
    {
        com::Object* o;
        return stringOut(SortedList_::single(o), o, out);
    }
    bool remove(S const& item) { return SortedList_::remove(stringObject(item)); }
    bool removeFirst(S& out)
    {
        com::Object* o;
        return stringOut(SortedList_::removeFirst(o), o, out);
    }
    bool removeLast(S& out)
    {
        com::Object* o;
        return stringOut(SortedList_::removeLast(o), o, out);
    }

    class Iterate : public SortedList_::Iterate_ {
    public:
        explicit Iterate(SortedList* list) : Iterate_(list) {}
        explicit Iterate(SortedList const* list) : Iterate_(list) {}
        bool next(S& out)
        {
            com::Object* o;
            bool r = Iterate_::next(o);
            out = stringOf(o);
            return r;
        }
        using Cursor_::remove;
        bool remove(S const& item) { return Iterate_::remove(stringObject(item)); }
    };
};

}  // namespace adt
