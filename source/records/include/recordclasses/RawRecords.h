// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// The plain record classes: a record of every table with its references as bare identities and no
// side effects on other rows. The tables that depend on a row are nested in its class, in the
// order of their tables' names; then come one value for each column, in the order of the
// columns' names, and last the archive time where the table is archived.
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "definition/schemaHandles.h"

// A row of AcademicTranscriptRule with its values as plain as they are stored.
class RawAcademicTranscriptRule : public fabrication::Record {
public:
    RawAcademicTranscriptRule();
    ~RawAcademicTranscriptRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};

// A row of Agent with its values as plain as they are stored.
class RawAgent : public fabrication::Record {
public:
    RawAgent();
    ~RawAgent() override;

    fabrication::AddressValue address;
    fabrication::StringValue commission;
    fabrication::StringValue email;
    fabrication::ReferValue group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::AddressValue overseasAddress;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of AgentGroup with its values as plain as they are stored.
class RawAgentGroup : public fabrication::Record {
public:
    RawAgentGroup();
    ~RawAgentGroup() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of ApprenticeshipCentre with its values as plain as they are stored.
class RawApprenticeshipCentre : public fabrication::Record {
public:
    RawApprenticeshipCentre();
    ~RawApprenticeshipCentre() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of ArchiveBox with its values as plain as they are stored.
class RawArchiveBox : public fabrication::Record {
public:
    RawArchiveBox();
    ~RawArchiveBox() override;

    fabrication::StringValue name;
    fabrication::IdentifierValue number;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of AssessmentMethod with its values as plain as they are stored.
class RawAssessmentMethod : public fabrication::Record {
public:
    RawAssessmentMethod();
    ~RawAssessmentMethod() override;

    fabrication::StringValue keyValue;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Avetmiss with its values as plain as they are stored.
class RawAvetmiss : public fabrication::Record {
public:
    RawAvetmiss();
    ~RawAvetmiss() override;

    fabrication::TimeValue exported;
    fabrication::BooleanValue isDraft;
    fabrication::AvetmissReleaseValue release;
    fabrication::ReferValue reportTo;
    fabrication::AvetmissSystemValue system;
    fabrication::NumberValue year;
    fabrication::BinaryValue zip;
    fabrication::NumberValue zipSize;
};

// A row of AvetmissEnrolment with its values as plain as they are stored.
class RawAvetmissEnrolment : public fabrication::Record {
public:
    RawAvetmissEnrolment();
    ~RawAvetmissEnrolment() override;

    fabrication::ReferValue avetmiss;
    fabrication::ReferValue enrolment;
};

// A row of AvetmissError with its values as plain as they are stored.
class RawAvetmissError : public fabrication::Record {
public:
    RawAvetmissError();
    ~RawAvetmissError() override;

    fabrication::ReferValue avetmiss;
    fabrication::ReferValue course;
    fabrication::ReferValue deliveryLocation;
    fabrication::ReferValue enrolment;
    fabrication::StringValue message;
    fabrication::ReferValue module;
    fabrication::ReferValue moduleEnrolment;
    fabrication::ReferValue student;
    fabrication::ChoiceValue type;
};

// A row of AvetmissFunding with its values as plain as they are stored.
class RawAvetmissFunding : public fabrication::Record {
public:
    RawAvetmissFunding();
    ~RawAvetmissFunding() override;

    fabrication::ReferValue avetmiss;
    fabrication::ReferValue type;
};

// A row of AvetmissSetup with its values as plain as they are stored.
class RawAvetmissSetup : public fabrication::Record {
public:
    RawAvetmissSetup();
    ~RawAvetmissSetup() override;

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
    fabrication::ReferValue reportTo;
    fabrication::NumberValue studentContributionFeeDelayDays;
    fabrication::BooleanValue studentContributionFeeError;
    fabrication::NumberValue tuitionFeeRateDelayDays;
    fabrication::BooleanValue tuitionFeeRateError;
    fabrication::NumberValue unmarkedDays;
    fabrication::NumberValue usiDays;
    fabrication::NumberValue year;
};

// A row of Brand with its values as plain as they are stored.
class RawBrand : public fabrication::Record {
public:
    RawBrand();
    ~RawBrand() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of BulkEvent with its values as plain as they are stored.
class RawBulkEvent : public fabrication::Record {
public:
    RawBulkEvent();
    ~RawBulkEvent() override;

    fabrication::MemoValue comment;
    fabrication::ReferValue createdBy;
    fabrication::DateValue date;
    fabrication::ReferValue intake;
    fabrication::ReferValue intakeGroup;
    fabrication::ReferValue modifiedBy;
    fabrication::ChoiceValue moduleType;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::StringValue subject;
    fabrication::ReferValue trainer;
    fabrication::ChoiceValue type;
};

// A row of BulkEventBulk with its values as plain as they are stored.
class RawBulkEventBulk : public fabrication::Record {
public:
    RawBulkEventBulk();
    ~RawBulkEventBulk() override;

    fabrication::ReferValue mark;
};

// A row of CancellationReason with its values as plain as they are stored.
class RawCancellationReason : public fabrication::Record {
public:
    RawCancellationReason();
    ~RawCancellationReason() override;

    fabrication::BooleanValue formal;
    fabrication::StringValue name;
};

// A row of CertificateRule with its values as plain as they are stored.
class RawCertificateRule : public fabrication::Record {
public:
    RawCertificateRule();
    ~RawCertificateRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};

// A row of Contact with its values as plain as they are stored.
class RawContact : public fabrication::Record {
public:
    RawContact();
    ~RawContact() override;

    fabrication::ReferValue createdBy;
    fabrication::StringValue email;
    fabrication::ReferValue employer;
    fabrication::StringValue facsimile;
    fabrication::StringValue mobile;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue person;
    fabrication::StringValue phone;
    fabrication::StringValue position;
    fabrication::ArchivedValue archived;
};

// A row of Course with its values as plain as they are stored.
class RawCourse : public fabrication::Record {
public:
    // A row of CourseSupersede that belongs to this one; the list holds them.
    class Supersede : public fabrication::RecordChild<RawCourse> {
    public:
        explicit Supersede(RawCourse* owner);
        ~Supersede() override;

        fabrication::ReferValue supersedes;
    };

    RawCourse();
    ~RawCourse() override;

    fabrication::RecordChildren<RawCourse, Supersede> supersede;
    fabrication::ClassificationValue anzsco;
    fabrication::ReferValue basedOn;
    fabrication::ChoiceValue countAs;
    fabrication::NumberValue defaultUniqueSupervisedHours;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::ReferValue industry;
    fabrication::BooleanValue isVet;
    fabrication::ClassificationValue levelOfEducation;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    fabrication::ReferValue package;
    fabrication::ClassificationValue recognition;
    fabrication::ChoiceValue reportAs;
    fabrication::MemoValue suggestedWords;
    fabrication::ContentValue summary;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};

// A row of CourseFolder with its values as plain as they are stored.
class RawCourseFolder : public fabrication::Record {
public:
    RawCourseFolder();
    ~RawCourseFolder() override;

    fabrication::ReferValue course;
    fabrication::StringValue name;
    fabrication::SequenceValue sequence;
};

// A row of CourseFolderHasModule with its values as plain as they are stored.
class RawCourseFolderHasModule : public fabrication::Record {
public:
    RawCourseFolderHasModule();
    ~RawCourseFolderHasModule() override;

    fabrication::ReferValue course;
    fabrication::ReferValue courseFolder;
    fabrication::ReferValue module;
};

// A row of CourseHasUnitOfStudy with its values as plain as they are stored.
class RawCourseHasUnitOfStudy : public fabrication::Record {
public:
    RawCourseHasUnitOfStudy();
    ~RawCourseHasUnitOfStudy() override;

    fabrication::ReferValue course;
    fabrication::ReferValue unitOfStudy;
};

// A row of CoursePricing with its values as plain as they are stored.
class RawCoursePricing : public fabrication::Record {
public:
    // A row of CoursePricingOtherFee that belongs to this one; the list holds them.
    class OtherFee : public fabrication::RecordChild<RawCoursePricing> {
    public:
        explicit OtherFee(RawCoursePricing* owner);
        ~OtherFee() override;

        fabrication::MoneyValue amount;
        fabrication::ReferValue type;
    };

    RawCoursePricing();
    ~RawCoursePricing() override;

    fabrication::RecordChildren<RawCoursePricing, OtherFee> otherFee;
    fabrication::ReferValue course;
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

// A row of CourseStudyMode with its values as plain as they are stored.
class RawCourseStudyMode : public fabrication::Record {
public:
    RawCourseStudyMode();
    ~RawCourseStudyMode() override;

