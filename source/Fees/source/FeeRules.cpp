/*
 * Holds fee rules as plain decisions on the arguments: which figures a method opens for editing,
 * whether a set of fees meets the svts conditions, what a save clears and how loaded credit
 * transfer amounts are read. No record or form is touched. svtsRefusal returns a reason that
 * svtsRefusalText turns into a message.
 */
#include "Fees/FeeRules.h"

#include <cstring>

#include "core/comException.h"

namespace fees {

namespace {

bool isMethod(int method, Method which) { return method == static_cast<int>(which); }

}  // namespace

Editable editable(int method, bool roundingStored)
{
    // The values fill Editable by position, so its members cannot be reordered without changing
    // these rows. Only RatePerModule looks at roundingStored.
    switch (static_cast<Method>(method)) {
    case Method::Manual: return {false, true, false, true};
    case Method::RatePerHour: return {true, true, false, false};
    case Method::RatePerModule: return {true, roundingStored, false, false};
    case Method::TotalPerHour:
    case Method::TotalPerModule: return {false, false, true, false};
    }
    COM_SHOULD_NOT_GET_HERE();
}

bool rateAllowsNull(int method)
{
    // The rate is required under the two rate methods only. A number that is no known method
    // allows null here, whereas editable fails on it.
    return !isMethod(method, Method::RatePerHour) && !isMethod(method, Method::RatePerModule);
}

SvtsRefusal svtsRefusal(const SvtsFees& fees)
{
    const bool perHour = isMethod(fees.tuitionMethod, Method::RatePerHour);
    if (!perHour && !isMethod(fees.tuitionMethod, Method::TotalPerHour))
        return SvtsRefusal::TuitionMethod;
    // Tuition is known to be charged per hour by now, so equal methods settle the other fee's
    // method too.
    if (fees.rplMethod != fees.tuitionMethod)
        return SvtsRefusal::MethodsDiffer;
    if (perHour) {
        // A missing rate counts as a difference, even when both are missing.
        if (!fees.tuitionRate || !fees.rplRate || *fees.tuitionRate != *fees.rplRate)
            return SvtsRefusal::RatesDiffer;
        if (!fees.tuitionRounding)
            return SvtsRefusal::TuitionRounding;
        if (!fees.rplRounding)
            return SvtsRefusal::RplRounding;
        return SvtsRefusal::None;
    }
    // Only TotalPerHour gets this far. Both totals must be set, but they may differ.
    if (!fees.tuitionTotal)
        return SvtsRefusal::TuitionTotal;
    if (!fees.rplTotal)
        return SvtsRefusal::RplTotal;
    return SvtsRefusal::None;
}

const char* svtsRefusalText(SvtsRefusal refusal)
{
    // The first failed check decides the message; differing methods and differing rates share one.
    switch (refusal) {
    case SvtsRefusal::None: return "";
    case SvtsRefusal::TuitionMethod:
        return "{Fees.tuitionFee} must be {FeeMethod.ratePerHour} or {FeeMethod.totalPerHour}!";
    case SvtsRefusal::MethodsDiffer:
    case SvtsRefusal::RatesDiffer: return "{Fees.tuitionFee} must match {Fees.rplFee}!";
    case SvtsRefusal::TuitionRounding: return "{Fees.tuitionFeeRounding} must be valid!";
    case SvtsRefusal::RplRounding: return "{Fees.rplFeeRounding} must be valid!";
    case SvtsRefusal::TuitionTotal: return "{Fees.tuitionFeeTotal} must be valid!";
    case SvtsRefusal::RplTotal: return "{Fees.rplFeeTotal} must be valid!";
    }
    COM_SHOULD_NOT_GET_HERE();
}

SvtsTick svtsTick(int state, const char* fundingCode, bool stored)
{
    const bool victoria = state == 2;
    // The null test must come before strcmp, which needs a real string. When the whole condition
    // holds, stored is ignored.
    if (victoria && fundingCode != nullptr && std::strcmp(fundingCode, "11") == 0)
        return {true, true, true};
    return {victoria, false, stored};
}

Cleared clearedOnSave(ModuleType type)
{
    switch (type) {
    case ModuleType::Normal: return {true, false, true, false};
    case ModuleType::Rpl: return {true, false, false, true};
    case ModuleType::CreditTransfer: return {false, true, true, true};
    }
    COM_SHOULD_NOT_GET_HERE();
}

CreditTransferOnLoad creditTransferOnLoad(const Quantities& amounts)
{
    CreditTransferOnLoad answer;
    if (amounts.empty())
        return answer;
    const Quantity& first = amounts.front();
    // An unset first amount makes the result manual in the first pass, so first is dereferenced
    // below only when set. Amounts 200, 200 give a rate of 200; 200, 300 give manual.
    for (const Quantity& amount : amounts)
        if (!amount || amount != first)
            answer.manual = true;
    if (!answer.manual)
        answer.rate = *first;
    return answer;
}

}  // namespace fees
