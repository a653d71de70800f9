// What the sources of the shell share: the running application and its list of data sources.
#pragma once

#include "odbc/odbcSignOnStore.h"
#include "shell/FrameworkApplication.h"

namespace framework::shellcommon {

inline FrameworkApplication* application() { return FrameworkApplication::singleton(); }
inline odbc::SignOnSet* dataSources() { return application()->dataSourceSet(); }

}  // namespace framework::shellcommon
