/*
 * Writes a table with a title, criteria and headings to a workbook at a temporary path: begin
 * settles title and path, the row and cell methods fill the sheet, and end saves it. Header rows
 * are stored in _header, so every sheet repeats those kept so far, and one kept while a sheet is
 * open is also written at once. Unless part has begun a sheet, the first one starts late, when a
 * row, the book or the end needs it. _column counts the cells of the current row, so that text can
 * look up its column's alignment.
 */
#include "Shared/WorkbookTableWriter.h"

#include <string>
#include <utility>

#include "Application/Application.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

// "Search Rooms/Halls" becomes "Rooms Halls.xls": the prefix goes only from the start, and slashes
// and control characters turn into spaces.
com::String WorkbookTableWriter::searchFileName(const com::String& title)
{
    std::string name = title.isNull() ? std::string() : std::string(title.cString());
    if (name.rfind("Search ", 0) == 0)
        name.erase(0, 7);
    // The cast matters where char is signed: without it, bytes from 0x80 up, as in UTF-8 letters,
    // would be negative and be blanked as control characters.
    for (char& each : name)
        if (each == '/' || static_cast<unsigned char>(each) < 0x20 || each == 0x7f)
            each = ' ';
    name += ".xls";
    return com::String(name.c_str());
}

void WorkbookTableWriter::begin(const com::String& title)
{
    _title = title;
    Application::singleton()->temporaryFilePath(
        _path, !_layout.fileName.isEmpty() ? _layout.fileName : com::String::formatted("%s.xls", title.cString()));
    _book.beginBook();
}

void WorkbookTableWriter::keep(HeaderRow row)
{
    _header.push_back(std::move(row));
    if (_sheetBegun)
        writeHeaderRow(_header.back());
}

// partName is read whenever partLabel is given, so the two must come together. The part's own line
// is written directly and not stored, so it stays on this sheet, while the stored header rows
// follow on each one.
void WorkbookTableWriter::beginSheet(const com::String& name, const com::String* partLabel, const com::String* partName)
{
    _sheetBegun = true;
    _book.addSheet(excel::Sheet::fittingName(_book.book(), name));
    if (_layout.titleRow) {
        _book.nextTitleRow();
        _book.writeString(_title);
    }
    if (partLabel != nullptr) {
        criterionLabel(*partLabel);
        _book.writeHeading(*partName);
    }
    if (_layout.spaceUnderTitle)
        _book.newRow();
    for (const HeaderRow& row : _header)
        writeHeaderRow(row);
    setWidths();
}

void WorkbookTableWriter::setWidths()
{
    // A column of no width given keeps the sheet's default width, rather than being hidden.
    for (std::size_t at = 0; at < _columns.size(); ++at)
        if (_columns[at].workbookWidth > 0)
            _book.setColumnWidthAt(static_cast<std::int32_t>(at), _columns[at].workbookWidth);
}

void WorkbookTableWriter::sheet()
{
    if (!_sheetBegun)
        beginSheet(_layout.sheet != nullptr ? com::String(_layout.sheet) : _title, nullptr, nullptr);
}

excel::ExcelWriter& WorkbookTableWriter::book()
{
    sheet();
    return _book;
}

void WorkbookTableWriter::part(const com::String& label, const com::String& name) { beginSheet(name, &label, &name); }

void WorkbookTableWriter::line(const com::String& bold, const com::String& text)
{
    if (_layout.lines)
        keep({HeaderRow::Line, bold, text});
}

void WorkbookTableWriter::criterionLabel(const com::String& label)
{
    _book.newRow();
    // Labels stand in the first column when labelsFirst is set, otherwise in the second.
    if (!_layout.labelsFirst)
        _book.skipCell();
    _book.writeHeadingRight(label);
}

void WorkbookTableWriter::criterion(const com::String& label, const com::String& text)
{
    keep({HeaderRow::Criterion, label, text});
}

void WorkbookTableWriter::period(const com::String& label, const com::Clock& start, const com::Clock& end)
{
    keep({HeaderRow::Period, label, {}, {{Part::Day, {}, start}, {Part::Day, {}, end}}});
}

void WorkbookTableWriter::criterionParts(const com::String& label, std::span<const Part> parts)
{
    keep({HeaderRow::Pieces, label, {}, {parts.begin(), parts.end()}});
}

