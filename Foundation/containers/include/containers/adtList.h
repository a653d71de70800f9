// Lists of objects, duplicates allowed; List<unsigned int> is the list of integers.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtLinkedOf.h"
#include "containers/adtListOfInt.h"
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

// Objects of class T, retained while they are in the list. Strings by their buffers: each
// string made separately is its own element.
template <class T>
class List : public LinkedOf<List_, T> {};

template <>
class List<unsigned int> : public ListOf<unsigned int> {};

}  // namespace adt
