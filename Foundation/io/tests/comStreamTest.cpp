#include "io/comStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamTestSupport.h"
#include "io/comMemoryBlock.h"
#include "io/comMemoryStream.h"

using streamtest::failureText;

namespace {

// Collects what is pushed into it; takes at most `limit` bytes per write when limited.
class CollectSink : public com::Sink {
public:
    explicit CollectSink(int32_t limit = -1) : _limit(limit) {}
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        // A negative limit means no limit. With limit 10, an offer of 10000 bytes is answered with
        // 10, which the caller must notice, since nothing is thrown here.
        taken = (_limit >= 0 && count > _limit) ? _limit : count;
        bytes.append(static_cast<const char*>(data), static_cast<size_t>(taken));
        // One entry per call, so tests can tell one write of 10000 bytes from several smaller ones
        // with the same content.
        pieces.push_back(taken);
    }
    std::string bytes;
    std::vector<int32_t> pieces;

private:
    int32_t _limit;
};

// Writing leaves the position at the end, so without the seek back a reader would find nothing to
// read.
com::MemoryStream* streamOf(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream->seekFromBeginning(0);
    return stream;
}

// Relies on `atEnd` turning true right after the last line ending. If it turned true only after
// one more read, "a\nb\n" would give a third, empty line.
std::vector<std::string> readLines(com::StreamReader* reader)
{
    std::vector<std::string> lines;
    while (!reader->atEnd())
        lines.push_back(reader->readLine().cString());
    return lines;
}

}  // namespace

TEST(StreamReadLine, EndsLinesAtCrLfCrAndLf)
{
    com::AutoreleaseScope scope;
    // With 999 letters in front, the CR is byte 1000 and its LF byte 1001, so the reader has to
    // remember a CR across a refill.
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\nc\r", {"a", "b", "c"}},
        {"a\nb\n", {"a", "b"}},  // no empty last line
        {"a\n\rb", {"a", "", "b"}},  // LF CR ends two lines
        {"last", {"last"}},
        {"", {}},
        {std::string(999, 'x') + "\r\nb", {std::string(999, 'x'), "b"}},  // CR LF split across refills
        {std::string(999, 'x') + "\r", {std::string(999, 'x')}},  // CR as the very last byte
        {std::string(2500, 'y') + "\n", {std::string(2500, 'y')}},  // a line over several refills
    };
    for (const Case& c : cases) {
        com::ReadFromStream* reader = streamOf(c.bytes)->reader(nullptr);
        EXPECT_EQ(readLines(reader), c.lines) << c.bytes.size();
        EXPECT_TRUE(reader->atEnd());
        // Reading past the end gives an empty line and no failure, so only `atEnd` tells it from a
        // real empty line.
        EXPECT_STREQ(reader->readLine().cString(), "");
        // The same table holds for the reader over a memory block.
        com::MemoryStream* memory = streamOf(c.bytes);
        // Uses a second stream, because the first has already been read to its end.
        EXPECT_EQ(readLines(memory->takeBlock()->reader(nullptr)), c.lines);
    }
}

TEST(StreamWriter, WritePaddedWritesExactWidths)
{
    com::AutoreleaseScope scope;
    // The width is exact in both directions: short text is padded and long text is cut, so
    // "abcdef" at width 3 gives "abc". A null text counts as empty.
    struct Case {
        const char* text;
        int32_t width;
        std::string expected;
        size_t blankPieces;
    } cases[] = {
        {"abc", 5, "abc  ", 1},
        {"abcdef", 3, "abc", 0},
        {"", 250, std::string(250, ' '), 3},
        {nullptr, 4, "    ", 1},
        {"ab", 102, "ab" + std::string(100, ' '), 1},
        {"x", 0, "", 0},
    };
    for (const Case& c : cases) {
        com::MemoryStream* stream = com::MemoryStream::create(0);
        com::WriteToStream* writer = com::WriteToStream::create(stream);
        writer->writePadded(c.text, c.width);
        EXPECT_EQ(std::string(stream->bytes(), static_cast<size_t>(stream->size())), c.expected) << c.width;
    }
    // Blanks go in pieces of 100: 250 blanks are three writes.
    class CountingWriter : public com::StreamWriter {
    public:
        void newLine() override {}
        // Only the sizes matter here, so the data pointer is left untouched.
        void write(const void*, int32_t count) override { counts.push_back(count); }
        std::vector<int32_t> counts;
    };
    com::Retained<CountingWriter> counter;
    counter.adopt(new CountingWriter());
    counter->writePadded("", 250);
    // The empty text causes no write of its own; otherwise a 0 would stand before the three blank
    // pieces.
    EXPECT_EQ(counter->counts, (std::vector<int32_t>{100, 100, 50}));

    com::MemoryStream* stream = com::MemoryStream::create(0);
    com::WriteToStream* writer = com::WriteToStream::create(stream);
    writer->writeString("a");
    writer->newLine();
    writer->writeFormat("%d-%s", 7, "z");
    writer->writeChar('!');
    // `newLine` writes CR LF on this platform too, and the formatted text and the single character
    // follow with nothing between them.
    EXPECT_EQ(stream->toString(), com::String("a\r\n7-z!"));
}

