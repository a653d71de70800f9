/*
 * Checks how an X.509 name is written as DER and read back, with openssl and dumpasn1 as outside
 * judges of the encoding. Small helpers build the bytes of attributes and whole names by hand, so
 * that the reader also meets forms the writer would not produce. Bad bytes from outside must end
 * as input failures with a known text, while misuse by the calling code ends as an assertion or an
 * out-of-bounds error. The limit of ten attributes holds on both paths.
 */
#include "crypto/X509Name.h"

#include <gtest/gtest.h>

#include <cryptopp/filters.h>

#include <string>

#include "CryptoTestTools.h"
#include "FailureText.h"
#include "core/comException.h"
#include "crypto/ASN1Writer.h"

namespace x509_name_test {

using crypto::ASN1Object;
using crypto::ASN1Writer;
using crypto::X509Name;

using cryptotest::ByteSink;

// The name goes into an ASN1Writer first, and the writer then puts the finished bytes into the
// sink.
std::string der(const X509Name& name)
{
    ASN1Writer writer;
    name.writeTo(writer);
    ByteSink sink;
    writer.write(sink);
    return sink.bytes;
}

// With true as its second argument the source pumps all bytes at once into its default queue, from
// which readFrom takes them. Exceptions from the reader pass through to the test.
void read(X509Name& name, const std::string& bytes)
{
    CryptoPP::StringSource source(bytes, true);
    name.readFrom(source);
}

// Turns two digits at a time into one byte. Spaces are not handled, and an odd last digit would be
// ignored.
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
    // All three lengths are written as one byte, so the content of the SET must stay below 128
    // bytes, which allows a value of up to 118. For "One" the pair has 10 bytes and the SEQUENCE
    // 12, giving 31 0C 30 0A 06 03 55 04 03 13 03 4F 6E 65.
    std::string pair = std::string("\x06\x03\x55\x04\x03", 5) + char(tag) + char(value.size()) + value;
    std::string sequence = std::string("\x30", 1) + char(pair.size()) + pair;
    return std::string("\x31", 1) + char(sequence.size()) + sequence;
}

std::string nameOf(const std::string& attributes)
{
    // From 128 on, DER needs the long form: 81 and then the length, which reaches up to 255.
    // Eleven attributes of 12 bytes each are 132 bytes and get 81 84.
    std::string length = attributes.size() < 128 ? std::string(1, char(attributes.size()))
                                                 : std::string("\x81", 1) + char(attributes.size());
    return std::string("\x30", 1) + length + attributes;
}

TEST(X509Name, WritesTheDerOfItsAttributes)
{
    X509Name name;
    EXPECT_EQ(cryptotest::hex(der(name)), "30 00");
    name.add(ASN1Object::country, com::String("AU"));
    name.add(ASN1Object::commonName, com::String("Test"));
    // The outer length 1C is 28: 13 bytes for the country and 15 for the common name. Each
    // attribute has a SET of its own, in the order of the add calls, and both values are
    // PrintableString (13).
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
    // E9 is the e with acute accent in Windows-1252. PrintableString has neither that letter nor
    // the ampersand, so this value has to become UTF8String.
    name.add(ASN1Object::organizationName, com::String("Caf\xe9 & Co"));
    name.add(ASN1Object::emailAddress, com::String("admin@example.com.au"));
    name.add(ASN1Object::commonName, com::String("www.example.com.au"));
    std::string bytes = der(name);

    cryptotest::TemporaryFile file(bytes);
    platform::CapturedRun tool =
        testing_support::runTool({"/usr/bin/openssl", "asn1parse", "-inform", "DER", "-i", "-in", file.path()});
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_NE(tool.output.find("PRINTABLESTRING   :AU"), std::string::npos) << tool.output;
    // The match stops before the accented letter, so it does not depend on how openssl prints that
    // one.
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
    // 30 45 announces 69 bytes, which are four attributes of 13, 20, 23 and 13 bytes. The second
    // value holds C3 A9, the UTF-8 form of the accented letter, and must come back as the single
    // byte E9.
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
    // The explicit length 5 keeps the NUL and the "cd" after it in the encoded value. The reader
    // then keeps just the two characters before the NUL.
    read(name, nameOf(attribute(0x13, std::string("ab\0cd", 5))));
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.at(0).value().length(), 2);
    EXPECT_STREQ(name.at(0).value().cString(), "ab");
}

