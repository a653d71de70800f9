// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// The typed references: a reference to a row of one table that carries display members of that
// row, read in the owner's select through the reference's own join. Each class is embedded in
// its owner and embeds its members, which it constructs with itself as their container.
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "definition/schemaHandles.h"

// The row of AgentGroup an owner refers to.
class AgentGroupRefer : public fabrication::ReferValue {
public:
    // Takes the owner as an object. The column is an argument and not fixed by the class, so one
    // owner can embed the class several times, once for each of its columns that leads to this
    // table.
    AgentGroupRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    // The argument's type alone picks this form: an address, such as the this of an embedding
    // class, comes here, and an object goes to the overload above. Both must leave the same
    // members constructed, since nothing else in the class can tell which one ran.
    AgentGroupRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    // The base destructor is virtual, so deleting through a ReferValue pointer reaches this one.
    // The members are destroyed after this body and before the ReferValue part, so the container
    // they were constructed with still exists as a ReferValue while they go.
    ~AgentGroupRefer() override;
    // Virtual, so code that holds a plain ReferValue still gets the display form of this table.
    // The override keyword makes the compiler reject this line if the signature in the base
    // changes, instead of quietly leaving a second, unrelated method.
    void write(fabrication::Display& display) override;
    // Independent of write: a class may override this one alone, as EnrolmentRefer does, or
    // neither, as InvoiceRefer does. A change to how a reference is shown may therefore need
    // making in two methods.
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Held by value, so it lives exactly as long as the reference and needs no null check of its
    // own. Being public, it is read by path from the owner, for example agentGroup.name where the
    // owner calls its member agentGroup.
    fabrication::StringValue name;
};

// The row of Agent an owner refers to.
class AgentRefer : public fabrication::ReferValue {
public:
    AgentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    AgentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~AgentRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // An agent carries no AgentGroupRefer, so the name of its group can't be reached by path from
    // here; an owner that needs it has to hold that reference itself.
    fabrication::StringValue name;
};

// The row of ApprenticeshipCentre an owner refers to.
class ApprenticeshipCentreRefer : public fabrication::ReferValue {
public:
    ApprenticeshipCentreRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ApprenticeshipCentreRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ApprenticeshipCentreRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // FundingRefer and PreFundingRefer both embed this class as apprenticeshipCentre, so a display
    // member added here also enlarges those two and whatever embeds them.
    fabrication::StringValue name;
};

// The row of ArchiveBox an owner refers to.
class ArchiveBoxRefer : public fabrication::ReferValue {
public:
    ArchiveBoxRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ArchiveBoxRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ArchiveBoxRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
    // Members are constructed in declaration order, so number comes after name whatever order a
    // constructor's initialiser list uses. The same holds for each class below that has several
    // members.
    fabrication::IdentifierValue number;
};

