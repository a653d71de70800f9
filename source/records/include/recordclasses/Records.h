// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// The record classes: a record over one table holding one value for each column it binds, in
// the order of the columns' names, with its extension parts first and its archive time last.
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "records/SuperValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "definition/schemaHandles.h"

// A row of AcademicTranscriptRule.
class AcademicTranscriptRuleAlter : public fabrication::Record {
public:
    AcademicTranscriptRuleAlter();
    ~AcademicTranscriptRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// A row of Agent.
class AgentAlter : public fabrication::Record {
public:
    AgentAlter();
    ~AgentAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue commission;
    fabrication::StringValue email;
    AgentGroupRefer group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::AddressValue overseasAddress;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of AgentGroup.
class AgentGroupAlter : public fabrication::Record {
public:
    AgentGroupAlter();
    ~AgentGroupAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of ApprenticeshipCentre.
class ApprenticeshipCentreAlter : public fabrication::Record {
public:
    ApprenticeshipCentreAlter();
    ~ApprenticeshipCentreAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of ArchiveBox.
class ArchiveBoxAlter : public fabrication::Record {
public:
    ArchiveBoxAlter();
    ~ArchiveBoxAlter() override;

    fabrication::StringValue name;
    fabrication::IdentifierValue number;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of AssessmentMethod.
class AssessmentMethodAlter : public fabrication::Record {
public:
    AssessmentMethodAlter();
    ~AssessmentMethodAlter() override;

    fabrication::StringValue key;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of AvetmissEnrolment.
class AvetmissEnrolmentAlter : public fabrication::Record {
public:
    AvetmissEnrolmentAlter();
    ~AvetmissEnrolmentAlter() override;

    fabrication::ReferValue avetmiss;
    EnrolmentRefer enrolment;
};

// A row of AvetmissFunding.
class AvetmissFundingAlter : public fabrication::Record {
public:
    AvetmissFundingAlter();
    ~AvetmissFundingAlter() override;

    fabrication::ReferValue avetmiss;
    FundingTypeRefer type;
};

// A row of Brand.
class BrandAlter : public fabrication::Record {
public:
    BrandAlter();
    ~BrandAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of BulkEventBulk.
class BulkEventBulkAlter : public fabrication::Record {
public:
    BulkEventBulkAlter();
    ~BulkEventBulkAlter() override;

    MarkRefer mark;
};

// A row of CancellationReason.
class CancellationReasonAlter : public fabrication::Record {
public:
    CancellationReasonAlter();
    ~CancellationReasonAlter() override;

    fabrication::BooleanValue formal;
    fabrication::StringValue name;
};

// A row of CertificateRule.
class CertificateRuleAlter : public fabrication::Record {
public:
    CertificateRuleAlter();
    ~CertificateRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// A row of CourseFolder.
class CourseFolderAlter : public fabrication::Record {
public:
    CourseFolderAlter();
    ~CourseFolderAlter() override;

    CourseRefer course;
    fabrication::StringValue name;
    fabrication::SequenceValue sequence;
};

// A row of CourseFolderHasModule.
class CourseFolderHasModuleAlter : public fabrication::Record {
public:
    CourseFolderHasModuleAlter();
    ~CourseFolderHasModuleAlter() override;

    CourseRefer course;
    CourseFolderRefer courseFolder;
    ModuleRefer module;
};

// A row of CourseHasUnitOfStudy.
class CourseHasUnitOfStudyAlter : public fabrication::Record {
public:
    CourseHasUnitOfStudyAlter();
    ~CourseHasUnitOfStudyAlter() override;

    CourseRefer course;
    UnitOfStudyRefer unitOfStudy;
};

// A row of CourseStudyMode.
class CourseStudyModeAlter : public fabrication::Record {
public:
    CourseStudyModeAlter();
    ~CourseStudyModeAlter() override;

    CourseRefer course;
    fabrication::StringValue duration;
    fabrication::StringValue studyLoad;
    StudyModeRefer studyMode;
};

// A row of DefaultFeaturePermission.
class DefaultFeaturePermissionAlter : public fabrication::Record {
public:
    DefaultFeaturePermissionAlter();
    ~DefaultFeaturePermissionAlter() override;

    fabrication::ChoiceValue execute;
    RoleRefer role;
    fabrication::SequenceValue sequence;
};

// A row of DefaultReportPermission.
class DefaultReportPermissionAlter : public fabrication::Record {
public:
    DefaultReportPermissionAlter();
    ~DefaultReportPermissionAlter() override;

    fabrication::ChoiceValue execute;
    RoleRefer role;
    fabrication::SequenceValue sequence;
};

// A row of DeliveryLocation.
class DeliveryLocationAlter : public fabrication::Record {
public:
    // The row of DeliveryLocationIsEmployer that extends this one.
    class IsEmployer : public fabrication::RecordExtend<DeliveryLocationAlter> {
    public:
        explicit IsEmployer(DeliveryLocationAlter& parent);
        ~IsEmployer() override;

        EmployerRefer employer;
    };

    DeliveryLocationAlter();
    ~DeliveryLocationAlter() override;

    IsEmployer isEmployer;
    fabrication::AddressValue address;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of DeliveryMethod.
class DeliveryMethodAlter : public fabrication::Record {
public:
    DeliveryMethodAlter();
    ~DeliveryMethodAlter() override;

    fabrication::ClassificationValue avetmiss7;
    fabrication::BooleanValue external;
    fabrication::ClassificationValue help;
    fabrication::BooleanValue internal;
    fabrication::StringValue key;
    fabrication::StringValue name;
    fabrication::ClassificationValue predominant;
    fabrication::ClassificationValue rapt7;
    fabrication::ClassificationValue raptPredominant;
    fabrication::ClassificationValue raptSupplementary1;
    fabrication::ClassificationValue raptSupplementary2;
    fabrication::BooleanValue workplace;
    fabrication::ArchivedValue archived;
};

// A row of EmailSettings.
class EmailSettingsAlter : public fabrication::Record {
public:
    EmailSettingsAlter();
    ~EmailSettingsAlter() override;

