// A sequence of plain values (integers or raw pointers), duplicates allowed; nothing is retained.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtWord.h"

namespace adt {

class ListOfInt : public Linked_ {
public:
    using Value = std::uintptr_t;

    ListOfInt();

    bool contains(Value value) const { return containsWord(value); }
    bool first(Value& out) const { return firstWord(out); }
    bool last(Value& out) const { return lastWord(out); }
    bool single(Value& out) const { return singleWord(out); }
    bool append(Value value) { return insertWord(value); }
    bool prepend(Value value) { return insertFirstWord(value); }
    bool insertAfter(Value value, Value existing) { return insertAfterWord(value, existing); }
    bool insertBefore(Value value, Value existing) { return insertBeforeWord(value, existing); }
    bool remove(Value value) { return removeWord(value); }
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
        bool remove(Value value) { return removeWord(value); }
    };
};

// Typed form over ListOfInt: V is an integer or a raw pointer type.
template <class V>
class ListOf : public ListOfInt {
public:
    bool contains(V value) const { return ListOfInt::contains(toWord(value)); }
    bool first(V& out) const
    {
        Value w;
        return wordOut(ListOfInt::first(w), w, out);
    }
    bool last(V& out) const
    {
        Value w;
        return wordOut(ListOfInt::last(w), w, out);
    }
    bool single(V& out) const
    {
        Value w;
        return wordOut(ListOfInt::single(w), w, out);
    }
    bool append(V value) { return ListOfInt::append(toWord(value)); }
    bool prepend(V value) { return ListOfInt::prepend(toWord(value)); }
    bool insertAfter(V value, V existing) { return ListOfInt::insertAfter(toWord(value), toWord(existing)); }
    bool insertBefore(V value, V existing) { return ListOfInt::insertBefore(toWord(value), toWord(existing)); }
    bool remove(V value) { return ListOfInt::remove(toWord(value)); }
    bool removeFirst(V& out)
    {
        Value w;
        return wordOut(ListOfInt::removeFirst(w), w, out);
    }
    bool removeLast(V& out)
    {
        Value w;
        return wordOut(ListOfInt::removeLast(w), w, out);
    }

    class Iterate : public Iterate_ {
    public:
        explicit Iterate(ListOf* list) : Iterate_(list) {}
        explicit Iterate(ListOf const* list) : Iterate_(list) {}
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

}  // namespace adt
