// The UTF-16 text value: one shared, reference-counted buffer between copies, copied
// only when a copy is about to change (copy-on-write). Units are char16_t.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/comHash.h"
#include "core/comObject.h"
#include "core/comUnicode.h"

namespace com {

class String;

// wideLength and wideLengthUpTo (comUnicode.h) measure terminated UTF-16 texts.

class WideString {
public:
    // The buffer: capacity and length in units, the units stored inline after the record
    // and always followed by a zero unit at index length.
    class Ref : public Object, public Hashable {
    public:
        // A new empty buffer of at least the capacity (the allocator's rounding becomes
        // capacity), holding one reference for the caller. capacity must be above 0.
        static Ref* create(int capacity);

        int capacity() const { return _capacity; }
        int length() const { return _length; }
        char16_t* characters() { return reinterpret_cast<char16_t*>(this + 1); }
        const char16_t* characters() const { return reinterpret_cast<const char16_t*>(this + 1); }
        void setLength(int length);

        // Cut to n units: true without change when n >= length; else only a unique buffer.
        bool truncate(int n);
        // Remove the first i units: only a unique buffer (empty when i >= length).
        bool removeLeading(int i);

        void hash(Hash& hash) const override;

        static void operator delete(void* block);

    protected:
        explicit Ref(int capacity);
        void dealloc() override;

    private:
        friend class WideString;
        int _capacity;
        int _length;
    };

    class EmptyRef;

    // The one empty buffer every empty text shares; never unique, never changed.
    static Ref* emptyRef();

    WideString() = default;
    WideString(const WideString& other);
    WideString(WideString&& other) noexcept;
    explicit WideString(Ref* ref);  // shares (retains) ref
    explicit WideString(const char16_t* text);
    ~WideString();
    WideString& operator=(const WideString& other);
    WideString& operator=(WideString&& other) noexcept;

    // Creation, assignment and capacity.
    void assign(const WideString& other);
    void assign(Ref* ref);
    void clear();
    void reserve(int n);
    void clearWithCapacity(int n);
    void setCharacters(const char16_t* units, int n);
    void setCharacter(char16_t c);
    void setText(const char16_t* text);
    void setTextUpTo(const char16_t* text, int n);
    // Autoreleased buffers (the EmptyRef for no text).
    static Ref* createWithText(const char16_t* text);
    static Ref* createWithTextUpTo(const char16_t* text, int n);
    // The text of an 8-bit string read in one of the encodings of com::Encoding; another
    // number raises e::Failure. Bad input never fails: it becomes U+FFFD.
    void decode(const String& source, Encoding encoding);
    void decodeInPlace(const String& source, Encoding encoding);

    // Derived texts; source may be this string itself.
    void setLeft(const WideString& source, int n);
    void setFromIndex(const WideString& source, int i);
    void setSubstring(const WideString& source, int i, int n);
    void setTrimmedRight(const WideString& source);
    void setTrimmedLeft(const WideString& source);
    void setTrimmed(const WideString& source);
    void setCharacterAtIndex(int i, char16_t c);

    // Appending.
    void appendCharacters(const char16_t* units, int n);
    void appendCharacter(char16_t c);
    void appendText(const char16_t* text);
    void appendTextUpTo(const char16_t* text, int n);
    void append(const WideString& other);
    void appendSeparator(char16_t c);

    // Queries; a null string reads as empty.
    Ref* ref() const { return _; }
    const Hashable* hashable() const { return _; }
    bool isNull() const { return _ == nullptr; }
    const char16_t* cString() const { return _ ? _->characters() : nullptr; }
    int length() const { return _ ? _->_length : 0; }
    int capacity() const { return _ ? _->_capacity : 0; }
    char16_t characterAtIndex(int i) const;
    bool isEmpty() const { return !_ || _->_length == 0; }
    bool endsWithCharacter(char16_t c) const;

    bool equals(const WideString& other) const;
    bool equalsIgnoringCase(const WideString& other) const;
    int compareTo(const WideString& other) const;
    int compareToIgnoringCase(const WideString& other) const;
    int compare(const char16_t* text) const;
    int compareIgnoringCase(const char16_t* text) const;
    int compareCharacters(const char16_t* text, int n) const;
    int compareCharactersIgnoringCase(const char16_t* text, int n) const;
    static int compareStrings(const WideString* a, const WideString* b);
    static int compareStringsIgnoringCase(const WideString* a, const WideString* b);

