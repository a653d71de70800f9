// The fee block's decisions: what a method lets the user type, which rates may stay empty, the
// refusals of SVTS compliance in their order, the SVTS tick by state and funding, and what a save
// clears by module type.
#include <gtest/gtest.h>

#include <string>

#include "Fees/FeeRules.h"
#include "core/comException.h"

namespace {

using fees::Method;

// Runs the fee rules as plain functions over tables of literal cases, with no page, server or
// database behind them. Each test walks its table, calls the rule under test for a row and
// compares each part of the answer with the row's expected values. The checks are EXPECT ones, so
// a failing row does not stop the later ones, and the row is named in the failure message. The
// rules take the method as an int, so the enum is converted here and the tests can also pass
// numbers outside it. The tests share no state and can run in any order.
int m(Method method) { return static_cast<int>(method); }

// The tuition and RPL fees as the SVTS checks read them; what is not given is empty.
fees::SvtsFees svts(int tuitionMethod, int rplMethod, fees::Quantity tuitionRate = {}, fees::Quantity rplRate = {},
                    fees::Quantity tuitionRounding = {}, fees::Quantity rplRounding = {},
                    fees::Quantity tuitionTotal = {}, fees::Quantity rplTotal = {})
{
    // Filled by position, tuition before RPL in each pair. The six quantities have one type, so
    // swapping two of them would still compile and only change what the cases mean.
    return {tuitionMethod, rplMethod, tuitionRate, rplRate, tuitionRounding, rplRounding, tuitionTotal, rplTotal};
}

TEST(FeeRules, WhatEachMethodLetsTheUserType)
{
    // The stored flag changes the answer only for RatePerModule here: its rounding turns read-only
    // without it, while RatePerHour keeps its rounding editable either way.
    struct Case {
        Method method;
        bool roundingStored;
        bool rate, rounding, total, moduleAmounts;
    } cases[] = {
        {Method::Manual, true, false, true, false, true},
        {Method::RatePerHour, true, true, true, false, false},
        {Method::RatePerModule, true, true, true, false, false},
        // The credit transfer rounding is not kept by the database: read-only by rate per module.
        {Method::RatePerModule, false, true, false, false, false},
        {Method::RatePerHour, false, true, true, false, false},
        {Method::TotalPerHour, true, false, false, true, false},
        {Method::TotalPerModule, true, false, false, true, false},
    };
    for (const Case& each : cases) {
        fees::Editable shown = fees::editable(m(each.method), each.roundingStored);
        // The flag belongs in the trace because RatePerHour and RatePerModule each have two rows,
        // which the method number alone would not tell apart.
        SCOPED_TRACE(std::to_string(m(each.method)) + (each.roundingStored ? " stored" : " not stored"));
        EXPECT_EQ(shown.rate, each.rate);
        EXPECT_EQ(shown.rounding, each.rounding);
        EXPECT_EQ(shown.total, each.total);
        EXPECT_EQ(shown.moduleAmounts, each.moduleAmounts);
        // A rate may be empty unless the method calculates from one, so only the two rate methods
        // expect false, whatever the rounding flag says.
        EXPECT_EQ(fees::rateAllowsNull(m(each.method)),
                  each.method != Method::RatePerHour && each.method != Method::RatePerModule);
    }
    // A number that is no method throws instead of giving a block with everything read-only. The
    // SVTS check differs: it answers -1 with a refusal.
    EXPECT_THROW(fees::editable(5, true), e::ShouldNotGetHere);
    EXPECT_THROW(fees::editable(-1, true), e::ShouldNotGetHere);
}

TEST(FeeRules, SvtsComplianceRefusesInOrder)
{
    using R = fees::SvtsRefusal;
    const int perHour = m(Method::RatePerHour), totalPerHour = m(Method::TotalPerHour);
    // Several rows break more than one rule to pin the order. With both roundings empty the
    // tuition one is reported, and two manual fees agree yet are still refused for the method.
    // Zero counts as a given value, only nullopt as empty; roundings of 0 and 5 are accepted, so
    // they need not match.
    struct Case {
        const char* name;
        fees::SvtsFees fees;
        R refusal;
        const char* text;
    } cases[] = {
        {"tuition manual", svts(m(Method::Manual), m(Method::Manual)), R::TuitionMethod,
         "{Fees.tuitionFee} must be {FeeMethod.ratePerHour} or {FeeMethod.totalPerHour}!"},
        {"tuition without method", svts(-1, -1), R::TuitionMethod,
         "{Fees.tuitionFee} must be {FeeMethod.ratePerHour} or {FeeMethod.totalPerHour}!"},
        {"tuition rate per hour, RPL total per hour", svts(perHour, totalPerHour, 100, 100, 0, 0, 0, 0),
         R::MethodsDiffer, "{Fees.tuitionFee} must match {Fees.rplFee}!"},
        {"rates differ", svts(perHour, perHour, 100, 101, 0, 0), R::RatesDiffer,
         "{Fees.tuitionFee} must match {Fees.rplFee}!"},
        {"RPL rate empty", svts(perHour, perHour, 100, std::nullopt, 0, 0), R::RatesDiffer,
         "{Fees.tuitionFee} must match {Fees.rplFee}!"},
        {"tuition rounding empty", svts(perHour, perHour, 100, 100, std::nullopt, std::nullopt), R::TuitionRounding,
         "{Fees.tuitionFeeRounding} must be valid!"},
        {"RPL rounding empty", svts(perHour, perHour, 100, 100, 0, std::nullopt), R::RplRounding,
         "{Fees.rplFeeRounding} must be valid!"},
        {"rate per hour accepted", svts(perHour, perHour, 100, 100, 0, 5), R::None, ""},
        {"tuition total empty", svts(totalPerHour, totalPerHour, 0, 0, 0, 0, std::nullopt, std::nullopt),
         R::TuitionTotal, "{Fees.tuitionFeeTotal} must be valid!"},
        {"RPL total empty",
         svts(totalPerHour, totalPerHour, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 10, std::nullopt),
         R::RplTotal, "{Fees.rplFeeTotal} must be valid!"},
        // By total per hour the rates need not agree.
        {"total per hour accepted", svts(totalPerHour, totalPerHour, 5, 7, std::nullopt, std::nullopt, 10, 20), R::None,
         ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(fees::svtsRefusal(each.fees), each.refusal) << each.name;
        // MethodsDiffer and RatesDiffer share one text, so the enum check above is what separates
        // them. No refusal must give an empty string, since EXPECT_STREQ does not take a null
        // pointer as equal to "".
        EXPECT_STREQ(fees::svtsRefusalText(fees::svtsRefusal(each.fees)), each.text) << each.name;
    }
}

TEST(FeeRules, TheSvtsTickByStateAndFunding)
{
    // In state 2, code "11" ticks the box even when it is stored off, and leaves it changeable.
    // Another code or none locks it at the stored value. In the other states the tick is not
    // offered but still reports what is stored, as the state 3 row shows.
    struct Case {
        int state;
        const char* code;
        bool stored;
        bool offered, changeable, ticked;
    } cases[] = {
        {2, "11", false, true, true, true},      {2, "11", true, true, true, true},
        {2, "13", true, true, false, true},      {2, "13", false, true, false, false},
        {2, nullptr, false, true, false, false}, {1, "11", false, false, false, false},
        {3, "11", true, false, false, true},
    };
    for (const Case& each : cases) {
        fees::SvtsTick tick = fees::svtsTick(each.state, each.code, each.stored);
        // The code may be null, and appending a null pointer to a std::string is undefined, hence
        // the substitute word.
        SCOPED_TRACE(std::to_string(each.state) + " " + (each.code ? each.code : "none") +
                     (each.stored ? " stored on" : " stored off"));
        EXPECT_EQ(tick.offered, each.offered);
        EXPECT_EQ(tick.changeable, each.changeable);
        EXPECT_EQ(tick.ticked, each.ticked);
    }
}

TEST(FeeRules, SavingClearsTheAmountsOfOtherTypes)
{
    using T = fees::ModuleType;
    // True means the amount is cleared, not kept. A Normal module keeps tuition and resource, an
    // Rpl one keeps RPL and resource, and a CreditTransfer one keeps only its credit transfer
    // amount.
    struct Case {
        T type;
        bool creditTransfer, resource, rpl, tuition;
    } cases[] = {
        {T::Normal, true, false, true, false},
        {T::Rpl, true, false, false, true},
        {T::CreditTransfer, false, true, true, true},
    };
    for (const Case& each : cases) {
        fees::Cleared cleared = fees::clearedOnSave(each.type);
        SCOPED_TRACE(static_cast<int>(each.type));
        EXPECT_EQ(cleared.creditTransfer, each.creditTransfer);
        EXPECT_EQ(cleared.resource, each.resource);
        EXPECT_EQ(cleared.rpl, each.rpl);
        EXPECT_EQ(cleared.tuition, each.tuition);
    }
}

}  // namespace
