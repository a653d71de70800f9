// Damaged compound files: each structural fault gives its message, and no truncation or changed
// byte of the header, the BAT or the directory makes the reader crash, loop or read outside the file.
#include <gtest/gtest.h>

#include <functional>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"

namespace poifs_damage_test {

using spreadsheettest::hasLines;
using spreadsheettest::patternBytes;

// A file's bytes with the places of our own writer's layout: the first directory block holds
// entries 0 to 3, the first BAT block covers blocks 0 to 127.
struct Image {
    // Holds the whole file from the header on, so an offset into the string is the same as an
    // offset into the file.
    std::string bytes;

    // Puts four bytes together with the lowest first, whatever the host's byte order. Nothing
    // checks `at`, so four bytes must exist from there on.
    uint32_t get32(size_t at) const
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data()) + at;
        return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    }
    // The inverse of get32: byte i receives bits 8*i and up, so 0xFFFFFFFE is stored as FE FF FF
    // FF. It overwrites in place and cannot lengthen the file.
    void put32(size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + size_t(i)] = char(value >> (8 * i));
    }
    void put16(size_t at, uint16_t value)
    {
        bytes[at] = char(value);
        bytes[at + 1] = char(value >> 8);
    }
    // The header fills the first 512 bytes, so block 0 starts at 512 and block 2 at 1536.
    static size_t block(uint32_t index) { return (size_t(index) + 1) * 512; }
    // The header's field at 48 names the directory's first block, and an entry takes 128 bytes:
    // entry 2 lies 256 bytes into that block. The directory's chain is not followed, so only
    // numbers 0 to 3 are good here. The field is read at each call, so a change to it moves later
    // results.
    size_t entry(uint32_t number) const { return block(get32(48)) + number * 128; }
    // Slot 76 of the header holds the number of the first BAT block, and each block has a 4-byte
    // entry in it. An index of 128 or more would point past that BAT block.
    size_t batEntry(uint32_t index) const { return block(get32(76)) + 4 * index; }
    // The first block of an entry's chain. For a stream kept in the mini stream this number counts
    // mini blocks, so it must not be handed to batEntry or last.
    uint32_t start(uint32_t number) const { return get32(entry(number) + 116); }
    // The last block of a chain.
    uint32_t last(uint32_t index) const
    {
        // Ends only at the end-of-chain mark. On a chain that already loops it would run for ever,
        // so a change has to call it before it writes the loop.
        while (get32(batEntry(index)) != 0xFFFFFFFE)
            index = get32(batEntry(index));
        return index;
    }
};

// Saves a drive built by `build` and answers the file's bytes.
Image saved(const std::function<void(poifs::Drive*)>& build)
{
    // The returned Image owns a copy of the bytes, so it outlives both the scope and the temporary
    // folder.
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    poifs::Drive* drive = poifs::Drive::createNew(folder.file("fixture.xls"));
    build(drive);
    // The finished file reaches its path at close; reading before this line would not find it.
    drive->close();
    return Image{streamtest::readFile(drive->path().native())};
}

void addFile(poifs::Entry* folder, const char* name, size_t size)
{
    std::string bytes = patternBytes(size);
    folder->createFile(name)->openWrite()->writeAll(bytes.data(), int32_t(bytes.size()));
}

// Entries 1 "Workbook" (5,000 bytes in whole blocks), 2 "Small" (100 bytes in the mini stream)
// and 3 "Empty".
const Image& streamsFile()
{
    // Built at the first call and shared by all later ones, so a test copies it before changing
    // bytes. The order of the three calls gives the entries their numbers, on which the damage
    // table relies. The sizes matter too: 5,000 bytes need ten blocks of 512, with room for 5,120,
    // and 100 bytes need two mini blocks of 64, with room for 128.
    static const Image image = saved([](poifs::Drive* drive) {
        addFile(drive->root(), "Workbook", 5000);
        addFile(drive->root(), "Small", 100);
        addFile(drive->root(), "Empty", 0);
    });
    return image;
}

// Entries 1 "Outer", 2 "Inner" in it and 3 "Data" in that.
const Image& treeFile()
{
    // Each folder holds just one entry, so a fault in entry 2 or 3 is met below "Outer" and
    // "Inner", and the message has to name both on the way down.
    static const Image image = saved(
        [](poifs::Drive* drive) { addFile(drive->root()->createFolder("Outer")->createFolder("Inner"), "Data", 600); });
    return image;
}

