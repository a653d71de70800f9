/*
 * Writes a table through a GridWriter, tracking which column comes next. columns() stores the
 * alignments, row() and totalRow() start a grid row and set the position, and the value methods
 * call cell() to open the next cell with its column's alignment. The position has to advance by
 * the columns really filled, or later values take another column's alignment.
 */
#include "entries/GridTableWriter.h"

#include "entries/GridWriter.h"
#include "toolkit/qvPara.h"
#include "values/comClock.h"
#include "values/comMoney.h"

namespace gridtable {

int paraAlignment(fabrication::TableWriter::Align align)
{
    switch (align) {
    case fabrication::TableWriter::Align::Centre: return qv::Para::Centre;
    case fabrication::TableWriter::Align::Right: return qv::Para::Right;
    case fabrication::TableWriter::Align::Left: break;
    }
    return qv::Para::Left;
}

}  // namespace gridtable

namespace fabrication {

void GridTableWriter::columns(std::span<const Column> columns)
{
    _aligns.clear();
    for (const Column& column : columns)
        _aligns.push_back(column.align);
}

void GridTableWriter::headings(std::span<const Heading> headings)
{
    // Consecutive calls stack their lines in one header row; row() or totalRow() ends it, so the
    // next headings start a new one.
    if (_inHeadings)
        _writer.nextLine();
    else
        _writer.addHeaderRow();
    _inHeadings = true;
    for (const Heading& heading : headings) {
        // The cell is opened even for an empty caption, which keeps the following headings over
        // their columns.
        _writer.newCellSpanAligned(gridtable::paraAlignment(heading.align), heading.span);
        if (!heading.caption.isEmpty())
            _writer.writeText(heading.caption);
    }
}

void GridTableWriter::row(std::int32_t identity)
{
    _inHeadings = false;
    _writer.addRowForIdentity(identity, 0);
    _column = 0;
}

void GridTableWriter::totalRow(const com::String& label)
{
    _inHeadings = false;
    _writer.addHeaderRow();
    _writer.writeRightTextCell(label);
    // The label has filled column 0, so the next value takes the alignment of column 1.
    _column = 1;
}

void GridTableWriter::cell()
{
    // A cell that is already open is used for this value instead of opening another, and is
    // counted only now.
    if (_cellOpen) {
        _cellOpen = false;
        ++_column;
        return;
    }
    // Values beyond the declared columns are aligned left.
    const Align align = _column < _aligns.size() ? _aligns[_column] : Align::Left;
    _writer.newCellAligned(gridtable::paraAlignment(align));
    ++_column;
}

void GridTableWriter::text(const com::String& text)
{
    cell();
    if (!text.isEmpty())
        _writer.writeText(text);
}

void GridTableWriter::value(Value& value)
{
    cell();
    _writer.writeValue(value);
}

void GridTableWriter::count(std::int32_t count)
{
    cell();
    _writer.writeFormat("%i", count);
}

void GridTableWriter::date(const com::Clock& date)
{
    cell();
    _writer.writeText(com::String(date.dateText()));
}

void GridTableWriter::greyedDate(const com::Clock& date)
{
    cell();
    _writer.writeGreyedText(com::String(date.dateText()));
}

void GridTableWriter::money(std::int32_t cents)
{
    cell();
    _writer.writeText(com::String(com::formatMoney(cents)));
}

void GridTableWriter::percent(std::int32_t hundredths)
{
    cell();
    _writer.writeText(com::String(com::formatHundredths(hundredths)));
    _writer.writeText(com::String(" %"));
}

void GridTableWriter::skip(int columns)
{
    if (columns < 1)
        return;
    // An open cell counts as the first skipped column: skip(3) uses it up, then writes one cell
    // spanning 2, moving the position by 3 in all. skip(1) ends here without a new cell.
    if (_cellOpen) {
        cell();
        if (--columns == 0)
            return;
    }
    _writer.newCellSpan(columns, 1);
    _column += static_cast<std::size_t>(columns);
}

}  // namespace fabrication
