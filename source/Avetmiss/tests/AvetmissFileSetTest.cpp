// The NAT file set read and written whole: the round trip through a folder, a zip file and a zip
// stream for every release and system, the line ends and NULs the reader meets, and the failure
// chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "StreamTestSupport.h"
#include "archives/ZipReader.h"
#include "archives/ZipWriter.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "support/AvetmissFixture.h"
#include "support/AvetmissTestSupport.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"

namespace {

using avetmisstest::failureOf;
using avetmisstest::fixtureOf;
using avetmisstest::text;

// The ten plain NAT names stand in the order of the file indexes 0 to 9, so NatNames[4] is the
// client file that the tests also address as index 4. The failure chain test leaves out the
// organisation file by starting one past the beginning, which holds only while "NAT00010.txt" is
// first.
const char* const NatNames[] = {"NAT00010.txt", "NAT00020.txt", "NAT00030.txt", "NAT00060.txt", "NAT00080.txt",
                                "NAT00085.txt", "NAT00090.txt", "NAT00100.txt", "NAT00120.txt", "NAT00130.txt"};

using avetmisstest::problemsOf;

// The folder's native text and the name are joined with nothing between them, so the native text
// has to end with a separator. The bytes come back unchanged, with CR, LF and NUL as they are in
// the file, which the byte comparisons need.
std::string fileOf(const streamtest::TemporaryFolder& folder, const com::String& name)
{
    return testing_support::readFile(folder.native() + name.text());
}

// Two collections count as the same when their JSON dumps agree. The collection that was read back
// must also have no read problems, so this cannot be used as it stands for a set read from damaged
// files, unless that set was exported and read again first.
void expectSameRecords(AvetmissCollection* expected, AvetmissCollection* got)
{
    // sameJson fills this with the place of the difference, so a failure names the field instead
    // of printing two whole dumps.
    std::string where;
    EXPECT_TRUE(avetmisstest::sameJson(avetmisstest::dump(expected), avetmisstest::dump(got), where)) << where;
    EXPECT_EQ("", problemsOf(got));
    // The RAPT form has no "A" names: its import leaves the flags as they were made.
    if (expected->system.identity() != 12) {
        EXPECT_EQ(expected->organisationFileA, got->organisationFileA);
        EXPECT_EQ(expected->courseFileA, got->courseFileA);
    }
}

// The file indexes of the collection's form, in writing order.
std::vector<int> filesOf(const AvetmissCollection* collection)
{
    // System 12 is the RAPT form, whose student and enrolment files have the indexes 10 and 11.
    // The other systems share the ten NAT files. Callers depend on the order too: it is the order
    // of the zip's entries and of the export's progress steps.
    if (collection->system.identity() == 12)
        return {10, 11};
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// What python3's zipfile finds in an archive: one line an entry, "name method size", and "same"
// or "differs" against the folder's file of that name.
std::string zipEntries(const std::string& zip, const std::string& folder)
{
    // testzip reads every entry and checks its CRC, and a bad one trips the assert. With "-c" as
    // the program, sys.argv[1] is the zip and sys.argv[2] the folder. An entry whose name is not a
    // file in that folder prints "differs", so a wrong name and wrong bytes both show in the
    // comparison.
    const std::string script = "import sys, zipfile, os\n"
                               "z = zipfile.ZipFile(sys.argv[1])\n"
                               "assert z.testzip() is None\n"
                               "for i in z.infolist():\n"
                               "    data = z.read(i)\n"
                               "    path = os.path.join(sys.argv[2], i.filename)\n"
                               "    same = os.path.isfile(path) and open(path, 'rb').read() == data\n"
                               "    print(i.filename, i.compress_type, len(data), 'same' if same else 'differs')\n";
    platform::CaptureOptions options;
    // The two outputs are kept apart so that a warning on the error stream cannot get into the
    // entry lines that are compared.
    options.separateErrors = true;
    platform::CapturedRun run = platform::runAndCapture({"/usr/bin/python3", "-c", script, zip, folder}, options);
    // When the script fails, its traceback is returned in place of the entries. It cannot equal
    // the expected lines, so the caller's comparison fails and prints the reason.
    return run.exitCode == 0 ? run.output : run.errors;
}

// One deflated entry per file of the form, in writing order, with the folder's bytes.
std::string expectedEntries(const AvetmissCollection* collection, const streamtest::TemporaryFolder& folder)
{
    // Builds the text that zipEntries must print for a good archive. The 8 is the zip method
    // number of deflate. A location file of two lines of 180 columns, each with CR LF, has 2 * 182
    // = 364 bytes and gives "NAT00020.txt 8 364 same". Since the lines are compared as one text,
    // an entry that is missing, extra or out of order fails as well.
    std::string expected;
    for (int file : filesOf(collection)) {
        const com::String name = collection->fileName(file);
        expected += std::string(name.text()) + " 8 " + std::to_string(fileOf(folder, name).size()) + " same\n";
    }
    return expected;
}

}  // namespace

// Runs all 42 pairs of 3 releases and 14 systems through the same steps. Each container is first
// read back by the collection itself, then the bytes are compared, and at the end a second
// implementation of the layout reads and writes the same set, so that a mistake made alike by the
// export and the import cannot cancel itself out.
TEST(AvetmissFileSet, EveryReleaseAndSystemComesBackFromAFolderAZipFileAndAZipStream)
{
    for (int release = 1; release <= 3; ++release) {
        for (int system = 1; system <= 14; ++system) {
            SCOPED_TRACE("release " + std::to_string(release) + " system " + std::to_string(system));
            com::AutoreleaseScope scope;
            const avetmiss::AvetmissRelease r(release);
            const avetmiss::AvetmissSystem s(system);
            AvetmissCollection* fixture = fixtureOf(release, system);
            const std::vector<int> files = filesOf(fixture);
            streamtest::TemporaryFolder first, second, zips;
            fixture->exportFolder(first.path(), nullptr);

            // The comparison with separately written lines covers the fixed-width NAT forms. RAPT
            // lines are fields divided by tabs, and for them the round trip and the layout reader
            // further down do the checking.
            if (system != 12) {
                // The bytes of the lines the layout reader checks (the line tests), each ended by CR LF.
                streamtest::TemporaryFolder lines;
                avetmisstest::writeFolder(fixture, lines.native());
                for (int file : files)
                    EXPECT_EQ(fileOf(lines, fixture->fileName(file)), fileOf(first, fixture->fileName(file)));
            }

            // Release and system are passed in, so nothing has to be detected here. Exporting what
            // was read and comparing the files byte for byte also finds differences that a dump
            // would not show, such as padding or line ends.
            AvetmissCollection* back = AvetmissCollection::createFromFolder(r, s, first.path(), nullptr);
            expectSameRecords(fixture, back);
            back->exportFolder(second.path(), nullptr);
            for (int file : files)
                EXPECT_EQ(fileOf(first, fixture->fileName(file)), fileOf(second, back->fileName(file)))
                    << fixture->fileName(file).text();

            const file::Path zip = zips.file("set.zip");
            fixture->exportZipFile(zip, nullptr);
            AvetmissCollection* fromZip = AvetmissCollection::createFromZipFile(r, s, zip, nullptr);
            expectSameRecords(fixture, fromZip);

            com::MemoryStream* stream = com::MemoryStream::create(0);
            fixture->exportZipStream(stream, nullptr);
            // The export leaves its data in the stream, and the import reads from the current
            // position, so the stream is set back to the start of the archive in between.
            stream->seekFromBeginning(0);
            AvetmissCollection* fromStream = AvetmissCollection::createFromZipStream(r, s, stream, nullptr);
            expectSameRecords(fixture, fromStream);

            // Written again, the zip's entries hold the bytes of the first folder.
            fromStream->exportZipFile(zips.file("again.zip"), nullptr);
            // The zip was written from a collection that itself came from a zip stream, and it is
            // held against the folder written from the fixture. Equality here means that neither
            // the stream nor the second writing changed a byte.
            EXPECT_EQ(expectedEntries(fixture, first), zipEntries(zips.native() + "again.zip", first.native()));

            // The layout reader takes every line of the folder and of the zip as the fixture's records,
            // and the set it writes from the fixture reads back as the fixture.
            const std::string releaseCode = release == 1 ? "6.1" : release == 2 ? "7.0" : "8.0";
            // The same reader takes a folder and a zip file as its place, so both containers are
            // checked against one expected dump.
            for (const std::string& place : {first.native(), zips.native() + "set.zip"}) {
                int status = 0;
                const std::string read =
                    avetmisstest::natfiles({"set", releaseCode, std::to_string(system), place}, &status);
                // An ASSERT leaves the whole test, not just this pass: after a failure here the
                // remaining releases and systems are not run. The tool's output is printed because
                // its text tells why the status is not 0, and it could not be parsed as records
                // anyway.
                ASSERT_EQ(0, status) << read;
                std::string where;
                EXPECT_TRUE(avetmisstest::sameJson(avetmisstest::parseObject(read), avetmisstest::dump(fixture), where))
                    << place << ": " << where;
            }
            streamtest::TemporaryFolder theirs;
            int status = 0;
            // This is the opposite direction: the other implementation writes the files from the
            // JSON of the fixture, and the collection must read them without a problem and with
            // the same records.
            const std::string wrote =
                avetmisstest::natfiles({"write", releaseCode, std::to_string(system),
                                        avetmisstest::dataPath("collection.json"), theirs.native()},
                                       &status);
            ASSERT_EQ(0, status) << wrote;
            expectSameRecords(fixture, AvetmissCollection::createFromFolder(r, s, theirs.path(), nullptr));
        }
    }
}

// A set holds students' records: every file of it is the user's alone whatever the umask, written
// into a folder (also over a file readable by all), from a stored zip, or as a zip.
TEST(AvetmissFileSet, EveryFileWrittenIsTheUsersAlone)
{
    com::AutoreleaseScope scope;
    // The scope lasts for the whole test, so that the modes checked at the end have to come from
    // the writers themselves and not from a strict umask of the account running the test.
    testing_support::UmaskScope open;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    streamtest::TemporaryFolder folder, stored, zips;
    // This file exists before the export, with the rights an ordinary write gives it. Setting the
    // mode only when a file is created would leave its old rights in place, and the check of
    // NAT00080.txt would fail.
    testing_support::writeFile(folder.native() + "NAT00080.txt", "old");
    fixture->exportFolder(folder.path(), nullptr);
    const file::Path zip = zips.file("set.zip");
    fixture->exportZipFile(zip, nullptr);
    // Takes the entries out of the zip just written and puts them into a folder of their own. This
    // path copies stored bytes instead of formatting records, so its file rights need their own
    // check.
    fixture->exportStoredFolder(ZipReader::open(zip), stored.path(), nullptr);
    for (const streamtest::TemporaryFolder* written : {&folder, &stored})
        for (int file : filesOf(fixture)) {
            const std::string path = written->native() + fixture->fileName(file).text();
            // 0600 is reading and writing for the owner and nothing for group and others. An extra
            // right fails the comparison as much as a missing one.
            EXPECT_EQ(0600u, platform::filePermissions(path).value()) << path;
        }
    EXPECT_EQ(0600u, platform::filePermissions(zip.native()).value());
}

// The shorter factories: what is not given is Release 8.0 and NCVER, and a zip read without a
// system tells the form from its entries while one with a system keeps it (a Victorian set read
// with detection would come back as NCVER).
TEST(AvetmissFileSet, TheShorterFactoriesTakeTheDefaultsAndDetectTheFormOnlyWithoutASystem)
{
    // Tells the loop which export to use and which of a case's two functions to call.
    enum Source { Folder, ZipFile, ZipStream };
    const avetmiss::AvetmissRelease seven(2);
    const avetmiss::AvetmissSystem victoria(5);
    // One of the two functions is set in each case: fromPath for a folder or a zip file,
    // fromStream for a stream. Calling the one that does not belong to the source would call an
    // empty std::function, which throws.
    struct Case {
        const char* what;
        Source source;
        int release, system;  // of the set written, and expected back
        std::function<AvetmissCollection*(const file::Path&)> fromPath;
        std::function<AvetmissCollection*(com::Stream*)> fromStream = nullptr;
    };
    // The expected values are chosen so that a default cannot pass by accident. Where no release
    // is given the set is Release 3, and where one is given it is 2. A folder read without a
    // system must give 9, while the zip cases without a system hold a RAPT set and must give 12,
    // which the default of 9 could not produce. With a system given, 5 has to survive.
    const Case cases[] = {
        {"folder", Folder, 3, 9, [](const file::Path& p) { return AvetmissCollection::createFromFolder(p, nullptr); }},
        {"folder, system", Folder, 3, 5,
         [&](const file::Path& p) { return AvetmissCollection::createFromFolder(victoria, p, nullptr); }},
        {"folder, release", Folder, 2, 9,
         [&](const file::Path& p) { return AvetmissCollection::createFromFolder(seven, p, nullptr); }},
        {"zip file", ZipFile, 3, 12,
         [](const file::Path& p) { return AvetmissCollection::createFromZipFile(p, nullptr); }},
        {"zip file, system", ZipFile, 3, 5,
         [&](const file::Path& p) { return AvetmissCollection::createFromZipFile(victoria, p, nullptr); }},
        {"zip file, release", ZipFile, 2, 12,
         [&](const file::Path& p) { return AvetmissCollection::createFromZipFile(seven, p, nullptr); }},
        {"zip stream", ZipStream, 3, 12, nullptr,
         [](com::Stream* s) { return AvetmissCollection::createFromZipStream(s, nullptr); }},
        {"zip stream, system", ZipStream, 3, 5, nullptr,
         [&](com::Stream* s) { return AvetmissCollection::createFromZipStream(victoria, s, nullptr); }},
        {"zip stream, release", ZipStream, 2, 12, nullptr,
         [&](com::Stream* s) { return AvetmissCollection::createFromZipStream(seven, s, nullptr); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        com::AutoreleaseScope scope;
        AvetmissCollection* fixture = fixtureOf(each.release, each.system);
        streamtest::TemporaryFolder folder;
        AvetmissCollection* got = nullptr;
        if (each.source == Folder) {
            fixture->exportFolder(folder.path(), nullptr);
            got = each.fromPath(folder.path());
        } else if (each.source == ZipFile) {
            fixture->exportZipFile(folder.file("set.zip"), nullptr);
            got = each.fromPath(folder.file("set.zip"));
        } else {
            com::MemoryStream* stream = com::MemoryStream::create(0);
            fixture->exportZipStream(stream, nullptr);
            stream->seekFromBeginning(0);
            got = each.fromStream(stream);
        }
        // Release and system are compared on their own, because records that agree do not by
        // themselves show under which system they were read.
        EXPECT_EQ(each.release, got->release.identity());
        EXPECT_EQ(each.system, got->system.identity());
        expectSameRecords(fixture, got);
    }
    // A null stream is a mistake of the caller, so it is met by an assertion and not by an import
    // failure with its chain of levels. The three calls cover the overloads without a release and
    // a system, with a system, and with a release.
    EXPECT_THROW(AvetmissCollection::createFromZipStream(nullptr, nullptr), e::Assertion);
    EXPECT_THROW(AvetmissCollection::createFromZipStream(victoria, nullptr, nullptr), e::Assertion);
    EXPECT_THROW(AvetmissCollection::createFromZipStream(seven, nullptr, nullptr), e::Assertion);
}

// Every line end a file may carry, empty lines and a NUL inside a text: the records come back as
// from CR LF lines, a NUL neither ends the line nor moves the fields after it.
TEST(AvetmissFileSet, LineEndsEmptyLinesAndNulsReadLikeCrLfLines)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    streamtest::TemporaryFolder clean;
    fixture->exportFolder(clean.path(), nullptr);
    // Makes a variant of the clean client file with each line end replaced. With from as CR LF and
    // to as LF, "A\r\nB\r\n" becomes "A\nB\n", and dropLastEnd then cuts the last end to give
    // "A\nB".
    auto rewritten = [&](const std::string& from, const std::string& to, bool dropLastEnd) {
        std::string data = fileOf(clean, com::String("NAT00080.txt"));
        std::string out;
        for (size_t at = 0; at < data.size();) {
            // The loop counts on the data ending with the separator, as an exported file does:
            // each search then succeeds and the last one brings the position exactly to the end of
            // the data.
            const size_t end = data.find(from, at);
            out += data.substr(at, end - at) + to;
            at = end + from.size();
        }
        if (dropLastEnd)
            out.resize(out.size() - to.size());
        return out;
    };
    // The last case mixes the ends: a CR LF and an LF before the first record, an empty line after
    // each record, and a lone CR at the very end. None of these may become a record or a problem.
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
        // Each case starts from a fresh full export and replaces one file, so a difference in the
        // result can come only from the line ends of the client file.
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
    // Index 12 is column 13, the third character of the name that begins in column 11. Overwriting
    // a byte keeps the length of the line, where inserting one would move the later fields and
    // test something else.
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
    // Both pointers are used below, so an empty collection has to stop the test here and not crash
    // it.
    ASSERT_TRUE(first && expected);
    // The identifier stands before the damaged name and the suburb after it. Together they show
    // that the fields on both sides of the NUL were read from their own columns.
    EXPECT_EQ(avetmisstest::text(expected->suburb), avetmisstest::text(first->suburb));
    EXPECT_EQ(avetmisstest::text(expected->identifier()), avetmisstest::text(first->identifier()));
}

// A UTF-8 byte order mark alone on the first line of a NAT or RAPT file, with or without lines
// after it: the line is an empty line, with the problem its reader has for one, and the lines
// after it read as they stand (no parent goes missing).
// A UTF-8 byte order mark is no part of the first line: a file of the mark alone (an editor's empty
// file saved as "UTF-8 with BOM") is an empty file, a mark before an empty line an empty line
// skipped, and a mark before the lines leaves them as they were. Files that no other names, so that
// an empty one leaves the set whole.
TEST(AvetmissFileSet, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    // One file for each way of reading: a NAT file in Release 8.0, one in 7.0 and the
    // tab-separated RAPT enrolments. The index is the one that counts uses for the same file, so
    // name and index must be changed together.
    const struct {
        int release, system;
        const char* file;
        int index;
    } files[] = {{3, 9, "NAT00100.txt", 7}, {2, 9, "NAT00090.txt", 6}, {2, 12, "RAPT Enrolment.txt", 11}};
    // The three forms are combined with each of the three files. Without lines, the file holds the
    // mark and at most one line end, and the expected number of records is 0.
    const struct {
        const char* what;
        const char* before;
        bool lines;
    } forms[] = {{"alone", "", false}, {"before an empty line", "\r\n", false}, {"before the lines", "", true}};
    for (const auto& file : files) {
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(file.file) + ", the mark " + form.what);
            com::AutoreleaseScope scope;
            AvetmissCollection* fixture = fixtureOf(file.release, file.system);
            // Guards against a test that proves nothing: with no records in the fixture, the case
            // with lines would expect 0 records, just like the cases without them.
            ASSERT_GT(fixture->counts(file.index).records, 0);
            streamtest::TemporaryFolder folder;
            fixture->exportFolder(folder.path(), nullptr);
            const std::string lines = fileOf(folder, com::String(file.file));
            // The three bytes are the UTF-8 form of U+FEFF. They are put before the exported
            // bytes, so a reader that kept them would find the first line three bytes too long and
            // its first field changed.
            testing_support::writeFile(folder.native() + file.file,
                                       std::string("\xEF\xBB\xBF") + form.before + (form.lines ? lines : ""));
            AvetmissCollection* back = nullptr;
            const std::string refused = failureOf([&] {
                back = AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
            });
            // An import that failed leaves back as null. The test therefore has to stop here, with
            // the failure's text shown, before the problems and counts are asked for.
            ASSERT_EQ(refused, "");
            EXPECT_EQ(problemsOf(back), "");
            EXPECT_EQ(back->counts(file.index).records, form.lines ? fixture->counts(file.index).records : 0);
        }
    }
}

