/*
 * Supplies the pages for module refreshers: a list, a picker, an editor with a grid of included
 * refreshers, a view and a delete page, tied together by one row family and registered by name. A
 * choice travels between pages in a var::Identity that starts at 0: the picker writes the chosen
 * identity into it, and the completion method does nothing while it is still 0. In the editor a
 * deleted include stays in the record, marked as not present, which is how it can be un-deleted. A
 * refresher must not include itself: the editor refuses to add such an include and blocks the save
 * while one is present.
 */
#include "Parchments/ModuleRefresherPages.h"

#include <algorithm>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Modules/SelectModulePage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace modulerefresherpages {

namespace c = schema::column;
namespace t = schema::table;

// The rows of a table whose reference equals the refresher.
std::int32_t refresherCountOf(framework::ModelOfTable* table, framework::ModelOfTableRefer* column,
                              std::int32_t refresher)
{
    // The column must be a reference belonging to the given table, because the value made from it
    // is bound to a query on that table. The delete page uses this for three different tables.
    fabrication::Query query(table);
    fabrication::ReferValue refer(query, column);
    query.addReferEquals(refer, refresher);
    return query.count();
}

// How the row family reaches the pages of this table. The edit and delete pages take the identity
// object itself and deal with null in their constructors, while the view page takes a plain
// number.
constexpr RowTable refreshers = {
    .table = "ModuleRefresher",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditModuleRefresherPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteModuleRefresherPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* {
        // The null case is settled here, since the view page has no object to test: a null
        // identity becomes 0.
        return ViewModuleRefresherPage::create(identity != nullptr ? identity->identity() : 0);
    },
};

// Built during static initialisation, so moduleRefresherFamily() should not be called from the
// static initialisers of another source file, whose order against this one is not fixed.
const RowTableFamily refresherRows(refreshers);

}  // namespace modulerefresherpages

using namespace modulerefresherpages;

const RowFamily& moduleRefresherFamily() { return refresherRows; }

// ---- The grids of both lists --------------------------------------------------------------------

ModuleRefresherRows::ModuleRefresherRows()
    : Query(t::ModuleRefresher), shortName(*this, c::ModuleRefresher_shortName),
      module(*this, c::ModuleRefresher_module), supersededBy(*this, c::ModuleRefresher_supersededBy),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, module.identifier),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), byNameTerm(byName, module.name),
      byNameThenIdentifier(byName, module.identifier)
{}

ModuleRefresherRows::~ModuleRefresherRows() = default;

ModuleRefresherGridBase::ModuleRefresherGridBase(fabrication::EntryPage& page, int selection)
    : FamilyActions(moduleRefresherFamily(), page, moduleRefresherFamily().caption(RowFamily::Item), query,
                    fabrication::GridLinkRights::allLinks, selection, 0)
{}

// Replaces the plain add by two steps: pick a module, then open the editor on a new refresher with
// that module already filled in.
void ModuleRefresherGridBase::addRecord(var::Identity*)
{
    // A refresher starts from its module: nothing is added until one is chosen.
    var::Identity* chosen = var::Identity::create(0);
    SelectModulePage* page =
        SelectModulePage::create(chosen, com::String(""), com::String("Add Refresher to {}"), false);
    // The same object goes to the picker, which writes its choice there, and to the completion,
    // which reads it. Passing two different objects would lose the choice.
    startPageWithReturn(page, qv::Page::Completion(this, &ModuleRefresherGridBase::moduleChosen), chosen);
}

// A missing answer, one of another type and one still at 0 all mean that no module was chosen, and
// the editor is not opened. addWithModule asserts on the same cases, so the test has to come
// first.
void ModuleRefresherGridBase::moduleChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (chosen == nullptr || chosen->identity() == 0)
        return;
    startPage(EditModuleRefresherPage::addWithModule(chosen));
}

// ---- The list -----------------------------------------------------------------------------------

ManageModuleRefreshersPage::ModuleRefresherGrid::ModuleRefresherGrid(ManageModuleRefreshersPage& page)
    : ModuleRefresherGridBase(page, 1),
      byShortName(query, com::String("{ModuleRefresher.shortName}"), com::Atom::intern("shortName")),
      byShortNameTerm(byShortName, query.shortName), byShortNameThenIdentifier(byShortName, query.module.identifier)
{
    // The short name has a column and a sort in this list but not in the picker. Refreshers with
    // equal short names are ordered by their module's identifier.
    addColumn(query.shortName);
    addColumn(query.module.identifier);
    addColumn(query.module.name);
    addColumn(query.supersededBy);
}

