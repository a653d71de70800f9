/*
 * Checks RSA signing and verification against each other and against the openssl tool, then the
 * hex, Base64 and ASN.1 forms of a signature. One generated key gives its private half to the
 * signer and its public half to the verifier. Message text reaches both through update or through
 * a sink, and sign or verify then works on what was fed. Failure and assertion texts are compared
 * with fixed wording, so rewording a message or renaming a checked argument breaks these tests.
 */
#include "crypto/RSASigner.h"

#include <gtest/gtest.h>

#include <string>

#include "CryptoTestTools.h"
#include "FailureText.h"
#include "crypto/ASN1Writer.h"
#include "crypto/RSAPrivateKey.h"
#include "formats/Base64.h"

namespace rsa_signer_test {

using crypto::ASN1Writer;
using crypto::RSAPrivateKey;
using crypto::RSASignature;
using crypto::RSASigner;
using crypto::RSASignerSink;
using crypto::RSAVerifier;
using crypto::RSAVerifierSink;

// Takes length() bytes instead of stopping at a NUL, because a signature may hold zero bytes
// anywhere.
std::string bytesOf(const RSASignature& signature)
{
    return std::string(reinterpret_cast<const char*>(signature.bytes()), size_t(signature.length()));
}

std::string fromHexFailure(const std::string& text)
{
    RSASignature signature;
    return testing_support::failureText([&] { signature.fromHex(com::String(text.c_str())); });
}

TEST(RSASignerTest, SignaturesAreDeterministicAndVerify)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(1024);
    RSASigner* signer = RSASigner::create(key);
    // 1024 bits / 8 = 128 bytes, the size of the key's modulus.
    EXPECT_EQ(signer->signatureSize(), 128);
    RSASignature first, second;
    signer->update(com::String("GET&http%3A%2F%2Fexample&oauth"));
    signer->sign(first);
    {
        // The same message through a sink, after sign started a new message.
        RSASignerSink sink(signer);
        sink.writeText("GET&http%3A%2F%2Fexample&oauth");
    }
    // The equality below needs padding without random bytes, and a signer that kept nothing of the
    // first message.
    signer->sign(second);
    EXPECT_EQ(first.length(), 128);
    EXPECT_EQ(bytesOf(first), bytesOf(second));

    RSAVerifier* verifier = RSAVerifier::create(key->publicKey());
    // The limit of 1000 is larger than the literal. The text ends at the embedded NUL, so
    // "ignored" is not part of the message and the signature still matches.
    verifier->update("GET&http%3A%2F%2Fexample&oauth\0ignored", 1000);
    EXPECT_TRUE(verifier->verify(first));
    verifier->update(com::String("GET&http%3A%2F%2Fexample&oauti"));
    EXPECT_FALSE(verifier->verify(first));
    // Restart drops what was fed before.
    verifier->update(com::String("noise"));
    verifier->restart();
    {
        RSAVerifierSink sink(verifier);
        sink.writeText("GET&http%3A%2F%2Fexample&oauth");
    }
    EXPECT_TRUE(verifier->verify(first));
    RSASignature shortened;
    // Two bytes instead of 128. The signed message is fed again, so the refusal can only come from
    // the signature, and it is a false answer, not an exception.
    shortened.fromHex(com::String("00ff"));
    verifier->update(com::String("GET&http%3A%2F%2Fexample&oauth"));
    EXPECT_FALSE(verifier->verify(shortened));