// Both columns and headings call this, so the dated row lands once, ahead of the headings. A
// criterion given after either call falls below it.
void WorkbookTableWriter::printedOn()
{
    if (_printedOn)
        return;
    _printedOn = true;
    keep({HeaderRow::Dated});
}

void WorkbookTableWriter::writeHeaderRow(const HeaderRow& row)
{
    switch (row.kind) {
    case HeaderRow::Line:
        _book.newRow();
        if (row.label.isEmpty())
            _book.writeString(row.text);
        else if (row.text.isEmpty())
            _book.writeHeading(row.label);
        else
            _book.writeTwoStrings(row.label, row.text);
        break;
    case HeaderRow::Criterion:
        criterionLabel(row.label);
        _book.writeString(row.text);
        break;
    case HeaderRow::Period:
        criterionLabel(row.label);
        for (const Part& day : row.parts)
            _book.writeClock(day.day);
        break;
    case HeaderRow::Pieces:
        if (row.label.isEmpty()) {
            _book.newRow();
            // The skip covers the label's cell as well, 1 or 2 columns, so these pieces line up
            // under those of a labelled row.
            _book.skipColumns(_layout.labelsFirst ? 1 : 2);
        } else {
            criterionLabel(row.label);
        }
        writePieces(row.parts);
        break;
    case HeaderRow::Dated:
        if (_layout.dated != nullptr) {
            com::Calendar today;
            today.setToday();
            criterionLabel(com::String(_layout.dated));
            if (_layout.todayInWords)
                _book.writeString(com::String(today.relativeDateText(true)));
            else
                _book.writeCalendar(today);
        }
        // The gap belongs to this row kind even when the layout gives no date label.
        if (_layout.gap)
            _book.newRow();
        break;
    case HeaderRow::Headings: writeHeadings(row.headings); break;
    }
}

// A piece and the joined ones after it share one cell. For A, B joined and C, end reaches 2, A and
// B are written as runs, and at becomes 1 so that the loop's step goes on to C. A lone empty piece
// still takes up a cell, which keeps later pieces in their columns.
void WorkbookTableWriter::writePieces(std::span<const Part> parts)
{
    for (std::size_t at = 0; at < parts.size(); ++at) {
        std::size_t end = at + 1;
        while (end < parts.size() && parts[end].joined)
            ++end;
        const Part& part = parts[at];
        if (end > at + 1)
            writeRuns(parts.subspan(at, end - at));
        else if (part.kind == Part::Day ? part.day.isNull() : part.text.isEmpty())
            _book.skipCell();
        else if (part.kind == Part::Day)
            _book.writeClock(part.day);
        else if (part.kind == Part::Bold)
            _book.writeHeading(part.text);
        else
            _book.writeString(part.text);
        at = end - 1;
    }
}

void WorkbookTableWriter::writeRuns(std::span<const Part> parts)
{
    _book.clearRuns();
    for (const Part& part : parts) {
        // Comparing addresses finds the first piece, which gets no blank before it. Groups from
        // writePieces are all joined after their first piece, so blanks arise only for the whole
        // lists that textParts passes.
        if (&part != parts.data() && !part.joined)
            _book.addRun(com::String(" "));
        if (part.kind == Part::Bold)
            _book.addRunAlternate(part.text);
        else
            _book.addRun(part.kind == Part::Day ? com::String(part.day.isNull() ? "" : part.day.dateText())
                                                : part.text);
    }
    _book.writeRuns();
}

void WorkbookTableWriter::columns(std::span<const Column> columns)
{
    printedOn();
    _columns.assign(columns.begin(), columns.end());
    // A sheet already begun has had its widths set from the old columns, so they are set again
    // here.
    if (_sheetBegun)
        setWidths();
}

void WorkbookTableWriter::captions(std::span<const Caption> captions)
{
    std::vector<Column> columns;
    std::vector<Heading> headings;
    for (const Caption& caption : captions) {
        columns.push_back({.workbookWidth = caption.width});
        headings.push_back({com::String(caption.text)});
    }
    this->columns(columns);
    this->headings(headings);
}

void WorkbookTableWriter::headings(std::span<const Heading> headings)
{
    printedOn();
    keep({HeaderRow::Headings, {}, {}, {}, {headings.begin(), headings.end()}});
}

