/*
 * Defines the fields whose values come from a named choice or a named classification. Each finds
 * its definition in the framework by the text of an attribute, or is bound to a built-in one by
 * code, and in both cases takes its type from the definition. finishAttributes refuses a field
 * left without one, which lets the later reading of elements use it unchecked. A classification
 * field also takes a restriction, a variable that gives either the state or the national
 * classification.
 */
#include "schema/ModelOfTableChoice.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/FrameworkAtoms.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace schemacommon;

ModelOfTableChoice::ModelOfTableChoice(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::any) {}

ModelOfTableChoice::~ModelOfTableChoice() = default;

void ModelOfTableChoice::accept(ModelOfTableVisitor& visitor) { visitor.visitChoice(*this); }

bool ModelOfTableChoice::asChoice(ModelOfTableChoice*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableChoice::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    COM_ASSERT(source!=0);
    // A field bound to a built-in choice does not accept the attribute: it goes to the inherited
    // reader like one this class does not know.
    if (_fixed || !attribute->equalsText("choice", 6))
        return ModelOfTableStorage::readAttribute(table, source, attribute);
    if (_choice) {
        source->error("Choice already set");
        return succeeded();
    }
    com::String text;
    if (source->readText(text) != succeeded())
        return failed();
    com::Atom* name = nullptr;
    ModelOfChoice* choice = nullptr;
    // The text is looked up among the existing atoms instead of being interned: a choice that is
    // defined already has its name there, so a text without an atom can't name one.
    if (!com::Atom::find(text.cString(), text.length(), name) || !name ||
        !Framework::singleton()->findChoiceByName(choice, name))
        return source->error("Choice is not defined");
    setChoice(choice);
    return succeeded();
}

com::Success* ModelOfTableChoice::finishAttributes(ModelOfTable* table)
{
    if (ModelOfTableStorage::finishAttributes(table) != succeeded())
        return failed();
    // A built-in choice was bound before the attributes were read, so it passes this check without
    // an attribute.
    if (!_choice)
        return error("Choice is missing");
    return succeeded();
}

void ModelOfTableChoice::completeNames()
{
    if (_choice) {
        // Must run before the inherited step, which fills what is still empty from the field's
        // name. Title and abbreviation are filled apart: a field with the written title "Home
        // State" and no abbreviation keeps that title but gets the choice's title as its
        // abbreviation.
        if (namedAfter(name(), _choice->name())) {
            if (title().isEmpty())
                setTitle(_choice->title());
            if (abbreviation().isEmpty())
                setAbbreviation(_choice->title());
        }
    }
    ModelOfTableStorage::completeNames();
}

void ModelOfTableChoice::writeXmlAttributes(xml::Item* field)
{
    field->addAttribute("choice", com::String(com::Atom::text(_choice ? _choice->name() : nullptr)));
}

void ModelOfTableChoice::setChoice(ModelOfChoice* choice)
{
    // The choice must not be null, as its type is read at once. Choice and type are set together
    // here so that they can't differ.
    _choice = choice;
    setType(&choice->type());
}

// Raises an assertion if the choice is not defined, since the caller's code relies on it. The
// expression is the text for that assertion: file and line are the same for all callers, so it
// alone tells which lookup failed.
void ModelOfTableChoice::bindBuiltIn(com::Atom* name, char const* expression)
{
    ModelOfChoice* choice = nullptr;
    if (!Framework::singleton()->findChoiceByName(choice, name))
        throw e::Assertion(expression, __FILE__, __LINE__);
    _fixed = true;
    setChoice(choice);
}

void ModelOfTableChoice::bindAvetmissRelease()
{
    bindBuiltIn(atom::AvetmissRelease, "findChoiceByName(choice, atom::AvetmissRelease)");
}

void ModelOfTableChoice::bindAvetmissState()
{
    bindBuiltIn(atom::AvetmissState, "findChoiceByName(choice, atom::AvetmissState)");
}

void ModelOfTableChoice::bindAvetmissSystem()
{
    bindBuiltIn(atom::AvetmissSystem, "findChoiceByName(choice, atom::AvetmissSystem)");
}

void ModelOfTableChoice::bindState() { bindBuiltIn(atom::State, "findChoiceByName(choice, atom::State)"); }

void ModelOfTableChoice::dealloc()
{
    _choice.clear();
    ModelOfTableStorage::dealloc();
}

ModelOfTableClassification::ModelOfTableClassification(FrameworkSource* source)
    : ModelOfTableStorage(source, &frameworkType::any)
{}

ModelOfTableClassification::~ModelOfTableClassification() = default;

