// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/Records.h"

#include "core/comException.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

// Ties the fields of the record classes to the tables and columns of the schema. A Record names
// its table, and each field is handed the record it belongs to and the column it stands for.
// Further rows hang from a record as an extension, held as a single member, or as children, held
// in a list that makes new ones through a factory lambda; both name the column that refers back to
// their parent. An affect instead binds columns of the row a reference field points to, for a
// recompute method to fill. Members are initialised in the order their class declares them,
// whatever order a list here has.
AcademicTranscriptRuleAlter::AcademicTranscriptRuleAlter()
    : Record(schema::table::AcademicTranscriptRule),
      brand(*this, schema::column::AcademicTranscriptRule_brand),
      course(*this, schema::column::AcademicTranscriptRule_course),
      isApprenticeship(*this, schema::column::AcademicTranscriptRule_isApprenticeship),
      isDisclosed(*this, schema::column::AcademicTranscriptRule_isDisclosed),
      report(*this, schema::column::AcademicTranscriptRule_report),
      report2(*this, schema::column::AcademicTranscriptRule_report2),
      report3(*this, schema::column::AcademicTranscriptRule_report3),
      reportTo(*this, schema::column::AcademicTranscriptRule_reportTo)
{
}

// Members are destroyed in reverse order of declaration and the base last, so the fields are gone
// before the record they were bound to. The same holds for the other defaulted destructors below.
AcademicTranscriptRuleAlter::~AcademicTranscriptRuleAlter() = default;

// The archived field is given the table where the other fields are given a column, here and in the
// other classes that have it. The mailingAsAbove column is stored beside address and
// mailingAddress, so a row can hold a mailing address and this value at the same time; nothing in
// the constructor derives one from the other.
AgentAlter::AgentAlter()
    : Record(schema::table::Agent),
      address(*this, schema::column::Agent_address),
      commission(*this, schema::column::Agent_commission),
      email(*this, schema::column::Agent_email),
      group(*this, schema::column::Agent_group),
      mailingAddress(*this, schema::column::Agent_mailingAddress),
      mailingAsAbove(*this, schema::column::Agent_mailingAsAbove),
      name(*this, schema::column::Agent_name),
      overseasAddress(*this, schema::column::Agent_overseasAddress),
      phone(*this, schema::column::Agent_phone),
      archived(*this, schema::table::Agent)
{
}

AgentAlter::~AgentAlter() = default;

// Agents have a group column, but no child list here leads from a group back to its agents.
// IntakeGroupAlter is the contrary case: it holds its intakes as children, so they can be edited
// along with the group.
AgentGroupAlter::AgentGroupAlter()
    : Record(schema::table::AgentGroup),
      name(*this, schema::column::AgentGroup_name),
      archived(*this, schema::table::AgentGroup)
{
}

AgentGroupAlter::~AgentGroupAlter() = default;

// Has the address, mailingAddress and mailingAsAbove columns that AgentAlter, SchoolAlter and
// EmployerAlter have too. They are bound to this table's own columns and not shared through a base
// class, so a change to the arrangement is needed once for each of the four tables.
ApprenticeshipCentreAlter::ApprenticeshipCentreAlter()
    : Record(schema::table::ApprenticeshipCentre),
      address(*this, schema::column::ApprenticeshipCentre_address),
      email(*this, schema::column::ApprenticeshipCentre_email),
      facsimile(*this, schema::column::ApprenticeshipCentre_facsimile),
      mailingAddress(*this, schema::column::ApprenticeshipCentre_mailingAddress),
      mailingAsAbove(*this, schema::column::ApprenticeshipCentre_mailingAsAbove),
      name(*this, schema::column::ApprenticeshipCentre_name),
      phone(*this, schema::column::ApprenticeshipCentre_phone),
      archived(*this, schema::table::ApprenticeshipCentre)
{
}

ApprenticeshipCentreAlter::~ApprenticeshipCentreAlter() = default;

// Enrolments and events each have an archiveBox column of their own. EventAlter::EnrolmentAffect
// binds the enrolment's, so the box an enrolment shows can come from its events and not only from
// an edit of the enrolment itself.
ArchiveBoxAlter::ArchiveBoxAlter()
    : Record(schema::table::ArchiveBox),
      name(*this, schema::column::ArchiveBox_name),
      number(*this, schema::column::ArchiveBox_number),
      summary(*this, schema::column::ArchiveBox_summary),
      archived(*this, schema::table::ArchiveBox)
{
}

ArchiveBoxAlter::~ArchiveBoxAlter() = default;

// The key is a separate column from the name, so renaming a method leaves its key as it was; code
// that has to recognise a method through a renaming goes by the key.
AssessmentMethodAlter::AssessmentMethodAlter()
    : Record(schema::table::AssessmentMethod),
      key(*this, schema::column::AssessmentMethod_key),
      name(*this, schema::column::AssessmentMethod_name),
      archived(*this, schema::table::AssessmentMethod)
{
}

AssessmentMethodAlter::~AssessmentMethodAlter() = default;

// A link row that holds its two columns and nothing more. AvetmissAlter has no child list for
// these rows, so they are loaded and saved as records of their own and do not come along with
// their Avetmiss row.
AvetmissEnrolmentAlter::AvetmissEnrolmentAlter()
    : Record(schema::table::AvetmissEnrolment),
      avetmiss(*this, schema::column::AvetmissEnrolment_avetmiss),
      enrolment(*this, schema::column::AvetmissEnrolment_enrolment)
{
}

AvetmissEnrolmentAlter::~AvetmissEnrolmentAlter() = default;

// The same kind of link as AvetmissEnrolmentAlter, with a type where that has an enrolment. It is
// likewise a record of its own, since AvetmissAlter declares no list of them.
AvetmissFundingAlter::AvetmissFundingAlter()
    : Record(schema::table::AvetmissFunding),
      avetmiss(*this, schema::column::AvetmissFunding_avetmiss),
      type(*this, schema::column::AvetmissFunding_type)
{
}

AvetmissFundingAlter::~AvetmissFundingAlter() = default;

// Enrolments, pre-enrolments, the policy and the document rules each have a brand column. This
// record is just the name and whether it is archived, with no list leading back to the rows that
// use it.
BrandAlter::BrandAlter()
    : Record(schema::table::Brand),
      name(*this, schema::column::Brand_name),
      archived(*this, schema::table::Brand)
{
}

BrandAlter::~BrandAlter() = default;

// Holds a mark and nothing else, in a table apart from the BulkEvent that BulkEventAlter binds.
// ModuleEventBulkAlter also has a mark, there paired with markChange; here no such column says
// whether the mark is to be applied.
BulkEventBulkAlter::BulkEventBulkAlter()
    : Record(schema::table::BulkEventBulk),
      mark(*this, schema::column::BulkEventBulk_mark)
{
}

BulkEventBulkAlter::~BulkEventBulkAlter() = default;

// There is no archived field, so the class itself offers no way to retire a reason while keeping
// its row. EnrolmentAlter, EventAlter and EventAlter::EnrolmentAffect each bind a
// cancellationReason column, which is where reasons are used.
CancellationReasonAlter::CancellationReasonAlter()
    : Record(schema::table::CancellationReason),
      formal(*this, schema::column::CancellationReason_formal),
      name(*this, schema::column::CancellationReason_name)
{
}

CancellationReasonAlter::~CancellationReasonAlter() = default;

// Has the same fields as AcademicTranscriptRuleAlter in a table of its own. The three reports are
// plain columns and not a child list, so one rule has room for three at most; a fourth would need
// a new column and a new field. The rule classes are unrelated types apart from their base, so
// code written for one does not accept another.
CertificateRuleAlter::CertificateRuleAlter()
    : Record(schema::table::CertificateRule),
      brand(*this, schema::column::CertificateRule_brand),
      course(*this, schema::column::CertificateRule_course),
      isApprenticeship(*this, schema::column::CertificateRule_isApprenticeship),
      isDisclosed(*this, schema::column::CertificateRule_isDisclosed),
      report(*this, schema::column::CertificateRule_report),
      report2(*this, schema::column::CertificateRule_report2),
      report3(*this, schema::column::CertificateRule_report3),
      reportTo(*this, schema::column::CertificateRule_reportTo)
{
}

CertificateRuleAlter::~CertificateRuleAlter() = default;

// CourseAlter holds no list of its folders: a folder is loaded and saved by itself and is tied to
// its course only by the course column. The sequence is stored with the row, so it is data to be
// kept up when folders are added or moved, and not something the constructor works out.
CourseFolderAlter::CourseFolderAlter()
    : Record(schema::table::CourseFolder),
      course(*this, schema::column::CourseFolder_course),
      name(*this, schema::column::CourseFolder_name),
      sequence(*this, schema::column::CourseFolder_sequence)
{
}

CourseFolderAlter::~CourseFolderAlter() = default;

// The course is stored here although the folder's own row has a course column too, so the same
// fact is held twice. The constructor ties neither to the other: code that moves a folder's
// modules to another course has both to think of.
CourseFolderHasModuleAlter::CourseFolderHasModuleAlter()
    : Record(schema::table::CourseFolderHasModule),
      course(*this, schema::column::CourseFolderHasModule_course),
      courseFolder(*this, schema::column::CourseFolderHasModule_courseFolder),
      module(*this, schema::column::CourseFolderHasModule_module)
{
}

CourseFolderHasModuleAlter::~CourseFolderHasModuleAlter() = default;

// A bare pairing of a course and a unit of study. It is not the same thing as
// CourseTemplateAlter::UnitOfStudy, which is a child row of a template and carries a census date
// and proposed dates besides the unit.
CourseHasUnitOfStudyAlter::CourseHasUnitOfStudyAlter()
    : Record(schema::table::CourseHasUnitOfStudy),
      course(*this, schema::column::CourseHasUnitOfStudy_course),
      unitOfStudy(*this, schema::column::CourseHasUnitOfStudy_unitOfStudy)
{
}

CourseHasUnitOfStudyAlter::~CourseHasUnitOfStudyAlter() = default;

// The field studyLoad is the one in this class whose name differs from its column, which is load;
// SQL written by hand has to use the column's name. Duration and load are stored for the pair of
// course and study mode, so the same mode can take longer in one course than in another.
CourseStudyModeAlter::CourseStudyModeAlter()
    : Record(schema::table::CourseStudyMode),
      course(*this, schema::column::CourseStudyMode_course),
      duration(*this, schema::column::CourseStudyMode_duration),
      studyLoad(*this, schema::column::CourseStudyMode_load),
      studyMode(*this, schema::column::CourseStudyMode_studyMode)
{
}

CourseStudyModeAlter::~CourseStudyModeAlter() = default;

// The row names a role but no feature, which is what sets it apart from FeaturePermissionAlter.
// Code that wants the right for one particular feature therefore has two tables to consider, read
// through two separate records.
DefaultFeaturePermissionAlter::DefaultFeaturePermissionAlter()
    : Record(schema::table::DefaultFeaturePermission),
      execute(*this, schema::column::DefaultFeaturePermission_execute),
      role(*this, schema::column::DefaultFeaturePermission_role),
      sequence(*this, schema::column::DefaultFeaturePermission_sequence)
{
}

DefaultFeaturePermissionAlter::~DefaultFeaturePermissionAlter() = default;

// Built like DefaultFeaturePermissionAlter, with execute as its one right; the report is bound
// only in ReportPermissionAlter. The entry and event permissions split the right into view, add,
// edit and drop instead.
DefaultReportPermissionAlter::DefaultReportPermissionAlter()
    : Record(schema::table::DefaultReportPermission),
      execute(*this, schema::column::DefaultReportPermission_execute),
      role(*this, schema::column::DefaultReportPermission_role),
      sequence(*this, schema::column::DefaultReportPermission_sequence)
{
}

DefaultReportPermissionAlter::~DefaultReportPermissionAlter() = default;

// An extension is a record in itself, so its fields are given *this, whereas the fields of a child
// row are given record(). The column passed to the base is the one that refers back to the
// delivery location; it is not bound as a field, so the link follows from the parent and is not
// set by hand.
DeliveryLocationAlter::IsEmployer::IsEmployer(DeliveryLocationAlter& parent)
    : RecordExtend(parent, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      employer(*this, schema::column::DeliveryLocationIsEmployer_employer)
{
}

DeliveryLocationAlter::IsEmployer::~IsEmployer() = default;

// The extension isEmployer is handed this record while the record is still being constructed. Its
// constructor may keep the reference, but must not read fields of the location that are
// initialised after it. The same care applies wherever a part below is given *this.
DeliveryLocationAlter::DeliveryLocationAlter()
    : Record(schema::table::DeliveryLocation),
      isEmployer(*this),
      address(*this, schema::column::DeliveryLocation_address),
      identifier(*this, schema::column::DeliveryLocation_identifier),
      name(*this, schema::column::DeliveryLocation_name),
      summary(*this, schema::column::DeliveryLocation_summary),
      archived(*this, schema::table::DeliveryLocation)
{
}

DeliveryLocationAlter::~DeliveryLocationAlter() = default;

// One row holds the values of several reporting schemes side by side, such as avetmiss7, rapt7 and
// the predominant and supplementary columns. A further scheme therefore means new columns and new
// fields here, not new rows.
DeliveryMethodAlter::DeliveryMethodAlter()
    : Record(schema::table::DeliveryMethod),
      avetmiss7(*this, schema::column::DeliveryMethod_avetmiss7),
      external(*this, schema::column::DeliveryMethod_external),
      help(*this, schema::column::DeliveryMethod_help),
      internal(*this, schema::column::DeliveryMethod_internal),
      key(*this, schema::column::DeliveryMethod_key),
      name(*this, schema::column::DeliveryMethod_name),
      predominant(*this, schema::column::DeliveryMethod_predominant),
      rapt7(*this, schema::column::DeliveryMethod_rapt7),
      raptPredominant(*this, schema::column::DeliveryMethod_raptPredominant),
      raptSupplementary1(*this, schema::column::DeliveryMethod_raptSupplementary1),
      raptSupplementary2(*this, schema::column::DeliveryMethod_raptSupplementary2),
      workplace(*this, schema::column::DeliveryMethod_workplace),
      archived(*this, schema::table::DeliveryMethod)
{
}

DeliveryMethodAlter::~DeliveryMethodAlter() = default;

// Whether mail is enabled is a column apart from domain and key, so the settings can be switched
// off and stay filled in for later. SMSSettingsAlter is arranged in the same way.
EmailSettingsAlter::EmailSettingsAlter()
    : Record(schema::table::EmailSettings),
      domain(*this, schema::column::EmailSettings_domain),
      enabled(*this, schema::column::EmailSettings_enabled),
      key(*this, schema::column::EmailSettings_key)
{
}

EmailSettingsAlter::~EmailSettingsAlter() = default;

// EmployerAlter has the group column; as with AgentGroupAlter there is no list of members here, so
// the employers of a group have to be found by a query on their own table.
EmployerGroupAlter::EmployerGroupAlter()
    : Record(schema::table::EmployerGroup),
      name(*this, schema::column::EmployerGroup_name),
      archived(*this, schema::table::EmployerGroup)
{
}

EmployerGroupAlter::~EmployerGroupAlter() = default;

// Stores where a run of references starts and how large it is, not the single references. Those
// are rows of EventAlter::Reference, which have a number and a type of their own, and nothing in
// this class marks one as used.
EventReferenceBookAlter::EventReferenceBookAlter()
    : Record(schema::table::EventReferenceBook),
      size(*this, schema::column::EventReferenceBook_size),
      startsWith(*this, schema::column::EventReferenceBook_startsWith),
      type(*this, schema::column::EventReferenceBook_type)
{
}

EventReferenceBookAlter::~EventReferenceBookAlter() = default;

// The type as such: a name, with no archived field. EventAlter::Reference and
// EventReferenceBookAlter each have a type column, the first beside a single number and the second
// beside a start and a size.
EventReferenceTypeAlter::EventReferenceTypeAlter()
    : Record(schema::table::EventReferenceType),
      name(*this, schema::column::EventReferenceType_name)
{
}

EventReferenceTypeAlter::~EventReferenceTypeAlter() = default;

// Adds the feature to the role, execute and sequence that DefaultFeaturePermissionAlter has. The
// default is not held in this record, so the absence of a row for a feature is not an answer in
// itself: the other table may still hold one for the role.
FeaturePermissionAlter::FeaturePermissionAlter()
    : Record(schema::table::FeaturePermission),
      execute(*this, schema::column::FeaturePermission_execute),
      feature(*this, schema::column::FeaturePermission_feature),
      role(*this, schema::column::FeaturePermission_role),
      sequence(*this, schema::column::FeaturePermission_sequence)
{
}

FeaturePermissionAlter::~FeaturePermissionAlter() = default;

// The specify column belongs to the answer itself, once for everyone who picks it. What one
// student adds to the answer is hearAboutUsSpecify of EnrolmentAlter::Survey, a column in another
// table.
HearAboutUsAlter::HearAboutUsAlter()
    : Record(schema::table::HearAboutUs),
      name(*this, schema::column::HearAboutUs_name),
      specify(*this, schema::column::HearAboutUs_specify)
{
}

HearAboutUsAlter::~HearAboutUsAlter() = default;

// Six of the didNotStart fields form a grid: proposed or started, each against cancelled,
// completed successfully and completed unsuccessfully. The field didNotStartIfWithdrawnHoursIsZero
// stands outside it. As each cell is a column, a further outcome in the grid needs two new fields,
// one for proposed and one for started.
ImportOptionsAlter::ImportOptionsAlter()
    : Record(schema::table::ImportOptions),
      avetmissSystem(*this, schema::column::ImportOptions_avetmissSystem),
      cancelIfNoActivityForXMonths(*this, schema::column::ImportOptions_cancelIfNoActivityForXMonths),
      cancelIfNoLongerTraining(*this, schema::column::ImportOptions_cancelIfNoLongerTraining),
      didNotStartIfWithdrawnHoursIsZero(*this, schema::column::ImportOptions_didNotStartIfWithdrawnHoursIsZero),
      didNotStartProposedInCancelled(*this, schema::column::ImportOptions_didNotStartProposedInCancelled),
      didNotStartProposedInCompletedSuccessfully(*this, schema::column::ImportOptions_didNotStartProposedInCompletedSuccessfully),
      didNotStartProposedInCompletedUnsuccessfully(*this, schema::column::ImportOptions_didNotStartProposedInCompletedUnsuccessfully),
      didNotStartStartedInCancelled(*this, schema::column::ImportOptions_didNotStartStartedInCancelled),
      didNotStartStartedInCompletedSuccessfully(*this, schema::column::ImportOptions_didNotStartStartedInCompletedSuccessfully),
      didNotStartStartedInCompletedUnsuccessfully(*this, schema::column::ImportOptions_didNotStartStartedInCompletedUnsuccessfully),
      mergeEnrolments(*this, schema::column::ImportOptions_mergeEnrolments),
      singleModuleEnrolments(*this, schema::column::ImportOptions_singleModuleEnrolments),
      unsuccessfulIfNoWithdrawn(*this, schema::column::ImportOptions_unsuccessfulIfNoWithdrawn)
{
}

ImportOptionsAlter::~ImportOptionsAlter() = default;

// A bare name, without an archived field. CourseAlter has an industry column; industryOfEmployment
// of StudentAvetmissAlter is a different column, and nothing in either constructor relates the
// two.
IndustryAlter::IndustryAlter()
    : Record(schema::table::Industry),
      name(*this, schema::column::Industry_name)
{
}

IndustryAlter::~IndustryAlter() = default;

// The Intake table is bound a second time as IntakeGroupAlter::Course, where the group is the
// parent column and so is not a field. Here it is an ordinary field, so this is the class through
// which an intake can be put into another group. A column wanted on both sides has to be bound in
// both classes.
IntakeAlter::IntakeAlter()
    : Record(schema::table::Intake),
      course(*this, schema::column::Intake_course),
      courseTemplate(*this, schema::column::Intake_courseTemplate),
      deliveryLocation(*this, schema::column::Intake_deliveryLocation),
      finishDate(*this, schema::column::Intake_finishDate),
      group(*this, schema::column::Intake_group),
      identifier(*this, schema::column::Intake_identifier),
      name(*this, schema::column::Intake_name),
      slot(*this, schema::column::Intake_slot),
      startDate(*this, schema::column::Intake_startDate),
      studyMode(*this, schema::column::Intake_studyMode),
      summary(*this, schema::column::Intake_summary),
      archived(*this, schema::table::Intake)
{
}

IntakeAlter::~IntakeAlter() = default;

// Has the columns of the other document rules and a letter besides. Each of the other rule tables
// stands for one kind of document, so the table itself says what the rule is for; here one table
// serves all the letters, and the row has to name the one it means.
LetterRuleAlter::LetterRuleAlter()
    : Record(schema::table::LetterRule),
      brand(*this, schema::column::LetterRule_brand),
      course(*this, schema::column::LetterRule_course),
      isApprenticeship(*this, schema::column::LetterRule_isApprenticeship),
      isDisclosed(*this, schema::column::LetterRule_isDisclosed),
      letter(*this, schema::column::LetterRule_letter),
      report(*this, schema::column::LetterRule_report),
      report2(*this, schema::column::LetterRule_report2),
      report3(*this, schema::column::LetterRule_report3),
      reportTo(*this, schema::column::LetterRule_reportTo)
{
}

LetterRuleAlter::~LetterRuleAlter() = default;

// The notSentSince column is on the type, so each kind of letter can have its own. For the
// numbered documents the matching values are columns of the policy, such as
// certificateNotSentSince of PolicyAlter.
LetterTypeAlter::LetterTypeAlter()
    : Record(schema::table::LetterType),
      name(*this, schema::column::LetterType_name),
      notSentSince(*this, schema::column::LetterType_notSentSince),
      archived(*this, schema::table::LetterType)
{
}

LetterTypeAlter::~LetterTypeAlter() = default;

// The updated column is a field like data, and the constructor links neither to the other. The row
// has no name or key of its own among its fields, so nothing bound here tells one row's data from
// another's.
LocadexAlter::LocadexAlter()
    : Record(schema::table::Locadex),
      data(*this, schema::column::Locadex_data),
      updated(*this, schema::column::Locadex_updated)
{
}

LocadexAlter::~LocadexAlter() = default;

// The columns isSuccess and outcome are stored apart from code and name. Whether a mark counts as
// a success is therefore data on the mark, to be read from the row and not from the spelling of
// its code.
MarkAlter::MarkAlter()
    : Record(schema::table::Mark),
      code(*this, schema::column::Mark_code),
      isSuccess(*this, schema::column::Mark_isSuccess),
      name(*this, schema::column::Mark_name),
      outcome(*this, schema::column::Mark_outcome),
      type(*this, schema::column::Mark_type),
      archived(*this, schema::table::Mark)
{
}

MarkAlter::~MarkAlter() = default;

// This is the kind of fee: a name that can be archived. The amounts are in classes that are also
// called OtherFee, nested in CoursePricingAlter, EventAlter::Invoice and
// EventAlter::StatementOfFees, each of which holds an amount and a type.
OtherFeeAlter::OtherFeeAlter()
    : Record(schema::table::OtherFee),
      name(*this, schema::column::OtherFee_name),
      archived(*this, schema::table::OtherFee)
{
}

OtherFeeAlter::~OtherFeeAlter() = default;

// Courses and modules each have a package column, and no list here leads back to either. The
// identifier is separate from the name, so the two can be changed independently.
PackageAlter::PackageAlter()
    : Record(schema::table::Package),
      identifier(*this, schema::column::Package_identifier),
      name(*this, schema::column::Package_name),
      summary(*this, schema::column::Package_summary),
      archived(*this, schema::table::Package)
{
}

PackageAlter::~PackageAlter() = default;

// Not the record of a user's login: that is UserAlter, whose pass is a column of the User table.
// Here change, confirm and verify are three separate columns, and the constructor does nothing to
// compare them.
PasswordAlter::PasswordAlter()
    : Record(schema::table::Password),
      change(*this, schema::column::Password_change),
      confirm(*this, schema::column::Password_confirm),
      isRequired(*this, schema::column::Password_isRequired),
      verify(*this, schema::column::Password_verify)
{
}

PasswordAlter::~PasswordAlter() = default;

// How one payment was made is the method column of EventAlter::ReceivePayment. The record itself
// is a name and whether it is archived, with no list of the payments that use it.
PaymentMethodAlter::PaymentMethodAlter()
    : Record(schema::table::PaymentMethod),
      name(*this, schema::column::PaymentMethod_name),
      archived(*this, schema::table::PaymentMethod)
{
}

PaymentMethodAlter::~PaymentMethodAlter() = default;

// Both dates are bound by EventAlter::PlacementAffect as well, which replays them from the
// placement's events. A date put in through this class therefore lasts only until the next replay
// that finds an event; when none is left, the replay leaves the dates as they were.
PlacementAlter::PlacementAlter()
    : Record(schema::table::Placement),
      at(*this, schema::column::Placement_at),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate),
      enrolment(*this, schema::column::Placement_enrolment)
{
}

