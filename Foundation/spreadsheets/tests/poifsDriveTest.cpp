// Creating, saving and reopening compound files: the image in memory, the files other programs
// read (python3's olefile, strict about defects, and gsf), and saves that fail.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "io/comFileStream.h"
#include "platform/System.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"

namespace poifs_drive_test {

using spreadsheettest::contentOf;
using spreadsheettest::hasLines;
using spreadsheettest::ListedEntry;
using spreadsheettest::patternBytes;
using streamtest::failureText;

// Reads the header in the drive's memory, lowest byte first, without saving. The image's address
// is asked for at each call, so nothing here relies on it staying put while the drive grows.
uint32_t headerField(poifs::Drive* drive, int offset)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(drive->image()) + offset;
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Writes the bytes in pieces of uneven sizes, as a record writer does.
void writeInPieces(com::Stream* stream, const std::string& bytes)
{
    // The pieces are 1, 8, 57, 400, 2801, 3226 and so on. The remainder plus 1 lies between 1 and
    // 8191, so the loop always moves on. `at` must advance by the old piece before the next is
    // computed, or bytes would be skipped. The last piece is cut to what is left, and for empty
    // bytes nothing is written at all.
    for (size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 7 % 8191 + 1)
        stream->writeAll(bytes.data() + at, int32_t(std::min(piece, bytes.size() - at)));
}

// Whether `gsf list` shows a file of the name and size (its lines: kind, size, name).
bool listsFile(const std::string& listing, const std::string& name, size_t size)
{
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, listedName;
        size_t listedSize = 0;
        // A line that does not parse as word, number, word, such as a heading, is passed over. The
        // name ends at the first space, so this works only for names of one word.
        if (fields >> kind >> listedSize >> listedName && kind == "f" && listedName == name && listedSize == size)
            return true;
    }
    return false;
}

// Callers expect at most one name, so the order in which the search yields them does not matter.
std::vector<std::string> folderContent(const streamtest::TemporaryFolder& folder)
{
    std::vector<std::string> names;
    file::Find find;
    find.open(folder.path(), "*");
    while (find.more())
        names.push_back(find.name().cString());
    return names;
}

TEST(PoifsDrive, ANewFileHasItsBatBlockAndDirectory)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    poifs::Drive* drive = poifs::Drive::createNew(folder.file("new.xls"));
    // The starting point for the counts here and in the test of the largest stream.
    EXPECT_EQ(drive->blockCount(), 3);
    // A BAT block has an entry for itself, which carries a mark in place of a link.
    EXPECT_EQ(drive->nextBlock(0), poifs::Drive::BatBlockMark);
    // The directory is a chain of one block, so its first entry already ends it.
    EXPECT_EQ(drive->nextBlock(1), poifs::Drive::EndOfChain);
    EXPECT_EQ(drive->root()->name(), com::String("Root Entry"));
    EXPECT_EQ(drive->root()->childCount(), 0);
    // One 1,024-byte stream: the BAT block, the directory and two stream blocks.
    drive->root()->createFile("Workbook")->openWrite()->writeAll(patternBytes(1024).data(), 1024);
    // 1,024 bytes fill two blocks exactly and take no third, so 3 becomes 5. Though the stream is
    // below 4,096 bytes it lies in whole blocks for now: small streams move to the mini stream
    // when the drive is saved.
    EXPECT_EQ(drive->blockCount(), 5);
    // Offset 44 holds the number of BAT blocks; one is enough for 128 blocks.
    EXPECT_EQ(headerField(drive, 44), 1u);
}

TEST(PoifsDrive, WritingLinksBlocksInTheBat)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    poifs::Drive* drive = poifs::Drive::createNew(folder.file("linked.xls"));
    poifs::Entry* file = drive->root()->createFile("Data");
    poifs::Stream* stream = file->openWrite();
    // 513 is the smallest size that needs a second block, and so the smallest that makes a link.
    stream->writeAll(patternBytes(513).data(), 513);
    // An ASSERT, since the next lines index the chain's second element.
    ASSERT_EQ(stream->chain().size(), 2u);
    EXPECT_EQ(drive->nextBlock(stream->chain()[0]), stream->chain()[1]);
    EXPECT_EQ(drive->nextBlock(stream->chain()[1]), poifs::Drive::EndOfChain);
    EXPECT_EQ(file->size(), 513u);
    // Inside the size a write overwrites; the stream never shrinks.
    stream->seekFromBeginning(500);
    // Bytes 500 to 502 change, all below 513, so neither the size nor the chain may move.
    stream->writeAll("xyz", 3);
    EXPECT_EQ(stream->getSize(), 513);
    // The five bytes from 499 on are the old one before the write, the three new ones and the old
    // one after it; an offset wrong by one in either direction shows.
    EXPECT_EQ(contentOf(stream).substr(499, 5),
              patternBytes(513).substr(499, 1) + "xyz" + patternBytes(513).substr(503, 1));
}

