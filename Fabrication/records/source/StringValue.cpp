/*
 * Fills a text column's buffer, sized by the model's length, from strings or ODBC characters, with
 * optional recasing and phone formatting. The recasing and phone setters pass their text to
 * storeOrNullIfAllowed, which settles empty text by the column's nullability and then calls set. A
 * setter returns true when the text was longer than the buffer's capacity; storing null gives
 * false.
 */
#include "records/StringValue.h"

#include "schema/ModelOfTableString.h"

namespace fabrication {

namespace {

// Whether the text equals its own upper-case form (a text without letters does too).
bool isAllCaps(const com::String& text)
{
    com::String upper;
    upper.setUppercase(text);
    return upper.equals(text);
}

com::String charsText(const odbc::CharT& chars) { return chars.isNull() ? com::String("") : chars.toString(); }

}  // namespace

StringValue::StringValue(ValueContainer& container, framework::ModelOfTableString* model)
    : StoredValue(container, model), _text(model->length())
{}

StringValue::StringValue(ValueContainer* container, framework::ModelOfTableString* model)
    : StoredValue(container, model), _text(model->length())
{}

StringValue::~StringValue() = default;

bool StringValue::set(const com::String& text)
{
    if (text.isNull()) {
        _text.setNull();
        return false;
    }
    _text.setString(text);
    return text.length() > _text.capacity();
}

bool StringValue::setChars(const odbc::CharT& chars)
{
    if (chars.isNull()) {
        _text.setNull();
        return false;
    }
    return set(chars.toString());
}

bool StringValue::setOrNull(const com::String& text)
{
    if (text.isEmpty()) {
        _text.setNull();
        return false;
    }
    return set(text);
}

// On a column that isn't nullable, null text is stored as an empty string, since set would make
// the value null.
bool StringValue::storeOrNullIfAllowed(const com::String& text)
{
    if (text.isEmpty() && typedModel()->nullable()) {
        _text.setNull();
        return false;
    }
    return set(text.isNull() ? com::String("") : text);
}

// Text in capitals is lowered, so "SMITH" becomes "smith", while "McKay" is stored as it is. "123"
// also passes as capitals, but lowering doesn't change it.
bool StringValue::setLowerIfCaps(const com::String& text)
{
    if (!isAllCaps(text))
        return storeOrNullIfAllowed(text);
    com::String lower;
    lower.setLowercase(text);
    return storeOrNullIfAllowed(lower);
}

bool StringValue::setCharsLowerIfCaps(const odbc::CharT& chars) { return setLowerIfCaps(charsText(chars)); }

bool StringValue::setCapitalisedIfCaps(const com::String& text)
{
    if (!isAllCaps(text))
        return storeOrNullIfAllowed(text);
    com::String capitalised;
    capitalised.setCapitalised(text);
    return storeOrNullIfAllowed(capitalised);
}

// Null characters store null whatever the column's nullability, unlike setCharsLowerIfCaps, where
// charsText first turns them into an empty string.
bool StringValue::setCharsCapitalisedIfCaps(const odbc::CharT& chars)
{
    if (chars.isNull()) {
        _text.setNull();
        return false;
    }
    return setCapitalisedIfCaps(chars.toString());
}

bool StringValue::setPhone(const com::String& text)
{
    com::String phone = text;
    try {
        // No area code: an eight-digit local number fits no pattern and is kept as typed.
        phone.formatPhoneNumber(0);
    } catch (e::Failure&) {
        // Restores the whole input, in case formatting changed phone before it threw.
        phone = text;
    }
    return storeOrNullIfAllowed(phone);
}

bool StringValue::setCharsPhone(const odbc::CharT& chars)
{
    if (chars.isNull()) {
        _text.setNull();
        return false;
    }
    return setPhone(chars.toString());
}

int StringValue::compare(const StringValue& other) const
{
    // Null sorts before text: if only this value is null the result is 0 - 1 = -1, if only the
    // other is null it is 1, and two nulls give 0.
    if (_text.isNull() || other._text.isNull())
        return int(other._text.isNull()) - int(_text.isNull());
    return _text.toString().compareTo(other._text.toString());
}

void StringValue::assign(const Value& value)
{
    const StringValue* as = nullptr;
    // The pointer cast yields null for another kind of value, which is refused before _text
    // changes.
    if ((as = dynamic_cast<StringValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<StringValue const*>(&value))!=0", __FILE__, __LINE__);
    _text.assign(as->_text);
}

bool StringValue::nullable() const { return typedModel()->nullable(); }

com::String StringValue::string() const { return charsText(_text); }

com::String StringValue::title() const { return typedModel()->title(); }

framework::FrameworkType const& StringValue::valueType() const { return typedModel()->type(); }

}  // namespace fabrication
