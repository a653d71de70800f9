// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// The record classes: a record over one table holding one value for each column it binds, in
// the order of the columns' names, with its extension parts and child lists first, each affect
// link after the reference it follows and its archive time last.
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
    // Default construction builds every value below, in the order they are declared whatever order
    // an initialiser list names them in, and destruction runs in reverse. Moving a member
    // therefore changes when it is built, which matters wherever one member is given another, as
    // the affect links of PreEventAlter and EventAlter are.
    AcademicTranscriptRuleAlter();
    // The override shows that Record has a virtual destructor, so deleting a record through a
    // pointer to Record reaches this one. A declared destructor also means the language supplies
    // no move constructor or move assignment, here and in the other classes below, since each of
    // them declares one.
    ~AcademicTranscriptRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    // Names are ordered by character code, with a shorter name ahead of a longer one that starts
    // the same: report comes first, then the digits 2 (50) and 3 (51), then the capital T (84) of
    // reportTo. A column added later goes in by the same rule, not by dictionary order.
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

    // The three addresses are separate values, and mailingAsAbove is a fourth value beside them.
    // This class overrides no hook such as PersonAlter's beforeSave, so its declaration does
    // nothing to keep the flag and mailingAddress in step; code that changes one has to consider
    // the other.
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

    // A plain ReferValue does not say in its type which table it points at, while EnrolmentRefer
    // beside it does. Passing the wrong row's reference to a plain one is not a mistake the type
    // can catch, so take care with such members wherever they appear below.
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

    // These eight members match those of AcademicTranscriptRuleAlter and the three statement rule
    // classes in name, type and order, and LetterRuleAlter has them too with letter added. The six
    // share no base narrower than Record, so code for one of them does not accept another unless
    // it is a template, and a change to one has to be repeated in the rest.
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

    // The course is named twice over: here, and again through courseFolder, because
    // CourseFolderAlter has a course of its own. The class does not compare the two, so code that
    // fills this row must take both from the same course.
    CourseRefer course;
    CourseFolderRefer courseFolder;
    ModuleRefer module;
};

// A row of CourseHasUnitOfStudy.
class CourseHasUnitOfStudyAlter : public fabrication::Record {
public:
    CourseHasUnitOfStudyAlter();
    ~CourseHasUnitOfStudyAlter() override;

    // A pure link row: two references and no values of its own, so a course can have many units
    // and a unit many courses. To change what is linked, change the references; there is nothing
    // else in the row to edit.
    CourseRefer course;
    UnitOfStudyRefer unitOfStudy;
};

// A row of CourseStudyMode.
class CourseStudyModeAlter : public fabrication::Record {
public:
    CourseStudyModeAlter();
    ~CourseStudyModeAlter() override;

    CourseRefer course;
    // Both duration and studyLoad are text, not numbers, so they compare as text: "10" sorts ahead
    // of "9". Code that wants to calculate with them has to parse them first and be ready for
    // words.
    fabrication::StringValue duration;
    fabrication::StringValue studyLoad;
    // This refers to StudyMode, the general list. The members named studyMode in IntakeAlter,
    // IntakeGroupAlter::Course and EnrolmentAlter are CourseStudyModeRefer instead and point at a
    // row of this class's table, so the same member name leads to two different tables.
    StudyModeRefer studyMode;
};

// A row of DefaultFeaturePermission.
class DefaultFeaturePermissionAlter : public fabrication::Record {
public:
    DefaultFeaturePermissionAlter();
    ~DefaultFeaturePermissionAlter() override;

    // The Default permission classes have no column for the thing permitted. Compare
    // FeaturePermissionAlter, which has these three members and a feature as well: a row there
    // speaks of one feature for a role, while a row here has just the role to go by. The value is
    // a ChoiceValue, not a BooleanValue, so do not treat it as a plain yes or no.
    fabrication::ChoiceValue execute;
    RoleRefer role;
    fabrication::SequenceValue sequence;
};

// A row of DefaultReportPermission.
class DefaultReportPermissionAlter : public fabrication::Record {
public:
    DefaultReportPermissionAlter();
    ~DefaultReportPermissionAlter() override;

    // Stands to ReportPermissionAlter as the class above stands to FeaturePermissionAlter: the
    // same execute, role and sequence, without the report. The two Default classes have equal
    // members but are unrelated types over different tables.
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
        // The parent is a DeliveryLocationAlter that is still being constructed, since isEmployer
        // is its first member. The reference is good to keep, but address and the other values
        // declared after isEmployer do not exist yet, so this constructor must not read them. The
        // same holds for every extension part and child list below that is given its parent in
        // this way.
        explicit IsEmployer(DeliveryLocationAlter& parent);
        ~IsEmployer() override;

        EmployerRefer employer;
    };

    // IsEmployer has no default constructor, because declaring one that takes a parent suppresses
    // it. This constructor must therefore build isEmployer in its initialiser list and pass
    // itself; leaving it out would not compile.
    DeliveryLocationAlter();
    ~DeliveryLocationAlter() override;

    // Held by value, so the object exists for as long as the location does, whether or not the
    // database has a DeliveryLocationIsEmployer row for it. There is no pointer to test for null;
    // whether the row exists is a question for the part itself.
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
    // Together with internal and workplace this makes three separate flags, not one choice, so a
    // method can be marked as more than one at once, such as internal and workplace together. Code
    // that expects exactly one has to settle what it does with none or several.
    fabrication::BooleanValue external;
    fabrication::ClassificationValue help;
    fabrication::BooleanValue internal;
    fabrication::StringValue key;
    fabrication::StringValue name;
    fabrication::ClassificationValue predominant;
    // The digit 7 has code 55 and the capital P code 80, which is why rapt7 stands ahead of
    // raptPredominant. The two supplementary values are separate columns, so a third would need a
    // new column rather than another row.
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
    // As text this can keep leading zeros, which a NumberValue like size would have no way to
    // show: "007" and "7" are different strings but the same number.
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

    // Has the members of DefaultFeaturePermissionAlter with feature added. A role can appear in
    // many rows here, told apart by feature, and the sequence is a stored value, so it does not
    // follow from the order in which rows are created.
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
    // The one number among the flags here: a count of months that goes with the cancel rule. Since
    // it is a number and not a flag, an empty value and zero are different states, and code
    // reading it should decide on purpose what each one means.
    fabrication::NumberValue cancelIfNoActivityForXMonths;
    fabrication::BooleanValue cancelIfNoLongerTraining;
    fabrication::BooleanValue didNotStartIfWithdrawnHoursIsZero;
    // The six flags from here cover each pair of a stage, Proposed or Started, and an outcome,
    // Cancelled, CompletedSuccessfully or CompletedUnsuccessfully: 2 x 3 = 6. They are independent
    // columns, so a new outcome would need two more of them, and a mix such as true for Proposed
    // and false for Started is possible.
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
    // The link from an intake to its group. IntakeGroupAlter::Course binds rows of this same table
    // from the group's side and leaves out both this link and archived, binding ten of the twelve
    // columns here. A change to one of the shared ten has to reach both classes.
    fabrication::ReferValue group;
    // A StringValue here, though IntakeGroupAlter, CourseAlter and others use IdentifierValue for
    // a member of the same name. Code written against IdentifierValue does not take this one just
    // because the names agree.
    fabrication::StringValue identifier;
    fabrication::StringValue name;
    fabrication::StringValue slot;
    fabrication::DateValue startDate;
    // Points at a CourseStudyMode row, which itself names a course. This record also has its own
    // course, so the two can disagree; nothing in the declaration ties them, and code that changes
    // the course should look at this value too.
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
    // Letters have this date on each type, while PolicyAlter holds one such date for each kind of
    // transcript, certificate and statement. Code that looks for what has not been sent therefore
    // finds the starting date in two different tables.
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

    // Members of type MarkRefer point at rows of this table. The members named mark in the unit of
    // study classes are ChoiceValue instead and have nothing to do with these rows, so the code,
    // name and outcome here cannot be reached from them.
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
    // Both dates are also members of EventAlter::PlacementAffect, which brings this row up to date
    // when an event is saved. A date set here by hand may therefore not survive the next save of
    // an event that refers to this placement. The employer and the enrolment are not among the
    // values that link writes.
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    EnrolmentRefer enrolment;
};

// A row of Policy.
class PolicyAlter : public fabrication::Record {
public:
    PolicyAlter();
    ~PolicyAlter() override;

