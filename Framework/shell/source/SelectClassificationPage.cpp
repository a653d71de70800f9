/*
 * Shows a classification as a grid, either a flat list of codes or a tree of folders that open in
 * place, and writes the chosen code and description to the answer. The visible tree is the flat
 * vector _rows, where a folder's descendants follow it directly with higher levels. Opening or
 * closing a folder edits that vector and then refills the grid from it. Each grid row's identity
 * is its index in _rows, which is how selections and link clicks find their item. _highlighted
 * holds the same index and must be shifted whenever rows are inserted or removed.
 */
#include "shell/SelectClassificationPage.h"

#include <cctype>

#include "ShellLinks.h"
#include "reference/varReference.h"
#include "schema/ModelOfClassification.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvWrite.h"

namespace framework {

namespace {

// An empty prefix matches nothing. An empty preselection therefore opens no folders, which toggle
// relies on when it opens a single level.
bool beginsWith(const com::String& text, const com::String& prefix)
{
    return !prefix.isEmpty() && text.hasPrefix(prefix);
}

}  // namespace

SelectClassificationPage::SelectClassificationPage(ModelOfClassification* classification, var::Classification* answer,
                                                   const com::State& state)
    : qv::Page("Select a ?"), _answer(com::retain(answer)), _classification(com::retain(classification)), _state(state)
{}

SelectClassificationPage* SelectClassificationPage::create(ModelOfClassification* classification,
                                                           var::Classification* answer, const com::State& state)
{
    return com::autorelease(new SelectClassificationPage(classification, answer, state));
}

// Balances the two retains made in the constructor, then drops the grid before the base class's
// own dealloc.
void SelectClassificationPage::dealloc()
{
    com::release(_answer);
    com::release(_classification);
    _grid.clear();
    qv::Page::dealloc();
}

void SelectClassificationPage::getTitle(com::String& text, com::String& detail)
{
    const com::String& title = _classification->title();
    // The cast is needed because toupper is undefined for negative char values. Upper-casing first
    // lets "age" and "Age" both give "Select an".
    char first = char(std::toupper(static_cast<unsigned char>(title.characterAtIndex(0))));
    bool an = first == 'A' || first == 'E' || first == 'H' || first == 'I' || first == 'O' || first == 'U';
    text = com::String::formatted(an ? "Select an %s" : "Select a %s", title.text());
}

// Walks the codes from the start on each call, and insertChildren calls it for each matching
// folder entry, so the cost grows with both lists.
bool SelectClassificationPage::isValidCode(const com::String& code) const
{
    ModelOfClassification::CodeIterate codes(_classification, _state);
    com::String each, description;
    while (codes.next(each, description))
        if (each.equals(code))
            return true;
    return false;
}

void SelectClassificationPage::makeRows()
{
    com::String preselect = _answer->code();
    // The old code is kept only as the preselection. The answer's code then stays empty until an
    // item is chosen, and a rebuild before that has nothing to preselect.
    _answer->setCode(com::String());
    _rows.clear();
    _paragraphs.clear();
    _highlighted = -1;
    if (_classification->hasState()) {
        PageParagraph& state = _paragraphs.emplace_back();
        state.align = PageParagraph::Centre;
        state.add(PageRun::Bold, _state.name());
    }
    com::String code, description;
    if (_classification->numberOfFolders() > 0) {
        const ModelOfClassification::Folder& top = _classification->folder(0);
        ModelOfClassification::Folder::Iterate entries(top);
        while (entries.next(code, description)) {
            _rows.push_back({code, description, 0, true, false, top.canSelect()});
            int row = int(_rows.size()) - 1;
            // With preselection "2711", a top folder "2" is highlighted and opened. insertChildren
            // then goes down the matching branch and moves the highlight to the deepest match. The
            // folder is the last row at this point, so the next top entry is appended after its
            // children.
            if (beginsWith(preselect, code)) {
                _highlighted = row;
                _rows[row].expanded = true;
                insertChildren(row, preselect);
            }
        }
    } else {
        ModelOfClassification::CodeIterate codes(_classification, _state);
        while (codes.next(code, description)) {
            _rows.push_back({code, description, 0, false, false, true});
            if (code.equals(preselect))
                _highlighted = int(_rows.size()) - 1;
        }
    }
    // Special entries come last at level 0, outside the folder tree, so closing the folder above
    // never removes them.
    if (_classification->hasSpecial()) {
        ModelOfClassification::SpecialIterate specials(_classification);
        while (specials.next(code, description))
            _rows.push_back({code, description, 0, false, false, true});
    }
    _built = true;
}

// Inserts the direct children of a row just below it, opening those on the path to the
// preselection, and returns how many rows were added at all depths. It does not mark the row
// itself as expanded or refill the grid; callers do that.
int SelectClassificationPage::insertChildren(int row, const com::String& preselect)
{
    const int level = _rows[row].level + 1;
    // A copy, because inserting into _rows can move its items and would leave a reference
    // dangling.
    const com::String parent = _rows[row].code;
    int at = row + 1;
    com::String code, description;
    auto insert = [&](Item item) {
        _rows.insert(_rows.begin() + at, item);
        // Keeps the highlight on the same item: with the highlight at row 5, an insertion at row 3
        // moves it to 6.
        if (_highlighted >= at)
            ++_highlighted;
        return at++;
    };
    // Folders fill levels 0 up to the folder count less one, and codes sit below them. With two
    // folder levels, rows at levels 0 and 1 come from folders and those at level 2 are codes.
    if (level == _classification->numberOfFolders()) {
        ModelOfClassification::CodeIterate codes(_classification, _state);
        while (codes.next(code, description)) {
            if (!beginsWith(code, parent))
                continue;
            int inserted = insert({code, description, level, false, false, true});
            if (code.equals(preselect))
                _highlighted = inserted;
        }
        return at - row - 1;
    }
    const ModelOfClassification::Folder& folder = _classification->folder(level);
    ModelOfClassification::Folder::Iterate entries(folder);
    while (entries.next(code, description)) {
        if (!beginsWith(code, parent))
            continue;
        // A folder entry whose code is itself a valid code is shown as a leaf that can be chosen,
        // not as something to open.
        bool plain = isValidCode(code);
        int inserted = insert({code, description, level, !plain, false, plain || folder.canSelect()});
        if (!beginsWith(preselect, code))
            continue;
        _highlighted = inserted;
        if (!plain) {
            _rows[inserted].expanded = true;
            // Steps over the nested rows, so the next sibling lands after them: a folder inserted
            // at 4 with three descendants moves the insertion point from 5 to 8.
            at += insertChildren(inserted, preselect);
        }
    }
    return at - row - 1;
}

PageParagraph SelectClassificationPage::descriptionCell(int row) const
{
    const Item& item = _rows.at(size_t(row));
    PageParagraph cell;
    for (int i = 0; i < item.level; ++i)
        cell.add(PageRun::Indent, com::String());
    // The sign is a link run, to which fillGrid binds toggleFromLink. An open folder at level 1
    // reads as one indent, "-", a space and the description.
    if (item.isFolder) {
        cell.add(PageRun::Link, item.expanded ? "-" : "+");
        cell.add(PageRun::Plain, " ");
    }
    cell.add(PageRun::Plain, item.description);
    return cell;
}

void SelectClassificationPage::toggle(int row)
{
    COM_ASSERT(_built);
    COM_ASSERT(row >= 0 && row < int(_rows.size()));
    Item& item = _rows[row];
    if (!item.isFolder)
        return;
    if (item.expanded) {
        item.expanded = false;
        // Descendants are the unbroken run of rows with a higher level, so the first row at the
        // same or a lower level ends the branch.
        int end = row + 1;
        while (end < int(_rows.size()) && _rows[end].level > item.level)
            ++end;
        _rows.erase(_rows.begin() + row + 1, _rows.begin() + end);
        // A highlight inside the closed branch moves to the folder, and one below it moves up by
        // the rows removed. Closing row 2 with end at 6 removes three rows, so a highlight at 4
        // becomes 2 and one at 7 becomes 4.
        if (_highlighted > row)
            _highlighted = _highlighted < end ? row : _highlighted - (end - row - 1);
        fillGrid();
        return;
    }
    bool located = false;
    ModelOfClassification::Folder::Iterate entries(_classification->folder(item.level));
    com::String code, description;
    while (!located && entries.next(code, description))
        located = code.equals(item.code);
    COM_ASSERT(located);
    item.expanded = true;
    // The item reference may dangle once rows are inserted, so the expanded flag is set first and
    // item is not used afterwards.
    insertChildren(row, com::String());
    fillGrid();
}

// Works from the grid's own selection and throws when there is none or when its identity is not a
// row index. toggleFromLink ignores the same cases.
void SelectClassificationPage::toggleHighlighted()
{
    if (!_grid)
        throw e::Assertion("_grid", __FILE__, __LINE__);
    qv::Block* block = nullptr;
    if (!_grid->findFirstSelectedBlock(block))
        throw e::Assertion("_grid->findSelectedBlock(block)", __FILE__, __LINE__);
    if (!block)
        throw e::Assertion("block", __FILE__, __LINE__);
    if (block->identity() < 0 || block->identity() >= int(_rows.size()))
        throw e::Assertion("item", __FILE__, __LINE__);
    toggle(block->identity());
}

void SelectClassificationPage::toggleFromLink(qv::Link* link)
{
    qv::Block* block = nullptr;
    if (link->findEnclosingBlock(block) && block && block->identity() >= 0 && block->identity() < int(_rows.size()))
        toggle(block->identity());
}

void SelectClassificationPage::highlight(int row)
{
    _highlighted = row;
    if (!_grid)
        return;
    qv::Grid::ChangeLock lock(_grid);
    for (qv::Block* block = _grid->firstRow(); block; block = block->nextBlock())
        if (block->isRow() && block->identity() == row)
            _grid->setBlockSelected(block, true);
    // A grid always has a row highlighted once it has rows: its first one unless told otherwise.
    qv::Block* selected = nullptr;
    // Reads the result back from the grid, so _highlighted follows what is really selected even
    // when no row had the requested index.
    _highlighted = _grid->findFirstSelectedBlock(selected) && selected ? selected->identity() : -1;
}

qv::Document* SelectClassificationPage::makeDocument(qv::Glyph*& focus)
{
    makeRows();
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(document, false);
    write->plainFont(1000);
    // The indent is measured in the plain font, so that font has to be set first.
    _indentWidth = write->font()->width("WW");
    for (const PageParagraph& paragraph : _paragraphs) {
        writeParagraph(write, paragraph);
        write->newPara(document, false);
    }
    write->setAlignment(qv::Para::Justified);
    _grid = write->grid(1);
    write->close();
    _grid->selectionChanged().bind(this, &SelectClassificationPage::gridSelectionChanged);
    _grid->activation().bind(this, &SelectClassificationPage::gridActivated);
    // Needs both _grid and _indentWidth, so it runs only after the grid is made and the width
    // measured.
    fillGrid();
    focus = _grid;
    return document;
}

void SelectClassificationPage::fillGrid()
{
    if (!_grid)
        return;
    qv::ContentChanging changing(this);
    // Makes gridSelectionChanged ignore changes while blocks are removed and added; otherwise it
    // could overwrite the _highlighted value that is restored below.
    _filling = true;
    {
        qv::Grid::ChangeLock lock(_grid);
        _grid->removeAllBlocks();
        com::Retained<qv::Lay> lay = qv::Lay::create();
        com::Retained<qv::Write> write = qv::Write::create();
        lay->addBlock(_grid, qv::Block::Band);
        for (const char* heading : {"Code", "Description"}) {
            write->newPara(lay->cell(), false);
            write->boldFont(1000);
            write->text(heading);
        }
        for (int row = 0; row < int(_rows.size()); ++row) {
            // The row index becomes the block's identity, so the grid must be refilled whenever
            // _rows changes.
            lay->addBlock(_grid, qv::Block::Row, row, _rows[row].level);
            write->newPara(lay->cell(), false);
            write->plainFont(1000);
            write->textString(_rows[row].code);
            write->newPara(lay->cell(), false);
            writeParagraphWithLinks(write, descriptionCell(row), _indentWidth, [this](qv::Link* link) {
                link->action().bind(this, &SelectClassificationPage::toggleFromLink);
            });
        }
        lay->releaseBlock();
        write->close();
    }
    highlight(_highlighted);
    _filling = false;
}

void SelectClassificationPage::gridSelectionChanged(qv::Grid* grid)
{
    if (_filling)
        return;
    qv::Block* block = nullptr;
    _highlighted = grid->findFirstSelectedBlock(block) && block ? block->identity() : -1;
    // Which menu entries are enabled depends on the highlighted item, so the menu is rebuilt while
    // this page is in front.
    if (isFore())
        refreshFocusMenu(grid);
}

qv::Menu* SelectClassificationPage::makeFocusMenu(qv::Glyph* glyph)
{
    qv::Block* block = nullptr;
    // The menu is offered only for the grid itself or for something inside one of its blocks.
    if (!_grid || (glyph != _grid.get() && !(glyph->findEnclosingBlock(block) && block && block->grid() == _grid)))
        return nullptr;
    qv::Menu* menu = qv::Menu::create(0);
    menu->setTitle(_classification->title());
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    struct Entry {
        const char* text;
        void (SelectClassificationPage::*action)(qv::Link*);
        bool enabled;
        const char* whyNot;
    } entries[] = {{"Select highlighted item", &SelectClassificationPage::chooseFromLink, canSelectHighlighted(),
                    "Highlight an item that can be chosen first: a folder holds the items."},
                   {"Collapse highlighted item", &SelectClassificationPage::collapseFromLink, canCollapseHighlighted(),
                    "Highlight an open folder first."},
                   {"Cancel", &SelectClassificationPage::cancelFromLink, true, nullptr}};
    for (const Entry& entry : entries) {
        // Starts a new paragraph before every entry but the first, which uses the one already
        // opened.
        if (entry.action != entries[0].action)
            write->nextPara();
        qv::Link* link = write->link(ShellLinks::pass());
        link->action().bind(this, entry.action);
        if (!entry.enabled)
            qv::disableForReason(*link, com::String(entry.text), com::String(entry.whyNot));
        write->text(entry.text);
        write->endLink();
    }
    write->close();
    return menu;
}

// Returns null when nothing valid is highlighted. The pointer goes into _rows and holds only until
// rows are inserted or removed.
const SelectClassificationPage::Item* SelectClassificationPage::highlightedItem() const
{
    return _highlighted >= 0 && _highlighted < int(_rows.size()) ? &_rows[_highlighted] : nullptr;
}

void SelectClassificationPage::chooseHighlighted()
{
    const Item* item = highlightedItem();
    if (!item)
        return;
    if (item->isFolder) {
        // Toggling edits _rows, so item must not be used after it.
        toggle(_highlighted);
        return;
    }
    if (!item->selectable)
        return;
    // Code and text are both set before nextStep, so the next step finds a complete answer.
    _answer->setCode(item->code);
    _answer->setText(item->description);
    nextStep();
}

bool SelectClassificationPage::canSelectHighlighted() const
{
    const Item* item = highlightedItem();
    return item && item->selectable;
}

bool SelectClassificationPage::canCollapseHighlighted() const
{
    const Item* item = highlightedItem();
    return item && item->isFolder && item->expanded;
}

}  // namespace framework