// One organisation and no other record make a set in which one file has exactly one line and the
// other nine have none, so both statements of the name can be checked on a single export.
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
    // The first CR or LF in the file is the one that begins the last two bytes. So there is a
    // single line, its end is a single CR LF, and no stray line end stands inside the record.
    EXPECT_EQ(organisations.size() - 2, organisations.find_first_of("\r\n"));
    for (const char* name : NatNames) {
        if (std::string(name) != "NAT00010.txt") {
            EXPECT_EQ("", fileOf(folder, com::String(name))) << name;
        }
    }
}

namespace {

// Every read fails: a disk that gives way under the file being read.
ssize_t failingRead(int, void*, std::size_t)
{
    // This has the signature and the manners of the POSIX read call: -1 as the result and the
    // cause in errno. The cause has to be set, since the failure's system text is made from it.
    errno = EIO;
    return -1;
}

// Splits a failure message into its levels. Empty pieces at the end are dropped, so "a\nb\n" and
// "a\nb" both give two lines, and an empty message gives none. Empty lines in the middle are kept.
std::vector<std::string> linesOf(const std::string& message)
{
    std::vector<std::string> lines;
    size_t at = 0;
    // The comparison includes the position just past the end, so that a message ending in a line
    // break yields one last empty piece. The loop after this one takes it off again.
    while (at <= message.size()) {
        const size_t end = message.find('\n', at);
        lines.push_back(message.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

}  // namespace

// Each failure names its levels outside in, line by line; where the last lines are the system's
// own (its error text), the lines up to them are compared.
TEST(AvetmissFileSet, FailureChainsNameEveryLevelInOrder)
{
    // The nine names after the organisation file. A folder holding them lacks nothing else, which
    // makes the organisation file the one that the import must name.
    const std::vector<const char*> allButOrganisations(std::begin(NatNames) + 1, std::end(NatNames));
    // Empty files are enough to stand for a set, because a kind without records is a file of zero
    // bytes. The cases can then let one particular file be the reason for the failure.
    auto folderOf = [](const streamtest::TemporaryFolder& folder, const std::vector<const char*>& names) {
        for (const char* name : names)
            testing_support::writeFile(folder.native() + name, "");
    };
    // Gives the message of the failure as text, and an empty text when the import succeeds.
    // Because nothing is thrown out of it, a case can put changed state back after the call.
    auto importing = [](int release, int system, const streamtest::TemporaryFolder& folder) {
        return failureOf([&] {
            AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease(release), avetmiss::AvetmissSystem(system),
                                                 folder.path(), nullptr);
        });
    };
    auto exporting = [](AvetmissCollection* collection, const streamtest::TemporaryFolder& folder) {
        return failureOf([&] { collection->exportFolder(folder.path(), nullptr); });
    };
    // Each case prepares the folder it is handed, provokes one failure and returns its message. In
    // the expected lines "{folder}" stands for the temporary folder, whose path is not known until
    // the case runs.
    const struct {
        const char* name;
        std::function<std::string(const streamtest::TemporaryFolder&)> run;
        std::vector<std::string> lines;
        // The message has exactly these lines (else it begins with them).
        bool whole;
    } cases[] = {
        {"7.0 with only the A organisation file",
         [&](const streamtest::TemporaryFolder& folder) {
             // In 7.0 the "A" name does not stand in for the plain organisation file, and the
             // message offers no alternative. The cases after this one show the extra line that
             // appears where a second name is accepted.
             std::vector<const char*> names = allButOrganisations;
             names.push_back("NAT00010A.txt");
             folderOf(folder, names);
             return importing(2, 9, folder);
         },
         {"Cannot import AVETMISS Files from folder", " - Folder: {folder}", "Could not find file",
          " - File: NAT00010.txt", "File not found"},
         true},
        {"the Capital Territory in 8.0 with the plain program file only",
         [&](const streamtest::TemporaryFolder& folder) {
             folderOf(folder, std::vector<const char*>(std::begin(NatNames), std::end(NatNames)));
             return importing(3, 8, folder);
         },
         {"Cannot import AVETMISS Files from folder", " - Folder: {folder}", "Could not find file",
          " - File: NAT00030.txt", " - Alternative: NAT00030A.txt", "File not found"},
         true},
        {"RAPT without its enrolment file",
         [&](const streamtest::TemporaryFolder& folder) {
             // The student file is there under its older name, so the import gets past it and the
             // enrolment file is the first one missing.
             folderOf(folder, {"Student.txt"});
             return importing(3, 12, folder);
         },
         {"Cannot import AVETMISS Files from folder", " - Folder: {folder}", "Could not find file",
          " - File: RAPT Enrolment.txt", " - Alternative: Enrol.txt", "File not found"},
         true},
        {"a file whose read fails",
         [&](const streamtest::TemporaryFolder& folder) {
             folderOf(folder, std::vector<const char*>(std::begin(NatNames), std::end(NatNames)));
             testing_support::writeFile(folder.native() + "NAT00010.txt", "x\r\n");
             platform::system::Calls calls{};
             calls.read = failingRead;
             // replaceCalls hands back the calls that were in force. They are kept and put in
             // place again before the case returns, because otherwise the reads of the cases and
             // tests that follow would fail too.
             const platform::system::Calls before = platform::system::replaceCalls(calls);
             const std::string failure = importing(3, 9, folder);
             platform::system::replaceCalls(before);
             return failure;
         },
         {"Cannot import AVETMISS Files from folder", " - Folder: {folder}", "Could not import file",
          " - File: {folder}NAT00010.txt"},
         false},
        {"a zip file that is not one",
         [&](const streamtest::TemporaryFolder& folder) {
             testing_support::writeFile(folder.native() + "set.zip", "not a zip");
             return failureOf([&] {
                 AvetmissCollection::createFromZipFile(avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(9),
                                                       folder.file("set.zip"), nullptr);
             });
         },
         {"Cannot import AVETMISS Files from zip file", " - File: {folder}set.zip"},
         false},
        {"a folder in the way of a file",
         [&](const streamtest::TemporaryFolder& folder) {
             // A directory with the name of the second file cannot be opened for writing. The
             // organisation file comes before it in the writing order, so the failure has to name
             // NAT00020.txt.
             std::filesystem::create_directory(folder.native() + "NAT00020.txt");
             return exporting(fixtureOf(3, 9), folder);
         },
         {"Cannot export AVETMISS Files to folder", " - Folder: {folder}", "Could not export NAT00020.txt",
          "Create/Truncate file for write"},
         false},
        {"a street name holding a line break",
         [&](const streamtest::TemporaryFolder& folder) {
             AvetmissCollection* fixture = fixtureOf(3, 9);
             com::Contains<AvetmissCollection, AvetmissPostal>::Iterate walk(fixture);
             walk.next();
             walk.next()->streetName = com::String("High\nStreet");
             return exporting(fixture, folder);
         },
         {"Cannot export AVETMISS Files to folder", " - Folder: {folder}", "Could not export NAT00085.txt",
          " - Line: 2", " - Field: Street Name (columns 190-259)", "Byte 0x0A outside the character set"},
         true},
        {"a client with a name and an empty identifier",
         [&](const streamtest::TemporaryFolder& folder) {
             AvetmissCollection* fixture = fixtureOf(3, 9);
             com::Contains<AvetmissCollection, AvetmissStudent>::Iterate walk(fixture);
             walk.next();
             walk.next()->setIdentifier(com::String(""));
             return exporting(fixture, folder);
         },
         {"Cannot export AVETMISS Files to folder", " - Folder: {folder}", "Could not export NAT00080.txt",
          " - Line: 2", " - Field: Identifier (columns 1-10)", "Empty key"},
         true},
        {"a RAPT student with a name and an empty identifier",
         [&](const streamtest::TemporaryFolder& folder) {
             AvetmissCollection* fixture = fixtureOf(3, 12);
             com::Contains<AvetmissCollection, AvetmissRAPTStudent>::Iterate walk(fixture);
             walk.next()->setIdentifier(com::String(""));
             return exporting(fixture, folder);
         },
         {"Cannot export AVETMISS Files to folder", " - Folder: {folder}", "Could not export RAPT Student.txt",
          " - Line: 1", " - Field: Identifier (field 1)", "Empty key"},
         true},
        {"a RAPT unit name holding a tab",
         [&](const streamtest::TemporaryFolder& folder) {
             AvetmissCollection* fixture = fixtureOf(2, 12);
             com::Contains<AvetmissCollection, AvetmissRAPTEnrolment>::Iterate walk(fixture);
             walk.next();
             // A tab divides the fields of a RAPT line. One inside a text would move each later
             // field by one, so it is refused like a line break, with the field's number in place
             // of the columns.
             walk.next()->unitName = com::String("Coordinate\tresources");
             return exporting(fixture, folder);
         },
         {"Cannot export AVETMISS Files to folder", " - Folder: {folder}", "Could not export RAPT Enrolment.txt",
          " - Line: 2", " - Field: Unit Name (field 4)", "Byte 0x09 outside the character set"},
         true},
        {"clearing a folder that does not exist",
         [&](const streamtest::TemporaryFolder& folder) {
             // BTR00010.txt is the first name that clearing tries, so it is the one in the
             // message. A name missing from a folder that exists is no failure, as the clearing
             // test shows, but a missing folder is.
             return failureOf([&] { AvetmissCollection::clearFolder(folder.file("absent")); });
         },
         {"Cannot clear AVETMISS Files from folder", " - Folder: {folder}absent", "Could not delete BTR00010.txt",
          "Cannot delete file"},
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        streamtest::TemporaryFolder folder;
        const std::string message = each.run(folder);
        std::vector<std::string> expected;
        // The line is copied because its placeholder is filled in. Eight is the length of
        // "{folder}", and replacing the first one found is enough, as no expected line holds two.
        // " - File: {folder}set.zip" then becomes the full path.
        for (std::string line : each.lines) {
            const size_t at = line.find("{folder}");
            if (at != std::string::npos)
                line.replace(at, 8, folder.native());
            expected.push_back(line);
        }
        std::vector<std::string> got = linesOf(message);
        // When the end of the message is the system's own text, the lines beyond the expected ones
        // are cut off. A message that is too short is not filled up, so a missing level still
        // fails the comparison.
        if (!each.whole && got.size() > expected.size())
            got.resize(expected.size());
        EXPECT_EQ(expected, got) << message;
    }
    EXPECT_THROW(AvetmissCollection::createFromZipStream(avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(9),
                                                         nullptr, nullptr),
                 e::Assertion);
}

// Clearing deletes the 29 names of the sets and nothing else.
TEST(AvetmissFileSet, ClearingAFolderDeletesTheNamesOfTheSetsOnly)
{
    // These are the 14 BTR names, the NAT names with their two "A" forms, and the two RAPT names
    // under which the export writes. A new file name in a set has to be added here and to the
    // count in the test's comment.
    const char* const cleared[] = {
        "BTR00010.txt", "BTR00020.txt",  "BTR00021.txt", "BTR00030.txt",     "BTR00060.txt",       "BTR00080.txt",
        "BTR00085.txt", "BTR00090.txt",  "BTR00100.txt", "BTR00110.txt",     "BTR00120.txt",       "BTR00121.txt",
        "BTR00130.txt", "BTR00131.txt",  "NAT00000.txt", "NAT00010.txt",     "NAT00010A.txt",      "NAT00020.txt",
        "NAT00030.txt", "NAT00030A.txt", "NAT00060.txt", "NAT00080.txt",     "NAT00085.txt",       "NAT00090.txt",
        "NAT00100.txt", "NAT00120.txt",  "NAT00130.txt", "RAPT Student.txt", "RAPT Enrolment.txt",
    };
    streamtest::TemporaryFolder folder;
    for (const char* name : cleared)
        testing_support::writeFile(folder.native() + name, "x");
    // Files that must survive: the two older RAPT names, which an import accepts but the export
    // does not write, and a NAT name that belongs to none of the sets.
    for (const char* name : {"Student.txt", "Enrol.txt", "NAT00040.txt"})
        testing_support::writeFile(folder.native() + name, "kept");
    AvetmissCollection::clearFolder(folder.path());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.native()))
        left.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with the sorted list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ((std::vector<std::string>{"Enrol.txt", "NAT00040.txt", "Student.txt"}), left);
    // None of the names is left by now. Clearing again has to pass without a failure, so a caller
    // can clear a folder whatever it holds.
    AvetmissCollection::clearFolder(folder.path());
}

// Looks at the archive from outside with two independent tools, python's zipfile and unzip, and
// not with the library's own reader, which might accept a fault that its own writer made.
TEST(AvetmissFileSet, TheZipHoldsOneDeflatedEntryPerFileAtItsRootWithTheFolderBytes)
{
    // The Capital Territory keeps "NAT00030A.txt"; RAPT has its two files.
    for (int system : {8, 12}) {
        SCOPED_TRACE(system);
        com::AutoreleaseScope scope;
        AvetmissCollection* fixture = fixtureOf(3, system);
        streamtest::TemporaryFolder folder, zips;
        fixture->exportFolder(folder.path(), nullptr);
        fixture->exportZipFile(zips.file("set.zip"), nullptr);
        // The folder export supplies the expected names, sizes and bytes. The same text then
        // serves for the zip file and for the zip stream, so the two ways of writing a zip are
        // also compared with each other.
        const std::string expected = expectedEntries(fixture, folder);
        EXPECT_EQ(expected, zipEntries(zips.native() + "set.zip", folder.native()));
        platform::CaptureOptions options;
        options.separateErrors = true;
        const platform::CapturedRun test =
            platform::runAndCapture({"/usr/bin/unzip", "-t", zips.native() + "set.zip"}, options);
        EXPECT_EQ(0, test.exitCode) << test.output << test.errors;
        EXPECT_NE(std::string::npos, test.output.find("No errors detected")) << test.output;

        // A stream that held data is replaced, not appended to.
        com::MemoryStream* stream = com::MemoryStream::create(0);
        // The old content is made long so that it would reach past a smaller archive. If the
        // stream were overwritten from the start but not cut, a tail of these bytes would follow
        // the zip's end record.
        const std::string old(100000, 'x');
        stream->writeAll(old.data(), int32_t(old.size()));
        fixture->exportZipStream(stream, nullptr);
        stream->seekFromBeginning(0);
        stream->saveToFile(zips.file("stream.zip"), nullptr);
        EXPECT_EQ(expected, zipEntries(zips.native() + "stream.zip", folder.native()));
    }
}

TEST(AvetmissFileSet, ZipDetectionTakesTheNatFormFromTheOrganisationEntryInAnyCase)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* nat = fixtureOf(3, 9);
    AvetmissCollection* rapt = fixtureOf(3, 12);
    streamtest::TemporaryFolder natFolder, raptFolder, zips;
    nat->exportFolder(natFolder.path(), nullptr);
    rapt->exportFolder(raptFolder.path(), nullptr);
    // The files of one form as entries, under a folder of the archive when `prefix` names one.
    auto zipOf = [&](const char* file, AvetmissCollection* form, const streamtest::TemporaryFolder& folder,
                     const std::string& prefix, bool lowerOrganisation) {
        // Packs the exported files of one form by hand, so that the entries can have names the
        // export itself would not give them: in lower case or under a folder.
        ZipWriter* writer = ZipWriter::createFile(zips.file(file));
        for (int index : filesOf(form)) {
            const std::string name = form->fileName(index).text();
            // Index 0 is the NAT organisation file, the entry that decides the form. A RAPT set
            // has just the indexes 10 and 11, so the lower-case switch has no effect on it.
            const std::string entry = prefix + (lowerOrganisation && index == 0 ? "nat00010.txt" : name);
            writer->addFile(folder.file(name.c_str()), com::String(entry.c_str()), com::Clock(), 0, nullptr);
        }
        // A zip's directory of entries stands at its end and is complete once the writer has
        // closed the file. The path may be read from then on.
        writer->close();
        return zips.file(file);
    };
    auto detected = [&](const file::Path& zip) {
        // The collection starts as system 5, which is neither of the answers expected below. A 9
        // or a 12 afterwards must therefore come from the entries, and not from a value that was
        // merely left alone.
        AvetmissCollection* collection =
            AvetmissCollection::create(avetmiss::AvetmissRelease(3), avetmiss::AvetmissSystem(5));
        // The true asks for the form to be detected, overriding the system the collection was made
        // with.
        collection->importZipFile(zip, true, nullptr);
        return collection;
    };

