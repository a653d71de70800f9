#include "archives/ZipWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <zlib.h>

#include "ArchiveTestSupport.h"
#include "FolderTestSupport.h"
#include "archives/ZipReader.h"
#include "io/comFileStream.h"
#include "platform/Files.h"

using archivetest::exitCode;
using archivetest::python;
using archivetest::StringSink;
using streamtest::failureText;

namespace {

// 2024-03-05 07:08:10, local time.
com::Clock fixedTime()
{
    com::Clock time;
    time.setDosDateTime(uint16_t(((2024 - 1980) << 9) | (3 << 5) | 5), uint16_t((7 << 11) | (8 << 5) | 5));
    return time;
}

// The parts of zipinfo -v's report, one a central directory entry.
std::vector<std::string> zipinfoEntries(const std::string& path)
{
    std::string report;
    EXPECT_EQ(exitCode({"zipinfo", "-v", path}, &report), 0) << report;
    std::vector<std::string> parts;
    const std::string mark = "Central directory entry #";
    for (size_t at = report.find(mark); at != std::string::npos;) {
        size_t next = report.find(mark, at + 1);
        parts.push_back(report.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return parts;
}

// A stream that takes only so many bytes in all.
class FullStream : public com::Stream {
public:
    explicit FullStream(int32_t room) : _room(room) { _memory = com::MemoryStream::create(0); }
    int32_t position() override { return _memory->position(); }
    int32_t seekFromBeginning(int32_t offset) override { return _memory->seekFromBeginning(offset); }
    int32_t seekFromCurrent(int32_t offset) override { return _memory->seekFromCurrent(offset); }
    int32_t seekFromEnd(int32_t offset) override { return _memory->seekFromEnd(offset); }
    void setSize(int32_t size) override { _memory->setSize(size); }
    int32_t getSize() override { return _memory->getSize(); }
    bool streamHasPosition() override { return true; }
    bool streamCanSeek() override { return true; }
    bool streamCanResize() override { return true; }
    bool streamCanWrite() override { return true; }
    void write(const void* data, int32_t count, int32_t& written) override
    {
        int32_t end = _memory->position() + count;
        _memory->write(data, end > _room ? std::max(0, _room - _memory->position()) : count, written);
    }

private:
    int32_t _room;
    com::Retained<com::MemoryStream> _memory;
};

// The CRC-32 of `count` zero bytes followed by `tail`, without running over the zeros: doubled from
// a block of 1 MiB.
uLong crcOfZerosThen(int64_t count, const std::string& tail)
{
    const std::string block(size_t(1) << 20, '\0');
    uLong zeros = crc32(0, reinterpret_cast<const Bytef*>(block.data()), uInt(block.size()));
    int64_t covered = int64_t(block.size());
    while (covered * 2 <= count) {
        zeros = crc32_combine(zeros, zeros, z_off_t(covered));
        covered *= 2;
    }
    zeros = crc32_combine(zeros, crc32(0, reinterpret_cast<const Bytef*>(block.data()), uInt(count - covered)),
                          z_off_t(count - covered));
    return crc32_combine(zeros, crc32(0, reinterpret_cast<const Bytef*>(tail.data()), uInt(tail.size())),
                         z_off_t(tail.size()));
}

}  // namespace

TEST(ZipWriter, ArchivePassesUnzipZipinfoAndPythonAndReadsBack)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("nat.zip");
    const std::string text = archivetest::textBytes(200000), binary = archivetest::randomBytes(100000);
    ZipWriter* zip = ZipWriter::createFile(path);
    zip->addStream(archivetest::memoryStream(text), "NAT00010.txt", fixedTime(), 0x31, nullptr);
    zip->addStream(archivetest::memoryStream(binary), "\\Folder\\A.bin", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream("hello"), "C:\\Data\\File.txt", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(""), "empty.txt", com::Clock(), 0, nullptr);
    ZipWriterFile* found = nullptr;
    ASSERT_TRUE(zip->findFile(found, "data\\FILE.txt"));
    EXPECT_STREQ(found->name().cString(), "Data/File.txt");
    zip->close();
    EXPECT_FALSE(zip->isOpen());
    zip->close();  // a second close does nothing

    std::string output;
    EXPECT_EQ(exitCode({"unzip", "-t", path.native()}, &output), 0) << output;
    std::vector<std::string> entries = zipinfoEntries(path.native());
    ASSERT_EQ(entries.size(), 4u);
    const char* const expected[][4] = {
        {"NAT00010.txt", "software version required to extract:   2.0",
         "apparent file type:                             text", "MS-DOS file attributes (21 hex):"},
        {"Folder/A.bin", "software version required to extract:   2.0",
         "apparent file type:                             binary", "MS-DOS file attributes (00 hex):"},
        {"Data/File.txt", "software version required to extract:   2.0",
         "compression method:                             deflated",
         "file last modified on (DOS date/time):          2024 Mar 5 07:08:10"},
        {"empty.txt", "software version required to extract:   1.0",
         "compression method:                             none (stored)",
         "compressed size:                                0 bytes"},
    };
    for (size_t i = 0; i < entries.size(); ++i)
        for (const char* line : expected[i])
            EXPECT_NE(entries[i].find(line), std::string::npos) << line << "\n" << entries[i];

    std::string report =
        python("import sys, zipfile\n"
               "z = zipfile.ZipFile(sys.argv[1])\n"
               "print(z.testzip(), [(i.filename, i.date_time, i.external_attr) for i in z.infolist()[:3]])",
               {path.native()});
    EXPECT_EQ(report,
              "None [('NAT00010.txt', (2024, 3, 5, 7, 8, 10), 33), ('Folder/A.bin', (2024, 3, 5, 7, 8, 10), 0), "
              "('Data/File.txt', (2024, 3, 5, 7, 8, 10), 0)]\n");

    auto back = archivetest::extractAll(ZipReader::open(path));
    EXPECT_TRUE(back["NAT00010.txt"] == text);
    EXPECT_TRUE(back["Folder\\A.bin"] == binary);
    EXPECT_EQ(back["Data\\File.txt"], "hello");
    EXPECT_EQ(back["empty.txt"], "");
    // A null time stamps the entry with the current local time.
    ZipReaderFile* empty = nullptr;
    ASSERT_TRUE(ZipReader::open(path)->findFile(empty, "empty.txt"));
    EXPECT_LT(std::abs(empty->time().value() - com::localNow()), 120 * com::Clock::Second);
}

// An archive holds students' records: its file is the user's alone whatever the umask, also where
// it replaces one readable by all.
TEST(ZipWriter, TheArchiveFileIsTheUsersAlone)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    testing_support::UmaskScope open;
    file::Path replaced = folder.file("replaced.zip"), made = folder.file("made.zip");
    streamtest::writeFile(replaced.native(), "old");
    ZipWriter::createFile(replaced)->close();
    ZipWriter::createNewFile(made)->close();
    for (const file::Path& path : {replaced, made})
        EXPECT_EQ(0600u, platform::filePermissions(path.native()).value()) << path.cString();
}

