/*
 * Checks com::UUID on its own and against Python's uuid module as an outside reference. Generated
 * texts are collected once and sent to Python twice, first to confirm their form and then to
 * compare sort orders. Fixed texts cover parsing, the numeric record, equality, ordering and
 * hashing, and malformed texts must leave the object as it was.
 */
#include "system/comUuid.h"

#include "core/comException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutsideTool.h"

using testing_support::runPythonWithInput;

TEST(ComUuid, ANewUuidIsNil)
{
    com::UUID uuid;
    EXPECT_TRUE(uuid.isZero());
    EXPECT_STREQ(uuid.toString(), "00000000-0000-0000-0000-000000000000");
    uuid.generate();
    EXPECT_FALSE(uuid.isZero());
    uuid.zero();
    EXPECT_TRUE(uuid.isZero());
}

TEST(ComUuid, GeneratedUuidsAgreeWithPythonsReading)
{
    std::string lines;
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i) {
        com::UUID uuid;
        uuid.generate();
        // The text is copied into a std::string at once, because the UUID it comes from ends with
        // this pass of the loop.
        texts.push_back(uuid.toString());
        lines += texts.back() + "\n";
        EXPECT_EQ(texts.back().size(), 36u);
    }
    // Python reads each text as a version 4 RFC 4122 UUID and writes the same text back.
    std::string output = runPythonWithInput("import sys, uuid\n"
                                            "for line in sys.stdin.read().split():\n"
                                            "    u = uuid.UUID(line)\n"
                                            "    print(str(u) == line, u.version, u.variant == uuid.RFC_4122)\n",
                                            lines);
    // One line is expected for each text, so a missing or extra line fails as well as a wrong
    // field.
    std::string expected;
    for (int i = 0; i < 20; ++i)
        expected += "True 4 True\n";
    EXPECT_EQ(output, expected);

    // Sorting with compare gives Python's order (the 128-bit number).
    std::vector<com::UUID> uuids(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        uuids[i].fromString(texts[i].c_str());
    std::sort(uuids.begin(), uuids.end(), [](const com::UUID& a, const com::UUID& b) { return a.compare(b) < 0; });
    std::string ours;
    for (const com::UUID& uuid : uuids)
        ours += std::string(uuid.toString()) + "\n";
    EXPECT_EQ(
        ours,
        runPythonWithInput(
            "import sys, uuid\nfor u in sorted(uuid.UUID(l) for l in sys.stdin.read().split()): print(u)\n", lines));
}

TEST(ComUuid, TextIsReadInEitherCaseAndWrittenInLowerCase)
{
    com::UUID a, b;
    a.fromString("6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
    EXPECT_STREQ(a.toString(), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    // The record holds the groups as numbers: the first group gives 0x6ba7b810, and data4 starts
    // with the first byte of the fourth group, 80 out of 80b4.
    EXPECT_EQ(a.record().data1, 0x6ba7b810u);
    EXPECT_EQ(a.record().data2, 0x9dadu);
    EXPECT_EQ(a.record().data4[0], 0x80u);
    EXPECT_TRUE(b.tryFromString(com::String("6ba7b810-9dad-11d1-80b4-00c04fd430c8")));
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.compare(b), 0);
    EXPECT_EQ(a.hash(), b.hash());
    com::UUID copy(a);
    EXPECT_TRUE(copy.equals(a));
    b.generate();
    EXPECT_FALSE(a.equals(b));
    EXPECT_NE(a.compare(b), 0);
    // This asks for the same magnitude both ways, not just opposite signs.
    EXPECT_EQ(a.compare(b), -b.compare(a));

    for (const char* bad :
         {"not-a-uuid", "{6ba7b810-9dad-11d1-80b4-00c04fd430c8}", "6ba7b810-9dad-11d1-80b4-00c04fd430c",
          "6ba7b810x9dad-11d1-80b4-00c04fd430c8", "6ba7b810-9dad-11d1-80b4-00c04fd430c8 ", ""}) {
        com::UUID kept(a);
        EXPECT_FALSE(kept.tryFromString(bad)) << bad;
        // The object starts as a copy of a, so even a partly stored failed parse would show here.
        EXPECT_TRUE(kept.equals(a)) << bad;
        try {
            kept.fromString(bad);
            ADD_FAILURE() << bad;
        } catch (const e::Win32& failure) {
            EXPECT_EQ(failure.code(), 1705u);
            EXPECT_STREQ(failure.function().cString(), "com::UUID::fromString");
        }
    }
    // The cast gives nullptr the type const char*; a null text is refused by the return value, not
    // by an exception.
    EXPECT_FALSE(a.tryFromString(static_cast<const char*>(nullptr)));
}
