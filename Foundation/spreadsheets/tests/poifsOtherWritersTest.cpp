// Compound files that other programs write read as python3's olefile reads them: LibreOffice's
// workbooks (small streams from the mini stream, a large file's BAT through DIFAT blocks, workbook
// streams that frame as BIFF records from start to end) and gsf's archives of a folder (a
// directory of more than 128 entries, storages within storages).
#include <gtest/gtest.h>

#include <fstream>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "platform/System.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"

namespace poifs_other_writers_test {

// A CSV file of `rows` rows of text and numbers in eight columns (UTF-8, as LibreOffice reads it);
// 65,000 rows make a workbook of about 10 MB, whose BAT needs a DIFAT block.
void writeTable(const std::string& path, int rows)
{
    std::ofstream out(path);
    out << "Name,Number,Value,Text,A,B,C,D\n"
        << "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 dash,1,0.5,caf\xC3\xA9,,,,\n";
    for (int row = 0; row < rows; ++row)
        out << "Student " << row << "," << row * 7 << "," << row / 3.0 << ",enrolment " << row * 13 % 1000 << ","
            << row * 11 << "," << row / 7.0 << ",unit " << row % 977 << "," << row * 3 << "\n";
}

TEST(PoifsOtherWriters, LibreOfficeWorkbooksReadAsOlefileReadsThem)
{
    streamtest::TemporaryFolder folder;
    struct Book {
        const char* name;
        int rows;
        bool workbookInMiniStream;
        bool difat;
    } books[] = {{"small", 3, true, false}, {"medium", 3000, false, false}, {"large", 65000, false, true}};
    std::vector<std::string> tables;
    for (const Book& book : books) {
        tables.push_back(folder.native() + book.name + ".csv");
        writeTable(tables.back(), book.rows);
    }
    spreadsheettest::convertWithLibreOffice(tables, "xls", folder.native());

    for (const Book& book : books) {
        SCOPED_TRACE(book.name);
        com::AutoreleaseScope scope;
        try {
            file::Path path = folder.file((std::string(book.name) + ".xls").c_str());
            poifs::Drive* drive = poifs::Drive::open(path);
            std::vector<spreadsheettest::ListedEntry> ours = spreadsheettest::listWithOurReader(drive);
            EXPECT_EQ(ours, spreadsheettest::listWithOlefile(path.native()));
            EXPECT_GE(ours.size(), 3u);

            poifs::Entry* workbook = nullptr;
            ASSERT_TRUE(drive->root()->findFile("workbook", workbook));
            EXPECT_EQ(workbook->openRead()->isInMiniStream(), book.workbookInMiniStream);
            const uint8_t* header = reinterpret_cast<const uint8_t*>(drive->image());
            EXPECT_EQ(header[72] > 0, book.difat);

            biff::Reader* reader = workbook->biffReader(&spreadsheettest::testTypes);
            reader->expectRecord(0x0809);
            reader->expect16(0x0600);
            int records = 1;
            while (reader->next())
                ++records;
            EXPECT_GT(records, book.rows / 2);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().cString();
        }
    }
}

TEST(PoifsOtherWriters, ADirectoryOfMoreThan128EntriesFromGsf)
{
    streamtest::TemporaryFolder folder;
    std::string tree = folder.native() + "tree";
    platform::system::mkdir(tree, 0700).check();
    platform::system::mkdir(tree + "/inner", 0700).check();
    for (int i = 1; i <= 150; ++i)
        streamtest::writeFile(tree + "/file" + std::to_string(i),
                              spreadsheettest::patternBytes(size_t(i) * 37, uint32_t(i)));
    streamtest::writeFile(tree + "/inner/large", spreadsheettest::patternBytes(100000));
    std::string archive = folder.native() + "tree.ole";
    spreadsheettest::python(R"(
import subprocess, sys
archive, tree = sys.stdin.read().split('\n')[:2]
sys.exit(subprocess.run(['gsf', 'createole', archive, tree], capture_output=True).returncode)
)",
                            archive + "\n" + tree);
    com::AutoreleaseScope scope;
    poifs::Drive* drive = poifs::Drive::open(file::Path::fromNative(archive));
    std::vector<spreadsheettest::ListedEntry> ours = spreadsheettest::listWithOurReader(drive);
    EXPECT_EQ(ours.size(), 153u);
    EXPECT_EQ(ours, spreadsheettest::listWithOlefile(archive));
    EXPECT_GT(drive->propertyCount(), 128u);
}

}  // namespace poifs_other_writers_test