ManageModuleRefreshersPage* ManageModuleRefreshersPage::create()
{
    return com::autorelease(new ManageModuleRefreshersPage());
}

ManageModuleRefreshersPage::ManageModuleRefreshersPage()
    : ManageRowsPage(moduleRefresherFamily()), _searchEntry(*this, _search.moduleRefresher), _grid(*this)
{
    _searchEntry.setFilter(true);
}

void ManageModuleRefreshersPage::writeBody(fabrication::SectWriter& writer) { writeSearch(writer); }

// ---- The picker ---------------------------------------------------------------------------------

SelectModuleRefresherPage::ModuleRefresherGrid::ModuleRefresherGrid(SelectModuleRefresherPage& page)
    : ModuleRefresherGridBase(page, 1), _page(page)
{
    addColumn(query.module.identifier);
    addColumn(query.module.name);
}

void SelectModuleRefresherPage::ModuleRefresherGrid::selectRecord(var::Identity* identity)
{
    // A selection without a row is a programming error and not a user's mistake, so it's an
    // assertion. The link in writeLinks is enabled only with a selected row.
    if (identity == nullptr)
        throw e::Assertion("identity", __FILE__, __LINE__);
    _page.choose(identity->identity());
}

void SelectModuleRefresherPage::ModuleRefresherGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                const fabrication::GridLinkRights& rights, bool focused,
                                                                int selectionState)
{
    // The caller's pattern serves the link as well as the title, so a picker opened with "Include
    // {}" also offers an Include link. An empty pattern falls back to "Select {}".
    const com::String pattern = _page.titlePattern().isEmpty() ? com::String("Select {}") : _page.titlePattern();
    writer.writeLink(fabrication::noRight(), true, false, patternText(pattern, itemName(), false));
    // selectClicked is inherited, and a pointer to it has the type of the class that declares it.
    // The cast gives the object pointer that same type, so that the two fit together in bind.
    writer.linkAction().bind(static_cast<SimpleGridEntry*>(this), &ModuleRefresherGrid::selectClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused && hasSelection())});
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

SelectModuleRefresherPage* SelectModuleRefresherPage::create(var::Identity* answer, const com::String& searchText,
                                                             const com::String& titlePattern, bool keepTitle)
{
    SelectModuleRefresherPage* page = com::autorelease(new SelectModuleRefresherPage(answer, titlePattern, keepTitle));
    // An empty search text leaves the search entry untouched. Otherwise the picker opens with what
    // the user had already typed in the entry that called for it.
    if (!searchText.isEmpty())
        page->_searchEntry.setSearchText(searchText);
    return page;
}

SelectModuleRefresherPage::SelectModuleRefresherPage(var::Identity* answer, const com::String& titlePattern,
                                                     bool keepTitle)
    : EntryPage(com::String("Select {a ModuleRefresher}")), _titlePattern(titlePattern), _keepTitle(keepTitle),
      _answer(answer), _searchEntry(*this, _search.moduleRefresher), _grid(*this)
{
    _searchEntry.setFilter(true);
}

// Lets go of the answer object before the base class takes down the rest of the page.
void SelectModuleRefresherPage::dealloc()
{
    _answer.clear();
    EntryPage::dealloc();
}

void SelectModuleRefresherPage::title(com::String& out)
{
    // Both cases show the title given to the constructor. keepTitle affects the title alone: the
    // grid's link still follows the pattern.
    if (_keepTitle || _titlePattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _titlePattern, com::String("{ModuleRefresher|s}"));
}

// Leaving the search entry either picks or filters. If the text has settled on one refresher, that
// one is chosen; with identity 0 the page is redrawn so that the list can follow the search.
void SelectModuleRefresherPage::advanceFrom(fabrication::Entry* entry)
{
    if (entry != &_searchEntry) {
        EntryPage::advanceFrom(entry);
        return;
    }
    const std::int32_t chosen = _searchEntry.identityChosen();
    if (chosen == 0) {
        refresh();
        return;
    }
    // Without an answer object there is nobody to tell, so the page stays open as it is.
    if (_answer)
        choose(chosen);
}