    fabrication::ReferValue course;
    fabrication::StringValue duration;
    fabrication::StringValue loadValue;
    fabrication::ReferValue studyMode;
};

// A row of CourseTemplate with its values as plain as they are stored.
class RawCourseTemplate : public fabrication::Record {
public:
    // A row of CourseTemplateHasModule that belongs to this one; the list holds them.
    class Module : public fabrication::RecordChild<RawCourseTemplate> {
    public:
        explicit Module(RawCourseTemplate* owner);
        ~Module() override;

        fabrication::ReferValue assignTrainer;
        fabrication::ReferValue courseFolder;
        fabrication::ReferValue module;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::NumberValue scheduledHours;
        fabrication::ReferValue unitOfStudy;
    };

    // A row of CourseTemplateHasUnitOfStudy that belongs to this one; the list holds them.
    class UnitOfStudy : public fabrication::RecordChild<RawCourseTemplate> {
    public:
        explicit UnitOfStudy(RawCourseTemplate* owner);
        ~UnitOfStudy() override;

        fabrication::DateValue censusDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ReferValue unitOfStudy;
    };

    RawCourseTemplate();
    ~RawCourseTemplate() override;

    fabrication::RecordChildren<RawCourseTemplate, Module> module;
    fabrication::RecordChildren<RawCourseTemplate, UnitOfStudy> unitOfStudy;
    fabrication::ReferValue assignTrainer;
    fabrication::ClassificationValue attendance;
    fabrication::ChoiceValue behaviour;
    fabrication::ReferValue course;
    fabrication::ReferValue deliveryLocation;
    fabrication::ReferValue deliveryMethod;
    fabrication::ReferValue employer;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue funding;
    fabrication::ReferValue intake;
    fabrication::ReferValue mark;
    fabrication::StringValue name;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::ReferValue reportTo;
    fabrication::NumberValue uniqueSupervisedHours;
    fabrication::ArchivedValue archived;
};

// A row of CourseTemplateBulk with its values as plain as they are stored.
class RawCourseTemplateBulk : public fabrication::Record {
public:
    RawCourseTemplateBulk();
    ~RawCourseTemplateBulk() override;

    fabrication::ReferValue assignTrainer;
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

// A row of DefaultEntryPermission with its values as plain as they are stored.
class RawDefaultEntryPermission : public fabrication::Record {
public:
    RawDefaultEntryPermission();
    ~RawDefaultEntryPermission() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of DefaultEventPermission with its values as plain as they are stored.
class RawDefaultEventPermission : public fabrication::Record {
public:
    RawDefaultEventPermission();
    ~RawDefaultEventPermission() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of DefaultFeaturePermission with its values as plain as they are stored.
class RawDefaultFeaturePermission : public fabrication::Record {
public:
    RawDefaultFeaturePermission();
    ~RawDefaultFeaturePermission() override;

    fabrication::ChoiceValue execute;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
};

// A row of DefaultReportPermission with its values as plain as they are stored.
class RawDefaultReportPermission : public fabrication::Record {
public:
    RawDefaultReportPermission();
    ~RawDefaultReportPermission() override;

    fabrication::ChoiceValue execute;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
};

// A row of DeliveryLocation with its values as plain as they are stored.
class RawDeliveryLocation : public fabrication::Record {
public:
    // The row of DeliveryLocationIsEmployer that extends this one.
    class IsEmployer : public fabrication::RecordExtend<RawDeliveryLocation> {
    public:
        explicit IsEmployer(RawDeliveryLocation* owner);
        ~IsEmployer() override;

        fabrication::ReferValue employer;
    };

    RawDeliveryLocation();
    ~RawDeliveryLocation() override;

    IsEmployer isEmployer;
    fabrication::AddressValue address;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of DeliveryMethod with its values as plain as they are stored.
class RawDeliveryMethod : public fabrication::Record {
public:
    RawDeliveryMethod();
    ~RawDeliveryMethod() override;

    fabrication::ClassificationValue avetmiss7;
    fabrication::BooleanValue external;
    fabrication::ClassificationValue help;
    fabrication::BooleanValue internal;
    fabrication::StringValue keyValue;
    fabrication::StringValue name;
    fabrication::ClassificationValue predominant;
    fabrication::ClassificationValue rapt7;
    fabrication::ClassificationValue raptPredominant;
    fabrication::ClassificationValue raptSupplementary1;
    fabrication::ClassificationValue raptSupplementary2;
    fabrication::BooleanValue workplace;
    fabrication::ArchivedValue archived;
};

// A row of EmailSettings with its values as plain as they are stored.
class RawEmailSettings : public fabrication::Record {
public:
    RawEmailSettings();
    ~RawEmailSettings() override;

    fabrication::StringValue domain;
    fabrication::BooleanValue enabled;
    fabrication::StringValue keyValue;
};

// A row of Employer with its values as plain as they are stored.
class RawEmployer : public fabrication::Record {
public:
    RawEmployer();
    ~RawEmployer() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::ReferValue group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ReferValue primaryContact;
    fabrication::BooleanValue useAsDeliveryLocation;
    fabrication::ArchivedValue archived;
};

// A row of EmployerGroup with its values as plain as they are stored.
class RawEmployerGroup : public fabrication::Record {
public:
    RawEmployerGroup();
    ~RawEmployerGroup() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Enrolment with its values as plain as they are stored.
class RawEnrolment : public fabrication::Record {
public:
    // The row of EnrolmentSurvey that extends this one.
    class Survey : public fabrication::RecordExtend<RawEnrolment> {
    public:
        explicit Survey(RawEnrolment* owner);
        ~Survey() override;

        fabrication::ReferValue hearAboutUs;
        fabrication::StringValue hearAboutUsSpecify;
    };

    // A row of Funding that belongs to this one; the list holds them.
    class Funding : public fabrication::RecordChild<RawEnrolment> {
    public:
        explicit Funding(RawEnrolment* owner);
        ~Funding() override;

        fabrication::ReferValue apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        fabrication::DateValue commencementOverride;
        fabrication::BooleanValue commitmentClaimed;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::ReferValue type;
        fabrication::NumberValue uniqueSupervisedHours;
    };

    RawEnrolment();
    ~RawEnrolment() override;

    Survey survey;
    fabrication::RecordChildren<RawEnrolment, Funding> funding;
    fabrication::ReferValue agent;
    fabrication::ReferValue archiveBox;
    fabrication::ClassificationValue attendance;
    fabrication::ReferValue brand;
    fabrication::ReferValue cancellationReason;
    fabrication::DateValue commencementDate;
    fabrication::DateValue commencementOverride;
    fabrication::DateValue completionDate;
    fabrication::ChoiceValue completionType;
    fabrication::StringValue concessionReference;
    fabrication::ReferValue course;
    fabrication::ReferValue createdBy;
    fabrication::ReferValue defaultAssessmentMethod;
    fabrication::ClassificationValue defaultConcessionType;
    fabrication::ReferValue defaultDeliveryLocation;
    fabrication::ReferValue defaultDeliveryMethod;
    fabrication::ReferValue defaultFunding;
    fabrication::StringValue ecafId;
    fabrication::ClassificationValue eligibilityExemption;
    fabrication::ReferValue employer;
    fabrication::ReferValue employerContact;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::ReferValue employmentAgency;
    fabrication::ClassificationValue enrolmentCategory;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue intake;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue program;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::DateValue proposedResumeDate;
    fabrication::DateValue recentDate;
    fabrication::ReferValue recommence;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue school;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReferValue studyMode;
    fabrication::ClassificationValue studyReason;
    fabrication::ReferValue supersede;
    fabrication::DateValue suspendedDate;
    fabrication::ReferValue trainer;
    fabrication::ClassificationValue trainingPlanDeveloped;
    fabrication::ClassificationValue trainingType;
    fabrication::MoneyValue tuitionFee;
    fabrication::StringValue uuid;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetInSchools;
};

// A row of EntryPermission with its values as plain as they are stored.
class RawEntryPermission : public fabrication::Record {
public:
    RawEntryPermission();
    ~RawEntryPermission() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue entry;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of Event with its values as plain as they are stored.
class RawEvent : public fabrication::Record {
public:
    // The row of AcademicTranscript that extends this one.
    class Transcript : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Transcript(RawEvent* owner);
        ~Transcript() override;

        fabrication::IdentifierValue number;
    };

    // The row of AdministrationPayment that extends this one.
    class AdministrationPayment : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit AdministrationPayment(RawEvent* owner);
        ~AdministrationPayment() override;
    };

    // The row of Certificate that extends this one.
    class Certificate : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Certificate(RawEvent* owner);
        ~Certificate() override;

        fabrication::IdentifierValue number;
    };

    // A row of EmployerEvent that belongs to this one; the list holds them.
    class Employer : public fabrication::RecordChild<RawEvent> {
    public:
        explicit Employer(RawEvent* owner);
        ~Employer() override;

