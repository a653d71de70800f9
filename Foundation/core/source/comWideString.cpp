#include "core/comWideString.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comString.h"
#include "core/comUnicode.h"

namespace com {

// ---------------------------------------------------------------------------------------
// Unit comparisons

namespace {

inline char16_t fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

inline int sign(int difference) { return (difference > 0) - (difference < 0); }

// wcscmp and _wcsicmp on 16-bit units (ASCII letters folded to lower case in the second).
int compareUnits(const char16_t* a, const char16_t* b, bool ignoreCase)
{
    for (;; ++a, ++b) {
        const char16_t x = ignoreCase ? fold(*a) : *a;
        const char16_t y = ignoreCase ? fold(*b) : *b;
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
}

// wcsncmp and _wcsnicmp.
int compareUnitsUpTo(const char16_t* a, const char16_t* b, int n, bool ignoreCase)
{
    for (int i = 0; i < n; ++i) {
        const char16_t x = ignoreCase ? fold(a[i]) : a[i];
        const char16_t y = ignoreCase ? fold(b[i]) : b[i];
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
    return 0;
}

inline bool sameUnits(const char16_t* a, const char16_t* b, int n, bool ignoreCase)
{
    for (int i = 0; i < n; ++i) {
        if (ignoreCase ? fold(a[i]) != fold(b[i]) : a[i] != b[i])
            return false;
    }
    return true;
}

const char16_t emptyUnits[1] = {0};

}  // namespace

// ---------------------------------------------------------------------------------------
// Buffers

WideString::Ref::Ref(int capacity) : _capacity(capacity), _length(0) { characters()[0] = 0; }

void WideString::Ref::dealloc() {}

void WideString::Ref::operator delete(void* block) { ::operator delete(block); }

WideString::Ref* WideString::Ref::create(int capacity)
{
    if (capacity <= 0)
        throw e::Assertion("capacity>0", __FILE__, __LINE__);
    // Capacities follow the allocator steps of the layout the sizes were made for: a
    // 28-byte record and 16 bytes of bookkeeping; what the rounding gains becomes room.
    const int64_t requested = 28 + 16 + 2 * (int64_t(capacity) + 1);
    int64_t block = requested;
    if (requested > 4096) {
        block = (requested / 4096 + 1) * 4096;
    } else if (requested > 128) {
        block = (requested / 128 + 1) * 128;
    }
    const int64_t granted = capacity + (block - requested) / 2;
    if (granted > 0x3FFFFFF0)
        throw std::bad_alloc();
    void* memory = ::operator new(sizeof(Ref) + size_t(granted + 1) * sizeof(char16_t));
    return ::new (memory) Ref(int(granted));
}

void WideString::Ref::setLength(int length)
{
    _length = length;
    characters()[length] = 0;
}

bool WideString::Ref::truncate(int n)
{
    if (n >= _length)
        return true;
    if (!isUnique())
        return false;
    setLength(n < 0 ? 0 : n);
    return true;
}

bool WideString::Ref::removeLeading(int i)
{
    if (!isUnique())
        return false;
    if (i >= _length) {
        setLength(0);
    } else if (i > 0) {
        std::memmove(characters(), characters() + i, size_t(_length - i + 1) * sizeof(char16_t));
        _length -= i;
    }
    return true;
}

void WideString::Ref::hash(Hash& hash) const { hash.addWideCharacters(characters(), _length); }

// Its one zero unit lies right after the record, in the storage of emptyRef().
class WideString::EmptyRef : public WideString::Ref {
public:
    EmptyRef() : Ref(0) {}
};

WideString::Ref* WideString::emptyRef()
{
    // Built on first use and never destroyed, so that strings released during static
    // destruction in any order still find it; the extra reference keeps it never unique.
    alignas(EmptyRef) static unsigned char storage[sizeof(EmptyRef) + sizeof(char16_t)];
    static Ref* const empty = [] {
        Ref* ref = ::new (storage) EmptyRef();
        ref->retain();
        return ref;
    }();
    return empty;
}

// ---------------------------------------------------------------------------------------
// Holding

WideString::WideString(const WideString& other) : _(other._)
{
    if (_)
        _->retain();
}

WideString::WideString(WideString&& other) noexcept : _(other._) { other._ = nullptr; }

WideString::WideString(Ref* ref) : _(ref)
{
    if (_)
        _->retain();
}

WideString::WideString(const char16_t* text) { setText(text); }

WideString::~WideString()
{
    Ref* old = _;
    _ = nullptr;
    if (old)
        old->release();
}

WideString& WideString::operator=(const WideString& other)
{
    assign(other._);
    return *this;
}

WideString& WideString::operator=(WideString&& other) noexcept
{
    if (this != &other) {
        Ref* old = _;
        _ = other._;
        other._ = nullptr;
        if (old)
            old->release();
    }
    return *this;
}

void WideString::hold(Ref* ref)
{
    Ref* old = _;
    _ = ref;
    if (old)
        old->release();
}

void WideString::assign(const WideString& other) { assign(other._); }

void WideString::assign(Ref* ref)
{
    if (ref)
        ref->retain();
    hold(ref);
}

bool WideString::isUniqueRef() const { return _ && _ != emptyRef() && _->isUnique(); }

WideString::Ref* WideString::uniqueWithRoom(int n) const { return isUniqueRef() && _->_capacity >= n ? _ : nullptr; }

void WideString::clear()
{
    if (isUniqueRef()) {
        _->setLength(0);
    } else {
        assign(emptyRef());
    }
}

void WideString::reserve(int n)
{
    if (n <= 0)
        return;
    if (!_) {
        hold(Ref::create(n));
    } else if (_->_capacity < n) {
        Ref* ref = Ref::create(n);
        std::memcpy(ref->characters(), _->characters(), size_t(_->_length) * sizeof(char16_t));
        ref->setLength(_->_length);
        hold(ref);
    }
}

void WideString::clearWithCapacity(int n)
{
    if (n <= 0)
        return;
    if (Ref* ref = uniqueWithRoom(n)) {
        ref->setLength(0);
    } else {
        hold(Ref::create(n));
    }
}

void WideString::setCharacters(const char16_t* units, int n)
{
    if (!units || n <= 0) {
        clear();
        return;
    }
    Ref* ref = uniqueWithRoom(n);
    const bool fresh = !ref;
    if (fresh)
        ref = Ref::create(n);
    std::memmove(ref->characters(), units, size_t(n) * sizeof(char16_t));
    ref->setLength(n);
    if (fresh)
        hold(ref);
}

void WideString::setCharacter(char16_t c)
{
    if (!c) {
        clear();
        return;
    }
    setCharacters(&c, 1);
}

void WideString::setText(const char16_t* text)
{
    if (!text) {
        clear();
        return;
    }
    setCharacters(text, wideLength(text));
}

void WideString::setTextUpTo(const char16_t* text, int n)
{
    if (!text) {
        clear();
        return;
    }
    setCharacters(text, wideLengthUpTo(text, n));
}

WideString::Ref* WideString::createWithText(const char16_t* text) { return createWithTextUpTo(text, 0x7FFFFFFF); }

WideString::Ref* WideString::createWithTextUpTo(const char16_t* text, int n)
{
    const int length = wideLengthUpTo(text, n);
    if (length == 0)
        return emptyRef();
    Ref* ref = Ref::create(length);
    std::memcpy(ref->characters(), text, size_t(length) * sizeof(char16_t));
    ref->setLength(length);
    ref->autorelease();
    return ref;
}

// ---------------------------------------------------------------------------------------
// Decoding 8-bit text

void WideString::decode(const String& source, Encoding encoding)
{
    if (!isValidEncoding(encoding))
        throw e::Failure("Invalid encoding in WideString::decode()");
    const char* bytes = source.cString();
    const int length = source.length();
    const int needed = bytes ? decodedLength(encoding, bytes, length) : 0;
    Ref* ref = uniqueWithRoom(needed);
    if (!ref && needed == 0) {
        clear();
        return;
    }
    const bool fresh = !ref;
    if (fresh)
        ref = Ref::create(needed);
    ref->setLength(needed == 0 ? 0 : decodeInto(encoding, ref->characters(), ref->_capacity, bytes, length));
    if (fresh)
        hold(ref);
}

void WideString::decodeInPlace(const String& source, Encoding encoding)
{
    if (!isValidEncoding(encoding))
        throw e::Failure("Invalid encoding in WideString::decodeInPlace()");
    // The converters trust their room, so a buffer that is shared or too small is never
    // written: the text then goes into a new buffer as decode would put it.
    decode(source, encoding);
}

// ---------------------------------------------------------------------------------------
// Derived texts

void WideString::copyRange(const Ref* source, int i, int n)
{
    if (n <= 0) {
        clear();
        return;
    }
    if (source != _) {
        if (Ref* ref = uniqueWithRoom(n)) {
            std::memcpy(ref->characters(), source->characters() + i, size_t(n) * sizeof(char16_t));
            ref->setLength(n);
            return;
        }
    }
    // The source's units are read before this string lets its old buffer go.
    Ref* ref = Ref::create(n);
    std::memcpy(ref->characters(), source->characters() + i, size_t(n) * sizeof(char16_t));
    ref->setLength(n);
    hold(ref);
}

void WideString::setLeft(const WideString& source, int n)
{
    Ref* from = source._;
    if (!from || n <= 0) {
        clear();
        return;
    }
    if (from == _) {
        if (n >= _->_length)
            return;
        if (_->truncate(n))
            return;
    }
    copyRange(from, 0, n < from->_length ? n : from->_length);
}

void WideString::setFromIndex(const WideString& source, int i)
{
    Ref* from = source._;
    if (!from) {
        clear();
        return;
    }
    if (i <= 0) {
        assign(from);
        return;
    }
    if (from == _ && isUniqueRef()) {
        _->removeLeading(i);
        return;
    }
    if (i >= from->_length) {
        clear();
        return;
    }
    copyRange(from, i, from->_length - i);
}

void WideString::setSubstring(const WideString& source, int i, int n)
{
    if (i <= 0) {
        setLeft(source, i + n);
        return;
    }
    Ref* from = source._;
    if (!from || n <= 0 || i >= from->_length) {
        clear();
        return;
    }
    if (n > from->_length - i)
        n = from->_length - i;
    if (from == _ && isUniqueRef()) {
        std::memmove(_->characters(), _->characters() + i, size_t(n) * sizeof(char16_t));
        _->setLength(n);
        return;
    }
    copyRange(from, i, n);
}

void WideString::setTrimmedRight(const WideString& source)
{
    if (!source._) {
        clear();
        return;
    }
    const char16_t* units = source._->characters();
    int end = source._->_length;
    while (end > 0 && units[end - 1] == u' ')
        --end;
    setLeft(source, end);
}

void WideString::setTrimmedLeft(const WideString& source)
{
    if (!source._) {
        clear();
        return;
    }
    const char16_t* units = source._->characters();
    const int length = source._->_length;
    int start = 0;
    while (start < length && units[start] == u' ')
        ++start;
    if (start >= length && length > 0) {
        clear();
        return;
    }
    setFromIndex(source, start);
}

void WideString::setTrimmed(const WideString& source)
{
    if (!source._) {
        clear();
        return;
    }
    const char16_t* units = source._->characters();
    int start = 0;
    int end = source._->_length;
    while (start < end && units[start] == u' ')
        ++start;
    while (end > start && units[end - 1] == u' ')
        --end;
    if (start == end) {
        clear();
    } else if (start == 0) {
        setLeft(source, end);
    } else {
        setSubstring(source, start, end - start);
    }
}

void WideString::setCharacterAtIndex(int i, char16_t c)
{
    if (!_)
        throw e::Assertion("_!=0", __FILE__, __LINE__);
    if (!c)
        throw e::Assertion("as!=0", __FILE__, __LINE__);
    if (i < 0 || i >= _->_length)
        throw e::OutOfBounds("com::WideString::setCharacterAtIndex()");
    if (_->characters()[i] == c)
        return;
    if (!isUniqueRef())
        copyRange(_, 0, _->_length);
    _->characters()[i] = c;
}

// ---------------------------------------------------------------------------------------
// Appending

void WideString::appendCharacters(const char16_t* units, int n)
{
    if (!units || n <= 0)
        return;
    if (!_) {
        setCharacters(units, n);
        return;
    }
    const int length = _->_length;
    if (Ref* ref = uniqueWithRoom(length + n)) {
        std::memmove(ref->characters() + length, units, size_t(n) * sizeof(char16_t));
        ref->setLength(length + n);
        return;
    }
    // Grow in steps of 16 units so that repeated appends do not reallocate every time.
    Ref* ref = Ref::create((length + n + 15) & ~15);
    std::memcpy(ref->characters(), _->characters(), size_t(length) * sizeof(char16_t));
    std::memcpy(ref->characters() + length, units, size_t(n) * sizeof(char16_t));
    ref->setLength(length + n);
    hold(ref);
}

void WideString::appendCharacter(char16_t c)
{
    if (c)
        appendCharacters(&c, 1);
}

void WideString::appendText(const char16_t* text)
{
    if (text)
        appendCharacters(text, wideLength(text));
}

void WideString::appendTextUpTo(const char16_t* text, int n)
{
    if (text && n > 0)
        appendCharacters(text, wideLengthUpTo(text, n));
}

void WideString::append(const WideString& other)
{
    if (!other._ || other._->_length == 0)
        return;
    if (other._ == _) {
        // Appending a text to itself: keep the source alive while this string changes.
        WideString keep(other);
        appendCharacters(keep.cString(), keep.length());
        return;
    }
    appendCharacters(other._->characters(), other._->_length);
}

void WideString::appendSeparator(char16_t c)
{
    if (!c || isEmpty() || endsWithCharacter(c))
        return;
    appendCharacters(&c, 1);
}

// ---------------------------------------------------------------------------------------
// Queries

char16_t WideString::characterAtIndex(int i) const
{
    if (!_ || i < 0 || i >= _->_length)
        return 0;
    return _->characters()[i];
}

bool WideString::endsWithCharacter(char16_t c) const
{
    return _ && _->_length > 0 && _->characters()[_->_length - 1] == c;
}

bool WideString::equals(const WideString& other) const
{
    if (!other._)
        return false;
    return compareUnits(_ ? _->characters() : emptyUnits, other._->characters(), false) == 0;
}

bool WideString::equalsIgnoringCase(const WideString& other) const
{
    if (!other._)
        return false;
    return compareUnits(_ ? _->characters() : emptyUnits, other._->characters(), true) == 0;
}

int WideString::compareTo(const WideString& other) const { return compare(other.cString()); }

int WideString::compareToIgnoringCase(const WideString& other) const { return compareIgnoringCase(other.cString()); }

int WideString::compare(const char16_t* text) const
{
    if (!text)
        return 1;
    return compareUnits(_ ? _->characters() : emptyUnits, text, false);
}

int WideString::compareIgnoringCase(const char16_t* text) const
{
    if (!text)
        return 1;
    return compareUnits(_ ? _->characters() : emptyUnits, text, true);
}

namespace {

int compareCharactersOf(const WideString& string, const char16_t* text, int n, bool ignoreCase)
{
    if (!text || n < 0)
        return 1;
    const char16_t* own = string.isNull() ? emptyUnits : string.cString();
    const int order = compareUnitsUpTo(own, text, n, ignoreCase);
    if (order)
        return order;
    return string.length() > n ? 1 : 0;
}

int compareStringsOf(const WideString* a, const WideString* b, bool ignoreCase)
{
    const bool aNull = !a || a->isNull();
    const bool bNull = !b || b->isNull();
    if (aNull || bNull)
        return aNull && bNull ? 0 : (aNull ? -1 : 1);
    return compareUnits(a->cString(), b->cString(), ignoreCase);
}

}  // namespace

int WideString::compareCharacters(const char16_t* text, int n) const
{
    return compareCharactersOf(*this, text, n, false);
}

int WideString::compareCharactersIgnoringCase(const char16_t* text, int n) const
{
    return compareCharactersOf(*this, text, n, true);
}

int WideString::compareStrings(const WideString* a, const WideString* b) { return compareStringsOf(a, b, false); }

int WideString::compareStringsIgnoringCase(const WideString* a, const WideString* b)
{
    return compareStringsOf(a, b, true);
}

// ---------------------------------------------------------------------------------------
// Searching

bool WideString::find(char16_t c, int& index) const { return findAfter(-1, c, index); }

bool WideString::findAfter(int after, char16_t c, int& index) const
{
    if (!c)
        throw e::Assertion("character!=0", __FILE__, __LINE__);
    const int length = this->length();
    for (int i = after < 0 ? 0 : after + 1; i < length; ++i) {
        if (_->characters()[i] == c) {
            index = i;
            return true;
        }
    }
    return false;
}

bool WideString::findLast(char16_t c, int& index) const { return findLastAfter(-1, c, index); }

bool WideString::findLastAfter(int after, char16_t c, int& index) const
{
    if (!c)
        throw e::Assertion("character!=0", __FILE__, __LINE__);
    const int first = after < 0 ? 0 : after + 1;
    for (int i = length() - 1; i >= first; --i) {
        if (_->characters()[i] == c) {
            index = i;
            return true;
        }
    }
    return false;
}

bool WideString::contains(char16_t c) const
{
    int index;
    return find(c, index);
}

namespace {

bool findUnits(const WideString& string, int after, const char16_t* units, int n, bool ignoreCase, int& index)
{
    if (!units)
        throw e::Assertion("string!=0", __FILE__, __LINE__);
    if (n <= 0)
        return false;
    const char16_t* own = string.cString();
    const int last = string.length() - n;
    for (int i = after < 0 ? 0 : after + 1; i <= last; ++i) {
        if (sameUnits(own + i, units, n, ignoreCase)) {
            index = i;
            return true;
        }
    }
    return false;
}

}  // namespace

bool WideString::findText(const char16_t* units, int n, int& index) const
{
    return findUnits(*this, -1, units, n, false, index);
}

bool WideString::findTextAfter(int after, const char16_t* units, int n, int& index) const
{
    return findUnits(*this, after, units, n, false, index);
}

bool WideString::findTextIgnoringCase(const char16_t* units, int n, int& index) const
{
    return findUnits(*this, -1, units, n, true, index);
}

// ---------------------------------------------------------------------------------------
// Prefixes, suffixes and common prefixes

namespace {

bool prefix(const WideString& s, const char16_t* units, int n, bool ignoreCase)
{
    return n <= s.length() && sameUnits(s.isNull() ? emptyUnits : s.cString(), units, n, ignoreCase);
}

bool suffix(const WideString& s, const char16_t* units, int n, bool ignoreCase)
{
    return n <= s.length() && sameUnits(s.isNull() ? emptyUnits : s.cString() + s.length() - n, units, n, ignoreCase);
}

int common(const WideString& s, const char16_t* units, int n, bool ignoreCase)
{
    const int limit = n < s.length() ? n : s.length();
    int i = 0;
    while (i < limit && (ignoreCase ? fold(s.cString()[i]) == fold(units[i]) : s.cString()[i] == units[i]))
        ++i;
    return i;
}

}  // namespace

// Each test in its five forms: another string or buffer and a terminated text (null: no
// match), a text up to n (null counts as empty), and units with an exact count.
#define COM_WIDE_AFFIX(Result, Name, test, ignoreCase)                                                                 \
    Result WideString::Name(const WideString& other) const                                                             \
    {                                                                                                                  \
        return other.ref() ? test(*this, other.cString(), other.length(), ignoreCase) : Result();                      \
    }                                                                                                                  \
    Result WideString::Name(const Ref* other) const                                                                    \
    {                                                                                                                  \
        return other ? test(*this, other->characters(), other->length(), ignoreCase) : Result();                       \
    }                                                                                                                  \
    Result WideString::Name(const char16_t* text) const                                                                \
    {                                                                                                                  \
        return text ? test(*this, text, wideLength(text), ignoreCase) : Result();                                      \
    }                                                                                                                  \
    Result WideString::Name##UpTo(const char16_t* text, int n) const                                                   \
    {                                                                                                                  \
        return test(*this, text ? text : emptyUnits, wideLengthUpTo(text, n), ignoreCase);                             \
    }                                                                                                                  \
    Result WideString::Name(const char16_t* units, int n) const                                                        \
    {                                                                                                                  \
        return units || n <= 0 ? test(*this, units ? units : emptyUnits, n > 0 ? n : 0, ignoreCase) : Result();        \
    }

COM_WIDE_AFFIX(bool, hasPrefix, prefix, false)
COM_WIDE_AFFIX(bool, hasPrefixIgnoringCase, prefix, true)
COM_WIDE_AFFIX(bool, hasSuffix, suffix, false)
COM_WIDE_AFFIX(bool, hasSuffixIgnoringCase, suffix, true)
COM_WIDE_AFFIX(int, commonPrefixLength, common, false)
COM_WIDE_AFFIX(int, commonPrefixLengthIgnoringCase, common, true)
#undef COM_WIDE_AFFIX

// ---------------------------------------------------------------------------------------
// Formatting

namespace {

// Collects formatted units into a buffer of a given room and counts all of them, so that
// a caller whose room was too small learns the size to format again into.
struct WideOutput {
    char16_t* buffer;
    int room;
    int count = 0;

    void put(char16_t c)
    {
        if (count < room)
            buffer[count] = c;
        ++count;
    }
    void repeat(char16_t c, int n)
    {
        for (int i = 0; i < n; ++i)
            put(c);
    }
};

// An 8-bit character of an %hs or %hc argument as a UTF-16 unit (Windows-1252).
char16_t widen(char c) { return windows1252ToUnicode(static_cast<unsigned char>(c)); }

void putPadded(WideOutput& out, int length, int width, bool left, const auto& emit)
{
    if (!left && width > length)
        out.repeat(u' ', width - length);
    emit();
    if (left && width > length)
        out.repeat(u' ', width - length);
}

// Formats with the wide printf rules of the Windows runtime. Numbers go through the C
// library's printf with an equivalent 8-bit conversion; texts are copied unit by unit.
void formatWide(WideOutput& out, const char16_t* format, va_list arguments)
{
    const char16_t* p = format;
    while (*p) {
        if (*p != u'%') {
            out.put(*p++);
            continue;
        }
        const char16_t* start = p++;
        if (*p == u'%') {
            out.put(u'%');
            ++p;
            continue;
        }
        // flags
        char flags[8];
        int flagCount = 0;
        bool left = false;
        while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') {
            if (*p == u'-')
                left = true;
            if (flagCount < 7)
                flags[flagCount++] = char(*p);
            ++p;
        }
        flags[flagCount] = 0;
        // width and precision
        int width = 0;
        if (*p == u'*') {
            width = va_arg(arguments, int);
            if (width < 0) {
                width = -width;
                if (!left && flagCount < 7)
                    flags[flagCount++] = '-';
                flags[flagCount] = 0;
                left = true;
            }
            ++p;
        } else {
            while (*p >= u'0' && *p <= u'9')
                width = width * 10 + (*p++ - u'0');
        }
        int precision = -1;
        if (*p == u'.') {
            ++p;
            precision = 0;
            if (*p == u'*') {
                precision = va_arg(arguments, int);
                ++p;
            } else {
                while (*p >= u'0' && *p <= u'9')
                    precision = precision * 10 + (*p++ - u'0');
            }
        }
        // size
        enum Size { Default, Char, Short, Long, LongLong, SizeT, IntMax, PtrDiff, LongDouble, Wide } size = Default;
        if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
            size = LongLong;
            p += 3;
        } else if (p[0] == u'I' && p[1] == u'3' && p[2] == u'2') {
            size = Default;
            p += 3;
        } else if (*p == u'I') {
            size = SizeT;
            ++p;
        } else if (*p == u'h') {
            ++p;
            size = Short;
            if (*p == u'h') {
                size = Char;
                ++p;
            }
        } else if (*p == u'l') {
            ++p;
            size = Long;
            if (*p == u'l') {
                size = LongLong;
                ++p;
            }
        } else if (*p == u'w') {
            size = Wide;
            ++p;
        } else if (*p == u'z') {
            size = SizeT;
            ++p;
        } else if (*p == u'j') {
            size = IntMax;
            ++p;
        } else if (*p == u't') {
            size = PtrDiff;
            ++p;
        } else if (*p == u'L') {
            size = LongDouble;
            ++p;
        }
        const char16_t conversion = *p;
        if (!conversion) {
            // An unfinished conversion at the end is written as it stands.
            for (const char16_t* q = start; q < p; ++q)
                out.put(*q);
            break;
        }
        ++p;

        auto number = [&](const char* sizeText, char kind, auto value) {
            char conversionText[32];
            char text[128];
            std::snprintf(conversionText, sizeof conversionText, "%%%s*.*%s%c", flags, sizeText, kind);
            int n = std::snprintf(text, sizeof text, conversionText, width, precision, value);
            if (n < 0)
                return;
            if (n < int(sizeof text)) {
                for (int i = 0; i < n; ++i)
                    out.put(char16_t(static_cast<unsigned char>(text[i])));
                return;
            }
            char* large = new char[size_t(n) + 1];
            std::snprintf(large, size_t(n) + 1, conversionText, width, precision, value);
            for (int i = 0; i < n; ++i)
                out.put(char16_t(static_cast<unsigned char>(large[i])));
            delete[] large;
        };

        switch (conversion) {
        case u'd':
        case u'i':
            switch (size) {
            case Char: number("hh", 'd', (signed char)va_arg(arguments, int)); break;
            case Short: number("h", 'd', (short)va_arg(arguments, int)); break;
            case Long: number("l", 'd', va_arg(arguments, long)); break;
            case LongLong: number("ll", 'd', va_arg(arguments, long long)); break;
            case SizeT:
            case PtrDiff: number("t", 'd', va_arg(arguments, ptrdiff_t)); break;
            case IntMax: number("j", 'd', va_arg(arguments, intmax_t)); break;
            default: number("", 'd', va_arg(arguments, int)); break;
            }
            break;
        case u'u':
        case u'o':
        case u'x':
        case u'X': {
            const char kind = char(conversion);
            switch (size) {
            case Char: number("hh", kind, (unsigned char)va_arg(arguments, unsigned)); break;
            case Short: number("h", kind, (unsigned short)va_arg(arguments, unsigned)); break;
            case Long: number("l", kind, va_arg(arguments, unsigned long)); break;
            case LongLong: number("ll", kind, va_arg(arguments, unsigned long long)); break;
            case SizeT:
            case PtrDiff: number("z", kind, va_arg(arguments, size_t)); break;
            case IntMax: number("j", kind, va_arg(arguments, uintmax_t)); break;
            default: number("", kind, va_arg(arguments, unsigned)); break;
            }
            break;
        }
        case u'e':
        case u'E':
        case u'f':
        case u'F':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
            if (size == LongDouble) {
                number("L", char(conversion), va_arg(arguments, long double));
            } else {
                number("", char(conversion), va_arg(arguments, double));
            }
            break;
        case u'p': {
            void* pointer = va_arg(arguments, void*);
            char text[32];
            const int n = std::snprintf(text, sizeof text, "%016llX", (unsigned long long)(uintptr_t)pointer);
            putPadded(out, n, width, left, [&] {
                for (int i = 0; i < n; ++i)
                    out.put(char16_t(text[i]));
            });
            break;
        }
        case u'c':
        case u'C': {
            const bool narrow = conversion == u'C' ? size != Long && size != Wide : size == Short;
            const int value = va_arg(arguments, int);
            const char16_t unit = narrow ? widen(char(value)) : char16_t(value);
            putPadded(out, 1, width, left, [&] { out.put(unit); });
            break;
        }
        case u's':
        case u'S': {
            const bool narrow = conversion == u'S' ? size != Long && size != Wide : size == Short;
            if (narrow) {
                const char* text = va_arg(arguments, const char*);
                if (!text)
                    text = "(null)";
                int n = int(std::strlen(text));
                if (precision >= 0 && precision < n)
                    n = precision;
                putPadded(out, n, width, left, [&] {
                    for (int i = 0; i < n; ++i)
                        out.put(widen(text[i]));
                });
            } else {
                const char16_t* text = va_arg(arguments, const char16_t*);
                if (!text)
                    text = u"(null)";
                const int n = precision >= 0 ? wideLengthUpTo(text, precision) : wideLength(text);
                putPadded(out, n, width, left, [&] {
                    for (int i = 0; i < n; ++i)
                        out.put(text[i]);
                });
            }
            break;
        }
        case u'n':
            // Writing through an argument is refused, as the Windows runtime does by default.
            (void)va_arg(arguments, void*);
            break;
        default:
            // An unknown conversion is written as it stands.
            for (const char16_t* q = start; q < p; ++q)
                out.put(*q);
            break;
        }
    }
}

// The formatted text of a format: in the calling thread's rolling text pool when it
// fits a default wide reservation, else in a buffer of its own; the result is never cut.
class Formatted {
public:
    Formatted(const char16_t* format, va_list arguments)
    {
        va_list again;
        va_copy(again, arguments);
        WideReserve reserve;
        WideOutput out{reserve.buffer(), reserve.units()};
        formatWide(out, format, arguments);
        if (out.count < reserve.units()) {
            _length = out.count;
            _units = reserve.keep(out.count);
        } else {
            _own = Ref::create(out.count);
            WideOutput second{_own->characters(), _own->capacity()};
            formatWide(second, format, again);
            _own->setLength(out.count);
            _units = _own->characters();
            _length = out.count;
        }
        va_end(again);
    }
    ~Formatted()
    {
        if (_own)
            _own->release();
    }
    const char16_t* units() const { return _units; }
    int length() const { return _length; }

private:
    using Ref = WideString::Ref;
    const char16_t* _units = nullptr;
    int _length = 0;
    Ref* _own = nullptr;
};

}  // namespace

void WideString::format(const char16_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatList(format, arguments);
    va_end(arguments);
}

void WideString::formatList(const char16_t* format, va_list arguments)
{
    if (!format) {
        clear();
        return;
    }
    Formatted text(format, arguments);
    setCharacters(text.units(), text.length());
}

void WideString::appendFormat(const char16_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    appendFormatList(format, arguments);
    va_end(arguments);
}

void WideString::appendFormatList(const char16_t* format, va_list arguments)
{
    if (!format)
        return;
    Formatted text(format, arguments);
    appendCharacters(text.units(), text.length());
}

WideString WideString::createWithFormat(const char16_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WideString result = createWithFormatList(format, arguments);
    va_end(arguments);
    return result;
}

WideString WideString::createWithFormatList(const char16_t* format, va_list arguments)
{
    WideString result;
    if (!format) {
        result.assign(emptyRef());
    } else {
        result.formatList(format, arguments);
    }
    return result;
}

int WideString::compareFormat(const char16_t* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    const int order = compareFormatList(format, arguments);
    va_end(arguments);
    return order;
}

int WideString::compareFormatList(const char16_t* format, va_list arguments) const
{
    if (!format)
        return 1;
    Formatted text(format, arguments);
    return compareUnits(_ ? _->characters() : emptyUnits, text.units(), false);
}

int WideString::compareFormatIgnoringCase(const char16_t* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    const int order = compareFormatIgnoringCaseList(format, arguments);
    va_end(arguments);
    return order;
}

int WideString::compareFormatIgnoringCaseList(const char16_t* format, va_list arguments) const
{
    if (!format)
        return 1;
    Formatted text(format, arguments);
    return compareUnits(_ ? _->characters() : emptyUnits, text.units(), true);
}

}  // namespace com
