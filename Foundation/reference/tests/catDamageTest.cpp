// Damaged and hostile catalogue files: each is refused with the failure that names its fault, and no
// truncation or changed byte makes a read go outside the file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "CatalogueFixture.h"
#include "CatalogueWalk.h"
#include "FailureText.h"
#include "StreamTestSupport.h"
#include "platform/Win32Error.h"
#include "reference/catTable.h"

namespace cat_damage_test {

using testing_support::failureText;

uint32_t wordAt(const std::string& bytes, uint32_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

void setWord(std::string& bytes, uint32_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// The fixture's first table definition (System's) and the one of a table handle: definitions are
// laid out in order, 24 bytes each.
uint32_t definitionOf(const std::string& bytes, int table)
{
    const uint32_t system = wordAt(bytes, 20);
    return wordAt(bytes, system) + 24 * table;
}

std::string withWriter(const std::function<void(cat::Writer&)>& change)
{
    cat::Writer writer;
    cattest::describeFixture(writer);
    change(writer);
    return writer.bytes();
}

class DamagedCatalogue : public ::testing::Test {
protected:
    // The failure of opening a file of these bytes, without the two opening lines (checked here)
    // and without the source line of an assertion.
    std::string refusal(const std::string& bytes)
    {
        const file::Path path = folder.file("damaged.cff");
        streamtest::writeFile(path.native(), bytes);
        std::string text = failureText([&] {
            com::AutoreleaseScope scope;
            cat::Schema::create(path);
        });
        const std::string opening = std::string("Could not open catalogue file\n - File: ") + path.cString() + "\n";
        if (text.compare(0, opening.size(), opening) != 0)
            return "(no opening lines) " + text;
        text.erase(0, opening.size());
        return text;
    }

    streamtest::TemporaryFolder folder;
};

TEST_F(DamagedCatalogue, RefusedAtOpening)
{
    const std::string good = cattest::fixtureBytes();
    for (int i = 0; i < 16; ++i) {
        std::string bytes = good;
        bytes[i] = static_cast<char>(bytes[i] ^ 0x20);
        EXPECT_EQ(refusal(bytes), "Invalid magic value in header") << "magic byte " << i;
    }

    auto patched = [&](const std::function<void(std::string&)>& patch) {
        std::string bytes = good;
        patch(bytes);
        return bytes;
    };
    const uint32_t firstTable = definitionOf(good, cattest::SystemTable);
    const uint32_t lastTable = definitionOf(good, cattest::GroupTable);
    const uint32_t thingField = wordAt(good, definitionOf(good, cattest::ThingTable) + 12);
    const std::string assertion = "Catalogue file is damaged\n - Check: ";
    // The place a check names: the table when the check knows it, the record and the offset.
    auto at = [](const char* table, uint32_t record, uint32_t offset) {
        return std::string(table ? std::string("\n - Table: ") + table : "") +
            "\n - Record: " + (record ? std::to_string(record) : "header") + "\n - Offset: " + std::to_string(offset);
    };
    const uint32_t system = wordAt(good, 20);
    const std::pair<std::string, std::string> cases[] = {
        {"", "Invalid magic value in header"},
        {good.substr(0, 23), "Invalid magic value in header"},
        {patched([](std::string& b) { setWord(b, 20, 0); }),
         assertion + "_header->addressOfSystem!=0" + at(nullptr, 0, 20)},
        {patched([](std::string& b) { setWord(b, 16, 0); }),
         assertion + "numberOfAtoms>=1 && numberOfAtoms-1<=_sizeOfFile-24" + at(nullptr, 0, 16)},
        {patched([&](std::string& b) { setWord(b, 16, uint32_t(good.size())); }),
         assertion + "numberOfAtoms>=1 && numberOfAtoms-1<=_sizeOfFile-24" + at(nullptr, 0, 16)},
        // The first table definition's name.
        {patched([](std::string& b) { setWord(b, 16, 1); }),
         assertion + "indexOfAtom>=0 && indexOfAtom<_numberOfAtoms" +
             at(nullptr, wordAt(good, system), wordAt(good, system))},
        {patched([&](std::string& b) { b.replace(b.find("System"), 6, "Systen"); }),
         assertion + "findTable(_system, com::Atom::get(\"System\"))" + at(nullptr, system, system)},
        {patched([&](std::string& b) { setWord(b, lastTable + 8, firstTable); }), "Catalogue chain does not end"},
        {patched([&](std::string& b) { setWord(b, thingField + 20, thingField); }), "Catalogue chain does not end"},
        {patched([&](std::string& b) { setWord(b, thingField + 16, uint32_t(-1)); }),
         assertion + "column>=0 && column<_sizeOfFile/4" + at("Thing", thingField, thingField + 16)},
        {withWriter([](cat::Writer& w) { w.field(cattest::GroupTable, "bad", 7, 2); }),
         "Invalid field type\n - Table: Group\n - Field: bad\n - Type: #7"},
        {withWriter([](cat::Writer& w) { w.field(cattest::ThingTable, "bad", 7, 2); }),
         "Invalid field type\n - Table: Plain\n - Based On: Thing\n - Field: bad\n - Type: #7"},
        {withWriter([](cat::Writer& w) { w.table("Orphan", "Nothing"); }),
         assertion + "schema()->findTable(table, name)" + at("Orphan", 272, 276)},
        {withWriter([](cat::Writer& w) { w.field(cattest::GroupTable, "to", cat::TypeLink, 2); }),
         assertion + "address>0 && address<_sizeOfFile" + at("Group", 476, 476 + 12)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.first), c.second);

    // A file that is not there: the platform's failure under the same two lines.
    const file::Path missing = folder.file("missing.cff");
    EXPECT_EQ(failureText([&] { cat::Schema::create(missing); }),
              std::string("Could not open catalogue file\n - File: ") + missing.cString() + "\n" +
                  streamtest::win32Lines(platform::win32::FileNotFound, "CreateFile"));
}

TEST_F(DamagedCatalogue, WalksThatWouldNotEnd)
{
    // Group C's next record is Group A again.
    const file::Path path = folder.file("loop.cff");
    cat::Writer writer;
    cattest::describeFixture(writer);
    writer.setLink(cattest::GroupC, 5, cattest::GroupA);
    writer.writeFile(path);
    com::AutoreleaseScope scope;
    cat::Schema* schema = cat::Schema::create(path);
    EXPECT_EQ(failureText([&] {
                  cat::Cycle::Iterate walk(schema->table("Group")->cycle("byName"));
                  while (walk.next()) {
                  }
              }),
              "Catalogue chain does not end");
}

// Every truncation of the fixture and every byte of it set to 0x00 and to 0xFF opens and reads, or
// fails with a com::Exception; under the sanitizers a read outside the file would stop the test.
TEST_F(DamagedCatalogue, EveryTruncationAndByte)
{
    const std::string good = cattest::fixtureBytes();
    const file::Path path = folder.file("sweep.cff");
    int opened = 0;
    for (size_t length = 0; length < good.size(); ++length) {
        streamtest::writeFile(path.native(), good.substr(0, length));
        opened += cattest::openAndWalk(path);
        if (length < 24) {
            EXPECT_EQ(refusal(good.substr(0, length)), "Invalid magic value in header");
        }
    }
    for (size_t at = 0; at < good.size(); ++at) {
        for (char value : {'\0', '\xFF'}) {
            std::string bytes = good;
            bytes[at] = value;
            streamtest::writeFile(path.native(), bytes);
            opened += cattest::openAndWalk(path);
        }
    }
    // The whole fixture reads through: Group.byName's 3 records, none of Plain.inGroup (the walk of
    // Group before it left Group without a record) and Thing.byCode's 4.
    streamtest::writeFile(path.native(), good);
    com::AutoreleaseScope scope;
    EXPECT_EQ(cattest::walkSchema(cat::Schema::create(path)), 3 + 0 + 4);
    EXPECT_GT(opened, 0);
}

}  // namespace cat_damage_test
