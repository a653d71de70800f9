/*
 * Moves the export choices between three holders: the stored JSON settings, the setup form and the
 * export detail. Three key tables drive the reading, copying and writing of most choices, while
 * the payment source, the USI days and the include choices are handled one by one. settleRun has
 * to come before writeSettings when the reported body may have changed, because the detail's
 * system decides whether the include choices are written. The release and the period follow from
 * the year, and both settleRun and periodMarks treat a past year as closed.
 */
#include "AvetmissExport/AvetmissExportSetup.h"

#include "Application/Permissions.h"
#include "AvetmissExport/AvetmissExport.h"
#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "recordclasses/alter/AvetmissSetupAlter.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/AvetmissState.h"

namespace avetmisssetup {

namespace {

com::String dayText(int day, int month, int year) { return com::String::formatted("%02d/%02d/%04d", day, month, year); }

// The remembered numbers, flags and codes, by their keys in the stored order, with the detail's
// member and the form's field of each.
struct NumberKey {
    const char* key;
    std::int32_t AvetmissExportDetail::*detail;
    fabrication::NumberValue AvetmissSetupAlter::*form;
};
struct FlagKey {
    const char* key;
    bool AvetmissExportDetail::*detail;
    fabrication::BooleanValue AvetmissSetupAlter::*form;
};
struct CodeKey {
    const char* key;
    com::String AvetmissExportDetail::*detail;
    fabrication::ClassificationValue AvetmissSetupAlter::*form;
};

// A row added to one of these tables is at once read, copied from the form and written back. The
// key text is also the stored name, so after a change to it, values saved under the old key are no
// longer found.
constexpr NumberKey numberKeys[] = {
    {"extendProposedByMonths", &AvetmissExportDetail::extendProposedByMonths,
     &AvetmissSetupAlter::extendProposedByMonths},
    {"unmarkedDays", &AvetmissExportDetail::unmarkedDays, &AvetmissSetupAlter::unmarkedDays},
    {"studentContributionFeeDelayDays", &AvetmissExportDetail::studentContributionFeeDelayDays,
     &AvetmissSetupAlter::studentContributionFeeDelayDays},
    {"tuitionFeeRateDelayDays", &AvetmissExportDetail::tuitionFeeRateDelayDays,
     &AvetmissSetupAlter::tuitionFeeRateDelayDays},
};
constexpr FlagKey flagKeys[] = {
    {"studentContributionFeeError", &AvetmissExportDetail::studentContributionFeeError,
     &AvetmissSetupAlter::studentContributionFeeError},
    {"kadastraError", &AvetmissExportDetail::kadastraError, &AvetmissSetupAlter::kadastraError},
    {"tuitionFeeRateError", &AvetmissExportDetail::tuitionFeeRateError, &AvetmissSetupAlter::tuitionFeeRateError},
    {"invoiceMultipleError", &AvetmissExportDetail::invoiceMultipleError, &AvetmissSetupAlter::invoiceMultipleError},
    {"industryOfEmploymentError", &AvetmissExportDetail::industryOfEmploymentError,
     &AvetmissSetupAlter::industryOfEmploymentError},
    {"occupationError", &AvetmissExportDetail::occupationError, &AvetmissSetupAlter::occupationError},
    {"recognitionError", &AvetmissExportDetail::recognitionError, &AvetmissSetupAlter::recognitionError},
};
constexpr CodeKey codeKeys[] = {
    {"industryOfEmploymentDefault", &AvetmissExportDetail::industryOfEmploymentDefault,
     &AvetmissSetupAlter::industryOfEmploymentDefault},
    {"occupationDefault", &AvetmissExportDetail::occupationDefault, &AvetmissSetupAlter::occupationDefault},
    {"recognitionDefault", &AvetmissExportDetail::recognitionDefault, &AvetmissSetupAlter::recognitionDefault},
};

// The payment source of a stored "enrolmentDate": 1 for the program's enrolment date, 0 for
// payment events; false for a missing key or any other text.
bool storedSource(const json::JsonObject& settings, std::int32_t& source)
{
    // On false the source is left as it came in. That is why readSettings can pass the detail's
    // own field and ignore the result.
    com::String text;
    if (!settings.findString(text, "enrolmentDate"))
        return false;
    if (text == "vanto")
        source = 1;
    else if (text == "payment-received")
        source = 0;
    else
        return false;
    return true;
}

bool isNational(const AvetmissExportDetail& detail)
{
    return detail.system.identity() == avetmiss::AvetmissState::NCVER;
}

// The same name is the key for writing and for reading inside the stored "include" object, so a
// body's choice is found again even if its index in the table changes.
const char* stateKey(const ReportToTable& bodies, int index) { return bodies.stateByIndex(index).lowerCamelName(); }

}  // namespace

// Forcing wins over the year: 2013 gives release 1, 2014 to 2017 give 2 and 2018 gives 3, but
// forced, each of them gives 2.
avetmiss::AvetmissRelease releaseForYear(std::int32_t year, bool forced)
{
    if (forced)
        return avetmiss::AvetmissRelease(2);
    if (year <= 2013)
        return avetmiss::AvetmissRelease(1);
    return avetmiss::AvetmissRelease(year <= 2017 ? 2 : 3);
}

// Overwrites the run's basic facts and leaves the other choices to copyChoices. For a year before
// today's, the given period is ignored: with today in 2024, year 2023 and quarter 1 still settle
// on the end of the year.
void settleRun(AvetmissExportDetail& detail, std::int32_t reportTo, const avetmiss::AvetmissState& state,
               std::int32_t year, const framework::ModelOfChoiceItem* asOf, bool forced, const com::Calendar& today)
{
    detail.reportTo = reportTo;
    detail.system = state.system();
    detail.year = year;
    detail.release = releaseForYear(year, forced);
    detail.setAsOf(year < today.year ? schema::item::AvetmissSetupAsOf_endOfYear : asOf);
    // Assigned on each call rather than only switched on, so a detail first settled for Qld loses
    // the flag when it is settled again for another state.
    detail.includeNotStarted = state.value() == avetmiss::AvetmissState::Qld;
}

// Gives the last day of the period and the day after it, as text. With today in 2024, year 2023
// yields 31/12/2023 and 01/01/2024 whatever period is passed; year 2024 with quarter 2 yields
// 30/06/2024 and 01/07/2024.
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
    // Reached for each remaining period, a null one included. The dates then come from today alone
    // and the year plays no part. The next day is found with addDays because a plain day + 1 on 30
    // April would print 31/04.
    com::Calendar tomorrow = today;
    tomorrow.addDays(1);
    return {dayText(today.day, today.month, today.year), dayText(tomorrow.day, tomorrow.month, tomorrow.year)};
}

