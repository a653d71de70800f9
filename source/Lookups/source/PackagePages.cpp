/*
 * Provides the pages that list, pick, view, edit and delete the rows of the Package table. The
 * packageRows family holds the functions that create the edit, delete and view pages, and the page
 * constructors get it through packageFamily(). PackageListQuery offers an order by identifier and
 * one by name; the second has the identifier as a further term, so packages that share a name
 * still come in a fixed order. The editor and the delete page work on a row whose identity is set
 * once the page's members exist.
 */
#include "Lookups/PackagePages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace packagepages {

// Captureless lambdas become plain function pointers, which keeps the table constexpr. Each names
// qv::Page as its return type because the create() functions return different classes.
constexpr RowTable packages = {
    .table = "Package",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditPackagePage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeletePackagePage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewPackagePage::create(identity); },
};

const RowTableFamily packageRows(packages);

}  // namespace packagepages

using namespace packagepages;

const RowFamily& packageFamily() { return packageRows; }

// ---- The lists ----------------------------------------------------------------------------------

PackageListQuery::PackageListQuery()
    : Query(schema::table::Package), identifier(*this, schema::column::Package_identifier),
      name(*this, schema::column::Package_name),
      byIdentifier(*this, com::String("{Package.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, identifier),
      byName(*this, com::String("{Package.name}"), com::Atom::intern("name")), byNameTerm(byName, name),
      byNameIdentifierTerm(byName, identifier)
{}

PackageListQuery::~PackageListQuery() = default;

// Keeps the page because recordReturned() needs it to give this grid the focus when a package page
// comes back with a row.
ManagePackagesPage::PackageGrid::PackageGrid(ManagePackagesPage& page)
    : FamilyGrid(page, packageFamily(), query), _page(page)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

// The grid has selected the package already.
void ManagePackagesPage::PackageGrid::recordReturned(var::Identity*) { _page.setFocusGrid(this, false); }

ManagePackagesPage::ManagePackagesPage()
    : ManageRowsPage(packageFamily()), _package(*this, _search.package), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _package.setFilter(true);
}

ManagePackagesPage* ManagePackagesPage::create() { return com::autorelease(new ManagePackagesPage()); }

void ManagePackagesPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

void ManagePackagesPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

// The picker shows the same two columns in the same order as the managing list, so a package looks
// alike in both; a column changed in one should be changed in the other.
SelectPackagePage::PackageGrid::PackageGrid(SelectPackagePage& page) : FamilyPickerGrid(page, packageFamily(), query)
{
    addColumn(query.identifier);
    addColumn(query.name);
}

// The holder goes straight to PickRowPage; this class adds only the search field and the grid.
SelectPackagePage::SelectPackagePage(var::Identity* holder)
    : PickRowPage(packageFamily(), holder), _package(*this, search.package), _grid(*this)
{
    // Makes the field a search filter as on ManagePackagesPage, so typed text is kept as it is.
    _package.setFilter(true);
}

// Opens the picker with the text the user had already typed as its search. The text can only be
// set after construction, because it goes into the page's own _package entry.
SelectPackagePage* SelectPackagePage::create(var::Identity* holder, const com::String& typed)
{
    SelectPackagePage* page = com::autorelease(new SelectPackagePage(holder));
    // With nothing typed the search field is left untouched, and the picker starts without a
    // search text from here.
    if (!typed.isEmpty())
        page->_package.setSearchText(typed);
    return page;
}

// ---- The view -----------------------------------------------------------------------------------

ViewPackagePage::PackageQuery::PackageQuery()
    : ArchivedQuery(schema::table::Package), identifier(*this, schema::column::Package_identifier),
      name(*this, schema::column::Package_name)
{}

ViewPackagePage::PackageQuery::~PackageQuery() = default;

ViewPackagePage::ViewPackagePage(var::Identity* row) : ViewRowPage(packageFamily(), row) {}

ViewPackagePage* ViewPackagePage::create(var::Identity* identity)
{
    return com::autorelease(new ViewPackagePage(identity));
}

void ViewPackagePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// Loads the row before the header, the detail text and the form read from it.
void ViewPackagePage::writeBody(fabrication::SectWriter& section)
{
    PackageQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    // Joins identifier and name with one space: identifier "P1" and name "Basics" give "P1
    // Basics". The cString() pointers belong to temporary strings that last until the end of this
    // statement, so they must not be stored in variables first.
    _detail =
        com::String::formatted("%s %s", query.identifier.displayText().cString(), query.name.displayText().cString());
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.identifier);
    form.writeValueWithLabel(query.name);
}

// ---- The editor and the delete page -------------------------------------------------------------

EditPackagePage::EditPackagePage(var::Identity* identity)
    : EditRowPage(packageFamily(), row), identifierEntry(*this, row.identifier), nameEntry(*this, row.name)
{
    // Set in the body, after both entries have been bound to the row's values.
    setIdentity(identity);
}

EditPackagePage* EditPackagePage::create(var::Identity* identity)
{
    return com::autorelease(new EditPackagePage(orNewRow(identity)));
}

void EditPackagePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// No field depends on another here, so the form needs no rules after writing and the class has no
// entryChanged() in this code.
void EditPackagePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(identifierEntry);
    form.writeEntry(nameEntry);
}

DeletePackagePage::DeletePackagePage() : DeleteRowPage(packageFamily(), row) {}

// The constructor takes no identity, so the row is set here before the page is handed out. Code
// that makes this page another way must call setIdentity() itself.
DeletePackagePage* DeletePackagePage::create(var::Identity* identity)
{
    DeletePackagePage* page = com::autorelease(new DeletePackagePage());
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeletePackagePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

// Uses startPage() where start() uses startPageInProcess(); the page created is the same.
void DeletePackagePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

// Shows identifier and name, the same two values as the view, so the user can recognise the
// package before confirming.
void DeletePackagePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.identifier);
    form.writeValueWithLabel(row.name);
}
