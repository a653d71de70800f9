// The entry points of every AVETMISS export: builders that make the export detail and the two-step
// task over it (the reporting system's setup page, then the export page), and the task itself,
// whose completion opens the view page of the saved export.
//
// The view page opens by name through PageFactories ("ViewAvetmissPage"), with the export's
// identity as the number and its collection as the object.
//
// Ownership: each builder answers a new autoreleased process; the process holds the detail as its
// answer until it completes. A builder that fails lets its half-made process go and passes the
// failure on. GUI thread only.
#pragma once

#include <cstdint>

#include "AvetmissExport/AvetmissExport.h"
#include "toolkit/qvProcess.h"

class AvetmissExportProcess : public qv::Process {
public:
    // The completion: pushes the view page of the export from the sender. An answer that is no
    // detail opens nothing; a detail without a history identity fails "detail && detail->avetmiss()".
    void exportFinished(qv::Page* sender, com::Object* answer, bool& handled);
};

AvetmissExportProcess* makeExportProcess(int32_t year);
AvetmissExportProcess* makeExportProcess(int32_t year, int32_t reportTo);
AvetmissExportProcess* makeNationalExportProcess(int32_t year);
// The current year (of the local date when the builder runs).
AvetmissExportProcess* makeAPLExportProcess(int32_t reportTo);
AvetmissExportProcess* makeBERTExportProcess(int32_t reportTo);
AvetmissExportProcess* makeCSQExportProcess(int32_t reportTo);
// Always the year 2015: the setup page decides the year it reports.
AvetmissExportProcess* makeEReportingExportProcess(int32_t reportTo);
// The year left 0: the setup page sets it.
AvetmissExportProcess* makeRAPTExportProcess(int32_t reportTo);
// A continued draft: the detail of the history row, keeping its identity so that the run updates
// that row.
AvetmissExportProcess* makeAPLExportProcessFor(var::Identity* avetmiss);
AvetmissExportProcess* makeBERTExportProcessFor(var::Identity* avetmiss);
AvetmissExportProcess* makeCSQExportProcessFor(var::Identity* avetmiss);
