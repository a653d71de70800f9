/*
 * Runs the grids of modules and units of study on the event edit page: writing, sorting, menus,
 * adding through a picker page, deleting, bulk entry and moving. At each write a grid takes its
 * rows from the entry records handed to it, picks them by type or unit, and sorts them by the mode
 * the delegate holds. Menu actions work on the highlighted rows, change the event's child records,
 * then rewrite single rows or refresh the page. Deleting clears a record's present flag, so the
 * row stays, greyed, and can be un-deleted.
 */
#include "Events/EditEventModules.h"

#include <algorithm>

#include "Events/EditEventBulk.h"
#include "Events/EditEventPage.h"
#include "Events/SelectUnitOfStudyEnrolmentsPage.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "core/comException.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"

namespace {

// Why a link of the page cannot be followed now, beside its right.
const char* const ModulesOnly = "Highlight modules only: a unit of study is moved with its modules.";
const char* const UnitsOnly = "Highlight units of study only.";
// Goes with the delete link when a highlighted, present unit has rows in sortedModules.
const char* const HoldsModules = "The unit of study holds modules: move them out of it first.";

}  // namespace

namespace editeventmodules {

namespace {

constexpr int NameIndent = 20;
// The levels of the unit-of-study grid's rows: a unit, and a module grouped under one or none.
constexpr int UnitLevel = 1;
// Writing and selecting must agree on the levels: addRowForObject stores a row with its level, and
// selectRows asks for the same object at the same level.
constexpr int ModuleLevel = 2;
// The name cells are clipped behind "..." beyond this width rather than wrapped.
constexpr int NameNoWrap = 300;

// 0 stands for no refer: sortedModules skips it when it looks for a module's unit, and a picker's
// identity is compared with it without a separate null test.
std::int32_t identityOf(const fabrication::ReferValue& refer) { return refer.isNull() ? 0 : refer.identity(); }

// The first comparison that tells the two apart decides; equal when none does.
int compareIdentities(std::int32_t one, std::int32_t other) { return one < other ? -1 : one > other ? 1 : 0; }

// A new set for a picker's answer.
com::Retained<adt::Set<unsigned int>> emptyAnswer()
{
    com::Retained<adt::Set<unsigned int>> answer;
    answer.adopt(new adt::Set<unsigned int>);
    return answer;
}

// The picker's answer when it completed with something chosen; null for a cancel or an empty set.
const adt::Set<unsigned int>* chosenIn(com::Object* answer, bool accepted)
{
    auto* chosen = dynamic_cast<adt::Set<unsigned int>*>(answer);
    unsigned int first = 0;
    // first() is asked just for whether the set holds anything; the value it delivers is not used.
    // A null answer, or one of another class, fails the cast and counts as nothing chosen.
    return accepted && chosen != nullptr && chosen->first(first) ? chosen : nullptr;
}

// The block of the written grid that stands for the row; null when the grid has none.
qv::Block* blockOf(qv::Grid* grid, const com::Object* row)
{
    if (grid == nullptr)
        return nullptr;
    // Matches by the address of the object given to addRowForObject, so the place the sort gave
    // the row does not matter.
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && block->parameterObject() == row)
            return block;
    return nullptr;
}

// The highlighted rows of the grid, in grid order, as objects of the class asked for.
template <class Row>
std::vector<Row*> highlighted(qv::Grid* grid)
{
    std::vector<Row*> rows;
    if (grid == nullptr)
        return rows;
    // The cast separates mixed rows: in the unit-of-study grid, a selection of one unit and two
    // modules gives one row when asked for UnitOfStudy and two when asked for Module.
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && block->selected())
            if (Row* row = dynamic_cast<Row*>(block->parameterObject()))
                rows.push_back(row);
    return rows;
}

// The rows become the grid entry's selection, found again by their objects and levels after the
// rebuild.
template <class LevelOf>
void selectObjects(fabrication::GridEntry& grid, const std::vector<com::Object*>& rows, LevelOf levelOf)
{
    com::Retained<qv::GridSelection::Items> items = qv::GridSelection::Items::create();
    for (com::Object* row : rows)
        items->addObject(row, levelOf(row));
    // The selection is in place before the refresh, so the rebuilt grid can look it up. A grid
    // entry without a page gets the selection and no refresh.
    grid.setSelectionItems(items);
    if (qv::Page* page = grid.page())
        page->refresh();
}

// "{<choice>.<item>}": the caption of a choice item.
com::String itemCaption(framework::ModelOfChoiceItem* item)
{
    // An item X of choice C gives "{C.X}"; without a choice the part before the dot is empty, as
    // in "{.X}".
    const char* choice = item->choice() != nullptr ? com::Atom::text(item->choice()->name()) : "";
    return com::String::formatted("{%s.%s}", choice, com::Atom::text(item->name()));
}

}  // namespace