        fabrication::MemoValue comment;
        fabrication::DateValue date;
        fabrication::ReferValue employer;
        fabrication::StringValue subject;
    };

    // A row of EventReference that belongs to this one; the list holds them.
    class Reference : public fabrication::RecordChild<RawEvent> {
    public:
        explicit Reference(RawEvent* owner);
        ~Reference() override;

        fabrication::StringValue number;
        fabrication::ReferValue type;
    };

    // The row of EventTask that extends this one.
    class Task : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Task(RawEvent* owner);
        ~Task() override;

        fabrication::ReferValue task;
    };

    // The row of Invoice that extends this one.
    class Invoice : public fabrication::RecordExtend<RawEvent> {
    public:
        // A row of InvoiceDue that belongs to this one; the list holds them.
        class Due : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit Due(RawEvent::Invoice* owner);
            ~Due() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
            fabrication::NumberValue dateCount;
            fabrication::ChoiceValue dateType;
            fabrication::ChoiceValue every;
            fabrication::NumberValue everyCount;
            fabrication::MoneyValue rate;
            fabrication::ChoiceValue repeat;
            fabrication::NumberValue repeatCount;
            fabrication::BooleanValue repeatUntil;
            fabrication::DateValue repeatUntilDate;
            fabrication::SequenceValue sequence;
        };

        // A row of InvoiceDueAt that belongs to this one; the list holds them.
        class DueAt : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit DueAt(RawEvent::Invoice* owner);
            ~DueAt() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of InvoiceInstallment that belongs to this one; the list holds them.
        class Installment : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit Installment(RawEvent::Invoice* owner);
            ~Installment() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue statementOfFees;
        };

        // The row of InvoiceNumber that extends this one.
        class Number : public fabrication::RecordExtend<RawEvent::Invoice> {
        public:
            explicit Number(RawEvent::Invoice* owner);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of InvoiceOtherFee that belongs to this one; the list holds them.
        class OtherFee : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit OtherFee(RawEvent::Invoice* owner);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue type;
        };

        explicit Invoice(RawEvent* owner);
        ~Invoice() override;

        fabrication::RecordChildren<RawEvent::Invoice, Due> due;
        fabrication::RecordChildren<RawEvent::Invoice, DueAt> dueAt;
        fabrication::RecordChildren<RawEvent::Invoice, Installment> installment;
        Number number;
        fabrication::RecordChildren<RawEvent::Invoice, OtherFee> otherFee;
        fabrication::NumberValue creditTransferFeeHours;
        fabrication::ChoiceValue creditTransferFeeMethod;
        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeRate;
        fabrication::MoneyValue creditTransferFeeRounding;
        fabrication::MoneyValue creditTransferFeeTotal;
        fabrication::BooleanValue employerInvoiced;
        fabrication::MoneyValue installmentTotal;
        fabrication::MoneyValue otherFeeRounding;
        fabrication::MoneyValue otherFeeTotal;
        fabrication::StringValue reference;
        fabrication::NumberValue resourceFeeHours;
        fabrication::ChoiceValue resourceFeeMethod;
        fabrication::NumberValue resourceFeeModules;
        fabrication::MoneyValue resourceFeeRate;
        fabrication::MoneyValue resourceFeeRounding;
        fabrication::MoneyValue resourceFeeTotal;
        fabrication::NumberValue rplFeeHours;
        fabrication::ChoiceValue rplFeeMethod;
        fabrication::NumberValue rplFeeModules;
        fabrication::MoneyValue rplFeeRate;
        fabrication::MoneyValue rplFeeRounding;
        fabrication::MoneyValue rplFeeTotal;
        fabrication::BooleanValue svtsCompliance;
        fabrication::NumberValue svtsComplianceFeeHours;
        fabrication::ChoiceValue svtsComplianceFeeMethod;
        fabrication::NumberValue svtsComplianceFeeModules;
        fabrication::MoneyValue svtsComplianceFeeRate;
        fabrication::MoneyValue svtsComplianceFeeRounding;
        fabrication::MoneyValue svtsComplianceFeeTotal;
        fabrication::MoneyValue total;
        fabrication::NumberValue totalHours;
        fabrication::NumberValue totalModules;
        fabrication::NumberValue tuitionFeeHours;
        fabrication::ChoiceValue tuitionFeeMethod;
        fabrication::NumberValue tuitionFeeModules;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::MoneyValue tuitionFeeRounding;
        fabrication::MoneyValue tuitionFeeTotal;
    };

    // The row of Letter that extends this one.
    class Letter : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Letter(RawEvent* owner);
        ~Letter() override;

        fabrication::ReferValue type;
    };

    // A row of ModuleEvent that belongs to this one; the list holds them.
    class Module : public fabrication::RecordChild<RawEvent> {
    public:
        // The row of InvoiceModule that extends this one.
        class Invoice : public fabrication::RecordExtend<RawEvent::Module> {
        public:
            explicit Invoice(RawEvent::Module* owner);
            ~Invoice() override;

            fabrication::MoneyValue creditTransferFee;
            fabrication::NumberValue hours;
            fabrication::MoneyValue otherFee;
            fabrication::MoneyValue resourceFee;
            fabrication::MoneyValue rplFee;
            fabrication::MoneyValue svtsComplianceFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::ChoiceValue type;
        };

        // The row of StatementOfFeesModule that extends this one.
        class StatementOfFees : public fabrication::RecordExtend<RawEvent::Module> {
        public:
            explicit StatementOfFees(RawEvent::Module* owner);
            ~StatementOfFees() override;

            fabrication::MoneyValue creditTransferFee;
            fabrication::NumberValue hours;
            fabrication::MoneyValue otherFee;
            fabrication::MoneyValue resourceFee;
            fabrication::MoneyValue rplFee;
            fabrication::MoneyValue svtsComplianceFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::ChoiceValue type;
        };

        explicit Module(RawEvent* owner);
        ~Module() override;

        Invoice invoice;
        StatementOfFees statementOfFees;
        fabrication::ReferValue assignTrainer;
        fabrication::ChoiceValue attended;
        fabrication::NumberValue attendedHours;
        fabrication::ReferValue internalTransfer;
        fabrication::ReferValue mark;
        fabrication::ReferValue moduleEnrolment;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::MoneyValue studentContributionFee;
        fabrication::ChoiceValue type;
        fabrication::ReferValue unitOfStudyEnrolment;
    };

    // The row of PlacementHours that extends this one.
    class PlacementHours : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit PlacementHours(RawEvent* owner);
        ~PlacementHours() override;

        fabrication::NumberValue hours;
        fabrication::ReferValue placement;
    };

    // The row of QueenslandEmploymentSurvey that extends this one.
    class EmploymentSurvey : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit EmploymentSurvey(RawEvent* owner);
        ~EmploymentSurvey() override;

        fabrication::ChoiceValue question1;
        fabrication::ChoiceValue question2;
        fabrication::ChoiceValue question3;
        fabrication::ChoiceValue question4;
    };

    // The row of ReceivePayment that extends this one.
    class ReceivePayment : public fabrication::RecordExtend<RawEvent> {
    public:
        // The row of ReceiptNumber that extends this one.
        class Number : public fabrication::RecordExtend<RawEvent::ReceivePayment> {
        public:
            explicit Number(RawEvent::ReceivePayment* owner);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of ReceivePaymentInstallment that belongs to this one; the list holds them.
        class Installment : public fabrication::RecordChild<RawEvent::ReceivePayment> {
        public:
            explicit Installment(RawEvent::ReceivePayment* owner);
            ~Installment() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue invoice;
        };

        explicit ReceivePayment(RawEvent* owner);
        ~ReceivePayment() override;

        Number number;
        fabrication::RecordChildren<RawEvent::ReceivePayment, Installment> installment;
        fabrication::ReferValue method;
        fabrication::MoneyValue total;
    };

    // The row of RefresherLetter that extends this one.
    class RefresherLetter : public fabrication::RecordExtend<RawEvent> {
    public:
        // A row of RefresherLetterSuggestion that belongs to this one; the list holds them.
        class Suggestion : public fabrication::RecordChild<RawEvent::RefresherLetter> {
        public:
            explicit Suggestion(RawEvent::RefresherLetter* owner);
            ~Suggestion() override;

            fabrication::BooleanValue isPrimary;
            fabrication::ReferValue module;
            fabrication::DateValue moduleExpiry;
            fabrication::DateValue suggestedExpiry;
        };

        explicit RefresherLetter(RawEvent* owner);
        ~RefresherLetter() override;

        fabrication::RecordChildren<RawEvent::RefresherLetter, Suggestion> suggestion;
        fabrication::ReferValue primary;
    };

