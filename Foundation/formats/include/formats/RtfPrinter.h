// Writing Rich Text Format documents front to back into a stream: the document header, sections
// with page setup and paper trays, headers and footers, paragraphs, tab stops, tables with fixed
// and proportional columns, bookmarks and reference fields, and escaped text with a small bold
// markup ("~b" bold on, "~n" bold off). Lengths are twips; font sizes half-points.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {
class Stream;
}

namespace rtf {

// The page and text settings a printer starts from and that a section can switch to.
class RtfStyle : public com::DisableCopying {
public:
    enum Page { A4Portrait = 0, A4Landscape = 1, DlEnvelopeLandscape = 2 };

    RtfStyle() = default;
    RtfStyle(const RtfStyle& other) : com::DisableCopying() { assign(other); }

    void assign(const RtfStyle& other);
    // Trays, page and margins; not font and size.
    void copyPage(const RtfStyle& other);
    void setFontAndSize(int newSize, int newFont)
    {
        size = newSize;
        font = newFont;
    }
    void setFont(int newFont) { font = newFont; }
    void setSize(int newSize) { size = newSize; }

    static int millimetresToTwips(int millimetres) { return (millimetres * 567 + 5) / 10; }
    static int twipsToMillimetres(int twips) { return twips * 10 / 567; }

    bool firstPageTray = false;
    bool otherPagesTray = false;
    int page = A4Portrait;
    int font = 2;
    int size = 22;
    int bottomMargin = 567;
    int footerMargin = 567;
    int headerMargin = 567;
    int leftMargin = 567;
    int rightMargin = 567;
    int topMargin = 567;
};

class RtfPrinter : public com::Object {
public:
    static constexpr int BufferSize = 4096;
    static constexpr int MaximumColumns = 32;

    // A new printer over the stream (retained), returned autoreleased.
    static RtfPrinter* create(com::Stream* stream, const RtfStyle& style);
    void dealloc() override;

    // Document, sections, headers and footers. endDocument alone empties the buffer into the
    // stream; output left in the buffer when the printer goes without it is lost.
    void beginDocument();
    void endDocument();
    void nextSection();
    void beginSection(const RtfStyle& style);
    void beginHeader();
    void endHeader();
    void beginFooter();
    void endFooter();
    void beginInfo();
    void endInfo();

    // Paragraphs and characters.
    void beginParagraph(int size, int font);
    void beginDefaultParagraph();
    void beginParagraphWithSize(int size);
    void endParagraph();
    void writeFontAndSize(int size, int font);
    void writeSize(int size);
    void writeFontSize(int size);
    void tab();
    void addTabStop(int millimetres, int alignment, int leader);
    void addTabStopPending(int millimetres, int alignment, int leader);
    bool writeParagraphBorder(const char* prefix, int style);
    void writeGroup(const char* controlWord, const com::String& text);