namespace {

// What the orders of module and unit rows compare, in the order they compare it.
struct SortKeys {
    // The references point into the row's record, so a SortKeys must not outlive it. moduleBefore
    // and unitBefore build a pair for one comparison and drop it.
    const fabrication::StringValue& identifier;
    const fabrication::StringValue& name;
    const fabrication::DateValue& date;
    const fabrication::DateValue& proposedStart;
    const fabrication::DateValue& proposedEnd;
    // The last tie-break. It is 0 for a null enrolment, so two rows without an enrolment can still
    // compare equal.
    std::int32_t identity;
};

// The mode picks the first key; identifier, enrolment date and identity then break ties in that
// order. Take two rows sorted by date that both start on day 3 and end on day 9: start and end
// give 0, so the identifiers decide. If these and the enrolment dates match too, identities 12 and
// 40 put 12 first.
bool keysBefore(int sortMode, const SortKeys& a, const SortKeys& b)
{
    int order = 0;
    switch (sortMode) {
    // Leaves order at 0, so the identifier comparison after the switch becomes the first key.
    case EditEventDelegate::SortByIdentifier: break;
    case EditEventDelegate::SortByName: order = a.name.compare(b.name); break;
    case EditEventDelegate::SortByDate:
        order = a.proposedStart.compare(b.proposedStart);
        if (order == 0)
            order = a.proposedEnd.compare(b.proposedEnd);
        break;
    default: throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }
    if (order == 0)
        order = a.identifier.compare(b.identifier);
    if (order == 0)
        order = a.date.compare(b.date);
    if (order == 0)
        order = compareIdentities(a.identity, b.identity);
    // Strictly less: equal rows give false both ways round, as the standard sorts require of their
    // comparison.
    return order < 0;
}

// The braces fill SortKeys by position, so the order here must follow its fields. Two strings or
// two dates exchanged would still compile and sort by the wrong key.
SortKeys keysOf(const EventAlter::Module& row)
{
    const ModuleEnrolmentRefer& enrolment = row.moduleEnrolment;
    return {enrolment.module.identifier, enrolment.module.name, enrolment.moduleDate,
            row.proposedStartDate,       row.proposedEndDate,   identityOf(enrolment)};
}

SortKeys keysOf(const EventAlter::UnitOfStudy& row)
{
    const UnitOfStudyEnrolmentRefer& enrolment = row.unitOfStudyEnrolment;
    return {enrolment.unitOfStudy.identifier,
            enrolment.unitOfStudy.name,
            enrolment.unitOfStudyDate,
            row.proposedStartDate,
            row.proposedEndDate,
            identityOf(enrolment)};
}

}  // namespace

bool moduleBefore(int sortMode, const EventAlter::Module& one, const EventAlter::Module& other)
{
    return keysBefore(sortMode, keysOf(one), keysOf(other));
}

bool unitBefore(int sortMode, const EventAlter::UnitOfStudy& one, const EventAlter::UnitOfStudy& other)
{
    return keysBefore(sortMode, keysOf(one), keysOf(other));
}

}  // namespace editeventmodules

using namespace editeventmodules;

// ---- The rows -----------------------------------------------------------------------------------

EditEventDelegate::UnitOfStudy::UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record)
    : EntryRecord(page, record), _child(record)
{}

// The flag on the child record is the row's deleted state: markSelected changes it, and the row
// writers grey the texts by it.
bool EditEventDelegate::UnitOfStudy::present() const { return _child.record().isPresent(); }

EditEventDelegate::Module::Module(EditEventPage& page, EventAlter::Module& record)
    : EntryRecord(page, record), _child(record)
{}

bool EditEventDelegate::Module::present() const { return _child.record().isPresent(); }

// ---- The module grid ----------------------------------------------------------------------------

EditEventDelegate::ModuleGrid::ModuleGrid(EditEventDelegate& delegate, com::Retained<Folder::List>& folders,
                                          fabrication::EntryRecords_& modules, Item* type)
    : GridEntry(delegate.page(), com::String("{ModuleEvent.moduleEnrolment}"), 0), _delegate(delegate),
      _folders(folders), _modules(modules), _type(type)
{
    // Tested before itemCaption, which reads the item at once.
    if (type == nullptr)
        throw e::Assertion("type", __FILE__, __LINE__);
    _title = itemCaption(type);
}

EditEventPage& EditEventDelegate::ModuleGrid::page() const { return _delegate.page(); }

// This version just throws, so a grid that offers bulk entry in its menu needs its own, and its
// own applyBulk as well.
EditEventBulk* EditEventDelegate::ModuleGrid::makeBulkLightbox() { throw e::ShouldNotGetHere(__FILE__, __LINE__); }

void EditEventDelegate::ModuleGrid::applyBulk(Module&, EditEventBulk&)
{
    throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

// A row belongs to the grid whose type its record carries, so setting another type on the record
// takes the row out of this grid at the next write.
bool EditEventDelegate::ModuleGrid::acceptsRow(Module& row) { return row.child().type.is(_type); }

void EditEventDelegate::ModuleGrid::moveRow(Module& row, Item* type)
{
    // The type is set first, so typeAssigned finds the record with its new type.
    row.child().type.setItem(type);
    row.typeAssigned(type);
}

// Nothing is sorted here: the refresh has the grid written again, and sortedRows orders the rows
// during that write.
void EditEventDelegate::ModuleGrid::sortAgain() { page().refresh(); }

void EditEventDelegate::ModuleGrid::sortChanged()
{
    const int mode = _sortOption.selectedValue();
    // Stops an unknown value before it reaches the delegate, where it would make the later calls
    // of sortedRows throw.
    if (mode != SortByDate && mode != SortByIdentifier && mode != SortByName)
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    _delegate.setSortMode(mode);
}

// Rows marked deleted count too, as present() is not asked. A section whose last module was
// deleted therefore stays on the page, where that module can be un-deleted.
bool EditEventDelegate::ModuleGrid::isEmpty()
{
    for (Module* row : rowsOf<Module>(_modules, "module!=0"))
        if (acceptsRow(*row))
            return false;
    return true;
}

std::vector<EditEventDelegate::Module*> EditEventDelegate::ModuleGrid::sortedRows()
{
    std::vector<Module*> rows;
    for (Module* row : rowsOf<Module>(_modules, "module!=0"))
        if (acceptsRow(*row))
            rows.push_back(row);
    const int mode = _delegate.sortMode();
    // Tested here as well as in keysBefore, because sorting no rows or a single one makes no
    // comparison and would let a wrong mode pass unnoticed.
    if (mode != SortByDate && mode != SortByIdentifier && mode != SortByName)
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    // Stable, so rows that compare equal keep the order in which the records delivered them.
    std::stable_sort(rows.begin(), rows.end(),
                     [mode](Module* a, Module* b) { return moduleBefore(mode, a->child(), b->child()); });
    return rows;
}

void EditEventDelegate::ModuleGrid::writeSection(fabrication::SectWriter& writer)
{
    writer.subheadingFormat("%s {Module|s}", _title.text());
    writer.writeGridEntry(*this);
}

// With always false and no row of the type, the section shrinks to one Add link. Once a row is
// added isEmpty gives false, and the next write shows the whole grid.
void EditEventDelegate::ModuleGrid::writeSectionOrAddLink(fabrication::SectWriter& writer, bool always)
{
    if (always || !isEmpty()) {
        writeSection(writer);
        return;
    }
    writer.linkLineFormat(fabrication::noRight(), "Add %s {Module|s}", _title.text());
    // The action is bound to the link the writer reports as its last, so no other link may be
    // written between the Add line and this step.
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &ModuleGrid::addLine);
}

