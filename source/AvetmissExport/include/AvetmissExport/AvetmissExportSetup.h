// What the setup page of the national and state collections decides beside its form: the release
// an export of a year uses, the period end and export-as dates it shows, and the choices it
// remembers between exports as one JSON object in the settings store under "AvetmissExportSetupPage".
//
// The remembered choices are read into and written from an export detail. Year, report-to, period
// and "Force Release?" are never part of them: they come from the detail each time. Reading takes
// only keys of the right JSON type (a key of another type, or an include name that names no item
// of AvetmissSetupInclude, leaves the value as it was), and writing keeps every key of the stored
// object that it does not write. Data layer: no toolkit; any thread, one detail at a time.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "values/AvetmissSystem.h"
#include "values/comCalendar.h"

class AvetmissExportDetail;
class AvetmissSetupAlter;
namespace avetmiss {
class AvetmissState;
}
class ReportToTable;
namespace framework {
class ModelOfChoiceItem;
}
namespace json {
class JsonObject;
}

namespace avetmisssetup {

inline constexpr const char* SettingsName = "AvetmissExportSetupPage";

// Release 7.0 when forced; otherwise 6.1 up to 2013, 7.0 from 2014 to 2017, 8.0 from 2018.
avetmiss::AvetmissRelease releaseForYear(std::int32_t year, bool forced);

// The run of the export from the page's choices: the report-to, its state's system, the year and
// its release, the period (the end of year for a year before today's, whatever was chosen), and
// the not-started module enrolments for Queensland alone. The release is forced only where the
// installation offers it.
void settleRun(AvetmissExportDetail& detail, std::int32_t reportTo, const avetmiss::AvetmissState& state,
               std::int32_t year, const framework::ModelOfChoiceItem* asOf, bool forced, const com::Calendar& today);

// The dates the page shows beside the period and the extension, as "dd/mm/yyyy".
struct PeriodMarks {
    com::String periodEnd;
    com::String exportAs;
};
// A year before today's is the end of that year whatever the period; otherwise a quarter or the
// end of the chosen year, or today and tomorrow for `today` (or no period). The chosen year's
// quarter dates are shown, since those are the ones the export uses.
PeriodMarks periodMarks(const framework::ModelOfChoiceItem* asOf, std::int32_t year, const com::Calendar& today);

// The include item a stored object names under the state key of a body; none when the object has
// no such member or it names no item of AvetmissSetupInclude.
const framework::ModelOfChoiceItem* storedInclude(const json::JsonObject& settings, const char* stateKey);

// The stored choices over the setup form's fields, a code by its text, and the payment source of
// "enrolmentDate"; the includes are the page's, as each body's include lives beside the form.
void readSettings(const json::JsonObject& settings, AvetmissSetupAlter& form);
// The form's remembered choices into the detail (the run's own values are settleRun's), an empty
// field as 0 or no, whether or not the page showed its row.
void copyChoices(const AvetmissSetupAlter& form, AvetmissExportDetail& detail);

// The stored choices over the detail's values. The includes are read only for a national detail,
// by the state key of each report-to body of the list, at the body's index.
void readSettings(const json::JsonObject& settings, AvetmissExportDetail& detail, const ReportToTable& bodies);
// The detail's remembered values into the object, in the keys' order; for a national detail the
// "include" object too, one member per body by its state key (the national body's own always
// `everything`), made when the object has none.
void writeSettings(json::JsonObject& settings, const AvetmissExportDetail& detail, const ReportToTable& bodies);

}  // namespace avetmisssetup
