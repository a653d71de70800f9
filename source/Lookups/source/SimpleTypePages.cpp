/*
 * Gives any table described by a SimpleType the same set of pages: list, picker, view, edit and
 * delete, each built around the table's name column. The SimpleType passed to a page's constructor
 * supplies the table, fields and captions, and the page's queries, row and search box are built
 * from it. The list and the picker pair a search box with a grid over SimpleTypeQuery, while the
 * edit and delete pages share the stored row in SimpleTypeRow. registerSimpleTypePages makes the
 * pages reachable by name and asks for the SimpleType each time a page is made.
 */
#include "Lookups/SimpleTypePages.h"

#include "Application/PageFactories.h"
#include "Shared/SimpleType.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "records/Display.h"
#include "records/SummaryWriter.h"
#include "schema/ModelOfTable.h"

// ---- Values -------------------------------------------------------------------------------------

SimpleTypeRefer::SimpleTypeRefer(fabrication::ValueContainer& container, SimpleType& kind)
    : ReferValue(container, kind.searchField()), name(this, kind.nameField())
{}

SimpleTypeRefer::~SimpleTypeRefer() = default;

// A reference to such a row shows as the row's name alone; the identity is not written.
void SimpleTypeRefer::write(fabrication::Display& display) { name.write(display); }

void SimpleTypeRefer::writeSummary(fabrication::SummaryWriter& writer) { writer.writeValue(name); }

// The list and the picker each pass their own sort title, but the sort is the same: byNameTerm
// ties byName to the name column. It refers to both, so they must be constructed before it.
SimpleTypeQuery::SimpleTypeQuery(SimpleType& kind, const com::String& sortTitle)
    : Query(kind.table()), name(*this, kind.nameField()), byName(*this, sortTitle, com::Atom::intern("name")),
      byNameTerm(byName, name)
{}

SimpleTypeQuery::~SimpleTypeQuery() = default;

// The name attaches itself to the row, so the row must be constructed first.
SimpleTypeRow::SimpleTypeRow(SimpleType& kind) : SimpleTypeOf(kind), row(kind.table()), name(row, kind.nameField()) {}

SimpleTypeRow::~SimpleTypeRow() = default;

// The box edits searched.name, the name reached through the kind's search field, so searched must
// exist before box.
SimpleTypeSearch::SimpleTypeSearch(fabrication::EntryContainer& page, SimpleType& kind)
    : searched(search, kind), box(page, searched, searched.name)
{
    // What is typed stays as typed: it is the grid's search.
    box.setFilter(true);
}

SimpleTypeSearch::~SimpleTypeSearch() = default;

// ---- The list -----------------------------------------------------------------------------------

ManageSimpleTypesPage::Grid::Grid(ManageSimpleTypesPage& page, SimpleType& kind)
    : FamilyGrid(page, page.family, query), query(kind, kind.caption(SimpleType::ManageSort))
{
    // The base grid was handed query before that member was constructed and could only note where
    // it is. Columns are therefore added here in the body, when query.name exists.
    addColumn(query.name);
}

ManageSimpleTypesPage::ManageSimpleTypesPage(SimpleType& kind)
    : SimpleTypeOf(kind), ManageRowsPage(family), searching(*this, kind), _grid(*this, kind)
{}

ManageSimpleTypesPage* ManageSimpleTypesPage::create(SimpleType& kind)
{
    return com::autorelease(new ManageSimpleTypesPage(kind));
}

void ManageSimpleTypesPage::writeSearchRow(fabrication::FormWriter& form)
{
    // The label comes from the grid's query and the box from the search reference, yet both stand
    // on kind.nameField(), so they speak of the same column.
    form.writeLabelOf(_grid.query.name);
    form.writeField(searching.box);
}

// ---- The picker ---------------------------------------------------------------------------------

SelectSimpleTypePage::Grid::Grid(SelectSimpleTypePage& page, SimpleType& kind)
    : FamilyPickerGrid(page, page.family, query), query(kind, kind.caption(SimpleType::SelectSort))
{
    addColumn(query.name);
}

SelectSimpleTypePage::SelectSimpleTypePage(SimpleType& kind, var::Identity* holder)
    : SimpleTypeOf(kind), PickRowPage(family, holder), searching(*this, kind), _grid(*this, kind)
{}

SelectSimpleTypePage* SelectSimpleTypePage::create(SimpleType& kind, var::Identity* holder, const com::String& typed)
{
    SelectSimpleTypePage* page = com::autorelease(new SelectSimpleTypePage(kind, holder));
    // The page is already autoreleased here, so it is not leaked if openOn throws.
    page->openOn(holder, typed);
    return page;
}