void EditEventDelegate::ModuleGrid::writeGrid(fabrication::GridWriter& writer)
{
    const bool footer = hasFooter();
    // Loaded on the first write that finds no list and kept for later ones, so sorting or
    // refreshing does not load the folders again. An enrolment without a course asks for identity
    // 0.
    if (!_folders) {
        _folders.adopt(new Folder::List);
        _folders->load(identityOf(_delegate.record().enrolment.course));
    }
    const std::vector<Module*> rows = sortedRows();
    // Without rows the footer decides the shape: no footer gives a single line without headers,
    // while a footer keeps the headers above it.
    if (rows.empty() && !footer) {
        writer.addRow();
        writer.writeTextCell(com::String("No {Module|s}."));
        return;
    }
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{Module.identifier}"));
    writer.writeTextCell(com::String("{Module.name}"));
    writeHeaders(writer);
    if (rows.empty()) {
        writer.addRow();
        writer.newCellSpan(2, 1);
        writer.writeText(com::String("No {Module|s}."));
        // Needs no test of footer, since an empty grid without one has already returned.
        writeFooter(writer);
        return;
    }
    // A folder's heading row before its first module row; the rows no folder of the course holds
    // (all of them for a course without folders) follow under a group of their own.
    std::vector<bool> placed(rows.size(), false);
    // The heading goes in the second cell, in the name column. The fixed caption passes through
    // writeText, which resolves its braces; a folder's name is written as stored, so braces in it
    // are not taken for a template.
    auto heading = [&writer](const com::String& name, bool localized) {
        writer.addRow();
        writer.newCell();
        writer.newCell();
        writer.setPlainFont();
        if (localized)
            writer.writeText(name);
        else
            writer.write()->textString(name);
    };
    Folder::List::Iterate folders(_folders.get());
    Folder* folder = nullptr;
    // Walks the sorted rows once per folder, so the sort order holds within a folder. With folders
    // 5 and 7 and sorted rows A in 5, B in none, C in 5 and D in 9, the first pass writes a
    // heading, A and C, the second writes nothing, and the loop after this one puts B and D in the
    // last group.
    while (folders.next(folder)) {
        bool headed = false;
        for (size_t at = 0; at < rows.size(); ++at) {
            if (placed[at] || identityOf(rows[at]->child().moduleEnrolment.folder) != folder->identity)
                continue;
            if (!headed)
                heading(folder->name, false);
            headed = true;
            // Marks the row as written, so the last loop does not write it a second time.
            placed[at] = true;
            writer.addRowForObject(rows[at], 0);
            writeRow(writer, *rows[at]);
        }
    }
    bool headed = false;
    for (size_t at = 0; at < rows.size(); ++at) {
        if (placed[at])
            continue;
        if (!headed)
            heading(com::String("Not in a {CourseFolder}"), true);
        headed = true;
        writer.addRowForObject(rows[at], 0);
        writeRow(writer, *rows[at]);
    }
    if (footer)
        writeFooter(writer);
}

// Writes cells into a row the caller has opened, which lets writeGrid and rewriteRow share it. A
// column added in writeHeaders needs its cell in writeCells.
void EditEventDelegate::ModuleGrid::writeRow(fabrication::GridWriter& writer, Module& row)
{
    const bool present = row.present();
    ModuleRefer& module = row.child().moduleEnrolment.module;
    writer.writeValueCellMaybeGreyed(!present, module.identifier);
    writer.newIndentedCell(NameIndent);
    writer.writeValueMaybeGreyed(!present, module.name);
    writer.setNoWrap(NameNoWrap);
    writeCells(writer, row, present);
}

// Gives false when the written grid has no block for the row, or there is no written grid. The
// record's change is kept even so and shows when the grid is next written.
bool EditEventDelegate::ModuleGrid::rewriteRow(Module& row)
{
    qv::Block* block = blockOf(grid(), &row);
    if (block == nullptr)
        return false;
    row.releaseFields();
    fabrication::GridWriter::rewriteRow(*this, *block, [&](fabrication::GridWriter& writer) { writeRow(writer, row); });
    return true;
}

std::vector<EditEventDelegate::Module*> EditEventDelegate::ModuleGrid::selectedRows() const
{
    return highlighted<Module>(grid());
}

void EditEventDelegate::ModuleGrid::selectRows(const std::vector<Module*>& rows)
{
    // Level 0 is what writeGrid passes to addRowForObject for module rows, and the selection has
    // to name the same level.
    selectObjects(*this, std::vector<com::Object*>(rows.begin(), rows.end()), [](com::Object*) { return 0; });
}

