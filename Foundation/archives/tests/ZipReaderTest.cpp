/*
 * Checks ZipReader against archives made by zip and Python's zipfile rather than by the program's
 * own writer, so a mistake shared by reader and writer can't hide. Each test makes its files in a
 * TemporaryFolder, runs the outside tool on them, opens the result and compares what comes out
 * with the bytes that went in. Entries are reached by iterating or by name, and go to a sink in
 * memory or to files on disk. Besides content, the tests pin the failure texts, the permissions of
 * extracted files, and what a failed extraction leaves behind.
 */
#include "archives/ZipReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "ArchiveTestSupport.h"
#include "FailureText.h"
#include "FolderTestSupport.h"
#include "io/comFileStream.h"
#include "platform/Files.h"

using archivetest::exitCode;
using archivetest::extractAll;
using archivetest::python;
using archivetest::StringSink;
using streamtest::failureText;

namespace {

// The files the fixtures are made of, by the names our reader lists.
std::map<std::string, std::string> sourceFiles()
{
    // The mix gives the tools text that compresses, random bytes that don't, an entry with no data
    // and one inside a folder. The backslash is the reader's separator; on disk and in the
    // archives the same name is sub/File.txt.
    return {
        {"text.txt", archivetest::textBytes(300000)},
        {"random.bin", archivetest::randomBytes(200000)},
        {"empty.txt", ""},
        {"nodate.txt", "an entry without a date"},
        {"sub\\File.txt", "in a folder"},
    };
}

// Writes the source files below folder/src.
std::string makeSource(const streamtest::TemporaryFolder& folder)
{
    std::string source = folder.native() + "src";
    // Creates src and src/sub together, so the loop below can write every file without making
    // folders itself.
    file::Path(folder.file("src/sub/")).createFolders();
    for (const auto& [name, content] : sourceFiles()) {
        std::string path = name;
        // The map's keys use the reader's separator, so sub\File.txt has to become sub/File.txt
        // before it can name a file here.
        std::replace(path.begin(), path.end(), '\\', '/');
        streamtest::writeFile(source + "/" + path, content);
    }
    return source;
}

// The comment zip -z makes of its input lines: 65,535 bytes once every line end is CR LF.
std::string longestComment()
{
    // Each of the 5,957 lines counts 9 letters and CR LF, 11 bytes, which makes 65,527; the 8
    // letters of the last line bring it to 65,535, with no line end counted after them. That is
    // the most the 16-bit comment length of the end record can state, so the record lies as far
    // from the end of the file as it can.
    std::string lines;
    for (int i = 0; i < 5957; ++i)
        lines += "ccccccccc\n";
    return lines + "cccccccc\n";
}

// Python's archive of the source files rewritten with every size and offset in Zip64 fields and
// with the Zip64 end records; "nodate.txt" has the DOS date 0.
const char* const zip64Script = R"(
import os, struct, sys, zipfile
source, path = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(path, "w") as z:
    for folder, _, names in sorted(os.walk(source)):
        for name in sorted(names):
            full = os.path.join(folder, name)
            relative = os.path.relpath(full, source)
            when = (1980, 0, 0, 0, 0, 0) if name == "nodate.txt" else (2024, 3, 5, 7, 8, 10)
            method = zipfile.ZIP_STORED if name.endswith(".bin") else zipfile.ZIP_DEFLATED
            z.writestr(zipfile.ZipInfo(relative, when), open(full, "rb").read(), compress_type=method)
d = open(path, "rb").read()
e = d.rfind(b"PK\x05\x06")
count = struct.unpack("<H", d[e + 10:e + 12])[0]
size, offset = struct.unpack("<II", d[e + 12:e + 20])
out, directory, p = bytearray(d[:offset]), bytearray(), offset
while p < offset + size:
    h = bytearray(d[p:p + 46])
    nl, el, cl = struct.unpack("<HHH", h[28:34])
    crc, cs, us = struct.unpack("<III", h[16:28])
    local = struct.unpack("<I", h[42:46])[0]
    z64 = struct.pack("<HHQQQ", 1, 24, us, cs, local)
    h[4:8] = struct.pack("<HH", 45, 45)
    h[20:28] = struct.pack("<II", 0xFFFFFFFF, 0xFFFFFFFF)
    h[30:32] = struct.pack("<H", el + len(z64))
    h[42:46] = struct.pack("<I", 0xFFFFFFFF)
    directory += h + d[p + 46:p + 46 + nl + el] + z64 + d[p + 46 + nl + el:p + 46 + nl + el + cl]
    p += 46 + nl + el + cl
at = len(out)
out += directory
record = len(out)
out += struct.pack("<IQHHIIQQQQ", 0x06064B50, 44, 45, 45, 0, 0, count, count, len(directory), at)
out += struct.pack("<IIQI", 0x07064B50, 0, record, 1)
out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, 0xFFFFFFFF, 0xFFFFFFFF, 0)
open(path, "wb").write(out)
)";

}  // namespace