    AvetmissCollection* lower = detected(zipOf("lower.zip", nat, natFolder, "", true));
    EXPECT_EQ(9, lower->system.identity());
    expectSameRecords(nat, lower);
    AvetmissCollection* raptOnly = detected(zipOf("rapt.zip", rapt, raptFolder, "", false));
    EXPECT_EQ(12, raptOnly->system.identity());
    expectSameRecords(rapt, raptOnly);
    // The funding count is gathered from the records after they are read, so this checks that a
    // detected RAPT set also goes through that last step.
    EXPECT_EQ(3, raptOnly->raptFundingCount);

    // The same files one folder down in the archive must not be found, because entries are looked
    // up at the root. The text expected here names the first file of each form, with the second
    // name under which it would have been accepted.
    const struct {
        AvetmissCollection* form;
        const streamtest::TemporaryFolder* folder;
        const char* missing;
    } nested[] = {{nat, &natFolder, " - File: NAT00010.txt\n - Alternative: NAT00010A.txt"},
                  {rapt, &raptFolder, " - File: RAPT Student.txt\n - Alternative: Student.txt"}};
    for (const auto& each : nested) {
        const file::Path zip = zipOf("nested.zip", each.form, *each.folder, "set/", false);
        const std::string failure = failureOf(
            [&] { AvetmissCollection::createFromZipFile(each.form->release, each.form->system, zip, nullptr); });
        EXPECT_EQ(0u, failure.find("Cannot import AVETMISS Files from zip file\n - File: ")) << failure;
        // The chain has a level for the zip file and, inside it, another for the zip itself. The
        // check above ties the outer level to the start of the message, and this one requires the
        // inner levels to follow each other without anything between them.
        EXPECT_NE(std::string::npos,
                  failure.find("Cannot import AVETMISS Files from zip\nCould not find file\n" +
                               std::string(each.missing) + "\nFile not found"))
            << failure;
    }
}

