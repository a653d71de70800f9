/*
 * Converts between byte texts and UTF-16 in four encodings chosen by number: ASCII, Windows-1252,
 * UTF-8, and ASCII with "&#x...;" references. A caller asks decodedLength or encodedLength for the
 * size, provides that room plus one element for the NUL, and then calls decodeInto or encodeInto.
 * For UTF-8 and references, the measuring and converting loops share the same character readers
 * and size functions, which keeps their counts in step. Malformed input does not stop a conversion
 * but turns into a replacement character or '?'. Two further functions go directly between
 * Windows-1252 and UTF-8 strings.
 */
#include "core/comUnicode.h"

#include "core/comException.h"
#include "core/comText.h"

namespace com {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the undefined ones map to the same code point.
const char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// These five have no character in the code page. They pass unchanged in both directions, so such
// bytes survive a round trip.
bool isUndefined1252(char32_t codePoint)
{
    return codePoint == 0x81 || codePoint == 0x8D || codePoint == 0x8F || codePoint == 0x90 || codePoint == 0x9D;
}

// Must agree with writeUtf8, because encodeWith checks the room with this size before it writes.
int utf8Size(char32_t codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}

// Must equal what writeReference writes: "&#x", the hex digits and ";", so 4 more than the digits.
// 0x20AC has four digits and takes 8 characters, "&#x20ac;".
int referenceSize(char32_t codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint <= 0xFF)
        return 6;
    if (codePoint <= 0xFFF)
        return 7;
    if (codePoint <= 0xFFFF)
        return 8;
    if (codePoint <= 0xFFFFF)
        return 9;
    return 10;
}

int writeUtf8(char* out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out[0] = char(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = char(0xC0 | (codePoint >> 6));
        out[1] = char(0x80 | (codePoint & 0x3F));
        return 2;
    }
    // 0x20AC is split into 4, 6 and 6 bits and gives the bytes E2 82 AC.
    if (codePoint < 0x10000) {
        out[0] = char(0xE0 | (codePoint >> 12));
        out[1] = char(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = char(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (codePoint >> 18));
    out[1] = char(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = char(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = char(0x80 | (codePoint & 0x3F));
    return 4;
}

int writeReference(char* out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out[0] = char(codePoint);
        return 1;
    }
    char digits[8];
    int count = 0;
    // The digits come out lowest first and are written back to front below. Eight places suffice
    // for 32 bits.
    for (char32_t value = codePoint; value; value >>= 4)
        digits[count++] = hexDigit(int(value & 0xF));
    if (count < 2)
        digits[count++] = '0';
    int n = 0;
    out[n++] = '&';
    out[n++] = '#';
    out[n++] = 'x';
    while (count)
        out[n++] = digits[--count];
    out[n++] = ';';
    return n;
}

// Surrogate halves, 0xFFFE, 0xFFFF and values beyond the Unicode range are refused. The parameter
// has 64 bits because readReferenceCharacter can pass a value above 32 bits.
bool isUnacceptable(uint64_t value)
{
    return value == 0xFFFE || value == 0xFFFF || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF;
}

using Reader = char32_t (*)(const char*, int, int&);

// Counts UTF-16 units, not characters: a code point above 0xFFFF takes two. Like decodeWith it
// ends at length or at a NUL byte, so with this much room decodeWith converts everything.
int decodedLengthWith(Reader read, const char* bytes, int length)
{
    int units = 0;
    for (int i = 0; i < length && bytes[i];) {
        int used = 1;
        char32_t codePoint = read(bytes + i, length - i, used);
        i += used;
        units += codePoint > 0xFFFF ? 2 : 1;
    }
    return units;
}

// room does not count the NUL, so destination needs room + 1 units. If the room runs out, the text
// ends after the last character that fits.
int decodeWith(Reader read, char16_t* destination, int room, const char* source, int length)
{
    int written = 0;
    for (int i = 0; i < length && source[i];) {
        int used = 1;
        char32_t codePoint = read(source + i, length - i, used);
        if (codePoint > 0xFFFF) {
            // Both halves must fit, otherwise the text would end in half a pair.
            if (written + 2 > room)
                break;
            // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 in the same step. 0x1F600
            // gives 0xD7C0 + 0x7D = 0xD83D, and then 0xDC00 | 0x200 = 0xDE00.
            destination[written++] = char16_t(0xD7C0 + (codePoint >> 10));
            destination[written++] = char16_t(0xDC00 | (codePoint & 0x3FF));
        } else {
            if (written + 1 > room)
                break;
            destination[written++] = char16_t(codePoint);
        }
        i += used;
    }
    destination[written] = 0;
    return written;
}

using Sizer = int (*)(char32_t);
using Writer = int (*)(char*, char32_t);

int encodedLengthWith(Sizer size, const char16_t* units, int count)
{
    int bytes = 0;
    for (int i = 0; i < count && units[i];) {
        int used = 1;
        bytes += size(readUtf16Character(units + i, count - i, used));
        i += used;
    }
    return bytes;
}

// room does not count the NUL. Only whole characters are written, so a multi-byte sequence or a
// reference is never cut in the middle.
int encodeWith(Sizer size, Writer write, char* destination, int room, const char16_t* source, int count)
{
    int written = 0;
    for (int i = 0; i < count && source[i];) {
        int used = 1;
        char32_t codePoint = readUtf16Character(source + i, count - i, used);
        // The writers know no limit, so the room has to be checked before the call.
        if (written + size(codePoint) > room)
            break;
        written += write(destination + written, codePoint);
        i += used;
    }
    destination[written] = 0;
    return written;
}

// A null pointer raises e::Assertion, even when the length is 0. The ASCII and Windows-1252 length
// functions do without the check because they never touch the text.
void checkSource(const void* source)
{
    if (!source)
        throw e::Assertion("source", __FILE__, __LINE__);
}

void checkBoth(const void* destination, const void* source)
{
    if (!destination)
        throw e::Assertion("destination", __FILE__, __LINE__);
    if (!source)
        throw e::Assertion("source", __FILE__, __LINE__);
}

}  // namespace

char16_t windows1252ToUnicode(unsigned char byte)
{
    // Outside 0x80 to 0x9F the byte value is the code point itself.
    if (byte >= 0x80 && byte <= 0x9F)
        return windows1252High[byte - 0x80];
    return byte;
}

// Returns -1 if the code page has no such character. 0x2122 is entry 25 of the table and gives
// 0x99, while 0x85, a code point in that range but not in the table, gives -1.
int unicodeToWindows1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF) || isUndefined1252(codePoint))
        return int(codePoint);
    for (int i = 0; i < 32; ++i)
        if (windows1252High[i] == codePoint)
            return 0x80 + i;
    return -1;
}