// A "Workbook" stream of each size, saved and read back by olefile, gsf and our own reader. From
// about 6.8 MiB on the BAT needs DIFAT blocks; below 4,096 bytes the stream is saved in the mini
// stream.
class PoifsRoundTrip : public ::testing::TestWithParam<size_t> {};

TEST_P(PoifsRoundTrip, OtherProgramsAndOurReaderReadTheSameBytes)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("book.xls");
    std::string bytes = patternBytes(GetParam());
    poifs::Drive* drive = poifs::Drive::createNew(path);
    writeInPieces(drive->root()->createFile("Workbook")->openWrite(), bytes);
    // The other programs read the file at its path, which is complete only after close.
    drive->close();

    std::vector<ListedEntry> expected{{"Workbook", false, bytes}};
    EXPECT_EQ(spreadsheettest::listWithOlefile(path.native()), expected);
    // From gsf only the kind, name and size are checked; the bytes themselves are compared through
    // olefile and our reader.
    std::string listed = spreadsheettest::gsfList(path.native());
    EXPECT_TRUE(listsFile(listed, "Workbook", bytes.size())) << listed;
    poifs::Drive* reopened = poifs::Drive::open(path);
    EXPECT_EQ(spreadsheettest::listWithOurReader(reopened), expected);
    poifs::Entry* workbook = nullptr;
    // Asks in capitals to cover the search without regard to case as well. An ASSERT, since
    // `workbook` would stay null on failure and is used in the next line.
    ASSERT_TRUE(reopened->root()->findFile("WORKBOOK", workbook));
    // The limit itself is outside: a stream of exactly 4,096 bytes goes into ordinary blocks.
    EXPECT_EQ(workbook->openRead()->isInMiniStream(), bytes.size() < 4096);
    // Offset 72 holds the number of DIFAT blocks. 109 BAT slots of 128 entries for 512-byte blocks
    // cover 7,143,424 bytes. The BAT and the directory need entries too, so the true limit for a
    // stream is a little lower; a size close to this product would not suit the comparison.
    EXPECT_EQ(headerField(reopened, 72) > 0, bytes.size() > 109 * 128 * 512);
}

// The empty stream, one in the mini stream, the first size outside it, one with several BAT
// blocks, and one past the header's BAT slots.
INSTANTIATE_TEST_SUITE_P(Sizes, PoifsRoundTrip, ::testing::Values(0, 100, 4096, 1 << 20, 8 << 20));

TEST(PoifsDrive, FoldersNamesAndSmallStreamsReachOtherPrograms)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("tree.xls");
    // Different seeds give the two streams different bytes, so blocks mixed up between them would
    // be noticed.
    std::string workbook = patternBytes(5000, 2), small = patternBytes(100, 3);
    poifs::Drive* drive = poifs::Drive::createNew(path);
    writeInPieces(drive->root()->createFile("Workbook")->openWrite(), workbook);
    // Byte 0x80 is the euro sign in Windows-1252. The readers list names in UTF-8, where it is E2
    // 82 AC, so the name must have been converted on its way into the file.
    poifs::Stream* stream = drive->root()->createFolder("Daten \x80")->createFile("Small")->openWrite();
    stream->writeAll(small.data(), int32_t(small.size()));
    // Saved once with the small stream in the mini stream, then again after it grew past it.
    drive->flush();
    std::string grown = small + patternBytes(4000, 4);
    // The stream stays open across the flush and goes on at its position, 100. Only the bytes
    // after the first 100 are written, which gives 4,100, just over the 4,096 limit, so the second
    // save has to put it in ordinary blocks.
    stream->writeAll(grown.data() + 100, 4000);
    drive->close();
    // A folder is listed before its content, with an empty string for its bytes, and paths are
    // joined by a slash.
    std::vector<ListedEntry> expected{
        {"Daten \xE2\x82\xAC", true, ""}, {"Daten \xE2\x82\xAC/Small", false, grown}, {"Workbook", false, workbook}};
    EXPECT_EQ(spreadsheettest::listWithOlefile(path.native()), expected);
    EXPECT_EQ(spreadsheettest::listWithOurReader(poifs::Drive::open(path)), expected);
}