    // Searches answer whether they found something and give the index through index.
    bool find(char16_t c, int& index) const;
    bool findAfter(int after, char16_t c, int& index) const;
    bool findLast(char16_t c, int& index) const;
    bool findLastAfter(int after, char16_t c, int& index) const;
    bool contains(char16_t c) const;
    bool findText(const char16_t* units, int n, int& index) const;
    bool findTextAfter(int after, const char16_t* units, int n, int& index) const;
    bool findTextIgnoringCase(const char16_t* units, int n, int& index) const;

    // Prefix, suffix and common prefix, against another string (null: false or 0), a
    // terminated text (null: false or 0), a text up to n (null counts as empty), or
    // units with an exact count.
    bool hasPrefix(const WideString& other) const;
    bool hasPrefix(const Ref* other) const;
    bool hasPrefix(const char16_t* text) const;
    bool hasPrefixUpTo(const char16_t* text, int n) const;
    bool hasPrefix(const char16_t* units, int n) const;
    bool hasPrefixIgnoringCase(const WideString& other) const;
    bool hasPrefixIgnoringCase(const Ref* other) const;
    bool hasPrefixIgnoringCase(const char16_t* text) const;
    bool hasPrefixIgnoringCaseUpTo(const char16_t* text, int n) const;
    bool hasPrefixIgnoringCase(const char16_t* units, int n) const;
    bool hasSuffix(const WideString& other) const;
    bool hasSuffix(const Ref* other) const;
    bool hasSuffix(const char16_t* text) const;
    bool hasSuffixUpTo(const char16_t* text, int n) const;
    bool hasSuffix(const char16_t* units, int n) const;
    bool hasSuffixIgnoringCase(const WideString& other) const;
    bool hasSuffixIgnoringCase(const Ref* other) const;
    bool hasSuffixIgnoringCase(const char16_t* text) const;
    bool hasSuffixIgnoringCaseUpTo(const char16_t* text, int n) const;
    bool hasSuffixIgnoringCase(const char16_t* units, int n) const;
    int commonPrefixLength(const WideString& other) const;
    int commonPrefixLength(const Ref* other) const;
    int commonPrefixLength(const char16_t* text) const;
    int commonPrefixLengthUpTo(const char16_t* text, int n) const;
    int commonPrefixLength(const char16_t* units, int n) const;
    int commonPrefixLengthIgnoringCase(const WideString& other) const;
    int commonPrefixLengthIgnoringCase(const Ref* other) const;
    int commonPrefixLengthIgnoringCase(const char16_t* text) const;
    int commonPrefixLengthIgnoringCaseUpTo(const char16_t* text, int n) const;
    int commonPrefixLengthIgnoringCase(const char16_t* units, int n) const;

    // Formatting with the wide printf rules of the Windows runtime: %s, %ls and %ws take a
    // wide (char16_t) text, %hs and %S an 8-bit one; %c a wide unit, %hc and %C an 8-bit
    // character; integer sizes h, l, ll, I32, I64, z, j and t. The result is never cut.
    void format(const char16_t* format, ...);
    void formatList(const char16_t* format, va_list arguments);
    void appendFormat(const char16_t* format, ...);
    void appendFormatList(const char16_t* format, va_list arguments);
    static WideString createWithFormat(const char16_t* format, ...);
    static WideString createWithFormatList(const char16_t* format, va_list arguments);
    int compareFormat(const char16_t* format, ...) const;
    int compareFormatList(const char16_t* format, va_list arguments) const;
    int compareFormatIgnoringCase(const char16_t* format, ...) const;
    int compareFormatIgnoringCaseList(const char16_t* format, va_list arguments) const;

    // The length of a terminated text, at most max (as wideLengthUpTo).
    static int length(const char16_t* text, int max) { return wideLengthUpTo(text, max); }

private:
    void hold(Ref* ref);  // takes over the caller's reference
    bool isUniqueRef() const;
    Ref* uniqueWithRoom(int n) const;
    void copyRange(const Ref* source, int i, int n);

    Ref* _ = nullptr;
};

}  // namespace com
