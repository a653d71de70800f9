#include "archives/Gzip.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ArchiveTestSupport.h"
#include "io/comFileStream.h"

using archivetest::exitCode;
using archivetest::StringSink;
using streamtest::failureText;

namespace {

// The bytes through a gzip or gunzip sink, written in pieces of the given size.
template <class Filter>
std::string filtered(const std::string& input, int32_t piece)
{
    StringSink out;
    Filter sink(out);
    for (size_t at = 0; at < input.size(); at += size_t(piece))
        sink.writeAll(input.data() + at, int32_t(std::min(input.size() - at, size_t(piece))));
    sink.finish();
    return out.bytes;
}

std::string gzip(const std::string& plain) { return filtered<GzipSink>(plain, 1 << 20); }
std::string gunzip(const std::string& packed, int32_t piece = 1 << 20) { return filtered<GunzipSink>(packed, piece); }

}  // namespace

TEST(Gzip, OutputPassesGzipAndReadsBack)
{
    struct Case {
        const char* name;
        std::string plain;
    } cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"text", archivetest::textBytes(300000)},
        {"zeros", std::string(4 << 20, '\0')},  // fills the output buffer many times per write
        {"random", archivetest::randomBytes(10 << 20)},
    };
    streamtest::TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string packed = gzip(c.plain);
        std::string packedPath = folder.file("out.gz").native();
        streamtest::writeFile(packedPath, packed);
        std::string output;
        EXPECT_EQ(exitCode({"gzip", "-t", packedPath}, &output), 0) << output;
        EXPECT_EQ(exitCode({"zcat", packedPath}, &output), 0);
        EXPECT_TRUE(output == c.plain);
        EXPECT_TRUE(gunzip(packed) == c.plain);
        // Fed a byte at a time, the inflater still delivers everything by the end.
        if (c.plain.size() < 1000000) {
            EXPECT_TRUE(gunzip(packed, 1) == c.plain);
        }
    }
}

TEST(Gzip, ReadsFilesOfGzipAndOnlyTheFirstMember)
{
    streamtest::TemporaryFolder folder;
    std::string first = archivetest::textBytes(70000), second = "second member";
    streamtest::writeFile(folder.file("first.txt").native(), first);
    streamtest::writeFile(folder.file("second.txt").native(), second);
    // gzip keeps the file's name and time in the header.
    std::string output;
    for (const char* name : {"first.txt", "second.txt"}) {
        ASSERT_EQ(exitCode({"gzip", "-k", name}, &output, folder.native()), 0) << output;
    }
    std::string packed = streamtest::readFile(folder.file("first.txt.gz").native());
    ASSERT_EQ(packed[3] & 0x08, 0x08);  // FNAME
    EXPECT_TRUE(gunzip(packed) == first);

    std::string joined = packed + streamtest::readFile(folder.file("second.txt.gz").native());
    StringSink out;
    GunzipSink sink(out);
    int32_t taken = 0;
    sink.write(joined.data(), int32_t(joined.size()), taken);
    EXPECT_EQ(taken, int32_t(joined.size()));
    sink.write("trailing", 8, taken);
    EXPECT_EQ(taken, 8);
    sink.finish();
    EXPECT_TRUE(out.bytes == first);
}

TEST(Gzip, FailuresAreRaised)
{
    std::string packed = gzip(archivetest::textBytes(100000));
    std::string changed = packed;
    changed[changed.size() - 6] ^= 0x01;  // a byte of the CRC-32 in the trailer
    std::string zlibWrapped("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    struct Case {
        const char* name;
        std::string input;
        const char* lines;
    } cases[] = {
        {"cut short", packed.substr(0, packed.size() / 2), "zlib Error\n - Buffer error"},
        {"only the header", packed.substr(0, 10), "zlib Error\n - Buffer error"},
        {"nothing", "", "zlib Error\n - Buffer error"},
        {"changed CRC", changed, "zlib Error\n - Data error"},
        {"zlib wrapper", zlibWrapped, "zlib Error\n - Data error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureText([&] { gunzip(c.input); }), c.lines);
        // Through a well, as the report and update code read stored data.
        com::AutoreleaseScope scope;
        com::Stream::Well source(archivetest::memoryStream(c.input));
        GunzipWell well(source);
        StringSink out;
        std::string text = failureText([&] { well.writeTo(out, nullptr); });
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), strlen(c.lines))), c.lines) << text;
    }
    for (int status : {0, 1, 2, -1, -2, -4, -6, 99})
        EXPECT_NE(failureText([&] { throwZlibError(status); }).find("zlib Error\n - "), std::string::npos);
    EXPECT_EQ(failureText([] { throwZlibError(-6); }), "zlib Error\n - Version error");
    EXPECT_EQ(failureText([] { throwZlibError(7); }), "zlib Error\n - Unknown");
}

// Finishing is where the trailer is written, so a target that fails there fails finish(); a sink
// that is dropped unfinished writes nothing more and raises nothing.
TEST(Gzip, FinishReportsTheTargetsFailureAndDroppingRaisesNothing)
{
    StringSink full;
    std::string plain = archivetest::textBytes(1000);
    full.limit = 10;  // takes the header only
    GzipSink sink(full);
    sink.writeAll(plain.data(), int32_t(plain.size()));
    EXPECT_EQ(failureText([&] { sink.finish(); }).rfind("Only partial data written to sink\n - Request: ", 0), 0u);

    StringSink out;
    {
        GzipSink dropped(out);
        dropped.writeAll(plain.data(), int32_t(plain.size()));
    }
    EXPECT_EQ(failureText([&] { gunzip(out.bytes); }), "zlib Error\n - Buffer error");
}
