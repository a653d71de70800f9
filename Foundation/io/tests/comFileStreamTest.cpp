#include "io/comFileStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <sys/stat.h>

#include "StreamTestSupport.h"
#include "io/comMemoryStream.h"

using streamtest::failureText;

using streamtest::win32Lines;

TEST(FileStreamOpen, EachModeFailsWithItsContextLines)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path existing = folder.file("existing.txt");
    file::Path missing = folder.file("missing.txt");
    file::Path missingFolder = folder.file("no/such.txt");
    file::Path readOnly("/sys/vanto-test.txt");  // refused even to root
    streamtest::writeFile(existing.native(), "content");

    using Opener = com::FileStream* (*)(const file::Path&);
    struct Case {
        Opener open;
        const file::Path& path;
        const char* mode;
        uint32_t code;
    } cases[] = {
        {com::FileStream::createNew, existing, "Create new file for write", 80},
        {com::FileStream::createTemporary, existing, "Create new file for write (with delete on close)", 80},
        {com::FileStream::openForRead, missing, "Open existing file for read", 2},
        {com::FileStream::openForRead, missingFolder, "Open existing file for read", 3},
        {com::FileStream::openForReadShared, missing, "Open existing file for read", 2},
        {com::FileStream::openForReadWrite, missing, "Open existing file for read/write", 2},
        {com::FileStream::openForWrite, missing, "Open file for write", 2},
        {com::FileStream::openAlwaysReadWrite, missingFolder, "Open file always for read/write", 3},
        {com::FileStream::openForAppend, readOnly, "Open file for write (append)", 5},
        {com::FileStream::createAlways, readOnly, "Create/Truncate file for write", 5},
        {com::FileStream::openForRead, folder.path(), "Open existing file for read", 5},
    };
    for (const Case& c : cases) {
        std::string expected =
            std::string(c.mode) + "\n - File: " + c.path.cString() + "\n" + win32Lines(c.code, "CreateFile");
        EXPECT_EQ(failureText([&] { c.open(c.path); }), expected);
    }
    EXPECT_EQ(streamtest::readFile(existing.native()), "content");
}

TEST(FileStreamOpen, ModesCreateTruncateAndAllowWhatTheySay)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("data.txt");
    streamtest::writeFile(path.native(), std::string(1000, 'd'));
    com::FileStream* truncated = com::FileStream::createAlways(path);
    EXPECT_EQ(truncated->getSize(), 0);
    truncated->close();

    com::FileStream* reading = com::FileStream::openForRead(path);
    EXPECT_TRUE(reading->streamCanClone());
    EXPECT_FALSE(reading->streamCanWrite());
    EXPECT_EQ(failureText([&] { reading->writeAll("x", 1); }),
              std::string("File not open for writing\n - File: ") + path.cString());
    com::FileStream* appending = com::FileStream::openForAppend(path);
    EXPECT_FALSE(appending->streamCanClone());
    EXPECT_EQ(failureText([&] {
                  char c;
                  int32_t n;
                  appending->read(&c, 1, n);
              }),
              std::string("File not open for reading\n - File: ") + path.cString());

    com::FileStream* created = com::FileStream::createNew(folder.file("new.txt"));
    created->writeAll("hello", 5);
    created->close();
    EXPECT_EQ(streamtest::readFile(folder.file("new.txt").native()), "hello");

    // Delete on close removes the file when the stream closes.
    file::Path temporary = folder.file("temp.txt");
    {
        com::AutoreleaseScope inner;
        com::FileStream::createTemporary(temporary)->writeAll("t", 1);
        EXPECT_TRUE(temporary.fileExists());
    }
    EXPECT_FALSE(temporary.exists());
}

TEST(FileStreamPosition, SetSizeReadAndSeek)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("sized.bin");
    com::FileStream* stream = com::FileStream::openAlwaysReadWrite(path);
    std::string bytes(150, 's');
    stream->writeAll(bytes.data(), 150);
    stream->seekFromBeginning(100);
    stream->setSize(10);
    EXPECT_EQ(stream->position(), 10);
    EXPECT_EQ(stream->getSize(), 10);
    stream->seekFromBeginning(5);
    stream->setSize(200);
    EXPECT_EQ(stream->position(), 5);
    EXPECT_EQ(stream->getSize(), 200);
    EXPECT_EQ(stream->seekFromEnd(0), 200);
    int32_t got = 9;
    char buffer[4];
    stream->read(buffer, 4, got);
    EXPECT_EQ(got, 0);
    EXPECT_THROW(stream->setSize(-1), e::Assertion);
    EXPECT_EQ(failureText([&] { stream->seekFromBeginning(-1); }),
              "Seek in file (from beginning)\n - File: " + std::string(path.cString()) + "\n" +
                  win32Lines(131, "SetFilePointer"));

    // Clones read the same file from its start.
    com::FileStream* reader = com::FileStream::openForRead(path);
    reader->seekFromBeginning(7);
    com::Stream* clone = reader->clone();
    EXPECT_EQ(clone->position(), 0);
    EXPECT_EQ(clone->getSize(), 200);

    int64_t time = 133500000000000000LL;  // a FILETIME value
    stream->setFileTimes(nullptr, nullptr, &time);
    EXPECT_EQ(stream->lastWriteTime().value(), time);
}

