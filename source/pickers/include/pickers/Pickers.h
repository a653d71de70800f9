// The picker entries: the form field through which a user chooses the row a typed reference
// refers to. There is one class for each referred table a page edits, named after the table
// (`CourseEntry` edits a `CourseRefer`); each is one of the reference entries of the entries
// module and hands it the display members of its reference that it shows and searches by. All
// behaviour (showing, suggesting, looking typed text up, storing the chosen row, the table checks)
// is the base's: a picker adds its constructor alone.
//
// A page holds a picker as a member beside the reference it edits and builds it after that
// reference, with the page as the entry container. Both must outlive the picker; the picker
// keeps references to them and retains neither. A reference whose display members belong to
// another table fails the base's table check (e::Assertion) when the picker is built. GUI thread
// only, as every entry.
#pragma once

#include "entries/ReferEntries.h"
#include "entries/ReferOptionEntries.h"
#include "recordclasses/References.h"

// The pickers as one table: the referred table, the base, then the display members that the
// constructor passes (`refer` is the reference edited; identifier first, then name or names). A
// contact, trainer, student or user shows its person's names, a funding its funding type's name,
// a module refresher its module's identifier and name, a course study mode its study mode's name.
#define VANTO_PICKERS(PICKER)                                                                                          \
    PICKER(Agent, ReferEntryWithName, refer.name)                                                                      \
    PICKER(AgentGroup, ReferEntryWithName, refer.name)                                                                 \
    PICKER(ApprenticeshipCentre, ReferEntryWithName, refer.name)                                                       \
    PICKER(ArchiveBox, ReferEntryWithIdentifierAndName, refer.number, refer.name)                                      \
    PICKER(AssessmentMethod, ReferEntryWithName, refer.name)                                                           \
    PICKER(Brand, ReferEntryWithName, refer.name)                                                                      \
    PICKER(CancellationReason, ReferEntryWithName, refer.name)                                                         \
    PICKER(Contact, ReferEntryWithNames, refer.person.name)                                                            \
    PICKER(Course, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                                      \
    PICKER(CourseFolder, ReferEntryWithName, refer.name)                                                               \
    PICKER(CoursePricing, ReferEntryWithName, refer.name)                                                              \
    PICKER(CourseStudyMode, ReferEntryWithName, refer.studyMode.name)                                                  \
    PICKER(CourseTemplate, ReferEntryWithName, refer.name)                                                             \
    PICKER(DeliveryLocation, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                            \
    PICKER(DeliveryMethod, ReferEntryWithName, refer.name)                                                             \
    PICKER(Employer, ReferEntryWithName, refer.name)                                                                   \
    PICKER(EmployerGroup, ReferEntryWithName, refer.name)                                                              \
    PICKER(EventReferenceType, ReferEntryWithName, refer.name)                                                         \
    PICKER(Funding, ReferEntryWithName, refer.type.name)                                                               \
    PICKER(FundingType, ReferEntryWithName, refer.name)                                                                \
    PICKER(HearAboutUs, ReferEntryWithName, refer.name)                                                                \
    PICKER(Industry, ReferEntryWithName, refer.name)                                                                   \
    PICKER(Intake, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                                      \
    PICKER(IntakeGroup, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                                 \
    PICKER(LetterType, ReferEntryWithName, refer.name)                                                                 \
    PICKER(Mark, ReferEntryWithName, refer.name)                                                                       \
    PICKER(Module, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                                      \
    PICKER(ModuleRefresher, ReferEntryWithIdentifierAndName, refer.module.identifier, refer.module.name)               \
    PICKER(OtherFee, ReferEntryWithName, refer.name)                                                                   \
    PICKER(Package, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                                     \
    PICKER(PaymentMethod, ReferEntryWithName, refer.name)                                                              \
    PICKER(Person, ReferEntryWithNames, refer.name)                                                                    \
    PICKER(PreFunding, ReferEntryWithName, refer.type.name)                                                            \
    PICKER(PreTask, ReferEntryWithName, refer.name)                                                                    \
    PICKER(Program, ReferEntryWithName, refer.name)                                                                    \
    PICKER(Report, ReferEntryWithName, refer.name)                                                                     \
    PICKER(ReportTo, ReferEntryWithChoice, refer.state)                                                                \
    PICKER(Role, ReferEntryWithName, refer.name)                                                                       \
    PICKER(School, ReferEntryWithName, refer.name)                                                                     \
    PICKER(Student, ReferEntryWithIdentifierAndNames, refer.identifier, refer.person.name)                             \
    PICKER(StudyMode, ReferEntryWithName, refer.name)                                                                  \
    PICKER(Subcontractor, ReferEntryWithName, refer.name)                                                              \
    PICKER(Task, ReferEntryWithName, refer.name)                                                                       \
    PICKER(Trainer, ReferEntryWithNames, refer.person.name)                                                            \
    PICKER(TrainingOrganisation, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                        \
    PICKER(UnitOfStudy, ReferEntryWithIdentifierAndName, refer.identifier, refer.name)                                 \
    PICKER(User, ReferEntryWithIdentifierAndNames, refer.login, refer.person.name)                                     \
    PICKER(Word, ReferEntryWithName, refer.word)

#define VANTO_PICKER_CLASS(Table, Base, ...)                                                                           \
    class Table##Entry : public fabrication::Base {                                                                    \
    public:                                                                                                            \
        Table##Entry(fabrication::EntryContainer& container, Table##Refer& refer);                                     \
    };
VANTO_PICKERS(VANTO_PICKER_CLASS)
#undef VANTO_PICKER_CLASS