// A "Workbook" of 8 MiB, whose BAT goes on in a DIFAT block.
const Image& difatFile()
{
    // 8 MiB are 16,384 blocks. At 128 entries to a BAT block that takes at least 128 BAT blocks,
    // more than the 109 the header has slots for.
    static const Image image = saved([](poifs::Drive* drive) { addFile(drive->root(), "Workbook", 8 << 20); });
    return image;
}

// Opens the file and reads every stream; answers the failure's text, or "" when all went well. An
// assertion fails the test: damaged bytes are input, refused by an input failure.
std::string openAndRead(const Image& image)
{
    com::AutoreleaseScope scope;
    streamtest::TemporaryFolder folder;
    file::Path path = folder.file("damaged.xls");
    streamtest::writeFile(path.native(), image.bytes);
    try {
        // The listing is dropped: what counts is that every stream was read, since a fault in a
        // stream's chain may show only then.
        spreadsheettest::listWithOurReader(poifs::Drive::open(path));
    } catch (const e::Assertion& assertion) {
        // ADD_FAILURE records the failure without stopping the test. The test therefore fails even
        // where the caller expects the empty text returned next.
        ADD_FAILURE() << "an assertion:\n" << assertion.traceText().cString();
        return "";
    } catch (com::Exception& failure) {
        std::string text = failure.traceText().cString();
        // The folder's name differs from run to run.
        size_t at = text.find(path.cString());
        // With the path replaced by a fixed name, the expected lines can be written as constants.
        if (at != std::string::npos)
            text.replace(at, size_t(path.length()), "damaged.xls");
        return text;
    }
    return "";
}

// One row of the table: which fixture to copy, what to change in the copy, and the lines the
// failure's text must have. The fixture is a function pointer, not an Image, so no file is built
// while the table itself is initialised.
struct Damage {
    const char* name;
    const Image& (*fixture)();
    std::function<void(Image&)> change;
    std::vector<std::string> lines;
};

// The lines that come first when the fault is found while the directory's entries are walked from
// the root. This must stay above `damages`: objects at namespace scope are initialised in the
// order of their definitions, and the table's rows copy this one.
const std::vector<std::string> caching = {"Could not open poifs file", " - File: damaged.xls", "Caching property table",
                                          " - Folder: Root Entry"};

