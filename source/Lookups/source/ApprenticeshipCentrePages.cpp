/*
 * Builds the pages that list, pick, view, edit and delete apprenticeship centres. The table
 * `centres` names the factories, and the one family made from it ties the pages and grids to their
 * shared bases. The lists show and sort by name alone, while the view loads a wider query of its
 * own and the editor works on a full record. In the editor a helper joins the address, the "as
 * above" choice and the mailing address, and it has to be told of loading, advancing and changes.
 * The edit and delete pages turn a null identity into one of 0.
 */
#include "Lookups/ApprenticeshipCentrePages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace {

// Each lambda widens its page to `qv::Page*`, the one return type the table takes for every kind
// of row, and captures nothing, so the table can be constant.
constexpr RowTable centres = {
    .table = "ApprenticeshipCentre",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditApprenticeshipCentrePage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* {
        return DeleteApprenticeshipCentrePage::create(identity);
    },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewApprenticeshipCentrePage::create(identity); },
};

const RowTableFamily centreRows(centres);

}  // namespace

// Returns the same family at each call, by reference to an object that lasts as long as the
// program, so pages may hold on to it.
const RowFamily& apprenticeshipCentreFamily() { return centreRows; }

// ---- The lists ----------------------------------------------------------------------------------

ApprenticeshipCentreListQuery::ApprenticeshipCentreListQuery()
    : Query(schema::table::ApprenticeshipCentre), name(*this, schema::column::ApprenticeshipCentre_name),
      byName(*this, com::String("{ApprenticeshipCentre.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

ApprenticeshipCentreListQuery::~ApprenticeshipCentreListQuery() = default;

// The base receives `query` before that member is constructed and must not read it in its
// constructor; the column is added afterwards, in the body.
ManageApprenticeshipCentresPage::ApprenticeshipCentreGrid::ApprenticeshipCentreGrid(
    ManageApprenticeshipCentresPage& page)
    : FamilyGrid(page, apprenticeshipCentreFamily(), query)
{
    addColumn(query.name);
}

ManageApprenticeshipCentresPage::ManageApprenticeshipCentresPage()
    : ManageRowsPage(apprenticeshipCentreFamily()), _centre(*this, _search.apprenticeshipCentre), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _centre.setFilter(true);
}

ManageApprenticeshipCentresPage* ManageApprenticeshipCentresPage::create()
{
    // Autoreleased, so whoever keeps the page beyond the call must retain it.
    return com::autorelease(new ManageApprenticeshipCentresPage());
}

void ManageApprenticeshipCentresPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

// The body is the shared search part and nothing more.
void ManageApprenticeshipCentresPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

SelectApprenticeshipCentrePage::ApprenticeshipCentreGrid::ApprenticeshipCentreGrid(SelectApprenticeshipCentrePage& page)
    : FamilyPickerGrid(page, apprenticeshipCentreFamily(), query)
{
    addColumn(query.name);
}

SelectApprenticeshipCentrePage::SelectApprenticeshipCentrePage(var::Identity* holder)
    : PickRowPage(apprenticeshipCentreFamily(), holder), _centre(*this, search.apprenticeshipCentre), _grid(*this)
{
    // Filter mode keeps the typed text as the grid's search, as on the manage page.
    _centre.setFilter(true);
}

SelectApprenticeshipCentrePage* SelectApprenticeshipCentrePage::create(var::Identity* holder, const com::String& typed)
{
    SelectApprenticeshipCentrePage* page = com::autorelease(new SelectApprenticeshipCentrePage(holder));
    // Without typed text the box is not touched. With "north" typed, the page opens with "north"
    // already in its search box.
    if (!typed.isEmpty())
        page->_centre.setSearchText(typed);
    return page;
}

// ---- The view -----------------------------------------------------------------------------------

ViewApprenticeshipCentrePage::ApprenticeshipCentreQuery::ApprenticeshipCentreQuery()
    : ArchivedQuery(schema::table::ApprenticeshipCentre), address(*this, schema::column::ApprenticeshipCentre_address),
      email(*this, schema::column::ApprenticeshipCentre_email),
      facsimile(*this, schema::column::ApprenticeshipCentre_facsimile),
      mailingAddress(*this, schema::column::ApprenticeshipCentre_mailingAddress),
      name(*this, schema::column::ApprenticeshipCentre_name), phone(*this, schema::column::ApprenticeshipCentre_phone)
{}

ViewApprenticeshipCentrePage::ApprenticeshipCentreQuery::~ApprenticeshipCentreQuery() = default;

ViewApprenticeshipCentrePage::ViewApprenticeshipCentrePage(var::Identity* row)
    : ViewRowPage(apprenticeshipCentreFamily(), row)
{}

ViewApprenticeshipCentrePage* ViewApprenticeshipCentrePage::create(var::Identity* identity)
{
    return com::autorelease(new ViewApprenticeshipCentrePage(identity));
}

void ViewApprenticeshipCentrePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewApprenticeshipCentrePage::writeBody(fabrication::SectWriter& section)
{
    // A local query is loaded at each writing, so a centre edited since the last one shows its new
    // values. Only `_detail` is kept from it, because the query is gone when the method returns.
    ApprenticeshipCentreQuery query;
    query.load(shown()->identity());
    // The query must be loaded before the header reads from it.
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.address);
    // Shows what the mailing address column holds; the query does not read the `mailingAsAbove`
    // choice.
    form.writeValueWithLabel(query.mailingAddress);
    form.writeValueWithLabel(query.phone);
    form.writeValueWithLabel(query.facsimile);
    form.writeValueWithLabel(query.email);
}

