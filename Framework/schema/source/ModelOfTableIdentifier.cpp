/*
 * Implements the identifier field and the settings for numbering it automatically: a format, a
 * base variable and another identifier to share with. The automate attribute has to be read before
 * the automate elements, since each of them is refused while _automate is unset. A share is looked
 * up while it is read, but a base is only remembered as a source and becomes a variable in
 * resolveAutomation. makeIdentifier passes that variable on, so it has to run after the base is
 * resolved. releaseVariables drops the references that could form cycles, ahead of dealloc.
 */
#include "schema/ModelOfTableIdentifier.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/FrameworkIdentifier.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

using namespace schemacommon;

FrameworkIdentifier::FrameworkIdentifier(com::String const& name, ModelOfTableVariable* baseField, com::Atom* column)
    : _baseField(baseField), _column(column), _name(name)
{}

FrameworkIdentifier::~FrameworkIdentifier() = default;

void FrameworkIdentifier::dealloc()
{
    _baseField.clear();
    com::Object::dealloc();
}

ModelOfTableIdentifier::ModelOfTableIdentifier(FrameworkSource* source)
    : ModelOfTableString(source, &frameworkType::identifier)
{}

ModelOfTableIdentifier::~ModelOfTableIdentifier() = default;

void ModelOfTableIdentifier::accept(ModelOfTableVisitor& visitor) { visitor.visitIdentifier(*this); }

bool ModelOfTableIdentifier::asIdentifier(ModelOfTableIdentifier*& field)
{
    field = this;
    return true;
}

com::Success* ModelOfTableIdentifier::readAttribute(ModelOfTable* table, FrameworkSourceXml* source,
                                                    com::Atom* attribute)
{
    if (!attribute->equalsText("automate", 8))
        return ModelOfTableString::readAttribute(table, source, attribute);
    // A text that is no boolean is in the error list already; the field is still read.
    bool flag = false;
    // Only a readable yes changes anything; automate=no has the same effect as leaving the
    // attribute out.
    if (source->readBoolean(nullptr, flag) == succeeded() && flag)
        _automate = true;
    return succeeded();
}

com::Success* ModelOfTableIdentifier::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (element->equalsText("automate", 8))
        return readFormat(source);
    if (element->equalsText("automate-base", 13))
        return readBase(source);
    if (element->equalsText("automate-share", 14))
        return readShare(source);
    return ModelOfTableString::readElement(table, source, element);
}

com::Success* ModelOfTableIdentifier::readFormat(FrameworkSourceXml* source)
{
    if (!_automate)
        return source->error("Automate format can only be set if automate=yes");
    // An empty format means none was set yet, which is why an empty text is refused below.
    if (!_automateFormat.isEmpty())
        return source->error("Automate format already set");
    com::String format;
    if (source->readString(com::Atom::intern("format"), format) != succeeded())
        return failed();
    if (format.isEmpty())
        return error("Automate format cannot be empty");
    _automateFormat = format;
    return succeeded();
}

com::Success* ModelOfTableIdentifier::readBase(FrameworkSourceXml* source)
{
    if (!_automate)
        return source->error("Automate base can only be set if automate=yes");
    if (_automateBaseSource)
        return source->error("Automate base is already set");
    // The path is read once every table exists: it may run through tables declared later.
    com::Retained<FrameworkSourceXml> field;
    FrameworkSourceXml::Children walk(source->xml());
    xml::Item* item;
    while (walk.next(item)) {
        if (item->type() == xml::Comment)
            continue;
        // Places a source on the single item, so that an error names the item and not the whole
        // element.
        FrameworkSourceXml::At at(item);
        // A bad item is reported and the walk goes on, so one pass finds them all. With two field
        // attributes the first one is kept.
        if (item->type() != xml::Attribute)
            at->error("Unexpected item");
        else if (!item->name()->equalsText("field", 5))
            at->error("Unexpected attribute");
        else if (field)
            at->error("Automate base field already set");
        else
            field = at.source();
    }
    if (!field)
        return source->error("Automate base missing field=");
    // Keeps the source of the attribute, not of the element, so that errors found in
    // resolveAutomation point at the path.
    _automateBaseSource = field;
    return succeeded();
}

