// What every formatting member of a workbook shares (fonts, formats, colours, styles, shared texts
// and formulas): a weak link to its book and a use count beside the reference count.
//
// A cell, row or column that takes a style, a style that takes a font, format, colour or parent, a
// font that takes a colour, a text run that takes a font and a cell that takes a text each add one
// use and one reference to what they take (excel::Use does both), and give both back when they let
// it go. The book removes a member only when no one uses it; a removed member's book is null.
#pragma once

#include <cstdint>

#include "core/comException.h"
#include "core/comObject.h"

namespace excel {

class Book;

class Member : public com::Object {
public:
    Book* book() const { return _book; }
    int32_t usedCount() const { return _usedCount; }
    // A use and a reference.
    void use()
    {
        retain();
        ++_usedCount;
    }
    // Gives back a use and its reference.
    void unuse()
    {
        COM_ASSERT(_usedCount>0);
        --_usedCount;
        release();
    }

protected:
    explicit Member(Book* book) : _book(book) {}

private:
    friend class Book;
    // First, so that it fills the object header's last four bytes.
    int32_t _usedCount = 0;

protected:
    Book* _book;
};

// A field that uses a member: setting it uses the new member before it gives back the old one.
template <class T>
class Use {
public:
    Use() = default;
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() { clear(); }

    void set(T* member)
    {
        if (member)
            member->use();
        T* old = _member;
        _member = member;
        if (old)
            old->unuse();
    }
    void clear()
    {
        T* old = _member;
        _member = nullptr;
        if (old)
            old->unuse();
    }
    T* get() const { return _member; }
    T* operator->() const { return _member; }
    explicit operator bool() const { return _member != nullptr; }

private:
    T* _member = nullptr;
};

}  // namespace excel