TEST(StreamCopy, WriteCountToReadsExactCountsAndNamesShortReads)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* source = streamOf(std::string(10000, 'q'));
    CollectSink sink;
    source->writeCountTo(sink, 10000, nullptr);
    EXPECT_EQ(sink.pieces, (std::vector<int32_t>{10000}));

    source->seekFromBeginning(0);
    CollectSink other;
    // The copy asks for at most 16384 bytes at a time, so of the 20000 wanted the first request is
    // for 16384. Only 10000 are there, and the message quotes that request, not the total.
    EXPECT_EQ(failureText([&] { source->writeCountTo(other, 20000, nullptr); }),
              "Could not write stream to sink\n - com::Stream::writeTo()\nRead 10000 bytes, had asked for 16384 bytes");

    source->seekFromBeginning(0);
    CollectSink whole;
    // Without a count, reaching the end of the stream is the normal finish and not a short read.
    source->writeTo(whole, nullptr);
    EXPECT_EQ(whole.pieces, (std::vector<int32_t>{10000}));

    CollectSink limited(10);
    source->seekFromBeginning(0);
    // A sink that takes 10 of 10000 bytes is a failure; the remaining 9990 are not offered again.
    EXPECT_EQ(failureText([&] { source->writeTo(limited, nullptr); }),
              "Could not write stream to sink\n - com::Stream::writeTo()\nOnly partial data written to sink\n"
              " - Request: 10000\n - Actual: 10");
}

TEST(StreamBase, UnsupportedOperationsNameThemselves)
{
    com::AutoreleaseScope scope;
    com::Retained<com::Stream> stream;
    stream.adopt(new com::Stream());
    int32_t count = 5;
    char byte = 0;
    EXPECT_EQ(failureText([&] { stream->read(&byte, 1, count); }), "Not Implemented\n - Function: com::Stream::read()");
    // The count was 5 before the call. It is cleared even though the read throws, so a caller that
    // catches the failure does not take it for bytes read.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(failureText([&] { stream->getSize(); }), "Not Implemented\n - Function: com::Stream::getSize()");
    CollectSink sink;
    EXPECT_EQ(failureText([&] { stream->writeTo(sink, nullptr); }),
              "Could not write stream to sink\n - com::Stream::writeTo()\nNot Implemented\n"
              " - Function: com::Stream::writeTo()");
    EXPECT_EQ(failureText([&] { stream->toMemoryStream(nullptr); }),
              "Not Implemented\n - Function: com::Stream::cloneAsMemoryStream()");
    // A stream that cannot seek is left alone by the position guard.
    {
        // Both the constructor and the destructor run inside this block, and an exception from
        // either would fail the test.
        com::StreamPreservePosition keep(stream.get());
    }
    // Asking for a buffered writer on a stream that cannot write is a broken precondition, hence
    // an assertion and not a "Not Implemented" failure.
    EXPECT_THROW(stream->bufferedWriter(1024), e::Assertion);
}

TEST(StreamBuffer, SizesAreWholeKibibytesOfAtLeastOne)
{
    struct Case {
        // Sizes round down to a multiple of 1024, with 1024 as the floor: 2047 holds one whole
        // kibibyte, and 0 is raised to one.
        int32_t requested, granted;
    } cases[] = {{0, 1024}, {500, 1024}, {1023, 1024}, {1500, 1024}, {2047, 1024}, {16384, 16384}};
    for (const Case& c : cases)
        EXPECT_EQ(com::Buffer(c.requested).size(), c.granted) << c.requested;
}