void ModelOfTableClassification::accept(ModelOfTableVisitor& visitor) { visitor.visitClassification(*this); }

bool ModelOfTableClassification::asClassification(ModelOfTableClassification*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableClassification::readAttribute(ModelOfTable* table, FrameworkSourceXml* source,
                                                        com::Atom* attribute)
{
    COM_ASSERT(source!=0);
    if (!attribute->equalsText("classification", 14))
        return ModelOfTableStorage::readAttribute(table, source, attribute);
    // A field bound to the country classification has this set already, so an attribute on it is
    // reported here, and no separate flag is needed.
    if (_classification) {
        source->error("Classification already set");
        return succeeded();
    }
    com::String text;
    if (source->readText(text) != succeeded())
        return failed();
    com::Atom* name = nullptr;
    ModelOfClassification* classification = nullptr;
    if (!com::Atom::find(text.cString(), text.length(), name) || !name ||
        !Framework::singleton()->findClassificationByName(classification, name))
        return source->error("Classification is not defined");
    setClassification(classification);
    return succeeded();
}

com::Success* ModelOfTableClassification::finishAttributes(ModelOfTable* table)
{
    if (ModelOfTableStorage::finishAttributes(table) != succeeded())
        return failed();
    if (!_classification)
        return error("Classification is missing");
    return succeeded();
}

com::Success* ModelOfTableClassification::readElement(ModelOfTable* table, FrameworkSourceXml* source,
                                                      com::Atom* element)
{
    if (!element->equalsText("restrict", 8))
        return ModelOfTableStorage::readElement(table, source, element);
    // The classification decides which restriction applies: one with states reads the state
    // attribute into the state member, any other reads national into the national member. It is
    // used unchecked because finishAttributes has refused a field without it.
    const bool byState = _classification->hasState();
    // A reference to the chosen member, so the test for a repeat and the final assignment both
    // work on the field itself.
    com::Retained<ModelOfTableVariable>& restriction = byState ? _state : _national;
    if (restriction)
        return source->error("Restrict already set");
    com::Atom* path = nullptr;
    ModelOfTableVariable* variable = nullptr;
    if (source->readRelativePath(com::Atom::intern(byState ? "state" : "national"), path) != succeeded() ||
        table->resolveVariable(variable, source, path) != succeeded())
        return failed();
    if (byState) {
        ModelOfChoice* avetmissState = Framework::singleton()->avetmissState();
        COM_ASSERT(avetmissState!=0);
        // The variable must have the very choice of states that the framework holds for AVETMISS;
        // another choice of states is refused.
        if (!variable->type().typeIs(avetmissState->type()))
            return source->error("Restrict (state) must be of type AvetmissState");
    } else if (!variable->type().typeIs(frameworkType::classification)) {
        return source->error("Restrict (national) must be of type classification");
    }
    // Stored only after the type check, so a refused variable leaves the member empty and
    // readItems goes on to report a missing state restriction.
    restriction = variable;
    return succeeded();
}

void ModelOfTableClassification::readItems(ModelOfTable* table)
{
    ModelOfTableStorage::readItems(table);
    // Can be told only once the elements are read. The state restriction is required where the
    // classification has states; the national one may be left out.
    if (_classification->hasState() && !_state)
        error("Classification needs a state restriction");
}

void ModelOfTableClassification::writeXmlAttributes(xml::Item* field)
{
    // The length is that of the classification's codes, or 0 while none is set.
    field->addAttribute("length", com::String::formatted("%d", _classification ? _classification->codeLength() : 0));
}

void ModelOfTableClassification::releaseVariables()
{
    _national.clear();
    _state.clear();
}

void ModelOfTableClassification::setClassification(ModelOfClassification* classification)
{
    _classification = classification;
    setType(&classification->type());
}

void ModelOfTableClassification::bindCountry()
{
    ModelOfClassification* country = nullptr;
    // Raises rather than reports, so a caller that reads a schema must first make sure that the
    // classification exists, as ModelOfTableAddress does.
    if (!Framework::singleton()->findClassificationByName(country, atom::Country))
        throw e::Assertion("findClassificationByName(_classification, atom::Country)", __FILE__, __LINE__);
    setClassification(country);
}

void ModelOfTableClassification::dealloc()
{
    _classification.clear();
    releaseVariables();
    ModelOfTableStorage::dealloc();
}

// This setter and the next skip the type checks made for a restrict element, so the caller must
// pass a variable of the right type.
void ModelOfTableClassification::setStateRestriction(ModelOfTableVariable* variable) { _state = variable; }

void ModelOfTableClassification::setNationalRestriction(ModelOfTableVariable* variable) { _national = variable; }

}  // namespace framework
