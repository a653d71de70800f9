#include "crypto/HashAlgorithm.h"

#include <gtest/gtest.h>

#include <string>

#include "CryptoTestTools.h"
#include "FailureText.h"
#include "core/comException.h"

namespace hash_algorithm_test {

using crypto::HashAlgorithm;
using crypto::HashAlgorithmSink;
using crypto::HashDigest;
using crypto::HMACAlgorithm;

std::string digestHex(HashAlgorithm* algorithm)
{
    HashDigest digest;
    algorithm->final(digest);
    com::String text;
    digest.toHex(text);
    return text.cString();
}

std::string hashHex(HashAlgorithm::Type type, const std::string& message)
{
    HashAlgorithm* algorithm = HashAlgorithm::create(type);
    algorithm->update(message.data(), int(message.size()));
    return digestHex(algorithm);
}

std::string hmacHex(HashAlgorithm::Type type, const std::string& key, const std::string& message)
{
    HMACAlgorithm* algorithm = HMACAlgorithm::create(type, key.data(), int(key.size()));
    algorithm->update(message.data(), int(message.size()));
    return digestHex(algorithm);
}

std::string setHexFailure(const std::string& text)
{
    HashDigest digest;
    try {
        digest.setHex(com::String(text.c_str()));
    } catch (const e::Failure& failure) {
        return failure.traceText().cString();
    }
    return "no failure";
}

std::string bytes(int count, int value) { return std::string(size_t(count), char(value)); }

std::string counting(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += char(i);
    return text;
}

const std::string kTwoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const std::string kTwoLongBlocks =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

// RFC 1321 and FIPS 180-4 examples.
TEST(HashAlgorithm, PublishedDigests)
{
    com::AutoreleaseScope scope;
    const struct {
        HashAlgorithm::Type type;
        std::string message;
        const char* digest;
    } cases[] = {
        {HashAlgorithm::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {HashAlgorithm::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {HashAlgorithm::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashAlgorithm::SHA1, kTwoBlocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {HashAlgorithm::SHA224, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {HashAlgorithm::SHA224, kTwoBlocks, "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525"},
        {HashAlgorithm::SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashAlgorithm::SHA256, kTwoBlocks, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {HashAlgorithm::SHA384, "abc",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {HashAlgorithm::SHA384, kTwoLongBlocks,
         "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
        {HashAlgorithm::SHA512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
         "80e2a9ac94fa54ca49f"},
        {HashAlgorithm::SHA512, kTwoLongBlocks,
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd2"
         "6545e96e55b874be909"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hashHex(c.type, c.message), c.digest) << c.type << " " << c.message;
        EXPECT_EQ(HashAlgorithm::create(c.type)->digestSize() * 2, int(std::string(c.digest).size()));
    }
}

// RFC 2202 (HMAC-MD5, HMAC-SHA1) and RFC 4231 (HMAC-SHA2) test cases.
TEST(HashAlgorithm, PublishedHmacs)
{
    com::AutoreleaseScope scope;
    const struct {
        HashAlgorithm::Type type;
        std::string key;
        std::string message;
        const char* digest;
    } cases[] = {
        {HashAlgorithm::MD5, bytes(16, 0x0b), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {HashAlgorithm::MD5, "Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {HashAlgorithm::MD5, bytes(16, 0xaa), bytes(50, 0xdd), "56be34521d144c88dbb8c733f0e8b3f6"},
        {HashAlgorithm::MD5, bytes(80, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
        {HashAlgorithm::SHA1, bytes(20, 0x0b), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {HashAlgorithm::SHA1, "Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {HashAlgorithm::SHA1, counting(1, 25), bytes(50, 0xcd), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {HashAlgorithm::SHA1, bytes(80, 0xaa),
         "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
        {HashAlgorithm::SHA224, bytes(20, 0x0b), "Hi There",
         "896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22"},
        {HashAlgorithm::SHA256, bytes(20, 0x0b), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {HashAlgorithm::SHA384, bytes(20, 0x0b), "Hi There",
         "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6"},
        {HashAlgorithm::SHA512, bytes(20, 0x0b), "Hi There",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f"
         "1702e696c203a126854"},
        {HashAlgorithm::SHA224, "Jefe", "what do ya want for nothing?",
         "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44"},
        {HashAlgorithm::SHA256, "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {HashAlgorithm::SHA384, "Jefe", "what do ya want for nothing?",
         "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
        {HashAlgorithm::SHA512, "Jefe", "what do ya want for nothing?",
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6"
         "b4b636e070a38bce737"},
        {HashAlgorithm::SHA256, bytes(131, 0xaa),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        {HashAlgorithm::SHA512, bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0"
         "aec8b915a985d786598"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hmacHex(c.type, c.key, c.message), c.digest) << c.type << " " << c.message;
}

TEST(HashAlgorithm, EmptyKeyAgreesWithPython)
{
    com::AutoreleaseScope scope;
    platform::CapturedRun tool = testing_support::runTool(
        {"/usr/bin/python3", "-c", "import hmac; print(hmac.new(b'', b'message', 'sha256').hexdigest())"});
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_EQ(hmacHex(HashAlgorithm::SHA256, "", "message"), tool.output.substr(0, 64));
}

TEST(HashAlgorithm, FinalRestartsAndHmacKeepsItsKey)
{
    com::AutoreleaseScope scope;
    HMACAlgorithm* hmac = HMACAlgorithm::create(HashAlgorithm::MD5, "Jefe", 4);
    for (int round = 0; round < 2; ++round) {
        hmac->update(com::String("what do ya want for nothing?"));
        EXPECT_EQ(digestHex(hmac), "750c783e6ab0b503eaa86e310a5db738");
    }
    HashAlgorithm* sha1 = HashAlgorithm::create(HashAlgorithm::SHA1);
    for (int round = 0; round < 2; ++round) {
        sha1->updateText("abcdef", 3);
        sha1->updateText(nullptr, 5);
        sha1->updateText("x", 0);
        EXPECT_EQ(digestHex(sha1), "a9993e364706816aba3e25717850c26c9cd0d89d");
    }
}

TEST(HashAlgorithm, VerifyOfAnotherLengthLeavesTheHashRunning)
{
    com::AutoreleaseScope scope;
    HashAlgorithm* sha256 = HashAlgorithm::create(HashAlgorithm::SHA256);
    HashDigest expected;
    expected.setHex(com::String("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    HashDigest shorter;
    shorter.setHex(com::String("ba7816bf"));
    sha256->update("ab", 2);
    EXPECT_FALSE(sha256->verify(shorter));
    sha256->update("c", 1);
    EXPECT_TRUE(sha256->verify(expected));
    sha256->update("abd", 3);
    EXPECT_FALSE(sha256->verify(expected));
}

TEST(HashAlgorithm, UnknownTypesFail)
{
    com::AutoreleaseScope scope;
    try {
        HashAlgorithm::create(HashAlgorithm::Type(6));
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_STREQ(failure.traceText().cString(), "Unknown HashAlgorithm::Type\n - Type: 6");
    }
    try {
        HMACAlgorithm::create(HashAlgorithm::Type(-1), "k", 1);
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_STREQ(failure.traceText().cString(), "Unknown HMACAlgorithm::Type\n - Type: -1");
    }
}

// Crypto++ takes lengths as size_t: a negative one must not reach it.
TEST(HashAlgorithm, NegativeLengthsAndMissingBytesAreRefused)
{
    com::AutoreleaseScope scope;
    HashAlgorithm* md5 = HashAlgorithm::create(HashAlgorithm::MD5);
    EXPECT_EQ(testing_support::assertionText([&] { md5->update("abc", -1); }), "length>=0");
    EXPECT_EQ(testing_support::assertionText([&] { md5->update(nullptr, 3); }), "data!=0");
    md5->update(nullptr, 0);
    md5->update("abc", 3);
    EXPECT_EQ(digestHex(md5), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(testing_support::assertionText([] { HMACAlgorithm::create(HashAlgorithm::SHA1, "key", -3); }),
              "length>=0");
    EXPECT_EQ(testing_support::assertionText([] { HMACAlgorithm::create(HashAlgorithm::SHA1, nullptr, 3); }),
              "data!=0");
}

TEST(HashDigest, HexTextLimitsAndErrors)
{
    HashDigest digest;
    digest.setHex(com::String(std::string(128, 'f').c_str()));
    EXPECT_EQ(digest.length(), 64);
    digest.setHex(com::String(std::string(129, 'e').c_str()));
    EXPECT_EQ(digest.length(), 64);
    EXPECT_EQ(digest.bytes()[63], 0xee);
    digest.setHex(com::String("AbC"));
    EXPECT_EQ(digest.length(), 1);
    com::String text("old");
    digest.toHex(text);
    EXPECT_STREQ(text.cString(), "ab");

    const std::string context = "Could not decode Hash Digest\n - Digest: ";
    std::string tooLong(130, '0');
    EXPECT_EQ(setHexFailure(tooLong), context + tooLong + "\nHash Digest is to long");
    EXPECT_EQ(setHexFailure(""), context + "\nHash Digest is empty");
    // the character test comes before the length test
    EXPECT_EQ(setHexFailure(tooLong + "g"), context + tooLong + "g\nHash Digest has non-hexadecimal chanracters");
    EXPECT_EQ(setHexFailure("ab cd"), context + "ab cd\nHash Digest has non-hexadecimal chanracters");

    // a failure leaves the digest as it was
    HashDigest kept;
    kept.setHex(com::String("0102"));
    EXPECT_THROW(kept.setHex(com::String("zz")), e::Failure);
    kept.toHex(text);
    EXPECT_STREQ(text.cString(), "0102");

    HashDigest empty;
    empty.toHex(text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(HashAlgorithmSink, FeedsItsAlgorithm)
{
    com::AutoreleaseScope scope;
    HashAlgorithm* sha1 = HashAlgorithm::create(HashAlgorithm::SHA1);
    HashAlgorithmSink sink(sha1);
    int taken = -1;
    sink.write(kTwoBlocks.data(), 10, taken);
    EXPECT_EQ(taken, 10);
    sink.write(kTwoBlocks.data() + 10, int(kTwoBlocks.size()) - 10, taken);
    EXPECT_EQ(taken, int(kTwoBlocks.size()) - 10);
    EXPECT_EQ(digestHex(sha1), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_THROW(HashAlgorithmSink(nullptr), e::Assertion);
}

}  // namespace hash_algorithm_test
