// Damaged and hostile archives: each gives its exact failure, and none leaves a file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ArchiveTestSupport.h"
#include "CabinetTestSupport.h"
#include "archives/Gzip.h"
#include "archives/ZipReader.h"

using archivetest::python;
using archivetest::StringSink;
using streamtest::failureText;

namespace {

// Reads a little-endian field, the byte order of zip records. The cast through uint8_t keeps a
// byte of 0x80 or more from being sign-extended over the higher ones. All four bytes from `at`
// must lie inside the string.
uint32_t get32(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
        uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

// Overwrites four bytes in place, lowest first. The length stays the same, so offsets taken from
// the unpatched archive remain valid.
void put32(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char(value >> (8 * i));
}

// Where the end record and the directory entries of an archive lie.
size_t endRecord(const std::string& zip) { return zip.rfind("PK\x05\x06"); }
size_t directoryEntry(const std::string& zip, int index)
{
    // The end record holds the directory's offset at 16. An entry is 46 fixed bytes plus name,
    // extra field and comment, whose lengths stand at 28, 30 and 32; a five-letter name alone puts
    // the next entry 51 bytes on. Only the low byte of each length is read, which is enough for
    // lengths below 256.
    size_t at = get32(zip, endRecord(zip) + 16);
    for (int i = 0; i < index; ++i)
        at += 46 + uint8_t(zip[at + 28]) + uint8_t(zip[at + 30]) + uint8_t(zip[at + 32]);
    return at;
}

// The text of the failure an action raises. Every input here comes from outside the program, so
// an assertion (the program's own mistake) fails the test, as does no failure at all.
template <class Action>
std::string inputFailureText(Action action)
{
    try {
        action();
    } catch (const e::Assertion& assertion) {
        // ADD_FAILURE does not leave the function, so the text still reaches the caller and its
        // line check.
        ADD_FAILURE() << "outside input raised an assertion:\n" << assertion.traceText().cString();
        return assertion.traceText().cString();
    } catch (const com::Exception& failure) {
        return failure.traceText().cString();
    }
    // Also reached when an ASSERT inside the action fails, since that returns from the action's
    // lambda only.
    ADD_FAILURE() << "no failure";
    return std::string();
}

// Whether every line stands in the text, in this order.
bool hasLinesInOrder(const std::string& text, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (const std::string& line : lines) {
        // The added newlines let the first and last lines match as whole lines too.
        at = ("\n" + text + "\n").find("\n" + line + "\n", at);
        if (at == std::string::npos)
            return false;
        // Stops on the line's last character, so the newline after it can open the next match. In
        // "\na\nb\n" the line "a" is found at 0, the search goes on from 1, and "b" is found at 2.
        at += line.size();
    }
    return true;
}

}  // namespace

// Sound archives are built once, and many cases patch a copy in memory, so that such a case
// differs from a readable archive only in the patched fields. The table holds actions; nothing in
// it runs before the loop at the end.
TEST(MalformedInput, GivesItsFailureAndLeavesNoFile)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const std::string fixtures = folder.native() + "fixtures";
    folder.file("fixtures/").createFolders();
    const std::string text = archivetest::textBytes(50000);
    streamtest::writeFile(fixtures + "/b.txt", text);
    // a.txt is stored, so a changed data byte meets the CRC check without an inflater that could
    // refuse it first; b.txt is deflated, so its 50000 bytes can outgrow a smaller declared size.
    // The backslashes are halved by C++ and again by Python, which leaves C:\x as the stored name.
    python("import sys, zipfile\n"
           "with zipfile.ZipFile(sys.argv[1] + '/base.zip', 'w') as z:\n"
           "    z.writestr('a.txt', b'hello world, stored', compress_type=zipfile.ZIP_STORED)\n"
           "    z.writestr('b.txt', open(sys.argv[1] + '/b.txt', 'rb').read(), compress_type=zipfile.ZIP_DEFLATED)\n"
           "with zipfile.ZipFile(sys.argv[1] + '/names.zip', 'w') as z:\n"
           "    for name in ('../x', '/x', 'C:\\\\x'):\n"
           "        z.writestr(name, b'outside')\n",
           {fixtures});
    const std::string base = streamtest::readFile(fixtures + "/base.zip");
    const std::string names = streamtest::readFile(fixtures + "/names.zip");
    folder.file("fixtures/cab/").createFolders();
    // The name has four characters because cabinetNamed overwrites it with other names of that
    // length.
    streamtest::writeFile(fixtures + "/cab/abcd", "outside");
    const std::string cabinet = archivetest::gcabCabinet(fixtures + "/cab", "-cz", {"abcd"});

