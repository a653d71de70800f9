/*
 * Implements a text class whose value is one pointer to a reference-counted buffer holding a
 * header, the characters and a NUL. Copies share the buffer; text is written in place only when
 * the buffer is unique and has room. Otherwise setCharacters and appendCharacters, where setting
 * from a text and appending end up, fill a fresh buffer before they let go of the old one, so
 * their data may point into it. A string may also hold no buffer at all: it then reads as empty
 * text, but as the argument of a comparison it equals nothing.
 */
#include "core/comString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/comArena.h"
#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comText.h"

namespace com {

namespace {

// The room an allocation's header takes, as the capacity policy counts it.
constexpr int64_t HeaderRoom = 45;

// strcmp / _strcmpi over NUL-terminated texts, bytes unsigned.
int compareTexts(const char* a, const char* b, bool ignoringCase)
{
    // Bytes compare as unsigned, so 0xE9 sorts after 'z'. The loop ends at the first difference or
    // at a NUL both texts share; a text that ends early differs there and comes first, as its NUL
    // is the smaller byte.
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(ignoringCase ? lowerAscii(*a) : *a);
        unsigned char y = static_cast<unsigned char>(ignoringCase ? lowerAscii(*b) : *b);
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
}

// strncmp / _strnicmp.
int compareTextsUpTo(const char* a, const char* b, int n, bool ignoringCase)
{
    for (int i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(ignoringCase ? lowerAscii(a[i]) : a[i]);
        unsigned char y = static_cast<unsigned char>(ignoringCase ? lowerAscii(b[i]) : b[i]);
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
    return 0;
}

// Unlike the comparisons above it does not stop at a NUL, so both texts must have n readable
// characters; callers check the length first.
bool sameCharacters(const char* a, const char* b, int n, bool ignoringCase)
{
    if (!ignoringCase)
        return std::memcmp(a, b, size_t(n)) == 0;
    for (int i = 0; i < n; ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

int textLengthUpTo(const char* text, int max)
{
    if (!text || max <= 0)
        return 0;
    const void* zero = std::memchr(text, 0, size_t(max));
    return zero ? int(static_cast<const char*>(zero) - text) : max;
}

// Copies at most n characters, stopping early at a NUL (the rest of the n is zero-filled, as
// strncpy does); the caller sets the length to n.
void copyCharacters(char* destination, const char* source, int n)
{
    // Measured before the move, because source may overlap destination. For the characters 'a',
    // 'b', 0, 'd' and n = 4, two are copied and two zeros written.
    const void* zero = std::memchr(source, 0, size_t(n));
    int copied = zero ? int(static_cast<const char*>(zero) - source) : n;
    std::memmove(destination, source, size_t(copied));
    if (copied < n)
        std::memset(destination + copied, 0, size_t(n - copied));
}

// The buffer of every empty string and its terminator (its characters() lie in `terminator`,
// however the compiler places it). Never unique, so never written.
struct EmptyRef : String::Ref {
    constexpr EmptyRef() : Ref(Immortal{}) {}
    char terminator[8] = {};
};

// Built during constant initialisation, so that strings in static storage of any translation unit
// may use it in any order, and never destroyed, not even at exit, when a thread may still read it.
union EmptyStorage {
    constexpr EmptyStorage() : ref() {}
    ~EmptyStorage() {}
    EmptyRef ref;
};

constinit EmptyStorage emptyStorage;

// The bytes of a buffer of that capacity: the header, the characters and the terminator.
size_t bufferSize(int capacity) { return sizeof(String::Ref) + size_t(capacity) + 1; }

#if defined(__SANITIZE_ADDRESS__)
// The leak checker reports the heap blocks that nothing refers to, but never a piece of the arena:
// under it buffers stay on the heap, so that a string never released is still reported.
void* allocateBuffer(size_t size) { return ::operator new(size); }
void releaseBuffer(void* buffer, size_t) { ::operator delete(buffer); }
#else
void* allocateBuffer(size_t size) { return Arena::allocate(size); }
// The size must be the one given to allocateBuffer. Ref's operator delete works it out again from
// _capacity, which therefore must not change during a buffer's life.
void releaseBuffer(void* buffer, size_t size) { Arena::release(buffer, size); }
#endif

}  // namespace

// Ref --------------------------------------------------------------------------------------------

int String::Ref::grantedCapacity(int n)
{
    // Up to 128 bytes the request is granted as it is: n = 83 needs 128 and stays 83. Beyond that
    // it moves to the next granule boundary strictly above: n = 100 needs 145 and gets 256 - 45 =
    // 211, n = 211 needs 256 and gets 384 - 45 = 339, and n = 5000 needs 5045 and gets 8192 - 45 =
    // 8147. The slack lets later appends stay in place.
    int64_t need = int64_t(n) + HeaderRoom;
    if (need <= 128)
        return n;
    int64_t granule = need <= 4096 ? 128 : 4096;
    return int((need / granule + 1) * granule - HeaderRoom);
}

String::Ref* String::Ref::create(int n)
{
    if (n <= 0)
        throw e::Assertion("capacity>0", __FILE__, __LINE__);
    return createExact(grantedCapacity(n));
}

String::Ref* String::Ref::createExact(int capacity)
{
    if (capacity <= 0)
        throw e::Assertion("capacity>0", __FILE__, __LINE__);
    void* memory = allocateBuffer(bufferSize(capacity));
    Ref* ref = new (memory) Ref(capacity);
    ref->characters()[0] = 0;
    return ref;
}

// As a destroying delete, this runs instead of the destructor call that delete would make, so it
// has to call ~Ref itself. The characters share one block with the header, so the block's size
// comes from _capacity and must be read while the object still exists.
void String::Ref::operator delete(Ref* ref, std::destroying_delete_t)
{
    size_t const size = bufferSize(ref->_capacity);
    ref->~Ref();
    releaseBuffer(ref, size);
}

// length must not exceed _capacity; when they are equal the NUL takes the extra byte that
// bufferSize added.
void String::Ref::setLength(int length)
{
    _length = length;
    characters()[length] = 0;
}

void String::Ref::hash(Hash& hash) const { hash.addText(characters(), _length); }

// Lifetime ---------------------------------------------------------------------------------------

constinit String::Ref* const String::_emptyBuffer = &emptyStorage.ref;

// Built by placement new into static bytes, so no destructor is registered and the reference stays
// good while the program exits. The static pointer makes the construction happen once, also with
// several threads.
const String& String::empty()
{
    alignas(String) static unsigned char storage[sizeof(String)];
    static const String* const string = new (storage) String();
    return *string;
}

String::String(const char* text) : _ref(_emptyBuffer) { setText(text); }

String::String(const char* data, int n) : _ref(_emptyBuffer) { setCharacters(data, n); }

String::String(const String& other) : _ref(other._ref) {}

String::String(String&& other) noexcept : _ref(other._ref.take()) { other._ref.adopt(_emptyBuffer); }

String::String(Ref* ref) : _ref(ref ? ref : _emptyBuffer) {}

void String::adoptRef(Ref* ref)
{
    if (ref)
        _ref.adopt(ref);
    else
        setEmpty();
}

String& String::operator=(const String& other)
{
    _ref.assign(other._ref.get());
    return *this;
}

String& String::operator=(String&& other) noexcept
{
    // Without this test a move onto itself would take the text out, put it back and then replace
    // it with the empty buffer.
    if (this != &other) {
        _ref.adopt(other._ref.take());
        other._ref.adopt(_emptyBuffer);
    }
    return *this;
}

String& String::operator=(const char* text)
{
    setText(text);
    return *this;
}

void String::assign(const String& other) { _ref.assign(other._ref.get()); }

void String::setEmpty()
{
    if (_ref.get() != _emptyBuffer)
        _ref.adopt(_emptyBuffer);
}

// Decides whether a text of n characters may be written in place. A shared buffer must not be,
// since its other holders would see the change.
bool String::uniqueWithRoom(int n) const { return _ref && _ref->_capacity >= n && _ref->isUnique(); }

void String::clear()
{
    if (_ref && _ref->_capacity > 0 && _ref->isUnique())
        _ref->setLength(0);
    else
        setEmpty();
}

// n is the total capacity wanted, not an addition, and the text is kept. A shared buffer with
// enough room stays shared, so a later write may still have to copy.
void String::reserve(int n)
{
    if (n <= 0)
        return;
    if (!_ref) {
        _ref.adopt(Ref::create(n));
        return;
    }
    if (_ref->_capacity >= n)
        return;
    Ref* fresh = Ref::create(n);
    std::memcpy(fresh->characters(), _ref->characters(), size_t(_ref->_length));
    fresh->setLength(_ref->_length);
    _ref.adopt(fresh);
}

// For n <= 0 the string keeps its text; otherwise the text is dropped and at least n characters
// fit.
void String::clearWithCapacity(int n)
{
    if (n <= 0)
        return;
    if (uniqueWithRoom(n))
        _ref->setLength(0);
    else
        _ref.adopt(Ref::create(n));
}

// Returns a buffer to write into: n is the room needed, request the size to create if the present
// buffer will not do, so request must be at least n. A replaced buffer loses the old text and a
// reused one still has the old length, so the caller must set the length after writing.
char* String::prepare(int n, int request)
{
    if (!uniqueWithRoom(n))
        _ref.adopt(Ref::create(request));
    return _ref->characters();
}

// Setting ----------------------------------------------------------------------------------------

void String::setCharacters(const char* data, int n)
{
    if (!data || n <= 0) {
        setEmpty();
        return;
    }
    if (uniqueWithRoom(n)) {
        // The data may lie in this very buffer.
        copyCharacters(_ref->characters(), data, n);
        _ref->setLength(n);
        return;
    }
    // Filled before it is adopted, because data may point into the old buffer, which adopt() may
    // free.
    Ref* fresh = Ref::create(n);
    copyCharacters(fresh->characters(), data, n);
    fresh->setLength(n);
    _ref.adopt(fresh);
}

void String::setText(const char* text)
{
    if (!text) {
        setEmpty();
        return;
    }
    setCharacters(text, int(std::strlen(text)));
}

void String::setTextUpTo(const char* text, int max) { setCharacters(text, textLengthUpTo(text, max)); }

void String::setCharacter(char ch)
{
    if (!ch) {
        setEmpty();
        return;
    }
    setCharacters(&ch, 1);
}

void String::setLeft(const String& source, int n)
{
    if (source.isNull() || n <= 0) {
        setEmpty();
        return;
    }
    int length = source.length();
    if (n >= length) {
        assign(source);
        return;
    }
    // The same buffer and unique means source is this string itself, so cutting is enough: "hello"
    // with n = 3 gets a NUL at index 3 and length 3.
    if (source._ref.get() == _ref.get() && _ref->isUnique()) {
        _ref->setLength(n);
        return;
    }
    setCharacters(source.cString(), n);
}

void String::setRight(const String& source, int n)
{
    if (source.isNull() || n <= 0) {
        setEmpty();
        return;
    }
    int length = source.length();
    if (n >= length) {
        assign(source);
        return;
    }
    setCharacters(source.cString() + (length - n), n);
}

void String::setFromIndex(const String& source, int i)
{
    if (source.isNull()) {
        setEmpty();
        return;
    }
    if (i <= 0) {
        assign(source);
        return;
    }
    int length = source.length();
    if (i >= length) {
        setEmpty();
        return;
    }
    // setCharacters moves the text down in place when the buffer is this string's own and unique.
    setCharacters(source.cString() + i, length - i);
}

void String::setSubstring(const String& source, int i, int n)
{
    // Places before the start use up part of n: i = -2 and n = 5 give the first 3 characters.
    if (i <= 0) {
        setLeft(source, i + n);
        return;
    }
    int length = source.length();
    if (source.isNull() || n <= 0 || i >= length) {
        setEmpty();
        return;
    }
    // Taking the minimum against length - i, rather than adding i and n, keeps a very large n from
    // overflowing.
    int count = std::min(n, length - i);
    if (count == length - i && i == 0) {
        assign(source);
        return;
    }
    setCharacters(source.cString() + i, count);
}

void String::setTrimmed(const String& source)
{
    if (source.isNull()) {
        setEmpty();
        return;
    }
    const char* text = source.cString();
    int first = 0;
    int end = source.length();
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    if (first == end) {
        setEmpty();
        return;
    }
    if (first == 0 && end == source.length()) {
        assign(source);
        return;
    }
    setCharacters(text + first, end - first);
}

void String::trimLeft()
{
    int first = 0;
    int length = this->length();
    const char* text = cString();
    while (first < length && text[first] == ' ')
        ++first;
    // A text of spaces alone becomes empty, as does a null string; a text without leading spaces
    // is left as it is, with its buffer still shared.
    if (first == length)
        setEmpty();
    else if (first > 0)
        setFromIndex(*this, first);
}

void String::trimRight()
{
    int end = length();
    const char* text = cString();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    if (end == 0)
        setEmpty();
    else if (end < length())
        setLeft(*this, end);
}

namespace {

// Runs change over each character of source, in place when target alone owns that buffer,
// otherwise into a fresh one. The length stays the same, since change maps one character to one.
template <class Change>
void changeCase(String& target, const String& source, Change change)
{
    if (source.isEmpty()) {
        target.setCharacters(nullptr, 0);
        return;
    }
    int length = source.length();
    if (source.ref() == target.ref() && target.ref()->isUnique()) {
        char* text = target.ref()->characters();
        for (int i = 0; i < length; ++i)
            text[i] = change(text[i]);
        return;
    }
    // Asks for the source's capacity, not its length, so room to grow carries over; create() may
    // round it up again, as from 211 to 339.
    String::Ref* fresh = String::Ref::create(source.ref()->capacity());
    const char* from = source.cString();
    char* to = fresh->characters();
    for (int i = 0; i < length; ++i)
        to[i] = change(from[i]);
    fresh->setLength(length);
    target.adoptRef(fresh);
}

}  // namespace

void String::setLowercase(const String& source) { changeCase(*this, source, lowerAscii); }

void String::setUppercase(const String& source) { changeCase(*this, source, upperAscii); }

void String::setCapitals(const String& source) { changeCase(*this, source, upperLetter); }

// Appending --------------------------------------------------------------------------------------

void String::appendCharacters(const char* data, int n)
{
    if (!data || n <= 0)
        return;
    if (!_ref) {
        setCharacters(data, n);
        return;
    }
    int length = _ref->_length;
    // Also right if data is part of this text: the new characters go behind the old end, and the
    // old ones are not touched.
    if (uniqueWithRoom(length + n)) {
        copyCharacters(_ref->characters() + length, data, n);
        _ref->setLength(length + n);
        return;
    }
    // Rounds up to a multiple of 16 before create() applies its own steps, so that appending
    // single characters does not allocate each time: 90 + 10 = 100 becomes 112, which create()
    // grants as 211.
    int request = (length + n + 15) & ~15;
    Ref* fresh = Ref::create(request);
    std::memcpy(fresh->characters(), _ref->characters(), size_t(length));
    copyCharacters(fresh->characters() + length, data, n);
    fresh->setLength(length + n);
    _ref.adopt(fresh);
}

void String::append(const String& other)
{
    if (other.isNull())
        return;
    // The copy holds a second reference, so the buffer is not unique: the append goes to a fresh
    // buffer while the old text stays readable.
    if (&other == this) {
        String copy(other);
        appendCharacters(copy.cString(), copy.length());
        return;
    }
    appendCharacters(other.cString(), other.length());
}

void String::appendText(const char* text)
{
    if (text)
        appendCharacters(text, int(std::strlen(text)));
}

void String::appendTextUpTo(const char* text, int max) { appendCharacters(text, textLengthUpTo(text, max)); }

void String::appendCharacter(char ch)
{
    if (ch)
        appendCharacters(&ch, 1);
}

void String::appendCharacterUnlessLast(char ch)
{
    // An empty string gets nothing, so a separator does not come first. With '/', "a" becomes "a/"
    // and "a/" stays as it is.
    if (ch && !isEmpty() && !endsWithCharacter(ch))
        appendCharacters(&ch, 1);
}

// Turns each '\n' without a '\r' before it into "\r\n" and leaves existing pairs alone. data must
// not lie in this string's buffer, which reserve() may replace; the overload for a String holds a
// copy for that reason.
void String::appendWithLineEnds(const char* data, int n)
{
    if (!data || n <= 0)
        return;
    int widened = 0;
    for (int i = 0; i < n; ++i)
        if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))
            ++widened;
    reserve(length() + n + widened);
    int start = 0;
    for (int i = 0; i < n; ++i) {
        if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r')) {
            appendCharacters(data + start, i - start);
            appendCharacters("\r\n", 2);
            start = i + 1;
        }
    }
    appendCharacters(data + start, n - start);
}

void String::appendWithLineEnds(const String& other)
{
    if (other.isNull())
        return;
    // Keeps the old buffer alive while reserve() may replace it, since other can be this string.
    String copy(other);
    appendWithLineEnds(copy.cString(), copy.length());
}

// Formatting -------------------------------------------------------------------------------------

void String::format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatList(format, arguments);
    va_end(arguments);
}

