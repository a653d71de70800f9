// Intrusive, ordered parent-child relations.
//
// The parent class derives from com::Contains<Parent, Child>, which holds the
// ends of the list; the child class derives from com::Contains<Parent, Child>::Item,
// which holds its links and a back pointer to its parent. Linking never
// allocates. Each Parent/Child pair is its own base class, so a class may be the
// child (or the parent) of several relations at once, with independent links.
//
// When Child derives from com::Object the relation holds one reference to each
// linked child; otherwise it only links. The parent is never retained by its
// children. Every check comes before the first write, so a refused call leaves
// the relation as it was.
#pragma once

#include "core/comException.h"
#include "core/comObject.h"

#include <cstdio>
#include <functional>
#include <type_traits>

namespace com {

template <class Parent, class Child>
class Contains {
public:
    static constexpr bool counted = std::is_base_of_v<Object, Child>;

    class Item {
    public:
        Item() = default;
        Item(Item const&) = delete;
        Item& operator=(Item const&) = delete;
        ~Item();

        Parent* parent() const { return _parent; }
        Child* next() const { return child(_next); }
        Child* previous() const { return child(_prev); }

    private:
        friend class Contains;
        // Links are kept to the Item part: they stay meaningful while a child is
        // being destroyed, when it can no longer be seen as a whole Child.
        Item* _next = nullptr;
        Parent* _parent = nullptr;
        Item* _prev = nullptr;
    };

    Contains() = default;
    Contains(Contains const&) = delete;
    Contains& operator=(Contains const&) = delete;
    ~Contains() { removeAll(); }

    Child* first() const { return child(_first); }
    Child* last() const { return child(_last); }
    int count() const
    {
        int result = 0;
        for (Item const* item = _first; item; item = item->_next)
            ++result;
        return result;
    }

    void add(Child* child)
    {
        check(child != nullptr, "child!=0", __LINE__);
        Item* item = child;
        check(item->_parent == nullptr, "item->_parent==0", __LINE__);
        insertAfterItem(item, _last);
        adopt(item);
    }

    void addFirst(Child* child)
    {
        check(child != nullptr, "child!=0", __LINE__);
        Item* item = child;
        check(item->_parent == nullptr, "item->_parent==0", __LINE__);
        insertAfterItem(item, nullptr);
        adopt(item);
    }

    // Links the child in front of the first child that sorts after it, else last,
    // so that equal children keep the order in which they were added. compare is
    // called on a child of the relation with the new child as its argument (a
    // member function pointer or any callable); a result above zero means the
    // child of the relation sorts after the new one.
    template <class Compare>
    void addSorted(Child* child, Compare compare)
    {
        check(child != nullptr, "child!=0", __LINE__);
        Item* item = child;
        check(item->_parent == nullptr, "item->_parent==0", __LINE__);
        insertAfterItem(item, findPlace(item, child, compare));
        adopt(item);
    }

    void addAfter(Child* child, Child* afterChild)
    {
        check(child != nullptr, "child!=0", __LINE__);
        check(afterChild != nullptr, "afterChild!=0", __LINE__);
        Item* item = child;
        Item* afterItem = afterChild;
        check(item->_parent == nullptr, "item->_parent==0", __LINE__);
        check(afterItem->_parent == self(), "afterItem->_parent==this", __LINE__);
        Item* prev = _first;
        while (prev && prev != afterItem)
            prev = prev->_next;
        check(prev == afterItem, "prev==afterItem", __LINE__);
        insertAfterItem(item, afterItem);
        adopt(item);
    }

    void addBefore(Child* child, Child* beforeChild)
    {
        check(child != nullptr, "child!=0", __LINE__);
        check(beforeChild != nullptr, "beforeChild!=0", __LINE__);
        Item* item = child;
        Item* beforeItem = beforeChild;
        check(item->_parent == nullptr, "item->_parent==0", __LINE__);
        check(beforeItem->_parent == self(), "beforeItem->_parent==this", __LINE__);
        Item* before = nullptr;
        Item* next = _first;
        while (next && next != beforeItem) {
            before = next;
            next = next->_next;
        }
        check(next == beforeItem, "next==beforeItem", __LINE__);
        insertAfterItem(item, before);
        adopt(item);
    }

    void remove(Child* child)
    {
        check(child != nullptr, "child!=0", __LINE__);
        Item* item = child;
        check(item->_parent == self(), "item->_parent==static_cast<Parent*>(this)", __LINE__);
        unlink(item);
        // Released last, when relation and child agree: the release may destroy the child.
        if constexpr (counted)
            child->release();
    }

