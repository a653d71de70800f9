#include "schema/ModelOfChoice.h"

#include "schema/Framework.h"

namespace framework {

ModelOfChoice::ModelOfChoice(FrameworkSource* source) : ModelOfObject(source), _type(this) {}

ModelOfChoice::~ModelOfChoice() = default;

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