// A name beyond ASCII is written in UTF-8 with the flag that says so, which python, unzip and our
// reader take as its letters; an ASCII name keeps its flags clear.
TEST(ZipWriter, NamesBeyondAsciiAreUtf8WithTheirFlag)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("names.zip");
    const char* const names[] = {"Zo\xEB.txt", "Caf\xE9\\\x80 5.txt", "NAT00010.txt"};
    ZipWriter* zip = ZipWriter::createFile(path);
    for (const char* name : names)
        zip->addStream(archivetest::memoryStream(name), name, fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(""), "\xC9mpty", fixedTime(), 0, nullptr);
    zip->close();

    EXPECT_EQ(python("import sys, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.testzip(), ascii([(i.filename, i.flag_bits) for i in z.infolist()]))",
                     {path.native()}),
              "None [('Zo\\xeb.txt', 2048), ('Caf\\xe9/\\u20ac 5.txt', 2048), ('NAT00010.txt', 0), "
              "('\\xc9mpty', 2048)]\n");
    std::string output;
    // unzip writes the names in the locale's character set.
    ASSERT_EQ(
        exitCode({"env", "LC_ALL=C.UTF-8", "unzip", "-q", path.native(), "-d", folder.file("out").native()}, &output),
        0)
        << output;
    const std::string out = folder.file("out").native() + "/";
    EXPECT_EQ(archivetest::filesBelow(out),
              (std::vector<std::string>{out + "Caf\xC3\xA9/\xE2\x82\xAC 5.txt", out + "NAT00010.txt",
                                        out + "Zo\xC3\xAB.txt", out + "\xC3\x89mpty"}));
    auto back = archivetest::extractAll(ZipReader::open(path));
    EXPECT_EQ(back["Zo\xEB.txt"], "Zo\xEB.txt");
    EXPECT_EQ(back["Caf\xE9\\\x80 5.txt"], "Caf\xE9\\\x80 5.txt");
    EXPECT_EQ(back["\xC9mpty"], "");
    EXPECT_EQ(back.size(), 4u);
}