void SelectSimpleTypePage::writeSearchRow(fabrication::FormWriter& form)
{
    form.writeLabelOf(_grid.query.name);
    form.writeField(searching.box);
}

// ---- The view -----------------------------------------------------------------------------------

ViewSimpleTypePage::ViewQuery::ViewQuery(SimpleType& kind) : ArchivedQuery(kind.table()), name(*this, kind.nameField())
{}

ViewSimpleTypePage::ViewQuery::~ViewQuery() = default;

// Counterpart of ViewQuery for a table without the archived flag. It has to offer a member called
// name as well, because writeName reads that from either query.
ViewSimpleTypePage::UnarchivedQuery::UnarchivedQuery(SimpleType& kind)
    : ModifiedQuery(kind.table()), name(*this, kind.nameField())
{}

ViewSimpleTypePage::UnarchivedQuery::~UnarchivedQuery() = default;

ViewSimpleTypePage::ViewSimpleTypePage(SimpleType& kind, var::Identity* row)
    : SimpleTypeOf(kind), ViewRowPage(family, row)
{}

ViewSimpleTypePage* ViewSimpleTypePage::create(SimpleType& kind, var::Identity* identity)
{
    return com::autorelease(new ViewSimpleTypePage(kind, identity));
}

// Works with either view query, as long as it can be built from the kind, loaded by identity and
// has a name. The load must come first: the header, _detail and the form line all read the loaded
// values. The query is a local, so nothing may refer to it after the call.
template <class Query>
void ViewSimpleTypePage::writeName(fabrication::SectWriter& section)
{
    Query query(kind());
    query.load(shown()->identity());
    loadHeader(query);
    _detail = query.name.displayText();
    fabrication::FormWriter form(section, false);
    form.writeValueWithLabel(query.name);
}

void ViewSimpleTypePage::writeBody(fabrication::SectWriter& section)
{
    // A table that keeps no archived flag has no value for it, and so no tick.
    if (kind().table()->isArchived())
        writeName<ViewQuery>(section);
    else
        writeName<UnarchivedQuery>(section);
}

// ---- Edit and delete ----------------------------------------------------------------------------

EditSimpleTypePage::EditSimpleTypePage(SimpleType& kind, var::Identity* identity)
    : SimpleTypeRow(kind), EditRowPage(family, row), nameEntry(*this, name)
{
    // Runs in the body because the row, built by the SimpleTypeRow base, and the page base must
    // both be complete by then.
    setIdentity(identity);
}

// A null identity is replaced by a new one holding 0, so the constructor and setIdentity are
// always given an object.
EditSimpleTypePage* EditSimpleTypePage::create(SimpleType& kind, var::Identity* identity)
{
    return com::autorelease(new EditSimpleTypePage(kind, identity != nullptr ? identity : var::Identity::create(0)));
}

void EditSimpleTypePage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    // nameEntry was built on the inherited name, so what is typed goes to the same row that
    // EditRowPage was given.
    form.writeEntry(nameEntry);
}

DeleteSimpleTypePage::DeleteSimpleTypePage(SimpleType& kind, var::Identity* identity)
    : SimpleTypeRow(kind), DeleteRowPage(family, row)
{
    setIdentity(identity);
}

// Null is replaced by an identity of 0, as for the editor.
DeleteSimpleTypePage* DeleteSimpleTypePage::create(SimpleType& kind, var::Identity* identity)
{
    return com::autorelease(new DeleteSimpleTypePage(kind, identity != nullptr ? identity : var::Identity::create(0)));
}

void DeleteSimpleTypePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(name);
}

// ---- Names --------------------------------------------------------------------------------------

void registerSimpleTypePages(const char* table, SimpleType* (*kind)())
{
    const auto name = [table](const char* page) { return std::string(page) + "." + table; };
    PageFactories::addPage(name(SimpleType::ManageName),
                           [kind](const PageArguments&) { return ManageSimpleTypesPage::create(*kind()); });
    // An object that is missing or is not an Identity reaches create as a null holder.
    PageFactories::addPage(name(SimpleType::SelectName), [kind](const PageArguments& given) {
        return SelectSimpleTypePage::create(*kind(), dynamic_cast<var::Identity*>(given.object),
                                            com::String(given.text.c_str()));
    });
    PageFactories::addPage(name(SimpleType::ViewName), [kind](const PageArguments& given) {
        return ViewSimpleTypePage::create(*kind(), rowHolder(given));
    });
    PageFactories::addPage(name(SimpleType::EditName), [kind](const PageArguments& given) {
        return EditSimpleTypePage::create(*kind(), rowHolder(given));
    });
    PageFactories::addPage(name(SimpleType::DeleteName), [kind](const PageArguments& given) {
        return DeleteSimpleTypePage::create(*kind(), rowHolder(given));
    });
}
