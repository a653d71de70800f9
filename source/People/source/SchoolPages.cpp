#include "People/SchoolPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"

namespace schoolpages {

const PermissionEntry& schoolRights() { return entryPermission(schema::item::Entry_school); }

void requireSchoolRight(int right, const char* action) { refuseUnlessAllowed(right, action, "School"); }

void addOrEditSchool(fabrication::Entry& grid, var::Identity* identity, bool adding)
{
    requireSchoolRight(adding ? schoolRights().add : schoolRights().edit, adding ? "Add" : "Edit");
    EditSchoolPage::open(grid, identity);
}

void removeSchool(fabrication::Entry& grid, var::Identity* identity)
{
    requireSchoolRight(schoolRights().drop, "Delete");
    DeleteSchoolPage::open(grid, identity);
}

void viewSchool(fabrication::Entry& grid, var::Identity* identity)
{
    requireSchoolRight(schoolRights().view, "View");
    ViewSchoolPage::open(grid, identity);
}

}  // namespace schoolpages

using namespace schoolpages;

// ---- The editor -----------------------------------------------------------------------------------

EditSchoolPage::EditSchoolPage(var::Identity* identity)
    : EditPage(row, com::String("{Add} {School}")), nameEntry(*this, row.name), typeEntry(*this, row.type),
      addressEntry(*this, row.address, 0, true), mailingAsAboveEntry(*this, row.mailingAsAbove),
      mailingEntry(*this, row.mailingAddress, 1, false), phoneEntry(*this, row.phone),
      facsimileEntry(*this, row.facsimile), emailEntry(*this, row.email),
      waSchoolNumberEntry(*this, row.waSchoolNumber), _asAbove(addressEntry, mailingAsAboveEntry, mailingEntry)
{
    setIdentity(identity);
}

EditSchoolPage* EditSchoolPage::create(var::Identity* identity)
{
    return com::autorelease(new EditSchoolPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditSchoolPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void EditSchoolPage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void EditSchoolPage::dealloc() { EditPage::dealloc(); }

void EditSchoolPage::afterLoad()
{
    EditPage::afterLoad();
    _asAbove.afterLoad(row.mailingAsAbove);
}

void EditSchoolPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(typeEntry);
    form.writeContainer(addressEntry);
    _asAbove.writeMailing(form);
    form.writeEntry(phoneEntry);
    form.writeEntry(facsimileEntry);
    form.writeEntry(emailEntry);
    form.writeEntry(waSchoolNumberEntry);
}

void EditSchoolPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    _asAbove.entryChanged(entry);
    EditPage::entryChanged(entry, empty, valid);
}

