/*
 * Builds the pages that list, pick, edit and delete archive boxes, and finds the view page by its
 * name in the page factories instead of including it. The table `archiveBoxes` and its family
 * connect these pages to the shared row pages. Boxes are sorted by number, or by name with the
 * number deciding between boxes of the same name. The manage list adds a column for enrolments,
 * taken from the events that refer to a box.
 */
#include "Lookups/ArchiveBoxPages.h"

#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvPara.h"

namespace archiveboxpages {

// The view is the enrolments' page, found by name; without it a placeholder says so.
qv::Page* viewPage(var::Identity* identity)
{
    // The row is passed both ways, as the identity object and as its number, with 0 for a null
    // identity; for box 15 the object holds 15 and `number` is 15.
    PageArguments arguments;
    arguments.object = identity;
    arguments.number = identity != nullptr ? identity->identity() : 0;
    // `makePage` gives null when it has no page to offer under this name; the placeholder then
    // keeps the result a real page.
    if (qv::Page* page = PageFactories::makePage("ViewArchiveBoxPage", arguments))
        return page;
    return PageFactories::placeholder("ViewArchiveBoxPage");
}

// `viewPage` already returns `qv::Page*`, so it fits the table without a lambda around it.
constexpr RowTable archiveBoxes = {
    .table = "ArchiveBox",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditArchiveBoxPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteArchiveBoxPage::create(identity); },
    .createView = viewPage,
};

const RowTableFamily archiveBoxRows(archiveBoxes);

// Null becomes an identity of 0, a box still to be added; any other identity is passed through as
// the same object.
var::Identity* orNewBox(var::Identity* identity) { return identity != nullptr ? identity : var::Identity::create(0); }

}  // namespace archiveboxpages

using namespace archiveboxpages;

const RowFamily& archiveBoxFamily() { return archiveBoxRows; }

// ---- The lists ----------------------------------------------------------------------------------

ArchiveBoxListQuery::ArchiveBoxListQuery()
    : Query(schema::table::ArchiveBox), name(*this, schema::column::ArchiveBox_name),
      number(*this, schema::column::ArchiveBox_number),
      byNumber(*this, com::String("{ArchiveBox.number}"), com::Atom::intern("number")), byNumberTerm(byNumber, number),
      byName(*this, com::String("{ArchiveBox.name}"), com::Atom::intern("name")), byNameTerm(byName, name),
      byNameNumberTerm(byName, number)
{}

ArchiveBoxListQuery::~ArchiveBoxListQuery() = default;

// The value is built on the event's column that refers to a box, so it is read from the events and
// not from a column of the box.
ManageArchiveBoxesPage::ArchiveBoxGrid::Boxes::Boxes() : events(*this, schema::column::Event_archiveBox) {}

ManageArchiveBoxesPage::ArchiveBoxGrid::ArchiveBoxGrid(ManageArchiveBoxesPage& page)
    : FamilyGrid(page, archiveBoxFamily(), query), _page(page)
{
    addColumn(query.number);
    addColumn(query.name);
    // The enrolments are not a plain value column: their heading and cells come from
    // `writeCustomHeader` and `writeCustomCell`.
    addCustomColumnAligned(eventsColumn, qv::Para::Right);
}

// Brings the focus back to this grid when a record page returns; which row came back makes no
// difference here.
void ManageArchiveBoxesPage::ArchiveBoxGrid::recordReturned(var::Identity*) { _page.setFocusGrid(this, false); }

void ManageArchiveBoxesPage::ArchiveBoxGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("{Enrolment|s}"));
}

// The column argument is ignored because the grid has a single custom column. A second one would
// need both this method and the header to tell them apart.
void ManageArchiveBoxesPage::ArchiveBoxGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValue(query.events);
}

ManageArchiveBoxesPage::ManageArchiveBoxesPage()
    : ManageRowsPage(archiveBoxFamily()), _box(*this, _search.archiveBox), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _box.setFilter(true);
}

ManageArchiveBoxesPage* ManageArchiveBoxesPage::create() { return com::autorelease(new ManageArchiveBoxesPage()); }

void ManageArchiveBoxesPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

SelectArchiveBoxPage::ArchiveBoxGrid::ArchiveBoxGrid(SelectArchiveBoxPage& page)
    : FamilyPickerGrid(page, archiveBoxFamily(), query)
{
    addColumn(query.number);
    addColumn(query.name);
}

SelectArchiveBoxPage::SelectArchiveBoxPage(var::Identity* holder)
    : PickRowPage(archiveBoxFamily(), holder), _box(*this, search.archiveBox), _grid(*this)
{
    _box.setFilter(true);
}

SelectArchiveBoxPage* SelectArchiveBoxPage::create(var::Identity* holder, const com::String& typed)
{
    SelectArchiveBoxPage* page = com::autorelease(new SelectArchiveBoxPage(holder));
    // `openOn` is given both the holder and the typed text, so it can weigh a row already held
    // against a search. It is called on the finished page, when the box and grid exist.
    page->openOn(holder, typed);
    return page;
}

// ---- The editor and the delete page -------------------------------------------------------------

EditArchiveBoxPage::EditArchiveBoxPage(var::Identity* identity)
    : EditRowPage(archiveBoxFamily(), row), numberEntry(*this, row.number), nameEntry(*this, row.name)
{
    // The entries are bound to the record by now, so they are ready when the identity is set.
    setIdentity(identity);
}

EditArchiveBoxPage* EditArchiveBoxPage::create(var::Identity* identity)
{
    return com::autorelease(new EditArchiveBoxPage(orNewBox(identity)));
}

void EditArchiveBoxPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// The writing order is the order on the form: the number, then the name, as in the list's columns.
void EditArchiveBoxPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(numberEntry);
    form.writeEntry(nameEntry);
}

DeleteArchiveBoxPage::DeleteArchiveBoxPage() : DeleteRowPage(archiveBoxFamily(), row) {}

DeleteArchiveBoxPage* DeleteArchiveBoxPage::create(var::Identity* identity)
{
    DeleteArchiveBoxPage* page = com::autorelease(new DeleteArchiveBoxPage());
    // The identity is set before the page leaves this method, and is never null.
    page->setIdentity(orNewBox(identity));
    return page;
}

void DeleteArchiveBoxPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteArchiveBoxPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteArchiveBoxPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // Both values are shown, since boxes may share a name and the number then tells them apart.
    form.writeValueWithLabel(row.number);
    form.writeValueWithLabel(row.name);
}