void SelectModuleRefresherPage::writeBody(fabrication::SectWriter& writer)
{
    writeSearch(writer, com::String("Select from"));
}

void SelectModuleRefresherPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectModuleRefresherPage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectModuleRefresherPage::cancelClicked);
}

void SelectModuleRefresherPage::choose(std::int32_t refresher)
{
    // The answer is written before nextStep leaves the page, because the completion of the page
    // that started the picker reads it then. A picker opened by name may have no answer object,
    // hence the test.
    if (_answer)
        _answer->setIdentity(refresher);
    nextStep();
}

// ---- The editor's include rows ------------------------------------------------------------------

EditModuleRefresherPage::Include::Include(EditModuleRefresherPage& page, ModuleRefresherAlter::Include& child)
    : EntryRecord(page, child), isOptional(*this, child.isOptional), _child(child)
{}

// False for an include marked as deleted. Its child stays in the record and its row in the grid,
// greyed, until it is marked present again.
bool EditModuleRefresherPage::Include::present() const { return _child.record().isPresent(); }

EditModuleRefresherPage::IncludeGrid::IncludeGrid(EditModuleRefresherPage& page)
    : GridEntry(page, com::String("Included {Module}"), 1), _page(page)
{}

// Returns pointers to rows that the page's _includes holds, in display order; the list there keeps
// its own order. The pointers are for immediate use and must not be kept beyond a change to
// _includes.
std::vector<EditModuleRefresherPage::Include*> EditModuleRefresherPage::IncludeGrid::rowsInOrder() const
{
    std::vector<Include*> rows;
    fabrication::EntryRecords_::Rows::Iterate walk(&_page._includes);
    // The rows come back as the base type. The cast holds because _includes is filled from
    // ModuleRefresherAlter::Include children, whose entry rows are of this class.
    while (fabrication::EntryRecord_* row = walk.next())
        rows.push_back(static_cast<Include*>(row));
    auto before = [](Include* a, Include* b) {
        return a->child().include.module.identifier.compare(b->child().include.module.identifier) < 0;
    };
    // A stable sort leaves rows with equal module identifiers in the order of the record, so they
    // don't change places from one redraw to the next.
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Looks among deleted rows too, which the un-delete link needs. The key is the identity of the
// included refresher, not that of the include itself.
EditModuleRefresherPage::Include* EditModuleRefresherPage::IncludeGrid::rowOf(std::int32_t refresher) const
{
    fabrication::EntryRecords_::Rows::Iterate walk(&_page._includes);
    while (fabrication::EntryRecord_* row = walk.next())
        if (static_cast<Include*>(row)->child().include.identity() == refresher)
            return static_cast<Include*>(row);
    return nullptr;
}

// Turns the grid's selection back into a row. The keys are refresher identities, as writeGrid sets
// them, and not positions, so the selection still fits after the rows are sorted anew. With
// several keys the first one counts.
EditModuleRefresherPage::Include* EditModuleRefresherPage::IncludeGrid::selectedRow() const
{
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    unsigned int key = 0;
    // No selection and an empty set of keys both give null, which callers must expect.
    if (!selection(keys) || !keys->first(key))
        return nullptr;
    return rowOf(static_cast<std::int32_t>(key));
}

void EditModuleRefresherPage::IncludeGrid::writeGrid(fabrication::GridWriter& writer)
{
    const std::vector<Include*> rows = rowsInOrder();
    // Returns before the header row, so an empty grid shows nothing but this text.
    if (rows.empty()) {
        writer.addRow();
        writer.writeTextCell(com::String("No includes"));
        return;
    }
    writer.addHeaderRow();
    // The three headings must stay in the order of the three cells written for each row below.
    for (const char* heading : {"{Module.identifier}", "{Module.name}", "{ModuleRefresherInclude.isOptional}"}) {
        writer.newCell();
        writer.writeText(com::String(heading));
    }
    for (Include* row : rows) {
        ModuleRefresherAlter::Include& child = row->child();
        // The identity given here is what selectedRow reads back and what refresherChosen selects
        // by, so all three must use the included refresher's identity.
        writer.addRowForIdentityAndObject(child.include.identity(), row, 0);
        writer.writeValueCellMaybeGreyed(!row->present(), child.include.module.identifier);
        writer.writeValueCellMaybeGreyed(!row->present(), child.include.module.name);
        // A deleted include can't have its optional flag edited, but it still gets a blank third
        // cell, so the row keeps its full width.
        if (row->present())
            writer.writeFieldCell(row->isOptional);
        else
            writer.writeTextCell(com::String(""));
    }
}

void EditModuleRefresherPage::IncludeGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writer.link(fabrication::noRight(), com::String("Add included {Module}"));
    writer.linkAction().bind(this, &IncludeGrid::addClicked);
    Include* row = selectedRow();
    // One link changes its meaning with the row. Without a selected row the Delete link is shown
    // but disabled; a present row enables it, and a deleted row gets Un-delete instead.
    if (row == nullptr || row->present()) {
        writer.link(fabrication::noRight(), com::String("Delete included {Module}"));
        writer.linkAction().bind(this, &IncludeGrid::deleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused && row != nullptr)});
    } else {
        writer.link(fabrication::noRight(), com::String("Un-delete included {Module}"));
        writer.linkAction().bind(this, &IncludeGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
}

// Sets or clears the presence mark of the selected row, and does nothing if there is no row or it
// already has that state. The child isn't removed from the record, so the change can be reversed.
void EditModuleRefresherPage::IncludeGrid::marked(bool present)
{
    Include* row = selectedRow();
    if (row == nullptr || row->present() == present)
        return;
    row->child().record().setPresent(present);
    _page.setFocusGrid(this, false);
    _page.refresh();
    // The menu is rebuilt after the mark has changed, because its link now has to offer the
    // opposite action.
    refreshMenu();
}

void EditModuleRefresherPage::IncludeGrid::addInclude()
{
    var::Identity* chosen = var::Identity::create(0);
    SelectModuleRefresherPage* page =
        SelectModuleRefresherPage::create(chosen, com::String(""), com::String("Include {}"), false);
    // chosen starts at 0 and is shared by the picker and the completion, as in addRecord of the
    // list's grid.
    startPageWithReturn(page, qv::Page::Completion(this, &IncludeGrid::chosenReturned), chosen);
}

void EditModuleRefresherPage::IncludeGrid::chosenReturned(qv::Page*, com::Object* answer, bool&)
{
    // An identity still at 0 means the picker was left without a choice, so no include is made for
    // it.
    if (auto* chosen = dynamic_cast<var::Identity*>(answer); chosen != nullptr && chosen->identity() != 0)
        refresherChosen(chosen->identity());
}

void EditModuleRefresherPage::IncludeGrid::refresherChosen(std::int32_t refresher)
{
    // A refresher never includes itself: the letter run would take that for a cycle.
    if (!_page.isAdding() && refresher == _page._refresher.identity())
        return;
    // The search covers children marked as deleted as well, so a refresher never gets a second
    // child in the same record through this method.
    ModuleRefresherAlter::Include* existing = nullptr;
    fabrication::RecordChildren<ModuleRefresherAlter, ModuleRefresherAlter::Include>::Iterate children(
        _page._refresher.includes);
    while (ModuleRefresherAlter::Include* child = children.next())
        if (child->include.identity() == refresher)
            existing = child;
    if (existing == nullptr) {
        ModuleRefresherAlter::Include* child = nullptr;
        _page._refresher.includes.addNew(child);
        child->record().setPresent(true);
        // The referred refresher is loaded and not just its number set, because the grid sorts by
        // and shows its module's identifier and name on the next redraw.
        child->include.loadReferred(refresher);
        child->isOptional.storage().set(0);
        // The grid walks _includes and not the record's children, so a child that was not added
        // here too would be kept without ever being shown.
        _page._includes.add(*child);
    } else {
        fabrication::EntryRecord_* row = nullptr;
        // Every child is expected to have its entry row. If one is missing, the record and the
        // grid have drifted apart, and going on would select a row that is not there.
        if (!_page._includes.findRecord(row, existing))
            throw e::Assertion("_includes.find(entry, alter)", __FILE__, __LINE__);
    }
    // Selects by refresher identity, the key the rows are written with, so the new or already
    // existing row is the highlighted one after the redraw.
    select(refresher, 0);
    _page.setFocusGrid(this, false);
    _page.refresh();
}

// ---- The editor ---------------------------------------------------------------------------------

EditModuleRefresherPage* EditModuleRefresherPage::create(var::Identity* identity)
{
    return com::autorelease(new EditModuleRefresherPage(identity));
}

EditModuleRefresherPage* EditModuleRefresherPage::addWithModule(var::Identity* module)
{
    // A new refresher can't be started here without a real module, so null and 0 are refused.
    if (module == nullptr || module->identity() == 0)
        throw e::Assertion("module", __FILE__, __LINE__);
    // Creating with null makes a page that adds. The module is merely remembered for now:
    // afterLoad puts it into the record, so it has to be set before the page loads.
    EditModuleRefresherPage* page = create(nullptr);
    page->_presetModule = module;
    return page;
}

EditModuleRefresherPage::EditModuleRefresherPage(var::Identity* identity)
    : EditRowPage(moduleRefresherFamily(), _refresher), _module(*this, _refresher.module),
      _shortName(*this, _refresher.shortName), _supersededBy(*this, _refresher.supersededBy),
      _refreshCount(*this, _refresher.refreshCount), _refreshType(*this, _refresher.refreshType),
      _includes(*this, _refresher.includes), _grid(*this)
{
    // The page always gets an identity object; a new one at 0 stands for a refresher that is still
    // to be added.
    setIdentity(identity != nullptr ? identity : var::Identity::create(0));
}

void EditModuleRefresherPage::dealloc()
{
    _presetModule.clear();
    EditRowPage::dealloc();
}

// Fills in the defaults of a new refresher after the load, which would otherwise come later and
// could replace them. An existing refresher keeps its stored values.
void EditModuleRefresherPage::afterLoad()
{
    if (!isAdding())
        return;
    // There is no preset when the editor was opened for adding in another way; the user then picks
    // the module on the form.
    if (_presetModule)
        _refresher.module.loadReferred(_presetModule->identity());
    // Together with the type set next, a new refresher starts out as due in 12 months.
    _refresher.refreshCount.storage().set(12);
    _refresher.refreshType.setItem(CHOICE(DueType, months));
}

void EditModuleRefresherPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    form.writeEntry(_module);
    form.writeEntry(_shortName);
    form.writeEntry(_supersededBy);
    form.writeHeading(com::String("Refresh in"));
    // A row of its own below the heading: written into the heading's cell, the count ran on from
    // the heading's last letter.
    form.newWideCell();
    // The count and its unit are written into one cell with a space between them, so that they
    // read as one phrase, such as 12 months.
    form.makeDocument(_refreshCount);
    form.writeText(com::String(" "));
    form.makeDocument(_refreshType);
    form.closeBlock();
    section.subheading(com::String("Included {Module|s}"));
    // Uses the same test as saveRule, so the explanation is on the form exactly when that rule
    // greys the save, and it names the row to delete.
    if (ModuleRefresherAlter::Include* itself = presentSelfInclude()) {
        section.writeFormat("A {ModuleRefresher} cannot include itself: delete the included %s %s to save.",
                            itself->include.module.identifier.displayText().text(),
                            itself->include.module.name.displayText().text());
        section.endParagraph();
    }
    section.writeGridEntry(_grid);
}

