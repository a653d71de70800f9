/*
 * Works out fee lines in whole cents from hours, rates and totals, with optional quantities so
 * that a missing figure can be told from zero. Sums are held in 64 bits and checked against the
 * 32-bit money range by fitsMoney or money. recompute picks one of five calculations by method;
 * the two total methods share spreadTotal, which fills its rows through walk, as ratePerHour does.
 * No state is kept between calls, so a result depends on the arguments alone.
 */
#include "Fees/FeeArithmetic.h"

#include <limits>

#include "core/comException.h"

namespace fees {

namespace {

// Zero passes; an unset or negative value does not.
bool setAndNotNegative(const Quantity& value) { return value && *value >= 0; }

// total = amount + rounding, when the amount is valid and the rounding set, and it fits.
Quantity totalOf(bool valid, std::int64_t amount, const Quantity& rounding)
{
    // The amount must fit before the rounding is added, so 2147483650 with a rounding of -10 is
    // refused although the result would fit.
    if (!valid || !rounding || !fitsMoney(amount))
        return std::nullopt;
    return money(amount + *rounding);
}

// Each row gets unit × its weight in row order; without a unit, a row without weight or a
// product beyond the money column clears that row and every later one. True when all are set.
bool walk(const std::optional<std::int64_t>& unit, const Quantities& weights, Quantities& amounts, std::int64_t& sum)
{
    bool valid = unit.has_value();
    sum = 0;
    for (const Quantity& weight : weights) {
        // A product is formed only while valid still holds, so no later row can bring it back.
        // Unit 500 with weights 2, unset, 3 gives 1000, empty, empty.
        Quantity amount = valid && weight ? money(*unit * *weight) : std::nullopt;
        valid = amount.has_value();
        amounts.push_back(amount);
        if (valid)
            sum += *amount;
    }
    return valid;
}

// The total spread by the unit, the rows adding up to it: the remainder of the division goes to the
// last row with a share, as a student contribution fee's does; with no such row (no hours, no
// modules) it lands in the rounding. A row's fee the remainder would carry past the money column
// clears the line.
Line spreadTotal(const Quantity& total, std::optional<std::int64_t> unit, const Quantities& weights)
{
    Line line;
    // Set before any early return, so a line that cannot be spread still carries the total it was
    // given, with its rate and rounding left empty.
    line.total = total;
    std::int64_t sum = 0;
    // An unset or negative total is passed on as no unit, which makes walk fail even with no rows.
    // The code below therefore dereferences total only when it has a value.
    if (!walk(setAndNotNegative(total) ? unit : std::nullopt, weights, line.amounts, sum))
        return line;
    // A total of 1000 over 3 fee hours has unit 333; three rows of one hour sum to 999, and the
    // remainder of 1 makes the last row 334.
    const std::int64_t remainder = *total - sum;
    std::size_t last = weights.size();
    // walk has succeeded, so every weight is set. Rows of zero weight are passed over: weights 2,
    // 1, 0 choose the second row.
    for (std::size_t at = 0; at < weights.size(); ++at)
        if (*weights[at] > 0)
            last = at;
    if (last < weights.size()) {
        // The remainder is negative when the rows hold more hours than the unit was based on.
        // Total 1000 over 2 fee hours, with rows of 2 and 1, sums to 1500, and the last row drops
        // from 500 to 0.
        line.amounts[last] = money(*line.amounts[last] + remainder);
        if (!line.amounts[last])
            return line;
    }
    line.rate = unit;
    line.rounding = last < weights.size() ? 0 : money(remainder);
    return line;
}

}  // namespace

bool fitsMoney(std::int64_t cents)
{
    return cents >= std::numeric_limits<std::int32_t>::min() && cents <= std::numeric_limits<std::int32_t>::max();
}

Quantity money(Quantity cents)
{
    // An amount out of range is emptied, not clamped to the nearest limit.
    if (!cents || !fitsMoney(*cents))
        return std::nullopt;
    return cents;
}

Quantity sumHours(const Quantities& hours)
{
    std::int64_t sum = 0;
    for (const Quantity& each : hours) {
        // One unset entry makes the whole sum unset, while an empty list sums to 0.
        if (!each)
            return std::nullopt;
        sum += *each;
    }
    return sum;
}

Line manual(const Quantities& amounts, Quantity rounding)
{
    Line line;
    line.amounts = amounts;
    line.rate = 0;
    line.rounding = rounding;
    bool valid = true;
    std::int64_t sum = 0;
    for (const Quantity& amount : amounts) {
        // A negative or unset amount stays in the line as given but leaves the total empty.
        // Amounts 500 and 700 with a rounding of -20 total 1180.
        if (setAndNotNegative(amount))
            sum += *amount;
        else
            valid = false;
    }
    line.total = totalOf(valid, sum, rounding);
    return line;
}

Line ratePerHour(const Quantities& hours, Quantity rate, Quantity rounding)
{
    Line line;
    line.rate = rate;
    line.rounding = rounding;
    std::int64_t sum = 0;
    // A negative rate counts as no unit, so the amounts and total come out empty while the line
    // still shows that rate.
    bool valid = walk(setAndNotNegative(rate) ? rate : std::nullopt, hours, line.amounts, sum);
    line.total = totalOf(valid, sum, rounding);
    return line;
}

Line ratePerModule(std::size_t rows, Quantity rate, Quantity rounding)
{
    Line line;
    line.rate = rate;
    line.rounding = rounding;
    bool valid = setAndNotNegative(money(rate));
    line.amounts.assign(rows, valid ? rate : std::nullopt);
    // The rate is read only when valid. Three rows at 2500 with a rounding of 10 total 7510.
    line.total = totalOf(valid, valid ? static_cast<std::int64_t>(rows) * *rate : 0, rounding);
    return line;
}

Line totalPerHour(Quantity total, Quantity feeHours, const Quantities& hours)
{
    std::optional<std::int64_t> unit;
    // Zero hours give a unit of 0 instead of a division by zero; the whole total then becomes the
    // remainder that spreadTotal places.
    if (setAndNotNegative(total) && setAndNotNegative(feeHours))
        unit = *feeHours == 0 ? 0 : *total / *feeHours;
    return spreadTotal(total, unit, hours);
}

Line totalPerModule(Quantity total, Quantity modules, std::size_t rows)
{
    std::optional<std::int64_t> unit;
    if (setAndNotNegative(total) && setAndNotNegative(modules))
        unit = *modules == 0 ? 0 : *total / *modules;
    // Each row weighs 1, so the last row takes the remainder: 1000 over three modules and three
    // rows gives 333, 333, 334.
    return spreadTotal(total, unit, Quantities(rows, Quantity(1)));
}

Kept keepTotal(Method method, Quantity total, Quantity hours, Quantity modules)
{
    Quantity quantity;
    if (method == Method::RatePerHour)
        quantity = hours;
    else if (method == Method::RatePerModule)
        quantity = modules;
    // Manual and the total methods leave quantity unset, so they return an empty Kept here, as
    // does a quantity of zero or less.
    if (!total || !quantity || *quantity <= 0)
        return {};
    std::int64_t rate = *total / *quantity;
    // The rounding makes up what the division drops, so rate times quantity plus rounding gives
    // the total again: 1000 over 3 hours keeps 333 and 1.
    return {rate, *total - rate * *quantity};
}

Line recompute(int method, const Quantities& hours, const Quantities& amounts, Quantity feeHours, Quantity modules,
               Quantity rate, Quantity rounding, Quantity total)
{
    // A number outside the five methods falls through to the failure below. The per-module cases
    // use hours only for its row count.
    switch (static_cast<Method>(method)) {
    case Method::Manual: return manual(amounts, rounding);
    case Method::RatePerHour: return ratePerHour(hours, rate, rounding);
    case Method::RatePerModule: return ratePerModule(hours.size(), rate, rounding);
    case Method::TotalPerHour: return totalPerHour(total, feeHours, hours);
    case Method::TotalPerModule: return totalPerModule(total, modules, hours.size());
    }
    COM_SHOULD_NOT_GET_HERE();
}

Quantity mulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Operands beyond 32 bits would let the product leave 64; they are never money or hours.
    if (c == 0 || !fitsMoney(a) || !fitsMoney(b) || !fitsMoney(c))
        return std::nullopt;
    std::int64_t product = a * b;
    std::int64_t quotient = product / c;
    // Division truncates toward zero and the remainder takes the product's sign: -7 over 2 gives
    // -3 and -1, and twice 1 reaches 2, so the result becomes -4.
    std::int64_t remainder = product % c;
    // Halves away from zero: |2 × remainder| ≥ |c| moves the quotient one step from zero.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -c : c))
        quotient += (product < 0) == (c < 0) ? 1 : -1;
    return money(quotient);
}

