// Elects: short lists of up to 20 choices a page shows under one of its links, each with its own
// action, run with the item's number and object once the list has gone (qvElectWindow.h).
//
// An elect is filled by adding an item and then setting the last added item's properties. An add
// beyond 20 items is refused, and the setters then change nothing until an add succeeds again:
// they would otherwise replace the 20th item's text, action or state, and a click on item 20
// would run another item's action. The items retain their actions and objects. GUI thread only.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "system/comClosure.h"

namespace qv {

class Elect : public com::Object {
public:
    static constexpr int Capacity = 20;
    using Action = com::Closure<int, com::Object*>;

    class Item : public com::DisableCopying {
    public:
        // Calls the action, when set, with the number and the object.
        void run();

        const com::String& detail() const { return _detail; }
        const Action& action() const { return _action; }
        bool enabled() const { return _enabled; }
        bool separator() const { return _separator; }
        int number() const { return _number; }
        com::Object* object() const { return _object; }
        bool marked() const { return _marked; }
        const com::String& text() const { return _text; }

    private:
        friend class Elect;
        void reset();

        com::String _detail;
        Action _action;
        bool _enabled = true;
        bool _separator = false;
        int32_t _number = 0;
        com::Retained<com::Object> _object;
        bool _marked = false;
        com::String _text;
    };

    static Elect* create();
    void dealloc() override;

    // False, changing nothing, when 20 items are in use.
    bool addItem(const com::String& text);
    bool addItemFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A horizontal line between groups of items; it is never chosen. False when full.
    bool addSeparator();
    void setItemDetail(const com::String& detail);
    void setItemEnabled(bool enabled);
    void setItemValue(int number);
    void setItemMarked(bool marked);
    void setItemObject(com::Object* object);
    void setItemClosure(const Action& action);

    // Throws e::OutOfBounds ("qv::Elect") outside 0 to count - 1.
    Item& item(int index);
    int count() const { return _count; }
    // The same items, actions and objects shared; autoreleased.
    Elect* copy() const;

private:
    // The item the setters change: the last added, or none after a refused add.
    Item* settable();

    Item _items[Capacity];
    int32_t _count = 0;
    bool _refused = false;
};

}  // namespace qv
