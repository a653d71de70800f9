#include "schema/ModelOfTableFormula.h"

#include "core/comException.h"
#include "schema/ModelOfValue.h"

namespace framework {

namespace {

com::Success* succeeded() { return &com::Success::succeeded; }

}  // namespace

ModelOfTableFormula::ModelOfTableFormula(FrameworkSource* source)
    : ModelOfTableField(source, ModelOfTableField::formula, &frameworkType::any)
{}

ModelOfTableFormula::~ModelOfTableFormula() = default;

void ModelOfTableFormula::accept(ModelOfTableVisitor& visitor) { visitor.visitFormula(*this); }

bool ModelOfTableFormula::asFormula(ModelOfTableFormula*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableFormula::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (!element->equalsText("value", 5))
        return ModelOfTableField::readElement(table, source, element);
    if (!_formula.isEmpty())
        return source->error("Formula value already set");
    // A missing attribute leaves the text empty; readItems reports it.
    com::String text;
    if (source->readString(com::Atom::intern("formula"), text) != succeeded())
        return succeeded();
    if (text.isEmpty())
        return source->error("Formula value is empty");
    _formula = text;
    // After reading, the source stands on the attribute, so that parse errors point into the text.
    _formulaSource = source;
    return succeeded();
}

void ModelOfTableFormula::readItems(ModelOfTable* table)
{
    ModelOfTableField::readItems(table);
    if (_formula.isEmpty())
        error("Formula value is missing");
}

void ModelOfTableFormula::setValue(ModelOfValue* value)
{
    auto* object = dynamic_cast<com::Object*>(value);
    COM_ASSERT(object);
    _valueObject = object;
    _value = value;
    setType(&value->type());
}

void ModelOfTableFormula::dealloc()
{
    _value = nullptr;
    _valueObject.clear();
    _formulaSource.clear();
    ModelOfTableField::dealloc();
}

ModelOfTableContent::ModelOfTableContent(FrameworkSource* source)
    : ModelOfTableField(source, ModelOfTableField::content, &frameworkType::content)
{}

ModelOfTableContent::~ModelOfTableContent() = default;

void ModelOfTableContent::accept(ModelOfTableVisitor& visitor) { visitor.visitContent(*this); }

bool ModelOfTableContent::asContent(ModelOfTableContent*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableContent::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (!element->equalsText("value", 5))
        return ModelOfTableField::readElement(table, source, element);
    if (_valueSource)
        return source->error("Content value already set");
    // The template is read once every alias is resolved, in the scope of the table.
    _valueSource = source;
    return succeeded();
}

void ModelOfTableContent::readItems(ModelOfTable* table)
{
    ModelOfTableField::readItems(table);
    if (!_valueSource)
        error("Content value is missing");
}

void ModelOfTableContent::dealloc()
{
    _content.clear();
    _valueSource.clear();
    ModelOfTableField::dealloc();
}

}  // namespace framework