void String::formatList(const char* format, va_list arguments)
{
    if (!format) {
        setEmpty();
        return;
    }
    // The text is built in the reservation first, so an argument may point into this very string.
    Reserve reserve;
    int n = reserve.formatList(format, arguments);
    setCharacters(reserve.buffer(), n);
}

void String::appendFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    appendFormatList(format, arguments);
    va_end(arguments);
}

void String::appendFormatList(const char* format, va_list arguments)
{
    if (!format)
        return;
    Reserve reserve;
    int n = reserve.formatList(format, arguments);
    appendCharacters(reserve.buffer(), n);
}

String String::formatted(const char* format, ...)
{
    String result;
    va_list arguments;
    va_start(arguments, format);
    result.formatList(format, arguments);
    va_end(arguments);
    return result;
}

String::Ref* String::newFormattedList(const char* format, va_list arguments)
{
    String result;
    result.formatList(format, arguments);
    // take() moves the reference out of result, so its destructor does not release the buffer. The
    // autorelease pool does that later, and a caller who wants to keep the buffer must retain it.
    return autorelease(result._ref.take());
}

namespace {

int compareWithFormatted(const String& string, bool ignoringCase, const char* format, va_list arguments)
{
    if (!format)
        return 1;
    Reserve reserve;
    if (reserve.formatList(format, arguments) < 0)
        reserve.buffer()[0] = 0;
    return compareTexts(string.text(), reserve.buffer(), ignoringCase);
}

}  // namespace

