// What the sources of the report engine share: the two outcomes and the source names that the
// internal checks report.
#pragma once

#include "system/comArgument.h"

namespace framework::reportcommon {

inline com::Success* const succeeded = &com::Success::succeeded;
inline com::Success* const failed = &com::Success::failed;

inline char const* const interpretBaseSource = "Framework/source/Report/InterpretBase";
inline char const* const interpretSource = "Framework/source/Report/Interpret";
inline char const* const statementSource = "Framework/source/Report/Statement";

}  // namespace framework::reportcommon
