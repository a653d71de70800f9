/*
 * Stores a choice as the identity of an item and looks the item up in the model's choice each time
 * its title, abbreviation or identifier is asked for. The setters by identifier, name or title go
 * the other way, from a found item to its identity. The value can hold an identity that the choice
 * has no item for, so the readers have to handle a null item.
 */
#include "records/ChoiceValues.h"
#include "records/Display.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"

namespace fabrication {

// The member pointer picks which text to read; a null value and an identity without an item both
// give an empty text.
com::String ChoiceValue::textOf(const com::String& (Item::*text)() const) const
{
    Item* found = item();
    return found ? (found->*text)() : com::String();
}

com::String ChoiceValue::itemTitle() const { return textOf(&Item::title); }

com::String ChoiceValue::abbreviation() const { return textOf(&Item::abbreviation); }

com::String ChoiceValue::identifier() const { return textOf(&Item::identifier); }

std::int32_t ChoiceValue::itemNumber() const
{
    Item* found = item();
    return found ? found->identity() : 0;
}

bool ChoiceValue::is(const Item* item) const
{
    // A null item asks whether the value is null, so a null entry in the array of isOneOfArray()
    // matches a null value.
    if (!item)
        return isNull();
    return _identity.equalsValue(item->identity());
}

bool ChoiceValue::isOneOfArray(const Item* const* items, int count) const
{
    if (!items)
        throw e::Assertion("items", __FILE__, __LINE__);
    if (count <= 0)
        throw e::Assertion("count>0", __FILE__, __LINE__);
    for (int i = 0; i < count; ++i)
        if (is(items[i]))
            return true;
    return false;
}

void ChoiceValue::setItemNumber(std::uint32_t number) { _identity.setOrNull(std::int32_t(number)); }

// type_identity_t keeps the key out of deduction, so Key comes from the finder alone and the
// argument converts to it. When nothing is found the value stays as it was and the answer is
// false.
template <class Key>
bool ChoiceValue::setFound(bool (framework::ModelOfChoice::*find)(Item*&, Key) const, std::type_identity_t<Key> key)
{
    Item* found = nullptr;
    if (!(choice()->*find)(found, key))
        return false;
    setItem(found);
    return true;
}

bool ChoiceValue::setByIdentifier(const com::String& identifier)
{
    return setFound(&framework::ModelOfChoice::findItemByIdentifier, identifier);
}

bool ChoiceValue::setByName(const com::Atom* name) { return setFound(&framework::ModelOfChoice::findItemByName, name); }

bool ChoiceValue::setByTitle(const com::String& title)
{
    return setFound(&framework::ModelOfChoice::findItemByTitle, title);
}

com::String ChoiceValue::displayText() const
{
    if (_identity.isNull())
        return com::String();
    if (Item* found = item())
        return framework::localize(found->title());
    // An identity without an item still shows: for a choice named Colour and the identity 7 the
    // text is Colour#7.
    return com::String::formatted("%s#%d", com::Atom::text(choice()->name()), _identity.value());
}

void ChoiceValue::writeShort(Display& display)
{
    if (_identity.isNull())
        return;
    Item* found = item();
    // An item with an empty abbreviation writes nothing; the longer text is used only where no
    // item is found.
    com::String text = found ? found->abbreviation() : displayText();
    if (!text.isEmpty())
        display.text(text);
}

void ChoiceValue::assign(const Value& value)
{
    const ChoiceValue* as = nullptr;
    if ((as = dynamic_cast<ChoiceValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<ChoiceValue const*>(&value))!=0", __FILE__, __LINE__);
    _identity.assign(as->_identity);
}

framework::ModelOfChoice* ChoiceValue::choice() const { return typedModel()->choice(); }

ChoiceValue::Item* ChoiceValue::item() const
{
    Item* found = nullptr;
    if (_identity.isNull() || !choice()->findItemByIdentity(found, _identity.value()))
        return nullptr;
    return found;
}

void ChoiceValue::setItem(Item* item)
{
    if (item)
        _identity.set(item->identity());
    else
        _identity.setNull();
}

bool ChoiceValue::nullable() const { return typedModel()->nullable(); }

com::String ChoiceValue::title() const { return typedModel()->title(); }

framework::FrameworkType const& ChoiceValue::valueType() const { return typedModel()->type(); }

}  // namespace fabrication