// The names older RAPT exports used are read, and written back under the set's own names.
TEST(AvetmissFileSet, OlderRaptNamesAreReadAndWrittenBackUnderTheSetsNames)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(2, 12);
    streamtest::TemporaryFolder folder, again;
    fixture->exportFolder(folder.path(), nullptr);
    // Renaming the exported files gives the older names to bytes known to be good, so the names
    // are the one thing that differs from an ordinary import.
    std::filesystem::rename(folder.native() + "RAPT Student.txt", folder.native() + "Student.txt");
    std::filesystem::rename(folder.native() + "RAPT Enrolment.txt", folder.native() + "Enrol.txt");
    AvetmissCollection* back =
        AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
    // This also requires that there are no read problems, so the older names are accepted without
    // even a warning.
    expectSameRecords(fixture, back);
    back->exportFolder(again.path(), nullptr);
    EXPECT_EQ(fileOf(folder, com::String("Student.txt")), fileOf(again, com::String("RAPT Student.txt")));
    EXPECT_EQ(fileOf(folder, com::String("Enrol.txt")), fileOf(again, com::String("RAPT Enrolment.txt")));
    EXPECT_FALSE(std::filesystem::exists(again.native() + "Student.txt"));
}

// A stored set is written back as its zip holds it, byte for byte, under the set's own names: a
// Windows-1252 letter the writers refuse today, LF line ends, an entry found in another letter
// case or under an older or "A" name.
TEST(AvetmissFileSet, AStoredSetIsWrittenBackAsItsZipHoldsIt)
{
    com::AutoreleaseScope scope;
    // In the first case the organisation file is found under a lower-case "A" name and must be
    // written as NAT00010A.txt, while the client file holds the letter. In the second the RAPT
    // student file has its older name and the enrolments hold the letter. The renamed and the
    // damaged file differ, so each effect is seen alone.
    const struct {
        int release, system;
        // The entry that is stored under another name, the name, and the file that holds 0xE9.
        int renamed;
        const char* entry;
        int lettered;
        const char* written;
    } cases[] = {{3, 9, 0, "nat00010a.txt", 4, "NAT00010A.txt"}, {2, 12, 10, "Student.txt", 11, "RAPT Student.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        AvetmissCollection* fixture = fixtureOf(c.release, c.system);
        streamtest::TemporaryFolder folder, zips, again;
        fixture->exportFolder(folder.path(), nullptr);
        std::vector<std::pair<std::string, std::string>> stored;
        ZipWriter* writer = ZipWriter::createFile(zips.file("stored.zip"));
        for (int index : filesOf(fixture)) {
            std::string bytes = fileOf(folder, fixture->fileName(index));
            if (index == c.lettered) {
                // Byte 0xE9 is a letter in Windows-1252 but no valid UTF-8 when it stands alone
                // before an ASCII character. The reader therefore has to fall back to Windows-1252
                // for this field.
                bytes[12] = '\xE9';
                // Line ends a rewrite would make CR LF again.
                bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
            }
            const std::string entry = index == c.renamed ? c.entry : fixture->fileName(index).text();
            // One scratch file serves for all entries and is overwritten on each pass. This works
            // because addFile has taken its bytes into the archive by the time it returns.
            testing_support::writeFile(zips.native() + "entry", bytes);
            writer->addFile(zips.file("entry"), com::String(entry.c_str()), com::Clock(), 0, nullptr);
            // Keeps what the folder must hold in the end: the bytes exactly as they were stored,
            // but under the name the set writes, which for the renamed entry is not the name in
            // the zip.
            stored.emplace_back(index == c.renamed ? c.written : entry, bytes);
        }
        writer->close();
        AvetmissCollection* back =
            AvetmissCollection::createFromZipFile(fixture->release, fixture->system, zips.file("stored.zip"), nullptr);
        // The letter read as Windows-1252, which only a warning says.
        ASSERT_EQ(1u, back->readProblems().size()) << problemsOf(back);
        EXPECT_EQ(AvetmissReadReason::ReadAsWindows1252, back->readProblems()[0].reason);
        // The ordinary export formats the records again and refuses the letter. This shows why the
        // stored bytes need a way of their own, and that the warning of the import did not change
        // the value.
        const std::string refused = failureOf([&] { back->exportFolder(again.path(), nullptr); });
        EXPECT_NE(std::string::npos, refused.find("Byte 0xE9 outside the character set")) << refused;
        // The refused export has already written the files that come before the failing one. They
        // are removed, so that what is found afterwards comes from the stored set alone.
        AvetmissCollection::clearFolder(again.path());
        back->exportStoredFolder(ZipReader::open(zips.file("stored.zip")), again.path(), nullptr);
        std::vector<std::pair<std::string, std::string>> written;
        for (const auto& entry : std::filesystem::directory_iterator(again.native()))
            written.emplace_back(entry.path().filename().string(), testing_support::readFile(entry.path().string()));
        // Neither the directory's order nor the changed names follow the writing order, so both
        // lists are sorted. Comparing them whole also finds a file too many, for example one left
        // under the older name.
        std::sort(written.begin(), written.end());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, written);
    }
}

