// The output buffer of the plain-text and RTF reports: what reaches the stream, in which writes,
// and what a failing stream leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReportRunSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "report/ReportOutput.h"

namespace report_output_test {

using framework::TxtReportOutput;

// Keeps every write apart; refuses everything once told to fail.
class CountingStream : public com::Stream {
public:
    // Answering true keeps the output writing even in the failing case, where the refusal has to
    // show in write() instead.
    bool streamCanWrite() override { return true; }
    // A refusal is told through written and nothing is thrown here, so the exception a test sees
    // is the output's own answer to a short count.
    void write(const void* data, int32_t count, int32_t& written) override
    {
        if (failing) {
            written = 0;
            return;
        }
        // One call makes one element, and the bytes are copied because data belongs to the caller.
        // That keeps the write boundaries testable apart from the content.
        writes.emplace_back(static_cast<const char*>(data), static_cast<size_t>(count));
        written = count;
    }
    std::vector<size_t> sizes() const
    {
        std::vector<size_t> result;
        for (auto const& each : writes)
            result.push_back(each.size());
        return result;
    }
    std::string all() const
    {
        std::string result;
        for (auto const& each : writes)
            result += each;
        return result;
    }

    std::vector<std::string> writes;
    // Can be switched off again in the middle of a test, to show that the bytes refused before are
    // still there to be sent.
    bool failing = false;
};

com::Retained<CountingStream> makeStream()
{
    com::Retained<CountingStream> stream;
    stream.adopt(new CountingStream());
    return stream;
}

TEST(ReportOutput, BuffersSmallWritesAndSendsLargeOnesDirect)
{
    struct Case {
        char const* what;
        // Lengths of successive append() calls on one output, not offsets.
        std::vector<int> appends;
        std::vector<size_t> writesBeforeFlush;
        int kept;
    };
    // Two bounds are at work: an append of up to 1024 bytes goes through the buffer, and the
    // buffer holds 2048. With {1000, 500, 1000} the first two make 1500; the third would make
    // 2500, so the 1500 go out and the 1000 stay. Before a direct write the buffer has to go
    // first, or the bytes would change places.
    const Case cases[] = {
        {"1024 bytes are buffered", {1024}, {}, 1024},
        {"1025 bytes flush the buffer, then go direct", {10, 1025}, {10, 1025}, 0},
        {"1025 bytes into an empty buffer go direct alone", {1025}, {1025}, 0},
        {"1500 buffered and 1000 more: 1500 written, 1000 kept", {1000, 500, 1000}, {1500}, 1000},
        {"exactly 2048 stay buffered", {1024, 1024}, {}, 2048},
        {"a write of nothing writes nothing", {0, 0}, {}, 0},
    };
    for (Case const& each : cases) {
        auto stream = makeStream();
        std::string expected;
        {
            TxtReportOutput output(stream);
            // A new letter per append makes a swap visible: {10, 1025} expects ten 'a' and then
            // 1025 'b'.
            char fill = 'a';
            for (int length : each.appends) {
                std::string bytes(static_cast<size_t>(length), fill++);
                output.append(bytes.data(), length);
                expected += bytes;
            }
            // Has to come before flush(), which adds a write of its own when bytes are kept.
            EXPECT_EQ(each.writesBeforeFlush, stream->sizes()) << each.what;
            EXPECT_EQ(each.kept, output.length()) << each.what;
            output.flush();
            EXPECT_EQ(0, output.length()) << each.what;
        }
        // Compared after the output is destroyed, so bytes sent a second time by its destructor
        // would show up here.
        EXPECT_EQ(expected, stream->all()) << each.what;
    }
}

TEST(ReportOutput, AppendByteOnAFullBufferWritesItAndKeepsTheByte)
{
    auto stream = makeStream();
    TxtReportOutput output(stream);
    std::string full(2048, 'x');
    // Filled in two halves, because one append of 2048 is over the 1024 bound and would bypass the
    // buffer.
    output.append(full.data(), 1024);
    output.append(full.data(), 1024);
    output.appendByte('y');
    EXPECT_EQ(std::vector<size_t>{2048}, stream->sizes());
    EXPECT_EQ(1, output.length());
    output.flush();
    EXPECT_EQ(full + "y", stream->all());
}

TEST(ReportOutput, PendingTemplateRangesJoinAndKeepTheirOrder)
{
    static char const templateText[] = "abcdefgh";
    char const* t = templateText;
    {
        // [a,b) and [b,c) touch: one write of [a,c), then the value.
        auto stream = makeStream();
        TxtReportOutput output(stream);
        output.addPending(t, t + 2);
        output.addPending(t + 2, t + 5);
        output.writeText("{V}\\");
        EXPECT_EQ(9, output.length());
        EXPECT_TRUE(stream->writes.empty());
        output.flush();
        EXPECT_EQ("abcde{V}\\", stream->all());
    }
    {
        // A range that does not continue the pending one sends it on first.
        auto stream = makeStream();
        TxtReportOutput output(stream);
        output.addPending(t, t + 2);
        output.addPending(t + 4, t + 6);
        // Just "ab" has moved into the buffer. The range "ef" is pending as two pointers into the
        // template and does not count in length() yet.
        EXPECT_EQ(2, output.length());
        EXPECT_EQ(t + 4, output.pendingHead());
        output.writeRaw("!");
        output.flush();
        EXPECT_EQ("abef!", stream->all());
    }
    {
        // An empty range changes nothing, even with another pending; a reversed one is refused.
        auto stream = makeStream();
        TxtReportOutput output(stream);
        output.addPending(t, t + 2);
        output.addPending(t + 6, t + 6);
        EXPECT_EQ(t, output.pendingHead());
        EXPECT_EQ(t + 2, output.pendingTail());
        // Zero although two characters are pending; the flush below still sends them, since it
        // takes the pending range along.
        EXPECT_EQ(0, output.length());
        EXPECT_EQ("tail>head", reporttest::assertionOf([&] { output.addPending(t + 5, t + 3); }));
        output.flush();
        EXPECT_EQ("ab", stream->all());
    }
}

TEST(ReportOutput, PlainTextCursorSkipsAndWritesLineEnds)
{
    static char const templateText[] = "one{x}two\n";
    char const* t = templateText;
    auto stream = makeStream();
    {
        TxtReportOutput output(stream);
        output.setInput(t);
        output.advance(t + 3, false);
        output.advance(t + 6, true);
        // The three steps copy "one", skip "{x}" and copy "two"; true means skip.
        output.advance(t + 9, false);
        output.writeLineEnd();
        // The line end written is \r\n, while the cursor stays in front of the template's own \n:
        // writing a line end does not consume one.
        EXPECT_EQ(t + 9, output.input());
        // Destroyed without flush: the buffer still reaches the stream.
    }
    EXPECT_EQ("onetwo\r\n", stream->all());
    EXPECT_EQ(std::vector<size_t>{8}, stream->sizes());
}

TEST(ReportOutput, AFailingStreamKeepsTheBufferAndAMissingStreamIsAnAssertion)
{
    auto stream = makeStream();
    stream->failing = true;
    TxtReportOutput output(stream);
    output.append("abc", 3);
    std::string text = streamtest::failureText([&] { output.flush(); });
    EXPECT_EQ(0u, text.rfind("Only partial data written to ", 0)) << text;
    // A failed flush drops nothing, so the same three bytes go out once the stream accepts them
    // again.
    EXPECT_EQ(3, output.length());
    stream->failing = false;
    output.flush();
    EXPECT_EQ("abc", stream->all());

    TxtReportOutput without(nullptr);
    without.append("kept", 4);
    EXPECT_EQ(4, without.length());
    EXPECT_EQ("_stream!=0", reporttest::assertionOf([&] { without.flush(); }));
    // With no range pending there is nothing to send, so the missing stream must not matter; an
    // assertion here would fail the test.
    without.flushPending();
}

}  // namespace report_output_test
