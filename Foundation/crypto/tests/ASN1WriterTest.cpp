#include "crypto/ASN1Writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CryptoTestTools.h"
#include "FailureText.h"
#include "core/comException.h"
#include "crypto/ASN1Object.h"
#include "io/comMemoryStream.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace asn1_writer_test {

using crypto::ASN1Object;
using crypto::ASN1Writer;

using cryptotest::ByteSink;
using testing_support::assertionText;

std::string written(ASN1Writer& writer)
{
    ByteSink sink;
    writer.write(sink);
    EXPECT_EQ(sink.announced, int(sink.bytes.size()));
    return cryptotest::hex(sink.bytes);
}

std::string asn1parse(const std::string& der)
{
    cryptotest::TemporaryFile file(der);
    platform::CapturedRun tool =
        testing_support::runTool({"/usr/bin/openssl", "asn1parse", "-inform", "DER", "-i", "-in", file.path()});
    EXPECT_EQ(tool.exitCode, 0) << tool.output;
    return tool.output;
}

TEST(ASN1Writer, Integers)
{
    const struct {
        int32_t value;
        const char* der;
    } signedCases[] = {
        {0, "02 01 00"},
        {127, "02 01 7F"},
        {-128, "02 01 80"},
        {128, "02 02 00 80"},
        {-129, "02 02 FF 7F"},
        {32767, "02 02 7F FF"},
        {-32769, "02 03 FF 7F FF"},
        {8388608, "02 04 00 80 00 00"},
        {INT32_MIN, "02 04 80 00 00 00"},
    };
    for (const auto& c : signedCases) {
        ASN1Writer writer;
        writer.addInteger(c.value);
        EXPECT_EQ(written(writer), c.der) << c.value;
    }
    const struct {
        uint32_t value;
        const char* der;
    } unsignedCases[] = {
        {0, "02 01 00"},
        {0x7F, "02 01 7F"},
        {0x80, "02 02 00 80"},
        {0x7FFF, "02 02 7F FF"},
        {0x8000, "02 03 00 80 00"},
        {0x7FFFFF, "02 03 7F FF FF"},
        {0x800000, "02 04 00 80 00 00"},
        {0x7FFFFFFF, "02 04 7F FF FF FF"},
        {0x80000000, "02 05 00 80 00 00 00"},
        {0xFFFFFFFF, "02 05 00 FF FF FF FF"},
    };
    for (const auto& c : unsignedCases) {
        ASN1Writer writer;
        writer.addUnsigned(c.value);
        EXPECT_EQ(written(writer), c.der) << c.value;
    }
    const uint8_t bytes[] = {0x80, 0x01};
    const uint8_t small[] = {0x00, 0x7F};
    ASN1Writer writer;
    writer.addIntegerBytes(bytes, 2);
    writer.addIntegerBytes(bytes, 0);
    writer.addIntegerBytes(small, 2);  // leading zeros are kept as given
    writer.addIntegerBytesReversed(bytes, 2);
    writer.addIntegerBytesReversed(small, 2);
    EXPECT_EQ(written(writer), "02 03 00 80 01 02 01 00 02 02 00 7F 02 02 01 80 02 02 7F 00");
    EXPECT_EQ(assertionText([&] { writer.addIntegerBytes(bytes, -1); }), "length>=0");
    EXPECT_EQ(assertionText([&] { writer.addBits(nullptr, 2); }), "data");
}

TEST(ASN1Writer, SimpleItemsAndBits)
{
    const uint8_t bytes[] = {0x01, 0x02, 0x03};
    ASN1Writer writer;
    writer.addNull();
    writer.addUnknown();
    writer.beginBit();
    writer.addNull();
    writer.endBit();
    writer.addBits(bytes, 3);
    writer.addBitsReversed(bytes, 3);
    writer.addBits(bytes, 0);
    writer.addObject(ASN1Object::commonName);
    EXPECT_EQ(written(writer),
              "05 00 A0 00 03 03 00 05 00 03 04 00 01 02 03 03 04 00 03 02 01 03 01 00 06 03 55 04 03");
}

TEST(ASN1Writer, LengthForms)
{
    const struct {
        int content;
        const char* header;
    } cases[] = {{0, "30 00"},         {127, "30 7F"},         {128, "30 81 80"},
                 {200, "30 81 C8"},    {255, "30 81 FF"},      {256, "30 82 01 00"},
                 {300, "30 82 01 2C"}, {65535, "30 82 FF FF"}, {65536, "30 83 01 00 00"}};
    for (const auto& c : cases) {
        // NULLs take 2 bytes each, a small INTEGER 3
        ASN1Writer writer;
        writer.beginSequence();
        int left = c.content;
        if (left % 2 == 1) {
            writer.addInteger(0);
            left -= 3;
        }
        for (; left > 0; left -= 2)
            writer.addNull();
        writer.endSequence();
        ByteSink sink;
        writer.write(sink);
        size_t headerSize = (std::string(c.header).size() + 1) / 3;
        ASSERT_EQ(sink.bytes.size(), size_t(c.content) + headerSize) << c.content;
        EXPECT_EQ(cryptotest::hex(sink.bytes.substr(0, headerSize)), c.header);
    }
    // contents must stay below 16 MiB, the most three length octets can say
    std::vector<uint8_t> huge(0xFFFFFF);
    ASN1Writer writer;
    writer.addBits(huge.data(), int(huge.size()));  // content 0x1000000 with the unused-bits byte
    EXPECT_EQ(assertionText([&] {
                  ByteSink sink;
                  writer.write(sink);
              }),
              "contentLength<0x1000000");
}

