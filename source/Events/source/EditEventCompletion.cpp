/*
 * Supplies the forms and views of events that close an enrolment, successfully or not, and of the
 * award deferred, archive box and training preparation events. The two completion kinds share a
 * base that handles the completion type required in Victoria; each hands it the types that do not
 * fit its outcome. Some delegates also prepare a new event in initNew(), deriving a completion
 * type or a subject from the enrolment's values on the page. The views repeat the pattern with a
 * header, the type's own values and a footer.
 */
#include "Events/EditEventCompletion.h"

#include "Application/MissingAwards.h"
#include "Application/PageFactories.h"
#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"

namespace editeventcompletion {

constexpr int Victoria = 2;

}  // namespace editeventcompletion

// ---- The completion kinds -----------------------------------------------------------------------

EditEventDelegate_completion::EditEventDelegate_completion(EditEventPage& page, Item* type, std::vector<Item*> removed)
    : EditEventDelegate(page, type), _removed(std::move(removed))
{}

// One test serves the required rule, the form and the initial value, so the three cannot disagree
// about when a completion type applies.
bool EditEventDelegate_completion::inVictoria() const
{
    return page().reportToState() == editeventcompletion::Victoria;
}

bool EditEventDelegate_completion::entryAllowsNull(fabrication::Entry* entry)
{
    // An empty completion type is refused just where writeVictorianCompletionType() shows the
    // entry. Requiring it in other states would block a save over an entry that is not on the
    // form.
    if (isCompletionTypeEntry(entry) && inVictoria())
        return false;
    return EditEventDelegate::entryAllowsNull(entry);
}

void EditEventDelegate_completion::writeVictorianCompletionType(fabrication::FormWriter& form)
{
    if (!inVictoria())
        return;
    // The unsuitable types are removed before the entry is written, so they are not among the
    // choices it offers.
    for (Item* item : _removed)
        removeCompletionType(item);
    writeCompletionType(form);
}

// The list names what is taken away, not what is offered: the withdrawn types go, and the
// completed ones stay. A type added to the schema is therefore offered here until it is listed.
EditEventDelegate_completeSuccessfully::EditEventDelegate_completeSuccessfully(EditEventPage& page, Item* type)
    : EditEventDelegate_completion(
          page, type,
          {CHOICE(CompletionType, withdrawnOfficial), CHOICE(CompletionType, withdrawnApparent),
           CHOICE(CompletionType, withdrawnDeferred), CHOICE(CompletionType, withdrawnSuperseded),
           CHOICE(CompletionType, withdrawnLowerLevel)})
{}

void EditEventDelegate_completeSuccessfully::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_completeSuccessfully>(page, type);
}

void EditEventDelegate_completeSuccessfully::initNew()
{
    // A course reported as based on no completion starts with the local skill set type. That type
    // is absent from the constructor's removal list, so the preset value remains among the
    // choices.
    if (inVictoria() && page().record.courseReportAs.is(CHOICE(CourseReportAs, basedOnNoCompletion)))
        record().completionType.setItem(CHOICE(CompletionType, completedLocalSkillSet));
}

void EditEventDelegate_completeSuccessfully::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    writeVictorianCompletionType(form);
    writeAdministrationPaymentCompleted(form);
    writeTrainer(form);
    writeSubjectAndComment(form);
}

// The mirror of the successful kind: the four completed types are removed, which leaves the
// withdrawn ones to choose from.
EditEventDelegate_completeUnsuccessfully::EditEventDelegate_completeUnsuccessfully(EditEventPage& page, Item* type)
    : EditEventDelegate_completion(page, type,
                                   {CHOICE(CompletionType, completed), CHOICE(CompletionType, completedLocalSkillSet),
                                    CHOICE(CompletionType, completedNested),
                                    CHOICE(CompletionType, completedAdditionalStream)})
{}

void EditEventDelegate_completeUnsuccessfully::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_completeUnsuccessfully>(page, type);
}

void EditEventDelegate_completeUnsuccessfully::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    writeVictorianCompletionType(form);
    writeTrainer(form);
    writeSubjectAndComment(form);
}

