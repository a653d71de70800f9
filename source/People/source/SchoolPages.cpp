/*
 * Supplies the school's editor, delete page, view, list and picker on top of shared row pages. One
 * table of factory functions is wrapped in a single family object, and the page and grid
 * constructors pass that object to their bases, so the shared code can make a school page without
 * knowing its class. What remains here is the school's own part: its fields, their order on the
 * page, and the link between the address and the mailing address.
 */
#include "People/SchoolPages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace {

// The lambdas capture nothing, which lets the table be a constant. Each spells out qv::Page* as
// its return type, because the three create functions return three different page classes.
constexpr RowTable schools = {
    .table = "School",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditSchoolPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteSchoolPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewSchoolPage::create(identity); },
};

const RowTableFamily schoolRows(schools);

}  // namespace

// Returns the same object on each call, so the pages and grids all refer to one family that lasts
// as long as the program.
const RowFamily& schoolFamily() { return schoolRows; }

// ---- The editor -----------------------------------------------------------------------------------

EditSchoolPage::EditSchoolPage(var::Identity* identity)
    : EditRowPage(schoolFamily(), row), nameEntry(*this, row.name), typeEntry(*this, row.type),
      addressEntry(*this, row.address, 0, true), mailingAsAboveEntry(*this, row.mailingAsAbove),
      mailingEntry(*this, row.mailingAddress, 1, false), phoneEntry(*this, row.phone),
      facsimileEntry(*this, row.facsimile), emailEntry(*this, row.email),
      waSchoolNumberEntry(*this, row.waSchoolNumber), _asAbove(addressEntry, mailingAsAboveEntry, mailingEntry)
{
    // By now the entries exist, and so does _asAbove, which is given three of them and must
    // therefore be declared after them in the class.
    setIdentity(identity);
}

EditSchoolPage* EditSchoolPage::create(var::Identity* identity)
{
    // The identity goes through orNewRow() first, as on the delete page; the view takes its
    // identity as it comes.
    return com::autorelease(new EditSchoolPage(orNewRow(identity)));
}

void EditSchoolPage::afterLoad()
{
    // The base goes first, and _asAbove is then told the row's mailingAsAbove value, so the
    // mailing address entry starts out in step with the record.
    EditRowPage::afterLoad();
    _asAbove.afterLoad(row.mailingAsAbove);
}

void EditSchoolPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(typeEntry);
    form.writeContainer(addressEntry);
    // The as-above entry and the mailing address are left to _asAbove, which was given both; that
    // is why neither has a line of its own here.
    _asAbove.writeMailing(form);
    form.writeEntry(phoneEntry);
    form.writeEntry(facsimileEntry);
    form.writeEntry(emailEntry);
    form.writeEntry(waSchoolNumberEntry);
}

void EditSchoolPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // _asAbove is told of a change in whichever entry it happens and has to pick out its own. The
    // base call follows for every entry, so the ordinary handling is not replaced.
    _asAbove.entryChanged(entry);
    EditRowPage::entryChanged(entry, empty, valid);
}

void EditSchoolPage::advanceFrom(fabrication::Entry* entry)
{
    // Same order as in entryChanged(): _asAbove first, then the base, which still does the actual
    // advancing.
    _asAbove.advanceFrom(entry);
    EditRowPage::advanceFrom(entry);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteSchoolPage::DeleteSchoolPage() : DeleteRowPage(schoolFamily(), row) {}

DeleteSchoolPage* DeleteSchoolPage::create(var::Identity* identity)
{
    DeleteSchoolPage* page = com::autorelease(new DeleteSchoolPage());
    // Set after construction, unlike in the editor, because this constructor takes no identity.
    page->setIdentity(orNewRow(identity));
    return page;
}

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

ViewSchoolPage::ViewSchoolPage(var::Identity* shown) : ViewRowPage(schoolFamily(), shown) {}

ViewSchoolPage* ViewSchoolPage::create(var::Identity* identity)
{
    // No replacement is made for a null identity, and writeBody() calls identity() on what shown()
    // returns, so callers must pass a real one.
    return com::autorelease(new ViewSchoolPage(identity));
}

void ViewSchoolPage::push(qv::Page& page, var::Identity* identity) { page.pushPage(create(identity)); }

void ViewSchoolPage::writeBody(fabrication::SectWriter& section)
{
    SchoolQuery query;
    query.load(shown()->identity());
    // Both this call and the name below read the query, so they have to come after load().
    loadHeader(query);
    // Kept in a member because the query is local and ends with this method.
    _detail = query.name.displayText();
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

// ---- The lists ------------------------------------------------------------------------------------

SchoolListQuery::SchoolListQuery()
    : Query(schema::table::School), name(*this, schema::column::School_name),
      byName(*this, com::String("{School.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

SchoolListQuery::~SchoolListQuery() = default;

ManageSchoolsPage::SchoolGrid::SchoolGrid(ManageSchoolsPage& page) : FamilyGrid(page, schoolFamily(), query)
{
    // The name is the list query's one field and also its one sort term. A further column needs a
    // field in SchoolListQuery first.
    addColumn(query.name);
}

ManageSchoolsPage::ManageSchoolsPage() : ManageRowsPage(schoolFamily()), _picker(*this, _search.school), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

ManageSchoolsPage* ManageSchoolsPage::create() { return com::autorelease(new ManageSchoolsPage()); }

// ---- The picker -----------------------------------------------------------------------------------

SelectSchoolPage::SchoolGrid::SchoolGrid(SelectSchoolPage& page) : FamilyPickerGrid(page, schoolFamily(), query)
{
    // Uses the same kind of query as the list but a picker grid as its base, so a column added to
    // one does not appear in the other.
    addColumn(query.name);
}

SelectSchoolPage::SelectSchoolPage(var::Identity* holder)
    : PickRowPage(schoolFamily(), holder), _picker(*this, search.school), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _picker.setFilter(true);
}

SelectSchoolPage* SelectSchoolPage::create(var::Identity* holder, const com::String& typed)
{
    SelectSchoolPage* page = com::autorelease(new SelectSchoolPage(holder));
    // Text typed before the picker was opened is carried over, so the search goes on from there.
    // Empty text leaves the entry alone.
    if (!typed.isEmpty())
        page->_picker.setSearchText(typed);
    return page;
}
