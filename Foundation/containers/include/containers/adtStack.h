// A stack of objects, retained while they are on it.
#pragma once

#include "containers/adtWord.h"
#include "core/comObject.h"

namespace adt {

class Stack_ : public com::Object {
public:
    Stack_() = default;
    ~Stack_() override;

    void push(com::Object* item);
    // The top item leaves autoreleased: valid until the current pool drains.
    bool pop(com::Object*& out);
    bool top(com::Object*& out) const;
    // Frees the top node and releases its item at once.
    bool drop();
    void clear();
    bool isEmpty() const { return _top == nullptr; }

    struct Node {
        Node* below;
        com::Object* item;
    };

    // From the top down; must not outlive a change that frees the node it holds.
    class Iterate_ : public com::DisableCopying {
    public:
        explicit Iterate_(Stack_ const* stack) : _link(stack ? &stack->_top : nullptr) {}
        bool next(com::Object*& out);

    private:
        Node* const* _link;
    };

protected:
    void dealloc() override;

private:
    Node* _top = nullptr;
};

template <class T>
class Stack : public Stack_ {
public:
    void push(T* item) { Stack_::push(item); }
    bool pop(T*& out)
    {
        com::Object* o;
        return objectOut(Stack_::pop(o), o, out);
    }
    bool top(T*& out) const
    {
        com::Object* o;
        return objectOut(Stack_::top(o), o, out);
    }

    class Iterate : public Stack_::Iterate_ {
    public:
        explicit Iterate(Stack const* stack) : Iterate_(stack) {}
        bool next(T*& out)
        {
            com::Object* o;
            bool r = Iterate_::next(o);
            out = static_cast<T*>(o);
            return r;
        }
    };
};

}  // namespace adt