int String::compareFormat(const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    int result = compareWithFormatted(*this, false, format, arguments);
    va_end(arguments);
    return result;
}

int String::compareFormatIgnoringCase(const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    int result = compareWithFormatted(*this, true, format, arguments);
    va_end(arguments);
    return result;
}

// Reading ----------------------------------------------------------------------------------------

char String::characterAtIndex(int i) const
{
    // The range test also covers a null string, whose length is 0, so _ref is not followed when
    // null.
    if (i < 0 || i >= length())
        return 0;
    return _ref->characters()[i];
}

bool String::endsWithCharacter(char ch) const
{
    if (isEmpty())
        return false;
    return _ref->characters()[_ref->_length - 1] == ch;
}

void String::hash(Hash& hash) const
{
    if (_ref)
        _ref->hash(hash);
    else
        hash.addText(nullptr, 0);
}

uint32_t String::hashValue() const
{
    Hash accumulator;
    hash(accumulator);
    return accumulator.value();
}

// Comparing --------------------------------------------------------------------------------------

int String::compareWith(const char* text, bool ignoringCase) const
{
    // A null argument sorts below everything, even a null string, while a null string itself
    // compares as "": against "" it gives 0.
    if (!text)
        return 1;
    return compareTexts(isNull() ? "" : cString(), text, ignoringCase);
}

