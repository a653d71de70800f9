// Choice and classification columns: a column that keeps one item of a choice list, or one code of
// a classification.
//
// A choice field is bound to its list by its "choice" attribute, or preset to one of the four
// built-in lists by its element (state-field and the AVETMISS fields), and then takes the list's
// type. A classification field is bound by its "classification" attribute and takes the
// classification's type; its "restrict" element names the field that gives the state (when the
// codes depend on the state, where it is required) or the national code that limits the codes.
// Both retain what they are bound to and the restriction variables.
#pragma once

#include "schema/ModelOfTableField.h"

namespace framework {

class ModelOfChoice;
class ModelOfClassification;
class ModelOfTableVariable;

class ModelOfTableChoice : public ModelOfTableStorage {
public:
    explicit ModelOfTableChoice(FrameworkSource* source);
    ~ModelOfTableChoice() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asChoice(ModelOfTableChoice*& field) override;
    // "choice", unless the field was preset (then it is unexpected).
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "Choice is missing" when no list was bound.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // A field named after its list ("gender" for Gender) takes the list's title.
    void completeNames() override;
    void writeXmlAttributes(::xml::Item* field) override;

    // Binds the list (retained) and takes its type.
    void setChoice(ModelOfChoice* choice);
    // Presets the field to a built-in list of the current framework; e::Assertion naming the
    // look-up when the list is missing.
    void bindAvetmissRelease();
    void bindAvetmissState();
    void bindAvetmissSystem();
    void bindState();

    ModelOfChoice* choice() const { return _choice; }
    bool isFixed() const { return _fixed; }

    void dealloc() override;

private:
    void bindBuiltIn(com::Atom* name, char const* expression);

    com::Retained<ModelOfChoice> _choice;
    bool _fixed = false;
};

class ModelOfTableClassification : public ModelOfTableStorage {
public:
    explicit ModelOfTableClassification(FrameworkSource* source);
    ~ModelOfTableClassification() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asClassification(ModelOfTableClassification*& field) override;
    // "classification".
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "Classification is missing" when none was bound.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // "restrict": "state" for codes that depend on the state, else "national".
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // Codes that depend on the state need the state restriction.
    void readItems(ModelOfTable* table) override;
    // "length" with the code length.
    void writeXmlAttributes(::xml::Item* field) override;
    void releaseVariables() override;

    // Binds the classification (retained) and takes its type.
    void setClassification(ModelOfClassification* classification);
    // Presets the field to the classification Country; e::Assertion when it is missing.
    void bindCountry();

    ModelOfClassification* classification() const { return _classification; }
    ModelOfTableVariable* national() const { return _national; }
    // The builder's restrictions: the variable of the state, or of the national code.
    void setStateRestriction(ModelOfTableVariable* variable);
    void setNationalRestriction(ModelOfTableVariable* variable);
    ModelOfTableVariable* state() const { return _state; }

    void dealloc() override;

private:
    com::Retained<ModelOfClassification> _classification;
    com::Retained<ModelOfTableVariable> _national;
    com::Retained<ModelOfTableVariable> _state;
};

}  // namespace framework
