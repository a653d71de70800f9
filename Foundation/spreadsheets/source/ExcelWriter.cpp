/*
 * Builds a workbook cell by cell behind a cursor of one row and one column. beginBook() drops the
 * old book and makes fonts, formats, styles and run pairs, in that order because the later ones
 * use the earlier. addSheet() puts the cursor before the first cell, nextRow() starts a row, and a
 * write steps one column on and fills that cell. Text in mixed fonts is gathered with
 * addRunOfKind() and written as one cell by writeRuns(). A book must be begun before a sheet is
 * added or the book saved, and a sheet added before a row is started.
 */
#include "spreadsheets/ExcelWriter.h"

#include <cstdarg>

#include "values/comCalendar.h"
#include "values/comClock.h"

namespace excel {

ExcelItem::~ExcelItem() = default;

ExcelWriter::ExcelWriter() = default;

ExcelWriter::~ExcelWriter() { releaseAll(); }

void ExcelWriter::releaseAll()
{
    // A count of 0 puts the old entries of _runs out of use, so no later call reads a font of the
    // book that goes here.
    _runCount = 0;
    _runText.clear();
    _runStyle.clear();
    for (RunPair& pair : _pairs)
        pair = RunPair();
    for (auto& style : _styles)
        style.clear();
    for (auto& format : _formats)
        format.clear();
    for (auto& font : _fonts)
        font.clear();
    _sheet.clear();
    _book.clear();
}

void ExcelWriter::beginBook()
{
    // A second call starts over: whatever was not saved from the previous book is dropped.
    releaseAll();
    _book = Book::create();
    Book* book = _book.get();

    // A zero field leaves that property as newFont() made it.
    struct FontMade {
        FontKind kind;
        int32_t weight, height, colour;
    };
    for (const FontMade& made : {FontMade{BoldFont, 700, 0, 0}, FontMade{BoldRedFont, 700, 0, colour::Red},
                                 FontMade{GreyFont, 0, 0, colour::Grey}, FontMade{TitleFont, 700, 400, 0},
                                 FontMade{RedFont, 0, 0, colour::Red}, FontMade{SubtitleFont, 700, 280, 0}}) {
        Font* font = book->newFont();
        if (made.weight)
            font->setWeight(made.weight);
        if (made.height)
            font->setHeight(made.height);
        if (made.colour)
            font->setColour(book->colour(made.colour));
        _fonts[made.kind] = font;
    }

    _formats[DateFormat] = book->format(14);
    // The part after the semicolon formats negative numbers and shows no minus sign of its own: 3
    // reads "3 days away", -3 reads "3 days overdue" in red. The money pattern spells out its
    // minus for that reason.
    _formats[DaysAwayFormat] = book->newFormat("0 \"days away\";[Red]0 \"days overdue\"");
    _formats[DaysEarlyFormat] = book->newFormat("0 \"days early\";[Red]0 \"days later\"");
    _formats[MoneyFormat] = book->newFormat("$#,##0.00;[Red]-$#,##0.00");
    _formats[WholePercentFormat] = book->format(9);
    _formats[PercentTwoPlacesFormat] = book->format(10);
    _formats[DateTimeFormat] = book->format(22);

    // Each style is a new cell style under the default one, carrying only what it sets.
    constexpr int32_t None = -1;
    // None is -1 rather than 0 because font and format are used as array indices, where 0 is a
    // valid one.
    struct StyleMade {
        StyleKind kind;
        int32_t font, format, alignment;
        bool upwards;
    };
    static const StyleMade styles[] = {
        {Heading, BoldFont, None, None, false},
        {HeadingCentred, BoldFont, None, alignment::horizontal::Centred, false},
        {HeadingRed, BoldRedFont, None, None, false},
        {HeadingRight, BoldFont, None, alignment::horizontal::Right, false},
        {HeadingUpwards, BoldFont, None, alignment::horizontal::Centred, true},
        {Centred, None, None, alignment::horizontal::Centred, false},
        {Date, None, DateFormat, None, false},
        {DaysAway, None, DaysAwayFormat, None, false},
        {DaysEarly, None, DaysEarlyFormat, None, false},
        {Grey, GreyFont, None, None, false},
        {GreyDate, GreyFont, DateFormat, None, false},
        {Title, TitleFont, None, None, false},
        {Money, None, MoneyFormat, None, false},
        {Percent, None, WholePercentFormat, None, false},
        {PercentTwoPlaces, None, PercentTwoPlacesFormat, None, false},
        {Red, RedFont, None, None, false},
        {Right, None, None, alignment::horizontal::Right, false},
        {Subtitle, SubtitleFont, None, None, false},
        {SubtitleCentred, SubtitleFont, None, alignment::horizontal::Centred, false},
        {DateTime, None, DateTimeFormat, None, false},
        {Upwards, None, None, alignment::horizontal::Centred, true},
    };
    for (const StyleMade& made : styles) {
        Style* style = book->newCellStyle(book->defaultCellStyle());
        if (made.font != None) {
            style->setAttribute(style::attribute::Font);
            style->setFont(_fonts[made.font].get());
        }
        if (made.format != None) {
            style->setAttribute(style::attribute::Format);
            style->setFormat(_formats[made.format].get());
        }
        if (made.alignment != None) {
            style->setAttribute(style::attribute::Alignment);
            style->setHorizontalAlignment(made.alignment);
            // Rotation is reached only through an alignment, so a table row that asks for upwards
            // text must name an alignment as well.
            if (made.upwards)
                style->setRotation(90);
        }
        _styles[made.kind] = style;
    }

    // A pair holds styles for the text a cell begins with and fonts for the runs after it, so both
    // must describe the same look. The pairs are filled last because they take from _styles and
    // _fonts.
    _pairs[BlackPair] = RunPair{book->defaultCellStyle(), style(Heading), book->firstFont(), font(BoldFont)};
    _pairs[RedPair] = RunPair{style(Red), style(HeadingRed), font(RedFont), font(BoldRedFont)};
}

void ExcelWriter::addSheet(const com::String& name)
{
    COM_ASSERT(_book);
    Sheet* sheet = _book->newSheetBefore(nullptr);
    try {
        sheet->setName(name);
    } catch (com::Exception&) {
        // A sheet the caller could not name is not left behind in the book.
        _book->removeSheet(sheet);
        throw;
    }
    // The new sheet becomes current only once it has its name; after a failure the writer still
    // stands where it was on the previous sheet.
    _sheet = sheet;
    // Both indices stand one before the first, since nextRow() and nextCell() step before they are
    // used: the first write lands in row 0, column 0.
    _rowIndex = -1;
    _columnIndex = -1;
}

void ExcelWriter::saveAs(const file::Path& path)
{
    // What the save autoreleases goes when this call returns, not with the caller's scope.
    com::AutoreleaseScope scope;
    COM_ASSERT(_book);
    _book->saveAs(path);
}

void ExcelWriter::saveAsReplacing(const file::Path& path)
{
    com::AutoreleaseScope scope;
    COM_ASSERT(_book);
    _book->saveReplacing(path);
}

// Cursor

void ExcelWriter::nextRow()
{
    COM_ASSERT(_sheet);
    ++_rowIndex;
    _columnIndex = -1;
}

void ExcelWriter::nextRowStyled(Style* style)
{
    nextRow();
    _sheet->row(_rowIndex)->setStyle(style);
}

void ExcelWriter::skipRows(int32_t rowCount)
{
    COM_ASSERT(rowCount>=0);
    // The column is kept, so nextRow() has to follow: from row 4, skipRows(2) and nextRow() lead
    // to row 7 and leave rows 5 and 6 empty.
    _rowIndex += rowCount;
}

void ExcelWriter::nextColumn()
{
    COM_ASSERT(_sheet);
    ++_columnIndex;
}

void ExcelWriter::skipColumns(int32_t columnCount)
{
    COM_ASSERT(columnCount>=0);
    // From column 1, skipping 2 makes the next write land in column 4.
    _columnIndex += columnCount;
}

void ExcelWriter::setColumnWidth(int32_t width)
{
    COM_ASSERT(_sheet);
    // The cursor rests on the cell last written, so this sets the width of that cell's column and
    // needs a write or nextColumn() in the row first.
    COM_ASSERT(_columnIndex>=0);
    _sheet->column(_columnIndex)->setWidth(width * 256);
}

void ExcelWriter::setColumnWidthAt(int32_t columnIndex, int32_t width)
{
    COM_ASSERT(_sheet);
    COM_ASSERT(columnIndex>=0);
    // Widths are scaled by 256 to the units that setColumnWidthUnits() passes on unchanged: 12
    // becomes 3072.
    _sheet->column(columnIndex)->setWidth(width * 256);
}

void ExcelWriter::setColumnWidthUnits(int32_t columnIndex, int32_t units)
{
    COM_ASSERT(_sheet);
    COM_ASSERT(columnIndex>=0);
    _sheet->column(columnIndex)->setWidth(units);
}

// Writing

Cell* ExcelWriter::nextCell(Style* style)
{
    // nextColumn() also asserts that there is a sheet. The row is not checked here: nextRow() must
    // have been called since addSheet(), or the index is still -1.
    nextColumn();
    Cell* cell = _sheet->cell(_rowIndex, _columnIndex);
    if (style)
        cell->setStyle(style);
    return cell;
}

void ExcelWriter::writeText(Style* style, const com::String& string)
{
    Cell* cell = nextCell(style);
    cell->setText(_book->newText(string));
}

void ExcelWriter::writeString(const com::String& string) { writeText(nullptr, string); }

void ExcelWriter::writeFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    // The format is expanded just once, so a literal percent sign must be doubled in it, while
    // writeString() takes its text as it is.
    writeText(nullptr, text);
}