PlacementAlter::~PlacementAlter() = default;

// A single wide row with a column for each choice. The numbered documents follow a pattern: the
// academic transcript, the certificate and the statements of attainment, attendance and
// participation each have a Numbers and a NotSentSince column. The pattern is not complete:
// invoices and receipts have Numbers only, and the certificate and the statement of attainment
// lack the column of the plain name that the other three have. A new document needs its fields
// added one by one.
PolicyAlter::PolicyAlter()
    : Record(schema::table::Policy),
      academicTranscript(*this, schema::column::Policy_academicTranscript),
      academicTranscriptNotSentSince(*this, schema::column::Policy_academicTranscriptNotSentSince),
      academicTranscriptNumbers(*this, schema::column::Policy_academicTranscriptNumbers),
      administrationPayment(*this, schema::column::Policy_administrationPayment),
      agent(*this, schema::column::Policy_agent),
      apprenticeshipCentre(*this, schema::column::Policy_apprenticeshipCentre),
      apprenticeshipDates(*this, schema::column::Policy_apprenticeshipDates),
      brand(*this, schema::column::Policy_brand),
      certificateNotSentSince(*this, schema::column::Policy_certificateNotSentSince),
      certificateNumbers(*this, schema::column::Policy_certificateNumbers),
      certificatePrintDirect(*this, schema::column::Policy_certificatePrintDirect),
      certificatePrintOnSave(*this, schema::column::Policy_certificatePrintOnSave),
      concessionReference(*this, schema::column::Policy_concessionReference),
      currentEmployer(*this, schema::column::Policy_currentEmployer),
      email(*this, schema::column::Policy_email),
      employee(*this, schema::column::Policy_employee),
      employer(*this, schema::column::Policy_employer),
      employerAsDeliveryLocation(*this, schema::column::Policy_employerAsDeliveryLocation),
      employerContact(*this, schema::column::Policy_employerContact),
      employerEvent(*this, schema::column::Policy_employerEvent),
      employerGroup(*this, schema::column::Policy_employerGroup),
      employerIsPlacement(*this, schema::column::Policy_employerIsPlacement),
      employmentAgency(*this, schema::column::Policy_employmentAgency),
      enrolmentBasedOn(*this, schema::column::Policy_enrolmentBasedOn),
      enrolmentLink(*this, schema::column::Policy_enrolmentLink),
      enrolmentNonAvetmiss(*this, schema::column::Policy_enrolmentNonAvetmiss),
      enrolmentSurvey(*this, schema::column::Policy_enrolmentSurvey),
      eventBackDated(*this, schema::column::Policy_eventBackDated),
      evidenceVerifiedSince(*this, schema::column::Policy_evidenceVerifiedSince),
      generateTrainingPlanRevisedMonths(*this, schema::column::Policy_generateTrainingPlanRevisedMonths),
      industry(*this, schema::column::Policy_industry),
      intakeGroup(*this, schema::column::Policy_intakeGroup),
      intakeNotGroup(*this, schema::column::Policy_intakeNotGroup),
      intakeOrGroup(*this, schema::column::Policy_intakeOrGroup),
      invoiceAutomaticPayment(*this, schema::column::Policy_invoiceAutomaticPayment),
      invoiceDueDays(*this, schema::column::Policy_invoiceDueDays),
      invoiceDueSince(*this, schema::column::Policy_invoiceDueSince),
      invoiceNumbers(*this, schema::column::Policy_invoiceNumbers),
      invoiceReferences(*this, schema::column::Policy_invoiceReferences),
      invoiceToEmployer(*this, schema::column::Policy_invoiceToEmployer),
      letter(*this, schema::column::Policy_letter),
      letterNotSent(*this, schema::column::Policy_letterNotSent),
      moduleRefresher(*this, schema::column::Policy_moduleRefresher),
      placement(*this, schema::column::Policy_placement),
      preEnrolment(*this, schema::column::Policy_preEnrolment),
      preFundingRequired(*this, schema::column::Policy_preFundingRequired),
      program(*this, schema::column::Policy_program),
      raptEvidenceViaInterimMark(*this, schema::column::Policy_raptEvidenceViaInterimMark),
      receiptNumbers(*this, schema::column::Policy_receiptNumbers),
      reportToNCVER(*this, schema::column::Policy_reportToNCVER),
      school(*this, schema::column::Policy_school),
      simpleDates(*this, schema::column::Policy_simpleDates),
      sms(*this, schema::column::Policy_sms),
      smsDomain(*this, schema::column::Policy_smsDomain),
      statementOfAttainmentMultiple(*this, schema::column::Policy_statementOfAttainmentMultiple),
      statementOfAttainmentNotSentSince(*this, schema::column::Policy_statementOfAttainmentNotSentSince),
      statementOfAttainmentNumbers(*this, schema::column::Policy_statementOfAttainmentNumbers),
      statementOfAttendance(*this, schema::column::Policy_statementOfAttendance),
      statementOfAttendanceNotSentSince(*this, schema::column::Policy_statementOfAttendanceNotSentSince),
      statementOfAttendanceNumbers(*this, schema::column::Policy_statementOfAttendanceNumbers),
      statementOfParticipation(*this, schema::column::Policy_statementOfParticipation),
      statementOfParticipationNotSentSince(*this, schema::column::Policy_statementOfParticipationNotSentSince),
      statementOfParticipationNumbers(*this, schema::column::Policy_statementOfParticipationNumbers),
      studentAddressesAreMandatory(*this, schema::column::Policy_studentAddressesAreMandatory),
      studentAvetmissNotSpecified(*this, schema::column::Policy_studentAvetmissNotSpecified),
      studyMode(*this, schema::column::Policy_studyMode),
      subcontractor(*this, schema::column::Policy_subcontractor),
      suspendActiveWithdrawn(*this, schema::column::Policy_suspendActiveWithdrawn),
      suspendRemainingDidNotStart(*this, schema::column::Policy_suspendRemainingDidNotStart),
      task(*this, schema::column::Policy_task),
      tfn(*this, schema::column::Policy_tfn),
      trainerDefault(*this, schema::column::Policy_trainerDefault),
      trainingPlanMethod(*this, schema::column::Policy_trainingPlanMethod),
      tuitionFeeDefaultToZero(*this, schema::column::Policy_tuitionFeeDefaultToZero),
      tuitionFeeRate(*this, schema::column::Policy_tuitionFeeRate),
      tuitionFeeRateEachYear(*this, schema::column::Policy_tuitionFeeRateEachYear),
      usiAllowSingleDayExemption(*this, schema::column::Policy_usiAllowSingleDayExemption),
      usiToEnrol(*this, schema::column::Policy_usiToEnrol),
      usiToIssue(*this, schema::column::Policy_usiToIssue),
      vetFeeHelp(*this, schema::column::Policy_vetFeeHelp),
      vetFeeHelpNumber(*this, schema::column::Policy_vetFeeHelpNumber),
      vetFeeHelpSeparate(*this, schema::column::Policy_vetFeeHelpSeparate),
      vetInSchools(*this, schema::column::Policy_vetInSchools),
      victorianStudentNumber(*this, schema::column::Policy_victorianStudentNumber)
{
}

PolicyAlter::~PolicyAlter() = default;

// EnrolmentAlter has a program column and PreEnrolmentAlter has none, so the program of an
// enrolment cannot be taken over from the pre-enrolment it came from.
ProgramAlter::ProgramAlter()
    : Record(schema::table::Program),
      name(*this, schema::column::Program_name),
      archived(*this, schema::table::Program)
{
}

ProgramAlter::~ProgramAlter() = default;

// There are four settings, ahead, context, early and missed, and each is split into a count and a
// type. A count is only half of its setting: it has to be read together with its type, and
// changing one without the other changes what the pair means.
RefresherLetterSettingsAlter::RefresherLetterSettingsAlter()
    : Record(schema::table::RefresherLetterSettings),
      aheadCount(*this, schema::column::RefresherLetterSettings_aheadCount),
      aheadType(*this, schema::column::RefresherLetterSettings_aheadType),
      contextCount(*this, schema::column::RefresherLetterSettings_contextCount),
      contextType(*this, schema::column::RefresherLetterSettings_contextType),
      earlyCount(*this, schema::column::RefresherLetterSettings_earlyCount),
      earlyType(*this, schema::column::RefresherLetterSettings_earlyType),
      missedCount(*this, schema::column::RefresherLetterSettings_missedCount),
      missedType(*this, schema::column::RefresherLetterSettings_missedType)
{
}

RefresherLetterSettingsAlter::~RefresherLetterSettingsAlter() = default;

// The built-in name is in the extension's own table, apart from the name of the report itself.
// Renaming the report therefore leaves the built-in name alone, and code that looks for a built-in
// report goes by this one.
ReportAlter::Builtin::Builtin(ReportAlter& parent)
    : RecordExtend(parent, schema::column::ReportBuiltin_report),
      name(*this, schema::column::ReportBuiltin_name)
{
}

ReportAlter::Builtin::~Builtin() = default;

// The content is not on this row but in ReportVersionAlter, by version, with a comment for each. A
// report can therefore be renamed or archived without its documents being touched. There is no
// list of versions here: they are loaded by themselves.
ReportAlter::ReportAlter()
    : Record(schema::table::Report),
      builtin(*this),
      bulkOnly(*this, schema::column::Report_bulkOnly),
      current(*this, schema::column::Report_current),
      name(*this, schema::column::Report_name),
      type(*this, schema::column::Report_type),
      archived(*this, schema::table::Report)
{
}

ReportAlter::~ReportAlter() = default;

// Adds the report to the role, execute and sequence of DefaultReportPermissionAlter. Role and
// report are both ordinary fields, and neither ReportAlter nor RoleAlter holds a list of these
// rows, so saving a report or a role does not save its permissions.
ReportPermissionAlter::ReportPermissionAlter()
    : Record(schema::table::ReportPermission),
      execute(*this, schema::column::ReportPermission_execute),
      report(*this, schema::column::ReportPermission_report),
      role(*this, schema::column::ReportPermission_role),
      sequence(*this, schema::column::ReportPermission_sequence)
{
}

ReportPermissionAlter::~ReportPermissionAlter() = default;

// The number and the name of the sender are separate columns and can both be filled at once, with
// senderNumberOrName as a third beside them; code that needs the one sender to use cannot go by
// which of the two is filled. The policy has two more columns on the subject, sms and smsDomain.
SMSSettingsAlter::SMSSettingsAlter()
    : Record(schema::table::SMSSettings),
      enabled(*this, schema::column::SMSSettings_enabled),
      key(*this, schema::column::SMSSettings_key),
      senderName(*this, schema::column::SMSSettings_senderName),
      senderNumber(*this, schema::column::SMSSettings_senderNumber),
      senderNumberOrName(*this, schema::column::SMSSettings_senderNumberOrName),
      user(*this, schema::column::SMSSettings_user)
{
}

SMSSettingsAlter::~SMSSettingsAlter() = default;

// Repeats the contact and mailing columns of ApprenticeshipCentreAlter and adds a type and
// waSchoolNumber. Enrolments and pre-enrolments have a school column beside vetInSchools, two
// separate values that nothing in the constructors relates.
SchoolAlter::SchoolAlter()
    : Record(schema::table::School),
      address(*this, schema::column::School_address),
      email(*this, schema::column::School_email),
      facsimile(*this, schema::column::School_facsimile),
      mailingAddress(*this, schema::column::School_mailingAddress),
      mailingAsAbove(*this, schema::column::School_mailingAsAbove),
      name(*this, schema::column::School_name),
      phone(*this, schema::column::School_phone),
      type(*this, schema::column::School_type),
      waSchoolNumber(*this, schema::column::School_waSchoolNumber),
      archived(*this, schema::table::School)
{
}

SchoolAlter::~SchoolAlter() = default;

// The heartbeat is kept apart from the start, so how long a session has run and when it last gave
// a sign of life can both be read. There is no column for an end: a session that stopped without
// its row being removed shows only by a heartbeat that no longer moves on.
SessionAlter::SessionAlter()
    : Record(schema::table::Session),
      heartbeat(*this, schema::column::Session_heartbeat),
      start(*this, schema::column::Session_start),
      user(*this, schema::column::Session_user)
{
}

SessionAlter::~SessionAlter() = default;

// Has the same fields as CertificateRuleAlter. Since the two are kept in separate tables, the
// certificate and the statement of attainment for the same course and brand can be made with
// different reports.
StatementOfAttainmentRuleAlter::StatementOfAttainmentRuleAlter()
    : Record(schema::table::StatementOfAttainmentRule),
      brand(*this, schema::column::StatementOfAttainmentRule_brand),
      course(*this, schema::column::StatementOfAttainmentRule_course),
      isApprenticeship(*this, schema::column::StatementOfAttainmentRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfAttainmentRule_isDisclosed),
      report(*this, schema::column::StatementOfAttainmentRule_report),
      report2(*this, schema::column::StatementOfAttainmentRule_report2),
      report3(*this, schema::column::StatementOfAttainmentRule_report3),
      reportTo(*this, schema::column::StatementOfAttainmentRule_reportTo)
{
}

StatementOfAttainmentRuleAlter::~StatementOfAttainmentRuleAlter() = default;

// The columns of the other document rules again, for the statement of attendance. What is not a
// matter of choosing a report, such as the numbering and notSentSince, is in PolicyAlter and
// applies whichever rule was picked.
StatementOfAttendanceRuleAlter::StatementOfAttendanceRuleAlter()
    : Record(schema::table::StatementOfAttendanceRule),
      brand(*this, schema::column::StatementOfAttendanceRule_brand),
      course(*this, schema::column::StatementOfAttendanceRule_course),
      isApprenticeship(*this, schema::column::StatementOfAttendanceRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfAttendanceRule_isDisclosed),
      report(*this, schema::column::StatementOfAttendanceRule_report),
      report2(*this, schema::column::StatementOfAttendanceRule_report2),
      report3(*this, schema::column::StatementOfAttendanceRule_report3),
      reportTo(*this, schema::column::StatementOfAttendanceRule_reportTo)
{
}

StatementOfAttendanceRuleAlter::~StatementOfAttendanceRuleAlter() = default;