    fabrication::StringValue domain;
    fabrication::BooleanValue enabled;
    fabrication::StringValue key;
};

// A row of EmployerGroup.
class EmployerGroupAlter : public fabrication::Record {
public:
    EmployerGroupAlter();
    ~EmployerGroupAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of EventReferenceBook.
class EventReferenceBookAlter : public fabrication::Record {
public:
    EventReferenceBookAlter();
    ~EventReferenceBookAlter() override;

    fabrication::NumberValue size;
    fabrication::StringValue startsWith;
    EventReferenceTypeRefer type;
};

// A row of EventReferenceType.
class EventReferenceTypeAlter : public fabrication::Record {
public:
    EventReferenceTypeAlter();
    ~EventReferenceTypeAlter() override;

    fabrication::StringValue name;
};

// A row of FeaturePermission.
class FeaturePermissionAlter : public fabrication::Record {
public:
    FeaturePermissionAlter();
    ~FeaturePermissionAlter() override;

    fabrication::ChoiceValue execute;
    fabrication::ChoiceValue feature;
    RoleRefer role;
    fabrication::SequenceValue sequence;
};

// A row of HearAboutUs.
class HearAboutUsAlter : public fabrication::Record {
public:
    HearAboutUsAlter();
    ~HearAboutUsAlter() override;

    fabrication::StringValue name;
    fabrication::BooleanValue specify;
};

// A row of ImportOptions.
class ImportOptionsAlter : public fabrication::Record {
public:
    ImportOptionsAlter();
    ~ImportOptionsAlter() override;

    fabrication::AvetmissSystemValue avetmissSystem;
    fabrication::NumberValue cancelIfNoActivityForXMonths;
    fabrication::BooleanValue cancelIfNoLongerTraining;
    fabrication::BooleanValue didNotStartIfWithdrawnHoursIsZero;
    fabrication::BooleanValue didNotStartProposedInCancelled;
    fabrication::BooleanValue didNotStartProposedInCompletedSuccessfully;
    fabrication::BooleanValue didNotStartProposedInCompletedUnsuccessfully;
    fabrication::BooleanValue didNotStartStartedInCancelled;
    fabrication::BooleanValue didNotStartStartedInCompletedSuccessfully;
    fabrication::BooleanValue didNotStartStartedInCompletedUnsuccessfully;
    fabrication::BooleanValue mergeEnrolments;
    fabrication::BooleanValue singleModuleEnrolments;
    fabrication::BooleanValue unsuccessfulIfNoWithdrawn;
};

// A row of Industry.
class IndustryAlter : public fabrication::Record {
public:
    IndustryAlter();
    ~IndustryAlter() override;

    fabrication::StringValue name;
};

// A row of Intake.
class IntakeAlter : public fabrication::Record {
public:
    IntakeAlter();
    ~IntakeAlter() override;

    CourseRefer course;
    CourseTemplateRefer courseTemplate;
    DeliveryLocationRefer deliveryLocation;
    fabrication::DateValue finishDate;
    fabrication::ReferValue group;
    fabrication::StringValue identifier;
    fabrication::StringValue name;
    fabrication::StringValue slot;
    fabrication::DateValue startDate;
    CourseStudyModeRefer studyMode;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of LetterRule.
class LetterRuleAlter : public fabrication::Record {
public:
    LetterRuleAlter();
    ~LetterRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    LetterTypeRefer letter;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// A row of LetterType.
class LetterTypeAlter : public fabrication::Record {
public:
    LetterTypeAlter();
    ~LetterTypeAlter() override;

    fabrication::StringValue name;
    fabrication::DateValue notSentSince;
    fabrication::ArchivedValue archived;
};

// A row of Locadex.
class LocadexAlter : public fabrication::Record {
public:
    LocadexAlter();
    ~LocadexAlter() override;

    fabrication::BinaryValue data;
    fabrication::TimeValue updated;
};

// A row of Mark.
class MarkAlter : public fabrication::Record {
public:
    MarkAlter();
    ~MarkAlter() override;

    fabrication::StringValue code;
    fabrication::BooleanValue isSuccess;
    fabrication::StringValue name;
    fabrication::ClassificationValue outcome;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

// A row of OtherFee.
class OtherFeeAlter : public fabrication::Record {
public:
    OtherFeeAlter();
    ~OtherFeeAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Package.
class PackageAlter : public fabrication::Record {
public:
    PackageAlter();
    ~PackageAlter() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of Password.
class PasswordAlter : public fabrication::Record {
public:
    PasswordAlter();
    ~PasswordAlter() override;

    fabrication::StringValue change;
    fabrication::StringValue confirm;
    fabrication::BooleanValue isRequired;
    fabrication::StringValue verify;
};

// A row of PaymentMethod.
class PaymentMethodAlter : public fabrication::Record {
public:
    PaymentMethodAlter();
    ~PaymentMethodAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Placement.
class PlacementAlter : public fabrication::Record {
public:
    PlacementAlter();
    ~PlacementAlter() override;

    EmployerRefer at;
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    EnrolmentRefer enrolment;
};

// A row of Policy.
class PolicyAlter : public fabrication::Record {
public:
    PolicyAlter();
    ~PolicyAlter() override;

    fabrication::BooleanValue academicTranscript;
    fabrication::DateValue academicTranscriptNotSentSince;
    fabrication::BooleanValue academicTranscriptNumbers;
    fabrication::BooleanValue administrationPayment;
    fabrication::BooleanValue agent;
    fabrication::BooleanValue apprenticeshipCentre;
    fabrication::BooleanValue apprenticeshipDates;
    fabrication::BooleanValue brand;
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
    fabrication::NumberValue eventBackDated;
    fabrication::DateValue evidenceVerifiedSince;
    fabrication::NumberValue generateTrainingPlanRevisedMonths;
    fabrication::BooleanValue industry;
    fabrication::BooleanValue intakeGroup;
    fabrication::BooleanValue intakeNotGroup;
    fabrication::BooleanValue intakeOrGroup;
    fabrication::BooleanValue invoiceAutomaticPayment;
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
    fabrication::ChoiceValue usiToEnrol;
    fabrication::ChoiceValue usiToIssue;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::StringValue vetFeeHelpNumber;
    fabrication::BooleanValue vetFeeHelpSeparate;
    fabrication::BooleanValue vetInSchools;
    fabrication::BooleanValue victorianStudentNumber;
};

// A row of Program.
class ProgramAlter : public fabrication::Record {
public:
    ProgramAlter();
    ~ProgramAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of RefresherLetterSettings.
class RefresherLetterSettingsAlter : public fabrication::Record {
public:
    RefresherLetterSettingsAlter();
    ~RefresherLetterSettingsAlter() override;

