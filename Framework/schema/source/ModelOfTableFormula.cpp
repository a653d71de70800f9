/*
 * Implements the computed fields of a table: a formula, a content template and a names field put
 * together from three string parts. Reading only keeps the formula text or the source of the
 * template and checks that it is given once; readItems then reports one that is missing. The work
 * itself is left to the FieldCompiler held by the Framework singleton, which compile() calls
 * through a FieldCompilation that remembers the outcome. The names field takes no value from the
 * file: it makes its parts in finishAttributes and has the compiler build its content in
 * readItems.
 */
#include "schema/ModelOfTableFormula.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfValue.h"

namespace framework {

using namespace schemacommon;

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
    // When the text cannot be read, _formula stays empty and reading goes on, so the check in
    // readItems still applies.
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

// Gives the formula its result and narrows the field's type from the any set by the constructor to
// the type of the value. Both the value and its object must be non-null.
void ModelOfTableFormula::setValue(ModelOfValue* value)
{
    COM_ASSERT(value);
    com::Object* object = value->object();
    COM_ASSERT(object);
    _valueObject = object;
    _value = value;
    setType(&value->type());
}

void ModelOfTableFormula::dealloc()
{
    // The pointer goes before the reference to the object it was set with, so it does not outlast
    // that object here.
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
    // The stored source doubles as the mark that a value element was seen, both here and in
    // readItems.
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

// Plain content has no parts; ModelOfTableNames returns its three.
std::vector<ModelOfTableField*> ModelOfTableContent::parts() const { return {}; }

void ModelOfTableContent::dealloc()
{
    _content.clear();
    _valueSource.clear();
    ModelOfTableField::dealloc();
}

ModelOfTableNamesString::ModelOfTableNamesString(FrameworkSource* source)
    : ModelOfTableString(source, &frameworkType::string)
{}

// A part is built on the source of the names field and has no items of its own, so there is
// nothing to read.
void ModelOfTableNamesString::readItems(ModelOfTable*) {}

ModelOfTableNames::ModelOfTableNames(FrameworkSource* source) : ModelOfTableContent(source) {}

ModelOfTableNames::~ModelOfTableNames() = default;

void ModelOfTableNames::accept(ModelOfTableVisitor& visitor) { visitor.visitNames(*this); }

void ModelOfTableNames::makeParts()
{
    struct Part {
        // A pointer to member lets one loop fill three different fields; the assignment at the end
        // of the loop stores each part through it.
        com::Retained<ModelOfTableNamesString> ModelOfTableNames::*member;
        char const* name;
        char const* title;
        char const* sample;
    };
    static constexpr Part parts[] = {
        {&ModelOfTableNames::_givenName, "givenName", "Given Name", "Shirley"},
        {&ModelOfTableNames::_middleNames, "middleNames", "Middle Names", "Louise"},
        {&ModelOfTableNames::_surname, "surname", "Surname", "Barnes"},
    };
    for (Part const& each : parts) {
        com::Retained<ModelOfTableNamesString> part;
        part.adopt(new ModelOfTableNamesString(source()));
        part->setName(com::Atom::intern(each.name));
        part->setTitle(com::String(each.title));
        // The title serves as the abbreviation too, so the part named surname has "Surname" for
        // both.
        part->setAbbreviation(com::String(each.title));
        part->setLength(40);
        part->setShortest(5);
        part->setSample(com::String(each.sample));
        part->setPart(true);
        this->*each.member = part;
    }
}

template <class Compile>
com::Success* FieldCompilation::run(Compile compile)
{
    switch (_state) {
    case Done: return &com::Success::succeeded;
    // Running is met when a field is asked for again during its own compilation, as when formula A
    // needs B and B needs A. Answering failed ends the recursion, and a Failed field is not
    // compiled a second time.
    case Running:
    case Failed: return &com::Success::failed;
    case NotYet: break;
    }
    FieldCompiler* compiler = Framework::singleton()->compiler();
    // The state stays NotYet, so a later call made once a compiler is present still compiles the
    // field.
    if (!compiler)
        return &com::Success::succeeded;
    // Must be set before the compiler is called, since this is what a nested call for the same
    // field sees.
    _state = Running;
    try {
        _state = compile(*compiler) == &com::Success::succeeded ? Done : Failed;
    } catch (...) {
        // Without this an exception would leave the state at Running for good.
        _state = Failed;
        throw;
    }
    return _state == Done ? &com::Success::succeeded : &com::Success::failed;
}

com::Success* ModelOfTableFormula::compile()
{
    return _compilation.run([this](FieldCompiler& compiler) { return compiler.compileFormula(*this); });
}

com::Success* ModelOfTableContent::compile()
{
    return _compilation.run([this](FieldCompiler& compiler) { return compiler.compileContent(*this); });
}

com::Success* ModelOfTableNames::finishAttributes(ModelOfTable* table)
{
    // The parts are made before the base class runs, so parts() holds no null even if that fails,
    // and the name check below can use them.
    makeParts();
    if (ModelOfTableContent::finishAttributes(table) != succeeded())
        return &com::Success::failed;
    // The field's own name was checked as it was read.
    static constexpr char const* taken[] = {"Duplicate field (givenName)", "Duplicate field (middleNames)",
                                            "Duplicate field (surname)"};
    // The order must match that of the messages above, as one index serves both: a table that
    // already has a field called surname fails at i = 2 with "Duplicate field (surname)".
    ModelOfTableNamesString* parts[] = {_givenName, _middleNames, _surname};
    for (int i = 0; i < 3; ++i) {
        ModelOfTableField* existing = nullptr;
        if (table->findFieldByName(existing, parts[i]->name()))
            return error(taken[i]);
    }
    return succeeded();
}

com::Success* ModelOfTableNames::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    // Even a first value element is refused, because the content of this field is built and not
    // read.
    if (element->equalsText("value", 5))
        return source->error("Content value already set");
    return ModelOfTableField::readElement(table, source, element);
}

void ModelOfTableNames::readItems(ModelOfTable* table)
{
    // Without a compiler (a schema read for its columns alone) the field has no content.
    if (FieldCompiler* compiler = Framework::singleton()->compiler())
        compiler->buildComposite(*this);
    // Skips ModelOfTableContent::readItems on purpose: _valueSource is not set by this class's
    // reading, so that method would report a missing value.
    ModelOfTableField::readItems(table);
}

std::vector<ModelOfTableField*> ModelOfTableNames::parts() const { return {_givenName, _middleNames, _surname}; }

void ModelOfTableNames::dealloc()
{
    _givenName.clear();
    _middleNames.clear();
    _surname.clear();
    ModelOfTableContent::dealloc();
}

}  // namespace framework