int wideLength(const char16_t* text)
{
    if (!text)
        return 0;
    int n = 0;
    while (text[n])
        ++n;
    return n;
}

// Reads at most n units, so the text needs no NUL if it has that many.
int wideLengthUpTo(const char16_t* text, int n)
{
    if (!text || n <= 0)
        return 0;
    int i = 0;
    while (i < n && text[i])
        ++i;
    return i;
}

// Needs at least one available unit. used tells how far to advance: 2 for a complete pair,
// otherwise 1. A high surrogate without its partner, 0xFFFE and 0xFFFF give ReplacementCharacter.
char32_t readUtf16Character(const char16_t* text, int available, int& used)
{
    used = 1;
    char16_t unit = text[0];
    if (unit < 0xD800 || (unit >= 0xDC00 && unit <= 0xFFFD))
        return unit;
    if (unit <= 0xDBFF && available >= 2 && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
        used = 2;
        // For 0xD83D 0xDE00 this is 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
        return 0x10000 + (char32_t(unit) - 0xD800) * 0x400 + (char32_t(text[1]) - 0xDC00);
    }
    return ReplacementCharacter;
}

// Needs at least one available byte and sets used to at least 1, so the loops of the callers
// always advance. A malformed sequence yields one ReplacementCharacter for all the bytes in used.
char32_t readUtf8Character(const char* text, int available, int& used)
{
    auto* bytes = reinterpret_cast<const unsigned char*>(text);
    used = 1;
    unsigned char lead = bytes[0];
    if (lead < 0x80)
        return lead;
    int length;
    uint32_t value;
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
        // The old five- and six-byte forms are recognised only so that they are skipped as one
        // unit; the check at the end refuses them all.
        value = lead & 0x07;
    } else if (lead >= 0xF8 && lead <= 0xFB) {
        length = 5;
        value = lead & 0x03;
    } else if (lead >= 0xFC && lead <= 0xFD) {
        length = 6;
        value = lead & 0x01;
    } else {
        // A continuation byte without a lead, or 0xFE or 0xFF, is replaced on its own.
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        // The text ends inside the sequence: the rest is used up and gives a single replacement.
        if (i >= available) {
            used = available;
            return ReplacementCharacter;
        }
        unsigned char b = bytes[i];
        // The byte that breaks the sequence is not used up but read next as a start of its own. E2
        // 82 41 gives one replacement and then 'A'.
        if ((b & 0xC0) != 0x80) {
            used = i;
            return ReplacementCharacter;
        }
        value = value * 64 + (b & 0x3F);
    }
    used = length;
    // The smallest value that needs each length, which refuses overlong forms: C0 80 gives 0,
    // below 0x80. For five and six bytes the minimum already lies above the Unicode range, so no
    // value passes both tests.
    static const uint32_t least[7] = {0, 0, 0x80, 0x800, 0x10000, 0x110000, 0x110000};
    if (value < least[length] || isUnacceptable(value))
        return ReplacementCharacter;
    return value;
}

