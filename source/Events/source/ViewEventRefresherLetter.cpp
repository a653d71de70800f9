/*
 * Shows a refresher letter event with its header, sent state and modules, and in between either
 * the suggestions of the letter or a link to its primary letter. Which of the two appears depends
 * on whether the letter refers to a primary one. The write method also keeps the event of the
 * primary letter, and the link's action opens that event later.
 */
#include "Events/ViewEventRefresherLetter.h"

#include "AttachDelegate.h"
#include "Events/ViewEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridLinkRights.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

// The only sort orders the suggestions by the identifier of their module.
ViewEventDelegate_refresherLetter::RefresherLetterGrid::Suggestions::Suggestions()
    : Query(schema::table::RefresherLetterSuggestion),
      isPrimary(*this, schema::column::RefresherLetterSuggestion_isPrimary),
      letter(*this, schema::column::RefresherLetterSuggestion_letter),
      module(*this, schema::column::RefresherLetterSuggestion_module),
      moduleExpiry(*this, schema::column::RefresherLetterSuggestion_moduleExpiry),
      suggestedExpiry(*this, schema::column::RefresherLetterSuggestion_suggestedExpiry),
      byModule(*this, com::String("{RefresherLetterSuggestion.module}"), com::Atom::intern("module")),
      byModuleTerm(byModule, module.module.identifier)
{}

ViewEventDelegate_refresherLetter::RefresherLetterGrid::Suggestions::~Suggestions() = default;

// The view page offers no link on the suggestions but the sort.
ViewEventDelegate_refresherLetter::RefresherLetterGrid::RefresherLetterGrid(ViewEventPage& page)
    : SimpleGridEntry(page, com::String("{RefresherLetterSuggestion}"), query, fabrication::GridLinkRights::allLinks, 0,
                      0)
{
    addColumn(query.module);
    addColumn(query.moduleExpiry);
    addColumn(query.suggestedExpiry);
    addColumn(query.isPrimary);
}

ViewEventDelegate_refresherLetter::ViewEventDelegate_refresherLetter(ViewEventPage& page, Item* type)
    : ViewEventDelegate(page, type), suggestionGrid(page)
{}

void ViewEventDelegate_refresherLetter::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_refresherLetter>(page, type);
}

void ViewEventDelegate_refresherLetter::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // The header, sent state and footer complete the form before the section gets its next
    // subheading.
    writeHeader(form);
    writeSentState(form, true);
    writeFooter(form);
    section.subheading(com::String("{RefresherLetterSuggestion|s}"));
    ViewEventQuery& letter = eventQuery();
    // Kept for openPrimary, which runs after the page is built. Both the primary letter and its
    // event must be there; if either is null, 0 is kept.
    _primaryEvent = letter.refresherLetterPrimary.isNull() || letter.refresherLetterPrimaryEvent.isNull()
        ? 0
        : letter.refresherLetterPrimaryEvent.identity();
    // A letter without a primary is itself the one that carries the suggestions, so they are
    // queried by its own identity.
    if (letter.refresherLetterPrimary.isNull()) {
        // The grid and its query live as long as the delegate, so a refresh would otherwise add to
        // the conditions of the build before.
        suggestionGrid.query.clear();
        suggestionGrid.query.letter.whereEquals(letter.refresherLetter.identity());
        section.writeGrid(suggestionGrid, qv::Para::Justified);
    } else {
        section.linkLine(fabrication::noRight(), com::String("On {RefresherLetter.primary} {RefresherLetter}"));
        // The action goes to the line just written, if the section has a link for it.
        if (qv::Link* link = section.lastLink())
            link->action().bind(this, &ViewEventDelegate_refresherLetter::openPrimary);
    }
    writeModuleGrid(section);
}

// With 0 kept, the click opens nothing; otherwise the primary letter's event gets a page of its
// own without a context.
void ViewEventDelegate_refresherLetter::openPrimary(qv::Link*)
{
    if (_primaryEvent != 0)
        page().startPageInProcess(ViewEventPage::create(var::Identity::create(_primaryEvent), nullptr));
}