    // Takes the bytes by value, so the shared fixture is never changed and calls can be nested to
    // patch two fields.
    auto patched = [](std::string bytes, size_t at, uint32_t value) {
        put32(bytes, at, value);
        return bytes;
    };
    // Cases share this one path, so the file has to be written when an action runs; written while
    // the table is built, the last archive would replace the others.
    auto zipFile = [&](const std::string& bytes) {
        file::Path path = file::Path::fromNative(fixtures + "/test.zip");
        streamtest::writeFile(path.native(), bytes);
        return path;
    };
    // Extracts the named entry of an archive into a file of the case's folder.
    auto extractEntry = [&](const std::string& bytes, const char* name) {
        // The bytes are copied into the action, because the argument is often a temporary that is
        // gone before the loop runs. zipFile lives as long as the table and can be held by
        // reference.
        return [=, &zipFile](const file::Path& into) {
            ZipReaderFile* entry = nullptr;
            ASSERT_TRUE(ZipReader::open(zipFile(bytes))->findFile(entry, name));
            // The target name is a harmless constant, so the failure comes from the entry and not
            // from the name check.
            entry->extractToFile(archive::pathInFolder(into, "out.txt"), nullptr);
        };
    };
    auto openZip = [&](const std::string& bytes) {
        return [=, &zipFile](const file::Path&) { ZipReader::open(zipFile(bytes)); };
    };
    // Here the entry's own stored name decides the target, unlike in extractEntry. Entries are
    // taken by position, in the order in which the script wrote them.
    auto extractInto = [&](const std::string& bytes, int index) {
        return [=, &zipFile](const file::Path& into) {
            ZipReader* reader = ZipReader::open(zipFile(bytes));
            ZipReaderFile* entry = reader->first();
            for (int i = 0; i < index; ++i)
                entry = entry->next();
            entry->extractInto(into, nullptr);
        };
    };
    auto readCabinet = [](const std::string& bytes) {
        return [=](const file::Path& into) {
            archivetest::FolderReader reader(into);
            reader.read(archivetest::memoryStream(bytes));
        };
    };
    auto cabinetNamed = [&](const char* name) {
        std::string bytes = cabinet;
        // Replaces the first occurrence, the name in the file's header. The new name must also
        // have four characters, as "..\x", "\abc" and "C:\x" do, or the offsets stored in the
        // cabinet would no longer fit.
        bytes.replace(bytes.find("abcd"), 4, name);
        return bytes;
    };
    std::string bigEnd(22, '\0');  // an end record naming a directory at 0 in a file of 70 MiB
    bigEnd.replace(0, 4, "PK\x05\x06");
    const std::string packed = [&] {
        StringSink out;
        GzipSink gzip(out);
        gzip.writeAll(text.data(), int32_t(text.size()));
        gzip.finish();
        return out.bytes;
    }();
    // The cases add a field's place in its record to these offsets: a + 10 is the method, a + 20
    // and a + 24 the packed and plain sizes, a + 42 the local header's offset. Writing 0x00010000
    // at end + 4 covers two 16-bit fields: the disk number stays 0 and the directory's disk
    // becomes 1.
    const size_t a = directoryEntry(base, 0), b = directoryEntry(base, 1), end = endRecord(base);
    const std::string inFile = " - File: " + fixtures + "/test.zip";
    // Expected offsets are computed from the fixture, not written down. at(end - 20), for example,
    // is where a zip64 locator would stand, directly before the end record; base has directory
    // bytes there.
    auto at = [](size_t offset) { return " - Offset: " + std::to_string(offset); };
    // The 16-bit field at `offset` set to `value`, the field after it kept.
    auto patched16 = [&](size_t offset, uint32_t value) {
        // The low half of the little-endian word is the field at `offset`. The value must fit in
        // 16 bits, or its upper bits would be mixed into the neighbour. As a date, (44 << 9) | 1
        // is day 1 of month 0 in 1980 + 44 = 2024.
        return patched(base, offset, (get32(base, offset) & 0xFFFF0000) | value);
    };

