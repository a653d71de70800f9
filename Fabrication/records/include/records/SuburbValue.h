// The suburb of an Australian address, tied to the postcode, state and country values of the same
// address (which it does not own). The suburb is kept in capitals, upper-cased byte by byte as the
// C locale does, so accented Windows-1252 letters stay as they are. The four parts compare and
// copy together, and the state and country can be completed from the national postcode listing
// (the imports do this after reading an address from a file or another system).
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/StoredValue.h"
#include "records/StringValue.h"
#include "schema/FrameworkValue.h"

namespace com {
class Locadex;
}

namespace framework {
class ModelOfTableSuburb;
}

namespace fabrication {

class SuburbValue : public StoredValue<SuburbValue, odbc::CharN, framework::ModelOfTableSuburb>,
                    public framework::FrameworkValueSuburb {
public:
    SuburbValue(ValueContainer& container, framework::ModelOfTableSuburb* model, StateValue& state,
                StringValue& postcode, CountryValue& country);
    SuburbValue(ValueContainer* container, framework::ModelOfTableSuburb* model, StateValue* state,
                StringValue* postcode, CountryValue* country);
    ~SuburbValue() override;

    odbc::CharN& storage() { return _text; }
    const odbc::CharN& storage() const { return _text; }
    CountryValue& country() const { return *_country; }
    StringValue& postcode() const { return *_postcode; }
    StateValue& state() const { return *_state; }

    // At most the field's length, in capitals; a null string gives null.
    void set(const com::String& text);
    // Indicator and text, then in capitals.
    void set(const odbc::CharT& chars);
    // Country codes, postcodes, state numbers and suburbs all equal, two nulls counting as equal.
    bool sameAs(const SuburbValue& other) const;
    // The other's country, postcode, state and suburb into this address's values.
    void copy(const SuburbValue& other);
    // Sets the state, and where needed the country, from the postcode and suburb: an overseas
    // postcode ("OSPC") gives state 99 and, for no country or Australia, country "0001"; a listed
    // postcode gives the state of the entry of that suburb, else the state of its first entry and
    // an Australian country. A postcode that is no number fails e::InvalidFormat, one the listing
    // lacks "Cannot lookup state from postcode"; either leaves the address as it was.
    void completeFromPostcode(com::Locadex& listing);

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
    CountryValue* _country;
    StringValue* _postcode;
    StateValue* _state;
    odbc::CharN _text;
};

}  // namespace fabrication