// Reads table= and field= in either order, because the lookup starts only after the walk has
// ended. Unlike the base, the target is looked up at once, so the table and its field must be
// available at this moment.
com::Success* ModelOfTableIdentifier::readShare(FrameworkSourceXml* source)
{
    if (!_automate)
        return source->error("Automate share can only be set if automate=yes");
    if (_automateShare)
        return source->error("Automate share is already set");
    com::Atom* fieldName = nullptr;
    com::Atom* tableName = nullptr;
    FrameworkSourceXml::Children walk(source->xml());
    xml::Item* item;
    while (walk.next(item)) {
        if (item->type() == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (item->type() != xml::Attribute) {
            at->error("Unexpected item");
        } else if (item->name()->equalsText("field", 5)) {
            if (fieldName)
                at->error("Automate share field already set");
            else
                at->readName(nullptr, fieldName, false);
        } else if (item->name()->equalsText("table", 5)) {
            if (tableName)
                at->error("Automate share table already set");
            else
                at->readName(nullptr, tableName, true);
        } else {
            at->error("Unexpected attribute");
        }
    }
    // Tests the names and not whether the attributes were seen, so a name still null after a
    // failed read ends here as well.
    if (!fieldName || !tableName)
        return source->error("Automate share missing one of table=, field=");
    ModelOfTable* shareTable = nullptr;
    if (!Framework::singleton()->findTableByName(shareTable, tableName) || !shareTable)
        return source->error("Automate share table not found");
    ModelOfTableField* field = nullptr;
    if (!shareTable->findFieldByName(field, fieldName))
        return source->error("Automate share field not found");
    // The lookup returns a field of whatever type; the cast lets through identifiers and classes
    // derived from them.
    auto* identifier = dynamic_cast<ModelOfTableIdentifier*>(field);
    if (!identifier)
        return source->error("Automate share field is not of type identifier");
    _automateShare = identifier;
    return succeeded();
}

// Turns the remembered base path into a variable of this field's table. The field must already
// belong to a table, and _automateBase is set only if both the path and the variable are found. A
// field without a base succeeds with nothing done.
com::Success* ModelOfTableIdentifier::resolveAutomation()
{
    if (!_automateBaseSource)
        return succeeded();
    COM_ASSERT(table()!=0);
    com::Atom* path = nullptr;
    if (_automateBaseSource->readRelativePath(nullptr, path) != succeeded())
        return failed();
    ModelOfTableVariable* variable = nullptr;
    if (table()->resolveVariable(variable, _automateBaseSource, path) != succeeded())
        return failed();
    _automateBase = variable;
    return succeeded();
}

// Fills the holder at most once and only for an automated field. For the field id of a table
// Student the name is "Student.id" and the column is id; the base is null if none was set.
void ModelOfTableIdentifier::makeIdentifier(com::Retained<FrameworkIdentifier>& holder)
{
    if (!_automate || holder)
        return;
    holder.adopt(new FrameworkIdentifier(identifierName(), _automateBase, name()));
}

com::String ModelOfTableIdentifier::identifierName() const
{
    return com::String::formatted("%s.%s", com::Atom::text(table()->name()), com::Atom::text(name()));
}

// Sets the base without the checks of readBase; makeIdentifier still does nothing unless _automate
// is set.
void ModelOfTableIdentifier::setAutomateBase(ModelOfTableVariable* base) { _automateBase = base; }

void ModelOfTableIdentifier::setAutomateShare(ModelOfTableIdentifier* share) { _automateShare = share; }

void ModelOfTableIdentifier::releaseVariables()
{
    // The base is a variable of this table's own tree, and a field may share its own sequence:
    // either would keep the table alive.
    _automateBase.clear();
    _automateShare.clear();
    ModelOfTableString::releaseVariables();
}

void ModelOfTableIdentifier::dealloc()
{
    // Repeats what releaseVariables does, which covers a field that is freed without that call.
    _automateBase.clear();
    _automateBaseSource.clear();
    _automateShare.clear();
    ModelOfTableString::dealloc();
}

}  // namespace framework