qv::Page* EditModuleRefresherPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // Both pickers get the entry's answer object, through which the choice comes back, and the
    // text typed so far as their first search.
    if (entry == &_module)
        return SelectModulePage::create(_module.selectionAnswer(), _module.text(), com::String("Select {}"), false);
    if (entry == &_supersededBy)
        return SelectModuleRefresherPage::create(_supersededBy.selectionAnswer(), _supersededBy.text(),
                                                 com::String("Superseded by {}"), false);
    return EditRowPage::pageFor(entry, action, argument);
}

bool EditModuleRefresherPage::allowsNull(fabrication::Entry* entry)
{
    // Of the entries on this page the short name is singled out as optional. afterStore then turns
    // its null into an empty string.
    if (entry == &_shortName)
        return true;
    return EditRowPage::allowsNull(entry);
}

// Replaces a null short name in the record with an empty string, so leaving the entry blank
// doesn't leave a null there.
void EditModuleRefresherPage::afterStore()
{
    if (_refresher.shortName.isNull())
        _refresher.shortName.setString(com::String(""));
}

// Finds the include that points back at the refresher being edited. Includes marked as deleted
// don't count, so deleting the row in the grid is enough to free the save.
ModuleRefresherAlter::Include* EditModuleRefresherPage::presentSelfInclude()
{
    // A refresher still being added has no identity yet, so no include can be pointing at it.
    if (isAdding())
        return nullptr;
    fabrication::RecordChildren<ModuleRefresherAlter, ModuleRefresherAlter::Include>::Iterate children(
        _refresher.includes);
    while (ModuleRefresherAlter::Include* child = children.next())
        if (child->record().isPresent() && child->include.identity() == _refresher.identity())
            return child;
    return nullptr;
}

