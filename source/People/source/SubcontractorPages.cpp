#include "People/SubcontractorPages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace {

// Subcontractors have no entry of their own in the rights: they are the training organisation's.
constexpr RowTable subcontractors = {
    .table = "Subcontractor",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditSubcontractorPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteSubcontractorPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewSubcontractorPage::create(identity); },
};

const RowTableFamily subcontractorRows(subcontractors);

}  // namespace

const RowFamily& subcontractorFamily() { return subcontractorRows; }

// ---- The editor -----------------------------------------------------------------------------------

EditSubcontractorPage::EditSubcontractorPage(var::Identity* identity)
    : EditRowPage(subcontractorFamily(), row), nameEntry(*this, row.name), abnEntry(*this, row.abn)
{
    setIdentity(identity);
}

EditSubcontractorPage* EditSubcontractorPage::create(var::Identity* identity)
{
    return com::autorelease(new EditSubcontractorPage(orNewRow(identity)));
}

void EditSubcontractorPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(abnEntry);
    form.writeInlineText(com::String(" only used in Victorian AVETMISS reporting"));
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteSubcontractorPage::DeleteSubcontractorPage() : DeleteRowPage(subcontractorFamily(), row) {}

DeleteSubcontractorPage* DeleteSubcontractorPage::create(var::Identity* identity)
{
    DeleteSubcontractorPage* page = com::autorelease(new DeleteSubcontractorPage());
    page->setIdentity(orNewRow(identity));
    return page;
}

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

ViewSubcontractorPage::ViewSubcontractorPage(var::Identity* shown) : ViewRowPage(subcontractorFamily(), shown) {}

ViewSubcontractorPage* ViewSubcontractorPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewSubcontractorPage(identity));
}

void ViewSubcontractorPage::writeBody(fabrication::SectWriter& section)
{
    SubcontractorQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.abn);
}

void ViewSubcontractorPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    ViewRowPage::writeActionMenu(menu);
    writePrintMenu(menu, "Subcontractor", shown()->identity());
}

// ---- The lists ------------------------------------------------------------------------------------

SubcontractorListQuery::SubcontractorListQuery()
    : Query(schema::table::Subcontractor), abn(*this, schema::column::Subcontractor_abn),
      name(*this, schema::column::Subcontractor_name),
      byName(*this, com::String("{Subcontractor.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

SubcontractorListQuery::~SubcontractorListQuery() = default;

ManageSubcontractoresPage::SubcontractorGrid::SubcontractorGrid(ManageSubcontractoresPage& page)
    : FamilyGrid(page, subcontractorFamily(), query), _page(page)
{
    addColumn(query.name);
    addColumn(query.abn);
}

void ManageSubcontractoresPage::SubcontractorGrid::recordReturned(var::Identity*) { _page.setFocusGrid(this, false); }

ManageSubcontractoresPage::ManageSubcontractoresPage()
    : ManageRowsPage(subcontractorFamily()), _picker(*this, _search.subcontractor), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

ManageSubcontractoresPage* ManageSubcontractoresPage::create()
{
    return com::autorelease(new ManageSubcontractoresPage());
}

// ---- The picker -----------------------------------------------------------------------------------

SelectSubcontractorPage::SubcontractorGrid::SubcontractorGrid(SelectSubcontractorPage& page)
    : FamilyPickerGrid(page, subcontractorFamily(), query)
{
    addColumn(query.name);
    addColumn(query.abn);
}

SelectSubcontractorPage::SelectSubcontractorPage(var::Identity* holder)
    : PickRowPage(subcontractorFamily(), holder), _picker(*this, search.subcontractor), _grid(*this)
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
