#include "Lookups/LetterTypePages.h"

#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"

namespace lettertypepages {

// The list and the view follow the "letterType" entry as the picker does, or any user could add,
// change and delete the types that the picker keeps from them.
constexpr RowTable types = {
    .table = "LetterType",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditLetterTypePage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteLetterTypePage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewLetterTypePage::create(identity); },
};

const RowTableFamily typeRows(types);

}  // namespace lettertypepages

using namespace lettertypepages;

const RowFamily& letterTypeFamily() { return typeRows; }

// ---- The lists ----------------------------------------------------------------------------------

LetterTypeListQuery::LetterTypeListQuery()
    : Query(schema::table::LetterType), name(*this, schema::column::LetterType_name),
      byName(*this, com::String("{LetterType.name}"), com::Atom::intern("name")), byNameTerm(byName, name)
{}

LetterTypeListQuery::~LetterTypeListQuery() = default;

ManageLetterTypesPage::Grid::Grid(ManageLetterTypesPage& page) : FamilyGrid(page, letterTypeFamily(), query)
{
    addColumn(query.name);
}

ManageLetterTypesPage::ManageLetterTypesPage()
    : ManageRowsPage(letterTypeFamily()), _type(*this, _search.letterType), _grid(*this)
{
    // What is typed stays as typed: it is the grid's search.
    _type.setFilter(true);
}

ManageLetterTypesPage* ManageLetterTypesPage::create() { return com::autorelease(new ManageLetterTypesPage()); }

void ManageLetterTypesPage::start(fabrication::EntryStart& starter) { starter.startPageInProcess(create()); }

SelectLetterTypePage::Grid::Grid(SelectLetterTypePage& page) : FamilyPickerGrid(page, letterTypeFamily(), query)
{
    addColumn(query.name);
}

SelectLetterTypePage::SelectLetterTypePage(var::Identity* answer)
    : PickRowPage(letterTypeFamily(), answer), _type(*this, search.letterType), _grid(*this)
{
    _type.setFilter(true);
}

SelectLetterTypePage* SelectLetterTypePage::create(var::Identity* answer, const com::String& typed)
{
    SelectLetterTypePage* page = com::autorelease(new SelectLetterTypePage(answer));
    if (!typed.isEmpty())
        page->_type.setSearchText(typed);
    return page;
}

// ---- The view -----------------------------------------------------------------------------------

ViewLetterTypePage::LetterTypeQuery::LetterTypeQuery()
    : ArchivedQuery(schema::table::LetterType), name(*this, schema::column::LetterType_name),
      notSentSince(*this, schema::column::LetterType_notSentSince)
{}

ViewLetterTypePage::LetterTypeQuery::~LetterTypeQuery() = default;

ViewLetterTypePage::ViewLetterTypePage(var::Identity* row) : ViewRowPage(letterTypeFamily(), row) {}

ViewLetterTypePage* ViewLetterTypePage::create(var::Identity* identity)
{
    return com::autorelease(new ViewLetterTypePage(identity));
}

void ViewLetterTypePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void ViewLetterTypePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void ViewLetterTypePage::writeBody(fabrication::SectWriter& section)
{
    LetterTypeQuery query;
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
    form.writeValueWithLabel(query.notSentSince);
}

// ---- The editor and the delete page -------------------------------------------------------------

EditLetterTypePage::EditLetterTypePage(var::Identity* identity)
    : EditRowPage(letterTypeFamily(), row), nameEntry(*this, row.name), notSentSinceEntry(*this, row.notSentSince)
{
    setIdentity(identity);
}

EditLetterTypePage* EditLetterTypePage::create(var::Identity* identity)
{
    return com::autorelease(new EditLetterTypePage(orNewRow(identity)));
}

void EditLetterTypePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void EditLetterTypePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void EditLetterTypePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeEntry(nameEntry);
    form.writeEntry(notSentSinceEntry);
}

DeleteLetterTypePage::DeleteLetterTypePage() : DeleteRowPage(letterTypeFamily(), row) {}

DeleteLetterTypePage* DeleteLetterTypePage::create(var::Identity* identity)
{
    DeleteLetterTypePage* page = com::autorelease(new DeleteLetterTypePage());
    page->setIdentity(orNewRow(identity));
    return page;
}

void DeleteLetterTypePage::start(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPageInProcess(create(identity));
}

void DeleteLetterTypePage::startFromPage(fabrication::EntryStart& starter, var::Identity* identity)
{
    starter.startPage(create(identity));
}

void DeleteLetterTypePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(row.name);
}
