/*
 * Writes a grid to a workbook through an ExcelWriter, block by block and row by row, then sets the
 * column widths. Cells are grouped by row and ordered by first column, and gaps are skipped so
 * that each text lands in its grid column. Blocks that are not rows become heading rows.
 */
#include "application/GridExport.h"

#include <algorithm>
#include <vector>

#include "toolkit/qvGrid.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"

namespace {

// A character of the workbook's default font is about 7 pixels wide on the screen.
constexpr int PixelsPerCharacter = 7;
// The widths a workbook column takes, in 1/256 of a character.
constexpr int32_t NarrowestUnits = 256, WidestUnits = 255 * 100;

}  // namespace

GridExport::GridExport(qv::Grid* grid) : _grid(grid) {}

GridExport::~GridExport() = default;

// Joins paragraphs with a line feed between them, so "A" and "B" give "A\nB". Parts that are not
// text are left out, and a cell without paragraphs gives an empty string.
com::String GridExport::textOf(const qv::Cell* cell)
{
    com::String text;
    for (qv::Para* para = cell->firstPara(); para; para = para->nextPara()) {
        if (para != cell->firstPara())
            text.appendCharacter('\n');
        for (qv::PartOfPara* part = para->firstPart(); part; part = part->nextPart()) {
            qv::Text* piece;
            if (part->asText(piece))
                text.append(piece->text());
        }
    }
    return text;
}

int32_t GridExport::widthUnits(int pixels)
{
    // Multiplies in 64 bits, before dividing, to avoid overflow and keep fractions of a character:
    // 70 pixels give 2560 units, 0 is raised to 256, and 1000 (36571) is cut to 25500.
    int64_t units = int64_t(pixels) * 256 / PixelsPerCharacter;
    return int32_t(std::clamp<int64_t>(units, NarrowestUnits, WidestUnits));
}

void GridExport::writeExcel(excel::ExcelWriter& writer)
{
    if (!_grid)
        return;
    std::vector<const qv::Cell*> cells;
    for (qv::Block* block = _grid->firstBlock(); block; block = block->nextBlock()) {
        int rows = 0;
        // Row numbers start again at 0 in each block, so the count is the highest one plus 1. A
        // number without cells still yields an empty row.
        for (qv::Cell* cell = block->firstCell(); cell; cell = cell->nextCell())
            rows = std::max(rows, cell->row() + 1);
        for (int row = 0; row < rows; ++row) {
            if (block->isRow())
                writer.nextRow();
            else
                writer.nextHeadingRow();
            cells.clear();
            for (qv::Cell* cell = block->firstCell(); cell; cell = cell->nextCell())
                if (cell->row() == row)
                    cells.push_back(cell);
            std::stable_sort(cells.begin(), cells.end(),
                             [](const qv::Cell* a, const qv::Cell* b) { return a->firstColumn() < b->firstColumn(); });
            // Last column written; -1 makes the gap formula work for the first cell too. A cell at
            // 2 skips 2 - (-1) - 1 = 2 columns.
            int column = -1;
            for (const qv::Cell* cell : cells) {
                // Of cells sharing a first column, only the first in block order is written, which
                // the stable sort preserves.
                if (cell->firstColumn() <= column)
                    continue;
                writer.skipColumns(cell->firstColumn() - column - 1);
                com::String text = textOf(cell);
                if (block->isRow())
                    writer.writeString(text);
                else
                    writer.writeHeading(text);
                column = cell->firstColumn();
            }
        }
    }
    for (int column = 0; column < _grid->columns().columnCount(); ++column)
        writer.setColumnWidthUnits(column, widthUnits(_grid->columnWidth(column)));
}