    fabrication::NumberValue aheadCount;
    fabrication::ChoiceValue aheadType;
    fabrication::NumberValue contextCount;
    fabrication::ChoiceValue contextType;
    fabrication::NumberValue earlyCount;
    fabrication::ChoiceValue earlyType;
    fabrication::NumberValue missedCount;
    fabrication::ChoiceValue missedType;
};

// A row of Report.
class ReportAlter : public fabrication::Record {
public:
    // The row of ReportBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<ReportAlter> {
    public:
        explicit Builtin(ReportAlter& parent);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    ReportAlter();
    ~ReportAlter() override;

    Builtin builtin;
    fabrication::BooleanValue bulkOnly;
    fabrication::ReferValue current;
    fabrication::StringValue name;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

// A row of ReportPermission.
class ReportPermissionAlter : public fabrication::Record {
public:
    ReportPermissionAlter();
    ~ReportPermissionAlter() override;

    fabrication::ChoiceValue execute;
    ReportRefer report;
    RoleRefer role;
    fabrication::SequenceValue sequence;
};

// A row of SMSSettings.
class SMSSettingsAlter : public fabrication::Record {
public:
    SMSSettingsAlter();
    ~SMSSettingsAlter() override;

    fabrication::BooleanValue enabled;
    fabrication::StringValue key;
    fabrication::StringValue senderName;
    fabrication::StringValue senderNumber;
    fabrication::BooleanValue senderNumberOrName;
    fabrication::StringValue user;
};

// A row of School.
class SchoolAlter : public fabrication::Record {
public:
    SchoolAlter();
    ~SchoolAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ClassificationValue type;
    fabrication::StringValue waSchoolNumber;
    fabrication::ArchivedValue archived;
};

// A row of Session.
class SessionAlter : public fabrication::Record {
public:
    SessionAlter();
    ~SessionAlter() override;

    fabrication::TimeValue heartbeat;
    fabrication::TimeValue start;
    UserRefer user;
};

// A row of StatementOfAttainmentRule.
class StatementOfAttainmentRuleAlter : public fabrication::Record {
public:
    StatementOfAttainmentRuleAlter();
    ~StatementOfAttainmentRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// A row of StatementOfAttendanceRule.
class StatementOfAttendanceRuleAlter : public fabrication::Record {
public:
    StatementOfAttendanceRuleAlter();
    ~StatementOfAttendanceRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// A row of StatementOfParticipationRule.
class StatementOfParticipationRuleAlter : public fabrication::Record {
public:
    StatementOfParticipationRuleAlter();
    ~StatementOfParticipationRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};

// A row of StudyMode.
class StudyModeAlter : public fabrication::Record {
public:
    StudyModeAlter();
    ~StudyModeAlter() override;

    fabrication::StringValue name;
};

// A row of Subcontractor.
class SubcontractorAlter : public fabrication::Record {
public:
    SubcontractorAlter();
    ~SubcontractorAlter() override;

    fabrication::StringValue abn;
    fabrication::StringValue name;
};

// A row of Title.
class TitleAlter : public fabrication::Record {
public:
    TitleAlter();
    ~TitleAlter() override;

    fabrication::BooleanValue eftsl;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetFeeHelpUc;
};

// A row of TrainingOrganisation.
class TrainingOrganisationAlter : public fabrication::Record {
public:
    TrainingOrganisationAlter();
    ~TrainingOrganisationAlter() override;

    fabrication::StringValue abn;
    fabrication::AddressValue address;
    fabrication::StringValue contact;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ContentValue summary;
    fabrication::ClassificationValue type;
};

// A row of TrainingPlan.
class TrainingPlanAlter : public fabrication::Record {
public:
    TrainingPlanAlter();
    ~TrainingPlanAlter() override;
};

// A row of TrainingPlanMethod.
class TrainingPlanMethodAlter : public fabrication::Record {
public:
    TrainingPlanMethodAlter();
    ~TrainingPlanMethodAlter() override;
};

// A row of UniqueStudentIdentifierContact.
class UniqueStudentIdentifierContactAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierContactAlter();
    ~UniqueStudentIdentifierContactAlter() override;

    fabrication::ClassificationValue countryOfBirth;
    fabrication::StringValue townOrCityOfBirth;
};

// A row of UniqueStudentIdentifierCreate.
class UniqueStudentIdentifierCreateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierCreateAlter();
    ~UniqueStudentIdentifierCreateAlter() override;

    fabrication::ChoiceValue documentType;
};

// A row of UniqueStudentIdentifierDriversLicence.
class UniqueStudentIdentifierDriversLicenceAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierDriversLicenceAlter();
    ~UniqueStudentIdentifierDriversLicenceAlter() override;

    fabrication::StringValue number;
    fabrication::StateValue state;
};

// A row of UniqueStudentIdentifierLocate.
class UniqueStudentIdentifierLocateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierLocateAlter();
    ~UniqueStudentIdentifierLocateAlter() override;

    fabrication::BooleanValue email;
    fabrication::BooleanValue givenName;
    fabrication::BooleanValue middleNames;
    fabrication::BooleanValue mobile;
    fabrication::BooleanValue townOrCityOfBirth;
};

// A row of UniqueStudentIdentifierPassport.
class UniqueStudentIdentifierPassportAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierPassportAlter();
    ~UniqueStudentIdentifierPassportAlter() override;

    fabrication::StringValue number;
};

// A row of UniqueStudentIdentifierSettings.
class UniqueStudentIdentifierSettingsAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierSettingsAlter();
    ~UniqueStudentIdentifierSettingsAlter() override;

    fabrication::BinaryValue keyStore;
    fabrication::NumberValue requestGenerator;
};

// A row of UniqueStudentIdentifierVisa.
class UniqueStudentIdentifierVisaAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierVisaAlter();
    ~UniqueStudentIdentifierVisaAlter() override;

