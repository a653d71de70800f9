// Directory entries: names, kinds, order, finding, the directory's size, streams and seeking.
#include <gtest/gtest.h>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"

namespace poifs_entry_test {

using spreadsheettest::contentOf;
using spreadsheettest::hasLines;
using streamtest::failureText;

// Reads the 16-bit size at offset 64 of the raw entry, lowest byte first. It counts bytes, not
// characters, and includes the terminating zero.
int nameSize(poifs::Entry* entry)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(entry->drive()->property(entry->number())) + 64;
    return p[0] | (p[1] << 8);
}

class PoifsEntry : public ::testing::Test {
protected:
    poifs::Drive* create(const char* name = "book.xls") { return poifs::Drive::createNew(folder.file(name)); }
    // Closes first, as the file is at its path only then. The result is a second drive; the one
    // passed in remains a separate object.
    poifs::Drive* reopen(poifs::Drive* drive)
    {
        drive->close();
        return poifs::Drive::open(drive->path());
    }
    // Must stay above `scope`: members are destroyed in reverse order, so the drives are released
    // while their folder still exists.
    streamtest::TemporaryFolder folder;
    com::AutoreleaseScope scope;
};

TEST_F(PoifsEntry, NamesAreCutTo31Characters)
{
    poifs::Drive* drive = create();
    poifs::Entry* shortName = drive->root()->createFile("Workbook");
    poifs::Entry* longName = drive->root()->createFile("A name of forty characters, exactly so!!");
    // Eight characters and the terminator at two bytes each make 18.
    EXPECT_EQ(nameSize(shortName), 18);
    // 31 characters and the terminator make 64 bytes, which fills the name field.
    EXPECT_EQ(nameSize(longName), 64);
    EXPECT_EQ(longName->name(), com::String("A name of forty characters, exa"));
    poifs::Drive* reopened = reopen(drive);
    poifs::Entry* found = nullptr;
    // The cut name is what the file keeps, so it is also what a search must ask for.
    EXPECT_TRUE(reopened->root()->find("a name of forty characters, EXA", found));
}

TEST_F(PoifsEntry, ChildrenAreInNameOrderAndFoundIgnoringCase)
{
    poifs::Drive* drive = create();
    drive->root()->createFile("b");
    drive->root()->createFolder("a");
    drive->root()->createFile("C");
    // The list is complete before the first round, so `drive` is already closed when it is walked:
    // its entries must still be readable then.
    for (poifs::Drive* each : {drive, reopen(drive)}) {
        std::string names;
        poifs::Entry::Iterate children(each);
        poifs::Entry* child;
        while (children.next(child))
            names += std::string(child->name().cString()) + (child->isFolder() ? "/ " : " ");
        // Order goes by character code, where the capital "C" comes before "a", although the
        // searches below ignore case.
        EXPECT_EQ(names, "C a/ b ");
        poifs::Entry* found = nullptr;
        EXPECT_TRUE(each->root()->find("c", found));
        EXPECT_FALSE(each->root()->findFolder("c", found));
        EXPECT_TRUE(each->root()->findFolder("A", found));
        EXPECT_FALSE(each->root()->findFile("A", found));
        EXPECT_FALSE(each->root()->find("d", found));
    }
}

TEST_F(PoifsEntry, ACreatedFileHasRoomForThreeEntries)
{
    poifs::Drive* drive = create();
    poifs::Entry* folderEntry = drive->root()->createFolder("Folder");
    folderEntry->createFile("One");
    drive->root()->createFile("Two");
    // The directory is one block of four 128-byte entries and the root takes one. The folder,
    // "One" and "Two" fill the other three; the limit is for the whole drive, not for each folder.
    EXPECT_EQ(failureText([&] { folderEntry->createFile("Three"); }), "Do not know how to extend Property Table yet!");
}

TEST_F(PoifsEntry, ANameAFolderHoldsIsRefused)
{
    poifs::Drive* drive = create();
    drive->root()->createFile("Workbook");
    // The new entry differs in both case and kind, and neither makes the name free.
    EXPECT_EQ(failureText([&] { drive->root()->createFolder("WORKBOOK"); }), "Entry already exists\n - Name: WORKBOOK");
}

