// The 8-bit text value used throughout the system.
//
// Text is Windows-1252, treated byte by byte; case rules are ASCII. A string is one pointer to
// a shared, reference-counted buffer: copies share it, and a change writes into the buffer only
// while the string is its sole owner and it has room (copy on write). All empty strings share
// one static buffer. The empty buffer is immortal: making, copying and dropping an empty string touches no
// count, so the millions of empty fields of a file read cost nothing. A string may cross threads;
// one String object belongs to one thread.
//
// Buffers of up to 256 bytes with their header (texts of up to 223 characters) come from the
// arena (comArena.h), where a workbook's or a tree's hundred thousand texts take large pages and no
// heap header; longer ones come from the heap.
//
// Formatting follows printf (GCC checks the formats): use PRId64 / "%lld" for 64-bit values,
// never "%I64i". Results are not limited in length.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/comHash.h"
#include "core/comObject.h"
#include "core/comUnicode.h"

namespace com {

class Atom;
class Atomi;
class AtomChain;
class AtomiChain;

class String {
public:
    using Encoding = com::Encoding;

    // The shared character buffer.
    class Ref : public Object, public Hashable {
    public:
        // A new buffer (retain count 1, length 0) for at least n characters (n >= 1, else
        // e::Assertion "capacity>0"); requests of 1 to 83 are exact, larger ones are widened.
        static Ref* create(int n);
        // The same with room for n characters and not one more, for a text that is kept rather
        // than grown: a tree's millions of values would otherwise carry the widening's slack.
        static Ref* createExact(int n);
        // The capacity granted for a request of n.
        static int grantedCapacity(int n);

        int capacity() const { return _capacity; }
        int length() const { return _length; }
        char* characters() { return reinterpret_cast<char*>(this) + sizeof(Ref); }
        const char* characters() const { return reinterpret_cast<const char*>(this) + sizeof(Ref); }
        // Sets the length and writes the terminator.
        void setLength(int length);

        void hash(Hash& hash) const override;
        // The buffer goes back where create took it, by the size its capacity gives.
        static void operator delete(Ref* ref, std::destroying_delete_t);

    protected:
        explicit Ref(int capacity) : _capacity(capacity), _length(0) {}
        // The empty buffer's: made during constant initialisation, never counted.
        constexpr explicit Ref(Immortal immortal) : Object(immortal), _capacity(0), _length(0) {}

    private:
        friend class String;
        int32_t _capacity;
        int32_t _length;
    };

    String() : _ref(_emptyBuffer) {}
    String(const char* text);
    String(const char* data, int n);
    String(const String& other);
    String(String&& other) noexcept;
    // Takes over one reference of the buffer, which the caller hands over (retain a buffer you
    // only borrow: String(com::retain(ref))); null gives empty text.
    explicit String(Ref* ref);
    ~String() = default;
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text);

    // The process-wide empty string and the static empty buffer.
    static const String& empty();
    static Ref* emptyRef() { return _emptyBuffer; }

    // Lifetime and buffer management.
    void assign(const String& other);
    void clear();
    void reserve(int n);
    void clearWithCapacity(int n);
    Ref* ref() const { return _ref.get(); }
    // Makes the string hold a buffer whose reference the caller hands over (a new one).
    void adoptRef(Ref* ref);
    int capacity() const { return _ref ? _ref->_capacity : 0; }

    // Text through atoms (comAtom.cpp). A chain's atoms are joined by single blanks; the to
    // forms give null for empty text, the chains being those of the blank-separated words.
    void setAtom(const Atom* atom);
    void setAtomi(const Atomi* atom);
    void setAtomChain(const AtomChain* chain);
    void setAtomiChain(const AtomiChain* chain);
    Atom* toAtom() const;
    Atomi* toAtomi() const;
    AtomChain* toAtomChain() const;
    AtomiChain* toAtomiChain() const;
    // Looks the text up among existing atoms without making one; true with the null atom
    // for empty text.
    bool findAtom(Atom*& atom) const;