// A placeholder that a blank key made is left out, so that the set writes back unchanged; a
// client with a name and no key stops the export before its line.
TEST(AvetmissFileSet, AnEmptyKeyIsLeftOutOnlyOnAPlaceholder)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    streamtest::TemporaryFolder folder, again;
    fixture->exportFolder(folder.path(), nullptr);
    std::string postals = fileOf(folder, com::String("NAT00085.txt"));
    // Blanks out columns 1 to 10 of the first postal line, which hold the client's key. The line
    // keeps its width, so the empty key is the only damage.
    postals.replace(0, 10, 10, ' ');
    testing_support::writeFile(folder.native() + "NAT00085.txt", postals);
    AvetmissCollection* back =
        AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
    AvetmissStudent* placeholder = nullptr;
    // The import makes a client with an empty key for that postal record to belong to. It has to
    // exist, or the comparison below would not show that the export leaves it out.
    ASSERT_TRUE(back->findStudent(com::String(""), placeholder));
    // The postal line must come out with its blank key as it was, and the client file without a
    // line for the placeholder. The other files are compared as well, since leaving out a client
    // must not disturb them.
    back->exportFolder(again.path(), nullptr);
    for (const char* name : NatNames)
        EXPECT_EQ(fileOf(folder, com::String(name)), fileOf(again, com::String(name))) << name;

    // One filled field is enough to make this more than a placeholder. Leaving it out would now
    // lose data, so the export has to refuse it.
    placeholder->suburb = com::String("Perth");
    const std::string refused = failureOf([&] { back->exportFolder(again.path(), nullptr); });
    EXPECT_NE(std::string::npos, refused.find("\nCould not export NAT00080.txt\n - Line: ")) << refused;
    EXPECT_NE(std::string::npos, refused.find("\n - Field: Identifier (columns 1-10)\nEmpty key")) << refused;
    // "Empty key" has 9 characters, so finding it 9 before the end means that the message ends
    // with it and no further level follows.
    EXPECT_EQ(refused.size() - 9, refused.find("Empty key")) << refused;
}

// The message is matched as one piece with its line breaks, which fixes the order of file, line,
// field and reason and allows nothing between them. The second postal record is changed, so the
// line counted is 2.
TEST(AvetmissFileSet, AFieldTheWriterRefusesIsNamedWithItsFileLineAndColumns)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    com::Contains<AvetmissCollection, AvetmissPostal>::Iterate walk(fixture);
    walk.next();
    walk.next()->streetName = com::String("High\nStreet");
    streamtest::TemporaryFolder folder;
    const std::string refused = failureOf([&] { fixture->exportFolder(folder.path(), nullptr); });
    EXPECT_NE(std::string::npos,
              refused.find("\nCould not export NAT00085.txt\n - Line: 2\n - Field: Street Name "
                           "(columns 190-259)\nByte 0x0A outside the character set"))
        << refused;
    // The files before it stay written.
    EXPECT_FALSE(fileOf(folder, com::String("NAT00080.txt")).empty());
}

// A line of 70,000 bytes is read as its first 65,536 with the rest counted, and the next line
// is read as it stands.
TEST(AvetmissFileSet, ALineBeyondWhatIsKeptIsCountedAndTheNextLineRead)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    streamtest::TemporaryFolder folder;
    fixture->exportFolder(folder.path(), nullptr);
    const std::string disabilities = fileOf(folder, com::String("NAT00090.txt"));
    // The overlong line is put first and one good line of the original file after it. Of the
    // 70,000 bytes 65,536 are kept, which leaves 70000 - 65536 = 4464 to be counted.
    testing_support::writeFile(folder.native() + "NAT00090.txt",
                               std::string(70000, '7') + "\r\n" + disabilities.substr(0, disabilities.find('\n') + 1));
    AvetmissCollection* back =
        AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
    // The overlong line still gives a record, and so does the good one. A reader that took the
    // unread rest for a new line would give three.
    EXPECT_EQ(2, back->counts(6).records);
    const std::string problems = problemsOf(back);
    EXPECT_NE(std::string::npos, problems.find("4464 more characters past the first 65536 are not read")) << problems;
    EXPECT_NE(std::string::npos, problems.find("65536 characters where the layout has 12")) << problems;
    EXPECT_EQ(std::string::npos, problems.find("line 2")) << problems;
}

namespace {

// A display that shows nothing. It exists to supply the root progress that the import and export
// report to, whose steps the test reads afterwards.
class QuietDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        // Takes the pending changes until none is left, and drops them. The loop has no body
        // because taking a change is all that is needed.
        while (takeChange(change)) {
        }
    }
};

// The steps under a node: "caption" or "caption: count/total" for a step of items.
std::string stepsOf(com::Progress* root)
{
    // Turns the steps into text, one line each in the order in which they were made. A step that
    // counted three clients gives "Export Students: Record 3/3", and a step with neither a total
    // nor an item caption gives its caption alone.
    std::string out;
    com::Progress::Iterate walk(root);
    com::Progress* step = nullptr;
    while (walk.next(step)) {
        out += std::string(step->caption().cString());
        if (step->itemTotal() > 0 || step->itemCaption().length() > 0)
            out += std::string(": ") + step->itemCaption().cString() + " " + std::to_string(step->itemCount()) + "/" +
                std::to_string(step->itemTotal());
        out += "\n";
    }
    return out;
}

}  // namespace

// The steps are what a user sees during a long import, so their captions, order and counts are
// fixed here. Folder and zip must report the same steps, since the container makes no difference
// to the work on the records.
TEST(AvetmissFileSet, ProgressStepsOfTheImportAndTheExport)
{
    // The process and the autorelease root are declared before everything else, and so are
    // destroyed after it. The displays, which are autoreleased, have both around them for as long
    // as they are used.
    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;
    // The export lists its steps in the order of the file indexes. The import differs from it:
    // qualifications are read before activities, and the funding and outcome lists are collected
    // at the end from the records already read.
    const struct {
        int system;
        std::vector<const char*> exportSteps;
        const char* importSteps;
    } forms[] = {
        {9,
         {"Organisations", "Locations", "Courses", "Modules", "Students", "Postals", "Disabilities", "PriorEducations",
          "Activities", "Qualifications"},
         "Import Organisations\nImport Locations\nImport Courses\nImport Modules\nImport Students\n"
         "Import Postals\nImport Disabilities\nImport PriorEducations\nImport Qualifications\n"
         "Import Activities\nCollect Fundings\nCollect Outcomes\n"},
        {12, {"RAPTStudents", "RAPTEnrolments"}, "Import RAPTStudents\nImport RAPTEnrolments\nCollect RAPTFundings\n"},
    };
    for (const auto& form : forms) {
        for (bool zip : {false, true}) {
            SCOPED_TRACE(std::to_string(form.system) + (zip ? " zip" : " folder"));
            AvetmissCollection* fixture = fixtureOf(3, form.system);
            const std::vector<int> files = filesOf(fixture);
            streamtest::TemporaryFolder folder;
            QuietDisplay* display = com::autorelease(new QuietDisplay());
            com::Progress* exporting = display->rootProgress();
            // The root is started before it is handed over, and the export then adds its steps
            // under it.
            exporting->start();
            if (zip)
                fixture->exportZipFile(folder.file("set.zip"), exporting);
            else
                fixture->exportFolder(folder.path(), exporting);
            std::string expected;
            for (size_t at = 0; at < files.size(); ++at) {
                const std::string count = std::to_string(fixture->counts(files[at]).records);
                // The count must have reached the total, and the total must be the number of
                // records of that file. A step that stopped early or counted lines twice would not
                // give this text.
                expected += std::string("Export ") + form.exportSteps[at] + ": Record " + count + "/" + count + "\n";
            }
            EXPECT_EQ(expected, stepsOf(exporting));

            // The import gets a display of its own, so that its steps are not mixed with those the
            // export left under the first root.
            QuietDisplay* importDisplay = com::autorelease(new QuietDisplay());
            com::Progress* importing = importDisplay->rootProgress();
            importing->start();
            if (zip)
                AvetmissCollection::createFromZipFile(fixture->release, fixture->system, folder.file("set.zip"),
                                                      importing);
            else
                AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), importing);
            EXPECT_EQ(form.importSteps, stepsOf(importing));
        }
    }
}

