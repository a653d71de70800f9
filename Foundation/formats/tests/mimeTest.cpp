/*
 * Decodes and encodes MIME messages and checks headers, bodies, part trees and failure texts. Raw
 * bytes go in through decode() or decodeFailure(), and trees built by hand come out through
 * written(). Several tests pass data through Python's email package, in one direction or the
 * other, so the decoder and the encoder are not just checked against each other. The fixture's
 * autorelease scope holds the decoded messages while a test looks into them, so children and
 * headers are used as plain pointers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "FormatsTestSupport.h"
#include "core/comException.h"
#include "formats/mimeDecoder.h"
#include "formats/mimeEncoder.h"
#include "formats/mimeMessage.h"
#include "formats/mimeStream.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "platform/System.h"

namespace mime_test {

using formatstest::streamOf;

// A missing body gives a text of its own, so it cannot pass for an empty one.
std::string textOf(com::Stream* stream) { return stream ? formatstest::bytesOf(stream) : "<no body>"; }

using formatstest::str;

std::string headerValue(mime::Entity* entity, const char* name)
{
    mime::Header* header;
    if (!entity->findHeader(header, com::Atomi::intern(name)))
        return "<none>";
    return str(header->value());
}

// Lists the direct children in their order; deeper levels need a further call on a child.
std::vector<mime::Entity*> children(mime::Entity* entity)
{
    std::vector<mime::Entity*> list;
    for (mime::Entity* child = entity->firstChild(); child; child = child->nextSibling())
        list.push_back(child);
    return list;
}

// Every byte value in order, the given number of times over (python's bytes(range(256)) * times).
std::string everyByte(int times)
{
    std::string bytes;
    for (int i = 0; i < times; ++i)
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
    return bytes;
}

// The caller does not release the result, so a scope must be open around the call.
mime::Message* decode(const std::string& raw) { return mime::Message::decode(streamOf(raw), nullptr); }

// Returns the trace text of an input failure. An input that decodes gives a text no test expects,
// so the comparison fails, and an exception of another type passes through and fails the test by
// itself.
std::string decodeFailure(const std::string& raw)
{
    try {
        decode(raw);
    } catch (const e::Failure& failure) {
        return failure.traceText().cString();
    }
    return "no input failure";
}

// With headers false, the entity's own headers are left out and its body alone is written, parts
// included. An HTTP request needs that form, as its Content-Type travels in the request's headers.
std::string written(mime::Entity* entity, bool headers)
{
    formatstest::BytesSink sink;
    mime::Encoder(sink).encode(entity, headers);
    return sink.bytes;
}

class MimeTest : public ::testing::Test {
protected:
    // Opened before a test's body and closed after it, so autoreleased entities last for the whole
    // test.
    com::AutoreleaseScope scope;
};

TEST_F(MimeTest, StatusLineAndHeaderLines)
{
    // The header lines are separated by NUL, and an empty line ends the list. A new line that
    // begins with a digit from 0 to 7 needs its literal split, because \0 followed by such a digit
    // is read as one octal escape.
    const char headers[] = "HTTP/1.1 200 OK\0Content-Type: text/plain; charset=utf-8\0Subject : a\0 \tb\0X-Empty:\0\0";
    mime::Message* message = mime::Message::decode(headers, streamOf("hello"), nullptr);
    mime::Header* first = message->firstHeader();
    ASSERT_NE(first, nullptr);
    // The status line has no colon-separated name, so it is kept as the first header under the
    // empty atom.
    EXPECT_EQ(com::Atomi::length(first->name()), 0);
    EXPECT_EQ(str(first->value()), "HTTP/1.1 200 OK");
    // The space before the colon is not part of the name. The continuation line joins the value
    // without its leading blanks, so "a" and " \tb" give "ab".
    EXPECT_EQ(headerValue(message, "subject"), "ab");
    EXPECT_EQ(headerValue(message, "X-EMPTY"), "");
    mime::HeaderType* type;
    ASSERT_TRUE(message->findContentType(type));
    EXPECT_EQ(type->mediaType(), com::Atomi::intern("TEXT/PLAIN"));
    EXPECT_EQ(str(type->attributeValue(mime::atomi::charset)), "utf-8");
    EXPECT_EQ(textOf(message->body()), "hello");
    // The body's stream still stands at its start after the read above.
    EXPECT_EQ(message->body()->position(), 0);

    // Malformed input from the network is an input failure that says what was wrong.
    EXPECT_EQ(decodeFailure("A: 1\r\nBad line\r\n\r\n"), "Expecting ':' after header name\n - Line: Bad line");
    // A line that starts with a blank continues the header before it, so it is refused as the
    // first line.
    EXPECT_EQ(decodeFailure(" folded\r\n\r\n"), "Header continuation line without a header\n - Line:  folded");
    EXPECT_EQ(decodeFailure(":x\r\n\r\n"), "Header line without a name\n - Line: :x");
}

TEST_F(MimeTest, EncodedWordsAndTypeValues)
{
    // Q words are decoded with the Q in either case, and their bytes are not converted: =E9
    // becomes the single byte E9. A B word and a word that never closes stay in the text as they
    // came.
    auto words = [](const char* text) { return str(mime::Decoder::decodeWords(text, int(strlen(text)))); };
    EXPECT_EQ(words("=?utf-8?Q?=41_b?= and =?utf-8?B?QQ==?="), "A_b and =?utf-8?B?QQ==?=");
    EXPECT_EQ(words("x =?iso?q?caf=E9?==?x"), "x caf\xE9=?x");
    EXPECT_EQ(words("=?x?Q?a?= =?x?Q?b?="), "a b");

    // The first value ends in a semicolon with no parameter after it, which is accepted. In the
    // second, the quoted filename holds an escaped quote and the note is unquoted with an
    // apostrophe inside.
    mime::Message* message = decode("Content-Type: multipart/related; type=\"application/xop+xml\"; boundary=abc;\r\n"
                                    "Content-Disposition: attachment; filename=\"a\\\"b\"; note=it's\r\n\r\n");
    mime::HeaderType* type;
    ASSERT_TRUE(message->findContentType(type));
    EXPECT_EQ(type->type(), mime::atomi::multipart);
    EXPECT_EQ(type->subtype(), mime::atomi::related);
    EXPECT_EQ(type->mediaType(), mime::atomi::multipart_related);
    EXPECT_EQ(str(type->attributeValue(mime::atomi::type)), "application/xop+xml");
    EXPECT_EQ(str(type->attributeValue(com::Atomi::intern("BOUNDARY"))), "abc");
    // value() gives the header text as it was received, quotes and last semicolon included, and
    // not one rebuilt from the parsed attributes.
    EXPECT_EQ(str(type->value()), "multipart/related; type=\"application/xop+xml\"; boundary=abc;");
    mime::Header* header;
    ASSERT_TRUE(message->findHeader(header, mime::atomi::Content_Disposition));
    // The cast is unchecked and relies on the decoder making a HeaderType for Content-Disposition,
    // as it does for Content-Type.
    auto* disposition = static_cast<mime::HeaderType*>(header);
    EXPECT_EQ(str(disposition->attributeValue(com::Atomi::intern("filename"))), "a\"b");
    EXPECT_EQ(str(disposition->attributeValue(com::Atomi::intern("note"))), "it's");
    // Starts out filled to show that a failed search empties the string it was given.
    com::String missing = "x";
    EXPECT_FALSE(disposition->findAttribute(missing, com::Atomi::intern("size")));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_TRUE(disposition->attributeValue(com::Atomi::intern("size")).isEmpty());

    // The second member is what the failure names as expected at the point where parsing stopped.
    // After a closing quote, for instance, nothing but a semicolon can lead on to more text, so
    // a="b"c fails there.
    struct Case {
        const char* value;
        const char* expected;
    } cases[] = {
        {"x/y; a", "\"=\" after a parameter name"},
        {"x/y; a=\"open", "a closing double quote"},
        {"x/y a=b", "\";\" before a parameter"},
        {"x/y; a=\"b\"c", "\";\" before a parameter"},
        {"/y", "a media type"},
        {"x/", "a subtype after \"/\""},
        {"x; =b", "a parameter name"},
        {"x; a=", "a parameter value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeFailure(std::string("Content-Type: ") + c.value + "\r\n\r\n"),
                  std::string("Malformed MIME header value\n - Expected: ") + c.expected + "\n - Value: " + c.value);
}

// A repeated Content-Type stays in the header list and is written again, but findContentType goes
// on returning the first. The set methods are stricter: they assert that no such header exists
// yet, even when the earlier one came through addHeader.
TEST_F(MimeTest, TheFirstOfEachContentHeaderIsKept)
{
    auto* entity = com::autorelease(new mime::Entity());
    entity->addHeader(mime::atomi::Content_Type, "text/plain");
    entity->addHeader(mime::atomi::Content_Type, "text/html");
    mime::HeaderType* type;
    ASSERT_TRUE(entity->findContentType(type));
    EXPECT_EQ(str(type->value()), "text/plain");
    EXPECT_EQ(written(entity, true), "Content-Type: text/plain\r\nContent-Type: text/html\r\n\r\n");
    try {
        entity->setContentType(mime::atomi::text, nullptr);
        FAIL();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_contentType==0");
    }
    entity->setContentId("<a>");
    EXPECT_THROW(entity->setContentId("<b>"), e::Assertion);
    entity->setContentTransferEncoding("binary");
    EXPECT_THROW(entity->setContentTransferEncoding("8bit"), e::Assertion);

    auto* parent = com::autorelease(new mime::Entity());
    auto* child = new mime::Entity();
    child->setContentId("<Part>");
    parent->addChild(child);
    // The parent holds its own reference after addChild, so the creating one can go at once. The
    // child stays usable as long as the parent lives.
    child->release();
    mime::Entity* found;
    EXPECT_TRUE(parent->findChildByContentId(found, "<Part>"));
    EXPECT_EQ(found, child);
    // Content ids are compared with their angle brackets and, unlike header names, with regard to
    // letter case.
    EXPECT_FALSE(parent->findChildByContentId(found, "<part>"));
    // The root of this tree is a plain Entity, so there is no message to find on the way up.
    EXPECT_EQ(child->message(), nullptr);
}

TEST_F(MimeTest, EncodedBodies)
{
    // The base64 part ends in an empty line, which adds nothing to the body. In the
    // quoted-printable part, "=" at a line's end joins it to the next, the blanks after "c" are
    // dropped, =41 is A and =3D is an equals sign. The last part names no encoding and is copied
    // as it is.
    std::string base64 = "Content-Type: multipart/mixed; boundary=b\r\n\r\n"
                         "--b\r\nContent-Transfer-Encoding: BASE64\r\n\r\nQUJD\r\nQQ==\r\n\r\n"
                         "--b\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\na=41b=\r\nc  \r\nd=3D=\r\n"
                         "--b\r\n\r\nplain\r\nbytes\r\n--b--\r\n";
    mime::Message* message = decode(base64);
    auto parts = children(message);
    ASSERT_EQ(parts.size(), 3u);
    // QUJD decodes to ABC and QQ== to the single byte A, and the encoding's name counts in
    // capitals too.
    EXPECT_EQ(textOf(parts[0]->body()), "ABCA");
    EXPECT_EQ(textOf(parts[1]->body()), "aAbc\r\nd=");
    EXPECT_EQ(textOf(parts[2]->body()), "plain\r\nbytes");

    // Wraps the given lines as the body of a single base64 part, so each case below differs in
    // those lines alone.
    auto part = [](const std::string& lines) {
        return "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
            lines + "\r\n--b--\r\n";
    };
    EXPECT_EQ(decodeFailure(part("QUJDQ")), "Uneven size in base64 MIME stream\n - Length: 5");
    // 80 is a multiple of four, so it is the length of the line that is refused here and not its
    // evenness.
    EXPECT_EQ(decodeFailure(part(std::string(80, 'Q'))), "Oversize in base64 MIME stream");
    EXPECT_EQ(decodeFailure(part("QU*D")), "Invalid byte in base64 MIME stream");
    // Padding may end a group of four but not begin it.
    EXPECT_EQ(decodeFailure(part("=QUJ")), "Invalid byte in base64 MIME stream");
}

TEST_F(MimeTest, PartStreamDelimiters)
{
    // Reduces a message to the bodies of its direct parts, so a case shows both how many parts
    // there are and where each one ends.
    auto bodies = [](const std::string& raw) {
        std::vector<std::string> list;
        for (mime::Entity* part : children(decode(raw)))
            list.push_back(textOf(part->body()));
        return list;
    };
    using Bodies = std::vector<std::string>;
    const std::string head = "Content-Type: multipart/mixed; boundary=\"b-1\"\r\n\r\n";
    // No preamble, and a preamble with an epilogue.
    EXPECT_EQ(bodies(head + "--b-1\r\n\r\none\r\n--b-1\r\n\r\ntwo\r\n--b-1--\r\n"), (Bodies{"one", "two"}));
    // The CR LF ahead of the first delimiter is no preamble text that matters, and the close
    // delimiter needs no line end when the input stops there.
    EXPECT_EQ(bodies(head + "\r\n--b-1\r\n\r\none\r\n--b-1--"), (Bodies{"one"}));
    // Reading stops at the close delimiter, so the delimiter inside the epilogue starts no further
    // part.
    EXPECT_EQ(bodies(head + "preamble\r\n--b-1\r\n\r\none\r\n--b-1--\r\nepilogue\r\n--b-1\r\n"), (Bodies{"one"}));
    // A boundary followed by a space, or in other letter case, is content.
    EXPECT_EQ(bodies(head + "--b-1\r\n\r\none\r\n--b-1 \r\n--B-1\r\nx\r\n--b-1--\r\n"),
              (Bodies{"one\r\n--b-1 \r\n--B-1\r\nx"}));
    // Empty bodies, and the CR LF before a delimiter belongs to it.
    EXPECT_EQ(bodies(head + "--b-1\r\nA: 1\r\n\r\n--b-1\r\n\r\n\r\n--b-1\r\n\r\n\r\n\r\n--b-1--\r\n"),
              (Bodies{"", "", "\r\n"}));
    // Lines ending in LF alone or CR alone are lines.
    mime::Message* lone = decode(head + "--b-1\r\nA: 1\nB: 2\rC: 3\r\n\r\nbody\r\n--b-1--\r\n");
    // Stops the test if the part is missing, since the next lines index into the list.
    ASSERT_EQ(children(lone).size(), 1u);
    EXPECT_EQ(headerValue(children(lone)[0], "B"), "2");
    EXPECT_EQ(headerValue(children(lone)[0], "C"), "3");
    // A body without its close delimiter ends with the input.
    EXPECT_EQ(bodies(head + "--b-1\r\n\r\none\r\n--b-1\r\n\r\ntwo"), (Bodies{"one", "two"}));
    // Text in which the boundary never appears is all preamble and gives no parts.
    EXPECT_EQ(bodies(head + "no delimiter at all"), (Bodies{}));

    // A delimiter split across two reads of 1000 bytes is still found.
    for (int length = 900; length < 1100; ++length) {
        // The body begins at offset 58, after 49 bytes of header and 9 of delimiter and blank
        // line. The line break before the next delimiter therefore moves from offset 958 to 1157,
        // one byte at a time, and passes offset 1000 at every possible split.
        std::string body(length, 'x');
        auto list = bodies(head + "--b-1\r\n\r\n" + body + "\r\n--b-1\r\n\r\ny\r\n--b-1--\r\n");
        ASSERT_EQ(list, (Bodies{body, "y"})) << length;
    }
}

// The first inner level has no close delimiter and ends where the outer one appears; the line
// break before that delimiter is not part of "second". The last inner level is closed properly,
// and the blank line up to the outer delimiter is its epilogue.
TEST_F(MimeTest, NestedLevelsEndAtAnOuterDelimiter)
{
    std::string raw = "Content-Type: multipart/mixed; boundary=outer\r\n\r\n"
                      "--outer\r\nContent-Type: multipart/alternative; boundary=inner\r\n\r\n"
                      "--inner\r\n\r\nfirst\r\n--inner\r\n\r\nsecond\r\n"
                      "--outer\r\n\r\nafter\r\n"
                      "--outer\r\nContent-Type: multipart/alternative; boundary=inner2\r\n\r\n"
                      "--inner2\r\n\r\nthird\r\n--inner2--\r\n\r\n"
                      "--outer--\r\n";
    mime::Message* message = decode(raw);
    auto parts = children(message);
    ASSERT_EQ(parts.size(), 3u);
    auto inner = children(parts[0]);
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(textOf(inner[0]->body()), "first");
    EXPECT_EQ(textOf(inner[1]->body()), "second");
    EXPECT_EQ(textOf(parts[1]->body()), "after");
    auto last = children(parts[2]);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(textOf(last[0]->body()), "third");
    // A part reaches the message through its parents from any level, as the inner one below does.
    EXPECT_EQ(parts[1]->message(), message);
    EXPECT_EQ(inner[0]->message(), message);
}

// Each multipart level is a level of the decoder's recursion: a message nested without end is
// refused with a failure before the stack runs out.
TEST_F(MimeTest, NestingDeeperThanTheLimitFails)
{
    // Opens the given number of levels, each with its own boundary, and closes none, so the end of
    // the input ends them all. The final CR LF is the blank line that ends the headers of the
    // innermost part.
    auto nested = [&](int levels) {
        std::string raw;
        for (int i = 0; i < levels; ++i)
            raw += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\r\n\r\n--b" + std::to_string(i) +
                "\r\n";
        return raw + "\r\n";
    };
    mime::Entity* entity = decode(nested(mime::Decoder::MaximumDepth));
    int depth = 0;
    // Follows the first child down until there is none. One child for each multipart level makes
    // the count equal the number of levels.
    while (mime::Entity* child = entity->firstChild()) {
        entity = child;
        ++depth;
    }
    EXPECT_EQ(depth, mime::Decoder::MaximumDepth);
    // One level past the limit is refused, so the pair of checks pins the limit from both sides.
    // The expected text also fixes its value at 128.
    std::string text = decodeFailure(nested(mime::Decoder::MaximumDepth + 1));
    EXPECT_NE(text.find("MIME multipart nested too deeply\n - Maximum: 128"), std::string::npos) << text;
    // Under 200 KB that once ran the decoder out of stack: each pair of these is one level.
    std::string flat;
    for (int i = 0; i < 4000; ++i)
        flat += "Content-Type:multipart/mixed;boundary=a\r\n\r\n--a\r\n";
    text = decodeFailure(flat);
    EXPECT_NE(text.find("MIME multipart nested too deeply\n - Maximum: 128"), std::string::npos) << text;
}

// Lines are text: a NUL in one would end it at a place that depends on how the input was read.
TEST_F(MimeTest, ANulByteInALineIsRefused)
{
    // The length is given because the literal holds a NUL, at which a plain conversion to a string
    // would stop. It must follow a change of the text: 10 bytes up to the NUL, 6 from there
    // through the blank line and 4 of body make 20. The failure shows the line up to the NUL.
    EXPECT_EQ(decodeFailure(std::string("Subject: a\0b\r\n\r\nbody", 20)),
              "NUL byte in MIME line\n - Line: Subject: a");
    // Counted like the one above: 45 bytes of message header, 5 of delimiter, 37 of part header, 6
    // of data line and 7 of close delimiter make 100.
    const std::string base64Part("Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n"
                                 "Content-Transfer-Encoding: base64\r\n\r\nTW\0u\r\n--b--\r\n",
                                 100);
    EXPECT_NE(decodeFailure(base64Part).find("NUL byte in MIME line"), std::string::npos);
    // Bodies copied as they are hold any byte.
    EXPECT_EQ(textOf(decode(std::string("A: 1\r\n\r\na\0b", 11))->body()), std::string("a\0b", 3));
}

// Mail software, python's email package among it, writes bare LF line ends: they end lines and
// delimiters alike, so such a message reads to the parts python finds, never to an empty one.
TEST_F(MimeTest, BareLineFeedsEndDelimiters)
{
    // The assert in the script stops it if the package ever writes a CR, so the test cannot pass
    // on input with the wrong line ends.
    const std::string script = R"(
import sys
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText
from email.mime.application import MIMEApplication
outer = MIMEMultipart('mixed', boundary='out')
inner = MIMEMultipart('alternative', boundary='in')
inner.attach(MIMEText('first\nline two', 'plain', 'us-ascii'))
inner.attach(MIMEText('<p>second</p>', 'html', 'us-ascii'))
outer.attach(inner)
outer.attach(MIMEApplication(bytes(range(256)) * 3))
raw = outer.as_bytes()
assert b'\r' not in raw
sys.stdout.buffer.write(raw)
)";
    const std::string raw = formatstest::python(script);
    mime::Message* message = decode(raw);
    auto parts = children(message);
    ASSERT_EQ(parts.size(), 2u);
    auto inner = children(parts[0]);
    ASSERT_EQ(inner.size(), 2u);
    // The LF within the text is content and is kept, while the one before the delimiter belongs to
    // the delimiter.
    EXPECT_EQ(textOf(inner[0]->body()), "first\nline two");
    EXPECT_EQ(textOf(inner[1]->body()), "<p>second</p>");
    // Three times 256 bytes arrive as base64 over several lines, each ended by a bare LF.
    EXPECT_EQ(textOf(parts[1]->body()), everyByte(3));
    // A close delimiter ended by a bare LF ends its level; the blank line after a delimiter stays
    // the end of the part's headers.
    const std::string head = "Content-Type: multipart/mixed; boundary=b\n\n";
    auto two = children(decode(head + "--b\nA: 1\n\none\n--b\n\n\ntwo\n--b--\nepilogue\n--b\n"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(headerValue(two[0], "A"), "1");
    EXPECT_EQ(textOf(two[0]->body()), "one");
    // Three LFs follow the second delimiter: the first ends its line, the second is the blank line
    // that closes the empty headers, and the third is the first byte of the body.
    EXPECT_EQ(textOf(two[1]->body()), "\ntwo");
}

TEST_F(MimeTest, DecodesAReplyBuiltByPython)
{
    // The SMTP policy writes CR LF line ends, unlike the bare LFs of the test before. The three
    // parts cover an 8bit, a base64 and a quoted-printable body, and the assert makes sure the
    // package really chose the last of these for the long line.
    std::string script = R"(
import email.policy, sys
from email.mime.multipart import MIMEMultipart
from email.mime.application import MIMEApplication
from email.mime.text import MIMEText
from email.mime.nonmultipart import MIMENonMultipart
outer = MIMEMultipart('related', boundary='uuid:0f0e-reply')
root = MIMENonMultipart('application', 'xop+xml', charset='utf-8', type='application/soap+xml')
root.set_payload('<Envelope><Body>ok</Body></Envelope>')
root['Content-Transfer-Encoding'] = '8bit'
root['Content-ID'] = '<root@example>'
outer.attach(root)
blob = MIMEApplication(bytes(range(256)) * 9)
blob['Content-ID'] = '<blob@example>'
outer.attach(blob)
text = MIMEText('Line one with = sign and a very long line ' + 'x' * 120 + '\nsecond', 'plain', 'iso-8859-1')
assert text['Content-Transfer-Encoding'] == 'quoted-printable'
text['Content-ID'] = '<text@example>'
outer.attach(text)
sys.stdout.buffer.write(outer.as_bytes(policy=email.policy.SMTP))
)";
    std::string raw = formatstest::python(script);
    mime::Message* message = decode(raw);
    auto parts = children(message);
    ASSERT_EQ(parts.size(), 3u);
    mime::Entity* part;
    // Finds parts by content id, as a reader of such a reply does, so the checks do not rest on
    // their order.
    ASSERT_TRUE(message->findChildByContentId(part, "<root@example>"));
    EXPECT_EQ(textOf(part->body()), "<Envelope><Body>ok</Body></Envelope>");
    mime::HeaderType* type;
    ASSERT_TRUE(part->findContentType(type));
    // mediaType() is a single atom for both halves together, so it compares with one pointer.
    EXPECT_EQ(type->mediaType(), mime::atomi::application_xop_xml);
    ASSERT_TRUE(message->findChildByContentId(part, "<blob@example>"));
    EXPECT_EQ(textOf(part->body()), everyByte(9));
    ASSERT_TRUE(message->findChildByContentId(part, "<text@example>"));
    // The long line was broken up by soft breaks and has to come back whole, with its equals sign
    // decoded. The line break inside the text comes back as CR LF, the form it was sent in.
    EXPECT_EQ(textOf(part->body()),
              "Line one with = sign and a very long line " + std::string(120, 'x') + "\r\nsecond");
}

TEST_F(MimeTest, PythonReadsAMultipartWeWrite)
{
    auto* message = com::autorelease(new mime::Message());
    message->addHeader(com::Atomi::intern("MIME-Version"), "1.0");
    // Returns the new header, to which the attributes are added afterwards. The boundary must be
    // there before writing, because a multipart with children cannot be written without one.
    mime::HeaderType* type = message->setContentType(mime::atomi::multipart, mime::atomi::related);
    type->addAttribute(mime::atomi::type, "application/xop+xml");
    type->addAttribute(mime::atomi::boundary, "uuid:test-boundary");
    std::string binary;
    for (int b = 255; b >= 0; --b)
        binary += char(b);
    // After all byte values comes a line one letter short of the boundary, which a reader must not
    // take for a delimiter. The body also ends in CR LF itself, so that pair must survive beside
    // the one belonging to the delimiter.
    binary += "\r\n--uuid:test-boundar\r\n";
    const char* names[] = {"<root>", "<one>"};
    for (int i = 0; i < 2; ++i) {
        auto* part = new mime::Entity();
        message->addChild(part);
        // The message keeps the part alive from here on, and the calls below go on using it
        // through the plain pointer.
        part->release();
        part->setContentId(names[i]);
        part->setContentTransferEncoding(i ? "binary" : "8bit");
        part->setContentType(mime::atomi::application, i ? mime::atomi::octet_stream : mime::atomi::xop_xml);
        part->setBody(streamOf(i ? binary : "<Envelope/>"));
    }
    std::string text = written(message, true);
    EXPECT_EQ(text, written(message, true));  // bodies keep their position
    // Prints the payloads as hex, so that arbitrary bytes pass through the script's text output
    // unchanged.
    std::string check = R"(
import email, email.policy, sys
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
assert m.get_content_type() == 'multipart/related', m.get_content_type()
parts = list(m.iter_parts())
print(len(parts))
for p in parts:
    print(p['Content-ID'], p.get_content_type(), p.get_payload(decode=True).hex())
)";
    std::string hexBinary;
    static const char digits[] = "0123456789abcdef";
    // The byte is taken as unsigned because a plain char may be negative from 0x80 on, and the
    // shift would then index before the table. The high half comes first, so "<" is 3c.
    for (unsigned char b : binary)
        hexBinary += std::string{digits[b >> 4], digits[b & 15]};
    EXPECT_EQ(formatstest::python(check, text),
              "2\n<root> application/xop+xml 3c456e76656c6f70652f3e\n<one> application/octet-stream " + hexBinary +
                  "\n");

    // The body alone, and a multipart type without children writes the body.
    EXPECT_EQ(written(message, false).substr(0, 22), "--uuid:test-boundary\r\n");
    // Without children the multipart type alone asks for no boundary, and the entity's own body is
    // written.
    auto* single = com::autorelease(new mime::Entity());
    single->setContentType(mime::atomi::multipart, mime::atomi::related);
    single->setBody(streamOf("just a body"));
    EXPECT_EQ(written(single, false), "just a body");
    auto* noBoundary = com::autorelease(new mime::Entity());
    noBoundary->setContentType(mime::atomi::multipart, mime::atomi::related);
    auto* child = new mime::Entity();
    noBoundary->addChild(child);
    child->release();
    // With a child there must be a delimiter to write, so the missing boundary is an assertion and
    // not a silent default.
    EXPECT_THROW(written(noBoundary, false), e::Assertion);

    // A new file must not exist yet; an existing one is left as it was.
    std::string path = formatstest::temporaryFile("vanto-mime");
    EXPECT_THROW(message->writeToNewFile(file::Path(path.c_str())), com::Exception);
    std::ifstream untouched(path, std::ios::binary);
    EXPECT_EQ(untouched.peek(), EOF);
    // Unlike writeToNewFile, this accepts a path that already exists.
    message->writeToFile(file::Path(path.c_str()));
    std::ifstream file(path, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The file holds the same bytes as the encoding into memory, headers included.
    EXPECT_EQ(saved, text);
    (void)platform::system::unlink(path);
}

// Checks the links an XOP message depends on: the start parameter names the root part, and the
// reference handed out for an attachment leads to that attachment's content id. The same message
// is then read by Python in the form an HTTP request would carry.
TEST_F(MimeTest, XopMessageWithAnAttachmentReadsInPython)
{
    mime::Entity* root;
    // Hands the root part back through its argument, already a child of the message, so the caller
    // just gives it a body.
    mime::Message* message = mime::Message::createXop(root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->message(), message);
    root->setBody(streamOf("<Envelope><Body><Data><Include href=\"cid:...\"/></Data></Body></Envelope>"));
    const std::string binary = everyByte(1);
    com::String reference;
    // Fills in the reference to put into the XML and returns the new part, which comes after the
    // root.
    mime::Entity* attachment = message->addAttachment(reference, streamOf(binary));
    ASSERT_EQ(children(message).size(), 2u);
    EXPECT_EQ(children(message)[1], attachment);

    std::string ref = str(reference);
    // The number at the end counts the parts: the root is 0, so the first attachment is 1. The
    // slash before it is escaped as %2F.
    EXPECT_EQ(ref.substr(ref.size() - 4), "%2F1");
    EXPECT_EQ(ref.find_first_of(":/"), std::string::npos);
    com::String id;
    ASSERT_TRUE(attachment->findContentId(id));
    EXPECT_EQ(str(id), "<" + str(mime::Message::contentUri(1)) + ">");
    std::string unescaped = ref;
    // Undoes the two escapes by hand. Each round replaces three characters with one that cannot
    // form the pattern again, so the inner loop ends when no escape is left.
    for (auto [from, to] : {std::pair<std::string, std::string>{"%3A", ":"}, {"%2F", "/"}})
        for (size_t at; (at = unescaped.find(from)) != std::string::npos;)
            unescaped.replace(at, 3, to);
    // The unescaped reference in angle brackets is exactly the content id, which is how a reader
    // gets from the XML to the part.
    EXPECT_EQ(str(id), "<" + unescaped + ">");

    mime::HeaderType* type;
    ASSERT_TRUE(message->findContentType(type));
    com::String start, boundary;
    ASSERT_TRUE(type->findAttribute(start, mime::atomi::start));
    ASSERT_TRUE(type->findAttribute(boundary, mime::atomi::boundary));
    ASSERT_TRUE(root->findContentId(id));
    // start carries the angle brackets too, so it can be compared with a content id as it stands.
    EXPECT_EQ(str(id), str(start));
    EXPECT_EQ(str(id), "<" + str(mime::Message::contentUri(0)) + ">");
    EXPECT_EQ(str(type->value()),
              "multipart/related; type=\"application/xop+xml\"; start=\"" + str(start) + "\"; boundary=\"" +
                  str(boundary) + "\"; start-info=\"application/soap+xml\"");
    EXPECT_EQ(str(boundary).substr(0, 5), "uuid:");
    // Five characters of "uuid:" and the 36 of a UUID's usual text form.
    EXPECT_EQ(boundary.length(), 41);
    EXPECT_EQ(headerValue(message, "MIME-Version"), "1.0");
    EXPECT_EQ(headerValue(root, "Content-Type"),
              "application/xop+xml; charset=\"utf-8\"; type=\"application/soap+xml\"");
    EXPECT_EQ(headerValue(root, "Content-Transfer-Encoding"), "8bit");
    EXPECT_EQ(headerValue(attachment, "Content-Transfer-Encoding"), "binary");
    EXPECT_EQ(headerValue(attachment, "Content-Type"), "application/octet-stream");

    // As the request carries it: the message's Content-Type as the HTTP header,
    // the body written without the message's own headers.
    std::string request = "Content-Type: " + str(type->value()) + "\r\n\r\n" + written(message, false);
    // Reads start, type and start-info from the header and checks that start names the first part.
    // The attachment is compared inside the script, so a True stands for its 256 bytes.
    std::string check = R"(
import email, email.policy, sys
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
start = m.get_param('start')
parts = list(m.iter_parts())
print(m.get_content_type(), m.get_param('type'), m.get_param('start-info'), len(parts))
print(parts[0]['Content-ID'] == start, parts[0].get_content_type(), parts[0].get_param('type'))
print(parts[0].get_payload(decode=True).decode())
print(parts[1]['Content-ID'], parts[1].get_content_type(), parts[1].get_payload(decode=True) == bytes(range(256)))
)";
    EXPECT_EQ(formatstest::python(check, request),
              "multipart/related application/xop+xml application/soap+xml 2\n"
              "True application/xop+xml application/soap+xml\n"
              "<Envelope><Body><Data><Include href=\"cid:...\"/></Data></Body></Envelope>\n<" +
                  str(mime::Message::contentUri(1)) + "> application/octet-stream True\n");
}

TEST_F(MimeTest, XopRootPartCarriesTheXmlDocument)
{
    xml::Item* document;
    // This overload hands back an XML item in place of the part. Elements can be added to it until
    // the message is written, as the encoder serialises the document at that point.
    mime::Message* message = mime::Message::createXop(document);
    ASSERT_NE(document, nullptr);
    document->addElement("Envelope")->addElementWithText("Body", "caf\xE9");
    formatstest::BytesSink sink;
    // Writes the document on its own to get the expected bytes. In the message they must stand
    // between the blank line after the part's headers and the line break before the next
    // delimiter, with nothing added.
    document->writeDocument(sink);
    std::string envelope = sink.bytes;
    std::string body = written(message, false);
    EXPECT_NE(body.find("\r\n\r\n" + envelope + "\r\n--"), std::string::npos) << body;

    auto* entity = com::autorelease(new mime::Entity());
    entity->setBody(streamOf("bytes"));
    // A part holds either a stream or a document. Asking for a document once a body is set is an
    // assertion, so the body cannot be dropped unnoticed.
    try {
        entity->document();
        FAIL() << "a document beside a body";
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "_body==0");
    }
}

// Attribute values reach the header as quoted strings with quote and backslash escaped, or in
// the RFC 2231 form when they hold more than printable ASCII; a line break is refused. Python's
// email package reads every value back as it was given, and so does the decoder.
TEST_F(MimeTest, AttributeValuesAreEscapedAndLineBreaksRefused)
{
    auto* entity = com::autorelease(new mime::Entity());
    mime::HeaderType* type = entity->setContentType(mime::atomi::text, com::Atomi::intern("plain"));
    // written is the piece the attribute adds to the header, and utf8 is what Python should read
    // back from it.
    struct Case {
        const char* name;
        const char* value;  // Windows-1252
        const char* written;
        const char* utf8;
    };
    // In the accent case, E9 is é and becomes C3 A9, 80 is the euro sign and becomes E2 82 AC, and
    // the blank and the percent sign are escaped as %20 and %25. A quoted string cannot carry
    // these, so the name gets a star and the value the utf-8'' prefix. The tab and 01 take the
    // same form although they are ASCII.
    const Case cases[] = {
        {"plain", "a b;c=d", "; plain=\"a b;c=d\"", "a b;c=d"},
        {"quote", "say \"hi\"", "; quote=\"say \\\"hi\\\"\"", "say \"hi\""},
        {"slash", "C:\\temp\\", "; slash=\"C:\\\\temp\\\\\"", "C:\\temp\\"},
        {"empty", "", "; empty=\"\"", ""},
        {"accent", "Caf\xe9 \x80 50%", "; accent*=utf-8''Caf%C3%A9%20%E2%82%AC%2050%25",
         "Caf\xc3\xa9 \xe2\x82\xac 50%"},
        {"tab", "a\tb\x01", "; tab*=utf-8''a%09b%01", "a\tb\x01"},
    };
    // Grows with each attribute, so the comparison after the loop also checks that they are
    // written in the order they were added.
    std::string expected = "text/plain";
    std::string fromPython;
    for (const Case& one : cases) {
        type->addAttribute(com::Atomi::intern(one.name), one.value);
        expected += one.written;
        std::string hex;
        for (unsigned char c : std::string(one.utf8))
            hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
        fromPython += std::string(one.name) + "=" + hex + "\n";
    }
    EXPECT_EQ(str(type->value()), expected);

    // A line break in a value would start a new header line in the output. CR LF, a lone LF and a
    // CR at the very end are each refused.
    for (const char* value : {"a\r\nX-Injected: yes", "line\nbreak", "cr\r"}) {
        try {
            type->addAttribute(com::Atomi::intern("bad"), value);
            ADD_FAILURE() << value;
        } catch (const e::Failure& failure) {
            // The failure names the attribute and leaves the value out.
            EXPECT_STREQ(failure.traceText().cString(),
                         "MIME header attribute value holds a line break\n - Attribute: bad");
        }
    }
    // The refused attributes leave nothing behind, neither in the written value nor for a lookup.
    EXPECT_EQ(str(type->value()), expected);
    EXPECT_TRUE(type->attributeValue(com::Atomi::intern("bad")).isEmpty());

    std::string header = "Content-Type: " + expected + "\r\n\r\n";
    // The package's newer parser: the older one takes the backslash before a closing quote as
    // escaping it.
    std::string check = R"(
import email, email.policy, sys
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
for name, value in m['Content-Type'].params.items():
    print(name + '=' + value.encode('utf-8').hex())
)";
    EXPECT_EQ(formatstest::python(check, header), fromPython);

    mime::HeaderType* read;
    // The decoder turns the extended form back into Windows-1252 and files it under the name
    // without the star, so the lookup uses the name that was given to addAttribute.
    ASSERT_TRUE(decode(header)->findContentType(read));
    for (const Case& one : cases)
        EXPECT_EQ(str(read->attributeValue(com::Atomi::intern(one.name))), one.value) << one.name;
    // An extended value in a charset the decoder does not read stays as it came.
    ASSERT_TRUE(decode("Content-Type: a/b; n*=koi8-r''%C1\r\n\r\n")->findContentType(read));
    // Left undecoded, the attribute also keeps the star in its name.
    EXPECT_EQ(str(read->attributeValue(com::Atomi::intern("n*"))), "koi8-r''%C1");
}

}  // namespace mime_test

// An atom keeps the spelling it was first interned with, which another part of the program may
// have chosen ("Type" for a field): the written media type and parameter names are lower case.
TEST(MimeHeaderType, WritesNamesInLowerCaseWhateverTheirAtomsSpelling)
{
    // This test does not use the fixture, so it opens a scope of its own.
    com::AutoreleaseScope scope;
    // The capitalised spellings are interned first, and that order matters: an atom keeps its
    // first spelling, and with the lower-case one interned before, the test would pass without any
    // conversion. The odd names make it unlikely that other code has interned them already.
    com::Atomi* name = com::Atomi::intern("Lower-Case-Probe");
    com::Atomi* kind = com::Atomi::intern("Probe-Kind");
    com::Atomi* sub = com::Atomi::intern("Probe-Sub");
    auto* entity = com::autorelease(new mime::Entity());
    mime::HeaderType* type = entity->setContentType(com::Atomi::intern("probe-kind"), com::Atomi::intern("probe-sub"));
    type->addAttribute(com::Atomi::intern("lower-case-probe"), "x");
    // Both spellings give the same atom, so the header really was built from the capitalised one
    // and the lower case in its value was made on writing.
    EXPECT_EQ(name, com::Atomi::intern("lower-case-probe"));
    EXPECT_EQ(kind, type->type());
    EXPECT_EQ(sub, type->subtype());
    EXPECT_EQ("probe-kind/probe-sub; lower-case-probe=\"x\"", formatstest::str(type->value()));
}
