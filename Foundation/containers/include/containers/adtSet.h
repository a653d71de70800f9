// Sets of objects by identity, kept in insertion order and searched linearly.
// Set<unsigned int> is the set of integers; Set<T const> the set of constant objects.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtSetOfConst.h"
#include "containers/adtSetOfInt.h"
#include "containers/adtString.h"
#include "containers/adtWord.h"

namespace adt {

class Set_ : public Linked_ {
public:
    Set_();

    bool contains(com::Object const* item) const { return containsWord(word(item)); }
    bool first(com::Object*& out) const { return firstObject(out); }
    bool last(com::Object*& out) const { return lastObject(out); }
    bool single(com::Object*& out) const { return singleObject(out); }
    bool insert(com::Object* item) { return insertWord(word(item)); }
    bool insertFirst(com::Object* item) { return insertFirstWord(word(item)); }
    bool insertAfter(com::Object* item, com::Object const* existing)
    {
        return insertAfterWord(word(item), word(existing));
    }
    bool insertBefore(com::Object* item, com::Object const* existing)
    {
        return insertBeforeWord(word(item), word(existing));
    }
    bool remove(com::Object const* item) { return removeWord(word(item)); }
    void clear() { freeAll(); }
    void insertAll(Set_ const* other) { insertAllWords(other); }
    void subtract(Set_ const* other) { subtractWords(other); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(Set_* set);
        explicit Iterate_(Set_ const* set);
        bool next(com::Object*& out) { return nextObject(out); }
        bool insertAndIterate(com::Object* item) { return insertAndIterateWord(word(item)); }
        bool insert(com::Object* item) { return insertWord(word(item)); }
        using Cursor_::remove;
        bool remove(com::Object const* item) { return removeWord(word(item)); }
    };
};

template <class T>
class Set : public Set_ {
public:
    bool contains(T const* item) const { return Set_::contains(item); }
    bool first(T*& out) const
    {
        com::Object* o;
        return objectOut(Set_::first(o), o, out);
    }
    bool last(T*& out) const
    {
        com::Object* o;
        return objectOut(Set_::last(o), o, out);
    }
    bool single(T*& out) const
    {
        com::Object* o;
        return objectOut(Set_::single(o), o, out);
    }
    bool insert(T* item) { return Set_::insert(item); }
    bool insertFirst(T* item) { return Set_::insertFirst(item); }
    bool insertAfter(T* item, T const* existing) { return Set_::insertAfter(item, existing); }
    bool insertBefore(T* item, T const* existing) { return Set_::insertBefore(item, existing); }
    bool remove(T const* item) { return Set_::remove(item); }

    class Iterate : public Set_::Iterate_ {
    public:
        explicit Iterate(Set* set) : Iterate_(set) {}
        explicit Iterate(Set const* set) : Iterate_(set) {}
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
class Set<unsigned int> : public SetOf<unsigned int> {};

// Strings by their buffers: each string made separately is its own member, so
// the same wording may be a member twice.
template <>
class Set<com::String> : public Set_ {
public:
    using S = com::String;
    bool contains(S const& item) const { return Set_::contains(stringObject(item)); }
    bool first(S& out) const
    {
        com::Object* o;
        return stringOut(Set_::first(o), o, out);
    }
    bool last(S& out) const
    {
        com::Object* o;
        return stringOut(Set_::last(o), o, out);
    }
    bool single(S& out) const
    {
        com::Object* o;
        return stringOut(Set_::single(o), o, out);
    }
    bool insert(S const& item) { return Set_::insert(stringObject(item)); }
    bool insertFirst(S const& item) { return Set_::insertFirst(stringObject(item)); }
    bool insertAfter(S const& item, S const& existing)
    {
        return Set_::insertAfter(stringObject(item), stringObject(existing));
    }
    bool insertBefore(S const& item, S const& existing)
    {
        return Set_::insertBefore(stringObject(item), stringObject(existing));
    }
    bool remove(S const& item) { return Set_::remove(stringObject(item)); }

    class Iterate : public Set_::Iterate_ {
    public:
        explicit Iterate(Set* set) : Iterate_(set) {}
        explicit Iterate(Set const* set) : Iterate_(set) {}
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

template <class T>
class Set<T const> : public SetOfConst {
public:
    bool contains(T const* item) const { return SetOfConst::contains(item); }
    bool first(T const*& out) const
    {
        com::Object const* o;
        return objectOut(SetOfConst::first(o), o, out);
    }
    bool last(T const*& out) const
    {
        com::Object const* o;
        return objectOut(SetOfConst::last(o), o, out);
    }
    bool single(T const*& out) const
    {
        com::Object const* o;
        return objectOut(SetOfConst::single(o), o, out);
    }
    bool insert(T const* item) { return SetOfConst::insert(item); }
    bool prepend(T const* item) { return SetOfConst::prepend(item); }
    bool insertAfter(T const* item, T const* anchor) { return SetOfConst::insertAfter(item, anchor); }
    bool insertBefore(T const* item, T const* anchor) { return SetOfConst::insertBefore(item, anchor); }
    bool remove(T const* item) { return SetOfConst::remove(item); }

    class Iterate : public SetOfConst::Iterate_ {
    public:
        explicit Iterate(Set* set) : Iterate_(set) {}
        explicit Iterate(Set const* set) : Iterate_(set) {}
        bool next(T const*& out)
        {
            com::Object const* o;
            bool r = Iterate_::next(o);
            out = static_cast<T const*>(o);
            return r;
        }
        bool insertAndIterate(T const* item) { return Iterate_::insertAndIterate(item); }
        bool insert(T const* item) { return Iterate_::insert(item); }
        using Cursor_::remove;
        bool remove(T const* item) { return Iterate_::remove(item); }
    };
};

}  // namespace adt
