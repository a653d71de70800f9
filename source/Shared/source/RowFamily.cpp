/*
 * Supplies the shared list, picker, view, edit and delete pages for a kind of row. A RowFamily
 * answers what differs between kinds: captions, rights and which page to start. One implementation
 * draws on a described table, the other passes everything to a SimpleType. The pages hold only a
 * reference to their family, which must therefore outlive them. RowSearch is the common part of
 * the manage and picker pages: it writes the criteria and rebuilds the grid's query from them each
 * time.
 */
#include "Shared/RowFamily.h"

#include "Application/TableRights.h"
#include "Shared/SimpleType.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvLink.h"

// ---- The family ---------------------------------------------------------------------------------

com::String RowFamily::caption(Caption which) const
{
    // Indexed by Caption, so the order must follow that enumeration. For a table named Course, the
    // plural is "{Course|s}" and the delete title is "Delete {Course}?".
    static const char* const patterns[] = {"{%s}",         "{%s|s}",    "Select {a %s}", "{Add} {%s}",
                                           "Delete {%s}?", "Edit {%s}", "Delete {%s}",   "{%s.name}"};
    return com::String::formatted(patterns[which], table());
}

const PermissionEntry& RowTableFamily::rights() const
{
    return entryPermission(tablerights::entryOf(_described.table));
}

fabrication::GridLinkRights RowTableFamily::linkRights() const
{
    return entryLinkRights(tablerights::entryOf(_described.table));
}

void RowTableFamily::startAdd(fabrication::EntryStart& starter, var::Identity* identity) const
{
    // Adding and editing open the same page, so a change to what createEdit makes affects both.
    starter.startPageInProcess(_described.createEdit(identity));
}

void RowTableFamily::startEdit(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPageInProcess(_described.createEdit(identity));
}

void RowTableFamily::startDelete(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPageInProcess(_described.createDelete(identity));
}

void RowTableFamily::startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const
{
    // Starts the page directly, where startDelete above goes through startPageInProcess. The view
    // page's delete link takes this way.
    starter.startPage(_described.createDelete(identity));
}

void RowTableFamily::startView(fabrication::EntryStart& starter, var::Identity* identity) const
{
    starter.startPageInProcess(_described.createView(identity));
}

const char* SimpleTypeFamily::table() const { return _kind.table()->name()->text(); }

com::String SimpleTypeFamily::caption(Caption which) const
{
    // The kind's own twelve, of which the list's and the view's are the same texts.
    static const SimpleType::Caption kinds[] = {
        SimpleType::ManageItem,  SimpleType::ManageTitle, SimpleType::SelectTitle, SimpleType::EditTitle,
        SimpleType::DeleteTitle, SimpleType::EditLink,    SimpleType::DeleteLink,  SimpleType::ManageSort};
    return _kind.caption(kinds[which]);
}

const PermissionEntry& SimpleTypeFamily::rights() const { return _kind.permission(); }

fabrication::GridLinkRights SimpleTypeFamily::linkRights() const { return _kind.linkRights(); }

void SimpleTypeFamily::startAdd(fabrication::EntryStart& starter, var::Identity* identity) const
{
    _kind.startAdd(starter, identity);
}

void SimpleTypeFamily::startEdit(fabrication::EntryStart& starter, var::Identity* identity) const
{
    _kind.startEdit(starter, identity);
}

void SimpleTypeFamily::startDelete(fabrication::EntryStart& starter, var::Identity* identity) const
{
    _kind.startDelete(starter, identity);
}

void SimpleTypeFamily::startDeleteFromPage(fabrication::EntryStart& starter, var::Identity* identity) const
{
    _kind.startDeleteFromPage(starter, identity);
}

void SimpleTypeFamily::startView(fabrication::EntryStart& starter, var::Identity* identity) const
{
    _kind.startView(starter, identity);
}

// ---- Grids --------------------------------------------------------------------------------------

FamilyGrid::FamilyGrid(fabrication::EntryContainer& page, const RowFamily& family, fabrication::Query& query)
    : FamilyActions(family, page, family.caption(RowFamily::Item), query, fabrication::GridLinkRights::allLinks, 1, 0)
{}

