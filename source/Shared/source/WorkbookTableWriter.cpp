#include "Shared/WorkbookTableWriter.h"

#include "Application/Application.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

void WorkbookTableWriter::begin(const com::String& title)
{
    Application::singleton()->temporaryFilePath(_path,
                                                _layout.fileName != nullptr
                                                    ? com::String(_layout.fileName)
                                                    : com::String::formatted("%s.xls", title.cString()));
    _book.beginBook();
    _book.addSheet(
        excel::Sheet::fittingName(_book.book(), _layout.sheet != nullptr ? com::String(_layout.sheet) : title));
    _book.nextTitleRow();
    _book.writeString(title);
    if (_layout.spaceUnderTitle)
        _book.newRow();
}

void WorkbookTableWriter::line(const com::String& bold, const com::String& text)
{
    if (!_layout.lines)
        return;
    _book.newRow();
    if (bold.isEmpty())
        _book.writeString(text);
    else if (text.isEmpty())
        _book.writeHeading(bold);
    else
        _book.writeTwoStrings(bold, text);
}

void WorkbookTableWriter::criterionLabel(const com::String& label)
{
    _book.newRow();
    if (!_layout.labelsFirst)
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

void WorkbookTableWriter::criterionParts(const com::String& label, std::span<const Part> parts)
{
    if (label.isEmpty()) {
        _book.newRow();
        _book.skipColumns(_layout.labelsFirst ? 1 : 2);
    } else {
        criterionLabel(label);
    }
    for (const Part& part : parts)
        if (part.kind == Part::Day ? part.day.isNull() : part.text.isEmpty())
            _book.skipCell();
        else if (part.kind == Part::Day)
            _book.writeClock(part.day);
        else if (part.kind == Part::Bold)
            _book.writeHeading(part.text);
        else
            _book.writeString(part.text);
}

void WorkbookTableWriter::printedOn()
{
    if (_printedOn)
        return;
    _printedOn = true;
    if (_layout.dated != nullptr) {
        com::Calendar today;
        today.setToday();
        criterionLabel(com::String(_layout.dated));
        _book.writeCalendar(today);
    }
    if (_layout.gap)
        _book.newRow();
}

void WorkbookTableWriter::columns(std::span<const Column> columns)
{
    printedOn();
    _columns.assign(columns.begin(), columns.end());
    for (std::size_t at = 0; at < _columns.size(); ++at)
        _book.setColumnWidthAt(static_cast<std::int32_t>(at), _columns[at].workbookWidth);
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

void WorkbookTableWriter::nextRow(bool bold)
{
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
    skip(_layout.totalLabelColumn);
    _book.writeHeadingRight(label);
    ++_column;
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

void WorkbookTableWriter::daysEarly(std::int32_t days)
{
    ++_column;
    _book.writeDaysEarly(days);
}

void WorkbookTableWriter::skip(int columns)
{
    if (columns < 1)
        return;
    _column += static_cast<std::size_t>(columns);
    _book.skipColumns(columns);
}

void WorkbookTableWriter::note(const com::String& text)
{
    nextRow();
    _book.writeString(text);
}

void WorkbookTableWriter::end()
{
    _book.saveAs(_path);
    _written = _path;
}
