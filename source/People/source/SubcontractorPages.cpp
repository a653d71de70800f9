#include "People/SubcontractorPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"

namespace subcontractorpages {

// Subcontractors have no entry of their own in the rights: they are the training organisation's.
const PermissionEntry& subcontractorRights() { return entryPermission(schema::item::Entry_trainingOrganisation); }

void requireSubcontractorRight(int right, const char* action) { refuseUnlessAllowed(right, action, "Subcontractor"); }

void fillSubcontractorLinkRights(fabrication::GridLinkRights& out)
{
    out = entryLinkRights(schema::item::Entry_trainingOrganisation);
}

void addOrEditSubcontractor(fabrication::Entry& grid, var::Identity* identity, bool adding)
{
    requireSubcontractorRight(adding ? subcontractorRights().add : subcontractorRights().edit, adding ? "Add" : "Edit");
    EditSubcontractorPage::open(grid, identity);
}

void removeSubcontractor(fabrication::Entry& grid, var::Identity* identity)
{
    requireSubcontractorRight(subcontractorRights().drop, "Delete");
    DeleteSubcontractorPage::open(grid, identity);
}

void viewSubcontractor(fabrication::Entry& grid, var::Identity* identity)
{
    requireSubcontractorRight(subcontractorRights().view, "View");
    ViewSubcontractorPage::open(grid, identity);
}

}  // namespace subcontractorpages

using namespace subcontractorpages;

// ---- The editor -----------------------------------------------------------------------------------

EditSubcontractorPage::EditSubcontractorPage(var::Identity* identity)
    : EditPage(row, com::String("{Add} {Subcontractor}")), nameEntry(*this, row.name), abnEntry(*this, row.abn)
{
    setIdentity(identity);
}

