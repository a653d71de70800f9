/*
 * Moves compound files and BIFF data between our reader and writer and outside programs, in forms
 * that tests can compare directly. The listings reduce a file to the same ordered entries
 * whichever reader made them, and the cell dumps reduce a workbook to the same text lines. Outside
 * tools run through python(), which takes a script and its standard input and reports a failed run
 * as a test failure. The script constants for xlrd are pieces to be joined in order, since later
 * ones use the imports, functions and variables that earlier ones define.
 */
#include "SpreadsheetTestSupport.h"

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "core/comUnicode.h"
#include "io/comMemoryStream.h"
#include "spreadsheets/poifsEntry.h"
#include "spreadsheets/poifsStream.h"

namespace spreadsheettest {

const char* TestTypes::nameOf(uint16_t type) const
{
    switch (type) {
    case 0x000A: return "EOF";
    case 0x003C: return "CONTINUE";
    case 0x00FC: return "SST";
    case 0x0204: return "LABEL";
    case 0x0809: return "BOF";
    default: return "";
    }
}

const TestTypes testTypes;

com::MemoryStream* memoryStream(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(int32_t(bytes.size()));
    stream->writeAll(bytes.data(), int32_t(bytes.size()));
    // Writing leaves the position behind the last byte, so without this a reader would start at
    // the end.
    stream->seekFromBeginning(0);
    return stream;
}

com::MemoryBlock* memoryBlock(const std::string& bytes) { return memoryStream(bytes)->takeBlock(); }

std::string contentOf(com::Stream* stream)
{
    // The stream may have been read or written before; its size counts from the start, so reading
    // must begin there too.
    stream->seekFromBeginning(0);
    std::string bytes(size_t(stream->getSize()), '\0');
    stream->readAll(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

std::string patternBytes(size_t count, uint32_t seed)
{
    // The C++ standard fixes this generator's sequence for a given seed, so a failure can be
    // repeated on another machine. A shorter count with the same seed gives a prefix of the longer
    // one.
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = char(generator() & 0xFF);
    return bytes;
}

// Prints the content's size rather than its bytes, which keeps a failed comparison of large
// streams readable. Two entries that differ only in their bytes therefore print alike.
std::ostream& operator<<(std::ostream& out, const ListedEntry& entry)
{
    return out << entry.path << (entry.isFolder ? " (folder)" : "") << " " << entry.content.size() << " bytes";
}

std::vector<ListedEntry> listWithOurReader(poifs::Drive* drive)
{
    std::vector<ListedEntry> entries;
    // A std::function rather than auto, because the lambda calls itself through the captured name.
    std::function<void(poifs::Entry*, const std::string&)> walk = [&](poifs::Entry* folder, const std::string& prefix) {
        poifs::Entry::Iterate children(folder);
        poifs::Entry* child;
        while (children.next(child)) {
            ListedEntry listed;
            listed.path = prefix + com::utf8FromAnsi(child->name().cString(), child->name().length());
            listed.isFolder = child->isFolder();
            if (!listed.isFolder)
                listed.content = contentOf(child->openRead());
            // A folder goes in before its children, as in olefile's sorted listing: "inner", then
            // "inner/large".
            entries.push_back(listed);
            if (listed.isFolder)
                walk(child, listed.path + "/");
        }
    };
    // The listing holds its own strings, so it outlives whatever this scope releases.
    com::AutoreleaseScope scope;
    walk(drive->root(), "");
    return entries;
}

std::string python(const std::string& script, const std::string& input)
{
    std::string errors;
    // Starts as a failure, so a run that sets no status doesn't pass as a success.
    int status = -1;
    std::string output = testing_support::runPythonWithInput(script, input, &errors, &status);
    // A non-fatal check, since a function that returns a value can't use ASSERT; callers still get
    // the output and carry on.
    EXPECT_EQ(status, 0) << errors;
    return output;
}

// The listing goes through files: a line a entry (its number, its path as UTF-8 hex, -1 for a
// folder or the size), each stream's bytes in <number>.bin.
std::vector<ListedEntry> listWithOlefile(const std::string& nativePath)
{
    // Paths sort as lists of names, not as joined strings. With "a", "a/b" and "a!", joined
    // strings would put "a!" between the folder and its child, because "!" sorts before "/". Hex
    // keeps a name with spaces in one field for the parsing below.
    static const char* const script = R"(
import os, sys, olefile
path, folder = sys.stdin.read().split('\n')[:2]
ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
# Depth first, each folder's children in byte order of their names, as our reader keeps them.
def key(entry):
    return [name.encode('cp1252', 'replace') for name in entry]
for number, entry in enumerate(sorted(ole.listdir(streams=True, storages=True), key=key)):
    name = '/'.join(entry).encode('utf-8').hex()
    if ole.get_type(entry) == olefile.STGTY_STREAM:
        data = ole.openstream(entry).read()
        with open(os.path.join(folder, '%d.bin' % number), 'wb') as out:
            out.write(data)
        print(number, name, len(data))
    else:
        print(number, name, -1)
)";
    // Must live until the loop below has read the .bin files back.
    streamtest::TemporaryFolder folder;
    std::string output = python(script, nativePath + "\n" + folder.native());
    std::vector<ListedEntry> entries;
    std::istringstream lines(output);
    int number;
    std::string hex;
    long size;
    while (lines >> number >> hex >> size) {
        ListedEntry entry;
        // Two hex digits make one byte: "4142" becomes "AB".
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            entry.path += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        // An empty stream has size 0 and stays a file; only -1 marks a folder.
        entry.isFolder = size < 0;
        if (!entry.isFolder)
            entry.content = streamtest::readFile(folder.native() + std::to_string(number) + ".bin");
        entries.push_back(entry);
    }
    return entries;
}

std::string gsfList(const std::string& nativePath)
{
    static const char* const script = R"(
import subprocess, sys
result = subprocess.run(['gsf', 'list', sys.stdin.read()], capture_output=True, text=True)
sys.stdout.write(result.stdout + result.stderr)
sys.exit(result.returncode)
)";
    // No newline follows the path, because the script hands its whole input to gsf as the file
    // name.
    return python(script, nativePath);
}

void convertWithLibreOffice(const std::vector<std::string>& nativePaths, const std::string& format,
                            const std::string& folder)
{
    static const char* const script = R"(
import subprocess, sys
lines = sys.stdin.read().split('\n')
format, folder, files = lines[0], lines[1], [line for line in lines[2:] if line]
command = ['soffice', '-env:UserInstallation=file://' + folder + '/profile', '--headless',
           '--convert-to', format, '--outdir', folder] + files
result = subprocess.run(command, capture_output=True, text=True, timeout=600)
sys.stdout.write(result.stdout + result.stderr)
sys.exit(result.returncode)
)";
    std::string input = format + "\n" + folder + "\n";
    for (const std::string& path : nativePaths)
        input += path + "\n";
    std::string output = python(script, input);
    for (const std::string& path : nativePaths) {
        // "/t/small.csv" gives "small", expected as "<folder>/small.xls". Files that share a stem
        // would share one output, so names must differ before the extension.
        std::string stem = path.substr(path.find_last_of('/') + 1);
        stem = stem.substr(0, stem.find_last_of('.'));
        std::string converted = folder + "/" + stem + "." + format;
        EXPECT_TRUE(std::ifstream(converted).good()) << converted << "\n" << output;
    }
}