// Changes the caption alone; acceptsRow goes on comparing with the type given at construction.
void EditEventDelegate::ModuleGrid::retitle(Item* item) { _title = itemCaption(item); }

void EditEventDelegate::ModuleGrid::writeMoveChoice(qv::Elect& elect, Item* item, Item* current)
{
    // Leaves before the setters when no item was added, because they carry no index and act on the
    // item added last.
    if (item == nullptr || !elect.addItem(framework::localize(itemCaption(item))))
        return;
    elect.setItemObject(item);
    elect.setItemClosure(qv::Elect::Action(this, &ModuleGrid::moveChosen));
    // The item passed as current stays in the list but cannot be chosen.
    elect.setItemEnabled(item != current);
}

void EditEventDelegate::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writer.setTitle(com::String::formatted("%s {Module|s}", _title.text()));
    // The two counts tell the kinds of selection apart. With 3 rows highlighted, 3 present gives
    // Delete alone and 0 present gives Un-delete alone. With 1 present both appear: Delete in the
    // singular, and Un-delete in the plural because 1 + 1 is less than 3.
    int selected = 0;
    int present = 0;
    for (Module* row : selectedRows()) {
        ++selected;
        present += row->present() ? 1 : 0;
    }
    writer.link(fabrication::noRight(), com::String("Add {Module|s}"));
    writer.linkAction().bind(this, &ModuleGrid::addClicked);
    if (offersBulkEntry()) {
        writer.link(fabrication::noRight(), com::String("Bulk Entry"));
        writer.linkAction().bind(this, &ModuleGrid::bulkClicked);
        // Counts the present rows, as bulkEntry and applyBulkEntry pass over deleted ones. Moving,
        // below, counts the whole selection, since moveTo takes deleted rows along.
        writer.setLinkEnabled({fabrication::rowsHighlighted(focused, present)});
    }
    if (_delegate.canMoveModules()) {
        writer.linkWithClose(fabrication::noRight(), false, com::String("Move To"));
        writer.linkAction().bind(this, &ModuleGrid::moveClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused, selected)});
    }
    bool undelete = true;
    // With nothing highlighted Delete is still listed, and 0 < 0 then keeps Un-delete off the
    // menu.
    if (selected == 0 || present > 0) {
        writer.linkFormat(fabrication::noRight(), "Delete {Module%s}", present >= 2 ? "|s" : "");
        writer.linkAction().bind(this, &ModuleGrid::deleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused, present)});
        undelete = present < selected;
    }
    if (undelete) {
        writer.linkFormat(fabrication::noRight(), "Un-delete {Module%s}", present + 1 < selected ? "|s" : "");
        writer.linkAction().bind(this, &ModuleGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    // The option outlives one writing of the menu, so it is filled once; filling it each time
    // would repeat the three items.
    if (!_sortFilled) {
        _sortOption.addItem(SortByIdentifier, framework::localize(com::String("{Module.identifier}")));
        _sortOption.addItem(SortByName, framework::localize(com::String("{Module.name}")));
        _sortOption.addItem(SortByDate, framework::localize(com::String("Dates")));
        _sortFilled = true;
    }
    // Set from the delegate at each writing, as the mode is kept there and may have changed since
    // this menu was last written.
    _sortOption.selectByValue(_delegate.sortMode());
    writer.option(com::String("Sort by"), _sortOption);
    writer.optionAction().bind(this, &ModuleGrid::sortMenuChanged);
    // Proposed dates can change after the rows were sorted, and the rows keep their places until
    // the next write, so this order alone gets a link to sort anew.
    if (_delegate.sortMode() == SortByDate) {
        writer.link(fabrication::noRight(), com::String("Sort again"));
        writer.linkAction().bind(this, &ModuleGrid::sortAgainClicked);
    }
}

// ---- The module grid's actions ------------------------------------------------------------------

void EditEventDelegate::ModuleGrid::add()
{
    // One set goes both to the picker and to the page return, so the identities chosen there reach
    // chosenReturned as its answer.
    com::Retained<adt::Set<unsigned int>> answer = emptyAnswer();
    EditEventAlter& event = page().record;
    SelectModuleEnrolmentsPage* picker = SelectModuleEnrolmentsPage::create(identityOf(event.enrolment), answer,
                                                                            com::String("Add {} to {Event}"), false);
    startPageWithReturn(picker, qv::Page::Completion(this, &ModuleGrid::chosenReturned), answer);
}

void EditEventDelegate::ModuleGrid::chosenReturned(qv::Page*, com::Object* answer, bool& accepted)
{
    // A cancelled or empty choice ends here, with event, focus and selection unchanged.
    if (const adt::Set<unsigned int>* chosen = chosenIn(answer, accepted))
        modulesChosen(*chosen);
}

// Ends with one selected row for each chosen enrolment. An enrolment the event already has, under
// whatever type, is moved into this grid; another gets a new record. Searching all the event's
// modules, and not just the rows this grid accepts, keeps an enrolment from being added to the
// event a second time.
void EditEventDelegate::ModuleGrid::modulesChosen(const adt::Set<unsigned int>& chosen)
{
    EditEventAlter& event = page().record;
    std::vector<Module*> rows;
    adt::Set<unsigned int>::Iterate walk(&chosen);
    unsigned int identity = 0;
    while (walk.next(identity)) {
        const auto moduleEnrolment = static_cast<std::int32_t>(identity);
        EventAlter::Module* existing = nullptr;
        decltype(event.modules)::Iterate children(event.modules);
        // The walk goes on to the end of the list, but the first match is the one kept.
        while (EventAlter::Module* child = children.next())
            if (existing == nullptr && identityOf(child->moduleEnrolment) == moduleEnrolment)
                existing = child;
        Module* module = nullptr;
        if (existing != nullptr) {
            // The row moves into this grid; a row deleted on the page stays deleted.
            fabrication::EntryRecord_* entry = nullptr;
            // The event's record and its row on the page are separate objects. findRecord leads
            // from the one to the other, and a miss means that the two lists no longer agree.
            if (!_modules.findRecord(entry, existing))
                throw e::Assertion("_modules.findRecord(entry, value)", __FILE__, __LINE__);
            module = dynamic_cast<Module*>(entry);
            if (module == nullptr)
                throw e::Assertion("module!=0", __FILE__, __LINE__);
            existing->type.setItem(_type);
            rowAdded(*existing);
        } else {
            EventAlter::Module* child = nullptr;
            // The order of these steps counts. The record is marked present and its enrolment
            // loaded before makeRecordEntries builds the row on it, and initModuleRow runs before
            // the type is set, so whatever type it may leave there gives way to this grid's.
            event.modules.addNew(child);
            child->record().setPresent(true);
            child->moduleEnrolment.loadReferred(moduleEnrolment);
            fabrication::EntryRecord_* entry = nullptr;
            _modules.makeRecordEntries(entry, child);
            module = dynamic_cast<Module*>(entry);
            if (module == nullptr)
                throw e::Assertion("entry->as<Module>(module)", __FILE__, __LINE__);
            _delegate.initModuleRow(*child);
            child->type.setItem(_type);
            rowAdded(*child);
            // Comes after the record is filled; typeAssigned follows once the row's entries are
            // prepared.
            module->prepareEntries();
            module->typeAssigned(_type);
        }
        rows.push_back(module);
    }
    // Done after the loop, so the rows of one answer are selected together. selectRows also
    // refreshes the page, and that write brings the new rows into the grid.
    page().setFocusGrid(this, false);
    selectRows(rows);
    rowsChanged();
}

void EditEventDelegate::ModuleGrid::markSelected(bool present)
{
    {
        // One relayout of the page for all the rows written again, when the lock ends.
        qv::Glyph::PaintLock lock(grid());
        // Declared after the lock and so destroyed before it: objects autoreleased while rows are
        // rewritten are let go before the page is laid out.
        com::AutoreleaseScope scope;
        for (Module* row : selectedRows()) {
            // Rows already in the wanted state are left alone: of 2 present rows and 1 deleted
            // one, deleting rewrites 2 and un-deleting rewrites 1.
            if (row->present() == present)
                continue;
            row->child().record().setPresent(present);
            rewriteRow(*row);
        }
    }
    // The highlight is the same but the present counts behind Delete and Un-delete have changed,
    // so the menu has to be brought up to date.
    refreshMenu();
    rowsChanged();
}

void EditEventDelegate::ModuleGrid::bulkEntry()
{
    // The lightbox gathers the present rows among those highlighted. applyBulkEntry reads the
    // highlight afresh and tests present() again, so a change to the condition here belongs there
    // too.
    com::Retained<EditEventBulk> bulk = makeBulkLightbox();
    for (Module* row : selectedRows())
        if (row->present())
            bulk->gather(row->child());
    page().showLightboxForAnswer(bulk, qv::Lightbox::Completion(this, &ModuleGrid::bulkClosed), nullptr, nullptr);
}

void EditEventDelegate::ModuleGrid::bulkClosed(qv::Lightbox* lightbox, com::Object*, bool& accepted)
{
    auto* bulk = dynamic_cast<EditEventBulk*>(lightbox);
    // A lightbox closed without acceptance changes no row.
    if (accepted && bulk != nullptr)
        applyBulkEntry(*bulk);
}

void EditEventDelegate::ModuleGrid::applyBulkEntry(EditEventBulk& bulk)
{
    // The rows' own refreshes wait for the last row: one rebuild follows them all.
    EditEventPage& host = page();
    // Both ways out below call releaseRefreshes. Without the call in the handler, an exception
    // from applyBulk or afterBulk would leave the page's refreshes suppressed.
    host.setRefreshSuppressed(true);
    try {
        for (Module* row : selectedRows())
            if (row->present())
                applyBulk(*row, bulk);
        // Runs while refreshes are still held back, so its changes fall under the same rebuild as
        // the rows'.
        afterBulk(bulk);
    } catch (...) {
        host.releaseRefreshes();
        throw;
    }
    host.releaseRefreshes();
}

void EditEventDelegate::ModuleGrid::moveClicked(qv::Link* link)
{
    // The list is filled by writeMoveChoices. Items added through writeMoveChoice carry their type
    // as the object, and choosing one leads through moveChosen to moveTo.
    qv::Elect* elect = qv::Elect::create();
    writeMoveChoices(*elect);
    showElect(elect, link);
}

void EditEventDelegate::ModuleGrid::moveChosen(int, com::Object* object)
{
    auto* item = dynamic_cast<Item*>(object);
    if (item != nullptr)
        moveTo(item);
}

void EditEventDelegate::ModuleGrid::moveTo(Item* type)
{
    // The selection is read once, before the first row changes type, so the delegate's moveModules
    // gets exactly the rows that were moved. The refresh comes last, when records and delegate are
    // both up to date.
    std::vector<Module*> moved = selectedRows();
    for (Module* row : moved)
        moveRow(*row, type);
    _delegate.moveModules(type, moved);
    page().refresh();
}

// ---- The unit-of-study grid ---------------------------------------------------------------------

EditEventDelegate::UnitOfStudyGrid::UnitOfStudyGrid(EditEventDelegate& delegate,
                                                    fabrication::EntryRecords_& unitsOfStudy,
                                                    fabrication::EntryRecords_& modules)
    : GridEntry(delegate.page(), com::String("{UnitOfStudy}"), 0), _delegate(delegate), _unitsOfStudy(unitsOfStudy),
      _modules(modules)
{}

EditEventPage& EditEventDelegate::UnitOfStudyGrid::page() const { return _delegate.page(); }

void EditEventDelegate::UnitOfStudyGrid::writeSection(fabrication::SectWriter& writer)
{
    writer.subheading(com::String("{UnitOfStudy|s}"));
    writer.writeGridEntry(*this);
}

std::vector<EditEventDelegate::UnitOfStudy*> EditEventDelegate::UnitOfStudyGrid::sortedUnits()
{
    std::vector<UnitOfStudy*> rows = rowsOf<UnitOfStudy>(_unitsOfStudy, "unitOfStudy!=0");
    const int mode = _delegate.sortMode();
    // Catches an unknown mode even when there are too few units for the sort to compare any.
    if (mode != SortByDate && mode != SortByIdentifier && mode != SortByName)
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    std::stable_sort(rows.begin(), rows.end(),
                     [mode](UnitOfStudy* a, UnitOfStudy* b) { return unitBefore(mode, a->child(), b->child()); });
    return rows;
}

// Gives the modules under the unit, or with nullptr those under none. It also links rows as it
// goes: a module that has a unit refer but no unit row yet gets the row with the same identity. So
// a module loaded with refer 31, while unit 31 is on the page, is linked by the first call, even
// one for nullptr, and is left out of that call's result.
std::vector<EditEventDelegate::Module*> EditEventDelegate::UnitOfStudyGrid::sortedModules(UnitOfStudy* unit)
{
    const std::vector<UnitOfStudy*> units = rowsOf<UnitOfStudy>(_unitsOfStudy, "unitOfStudy!=0");
    std::vector<Module*> rows;
    for (Module* row : rowsOf<Module>(_modules, "module!=0")) {
        // A row loaded with its unit's refer joins the unit row of that refer.
        const std::int32_t refer = identityOf(row->child().unitOfStudyEnrolment);
        // A module whose refer matches no unit row stays unlinked and is listed with the modules
        // outside a unit. The search is repeated on later calls, so it joins its unit once that
        // unit is added.
        if (row->unitOfStudy() == nullptr && refer != 0)
            for (UnitOfStudy* each : units)
                if (identityOf(each->child().unitOfStudyEnrolment) == refer)
                    row->setUnitOfStudy(each);
        if (row->unitOfStudy() == unit)
            rows.push_back(row);
    }
    const int mode = _delegate.sortMode();
    std::stable_sort(rows.begin(), rows.end(),
                     [mode](Module* a, Module* b) { return moduleBefore(mode, a->child(), b->child()); });
    return rows;
}

void EditEventDelegate::UnitOfStudyGrid::writeGrid(fabrication::GridWriter& writer)
{
    const bool footer = hasFooter();
    const std::vector<UnitOfStudy*> units = sortedUnits();
    if (units.empty() && !footer) {
        writer.addRow();
        writer.writeTextCell(com::String("No {UnitOfStudy|s}."));
        return;
    }
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{UnitOfStudy.identifier}"));
    writer.writeTextCell(com::String("{UnitOfStudy.name}"));
    writeHeaders(writer);
    // An empty list of units gets this far only with a footer. The grid then ends with one line
    // and the footer, unless it lists modules without units, in which case the group below is
    // written.
    if (units.empty() && !listsModulesWithoutUnits()) {
        writer.addRow();
        writer.newCellSpan(2, 1);
        writer.writeText(com::String("No {UnitOfStudy|s}."));
        writeFooter(writer);
        return;
    }
    // Asked for before the units are written; modules loaded with their unit's refer are linked
    // during this call, so they appear under their unit and not here.
    const std::vector<Module*> outside = sortedModules(nullptr);
    if (!outside.empty()) {
        writer.addRow();
        writer.newCell();
        writer.newCell();
        writer.writeGreyedText(com::String("{Module|s} not in a {UnitOfStudy}"));
        for (Module* row : outside) {
            writer.addRowForObject(row, ModuleLevel);
            writeModuleRow(writer, *row, false);
        }
    }
    for (UnitOfStudy* unit : units) {
        writer.addRowForObject(unit, UnitLevel);
        writeUnitRow(writer, *unit);
        for (Module* row : sortedModules(unit)) {
            writer.addRowForObject(row, ModuleLevel);
            writeModuleRow(writer, *row, true);
        }
    }
    if (footer)
        writeFooter(writer);
}

// Writes the unit's own cells and nothing of its modules, so markSelected can rewrite a unit in
// place and leave the module rows beneath it as they are.
void EditEventDelegate::UnitOfStudyGrid::writeUnitRow(fabrication::GridWriter& writer, UnitOfStudy& row)
{
    const bool present = row.present();
    UnitOfStudyRefer& unit = row.child().unitOfStudyEnrolment.unitOfStudy;
    writer.newCell();
    writer.setBoldFont();
    writer.writeValueMaybeGreyed(!present, unit.identifier);
    writer.newIndentedCell(NameIndent);
    writer.setBoldFont();
    writer.writeValueMaybeGreyed(!present, unit.name);
    writer.setNoWrap(NameNoWrap);
    writeUnitCells(writer, row, present);
}

void EditEventDelegate::UnitOfStudyGrid::writeModuleRow(fabrication::GridWriter& writer, Module& row, bool inUnit)
{
    const bool present = row.present();
    ModuleRefer& module = row.child().moduleEnrolment.module;
    writer.newIndentedCell(NameIndent);
    // A module outside a unit is greyed even while present, so grey in this grid does not by
    // itself mean deleted.
    writer.writeValueMaybeGreyed(!present || !inUnit, module.identifier);
    writer.newIndentedCell(NameIndent);
    writer.writeValueMaybeGreyed(!present || !inUnit, module.name);
    if (present)
        writer.setNoWrap(NameNoWrap);
    writeModuleCells(writer, row, inUnit, present);
}

void EditEventDelegate::UnitOfStudyGrid::selectedRows(std::vector<UnitOfStudy*>& units,
                                                      std::vector<Module*>& modules) const
{
    // Two walks over one grid, each keeping the rows of one class. The order between units and
    // modules is lost; within each list it is grid order.
    units = highlighted<UnitOfStudy>(grid());
    modules = highlighted<Module>(grid());
}

void EditEventDelegate::UnitOfStudyGrid::selectRows(const std::vector<com::Object*>& rows)
{
    // The level is worked out from the row's class and must match what writeGrid passed for it, or
    // the row would be looked up at a level it was not written with.
    selectObjects(*this, rows, [](com::Object* row) {
        return dynamic_cast<UnitOfStudy*>(row) != nullptr ? UnitLevel : ModuleLevel;
    });
}

void EditEventDelegate::UnitOfStudyGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    std::vector<UnitOfStudy*> units;
    std::vector<Module*> modules;
    selectedRows(units, modules);
    int presentUnits = 0;
    bool holdsModules = false;
    for (UnitOfStudy* unit : units)
        if (unit->present()) {
            ++presentUnits;
            // sortedModules does not ask present(), so a module marked deleted still counts as
            // held by its unit.
            holdsModules = holdsModules || !sortedModules(unit).empty();
        }
    const int unitCount = static_cast<int>(units.size());
    writer.link(fabrication::noRight(), com::String("Add {UnitOfStudy|s}"));
    writer.linkAction().bind(this, &UnitOfStudyGrid::addClicked);
    writer.linkWithClose(fabrication::noRight(), false, com::String("Move To {UnitOfStudy}"));
    writer.linkAction().bind(this, &UnitOfStudyGrid::moveClicked);
    // Pairs a condition with the reason given when it does not hold. Two modules highlighted
    // together with a unit fail the first condition, as a unit is no target of the move itself.
    writer.setLinkEnabled({{units.empty(), ModulesOnly}, fabrication::aRowHighlighted(focused, int(modules.size()))});
    // Delete is left out when units are highlighted and all of them are deleted already.
    if (unitCount == 0 || presentUnits > 0) {
        // A unit with modules under it stays, whichever of the selected units it is: deleted, it
        // would leave its modules saved under a unit the event no longer has.
        writer.link(fabrication::noRight(), com::String("Delete {UnitOfStudy}"));
        writer.linkAction().bind(this, &UnitOfStudyGrid::deleteClicked);
        writer.setLinkEnabled({{modules.empty(), UnitsOnly},
                               fabrication::aRowHighlighted(focused, presentUnits),
                               {!holdsModules, HoldsModules}});
        // Ends the menu when there is no deleted unit to bring back, including when no unit is
        // highlighted, as 0 >= 0. With 3 units highlighted and 1 present, the caption below is
        // plural because 2 < 3; with 2 present it is singular.
        if (presentUnits >= unitCount)
            return;
    }
    writer.link(fabrication::noRight(),
                com::String(presentUnits + 1 < unitCount ? "Un-delete {UnitOfStudy|s}" : "Un-delete {UnitOfStudy}"));
    writer.linkAction().bind(this, &UnitOfStudyGrid::undeleteClicked);
    writer.setLinkEnabled({{modules.empty(), UnitsOnly}, fabrication::aRowHighlighted(focused)});
}

