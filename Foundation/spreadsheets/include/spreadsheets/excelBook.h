// An Excel 97-2003 workbook in memory, and the entry point for reading and writing one.
//
// A workbook file is a compound file (poifsDrive.h) whose root holds the stream "Workbook": BIFF8
// records (biffReader.h, biffWriter.h), first the globals substream (window, date system, fonts,
// formats, XFs and styles, one BOUNDSHEET a sheet, the shared strings), then one worksheet
// substream a sheet (excelSheet.h). Worksheets with numbers, booleans, error codes and shared texts
// (with font runs), column widths and styles, row styles, fonts, number formats, XFs and colour
// references are modelled; formulas, charts, names, merged cells, protection and print settings
// are not. Reading takes a formula's cached value, LABEL and RSTRING cells as texts, and skips
// chart and macro sheets.
//
// Ownership: the book retains every member (sheets, fonts, formats, colours, styles, texts); each
// links back weakly (book(), null once removed). Members come only from the book's operations,
// and a font, format, colour, style or text can be removed only when nothing uses it. Makers and
// lookups lend their result: the book's own reference keeps it (create, read and open hand over a
// new book autoreleased).
//
// Day 0 of a workbook is 30 December 1899: a date's cell number is its day number less baseDay().
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "spreadsheets/excelSheet.h"
#include "spreadsheets/excelStyle.h"
#include "spreadsheets/excelText.h"

namespace com {
class Progress;
class Stream;
}  // namespace com

namespace biff {
class Reader;
class Writer;
}  // namespace biff

namespace excel {

class Book : public com::Object {
public:
    // A new book: fonts 0 and 1, the Normal style and 14 style XFs, the default cell style (XF 15)
    // and the styles Comma, Comma [0], Currency, Currency [0] and Percent (XF 16 to 20).
    static Book* create();
    // A book read from a reader on the first record of a workbook stream.
    static Book* read(biff::Reader* reader);
    // A book from the compound file at the path, or held in a stream.
    static Book* open(const file::Path& path);
    static Book* openStream(com::Stream* stream, com::Progress* progress);

    // Saves into a new compound file at the path: saveAs fails when a file of that name exists;
    // saveReplacing replaces it, keeping the old file until the new one is whole.
    void saveAs(const file::Path& path);
    void saveReplacing(const file::Path& path);
    // The whole workbook stream.
    void write(biff::Writer* writer);
    void writeToStream(com::Stream* stream);

    int32_t baseDay() const { return _baseDay; }
    int64_t baseClock() const { return _baseClock; }

    // Sheets, in tab order.
    Sheet* newSheetAfter(Sheet* after);
    Sheet* newSheetBefore(Sheet* before);
    void moveSheetAfter(Sheet* sheet, Sheet* after);
    void moveSheetBefore(Sheet* sheet, Sheet* before);
    bool findSheetByName(Sheet*& out, const com::String& name) const;
    void removeSheet(Sheet* sheet);
    Sheet* activeSheet() const { return _activeSheet; }
    void setActiveSheet(Sheet* as);
    bool containsSheet(const Sheet* sheet) const;
    int32_t sheetCount() const { return int32_t(_sheets.size()); }
    Sheet* sheet(int32_t position) const { return _sheets[size_t(position)].get(); }

    // Fonts, numbered 0, 1, 2, 3, 5, 6… (4 is never used).
    Font* newFont();
    Font* firstFont();
    bool findFontByIndex(Font*& out, int32_t index) const;
    bool containsFont(const Font* font) const;
    void removeFont(Font* font);
    int32_t fontCount() const { return int32_t(_fonts.size()); }
    Font* font(int32_t position) const { return _fonts[size_t(position)].get(); }

    // Number formats: user formats from 164, built-in ones under their own index.
    Format* newFormat(const com::String& formatString);
    Format* format(int32_t formatIndex);
    Format* findOrAddFormat(int32_t formatIndex, const com::String& formatString);
    bool findFormatByIndex(Format*& out, int32_t index) const;
    bool containsFormat(const Format* format) const;
    void removeFormat(Format* format);
    int32_t formatCount() const { return int32_t(_formats.size()); }
    Format* formatAt(int32_t position) const { return _formats[size_t(position)].get(); }

    // Colours, made on first reference.
    Colour* colour(int32_t colourIndex);
    Colour* newUserColour(bool reuse);
    bool findColourByIndex(Colour*& out, int32_t index) const;
    bool containsColour(const Colour* colour) const;
    void removeColour(Colour* colour);
    int32_t colourCount() const { return int32_t(_colours.size()); }
    Colour* colourAt(int32_t position) const { return _colours[size_t(position)].get(); }

    // Styles (XFs), in XF order.
    Style* newStyle();
    // A new cell XF on every call, with the parent given (null: the book's first style).
    Style* newCellStyle(Style* parent);
    Style* newUserStyle(const com::String& name);
    Style* builtinStyle(int32_t identifier);
    bool findBuiltinStyle(Style*& out, int32_t identifier) const;
    bool findStyleByIndex(Style*& out, int32_t xfIndex) const;
    bool findStyleByName(Style*& out, const com::String& name) const;
    bool containsStyle(const Style* style) const;
    Style* defaultCellStyle();
    void removeStyle(Style* style);
    int32_t styleCount() const { return int32_t(_styles.size()); }
    Style* styleAt(int32_t position) const { return _styles[size_t(position)].get(); }

    // Shared texts, one for each string and runs.
    Text* newText(const com::String& string);
    Text* newText(const com::String& string, const Run* run, int32_t runCount);
    bool findText(Text*& out, const com::String& string, const Run* run, int32_t runCount) const;
    bool containsText(const Text* text) const;
    void removeText(Text* text);
    // The texts in table order.
    std::vector<Text*> texts() const;

    // A formula placeholder of this book (the book keeps no list of them).
    Formula* newFormula();

    void dealloc() override;

private:
    Book();
    Sheet* insertSheet(size_t position);
    size_t sheetPosition(const Sheet* sheet) const;
    Style* appendStyle();
    Format* insertFormat(int32_t index, const com::String& text);
    void checkRuns(const com::String& string, const Run* run, int32_t runCount, bool equalAllowed) const;
    void readGlobals(biff::Reader* reader);
    void readSubstreams(biff::Reader* reader);
    // The SST: the texts that cells use, in table order, numbered from 0; and its reading, which
    // enters each text into the table unless an equal one is there.
    void writeSharedStrings(biff::Writer* writer);
    void readSharedStrings(biff::Reader* reader, TextMap& texts);
    void readSharedString(biff::Reader* reader, TextMap& texts, uint32_t sstIndex);
    void save(const file::Path& path, bool replace);
    Sheet* readBoundSheet(biff::Reader* reader);

    Sheet* _activeSheet = nullptr;
    int32_t _baseDay;
    std::vector<com::Retained<Colour>> _colours;
    std::vector<com::Retained<Font>> _fonts;
    std::vector<com::Retained<Format>> _formats;
    std::vector<com::Retained<Sheet>> _sheets;
    std::vector<com::Retained<Style>> _styles;
    // The text table; the book holds a reference on each text in it.
    TextTable _textTable;
    int64_t _baseClock;
};

}  // namespace excel
