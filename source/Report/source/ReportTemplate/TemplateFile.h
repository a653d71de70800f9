// What the edit and open workers share: the version's row and report, and the export of its
// stored template into a new file.
#pragma once

#include <cstdint>

#include "io/filePath.h"
#include "recordclasses/alter/ReportAlter.h"
#include "recordclasses/alter/ReportVersionAlter.h"

namespace com {
class Progress;
}

namespace reports {

// Declares the steps "Load Report" and "Export Report", begins the first and loads the version
// and its report.
void loadTemplateVersion(com::Progress* progress, std::int32_t identity, ReportVersionAlter& version,
                         ReportAlter& report);
// The working file of the report in the folder.
file::Path templateFileIn(const file::Path& folder, ReportAlter& report);
// Begins "Export Report" and writes the uncompressed template into a new file at the path.
// Failures gain "Could not export report template" and " - File: %s".
void exportTemplate(com::Progress* progress, ReportVersionAlter& version, const file::Path& path);

}  // namespace reports