// The row of AssessmentMethod an owner refers to.
class AssessmentMethodRefer : public fabrication::ReferValue {
public:
    AssessmentMethodRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    AssessmentMethodRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~AssessmentMethodRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Brand an owner refers to.
class BrandRefer : public fabrication::ReferValue {
public:
    BrandRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    BrandRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~BrandRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of CancellationReason an owner refers to.
class CancellationReasonRefer : public fabrication::ReferValue {
public:
    CancellationReasonRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CancellationReasonRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~CancellationReasonRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Person an owner refers to.
class PersonRefer : public fabrication::ReferValue {
public:
    PersonRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PersonRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PersonRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // A NamesValue, where the name of most other references here is a StringValue. Code that
    // handles the name members of several references alike has to allow for this type.
    fabrication::NamesValue name;
};

// The row of Contact an owner refers to.
class ContactRefer : public fabrication::ReferValue {
public:
    // PersonRefer is defined just above, out of alphabetical order, because a member held by value
    // needs a complete type. Any class embedded here must likewise come earlier in the header.
    ContactRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ContactRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ContactRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // A plain ReferValue, not an EmployerRefer: the contact refers to its employer but carries no
    // employer name. Calling write or writeSummary on this member runs the ReferValue versions,
    // not those of EmployerRefer.
    fabrication::ReferValue employer;
    // Gives the contact its readable name, reached as person.name. The contact is the container of
    // person, and person in turn is the container of name, so the chain follows the path.
    PersonRefer person;
};

// The row of CourseFolder an owner refers to.
class CourseFolderRefer : public fabrication::ReferValue {
public:
    CourseFolderRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CourseFolderRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~CourseFolderRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Only the reference itself, without the identifier, name and vetFeeHelp that a CourseRefer
    // would bring. The folder's own name below is a separate value and says nothing about the
    // course's name.
    fabrication::ReferValue course;
    fabrication::StringValue name;
};

// The row of CoursePricing an owner refers to.
class CoursePricingRefer : public fabrication::ReferValue {
public:
    CoursePricingRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CoursePricingRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~CoursePricingRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Plain for the same effect as in CourseFolderRefer: the course is referred to, but its
    // display members are not part of this class.
    fabrication::ReferValue course;
    fabrication::StringValue name;
};

// The row of Course an owner refers to.
class CourseRefer : public fabrication::ReferValue {
public:
    // EnrolmentRefer and PreEnrolmentRefer embed this class, and through them it is also part of
    // EventRefer, PreEventRefer, InvoiceRefer and StatementOfFeesRefer. A member added here
    // therefore reaches six other references.
    CourseRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CourseRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~CourseRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    // A flag carried beside the display texts, so an owner can test it as course.vetFeeHelp
    // without fetching the course row separately.
    fabrication::BooleanValue vetFeeHelp;
};

// The row of StudyMode an owner refers to.
class StudyModeRefer : public fabrication::ReferValue {
public:
    StudyModeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    StudyModeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~StudyModeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Embedded by CourseStudyModeRefer, which is why this class is defined before it.
    fabrication::StringValue name;
};

// The row of CourseStudyMode an owner refers to.
class CourseStudyModeRefer : public fabrication::ReferValue {
public:
    // Three members are built here in declaration order: course, studyMode, then name. The last
    // one depends on the second, so this order is part of how the class works and not just layout.
    CourseStudyModeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CourseStudyModeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~CourseStudyModeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Carries none of the course's display members; the readable part of this reference comes from
    // the study mode.
    fabrication::ReferValue course;
    // Must stay declared ahead of name. Members are built from top to bottom and destroyed from
    // bottom to top, so studyMode already exists when name is constructed inside it and still
    // exists when name is destroyed. StudyModeRefer also has a name of its own, so studyMode.name
    // and name are two different objects.
    StudyModeRefer studyMode;
    // StudyMode.name, held inside studyMode.
    fabrication::StringValue name;
};

// The row of CourseTemplate an owner refers to.
class CourseTemplateRefer : public fabrication::ReferValue {
public:
    CourseTemplateRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    CourseTemplateRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~CourseTemplateRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // As in CourseFolderRefer and CoursePricingRefer, a template refers to its course without the
    // course's name or identifier; the name below belongs to the template.
    fabrication::ReferValue course;
    fabrication::StringValue name;
};

// The row of DeliveryLocation an owner refers to.
class DeliveryLocationRefer : public fabrication::ReferValue {
public:
    DeliveryLocationRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    DeliveryLocationRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~DeliveryLocationRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // An IdentifierValue and not a StringValue, as in CourseRefer and ModuleRefer, so code written
    // for the identifiers of those references fits this one by type.
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The row of DeliveryMethod an owner refers to.
class DeliveryMethodRefer : public fabrication::ReferValue {
public:
    DeliveryMethodRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    DeliveryMethodRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~DeliveryMethodRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of EmployerGroup an owner refers to.
class EmployerGroupRefer : public fabrication::ReferValue {
public:
    EmployerGroupRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    EmployerGroupRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~EmployerGroupRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // EmployerRefer does not embed this class, so an employer reference gives no path to its
    // group's name.
    fabrication::StringValue name;
};

// The row of Employer an owner refers to.
class EmployerRefer : public fabrication::ReferValue {
public:
    EmployerRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    EmployerRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~EmployerRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Reached as at.name from PlacementRefer, which embeds this class. ContactRefer holds its
    // employer as a plain ReferValue and does not get this name.
    fabrication::StringValue name;
};

// The row of ReportTo an owner refers to.
class ReportToRefer : public fabrication::ReferValue {
public:
    ReportToRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ReportToRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ReportToRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The single display member, and not a text: code that expects a name on each reference finds
    // none here. Three classes below embed this one as reportTo, namely EnrolmentRefer,
    // FundingTypeRefer and PreEnrolmentRefer, so the state is read there as reportTo.state.
    fabrication::AvetmissStateValue state;
};

// The row of Student an owner refers to.
class StudentRefer : public fabrication::ReferValue {
public:
    StudentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    StudentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~StudentRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Belongs to the student's row, while the name comes from the person's row one level further
    // on, as person.name. A student is thus labelled from two tables.
    fabrication::IdentifierValue identifier;
    // A separate object from the person inside TrainerRefer. In an EnrolmentRefer both are
    // present, and student.person.name and trainer.person.name are read independently.
    PersonRefer person;
};

// The row of Trainer an owner refers to.
class TrainerRefer : public fabrication::ReferValue {
public:
    TrainerRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    TrainerRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~TrainerRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The trainer has no display value directly on it; its one readable value is person.name, two
    // levels below the owner.
    PersonRefer person;
};

// The row of Enrolment an owner refers to.
class EnrolmentRefer : public fabrication::ReferValue {
public:
    // The four reference classes embedded here are all defined above, as holding them by value
    // requires. For the same reason none of them could hold an EnrolmentRefer in turn, since a
    // class can't contain itself, even indirectly.
    EnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    EnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~EnrolmentRefer() override;
    // The summary is the only output overridden. A call to write on an enrolment runs the
    // inherited ReferValue version, which has no knowledge of the members below.
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The full CourseRefer, unlike the plain course reference in CourseFolderRefer, so
    // course.identifier and course.name are available from an enrolment.
    CourseRefer course;
    fabrication::DateValue enrolmentDate;
    ReportToRefer reportTo;
    // Brings a nested PersonRefer with it. Counting student, trainer, their two persons, course
    // and reportTo, one EnrolmentRefer contains six further references.
    StudentRefer student;
    TrainerRefer trainer;
};

// The row of Event an owner refers to.
class EventRefer : public fabrication::ReferValue {
public:
    // Contains seven further references: the enrolment and the six within it. Each EventRefer
    // embedded elsewhere brings all of them, so it is one of the costlier classes to add to an
    // owner.
    EventRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    EventRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~EventRefer() override;
    // As with EnrolmentRefer, write is left to the inherited version and only the summary is
    // specific to events.
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::DateValue date;
    // Opens the longest paths of the class, for example enrolment.student.person.name, which goes
    // from the event through three more references to the person's name.
    EnrolmentRefer enrolment;
    fabrication::ChoiceValue type;
};

// The row of EventReferenceType an owner refers to.
class EventReferenceTypeRefer : public fabrication::ReferValue {
public:
    EventReferenceTypeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    EventReferenceTypeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~EventReferenceTypeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of FundingType an owner refers to.
class FundingTypeRefer : public fabrication::ReferValue {
public:
    // FundingRefer and PreFundingRefer both embed this class as type, so its nine members, and the
    // reference inside reportTo, are repeated in each of them.
    FundingTypeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    FundingTypeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~FundingTypeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue bookingId;
    // A ClassificationValue, as is codeNational below. The two are separate values, so reading or
    // setting one leaves the other as it was.
    fabrication::ClassificationValue code;
    fabrication::ClassificationValue codeNational;
    fabrication::StringValue courseSiteId;
    // Can be tested by path as type.isApprenticeship from FundingRefer and PreFundingRefer, where
    // it stands beside the apprenticeship members of those classes.
    fabrication::BooleanValue isApprenticeship;
    fabrication::StringValue name;
    fabrication::StringValue purchasingContract;
    fabrication::StringValue purchasingSchedule;
    // The funding type's own reporting reference, not the one on the enrolment. A class that
    // reaches both must choose between type.reportTo.state and enrolment.reportTo.state, which
    // come from different columns.
    ReportToRefer reportTo;
};

// The row of Funding an owner refers to.
class FundingRefer : public fabrication::ReferValue {
public:
    FundingRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    FundingRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~FundingRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Three nested references here carry display members: this one, type, and the reportTo within
    // type. The enrolment reference carries none.
    ApprenticeshipCentreRefer apprenticeshipCentre;
    fabrication::StringValue apprenticeshipContract;
    fabrication::StringValue apprenticeshipStudent;
    // Plain, so the student and course of the enrolment are not reachable by path. A full
    // EnrolmentRefer in its place would add six further references to each funding.
    fabrication::ReferValue enrolment;
    // Gives the funding its readable name, as type.name; the class has no name member directly on
    // it.
    FundingTypeRefer type;
};

// The row of HearAboutUs an owner refers to.
class HearAboutUsRefer : public fabrication::ReferValue {
public:
    HearAboutUsRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    HearAboutUsRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~HearAboutUsRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
    // A flag, not a text. It travels with the name, so an owner can test it as soon as its own row
    // has been read.
    fabrication::BooleanValue specify;
};

// The row of Industry an owner refers to.
class IndustryRefer : public fabrication::ReferValue {
public:
    IndustryRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    IndustryRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~IndustryRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of IntakeGroup an owner refers to.
class IntakeGroupRefer : public fabrication::ReferValue {
public:
    IntakeGroupRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    IntakeGroupRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~IntakeGroupRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // An IdentifierValue, whereas IntakeRefer below declares its identifier as a StringValue. The
    // two members share a name but not a type, so code written for one need not fit the other.
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The row of Intake an owner refers to.
class IntakeRefer : public fabrication::ReferValue {
public:
    IntakeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    IntakeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~IntakeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::ReferValue course;
    // Plain although IntakeGroupRefer is already defined above, so the group's identifier and name
    // are not carried by an intake reference.
    fabrication::ReferValue group;
    // The intake's own identifier. The group has a separate one, which isn't available from here.
    fabrication::StringValue identifier;
    fabrication::StringValue name;
};

// The row of Invoice an owner refers to.
class InvoiceRefer : public fabrication::ReferValue {
public:
    // Overrides neither write nor writeSummary, so both outputs are the inherited ReferValue ones.
    // The class adds its members and nothing to how an invoice is shown.
    InvoiceRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    InvoiceRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~InvoiceRefer() override;

