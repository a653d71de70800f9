// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/References.h"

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

namespace {

// The pointer form requires a container, as the values do.
fabrication::ValueContainer& required(fabrication::ValueContainer* container)
{
    // The test has to come before the dereference, because binding a reference through a null
    // pointer is undefined behaviour. The pointer constructors call this function while evaluating
    // the argument for their target constructor, so the check runs before the ReferValue base or
    // any field value exists.
    COM_ASSERT(container);
    return *container;
}

}  // namespace

// The reference constructor does the real building, here and in the classes below. The ReferValue
// base is initialised first, with the container and column as given, so it is complete by the time
// name receives this as its own parent. The values therefore hang off the refer object and not off
// the outer container. The column constant belongs to the referred record, AgentGroup, and not to
// the record that holds the reference; the holding column is the constructor's parameter.
AgentGroupRefer::AgentGroupRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::AgentGroup_name)
{
}

// Delegates to the reference constructor. Because required() returns a reference, overload
// resolution picks the other constructor; passing the raw pointer on would select this same
// constructor again and never reach the initialisers. Only the container is tested on the way, and
// column is passed on as it came.
AgentGroupRefer::AgentGroupRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : AgentGroupRefer(required(container), column)
{
}

// The values are destroyed before the ReferValue base, as the language orders it, so name does not
// outlive the object whose address it was given. Defaulting the destructor here and not in the
// class body makes it an ordinary non-inline function, with the member clean-up compiled in this
// file.
AgentGroupRefer::~AgentGroupRefer() = default;

// Adds no text of its own. What the display receives for an empty or unset name is settled by
// name.write, so a change in how a blank name looks belongs in the value class and not here.
void AgentGroupRefer::write(fabrication::Display& display)
{
    name.write(display);
}

// Hands over the value object itself and not its text, which leaves the formatting to the writer.
// No label is asked for, as this is the first and only value; the classes with longer summaries
// ask for labels on the values that follow the first.
void AgentGroupRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Has the same shape as AgentGroupRefer and differs in its column constant. The prefix of the
// constant must match the class: Agent_name reads the agent's own name, while AgentGroup_name
// would tie this value to a different record.
AgentRefer::AgentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Agent_name)
{
}

AgentRefer::AgentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : AgentRefer(required(container), column)
{
}

AgentRefer::~AgentRefer() = default;

void AgentRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void AgentRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

ApprenticeshipCentreRefer::ApprenticeshipCentreRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::ApprenticeshipCentre_name)
{
}

ApprenticeshipCentreRefer::ApprenticeshipCentreRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ApprenticeshipCentreRefer(required(container), column)
{
}

ApprenticeshipCentreRefer::~ApprenticeshipCentreRefer() = default;

void ApprenticeshipCentreRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void ApprenticeshipCentreRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Both values take this as parent and neither reads the other, so their relative order does not
// matter. In C++ the order that counts is the declaration order in the class, not the order of
// this list.
ArchiveBoxRefer::ArchiveBoxRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::ArchiveBox_name),
      number(this, schema::column::ArchiveBox_number)
{
}

ArchiveBoxRefer::ArchiveBoxRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ArchiveBoxRefer(required(container), column)
{
}

ArchiveBoxRefer::~ArchiveBoxRefer() = default;

void ArchiveBoxRefer::write(fabrication::Display& display)
{
    // The prefix has to be written before the name, since both calls go to the same display in
    // sequence. Here number takes the place that identifier has in CourseRefer: for box 12 named
    // Exams, the 12 is handed over first and Exams second.
    writeIdentifierPrefix(display, number);
    name.write(display);
}

void ArchiveBoxRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Uses the same order as write, number and then name, but through the inline call for the
    // first value. Neither value gets a label, unlike the later values in summaries such as the
    // one of EnrolmentRefer.
    writer.writeInlineValue(number);
    writer.writeValue(name);
}

AssessmentMethodRefer::AssessmentMethodRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::AssessmentMethod_name)
{
}

AssessmentMethodRefer::AssessmentMethodRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : AssessmentMethodRefer(required(container), column)
{
}

AssessmentMethodRefer::~AssessmentMethodRefer() = default;

void AssessmentMethodRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void AssessmentMethodRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

BrandRefer::BrandRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Brand_name)
{
}

BrandRefer::BrandRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : BrandRefer(required(container), column)
{
}

BrandRefer::~BrandRefer() = default;

void BrandRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void BrandRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

CancellationReasonRefer::CancellationReasonRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::CancellationReason_name)
{
}

