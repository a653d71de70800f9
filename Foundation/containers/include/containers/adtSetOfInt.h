// A set of plain values (integers, or raw pointers kept unretained) in insertion
// order, searched linearly.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtWord.h"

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
class SetOf : public SetOfInt {
public:
    bool contains(V value) const { return SetOfInt::contains(toWord(value)); }
    bool first(V& out) const
    {
        Value w;
        return wordOut(SetOfInt::first(w), w, out);
    }
    bool last(V& out) const
    {
        Value w;
        return wordOut(SetOfInt::last(w), w, out);
    }
    bool single(V& out) const
    {
        Value w;
        return wordOut(SetOfInt::single(w), w, out);
    }
    bool insert(V value) { return SetOfInt::insert(toWord(value)); }
    bool insertFirst(V value) { return SetOfInt::insertFirst(toWord(value)); }
    bool insertAfter(V value, V existing) { return SetOfInt::insertAfter(toWord(value), toWord(existing)); }
    bool insertBefore(V value, V existing) { return SetOfInt::insertBefore(toWord(value), toWord(existing)); }
    bool remove(V value) { return SetOfInt::remove(toWord(value)); }

    class Iterate : public Iterate_ {
    public:
        explicit Iterate(SetOf* set) : Iterate_(set) {}
        explicit Iterate(SetOf const* set) : Iterate_(set) {}
        bool next(V& out)
        {
            Value w;
            bool r = Iterate_::next(w);
            out = fromWord<V>(w);
            return r;
        }
        bool insertAndIterate(V value) { return Iterate_::insertAndIterate(toWord(value)); }
        bool insert(V value) { return Iterate_::insert(toWord(value)); }
        using Cursor_::remove;
        bool remove(V value) { return Iterate_::remove(toWord(value)); }
    };
};

// Raw pointers kept as plain values: neither retained nor released.
template <class T>
class SetOfPointer : public SetOf<T*> {};

}  // namespace adt