    // All policy switches are columns of one wide row rather than one row for each setting, so a
    // new switch means a new member here, placed by name. Most are flags, but dates, numbers,
    // texts and choices are mixed in by name order; check the type of a member before treating it
    // as a flag.
    fabrication::BooleanValue academicTranscript;
    // One of five dates ending in NotSentSince, for transcripts, certificates and the three kinds
    // of statement. Letters are the exception: this row has only the flag letterNotSent for them,
    // and the date is in LetterTypeAlter for each type of letter.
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
    // A NumberValue in the midst of flags. Zero and empty are different here, unlike the yes or no
    // members around it, so a test for truth is not the right way to read it.
    fabrication::NumberValue eventBackDated;
    fabrication::DateValue evidenceVerifiedSince;
    fabrication::NumberValue generateTrainingPlanRevisedMonths;
    fabrication::BooleanValue industry;
    // This and the next two are separate flags, not one choice of three. The record can hold all
    // eight combinations of two-state flags, including none set and all set, so code that branches
    // on them should decide which is tested first.
    fabrication::BooleanValue intakeGroup;
    fabrication::BooleanValue intakeNotGroup;
    fabrication::BooleanValue intakeOrGroup;
    fabrication::BooleanValue invoiceAutomaticPayment;
    // A number of days, with invoiceDueSince below it a date: the first is an interval and the
    // second a point in time. Keep them apart when calculating, since adding days to a date gives
    // a date while two dates cannot be added.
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
    // The name order puts the Multiple flag, the NotSentSince date and the Numbers flag of one
    // statement side by side. Attendance and participation have a flag of their own, the date and
    // the Numbers flag, so the statements do not have the same set of settings and cannot be
    // handled by one loop over equal triples.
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
    // Enrolling and issuing each have their own choice, so the two can be set to different
    // strictness. They are ChoiceValue and not BooleanValue, unlike usiAllowSingleDayExemption
    // just above, so there can be more than two answers.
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

    // Four pairs, for ahead, context, early and missed, each a count with a type. A count says
    // nothing on its own: 3 is just a number until its type is read with it. Change the two
    // together, or the old count takes on the new meaning.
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
        // Has the same shape as the Builtin parts of RoleAlter and EventTemplateAlter, but each is
        // nested in its own record and bound to it by this parameter, so a part made for a report
        // cannot be given a role.
        explicit Builtin(ReportAlter& parent);
        ~Builtin() override;

        // Not the same value as ReportAlter::name. Inside Builtin the bare word name means this
        // one, and the report's own name has to be reached through the parent, because a nested
        // class has no object of the outer class by itself.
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
    // The column that sets this class apart from DefaultReportPermissionAlter. With it a row
    // concerns one report and one role, and the sequence gives such rows an order that does not
    // depend on when they were added.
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
    // The name and the number each have a column beside this flag, so switching from one to the
    // other need not lose the one not in use. Code that sends must read the flag first and then
    // just the matching value.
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

    // Equal to the rule class for certificates in every member, yet a distinct type over a
    // distinct table. Copying a rule from one kind of document to another has to be done member by
    // member, or by a template that relies on the shared names.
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
    // Binds no columns, so a record of this class holds what Record itself supplies and nothing
    // more. The type still matters: it is what lets a training plan be told apart from other
    // records with no values.
    TrainingPlanAlter();
    ~TrainingPlanAlter() override;
};

// A row of TrainingPlanMethod.
class TrainingPlanMethodAlter : public fabrication::Record {
public:
    // Also without columns of its own; a separate class from TrainingPlanAlter, so neither can
    // stand in for the other even though they look alike.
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

    // Text, like the number in UniqueStudentIdentifierPassportAlter, so letters and leading zeros
    // can be kept. The state is a value of its own beside it, since the licence number alone does
    // not say who issued it.
    fabrication::StringValue number;
    fabrication::StateValue state;
};

// A row of UniqueStudentIdentifierLocate.
class UniqueStudentIdentifierLocateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierLocateAlter();
    ~UniqueStudentIdentifierLocateAlter() override;

    // These five are flags named after details of a person; they are not the details themselves.
    // PersonAlter::email is a StringValue with an address in it, while email here can say no more
    // than yes or no, so copying between members of the same name would be wrong.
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

    // Stands first because module sorts ahead of unitOfStudy, not because the module is the owning
    // side; the table's name reads the other way round. Do not take the order of members in a link
    // row as a sign of which side is the parent.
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

    // A ChoiceValue, as in UnitOfStudyEnrolmentAlter, and not a reference to a Mark row.
    fabrication::ChoiceValue mark;
    fabrication::ReferValue previous;
    fabrication::ReferValue submission;
    // Despite its name this refers to a UnitOfStudyEnrolment, one student's enrolment in a unit,
    // and not to the UnitOfStudy row that other members of this name point at. Reaching the unit
    // itself takes one more step, through that enrolment's own unitOfStudy.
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
        // RecordChild marks a class of which the parent can have many, where RecordExtend marks a
        // single part. Both need a parent on construction, so neither can be made on its own, but
        // a child sits in a RecordChildren list and an extension is a direct member.
        explicit Supersede(CourseAlter& parent);
        ~Supersede() override;

        // Shares its name with the list in CourseAlter: supersedes on a course is the list of
        // rows, and supersedes on one of those rows is the single course it points at. Both ends
        // are in the Course table, and the type does not stop a course from naming itself.
        CourseRefer supersedes;
    };

    CourseAlter();
    ~CourseAlter() override;

    // The list is given both the parent type and the row type. It needs them because a row's
    // declared constructor asks for its parent. A course that supersedes three others has three
    // entries here, each with one reference.
    fabrication::RecordChildren<CourseAlter, Supersede> supersedes;
    fabrication::ClassificationValue anzsco;
    // Refers back into the table of this same record. Code that follows basedOn from course to
    // course must be ready to end on an empty reference and, as the type allows it, to meet a
    // course it has already seen.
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

        // CourseTemplateAlter has an assignTrainer too. The one here is for a single module and
        // the other for the whole template, so the same name at two levels can hold two different
        // trainers, and the reader of a template has to say which one counts.
        TrainerRefer assignTrainer;
        CourseFolderRefer courseFolder;
        ModuleRefer module;
        // Count, date and type belong together, once for the end and once for the start. The type
        // tells how the proposal is expressed, so read it before the count or the date and write
        // the set as a whole; a stale count beside a new type would be misread.
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::NumberValue scheduledHours;
        // Points at the UnitOfStudy table, not at one of the rows in the template's unitsOfStudy
        // list. A module can therefore name a unit that the list does not have, and taking a unit
        // off the list leaves this reference as it was.
        UnitOfStudyRefer unitOfStudy;
    };

    // A row of CourseTemplateHasUnitOfStudy that belongs to this one.
    class UnitOfStudy : public fabrication::RecordChild<CourseTemplateAlter> {
    public:
        explicit UnitOfStudy(CourseTemplateAlter& parent);
        ~UnitOfStudy() override;

        // Dates here are fixed dates, while the modules of the same template can also give a count
        // and a type. Code that applies a template has to treat the two lists differently.
        fabrication::DateValue censusDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        UnitOfStudyRefer unitOfStudy;
    };

    CourseTemplateAlter();
    ~CourseTemplateAlter() override;

    // The two lists are independent: each is tied to the template and not to the other. They come
    // before the plain values, so both are built while assignTrainer and everything after it do
    // not exist yet.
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
    // An empty assignTrainer could mean either clear the trainer or leave it alone, and this flag
    // is what tells the two apart. One flag covers each group: assignTrainer has its own, while
    // the count, date and type of a proposed end share one, as do those of a proposed start. Set
    // the flag whenever the value beside it is meant to apply.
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

        // An amount for one kind of other fee; the kind is in type. The four regular fees are
        // columns of the pricing row instead, so adding up a price means reading both the columns
        // and this list.
        fabrication::MoneyValue amount;
        OtherFeeRefer type;
    };

    CoursePricingAlter();
    ~CoursePricingAlter() override;

    fabrication::RecordChildren<CoursePricingAlter, OtherFee> otherFees;
    CourseRefer course;
    // Four fees, creditTransfer, resource, rpl and tuition, each have a method, a rate and a
    // total, which makes 4 x 3 = 12 columns. The method tells how the other two are meant, so the
    // three should be changed together. EventAlter::Invoice has a fifth fee, svtsCompliance, that
    // has no price here.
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

        // CourseAlter::Supersede has no such flag: for a module the row also tells whether the old
        // one is equivalent. Code shared between the two kinds of Supersede cannot count on it.
        fabrication::BooleanValue equivalent;
        ModuleRefer supersedes;
    };

    // A row of ModuleVariation that belongs to this one.
    class Variation : public fabrication::RecordChild<ModuleAlter> {
    public:
        explicit Variation(ModuleAlter& parent);
        ~Variation() override;

        // The module has nominalHours and scheduledHours as well. A row here gives both again for
        // one reportTo, so code that wants a module's hours should look for a variation for that
        // body before it falls back on the module's own figures.
        fabrication::NumberValue nominalHours;
        ReportToRefer reportTo;
        fabrication::NumberValue scheduledHours;
    };

    ModuleAlter();
    ~ModuleAlter() override;

    fabrication::RecordChildren<ModuleAlter, Supersede> supersedes;
    fabrication::RecordChildren<ModuleAlter, Variation> variations;
    // Another reference into the record's own table, as in CourseAlter. The supersedes list
    // relates modules to each other as well, but through rows of a second table, so the two
    // relations are independent and one can be set without the other.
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

        // Points at another ModuleRefresher, so refreshers that include refreshers form a graph. A
        // walk through it has to remember which ones it has visited: the types would allow one to
        // include another that in turn includes the first.
        ModuleRefresherRefer include;
        fabrication::BooleanValue isOptional;
    };

    ModuleRefresherAlter();
    ~ModuleRefresherAlter() override;

    fabrication::RecordChildren<ModuleRefresherAlter, Include> includes;
    ModuleRefer module;
    // How often to refresh is the count read together with refreshType, the same pairing as in
    // RefresherLetterSettingsAlter.
    fabrication::NumberValue refreshCount;
    fabrication::ChoiceValue refreshType;
    fabrication::StringValue shortName;
    // Runs the other way from the Supersede lists of courses and modules: here the old row points
    // at its successor, and at no more than one. There the new row has a list and can replace
    // several.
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

        // The four values code, codeNational, purchasingContract and purchasingSchedule also exist
        // on the funding type itself. A rule repeats them with a fromDate and a thruDate, so which
        // set applies depends on the date being looked at. The class does not stop two rules of
        // one type from overlapping.
        fabrication::ClassificationValue code;
        fabrication::ClassificationValue codeNational;
        fabrication::DateValue fromDate;
        fabrication::StringValue purchasingContract;
        fabrication::StringValue purchasingSchedule;
        fabrication::DateValue thruDate;
        fabrication::ChoiceValue type;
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
    // A classification, with specificFundingCode next to it as free text. They are two columns and
    // can disagree, as this record has no override that would line them up.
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
        // Named for its place in the group, but its rows come from the Intake table and not from
        // Course. The course itself is one step further on, through the member course. CourseAlter
        // at file scope is a wholly different class.
        explicit Course(IntakeGroupAlter& parent);
        ~Course() override;

        CourseRefer course;
        CourseTemplateRefer courseTemplate;
        DeliveryLocationRefer deliveryLocation;
        fabrication::DateValue finishDate;
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::StringValue slot;
        fabrication::DateValue startDate;
        CourseStudyModeRefer studyMode;
        // The last of ten columns bound here. The link to the group is left out because the parent
        // given to the constructor already fixes it, and archived is left out as well, so
        // archiving an intake goes through IntakeAlter.
        fabrication::ContentValue summary;
    };

    IntakeGroupAlter();
    ~IntakeGroupAlter() override;

    // Each entry has its own start and finish dates, as the group does. They are separate columns,
    // so moving the group's dates does not by itself move those of its intakes.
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
    // The bytes and their size are two columns, so a list can show the size without fetching the
    // data. Whoever replaces zip has to set zipSize in the same save, or the size describes the
    // previous file.
    fabrication::BinaryValue zip;
    fabrication::NumberValue zipSize;
};

