/*
 * Holds a sheet's columns, rows and cells in memory, writes them out as one BIFF8 substream and
 * fills them again from such a substream. A sheet keeps its rows in a map by row index and its
 * columns in a sorted list; each row keeps its cells sorted by column, and lookups and the joining
 * of neighbouring records rest on that order. Styles, texts and formulas must belong to the
 * sheet's own book, since records refer to styles and texts by index. What is removed or cleared
 * is also detached from its parent, as others may still hold it. Reading checks the workbook's
 * values before they reach methods that assert, and both directions add the sheet's name to a
 * failure on its way out.
 */
#include "spreadsheets/excelSheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "excelInput.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/excelBook.h"

namespace excel {

// Column

Book* Column::book() const { return _sheet ? _sheet->book() : nullptr; }

// A style is written as its XF index, which means something only in its own book, hence the
// comparison of books. Null is refused here and in Cell::setStyle(), while Row::setStyle() takes
// it as "no style".
void Column::setStyle(Style* as)
{
    COM_ASSERT(_sheet!=0);
    COM_ASSERT(as!=0);
    COM_ASSERT(book()==as->book());
    _style.set(as);
}

void Column::setStoredWidth(int32_t as)
{
    // Takes the width just as a COLINFO record holds it. Staying under 32000 also keeps it
    // positive in the signed 16 bits that readColumnInfo() reads.
    COM_ASSERT(as>200 && as<32000);
    _storedWidth = as;
}

// Adds the extra that the file's widths include, so the upper limit here is lower by the same
// amount and the sum still passes setStoredWidth()'s check. A width that comes from a file already
// has the extra and must go through setStoredWidth().
void Column::setWidth(int32_t as)
{
    COM_ASSERT(as>200 && as<32000-ExtraWidthForExcel97);
    _storedWidth = as + ExtraWidthForExcel97;
}

void Column::dealloc()
{
    _style.clear();
    com::Object::dealloc();
}

// Cell

int32_t Cell::rowIndex() const { return _row ? _row->index() : 0; }

Book* Cell::book() const { return _row ? _row->book() : nullptr; }

void Cell::setStyle(Style* as)
{
    COM_ASSERT(_row!=0);
    COM_ASSERT(as!=0);
    COM_ASSERT(book()==as->book());
    _style.set(as);
}

// There is one of these for every cell of a sheet, so a new field that takes the object past 56
// bytes stops the build instead of quietly raising the memory each cell needs.
static_assert(sizeof(Cell) <= 56, "a cell fits a 64-byte allocation");

// Gives up the text or formula, if the cell holds one. The pointer is cleared before unuse(), so
// the cell no longer points at the member should that call free it. _type stays as it was, so each
// caller must set a new type or value next.
void Cell::releaseMember()
{
    if ((_type == TextType || _type == FormulaType) && _value.member) {
        Member* member = _value.member;
        _value.member = nullptr;
        member->unuse();
    }
}

// For values without a member. The old member has to go while _type still says that there is one:
// with the new type set first, releaseMember() would skip it and its use would never be given
// back. The caller then stores the value that fits the type.
void Cell::changeType(Type type)
{
    COM_ASSERT(_row!=0);
    releaseMember();
    _type = type;
}

// The new member's use comes before the old one's goes, as one may be the other.
void Cell::holdMember(Type type, Member* member)
{
    member->use();
    releaseMember();
    _type = type;
    _value.member = member;
}

// The type is what tells which field of _value counts, so the cast is made only under a matching
// type. Cells of other types answer null.
Text* Cell::text() const { return _type == TextType ? static_cast<Text*>(_value.member) : nullptr; }

Formula* Cell::formula() const { return _type == FormulaType ? static_cast<Formula*>(_value.member) : nullptr; }

void Cell::setBoolean(uint8_t as)
{
    changeType(Boolean);
    _value.integer = as;
}

void Cell::setError(uint8_t as)
{
    changeType(Error);
    _value.integer = as;
}

void Cell::setFormula(Formula* as)
{
    COM_ASSERT(_row!=0);
    COM_ASSERT(as!=0);
    COM_ASSERT(book()==as->book());
    holdMember(FormulaType, as);
}

void Cell::setHundredths(int32_t as)
{
    changeType(Hundredths);
    _value.integer = as;
}

void Cell::setInteger(int32_t as)
{
    changeType(Integer);
    _value.integer = as;
}

void Cell::setReal(double as)
{
    changeType(Real);
    _value.real = as;
}

void Cell::setText(Text* as)
{
    COM_ASSERT(_row!=0);
    COM_ASSERT(as!=0);
    COM_ASSERT(book()==as->book());
    holdMember(TextType, as);
}

// Leaves an empty cell that is still in its row and keeps its style; such a cell is written as a
// BLANK. Unlike the setters it does not need a row.
void Cell::clearValue()
{
    releaseMember();
    _type = Empty;
    _value.real = 0;
}

// In this and the next four methods, out is assigned whatever the type; only the answer tells
// whether the cell really holds a value of that kind.
bool Cell::boolean(uint8_t& out) const
{
    out = boolean();
    return _type == Boolean;
}

bool Cell::error(uint8_t& out) const
{
    out = error();
    return _type == Error;
}

bool Cell::hundredths(int32_t& out) const
{
    out = hundredths();
    return _type == Hundredths;
}

bool Cell::integer(int32_t& out) const
{
    out = integer();
    return _type == Integer;
}

bool Cell::real(double& out) const
{
    out = real();
    return _type == Real;
}

com::String Cell::getString() const { return text() ? text()->string() : com::String(); }

// Gives the number in units of 1/10000, whichever way it is stored: 125 hundredths (1.25) and the
// real 1.25 both give 12500, the integer 3 gives 30000. Other types answer false and leave 0 in
// out.
bool Cell::tenThousandths(int64_t& out) const
{
    out = 0;
    switch (_type) {
    case Hundredths: out = int64_t(_value.integer) * 100; return true;
    case Integer: out = int64_t(_value.integer) * 10000; return true;
    case Real: {
        // The negated comparison also catches a NaN, for which every comparison is false. The
        // limit lies a little under 2^63, about 9.22e18, so the cast below cannot overflow. The
        // cast drops what lies past the fourth decimal: 1.23456 gives 12345.
        double scaled = _value.real * 10000;
        // Beyond 64 bits (or not a number) there is no such value, rather than a wrapped one.
        if (!(std::fabs(scaled) < 9.2e18))
            return false;
        out = int64_t(scaled);
        return true;
    }
    default: return false;
    }
}

// Answers 0 for a cell without a number too; where that must be told from a real zero, use the
// overload with the out parameter.
int64_t Cell::tenThousandths() const
{
    int64_t value;
    return tenThousandths(value) ? value : 0;
}

// An RK value holds a number in 32 bits: bit 0 says it is a hundredth of what the rest holds, bit 1
// that the rest is a 30-bit integer, else the rest is the upper half of a double whose lower half is
// 0.
namespace {

uint64_t bitsOf(double x)
{
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The real an RK value without its integer flag stands for.
double realOfRK(uint32_t rk)
{
    uint64_t bits = uint64_t(rk & ~3u) << 32;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return rk & 1 ? x / 100 : x;
}

}  // namespace

// An RK form is taken only when decoding it gives back the very same double. Testing the bit
// pattern of x × 100 alone is not enough: the product is rounded, so that 0.09999999999999999 came
// back as 0.1, and it overflows to infinity above about 1.8e306.
bool Cell::encodeRK(uint32_t& rk) const
{
    // 30 bits with a sign run from -536870912 to 536870911. A number outside that range has no
    // integer form, and writeCell() then uses a NUMBER record.
    auto fitsInteger = [](int32_t n) { return n >= -(1 << 29) && n < (1 << 29); };
    switch (_type) {
    case Integer:
    case Hundredths:
        if (!fitsInteger(_value.integer))
            return false;
        // The low two bits carry the kind. The integer 5 becomes 5 * 4 + 2 = 22, and 125
        // hundredths becomes 125 * 4 + 3 = 503; decodeRK() gives back the same type as well as the
        // same number.
        rk = (uint32_t(_value.integer) << 2) | (_type == Integer ? 2 : 3);
        return true;
    case Real: {
        double x = _value.real;
        if (!std::isfinite(x))
            return false;
        // Tries the number itself, then a hundred times the number. 1.5 fits the first form, as
        // the lower half of its double is 0. 0.1 does not, but 0.1 * 100 is 10, whose upper half
        // 0x40240000 with bit 0 set decodes to 10 / 100. Comparing bits and not values keeps -0.0
        // apart from 0.0.
        for (uint32_t candidate : {uint32_t(bitsOf(x) >> 32) & ~3u, (uint32_t(bitsOf(x * 100) >> 32) & ~3u) | 1u})
            if (bitsOf(realOfRK(candidate)) == bitsOf(x)) {
                rk = candidate;
                return true;
            }
        return false;
    }
    default: return false;
    }
}

void Cell::decodeRK(uint32_t rk)
{
    if (rk & 2) {
        // The shift has to keep the sign: -1 is encoded as 0xFFFFFFFE and comes back as -1, where
        // an unsigned shift would give a large positive number.
        int32_t n = int32_t(rk) >> 2;
        if (rk & 1)
            setHundredths(n);
        else
            setInteger(n);
        return;
    }
    setReal(realOfRK(rk));
}

void Cell::dealloc()
{
    clearValue();
    _style.clear();
    com::Object::dealloc();
}

// Row

Book* Row::book() const { return _sheet ? _sheet->book() : nullptr; }

// A row's style is optional. It serves as the default for cells made later without a style of
// their own; cells that exist already keep theirs.
void Row::setStyle(Style* as)
{
    COM_ASSERT(_sheet!=0);
    if (as == nullptr) {
        _style.clear();
        return;
    }
    COM_ASSERT(book()==as->book());
    _style.set(as);
}

// Cells are filled left to right, so a new cell goes at the end after one comparison.
size_t Row::lowerBound(int32_t columnIndex) const
{
    // Answers the position of the first cell at or after the column, or the cell count if there is
    // none. With cells in columns 1, 3 and 7, column 5 gives 2 and column 8 gives 3. The answer is
    // also the place to insert, which is what keeps the cells sorted and free of duplicates.
    if (_cells.empty() || _cells.back()->column() < columnIndex)
        return _cells.size();
    auto found =
        std::lower_bound(_cells.begin(), _cells.end(), columnIndex,
                         [](const com::Retained<Cell>& cell, int32_t column) { return cell->column() < column; });
    return size_t(found - _cells.begin());
}

// Finds the cell or makes it. A cell that exists is returned unchanged, so the style given counts
// only for a new one. Without a style, a new cell takes the row's, then the column's, then the
// book's default.
Cell* Row::cell(int32_t columnIndex, Style* style)
{
    COM_ASSERT(_sheet!=0);
    COM_ASSERT(columnIndex>=0);
    COM_ASSERT(columnIndex<256);
    size_t at = lowerBound(columnIndex);
    if (at < _cells.size() && _cells[at]->column() == columnIndex)
        return _cells[at].get();
    if (!style)
        style = _style ? _style.get() : _sheet->columnStyle(columnIndex);
    Cell* cell = new Cell(this, columnIndex);
    // This bypasses the book check of setStyle(), so a caller that passes a style must pass one of
    // this sheet's book.
    cell->_style.set(style);
    // Rows of a table hold a few cells each: room for 8 at once spares the first doublings.
    if (_cells.empty())
        _cells.reserve(8);
    com::Retained<Cell> held;
    held.adopt(cell);
    _cells.insert(_cells.begin() + ptrdiff_t(at), std::move(held));
    return cell;
}

bool Row::findCell(Cell*& out, int32_t columnIndex) const
{
    COM_ASSERT(columnIndex>=0);
    size_t at = lowerBound(columnIndex);
    // Clears out when there is no cell, so a caller never keeps a stale pointer. A column past the
    // last one is just not found.
    out = at < _cells.size() && _cells[at]->column() == columnIndex ? _cells[at].get() : nullptr;
    return out != nullptr;
}

void Row::removeCell(Cell* cell)
{
    if (cell == nullptr)
        return;
    size_t at = lowerBound(cell->column());
    // The test comes before any change, so a call with a cell of another row leaves both rows as
    // they were.
    if (cell->_row != this || at >= _cells.size() || _cells[at].get() != cell)
        throw e::Assertion("Cannot removeCell() if it is NOT part of Sheet", __FILE__, __LINE__);
    // The cell is emptied and detached before the erase, which may drop the last reference to it
    // and free it. If someone else still holds it, it has no row from here on and its setters
    // assert.
    cell->clearValue();
    cell->_style.clear();
    cell->_row = nullptr;
    _cells.erase(_cells.begin() + ptrdiff_t(at));
}

// Detaches each cell before letting go of it, for the same reason as removeCell(). The row itself
// stays in its sheet and can be filled again.
void Row::clear()
{
    _style.clear();
    for (com::Retained<Cell>& cell : _cells) {
        cell->clearValue();
        cell->_style.clear();
        cell->_row = nullptr;
    }
    _cells.clear();
}

// Together with colMac() this gives a half-open range: cells in columns 1 and 3 give 1 and 4, and
// an empty row gives 0 and 0. Both rely on the cells being sorted.
int32_t Row::colMic() const { return _cells.empty() ? 0 : _cells.front()->column(); }

int32_t Row::colMac() const { return _cells.empty() ? 0 : _cells.back()->column() + 1; }

void Row::dealloc()
{
    clear();
    com::Object::dealloc();
}

// Sheet

namespace {

bool isValidSheetName(const com::String& name)
{
    if (name.isEmpty() || name.length() > 31)
        return false;
    for (const char* at = name.cString(); *at; ++at)
        if (std::strchr(":\\/?*[]", *at))
            return false;
    return true;
}

}  // namespace

// Answers the text of what is wrong with the name, or null if it will do. It throws nothing
// itself, so a caller can turn the fault into the kind of exception that suits where the name came
// from; setName() makes it an assertion.
const char* Sheet::nameFault(const Sheet* sheet, const com::String& name)
{
    if (!isValidSheetName(name))
        return "Invalid Sheet name in Excel Workbook";
    Sheet* other = nullptr;
    // A sheet may take its own name again, also with only the case changed. Without the first test
    // the lookup could find this very sheet and report a duplicate.
    if (!name.equalsIgnoringCase(sheet->_name) && sheet->_book && sheet->_book->findSheetByName(other, name))
        return "Duplicate Sheet name in Excel Workbook";
    return nullptr;
}

void Sheet::setName(const com::String& as)
{
    if (const char* fault = nameFault(this, as))
        throw e::Assertion(fault, __FILE__, __LINE__);
    _name = as;
}

// Makes a valid name out of any title and, if a book is given, one not yet taken there. "Q1/Q2"
// becomes "Q1_Q2"; if that is taken, "Q1_Q2 (2)" is tried, then "Q1_Q2 (3)". An empty title
// becomes "Sheet".
com::String Sheet::fittingName(const Book* book, const com::String& title)
{
    constexpr size_t Longest = 31;
    std::string base;
    for (int at = 0; at < title.length(); ++at) {
        const unsigned char c = static_cast<unsigned char>(title.characterAtIndex(at));
        base += c < 0x20 || c == 0x7f || std::strchr(":\\/?*[]", c) ? '_' : char(c);
    }
    if (base.empty())
        base = "Sheet";
    std::string name = base.substr(0, Longest);
    Sheet* other = nullptr;
    for (int copy = 2; book != nullptr && book->findSheetByName(other, com::String(name.c_str())); ++copy) {
        const std::string suffix = " (" + std::to_string(copy) + ")";
        // The base is cut, not the suffix, so that the number always survives: with " (2)" at most
        // 27 characters of the base remain, which makes 31 in all.
        name = base.substr(0, Longest - suffix.size()) + suffix;
    }
    return com::String(name.c_str());
}

bool Sheet::isActive() const { return _book && _book->activeSheet() == this; }

// Finds the row or makes it. Pointers to rows stay valid while others are added, since the map
// holds references to the rows and not the rows themselves.
Row* Sheet::row(int32_t rowIndex)
{
    COM_ASSERT(rowIndex>=0);
    COM_ASSERT(rowIndex<65536);
    auto at = _rows.end();
    // Rows are filled top to bottom: the last row, or a new one after it, needs no search.
    if (!_rows.empty() && _rows.rbegin()->first == rowIndex)
        return _rows.rbegin()->second.get();
    // Only a row before the last one needs the search. For a row after the last, the position
    // stays at the end, which is the right hint for the insertion below; otherwise the hint is the
    // first row after the new one.
    if (_rows.empty() || _rows.rbegin()->first > rowIndex) {
        at = _rows.lower_bound(rowIndex);
        if (at != _rows.end() && at->first == rowIndex)
            return at->second.get();
    }
    com::Retained<Row> row;
    row.adopt(new Row(this, rowIndex));
    _rows.emplace_hint(at, rowIndex, row);
    return row.get();
}

Cell* Sheet::cell(int32_t rowIndex, int32_t columnIndex)
{
    COM_ASSERT(_book!=0);
    return row(rowIndex)->cell(columnIndex);
}

bool Sheet::findRow(Row*& out, int32_t rowIndex) const
{
    COM_ASSERT(rowIndex>=0);
    auto found = _rows.find(rowIndex);
    out = found != _rows.end() ? found->second.get() : nullptr;
    return out != nullptr;
}

bool Sheet::findCell(Cell*& out, int32_t rowIndex, int32_t columnIndex) const
{
    Row* found = nullptr;
    out = nullptr;
    return findRow(found, rowIndex) && found->findCell(out, columnIndex);
}

void Sheet::removeRow(Row* row)
{
    if (row == nullptr)
        return;
    COM_ASSERT(row->_sheet==this);
    auto found = _rows.find(row->index());
    if (found == _rows.end() || found->second.get() != row)
        throw e::Assertion("Cannot removeRow() if it is NOT part of Sheet", __FILE__, __LINE__);
    // The map may hold the last reference to the row, so this one keeps the row alive through the
    // erase until it has been cleared and detached.
    com::Retained<Row> keep(row);
    _rows.erase(found);
    row->clear();
    row->_sheet = nullptr;
}

size_t Sheet::columnLowerBound(int32_t columnIndex) const
{
    auto found =
        std::lower_bound(_columns.begin(), _columns.end(), columnIndex,
                         [](const com::Retained<Column>& column, int32_t index) { return column->index() < index; });
    return size_t(found - _columns.begin());
}

// A new column has neither style nor width set here; the caller must give it both, as column() and
// readColumnInfo() do.
Column* Sheet::findOrAddColumn(int32_t columnIndex)
{
    COM_ASSERT(columnIndex>=0);
    COM_ASSERT(columnIndex<256);
    size_t at = columnLowerBound(columnIndex);
    if (at < _columns.size() && _columns[at]->index() == columnIndex)
        return _columns[at].get();
    com::Retained<Column> column;
    column.adopt(new Column(this, columnIndex));
    _columns.insert(_columns.begin() + ptrdiff_t(at), column);
    return column.get();
}

// Puts the default style, and the default width if there is one, on an existing column as well.
// Set a column's own style and width after this call, and use findColumn() to reach a column
// without resetting it.
Column* Sheet::column(int32_t columnIndex)
{
    Column* answer = findOrAddColumn(columnIndex);
    answer->setStyle(_book->defaultCellStyle());
    if (_storedDefaultWidth != 0)
        answer->setStoredWidth(_storedDefaultWidth);
    return answer;
}

bool Sheet::findColumn(Column*& out, int32_t columnIndex) const
{
    COM_ASSERT(columnIndex>=0);
    size_t at = columnLowerBound(columnIndex);
    out = at < _columns.size() && _columns[at]->index() == columnIndex ? _columns[at].get() : nullptr;
    return out != nullptr;
}

// Needs a sheet with a book, for the default style to fall back on when the column does not exist
// or has no style.
Style* Sheet::columnStyle(int32_t columnIndex) const
{
    Column* found = nullptr;
    if (findColumn(found, columnIndex) && found->style())
        return found->style();
    return _book->defaultCellStyle();
}

void Sheet::removeColumn(Column* column)
{
    if (column == nullptr)
        return;
    size_t at = columnLowerBound(column->index());
    if (at >= _columns.size() || _columns[at].get() != column)
        throw e::Assertion("Cannot removeColumn() if it is NOT part of Sheet", __FILE__, __LINE__);
    column->_style.clear();
    column->_sheet = nullptr;
    _columns.erase(_columns.begin() + ptrdiff_t(at));
}

void Sheet::setStoredDefaultWidth(int32_t as)
{
    COM_ASSERT((as==0) || (as>200 && as<32000));
    _storedDefaultWidth = as;
}

void Sheet::setDefaultWidth(int32_t as)
{
    COM_ASSERT((as==0) || (as>200 && as<32000-ExtraWidthForExcel97));
    _storedDefaultWidth = as + ExtraWidthForExcel97;
}

// Empties and detaches everything that the sheet holds, so that no column or row held elsewhere
// points back to it. The sheet's name, book and default width stay.
void Sheet::clear()
{
    for (com::Retained<Column>& column : _columns) {
        column->_style.clear();
        column->_sheet = nullptr;
    }
    _columns.clear();
    for (auto& [index, row] : _rows) {
        row->clear();
        row->_sheet = nullptr;
    }
    _rows.clear();
}

void Sheet::dealloc()
{
    clear();
    _pendingPosition.clear();
    com::Object::dealloc();
}

// Writing

void Sheet::writeBoundSheet(biff::Writer* writer)
{
    writer->begin(record::BoundSheet);
    // The record starts with the stream offset of the sheet's substream, which is not known yet
    // when the record is written. The place is kept in _pendingPosition to be filled in later.
    _pendingPosition = writer->delayed32();
    writer->write8(0);
    writer->write8(0);
    // A sheet name is at most 31 characters: 8-bit when Latin-1 holds it, else UTF-16.
    bool wide = false;
    // One character outside Latin-1 makes the whole name wide. Bytes 0x80 to 0x9F can do that: the
    // euro sign is 0x80 in Windows-1252 but U+20AC in Unicode. The length written is in characters
    // either way.
    for (const char* at = _name.cString(); at && *at; ++at)
        wide = wide || com::windows1252ToUnicode(static_cast<unsigned char>(*at)) > 0xFF;
    writer->write8(uint8_t(_name.length()));
    writer->write8(wide ? 1 : 0);
    writer->writeChars(_name, wide);
}

void Sheet::dropPendingPosition() { _pendingPosition.clear(); }

namespace {

uint16_t xfOf(const Style* style) { return uint16_t(style ? style->xfIndex() : 0); }

// Neither record of a number (RK or NUMBER) may hold an infinity or a NaN: the format has no such
// values, and other readers take them for others or refuse the file. A cell being written is named
// here; one being read is named by the reader.
[[noreturn]] void refuseNumber(double number, const Cell* cell = nullptr)
{
    e::Failure failure("A workbook cannot hold a number that is not finite");
    failure.add(" - Value: %g", number);
    if (cell) {
        failure.beginContext();
        failure.add(" - Cell: %s", input::cellName(cell->rowIndex(), cell->column()).cString());
    }
    throw failure;
}

// Writes the start that the single-cell records share and leaves the record open for the value; a
// BLANK needs nothing more.
void beginCell(biff::Writer* writer, uint16_t type, const Cell* cell)
{
    writer->begin(type);
    writer->write16(uint16_t(cell->rowIndex()));
    writer->write16(uint16_t(cell->column()));
    writer->write16(xfOf(cell->style()));
}

// Writes the cell at `at` and the cells of the same record after it; answers the position of the
// cell after the last one written.
int32_t writeCell(biff::Writer* writer, const Row* row, int32_t at)
{
    const Cell* cell = row->cellAt(at);
    int32_t count = row->cellCount();
    // A run needs cells in adjacent columns, as a MULBLANK or MULRK holds only its first and last
    // column and a gap would shift the cells after it. Empty cells in columns 1, 2 and 4 give a
    // MULBLANK for 1 and 2 and a BLANK for 4.
    auto nextInRun = [&](int32_t position, auto&& kind) {
        return position + 1 < count && row->cellAt(position + 1)->column() == row->cellAt(position)->column() + 1 &&
            kind(row->cellAt(position + 1));
    };
    uint32_t rk;
    switch (cell->type()) {
    case Cell::Empty: {
        auto empty = [](const Cell* c) { return c->type() == Cell::Empty; };
        if (!nextInRun(at, empty)) {
            beginCell(writer, record::Blank, cell);
            return at + 1;
        }
        writer->begin(record::MulBlank);
        writer->write16(uint16_t(cell->rowIndex()));
        writer->write16(uint16_t(cell->column()));
        int32_t last = at;
        writer->write16(xfOf(cell->style()));
        while (nextInRun(last, empty))
            writer->write16(xfOf(row->cellAt(++last)->style()));
        writer->write16(uint16_t(row->cellAt(last)->column()));
        return last + 1;
    }
    case Cell::Boolean:
    case Cell::Error:
        beginCell(writer, record::BoolErr, cell);
        writer->write8(cell->type() == Cell::Boolean ? cell->boolean() : cell->error());
        writer->write8(cell->type() == Cell::Error ? 1 : 0);
        return at + 1;
    case Cell::FormulaType: return at + 1;
    case Cell::Hundredths:
    case Cell::Integer:
    case Cell::Real: {
        if (!cell->encodeRK(rk)) {
            // Reached when no RK form fits, for example with 600000000 hundredths, which is past
            // the 30 bits and is written as the double 6000000. Such a cell is read back as a
            // Real.
            double value = cell->type() == Cell::Hundredths ? cell->hundredths() / 100.0
                : cell->type() == Cell::Integer             ? double(cell->integer())
                                                            : cell->real();
            if (!std::isfinite(value))
                refuseNumber(value, cell);
            beginCell(writer, record::Number, cell);
            writer->writeDouble(value);
            return at + 1;
        }
        // The test for a run encodes each cell that it looks at. It writes to a variable of its
        // own so that rk still holds the first cell's value when that is written below.
        uint32_t ignored;
        auto hasRK = [&ignored](const Cell* c) { return c->encodeRK(ignored); };
        if (!nextInRun(at, hasRK)) {
            beginCell(writer, record::Rk, cell);
            writer->write32(rk);
            return at + 1;
        }
        writer->begin(record::MulRk);
        writer->write16(uint16_t(cell->rowIndex()));
        writer->write16(uint16_t(cell->column()));
        writer->write16(xfOf(cell->style()));
        writer->write32(rk);
        int32_t last = at;
        while (nextInRun(last, hasRK)) {
            const Cell* next = row->cellAt(++last);
            // The answer needs no check, since hasRK has just encoded this same cell with success.
            next->encodeRK(rk);
            writer->write16(xfOf(next->style()));
            writer->write32(rk);
        }
        writer->write16(uint16_t(row->cellAt(last)->column()));
        return last + 1;
    }
    case Cell::TextType:
        // The record holds only the text's index in the book's shared string table, so the indexes
        // must be settled before a sheet is written.
        beginCell(writer, record::LabelSst, cell);
        writer->write32(uint32_t(cell->text()->sstIndex()));
        return at + 1;
    }
    return at + 1;
}

}  // namespace

void Sheet::writeRowBlock(biff::Writer* writer, const std::vector<Row*>& block)
{
    for (Row* row : block) {
        writer->begin(record::Row);
        writer->write16(uint16_t(row->index()));
        writer->write16(uint16_t(row->colMic()));
        writer->write16(uint16_t(row->colMac()));
        writer->write16(0x8000);
        writer->write16(0);
        writer->write16(0);
        // Bit 0x80 says that the row has a style, whose XF index then stands in bits 16 to 27. XF
        // 21 gives 0x00150180, from which readRow() takes 21 again; without the bit readRow()
        // leaves the row's style alone.
        uint32_t grbit = 0x00000100;
        if (row->style())
            grbit = ((uint32_t(row->style()->xfIndex()) << 16) & 0x0FFF0000) | 0x00000180;
        writer->write32(grbit);
    }
    // All ROW records of the block come before its cells, hence the second pass. The loop has no
    // step of its own, as writeCell() may take several cells at once and answers where to go on.
    for (Row* row : block)
        for (int32_t at = 0; at < row->cellCount();)
            at = writeCell(writer, row, at);
}

void Sheet::write(biff::Writer* writer)
{
    // Adds the sheet's name to what writeCell() may already have said about the cell. The bare
    // throw passes on the same exception with its own type, where throwing failure by name would
    // copy it as a com::Exception.
    try {
        writeSubstream(writer);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add(" - Sheet: %s", _name.cString());
        throw;
    }
}

// The order of the records matters to readSubstream(), which looks for COLINFO before DIMENSIONS,
// for rows and cells after it, and for the default width only after the cells.
void Sheet::writeSubstream(biff::Writer* writer)
{
    writer->begin(record::Bof);
    writer->write16(0x0600);
    writer->write16(0x0010);
    writer->write16(5618);
    writer->write16(1996);
    writer->write32(201);
    writer->write32(6);

    // Neighbouring columns with equal width and the same style object share one record. Columns 0
    // to 2 alike and a like column 4 give two records, since a range cannot leave out column 3.
    for (size_t at = 0; at < _columns.size();) {
        const Column* first = _columns[at].get();
        size_t last = at;
        while (last + 1 < _columns.size() && _columns[last + 1]->index() == _columns[last]->index() + 1 &&
               _columns[last + 1]->storedWidth() == first->storedWidth() &&
               _columns[last + 1]->style() == first->style())
            ++last;
        writer->begin(record::ColInfo);
        writer->write16(uint16_t(first->index()));
        writer->write16(uint16_t(_columns[last]->index()));
        writer->write16(uint16_t(first->storedWidth()));
        writer->write16(xfOf(first->style()));
        writer->write16(2);
        writer->write16(4);
        at = last + 1;
    }

    std::vector<Row*> rows;
    int32_t colMic = 0, colMac = 0;
    for (auto& [index, row] : _rows)
        if (row->cellCount() > 0) {
            // The first row sets the lower bound; with the initial 0 in the comparison, std::min
            // would answer 0 whatever the columns are. Rows without cells are not written and do
            // not count towards the bounds.
            colMic = rows.empty() ? row->colMic() : std::min(colMic, row->colMic());
            colMac = std::max(colMac, row->colMac());
            rows.push_back(row.get());
        }
    writer->begin(record::Dimensions);
    // The upper bounds are one past the last: rows 2 to 9 are written as 2 and 10. A sheet without
    // cells gives 0 and 0, which tells readSubstream() that there are none to look for.
    writer->write32(rows.empty() ? 0 : uint32_t(rows.front()->index()));
    writer->write32(rows.empty() ? 0 : uint32_t(rows.back()->index() + 1));
    writer->write16(uint16_t(colMic));
    writer->write16(uint16_t(colMac));
    writer->write16(0);

    // Blocks of at most 32 rows; the end moves on by 32 at each new block, so a block after a gap
    // may hold a single row.
    std::vector<Row*> block;
    // With rows 0, 40, 41, 100 and 101 the end goes 32, 64, 96, 128 and the blocks are {0}, {40,
    // 41}, {100} and {101}. A block is never empty when written, as the first row lies below the
    // first end.
    int32_t end = rows.empty() ? 0 : rows.front()->index() + 32;
    for (Row* row : rows) {
        if (row->index() >= end) {
            writeRowBlock(writer, block);
            block.clear();
            end += 32;
        }
        block.push_back(row);
    }
    if (!block.empty())
        writeRowBlock(writer, block);

    writer->begin(record::Window2);
    // The two values differ only in bit 0x0200, which is set for the book's active sheet.
    writer->write16(isActive() ? 0x06B6 : 0x04B6);
    writer->write16(0);
    writer->write16(0);
    writer->write16(64);
    writer->write16(0);
    writer->write16(0);
    writer->write16(0);
    writer->write32(0);
    if (_storedDefaultWidth != 0) {
        writer->begin(record::StandardWidth);
        writer->write16(uint16_t(_storedDefaultWidth));
    }
    writer->begin(record::Eof);
}

// Reading

namespace {

bool isCellRecord(uint16_t type)
{
    switch (type) {
    case record::Blank:
    case record::BoolErr:
    case record::Number:
    case record::Rk:
    case record::LabelSst:
    case record::MulRk:
    case record::MulBlank:
    case record::Formula:
    case record::Label:
    case record::RString: return true;
    default: return false;
    }
}

// The cell records of older BIFF versions, which a BIFF8 sheet should not hold.
bool isUnsupportedCellRecord(uint16_t type)
{
    // These are told apart from other records so that readSubstream() refuses the workbook. Taken
    // as unknown, they would end the reading of cells there and the rest would be lost without a
    // word.
    return (type >= 0x0001 && type <= 0x0005) || type == 0x0206 || type == 0x0406;
}

// Records that may stand between the cells of a block: the block's DBCELL, which ends it, and
// what follows a formula.
bool isInBlockRecord(uint16_t type)
{
    return type == record::DbCell || type == record::SharedFormula || type == record::Array || type == record::Table ||
        type == record::String;
}

// Moves forward inside the current substream until a record is wanted, stopping at its EOF; an
// embedded substream (a chart on the sheet) is passed over whole.
template <class Wanted>
void seek(biff::Reader* reader, Wanted wanted)
{
    // The current record is tested before any move, and a wanted one is left for the caller to
    // read. A BOF raises the depth, so the caller must already be past the sheet's own BOF;
    // otherwise the sheet would itself be passed over as embedded.
    int32_t depth = 0;
    for (;;) {
        uint16_t type = reader->recordType();
        if (depth == 0 && (type == record::Eof || wanted(type)))
            return;
        if (type == record::Bof)
            ++depth;
        else if (type == record::Eof)
            --depth;
        reader->nextExpected();
    }
}

}  // namespace

void Sheet::readColumnInfo(biff::Reader* reader)
{
    Sheet* sheet = this;
    // Read as signed, a first column of 0xFFFF becomes -1 and is refused below. These checks
    // repeat the assertions of findOrAddColumn() and setStoredWidth(), so that a bad file ends in
    // a failure and not an assertion.
    int32_t first = int16_t(reader->read16());
    int32_t last = int16_t(reader->read16());
    int32_t width = int16_t(reader->read16());
    int32_t styleIndex = int16_t(reader->read16());
    Style* style = input::style(sheet->book(), styleIndex, "sheet->book()->findStyleByIndex(style, styleIndex)");
    if (first < 0)
        input::refuse("columnIndex>=0", " - Column: %lld", first);
    if (!(width > 200 && width < 32000))
        input::refuse("as>200 && as<32000", " - Width: %lld", width);
    reader->nextExpected();
    // LibreOffice's last range runs on past the sheet's 256 columns, which hold no cell.
    last = std::min(last, MaximumColumns - 1);
    // A range that starts past the last column, or ends before it starts, adds nothing.
    for (int32_t index = first; index <= last; ++index) {
        Column* column = findOrAddColumn(index);
        column->setStyle(style);
        column->setStoredWidth(width);
    }
}

void Sheet::readRow(biff::Reader* reader)
{
    Sheet* sheet = this;
    // The index is an unsigned 16-bit number, 0 to 65535, so no value from the file can trip the
    // assertion in row().
    Row* answer = row(reader->read16());
    // Passes over the column bounds, the height and two more 16-bit fields, five in all as
    // writeRowBlock() writes them. The bounds are not needed, since colMic() and colMac() take
    // theirs from the cells.
    reader->skip(10, "ROW");
    uint32_t grbit = reader->read32();
    if (grbit & 0x80) {
        int32_t styleIndex = (grbit >> 16) & 0x0FFF;
        answer->setStyle(input::style(sheet->book(), styleIndex, "sheet->book()->findStyleByIndex(style, styleIndex)"));
    }
    reader->nextExpected();
}

namespace {

void requireColumn(int32_t column)
{
    // Has to come before Row::cell(), which asserts the same limit. The column is never negative,
    // as it starts from 16 unsigned bits and only counts up.
    if (column >= MaximumColumns)
        input::refuse("Column past the last column of a sheet", " - Column: %lld", column);
}

}  // namespace

void Sheet::readCell(biff::Reader* reader, const TextMap* textMap)
{
    // Row and column are read outside the try, as the handler needs both to name the cell.
    int32_t rowIndex = reader->read16();
    int32_t column = reader->read16();
    try {
        readCellValue(reader, textMap, rowIndex, column);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add(" - Cell: %s", input::cellName(rowIndex, column).cString());
        throw;
    }
}

// The cell record after its row and column; `column` follows a MULRK or MULBLANK to its last cell,
// so that a failure names the cell it met.
void Sheet::readCellValue(biff::Reader* reader, const TextMap* textMap, int32_t rowIndex, int32_t& column)
{
    Book* book = _book;
    uint16_t type = reader->recordType();
    int32_t styleIndex = reader->read16();
    Style* style = input::style(book, styleIndex, "book->findStyleByIndex(style, styleIndex)");
    requireColumn(column);
    Row* cellRow = row(rowIndex);
    // Made before the value is read, so a BLANK is complete here. If a second record names the
    // same cell, it replaces the value but the first record's style stays.
    Cell* cell = cellRow->cell(column, style);
    com::String string;
    switch (type) {
    case record::Blank: break;
    case record::BoolErr: {
        // The low byte is the value and the high byte the error flag, in the order that
        // writeCell() writes them. 0x0001 is true, 0x0107 is error 7, and 0x0005 is neither and is
        // refused.
        uint16_t value = reader->read16();
        if (value == 0 || value == 1)
            cell->setBoolean(uint8_t(value));
        else if ((value >> 8) == 1)
            cell->setError(uint8_t(value));
        else {
            e::Failure failure("Invalid BOOLERR");
            failure.add(" - Value: %04x", value);
            throw failure;
        }
        break;
    }
    case record::Number: {
        double number = reader->readDouble();
        if (!std::isfinite(number))
            refuseNumber(number);
        cell->setReal(number);
        break;
    }
    case record::Rk: cell->decodeRK(reader->read32()); break;
    case record::LabelSst: {
        uint32_t textIndex = reader->read32();
        Text* text = nullptr;
        if (!textMap->find(text, textIndex))
            input::refuse("textMap->find(text, textIndex)", " - SST index: %lld", textIndex);
        cell->setText(text);
        break;
    }
    case record::MulRk:
    case record::MulBlank: {
        bool numbers = type == record::MulRk;
        if (numbers)
            cell->decodeRK(reader->read32());
        // Each further cell has an XF index and, in a MULRK, an RK value; the last two bytes of
        // the record are its last column. A MULBLANK for columns 1 to 3 has six bytes left after
        // its first XF, so the loop runs twice and ends at column 3, which must match that field.
        while (reader->remaining() > 2) {
            ++column;
            styleIndex = reader->read16();
            style = input::style(book, styleIndex, "book->findStyleByIndex(style, styleIndex)");
            requireColumn(column);
            cell = cellRow->cell(column, style);
            if (numbers)
                cell->decodeRK(reader->read32());
        }
        reader->expect16(uint16_t(column));
        break;
    }
    case record::Label:
    case record::RString:
        // The text alone: an RSTRING's formatting runs are left behind.
        reader->readLongString(string);
        cell->setText(book->newText(string));
        break;
    case record::Formula: {
        // The value the formula had when the file was saved: a number, or a kind in the first
        // byte under 0xFFFF in the last two.
        uint8_t value[8];
        reader->readBinary(value, 8);
        // A double with 0xFFFF at the top is a NaN, so no real number is mistaken for a kind. The
        // bytes 01 00 01 00 00 00 FF FF mean true: the kind is in byte 0, the value in byte 2. The
        // cell gets only this result, not the formula.
        if (value[6] != 0xFF || value[7] != 0xFF) {
            double number;
            std::memcpy(&number, value, sizeof number);
            cell->setReal(number);
        } else if (value[0] == 1) {
            cell->setBoolean(value[2] ? 1 : 0);
        } else if (value[0] == 2) {
            cell->setError(value[2]);
        } else if (value[0] == 3) {
            // An empty text result makes a text cell without characters, which is not the same as
            // an empty cell.
            cell->setText(book->newText(com::String("")));
        } else if (value[0] == 0) {
            // A text result follows in a STRING record, after any shared formula or array.
            reader->nextExpected();
            while (reader->recordType() == record::SharedFormula || reader->recordType() == record::Array ||
                   reader->recordType() == record::Table)
                reader->nextExpected();
            // The reader already stands on a record that is not part of this formula. Leaving
            // without the final step keeps that record for the loop in readSubstream(), which
            // would otherwise miss it.
            if (reader->recordType() != record::String)
                return;
            reader->readLongString(string);
            cell->setText(book->newText(string));
        }
        break;
    }
    }
    reader->nextExpected();
}

bool Sheet::read(biff::Reader* reader, const TextMap* textMap)
{
    try {
        return readSubstream(reader, textMap);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add(" - Sheet: %s", _name.cString());
        throw;
    }
}

bool Sheet::readSubstream(biff::Reader* reader, const TextMap* textMap)
{
    // Steps past the sheet's BOF, so that seek() counts only embedded substreams.
    reader->nextExpected();
    reader->findEither(record::ColInfo, record::Dimensions);
    while (reader->recordType() == record::ColInfo)
        readColumnInfo(reader);
    reader->findRecord(record::Dimensions);
    uint32_t rwMic = reader->read32();
    uint32_t rwMac = reader->read32();
    reader->nextExpected();
    // The bounds only decide whether there are cells to look for. Rows outside them are read all
    // the same.
    if (rwMic < rwMac) {
        // A block ends at its DBCELL, which other writers (and ours) may leave out: the cells go on
        // to the next ROW record or to the first record that belongs to neither.
        seek(reader, [](uint16_t type) { return type == record::Row || isCellRecord(type); });
        // Each branch that goes on also moves the reader on, so the loop ends. Rows and cells may
        // come in any mix: a cell makes its row if no ROW came before it, and it brings its own
        // style.
        for (;;) {
            uint16_t type = reader->recordType();
            if (type == record::Row)
                readRow(reader);
            else if (isCellRecord(type))
                readCell(reader, textMap);
            else if (isInBlockRecord(type))
                reader->nextExpected();
            else if (isUnsupportedCellRecord(type)) {
                e::Failure failure("Unsupported cell type");
                failure.add(" - Record: %04x %s", type, Biff::types().nameOf(type));
                throw failure;
            } else
                break;
        }
    }
    // Stops at the sheet's EOF if there is no such record, and the default width then stays as it
    // was.
    seek(reader, [](uint16_t type) { return type == record::StandardWidth; });
    if (reader->recordType() == record::StandardWidth) {
        _storedDefaultWidth = int16_t(reader->read16());
        reader->nextExpected();
        // Wants nothing, so it runs on to the sheet's EOF.
        seek(reader, [](uint16_t) { return false; });
    }
    // This EOF may be the last record of the stream, so the step past it uses next() and hands its
    // answer to the caller.
    return reader->next();
}

}  // namespace excel
