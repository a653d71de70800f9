// The decisions of the fee block that are not arithmetic, as pure functions so that the fee kinds
// and the block ask one place: what of a fee line may be typed, which fee entries may stay empty,
// why SVTS compliance may not be turned on, whether the SVTS tick is offered and changeable, and
// which module amounts a save clears.
#pragma once

#include "Fees/FeeArithmetic.h"

namespace fees {

// What of a fee line may be typed (the hours and the modules never are).
struct Editable {
    bool rate = false;
    bool rounding = false;
    bool total = false;
    // The fee's column in every included module row.
    bool moduleAmounts = false;
};
// By method (a FeeMethod item's position); roundingStored is false for a rounding the database
// does not keep (the credit transfer's), which rate per module then leaves read-only. A method
// outside the five is our own failure (e::ShouldNotGetHere).
Editable editable(int method, bool roundingStored);

// The rate may be left empty unless the method is a rate method.
bool rateAllowsNull(int method);

// The checks of turning SVTS compliance on, in order; the first that fails refuses. A method is
// a FeeMethod item's position, -1 for none.
enum class SvtsRefusal {
    None,
    TuitionMethod,
    MethodsDiffer,
    RatesDiffer,
    TuitionRounding,
    RplRounding,
    TuitionTotal,
    RplTotal
};
struct SvtsFees {
    int tuitionMethod = -1;
    int rplMethod = -1;
    Quantity tuitionRate, rplRate, tuitionRounding, rplRounding, tuitionTotal, rplTotal;
};
SvtsRefusal svtsRefusal(const SvtsFees& fees);
// The refusal's message as the page shows it (before localizing); empty for None.
const char* svtsRefusalText(SvtsRefusal refusal);

// The SVTS tick of an enrolment: offered only where it reports to Victoria (state 2); there, with
// a default funding whose national code is "11", ticked and changeable whatever was stored;
// elsewhere it shows what was stored and cannot be changed.
struct SvtsTick {
    bool offered = false;
    bool changeable = false;
    bool ticked = false;
};
SvtsTick svtsTick(int state, const char* fundingCode, bool stored);

// The module amounts that do not belong to a row of the type and that saving clears.
enum class ModuleType { CreditTransfer, Normal, Rpl };
struct Cleared {
    bool creditTransfer = false;
    bool resource = false;
    bool rpl = false;
    bool tuition = false;
};
Cleared clearedOnSave(ModuleType type);

// The credit transfer fee of a stored event, which keeps only the credit transfer rows' amounts:
// rate per module at their common amount (0 without rows), manual when one is empty or differs
// from the first. The rounding is 0 either way.
struct CreditTransferOnLoad {
    bool manual = false;
    std::int64_t rate = 0;
};
CreditTransferOnLoad creditTransferOnLoad(const Quantities& amounts);

}  // namespace fees