// A row of AvetmissSetup.
class AvetmissSetupAlter : public fabrication::Record {
public:
    AvetmissSetupAlter();
    ~AvetmissSetupAlter() override;

    fabrication::ChoiceValue asOf;
    // Sorts ahead of enrolmentDateOrPayment because a capital R (82) comes before a small n (110).
    // A tool or editor that sorts without regard to case would swap the two.
    fabrication::BooleanValue eReportingRelease7;
    fabrication::BooleanValue enrolmentDateOrPayment;
    fabrication::NumberValue extendProposedByMonths;
    fabrication::BooleanValue forceRelease;
    fabrication::ChoiceValue include;
    // Three pairs follow this form, for industryOfEmployment, occupation and recognition: a
    // default to fall back on, and an error flag. They are independent columns, so a default can
    // be set while the error flag is on.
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
    // A delay in days with its error flag after it; tuitionFeeRate has the same pair. The other
    // error flags in this class stand without a delay.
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

    // One error can point at a course, a location, an enrolment, a module, a module enrolment and
    // a student, each in a column of its own. Several may be filled at once and others left empty,
    // so check each reference before following it.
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
    // An AvetmissStateValue, not the StateValue used for licences and birth certificates. The two
    // types are distinct, so a state should not be carried from one to the other without a
    // conversion.
    fabrication::AvetmissStateValue state;
    TrainingOrganisationRefer trainingOrganisation;
};

// A row of Search.
class SearchAlter : public fabrication::Record {
public:
    SearchAlter();
    ~SearchAlter() override;

    // One row has the criteria for many different searches, so a given search uses some of the
    // members and not others. The class itself does not check that they make sense together; a new
    // criterion is one more member placed by name.
    fabrication::BooleanValue active;
    AgentRefer agent;
    AgentGroupRefer agentGroup;
    ApprenticeshipCentreRefer apprenticeshipCentre;
    ArchiveBoxRefer archiveBox;
    AssessmentMethodRefer assessmentMethod;
    // Assessors are rows of Trainer: this and trainer have the same type and differ only in the
    // role they play. The compiler cannot notice if the two are mixed up. The same goes for
    // contact and employerContact.
    TrainerRefer assessor;
    CancellationReasonRefer cancellationReason;
    fabrication::ChoiceValue competencyCompletionState;
    ContactRefer contact;
    CourseRefer course;
    CourseFolderRefer courseFolder;
    CoursePricingRefer coursePricing;
    CourseTemplateRefer courseTemplate;
    // A single date, apart from the range in datesFrom and datesThru, whose datesType says which
    // dates the range applies to. Filling date does not fill the range, nor the other way round.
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
    // The Is and Status members come in pairs for enrolments and for module enrolments, each a
    // choice of its own. They narrow a search separately, so both may be set.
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
    // A choice, because the mark of a unit of study is a ChoiceValue throughout. The member mark
    // above is a reference to a Mark row and serves modules, so the two are not interchangeable.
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

        fabrication::StringValue name;
        fabrication::StringValue type;
        // One letter away from type, and also a StringValue, so a slip between the two compiles.
        // Check both names with care when editing code that reads an Ask.
        fabrication::StringValue typed;
    };

    ReportVersionAlter();
    ~ReportVersionAlter() override;

    fabrication::RecordChildren<ReportVersionAlter, Ask> asks;
    fabrication::MemoValue comment;
    ReportRefer report;
    // Data and size are again two columns to be written together. A class over the Report table
    // has none of this: the text of a report is in its versions, each of which points back through
    // report.
    fabrication::BinaryValue rtfGz;
    fabrication::NumberValue rtfSize;
    // A version is a point in time and not a number, so the later one is the newer and there is no
    // next number to work out.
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

        // Ten columns, one for each kind of answer: seven references to records, a date, a string
        // and a time. The row has no column that says which kind was asked for, so a reader must
        // know from elsewhere which one to look at, and a new kind of question needs a new column.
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

    // The whole preference is one piece of JSON under a name, so its parts have no columns and
    // cannot be bound one by one. Changing one part means reading the text, altering it and
    // writing all of it back.
    fabrication::MemoValue json;
    fabrication::StringValue name;
    UserRefer user;
};

// A row of Setting.
class SettingAlter : public fabrication::Record {
public:
    SettingAlter();
    ~SettingAlter() override;

    // Like PreferenceAlter but with no user, so a setting is found by its name alone while a
    // preference needs both a name and a user.
    fabrication::MemoValue json;
    fabrication::StringValue name;
};

// A row of Modified.
class ModifiedAlter : public fabrication::Record {
public:
    ModifiedAlter();
    ~ModifiedAlter() override;

    // The same trio is repeated as members of StudentAlter, ContactAlter and TrainerAlter, which
    // derive straight from Record and not from this class. A ModifiedAlter reference therefore
    // cannot be used to handle those records in common.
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