// Reads a decimal or hex reference as one character: "&#65;" gives 65 with used 5, "&#x20AC;"
// gives 0x20AC with used 8. Anything that is not a complete reference goes to readUtf8Character,
// so the '&' then stands for itself. Only a small 'x' marks hex.
char32_t readReferenceCharacter(const char* text, int available, int& used)
{
    if (available >= 4 && text[0] == '&' && text[1] == '#') {
        bool hex = text[2] == 'x';
        // Four characters can hold "&#9;", but a hex reference needs at least five.
        if (!(hex && available == 4)) {
            int i = hex ? 3 : 2;
            int digits = 0;
            uint64_t value = 0;
            bool overflow = false;
            for (; i < available; ++i) {
                char c = text[i];
                if (!(hex ? isHexDigit(c) : isDigit(c)))
                    break;
                value = value * (hex ? 16 : 10) + uint64_t(hexValue(c));
                // The value is held just above 32 bits, so the 64-bit product cannot wrap however
                // many digits follow.
                if (value > 0xFFFFFFFFu)
                    overflow = true, value = 0xFFFFFFFFu + uint64_t(1);
                ++digits;
            }
            // A reference with digits and ';' is used up whole even if its value is refused, so it
            // leaves one ReplacementCharacter and not its text.
            if (digits > 0 && i < available && text[i] == ';') {
                used = i + 1;
                if (overflow || isUnacceptable(value))
                    return ReplacementCharacter;
                return char32_t(value);
            }
        }
    }
    return readUtf8Character(text, available, used);
}

// Reading ------------------------------------------------------------------------------------------

int asciiDecodedLength(const char*, int length) { return length; }

// One unit for each byte. For a positive length this is exact, since codePageDecode does not stop
// at a NUL byte.
int codePageDecodedLength(const char*, int length) { return length; }

int utf8DecodedLength(const char* bytes, int length)
{
    checkSource(bytes);
    return decodedLengthWith(readUtf8Character, bytes, length);
}

int referencesDecodedLength(const char* bytes, int length)
{
    checkSource(bytes);
    return decodedLengthWith(readReferenceCharacter, bytes, length);
}

int asciiDecode(char16_t* destination, int room, const char* source, int length)
{
    checkBoth(destination, source);
    int written = 0;
    // Unlike codePageDecode this stops at a NUL byte and keeps what fits. Each byte from 0x80 up
    // gives a replacement of its own.
    for (; written < length && written < room && source[written]; ++written) {
        auto byte = static_cast<unsigned char>(source[written]);
        destination[written] = byte < 0x80 ? char16_t(byte) : char16_t(ReplacementCharacter);
    }
    destination[written] = 0;
    return written;
}

int codePageDecode(char16_t* destination, int room, const char* source, int length)
{
    checkBoth(destination, source);
    // Like MultiByteToWideChar: exactly `length` bytes, and no text at all when they do not fit.
    if (length <= 0 || length > room) {
        destination[0] = 0;
        return 0;
    }
    // NUL bytes are converted like the others, so the returned length, not the first NUL, marks
    // the end of the text.
    for (int i = 0; i < length; ++i)
        destination[i] = windows1252ToUnicode(static_cast<unsigned char>(source[i]));
    destination[length] = 0;
    return length;
}

int utf8Decode(char16_t* destination, int room, const char* source, int length)
{
    checkBoth(destination, source);
    return decodeWith(readUtf8Character, destination, room, source, length);
}

int referencesDecode(char16_t* destination, int room, const char* source, int length)
{
    checkBoth(destination, source);
    return decodeWith(readReferenceCharacter, destination, room, source, length);
}

// Writing ------------------------------------------------------------------------------------------

int asciiEncodedLength(const char16_t*, int count) { return count; }

// An upper limit: a surrogate pair is two units but becomes one byte in codePageEncode.
int codePageEncodedLength(const char16_t*, int count) { return count; }

int utf8EncodedLength(const char16_t* units, int count)
{
    checkSource(units);
    return encodedLengthWith(utf8Size, units, count);
}

int referencesEncodedLength(const char16_t* units, int count)
{
    checkSource(units);
    return encodedLengthWith(referenceSize, units, count);
}

int asciiEncode(char* destination, int room, const char16_t* source, int count)
{
    checkBoth(destination, source);
    int written = 0;
    for (; written < count && written < room && source[written]; ++written)
        destination[written] = source[written] < 0x80 ? char(source[written]) : '?';
    destination[written] = 0;
    return written;
}

