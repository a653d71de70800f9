// The arithmetic of the student contribution fee: one amount per module row and a total for the
// event, by one of the five fee methods from a rate or from a total, in 64-bit cents (FeeArithmetic.h)
// with a result beyond the money column counting as invalid. Unlike the fee lines it has no
// rounding field: a total spread over the rows leaves its remainder on the last row that takes a
// share (the last row with hours, per module the last row), so that the fees always add up to the
// total. The method of a stored event is worked out again from its fees, choosing a rate method
// only where that method gives back exactly the stored fees.
#pragma once

#include "Fees/FeeArithmetic.h"

namespace fees {

// What a step sets: the rows' fees, the rate and the total, each only where its flag is on (a set
// member left null is cleared on the form).
struct Contribution {
    bool setsFees = false;
    Quantities fees;
    bool setsRate = false;
    Quantity rate;
    bool setsTotal = false;
    Quantity total;
};

// Manual: the total is the sum of the fees while every fee is set and not negative; the rate 0.
Contribution contributionManual(const Quantities& fees);
// The rate methods: per hour each row hours × rate, per module each row the rate; the total
// their sum. An empty or negative rate clears the fees and the total; another method clears
// only the total. Empty hours count as 0.
Contribution contributionByRate(Method method, const Quantities& hours, Quantity rate);
// The total methods: unit = total ÷ the rows' hours (per module ÷ the rows), truncated; each row
// unit × its hours (per module the unit), the remainder on the last row with hours (the last
// row); the rate the unit. An empty or negative total clears the fees and the rate; rows that
// have no hours between them can only take a total of 0. Another method sets nothing.
Contribution contributionByTotal(Method method, const Quantities& hours, Quantity total);
// The rate a turn to a rate method takes from the total: total ÷ the hours (per module ÷ the
// rows) when that quantity is above 0, the rate is set and the total set and not negative; null
// (keep the rate) otherwise and for other methods.
Quantity contributionRateFromTotal(Method method, const Quantities& hours, Quantity rate, Quantity total);

// The method of a stored event from its fees: an empty or negative fee, manual with rate 0 and
// no total; no rows, manual with 0; all equal, rate per module at that fee; each fee exactly the
// first hourly rate × its hours, rate per hour; otherwise manual. The total is the fees' sum.
struct ContributionLoaded {
    Method method = Method::Manual;
    Quantity rate;
    Quantity total;
};
ContributionLoaded contributionOnLoad(const Quantities& fees, const Quantities& hours);

}  // namespace fees
