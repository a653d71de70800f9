/*
 * Writes a table and its introductory lines as an RTF document. begin creates the document and
 * must come first; columns then fixes the layout that headings and cells follow, and end closes
 * the last row and finishes the document into the path given at construction. Rows are closed
 * late, by whatever comes next. The current column and alignment are kept between calls, so cells
 * must be written from left to right.
 */
#include "Shared/PrintTableWriter.h"

#include "Shared/Documents.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/comMoney.h"

PrintTableWriter::PrintTableWriter(file::Path& written, bool landscape) : _written(written), _landscape(landscape) {}

PrintTableWriter::~PrintTableWriter() = default;

// Valid only after begin, since the document does not exist before it.
rtf::RtfPrinter& PrintTableWriter::printer() { return *_document->printer; }

void PrintTableWriter::begin(const com::String& title)
{
    _document =
        std::make_unique<shared::LandscapeRtf>(com::String::formatted("%s.rtf", title.cString()),
                                               _landscape ? rtf::RtfStyle::A4Landscape : rtf::RtfStyle::A4Portrait);
    rtf::RtfPrinter& out = printer();
    out.beginParagraphWithSize(40);
    out.writeRawText("\\qc\\b ");
    out.writeData(title);
    out.endParagraph();
}

// Writes one centred paragraph. With both texts, "Course" and "First Aid" become "{\\b Course}
// First Aid"; the braces keep the bold from reaching the second text. With no bold text the other
// stands alone.
void PrintTableWriter::line(const com::String& bold, const com::String& text)
{
    rtf::RtfPrinter& out = printer();
    out.beginDefaultParagraph();
    // Only the program writes control words: every stored or typed text is escaped.
    if (bold.isEmpty()) {
        out.writeRawText("\\qc ");
        out.writeData(text);
    } else {
        out.writeRawText("\\qc{\\b ");
        out.writeData(bold);
        out.writeRawText("}");
        if (!text.isEmpty()) {
            out.writeRawText(" ");
            out.writeData(text);
        }
    }
    out.endParagraph();
}

void PrintTableWriter::criterion(const com::String& label, const com::String& text) { line(label, text); }

void PrintTableWriter::period(const com::String& label, const com::Clock& start, const com::Clock& end)
{
    line(label, com::String::formatted("%s .. %s", start.dateText(), end.dateText()));
}

void PrintTableWriter::writeParts(std::span<const Part> parts)
{
    rtf::RtfPrinter& out = printer();
    for (const Part& part : parts) {
        // Compares addresses to leave out the space before the first part. Parts A, B and a joined
        // C come out as "A BC".
        if (&part != parts.data() && !part.joined)
            out.writeRawText(" ");
        // The string form opens a table cell's group first, as the data does.
        if (part.kind == Part::Bold)
            out.writeRawString(com::String("{\\b "));
        // A null day is written as empty text, not skipped, so its separating space and bold group
        // still appear.
        out.writeData(part.kind != Part::Day  ? part.text
                          : part.day.isNull() ? com::String("")
                                              : com::String(part.day.dateText()));
        if (part.kind == Part::Bold)
            out.writeRawText("}");
    }
}

void PrintTableWriter::criterionParts(const com::String& label, std::span<const Part> parts)
{
    rtf::RtfPrinter& out = printer();
    out.beginDefaultParagraph();
    out.writeRawText("\\qc ");
    if (!label.isEmpty()) {
        out.writeRawText("{\\b ");
        out.writeData(label);
        out.writeRawText("}");
        if (!parts.empty())
            out.writeRawText(" ");
    }
    writeParts(parts);
    out.endParagraph();
}

// Both columns and headings call this, and the flag lets only the first call write the line,
// however many tables the document holds.
void PrintTableWriter::printedOn()
{
    if (_printedOn)
        return;
    _printedOn = true;
    rtf::RtfPrinter& out = printer();
    com::Calendar today;
    today.setToday();
    out.beginDefaultParagraph();
    out.writeRawText("\\qc ");
    out.writeFormat("Printed on %s", today.relativeDateText(false));
    out.endParagraph();
    // An empty paragraph, which separates the date from the table.
    out.beginDefaultParagraph();
    out.endParagraph();
}

void PrintTableWriter::columns(std::span<const Column> columns)
{
    printedOn();
    _columns.assign(columns.begin(), columns.end());
    // Forgets the group ends of an earlier table, which would otherwise put heavier borders into
    // this one.
    _groupEnds.assign(_columns.size(), false);
}

// Passes the stored columns to the printer. A positive weight takes precedence over the fixed
// width, and a column that ends a group gets border 3 instead of 1.
void PrintTableWriter::defineColumns(int shading)
{
    rtf::RtfPrinter& out = printer();
    out.resetColumns();
    out.setTopBorder(1);
    out.setLeftBorder(1);
    for (std::size_t at = 0; at < _columns.size(); ++at) {
        const Column& column = _columns[at];
        const int border = _groupEnds[at] ? 3 : 1;
        if (column.printWeight > 0)
            out.addWeightedColumn(column.printWeight, shading, border);
        else
            out.addColumn(column.printWidth, shading, border);
    }
}