// A name comes from outside: whatever it gets wrong is an input failure, never an assertion.
TEST(X509Name, MalformedNamesAreInputFailures)
{
    std::string one = attribute(0x13, "One");
    std::string two = attribute(0x13, "Two");
    // substr(2) strips the SET tag and its length byte, leaving two SEQUENCEs of 12 bytes each for
    // one common SET.
    std::string pairs = one.substr(2) + two.substr(2);  // one SET holding both SEQUENCEs
    // One attribute more than a name can hold.
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += attribute(0x13, "x");
    // Several expected texts are the failed conditions of the reader, character for character, so
    // editing such a condition means editing this table. The hand-made bytes break one rule each:
    // tag 02 stands where 06 must be, an identifier claims 9 bytes with 3 left, an identifier has
    // length 0, or the pair ends after its identifier.
    struct {
        const char* what;
        std::string bytes;
        const char* failure;
    } cases[] = {
        {"BMPString value", nameOf(attribute(0x1E, std::string("\0A", 2))),
         "Expecting string type for AttributeValue\n - ASN.1 Tag: 1e\n - Expecting: 13 (Printable String)\n"
         " - Expecting: 14 (Teletex String)"},
        {"type not an OBJECT IDENTIFIER", nameOf(std::string("\x31\x07\x30\x05\x02\x01\x01\x13\x00", 9)),
         "pair.Get(b) && b==CryptoPP::OBJECT_IDENTIFIER"},
        {"identifier longer than its element", nameOf(std::string("\x31\x07\x30\x05\x06\x09\x55\x04\x03", 9)),
         "len==pair.Get(object, len)"},
        {"empty identifier", nameOf(std::string("\x31\x06\x30\x04\x06\x00\x13\x00", 8)), "contentLength>0"},
        {"no value", nameOf(std::string("\x31\x07\x30\x05\x06\x03\x55\x04\x03", 9)), "pair.Get(b)"},
        {"eleven attributes", nameOf(eleven), "_count<sizeOfArray(_item)"},
        {"two values in one relative name",
         nameOf(std::string("\x31", 1) + char(pairs.size()) + pairs + attribute(0x13, "Three")),
         "Expecting one AttributeTypeAndValue in RelativeDistinguishedName"},
    };
    // Each case reads into a new name, so nothing left behind by a failed read can affect the next
    // one.
    for (const auto& c : cases) {
        X509Name name;
        EXPECT_EQ(testing_support::inputFailureText([&] { read(name, c.bytes); }), c.failure) << c.what;
    }
    // A truncated outer structure: Crypto++'s own error, which the certificate reader replaces.
    X509Name name;
    // The SEQUENCE claims 16 bytes of content, but one follows.
    EXPECT_THROW(read(name, std::string("\x30\x10\x31", 3)), CryptoPP::Exception);
}

TEST(X509Name, CountLimitAndBounds)
{
    X509Name name;
    EXPECT_TRUE(name.isEmpty());
    try {
        // In an empty name even index 0 is out of range. The catch is written out because the text
        // is checked as well, and FAIL reports a call that did not throw.
        name.at(0);
        FAIL();
    } catch (const e::OutOfBounds& failure) {
        EXPECT_STREQ(failure.traceText().cString(), "Out of bounds\n - Domain: X509::at");
    }
    // Ten attributes fill the name, and the same type may occur repeatedly.
    for (int i = 0; i < 10; ++i)
        name.add(ASN1Object::organizationalUnitName, com::String("Unit"));
    EXPECT_EQ(name.count(), 10);
    try {
        // The same condition that makes an eleventh attribute an input failure while reading is an
        // assertion here, because the caller is the one at fault.
        name.add(ASN1Object::commonName, com::String("Eleven"));
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_count<sizeOfArray(_item)");
    }
    name.clear();
    EXPECT_TRUE(name.isEmpty());
    // After clear, index 0 is refused again although ten attributes were stored before.
    EXPECT_THROW(name.at(0), e::OutOfBounds);
}

}  // namespace x509_name_test
