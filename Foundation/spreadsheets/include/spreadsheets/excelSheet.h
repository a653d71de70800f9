// The worksheets of a workbook (excelBook.h): a name, columns with their widths and styles, rows,
// and in each row the cells that have a style or a value; written and read as a worksheet
// substream.
//
// BIFF8 holds at most 65,536 rows and 256 columns: a row or column beyond them fails
// ("rowIndex<65536", "columnIndex<256") rather than wrap over earlier ones. Widths are in 1/256 of
// a character; a stored width lies in 201 to 31,999, and widths given through setWidth and
// setDefaultWidth get 182 added first, as Excel 97 shows them.
//
// Ownership: the book retains its sheets, a sheet its rows and columns, a row its cells; rows,
// columns and cells link back weakly. Every style and text they refer to belongs to the same book
// and gets a use from them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/comArena.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/excelMember.h"
#include "spreadsheets/excelText.h"

namespace biff {
class Reader;
}  // namespace biff

namespace excel {

class Book;
class Cell;
class Formula;
class Row;
class Sheet;
class Style;
class Text;

constexpr int32_t ExtraWidthForExcel97 = 182;
constexpr int32_t MaximumRows = 65536;
constexpr int32_t MaximumColumns = 256;

class Column : public com::Object {
public:
    int32_t index() const { return _index; }
    Sheet* sheet() const { return _sheet; }
    Book* book() const;
    Style* style() const { return _style.get(); }
    int32_t storedWidth() const { return _storedWidth; }
    void setStyle(Style* as);
    void setStoredWidth(int32_t as);
    void setWidth(int32_t as);
    void dealloc() override;

private:
    friend class Sheet;
    Column(Sheet* sheet, int32_t index) : _index(index), _sheet(sheet) {}
    int32_t _index;
    Sheet* _sheet;
    Use<Style> _style;
    int32_t _storedWidth = 2742;
};

class Cell : public com::Object {
public:
    enum Type : int32_t {
        Empty = 0,
        Boolean = 1,
        Error = 2,
        FormulaType = 3,
        Hundredths = 4,
        Integer = 5,
        Real = 6,
        TextType = 7
    };

    Type type() const { return _type; }
    int32_t column() const { return _column; }
    Row* row() const { return _row; }
    int32_t rowIndex() const;
    Book* book() const;
    Style* style() const { return _style.get(); }
    void setStyle(Style* as);

    void setBoolean(uint8_t as);
    void setError(uint8_t as);
    void setFormula(Formula* as);
    void setHundredths(int32_t as);
    void setInteger(int32_t as);
    void setReal(double as);
    void setText(Text* as);
    void clearValue();

    // Each value comes as the value or 0 for another type, or into an out argument with whether
    // the cell has that type.
    uint8_t boolean() const { return _type == Boolean ? uint8_t(_value.integer) : 0; }
    bool boolean(uint8_t& out) const;
    uint8_t error() const { return _type == Error ? uint8_t(_value.integer) : 0; }
    bool error(uint8_t& out) const;
    Formula* formula() const;
    int32_t hundredths() const { return _type == Hundredths ? _value.integer : 0; }
    bool hundredths(int32_t& out) const;
    int32_t integer() const { return _type == Integer ? _value.integer : 0; }
    bool integer(int32_t& out) const;
    double real() const { return _type == Real ? _value.real : 0; }
    bool real(double& out) const;
    Text* text() const;
    com::String getString() const;
    // The number in 1/10,000 units, in 64 bits so that no integer wraps; a real beyond that range
    // (or not a number) has none.
    int64_t tenThousandths() const;
    bool tenThousandths(int64_t& out) const;

    // The RK form of the cell's number (see excelSheet.cpp), when it has one.
    bool encodeRK(uint32_t& rk) const;
    // Sets the number an RK value holds.
    void decodeRK(uint32_t rk);

    void dealloc() override;

    // A sheet holds cells by the hundred thousand: they come from the arena.
    static void* operator new(size_t size) { return com::Arena::allocate(size); }
    static void operator delete(void* piece, size_t size) { com::Arena::release(piece, size); }

private:
    friend class Row;
    Cell(Row* row, int32_t column) : _column(column), _row(row) {}
    void changeType(Type type);

    // Gives back the use of the text or formula the cell holds, if any.
    void releaseMember();
    void holdMember(Type type, Member* member);

    // A sheet holds a cell for every value, so the value shares one field with the text or formula
    // (whose use the cell holds by hand).
    Type _type = Empty;
    int32_t _column;
    Row* _row;
    Use<Style> _style;
    union {
        int32_t integer;
        double real;
        Member* member;
    } _value{};
};

class Row : public com::Object {
public:
    int32_t index() const { return _index; }
    Sheet* sheet() const { return _sheet; }
    Book* book() const;
    Style* style() const { return _style.get(); }
    // Null clears the row's style.
    void setStyle(Style* as);