int String::compare(const char* text) const { return compareWith(text, false); }

int String::compareIgnoringCase(const char* text) const { return compareWith(text, true); }

int String::compareTo(const String& other) const
{
    // Comes before the buffer test, so two null strings compare as different although their
    // pointers match.
    if (other.isNull())
        return 1;
    if (other._ref.get() == _ref.get())
        return 0;
    return compareWith(other.cString(), false);
}

int String::compareToIgnoringCase(const String& other) const
{
    if (other.isNull())
        return 1;
    return compareWith(other.cString(), true);
}

int String::compareCharacters(const char* data, int n) const
{
    if (!data || n < 0)
        return 1;
    // data need not be terminated, as at most n characters are read. "ab" against "abc" gives -1,
    // as its NUL meets 'c'; "abcd" against "abc" ties for 3 characters and the longer length then
    // gives 1.
    int result = compareTextsUpTo(isNull() ? "" : cString(), data, n, false);
    if (result)
        return result;
    return length() > n ? 1 : 0;
}

int String::compareCharactersIgnoringCase(const char* data, int n) const
{
    if (!data || n < 0)
        return 1;
    int result = compareTextsUpTo(isNull() ? "" : cString(), data, n, true);
    if (result)
        return result;
    return length() > n ? 1 : 0;
}