CancellationReasonRefer::CancellationReasonRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : CancellationReasonRefer(required(container), column)
{
}

CancellationReasonRefer::~CancellationReasonRefer() = default;

void CancellationReasonRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void CancellationReasonRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Covers the name column of Person and nothing else. Contact, Student, Trainer and User records
// reach a person through a column of their own, such as Contact_person, and their refer classes
// pass the writing on to that value.
PersonRefer::PersonRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Person_name)
{
}

PersonRefer::PersonRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PersonRefer(required(container), column)
{
}

PersonRefer::~PersonRefer() = default;

void PersonRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void PersonRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Both columns belong to the Contact record: they are the references a contact holds to an
// employer and to a person, not columns of Employer or Person. Each is tied to this object as its
// parent, which gives a second level below the contact reference itself.
ContactRefer::ContactRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      employer(this, schema::column::Contact_employer),
      person(this, schema::column::Contact_person)
{
}

ContactRefer::ContactRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ContactRefer(required(container), column)
{
}

ContactRefer::~ContactRefer() = default;

// A contact has no name value here, so the text is whatever the person writes. The employer does
// not take part: contacts for one person at two different employers produce the same text.
void ContactRefer::write(fabrication::Display& display)
{
    person.write(display);
}

void ContactRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // The refer form of the call is used because person is itself a reference to another record
    // and not a plain column value. Compare writeValue(name) in PersonRefer, where the value is an
    // ordinary column.
    writer.writeReferValue(person);
}

// The course reference is tied to the folder's own column and can be read through this object, but
// neither writing method uses it.
CourseFolderRefer::CourseFolderRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::CourseFolder_course),
      name(this, schema::column::CourseFolder_name)
{
}

CourseFolderRefer::CourseFolderRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : CourseFolderRefer(required(container), column)
{
}

CourseFolderRefer::~CourseFolderRefer() = default;

void CourseFolderRefer::write(fabrication::Display& display)
{
    // Writes the folder name without its course. Folders named Week 1 under two different courses
    // both come out as Week 1, so a caller that needs to tell them apart has to write the course
    // as well.
    name.write(display);
}

void CourseFolderRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// The name identifies the pricing within the text, and course is a second reference held beside
// it. The constants carry the CoursePricing prefix although one of them leads to a course, because
// the prefix names the record where the column lives.
CoursePricingRefer::CoursePricingRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::CoursePricing_course),
      name(this, schema::column::CoursePricing_name)
{
}

CoursePricingRefer::CoursePricingRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : CoursePricingRefer(required(container), column)
{
}

CoursePricingRefer::~CoursePricingRefer() = default;

void CoursePricingRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void CoursePricingRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Three values are built but only identifier and name go into the texts below. The vetFeeHelp
// value is there to be read from the object directly, and adding it to the summary would take a
// further call in writeSummary.
CourseRefer::CourseRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::Course_identifier),
      name(this, schema::column::Course_name),
      vetFeeHelp(this, schema::column::Course_vetFeeHelp)
{
}

CourseRefer::CourseRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : CourseRefer(required(container), column)
{
}

CourseRefer::~CourseRefer() = default;

void CourseRefer::write(fabrication::Display& display)
{
    // The identifier goes through the shared prefix helper instead of its own write, so that any
    // separator between it and the name is handled in one place. A course with identifier C10 and
    // name Welding passes C10 to the helper, then writes Welding.
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void CourseRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Must stay ahead of the name so that summary and display text agree on the order. The inline
    // call is the one used in this file for a leading identifier that is followed by an unlabelled
    // name.
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

StudyModeRefer::StudyModeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::StudyMode_name)
{
}

StudyModeRefer::StudyModeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : StudyModeRefer(required(container), column)
{
}

StudyModeRefer::~StudyModeRefer() = default;

void StudyModeRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void StudyModeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Here name is the exception to the usual pattern: its parent is studyMode and not this, and its
// column comes from StudyMode and not from CourseStudyMode. It thus reads the name of the study
// mode that the record refers to. Since studyMode is passed to it as an object, studyMode must be
// initialised first, and that is decided by the declaration order in the class. Moving name above
// studyMode there would hand it an object not yet constructed, whatever the order of this list.
CourseStudyModeRefer::CourseStudyModeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::CourseStudyMode_course),
      studyMode(this, schema::column::CourseStudyMode_studyMode),
      name(studyMode, schema::column::StudyMode_name)
{
}

