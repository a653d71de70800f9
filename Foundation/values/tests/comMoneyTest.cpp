#include "values/comMoney.h"
#include "FailureText.h"
#include "core/comException.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using testing_support::failureOf;

TEST(MoneyTest, Formats)
{
    struct {
        int32_t cents;
        const char* money;
        const char* accounting;
        const char* hundredths;
        const char* percent;
    } cases[] = {
        {0, "$0.00", "$0.00", "0.00", "0.00%"},
        {5, "$0.05", "$0.05", "0.05", "0.05%"},
        {-5, "-$0.05", "($0.05)", "-0.05", "-0.05%"},
        {-1, "-$0.01", "($0.01)", "-0.01", "-0.01%"},
        {100, "$1.00", "$1.00", "1.00", "1.00%"},
        {1250, "$12.50", "$12.50", "12.50", "12.50%"},
        {99999, "$999.99", "$999.99", "999.99", "999.99%"},
        {100000, "$1,000.00", "$1,000.00", "1,000.00", "1,000.00%"},
        {-123456, "-$1,234.56", "($1,234.56)", "-1,234.56", "-1,234.56%"},
        {123456789, "$1,234,567.89", "$1,234,567.89", "1,234,567.89", "1,234,567.89%"},
        {INT32_MIN, "-$21,474,836.48", "($21,474,836.48)", "-21,474,836.48", "-21,474,836.48%"},
        {INT32_MAX, "$21,474,836.47", "$21,474,836.47", "21,474,836.47", "21,474,836.47%"},
    };
    for (auto& t : cases) {
        EXPECT_STREQ(com::formatMoney(t.cents), t.money);
        EXPECT_STREQ(com::formatMoneyAccounting(t.cents), t.accounting);
        EXPECT_STREQ(com::formatHundredths(t.cents), t.hundredths);
        EXPECT_STREQ(com::formatPercent(t.cents), t.percent);
    }
}

TEST(MoneyTest, FromDollarsRoundsToTheNearestCent)
{
    EXPECT_STREQ(com::formatMoneyFromDollars(12.345f), "$12.35");
    EXPECT_STREQ(com::formatMoneyFromDollars(0.29f), "$0.29");  // 28.999... cents as a float
    EXPECT_STREQ(com::formatMoneyFromDollars(-1.005f), "-$1.00");
    EXPECT_STREQ(com::formatMoneyAccountingFromDollars(-12.5f), "($12.50)");
    EXPECT_NE(failureOf([] { com::formatMoneyFromDollars(3e7f); }), "<none>");
}

TEST(MoneyTest, Parse)
{
    struct {
        const char* text;
        int32_t cents;
    } good[] = {
        {"  $1,234.56  ", 123456},
        {"1,2,3", 12300},
        {"(12.00)", -1200},
        {"($12.00)", -1200},
        {"$(12.00)", -1200},
        {"-$5", -500},
        {"$-5", -500},
        {"$(5", -500},
        {"12.5", 1250},
        {"$12.345", 1234},
        {"+$3.1", 310},
        {"$+3.10", 310},
        {"", 0},
        {nullptr, 0},
        {"12,", 1200},
        {"21,474,836.47", INT32_MAX},
        {"-21474836.48", INT32_MIN},
    };
    for (auto& t : good) {
        EXPECT_EQ(com::parseMoney(t.text), t.cents) << (t.text ? t.text : "null");
        int32_t out = 7;
        EXPECT_TRUE(com::tryParseMoney(out, t.text));
        EXPECT_EQ(out, t.cents);
    }
    const char* bad[] = {"$ 12", "$12)", "12.", "abc", "1,,2", "$", "--5", "12 x", "21474836.48", "99999999999"};
    for (const char* text : bad) {
        EXPECT_EQ(failureOf([&] { com::parseMoney(text); }), std::string("Invalid format\n - String: ") + text);
        int32_t out = 7;
        EXPECT_FALSE(com::tryParseMoney(out, text)) << text;
        EXPECT_EQ(out, 7);
    }
}

TEST(MoneyTest, ParseHundredthsAndPercent)
{
    EXPECT_EQ(com::parsePercent("12.5 %"), 1250);
    EXPECT_EQ(com::parsePercent("(3%)"), -300);
    EXPECT_EQ(com::parsePercent(" 1,000.257% "), 100025);
    EXPECT_EQ(com::parsePercent("-0.01"), -1);
    EXPECT_EQ(com::parseHundredths("+7"), 700);
    EXPECT_EQ(com::parseHundredths(""), 0);
    EXPECT_EQ(failureOf([] { com::parseHundredths("12.5 %"); }), "Invalid format\n - String: 12.5 %");
    for (const char* text : {"12.", "%", "5%%", "$5", "(", "30000000"})
        EXPECT_NE(failureOf([&] { com::parsePercent(text); }), "<none>") << text;
}

TEST(MoneyTest, ByteSizes)
{
    struct {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0.00B"},
        {5, "5.00B"},
        {50, "50.0B"},
        {512, "512B"},
        {999, "999B"},
        {1000, "0.97KB"},
        {1536, "1.50KB"},
        {1000000, "976KB"},
        {10000000, "9.53MB"},
        {-1536, "-1.50KB"},
        {1073741824, "1.00GB"},
        {1099511627776, "1.00TB"},
        {INT64_MIN, "-8388608TB"},
    };
    for (auto& t : cases)
        EXPECT_STREQ(com::formatByteSize(t.bytes), t.text) << t.bytes;
}

TEST(MoneyTest, RatesRoundHalvesAwayFromZero)
{
    EXPECT_EQ(com::applyRate(1001, 5000), 501);
    EXPECT_EQ(com::applyRate(-1001, 5000), -501);
    EXPECT_EQ(com::applyRate(1001, -5000), -501);
    EXPECT_EQ(com::applyRate(1000, 1000), 100);
    EXPECT_EQ(com::percentOf(1, 3), 3333);
    EXPECT_EQ(com::portionInGross(11000, 1000), 1000);
    EXPECT_EQ(com::netOfGross(11000, 1000), 10000);
    EXPECT_EQ(com::applyWholePercent(250, 10), 25);
    EXPECT_EQ(com::wholePercentOf(1, 8), 13);
    EXPECT_EQ(com::mulDiv(INT32_MAX, INT32_MAX, INT32_MAX), INT32_MAX);
    int32_t remainder = 0;
    EXPECT_EQ(com::mulDivWithRemainder(100, 1, 3, remainder), 33);
    EXPECT_EQ(remainder, 1);
    EXPECT_EQ(com::mulDivWithRemainder(100, 0, 3, remainder), 0);
    EXPECT_EQ(remainder, 100);
}

TEST(MoneyTest, DivisionByZeroAndOverflowRaise)
{
    EXPECT_EQ(failureOf([] { com::percentOf(1, 0); }), "Division by zero in an amount calculation");
    EXPECT_EQ(failureOf([] { com::netOfGross(100, -10000); }), "Division by zero in an amount calculation");
    EXPECT_EQ(failureOf([] { com::applyRate(INT32_MAX, 20000); }), "Result of an amount calculation is too large");
    EXPECT_EQ(failureOf([] { com::mulDiv(INT32_MIN, -1, 1); }), "Result of an amount calculation is too large");
}
