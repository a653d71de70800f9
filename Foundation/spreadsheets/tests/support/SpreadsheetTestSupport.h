// Helpers of the compound file and BIFF tests: record types, bytes in and out of streams, our
// reader's view of a compound file, and the outside tools that judge our files and make theirs
// (python3's olefile, gsf, LibreOffice).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "spreadsheets/biffTypes.h"
#include "spreadsheets/excelBook.h"
#include "spreadsheets/poifsDrive.h"

namespace spreadsheettest {

// The record types the tests use, with the workbook's CONTINUE type.
class TestTypes : public biff::Types {
public:
    uint16_t continueType() const override { return 0x003C; }
    const char* nameOf(uint16_t type) const override;
};
extern const TestTypes testTypes;

// A new memory stream holding the bytes, positioned at 0 (autoreleased).
com::MemoryStream* memoryStream(const std::string& bytes);
// A block holding the bytes (autoreleased).
com::MemoryBlock* memoryBlock(const std::string& bytes);
// The whole content of a stream, read from its start.
std::string contentOf(com::Stream* stream);
// Bytes that differ from block to block, the same on every run.
std::string patternBytes(size_t count, uint32_t seed = 1);

// One entry of a compound file: its path below the root ("Folder/File"), in UTF-8 so that our
// reader's names and olefile's compare; folders have no content.
struct ListedEntry {
    std::string path;
    bool isFolder = false;
    std::string content;
    bool operator==(const ListedEntry& other) const = default;
};
std::ostream& operator<<(std::ostream& out, const ListedEntry& entry);

// Every entry of the drive, depth first, each folder's children in name order.
std::vector<ListedEntry> listWithOurReader(poifs::Drive* drive);
// Every entry as python3's olefile reads the file, strict about defects (DEFECT_INCORRECT), in
// the same order as listWithOurReader.
std::vector<ListedEntry> listWithOlefile(const std::string& nativePath);
// What `gsf list` says about the file.
std::string gsfList(const std::string& nativePath);

// Runs a python3 script (Debian's) with `input` on its standard input; fails the test when it
// fails, and answers its standard output.
std::string python(const std::string& script, const std::string& input);

// Converts each of the files with LibreOffice (soffice --headless --convert-to, with a private
// profile) into `folder`; fails the test when a converted file is missing.
void convertWithLibreOffice(const std::vector<std::string>& nativePaths, const std::string& format,
                            const std::string& folder);

// One BIFF record of a stream: its type and data.
struct Record {
    uint16_t type;
    std::string data;
    uint16_t u16(size_t at) const { return uint16_t(uint8_t(data[at]) | uint8_t(data[at + 1]) << 8); }
    uint32_t u32(size_t at) const { return u16(at) | uint32_t(u16(at + 2)) << 16; }
};
// The records of a bare BIFF stream, up to the zero padding.
std::vector<Record> recordsOf(const std::string& stream);
// The workbook stream of a book, written by the book.
std::string workbookStream(excel::Book* book);

// Every cell with a value of every worksheet, one line a cell in row and column order:
// "sheet<TAB>row<TAB>column<TAB>value", the value "s:" and the text (UTF-8), "n:" and the number
// (%.15g), "b:0" or "b:1", or "e:" and the error code. Empty cells are left out.
std::string dumpWithOurReader(excel::Book* book);
// The same as python3's xlrd reads the file.
std::string dumpWithXlrd(const std::string& nativePath);
// Python that imports sys and xlrd and defines cell_value(cell): the value as dumpWithXlrd writes
// it, or None for an empty or blank cell.
extern const char* const xlrdCellValue;
// Python after xlrdCellValue that prints the first sheet of the workbook as the pages' tests compare
// it: "sheet:" and its name, then a line a row, the cells "|"-joined ("date:" for dates, "bold:"
// before a bold cell's value); and the line of its column widths in characters ("widths:").
extern const char* const xlrdFirstSheetRows;
extern const char* const xlrdFirstSheetWidths;
// Python after xlrdFirstSheetRows that prints a line a cell of rich text, "runs:" and its runs
// "/"-joined, each followed by "*" when bold.
extern const char* const xlrdFirstSheetRuns;

// Whether the lines stand in the text in this order (others may stand between them).
::testing::AssertionResult hasLines(const std::string& text, const std::vector<std::string>& lines);

}  // namespace spreadsheettest