// ---- The unit-of-study grid's actions -----------------------------------------------------------

void EditEventDelegate::UnitOfStudyGrid::add()
{
    com::Retained<adt::Set<unsigned int>> answer = emptyAnswer();
    SelectUnitOfStudyEnrolmentsPage* picker = SelectUnitOfStudyEnrolmentsPage::create(
        identityOf(page().record.enrolment), answer, com::String("Add {} to {Event}"), false);
    startPageWithReturn(picker, qv::Page::Completion(this, &UnitOfStudyGrid::chosenReturned), answer);
}

void EditEventDelegate::UnitOfStudyGrid::chosenReturned(qv::Page*, com::Object* answer, bool& accepted)
{
    // The same test as for modules: a cancel or an empty set leaves the event as it was.
    if (const adt::Set<unsigned int>* chosen = chosenIn(answer, accepted))
        unitsChosen(*chosen);
}

void EditEventDelegate::UnitOfStudyGrid::unitsChosen(const adt::Set<unsigned int>& chosen)
{
    EditEventAlter& event = page().record;
    std::vector<com::Object*> rows;
    adt::Set<unsigned int>::Iterate walk(&chosen);
    unsigned int identity = 0;
    while (walk.next(identity)) {
        const auto enrolment = static_cast<std::int32_t>(identity);
        EventAlter::UnitOfStudy* existing = nullptr;
        decltype(event.unitsOfStudy)::Iterate children(event.unitsOfStudy);
        // Compares enrolment identities, so a unit that is already in the event is found and not
        // added again.
        while (EventAlter::UnitOfStudy* child = children.next())
            if (existing == nullptr && identityOf(child->unitOfStudyEnrolment) == enrolment)
                existing = child;
        fabrication::EntryRecord_* entry = nullptr;
        if (existing != nullptr) {
            // Selected as it is: a unit deleted on the page stays deleted.
            if (!_unitsOfStudy.findRecord(entry, existing))
                throw e::Assertion("_unitsOfStudy.findRecord(entry, value)", __FILE__, __LINE__);
            rows.push_back(entry);
            continue;
        }
        EventAlter::UnitOfStudy* child = nullptr;
        // The record gets its present flag and enrolment before the row is built on it. The
        // delegate's two calls then come before prepareEntries, and added() is last, when the row
        // is complete; a new step has to fit into this order.
        event.unitsOfStudy.addNew(child);
        child->record().setPresent(true);
        child->unitOfStudyEnrolment.loadReferred(enrolment);
        _unitsOfStudy.makeRecordEntries(entry, child);
        auto* unit = dynamic_cast<UnitOfStudy*>(entry);
        if (unit == nullptr)
            throw e::Assertion("entry->as<UnitOfStudy>(unitOfStudy)", __FILE__, __LINE__);
        _delegate.initUnitOfStudyRow(*child);
        _delegate.unitOfStudyRowAdded(*unit);
        unit->prepareEntries();
        unit->added();
        rows.push_back(unit);
    }
    page().setFocusGrid(this, false);
    selectRows(rows);
    rowsChanged();
}

