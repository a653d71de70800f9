// Holder of an interface pointer whose object is a com::Object, owning one reference of it.
#pragma once

#include "core/comException.h"
#include "core/comObject.h"

namespace com {

template <class I>
class Dynamic {
public:
    Dynamic() = default;
    Dynamic(I* pointer) { assign(pointer); }
    Dynamic(const Dynamic& other) { assign(other._pointer); }
    ~Dynamic()
    {
        // The cast of a held pointer succeeded when it was stored, so this cannot raise.
        const Object* old = _pointer ? objectOf(_pointer) : nullptr;
        _pointer = nullptr;
        com::release(old);
    }

    Dynamic& operator=(I* pointer)
    {
        assign(pointer);
        return *this;
    }
    Dynamic& operator=(const Dynamic& other)
    {
        assign(other._pointer);
        return *this;
    }

    // Raises "safe!=0" when the old pointer's object is not a com::Object and "object!=0"
    // when the new one's is not; a failed assertion leaves the holder unchanged.
    void assign(I* pointer)
    {
        const Object* safe = nullptr;
        if (_pointer) {
            safe = objectOf(_pointer);
            COM_ASSERT(safe!=0);  // the spelling is the assertion text
        }
        const Object* object = nullptr;
        if (pointer) {
            object = objectOf(pointer);
            COM_ASSERT(object!=0);
        }
        _pointer = pointer;
        com::retain(object);
        com::release(safe);
    }
    void clear() { assign(nullptr); }

    I* get() const { return _pointer; }
    I* operator->() const { return _pointer; }
    operator I*() const { return _pointer; }
    explicit operator bool() const { return _pointer != nullptr; }

private:
    static const Object* objectOf(I* pointer)
    {
        if constexpr (std::is_base_of_v<Object, I>)
            return pointer;
        else
            return dynamic_cast<const Object*>(pointer);
    }

    I* _pointer = nullptr;
};

}  // namespace com