TEST_F(PoifsEntry, StreamsSeekUpToTheirSize)
{
    poifs::Drive* drive = create();
    poifs::Stream* stream = drive->root()->createFile("Data")->openWrite();
    stream->writeAll("0123456789", 10);
    // The position right after the last byte is allowed; 11 is the first one refused.
    EXPECT_EQ(stream->seekFromBeginning(10), 10);
    EXPECT_EQ(stream->seekFromEnd(-4), 6);
    EXPECT_EQ(stream->seekFromCurrent(2), 8);
    EXPECT_EQ(failureText([&] { stream->seekFromBeginning(11); }), "Seek past end-of-file");
    // From position 8 this would lead to -1.
    EXPECT_EQ(failureText([&] { stream->seekFromCurrent(-9); }), "Seek before start-of-file");
    char two[3] = {};
    int32_t read = 0;
    stream->read(two, 3, read);
    // Two bytes come back where three were asked for, which is no failure at the end of a stream.
    // That they are "89" also shows that the two refused seeks left the position at 8.
    EXPECT_EQ(std::string(two, size_t(read)), "89");
    EXPECT_TRUE(hasLines(failureText([&] { stream->setSize(4); }), {" - Function: com::Stream::setSize()"}));
}

TEST_F(PoifsEntry, AFileHasOneWriterAtATime)
{
    poifs::Drive* drive = create();
    poifs::Entry* file = drive->root()->createFile("Data");
    {
        // The writer is released with this scope, which is what lets the file be opened again
        // below.
        com::AutoreleaseScope inner;
        file->openWrite()->writeAll("abc", 3);
        EXPECT_TRUE(hasLines(failureText([&] { file->openWrite(); }), {" - Assertion: _fileIsOpen==0"}));
        // A reader is refused as well while the writer is open.
        EXPECT_TRUE(hasLines(failureText([&] { file->openRead(); }), {" - Assertion: _fileIsOpen==0"}));
    }
    EXPECT_EQ(contentOf(file->openRead()), "abc");
}

TEST_F(PoifsEntry, ReadOnlyDrivesAndDetachedEntriesRefuseChanges)
{
    poifs::Drive* drive = create();
    drive->root()->createFile("Data")->openWrite()->writeAll("abc", 3);
    // A drive opened from an existing file is read-only, so each change below is stopped by the
    // same assertion.
    poifs::Drive* reopened = reopen(drive);
    poifs::Entry* data = reopened->root()->child(0);
    EXPECT_TRUE(hasLines(failureText([&] { data->openWrite(); }), {" - Assertion: !_drive->isReadOnly()"}));
    EXPECT_TRUE(
        hasLines(failureText([&] { reopened->root()->createFile("More"); }), {" - Assertion: !_drive->isReadOnly()"}));
    EXPECT_TRUE(hasLines(failureText([&] { data->destroy(); }), {" - Assertion: !_drive->isReadOnly()"}));

    // Keeps the entry alive after the inner scope has released its drive.
    com::Retained<poifs::Entry> kept;
    {
        com::AutoreleaseScope inner;
        poifs::Drive* other = create("other.xls");
        kept = other->root()->createFile("Data");
        EXPECT_EQ(failureText([&] { kept->destroy(); }), "Not Implemented\n - Function: poifs::Entry::destroy()");
    }
    // The entry does not keep its drive alive; its pointer is cleared when the drive goes, so
    // later use meets an assertion and not freed memory.
    EXPECT_EQ(kept->drive(), nullptr);
    EXPECT_TRUE(hasLines(failureText([&] { kept->openRead(); }), {" - Assertion: _drive!=0"}));
}

TEST_F(PoifsEntry, BiffReadersAndWritersWorkOnFiles)
{
    poifs::Drive* drive = create();
    biff::Writer* writer = drive->root()->createFile("Workbook")->biffWriter(&spreadsheettest::testTypes);
    writer->begin(0x0809);
    writer->write16(0x0600);
    writer->finish();
    poifs::Drive* reopened = reopen(drive);
    poifs::Entry* workbook = nullptr;
    ASSERT_TRUE(reopened->root()->findFile("workbook", workbook));
    // One short record was written, yet the stream has 4,096 bytes: it is filled up to the
    // smallest size that is not saved in the mini stream.
    EXPECT_EQ(workbook->size(), 4096u);
    biff::Reader* reader = workbook->biffReader(&spreadsheettest::testTypes);
    reader->expectRecord(0x0809);
    reader->expect16(0x0600);
    // The filling after the record must not be taken for further records.
    EXPECT_FALSE(reader->next());
}

}  // namespace poifs_entry_test