// Has the columns of StatementOfAttendanceRuleAlter. The document this rule picks reports for
// appears among the events as EventAlter::Participation, whose row holds a number and no trace of
// the rule or report that was used.
StatementOfParticipationRuleAlter::StatementOfParticipationRuleAlter()
    : Record(schema::table::StatementOfParticipationRule),
      brand(*this, schema::column::StatementOfParticipationRule_brand),
      course(*this, schema::column::StatementOfParticipationRule_course),
      isApprenticeship(*this, schema::column::StatementOfParticipationRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfParticipationRule_isDisclosed),
      report(*this, schema::column::StatementOfParticipationRule_report),
      report2(*this, schema::column::StatementOfParticipationRule_report2),
      report3(*this, schema::column::StatementOfParticipationRule_report3),
      reportTo(*this, schema::column::StatementOfParticipationRule_reportTo)
{
}

StatementOfParticipationRuleAlter::~StatementOfParticipationRuleAlter() = default;

// A bare name. How long a mode takes and how heavy its load is are in CourseStudyModeAlter, once
// for each course that offers the mode.
StudyModeAlter::StudyModeAlter()
    : Record(schema::table::StudyMode),
      name(*this, schema::column::StudyMode_name)
{
}

StudyModeAlter::~StudyModeAlter() = default;

// The choice of a subcontractor is made for each module: ModuleEnrolmentAlter has the column and
// EnrolmentAlter has not. One enrolment can therefore involve several subcontractors, and a report
// by enrolment has to go through its modules.
SubcontractorAlter::SubcontractorAlter()
    : Record(schema::table::Subcontractor),
      abn(*this, schema::column::Subcontractor_abn),
      name(*this, schema::column::Subcontractor_name)
{
}

SubcontractorAlter::~SubcontractorAlter() = default;

// Nothing to do with how a person is addressed, which is the title column of PersonAlter. The
// fields here are eftsl, vetFeeHelp and vetFeeHelpUc, three columns of one row.
TitleAlter::TitleAlter()
    : Record(schema::table::Title),
      eftsl(*this, schema::column::Title_eftsl),
      vetFeeHelp(*this, schema::column::Title_vetFeeHelp),
      vetFeeHelpUc(*this, schema::column::Title_vetFeeHelpUc)
{
}

TitleAlter::~TitleAlter() = default;

// There is a single address, with none of the mailing columns of AgentAlter or EmployerAlter, and
// no archived field. ReportToAlter has a trainingOrganisation column, so each place that is
// reported to can name an organisation of its own.
TrainingOrganisationAlter::TrainingOrganisationAlter()
    : Record(schema::table::TrainingOrganisation),
      abn(*this, schema::column::TrainingOrganisation_abn),
      address(*this, schema::column::TrainingOrganisation_address),
      contact(*this, schema::column::TrainingOrganisation_contact),
      email(*this, schema::column::TrainingOrganisation_email),
      facsimile(*this, schema::column::TrainingOrganisation_facsimile),
      identifier(*this, schema::column::TrainingOrganisation_identifier),
      name(*this, schema::column::TrainingOrganisation_name),
      phone(*this, schema::column::TrainingOrganisation_phone),
      summary(*this, schema::column::TrainingOrganisation_summary),
      type(*this, schema::column::TrainingOrganisation_type)
{
}

TrainingOrganisationAlter::~TrainingOrganisationAlter() = default;

// No column is bound as a field. The table can still be handled as a record, but through this
// class there is nothing to reach beyond what the Record base itself keeps.
TrainingPlanAlter::TrainingPlanAlter()
    : Record(schema::table::TrainingPlan)
{
}

TrainingPlanAlter::~TrainingPlanAlter() = default;

// Like TrainingPlanAlter, a table without fields of its own in this class. PolicyAlter has a
// trainingPlanMethod column, which is a value of the policy row and not held here.
TrainingPlanMethodAlter::TrainingPlanMethodAlter()
    : Record(schema::table::TrainingPlanMethod)
{
}

TrainingPlanMethodAlter::~TrainingPlanMethodAlter() = default;

// The place of birth is bound here and in UniqueStudentIdentifierLocateAlter, as two columns of
// two tables. Filling in one does not fill in the other.
UniqueStudentIdentifierContactAlter::UniqueStudentIdentifierContactAlter()
    : Record(schema::table::UniqueStudentIdentifierContact),
      countryOfBirth(*this, schema::column::UniqueStudentIdentifierContact_countryOfBirth),
      townOrCityOfBirth(*this, schema::column::UniqueStudentIdentifierContact_townOrCityOfBirth)
{
}

UniqueStudentIdentifierContactAlter::~UniqueStudentIdentifierContactAlter() = default;

// Holds the type of the identity document and none of its details. Those are in separate classes
// for the driver's licence, passport, visa, Medicare card and birth certificate, and none of them
// is an extension or a child of this one, so picking the class that goes with the type is left to
// the code that uses them.
UniqueStudentIdentifierCreateAlter::UniqueStudentIdentifierCreateAlter()
    : Record(schema::table::UniqueStudentIdentifierCreate),
      documentType(*this, schema::column::UniqueStudentIdentifierCreate_documentType)
{
}

UniqueStudentIdentifierCreateAlter::~UniqueStudentIdentifierCreateAlter() = default;

// The state is kept beside the number because driver's licences are issued state by state: the
// number identifies a licence only together with the state it came from.
UniqueStudentIdentifierDriversLicenceAlter::UniqueStudentIdentifierDriversLicenceAlter()
    : Record(schema::table::UniqueStudentIdentifierDriversLicence),
      number(*this, schema::column::UniqueStudentIdentifierDriversLicence_number),
      state(*this, schema::column::UniqueStudentIdentifierDriversLicence_state)
{
}

UniqueStudentIdentifierDriversLicenceAlter::~UniqueStudentIdentifierDriversLicenceAlter() = default;

// Has its own email, mobile, given name and middle names, apart from the columns of PersonAlter,
// so altering one to find an identifier leaves the person as it was. There is no surname and no
// date of birth among the fields; code that needs these has to take them from elsewhere.
UniqueStudentIdentifierLocateAlter::UniqueStudentIdentifierLocateAlter()
    : Record(schema::table::UniqueStudentIdentifierLocate),
      email(*this, schema::column::UniqueStudentIdentifierLocate_email),
      givenName(*this, schema::column::UniqueStudentIdentifierLocate_givenName),
      middleNames(*this, schema::column::UniqueStudentIdentifierLocate_middleNames),
      mobile(*this, schema::column::UniqueStudentIdentifierLocate_mobile),
      townOrCityOfBirth(*this, schema::column::UniqueStudentIdentifierLocate_townOrCityOfBirth)
{
}

UniqueStudentIdentifierLocateAlter::~UniqueStudentIdentifierLocateAlter() = default;

// Holds the passport's number alone. UniqueStudentIdentifierVisaAlter has a passport number too,
// but as passportNumber in another table, so the two classes do not stand in for each other.
UniqueStudentIdentifierPassportAlter::UniqueStudentIdentifierPassportAlter()
    : Record(schema::table::UniqueStudentIdentifierPassport),
      number(*this, schema::column::UniqueStudentIdentifierPassport_number)
{
}

UniqueStudentIdentifierPassportAlter::~UniqueStudentIdentifierPassportAlter() = default;

// Unlike the email and SMS settings, this row has no enabled column. The choices about when an
// identifier is asked for are in the policy instead, as usiToEnrol and usiToIssue.
UniqueStudentIdentifierSettingsAlter::UniqueStudentIdentifierSettingsAlter()
    : Record(schema::table::UniqueStudentIdentifierSettings),
      keyStore(*this, schema::column::UniqueStudentIdentifierSettings_keyStore),
      requestGenerator(*this, schema::column::UniqueStudentIdentifierSettings_requestGenerator)
{
}

UniqueStudentIdentifierSettingsAlter::~UniqueStudentIdentifierSettingsAlter() = default;

// No number of the visa itself is stored: the visa is known here by the number of the passport it
// belongs to.
UniqueStudentIdentifierVisaAlter::UniqueStudentIdentifierVisaAlter()
    : Record(schema::table::UniqueStudentIdentifierVisa),
      passportNumber(*this, schema::column::UniqueStudentIdentifierVisa_passportNumber)
{
}

UniqueStudentIdentifierVisaAlter::~UniqueStudentIdentifierVisaAlter() = default;

// Links a module to a unit of study. UnitOfStudyAlter has no list of these rows, so they are added
// and removed as records of their own, and saving a unit leaves them alone.
UnitOfStudyHasModuleAlter::UnitOfStudyHasModuleAlter()
    : Record(schema::table::UnitOfStudyHasModule),
      module(*this, schema::column::UnitOfStudyHasModule_module),
      unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy)
{
}

UnitOfStudyHasModuleAlter::~UnitOfStudyHasModuleAlter() = default;

// The settings hold a day only. The month is on each VSRSubmissionAlter, so when one submission is
// due cannot be told from this row alone.
VSRSettingsAlter::VSRSettingsAlter()
    : Record(schema::table::VSRSettings),
      dayDue(*this, schema::column::VSRSettings_dayDue),
      pass(*this, schema::column::VSRSettings_pass),
      user(*this, schema::column::VSRSettings_user)
{
}

VSRSettingsAlter::~VSRSettingsAlter() = default;

// Both this row and VetFeeHelpUcAlter have a previous column, so a line and its submission each
// keep a link back of their own. The submission is an ordinary field, not a parent column:
// VetFeeHelpUcAlter has no list of these rows, and they are not saved along with it.
VetFeeHelpUcUnitOfStudyAlter::VetFeeHelpUcUnitOfStudyAlter()
    : Record(schema::table::VetFeeHelpUcUnitOfStudy),
      mark(*this, schema::column::VetFeeHelpUcUnitOfStudy_mark),
      previous(*this, schema::column::VetFeeHelpUcUnitOfStudy_previous),
      submission(*this, schema::column::VetFeeHelpUcUnitOfStudy_submission),
      unitOfStudy(*this, schema::column::VetFeeHelpUcUnitOfStudy_unitOfStudy)
{
}

VetFeeHelpUcUnitOfStudyAlter::~VetFeeHelpUcUnitOfStudyAlter() = default;

// One row for each text, shared by the persons whose names contain it. PersonAlter::beforeSave
// first sets the word on a scratch record to learn the text as the column keeps it, cut to length,
// and searches for that. When two saves add the same text, the second gets e::Duplicate, and
// addWord then goes on over the row the first one added.
WordAlter::WordAlter()
    : Record(schema::table::Word),
      word(*this, schema::column::Word_word)
{
}

WordAlter::~WordAlter() = default;

// The key and the secret are two columns that belong together, so exchanging them means setting
// both before the row is saved. Switching enabled leaves both in place.
XeroSettingsAlter::XeroSettingsAlter()
    : Record(schema::table::XeroSettings),
      customerKey(*this, schema::column::XeroSettings_customerKey),
      customerSecret(*this, schema::column::XeroSettings_customerSecret),
      enabled(*this, schema::column::XeroSettings_enabled)
{
}

XeroSettingsAlter::~XeroSettingsAlter() = default;

// The fields of a child are given record(), the row the child holds, and not the child itself,
// which is the entry in the parent's list. The parent is the newer course and the supersedes field
// names the older one; several children mean that one course took the place of several.
CourseAlter::Supersede::Supersede(CourseAlter& parent)
    : RecordChild(parent, schema::column::CourseSupersede_course),
      supersedes(record(), schema::column::CourseSupersede_supersedes)
{
}

CourseAlter::Supersede::~Supersede() = default;

// The list gets a factory that makes a child for this very object: the lambda captures the address
// of the record, so a copy of the lambda in another record would still make children for this one.
// It returns a raw pointer, which the caller of newChild has to take over, as
// PersonAlter::beforeSave does with adopt.
CourseAlter::CourseAlter()
    : Record(schema::table::Course),
      supersedes(*this, [this] { return new Supersede(*this); }),
      anzsco(*this, schema::column::Course_anzsco),
      basedOn(*this, schema::column::Course_basedOn),
      countAs(*this, schema::column::Course_countAs),
      defaultUniqueSupervisedHours(*this, schema::column::Course_defaultUniqueSupervisedHours),
      fieldOfEducation(*this, schema::column::Course_fieldOfEducation),
      identifier(*this, schema::column::Course_identifier),
      industry(*this, schema::column::Course_industry),
      isVet(*this, schema::column::Course_isVet),
      levelOfEducation(*this, schema::column::Course_levelOfEducation),
      name(*this, schema::column::Course_name),
      nominalHours(*this, schema::column::Course_nominalHours),
      package(*this, schema::column::Course_package),
      recognition(*this, schema::column::Course_recognition),
      reportAs(*this, schema::column::Course_reportAs),
      suggestedWords(*this, schema::column::Course_suggestedWords),
      summary(*this, schema::column::Course_summary),
      vetFeeHelp(*this, schema::column::Course_vetFeeHelp),
      archived(*this, schema::table::Course)
{
}

CourseAlter::~CourseAlter() = default;

// A proposed start and a proposed end each have three columns, a date, a count and a type, so one
// can be given as a date or as a distance. The constructor does not choose between the forms: code
// that reads only the date misses what the count and type say.
CourseTemplateAlter::Module::Module(CourseTemplateAlter& parent)
    : RecordChild(parent, schema::column::CourseTemplateHasModule_courseTemplate),
      assignTrainer(record(), schema::column::CourseTemplateHasModule_assignTrainer),
      courseFolder(record(), schema::column::CourseTemplateHasModule_courseFolder),
      module(record(), schema::column::CourseTemplateHasModule_module),
      proposedEndCount(record(), schema::column::CourseTemplateHasModule_proposedEndCount),
      proposedEndDate(record(), schema::column::CourseTemplateHasModule_proposedEndDate),
      proposedEndType(record(), schema::column::CourseTemplateHasModule_proposedEndType),
      proposedStartCount(record(), schema::column::CourseTemplateHasModule_proposedStartCount),
      proposedStartDate(record(), schema::column::CourseTemplateHasModule_proposedStartDate),
      proposedStartType(record(), schema::column::CourseTemplateHasModule_proposedStartType),
      scheduledHours(record(), schema::column::CourseTemplateHasModule_scheduledHours),
      unitOfStudy(record(), schema::column::CourseTemplateHasModule_unitOfStudy)
{
}

CourseTemplateAlter::Module::~Module() = default;

// The dates are plain here, with no count or type beside them, unlike those of the template's
// modules. A unit's dates in a template are therefore fixed ones and cannot be expressed as a
// distance.
CourseTemplateAlter::UnitOfStudy::UnitOfStudy(CourseTemplateAlter& parent)
    : RecordChild(parent, schema::column::CourseTemplateHasUnitOfStudy_courseTemplate),
      censusDate(record(), schema::column::CourseTemplateHasUnitOfStudy_censusDate),
      proposedEndDate(record(), schema::column::CourseTemplateHasUnitOfStudy_proposedEndDate),
      proposedStartDate(record(), schema::column::CourseTemplateHasUnitOfStudy_proposedStartDate),
      unitOfStudy(record(), schema::column::CourseTemplateHasUnitOfStudy_unitOfStudy)
{
}

CourseTemplateAlter::UnitOfStudy::~UnitOfStudy() = default;

// The two lists are independent, although a module row has a unitOfStudy column of its own. A
// module can name a unit that the other list does not hold, as nothing in the constructor relates
// them; code that takes a unit out of the template has the modules to look at too.
CourseTemplateAlter::CourseTemplateAlter()
    : Record(schema::table::CourseTemplate),
      modules(*this, [this] { return new Module(*this); }),
      unitsOfStudy(*this, [this] { return new UnitOfStudy(*this); }),
      assignTrainer(*this, schema::column::CourseTemplate_assignTrainer),
      attendance(*this, schema::column::CourseTemplate_attendance),
      behaviour(*this, schema::column::CourseTemplate_behaviour),
      course(*this, schema::column::CourseTemplate_course),
      deliveryLocation(*this, schema::column::CourseTemplate_deliveryLocation),
      deliveryMethod(*this, schema::column::CourseTemplate_deliveryMethod),
      employer(*this, schema::column::CourseTemplate_employer),
      enrolmentDate(*this, schema::column::CourseTemplate_enrolmentDate),
      funding(*this, schema::column::CourseTemplate_funding),
      intake(*this, schema::column::CourseTemplate_intake),
      mark(*this, schema::column::CourseTemplate_mark),
      name(*this, schema::column::CourseTemplate_name),
      proposedCommencementDate(*this, schema::column::CourseTemplate_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::CourseTemplate_proposedCompletionDate),
      reportTo(*this, schema::column::CourseTemplate_reportTo),
      uniqueSupervisedHours(*this, schema::column::CourseTemplate_uniqueSupervisedHours),
      archived(*this, schema::table::CourseTemplate)
{
}

CourseTemplateAlter::~CourseTemplateAlter() = default;

// The trainer and the proposed start and end each have a Change column beside them. It lets an
// empty value that is to be applied be told from a value that is to be left alone, which matters
// when a trainer is to be cleared from many modules at once. The date, count and type of a
// proposed date share one such column.
CourseTemplateBulkAlter::CourseTemplateBulkAlter()
    : Record(schema::table::CourseTemplateBulk),
      assignTrainer(*this, schema::column::CourseTemplateBulk_assignTrainer),
      assignTrainerChange(*this, schema::column::CourseTemplateBulk_assignTrainerChange),
      proposedEndChange(*this, schema::column::CourseTemplateBulk_proposedEndChange),
      proposedEndCount(*this, schema::column::CourseTemplateBulk_proposedEndCount),
      proposedEndDate(*this, schema::column::CourseTemplateBulk_proposedEndDate),
      proposedEndType(*this, schema::column::CourseTemplateBulk_proposedEndType),
      proposedStartChange(*this, schema::column::CourseTemplateBulk_proposedStartChange),
      proposedStartCount(*this, schema::column::CourseTemplateBulk_proposedStartCount),
      proposedStartDate(*this, schema::column::CourseTemplateBulk_proposedStartDate),
      proposedStartType(*this, schema::column::CourseTemplateBulk_proposedStartType)
{
}

CourseTemplateBulkAlter::~CourseTemplateBulkAlter() = default;

// Another fee is just an amount of a type. It has none of the method and rate columns that the
// pricing's named fees have, so it cannot be priced by the hour or by the module here.
CoursePricingAlter::OtherFee::OtherFee(CoursePricingAlter& parent)
    : RecordChild(parent, schema::column::CoursePricingOtherFee_pricing),
      amount(record(), schema::column::CoursePricingOtherFee_amount),
      type(record(), schema::column::CoursePricingOtherFee_type)
{
}

CoursePricingAlter::OtherFee::~OtherFee() = default;

// The credit transfer, resource, rpl and tuition fees each have a method, a rate and a total, and
// a rate cannot be understood without its method. Invoices have these three for each fee as well
// and add hours, modules and rounding. The svtsCompliance fee of an invoice has no counterpart
// here, so a pricing cannot supply it.
CoursePricingAlter::CoursePricingAlter()
    : Record(schema::table::CoursePricing),
      otherFees(*this, [this] { return new OtherFee(*this); }),
      course(*this, schema::column::CoursePricing_course),
      creditTransferFeeMethod(*this, schema::column::CoursePricing_creditTransferFeeMethod),
      creditTransferFeeRate(*this, schema::column::CoursePricing_creditTransferFeeRate),
      creditTransferFeeTotal(*this, schema::column::CoursePricing_creditTransferFeeTotal),
      name(*this, schema::column::CoursePricing_name),
      resourceFeeMethod(*this, schema::column::CoursePricing_resourceFeeMethod),
      resourceFeeRate(*this, schema::column::CoursePricing_resourceFeeRate),
      resourceFeeTotal(*this, schema::column::CoursePricing_resourceFeeTotal),
      rplFeeMethod(*this, schema::column::CoursePricing_rplFeeMethod),
      rplFeeRate(*this, schema::column::CoursePricing_rplFeeRate),
      rplFeeTotal(*this, schema::column::CoursePricing_rplFeeTotal),
      tuitionFeeMethod(*this, schema::column::CoursePricing_tuitionFeeMethod),
      tuitionFeeRate(*this, schema::column::CoursePricing_tuitionFeeRate),
      tuitionFeeTotal(*this, schema::column::CoursePricing_tuitionFeeTotal),
      archived(*this, schema::table::CoursePricing)
{
}

