// A variable holding a reference to any object, to hand it between pages and threads.
#pragma once

#include "values/varVariable.h"

#include <typeinfo>

namespace var {

template <class T>
class Pointer : public Variable {
public:
    Pointer() = default;
    explicit Pointer(T* object) : _object(object) {}
    static Pointer* create(T* object) { return com::autorelease(new Pointer(object)); }

    int kind() const override { return KindPointer; }
    // Shares the object of a pointer to the same type; false, and nothing changes,
    // for any other variable (a pointer to another type included).
    bool assign(Variable* other) override
    {
        if (!other || typeid(*other) != typeid(Pointer))
            return false;
        _object = static_cast<Pointer*>(other)->_object;
        return true;
    }
    void dealloc() override
    {
        _object.clear();
        Variable::dealloc();
    }

    T* object() const { return _object; }
    void setObject(T* object) { _object = object; }

private:
    com::Retained<T> _object;
};

}  // namespace var
