// A set of constant objects by identity, kept in insertion order. The objects are
// retained (their counts are not part of their constant state) but never changed.
#pragma once

#include "containers/adtLinked.h"
#include "containers/adtWord.h"

namespace adt {

class SetOfConst : public Linked_ {
public:
    SetOfConst();

    bool contains(com::Object const* item) const { return containsWord(word(item)); }
    bool first(com::Object const*& out) const
    {
        com::Object* o;
        return objectOut(firstObject(o), o, out);
    }
    bool last(com::Object const*& out) const
    {
        com::Object* o;
        return objectOut(lastObject(o), o, out);
    }
    bool single(com::Object const*& out) const
    {
        com::Object* o;
        return objectOut(singleObject(o), o, out);
    }
    bool insert(com::Object const* item) { return insertWord(word(item)); }
    bool prepend(com::Object const* item) { return insertFirstWord(word(item)); }
    bool insertAfter(com::Object const* item, com::Object const* anchor)
    {
        return insertAfterWord(word(item), word(anchor));
    }
    bool insertBefore(com::Object const* item, com::Object const* anchor)
    {
        return insertBeforeWord(word(item), word(anchor));
    }
    void insertAll(SetOfConst const* other) { insertAllWords(other); }
    bool remove(com::Object const* item) { return removeWord(word(item)); }
    void removeAllOf(SetOfConst const* other) { subtractWords(other); }
    void removeAll() { freeAll(); }

    class Iterate_ : public Cursor_ {
    public:
        explicit Iterate_(SetOfConst* set);
        explicit Iterate_(SetOfConst const* set);
        bool next(com::Object const*& out)
        {
            std::uintptr_t w;
            bool r = nextWord(w);
            out = object(w);
            return r;
        }
        bool insertAndIterate(com::Object const* item) { return insertAndIterateWord(word(item)); }
        bool insert(com::Object const* item) { return insertWord(word(item)); }
        using Cursor_::remove;
        bool remove(com::Object const* item) { return removeWord(word(item)); }
    };
};

}  // namespace adt
