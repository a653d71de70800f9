// A list's columns described once, as a constant table, and the record grid that shows them: each
// column names its caption, the value of the grid's query it shows (with the grid's links and
// sorts) or the function that writes its cell, its widths on the screen (the no-wrap width), in the
// workbook and in the print, its alignment, and the outputs it is shown in. A column the outputs
// show differently is two rows of the table, each with its outputs: the difference is written
// down, not left to three writers to drift apart.
//
// The grid writes its whole query, every row and no paging, into a table writer through the same
// description (writeTable), so its page's workbook and print are the grid's rows. A column the
// documents have only when the user asks (a tick "Export Email", a policy) names its option; a
// writing gives the options asked for, and leaves out the columns of the others. GUI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "core/comException.h"
#include "core/comObject.h"
#include "entries/GridTableWriter.h"
#include "entries/SimpleGridEntry.h"
#include "records/Query.h"
#include "records/TableWriter.h"
#include "schema/Localize.h"

namespace fabrication {

// Every option: all of a table's columns.
constexpr unsigned AllOptions = ~0u;

template <class Q>
struct TableColumn {
    // Its heading in the documents, and on the screen for a column without a value; a pattern
    // the schema localizes ("{Student.identifier}"). Empty: no heading over it. A line end
    // breaks the screen's heading in lines, as the toolkit breaks any text (a narrow column of
    // counts); a document's heading is one line.
    const char* caption = "";
    // The value of the query the grid's column shows; the documents' cell too, without `cell`.
    Value& (*value)(Q&) = nullptr;
    // Writes the cell (the documents', and the screen's without `value`).
    void (*cell)(Q&, TableWriter&) = nullptr;
    TableWriter::Column format{};
    // The outputs (TableWriter::Output) the column is shown in.
    unsigned shown = TableWriter::Everywhere;
    // The grid's no-wrap width; 0 wraps.
    int wrap = 0;
    // The grid shows the value's short form.
    bool isShort = false;
    // The page's option (a bit of its own) the documents show the column for; 0 for always. The
    // grid shows it whatever the options; a page whose settings show and hide columns on the
    // screen too finds them by it (showColumn).
    unsigned option = 0;

    bool shownIn(const TableWriter& writer) const { return (shown & writer.output()) != 0; }
    bool shownIn(const TableWriter& writer, unsigned options) const
    {
        return shownIn(writer) && (option == 0 || (option & options) != 0);
    }
    void writeCell(Q& query, TableWriter& writer) const
    {
        if (cell != nullptr)
            cell(query, writer);
        else
            writer.value(value(query));
    }
};

// The columns and their headings, as the writer's output shows them with the options given.
template <class Q>
void writeHeadings(TableWriter& writer, std::span<const TableColumn<Q>> columns, unsigned options = AllOptions)
{
    std::vector<TableWriter::Column> formats;
    std::vector<TableWriter::Heading> headings;
    for (const TableColumn<Q>& column : columns)
        if (column.shownIn(writer, options)) {
            formats.push_back(column.format);
            headings.push_back({framework::localize(com::String(column.caption)), 1, column.format.align});
        }
    writer.columns(formats);
    writer.headings(headings);
}

// The cells of the query's current row, as the writer's output shows them with the options given.
template <class Q>
void writeCells(TableWriter& writer, Q& query, std::span<const TableColumn<Q>> columns, unsigned options = AllOptions)
{
    for (const TableColumn<Q>& column : columns)
        if (column.shownIn(writer, options))
            column.writeCell(query, writer);
}

// The headings, then every row of the query in the sort (no paging; the query's first for none),
// as the columns show in the writer's output with the options given: a list's own loop over a
// query beside its grid's (one of more values, or of other rows), or a grid's whole query. The
// conditions are set before; each row stands for the record `identity(query)` names. The query is
// closed after, however the writing ends. The rows written.
template <class Q, class Identity>
std::int32_t writeQuery(TableWriter& writer, Q& query, std::type_identity_t<std::span<const TableColumn<Q>>> columns,
                        Sort* sort, const Identity& identity, unsigned options = AllOptions)
{
    writeHeadings(writer, columns, options);
    if (sort != nullptr)
        query.selectSorted(sort);
    else
        query.selectSortedOrFirst(nullptr);
    QueryClosing closing(query);
    std::int32_t rows = 0;
    while (query.fetch()) {
        com::AutoreleaseScope row;
        writer.row(identity(query));
        writeCells(writer, query, columns, options);
        ++rows;
    }
    return rows;
}

// The same, each row the query's own record.
template <class Q>
std::int32_t writeQuery(TableWriter& writer, Q& query, std::type_identity_t<std::span<const TableColumn<Q>>> columns,
                        Sort* sort)
{
    return writeQuery(writer, query, columns, sort, [](Q& row) { return row.identity(); });
}

template <class Q>
class ListGrid : public SimpleGridEntry {
public:
    using Columns = std::span<const TableColumn<Q>>;

