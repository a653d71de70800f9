// A variable that a report template declares (its Declare and Ask statements): a scope of its own,
// so that formulas and captions of the report find it, and an assignable model value whose
// current value the evaluation context holds while the report runs.
//
// Reference counted; it retains its caption. Its type is not owned (a basic type, or the face of
// a table, which outlives it).
#pragma once

#include "schema/FrameworkType.h"
#include "schema/ModelOfContext.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfVariable : public ModelOfObject, public ModelOfScope, public ModelOfValue {
public:
    // Name, caption and title empty.
    ModelOfVariable(FrameworkSource* source, FrameworkType const* type, int valueLevel);

    // The "name" attribute of the variable's element ("Unknown attribute" for any other);
    // "ModelOfVariable name not set" without one.
    com::Success* readName();
    // The "table" and "name" attributes: the variable of a row of that table.
    com::Success* readTableVariable();
    // Every child element is "Unexpected element".
    void readNoElements();

    // The scope: found by its name as a path and by its caption word for word; it offers no
    // values of a table (it is never the parent of a nested query).
    com::Success* findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    com::Success* checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;
    com::Atom* scopeName() const override { return _name; }
    com::Atomi::Chain* scopeNaturalName() const override { return _caption; }

    // The value.
    void accept(ModelOfValueVisitor& visitor) override { visitor.visitModelVariable(*this); }
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    bool isImmutable() const override { return false; }
    bool isNullable() const override { return true; }
    com::Success* assignee(ModelOfValue*& out) override;
    com::Atom* name() const override { return _name; }
    com::Atomi::Chain* naturalName() const override { return _caption; }
    // Its caption's words, as a template writes the name.
    com::String pathText() const override { return _title; }
    FrameworkSource* source() const override { return ModelOfObject::source(); }
    com::Object* object() override { return this; }
    int valueLevel() const override { return _valueLevel; }
    com::String title() const override { return _title; }
    FrameworkType const& type() const override { return *_type; }

    void setName(com::Atom* name) { _name = name; }
    // The caption becomes the words of the text, the title the text.
    void setCaptionText(com::String const& text);

    void dealloc() override;

private:
    // The title from the name's spaced words, the caption from the title.
    void nameAndTitle(com::Atom* name);

    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _caption;
    int _valueLevel;
    com::String _title;
    FrameworkType const* _type;
};

}  // namespace framework