// ---- The editor ---------------------------------------------------------------------------------

EditApprenticeshipCentrePage::EditApprenticeshipCentrePage(var::Identity* identity)
    : EditRowPage(apprenticeshipCentreFamily(), row), nameEntry(*this, row.name),
      addressEntry(*this, row.address, 0, true), mailingAsAboveEntry(*this, row.mailingAsAbove),
      mailingEntry(*this, row.mailingAddress, 1, false), phoneEntry(*this, row.phone),
      facsimileEntry(*this, row.facsimile), emailEntry(*this, row.email),
      _asAbove(addressEntry, mailingAsAboveEntry, mailingEntry)
{
    // Comes after the initializers, so the record's entries and the address helper exist when the
    // identity arrives.
    setIdentity(identity);
}

EditApprenticeshipCentrePage* EditApprenticeshipCentrePage::create(var::Identity* identity)
{
    // With null a new identity of 0 is made, so the page adds a centre; a given identity is used
    // as it is, without a copy.
    return com::autorelease(
        new EditApprenticeshipCentrePage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditApprenticeshipCentrePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// The base goes first so that the row is complete, and the helper then reads the loaded
// `mailingAsAbove` to bring the mailing entry into line with it. In the other order it would act
// on the state from before the base's own work.
void EditApprenticeshipCentrePage::afterLoad()
{
    EditRowPage::afterLoad();
    _asAbove.afterLoad(row.mailingAsAbove);
}

void EditApprenticeshipCentrePage::advanceFrom(fabrication::Entry* entry)
{
    // The helper is told before the base, so anything it changes in the mailing entry is settled
    // when the base advances.
    _asAbove.advanceFrom(entry);
    EditRowPage::advanceFrom(entry);
}

void EditApprenticeshipCentrePage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // Called for changes in any entry, not just the address ones: the helper receives the entry
    // and sorts out which concern it. The base still has to run for its own handling of the
    // change.
    _asAbove.entryChanged(entry);
    EditRowPage::entryChanged(entry, empty, valid);
}

void EditApprenticeshipCentrePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeContainer(addressEntry);
    // Writes the mailing part through the helper, which was given its entries in the constructor.
    // It stands straight after the address because "as above" refers to what precedes it on the
    // form.
    _asAbove.writeMailing(form);
    form.writeEntry(phoneEntry);
    form.writeEntry(facsimileEntry);
    form.writeEntry(emailEntry);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteApprenticeshipCentrePage::DeleteApprenticeshipCentrePage() : DeleteRowPage(apprenticeshipCentreFamily(), row) {}

// The constructor takes no identity, so it is set here, before the page is handed out; no caller
// sees the page without one.
DeleteApprenticeshipCentrePage* DeleteApprenticeshipCentrePage::create(var::Identity* identity)
{
    DeleteApprenticeshipCentrePage* page = com::autorelease(new DeleteApprenticeshipCentrePage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteApprenticeshipCentrePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// Makes the same page as `start` but opens it with `startPage`, not `startPageInProcess`; keep the
// two apart when changing a caller.
void DeleteApprenticeshipCentrePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteApprenticeshipCentrePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // The name comes from the page's record, to let the user check which centre is to be deleted.
    form.writeValueWithLabel(row.name);
}