// An include of the refresher itself (from an import or an older database) would stop every
// letter run: the save waits until it is deleted.
fabrication::LinkRule EditModuleRefresherPage::saveRule()
{
    // Adds a condition to the base page's rule instead of replacing it, so whatever greys the save
    // there still does.
    return EditRowPage::saveRule().greyedIf(
        presentSelfInclude() != nullptr,
        com::String("The {ModuleRefresher} includes itself: delete that include first."));
}

// ---- The view -----------------------------------------------------------------------------------

ViewModuleRefresherPage::ModuleRefresherQuery::ModuleRefresherQuery()
    : ArchivedQuery(t::ModuleRefresher), module(*this, c::ModuleRefresher_module),
      refreshCount(*this, c::ModuleRefresher_refreshCount), refreshType(*this, c::ModuleRefresher_refreshType),
      shortName(*this, c::ModuleRefresher_shortName), supersededBy(*this, c::ModuleRefresher_supersededBy)
{}

ViewModuleRefresherPage::ModuleRefresherQuery::~ModuleRefresherQuery() = default;

// The sorts reach through the included refresher to its module, since an include has no identifier
// or name of its own. Equal names are ordered by identifier.
ViewModuleRefresherPage::IncludedGrid::Rows::Rows()
    : Query(t::ModuleRefresherInclude), include(*this, c::ModuleRefresherInclude_include),
      isOptional(*this, c::ModuleRefresherInclude_isOptional), refresher(*this, c::ModuleRefresherInclude_refresher),
      byIdentifier(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
      byIdentifierTerm(byIdentifier, include.module.identifier),
      byName(*this, com::String("{Module.name}"), com::Atom::intern("name")), byNameTerm(byName, include.module.name),
      byNameThenIdentifier(byName, include.module.identifier)
{}

ViewModuleRefresherPage::IncludedGrid::Rows::~Rows() = default;

ViewModuleRefresherPage::IncludedGrid::IncludedGrid(ViewModuleRefresherPage& page)
    : SimpleGridEntry(page, com::String("{ModuleRefresher}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.include);
    addColumn(query.isOptional);
}

// Starts from the family's rights on each call and greys three of them in this grid's own member.
// The member is needed because the method returns a reference, which a local object could not
// outlive.
const fabrication::GridLinkRights& ViewModuleRefresherPage::IncludedGrid::linkRights()
{
    _rights = moduleRefresherFamily().linkRights();
    // The includes are changed in the refresher's editor, not here.
    const char* inEditor = "The included {ModuleRefresher|s} are changed in the {ModuleRefresher}'s editor.";
    _rights.grey(fabrication::GridLinkRights::Add, inEditor);
    _rights.grey(fabrication::GridLinkRights::Edit, inEditor);
    _rights.grey(fabrication::GridLinkRights::Delete, inEditor);
    return _rights;
}

// Opens the refresher behind an include row. The identity received is that of the include: if row
// 31 includes refresher 7, the page opened is that of 7.
void ViewModuleRefresherPage::IncludedGrid::viewRecord(var::Identity* identity)
{
    if (identity == nullptr)
        return;
    // A row stands for the refresher it includes.
    Rows row;
    row.addIdentityEquals(identity->identity());
    row.select();
    fabrication::QueryClosing closing(row);
    // If the row has gone in the meantime, or refers to nothing, no page is opened.
    if (row.fetch() && !row.include.isNull())
        startPage(ViewModuleRefresherPage::create(row.include.identity()));
}

ViewModuleRefresherPage* ViewModuleRefresherPage::create(std::int32_t refresher)
{
    return com::autorelease(new ViewModuleRefresherPage(refresher));
}

ViewModuleRefresherPage::ViewModuleRefresherPage(std::int32_t refresher)
    : ViewRowPage(moduleRefresherFamily(), var::Identity::create(refresher)), _grid(*this)
{}

void ViewModuleRefresherPage::writeBody(fabrication::SectWriter& section)
{
    ModuleRefresherQuery query;
    // Loaded on each draw, so the page shows the stored values of that moment, for example after a
    // return from the editor.
    query.load(shown()->identity());
    loadHeader(query);
    _detail = com::String::formatted("%s %s", query.module.identifier.displayText().text(),
                                     query.module.name.displayText().text());
    {
        // The form has a block of its own so that it is finished, by its destructor, before the
        // subheading and the grid are written to the same section.
        fabrication::FormWriter form(section, false);
        form.writeReferValueWithLabel(query.module);
        form.writeValueWithLabel(query.shortName);
        form.writeReferValueWithLabel(query.supersededBy);
        form.writeHeading(com::String("Refresh in"));
        form.writeWideText(com::String::formatted("%s %s", query.refreshCount.displayText().text(),
                                                  query.refreshType.displayText().text()));
    }
    section.subheading(com::String("Included {Module|s}"));
    // The grid's query outlives a draw, so its old condition is cleared before the new one is
    // added. Otherwise the conditions would pile up with each redraw.
    _grid.query.Where::clear();
    _grid.query.addReferEquals(_grid.query.refresher, shown()->identity());
    section.writeGridEntry(_grid);
}

// ---- The delete page ----------------------------------------------------------------------------

DeleteModuleRefresherPage* DeleteModuleRefresherPage::create(var::Identity* identity)
{
    return com::autorelease(new DeleteModuleRefresherPage(identity));
}

DeleteModuleRefresherPage::DeleteModuleRefresherPage(var::Identity* identity)
    : DeleteRowPage(moduleRefresherFamily(), _refresher)
{
    setIdentity(orNewRow(identity));
}

void DeleteModuleRefresherPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(_refresher.module.identifier);
    form.writeValueWithLabel(_refresher.module.name);
}

void DeleteModuleRefresherPage::writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                                           const com::String&)
{
    // Shows the same module identifier and name as the question, then closes the form's block so
    // that the headings below stand outside it.
    writeQuestion(section, form);
    form.closeBlock();
    const std::int32_t refresher = _refresher.identity();
    // All three reasons are written with their counts, even a count of 0, so the user sees from
    // the numbers which of them holds the refresher back.
    section.heading(
        com::String::formatted("Unable to delete while superseding %d {ModuleRefresher|s}.",
                               refresherCountOf(t::ModuleRefresher, c::ModuleRefresher_supersededBy, refresher)));
    // The suggestion's module column is matched with the refresher's own identity, as in the other
    // two counts, and not with the identity of its module.
    section.heading(com::String::formatted(
        "Unable to delete while %d {RefresherLetterSuggestion|s} exist.",
        refresherCountOf(t::RefresherLetterSuggestion, c::RefresherLetterSuggestion_module, refresher)));
    section.heading(com::String::formatted(
        "Unable to delete while included in %d {ModuleRefresher|s} exist.",
        refresherCountOf(t::ModuleRefresherInclude, c::ModuleRefresherInclude_include, refresher)));
}

// ---- The names ----------------------------------------------------------------------------------

void registerModuleRefresherPages()
{
    PageFactories::addPage("ManageModuleRefreshersPage",
                           [](const PageArguments&) -> qv::Page* { return ManageModuleRefreshersPage::create(); });
    PageFactories::addPage("SelectModuleRefresherPage", [](const PageArguments& given) -> qv::Page* {
        // The cast gives null if no object or one of another type was passed; the picker then runs
        // without an answer object, which its methods allow for.
        return SelectModuleRefresherPage::create(dynamic_cast<var::Identity*>(given.object),
                                                 com::String(given.text.c_str()), com::String(given.caption.c_str()),
                                                 false);
    });
    PageFactories::addPage("ViewModuleRefresherPage", [](const PageArguments& given) -> qv::Page* {
        return ViewModuleRefresherPage::create(given.number);
    });
    PageFactories::addPage("EditModuleRefresherPage", [](const PageArguments& given) -> qv::Page* {
        // The editor gets a fresh identity object made from the number, and the number 0 opens it
        // for adding.
        return EditModuleRefresherPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("DeleteModuleRefresherPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteModuleRefresherPage::create(var::Identity::create(given.number));
    });
}