    struct Case {
        const char* name;
        // Lines that must appear in this order; others may stand between them.
        std::vector<std::string> lines;
        std::function<void(const file::Path&)> run;
    } cases[] = {
        {"gzip cut short",
         {"zlib Error", " - Buffer error"},
         [&](const file::Path&) {
             StringSink out;
             GunzipSink gunzip(out);
             // Half of the stream lacks the end of the deflate data and the trailer.
             gunzip.writeAll(packed.data(), int32_t(packed.size() / 2));
             gunzip.finish();
         }},
        {"zip byte changed",
         {"Cannot extract zip entry", " - Entry: a.txt", inFile, "_crc==crc"},
         extractEntry(patched(base, 30 + 5 + 4, get32(base, 39) ^ 1), "a.txt")},
        {"zip byte changed, in memory",
         {"Cannot extract zip entry (in memory)", " - Entry: a.txt", "_crc==crc"},
         [&](const file::Path&) {
             ZipReaderFile* entry = nullptr;
             // The local header takes 30 bytes and the name a.txt 5, so 39 is the fifth data byte,
             // the "o" of "hello". Flipping its lowest bit makes it "n" and keeps the length, so
             // only the checksum can tell.
             std::string bytes = patched(base, 30 + 5 + 4, get32(base, 39) ^ 1);
             ASSERT_TRUE(ZipReader::openInMemory(archivetest::memoryBlock(bytes))->findFile(entry, "a.txt"));
             StringSink out;
             entry->extractTo(out, nullptr);
         }},
        {"zip method 12",
         {"Cannot extract zip entry", " - Entry: a.txt", "Unknown compression method", " - Method: 12",
          " - Compression: bzip2"},
         extractEntry(patched16(a + 10, 12), "a.txt")},
        {"zip method 99",
         {"Cannot extract zip entry", " - Entry: b.txt", "Unknown compression method", " - Method: 99",
          " - Compression: AES encryption"},
         extractEntry(patched16(b + 10, 99), "b.txt")},
        {"zip without end record", {"Cannot open zip file", inFile, "size>0"}, openZip(base.substr(0, end))},
        {"zip of 21 bytes", {"Cannot open zip file", inFile, "size>0"}, openZip(base.substr(end, 21))},
        {"zip empty file", {"Cannot open zip file", inFile, "size>0"}, openZip("")},
        {"not a zip", {"Cannot open zip file", inFile, "size>0"}, openZip(text)},
        {"not a zip, in memory",
         {"Cannot open zip file (in memory)", "size>0"},
         [&](const file::Path&) { ZipReader::openInMemory(archivetest::memoryBlock(text)); }},
        {"zip entry inflating past its size",
         {"Cannot extract zip entry", " - Entry: b.txt", inFile, "_at==_total", " - Size in directory: 1000"},
         [&](const file::Path& into) {
             std::string bytes = patched(base, b + 24, 1000);
             ZipReaderFile* entry = nullptr;
             ASSERT_TRUE(ZipReader::open(zipFile(bytes))->findFile(entry, "b.txt"));
             StringSink out;
             // This failure is caught here so that the sink can be inspected. The second
             // extraction below, into a file, raises the one that the loop compares with the
             // expected lines.
             std::string failure = failureText([&] { entry->extractTo(out, nullptr); });
             // Refused at once: not a byte past the declared size reached the sink.
             EXPECT_LE(out.bytes.size(), 1000u) << failure;
             extractEntry(bytes, "b.txt")(into);
         }},
        {"zip entry shorter than its size",
         {"Cannot extract zip entry", " - Entry: a.txt", inFile, "_at==_total", " - Size in directory: 20",
          " - Size of data: 19"},
         extractEntry(patched(base, a + 24, 20), "a.txt")},
        {"zip entry running past the archive",
         {"Cannot extract zip entry", " - Entry: a.txt", inFile, "Entry data runs past the end of the archive"},
         extractEntry(patched(patched(base, a + 20, 1 << 20), a + 24, 1 << 20), "a.txt")},
        {"zip entry in a later part",
         {"Cannot extract zip entry", " - Entry: a.txt", inFile, "Entry starts in a part after the last one",
          " - Disk: 1"},
         extractEntry(patched16(a + 34, 1), "a.txt")},
        {"zip directory past the end record",
         {"Cannot open zip file", inFile, "size>=directorySize", at(end)},
         openZip(patched(base, end + 12, get32(base, end + 12) + 100))},
        {"zip directory ending inside a record",
         {"Cannot open zip file", inFile, "size>=ZipDirectory_Size", at(a)},
         openZip(patched(base, end + 12, 10))},
        {"zip directory record without its signature",
         {"Cannot open zip file", inFile, "directory->signature==ZipDirectory_Signature", at(b)},
         openZip(patched(base, b, 0x12345678))},
        {"zip directory in another part",
         {"Cannot open zip file", inFile, "endOfDirectory->diskWithDirectory==_primaryDisk", at(end)},
         openZip(patched(base, end + 4, 0x00010000))},
        {"zip entry dated month 0",
         {"Cannot open zip file", inFile, "Invalid date in zip entry", " - Entry: b.txt", at(b)},
         openZip(patched16(b + 14, (44 << 9) | 1))},
        {"zip directory before the region read",
         {"Cannot open zip file", " - File: " + fixtures + "/big.zip", "offset64>block64"},
         [&](const file::Path&) {
             std::string path = fixtures + "/big.zip";
             // Sparse: a 70 MiB archive whose end record is all it has.
             streamtest::writeFile(path, "");
             // 73400320 is 70 MiB, and 22 is the size of an end record without a comment. The file
             // grows by zero bytes, so once the signature is written the record names an empty
             // directory at offset 0, far before the tail of the file.
             std::filesystem::resize_file(path, 73400320 + 22);
             {
                 // Opening for input as well keeps the contents; output alone would truncate the
                 // file. The block closes the stream, and so flushes it, before the reader opens
                 // the path.
                 std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                 file.seekp(73400320);
                 file.write("PK\5\6", 4);
             }
             ZipReader::open(file::Path::fromNative(path));
         }},
        {"zip local header past the directory",
         {"Cannot extract zip entry", " - Entry: a.txt", inFile,
          "offset+ZipFileHeader_Size<_reader._offsetOfEndOfDirectory", at(0x7FFFFFF0)},
         extractEntry(patched(base, a + 42, 0x7FFFFFF0), "a.txt")},
        {"zip64 record without its locator",
         {"Cannot open zip file", inFile, "endOfDirectoryLocator->signature==ZipEndOfDirectoryLocator_Signature",
          at(end - 20)},
         openZip(patched(base, end + 16, 0xFFFFFFFF))},
        {"zip name ../x", {"Unsafe name in archive", " - Name: ..\\x"}, extractInto(names, 0)},
        {"zip name /x", {"Unsafe name in archive", " - Name: \\x"}, extractInto(names, 1)},
        {"zip name C:\\x", {"Unsafe name in archive", " - Name: C:\\x"}, extractInto(names, 2)},
        {"not a cabinet",
         {"Failure while reading cabinet file", " - Error # 2", " - Not a cabinet"},
         readCabinet(archivetest::randomBytes(1000))},
        {"not a cabinet, 10 bytes",
         {"Failure while reading cabinet file", " - Error # 2", " - Not a cabinet"},
         readCabinet(std::string("MSCF\0\0\0\0\0\0", 10))},
        {"cabinet name ..\\x",
         {"Unsafe name in archive", " - Name: ..\\x", "Exception in cab::Read::copyStart()", " - File: ..\\x",
          "Failure while reading cabinet file", " - Error # 11", " - User aborted"},
         readCabinet(cabinetNamed("..\\x"))},
        {"cabinet name \\abc", {"Unsafe name in archive", " - Name: \\abc"}, readCabinet(cabinetNamed("\\abc"))},
        {"cabinet name C:\\x", {"Unsafe name in archive", " - Name: C:\\x"}, readCabinet(cabinetNamed("C:\\x"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What a case autoreleases is freed at the end of its own turn, before the next case
        // writes test.zip again.
        com::AutoreleaseScope each;
        // Two levels deep, so that a file written through "../x" would land in "case" and be found
        // by the check below.
        file::Path into = folder.file("case/inside/");
        into.createFolders();
        std::string failure = inputFailureText([&] { c.run(into); });
        EXPECT_TRUE(hasLinesInOrder(failure, c.lines)) << failure;
        // Nothing was written: not in the folder, not beside it, not anywhere below the test's folder.
        EXPECT_EQ(archivetest::filesBelow(folder.native() + "case"), std::vector<std::string>{});
        // The fixtures lie below this folder too, so the wider search cannot expect it to be empty
        // and looks for the name "x" instead.
        for (const std::string& file : archivetest::filesBelow(folder.native()))
            EXPECT_NE(std::filesystem::path(file).filename(), "x") << file;
        // A failed EXPECT does not end the loop, so leftovers must go before they are blamed on
        // the next case.
        archivetest::removeFolder(folder.native() + "case");
    }
    // A failed extraction unwinds through cab::Read, whose files leave the process-wide list in
    // their destructors. One that stayed would keep its stream and be counted here.
    EXPECT_EQ(cab::Reader::registeredFiles(), 0);
}
