/*
 * Lists, picks, shows, edits and deletes the rows of the HearAboutUs table, with one page class
 * for each job. The constructors of those pages hand one shared family to their base classes; it
 * is built from a table of factories, through which an edit, delete or view page can be made
 * without its type being named. Control enters by start(), which opens a page with
 * startPageInProcess(), or by startFromPage(), which uses startPage(); the picker has neither and
 * is made through create(). The edit and delete pages work on `row`, while the view reads the row
 * through a query of its own.
 */
#include "Lookups/HearAboutUsPages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace hearaboutuspages {

// The picker has always followed the "apprenticeshipCentre" entry; the list and the view follow it
// too, or any user could add, change and delete the sources that the picker keeps from them.
constexpr RowTable sources = {
    .table = "HearAboutUs",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditHearAboutUsPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteHearAboutUsPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewHearAboutUsPage::create(identity); },
};

// Lives at namespace scope because hearAboutUsFamily() hands out a reference to it: the object has
// to outlast each page that was given that reference.
const RowTableFamily sourceRows(sources);

}  // namespace hearaboutuspages

using namespace hearaboutuspages;

const RowFamily& hearAboutUsFamily() { return sourceRows; }

// ---- The lists ----------------------------------------------------------------------------------

HearAboutUsListQuery::HearAboutUsListQuery()
    : Query(schema::table::HearAboutUs), name(*this, schema::column::HearAboutUs_name),
      specify(*this, schema::column::HearAboutUs_specify),
      byName(*this, com::String("{HearAboutUs.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

HearAboutUsListQuery::~HearAboutUsListQuery() = default;

ManageHearAboutUssPage::Grid::Grid(ManageHearAboutUssPage& page) : FamilyGrid(page, hearAboutUsFamily(), query)
{
    addColumn(query.name);
    addColumn(query.specify);
}

ManageHearAboutUssPage::ManageHearAboutUssPage()
    : ManageRowsPage(hearAboutUsFamily()), _source(*this, _search.hearAboutUs), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _source.setFilter(true);
}

ManageHearAboutUssPage* ManageHearAboutUssPage::create() { return com::autorelease(new ManageHearAboutUssPage()); }

void ManageHearAboutUssPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

SelectHearAboutUsPage::Grid::Grid(SelectHearAboutUsPage& page) : FamilyPickerGrid(page, hearAboutUsFamily(), query)
{
    addColumn(query.name);
    addColumn(query.specify);
}

SelectHearAboutUsPage::SelectHearAboutUsPage(var::Identity* holder)
    : PickRowPage(hearAboutUsFamily(), holder), _source(*this, search.hearAboutUs), _grid(*this)
{
    _source.setFilter(true);
}

// Opens the picker with text already in its search. The text goes in after construction, when
// setFilter(true) has already been called on the entry, and an empty string leaves the entry as
// the constructor made it.
SelectHearAboutUsPage* SelectHearAboutUsPage::create(var::Identity* holder, const com::String& typed)
{
    SelectHearAboutUsPage* page = com::autorelease(new SelectHearAboutUsPage(holder));
    if (!typed.isEmpty())
        page->_source.setSearchText(typed);
    return page;
}

// ---- The view -----------------------------------------------------------------------------------

ViewHearAboutUsPage::HearAboutUsQuery::HearAboutUsQuery()
    : ModifiedQuery(schema::table::HearAboutUs), name(*this, schema::column::HearAboutUs_name),
      specify(*this, schema::column::HearAboutUs_specify)
{}

ViewHearAboutUsPage::HearAboutUsQuery::~HearAboutUsQuery() = default;

ViewHearAboutUsPage::ViewHearAboutUsPage(var::Identity* row) : ViewRowPage(hearAboutUsFamily(), row) {}

// Hands the identity on as given, where the edit and delete factories pass theirs through
// orNewRow(): a view shows a stored row and has no use for a new one.
ViewHearAboutUsPage* ViewHearAboutUsPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewHearAboutUsPage(identity));
}

void ViewHearAboutUsPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewHearAboutUsPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// Builds and loads the query on each call, so the values written come from this load and not from
// an earlier one.
void ViewHearAboutUsPage::writeBody(fabrication::SectWriter& section)
{
    HearAboutUsQuery query;
    query.load(shown()->identity());
    // This and the next statement read the loaded query, so both have to stay below load().
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.specify);
}

// ---- The editor and the delete page -------------------------------------------------------------

EditHearAboutUsPage::EditHearAboutUsPage(var::Identity* identity)
    : EditRowPage(hearAboutUsFamily(), row), nameEntry(*this, row.name), specifyEntry(*this, row.specify)
{
    // Called in the body, when nameEntry and specifyEntry are already bound to the fields of
    // `row`.
    setIdentity(identity);
}

EditHearAboutUsPage* EditHearAboutUsPage::create(var::Identity* identity)
{
    return com::autorelease(new EditHearAboutUsPage(orNewRow(identity)));
}

void EditHearAboutUsPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditHearAboutUsPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void EditHearAboutUsPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntryAutoLabel(specifyEntry);
}

DeleteHearAboutUsPage::DeleteHearAboutUsPage() : DeleteRowPage(hearAboutUsFamily(), row) {}

DeleteHearAboutUsPage* DeleteHearAboutUsPage::create(var::Identity* identity)
{
    DeleteHearAboutUsPage* page = com::autorelease(new DeleteHearAboutUsPage());
    // The constructor takes no identity, so the page has no row to delete until this call is made.
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteHearAboutUsPage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteHearAboutUsPage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// Shows the name alone to tell the user which row is meant; specify is left out.
void DeleteHearAboutUsPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
}
