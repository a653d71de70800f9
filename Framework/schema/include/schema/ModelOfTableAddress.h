// An address: a content field that makes six columns of its table (its parts: two street lines,
// country, postcode, state and suburb) and shows them as one text. The parts are named from an
// optional prefix ("postalAddress1") and titled from a title prefix ("Postal Address 1"); each
// part but street 1 is null whenever street 1 is, and the suburb is tied to the postcode, state
// and country beside it.
//
// The parts are made while the element's attributes are read, so that every attribute but the
// prefix (and every element but the title prefix) applies to street 1; the table reader adds them
// after the address. The content is built, not read: the compiler the module above installs
// builds it when the address reads its items. The address retains its parts.
#pragma once

#include <vector>

#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableString.h"

namespace framework {

// The parts: each a column of its base kind, preset by the address, with no element of its own.
class ModelOfTableAddressStreet : public ModelOfTableString {
public:
    explicit ModelOfTableAddressStreet(FrameworkSource* source);
    void readItems(ModelOfTable* table) override;
};

class ModelOfTableAddressPostcode : public ModelOfTableString {
public:
    explicit ModelOfTableAddressPostcode(FrameworkSource* source);
    void readItems(ModelOfTable* table) override;
};

class ModelOfTableAddressSuburb : public ModelOfTableSuburb {
public:
    explicit ModelOfTableAddressSuburb(FrameworkSource* source);
    void readItems(ModelOfTable* table) override;
};

class ModelOfTableAddressState : public ModelOfTableChoice {
public:
    explicit ModelOfTableAddressState(FrameworkSource* source);
    void readItems(ModelOfTable* table) override;
};

class ModelOfTableAddressCountry : public ModelOfTableClassification {
public:
    explicit ModelOfTableAddressCountry(FrameworkSource* source);
    void readItems(ModelOfTable* table) override;
};

class ModelOfTableAddress : public ModelOfTableContent {
public:
    explicit ModelOfTableAddress(FrameworkSource* source);
    ~ModelOfTableAddress() override;

    void accept(ModelOfTableVisitor& visitor) override;
    // "prefix"; "name" is refused ("Use prefix instead"); the rest are street 1's.
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // The parts made, the attributes read, the fields named; "Duplicate field" and "Duplicate
    // field (suburb)" and the like when the table has one of the names already. An address in a
    // framework without the classification Country is refused.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // "prefix", the title prefix; "title" is refused ("Use prefix instead"); the rest are street 1's.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // The child elements, the titles, then the content.
    void readItems(ModelOfTable* table) override;
    std::vector<ModelOfTableField*> parts() const override;

    // The six parts with their presets, unnamed. The State list and the classification Country
    // must exist (e::Assertion otherwise).
    void makeParts();
    // The address and its parts named from the prefix.
    void makeNames();
    // The title prefix from the prefix when none was given; then the address and its parts titled
    // from it, each abbreviation its title.
    void makeTitles();

    com::Atom* prefix() const { return _prefix; }
    void setPrefix(com::Atom* prefix) { _prefix = prefix; }
    com::String const& titlePrefix() const { return _titlePrefix; }
    void setTitlePrefix(com::String const& text) { _titlePrefix = text; }

    ModelOfTableAddressStreet* street1() const { return _street1; }
    ModelOfTableAddressStreet* street2() const { return _street2; }
    ModelOfTableAddressCountry* country() const { return _country; }
    ModelOfTableAddressPostcode* postcode() const { return _postcode; }
    ModelOfTableAddressState* state() const { return _state; }
    ModelOfTableAddressSuburb* suburb() const { return _suburb; }

    void dealloc() override;

private:
    com::Retained<ModelOfTableAddressStreet> _street1;
    com::Retained<ModelOfTableAddressStreet> _street2;
    com::Retained<ModelOfTableAddressCountry> _country;
    com::Retained<ModelOfTableAddressPostcode> _postcode;
    com::Atom* _prefix = nullptr;
    com::String _titlePrefix;
    com::Retained<ModelOfTableAddressState> _state;
    com::Retained<ModelOfTableAddressSuburb> _suburb;
};

}  // namespace framework
