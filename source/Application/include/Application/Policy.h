// The organisation's policy: named switches, dates and numbers that turn features of the program
// on or off, stored as one JSON object (the settings "Policy" and "Features") and loaded at every
// sign-in. A value whose member the object lacks keeps its default and is marked as not set, so
// that a value the organisation never chose can still take one from elsewhere.
//
// One object for each application (Policy::global()), read by the pages on the GUI thread and
// loaded by the sign-in while no page reads it.
#pragma once

#include <cstdint>

#include "formats/Json.h"

class Policy {
public:
    enum Switch {
        preEnrolment,
        enrolmentNonAvetmiss,
        agent,
        task,
        apprenticeshipDates,
        vetInSchools,
        employerIsPlacement,
        subcontractor,
        placement,
        vetFeeHelp,
        statementOfAttendance,
        statementOfParticipation,
        academicTranscript,
        letter,
        letterNotSent,
        reportToNCVER,
        victorianStudentNumber,
        moduleRefresher,
        employerGroup,
        employer,
        school,
        industry,
        intakeNotGroup,
        intakeGroup,
        trainingPlanMethod,
        studyMode,
        apprenticeshipCentre,
        enrolmentSurvey,
        invoiceNumbers,
        invoiceReferences,
        tuitionFeeRateEachYear,
        administrationPayment,
        tfn,
        employee,
        currentEmployer,
        studentAddressesAreMandatory,
        studentAvetmissNotSpecified,
        trainerDefault,
        invoiceAutomaticPayment,
        brand,
        concessionReference,
        employerContact,
        employmentAgency,
        enrolmentLink,
        program,
        tuitionFeeDefaultToZero,
        enrolmentBasedOn,
        suspendActiveWithdrawn,
        suspendRemainingDidNotStart,
        tuitionFeeRate,
        // The default of "Simple Dates?" in the template editors.
        simpleDates,
        // A new certificate prints when it is saved, and straight to the printer.
        certificatePrintOnSave,
        certificatePrintDirect,
        // "Ask if {Invoice.employerInvoiced}": every invoice asks whether the employer is invoiced.
        invoiceToEmployer,
        // Document numbers: certificates, transcripts and statements of attainment are numbered
        // unless the policy says otherwise, statements of attendance and participation only when
        // it says so.
        certificateNumbers,
        academicTranscriptNumbers,
        statementOfAttainmentNumbers,
        statementOfAttendanceNumbers,
        statementOfParticipationNumbers,
        // A further final statement of attainment may follow a final one.
        statementOfAttainmentMultiple,
        // An enrolment that starts and ends on one day needs no student identifier for its award.
        usiAllowSingleDayExemption,
        // Every payment carries a receipt number.
        receiptNumbers,
        // A RAPT unit in training without a mark reports its evidence as under way.
        raptEvidenceViaInterimMark,
        SwitchCount
    };
    enum Date {
        invoiceDueSince,
        evidenceVerifiedSince,
        certificateNotSentSince,
        statementOfAttainmentNotSentSince,
        statementOfAttendanceNotSentSince,
        statementOfParticipationNotSentSince,
        academicTranscriptNotSentSince,
        DateCount
    };
    // What an award needs of the student's identifier: nothing, that it exists, or that it was
    // verified. Stored as the item name of its choice ("no", "exist", "verified").
    enum class UsiRequired { no, exist, verified };
    static constexpr int DefaultInvoiceDueDays = 30;
    static constexpr int DefaultEventBackDated = 30;
    static constexpr int DefaultGenerateTrainingPlanRevisedMonths = 1;

    // Every value at its default.
    Policy() { load(nullptr); }

    static Policy& global();
    // The switch's value while the policy does not set it.
    static bool defaultOf(Switch value);
    // The member name of a switch or date, as stored.
    static const char* name(Switch value);
    static const char* name(Date value);

    // Every value from its member, or its default (not set) when the object lacks it or holds
    // another kind of value; null gives every default.
    void load(const json::JsonObject* object);

    bool get(Switch value) const { return _switches[value]; }
    bool isSet(Switch value) const { return _switchSet[value]; }
    // A date as a day number (com::Calendar's), 0 when not set.
    std::int32_t get(Date value) const { return _dates[value]; }
    int invoiceDueDays() const { return _invoiceDueDays; }
    // An item name the choice lacks, or none, asks for nothing.
    UsiRequired usiToIssue() const { return _usiToIssue; }
    // How many days an event may be dated before today without a warning; 0 warns of none.
    int eventBackDated() const { return _eventBackDated; }
    // The months of the proposed end of every module a generated revised training plan schedules:
    // 1 to 99, as the proposed end of a module takes.
    int generateTrainingPlanRevisedMonths() const { return _generateTrainingPlanRevisedMonths; }
    bool intakesEnabled() const { return get(intakeNotGroup) || get(intakeGroup); }

    // A value from elsewhere (the NCVER export's set-up), taken only while the policy does not set
    // it itself.
    void offerTuitionFeeRateEachYear(bool value);
    void switchOnVetFeeHelp() { _switches[vetFeeHelp] = true; }

private:
    bool _switches[SwitchCount] = {};
    bool _switchSet[SwitchCount] = {};
    std::int32_t _dates[DateCount] = {};
    int _invoiceDueDays = DefaultInvoiceDueDays;
    int _eventBackDated = DefaultEventBackDated;
    int _generateTrainingPlanRevisedMonths = DefaultGenerateTrainingPlanRevisedMonths;
    UsiRequired _usiToIssue = UsiRequired::no;
};