TEST(PoifsDrive, SeveralSmallStreamsShareTheMiniStream)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("small.xls");
    poifs::Drive* drive = poifs::Drive::createNew(path);
    std::vector<ListedEntry> expected;
    for (int i = 0; i < 3; ++i) {
        std::string name = std::string(1, char('A' + i));
        // The sizes are 1,000, 2,500 and 4,000, all below 4,096. They need 16, 40 and 63 mini
        // blocks of 64 bytes, together 7,616 bytes, so the mini stream itself must run over 15
        // ordinary blocks.
        std::string bytes = patternBytes(size_t(1000 + 1500 * i), uint32_t(i));
        drive->root()->createFile(name.c_str())->openWrite()->writeAll(bytes.data(), int32_t(bytes.size()));
        // Created in the order of their names, so this list already has the order in which the
        // readers answer.
        expected.push_back({name, false, bytes});
    }
    drive->close();
    EXPECT_EQ(spreadsheettest::listWithOlefile(path.native()), expected);
    EXPECT_EQ(spreadsheettest::listWithOurReader(poifs::Drive::open(path)), expected);
}

TEST(PoifsDrive, OpensStreamsAndNamesWhatItCannotOpen)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("book.xls");
    poifs::Drive* drive = poifs::Drive::createNew(path);
    drive->root()->createFile("Workbook")->openWrite()->writeAll(patternBytes(6000).data(), 6000);
    drive->close();
    com::Stream* file = com::FileStream::openForRead(path);
    std::vector<ListedEntry> expected{{"Workbook", false, patternBytes(6000)}};
    EXPECT_EQ(spreadsheettest::listWithOurReader(poifs::Drive::openStream(file, nullptr)), expected);
    // Four bytes are also shorter than a header, yet the message is about the magic number: that
    // is looked at first. A stream has no path, so there is no line for the file.
    EXPECT_EQ(failureText([] { poifs::Drive::openStream(spreadsheettest::memoryStream("PK\3\4"), nullptr); }),
              "Could not open poifs stream\nWrong Magic Number");
    // Win32 error 2 is "file not found".
    EXPECT_TRUE(hasLines(failureText([&] { poifs::Drive::open(folder.file("missing.xls")); }),
                         {"Could not open poifs file", " - File: " + std::string(folder.file("missing.xls").cString()),
                          " - Win32 # 2", " - Function: CreateFile"}));
}

// A stream's size is 32-bit: a write that would carry it past 2 GiB − 1 bytes is refused before
// a byte of it is taken (the count alone decides, so the data is never read), and the stream
// stays as it was.
TEST(PoifsDrive, AWritePastTheLargestStreamIsRefusedWhole)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    poifs::Drive* drive = poifs::Drive::createNew(folder.file("large.xls"));
    poifs::Stream* stream = drive->root()->createFile("Workbook")->openWrite();
    stream->writeAll("ab", 2);
    const char* data = "c";
    // Starts at a value no write reports, so the 0 expected below must have been set by the
    // refused call.
    int32_t written = -1;
    // The 2 bytes already there and 2,147,483,646 more make 2,147,483,648, one above the limit.
    // That sum does not fit in 32 signed bits, so the check has to be made without overflowing.
    std::string text = failureText([&] { stream->write(data, poifs::Drive::LargestStream - 1, written); });
    EXPECT_TRUE(hasLines(text, {"Stream is too large", " - Size: 2147483648 bytes", " - Largest: 2147483647 bytes"}))
        << text;
    EXPECT_EQ(written, 0);
    EXPECT_EQ(stream->getSize(), 2);
    // Three blocks of the new drive and one for "ab": the refused write took none.
    EXPECT_EQ(drive->blockCount(), 4);
}

TEST(PoifsDrive, CreateNewRefusesAnExistingFile)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("taken.xls");
    streamtest::writeFile(path.native(), "mine");
    std::string text = failureText([&] { poifs::Drive::createNew(path); });
    // Error 80 is "file exists". The refusal comes when the drive is created, before any content
    // could be written and lost.
    EXPECT_EQ(text,
              "Could not create poifs file\n - File: " + std::string(path.cString()) + "\n" +
                  streamtest::win32Lines(80, "using CreateFile"));
    EXPECT_EQ(streamtest::readFile(path.native()), "mine");
    // A refused creation leaves no working file beside the existing one.
    EXPECT_EQ(folderContent(folder), std::vector<std::string>{"taken.xls"});
}

// The destination changes only when the save is complete.
TEST(PoifsDrive, CreateAlwaysReplacesTheFileAtClose)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("book.xls");
    streamtest::writeFile(path.native(), "old");
    poifs::Drive* drive = poifs::Drive::createAlways(path);
    // The temporary string lives to the end of the full expression, and so through the write.
    drive->root()->createFile("Workbook")->openWrite()->writeAll(std::string(5000, 'w').data(), 5000);
    drive->flush();
    // A flush does write the drive out, but not to the destination, which still has its old bytes.
    EXPECT_EQ(streamtest::readFile(path.native()), "old");
    drive->close();
    EXPECT_EQ(contentOf(poifs::Drive::open(path)->root()->child(0)->openRead()), std::string(5000, 'w'));
    // The working file must be gone after close, with only the destination left.
    EXPECT_EQ(folderContent(folder), std::vector<std::string>{"book.xls"});
}