EditSubcontractorPage* EditSubcontractorPage::create(var::Identity* identity)
{
    return com::autorelease(new EditSubcontractorPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditSubcontractorPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void EditSubcontractorPage::dealloc() { EditPage::dealloc(); }

void EditSubcontractorPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(abnEntry);
    form.writeInlineText(com::String(" only used in Victorian AVETMISS reporting"));
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteSubcontractorPage::DeleteSubcontractorPage() : DeletePage(row, com::String("Delete {Subcontractor}?")) {}

DeleteSubcontractorPage* DeleteSubcontractorPage::create(var::Identity* identity)
{
    DeleteSubcontractorPage* page = com::autorelease(new DeleteSubcontractorPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteSubcontractorPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void DeleteSubcontractorPage::start(fabrication::EntryStart& from, var::Identity* identity)
{
    from.startPage(create(identity));
}

void DeleteSubcontractorPage::dealloc() { DeletePage::dealloc(); }

void DeleteSubcontractorPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
    form.writeValueWithLabel(row.abn);
}

// ---- The view -------------------------------------------------------------------------------------

ViewSubcontractorPage::SubcontractorQuery::SubcontractorQuery()
    : ModifiedQuery(schema::table::Subcontractor), abn(*this, schema::column::Subcontractor_abn),
      name(*this, schema::column::Subcontractor_name)
{}

ViewSubcontractorPage::SubcontractorQuery::~SubcontractorQuery() = default;

ViewSubcontractorPage::ViewSubcontractorPage(var::Identity* shown)
    : ViewPage(com::String("{Subcontractor}")), _identity(shown)
{}

ViewSubcontractorPage* ViewSubcontractorPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewSubcontractorPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void ViewSubcontractorPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void ViewSubcontractorPage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

void ViewSubcontractorPage::writeBody(fabrication::SectWriter& section)
{
    SubcontractorQuery query;
    query.load(_identity->identity());
    loadHeader(query);
    _name = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.abn);
}

void ViewSubcontractorPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    menu.link(subcontractorRights().edit != 0, com::String("Edit {Subcontractor}"));
    menu.linkAction().bind(this, &ViewSubcontractorPage::editClicked);
    menu.link(subcontractorRights().drop != 0, com::String("Delete {Subcontractor}"));
    menu.linkAction().bind(this, &ViewSubcontractorPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_trainingOrganisation);
    writePrintMenu(menu, "Subcontractor", _identity->identity());
}

void ViewSubcontractorPage::editClicked(qv::Link*)
{
    requireSubcontractorRight(subcontractorRights().edit, "Edit");
    EditSubcontractorPage::open(*this, var::Identity::create(_identity->identity()));
}

void ViewSubcontractorPage::deleteClicked(qv::Link*)
{
    requireSubcontractorRight(subcontractorRights().drop, "Delete");
    DeleteSubcontractorPage::start(*this, var::Identity::create(_identity->identity()));
}

// ---- The lists ------------------------------------------------------------------------------------

SubcontractorListQuery::SubcontractorListQuery()
    : Query(schema::table::Subcontractor), abn(*this, schema::column::Subcontractor_abn),
      name(*this, schema::column::Subcontractor_name),
      byName(*this, com::String("{Subcontractor.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

SubcontractorListQuery::~SubcontractorListQuery() = default;

ManageSubcontractoresPage::SubcontractorGrid::SubcontractorGrid(ManageSubcontractoresPage& page)
    : SimpleGridEntry(page, com::String("{Subcontractor}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    addColumn(query.name);
    addColumn(query.abn);
}

const fabrication::GridLinkRights& ManageSubcontractoresPage::SubcontractorGrid::linkRights()
{
    fillSubcontractorLinkRights(_rights);
    return _rights;
}

void ManageSubcontractoresPage::SubcontractorGrid::addRecord(var::Identity* identity)
{
    addOrEditSubcontractor(*this, identity, true);
}

void ManageSubcontractoresPage::SubcontractorGrid::recordReturned(var::Identity*) { _page.setFocusGrid(this, false); }

void ManageSubcontractoresPage::SubcontractorGrid::editRecord(var::Identity* identity)
{
    addOrEditSubcontractor(*this, identity, false);
}

void ManageSubcontractoresPage::SubcontractorGrid::deleteRecord(var::Identity* identity)
{
    removeSubcontractor(*this, identity);
}

void ManageSubcontractoresPage::SubcontractorGrid::viewRecord(var::Identity* identity)
{
    viewSubcontractor(*this, identity);
}

ManageSubcontractoresPage::ManageSubcontractoresPage()
    : EntryPage(com::String("{Subcontractor|s}")), _picker(*this, _search.subcontractor), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

ManageSubcontractoresPage* ManageSubcontractoresPage::create()
{
    return com::autorelease(new ManageSubcontractoresPage());
}

void ManageSubcontractoresPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void ManageSubcontractoresPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_picker) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _picker.identityChosen();
    if (chosen == 0) {
        refresh();
        return;
    }
    requireSubcontractorRight(subcontractorRights().view, "View");
    ViewSubcontractorPage::open(*this, var::Identity::create(chosen));
}

void ManageSubcontractoresPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    SelectRowPage::writeRestricted(writer, _picker, _grid, "{Subcontractor|s}");
}

void ManageSubcontractoresPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ManageSubcontractoresPage::searchClicked);
}

// ---- The picker -----------------------------------------------------------------------------------

SelectSubcontractorPage::SubcontractorGrid::SubcontractorGrid(SelectSubcontractorPage& page)
    : RowGrid(page, com::String("{Subcontractor}"), query)
{
    addColumn(query.name);
    addColumn(query.abn);
}

const fabrication::GridLinkRights& SelectSubcontractorPage::SubcontractorGrid::linkRights()
{
    fillSubcontractorLinkRights(_rights);
    return _rights;
}

void SelectSubcontractorPage::SubcontractorGrid::addRecord(var::Identity* identity)
{
    addOrEditSubcontractor(*this, identity, true);
}

void SelectSubcontractorPage::SubcontractorGrid::editRecord(var::Identity* identity)
{
    addOrEditSubcontractor(*this, identity, false);
}

void SelectSubcontractorPage::SubcontractorGrid::deleteRecord(var::Identity* identity)
{
    removeSubcontractor(*this, identity);
}

void SelectSubcontractorPage::SubcontractorGrid::viewRecord(var::Identity* identity)
{
    viewSubcontractor(*this, identity);
}

SelectSubcontractorPage::SelectSubcontractorPage(var::Identity* holder)
    : SelectRowPage(com::String("Select {a Subcontractor}"), holder), _picker(*this, search.subcontractor), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

SelectSubcontractorPage* SelectSubcontractorPage::create(var::Identity* holder, const com::String& typed)
{
    SelectSubcontractorPage* page = com::autorelease(new SelectSubcontractorPage(holder));
    if (!typed.isEmpty())
        page->_picker.setSearchText(typed);
    return page;
}