CourseStudyModeRefer::CourseStudyModeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : CourseStudyModeRefer(required(container), column)
{
}

CourseStudyModeRefer::~CourseStudyModeRefer() = default;

void CourseStudyModeRefer::write(fabrication::Display& display)
{
    // Delegates to the referred study mode, so the text follows any change made to how study modes
    // are written. The course is left out: Part time offered on two courses reads the same for
    // both.
    studyMode.write(display);
}

void CourseStudyModeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Takes the name that lives inside studyMode and not this object's own name value, although
    // both are built on the StudyMode_name column. It is passed as a plain value, so the refer
    // form of the call is not used here.
    writer.writeValue(studyMode.name);
}

// Holds a reference to the course next to the template's own name. Both write methods below go by
// the name alone, in the same way as for a course folder.
CourseTemplateRefer::CourseTemplateRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::CourseTemplate_course),
      name(this, schema::column::CourseTemplate_name)
{
}

CourseTemplateRefer::CourseTemplateRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : CourseTemplateRefer(required(container), column)
{
}

CourseTemplateRefer::~CourseTemplateRefer() = default;

void CourseTemplateRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void CourseTemplateRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

DeliveryLocationRefer::DeliveryLocationRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::DeliveryLocation_identifier),
      name(this, schema::column::DeliveryLocation_name)
{
}

DeliveryLocationRefer::DeliveryLocationRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : DeliveryLocationRefer(required(container), column)
{
}

DeliveryLocationRefer::~DeliveryLocationRefer() = default;

void DeliveryLocationRefer::write(fabrication::Display& display)
{
    // Follows the identifier and name layout of CourseRefer. The helper is called even when the
    // identifier is blank, as there is no test here; the handling of that case rests with the
    // helper.
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void DeliveryLocationRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Identifier first and name second, matching write above. Swapping the two calls would change
    // which one is written inline.
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

DeliveryMethodRefer::DeliveryMethodRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::DeliveryMethod_name)
{
}

DeliveryMethodRefer::DeliveryMethodRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : DeliveryMethodRefer(required(container), column)
{
}

DeliveryMethodRefer::~DeliveryMethodRefer() = default;

void DeliveryMethodRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void DeliveryMethodRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// An employer group is a record separate from an employer, and this class has no link to
// EmployerRefer. The values of the two differ only in the prefix of the column constant,
// EmployerGroup or Employer.
EmployerGroupRefer::EmployerGroupRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::EmployerGroup_name)
{
}

EmployerGroupRefer::EmployerGroupRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : EmployerGroupRefer(required(container), column)
{
}

EmployerGroupRefer::~EmployerGroupRefer() = default;

void EmployerGroupRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void EmployerGroupRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

EmployerRefer::EmployerRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Employer_name)
{
}

EmployerRefer::EmployerRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : EmployerRefer(required(container), column)
{
}

EmployerRefer::~EmployerRefer() = default;

void EmployerRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void EmployerRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// There is no name column in use here: state is the single value, and both methods below treat it
// the way the other classes treat name. Enrolments, pre-enrolments and funding types hold a
// reportTo reference and lead their summaries with it.
ReportToRefer::ReportToRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      state(this, schema::column::ReportTo_state)
{
}

ReportToRefer::ReportToRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ReportToRefer(required(container), column)
{
}

ReportToRefer::~ReportToRefer() = default;

void ReportToRefer::write(fabrication::Display& display)
{
    state.write(display);
}

void ReportToRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(state);
}

// The student's name is not a column of Student in this class. It is reached through the person
// reference, so naming a student involves two levels: the student record and then the person
// record behind it.
StudentRefer::StudentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::Student_identifier),
      person(this, schema::column::Student_person)
{
}

StudentRefer::StudentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : StudentRefer(required(container), column)
{
}

StudentRefer::~StudentRefer() = default;

void StudentRefer::write(fabrication::Display& display)
{
    // The identifier is the student's own and the text after it comes from the person. For
    // identifier S7 and a person named Alex, S7 goes to the prefix helper and then person.write
    // supplies Alex.
    writeIdentifierPrefix(display, identifier);
    person.write(display);
}

void StudentRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Differs from the courses and modules: the identifier is written as a full value and not
    // inline, and the person follows with a label. The person is a reference, so it takes the
    // refer form of the labelled call.
    writer.writeValue(identifier);
    writer.writeReferValueWithLabel(person);
}

// A trainer is described by the person reference alone. Unlike StudentRefer there is no
// identifier, so no prefix step is needed in write.
TrainerRefer::TrainerRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      person(this, schema::column::Trainer_person)
{
}

