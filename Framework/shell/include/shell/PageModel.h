// What a page of the shell writes into its document, kept as data: paragraphs of runs in the
// plain, bold or symbol font, and grid rows of cells. The pages build it without a display, so
// that tests can read it; the toolkit's pages draw it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/comString.h"
#include "io/filePath.h"
#include "values/comEditText.h"

namespace qv {
class Block;
class Grid;
class Page;
class Lay;
class Link;
class Write;
}  // namespace qv

namespace framework {

struct PageRun {
    // Plain and Bold at 10 points; Symbol is the symbol font's character; Indent an indent space;
    // Link a link whose text runs the page's action for its row.
    enum Kind : int { Plain, Bold, Symbol, Indent, Link };

    Kind kind;
    com::String text;
};

struct PageParagraph {
    enum Align : int { Left, Centre, Full };

    int spacing = 0;
    Align align = Left;
    std::vector<PageRun> runs;

    void add(PageRun::Kind kind, const com::String& text) { runs.push_back({kind, text}); }
    // The runs' texts one after another, a symbol as "<xx>" in hexadecimal and an indent as a tab.
    std::string text() const;
};

// A paragraph of the model in a new paragraph of the writer's section: its alignment, its spacing
// as the wrap indent (so that a detail line wraps under its text, not under its bullet), and its
// runs at 10 points; an indent run is `indentWidth` pixels of room (an indent space when 0). A
// link run is the shell's pages' own (assertion "run.kind!=PageRun::Link"): a page above writes its
// links through the entries' writers, each by its rule.
void writeParagraph(qv::Write* write, const PageParagraph& paragraph, int indentWidth = 0);

// A new row of a form grid: the label bold and right-aligned in the first column; the writer is
// left in a new paragraph of the second, in the plain font, for the value.
void writeFormRow(qv::Lay* lay, qv::Grid* grid, qv::Write* write, const char* label);

// The text without blanks at either end, written back into the field.
com::String trimmedText(com::EditText& text);

// The heading row of a list grid: a band of bold cells.
void writeGridHeadings(qv::Lay* lay, qv::Grid* grid, qv::Write* write, std::initializer_list<const char*> headings);
// A plain cell of the current row.
void writeGridCell(qv::Lay* lay, qv::Write* write, const com::String& text);
// Selects a rebuilt list's remembered row (none when null) and gives it the grid's focus.
void selectRow(qv::Grid* grid, qv::Block* row);

// The open or save-as dialog (by `kind`) over the page's window, starting from `path`; false when
// the user cancels, else the choice is in `path`.
bool askForFile(qv::Page* page, file::Path::Dialogs::Kind kind, const char* title, const char* filter,
                const char* extension, file::Path& path);

}  // namespace framework
