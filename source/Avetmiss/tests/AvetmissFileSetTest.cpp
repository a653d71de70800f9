// The NAT file set read and written whole: the round trip through a folder, a zip file and a zip
// stream for every release and system, the line ends and NULs the reader meets, and the failure
// chains.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "StreamTestSupport.h"
#include "io/comMemoryStream.h"
#include "support/AvetmissFixture.h"
#include "support/AvetmissTestSupport.h"
#include "system/comProgress.h"

namespace {

using avetmisstest::failureOf;

const char* const NatNames[] = {"NAT00010.txt", "NAT00020.txt", "NAT00030.txt", "NAT00060.txt", "NAT00080.txt",
                                "NAT00085.txt", "NAT00090.txt", "NAT00100.txt", "NAT00120.txt", "NAT00130.txt"};

AvetmissCollection* fixtureOf(int release, int system)
{
    AvetmissCollection* collection =
        AvetmissCollection::create(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system));
    collection->chooseOrganisationFile();
    collection->chooseCourseFile();
    avetmisstest::buildFixture(collection);
    return collection;
}

using avetmisstest::problemsOf;

std::string fileOf(const streamtest::TemporaryFolder& folder, const com::String& name)
{
    return testing_support::readFile(folder.native() + name.text());
}

void expectSameRecords(AvetmissCollection* expected, AvetmissCollection* got)
{
    std::string where;
    EXPECT_TRUE(avetmisstest::sameJson(avetmisstest::dump(expected), avetmisstest::dump(got), where)) << where;
    EXPECT_EQ("", problemsOf(got));
    EXPECT_EQ(expected->organisationFileA, got->organisationFileA);
    EXPECT_EQ(expected->courseFileA, got->courseFileA);
}

}  // namespace

TEST(AvetmissFileSet, EveryReleaseAndSystemComesBackFromAFolderAZipFileAndAZipStream)
{
    for (int release = 1; release <= 3; ++release) {
        for (int system = 1; system <= 14; ++system) {
            if (system == 12)
                continue;
            SCOPED_TRACE("release " + std::to_string(release) + " system " + std::to_string(system));
            com::AutoreleaseScope scope;
            const avetmiss::AvetmissRelease r(release);
            const avetmiss::AvetmissSystem s(system);
            AvetmissCollection* fixture = fixtureOf(release, system);
            streamtest::TemporaryFolder first, second, zips;
            fixture->exportFolder(first.path(), nullptr);

            AvetmissCollection* back = AvetmissCollection::createFromFolder(r, s, first.path(), nullptr);
            expectSameRecords(fixture, back);
            back->exportFolder(second.path(), nullptr);
            for (int file = 0; file < 10; ++file)
                EXPECT_EQ(fileOf(first, fixture->fileName(file)), fileOf(second, back->fileName(file)))
                    << fixture->fileName(file).text();

            const file::Path zip = zips.file("set.zip");
            fixture->exportZipFile(zip, nullptr);
            expectSameRecords(fixture, AvetmissCollection::createFromZipFile(r, s, zip, nullptr));

            com::MemoryStream* stream = com::MemoryStream::create(0);
            fixture->exportZipStream(stream, nullptr);
            stream->seekFromBeginning(0);
            expectSameRecords(fixture, AvetmissCollection::createFromZipStream(r, s, stream, nullptr));
        }
    }
}

// Every line end a file may carry, empty lines and a NUL inside a text: the records come back as
// from CR LF lines, a NUL neither ends the line nor moves the fields after it.
TEST(AvetmissFileSet, LineEndsEmptyLinesAndNulsReadLikeCrLfLines)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    streamtest::TemporaryFolder clean;
    fixture->exportFolder(clean.path(), nullptr);
    auto rewritten = [&](const std::string& from, const std::string& to, bool dropLastEnd) {
        std::string data = fileOf(clean, com::String("NAT00080.txt"));
        std::string out;
        for (size_t at = 0; at < data.size();) {
            const size_t end = data.find(from, at);
            out += data.substr(at, end - at) + to;
            at = end + from.size();
        }
        if (dropLastEnd)
            out.resize(out.size() - to.size());
        return out;
    };
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"LF only", rewritten("\r\n", "\n", false)},
        {"CR only", rewritten("\r\n", "\r", false)},
        {"no end on the last line", rewritten("\r\n", "\r\n", true)},
        {"empty lines between", "\r\n\n" + rewritten("\r\n", "\r\n\r\n", false) + "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        streamtest::TemporaryFolder folder;
        fixture->exportFolder(folder.path(), nullptr);
        testing_support::writeFile(folder.native() + "NAT00080.txt", c.data);
        AvetmissCollection* back =
            AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
        expectSameRecords(fixture, back);
    }

    // A NUL in the client's name (column 11): the line keeps its length, the fields after it read.
    streamtest::TemporaryFolder folder;
    fixture->exportFolder(folder.path(), nullptr);
    std::string data = fileOf(folder, com::String("NAT00080.txt"));
    data[12] = '\0';
    testing_support::writeFile(folder.native() + "NAT00080.txt", data);
    AvetmissCollection* back =
        AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
    const std::string problems = problemsOf(back);
    EXPECT_EQ(std::string::npos, problems.find("where the layout has")) << problems;
    EXPECT_NE(std::string::npos, problems.find("NAT00080.txt line 1")) << problems;
    com::Contains<AvetmissCollection, AvetmissStudent>::Iterate walkBack(back);
    AvetmissStudent* first = walkBack.next();
    com::Contains<AvetmissCollection, AvetmissStudent>::Iterate walkFixture(fixture);
    AvetmissStudent* expected = walkFixture.next();
    ASSERT_TRUE(first && expected);
    EXPECT_EQ(avetmisstest::text(expected->suburb), avetmisstest::text(first->suburb));
    EXPECT_EQ(avetmisstest::text(expected->identifier()), avetmisstest::text(first->identifier()));
}