Split splitRounding(Quantity rounding, Quantity tuitionHours, Quantity rplHours)
{
    if (!setAndNotNegative(money(rounding)) || !tuitionHours || !rplHours)
        return {};
    std::int64_t hours = *tuitionHours + *rplHours;
    // Only the tuition part is rounded; the other part is the difference, so the two always add
    // up. A rounding of 5 over equal hours splits into 3 and 2. With no hours, all of it goes to
    // tuition.
    Quantity tuition = hours == 0 ? rounding : mulDivRounded(*rounding, *tuitionHours, hours);
    if (!tuition)
        return {};
    return {tuition, *rounding - *tuition};
}

Split splitTotal(Quantity total, Quantity rate, Quantity tuitionHours, Quantity rplHours)
{
    // The rate must be set for a split to be made, but its value takes no part in the sums.
    if (!setAndNotNegative(money(total)) || !rate || !tuitionHours || !rplHours)
        return {};
    std::int64_t hours = *tuitionHours + *rplHours;
    if (hours < 0)
        return {};
    if (hours == 0)
        return {total, 0};
    Quantity tuition = mulDivRounded(*total, *tuitionHours, hours);
    if (!tuition)
        return {};
    return {tuition, *total - *tuition};
}

OtherFees spreadOtherFees(const Quantities& amounts, Quantity modules, Quantity creditTransfer)
{
    OtherFees spread;
    bool valid = true;
    std::int64_t sum = 0;
    for (const Quantity& amount : amounts) {
        if (amount)
            sum += *amount;
        else
            valid = false;
    }
    // An unset amount or a sum out of range leaves the total empty and counts as 0 for the unit
    // and rounding below.
    if (valid && fitsMoney(sum))
        spread.total = sum;
    else
        sum = 0;
    std::int64_t shares = modules && creditTransfer ? *modules - *creditTransfer : 0;
    spread.unit = shares > 0 ? sum / shares : 0;
    // What the shares cannot take evenly goes to the rounding: 1000 with 5 modules, 2 of them
    // credit transfers, gives 3 shares of 333 and a rounding of 1. Without shares the whole sum
    // lands there.
    spread.rounding = sum - spread.unit * (shares > 0 ? shares : 0);
    return spread;
}

Quantity grandTotal(Quantity tuition, Quantity resource, Quantity other, Quantity creditTransfer,
                    Quantity creditTransferModules, Quantity rpl, Quantity rplModules)
{
    if (!creditTransfer || !other || !resource || !rpl || !tuition)
        return std::nullopt;
    std::int64_t sum = *tuition + *resource + *other;
    // The count only decides whether the fee is added, and does not multiply it. The fee itself
    // must be set even when the count is zero.
    if (creditTransferModules && *creditTransferModules != 0)
        sum += *creditTransfer;
    if (rplModules && *rplModules != 0)
        sum += *rpl;
    return money(sum);
}

}  // namespace fees