const framework::ModelOfChoiceItem* storedInclude(const json::JsonObject& settings, const char* stateKey)
{
    // Each test needs what the one before it found, so the chain stops at the first gap. A missing
    // object, a missing key and a name that matches no item all end in null, which callers take as
    // "keep the present choice".
    const json::JsonObject* include = nullptr;
    com::String name;
    framework::ModelOfChoiceItem* item = nullptr;
    com::Atom* atom = nullptr;
    if (settings.findObject(include, "include") && include->findString(name, stateKey) &&
        com::Atom::alloc(atom, name.text(), name.length(), false) &&
        schema::AvetmissSetupInclude_->findItemByName(item, atom))
        return item;
    return nullptr;
}

// The results of the find calls are not looked at, so what a field holds after a missing key rests
// with those calls. The detail's system must be set beforehand, as it decides whether the include
// choices are read.
void readSettings(const json::JsonObject& settings, AvetmissExportDetail& detail, const ReportToTable& bodies)
{
    for (const NumberKey& each : numberKeys)
        settings.findNumber(detail.*each.detail, each.key);
    for (const FlagKey& each : flagKeys)
        settings.findBoolean(detail.*each.detail, each.key);
    for (const CodeKey& each : codeKeys)
        settings.findString(detail.*each.detail, each.key);
    storedSource(settings, detail.enrolmentDateOrPayment);
    // The double bound keeps the index within both the table of bodies and the IncludeCount slots,
    // whichever is shorter. A body with no usable stored choice keeps the item it has.
    if (isNational(detail))
        for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index)
            if (const framework::ModelOfChoiceItem* item = storedInclude(settings, stateKey(bodies, index)))
                detail.include[index] = item;
    settings.findNumber(detail.usiDays, "usiDays");
}

