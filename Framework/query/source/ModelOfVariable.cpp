/*
 * Gives a query a variable that can be named in formulas and captions. It is read by readName, or
 * by readTableVariable when its type comes from a table; both finish in nameAndTitle, which
 * derives the title and caption from the name. Look-ups then compare against these: findName the
 * name, findPath the caption. The value is not kept here but fetched from a context, with the
 * variable itself as the key.
 */
#include "query/ModelOfVariable.h"

#include <string>

#include "QueryCommon.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkContext.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace querycommon;

namespace {}  // namespace

ModelOfVariable::ModelOfVariable(FrameworkSource* source, FrameworkType const* type, int valueLevel)
    : ModelOfObject(source), _valueLevel(valueLevel), _type(type)
{}

// Title and caption are set together, so that a path is matched against the same words as the
// title.
void ModelOfVariable::setCaptionText(com::String const& text)
{
    _title = text;
    _caption = text.toAtomiChain();
}

void ModelOfVariable::nameAndTitle(com::Atom* name)
{
    _name = name;
    com::String title;
    title.setSpacedWords(com::String(com::Atom::text(name)));
    setCaptionText(title);
}

com::Success* ModelOfVariable::readName()
{
    com::Atom* name = nullptr;
    ::xml::Item::Iterate walk(xml(), ::xml::Attribute);
    ::xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (attribute->name() == atom("name"))
            at->readName(nullptr, name, false);
        else
            at->error("Unknown attribute");
    }
    // Also reached when a name attribute was there but could not be read, as name is then still
    // null.
    if (!name)
        return error("ModelOfVariable name not set");
    nameAndTitle(name);
    return succeeded();
}

com::Success* ModelOfVariable::readTableVariable()
{
    ModelOfTable* table = nullptr;
    com::Atom* name = nullptr;
    ::xml::Item::Iterate walk(xml(), ::xml::Attribute);
    ::xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (attribute->name() == atom("table")) {
            if (table) {
                at->error("ModelOfVariable table already set");
                continue;
            }
            com::Atom* tableName = nullptr;
            if (at->readName(nullptr, tableName, true) != succeeded())
                continue;
            // An unknown table ends the reading at once, while a repeated or unexpected attribute
            // is reported and the rest still read.
            if (!Framework::singleton()->findTableByName(table, tableName) || !table)
                return at->error("ModelOfTable is not defined");
            if (table->reachesSecret())
                return refuseSecret(at.source(), tableName);
        } else if (attribute->name() == atom("name")) {
            if (name)
                at->error("ModelOfVariable name already set");
            else
                at->readName(nullptr, name, false);
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!table)
        return error("ModelOfVariable table name not set");
    // Points into the table, so the table has to outlive the variable.
    _type = &table->type();
    // The name is optional here: without one the variable is named after its table, through
    // lowerInitial.
    nameAndTitle(name ? name : lowerInitial(table->name()));
    return succeeded();
}

// Reports each child element and goes on, so that one reading shows all of them.
void ModelOfVariable::readNoElements()
{
    ::xml::Item::Iterate walk(xml(), ::xml::Element);
    ::xml::Item* element;
    while (walk.next(element)) {
        FrameworkSourceXml::At at(element);
        at->error("Unexpected element");
    }
}

com::Success* ModelOfVariable::findName(ModelOfValueSet& answers, FrameworkSource*, com::Atom* name, bool)
{
    // A variable that has no name yet matches nothing, not even a null name.
    if (_name && name == _name)
        answers.insert(this);
    return succeeded();
}

// The whole path has to equal the caption. With the caption customer, the path customer 's name
// finds nothing here.
com::Success* ModelOfVariable::findPath(ModelOfValueSet& answers, FrameworkSource*, com::Atomi::Chain* path, bool, bool)
{
    if (_caption && com::Atomi::Chain::equals(path, _caption))
        answers.insert(this);
    return succeeded();
}

com::Success* ModelOfVariable::checkScope(ModelOfValueSet&, FrameworkSource*, ModelOfTable*) { return succeeded(); }

// Without a context there is no value: the answer is false and out is left untouched.
bool ModelOfVariable::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    return context && context->findValueOfModel(out, this);
}

// The variable is its own target of an assignment, so this can not fail.
com::Success* ModelOfVariable::assignee(ModelOfValue*& out)
{
    out = this;
    return succeeded();
}

void ModelOfVariable::dealloc()
{
    _caption.clear();
    ModelOfObject::dealloc();
}

}  // namespace framework
