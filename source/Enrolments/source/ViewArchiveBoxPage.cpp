/*
 * Shows one archive box: its number and name, then a grid of the enrolments that have an archive
 * event into it. The grid reads enrolments joined to those events, so a row stands for an
 * enrolment while its row object is the event, which the event links use. The page's writeBody
 * sets the grid's conditions on each write from the box and the "Show Historical?" tick, and
 * ticking only changes the column and refreshes. Edit, delete and add go through pages made by
 * name, and the page registers itself with the same factory.
 */
#include "Enrolments/ViewArchiveBoxPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Events/DeleteEventPage.h"
#include "Events/ViewEventPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"

namespace {}  // namespace

// ---- Queries --------------------------------------------------------------------------------------

ViewArchiveBoxPage::ArchiveBoxQuery::ArchiveBoxQuery()
    : ArchivedQuery(schema::table::ArchiveBox), name(*this, schema::column::ArchiveBox_name),
      number(*this, schema::column::ArchiveBox_number)
{}

ViewArchiveBoxPage::ArchiveBoxQuery::~ArchiveBoxQuery() = default;

// Joins backwards: the events are found by their own reference to the enrolment, not by a column
// of the enrolment.
ViewArchiveBoxPage::EnrolmentGrid::Enrolments::ArchiveEvent::ArchiveEvent(Enrolments& enrolments)
    : ReverseValue(enrolments, schema::column::Event_enrolment), archiveBox(*this, schema::column::Event_archiveBox),
      date(*this, schema::column::Event_date)
{
    // Only rows with an archive event into the box are wanted.
    outer = false;
}

// Rows are ordered by the date of the archive event, then by student and course identifier for
// events of the same date.
ViewArchiveBoxPage::EnrolmentGrid::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), archiveBox(*this, schema::column::Enrolment_archiveBox),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      archiveEvent(*this), student(*this, schema::column::Enrolment_student),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")), _dateTerm(byDate, archiveEvent.date),
      _studentTerm(byDate, student.identifier), _courseTerm(byDate, course.identifier)
{}

ViewArchiveBoxPage::EnrolmentGrid::Enrolments::~Enrolments() = default;

// ---- The grid -------------------------------------------------------------------------------------

ViewArchiveBoxPage::EnrolmentGrid::EnrolmentGrid(ViewArchiveBoxPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), enrolments, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    // Added first, so that it leads the row, but hidden below. Without historical rows the query
    // admits only enrolments now in this box, and the column would say "Yes" throughout.
    addCustomColumn(currentColumn);
    addColumn(enrolments.archiveEvent.date);
    addColumn(enrolments.student);
    setColumnWrap(enrolments.student, 30);
    addColumn(enrolments.commencementDate);
    addColumn(enrolments.completionDate);
    addColumn(enrolments.course);
    setColumnWrap(enrolments.course, 40);
    setCustomColumnVisible(currentColumn, false);
    setShowRecordCount(true);
}

// The rights are worked out afresh on each call and kept in a member, because the method returns a
// reference and a local would be gone by the time the caller reads it.
const fabrication::GridLinkRights& ViewArchiveBoxPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_enrolment);
    return _rights;
}

// Answers the archive event's identity rather than the enrolment's. The selectedEvent method reads
// it back for the event links, so the two must stay in agreement on the type.
bool ViewArchiveBoxPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(enrolments.archiveEvent.identity());
    return true;
}

void ViewArchiveBoxPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                   const fabrication::GridLinkRights& rights, bool focused,
                                                   int selectionState)
{
    // The event links ask for the right to events of the archive box type, whereas the view link
    // below uses the rights passed in for the enrolment.
    const auto events = [](fabrication::Right::Access access) {
        return eventRight(CHOICE(EventType, archiveBox), access);
    };
    // Adding needs no highlighted row, as it concerns the box as a whole. The event links below
    // are enabled only with one.
    writer.link(events(fabrication::Right::Add), com::String("Add {Enrolment|s}"));
    writer.linkAction().bind(this, &EnrolmentGrid::addClicked);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writer.link(events(fabrication::Right::View), com::String("View {Event}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewEventClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writer.link(events(fabrication::Right::Delete), com::String("Delete {Event}"));
    writer.linkAction().bind(this, &EnrolmentGrid::deleteEventClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
    writer.tick(com::String("Show Historical?"), showHistorical);
    writer.tickAction().bind(this, &EnrolmentGrid::historicalTicked);
}

void ViewArchiveBoxPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Current?"));
}

// Compares the box the enrolment is in now with the box shown. An enrolment with an event into box
// 5 whose present box is 8 reads "No" on the page of box 5.
void ViewArchiveBoxPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String(enrolments.archiveBox.identity() == _page.box() ? "Yes" : "No"));
}

// Receives the enrolment's identity, not the event's, and checks the view right before it looks at
// the identity.
void ViewArchiveBoxPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::View);
    if (identity != nullptr && identity->identity() != 0)
        ViewEnrolmentPage::open(*this, identity, nullptr);
}

std::int32_t ViewArchiveBoxPage::EnrolmentGrid::selectedEvent()
{
    // An unfocused grid still answers its first row: only a highlighted row counts.
    com::Object* object = nullptr;
    // The object is asked for only when there is a selection, and the cast gives null for an
    // object of another type. Both cases end as 0, which the callers take as nothing to open.
    auto* event = hasSelection() && selectedObject(object) ? dynamic_cast<var::Identity*>(object) : nullptr;
    return event != nullptr ? event->identity() : 0;
}