    // The cell of the column, made when missing with the style given, else the row's, else the
    // column's (excel::Sheet::columnStyle).
    Cell* cell(int32_t columnIndex, Style* style = nullptr);
    bool findCell(Cell*& out, int32_t columnIndex) const;
    void removeCell(Cell* cell);
    void clear();
    // The cells in column order.
    int32_t cellCount() const { return int32_t(_cells.size()); }
    Cell* cellAt(int32_t position) const { return _cells[size_t(position)].get(); }
    // The first cell's column and the last one's plus 1 (0 and 0 without cells).
    int32_t colMic() const;
    int32_t colMac() const;

    void dealloc() override;

private:
    friend class Sheet;
    Row(Sheet* sheet, int32_t index) : _index(index), _sheet(sheet) {}
    size_t lowerBound(int32_t columnIndex) const;

    int32_t _index;
    Sheet* _sheet;
    Use<Style> _style;
    std::vector<com::Retained<Cell>> _cells;
};

class Sheet : public com::Object {
public:
    Book* book() const { return _book; }
    const com::String& name() const { return _name; }
    // Fails with "Duplicate Sheet name in Excel Workbook" when another sheet of the book has the
    // name (ignoring case), and with "Invalid Sheet name in Excel Workbook" for a name Excel
    // refuses: empty, over 31 characters, or holding : \ / ? * [ ].
    void setName(const com::String& as);
    // A name setName takes for a title made from data (a type's or a trainer's name), for a new
    // sheet of the book (none: any book): every : \ / ? * [ ] and control character becomes "_",
    // an empty title "Sheet", the text is cut to 31 characters, and a name another sheet has
    // (ignoring case) takes " (2)", " (3)" and so on, cut before it.
    static com::String fittingName(const Book* book, const com::String& title);
    bool isActive() const;

    Row* row(int32_t rowIndex);
    Cell* cell(int32_t rowIndex, int32_t columnIndex);
    bool findRow(Row*& out, int32_t rowIndex) const;
    bool findCell(Cell*& out, int32_t rowIndex, int32_t columnIndex) const;
    void removeRow(Row* row);
    // The rows in ascending index.
    const std::map<int32_t, com::Retained<Row>>& rows() const { return _rows; }

    Column* findOrAddColumn(int32_t columnIndex);
    // The column, given the book's default cell style and, when the sheet has one, its default
    // width, also when it existed already.
    Column* column(int32_t columnIndex);
    bool findColumn(Column*& out, int32_t columnIndex) const;
    Style* columnStyle(int32_t columnIndex) const;
    void removeColumn(Column* column);
    int32_t columnCount() const { return int32_t(_columns.size()); }
    Column* columnAt(int32_t position) const { return _columns[size_t(position)].get(); }

    int32_t storedDefaultWidth() const { return _storedDefaultWidth; }
    void setStoredDefaultWidth(int32_t as);
    void setDefaultWidth(int32_t as);
    int32_t defaultWidth() const { return _storedDefaultWidth - ExtraWidthForExcel97; }

    // Every column and row gone.
    void clear();

    // The BOUNDSHEET record, its stream position written later (when the substream begins).
    void writeBoundSheet(biff::Writer* writer);
    void dropPendingPosition();
    // The worksheet substream; its BOUNDSHEET position is set to where it begins.
    void write(biff::Writer* writer);
    // The worksheet substream after its BOF record (which the book's reader has checked), to its
    // EOF; answers whether a record follows.
    bool read(biff::Reader* reader, const TextMap* textMap);

    void dealloc() override;

private:
    friend class Book;
    explicit Sheet(Book* book) : _book(book) {}
    // Why the sheet may not take the name (one of the texts of setName), or null.
    static const char* nameFault(const Sheet* sheet, const com::String& name);
    bool readSubstream(biff::Reader* reader, const TextMap* textMap);
    void writeSubstream(biff::Writer* writer);
    size_t columnLowerBound(int32_t columnIndex) const;
    void readColumnInfo(biff::Reader* reader);
    void readRow(biff::Reader* reader);
    void readCell(biff::Reader* reader, const TextMap* textMap);
    void readCellValue(biff::Reader* reader, const TextMap* textMap, int32_t rowIndex, int32_t& column);
    void writeRowBlock(biff::Writer* writer, const std::vector<Row*>& block);

    Book* _book;
    int32_t _storedDefaultWidth = 0;
    std::vector<com::Retained<Column>> _columns;
    com::String _name;
    std::map<int32_t, com::Retained<Row>> _rows;
    com::Retained<biff::Writer::Delayed32> _pendingPosition;
};

}  // namespace excel
