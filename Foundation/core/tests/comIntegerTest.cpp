/*
 * Checks the conversions between decimal text and 32-bit and 64-bit integers. The parse functions
 * report three things apart: whether the text is well formed, its value, and whether it was empty.
 * The strict, optional and lenient forms are then checked for how they treat the same kinds of
 * text: by throwing, by setting a flag or by falling back to a usable number.
 */
#include "core/comInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/comException.h"

namespace {

TEST(IntegerParse, TextsAsTypedValuesWriteThem)
{
    struct Case {
        const char* text;
        bool result;
        int value;
        bool empty;
    };
    // The value counts even when the result is false: it holds the digits read before the
    // offending character, as 12 for "12abc", but 0 when the number overflows. A fraction is cut
    // toward zero, so "-12.99 " gives -12. Blanks alone are malformed, not empty.
    const Case cases[] = {
        {" -12 ", true, -12, false},
        {"+7", true, 7, false},
        {"12.9", true, 12, false},
        {"12.", true, 12, false},
        {"-12.99 ", true, -12, false},
        {"1 2", false, 1, false},
        {"- 5", false, 0, false},
        {"", true, 0, true},
        {nullptr, true, 0, true},
        {"   ", false, 0, false},
        {"+", false, 0, false},
        {".5", false, 0, false},
        {"12abc", false, 12, false},
        {"12.5.1", false, 12, false},
        {"1\t", false, 1, false},  // only the blank is skipped
        {"007", true, 7, false},
        {"2147483647", true, INT_MAX, false},
        {"-2147483648", true, INT_MIN, false},
        // Beyond 32 bits is malformed, never wrapped.
        {"2147483648", false, 0, false},
        {"-2147483649", false, 0, false},
        {"4294967297", false, 0, false},
        {"99999999999999999999999", false, 0, false},
    };
    for (const Case& c : cases) {
        // Both outputs start with values that differ from the expected ones, so a parse that
        // leaves one unwritten fails, also on malformed input.
        int value = 12345;
        bool empty = !c.empty;
        EXPECT_EQ(com::parseInteger(c.text, value, empty), c.result) << (c.text ? c.text : "(null)");
        EXPECT_EQ(value, c.value) << (c.text ? c.text : "(null)");
        EXPECT_EQ(empty, c.empty) << (c.text ? c.text : "(null)");
    }
}

TEST(IntegerParse, SixtyFourBits)
{
    struct Case {
        const char* text;
        bool result;
        int64_t value;
    };
    // The limits are tested one step to each side, since the negative range reaches one further
    // than the positive: 9223372036854775808 is valid with a minus sign alone.
    const Case cases[] = {
        {"4294967297", true, 4294967297LL},       {" -12.7 ", true, -12},
        {"9223372036854775807", true, INT64_MAX}, {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},        {"-9223372036854775809", false, 0},
        {"18446744073709551617", false, 0},       {"5x", false, 5},
    };
    for (const Case& c : cases) {
        int64_t value = 1;
        bool empty = true;
        EXPECT_EQ(com::parseInteger64(c.text, value, empty), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_FALSE(empty);
    }
    EXPECT_EQ(com::integer64Of("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(com::integer64Of("9223372036854775808"), e::InvalidFormat);
    bool empty = false;
    // The optional form accepts empty text as 0 and tells it from a written "0" by the flag.
    EXPECT_EQ(com::optionalInteger64Of("", empty), 0);
    EXPECT_TRUE(empty);
}

// Returns the trace of the failure that integerOf() raises, or a marker text if it raises none, so
// a missing exception shows up as a plain mismatch.
std::string integerFailureText(const char* text)
{
    try {
        com::integerOf(text);
    } catch (const com::Exception& failure) {
        return failure.traceText().cString();
    }
    return "no failure";
}

TEST(IntegerParse, StrictOptionalAndLenientForms)
{
    EXPECT_EQ(com::integerOf(" 42 "), 42);
    EXPECT_EQ(integerFailureText(""), "Invalid format\n - String: ");
    EXPECT_EQ(integerFailureText("12abc"), "Invalid format\n - String: 12abc");
    EXPECT_EQ(integerFailureText("4294967297"), "Invalid format\n - String: 4294967297");
    // Null counts as empty text in parseInteger(), but the strict form refuses it as it refuses
    // "".
    EXPECT_THROW(com::integerOf(nullptr), e::InvalidFormat);

    bool empty = false;
    EXPECT_EQ(com::optionalIntegerOf("", empty), 0);
    EXPECT_TRUE(empty);
    EXPECT_EQ(com::optionalIntegerOf("-3", empty), -3);
    EXPECT_FALSE(empty);
    EXPECT_THROW(com::optionalIntegerOf("three", empty), e::InvalidFormat);

    // The lenient form keeps the leading digits of malformed text, while an overflowing number
    // becomes 0 rather than a wrapped value: 4294967297 would otherwise wrap to 1.
    EXPECT_EQ(com::integerOrZero("12abc"), 12);
    EXPECT_EQ(com::integerOrZero("abc"), 0);
    EXPECT_EQ(com::integerOrZero(""), 0);
    EXPECT_EQ(com::integerOrZero(" -8 x"), -8);
    EXPECT_EQ(com::integerOrZero("4294967297"), 0);
}

TEST(IntegerText, DecimalTextsInThePool)
{
    EXPECT_STREQ(com::integerText(0), "0");
    EXPECT_STREQ(com::integerText(-42), "-42");
    // The smallest value has no positive counterpart in its type, so a conversion that merely
    // negates the number first would overflow here.
    EXPECT_STREQ(com::integerText(INT_MIN), "-2147483648");
    EXPECT_STREQ(com::integer64Text(INT64_MIN), "-9223372036854775808");
    EXPECT_STREQ(com::integer64Text(4294967297LL), "4294967297");
    // Each text stays readable while further ones are made.
    const char* first = com::integerText(1);
    const char* second = com::integerText(2);
    EXPECT_STREQ(first, "1");
    EXPECT_STREQ(second, "2");
    // Text and parse agree over the range's edges.
    for (int value : {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX}) {
        // The text is parsed while it is still held by the pool, and both ends of the range must
        // survive the round trip.
        EXPECT_EQ(com::integerOf(com::integerText(value)), value);
    }
}

}  // namespace
