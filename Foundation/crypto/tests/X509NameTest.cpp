#include "crypto/X509Name.h"

#include <gtest/gtest.h>

#include <cryptopp/filters.h>

#include <string>

#include "CryptoTestTools.h"
#include "FailureText.h"
#include "core/comException.h"
#include "crypto/ASN1Writer.h"

using crypto::ASN1Object;
using crypto::ASN1Writer;
using crypto::X509Name;

namespace {

using cryptotest::ByteSink;
using testing_support::assertionText;

std::string der(const X509Name& name)
{
    ASN1Writer writer;
    name.writeTo(writer);
    ByteSink sink;
    writer.write(sink);
    return sink.bytes;
}

void read(X509Name& name, const std::string& bytes)
{
    CryptoPP::StringSource source(bytes, true);
    name.readFrom(source);
}

std::string fromHex(const std::string& text)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += char(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

// One attribute: SET { SEQUENCE { OID 2.5.4.3, <tag> <value> } }
std::string attribute(uint8_t tag, const std::string& value)
{
    std::string pair = std::string("\x06\x03\x55\x04\x03", 5) + char(tag) + char(value.size()) + value;
    std::string sequence = std::string("\x30", 1) + char(pair.size()) + pair;
    return std::string("\x31", 1) + char(sequence.size()) + sequence;
}

std::string nameOf(const std::string& attributes)
{
    std::string length = attributes.size() < 128 ? std::string(1, char(attributes.size()))
                                                 : std::string("\x81", 1) + char(attributes.size());
    return std::string("\x30", 1) + length + attributes;
}

}  // namespace

TEST(X509Name, WritesTheDerOfItsAttributes)
{
    X509Name name;
    EXPECT_EQ(cryptotest::hex(der(name)), "30 00");
    name.add(ASN1Object::country, com::String("AU"));
    name.add(ASN1Object::commonName, com::String("Test"));
    EXPECT_EQ(cryptotest::hex(der(name)),
              "30 1C 31 0B 30 09 06 03 55 04 06 13 02 41 55 31 0D 30 0B 06 03 55 04 03 13 04 54 65 73 74");

    X509Name back;
    read(back, der(name));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.at(0).type(), ASN1Object::country);
    EXPECT_STREQ(back.at(0).value().cString(), "AU");
    EXPECT_EQ(back.at(1).type(), ASN1Object::commonName);
    EXPECT_STREQ(back.at(1).value().cString(), "Test");
}