    // Setting text; a null or empty source and a count <= 0 give empty text.
    void setCharacters(const char* data, int n);
    void setText(const char* text);
    void setTextUpTo(const char* text, int max);
    void setCharacter(char ch);
    void setToCharacter(char ch) { setCharacter(ch); }
    void setLeft(const String& source, int n);
    void setRight(const String& source, int n);
    void setFromIndex(const String& source, int i);
    void setSubstring(const String& source, int i, int n);
    void setTrimmed(const String& source);
    void trimLeft();
    void trimRight();
    void setLowercase(const String& source);
    void setUppercase(const String& source);
    // Every letter of Windows-1252 in its capital (upperLetter), where setUppercase takes ASCII's.
    void setCapitals(const String& source);

    // Appending; nothing happens for a null source or a count <= 0.
    void appendCharacters(const char* data, int n);
    void append(const String& other);
    void appendText(const char* text);
    void appendTextUpTo(const char* text, int max);
    void appendCharacter(char ch);
    void appendCharacterUnlessLast(char ch);
    void appendWithLineEnds(const char* data, int n);
    void appendWithLineEnds(const String& other);

    // Formatting (printf); a null format gives empty text (appends nothing).
    void format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void formatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    void appendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void appendFormatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    static String formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The formatted buffer itself, autoreleased (the empty buffer for a null format).
    static Ref* newFormattedList(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
    int compareFormat(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    int compareFormatIgnoringCase(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // Reading; cString, text, isEmpty, endsWithCharacter and hash accept a null string.
    const char* cString() const { return _ref ? _ref->characters() : nullptr; }
    // The text, or "" when there is none: never null, for printf arguments and std::string.
    const char* text() const { return _ref ? _ref->characters() : ""; }
    int length() const { return _ref ? _ref->_length : 0; }
    bool isEmpty() const { return !_ref || _ref->_length == 0; }
    bool isNull() const { return !_ref; }
    char characterAtIndex(int i) const;
    bool endsWithCharacter(char ch) const;
    void hash(Hash& hash) const;
    uint32_t hashValue() const;
    const Hashable* hashable() const { return _ref.get(); }

    // Comparing: strcmp order (bytes unsigned); the IgnoringCase forms fold ASCII letters to
    // lower case as _strcmpi does.
    int compare(const char* text) const;
    int compareIgnoringCase(const char* text) const;
    int compareTo(const String& other) const;
    int compareToIgnoringCase(const String& other) const;
    int compareCharacters(const char* data, int n) const;
    int compareCharactersIgnoringCase(const char* data, int n) const;
    bool equals(const String& other) const;
    bool equalsIgnoringCase(const String& other) const;
    bool equalsText(const char* text) const { return text && compare(text) == 0; }
    bool hasPrefix(const char* text) const;
    bool hasPrefix(const String& other) const;
    bool hasPrefixIgnoringCase(const char* text) const;
    bool hasPrefixIgnoringCase(const String& other) const;
    bool hasSuffix(const char* text) const;
    bool hasSuffix(const String& other) const;
    bool hasSuffixIgnoringCase(const char* text) const;
    bool hasSuffixIgnoringCase(const String& other) const;
    bool hasSuffixIgnoringCase(const char* data, int n) const;
    int commonPrefixLength(const String& other) const;
    int commonPrefixLengthIgnoringCase(const char* data, int n) const;

    // Searching: each tells whether it found something and stores the index only then.
    // A NUL character raises e::Assertion "character!=0", a null text "string!=0".
    bool find(char ch, int& index) const;
    bool findFrom(int after, char ch, int& index) const;
    bool findNext(int after, char ch, int& index) const { return findFrom(after, ch, index); }
    bool findLast(char ch, int& index) const;
    bool findLastAfter(int after, char ch, int& index) const;
    bool contains(char ch) const;
    bool findText(const char* text, int& index) const;
    bool findText(const char* data, int n, int& index) const;
    bool findTextUpTo(const char* text, int max, int& index) const;
    bool findTextFrom(int after, const char* text, int& index) const;
    bool findTextFrom(int after, const char* data, int n, int& index) const;
    bool findTextFromUpTo(int after, const char* text, int max, int& index) const;
    bool findTextIgnoringCase(const char* text, int& index) const;
    bool findTextIgnoringCase(const char* data, int n, int& index) const;
    bool findTextIgnoringCaseUpTo(const char* text, int max, int& index) const;

    // Word forms (comText.h): capitalised, English plural, identifier to spaced words, and
    // every run of blanks, tabs and line ends as one blank.
    void setCapitalised(const String& source);
    void setPlural(const String& source);
    void setSpacedWords(const String& source);
    void collapseBlanks(bool dropLeading, bool dropTrailing);

    // Identifier and number checks (comValidate.cpp). A failed check raises e::Failure with
    // the one line shown to the user and leaves the text unchanged; null or empty text passes
    // unchanged. The pure checks only test; the others store the kind's normal layout and
    // tell whether that changed the text (all zeros of an ABN, ACN or TFN empty it).
    void validateLUI() const;
    void validateVSN() const;
    void validateUSI() const;
    bool validateABN();
    bool validateACN();
    bool validateCHESSN();
    bool validateTFN();
    // areaCode is the digit (2, 3, 7 or 8) an 8-digit local number gets; any other value
    // makes 8-digit numbers invalid.
    bool formatPhoneNumber(int areaCode);
    // Removes leading and trailing blanks; blanks only give empty text.
    bool validateEmail();

    // Raises "_!=0" on a null string, "as!=0" for NUL, e::OutOfBounds outside the text.
    void setCharacterAtIndex(int i, char ch);

    // UTF-16 to 8-bit text. Encodings outside 0 to 3 raise e::Failure
    // "Invalid encoding in String::encode()" ("... encodeInPlace()").
    void encode(const char16_t* text, int count, Encoding encoding);
    void encodeText(const char16_t* text, int max, Encoding encoding);
    void encodeInPlace(const char16_t* text, int count, Encoding encoding);

    bool operator==(const String& other) const { return equals(other); }
    bool operator==(const char* text) const { return equalsText(text); }
    bool operator<(const String& other) const { return compareTo(other) < 0; }

private:
    // Makes the buffer writable for n characters: reuses a unique buffer with room, else
    // takes a new one for `request` (the old text is not copied).
    char* prepare(int n, int request);
    bool uniqueWithRoom(int n) const;
    void setEmpty();
    int compareWith(const char* text, bool ignoringCase) const;
    bool findTextIn(int start, const char* data, int n, bool ignoringCase, int& index) const;

    // One reference of the buffer, as com::Retained holds one, but none of the empty buffer, which
    // is immortal: its holders skip the calls that would count nothing.
    class Buffer {
    public:
        Buffer() = default;
        // Takes over one reference of `ref` (or holds the empty buffer).
        explicit Buffer(Ref* ref) : _held(ref) {}
        Buffer(const Buffer& other) : _held(other._held) { keep(_held); }
        Buffer(Buffer&& other) noexcept : _held(other._held) { other._held = nullptr; }
        ~Buffer() { drop(_held); }
        Buffer& operator=(const Buffer& other)
        {
            assign(other._held);
            return *this;
        }
        Buffer& operator=(Buffer&& other) noexcept
        {
            if (this != &other)
                adopt(other.take());
            return *this;
        }

        void assign(Ref* ref)
        {
            keep(ref);
            adopt(ref);
        }
        void adopt(Ref* ref)
        {
            Ref* old = _held;
            _held = ref;
            drop(old);
        }
        Ref* take()
        {
            Ref* ref = _held;
            _held = nullptr;
            return ref;
        }

        Ref* get() const { return _held; }
        Ref* operator->() const { return _held; }
        explicit operator bool() const { return _held != nullptr; }

    private:
        static void keep(Ref* ref)
        {
            if (ref && ref != _emptyBuffer)
                ref->retain();
        }
        static void drop(Ref* ref)
        {
            if (ref && ref != _emptyBuffer)
                ref->release();
        }

        Ref* _held = nullptr;
    };

    static Ref* const _emptyBuffer;
    Buffer _ref;
};

}  // namespace com