TrainerRefer::TrainerRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : TrainerRefer(required(container), column)
{
}

TrainerRefer::~TrainerRefer() = default;

void TrainerRefer::write(fabrication::Display& display)
{
    // Passes straight on to the person, so a trainer and the person behind it show the same text.
    person.write(display);
}

void TrainerRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeReferValue(person);
}

// The initialisers are listed alphabetically and say nothing about the order of output, which is
// set only by the calls in writeSummary. Four of the five values are references to other records;
// enrolmentDate is the plain one. Each reference is tied to a column of Enrolment.
EnrolmentRefer::EnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::Enrolment_course),
      enrolmentDate(this, schema::column::Enrolment_enrolmentDate),
      reportTo(this, schema::column::Enrolment_reportTo),
      student(this, schema::column::Enrolment_student),
      trainer(this, schema::column::Enrolment_trainer)
{
}

EnrolmentRefer::EnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : EnrolmentRefer(required(container), column)
{
}

EnrolmentRefer::~EnrolmentRefer() = default;

// The order of the calls is the order of the summary. reportTo leads without a label, and
// everything after it is labelled so that the reader can tell the student, course, date and
// trainer apart.
void EnrolmentRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeReferValue(reportTo);
    writer.writeReferValueWithLabel(student);
    writer.writeReferValueWithLabel(course);
    // The date is a plain column value, so it uses the value form between neighbours that use the
    // refer form. A new field has to be matched to the right form in the same way.
    writer.writeValueWithLabel(enrolmentDate);
    writer.writeReferValueWithLabel(trainer);
}

// Ties the event to its enrolment by reference, while date and type are the event's own columns.
// Following the enrolment value leads to the student and course, which are not repeated here.
EventRefer::EventRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      date(this, schema::column::Event_date),
      enrolment(this, schema::column::Event_enrolment),
      type(this, schema::column::Event_type)
{
}

EventRefer::EventRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : EventRefer(required(container), column)
{
}

EventRefer::~EventRefer() = default;

// The date opens the summary and needs no label, and the other two are labelled. The type is
// written as a plain value here, whereas FundingRefer writes a value of the same name as a
// reference: the two are different kinds of column in spite of the shared name.
void EventRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(date);
    writer.writeValueWithLabel(type);
    writer.writeReferValueWithLabel(enrolment);
}

// Refers to a record of its own with a name. It is not what EventRefer writes as type, since that
// one goes through the plain value call and not the refer call.
EventReferenceTypeRefer::EventReferenceTypeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::EventReferenceType_name)
{
}

EventReferenceTypeRefer::EventReferenceTypeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : EventReferenceTypeRefer(required(container), column)
{
}

EventReferenceTypeRefer::~EventReferenceTypeRefer() = default;

void EventReferenceTypeRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void EventReferenceTypeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Carries far more values than the other named types, so code holding a funding type reference can
// read its codes, contract details and apprenticeship flag without a class of its own. Only
// reportTo is a reference to another record; the remaining eight are written as plain values.
FundingTypeRefer::FundingTypeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      bookingId(this, schema::column::FundingType_bookingId),
      code(this, schema::column::FundingType_code),
      codeNational(this, schema::column::FundingType_codeNational),
      courseSiteId(this, schema::column::FundingType_courseSiteId),
      isApprenticeship(this, schema::column::FundingType_isApprenticeship),
      name(this, schema::column::FundingType_name),
      purchasingContract(this, schema::column::FundingType_purchasingContract),
      purchasingSchedule(this, schema::column::FundingType_purchasingSchedule),
      reportTo(this, schema::column::FundingType_reportTo)
{
}

FundingTypeRefer::FundingTypeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : FundingTypeRefer(required(container), column)
{
}

FundingTypeRefer::~FundingTypeRefer() = default;

void FundingTypeRefer::write(fabrication::Display& display)
{
    // The short text is the name alone. None of the codes is used as a prefix, although code and
    // codeNational are both available, so funding types that share a name look alike here and are
    // told apart in the summary.
    name.write(display);
}

void FundingTypeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Leads with reportTo, as the enrolment summary does, and this pushes name into second place
    // with a label. All nine values built by the constructor appear, in an order unrelated to that
    // of the initialisers; a value added to the constructor does not show up until it has a call
    // here too.
    writer.writeReferValue(reportTo);
    writer.writeValueWithLabel(name);
    writer.writeValueWithLabel(code);
    writer.writeValueWithLabel(codeNational);
    writer.writeValueWithLabel(isApprenticeship);
    writer.writeValueWithLabel(purchasingContract);
    writer.writeValueWithLabel(purchasingSchedule);
    writer.writeValueWithLabel(courseSiteId);
    writer.writeValueWithLabel(bookingId);
}

