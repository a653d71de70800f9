// Checks of what a workbook's records hold while it is read.
//
// The bytes of a workbook come from outside the program, so a check that they fail refuses the
// workbook with an input failure (e::Failure), never an e::Assertion, which stays for the
// program's own mistakes. A failure's first line is the check (the text the model's own
// precondition shows, where it has one), followed by the value that broke it. The readers then
// add the place as context lines: the record and its offset in the stream, the sheet, the cell.
#pragma once

#include <cstdint>

#include "core/comException.h"
#include "core/comString.h"

namespace biff {
class Reader;
}  // namespace biff

namespace excel {

class Book;
class Colour;
class Font;
class Format;
class Style;

namespace input {

// Throws an e::Failure with the text and one detail line, a format with one integer.
[[noreturn]] void refuse(const char* text, const char* line, long long value);

// The style, font, colour or format a record refers to; one that the book lacks (or cannot have)
// refuses the workbook with the expression given.
Style* style(const Book* book, int32_t xfIndex, const char* expression);
Font* font(const Book* book, int32_t fontIndex, const char* expression);
Colour* colour(Book* book, int32_t colourIndex);
Format* format(Book* book, int32_t formatIndex);

// A cell's name as a user reads it: B3 for row index 2, column index 1.
com::String cellName(int32_t rowIndex, int32_t columnIndex);

// Adds the context line of the reader's current record: its type, name and stream offset.
void addRecordPlace(com::Exception& failure, const biff::Reader* reader);

}  // namespace input

}  // namespace excel