void WorkbookTableWriter::writeHeadings(std::span<const Heading> headings)
{
    _book.nextHeadingRow();
    for (const Heading& heading : headings) {
        // A span below 1 counts as one column. With a centred span of 4, before is 3 / 2 = 1, the
        // caption takes the second column and 4 - 1 - 1 = 2 more are skipped, so the heading uses
        // exactly its 4 columns.
        const int span = heading.span < 1 ? 1 : heading.span;
        if (heading.caption.isEmpty()) {
            _book.skipColumns(span);
            continue;
        }
        // A centred caption over a group stands over its middle column, as Excel 97 has no
        // merged heading the readers agree on.
        const int before = heading.align == Align::Centre ? (span - 1) / 2 : 0;
        _book.skipColumns(before);
        switch (heading.align) {
        case Align::Centre: _book.writeHeadingCentred(heading.caption); break;
        case Align::Right: _book.writeHeadingRight(heading.caption); break;
        case Align::Left: _book.writeHeading(heading.caption); break;
        }
        _book.skipColumns(span - 1 - before);
    }
    // Kept for the failure that nextRow throws when the sheet is full.
    _headingRow = _book.rowIndex();
}

// Fullness is tested before a row is added. Resetting _column makes the next text use the first
// column's alignment.
void WorkbookTableWriter::nextRow(bool bold)
{
    sheet();
    if (_book.sheetIsFull())
        throw excel::ExcelWriter::sheetFullFailure(_layout.rows, _headingRow);
    // The cells of a heading row that give no style of their own take the row's.
    if (bold)
        _book.nextHeadingRow();
    else
        _book.newRow();
    _column = 0;
}

void WorkbookTableWriter::row(std::int32_t) { nextRow(); }

void WorkbookTableWriter::totalRow(const com::String& label)
{
    nextRow(_layout.boldTotals);
    // With a label column of 2, skip leaves _column at 2 and the label fills the third cell. The
    // label goes to the book directly, so the count is raised by hand to 3.
    skip(_layout.totalLabelColumn);
    _book.writeHeadingRight(label);
    ++_column;
}

// The alignment is read before the count moves on, and cells beyond the described columns are left
// aligned. Empty text still uses up its cell.
void WorkbookTableWriter::text(const com::String& text)
{
    const Align align = _column < _columns.size() ? _columns[_column].align : Align::Left;
    ++_column;
    if (text.isEmpty())
        _book.skipCell();
    else if (align == Align::Right)
        _book.writeStringRight(text);
    else if (align == Align::Centre)
        _book.writeStringCentred(text);
    else
        _book.writeString(text);
}

// Counts one cell, so the caller must write exactly one. It begins no sheet or row itself; nextRow
// has to come first.
excel::ExcelWriter& WorkbookTableWriter::cell()
{
    ++_column;
    return _book;
}

void WorkbookTableWriter::count(std::int32_t count) { cell().writeInteger(count); }

void WorkbookTableWriter::date(const com::Clock& date) { cell().writeClock(date); }

void WorkbookTableWriter::money(std::int32_t cents) { cell().writeMoney(cents); }

void WorkbookTableWriter::percent(std::int32_t hundredths) { cell().writePercentTwoPlaces(hundredths); }

void WorkbookTableWriter::greyedDate(const com::Clock& date) { cell().writeClockGrey(date); }

void WorkbookTableWriter::days(std::int32_t days) { cell().writeDaysAway(days); }

void WorkbookTableWriter::daysEarly(std::int32_t days) { cell().writeDaysEarly(days); }

void WorkbookTableWriter::skip(int columns)
{
    // Zero is a normal case: a total label in the first column skips nothing.
    if (columns < 1)
        return;
    _column += static_cast<std::size_t>(columns);
    _book.skipColumns(columns);
}

// The base class handles the parts unless the layout wants bold pieces and there is some text.
// Otherwise cell is called just for its counting, as writeRuns fills one cell without touching
// _column.
void WorkbookTableWriter::textParts(std::span<const Part> parts)
{
    if (!_layout.boldCellParts || joined(parts).isEmpty()) {
        TableWriter::textParts(parts);
        return;
    }
    // One text in runs: the blanks between the pieces are plain, so a bold code and its name make
    // two runs, the cell in the bold style.
    cell();
    writeRuns(parts);
}

void WorkbookTableWriter::note(const com::String& text)
{
    nextRow();
    _book.writeString(text);
}

void WorkbookTableWriter::end()
{
    // A table without rows still gets a sheet with its title and header rows.
    sheet();
    _book.saveAs(_path);
    // Set only once saveAs has returned, so a save that throws leaves _written as it was.
    _written = _path;
}