std::vector<Record> recordsOf(const std::string& stream)
{
    std::vector<Record> records;
    for (size_t at = 0; at + 4 <= stream.size();) {
        // Wraps the four header bytes in a Record to reuse its little-endian u16: bytes 09 08 10
        // 00 give type 0x0809 and size 16, so the next header stands 20 bytes on.
        Record header{0, stream.substr(at, 4)};
        uint16_t size = header.u16(2);
        // Type and size must both be zero to end the list; a record of another type with no data
        // is kept.
        if (header.u16(0) == 0 && size == 0)
            break;
        records.push_back(Record{header.u16(0), stream.substr(at + 4, size)});
        at += 4 + size;
    }
    return records;
}

std::string workbookStream(excel::Book* book)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(4096);
    book->writeToStream(stream);
    // The bytes are copied into the result before the scope ends.
    return contentOf(stream);
}

std::string dumpWithOurReader(excel::Book* book)
{
    std::string out;
    for (int32_t s = 0; s < book->sheetCount(); ++s) {
        excel::Sheet* sheet = book->sheet(s);
        std::string name = com::utf8FromAnsi(sheet->name().cString(), sheet->name().length());
        for (const auto& [index, row] : sheet->rows())
            for (int32_t c = 0; c < row->cellCount(); ++c) {
                excel::Cell* cell = row->cellAt(c);
                com::String value;
                switch (cell->type()) {
                case excel::Cell::TextType: {
                    com::String text = cell->getString();
                    value.format("s:%s", com::utf8FromAnsi(text.cString(), text.length()).c_str());
                    break;
                }
                // The cell holds a count of hundredths: 1234 prints "n:12.34". All three numeric
                // kinds share one format, so 5 reads the same whether stored as an integer, as 500
                // hundredths or as a real.
                case excel::Cell::Hundredths: value.format("n:%.15g", cell->hundredths() / 100.0); break;
                case excel::Cell::Integer: value.format("n:%.15g", double(cell->integer())); break;
                case excel::Cell::Real: value.format("n:%.15g", cell->real()); break;
                case excel::Cell::Boolean: value.format("b:%d", cell->boolean()); break;
                case excel::Cell::Error: value.format("e:%d", cell->error()); break;
                // Goes on to the next cell of the row, so no line is written for this one.
                default: continue;
                }
                out += name + "\t" + std::to_string(index) + "\t" + std::to_string(cell->column()) + "\t" +
                    value.cString() + "\n";
            }
    }
    return out;
}

