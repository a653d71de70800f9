/*
 * Checks whole-file blocks, mapped views and writing a mapping to a sink, on files that the tests
 * make in a temporary folder. makeFile sets a file's size and can put a marker near a chosen
 * offset, so that a view can be recognised by its bytes. Failures are caught by failureText and
 * compared as text. Blocks, readers and mappings are not deleted by hand; an AutoreleaseScope
 * stands at the head of each test for them. CountingSink stands in for the receiving end of
 * writeTo and records how the bytes were cut up.
 */
#include "io/comFileMapping.h"

#include <gtest/gtest.h>

#include <string>

#include "StreamTestSupport.h"
#include "io/comFileStream.h"
#include "system/comProcess.h"
#include "system/comProgress.h"

using streamtest::failureText;

namespace {

// A file of `size` bytes (sparse) with `marker` written at `at`.
void makeFile(const file::Path& path, int32_t size, int32_t at = -1, const std::string& marker = "")
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::createAlways(path);
    // The size is set first and the marker written inside it, so the marker has to end within size
    // or the file grows past it. A negative at leaves out the marker.
    file->setSize(size);
    if (at >= 0) {
        file->seekFromBeginning(at);
        file->writeAll(marker.data(), static_cast<int32_t>(marker.size()));
    }
    file->close();
}

// Accepts whatever it is given and keeps a byte total, a piece count and the last byte, enough to
// tell a complete transfer from a short one without storing the data.
class CountingSink : public com::Sink {
public:
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        // Reporting the full count as taken tells the writer that nothing of this piece is left to
        // offer again.
        taken = count;
        total += count;
        pieces += 1;
        if (count > 0)
            last = static_cast<const char*>(data)[count - 1];
    }
    int64_t total = 0;
    int pieces = 0;
    char last = 0;
};

}  // namespace

TEST(FileBlock, WholeFilesUpTo64MiB)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    // 67108864 is 64 * 1024 * 1024, the largest size accepted; the four marker bytes from 67108860
    // are the file's last.
    makeFile(folder.file("exact.bin"), 67108864, 67108860, "tail");
    com::FileBlock* block = com::FileBlock::open(folder.file("exact.bin"));
    EXPECT_EQ(block->size(), 67108864);
    EXPECT_EQ(std::string(block->data() + 67108860, 4), "tail");

    makeFile(folder.file("over.bin"), 67108865);
    file::Path over = folder.file("over.bin");
    EXPECT_EQ(failureText([&] { com::FileBlock::open(over); }),
              "Cannot open file mapping\n - File: " + std::string(over.cString()) +
                  "\nFile to large\n - Size: 67108865");

    makeFile(folder.file("empty.bin"), 0);
    com::FileBlock* empty = com::FileBlock::open(folder.file("empty.bin"));
    EXPECT_EQ(empty->size(), 0);
    // The empty block gives an empty C string and not a null pointer, which EXPECT_STREQ would
    // reject.
    EXPECT_STREQ(empty->data(), "");

    file::Path missing = folder.file("missing.bin");
    EXPECT_EQ(failureText([&] { com::FileBlock::open(missing); }),
              "Cannot open file mapping\n - File: " + std::string(missing.cString()) + "\n" +
                  streamtest::win32Lines(2, "CreateFile"));

    // Lines are read straight from the mapped bytes.
    streamtest::writeFile(folder.file("lines.txt").native(), "a\r\nb\n\rc");
    com::ReadFromBlock* reader = com::FileBlock::open(folder.file("lines.txt"))->reader(nullptr);
    std::vector<std::string> lines;
    while (!reader->atEnd())
        lines.push_back(reader->readLine().cString());
    // "\r\n" is one line end, but "\n\r" is two: "\n" ends "b" and the lone "\r" ends an empty
    // line. "c" needs no line end.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_STREQ(reader->readLine().cString(), "");
}

TEST(FileMapping, ViewsStartOnTheGranularityAndWiden)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    makeFile(folder.file("large.bin"), 300000, 70000, "0123456789");
    com::FileMapping* mapping = com::FileMapping::open(folder.file("large.bin"));
    EXPECT_EQ(mapping->size64(), 300000);
    com::FileBlock* view = mapping->mapView(70000, 10);
    // 70000 = 65536 + 4464: the view starts at the 64 KiB boundary below the offset, while data()
    // and size() still describe just the ten bytes asked for.
    EXPECT_EQ(view->offsetInView(), 4464);
    EXPECT_EQ(view->size(), 10);
    EXPECT_EQ(std::string(view->data(), 10), "0123456789");
    // Widening runs to the next boundary: 131072 - 70000 = 61072.
    EXPECT_EQ(mapping->mapViewWidened(70000, 10)->size(), 61072);
    EXPECT_EQ(mapping->mapViewUpTo(70000, 20)->size(), 20);

    EXPECT_NE(failureText([&] { mapping->mapView(70000, 0); }).find("size>0"), std::string::npos);
    // 299995 + 10 = 300005, five bytes past the end.
    EXPECT_NE(failureText([&] { mapping->mapView(299995, 10); }).find("offset>=0 && offset+size<=_size64"),
              std::string::npos);
    EXPECT_EQ(failureText([&] { mapping->mapView(0, 67108865); }).substr(0, 23), "Cannot map view of file");

    // Near the end the widening stops at the file's end; views outlive their mapping.
    makeFile(folder.file("short.bin"), 100000);
    com::FileMapping* shorter = com::FileMapping::open(folder.file("short.bin"));
    com::FileBlock* end = shorter->mapViewWidened(70000, 10);
    // The next boundary, 131072, lies past the end, so 100000 - 70000 = 30000 bytes remain.
    EXPECT_EQ(end->size(), 30000);
    shorter->close();
    EXPECT_EQ(end->data()[29999], '\0');

    makeFile(folder.file("empty.bin"), 0);
    com::FileMapping* empty = com::FileMapping::open(folder.file("empty.bin"));
    EXPECT_EQ(empty->mapView(5, 0)->size(), 0);  // any request on an empty file gives an empty block
}

TEST(FileMapping, WritesTheWholeFileViewByView)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    makeFile(folder.file("file.bin"), 150000, 149999, "z");
    com::FileMapping* mapping = com::FileMapping::open(folder.file("file.bin"));
    CountingSink sink;
    mapping->writeTo(sink, nullptr);
    EXPECT_EQ(sink.total, 150000);
    EXPECT_EQ(sink.pieces, 1);
    EXPECT_EQ(sink.last, 'z');

    // With a progress the pieces are 64 KiB.
    com::Process process;
    com::AutoreleaseRoot root;
    com::Progress* progress = com::ProgressBlackHole::progress();
    CountingSink pieces;
    mapping->writeTo(pieces, progress);
    // 150000 bytes make 65536 + 65536 + 18928. The total is complete again, so a second writeTo
    // starts from the beginning of the file.
    EXPECT_EQ(pieces.pieces, 3);
    EXPECT_EQ(pieces.total, 150000);
    EXPECT_EQ(progress->percentDone(), 36);
    EXPECT_EQ(progress->percentTotal(), 36);
}
