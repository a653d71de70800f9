#include "crypto/ASN1Object.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CryptoTestTools.h"
#include "FailureText.h"
#include "core/comException.h"

namespace asn1_object_test {

using crypto::ASN1Object;

using cryptotest::ByteSink;
using testing_support::assertionText;
using testing_support::inputFailureText;

std::string contentHex(ASN1Object* object)
{
    return cryptotest::hex(object->content(), size_t(object->contentLength()));
}

TEST(ASN1Object, PredefinedIdentifiersAndInterning)
{
    const uint32_t cn[] = {2, 5, 4, 3};
    EXPECT_EQ(ASN1Object::create(cn, 4, "other", "Other", "O"), ASN1Object::commonName);
    EXPECT_STREQ(ASN1Object::commonName->name(), "commonName");
    EXPECT_STREQ(ASN1Object::commonName->shortName(), "CN");
    EXPECT_STREQ(ASN1Object::commonName->longName(), "Common Name");
    EXPECT_STREQ(ASN1Object::emailAddress->shortName(), "emailAddress");
    EXPECT_STREQ(ASN1Object::rsaEncryption->longName(), "rsaEncryption");
    EXPECT_STREQ(ASN1Object::stateOrProvinceName->longName(), "State or Province Name");
    EXPECT_EQ(contentHex(ASN1Object::sha1WithRSAEncryption), "2A 86 48 86 F7 0D 01 01 05");
    EXPECT_EQ(contentHex(ASN1Object::domainComponent), "09 92 26 89 93 F2 2C 64 01 19");
    EXPECT_EQ(ASN1Object::sha1WithRSAEncryption->componentCount(), 7);
    EXPECT_EQ(ASN1Object::sha1WithRSAEncryption->component(3), 113549u);
    EXPECT_THROW(ASN1Object::commonName->component(4), e::OutOfBounds);
    EXPECT_THROW(ASN1Object::commonName->component(-1), e::OutOfBounds);
    EXPECT_TRUE(ASN1Object::commonName->equals(cn, 4));
    EXPECT_FALSE(ASN1Object::commonName->equals(cn, 3));

    const uint32_t wide[] = {2, 100, 3};
    EXPECT_EQ(contentHex(ASN1Object::create(wide, 3)), "81 34 03");
    const uint32_t big[] = {1, 2, 0x0FFFFFFF, 16383, 16384, 127, 128};
    EXPECT_EQ(contentHex(ASN1Object::create(big, 7)), "2A FF FF FF 7F FF 7F 81 80 00 7F 81 00");
}

TEST(ASN1Object, CreateChecksItsArcs)
{
    const uint32_t one[] = {1};
    const uint32_t three[] = {3, 1};
    const uint32_t wide[] = {2, 176};
    const uint32_t wrapping[] = {2, 0xFFFFFFFF};
    const uint32_t huge[] = {1, 2, 0x10000000};
    EXPECT_EQ(assertionText([] { ASN1Object::create(nullptr, 2); }), "component");
    EXPECT_EQ(assertionText([&] { ASN1Object::create(one, 1); }), "componentCount>=2");
    EXPECT_EQ(assertionText([&] { ASN1Object::create(three, 2); }), "component[0]<3");
    EXPECT_EQ(assertionText([&] { ASN1Object::create(wide, 2); }), "((component[0]*40)+component[1])<256");
    EXPECT_EQ(assertionText([&] { ASN1Object::create(wrapping, 2); }), "((component[0]*40)+component[1])<256");
    EXPECT_EQ(assertionText([&] { ASN1Object::create(huge, 3); }), "component[i]<0x10000000");
}

TEST(ASN1Object, FromContent)
{
    const uint8_t cn[] = {0x55, 0x04, 0x03};
    EXPECT_EQ(ASN1Object::fromContent(cn, 3), ASN1Object::commonName);

    const uint8_t serial[] = {0x55, 0x04, 0x05};
    ASN1Object* serialNumber = ASN1Object::fromContent(serial, 3);
    EXPECT_STREQ(serialNumber->name(), "2.5.4.5");
    EXPECT_STREQ(serialNumber->shortName(), "2.5.4.5");
    EXPECT_STREQ(serialNumber->longName(), "2.5.4.5");
    EXPECT_EQ(ASN1Object::fromContent(serial, 3), serialNumber);

    const uint8_t joint[] = {0x78, 0x01};
    ASN1Object* arcs = ASN1Object::fromContent(joint, 2);
    EXPECT_STREQ(arcs->name(), "2.40.1");

    // what create writes for 2.100.3 reads back
    const uint8_t wide[] = {0x81, 0x34, 0x03};
    EXPECT_STREQ(ASN1Object::fromContent(wide, 3)->name(), "2.100.3");

    // Content read from a certificate is outside input: what it gets wrong is an input failure.
    struct Malformed {
        std::vector<uint8_t> content;
        const char* text;
    } malformed[] = {
        {{0x55, 0x84}, "!open"},  // ends in a continuation byte
        {{0x2A, 0x90, 0x80, 0x80, 0x80, 0x00}, "!(value>>(8*sizeof(value)-7))"},  // 2^32 and more
        {{0x2A, 0x81, 0x80, 0x80, 0x80, 0x00}, "component[i]<0x10000000"},  // 2^28 fits 32 bits, not create
        {{0x84, 0x00}, "((component[0]*40)+component[1])<256"},
        {std::vector<uint8_t>(16, 0x01), "componentCount<sizeOfArray(component)"},  // 17 arcs
        {{}, "contentLength>0"},
    };
    for (const Malformed& m : malformed)
        EXPECT_EQ(inputFailureText([&] { ASN1Object::fromContent(m.content.data(), int(m.content.size())); }), m.text)
            << cryptotest::hex(m.content.data(), m.content.size());
    const std::vector<uint8_t> sixteen(15, 0x01);
    EXPECT_EQ(ASN1Object::fromContent(sixteen.data(), 15)->componentCount(), 16);
    EXPECT_EQ(assertionText([&] { ASN1Object::fromContent(nullptr, 1); }), "content");
}

TEST(ASN1Object, InterningIsSafeAcrossThreads)
{
    std::vector<std::thread> threads;
    std::vector<ASN1Object*> found(8 * 200);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &found] {
            for (int i = 0; i < 200; ++i) {
                const uint32_t arcs[] = {1, 3, 6, 1, 4, 1, 99999, uint32_t(i)};
                found[size_t(t * 200 + i)] = ASN1Object::create(arcs, 8);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 200; ++i)
        for (int t = 1; t < 8; ++t)
            ASSERT_EQ(found[size_t(t * 200 + i)], found[size_t(i)]) << i;
}

}  // namespace asn1_object_test