// From Release 8.0 the plain organisation name wins when both are present; an "A" file alone is
// read, and the set is written back under the same name.
TEST(AvetmissFileSet, TheOrganisationFileNameFoundIsTheNameWrittenBack)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    // Two of the four combinations are used: both names present, and the "A" name alone. The flag
    // tells which name the import is expected to remember.
    const struct {
        bool plain, a;
        bool flag;
    } cases[] = {{true, true, false}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain ? "both names" : "only the A name");
        streamtest::TemporaryFolder folder, again;
        fixture->exportFolder(folder.path(), nullptr);
        const std::string organisations = fileOf(folder, com::String("NAT00010.txt"));
        // When both names are there, the "A" file is empty. If it were the one read, the set would
        // have no organisation, and the comparison of the counts would show it. Alone, the "A"
        // file holds the real lines.
        if (c.a)
            testing_support::writeFile(folder.native() + "NAT00010A.txt", c.plain ? std::string() : organisations);
        if (!c.plain)
            std::filesystem::remove(folder.native() + "NAT00010.txt");
        AvetmissCollection* back =
            AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
        EXPECT_EQ(c.flag, back->organisationFileA);
        EXPECT_EQ(fixture->counts(0).records, back->counts(0).records);
        back->exportFolder(again.path(), nullptr);
        EXPECT_EQ(organisations, fileOf(again, com::String(c.flag ? "NAT00010A.txt" : "NAT00010.txt")));
        // The export must write one of the two names and not both: the plain file exists exactly
        // when the flag is off.
        EXPECT_EQ(!c.flag, std::filesystem::exists(again.native() + "NAT00010.txt"));
    }
}

