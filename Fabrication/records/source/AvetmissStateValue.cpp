/*
 * Stores a state by its number, with null standing for the state None, and hands it out as an
 * AvetmissState or a com::State.
 */
#include "records/ChoiceValues.h"

namespace fabrication {

avetmiss::AvetmissState AvetmissStateValue::get() const
{
    if (isNull())
        return avetmiss::AvetmissState();
    return avetmiss::AvetmissState(storage().value());
}

void AvetmissStateValue::copyTo(com::State& state) const
{
    // Null is written as 0 and skips validValue(), which only stored numbers pass through.
    state.setValue(isNull() ? 0 : com::State::validValue(storage().value()));
}

bool AvetmissStateValue::isNullOr(const avetmiss::AvetmissState& state) const
{
    return isNull() || storage().value() == state.value();
}

void AvetmissStateValue::set(const avetmiss::AvetmissState& as)
{
    if (as.value() == avetmiss::AvetmissState::None) {
        setNull();
        return;
    }
    if (!as.isValid())
        throw e::Assertion("as.isValid()", __FILE__, __LINE__);
    storage().set(as.value());
}

}  // namespace fabrication
