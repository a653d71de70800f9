// A list's table as a workbook of one sheet named by the title (cut to the sheet names' rules),
// saved into a new file of the temporary folders, "<title>.xls": the title row, a row a criterion
// with its label on the right of the second column, "Printed on:" with today, an empty row, the
// heading rows in bold (a group's caption over the middle of its columns when centred), the rows
// and a row a note, its text in the first cell. A criterion's pieces joined in one cell are its
// rich text, the bold ones bold. A sheet that fills before the rows end fails as a full sheet does, naming the
// heading row.
//
// A page or a report thread whose workbook departs from that says so in a layout: another file or
// sheet name, a row left empty under the title, the criteria's labels in the first column, the
// lines under the title, another label for the dated row or none, today in words, the totals
// bold, the bold pieces of a cell bold; what no layout says (a period with a word between its days)
// it writes into book() between begin and the headings.
//
// A list in parts has a sheet a part instead, each named by its part, with the part's label and
// name under the title and the whole header again; so the header is kept as it is given, and a
// sheet begins when the first row, part or end comes, or when book() is asked for (a workbook
// written into book() is of one sheet).
//
// On the stack, for one writing. GUI thread or a report thread.
#pragma once

#include <cstdint>
#include <vector>

#include "io/filePath.h"
#include "records/TableWriter.h"
#include "spreadsheets/ExcelWriter.h"

class WorkbookTableWriter final : public fabrication::TableWriter {
public:
    // Where a workbook departs from a list's; the defaults are a list's.
    struct Layout {
        // The file's name in its new temporary folder; empty for "<title>.xls".
        com::String fileName{};
        // The sheet's name; null for the title's.
        const char* sheet = nullptr;
        // The label of the row of today's date above the headings; null for no such row.
        const char* dated = "Printed on:";
        // The empty row above the headings.
        bool gap = true;
        // The lines under the title as rows of their own, which a list leaves to its print.
        bool lines = false;
        // The total row a heading row, its texts and counts bold as its label.
        bool boldTotals = false;
        // The column of the total row's label, the ones before it empty: a label under the
        // names beside an empty code.
        int totalLabelColumn = 0;
        // What a full sheet's failure says has too many rows.
        const char* rows = "list";
        // A row left empty under the title.
        bool spaceUnderTitle = false;
        // The criteria's labels, the dated row's with them, in the first column instead of the
        // second.
        bool labelsFirst = false;
        // A cell in pieces one text with its bold pieces bold, as the print has it (a code in bold
        // before its name), instead of the pieces' texts plain.
        bool boldCellParts = false;
        // Today in the dated row in words ("Today"), a text rather than a date cell.
        bool todayInWords = false;
        // The title's row at the top of the sheet; without it the sheet begins with what follows
        // (a plain export whose first row is its headings).
        bool titleRow = true;
    };
    // A report's column where no column table describes it: its caption and width.
    struct Caption {
        const char* text;
        int width;
    };

    // The path of the saved workbook goes into `written` at the end, not before.
    explicit WorkbookTableWriter(file::Path& written) : _written(written) {}
    WorkbookTableWriter(file::Path& written, const Layout& layout) : _written(written), _layout(layout) {}

    Output output() const override { return Workbook; }
    void begin(const com::String& title) override;
    void line(const com::String& bold, const com::String& text) override;
    void criterion(const com::String& label, const com::String& text) override;
    void period(const com::String& label, const com::Clock& start, const com::Clock& end) override;
    void criterionParts(const com::String& label, std::span<const Part> parts) override;
    void columns(std::span<const Column> columns) override;
    void headings(std::span<const Heading> headings) override;
    void row(std::int32_t identity) override;
    void totalRow(const com::String& label) override;
    void part(const com::String& label, const com::String& name) override;
    void text(const com::String& text) override;
    void count(std::int32_t count) override;
    void date(const com::Clock& date) override;
    void money(std::int32_t cents) override;
    void percent(std::int32_t hundredths) override;
    void greyedDate(const com::Clock& date) override;
    void days(std::int32_t days) override;
    void skip(int columns = 1) override;
    void textParts(std::span<const Part> parts) override;
    void note(const com::String& text) override;
    void end() override;

    // The columns, aligned left, and their one heading row.
    void captions(std::span<const Caption> captions);

    // A search list's workbook name from its localized title: "Search " dropped from its front,
    // every "/" and control character a space (a caption may be overridden to hold any; each would
    // name a folder or fail the save), ".xls" appended.
    static com::String searchFileName(const com::String& title);
    // Days early, in the workbook's days format: "3 days early", or in red "3 days later" for -3.
    void daysEarly(std::int32_t days);

    // The book, its sheet begun.
    excel::ExcelWriter& book();

private:
    // A row of the header above the table, kept to be written again on each part's sheet.
    struct HeaderRow {
        enum Kind { Line, Criterion, Period, Pieces, Dated, Headings };
        Kind kind;
        // A line's bold part, a criterion's label.
        com::String label{};
        // A line's rest, a criterion's text.
        com::String text{};
        // A period's two days, a criterion's pieces.
        std::vector<Part> parts{};
        std::vector<Heading> headings{};
    };

    // The row kept, and written now where its sheet is begun.
    void keep(HeaderRow row);
    void writeHeaderRow(const HeaderRow& row);
    void writeHeadings(std::span<const Heading> headings);
    // A new sheet of that name under the title, the part's label and name when there is a part,
    // and the header kept so far.
    void beginSheet(const com::String& name, const com::String* partLabel, const com::String* partName);
    // The sheet of the layout's name or the title's, unless a sheet is begun.
    void sheet();
    // The columns' widths on the sheet.
    void setWidths();
    void criterionLabel(const com::String& label);
    // The dated row and the empty row, once, before the first heading row.
    void printedOn();
    void nextRow(bool bold = false);
    // The book, its cursor moving to the next column's cell.
    excel::ExcelWriter& cell();
    // A criterion's pieces after its label, a cell each but those joined to the one before.
    void writePieces(std::span<const Part> parts);
    // The pieces as one rich-text cell, a plain blank before each that is not joined.
    void writeRuns(std::span<const Part> parts);

    file::Path& _written;
    Layout _layout;
    file::Path _path;
    excel::ExcelWriter _book;
    com::String _title;
    std::vector<HeaderRow> _header;
    std::vector<Column> _columns;
    bool _sheetBegun = false;
    std::size_t _column = 0;
    bool _printedOn = false;
    std::int32_t _headingRow = 0;
};