namespace {

// The lines of a file's bytes, each without its CR LF.
std::vector<std::string> crLfLines(const std::string& data)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < data.size();) {
        // As the data is cut at CR LF, each line must end with one, the last included. That holds
        // for the files this is used on, which come straight from an export.
        const size_t end = data.find("\r\n", at);
        lines.push_back(data.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The inverse of crLfLines: each line gets its CR LF, also the last, so splitting a file and
// joining it without a change gives the same bytes.
std::string crLfJoined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// One field of one record of a dump, as JSON text.
std::string dumpedField(AvetmissCollection* collection, int file, int record, int title)
{
    // The dump is an object with one array of records per file, under the file's index as its
    // name. Inside a record the fields are named by number, counted from 0, so field 14 of a RAPT
    // line is title 13.
    json::JsonObject* dumped = avetmisstest::dump(collection);
    const json::JsonArray* records = nullptr;
    if (!dumped->findArray(records, std::to_string(file).c_str()))
        return "no file";
    json::JsonArray::IterateConst walk(records);
    const json::Json* item = nullptr;
    // The iterator has no direct access, so it is advanced record + 1 times. Each way of not
    // finding the value returns a text of its own, which the cases can expect: a file of which no
    // line was read gives "no file".
    for (int at = 0; at <= record; ++at)
        if (!walk.next(item))
            return "no record";
    const json::JsonObject* object = nullptr;
    const json::Json* value = nullptr;
    if (!item->isObject(object) || !object->find(value, com::Atom::intern(std::to_string(title).c_str())))
        return "no field";
    return avetmisstest::jsonText(value);
}

}  // namespace

// Small damaged files, each in a set otherwise whole: every non-empty line gives its record, the
// fields after the bad one are read right, and the problems name file, line, field and reason.
TEST(AvetmissFileSet, BadInputGivesItsRecordsAndExactlyItsProblems)
{
    using Lines = std::vector<std::string>;
    // The text in UTF-16 of the order, after the marks given.
    const auto utf16 = [](std::string wide, const std::string& text, bool bigEndian) {
        // Each character becomes two bytes, the zero byte first for big-endian and last for
        // little-endian: "A" gives 00 41 or 41 00. This holds for ASCII text. The parameter
        // already contains the marks, so they stay in front.
        for (char c : text)
            wide += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
        return wide;
    };
    auto at = [](std::string line, size_t column, const std::string& bytes) {
        // Columns count from 1 as in the layout. As many bytes are overwritten as are put in, so
        // the line keeps its width: "12AB" at column 111 fills the columns 111 to 114.
        line.replace(column - 1, bytes.size(), bytes);
        return line;
    };
    auto tabbed = [](const std::string& line, size_t field, const std::string& value) {
        // Starts with one empty field, and each tab begins another, so empty fields and one after
        // a last tab are kept. The field number counts from 1, as in the problem texts.
        std::vector<std::string> fields(1);
        for (char c : line)
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back().push_back(c);
        fields[field - 1] = value;
        std::string out;
        for (size_t i = 0; i < fields.size(); ++i)
            out += (i ? "\t" : "") + fields[i];
        return out;
    };
    // The damage function gets the lines of the exported file and returns the whole new content.
    // Record and title count from 0, while the problem texts count lines and fields from 1. The
    // value is compared as JSON text, so a string carries its quotes and a number does not.
    const struct {
        const char* name;
        int system;
        const char* file;
        std::function<std::string(const Lines&)> damage;
        int kind;
        int records;
        // A field read after the bad one: record, title and its dumped value.
        int record, title;
        const char* value;
        const char* problems;
    } cases[] = {
        {"a short line", 9, "NAT00090.txt",
         [](const Lines& l) {
             // One column of the twelve is missing, so the two-column field at the end cannot be
             // read and stays empty. The record is still made, and the first record is looked at
             // to see that it was left alone.
             return crLfJoined({l[0], l[1].substr(0, 11)});
         },
         6, 2, 0, 1, "\"11\"",
         "NAT00090.txt line 2: 11 characters where the layout has 12; the fields from Disability on are empty\n"},
        {"a long line", 9, "NAT00090.txt",
         [](const Lines& l) {
             // Here the record checked is the one after the long line, which shows that the
             // surplus characters do not run over into it.
             return crLfJoined({l[0] + "XYZ", l[1]});
         },
         6, 2, 1, 1, "\"14\"",
         "NAT00090.txt line 1: 15 characters where the layout has 12; \"XYZ\" past the layout is ignored\n"},
        {"a line of 70,000 bytes", 9, "NAT00090.txt",
         [](const Lines& l) {
             // 12 columns and 69,988 more characters make 70,000. The line gives two problems: the
             // kept part is longer than the layout, and 4,464 characters lie beyond what is kept.
             return crLfJoined({l[0] + std::string(69988, '7'), l[1]});
         },
         6, 2, 0, 1, "\"11\"",
         "NAT00090.txt line 1: 65536 characters where the layout has 12; "
         "\"7777777777777777777777777777777777777777...\" past the layout is ignored\nNAT00090.txt line 1: 4464 more "
         "characters past the first 65536 are not read\n"},
        {"a line of blanks", 9, "NAT00090.txt",
         [](const Lines& l) {
             // Twelve blanks are not an empty line, which would be skipped. They make a record
             // whose client key is empty, and the missing client is its one problem.
             return crLfJoined({l[0], std::string(12, ' ')});
         },
         6, 2, 0, 1, "\"11\"",
         "NAT00090.txt line 2, Student (columns 1-10): no record with key \"\" in NAT00080.txt\n"},
        {"12AB in a number", 9, "NAT00030.txt",
         [&](const Lines& l) {
             return crLfJoined({at(l[0], 111, "12AB"), l[1]});
         },
         2, 2, 0, 3, "\"11\"", "NAT00030.txt line 1, Nominal Hours (columns 111-114): not a number: \"12AB\"\n"},
        {"31022019 in a date", 9, "NAT00080.txt",
         [&](const Lines& l) {
             // Eight digits in the right form, but February has no 31st. The date must be checked
             // against the calendar, and the postcode behind it must still be read from its place.
             return crLfJoined({at(l[0], 74, "31022019"), l[1], l[2]});
         },
         4, 3, 0, 6, "\"3053\"",
         "NAT00080.txt line 1, Date of Birth (columns 74-81): not a date (ddmmyyyy): \"31022019\"\n"},
        {"10 in a state", 9, "NAT00020.txt",
         [&](const Lines& l) {
             return crLfJoined({at(l[0], 125, "10"), l[1]});
         },
         1, 2, 0, 5, "\"Carlton\"", "NAT00020.txt line 1, State (columns 125-126): not a state code: \"10\"\n"},
        {"0x07 in a text", 9, "NAT00020.txt",
         [&](const Lines& l) {
             return crLfJoined({at(l[0], 21, "\x07"), l[1]});
         },
         1, 2, 0, 5, "\"Carlton\"",
         "NAT00020.txt line 1, Name (columns 21-120): byte 0x07 outside the character set, read as \"?\"\n"},
        {"0x81 in a text", 9, "NAT00020.txt",
         [&](const Lines& l) {
             // 0x81 alone is no valid UTF-8, and Windows-1252 assigns it no character, so the
             // fall-back that helps with an accented letter does not help here and a "?" is read.
             return crLfJoined({at(l[0], 21, "\x81"), l[1]});
         },
         1, 2, 0, 5, "\"Carlton\"",
         "NAT00020.txt line 1, Name (columns 21-120): byte 0x81 outside the character set, read as \"?\"\n"},
        // The last bytes of a line are looked at apart from its blocks of sixteen (180 = 11 * 16 + 4).
        {"0x7F in the last text of a line", 9, "NAT00020.txt",
         [&](const Lines& l) {
             return crLfJoined({at(l[0], 179, "\x7F"), l[1]});
         },
         1, 2, 0, 5, "\"Carlton\"",
         "NAT00020.txt line 1, Country (columns 177-180): byte 0x7F outside the character set, read as \"?\"\n"},
        {"NUL in a text", 9, "NAT00020.txt",
         [&](const Lines& l) {
             // The NUL is passed as a string of length 1. A plain literal would convert to an
             // empty string, and nothing would be overwritten.
             return crLfJoined({at(l[0], 21, std::string(1, '\0')), l[1]});
         },
         1, 2, 0, 5, "\"Carlton\"",
         "NAT00020.txt line 1, Name (columns 21-120): byte 0x00 outside the character set, read as \"?\"\n"},
        {"an unknown client key", 9, "NAT00090.txt",
         [&](const Lines& l) {
             return crLfJoined({l[0], l[1], at(l[2], 1, "NOBODY")});
         },
         6, 3, 2, 1, "\"99\"",
         "NAT00090.txt line 3, Student (columns 1-10): no record with key \"NOBODY\" in NAT00080.txt\n"},
        {"a repeated client key", 9, "NAT00080.txt",
         [](const Lines& l) {
             // The first client's line is repeated as the fourth. Both records are kept, and the
             // problem stands at the later line and points back to the earlier one.
             return crLfJoined({l[0], l[1], l[2], l[0]});
         },
         4, 4, 3, 6, "\"3053\"", "NAT00080.txt line 4: key \"S0001\" already on line 1\n"},
        {"a RAPT line with too few fields", 12, "RAPT Enrolment.txt",
         [](const Lines& l) {
             // Cutting before the client key in field 14 leaves 13 fields. The last of them must
             // still be read, and the missing key adds the second problem because an enrolment has
             // to name its student.
             return crLfJoined({l[0].substr(0, l[0].find("\tWA1001")), l[1], l[2], l[3]});
         },
         11, 4, 0, 12, "\"TRS0001\"",
         "RAPT Enrolment.txt line 1: 13 fields where the layout has 29\nRAPT Enrolment.txt line 1, Student (field 14): "
         "no record with key \"\" in RAPT Student.txt\n"},
        {"a RAPT line with too many fields", 12, "RAPT Enrolment.txt",
         [](const Lines& l) {
             return crLfJoined({l[0] + "\tEXTRA", l[1], l[2], l[3]});
         },
         11, 4, 0, 28, "\"A\"", "RAPT Enrolment.txt line 1: 30 fields where the layout has 29\n"},
        {"a RAPT fee of six digits", 12, "RAPT Enrolment.txt",
         [&](const Lines& l) {
             // The fee is field 19 and the value checked is title 19, which is field 20. It is
             // dumped as a number, hence without quotes.
             return crLfJoined({tabbed(l[0], 19, "123456"), l[1], l[2], l[3]});
         },
         11, 4, 0, 19, "150",
         "RAPT Enrolment.txt line 1, Course Fee (field 19): longer than 5 characters: \"123456\"\n"},
        // A file in UTF-16 is one problem, its lines and those of the files read after it unread,
        // where its NULs would make hundreds of broken records.
        {"a client file in UTF-16 with its byte order mark", 9, "NAT00080.txt",
         [&](const Lines& l) { return utf16("\xFF\xFE", crLfJoined(l), false); }, 4, 0, 0, 0, "no file",
         "NAT00080.txt line 1: the file is in UTF-16 (little-endian), where AVETMISS files are one byte a character: "
         "save it as ANSI (Windows-1252) or UTF-8; no line of it, nor of the files read after it, is read\n"},
        {"a client file in UTF-16 after a UTF-8 mark", 9, "NAT00080.txt",
         [&](const Lines& l) { return utf16("\xEF\xBB\xBF\xFF\xFE", crLfJoined(l), false); }, 4, 0, 0, 0, "no file",
         "NAT00080.txt line 1: the file is in UTF-16 (little-endian, after a UTF-8 byte order mark), where AVETMISS "
         "files are one byte a character: save it as ANSI (Windows-1252) or UTF-8; no line of it, nor of the files "
         "read after it, is read\n"},
        // A file in Windows-1252 may begin with the bytes of a UTF-16 mark: it is read as bytes.
        {"a location file in Windows-1252 beginning with the letters of a UTF-16 mark", 9, "NAT00020.txt",
         [&](const Lines& l) {
             // The first two of the digits 90001 are overwritten, which leaves FF FE 001 as the
             // key. No zero bytes follow the two letters, so the file is not taken for UTF-16. The
             // changed key then matches no organisation, which gives the second problem.
             return crLfJoined({at(l[0], 1, "\xFF\xFE"), l[1]});
         },
         1, 2, 0, 5, "\"Carlton\"",
         "NAT00020.txt line 1, RTO # (columns 1-10): read as Windows-1252: \"\xFF\xFE"
         "001\"\nNAT00020.txt line 1, RTO # (columns 1-10): no record with key \"\xFF\xFE"
         "001\" in NAT00010.txt\n"},
        {"a RAPT student file in UTF-16 without a mark", 12, "RAPT Student.txt",
         [&](const Lines& l) { return utf16("", crLfJoined(l), true); }, 10, 0, 0, 0, "no file",
         "RAPT Student.txt line 1: the file is in UTF-16 (big-endian), where AVETMISS files are one byte a "
         "character: save it as ANSI (Windows-1252) or UTF-8; no line of it, nor of the files read after it, is "
         "read\n"},
        {"a RAPT state XX", 12, "RAPT Student.txt",
         [&](const Lines& l) {
             return crLfJoined({tabbed(l[0], 10, "XX"), l[1], l[2]});
         },
         10, 3, 0, 10, "\"6000\"", "RAPT Student.txt line 1, Residential State (field 10): not a state code: \"XX\"\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        AvetmissCollection* fixture = fixtureOf(3, each.system);
        streamtest::TemporaryFolder folder;
        fixture->exportFolder(folder.path(), nullptr);
        const std::string path = folder.native() + each.file;
        // The good file is read, damaged and written back in its place, with the rest of the set
        // unchanged, so references from and to the other files are still checked.
        testing_support::writeFile(path, each.damage(crLfLines(testing_support::readFile(path))));
        AvetmissCollection* back =
            AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
        EXPECT_EQ(each.records, back->counts(each.kind).records);
        EXPECT_EQ(each.value, dumpedField(back, each.kind, each.record, each.title));
        // The problems are compared as a whole text. A further problem, one missing or another
        // order fails the case, so a new check in the reader may need new expectations here.
        EXPECT_EQ(each.problems, problemsOf(back));
    }
}

// Two clients whose keys differ only in a byte no reader can give (S0001 and S0002 written
// "S000\x01" and "S000\x02" in every file): each keeps its bytes and its own lines, the two are never
// one client, and every line holding such a key is a problem of its record and marked so; the set
// otherwise reads whole, and taking those records out leaves the third client and its lines.
TEST(AvetmissFileSet, KeysThatDifferOnlyInAByteNoReaderCanGiveStayApart)
{
    com::AutoreleaseScope scope;
    AvetmissCollection* fixture = fixtureOf(3, 9);
    streamtest::TemporaryFolder folder;
    fixture->exportFolder(folder.path(), nullptr);
    for (const char* name :
         {"NAT00080.txt", "NAT00085.txt", "NAT00090.txt", "NAT00100.txt", "NAT00120.txt", "NAT00130.txt"}) {
        const std::string path = folder.native() + name;
        std::string data = testing_support::readFile(path);
        // Key and replacement both have six bytes, the blank included, so the columns behind them
        // stay where they were. The search goes on after the replaced text, and the blank at the
        // end makes sure that a longer key is not hit in its middle.
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"S0001 ", "S000\x01 "},
                                       std::pair<std::string, std::string>{"S0002 ", "S000\x02 "}})
            for (size_t at = data.find(from); at != std::string::npos; at = data.find(from, at + to.size()))
                data.replace(at, from.size(), to);
        testing_support::writeFile(path, data);
    }
    AvetmissCollection* back =
        AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
    EXPECT_EQ(3, back->counts(AvetmissStudent::File).records);
    AvetmissStudent* first = nullptr;
    AvetmissStudent* second = nullptr;
    // The clients are found by their raw bytes. If the bad byte were replaced in the key, as it is
    // in other texts, both would become "S000?" and the second would count as a repeat of the
    // first.
    ASSERT_TRUE(back->find(com::String("S000\x01"), first));
    ASSERT_TRUE(back->find(com::String("S000\x02"), second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->unreadableKey);
    // No client may be stored under the replaced form, since this could also be the real key of
    // somebody else.
    EXPECT_FALSE(back->find(com::String("S000?"), first));
    // An apprentice's client identifier that held the same is a text of its line, read with "?".
    int unreadable = 0;
    for (const AvetmissReadProblem& problem : back->readProblems()) {
        // None of the problems may count as breaking the set, so it can still be imported. An
        // unreadable key is nevertheless more than a warning, because the record of its line is
        // left out.
        EXPECT_FALSE(problem.breaksTheSet()) << problem.text().text();
        if (problem.reason != AvetmissReadReason::UnreadableKey)
            continue;
        EXPECT_FALSE(problem.isWarning());
        ++unreadable;
    }
    EXPECT_EQ("NAT00080.txt line 1, Identifier (columns 1-10): key holding byte 0x01, outside the character set: the "
              "record of this line is not imported",
              text(back->readProblems().front().text()));
    // The lines of S0003 alone are left.
    const std::vector<int> removed = back->removeUnreadablyKeyed();
    // From here on the removal is checked by counting. The files 4 to 9 hold the clients and what
    // belongs to them. What is left, what was there and what was taken must add up.
    int left = 0;
    for (int file = 4; file <= 9; ++file)
        left += back->counts(file).records;
    int total = 0;
    for (int file = 4; file <= 9; ++file)
        total += fixture->counts(file).records;
    int taken = 0;
    // The removal reports a number for each file index. All files are summed, not just 4 to 9, so
    // a record wrongly taken from another file makes the sum too large for both comparisons.
    for (int file = 0; file < AvetmissCollection::FileCount; ++file)
        taken += removed[size_t(file)];
    // One problem of this kind belongs to each record taken out. A record removed without having
    // been reported, or reported but kept, makes the two numbers differ.
    EXPECT_EQ(unreadable, taken);
    EXPECT_EQ(total - taken, left);
    EXPECT_EQ(1, back->counts(AvetmissStudent::File).records);
    com::Contains<AvetmissCollection, AvetmissActivity>::Iterate activities(back);
    while (AvetmissActivity* activity = activities.next()) {
        // An activity must not be left pointing at a client that was removed. The pointer is
        // asserted before its identifier is read.
        ASSERT_NE(nullptr, activity->student());
        EXPECT_EQ("S0003", text(activity->student()->identifier()));
    }
}

