// The typed form shared by the lists and sets on the linked design.
//
// LinkedOf<Core, V> wraps an untyped linked core (List_, Set_, SortedList_, SetOfConst, or the
// word cores ListOfInt and SetOfInt) for items of type V, passing each item through Item<V>
// (adtItem.h) on its way in and out. An operation exists exactly where the core has it: a set
// keeps insert and insertFirst, a list append and prepend, a sorted list only its own insert.
// The typed container and its cursor derive from the core and the core's cursor, add no state
// and override nothing; ownership is the core's (objects retained, plain values not).
#pragma once

#include "containers/adtItem.h"
#include "containers/adtLinked.h"

namespace adt {

template <class Core, class V>
class LinkedOf : public Core {
    using I = Item<V>;
    using In = typename I::In;
    using Key = typename I::Key;
    using Out = typename I::Out;
    using Held = typename I::Core;

    // What the core's operation hands out, typed; out changes only when it hands one out.
    template <class Self, class Operation>
    static bool handOut(Self* self, Operation operation, Out& out)
    {
        Held held{};
        if (!(self->*operation)(held))
            return false;
        out = I::out(held);
        return true;
    }

public:
    using Core::Core;

    bool contains(Key item) const { return Core::contains(I::in(item)); }
    bool first(Out& out) const { return handOut(this, &Core::first, out); }
    bool last(Out& out) const { return handOut(this, &Core::last, out); }
    bool single(Out& out) const { return handOut(this, &Core::single, out); }

    bool append(In item) requires requires(Core& core) { core.append(I::in(item)); }
    {
        return Core::append(I::in(item));
    }
    bool prepend(In item) requires requires(Core& core) { core.prepend(I::in(item)); }
    {
        return Core::prepend(I::in(item));
    }
    bool insert(In item) requires requires(Core& core) { core.insert(I::in(item)); }
    {
        return Core::insert(I::in(item));
    }
    bool insertFirst(In item) requires requires(Core& core) { core.insertFirst(I::in(item)); }
    {
        return Core::insertFirst(I::in(item));
    }
    bool insertAfter(In item, Key existing) requires requires(Core& core)
    {
        core.insertAfter(I::in(item), I::in(existing));
    }
    {
        return Core::insertAfter(I::in(item), I::in(existing));
    }
    bool insertBefore(In item, Key existing) requires requires(Core& core)
    {
        core.insertBefore(I::in(item), I::in(existing));
    }
    {
        return Core::insertBefore(I::in(item), I::in(existing));
    }

    bool remove(Key item) { return Core::remove(I::in(item)); }
    bool removeFirst(Out& out) requires requires(Core& core, Held& held) { core.removeFirst(held); }
    {
        return handOut(this, &Core::removeFirst, out);
    }
    bool removeLast(Out& out) requires requires(Core& core, Held& held) { core.removeLast(held); }
    {
        return handOut(this, &Core::removeLast, out);
    }

    class Iterate : public Core::Iterate_ {
        using Cursor = typename Core::Iterate_;

    public:
        explicit Iterate(LinkedOf* container) : Cursor(container) {}
        explicit Iterate(LinkedOf const* container) : Cursor(container) {}

        // After the end out is none (null, empty or 0).
        bool next(Out& out)
        {
            Held held{};
            bool found = Cursor::next(held);
            out = I::out(held);
            return found;
        }
        bool insertAndIterate(In item) requires requires(Cursor& cursor) { cursor.insertAndIterate(I::in(item)); }
        {
            return Cursor::insertAndIterate(I::in(item));
        }
        bool insert(In item) requires requires(Cursor& cursor) { cursor.insert(I::in(item)); }
        {
            return Cursor::insert(I::in(item));
        }
        using Linked_::Cursor_::remove;
        bool remove(Key item) { return Cursor::remove(I::in(item)); }
    };
};

}  // namespace adt
