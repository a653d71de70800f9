// The value of a text column, and the face through which formulas and reports read and set it.
//
// The text lives in a character buffer of the field's length: null is its indicator, and an empty
// text is not null. Every setter copies at most the field's length and answers whether it had to
// cut the text, so that an import can warn where a longer text lost its end. The normalising
// setters serve the imports, which store names, e-mail addresses and phone numbers typed in
// capitals or in free form.
#pragma once

#include "records/StoredValue.h"
#include "records/Where.h"
#include "schema/FrameworkValue.h"

namespace framework {
class ModelOfTableString;
}

namespace fabrication {

class StringValue : public StoredValue<StringValue, odbc::CharN, framework::ModelOfTableString>,
                    public framework::FrameworkValueString {
public:
    StringValue(ValueContainer& container, framework::ModelOfTableString* model);
    StringValue(ValueContainer* container, framework::ModelOfTableString* model);
    ~StringValue() override;

    odbc::CharN& storage() { return _text; }
    const odbc::CharN& storage() const { return _text; }

    // A null string makes the text null; otherwise the text is copied and never null (an empty
    // string gives an empty text). Each answers true when the text was longer than the field.
    bool set(const com::String& text);
    // Indicator and text of the buffer (null stays null).
    bool setChars(const odbc::CharT& chars);
    // An empty or null string makes the text null.
    bool setOrNull(const com::String& text);
    // A text that equals its upper-case form is stored in lower case; then an empty text is null
    // where the field allows null.
    bool setLowerIfCaps(const com::String& text);
    // The same over the buffer's text, a null buffer counting as empty.
    bool setCharsLowerIfCaps(const odbc::CharT& chars);
    // A text that equals its upper-case form is capitalised (each word's first letter upper, the
    // rest lower); then as setLowerIfCaps for an empty text.
    bool setCapitalisedIfCaps(const com::String& text);
    // A null buffer makes the text null; otherwise as setCapitalisedIfCaps.
    bool setCharsCapitalisedIfCaps(const odbc::CharT& chars);
    // Laid out as an Australian phone number when it is one, else stored as it is; then as
    // setLowerIfCaps for an empty text.
    bool setPhone(const com::String& text);
    bool setCharsPhone(const odbc::CharT& chars);
    // Null before every text, two nulls equal, else the bytes.
    int compare(const StringValue& other) const;

    // Conditions in the Where of the query that holds the value (nothing without one). The text
    // is bound whole, even when longer than the column, so it never equals a stored beginning of
    // it. Another value of the same query compares the two columns; any other its text as it is
    // when the statement runs.
    void whereEquals(const com::String& text);
    void whereNotEquals(const com::String& text);
    void whereCompare(Comparison comparison, const com::String& text);
    void whereEqualsValue(StringValue& other);

    // The Value face.
    framework::FrameworkValue* frameworkValue() override { return this; }
    bool isNull() const override { return _text.isNull(); }
    void setNull() override { _text.setNull(); }
    com::String displayText() const override { return _text.toString(); }
    void assign(const Value& value) override;

    // The formula face.
    bool nullable() const override;
    void setString(com::String const& text) override { set(text); }
    com::String string() const override;
    com::String title() const override;
    framework::FrameworkType const& valueType() const override;

private:
    // Stores the normalised text: null when empty and the field allows null.
    bool storeOrNullIfAllowed(const com::String& text);

    odbc::CharN _text;
};

}  // namespace fabrication
