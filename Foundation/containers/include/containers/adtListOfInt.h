// A sequence of plain values (integers or raw pointers), duplicates allowed; nothing is retained.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtLinkedOf.h"

namespace adt {

// Forwards each call to the word operations of the linked chain, with the value itself as the
// stored word. ListOf adds the types: LinkedOf turns a V into a word on the way in and back on the
// way out.
class ListOfInt : public Linked_ {
public:
    using Value = std::uintptr_t;

    ListOfInt();

    bool contains(Value value) const { return containsWord(value); }
    bool first(Value& out) const { return firstWord(out); }
    bool last(Value& out) const { return lastWord(out); }
    bool single(Value& out) const { return singleWord(out); }
    // LinkedOf offers append only while this call compiles, so renaming it here silently drops it
    // from ListOf.
    bool append(Value value) { return insertWord(value); }
    bool prepend(Value value) { return insertFirstWord(value); }
    bool insertAfter(Value value, Value existing) { return insertAfterWord(value, existing); }
    bool insertBefore(Value value, Value existing) { return insertBeforeWord(value, existing); }
    bool remove(Value value) { return removeWord(value); }
    // Unlike List_, nothing is autoreleased: a plain value carries no reference to hand over.
    bool removeFirst(Value& out) { return takeFirstWord(out); }
    bool removeLast(Value& out) { return takeLastWord(out); }
    void clear() { freeAll(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(ListOfInt* list);
        explicit Iterate_(ListOfInt const* list);
        bool next(Value& out) { return nextWord(out); }
        bool insertAndIterate(Value value) { return insertAndIterateWord(value); }
        bool insert(Value value) { return insertWord(value); }
        using Cursor_::remove;
        // Hides the inherited remove() that marks the current element, hence the using
        // declaration.
        bool remove(Value value) { return removeWord(value); }
    };
};

// Typed form over ListOfInt: V is an integer or a raw pointer type.
template <class V>
class ListOf : public LinkedOf<ListOfInt, V> {};

}  // namespace adt