CoursePricingAlter::~CoursePricingAlter() = default;

// Has an equivalent column, which CourseAlter::Supersede lacks. It is stored on the pair and not
// on the module, because a module that replaces several others may be equivalent to one of them
// and not to the next.
ModuleAlter::Supersede::Supersede(ModuleAlter& parent)
    : RecordChild(parent, schema::column::ModuleSupersede_module),
      equivalent(record(), schema::column::ModuleSupersede_equivalent),
      supersedes(record(), schema::column::ModuleSupersede_supersedes)
{
}

ModuleAlter::Supersede::~Supersede() = default;

// The two hours columns are on ModuleAlter as well; a variation holds other values of both for one
// reportTo. Code that wants a module's hours for a report therefore has the variations to consider
// before it takes those of the module.
ModuleAlter::Variation::Variation(ModuleAlter& parent)
    : RecordChild(parent, schema::column::ModuleVariation_module),
      nominalHours(record(), schema::column::ModuleVariation_nominalHours),
      reportTo(record(), schema::column::ModuleVariation_reportTo),
      scheduledHours(record(), schema::column::ModuleVariation_scheduledHours)
{
}

ModuleAlter::Variation::~Variation() = default;

// Each list has its own factory and its own table, so variations and superseded modules are added
// without regard to each other. The default assessment and delivery methods have namesakes on
// EnrolmentAlter; neither constructor decides which of the two defaults goes first.
ModuleAlter::ModuleAlter()
    : Record(schema::table::Module),
      supersedes(*this, [this] { return new Supersede(*this); }),
      variations(*this, [this] { return new Variation(*this); }),
      basedOn(*this, schema::column::Module_basedOn),
      countAs(*this, schema::column::Module_countAs),
      defaultAssessmentMethod(*this, schema::column::Module_defaultAssessmentMethod),
      defaultDeliveryMethod(*this, schema::column::Module_defaultDeliveryMethod),
      fieldOfEducation(*this, schema::column::Module_fieldOfEducation),
      identifier(*this, schema::column::Module_identifier),
      isVet(*this, schema::column::Module_isVet),
      name(*this, schema::column::Module_name),
      nominalHours(*this, schema::column::Module_nominalHours),
      package(*this, schema::column::Module_package),
      reportAs(*this, schema::column::Module_reportAs),
      scheduledHours(*this, schema::column::Module_scheduledHours),
      summary(*this, schema::column::Module_summary),
      type(*this, schema::column::Module_type),
      archived(*this, schema::table::Module)
{
}

ModuleAlter::~ModuleAlter() = default;

// Whether an include is optional is stored on this pairing, so the same one can be optional in one
// refresher and required in another.
ModuleRefresherAlter::Include::Include(ModuleRefresherAlter& parent)
    : RecordChild(parent, schema::column::ModuleRefresherInclude_refresher),
      include(record(), schema::column::ModuleRefresherInclude_include),
      isOptional(record(), schema::column::ModuleRefresherInclude_isOptional)
{
}

ModuleRefresherAlter::Include::~Include() = default;

// The interval is split over refreshCount and refreshType, and neither gives it alone. The
// supersededBy column points from the old refresher to the new one, the opposite way to the
// supersedes rows of courses and modules; being a single column, it allows one successor and not
// several.
ModuleRefresherAlter::ModuleRefresherAlter()
    : Record(schema::table::ModuleRefresher),
      includes(*this, [this] { return new Include(*this); }),
      module(*this, schema::column::ModuleRefresher_module),
      refreshCount(*this, schema::column::ModuleRefresher_refreshCount),
      refreshType(*this, schema::column::ModuleRefresher_refreshType),
      shortName(*this, schema::column::ModuleRefresher_shortName),
      supersededBy(*this, schema::column::ModuleRefresher_supersededBy),
      archived(*this, schema::table::ModuleRefresher)
{
}

ModuleRefresherAlter::~ModuleRefresherAlter() = default;

// The code, the national code and the purchasing contract and schedule are on FundingTypeAlter
// too. A rule holds them for the span from fromDate to thruDate, so a code that changes on some
// day can be entered as a further row, and the one that applied to earlier dates is still there.
FundingTypeAlter::Rule::Rule(FundingTypeAlter& parent)
    : RecordChild(parent, schema::column::FundingTypeRule_fundingType),
      code(record(), schema::column::FundingTypeRule_code),
      codeNational(record(), schema::column::FundingTypeRule_codeNational),
      fromDate(record(), schema::column::FundingTypeRule_fromDate),
      purchasingContract(record(), schema::column::FundingTypeRule_purchasingContract),
      purchasingSchedule(record(), schema::column::FundingTypeRule_purchasingSchedule),
      thruDate(record(), schema::column::FundingTypeRule_thruDate),
      type(record(), schema::column::FundingTypeRule_type)
{
}

FundingTypeAlter::Rule::~Rule() = default;

// The bookingId column is on the type and also on the Funding rows of enrolments and
// pre-enrolments, so the values can differ and code has to know which one it means. Likewise
// reportTo and reportToAvetmiss are two separate columns, in spite of the likeness of their names.
FundingTypeAlter::FundingTypeAlter()
    : Record(schema::table::FundingType),
      rules(*this, [this] { return new Rule(*this); }),
      bookingId(*this, schema::column::FundingType_bookingId),
      code(*this, schema::column::FundingType_code),
      codeNational(*this, schema::column::FundingType_codeNational),
      courseSiteId(*this, schema::column::FundingType_courseSiteId),
      intakeNumber(*this, schema::column::FundingType_intakeNumber),
      isAcquitted(*this, schema::column::FundingType_isAcquitted),
      isApprenticeship(*this, schema::column::FundingType_isApprenticeship),
      isDisclosed(*this, schema::column::FundingType_isDisclosed),
      isFundingRemoved(*this, schema::column::FundingType_isFundingRemoved),
      name(*this, schema::column::FundingType_name),
      purchasingContract(*this, schema::column::FundingType_purchasingContract),
      purchasingSchedule(*this, schema::column::FundingType_purchasingSchedule),
      reportTo(*this, schema::column::FundingType_reportTo),
      reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss),
      specificFunding(*this, schema::column::FundingType_specificFunding),
      specificFundingCode(*this, schema::column::FundingType_specificFundingCode),
      vetFeeHelp(*this, schema::column::FundingType_vetFeeHelp),
      archived(*this, schema::table::FundingType)
{
}

FundingTypeAlter::~FundingTypeAlter() = default;

// In spite of its name this is a row of the Intake table, with the intake's group as the parent
// column. Editing a child here edits the same row that IntakeAlter loads. The archived state is
// not bound, so an intake cannot be archived through its group.
IntakeGroupAlter::Course::Course(IntakeGroupAlter& parent)
    : RecordChild(parent, schema::column::Intake_group),
      course(record(), schema::column::Intake_course),
      courseTemplate(record(), schema::column::Intake_courseTemplate),
      deliveryLocation(record(), schema::column::Intake_deliveryLocation),
      finishDate(record(), schema::column::Intake_finishDate),
      identifier(record(), schema::column::Intake_identifier),
      name(record(), schema::column::Intake_name),
      slot(record(), schema::column::Intake_slot),
      startDate(record(), schema::column::Intake_startDate),
      studyMode(record(), schema::column::Intake_studyMode),
      summary(record(), schema::column::Intake_summary)
{
}

IntakeGroupAlter::Course::~Course() = default;

// Identifier, name, summary, start and finish date are the group's own, while each of its children
// has columns of the same names. The constructor copies nothing between them: a new start date for
// the group does not move its intakes.
IntakeGroupAlter::IntakeGroupAlter()
    : Record(schema::table::IntakeGroup),
      courses(*this, [this] { return new Course(*this); }),
      finishDate(*this, schema::column::IntakeGroup_finishDate),
      identifier(*this, schema::column::IntakeGroup_identifier),
      name(*this, schema::column::IntakeGroup_name),
      startDate(*this, schema::column::IntakeGroup_startDate),
      summary(*this, schema::column::IntakeGroup_summary),
      archived(*this, schema::table::IntakeGroup)
{
}

IntakeGroupAlter::~IntakeGroupAlter() = default;

// The full and the subsidised tuition fee are both stored, and the code that charges has to
// choose. What a student was charged is kept apart, as tuitionFee of
// EventAlter::UnitOfStudy::VetFeeHelpIn, so a new price here does not rewrite earlier events.
UnitOfStudyAlter::UnitOfStudyAlter()
    : Record(schema::table::UnitOfStudy),
      eftsl(*this, schema::column::UnitOfStudy_eftsl),
      fieldOfEducation(*this, schema::column::UnitOfStudy_fieldOfEducation),
      identifier(*this, schema::column::UnitOfStudy_identifier),
      name(*this, schema::column::UnitOfStudy_name),
      summary(*this, schema::column::UnitOfStudy_summary),
      tuitionFee(*this, schema::column::UnitOfStudy_tuitionFee),
      tuitionFeeSubsidised(*this, schema::column::UnitOfStudy_tuitionFeeSubsidised),
      archived(*this, schema::table::UnitOfStudy)
{
}

UnitOfStudyAlter::~UnitOfStudyAlter() = default;

// The size is a column beside the zip, so it can be shown without the zip being read. Nothing in
// the constructor works it out, so replacing the zip means setting both.
AvetmissAlter::AvetmissAlter()
    : Record(schema::table::Avetmiss),
      exported(*this, schema::column::Avetmiss_exported),
      isDraft(*this, schema::column::Avetmiss_isDraft),
      release(*this, schema::column::Avetmiss_release),
      reportTo(*this, schema::column::Avetmiss_reportTo),
      system(*this, schema::column::Avetmiss_system),
      year(*this, schema::column::Avetmiss_year),
      zip(*this, schema::column::Avetmiss_zip),
      zipSize(*this, schema::column::Avetmiss_zipSize)
{
}

AvetmissAlter::~AvetmissAlter() = default;

// For the industry of employment, the occupation and the recognition there is a Default and an
// Error column each. The invoice, invoiceMultiple, kadastra, studentContributionFee and
// tuitionFeeRate checks have an Error column but no default, and the last two have a DelayDays
// column as well. These are the choices for making an export; what came out of one is
// AvetmissAlter with its AvetmissErrorAlter rows.
AvetmissSetupAlter::AvetmissSetupAlter()
    : Record(schema::table::AvetmissSetup),
      asOf(*this, schema::column::AvetmissSetup_asOf),
      eReportingRelease7(*this, schema::column::AvetmissSetup_eReportingRelease7),
      enrolmentDateOrPayment(*this, schema::column::AvetmissSetup_enrolmentDateOrPayment),
      extendProposedByMonths(*this, schema::column::AvetmissSetup_extendProposedByMonths),
      forceRelease(*this, schema::column::AvetmissSetup_forceRelease),
      include(*this, schema::column::AvetmissSetup_include),
      industryOfEmploymentDefault(*this, schema::column::AvetmissSetup_industryOfEmploymentDefault),
      industryOfEmploymentError(*this, schema::column::AvetmissSetup_industryOfEmploymentError),
      invoiceError(*this, schema::column::AvetmissSetup_invoiceError),
      invoiceMultipleError(*this, schema::column::AvetmissSetup_invoiceMultipleError),
      isClaim(*this, schema::column::AvetmissSetup_isClaim),
      kadastraError(*this, schema::column::AvetmissSetup_kadastraError),
      occupationDefault(*this, schema::column::AvetmissSetup_occupationDefault),
      occupationError(*this, schema::column::AvetmissSetup_occupationError),
      recognitionDefault(*this, schema::column::AvetmissSetup_recognitionDefault),
      recognitionError(*this, schema::column::AvetmissSetup_recognitionError),
      reportTo(*this, schema::column::AvetmissSetup_reportTo),
      studentContributionFeeDelayDays(*this, schema::column::AvetmissSetup_studentContributionFeeDelayDays),
      studentContributionFeeError(*this, schema::column::AvetmissSetup_studentContributionFeeError),
      tuitionFeeRateDelayDays(*this, schema::column::AvetmissSetup_tuitionFeeRateDelayDays),
      tuitionFeeRateError(*this, schema::column::AvetmissSetup_tuitionFeeRateError),
      unmarkedDays(*this, schema::column::AvetmissSetup_unmarkedDays),
      usiDays(*this, schema::column::AvetmissSetup_usiDays),
      year(*this, schema::column::AvetmissSetup_year)
{
}

AvetmissSetupAlter::~AvetmissSetupAlter() = default;

// Has a separate column for each thing a message may concern, from the course to the student,
// instead of one reference with a kind. A row can so point at several at once, for instance a
// module enrolment and the student it belongs to, and code that follows an error has to be ready
// for any of them to be empty.
AvetmissErrorAlter::AvetmissErrorAlter()
    : Record(schema::table::AvetmissError),
      avetmiss(*this, schema::column::AvetmissError_avetmiss),
      course(*this, schema::column::AvetmissError_course),
      deliveryLocation(*this, schema::column::AvetmissError_deliveryLocation),
      enrolment(*this, schema::column::AvetmissError_enrolment),
      message(*this, schema::column::AvetmissError_message),
      module(*this, schema::column::AvetmissError_module),
      moduleEnrolment(*this, schema::column::AvetmissError_moduleEnrolment),
      student(*this, schema::column::AvetmissError_student),
      type(*this, schema::column::AvetmissError_type)
{
}

AvetmissErrorAlter::~AvetmissErrorAlter() = default;

// The state is stored here and not on the records that have a reportTo column, such as enrolments
// and funding types. Code that has to act by state gets it through their reportTo.
ReportToAlter::ReportToAlter()
    : Record(schema::table::ReportTo),
      identifier(*this, schema::column::ReportTo_identifier),
      state(*this, schema::column::ReportTo_state),
      trainingOrganisation(*this, schema::column::ReportTo_trainingOrganisation)
{
}

ReportToAlter::~ReportToAlter() = default;

// One class serves many searches: it has a column for each criterion, and a given search fills in
// some and leaves the others empty. Some criteria span several columns and have to be read
// together, such as datesFrom, datesThru and datesType, or due, dueCount and dueType. A new
// criterion needs its column and field here before a search can use it.
SearchAlter::SearchAlter()
    : Record(schema::table::Search),
      active(*this, schema::column::Search_active),
      agent(*this, schema::column::Search_agent),
      agentGroup(*this, schema::column::Search_agentGroup),
      apprenticeshipCentre(*this, schema::column::Search_apprenticeshipCentre),
      archiveBox(*this, schema::column::Search_archiveBox),
      assessmentMethod(*this, schema::column::Search_assessmentMethod),
      assessor(*this, schema::column::Search_assessor),
      cancellationReason(*this, schema::column::Search_cancellationReason),
      competencyCompletionState(*this, schema::column::Search_competencyCompletionState),
      contact(*this, schema::column::Search_contact),
      course(*this, schema::column::Search_course),
      courseFolder(*this, schema::column::Search_courseFolder),
      coursePricing(*this, schema::column::Search_coursePricing),
      courseTemplate(*this, schema::column::Search_courseTemplate),
      date(*this, schema::column::Search_date),
      datesFrom(*this, schema::column::Search_datesFrom),
      datesThru(*this, schema::column::Search_datesThru),
      datesType(*this, schema::column::Search_datesType),
      deliveryLocation(*this, schema::column::Search_deliveryLocation),
      deliveryMethod(*this, schema::column::Search_deliveryMethod),
      due(*this, schema::column::Search_due),
      dueCount(*this, schema::column::Search_dueCount),
      dueType(*this, schema::column::Search_dueType),
      employer(*this, schema::column::Search_employer),
      employerContact(*this, schema::column::Search_employerContact),
      employerCurrent(*this, schema::column::Search_employerCurrent),
      employerGroup(*this, schema::column::Search_employerGroup),
      employerIs(*this, schema::column::Search_employerIs),
      employerIsPlacement(*this, schema::column::Search_employerIsPlacement),
      enrolmentIs(*this, schema::column::Search_enrolmentIs),
      enrolmentStatus(*this, schema::column::Search_enrolmentStatus),
      eventReferenceType(*this, schema::column::Search_eventReferenceType),
      exportAssessor(*this, schema::column::Search_exportAssessor),
      fundingType(*this, schema::column::Search_fundingType),
      hearAboutUs(*this, schema::column::Search_hearAboutUs),
      industry(*this, schema::column::Search_industry),
      intake(*this, schema::column::Search_intake),
      intakeGroup(*this, schema::column::Search_intakeGroup),
      invoiceDue(*this, schema::column::Search_invoiceDue),
      letterType(*this, schema::column::Search_letterType),
      mark(*this, schema::column::Search_mark),
      mergeEnrolment(*this, schema::column::Search_mergeEnrolment),
      module(*this, schema::column::Search_module),
      moduleEnrolmentIs(*this, schema::column::Search_moduleEnrolmentIs),
      moduleEnrolmentStatus(*this, schema::column::Search_moduleEnrolmentStatus),
      moduleRefresher(*this, schema::column::Search_moduleRefresher),
      months(*this, schema::column::Search_months),
      number(*this, schema::column::Search_number),
      onlyAssessments(*this, schema::column::Search_onlyAssessments),
      otherFee(*this, schema::column::Search_otherFee),
      package(*this, schema::column::Search_package),
      password(*this, schema::column::Search_password),
      paymentMethod(*this, schema::column::Search_paymentMethod),
      person(*this, schema::column::Search_person),
      placementIs(*this, schema::column::Search_placementIs),
      preEnrolmentStatus(*this, schema::column::Search_preEnrolmentStatus),
      preTask(*this, schema::column::Search_preTask),
      process(*this, schema::column::Search_process),
      program(*this, schema::column::Search_program),
      queenslandEmploymentSurvey(*this, schema::column::Search_queenslandEmploymentSurvey),
      report(*this, schema::column::Search_report),
      reportTo(*this, schema::column::Search_reportTo),
      role(*this, schema::column::Search_role),
      school(*this, schema::column::Search_school),
      sent(*this, schema::column::Search_sent),
      showWithdrawn(*this, schema::column::Search_showWithdrawn),
      student(*this, schema::column::Search_student),
      studyMode(*this, schema::column::Search_studyMode),
      subcontractor(*this, schema::column::Search_subcontractor),
      successfulModules(*this, schema::column::Search_successfulModules),
      task(*this, schema::column::Search_task),
      trainer(*this, schema::column::Search_trainer),
      unitOfStudy(*this, schema::column::Search_unitOfStudy),
      unitOfStudyEnrolmentIs(*this, schema::column::Search_unitOfStudyEnrolmentIs),
      unitOfStudyMark(*this, schema::column::Search_unitOfStudyMark),
      user(*this, schema::column::Search_user),
      usiExists(*this, schema::column::Search_usiExists),
      usiVerified(*this, schema::column::Search_usiVerified),
      vetInSchools(*this, schema::column::Search_vetInSchools),
      year(*this, schema::column::Search_year)
{
}

SearchAlter::~SearchAlter() = default;

