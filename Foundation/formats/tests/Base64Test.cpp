/*
 * Checks the Base64 encoder and decoder against fixed texts, against each other and against
 * Python's base64 module. The helpers run a whole buffer through an encoder or decoder into a
 * BytesSink and return what arrived there, and most tests compare such results. Both objects have
 * to be finished after the last write, because only then can an incomplete group be padded or
 * refused. Random input comes from fixed seeds, so a failing case can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FormatsTestSupport.h"
#include "core/comException.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"

namespace base64_test {

using base64::Base64;
using base64::Base64Decoder;
using base64::Base64Encode;
using base64::Base64Encoder;

using formatstest::BytesSink;

// One write, then finish(): after "f" the encoder cannot know that "Zg==" is right until it is
// told that no more bytes follow.
std::string encode(const std::string& bytes, int style)
{
    BytesSink sink;
    Base64Encoder encoder(style, sink);
    encoder.writeAll(bytes.data(), int(bytes.size()));
    encoder.finish();
    return sink.bytes;
}

// Failures pass through to the caller; finish() belongs inside, since a text cut off within a
// chunk shows itself only at the end.
std::string decode(const std::string& text)
{
    BytesSink sink;
    Base64Decoder decoder(sink);
    decoder.writeAll(text.data(), int(text.size()));
    decoder.finish();
    return sink.bytes;
}

// Returns the failure's text so that it can be compared like any value. If nothing is thrown, "no
// failure" makes the comparison fail with a readable message.
std::string failureText(const std::string& text)
{
    try {
        decode(text);
    } catch (const com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "no failure";
}

// The generator's sequence is fixed by the C++ standard, so equal arguments give equal bytes on
// each platform.
std::string randomBytes(int length, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(length, '\0');
    for (char& b : bytes)
        b = char(generator() & 0xFF);
    return bytes;
}

// High half first, as Python's bytes.fromhex() expects: 0xE9 gives "e9". The loop variable is
// unsigned so that the shift yields an index from 0 to 15.
std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

TEST(Base64Test, EncodesGroupsWithTheirPadCharacters)
{
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        // The longest text here has 8 characters and fills no line of 64 or 76, so the style must
        // make no difference.
        for (int style : {0, 1, 2, 7})
            EXPECT_EQ(encode(c.bytes, style), c.text) << c.bytes << " style " << style;
        EXPECT_EQ(decode(c.text), c.bytes);
    }
}

TEST(Base64Test, LinesBreakWithCrLfAndAFullLastLineEndsWithOne)
{
    // 57 bytes make the 76 characters of a full line; byte 58 starts a second one and needs four
    // characters with padding, hence 76 + 2 + 4.
    std::string b58 = encode(std::string(58, 'x'), Base64Encoder::Lines76);
    ASSERT_EQ(b58.size(), 76u + 2 + 4);
    EXPECT_EQ(b58.substr(76, 2), "\r\n");
    EXPECT_EQ(b58.substr(78), "eA==");

    std::string b57 = encode(std::string(57, 'x'), Base64Encoder::Lines76);
    ASSERT_EQ(b57.size(), 78u);
    EXPECT_EQ(b57.substr(76), "\r\n");

    // 100 bytes make 34 groups, the last one padded, so 136 characters. They fall into lines of
    // 64, 64 and 8, with two line breaks of two characters.
    std::string b64 = encode(std::string(100, 'y'), Base64Encoder::Lines64);
    EXPECT_EQ(b64.find("\r\n"), 64u);
    EXPECT_EQ(b64.size(), 136u + 4);

    std::string single = encode(randomBytes(1000, 1), Base64Encoder::SingleLine);
    EXPECT_EQ(single.find_first_of("\r\n"), std::string::npos);
    // 1000 bytes are 333 full groups and one left over: 334 times 4 is 1336, with nothing added
    // for line ends.
    EXPECT_EQ(single.size(), 1336u);
}

TEST(Base64Test, SizeHintsCountTheLineBreaks)
{
    auto hint = [](int style, int size) {
        BytesSink sink;
        Base64Encoder encoder(style, sink);
        encoder.prepareForSize(size);
        return sink.sizeHint;
    };
    EXPECT_EQ(hint(Base64Encoder::SingleLine, 57), 76);
    // The hint counts breaks between lines only, so one full line is 76, although encoding the
    // same 57 bytes also writes a closing CR LF.
    EXPECT_EQ(hint(Base64Encoder::Lines76, 57), 76);
    EXPECT_EQ(hint(Base64Encoder::Lines64, 57), 78);  // the 76 characters take two lines of 64
    EXPECT_EQ(hint(Base64Encoder::SingleLine, 58), 80);
    // 58 bytes need 80 characters, which take two lines at either width: one break, 82 in all.
    EXPECT_EQ(hint(Base64Encoder::Lines76, 58), 82);
    EXPECT_EQ(hint(Base64Encoder::Lines64, 58), 82);
    EXPECT_EQ(hint(Base64Encoder::Lines76, 0), 0);
}

TEST(Base64Test, WritingInPiecesGivesTheSameText)
{
    std::string bytes = randomBytes(7000, 2);  // past two single-line pieces
    for (int style : {0, 1, 2}) {
        BytesSink sink;
        Base64Encoder encoder(style, sink);
        // The offsets run 0, 1, 3, 7, 10, so pieces of 1, 2, 4 and 3 bytes take turns and cut the
        // groups of three at varying places. The length inside the loop uses the same expression
        // as the step, or bytes would be skipped or repeated.
        for (size_t i = 0; i < bytes.size(); i += (i % 5) + 1) {
            size_t n = std::min(bytes.size() - i, (i % 5) + 1);
            encoder.writeAll(bytes.data() + i, int(n));
        }
        encoder.finish();
        EXPECT_EQ(sink.bytes, encode(bytes, style));
        std::string text = sink.bytes;
        BytesSink bytesOut;
        Base64Decoder decoder(bytesOut);
        // One character at a time separates the CR from its LF and splits each chunk, so the
        // decoder must keep its state between calls.
        for (char c : text)
            decoder.writeAll(&c, 1);
        decoder.finish();
        EXPECT_EQ(bytesOut.bytes, bytes);
        // Pieces of one to seven characters cut chunks and line ends at every place.
        BytesSink piecesOut;
        Base64Decoder pieces(piecesOut);
        for (size_t i = 0; i < text.size(); i += (i % 7) + 1)
            pieces.writeAll(text.data() + i, int(std::min(text.size() - i, (i % 7) + 1)));
        pieces.finish();
        EXPECT_EQ(piecesOut.bytes, bytes) << style;
    }
}

TEST(Base64Test, AgreesWithPythonForEveryLineStyle)
{
    std::vector<std::string> buffers;
    std::string input;
    // Single-line text leaves in pieces of 4,096 characters (3,072 bytes): lengths about them too.
    for (int length : {0, 1, 2, 3, 56, 57, 58, 63, 64, 100, 113, 114, 171, 1000, 3071, 3072, 3073, 4096, 6144, 6145}) {
        buffers.push_back(randomBytes(length, unsigned(length) + 7));
        // One line of hex for each buffer. The empty buffer gives an empty line, and the script
        // keeps it because it drops only the piece after the last newline.
        input += hex(buffers.back()) + "\n";
    }
    // Python's text for each buffer and style, lines joined by CR LF; a line that
    // is full before the encoder is finished is followed by one more (so whole
    // lines of input end with CR LF); then base64.encodebytes (LF lines) to decode.
    std::string script = R"(
import base64, sys
for line in sys.stdin.read().split('\n')[:-1]:
    data = bytes.fromhex(line)
    text = base64.b64encode(data).decode()
    out = [text]
    for width in (76, 64):
        lines = [text[i:i + width] for i in range(0, len(text), width)]
        joined = '\r\n'.join(lines)
        if data and len(data) % (width // 4 * 3) == 0:
            joined += '\r\n'
        out.append(joined)
    out.append(base64.encodebytes(data).decode())
    print('\x01'.join(out), end='\x02')
)";
    std::string output = formatstest::python(script, input);
    std::vector<std::string> records;
    std::stringstream split(output);
    // The texts contain line ends themselves, so control characters separate records and fields.
    for (std::string record; std::getline(split, record, '\x02');)
        records.push_back(record);
    ASSERT_EQ(records.size(), buffers.size());
    for (size_t i = 0; i < buffers.size(); ++i) {
        std::vector<std::string> texts;
        std::stringstream fields(records[i]);
        for (std::string field; std::getline(fields, field, '\x01');)
            texts.push_back(field);
        // For the empty buffer all four fields are empty, and getline() yields no last field after
        // the final separator; resizing puts it back.
        texts.resize(4);
        EXPECT_EQ(encode(buffers[i], Base64Encoder::SingleLine), texts[0]) << buffers[i].size();
        EXPECT_EQ(encode(buffers[i], Base64Encoder::Lines76), texts[1]) << buffers[i].size();
        EXPECT_EQ(encode(buffers[i], Base64Encoder::Lines64), texts[2]) << buffers[i].size();
        EXPECT_EQ(decode(texts[3]), buffers[i]) << buffers[i].size();
    }
}

TEST(Base64Test, DecoderSkipsOtherCharactersBetweenChunksOnly)
{
    EXPECT_EQ(decode("QUJD\r\nQUJD"), "ABCABC");
    EXPECT_EQ(decode("*QUJD QUJD* "), "ABCABC");
    // Padding ends a chunk, not the text: the decoder goes on and adds "BC" to the "A" it already
    // has.
    EXPECT_EQ(decode("QQ==\r\nQkM="), "ABC");

    struct Case {
        const char* text;
        const char* failure;
    } cases[] = {
        {"=QUJ", "Pad character at start of base 64 chunk"},
        {"Q=JD", "Pad character at second of base 64 chunk"},
        {"Q\r\nUJD", "Skip character at second of base 64 chunk"},
        {"QU\r\nJD", "Skip character at third of base 64 chunk"},
        {"QUJ\r\nD", "Skip character at forth of base 64 chunk"},
        {"QU=D", "Pad character missing at forth of base 64 chunk"},
        {"QU= ", "Skip character at forth of base 64 chunk"},
        // A truncated last chunk is refused instead of dropped.
        {"QUJDQU", "Base 64 text ends inside a chunk\n - Characters: 2"},
        {"QUJDQUJ", "Base 64 text ends inside a chunk\n - Characters: 3"},
        {"QUJDQQ=", "Base 64 text ends inside a chunk\n - Characters: 3"},
    };
    // The whole message is compared, so the strings above must match the decoder's wording letter
    // for letter.
    for (const Case& c : cases)
        EXPECT_EQ(failureText(c.text), c.failure) << c.text;
}

TEST(Base64Test, WholeBufferFunctionsAndTheEncodingStream)
{
    com::AutoreleaseScope scope;
    com::String text;
    // The temporary string lives until the end of the statement, long enough for the pointer to
    // its data.
    Base64::encodeToString(text, Base64Encoder::Lines76, std::string(58, 'x').data(), 58);
    EXPECT_EQ(std::string(text.cString()), encode(std::string(58, 'x'), Base64Encoder::Lines76));

    com::String bytes;
    Base64::decodeToString(bytes, text.cString(), text.length());
    EXPECT_EQ(std::string(bytes.cString(), bytes.length()), std::string(58, 'x'));

    com::MemoryStream* target = com::MemoryStream::create(0);
    Base64Encode* stream = Base64::encodeStream(Base64Encoder::Lines64, target);
    std::string data = randomBytes(300, 3);
    stream->writeAll(data.data(), int(data.size()));
    // Must come before the target is read, or the end of the text could still be held in the
    // encoder.
    stream->finish();
    com::String written;
    target->copyTo(written);
    EXPECT_EQ(std::string(written.cString(), written.length()), encode(data, Base64Encoder::Lines64));

    com::MemoryStream* decoded = com::MemoryStream::create(0);
    Base64::decodeStringToStream(decoded, written);
    // Decoding leaves the position behind the last byte, so reading has to start over from the
    // beginning.
    decoded->seekFromBeginning(0);
    EXPECT_EQ(formatstest::bytesOf(decoded), data);

    // Five characters are one full chunk and a single one left over, which the whole-buffer
    // function must refuse as well.
    EXPECT_THROW(Base64::decodeToString(bytes, "QUJDQ", 5), e::Failure);
}

}  // namespace base64_test