// Sets a field only when its key is found, so the form's starting values survive for missing keys.
// The include choices are not part of the form's own fields here; the setup page loads them itself
// through storedInclude.
void readSettings(const json::JsonObject& settings, AvetmissSetupAlter& form)
{
    for (const NumberKey& each : numberKeys)
        if (std::int32_t number = 0; settings.findNumber(number, each.key))
            (form.*each.form).storage().set(number);
    for (const FlagKey& each : flagKeys)
        if (bool flag = false; settings.findBoolean(flag, each.key))
            (form.*each.form).storage().setBoolean(flag);
    for (const CodeKey& each : codeKeys)
        if (com::String code; settings.findString(code, each.key))
            (form.*each.form).set(code);
    if (std::int32_t source = 0; storedSource(settings, source))
        form.enrolmentDateOrPayment.storage().setBoolean(source == 1);
    if (std::int32_t days = 0; settings.findNumber(days, "usiDays"))
        form.usiDays.storage().set(days);
}

// Takes over only the remembered choices. The body, year, period and release come from settleRun,
// and the include choices are copied by the page.
void copyChoices(const AvetmissSetupAlter& form, AvetmissExportDetail& detail)
{
    // An empty field counts as 0 or no.
    for (const NumberKey& each : numberKeys)
        detail.*each.detail = (form.*each.form).storage().value();
    for (const FlagKey& each : flagKeys)
        detail.*each.detail = (form.*each.form).storage().isTrue();
    // Null is tested before the code is asked for, and an empty field overwrites an earlier code
    // in the detail with empty text.
    for (const CodeKey& each : codeKeys)
        detail.*each.detail = (form.*each.form).isNull() ? com::String("") : (form.*each.form).code();
    detail.enrolmentDateOrPayment = form.enrolmentDateOrPayment.storage().isTrue() ? 1 : 0;
    detail.usiDays = form.usiDays.storage().value();
}

// Replaces single keys within the given settings, so entries stored there under other keys stay as
// they are.
void writeSettings(json::JsonObject& settings, const AvetmissExportDetail& detail, const ReportToTable& bodies)
{
    for (const NumberKey& each : numberKeys)
        settings.replaceNumber(each.key, detail.*each.detail);
    for (const FlagKey& each : flagKeys)
        settings.replaceBoolean(each.key, detail.*each.detail);
    for (const CodeKey& each : codeKeys)
        settings.replaceString(each.key, detail.*each.detail);
    // Stored as a word rather than the number. 1 becomes "vanto" and each other value
    // "payment-received", the two words storedSource understands.
    settings.replaceString("enrolmentDate",
                           com::String(detail.enrolmentDateOrPayment == 1 ? "vanto" : "payment-received"));
    settings.replaceNumber("usiDays", detail.usiDays);
    // Leaving here for a state export keeps the include choices of an earlier national export in
    // the settings, ready for the next one.
    if (!isNational(detail))
        return;
    json::JsonObject* include = nullptr;
    if (!settings.findObject(include, "include")) {
        include = json::JsonObject::create();
        settings.replace("include", include);
    }
    for (int index = 0; index < bodies.count() && index < AvetmissExportDetail::IncludeCount; ++index) {
        // NCVER's own slot is stored as everything whatever the detail holds, and an empty slot as
        // nothing, so each body visited gets an explicit entry.
        const framework::ModelOfChoiceItem* item = detail.include[index];
        if (bodies.stateByIndex(index).value() == avetmiss::AvetmissState::NCVER)
            item = schema::item::AvetmissSetupInclude_everything;
        else if (item == nullptr)
            item = schema::item::AvetmissSetupInclude_nothing;
        // The item's name is stored because storedInclude looks the item up by name.
        include->replaceString(stateKey(bodies, index), com::String(item->name()->text()));
    }
}

}  // namespace avetmisssetup