// The parent column is called report, yet the parent handed to the base is a ReportVersionAlter:
// the questions belong to one version of a report. A new version therefore starts without
// questions until rows of its own are added.
ReportVersionAlter::Ask::Ask(ReportVersionAlter& parent)
    : RecordChild(parent, schema::column::ReportAsk_report),
      name(record(), schema::column::ReportAsk_name),
      type(record(), schema::column::ReportAsk_type),
      typed(record(), schema::column::ReportAsk_typed)
{
}

ReportVersionAlter::Ask::~Ask() = default;

// The size is stored beside rtfGz and is not worked out here, so both have to be set when the
// document is replaced. The report is an ordinary field, as ReportAlter has no list of its
// versions; a version is saved with its own questions and apart from the report.
ReportVersionAlter::ReportVersionAlter()
    : Record(schema::table::ReportVersion),
      asks(*this, [this] { return new Ask(*this); }),
      comment(*this, schema::column::ReportVersion_comment),
      report(*this, schema::column::ReportVersion_report),
      rtfGz(*this, schema::column::ReportVersion_rtfGz),
      rtfSize(*this, schema::column::ReportVersion_rtfSize),
      version(*this, schema::column::ReportVersion_version)
{
}

ReportVersionAlter::~ReportVersionAlter() = default;

// One answer, with a column for each kind of thing that can be asked for, from a course to a plain
// string; a new kind of question needs a new column here. No field says which question the answer
// is for, so that cannot be read from the row by itself.
PrepareReportAlter::Ask::Ask(PrepareReportAlter& parent)
    : RecordChild(parent, schema::column::PrepareReportAsk_report),
      course(record(), schema::column::PrepareReportAsk_course),
      date(record(), schema::column::PrepareReportAsk_date),
      employer(record(), schema::column::PrepareReportAsk_employer),
      enrolment(record(), schema::column::PrepareReportAsk_enrolment),
      intake(record(), schema::column::PrepareReportAsk_intake),
      intakeGroup(record(), schema::column::PrepareReportAsk_intakeGroup),
      string(record(), schema::column::PrepareReportAsk_string),
      student(record(), schema::column::PrepareReportAsk_student),
      time(record(), schema::column::PrepareReportAsk_time),
      trainer(record(), schema::column::PrepareReportAsk_trainer)
{
}

PrepareReportAlter::Ask::~Ask() = default;

// Binds no column as a field of its own: the record is there to gather its answers, which hang
// from it as children.
PrepareReportAlter::PrepareReportAlter()
    : Record(schema::table::PrepareReport),
      asks(*this, [this] { return new Ask(*this); })
{
}

PrepareReportAlter::~PrepareReportAlter() = default;

// A user's value under a name, kept whole in one json column. The parts of the value have no
// fields of their own, so they cannot be set or searched one by one through this class; changing
// one part means writing the whole text again.
PreferenceAlter::PreferenceAlter()
    : Record(schema::table::Preference),
      json(*this, schema::column::Preference_json),
      name(*this, schema::column::Preference_name),
      user(*this, schema::column::Preference_user)
{
}

PreferenceAlter::~PreferenceAlter() = default;

// The same as PreferenceAlter without the user, so a value here is tied to no user. A new setting
// takes a new name and no new column, in contrast to PolicyAlter, where each choice has a column
// and a field.
SettingAlter::SettingAlter()
    : Record(schema::table::Setting),
      json(*this, schema::column::Setting_json),
      name(*this, schema::column::Setting_name)
{
}

SettingAlter::~SettingAlter() = default;

// Student, trainer, contact, enrolment and event records have createdBy and modifiedBy columns of
// their own. This one binds a separate table with columns of the same names, and filling it does
// not fill theirs.
ModifiedAlter::ModifiedAlter()
    : Record(schema::table::Modified),
      createdBy(*this, schema::column::Modified_createdBy),
      modifiedBy(*this, schema::column::Modified_modifiedBy),
      archived(*this, schema::table::Modified)
{
}

ModifiedAlter::~ModifiedAlter() = default;

// A row stands for one distinct word and not for a whole name. The word field refers to the shared
// Word row and carries its text as well, which is how rowOfWord compares texts without loading a
// WordAlter. Rows are not made by hand: beforeSave adds them, keeps them or marks them as no
// longer present.
PersonAlter::Name::Name(PersonAlter& parent)
    : RecordChild(parent, schema::column::PersonNames_person),
      word(record(), schema::column::PersonNames_word)
{
}

PersonAlter::Name::~Name() = default;

// A person that stands by itself, as in removePersonIfUnused, has no owner. The cast gives the
// null pointer the type of the other constructor's parameter, so it is plain which overload is
// delegated to.
PersonAlter::PersonAlter()
    : PersonAlter(static_cast<fabrication::SuperValue*>(nullptr))
{
}

// The owner is passed on to the Record base and is null for a person that stands by itself. The
// names list is rebuilt by beforeSave from the name field, so a change made to the list directly
// does not last: rows not yet saved are dropped, and a row whose word is no longer in the name is
// marked as not present. To change the index, change the name and save the person.
PersonAlter::PersonAlter(fabrication::SuperValue* owner)
    : Record(schema::table::Person, owner),
      names(*this, [this] { return new Name(*this); }),
      dob(*this, schema::column::Person_dob),
      email(*this, schema::column::Person_email),
      emailAlternative(*this, schema::column::Person_emailAlternative),
      fullName(*this, schema::column::Person_fullName),
      gender(*this, schema::column::Person_gender),
      givenNames(*this, schema::column::Person_givenNames),
      homePhone(*this, schema::column::Person_homePhone),
      mobile(*this, schema::column::Person_mobile),
      name(*this, schema::column::Person_name),
      postalAddress(*this, schema::column::Person_postalAddress),
      postalAsAbove(*this, schema::column::Person_postalAsAbove),
      residentialAddress(*this, schema::column::Person_residentialAddress),
      shortName(*this, schema::column::Person_shortName),
      title(*this, schema::column::Person_title),
      workPhone(*this, schema::column::Person_workPhone)
{
}

PersonAlter::~PersonAlter() = default;

// The number is in a table of its own with the student as its parent column, so a student without
// one can do without the row and needs no empty column in Student.
StudentAlter::Chessn::Chessn(StudentAlter& parent)
    : RecordExtend(parent, schema::column::CHESSN_student),
      chessn(*this, schema::column::CHESSN_chessn)
{
}

StudentAlter::Chessn::~Chessn() = default;

// These are the student's details as an employee. Whom the student works for is a different
// matter: that is currentEmployer, a column of the Student row itself.
StudentAlter::Employee::Employee(StudentAlter& parent)
    : RecordExtend(parent, schema::column::Employee_student),
      number(*this, schema::column::Employee_number),
      startDate(*this, schema::column::Employee_startDate)
{
}

StudentAlter::Employee::~Employee() = default;

// The number is not among the columns of Student, so a query on that table alone does not return
// it. The tfn column of the policy is a setting and not a number of any student.
StudentAlter::TaxFileNumber::TaxFileNumber(StudentAlter& parent)
    : RecordExtend(parent, schema::column::TaxFileNumber_student),
      tfn(*this, schema::column::TaxFileNumber_tfn)
{
}

StudentAlter::TaxFileNumber::~TaxFileNumber() = default;

// The given name, surname and date of birth that were verified are kept here, apart from those of
// the person. When the person's name is changed later, the difference shows against these columns;
// the identifier alone would not reveal that it was verified under another name.
StudentAlter::UniqueStudentIdentifier::UniqueStudentIdentifier(StudentAlter& parent)
    : RecordExtend(parent, schema::column::UniqueStudentIdentifier_student),
      created(*this, schema::column::UniqueStudentIdentifier_created),
      printed(*this, schema::column::UniqueStudentIdentifier_printed),
      usi(*this, schema::column::UniqueStudentIdentifier_usi),
      verified(*this, schema::column::UniqueStudentIdentifier_verified),
      verifiedBy(*this, schema::column::UniqueStudentIdentifier_verifiedBy),
      verifiedDob(*this, schema::column::UniqueStudentIdentifier_verifiedDob),
      verifiedGivenName(*this, schema::column::UniqueStudentIdentifier_verifiedGivenName),
      verifiedManually(*this, schema::column::UniqueStudentIdentifier_verifiedManually),
      verifiedSurname(*this, schema::column::UniqueStudentIdentifier_verifiedSurname)
{
}

StudentAlter::UniqueStudentIdentifier::~UniqueStudentIdentifier() = default;

// The extensions are four tables beside Student, and the name and birth date are in yet another
// record, which the person column is for. A change of name therefore goes through PersonAlter,
// whose save rebuilds the index of name words; saving the student row does not by itself stand in
// for that.
StudentAlter::StudentAlter()
    : Record(schema::table::Student),
      chessn(*this),
      employee(*this),
      taxFileNumber(*this),
      uniqueStudentIdentifier(*this),
      citizenship(*this, schema::column::Student_citizenship),
      comment(*this, schema::column::Student_comment),
      createdBy(*this, schema::column::Student_createdBy),
      currentEmployer(*this, schema::column::Student_currentEmployer),
      identifier(*this, schema::column::Student_identifier),
      modifiedBy(*this, schema::column::Student_modifiedBy),
      person(*this, schema::column::Student_person),
      summary(*this, schema::column::Student_summary),
      archived(*this, schema::table::Student)
{
}

StudentAlter::~StudentAlter() = default;

// A student's disabilities are one row each, so stating a second one adds a child and changes no
// column of the parent.
StudentAvetmissAlter::Disability::Disability(StudentAvetmissAlter& parent)
    : RecordChild(parent, schema::column::StudentDisability_studentAvetmiss),
      disability(record(), schema::column::StudentDisability_disability)
{
    // Called in the body because the base is constructed before the field: only here is there a
    // finished field to hand to it.
    setPreloadValue(disability);
}

StudentAvetmissAlter::Disability::~Disability() = default;

// The recognition is stored with each education and not once for the student, so two
// qualifications can be recognised differently.
StudentAvetmissAlter::PriorEducation::PriorEducation(StudentAvetmissAlter& parent)
    : RecordChild(parent, schema::column::StudentPriorEducation_studentAvetmiss),
      priorEducation(record(), schema::column::StudentPriorEducation_priorEducation),
      recognition(record(), schema::column::StudentPriorEducation_recognition)
{
    // Of the two fields only the education is handed over, since it is what tells one row from
    // another; the recognition merely qualifies it.
    setPreloadValue(priorEducation);
}

StudentAvetmissAlter::PriorEducation::~PriorEducation() = default;

// The columns hasDisability and hasPriorEducation stand beside the two lists, so an empty list can
// be told from a question nobody has answered. The constructor does not keep a column in step with
// its list; code that adds the first child has the column to set as well. The student is an
// ordinary field, as StudentAlter does not hold this record as an extension.
StudentAvetmissAlter::StudentAvetmissAlter()
    : Record(schema::table::StudentAvetmiss),
      disabilities(*this, [this] { return new Disability(*this); }),
      priorEducations(*this, [this] { return new PriorEducation(*this); }),
      atSchool(*this, schema::column::StudentAvetmiss_atSchool),
      country(*this, schema::column::StudentAvetmiss_country),
      disabilityAdvice(*this, schema::column::StudentAvetmiss_disabilityAdvice),
      employed(*this, schema::column::StudentAvetmiss_employed),
      employmentStatus(*this, schema::column::StudentAvetmiss_employmentStatus),
      englishSpeakingAustralian(*this, schema::column::StudentAvetmiss_englishSpeakingAustralian),
      hasDisability(*this, schema::column::StudentAvetmiss_hasDisability),
      hasPriorEducation(*this, schema::column::StudentAvetmiss_hasPriorEducation),
      highestSchoolLevel(*this, schema::column::StudentAvetmiss_highestSchoolLevel),
      historicalIdentifier(*this, schema::column::StudentAvetmiss_historicalIdentifier),
      indigenousStatus(*this, schema::column::StudentAvetmiss_indigenousStatus),
      industryOfEmployment(*this, schema::column::StudentAvetmiss_industryOfEmployment),
      language(*this, schema::column::StudentAvetmiss_language),
      occupation(*this, schema::column::StudentAvetmiss_occupation),
      proficiencyInEnglish(*this, schema::column::StudentAvetmiss_proficiencyInEnglish),
      queenslandStudentNumber(*this, schema::column::StudentAvetmiss_queenslandStudentNumber),
      student(*this, schema::column::StudentAvetmiss_student),
      surveyContactStatus(*this, schema::column::StudentAvetmiss_surveyContactStatus),
      waStudentNumber(*this, schema::column::StudentAvetmiss_waStudentNumber),
      yearOfHighestSchoolLevel(*this, schema::column::StudentAvetmiss_yearOfHighestSchoolLevel)
{
}

StudentAvetmissAlter::~StudentAvetmissAlter() = default;

// The student is an ordinary field here, whereas the unique student identifier is an extension of
// StudentAlter. This record is therefore loaded and saved by itself, and saving a student does not
// carry it along.
VictorianStudentNumberAlter::VictorianStudentNumberAlter()
    : Record(schema::table::VictorianStudentNumber),
      allocated(*this, schema::column::VictorianStudentNumber_allocated),
      is(*this, schema::column::VictorianStudentNumber_is),
      printed(*this, schema::column::VictorianStudentNumber_printed),
      student(*this, schema::column::VictorianStudentNumber_student),
      unique(*this, schema::column::VictorianStudentNumber_unique),
      vsn(*this, schema::column::VictorianStudentNumber_vsn)
{
}

VictorianStudentNumberAlter::~VictorianStudentNumberAlter() = default;

// A Medicare card can list several people, so the card number does not say whose entry is meant;
// individualNumber completes it. The name is held by line, nameLine1 to nameLine4, and also in
// nameOneLine, and nothing in the constructor derives one form from the other.
UniqueStudentIdentifierMedicareAlter::UniqueStudentIdentifierMedicareAlter()
    : Record(schema::table::UniqueStudentIdentifierMedicare),
      cardColour(*this, schema::column::UniqueStudentIdentifierMedicare_cardColour),
      cardNumber(*this, schema::column::UniqueStudentIdentifierMedicare_cardNumber),
      expiryDate(*this, schema::column::UniqueStudentIdentifierMedicare_expiryDate),
      individualNumber(*this, schema::column::UniqueStudentIdentifierMedicare_individualNumber),
      nameLine1(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine1),
      nameLine2(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine2),
      nameLine3(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine3),
      nameLine4(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine4),
      nameOneLine(*this, schema::column::UniqueStudentIdentifierMedicare_nameOneLine)
{
}

UniqueStudentIdentifierMedicareAlter::~UniqueStudentIdentifierMedicareAlter() = default;

// Births are registered state by state, so a registration number has to be read with its state.
// The registration year and the registration date are separate columns: setting the date does not
// set the year.
UniqueStudentIdentifierBirthCertificateAlter::UniqueStudentIdentifierBirthCertificateAlter()
    : Record(schema::table::UniqueStudentIdentifierBirthCertificate),
      certificateNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_certificateNumber),
      printedDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_printedDate),
      registrationDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationDate),
      registrationNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationNumber),
      registrationState(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationState),
      registrationYear(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationYear)
{
}

UniqueStudentIdentifierBirthCertificateAlter::~UniqueStudentIdentifierBirthCertificateAlter() = default;

// The email and mobile here belong to the contact, and PersonAlter has columns of the same names
// for the person. The two can differ, and changing one leaves the other. The position is on this
// row, so a person who deals with two employers can have a contact for each.
ContactAlter::ContactAlter()
    : Record(schema::table::Contact),
      createdBy(*this, schema::column::Contact_createdBy),
      email(*this, schema::column::Contact_email),
      employer(*this, schema::column::Contact_employer),
      facsimile(*this, schema::column::Contact_facsimile),
      mobile(*this, schema::column::Contact_mobile),
      modifiedBy(*this, schema::column::Contact_modifiedBy),
      person(*this, schema::column::Contact_person),
      phone(*this, schema::column::Contact_phone),
      position(*this, schema::column::Contact_position),
      archived(*this, schema::table::Contact)
{
}

ContactAlter::~ContactAlter() = default;

// Name and birth date are in the person's row, so one person can be trainer, student and user at
// once. That is why removePersonIfUnused tries the removal and gives up quietly when the database
// reports that something still refers to the row.
TrainerAlter::TrainerAlter()
    : Record(schema::table::Trainer),
      createdBy(*this, schema::column::Trainer_createdBy),
      email(*this, schema::column::Trainer_email),
      mobile(*this, schema::column::Trainer_mobile),
      modifiedBy(*this, schema::column::Trainer_modifiedBy),
      person(*this, schema::column::Trainer_person),
      phone(*this, schema::column::Trainer_phone),
      archived(*this, schema::table::Trainer)
{
}

TrainerAlter::~TrainerAlter() = default;

// The employer has a primaryContact column and each contact has an employer column, so the two
// lead to each other. For a new pair, one of the links can only be filled in once the other row
// exists. The useAsDeliveryLocation column is this side of another link, whose other side is
// DeliveryLocationAlter::IsEmployer.
EmployerAlter::EmployerAlter()
    : Record(schema::table::Employer),
      address(*this, schema::column::Employer_address),
      email(*this, schema::column::Employer_email),
      facsimile(*this, schema::column::Employer_facsimile),
      group(*this, schema::column::Employer_group),
      mailingAddress(*this, schema::column::Employer_mailingAddress),
      mailingAsAbove(*this, schema::column::Employer_mailingAsAbove),
      name(*this, schema::column::Employer_name),
      phone(*this, schema::column::Employer_phone),
      primaryContact(*this, schema::column::Employer_primaryContact),
      useAsDeliveryLocation(*this, schema::column::Employer_useAsDeliveryLocation),
      archived(*this, schema::table::Employer)
{
}

EmployerAlter::~EmployerAlter() = default;

// Role and type are two different columns. The permission records all have a role column and none
// has a type, so what a user may do by those records depends on the role.
UserAlter::UserAlter()
    : Record(schema::table::User),
      login(*this, schema::column::User_login),
      pass(*this, schema::column::User_pass),
      person(*this, schema::column::User_person),
      role(*this, schema::column::User_role),
      summary(*this, schema::column::User_summary),
      type(*this, schema::column::User_type),
      archived(*this, schema::table::User)
{
}

UserAlter::~UserAlter() = default;

// As with ReportAlter::Builtin, this name is apart from the role's own, which can be changed
// freely while code goes on finding the role by the built-in one.
RoleAlter::Builtin::Builtin(RoleAlter& parent)
    : RecordExtend(parent, schema::column::RoleBuiltin_role),
      name(*this, schema::column::RoleBuiltin_name)
{
}

RoleAlter::Builtin::~Builtin() = default;

// Each row names one role that the parent inherits. The inherited role can have such rows too, so
// gathering all that a role is given means following them from role to role and not only reading
// this list.
RoleAlter::Inherit::Inherit(RoleAlter& parent)
    : RecordChild(parent, schema::column::RoleInherit_role),
      inherit(record(), schema::column::RoleInherit_inherit)
{
}

RoleAlter::Inherit::~Inherit() = default;

// The permissions are not held here: their records have a role column and are loaded by
// themselves. What this record does hold besides its name is which other roles it inherits, so
// copying a role through this class copies no rights given to it directly.
RoleAlter::RoleAlter()
    : Record(schema::table::Role),
      builtin(*this),
      inherits(*this, [this] { return new Inherit(*this); }),
      name(*this, schema::column::Role_name),
      archived(*this, schema::table::Role)
{
}

RoleAlter::~RoleAlter() = default;