void EditEventDelegate::UnitOfStudyGrid::markSelected(bool present)
{
    std::vector<UnitOfStudy*> units;
    std::vector<Module*> modules;
    selectedRows(units, modules);
    {
        qv::Glyph::PaintLock lock(grid());
        com::AutoreleaseScope scope;
        for (UnitOfStudy* unit : units) {
            // Applies the menu's rule unit by unit, so it holds here without relying on the link
            // being disabled: of two units, the one with modules is passed over and the other
            // deleted. Un-deleting has no such condition.
            if (unit->present() == present || (!present && !sortedModules(unit).empty()))
                continue;
            unit->child().record().setPresent(present);
            qv::Block* block = blockOf(grid(), unit);
            // The record has already been changed, so a unit without a written block shows its new
            // state at the next write.
            if (block == nullptr)
                continue;
            unit->releaseFields();
            fabrication::GridWriter::rewriteRow(*this, *block,
                                                [&](fabrication::GridWriter& writer) { writeUnitRow(writer, *unit); });
        }
    }
    refreshMenu();
    rowsChanged();
}

qv::Elect* EditEventDelegate::UnitOfStudyGrid::makeMoveChoices()
{
    const std::vector<UnitOfStudy*> units = sortedUnits();
    // Without unit rows there is no list, and moveClicked then opens nothing. Deleted units count
    // here but are skipped below, so if all are deleted the list holds just its first item.
    if (units.empty())
        return nullptr;
    std::vector<UnitOfStudy*> selectedUnits;
    std::vector<Module*> modules;
    selectedRows(selectedUnits, modules);
    qv::Elect* elect = qv::Elect::create();
    elect->addItem(framework::localize(com::String("Not in a {UnitOfStudy}")));
    // The value tells the two kinds of item apart in moveChosen: 0 takes modules out of their
    // unit, while 1 says that the item's object is the target unit.
    elect->setItemValue(0);
    elect->setItemClosure(qv::Elect::Action(this, &UnitOfStudyGrid::moveChosen));
    for (UnitOfStudy* unit : units) {
        if (!unit->present())
            continue;
        UnitOfStudyRefer& shown = unit->child().unitOfStudyEnrolment.unitOfStudy;
        // The unit's own texts, as stored: nothing of them is read as a template or a format.
        com::String text = shown.identifier.displayText();
        text.appendText(" ");
        text.appendText(shown.name.displayText().text());
        if (!elect->addItem(text))
            break;
        elect->setItemValue(1);
        elect->setItemObject(unit);
        elect->setItemClosure(qv::Elect::Action(this, &UnitOfStudyGrid::moveChosen));
        // A highlighted unit is listed but cannot be chosen as the target.
        elect->setItemEnabled(std::find(selectedUnits.begin(), selectedUnits.end(), unit) == selectedUnits.end());
    }
    return elect;
}

