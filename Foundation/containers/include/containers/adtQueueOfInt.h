// A first-in first-out queue of plain values.
#pragma once

#include "containers/adtWord.h"
#include "core/comObject.h"

namespace adt {

class QueueOfInt : public com::Object {
public:
    using Value = std::uintptr_t;

    QueueOfInt() = default;
    ~QueueOfInt() override;

    void push(Value value);
    bool pop(Value& out);
    bool first(Value& out) const;
    bool removeFirst();
    void removeAll();
    bool isEmpty() const { return _head == nullptr; }

    struct Node {
        Node* next;
        Value value;
    };

    // Holds a raw position: the queue must not change while it is in use.
    class Iterate_ : public com::DisableCopying {
    public:
        explicit Iterate_(QueueOfInt const* queue) : _next(queue ? queue->_head : nullptr) {}
        bool next(Value& out);

    private:
        Node const* _next;
    };

protected:
    void dealloc() override;

private:
    Node* _head = nullptr;
    Node* _tail = nullptr;
};

template <class V>
class QueueOf : public QueueOfInt {
public:
    void push(V value) { QueueOfInt::push(toWord(value)); }
    bool pop(V& out)
    {
        Value w;
        return wordOut(QueueOfInt::pop(w), w, out);
    }
    bool first(V& out) const
    {
        Value w;
        return wordOut(QueueOfInt::first(w), w, out);
    }

    class Iterate : public Iterate_ {
    public:
        explicit Iterate(QueueOf const* queue) : Iterate_(queue) {}
        bool next(V& out)
        {
            Value w;
            return wordOut(Iterate_::next(w), w, out);
        }
    };
};

template <class V>
class Queue;

template <>
class Queue<unsigned int> : public QueueOf<unsigned int> {};

}  // namespace adt
