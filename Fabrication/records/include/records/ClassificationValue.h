// A classification column: a code of one of the national code lists the catalogue carries. The
// value keeps only the code; its title is looked up in the classification when it is shown. For
// a classification whose codes depend on the state the look-up takes the AVETMISS state of the
// same record, which the value finds through its field's state variable (which may lead through
// references of the record).
#pragma once

#include "records/StoredValue.h"
#include "schema/FrameworkValue.h"

namespace framework {
class ModelOfClassification;
class ModelOfTableClassification;
}  // namespace framework

namespace fabrication {

class ClassificationValue : public StoredValue<ClassificationValue, odbc::CharN, framework::ModelOfTableClassification>,
                            public framework::FrameworkValueClassification {
public:
    ClassificationValue(ValueContainer& container, framework::ModelOfTableClassification* model);
    ClassificationValue(ValueContainer* container, framework::ModelOfTableClassification* model);
    ~ClassificationValue() override;

    odbc::CharN& storage() { return _code; }
    const odbc::CharN& storage() const { return _code; }

    // The code's title in the record's state; empty for an unknown code; "Cannot lookup
    // classification without state" where the codes depend on the state and the record holds no
    // state value.
    com::String lookupTitle() const;
    com::String titleInState(com::State state) const;
    // The code itself without national titles, else its national title.
    com::String nationalTitle() const;
    // Whether the code has a title for the record's state (false when the state cannot be found).
    bool isKnownCode(const com::String& code) const;
    bool isKnown() const { return isKnownCode(code()); }
    // Whether the list has no code at all for the record's state, so that no code can be known
    // (where the state cannot be found: whether it has none for any state).
    bool listIsEmpty() const;
    // As StringValue::set; each answers whether the code was cut to the code length.
    bool set(const com::String& code);
    void setIfChanged(bool& changed, const com::String& code);
    void setEmpty() { _code.setEmpty(); }
    // The other value's code text: a null code gives an empty code that is not null.
    void setCodeOf(const ClassificationValue& other) { set(other.code()); }
    template <class... Codes>
    bool isOneOf(const Codes*... codes) const
    {
        return (_code.equals(codes) || ...);
    }

    // Conditions in the Where of the query that holds the value; nothing when it is held by no
    // query. A code of an in-list that holds a single quote fails before anything is added.
    void whereEquals(const com::String& code);
    void whereNotEquals(const com::String& code);
    void whereEqualsValue(ClassificationValue& other);
    void whereIn2(const com::String& a, const com::String& b);
    void whereIn3(const com::String& a, const com::String& b, const com::String& c);
    void whereIn4(const com::String& a, const com::String& b, const com::String& c, const com::String& d);
    void whereNotIn2(const com::String& a, const com::String& b);
    void whereNotIn3(const com::String& a, const com::String& b, const com::String& c);
    void whereNotIn4(const com::String& a, const com::String& b, const com::String& c, const com::String& d);

    // The Value face.
    framework::FrameworkValue* frameworkValue() override { return this; }
    bool isNull() const override { return _code.isNull(); }
    void setNull() override { _code.setNull(); }
    // The code, a blank and the title.
    com::String displayText() const override;
    // The code in the bold form of the current font, a blank, then the title.
    void write(Display& display) override;
    void assign(const Value& value) override;

    // The formula face.
    framework::ModelOfClassification* classification() const override;
    com::String code() const override { return _code.toString(); }
    com::String description() const override { return lookupTitle(); }
    com::String descriptionInState(com::State state) const override { return titleInState(state); }
    void setCode(com::String const& code) override { set(code); }
    bool nullable() const override;
    com::String title() const override;
    framework::FrameworkType const& valueType() const override;

private:
    // The state of the look-up: none where the codes do not depend on it; false when the record
    // holds no state value.
    bool findState(com::State& state) const;

    odbc::CharN _code;
};

// The country of an address.
class CountryValue : public ClassificationValue {
public:
    using ClassificationValue::ClassificationValue;

    // The code begins with "11".
    bool isAustralian() const { return startsWithAustralia(code()); }
    void setAustralia() { set("1101"); }

private:
    static bool startsWithAustralia(const com::String& code)
    {
        return code.length() >= 2 && code.text()[0] == '1' && code.text()[1] == '1';
    }
};

}  // namespace fabrication
