#include "formats/RtfPrinter.h"

#include <cstring>

#include "core/comException.h"
#include "core/comText.h"
#include "io/comStream.h"
#include "values/comCalendar.h"

namespace rtf {

namespace {

const int PageWidths[] = {11906, 16838, 12474};
const int PageHeights[] = {16838, 11906, 6237};

const char* const FontTable[] = {
    "{\\f0\\froman\\fcharset0\\fprq2 Times New Roman;}",
    "{\\f1\\fswiss\\fcharset0\\fprq2 Arial;}",
    "{\\f2\\fswiss\\fcharset0\\fprq2 Verdana;}",
    "{\\f3\\fnil\\fcharset2\\fprq2 Wingdings;}",
};

const char* const ColourTable[] = {
    "\\red0\\green0\\blue0;",       "\\red0\\green0\\blue255;",     "\\red0\\green255\\blue255;",
    "\\red0\\green255\\blue0;",     "\\red255\\green0\\blue255;",   "\\red255\\green0\\blue0;",
    "\\red255\\green255\\blue0;",   "\\red255\\green255\\blue255;", "\\red0\\green0\\blue128;",
    "\\red0\\green128\\blue128;",   "\\red0\\green128\\blue0;",     "\\red128\\green0\\blue128;",
    "\\red128\\green0\\blue0;",     "\\red128\\green128\\blue0;",   "\\red128\\green128\\blue128;",
    "\\red192\\green192\\blue192;",
};

struct Border {
    const char* kind;
    int width;
    int colour;  // 0: none
};

const Border Borders[] = {
    {"s", 10, 0}, {"dot", 10, 0}, {"db", 10, 0}, {"s", 5, 16}, {"s", 45, 0},
};

bool isBorderStyle(int style) { return style >= 1 && style <= 5; }

bool isLandscape(int page) { return page == RtfStyle::A4Landscape || page == RtfStyle::DlEnvelopeLandscape; }

}  // namespace

// ----- RtfStyle -----

void RtfStyle::assign(const RtfStyle& other)
{
    copyPage(other);
    font = other.font;
    size = other.size;
}

void RtfStyle::copyPage(const RtfStyle& other)
{
    firstPageTray = other.firstPageTray;
    otherPagesTray = other.otherPagesTray;
    page = other.page;
    bottomMargin = other.bottomMargin;
    footerMargin = other.footerMargin;
    headerMargin = other.headerMargin;
    leftMargin = other.leftMargin;
    rightMargin = other.rightMargin;
    topMargin = other.topMargin;
}

// ----- RtfPrinter: life -----

RtfPrinter::RtfPrinter(com::Stream* stream, const RtfStyle& style) : _stream(stream)
{
    _style.assign(style);
    _baseStyle.assign(style);
    computePageSizes();
}

RtfPrinter* RtfPrinter::create(com::Stream* stream, const RtfStyle& style)
{
    COM_ASSERT_VALID(stream);
    auto* printer = new RtfPrinter(stream, style);
    stream->retain();
    return com::autorelease(printer);
}

void RtfPrinter::dealloc()
{
    com::release(_stream);
    _stream = nullptr;
    com::Object::dealloc();
}

void RtfPrinter::computePageSizes()
{
    if (_style.page < 0 || _style.page > 2)
        _style.page = 0;
    _paperWidth = PageWidths[_style.page];
    _paperHeight = PageHeights[_style.page];
    _textHeight = _paperHeight - _style.topMargin - _style.bottomMargin;
    _textWidth = _paperWidth - _style.leftMargin - _style.rightMargin;
}

// ----- buffering -----

void RtfPrinter::emptyBuffer()
{
    int count = _count;
    _count = 0;
    if (count > 0)
        _stream->writeAll(_buffer, count);
}

void RtfPrinter::writeRaw(const char* characters, int count)
{
    for (int i = 0; i < count; ++i) {
        if (_count == BufferSize)
            emptyBuffer();
        _buffer[_count++] = characters[i];
    }
}

void RtfPrinter::flush() { emptyBuffer(); }

void RtfPrinter::writeRawText(const char* text)
{
    if (text)
        writeRaw(text, int(std::strlen(text)));
}

void RtfPrinter::writeRawTextUpTo(const char* text, int max) { writeRaw(text, com::textLengthLimited(text, max)); }

void RtfPrinter::writeRawString(const com::String& text)
{
    openPendingGroup();
    writeRaw(text.cString(), text.length());
}

void RtfPrinter::writeRawFormatList(const char* format, va_list arguments)
{
    com::String text;
    text.formatList(format, arguments);
    writeRaw(text.cString(), text.length());
}

void RtfPrinter::writeRawFormat(const char* format, ...)
{
    openPendingGroup();
    va_list arguments;
    va_start(arguments, format);
    writeRawFormatList(format, arguments);
    va_end(arguments);
}

void RtfPrinter::writeRawFormatDirect(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeRawFormatList(format, arguments);
    va_end(arguments);
}

void RtfPrinter::writeRawLine(const char* text)
{
    if (!text)
        return;
    writeRawText(text);
    writeLineBreak();
}

void RtfPrinter::writeRawLineUpTo(const char* text, int max)
{
    writeRawTextUpTo(text, max);
    writeLineBreak();
}

void RtfPrinter::writeRawStringLine(const com::String& text)
{
    writeRaw(text.cString(), text.length());
    writeLineBreak();
}

void RtfPrinter::newLine() { writeLineBreak(); }

void RtfPrinter::newLinePending()
{
    openPendingGroup();
    writeLineBreak();
}

void RtfPrinter::writeNumber(int n) { writeRawFormatDirect("%d", n); }

void RtfPrinter::writeMillimetres(int millimetres) { writeNumber(RtfStyle::millimetresToTwips(millimetres)); }

void RtfPrinter::openPendingGroup()
{
    if (_pendingGroup) {
        _pendingGroup = false;
        writeRaw("{", 1);
    }
}

// ----- escaped text -----

void RtfPrinter::writeText(const char* characters, int count)
{
    int run = 0;  // start of the pending run of ordinary characters
    auto flushRun = [&](int end) {
        if (end > run)
            writeRaw(characters + run, end - run);
    };
    int i = 0;
    while (i < count) {
        unsigned char c = static_cast<unsigned char>(characters[i]);
        if (c == '\n' || c == '\r') {
            flushRun(i);
            writeRawText("\\line");
            writeLineBreak();
            char partner = c == '\n' ? '\r' : '\n';
            i += (i + 1 < count && characters[i + 1] == partner) ? 2 : 1;
            run = i;
        } else if (c == '\\' || c == '{' || c == '}') {
            flushRun(i);
            writeRawText(c == '\\' ? "\\\\" : c == '{' ? "\\{" : "\\}");
            run = ++i;
        } else if (c == '~' && i + 1 < count && (characters[i + 1] == 'b' || characters[i + 1] == 'n')) {
            flushRun(i);
            writeRawText(characters[i + 1] == 'b' ? "\\b " : "\\b0 ");
            i += 2;
            run = i;
        } else if (c >= 32 && c <= 126) {
            ++i;
        } else {
            flushRun(i);
            writeRawFormatDirect("\\'%02x", c);
            writeLineBreak();
            run = ++i;
        }
    }
    flushRun(count);
}

void RtfPrinter::writeFormatList(const char* format, va_list arguments)
{
    com::String text;
    text.formatList(format, arguments);
    writeText(text.cString(), text.length());
}

void RtfPrinter::writeString(const com::String& text)
{
    openPendingGroup();
    writeText(text.cString(), text.length());
}

void RtfPrinter::writeFormatPending(const char* format, ...)
{
    openPendingGroup();
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
}

void RtfPrinter::writeStringDirect(const com::String& text) { writeText(text.cString(), text.length()); }

void RtfPrinter::writeCText(const char* text) { writeText(text, text ? int(std::strlen(text)) : 0); }

void RtfPrinter::writeCTextUpTo(const char* text, int max) { writeText(text, com::textLengthLimited(text, max)); }

void RtfPrinter::writeFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
}