void EditEventDelegate::UnitOfStudyGrid::moveClicked(qv::Link* link)
{
    if (qv::Elect* elect = makeMoveChoices())
        showElect(elect, link);
}

void EditEventDelegate::UnitOfStudyGrid::moveChosen(int number, com::Object* object)
{
    // The number is tested first because a null target has a meaning of its own for
    // moveSelectedTo. An object that is not a unit therefore changes nothing, where passing on the
    // failed cast would take the modules out of their units.
    if (number == 0) {
        moveSelectedTo(nullptr);
        return;
    }
    if (auto* unit = dynamic_cast<UnitOfStudy*>(object))
        moveSelectedTo(unit);
}

void EditEventDelegate::UnitOfStudyGrid::moveSelectedTo(UnitOfStudy* unit)
{
    std::vector<UnitOfStudy*> units;
    std::vector<Module*> modules;
    selectedRows(units, modules);
    for (Module* row : modules) {
        if (unit != nullptr)
            row->child().unitOfStudyEnrolment.assign(unit->child().unitOfStudyEnrolment);
        else
            row->child().unitOfStudyEnrolment.setNull();
        // The link and the refer must change together. sortedModules joins an unlinked row to the
        // unit of its refer, so clearing the link alone would bring the module back under its old
        // unit at the next write; changing the refer alone would leave the row shown where it was.
        row->setUnitOfStudy(unit);
    }
    // One refresh after the loop writes the grid again, with the modules grouped by their new
    // links and sorted within each group.
    page().refresh();
}
