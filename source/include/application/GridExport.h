// A grid of the toolkit written into an Excel workbook, as pages export what they list.
//
// The grid is a value that writes itself through excel::ExcelWriter (writer.write(export)): into
// the writer's current sheet, from the row after the current one, one sheet row for every row of
// its blocks from top to bottom. A cell's text (its paragraphs, one line each) goes to the cell's
// first column and first row; the columns and rows a cell spans stay empty. Bands (headers and
// footers) are written in the heading style, rows plainly. Once the grid has been laid out, the
// sheet's columns take the widths the grid's columns have on the screen.
//
// The hook lives in the application because it is the first module that sees both the toolkit
// and the workbook model; neither of those builds on the other.
#pragma once

#include "core/comObject.h"
#include "spreadsheets/ExcelWriter.h"

namespace qv {
class Cell;
class Grid;
}  // namespace qv

class GridExport : public excel::ExcelItem {
public:
    explicit GridExport(qv::Grid* grid);
    ~GridExport() override;

    void writeExcel(excel::ExcelWriter& writer) override;

    // The cell's text: its paragraphs' text parts, the paragraphs joined by line ends.
    static com::String textOf(const qv::Cell* cell);
    // Excel's width units (1/256 of a character) for a column width in pixels.
    static int32_t widthUnits(int pixels);

private:
    com::Retained<qv::Grid> _grid;
};
