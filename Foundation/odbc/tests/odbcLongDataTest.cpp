/*
 * Checks the long-value holders of the ODBC layer, first in memory and then against real servers.
 * The in-memory tests cover growth, NUL handling, null versus empty, and the readers, writers,
 * wells and sinks that move text and bytes in pieces. The server tests bind such values as
 * parameters, insert them, select them back and compare every byte. Each is written for two SQL
 * dialects, chosen by isMariaDB(). Null and empty are kept apart throughout, since a lost
 * distinction would turn an SQL NULL into an empty value or the reverse. Bound objects have to
 * outlive execute(), so inserts call reset() before those objects leave scope.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "XmlTestSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcLongData.h"

namespace odbc_long_data_test {

// Null becomes the marker "(null)", so a comparison can tell it from an empty memo, which gives
// "". The string is built from length() and not from the terminator, so a wrong length shows up as
// a mismatch.
std::string memoText(const odbc::Memo& memo)
{
    return memo.isNull() ? std::string("(null)") : std::string(memo.text(), size_t(memo.length()));
}

// Binary data may contain zero bytes, so the length has to come from the image; building the
// string from the pointer alone would stop at the first zero. Null gives the same marker as in
// memoText.
std::string imageBytes(const odbc::Image& image)
{
    return image.isNull() ? std::string("(null)")
                          : std::string(reinterpret_cast<const char*>(image.bytes()), size_t(image.length()));
}

// The cast is unchecked, so pass only a stream known to be a MemoryStream, such as the one a blob
// without a stream of its own gets from getBlob.
std::string streamBytes(com::Stream* stream)
{
    auto* memory = static_cast<com::MemoryStream*>(stream);
    return std::string(memory->bytes(), size_t(memory->size()));
}

// The stream is returned standing at its end, just after the last byte written.
// SetFromAStreamWithASize depends on that to show that the source is read from its start.
com::MemoryStream* memoryStream(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll(bytes.data(), int32_t(bytes.size()));
    return stream;
}

TEST(OdbcMemo, GrowsInSteps)
{
    odbc::Memo memo;
    EXPECT_TRUE(memo.isNull());
    // Capacity counts characters without the terminator and grows in blocks of 256: a request for
    // 0 gives 256 - 1 = 255, and one for 300 needs two blocks, 512 - 1 = 511. Reserving room does
    // not give the memo a value, so it stays null.
    memo.reserve(0, false);
    EXPECT_EQ(255, memo.capacity());
    memo.reserve(300, false);
    EXPECT_EQ(511, memo.capacity());
    EXPECT_TRUE(memo.isNull());
    EXPECT_THROW(memo.reserve(-1, false), e::Assertion);
}

TEST(OdbcMemo, TextAppendAndTrim)
{
    odbc::Memo memo;
    memo.append("abc", 3);
    EXPECT_STREQ("abc", memo.text());
    // Five characters are offered, but the append stops at the NUL: "de" joins "abc", the length
    // becomes 3 + 2 = 5 and "fg" is dropped. The next append of 1000 must then start at 5, giving
    // 1005.
    memo.append("de\0fg", 5);
    EXPECT_STREQ("abcde", memo.text());
    EXPECT_EQ(5, memo.length());
    std::string big(1000, 'x');
    memo.append(big.c_str(), 1000);
    EXPECT_EQ(1005, memo.length());
    EXPECT_EQ("abcde" + big, std::string(memo.text()));

    odbc::Memo empty;
    // An empty memo is a value, unlike a fresh one, and appending a character to it must work
    // without any earlier set().
    empty.setEmpty();
    EXPECT_FALSE(empty.isNull());
    empty.appendChar('z');
    EXPECT_STREQ("z", empty.text());

    odbc::Memo lines;
    // Trailing blanks and line ends are mixed here, so trimming has to go on through both kinds
    // until it meets the last "t".
    lines.set("text  \n \n  ");
    lines.trimTrailingLines();
    EXPECT_STREQ("text", lines.text());
    // Trimming is not neutral on null: the memo comes out as an empty value. Code that must keep
    // an SQL NULL has to test isNull() before it trims.
    odbc::Memo null;
    null.trimTrailingBlanks();
    EXPECT_FALSE(null.isNull());
    EXPECT_EQ(0, null.length());
}

TEST(OdbcMemo, AppendOnAMemoWithoutTextSetsIt)
{
    odbc::Memo memo;
    memo.append("xy");
    EXPECT_EQ("xy", memoText(memo));
    // Appending nothing still turns a null memo into an empty one. appendIfAny is the variant that
    // leaves null alone, both for a length of 0 and for a null pointer, even when that pointer
    // comes with a length of 3.
    odbc::Memo nothing;
    nothing.append("", 0);
    EXPECT_FALSE(nothing.isNull());
    EXPECT_EQ(0, nothing.length());
    odbc::Memo untouched;
    untouched.appendIfAny("", 0);
    untouched.appendIfAny(nullptr, 3);
    EXPECT_TRUE(untouched.isNull());
}

TEST(OdbcMemo, ReadsAsAStream)
{
    com::AutoreleaseScope scope;
    odbc::Memo memo;
    memo.set("0123456789");
    odbc::MemoReaderStream* stream = odbc::MemoReaderStream::create(memo);
    EXPECT_EQ(0, stream->position());
    EXPECT_EQ(10, stream->getSize());
    char buffer[8] = {};
    int32_t read = 0;
    // A read may return fewer bytes than asked for. With 10 characters, reads of 4, 8 and 8 give
    // 4, 6 and 0, and the 0 marks the end without raising.
    stream->read(buffer, 4, read);
    EXPECT_EQ(4, read);
    EXPECT_EQ("0123", std::string(buffer, 4));
    stream->read(buffer, 8, read);
    EXPECT_EQ(6, read);
    EXPECT_EQ("456789", std::string(buffer, 6));
    stream->read(buffer, 8, read);
    EXPECT_EQ(0, read);

    // Seeks land within the text.
    struct Seek {
        int how;  // 0 from the start, 1 from the position, 2 from the end
        int32_t offset;
        int32_t expected;
    };
    // The rows run in order on one stream, so those relative to the position build on the row
    // before. From 3, a step of 2 gives 5; from 5, a step of -20 would give -15 and is held at 0.
    // From the end, -4 gives 10 - 4 = 6, while 5 past the end is held at 10.
    const Seek seeks[] = {{0, 3, 3}, {1, 2, 5}, {1, -20, 0}, {0, 99, 10}, {2, -4, 6}, {2, 5, 10}, {0, -1, 0}};
    for (const Seek& seek : seeks) {
        int32_t at = seek.how == 0 ? stream->seekFromBeginning(seek.offset)
            : seek.how == 1        ? stream->seekFromCurrent(seek.offset)
                                   : stream->seekFromEnd(seek.offset);
        EXPECT_EQ(seek.expected, at) << seek.how << " " << seek.offset;
        EXPECT_EQ(seek.expected, stream->position());
    }

    // A length the memo does not know yet is found at the NUL and kept.
    *memo.indicatorPointer() = -3;
    // Reading 8 from position 7 of 10 characters yields 3 and moves the caller's position to 10,
    // so the position is both input and output.
    int32_t position = 7;
    int32_t count = 0;
    memo.readAt(position, buffer, 8, count);
    EXPECT_EQ(3, count);
    EXPECT_EQ(10, position);
    EXPECT_EQ(10, *memo.indicatorPointer());
    // A negative position raises here, whereas a seek on the stream holds it at 0.
    position = -1;
    EXPECT_THROW(memo.readAt(position, buffer, 1, count), e::OutOfBounds);
    // A null memo reads as having no bytes and does not raise, so a caller that must tell null
    // from empty has to ask isNull().
    memo.setNull();
    position = 0;
    memo.readAt(position, buffer, 8, count);
    EXPECT_EQ(0, count);
}

TEST(OdbcMemo, WritesAsAStreamAndASink)
{
    com::AutoreleaseScope scope;
    odbc::Memo memo;
    odbc::MemoWriterStream* writer = odbc::MemoWriterStream::create(memo);
    writer->writeAll("abc", 3);
    int32_t written = 0;
    // Text ends at a NUL, yet everything counts as taken.
    writer->write("d\0ef", 4, written);
    EXPECT_EQ(4, written);
    EXPECT_EQ("abcd", memoText(memo));

    // A long text copied through a reader stream into a sink in 16 KiB pieces.
    std::string big;
    // The text passes 40000 bytes, so it needs three pieces of 16384: two full ones and a rest.
    // Numbered lines make a lost, repeated or swapped piece change the result.
    for (int i = 0; big.size() < 40000; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    odbc::Memo source;
    source.set(big.c_str());
    odbc::Memo copy;
    odbc::MemoSink sink(copy);
    // This goes through the reader stream; the MemoWell below covers the direct way from memo to
    // sink. Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    odbc::MemoReaderStream::create(source)->writeTo(sink, nullptr);
    EXPECT_TRUE(big == memoText(copy));
    odbc::Memo poured;
    odbc::MemoSink pouredSink(poured);
    odbc::MemoWell(copy).writeTo(pouredSink, nullptr);
    EXPECT_TRUE(big == memoText(poured));
}

// A stream that can only be read: no size, no seeking.
class ReadOnlyStream : public com::Stream {
public:
    bool streamCanRead() override { return true; }
};

TEST(OdbcMemo, SetFromAStreamWithASize)
{
    com::AutoreleaseScope scope;
    // The last character differs from the rest, so a copy that is cut short or shifted by one does
    // not pass as equal.
    std::string text(5000, 'm');
    text[4999] = 'z';
    odbc::Memo memo;
    memo.set("old");
    // Read from the start although the stream stands at its end.
    memo.setFromStream(memoryStream(text));
    EXPECT_EQ(text, memoText(memo));
    EXPECT_EQ('\0', memo.text()[5000]);

    // The explicit length 5 is needed because the literal contains NULs; without it the string
    // would be empty. An image must keep all five bytes, where a memo would stop at the first NUL.
    std::string bytes("\0\1\2\0\xff", 5);
    odbc::Image image;
    image.setFromStream(memoryStream(bytes));
    EXPECT_EQ(bytes, imageBytes(image));
    // A stream of no bytes replaces the earlier content with an empty value, not with null.
    image.setFromStream(memoryStream(""));
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(0, image.length());

    // The memo's own reader serves as a source, too.
    odbc::Image fromMemo;
    fromMemo.setFromStream(odbc::MemoReaderStream::create(memo));
    EXPECT_EQ(text, imageBytes(fromMemo));

    com::Retained<com::Stream> unsized;
    unsized.adopt(new ReadOnlyStream());
    EXPECT_THROW(memo.setFromStream(unsized.get()), e::Assertion);
    EXPECT_THROW(image.setFromStream(unsized.get()), e::Assertion);
    EXPECT_THROW(memo.setFromStream(nullptr), e::Assertion);
    // The refused sources must not have touched the memo: it still holds the 5000 characters set
    // at the top.
    EXPECT_EQ(text, memoText(memo));
}

TEST(OdbcMemo, HoldsJsonAsCompactText)
{
    com::AutoreleaseScope scope;
    odbc::Memo memo;
    memo.set("previous");
    // No JSON value empties the memo rather than making it null, and the earlier text must be
    // gone.
    memo.setJson(nullptr);
    EXPECT_FALSE(memo.isNull());
    EXPECT_EQ(0, memo.length());

    json::Json* value = json::Json::parse(com::String("{ \"name\" : \"Caf\\u00e9 \\u20ac\", \"units\" : [ 1, 2, -3 ],"
                                                      " \"done\" : true, \"note\" : null, \"inner\" : { } }"));
    memo.setJson(value);
    // The compact form is compared with the JSON value's own writer instead of a fixed string. The
    // source is spaced out on purpose, so storing the input unchanged would fail.
    com::String compact;
    value->writeToString(compact, false);
    EXPECT_EQ(std::string(compact.cString()), memoText(memo));
    EXPECT_EQ(std::string::npos, memoText(memo).find_first_of("\r\n"));
    json::Json* back = memo.parseJson();
    EXPECT_TRUE(value->equals(back));

    // Text that does not parse raises and leaves the memo as it was.
    memo.set("{\"a\":");
    EXPECT_THROW(memo.parseJson(), com::Exception);
    EXPECT_EQ("{\"a\":", memoText(memo));
}

// Builds a document whose size grows with the number of courses; an index of 1 gives code BSB40121
// and 7 hours. The bytes \xe9 and \x80 are é and € in Windows-1252, so written text must turn them
// into references or another encoding. Quotes, angle brackets and ampersands make the writer
// escape both attributes and element text.
xml::Item* sampleDocument(int courses)
{
    xml::Item* document = xml::Item::createDocument();
    xml::Item* catalogue = document->addElement("catalogue");
    catalogue->addAttribute("owner", com::String("R\xe9gion & \"Co\""));
    catalogue->addComment(com::String(" courses on offer "));
    for (int i = 0; i < courses; ++i) {
        xml::Item* course = catalogue->addElement("course");
        course->addAttribute("code", com::String(("BSB" + std::to_string(40120 + i)).c_str()));
        course->addElementWithText("title", com::String("Caf\xe9 \x80 <management> & more"));
        course->addElementWithText("hours", com::String(std::to_string(i * 7).c_str()));
    }
    return document;
}

TEST(OdbcXml, HoldsADocumentAtExecution)
{
    com::AutoreleaseScope scope;
    odbc::Xml blob(1);
    EXPECT_TRUE(blob.isNull());
    EXPECT_EQ(odbc::Blob::TextKind, blob.kind());
    xml::Item* document = sampleDocument(2);
    xml::Item* course = nullptr;
    // The same variable is used for both steps: it first receives the catalogue, then the first
    // course inside it. ASSERT stops the test if either is missing, as the later lines use the
    // pointer.
    ASSERT_TRUE(document->findChild("catalogue", course));
    ASSERT_TRUE(course->findChild("course", course));
    // Any item of the document stands for the whole of it.
    blob.setItem(course);
    EXPECT_EQ(odbc::DataAtExecution, blob.indicator());
    xmltest::BytesSink sink;
    blob.writeTo(sink);
    EXPECT_EQ(xmltest::written(document), sink.bytes);

    odbc::Xml read(1);
    xmltest::BytesWell well(sink.bytes, 100);
    read.readFrom(well);
    ASSERT_NE(nullptr, read.item());
    EXPECT_TRUE(read.item()->isDocument());
    EXPECT_EQ(odbc::DataAtExecution, read.indicator());
    EXPECT_EQ(sink.bytes, xmltest::written(read.item()));

    // A text that is not XML raises and keeps the document held.
    xmltest::BytesWell bad("<catalogue><course></catalogue>");
    // The pointer is compared, not the content, so a failed read must leave the very same item in
    // place and not an equal copy of it.
    xml::Item* held = read.item();
    EXPECT_THROW(read.readFrom(bad), e::Xml);
    EXPECT_EQ(held, read.item());

    // The writer's many small writes leave in whole pieces.
    class PieceSizes : public com::Sink {
    public:
        void write(const void*, int32_t count, int32_t& taken) override
        {
            // Takes everything offered and records only the size, so the list shows how the
            // writer's output was cut up.
            sizes.push_back(count);
            taken = count;
        }
        std::vector<int32_t> sizes;
    } pieces;
    odbc::Xml large(1);
    large.setItem(sampleDocument(300));
    large.writeTo(pieces);
    // With one piece the size check in the loop would never run, so the document has to be big
    // enough to need at least two.
    ASSERT_GT(pieces.sizes.size(), size_t(1));
    int64_t total = 0;
    for (size_t i = 0; i < pieces.sizes.size(); ++i) {
        // Only the last piece may be short. The sum checked afterwards shows that no bytes were
        // lost or sent twice between pieces.
        if (i + 1 < pieces.sizes.size()) {
            EXPECT_EQ(16384, pieces.sizes[i]);
        }
        total += pieces.sizes[i];
    }
    EXPECT_EQ(int64_t(xmltest::written(large.item()).size()), total);

    read.clear();
    EXPECT_TRUE(read.isNull());
    EXPECT_EQ(nullptr, read.item());
    blob.setItem(nullptr);
    EXPECT_TRUE(blob.isNull());
}

TEST(OdbcBlob, StreamsSetTheirIndicator)
{
    com::AutoreleaseScope scope;
    odbc::Binary blob;
    EXPECT_TRUE(blob.isNull());
    com::MemoryStream* stream = com::MemoryStream::create(0);
    std::string data(5000, 'q');
    stream->writeAll(data.data(), int32_t(data.size()));
    blob.setStream(stream);
    // ODBC encodes a length announced for data at execution as -(length) - 100, so 5000 bytes give
    // -5100. The position is 0 although writing left the stream at 5000: setStream has to rewind
    // it, or nothing would be sent.
    EXPECT_EQ(-5100, blob.indicator());
    EXPECT_EQ(0, stream->position());
    blob.setStream(nullptr);
    EXPECT_TRUE(blob.isNull());
    // A negative length would be confused with the encoded values, so it is refused.
    EXPECT_THROW(blob.setLengthAtExecution(-1), e::Assertion);
    com::Retained<com::Stream> unsized;
    unsized.adopt(new ReadOnlyStream());
    // Without a size no length can be encoded, and the indicator falls back to the plain
    // data-at-execution value.
    blob.setStream(unsized.get());
    EXPECT_EQ(odbc::DataAtExecution, blob.indicator());
}

// Fixture for the tests that need a server. The two helpers leave every table with the columns Id,
// Memo and Data in that order, which the inserts without a column list depend on.
class OdbcLongDataServer : public OdbcServerTest {
protected:
    // A table of an identity, a long text and a long binary column.
    void createLongTable(const std::string& table)
    {
        std::string types = isMariaDB() ? "[Memo] longtext, [Data] longblob" : "[Memo] text, [Data] bytea";
        run(("create table [" + table + "] ([Id] int primary key, " + types + ")").c_str());
    }
    // Inserts a row with the text and the bytes bound as a memo and an image.
    void insertMemoAndImage(odbc::Command* command, const std::string& table, int row, const std::string& text,
                            const std::string& bytes)
    {
        // The text must hold no NUL, because set() is given a plain C string. The three locals are
        // what the parameters are bound to, so execute() has to run while they live, and reset()
        // drops the bindings before the function returns.
        odbc::Memo memo;
        memo.set(text.c_str());
        odbc::Image image;
        image.set(bytes.data(), int(bytes.size()));
        odbc::Integer id(row);
        command->bindIntegerParameter(1, 1, id);
        command->bindMemoParameter(2, 1, memo);
        command->bindImageParameter(3, 1, image);
        command->execute(("insert into [" + table + "] values (?, ?, ?)").c_str());
        command->reset();
    }
};

// The seed is fixed, so equal arguments give equal bytes, and a test can rebuild the expected
// value instead of keeping it. Text stays within 32 to 126, printable ASCII without NUL, so its
// length in bytes equals its length in characters. Binary data covers all 256 values.
std::string randomBytes(size_t n, bool text)
{
    std::mt19937 random(42);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = text ? char(' ' + random() % 95) : char(random() % 256);
    return bytes;
}

TEST_P(OdbcLongDataServer, BlobsOfSeveralMegabytesComeBackByteIdentical)
{
    createLongTable("L");
    // The odd sizes leave a short last piece: 5 MiB is exactly 320 blob pieces of 16384, and the 3
    // bytes over need one more.
    std::string text = randomBytes(3 * 1024 * 1024 + 17, true);
    std::string bytes = randomBytes(5 * 1024 * 1024 + 3, false);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    {
        odbc::Text memo;
        odbc::Binary data;
        com::MemoryStream* textStream = com::MemoryStream::create(0);
        textStream->writeAll(text.data(), int32_t(text.size()));
        memo.setStream(textStream);
        com::MemoryStream* dataStream = com::MemoryStream::create(0);
        dataStream->writeAll(bytes.data(), int32_t(bytes.size()));
        data.setStream(dataStream);
        odbc::Integer id(1);
        command->bindIntegerParameter(1, 1, id);
        command->bindBlobParameter(2, memo);
        command->bindBlobParameter(3, data);
        command->execute("insert into [L] ([Id], [Memo], [Data]) values (?, ?, ?)");
        // Clears the first row's bindings before the parameters are bound anew to other objects;
        // only id is used again, with a new value.
        command->reset();
        // An empty stream is an empty value, no stream a NULL.
        odbc::Text empty;
        empty.setStream(com::MemoryStream::create(0));
        odbc::Binary none;
        id.set(2);
        command->bindIntegerParameter(1, 1, id);
        command->bindBlobParameter(2, empty);
        command->bindBlobParameter(3, none);
        command->execute("insert into [L] ([Id], [Memo], [Data]) values (?, ?, ?)");
        command->reset();
    }
    command->execute("select [Memo], [Data] from [L] order by [Id]");
    ASSERT_TRUE(command->fetch());
    // These blobs have no stream, so getBlob supplies memory streams, which is what makes the
    // casts below valid.
    odbc::Text memo;
    odbc::Binary data;
    command->getBlob(1, memo);
    command->getBlob(2, data);
    auto* memoStream = static_cast<com::MemoryStream*>(memo.stream());
    auto* dataStream = static_cast<com::MemoryStream*>(data.stream());
    ASSERT_NE(nullptr, memoStream);
    ASSERT_NE(nullptr, dataStream);
    EXPECT_TRUE(text == std::string(memoStream->bytes(), size_t(memoStream->size())));
    EXPECT_TRUE(bytes == std::string(dataStream->bytes(), size_t(dataStream->size())));
    EXPECT_EQ(odbc::lengthAtExecution(odbc::Length(bytes.size())), data.indicator());
    ASSERT_TRUE(command->fetch());
    // The objects still hold the megabytes of the first row. Reading the second row must replace
    // them: the text ends up empty but not null, the data null.
    command->getBlob(1, memo);
    command->getBlob(2, data);
    EXPECT_FALSE(memo.isNull());
    EXPECT_EQ(0, memo.stream()->getSize());
    EXPECT_TRUE(data.isNull());
    command->reset();
}

TEST_P(OdbcLongDataServer, MemosAndImagesReadInPieces)
{
    createLongTable("M");
    // With memo pieces of 4095 characters the text takes 4095 + 4095 + 1810, and with image pieces
    // of 4096 bytes the data takes 4096 + 4096 + 808. Both therefore have full pieces and a short
    // last one.
    std::string text = randomBytes(10000, true);
    std::string bytes = randomBytes(9000, false);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    insertMemoAndImage(command, "M", 1, text, bytes);
    command->execute("insert into [M] values (2, '', null)");
    command->execute("select [Memo], [Data] from [M] order by [Id]");
    odbc::Memo readMemo;
    odbc::Image readImage;
    ASSERT_TRUE(command->fetch());
    command->getMemo(1, readMemo);
    command->getImage(2, readImage);
    // Building the string from the pointer alone also checks that the terminator stands right
    // after the last character.
    EXPECT_EQ(text, std::string(readMemo.text()));
    EXPECT_TRUE(bytes == std::string(reinterpret_cast<const char*>(readImage.bytes()), size_t(readImage.length())));
    ASSERT_TRUE(command->fetch());
    command->getMemo(1, readMemo);
    command->getImage(2, readImage);
    EXPECT_FALSE(readMemo.isNull());
    EXPECT_EQ(0, readMemo.length());
    EXPECT_TRUE(readImage.isNull());
    command->reset();
}

TEST_P(OdbcLongDataServer, PieceBoundariesOnEveryPath)
{
    createLongTable("P");
    // Around the memo and image pieces (4096, a full text piece holding 4095 characters) and the
    // blob pieces (16384, 16383 for text).
    const int sizes[] = {0, 1, 4095, 4096, 4097, 8190, 8191, 16383, 16384, 16385, 32767, 32769};
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // The size serves as the primary key too, so sizes must not repeat, and they must be listed in
    // ascending order for the second loop to match "order by [Id]". For example, 8190 fills
    // exactly two memo pieces of 4095, and 8191 puts one character into a third.
    for (int size : sizes) {
        std::string text = randomBytes(size_t(size), true);
        std::string bytes = randomBytes(size_t(size), false);
        odbc::Integer id(size);
        // The text goes at execution from a reader over a memo, the bytes as a bound image.
        odbc::Memo source;
        source.setText(text.c_str(), size);
        odbc::Text memo;
        memo.setStream(odbc::MemoReaderStream::create(source));
        EXPECT_EQ(odbc::lengthAtExecution(size), memo.indicator());
        odbc::Image image;
        image.set(bytes.data(), size);
        command->bindIntegerParameter(1, 1, id);
        command->bindBlobParameter(2, memo);
        command->bindImageParameter(3, 1, image);
        command->execute("insert into [P] ([Id], [Memo], [Data]) values (?, ?, ?)");
        command->reset();
    }
    // Each long column is selected twice so that one row checks both ways of reading it: as a memo
    // or image, and as a blob. The columns are read from left to right, the order ODBC drivers can
    // demand for long data.
    command->execute("select [Id], [Memo], [Memo], [Data], [Data] from [P] order by [Id]");
    for (int size : sizes) {
        SCOPED_TRACE(size);
        std::string text = randomBytes(size_t(size), true);
        std::string bytes = randomBytes(size_t(size), false);
        ASSERT_TRUE(command->fetch());
        odbc::Integer id;
        command->getInteger(1, id);
        EXPECT_EQ(size, id.value());
        odbc::Memo memo;
        command->getMemo(2, memo);
        EXPECT_TRUE(text == memoText(memo));
        // A text blob poured into a memo through its writer stream: no size, so no length.
        odbc::Memo poured;
        // Makes the memo empty beforehand, so the row of size 0 compares as "" even if no piece
        // reaches the writer; a memo still null would read as "(null)".
        poured.setEmpty();
        odbc::Text blob;
        blob.setStream(odbc::MemoWriterStream::create(poured));
        command->getBlob(3, blob);
        EXPECT_TRUE(text == memoText(poured));
        EXPECT_EQ(odbc::DataAtExecution, blob.indicator());
        odbc::Image image;
        command->getImage(4, image);
        EXPECT_TRUE(bytes == imageBytes(image));
        odbc::Binary binary;
        command->getBlob(5, binary);
        EXPECT_TRUE(bytes == streamBytes(binary.stream()));
        EXPECT_EQ(odbc::lengthAtExecution(size), binary.indicator());
    }
    EXPECT_FALSE(command->fetch());
    command->reset();
}

TEST_P(OdbcLongDataServer, SizedReadsAreCutToTheBuffer)
{
    createLongTable("S");
    std::string text = randomBytes(1000, true);
    std::string bytes = randomBytes(1000, false);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    insertMemoAndImage(command, "S", 1, text, bytes);
    // Row 2 holds nulls and row 3 empty values, the order in which the loop below expects them.
    command->execute("insert into [S] values (2, null, null)");
    run("insert into [S] values (3, '', '')");
    command->execute("select [Memo], [Memo], [Data], [Data] from [S] order by [Id]");

    // Asking for 10 gives a buffer of 256: 255 characters and their NUL, or 256 bytes.
    ASSERT_TRUE(command->fetch());
    odbc::Memo small;
    odbc::Memo large;
    odbc::Image smallImage;
    odbc::Image largeImage;
    command->getMemoSized(1, small, 10);
    command->getMemoSized(2, large, 2000);
    command->getImageSized(3, smallImage, 10);
    // A request of 2000 has room for all 1000 bytes, so the large reads return the whole value
    // next to the cut ones.
    command->getImageSized(4, largeImage, 2000);
    EXPECT_EQ(255, small.capacity());
    EXPECT_EQ(text.substr(0, 254), memoText(small));
    EXPECT_EQ(text, memoText(large));
    EXPECT_TRUE(bytes.substr(0, 256) == imageBytes(smallImage));
    EXPECT_TRUE(bytes == imageBytes(largeImage));

    // The four objects still hold the values of the row before, so a read that left its target
    // alone for null or empty would be caught here.
    for (const char* expected : {"(null)", ""}) {
        ASSERT_TRUE(command->fetch());
        command->getMemoSized(1, small, 10);
        command->getMemoSized(2, large, 2000);
        command->getImageSized(3, smallImage, 10);
        command->getImageSized(4, largeImage, 2000);
        EXPECT_EQ(expected, memoText(small));
        EXPECT_EQ(expected, memoText(large));
        EXPECT_EQ(expected, imageBytes(smallImage));
        EXPECT_EQ(expected, imageBytes(largeImage));
    }
    command->reset();
}

TEST_P(OdbcLongDataServer, XmlDocumentsTravelAsText)
{
    run(isMariaDB() ? "create table [X] ([Id] int primary key, [Doc] longtext, [Other] longtext)"
                    : "create table [X] ([Id] int primary key, [Doc] text, [Other] text)");
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    // Large enough to cross many pieces both ways.
    xml::Item* document = sampleDocument(3000);
    std::string text = xmltest::written(document);
    // Guards the test itself: if the document shrank, the transfer would no longer cross several
    // pieces.
    ASSERT_GT(text.size(), size_t(5 * odbc::CommandWell::PieceSize));
    {
        odbc::Xml doc(1);
        doc.setItem(document);
        odbc::Xml none(1);
        odbc::Integer id(1);
        command->bindIntegerParameter(1, 1, id);
        command->bindBlobParameter(2, doc);
        command->bindBlobParameter(3, none);
        command->execute("insert into [X] ([Id], [Doc], [Other]) values (?, ?, ?)");
        command->reset();
    }
    // The server's own XML functions read what was stored.
    std::string path = "/catalogue/course[2]/title";
    std::string table = quoted("X");
    std::string query = isMariaDB() ? "select ExtractValue(`Doc`, '" + path +
            "'), ExtractValue(`Doc`, '/catalogue/@owner'),"
            " `Other` is null from " +
            table
                                    : "select (xpath('" + path +
            "/text()', \"Doc\"::xml))[1]::text || '|' ||"
            " (xpath('/catalogue/@owner', \"Doc\"::xml))[1]::text || '|' ||"
            " (\"Other\" is null)::text from " +
            table;
    std::string shown = other(query);
    // The two answers differ in form. MariaDB returns three columns separated by tabs, with 1 for
    // the null test. PostgreSQL joins them with '|', gives "true", and resolves the character
    // references to é and €.
    if (isMariaDB())
        // ExtractValue gives the stored text as it stands, references unresolved.
        EXPECT_EQ("Caf&#233; &#8364; &lt;management&gt; &amp; more\tR&#233;gion &amp; &quot;Co&quot;\t1\n", shown);
    else
        EXPECT_EQ("Café € &lt;management&gt; &amp; more|Région &amp; \"Co\"|true\n", shown);

    command->execute("select [Doc], [Other] from [X]");
    ASSERT_TRUE(command->fetch());
    odbc::Xml doc(1);
    odbc::Xml previous(1);
    // Starts with a document so that reading the NULL column has something to clear; a blob left
    // untouched would still hold it.
    previous.setItem(sampleDocument(1));
    command->getBlob(1, doc);
    command->getBlob(2, previous);
    ASSERT_NE(nullptr, doc.item());
    EXPECT_TRUE(text == xmltest::written(doc.item()));
    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(nullptr, previous.item());
    command->reset();
}

TEST_P(OdbcLongDataServer, JsonTravelsInMemos)
{
    run(isMariaDB() ? "create table [J] ([Id] int primary key, [Memo] longtext)"
                    : "create table [J] ([Id] int primary key, [Memo] text)");
    com::AutoreleaseScope scope;
    json::Json* value =
        json::Json::parse(com::String("{\"name\":\"Caf\\u00e9 \\u20ac\",\"units\":[1,2,-3],\"done\":true,"
                                      "\"settings\":{\"columns\":[\"a\",\"b\"],\"width\":120}}"));
    odbc::Command* command = database->queryCommand();
    odbc::Memo memo;
    memo.setJson(value);
    odbc::Integer id(1);
    command->bindIntegerParameter(1, 1, id);
    command->bindMemoParameter(2, 1, memo);
    command->execute("insert into [J] values (?, ?)");
    command->reset();
    // Both dialects count array elements from 0, so index 2 picks -3. The servers parse the stored
    // text themselves, which shows that it is valid JSON and that é and € arrive intact.
    std::string query = isMariaDB()
        ? "select concat_ws('|', json_value(`Memo`, '$.name'), json_value(`Memo`, '$.units[2]'),"
          " json_value(`Memo`, '$.settings.width')) from `J`"
        : "select concat_ws('|', \"Memo\"::json->>'name', \"Memo\"::json->'units'->>2,"
          " \"Memo\"::json#>>'{settings,width}') from \"J\"";
    EXPECT_EQ("Café €|-3|120\n", other(query));

    command->execute("select [Memo] from [J]");
    ASSERT_TRUE(command->fetch());
    odbc::Memo read;
    command->getMemo(1, read);
    EXPECT_TRUE(value->equals(read.parseJson()));
    command->reset();
}

// TEST_P bodies run only once their suite is instantiated; this line does that for all the server
// tests above.
ODBC_ON_BOTH_SERVERS(OdbcLongDataServer);

}  // namespace odbc_long_data_test
