#include "AvetmissExport/AvetmissExportSetup.h"

#include "Application/Permissions.h"
#include "AvetmissExport/AvetmissExport.h"
#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/AvetmissState.h"

namespace avetmisssetup {

namespace {

com::String dayText(int day, int month, int year) { return com::String::formatted("%02d/%02d/%04d", day, month, year); }

// The remembered numbers and flags of the detail, by their keys in the stored order.
struct NumberKey {
    const char* key;
    std::int32_t AvetmissExportDetail::*field;
};
struct FlagKey {
    const char* key;
    bool AvetmissExportDetail::*field;
};
struct CodeKey {
    const char* key;
    com::String AvetmissExportDetail::*field;
};

constexpr NumberKey numberKeys[] = {
    {"extendProposedByMonths", &AvetmissExportDetail::extendProposedByMonths},
    {"unmarkedDays", &AvetmissExportDetail::unmarkedDays},
    {"studentContributionFeeDelayDays", &AvetmissExportDetail::studentContributionFeeDelayDays},
    {"tuitionFeeRateDelayDays", &AvetmissExportDetail::tuitionFeeRateDelayDays},
};
constexpr FlagKey flagKeys[] = {
    {"studentContributionFeeError", &AvetmissExportDetail::studentContributionFeeError},
    {"kadastraError", &AvetmissExportDetail::kadastraError},
    {"tuitionFeeRateError", &AvetmissExportDetail::tuitionFeeRateError},
    {"invoiceMultipleError", &AvetmissExportDetail::invoiceMultipleError},
    {"industryOfEmploymentError", &AvetmissExportDetail::industryOfEmploymentError},
    {"occupationError", &AvetmissExportDetail::occupationError},
    {"recognitionError", &AvetmissExportDetail::recognitionError},
};
constexpr CodeKey codeKeys[] = {
    {"industryOfEmploymentDefault", &AvetmissExportDetail::industryOfEmploymentDefault},
    {"occupationDefault", &AvetmissExportDetail::occupationDefault},
    {"recognitionDefault", &AvetmissExportDetail::recognitionDefault},
};

bool isNational(const AvetmissExportDetail& detail)
{
    return detail.system.identity() == avetmiss::AvetmissState::NCVER;
}

const char* stateKey(const ReportToTable& bodies, int index) { return bodies.stateByIndex(index).lowerCamelName(); }

}  // namespace

avetmiss::AvetmissRelease releaseForYear(std::int32_t year, bool forced)
{
    if (forced)
        return avetmiss::AvetmissRelease(2);
    if (year <= 2013)
        return avetmiss::AvetmissRelease(1);
    return avetmiss::AvetmissRelease(year <= 2017 ? 2 : 3);
}

void settleRun(AvetmissExportDetail& detail, std::int32_t reportTo, const avetmiss::AvetmissState& state,
               std::int32_t year, const framework::ModelOfChoiceItem* asOf, bool forced, const com::Calendar& today)
{
    detail.reportTo = reportTo;
    detail.system = state.system();
    detail.year = year;
    detail.release = releaseForYear(year, forced);
    detail.setAsOf(year < today.year ? schema::item::AvetmissSetupAsOf_endOfYear : asOf);
    detail.includeNotStarted = state.value() == avetmiss::AvetmissState::Qld;
}

PeriodMarks periodMarks(const framework::ModelOfChoiceItem* asOf, std::int32_t year, const com::Calendar& today)
{
    if (year < today.year || asOf == schema::item::AvetmissSetupAsOf_endOfYear)
        return {dayText(31, 12, year), dayText(1, 1, year + 1)};
    if (asOf == schema::item::AvetmissSetupAsOf_quarter1)
        return {dayText(31, 3, year), dayText(1, 4, year)};
    if (asOf == schema::item::AvetmissSetupAsOf_quarter2)
        return {dayText(30, 6, year), dayText(1, 7, year)};
    if (asOf == schema::item::AvetmissSetupAsOf_quarter3)
        return {dayText(30, 9, year), dayText(1, 10, year)};
    com::Calendar tomorrow = today;
    tomorrow.addDays(1);
    return {dayText(today.day, today.month, today.year), dayText(tomorrow.day, tomorrow.month, tomorrow.year)};
}

void readSettings(const json::JsonObject& settings, AvetmissExportDetail& detail, const ReportToTable& bodies)
{
    for (const NumberKey& each : numberKeys)
        settings.findNumber(detail.*each.field, each.key);
    for (const FlagKey& each : flagKeys)
        settings.findBoolean(detail.*each.field, each.key);
    for (const CodeKey& each : codeKeys)
        settings.findString(detail.*each.field, each.key);
    com::String source;
    if (settings.findString(source, "enrolmentDate")) {
        if (source == "vanto")
            detail.enrolmentDateOrPayment = 1;
        else if (source == "payment-received")
            detail.enrolmentDateOrPayment = 0;
    }
    const json::JsonObject* include = nullptr;
    if (isNational(detail) && settings.findObject(include, "include"))
        for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index) {
            com::String name;
            framework::ModelOfChoiceItem* item = nullptr;
            com::Atom* atom = nullptr;
            if (include->findString(name, stateKey(bodies, index)) &&
                com::Atom::alloc(atom, name.text(), name.length(), false) &&
                schema::AvetmissSetupInclude_->findItemByName(item, atom))
                detail.include[index] = item;
        }
    settings.findNumber(detail.usiDays, "usiDays");
}

void writeSettings(json::JsonObject& settings, const AvetmissExportDetail& detail, const ReportToTable& bodies)
{
    for (const NumberKey& each : numberKeys)
        settings.replaceNumber(each.key, detail.*each.field);
    for (const FlagKey& each : flagKeys)
        settings.replaceBoolean(each.key, detail.*each.field);
    for (const CodeKey& each : codeKeys)
        settings.replaceString(each.key, detail.*each.field);
    settings.replaceString("enrolmentDate",
                           com::String(detail.enrolmentDateOrPayment == 1 ? "vanto" : "payment-received"));
    settings.replaceNumber("usiDays", detail.usiDays);
    if (!isNational(detail))
        return;
    json::JsonObject* include = nullptr;
    if (!settings.findObject(include, "include")) {
        include = json::JsonObject::create();
        settings.replace("include", include);
    }
    for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index) {
        const framework::ModelOfChoiceItem* item = detail.include[index];
        if (bodies.stateByIndex(index).value() == avetmiss::AvetmissState::NCVER)
            item = schema::item::AvetmissSetupInclude_everything;
        else if (item == nullptr)
            item = schema::item::AvetmissSetupInclude_nothing;
        include->replaceString(stateKey(bodies, index), com::String(item->name()->text()));
    }
}

}  // namespace avetmisssetup
