// A list's table written into a grid entry's grid, through the grid writer: the headings as the
// grid's header rows (a second heading row is a second line of the first), a row a record by its
// identity, the totals as a header row; cells aligned as their columns. The title, the lines and
// the criteria are left out: the page's form above the grid shows them.
//
// On the stack, for one writing of the grid, over a writer that outlives it. GUI thread only.
#pragma once

#include <vector>

#include "records/TableWriter.h"

namespace fabrication {

class GridWriter;

class GridTableWriter final : public TableWriter {
public:
    explicit GridTableWriter(GridWriter& writer) : _writer(writer) {}
    // Into the cell the grid has just opened (a described column's own cell): the first cell
    // writes there.
    GridTableWriter(GridWriter& writer, bool cellOpen) : _writer(writer), _cellOpen(cellOpen) {}

    Output output() const override { return Screen; }
    void begin(const com::String&) override {}
    void criterion(const com::String&, const com::String&) override {}
    void period(const com::String&, const com::Clock&, const com::Clock&) override {}
    void columns(std::span<const Column> columns) override;
    void headings(std::span<const Heading> headings) override;
    void row(std::int32_t identity) override;
    void totalRow(const com::String& label) override;
    void text(const com::String& text) override;
    void value(Value& value) override;
    void count(std::int32_t count) override;
    void date(const com::Clock& date) override;
    void greyedDate(const com::Clock& date) override;
    void money(std::int32_t cents) override;
    void percent(std::int32_t hundredths) override;
    void skip(int columns = 1) override;
    void end() override {}

private:
    // A new cell in the next column, aligned as that column.
    void cell();

    GridWriter& _writer;
    std::vector<Align> _aligns;
    std::size_t _column = 0;
    bool _inHeadings = false;
    bool _cellOpen = false;
};

}  // namespace fabrication