// What the formats themselves lose, and only that: trailing blanks, a NAT text past its width, a
// RAPT state without a code and an empty RAPT delivery strategy.
TEST(AvetmissFileSet, TheFormatsOwnLossesComeBackAsTheFormatsHoldThem)
{
    // 130 characters are more than the 100 the NAT name holds, so the text read back must be the
    // first 100.
    const std::string longName(130, 'N');
    // Each case changes one value in memory and reads the same value after a round trip. The
    // expected text is what the format can hold, not what was put in.
    const struct {
        const char* name;
        int system;
        std::function<void(AvetmissCollection*)> change;
        std::function<std::string(AvetmissCollection*)> read;
        std::string expected;
    } cases[] = {
        {"trailing blanks of a NAT text", 9,
         [](AvetmissCollection* c) { c->list<AvetmissOrganisation>().first()->nameText = com::String("College  "); },
         [](AvetmissCollection* c) { return text(c->list<AvetmissOrganisation>().first()->nameText); }, "College"},
        {"a NAT text past its width", 9,
         [&](AvetmissCollection* c) {
             // The text is made by the test and captured by reference. It is declared before the
             // cases and so lives longer than the functions that use it.
             c->list<AvetmissOrganisation>().first()->nameText = com::String(longName.c_str());
         },
         [](AvetmissCollection* c) { return text(c->list<AvetmissOrganisation>().first()->nameText); },
         std::string(100, 'N')},
        {"trailing blanks of a RAPT text", 12,
         [](AvetmissCollection* c) { c->list<AvetmissRAPTStudent>().first()->surname = com::String("Ng  "); },
         [](AvetmissCollection* c) { return text(c->list<AvetmissRAPTStudent>().first()->surname); }, "Ng"},
        {"a RAPT state Other", 12,
         [](AvetmissCollection* c) { c->list<AvetmissRAPTStudent>().first()->residentialState.setValueUnchecked(9); },
         [](AvetmissCollection* c) {
             // The state Other has no code in a RAPT file, so it is written as an empty field and
             // comes back as 0, no state. The value is set unchecked, just as 99 is for Overseas.
             return std::to_string(c->list<AvetmissRAPTStudent>().first()->residentialState.value());
         },
         "0"},
        {"a RAPT state Overseas", 12,
         [](AvetmissCollection* c) { c->list<AvetmissRAPTStudent>().first()->postalState.setValueUnchecked(99); },
         [](AvetmissCollection* c) {
             return std::to_string(c->list<AvetmissRAPTStudent>().first()->postalState.value());
         },
         "0"},
        {"an empty RAPT delivery strategy", 12,
         [](AvetmissCollection* c) { c->list<AvetmissRAPTEnrolment>().first()->deliveryStrategy = com::String(""); },
         [](AvetmissCollection* c) { return text(c->list<AvetmissRAPTEnrolment>().first()->deliveryStrategy); }, "00"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        AvetmissCollection* fixture = fixtureOf(3, each.system);
        each.change(fixture);
        streamtest::TemporaryFolder folder;
        fixture->exportFolder(folder.path(), nullptr);
        AvetmissCollection* back =
            AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
        EXPECT_EQ(each.expected, each.read(back));
        // These losses belong to the formats and are silent: the export does not refuse the value,
        // and the import, which sees an ordinary field, has nothing to report.
        EXPECT_EQ("", problemsOf(back));
    }
}

// A value the writers could not give back as it is: read from a file, it is a problem of its field
// and the set exported from what was read reads back the same; held, its export is refused with
// the field named.
TEST(AvetmissFileSet, WhatCannotBeWrittenBackIsAProblemOfTheReadOrARefusedExport)
{
    using Lines = std::vector<std::string>;
    // 19 letters, a blank and two letters, 22 characters in all. The limit of 20 cuts just behind
    // the blank, and the blank is then at the end and is lost as well. So 19 letters are expected
    // and not 20, and a key cut this way must stay the same when written and read again.
    const std::string longKey = "ABCDEFGHIJKLMNOPQRS TU";
    auto replaced = [](std::string data, const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so the loop ends even if the new text
        // contains the old one.
        for (size_t at = data.find(from); at != std::string::npos; at = data.find(from, at + to.size()))
            data.replace(at, from.size(), to);
        return data;
    };
    auto lastField = [](const std::string& line, const std::string& value) {
        // Replaces what follows the last tab. For a RAPT student line that is field 31, the study
        // reason.
        return line.substr(0, line.rfind('\t') + 1) + value;
    };
    using Change = std::function<std::string(const std::string&)>;
    // A file's bytes with one of its lines changed.
    auto onLine = [](size_t index, Change change) {
        // The function returned is run long after onLine has ended, so it holds copies of the
        // index and the change. References to the parameters would be dangling by then. The index
        // counts from 0.
        return [=](const std::string& data) {
            Lines l = crLfLines(data);
            l[index] = change(l[index]);
            return crLfJoined(l);
        };
    };
    // A case may damage several files: a long student key must change in the student file and in
    // the enrolments alike, or the enrolments would lose their student. The two state cases write
    // "00" at offsets 124 and 335, which are columns 125 and 336.
    const struct {
        const char* name;
        int system;
        // Each damaged file with its lines' new bytes.
        std::vector<std::pair<const char*, Change>> damage;
        int kind, record, title;
        const char* value;
        const char* problems;
    } read[] = {
        {"a RAPT study reason of four characters",
         12,
         {{"RAPT Student.txt", onLine(0, [&](const std::string& l) { return lastField(l, "0199"); })}},
         10,
         0,
         30,
         "\"01\"",
         "RAPT Student.txt line 1, Study Reason (field 31): longer than 2 characters: \"0199\"\n"},
        {"a RAPT line of a long key alone",
         12,
         {{"RAPT Student.txt", [&](const std::string& data) { return data + longKey + "\r\n"; }}},
         10,
         3,
         0,
         "\"ABCDEFGHIJKLMNOPQRS\"",
         "RAPT Student.txt line 4: 1 fields where the layout has 31\nRAPT Student.txt line 4, Identifier (field 1): "
         "longer than 20 characters: \"ABCDEFGHIJKLMNOPQRS TU\"\n"},
        {"a RAPT key of 22 characters in both files",
         12,
         {{"RAPT Student.txt", [&](const std::string& data) { return replaced(data, "WA1001", longKey); }},
          {"RAPT Enrolment.txt", [&](const std::string& data) { return replaced(data, "WA1001", longKey); }}},
         11,
         0,
         13,
         "\"ABCDEFGHIJKLMNOPQRS\"",
         "RAPT Student.txt line 1, Identifier (field 1): longer than 20 characters: \"ABCDEFGHIJKLMNOPQRS TU\"\n"
         "RAPT Enrolment.txt line 1, Student (field 14): longer than 20 characters: \"ABCDEFGHIJKLMNOPQRS TU\"\n"
         "RAPT Enrolment.txt line 4, Student (field 14): longer than 20 characters: \"ABCDEFGHIJKLMNOPQRS TU\"\n"},
        {"a location state 00",
         9,
         {{"NAT00020.txt", onLine(0, [](std::string l) { return l.replace(124, 2, "00"); })}},
         1,
         0,
         4,
         "\"\"",
         "NAT00020.txt line 1, State (columns 125-126): \"00\" read as no state\n"},
        {"a postal state 00",
         9,
         {{"NAT00085.txt", onLine(1, [](std::string l) { return l.replace(335, 2, "00"); })}},
         5,
         1,
         13,
         "\"\"",
         "NAT00085.txt line 2, State (columns 336-337): \"00\" read as no state\n"},
    };
    for (const auto& each : read) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        AvetmissCollection* fixture = fixtureOf(3, each.system);
        streamtest::TemporaryFolder folder, exported;
        fixture->exportFolder(folder.path(), nullptr);
        for (const auto& [file, damage] : each.damage) {
            const std::string path = folder.native() + file;
            testing_support::writeFile(path, damage(testing_support::readFile(path)));
        }
        AvetmissCollection* back =
            AvetmissCollection::createFromFolder(fixture->release, fixture->system, folder.path(), nullptr);
        EXPECT_EQ(each.value, dumpedField(back, each.kind, each.record, each.title));
        EXPECT_EQ(each.problems, problemsOf(back));
        // The export must accept what the import made of the damaged value. This would fail if the
        // reader kept a text longer than the writer allows.
        back->exportFolder(exported.path(), nullptr);
        AvetmissCollection* again =
            AvetmissCollection::createFromFolder(fixture->release, fixture->system, exported.path(), nullptr);
        // The second reading is compared with the first and not with the fixture, which differs
        // from both by the damage. It must also be free of problems: what was cut or dropped once
        // is stable from then on.
        expectSameRecords(back, again);
    }

    // Makes a state from a number without the usual check, so that a collection can hold a value
    // such as 10, for which no code exists.
    auto state = [](int value) {
        com::State made;
        made.setValueUnchecked(value);
        return made;
    };
    // Here the value is set in memory, so there is no line at which a problem could be reported.
    // The export has to refuse it, since cutting or dropping it would lose data unnoticed. The
    // expected text is a part of the message, which lets the long surname be given by its
    // beginning.
    const struct {
        const char* name;
        int system;
        std::function<void(AvetmissCollection*)> change;
        const char* refused;
    } held[] = {
        {"a RAPT key of 22 characters", 12,
         [&](AvetmissCollection* c) { c->list<AvetmissRAPTStudent>().first()->setIdentifier(longKey.c_str()); },
         "Could not export RAPT Student.txt\n - Line: 1\n - Field: Identifier (field 1)\nText \"ABCDEFGHIJKLMNOPQRS "
         "TU\" longer than 20 characters"},
        {"a RAPT study reason of four characters", 12,
         [](AvetmissCollection* c) { c->list<AvetmissRAPTStudent>().first()->studyReason = com::String("0199"); },
         "Could not export RAPT Student.txt\n - Line: 1\n - Field: Study Reason (field 31)\nText \"0199\" longer than "
         "2 "
         "characters"},
        {"a RAPT surname past its longest", 12,
         [](AvetmissCollection* c) {
             c->list<AvetmissRAPTEnrolment>().first()->surname = com::String(std::string(65, 'N').c_str());
         },
         "Could not export RAPT Enrolment.txt\n - Line: 1\n - Field: Surname (field 15)\nText \"NNNNN"},
        {"a RAPT state without a code", 12,
         [&](AvetmissCollection* c) { c->list<AvetmissRAPTStudent>().first()->residentialState = state(10); },
         "Could not export RAPT Student.txt\n - Line: 1\n - Field: Residential State (field 10)\nState 10 has no code"},
        {"a NAT state without a code", 9,
         [&](AvetmissCollection* c) { c->list<AvetmissLocation>().first()->state = state(10); },
         "Could not export NAT00020.txt\n - Line: 1\n - Field: State (columns 125-126)\nState 10 has no code"},
    };
    for (const auto& each : held) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        AvetmissCollection* fixture = fixtureOf(3, each.system);
        each.change(fixture);
        streamtest::TemporaryFolder folder;
        const std::string refused = failureOf([&] { fixture->exportFolder(folder.path(), nullptr); });
        // The part searched for begins at the file's level and runs on to the reason, so the file,
        // line and field named are checked together with the refusal itself.
        EXPECT_NE(std::string::npos, refused.find(each.refused)) << refused;
    }
}
