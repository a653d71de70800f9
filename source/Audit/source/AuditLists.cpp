/*
 * Holds the pieces that checks and their list pages share: writing a finding, the sorts and grid
 * for lists of enrolments, and the drawing of a list page. AuditListPage::writeBody writes the
 * heading, has the page apply its conditions and then writes its grid. A row's links in the
 * enrolment grid lead on to pages made by name through PageFactories, with the enrolment's
 * identity as the argument.
 */
#include "Audit/AuditLists.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Audit/Audit.h"
#include "AuditSchema.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace audit {

const PermissionEntry& eventRights(framework::ModelOfChoiceItem* eventType)
{
    return Application::singleton()->permissions().eventPermission(eventType);
}

fabrication::GridLinkRights gridRights(framework::ModelOfChoiceItem* entry) { return entryGridRights(entry); }

// A count of 0 or less writes nothing, not even the heading. A count of 1 uses singular as it
// stands; if singular is null, 1 goes through the plural format like any larger count, so plural
// needs one integer placeholder.
void writeFinding(AuditWriter& writer, std::int32_t count, const char* heading, const char* label, const char* singular,
                  const char* plural, framework::ModelOfChoiceItem* viewEntry)
{
    if (count <= 0)
        return;
    writer.heading(com::String(heading));
    writer.label(com::String(label));
    if (count == 1 && singular != nullptr)
        writer.line(viewEntry, com::String(singular));
    else
        writer.lineFormat(viewEntry, plural, count);
}

com::Clock today()
{
    com::Clock clock;
    clock.setToday();
    return clock;
}

}  // namespace audit

// Each term is built on its sort and so has to be constructed after it. The name sort goes by
// family name first, then given, then middle.
AuditEnrolmentSorts::AuditEnrolmentSorts(fabrication::Query& query, fabrication::Value& date, const char* dateTitle,
                                         const char* dateKey, StudentRefer& student)
    : byDate(query, com::String(dateTitle), com::Atom::intern(dateKey)), byDateTerm(byDate, date),
      byIdentifier(query, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, student.identifier),
      byName(query, com::String("{Student.name}"), com::Atom::intern("name")),
      byNameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

AuditEnrolmentGrid::AuditEnrolmentGrid(fabrication::EntryContainer& page, fabrication::Query& query, bool deferredLink)
    : SimpleGridEntry(page, com::String("{Enrolment}"), query, audit::gridRights(CHOICE(Entry, enrolment)), 1, 0),
      _deferredLink(deferredLink)
{}

void AuditEnrolmentGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                    bool focused, int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    if (_deferredLink) {
        writer.link(eventRight(CHOICE(EventType, awardDeferred), fabrication::Right::Add),
                    com::String("Add Deferred Event"));
        writer.linkAction().bind(this, &AuditEnrolmentGrid::addDeferredClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    writeSortMenu(writer);
}

void AuditEnrolmentGrid::viewRecord(var::Identity* identity)
{
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForIdentity(identity, PageFactories::makePage("ViewEnrolmentPage", arguments));
}

void AuditEnrolmentGrid::addDeferredClicked(qv::Link*)
{
    // Starts as 0 and is filled by selectedIdentity; when that reports no selection, no page is
    // opened.
    com::Retained<var::Identity> identity = var::Identity::create(0);
    if (!selectedIdentity(identity))
        return;
    // The add page of the event pages, its type preset to Award Deferred.
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForIdentity(identity, PageFactories::makePage("EditEventPage.addAwardDeferred", arguments));
}

void AuditListPage::writeBody(fabrication::SectWriter& writer)
{
    com::String heading = sectionHeading();
    if (!heading.isEmpty())
        writer.heading(heading);
    // Must precede the grid, whose rows come from the query these conditions narrow.
    applyConditions();
    writer.writeGridEntry(listGrid());
}
