/*
 * Reads the stored choice as a com::State without checking it, and writes a state by finding its
 * choice item, storing null when no item has that identity.
 */
#include "records/ChoiceValues.h"
#include "reference/varReference.h"
#include "schema/ModelOfChoice.h"

namespace fabrication {

com::State StateValue::get() const
{
    com::State state;
    state.setValueUnchecked(storage().value());
    return state;
}

var::State* StateValue::newState() const { return var::State::create(get()); }

void StateValue::set(const com::State& state)
{
    Item* found = nullptr;
    if (choice()->findItemByIdentity(found, state.value()))
        setItem(found);
    else
        setNull();
}

}  // namespace fabrication