int codePageEncode(char* destination, int room, const char16_t* source, int count)
{
    checkBoth(destination, source);
    // Like WideCharToMultiByte without best fit: exactly `count` units, a character the code
    // page lacks as "?", and no text at all when the result does not fit.
    int written = 0;
    for (int i = 0; i < count;) {
        int used = 1;
        char32_t codePoint = readUtf16Character(source + i, count - i, used);
        // A lone low surrogate passes readUtf16Character; it has no byte either.
        int byte = unicodeToWindows1252(codePoint);
        // The check comes before each write, and a result that is too long is dropped by setting
        // the first byte to NUL. Returning 0 thus means either no input or too little room.
        if (written >= room) {
            destination[0] = 0;
            return 0;
        }
        destination[written++] = byte < 0 ? '?' : char(byte);
        i += used;
    }
    destination[written] = 0;
    return written;
}

int utf8Encode(char* destination, int room, const char16_t* source, int count)
{
    checkBoth(destination, source);
    return encodeWith(utf8Size, writeUtf8, destination, room, source, count);
}

int referencesEncode(char* destination, int room, const char16_t* source, int count)
{
    checkBoth(destination, source);
    return encodeWith(referenceSize, writeReference, destination, room, source, count);
}

// Dispatch -----------------------------------------------------------------------------------------

int decodedLength(Encoding encoding, const char* bytes, int length)
{
    // The numbers must mean the same encoding in all four switches, or a length would be measured
    // by one encoding and the text converted by another. Any other value ends in the macro.
    switch (int32_t(encoding)) {
    case 0: return asciiDecodedLength(bytes, length);
    case 1: return codePageDecodedLength(bytes, length);
    case 2: return utf8DecodedLength(bytes, length);
    case 3: return referencesDecodedLength(bytes, length);
    }
    COM_SHOULD_NOT_GET_HERE();
}

// room counts units without the NUL. When it is too small, code page text comes out empty, while
// the other encodings keep the part that fits.
int decodeInto(Encoding encoding, char16_t* destination, int room, const char* source, int length)
{
    switch (int32_t(encoding)) {
    case 0: return asciiDecode(destination, room, source, length);
    case 1: return codePageDecode(destination, room, source, length);
    case 2: return utf8Decode(destination, room, source, length);
    case 3: return referencesDecode(destination, room, source, length);
    }
    COM_SHOULD_NOT_GET_HERE();
}

int encodedLength(Encoding encoding, const char16_t* units, int count)
{
    switch (int32_t(encoding)) {
    case 0: return asciiEncodedLength(units, count);
    case 1: return codePageEncodedLength(units, count);
    case 2: return utf8EncodedLength(units, count);
    case 3: return referencesEncodedLength(units, count);
    }
    COM_SHOULD_NOT_GET_HERE();
}

// capacity is passed on as room and does not count the NUL either, so destination needs capacity +
// 1 bytes.
int encodeInto(Encoding encoding, char* destination, int capacity, const char16_t* source, int count)
{
    switch (int32_t(encoding)) {
    case 0: return asciiEncode(destination, capacity, source, count);
    case 1: return codePageEncode(destination, capacity, source, count);
    case 2: return utf8Encode(destination, capacity, source, count);
    case 3: return referencesEncode(destination, capacity, source, count);
    }
    COM_SHOULD_NOT_GET_HERE();
}

// Edges --------------------------------------------------------------------------------------------

std::string utf8FromAnsi(const char* text, int length)
{
    std::string result;
    if (!text)
        return result;
    char buffer[4];
    // A negative length means up to the NUL; otherwise the text ends at whichever comes first.
    for (int i = 0; (length < 0 || i < length) && text[i]; ++i) {
        char16_t unit = windows1252ToUnicode(static_cast<unsigned char>(text[i]));
        // writeUtf8 fills buffer while the arguments are evaluated, so append already finds the
        // bytes there. Four bytes are the most it can write.
        result.append(buffer, size_t(writeUtf8(buffer, unit)));
    }
    return result;
}

std::string ansiFromUtf8(const char* text, int length)
{
    std::string result;
    if (!text)
        return result;
    // The end is looked up first because readUtf8Character needs the number of bytes left, to
    // notice a sequence cut off at the end.
    int available = 0;
    while ((length < 0 || available < length) && text[available])
        ++available;
    for (int i = 0; i < available;) {
        int used = 1;
        // The bytes E2 82 AC are read as 0x20AC and give the single byte 0x80; a character without
        // a byte in the code page gives '?'.
        int byte = unicodeToWindows1252(readUtf8Character(text + i, available - i, used));
        result.push_back(byte < 0 ? '?' : char(byte));
        i += used;
    }
    return result;
}

}  // namespace com