// E-mail addresses as IA5String, texts PrintableString cannot hold as UTF8String: openssl
// reads them as such, and they come back as the same Windows-1252 text.
TEST(X509Name, ConformingStringTypesRoundTrip)
{
    X509Name name;
    name.add(ASN1Object::country, com::String("AU"));
    name.add(ASN1Object::organizationName, com::String("Caf\xe9 & Co"));
    name.add(ASN1Object::emailAddress, com::String("admin@example.com.au"));
    name.add(ASN1Object::commonName, com::String("www.example.com.au"));
    std::string bytes = der(name);

    cryptotest::TemporaryFile file(bytes);
    platform::CapturedRun tool =
        testing_support::runTool({"/usr/bin/openssl", "asn1parse", "-inform", "DER", "-i", "-in", file.path()});
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_NE(tool.output.find("PRINTABLESTRING   :AU"), std::string::npos) << tool.output;
    EXPECT_NE(tool.output.find("UTF8STRING        :Caf"), std::string::npos) << tool.output;
    EXPECT_NE(tool.output.find(":emailAddress"), std::string::npos) << tool.output;
    EXPECT_NE(tool.output.find("IA5STRING         :admin@example.com.au"), std::string::npos) << tool.output;
    EXPECT_NE(tool.output.find("PRINTABLESTRING   :www.example.com.au"), std::string::npos) << tool.output;
    // dumpasn1 checks the characters of each string type
    platform::CapturedRun check = testing_support::runTool({"/usr/bin/dumpasn1", "-z", file.path()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_NE(check.output.find("0 warnings, 0 errors."), std::string::npos) << check.output;

    X509Name back;
    read(back, bytes);
    ASSERT_EQ(back.count(), 4);
    EXPECT_STREQ(back.at(1).value().cString(), "Caf\xe9 & Co");
    EXPECT_EQ(back.at(2).type(), ASN1Object::emailAddress);
    EXPECT_STREQ(back.at(2).value().cString(), "admin@example.com.au");
}

// A name written by python3-cryptography (UTF8String, IA5String, an identifier we do not name).
TEST(X509Name, ReadsANameWrittenElsewhere)
{
    std::string bytes = fromHex(
        "3045310b300906035504061302415531123010060355040a0c09436166c3a9205074793115301306092a864886f70d0109011606"
        "6140622e6175310b3009060355040513023432");
    X509Name name;
    read(name, bytes);
    ASSERT_EQ(name.count(), 4);
    EXPECT_STREQ(name.at(1).value().cString(), "Caf\xe9 Pty");
    EXPECT_EQ(name.at(2).type(), ASN1Object::emailAddress);
    EXPECT_STREQ(name.at(3).type()->name(), "2.5.4.5");
    EXPECT_STREQ(name.at(3).value().cString(), "42");
}

TEST(X509Name, ValuesAreCutAtANul)
{
    X509Name name;
    read(name, nameOf(attribute(0x13, std::string("ab\0cd", 5))));
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.at(0).value().length(), 2);
    EXPECT_STREQ(name.at(0).value().cString(), "ab");
}

TEST(X509Name, OtherStringTypesAreRefused)
{
    X509Name name;
    try {
        read(name, nameOf(attribute(0x1E, std::string("\0A", 2))));  // BMPString
        FAIL();
    } catch (const e::Assertion& failure) {
        std::string text = failure.traceText().cString();
        EXPECT_NE(text.find(" - Assertion: Expecting string type for AttributeValue\n"), std::string::npos) << text;
        EXPECT_NE(
            text.find("\n - ASN.1 Tag: 1e\n - Expecting: 13 (Printable String)\n - Expecting: 14 (Teletex String)"),
            std::string::npos)
            << text;
    }
}

TEST(X509Name, MalformedNamesFail)
{
    X509Name name;
    // the type is not an OBJECT IDENTIFIER
    std::string badType = nameOf(std::string("\x31\x07\x30\x05\x02\x01\x01\x13\x00", 9));
    EXPECT_THROW(read(name, badType), e::Assertion);
    // the identifier's length runs past its element
    std::string badLength = nameOf(std::string("\x31\x07\x30\x05\x06\x09\x55\x04\x03", 9));
    EXPECT_THROW(read(name, badLength), com::Exception);
    // truncated outer structure: Crypto++'s own error
    EXPECT_THROW(read(name, std::string("\x30\x10\x31", 3)), CryptoPP::Exception);
}

TEST(X509Name, MultiValuedRelativeNamesKeepTheirFirstAttribute)
{
    std::string first = attribute(0x13, "One");
    std::string second = attribute(0x13, "Two");
    // one SET holding both SEQUENCEs
    std::string set = first.substr(2) + second.substr(2);
    std::string bytes = nameOf(std::string("\x31", 1) + char(set.size()) + set + attribute(0x13, "Three"));
    X509Name name;
    read(name, bytes);
    ASSERT_EQ(name.count(), 2);
    EXPECT_STREQ(name.at(0).value().cString(), "One");
    EXPECT_STREQ(name.at(1).value().cString(), "Three");
}

TEST(X509Name, CountLimitAndBounds)
{
    X509Name name;
    EXPECT_TRUE(name.isEmpty());
    try {
        name.at(0);
        FAIL();
    } catch (const e::OutOfBounds& failure) {
        EXPECT_STREQ(failure.traceText().cString(), "Out of bounds\n - Domain: X509::at");
    }
    for (int i = 0; i < 10; ++i)
        name.add(ASN1Object::organizationalUnitName, com::String("Unit"));
    EXPECT_EQ(name.count(), 10);
    try {
        name.add(ASN1Object::commonName, com::String("Eleven"));
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_count<sizeOfArray(_item)");
    }
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += attribute(0x13, "x");
    X509Name readName;
    EXPECT_THROW(read(readName, nameOf(eleven)), e::Assertion);
    name.clear();
    EXPECT_TRUE(name.isEmpty());
    EXPECT_THROW(name.at(0), e::OutOfBounds);
}