void RtfPrinter::writeStringLine(const com::String& text)
{
    writeString(text);
    writeLineBreak();
}

void RtfPrinter::writeFormatLine(const char* format, ...)
{
    openPendingGroup();
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
    writeLineBreak();
}

void RtfPrinter::writeStringLineDirect(const com::String& text)
{
    writeStringDirect(text);
    writeLineBreak();
}

void RtfPrinter::writeCTextLine(const char* text)
{
    writeCText(text);
    writeLineBreak();
}

void RtfPrinter::writeCTextLineUpTo(const char* text, int max)
{
    writeCTextUpTo(text, max);
    writeLineBreak();
}

void RtfPrinter::writeFormatLineDirect(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
    writeLineBreak();
}

void RtfPrinter::writeDoubled(const char* characters, int count)
{
    com::String doubled;
    for (int i = 0; i < count; ++i) {
        if (characters[i] == '\\')
            doubled.appendText("\\\\");
        else
            doubled.appendTextUpTo(characters + i, 1);
    }
    writeText(doubled.cString(), doubled.length());
}

void RtfPrinter::writeDoubledText(const char* characters, int count) { writeDoubled(characters, count); }

void RtfPrinter::writeDoubledString(const com::String& text) { writeDoubled(text.cString(), text.length()); }