bool String::equals(const String& other) const { return !other.isNull() && compareTo(other) == 0; }

bool String::equalsIgnoringCase(const String& other) const
{
    return !other.isNull() && compareToIgnoringCase(other) == 0;
}

namespace {

bool prefixOf(const String& string, const char* text, int n, bool ignoringCase)
{
    return n <= string.length() && sameCharacters(string.cString(), text, n, ignoringCase);
}

bool suffixOf(const String& string, const char* text, int n, bool ignoringCase)
{
    int length = string.length();
    return n <= length && sameCharacters(string.cString() + (length - n), text, n, ignoringCase);
}

}  // namespace

bool String::hasPrefix(const char* text) const { return text && prefixOf(*this, text, int(std::strlen(text)), false); }

bool String::hasPrefix(const String& other) const
{
    return !other.isNull() && prefixOf(*this, other.cString(), other.length(), false);
}

bool String::hasPrefixIgnoringCase(const char* text) const
{
    return text && prefixOf(*this, text, int(std::strlen(text)), true);
}

bool String::hasPrefixIgnoringCase(const String& other) const
{
    return !other.isNull() && prefixOf(*this, other.cString(), other.length(), true);
}

bool String::hasSuffix(const char* text) const { return text && suffixOf(*this, text, int(std::strlen(text)), false); }

