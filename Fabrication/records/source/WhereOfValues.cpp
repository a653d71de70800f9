// The condition operations of the choice, state and classification kinds: each adds one rule to
// the Where of the query that holds the value, and nothing when no query holds it.
#include "core/comException.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Where.h"

namespace fabrication {

namespace {

// Runs the add operation on the holding query's Where, if there is one.
template <class Add>
void inHoldingWhere(const Value& value, Add add)
{
    Where* where = nullptr;
    if (value.containerAsWhere(where))
        add(*where);
}

// The checks of the array forms, before the Where is asked.
void checkItems(const framework::ModelOfChoiceItem* const* items, int count)
{
    if (!items)
        throw e::Assertion("items", __FILE__, __LINE__);
    if (count <= 0)
        throw e::Assertion("count>0", __FILE__, __LINE__);
}

}  // namespace

void ChoiceValue::whereEquals(const Item* item)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceEquals(*this, item); });
}

void ChoiceValue::whereNotEquals(const Item* item)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotEquals(*this, item); });
}

void ChoiceValue::whereEqualsValue(ChoiceValue& other)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceEqualsValue(*this, other); });
}

void ChoiceValue::whereNotEqualsValue(ChoiceValue& other)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotEqualsValue(*this, other); });
}

void ChoiceValue::whereIn2(const Item* a, const Item* b)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceIn2(*this, a, b); });
}

void ChoiceValue::whereIn3(const Item* a, const Item* b, const Item* c)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceIn3(*this, a, b, c); });
}

void ChoiceValue::whereIn4(const Item* a, const Item* b, const Item* c, const Item* d)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceIn4(*this, a, b, c, d); });
}

void ChoiceValue::whereIn5(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceIn5(*this, a, b, c, d, e); });
}

void ChoiceValue::whereIn6(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e, const Item* f)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceIn6(*this, a, b, c, d, e, f); });
}

void ChoiceValue::whereIn7(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e, const Item* f,
                           const Item* g)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceIn7(*this, a, b, c, d, e, f, g); });
}

void ChoiceValue::whereInArray(const Item* const* items, int count)
{
    checkItems(items, count);
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceInArray(*this, items, count); });
}

void ChoiceValue::whereNotIn2(const Item* a, const Item* b)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotIn2(*this, a, b); });
}

void ChoiceValue::whereNotIn3(const Item* a, const Item* b, const Item* c)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotIn3(*this, a, b, c); });
}

void ChoiceValue::whereNotIn4(const Item* a, const Item* b, const Item* c, const Item* d)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotIn4(*this, a, b, c, d); });
}

void ChoiceValue::whereNotIn5(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotIn5(*this, a, b, c, d, e); });
}

void ChoiceValue::whereNotIn6(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e, const Item* f)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotIn6(*this, a, b, c, d, e, f); });
}

void ChoiceValue::whereNotInArray(const Item* const* items, int count)
{
    checkItems(items, count);
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotInArray(*this, items, count); });
}

void ChoiceValue::whereNumber(const avetmiss::AvetmissSystem& system, bool equal)
{
    inHoldingWhere(*this, [&](Where& where) {
        if (equal)
            where.addChoiceEqualsSystem(*this, system);
        else
            where.addChoiceNotEqualsSystem(*this, system);
    });
}

void ChoiceValue::whereNumber(const avetmiss::AvetmissRelease& release, bool equal)
{
    inHoldingWhere(*this, [&](Where& where) {
        if (equal)
            where.addChoiceEqualsRelease(*this, release);
        else
            where.addChoiceNotEqualsRelease(*this, release);
    });
}

void StateValue::whereEquals(const com::State& state)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceEqualsState(*this, state); });
}

void AvetmissStateValue::whereEquals(const avetmiss::AvetmissState& state)
{
    inHoldingWhere(*this, [&](Where& where) {
        if (state.value() == avetmiss::AvetmissState::None)
            where.addNull(*this);
        else
            where.addChoiceEqualsAvetmissState(*this, state);
    });
}

void AvetmissStateValue::whereNotEquals(const avetmiss::AvetmissState& state)
{
    inHoldingWhere(*this, [&](Where& where) {
        if (state.value() == avetmiss::AvetmissState::None)
            where.addNotNull(*this);
        else
            where.addChoiceNotEqualsAvetmissState(*this, state);
    });
}

void ClassificationValue::whereEquals(const com::String& code)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationEquals(*this, code); });
}

void ClassificationValue::whereNotEquals(const com::String& code)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationNotEquals(*this, code); });
}

void ClassificationValue::whereEqualsValue(ClassificationValue& other)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationEqualsValue(*this, other); });
}

void ClassificationValue::whereIn2(const com::String& a, const com::String& b)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationIn2(*this, a, b); });
}

void ClassificationValue::whereIn3(const com::String& a, const com::String& b, const com::String& c)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationIn3(*this, a, b, c); });
}

void ClassificationValue::whereIn4(const com::String& a, const com::String& b, const com::String& c,
                                   const com::String& d)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationIn4(*this, a, b, c, d); });
}

void ClassificationValue::whereNotIn2(const com::String& a, const com::String& b)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationNotIn2(*this, a, b); });
}

void ClassificationValue::whereNotIn3(const com::String& a, const com::String& b, const com::String& c)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationNotIn3(*this, a, b, c); });
}

void ClassificationValue::whereNotIn4(const com::String& a, const com::String& b, const com::String& c,
                                      const com::String& d)
{
    inHoldingWhere(*this, [&](Where& where) { where.addClassificationNotIn4(*this, a, b, c, d); });
}

}  // namespace fabrication
