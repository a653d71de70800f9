/*
 * Checks how AvetmissCollection finds and deletes the files of a set, in a folder and in a zip
 * archive. Each test lays small files out in a temporary folder, asks for a name, and compares the
 * path or entry that comes back, or the text of the failure, with what the stored names call for.
 * The variant look-up runs on a collection, whose release decides whether the alternative name
 * counts; the other calls are static and take all they need as arguments. An autorelease scope is
 * opened before the objects are made and so ends after the locals that use them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissTestSupport.h"
#include "StreamTestSupport.h"
#include "archives/ZipReader.h"
#include "archives/ZipWriter.h"

using avetmisstest::failureOf;
using avetmisstest::text;

namespace {

// The look-ups go by name alone, so one short line is enough to make the file exist.
void touch(const streamtest::TemporaryFolder& folder, const char* name)
{
    streamtest::writeFile(folder.file(name).native(), "line\r\n");
}

// The name a look-up found, or its failure.
std::string variantLookUp(int release, int system, const std::vector<const char*>& present, const char* name,
                          const char* alternative, bool preferAlternative)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    for (const char* file : present)
        touch(folder, file);
    AvetmissCollection* owner =
        AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    file::Path path;
    bool isAlternative = false;
    const std::string failure = failureOf(
        [&] { owner->findVariantFile(folder.path(), path, name, alternative, isAlternative, preferAlternative); });
    // The failure stands in for the name, so one string in the table covers both outcomes.
    if (!failure.empty())
        return failure;
    const std::string found = text(path);
    // Cuts the folder off: "/tmp/x/NAT00010.txt" gives "NAT00010.txt". Without a slash rfind gives
    // npos, and npos + 1 is 0, which keeps the whole text.
    return found.substr(found.rfind('/') + 1) + (isAlternative ? " (alternative)" : "");
}

}  // namespace

TEST(AvetmissFiles, VariantLookUpByReleaseFilesPresentAndPreference)
{
    const std::string notFound7 = "Could not find file\n - File: NAT00010.txt\nFile not found";
    // Releases 1 and 2 ignore the alternative, even when it is preferred and present. Release 3
    // tries the plain name and then the alternative; preferring the alternative leaves the plain
    // name out, so NAT00010.txt alone is then a failure.
    const struct {
        int release;
        std::vector<const char*> present;
        bool prefer;
        std::string expected;
    } cases[] = {
        {3, {"NAT00010.txt", "NAT00010A.txt"}, false, "NAT00010.txt"},
        {3, {"NAT00010A.txt"}, false, "NAT00010A.txt (alternative)"},
        {3, {"NAT00010.txt", "NAT00010A.txt"}, true, "NAT00010A.txt (alternative)"},
        {3, {"nat00010a.TXT"}, false, "nat00010a.TXT (alternative)"},
        {2, {"NAT00010.txt", "NAT00010A.txt"}, true, "NAT00010.txt"},
        {2, {"NAT00010A.txt"}, false, notFound7},
        {1, {"NAT00010A.txt"}, true, notFound7},
        {3,
         {"NAT00010.txt"},
         true,
         "Could not find file\n - File: NAT00010.txt\n - Alternative: NAT00010A.txt\nFile not found"},
        {3, {}, false, "Could not find file\n - File: NAT00010.txt\n - Alternative: NAT00010A.txt\nFile not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.release) + (c.prefer ? " preferring A" : ""));
        const std::string got = variantLookUp(c.release, 9, c.present, "NAT00010.txt", "NAT00010A.txt", c.prefer);
        // Compares the start, as a failure's text may go on after the expected part.
        EXPECT_EQ(got.substr(0, c.expected.size()), c.expected) << got;
        // The comparison above stops at the end of the expected text; this one searches the whole
        // of it for a line naming an alternative.
        EXPECT_EQ(got.find(" - Alternative:") != std::string::npos,
                  c.expected.find(" - Alternative:") != std::string::npos);
    }
    // An Australian Capital Territory collection keeps the A program file and looks only for it.
    com::AutoreleaseScope scope;
    AvetmissCollection* act = AvetmissCollection::create(avetmiss::AvetmissSystem(8));
    act->chooseCourseFile();
    EXPECT_TRUE(act->courseFileA);
    // The preference is taken from the collection's system, here 8, and handed to the look-up,
    // which then refuses the plain NAT00030.txt though it is the one file there.
    const bool preferAlternative = act->system.identity() == 8;
    EXPECT_NE(variantLookUp(3, 8, {"NAT00030.txt"}, "NAT00030.txt", "NAT00030A.txt", preferAlternative)
                  .find("File not found"),
              std::string::npos);
}

// The names on disk differ from each other by case alone in two pairs, which needs a file system
// that tells case apart.
TEST(AvetmissFiles, FindFileIgnoresCaseAsWindowsDoesButRefusesSeveralVariants)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    touch(folder, "nat00080.txt");
    touch(folder, "NAT00120.TXT");
    touch(folder, "nat00120.txt");
    touch(folder, "NAT00090.txt");
    touch(folder, "nat00090.txt");
    file::Path path;
    // The path that comes back holds the name as it stands on disk, not the name asked for.
    AvetmissCollection::findFile(folder.path(), path, "NAT00080.txt", nullptr);
    EXPECT_EQ(text(path), text(folder.file("nat00080.txt")));
    AvetmissCollection::findFile(folder.path(), path, "NAT00090.txt", nullptr);
    EXPECT_EQ(text(path), text(folder.file("NAT00090.txt"))) << "the exact name first";
    // No file is called exactly Nat00120.txt and two match it without regard to case, so nothing
    // decides between them and both are named in the failure.
    const std::string several =
        failureOf([&] { AvetmissCollection::findFile(folder.path(), path, "Nat00120.txt", nullptr); });
    EXPECT_EQ(several,
              "Could not find file\n - File: Nat00120.txt\n - Several files match: NAT00120.TXT, nat00120.txt");
    // Nothing matches Student.txt, so the alternative is tried, again without regard to case.
    const com::String alternative("NAT00080.txt");
    AvetmissCollection::findFile(folder.path(), path, "Student.txt", &alternative);
    EXPECT_EQ(text(path), text(folder.file("nat00080.txt")));
}

TEST(AvetmissFiles, DeleteFilePassesForAMissingFileAndFailsForAMissingFolder)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    touch(folder, "NAT00010.txt");
    touch(folder, "nat00010.TXT");
    touch(folder, "NAT00020.txt");
    // One call takes both case variants of the name and leaves NAT00020.txt alone.
    AvetmissCollection::deleteFile(folder.path(), "NAT00010.txt");
    EXPECT_FALSE(folder.file("NAT00010.txt").fileExists());
    EXPECT_FALSE(folder.file("nat00010.TXT").fileExists()) << "every case variant";
    EXPECT_TRUE(folder.file("NAT00020.txt").fileExists());
    // The same call again finds nothing left to delete, which counts as success.
    EXPECT_EQ(failureOf([&] { AvetmissCollection::deleteFile(folder.path(), "NAT00010.txt"); }), "");
    // A folder that was never made: here the deletion cannot be carried out, unlike a look through
    // a folder that lacks the file.
    file::Path missing;
    missing.setFolderAndName(folder.path(), "gone");
    const std::string failure = failureOf([&] { AvetmissCollection::deleteFile(missing, "NAT00010.txt"); });
    // rfind from position 0 can match at the start alone, so this tests how the text begins.
    EXPECT_EQ(failure.rfind("Could not delete NAT00010.txt\n", 0), 0u) << failure;
    EXPECT_NE(failure.find("Cannot delete file"), std::string::npos) << failure;
}

TEST(AvetmissFiles, FindZipEntryByNameOrAlternativeIgnoringCase)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const file::Path archive = folder.file("set.zip");
    ZipWriter* writer = ZipWriter::createFile(archive);
    writer->addStream(archivetest::memoryStream("a\r\n"), "nat00010a.txt", com::Clock(), 0, nullptr);
    writer->addStream(archivetest::memoryStream("b\r\n"), "NAT00020.txt", com::Clock(), 0, nullptr);
    // The archive has to be closed before it is opened for reading below.
    writer->close();
    ZipReader* zip = ZipReader::open(archive);
    ZipReaderFile* entry = nullptr;
    const com::String alternative("NAT00010A.txt");
    // Neither entry is called NAT00010.txt; the alternative matches nat00010a.txt, and the entry
    // keeps its stored spelling.
    AvetmissCollection::findZipEntry(zip, entry, "NAT00010.txt", &alternative);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text(entry->name()), "nat00010a.txt");
    AvetmissCollection::findZipEntry(zip, entry, "nat00020.TXT", nullptr);
    EXPECT_EQ(text(entry->name()), "NAT00020.txt");
    EXPECT_EQ(failureOf([&] { AvetmissCollection::findZipEntry(zip, entry, "NAT00030.txt", nullptr); }),
              "Could not find file\n - File: NAT00030.txt\nFile not found");
    // A failed look-up clears the entry, which until then pointed to NAT00020.txt, so a caller
    // cannot go on with the one found before.
    EXPECT_EQ(entry, nullptr);
}