// Takes the left side by value and appends to that copy, so `caching` stays at its four lines
// however many rows extend it.
std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Sizes are set just past a limit: 5121 is one byte more than the ten blocks of "Workbook" hold,
// 129 one more than the two mini blocks of "Small", and 110 one more than the header's 109 BAT
// slots. Within an entry, 64 is the name's size, 66 the type, 68 and 72 the siblings, 76 the
// child, 116 the first block and 120 the stream's size. A new row belongs to a fixture whose entry
// numbers it uses.
const Damage damages[] = {
    {"a text file",
     streamsFile,
     [](Image& i) { i.bytes = std::string(40, 'x') + "\nnot a workbook\n"; },
     {"Could not open poifs file", " - File: damaged.xls", "Wrong Magic Number"}},
    {"a header cut short", streamsFile, [](Image& i) { i.bytes.resize(300); }, {"File is shorter than its header"}},
    {"another byte order",
     streamsFile,
     [](Image& i) { i.put16(28, 0xFEFF); },
     {"Could not open poifs file", "_header->byteOrder==0xfffe", " - Byte order: feff"}},
    {"another version",
     streamsFile,
     [](Image& i) { i.put16(26, 5); },
     {"_header->version==0x0003", " - Version: 0005"}},
    {"version 4, with 4096-byte blocks",
     streamsFile,
     [](Image& i) {
         // Version and block size change together, because a version that is merely unknown, as in
         // the row above, gets another message.
         i.put16(26, 4);
         // The field holds a power of two: 1 << 12 is 4096.
         i.put16(30, 12);
     },
     {"Could not open poifs file", "Compound files of version 4 (4096-byte blocks) are not supported",
      " - Block size: 4096 bytes"}},
    {"two BAT blocks where one is needed",
     streamsFile,
     [](Image& i) { i.put32(44, 2); },
     {"Could not open poifs file", "Number of BAT entries is not as expected"}},
    {"more BAT blocks than the header lists without DIFAT blocks",
     streamsFile,
     [](Image& i) { i.put32(44, 110); },
     {"Too many BAT entries"}},
    {"an unused BAT slot that is not marked so",
     streamsFile,
     [](Image& i) { i.put32(76 + 4 * 3, 5); },
     {"Unused BAT block is not marked as unused", " - Block: 3"}},
    {"a BAT block outside the file",
     streamsFile,
     [](Image& i) { i.put32(76, 9999); },
     {"Invalid address of BAT block", " - Block: 0"}},
    {"a BAT block not marked as one",
     streamsFile,
     [](Image& i) { i.put32(i.batEntry(0), 0xFFFFFFFE); },
     {"BAT block is not marked as special", " - Block: 0"}},
    {"a loop in the directory's chain",
     streamsFile,
     [](Image& i) { i.put32(i.batEntry(i.get32(48)), i.get32(48)); },
     {"Could not open poifs file", "Collecting property table data", "Invalid index of block"}},
    {"a loop in a stream's chain",
     streamsFile,
     [](Image& i) { i.put32(i.batEntry(i.last(i.start(1))), i.start(1)); },
     {"Invalid index of block"}},
    {"a stream's chain leaving the file",
     streamsFile,
     [](Image& i) { i.put32(i.batEntry(i.start(1)), 5000); },
     {"Invalid index of block", " - Block: 1"}},
    {"a directory entry reached again through a sibling", streamsFile, [](Image& i) { i.put32(i.entry(1) + 68, 3); },
     caching + std::vector<std::string>{"Property entry reached twice", " - Entry: 3"}},
    {"the root reached again as a child", treeFile, [](Image& i) { i.put32(i.entry(2) + 76, 0); },
     caching + std::vector<std::string>{" - Folder: Outer", " - Folder: Inner", "Property entry reached twice"}},
    {"a sibling outside the directory", streamsFile, [](Image& i) { i.put32(i.entry(2) + 72, 77); },
     caching + std::vector<std::string>{"dirIndex<_propertyChain.length*4", " - Entry: 77", " - Entries: 4"}},
    {"a name size of 0", streamsFile, [](Image& i) { i.put16(i.entry(2) + 64, 0); },
     caching + std::vector<std::string>{"Invalid property name size", " - Size: 0"}},
    {"a name size of 65", streamsFile, [](Image& i) { i.put16(i.entry(2) + 64, 65); },
     caching + std::vector<std::string>{"Invalid property name size", " - Size: 65"}},
    {"a name size of 7", streamsFile, [](Image& i) { i.put16(i.entry(2) + 64, 7); },
     caching + std::vector<std::string>{"Invalid property name size", " - Size: 7"}},
    {"an entry of type 3 two folders down", treeFile, [](Image& i) { i.bytes[i.entry(3) + 66] = 3; },
     caching +
         std::vector<std::string>{" - Folder: Outer", " - Folder: Inner", "Invalid type in property entry",
                                  " - Type: 3"}},
    {"a root entry of another type",
     streamsFile,
     [](Image& i) { i.bytes[i.entry(0) + 66] = 1; },
     {"Caching property table", "Invalid type of root property entry", " - Type: 1"}},
    {"a size beyond the blocks of its chain",
     streamsFile,
     [](Image& i) { i.put32(i.entry(1) + 120, 5121); },
     {"File size is greater than block chain"}},
    {"a size beyond the mini blocks of its chain",
     streamsFile,
     [](Image& i) { i.put32(i.entry(2) + 120, 129); },
     {"File size is greater than block chain"}},
    {"a mini stream chain leaving the mini stream",
     streamsFile,
     [](Image& i) { i.put32(i.entry(2) + 116, 500); },
     {"Invalid index of block", " - Block: 0"}},
    {"a mini stream whose chain leaves the file",
     streamsFile,
     [](Image& i) { i.put32(i.entry(0) + 116, 4000); },
     {"Collecting mini stream data", "Invalid index of block"}},
    {"a DIFAT block outside the file",
     difatFile,
     [](Image& i) { i.put32(68, 0x7FFFFFF); },
     {"Invalid address of DIFAT block", " - Block: 0"}},
    {"BAT blocks beyond the header without their DIFAT block",
     difatFile,
     [](Image& i) { i.put32(72, 0); },
     {"Too many BAT entries"}},
};