// ---- The award deferred and the preparation for training ----------------------------------------

void EditEventDelegate_awardDeferred::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_awardDeferred>(page, type);
}

void EditEventDelegate_awardDeferred::initNew()
{
    // The subject is refined only while it still reads exactly "Award Deferred"; a template
    // subject with other wording is kept.
    if (!record().subject.displayText().equalsText("Award Deferred"))
        return;
    const EditEventAlter& event = page().record;
    const com::String level = event.levelOfEducation.isNull() ? com::String("") : event.levelOfEducation.code();
    const LevelAward award = awardForLevel(level);
    // Stays null when no award fits, in which case the general subject remains. For example, a
    // level that earns a certificate gives the certificate wording after a successful completion,
    // but the statement of attainment wording after a cancellation.
    const char* deferred = nullptr;
    if (event.status.is(CHOICE(EnrolmentStatus, completedSuccessfully))) {
        switch (award) {
        case LevelAward::None: break;
        case LevelAward::StatementOfParticipation: deferred = "{EventType.statementOfParticipation} Deferred"; break;
        case LevelAward::StatementOfAttainment: deferred = "{EventType.statementOfAttainment} Deferred"; break;
        case LevelAward::Certificate: deferred = "{EventType.certificate} Deferred"; break;
        }
    } else if (event.status.isOneOf(CHOICE(EnrolmentStatus, cancelled),
                                    CHOICE(EnrolmentStatus, completedUnsuccessfully))) {
        // Units passed on the way earn a statement, unless the level awards none.
        if (award != LevelAward::None && award != LevelAward::StatementOfParticipation)
            deferred = "{EventType.statementOfAttainment} Deferred";
    }
    // The texts hold names in braces, such as {EventType.certificate}, so they are localized
    // before being stored as the subject.
    if (deferred != nullptr)
        record().subject.set(framework::localize(com::String(deferred)));
}

void EditEventDelegate_awardDeferred::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
}

EditEventDelegate_archiveBox::EditEventDelegate_archiveBox(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), boxEntry(page, page.record.archiveBox)
{}

void EditEventDelegate_archiveBox::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_archiveBox>(page, type);
}

qv::Page* EditEventDelegate_archiveBox::selectPageFor(fabrication::Entry* entry, int, int)
{
    // The archive box picker is another module's; until it is registered the entry searches as
    // the user types.
    if (entry != &boxEntry || !PageFactories::has("SelectArchiveBoxPage"))
        return nullptr;
    PageArguments arguments;
    // The picker gets the entry's own selection answer, through which the chosen box comes back,
    // and the identity of the present box, or 0 when there is none.
    arguments.object = boxEntry.selectionAnswer();
    arguments.number = record().archiveBox.isNull() ? 0 : record().archiveBox.identity();
    return PageFactories::makePage("SelectArchiveBoxPage", arguments);
}

void EditEventDelegate_archiveBox::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    form.writeEntry(boxEntry);
    writeSubjectAndComment(form);
}

void EditEventDelegate_prepareForTraining::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_prepareForTraining>(page, type);
}

void EditEventDelegate_prepareForTraining::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    writeAdministrationPaymentCancelled(form);
    writeSubjectAndComment(form);
}

// ---- The views ----------------------------------------------------------------------------------

void ViewEventDelegate_completeSuccessfully::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_completeSuccessfully>(page, type);
}

void ViewEventDelegate_completeSuccessfully::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeCompletionType(form);
    writeTrainer(form);
    writeFooter(form);
}

void ViewEventDelegate_completeUnsuccessfully::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_completeUnsuccessfully>(page, type);
}

void ViewEventDelegate_awardDeferred::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_awardDeferred>(page, type);
}

void ViewEventDelegate_awardDeferred::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
}

void ViewEventDelegate_archiveBox::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_archiveBox>(page, type);
}

void ViewEventDelegate_archiveBox::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    // The box is read from the view's event query, whereas the edit form uses an entry bound to
    // the page's record.
    form.writeReferValueWithLabel(eventQuery().archiveBox);
    writeFooter(form);
}

void ViewEventDelegate_prepareForTraining::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_prepareForTraining>(page, type);
}
