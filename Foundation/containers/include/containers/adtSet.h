// Sets of objects by identity, kept in insertion order and searched linearly.
// Set<unsigned int> is the set of integers; Set<T const> the set of constant objects.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtLinkedOf.h"
#include "containers/adtSetOfConst.h"
#include "containers/adtSetOfInt.h"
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

// Objects of class T, retained while they are members. Strings by their buffers: each string
// made separately is its own member, so the same wording may be a member twice.
template <class T>
class Set : public LinkedOf<Set_, T> {};

template <>
class Set<unsigned int> : public SetOf<unsigned int> {};

template <class T>
class Set<T const> : public LinkedOf<SetOfConst, T const> {};

}  // namespace adt