// Carries no state. The parameterised cases run as suite "Files/PoifsDamage", so the plain tests
// below can use the name PoifsDamage as well.
class PoifsDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(PoifsDamage, FailsWithItsMessage)
{
    const Damage& damage = GetParam();
    // A copy, since the fixture is shared by the other rows and must stay whole.
    Image image = damage.fixture();
    damage.change(image);
    // The row's name is printed on failure because the test's own name tells only its index.
    EXPECT_TRUE(hasLines(openAndRead(image), damage.lines)) << damage.name;
}

INSTANTIATE_TEST_SUITE_P(Files, PoifsDamage, ::testing::ValuesIn(damages),
                         [](const ::testing::TestParamInfo<Damage>& test) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the descriptions with their spaces cannot serve. Indices
                             // start at 0, and a row put in the middle renumbers those after it.
                             return "Case" + std::to_string(test.index);
                         });

TEST(PoifsDamage, TheFixturesThemselvesAreSound)
{
    // Without this check a fixture that fails by itself could let a damage row pass for the wrong
    // reason.
    for (const Image& image : {streamsFile(), treeFile(), difatFile()})
        EXPECT_EQ(openAndRead(image), "");
    // Compares the whole text, where the table checks for given lines, so an extra line or a
    // changed order shows here.
    EXPECT_EQ(openAndRead(Image{std::string(40, 'x') + "\nnot a workbook\n"}),
              "Could not open poifs file\n - File: damaged.xls\nWrong Magic Number");
}

// Opens the bytes from memory and reads every stream, and the records of "Workbook"; only the
// system's input failures may come out.
void readEverything(const std::string& bytes)
{
    // One scope per call: what a damaged image leaves autoreleased is gone before the next of
    // several thousand is tried.
    com::AutoreleaseScope scope;
    try {
        // Opening from memory spares a temporary file for each image.
        poifs::Drive* drive = poifs::Drive::openBlock(spreadsheettest::memoryBlock(bytes));
        spreadsheettest::listWithOurReader(drive);
        poifs::Entry* workbook = nullptr;
        // Reached only if the listing above threw nothing. A changed directory may no longer have
        // a file of this name, which is a valid outcome.
        if (drive->root()->findFile("Workbook", workbook)) {
            biff::Reader* reader = workbook->biffReader(&spreadsheettest::testTypes);
            // The stream holds pattern bytes, not real records, so the record reader meets
            // arbitrary input. The loop has no body because reading is done by next(), which must
            // come to false or an input failure.
            while (reader->next()) {
            }
        }
    } catch (const e::Assertion& assertion) {
        // The failure is recorded and not thrown on, so the remaining images are still tried.
        ADD_FAILURE() << "an assertion:\n" << assertion.traceText().cString();
    } catch (com::Exception&) {
    }
}

TEST(PoifsDamage, EveryTruncationAndChangedByteIsRefusedOrRead)
{
    const Image& image = streamsFile();
    // Runs from the empty file to one byte short of the full one; the full one is covered by the
    // fixture test.
    for (size_t length = 0; length < image.bytes.size(); ++length)
        readEverything(image.bytes.substr(0, length));
    // The header, the BAT, the directory and the mini BAT.
    std::vector<size_t> blocks{0, Image::block(image.get32(76)), Image::block(image.get32(48)),
                               Image::block(image.get32(60))};
    // The block offsets were taken from the intact image, so a change to the header fields that
    // name them does not shift the range. Four blocks, 512 bytes and three masks make 6,144
    // images.
    for (size_t start : blocks)
        for (size_t at = start; at < start + 512; ++at)
            for (char flip : {char(0xFF), char(0x01), char(0x80)}) {
                // A fresh copy each time keeps the damage to a single byte.
                std::string bytes = image.bytes;
                // None of the masks is 0, so the byte really changes. An 0xFE from an end-of-chain
                // mark becomes 0x01, 0xFF and 0x7E in turn.
                bytes[at] = char(bytes[at] ^ flip);
                readEverything(bytes);
            }
}

}  // namespace poifs_damage_test