FamilyPickerGrid::FamilyPickerGrid(SelectRowPage& page, const RowFamily& family, fabrication::Query& query)
    : FamilyActions(family, page, family.caption(RowFamily::Item), query)
{}

// ---- Search -------------------------------------------------------------------------------------

void RowSearch::writeSearchRow(fabrication::FormWriter& form) { form.writeEntry(picker()); }

void RowSearch::writeSearch(fabrication::SectWriter& writer, const com::String& heading)
{
    writeSearchUnder(writer, &heading);
}

void RowSearch::writeSearch(fabrication::SectWriter& writer) { writeSearchUnder(writer, nullptr); }

// Writes the criteria, then the grid they restrict. Without a heading, both the "Search for" line
// and the one above the grid are left out.
void RowSearch::writeSearchUnder(fabrication::SectWriter& writer, const com::String* heading)
{
    if (heading != nullptr)
        writer.heading(com::String("Search for"));
    {
        // The block ends the form before anything of the grid is written.
        fabrication::FormWriter form(writer, false);
        writeSearchRow(form);
        writeCriteria(form);
    }
    if (heading != nullptr)
        writer.heading(*heading);
    fabrication::Query& query = grid().query();
    // The query belongs to the grid and survives from one writing to the next, so old conditions
    // must go first or each refresh would add to them. The picker's conditions come next, then the
    // page's own.
    query.Where::clear();
    picker().fillRecord(query);
    restrict(query);
    writer.writeGridEntry(grid());
}

ManageRowsPage::ManageRowsPage(const RowFamily& family) : EntryPage(family.caption(RowFamily::Plural)), _family(family)
{}

// Entries that are neither the picker nor a refreshing criterion keep the base class's behaviour.
void ManageRowsPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &picker() && !refreshesOn(entry)) {
        EntryPage::advanceFrom(entry);
        return;
    }
    // Choosing row 42 in the picker opens its view page. An empty picker gives 0 and, like a
    // changed criterion, only rewrites the list.
    const std::int32_t chosen = entry == &picker() ? picker().identityChosen() : 0;
    if (chosen == 0)
        refresh();
    else
        _family.startView(*this, var::Identity::create(chosen));
}

void ManageRowsPage::writeBody(fabrication::SectWriter& writer)
{
    writeSearch(writer, _family.caption(RowFamily::Plural));
}

void ManageRowsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // Needs no right, since it only rewrites the page's own list.
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &ManageRowsPage::searchClicked);
}

PickRowPage::PickRowPage(const RowFamily& family, var::Identity* holder)
    : SelectRowPage(family.caption(RowFamily::SelectTitle), holder), _family(family)
{}

// The picker itself is left to SelectRowPage here, unlike on the manage page, where a chosen row
// is opened for viewing.
void PickRowPage::advanceFrom(fabrication::Entry* entry)
{
    if (refreshesOn(entry))
        refresh();
    else
        SelectRowPage::advanceFrom(entry);
}

void PickRowPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer, com::String("Select from")); }

void PickRowPage::openOn(var::Identity* holder, const com::String& typed)
{
    // Both bases name the subclass's picker and grid.
    SelectRowPage& page = *this;
    // A null holder and an identity of 0 both mean that nothing is held yet.
    const std::int32_t held = holder != nullptr ? holder->identity() : 0;
    // The held row wins over typed text: with 42 held and "smi" typed, row 42 is selected and the
    // text is ignored. With neither, the page opens unchanged.
    if (held != 0) {
        page.grid().select(held, 0);
        // Set along with the selection, so the grid knows which row was held when the page opened.
        page.grid().setKeptIdentity(held);
        setFocusGrid(&page.grid(), false);
    } else if (!typed.isEmpty()) {
        page.picker().setSearchText(typed);
    }
}

PatternPickRowPage::PatternPickRowPage(const RowFamily& family, var::Identity* holder, const com::String& pattern,
                                       bool ownTitle, const com::String& titleName)
    : PickRowPage(family, holder), _pattern(pattern), _ownTitle(ownTitle), _titleName(titleName)
{}

