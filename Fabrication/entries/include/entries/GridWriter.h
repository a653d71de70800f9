// The writer that fills a grid entry's qv::Grid: header rows, plain rows and selectable rows that
// stand for a record (its identity) or an object, and the cells of each row with texts, values,
// fields and links. Every row is a block of the grid, laid out column by column by a qv::Lay and
// written cell by cell by a qv::Write. A row's further number is its block's level.
//
// The writer lives on the caller's stack for one pass of writing a grid; it never clears the grid
// by itself (a rebuilt page writes a new one) unless asked to with clearRows. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/LinkRule.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

class FormWriter;
class GridEntry;
class Value;
class EntryWithFocus;

class GridWriter : public com::DisableCopying {
public:
    explicit GridWriter(GridEntry& entry);
    // Asserts "grid" for a missing entry.
    explicit GridWriter(GridEntry* entry);
    // Ends the row when anything was placed in it, then forgets the block.
    ~GridWriter() override;

    // ---- Rows ----------------------------------------------------------------------------------
    // After the current row, else at the end.
    void addRow();
    void addHeaderRow();
    void addRowAtTop();
    // Under the grid's first row (a header), so that rows added this way come in reverse order;
    // at the end of an empty grid.
    void addRowAfterFirst();
    void addRowForObject(com::Object* object, int number);
    void addRowForIdentity(std::int32_t identity, int number);
    void addRowForIdentityAndObject(std::int32_t identity, com::Object* object, int number);
    void addPlainRowForIdentity(std::int32_t identity, int number);
    void addPlainRowForIdentityAndObject(std::int32_t identity, com::Object* object, int number);
    // Asserts "block".
    void continueRow(qv::Block* block);
    // A row of the entry's grid written again where it stands, after an edit: its cells go, the
    // writing fills the same block from the plain font on, and the block is laid out again. The
    // fields of the old cells are the caller's to release first; the rest of the grid is kept.
    static void rewriteRow(GridEntry& entry, qv::Block& block, const std::function<void(GridWriter&)>& writing);
    // Asserts "_lay->block()".
    qv::Block* currentRow() const;
    void nextLine();
    void clearRows();
    // The form writer ends its own block and lays its form out in the current row.
    void formInRow(FormWriter& writer, bool adding);

    // ---- Cells ---------------------------------------------------------------------------------
    void newCell() { newCellSpanAligned(qv::Para::Left, 1, 1); }
    void newCellAligned(int alignment) { newCellSpanAligned(alignment, 1, 1); }
    void newCellSpan(int columns, int rows) { newCellSpanAligned(qv::Para::Left, columns, rows); }
    void newCellSpanAligned(int alignment, int columns, int rows = 1);
    // Asserts "numberOfColumns>=1".
    void newCellWide(int numberOfColumns);
    void newRightCell() { newCellAligned(qv::Para::Right); }
    void newRightCellSpan(int columns) { newCellSpanAligned(qv::Para::Right, columns); }
    // Both indents of the paragraph; asserts "indent>=0".
    void newIndentedCell(int indent);

    void writeTextCell(const com::String& text);
    void writeRightTextCell(const com::String& text);
    void writeRightTextCellSpan(int columns, const com::String& text);
    void writeValueCell(Value& value);
    void writeRightValueCell(Value& value);
    void writeFieldCell(EntryWithFocus& entry);
    void writeGreyedValueCell(Value& value);
    void writeGreyedFieldCell(EntryWithFocus& entry);
    void writeGreyedTextCell(const com::String& text);
    void writeValueCellMaybeGreyed(bool disabled, Value& value);
    void writeFieldCellMaybeGreyed(bool disabled, EntryWithFocus& entry);
    void writeTextCellMaybeGreyed(bool disabled, const com::String& text);

    // ---- Content of the current cell -------------------------------------------------------
    void writeText(const com::String& text);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeValue(Value& value);
    void writeShortValue(Value& value);
    void writeField(EntryWithFocus& entry);
    void writeValueTitle(const Value& value);
    void writeValueAbbreviation(const Value& value);
    // A link written by its rule (LinkRule), greyed while the rule greys it (remembered as lastLink
    // either way); a value's link is refused in the caption given (its text when none).
    void writeValueLink(const LinkRule& rule, Value& value, const com::String& caption = com::String());
    void writeTextLink(const LinkRule& rule, const com::String& text);
    void writeTextLinkFormat(const LinkRule& rule, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void writeGreyedValue(Value& value);
    void writeGreyedField(EntryWithFocus& entry);
    void writeGreyedText(const com::String& text);
    void writeValueMaybeGreyed(bool disabled, Value& value);
    void writeFieldMaybeGreyed(bool disabled, EntryWithFocus& entry);
    void writeTextMaybeGreyed(bool disabled, const com::String& text);
    void writeValueBold(Value& value);
    void writeFieldBold(EntryWithFocus& entry);
    void writeTextBold(const com::String& text);
    void writeStar();
    void writeIndentSpace();
    void breakLine();

    void setAlignment(int alignment);
    // The width value of the cell holding the paragraph (the toolkit keeps it within 10 to 200);
    // asserts "_write->para()" and "_write->para()->sect()".
    void setCellWidth(int width);
    // The paragraph is not wrapped (clipped behind a "..." link; the limit within 10 to 1000);
    // asserts "_write->para()".
    void setNoWrap(int limit);
    void setPlainFont();
    void setBoldFont();
    void setSubheadingFont();

    GridEntry* entry() const { return _entry; }
    qv::Link* lastLink() const { return _lastLink; }
    qv::Write* write() const { return _write; }
    qv::Lay* lay() const { return _lay; }

private:
    qv::Grid* grid() const;
    // Closes the cell and forgets the block when anything was placed in it.
    void endRow();
    void startRow(qv::Block* block, bool header);
    // Opens a label, runs the writing, closes and greys it.
    template <class Writing>
    void greyed(Writing writing);

    GridEntry* _entry;
    com::Retained<qv::Lay> _lay;
    com::Retained<qv::Link> _lastLink;
    com::Retained<qv::Write> _write;
};

}  // namespace fabrication