    // Escaped text. The forms marked pending first open the group a table cell owes.
    void writeText(const char* characters, int count);
    void writeString(const com::String& text);  // pending
    // Text of the user's or of stored rows, escaped, with no "~b" or "~n" in it read as the bold
    // markup of writeText. dataCell writes such text as a cell.
    void writeData(const com::String& text);  // pending
    void dataCell(const com::String& text);
    void writeFormatPending(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeStringDirect(const com::String& text);
    void writeCText(const char* text);
    void writeCTextUpTo(const char* text, int max);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    void writeStringLine(const com::String& text);  // pending
    void writeFormatLine(const char* format, ...) __attribute__((format(printf, 2, 3)));  // pending
    void writeStringLineDirect(const com::String& text);
    void writeCTextLine(const char* text);
    void writeCTextLineUpTo(const char* text, int max);
    void writeFormatLineDirect(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Every backslash doubled before escaping, so the document shows two for each one.
    void writeDoubledText(const char* characters, int count);
    void writeDoubledString(const com::String& text);
    void writeDoubledCText(const char* text);
    void writeDoubledCTextUpTo(const char* text, int max);
    void writeDoubledFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Raw output: control words, not escaped.
    void writeRaw(const char* characters, int count);
    void writeRawText(const char* text);
    void writeRawTextUpTo(const char* text, int max);
    void writeRawString(const com::String& text);  // pending
    void writeRawFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));  // pending
    void writeRawFormatDirect(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeRawLine(const char* text);
    void writeRawLineUpTo(const char* text, int max);
    void writeRawStringLine(const com::String& text);
    void newLine();
    void newLinePending();
    void writeNumber(int n);
    void writeMillimetres(int millimetres);
    void flush();

    // Bookmarks and fields; names keep ASCII letters and digits, anything else becomes '_'.
    void bookmarkStart(const char* name);
    void bookmarkEnd(const char* name);
    void pageReference(const char* name);
    void bookmarkReference(const char* name);

    // Tables.
    void resetColumns();
    void addColumn(int millimetres, int shading, int rightBorder);
    void addColumnTwips(int twips, int shading, int rightBorder);
    void addWeightedColumn(int weight, int shading, int rightBorder);
    void addColumnTwipsFlexible(int twips, bool proportional, int shading, int rightBorder);
    void defineTwoColumns(int firstMillimetres, int secondMillimetres, int border);
    void setLeftBorder(int style);
    void setTopBorder(int style);
    void setColumnsShading(int shading);
    void setColumnsUpwards(bool flag);
    void setLastColumnUpwards(bool flag);
    void setLastColumnBottomBorder(int style);
    void setLastColumnVerticalAlignment(int alignment);
    void setRowHeight(int twips) { _rowHeight = twips; }
    void setRowHeightMillimetres(int millimetres) { _rowHeight = RtfStyle::millimetresToTwips(millimetres); }
    void setRowHeightPoints(int points) { _rowHeight = points * 20; }
    void setKeepRow(bool flag) { _keepRow = flag; }
    void setRowPosition(int left, int gap)
    {
        _rowLeft = left;
        _rowGap = gap;
    }
    void beginRow(int bottomBorder, bool rightAligned);
    void beginHeaderRow(int bottomBorder, bool rightAligned);
    void writeRowDefinition(int bottomBorder, bool header, bool rightAligned);
    void cell(const com::String& text);
    void cellFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void endCell();
    void nextRow();
    void endRow();
    void titleRow(const com::String& title, const com::String& subtitle, int count);
    void twoCellRow(const com::String& first, const com::String& second, int bottomBorder, bool rightAligned);

    // Settings in force.
    bool keepWithNext = false;
    bool inTable() const { return _inTable; }
    int paperHeight() const { return _paperHeight; }
    int paperWidth() const { return _paperWidth; }
    int textHeight() const { return _textHeight; }
    int textWidth() const { return _textWidth; }
    const RtfStyle& style() const { return _style; }
    RtfStyle& style() { return _style; }

    struct Column {
        int rightEdge = 0;
        int leftBorder = 0;
        bool proportional = false;
        int rightBorder = 0;
        int shading = 0;
        bool upwards = false;
        int bottomBorder = 0;
        int verticalAlignment = 0;
        int width = 0;
    };
    int columnCount() const { return _columnCount; }
    const Column& column(int index) const { return _columns[index]; }
    int tableWidth() const { return _totalWidth; }

private:
    RtfPrinter(com::Stream* stream, const RtfStyle& style);
    void computePageSizes();
    void writeSectionSettings();
    void openPendingGroup();
    void writeLineBreak() { writeRaw("\r\n", 2); }
    void writeRawFormatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    void writeFormatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    void writeDoubled(const char* characters, int count);
    void writeName(const char* name);
    void writeBorder(const char* prefix, int style);
    void addColumnOf(int width, bool proportional, int shading, int rightBorder);
    void resetWithBorder(int border);
    void emptyBuffer();

    bool _inTable = false;
    int _paperHeight = 0;
    int _paperWidth = 0;
    int _textHeight = 0;
    int _textWidth = 0;
    char _buffer[BufferSize];
    int _count = 0;
    com::Stream* _stream = nullptr;
    RtfStyle _style;
    RtfStyle _baseStyle;
    int _totalWidth = 0;
    int _columnCount = 0;
    Column _columns[MaximumColumns];
    bool _pendingGroup = false;
    int _rowGap = 15;
    int _rowHeight = 0;
    int _topBorder = 0;
    bool _keepRow = false;
    int _firstLeftBorder = 0;
    int _rowLeft = -15;
    bool _newColumnTable = false;
    int _lastRightBorder = 0;
};

}  // namespace rtf