TEST(ZipWriter, AnArchiveWithoutEntriesIsTheEndRecordAndOpens)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("empty.zip");
    ZipWriter::createFile(path)->close();
    EXPECT_EQ(streamtest::readFile(path.native()), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    EXPECT_EQ(python("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).namelist())", {path.native()}), "[]\n");
    EXPECT_EQ(ZipReader::open(path)->count(), 0);
}

// Every entry is deflated as by a state of its own: nothing of the entries before it (their
// window, their kind of data) carries over. The same text twice compresses to the same bytes, and
// each entry's bytes are those of a fresh zlib state over it alone.
TEST(ZipWriter, EachEntryIsDeflatedAsIfAlone)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("many.zip");
    const std::string text = archivetest::textBytes(50000);
    ZipWriter* zip = ZipWriter::createFile(path);
    zip->addStream(archivetest::memoryStream(text), "a.txt", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(text), "again.txt", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(archivetest::randomBytes(40000)), "random.bin", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(text.substr(0, 300)), "short.txt", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(""), "empty.txt", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(text.substr(100, 5000)), "last.txt", fixedTime(), 0, nullptr);
    zip->close();

    EXPECT_EQ(python("import struct, sys, zipfile, zlib\n"
                     "data = open(sys.argv[1], 'rb').read()\n"
                     "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                     "    names, extra = struct.unpack('<HH', data[i.header_offset + 26:i.header_offset + 30])\n"
                     "    at = i.header_offset + 30 + names + extra\n"
                     "    stored = data[at:at + i.compress_size]\n"
                     "    plain = zipfile.ZipFile(sys.argv[1]).read(i.filename)\n"
                     "    alone = zlib.compressobj(9, zlib.DEFLATED, -15, 8)\n"
                     "    fresh = alone.compress(plain) + alone.flush()\n"
                     "    print(i.filename, i.compress_type == 0 or stored == fresh, i.internal_attr)\n",
                     {path.native()}),
              "a.txt True 1\nagain.txt True 1\nrandom.bin True 0\nshort.txt True 1\nempty.txt True 0\n"
              "last.txt True 1\n");
}