    fabrication::StringValue passportNumber;
};

// A row of UnitOfStudyHasModule.
class UnitOfStudyHasModuleAlter : public fabrication::Record {
public:
    UnitOfStudyHasModuleAlter();
    ~UnitOfStudyHasModuleAlter() override;

    ModuleRefer module;
    UnitOfStudyRefer unitOfStudy;
};

// A row of VSRSettings.
class VSRSettingsAlter : public fabrication::Record {
public:
    VSRSettingsAlter();
    ~VSRSettingsAlter() override;

    fabrication::NumberValue dayDue;
    fabrication::StringValue pass;
    fabrication::StringValue user;
};

// A row of VetFeeHelpUcUnitOfStudy.
class VetFeeHelpUcUnitOfStudyAlter : public fabrication::Record {
public:
    VetFeeHelpUcUnitOfStudyAlter();
    ~VetFeeHelpUcUnitOfStudyAlter() override;

    fabrication::ChoiceValue mark;
    fabrication::ReferValue previous;
    fabrication::ReferValue submission;
    UnitOfStudyEnrolmentRefer unitOfStudy;
};

// A row of Word.
class WordAlter : public fabrication::Record {
public:
    WordAlter();
    ~WordAlter() override;

    fabrication::StringValue word;
};

// A row of XeroSettings.
class XeroSettingsAlter : public fabrication::Record {
public:
    XeroSettingsAlter();
    ~XeroSettingsAlter() override;

    fabrication::StringValue customerKey;
    fabrication::StringValue customerSecret;
    fabrication::BooleanValue enabled;
};

// A row of Course.
class CourseAlter : public fabrication::Record {
public:
    // A row of CourseSupersede that belongs to this one.
    class Supersede : public fabrication::RecordChild<CourseAlter> {
    public:
        explicit Supersede(CourseAlter& parent);
        ~Supersede() override;

        // The record this row belongs to, the list's prototype's too.
        CourseAlter& parentRecord() const { return _parent; }

        CourseRefer supersedes;

    private:
        CourseAlter& _parent;
    };

    CourseAlter();
    ~CourseAlter() override;

    fabrication::RecordChildren<CourseAlter, Supersede> supersedes;
    fabrication::ClassificationValue anzsco;
    CourseRefer basedOn;
    fabrication::ChoiceValue countAs;
    fabrication::NumberValue defaultUniqueSupervisedHours;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    IndustryRefer industry;
    fabrication::BooleanValue isVet;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    PackageRefer package;
    fabrication::ClassificationValue recognition;
    fabrication::ChoiceValue reportAs;
    fabrication::MemoValue suggestedWords;
    fabrication::ContentValue summary;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};

// A row of CourseTemplate.
class CourseTemplateAlter : public fabrication::Record {
public:
    // A row of CourseTemplateHasModule that belongs to this one.
    class Module : public fabrication::RecordChild<CourseTemplateAlter> {
    public:
        explicit Module(CourseTemplateAlter& parent);
        ~Module() override;

        // The record this row belongs to, the list's prototype's too.
        CourseTemplateAlter& parentRecord() const { return _parent; }

        TrainerRefer assignTrainer;
        CourseFolderRefer courseFolder;
        ModuleRefer module;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::NumberValue scheduledHours;
        UnitOfStudyRefer unitOfStudy;

    private:
        CourseTemplateAlter& _parent;
    };

    // A row of CourseTemplateHasUnitOfStudy that belongs to this one.
    class UnitOfStudy : public fabrication::RecordChild<CourseTemplateAlter> {
    public:
        explicit UnitOfStudy(CourseTemplateAlter& parent);
        ~UnitOfStudy() override;

        // The record this row belongs to, the list's prototype's too.
        CourseTemplateAlter& parentRecord() const { return _parent; }

        fabrication::DateValue censusDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        UnitOfStudyRefer unitOfStudy;

    private:
        CourseTemplateAlter& _parent;
    };

    CourseTemplateAlter();
    ~CourseTemplateAlter() override;

    fabrication::RecordChildren<CourseTemplateAlter, Module> modules;
    fabrication::RecordChildren<CourseTemplateAlter, UnitOfStudy> unitsOfStudy;
    TrainerRefer assignTrainer;
    fabrication::ClassificationValue attendance;
    fabrication::ChoiceValue behaviour;
    CourseRefer course;
    DeliveryLocationRefer deliveryLocation;
    DeliveryMethodRefer deliveryMethod;
    EmployerRefer employer;
    fabrication::DateValue enrolmentDate;
    FundingTypeRefer funding;
    IntakeRefer intake;
    MarkRefer mark;
    fabrication::StringValue name;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    ReportToRefer reportTo;
    fabrication::NumberValue uniqueSupervisedHours;
    fabrication::ArchivedValue archived;
};

// A row of CourseTemplateBulk.
class CourseTemplateBulkAlter : public fabrication::Record {
public:
    CourseTemplateBulkAlter();
    ~CourseTemplateBulkAlter() override;

    TrainerRefer assignTrainer;
    fabrication::BooleanValue assignTrainerChange;
    fabrication::BooleanValue proposedEndChange;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::BooleanValue proposedStartChange;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
};

// A row of CoursePricing.
class CoursePricingAlter : public fabrication::Record {
public:
    // A row of CoursePricingOtherFee that belongs to this one.
    class OtherFee : public fabrication::RecordChild<CoursePricingAlter> {
    public:
        explicit OtherFee(CoursePricingAlter& parent);
        ~OtherFee() override;

        // The record this row belongs to, the list's prototype's too.
        CoursePricingAlter& parentRecord() const { return _parent; }

        fabrication::MoneyValue amount;
        OtherFeeRefer type;

    private:
        CoursePricingAlter& _parent;
    };

    CoursePricingAlter();
    ~CoursePricingAlter() override;