    // The only member, and it brings eight references in all: the event, its enrolment, and the
    // course, reportTo, student, trainer and two persons below that. The student's name is read as
    // event.enrolment.student.person.name.
    EventRefer event;
};

// The row of LetterType an owner refers to.
class LetterTypeRefer : public fabrication::ReferValue {
public:
    LetterTypeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    LetterTypeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~LetterTypeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Mark an owner refers to.
class MarkRefer : public fabrication::ReferValue {
public:
    MarkRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    MarkRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~MarkRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Read together with type below: the flag and the choice are independent values, and neither
    // is derived from the other in this class.
    fabrication::BooleanValue isSuccess;
    fabrication::StringValue name;
    fabrication::ChoiceValue type;
};

// The row of Module an owner refers to.
class ModuleRefer : public fabrication::ReferValue {
public:
    ModuleRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ModuleRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ModuleRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // ModuleEnrolmentRefer and ModuleRefresherRefer both embed this class as module, so this value
    // is read there as module.identifier.
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The row of ModuleEnrolment an owner refers to.
class ModuleEnrolmentRefer : public fabrication::ReferValue {
public:
    ModuleEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ModuleEnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ModuleEnrolmentRefer() override;
    // The one output this class overrides; write stays the inherited version.
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Carries the folder's name as folder.name, but the course within the folder is a plain
    // ReferValue, so the path to a course name ends at folder.course.
    CourseFolderRefer folder;
    // C++20 gives the word module a special meaning only where a module declaration is being
    // introduced, so it remains an ordinary member name here.
    ModuleRefer module;
    fabrication::DateValue moduleDate;
    fabrication::NumberValue scheduledHours;
};

// The row of ModuleRefresher an owner refers to.
class ModuleRefresherRefer : public fabrication::ReferValue {
public:
    ModuleRefresherRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ModuleRefresherRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ModuleRefresherRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The refresher has no display value directly on it; its identifier and name are those of the
    // module, as module.identifier and module.name.
    ModuleRefer module;
};

// The row of OtherFee an owner refers to.
class OtherFeeRefer : public fabrication::ReferValue {
public:
    OtherFeeRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    OtherFeeRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~OtherFeeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Package an owner refers to.
class PackageRefer : public fabrication::ReferValue {
public:
    PackageRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PackageRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PackageRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The identifier and name pair has the same types here as in ModuleRefer,
    // TrainingOrganisationRefer and UnitOfStudyRefer, yet these classes share no base beyond
    // ReferValue, so common code has to be a template or take the two values separately.
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The row of PaymentMethod an owner refers to.
class PaymentMethodRefer : public fabrication::ReferValue {
public:
    PaymentMethodRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PaymentMethodRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PaymentMethodRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Placement an owner refers to.
class PlacementRefer : public fabrication::ReferValue {
public:
    PlacementRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PlacementRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PlacementRefer() override;
    // Overridden without a write beside it, so displaying a placement runs the ReferValue version
    // even though at.name is present.
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Named at and not employer, so the path to the employer's name is at.name.
    EmployerRefer at;
};

// The row of PreEnrolment an owner refers to.
class PreEnrolmentRefer : public fabrication::ReferValue {
public:
    // Contains four further references: course, reportTo, student and the person within student.
    // That is two fewer than EnrolmentRefer, which also has a trainer with its own person.
    PreEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PreEnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PreEnrolmentRefer() override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    CourseRefer course;
    ReportToRefer reportTo;
    // The counterpart of enrolmentDate in EnrolmentRefer under another name, so code shared
    // between the two classes can't use one member name for both dates.
    fabrication::DateValue startDate;
    StudentRefer student;
};

// The row of PreEvent an owner refers to.
class PreEventRefer : public fabrication::ReferValue {
public:
    PreEventRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PreEventRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PreEventRefer() override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::DateValue date;
    // A PreEnrolmentRefer, although the member has the same name as in EventRefer. A path such as
    // enrolment.student.person.name works on both, but enrolment.trainer exists only on
    // EventRefer.
    PreEnrolmentRefer enrolment;
    fabrication::ChoiceValue type;
};

// The row of PreFunding an owner refers to.
class PreFundingRefer : public fabrication::ReferValue {
public:
    // Has the members of FundingRefer except the enrolment reference. The two classes are
    // unrelated by inheritance, so a display member added to one doesn't appear in the other.
    PreFundingRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PreFundingRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PreFundingRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    ApprenticeshipCentreRefer apprenticeshipCentre;
    fabrication::StringValue apprenticeshipContract;
    fabrication::StringValue apprenticeshipStudent;
    // The same FundingTypeRefer that FundingRefer embeds, so type.name and type.reportTo.state are
    // valid paths on both.
    FundingTypeRefer type;
};

// The row of PreTask an owner refers to.
class PreTaskRefer : public fabrication::ReferValue {
public:
    PreTaskRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    PreTaskRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~PreTaskRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Shared in name and type with TaskRefer, which adds a process choice that is not carried
    // here.
    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
};

// The row of Program an owner refers to.
class ProgramRefer : public fabrication::ReferValue {
public:
    ProgramRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ProgramRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ProgramRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Report an owner refers to.
class ReportRefer : public fabrication::ReferValue {
public:
    ReportRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    ReportRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~ReportRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Role an owner refers to.
class RoleRefer : public fabrication::ReferValue {
public:
    RoleRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    RoleRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~RoleRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of School an owner refers to.
class SchoolRefer : public fabrication::ReferValue {
public:
    SchoolRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    SchoolRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~SchoolRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of StatementOfFees an owner refers to.
class StatementOfFeesRefer : public fabrication::ReferValue {
public:
    // Built like InvoiceRefer: no output is overridden, so this reference is shown by the
    // ReferValue versions of write and writeSummary.
    StatementOfFeesRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    StatementOfFeesRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~StatementOfFeesRefer() override;

