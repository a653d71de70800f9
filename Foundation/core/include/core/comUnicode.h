// Conversions between 8-bit text (com::String) and UTF-16 text (com::WideString).
//
// The "Windows ANSI code page" is Windows-1252 through one built-in table; the five bytes
// that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the same code
// point, as Windows does. UTF-16 text is char16_t.
//
// Every conversion writes a terminator after what it wrote and returns the number of
// characters written (the terminator not counted). Bad input never fails: it is replaced
// (U+FFFD when reading; "?" when writing Ascii or CodePage). A null destination raises
// e::Assertion "destination", a null source "source".
#pragma once

#include <cstdint>
#include <string>

namespace com {

// The 8-bit encoding of a conversion; a 32-bit number. Ansi and CharacterReferences are the
// names com::String uses for the same numbers.
enum class Encoding : int32_t {
    Ascii = 0,
    CodePage = 1,
    Ansi = 1,
    Utf8 = 2,
    Utf8WithReferences = 3,
    CharacterReferences = 3,
};

inline bool isValidEncoding(Encoding encoding) { return int32_t(encoding) >= 0 && int32_t(encoding) <= 3; }

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Windows-1252.
char16_t windows1252ToUnicode(unsigned char byte);
// The byte of a code point, or -1 when Windows-1252 has none (no best fit).
int unicodeToWindows1252(char32_t codePoint);

// Lengths of terminated UTF-16 texts: whole, and at most n units (0 for null or n <= 0).
int wideLength(const char16_t* text);
int wideLengthUpTo(const char16_t* text, int n);

// Reading one code point; `used` receives the units or bytes consumed (at least 1).
char32_t readUtf16Character(const char16_t* text, int available, int& used);
char32_t readUtf8Character(const char* text, int available, int& used);
char32_t readReferenceCharacter(const char* text, int available, int& used);
inline char32_t decodeUtf16(const char16_t* text, int available, int& used)
{
    return readUtf16Character(text, available, used);
}

// Reading routines (8-bit to UTF-16).
int asciiDecodedLength(const char* bytes, int length);
int codePageDecodedLength(const char* bytes, int length);
int utf8DecodedLength(const char* bytes, int length);
int referencesDecodedLength(const char* bytes, int length);
int asciiDecode(char16_t* destination, int room, const char* source, int length);
int codePageDecode(char16_t* destination, int room, const char* source, int length);
int utf8Decode(char16_t* destination, int room, const char* source, int length);
int referencesDecode(char16_t* destination, int room, const char* source, int length);

// Writing routines (UTF-16 to 8-bit).
int asciiEncodedLength(const char16_t* units, int count);
int codePageEncodedLength(const char16_t* units, int count);
int utf8EncodedLength(const char16_t* units, int count);
int referencesEncodedLength(const char16_t* units, int count);
int asciiEncode(char* destination, int room, const char16_t* source, int count);
int codePageEncode(char* destination, int room, const char16_t* source, int count);
int utf8Encode(char* destination, int room, const char16_t* source, int count);
int referencesEncode(char* destination, int room, const char16_t* source, int count);

// Dispatch by encoding number; callers check isValidEncoding first (others raise
// e::ShouldNotGetHere).
int decodedLength(Encoding encoding, const char* bytes, int length);
int decodeInto(Encoding encoding, char16_t* destination, int room, const char* source, int length);
int encodedLength(Encoding encoding, const char16_t* units, int count);
int encodeInto(Encoding encoding, char* destination, int capacity, const char16_t* source, int count);

// The edges of the system (file names, terminal, X11, command lines) speak UTF-8.
// Windows-1252 bytes (up to length or a NUL; length < 0: up to the NUL) as UTF-8.
std::string utf8FromAnsi(const char* text, int length = -1);
// UTF-8 text as Windows-1252; characters it lacks become "?", malformed bytes too.
std::string ansiFromUtf8(const char* text, int length = -1);

}  // namespace com