    fabrication::RecordChildren<CoursePricingAlter, OtherFee> otherFees;
    CourseRefer course;
    fabrication::ChoiceValue creditTransferFeeMethod;
    fabrication::MoneyValue creditTransferFeeRate;
    fabrication::MoneyValue creditTransferFeeTotal;
    fabrication::StringValue name;
    fabrication::ChoiceValue resourceFeeMethod;
    fabrication::MoneyValue resourceFeeRate;
    fabrication::MoneyValue resourceFeeTotal;
    fabrication::ChoiceValue rplFeeMethod;
    fabrication::MoneyValue rplFeeRate;
    fabrication::MoneyValue rplFeeTotal;
    fabrication::ChoiceValue tuitionFeeMethod;
    fabrication::MoneyValue tuitionFeeRate;
    fabrication::MoneyValue tuitionFeeTotal;
    fabrication::ArchivedValue archived;
};

// A row of Module.
class ModuleAlter : public fabrication::Record {
public:
    // A row of ModuleSupersede that belongs to this one.
    class Supersede : public fabrication::RecordChild<ModuleAlter> {
    public:
        explicit Supersede(ModuleAlter& parent);
        ~Supersede() override;

        // The record this row belongs to, the list's prototype's too.
        ModuleAlter& parentRecord() const { return _parent; }

        fabrication::BooleanValue equivalent;
        ModuleRefer supersedes;

    private:
        ModuleAlter& _parent;
    };

    // A row of ModuleVariation that belongs to this one.
    class Variation : public fabrication::RecordChild<ModuleAlter> {
    public:
        explicit Variation(ModuleAlter& parent);
        ~Variation() override;

        // The record this row belongs to, the list's prototype's too.
        ModuleAlter& parentRecord() const { return _parent; }

        fabrication::NumberValue nominalHours;
        ReportToRefer reportTo;
        fabrication::NumberValue scheduledHours;

    private:
        ModuleAlter& _parent;
    };

    ModuleAlter();
    ~ModuleAlter() override;

    fabrication::RecordChildren<ModuleAlter, Supersede> supersedes;
    fabrication::RecordChildren<ModuleAlter, Variation> variations;
    ModuleRefer basedOn;
    fabrication::ChoiceValue countAs;
    AssessmentMethodRefer defaultAssessmentMethod;
    DeliveryMethodRefer defaultDeliveryMethod;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::BooleanValue isVet;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    PackageRefer package;
    fabrication::ChoiceValue reportAs;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue summary;
    fabrication::ClassificationValue type;
    fabrication::ArchivedValue archived;
};

// A row of ModuleRefresher.
class ModuleRefresherAlter : public fabrication::Record {
public:
    // A row of ModuleRefresherInclude that belongs to this one.
    class Include : public fabrication::RecordChild<ModuleRefresherAlter> {
    public:
        explicit Include(ModuleRefresherAlter& parent);
        ~Include() override;

        // The record this row belongs to, the list's prototype's too.
        ModuleRefresherAlter& parentRecord() const { return _parent; }

        ModuleRefresherRefer include;
        fabrication::BooleanValue isOptional;

    private:
        ModuleRefresherAlter& _parent;
    };

    ModuleRefresherAlter();
    ~ModuleRefresherAlter() override;

    fabrication::RecordChildren<ModuleRefresherAlter, Include> includes;
    ModuleRefer module;
    fabrication::NumberValue refreshCount;
    fabrication::ChoiceValue refreshType;
    fabrication::StringValue shortName;
    ModuleRefresherRefer supersededBy;
    fabrication::ArchivedValue archived;
};

// A row of FundingType.
class FundingTypeAlter : public fabrication::Record {
public:
    // A row of FundingTypeRule that belongs to this one.
    class Rule : public fabrication::RecordChild<FundingTypeAlter> {
    public:
        explicit Rule(FundingTypeAlter& parent);
        ~Rule() override;

        // The record this row belongs to, the list's prototype's too.
        FundingTypeAlter& parentRecord() const { return _parent; }

        fabrication::ClassificationValue code;
        fabrication::ClassificationValue codeNational;
        fabrication::DateValue fromDate;
        fabrication::StringValue purchasingContract;
        fabrication::StringValue purchasingSchedule;
        fabrication::DateValue thruDate;
        fabrication::ChoiceValue type;

    private:
        FundingTypeAlter& _parent;
    };

    FundingTypeAlter();
    ~FundingTypeAlter() override;

    fabrication::RecordChildren<FundingTypeAlter, Rule> rules;
    fabrication::StringValue bookingId;
    fabrication::ClassificationValue code;
    fabrication::ClassificationValue codeNational;
    fabrication::StringValue courseSiteId;
    fabrication::StringValue intakeNumber;
    fabrication::BooleanValue isAcquitted;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::BooleanValue isFundingRemoved;
    fabrication::StringValue name;
    fabrication::StringValue purchasingContract;
    fabrication::StringValue purchasingSchedule;
    ReportToRefer reportTo;
    fabrication::BooleanValue reportToAvetmiss;
    fabrication::ClassificationValue specificFunding;
    fabrication::StringValue specificFundingCode;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};

// A row of IntakeGroup.
class IntakeGroupAlter : public fabrication::Record {
public:
    // A row of Intake that belongs to this one.
    class Course : public fabrication::RecordChild<IntakeGroupAlter> {
    public:
        explicit Course(IntakeGroupAlter& parent);
        ~Course() override;

        // The record this row belongs to, the list's prototype's too.
        IntakeGroupAlter& parentRecord() const { return _parent; }

        CourseRefer course;
        CourseTemplateRefer courseTemplate;
        DeliveryLocationRefer deliveryLocation;
        fabrication::DateValue finishDate;
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::StringValue slot;
        fabrication::DateValue startDate;
        CourseStudyModeRefer studyMode;
        fabrication::ContentValue summary;

    private:
        IntakeGroupAlter& _parent;
    };

    IntakeGroupAlter();
    ~IntakeGroupAlter() override;

    fabrication::RecordChildren<IntakeGroupAlter, Course> courses;
    fabrication::DateValue finishDate;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::DateValue startDate;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of UnitOfStudy.
class UnitOfStudyAlter : public fabrication::Record {
public:
    UnitOfStudyAlter();
    ~UnitOfStudyAlter() override;

    fabrication::EFTSLValue eftsl;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue tuitionFeeSubsidised;
    fabrication::ArchivedValue archived;
};

// A row of Avetmiss.
class AvetmissAlter : public fabrication::Record {
public:
    AvetmissAlter();
    ~AvetmissAlter() override;