void ExcelWriter::writeIntegerStyled(Style* style, int32_t value) { nextCell(style)->setInteger(value); }

void ExcelWriter::writeBoolean(bool flag) { nextCell(nullptr)->setBoolean(flag ? 1 : 0); }

void ExcelWriter::writeHundredths(int32_t value) { nextCell(nullptr)->setHundredths(value); }

void ExcelWriter::writeMoney(int32_t cents) { nextCell(style(Money))->setHundredths(cents); }

// A whole percent is stored exactly, as hundredths of its fraction; any other as a double.
void ExcelWriter::writePercentStyled(Style* style, int32_t value)
{
    Cell* cell = nextCell(style);
    // The value counts hundredths of a percent: 2500 is 25% and is stored as 25 hundredths, 1234
    // is 12.34% and is stored as the double 0.1234.
    if (value % 100 == 0)
        cell->setHundredths(value / 100);
    else
        cell->setReal(value / 10000.0);
}

void ExcelWriter::writeCalendarStyled(Style* style, const com::Calendar& calendar)
{
    // The cell holds days counted from the book's base day, and the style's format makes a date of
    // them.
    nextCell(style)->setInteger(calendar.dayNumber() - _book->baseDay());
}

void ExcelWriter::writeClockStyled(Style* style, const com::Clock& clock)
{
    if (clock.isNull()) {
        // A null clock still uses up its column, so the cells after it stay under their headings.
        nextColumn();
        return;
    }
    nextCell(style)->setReal(double(clock.days() - _book->baseDay()));
}

