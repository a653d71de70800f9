// The writers of a page's body: paragraphs of headings, running text, links, bullets, fields,
// grids and progress displays appended to a section of the toolkit's glyph tree. They only build
// the tree; they never draw.
//
// SectWritable is what a form writer or a grid asks of any of them: a new paragraph holding a grid.
// SectWriter writes running text into sect(), which PageWriter answers with a page's document and
// ColumnWriter with the current cell of a grid of columns. Every text passes through localize.
// Writers live on the caller's stack for one pass of writing and retain nothing beyond it; a grid
// written through writeGrid is retained by its grid entry. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/LinkRule.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace com {
class Progress;
}

namespace fabrication {

class GridEntry;
class GridWriter;
class ValueEntry;

class SectWritable : public com::DisableCopying {
public:
    // A new paragraph (alignment 0 left, 1 centre, 2 right, 3 full) holding a new grid of the
    // selection mode (1 single); the grid.
    virtual qv::Grid* beginParagraph(int alignment, int selectionMode) = 0;
    virtual qv::Sect* sect() = 0;
};

class SectWriter : public SectWritable {
public:
    SectWriter();
    ~SectWriter() override;

    qv::Grid* beginParagraph(int alignment, int selectionMode) override;

    // A paragraph for running text at the current indent.
    void openParagraph();
    void ensureParagraph();
    // The next running text starts a new paragraph.
    void endParagraph() { _paragraphOpen = false; }

    // A paragraph at indent 0 in bold at size step 4 (3 for a subheading); later paragraphs are
    // indented by 20.
    void heading(const com::String& text);
    void headingFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void subheading(const com::String& text);
    void subheadingFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A heading that is a link, written by its rule (LinkRule) as the running links are.
    void headingLink(const LinkRule& rule, const com::String& text) { headingLinkAligned(rule, text, qv::Para::Left); }
    void headingLinkAligned(const LinkRule& rule, const com::String& text, int alignment);
    // A hanging paragraph that starts with the bullet (or the lead text in bold) and stays open
    // for the item's text.
    void bullet();
    void leadItem(const com::String& text);

    void writeText(const com::String& text);
    void writeCText(const char* characters);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeBoldText(const com::String& text);
    void writeBoldFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Only while a paragraph is open.
    void breakLine();

    // Running links, each written by its rule (LinkRule): live, and asking the rule again when
    // followed; or greyed while the rule greys it, saying why as its tip and when followed (a
    // press, its key). The application may leave a greyed one out.
    void link(const LinkRule& rule, const com::String& text, int shortcut = 0)
    {
        writeLink(rule, false, text, shortcut);
    }
    void linkFormat(const LinkRule& rule, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void writeLink(const LinkRule& rule, bool close, const com::String& text, int shortcut);
    void linkLine(const LinkRule& rule, const com::String& text, int shortcut = 0)
    {
        writeLinkLine(rule, true, text, shortcut);
    }
    void writeLinkLine(const LinkRule& rule, bool close, const com::String& text, int shortcut);
    void linkLineFormat(const LinkRule& rule, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The last link's short cut, its key written after it; a second one fails "0==_link->shortCut()".
    // A greyed link takes the key, without its name, so that the key says why it is greyed.
    void setShortcut(int key);

    void writeEntryTitle(ValueEntry& entry);
    void writeField(ValueEntry& entry);
    // A tick box followed by its caption, and the other way round.
    void writeFieldThenTitle(ValueEntry& entry);
    void writeTitleThenField(ValueEntry& entry);
    // The field alone in a paragraph at indent 0; later paragraphs are not indented.
    void writeFieldParagraph(ValueEntry& entry);
    // A left-aligned paragraph holding a progress display; the display's root.
    com::Progress* writeProgress();
    // A grid paragraph handed to the grid entry, which writes its rows.
    void writeGrid(GridEntry& entry, int alignment);
    void writeGridEntry(GridEntry& entry) { writeGrid(entry, qv::Para::Justified); }
    // The same paragraph handed to the writer's entry; the caller fills it.
    void openGridWriterAligned(GridWriter& writer, int alignment);
    void openGridWriter(GridWriter& writer) { openGridWriterAligned(writer, qv::Para::Justified); }

    qv::Write* write() const { return _write; }
    // The live link last written; none after a greyed one.
    qv::Link* lastLink() const { return _lastLink; }
    // The greyed link last written; none after a live one.
    qv::Link* lastGreyed() const { return _lastGreyed; }
    int indent() const { return _indent; }
    bool paragraphOpen() const { return _paragraphOpen; }

protected:
    // A new paragraph of the section with both indents and the alignment given.
    void startParagraph(int firstIndent, int wrapIndent, int alignment);
    void headingIn(int step, const com::String& text);

    int _indent = 0;
    bool _paragraphOpen = false;
    com::Retained<qv::Link> _lastLink;
    // The greyed link last written, which takes a short cut, never an action.
    com::Retained<qv::Link> _lastGreyed;
    com::Retained<qv::Write> _write;
};

// The body of a page's document.
class PageWriter : public SectWriter {
public:
    explicit PageWriter(qv::Document* document) : _document(document) {}
    qv::Sect* sect() override { return _document; }

private:
    qv::Document* _document;
};

// A section spread over the columns of a grid, filled column by column and row by row.
class ColumnWriter : public SectWriter {
public:
    // Asserts "columnCount>0"; the grid is a full-width paragraph of the section writer.
    ColumnWriter(SectWriter& writer, int columnCount);

    qv::Grid* beginParagraph(int alignment, int selectionMode) override;
    // The cell of the current column, made when there is none.
    qv::Sect* sect() override;
    // A new row after the last column.
    void nextColumn();
    void nextRow();

    int columnIndex() const { return _columnIndex; }
    qv::Grid* grid() const { return _grid; }

private:
    qv::Cell* _column = nullptr;
    int _columnCount;
    int _columnIndex = 0;
    com::Retained<qv::Grid> _grid;
    com::Retained<qv::Lay> _lay;
};

}  // namespace fabrication