        // One word to a row: a name of three words takes three rows in the list, each pointing at
        // a Word row whose text is in WordAlter::word. A word that several people share can then
        // be one row that all of them refer to.
        WordRefer word;
    };

    // Makes a person that stands alone. The second constructor is for a person that is the super
    // record of a student, contact, trainer or user and is told which SuperValue owns it. That one
    // is explicit so that a pointer is never turned into a person unnoticed.
    PersonAlter();
    // The super record of a row that extends this table's row.
    explicit PersonAlter(fabrication::SuperValue* owner);
    ~PersonAlter() override;

    // The one record here that overrides this hook. It is handed the transaction of the save, so
    // what it reads and writes through it stands or falls with the person's own row. The signature
    // must stay the same as in Record, or the override keyword makes the build fail.
    void beforeSave(odbc::Transaction& transaction) override;

    // Take care with three close names: names is this list of rows, Name is the class of one row,
    // and name below is the NamesValue of the person itself. Since the list is in another table,
    // changing name does not touch it without further work.
    fabrication::RecordChildren<PersonAlter, Name> names;
    fabrication::DateValue dob;
    fabrication::StringValue email;
    fabrication::StringValue emailAlternative;
    // fullName, givenNames and shortName are ContentValue, whereas name is a NamesValue. They are
    // different types with different roles, so an edit to the name belongs in name.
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

        // The part and its value share a name, so the text is reached as chessn.chessn from a
        // student. The first is the extension part and the second the column in it. TaxFileNumber
        // differs in that its column has a shorter name, tfn.
        fabrication::StringValue chessn;
    };

    // The row of Employee that extends this one.
    class Employee : public fabrication::RecordExtend<StudentAlter> {
    public:
        // Extends a student, so an employee here is a student with a number and a start date and
        // not a separate person. Do not confuse it with currentEmployer, which refers to an
        // Employer row.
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

        // created, printed and verified are three times, each able to be empty by itself, so the
        // steps an identifier has been through show in which of them are filled.
        fabrication::TimeValue created;
        fabrication::TimeValue printed;
        fabrication::StringValue usi;
        fabrication::TimeValue verified;
        UserRefer verifiedBy;
        // The verified date of birth, given name and surname are columns apart from those of the
        // person. A later change to the person leaves them as they are, so comparing the two shows
        // whether the verified details are still the current ones.
        fabrication::DateValue verifiedDob;
        fabrication::StringValue verifiedGivenName;
        fabrication::BooleanValue verifiedManually;
        fabrication::StringValue verifiedSurname;
    };

    // Builds the four extension parts before any of the student's own values, and gives each a
    // reference to this unfinished object. None of the parts has a default constructor, so a fifth
    // part would have to be added to the initialiser list too.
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
    // Name, birth date, gender and addresses are not columns of Student; they belong to the Person
    // row reached through this member. Contacts, trainers and users have the same arrangement.
    // Saving a student can thus concern two tables, and a change to PersonAlter is felt by all
    // four classes.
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
        // The list is filled with one row for each code, so this constructor runs several times
        // for a single student. Anything costly placed in it would be paid for each code, whether
        // or not it applies to the student.
        explicit Disability(StudentAvetmissAlter& parent);
        ~Disability() override;

        fabrication::ClassificationValue disability;
    };

    // A row of StudentPriorEducation that belongs to this one; the list starts with one for each code of its priorEducation.
    class PriorEducation : public fabrication::RecordChild<StudentAvetmissAlter> {
    public:
        explicit PriorEducation(StudentAvetmissAlter& parent);
        ~PriorEducation() override;

        fabrication::ClassificationValue priorEducation;
        // Goes with the prior education of the same row, so each kind of education can have its
        // own recognition. The class for disabilities has no second value of this sort.
        fabrication::ClassificationValue recognition;
    };

    StudentAvetmissAlter();
    ~StudentAvetmissAlter() override;

    // Because the list starts out with a row for each code, its length does not tell how many
    // disabilities a student has, and it is no use testing it for being empty. The answer to that
    // is hasDisability; the same care is needed with priorEducations and hasPriorEducation.
    fabrication::RecordChildren<StudentAvetmissAlter, Disability> disabilities;
    fabrication::RecordChildren<StudentAvetmissAlter, PriorEducation> priorEducations;
    fabrication::ClassificationValue atSchool;
    fabrication::ClassificationValue country;
    fabrication::BooleanValue disabilityAdvice;
    fabrication::BooleanValue employed;
    fabrication::ClassificationValue employmentStatus;
    fabrication::BooleanValue englishSpeakingAustralian;
    // A ClassificationValue and not a flag, unlike disabilityAdvice above, so an answer other than
    // yes or no has a place. Code must compare it with a code rather than test it for truth.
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
    // Text and not a number, so it need not be a year that can be calculated with. Parse it and
    // allow for failure before comparing it with the numeric years elsewhere.
    fabrication::StringValue yearOfHighestSchoolLevel;
};

// A row of VictorianStudentNumber.
class VictorianStudentNumberAlter : public fabrication::Record {
public:
    VictorianStudentNumberAlter();
    ~VictorianStudentNumberAlter() override;

    // The allocation and the printing are separate times, so a number can have been allocated and
    // still not printed.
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
    // Text, as a long number used as an identifier should be, while individualNumber below is a
    // NumberValue. The two are separate columns and are not joined here.
    fabrication::StringValue cardNumber;
    fabrication::DateValue expiryDate;
    fabrication::NumberValue individualNumber;
    // Four fixed columns for the lines of a name, so a fifth line has nowhere to go. nameOneLine
    // is a flag beside them and not a line of text, although its name looks like the others.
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
    // A year kept as text next to two full dates. It does not follow from registrationDate in this
    // class, so the two can differ and both need setting.
    fabrication::StringValue registrationYear;
};

// A row of Contact.
class ContactAlter : public fabrication::Record {
public:
    ContactAlter();
    ~ContactAlter() override;

    UserRefer createdBy;
    // The person reached through person has an email and a mobile as well. These are the contact's
    // own columns, so the two addresses can differ, and code has to choose on purpose which it
    // reads.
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
    // As with contacts, this is apart from the email of the trainer's person. The phone here has
    // no exact namesake there: a person has homePhone and workPhone instead.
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
    // A contact names its employer and the employer names a contact, so the two tables point at
    // each other. When both rows are new, one has to be saved before the other can refer to it,
    // and the remaining link is filled in afterwards.
    ContactRefer primaryContact;
    // A flag on the employer. The link from a location to an employer is a separate thing, held in
    // DeliveryLocationAlter::IsEmployer, so setting this does not by itself make such a row.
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

        // Names another role, and a role may have several such rows, so permissions can come from
        // more than one role and through more than one step. A walk along them should remember the
        // roles already seen, as the type does not rule out a circle.
        RoleRefer inherit;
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

    // Add, drop, edit and view are four choices and not flags, and each stands alone: allowing
    // edit does not set view. The rows have a role but no entry, in the same way as the other
    // Default classes.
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

    // Equal in every member to DefaultEntryPermissionAlter, but over its own table and for events
    // rather than entries.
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
    // The column that DefaultEntryPermissionAlter lacks. It is a choice and not a reference, so
    // the kinds of entry come from a fixed set of values and not from rows of a table.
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
    // A ChoiceValue naming a kind of event; it is not a reference to an Event row, as event in
    // EmployerEventAlter is meant to be.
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
        // A row of VSRStudent, which does no more than connect a submission with a student. Inside
        // VSRSubmissionAlter the bare word Student means this class, while the student itself is
        // found through the reference.
        explicit Student(VSRSubmissionAlter& parent);
        ~Student() override;

        StudentRefer student;
    };

    VSRSubmissionAlter();
    ~VSRSubmissionAlter() override;

    fabrication::RecordChildren<VSRSubmissionAlter, Student> students;
    fabrication::TimeValue collected;
    // A month stored as a full date, so its day part has no meaning as a month. Two values for one
    // month are equal as dates only if they use the same day; compare year and month when in
    // doubt.
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};

// A row of Enrolment.
class EnrolmentAlter : public fabrication::Record {
public:
    // A row of ModuleEnrolment that belongs to this one.
    class ModuleEnrolment : public fabrication::RecordChild<EnrolmentAlter> {
    public:
        explicit ModuleEnrolment(EnrolmentAlter& parent);
        ~ModuleEnrolment() override;

        // Gives a module enrolment the chance to follow its enrolment within the transaction of
        // the save. The class binds just the values that have a default on the enrolment, and
        // their flags. The result is a bool that the caller acts on, so a change to this method
        // must keep returning it faithfully on every path.
        bool followParent(odbc::Transaction& transaction) override;

        // Each of the five values here has an IsDefault flag beside it and a counterpart on the
        // enrolment: assessmentMethod with defaultAssessmentMethod, and likewise for
        // concessionType, deliveryLocation, deliveryMethod and funding. A sixth would need the
        // value and flag here, the same two in ModuleEnrolmentAlter, and the default in
        // EnrolmentAlter.
        fabrication::ReferValue assessmentMethod;
        fabrication::BooleanValue assessmentMethodIsDefault;
        fabrication::ClassificationValue concessionType;
        fabrication::BooleanValue concessionTypeIsDefault;
        fabrication::ReferValue deliveryLocation;
        fabrication::BooleanValue deliveryLocationIsDefault;
        fabrication::ReferValue deliveryMethod;
        fabrication::BooleanValue deliveryMethodIsDefault;
        // A plain ReferValue, like the other references in this row, whereas ModuleEnrolmentAlter
        // gives the same columns typed references. The two classes describe one table, so a column
        // renamed or dropped has to be changed in both.
        fabrication::ReferValue funding;
        fabrication::BooleanValue fundingIsDefault;
    };

    // The row of EnrolmentSurvey that extends this one.
    class Survey : public fabrication::RecordExtend<EnrolmentAlter> {
    public:
        explicit Survey(EnrolmentAlter& parent);
        ~Survey() override;

        HearAboutUsRefer hearAboutUs;
        // Free text to go with the chosen source. HearAboutUsAlter has a specify flag, which is
        // where to look for whether a source calls for such a text.
        fabrication::StringValue hearAboutUsSpecify;
    };

    // A row of Funding that belongs to this one.
    class Funding : public fabrication::RecordChild<EnrolmentAlter> {
    public:
        explicit Funding(EnrolmentAlter& parent);
        ~Funding() override;

        ApprenticeshipCentreRefer apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        // EnrolmentAlter has a commencementOverride as well. This one belongs to a single funding,
        // so an enrolment with two fundings has room for three overrides in all.
        fabrication::DateValue commencementOverride;
        fabrication::BooleanValue commitmentClaimed;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        FundingTypeRefer type;
        fabrication::NumberValue uniqueSupervisedHours;
    };

    EnrolmentAlter();
    ~EnrolmentAlter() override;