void RtfPrinter::writeDoubledCText(const char* text) { writeDoubled(text, text ? int(std::strlen(text)) : 0); }

void RtfPrinter::writeDoubledCTextUpTo(const char* text, int max)
{
    writeDoubled(text, com::textLengthLimited(text, max));
}

void RtfPrinter::writeDoubledFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    writeDoubled(text.cString(), text.length());
}

// ----- document -----

void RtfPrinter::writeSectionSettings()
{
    writeRawLine("\\sectd");
    writeRawFormatDirect("\\headery%d\\footery%d\\linex0\\colsx709\\endnhere", _style.headerMargin,
                         _style.footerMargin);
    writeLineBreak();
    if (_style.page == RtfStyle::DlEnvelopeLandscape) {
        writeRawText("\\binfsxn5\\binsxn5");
    } else {
        writeRawText(_style.firstPageTray ? "\\binfsxn260" : "\\binfsxn15");
        writeRawText(_style.otherPagesTray ? "\\binsxn260" : "\\binsxn15");
    }
    writeLineBreak();
}

void RtfPrinter::beginDocument()
{
    writeRawFormatDirect("{\\rtf1\\ansi \\deff%d\\deflang1033", _style.font);
    writeRawLine("{\\fonttbl");
    for (const char* font : FontTable)
        writeRawLine(font);
    writeRawLine("}");
    writeRawLine("{\\colortbl;");
    for (const char* colour : ColourTable)
        writeRawLine(colour);
    writeRawLine("}");
    writeRawLine("{\\stylesheet");
    writeRawFormatDirect("{\\f%d\\fs%d \\snext0 Normal;}", _style.font, _style.size);
    writeRawLine("{\\*\\cs10 \\additive Default Paragraph Font;}");
    writeRawLine("}");
    if (isLandscape(_style.page))
        writeRawLine("\\landscape");
    writeRawFormatDirect("\\paperw%d\\paperh%d", _paperWidth, _paperHeight);
    writeLineBreak();
    writeRawFormatDirect("\\margl%d\\margr%d\\margt%d\\margb%d", _style.leftMargin, _style.rightMargin,
                         _style.topMargin, _style.bottomMargin);
    writeLineBreak();
    writeRawLine("\\widowctrl\\ftnbj\\aenddoc\\formshade\\fet0");
    writeSectionSettings();
}

void RtfPrinter::endDocument()
{
    writeRawLine("}");
    emptyBuffer();
}

void RtfPrinter::nextSection()
{
    writeRawLine("\\sect");
    writeSectionSettings();
    _style.assign(_baseStyle);
    computePageSizes();
}

void RtfPrinter::beginSection(const RtfStyle& style)
{
    writeRawLine("\\sect");
    writeSectionSettings();
    _style.copyPage(style);
    computePageSizes();
    if (isLandscape(_style.page))
        writeRawLine("\\lndscpsxn");
    writeRawFormatDirect("\\pgwsxn%d\\pghsxn%d", _paperWidth, _paperHeight);
    writeLineBreak();
    writeRawFormatDirect("\\marglsxn%d\\margrsxn%d\\margtsxn%d\\margbsxn%d", _style.leftMargin, _style.rightMargin,
                         _style.topMargin, _style.bottomMargin);
    writeLineBreak();
}

