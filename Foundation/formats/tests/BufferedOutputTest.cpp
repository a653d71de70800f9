// The writers give the same bytes into a file, whose stream buffers, as into a memory stream, which
// does not: the file stream's buffer changes how many system calls the bytes take, nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "FormatsTestSupport.h"
#include "formats/Base64.h"
#include "formats/Json.h"
#include "formats/mimeEncoder.h"
#include "formats/mimeMessage.h"
#include "formats/xmlItem.h"
#include "io/comFileStream.h"

namespace buffered_output_test {

// Bytes enough to fill the file stream's buffer several times over.
constexpr int Records = 6000;

// The bytes are copied into the returned string, so they outlive the stream, which goes with the
// scope.
std::string fileBytes(const std::string& path)
{
    com::AutoreleaseScope scope;
    return formatstest::bytesOf(com::FileStream::openForRead(file::Path::fromNative(path)));
}

// The texts hold what the XML writer has to treat specially: bytes beyond ASCII, quotes, '&',
// angle brackets and a numeric reference. When editing them, note that a hex escape swallows every
// hex digit after it: the letter behind \xE9 or \x93 must not be one of a to f.
xml::Item* sampleDocument()
{
    xml::Item* document = xml::Item::createDocumentWithProlog("1.0", "utf-8");
    xml::Item* root = document->addElement("export");
    for (int i = 0; i < Records; ++i) {
        xml::Item* student = root->addElement("student");
        student->addAttribute("id", com::String::formatted("S%07d", i));
        student->addAttribute("campus", "Caf\xE9 Street & \"Co\"");
        student->addElementWithText("name", "Zo\xEB M\xFCller <&> \x93quoted\x94 &#20013;");
        // Gives each record a different unit: the largest product is 5999 * 7 = 41993, so the
        // remainder never wraps and the number always has five digits.
        student->addElement("enrolment")->addAttribute("unit", com::String::formatted("BSB%05d", i * 7 % 100000));
    }
    return document;
}

// Each record mixes a number, a boolean that is true for every third one, a nested array with a
// null, and a string whose quotes, tab, backslash and high bytes need escaping.
json::Json* sampleJson()
{
    json::JsonArray* records = json::JsonArray::create();
    for (int i = 0; i < Records; ++i) {
        json::JsonObject* record = json::JsonObject::create();
        record->addNumber("id", i);
        record->addString("name", "Zo\xEB \"M\xFCller\"\t\\ \x80");
        record->addBoolean("active", i % 3 == 0);
        json::JsonArray* units = json::JsonArray::create();
        units->appendString(com::String::formatted("BSB%05d", i));
        units->appendNull();
        record->add("units", units);
        records->append(record);
    }
    return records;
}

// The seed is the same for each call, so a shorter result is simply the beginning of a longer one.
std::string randomBytes(size_t size)
{
    std::mt19937 random(2106);
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = char(random());
    return bytes;
}

mime::Message* sampleMessage()
{
    // Stands before the first use of the names in mime::atomi, which the rest of this function
    // depends on.
    mime::internAtoms();
    auto* message = com::autorelease(new mime::Message());
    message->addHeader(com::Atomi::intern("MIME-Version"), "1.0");
    mime::HeaderType* type = message->setContentType(mime::atomi::multipart, mime::atomi::related);
    type->addAttribute(mime::atomi::boundary, "uuid:buffered-boundary");
    // One long line of text and one body of arbitrary bytes, zeros and line ends among them, so
    // that changed content of either kind would show up.
    const std::string bodies[] = {"<Envelope>" + std::string(5000, 'x') + "</Envelope>", randomBytes(300000)};
    for (int i = 0; i < 2; ++i) {
        auto* part = new mime::Entity();
        message->addChild(part);
        // Gives up the reference that came with new. The part is still used below, so the message
        // must be holding it by now.
        part->release();
        part->setContentId(i ? "<data>" : "<root>");
        part->setContentTransferEncoding(i ? "binary" : "8bit");
        part->setContentType(mime::atomi::application, i ? mime::atomi::octet_stream : mime::atomi::xop_xml);
        // The message outlives the bodies array, so the stream has to own its bytes and not refer
        // to the strings.
        part->setBody(formatstest::streamOf(bodies[i]));
    }
    return message;
}

struct Writer {
    const char* name;
    // Writes the sample into a stream.
    std::function<void(com::Stream*)> write;
    // Writes it into a file through the writer's own file entry point, where it has one.
    std::function<void(const file::Path&)> save;
};

// Each writer runs into memory, then into a file stream, and where there is a save function also
// through that; the three results must be identical. The samples are built once and shared, so
// writing must not alter them.
TEST(BufferedOutput, WritersGiveAFileTheBytesTheyGiveMemory)
{
    com::AutoreleaseScope scope;
    xml::Item* document = sampleDocument();
    json::Json* value = sampleJson();
    mime::Message* message = sampleMessage();
    const std::string binary = randomBytes(400000);
    // The functions capture the samples and the binary data by reference, so this table must not
    // outlive the locals above it.
    const Writer writers[] = {
        {"XML",
         [&](com::Stream* stream) {
             com::Stream::Sink sink(stream);
             document->writeDocument(sink, 1);
         },
         [&](const file::Path& path) { document->saveToFile(path, 1); }},
        {"XML compact",
         [&](com::Stream* stream) {
             com::Stream::Sink sink(stream);
             document->writeDocument(sink, 0);
         },
         [&](const file::Path& path) { document->saveToFile(path, 0); }},
        {"JSON indented", [&](com::Stream* stream) { value->writeToStream(stream, true); },
         [&](const file::Path& path) { value->writeToFile(path, true); }},
        {"JSON compact", [&](com::Stream* stream) { value->writeToStream(stream, false); },
         [&](const file::Path& path) { value->writeToFile(path, false); }},
        // CSV goes out through the text writer, a field and a separator at a time.
        {"CSV",
         [&](com::Stream* stream) {
             com::WriteToStream* writer = com::WriteToStream::create(stream);
             // Writes five short pieces for each record, so the file stream's buffer fills up at
             // many different points within a line.
             for (int i = 0; i < Records; ++i) {
                 writer->writeFormat("%d,", i);
                 writer->writeText("\"Caf\xE9 \"\"Street\"\", Sydney\",");
                 writer->writePadded("BSB", 8);
                 writer->writeChar(',');
                 writer->newLine();
             }
         },
         nullptr},
        {"Base64 lines of 76",
         [&](com::Stream* stream) {
             base64::Base64::encodeStreamToStream(stream, base64::Base64Encoder::Lines76,
                                                  formatstest::streamOf(binary));
         },
         nullptr},
        {"Base64 stream written in small pieces",
         [&](com::Stream* stream) {
             base64::Base64Encode* encode = base64::Base64::encodeStream(base64::Base64Encoder::Lines64, stream);
             // Seven bytes are no multiple of three, so groups are split between calls. 400000 is
             // 57142 times 7 and 6 more, which is why the last length has to be cut to what is
             // left.
             for (size_t at = 0; at < binary.size(); at += 7)
                 encode->writeAll(binary.data() + at, int32_t(std::min<size_t>(7, binary.size() - at)));
             encode->finish();
         },
         nullptr},
        {"Base64 decoded",
         [&](com::Stream* stream) {
             com::String text;
             base64::Base64::encodeToString(text, base64::Base64Encoder::Lines76, binary.data(),
                                            int32_t(binary.size()));
             // Passing a plain C string works because Base64 text contains no zero bytes; the
             // binary data itself could not be handed over like this.
             base64::Base64::decodeStreamToStream(stream, formatstest::streamOf(text.cString()));
         },
         nullptr},
        {"MIME",
         [&](com::Stream* stream) {
             com::Stream::Sink sink(stream);
             mime::Encoder(sink).encode(message, true);  // with the headers, as into a file
         },
         [&](const file::Path& path) { message->writeToFile(path); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        com::MemoryStream* memory = com::MemoryStream::create(0);
        writer.write(memory);
        // Writing has moved the position to the end, and the bytes are to be read from the start.
        memory->seekFromBeginning(0);
        const std::string expected = formatstest::bytesOf(memory);
        // Guards the purpose of the test: a sample that fits into the buffer would never make it
        // spill over, and the comparison would show little. Keep this in mind when lowering
        // Records.
        ASSERT_GT(expected.size(), size_t(3 * com::FileStream::BufferSize));

        std::string path = formatstest::temporaryFile("vanto-buffered");
        {
            // Ends the file stream's life before the file is opened again for reading.
            com::AutoreleaseScope inner;
            com::FileStream* file = com::FileStream::createAlways(file::Path::fromNative(path));
            writer.write(file);
            // Writes out what is still in the buffer; without it the comparison could miss the
            // tail of the output.
            file->close();
        }
        // Compared inside EXPECT_TRUE so that a mismatch does not print hundreds of thousands of
        // bytes, as EXPECT_EQ would.
        EXPECT_TRUE(fileBytes(path) == expected);
        // Entries given as nullptr become empty functions, which test false here; calling one
        // would throw.
        if (writer.save) {
            // Goes to the same path, over the bytes of the first run, so a file that was not cut
            // back to its new length would show as a difference.
            writer.save(file::Path::fromNative(path));
            EXPECT_TRUE(fileBytes(path) == expected);
        }
        (void)platform::system::unlink(path);
    }
}

}  // namespace buffered_output_test
