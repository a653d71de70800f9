/*
 * Carries what stored fields have in common: the immutable, memory and null attributes, the
 * null-if element and the XML description. Derived kinds look at an attribute or element first and
 * pass on what they do not know; these methods in turn pass the rest to ModelOfTableField.
 * writeXml writes the common part and then calls writeXmlAttributes, an empty hook here, for what
 * a kind adds.
 */
#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace framework {

using namespace schemacommon;

ModelOfTableStorage::ModelOfTableStorage(FrameworkSource* source, FrameworkType const* type)
    : ModelOfTableField(source, storage, type)
{}

void ModelOfTableStorage::accept(ModelOfTableVisitor& visitor) { visitor.visitStorage(*this); }

bool ModelOfTableStorage::asStorage(ModelOfTableStorage*& field)
{
    field = this;
    return true;
}

// A memory field leaves no element at all. Choices and references are written under a general word
// instead of their type's name.
void ModelOfTableStorage::writeXml(xml::Item* parent)
{
    if (memory())
        return;
    xml::Item* field = parent->addElement("field");
    ModelOfChoice* choice = nullptr;
    ModelOfTable* table = nullptr;
    if (type().typeOfChoice(choice))
        field->addAttribute("type", com::String("choice"));
    else if (type().typeOfIdentity(table))
        field->addAttribute("type", com::String("refer"));
    else
        field->addAttribute("type", com::String(com::Atom::text(type().name())));
    field->addAttribute("name", com::String(com::Atom::text(name())));
    // A field also counts as nullable when the field named by its null-if is nullable.
    if (nullable() || (nullIf() && nullIf()->nullable()))
        field->addAttribute("null", com::String("yes"));
    writeXmlAttributes(field);
}

bool ModelOfTableStorage::isUserField() const { return !memory(); }

// The flags can only be switched on here: a value of no, or one that cannot be read, changes
// nothing and still counts as handled.
com::Success* ModelOfTableStorage::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    COM_ASSERT(source!=0);
    bool flag = false;
    if (attribute->equalsText("immutable", 9)) {
        if (source->readBoolean(nullptr, flag) == succeeded() && flag)
            setImmutable(true);
    } else if (attribute->equalsText("memory", 6)) {
        if (source->readBoolean(nullptr, flag) == succeeded() && flag)
            setMemory(true);
    } else if (attribute->equalsText("null", 4)) {
        if (source->readBoolean(nullptr, flag) == succeeded() && flag)
            setNullable(true);
    } else {
        return ModelOfTableField::readAttribute(table, source, attribute);
    }
    return succeeded();
}

com::Success* ModelOfTableStorage::readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element)
{
    if (!element->equalsText("null-if", 7))
        return ModelOfTableField::readElement(table, source, element);
    if (nullIf())
        return error("Null-if already set");
    com::Atom* name = nullptr;
    if (source->readName(com::Atom::intern("name"), name, false) != succeeded())
        return succeeded();
    ModelOfTableField* field = nullptr;
    if (!table->findFieldByName(field, name))
        return error("Null-if field not found");
    ModelOfTableStorage* target = nullptr;
    if (!field->asStorage(target))
        return error("Null-if field cannot be an alias, content or formula");
    // The links form chains; following them from the new target back to this field would close
    // a cycle, which the record layer could not order.
    for (ModelOfTableStorage* link = target; link; link = link->nullIf())
        if (link == this)
            return error("Null-if is cyclic");
    // If A already has null-if B, then null-if A on B is refused, as the walk goes from A to B and
    // meets this field. A field naming itself is met at the first step.
    setNullIf(target);
    return succeeded();
}

void ModelOfTableStorage::writeXmlAttributes(xml::Item*) {}

ModelOfTableSpecial::ModelOfTableSpecial(FrameworkSource* source, FrameworkType const* type)
    : ModelOfTableStorage(source, type)
{}

void ModelOfTableSpecial::accept(ModelOfTableVisitor& visitor) { visitor.visitSpecial(*this); }

bool ModelOfTableSpecial::asSpecial(ModelOfTableSpecial*& field)
{
    field = this;
    return true;
}

// Goes past ModelOfTableStorage on purpose of the class: immutable, memory and null are not taken
// up by the storage reader for these fields.
com::Success* ModelOfTableSpecial::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    return ModelOfTableField::readAttribute(table, source, attribute);
}

void ModelOfTableSpecial::readItems(ModelOfTable*) {}

}  // namespace framework