void ExcelWriter::writeClock(const com::Clock& clock) { writeClockStyled(style(Date), clock); }

void ExcelWriter::writeClockGrey(const com::Clock& clock) { writeClockStyled(style(GreyDate), clock); }

void ExcelWriter::writeDateTimeStyled(Style* style, const com::Clock& clock)
{
    if (clock.isNull()) {
        nextColumn();
        return;
    }
    // Both times are brought to seconds before the subtraction; the cell then holds days with a
    // fraction, so 129600 seconds after the base become 1.5.
    int64_t seconds = clock.seconds() - _book->baseClock() / com::Clock::Second;
    nextCell(style)->setReal(double(seconds) / 86400);
}

void ExcelWriter::writeDateTime(const com::Clock& clock) { writeDateTimeStyled(style(DateTime), clock); }

void ExcelWriter::writeTwoStrings(const com::String& first, const com::String& second)
{
    Cell* cell = nextCell(style(Heading));
    // The single run starts where the first string ends: with "Total" and "net" the 5 letters keep
    // the bold heading font, and the space and "net" take the book's first font.
    Run run{_book->firstFont(), first.length()};
    cell->setText(_book->newText(com::String::formatted("%s %s", first.cString(), second.cString()), &run, 1));
}

void ExcelWriter::writeRuns()
{
    // Without any added text the style is null and the cell gets an empty text. The runs are kept
    // after the write, so the next cell's text has to begin with clearRunsWith().
    Cell* cell = nextCell(_runStyle.get());
    cell->setText(_runCount > 0 ? _book->newText(_runText, _runs, _runCount) : _book->newText(_runText));
}

// The text is built as its first length (in the cell's style) and runs, each holding the length of
// the text before it; the text after the last run start needs no entry.
void ExcelWriter::addRunOfKind(const com::String& string, bool strong)
{
    // An empty string would make a run of no length, and the test for the first piece below relies
    // on text being there once a piece was added.
    if (string.isEmpty())
        return;
    const RunPair& pair = _pairs[_pair];
    Style* chosenStyle = strong ? pair.strongStyle.get() : pair.plainStyle.get();
    Font* chosenFont = strong ? pair.strongFont.get() : pair.plainFont.get();
    // Plain "ab", strong "cd", strong "ef", plain "g" give the plain style for the cell, a strong
    // run with length 2 and a plain run with length 4; _lastLength ends as 1. A piece that looks
    // like the one before only lengthens it, which saves an entry in the table.
    if (_runText.isEmpty()) {
        _runStyle = chosenStyle;
        _runCount = 0;
        _lastLength = string.length();
    } else if ((_runCount == 0 && chosenStyle == _runStyle.get()) ||
               (_runCount > 0 && _runs[_runCount - 1].font == chosenFont)) {
        _lastLength += string.length();
    } else {
        // The run table's last entry stays free: a cell takes at most 7 runs.
        COM_ASSERT(_runCount<7);
        _runs[_runCount].font = chosenFont;
        _runs[_runCount].length = _lastLength;
        ++_runCount;
        _lastLength = string.length();
    }
    _runText.append(string);
}

void ExcelWriter::clearRunsWith(PairKind pair)
{
    _runText.clear();
    _runCount = 0;
    _lastLength = 0;
    _runStyle.clear();
    // The pair applies to the pieces added from here on.
    _pair = pair;
}

e::Failure ExcelWriter::sheetFullFailure(const char* what, int32_t headingRow)
{
    e::Failure failure{com::String::formatted("The %s has more rows than an Excel sheet holds", what)};
    // headingRow counts from 0, so a heading in row 2 takes rows 0 to 2 and leaves MaximumRows -
    // 3. The failure is returned for the caller to throw.
    failure.add(" - Rows: at most %d", MaximumRows - 1 - headingRow);
    return failure;
}

}  // namespace excel