    // Stands ahead of the survey and the fundings, so it is built first and destroyed last of the
    // three. A module enrolment can refer to a funding, but at the time this list is built the
    // fundings list does not exist, so the constructor must not reach for it.
    fabrication::RecordChildren<EnrolmentAlter, ModuleEnrolment> moduleEnrolments;
    Survey survey;
    fabrication::RecordChildren<EnrolmentAlter, Funding> fundings;
    AgentRefer agent;
    ArchiveBoxRefer archiveBox;
    fabrication::ClassificationValue attendance;
    BrandRefer brand;
    CancellationReasonRefer cancellationReason;
    // Twelve columns of this row are also members of EventAlter::EnrolmentAffect, this date,
    // completionDate, status, trainer and proposedResumeDate among them. They are brought up to
    // date when an event is saved, so a value put in here directly may be replaced by the next
    // such save.
    fabrication::DateValue commencementDate;
    fabrication::DateValue commencementOverride;
    fabrication::DateValue completionDate;
    fabrication::ChoiceValue completionType;
    fabrication::StringValue concessionReference;
    CourseRefer course;
    UserRefer createdBy;
    AssessmentMethodRefer defaultAssessmentMethod;
    fabrication::ClassificationValue defaultConcessionType;
    DeliveryLocationRefer defaultDeliveryLocation;
    DeliveryMethodRefer defaultDeliveryMethod;
    // Refers to a Funding row, and the fundings of an enrolment are its own children. A new
    // enrolment with a new funding as its default is thus a circle: the funding belongs to the
    // enrolment and the enrolment points at the funding, so this reference can be filled in only
    // once the funding exists.
    FundingRefer defaultFunding;
    fabrication::StringValue ecafId;
    fabrication::ClassificationValue eligibilityExemption;
    EmployerRefer employer;
    ContactRefer employerContact;
    fabrication::BooleanValue employerIsPlacement;
    // An agency is an Employer row like employer above, so the two members share a type and a
    // mix-up between them compiles.
    EmployerRefer employmentAgency;
    fabrication::ClassificationValue enrolmentCategory;
    fabrication::DateValue enrolmentDate;
    IntakeRefer intake;
    UserRefer modifiedBy;
    ProgramRefer program;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::DateValue proposedResumeDate;
    fabrication::DateValue recentDate;
    // Points at another enrolment, as supersede does further down. Each is a single reference, so
    // one enrolment can take up and replace at most one other in each way, and chains form by
    // going from row to row.
    EnrolmentRefer recommence;
    ReportToRefer reportTo;
    SchoolRefer school;
    fabrication::ChoiceValue status;
    StudentRefer student;
    CourseStudyModeRefer studyMode;
    fabrication::ClassificationValue studyReason;
    EnrolmentRefer supersede;
    fabrication::DateValue suspendedDate;
    TrainerRefer trainer;
    fabrication::ClassificationValue trainingPlanDeveloped;
    fabrication::ClassificationValue trainingType;
    fabrication::MoneyValue tuitionFee;
    fabrication::StringValue uuid;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetInSchools;
};

// A row of ModuleEnrolment.
class ModuleEnrolmentAlter : public fabrication::Record {
public:
    ModuleEnrolmentAlter();
    ~ModuleEnrolmentAlter() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    // The typed form of what EnrolmentAlter::ModuleEnrolment binds as plain references. That class
    // has ten of these columns, the five values and their flags, and this one has them along with
    // the rest.
    AssessmentMethodRefer assessmentMethod;
    fabrication::BooleanValue assessmentMethodIsDefault;
    TrainerRefer assessor;
    fabrication::NumberValue attendedHours;
    fabrication::ClassificationValue concessionType;
    fabrication::BooleanValue concessionTypeIsDefault;
    DeliveryLocationRefer deliveryLocation;
    fabrication::BooleanValue deliveryLocationIsDefault;
    DeliveryMethodRefer deliveryMethod;
    fabrication::BooleanValue deliveryMethodIsDefault;
    // endDate and startDate are ContentValue, while the actual and proposed dates are DateValue.
    // For date arithmetic use those four, and do not expect code that takes a DateValue to take
    // these.
    fabrication::ContentValue endDate;
    EnrolmentRefer enrolment;
    CourseFolderRefer folder;
    FundingRefer funding;
    fabrication::BooleanValue fundingIsDefault;
    ModuleEnrolmentRefer internalTransfer;
    MarkRefer mark;
    // Another ContentValue, with mark and status themselves bound beside it, just as
    // trainerOrAssessor has trainer and assessor. To change what a module's result is, change mark
    // or status.
    fabrication::ContentValue markOrStatus;
    ModuleRefer module;
    // One of eleven columns that EventAlter::Module::ModuleEnrolmentAffect brings up to date when
    // an event with this module is saved. scheduledHours and the defaults are not among them.
    fabrication::DateValue moduleDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue startDate;
    fabrication::ChoiceValue status;
    SubcontractorRefer subcontractor;
    TrainerRefer trainer;
    fabrication::ContentValue trainerOrAssessor;
    UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
    fabrication::StringValue uuid;
};

// A row of UnitOfStudyEnrolment.
class UnitOfStudyEnrolmentAlter : public fabrication::Record {
public:
    UnitOfStudyEnrolmentAlter();
    ~UnitOfStudyEnrolmentAlter() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue censusDate;
    EnrolmentRefer enrolment;
    // Bound as a choice, where a module enrolment has a MarkRefer. Code that handles results of
    // both kinds has to treat them apart.
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    UnitOfStudyRefer unitOfStudy;
    fabrication::DateValue unitOfStudyDate;
};

// A row of PreEnrolment.
class PreEnrolmentAlter : public fabrication::Record {
public:
    // A row of PreFunding that belongs to this one.
    class Funding : public fabrication::RecordChild<PreEnrolmentAlter> {
    public:
        explicit Funding(PreEnrolmentAlter& parent);
        ~Funding() override;

        // Has ten of the thirteen columns of EnrolmentAlter::Funding; commencementOverride,
        // commitmentClaimed and uniqueSupervisedHours are missing. The classes are unrelated, so
        // turning a pre-enrolment into an enrolment means copying member by member and deciding
        // what those three should be.
        ApprenticeshipCentreRefer apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        FundingTypeRefer type;
    };

    PreEnrolmentAlter();
    ~PreEnrolmentAlter() override;

    fabrication::RecordChildren<PreEnrolmentAlter, Funding> fundings;
    BrandRefer brand;
    CourseRefer course;
    EmployerRefer employer;
    ContactRefer employerContact;
    EmployerRefer employmentAgency;
    EnrolmentRefer enrolment;
    // Together with status this is what PreEventAlter::PreEnrolmentAffect brings up to date when a
    // pre-event is saved. The startDate is not part of that link and stays as it was set here.
    fabrication::DateValue finishDate;
    IntakeRefer intake;
    ReportToRefer reportTo;
    SchoolRefer school;
    fabrication::DateValue startDate;
    fabrication::ChoiceValue status;
    StudentRefer student;
    TrainerRefer trainer;
    fabrication::BooleanValue vetInSchools;
};

// A row of PreEvent.
class PreEventAlter : public fabrication::Record {
public:
    // The row of PreEventTask that extends this one.
    class Task : public fabrication::RecordExtend<PreEventAlter> {
    public:
        explicit Task(PreEventAlter& parent);
        ~Task() override;

        // Refers to PreTask, where EventAlter::Task refers to Task: the two have separate lists.
        // From a pre-event the reference is reached as task.task, the part first and then its
        // member.
        PreTaskRefer task;
    };

    // Brings the row of PreEnrolment that enrolment refers to up to date when this row is saved.
    class PreEnrolmentAffect : public fabrication::RecordAffect<PreEventAlter> {
    public:
        // Takes the record it belongs to and the reference to the row it must update, as two
        // arguments. The reference is not const and not a copy, so it must be a member that lives
        // as long as the link, and it must be the reference of this same owner; passing another
        // one of the same type would compile and update the wrong row.
        PreEnrolmentAffect(PreEventAlter& owner, fabrication::ReferValue& refer);
        ~PreEnrolmentAffect() override;

        // Gets nothing but the transaction, so whatever it works from has to come through the
        // owner and the reference given at construction or from the database. Work done through
        // the transaction is undone with the save if that fails.
        bool recompute(odbc::Transaction& transaction) override;

        // The members of an affect link are named after columns of the target, here finishDate and
        // status of PreEnrolmentAlter. They are separate objects, so a PreEnrolmentAlter held
        // elsewhere in memory does not see what is computed here.
        fabrication::DateValue finishDate;
        fabrication::ChoiceValue status;
    };

    PreEventAlter();
    ~PreEventAlter() override;

    Task task;
    fabrication::MemoValue comment;
    UserRefer createdBy;
    fabrication::DateValue date;
    // Despite its name a reference to PreEnrolment, and not to the Enrolment that
    // EventAlter::enrolment points at.
    PreEnrolmentRefer enrolment;
    // Must come after enrolment, because its constructor is given that reference and members are
    // built in the order declared. If it stood earlier, it would receive a reference to an object
    // whose lifetime had not begun.
    PreEnrolmentAffect preEnrolmentAffect;
    UserRefer modifiedBy;
    fabrication::StringValue subject;
    fabrication::ChoiceValue type;
};

// A row of PreTask.
class PreTaskAlter : public fabrication::Record {
public:
    PreTaskAlter();
    ~PreTaskAlter() override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};

// A row of Task.
class TaskAlter : public fabrication::Record {
public:
    TaskAlter();
    ~TaskAlter() override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    // The one column that PreTaskAlter does not have; otherwise the two task classes are alike but
    // are stored in separate tables.
    fabrication::ChoiceValue process;
    fabrication::ArchivedValue archived;
};

