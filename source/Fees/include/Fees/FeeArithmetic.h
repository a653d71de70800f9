// The arithmetic of the fee lines of invoices and statements of fees, as pure functions over cents
// and hours, so that the fee kinds of the event form (which read and write entries) divide nowhere
// else and one case table can check every rule against an outside calculator.
//
// Every quantity is a 64-bit integer held in a std::optional: empty is null, which the fees keep
// apart from zero (a null row amount clears what depends on it; a zero one is a real amount).
// Division truncates toward zero; only the two SVTS splits round, halves away from zero. A result
// that does not fit the money column (32-bit cents) counts as invalid, exactly like a missing
// input: whatever depends on it is cleared, and the page then refuses to save the missing total.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace fees {

using Quantity = std::optional<std::int64_t>;
using Quantities = std::vector<Quantity>;

// The methods of a fee line, in the order of the FeeMethod choice.
enum class Method { Manual, RatePerHour, RatePerModule, TotalPerHour, TotalPerModule };

// True when the amount fits the money column.
bool fitsMoney(std::int64_t cents);
// The amount when it is set and fits the money column; else null.
Quantity money(Quantity cents);

// The hours of a fee: the sum of the rows' hours, null when any row has none.
Quantity sumHours(const Quantities& hours);

// The amounts of the rows a fee applies to, and what follows from them for the fee line. A
// member left null by a method is cleared on the form.
struct Line {
    Quantities amounts;
    Quantity rate;
    Quantity rounding;
    Quantity total;
};

// Manual: the sum of the rows' amounts, valid while every amount is set and not negative; the
// rate is 0 and the total the sum plus the rounding (null when invalid or without rounding).
Line manual(const Quantities& amounts, Quantity rounding);
// Rate per hour: each row hours × rate in row order; a row without hours, a result beyond the
// money column, or an invalid rate clears that row and every later one, and the total.
Line ratePerHour(const Quantities& hours, Quantity rate, Quantity rounding);
// Rate per module: each of the rows gets the rate; total = rows × rate + rounding.
Line ratePerModule(std::size_t rows, Quantity rate, Quantity rounding);
// Total per hour: unit = total ÷ the fee's hours (0 for 0 hours), each row unit × its hours, and
// the remainder of the division on the last row with hours, so that the rows add up to the total
// (the rounding 0); with no hours at all the remainder is the rounding. A row without hours, or an
// invalid total or fee hours, clears the rows from there on and the rate and rounding. The total
// itself is the caller's (kept as given).
Line totalPerHour(Quantity total, Quantity feeHours, const Quantities& hours);
// Total per module: unit = total ÷ modules (0 for none), each row the unit, the remainder on the
// last row (in the rounding without rows).
Line totalPerModule(Quantity total, Quantity modules, std::size_t rows);

// The rate and rounding that keep the total when a fee turns to a rate method; null (keep what
// was there) unless the total and the method's quantity (hours or modules) are set and the
// quantity is greater than 0. Other methods answer null.
struct Kept {
    Quantity rate;
    Quantity rounding;
};
Kept keepTotal(Method method, Quantity total, Quantity hours, Quantity modules);

// Recomputes a fee line by its method from its inputs: the rows' hours and amounts (used by
// manual), the fee's hours and modules, rate, rounding and total. A method outside the five is
// our own failure (e::ShouldNotGetHere).
Line recompute(int method, const Quantities& hours, const Quantities& amounts, Quantity feeHours, Quantity modules,
               Quantity rate, Quantity rounding, Quantity total);

// a × b ÷ c rounded to the nearest cent, halves away from zero; null when c is 0 or the result
// does not fit the money column.
Quantity mulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c);

// The SVTS compliance fee shared between tuition (t hours) and RPL (r hours).
struct Split {
    Quantity tuition;
    Quantity rpl;
};
// Its rounding R: tuition R × t ÷ (t + r) rounded (all of R when t + r is 0), RPL the rest; both
// null unless R is set and not negative and both hours are set.
Split splitRounding(Quantity rounding, Quantity tuitionHours, Quantity rplHours);
// Its total T (with its rate set): tuition T × t ÷ (t + r) rounded (all of T when t + r is 0),
// RPL the rest; both null unless T is set and not negative, the rate set and t + r not negative.
Split splitTotal(Quantity total, Quantity rate, Quantity tuitionHours, Quantity rplHours);

// The other fees spread over the modules that are not credit transfer.
struct OtherFees {
    Quantity total;  // null when an active other fee has no amount
    std::int64_t unit = 0;
    std::int64_t rounding = 0;
};
// amounts: the active other fees; modules: the included module rows, of which creditTransfer are
// of that type.
OtherFees spreadOtherFees(const Quantities& amounts, Quantity modules, Quantity creditTransfer);

// Tuition + resource + other + credit transfer (when its modules are set and not 0) + RPL (the
// same); null when any of the five totals is null or the sum does not fit the money column.
Quantity grandTotal(Quantity tuition, Quantity resource, Quantity other, Quantity creditTransfer,
                    Quantity creditTransferModules, Quantity rpl, Quantity rplModules);

}  // namespace fees
