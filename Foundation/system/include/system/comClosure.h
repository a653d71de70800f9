// Closures: the callback value of the whole system.
//
// A closure binds one target object (not retained) to one of its member functions; calling
// the closure calls that function on that object. Its kind is the list of argument types, 0
// to 5 of them, with com::Null filling the unused positions:
//
//     com::Closure<qv::Link*> clicked;
//     clicked.bind(this, &ThisPage::linkClicked);   // void ThisPage::linkClicked(qv::Link*)
//     clicked.call(link);                            // an empty closure does nothing
//
// The callable behind a closure is a reference-counted Pointer that copies share. A handler
// may clear, rebind or destroy the very closure that is calling it. Operations that take a
// callback as an argument take a Pointer, made with `make` (autoreleased).
//
// The argument-less kind also has the GUI hand-off form: `com::callInGuiThread(closure)` runs
// the closure on the GUI thread and waits (see comCallGui.h).
#pragma once

#include <utility>

#include "core/comObject.h"
#include "system/comCallGui.h"

namespace com {

// Fills the unused argument positions of a closure kind.
struct Null {};

namespace closure {

template <class... Ts>
struct Arguments {};

template <class List, class T>
struct Prepend;
template <class... Ts, class T>
struct Prepend<Arguments<Ts...>, T> {
    using type = Arguments<T, Ts...>;
};

// The used argument types: those before the first com::Null.
template <class... Ts>
struct Used {
    using type = Arguments<>;
};
template <class... Rest>
struct Used<Null, Rest...> {
    using type = Arguments<>;
};
template <class T, class... Rest>
struct Used<T, Rest...> {
    using type = typename Prepend<typename Used<Rest...>::type, T>::type;
};

template <class List>
class Kind;

template <class... Ts>
class Kind<Arguments<Ts...>> {
public:
    // The abstract callable of a kind.
    class Pointer : public Object {
    public:
        virtual void call(Ts... arguments) = 0;
    };

    // The one concrete callable: a target and one of its member functions.
    template <class T>
    class MemberPointer : public Pointer {
    public:
        using Method = void (T::*)(Ts...);
        MemberPointer(T* target, Method method) : _target(target), _method(method) {}
        // Nothing of this object is touched after the method returns: the method may
        // release the last reference to it.
        void call(Ts... arguments) override { (_target->*_method)(std::forward<Ts>(arguments)...); }

    private:
        T* _target;
        Method _method;
    };
};

// The GUI hand-off form exists for the argument-less kind only.
template <class K>
struct HandOff {};

template <>
struct HandOff<Kind<Arguments<>>> {
    // Runs the Pointer of a non-empty closure on the GUI thread. It does not retain the
    // Pointer: the maker's closure holds it for the whole hand-off.
    class Parameter : public CallGui {
    public:
        explicit Parameter(Kind<Arguments<>>::Pointer* pointer) : _pointer(pointer) {}
        void run() override { _pointer->call(); }

    private:
        Kind<Arguments<>>::Pointer* _pointer;
    };
};

}  // namespace closure

template <class A1 = Null, class A2 = Null, class A3 = Null, class A4 = Null, class A5 = Null>
class Closure : public closure::HandOff<closure::Kind<typename closure::Used<A1, A2, A3, A4, A5>::type>> {
    using Kind = closure::Kind<typename closure::Used<A1, A2, A3, A4, A5>::type>;

public:
    using Pointer = typename Kind::Pointer;
    template <class T>
    using MemberPointer = typename Kind::template MemberPointer<T>;

    Closure() = default;
    template <class T>
    Closure(T* target, typename MemberPointer<T>::Method method)
    {
        _pointer.adopt(new MemberPointer<T>(target, method));
    }
    Closure(const Closure& other) = default;
    Closure& operator=(const Closure& other)
    {
        _pointer.assign(other._pointer.get());
        return *this;
    }
    // A Pointer received here is retained, never adopted; null empties the closure.
    Closure& operator=(Pointer* pointer)
    {
        _pointer.assign(pointer);
        return *this;
    }

    // Replaces whatever the closure held; the previous Pointer goes first, so it is freed
    // before the new one is made unless a copy still shares it.
    template <class T>
    void bind(T* target, typename MemberPointer<T>::Method method)
    {
        _pointer.clear();
        _pointer.adopt(new MemberPointer<T>(target, method));
    }
    void clear() { _pointer.clear(); }

    bool isEmpty() const { return !_pointer; }
    Pointer* pointer() const { return _pointer.get(); }

    template <class... Ts>
    void call(Ts&&... arguments) const
    {
        if (Pointer* pointer = _pointer.get())
            pointer->call(std::forward<Ts>(arguments)...);
    }

    // A new Pointer for target and method, autoreleased: the caller holds no reference.
    template <class T>
    static Pointer* make(T* target, typename MemberPointer<T>::Method method)
    {
        return com::autorelease(new MemberPointer<T>(target, method));
    }

private:
    Retained<Pointer> _pointer;
};

// Runs an argument-less closure on the GUI thread and waits for it: directly when the calling
// thread is the GUI thread, else through a Parameter handed to com::CallGui::callRetained.
// A failure there (a refusal by the calling thread's willCallGui included) is thrown here as
// e::Failure with the line "Exception in GUI thread (through com::Closure)". An empty closure
// does nothing.
void callInGuiThread(const Closure<>& closure);

}  // namespace com