// The apprenticeship contract and student are plain values, while the centre, the enrolment and
// the type are references. The value called apprenticeshipStudent is therefore not a link to a
// Student record.
FundingRefer::FundingRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      apprenticeshipCentre(this, schema::column::Funding_apprenticeshipCentre),
      apprenticeshipContract(this, schema::column::Funding_apprenticeshipContract),
      apprenticeshipStudent(this, schema::column::Funding_apprenticeshipStudent),
      enrolment(this, schema::column::Funding_enrolment),
      type(this, schema::column::Funding_type)
{
}

FundingRefer::FundingRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : FundingRefer(required(container), column)
{
}

FundingRefer::~FundingRefer() = default;

void FundingRefer::write(fabrication::Display& display)
{
    // Funding has no name of its own, so it is shown by its type. Two fundings of the same type
    // write the same text whichever enrolment they belong to.
    type.write(display);
}

void FundingRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // The type comes first as an unlabelled reference, and the apprenticeship details follow with
    // labels. They are written on every call, without a test for whether the funding concerns an
    // apprenticeship. The enrolment is not part of the summary.
    writer.writeReferValue(type);
    writer.writeValueWithLabel(apprenticeshipContract);
    writer.writeValueWithLabel(apprenticeshipStudent);
    writer.writeReferValueWithLabel(apprenticeshipCentre);
}

// The specify value is built beside name but is used by neither method below. It is for callers
// that read the object directly, and the texts depend on name alone.
HearAboutUsRefer::HearAboutUsRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::HearAboutUs_name),
      specify(this, schema::column::HearAboutUs_specify)
{
}

HearAboutUsRefer::HearAboutUsRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : HearAboutUsRefer(required(container), column)
{
}

HearAboutUsRefer::~HearAboutUsRefer() = default;

void HearAboutUsRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void HearAboutUsRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

IndustryRefer::IndustryRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Industry_name)
{
}

IndustryRefer::IndustryRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : IndustryRefer(required(container), column)
{
}

IndustryRefer::~IndustryRefer() = default;

void IndustryRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void IndustryRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// The group has its own identifier and name, separate from those of the intakes that refer to it
// through Intake_group.
IntakeGroupRefer::IntakeGroupRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::IntakeGroup_identifier),
      name(this, schema::column::IntakeGroup_name)
{
}

IntakeGroupRefer::IntakeGroupRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : IntakeGroupRefer(required(container), column)
{
}

IntakeGroupRefer::~IntakeGroupRefer() = default;

void IntakeGroupRefer::write(fabrication::Display& display)
{
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void IntakeGroupRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

// Combines two references, course and group, with the intake's own identifier and name. The values
// named identifier and name exist on the group too, so the Intake prefix on the constants is what
// keeps this pair on the intake's record.
IntakeRefer::IntakeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::Intake_course),
      group(this, schema::column::Intake_group),
      identifier(this, schema::column::Intake_identifier),
      name(this, schema::column::Intake_name)
{
}

IntakeRefer::IntakeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : IntakeRefer(required(container), column)
{
}

IntakeRefer::~IntakeRefer() = default;

void IntakeRefer::write(fabrication::Display& display)
{
    // Only the intake's own pair is shown. The group and the course each have further text of
    // their own, and a caller who wants it must write those values separately.
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void IntakeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

// Holds just the link to an event. Neither write nor writeSummary is defined for this class here,
// so there is no layout in this file to keep in step when a column is added.
InvoiceRefer::InvoiceRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      event(this, schema::column::Invoice_event)
{
}

InvoiceRefer::InvoiceRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : InvoiceRefer(required(container), column)
{
}

InvoiceRefer::~InvoiceRefer() = default;

LetterTypeRefer::LetterTypeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::LetterType_name)
{
}

LetterTypeRefer::LetterTypeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : LetterTypeRefer(required(container), column)
{
}

LetterTypeRefer::~LetterTypeRefer() = default;

void LetterTypeRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void LetterTypeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Alongside the name, the object offers isSuccess and type for code that has to judge a mark and
// not just show it. Neither affects the text, so marks that share a name read the same even if one
// counts as a success and the other does not.
MarkRefer::MarkRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      isSuccess(this, schema::column::Mark_isSuccess),
      name(this, schema::column::Mark_name),
      type(this, schema::column::Mark_type)
{
}

