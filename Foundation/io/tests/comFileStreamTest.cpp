/*
 * Exercises com::FileStream and file::Find on real files: open modes and their failure texts,
 * positions and sizes, buffering, replacement of existing names and folder searches. The standard
 * streams are tested in a second process: a parent test sets VANTO_STANDARD_CHILD, runs this same
 * executable through /bin/sh with a filter naming one FileStreamStandardChild test, and examines
 * the captured output. Without that variable the child tests skip themselves. Disk failures and
 * write counts come from functions that InjectedCalls puts in place of the system's write and
 * close, so the order in which it, the streams and the scopes are created matters.
 */
#include "io/comFileStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ChildTests.h"
#include "EnvironmentScope.h"
#include "FolderTestSupport.h"
#include "InjectedCalls.h"
#include "StreamTestSupport.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/System.h"

using streamtest::failureText;

using streamtest::win32Lines;

// Runs a table of openers that must all fail and compares the complete text: the mode's own line,
// the file, then the system error. A missing file gives 2, a missing folder 3, an existing file 80
// where a new one is demanded, and a refused access 5, which also covers opening a folder for
// reading.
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
        // Held by reference, so the paths have to live as long as the table.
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
        {com::FileStream::createPrivate, readOnly, "Create/Truncate file for write", 5},
        {com::FileStream::createNewPrivate, existing, "Create new file for write", 80},
        {com::FileStream::openForRead, folder.path(), "Open existing file for read", 5},
    };
    for (const Case& c : cases) {
        std::string expected =
            std::string(c.mode) + "\n - File: " + c.path.cString() + "\n" + win32Lines(c.code, "CreateFile");
        EXPECT_EQ(failureText([&] { c.open(c.path); }), expected);
    }
    // The failed creators were pointed at this file too; they must neither have emptied it nor, in
    // the case of createTemporary, removed it.
    EXPECT_EQ(streamtest::readFile(existing.native()), "content");
}

TEST(FileStreamOpen, ModesCreateTruncateAndAllowWhatTheySay)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("data.txt");
    streamtest::writeFile(path.native(), std::string(1000, 'd'));
    // The new stream reports 0 although the name still held 1000 bytes. It is closed before the
    // path is opened again because a file created this way takes over the name when its close
    // succeeds.
    com::FileStream* truncated = com::FileStream::createAlways(path);
    EXPECT_EQ(truncated->getSize(), 0);
    truncated->close();

    com::FileStream* reading = com::FileStream::openForRead(path);
    EXPECT_TRUE(reading->streamCanClone());
    EXPECT_FALSE(reading->streamCanWrite());
    EXPECT_EQ(failureText([&] { reading->writeAll("x", 1); }),
              std::string("File not open for writing\n - File: ") + path.cString());
    // Reading and appending are opposites here: the read stream can be cloned and refuses writes,
    // the append stream cannot be cloned and refuses reads.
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
        // The stream is closed by its release at the end of this inner scope, so the file must
        // exist inside the block and be gone after it.
        com::AutoreleaseScope inner;
        com::FileStream::createTemporary(temporary)->writeAll("t", 1);
        EXPECT_TRUE(temporary.fileExists());
    }
    EXPECT_FALSE(temporary.exists());
}

