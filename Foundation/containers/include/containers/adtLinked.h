// The linked-list design shared by lists, insertion-ordered sets and sorted lists.
//
// Elements live in a doubly linked chain between two sentinel nodes embedded in
// the container. The head's previous pointer and the tail's next pointer point at
// the sentinel itself; that self-link is how every walk recognises an end. Items
// are words: objects retained by the container (counted cores) or plain values
// (integers and raw pointers, which are never retained).
//
// A cursor stands on the element it returned last and can insert next to it or
// mark it for removal; the marked node is freed by the cursor's next step, so a
// walk may remove every element it meets.
#pragma once

#include "containers/adtWord.h"
#include "core/comObject.h"

#include <cstdint>

namespace adt {

struct LinkNode {
    LinkNode* next;
    LinkNode* previous;
    std::uintptr_t item;
};

class Linked_ : public com::Object {
public:
    // Assertion texts of a core's cursors: those of the lists and those of the sets.
    struct Texts {
        char const* insertAndIterate;
        char const* insert;
        char const* remove;
    };
    static Texts const listTexts;
    static Texts const setTexts;

    int count() const;
    bool isEmpty() const { return _head.next == &_tail; }

    class Cursor_ : public com::DisableCopying {
    public:
        // Marks the current element; the next step frees it. False before the
        // first step, after the end, or when a removal is already pending.
        bool remove();

    protected:
        Cursor_(Linked_ const* container, bool constant, Texts const& texts, char const* file);
        bool nextWord(std::uintptr_t& out);
        bool nextObject(com::Object*& out);
        bool insertAndIterateWord(std::uintptr_t word);
        bool insertWord(std::uintptr_t word);
        bool removeWord(std::uintptr_t word);

    private:
        void assertChangeable(char const* text) const;
        bool onElement() const;

        Linked_* _container;
        Texts const* _texts;
        char const* _file;
        bool _constant;
        LinkNode* _current;
        bool _pending = false;
    };

protected:
    Linked_(bool counted, bool unique);
    ~Linked_() override;
    void dealloc() override;

    bool containsWord(std::uintptr_t word) const { return findWord(word) != nullptr; }
    LinkNode* findWord(std::uintptr_t word) const;
    bool firstWord(std::uintptr_t& out) const;
    bool lastWord(std::uintptr_t& out) const;
    bool singleWord(std::uintptr_t& out) const;
    bool firstObject(com::Object*& out) const;
    bool lastObject(com::Object*& out) const;
    bool singleObject(com::Object*& out) const;
    // Unlinks the first or last node; its object leaves autoreleased, so the
    // caller never holds a freed object.
    bool takeFirstAutoreleased(com::Object*& out);
    bool takeLastAutoreleased(com::Object*& out);

    // Links a new node between previous and previous->next, retaining a counted item.
    LinkNode* linkAfter(LinkNode* previous, std::uintptr_t word);
    // Unlinks and frees a node, releasing a counted item; returns the node that followed.
    LinkNode* freeNode(LinkNode* node);
    // Unlinks and frees a node without releasing its item: the caller takes its reference.
    std::uintptr_t takeNode(LinkNode* node);
    bool removeWord(std::uintptr_t word);
    void freeAll();

    bool takeFirstWord(std::uintptr_t& out);
    bool takeLastWord(std::uintptr_t& out);

    // Placing words; in a set (unique) nothing is added when the word is present anywhere.
    bool placeWord(LinkNode* previous, std::uintptr_t word);
    bool insertWord(std::uintptr_t word);
    bool insertFirstWord(std::uintptr_t word);
    bool insertAfterWord(std::uintptr_t word, std::uintptr_t existing);
    bool insertBeforeWord(std::uintptr_t word, std::uintptr_t existing);
    void insertAllWords(Linked_ const* other);
    void subtractWords(Linked_ const* other);

    LinkNode _head;
    LinkNode _tail;

private:
    bool _counted;
    bool _unique;
};

// The shared, self-linked empty node on which cursors over a missing container stand.
LinkNode* emptyLinkNode();

}  // namespace adt
