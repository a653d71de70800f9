#include "Shared/WorkbookTableWriter.h"

#include "Application/Application.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

void WorkbookTableWriter::begin(const com::String& title)
{
    Application::singleton()->temporaryFilePath(_path, com::String::formatted("%s.xls", title.cString()));
    _book.beginBook();
    _book.addSheet(excel::Sheet::fittingName(_book.book(), title));
    _book.nextTitleRow();
    _book.writeString(title);
}

void WorkbookTableWriter::criterionLabel(const com::String& label)
{
    _book.newRow();
    _book.skipCell();
    _book.writeHeadingRight(label);
}

void WorkbookTableWriter::criterion(const com::String& label, const com::String& text)
{
    criterionLabel(label);
    _book.writeString(text);
}

void WorkbookTableWriter::period(const com::String& label, const com::Clock& start, const com::Clock& end)
{
    criterionLabel(label);
    _book.writeClock(start);
    _book.writeClock(end);
}

void WorkbookTableWriter::printedOn()
{
    if (_printedOn)
        return;
    _printedOn = true;
    com::Calendar today;
    today.setToday();
    criterionLabel(com::String("Printed on:"));
    _book.writeCalendar(today);
    _book.newRow();
}

void WorkbookTableWriter::columns(std::span<const Column> columns)
{
    printedOn();
    _columns.assign(columns.begin(), columns.end());
    for (std::size_t at = 0; at < _columns.size(); ++at)
        _book.setColumnWidthAt(static_cast<std::int32_t>(at), _columns[at].workbookWidth);
}

void WorkbookTableWriter::headings(std::span<const Heading> headings)
{
    printedOn();
    _book.nextHeadingRow();
    for (const Heading& heading : headings) {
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
    _headingRow = _book.rowIndex();
}

void WorkbookTableWriter::nextRow()
{
    if (_book.sheetIsFull())
        throw excel::ExcelWriter::sheetFullFailure("list", _headingRow);
    _book.newRow();
    _column = 0;
}

void WorkbookTableWriter::row(std::int32_t) { nextRow(); }

void WorkbookTableWriter::totalRow(const com::String& label)
{
    nextRow();
    _book.writeHeadingRight(label);
    _column = 1;
}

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

void WorkbookTableWriter::count(std::int32_t count)
{
    ++_column;
    _book.writeInteger(count);
}

void WorkbookTableWriter::date(const com::Clock& date)
{
    ++_column;
    _book.writeClock(date);
}

void WorkbookTableWriter::money(std::int32_t cents)
{
    ++_column;
    _book.writeMoney(cents);
}

void WorkbookTableWriter::percent(std::int32_t hundredths)
{
    ++_column;
    _book.writePercentTwoPlaces(hundredths);
}

void WorkbookTableWriter::skip(int columns)
{
    if (columns < 1)
        return;
    _column += static_cast<std::size_t>(columns);
    _book.skipColumns(columns);
}

void WorkbookTableWriter::end()
{
    _book.saveAs(_path);
    _written = _path;
}