    fabrication::TimeValue exported;
    fabrication::BooleanValue isDraft;
    fabrication::AvetmissReleaseValue release;
    ReportToRefer reportTo;
    fabrication::AvetmissSystemValue system;
    fabrication::NumberValue year;
    fabrication::BinaryValue zip;
    fabrication::NumberValue zipSize;
};

// A row of AvetmissSetup.
class AvetmissSetupAlter : public fabrication::Record {
public:
    AvetmissSetupAlter();
    ~AvetmissSetupAlter() override;

    fabrication::ChoiceValue asOf;
    fabrication::BooleanValue eReportingRelease7;
    fabrication::BooleanValue enrolmentDateOrPayment;
    fabrication::NumberValue extendProposedByMonths;
    fabrication::BooleanValue forceRelease;
    fabrication::ChoiceValue include;
    fabrication::ClassificationValue industryOfEmploymentDefault;
    fabrication::BooleanValue industryOfEmploymentError;
    fabrication::BooleanValue invoiceError;
    fabrication::BooleanValue invoiceMultipleError;
    fabrication::BooleanValue isClaim;
    fabrication::BooleanValue kadastraError;
    fabrication::ClassificationValue occupationDefault;
    fabrication::BooleanValue occupationError;
    fabrication::ClassificationValue recognitionDefault;
    fabrication::BooleanValue recognitionError;
    ReportToRefer reportTo;
    fabrication::NumberValue studentContributionFeeDelayDays;
    fabrication::BooleanValue studentContributionFeeError;
    fabrication::NumberValue tuitionFeeRateDelayDays;
    fabrication::BooleanValue tuitionFeeRateError;
    fabrication::NumberValue unmarkedDays;
    fabrication::NumberValue usiDays;
    fabrication::NumberValue year;
};

// A row of AvetmissError.
class AvetmissErrorAlter : public fabrication::Record {
public:
    AvetmissErrorAlter();
    ~AvetmissErrorAlter() override;

    fabrication::ReferValue avetmiss;
    CourseRefer course;
    DeliveryLocationRefer deliveryLocation;
    EnrolmentRefer enrolment;
    fabrication::StringValue message;
    ModuleRefer module;
    ModuleEnrolmentRefer moduleEnrolment;
    StudentRefer student;
    fabrication::ChoiceValue type;
};

// A row of ReportTo.
class ReportToAlter : public fabrication::Record {
public:
    ReportToAlter();
    ~ReportToAlter() override;

    fabrication::IdentifierValue identifier;
    fabrication::AvetmissStateValue state;
    TrainingOrganisationRefer trainingOrganisation;
};

// A row of Search.
class SearchAlter : public fabrication::Record {
public:
    SearchAlter();
    ~SearchAlter() override;

    fabrication::BooleanValue active;
    AgentRefer agent;
    AgentGroupRefer agentGroup;
    ApprenticeshipCentreRefer apprenticeshipCentre;
    ArchiveBoxRefer archiveBox;
    AssessmentMethodRefer assessmentMethod;
    TrainerRefer assessor;
    CancellationReasonRefer cancellationReason;
    fabrication::ChoiceValue competencyCompletionState;
    ContactRefer contact;
    CourseRefer course;
    CourseFolderRefer courseFolder;
    CoursePricingRefer coursePricing;
    CourseTemplateRefer courseTemplate;
    fabrication::DateValue date;
    fabrication::DateValue datesFrom;
    fabrication::DateValue datesThru;
    fabrication::ChoiceValue datesType;
    DeliveryLocationRefer deliveryLocation;
    DeliveryMethodRefer deliveryMethod;
    fabrication::BooleanValue due;
    fabrication::NumberValue dueCount;
    fabrication::ChoiceValue dueType;
    EmployerRefer employer;
    ContactRefer employerContact;
    fabrication::BooleanValue employerCurrent;
    EmployerGroupRefer employerGroup;
    fabrication::BooleanValue employerIs;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::ChoiceValue enrolmentIs;
    fabrication::ChoiceValue enrolmentStatus;
    EventReferenceTypeRefer eventReferenceType;
    fabrication::BooleanValue exportAssessor;
    FundingTypeRefer fundingType;
    HearAboutUsRefer hearAboutUs;
    IndustryRefer industry;
    IntakeRefer intake;
    IntakeGroupRefer intakeGroup;
    fabrication::BooleanValue invoiceDue;
    LetterTypeRefer letterType;
    MarkRefer mark;
    fabrication::BooleanValue mergeEnrolment;
    ModuleRefer module;
    fabrication::ChoiceValue moduleEnrolmentIs;
    fabrication::ChoiceValue moduleEnrolmentStatus;
    ModuleRefresherRefer moduleRefresher;
    fabrication::NumberValue months;
    fabrication::StringValue number;
    fabrication::BooleanValue onlyAssessments;
    OtherFeeRefer otherFee;
    PackageRefer package;
    fabrication::StringValue password;
    PaymentMethodRefer paymentMethod;
    PersonRefer person;
    fabrication::ChoiceValue placementIs;
    fabrication::ChoiceValue preEnrolmentStatus;
    PreTaskRefer preTask;
    fabrication::ChoiceValue process;
    ProgramRefer program;
    fabrication::BooleanValue queenslandEmploymentSurvey;
    ReportRefer report;
    ReportToRefer reportTo;
    RoleRefer role;
    SchoolRefer school;
    fabrication::BooleanValue sent;
    fabrication::BooleanValue showWithdrawn;
    StudentRefer student;
    StudyModeRefer studyMode;
    SubcontractorRefer subcontractor;
    fabrication::BooleanValue successfulModules;
    TaskRefer task;
    TrainerRefer trainer;
    UnitOfStudyRefer unitOfStudy;
    fabrication::ChoiceValue unitOfStudyEnrolmentIs;
    fabrication::ChoiceValue unitOfStudyMark;
    UserRefer user;
    fabrication::BooleanValue usiExists;
    fabrication::BooleanValue usiVerified;
    fabrication::BooleanValue vetInSchools;
    fabrication::NumberValue year;
};

// A row of ReportVersion.
class ReportVersionAlter : public fabrication::Record {
public:
    // A row of ReportAsk that belongs to this one.
    class Ask : public fabrication::RecordChild<ReportVersionAlter> {
    public:
        explicit Ask(ReportVersionAlter& parent);
        ~Ask() override;

