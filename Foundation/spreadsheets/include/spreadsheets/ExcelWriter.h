// The convenience layer through which pages, grids and reports write tables into an Excel
// workbook (excelBook.h): a cursor (sheet, row, column), the fonts, number formats and cell styles
// that every export uses, made once per book, one write a kind of value, and a builder for cells
// whose text changes font part-way.
//
// Use: beginBook, addSheet, then for each row nextRow (or a styled form) and the row's writes and
// skips, more sheets as needed, and saveAs. Every write moves to the next column first and writes
// the cell there. Dates are day numbers from the book's day 0, 30 December 1899.
//
// Ownership: the writer retains its book, sheet, fonts, formats and styles, and lets them go when
// it goes; it is held by value and belongs to the thread that builds the workbook.
#pragma once

#include <cstdint>

#include "core/comException.h"
#include "core/comObject.h"
#include "core/comRunWriter.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "spreadsheets/excelBook.h"

namespace com {
class Calendar;
class Clock;
}  // namespace com

namespace excel {

class ExcelWriter;

// A value that can write itself into a workbook, through the writer's operations.
class ExcelItem {
public:
    virtual ~ExcelItem();
    virtual void writeExcel(ExcelWriter& writer) = 0;
};

class ExcelWriter : public com::DisableCopying, public com::RunWriter {
public:
    enum FontKind { BoldFont, BoldRedFont, GreyFont, TitleFont, RedFont, SubtitleFont, FontKinds };
    enum FormatKind {
        DateFormat,
        DaysAwayFormat,
        DaysEarlyFormat,
        MoneyFormat,
        WholePercentFormat,
        PercentTwoPlacesFormat,
        DateTimeFormat,
        FormatKinds
    };
    enum StyleKind {
        Heading,
        HeadingCentred,
        HeadingRed,
        HeadingRight,
        HeadingUpwards,
        Centred,
        Date,
        DaysAway,
        DaysEarly,
        Grey,
        GreyDate,
        Title,
        Money,
        Percent,
        PercentTwoPlaces,
        Red,
        Right,
        Subtitle,
        SubtitleCentred,
        DateTime,
        Upwards,
        StyleKinds
    };
    // The run pairs: plain and strong kinds of text in black, or in red.
    enum PairKind { BlackPair, RedPair };
    static constexpr int32_t RunTableSize = 8;

    ExcelWriter();
    ~ExcelWriter() override;

    // A new book (replacing an earlier one) with its fonts, formats, styles and run pairs; the
    // cursor stays as it is.
    void beginBook();
    // A new last sheet of that name, made current; row and column -1.
    void addSheet(const com::String& name);
    // Saves into a new file; an existing file makes the save fail. saveAsReplacing replaces it.
    void saveAs(const file::Path& path);
    void saveAsReplacing(const file::Path& path);

    void nextRow();
    void newRow() { nextRow(); }
    void nextRowStyled(Style* style);
    void nextHeadingRow() { nextRowStyled(style(Heading)); }
    void nextTitleRow() { nextRowStyled(style(Title)); }
    void nextSubtitleRow() { nextRowStyled(style(Subtitle)); }
    void skipRows(int32_t rowCount);
    // The next column, leaving its cell unwritten.
    void nextColumn();
    void skipCell() { nextColumn(); }
    void skipColumns(int32_t columnCount);
    // Widths in characters (the current column, or a given one), or in 1/256 of a character.
    void setColumnWidth(int32_t width);
    void setColumnWidthAt(int32_t columnIndex, int32_t width);
    void setColumnWidthUnits(int32_t columnIndex, int32_t units);

    void writeString(const com::String& string);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeHeading(const com::String& string) { writeText(style(Heading), string); }
    void writeHeadingCentred(const com::String& string) { writeText(style(HeadingCentred), string); }
    void writeHeadingRight(const com::String& string) { writeText(style(HeadingRight), string); }
    void writeHeadingUpwards(const com::String& string) { writeText(style(HeadingUpwards), string); }
    void writeStringCentred(const com::String& string) { writeText(style(Centred), string); }
    void writeStringRed(const com::String& string) { writeText(style(Red), string); }
    void writeStringRight(const com::String& string) { writeText(style(Right), string); }
    void writeSubtitle(const com::String& string) { writeText(style(Subtitle), string); }
    void writeSubtitleCentred(const com::String& string) { writeText(style(SubtitleCentred), string); }
    void writeUpwards(const com::String& string) { writeText(style(Upwards), string); }