    // Brings the same eight references as an InvoiceRefer does. An owner that embeds both classes
    // holds two independent sets, and their events may be different rows.
    EventRefer event;
};

// The row of Subcontractor an owner refers to.
class SubcontractorRefer : public fabrication::ReferValue {
public:
    SubcontractorRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    SubcontractorRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~SubcontractorRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The row of Task an owner refers to.
class TaskRefer : public fabrication::ReferValue {
public:
    TaskRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    TaskRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~TaskRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    // A ChoiceValue under the name process, where EventRefer, MarkRefer and PreEventRefer call
    // their choice type.
    fabrication::ChoiceValue process;
};

// The row of TrainingOrganisation an owner refers to.
class TrainingOrganisationRefer : public fabrication::ReferValue {
public:
    TrainingOrganisationRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    TrainingOrganisationRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~TrainingOrganisationRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The row of UnitOfStudy an owner refers to.
class UnitOfStudyRefer : public fabrication::ReferValue {
public:
    UnitOfStudyRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    UnitOfStudyRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~UnitOfStudyRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The row of UnitOfStudyEnrolment an owner refers to.
class UnitOfStudyEnrolmentRefer : public fabrication::ReferValue {
public:
    UnitOfStudyEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    UnitOfStudyEnrolmentRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~UnitOfStudyEnrolmentRefer() override;
    // The only output overridden here, so write on this reference is the inherited one.
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The identifier and name come from the unit of study itself, as unitOfStudy.identifier and
    // unitOfStudy.name; the date below belongs to the enrolment row.
    UnitOfStudyRefer unitOfStudy;
    fabrication::DateValue unitOfStudyDate;
};

// The row of User an owner refers to.
class UserRefer : public fabrication::ReferValue {
public:
    UserRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    UserRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~UserRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // Belongs to the user's own row and is separate from the person's name, so a user can be shown
    // by either one.
    fabrication::StringValue login;
    // A user's real name is one reference further on, as person.name, in the same way as for
    // ContactRefer, StudentRefer and TrainerRefer.
    PersonRefer person;
};

// The row of Word an owner refers to.
class WordRefer : public fabrication::ReferValue {
public:
    WordRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
    WordRefer(fabrication::ValueContainer* container, framework::ModelOfTableRefer* column);
    ~WordRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    // The display text is called word and not name, so code that looks for a name member on the
    // simple references doesn't fit this class.
    fabrication::StringValue word;
};
