// Character-level text routines over 8-bit NUL-terminated texts in caller buffers:
// word forms of identifiers, English plurals, capitalising, blank collapsing, copies,
// ASCII character tests, hexadecimal digits, and temporary texts kept in the
// calling thread's rolling text pool.
#pragma once

#include <cstdarg>

namespace com {

// Word forms. Each writer reads at most n characters of src (fewer at a NUL), writes
// the form into dst and returns the pointer to the NUL written at its end. A null dst
// does nothing (returns null); a null src or n < 1 writes the empty text. dst must hold
// the source's length plus the count of the matching measure plus 1, and must not
// overlap src. A measure sets count to the separators its writer inserts and answers
// whether the writer changes the text at all.
char* writeHyphenated(char* dst, const char* src, int n);
bool measureHyphenated(const char* src, int n, int& count);
char* writeUnderscored(char* dst, const char* src, int n);
bool measureUnderscored(const char* src, int n, int& count);
char* writeSpacedWords(char* dst, const char* src, int n);
bool measureSpacedWords(const char* src, int n, int& count);

// The English plural of a noun phrase (its last word). dst may be src; otherwise src
// (at most n characters) is first copied into dst. dst must hold three characters more
// than the phrase, and the NUL.
char* writePlural(char* dst, const char* src, int n);
char* writePlural(char* dst, const char* src);

// Every run of letters, digits and underscores starts upper case and goes on lower case.
char* writeCapitalised(char* dst, const char* src, int n);
char* writeCapitalised(char* dst, const char* src);

// Every run of blanks, tabs, carriage returns and line feeds becomes one blank; the run
// before the first other character and the run after the last may be dropped.
char* writeCollapsedBlanks(char* dst, const char* src, int n, bool dropLeading, bool dropTrailing);

// Copies and lengths.
char* copyText(char* dst, const char* src);
char* copyTextLimited(char* dst, const char* src, int n);
int textLength(const char* text);
int textLengthLimited(const char* text, int n);
void copyLowercase(char* dst, const char* src);
void copyLowercaseLimited(char* dst, const char* src, int n);
void copyUppercase(char* dst, const char* src);
void copyUppercaseLimited(char* dst, const char* src, int n);
int copyReversed(char* dst, const char* src);
int copyReversedLimited(char* dst, const char* src, int n);
void toUpperCase(char* text);  // in place, ASCII letters only

// Character tests and conversions, on the character's low 8 bits, ASCII rules.
bool isUpper(int c);
bool isLower(int c);
bool isAlpha(int c);
bool isDigit(int c);
bool isAlphaNumeric(int c);
bool isHexDigit(int c);
bool isPrintable(int c);
// A character a person may type into a text: printable ASCII, or a letter or sign Windows-1252
// prints ("\xD3" for O with an acute, "\x80" for the euro): the five bytes the code page leaves
// undefined, the no-break space and the soft hyphen are not.
bool isTypeable(int c);
int toUpper(int c);
int toLower(int c);
// The same on a char, inline for the loops over texts.
inline char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
inline char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
// The capital of a small letter of Windows-1252, the accented ones too (\xE0-\xFE but the division
// sign, \x9A, \x9C, \x9E and \xFF); any other byte as it is. The same on every server.
inline char upperLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
        return static_cast<char>(byte - 0x10);
    if (byte == 0xFF)
        return static_cast<char>(0x9F);
    return c;
}
bool equalIgnoringCase(int a, int b);
int hexValue(int c);
char hexDigit(int v);
// The first character at or after p that is not a space (tabs and line ends are not skipped).
const char* skipSpaces(const char* p);
// The value of the n decimal digits at p; the caller checks the digits.
int decimalValue(const char* p, int n);
// Writes the 2 x length lowercase hexadecimal digits of the bytes into dst (no NUL).
void writeHex(char* dst, const void* bytes, int length);
// Reads count bytes from the first 2 x count characters of src, two hexadecimal digits each;
// the caller checks the digits.
void readHex(void* bytes, const char* src, int count);

// Temporary texts: NUL-terminated texts in the calling thread's rolling text pool,
// valid until the pool comes round over them. Copy what must live longer.
// A result longer than its reservation is not lost: the reservation grows to fit.
const char* formatTemporary(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* formatTemporaryList(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
const char* formatTemporarySized(int size, const char* format, ...) __attribute__((format(printf, 2, 3)));
const char* formatTemporarySizedList(int size, const char* format, va_list arguments)
    __attribute__((format(printf, 2, 0)));
const char* printableChar(int c);
const char* temporaryCopy(const char* text);
void debugOutput(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace com