    void writeInteger(int32_t value) { writeIntegerStyled(nullptr, value); }
    void writeIntegerHeading(int32_t value) { writeIntegerStyled(style(Heading), value); }
    void writeIntegerHeadingCentred(int32_t value) { writeIntegerStyled(style(HeadingCentred), value); }
    void writeIntegerCentred(int32_t value) { writeIntegerStyled(style(Centred), value); }
    void writeIntegerSubtitle(int32_t value) { writeIntegerStyled(style(Subtitle), value); }
    void writeIntegerSubtitleCentred(int32_t value) { writeIntegerStyled(style(SubtitleCentred), value); }
    void writeDaysAway(int32_t days) { writeIntegerStyled(style(DaysAway), days); }
    void writeDaysEarly(int32_t days) { writeIntegerStyled(style(DaysEarly), days); }
    void writeBoolean(bool flag);
    // value / 100.
    void writeHundredths(int32_t value);
    // Cents, shown as dollars in the money format.
    void writeMoney(int32_t cents);
    // Hundredths of a percent (1234 is 12.34 %).
    void writePercent(int32_t value) { writePercentStyled(style(Percent), value); }
    void writePercentTwoPlaces(int32_t value) { writePercentStyled(style(PercentTwoPlaces), value); }
    void writeCalendarStyled(Style* style, const com::Calendar& calendar);
    void writeCalendar(const com::Calendar& calendar) { writeCalendarStyled(style(Date), calendar); }
    void writeCalendarGrey(const com::Calendar& calendar) { writeCalendarStyled(style(GreyDate), calendar); }
    // A null clock leaves the cell unwritten.
    void writeClockStyled(Style* style, const com::Clock& clock);
    void writeClock(const com::Clock& clock);
    void writeClockGrey(const com::Clock& clock);
    void writeDateTimeStyled(Style* style, const com::Clock& clock);
    void writeDateTime(const com::Clock& clock);
    // "first second" in the heading style, the second string in the book's default font.
    void writeTwoStrings(const com::String& first, const com::String& second);
    // The text built by addRun and addRunAlternate.
    void writeRuns() override;
    void write(ExcelItem& item) { item.writeExcel(*this); }

    // Text in the current pair's plain or strong style and font. A cell takes at most 7 runs.
    void addRun(const com::String& string) override { addRunOfKind(string, false); }
    void addRunAlternate(const com::String& string) override { addRunOfKind(string, true); }
    void clearRuns() override { clearRunsWith(BlackPair); }
    void clearRunsWith(PairKind pair);

    Book* book() const { return _book.get(); }
    Sheet* sheet() const { return _sheet.get(); }
    int32_t rowIndex() const { return _rowIndex; }
    // Whether the sheet has no row left after the current one: a list longer than a sheet is
    // refused with sheetFullFailure, never cut short.
    bool sheetIsFull() const { return _rowIndex + 1 >= MaximumRows; }
    // "The %s has more rows than an Excel sheet holds" with the data rows it takes below the
    // heading row given.
    static e::Failure sheetFullFailure(const char* what, int32_t headingRow);
    int32_t columnIndex() const { return _columnIndex; }
    Font* font(FontKind kind) const { return _fonts[kind].get(); }
    Format* format(FormatKind kind) const { return _formats[kind].get(); }
    Style* style(StyleKind kind) const { return _styles[kind].get(); }

private:
    struct RunPair {
        com::Retained<Style> plainStyle, strongStyle;
        com::Retained<Font> plainFont, strongFont;
    };

    // The cell of the next column, given the style when there is one.
    Cell* nextCell(Style* style);
    void writeText(Style* style, const com::String& string);
    void writeIntegerStyled(Style* style, int32_t value);
    void writePercentStyled(Style* style, int32_t value);
    void addRunOfKind(const com::String& string, bool strong);
    void releaseAll();

    com::Retained<Book> _book;
    int32_t _columnIndex = -1;
    com::Retained<Font> _fonts[FontKinds];
    com::Retained<Format> _formats[FormatKinds];
    int32_t _rowIndex = -1;
    com::Retained<Sheet> _sheet;
    com::Retained<Style> _styles[StyleKinds];
    Run _runs[RunTableSize];
    int32_t _runCount = 0;
    // The length of the text after the last run start (or of the whole text without runs).
    int32_t _lastLength = 0;
    com::Retained<Style> _runStyle;
    PairKind _pair = BlackPair;
    com::String _runText;
    RunPair _pairs[2];
};

}  // namespace excel