    // The row of Sent that extends this one.
    class Sent : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Sent(RawEvent* owner);
        ~Sent() override;

        fabrication::ReferValue sent;
    };

    // The row of StatementOfAttainment that extends this one.
    class Statement : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Statement(RawEvent* owner);
        ~Statement() override;

        fabrication::BooleanValue isInterim;
        fabrication::IdentifierValue number;
    };

    // The row of StatementOfAttendance that extends this one.
    class Attendance : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Attendance(RawEvent* owner);
        ~Attendance() override;

        fabrication::IdentifierValue number;
    };

    // The row of StatementOfFees that extends this one.
    class StatementOfFees : public fabrication::RecordExtend<RawEvent> {
    public:
        // A row of StatementOfFeesDue that belongs to this one; the list holds them.
        class Due : public fabrication::RecordChild<RawEvent::StatementOfFees> {
        public:
            explicit Due(RawEvent::StatementOfFees* owner);
            ~Due() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
            fabrication::NumberValue dateCount;
            fabrication::ChoiceValue dateType;
            fabrication::ChoiceValue every;
            fabrication::NumberValue everyCount;
            fabrication::MoneyValue rate;
            fabrication::ChoiceValue repeat;
            fabrication::NumberValue repeatCount;
            fabrication::BooleanValue repeatUntil;
            fabrication::DateValue repeatUntilDate;
            fabrication::SequenceValue sequence;
        };

        // A row of StatementOfFeesDueAt that belongs to this one; the list holds them.
        class DueAt : public fabrication::RecordChild<RawEvent::StatementOfFees> {
        public:
            explicit DueAt(RawEvent::StatementOfFees* owner);
            ~DueAt() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of StatementOfFeesOtherFee that belongs to this one; the list holds them.
        class OtherFee : public fabrication::RecordChild<RawEvent::StatementOfFees> {
        public:
            explicit OtherFee(RawEvent::StatementOfFees* owner);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue type;
        };

        explicit StatementOfFees(RawEvent* owner);
        ~StatementOfFees() override;

        fabrication::RecordChildren<RawEvent::StatementOfFees, Due> due;
        fabrication::RecordChildren<RawEvent::StatementOfFees, DueAt> dueAt;
        fabrication::RecordChildren<RawEvent::StatementOfFees, OtherFee> otherFee;
        fabrication::NumberValue creditTransferFeeHours;
        fabrication::ChoiceValue creditTransferFeeMethod;
        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeRate;
        fabrication::MoneyValue creditTransferFeeRounding;
        fabrication::MoneyValue creditTransferFeeTotal;
        fabrication::MoneyValue otherFeeRounding;
        fabrication::MoneyValue otherFeeTotal;
        fabrication::NumberValue resourceFeeHours;
        fabrication::ChoiceValue resourceFeeMethod;
        fabrication::NumberValue resourceFeeModules;
        fabrication::MoneyValue resourceFeeRate;
        fabrication::MoneyValue resourceFeeRounding;
        fabrication::MoneyValue resourceFeeTotal;
        fabrication::NumberValue rplFeeHours;
        fabrication::ChoiceValue rplFeeMethod;
        fabrication::NumberValue rplFeeModules;
        fabrication::MoneyValue rplFeeRate;
        fabrication::MoneyValue rplFeeRounding;
        fabrication::MoneyValue rplFeeTotal;
        fabrication::BooleanValue svtsCompliance;
        fabrication::NumberValue svtsComplianceFeeHours;
        fabrication::ChoiceValue svtsComplianceFeeMethod;
        fabrication::NumberValue svtsComplianceFeeModules;
        fabrication::MoneyValue svtsComplianceFeeRate;
        fabrication::MoneyValue svtsComplianceFeeRounding;
        fabrication::MoneyValue svtsComplianceFeeTotal;
        fabrication::MoneyValue total;
        fabrication::NumberValue totalHours;
        fabrication::NumberValue totalModules;
        fabrication::NumberValue tuitionFeeHours;
        fabrication::ChoiceValue tuitionFeeMethod;
        fabrication::NumberValue tuitionFeeModules;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::MoneyValue tuitionFeeRounding;
        fabrication::MoneyValue tuitionFeeTotal;
    };

    // The row of StatementOfParticipation that extends this one.
    class Participation : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Participation(RawEvent* owner);
        ~Participation() override;

        fabrication::IdentifierValue number;
    };

    // A row of UnitOfStudyEvent that belongs to this one; the list holds them.
    class UnitOfStudy : public fabrication::RecordChild<RawEvent> {
    public:
        // The row of VetFeeHelpInUnitOfStudy that extends this one.
        class VetFeeHelpIn : public fabrication::RecordExtend<RawEvent::UnitOfStudy> {
        public:
            explicit VetFeeHelpIn(RawEvent::UnitOfStudy* owner);
            ~VetFeeHelpIn() override;

            fabrication::BooleanValue creditTransfer;
            fabrication::MoneyValue debt;
            fabrication::MoneyValue loan;
            fabrication::MoneyValue loanFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::MoneyValue upfrontPayment;
        };

        explicit UnitOfStudy(RawEvent* owner);
        ~UnitOfStudy() override;

        VetFeeHelpIn vetFeeHelpIn;
        fabrication::DateValue censusDate;
        fabrication::ChoiceValue mark;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ReferValue unitOfStudyEnrolment;
    };

    // The row of VetFeeHelpCan that extends this one.
    class VetFeeHelpCan : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit VetFeeHelpCan(RawEvent* owner);
        ~VetFeeHelpCan() override;

        fabrication::ReferValue in;
    };

    // The row of VetFeeHelpIn that extends this one.
    class VetFeeHelpIn : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit VetFeeHelpIn(RawEvent* owner);
        ~VetFeeHelpIn() override;

        fabrication::DateValue censusDate;
        fabrication::MoneyValue debtTotal;
        fabrication::BooleanValue loanFeeAdded;
        fabrication::PercentValue loanFeePercent;
        fabrication::MoneyValue loanFeeTotal;
        fabrication::MoneyValue loanTotal;
        fabrication::MoneyValue tuitionFeeTotal;
        fabrication::MoneyValue upfrontPaymentTotal;
    };

    RawEvent();
    ~RawEvent() override;

    Transcript transcript;
    AdministrationPayment administrationPayment;
    Certificate certificate;
    fabrication::RecordChildren<RawEvent, Employer> employer;
    fabrication::RecordChildren<RawEvent, Reference> reference;
    Task task;
    Invoice invoice;
    Letter letter;
    fabrication::RecordChildren<RawEvent, Module> module;
    PlacementHours placementHours;
    EmploymentSurvey employmentSurvey;
    ReceivePayment receivePayment;
    RefresherLetter refresherLetter;
    Sent sent;
    Statement statement;
    Attendance attendance;
    StatementOfFees statementOfFees;
    Participation participation;
    fabrication::RecordChildren<RawEvent, UnitOfStudy> unitOfStudy;
    VetFeeHelpCan vetFeeHelpCan;
    VetFeeHelpIn vetFeeHelpIn;
    fabrication::ReferValue archiveBox;
    fabrication::ReferValue assignTrainer;
    fabrication::ReferValue bulk;
    fabrication::ReferValue cancellationReason;
    fabrication::MemoValue comment;
    fabrication::ChoiceValue completionType;
    fabrication::ReferValue createdBy;
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue placement;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::ChoiceValue studentContributionFeeMethod;
    fabrication::MoneyValue studentContributionFeeRate;
    fabrication::MoneyValue studentContributionFeeTotal;
    fabrication::StringValue subject;
    fabrication::ReferValue trainer;
    fabrication::ChoiceValue type;
};

// A row of EventPermission with its values as plain as they are stored.
class RawEventPermission : public fabrication::Record {
public:
    RawEventPermission();
    ~RawEventPermission() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue event;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};

// A row of EventReferenceBook with its values as plain as they are stored.
class RawEventReferenceBook : public fabrication::Record {
public:
    RawEventReferenceBook();
    ~RawEventReferenceBook() override;

    fabrication::NumberValue size;
    fabrication::StringValue startsWith;
    fabrication::ReferValue type;
};

// A row of EventReferenceType with its values as plain as they are stored.
class RawEventReferenceType : public fabrication::Record {
public:
    RawEventReferenceType();
    ~RawEventReferenceType() override;

    fabrication::StringValue name;
};

// A row of EventTemplate with its values as plain as they are stored.
class RawEventTemplate : public fabrication::Record {
public:
    // The row of EventTemplateBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RawEventTemplate> {
    public:
        explicit Builtin(RawEventTemplate* owner);
        ~Builtin() override;