TEST(AvetmissFileSet, WrittenFilesEndEveryLineWithCrLfAndAnEmptyKindIsZeroBytes)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* collection = AvetmissCollection::create();
    collection->chooseOrganisationFile();
    collection->chooseCourseFile();
    AvetmissOrganisation* organisation = collection->addOrganisation();
    organisation->setIdentifier(com::String("90001"));
    organisation->typeIdentifier = com::String("91");
    streamtest::TemporaryFolder folder;
    collection->exportFolder(folder.path(), nullptr);
    const std::string organisations = fileOf(folder, com::String("NAT00010.txt"));
    ASSERT_GE(organisations.size(), 2u);
    EXPECT_EQ("\r\n", organisations.substr(organisations.size() - 2));
    EXPECT_EQ(organisations.size() - 2, organisations.find_first_of("\r\n"));
    for (const char* name : NatNames) {
        if (std::string(name) != "NAT00010.txt") {
            EXPECT_EQ("", fileOf(folder, com::String(name))) << name;
        }
    }
}

TEST(AvetmissFileSet, FailureChains)
{
    auto failure = [](int release, int system, const std::vector<const char*>& present) {
        com::AutoreleaseScope scope;
        streamtest::TemporaryFolder folder;
        for (const char* name : present)
            testing_support::writeFile(folder.native() + name, "");
        return failureOf([&] {
            AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system),
                                                 folder.path(), nullptr);
        });
    };
    const std::vector<const char*> allButOrganisations(std::begin(NatNames) + 1, std::end(NatNames));
    std::vector<const char*> onlyA = allButOrganisations;
    onlyA.push_back("NAT00010A.txt");
    const std::string seven = failure(2, 9, onlyA);
    EXPECT_NE(std::string::npos, seven.find("Cannot import AVETMISS Files from folder\n - Folder: ")) << seven;
    EXPECT_NE(std::string::npos, seven.find("\nCould not find file\n - File: NAT00010.txt\nFile not found")) << seven;
    EXPECT_EQ("", failure(3, 9, onlyA));

    const std::string act = failure(3, 8, std::vector<const char*>(std::begin(NatNames), std::end(NatNames)));
    EXPECT_NE(std::string::npos,
              act.find("Could not find file\n - File: NAT00030.txt\n - Alternative: NAT00030A.txt\nFile not found"))
        << act;

    // A folder in the way of a file.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    ASSERT_TRUE(std::filesystem::create_directory(folder.native() + "NAT00020.txt"));
    AvetmissCollection* collection = fixtureOf(3, 9);
    const std::string blocked = failureOf([&] { collection->exportFolder(folder.path(), nullptr); });
    EXPECT_EQ(0u,
              blocked.find("Cannot export AVETMISS Files to folder\n - Folder: " + folder.native() +
                           "\nCould not export NAT00020.txt\nCreate/Truncate file for write"))
        << blocked;

    // Clearing a folder deletes the set's names only; a missing folder fails at the first name.
    streamtest::TemporaryFolder cleared;
    for (const char* name : {"NAT00010.txt", "BTR00131.txt", "RAPT Enrolment.txt", "Student.txt"})
        testing_support::writeFile(cleared.native() + name, "x");
    AvetmissCollection::clearFolder(cleared.path());
    EXPECT_FALSE(std::filesystem::exists(cleared.native() + "NAT00010.txt"));
    EXPECT_FALSE(std::filesystem::exists(cleared.native() + "BTR00131.txt"));
    EXPECT_EQ("x", fileOf(cleared, com::String("Student.txt")));
    const std::string missing = failureOf([&] { AvetmissCollection::clearFolder(cleared.file("absent")); });
    EXPECT_EQ(0u, missing.find("Cannot clear AVETMISS Files from folder\n - Folder: ")) << missing;
    EXPECT_NE(std::string::npos, missing.find("\nCould not delete BTR00010.txt\n")) << missing;
}