// Runs the same checks over stored, deflated, commented and Zip64 archives. In the Zip64 case the
// local headers keep their 32-bit sizes and only the directory is rewritten: its 32-bit sizes and
// offset are all 0xFFFFFFFF, and the real values are in an extra field with tag 1 and 24 bytes,
// holding uncompressed size, compressed size and offset. A reader that ignored this field would
// look for the data at 0xFFFFFFFF.
TEST(ZipReader, ExtractsTheArchivesOfOtherTools)
{
    // Readers and entries come back as plain pointers that are never deleted here; they stay
    // usable until the scope they were made in ends.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::string source = makeSource(folder);
    // The zip commands run inside src, so entry names carry no "src" prefix and the archive goes
    // one level up. The Python command runs in the test's folder and takes both paths as
    // arguments. The input is what the command reads from standard input, which is where zip -z
    // takes its comment from.
    struct Case {
        const char* name;
        std::vector<std::string> command;
        const char* folder;  // below the test's folder
        std::string input;
    } cases[] = {
        {"zip -0", {"zip", "-q", "-0", "-r", "../archive.zip", "."}, "src", ""},
        {"zip -9", {"zip", "-q", "-9", "-r", "../archive.zip", "."}, "src", ""},
        {"zip -z", {"zip", "-q", "-9", "-r", "../archive.zip", ".", "-z"}, "src", longestComment()},
        {"python Zip64", {"/usr/bin/python3", "-c", zip64Script, "src", "archive.zip"}, "", ""},
    };
    const std::map<std::string, std::string> expected = sourceFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scope for each pass releases that pass's readers before the next archive is made under
        // the same name.
        com::AutoreleaseScope each;
        std::string output;
        file::Path path = folder.file("archive.zip");
        // zip updates an archive that already exists, so one left from the previous case would mix
        // into this one.
        path.deleteFile();
        ASSERT_EQ(exitCode(c.command, &output, folder.native() + c.folder, c.input), 0) << output;
        // unzip has to accept the archive first, so that a failure further down points at the
        // reader and not at the fixture.
        ASSERT_EQ(exitCode({"unzip", "-tq", path.native()}, &output), 0) << output;

        ZipReader* reader = ZipReader::open(path);
        // zip -r also records an entry for the folder sub/ itself. The expected map has no such
        // name, so the folder must not show up as a file. Comparing inside EXPECT_TRUE keeps half
        // a megabyte of content out of a failure message.
        EXPECT_TRUE(extractAll(reader) == expected);
        EXPECT_TRUE(extractAll(ZipReader::openInMemory(com::MemoryStream::readFile(path)->takeBlock())) == expected);

        ZipReaderFile* entry = nullptr;
        // Lookup ignores case and takes either slash, while the entry found still reports its name
        // in the archive's own case.
        ASSERT_TRUE(reader->findFile(entry, "SUB\\file.TXT"));
        EXPECT_STREQ(entry->name().cString(), "sub\\File.txt");
        ASSERT_TRUE(reader->findFile(entry, "sub/file.txt"));
        ZipReaderWell well(entry);
        StringSink pulled;
        well.writeTo(pulled, nullptr);
        EXPECT_EQ(pulled.bytes, "in a folder");
        // The whole name has to match: the last part alone doesn't find an entry that lies in a
        // folder.
        EXPECT_FALSE(reader->findFile(entry, "file.txt"));
        ASSERT_TRUE(reader->findFile(entry, "nodate.txt"));
        // Only the Zip64 script writes a DOS date of 0, which must read as a null time. zip stamps
        // the entry with the file's modification time, so in the other cases the time must not be
        // null.
        EXPECT_EQ(entry->time().isNull(), std::string(c.name) == "python Zip64");

        // Extracted below a folder under their own names, folders included.
        std::string out = folder.native() + "out";
        // Files left from the previous case would otherwise satisfy the diff even if this
        // extraction wrote nothing.
        archivetest::removeFolder(out);
        ZipReader::Iterate all(reader);
        while (ZipReaderFile* member = all.next())
            member->extractInto(file::Path::fromNative(out + "/"), nullptr);
        // diff -r exits with 0 only if both trees hold the same names with the same bytes, so a
        // missing, extra or misplaced file fails here too.
        EXPECT_EQ(exitCode({"diff", "-r", source, out}, &output), 0) << output;
    }
}

