/*
 * Reads two kinds of declaration that list fields. An affect names another table, finds the field
 * there that refers back to the declaring table, and keeps the listed fields of that other table
 * sorted by name. Its finishAttributes must succeed before readItems, which walks the affected
 * table without checking that it was found. A summary lists fields of its own table, each held
 * once and in the order written.
 */
#include "schema/ModelOfTableAffect.h"

#include <algorithm>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace framework {

using namespace schemacommon;

ModelOfTableAffectField::ModelOfTableAffectField(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableAffectField::~ModelOfTableAffectField() = default;

// The field name is looked up in the affected table, not in the table that holds the declaration.
com::Success* ModelOfTableAffectField::finishAttributes(ModelOfTable* affectedTable)
{
    if (affectedTable->readFieldName(this, _field) != succeeded())
        return &com::Success::failed;
    // The cast is unchecked: the source must be an XML one, as it is when readItems makes the
    // object.
    static_cast<FrameworkSourceXml*>(source())->reportChildItems();
    return succeeded();
}

int ModelOfTableAffectField::compare(ModelOfTableAffectField const* other) const
{
    // Both sides need their field set, so an entry may be sorted only after its finishAttributes
    // has succeeded.
    return com::Atom::compare(_field->name(), other->_field->name());
}

ModelOfTableAffect::ModelOfTableAffect(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableAffect::~ModelOfTableAffect() = default;

com::Success* ModelOfTableAffect::finishAttributes(ModelOfTable*)
{
    FrameworkSourceXml::Children walk(xml(), xml::Attribute);
    xml::Item* attribute;
    while (walk.next(attribute)) {
        if (!attribute->name()->equalsText("table", 5))
            continue;
        FrameworkSourceXml::At at(attribute);
        if (_affectedTable) {
            at->error("Table already set");
            continue;
        }
        com::Atom* name = nullptr;
        ModelOfTable* affected = nullptr;
        // A name that can't be read or that matches no table leaves the member null, so the check
        // after the loop reports the table as missing too.
        if (at->readName(nullptr, name, true) == succeeded() && Framework::singleton()->findTableByName(affected, name))
            _affectedTable = affected;
    }
    if (!_affectedTable)
        return error("Table is missing");
    return succeeded();
}

void ModelOfTableAffect::readItems()
{
    ModelOfTable::Fields::Iterate fields(_affectedTable.get());
    while (ModelOfTableField* field = fields.next()) {
        ModelOfTableRefer* refer = nullptr;
        // Only a refer whose target is the declaring table counts. If two do, the first in field
        // order is kept and the second is reported; either way reading continues with the child
        // elements.
        if (!field->asRefer(refer) || refer->refer() != table())
            continue;
        if (_referBack)
            error("Affected table has more than one refer back to this table!");
        else
            _referBack = refer;
    }
    if (!_referBack)
        error("Affected table does not have a refer back to this table!");
    FrameworkSourceXml::eachChildElement(xml(), [&](FrameworkSourceXml* source, com::Atom* element) {
        if (!element->equalsText("field", 5)) {
            source->error("Unexpected element");
            return;
        }
        // The handle owns the new object, so a field that fails to finish is released at the end
        // of the callback and never enters the list.
        com::Retained<ModelOfTableAffectField> field;
        field.adopt(new ModelOfTableAffectField(source));
        if (field->finishAttributes(_affectedTable) == succeeded())
            Fields::addSorted(field, &ModelOfTableAffectField::compare);
    });
}

void ModelOfTableAffect::dealloc()
{
    Fields::removeAll();
    _referBack.clear();
    _affectedTable.clear();
    ModelOfObject::dealloc();
}

com::Success* ModelOfTableSummary::read(FrameworkSourceXml* source, ModelOfTable* table)
{
    FrameworkSourceXml::Children walk(source->xml());
    xml::Item* item;
    while (walk.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind == xml::Attribute) {
            at->error("Unexpected attribute found");
        } else if (kind == xml::Element && item->name()->equalsText("field", 5)) {
            com::Atom* name = nullptr;
            ModelOfTableField* field = nullptr;
            // A name that is no field of the table is passed over without a word.
            if (at->readName(com::Atom::intern("name"), name, false) == succeeded() &&
                table->findFieldByName(field, name))
                add(field);
        } else {
            at->error("Unexpected element.");
        }
    }
    // Unknown names add nothing, so a summary whose only entry names no field of the table ends
    // here as well.
    if (_fields.empty())
        return source->error("Summary is empty!");
    return succeeded();
}

void ModelOfTableSummary::add(ModelOfTableField* field)
{
    // A repeated field keeps its first place: a, b, a is held as a, b.
    if (std::find(_fields.begin(), _fields.end(), field) == _fields.end())
        _fields.push_back(field);
}

}  // namespace framework