MarkRefer::MarkRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : MarkRefer(required(container), column)
{
}

MarkRefer::~MarkRefer() = default;

void MarkRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void MarkRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

ModuleRefer::ModuleRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::Module_identifier),
      name(this, schema::column::Module_name)
{
}

ModuleRefer::ModuleRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ModuleRefer(required(container), column)
{
}

ModuleRefer::~ModuleRefer() = default;

void ModuleRefer::write(fabrication::Display& display)
{
    // Keeps the identifier ahead of the name. ModuleRefresherRefer repeats the summary version of
    // this layout by hand, so a change to the fields shown for a module has to be considered there
    // as well.
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void ModuleRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

// The folder and the module are references; the date and the scheduled hours are plain values of
// the module enrolment itself. All four are used in the summary below.
ModuleEnrolmentRefer::ModuleEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      folder(this, schema::column::ModuleEnrolment_folder),
      module(this, schema::column::ModuleEnrolment_module),
      moduleDate(this, schema::column::ModuleEnrolment_moduleDate),
      scheduledHours(this, schema::column::ModuleEnrolment_scheduledHours)
{
}

ModuleEnrolmentRefer::ModuleEnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ModuleEnrolmentRefer(required(container), column)
{
}

ModuleEnrolmentRefer::~ModuleEnrolmentRefer() = default;

void ModuleEnrolmentRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Being first, the folder goes without a label, and the module is the first labelled entry.
    // The two references take the refer calls and the last two lines the value calls, following
    // the kind of each column.
    writer.writeReferValue(folder);
    writer.writeReferValueWithLabel(module);
    writer.writeValueWithLabel(moduleDate);
    writer.writeValueWithLabel(scheduledHours);
}

// The refresher has no identifier or name of its own here. Everything shown about it is taken from
// the module it refers to.
ModuleRefresherRefer::ModuleRefresherRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      module(this, schema::column::ModuleRefresher_module)
{
}

ModuleRefresherRefer::ModuleRefresherRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ModuleRefresherRefer(required(container), column)
{
}

ModuleRefresherRefer::~ModuleRefresherRefer() = default;

void ModuleRefresherRefer::write(fabrication::Display& display)
{
    // Leaves the whole text to the module, so a refresher and its module cannot be told apart by
    // it.
    module.write(display);
}

void ModuleRefresherRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Reaches through the reference and writes the module's identifier and name one by one, where
    // TrainerRefer would pass the reference as a whole. The result is the same pair of calls, in
    // the same order, that ModuleRefer makes for itself.
    writer.writeInlineValue(module.identifier);
    writer.writeValue(module.name);
}

OtherFeeRefer::OtherFeeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::OtherFee_name)
{
}

OtherFeeRefer::OtherFeeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : OtherFeeRefer(required(container), column)
{
}

OtherFeeRefer::~OtherFeeRefer() = default;

void OtherFeeRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void OtherFeeRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

PackageRefer::PackageRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::Package_identifier),
      name(this, schema::column::Package_name)
{
}

PackageRefer::PackageRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PackageRefer(required(container), column)
{
}

PackageRefer::~PackageRefer() = default;

void PackageRefer::write(fabrication::Display& display)
{
    // The package identifier takes the prefix position, as in the other classes that have both an
    // identifier and a name. The two calls share one display, so their order is the order on
    // screen.
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void PackageRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

PaymentMethodRefer::PaymentMethodRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::PaymentMethod_name)
{
}

PaymentMethodRefer::PaymentMethodRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PaymentMethodRefer(required(container), column)
{
}

PaymentMethodRefer::~PaymentMethodRefer() = default;

void PaymentMethodRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void PaymentMethodRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// The one value, at, is a reference to another record, as the refer call in the summary shows.
PlacementRefer::PlacementRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      at(this, schema::column::Placement_at)
{
}

PlacementRefer::PlacementRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PlacementRefer(required(container), column)
{
}

PlacementRefer::~PlacementRefer() = default;

void PlacementRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Passes the reference as a whole and unlabelled, because nothing else is written that it
    // could be confused with.
    writer.writeReferValue(at);
}

// Close to EnrolmentRefer, but with a startDate in place of the enrolmentDate and without a
// trainer. The constants come from PreEnrolment, so the two classes read separate records even
// where the member names agree.
PreEnrolmentRefer::PreEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      course(this, schema::column::PreEnrolment_course),
      reportTo(this, schema::column::PreEnrolment_reportTo),
      startDate(this, schema::column::PreEnrolment_startDate),
      student(this, schema::column::PreEnrolment_student)
{
}