    // Moves a linked child to the place that compare gives it; its reference stays.
    template <class Compare>
    void reposition(Child* child, Compare compare)
    {
        check(child != nullptr, "child!=0", __LINE__);
        Item* item = child;
        check(item->_parent == self(), "item->_parent==static_cast<Parent*>(this)", __LINE__);
        // The place is found before anything is unlinked, so that a comparator
        // that throws changes nothing.
        Item* before = findPlace(item, child, compare);
        detach(item);
        insertAfterItem(item, before);
    }

    void removeAll()
    {
        while (Item* item = _first) {
            unlink(item);
            // Released when the relation no longer holds it: the release may destroy the child.
            if constexpr (counted)
                child(item)->release();
        }
    }

    // Forward iterator. Its position is the link from which the next child will be
    // read, so children appended behind the walk are still met and removing any
    // child but the one last returned keeps the walk correct.
    class Iterate : public DisableCopying {
    public:
        explicit Iterate(Parent const* parent) : _position(parent ? &relation(parent)->_first : nullptr) {}
        Child* next()
        {
            if (!_position)
                return nullptr;
            Item* item = *_position;
            if (!item) {
                _position = nullptr;
                return nullptr;
            }
            _position = &item->_next;
            return child(item);
        }

    protected:
        Item* const* _position;
    };

    // An iterator that may remove the child it has just returned (or any other)
    // and go on with the child that followed it.
    class IterateWithRemove : public Iterate {
    public:
        using Iterate::Iterate;
        void remove(Child* child)
        {
            check(child != nullptr, "child!=0", __LINE__);
            Item* item = child;
            Parent* parent = item->_parent;
            check(parent != nullptr, "item->_parent!=0", __LINE__);
            Contains* owner = relation(parent);
            if (this->_position == &item->_next)
                this->_position = item->_prev ? &item->_prev->_next : &owner->_first;
            owner->remove(child);
        }
    };

private:
    static Child* child(Item* item) { return static_cast<Child*>(item); }
    static Contains* relation(Parent const* parent)
    {
        return const_cast<Contains*>(static_cast<Contains const*>(parent));
    }
    Parent* self() { return static_cast<Parent*>(this); }

    static void check(bool condition, char const* expression, int line)
    {
        if (!condition)
            throw e::Assertion(expression, __FILE__, line);
    }

    void adopt(Item* item)
    {
        item->_parent = self();
        if constexpr (counted)
            child(item)->retain();
    }

    // Clears a child's links after joining its neighbours; the parent stays set.
    void detach(Item* item)
    {
        if (item->_prev)
            item->_prev->_next = item->_next;
        else
            _first = item->_next;
        if (item->_next)
            item->_next->_prev = item->_prev;
        else
            _last = item->_prev;
        item->_next = item->_prev = nullptr;
    }

    void unlink(Item* item)
    {
        detach(item);
        item->_parent = nullptr;
    }

    // The child after which the new child goes (null: first), passing over the
    // child itself. Writes nothing.
    template <class Compare>
    Item* findPlace(Item* item, Child* newChild, Compare& compare)
    {
        Item* before = nullptr;
        for (Item* current = _first; current; current = current->_next) {
            if (current == item)
                continue;
            if (std::invoke(compare, child(current), newChild) > 0)
                return before;
            before = current;
        }
        return before;
    }

    void insertAfterItem(Item* item, Item* before)
    {
        Item* following = before ? before->_next : _first;
        item->_prev = before;
        item->_next = following;
        if (before)
            before->_next = item;
        else
            _first = item;
        if (following)
            following->_prev = item;
        else
            _last = item;
    }

    Item* _first = nullptr;
    Item* _last = nullptr;
};

template <class Parent, class Child>
Contains<Parent, Child>::Item::~Item()
{
    if (!_parent)
        return;
    Contains* owner = relation(_parent);
    owner->unlink(this);
    if constexpr (counted) {
        // A counted child is destroyed only after its last release, and the relation
        // holds one while it is linked: a linked counted child being destroyed means
        // its references were miscounted. Its neighbours are joined all the same; the
        // relation's reference is not released a second time.
        std::fprintf(stderr, "Assertion failed\n - Assertion: %s\n - File: %s, Line:%d\n", "item->_parent==0", __FILE__,
                     __LINE__);
    }
}

}  // namespace com
