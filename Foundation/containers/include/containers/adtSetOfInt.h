// A set of plain values (integers, or raw pointers kept unretained) in insertion
// order, searched linearly.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtLinkedOf.h"

namespace adt {

class SetOfInt : public Linked_ {
public:
    using Value = std::uintptr_t;

    SetOfInt();

    bool contains(Value value) const { return containsWord(value); }
    bool first(Value& out) const { return firstWord(out); }
    bool last(Value& out) const { return lastWord(out); }
    bool single(Value& out) const { return singleWord(out); }
    bool insert(Value value) { return insertWord(value); }
    bool insertFirst(Value value) { return insertFirstWord(value); }
    bool insertAfter(Value value, Value existing) { return insertAfterWord(value, existing); }
    bool insertBefore(Value value, Value existing) { return insertBeforeWord(value, existing); }
    bool remove(Value value) { return removeWord(value); }
    void removeAll() { freeAll(); }
    void insertAll(SetOfInt const* other) { insertAllWords(other); }
    void subtract(SetOfInt const* other) { subtractWords(other); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(SetOfInt* set);
        explicit Iterate_(SetOfInt const* set);
        bool next(Value& out) { return nextWord(out); }
        bool insertAndIterate(Value value) { return insertAndIterateWord(value); }
        bool insert(Value value) { return insertWord(value); }
        using Cursor_::remove;
        bool remove(Value value) { return removeWord(value); }
    };
};

// Typed form over SetOfInt: V is an integer or a raw pointer type.
template <class V>
class SetOf : public LinkedOf<SetOfInt, V> {};

// Raw pointers kept as plain values: neither retained nor released.
template <class T>
class SetOfPointer : public SetOf<T*> {};

}  // namespace adt