// A row of BulkEvent.
class BulkEventAlter : public fabrication::Record {
public:
    BulkEventAlter();
    ~BulkEventAlter() override;

    fabrication::MemoValue comment;
    UserRefer createdBy;
    fabrication::DateValue date;
    // An intake and a group of intakes each have a column, so a row can name either, both or
    // neither. The class does not make them exclude each other, and code that works out who is
    // affected has to cover each case.
    IntakeRefer intake;
    IntakeGroupRefer intakeGroup;
    UserRefer modifiedBy;
    fabrication::ChoiceValue moduleType;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::StringValue subject;
    TrainerRefer trainer;
    fabrication::ChoiceValue type;
};

// A row of ModuleEventBulk.
class ModuleEventBulkAlter : public fabrication::Record {
public:
    ModuleEventBulkAlter();
    ~ModuleEventBulkAlter() override;

    TrainerRefer assignTrainer;
    // Eight flags in this class tell which values are meant to be applied: without its flag, an
    // empty value could not be told from one that should be cleared. As in
    // CourseTemplateBulkAlter, the count, date and type of a proposed end share a flag, as do
    // those of a proposed start.
    fabrication::BooleanValue assignTrainerChange;
    fabrication::ChoiceValue attended;
    fabrication::BooleanValue attendedChange;
    // Has no Change flag with its own name, unlike attended and hours on either side. Do not look
    // for attendedHoursChange; the nearest flag is attendedChange.
    fabrication::NumberValue attendedHours;
    fabrication::NumberValue hours;
    fabrication::BooleanValue hoursChange;
    MarkRefer mark;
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

// A row of EmployerEvent.
class EmployerEventAlter : public fabrication::Record {
public:
    EmployerEventAlter();
    ~EmployerEventAlter() override;

    fabrication::MemoValue comment;
    fabrication::DateValue date;
    EmployerRefer employer;
    // The link to the event. EventAlter::Employer binds rows of this table from the event's side,
    // with the same four other columns but without this one, because there the parent passed to
    // the constructor takes its place.
    fabrication::ReferValue event;
    fabrication::StringValue subject;
};

// A row of VetFeeHelpUc.
class VetFeeHelpUcAlter : public fabrication::Record {
public:
    VetFeeHelpUcAlter();
    ~VetFeeHelpUcAlter() override;

    fabrication::DateValue date;
    fabrication::ReferValue previous;
};

// A row of EventTemplate.
class EventTemplateAlter : public fabrication::Record {
public:
    // The row of EventTemplateBuiltin that extends this one.
    class Builtin : public fabrication::RecordExtend<EventTemplateAlter> {
    public:
        explicit Builtin(EventTemplateAlter& parent);
        ~Builtin() override;

        // Whether a built-in template is in use is a column of the extension, so a template
        // without such a row has no place to be switched off. The Builtin parts of reports and
        // roles have a name but no such flag.
        fabrication::BooleanValue isEnabled;
        fabrication::StringValue name;
    };

    EventTemplateAlter();
    ~EventTemplateAlter() override;

    Builtin builtin;
    MarkRefer mark;
    fabrication::ChoiceValue moduleType;
    // Close in name to moduleType and also a ChoiceValue, so one can be written for the other
    // without an error. It is a single choice and not a list of modules, which in EventAlter is
    // what modules means.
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

// A row of Event.
class EventAlter : public fabrication::Record {
public:
    // The row of AcademicTranscript that extends this one.
    class Transcript : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Transcript(EventAlter& parent);
        ~Transcript() override;

        // Transcripts, certificates, attainment, attendance and participation statements each have
        // a number in a part of their own. Since these are separate tables, an equal number in two
        // of them is no conflict as far as the record is concerned.
        fabrication::IdentifierValue number;
    };

    // The row of AdministrationPayment that extends this one.
    class AdministrationPayment : public fabrication::RecordExtend<EventAlter> {
    public:
        // A part with no columns. Its row can tell just one thing, that it exists, so what matters
        // is whether the row is there and not any value in it.
        explicit AdministrationPayment(EventAlter& parent);
        ~AdministrationPayment() override;
    };

    // The row of Certificate that extends this one.
    class Certificate : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Certificate(EventAlter& parent);
        ~Certificate() override;

        fabrication::IdentifierValue number;
    };

    // A row of EmployerEvent that belongs to this one.
    class Employer : public fabrication::RecordChild<EventAlter> {
    public:
        explicit Employer(EventAlter& parent);
        ~Employer() override;

        // An employer's comment, date and subject are columns apart from those of the event, which
        // has all three too. Each employer in the list can therefore have a different date and
        // text.
        fabrication::MemoValue comment;
        fabrication::DateValue date;
        EmployerRefer employer;
        fabrication::StringValue subject;
    };

    // A row of EventReference that belongs to this one.
    class Reference : public fabrication::RecordChild<EventAlter> {
    public:
        explicit Reference(EventAlter& parent);
        ~Reference() override;

        fabrication::StringValue number;
        EventReferenceTypeRefer type;
    };

    // The row of EventTask that extends this one.
    class Task : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Task(EventAlter& parent);
        ~Task() override;

