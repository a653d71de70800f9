#include "schema/FrameworkContext.h"

namespace framework {

bool FrameworkContext::findValueOfVariable(FrameworkValue*&, ModelOfTableVariable*) { return false; }

}  // namespace framework
