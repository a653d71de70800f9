/*
 * Supplies the letter part of the event edit and view pages, with delegates that a create function
 * attaches to their page. On the edit page a valid change of the type entry sets the subject, and
 * the picker opened from that entry starts from the type the record holds.
 */
#include "Events/EditEventLetter.h"

#include "AttachDelegate.h"
#include "Events/EditEventPage.h"
#include "Events/Letter.h"
#include "Events/ViewEventPage.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

EditEventDelegate_letter::EditEventDelegate_letter(EditEventPage& page, Item* type)
    : EditEventDelegate_referenced(page, type), typeEntry(page, page.record.letter.type)
{}

void EditEventDelegate_letter::create(EditEventPage& page, Item* type)
{
    events::attachNew<EditEventDelegate_letter>(page, type);
}

void EditEventDelegate_letter::afterLoad() { record().letter.setPresent(true); }

void EditEventDelegate_letter::entryChanged(fabrication::Entry* entry, bool, bool valid)
{
    if (entry != &typeEntry || !valid)
        return;
    // A text that is not yet a valid type leaves the subject alone.
    page().subjectEntry.buffer().setString(typeEntry.text());
}

qv::Page* EditEventDelegate_letter::selectPageFor(fabrication::Entry* entry, int, int)
{
    if (entry != &typeEntry)
        return nullptr;
    PageArguments arguments;
    arguments.object = typeEntry.selectionAnswer();
    // identity() is asked only of a refer that is set; 0 is passed when there is no type.
    arguments.number = record().letter.type.isNull() ? 0 : record().letter.type.identity();
    return Letter::instance().createSelectTypePage(arguments);
}

void EditEventDelegate_letter::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    form.writeEntry(typeEntry);
    writeSubjectAndComment(form);
    writeModuleGrid(section);
    if (!firstWrite)
        return;
    // Cleared before the picker test, so a later write of the form does not open the picker again,
    // even if the type is still null.
    firstWrite = false;
    // Until a module registers the letter type picker, the entry searches as the user types.
    if (record().letter.type.isNull() && PageFactories::has("SelectLetterTypePage"))
        typeEntry.openPicker();
}

void ViewEventDelegate_letter::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_letter>(page, type);
}

void ViewEventDelegate_letter::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    form.writeReferValueWithLabel(eventQuery().letterType);
    writeSentState(form, !eventQuery().letterTypeNotSentSince.isNull());
    writeFooter(form);
    writeModuleGrid(section);
}