// An entry of more than 1 MiB is deflated in pieces of 1 MiB, each primed with the 32 KiB before
// it and all but the last ended by a sync flush, and the pieces joined are one deflate stream:
// python makes the same bytes piece by piece with no threads, so the bytes do not depend on the
// machine's cores. An entry of exactly 1 MiB is still one stream. Every entry inflates back whole,
// and the kind of data is the first piece's. A memory stream is deflated where its bytes lie and a
// file is copied in a piece at a time: both make the same bytes, with the CRC of the whole.
TEST(ZipWriter, AnEntryOfMoreThanAMebibyteIsDeflatedInPiecesThatJoin)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("pieces.zip");
    const size_t mebibyte = size_t(1) << 20;
    const std::string text = archivetest::textBytes(3 * mebibyte + 12345);
    const std::string binary = archivetest::randomBytes(2 * mebibyte + 1, 3);
    const file::Path copied = folder.file("copied.txt");
    std::ofstream(copied.native(), std::ios::binary) << text;
    ZipWriter* zip = ZipWriter::createFile(path);
    zip->addStream(archivetest::memoryStream(text), "NAT00120.txt", fixedTime(), 0, nullptr);
    zip->addFile(copied, "copied.txt", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(binary), "random.bin", fixedTime(), 0, nullptr);
    zip->addStream(archivetest::memoryStream(text.substr(0, mebibyte)), "one.txt", fixedTime(), 0, nullptr);
    zip->close();

    std::string output;
    EXPECT_EQ(exitCode({"unzip", "-t", path.native()}, &output), 0) << output;
    EXPECT_EQ(
        python("import struct, sys, zipfile, zlib\n"
               "data = open(sys.argv[1], 'rb').read()\n"
               "archive = zipfile.ZipFile(sys.argv[1])\n"
               "for i in archive.infolist():\n"
               "    names, extra = struct.unpack('<HH', data[i.header_offset + 26:i.header_offset + 30])\n"
               "    at = i.header_offset + 30 + names + extra\n"
               "    stored = data[at:at + i.compress_size]\n"
               "    plain = archive.read(i.filename)\n"
               "    size = 1 << 20\n"
               "    pieces = [plain[p:p + size] for p in range(0, len(plain), size)]\n"
               "    made = b''\n"
               "    for n, piece in enumerate(pieces):\n"
               "        window = plain[max(0, n * size - 32768):n * size]\n"
               "        state = zlib.compressobj(9, zlib.DEFLATED, -15, 8, zdict=window) if window else "
               "zlib.compressobj(9, zlib.DEFLATED, -15, 8)\n"
               "        last = n == len(pieces) - 1\n"
               "        made += state.compress(piece) + state.flush(zlib.Z_FINISH if last else zlib.Z_SYNC_FLUSH)\n"
               "    print(i.filename, len(pieces), stored == made, i.internal_attr, i.CRC == zlib.crc32(plain))\n",
               {path.native()}),
        "NAT00120.txt 4 True 1 True\ncopied.txt 4 True 1 True\nrandom.bin 3 True 0 True\none.txt 1 True 1 True\n");
    auto back = archivetest::extractAll(ZipReader::open(path));
    EXPECT_TRUE(back["NAT00120.txt"] == text);
    EXPECT_TRUE(back["copied.txt"] == text);
    EXPECT_TRUE(back["random.bin"] == binary);

    // A failing output during an entry in pieces reaches the caller once its workers are done,
    // both while the workers deflate the caller's bytes and while they deflate copies.
    const file::Path random = folder.file("random.bin");
    std::ofstream(random.native(), std::ios::binary) << binary;
    const std::function<void(ZipWriter*)> adds[] = {
        [&](ZipWriter* writer) {
            writer->addStream(archivetest::memoryStream(binary), "random.bin", fixedTime(), 0, nullptr);
        },
        [&](ZipWriter* writer) { writer->addFile(random, "random.bin", fixedTime(), 0, nullptr); }};
    for (const auto& add : adds) {
        com::Retained<FullStream> full;
        full.adopt(new FullStream(100000));
        ZipWriter* failing = ZipWriter::create(full);
        EXPECT_EQ(failureText([&] { add(failing); }).rfind("Only partial data written to stream", 0), 0u);
    }
}