TEST(PoifsDrive, AFileMadeMeanwhileIsKeptAndTheSaveFails)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("book.xls");
    poifs::Drive* drive = poifs::Drive::createNew(path);
    // The path was free at createNew, so the clash can be found only when close moves the finished
    // file into place. That is why the failing function is MoveFileEx here and CreateFile in the
    // test of an existing file.
    streamtest::writeFile(path.native(), "theirs");
    std::string text = failureText([&] { drive->close(); });
    EXPECT_TRUE(hasLines(text,
                         {"Could not create poifs file", " - File: " + std::string(path.cString()), " - Win32 # 80",
                          " - Function: MoveFileEx"}));
    EXPECT_EQ(streamtest::readFile(path.native()), "theirs");
    // The failed move also takes the working file away.
    EXPECT_EQ(folderContent(folder), std::vector<std::string>{"book.xls"});
    // After a failed close the drive takes no more changes.
    EXPECT_TRUE(drive->isReadOnly());
}

TEST(PoifsDrive, ADriveReleasedWithoutCloseLeavesNothing)
{
    // Declared outside the inner block so that the folder is still there to be looked at once the
    // drive has been released.
    streamtest::TemporaryFolder folder;
    {
        com::AutoreleaseScope scope;
        poifs::Drive* drive = poifs::Drive::createNew(folder.file("book.xls"));
        drive->root()->createFile("Workbook")->openWrite()->writeAll("abc", 3);
        drive->flush();
        // Proves that the flush left something on disk; otherwise the empty folder expected below
        // would show nothing.
        EXPECT_EQ(folderContent(folder).size(), 1u);
    }
    EXPECT_EQ(folderContent(folder), std::vector<std::string>{});
}

// A file-size limit makes the writes fail (EFBIG; SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because SIGXFSZ ends the process by
    // default. The limit holds for the whole process, so an object of this class should live only
    // around the call that is to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        _signal = platform::system::setSignalHandler(SIGXFSZ, SIG_IGN).value();
        platform::Result<struct rlimit> saved = platform::system::getrlimit(RLIMIT_FSIZE);
        EXPECT_TRUE(saved) << saved.error().message();
        _saved = *saved;
        struct rlimit limit = _saved;
        // Only the soft limit is lowered. With the hard limit unchanged, the process may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        EXPECT_TRUE(platform::system::setrlimit(RLIMIT_FSIZE, limit));
    }
    // Undoes the steps in reverse: the limit is lifted while the signal is still ignored.
    ~FileSizeLimit()
    {
        (void)platform::system::setrlimit(RLIMIT_FSIZE, _saved);
        (void)platform::system::setSignalHandler(SIGXFSZ, _signal);
    }

private:
    struct rlimit _saved;
    platform::system::SignalHandler _signal;
};

TEST(PoifsDrive, AFailedSaveIsReportedAndLeavesNoFile)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("book.xls");
    poifs::Drive* drive = poifs::Drive::createNew(path);
    std::string bytes = patternBytes(1 << 20);
    drive->root()->createFile("Workbook")->openWrite()->writeAll(bytes.data(), int32_t(bytes.size()));
    std::string text;
    {
        // 65,536 bytes are far less than the stream's 1 MiB, so the save starts and fails on the
        // way. The block ends before the checks, so the old limit is back by then.
        FileSizeLimit limit(65536);
        text = failureText([&] { drive->close(); });
    }
    EXPECT_TRUE(hasLines(text,
                         {"Could not create poifs file", " - File: " + std::string(path.cString()), "Win32 error",
                          " - Function: WriteFile"}));
    // The partly written file is removed too.
    EXPECT_EQ(folderContent(folder), std::vector<std::string>{});

    // The first write already, when the drive is created.
    {
        // 1,000 bytes do not even hold the header and one block, 1,024 together. The same path can
        // be used again because the failed save left nothing there; otherwise the failure would
        // come from CreateFile.
        FileSizeLimit limit(1000);
        text = failureText([&] { poifs::Drive::createNew(path); });
    }
    EXPECT_TRUE(hasLines(
        text, {"Could not create poifs file", " - File: " + std::string(path.cString()), " - Function: WriteFile"}));
    EXPECT_EQ(folderContent(folder), std::vector<std::string>{});
}

}  // namespace poifs_drive_test
