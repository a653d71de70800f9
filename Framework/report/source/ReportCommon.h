// What the sources of the report engine share: the two outcomes and the source names that the
// internal checks report.
#pragma once

#include "system/comArgument.h"

namespace framework {
class FrameworkContext;
class FrameworkValue;
class ModelOfValue;
}  // namespace framework

namespace framework::reportcommon {

inline com::Success* const succeeded = &com::Success::succeeded;
inline com::Success* const failed = &com::Success::failed;

inline char const* const interpretBaseSource = "Framework/source/Report/InterpretBase";
inline char const* const interpretSource = "Framework/source/Report/Interpret";
inline char const* const statementSource = "Framework/source/Report/Statement";
inline char const* const executeSource = "Framework/source/Report/Execute";

// The value of a model in the context, or null when the context has none.
FrameworkValue* evaluate(ModelOfValue* model, FrameworkContext* context);
// A condition in the context: true only for a boolean true; a null value is false, a value of
// another kind e::Assertion "boolean!=0" under the source.
bool holds(ModelOfValue* condition, FrameworkContext* context, char const* source);

}  // namespace framework::reportcommon
