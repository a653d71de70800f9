/*
 * Checks the MD5 class against the RFC 1321 vectors, Crypto++ and the md5sum tool. The running
 * form is driven as reset, any number of update calls, then final or hexDigest, and must agree
 * with the static one-call form however the input is split. Rejected input must throw without
 * disturbing a digest in progress. The sink form is fed through write and must give the same
 * result.
 */
#include "crypto/comMD5.h"

#include <gtest/gtest.h>

// Must stand before the include: Crypto++ keeps MD5 in its Weak namespace, and the header
// complains unless this is defined.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>

#include <string>

#include "CryptoTestTools.h"
#include "core/comException.h"

namespace com_md5_test {

// Passes the length along, so NUL characters in the input would count too.
std::string hexOf(const std::string& bytes)
{
    com::String text;
    com::MD5::hexDigest(text, com::String(bytes.data(), int(bytes.size())));
    return text.cString();
}

std::string failureText(const com::Exception& failure) { return failure.traceText().cString(); }

TEST(ComMD5, Rfc1321Vectors)
{
    // The 62-character input is a padding case: with the 80 byte and the 8 length bytes it needs
    // 71 bytes, so the padding runs into a second block.
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(c.input), c.digest) << c.input;
}

// Padding boundaries, split feeding and the whole-block path, judged by Crypto++'s MD5.
TEST(ComMD5, AgreesWithCryptoPPForEveryLengthAndSplit)
{
    std::string data;
    // 37 is odd, so the pattern goes through all 256 byte values before it repeats. Skipped or
    // swapped bytes within a block therefore change the digest.
    for (int i = 0; i < 300; ++i)
        data += char((i * 37 + 11) & 0xFF);
    // 55 bytes plus 1 padding byte and 8 length bytes fill one block of 64 exactly, and 56 need a
    // second. 119 and 120 are the same edge one block later.
    for (int length : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 300}) {
        uint8_t expected[16];
        CryptoPP::Weak::MD5().CalculateDigest(expected, reinterpret_cast<const CryptoPP::byte*>(data.data()),
                                              size_t(length));

        uint8_t whole[16];
        com::MD5::digest(whole, data.data(), length);
        EXPECT_EQ(cryptotest::hex(whole, 16), cryptotest::hex(expected, 16)) << length;

        com::MD5 md5;
        md5.reset();
        // One byte per call, so blocks have to be gathered across calls.
        for (int i = 0; i < length; ++i)
            md5.update(data.data() + i, 1);
        uint8_t bytewise[16];
        md5.final(bytewise);
        EXPECT_TRUE(com::MD5::isEqual(whole, bytewise)) << length;

        md5.reset();
        // For 300 the pieces are 100 and 200: the first leaves 36 bytes waiting, and the second
        // completes that block with 28 before its own whole blocks follow. For 0 and 1 the first
        // piece is empty.
        int first = length / 3;
        md5.update(data.data(), first);
        md5.update(data.data() + first, length - first);
        uint8_t split[16];
        md5.final(split);
        EXPECT_TRUE(com::MD5::isEqual(whole, split)) << length;
    }
}

TEST(ComMD5, AgreesWithMd5sumOnAFile)
{
    std::string data(100000, 'x');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    cryptotest::TemporaryFile file(data);
    platform::CapturedRun tool = testing_support::runTool({"/usr/bin/md5sum", file.path()});
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    com::MD5 md5;
    md5.reset();
    md5.update(data.data(), int(data.size()));
    com::String text;
    md5.hexDigest(text);
    // md5sum prints the 32 digits first and the file name after them.
    EXPECT_EQ(std::string(text.cString()), tool.output.substr(0, 32));
}

TEST(ComMD5, InputFailuresLeaveTheRunningDigestIntact)
{
    com::MD5 md5;
    md5.reset();
    // "ab" is fed here and "c" at the end. The digest of "abc" comes out only if nothing in
    // between added a byte or restarted the digest.
    md5.update("ab");
    try {
        // A null buffer with a length is refused even when that length is 0, unlike the null text
        // further down.
        md5.update(nullptr, 0);
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_EQ(failureText(failure), "MD5 given an NULL input buffer");
    }
    try {
        md5.update("c", -1);
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_EQ(failureText(failure), "MD5 given an input buffer of negative length");
    }
    md5.update(static_cast<const char*>(nullptr));  // a null text adds nothing
    md5.update(com::String());
    md5.update("c", 0);
    md5.update(com::String("c"));
    // The old content shows that hexDigest replaces the text and does not append to it.
    com::String text("previous text that is replaced");
    md5.hexDigest(text);
    EXPECT_STREQ(text.cString(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ComMD5, StringsAreFedForTheirLengthNulsIncluded)
{
    com::String withNul("ab");
    withNul.appendCharacters("\0", 1);  // length 3, the last character NUL
    ASSERT_EQ(withNul.length(), 3);
    uint8_t viaString[16], viaBytes[16], shorter[16];
    // The first call takes its length from the string, the second gets it as a number. Both must
    // hash three bytes.
    com::MD5::digest(viaString, withNul);
    com::MD5::digest(viaBytes, "ab\0", 3);
    com::MD5::digest(shorter, "ab", 2);
    EXPECT_TRUE(com::MD5::isEqual(viaString, viaBytes));
    EXPECT_FALSE(com::MD5::isEqual(viaString, shorter));
}

TEST(ComMD5, IsEqualComparesAllSixteenBytes)
{
    uint8_t a[16] = {}, b[16] = {};
    EXPECT_TRUE(com::MD5::isEqual(a, b));
    // A difference in the last byte is missed by a comparison that ends early, one in the first
    // byte by a comparison that keeps just the last result.
    b[15] = 1;
    EXPECT_FALSE(com::MD5::isEqual(a, b));
    b[15] = 0;
    b[0] = 0x80;
    EXPECT_FALSE(com::MD5::isEqual(a, b));
}

TEST(ComMD5, SinkTakesWholeBlocks)
{
    com::MD5Sink sink;
    for (char c : std::string("abc")) {
        // Starts at -1, so the 1 expected below must have been set by write.
        int taken = -1;
        sink.write(&c, 1, taken);
        EXPECT_EQ(taken, 1);
    }
    com::String text;
    sink.hexDigest(text);
    EXPECT_STREQ(text.cString(), "900150983cd24fb0d6963f7d28e17f72");

    // The null check of update holds for the sink as well, even with length 0.
    com::MD5Sink nullInput;
    int taken = -1;
    EXPECT_THROW(nullInput.write(nullptr, 0, taken), e::Failure);
}

}  // namespace com_md5_test
