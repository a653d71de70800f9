#include "io/comMemoryStream.h"

#include <gtest/gtest.h>

#include <string>

#include "StreamTestSupport.h"
#include "io/comFileStream.h"

using streamtest::failureText;

TEST(MemoryStreamGranules, CapacityFollowsTheGranuleTable)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* empty = com::MemoryStream::create(0);
    EXPECT_EQ(empty->capacity(), 0);
    EXPECT_EQ(empty->bytes(), nullptr);
    empty->writeAll("x", 1);
    EXPECT_EQ(empty->capacity(), 4096);

    struct Case {
        int32_t written, capacity;
    } cases[] = {{40000, 40960}, {1048576, 1048576}, {1048577, 1310720},
                 {32768, 32768}, {65537, 81920},     {300000, 327680}};
    for (const Case& c : cases) {
        com::MemoryStream* stream = com::MemoryStream::create(0);
        std::string bytes(static_cast<size_t>(c.written), 'g');
        stream->writeAll(bytes.data(), c.written);
        EXPECT_EQ(stream->capacity(), c.capacity) << c.written;
    }
    EXPECT_EQ(com::MemoryStream::grantedCapacity(2147483000), 2147483647);  // never past the 32-bit limit
    EXPECT_THROW(com::MemoryStream::create(-1), e::Assertion);
}

TEST(MemoryStreamSize, SetSizeCutsAndZeroFills)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    std::string bytes(100, 'z');
    stream->writeAll(bytes.data(), 100);
    stream->seekFromBeginning(50);
    stream->setSize(10);
    EXPECT_EQ(stream->getSize(), 10);
    EXPECT_EQ(stream->position(), 10);
    stream->setSize(20);
    char back[20];
    stream->seekFromBeginning(0);
    stream->readAll(back, 20);
    EXPECT_EQ(std::string(back, 10), std::string(10, 'z'));
    EXPECT_EQ(std::string(back + 10, 10), std::string(10, '\0'));
    EXPECT_THROW(stream->setSize(-1), e::Assertion);
}

TEST(MemoryStreamSeek, ClampsAtZeroAndAllowsGapsPastTheEnd)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll("0123456789", 10);
    EXPECT_EQ(stream->seekFromCurrent(-1000), 0);
    EXPECT_EQ(stream->seekFromEnd(5), 15);
    int32_t got = 7;
    char byte;
    stream->read(&byte, 1, got);
    EXPECT_EQ(got, 0);
    stream->writeAll("!", 1);
    EXPECT_EQ(stream->getSize(), 16);
    // The gap reads as zeros, also after the block once held other data there.
    stream->setSize(3);
    stream->seekFromBeginning(8);
    stream->writeAll("#", 1);
    char all[9];
    stream->seekFromBeginning(0);
    stream->readAll(all, 9);
    EXPECT_EQ(std::string(all, 9), std::string("012\0\0\0\0\0#", 9));
    EXPECT_THROW(stream->seekFromEnd(2147483647), e::Win32);  // past the 32-bit limit
}

TEST(MemoryStreamText, StringsStopAtTheFirstZeroByte)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll("ab\0cd", 5);
    EXPECT_EQ(stream->toString(), com::String("ab"));
    EXPECT_EQ(com::MemoryStream::create(0)->toString(), com::String(""));
    com::MemoryStream* text = com::MemoryStream::fromString("hello");
    EXPECT_EQ(text->position(), 5);
    EXPECT_EQ(text->toString(), com::String("hello"));
}

TEST(MemoryStreamBlock, TakeBlockEmptiesTheStream)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll("abcdef", 6);
    com::MemoryStreamBlock* block = stream->takeBlock();
    EXPECT_EQ(block->size(), 6);
    EXPECT_EQ(std::string(block->data(), 6), "abcdef");
    EXPECT_EQ(stream->getSize(), 0);
    EXPECT_EQ(stream->capacity(), 0);
    EXPECT_EQ(stream->position(), 0);
    stream->writeAll("x", 1);
    EXPECT_EQ(stream->capacity(), 4096);
    EXPECT_EQ(com::MemoryStream::create(0)->takeBlock()->size(), 0);
}

TEST(MemoryStreamClone, KeepsBytesAndPosition)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::fromString("0123456789");
    stream->seekFromBeginning(5);
    com::Stream* copy = stream->clone();
    EXPECT_EQ(copy->position(), 5);
    EXPECT_EQ(copy->getSize(), 10);
    // toMemoryStream copies from the position on.
    com::MemoryStream* rest = stream->toMemoryStream(nullptr);
    EXPECT_EQ(rest->toString(), com::String("56789"));
    EXPECT_EQ(rest->position(), 0);
    EXPECT_EQ(stream->position(), 5);
}

TEST(MemoryStreamClone, CloneAsMemoryStreamOfAFileKeepsTheFilePosition)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.push_back(static_cast<char>('a' + i % 26));
    streamtest::writeFile(folder.file("data.bin").native(), bytes);
    com::FileStream* file = com::FileStream::openForRead(folder.file("data.bin"));
    file->seekFromBeginning(100);
    com::MemoryStream* memory = file->cloneAsMemoryStream(nullptr);
    EXPECT_EQ(memory->getSize(), 900);
    EXPECT_EQ(memory->position(), 0);
    EXPECT_EQ(std::string(memory->bytes(), 900), bytes.substr(100));
    EXPECT_EQ(file->position(), 100);

    com::MemoryStream* whole = com::MemoryStream::readFile(folder.file("data.bin"));
    EXPECT_EQ(whole->getSize(), 1000);
    EXPECT_EQ(whole->position(), 1000);
    EXPECT_NE(
        failureText([&] { com::MemoryStream::readFile(folder.file("missing")); }).find("Open existing file for read"),
        std::string::npos);
}