        // The record this row belongs to, the list's prototype's too.
        ReportVersionAlter& parentRecord() const { return _parent; }

        fabrication::StringValue name;
        fabrication::StringValue type;
        fabrication::StringValue typed;

    private:
        ReportVersionAlter& _parent;
    };

    ReportVersionAlter();
    ~ReportVersionAlter() override;

    fabrication::RecordChildren<ReportVersionAlter, Ask> asks;
    fabrication::MemoValue comment;
    ReportRefer report;
    fabrication::BinaryValue rtfGz;
    fabrication::NumberValue rtfSize;
    fabrication::TimeValue version;
};

// A row of PrepareReport.
class PrepareReportAlter : public fabrication::Record {
public:
    // A row of PrepareReportAsk that belongs to this one.
    class Ask : public fabrication::RecordChild<PrepareReportAlter> {
    public:
        explicit Ask(PrepareReportAlter& parent);
        ~Ask() override;

        // The record this row belongs to, the list's prototype's too.
        PrepareReportAlter& parentRecord() const { return _parent; }

        CourseRefer course;
        fabrication::DateValue date;
        EmployerRefer employer;
        EnrolmentRefer enrolment;
        IntakeRefer intake;
        IntakeGroupRefer intakeGroup;
        fabrication::StringValue string;
        StudentRefer student;
        fabrication::TimeValue time;
        TrainerRefer trainer;

    private:
        PrepareReportAlter& _parent;
    };

    PrepareReportAlter();
    ~PrepareReportAlter() override;

    fabrication::RecordChildren<PrepareReportAlter, Ask> asks;
};

// A row of Preference.
class PreferenceAlter : public fabrication::Record {
public:
    PreferenceAlter();
    ~PreferenceAlter() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
    UserRefer user;
};

// A row of Setting.
class SettingAlter : public fabrication::Record {
public:
    SettingAlter();
    ~SettingAlter() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
};

// A row of Modified.
class ModifiedAlter : public fabrication::Record {
public:
    ModifiedAlter();
    ~ModifiedAlter() override;

    UserRefer createdBy;
    UserRefer modifiedBy;
    fabrication::ArchivedValue archived;
};

// A row of Person.
class PersonAlter : public fabrication::Record {
public:
    // A row of PersonNames that belongs to this one.
    class Name : public fabrication::RecordChild<PersonAlter> {
    public:
        explicit Name(PersonAlter& parent);
        ~Name() override;

        // The record this row belongs to, the list's prototype's too.
        PersonAlter& parentRecord() const { return _parent; }

        WordRefer word;

    private:
        PersonAlter& _parent;
    };

    PersonAlter();
    // The super record of a row that extends this table's row.
    explicit PersonAlter(fabrication::SuperValue* owner);
    ~PersonAlter() override;

    void beforeSave(odbc::Transaction& transaction) override;

    fabrication::RecordChildren<PersonAlter, Name> names;
    fabrication::DateValue dob;
    fabrication::StringValue email;
    fabrication::StringValue emailAlternative;
    fabrication::ContentValue fullName;
    fabrication::ChoiceValue gender;
    fabrication::ContentValue givenNames;
    fabrication::StringValue homePhone;
    fabrication::StringValue mobile;
    fabrication::NamesValue name;
    fabrication::AddressValue postalAddress;
    fabrication::BooleanValue postalAsAbove;
    fabrication::AddressValue residentialAddress;
    fabrication::ContentValue shortName;
    fabrication::StringValue title;
    fabrication::StringValue workPhone;
};

// A row of Student.
class StudentAlter : public fabrication::Record {
public:
    // The row of CHESSN that extends this one.
    class Chessn : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit Chessn(StudentAlter& parent);
        ~Chessn() override;

        fabrication::StringValue chessn;
    };

    // The row of Employee that extends this one.
    class Employee : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit Employee(StudentAlter& parent);
        ~Employee() override;

        fabrication::StringValue number;
        fabrication::DateValue startDate;
    };

    // The row of TaxFileNumber that extends this one.
    class TaxFileNumber : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit TaxFileNumber(StudentAlter& parent);
        ~TaxFileNumber() override;

        fabrication::StringValue tfn;
    };

    // The row of UniqueStudentIdentifier that extends this one.
    class UniqueStudentIdentifier : public fabrication::RecordExtend<StudentAlter> {
    public:
        explicit UniqueStudentIdentifier(StudentAlter& parent);
        ~UniqueStudentIdentifier() override;

        fabrication::TimeValue created;
        fabrication::TimeValue printed;
        fabrication::StringValue usi;
        fabrication::TimeValue verified;
        UserRefer verifiedBy;
        fabrication::DateValue verifiedDob;
        fabrication::StringValue verifiedGivenName;
        fabrication::BooleanValue verifiedManually;
        fabrication::StringValue verifiedSurname;
    };

    StudentAlter();
    ~StudentAlter() override;

    Chessn chessn;
    Employee employee;
    TaxFileNumber taxFileNumber;
    UniqueStudentIdentifier uniqueStudentIdentifier;
    fabrication::ClassificationValue citizenship;
    fabrication::MemoValue comment;
    UserRefer createdBy;
    EmployerRefer currentEmployer;
    fabrication::IdentifierValue identifier;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of StudentAvetmiss.
class StudentAvetmissAlter : public fabrication::Record {
public:
    // A row of StudentDisability that belongs to this one; the list starts with one for each code of its disability.
    class Disability : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit Disability(StudentAvetmissAlter& parent);
        ~Disability() override;

        // The record this row belongs to, the list's prototype's too.
        StudentAvetmissAlter& parentRecord() const { return _parent; }

        fabrication::ClassificationValue disability;

    private:
        StudentAvetmissAlter& _parent;
    };

    // A row of StudentPriorEducation that belongs to this one; the list starts with one for each code of its priorEducation.
    class PriorEducation : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit PriorEducation(StudentAvetmissAlter& parent);
        ~PriorEducation() override;

        // The record this row belongs to, the list's prototype's too.
        StudentAvetmissAlter& parentRecord() const { return _parent; }

        fabrication::ClassificationValue priorEducation;
        fabrication::ClassificationValue recognition;