// Called once for plain headings, or first for a row of groups and then for the columns' own
// captions. The group row records where its groups end, and the second call draws the heavier
// borders there through defineColumns.
void PrintTableWriter::headings(std::span<const Heading> headings)
{
    printedOn();
    rtf::RtfPrinter& out = printer();
    bool grouped = false;
    // One heading spanning more than one column makes the whole row a row of groups.
    for (const Heading& heading : headings)
        grouped = grouped || heading.span > 1;
    if (grouped) {
        out.resetColumns();
        out.setTopBorder(1);
        out.setLeftBorder(1);
        std::size_t column = 0;
        for (std::size_t at = 0; at < headings.size(); ++at) {
            // A span below 1 counts as one column, so each heading moves forward.
            const int span = headings[at].span < 1 ? 1 : headings[at].span;
            int width = 0, weight = 0;
            // Sums the widths and weights of the columns under the heading, and stops at the last
            // column even if the spans ask for more.
            for (int each = 0; each < span && column < _columns.size(); ++each, ++column) {
                width += _columns[column].printWidth;
                weight += _columns[column].printWeight;
            }
            const bool last = at + 1 == headings.size();
            // Spans 1, 2, 1 over four columns mark columns 0 and 2. The last group is left out, as
            // the table's edge follows it.
            if (!last && column > 0)
                _groupEnds[column - 1] = true;
            if (weight > 0)
                out.addWeightedColumn(weight, 1000, last ? 1 : 3);
            else
                out.addColumn(width, 1000, last ? 1 : 3);
        }
    } else {
        defineColumns(1000);
    }
    // A heavier rule under the columns' own captions than under a row of groups.
    out.beginHeaderRow(grouped ? 1 : 3, false);
    // The space ends the control word, whatever the caption begins with.
    out.writeRawText("\\b ");
    _align = Align::Left;
    for (const Heading& heading : headings) {
        alignCell(heading.align);
        out.dataCell(heading.caption);
    }
    out.endRow();
    // The body rows reuse these columns, so only the heading's shading is removed. After a group
    // row the columns are defined anew by the next headings call.
    if (!grouped)
        out.setColumnsShading(0);
}

void PrintTableWriter::alignCell(Align align)
{
    // Alignment carries over from cell to cell, so control words are written only when it changes.
    // For this to hold, _align must be set back wherever a row begins.
    if (align == _align)
        return;
    _align = align;
    rtf::RtfPrinter& out = printer();
    switch (align) {
    case Align::Left: out.writeRawText("\\ql\\ri0 "); break;
    case Align::Centre: out.writeRawText("\\qc\\ri0 "); break;
    case Align::Right:
        // Right-aligned text also gets a right indent of 2 mm, keeping figures off the border; the
        // other two cases reset it with \\ri0.
        out.writeRawText("\\qr\\ri");
        out.writeMillimetres(2);
        out.writeRawText(" ");
        break;
    }
}

void PrintTableWriter::row(std::int32_t)
{
    rtf::RtfPrinter& out = printer();
    // Closes the previous row, if one is open; the last row is left for note or end to close.
    if (out.inTable())
        out.endRow();
    out.beginRow(1, false);
    _align = Align::Left;
    _column = 0;
}

void PrintTableWriter::totalRow(const com::String& label)
{
    // Goes first because it resets the alignment and the column that the steps below then set.
    row(0);
    printer().writeRawText("\\b ");
    // The label stands on the right of its cell, beside the totals.
    alignCell(Align::Right);
    printer().dataCell(label);
    // The label took column 0, so the next cell uses the alignment of column 1.
    _column = 1;
}

void PrintTableWriter::cell(const com::String& text)
{
    // Cells beyond the defined columns fall back to left alignment.
    const Align align = _column < _columns.size() ? _columns[_column].align : Align::Left;
    alignCell(align);
    printer().dataCell(text);
    ++_column;
}

void PrintTableWriter::text(const com::String& text) { cell(text); }

void PrintTableWriter::count(std::int32_t count) { cell(com::String::formatted("%i", count)); }

void PrintTableWriter::date(const com::Clock& date)
{
    cell(date.isNull() ? com::String("") : com::String(date.dateText()));
}

void PrintTableWriter::money(std::int32_t cents) { cell(com::String(com::formatMoney(cents))); }

void PrintTableWriter::percent(std::int32_t hundredths) { cell(com::String(com::formatPercent(hundredths))); }

// Writes empty cells instead of merely moving _column, so that later values land under their own
// headings. Zero or fewer writes nothing.
void PrintTableWriter::skip(int columns)
{
    for (int at = 0; at < columns; ++at)
        cell(com::String(""));
}

void PrintTableWriter::textParts(std::span<const Part> parts)
{
    alignCell(_column < _columns.size() ? _columns[_column].align : Align::Left);
    writeParts(parts);
    // dataCell is not used here, so the cell must be ended explicitly once its parts are written.
    printer().endCell();
    ++_column;
}

void PrintTableWriter::note(const com::String& text)
{
    rtf::RtfPrinter& out = printer();
    // A paragraph of its own cannot start inside an open row.
    if (out.inTable())
        out.endRow();
    out.beginDefaultParagraph();
    out.writeData(text);
    out.endParagraph();
}

void PrintTableWriter::end()
{
    rtf::RtfPrinter& out = printer();
    // The row has to be closed before the document is finished.
    if (out.inTable())
        out.endRow();
    _document->end(_written);
}
