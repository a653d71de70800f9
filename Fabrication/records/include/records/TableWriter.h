// What a list writes itself into: one table under a title, as the page's grid, a workbook or a
// print. A page describes its list once, through this face, and each output lays it out its own
// way (entries/GridTableWriter.h for the screen, Shared/WorkbookTableWriter.h and
// Shared/PrintTableWriter.h for the documents); so the three can never disagree on a row, a cell
// or a total.
//
// The order of the calls: begin with the title; lines under it (a print's summary of what was
// asked) and criteria, the filters set ("Employer:" and its name); the columns; one or more
// heading rows, the last the columns' own captions, the others captions over groups of them; the
// rows, each begun by row (a record's identity, or 0) or totalRow and filled with one cell a
// column (a span covers more); notes under the table; end. The documents write "Printed on"
// between the criteria and the headings; the screen leaves out everything above the headings,
// which its page's form shows, and the notes.
//
// A list handed out in parts (a trainer's rows to each trainer) begins each part with part(): the
// workbook gives every part a sheet of its own under the same header; the screen and the print run
// the parts together. The calls with defaults are the kinds only some outputs tell apart: the
// others write them as the plainer call they name.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Calendar;
}

namespace fabrication {

class Value;

class TableWriter {
public:
    // Which of the outputs a writer is, and which a column is shown in.
    enum Output : unsigned { Screen = 1, Workbook = 2, Print = 4, Documents = Workbook | Print, Everywhere = 7 };
    enum class Align { Left, Centre, Right };

    // A column of the table: its width in the workbook (characters) and in the print
    // (millimetres), and how its cells are aligned. A print weight above 0 makes the print's
    // column share, by its weight, what the fixed columns leave of the page's width (its print
    // width is then not used); a group heading spans weighted columns only or fixed ones only.
    struct Column {
        int workbookWidth = 10;
        int printWidth = 30;
        Align align = Align::Left;
        int printWeight = 0;
    };
    // A caption over one column or a group of them.
    struct Heading {
        com::String caption;
        int span = 1;
        Align align = Align::Left;
    };
    // A piece of a criterion or of a cell written in pieces: a text, plain or bold, or a day. A
    // blank stands between two pieces, unless the second is joined: it runs on in the cell of
    // the one before ("from " in bold, then the day), with no blank; a criterion's pieces that
    // share a cell are one rich text in the workbook, the bold ones bold.
    struct Part {
        enum Kind { Plain, Bold, Day };
        Kind kind = Plain;
        com::String text{};
        com::Clock day{};
        bool joined = false;
    };
    // The parts of a period open at either end, each day there is after its word in bold; none
    // where neither is. Apart, a cell each after a criterion's label ("from:", the day, "thru:",
    // the day); run on, one text with a blank after each word, the later pieces joined ("from "
    // in bold, the day, " thru " in bold, the day).
    static std::vector<Part> periodParts(const com::Clock& start, const com::Clock& end, const char* from,
                                         const char* thru, bool runOn = false);

    virtual Output output() const = 0;

    virtual void begin(const com::String& title) = 0;
    // A line of its own under the title, a bold part before the rest; only the print has room
    // for it.
    virtual void line(const com::String& bold, const com::String& text) {}
    // A filter that was set: its label ("Employer:") and what it holds.
    virtual void criterion(const com::String& label, const com::String& text) = 0;
    // A period that was asked for: its label and its first and last days.
    virtual void period(const com::String& label, const com::Clock& start, const com::Clock& end) = 0;
    // A filter whose value is written in pieces (a code in bold and its name; "from:" and a day):
    // the workbook a cell a piece after the label (joined pieces sharing one), the print one line
    // with the label and the bold pieces bold (and without the label when it is empty); elsewhere
    // the criterion of the pieces' texts.
    virtual void criterionParts(const com::String& label, std::span<const Part> parts);

    virtual void columns(std::span<const Column> columns) = 0;
    virtual void headings(std::span<const Heading> headings) = 0;

    // A row for the record of the identity; 0 for a row that stands for no one record (the
    // group of those with none assigned), which a grid still lets the user choose.
    virtual void row(std::int32_t identity) = 0;
    // The row of the totals; the label is its first cell.
    virtual void totalRow(const com::String& label) = 0;
    // The rows that follow, up to the next part, are the part of the one named (the label says
    // who: "Trainer:"); called before a part's first row. The workbook writes each part on a
    // sheet of its own, named by the name: the title row, the label and the name in bold, then the
    // criteria, "Printed on" and the headings again. The screen and the print leave it out.
    virtual void part(const com::String& label, const com::String& name) {}

    // ---- Cells, one a column -------------------------------------------------------------------
    virtual void text(const com::String& text) = 0;
    // A value as its display reads; the screen writes it as the grid writes a value.
    virtual void value(Value& value);
    virtual void count(std::int32_t count) = 0;
    // A day, at the clock's date.
    virtual void date(const com::Clock& date) = 0;
    virtual void money(std::int32_t cents) = 0;
    // Hundredths of a percent, shown with two places.
    virtual void percent(std::int32_t hundredths) = 0;
    // A day that stands in for one not known yet (a proposed start where the actual start is
    // empty): greyed on the screen and in the workbook. Else a date.
    virtual void greyedDate(const com::Clock& date) { this->date(date); }
    // Days from today to a day, negative for one past: the workbook's "days away" and red "days
    // overdue". Else a count.
    virtual void days(std::int32_t days) { count(days); }
    // An empty cell over the columns.
    virtual void skip(int columns = 1) = 0;
    // A cell written in pieces: the print with its bold pieces bold (the workbook too, where its
    // layout says so), elsewhere their texts.
    virtual void textParts(std::span<const Part> parts);

    // A line under the table, after its rows (how many were listed): the workbook a row of its
    // own, the print a paragraph; the screen leaves it out, as its grid counts its own rows.
    virtual void note(const com::String& text) {}

    // The document finished (a workbook saved, a print closed).
    virtual void end() = 0;

protected:
    ~TableWriter() = default;
    // The pieces' texts (a day as day/month/year), a blank before each but the first that is not
    // joined.
    static com::String joined(std::span<const Part> parts);
};

}  // namespace fabrication