bool String::hasSuffix(const String& other) const
{
    return !other.isNull() && suffixOf(*this, other.cString(), other.length(), false);
}

bool String::hasSuffixIgnoringCase(const char* text) const
{
    return text && suffixOf(*this, text, int(std::strlen(text)), true);
}

bool String::hasSuffixIgnoringCase(const String& other) const
{
    return !other.isNull() && suffixOf(*this, other.cString(), other.length(), true);
}

bool String::hasSuffixIgnoringCase(const char* data, int n) const
{
    // An empty suffix fits any string even if data is null; a negative n does not fit.
    if (n <= 0)
        return n == 0;
    return data && suffixOf(*this, data, n, true);
}

int String::commonPrefixLength(const String& other) const
{
    int n = std::min(length(), other.length());
    int i = 0;
    while (i < n && _ref->characters()[i] == other._ref->characters()[i])
        ++i;
    return i;
}

int String::commonPrefixLengthIgnoringCase(const char* data, int n) const
{
    if (!data)
        return 0;
    int limit = std::min(length(), n);
    int i = 0;
    while (i < limit && lowerAscii(_ref->characters()[i]) == lowerAscii(data[i]))
        ++i;
    return i;
}

// Searching --------------------------------------------------------------------------------------

namespace {

void checkCharacter(char ch)
{
    if (!ch)
        throw e::Assertion("character!=0", __FILE__, __LINE__);
}

void checkText(const char* text)
{
    if (!text)
        throw e::Assertion("string!=0", __FILE__, __LINE__);
}

}  // namespace

bool String::find(char ch, int& index) const { return findFrom(-1, ch, index); }

// after is the index of an earlier hit, or negative to search from the start, so a found index can
// be passed back to go on: in "a.b.c" the dots come at 1 and then, from 1, at 3. index is left
// alone when nothing is found.
bool String::findFrom(int after, char ch, int& index) const
{
    checkCharacter(ch);
    int start = after < 0 ? 0 : after + 1;
    int length = this->length();
    if (start >= length)
        return false;
    const void* found = std::memchr(cString() + start, ch, size_t(length - start));
    if (!found)
        return false;
    index = int(static_cast<const char*>(found) - cString());
    return true;
}

bool String::findLast(char ch, int& index) const { return findLastAfter(-1, ch, index); }

bool String::findLastAfter(int after, char ch, int& index) const
{
    checkCharacter(ch);
    const char* text = cString();
    // Runs down from the end and stops above after: in "a.b.c" after = 1 finds the dot at 3, after
    // = 3 finds none. The test i >= 0 is needed for an after below -1.
    for (int i = length() - 1; i > after && i >= 0; --i) {
        if (text[i] == ch) {
            index = i;
            return true;
        }
    }
    return false;
}

bool String::contains(char ch) const
{
    int index;
    return find(ch, index);
}

