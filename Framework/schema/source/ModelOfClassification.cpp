#include "schema/ModelOfClassification.h"

#include "schema/Framework.h"

namespace framework {

ModelOfClassification::ModelOfClassification(FrameworkSource* source) : ModelOfObject(source), _type(this) {}

ModelOfClassification::~ModelOfClassification() = default;

bool ModelOfClassification::ClassificationType::typeOfClassification(ModelOfClassification*& classification) const
{
    classification = _classification;
    return true;
}

com::String ModelOfClassification::ClassificationType::title() const
{
    return com::String::formatted("Classification of %s", com::Atom::text(_classification->name()));
}

}  // namespace framework
