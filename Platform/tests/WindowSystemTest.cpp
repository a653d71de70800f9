/*
 * Checks three conversions: names to registered message numbers, code points to Windows-1252
 * bytes, and coordinate pairs to one packed parameter.
 */
#include "platform/WindowSystem.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowMessages, RegisteredNamesShareANumberWhateverTheirCase)
{
    std::uint32_t number = platform::registerWindowMessage("Quovis Theme Changed");
    EXPECT_GE(number, 0xC000u);
    EXPECT_EQ(platform::registerWindowMessage("QUOVIS THEME CHANGED"), number);
    EXPECT_NE(platform::registerWindowMessage("win::TaskIcon"), number);
    EXPECT_EQ(platform::registerWindowMessage(""), 0u);
}

TEST(WindowMessages, CharactersMapToWindows1252)
{
    struct Case {
        std::uint32_t codePoint;
        unsigned char ansi;
    };
    // U+20AC has byte 0x80, 0x81 keeps its value, and U+0100 has no byte and gives 0.
    for (const Case& c : {Case{'A', 'A'}, Case{0xE9, 0xE9}, Case{0x20AC, 0x80}, Case{0x2019, 0x92}, Case{0x0178, 0x9F},
                          Case{0x81, 0x81}, Case{0x0100, 0}, Case{0x263A, 0}})
        EXPECT_EQ(platform::ansiOfCodePoint(c.codePoint), c.ansi) << std::hex << c.codePoint;
}

TEST(WindowMessages, PointsTravelAsSignedWords)
{
    // As a 16-bit word -5 is 0xFFFB, which would read back as 65531 without sign extension.
    std::intptr_t lParam = platform::pointParam(-5, 1200);
    EXPECT_EQ(platform::paramX(lParam), -5);
    EXPECT_EQ(platform::paramY(lParam), 1200);
}

}  // namespace