TEST(ASN1Writer, Strings)
{
    ASN1Writer writer;
    writer.beginSequence();
    writer.addString(com::String("Test Co (AU) Pty. Ltd."));
    writer.addString(com::String("a@b"));  // "@" is not printable
    writer.addString(com::String("Caf\xe9"));  // Windows-1252 text becomes UTF-8
    writer.addIA5String(com::String("x@y.au"));
    writer.addIA5String(com::String("\x80"));  // the euro sign
    writer.addString(com::String());
    writer.endSequence();
    ByteSink sink;
    writer.write(sink);
    std::string der = sink.bytes;
    EXPECT_EQ(cryptotest::hex(der.substr(2)),
              "13 16 54 65 73 74 20 43 6F 20 28 41 55 29 20 50 74 79 2E 20 4C 74 64 2E "
              "0C 03 61 40 62 0C 05 43 61 66 C3 A9 16 06 78 40 79 2E 61 75 0C 03 E2 82 AC 13 00");
    std::string parsed = asn1parse(der);
    EXPECT_NE(parsed.find("PRINTABLESTRING   :Test Co (AU) Pty. Ltd."), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("UTF8STRING        :Caf"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("IA5STRING         :x@y.au"), std::string::npos) << parsed;
}

TEST(ASN1Writer, NestingAndClosing)
{
    ASN1Writer empty;
    EXPECT_EQ(assertionText([&] {
                  ByteSink sink;
                  empty.write(sink);
              }),
              "_current");

    ASN1Writer wrongEnd;
    wrongEnd.beginSequence();
    EXPECT_EQ(assertionText([&] { wrongEnd.endSet(); }), "_current->isSet()");
    EXPECT_EQ(assertionText([&] { wrongEnd.endBit(); }), "_current->isBit()");
    wrongEnd.endSequence();
    EXPECT_EQ(assertionText([&] { wrongEnd.endSequence(); }), "_current->isSequence()");

    ASN1Writer open;
    open.beginSequence();
    open.addInteger(1);
    open.beginSequence();
    open.addNull();
    EXPECT_EQ(written(open), "30 07 02 01 01 30 02 05 00");

    ASN1Writer siblings;
    siblings.beginSet();
    siblings.addInteger(2);
    siblings.addInteger(1);  // kept in insertion order
    siblings.endSet();
    siblings.beginSequence();
    siblings.endSequence();
    EXPECT_EQ(written(siblings), "31 06 02 01 02 02 01 01 30 00");
}

TEST(ASN1Writer, UTCTimeOfAClock)
{
    com::Calendar calendar;
    calendar.setYear(2026);
    calendar.setMonth(12);
    calendar.setDay(16);
    calendar.setHour(9);
    calendar.setMinute(5);
    calendar.setSecond(7);
    ASN1Writer writer;
    writer.addUTCTime(com::Clock(calendar));
    EXPECT_EQ(written(writer), "17 0D 32 36 31 32 31 36 30 39 30 35 30 37 5A");  // "261216090507Z"
}

TEST(ASN1Writer, EncodedElementsGoOutAsTheyAre)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(16);
    stream->writeAll("\x02\x01\x05", 3);
    com::MemoryBlock* block = stream->takeBlock();
    ASN1Writer writer;
    writer.beginSequence();
    writer.addEncoded(block);
    writer.addNull();
    EXPECT_EQ(written(writer), "30 05 02 01 05 05 00");
}

// A certificate-like structure that openssl reads element by element.
TEST(ASN1Writer, OpensslParsesNestedOutput)
{
    const uint8_t modulus[] = {0xC0, 0x01, 0x02, 0x03};
    ASN1Writer writer;
    writer.beginSequence();
    writer.addUnsigned(0x80000000);
    writer.beginSequence();
    writer.addObject(ASN1Object::rsaEncryption);
    writer.addNull();
    writer.endSequence();
    writer.beginBit();
    writer.beginSequence();
    writer.addIntegerBytes(modulus, 4);
    writer.addInteger(65537);
    writer.endSequence();
    writer.endBit();
    writer.addUnknown();
    ByteSink sink;
    writer.write(sink);
    std::string parsed = asn1parse(sink.bytes);
    EXPECT_NE(parsed.find(":rsaEncryption"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("INTEGER           :80000000"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("BIT STRING"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("cont [ 0 ]"), std::string::npos) << parsed;
}

}  // namespace asn1_writer_test
