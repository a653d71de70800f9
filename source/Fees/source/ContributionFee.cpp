/*
 * Works out the student contribution fees of a set of modules in whole integer amounts, from
 * whichever of rate, total or fees the chosen method starts with. The answers carry flags saying
 * which of fees, rate and total the caller is to take over. Rows correspond by index between hours
 * and fees, and contributionOnLoad goes the other way, inferring method and rate from stored fees.
 */
#include "Fees/ContributionFee.h"

namespace fees {

namespace {

// Empty hours count as 0.
Quantities hoursOrZero(const Quantities& hours)
{
    Quantities given;
    for (const Quantity& each : hours)
        given.push_back(each.value_or(0));
    return given;
}

std::int64_t sumOf(const Quantities& hours)
{
    std::int64_t sum = 0;
    for (const Quantity& each : hours)
        sum += each.value_or(0);
    return sum;
}

Quantities cleared(std::size_t rows) { return Quantities(rows); }

}  // namespace

Contribution contributionManual(const Quantities& fees)
{
    Contribution answer;
    answer.setsRate = answer.setsTotal = true;
    answer.rate = 0;
    Line line = manual(fees, std::int64_t(0));
    answer.total = line.total;
    return answer;
}

Contribution contributionByRate(Method method, const Quantities& hours, Quantity rate)
{
    Contribution answer;
    answer.setsTotal = true;
    if (method != Method::RatePerHour && method != Method::RatePerModule)
        return answer;
    answer.setsFees = true;
    const Line line = method == Method::RatePerHour ? ratePerHour(hoursOrZero(hours), rate, std::int64_t(0))
                                                    : ratePerModule(hours.size(), rate, std::int64_t(0));
    answer.fees = line.amounts;
    answer.total = line.total;
    return answer;
}

// Fees add up to the total exactly: 100 over hours 3, 3 and 1 gives a rate of 14 and fees of 42,
// 42 and 16, the last row taking the 2 left over.
Contribution contributionByTotal(Method method, const Quantities& hours, Quantity total)
{
    Contribution answer;
    if (method != Method::TotalPerHour && method != Method::TotalPerModule)
        return answer;
    answer.setsFees = answer.setsRate = true;
    const std::size_t rows = hours.size();
    answer.fees = cleared(rows);
    // The flags are already set here, so a rejected total hands back one empty fee per row rather
    // than leaving earlier ones standing.
    if (!money(total) || *total < 0)
        return answer;
    const bool perHour = method == Method::TotalPerHour;
    const Quantities weights = perHour ? hoursOrZero(hours) : Quantities(rows, std::int64_t(1));
    const std::int64_t quantity = sumOf(weights);
    const std::int64_t unit = quantity > 0 ? *total / quantity : 0;
    answer.rate = unit;
    // The row that takes the remainder: the last with a share.
    std::size_t last = rows;
    for (std::size_t at = 0; at < rows; ++at)
        if (*weights[at] > 0)
            last = at;
    const std::int64_t remainder = *total - unit * quantity;
    // With no hours at all a non-zero total has no row to go to, so the fees stay empty; a total
    // of 0 goes on and gives each row 0.
    if (last == rows && remainder != 0)
        return answer;
    for (std::size_t at = 0; at < rows; ++at)
        answer.fees[at] = unit * *weights[at] + (at == last ? remainder : 0);
    return answer;
}

Quantity contributionRateFromTotal(Method method, const Quantities& hours, Quantity rate, Quantity total)
{
    if (method != Method::RatePerHour && method != Method::RatePerModule)
        return std::nullopt;
    const std::int64_t quantity = method == Method::RatePerHour ? sumOf(hours) : std::int64_t(hours.size());
    // The quantity test also prevents a division by zero.
    if (quantity <= 0 || !rate || !total || *total < 0)
        return std::nullopt;
    // Division drops the remainder: 100 over 7 hours gives 14, which multiplies back to only 98.
    return *total / quantity;
}

ContributionLoaded contributionOnLoad(const Quantities& fees, const Quantities& hours)
{
    ContributionLoaded answer;
    answer.rate = 0;
    std::int64_t sum = 0;
    for (const Quantity& fee : fees) {
        // One empty or negative fee ends the inference with rate 0 and no total.
        if (!fee || *fee < 0)
            return answer;
        sum += *fee;
    }
    answer.total = money(sum);
    if (fees.empty())
        return answer;
    bool equal = true;
    for (const Quantity& fee : fees)
        equal = equal && *fee == *fees.front();
    // Tested before the hours, so equal fees count as per module even where the hours are equal
    // too.
    if (equal) {
        answer.method = Method::RatePerModule;
        answer.rate = fees.front();
        return answer;
    }
    // Per hour only where the rate gives back every fee, the first one's too: a remainder left
    // on a row would otherwise be lost when the form recomputes the fees from the rate.
    const Quantities given = hoursOrZero(hours);
    Quantity rate;
    bool proportional = true;
    for (std::size_t at = 0; at < fees.size() && proportional; ++at) {
        const std::int64_t h = at < given.size() ? *given[at] : 0;
        if (!rate && h != 0)
            rate = *fees[at] / h;
        // Until a row with hours fixes the rate, fees must be 0. Fees 42, 42 and 16 over hours 3,
        // 3 and 1 fail at the third row, since 14 * 1 is not 16.
        proportional = rate ? *fees[at] == *rate * h : *fees[at] == 0;
    }
    if (proportional && rate) {
        answer.method = Method::RatePerHour;
        answer.rate = rate;
    }
    return answer;
}

}  // namespace fees