// The rights view, add, edit and drop are four independent columns. The record lets a role edit
// without being able to view, so code that takes one right to include another has to say so
// itself.
DefaultEntryPermissionAlter::DefaultEntryPermissionAlter()
    : Record(schema::table::DefaultEntryPermission),
      add(*this, schema::column::DefaultEntryPermission_add),
      drop(*this, schema::column::DefaultEntryPermission_drop),
      edit(*this, schema::column::DefaultEntryPermission_edit),
      role(*this, schema::column::DefaultEntryPermission_role),
      sequence(*this, schema::column::DefaultEntryPermission_sequence),
      view(*this, schema::column::DefaultEntryPermission_view)
{
}

DefaultEntryPermissionAlter::~DefaultEntryPermissionAlter() = default;

// Has the columns of DefaultEntryPermissionAlter in a table of its own, so a role's default for
// entries says nothing about its default for events.
DefaultEventPermissionAlter::DefaultEventPermissionAlter()
    : Record(schema::table::DefaultEventPermission),
      add(*this, schema::column::DefaultEventPermission_add),
      drop(*this, schema::column::DefaultEventPermission_drop),
      edit(*this, schema::column::DefaultEventPermission_edit),
      role(*this, schema::column::DefaultEventPermission_role),
      sequence(*this, schema::column::DefaultEventPermission_sequence),
      view(*this, schema::column::DefaultEventPermission_view)
{
}

DefaultEventPermissionAlter::~DefaultEventPermissionAlter() = default;

// Adds the entry to the columns of DefaultEntryPermissionAlter, which makes the four rights apply
// to that entry only. A role can so have one default row and any number of rows for particular
// entries.
EntryPermissionAlter::EntryPermissionAlter()
    : Record(schema::table::EntryPermission),
      add(*this, schema::column::EntryPermission_add),
      drop(*this, schema::column::EntryPermission_drop),
      edit(*this, schema::column::EntryPermission_edit),
      entry(*this, schema::column::EntryPermission_entry),
      role(*this, schema::column::EntryPermission_role),
      sequence(*this, schema::column::EntryPermission_sequence),
      view(*this, schema::column::EntryPermission_view)
{
}

EntryPermissionAlter::~EntryPermissionAlter() = default;

// The same as EntryPermissionAlter with an event in place of the entry. Together with the two
// defaults this makes four tables with the same four rights, so a new right would need its column
// and field in all of them.
EventPermissionAlter::EventPermissionAlter()
    : Record(schema::table::EventPermission),
      add(*this, schema::column::EventPermission_add),
      drop(*this, schema::column::EventPermission_drop),
      edit(*this, schema::column::EventPermission_edit),
      event(*this, schema::column::EventPermission_event),
      role(*this, schema::column::EventPermission_role),
      sequence(*this, schema::column::EventPermission_sequence),
      view(*this, schema::column::EventPermission_view)
{
}

EventPermissionAlter::~EventPermissionAlter() = default;

// The list entry of a submission, not the student: it is a link whose student field is its whole
// content. The student's own data is reached through StudentAlter.
VSRSubmissionAlter::Student::Student(VSRSubmissionAlter& parent)
    : RecordChild(parent, schema::column::VSRStudent_submission),
      student(record(), schema::column::VSRStudent_student)
{
}

VSRSubmissionAlter::Student::~Student() = default;

// Started, collected and uploaded are separate columns, so which of them are filled shows how far
// a submission got. The students it covers are child rows, so the list stays with the submission
// as it was, whatever becomes of the students afterwards.
VSRSubmissionAlter::VSRSubmissionAlter()
    : Record(schema::table::VSRSubmission),
      students(*this, [this] { return new Student(*this); }),
      collected(*this, schema::column::VSRSubmission_collected),
      month(*this, schema::column::VSRSubmission_month),
      started(*this, schema::column::VSRSubmission_started),
      uploaded(*this, schema::column::VSRSubmission_uploaded)
{
}

VSRSubmissionAlter::~VSRSubmissionAlter() = default;

// A narrow view of the rows that ModuleEnrolmentAlter binds in full. It has just the five values
// that an enrolment also has a default for, each with an IsDefault column. With these a new
// default of the enrolment can be carried to the modules that still follow it, while one set by
// hand is left alone. For example, a module with deliveryMethodIsDefault unset keeps its own
// method when defaultDeliveryMethod changes.
EnrolmentAlter::ModuleEnrolment::ModuleEnrolment(EnrolmentAlter& parent)
    : RecordChild(parent, schema::column::ModuleEnrolment_enrolment),
      assessmentMethod(record(), schema::column::ModuleEnrolment_assessmentMethod),
      assessmentMethodIsDefault(record(), schema::column::ModuleEnrolment_assessmentMethodIsDefault),
      concessionType(record(), schema::column::ModuleEnrolment_concessionType),
      concessionTypeIsDefault(record(), schema::column::ModuleEnrolment_concessionTypeIsDefault),
      deliveryLocation(record(), schema::column::ModuleEnrolment_deliveryLocation),
      deliveryLocationIsDefault(record(), schema::column::ModuleEnrolment_deliveryLocationIsDefault),
      deliveryMethod(record(), schema::column::ModuleEnrolment_deliveryMethod),
      deliveryMethodIsDefault(record(), schema::column::ModuleEnrolment_deliveryMethodIsDefault),
      funding(record(), schema::column::ModuleEnrolment_funding),
      fundingIsDefault(record(), schema::column::ModuleEnrolment_fundingIsDefault)
{
}

EnrolmentAlter::ModuleEnrolment::~ModuleEnrolment() = default;

// Held by the enrolment as a single member and not in a list, so there is one survey to an
// enrolment. The specify column is free to differ from student to student who gave the same
// answer.
EnrolmentAlter::Survey::Survey(EnrolmentAlter& parent)
    : RecordExtend(parent, schema::column::EnrolmentSurvey_enrolment),
      hearAboutUs(*this, schema::column::EnrolmentSurvey_hearAboutUs),
      hearAboutUsSpecify(*this, schema::column::EnrolmentSurvey_hearAboutUsSpecify)
{
}

EnrolmentAlter::Survey::~Survey() = default;

// Fundings are a list, so one enrolment can have several, and both the enrolment's defaultFunding
// and the funding of a module say which one is meant. Taking a row out of the list therefore
// touches more than the list: those columns may still refer to it. The commencementOverride column
// is also on the enrolment itself, as a separate value.
EnrolmentAlter::Funding::Funding(EnrolmentAlter& parent)
    : RecordChild(parent, schema::column::Funding_enrolment),
      apprenticeshipCentre(record(), schema::column::Funding_apprenticeshipCentre),
      apprenticeshipCommencementDate(record(), schema::column::Funding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(record(), schema::column::Funding_apprenticeshipCompletionDate),
      apprenticeshipContract(record(), schema::column::Funding_apprenticeshipContract),
      apprenticeshipStudent(record(), schema::column::Funding_apprenticeshipStudent),
      bookingId(record(), schema::column::Funding_bookingId),
      commencementOverride(record(), schema::column::Funding_commencementOverride),
      commitmentClaimed(record(), schema::column::Funding_commitmentClaimed),
      commitmentId(record(), schema::column::Funding_commitmentId),
      industryCode(record(), schema::column::Funding_industryCode),
      tuitionFeeRate(record(), schema::column::Funding_tuitionFeeRate),
      type(record(), schema::column::Funding_type),
      uniqueSupervisedHours(record(), schema::column::Funding_uniqueSupervisedHours)
{
}

EnrolmentAlter::Funding::~Funding() = default;

// The list of module enrolments is the only one in the file that is given a third argument, and
// its children bind just a part of their table. Twelve of the columns, among them status, trainer
// and the commencement and completion dates, are bound by EventAlter::EnrolmentAffect as well, so
// they can be worked out from the enrolment's events. Code that sets one of them through this
// class has to reckon with the events having their own say.
EnrolmentAlter::EnrolmentAlter()
    : Record(schema::table::Enrolment),
      moduleEnrolments(*this, [this] { return new ModuleEnrolment(*this); }, true),
      survey(*this),
      fundings(*this, [this] { return new Funding(*this); }),
      agent(*this, schema::column::Enrolment_agent),
      archiveBox(*this, schema::column::Enrolment_archiveBox),
      attendance(*this, schema::column::Enrolment_attendance),
      brand(*this, schema::column::Enrolment_brand),
      cancellationReason(*this, schema::column::Enrolment_cancellationReason),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      commencementOverride(*this, schema::column::Enrolment_commencementOverride),
      completionDate(*this, schema::column::Enrolment_completionDate),
      completionType(*this, schema::column::Enrolment_completionType),
      concessionReference(*this, schema::column::Enrolment_concessionReference),
      course(*this, schema::column::Enrolment_course),
      createdBy(*this, schema::column::Enrolment_createdBy),
      defaultAssessmentMethod(*this, schema::column::Enrolment_defaultAssessmentMethod),
      defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
      defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      defaultDeliveryMethod(*this, schema::column::Enrolment_defaultDeliveryMethod),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      ecafId(*this, schema::column::Enrolment_ecafId),
      eligibilityExemption(*this, schema::column::Enrolment_eligibilityExemption),
      employer(*this, schema::column::Enrolment_employer),
      employerContact(*this, schema::column::Enrolment_employerContact),
      employerIsPlacement(*this, schema::column::Enrolment_employerIsPlacement),
      employmentAgency(*this, schema::column::Enrolment_employmentAgency),
      enrolmentCategory(*this, schema::column::Enrolment_enrolmentCategory),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      intake(*this, schema::column::Enrolment_intake),
      modifiedBy(*this, schema::column::Enrolment_modifiedBy),
      program(*this, schema::column::Enrolment_program),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      proposedResumeDate(*this, schema::column::Enrolment_proposedResumeDate),
      recentDate(*this, schema::column::Enrolment_recentDate),
      recommence(*this, schema::column::Enrolment_recommence),
      reportTo(*this, schema::column::Enrolment_reportTo),
      school(*this, schema::column::Enrolment_school),
      status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student),
      studyMode(*this, schema::column::Enrolment_studyMode),
      studyReason(*this, schema::column::Enrolment_studyReason),
      supersede(*this, schema::column::Enrolment_supersede),
      suspendedDate(*this, schema::column::Enrolment_suspendedDate),
      trainer(*this, schema::column::Enrolment_trainer),
      trainingPlanDeveloped(*this, schema::column::Enrolment_trainingPlanDeveloped),
      trainingType(*this, schema::column::Enrolment_trainingType),
      tuitionFee(*this, schema::column::Enrolment_tuitionFee),
      uuid(*this, schema::column::Enrolment_uuid),
      vetFeeHelp(*this, schema::column::Enrolment_vetFeeHelp),
      vetInSchools(*this, schema::column::Enrolment_vetInSchools)
{
}

EnrolmentAlter::~EnrolmentAlter() = default;