// Dates come out as plain "n:" numbers, since our dump has no date kind to match. Output is set to
// UTF-8 so that it doesn't depend on the locale.
const char* const xlrdCellValue = R"(
import sys, xlrd
sys.stdout.reconfigure(encoding='utf-8')
def cell_value(cell):
    t = cell.ctype
    if t == xlrd.XL_CELL_TEXT:
        return 's:' + cell.value
    if t in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
        return 'n:%.15g' % cell.value
    if t == xlrd.XL_CELL_BOOLEAN:
        return 'b:%d' % cell.value
    if t == xlrd.XL_CELL_ERROR:
        return 'e:%d' % cell.value
    return None
)";

// Fonts and column widths are available from xlrd only with formatting_info. Text and numbers keep
// their cell_value prefix, and "bold:" goes outermost: a bold Name beside 7 prints
// "bold:s:Name|n:7". Empty cells at a row's end are stripped, while those between values keep
// their bars.
const char* const xlrdFirstSheetRows = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
print('sheet:' + sheet.name)
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        value = cell_value(cell) or ''
        if cell.ctype == xlrd.XL_CELL_DATE:
            value = 'date:' + '%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
        if book.font_list[book.xf_list[cell.xf_index].font_index].bold and value:
            value = 'bold:' + value
        cells.append(value)
    print('|'.join(cells).rstrip('|'))
)";

// Widths are stored in 1/256 of a character and rounded down: 2700 gives 10. Columns without width
// information are skipped, so a place in the list need not be the column's index.
const char* const xlrdFirstSheetWidths = R"(
print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

// A run list leaves out the cell's first run when it is in the cell's own font.
const char* const xlrdFirstSheetRuns = R"(
runs = sheet.rich_text_runlist_map
for (r, c), runlist in sorted(runs.items()):
    text = sheet.cell_value(r, c)
    parts = [(p, f) for p, f in runlist]
    if not parts or parts[0][0] != 0:
        parts.insert(0, (0, book.xf_list[sheet.cell(r, c).xf_index].font_index))
    bounds = [p for p, f in parts] + [len(text)]
    print('runs:' + '/'.join(text[bounds[i]:bounds[i + 1]] + ('*' if book.font_list[parts[i][1]].bold else '')
                             for i in range(len(parts))))
)";

std::string dumpWithXlrd(const std::string& nativePath)
{
    static const char* const script = R"(
book = xlrd.open_workbook(sys.stdin.read())
for sheet in book.sheets():
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            value = cell_value(sheet.cell(r, c))
            if value:
                print('%s\t%d\t%d\t%s' % (sheet.name, r, c, value))
)";
    return python(std::string(xlrdCellValue) + script, nativePath);
}

::testing::AssertionResult hasLines(const std::string& text, const std::vector<std::string>& lines)
{
    std::istringstream in(text);
    std::string line;
    size_t found = 0;
    // Each text line satisfies at most one wanted line, so a line wanted twice must occur twice.
    // Wanting "a" then "b" succeeds on "a, x, b" but on "b, a" reports "b". An empty list succeeds
    // at once.
    while (found < lines.size() && std::getline(in, line))
        if (line == lines[found])
            ++found;
    if (found == lines.size())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "missing \"" << lines[found] << "\" in:\n" << text;
}

}  // namespace spreadsheettest