        fabrication::BooleanValue isEnabled;
        fabrication::StringValue name;
    };

    RawEventTemplate();
    ~RawEventTemplate() override;

    Builtin builtin;
    fabrication::ReferValue mark;
    fabrication::ChoiceValue moduleType;
    fabrication::ChoiceValue modules;
    fabrication::StringValue name;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
    fabrication::SequenceValue sequence;
    fabrication::StringValue subject;
    fabrication::ChoiceValue type;
};

// A row of FeaturePermission with its values as plain as they are stored.
class RawFeaturePermission : public fabrication::Record {
public:
    RawFeaturePermission();
    ~RawFeaturePermission() override;

    fabrication::ChoiceValue execute;
    fabrication::ChoiceValue feature;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
};

// A row of FundingType with its values as plain as they are stored.
class RawFundingType : public fabrication::Record {
public:
    // A row of FundingTypeRule that belongs to this one; the list holds them.
    class Rule : public fabrication::RecordChild<RawFundingType> {
    public:
        explicit Rule(RawFundingType* owner);
        ~Rule() override;

        fabrication::ClassificationValue code;
        fabrication::ClassificationValue codeNational;
        fabrication::DateValue fromDate;
        fabrication::StringValue purchasingContract;
        fabrication::StringValue purchasingSchedule;
        fabrication::DateValue thruDate;
        fabrication::ChoiceValue type;
    };

    RawFundingType();
    ~RawFundingType() override;

    fabrication::RecordChildren<RawFundingType, Rule> rule;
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
    fabrication::ReferValue reportTo;
    fabrication::BooleanValue reportToAvetmiss;
    fabrication::ClassificationValue specificFunding;
    fabrication::StringValue specificFundingCode;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};

// A row of HearAboutUs with its values as plain as they are stored.
class RawHearAboutUs : public fabrication::Record {
public:
    RawHearAboutUs();
    ~RawHearAboutUs() override;

    fabrication::StringValue name;
    fabrication::BooleanValue specify;
};

// A row of ImportOptions with its values as plain as they are stored.
class RawImportOptions : public fabrication::Record {
public:
    RawImportOptions();
    ~RawImportOptions() override;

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

// A row of Industry with its values as plain as they are stored.
class RawIndustry : public fabrication::Record {
public:
    RawIndustry();
    ~RawIndustry() override;

    fabrication::StringValue name;
};

// A row of IntakeGroup with its values as plain as they are stored.
class RawIntakeGroup : public fabrication::Record {
public:
    // A row of Intake that belongs to this one; the list holds them.
    class Course : public fabrication::RecordChild<RawIntakeGroup> {
    public:
        explicit Course(RawIntakeGroup* owner);
        ~Course() override;

        fabrication::ReferValue course;
        fabrication::ReferValue courseTemplate;
        fabrication::ReferValue deliveryLocation;
        fabrication::DateValue finishDate;
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::StringValue slot;
        fabrication::DateValue startDate;
        fabrication::ReferValue studyMode;
        fabrication::ContentValue summary;
    };

    RawIntakeGroup();
    ~RawIntakeGroup() override;

    fabrication::RecordChildren<RawIntakeGroup, Course> course;
    fabrication::DateValue finishDate;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::DateValue startDate;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of LetterRule with its values as plain as they are stored.
class RawLetterRule : public fabrication::Record {
public:
    RawLetterRule();
    ~RawLetterRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue letter;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};

// A row of LetterType with its values as plain as they are stored.
class RawLetterType : public fabrication::Record {
public:
    RawLetterType();
    ~RawLetterType() override;

    fabrication::StringValue name;
    fabrication::DateValue notSentSince;
    fabrication::ArchivedValue archived;
};

// A row of Locadex with its values as plain as they are stored.
class RawLocadex : public fabrication::Record {
public:
    RawLocadex();
    ~RawLocadex() override;

    fabrication::BinaryValue data;
    fabrication::TimeValue updated;
};

// A row of Mark with its values as plain as they are stored.
class RawMark : public fabrication::Record {
public:
    RawMark();
    ~RawMark() override;

    fabrication::StringValue code;
    fabrication::BooleanValue isSuccess;
    fabrication::StringValue name;
    fabrication::ClassificationValue outcome;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

// A row of Modified with its values as plain as they are stored.
class RawModified : public fabrication::Record {
public:
    RawModified();
    ~RawModified() override;

    fabrication::ReferValue createdBy;
    fabrication::ReferValue modifiedBy;
    fabrication::ArchivedValue archived;
};

// A row of Module with its values as plain as they are stored.
class RawModule : public fabrication::Record {
public:
    // A row of ModuleSupersede that belongs to this one; the list holds them.
    class Supersede : public fabrication::RecordChild<RawModule> {
    public:
        explicit Supersede(RawModule* owner);
        ~Supersede() override;

        fabrication::BooleanValue equivalent;
        fabrication::ReferValue supersedes;
    };

    // A row of ModuleVariation that belongs to this one; the list holds them.
    class Variation : public fabrication::RecordChild<RawModule> {
    public:
        explicit Variation(RawModule* owner);
        ~Variation() override;

        fabrication::NumberValue nominalHours;
        fabrication::ReferValue reportTo;
        fabrication::NumberValue scheduledHours;
    };

    RawModule();
    ~RawModule() override;

    fabrication::RecordChildren<RawModule, Supersede> supersede;
    fabrication::RecordChildren<RawModule, Variation> variation;
    fabrication::ReferValue basedOn;
    fabrication::ChoiceValue countAs;
    fabrication::ReferValue defaultAssessmentMethod;
    fabrication::ReferValue defaultDeliveryMethod;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::BooleanValue isVet;
    fabrication::StringValue name;
    fabrication::NumberValue nominalHours;
    fabrication::ReferValue package;
    fabrication::ChoiceValue reportAs;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue summary;
    fabrication::ClassificationValue type;
    fabrication::ArchivedValue archived;
};

// A row of ModuleEnrolment with its values as plain as they are stored.
class RawModuleEnrolment : public fabrication::Record {
public:
    RawModuleEnrolment();
    ~RawModuleEnrolment() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::ReferValue assessmentMethod;
    fabrication::BooleanValue assessmentMethodIsDefault;
    fabrication::ReferValue assessor;
    fabrication::NumberValue attendedHours;
    fabrication::ClassificationValue concessionType;
    fabrication::BooleanValue concessionTypeIsDefault;
    fabrication::ReferValue deliveryLocation;
    fabrication::BooleanValue deliveryLocationIsDefault;
    fabrication::ReferValue deliveryMethod;
    fabrication::BooleanValue deliveryMethodIsDefault;
    fabrication::ContentValue endDate;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue folder;
    fabrication::ReferValue funding;
    fabrication::BooleanValue fundingIsDefault;
    fabrication::ReferValue internalTransfer;
    fabrication::ReferValue mark;
    fabrication::ContentValue markOrStatus;
    fabrication::ReferValue module;
    fabrication::DateValue moduleDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue startDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue subcontractor;
    fabrication::ReferValue trainer;
    fabrication::ContentValue trainerOrAssessor;
    fabrication::ReferValue unitOfStudyEnrolment;
    fabrication::StringValue uuid;
};

// A selection of rows of ModuleEnrolment into its values as plain as they are stored.
class RawModuleEnrolmentQuery : public fabrication::Query {
public:
    RawModuleEnrolmentQuery();
    ~RawModuleEnrolmentQuery() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::ReferValue assessmentMethod;
    fabrication::BooleanValue assessmentMethodIsDefault;
    fabrication::ReferValue assessor;
    fabrication::NumberValue attendedHours;
    fabrication::ClassificationValue concessionType;
    fabrication::BooleanValue concessionTypeIsDefault;
    fabrication::ReferValue deliveryLocation;
    fabrication::BooleanValue deliveryLocationIsDefault;
    fabrication::ReferValue deliveryMethod;
    fabrication::BooleanValue deliveryMethodIsDefault;
    fabrication::ContentValue endDate;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue folder;
    fabrication::ReferValue funding;
    fabrication::BooleanValue fundingIsDefault;
    fabrication::ReferValue internalTransfer;
    fabrication::ReferValue mark;
    fabrication::ContentValue markOrStatus;
    fabrication::ReferValue module;
    fabrication::DateValue moduleDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue startDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue subcontractor;
    fabrication::ReferValue trainer;
    fabrication::ContentValue trainerOrAssessor;
    fabrication::ReferValue unitOfStudyEnrolment;
    fabrication::StringValue uuid;
};

// A row of ModuleEventBulk with its values as plain as they are stored.
class RawModuleEventBulk : public fabrication::Record {
public:
    RawModuleEventBulk();
    ~RawModuleEventBulk() override;