// A file of personal data is the user's alone whatever the umask, also one that stood there
// readable by all; the other creators leave the mode to the umask.
TEST(FileStreamOpen, APrivateFileIsTheUsersAlone)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    // plain.txt comes out as 0666 under this scope, so no umask bit can be what takes the rights
    // of group and others away from the private files.
    testing_support::UmaskScope open;
    file::Path replaced = folder.file("replaced.txt");
    streamtest::writeFile(replaced.native(), "old");
    // Sets a mode readable by others on purpose: createPrivate must end at 0600 and not take over
    // the mode of the file it replaces.
    ASSERT_TRUE(platform::system::chmod(replaced.native(), 0644));
    com::FileStream::createPrivate(replaced)->close();
    com::FileStream::createNewPrivate(folder.file("new.txt"))->close();
    com::FileStream::createAlways(folder.file("plain.txt"))->close();
    EXPECT_EQ(0600u, platform::filePermissions(replaced.native()).value());
    EXPECT_EQ(0600u, platform::filePermissions(folder.file("new.txt").native()).value());
    EXPECT_EQ(0666u, platform::filePermissions(folder.file("plain.txt").native()).value());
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
    // Shrinking pulls a position beyond the new end back to it, from 100 to 10. Growing leaves the
    // position alone, so the 5 below stays 5.
    EXPECT_EQ(stream->position(), 10);
    EXPECT_EQ(stream->getSize(), 10);
    stream->seekFromBeginning(5);
    stream->setSize(200);
    EXPECT_EQ(stream->position(), 5);
    EXPECT_EQ(stream->getSize(), 200);
    EXPECT_EQ(stream->seekFromEnd(0), 200);
    // Starts at 9 so that the 0 expected below proves that read at the end of the file sets the
    // count itself.
    int32_t got = 9;
    char buffer[4];
    stream->read(buffer, 4, got);
    EXPECT_EQ(got, 0);
    // A negative size is refused as a broken precondition, with e::Assertion, while a negative
    // seek is reported like a system error with code 131 and the file's name.
    EXPECT_THROW(stream->setSize(-1), e::Assertion);
    EXPECT_EQ(failureText([&] { stream->seekFromBeginning(-1); }),
              "Seek in file (from beginning)\n - File: " + std::string(path.cString()) + "\n" +
                  win32Lines(131, "SetFilePointer"));

    // Clones read the same file from its start.
    com::FileStream* reader = com::FileStream::openForRead(path);
    reader->seekFromBeginning(7);
    com::Stream* clone = reader->clone();
    // The reader stands at 7, and the clone does not inherit that.
    EXPECT_EQ(clone->position(), 0);
    EXPECT_EQ(clone->getSize(), 200);

    int64_t time = 133500000000000000LL;  // a FILETIME value
    // The third pointer is the last write time. The value is a whole number of seconds,
    // 13,350,000,000 in units of 100 ns, so the exact comparison does not depend on fractions of a
    // second being stored.
    stream->setFileTimes(nullptr, nullptr, &time);
    EXPECT_EQ(stream->lastWriteTime().value(), time);
}

TEST(FileStreamSave, SaveToFileKeepsThePositionAndSaveToNewFileRefusesExisting)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    com::MemoryStream* memory = com::MemoryStream::fromString("0123456789");
    // Saving starts at the current position, not at the beginning: from 3 on, seven of the ten
    // bytes reach the file.
    memory->seekFromBeginning(3);
    memory->saveToFile(folder.file("out.txt"), nullptr);
    EXPECT_EQ(streamtest::readFile(folder.file("out.txt").native()), "3456789");
    EXPECT_EQ(memory->position(), 3);
    std::string text = failureText([&] { memory->saveToNewFile(folder.file("out.txt"), nullptr); });
    EXPECT_EQ(text.substr(0, text.find('\n')), "Create new file for write");
    // The position must also survive a save that fails, here because out.txt already exists.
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

