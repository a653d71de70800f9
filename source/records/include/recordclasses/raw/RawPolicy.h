// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Policy with its values as plain as they are stored.
class RawPolicy : public fabrication::Record {
public:
    RawPolicy();
    // The override compiles because the destructor of Record is virtual, so deleting a RawPolicy
    // through a Record pointer also destroys the values below. They are members held by value, so
    // a pointer or reference to one must not outlive the row.
    ~RawPolicy() override;

    fabrication::BooleanValue academicTranscript;
    // A date, not a flag, although it sits between two flags that share its prefix. The
    // statementOfAttendance and statementOfParticipation groups have the same three parts: a flag,
    // a NotSentSince date and a Numbers flag.
    fabrication::DateValue academicTranscriptNotSentSince;
    fabrication::BooleanValue academicTranscriptNumbers;
    fabrication::BooleanValue administrationPayment;
    fabrication::BooleanValue agent;
    fabrication::BooleanValue apprenticeshipCentre;
    fabrication::BooleanValue apprenticeshipDates;
    fabrication::BooleanValue brand;
    // The certificate group has this date and a Numbers flag but no plain certificate flag to read
    // alongside them, unlike academicTranscript.
    fabrication::DateValue certificateNotSentSince;
    fabrication::BooleanValue certificateNumbers;
    fabrication::BooleanValue certificatePrintDirect;
    fabrication::BooleanValue certificatePrintOnSave;
    fabrication::BooleanValue concessionReference;
    fabrication::BooleanValue currentEmployer;
    fabrication::BooleanValue email;
    fabrication::BooleanValue employee;
    fabrication::BooleanValue employer;
    fabrication::BooleanValue employerAsDeliveryLocation;
    fabrication::BooleanValue employerContact;
    fabrication::BooleanValue employerEvent;
    fabrication::BooleanValue employerGroup;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::BooleanValue employmentAgency;
    fabrication::BooleanValue enrolmentBasedOn;
    fabrication::BooleanValue enrolmentLink;
    fabrication::BooleanValue enrolmentNonAvetmiss;
    fabrication::BooleanValue enrolmentSurvey;
    // Holds a number, while the names around it are mostly flags, so it can't be read as a yes or
    // no.
    fabrication::NumberValue eventBackDated;
    fabrication::DateValue evidenceVerifiedSince;
    fabrication::NumberValue generateTrainingPlanRevisedMonths;
    fabrication::BooleanValue industry;
    // This and the next two are separate values rather than one ChoiceValue, so the declaration
    // does not make them exclusive. Code that reads one should not infer the other two from it.
    fabrication::BooleanValue intakeGroup;
    fabrication::BooleanValue intakeNotGroup;
    fabrication::BooleanValue intakeOrGroup;
    fabrication::BooleanValue invoiceAutomaticPayment;
    // A count, whereas invoiceDueSince just below is a date; the two share a prefix but not a
    // type.
    fabrication::NumberValue invoiceDueDays;
    fabrication::DateValue invoiceDueSince;
    fabrication::BooleanValue invoiceNumbers;
    fabrication::BooleanValue invoiceReferences;
    fabrication::BooleanValue invoiceToEmployer;
    fabrication::BooleanValue letter;
    fabrication::BooleanValue letterNotSent;
    fabrication::BooleanValue moduleRefresher;
    fabrication::BooleanValue placement;
    fabrication::BooleanValue preEnrolment;
    fabrication::BooleanValue preFundingRequired;
    fabrication::BooleanValue program;
    fabrication::BooleanValue raptEvidenceViaInterimMark;
    fabrication::BooleanValue receiptNumbers;
    fabrication::BooleanValue reportToNCVER;
    fabrication::BooleanValue school;
    fabrication::BooleanValue simpleDates;
    fabrication::BooleanValue sms;
    fabrication::StringValue smsDomain;
    // Attainment has this flag in place of a plain statementOfAttainment one, so code written for
    // the attendance or participation group does not carry over by swapping the prefix.
    fabrication::BooleanValue statementOfAttainmentMultiple;
    fabrication::DateValue statementOfAttainmentNotSentSince;
    fabrication::BooleanValue statementOfAttainmentNumbers;
    fabrication::BooleanValue statementOfAttendance;
    fabrication::DateValue statementOfAttendanceNotSentSince;
    fabrication::BooleanValue statementOfAttendanceNumbers;
    fabrication::BooleanValue statementOfParticipation;
    fabrication::DateValue statementOfParticipationNotSentSince;
    fabrication::BooleanValue statementOfParticipationNumbers;
    fabrication::BooleanValue studentAddressesAreMandatory;
    fabrication::BooleanValue studentAvetmissNotSpecified;
    fabrication::BooleanValue studyMode;
    fabrication::BooleanValue subcontractor;
    fabrication::BooleanValue suspendActiveWithdrawn;
    fabrication::BooleanValue suspendRemainingDidNotStart;
    fabrication::BooleanValue task;
    fabrication::BooleanValue tfn;
    fabrication::BooleanValue trainerDefault;
    fabrication::BooleanValue trainingPlanMethod;
    fabrication::BooleanValue tuitionFeeDefaultToZero;
    fabrication::BooleanValue tuitionFeeRate;
    fabrication::BooleanValue tuitionFeeRateEachYear;
    fabrication::BooleanValue usiAllowSingleDayExemption;
    // A choice rather than a flag, as is usiToIssue. The two are stored apart, so enrolling and
    // issuing can hold different settings, while usiAllowSingleDayExemption is a plain flag.
    fabrication::ChoiceValue usiToEnrol;
    fabrication::ChoiceValue usiToIssue;
    fabrication::BooleanValue vetFeeHelp;
    // Text rather than a NumberValue, and separate from the vetFeeHelp flag, so one can be set
    // without the other.
    fabrication::StringValue vetFeeHelpNumber;
    fabrication::BooleanValue vetFeeHelpSeparate;
    fabrication::BooleanValue vetInSchools;
    fabrication::BooleanValue victorianStudentNumber;
};