    fabrication::ReferValue assignTrainer;
    fabrication::BooleanValue assignTrainerChange;
    fabrication::ChoiceValue attended;
    fabrication::BooleanValue attendedChange;
    fabrication::NumberValue attendedHours;
    fabrication::NumberValue hours;
    fabrication::BooleanValue hoursChange;
    fabrication::ReferValue mark;
    fabrication::BooleanValue markChange;
    fabrication::BooleanValue proposedEndChange;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::BooleanValue proposedStartChange;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
    fabrication::MoneyValue resourceFee;
    fabrication::BooleanValue resourceFeeChange;
    fabrication::MoneyValue tuitionFee;
    fabrication::BooleanValue tuitionFeeChange;
};

// A row of ModuleRefresher with its values as plain as they are stored.
class RawModuleRefresher : public fabrication::Record {
public:
    // A row of ModuleRefresherInclude that belongs to this one; the list holds them.
    class Include : public fabrication::RecordChild<RawModuleRefresher> {
    public:
        explicit Include(RawModuleRefresher* owner);
        ~Include() override;

        fabrication::ReferValue include;
        fabrication::BooleanValue isOptional;
    };

    RawModuleRefresher();
    ~RawModuleRefresher() override;

    fabrication::RecordChildren<RawModuleRefresher, Include> include;
    fabrication::ReferValue module;
    fabrication::NumberValue refreshCount;
    fabrication::ChoiceValue refreshType;
    fabrication::StringValue shortName;
    fabrication::ReferValue supersededBy;
    fabrication::ArchivedValue archived;
};

// A row of OtherFee with its values as plain as they are stored.
class RawOtherFee : public fabrication::Record {
public:
    RawOtherFee();
    ~RawOtherFee() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Package with its values as plain as they are stored.
class RawPackage : public fabrication::Record {
public:
    RawPackage();
    ~RawPackage() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of Password with its values as plain as they are stored.
class RawPassword : public fabrication::Record {
public:
    RawPassword();
    ~RawPassword() override;

    fabrication::StringValue change;
    fabrication::StringValue confirm;
    fabrication::BooleanValue isRequired;
    fabrication::StringValue verify;
};

// A row of PaymentMethod with its values as plain as they are stored.
class RawPaymentMethod : public fabrication::Record {
public:
    RawPaymentMethod();
    ~RawPaymentMethod() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Person with its values as plain as they are stored.
class RawPerson : public fabrication::Record {
public:
    // A row of PersonNames that belongs to this one; the list holds them.
    class Name : public fabrication::RecordChild<RawPerson> {
    public:
        explicit Name(RawPerson* owner);
        ~Name() override;

        fabrication::ReferValue word;
    };

    RawPerson();
    ~RawPerson() override;

    fabrication::RecordChildren<RawPerson, Name> nameList;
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

// A row of Placement with its values as plain as they are stored.
class RawPlacement : public fabrication::Record {
public:
    RawPlacement();
    ~RawPlacement() override;

    fabrication::ReferValue at;
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    fabrication::ReferValue enrolment;
};

// A row of Policy with its values as plain as they are stored.
class RawPolicy : public fabrication::Record {
public:
    RawPolicy();
    ~RawPolicy() override;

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

// A row of PreEnrolment with its values as plain as they are stored.
class RawPreEnrolment : public fabrication::Record {
public:
    // A row of PreFunding that belongs to this one; the list holds them.
    class Funding : public fabrication::RecordChild<RawPreEnrolment> {
    public:
        explicit Funding(RawPreEnrolment* owner);
        ~Funding() override;

        fabrication::ReferValue apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::ReferValue type;
    };

    RawPreEnrolment();
    ~RawPreEnrolment() override;

    fabrication::RecordChildren<RawPreEnrolment, Funding> funding;
    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::ReferValue employer;
    fabrication::ReferValue employerContact;
    fabrication::ReferValue employmentAgency;
    fabrication::ReferValue enrolment;
    fabrication::DateValue finishDate;
    fabrication::ReferValue intake;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue school;
    fabrication::DateValue startDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReferValue trainer;
    fabrication::BooleanValue vetInSchools;
};

// A row of PreEvent with its values as plain as they are stored.
class RawPreEvent : public fabrication::Record {
public:
    // The row of PreEventTask that extends this one.
    class Task : public fabrication::RecordExtend<RawPreEvent> {
    public:
        explicit Task(RawPreEvent* owner);
        ~Task() override;

        fabrication::ReferValue task;
    };

    RawPreEvent();
    ~RawPreEvent() override;

    Task task;
    fabrication::MemoValue comment;
    fabrication::ReferValue createdBy;
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue modifiedBy;
    fabrication::StringValue subject;
    fabrication::ChoiceValue type;
};

// A row of PreTask with its values as plain as they are stored.
class RawPreTask : public fabrication::Record {
public:
    RawPreTask();
    ~RawPreTask() override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Preference with its values as plain as they are stored.
class RawPreference : public fabrication::Record {
public:
    RawPreference();
    ~RawPreference() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
    fabrication::ReferValue user;
};

// A row of PrepareReport with its values as plain as they are stored.
class RawPrepareReport : public fabrication::Record {
public:
    // A row of PrepareReportAsk that belongs to this one; the list holds them.
    class Ask : public fabrication::RecordChild<RawPrepareReport> {
    public:
        explicit Ask(RawPrepareReport* owner);
        ~Ask() override;

        fabrication::ReferValue course;
        fabrication::DateValue date;
        fabrication::ReferValue employer;
        fabrication::ReferValue enrolment;
        fabrication::ReferValue intake;
        fabrication::ReferValue intakeGroup;
        fabrication::StringValue string;
        fabrication::ReferValue student;
        fabrication::TimeValue time;
        fabrication::ReferValue trainer;
    };

    RawPrepareReport();
    ~RawPrepareReport() override;

    fabrication::RecordChildren<RawPrepareReport, Ask> ask;
};

// A row of Program with its values as plain as they are stored.
class RawProgram : public fabrication::Record {
public:
    RawProgram();
    ~RawProgram() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of RefresherLetterSettings with its values as plain as they are stored.
class RawRefresherLetterSettings : public fabrication::Record {
public:
    RawRefresherLetterSettings();
    ~RawRefresherLetterSettings() override;

    fabrication::NumberValue aheadCount;
    fabrication::ChoiceValue aheadType;
    fabrication::NumberValue contextCount;
    fabrication::ChoiceValue contextType;
    fabrication::NumberValue earlyCount;
    fabrication::ChoiceValue earlyType;
    fabrication::NumberValue missedCount;
    fabrication::ChoiceValue missedType;
};

// A row of Report with its values as plain as they are stored.
class RawReport : public fabrication::Record {
public:
    // The row of ReportBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RawReport> {
    public:
        explicit Builtin(RawReport* owner);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    RawReport();
    ~RawReport() override;

    Builtin builtin;
    fabrication::BooleanValue bulkOnly;
    fabrication::ReferValue current;
    fabrication::StringValue name;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

// A row of ReportPermission with its values as plain as they are stored.
class RawReportPermission : public fabrication::Record {
public:
    RawReportPermission();
    ~RawReportPermission() override;

    fabrication::ChoiceValue execute;
    fabrication::ReferValue report;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
};

// A row of ReportTo with its values as plain as they are stored.
class RawReportTo : public fabrication::Record {
public:
    RawReportTo();
    ~RawReportTo() override;

    fabrication::IdentifierValue identifier;
    fabrication::AvetmissStateValue state;
    fabrication::ReferValue trainingOrganisation;
};

// A row of ReportVersion with its values as plain as they are stored.
class RawReportVersion : public fabrication::Record {
public:
    // A row of ReportAsk that belongs to this one; the list holds them.
    class Ask : public fabrication::RecordChild<RawReportVersion> {
    public:
        explicit Ask(RawReportVersion* owner);
        ~Ask() override;

        fabrication::StringValue name;
        fabrication::StringValue type;
        fabrication::StringValue typed;
    };

    RawReportVersion();
    ~RawReportVersion() override;

    fabrication::RecordChildren<RawReportVersion, Ask> ask;
    fabrication::MemoValue comment;
    fabrication::ReferValue report;
    fabrication::BinaryValue rtfGz;
    fabrication::NumberValue rtfSize;
    fabrication::TimeValue version;
};

// A row of Role with its values as plain as they are stored.
class RawRole : public fabrication::Record {
public:
    // The row of RoleBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<RawRole> {
    public:
        explicit Builtin(RawRole* owner);
        ~Builtin() override;

        fabrication::StringValue name;
    };

    // A row of RoleInherit that belongs to this one; the list holds them.
    class Inherit : public fabrication::RecordChild<RawRole> {
    public:
        explicit Inherit(RawRole* owner);
        ~Inherit() override;

        fabrication::ReferValue inherit;
    };

    RawRole();
    ~RawRole() override;

