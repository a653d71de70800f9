#include "schema/ModelOfFunction.h"

#include "schema/Framework.h"

namespace framework {

ModelOfFunction::~ModelOfFunction() = default;

ModelOfFunction::ModelOfFunction(com::Atom* name, com::Atomi::Chain* caption) : _name(name), _caption(caption) {}

bool ModelOfFunction::hasCaption(com::Atomi::Chain const* caption) const
{
    return com::Atomi::Chain::equals(_caption, caption);
}

void ModelOfFunction::dealloc()
{
    _caption.clear();
    com::Object::dealloc();
}

}  // namespace framework