void ViewArchiveBoxPage::EnrolmentGrid::addClicked(qv::Link*)
{
    PageArguments arguments;
    arguments.number = _page.box();
    // The new page receives the box through its number argument. If the factory makes no page, the
    // click has no effect.
    if (qv::Page* archive = PageFactories::makePage("ArchiveEnrolmentsPage", arguments))
        startPageInProcess(archive);
}

void ViewArchiveBoxPage::EnrolmentGrid::viewEventClicked(qv::Link*)
{
    if (const std::int32_t event = selectedEvent(); event != 0)
        ViewEventPage::open(*this, var::Identity::create(event), nullptr);
}

void ViewArchiveBoxPage::EnrolmentGrid::deleteEventClicked(qv::Link*)
{
    if (const std::int32_t event = selectedEvent(); event != 0)
        DeleteEventPage::open(*this, var::Identity::create(event));
}

void ViewArchiveBoxPage::EnrolmentGrid::historicalTicked(qv::Tick*)
{
    // The column is switched before the refresh so that the redraw already has it. The query needs
    // nothing here, since writeBody reads the tick itself.
    setCustomColumnVisible(currentColumn, showHistorical.isTicked());
    _page.refresh();
}

// ---- The page -------------------------------------------------------------------------------------

ViewArchiveBoxPage::ViewArchiveBoxPage(var::Identity* shown)
    : ViewPage(com::String("{ArchiveBox}")), grid(*this), _identity(shown)
{}

// A null identity is replaced by one of 0, so the page can read its identity without a null test.
// The result is autoreleased: a caller that wants to keep it has to retain it.
ViewArchiveBoxPage* ViewArchiveBoxPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewArchiveBoxPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void ViewArchiveBoxPage::start(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void ViewArchiveBoxPage::dealloc()
{
    // The page gives up its own reference before the base class tears down the object.
    _identity.clear();
    ViewPage::dealloc();
}

void ViewArchiveBoxPage::writeBody(fabrication::SectWriter& section)
{
    ArchiveBoxQuery query;
    query.load(box());
    loadHeader(query);
    // Kept in a member because the query lives only as long as this method.
    _number = query.number.displayText();
    {
        // The inner block ends the form writer before the section goes on with the heading and the
        // grid.
        fabrication::FormWriter form(section, false);
        form.writeValueWithLabel(query.number);
        form.writeValueWithLabel(query.name);
    }
    section.heading(com::String("{Enrolment|s}"));
    EnrolmentGrid::Enrolments& rows = grid.enrolments;
    // The grid and its query outlive one write of the body. Without the clear, the present-box
    // condition of an earlier write would still hold after "Show Historical?" is ticked.
    rows.Where::clear();
    // Unticked, an enrolment must both be in this box now and have an event into it. Ticked, the
    // event alone is enough, so enrolments that have since moved to another box appear too.
    if (!grid.showHistorical.isTicked())
        rows.archiveBox.whereEquals(box());
    rows.archiveEvent.archiveBox.whereEquals(box());
    section.writeGridEntry(grid);
}

void ViewArchiveBoxPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Two separate tests: the right to the box decides on the link itself, and a page name unknown
    // to the factory greys it with the message.
    const auto boxRule = [](fabrication::Right::Access access, const char* page) {
        return fabrication::LinkRule(entryRight(schema::item::Entry_archiveBox, access))
            .greyedIf(!PageFactories::has(page), com::String("This page is not available yet."));
    };
    menu.link(boxRule(fabrication::Right::Edit, "EditArchiveBoxPage"), com::String("Edit {ArchiveBox}"));
    menu.linkAction().bind(this, &ViewArchiveBoxPage::editClicked);
    menu.link(boxRule(fabrication::Right::Delete, "DeleteArchiveBoxPage"), com::String("Delete {ArchiveBox}"));
    menu.linkAction().bind(this, &ViewArchiveBoxPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_archiveBox);
    writePrintMenu(menu, "ArchiveBox", box());
}

// Opens a named page for this box, or does nothing when the factory returns none.
void ViewArchiveBoxPage::startNamed(const char* name, bool stepBack)
{
    PageArguments arguments;
    arguments.number = box();
    qv::Page* page = PageFactories::makePage(name, arguments);
    if (page == nullptr)
        return;
    // After a delete the box is gone: this page steps back rather than show it again.
    if (stepBack)
        startPage(page);
    else
        startPageInProcess(page);
}

void ViewArchiveBoxPage::editClicked(qv::Link*) { startNamed("EditArchiveBoxPage", false); }

void ViewArchiveBoxPage::deleteClicked(qv::Link*) { startNamed("DeleteArchiveBoxPage", true); }

// Makes the page available by name to code that knows only the factory. A number of 0 is refused
// here, although create itself would accept an empty identity.
void registerViewArchiveBoxPage()
{
    PageFactories::addPage(ViewArchiveBoxPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return ViewArchiveBoxPage::create(var::Identity::create(given.number));
    });
}

fabrication::Right ViewArchiveBoxPage::pageRight()
{
    return entryRight(schema::item::Entry_archiveBox, fabrication::Right::View);
}
