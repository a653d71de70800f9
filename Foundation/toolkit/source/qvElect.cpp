#include "toolkit/qvElect.h"

#include "core/comException.h"

namespace qv {

void Elect::Item::run()
{
    // The action may drop the last reference to the elect that holds this item.
    Action action = _action;
    com::Retained<com::Object> object = _object;
    action.call(_number, object.get());
}

void Elect::Item::reset()
{
    _detail = com::String();
    _action.clear();
    _enabled = true;
    _separator = false;
    _number = 0;
    _object.clear();
    _marked = false;
    _text = com::String();
}

Elect* Elect::create() { return com::autorelease(new Elect()); }

void Elect::dealloc()
{
    for (int i = 0; i < _count; ++i) {
        _items[i]._object.clear();
        _items[i]._action.clear();
    }
    _count = 0;
    com::Object::dealloc();
}

bool Elect::addItem(const com::String& text)
{
    if (_count >= Capacity) {
        _refused = true;
        return false;
    }
    _refused = false;
    Item& item = _items[_count++];
    item.reset();
    item._text = text;
    return true;
}

bool Elect::addItemFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    return addItem(text);
}

bool Elect::addSeparator()
{
    if (!addItem(com::String()))
        return false;
    _items[_count - 1]._separator = true;
    return true;
}

Elect::Item* Elect::settable() { return _count > 0 && !_refused ? &_items[_count - 1] : nullptr; }

void Elect::setItemDetail(const com::String& detail)
{
    if (Item* item = settable())
        item->_detail = detail;
}

void Elect::setItemEnabled(bool enabled)
{
    if (Item* item = settable())
        item->_enabled = enabled;
}

void Elect::setItemValue(int number)
{
    if (Item* item = settable())
        item->_number = number;
}

void Elect::setItemMarked(bool marked)
{
    if (Item* item = settable())
        item->_marked = marked;
}

void Elect::setItemObject(com::Object* object)
{
    if (Item* item = settable())
        item->_object = object;
}

void Elect::setItemClosure(const Action& action)
{
    if (Item* item = settable())
        item->_action = action;
}

Elect::Item& Elect::item(int index)
{
    if (index < 0 || index >= _count)
        throw e::OutOfBounds(com::String("qv::Elect"));
    return _items[index];
}

Elect* Elect::copy() const
{
    Elect* copy = create();
    for (int i = 0; i < _count; ++i) {
        const Item& from = _items[i];
        Item& to = copy->_items[i];
        to._detail = from._detail;
        to._action = from._action;
        to._enabled = from._enabled;
        to._separator = from._separator;
        to._number = from._number;
        to._object = from._object;
        to._marked = from._marked;
        to._text = from._text;
    }
    copy->_count = _count;
    return copy;
}

}  // namespace qv
