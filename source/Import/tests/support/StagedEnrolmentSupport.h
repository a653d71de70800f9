// Staged enrolments for the import tests: an enrolment over a data source named in the test (no
// application needed), module enrolments appended with their results and dates, and dates given
// as "yyyy-mm-dd" texts.
#pragma once

#include <cstdio>
#include <string>

#include "Import/ImportEnrolment.h"
#include "Import/ImportOptions.h"
#include "definition/schemaHandles.h"

namespace stagedenrolment {

// The date of a "yyyy-mm-dd" text; a null or empty text gives NULL.
inline void setDate(odbc::Date& date, const char* text)
{
    int year = 0, month = 0, day = 0;
    if (text == nullptr || *text == '\0' || std::sscanf(text, "%d-%d-%d", &year, &month, &day) != 3) {
        date.setNull();
        return;
    }
    date.setYear(year);
    date.setMonth(month);
    date.setDay(day);
}

inline com::Clock clockOf(const char* text)
{
    odbc::Date date;
    setDate(date, text);
    return date.isNull() ? com::Clock() : date.clock();
}

// "dd/mm/yyyy", or "-" for none.
inline std::string textOf(const com::Clock& clock)
{
    if (clock.isNull())
        return "-";
    odbc::Date date;
    date.setClock(clock);
    return date.toText().text();
}

inline std::string textOf(const odbc::Date& date) { return date.isNull() ? "-" : std::string(date.toText().text()); }

// The identifier of a status item, or "-" without one.
inline std::string statusName(const framework::ModelOfChoiceItem* item)
{
    struct Named {
        const framework::ModelOfChoiceItem* item;
        const char* name;
    };
    const Named names[] = {
        {CHOICE(EnrolmentStatus, enrolled), "enrolled"},
        {CHOICE(EnrolmentStatus, training), "training"},
        {CHOICE(EnrolmentStatus, completedSuccessfully), "completedSuccessfully"},
        {CHOICE(EnrolmentStatus, completedUnsuccessfully), "completedUnsuccessfully"},
        {CHOICE(EnrolmentStatus, cancelled), "cancelled"},
        {CHOICE(EnrolmentStatus, didNotStart), "didNotStart"},
        {CHOICE(ModuleEnrolmentStatus, proposed), "proposed"},
        {CHOICE(ModuleEnrolmentStatus, training), "training"},
        {CHOICE(ModuleEnrolmentStatus, withdrawn), "withdrawn"},
        {CHOICE(ModuleEnrolmentStatus, assessed), "assessed"},
        {CHOICE(ModuleEnrolmentStatus, didNotStart), "didNotStart"},
    };
    for (const Named& each : names)
        if (each.item == item)
            return each.name;
    return item == nullptr ? "-" : "other";
}

// An enrolment over a data source of the name given, without an application.
class StagedEnrolment : public ImportEnrolment {
public:
    explicit StagedEnrolment(ImportOptions* options, const char* dataSource = "Training")
        : ImportEnrolment(options, com::String(dataSource))
    {
        prepareUsage();
    }

    // A new module enrolment of that result kind and those dates, at delivery location 1; the
    // enrolment holds the only reference.
    ImportModuleEnrolment& addModule(int32_t kind, const char* start, const char* end)
    {
        com::Retained<ImportModuleEnrolment> module;
        module.adopt(new ImportModuleEnrolment());
        module->deliveryLocationIdentity = 1;
        module->kind = kind;
        setDate(module->actualStartDate, start);
        setDate(module->actualEndDate, end);
        add(module.get());
        return *module;
    }
};

}  // namespace stagedenrolment