TEST(ZipWriter, SplitArchiveJoinsWithZipAndReadsBack)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    testing_support::UmaskScope open;
    std::map<std::string, std::string> written;
    // 1,000 bytes asks for less than the smallest part, 4 MiB.
    ZipWriter* zip = ZipWriter::createSplit(folder.file("base.zip"), 1000);
    for (int i = 0; i < 4; ++i) {
        std::string name = "part" + std::to_string(i) + ".bin";
        written[name] = archivetest::randomBytes(2621440, uint32_t(i + 7));
        zip->addStream(archivetest::memoryStream(written[name]), name.c_str(), fixedTime(), 0, nullptr);
    }
    zip->close();

    int32_t size = 0;
    ASSERT_TRUE(folder.file("base.z01").fileSize(size));
    EXPECT_EQ(size, 4194304);
    ASSERT_TRUE(folder.file("base.z02").fileSize(size));
    EXPECT_EQ(size, 4194304);
    EXPECT_FALSE(folder.file("base.z03").exists());
    std::string last = streamtest::readFile(folder.file("base.zip").native());
    std::string end = last.substr(last.size() - 22);
    EXPECT_EQ(end[4], 2);  // number of this disk
    EXPECT_EQ(end[6], 2);  // disk where the directory starts
    for (const char* part : {"base.z01", "base.z02", "base.zip"})
        EXPECT_EQ(0600u, platform::filePermissions(folder.file(part).native()).value()) << part;

    // Every local header, also one whose data goes on in the next part, was completed in place.
    EXPECT_EQ(python("import sys, struct\n"
                     "base = sys.argv[1]\n"
                     "parts = [open(base + '.z%02d' % (i + 1), 'rb').read() for i in range(2)] + [open(base + '.zip', "
                     "'rb').read()]\n"
                     "last = parts[-1]\n"
                     "e = last.rfind(b'PK\\x05\\x06')\n"
                     "size, offset = struct.unpack('<II', last[e + 12:e + 20])\n"
                     "p = offset\n"
                     "while p < offset + size:\n"
                     "    crc, cs, us, nl, el, cl, disk = struct.unpack('<IIIHHHH', last[p + 16:p + 36])\n"
                     "    local = struct.unpack('<I', last[p + 42:p + 46])[0]\n"
                     "    h = parts[disk][local:local + 30]\n"
                     "    print(disk, h[:4] == b'PK\\x03\\x04', struct.unpack('<III', h[14:26]) == (crc, cs, us))\n"
                     "    p += 46 + nl + el + cl\n",
                     {folder.file("base").native()}),
              "0 True True\n0 True True\n1 True True\n1 True True\n");

    // The first part begins with the split signature, which Info-ZIP needs to join the parts as
    // one: its join reads whole, every entry as written.
    EXPECT_EQ(streamtest::readFile(folder.file("base.z01").native()).substr(0, 8), std::string("PK\x07\x08PK\x03\x04"));
    std::string output;
    std::string whole = folder.file("whole.zip").native();
    ASSERT_EQ(exitCode({"zip", "-s", "0", "base.zip", "--out", "whole.zip"}, &output, folder.native()), 0) << output;
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
    EXPECT_EQ(exitCode({"unzip", "-t", whole}, &output), 0) << output;
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
    EXPECT_EQ(python("import sys, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.testzip(), z.namelist())",
                     {whole}),
              "None ['part0.bin', 'part1.bin', 'part2.bin', 'part3.bin']\n");
    EXPECT_TRUE(archivetest::extractAll(ZipReader::open(folder.file("whole.zip"))) == written);
    EXPECT_TRUE(archivetest::extractAll(ZipReader::open(folder.file("base.zip"))) == written);
}

TEST(ZipWriter, MoreThan65535EntriesGetTheZip64EndRecords)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("many.zip");
    ZipWriter* zip = ZipWriter::createFile(path);
    const int count = 65537;
    for (int i = 0; i < count; ++i) {
        com::AutoreleaseScope each;
        zip->addStream(archivetest::memoryStream(i % 1000 == 0 ? "data" : ""), com::String::formatted("e%05d", i),
                       fixedTime(), 0, nullptr);
    }
    zip->close();
    std::string output;
    EXPECT_EQ(exitCode({"unzip", "-tq", path.native()}, &output), 0) << output;
    EXPECT_EQ(python("import sys, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(len(z.infolist()), z.infolist()[-1].filename, z.read('e65000'))",
                     {path.native()}),
              "65537 e65536 b'data'\n");
    ZipReader* reader = ZipReader::open(path);
    EXPECT_EQ(reader->count(), count);
}

