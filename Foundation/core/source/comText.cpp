/*
 * Reshapes short texts in plain char buffers (identifiers into words, nouns into plurals, case and
 * blanks) and supplies the character tests, hex conversions and temporary formatted texts that go
 * with them. The word, plural, capitalising and blank writers fill a buffer of the caller, end it
 * with NUL and return a pointer to that NUL, or null for a null buffer, so a length is got by
 * subtraction. For word forms, a measuring pass over the same table counts the separators
 * beforehand. The String methods at the end write over their own text where they can, and
 * otherwise fill a new Ref and adopt it last.
 */
#include "core/comText.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "core/comReserve.h"
#include "core/comString.h"

namespace com {

// ---------------------------------------------------------------------------------------
// Word forms of identifiers

namespace {

// The values are the column numbers of wordTable and must keep the order of its columns.
enum WordClass { Other = 0, Capital = 1, Digit = 2 };

// action is the case number in writeWords, next the row of wordTable for the following character.
// measureWords relies on the numbering as well: actions 3 and up are exactly those that insert one
// separator.
struct Step {
    unsigned char action;
    unsigned char next;
};

// [state][class]: state 0 start, 1 after a non-capital, 2 after one capital,
// 3 after two or more capitals, 4 after a digit.
const Step wordTable[5][3] = {
    {{0, 1}, {1, 2}, {1, 4}}, {{1, 1}, {6, 2}, {6, 4}}, {{2, 1}, {1, 3}, {3, 4}},
    {{4, 1}, {1, 3}, {6, 4}}, {{5, 2}, {6, 2}, {1, 4}},
};

// Anything but an ASCII capital or digit is Other, so underscores, blanks and bytes from 0x80 up
// are treated like small letters.
inline int wordClass(char c)
{
    if (c >= 'A' && c <= 'Z')
        return Capital;
    if (c >= '0' && c <= '9')
        return Digit;
    return Other;
}

// Walks src once through wordTable, up to n characters or the NUL. How a capital is treated
// depends on the character after it, so some actions reach back and change out[-1]. With '-' and
// spaced false, "setUnitName" becomes "set-unit-name"; with ' ' and spaced true it becomes "Set
// Unit Name". dst needs room for the source, the separators counted by measureWords and the NUL.
char* writeWords(char* dst, const char* src, int n, char separator, bool spaced)
{
    if (!dst)
        return nullptr;
    char* out = dst;
    if (src && n >= 1) {
        int state = 0;
        for (int i = 0; i < n && src[i]; ++i) {
            const char c = src[i];
            const Step step = wordTable[state][wordClass(c)];
            state = step.next;
            switch (step.action) {
            case 0: *out++ = spaced ? upperAscii(c) : c; break;
            case 1: *out++ = c; break;
            // A small letter after a lone capital shows that the capital merely began a word, so
            // it is lowered one step late: "Name" gives "name".
            case 2:
                if (!spaced)
                    out[-1] = lowerAscii(out[-1]);
                *out++ = c;
                break;
            // A digit follows a lone capital: "A4" gives "a-4", or "A 4" when spaced.
            case 3:
                if (!spaced)
                    out[-1] = lowerAscii(out[-1]);
                *out++ = separator;
                *out++ = c;
                break;
            // The last of several capitals belongs to the word that starts here, so it moves on by
            // one and the separator takes its place. For "XMLParser", "XMLP" is already written
            // when 'a' arrives, and becomes "XML-pa".
            case 4: {
                const char previous = out[-1];
                out[-1] = separator;
                *out++ = spaced ? previous : lowerAscii(previous);
                *out++ = c;
                break;
            }
            // A letter after a digit starts a word, and the next state is 2 as if it were a
            // capital: "12abc" gives "12-abc", or "12 Abc" when spaced.
            case 5:
                *out++ = separator;
                *out++ = spaced ? upperAscii(c) : c;
                break;
            // A capital is written unchanged here and lowered only if a small letter follows, so
            // "PlanB" ends as "plan-B".
            default:  // 6
                *out++ = separator;
                *out++ = c;
                break;
            }
        }
    }
    *out = 0;
    return out;
}

// The same walk as writeWords without the writing. count receives the separators to be inserted,
// and the result tells whether the text changes at all: in spaced form "unitName" gives count 1,
// "name" gives count 0 but true, and "Name" gives false.
bool measureWords(const char* src, int n, int& count, bool spaced)
{
    count = 0;
    bool changes = false;
    if (!src || n < 1)
        return false;
    int state = 0;
    for (int i = 0; i < n && src[i]; ++i) {
        const Step step = wordTable[state][wordClass(src[i])];
        state = step.next;
        // Decided by the action alone, so in spaced form a leading '_' reports a change too,
        // although it has no capital.
        if (step.action >= 3) {
            ++count;
            changes = true;
        } else if (spaced ? step.action == 0 : step.action == 2) {
            changes = true;
        }
    }
    return changes;
}

}  // namespace

char* writeHyphenated(char* dst, const char* src, int n) { return writeWords(dst, src, n, '-', false); }
bool measureHyphenated(const char* src, int n, int& count) { return measureWords(src, n, count, false); }
char* writeUnderscored(char* dst, const char* src, int n) { return writeWords(dst, src, n, '_', false); }
bool measureUnderscored(const char* src, int n, int& count) { return measureWords(src, n, count, false); }
char* writeSpacedWords(char* dst, const char* src, int n) { return writeWords(dst, src, n, ' ', true); }
bool measureSpacedWords(const char* src, int n, int& count) { return measureWords(src, n, count, true); }

// ---------------------------------------------------------------------------------------
// Plurals

namespace {

// Both forms are in lower case because the word is lowered before the comparison. word must equal
// the whole last word of the phrase.
struct Irregular {
    const char* word;
    const char* plural;
};

// These come before the rules on endings, which would turn "roof" into "rooves". The largest
// growth is 3 characters, "child" to "children"; String::setPlural reserves just that much, so a
// longer entry needs a change there too.
const Irregular irregulars[] = {
    {"man", "men"},           {"woman", "women"},        {"deer", "deer"},
    {"cactus", "cacti"},      {"roof", "roofs"},         {"crisis", "crises"},
    {"child", "children"},    {"fungus", "fungi"},       {"dwarf", "dwarfs"},
    {"person", "people"},     {"focus", "foci"},         {"thesis", "theses"},
    {"goose", "geese"},       {"nucleus", "nuclei"},     {"index", "indices"},
    {"barracks", "barracks"}, {"mouse", "mice"},         {"appendix", "appendices"},
    {"syllabus", "syllabi"},  {"criterion", "criteria"}, {"phenomenon", "phenomena"},
};

// Pluralises the phrase in text (length characters, NUL-terminated) in place and
// returns the pointer to its new NUL.
char* pluralInPlace(char* text, int length)
{
    // Only the last word is inflected: in "Learning unit" start becomes 9.
    int start = length;
    while (start > 0 && text[start - 1] != ' ')
        --start;

    bool question = false;
    // A closing '?' is taken off so that the ending is judged without it, and is put back last:
    // "Open task?" gives "Open tasks?".
    if (length > start && text[length - 1] == '?') {
        question = true;
        text[--length] = 0;
    }
    char* word = text + start;
    int wordLength = length - start;
    char* end = text + length;

    // Shorter words stay as they are, which also guarantees that word[wordLength - 2] below lies
    // inside the word.
    if (wordLength >= 3) {
        // Two leading capitals are taken as an abbreviation, whose case is kept: "PDF" gives
        // "PDFs".
        if (isUpper(word[0]) && isUpper(word[1])) {
            *end++ = 's';
        } else {
            const bool capital = isUpper(word[0]);
            // The table and the rules on endings expect lower case. Only a capital first letter is
            // restored afterwards, so "uNIT" gives "units".
            for (int i = 0; i < wordLength; ++i)
                word[i] = lowerAscii(word[i]);

            bool done = false;
            for (const Irregular& irregular : irregulars) {
                if (std::strcmp(word, irregular.word) == 0) {
                    end = copyText(word, irregular.plural);
                    done = true;
                    break;
                }
            }
            // Captions are written in either case ("Unit of study", "Unit Of Study").
            if (!done && strcasecmp(word, "study") == 0 && start >= 4 + 3 && text[start - 1] == ' ' &&
                (text[start - 2] == 'f' || text[start - 2] == 'F') &&
                (text[start - 3] == 'o' || text[start - 3] == 'O') && text[start - 4] == ' ') {
                // "course of study": the plural goes to the words before " of ".
                char tail[4 + 5 + 1];
                // " of study" and its NUL fill tail exactly. It is saved first because the plural
                // of the words before it may grow over it.
                copyText(tail, text + start - 4);
                text[start - 4] = 0;
                // The words in front get the full treatment, irregular forms included; start >= 7
                // ensures at least three characters there. For "Unit of study" the call returns
                // the NUL at index 5 of "Units", and "study" then begins at 9.
                char* prefixEnd = pluralInPlace(text, start - 4);
                word = prefixEnd + 4;
                end = copyText(prefixEnd, tail);
                done = true;
            }
            if (!done) {
                const char last = word[wordLength - 1];
                const char before = word[wordLength - 2];
                switch (last) {
                case 'y': end = copyText(word + wordLength - 1, "ies"); break;
                // "radio" gives "radios", "hero" gives "heroes". strchr would also find a NUL, but
                // before is a character inside the word and so never one.
                case 'o': end = copyText(end, std::strchr("aeilmou", before) ? "s" : "es"); break;
                case 's':
                case 'x': end = copyText(end, "es"); break;
                case 'h': end = copyText(end, before == 'c' ? "es" : "s"); break;
                // "leaf" loses its f and gives "leaves", while "staff" gives "staffs".
                case 'f': end = before == 'f' ? copyText(end, "s") : copyText(word + wordLength - 1, "ves"); break;
                // For "knife" the ending is written from the f onwards, giving "knives".
                case 'e': end = before == 'f' ? copyText(word + wordLength - 2, "ves") : copyText(end, "s"); break;
                default: end = copyText(end, "s"); break;
                }
            }
            // word may point to a new place by now, since the "of study" branch moves it along
            // with the tail.
            if (capital)
                word[0] = upperAscii(word[0]);
        }
    }
    if (question)
        *end++ = '?';
    *end = 0;
    return end;
}

}  // namespace

// dst needs room for the text, 3 more characters and the NUL. It may be the same pointer as src;
// the text is then cut at n characters where it stands before the plural is formed.
char* writePlural(char* dst, const char* src, int n)
{
    if (!dst)
        return nullptr;
    if (!src || n < 1) {
        *dst = 0;
        return dst;
    }
    int length;
    if (dst == src) {
        length = textLengthLimited(dst, n);
        dst[length] = 0;
    } else {
        length = int(copyTextLimited(dst, src, n) - dst);
    }
    return pluralInPlace(dst, length);
}

char* writePlural(char* dst, const char* src) { return writePlural(dst, src, 10000000); }

// ---------------------------------------------------------------------------------------
// Capitalising and blank collapsing

char* writeCapitalised(char* dst, const char* src, int n)
{
    if (!dst)
        return nullptr;
    char* out = dst;
    if (src) {
        bool inRun = false;
        for (int i = 0; i < n && src[i]; ++i) {
            const char c = src[i];
            // An underscore continues a run, other signs end it: "hello WORLD" gives "Hello
            // World", "unit_name" gives "Unit_name". Each character yields exactly one, so dst may
            // equal src, as in String::setCapitalised.
            if (isAlphaNumeric(c) || c == '_') {
                *out++ = inRun ? lowerAscii(c) : upperAscii(c);
                inRun = true;
            } else {
                *out++ = c;
                inRun = false;
            }
        }
    }
    *out = 0;
    return out;
}

char* writeCapitalised(char* dst, const char* src) { return writeCapitalised(dst, src, 10000000); }

// A run of blanks is only noted, and written as one space when the next other character arrives. "
// a \t b " gives "a b" with both flags set and " a b " with neither.
char* writeCollapsedBlanks(char* dst, const char* src, int n, bool dropLeading, bool dropTrailing)
{
    if (!dst)
        return nullptr;
    char* out = dst;
    if (src) {
        bool pending = false;  // a run of blanks not yet written
        bool seenOther = false;
        for (int i = 0; i < n && src[i]; ++i) {
            const char c = src[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                pending = true;
            } else {
                if (pending && (seenOther || !dropLeading))
                    *out++ = ' ';
                pending = false;
                seenOther = true;
                *out++ = c;
            }
        }
        // A text of nothing but blanks is leading and trailing at once, so either flag is enough
        // to make it empty.
        if (pending && !dropTrailing && !(dropLeading && !seenOther))
            *out++ = ' ';
    }
    *out = 0;
    return out;
}

// ---------------------------------------------------------------------------------------
// Copies and lengths

char* copyText(char* dst, const char* src)
{
    // The NUL is copied before the test and dst stays on it, so the caller can append there, as
    // pluralInPlace does.
    while ((*dst = *src) != 0) {
        ++dst;
        ++src;
    }
    return dst;
}

// n does not count the NUL, so dst needs up to n + 1 characters.
char* copyTextLimited(char* dst, const char* src, int n)
{
    for (int i = 0; i < n && *src; ++i)
        *dst++ = *src++;
    *dst = 0;
    return dst;
}

int textLength(const char* text) { return text ? int(std::strlen(text)) : 0; }

int textLengthLimited(const char* text, int n)
{
    if (!text || n < 1)
        return 0;
    // memchr stops at the first match, so n may exceed the size of a terminated text; copyReversed
    // passes the largest int.
    const void* nul = std::memchr(text, 0, size_t(n));
    return nul ? int(static_cast<const char*>(nul) - text) : n;
}

namespace {

// With a null pointer nothing is written, not even a NUL. Otherwise dst needs up to n + 1
// characters; as each index is read before it is written, dst may equal src.
void copyMapped(char* dst, const char* src, int n, char (*map)(char))
{
    if (!dst || !src)
        return;
    int i = 0;
    for (; i < n && src[i]; ++i)
        dst[i] = map(src[i]);
    dst[i] = 0;
}

}  // namespace

void copyLowercase(char* dst, const char* src) { copyMapped(dst, src, 0x7FFFFFFF, lowerAscii); }
void copyLowercaseLimited(char* dst, const char* src, int n) { copyMapped(dst, src, n, lowerAscii); }
void copyUppercase(char* dst, const char* src) { copyMapped(dst, src, 0x7FFFFFFF, upperAscii); }
void copyUppercaseLimited(char* dst, const char* src, int n) { copyMapped(dst, src, n, upperAscii); }

// A null dst only measures. dst must not be src, because the second half would read what the first
// has overwritten: "abc" would become "cbc".
int copyReversedLimited(char* dst, const char* src, int n)
{
    const int length = textLengthLimited(src, n);
    if (dst) {
        for (int i = 0; i < length; ++i)
            dst[i] = src[length - 1 - i];
        dst[length] = 0;
    }
    return length;
}

int copyReversed(char* dst, const char* src) { return copyReversedLimited(dst, src, 0x7FFFFFFF); }

void toUpperCase(char* text)
{
    if (!text)
        return;
    for (; *text; ++text)
        *text = upperAscii(*text);
}

// ---------------------------------------------------------------------------------------
// Character tests

bool isUpper(int c)
{
    // A plain char may be negative, so these tests look at the low byte only. They cover ASCII and
    // ignore the locale.
    c &= 0xFF;
    return c >= 'A' && c <= 'Z';
}
bool isLower(int c)
{
    c &= 0xFF;
    return c >= 'a' && c <= 'z';
}
bool isAlpha(int c) { return isUpper(c) || isLower(c); }
bool isDigit(int c)
{
    c &= 0xFF;
    return c >= '0' && c <= '9';
}
bool isAlphaNumeric(int c) { return isAlpha(c) || isDigit(c); }
bool isHexDigit(int c)
{
    c &= 0xFF;
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isPrintable(int c)
{
    c &= 0xFF;
    return c >= 32 && c <= 126;
}
// From 0x80 up the byte is read as Windows-1252: refused are its five undefined bytes, the
// no-break space 0xA0 and the soft hyphen 0xAD.
bool isTypeable(int c)
{
    c &= 0xFF;
    if (c < 0x80)
        return isPrintable(c);
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D && c != 0xA0 && c != 0xAD;
}
// The mask applies only to a converted letter; any other value comes back whole, with its high
// bits.
int toUpper(int c) { return isLower(c) ? (c & 0xFF) - 'a' + 'A' : c; }
int toLower(int c) { return isUpper(c) ? (c & 0xFF) - 'A' + 'a' : c; }
// Masking first makes a negative char equal to its unsigned value, such as -23 and 233.
bool equalIgnoringCase(int a, int b) { return toLower(a & 0xFF) == toLower(b & 0xFF); }

// A character that is no hex digit gives 0, just like '0', so a caller that must tell them apart
// tests with isHexDigit first.
int hexValue(int c)
{
    c &= 0xFF;
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

char hexDigit(int v) { return "0123456789abcdef"[v & 0xF]; }

const char* skipSpaces(const char* p)
{
    while (*p == ' ')
        ++p;
    return p;
}

// Reads exactly n characters without checking them; all must be digits. Up to nine digits are sure
// to fit a 32-bit int.
int decimalValue(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// Writes 2 * length characters and no NUL. hexDigit masks its argument, so the low half needs no
// mask here: 0xA7 gives "a7".
void writeHex(char* dst, const void* bytes, int length)
{
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (int i = 0; i < length; ++i) {
        *dst++ = hexDigit(p[i] >> 4);
        *dst++ = hexDigit(p[i]);
    }
}

// Reads exactly 2 * count characters and does not stop at a NUL.
void readHex(void* bytes, const char* src, int count)
{
    unsigned char* p = static_cast<unsigned char*>(bytes);
    for (int k = 0; k < count; ++k)
        p[k] = static_cast<unsigned char>(hexValue(src[2 * k]) * 16 + hexValue(src[2 * k + 1]));
}

// ---------------------------------------------------------------------------------------
// Temporary texts

const char* formatTemporary(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = Reserve::temporaryList(format, arguments);
    va_end(arguments);
    return text;
}

const char* formatTemporaryList(const char* format, va_list arguments)
{
    return Reserve::temporaryList(format, arguments);
}

const char* formatTemporarySized(int size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = formatTemporarySizedList(size, format, arguments);
    va_end(arguments);
    return text;
}

const char* formatTemporarySizedList(int size, const char* format, va_list arguments)
{
    // The local reserve is gone when the caller reads the text, so this relies on keepFormatList
    // returning text that outlives it.
    Reserve reserve(size);
    return reserve.keepFormatList(format, arguments);
}

const char* printableChar(int c)
{
    c &= 0xFF;
    if (isPrintable(c)) {
        Reserve reserve(2);
        return reserve.keepFormat("%c", c);
    }
    // Four characters and the NUL. c is at most 0xFF here, so the number has two digits: 7 gives
    // "\x07".
    Reserve reserve(5);
    return reserve.keepFormat("\\x%02x", c);
}

const char* temporaryCopy(const char* text)
{
    if (!text)
        return nullptr;
    // A text longer than MaximumSize is cut there.
    const int length = textLengthLimited(text, ReservePool::MaximumSize);
    Reserve reserve(ReservePool::MaximumSize);
    reserve.grow(length + 1);
    copyTextLimited(reserve.buffer(), text, length);
    return reserve.keep(length);
}

void debugOutput(const char* format, ...)
{
    // The debugger's output channel of the Windows program is standard error here.
    va_list arguments;
    va_start(arguments, format);
    Reserve reserve;
    // If formatting fails, an empty text is printed in place of whatever the buffer holds.
    if (reserve.formatList(format, arguments) < 0)
        reserve.buffer()[0] = 0;
    va_end(arguments);
    std::fputs(reserve.buffer(), stderr);
}

// ---------------------------------------------------------------------------------------
// Word forms of strings

void String::setCapitalised(const String& source)
{
    if (source.isEmpty()) {
        clear();
        return;
    }
    // Overwriting is tried only if source has the same Ref as this string; uniqueWithRoom must
    // agree as well, as other strings may share that Ref.
    if (source._ref.get() == _ref.get() && uniqueWithRoom(length())) {
        char* end = writeCapitalised(_ref->characters(), _ref->characters(), _ref->_length);
        _ref->setLength(int(end - _ref->characters()));
        return;
    }
    // source may be this very string, so its text is read to the end before adopt replaces the
    // Ref.
    Ref* ref = Ref::create(source.capacity());
    char* end = writeCapitalised(ref->characters(), source.cString(), source.length());
    ref->setLength(int(end - ref->characters()));
    _ref.adopt(ref);
}

void String::setPlural(const String& source)
{
    if (source.isEmpty()) {
        clear();
        return;
    }
    // 3 is the most a plural can grow, as from "child" to "children".
    if (source._ref.get() == _ref.get() && uniqueWithRoom(length() + 3)) {
        char* end = writePlural(_ref->characters(), _ref->characters(), _ref->_length);
        _ref->setLength(int(end - _ref->characters()));
        return;
    }
    Ref* ref = Ref::create(source.capacity() + 3);
    char* end = writePlural(ref->characters(), source.cString(), source.length());
    ref->setLength(int(end - ref->characters()));
    _ref.adopt(ref);
}

// Measures first, so that an unchanged text is simply assigned. With insertions the text cannot be
// written over itself, as the output would overtake the reading: "unitName" needs 9 characters for
// its 8.
void String::setSpacedWords(const String& source)
{
    int inserted;
    if (!measureSpacedWords(source.cString(), source.length(), inserted)) {
        assign(source);
        return;
    }
    const int length = source.length();
    if (inserted == 0 && source._ref.get() == _ref.get() && uniqueWithRoom(length)) {
        // Without insertions every character stays at its index, so the text can change in place.
        writeSpacedWords(_ref->characters(), _ref->characters(), length);
        return;
    }
    Ref* ref = Ref::create(length + inserted);
    char* end = writeSpacedWords(ref->characters(), source.cString(), length);
    ref->setLength(int(end - ref->characters()));
    _ref.adopt(ref);
}

void String::collapseBlanks(bool dropLeading, bool dropTrailing)
{
    if (isEmpty())
        return;
    if (uniqueWithRoom(length())) {
        // The result is never longer, so it can be written over its own source.
        char* end =
            writeCollapsedBlanks(_ref->characters(), _ref->characters(), _ref->_length, dropLeading, dropTrailing);
        _ref->setLength(int(end - _ref->characters()));
        if (_ref->_length == 0)
            clear();
        return;
    }
    Ref* ref = Ref::create(length());
    char* end = writeCollapsedBlanks(ref->characters(), cString(), length(), dropLeading, dropTrailing);
    ref->setLength(int(end - ref->characters()));
    // The new Ref was never adopted, so it has to be released here before the string is cleared.
    if (ref->_length == 0) {
        ref->release();
        clear();
        return;
    }
    _ref.adopt(ref);
}

}  // namespace com