PreEnrolmentRefer::PreEnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PreEnrolmentRefer(required(container), column)
{
}

PreEnrolmentRefer::~PreEnrolmentRefer() = default;

void PreEnrolmentRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // The first three calls match those of EnrolmentRefer, which keeps reportTo, student and
    // course in the same places in both summaries. The date then ends this one, since there is no
    // trainer to follow it.
    writer.writeReferValue(reportTo);
    writer.writeReferValueWithLabel(student);
    writer.writeReferValueWithLabel(course);
    writer.writeValueWithLabel(startDate);
}

// Mirrors EventRefer member by member with the PreEvent columns. The two classes are written out
// separately, so a field added to one does not appear in the other by itself.
PreEventRefer::PreEventRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      date(this, schema::column::PreEvent_date),
      enrolment(this, schema::column::PreEvent_enrolment),
      type(this, schema::column::PreEvent_type)
{
}

PreEventRefer::PreEventRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PreEventRefer(required(container), column)
{
}

PreEventRefer::~PreEventRefer() = default;

void PreEventRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Has the same three calls in the same order as the event summary: date without a label, then
    // type as a plain value and enrolment as a reference, both labelled.
    writer.writeValue(date);
    writer.writeValueWithLabel(type);
    writer.writeReferValueWithLabel(enrolment);
}

// Has the values of FundingRefer except for the enrolment, which is not among the columns used
// here.
PreFundingRefer::PreFundingRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      apprenticeshipCentre(this, schema::column::PreFunding_apprenticeshipCentre),
      apprenticeshipContract(this, schema::column::PreFunding_apprenticeshipContract),
      apprenticeshipStudent(this, schema::column::PreFunding_apprenticeshipStudent),
      type(this, schema::column::PreFunding_type)
{
}

PreFundingRefer::PreFundingRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PreFundingRefer(required(container), column)
{
}

PreFundingRefer::~PreFundingRefer() = default;

void PreFundingRefer::write(fabrication::Display& display)
{
    // Shown by its type, as funding is, so a pre-funding and a funding that refer to the same type
    // read alike.
    type.write(display);
}

void PreFundingRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Makes the same four calls as FundingRefer. The missing enrolment value makes no difference
    // to the summary, because FundingRefer does not write its enrolment either.
    writer.writeReferValue(type);
    writer.writeValueWithLabel(apprenticeshipContract);
    writer.writeValueWithLabel(apprenticeshipStudent);
    writer.writeReferValueWithLabel(apprenticeshipCentre);
}

// The introductionDate can be read from the object, while both methods below use the name alone.
// Successive versions of a task that keep one name but differ in date would therefore share a
// text.
PreTaskRefer::PreTaskRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      introductionDate(this, schema::column::PreTask_introductionDate),
      name(this, schema::column::PreTask_name)
{
}

PreTaskRefer::PreTaskRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : PreTaskRefer(required(container), column)
{
}

PreTaskRefer::~PreTaskRefer() = default;

void PreTaskRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void PreTaskRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

ProgramRefer::ProgramRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Program_name)
{
}

ProgramRefer::ProgramRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ProgramRefer(required(container), column)
{
}

ProgramRefer::~ProgramRefer() = default;

void ProgramRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void ProgramRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

ReportRefer::ReportRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Report_name)
{
}

ReportRefer::ReportRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : ReportRefer(required(container), column)
{
}

ReportRefer::~ReportRefer() = default;

void ReportRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void ReportRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

RoleRefer::RoleRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Role_name)
{
}

RoleRefer::RoleRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : RoleRefer(required(container), column)
{
}

RoleRefer::~RoleRefer() = default;

void RoleRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void RoleRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

SchoolRefer::SchoolRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::School_name)
{
}

SchoolRefer::SchoolRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : SchoolRefer(required(container), column)
{
}

SchoolRefer::~SchoolRefer() = default;

void SchoolRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void SchoolRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Built like InvoiceRefer: one reference to an event and no text layout defined here. The event
// column is that of StatementOfFees, so the two classes stay tied to different records.
StatementOfFeesRefer::StatementOfFeesRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      event(this, schema::column::StatementOfFees_event)
{
}

StatementOfFeesRefer::StatementOfFeesRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : StatementOfFeesRefer(required(container), column)
{
}

