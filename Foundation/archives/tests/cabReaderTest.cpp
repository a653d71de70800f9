/*
 * Builds real cabinets with gcab out of a generated source tree, reads them through cab::Reader
 * and its subclasses, and checks the outcome against what cabextract unpacks or against exact
 * failure text. The source tree and the order of its names are shared by the tests, and several
 * expectations rest on that order. Broken inputs are made by altering, cutting or patching the
 * bytes of a good cabinet, broken outputs by overriding openDestination. Reads are followed by a
 * check that the count of registered files is back at zero, also after a failure. The tests run
 * outside programs such as touch, diff, stat and python.
 */
#include "archives/cabReader.h"

#include <gtest/gtest.h>

#include <thread>

#include "CabinetTestSupport.h"
#include "CalendarTestSupport.h"

namespace cab_reader_test {

using archivetest::exitCode;
using archivetest::FolderReader;
using archivetest::python;
using streamtest::failureText;

// The files the cabinets hold: a small text with a fixed time, data that does not compress, and a
// text in a folder.
std::string makeSource(const streamtest::TemporaryFolder& folder)
{
    std::string source = folder.native() + "src";
    folder.file("src/sub/").createFolders();
    streamtest::writeFile(source + "/a.txt", "hello\r\n");
    // Cabinet data is stored in blocks of at most 32768 uncompressed bytes, so this file and the
    // next each span many blocks; 300000 bytes alone need ten.
    streamtest::writeFile(source + "/r.bin", archivetest::randomBytes(300000));
    streamtest::writeFile(source + "/sub/t.txt", archivetest::textBytes(500000));
    // EXPECT, not ASSERT, because googletest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_EQ(exitCode({"touch", "-d", "2024-03-05 07:08:10", source + "/a.txt"}), 0);
    return source;
}

// This is the order inside the cabinet, and the failure cases depend on it: a byte near the end
// belongs to sub/t.txt, and the middle of the zipped cabinet falls in r.bin.
const std::vector<std::string> names{"a.txt", "r.bin", "sub/t.txt"};

// The offset of a.txt's attributes: the header (36 bytes) and one folder entry (8) come before the
// first file entry, whose attributes follow its size, offset, folder, date and time.
constexpr size_t firstAttributes = 36 + 8 + 14;

TEST(CabReader, ExtractsTheCabinetsOfGcabAsCabextractDoes)
{
    // Local time is Sydney's, so that turning DOS times into universal time shows.
    testing_support::ZoneScope sydney("Australia/Sydney");
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::string source = makeSource(folder);
    // One pass with stored data and one with compressed data, so both ways of unpacking face the
    // same checks.
    for (const char* options : {"-c", "-cz"}) {
        SCOPED_TRACE(options);
        std::string cabinet = archivetest::gcabCabinet(source, options, names);
        // Every attribute bit set on a.txt: only read-only, hidden, system and archive pass, and
        // the run-after-extraction bit becomes the flag.
        ASSERT_EQ(cabinet[firstAttributes], 0x20);
        // The check above must come first: finding the plain archive bit 0x20 here shows that
        // offset 58 really is the attribute field before it is overwritten.
        cabinet[firstAttributes] = 0x7F;
        std::string path = folder.native() + "test.cab", out = folder.native() + "out",
                    reference = folder.native() + "ref";
        streamtest::writeFile(path, cabinet);
        // Both passes use the same folders, and diff -r also reports files found on one side only,
        // so leftovers of the first pass could spoil or hide a result of the second.
        archivetest::removeFolder(out);
        archivetest::removeFolder(reference);
        std::string output;
        ASSERT_EQ(exitCode({"cabextract", "-q", "-d", reference, path}, &output), 0) << output;

        FolderReader reader(file::Path::fromNative(out + "/"));
        reader.read(file::Path::fromNative(path));
        EXPECT_EQ(exitCode({"diff", "-r", reference, out}, &output), 0) << output;
        // Names arrive in cabinet order and with the cabinet's own backslashes; the loop below
        // turns them back into slashes to find the file that cabextract wrote.
        EXPECT_EQ(reader.opened, (std::vector<std::string>{"a.txt", "r.bin", "sub\\t.txt"}));
        ASSERT_EQ(reader.extracted.size(), 3u);
        EXPECT_TRUE(reader.failed.empty());
        for (const FolderReader::Extracted& file : reader.extracted) {
            SCOPED_TRACE(file.name);
            std::string relative = file.name == "sub\\t.txt" ? "sub/t.txt" : file.name;
            std::string seconds;
            ASSERT_EQ(exitCode({"stat", "-c", "%Y", reference + "/" + relative}, &seconds), 0);
            // cabextract reads the DOS time as local time too.
            EXPECT_EQ(file.time.unixTime(), std::stoll(seconds));
            EXPECT_EQ(file.attributes, file.name == "a.txt" ? 0x37 : 0x20);
            EXPECT_EQ(file.execute, file.name == "a.txt");
        }
        EXPECT_EQ(reader.sourceSize, int(cabinet.size()));
        EXPECT_EQ(reader.sourcePosition, int(cabinet.size()));

        // The same cabinet held in memory.
        archivetest::removeFolder(out);
        // The folder was emptied just before, so the diff below cannot pass on the files that the
        // read by path left behind.
        FolderReader fromMemory(file::Path::fromNative(out + "/"));
        fromMemory.read(archivetest::memoryStream(cabinet));
        EXPECT_EQ(exitCode({"diff", "-r", reference, out}, &output), 0) << output;
        EXPECT_EQ(cab::Reader::registeredFiles(), 0);
    }
    // The base reader skips every file.
    cab::Reader skipping;
    skipping.read(archivetest::memoryStream(archivetest::gcabCabinet(source, "-cz", names)));
    EXPECT_EQ(cab::Reader::registeredFiles(), 0);
}

TEST(CabReader, FailuresAreLedByTheLinesOfTheCallback)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    std::string source = makeSource(folder);
    const std::string stored = archivetest::gcabCabinet(source, "-c", names);
    const std::string zipped = archivetest::gcabCabinet(source, "-cz", names);
    std::string damaged = zipped;
    // Flipping one bit keeps every size and offset valid, so the headers still parse and the fault
    // shows only when this block is unpacked, after a.txt and r.bin are complete.
    damaged[damaged.size() - 1000] ^= 0x10;  // in sub/t.txt's compressed data
    // The header still states the full size and lists all three files, so the read begins normally
    // and fails in r.bin, where the data runs out.
    const std::string cut = zipped.substr(0, zipped.size() / 2);
    std::string storedDamaged = stored;
    storedDamaged[storedDamaged.size() - 1000] ^= 0x10;
    streamtest::writeFile(folder.native() + "made.cab", zipped);
    // Turns the cabinet into one with a successor: bit 2 of the flags at offset 30 announces two
    // strings after the 36-byte header, the next cabinet's name and its disk. They take 9 + 7 = 16
    // bytes, so the cabinet size (at 8), the offset of the file entries (at 16) and the folder's
    // data offset (at 36) each grow by 16. The offsets are patched before the insertion, which
    // would move the field at 36. Output is hex so that the bytes pass unchanged through a text
    // stream.
    std::string inSet =
        python("import struct, sys\n"
               "d = bytearray(open(sys.argv[1], 'rb').read())\n"
               "names = b'next.cab\\0disk 2\\0'\n"
               "d[30:32] = struct.pack('<H', struct.unpack('<H', d[30:32])[0] | 2)\n"
               "for at in (8, 16, 36):\n"
               "    d[at:at + 4] = struct.pack('<I', struct.unpack('<I', d[at:at + 4])[0] + len(names))\n"
               "d[36:36] = names\n"
               "sys.stdout.write(d.hex())\n",
               {folder.native() + "made.cab"});
    std::string set;
    // Each pair of hex digits becomes one byte, so "4d" gives 77, the letter M that starts a
    // cabinet. The bound i + 1 skips a lone last character.
    for (size_t i = 0; i + 1 < inSet.size(); i += 2)
        set += char(std::stoi(inSet.substr(i, 2), nullptr, 16));

