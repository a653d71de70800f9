// The condition operations of the value kinds: each adds one rule to the Where of the query that
// holds the value, and nothing when no query holds it.
#include "core/comException.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"
#include "records/Where.h"

namespace fabrication {

namespace {

// Runs the add operation on the holding query's Where, if there is one.
template <class Add>
void inHoldingWhere(const Value& value, Add add)
{
    // Stays null unless containerAsWhere finds a Where and returns true, so it is used only inside
    // that branch. The operation runs at most once and before this function returns, which is why
    // the callers' lambdas may capture their arguments by reference.
    Where* where = nullptr;
    if (value.containerAsWhere(where))
        add(*where);
}

// The checks of the array forms, before the Where is asked.
void checkItems(const framework::ModelOfChoiceItem* const* items, int count)
{
    // Because this runs first, a null array or a count of zero throws even when no query holds the
    // value and no condition would be added. The upper limit of nine items is checked later, in
    // Where::addChoiceListArray.
    if (!items)
        throw e::Assertion("items", __FILE__, __LINE__);
    if (count <= 0)
        throw e::Assertion("count>0", __FILE__, __LINE__);
}

}  // namespace

// The item is handed on unexamined; what counts as a valid item is decided by the Where operation,
// and only if a Where is found.
void ChoiceValue::whereEquals(const Item* item)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceEquals(*this, item); });
}

void ChoiceValue::whereNotEquals(const Item* item)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotEquals(*this, item); });
}

// Compares two values with each other instead of a value with a constant. The rule goes to the
// Where that holds this value; the holder of the other one is not consulted here.
void ChoiceValue::whereEqualsValue(ChoiceValue& other)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceEqualsValue(*this, other); });
}

void ChoiceValue::whereNotEqualsValue(ChoiceValue& other)
{
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotEqualsValue(*this, other); });
}

// In the fixed forms the items are checked inside the Where, in addChoiceList. Without a holding
// query they are therefore not checked at all, unlike in the array forms.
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

// The array is read during this call only, since the rule stores the identities and not the
// pointers. The caller may release the array afterwards.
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

// Checks as whereInArray does; the Where then receives the same kind of list with "not in".
void ChoiceValue::whereNotInArray(const Item* const* items, int count)
{
    checkItems(items, count);
    inHoldingWhere(*this, [&](Where& where) { where.addChoiceNotInArray(*this, items, count); });
}

// The flag picks one of two Where operations, so a caller can pass the direction of the comparison
// as data. The system itself is passed on and is not turned into a number here.
void ChoiceValue::whereNumber(const avetmiss::AvetmissSystem& system, bool equal)
{
    inHoldingWhere(*this, [&](Where& where) {
        if (equal)
            where.addChoiceEqualsSystem(*this, system);
        else
            where.addChoiceNotEqualsSystem(*this, system);
    });
}

// Works like the overload for a system, but with the operations for a release. The type of the
// first argument alone decides which overload runs.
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
        // None is looked for as a null column. An equality test could not find those rows, because
        // a comparison with null is never true in SQL.
        if (state.value() == avetmiss::AvetmissState::None)
            where.addNull(*this);
        else
            where.addChoiceEqualsAvetmissState(*this, state);
    });
}

void AvetmissStateValue::whereNotEquals(const avetmiss::AvetmissState& state)
{
    inHoldingWhere(*this, [&](Where& where) {
        // The mirror of whereEquals: different from None means that the column holds something, so
        // the condition becomes "is not null".
        if (state.value() == avetmiss::AvetmissState::None)
            where.addNotNull(*this);
        else
            where.addChoiceNotEqualsAvetmissState(*this, state);
    });
}

// The code goes to the Where as it is, and null or empty codes are not singled out here.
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

// The texts end up in addTextList, which throws when one contains a single quote. This happens
// only when a query holds the value.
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

// A null code among these would keep the condition from being true for any row, since "not in"
// with a null in its list never is.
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

// From here on most operations name a member function of Where and leave finding the holder to
// addToHolder. The arguments after it must match that member's parameters in type and order.
void Value::whereNull() { addToHolder(*this, &Where::addNull); }

void Value::whereNotNull() { addToHolder(*this, &Where::addNotNull); }

// This method adds no wildcards to the pattern, so a caller who wants them has to supply them. The
// contains and starts-with forms below take a plain text instead.
void Value::whereLike(const com::String& pattern) { addToHolder(*this, &Where::addLike, pattern); }

void Value::whereNotLike(const com::String& pattern) { addToHolder(*this, &Where::addNotLike, pattern); }

void Value::whereContains(const com::String& text) { addToHolder(*this, &Where::addLikeContains, text); }

void Value::whereNotContains(const com::String& text) { addToHolder(*this, &Where::addNotLikeContains, text); }

void Value::whereStartsWith(const com::String& text) { addToHolder(*this, &Where::addLikeStartsWith, text); }