    private:
        StudentAvetmissAlter& _parent;
    };

    StudentAvetmissAlter();
    ~StudentAvetmissAlter() override;

    fabrication::RecordChildren<StudentAvetmissAlter, Disability> disabilities;
    fabrication::RecordChildren<StudentAvetmissAlter, PriorEducation> priorEducations;
    fabrication::ClassificationValue atSchool;
    fabrication::ClassificationValue country;
    fabrication::BooleanValue disabilityAdvice;
    fabrication::BooleanValue employed;
    fabrication::ClassificationValue employmentStatus;
    fabrication::BooleanValue englishSpeakingAustralian;
    fabrication::ClassificationValue hasDisability;
    fabrication::ClassificationValue hasPriorEducation;
    fabrication::ClassificationValue highestSchoolLevel;
    fabrication::StringValue historicalIdentifier;
    fabrication::ClassificationValue indigenousStatus;
    fabrication::ClassificationValue industryOfEmployment;
    fabrication::ClassificationValue language;
    fabrication::ClassificationValue occupation;
    fabrication::ClassificationValue proficiencyInEnglish;
    fabrication::StringValue queenslandStudentNumber;
    StudentRefer student;
    fabrication::ClassificationValue surveyContactStatus;
    fabrication::StringValue waStudentNumber;
    fabrication::StringValue yearOfHighestSchoolLevel;
};

// A row of VictorianStudentNumber.
class VictorianStudentNumberAlter : public fabrication::Record {
public:
    VictorianStudentNumberAlter();
    ~VictorianStudentNumberAlter() override;

    fabrication::TimeValue allocated;
    fabrication::ChoiceValue is;
    fabrication::TimeValue printed;
    StudentRefer student;
    fabrication::NumberValue unique;
    fabrication::StringValue vsn;
};

// A row of UniqueStudentIdentifierMedicare.
class UniqueStudentIdentifierMedicareAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierMedicareAlter();
    ~UniqueStudentIdentifierMedicareAlter() override;

    fabrication::ChoiceValue cardColour;
    fabrication::StringValue cardNumber;
    fabrication::DateValue expiryDate;
    fabrication::NumberValue individualNumber;
    fabrication::StringValue nameLine1;
    fabrication::StringValue nameLine2;
    fabrication::StringValue nameLine3;
    fabrication::StringValue nameLine4;
    fabrication::BooleanValue nameOneLine;
};

// A row of UniqueStudentIdentifierBirthCertificate.
class UniqueStudentIdentifierBirthCertificateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierBirthCertificateAlter();
    ~UniqueStudentIdentifierBirthCertificateAlter() override;

    fabrication::StringValue certificateNumber;
    fabrication::DateValue printedDate;
    fabrication::DateValue registrationDate;
    fabrication::StringValue registrationNumber;
    fabrication::StateValue registrationState;
    fabrication::StringValue registrationYear;
};

// A row of Contact.
class ContactAlter : public fabrication::Record {
public:
    ContactAlter();
    ~ContactAlter() override;

    UserRefer createdBy;
    fabrication::StringValue email;
    EmployerRefer employer;
    fabrication::StringValue facsimile;
    fabrication::StringValue mobile;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::StringValue phone;
    fabrication::StringValue position;
    fabrication::ArchivedValue archived;
};

// A row of Trainer.
class TrainerAlter : public fabrication::Record {
public:
    TrainerAlter();
    ~TrainerAlter() override;

    UserRefer createdBy;
    fabrication::StringValue email;
    fabrication::StringValue mobile;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of Employer.
class EmployerAlter : public fabrication::Record {
public:
    EmployerAlter();
    ~EmployerAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    EmployerGroupRefer group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    ContactRefer primaryContact;
    fabrication::BooleanValue useAsDeliveryLocation;
    fabrication::ArchivedValue archived;
};

// A row of User.
class UserAlter : public fabrication::Record {
public:
    UserAlter();
    ~UserAlter() override;

    fabrication::StringValue login;
    fabrication::StringValue pass;
    fabrication::SuperValueOf<PersonAlter> person;
    RoleRefer role;
    fabrication::ContentValue summary;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

// A row of Role.
class RoleAlter : public fabrication::Record {
public:
    // The row of RoleBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RoleAlter> {
    public:
        explicit Builtin(RoleAlter& parent);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    // A row of RoleInherit that belongs to this one.
    class Inherit : public fabrication::RecordChild<RoleAlter> {
    public:
        explicit Inherit(RoleAlter& parent);
        ~Inherit() override;

        // The record this row belongs to, the list's prototype's too.
        RoleAlter& parentRecord() const { return _parent; }

        RoleRefer inherit;

    private:
        RoleAlter& _parent;
    };

    RoleAlter();
    ~RoleAlter() override;

    Builtin builtin;
    fabrication::RecordChildren<RoleAlter, Inherit> inherits;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of DefaultEntryPermission.
class DefaultEntryPermissionAlter : public fabrication::Record {
public:
    DefaultEntryPermissionAlter();
    ~DefaultEntryPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of DefaultEventPermission.
class DefaultEventPermissionAlter : public fabrication::Record {
public:
    DefaultEventPermissionAlter();
    ~DefaultEventPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of EntryPermission.
class EntryPermissionAlter : public fabrication::Record {
public:
    EntryPermissionAlter();
    ~EntryPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue entry;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of EventPermission.
class EventPermissionAlter : public fabrication::Record {
public:
    EventPermissionAlter();
    ~EventPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue event;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of VSRSubmission.
class VSRSubmissionAlter : public fabrication::Record {
public:
    // A row of VSRStudent that belongs to this one.
    class Student : public fabrication::RecordChild<VSRSubmissionAlter> {
    public:
        explicit Student(VSRSubmissionAlter& parent);
        ~Student() override;

        // The record this row belongs to, the list's prototype's too.
        VSRSubmissionAlter& parentRecord() const { return _parent; }

        StudentRefer student;

    private:
        VSRSubmissionAlter& _parent;
    };

    VSRSubmissionAlter();
    ~VSRSubmissionAlter() override;

    fabrication::RecordChildren<VSRSubmissionAlter, Student> students;
    fabrication::TimeValue collected;
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};