    ListGrid(EntryContainer& page, const com::String& itemName, Q& query, Columns columns, const GridLinkRights& rights,
             int selectionMode, int rowLimit)
        : SimpleGridEntry(page, itemName, query, rights, selectionMode, rowLimit), _list(query), _columns(columns),
          _keys(new CustomColumn[columns.size()])
    {
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const TableColumn<Q>& column = columns[at];
            if ((column.shown & TableWriter::Screen) == 0)
                continue;
            const int alignment = static_cast<int>(column.format.align);
            if (column.value != nullptr) {
                Value& value = column.value(query);
                if (column.isShort)
                    addShortColumnAligned(value, alignment);
                else
                    addColumnAligned(value, alignment);
                if (column.wrap > 0)
                    setColumnWrap(value, column.wrap);
            } else {
                addCustomColumnAligned(_keys[at], alignment);
                if (column.wrap > 0)
                    setCustomColumnWrap(_keys[at], column.wrap);
            }
        }
    }

    Q& list() const { return _list; }
    Columns described() const { return _columns; }

    // The whole query in the sort given (the grid's chosen one for none, the query's first while
    // the grid has never been drawn), every row and no paging, as its columns show in the writer's
    // output with the options given (a page's choice among the grid's columns for this writing);
    // the conditions are the page's, set before. The query is closed after, however the writing
    // ends. The rows written.
    int writeTable(TableWriter& writer, Sort* sort = nullptr, unsigned options = AllOptions)
    {
        // A grid never drawn has no sort chosen yet (null): writeQuery then takes the query's
        // first, the sort the grid would show first.
        return writeQuery(
            writer, _list, _columns, sort != nullptr ? sort : currentSort(), [this](Q&) { return rowIdentity(); },
            options);
    }

    // Shows or hides a screen column of the description (one of described()).
    void showColumn(const TableColumn<Q>& column, bool visible)
    {
        for (std::size_t at = 0; at < _columns.size(); ++at) {
            if (&_columns[at] != &column)
                continue;
            if (column.value != nullptr)
                setColumnVisible(column.value(_list), visible);
            else
                setCustomColumnVisible(_keys[at], visible);
            return;
        }
        throw e::Assertion("described(column)", __FILE__, __LINE__);
    }

protected:
    void writeCustomHeader(GridWriter& writer, const CustomColumn& key) override
    {
        if (const TableColumn<Q>* column = described(key)) {
            GridTableWriter cell(writer, true);
            cell.text(framework::localize(com::String(column->caption)));
        }
    }
    void writeCustomCell(GridWriter& writer, const CustomColumn& key) override
    {
        if (const TableColumn<Q>* column = described(key)) {
            GridTableWriter cell(writer, true);
            column->writeCell(_list, cell);
        }
    }

private:
    const TableColumn<Q>* described(const CustomColumn& key) const
    {
        for (std::size_t at = 0; at < _columns.size(); ++at)
            if (&_keys[at] == &key)
                return &_columns[at];
        return nullptr;
    }

    Q& _list;
    Columns _columns;
    std::unique_ptr<CustomColumn[]> _keys;
};

}  // namespace fabrication