void Value::whereNotStartsWith(const com::String& text) { addToHolder(*this, &Where::addNotLikeStartsWith, text); }

void StringValue::whereEquals(const com::String& text) { addToHolder(*this, &Where::addStringEquals, text); }

void StringValue::whereNotEquals(const com::String& text) { addToHolder(*this, &Where::addStringNotEquals, text); }

// The comparison comes before the text in the Where operation too. The other compare methods keep
// the same order.
void StringValue::whereCompare(Comparison comparison, const com::String& text)
{
    addToHolder(*this, &Where::addStringCompare, comparison, text);
}

// The other value is passed as an object, not as its current text, so the comparison is between
// two values of the statement.
void StringValue::whereEqualsValue(StringValue& other) { addToHolder(*this, &Where::addStringEqualsValue, other); }

void BooleanValue::whereEquals(bool flag) { addToHolder(*this, &Where::addBooleanEquals, flag); }

void BooleanValue::whereNotEquals(bool flag) { addToHolder(*this, &Where::addBooleanNotEquals, flag); }

void NumberValue::whereEquals(std::int32_t number) { addToHolder(*this, &Where::addNumberEquals, number); }

void NumberValue::whereNotEquals(std::int32_t number) { addToHolder(*this, &Where::addNumberNotEquals, number); }

void NumberValue::whereCompare(Comparison comparison, std::int32_t number)
{
    addToHolder(*this, &Where::addNumberCompare, comparison, number);
}

void DateValue::whereEquals(const com::Clock& clock) { addToHolder(*this, &Where::addDateEquals, clock); }

// Whether the clock is set is not tested here; that decision belongs to addDateEqualsIfSet.
void DateValue::whereEqualsIfSet(const com::Clock& clock) { addToHolder(*this, &Where::addDateEqualsIfSet, clock); }

void DateValue::whereNotEquals(const com::Clock& clock) { addToHolder(*this, &Where::addDateNotEquals, clock); }

void DateValue::whereCompare(Comparison comparison, const com::Clock& clock)
{
    addToHolder(*this, &Where::addDateCompare, comparison, clock);
}

void DateValue::whereCompareValue(Comparison comparison, DateValue& other)
{
    addToHolder(*this, &Where::addDateCompareValue, comparison, other);
}

void DateValue::whereEqualsValue(DateValue& other) { addToHolder(*this, &Where::addEqualsValue, other); }

// No date is read from the storage at this point. The object itself goes to the Where operation,
// unlike in whereEquals, which is given a finished clock.
void DateValue::whereEqualsStorage(DateStorage& storage) { addToHolder(*this, &Where::addDateEqualsBound, storage); }

void DateValue::whereNotEqualsStorage(DateStorage& storage)
{
    addToHolder(*this, &Where::addDateNotEqualsBound, storage);
}

// The amount is a whole number of cents, so 12.50 is passed as 1250 and no rounding takes place.
void MoneyValue::whereEquals(std::int32_t cents) { addToHolder(*this, &Where::addMoneyEquals, cents); }

void MoneyValue::whereNotEquals(std::int32_t cents) { addToHolder(*this, &Where::addMoneyNotEquals, cents); }

void MoneyValue::whereCompare(Comparison comparison, std::int32_t cents)
{
    addToHolder(*this, &Where::addMoneyCompare, comparison, cents);
}

// The column is a signed integer: a valid load (at most one, 1,000,000,000) fits it unchanged.
void EFTSLValue::whereEquals(framework::EFTSL load)
{
    // The greatest valid load, 1,000,000,000, is below the signed 32-bit limit of 2,147,483,647,
    // so the cast keeps the value. Half a load is 500,000,000 on both sides of it.
    addToHolder(*this, &Where::addEFTSLEquals, static_cast<std::int32_t>(load));
}

void EFTSLValue::whereNotEquals(framework::EFTSL load)
{
    addToHolder(*this, &Where::addEFTSLNotEquals, static_cast<std::int32_t>(load));
}

// The cast must match the one in whereEquals: a load above the signed range would turn negative
// and reverse the result of an order comparison.
void EFTSLValue::whereCompare(Comparison comparison, framework::EFTSL load)
{
    addToHolder(*this, &Where::addEFTSLCompare, comparison, static_cast<std::int32_t>(load));
}

void TimeValue::whereEquals(const com::Clock& clock) { addToHolder(*this, &Where::addTimeEquals, clock); }

void TimeValue::whereNotEquals(const com::Clock& clock) { addToHolder(*this, &Where::addTimeNotEquals, clock); }

void TimeValue::whereCompare(Comparison comparison, const com::Clock& clock)
{
    addToHolder(*this, &Where::addTimeCompare, comparison, clock);
}

void TimeValue::whereCompareValue(Comparison comparison, TimeValue& other)
{
    addToHolder(*this, &Where::addTimeCompareValue, comparison, other);
}

// Takes another TimeValue where the date form takes a DateStorage. It differs from
// whereCompareValue in using the bound operation of the Where.
void TimeValue::whereEqualsStorage(TimeValue& other) { addToHolder(*this, &Where::addTimeEqualsBound, other); }