// Start and end each come in three forms, actual, proposed and plain.
// EventAlter::Module::ModuleEnrolmentAffect binds the actual and the proposed ones but not
// startDate and endDate. Likewise it binds mark, status, trainer and assessor but not markOrStatus
// and trainerOrAssessor, so a recompute has no way to set these four combined columns itself.
ModuleEnrolmentAlter::ModuleEnrolmentAlter()
    : Record(schema::table::ModuleEnrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      assessmentMethod(*this, schema::column::ModuleEnrolment_assessmentMethod),
      assessmentMethodIsDefault(*this, schema::column::ModuleEnrolment_assessmentMethodIsDefault),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      concessionType(*this, schema::column::ModuleEnrolment_concessionType),
      concessionTypeIsDefault(*this, schema::column::ModuleEnrolment_concessionTypeIsDefault),
      deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
      deliveryLocationIsDefault(*this, schema::column::ModuleEnrolment_deliveryLocationIsDefault),
      deliveryMethod(*this, schema::column::ModuleEnrolment_deliveryMethod),
      deliveryMethodIsDefault(*this, schema::column::ModuleEnrolment_deliveryMethodIsDefault),
      endDate(*this, schema::column::ModuleEnrolment_endDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      folder(*this, schema::column::ModuleEnrolment_folder),
      funding(*this, schema::column::ModuleEnrolment_funding),
      fundingIsDefault(*this, schema::column::ModuleEnrolment_fundingIsDefault),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      mark(*this, schema::column::ModuleEnrolment_mark),
      markOrStatus(*this, schema::column::ModuleEnrolment_markOrStatus),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      startDate(*this, schema::column::ModuleEnrolment_startDate),
      status(*this, schema::column::ModuleEnrolment_status),
      subcontractor(*this, schema::column::ModuleEnrolment_subcontractor),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      trainerOrAssessor(*this, schema::column::ModuleEnrolment_trainerOrAssessor),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      uuid(*this, schema::column::ModuleEnrolment_uuid)
{
}

ModuleEnrolmentAlter::~ModuleEnrolmentAlter() = default;

// Apart from the enrolment and the unit of study, which say whose row it is, each field here is
// bound by EventAlter::UnitOfStudy::UnitOfStudyEnrolmentAffect as well. What is entered by hand
// can so be replaced from the side of the events.
UnitOfStudyEnrolmentAlter::UnitOfStudyEnrolmentAlter()
    : Record(schema::table::UnitOfStudyEnrolment),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{
}

UnitOfStudyEnrolmentAlter::~UnitOfStudyEnrolmentAlter() = default;

// Has the columns of EnrolmentAlter::Funding except commencementOverride, commitmentClaimed and
// uniqueSupervisedHours. When the details are taken over into an enrolment, there is nothing here
// to fill those three from. The types are unrelated, so the others have to be copied field by
// field.
PreEnrolmentAlter::Funding::Funding(PreEnrolmentAlter& parent)
    : RecordChild(parent, schema::column::PreFunding_enrolment),
      apprenticeshipCentre(record(), schema::column::PreFunding_apprenticeshipCentre),
      apprenticeshipCommencementDate(record(), schema::column::PreFunding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(record(), schema::column::PreFunding_apprenticeshipCompletionDate),
      apprenticeshipContract(record(), schema::column::PreFunding_apprenticeshipContract),
      apprenticeshipStudent(record(), schema::column::PreFunding_apprenticeshipStudent),
      bookingId(record(), schema::column::PreFunding_bookingId),
      commitmentId(record(), schema::column::PreFunding_commitmentId),
      industryCode(record(), schema::column::PreFunding_industryCode),
      tuitionFeeRate(record(), schema::column::PreFunding_tuitionFeeRate),
      type(record(), schema::column::PreFunding_type)
{
}

PreEnrolmentAlter::Funding::~Funding() = default;

// Status and finish date are recomputed by PreEventAlter::PreEnrolmentAffect from the
// cancellations and finishes. A status set by hand does not survive that: without such an event
// the replay puts the row back to started with an empty finish date. The enrolment column is a
// field of its own, and the replay neither reads nor sets it.
PreEnrolmentAlter::PreEnrolmentAlter()
    : Record(schema::table::PreEnrolment),
      fundings(*this, [this] { return new Funding(*this); }),
      brand(*this, schema::column::PreEnrolment_brand),
      course(*this, schema::column::PreEnrolment_course),
      employer(*this, schema::column::PreEnrolment_employer),
      employerContact(*this, schema::column::PreEnrolment_employerContact),
      employmentAgency(*this, schema::column::PreEnrolment_employmentAgency),
      enrolment(*this, schema::column::PreEnrolment_enrolment),
      finishDate(*this, schema::column::PreEnrolment_finishDate),
      intake(*this, schema::column::PreEnrolment_intake),
      reportTo(*this, schema::column::PreEnrolment_reportTo),
      school(*this, schema::column::PreEnrolment_school),
      startDate(*this, schema::column::PreEnrolment_startDate),
      status(*this, schema::column::PreEnrolment_status),
      student(*this, schema::column::PreEnrolment_student),
      trainer(*this, schema::column::PreEnrolment_trainer),
      vetInSchools(*this, schema::column::PreEnrolment_vetInSchools)
{
}

PreEnrolmentAlter::~PreEnrolmentAlter() = default;

// In a table apart from PreEvent, so only events that concern a task need the row.
// EventAlter::Task is built in the same way for the events of an enrolment, over a different
// table.
PreEventAlter::Task::Task(PreEventAlter& parent)
    : RecordExtend(parent, schema::column::PreEventTask_event),
      task(*this, schema::column::PreEventTask_task)
{
}

PreEventAlter::Task::~Task() = default;

// The two fields are columns of the pre-enrolment and not of the event: refer is the event's
// enrolment field and says which row is the target that recompute loads. Recompute can change only
// what is bound here, so a further effect of these events needs its field in this list first.
PreEventAlter::PreEnrolmentAffect::PreEnrolmentAffect(PreEventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      finishDate(*this, schema::column::PreEnrolment_finishDate),
      status(*this, schema::column::PreEnrolment_status)
{
}

PreEventAlter::PreEnrolmentAffect::~PreEnrolmentAffect() = default;

// The affect is given the enrolment field itself, by reference, and not its present value, so it
// sees whichever pre-enrolment the event refers to when it is used. As the reference is to a
// member of the same object, the field has to stay declared before the affect if the affect's
// constructor is to find it ready.
PreEventAlter::PreEventAlter()
    : Record(schema::table::PreEvent),
      task(*this),
      comment(*this, schema::column::PreEvent_comment),
      createdBy(*this, schema::column::PreEvent_createdBy),
      date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment),
      preEnrolmentAffect(*this, enrolment),
      modifiedBy(*this, schema::column::PreEvent_modifiedBy),
      subject(*this, schema::column::PreEvent_subject),
      type(*this, schema::column::PreEvent_type)
{
}

PreEventAlter::~PreEventAlter() = default;

// Has no process column, unlike TaskAlter. The two kinds of task are in separate tables, so the
// identity of one means nothing in the other.
PreTaskAlter::PreTaskAlter()
    : Record(schema::table::PreTask),
      introductionDate(*this, schema::column::PreTask_introductionDate),
      name(*this, schema::column::PreTask_name),
      archived(*this, schema::table::PreTask)
{
}

PreTaskAlter::~PreTaskAlter() = default;

// The introductionDate belongs to the task as such. When the task was done for an enrolment is the
// date of the event that has the EventAlter::Task row.
TaskAlter::TaskAlter()
    : Record(schema::table::Task),
      introductionDate(*this, schema::column::Task_introductionDate),
      name(*this, schema::column::Task_name),
      process(*this, schema::column::Task_process),
      archived(*this, schema::table::Task)
{
}

TaskAlter::~TaskAlter() = default;

// Has a column for an intake and one for an intake group, so code that works out whom the event is
// for has both to look at. There are columns for a proposed end as date, count and type, but none
// for a proposed start; that can be changed in bulk only through ModuleEventBulkAlter or
// CourseTemplateBulkAlter.
BulkEventAlter::BulkEventAlter()
    : Record(schema::table::BulkEvent),
      comment(*this, schema::column::BulkEvent_comment),
      createdBy(*this, schema::column::BulkEvent_createdBy),
      date(*this, schema::column::BulkEvent_date),
      intake(*this, schema::column::BulkEvent_intake),
      intakeGroup(*this, schema::column::BulkEvent_intakeGroup),
      modifiedBy(*this, schema::column::BulkEvent_modifiedBy),
      moduleType(*this, schema::column::BulkEvent_moduleType),
      proposedEndCount(*this, schema::column::BulkEvent_proposedEndCount),
      proposedEndDate(*this, schema::column::BulkEvent_proposedEndDate),
      proposedEndType(*this, schema::column::BulkEvent_proposedEndType),
      subject(*this, schema::column::BulkEvent_subject),
      trainer(*this, schema::column::BulkEvent_trainer),
      type(*this, schema::column::BulkEvent_type)
{
}

BulkEventAlter::~BulkEventAlter() = default;

// As in CourseTemplateBulkAlter, a Change column beside a value tells an empty value to be applied
// from one to be left alone. The match is not one to one: the date, count and type of a proposed
// start share proposedStartChange, those of the end share proposedEndChange, and attendedHours has
// none of its own beside attended and attendedChange.
ModuleEventBulkAlter::ModuleEventBulkAlter()
    : Record(schema::table::ModuleEventBulk),
      assignTrainer(*this, schema::column::ModuleEventBulk_assignTrainer),
      assignTrainerChange(*this, schema::column::ModuleEventBulk_assignTrainerChange),
      attended(*this, schema::column::ModuleEventBulk_attended),
      attendedChange(*this, schema::column::ModuleEventBulk_attendedChange),
      attendedHours(*this, schema::column::ModuleEventBulk_attendedHours),
      hours(*this, schema::column::ModuleEventBulk_hours),
      hoursChange(*this, schema::column::ModuleEventBulk_hoursChange),
      mark(*this, schema::column::ModuleEventBulk_mark),
      markChange(*this, schema::column::ModuleEventBulk_markChange),
      proposedEndChange(*this, schema::column::ModuleEventBulk_proposedEndChange),
      proposedEndCount(*this, schema::column::ModuleEventBulk_proposedEndCount),
      proposedEndDate(*this, schema::column::ModuleEventBulk_proposedEndDate),
      proposedEndType(*this, schema::column::ModuleEventBulk_proposedEndType),
      proposedStartChange(*this, schema::column::ModuleEventBulk_proposedStartChange),
      proposedStartCount(*this, schema::column::ModuleEventBulk_proposedStartCount),
      proposedStartDate(*this, schema::column::ModuleEventBulk_proposedStartDate),
      proposedStartType(*this, schema::column::ModuleEventBulk_proposedStartType),
      resourceFee(*this, schema::column::ModuleEventBulk_resourceFee),
      resourceFeeChange(*this, schema::column::ModuleEventBulk_resourceFeeChange),
      tuitionFee(*this, schema::column::ModuleEventBulk_tuitionFee),
      tuitionFeeChange(*this, schema::column::ModuleEventBulk_tuitionFeeChange)
{
}

ModuleEventBulkAlter::~ModuleEventBulkAlter() = default;

// The same table is bound as EventAlter::Employer, where the event is the parent column. Here the
// event is an ordinary field, so the row can be loaded, edited or left without an event through
// this class, while the other always takes it from its parent.
EmployerEventAlter::EmployerEventAlter()
    : Record(schema::table::EmployerEvent),
      comment(*this, schema::column::EmployerEvent_comment),
      date(*this, schema::column::EmployerEvent_date),
      employer(*this, schema::column::EmployerEvent_employer),
      event(*this, schema::column::EmployerEvent_event),
      subject(*this, schema::column::EmployerEvent_subject)
{
}

EmployerEventAlter::~EmployerEventAlter() = default;

// Holds one link back, so submissions form a chain in which each knows the one before it and not
// the one after. The units of a submission are VetFeeHelpUcUnitOfStudyAlter rows, which are not
// children of this record.
VetFeeHelpUcAlter::VetFeeHelpUcAlter()
    : Record(schema::table::VetFeeHelpUc),
      date(*this, schema::column::VetFeeHelpUc_date),
      previous(*this, schema::column::VetFeeHelpUc_previous)
{
}

VetFeeHelpUcAlter::~VetFeeHelpUcAlter() = default;

// Has an isEnabled column, which the built-in parts of reports and roles lack. A built-in template
// can so be switched off while its row stays, and code that looks it up by name still finds it.
EventTemplateAlter::Builtin::Builtin(EventTemplateAlter& parent)
    : RecordExtend(parent, schema::column::EventTemplateBuiltin_eventTemplate),
      isEnabled(*this, schema::column::EventTemplateBuiltin_isEnabled),
      name(*this, schema::column::EventTemplateBuiltin_name)
{
}

EventTemplateAlter::Builtin::~Builtin() = default;

// Here modules is a column of the template, whereas modules of EventAlter is a list of rows: a
// template says which modules to take but does not hold them. The proposed start and end can be
// given as a date or as a count and type, so that a template need not be tied to a calendar date.
EventTemplateAlter::EventTemplateAlter()
    : Record(schema::table::EventTemplate),
      builtin(*this),
      mark(*this, schema::column::EventTemplate_mark),
      moduleType(*this, schema::column::EventTemplate_moduleType),
      modules(*this, schema::column::EventTemplate_modules),
      name(*this, schema::column::EventTemplate_name),
      proposedEndCount(*this, schema::column::EventTemplate_proposedEndCount),
      proposedEndDate(*this, schema::column::EventTemplate_proposedEndDate),
      proposedEndType(*this, schema::column::EventTemplate_proposedEndType),
      proposedStartCount(*this, schema::column::EventTemplate_proposedStartCount),
      proposedStartDate(*this, schema::column::EventTemplate_proposedStartDate),
      proposedStartType(*this, schema::column::EventTemplate_proposedStartType),
      sequence(*this, schema::column::EventTemplate_sequence),
      subject(*this, schema::column::EventTemplate_subject),
      type(*this, schema::column::EventTemplate_type)
{
}

EventTemplateAlter::~EventTemplateAlter() = default;

// The table is AcademicTranscript. The number is in this row and not in Event, so the numbers of
// transcripts are apart from those of certificates and statements.
EventAlter::Transcript::Transcript(EventAlter& parent)
    : RecordExtend(parent, schema::column::AcademicTranscript_event),
      number(*this, schema::column::AcademicTranscript_number)
{
}

EventAlter::Transcript::~Transcript() = default;

// Has no field at all: that the row is there, tied to its event by the parent column, is all it
// can tell. Any amount has to be looked for in other parts of the event.
EventAlter::AdministrationPayment::AdministrationPayment(EventAlter& parent)
    : RecordExtend(parent, schema::column::AdministrationPayment_event)
{
}

EventAlter::AdministrationPayment::~AdministrationPayment() = default;

// Has the shape of Transcript, Attendance and Participation, a number in a table of its own. As
// there is a table for each, the same number can occur once as a certificate and once as a
// statement.
EventAlter::Certificate::Certificate(EventAlter& parent)
    : RecordExtend(parent, schema::column::Certificate_event),
      number(*this, schema::column::Certificate_number)
{
}

EventAlter::Certificate::~Certificate() = default;

// Comment, date and subject are the employer's own here, although the event has columns of the
// same names. Being a list, these rows let one event be noted for several employers in different
// words. EmployerEventAlter reaches the same rows from outside the event.
EventAlter::Employer::Employer(EventAlter& parent)
    : RecordChild(parent, schema::column::EmployerEvent_event),
      comment(record(), schema::column::EmployerEvent_comment),
      date(record(), schema::column::EmployerEvent_date),
      employer(record(), schema::column::EmployerEvent_employer),
      subject(record(), schema::column::EmployerEvent_subject)
{
}

EventAlter::Employer::~Employer() = default;

// The number is kept with its type, since numbers of different types can be alike. An event can
// carry several, one child for each.
EventAlter::Reference::Reference(EventAlter& parent)
    : RecordChild(parent, schema::column::EventReference_event),
      number(record(), schema::column::EventReference_number),
      type(record(), schema::column::EventReference_type)
{
}

EventAlter::Reference::~Reference() = default;

// Names the task and nothing more: the date, the comment and the rest of what was done are columns
// of the event it extends.
EventAlter::Task::Task(EventAlter& parent)
    : RecordExtend(parent, schema::column::EventTask_event),
      task(*this, schema::column::EventTask_task)
{
}

EventAlter::Task::~Task() = default;

// One line of a payment plan, which can be stated in several ways: by amount or by rate, on a date
// or at a count of some type, and repeated a number of times or until a date. The choice is in the
// columns every, repeat and repeatUntil, so a count beside one of them is to be read together with
// it. The lines have a sequence of their own because rows come back from a query in no set order.
EventAlter::Invoice::Due::Due(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceDue_invoice),
      amount(record(), schema::column::InvoiceDue_amount),
      date(record(), schema::column::InvoiceDue_date),
      dateCount(record(), schema::column::InvoiceDue_dateCount),
      dateType(record(), schema::column::InvoiceDue_dateType),
      every(record(), schema::column::InvoiceDue_every),
      everyCount(record(), schema::column::InvoiceDue_everyCount),
      rate(record(), schema::column::InvoiceDue_rate),
      repeat(record(), schema::column::InvoiceDue_repeat),
      repeatCount(record(), schema::column::InvoiceDue_repeatCount),
      repeatUntil(record(), schema::column::InvoiceDue_repeatUntil),
      repeatUntilDate(record(), schema::column::InvoiceDue_repeatUntilDate),
      sequence(record(), schema::column::InvoiceDue_sequence)
{
}

EventAlter::Invoice::Due::~Due() = default;

// A plain amount on a plain date, without the repeats of a Due line; one line that repeats can
// stand for several of these rows. No column leads back to the line, so after a change of plan the
// rows cannot be matched to the lines one by one.
EventAlter::Invoice::DueAt::DueAt(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceDueAt_invoice),
      amount(record(), schema::column::InvoiceDueAt_amount),
      date(record(), schema::column::InvoiceDueAt_date)
{
}

EventAlter::Invoice::DueAt::~DueAt() = default;

// Sets a part of the invoice against one statement of fees. Since these are rows, one statement
// can be invoiced in parts and one invoice can cover several statements.
// EventAlter::ReceivePayment::Installment does the same a step later, between a payment and its
// invoices.
EventAlter::Invoice::Installment::Installment(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceInstallment_invoice),
      amount(record(), schema::column::InvoiceInstallment_amount),
      statementOfFees(record(), schema::column::InvoiceInstallment_statementOfFees)
{
}

EventAlter::Invoice::Installment::~Installment() = default;

// An extension of an extension: the parent column refers to the invoice's row and not to the
// event. As the number is in a row apart, an invoice can exist before it has one.
EventAlter::Invoice::Number::Number(EventAlter::Invoice& parent)
    : RecordExtend(parent, schema::column::InvoiceNumber_invoice),
      number(*this, schema::column::InvoiceNumber_number)
{
}

EventAlter::Invoice::Number::~Number() = default;

// Has the same two fields as the OtherFee rows of a pricing. The invoice has otherFeeTotal and
// otherFeeRounding besides, so a change to these rows leaves that total to be brought up to date.
EventAlter::Invoice::OtherFee::OtherFee(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceOtherFee_invoice),
      amount(record(), schema::column::InvoiceOtherFee_amount),
      type(record(), schema::column::InvoiceOtherFee_type)
{
}

EventAlter::Invoice::OtherFee::~OtherFee() = default;

// The credit transfer, resource, rpl, svtsCompliance and tuition fees each have the same six
// columns: hours, method, modules, rate, rounding and total. The other fees have rounding and
// total only, as their amounts are child rows. The totals are stored, not worked out by this
// class, so code that changes a rate or the hours has the fee's total and the invoice's total to
// update too. The children and the number refer to the invoice's row, which in turn refers to the
// event.
EventAlter::Invoice::Invoice(EventAlter& parent)
    : RecordExtend(parent, schema::column::Invoice_event),
      dues(*this, [this] { return new Due(*this); }),
      duesAt(*this, [this] { return new DueAt(*this); }),
      installments(*this, [this] { return new Installment(*this); }),
      number(*this),
      otherFees(*this, [this] { return new OtherFee(*this); }),
      creditTransferFeeHours(*this, schema::column::Invoice_creditTransferFeeHours),
      creditTransferFeeMethod(*this, schema::column::Invoice_creditTransferFeeMethod),
      creditTransferFeeModules(*this, schema::column::Invoice_creditTransferFeeModules),
      creditTransferFeeRate(*this, schema::column::Invoice_creditTransferFeeRate),
      creditTransferFeeRounding(*this, schema::column::Invoice_creditTransferFeeRounding),
      creditTransferFeeTotal(*this, schema::column::Invoice_creditTransferFeeTotal),
      employerInvoiced(*this, schema::column::Invoice_employerInvoiced),
      installmentTotal(*this, schema::column::Invoice_installmentTotal),
      otherFeeRounding(*this, schema::column::Invoice_otherFeeRounding),
      otherFeeTotal(*this, schema::column::Invoice_otherFeeTotal),
      reference(*this, schema::column::Invoice_reference),
      resourceFeeHours(*this, schema::column::Invoice_resourceFeeHours),
      resourceFeeMethod(*this, schema::column::Invoice_resourceFeeMethod),
      resourceFeeModules(*this, schema::column::Invoice_resourceFeeModules),
      resourceFeeRate(*this, schema::column::Invoice_resourceFeeRate),
      resourceFeeRounding(*this, schema::column::Invoice_resourceFeeRounding),
      resourceFeeTotal(*this, schema::column::Invoice_resourceFeeTotal),
      rplFeeHours(*this, schema::column::Invoice_rplFeeHours),
      rplFeeMethod(*this, schema::column::Invoice_rplFeeMethod),
      rplFeeModules(*this, schema::column::Invoice_rplFeeModules),
      rplFeeRate(*this, schema::column::Invoice_rplFeeRate),
      rplFeeRounding(*this, schema::column::Invoice_rplFeeRounding),
      rplFeeTotal(*this, schema::column::Invoice_rplFeeTotal),
      svtsCompliance(*this, schema::column::Invoice_svtsCompliance),
      svtsComplianceFeeHours(*this, schema::column::Invoice_svtsComplianceFeeHours),
      svtsComplianceFeeMethod(*this, schema::column::Invoice_svtsComplianceFeeMethod),
      svtsComplianceFeeModules(*this, schema::column::Invoice_svtsComplianceFeeModules),
      svtsComplianceFeeRate(*this, schema::column::Invoice_svtsComplianceFeeRate),
      svtsComplianceFeeRounding(*this, schema::column::Invoice_svtsComplianceFeeRounding),
      svtsComplianceFeeTotal(*this, schema::column::Invoice_svtsComplianceFeeTotal),
      total(*this, schema::column::Invoice_total),
      totalHours(*this, schema::column::Invoice_totalHours),
      totalModules(*this, schema::column::Invoice_totalModules),
      tuitionFeeHours(*this, schema::column::Invoice_tuitionFeeHours),
      tuitionFeeMethod(*this, schema::column::Invoice_tuitionFeeMethod),
      tuitionFeeModules(*this, schema::column::Invoice_tuitionFeeModules),
      tuitionFeeRate(*this, schema::column::Invoice_tuitionFeeRate),
      tuitionFeeRounding(*this, schema::column::Invoice_tuitionFeeRounding),
      tuitionFeeTotal(*this, schema::column::Invoice_tuitionFeeTotal)
{
}

EventAlter::Invoice::~Invoice() = default;

// Holds the type of the letter. Whether it was sent is not kept here but in EventAlter::Sent,
// which serves the other documents as well.
EventAlter::Letter::Letter(EventAlter& parent)
    : RecordExtend(parent, schema::column::Letter_event),
      type(*this, schema::column::Letter_type)
{
}

EventAlter::Letter::~Letter() = default;

// Inside Module the name Invoice means this class and hides EventAlter::Invoice, which has to be
// written in full there. The amounts are one module's share for each kind of fee; the method and
// the rate they came from are on the event's invoice. The parent column refers to the module row
// of the event, not to the Module table that ModuleAlter binds.
EventAlter::Module::Invoice::Invoice(EventAlter::Module& parent)
    : RecordExtend(parent, schema::column::InvoiceModule_module),
      creditTransferFee(*this, schema::column::InvoiceModule_creditTransferFee),
      hours(*this, schema::column::InvoiceModule_hours),
      otherFee(*this, schema::column::InvoiceModule_otherFee),
      resourceFee(*this, schema::column::InvoiceModule_resourceFee),
      rplFee(*this, schema::column::InvoiceModule_rplFee),
      svtsComplianceFee(*this, schema::column::InvoiceModule_svtsComplianceFee),
      tuitionFee(*this, schema::column::InvoiceModule_tuitionFee),
      type(*this, schema::column::InvoiceModule_type)
{
}

EventAlter::Module::Invoice::~Invoice() = default;

// Has the fields of Module::Invoice, column for column, in a table of its own. The classes are
// separate types, so a module's share is copied from a statement to an invoice field by field, and
// a further kind of fee would have to be added to both.
EventAlter::Module::StatementOfFees::StatementOfFees(EventAlter::Module& parent)
    : RecordExtend(parent, schema::column::StatementOfFeesModule_module),
      creditTransferFee(*this, schema::column::StatementOfFeesModule_creditTransferFee),
      hours(*this, schema::column::StatementOfFeesModule_hours),
      otherFee(*this, schema::column::StatementOfFeesModule_otherFee),
      resourceFee(*this, schema::column::StatementOfFeesModule_resourceFee),
      rplFee(*this, schema::column::StatementOfFeesModule_rplFee),
      svtsComplianceFee(*this, schema::column::StatementOfFeesModule_svtsComplianceFee),
      tuitionFee(*this, schema::column::StatementOfFeesModule_tuitionFee),
      type(*this, schema::column::StatementOfFeesModule_type)
{
}

EventAlter::Module::StatementOfFees::~StatementOfFees() = default;

// The owner is a module row and not the event, so each module of an event has an affect of its own
// and one event can alter several module enrolments. The moduleEnrolment reference passed as refer
// picks the target. The fields are columns of that ModuleEnrolment row; assessment and delivery
// method, funding and the other agreed values are not among them and stay out of reach of a
// recompute.
EventAlter::Module::ModuleEnrolmentAffect::ModuleEnrolmentAffect(EventAlter::Module& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      mark(*this, schema::column::ModuleEnrolment_mark),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      status(*this, schema::column::ModuleEnrolment_status),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment)
{
}

EventAlter::Module::ModuleEnrolmentAffect::~ModuleEnrolmentAffect() = default;

// Two kinds of binding meet here: the extensions and the affect are given the child itself, the
// columns are given record(). Mixing them up would tie a column to the list entry instead of to
// its row. The mark, proposed dates and hours are what this event says about the module; the
// module enrolment has its own, which its affect binds.
EventAlter::Module::Module(EventAlter& parent)
    : RecordChild(parent, schema::column::ModuleEvent_event),
      invoice(*this),
      statementOfFees(*this),
      assignTrainer(record(), schema::column::ModuleEvent_assignTrainer),
      attended(record(), schema::column::ModuleEvent_attended),
      attendedHours(record(), schema::column::ModuleEvent_attendedHours),
      internalTransfer(record(), schema::column::ModuleEvent_internalTransfer),
      mark(record(), schema::column::ModuleEvent_mark),
      moduleEnrolment(record(), schema::column::ModuleEvent_moduleEnrolment),
      moduleEnrolmentAffect(*this, moduleEnrolment),
      proposedEndCount(record(), schema::column::ModuleEvent_proposedEndCount),
      proposedEndDate(record(), schema::column::ModuleEvent_proposedEndDate),
      proposedEndType(record(), schema::column::ModuleEvent_proposedEndType),
      proposedStartCount(record(), schema::column::ModuleEvent_proposedStartCount),
      proposedStartDate(record(), schema::column::ModuleEvent_proposedStartDate),
      proposedStartType(record(), schema::column::ModuleEvent_proposedStartType),
      studentContributionFee(record(), schema::column::ModuleEvent_studentContributionFee),
      type(record(), schema::column::ModuleEvent_type),
      unitOfStudyEnrolment(record(), schema::column::ModuleEvent_unitOfStudyEnrolment)
{
}

EventAlter::Module::~Module() = default;

// The placement is held here and also as a column of the event. The affect follows the event's
// column, and the replay selects the placement's events by that one too, so a placement given only
// in this row has no part in the replayed dates. The hours themselves are not read by the replay,
// which looks at the event's date and type.
EventAlter::PlacementHours::PlacementHours(EventAlter& parent)
    : RecordExtend(parent, schema::column::PlacementHours_event),
      hours(*this, schema::column::PlacementHours_hours),
      placement(*this, schema::column::PlacementHours_placement)
{
}

EventAlter::PlacementHours::~PlacementHours() = default;

// The table is QueenslandEmploymentSurvey. The answers are four fixed columns and not child rows,
// so a further question would need a column and a field.
EventAlter::EmploymentSurvey::EmploymentSurvey(EventAlter& parent)
    : RecordExtend(parent, schema::column::QueenslandEmploymentSurvey_event),
      question1(*this, schema::column::QueenslandEmploymentSurvey_question1),
      question2(*this, schema::column::QueenslandEmploymentSurvey_question2),
      question3(*this, schema::column::QueenslandEmploymentSurvey_question3),
      question4(*this, schema::column::QueenslandEmploymentSurvey_question4)
{
}

EventAlter::EmploymentSurvey::~EmploymentSurvey() = default;

// The table is ReceiptNumber: the number belongs to the receipt for the payment. As with
// EventAlter::Invoice::Number it is a row apart, tied to the payment's row and not to the event.
EventAlter::ReceivePayment::Number::Number(EventAlter::ReceivePayment& parent)
    : RecordExtend(parent, schema::column::ReceiptNumber_receivePayment),
      number(*this, schema::column::ReceiptNumber_number)
{
}

EventAlter::ReceivePayment::Number::~Number() = default;

// The part of a payment that goes to one invoice. Of 300 received, 200 can go to one invoice and
// 100 to another, which makes two rows under the same payment. What is still open on an invoice
// can therefore not be read from one payment alone.
EventAlter::ReceivePayment::Installment::Installment(EventAlter::ReceivePayment& parent)
    : RecordChild(parent, schema::column::ReceivePaymentInstallment_receivePayment),
      amount(record(), schema::column::ReceivePaymentInstallment_amount),
      invoice(record(), schema::column::ReceivePaymentInstallment_invoice)
{
}

EventAlter::ReceivePayment::Installment::~Installment() = default;

// The total is stored beside the installments and the constructor does not add them up, so the two
// can differ until the code that edits them sees to it. The method belongs to the payment as a
// whole: money paid partly in one way and partly in another takes two events.
EventAlter::ReceivePayment::ReceivePayment(EventAlter& parent)
    : RecordExtend(parent, schema::column::ReceivePayment_event),
      number(*this),
      installments(*this, [this] { return new Installment(*this); }),
      method(*this, schema::column::ReceivePayment_method),
      total(*this, schema::column::ReceivePayment_total)
{
}

EventAlter::ReceivePayment::~ReceivePayment() = default;

// One suggested module with two dates, moduleExpiry and suggestedExpiry, kept on the row. The
// letter so goes on showing what it suggested even if the refresher's interval is altered later.
EventAlter::RefresherLetter::Suggestion::Suggestion(EventAlter::RefresherLetter& parent)
    : RecordChild(parent, schema::column::RefresherLetterSuggestion_letter),
      isPrimary(record(), schema::column::RefresherLetterSuggestion_isPrimary),
      module(record(), schema::column::RefresherLetterSuggestion_module),
      moduleExpiry(record(), schema::column::RefresherLetterSuggestion_moduleExpiry),
      suggestedExpiry(record(), schema::column::RefresherLetterSuggestion_suggestedExpiry)
{
}

EventAlter::RefresherLetter::Suggestion::~Suggestion() = default;

// The primary column is on the letter, while each suggestion has an isPrimary column of its own.
// Nothing in the constructor keeps the two in step, so code that changes the one has to think of
// the other.
EventAlter::RefresherLetter::RefresherLetter(EventAlter& parent)
    : RecordExtend(parent, schema::column::RefresherLetter_event),
      suggestions(*this, [this] { return new Suggestion(*this); }),
      primary(*this, schema::column::RefresherLetter_primary)
{
}

EventAlter::RefresherLetter::~RefresherLetter() = default;

// A table of its own for the one column, apart from the kinds of document. Sending can so be
// recorded in the same way for a letter, a certificate or a statement, and the document's own row
// is not altered by it.
EventAlter::Sent::Sent(EventAlter& parent)
    : RecordExtend(parent, schema::column::Sent_event),
      sent(*this, schema::column::Sent_sent)
{
}

EventAlter::Sent::~Sent() = default;

// The statement meant is the statement of attainment, not StatementOfFees. It has isInterim beside
// its number, which the other numbered documents lack, so code that treats them alike has this one
// difference to allow for.
EventAlter::Statement::Statement(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfAttainment_event),
      isInterim(*this, schema::column::StatementOfAttainment_isInterim),
      number(*this, schema::column::StatementOfAttainment_number)
{
}

EventAlter::Statement::~Statement() = default;

// The document called a statement of attendance, and not a record of hours: what a student
// attended is in the attended and attendedHours columns of EventAlter::Module.
EventAlter::Attendance::Attendance(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfAttendance_event),
      number(*this, schema::column::StatementOfAttendance_number)
{
}

EventAlter::Attendance::~Attendance() = default;

// Has the same columns as EventAlter::Invoice::Due, for the plan of a statement of fees. The two
// are unrelated types over two tables, so a plan is taken over into an invoice by copying each
// column, and a change to how plans work concerns both classes.
EventAlter::StatementOfFees::Due::Due(EventAlter::StatementOfFees& parent)
    : RecordChild(parent, schema::column::StatementOfFeesDue_statementOfFees),
      amount(record(), schema::column::StatementOfFeesDue_amount),
      date(record(), schema::column::StatementOfFeesDue_date),
      dateCount(record(), schema::column::StatementOfFeesDue_dateCount),
      dateType(record(), schema::column::StatementOfFeesDue_dateType),
      every(record(), schema::column::StatementOfFeesDue_every),
      everyCount(record(), schema::column::StatementOfFeesDue_everyCount),
      rate(record(), schema::column::StatementOfFeesDue_rate),
      repeat(record(), schema::column::StatementOfFeesDue_repeat),
      repeatCount(record(), schema::column::StatementOfFeesDue_repeatCount),
      repeatUntil(record(), schema::column::StatementOfFeesDue_repeatUntil),
      repeatUntilDate(record(), schema::column::StatementOfFeesDue_repeatUntilDate),
      sequence(record(), schema::column::StatementOfFeesDue_sequence)
{
}

EventAlter::StatementOfFees::Due::~Due() = default;

// The amounts and dates a plan comes to, as with EventAlter::Invoice::DueAt. They are stored apart
// from the lines, so editing a Due line does not by itself move them.
EventAlter::StatementOfFees::DueAt::DueAt(EventAlter::StatementOfFees& parent)
    : RecordChild(parent, schema::column::StatementOfFeesDueAt_statementOfFees),
      amount(record(), schema::column::StatementOfFeesDueAt_amount),
      date(record(), schema::column::StatementOfFeesDueAt_date)
{
}

EventAlter::StatementOfFees::DueAt::~DueAt() = default;

// Another kind of fee on the statement, as an amount and a type. The parent column refers to the
// statement's row, so fees of the same type on the invoice are other rows and can have other
// amounts.
EventAlter::StatementOfFees::OtherFee::OtherFee(EventAlter::StatementOfFees& parent)
    : RecordChild(parent, schema::column::StatementOfFeesOtherFee_statementOfFees),
      amount(record(), schema::column::StatementOfFeesOtherFee_amount),
      type(record(), schema::column::StatementOfFeesOtherFee_type)
{
}

EventAlter::StatementOfFees::OtherFee::~OtherFee() = default;

// Laid out like EventAlter::Invoice, with the same six columns for each of the five named fees, so
// that figures can be compared or carried over fee by fee. What it lacks is the billing side:
// there is no number, no installments, no reference and no employerInvoiced. How much of a
// statement has been invoiced is therefore found through the installments of the invoices, not
// here.
EventAlter::StatementOfFees::StatementOfFees(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfFees_event),
      dues(*this, [this] { return new Due(*this); }),
      duesAt(*this, [this] { return new DueAt(*this); }),
      otherFees(*this, [this] { return new OtherFee(*this); }),
      creditTransferFeeHours(*this, schema::column::StatementOfFees_creditTransferFeeHours),
      creditTransferFeeMethod(*this, schema::column::StatementOfFees_creditTransferFeeMethod),
      creditTransferFeeModules(*this, schema::column::StatementOfFees_creditTransferFeeModules),
      creditTransferFeeRate(*this, schema::column::StatementOfFees_creditTransferFeeRate),
      creditTransferFeeRounding(*this, schema::column::StatementOfFees_creditTransferFeeRounding),
      creditTransferFeeTotal(*this, schema::column::StatementOfFees_creditTransferFeeTotal),
      otherFeeRounding(*this, schema::column::StatementOfFees_otherFeeRounding),
      otherFeeTotal(*this, schema::column::StatementOfFees_otherFeeTotal),
      resourceFeeHours(*this, schema::column::StatementOfFees_resourceFeeHours),
      resourceFeeMethod(*this, schema::column::StatementOfFees_resourceFeeMethod),
      resourceFeeModules(*this, schema::column::StatementOfFees_resourceFeeModules),
      resourceFeeRate(*this, schema::column::StatementOfFees_resourceFeeRate),
      resourceFeeRounding(*this, schema::column::StatementOfFees_resourceFeeRounding),
      resourceFeeTotal(*this, schema::column::StatementOfFees_resourceFeeTotal),
      rplFeeHours(*this, schema::column::StatementOfFees_rplFeeHours),
      rplFeeMethod(*this, schema::column::StatementOfFees_rplFeeMethod),
      rplFeeModules(*this, schema::column::StatementOfFees_rplFeeModules),
      rplFeeRate(*this, schema::column::StatementOfFees_rplFeeRate),
      rplFeeRounding(*this, schema::column::StatementOfFees_rplFeeRounding),
      rplFeeTotal(*this, schema::column::StatementOfFees_rplFeeTotal),
      svtsCompliance(*this, schema::column::StatementOfFees_svtsCompliance),
      svtsComplianceFeeHours(*this, schema::column::StatementOfFees_svtsComplianceFeeHours),
      svtsComplianceFeeMethod(*this, schema::column::StatementOfFees_svtsComplianceFeeMethod),
      svtsComplianceFeeModules(*this, schema::column::StatementOfFees_svtsComplianceFeeModules),
      svtsComplianceFeeRate(*this, schema::column::StatementOfFees_svtsComplianceFeeRate),
      svtsComplianceFeeRounding(*this, schema::column::StatementOfFees_svtsComplianceFeeRounding),
      svtsComplianceFeeTotal(*this, schema::column::StatementOfFees_svtsComplianceFeeTotal),
      total(*this, schema::column::StatementOfFees_total),
      totalHours(*this, schema::column::StatementOfFees_totalHours),
      totalModules(*this, schema::column::StatementOfFees_totalModules),
      tuitionFeeHours(*this, schema::column::StatementOfFees_tuitionFeeHours),
      tuitionFeeMethod(*this, schema::column::StatementOfFees_tuitionFeeMethod),
      tuitionFeeModules(*this, schema::column::StatementOfFees_tuitionFeeModules),
      tuitionFeeRate(*this, schema::column::StatementOfFees_tuitionFeeRate),
      tuitionFeeRounding(*this, schema::column::StatementOfFees_tuitionFeeRounding),
      tuitionFeeTotal(*this, schema::column::StatementOfFees_tuitionFeeTotal)
{
}

EventAlter::StatementOfFees::~StatementOfFees() = default;

// One of the numbered documents, built like Certificate and Attendance. Whether such statements
// are used, and their numbering, is a matter for the statementOfParticipation columns of the
// policy.
EventAlter::Participation::Participation(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfParticipation_event),
      number(*this, schema::column::StatementOfParticipation_number)
{
}

EventAlter::Participation::~Participation() = default;

// One unit's share. Debt, loan, loan fee, tuition fee and upfront payment each have a matching
// Total column on EventAlter::VetFeeHelpIn; creditTransfer has none. As both levels are stored, a
// change to a unit leaves the event's totals to be brought up to date.
EventAlter::UnitOfStudy::VetFeeHelpIn::VetFeeHelpIn(EventAlter::UnitOfStudy& parent)
    : RecordExtend(parent, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
      creditTransfer(*this, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer),
      debt(*this, schema::column::VetFeeHelpInUnitOfStudy_debt),
      loan(*this, schema::column::VetFeeHelpInUnitOfStudy_loan),
      loanFee(*this, schema::column::VetFeeHelpInUnitOfStudy_loanFee),
      tuitionFee(*this, schema::column::VetFeeHelpInUnitOfStudy_tuitionFee),
      upfrontPayment(*this, schema::column::VetFeeHelpInUnitOfStudy_upfrontPayment)
{
}

EventAlter::UnitOfStudy::VetFeeHelpIn::~VetFeeHelpIn() = default;

// Binds the unit enrolment that the unit row refers to, one affect for each unit of the event. The
// enrolment and the unit of study are left out on purpose of the row's identity: they say which
// row the target is, and a recompute that could change them would move it to another student or
// unit.
EventAlter::UnitOfStudy::UnitOfStudyEnrolmentAffect::UnitOfStudyEnrolmentAffect(EventAlter::UnitOfStudy& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{
}

EventAlter::UnitOfStudy::UnitOfStudyEnrolmentAffect::~UnitOfStudyEnrolmentAffect() = default;

// The census date, mark and proposed dates are what this event says about the unit; the columns of
// the same names in the affect are those of the unit enrolment. The actual end date, the status
// and the unit's date are in the affect only, so an event row cannot state them directly.
EventAlter::UnitOfStudy::UnitOfStudy(EventAlter& parent)
    : RecordChild(parent, schema::column::UnitOfStudyEvent_event),
      vetFeeHelpIn(*this),
      censusDate(record(), schema::column::UnitOfStudyEvent_censusDate),
      mark(record(), schema::column::UnitOfStudyEvent_mark),
      proposedEndDate(record(), schema::column::UnitOfStudyEvent_proposedEndDate),
      proposedStartDate(record(), schema::column::UnitOfStudyEvent_proposedStartDate),
      unitOfStudyEnrolment(record(), schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      unitOfStudyEnrolmentAffect(*this, unitOfStudyEnrolment)
{
}

EventAlter::UnitOfStudy::~UnitOfStudy() = default;

// The in column is the only field and there is no amount: the figures are on
// EventAlter::VetFeeHelpIn and its units, and this row does not repeat them.
EventAlter::VetFeeHelpCan::VetFeeHelpCan(EventAlter& parent)
    : RecordExtend(parent, schema::column::VetFeeHelpCan_event),
      in(*this, schema::column::VetFeeHelpCan_in)
{
}

EventAlter::VetFeeHelpCan::~VetFeeHelpCan() = default;

// The percentage of the loan fee is stored with the amounts, so a rate that changes later does not
// alter what this event records. The census date is kept here for the event and also on each
// EventAlter::UnitOfStudy row; the constructor takes neither from the other.
EventAlter::VetFeeHelpIn::VetFeeHelpIn(EventAlter& parent)
    : RecordExtend(parent, schema::column::VetFeeHelpIn_event),
      censusDate(*this, schema::column::VetFeeHelpIn_censusDate),
      debtTotal(*this, schema::column::VetFeeHelpIn_debtTotal),
      loanFeeAdded(*this, schema::column::VetFeeHelpIn_loanFeeAdded),
      loanFeePercent(*this, schema::column::VetFeeHelpIn_loanFeePercent),
      loanFeeTotal(*this, schema::column::VetFeeHelpIn_loanFeeTotal),
      loanTotal(*this, schema::column::VetFeeHelpIn_loanTotal),
      tuitionFeeTotal(*this, schema::column::VetFeeHelpIn_tuitionFeeTotal),
      upfrontPaymentTotal(*this, schema::column::VetFeeHelpIn_upfrontPaymentTotal)
{
}

EventAlter::VetFeeHelpIn::~VetFeeHelpIn() = default;

// These fields are columns of the enrolment that the event's enrolment field refers to, not of the
// event, although several have namesakes there, such as trainer and completionType. In a recompute
// the plain name means the enrolment's column; the event's own is reached through owner().
EventAlter::EnrolmentAffect::EnrolmentAffect(EventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      archiveBox(*this, schema::column::Enrolment_archiveBox),
      cancellationReason(*this, schema::column::Enrolment_cancellationReason),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate),
      completionType(*this, schema::column::Enrolment_completionType),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      proposedResumeDate(*this, schema::column::Enrolment_proposedResumeDate),
      recentDate(*this, schema::column::Enrolment_recentDate),
      status(*this, schema::column::Enrolment_status),
      suspendedDate(*this, schema::column::Enrolment_suspendedDate),
      trainer(*this, schema::column::Enrolment_trainer)
{
}

EventAlter::EnrolmentAffect::~EnrolmentAffect() = default;

// In the replay the first event fetched gives the commencement date, whatever its type, and a
// completion counts only while no later placement event follows it. A commencement on 1 March, a
// completion on 1 June and hours on 5 June so give 1 March and an empty completion date. Only
// these two columns are bound, so the placement's enrolment and place cannot be changed by it.
EventAlter::PlacementAffect::PlacementAffect(EventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate)
{
}

EventAlter::PlacementAffect::~PlacementAffect() = default;

// One class serves events of all types: it has the parts of each kind as members, and the type
// column tells which of them matter. Parts of which an event has one are extensions, and those it
// can have several of, such as modules and units of study, are lists. The two affects are given
// the enrolment and placement fields by reference, so each has to be declared after its field. A
// recompute reads the event's type through its owner to decide whether the event concerns it.
EventAlter::EventAlter()
    : Record(schema::table::Event),
      transcript(*this),
      administrationPayment(*this),
      certificate(*this),
      employers(*this, [this] { return new Employer(*this); }),
      references(*this, [this] { return new Reference(*this); }),
      task(*this),
      invoice(*this),
      letter(*this),
      modules(*this, [this] { return new Module(*this); }),
      placementHours(*this),
      employmentSurvey(*this),
      receivePayment(*this),
      refresherLetter(*this),
      sent(*this),
      statement(*this),
      attendance(*this),
      statementOfFees(*this),
      participation(*this),
      unitsOfStudy(*this, [this] { return new UnitOfStudy(*this); }),
      vetFeeHelpCan(*this),
      vetFeeHelpIn(*this),
      archiveBox(*this, schema::column::Event_archiveBox),
      assignTrainer(*this, schema::column::Event_assignTrainer),
      bulk(*this, schema::column::Event_bulk),
      cancellationReason(*this, schema::column::Event_cancellationReason),
      comment(*this, schema::column::Event_comment),
      completionType(*this, schema::column::Event_completionType),
      createdBy(*this, schema::column::Event_createdBy),
      date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment),
      enrolmentAffect(*this, enrolment),
      modifiedBy(*this, schema::column::Event_modifiedBy),
      placement(*this, schema::column::Event_placement),
      placementAffect(*this, placement),
      proposedCommencementDate(*this, schema::column::Event_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Event_proposedCompletionDate),
      studentContributionFeeMethod(*this, schema::column::Event_studentContributionFeeMethod),
      studentContributionFeeRate(*this, schema::column::Event_studentContributionFeeRate),
      studentContributionFeeTotal(*this, schema::column::Event_studentContributionFeeTotal),
      subject(*this, schema::column::Event_subject),
      trainer(*this, schema::column::Event_trainer),
      type(*this, schema::column::Event_type)
{
}

// The affects refer to fields of this same object, so neither can be used once the event is gone.
// With each affect declared after its field, the affect is also the first of the two to be
// destroyed.
EventAlter::~EventAlter() = default;