// Standard output and error into a pipe hold written bytes back like a file. Each child below
// writes marks through our streams and straight to the descriptor, its output and errors into one
// pipe; the marks must arrive in the order that shows when the held bytes went out.
TEST(FileStreamStandard, OutputIntoAPipeLeavesInOrderAtReleaseCloseBoxAndProcessEnd)
{
    struct Case {
        const char* child;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        // Two streams released last first still write in the order written; output and errors
        // interleave as written; a message box comes after what was written before it; what is
        // still held at process end is written then, after bytes written straight afterwards.
        {"WritesThroughSeveralStreams",
         {"<first>", "<second>", "<direct>", "<output>", "<error>", "<more output>", "Caption: <box>",
          "<after the box>", "<at the end>"}},
        // Closing writes what is held before the descriptor goes: nothing could write it later.
        {"ClosesOutput", {"<closed>", "Caption: <after close>"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.child);
        platform::CapturedRun run;
        {
            // The variable is set for the run alone; this block ends before the output is
            // examined, so child tests that run later in this process still skip.
            testing_support::EnvironmentScope child;
            child.set("VANTO_STANDARD_CHILD", "1");
            // With sh -c the argument after the script becomes $0, so the executable's path needs
            // no quoting inside the script. 2>&1 joins the errors to the output, and cat makes the
            // descriptor a pipe instead of whatever the test run uses.
            run = testing_support::runTool(
                {"/bin/sh", "-c",
                 "\"$0\" --gtest_filter=FileStreamStandardChild." + std::string(each.child) + " 2>&1 | cat",
                 platform::executableFile()});
        }
        EXPECT_EQ(0, run.exitCode) << run.output;
        size_t at = 0;
        for (const std::string& mark : each.marks) {
            // The search resumes behind the previous mark, so a mark that arrived too early is not
            // found and counts as out of order.
            const size_t found = run.output.find(mark, at);
            if (found == std::string::npos) {
                ADD_FAILURE() << mark << " missing or out of order in:\n" << run.output;
                break;
            }
            at = found + mark.size();
        }
    }
}

namespace {

void put(com::FileStream* stream, const char* text) { stream->writeAll(text, int32_t(std::strlen(text))); }

}  // namespace

TEST(FileStreamStandardChild, WritesThroughSeveralStreams)
{
    // An ordinary run of the tests reaches this one too; without the parent's variable it must not
    // write marks or open a message box.
    if (!platform::system::environmentValue("VANTO_STANDARD_CHILD"))
        GTEST_SKIP();
    // Kept to the end of the process: nothing releases it.
    com::FileStream* kept = com::retain(com::FileStream::standardOutput());
    {
        // Two separate stream objects over one descriptor, both released when this scope ends.
        com::AutoreleaseScope scope;
        put(com::FileStream::standardOutput(), "<first>");
        put(com::FileStream::standardOutput(), "<second>");
    }
    // This write bypasses the held bytes. For <direct> to come third, the release of the two
    // streams must have sent <first> and <second> out, even though kept is still alive on the same
    // descriptor.
    ASSERT_TRUE(platform::writeStandardOutputDirectly("<direct>"));
    com::FileStream* errors = com::retain(com::FileStream::standardError());
    // Output and error lead into the same pipe, so bytes held for one must leave before bytes of
    // the other do, or the three marks would arrive grouped by stream.
    put(kept, "<output>");
    put(errors, "<error>");
    put(kept, "<more output>");
    platform::messageBox("Caption", "<box>", platform::MB_OK);
    // Held until the process ends, so it arrives after <after the box>, which is written later but
    // straight to the descriptor.
    put(kept, "<at the end>");
    ASSERT_TRUE(platform::writeStandardOutputDirectly("<after the box>"));
}

TEST(FileStreamStandardChild, ClosesOutput)
{
    if (!platform::system::environmentValue("VANTO_STANDARD_CHILD"))
        GTEST_SKIP();
    // Retained, so that the explicit close below is tested and not a release by a pool.
    com::FileStream* output = com::retain(com::FileStream::standardOutput());
    put(output, "<closed>");
    output->close();
    // A closed stream must refuse the bytes at once, since there is no later moment at which they
    // could be written.
    EXPECT_ANY_THROW(put(output, "<lost>"));
    // The box writes what is held to a descriptor now closed: only the close could have written it.
    platform::messageBox("Caption", "<after close>", platform::MB_OK);
}

// Standard output into /dev/null, a device that is no terminal, is held back as output into a file
// is: the child writes 10,000 pieces of 10 bytes and counts its writes to the descriptor.
TEST(FileStreamStandard, OutputIntoADeviceLeavesInBuffersNotPieces)
{
    platform::CapturedRun run;
    {
        testing_support::EnvironmentScope child;
        child.set("VANTO_STANDARD_CHILD", "1");
        // The order of the redirections matters: standard error is first pointed at the captured
        // output, then standard output alone goes to /dev/null. The other way round, both would go
        // to /dev/null and the count would be lost.
        run = testing_support::runTool(
            {"/bin/sh", "-c", "\"$0\" --gtest_filter=FileStreamStandardChild.CountsItsOutputWrites 2>&1 >/dev/null",
             platform::executableFile()});
    }
    EXPECT_EQ(0, run.exitCode) << run.output;
    const size_t at = run.output.find("writes ");
    ASSERT_NE(std::string::npos, at) << run.output;
    // Skips the seven characters of "writes " to reach the number.
    const int writes = std::atoi(run.output.c_str() + at + 7);
    EXPECT_GE(writes, 1) << run.output;
    // 100,000 bytes sent piece by piece would take 10,000 writes. The lower bound of 1 shows that
    // the counter was really in the path.
    EXPECT_LE(writes, 10) << run.output;
}

namespace {

std::atomic<int> outputWrites{0};

ssize_t countingWrite(int fd, const void* data, size_t size)
{
    // Counts standard output alone; writes to other descriptors pass through uncounted.
    if (fd == 1)
        ++outputWrites;
    return platform::system::systemCalls().write(fd, data, size);
}

}  // namespace

TEST(FileStreamStandardChild, CountsItsOutputWrites)
{
    if (!platform::system::environmentValue("VANTO_STANDARD_CHILD"))
        GTEST_SKIP();
    {
        // Created before the scope and so destroyed after it: a write made when the pool releases
        // the stream is still counted.
        InjectedCalls calls({countingWrite, nullptr, nullptr});
        com::AutoreleaseScope scope;
        com::FileStream* output = com::FileStream::standardOutput();
        for (int piece = 0; piece < 10000; ++piece)
            put(output, "0123456789");
        // Forces out the last, partly filled buffer before the count is read.
        com::FileStream::flushStandardStreams();
    }
    // Goes to standard error because standard output is /dev/null here; the parent searches for
    // the word "writes " and reads the number after it.
    std::fprintf(stderr, "writes %d\n", outputWrites.load());
}

// Threads writing through streams of their own over standard output, one of them with message
// boxes between (which write what is held from that thread): every piece arrives whole and each
// thread's pieces in their order. The boxes' text is left out: a write of more than a pipe's
// atomic size may be interleaved with it.
TEST(FileStreamStandard, ThreadsWritingIntoAPipeLoseAndTearNothing)
{
    platform::CapturedRun run;
    {
        testing_support::EnvironmentScope child;
        child.set("VANTO_STANDARD_CHILD", "1");
        // Dropping standard error removes the text of the message boxes from the output, leaving
        // the pieces of the two threads.
        run = testing_support::runTool(
            {"/bin/sh", "-c", "\"$0\" --gtest_filter=FileStreamStandardChild.WritesFromThreads 2>/dev/null | cat",
             platform::executableFile()});
    }
    EXPECT_EQ(0, run.exitCode) << run.output;
    // The threads may interleave freely, so the output is searched from the start for each of
    // them, and order is demanded within one thread only.
    for (const char* thread : {"a", "b"}) {
        size_t at = 0;
        for (int piece = 0; piece < 3000; ++piece) {
            // Must be built exactly as in the child's writer. The dots behind the number keep
            // "<a1" from matching "<a10", and the closing bracket exposes a piece that was cut
            // short.
            const std::string mark = "<" + std::string(thread) + std::to_string(piece) + std::string(40, '.') + ">";
            const size_t found = run.output.find(mark, at);
            if (found == std::string::npos) {
                ADD_FAILURE() << mark << " missing, torn or out of order";
                // One lost piece is enough; going on could report thousands of failures that
                // follow from it.
                break;
            }
            at = found + mark.size();
        }
    }
}

TEST(FileStreamStandardChild, WritesFromThreads)
{
    if (!platform::system::environmentValue("VANTO_STANDARD_CHILD"))
        GTEST_SKIP();
    // Each thread has a scope and a stream object of its own, so what they share is the descriptor
    // and the bytes held for it. The scope ends inside the thread, which releases the stream
    // there.
    auto writer = [](const char* thread, bool boxes) {
        com::AutoreleaseScope scope;
        com::FileStream* output = com::FileStream::standardOutput();
        for (int piece = 0; piece < 3000; ++piece) {
            const std::string mark = "<" + std::string(thread) + std::to_string(piece) + std::string(40, '.') + ">";
            output->writeAll(mark.data(), int32_t(mark.size()));
            // True for pieces 0, 500, 1000 up to 2500, six boxes in all, each forcing out held
            // bytes while the other thread may be writing.
            if (boxes && piece % 500 == 0)
                platform::messageBox("Caption", "<box>", platform::MB_OK);
        }
    };
    std::thread a(writer, "a", false), b(writer, "b", true);
    a.join();
    b.join();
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

    // more() steps to the next entry and name() then describes it, so this uses up the search;
    // find has to be opened again before another use. A set is compared because a folder has no
    // fixed order.
    auto names = [](file::Find& find) {
        std::set<std::string> found;
        while (find.more())
            found.insert(find.name().cString());
        return found;
    };
    file::Find find;
    find.open(folder.path(), "*");
    // The hidden file and the folder sub are listed, but not d.txt inside sub: a search does not
    // descend.
    EXPECT_EQ(names(find), (std::set<std::string>{"a.csv", "B.CSV", "c.txt", ".hidden", "noext", "sub"}));
    find.open(folder.path(), "*.*");
    // "*.*" also matches names without a dot, noext and sub, so the count is the same as for "*".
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
    // The folder was given without its final "/" and the pattern had its own folder part; both
    // must come out joined with single separators.
    EXPECT_STREQ(find.path().cString(), (std::string(folder.path().cString()) + "sub/d.txt").c_str());
    EXPECT_EQ(find.size(), 1);
    EXPECT_FALSE(find.isDirectory());
    EXPECT_FALSE(find.more());

    // A pattern without wildcards finds the one entry of that name, here a folder.
    find.open(folder.path(), "sub");
    ASSERT_TRUE(find.more());
    EXPECT_TRUE(find.isDirectory());
    EXPECT_FALSE(find.isDots());

    find.open(folder.path(), "*.xls");  // no match: empty, no failure
    EXPECT_FALSE(find.more());

    file::Path missing = folder.file("missing");
    EXPECT_EQ(failureText([&] { find.open(missing, "*"); }),
              win32Lines(3, "file::Find::open()") + "\n - Folder: " + missing.cString() + "/\n - Pattern: *");
    // After a failed open the search is empty and can still be asked.
    EXPECT_FALSE(find.more());

    // The first * takes "xx", the second "YY", and ? needs exactly one character, the "Z". Without
    // it, as in the next line, nothing is left for ? and the match fails.
    EXPECT_TRUE(file::Find::matches("*a*b?", "xxaYYbZ"));
    EXPECT_FALSE(file::Find::matches("*a*b?", "xxaYYb"));
    EXPECT_TRUE(file::Find::matches("REPORT*.RTF", "report 2024.rtf"));
}

// Buffering ----------------------------------------------------------------------------------

namespace {

std::atomic<int> writeCalls{0};

ssize_t countedWrite(int fd, const void* data, size_t size)
{
    ++writeCalls;
    return platform::system::systemCalls().write(fd, data, size);
}

// Fails as write does on a full disk, by returning -1 with errno set. The stream reports it as
// code 112.
ssize_t fullDisk(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

// A close that the file system answers with a lost write: the descriptor is gone all the same.
int lostWriteAtClose(int fd)
{
    (void)platform::system::systemCalls().close(fd);
    // Set after the real close, which could change errno itself.
    errno = EIO;
    return -1;
}

}  // namespace

// Writes the numbers 0 to 99999 with a comma each, 588,890 bytes in 100,000 small calls, and
// checks that the system sees few writes and the file still holds every byte in order.
TEST(FileStreamBuffer, SmallWritesReachTheFileInBufferFulls)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("pieces.txt");
    std::string expected;
    {
        InjectedCalls calls({countedWrite, nullptr, nullptr});
        // The counter belongs to the whole file of tests, so it is reset before use.
        writeCalls = 0;
        com::FileStream* stream = com::FileStream::createAlways(path);
        for (int i = 0; i < 100000; ++i) {
            std::string piece = std::to_string(i) + ",";
            stream->writeAll(piece.data(), int32_t(piece.size()));
            expected += piece;
        }
        // The position counts bytes that are still in the buffer and have not reached the file.
        EXPECT_EQ(stream->position(), int32_t(expected.size()));
        // Closed while the counting write is still in place, so that the final partial buffer is
        // counted too.
        stream->close();
    }
    // One write for each full buffer and one more for the remainder.
    EXPECT_LE(writeCalls.load(), int(expected.size()) / com::FileStream::BufferSize + 1);
    EXPECT_EQ(streamtest::readFile(path.native()), expected);
}

// Each action in the table has to send out the held bytes before doing its own work, so it is the
// one that meets the full disk. The text must name the write with code 112, not the seek, size or
// close that brought it to light.
TEST(FileStreamBuffer, AWriteErrorFoundOnlyAtFlushOrCloseRaises)
{
    struct Case {
        const char* name;
        std::function<void(com::FileStream*)> action;
    };
    const Case cases[] = {
        {"close", [](com::FileStream* s) { s->close(); }},
        {"flush", [](com::FileStream* s) { s->flush(); }},
        {"seek", [](com::FileStream* s) { s->seekFromBeginning(0); }},
        {"size", [](com::FileStream* s) { s->getSize(); }},
        {"times", [](com::FileStream* s) { s->lastWriteTime(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        com::AutoreleaseScope scope;
        streamtest::TemporaryFolder folder;
        file::Path path = folder.file("full.txt");
        com::FileStream* stream = com::FileStream::openAlwaysReadWrite(path);
        // Put in place after the open, so that the stream is created with the real calls.
        InjectedCalls calls({fullDisk, nullptr, nullptr});
        stream->writeAll("twelve bytes", 12);  // taken into the buffer: nothing fails yet
        EXPECT_EQ(failureText([&] { c.action(stream); }),
                  "Write to file\n - File: " + std::string(path.cString()) + "\n" + win32Lines(112, "WriteFile"));
        // The failure was told once; the stream does not try the same bytes again later.
        stream->close();
        // Holds for the "close" case as well, where the failing close has already given up the
        // descriptor and the second one must pass quietly.
        EXPECT_EQ(stream->descriptor(), -1);
    }
}

TEST(FileStreamBuffer, AFailedCloseRaisesAfterTheDataWasWritten)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("closed.txt");
    com::FileStream* stream = com::FileStream::createNew(path);
    // Still in the buffer here. The close below writes it with the real write, since a null entry
    // in the table leaves that call alone, and then fails at the closing itself.
    stream->writeAll("data", 4);
    {
        InjectedCalls calls({nullptr, nullptr, nullptr, lostWriteAtClose});
        EXPECT_EQ(failureText([&] { stream->close(); }),
                  "Close file\n - File: " + std::string(path.cString()) + "\n" + win32Lines(1117, "CloseHandle"));
    }
    // The descriptor is forgotten even though the close failed: the system may already have given
    // its number to another file, which a second attempt would close.
    EXPECT_EQ(stream->descriptor(), -1);
    stream->close();  // closed already: nothing to do
    EXPECT_EQ(streamtest::readFile(path.native()), "data");
    // A write after the close fails instead of holding bytes that nothing would write.
    EXPECT_EQ(failureText([&] { stream->writeAll("more", 4); }),
              "Write to file\n - File: " + std::string(path.cString()) + "\n" + win32Lines(6, "WriteFile"));
}

// Every way a file is written at a name a person or a caller chose replaces what stands there: a
// link at the name (to another file of the person's), or a second name of another file, is
// replaced by the new file, and the other file keeps its bytes and its mode. A created-always file
// whose close fails leaves the old file as it was, and no new file beside it.
TEST(FileStreamOpen, AFileWrittenAtANameReplacesALinkThereAndNeverWritesThroughIt)
{
    // Turns an opener into an action that opens, writes "saved" and closes. The pointer is
    // captured by value because the action is called after viaStream has returned.
    const auto viaStream = [](com::FileStream* (*open)(const file::Path&)) {
        return [open](const file::Path& path) {
            com::FileStream* stream = open(path);
            stream->writeAll("saved", 5);
            stream->close();
        };
    };
    struct Case {
        const char* what;
        std::function<void(const file::Path&)> write;
    };
    const Case cases[] = {
        {"created always", viaStream(com::FileStream::createAlways)},
        {"created private (a report's Save As, the import errors' Save)", viaStream(com::FileStream::createPrivate)},
        {"opened to read and write, created always",
         [](const file::Path& path) {
             com::FileStream* stream = com::FileStream::open(path, com::FileStream::Read | com::FileStream::Write, 0,
                                                             com::FileStream::CreateAlways, 0);
             stream->writeAll("saved", 5);
             stream->close();
         }},
        {"copied over",
         [](const file::Path& path) {
             // The source lies in the same folder and is removed afterwards, since the check below
             // expects two names there.
             const std::string source = path.native() + ".source";
             streamtest::writeFile(source, "saved");
             file::Path::fromNative(source).copyTo(path, true);
             (void)platform::removeFile(source);
         }},
        {"written whole",
         [](const file::Path& path) { ASSERT_TRUE(platform::writePrivateFile(path.native(), "saved")); }},
    };
    for (const Case& c : cases) {
        // True puts a symbolic link at the chosen name, false a hard link, which is a second name
        // for the same file.
        for (const bool symbolic : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (symbolic ? ", a link at the name" : ", a second name of a file"));
            com::AutoreleaseScope scope;
            streamtest::TemporaryFolder folder;
            const std::string other = folder.native() + "other.txt";
            streamtest::writeFile(other, "another file of the person's");
            ASSERT_TRUE(platform::system::chmod(other, 0644));
            const file::Path chosen = folder.file("chosen.txt");
            ASSERT_TRUE(symbolic ? platform::system::symlink(other, chosen.native())
                                 : platform::system::link(other, chosen.native()));
            c.write(chosen);
            EXPECT_EQ(streamtest::readFile(other), "another file of the person's");
            EXPECT_EQ(0644u, platform::filePermissions(other).value());
            // lstat looks at the name itself. stat would follow a symbolic link left standing and
            // report the regular file behind it.
            const struct stat standing = platform::system::lstat(chosen.native()).value();
            EXPECT_TRUE(S_ISREG(standing.st_mode));
            // Decides the hard link case: such a name is a regular file either way, and just a
            // different inode number shows that it no longer shares the other file.
            EXPECT_NE(standing.st_ino, platform::system::lstat(other).value().st_ino);
            EXPECT_EQ(streamtest::readFile(chosen.native()), "saved");
            // other.txt and chosen.txt; a helper file left over from the replacement would make it
            // three.
            EXPECT_EQ(platform::folderNames(folder.native()).value().size(), 2u);
        }
    }
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const file::Path path = folder.file("kept.txt");
    streamtest::writeFile(path.native(), "old");
    // The second half: nothing may change at the name until the close has succeeded. The failing
    // close here must leave "old" in place, unlike createNew above, where the data stays after a
    // failed close.
    com::FileStream* stream = com::FileStream::createAlways(path);
    stream->writeAll("data", 4);
    {
        InjectedCalls calls({nullptr, nullptr, nullptr, lostWriteAtClose});
        EXPECT_NE(failureText([&] { stream->close(); }), "");
    }
    EXPECT_EQ(streamtest::readFile(path.native()), "old");
    EXPECT_EQ(platform::folderNames(folder.native()).value(), std::vector<std::string>{"kept.txt"});
}

TEST(FileStreamBuffer, AStreamReleasedWithAFailingFlushTellsTheStandardError)
{
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("released.txt");
    // Declared outside the inner block so that it is still in force when the pool releases the
    // stream. Its null entries let the open run on the real calls.
    InjectedCalls calls({nullptr, nullptr, nullptr});
    std::string told;
    {
        com::AutoreleaseScope scope;
        com::FileStream::createAlways(path)->writeAll("lost", 4);
        // Swapped in once "lost" is in the buffer, so the first write to fail is the one made at
        // release.
        platform::system::replaceCalls({fullDisk, nullptr, nullptr});
        // Has to begin before the block ends, because the message is printed while the scope is
        // being destroyed. No caller is left there to receive an exception, so the error goes to
        // standard error.
        testing::internal::CaptureStderr();
    }  // the pool releases the stream, which flushes and closes
    told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("FileStream: closing at release failed"), std::string::npos) << told;
    EXPECT_NE(told.find("Write to file"), std::string::npos) << told;
}

// The buffered file answers every call as a memory stream does, over a random mix of small and
// large reads and writes, seeks, size changes and queries.
TEST(FileStreamBuffer, AnswersAsAnUnbufferedStreamWould)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("mixed.bin");
    com::FileStream* file = com::FileStream::openAlwaysReadWrite(path);
    com::MemoryStream* model = com::MemoryStream::create(0);
    // The fixed seed repeats the same sequence in each run, so a failure traced to a step can be
    // reproduced.
    std::mt19937 random(2107);
    // Gives 0 to n - 1, and 0 for n of zero or less, which avoids a remainder by zero.
    auto below = [&](int n) { return n > 0 ? int(random() % unsigned(n)) : 0; };
    // Chosen around the buffer's limits: far below it, one byte short, exactly full, and more than
    // two buffers at once.
    const int sizes[] = {1,
                         3,
                         100,
                         4000,
                         com::FileStream::BufferSize - 1,
                         com::FileStream::BufferSize,
                         com::FileStream::BufferSize * 2 + 7};
    // Three buffers hold the largest transfer, two buffers and 7 bytes.
    std::vector<char> bytes(size_t(com::FileStream::BufferSize) * 3), fromFile(bytes.size()), fromModel(bytes.size());
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        // Taken from the model before the step; the ranges of the seeks and sizes below are
        // computed from them.
        int32_t size = model->getSize(), at = model->position();
        switch (below(8)) {
        case 0:
        case 1: {
            // The + 1 makes both ends possible, an empty write and one of the full chosen size.
            int n = below(sizes[below(7)] + 1);
            for (int i = 0; i < n; ++i)
                bytes[size_t(i)] = char(random());
            file->writeAll(bytes.data(), n);
            model->writeAll(bytes.data(), n);
            break;
        }
        case 2:
        case 3: {
            int n = below(sizes[below(7)] + 1);
            // Different starting values, so that two reads that both left their count unset could
            // not pass as equal.
            int32_t a = -1, b = -2;
            file->read(fromFile.data(), n, a);
            model->read(fromModel.data(), n, b);
            ASSERT_EQ(a, b);
            // Compares the bytes read and no more; what lies behind them is left from earlier
            // steps.
            ASSERT_EQ(0, std::memcmp(fromFile.data(), fromModel.data(), size_t(a)));
            break;
        }
        case 4: {
            int32_t to = below(size + 1);
            ASSERT_EQ(file->seekFromBeginning(to), model->seekFromBeginning(to));
            break;
        }
        case 5: {
            // Picks a target from 0 to size and subtracts the position. With size 100 and position
            // 40 the step lies between -40 and 60, so the seek stays inside the file.
            int32_t by = below(size + 1) - at;
            ASSERT_EQ(file->seekFromCurrent(by), model->seekFromCurrent(by));
            break;
        }
        case 6: {
            // Ranges from 0 to size + 1999, so the file shrinks, cutting the position back with
            // it, or grows by bytes that later reads must find equal in both streams.
            int32_t to = below(size + 2000);
            file->setSize(to);
            model->setSize(to);
            break;
        }
        default: {
            int32_t back = -below(size + 1);
            ASSERT_EQ(file->seekFromEnd(back), model->seekFromEnd(back));
            break;
        }
        }
        ASSERT_EQ(file->position(), model->position());
        ASSERT_EQ(file->getSize(), model->getSize());
    }
    // Closed first, so that the file read back below contains what was still held.
    file->close();
    std::string whole = streamtest::readFile(path.native());
    // Must hold before the comparison at the end, which walks both sequences by the length of the
    // first.
    ASSERT_EQ(int32_t(whole.size()), model->getSize());
    model->seekFromBeginning(0);
    std::vector<char> all(whole.size());
    model->readAll(all.data(), int32_t(all.size()));
    EXPECT_TRUE(std::equal(all.begin(), all.end(), whole.begin()));
}
