/*
 * Tests decoding of bytes to UTF-16 for the UTF-8, ASCII and Windows-1252 encodings, the way back
 * to Windows-1252, and the assertions on null buffers. The decode helper measures first and then
 * converts, so each decoding case also checks that the two steps agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "comException.h"
#include "comUnicode.h"

namespace {

std::u16string decode(com::Encoding encoding, const std::string& bytes)
{
    int n = com::decodedLength(encoding, bytes.data(), int(bytes.size()));
    // One unit more than decodeInto is told about; the resize below cuts it off again.
    std::u16string out(size_t(n) + 1, u'\0');
    int written = com::decodeInto(encoding, out.data(), n, bytes.data(), int(bytes.size()));
    EXPECT_EQ(written, n);
    out.resize(size_t(written));
    return out;
}

}  // namespace

TEST(ComUnicode, Utf8Reading)
{
    EXPECT_EQ(decode(com::Encoding::Utf8, "Caf\xC3\xA9"), u"Caf\u00e9");
    // In ASCII each byte above 7F is replaced on its own, so the two bytes of é give two
    // replacement characters.
    EXPECT_EQ(decode(com::Encoding::Ascii, "Caf\xC3\xA9"), u"Caf\ufffd\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xF0\x9F\x98\x80"), u"\U0001F600");
    // A malformed sequence gives one replacement character as a whole, not one per byte. The cases
    // are an overlong form, a surrogate, a value above 10FFFF, a five-byte form and a cut-off
    // sequence.
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xC0\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xED\xA0\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xF4\x90\x80\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xF8\x88\x80\x80\x80"), u"\ufffd");
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xE2\x82"), u"\ufffd");
    // 41 is no continuation byte, so it is not swallowed and still reads as A.
    EXPECT_EQ(decode(com::Encoding::Utf8, "\xE2\x41"), u"\ufffdA");
}

TEST(ComUnicode, CodePageIsWindows1252)
{
    EXPECT_EQ(decode(com::Encoding::CodePage, "\x80\x81\xE9"), u"\u20ac\u0081\u00e9");
    EXPECT_EQ(com::unicodeToWindows1252(0x20AC), 0x80);
    EXPECT_EQ(com::unicodeToWindows1252(0x0100), -1);
}

TEST(ComUnicode, NullBuffersAreAssertions)
{
    char16_t out[4];
    try {
        // Both pointers are null here, so the expected text also fixes that the destination is
        // checked first.
        com::utf8Decode(nullptr, 3, nullptr, 1);
        ADD_FAILURE();
    } catch (e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "destination");
    }
    try {
        com::utf8Decode(out, 3, nullptr, 1);
        ADD_FAILURE();
    } catch (e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "source");
    }
}
