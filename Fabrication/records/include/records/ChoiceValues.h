// Choice columns: the item of a fixed choice list of the schema that a row has chosen, kept as
// the item's identity. The list itself (titles, abbreviations, identifiers) lives in the schema
// model; an identity the list does not have stays stored and shows as the list's name, "#" and
// the number. The state kinds are choices over the built-in lists whose identities are the state
// numbers, with conversions to and from the state types; the AVETMISS system and release kinds
// likewise over the numbers of the reporting systems and releases.
//
// The item's own title is itemTitle here: title is the formula face's, the field's title.
#pragma once

#include <type_traits>

#include "records/StoredValue.h"
#include "schema/FrameworkValue.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"
#include "values/comState.h"

namespace framework {
class ModelOfChoice;
class ModelOfChoiceItem;
class ModelOfTableChoice;
}  // namespace framework

namespace var {
class State;
}

namespace fabrication {

class ChoiceValue : public StoredValue<ChoiceValue, odbc::Integer, framework::ModelOfTableChoice, RestrictValue>,
                    public framework::FrameworkValueChoice {
public:
    using Item = framework::ModelOfChoiceItem;
    using StoredValue::StoredValue;

    odbc::Integer& storage() { return _identity; }
    const odbc::Integer& storage() const { return _identity; }

    // The item's title, abbreviation and identifier, and its identity: empty or 0 without one.
    com::String itemTitle() const;
    com::String abbreviation() const;
    com::String identifier() const;
    std::int32_t itemNumber() const;
    // With an item: it is the stored one; with none: the value is null.
    bool is(const Item* item) const;
    template <class... Items>
    bool isOneOf(const Items*... items) const
    {
        return (is(items) || ...);
    }
    // Assertions "items" and "count>0".
    bool isOneOfArray(const Item* const* items, int count) const;
    bool isNullOr(const Item* item) const { return isNull() || is(item); }
    // 0 stores null; any other number is stored without looking it up.
    void setItemNumber(std::uint32_t number);
    // The item found stored; false and no change when none (case-sensitive texts).
    bool setByIdentifier(const com::String& identifier);
    bool setByName(const com::Atom* name);
    bool setByTitle(const com::String& title);

    // The Value face.
    framework::FrameworkValue* frameworkValue() override { return this; }
    std::int32_t key() const override { return _identity.value(); }
    bool isNull() const override { return _identity.isNull(); }
    void setNull() override { _identity.setNull(); }
    // Nothing for null, the item's title, or "%s#%d" with the list's name for an unknown item.
    com::String displayText() const override;
    // The same with the item's abbreviation.
    void writeShort(Display& display) override;
    // From any choice value.
    void assign(const Value& value) override;

    // Conditions in the Where of the query that holds the value; nothing when it is held by no
    // query. The lists write the items' identities into the statement; the array forms assert
    // "items" and "count>0" first.
    void whereEquals(const Item* item);
    void whereNotEquals(const Item* item);
    void whereEqualsValue(ChoiceValue& other);
    void whereNotEqualsValue(ChoiceValue& other);
    void whereIn2(const Item* a, const Item* b);
    void whereIn3(const Item* a, const Item* b, const Item* c);
    void whereIn4(const Item* a, const Item* b, const Item* c, const Item* d);
    void whereIn5(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e);
    void whereIn6(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e, const Item* f);
    void whereIn7(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e, const Item* f,
                  const Item* g);
    void whereInArray(const Item* const* items, int count);
    void whereNotIn2(const Item* a, const Item* b);
    void whereNotIn3(const Item* a, const Item* b, const Item* c);
    void whereNotIn4(const Item* a, const Item* b, const Item* c, const Item* d);
    void whereNotIn5(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e);
    void whereNotIn6(const Item* a, const Item* b, const Item* c, const Item* d, const Item* e, const Item* f);
    void whereNotInArray(const Item* const* items, int count);

    // The formula face.
    framework::ModelOfChoice* choice() const override;
    Item* item() const override;
    void setItem(Item* item) override;
    bool nullable() const override;
    com::String title() const override;
    framework::FrameworkType const& valueType() const override;

protected:
    // "=" or "<>" with the number of a reporting system or release.
    void whereNumber(const avetmiss::AvetmissSystem& system, bool equal);
    void whereNumber(const avetmiss::AvetmissRelease& release, bool equal);

private:
    com::String textOf(const com::String& (Item::*text)() const) const;
    // The item the list's finder answers for the key, stored; false and no change when none.
    template <class Key>
    bool setFound(bool (framework::ModelOfChoice::*find)(Item*&, Key) const, std::type_identity_t<Key> key);

    odbc::Integer _identity;
};

class StateValue : public ChoiceValue {
public:
    using ChoiceValue::ChoiceValue;

    // The stored number unchecked (0 when null).
    com::State get() const;
    // A new autoreleased variable of that state.
    var::State* newState() const;
    // The item of the state's number; null when the list has none.
    void set(const com::State& state);
    // "=" the state's number (NULL for none, which matches no row).
    void whereEquals(const com::State& state);
    void whereEqualsItem(const Item* item) { ChoiceValue::whereEquals(item); }
};

class AvetmissStateValue : public ChoiceValue {
public:
    using ChoiceValue::ChoiceValue;

    // None when null; a stored number outside 1 to 9 fails "Invalid <AvetmissState> #%d".
    avetmiss::AvetmissState get() const;
    // 0 when null, else the stored number where it names a known state.
    void copyTo(com::State& state) const;
    bool isNullOr(const avetmiss::AvetmissState& state) const;
    // None stores null; a state outside 1 to 9 fails "as.isValid()" and changes nothing.
    void set(const avetmiss::AvetmissState& as);
    // None tests for null ("is null", "is not null"), a state compares its number.
    void whereEquals(const avetmiss::AvetmissState& state);
    void whereNotEquals(const avetmiss::AvetmissState& state);
    void whereEqualsItem(const Item* item) { ChoiceValue::whereEquals(item); }
    void whereNotEqualsItem(const Item* item) { ChoiceValue::whereNotEquals(item); }
};

// A choice over the numbers of an AVETMISS identity type (a reporting system, a release).
template <class Number>
class AvetmissNumberValue : public ChoiceValue {
public:
    using ChoiceValue::ChoiceValue;

    // The stored number's (0, not valid, when null).
    Number get() const
    {
        Number number;
        number.setIdentity(storage().value());
        return number;
    }
    // False when null.
    bool is(const Number& number) const { return storage().equalsValue(number.identity()); }
    // A number that is not valid fails "as.isValid()" and changes nothing.
    void set(const Number& as)
    {
        if (!as.isValid())
            throw e::Assertion("as.isValid()", __FILE__, __LINE__);
        storage().set(as.identity());
    }
    void whereEquals(const Number& number) { whereNumber(number, true); }
    void whereNotEquals(const Number& number) { whereNumber(number, false); }
    void whereEqualsItem(const Item* item) { ChoiceValue::whereEquals(item); }
    void whereNotEqualsItem(const Item* item) { ChoiceValue::whereNotEquals(item); }
};

using AvetmissSystemValue = AvetmissNumberValue<avetmiss::AvetmissSystem>;
using AvetmissReleaseValue = AvetmissNumberValue<avetmiss::AvetmissRelease>;

}  // namespace fabrication