// The text searches all end here. start is the first index tried, unlike after, which lies one
// before it. Empty data is not found, and data longer than the string makes the loop's bound
// negative, so nothing is compared.
bool String::findTextIn(int start, const char* data, int n, bool ignoringCase, int& index) const
{
    checkText(data);
    if (n <= 0)
        return false;
    if (start < 0)
        start = 0;
    const char* text = cString();
    for (int i = start; i <= length() - n; ++i) {
        if (sameCharacters(text + i, data, n, ignoringCase)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool String::findText(const char* text, int& index) const
{
    checkText(text);
    return findTextIn(0, text, int(std::strlen(text)), false, index);
}

bool String::findText(const char* data, int n, int& index) const { return findTextIn(0, data, n, false, index); }

bool String::findTextUpTo(const char* text, int max, int& index) const
{
    checkText(text);
    return findTextIn(0, text, textLengthUpTo(text, max), false, index);
}

bool String::findTextFrom(int after, const char* text, int& index) const
{
    checkText(text);
    // Starts one past the beginning of the earlier hit, not past its end, so overlapping hits
    // count: "ana" in "banana" is found at 1 and then at 3.
    return findTextIn(after < 0 ? 0 : after + 1, text, int(std::strlen(text)), false, index);
}

bool String::findTextFrom(int after, const char* data, int n, int& index) const
{
    return findTextIn(after < 0 ? 0 : after + 1, data, n, false, index);
}

bool String::findTextFromUpTo(int after, const char* text, int max, int& index) const
{
    checkText(text);
    return findTextIn(after < 0 ? 0 : after + 1, text, textLengthUpTo(text, max), false, index);
}

bool String::findTextIgnoringCase(const char* text, int& index) const
{
    checkText(text);
    return findTextIn(0, text, int(std::strlen(text)), true, index);
}

bool String::findTextIgnoringCase(const char* data, int n, int& index) const
{
    return findTextIn(0, data, n, true, index);
}

bool String::findTextIgnoringCaseUpTo(const char* text, int max, int& index) const
{
    checkText(text);
    return findTextIn(0, text, textLengthUpTo(text, max), true, index);
}

// Single characters ------------------------------------------------------------------------------

void String::setCharacterAtIndex(int i, char ch)
{
    if (!_ref)
        throw e::Assertion("_!=0", __FILE__, __LINE__);
    if (!ch)
        throw e::Assertion("as!=0", __FILE__, __LINE__);
    if (i < 0 || i >= _ref->_length)
        throw e::OutOfBounds("com::String::setCharacterAtIndex()");
    // Returns before the copy below, so a shared buffer stays shared when nothing changes.
    if (_ref->characters()[i] == ch)
        return;
    // Copy on write: the other holders of the buffer keep the old character. length is above 0
    // here, as create() requires, because i lies within it.
    if (!_ref->isUnique()) {
        int length = _ref->_length;
        Ref* fresh = Ref::create(length);
        std::memcpy(fresh->characters(), _ref->characters(), size_t(length));
        fresh->setLength(length);
        _ref.adopt(fresh);
    }
    _ref->characters()[i] = ch;
}

// Encoding ---------------------------------------------------------------------------------------

void String::encode(const char16_t* text, int count, Encoding encoding)
{
    if (!isValidEncoding(encoding))
        throw e::Failure("Invalid encoding in String::encode()");
    count = wideLengthUpTo(text, count);
    if (count <= 0) {
        setEmpty();
        return;
    }
    // The first pass only measures, so that the buffer is sized by the encoded length and not by
    // the count of units.
    int measured = encodedLength(encoding, text, count);
    if (measured <= 0) {
        setEmpty();
        return;
    }
    // encodeInPlace comes back here if the buffer is not unique; making sure of a unique one first
    // is what ends that exchange.
    if (!uniqueWithRoom(measured))
        _ref.adopt(Ref::create(measured));
    encodeInPlace(text, count, encoding);
}

void String::encodeText(const char16_t* text, int max, Encoding encoding)
{
    encode(text, wideLengthUpTo(text, max), encoding);
}

// Writes into the present buffer with its capacity as the limit, without measuring, so a direct
// caller must have made the room beforehand. Without a unique buffer it turns to encode, which
// measures and creates one.
void String::encodeInPlace(const char16_t* text, int count, Encoding encoding)
{
    if (!isValidEncoding(encoding))
        throw e::Failure("Invalid encoding in String::encodeInPlace()");
    if (!text || count <= 0) {
        setEmpty();
        return;
    }
    if (!_ref || _ref->_capacity == 0 || !_ref->isUnique()) {
        encode(text, count, encoding);
        return;
    }
    int written = encodeInto(encoding, _ref->characters(), _ref->_capacity, text, count);
    _ref->setLength(written);
}

}  // namespace com