void TimeValue::whereNotEqualsStorage(TimeValue& other) { addToHolder(*this, &Where::addTimeNotEqualsBound, other); }

void ReferValue::whereEquals(std::int32_t identity) { addToHolder(*this, &Where::addReferEquals, identity); }

void ReferValue::whereNotEquals(std::int32_t identity) { addToHolder(*this, &Where::addReferNotEquals, identity); }

void ReferValue::whereEqualsAny(const std::vector<std::int32_t>& identities)
{
    // The Where is looked up once, so open, the conditions and close all reach the same one. The
    // identities 4 and 7 give two equality conditions within one group.
    inHoldingWhere(*this, [&](Where& where) {
        where.open(false);
        // These calls go directly to the Where already found. They must stay between open and
        // close, or the conditions would stand beside the group instead of in it.
        for (std::int32_t identity : identities)
            where.addReferEquals(*this, identity);
        where.close();
    });
}

// The identity is read now, even when no query holds this value. A later change to the reverse
// value does not alter a condition already added.
void ReferValue::whereEqualsReverse(const ReverseValue& reverse)
{
    addToHolder(*this, &Where::addReferEquals, reverse.identity());
}

void ReferValue::whereNotEqualsReverse(const ReverseValue& reverse)
{
    addToHolder(*this, &Where::addReferNotEquals, reverse.identity());
}

// Passes the record itself and not its identity, unlike the reverse forms above, so reading the
// identity is left to the Where operation.
void ReferValue::whereNotEqualsRecord(Record& record) { addToHolder(*this, &Where::addReferNotEqualsRecord, record); }

// Leads to addReferInQuery and not to addInQuery, whose condition tests the identity of the
// Where's own table.
void ReferValue::whereInQuery(Query& query) { addToHolder(*this, &Where::addReferInQuery, query); }

void ReferValue::whereEqualsValue(ReferValue& other) { addToHolder(*this, &Where::addReferEqualsValue, other); }

void ReferValue::whereNotEqualsValue(ReferValue& other) { addToHolder(*this, &Where::addReferNotEqualsValue, other); }

void ReferValue::whereExists(Refer* refer) { addToHolder(*this, &Where::addExistsFor, refer); }

void ReferValue::whereNotExists(Refer* refer) { addToHolder(*this, &Where::addNotExistsFor, refer); }

// The number is compared with the given field, not with this value, which only says where the
// exists condition is attached.
void ReferValue::whereExistsFieldEquals(Refer* refer, Field* field, std::int32_t number)
{
    addToHolder(*this, &Where::addExistsForFieldEquals, refer, field, number);
}

void ReferValue::whereNotExistsFieldEquals(Refer* refer, Field* field, std::int32_t number)
{
    addToHolder(*this, &Where::addNotExistsForFieldEquals, refer, field, number);
}

// The item pointer is passed on unchecked, as in the plain choice conditions.
void ReferValue::whereExistsChoiceEquals(Refer* refer, Field* field, const framework::ModelOfChoiceItem* item)
{
    addToHolder(*this, &Where::addExistsForChoiceEquals, refer, field, item);
}

void ReferValue::whereNotExistsChoiceEquals(Refer* refer, Field* field, const framework::ModelOfChoiceItem* item)
{
    addToHolder(*this, &Where::addNotExistsForChoiceEquals, refer, field, item);
}

// Both refer and type are of type Refer*, so exchanging them would compile unnoticed. Keep this
// order in step with addExistsForTypeFieldEquals.
void ReferValue::whereExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag)
{
    addToHolder(*this, &Where::addExistsForTypeFieldEquals, refer, type, field, flag);
}

void ReferValue::whereNotExistsTypeFieldEquals(Refer* refer, Refer* type, Field* field, bool flag)
{
    addToHolder(*this, &Where::addNotExistsForTypeFieldEquals, refer, type, field, flag);
}

// Compares the field with a record instead of a number. The record goes on by reference, and no
// identity is taken from it here.
void ReferValue::whereExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record)
{
    addToHolder(*this, &Where::addExistsForFieldEqualsRecord, refer, field, record);
}

void ReferValue::whereNotExistsFieldEqualsRecord(Refer* refer, Field* field, Record& record)
{
    addToHolder(*this, &Where::addNotExistsForFieldEqualsRecord, refer, field, record);
}

// Here the field is compared with another reference value. The exists and not-exists forms take
// the same arguments in the same order and differ only in the Where operation they name.
void ReferValue::whereExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value)
{
    addToHolder(*this, &Where::addExistsForFieldEqualsRef, refer, field, value);
}

void ReferValue::whereNotExistsFieldEqualsRef(Refer* refer, Field* field, ReferValue& value)
{
    addToHolder(*this, &Where::addNotExistsForFieldEqualsRef, refer, field, value);
}

}  // namespace fabrication