        TaskRefer task;
    };

    // The row of Invoice that extends this one.
    class Invoice : public fabrication::RecordExtend<EventAlter> {
    public:
        // A row of InvoiceDue that belongs to this one.
        class Due : public fabrication::RecordChild<Invoice> {
        public:
            // The parent is the invoice part and not the event. To reach the event, go through the
            // invoice and then on to its parent. The same is true of the other classes nested in
            // Invoice, and of those in ReceivePayment, RefresherLetter, StatementOfFees, Module
            // and UnitOfStudy.
            explicit Due(Invoice& parent);
            ~Due() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
            fabrication::NumberValue dateCount;
            fabrication::ChoiceValue dateType;
            // The unit of a repeating payment, with everyCount for how many of them lie between
            // two payments. repeat and repeatCount in turn concern how long it goes on, and
            // repeatUntil switches to an end in repeatUntilDate. Read each choice or flag before
            // its count or date.
            fabrication::ChoiceValue every;
            fabrication::NumberValue everyCount;
            fabrication::MoneyValue rate;
            fabrication::ChoiceValue repeat;
            fabrication::NumberValue repeatCount;
            fabrication::BooleanValue repeatUntil;
            fabrication::DateValue repeatUntilDate;
            fabrication::SequenceValue sequence;
        };

        // A row of InvoiceDueAt that belongs to this one.
        class DueAt : public fabrication::RecordChild<Invoice> {
        public:
            explicit DueAt(Invoice& parent);
            ~DueAt() override;

            // Just an amount and a date: a plan of three payments needs three rows here, whereas
            // one Due row has columns for a repeating pattern. The two lists are stored
            // separately, so a change to a Due row does not by itself alter these.
            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of InvoiceInstallment that belongs to this one.
        class Installment : public fabrication::RecordChild<Invoice> {
        public:
            explicit Installment(Invoice& parent);
            ~Installment() override;

            fabrication::MoneyValue amount;
            // Ties part of an invoice to a statement of fees, with the amount it covers. Payments
            // have the same form one step on: ReceivePayment::Installment has an amount and a
            // reference to an invoice. The money can thus be traced from payment to invoice to
            // statement, and one invoice can draw on several statements.
            StatementOfFeesRefer statementOfFees;
        };

        // The row of InvoiceNumber that extends this one.
        class Number : public fabrication::RecordExtend<Invoice> {
        public:
            explicit Number(Invoice& parent);
            ~Number() override;

            // Kept in a part of its own rather than among the invoice's columns, so an invoice can
            // exist with no number.
            fabrication::IdentifierValue number;
        };

        // A row of InvoiceOtherFee that belongs to this one.
        class OtherFee : public fabrication::RecordChild<Invoice> {
        public:
            explicit OtherFee(Invoice& parent);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            OtherFeeRefer type;
        };

        // Runs while the event is being built and in turn builds the four lists and the number
        // part, which each get a reference to this unfinished invoice. At this point neither the
        // event's date and enrolment nor this invoice's totals exist yet.
        explicit Invoice(EventAlter& parent);
        ~Invoice() override;

        fabrication::RecordChildren<Invoice, Due> dues;
        fabrication::RecordChildren<Invoice, DueAt> duesAt;
        fabrication::RecordChildren<Invoice, Installment> installments;
        Number number;
        fabrication::RecordChildren<Invoice, OtherFee> otherFees;
        // Five fees, creditTransfer, resource, rpl, svtsCompliance and tuition, each have hours,
        // method, modules, rate, rounding and total: 5 x 6 = 30 columns. Other fees have just
        // rounding and total, as their details are in the otherFees list. A change to how one fee
        // works usually has to be made five times.
        fabrication::NumberValue creditTransferFeeHours;
        fabrication::ChoiceValue creditTransferFeeMethod;
        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeRate;
        // Stored apart from the total. Shares for each module do not have to add up to a total
        // exactly: 100.00 over three modules at 33.33 comes to 99.99, which is 0.01 short. Do not
        // work a total out from the modules and expect it to agree to the cent.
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
        // A flag with a set of six fee columns after it. It is separate from them, so turning it
        // off leaves the hours, rate and total in the row as they were.
        fabrication::BooleanValue svtsCompliance;
        fabrication::NumberValue svtsComplianceFeeHours;
        fabrication::ChoiceValue svtsComplianceFeeMethod;
        fabrication::NumberValue svtsComplianceFeeModules;
        fabrication::MoneyValue svtsComplianceFeeRate;
        fabrication::MoneyValue svtsComplianceFeeRounding;
        fabrication::MoneyValue svtsComplianceFeeTotal;
        // The total in money, followed by totalHours and totalModules, which are plain numbers.
        // They are stored and not calculated by this declaration, so code that changes a fee has
        // to bring them up to date.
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
    class Letter : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Letter(EventAlter& parent);
        ~Letter() override;

        // A letter is an event with this part, and the type is what joins it to LetterTypeAlter,
        // where the date for letters not sent is found.
        LetterTypeRefer type;
    };

    // A row of ModuleEvent that belongs to this one.
    class Module : public fabrication::RecordChild<EventAlter> {
    public:
        // The row of InvoiceModule that extends this one.
        class Invoice : public fabrication::RecordExtend<Module> {
        public:
            // Inside Module the word Invoice means this class, the invoiced share of one module,
            // and hides the invoice of the whole event. Write EventAlter::Invoice where the outer
            // one is meant. StatementOfFees is used twice in the same way. The parent here is the
            // module row.
            explicit Invoice(Module& parent);
            ~Invoice() override;

            // Six amounts, one for each of the five fees of the invoice and one for other fees,
            // with a single hours value for all. The method and rate are not repeated for each
            // module; they are on the invoice part of the event.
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
        class StatementOfFees : public fabrication::RecordExtend<Module> {
        public:
            explicit StatementOfFees(Module& parent);
            ~StatementOfFees() override;

            // The same eight members as the Invoice part of a module, for a statement of fees. A
            // module row has both parts, so the stated and the invoiced amounts of one module are
            // separate values and may differ.
            fabrication::MoneyValue creditTransferFee;
            fabrication::NumberValue hours;
            fabrication::MoneyValue otherFee;
            fabrication::MoneyValue resourceFee;
            fabrication::MoneyValue rplFee;
            fabrication::MoneyValue svtsComplianceFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::ChoiceValue type;
        };

        // Brings the row of ModuleEnrolment that moduleEnrolment refers to up to date when this row is saved.
        class ModuleEnrolmentAffect : public fabrication::RecordAffect<Module> {
        public:
            // The owner is one module row, not the event, so an event with five modules has five
            // of these links, each with the reference of its own row. Two rows that name the same
            // module enrolment would both update it.
            ModuleEnrolmentAffect(Module& owner, fabrication::ReferValue& refer);
            ~ModuleEnrolmentAffect() override;

            // Its result covers one module enrolment. Code here that needs the event's date or
            // type has to go from the owner to the owner's parent, since the module row has
            // neither an event date nor the event's type.
            bool recompute(odbc::Transaction& transaction) override;

            fabrication::DateValue actualEndDate;
            fabrication::DateValue actualStartDate;
            TrainerRefer assessor;
            // Values such as attendedHours, mark and the proposed dates also occur on the module
            // row itself. Those say what this event records, and these say what the module
            // enrolment should hold after it; keep the two sides apart when writing recompute.
            fabrication::NumberValue attendedHours;
            MarkRefer mark;
            fabrication::DateValue moduleDate;
            fabrication::DateValue proposedEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::ChoiceValue status;
            TrainerRefer trainer;
            UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
        };

        explicit Module(EventAlter& parent);
        ~Module() override;

        Invoice invoice;
        StatementOfFees statementOfFees;
        TrainerRefer assignTrainer;
        fabrication::ChoiceValue attended;
        fabrication::NumberValue attendedHours;
        // Has the same type as moduleEnrolment, two lines further down, but the affect link works
        // on moduleEnrolment. Swapping them would compile and bring the wrong row up to date.
        ModuleEnrolmentRefer internalTransfer;
        MarkRefer mark;
        ModuleEnrolmentRefer moduleEnrolment;
        // Built straight after moduleEnrolment, which it is tied to by its constructor. Any
        // reordering of these members has to keep that order.
        ModuleEnrolmentAffect moduleEnrolmentAffect;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        // The type decides how proposedEndCount and proposedEndDate are to be read. The affect
        // link has just the resulting date and no count or type, so a count must have been turned
        // into a date by the time the module enrolment is written.
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::MoneyValue studentContributionFee;
        fabrication::ChoiceValue type;
        UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
    };

    // The row of PlacementHours that extends this one.
    class PlacementHours : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit PlacementHours(EventAlter& parent);
        ~PlacementHours() override;

        fabrication::NumberValue hours;
        // Refers to a Placement, as the event's own placement member does. PlacementAffect goes by
        // the event's member, so filling this one alone does not bring that placement up to date.
        PlacementRefer placement;
    };

    // The row of QueenslandEmploymentSurvey that extends this one.
    class EmploymentSurvey : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit EmploymentSurvey(EventAlter& parent);
        ~EmploymentSurvey() override;

        // Four fixed questions, each a choice in its own column, so another question means another
        // column.
        fabrication::ChoiceValue question1;
        fabrication::ChoiceValue question2;
        fabrication::ChoiceValue question3;
        fabrication::ChoiceValue question4;
    };

    // The row of ReceivePayment that extends this one.
    class ReceivePayment : public fabrication::RecordExtend<EventAlter> {
    public:
        // The row of ReceiptNumber that extends this one.
        class Number : public fabrication::RecordExtend<ReceivePayment> {
        public:
            explicit Number(ReceivePayment& parent);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of ReceivePaymentInstallment that belongs to this one.
        class Installment : public fabrication::RecordChild<ReceivePayment> {
        public:
            explicit Installment(ReceivePayment& parent);
            ~Installment() override;

            fabrication::MoneyValue amount;
            // With the amount beside it, this lets one payment be shared over several invoices:
            // 150 received could be a row of 100 for one and a row of 50 for another. The
            // payment's total is a separate column, and nothing in the declaration makes the rows
            // add up to it.
            InvoiceRefer invoice;
        };

        explicit ReceivePayment(EventAlter& parent);
        ~ReceivePayment() override;

        // Comes ahead of installments because its table, ReceiptNumber, sorts before
        // ReceivePaymentInstallment. Parts and lists go by the names of their tables, not by the
        // names of the members.
        Number number;
        fabrication::RecordChildren<ReceivePayment, Installment> installments;
        PaymentMethodRefer method;
        fabrication::MoneyValue total;
    };

    // The row of RefresherLetter that extends this one.
    class RefresherLetter : public fabrication::RecordExtend<EventAlter> {
    public:
        // A row of RefresherLetterSuggestion that belongs to this one.
        class Suggestion : public fabrication::RecordChild<RefresherLetter> {
        public:
            explicit Suggestion(RefresherLetter& parent);
            ~Suggestion() override;

            // A flag on each suggestion, while the letter itself has a reference named primary.
            // They are stored apart, and the flag does not stop two suggestions from both being
            // marked, so code that changes the main suggestion should see to both.
            fabrication::BooleanValue isPrimary;
            ModuleRefresherRefer module;
            // The expiry of this module, next to a suggestedExpiry that can be another date.
            // Keeping both lets the suggestion be moved without losing the date it was based on.
            fabrication::DateValue moduleExpiry;
            fabrication::DateValue suggestedExpiry;
        };

        explicit RefresherLetter(EventAlter& parent);
        ~RefresherLetter() override;

        fabrication::RecordChildren<RefresherLetter, Suggestion> suggestions;
        fabrication::ReferValue primary;
    };

    // The row of Sent that extends this one.
    class Sent : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Sent(EventAlter& parent);
        ~Sent() override;

        // An event that points at another event, so the row for what was sent and the row for the
        // sending are two events. The part and the reference share a name, which gives sent.sent
        // from an event.
        EventRefer sent;
    };

    // The row of StatementOfAttainment that extends this one.
    class Statement : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Statement(EventAlter& parent);
        ~Statement() override;

        fabrication::BooleanValue isInterim;
        fabrication::IdentifierValue number;
    };

    // The row of StatementOfAttendance that extends this one.
    class Attendance : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Attendance(EventAlter& parent);
        ~Attendance() override;

        fabrication::IdentifierValue number;
    };

    // The row of StatementOfFees that extends this one.
    class StatementOfFees : public fabrication::RecordExtend<EventAlter> {
    public:
        // A row of StatementOfFeesDue that belongs to this one.
        class Due : public fabrication::RecordChild<StatementOfFees> {
        public:
            // The same twelve columns as the Due class of an invoice, for a different parent and
            // table. The types are unrelated, so making an invoice from a statement means copying
            // each column.
            explicit Due(StatementOfFees& parent);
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

        // A row of StatementOfFeesDueAt that belongs to this one.
        class DueAt : public fabrication::RecordChild<StatementOfFees> {
        public:
            explicit DueAt(StatementOfFees& parent);
            ~DueAt() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of StatementOfFeesOtherFee that belongs to this one.
        class OtherFee : public fabrication::RecordChild<StatementOfFees> {
        public:
            explicit OtherFee(StatementOfFees& parent);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            OtherFeeRefer type;
        };

        explicit StatementOfFees(EventAlter& parent);
        ~StatementOfFees() override;

        fabrication::RecordChildren<StatementOfFees, Due> dues;
        fabrication::RecordChildren<StatementOfFees, DueAt> duesAt;
        fabrication::RecordChildren<StatementOfFees, OtherFee> otherFees;
        // These 36 values are the 39 of the invoice part without employerInvoiced,
        // installmentTotal and reference. There is also no installments list and no number part,
        // since the invoice is the one that refers to the statement. A fee column added to one of
        // the two classes should be considered for the other.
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
    class Participation : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Participation(EventAlter& parent);
        ~Participation() override;

        fabrication::IdentifierValue number;
    };

    // A row of UnitOfStudyEvent that belongs to this one.
    class UnitOfStudy : public fabrication::RecordChild<EventAlter> {
    public:
        // The row of VetFeeHelpInUnitOfStudy that extends this one.
        class VetFeeHelpIn : public fabrication::RecordExtend<UnitOfStudy> {
        public:
            // The share of one unit of study, not to be confused with EventAlter::VetFeeHelpIn,
            // which is for the whole event. Inside UnitOfStudy the bare name means this one.
            explicit VetFeeHelpIn(UnitOfStudy& parent);
            ~VetFeeHelpIn() override;

            fabrication::BooleanValue creditTransfer;
            // Debt, loan, loanFee, tuitionFee and upfrontPayment each have a total of the same
            // name in the event's VetFeeHelpIn part. If an event has two units with a loan of 500
            // and 300, the matching loanTotal is 800; the totals are stored columns, so they have
            // to be set again when a unit changes.
            fabrication::MoneyValue debt;
            fabrication::MoneyValue loan;
            fabrication::MoneyValue loanFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::MoneyValue upfrontPayment;
        };

        // Brings the row of UnitOfStudyEnrolment that unitOfStudyEnrolment refers to up to date when this row is saved.
        class UnitOfStudyEnrolmentAffect : public fabrication::RecordAffect<UnitOfStudy> {
        public:
            // Ties the link to the unit row and to its reference to a UnitOfStudyEnrolment. As
            // with modules there is one link for each row in the list, built with that row.
            UnitOfStudyEnrolmentAffect(UnitOfStudy& owner, fabrication::ReferValue& refer);
            ~UnitOfStudyEnrolmentAffect() override;

            bool recompute(odbc::Transaction& transaction) override;

            // Seven of the nine columns of UnitOfStudyEnrolmentAlter. The two left out, enrolment
            // and unitOfStudy, say which enrolment it is, and saving an event does not rewrite
            // them.
            fabrication::DateValue actualEndDate;
            fabrication::DateValue censusDate;
            fabrication::ChoiceValue mark;
            fabrication::DateValue proposedEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::ChoiceValue status;
            fabrication::DateValue unitOfStudyDate;
        };

        explicit UnitOfStudy(EventAlter& parent);
        ~UnitOfStudy() override;

        VetFeeHelpIn vetFeeHelpIn;
        fabrication::DateValue censusDate;
        // The mark this event gives, as a choice. The link has a mark of the same type for the
        // enrolment as a whole, which may come from another event.
        fabrication::ChoiceValue mark;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
        // Given unitOfStudyEnrolment, and for that reason declared after it.
        UnitOfStudyEnrolmentAffect unitOfStudyEnrolmentAffect;
    };

    // The row of VetFeeHelpCan that extends this one.
    class VetFeeHelpCan : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit VetFeeHelpCan(EventAlter& parent);
        ~VetFeeHelpCan() override;

        fabrication::ReferValue in;
    };

    // The row of VetFeeHelpIn that extends this one.
    class VetFeeHelpIn : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit VetFeeHelpIn(EventAlter& parent);
        ~VetFeeHelpIn() override;

        // One census date for the whole event, while each unit of study in the list has its own.
        fabrication::DateValue censusDate;
        fabrication::MoneyValue debtTotal;
        fabrication::BooleanValue loanFeeAdded;
        // A PercentValue and not a money amount, so it cannot be added to loanFeeTotal.
        // loanFeeAdded is a separate flag, to be read before deciding whether the fee is already
        // part of another total.
        fabrication::PercentValue loanFeePercent;
        fabrication::MoneyValue loanFeeTotal;
        fabrication::MoneyValue loanTotal;
        fabrication::MoneyValue tuitionFeeTotal;
        fabrication::MoneyValue upfrontPaymentTotal;
    };

    // Brings the row of Enrolment that enrolment refers to up to date when this row is saved.
    class EnrolmentAffect : public fabrication::RecordAffect<EventAlter> {
    public:
        // EventAlter has two links of this kind, and each takes any ReferValue. This one has to be
        // given enrolment and PlacementAffect placement; the parameter type would let them be
        // exchanged without an error.
        EnrolmentAffect(EventAlter& owner, fabrication::ReferValue& refer);
        ~EnrolmentAffect() override;

        // One event need not settle all of these values: a date or a status may rest on other
        // events of the same enrolment. The transaction is how the method can read those, and it
        // sees rows already written earlier in the same save.
        bool recompute(odbc::Transaction& transaction) override;

        ArchiveBoxRefer archiveBox;
        CancellationReasonRefer cancellationReason;
        fabrication::DateValue commencementDate;
        // Where the event has a date, a cancellation reason and a completion type, the link has
        // the enrolment's resulting commencement, completion and suspension dates and its status.
        // A new column that events should control has to be added here as well as to
        // EnrolmentAlter.
        fabrication::DateValue completionDate;
        fabrication::ChoiceValue completionType;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::DateValue proposedResumeDate;
        fabrication::DateValue recentDate;
        fabrication::ChoiceValue status;
        fabrication::DateValue suspendedDate;
        TrainerRefer trainer;
    };

    // Brings the row of Placement that placement refers to up to date when this row is saved.
    class PlacementAffect : public fabrication::RecordAffect<EventAlter> {
    public:
        PlacementAffect(EventAlter& owner, fabrication::ReferValue& refer);
        ~PlacementAffect() override;

        bool recompute(odbc::Transaction& transaction) override;

        // The two dates are all that an event can change on a placement through this link; the
        // employer and the enrolment stay as PlacementAlter set them.
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
    };

    // Builds 21 parts and lists ahead of the event's own values, each needing a reference to this
    // event, and two links that need a reference member too. Every event object has all the parts
    // whatever its type, so making one is not cheap, and having a part as an object does not mean
    // that its row exists.
    EventAlter();
    ~EventAlter() override;

    // First because its table is AcademicTranscript. The parts and lists below follow the names of
    // their tables, so employmentSurvey, over QueenslandEmploymentSurvey, stands between
    // placementHours and receivePayment.
    Transcript transcript;
    AdministrationPayment administrationPayment;
    Certificate certificate;
    fabrication::RecordChildren<EventAlter, Employer> employers;
    fabrication::RecordChildren<EventAlter, Reference> references;
    Task task;
    Invoice invoice;
    Letter letter;
    // Comes after invoice in the order, so the event's invoice part has been built by the time
    // this list is, but not the statementOfFees part. A module's own parts belong to its rows and
    // are made when a row is.
    fabrication::RecordChildren<EventAlter, Module> modules;
    PlacementHours placementHours;
    EmploymentSurvey employmentSurvey;
    ReceivePayment receivePayment;
    RefresherLetter refresherLetter;
    Sent sent;
    Statement statement;
    Attendance attendance;
    StatementOfFees statementOfFees;
    Participation participation;
    // Each row has its own extension and affect link, which makes this and modules the two lists
    // whose rows reach into other tables when saved.
    fabrication::RecordChildren<EventAlter, UnitOfStudy> unitsOfStudy;
    VetFeeHelpCan vetFeeHelpCan;
    VetFeeHelpIn vetFeeHelpIn;
    ArchiveBoxRefer archiveBox;
    // Appears on the event and on each module row. trainer, further down, is another value again,
    // and the enrolment link has a trainer but no assignTrainer.
    TrainerRefer assignTrainer;
    fabrication::ReferValue bulk;
    CancellationReasonRefer cancellationReason;
    fabrication::MemoValue comment;
    fabrication::ChoiceValue completionType;
    UserRefer createdBy;
    fabrication::DateValue date;
    EnrolmentRefer enrolment;
    // Depends on enrolment directly above it, which must be built first. Its values are not
    // columns of the event; they are for the Enrolment row, so reading status or recentDate from
    // an event means reading them from here.
    EnrolmentAffect enrolmentAffect;
    UserRefer modifiedBy;
    PlacementRefer placement;
    // Follows placement for the same reason. An event may have no placement, so an empty reference
    // is an ordinary case for this link and its recompute.
    PlacementAffect placementAffect;
    // The proposed dates on the event are what it records; the enrolment link has a pair with the
    // same names for what the enrolment ends up with. Write to these when editing an event.
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    // The event has a method, rate and total for this fee as its own columns, outside the invoice
    // and the statement of fees, and each module row has a studentContributionFee. It is therefore
    // not among the fees that make up the invoice's thirty columns.
    fabrication::ChoiceValue studentContributionFeeMethod;
    fabrication::MoneyValue studentContributionFeeRate;
    fabrication::MoneyValue studentContributionFeeTotal;
    fabrication::StringValue subject;
    TrainerRefer trainer;
    fabrication::ChoiceValue type;
};