    Builtin builtin;
    fabrication::RecordChildren<RawRole, Inherit> inherit;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of SMSSettings with its values as plain as they are stored.
class RawSMSSettings : public fabrication::Record {
public:
    RawSMSSettings();
    ~RawSMSSettings() override;

    fabrication::BooleanValue enabled;
    fabrication::StringValue keyValue;
    fabrication::StringValue senderName;
    fabrication::StringValue senderNumber;
    fabrication::BooleanValue senderNumberOrName;
    fabrication::StringValue user;
};

// A row of School with its values as plain as they are stored.
class RawSchool : public fabrication::Record {
public:
    RawSchool();
    ~RawSchool() override;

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

// A row of Search with its values as plain as they are stored.
class RawSearch : public fabrication::Record {
public:
    RawSearch();
    ~RawSearch() override;

    fabrication::BooleanValue active;
    fabrication::ReferValue agent;
    fabrication::ReferValue agentGroup;
    fabrication::ReferValue apprenticeshipCentre;
    fabrication::ReferValue archiveBox;
    fabrication::ReferValue assessmentMethod;
    fabrication::ReferValue assessor;
    fabrication::ReferValue cancellationReason;
    fabrication::ChoiceValue competencyCompletionState;
    fabrication::ReferValue contact;
    fabrication::ReferValue course;
    fabrication::ReferValue courseFolder;
    fabrication::ReferValue coursePricing;
    fabrication::ReferValue courseTemplate;
    fabrication::DateValue date;
    fabrication::DateValue datesFrom;
    fabrication::DateValue datesThru;
    fabrication::ChoiceValue datesType;
    fabrication::ReferValue deliveryLocation;
    fabrication::ReferValue deliveryMethod;
    fabrication::BooleanValue due;
    fabrication::NumberValue dueCount;
    fabrication::ChoiceValue dueType;
    fabrication::ReferValue employer;
    fabrication::ReferValue employerContact;
    fabrication::BooleanValue employerCurrent;
    fabrication::ReferValue employerGroup;
    fabrication::BooleanValue employerIs;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::ChoiceValue enrolmentIs;
    fabrication::ChoiceValue enrolmentStatus;
    fabrication::ReferValue eventReferenceType;
    fabrication::BooleanValue exportAssessor;
    fabrication::ReferValue fundingType;
    fabrication::ReferValue hearAboutUs;
    fabrication::ReferValue industry;
    fabrication::ReferValue intake;
    fabrication::ReferValue intakeGroup;
    fabrication::BooleanValue invoiceDue;
    fabrication::ReferValue letterType;
    fabrication::ReferValue mark;
    fabrication::BooleanValue mergeEnrolment;
    fabrication::ReferValue module;
    fabrication::ChoiceValue moduleEnrolmentIs;
    fabrication::ChoiceValue moduleEnrolmentStatus;
    fabrication::ReferValue moduleRefresher;
    fabrication::NumberValue months;
    fabrication::StringValue number;
    fabrication::BooleanValue onlyAssessments;
    fabrication::ReferValue otherFee;
    fabrication::ReferValue package;
    fabrication::StringValue password;
    fabrication::ReferValue paymentMethod;
    fabrication::ReferValue person;
    fabrication::ChoiceValue placementIs;
    fabrication::ChoiceValue preEnrolmentStatus;
    fabrication::ReferValue preTask;
    fabrication::ChoiceValue process;
    fabrication::ReferValue program;
    fabrication::BooleanValue queenslandEmploymentSurvey;
    fabrication::ReferValue report;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue role;
    fabrication::ReferValue school;
    fabrication::BooleanValue sent;
    fabrication::BooleanValue showWithdrawn;
    fabrication::ReferValue student;
    fabrication::ReferValue studyMode;
    fabrication::ReferValue subcontractor;
    fabrication::BooleanValue successfulModules;
    fabrication::ReferValue task;
    fabrication::ReferValue trainer;
    fabrication::ReferValue unitOfStudy;
    fabrication::ChoiceValue unitOfStudyEnrolmentIs;
    fabrication::ChoiceValue unitOfStudyMark;
    fabrication::ReferValue user;
    fabrication::BooleanValue usiExists;
    fabrication::BooleanValue usiVerified;
    fabrication::BooleanValue vetInSchools;
    fabrication::NumberValue year;
};

// A row of Session with its values as plain as they are stored.
class RawSession : public fabrication::Record {
public:
    RawSession();
    ~RawSession() override;

    fabrication::TimeValue heartbeat;
    fabrication::TimeValue start;
    fabrication::ReferValue user;
};

// A row of Setting with its values as plain as they are stored.
class RawSetting : public fabrication::Record {
public:
    RawSetting();
    ~RawSetting() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
};

// A row of StatementOfAttainmentRule with its values as plain as they are stored.
class RawStatementOfAttainmentRule : public fabrication::Record {
public:
    RawStatementOfAttainmentRule();
    ~RawStatementOfAttainmentRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};

// A row of StatementOfAttendanceRule with its values as plain as they are stored.
class RawStatementOfAttendanceRule : public fabrication::Record {
public:
    RawStatementOfAttendanceRule();
    ~RawStatementOfAttendanceRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};

// A row of StatementOfParticipationRule with its values as plain as they are stored.
class RawStatementOfParticipationRule : public fabrication::Record {
public:
    RawStatementOfParticipationRule();
    ~RawStatementOfParticipationRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};

// A row of Student with its values as plain as they are stored.
class RawStudent : public fabrication::Record {
public:
    // The row of CHESSN that extends this one.
    class Chessn : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit Chessn(RawStudent* owner);
        ~Chessn() override;

        fabrication::StringValue chessn;
    };

    // The row of Employee that extends this one.
    class Employee : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit Employee(RawStudent* owner);
        ~Employee() override;

        fabrication::StringValue number;
        fabrication::DateValue startDate;
    };

    // The row of TaxFileNumber that extends this one.
    class TaxFileNumber : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit TaxFileNumber(RawStudent* owner);
        ~TaxFileNumber() override;

        fabrication::StringValue tfn;
    };

    // The row of UniqueStudentIdentifier that extends this one.
    class UniqueStudentIdentifier : public fabrication::RecordExtend<RawStudent> {
    public:
        explicit UniqueStudentIdentifier(RawStudent* owner);
        ~UniqueStudentIdentifier() override;

        fabrication::TimeValue created;
        fabrication::TimeValue printed;
        fabrication::StringValue usi;
        fabrication::TimeValue verified;
        fabrication::ReferValue verifiedBy;
        fabrication::DateValue verifiedDob;
        fabrication::StringValue verifiedGivenName;
        fabrication::BooleanValue verifiedManually;
        fabrication::StringValue verifiedSurname;
    };

    RawStudent();
    ~RawStudent() override;

    Chessn chessn;
    Employee employee;
    TaxFileNumber taxFileNumber;
    UniqueStudentIdentifier uniqueStudentIdentifier;
    fabrication::ClassificationValue citizenship;
    fabrication::MemoValue comment;
    fabrication::ReferValue createdBy;
    fabrication::ReferValue currentEmployer;
    fabrication::IdentifierValue identifier;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue person;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};

// A row of StudentAvetmiss with its values as plain as they are stored.
class RawStudentAvetmiss : public fabrication::Record {
public:
    // A row of StudentDisability that belongs to this one; the list holds them.
    class Disability : public fabrication::RecordChild<RawStudentAvetmiss> {
    public:
        explicit Disability(RawStudentAvetmiss* owner);
        ~Disability() override;

        fabrication::ClassificationValue disability;
    };

    // A row of StudentPriorEducation that belongs to this one; the list holds them.
    class PriorEducation : public fabrication::RecordChild<RawStudentAvetmiss> {
    public:
        explicit PriorEducation(RawStudentAvetmiss* owner);
        ~PriorEducation() override;

        fabrication::ClassificationValue priorEducation;
        fabrication::ClassificationValue recognition;
    };

    RawStudentAvetmiss();
    ~RawStudentAvetmiss() override;

    fabrication::RecordChildren<RawStudentAvetmiss, Disability> disability;
    fabrication::RecordChildren<RawStudentAvetmiss, PriorEducation> priorEducation;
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
    fabrication::ReferValue student;
    fabrication::ClassificationValue surveyContactStatus;
    fabrication::StringValue waStudentNumber;
    fabrication::StringValue yearOfHighestSchoolLevel;
};

// A row of StudyMode with its values as plain as they are stored.
class RawStudyMode : public fabrication::Record {
public:
    RawStudyMode();
    ~RawStudyMode() override;

    fabrication::StringValue name;
};

// A row of Subcontractor with its values as plain as they are stored.
class RawSubcontractor : public fabrication::Record {
public:
    RawSubcontractor();
    ~RawSubcontractor() override;