void RtfPrinter::beginHeader() { writeRawLine("{\\header"); }
void RtfPrinter::endHeader() { writeRawLine("}"); }
void RtfPrinter::beginFooter() { writeRawLine("{\\footer"); }
void RtfPrinter::endFooter() { writeRawLine("}"); }

void RtfPrinter::beginInfo()
{
    writeRawLine("{\\info");
    com::Calendar today;
    today.setToday();
    writeRawFormatDirect("{\\creatim\\yr%d\\mo%d\\dy%d\\hr%d\\min%d}", today.year, today.month, today.day, 0, 0);
    writeLineBreak();
}

void RtfPrinter::endInfo() { writeRawLine("}"); }

// ----- paragraphs -----

void RtfPrinter::beginParagraph(int size, int font)
{
    writeRawText("\\pard\\plain");
    if (_inTable)
        writeRawText("\\intbl");
    if (keepWithNext)
        writeRawText("\\keepn");
    writeRawFormatDirect("\\f%d\\fs%d", font, size);
    writeLineBreak();
}

void RtfPrinter::beginDefaultParagraph() { beginParagraph(_style.size, _style.font); }

void RtfPrinter::beginParagraphWithSize(int size) { beginParagraph(size, _style.font); }

void RtfPrinter::endParagraph() { writeRawLine("\\par"); }

void RtfPrinter::writeFontAndSize(int size, int font) { writeRawFormatDirect("\\f%d\\fs%d", font, size); }

void RtfPrinter::writeSize(int size) { writeFontAndSize(size, _style.font); }

void RtfPrinter::writeFontSize(int size) { writeRawFormatDirect("\\fs%d", size); }

void RtfPrinter::tab() { writeRawLine("\\tab"); }