// The caller's pattern is used only when there is one and the page has no title of its own.
void PatternPickRowPage::title(com::String& out)
{
    if (_ownTitle || _pattern.isEmpty())
        PickRowPage::title(out);
    else
        fillTitle(out, _pattern, _titleName);
}

PatternPickerGrid::PatternPickerGrid(PatternPickRowPage& page, const RowFamily& family, fabrication::Query& query)
    : FamilyPickerGrid(page, family, query), _page(page)
{}

void PatternPickerGrid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                   bool focused, int selectionState)
{
    // The select link comes before the standard ones and is worded by the page's pattern, so it
    // matches the title the caller asked for.
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writeStandardLinks(writer, rights, focused, selectionState, true);
}

// ---- View, edit, delete -------------------------------------------------------------------------

ViewRowPage::ViewRowPage(const RowFamily& family, var::Identity* row)
    : ViewPage(family.caption(RowFamily::Item)), _family(family),
      _identity(row != nullptr ? row : var::Identity::create(0))
{}

void ViewRowPage::dealloc()
{
    // The reference is dropped before the base class frees the object.
    _identity.clear();
    ViewPage::dealloc();
}

void ViewRowPage::writeActionMenu(fabrication::MenuWriter& menu)
{
    // Each link is bound right after it is written, because linkAction refers to the latest one.
    menu.link(_family.rule(fabrication::GridLinkRights::Edit), _family.caption(RowFamily::EditLink));
    menu.linkAction().bind(this, &ViewRowPage::editClicked);
    menu.link(_family.rule(fabrication::GridLinkRights::Delete), _family.caption(RowFamily::DeleteLink));
    menu.linkAction().bind(this, &ViewRowPage::deleteClicked);
    // The tick follows archiveRights below, so the entry it is given is not read.
    writeArchivedToggle(menu, nullptr);
}

fabrication::GridLinkRights ViewRowPage::archiveLinkRights() const { return _family.linkRights(); }

// Passes a fresh identity with the same number, so whatever the edit page does to it leaves this
// page's row alone.
void ViewRowPage::editClicked(qv::Link*) { _family.startEdit(*this, var::Identity::create(_identity->identity())); }

// Passes the page's own identity, not a copy, so a change made to it while deleting is seen here.
void ViewRowPage::deleteClicked(qv::Link*) { _family.startDeleteFromPage(*this, _identity); }

EditRowPage::EditRowPage(const RowFamily& family, fabrication::Record& record)
    : EditPage(record, family.caption(RowFamily::EditTitle)), _family(family)
{}

fabrication::LinkRule EditRowPage::saveRule()
{
    // One page serves both adding and editing, so the right to save depends on which of them is
    // under way.
    return _family.rule(isAdding() ? fabrication::GridLinkRights::Add : fabrication::GridLinkRights::Edit);
}

DeleteRowPage::DeleteRowPage(const RowFamily& family, fabrication::Record& record)
    : DeletePage(record, family.caption(RowFamily::DeleteTitle)), _family(family)
{}

fabrication::LinkRule DeleteRowPage::deleteRule() { return _family.rule(fabrication::GridLinkRights::Delete); }

// Prefers the caller's own identity object, so that the page works on the one the caller holds.
// Failing that, the number is wrapped in a new one: no object and number 42 gives an identity of
// 42.
var::Identity* rowHolder(const PageArguments& given)
{
    if (auto* holder = dynamic_cast<var::Identity*>(given.object))
        return holder;
    return var::Identity::create(given.number);
}

// An identity of 0 stands for a row not yet stored, so callers need not handle null.
var::Identity* orNewRow(var::Identity* identity) { return identity != nullptr ? identity : var::Identity::create(0); }

// Differs from rowHolder in ignoring the number: no object and number 42 gives 0 here, so a picker
// without a holder starts with nothing held.
var::Identity* pickerHolder(const PageArguments& given)
{
    if (auto* holder = dynamic_cast<var::Identity*>(given.object))
        return holder;
    return var::Identity::create(0);
}
