// Text columns: strings of a shape (plain text, or one of the string kinds such as e-mail, phone
// or postcode) with a maximum length, a sample of the widest value and the shortest width shown;
// suburbs, strings tied to the postcode, state and country fields beside them; and memos, long
// text without a length. A shape other than plain text brings its length, sample and shortest
// width with it.
//
// A suburb retains the fields it is tied to; they belong to the same table.
#pragma once

#include "schema/ModelOfTableField.h"

namespace framework {

class ModelOfTableString : public ModelOfTableStorage {
public:
    // The shape is frameworkType::string or one of its kinds; its defaults are filled in.
    ModelOfTableString(FrameworkSource* source, FrameworkType const* shape);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asString(ModelOfTableString*& field) override;
    // "length" (1 to 250), and "not-specified" for a year.
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "Length is missing" when no length was given.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // "sample" and "shortest".
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // "Sample is missing" and "Shortest is missing", each on its own.
    void readItems(ModelOfTable* table) override;
    // "length".
    void writeXmlAttributes(::xml::Item* field) override;

    int length() const { return _length; }
    void setLength(int length) { _length = length; }
    bool notSpecified() const { return _notSpecified; }
    void setNotSpecified(bool flag) { _notSpecified = flag; }
    com::String const& sample() const { return _sample; }
    void setSample(com::String const& sample) { _sample = sample; }
    int shortest() const { return _shortest; }
    void setShortest(int shortest) { _shortest = shortest; }

private:
    int _length = 0;
    bool _notSpecified = false;
    com::String _sample;
    int _shortest = 0;
};

class ModelOfTableSuburb : public ModelOfTableString {
public:
    explicit ModelOfTableSuburb(FrameworkSource* source);
    ~ModelOfTableSuburb() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asSuburb(ModelOfTableSuburb*& field) override;
    // "country", "postcode" and "state".
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // "Postcode is missing" and "State is missing".
    void readItems(ModelOfTable* table) override;

    ModelOfTableClassification* countryField() const;
    ModelOfTableString* postcodeField() const;
    ModelOfTableChoice* stateField() const;
    void setCountryField(ModelOfTableField* field) { _country = field; }
    void setPostcodeField(ModelOfTableField* field) { _postcode = field; }
    void setStateField(ModelOfTableField* field) { _state = field; }

    void dealloc() override;

private:
    com::Retained<ModelOfTableField> _country;
    com::Retained<ModelOfTableField> _postcode;
    com::Retained<ModelOfTableField> _state;
};

class ModelOfTableMemo : public ModelOfTableStorage {
public:
    explicit ModelOfTableMemo(FrameworkSource* source);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asMemo(ModelOfTableMemo*& field) override;
};

}  // namespace framework
