// Lists of objects, duplicates allowed; List<unsigned int> is the list of integers.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtListOfInt.h"
#include "containers/adtString.h"
#include "containers/adtWord.h"

namespace adt {

class List_ : public Linked_ {
public:
    List_();

    bool contains(com::Object const* item) const { return containsWord(word(item)); }
    bool first(com::Object*& out) const { return firstObject(out); }
    bool last(com::Object*& out) const { return lastObject(out); }
    bool single(com::Object*& out) const { return singleObject(out); }
    bool append(com::Object* item) { return insertWord(word(item)); }
    bool prepend(com::Object* item) { return insertFirstWord(word(item)); }
    bool insertAfter(com::Object* item, com::Object const* existing)
    {
        return insertAfterWord(word(item), word(existing));
    }
    bool insertBefore(com::Object* item, com::Object const* existing)
    {
        return insertBeforeWord(word(item), word(existing));
    }
    bool remove(com::Object const* item) { return removeWord(word(item)); }
    // The item leaves the list autoreleased: it stays valid until the current pool drains.
    bool removeFirst(com::Object*& out) { return takeFirstAutoreleased(out); }
    bool removeLast(com::Object*& out) { return takeLastAutoreleased(out); }
    void clear() { freeAll(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(List_* list);
        explicit Iterate_(List_ const* list);
        bool next(com::Object*& out) { return nextObject(out); }
        bool insertAndIterate(com::Object* item) { return insertAndIterateWord(word(item)); }
        bool insert(com::Object* item) { return insertWord(word(item)); }
        using Cursor_::remove;
        bool remove(com::Object const* item) { return removeWord(word(item)); }
    };
};

template <class T>
class List : public List_ {
public:
    bool contains(T const* item) const { return List_::contains(item); }
    bool first(T*& out) const
    {
        com::Object* o;
        return objectOut(List_::first(o), o, out);
    }
    bool last(T*& out) const
    {
        com::Object* o;
        return objectOut(List_::last(o), o, out);
    }
    bool single(T*& out) const
    {
        com::Object* o;
        return objectOut(List_::single(o), o, out);
    }
    bool append(T* item) { return List_::append(item); }
    bool prepend(T* item) { return List_::prepend(item); }
    bool insertAfter(T* item, T const* existing) { return List_::insertAfter(item, existing); }
    bool insertBefore(T* item, T const* existing) { return List_::insertBefore(item, existing); }
    bool remove(T const* item) { return List_::remove(item); }
    bool removeFirst(T*& out)
    {
        com::Object* o;
        return objectOut(List_::removeFirst(o), o, out);
    }
    bool removeLast(T*& out)
    {
        com::Object* o;
        return objectOut(List_::removeLast(o), o, out);
    }

    class Iterate : public List_::Iterate_ {
    public:
        explicit Iterate(List* list) : Iterate_(list) {}
        explicit Iterate(List const* list) : Iterate_(list) {}
        bool next(T*& out)
        {
            com::Object* o;
            bool r = Iterate_::next(o);
            out = static_cast<T*>(o);
            return r;
        }
        bool insertAndIterate(T* item) { return Iterate_::insertAndIterate(item); }
        bool insert(T* item) { return Iterate_::insert(item); }
        using Cursor_::remove;
        bool remove(T const* item) { return Iterate_::remove(item); }
    };
};

template <>
class List<unsigned int> : public ListOf<unsigned int> {};

// Strings by their buffers: each string made separately is its own element.
template <>
class List<com::String> : public List_ {
public:
    using S = com::String;
    bool contains(S const& item) const { return List_::contains(stringObject(item)); }
    bool first(S& out) const
    {
        com::Object* o;
        return stringOut(List_::first(o), o, out);
    }
    bool last(S& out) const
    {
        com::Object* o;
        return stringOut(List_::last(o), o, out);
    }
    bool single(S& out) const
    {
        com::Object* o;
        return stringOut(List_::single(o), o, out);
    }
    bool append(S const& item) { return List_::append(stringObject(item)); }
    bool prepend(S const& item) { return List_::prepend(stringObject(item)); }
    bool insertAfter(S const& item, S const& existing)
    {
        return List_::insertAfter(stringObject(item), stringObject(existing));
    }
    bool insertBefore(S const& item, S const& existing)
    {
        return List_::insertBefore(stringObject(item), stringObject(existing));
    }
    bool remove(S const& item) { return List_::remove(stringObject(item)); }
    bool removeFirst(S& out)
    {
        com::Object* o;
        return stringOut(List_::removeFirst(o), o, out);
    }
    bool removeLast(S& out)
    {
        com::Object* o;
        return stringOut(List_::removeLast(o), o, out);
    }

    class Iterate : public List_::Iterate_ {
    public:
        explicit Iterate(List* list) : Iterate_(list) {}
        explicit Iterate(List const* list) : Iterate_(list) {}
        bool next(S& out)
        {
            com::Object* o;
            bool r = Iterate_::next(o);
            out = stringOf(o);
            return r;
        }
        bool insertAndIterate(S const& item) { return Iterate_::insertAndIterate(stringObject(item)); }
        bool insert(S const& item) { return Iterate_::insert(stringObject(item)); }
        using Cursor_::remove;
        bool remove(S const& item) { return Iterate_::remove(stringObject(item)); }
    };
};

}  // namespace adt