TEST(FileStreamSave, SaveToFileKeepsThePositionAndSaveToNewFileRefusesExisting)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    com::MemoryStream* memory = com::MemoryStream::fromString("0123456789");
    memory->seekFromBeginning(3);
    memory->saveToFile(folder.file("out.txt"), nullptr);
    EXPECT_EQ(streamtest::readFile(folder.file("out.txt").native()), "3456789");
    EXPECT_EQ(memory->position(), 3);
    std::string text = failureText([&] { memory->saveToNewFile(folder.file("out.txt"), nullptr); });
    EXPECT_EQ(text.substr(0, text.find('\n')), "Create new file for write");
    EXPECT_EQ(memory->position(), 3);
}

TEST(FileStreamStandard, StandardHandlesAreNamedStreams)
{
    com::AutoreleaseScope scope;
    com::FileStream* out = com::FileStream::standardOutput();
    EXPECT_STREQ(out->path().cString(), "\\\\.\\standard\\output");
    EXPECT_TRUE(out->streamCanWrite());
    EXPECT_FALSE(out->streamCanRead());
    EXPECT_TRUE(com::FileStream::standardInput()->streamCanRead());
}

TEST(FileFind, MatchesPatternsAndSkipsDotEntries)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    for (const char* name : {"a.csv", "B.CSV", "c.txt", ".hidden", "noext"})
        streamtest::writeFile(folder.file(name).native(), "1234");
    file::Path sub = folder.file("sub");
    sub.createFolder();
    streamtest::writeFile(folder.file("sub/d.txt").native(), "x");

    auto names = [](file::Find& find) {
        std::set<std::string> found;
        while (find.more())
            found.insert(find.name().cString());
        return found;
    };
    file::Find find;
    find.open(folder.path(), "*");
    EXPECT_EQ(names(find), (std::set<std::string>{"a.csv", "B.CSV", "c.txt", ".hidden", "noext", "sub"}));
    find.open(folder.path(), "*.*");
    EXPECT_EQ(names(find).size(), 6u);
    find.open(folder.path(), "*.csv");
    EXPECT_EQ(names(find), (std::set<std::string>{"a.csv", "B.CSV"}));
    find.open(folder.path(), "?.txt");
    EXPECT_EQ(names(find), (std::set<std::string>{"c.txt"}));

    // A pattern with a folder part moves it to the folder.
    com::String base(folder.path());
    base.setLeft(com::String(folder.path()), folder.path().length() - 1);  // without the trailing "/"
    find.open(base, "sub/*.txt");
    ASSERT_TRUE(find.more());
    EXPECT_STREQ(find.path().cString(), (std::string(folder.path().cString()) + "sub/d.txt").c_str());
    EXPECT_EQ(find.size(), 1);
    EXPECT_FALSE(find.isDirectory());
    EXPECT_FALSE(find.more());

    find.open(folder.path(), "sub");
    ASSERT_TRUE(find.more());
    EXPECT_TRUE(find.isDirectory());
    EXPECT_FALSE(find.isDots());

    find.open(folder.path(), "*.xls");  // no match: empty, no failure
    EXPECT_FALSE(find.more());

    file::Path missing = folder.file("missing");
    EXPECT_EQ(failureText([&] { find.open(missing, "*"); }),
              win32Lines(3, "file::Find::open()") + "\n - Folder: " + missing.cString() + "/\n - Pattern: *");
    EXPECT_FALSE(find.more());

    EXPECT_TRUE(file::Find::matches("*a*b?", "xxaYYbZ"));
    EXPECT_FALSE(file::Find::matches("*a*b?", "xxaYYb"));
    EXPECT_TRUE(file::Find::matches("REPORT*.RTF", "report 2024.rtf"));
}
