/*
 * Checks the reading, range test and writing of EFTSL loads, which are held as whole billionths,
 * so 1 is stored as 1000000000. Reading and validity are separate: a text can be read and still be
 * above the valid limit of one. The cases cluster around that limit and around the largest number
 * 32 bits can hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/comException.h"
#include "schema/EFTSL.h"

namespace {

using namespace framework;

TEST(EFTSL, ReadsTheTextForm)
{
    // Digits after the ninth place are dropped, not rounded: "0.0000000019" gives 1. "4.2" fits in
    // 32 bits as 4200000000, while "4.3" would need 4300000000, above 4294967295, and is refused.
    struct Case {
        const char* text;
        bool read;
        EFTSL value;
        bool isNull;
        bool valid;
    } cases[] = {
        {"1", true, 1000000000u, false, true},
        {"0.5", true, 500000000u, false, true},
        {".25", true, 250000000u, false, true},
        {" 0.25  ", true, 250000000u, false, true},
        {"0.1234567891", true, 123456789u, false, true},
        {"0.000000001", true, 1u, false, true},
        {"0.0000000019", true, 1u, false, true},
        {"1.000000000", true, 1000000000u, false, true},
        {"1.000000001", true, 1000000001u, false, false},
        {"2", true, 2000000000u, false, false},
        {"4.2", true, 4200000000u, false, false},
        {"", true, 0u, true, true},
        {"   ", true, 0u, true, true},
        {nullptr, true, 0u, true, true},
        // Past 32 bits: refused instead of wrapping into a small load that passes as valid.
        {"4.3", false, 0u, false, true},
        {"4.5", false, 0u, false, true},
        {"5", false, 0u, false, true},
        {"9.999999999", false, 0u, false, true},
        {"12", false, 1000000000u, false, true},
        {"1.5x", false, 1500000000u, false, true},
        {"-1", false, 0u, false, true},
    };
    for (const Case& each : cases) {
        std::string label = each.text ? each.text : "(null)";
        // Starts at a number no case expects, so a read that forgets to set the value shows up.
        EFTSL value = 77;
        bool isNull = false;
        EXPECT_EQ(each.read, EFTSLFromText(each.text, value, isNull)) << label;
        // For a refused text, a 0 in the table means the value left behind is not checked. "12"
        // and "1.5x" do state what was read before the refusal.
        if (each.read || each.value != 0) {
            EXPECT_EQ(each.value, value) << label;
        }
        EXPECT_EQ(each.isNull, isNull) << label;
        if (each.read) {
            EXPECT_EQ(each.valid, EFTSLIsValid(value)) << label;
        }
    }
    EXPECT_TRUE(EFTSLIsValid(EFTSL64(1000000000u)));
    EXPECT_FALSE(EFTSLIsValid(EFTSL64(1000000001u)));
    // This is 2 to the power 32, whose low 32 bits are all zero; cut down to 32 bits it would pass
    // as a load of 0.
    EXPECT_FALSE(EFTSLIsValid(EFTSL64(1) << 32));
}

TEST(EFTSL, ParsesOrRefusesWithTheText)
{
    EXPECT_EQ(250000000u, EFTSLParse(".25"));
    bool isNull = false;
    EXPECT_EQ(0u, EFTSLParseOrNull("  ", isNull));
    EXPECT_TRUE(isNull);
    EXPECT_EQ(1000000000u, EFTSLParseOrNull("1", isNull));
    EXPECT_FALSE(isNull);
    // Blank text is refused here, although EFTSLParseOrNull accepts it as null.
    for (const char* text : {"4.5", "1.5x", "  "}) {
        try {
            EFTSLParse(text);
            ADD_FAILURE() << text;
        } catch (e::InvalidFormat& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find(text)) << text;
        }
    }
    EXPECT_THROW(EFTSLParseOrNull("4.3", isNull), e::InvalidFormat);
}

TEST(EFTSL, WritesOneDigitAndNinePlaces)
{
    EXPECT_STREQ("0.000000001", EFTSLToString(1));
    EXPECT_STREQ("1.000000000", EFTSLToString(1000000000u));
    EXPECT_STREQ("0.500000000", EFTSLToString(500000000u));
    EXPECT_STREQ("4.294967295", EFTSLToString(4294967295u));
    EXPECT_STREQ("0.000000000", EFTSLToString(0));
}

}  // namespace
