/*
 * Looks up what a file's records refer to by index and turns a bad index into a failure that names
 * it, before the book's own assertions can meet it. It also words the places, cells and records,
 * that such messages mention.
 */
#include "excelInput.h"

#include "spreadsheets/biffReader.h"
#include "spreadsheets/excelBook.h"

namespace excel::input {

// Always throws, so callers use their result after it without another check. The line must contain
// exactly one %lld for the value.
void refuse(const char* text, const char* line, long long value)
{
    e::Failure failure(text);
    failure.add(line, value);
    throw failure;
}

// The expression becomes the failure's text, so each caller can say which condition was broken.
Style* style(const Book* book, int32_t xfIndex, const char* expression)
{
    Style* found = nullptr;
    if (!book->findStyleByIndex(found, xfIndex))
        refuse(expression, " - XF: %lld", xfIndex);
    return found;
}

Font* font(const Book* book, int32_t fontIndex, const char* expression)
{
    Font* found = nullptr;
    if (!book->findFontByIndex(found, fontIndex))
        refuse(expression, " - Font: %lld", fontIndex);
    return found;
}

// Creates the colour if the book does not have it yet.
Colour* colour(Book* book, int32_t colourIndex)
{
    if (!colour::isValid(colourIndex))
        refuse("colour::isValid(colourIndex)", " - Colour: %lld", colourIndex);
    return book->colour(colourIndex);
}

// A format the book lacks must be a built-in one, whose string the format table gives.
Format* format(Book* book, int32_t formatIndex)
{
    Format* found = nullptr;
    // The book's own formats come first, whether or not isValid would accept their index.
    if (book->findFormatByIndex(found, formatIndex))
        return found;
    if (!format::isValid(formatIndex))
        refuse("format::isValid(formatIndex)", " - Format: %lld", formatIndex);
    if (!format::builtinString(formatIndex))
        refuse("!answer->_formatString.isEmpty()", " - Format: %lld", formatIndex);
    return book->format(formatIndex);
}

// Both indexes count from 0: row 0 and column 27 give AB1.
com::String cellName(int32_t rowIndex, int32_t columnIndex)
{
    char letters[8];
    int at = int(sizeof letters) - 1;
    letters[at] = 0;
    // Bijective base 26: A to Z, then AA; a 16-bit column needs at most four letters.
    for (int32_t n = columnIndex + 1; n > 0 && at > 0; n = (n - 1) / 26)
        letters[--at] = char('A' + (n - 1) % 26);
    return com::String::formatted("%s%d", letters + at, rowIndex + 1);
}

void addRecordPlace(com::Exception& failure, const biff::Reader* reader)
{
    // The cast makes the offset match %lld.
    failure.add(" - Record: %04x %s at offset %lld", reader->recordType(), reader->recordName(),
                static_cast<long long>(reader->recordOffset()));
}

}  // namespace excel::input
