#include "schema/ModelOfTableAliased.h"

#include "schema/Framework.h"

namespace framework {

ModelOfTableAliased::ModelOfTableAliased(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfTableAliased::~ModelOfTableAliased() = default;

void ModelOfTableAliased::dealloc()
{
    _table.clear();
    _naturalName.clear();
    ModelOfObject::dealloc();
}

}  // namespace framework
