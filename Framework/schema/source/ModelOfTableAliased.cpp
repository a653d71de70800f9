/*
 * Reads a declaration that gives an existing table a second name. The work comes in steps:
 * readAttributes takes the name and remembers where the alias was written, readElements settles
 * the natural name, and resolveAlias looks up the table through the parent. The later steps rely
 * on the first having succeeded, since they use the name and the remembered source unchecked.
 */
#include "schema/ModelOfTableAliased.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/Localize.h"

namespace framework {

using namespace schemacommon;

ModelOfTableAliased::ModelOfTableAliased(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableAliased::~ModelOfTableAliased() = default;

com::Success* ModelOfTableAliased::readAttributes(Framework* framework)
{
    FrameworkSourceXml::Children walk(xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (attribute->name()->equalsText("alias", 5)) {
            // Only the place is kept; the table it names is looked up in resolveAlias, so it need
            // not be known yet.
            if (_aliasSource)
                at->error("Alias field already set");
            else
                _aliasSource = at.source();
        } else if (attribute->name()->equalsText("name", 4)) {
            if (_name) {
                at->error("Name already set");
                continue;
            }
            if (at->readName(nullptr, _name, true) != succeeded())
                continue;
            // A clash with a table name already in use ends the reading at once, while the other
            // errors in this loop let it go on to the next attribute.
            if (framework->refuseTakenTableName(this, _name) != succeeded())
                return &com::Success::failed;
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!_name)
        return error("Name is missing");
    // Refused here rather than left for the second pass, which needs the attribute.
    if (!_aliasSource)
        return error("Alias field is missing");
    return succeeded();
}

void ModelOfTableAliased::readElements()
{
    FrameworkSourceXml::eachChildElement(xml(), [this](FrameworkSourceXml* source, com::Atom* element) {
        if (!element->equalsText("natural-name", 12)) {
            source->error("Unexpected element");
            return;
        }
        if (_naturalName) {
            source->error("Natural Name already set");
            return;
        }
        com::String text;
        if (source->readText(text) != succeeded())
            return;
        if (text.isEmpty())
            source->error("Natural Name can not be empty");
        else
            _naturalName = text.toAtomiChain();
    });
    // A natural name that was written wins. Otherwise one is made from the declared name split
    // into words, and passed through localize only if it holds an opening brace. The name must
    // therefore be set by now.
    if (_naturalName)
        return;
    com::String words;
    words.setSpacedWords(com::String(com::Atom::text(_name)));
    _naturalName = (words.contains('{') ? localize(words) : words).toAtomiChain();
}

com::Success* ModelOfTableAliased::resolveAlias()
{
    // Both hold once readAttributes has succeeded on an object that has its parent.
    COM_ASSERT(_aliasSource!=0);
    COM_ASSERT(parent()!=0);
    com::Atom* name = nullptr;
    if (_aliasSource->readName(nullptr, name, true) != succeeded())
        return &com::Success::failed;
    ModelOfTable* table = nullptr;
    // An alias of an alias not yet resolved answers no table either.
    if (!parent()->findTableByName(table, name) || !table)
        return _aliasSource->error("Table is not defined");
    _table = table;
    return succeeded();
}

void ModelOfTableAliased::dealloc()
{
    _aliasSource.clear();
    _table.clear();
    _naturalName.clear();
    ModelOfObject::dealloc();
}

}  // namespace framework
