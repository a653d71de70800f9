#include "AvetmissExport/AvetmissExportPages.h"

#include "Application/PageFactories.h"

void registerAvetmissExportPages() {}
