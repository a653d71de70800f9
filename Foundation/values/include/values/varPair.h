// A variable holding two variables, such as a pair of record identities.
#pragma once

#include "values/varVariable.h"

#include <typeinfo>

namespace var {

template <class A, class B>
class Pair : public Variable {
public:
    Pair() = default;
    Pair(A* first, B* second) : _first(first), _second(second) {}
    static Pair* create(A* first, B* second) { return com::autorelease(new Pair(first, second)); }

    int kind() const override { return KindPair; }
    // Takes over the references of a pair of exactly this kind; false, and nothing
    // changes, for any other variable.
    bool assign(Variable* other) override
    {
        if (!other || typeid(*other) != typeid(Pair))
            return false;
        auto* pair = static_cast<Pair*>(other);
        _first = pair->_first;
        _second = pair->_second;
        return true;
    }
    void dealloc() override
    {
        _first.clear();
        _second.clear();
        Variable::dealloc();
    }

    A* first() const { return _first; }
    B* second() const { return _second; }
    void setFirst(A* first) { _first = first; }
    void setSecond(B* second) { _second = second; }

private:
    com::Retained<A> _first;
    com::Retained<B> _second;
};

}  // namespace var