    fabrication::StringValue abn;
    fabrication::StringValue name;
};

// A row of Task with its values as plain as they are stored.
class RawTask : public fabrication::Record {
public:
    RawTask();
    ~RawTask() override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    fabrication::ChoiceValue process;
    fabrication::ArchivedValue archived;
};

// A row of Title with its values as plain as they are stored.
class RawTitle : public fabrication::Record {
public:
    RawTitle();
    ~RawTitle() override;

    fabrication::BooleanValue eftsl;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetFeeHelpUc;
};

// A row of Trainer with its values as plain as they are stored.
class RawTrainer : public fabrication::Record {
public:
    RawTrainer();
    ~RawTrainer() override;

    fabrication::ReferValue createdBy;
    fabrication::StringValue email;
    fabrication::StringValue mobile;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue person;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};

// A row of TrainingOrganisation with its values as plain as they are stored.
class RawTrainingOrganisation : public fabrication::Record {
public:
    RawTrainingOrganisation();
    ~RawTrainingOrganisation() override;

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

// A row of TrainingPlan with its values as plain as they are stored.
class RawTrainingPlan : public fabrication::Record {
public:
    RawTrainingPlan();
    ~RawTrainingPlan() override;
};

// A row of TrainingPlanMethod with its values as plain as they are stored.
class RawTrainingPlanMethod : public fabrication::Record {
public:
    RawTrainingPlanMethod();
    ~RawTrainingPlanMethod() override;
};

// A row of UniqueStudentIdentifierBirthCertificate with its values as plain as they are stored.
class RawUniqueStudentIdentifierBirthCertificate : public fabrication::Record {
public:
    RawUniqueStudentIdentifierBirthCertificate();
    ~RawUniqueStudentIdentifierBirthCertificate() override;

    fabrication::StringValue certificateNumber;
    fabrication::DateValue printedDate;
    fabrication::DateValue registrationDate;
    fabrication::StringValue registrationNumber;
    fabrication::StateValue registrationState;
    fabrication::StringValue registrationYear;
};

// A row of UniqueStudentIdentifierContact with its values as plain as they are stored.
class RawUniqueStudentIdentifierContact : public fabrication::Record {
public:
    RawUniqueStudentIdentifierContact();
    ~RawUniqueStudentIdentifierContact() override;

    fabrication::ClassificationValue countryOfBirth;
    fabrication::StringValue townOrCityOfBirth;
};

// A row of UniqueStudentIdentifierCreate with its values as plain as they are stored.
class RawUniqueStudentIdentifierCreate : public fabrication::Record {
public:
    RawUniqueStudentIdentifierCreate();
    ~RawUniqueStudentIdentifierCreate() override;

    fabrication::ChoiceValue documentType;
};

// A row of UniqueStudentIdentifierDriversLicence with its values as plain as they are stored.
class RawUniqueStudentIdentifierDriversLicence : public fabrication::Record {
public:
    RawUniqueStudentIdentifierDriversLicence();
    ~RawUniqueStudentIdentifierDriversLicence() override;

    fabrication::StringValue number;
    fabrication::StateValue state;
};

// A row of UniqueStudentIdentifierLocate with its values as plain as they are stored.
class RawUniqueStudentIdentifierLocate : public fabrication::Record {
public:
    RawUniqueStudentIdentifierLocate();
    ~RawUniqueStudentIdentifierLocate() override;

    fabrication::BooleanValue email;
    fabrication::BooleanValue givenName;
    fabrication::BooleanValue middleNames;
    fabrication::BooleanValue mobile;
    fabrication::BooleanValue townOrCityOfBirth;
};

// A row of UniqueStudentIdentifierMedicare with its values as plain as they are stored.
class RawUniqueStudentIdentifierMedicare : public fabrication::Record {
public:
    RawUniqueStudentIdentifierMedicare();
    ~RawUniqueStudentIdentifierMedicare() override;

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

// A row of UniqueStudentIdentifierPassport with its values as plain as they are stored.
class RawUniqueStudentIdentifierPassport : public fabrication::Record {
public:
    RawUniqueStudentIdentifierPassport();
    ~RawUniqueStudentIdentifierPassport() override;

    fabrication::StringValue number;
};

// A row of UniqueStudentIdentifierSettings with its values as plain as they are stored.
class RawUniqueStudentIdentifierSettings : public fabrication::Record {
public:
    RawUniqueStudentIdentifierSettings();
    ~RawUniqueStudentIdentifierSettings() override;

    fabrication::BinaryValue keyStore;
    fabrication::NumberValue requestGenerator;
};

// A row of UniqueStudentIdentifierVisa with its values as plain as they are stored.
class RawUniqueStudentIdentifierVisa : public fabrication::Record {
public:
    RawUniqueStudentIdentifierVisa();
    ~RawUniqueStudentIdentifierVisa() override;

    fabrication::StringValue passportNumber;
};

// A row of UnitOfStudy with its values as plain as they are stored.
class RawUnitOfStudy : public fabrication::Record {
public:
    RawUnitOfStudy();
    ~RawUnitOfStudy() override;

    fabrication::EFTSLValue eftsl;
    fabrication::ClassificationValue fieldOfEducation;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::MoneyValue tuitionFee;
    fabrication::MoneyValue tuitionFeeSubsidised;
    fabrication::ArchivedValue archived;
};

// A row of UnitOfStudyEnrolment with its values as plain as they are stored.
class RawUnitOfStudyEnrolment : public fabrication::Record {
public:
    RawUnitOfStudyEnrolment();
    ~RawUnitOfStudyEnrolment() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue censusDate;
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue unitOfStudy;
    fabrication::DateValue unitOfStudyDate;
};

// A row of UnitOfStudyHasModule with its values as plain as they are stored.
class RawUnitOfStudyHasModule : public fabrication::Record {
public:
    RawUnitOfStudyHasModule();
    ~RawUnitOfStudyHasModule() override;

    fabrication::ReferValue module;
    fabrication::ReferValue unitOfStudy;
};

// A row of User with its values as plain as they are stored.
class RawUser : public fabrication::Record {
public:
    RawUser();
    ~RawUser() override;

    fabrication::StringValue login;
    fabrication::StringValue pass;
    fabrication::ReferValue person;
    fabrication::ReferValue role;
    fabrication::ContentValue summary;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};

// A row of VSRSettings with its values as plain as they are stored.
class RawVSRSettings : public fabrication::Record {
public:
    RawVSRSettings();
    ~RawVSRSettings() override;

    fabrication::NumberValue dayDue;
    fabrication::StringValue pass;
    fabrication::StringValue user;
};

// A row of VSRSubmission with its values as plain as they are stored.
class RawVSRSubmission : public fabrication::Record {
public:
    // A row of VSRStudent that belongs to this one; the list holds them.
    class Student : public fabrication::RecordChild<RawVSRSubmission> {
    public:
        explicit Student(RawVSRSubmission* owner);
        ~Student() override;

        fabrication::ReferValue student;
    };

    RawVSRSubmission();
    ~RawVSRSubmission() override;

    fabrication::RecordChildren<RawVSRSubmission, Student> student;
    fabrication::TimeValue collected;
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};

// A row of VetFeeHelpUc with its values as plain as they are stored.
class RawVetFeeHelpUc : public fabrication::Record {
public:
    RawVetFeeHelpUc();
    ~RawVetFeeHelpUc() override;

    fabrication::DateValue date;
    fabrication::ReferValue previous;
};

// A row of VetFeeHelpUcUnitOfStudy with its values as plain as they are stored.
class RawVetFeeHelpUcUnitOfStudy : public fabrication::Record {
public:
    RawVetFeeHelpUcUnitOfStudy();
    ~RawVetFeeHelpUcUnitOfStudy() override;

    fabrication::ChoiceValue mark;
    fabrication::ReferValue previous;
    fabrication::ReferValue submission;
    fabrication::ReferValue unitOfStudy;
};

// A row of VictorianStudentNumber with its values as plain as they are stored.
class RawVictorianStudentNumber : public fabrication::Record {
public:
    RawVictorianStudentNumber();
    ~RawVictorianStudentNumber() override;

    fabrication::TimeValue allocated;
    fabrication::ChoiceValue is;
    fabrication::TimeValue printed;
    fabrication::ReferValue student;
    fabrication::NumberValue unique;
    fabrication::StringValue vsn;
};

// A row of Word with its values as plain as they are stored.
class RawWord : public fabrication::Record {
public:
    RawWord();
    ~RawWord() override;

    fabrication::StringValue word;
};

// A row of XeroSettings with its values as plain as they are stored.
class RawXeroSettings : public fabrication::Record {
public:
    RawXeroSettings();
    ~RawXeroSettings() override;

    fabrication::StringValue customerKey;
    fabrication::StringValue customerSecret;
    fabrication::BooleanValue enabled;
};
