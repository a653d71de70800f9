#include "schema/ModelOfChoice.h"

#include "schema/Framework.h"

namespace framework {

ModelOfChoice::ModelOfChoice(FrameworkSource* source) : ModelOfObject(source), _type(this) {}

ModelOfChoice::~ModelOfChoice() = default;

bool ModelOfChoice::findItemByName(ModelOfChoiceItem*& item, com::Atom const* name) const
{
    for (ModelOfChoiceItem* each = Items::first(); each; each = each->next()) {
        if (each->name() == name) {
            item = each;
            return true;
        }
    }
    return false;
}

bool ModelOfChoice::findItemByIdentity(ModelOfChoiceItem*& item, int identity) const
{
    for (ModelOfChoiceItem* each = Items::first(); each; each = each->next()) {
        if (each->identity() == identity) {
            item = each;
            return true;
        }
    }
    return false;
}

void ModelOfChoice::dealloc()
{
    Items::removeAll();
    ModelOfObject::dealloc();
}

ModelOfChoiceItem::ModelOfChoiceItem(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfChoiceItem::~ModelOfChoiceItem() = default;

bool ModelOfChoice::ChoiceType::typeOfChoice(ModelOfChoice*& choice) const
{
    choice = _choice;
    return true;
}

com::String ModelOfChoice::ChoiceType::title() const
{
    return com::String::formatted("Choice of %s", com::Atom::text(_choice->name()));
}

}  // namespace framework
