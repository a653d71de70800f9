/*
 * Checks com::CharacterSet and the ready-made sets by listing what each one holds. The helper asks
 * contains about each of the 256 byte values and returns the accepted ones as a string, so a set
 * can be compared with plain text. Since that string is in byte order and free of duplicates,
 * expected values must be written in ascending byte order too.
 */
#include "values/comCharacterSet.h"

#include <gtest/gtest.h>

#include <string>

#include "values/comAllowedCharacters.h"

namespace {

std::string members(const com::CharacterSet& set)
{
    // A std::string can hold the zero byte, so a set that accepted it would show up in the result.
    std::string text;
    for (int i = 0; i < 256; ++i)
        if (set.contains(char(i)))
            text += char(i);
    return text;
}

TEST(CharacterSet, BuiltFromText)
{
    EXPECT_EQ(members(com::CharacterSet("")), "");
    // The cast gives the null the char pointer type, so the constructor from text is chosen. Null
    // text gives an empty set, unlike the default constructor below, which gives space to tilde:
    // 126 - 32 + 1 = 95 characters.
    EXPECT_EQ(members(com::CharacterSet(static_cast<const char*>(nullptr))), "");
    EXPECT_EQ(members(com::CharacterSet("9876543210")), "0123456789");
    EXPECT_EQ(members(com::CharacterSet("aaba")), "ab");
    EXPECT_EQ(com::CharacterSet("a").contains('a'), 1);  // a flag, not just "true"

    const com::CharacterSet printable;
    EXPECT_TRUE(printable.contains(' '));
    EXPECT_TRUE(printable.contains('~'));
    EXPECT_FALSE(printable.contains('\t'));
    EXPECT_FALSE(printable.contains(char(127)));
    EXPECT_EQ(members(printable).size(), 95u);

    // High bytes have flags of their own.
    const com::CharacterSet high("\xe9\xff");
    EXPECT_TRUE(high.contains('\xe9'));
    EXPECT_TRUE(high.contains('\xff'));
    EXPECT_FALSE(high.contains('\xe8'));
    // 'i' is 0x69, which is 0xe9 without its top bit, so a lookup that dropped that bit would fail
    // here.
    EXPECT_FALSE(high.contains('i'));

    com::CharacterSet copy(high);
    EXPECT_EQ(members(copy), members(high));
    // set replaces the former members; the two high bytes do not remain.
    copy.set("xy");
    EXPECT_EQ(members(copy), "xy");
    copy = printable;
    EXPECT_EQ(members(copy), members(printable));
}

TEST(AllowedCharacters, TheTwentySets)
{
    // Starts at 33, so the space is left out.
    std::string visible;
    for (int c = 33; c <= 126; ++c)
        visible += char(c);
    // Members in byte order.
    const struct {
        const com::CharacterSet& set;
        std::string members;
    } sets[] = {
        {com::DateCharacters, "-./0123456789"},
        {com::DecimalCharacters, ",.0123456789"},
        {com::SignedDecimalCharacters, "+,-.0123456789"},
        {com::DigitCharacters, "0123456789"},
        {com::EftslCharacters, ".0123456789"},
        {com::DigitColonQuoteCharacters, "\"'.0123456789:d"},
        {com::EmailCharacters, "!#$%&'*+-./0123456789=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz{|}~"},
        {com::VisibleCharacters, visible},
        {com::DigitColonDotCharacters, ".0123456789:"},
        {com::MoneyCharacters, "$()+,-.0123456789"},
        {com::NumberCharacters, ",0123456789"},
        {com::SignedNumberCharacters, "+,-0123456789"},
        {com::DigitAtCharacters, "0123456789@"},
        {com::PercentCharacters, "%,.0123456789"},
        {com::SignedPercentCharacters, "%+,-.0123456789"},
        {com::PhoneCharacters, " ()+-0123456789"},
        {com::DateTimeCharacters, " -./0123456789:"},
        {com::UsiCharacters, "23456789ABCDEFGHJKLMNPQRSTUVWXYZ"},
        {com::CodeDigitCharacters, "0123456789"},
        {com::CodeDigitAtCharacters, "0123456789@"},
    };
    for (const auto& s : sets) {
        EXPECT_EQ(members(s.set), s.members);
        // Where char is signed these bytes arrive as negative values. The number is streamed so
        // that a failure names the byte.
        for (int c = 128; c < 256; ++c)
            EXPECT_FALSE(s.set.contains(char(c))) << c;
    }
    // Equal contents, yet two separate objects.
    EXPECT_NE(&com::CodeDigitCharacters, &com::DigitCharacters);
    for (char c : std::string("01IO"))
        EXPECT_FALSE(com::UsiCharacters.contains(c)) << c;
    EXPECT_TRUE(com::DateTimeCharacters.contains(' '));
    EXPECT_FALSE(com::DateCharacters.contains(' '));
    for (char c : std::string(", ()"))
        EXPECT_FALSE(com::EmailCharacters.contains(c)) << c;
}

}  // namespace
