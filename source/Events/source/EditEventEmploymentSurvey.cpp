#include "Events/EditEventEmploymentSurvey.h"

#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "entries/FormWriter.h"
#include "schema/ModelOfChoice.h"

EditEventDelegate_queenslandEmploymentSurvey::EditEventDelegate_queenslandEmploymentSurvey(EditEventPage& page,
                                                                                           Item* type)
    : EditEventDelegate(page, type), answerEntries{{page, page.record.employmentSurvey.question1},
                                                   {page, page.record.employmentSurvey.question2},
                                                   {page, page.record.employmentSurvey.question3},
                                                   {page, page.record.employmentSurvey.question4}}
{}

void EditEventDelegate_queenslandEmploymentSurvey::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_queenslandEmploymentSurvey>(page, type);
}

void EditEventDelegate_queenslandEmploymentSurvey::afterPrepare() { record().employmentSurvey.setPresent(true); }

void EditEventDelegate_queenslandEmploymentSurvey::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeDate(form);
    writeSubjectAndComment(form);
    form.writeHeading(com::String("Questions"));
    fabrication::ChoiceValue* answers[Questions] = {
        &record().employmentSurvey.question1, &record().employmentSurvey.question2,
        &record().employmentSurvey.question3, &record().employmentSurvey.question4};
    for (int question = 0; question < Questions; ++question) {
        // The question's own words are the title of its choice list.
        if (framework::ModelOfChoice* choice = answers[question]->choice())
            form.writeWideText(choice->title());
        form.writeEntry(answerEntries[question]);
    }
}

void ViewEventDelegate_queenslandEmploymentSurvey::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_queenslandEmploymentSurvey>(page, type);
}

void ViewEventDelegate_queenslandEmploymentSurvey::write(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
}
