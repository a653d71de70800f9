#include "Application/Policy.h"

#include <algorithm>

#include "core/comException.h"
#include "core/comString.h"
#include "system/comApplication.h"
#include "values/comCalendar.h"

namespace {

constexpr const char* SwitchNames[Policy::SwitchCount] = {
    "preEnrolment",
    "enrolmentNonAvetmiss",
    "agent",
    "task",
    "apprenticeshipDates",
    "vetInSchools",
    "employerIsPlacement",
    "subcontractor",
    "placement",
    "vetFeeHelp",
    "statementOfAttendance",
    "statementOfParticipation",
    "academicTranscript",
    "letter",
    "letterNotSent",
    "reportToNCVER",
    "victorianStudentNumber",
    "moduleRefresher",
    "employerGroup",
    "employer",
    "school",
    "industry",
    "intakeNotGroup",
    "intakeGroup",
    "trainingPlanMethod",
    "studyMode",
    "apprenticeshipCentre",
    "enrolmentSurvey",
    "invoiceNumbers",
    "invoiceReferences",
    "tuitionFeeRateEachYear",
    "administrationPayment",
    "tfn",
    "employee",
    "currentEmployer",
    "studentAddressesAreMandatory",
    "studentAvetmissNotSpecified",
    "trainerDefault",
    "invoiceAutomaticPayment",
    "brand",
    "concessionReference",
    "employerContact",
    "employmentAgency",
    "enrolmentLink",
    "program",
    "tuitionFeeDefaultToZero",
    "enrolmentBasedOn",
    "suspendActiveWithdrawn",
    "suspendRemainingDidNotStart",
    "tuitionFeeRate",
    "simpleDates",
    "certificatePrintOnSave",
    "certificatePrintDirect",
    "invoiceToEmployer",
    "certificateNumbers",
    "academicTranscriptNumbers",
    "statementOfAttainmentNumbers",
    "statementOfAttendanceNumbers",
    "statementOfParticipationNumbers",
    "statementOfAttainmentMultiple",
    "usiAllowSingleDayExemption",
    "receiptNumbers",
    "raptEvidenceViaInterimMark",
};
constexpr const char* DateNames[Policy::DateCount] = {"invoiceDueSince",
                                                      "evidenceVerifiedSince",
                                                      "certificateNotSentSince",
                                                      "statementOfAttainmentNotSentSince",
                                                      "statementOfAttendanceNotSentSince",
                                                      "statementOfParticipationNotSentSince",
                                                      "academicTranscriptNotSentSince"};

// A date member: a day number, or an ISO date text; 0 otherwise.
std::int32_t dateOf(const json::JsonObject* object, const char* name)
{
    std::int32_t number = 0;
    if (object->findNumber(number, name))
        return number;
    com::String text;
    if (!object->findString(text, name) || text.isEmpty())
        return 0;
    try {
        com::Calendar date;
        date.setIsoDate(text.text());
        return date.isValidDate() ? date.dayNumber() : 0;
    } catch (com::Exception&) {
        return 0;
    }
}

}  // namespace

Policy& Policy::global()
{
    // The signed-in database's policy: the application's, so that a test's next application (or a
    // sign-in of another) starts from the defaults.
    static com::ApplicationLocal<Policy> policy;
    return policy.get();
}

const char* Policy::name(Switch value) { return SwitchNames[value]; }

bool Policy::defaultOf(Switch value)
{
    return value == certificateNumbers || value == academicTranscriptNumbers || value == statementOfAttainmentNumbers;
}

const char* Policy::name(Date value) { return DateNames[value]; }

void Policy::load(const json::JsonObject* object)
{
    for (int each = 0; each < SwitchCount; ++each) {
        bool value = false;
        _switchSet[each] = object && object->findBoolean(value, SwitchNames[each]);
        _switches[each] = _switchSet[each] ? value : defaultOf(static_cast<Switch>(each));
    }
    for (int each = 0; each < DateCount; ++each)
        _dates[each] = object ? dateOf(object, DateNames[each]) : 0;
    std::int32_t days = 0;
    _invoiceDueDays = object && object->findNumber(days, "invoiceDueDays") ? days : DefaultInvoiceDueDays;
    // A negative count would move the limit into the future and warn of every date.
    _eventBackDated = object && object->findNumber(days, "eventBackDated") ? std::max(days, 0) : DefaultEventBackDated;
    // A count the proposed end of a module cannot take (none, or more than 99 months) would store
    // generated modules the event editor refuses to save again.
    std::int32_t months = 0;
    _generateTrainingPlanRevisedMonths =
        object && object->findNumber(months, "generateTrainingPlanRevisedMonths") && months >= 1 && months <= 99
        ? months
        : DefaultGenerateTrainingPlanRevisedMonths;
    com::String required;
    _usiToIssue = UsiRequired::no;
    if (object && object->findString(required, "usiToIssue")) {
        if (required.equals("exist"))
            _usiToIssue = UsiRequired::exist;
        else if (required.equals("verified"))
            _usiToIssue = UsiRequired::verified;
    }
}

void Policy::offerTuitionFeeRateEachYear(bool value)
{
    if (!_switchSet[tuitionFeeRateEachYear])
        _switches[tuitionFeeRateEachYear] = value;
}