    // Throws at the second file, before a destination exists for it. So a.txt counts as extracted,
    // while r.bin is in neither list.
    class Refusing : public FolderReader {
    public:
        using FolderReader::FolderReader;
        com::Stream* openDestination(const com::String& name, int size) override
        {
            if (name.equals("r.bin"))
                throw e::Failure("Disk full");
            return FolderReader::openDestination(name, size);
        }
    };
    // A destination that takes only part of what is written.
    class Short : public FolderReader {
    public:
        using FolderReader::FolderReader;
        com::Stream* openDestination(const com::String& name, int size) override
        {
            // The base class runs first, so the file exists and the opening is recorded. For r.bin
            // the reader then gets a second stream on the same path, opened only for reading, and
            // its writes fail. The cast is unchecked and relies on the base class returning a
            // FileStream.
            com::Stream* stream = FolderReader::openDestination(name, size);
            return name.equals("r.bin")
                ? com::FileStream::openForRead(file::Path(static_cast<com::FileStream*>(stream)->path()))
                : stream;
        }
    };

    struct Case {
        const char* name;
        // Borrowed pointers to the strings above, which outlive the table.
        const std::string* cabinet;
        int kind;  // 0 plain, 1 refusing, 2 short
        // The whole expected text, callback lines first. An empty string selects the looser
        // comparison in the loop below.
        std::string lines;
        std::vector<std::string> extracted, failed;
    } cases[] = {
        {"openDestination raises",
         &zipped,
         1,
         "Disk full\nException in cab::Read::copyStart()\n - File: r.bin\nFailure while reading cabinet file\n"
         " - Error # 11\n - User aborted",
         {"a.txt"},
         {}},
        {"a data block changed",
         &damaged,
         0,
         "Failure while reading cabinet file\n - Error # 4\n - Corrupt cabinet\n - File: sub\\t.txt",
         {"a.txt", "r.bin"},
         {"sub\\t.txt"}},
        {"a stored block changed",
         &storedDamaged,
         0,
         "Failure while reading cabinet file\n - Error # 4\n - Corrupt cabinet\n - File: sub\\t.txt",
         {"a.txt", "r.bin"},
         {"sub\\t.txt"}},
        {"the output cannot be written", &zipped, 2, "", {"a.txt"}, {"r.bin"}},
        {"a cabinet of a set",
         &set,
         0,
         "Cabinet is part of a set\nFailure while reading cabinet file\n"
         " - Error # 11\n - User aborted",
         {},
         {}},
        {"cut short",
         &cut,
         0,
         "Failure while reading cabinet file\n - Error # 4\n - Corrupt cabinet\n - File: r.bin",
         {"a.txt"},
         {"r.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file::Path out = file::Path::fromNative(folder.native() + "out/");
        std::unique_ptr<FolderReader> reader(c.kind == 1       ? new Refusing(out)
                                                 : c.kind == 2 ? new Short(out)
                                                               : new FolderReader(out));
        // The out folder is not emptied between cases, since they are judged by the text and by
        // the reader's lists, not by the files on disk.
        std::string text = failureText([&] { reader->read(archivetest::memoryStream(*c.cabinet)); });
        // Only the lines around the write failure are compared here; whatever the stream itself
        // reports between them is left open.
        if (c.lines.empty()) {
            EXPECT_NE(text.find("Exception in cab::Read::fileWrite()\n - File: r.bin\n"), std::string::npos) << text;
            EXPECT_NE(text.find("Failure while reading cabinet file\n - Error # 8\n - Failure writing to target file"),
                      std::string::npos)
                << text;
        } else {
            EXPECT_EQ(text, c.lines);
        }
        std::vector<std::string> extracted;
        for (const auto& file : reader->extracted)
            extracted.push_back(file.name);
        EXPECT_EQ(extracted, c.extracted);
        EXPECT_EQ(reader->failed, c.failed);
        EXPECT_EQ(cab::Reader::registeredFiles(), 0);
    }
}

// A cabinet read from a file names it; a fault of the program inside a callback is no damaged
// cabinet, and passes as the assertion it is.
TEST(CabReader, NamesTheCabinetFileAndLetsAssertionsThrough)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    const std::string cabinet = archivetest::gcabCabinet(makeSource(folder), "-cz", names);
    const std::string path = folder.native() + "damaged.cab";
    std::string damaged = cabinet;
    damaged[damaged.size() - 1000] ^= 0x10;
    streamtest::writeFile(path, damaged);
    file::Path out = file::Path::fromNative(folder.native() + "out/");
    FolderReader reader(out);
    // Reading by path puts two lines with the cabinet's name in front of the same text that a
    // memory stream gives.
    EXPECT_EQ(failureText([&] { reader.read(file::Path::fromNative(path)); }),
              "Cannot read cabinet file\n - File: " + path +
                  "\nFailure while reading cabinet file\n - Error # 4\n - Corrupt cabinet\n - File: sub\\t.txt");

    class Mistaken : public FolderReader {
    public:
        using FolderReader::FolderReader;
        com::Stream* openDestination(const com::String& name, int size) override
        {
            // Fails at the second file, as in the refusing case above, but with an assertion,
            // which must arrive as e::Assertion without the "Failure while reading cabinet file"
            // lines.
            COM_ASSERT(!name.equals("r.bin"));
            return FolderReader::openDestination(name, size);
        }
    };
    Mistaken mistaken(out);
    std::string text;
    try {
        mistaken.read(archivetest::memoryStream(cabinet));
        ADD_FAILURE() << "no failure";
    } catch (const e::Assertion& assertion) {
        text = assertion.traceText().cString();
    }
    // rfind with position 0 tests for a prefix, so anything the trace adds after the assertion's
    // text does not matter.
    EXPECT_EQ(text.rfind("Exception in cab::Read::copyStart()\n - File: r.bin\nAssertion failed\n"
                         " - Assertion: !name.equals(\"r.bin\")\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(cab::Reader::registeredFiles(), 0);
}

// The list of files that libmspack reaches is the whole process's, so extractions on several
// threads share it.
TEST(CabReader, ExtractsOnSeveralThreadsAtOnce)
{
    streamtest::TemporaryFolder folder;
    std::string cabinet;
    {
        com::AutoreleaseScope scope;
        cabinet = archivetest::gcabCabinet(makeSource(folder), "-cz", names);
    }
    // Every reader keeps its own count and writes to memory, so the threads share no output files
    // and the counter needs no lock.
    class Counting : public cab::Reader {
    public:
        com::Stream* openDestination(const com::String&, int size) override { return com::MemoryStream::create(size); }
        void fileExtracted(const com::String&, const com::Clock&, int, bool) override { ++files; }
        int files = 0;
    };
    // Sized before the threads start, so each one writes its own element and the vector never
    // moves. The thread number is captured by value because the loop goes on changing it.
    std::vector<int> counts(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 8; ++i) {
                // Opened anew in each round and declared before the reader, so it closes after the
                // reader is gone.
                com::AutoreleaseScope scope;
                Counting reader;
                // An exception that leaves a thread's function ends the whole process. Caught
                // here, a failed read shows up as a count that is too low.
                try {
                    reader.read(archivetest::memoryStream(cabinet));
                } catch (com::Exception&) {
                }
                counts[size_t(t)] += reader.files;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Eight rounds of three files give 24 for each thread. Joining first makes the counts safe to
    // read.
    EXPECT_EQ(counts, std::vector<int>(4, 24));
    EXPECT_EQ(cab::Reader::registeredFiles(), 0);
}

}  // namespace cab_reader_test
