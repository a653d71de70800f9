/*
 * Reads an index of a table from XML, checks its fields and writes it back in the same form. The
 * name is settled in finishAttributes, then readItems passes each field element to readField,
 * which adds to _fields only what passes all its checks. The order of _fields is the order in the
 * file, and writeXml keeps it.
 */
#include "schema/ModelOfTableIndex.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/ModelOfTable.h"

namespace framework {

using namespace schemacommon;

ModelOfTableIndex::ModelOfTableIndex(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableIndex::~ModelOfTableIndex() = default;

com::Success* ModelOfTableIndex::finishAttributes(ModelOfTable* table)
{
    // The database knows both under the table's name and theirs.
    auto taken = [table](com::Atom* name) {
        // The pointers are needed only for the calls; whether either lookup finds something is
        // what counts.
        ModelOfTableIndex* index = nullptr;
        ModelOfTableUnique* unique = nullptr;
        return table->findIndexByName(index, name) || table->findUniqueByName(unique, name);
    };
    return readOnlyName(this, _name, taken, "Duplicate index");
}

void ModelOfTableIndex::readItems()
{
    ModelOfTable* owner = table();
    // The owner is needed to look up field names, so nothing is read without one.
    if (!owner) {
        error("Index is not inside a table");
        return;
    }
    FrameworkSourceXml::eachChildElement(xml(), [&](FrameworkSourceXml* source, com::Atom* element) {
        if (element->equalsText("field", 5))
            readField(source, owner);
        else
            source->error("Unexpected element");
    });
    if (_fields.empty())
        error("Index has no fields");
}

// Database creation makes the index of these columns: a field without a column, or one named
// twice, would make it fail there, long after the file was read.
com::Success* ModelOfTableIndex::readField(FrameworkSourceXml* source, ModelOfTable* table)
{
    // A temporary object on the field element, so that errors are reported there and not on the
    // index.
    com::Retained<ModelOfObject> reader;
    reader.adopt(new ModelOfObject(source));
    ModelOfTableField* field = nullptr;
    if (table->readFieldName(reader, field) != succeeded())
        return &com::Success::failed;
    if (field->group() != ModelOfTableField::storage)
        return reader->error("Fields of type (alias, content & formula) cannot be used in an index");
    if (field->memory())
        return reader->error("Memory fields cannot be used in an index");
    // With the fields a, b, a the third element is refused and the index keeps a, b.
    if (holds(field))
        return reader->error("Field already in index");
    source->reportChildItems();
    _fields.push_back(field);
    return succeeded();
}

void ModelOfTableIndex::writeXml(xml::Item* parent)
{
    xml::Item* element = parent->addElement("index");
    element->addAttribute("name", com::String(com::Atom::text(_name)));
    for (ModelOfTableField* each : _fields)
        element->addElement("field")->addAttribute("name", com::String(com::Atom::text(each->name())));
}

// Compares pointers, which is enough because the fields come from the lookup in the one owning
// table.
bool ModelOfTableIndex::holds(ModelOfTableField const* field) const
{
    for (ModelOfTableField* each : _fields)
        if (each == field)
            return true;
    return false;
}

}  // namespace framework
