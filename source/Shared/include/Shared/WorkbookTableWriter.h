// A list's table as a workbook of one sheet named by the title (cut to the sheet names' rules),
// saved into a new file of the temporary folders, "<title>.xls": the title row, a row a criterion
// with its label on the right of the second column, "Printed on:" with today, an empty row, the
// heading rows in bold (a group's caption over the middle of its columns when centred), then the
// rows. A sheet that fills before the rows end fails as a full sheet does, naming the heading row.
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
    // The path of the saved workbook goes into `written` at the end, not before.
    explicit WorkbookTableWriter(file::Path& written) : _written(written) {}

    Output output() const override { return Workbook; }
    void begin(const com::String& title) override;
    void criterion(const com::String& label, const com::String& text) override;
    void period(const com::String& label, const com::Clock& start, const com::Clock& end) override;
    void columns(std::span<const Column> columns) override;
    void headings(std::span<const Heading> headings) override;
    void row(std::int32_t identity) override;
    void totalRow(const com::String& label) override;
    void text(const com::String& text) override;
    void count(std::int32_t count) override;
    void date(const com::Clock& date) override;
    void money(std::int32_t cents) override;
    void percent(std::int32_t hundredths) override;
    void skip(int columns = 1) override;
    void end() override;

    excel::ExcelWriter& book() { return _book; }

private:
    void criterionLabel(const com::String& label);
    // "Printed on:" and the empty row, once, before the first heading row.
    void printedOn();
    void nextRow();

    file::Path& _written;
    file::Path _path;
    excel::ExcelWriter _book;
    std::vector<Column> _columns;
    std::size_t _column = 0;
    bool _printedOn = false;
    std::int32_t _headingRow = 0;
};