void EditSchoolPage::advanceFrom(fabrication::Entry* entry)
{
    _asAbove.advanceFrom(entry);
    EditPage::advanceFrom(entry);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteSchoolPage::DeleteSchoolPage() : DeletePage(row, com::String("Delete {School}?")) {}

DeleteSchoolPage* DeleteSchoolPage::create(var::Identity* identity)
{
    DeleteSchoolPage* page = com::autorelease(new DeleteSchoolPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteSchoolPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void DeleteSchoolPage::push(fabrication::EntryStart& from, var::Identity* identity)
{
    from.startPage(create(identity));
}

void DeleteSchoolPage::dealloc() { DeletePage::dealloc(); }

void DeleteSchoolPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
}

// ---- The view -------------------------------------------------------------------------------------

ViewSchoolPage::SchoolQuery::SchoolQuery()
    : ArchivedQuery(schema::table::School), address(*this, schema::column::School_address),
      email(*this, schema::column::School_email), facsimile(*this, schema::column::School_facsimile),
      mailingAddress(*this, schema::column::School_mailingAddress), name(*this, schema::column::School_name),
      phone(*this, schema::column::School_phone), type(*this, schema::column::School_type),
      waSchoolNumber(*this, schema::column::School_waSchoolNumber)
{}

ViewSchoolPage::SchoolQuery::~SchoolQuery() = default;

ViewSchoolPage::ViewSchoolPage(var::Identity* shown) : ViewPage(com::String("{School}")), _identity(shown) {}

ViewSchoolPage* ViewSchoolPage::create(var::Identity* identity)
{
    return com::autorelease(new ViewSchoolPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void ViewSchoolPage::open(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

void ViewSchoolPage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void ViewSchoolPage::dealloc()
{
    _identity.clear();
    ViewPage::dealloc();
}

void ViewSchoolPage::writeBody(fabrication::SectWriter& section)
{
    SchoolQuery query;
    query.load(_identity->identity());
    loadHeader(query);
    _name = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.type);
    form.writeValueWithLabel(query.address);
    form.writeValueWithLabel(query.mailingAddress);
    form.writeValueWithLabel(query.phone);
    form.writeValueWithLabel(query.facsimile);
    form.writeValueWithLabel(query.email);
    form.writeValueWithLabel(query.waSchoolNumber);
}

void ViewSchoolPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    menu.link(schoolRights().edit != 0, com::String("Edit {School}"));
    menu.linkAction().bind(this, &ViewSchoolPage::editClicked);
    menu.link(schoolRights().drop != 0, com::String("Delete {School}"));
    menu.linkAction().bind(this, &ViewSchoolPage::deleteClicked);
    writeArchivedToggle(menu, schema::item::Entry_school);
}

void ViewSchoolPage::editClicked(qv::Link*)
{
    requireSchoolRight(schoolRights().edit, "Edit");
    EditSchoolPage::push(*this, var::Identity::create(_identity->identity()));
}

void ViewSchoolPage::deleteClicked(qv::Link*)
{
    requireSchoolRight(schoolRights().drop, "Delete");
    DeleteSchoolPage::push(*this, var::Identity::create(_identity->identity()));
}

// ---- The lists ------------------------------------------------------------------------------------

SchoolListQuery::SchoolListQuery()
    : Query(schema::table::School), name(*this, schema::column::School_name),
      byName(*this, com::String("{School.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

SchoolListQuery::~SchoolListQuery() = default;

ManageSchoolsPage::SchoolGrid::SchoolGrid(ManageSchoolsPage& page)
    : SimpleGridEntry(page, com::String("{School}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.name);
}

const fabrication::GridLinkRights& ManageSchoolsPage::SchoolGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_school);
    return _rights;
}

void ManageSchoolsPage::SchoolGrid::addRecord(var::Identity* identity) { addOrEditSchool(*this, identity, true); }

void ManageSchoolsPage::SchoolGrid::editRecord(var::Identity* identity) { addOrEditSchool(*this, identity, false); }

void ManageSchoolsPage::SchoolGrid::deleteRecord(var::Identity* identity) { removeSchool(*this, identity); }

void ManageSchoolsPage::SchoolGrid::viewRecord(var::Identity* identity) { viewSchool(*this, identity); }

ManageSchoolsPage::ManageSchoolsPage()
    : EntryPage(com::String("{School|s}")), _picker(*this, _search.school), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

ManageSchoolsPage* ManageSchoolsPage::create() { return com::autorelease(new ManageSchoolsPage()); }

void ManageSchoolsPage::push(qv::Page& page) { page.pushPage(create()); }

void ManageSchoolsPage::advanceFrom(fabrication::Entry* entry)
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
    requireSchoolRight(schoolRights().view, "View");
    ViewSchoolPage::push(*this, var::Identity::create(chosen));
}

void ManageSchoolsPage::writeBody(fabrication::SectWriter& writer)
{
    SelectRowPage::writeRestricted(writer, _picker, _grid, nullptr);
}

void ManageSchoolsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ManageSchoolsPage::searchClicked);
}

// ---- The picker -----------------------------------------------------------------------------------

SelectSchoolPage::SchoolGrid::SchoolGrid(SelectSchoolPage& page) : RowGrid(page, com::String("{School}"), query)
{
    addColumn(query.name);
}

const fabrication::GridLinkRights& SelectSchoolPage::SchoolGrid::linkRights()
{
    _rights = entryLinkRights(schema::item::Entry_school);
    return _rights;
}

void SelectSchoolPage::SchoolGrid::addRecord(var::Identity* identity) { addOrEditSchool(*this, identity, true); }

void SelectSchoolPage::SchoolGrid::editRecord(var::Identity* identity) { addOrEditSchool(*this, identity, false); }

void SelectSchoolPage::SchoolGrid::deleteRecord(var::Identity* identity) { removeSchool(*this, identity); }

void SelectSchoolPage::SchoolGrid::viewRecord(var::Identity* identity) { viewSchool(*this, identity); }

SelectSchoolPage::SelectSchoolPage(var::Identity* holder)
    : SelectRowPage(com::String("Select {a School}"), holder), _picker(*this, search.school), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

SelectSchoolPage* SelectSchoolPage::create(var::Identity* holder, const com::String& typed)
{
    SelectSchoolPage* page = com::autorelease(new SelectSchoolPage(holder));
    if (!typed.isEmpty())
        page->_picker.setSearchText(typed);
    return page;
}
