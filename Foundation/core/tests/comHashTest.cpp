/*
 * Checks com::Hash against fixed values, against equivalent byte sequences and against an
 * independent FNV-1a computed in Python. The typed methods such as addShort() and addText() are
 * compared with plain bytes, which pins byte order and the terminators that go into the hash.
 * Changing either would change the resulting hash values.
 */
#include <gtest/gtest.h>

#include <string>

#include "OutsideTool.h"
#include "core/comHash.h"
#include "core/comString.h"

namespace {

// FNV-1a of the bytes, computed by python3.
uint32_t pythonFnv(const std::string& hexBytes)
{
    // The bytes travel as hex digits, so zero bytes and bytes above 0x7f reach the script
    // unharmed. The mask cuts each product to 32 bits, since Python integers don't wrap.
    std::string output = testing_support::runPython("h = 2166136261\nfor b in bytes.fromhex('" + hexBytes +
                                                    "'):\n    h = ((h ^ b) * 16777619) & 0xffffffff\nprint(h)\n");
    return uint32_t(std::stoul(output));
}

}  // namespace

TEST(ComHash, FixedValues)
{
    com::Hash hash;
    EXPECT_EQ(hash.value(), 2166136261u);
    // XOR with zero leaves the start value as it is, but the multiplication still changes it. Null
    // text, empty text and a null object all hash as this one zero byte.
    hash.addByte(0);
    EXPECT_EQ(hash.value(), 84696351u);
    EXPECT_EQ(com::Hash::hashText(nullptr), 84696351u);
    EXPECT_EQ(com::Hash::hashText(""), 84696351u);
    EXPECT_EQ(com::Hash::hashHashable(nullptr), 84696351u);
    // Raw bytes get no terminator, so a null pointer leaves the start value untouched whatever the
    // length says.
    EXPECT_EQ(com::Hash::hashBytes(nullptr, 5), 2166136261u);
    EXPECT_EQ(com::Hash::hashTextUpTo("abc", 0), 84696351u);
    EXPECT_EQ(com::Hash::hashText("abc"), com::Hash::hashBytes("abc", 4));
}

TEST(ComHash, ByteOrderAndTerminators)
{
    com::Hash a, b;
    // The low byte goes in first: 0x1234 counts as 0x34, then 0x12.
    a.addShort(0x1234);
    b.addByte(0x34);
    b.addByte(0x12);
    EXPECT_EQ(a.value(), b.value());

    com::Hash wide, bytes;
    const char16_t text[] = {0x41, 0};
    wide.addWideText(text);
    // One character and its terminator, two bytes each, low byte first.
    bytes.addBytes("\x41\0\0\0", 4);
    EXPECT_EQ(wide.value(), bytes.value());

    com::Hash cut;
    // A length limit shortens the text but not the terminator: "abc" cut to 2 hashes as 'a', 'b',
    // 0.
    cut.addText("abc", 2);
    EXPECT_EQ(cut.value(), com::Hash::hashBytes("ab\0", 3));

    // ab differs from a then b.
    com::Hash split;
    split.addText("a", 1);
    split.addText("b", 1);
    EXPECT_NE(split.value(), com::Hash::hashText("ab"));

    EXPECT_EQ(com::Hash::hashUnsigned(0x01020304), com::Hash::hashBytes("\x04\x03\x02\x01", 4));
    EXPECT_EQ(com::Hash::hashUnsigned64(0x0102030405060708ull),
              com::Hash::hashBytes("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
}

TEST(ComHash, StringsHashByTheirText)
{
    com::String small("Vanto");
    com::String large;
    // Gives the second string a larger buffer, to show that capacity has no influence on the hash.
    large.reserve(500);
    large.setText("Vanto");
    EXPECT_EQ(com::Hash::hashOf(small), com::Hash::hashOf(large));
    EXPECT_EQ(small.hashValue(), com::Hash::hashText("Vanto"));
    com::Hash held;
    held.addObject(small);
    EXPECT_EQ(held.value(), com::Hash::hashText("Vanto"));
}

TEST(ComHash, AgreesWithPython)
{
    EXPECT_EQ(com::Hash::hashText("Vanto"), pythonFnv("56616e746f00"));
    EXPECT_EQ(com::Hash::hashText("\xe9t\xe9"), pythonFnv("e974e900"));
    EXPECT_EQ(com::Hash::hashBytes("\xff\x00\x80", 3), pythonFnv("ff0080"));
    EXPECT_EQ(com::Hash::hashUnsigned(0xDEADBEEF), pythonFnv("efbeadde"));
}
