/*
 * Lists the suburbs that match what was typed, by name or by leading postcode digits, and copies
 * the chosen one into the answer. A single store cursor does all the reading: makeRows walks it
 * and add copies the current entry into a row along with its index. Choosing a row moves the
 * cursor back to that index and reads the values from there. makeDocument shows the rows in a
 * grid, followed by any notice about the search.
 */
#include "shell/SelectSuburbPage.h"

#include <strings.h>

#include "ShellLinks.h"
#include "reference/comLocadex.h"
#include "reference/varReference.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvWrite.h"

namespace framework {

namespace {

const char* typeText(int category)
{
    switch (category) {
    case 1: return "Delivery Area";
    case 2: return "Post Office Boxes";
    case 3: return "LVR";
    // Any other category leaves the Type cell blank.
    default: return "";
    }
}

}  // namespace

SelectSuburbPage::SelectSuburbPage(var::Suburb* answer, com::Locadex* cursor)
    : qv::Page("Select a Suburb"), _answer(com::retain(answer)), _cursor(com::retain(cursor))
{}

// The page retains the cursor itself, so it outlives the local reference that is dropped on
// return.
SelectSuburbPage* SelectSuburbPage::create(var::Suburb* answer)
{
    com::Retained<com::Locadex> cursor;
    cursor.adopt(new com::Locadex());
    return create(answer, cursor);
}

SelectSuburbPage* SelectSuburbPage::create(var::Suburb* answer, com::Locadex* cursor)
{
    return com::autorelease(new SelectSuburbPage(answer, cursor));
}

void SelectSuburbPage::dealloc()
{
    com::release(_answer);
    com::release(_cursor);
    _grid.clear();
    qv::Page::dealloc();
}

// Adds the cursor's current entry, or returns false to tell makeRows to stop. The limit is tested
// before adding, so exactly RowLimit matches show no notice; it appears only when one more is
// found.
bool SelectSuburbPage::add()
{
    if (int(_rows.size()) == RowLimit) {
        PageParagraph& limit = _paragraphs.emplace_back();
        limit.add(PageRun::Plain, com::String::formatted("Listing limited to %d matches...", RowLimit));
        return false;
    }
    _rows.push_back({_cursor->codeIndex(), _cursor->name(), _cursor->state().code(),
                     com::String::formatted("%04d", _cursor->postcode()), typeText(_cursor->category())});
    return true;
}

void SelectSuburbPage::makeRows()
{
    _rows.clear();
    _paragraphs.clear();
    _highlighted = -1;
    const com::String typed = _answer->name();
    const bool any = _cursor->store()->codeCount() > 0;

    // Names first, in the store's postcode order.
    if (any && _cursor->firstCode()) {
        do {
            // A prefix match that ignores case: "syd" finds "Sydney". An empty name compares zero
            // characters and so matches every entry, up to the limit.
            if (strncasecmp(_cursor->name(), typed.text(), size_t(typed.length())) == 0 && !add())
                return;
        } while (_cursor->nextCode());
    }

    // Then the first digits of a postcode: 3 and 30 stand for 3000, 305 for 3050.
    int digits = typed.length();
    bool numeric = any && digits >= 1 && digits <= 4;
    int postcode = 0;
    for (int i = 0; numeric && i < digits; ++i) {
        char c = typed.characterAtIndex(i);
        // A character that is not a digit ends the loop and leaves numeric false, so the postcode
        // worked out so far is never used.
        numeric = c >= '0' && c <= '9';
        postcode = postcode * 10 + (c - '0');
    }
    // Postcodes are tried only when no name matched.
    if (_rows.empty() && numeric) {
        for (int i = digits; i < 4; ++i)
            postcode *= 10;
        // Four typed digits must be found exactly. With fewer, a miss on the padded number is
        // accepted, since "305" may match 3051 without 3050 being present; the walk then starts
        // where the cursor stands.
        if (postcode != 0 && (_cursor->findPostcode(postcode) || digits < 4)) {
            do {
                // Compared as four digits so that leading zeros count: 800 is written "0800" and
                // matches "08". The walk stops at the first entry without the typed prefix, so
                // "30" ends on reaching 3100.
                com::String written = com::String::formatted("%04d", _cursor->postcode());
                if (!written.hasPrefix(typed))
                    break;
                if (!add())
                    return;
            } while (_cursor->nextCode());
        }
    }

    if (_rows.empty()) {
        PageParagraph& none = _paragraphs.emplace_back();
        none.add(PageRun::Plain, "No suburbs matched your search criteria.");
    }
}

void SelectSuburbPage::chooseHighlighted()
{
    if (_highlighted < 0 || _highlighted >= int(_rows.size()))
        return;
    // The search left the cursor elsewhere, so it must return to the chosen entry before the name,
    // state and postcode are read.
    _cursor->setCodeIndex(_rows[_highlighted].entry);
    _answer->setName(_cursor->name());
    _answer->setState(_cursor->state());
    _answer->setPostcode(com::String::formatted("%04d", _cursor->postcode()));
    nextStep();
}

// Before the grid exists this only records the row. An index that matches no row leaves the grid's
// selection as it was.
void SelectSuburbPage::highlight(int row)
{
    _highlighted = row;
    if (!_grid)
        return;
    qv::Grid::ChangeLock lock(_grid);
    for (qv::Block* block = _grid->firstRow(); block; block = block->nextBlock())
        if (block->isRow() && block->identity() == row)
            _grid->setBlockSelected(block, true);
}

void SelectSuburbPage::gridSelectionChanged(qv::Grid* grid)
{
    qv::Block* block = nullptr;
    _highlighted = grid->findFirstSelectedBlock(block) && block ? block->identity() : -1;
}

qv::Document* SelectSuburbPage::makeDocument(qv::Glyph*& focus)
{
    makeRows();
    qv::Document* document = qv::Page::makeDocument(focus);
    com::Retained<qv::Write> write = qv::Write::create();
    // Drops the grid of an earlier build, so that a search without matches leaves no old grid
    // behind for highlight to use.
    _grid.clear();
    if (!_rows.empty()) {
        write->newPara(document, false);
        _grid = write->grid(1);
        _grid->selectionChanged().bind(this, &SelectSuburbPage::gridSelectionChanged);
        _grid->activation().bind(this, &SelectSuburbPage::gridActivated);
        com::Retained<qv::Lay> lay = qv::Lay::create();
        lay->addBlock(_grid, qv::Block::Band);
        for (const char* heading : {"Suburb", "State", "Postcode", "Type"}) {
            write->newPara(lay->cell(), false);
            write->boldFont(1000);
            write->text(heading);
        }
        for (int row = 0; row < int(_rows.size()); ++row) {
            lay->addBlock(_grid, qv::Block::Row, row, 0);
            for (const com::String* cell :
                 {&_rows[row].suburb, &_rows[row].state, &_rows[row].postcode, &_rows[row].type}) {
                write->newPara(lay->cell(), false);
                write->plainFont(1000);
                write->textString(*cell);
            }
        }
        lay->releaseBlock();
        focus = _grid;
        // makeRows reset _highlighted to -1, so the grid's present selection is read in once the
        // rows are there.
        gridSelectionChanged(_grid);
    }
    // Notices go below the grid, or stand alone when nothing matched.
    for (const PageParagraph& paragraph : _paragraphs) {
        write->newPara(document, false);
        writeParagraph(write, paragraph);
    }
    write->close();
    return document;
}

qv::Menu* SelectSuburbPage::makeActionMenu()
{
    qv::Menu* menu = qv::Menu::create(0);
    com::Retained<qv::Write> write = qv::Write::create();
    write->newPara(menu, false);
    qv::Link* link = write->link(ShellLinks::pass());
    link->action().bind(this, &SelectSuburbPage::chooseFromLink);
    write->text("Select highlighted Suburb");
    write->endLink();
    write->nextPara();
    write->link(ShellLinks::pass())->action().bind(this, &SelectSuburbPage::cancelFromLink);
    write->text("Cancel");
    write->endLink();
    write->close();
    return menu;
}

}  // namespace framework