// What an archive extracts into a folder, the folders it makes for its entries included, is the
// user's alone whatever the umask.
TEST(ZipReader, ExtractedFilesAndTheirFoldersAreTheUsersAlone)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::string source = makeSource(folder);
    std::string output;
    ASSERT_EQ(exitCode({"zip", "-q", "-r", "../tree.zip", "."}, &output, source), 0) << output;
    // Starts only after the source tree and the archive are made, and lasts to the end of the
    // test, so it covers the whole extraction.
    testing_support::UmaskScope open;
    const std::string out = folder.native() + "out";
    ZipReader::Iterate all(ZipReader::open(folder.file("tree.zip")));
    while (ZipReaderFile* member = all.next())
        member->extractInto(file::Path::fromNative(out + "/"), nullptr);
    // Nothing before the extraction creates this folder, so its mode, like that of sub, is the one
    // extractInto gave it.
    EXPECT_EQ(0700u, platform::filePermissions(out).value());
    EXPECT_EQ(0700u, platform::filePermissions(out + "/sub").value());
    EXPECT_EQ(0600u, platform::filePermissions(out + "/sub/File.txt").value());
}

TEST(ZipReader, ReadsTheSplitArchivesOfZip)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::map<std::string, std::string> expected;
    // Six files of 1,700,000 random bytes make about 10.2 million, which don't shrink. With parts
    // of 4 MiB (4,194,304 bytes) that fills two parts and leaves about 1.8 million bytes for the
    // third.
    for (int i = 0; i < 6; ++i) {
        std::string name = "f" + std::to_string(i) + ".bin";
        expected[name] = archivetest::randomBytes(1700000, uint32_t(i + 100));
        streamtest::writeFile(folder.native() + name, expected[name]);
    }
    std::string output;
    ASSERT_EQ(
        exitCode({"zip", "-q", "-s", "4m", "split.zip", "f0.bin", "f1.bin", "f2.bin", "f3.bin", "f4.bin", "f5.bin"},
                 &output, folder.native()),
        0)
        << output;
    // Without a third part the disk number and the entry that crosses parts, both checked below,
    // would mean nothing.
    ASSERT_TRUE(folder.file("split.z02").exists());

    ZipReader* reader = ZipReader::open(folder.file("split.zip"));
    // Disks count from 0: split.z01 is 0, split.z02 is 1, and split.zip, which comes last and
    // holds the directory, is 2.
    EXPECT_EQ(reader->primaryDisk(), 2);
    // f2.bin begins in split.z01 and ends in split.z02.
    EXPECT_TRUE(extractAll(reader) == expected);

    // A block of memory has no path from which the other parts could be found, so opening the last
    // part this way must fail at once rather than when an entry is read.
    std::string text = failureText(
        [&] { ZipReader::openInMemory(com::MemoryStream::readFile(folder.file("split.zip"))->takeBlock()); });
    EXPECT_EQ(text, "Cannot open zip file (in memory)\nZip file is in multiple parts but only one part is available");
}