    // openssl agrees with the signature.
    com::String publicPem;
    key->publicKey()->writePem(publicPem);
    cryptotest::TemporaryFile publicFile(publicPem.cString());
    cryptotest::TemporaryFile data("GET&http%3A%2F%2Fexample&oauth");
    cryptotest::TemporaryFile signatureFile(bytesOf(first));
    // -sha1 names the digest, so openssl agrees only if the signer hashed the message with SHA-1.
    platform::CapturedRun result =
        testing_support::runTool({"/usr/bin/openssl", "dgst", "-sha1", "-verify", publicFile.path(), "-signature",
                                  signatureFile.path(), data.path()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Verified OK"), std::string::npos) << result.output;
}

TEST(RSASignerTest, HexAndBase64Texts)
{
    RSASignature signature;
    signature.fromHex(com::String("0aFF"));
    EXPECT_EQ(cryptotest::hex(bytesOf(signature)), "0A FF");
    com::String text;
    signature.toHex(text);
    EXPECT_STREQ(text.cString(), "0aff");
    // An odd last digit is dropped: "abc" gives the byte AB and loses the c.
    signature.fromHex(com::String("abc"));
    EXPECT_EQ(cryptotest::hex(bytesOf(signature)), "AB");

    // 2049 digits are 1024 pairs and one dropped digit, which just fits. The 2050 digits in the
    // table below would make 1025 bytes and fail.
    signature.fromHex(com::String(std::string(2049, 'f').c_str()));
    EXPECT_EQ(signature.length(), 1024);
    signature.toBase64(text);
    // 1024 bytes become 1368 Base64 characters, and they must stay on one line.
    EXPECT_EQ(std::string(text.cString()).find('\n'), std::string::npos);
    RSASignature decoded;
    decoded.fromBase64(text);
    EXPECT_EQ(bytesOf(decoded), bytesOf(signature));

    struct Case {
        std::string text, line;
    } cases[] = {
        {std::string(2050, 'a'), "RSA Signature is to long"},
        {"0a ff", "RSA Signature has non-hexadecimal chanracters"},
        {"", "RSA Signature is empty"},
    };
    // Each failure carries three parts: the reason, the general line and the rejected text itself.
    // A space between digits is refused, not skipped.
    for (const Case& c : cases) {
        std::string failure = fromHexFailure(c.text);
        EXPECT_NE(failure.find(c.line), std::string::npos) << failure;
        EXPECT_NE(failure.find("Could not decode RSA Signature"), std::string::npos) << failure;
        EXPECT_NE(failure.find(" - Signature: " + c.text), std::string::npos) << failure;
    }
    EXPECT_NE(testing_support::failureText([&] { decoded.fromBase64(com::String("")); }).find("RSA Signature is empty"),
              std::string::npos);
    com::String large;
    // One byte over the limit of 1024, this time reached through Base64.
    std::string bytes(1025, 'x');
    base64::Base64::encodeToString(large, 0, bytes.data(), int(bytes.size()));
    EXPECT_NE(testing_support::failureText([&] { decoded.fromBase64(large); }).find("RSA Signature is to large"),
              std::string::npos);
}

TEST(RSASignerTest, WritesBitStringAndChecksArguments)
{
    RSASignature signature;
    for (int i = 0; i < 128; ++i)
        signature.bytes()[i] = uint8_t(i);
    // Writing through bytes() does not set the length, so it has to be given separately.
    signature.setLength(128);
    ASN1Writer writer;
    signature.writeTo(writer);
    cryptotest::ByteSink sink;
    writer.write(sink);
    // Tag 03, length 81 81 (129 in the long form), one byte 00 for the unused bits, then the 128
    // signature bytes: 1 + 2 + 1 + 128 = 132. The fifth byte compared below is already signature
    // byte 0.
    ASSERT_EQ(sink.bytes.size(), 132u);
    EXPECT_EQ(cryptotest::hex(sink.bytes.substr(0, 5)), "03 81 81 00 00");
    EXPECT_EQ(sink.bytes.substr(4), bytesOf(signature));

    // The assertion text is the checked expression: the argument's name in create, the member's
    // name in the sinks.
    EXPECT_EQ(testing_support::assertionText([] { RSASigner::create(nullptr); }), "privateKey");
    EXPECT_EQ(testing_support::assertionText([] { RSAVerifier::create(nullptr); }), "publicKey");
    EXPECT_EQ(testing_support::assertionText([] { RSASignerSink signing(nullptr); }), "_signer");
    EXPECT_EQ(testing_support::assertionText([] { RSAVerifierSink verifying(nullptr); }), "_verifier");
}

}  // namespace rsa_signer_test
