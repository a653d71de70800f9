/*
 * These tests check the conversions between UTF-16 and UTF-8, ASCII, numeric character references
 * and the Windows-1252 code page. Most go through two helpers that measure the result, allocate it
 * and then convert, so measuring and converting are exercised together. Malformed input, lone
 * surrogates, short buffers and null pointers have fixed expectations. Valid text is compared with
 * Python's codecs, with hex digits carrying the data in both directions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "OutsideTool.h"
#include "core/comException.h"
#include "core/comUnicode.h"

namespace {

std::u16string decode(com::Encoding encoding, const std::string& bytes)
{
    // The measured length is also the capacity passed on, with one more unit allocated for a NUL.
    // A measure that counts too little or too much shows up as a difference from the number
    // written.
    int n = com::decodedLength(encoding, bytes.data(), int(bytes.size()));
    std::u16string out(size_t(n) + 1, u'\0');
    int written = com::decodeInto(encoding, out.data(), n, bytes.data(), int(bytes.size()));
    EXPECT_EQ(written, n);
    out.resize(size_t(written));
    return out;
}

std::string encode(com::Encoding encoding, const std::u16string& units)
{
    int n = com::encodedLength(encoding, units.data(), int(units.size()));
    std::string out(size_t(n) + 1, '\0');
    int written = com::encodeInto(encoding, out.data(), n, units.data(), int(units.size()));
    out.resize(size_t(written));
    return out;
}

// Two digits stand for each byte. The loop variable is unsigned because a negative char would give
// a negative index after the shift.
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string hex(const std::u16string& units)
{
    std::string bytes;
    for (char16_t u : units) {
        // The low byte goes first, to match the 'utf-16-le' that the Python program names: U+00E9
        // becomes "e900".
        bytes += char(u & 0xFF);
        bytes += char(u >> 8);
    }
    return hex(bytes);
}

// The first index at which two long texts differ (npos when equal).
size_t firstDifference(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    // When one text is the beginning of the other, the first difference is where the shorter one
    // ends.
    return a.size() == b.size() ? std::string::npos : n;
}

std::u16string utf16(std::initializer_list<char32_t> codePoints)
{
    std::u16string out;
    for (char32_t c : codePoints) {
        if (c > 0xFFFF) {
            // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset within the same
            // addition. For U+1F600 the shift gives 0x7D and the high unit 0xD83D, and the low ten
            // bits 0x200 give 0xDC00 | 0x200 = 0xDE00.
            out += char16_t(0xD7C0 + (c >> 10));
            out += char16_t(0xDC00 | (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

}  // namespace

TEST(ComUnicode, Utf8Reading)
{
    EXPECT_EQ(decode(com::Encoding::Utf8, "Caf\xC3\xA9"), u"Caf\u00e9");
    EXPECT_EQ(com::utf8DecodedLength("Caf\xC3\xA9", 5), 4);
    // ASCII reading replaces each byte above 127 by itself, so the two bytes of one UTF-8
    // character give two U+FFFD.
    EXPECT_EQ(decode(com::Encoding::Ascii, "Caf\xC3\xA9"), u"Caf\ufffd\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(com::utf8DecodedLength("\xF0\x9F\x98\x80", 4), 2);
    // A malformed sequence gives one U+FFFD for all its bytes, not one for each. The cases are an
    // overlong form, an encoded surrogate, a value above U+10FFFF, a five-byte form, the
    // noncharacter U+FFFE and a sequence cut short.
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xC0\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xED\xA0\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xF4\x90\x80\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xF8\x88\x80\x80\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xEF\xBF\xBE"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xE2\x82"), u"\ufffd");
    // The byte that breaks a sequence is not swallowed: 0x41 is read again as A.
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xE2\x41"), u"\ufffdA");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\x80x\xFF"), u"\ufffdx\ufffd");
    // A NUL ends the reading even though the count of 5 goes beyond it.
    EXPECT_EQ(decode(com::Encoding::Utf8, std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(decode(com::Encoding::Utf8, ""), u"");
}

TEST(ComUnicode, ReferenceReading)
{
    struct Case {
        std::string bytes;
        std::u16string units;
    };
    // A reference needs a small x or none, at least one digit and the semicolon; otherwise its
    // characters stay as plain text. A well-formed one with a surrogate or a value above 0x10FFFF
    // gives U+FFFD, even when the number does not fit in 32 bits. The expected NUL is built with a
    // count because a literal would end before it.
    const Case cases[] = {
        {"&#65;", u"A"},
        {"&#x41;", u"A"},
        {"&#X41;", u"&#X41;"},
        {"x&#65", u"x&#65"},
        {"&#;", u"&#;"},
        {"&#;x", u"&#;x"},
        {"&#x;", u"&#x;"},
        {std::string("&#0;", 4), std::u16string(1, u'\0')},
        {"&#x110000;", u"\ufffd"},
        {"&#xD800;", u"\ufffd"},
        {"&#99999999999;", u"\ufffd"},
        {"&#128512;", u"\U0001F600"},
        {"a&b&#233;\xC3\xA9", u"a&b\u00e9\u00e9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(com::Encoding::Utf8WithReferences, c.bytes), c.units) << c.bytes;
}

TEST(ComUnicode, Writing)
{
    EXPECT_EQ(encode(com::Encoding::Utf8WithReferences, utf16({0x1F600})), "&#x1f600;");
    // A high surrogate without its partner is replaced, while a lone low surrogate is written with
    // its own value. The UTF-8 writer below makes the same distinction.
    EXPECT_EQ(encode(com::Encoding::Utf8WithReferences, u"\xD83D"), "&#xfffd;");
    EXPECT_EQ(encode(com::Encoding::Utf8WithReferences, u"\xDC80"), "&#xdc80;");
    EXPECT_EQ(encode(com::Encoding::Utf8WithReferences, u"&\u00e9\u0100\u20ac"), "&&#xe9;&#x100;&#x20ac;");
    EXPECT_EQ(encode(com::Encoding::Utf8WithReferences, utf16({0x10FFFF})), "&#x10ffff;");
    // The length depends on the number of hex digits: "&#xe9;" takes 6, "&#xfff;" 7 and "&#xfffd;"
    // 8.
    EXPECT_EQ(com::referencesEncodedLength(u"\u00e9\u0fff\uffff", 3), 6 + 7 + 8);  // U+FFFF reads as U+FFFD
    EXPECT_EQ(encode(com::Encoding::Ascii, u"\u00e9"), "?");
    // The ASCII writer works unit by unit, so a surrogate pair becomes two question marks.
    EXPECT_EQ(encode(com::Encoding::Ascii, utf16({0x1F600})), "??");
    EXPECT_EQ(encode(com::Encoding::Utf8, u"\u00e9"), "\xC3\xA9");
    EXPECT_EQ(encode(com::Encoding::Utf8, u"\xDC80"), "\xED\xB2\x80");  // a lone low surrogate passes
    EXPECT_EQ(encode(com::Encoding::Utf8, u"\xD800x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(encode(com::Encoding::Utf8, u""), "");

    // CodePage converts exactly the count and gives nothing when the room is too small.
    char small[3];
    EXPECT_EQ(com::codePageEncode(small, 2, u"abc", 3), 0);
    EXPECT_STREQ(small, "");
    char16_t units[3];
    EXPECT_EQ(com::codePageDecode(units, 2, "abc", 3), 0);
    EXPECT_EQ(units[0], 0);
}

TEST(ComUnicode, NullBuffersAreAssertions)
{
    char16_t out[4];
    char bytes[4];
    struct Case {
        std::function<void()> call;
        const char* expression;
    };
    // Each expression names the argument whose check must fail. In the first case both pointers
    // are null and "destination" is expected, so that check has to come before the one for the
    // source.
    const Case cases[] = {
        {[&] { com::utf8Decode(nullptr, 3, nullptr, 1); }, "destination"},
        {[&] { com::utf8Decode(out, 3, nullptr, 1); }, "source"},
        {[&] { com::asciiEncode(nullptr, 3, u"a", 1); }, "destination"},
        {[&] { com::referencesEncode(bytes, 3, nullptr, 1); }, "source"},
        {[&] { com::utf8EncodedLength(nullptr, 1); }, "source"},
        {[&] { com::referencesDecodedLength(nullptr, 1); }, "source"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returns without throwing, which is a failure too.
            ADD_FAILURE() << c.expression;
        } catch (e::Assertion& failure) {
            EXPECT_STREQ(failure.expression(), c.expression);
            EXPECT_STREQ(failure.file(), "Foundation/core/source/comUnicode.cpp");
        }
    }
    // ASCII takes one byte for each unit, so this length is the count itself and the null source
    // is accepted.
    EXPECT_EQ(com::asciiEncodedLength(nullptr, 3), 3);
}

// python3's codecs judge the conversions of valid text.
TEST(ComUnicode, AgreesWithPythonCodecs)
{
    // The samples include the edges where the UTF-8 length changes: U+007F and U+0080, U+07FF and
    // U+0800, and U+10000, the first with four bytes.
    std::vector<std::u16string> samples = {u"plain ASCII",
                                           u"Caf\u00e9 na\u00efve",
                                           utf16({0x1F600, 'x', 0x10FFFF}),
                                           u"\u20ac\u2019\u0178\u02dc",
                                           u"\u0800\u07ff\uffee",
                                           utf16({0x10000, 0xE000, 0x7F, 0x80})};
    // Every code point of the Basic Multilingual Plane up to U+2200, for the code page.
    std::u16string range;
    // (Python has no byte for the five code points that Windows-1252 leaves undefined.)
    for (char16_t c = 1; c < 0x2200; ++c)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            range += c;
    std::string bytes1252;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            bytes1252 += char(b);

    std::ostringstream program;
    program << "import codecs\n";
    for (const std::u16string& s : samples) {
        program << "s = bytes.fromhex('" << hex(s) << "').decode('utf-16-le')\n"
                << "print(s.encode('utf-8').hex())\n";
    }
    // Characters without a byte in the code page become '?' through errors='replace', so the
    // tested encoder must give '?' for them as well. The highest character in Windows-1252 is
    // U+2122, which lies inside the range.
    program << "s = bytes.fromhex('" << hex(range) << "').decode('utf-16-le')\n"
            << "print(s.encode('cp1252', errors='replace').hex())\n"
            << "print(bytes.fromhex('" << hex(bytes1252) << "').decode('cp1252').encode('utf-16-le').hex())\n";
    // One run answers everything: a line for each sample, then one for encoding and one for
    // decoding the code page. The reads below must keep the order of the prints.
    std::istringstream lines(testing_support::runPython(program.str()));
    std::string line;
    for (const std::u16string& s : samples) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(hex(encode(com::Encoding::Utf8, s)), line);
        std::string utf8 = encode(com::Encoding::Utf8, s);
        EXPECT_EQ(decode(com::Encoding::Utf8, utf8), s);
    }
    ASSERT_TRUE(std::getline(lines, line));
    // Comparing positions makes a failure report one index instead of two very long hex texts.
    EXPECT_EQ(firstDifference(hex(encode(com::Encoding::CodePage, range)), line), std::string::npos);
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(firstDifference(hex(decode(com::Encoding::CodePage, bytes1252)), line), std::string::npos);
    // Round trip of every byte through the code page, the undefined ones included.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(encode(com::Encoding::CodePage, decode(com::Encoding::CodePage, all)), all);
}

TEST(ComUnicode, EdgeTextsAreUtf8)
{
    EXPECT_EQ(com::utf8FromAnsi("Caf\xe9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    // The emoji is a surrogate pair in UTF-16 but gives a single '?' here, unlike the ASCII writer
    // with its two. Byte 0x80 is the euro sign in Windows-1252.
    EXPECT_EQ(com::ansiFromUtf8("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), "Caf\xe9 \x80 ?");
    EXPECT_EQ(com::utf8FromAnsi("abc", 2), "ab");
    EXPECT_EQ(com::wideLength(u"abc"), 3);
    EXPECT_EQ(com::wideLengthUpTo(u"abc", 2), 2);
    EXPECT_EQ(com::wideLengthUpTo(nullptr, 2), 0);
}