// Above 64 MiB the archive is read through views, and an entry's data runs across them.
TEST(ZipReader, ReadsALargeArchiveThroughViews)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    // 68 MiB is 71,303,168 bytes, above the limit of 67,108,864. It has to be stored with -0
    // below, since deflated text would bring the archive under the limit and the views would go
    // untested.
    const std::string large = archivetest::textBytes(68 << 20);
    streamtest::writeFile(folder.native() + "large.txt", large);
    // Added second, so that its header and data lie wholly beyond the first 64 MiB of the archive.
    streamtest::writeFile(folder.native() + "small.txt", "after the large one");
    std::string output;
    ASSERT_EQ(exitCode({"zip", "-q", "-0", "large.zip", "large.txt", "small.txt"}, &output, folder.native()), 0)
        << output;
    // The archive has its own copy by now, so emptying the source gives back 68 MiB of disk space.
    streamtest::writeFile(folder.native() + "large.txt", "");
    ZipReader* reader = ZipReader::open(folder.file("large.zip"));
    std::map<std::string, std::string> entries = extractAll(reader);
    EXPECT_TRUE(entries["large.txt"] == large);
    EXPECT_EQ(entries["small.txt"], "after the large one");
}

// A file is written under its name only once the entry has been checked whole: a failure leaves
// an existing file as it was and no new one. What is extracted is the user's alone, whatever the
// umask or the mode of the file it replaced.
TEST(ZipReader, ExtractionToAFileReplacesOnlyWhenComplete)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    testing_support::UmaskScope open;
    std::string source = makeSource(folder);
    std::string output;
    ASSERT_EQ(exitCode({"zip", "-q", "-9", "../good.zip", "text.txt"}, &output, source), 0) << output;
    std::string bytes = streamtest::readFile(folder.native() + "good.zip");
    std::string bad = bytes;
    // XOR with a value other than 0 is sure to change the byte. With a single large entry the
    // middle of the archive lies in its data, so the headers and directory stay intact: the entry
    // is still found and only its extraction fails.
    bad[bad.size() / 2] ^= 0x55;  // inside the deflated data
    streamtest::writeFile(folder.native() + "bad.zip", bad);

    file::Path target = folder.file("target.txt");
    streamtest::writeFile(target.native(), "old content");
    ZipReaderFile* entry = nullptr;
    ASSERT_TRUE(ZipReader::open(folder.file("bad.zip"))->findFile(entry, "text.txt"));
    // Only some failure is asked for, because a damaged byte may surface either while inflating or
    // not until the CRC is compared.
    EXPECT_NE(failureText([&] { entry->extractToFile(target, nullptr); }), "");
    EXPECT_EQ(streamtest::readFile(target.native()), "old content");

    ASSERT_TRUE(ZipReader::open(folder.file("good.zip"))->findFile(entry, "text.txt"));
    // extractToNewFile must refuse a target that exists even though the entry itself is good;
    // extractToFile below replaces that same target.
    std::string text = failureText([&] { entry->extractToNewFile(target, nullptr); });
    // rfind with position 0 matches only at the start of the text, so whatever follows the file's
    // name is left open.
    EXPECT_EQ(text.rfind("Create new file for write\n - File: " + target.native(), 0), 0u) << text;
    EXPECT_EQ(streamtest::readFile(target.native()), "old content");
    entry->extractToFile(target, nullptr);
    // sourceFiles() builds its contents anew on each call, so this relies on textBytes giving the
    // same bytes for the same size.
    EXPECT_TRUE(streamtest::readFile(target.native()) == sourceFiles()["text.txt"]);

    file::Path fresh = folder.file("fresh.txt");
    entry->extractToNewFile(fresh, nullptr);
    EXPECT_TRUE(streamtest::readFile(fresh.native()) == sourceFiles()["text.txt"]);
    // Covers both ways a file comes about: target took the place of an existing file, fresh had
    // none before it.
    for (const file::Path& extracted : {target, fresh})
        EXPECT_EQ(0600u, platform::filePermissions(extracted.native()).value()) << extracted.cString();
    // Nothing else is left in the folder: no temporary file of any extraction.
    std::vector<std::string> names;
    // The iterator gives names in no particular order, hence the sort before comparing.
    for (const auto& listed : std::filesystem::directory_iterator(folder.native()))
        names.push_back(listed.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.zip", "fresh.txt", "good.zip", "src", "target.txt"}));
}