// A header says a name's length in 16 bits: a name whose UTF-8 passes 65,535 bytes (a Windows-1252
// name of half as many letters beyond ASCII does) is refused before anything of it is written,
// naming the entry and the archive. The writer goes on; dropped after the failure, a writer leaves
// no file behind, split into parts or not.
TEST(ZipWriter, ANameTooLongForTheArchiveIsRefusedAndLeavesNoFile)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const std::string longest = std::string(32767, '\xE9') + "a";
    struct Case {
        const char* what;
        std::string name;
    } const refused[] = {
        {"ASCII", std::string(65536, 'a')},
        {"beyond ASCII", std::string(32768, '\xE9')},
    };
    for (const Case& each : refused) {
        SCOPED_TRACE(each.what);
        const file::Path path = folder.file("long.zip");
        const std::string expected = "Could not add to archive\n - Archive: " + path.native() +
            "\nName too long for an archive\n - Name: " + each.name.substr(0, 40) +
            "...\n - Length: 65536 bytes, at most 65535";
        using Make = std::function<ZipWriter*()>;
        for (const Make& make :
             {Make([&] { return ZipWriter::createFile(path); }), Make([&] { return ZipWriter::createNewFile(path); }),
              Make([&] { return ZipWriter::createSplit(path, 0); })}) {
            {
                com::AutoreleaseScope inner;
                ZipWriter* zip = make();
                zip->addStream(archivetest::memoryStream("kept"), longest.c_str(), fixedTime(), 0, nullptr);
                EXPECT_EQ(expected, failureText([&] {
                              zip->addStream(archivetest::memoryStream("x"), each.name.c_str(), fixedTime(), 0,
                                             nullptr);
                          }));
                EXPECT_EQ(zip->count(), 1);
            }
            EXPECT_EQ(archivetest::filesBelow(folder.native()), std::vector<std::string>{});
        }
    }

    // Its parts go with it too.
    {
        com::AutoreleaseScope inner;
        ZipWriter* split = ZipWriter::createSplit(folder.file("parts.zip"), ZipWriter::MinimumPartSize);
        split->addStream(archivetest::memoryStream(archivetest::randomBytes(5 << 20)), "a.bin", fixedTime(), 0,
                         nullptr);
        ASSERT_TRUE(folder.file("parts.z01").exists());
        EXPECT_NE(failureText([&] {
                      split->addStream(archivetest::memoryStream("x"), refused[0].name.c_str(), fixedTime(), 0,
                                       nullptr);
                  }),
                  "");
    }
    EXPECT_EQ(archivetest::filesBelow(folder.native()), std::vector<std::string>{});

    // Over a stream, the refused entry is left out and the archive holds the rest.
    com::MemoryStream* out = com::MemoryStream::create(0);
    ZipWriter* zip = ZipWriter::create(out);
    zip->addStream(archivetest::memoryStream("kept"), longest.c_str(), fixedTime(), 0, nullptr);
    EXPECT_NE(failureText([&] {
                  zip->addStream(archivetest::memoryStream("x"), refused[1].name.c_str(), fixedTime(), 0, nullptr);
              }).find(" - Length: 65536 bytes"),
              std::string::npos);
    zip->close();
    const std::string path = folder.native() + "kept.zip";
    streamtest::writeFile(path, std::string(out->bytes(), size_t(out->size())));
    EXPECT_EQ(python("import sys, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.testzip(), [(len(i.filename.encode()), z.read(i)) for i in z.infolist()])",
                     {path}),
              "None [(65535, b'kept')]\n");
}

TEST(ZipWriter, RefusalsAndFailuresReachTheCaller)
{
    com::AutoreleaseScope scope;
    ZipWriter* zip = ZipWriter::create(com::MemoryStream::create(0));
    for (const char* name : {"a/../b", "..\\x", "C:\\..\\x", "//x"}) {
        SCOPED_TRACE(name);
        std::string text =
            failureText([&] { zip->addStream(archivetest::memoryStream("x"), name, fixedTime(), 0, nullptr); });
        EXPECT_EQ(text.rfind("Unsafe name in archive\n - Name: ", 0), 0u) << text;
    }
    EXPECT_EQ(zip->count(), 0);

    com::Retained<com::Stream> plain;
    plain.adopt(new com::Stream());
    EXPECT_NE(failureText([&] { ZipWriter::create(plain); }).find(" - Assertion: stream->streamHasPosition()"),
              std::string::npos);
    EXPECT_NE(failureText([] { ZipWriter::createSplit("x.zap", 0); }).find(" - Assertion: file.hasPostfixi(\".zip\")"),
              std::string::npos);

    // The directory is written by close(), which reports a failing output and leaves the writer
    // closed; a writer dropped without close() raises nothing and leaves no directory behind.
    com::Retained<FullStream> full;
    full.adopt(new FullStream(60));
    ZipWriter* failing = ZipWriter::create(full);
    failing->addStream(archivetest::memoryStream("some data"), "a.txt", fixedTime(), 0, nullptr);
    EXPECT_EQ(failureText([&] { failing->close(); }).rfind("Only partial data written to stream", 0), 0u);
    EXPECT_FALSE(failing->isOpen());
    failing->close();

    com::Retained<com::MemoryStream> out(com::MemoryStream::create(0));
    {
        com::AutoreleaseScope inner;
        ZipWriter::create(out)->addStream(archivetest::memoryStream("some data"), "a.txt", fixedTime(), 0, nullptr);
    }
    std::string bytes(out->bytes(), size_t(out->size()));
    EXPECT_EQ(bytes.find("PK\x05\x06"), std::string::npos);
}