void RtfPrinter::addTabStop(int millimetres, int alignment, int leader)
{
    static const char* const alignments[] = {"", "\\tqr", "\\tqc", "\\tqdec"};
    static const char* const leaders[] = {"", "\\tldot", "\\tlmdot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
    if (alignment >= 1 && alignment <= 3)
        writeRawText(alignments[alignment]);
    if (leader >= 1 && leader <= 6)
        writeRawText(leaders[leader]);
    writeRawFormatDirect("\\tx%d", RtfStyle::millimetresToTwips(millimetres));
    writeLineBreak();
}

void RtfPrinter::addTabStopPending(int millimetres, int alignment, int leader)
{
    openPendingGroup();
    addTabStop(millimetres, alignment, leader);
}

void RtfPrinter::writeBorder(const char* prefix, int style)
{
    if (!isBorderStyle(style))
        return;
    const Border& border = Borders[style - 1];
    writeRawFormatDirect("%s\\brdr%s\\brdrw%d", prefix, border.kind, border.width);
    if (border.colour)
        writeRawFormatDirect("\\brdrcf%d", border.colour);
}

bool RtfPrinter::writeParagraphBorder(const char* prefix, int style)
{
    writeBorder(prefix, style);
    return isBorderStyle(style);
}

void RtfPrinter::writeGroup(const char* controlWord, const com::String& text)
{
    writeRawFormatDirect("{\\%s ", controlWord);
    writeStringDirect(text);
    writeRawLine("}");
}

// ----- bookmarks and fields -----

void RtfPrinter::writeName(const char* name)
{
    for (const char* p = name; p && *p; ++p) {
        char c = *p;
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        char out = plain ? c : '_';
        writeRaw(&out, 1);
    }
}

void RtfPrinter::bookmarkStart(const char* name)
{
    writeRawText("{\\*\\bkmkstart ");
    writeName(name);
    writeRawText("}");
}

void RtfPrinter::bookmarkEnd(const char* name)
{
    writeRawText("{\\*\\bkmkend ");
    writeName(name);
    writeRawText("}");
}

void RtfPrinter::pageReference(const char* name)
{
    writeRawText("{\\field{\\*\\fldinst PAGEREF ");
    writeName(name);
    writeRawText("}}");
}

void RtfPrinter::bookmarkReference(const char* name)
{
    writeRawText("{\\field{\\*\\fldinst REF ");
    writeName(name);
    writeRawText(" \\\\h}}");
}

// ----- tables -----

void RtfPrinter::resetColumns()
{
    _columnCount = 0;
    _totalWidth = 0;
    _pendingGroup = false;
    _newColumnTable = false;
    _keepRow = false;
    _rowGap = 15;
    _rowLeft = -15;
    _rowHeight = 0;
    _topBorder = 0;
    _firstLeftBorder = 0;
    _lastRightBorder = 0;
}

void RtfPrinter::resetWithBorder(int border)
{
    resetColumns();
    _topBorder = border;
    _firstLeftBorder = border;
    _lastRightBorder = border;
}

void RtfPrinter::addColumnOf(int width, bool proportional, int shading, int rightBorder)
{
    int leftBorder = _lastRightBorder;
    if (_newColumnTable) {
        _newColumnTable = false;
        _columnCount = 0;
        _totalWidth = 0;
        leftBorder = _firstLeftBorder;
    }
    // The layout holds a fixed number of columns; a caller asking for more is refused rather
    // than allowed to write past the table.
    if (_columnCount >= MaximumColumns)
        throw e::OutOfBounds(com::String::formatted("RTF table of at most %d columns", MaximumColumns));
    Column& column = _columns[_columnCount++];
    column = Column();
    column.leftBorder = leftBorder;
    column.proportional = proportional;
    column.shading = shading;
    column.rightBorder = rightBorder;
    column.width = width == 0 ? 10 : width;
    _totalWidth += column.width;
    column.rightEdge = _totalWidth;
    _lastRightBorder = rightBorder;
}

void RtfPrinter::addColumn(int millimetres, int shading, int rightBorder)
{
    addColumnTwipsFlexible(RtfStyle::millimetresToTwips(millimetres), false, shading, rightBorder);
}

void RtfPrinter::addColumnTwips(int twips, int shading, int rightBorder)
{
    addColumnTwipsFlexible(twips, false, shading, rightBorder);
}

void RtfPrinter::addWeightedColumn(int weight, int shading, int rightBorder)
{
    addColumnOf(weight, true, shading, rightBorder);
}

void RtfPrinter::addColumnTwipsFlexible(int twips, bool proportional, int shading, int rightBorder)
{
    addColumnOf(twips, proportional || twips == 0, shading, rightBorder);
}

void RtfPrinter::defineTwoColumns(int firstMillimetres, int secondMillimetres, int border)
{
    resetWithBorder(border);
    addColumn(firstMillimetres, 1000, border);
    addColumn(secondMillimetres, 0, border);
}

void RtfPrinter::setLeftBorder(int style)
{
    _firstLeftBorder = style;
    if (_columnCount > 0)
        _columns[0].leftBorder = style;
    if (_totalWidth == 0)
        _lastRightBorder = style;
}

void RtfPrinter::setTopBorder(int style) { _topBorder = style; }

void RtfPrinter::setColumnsShading(int shading)
{
    for (int i = 0; i < _columnCount; ++i)
        _columns[i].shading = shading;
}

void RtfPrinter::setColumnsUpwards(bool flag)
{
    for (int i = 0; i < _columnCount; ++i)
        _columns[i].upwards = flag;
}

void RtfPrinter::setLastColumnUpwards(bool flag)
{
    if (_columnCount > 0)
        _columns[_columnCount - 1].upwards = flag;
}

void RtfPrinter::setLastColumnBottomBorder(int style)
{
    if (_columnCount > 0)
        _columns[_columnCount - 1].bottomBorder = style;
}

void RtfPrinter::setLastColumnVerticalAlignment(int alignment)
{
    if (_columnCount > 0)
        _columns[_columnCount - 1].verticalAlignment = alignment;
}

void RtfPrinter::writeRowDefinition(int bottomBorder, bool header, bool rightAligned)
{
    writeRawText("{\\trowd");
    if (rightAligned)
        writeRawText("\\trqr");
    writeRawFormatDirect("\\trgaph%d", _rowGap);
    if (_rowHeight != 0)
        writeRawFormatDirect("\\trrh%d", _rowHeight);
    writeRawFormatDirect("\\trleft%d", _rowLeft);
    if (_keepRow)
        writeRawText("\\trkeep");
    if (header)
        writeRawText("\\trhdr");
    writeLineBreak();

    if (_columnCount > 0) {
        int fixed = 0;
        int weights = 0;
        for (int i = 0; i < _columnCount; ++i)
            (_columns[i].proportional ? weights : fixed) += _columns[i].width;
        if (weights > 0) {
            int room = _textWidth - fixed;
            for (int i = 0; i < _columnCount; ++i) {
                Column& column = _columns[i];
                if (!column.proportional)
                    continue;
                int weight = column.width;
                int width = int(int64_t(room) * weight / weights);
                room -= width;
                weights -= weight;
                column.width = width;
            }
        }
        int edge = 0;
        for (int i = 0; i < _columnCount; ++i) {
            edge += _columns[i].width;
            _columns[i].rightEdge = edge;
        }
        _totalWidth = edge;
    }

    for (int i = 0; i < _columnCount; ++i) {
        const Column& column = _columns[i];
        if (column.shading != 0)
            writeRawFormatDirect("\\clshdng%i", column.shading);
        writeBorder("\\clbrdrt", _topBorder);
        writeBorder("\\clbrdrl", column.leftBorder);
        writeBorder("\\clbrdrr", column.rightBorder);
        writeBorder("\\clbrdrb", isBorderStyle(column.bottomBorder) ? column.bottomBorder : bottomBorder);
        if (column.verticalAlignment == 1)
            writeRawText("\\clvertalc");
        else if (column.verticalAlignment == 2)
            writeRawText("\\clvertalb");
        if (column.upwards)
            writeRawText("\\cltxbtlr");
        writeRawFormatDirect("\\cellx%d", column.rightEdge);
        writeLineBreak();
    }

    _topBorder = bottomBorder;
    writeRawLine("\\intbl{");
    _inTable = true;
    _pendingGroup = true;
    _newColumnTable = true;
}

void RtfPrinter::beginRow(int bottomBorder, bool rightAligned)
{
    writeRowDefinition(bottomBorder, false, rightAligned);
}

void RtfPrinter::beginHeaderRow(int bottomBorder, bool rightAligned)
{
    writeRowDefinition(bottomBorder, true, rightAligned);
}

void RtfPrinter::endCell()
{
    openPendingGroup();
    writeRawLine("\\cell}");
    _pendingGroup = true;
}

void RtfPrinter::writeData(const com::String& text)
{
    openPendingGroup();
    // A tilde always ends the run it is in, so that no letter after it makes markup of it.
    const char* characters = text.cString();
    const int length = text.length();
    int start = 0;
    for (int at = 0; at < length; ++at)
        if (characters[at] == '~') {
            writeText(characters + start, at + 1 - start);
            start = at + 1;
        }
    if (length > start)
        writeText(characters + start, length - start);
}

void RtfPrinter::dataCell(const com::String& text)
{
    writeData(text);
    writeLineBreak();
    endCell();
}

void RtfPrinter::cell(const com::String& text)
{
    openPendingGroup();
    writeStringDirect(text);
    writeLineBreak();
    endCell();
}

void RtfPrinter::cellFormat(const char* format, ...)
{
    com::String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatList(format, arguments);
    va_end(arguments);
    cell(text);
}

void RtfPrinter::nextRow()
{
    writeRawLine("}\\row");
    writeRawLine("\\intbl{");
    _newColumnTable = true;
    _pendingGroup = true;
    _inTable = true;
}

void RtfPrinter::endRow()
{
    writeRawLine("}\\row}");
    _inTable = false;
    // The group a cell would owe belongs to the row just ended; text after the table must not
    // open a group that nothing closes.
    _pendingGroup = false;
}

void RtfPrinter::titleRow(const com::String& title, const com::String& subtitle, int count)
{
    resetWithBorder(1);
    addColumn(30, 1000, 2);
    addColumn(187, 0, 2);
    addColumn(40, 1000, 1);
    writeRowDefinition(1, false, false);
    writeRawLine("\\b\\fs28");
    cell(title);
    cell(subtitle);
    if (count == 0)
        cell(com::String());
    else if (count == 1)
        cell("1 record");
    else
        cellFormat("%d record(s)", count);
    endRow();
}

void RtfPrinter::twoCellRow(const com::String& first, const com::String& second, int bottomBorder, bool rightAligned)
{
    writeRowDefinition(bottomBorder, false, rightAligned);
    cell(first);
    cell(second);
    endRow();
}

}  // namespace rtf