// An entry of a method we do not read fails when it is read, naming itself and its method; the
// other entries of the archive stay readable. python's zipfile reads all three, so the archive is
// sound and only the methods are refused.
TEST(ZipReader, RefusesOnlyTheEntriesOfMethodsItDoesNotRead)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const std::string text = archivetest::textBytes(20000);
    const std::string path = folder.native() + "methods.zip";
    streamtest::writeFile(folder.native() + "text.txt", text);
    python("import sys, zipfile\n"
           "text = open(sys.argv[2], 'rb').read()\n"
           "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
           "    z.writestr('packed.bz2', text, compress_type=zipfile.ZIP_BZIP2)\n"
           "    z.writestr('packed.lzma', text, compress_type=zipfile.ZIP_LZMA)\n"
           "    z.writestr('sub/deflated.txt', text, compress_type=zipfile.ZIP_DEFLATED)\n"
           "with zipfile.ZipFile(sys.argv[1]) as z:\n"
           "    assert z.testzip() is None\n"
           "    assert all(z.read(n) == text for n in z.namelist())\n",
           {path, folder.native() + "text.txt"});

    struct Refused {
        const char* name;
        const char* method;
        const char* compression;
    };
    // The numbers are the method codes of the zip format. They are kept as text because they are
    // only ever compared as part of the message.
    const Refused refused[] = {{"packed.bz2", "12", "bzip2"}, {"packed.lzma", "14", "LZMA"}};
    // Both ways of opening must refuse alike, but the message differs: in memory it says so and
    // has no line for the file.
    for (bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "from the file");
        ZipReader* reader = inMemory
            ? ZipReader::openInMemory(com::MemoryStream::readFile(file::Path::fromNative(path))->takeBlock())
            : ZipReader::open(file::Path::fromNative(path));
        for (const Refused& r : refused) {
            ZipReaderFile* entry = nullptr;
            // Finding the entry succeeds, since the refusal belongs to reading its data and not to
            // opening the archive or looking up a name.
            ASSERT_TRUE(reader->findFile(entry, r.name));
            StringSink out;
            const std::string expected =
                (inMemory ? "Cannot extract zip entry (in memory)\n - Entry: " + std::string(r.name)
                          : "Cannot extract zip entry\n - Entry: " + std::string(r.name) + "\n - File: " + path) +
                "\nUnknown compression method\n - Method: " + r.method + "\n - Compression: " + r.compression;
            EXPECT_EQ(testing_support::inputFailureText([&] { entry->extractTo(out, nullptr); }), expected);
            // The refusal comes before any output, so the sink has received nothing, not even
            // undecoded data.
            EXPECT_EQ(out.bytes, "");
        }
        // Read from the same reader after both refusals, which shows that a refused entry leaves
        // the reader usable.
        ZipReaderFile* entry = nullptr;
        ASSERT_TRUE(reader->findFile(entry, "sub\\deflated.txt"));
        StringSink out;
        entry->extractTo(out, nullptr);
        EXPECT_TRUE(out.bytes == text);
    }
}