StatementOfFeesRefer::~StatementOfFeesRefer() = default;

SubcontractorRefer::SubcontractorRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      name(this, schema::column::Subcontractor_name)
{
}

SubcontractorRefer::SubcontractorRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : SubcontractorRefer(required(container), column)
{
}

SubcontractorRefer::~SubcontractorRefer() = default;

void SubcontractorRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void SubcontractorRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

// Adds a process value to the pair that PreTaskRefer has. It stays out of the texts, as does the
// date, so the display and the summary depend on the name only.
TaskRefer::TaskRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      introductionDate(this, schema::column::Task_introductionDate),
      name(this, schema::column::Task_name),
      process(this, schema::column::Task_process)
{
}

TaskRefer::TaskRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : TaskRefer(required(container), column)
{
}

TaskRefer::~TaskRefer() = default;

void TaskRefer::write(fabrication::Display& display)
{
    name.write(display);
}

void TaskRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(name);
}

TrainingOrganisationRefer::TrainingOrganisationRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::TrainingOrganisation_identifier),
      name(this, schema::column::TrainingOrganisation_name)
{
}

TrainingOrganisationRefer::TrainingOrganisationRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : TrainingOrganisationRefer(required(container), column)
{
}

TrainingOrganisationRefer::~TrainingOrganisationRefer() = default;

void TrainingOrganisationRefer::write(fabrication::Display& display)
{
    // An identifier such as T3 goes through the helper first and the organisation's name is
    // written after it, in the order that the summary below repeats.
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void TrainingOrganisationRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

// Describes the unit itself. The date on which a unit is taken belongs to the enrolment class that
// follows, which refers to a unit through its own column.
UnitOfStudyRefer::UnitOfStudyRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      identifier(this, schema::column::UnitOfStudy_identifier),
      name(this, schema::column::UnitOfStudy_name)
{
}

UnitOfStudyRefer::UnitOfStudyRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : UnitOfStudyRefer(required(container), column)
{
}

UnitOfStudyRefer::~UnitOfStudyRefer() = default;

void UnitOfStudyRefer::write(fabrication::Display& display)
{
    writeIdentifierPrefix(display, identifier);
    name.write(display);
}

void UnitOfStudyRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeInlineValue(identifier);
    writer.writeValue(name);
}

// Joins a reference to the unit with a date held on the enrolment record. The unit's identifier
// and name are not repeated as members here; they are reached through unitOfStudy.
UnitOfStudyEnrolmentRefer::UnitOfStudyEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      unitOfStudy(this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{
}

UnitOfStudyEnrolmentRefer::UnitOfStudyEnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : UnitOfStudyEnrolmentRefer(required(container), column)
{
}

UnitOfStudyEnrolmentRefer::~UnitOfStudyEnrolmentRefer() = default;

void UnitOfStudyEnrolmentRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Passes the whole unit reference first and leaves its layout to the writer. The date comes
    // second with a label, in the value form, because it is a plain column.
    writer.writeReferValue(unitOfStudy);
    writer.writeValueWithLabel(unitOfStudyDate);
}

// The login is the user's own column and the readable name comes from the person reference, in the
// same split between record and person as for a student.
UserRefer::UserRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      login(this, schema::column::User_login),
      person(this, schema::column::User_person)
{
}

UserRefer::UserRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : UserRefer(required(container), column)
{
}

UserRefer::~UserRefer() = default;

void UserRefer::write(fabrication::Display& display)
{
    // The login is used as the prefix, the role that identifier has in StudentRefer. For login
    // asmith and a person named Alex, asmith goes to the helper first and then the person writes
    // Alex.
    writeIdentifierPrefix(display, login);
    person.write(display);
}

void UserRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    // Matches the student summary: the user's own value first and in full, then the person as a
    // labelled reference. The inline call is not used, since the second entry carries a label.
    writer.writeValue(login);
    writer.writeReferValueWithLabel(person);
}

// The record, its column and the member all share one name, so the constant reads Word_word: the
// part before the underscore is the record and the part after it the column. The value does the
// work that name does in most of the classes above.
WordRefer::WordRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : ReferValue(container, column),
      word(this, schema::column::Word_word)
{
}

WordRefer::WordRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column)
    : WordRefer(required(container), column)
{
}

WordRefer::~WordRefer() = default;

void WordRefer::write(fabrication::Display& display)
{
    word.write(display);
}

void WordRefer::writeSummary(fabrication::SummaryWriter& writer)
{
    writer.writeValue(word);
}

