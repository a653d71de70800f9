/*
 * Keeps integers first in, first out in a singly linked chain that owns its nodes. Values join at
 * the tail and leave at the head, and both the destructor and dealloc empty the chain.
 */
#include "containers/adtQueueOfInt.h"

namespace adt {

QueueOfInt::~QueueOfInt() { removeAll(); }

void QueueOfInt::dealloc()
{
    removeAll();
    com::Object::dealloc();
}

void QueueOfInt::push(Value value)
{
    auto* node = new Node{nullptr, value};
    if (_tail)
        _tail->next = node;
    else
        _head = node;
    _tail = node;
}

bool QueueOfInt::first(Value& out) const
{
    if (!_head)
        return false;
    out = _head->value;
    return true;
}

bool QueueOfInt::pop(Value& out)
{
    if (!first(out))
        return false;
    removeFirst();
    return true;
}

bool QueueOfInt::removeFirst()
{
    Node* node = _head;
    if (!node)
        return false;
    _head = node->next;
    // The deleted node was also the tail; a stale _tail would make the next push write to freed
    // memory.
    if (!_head)
        _tail = nullptr;
    delete node;
    return true;
}

void QueueOfInt::removeAll()
{
    while (removeFirst()) {
    }
}

bool QueueOfInt::Iterate_::next(Value& out)
{
    if (!_next)
        return false;
    out = _next->value;
    _next = _next->next;
    return true;
}

}  // namespace adt