// A file of 4 GiB or more is written with Zip64 sizes, which zipinfo, python and our reader take.
// The checks read the headers, the directory and the first bytes of the data, not all 4 GiB of it
// again: the CRC already tells that the writer read every byte where it lies (a view past 4 GiB
// read from the wrong place would miss the marked end).
TEST(ZipWriter, AFileOf4GiBGetsZip64Sizes)
{
#if defined(__SANITIZE_THREAD__)
    // Its 4 GiB through the writer take minutes under ThreadSanitizer; the deflating workers it
    // would check there are those of the entry in pieces above.
    GTEST_SKIP() << "4 GiB under ThreadSanitizer";
#endif
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path big = folder.file("big.bin"), path = folder.file("big.zip");
    const int64_t size = (int64_t(1) << 32) + 5;
    {
        // Sparse: the file takes no room on disk, and its end is marked.
        streamtest::writeFile(big.native(), "");
        std::filesystem::resize_file(big.native(), std::uintmax_t(size));
        std::fstream end(big.native(), std::ios::in | std::ios::out | std::ios::binary);
        end.seekp(size - 4);
        end.write("tail", 4);
    }
    ZipWriter* zip = ZipWriter::createFile(path);
    zip->addFile(big, "big.bin", fixedTime(), 0, nullptr);
    ZipWriterFile* entry = nullptr;
    ASSERT_TRUE(zip->findFile(entry, "big.bin"));
    EXPECT_TRUE(entry->isZip64());
    EXPECT_EQ(entry->versionNeeded(), 45);
    EXPECT_EQ(entry->uncompressedSize(), uint64_t(size));
    const uint64_t compressed = entry->compressedSize();
    EXPECT_EQ(entry->crc(), crcOfZerosThen(size - 4, "tail"));
    zip->close();

    std::vector<std::string> entries = zipinfoEntries(path.native());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("software version required to extract:   4.5"), std::string::npos) << entries[0];
    EXPECT_NE(entries[0].find("uncompressed size:                              4294967301 bytes"), std::string::npos)
        << entries[0];
    // The local header was rewritten in place with the CRC and full 32-bit sizes, its Zip64 field
    // with the sizes; python opens the entry through it and inflates the first bytes.
    EXPECT_EQ(python("import sys, struct, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "i = z.infolist()[0]\n"
                     "f = open(sys.argv[1], 'rb')\n"
                     "f.seek(i.header_offset)\n"
                     "h = f.read(30)\n"
                     "n, e = struct.unpack('<HH', h[26:30])\n"
                     "f.seek(n, 1)\n"
                     "extra = struct.unpack('<HHQQ', f.read(e))\n"
                     "print(i.file_size, i.compress_size, struct.unpack('<HIII', h[4:6] + h[14:26]) == "
                     "(45, i.CRC, 0xFFFFFFFF, 0xFFFFFFFF), extra == (1, 16, i.file_size, i.compress_size), "
                     "z.open(i).read(65536) == bytes(65536))",
                     {path.native()}),
              std::to_string(size) + " " + std::to_string(compressed) + " True True True\n");
    EXPECT_LT(compressed, 10000000u);

    ZipReaderFile* read = nullptr;
    ASSERT_TRUE(ZipReader::open(path)->findFile(read, "big.bin"));
    EXPECT_EQ(read->uncompressedSize(), uint64_t(size));
    EXPECT_EQ(read->compressedSize(), compressed);
    EXPECT_EQ(read->crc(), crcOfZerosThen(size - 4, "tail"));
}
