/*
 * Keeps objects last in, first out in a linked chain, holding one reference to each non-null item.
 * A null item is a valid entry, so success is told by the returned flag.
 */
#include "containers/adtStack.h"

namespace adt {

Stack_::~Stack_() { clear(); }

void Stack_::dealloc()
{
    clear();
    com::Object::dealloc();
}

void Stack_::push(com::Object* item)
{
    _top = new Node{_top, item};
    if (item)
        item->retain();
}

bool Stack_::pop(com::Object*& out)
{
    Node* node = _top;
    if (!node)
        return false;
    _top = node->below;
    out = node->item;
    delete node;
    // The stack's reference is handed to the autorelease pool, so the caller can still use the
    // item after the pop.
    if (out)
        out->autorelease();
    return true;
}

bool Stack_::top(com::Object*& out) const
{
    if (!_top)
        return false;
    out = _top->item;
    return true;
}

bool Stack_::drop()
{
    Node* node = _top;
    if (!node)
        return false;
    _top = node->below;
    // The node is unlinked and deleted before the release, which may run code that uses this
    // stack.
    com::Object* item = node->item;
    delete node;
    if (item)
        item->release();
    return true;
}

void Stack_::clear()
{
    while (drop()) {
    }
}

bool Stack_::Iterate_::next(com::Object*& out)
{
    out = nullptr;
    if (!_link || !*_link)
        return false;
    Node* node = *_link;
    out = node->item;
    // The cursor keeps the address of a link inside this node, so the node must outlive the next
    // step.
    _link = &node->below;
    return true;
}

}  // namespace adt