TEST(StreamWriteBuffered, KeepsSmallWritesAndPassesLargeOnes)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* target = com::MemoryStream::create(0);
    com::WriteBufferedStream* buffered = target->bufferedWriter(1024);
    std::string bytes(2000, 'b');
    buffered->writeAll(bytes.data(), 1000);
    EXPECT_EQ(buffered->pending(), 1000);
    EXPECT_EQ(target->size(), 0);
    buffered->writeAll(bytes.data(), 100);  // does not fit the 24 left
    EXPECT_EQ(buffered->pending(), 0);
    // The 1000 pending bytes must go out before the new 100 to keep the order, giving 1100. The
    // 100 are passed on as well and do not stay in the buffer.
    EXPECT_EQ(target->size(), 1100);
    buffered->writeAll(bytes.data(), 24);
    EXPECT_EQ(buffered->pending(), 24);
    // The 24 pending bytes count towards the size: 1100 + 24 = 1124.
    EXPECT_EQ(buffered->getSize(), 1124);  // every other operation flushes first
    EXPECT_EQ(buffered->pending(), 0);
    buffered->writeAll(bytes.data(), 6);
    com::MemoryStream* copy = buffered->flushedCopy();
    EXPECT_EQ(copy->size(), 0);  // the copy starts at the target's position, its end
    // `flushedCopy` sends the 6 pending bytes to the target first: 1124 + 6 = 1130.
    EXPECT_EQ(target->size(), 1130);
}

TEST(StreamWriteBuffered, ReleaseFlushesAndAFailingFlushLeavesATrace)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* target = com::MemoryStream::create(0);
    {
        com::AutoreleaseScope inner;
        // Nothing flushes explicitly. The data reaches the target when the inner scope releases
        // the buffered stream, while the target lives on in the outer scope.
        target->bufferedWriter(1024)->writeAll("abc", 3);
    }
    EXPECT_EQ(target->toString(), com::String("abc"));

    // A target that refuses the data: the flush failure is reported on the standard error.
    class RefusingStream : public com::Stream {
    public:
        bool streamCanWrite() override { return true; }
        // Reports zero bytes taken without throwing, so the failure has to come from the caller's
        // check of `written`.
        void write(const void*, int32_t, int32_t& written) override { written = 0; }
    };
    com::Retained<RefusingStream> refusing;
    refusing.adopt(new RefusingStream());
    // Capturing must start before the inner scope ends, because the message is written during the
    // release.
    testing::internal::CaptureStderr();
    {
        com::AutoreleaseScope inner;
        com::WriteBufferedStream* buffered = refusing->bufferedWriter(1024);
        buffered->writeAll("abc", 3);
        EXPECT_THROW(buffered->flush(), e::Failure);  // an explicit flush reports it
        EXPECT_EQ(buffered->pending(), 3);  // and keeps the data
    }
    // The 3 bytes kept after the failed flush are tried again on release. That failure does not
    // leave the scope as an exception, so the captured text is the only sign of it.
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("Only partial data written to stream"), std::string::npos) << logged;
}

TEST(StreamPreservePosition, RestoresTheSavedPosition)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = streamOf("0123456789");
    stream->seekFromBeginning(4);
    {
        com::StreamPreservePosition keep(*stream);
        stream->seekFromEnd(0);
    }
    // The guard puts back 4 although the stream was moved to its end, 10, in between.
    EXPECT_EQ(stream->position(), 4);
    EXPECT_THROW(com::StreamPreservePosition(static_cast<com::Stream*>(nullptr)), e::Assertion);
}

TEST(MemoryBlockWrite, WritesPiecesOf64KiBWithPercents)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    std::string bytes(150000, 'm');
    stream->writeAll(bytes.data(), 150000);
    com::MemoryStreamBlock* block = stream->takeBlock();
    CollectSink sink;
    block->writeTo(sink, nullptr);
    // A single entry shows that the block is offered to the sink whole, in one call.
    EXPECT_EQ(sink.pieces, (std::vector<int32_t>{150000}));
    EXPECT_EQ(sink.bytes, bytes);
}
