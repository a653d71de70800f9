/*
 * Reads a table's unique key in two steps, attributes first and then child elements, and can also
 * build one in code and write it back as XML. Each field element becomes an object that checks
 * itself against the table and against the fields already accepted, and joins the key only if it
 * passes. The attributes must be read before the elements, because the check on nullable fields
 * needs the allow-nulls setting. A key without a title takes one from its name.
 */
#include "schema/ModelOfTableUnique.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace schemacommon;

ModelOfTableUniqueField::ModelOfTableUniqueField(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableUniqueField::~ModelOfTableUniqueField() = default;

// Called before the object is added to the key, so the search for a duplicate sees only the fields
// accepted earlier and never this one.
com::Success* ModelOfTableUniqueField::finishAttributes(ModelOfTable* table, ModelOfTableUnique* unique)
{
    if (table->readFieldName(this, _field) != succeeded())
        return &com::Success::failed;
    if (_field->group() != ModelOfTableField::storage)
        return error("Fields of type (alias, content & formula) cannot be used in a unique index");
    // Database creation makes an index of the key's columns: a column named twice, or a field
    // without a column, would make it fail there, long after the file was read.
    if (unique->holds(_field))
        return error("Field already in unique");
    if (_field->memory())
        return error("Memory fields cannot be used in a unique index");
    // The cast needs a source that really is XML. That holds for fields read by readItems, whereas
    // those made by addField have a null source and do not come this way.
    static_cast<FrameworkSourceXml*>(source())->reportChildItems();
    return succeeded();
}

ModelOfTableUnique::ModelOfTableUnique(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableUnique::~ModelOfTableUnique() = default;

// A repeated or unexpected attribute is reported and passed over, and the key can still succeed. A
// name already taken by another unique or an index ends the reading at once, and so does the lack
// of a readable name once the walk is over.
com::Success* ModelOfTableUnique::finishAttributes(ModelOfTable* table)
{
    FrameworkSourceXml::Children walk(xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        FrameworkSourceXml::At at(attribute);
        if (attribute->name()->equalsText("name", 4)) {
            if (_name) {
                at->error("Name already set");
                continue;
            }
            com::Atom* name = nullptr;
            if (at->readName(nullptr, name, false) != succeeded())
                continue;
            // An index of that name would take the key's name in the database.
            ModelOfTableUnique* existing = nullptr;
            ModelOfTableIndex* index = nullptr;
            if (table->findUniqueByName(existing, name) || table->findIndexByName(index, name))
                return error("Duplicate unique");
            _name = name;
        } else if (attribute->name()->equalsText("allow-nulls", 11)) {
            if (_allowNulls) {
                at->error("Allow nulls already set");
                continue;
            }
            at->readBoolean(nullptr, _allowNulls);
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!_name)
        return error("Name is missing");
    return succeeded();
}

void ModelOfTableUnique::readItems()
{
    ModelOfTable* owner = table();
    if (!owner) {
        error("Unique is not inside a table");
        return;
    }
    bool holdsNullable = false;
    FrameworkSourceXml::eachChildElement(xml(), [&](FrameworkSourceXml* source, com::Atom* element) {
        if (element->equalsText("title", 5)) {
            com::String text;
            // An empty title element leaves the title empty, so completeTitle still fills it in.
            if (!_title.isEmpty())
                source->error("Title already set");
            else if (source->readText(text) == succeeded() && !text.isEmpty())
                _title = text;
        } else if (element->equalsText("field", 5)) {
            com::Retained<ModelOfTableUniqueField> field;
            field.adopt(new ModelOfTableUniqueField(source));
            // A refused field is left out, yet the walk goes on to the next element. It does not
            // count towards the check on nulls either.
            if (field->finishAttributes(owner, this) != succeeded())
                return;
            Fields::add(field);
            holdsNullable = holdsNullable || field->field()->nullable();
        } else {
            source->error("Unexpected element");
        }
    });
    // Tested after the walk, so a key with three nullable fields gets one error, not three.
    if (holdsNullable && !_allowNulls)
        error("Unique contains nulls by allow-nulls is not set!");
}

void ModelOfTableUnique::completeTitle()
{
    if (_title.isEmpty())
        _title.setSpacedWords(com::String(com::Atom::text(_name)));
}

void ModelOfTableUnique::writeXml(xml::Item* parent)
{
    xml::Item* element = parent->addElement("unique");
    element->addAttribute("name", com::String(com::Atom::text(_name)));
    Fields::Iterate walk(this);
    while (ModelOfTableUniqueField* each = walk.next())
        element->addElement("field")->addAttribute("name", com::String(com::Atom::text(each->field()->name())));
}

// Adds a field without the checks made on one read from XML. The caller must see to it that the
// field is stored, is not a memory field and is not in the key yet.
void ModelOfTableUnique::addField(ModelOfTableField* field)
{
    com::Retained<ModelOfTableUniqueField> unique;
    unique.adopt(new ModelOfTableUniqueField(nullptr));
    unique->setField(field);
    Fields::add(unique);
}

// Compares field objects by address, not by name, so both sides must come from the same loaded
// model.
bool ModelOfTableUnique::holds(ModelOfTableField const* field) const
{
    Fields::Iterate walk(this);
    while (ModelOfTableUniqueField* each = walk.next())
        if (each->field() == field)
            return true;
    return false;
}

void ModelOfTableUnique::dealloc()
{
    Fields::removeAll();
    ModelOfObject::dealloc();
}

}  // namespace framework
