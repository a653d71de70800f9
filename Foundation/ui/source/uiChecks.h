// The failures of the toolkit's drawing classes: a failed GDI call becomes e::Win32 named after
// the call, with the stand-in's error number; a failed argument check becomes e::Assertion with
// the check's text as the system has always written it.
#pragma once

#include "core/comException.h"
#include "core/comObject.h"
#include "ui/winCanvas.h"
#include "ui/winGdi.h"

namespace win {

[[noreturn]] inline void throwWin32(const char* function) { throw e::Win32(gdi::lastError(), com::String(function)); }

// Deletes a drawing object's handle, if any, when its owner goes.
inline void deleteHandle(HGDIOBJ& handle)
{
    if (handle != nullptr) {
        gdi::deleteObject(handle);
        handle = nullptr;
    }
}

// Selects an object into the canvas's context for a scope; answers what was selected before.
inline HGDIOBJ selectForScope(Canvas& canvas, HGDIOBJ object, const char* failure)
{
    HGDIOBJ previous = gdi::selectObject(canvas.handle(), object);
    if (previous == nullptr)
        throwWin32(failure);
    return previous;
}

// A new pen or brush of a colour, autoreleased; a failure releases the half-made object.
template <class T>
T* createForColour(int sysColor, COLORREF colour)
{
    com::Retained<T> object;
    object.adopt(new T());
    object->set(sysColor, colour);
    return com::autorelease(object.take());
}

// The system checks even objects passed by reference; a pointer parameter keeps the compiler
// from judging the check away with a warning.
inline bool isPresent(const void* object) { return object != nullptr; }

}  // namespace win

#define UI_CHECK(condition, text)                                                                                      \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            throw ::e::Assertion(text, __FILE__, __LINE__);                                                            \
    } while (0)
