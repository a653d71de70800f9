#include "toolkit/qvPara.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/comException.h"
#include "qvToolkitLinks.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvSect.h"
#include "ui/themeTheme.h"
#include "ui/winFont.h"
#include "ui/winMulDiv.h"

namespace qv {

// ---- Line pool ------------------------------------------------------------------------------

namespace {

Para::Line* freeLines = nullptr;
// Every block stays listed here for the life of the process, also when a corrupt record made
// the free list be dropped.
std::vector<Para::Line*>& lineBlocks()
{
    static auto* blocks = new std::vector<Para::Line*>();
    return *blocks;
}

}  // namespace

Para::Line* Para::Line::allocate()
{
    if (freeLines == nullptr) {
        Line* block = new Line[BlockSize];
        lineBlocks().push_back(block);
        for (int i = 0; i < BlockSize; ++i) {
            block[i] = Line{MagicFree, 0, i > 0 ? &block[i - 1] : nullptr, 0, 0, 0, 0};
        }
        freeLines = &block[BlockSize - 1];
    }
    Line* line = freeLines;
    if (line->magic != MagicFree) {
        // A record not marked free may already belong to a paragraph, and its link cannot be
        // trusted: the free list is dropped (blocks are never given back anyway) and the record
        // is not used.
        freeLines = nullptr;
        throw e::Assertion("Invalid magic value in Para::Line::allocate", __FILE__, __LINE__);
    }
    freeLines = line->next;
    *line = Line{MagicUsed, 0, nullptr, 0, 0, 0, 0};
    return line;
}

void Para::Line::free(Line* list)
{
    while (list != nullptr) {
        Line* next = list->next;
        if (list->magic != MagicUsed)
            throw e::Assertion("Invalid magic value in Para::Line::free", __FILE__, __LINE__);
        list->magic = MagicFree;
        list->next = freeLines;
        freeLines = list;
        list = next;
    }
}

int Para::Line::blockCount() { return static_cast<int>(lineBlocks().size()); }

int Para::Line::freeCount()
{
    int count = 0;
    for (Line* line = freeLines; line != nullptr; line = line->next)
        ++count;
    return count;
}

// ---- Line cursor ----------------------------------------------------------------------------

Para::LineCursor::LineCursor(const LineCursor& other)
    : originX(other.originX), mode(other.mode), nextLine(other.nextLine), unitsLeft(other.unitsLeft),
      targetLeft(other.targetLeft), naturalLeft(other.naturalLeft), x(other.x), baselineY(other.baselineY),
      lineStep(other.lineStep), stopped(other.stopped)
{}

Para::LineCursor& Para::LineCursor::operator=(const LineCursor& other)
{
    originX = other.originX;
    mode = other.mode;
    nextLine = other.nextLine;
    noWrapState = 0;
    noWrapLink = nullptr;
    unitsLeft = other.unitsLeft;
    targetLeft = other.targetLeft;
    naturalLeft = other.naturalLeft;
    x = other.x;
    baselineY = other.baselineY;
    lineStep = other.lineStep;
    stopped = other.stopped;
    return *this;
}

void Para::LineCursor::start(Line* first, int originX_, int originY)
{
    originX = originX_;
    baselineY = originY;
    x = originX_;
    nextLine = first;
    unitsLeft = 0;
    stopped = !advance();
}

bool Para::LineCursor::advance()
{
    Line* line = nextLine;
    if (line == nullptr)
        return false;
    baselineY += line->baselineStep;
    lineStep = line->baselineStep;
    unitsLeft = line->units;
    targetLeft = line->targetSpaces;
    naturalLeft = line->naturalSpaces;
    x = originX + line->x;
    nextLine = line->next;
    return true;
}

bool Para::LineCursor::use(int units)
{
    unitsLeft -= units;
    if (unitsLeft > 0)
        return true;
    if (!advance()) {
        stopped = true;
        return false;
    }
    return true;
}

int Para::LineCursor::stretch(int c)
{
    if (naturalLeft <= 0 || targetLeft <= naturalLeft)
        return c;
    int stretched = win::MulDiv(c, targetLeft, naturalLeft);
    targetLeft -= stretched;
    naturalLeft -= c;
    return stretched;
}

// ---- Line builder ---------------------------------------------------------------------------

void Para::LineBuilder::commitWord(PartOfPara* breakPart)
{
    if (collapsedDone())
        return;
    if (pendingUnits == 0)
        return;
    if (x + pendingSpaceWidth + pendingWidth - pendingShrink > rightLimit && x > lineStartX) {
        newLine(breakPart != nullptr ? breakPart : firstPart);
        overflowed = true;
        if (noWrapStateIn == 1)
            return;
    }
    lineSpacesWidth += pendingSpaceWidth;
    x += pendingSpaceWidth + pendingWidth;
    lineUnits += pendingUnits + pendingSpaceUnits;
    pendingSpaceWidth = 0;
    pendingWidth = 0;
    pendingUnits = 0;
    pendingSpaceUnits = 0;
    lineAscent = std::max(lineAscent, pendingAscent);
    lineDescent = std::max(lineDescent, pendingDescent);
    pendingAscent = 0;
    pendingDescent = 0;
}

void Para::LineBuilder::newLine(PartOfPara* nextFirst)
{
    if (stretchableItems > 0 && firstPart != nullptr)
        firstPart->finishLine(*this);
    stretchableItems = 0;

    Line* line = Line::allocate();
    *tail = line;
    tail = &line->next;
    if (currentLine == nullptr) {
        line->baselineStep = lineAscent;
        totalHeight += lineAscent + lineDescent;
    } else {
        line->baselineStep = previousDescent + LineSpacing + lineAscent;
        totalHeight += lineAscent + lineDescent + LineSpacing;
    }
    previousDescent = lineDescent;
    switch (alignment) {
    case Right: line->x = lineStartX + (rightLimit - x); break;
    case Centre: line->x = lineStartX + (rightLimit - x) / 2; break;
    default: line->x = lineStartX; break;
    }
    line->units = lineUnits + pendingSpaceUnits;
    line->naturalSpaces = lineSpacesWidth;
    line->targetSpaces = alignment == Justified ? rightLimit + lineSpacesWidth - x : lineSpacesWidth;
    currentLine = line;

    lineAscent = pendingAscent;
    lineDescent = pendingDescent;
    firstPart = nextFirst;
    pendingSpaceUnits = 0;
    pendingSpaceWidth = 0;
    lineSpacesWidth = 0;
    pendingShrink = 0;
    lineGrowth = 0;
    lineStartX = wrapIndent;
    x = wrapIndent;
    lineUnits = 0;
}

void Para::LineBuilder::breakIfNotEmpty(PartOfPara* part)
{
    if (x > lineStartX)
        newLine(part);
}

void Para::LineBuilder::unjustifyLine()
{
    if (currentLine != nullptr)
        currentLine->targetSpaces = currentLine->naturalSpaces;
}

// ---- Measure context ------------------------------------------------------------------------

void Para::MeasureContext::endWord()
{
    longestWord = std::max(longestWord, wordWidth);
    wordWidth = 0;
}

void Para::MeasureContext::endLine()
{
    widestDesired = std::max(widestDesired, desiredSum);
    widestNatural = std::max(widestNatural, naturalSum);
    desiredSum = 0;
    naturalSum = 0;
}

// ---- Iterate --------------------------------------------------------------------------------

Para::Iterate::Iterate(PartOfPara* first) : _next(first) {}

Glyph* Para::Iterate::next()
{
    PartOfPara* current = _next.get();
    if (current == nullptr)
        return nullptr;
    com::autorelease(_next.take());
    _next = current->nextPart();
    return current;
}

// ---- Paragraph ------------------------------------------------------------------------------

Para* Para::create() { return com::autorelease(new Para()); }

void Para::dealloc()
{
    Line* lines = _lines;
    _lines = nullptr;
    try {
        Line::free(lines);
    } catch (...) {
        // A corrupt record stays out of the pool.
    }
    _noWrapLink.clear();
    try {
        com::AutoreleaseScope scope;
        removeAllParts();
    } catch (...) {
        while (PartOfPara* part = _parts) {
            _parts = part->_next;
            part->_next = nullptr;
            part->_para = nullptr;
            part->release();
        }
    }
    Glyph::dealloc();
}

void Para::appendPart(PartOfPara* part)
{
    if (part == nullptr)
        return;
    part->attachToPara(this, _parts, _noWrapLink);
    part->retain();
    setNeedsLayout();
}

void Para::insertPartBefore(PartOfPara* before, PartOfPara* part)
{
    if (part == nullptr)
        return;
    part->attachBefore(before, this, _parts, _noWrapLink);
    part->retain();
    setNeedsLayout();
}

void Para::removePart(PartOfPara* part)
{
    if (part == nullptr)
        return;
    part->detachFromPara(this, _parts);
    part->release();
    setNeedsLayout();
}

void Para::removePartIfPresent(PartOfPara* part)
{
    if (containsPart(part))
        removePart(part);
}

void Para::removeAllParts()
{
    while (_parts != nullptr)
        removePart(_parts);
}

void Para::removePartsAfter(PartOfPara* part)
{
    if (!containsPart(part))
        return;
    while (part->_next != nullptr)
        removePart(part->_next);
}

bool Para::containsPart(PartOfPara* part) const
{
    for (PartOfPara* each = _parts; each != nullptr; each = each->_next) {
        if (each == part)
            return true;
    }
    return false;
}

bool Para::partBefore(PartOfPara*& out, PartOfPara* part) const
{
    PartOfPara* before = nullptr;
    for (PartOfPara* each = _parts; each != nullptr; each = each->_next) {
        if (each == part) {
            out = before;
            return true;
        }
        before = each;
    }
    return false;
}

PartOfPara* Para::lastPart() const
{
    PartOfPara* last = _parts;
    while (last != nullptr && last->_next != nullptr)
        last = last->_next;
    return last;
}

Para* Para::previous() const
{
    if (_sect == nullptr)
        return nullptr;
    Para* before = nullptr;
    for (Para* each = _sect->_paragraphs; each != nullptr && each != this; each = each->_next)
        before = each;
    return before;
}

bool Para::firstFocusAfterPart(Glyph*& out, PartOfPara* part)
{
    for (PartOfPara* each = part != nullptr ? part->_next : _parts; each != nullptr; each = each->_next) {
        if (each->firstFocus(out))
            return true;
    }
    return false;
}

bool Para::nextFocusAfterPart(Glyph*& out, PartOfPara* part)
{
    return firstFocusAfterPart(out, part) || (_sect != nullptr && _sect->nextFocusAfter(out, this));
}

void Para::setFirstIndent(int indent)
{
    indent = std::max(indent, MinimumIndent);
    if (indent != _firstIndent) {
        _firstIndent = indent;
        setNeedsLayout();
    }
}

void Para::setWrapIndent(int indent)
{
    indent = std::max(indent, MinimumIndent);
    if (indent != _wrapIndent) {
        _wrapIndent = indent;
        setNeedsLayout();
    }
}

void Para::setRightIndent(int indent)
{
    indent = std::max(indent, MinimumIndent);
    if (indent != _rightIndent) {
        _rightIndent = indent;
        setNeedsLayout();
    }
}

void Para::setAlignment(int alignment)
{
    if (alignment != _alignment) {
        _alignment = alignment;
        setNeedsLayout();
    }
}

void Para::setNoWrap(int limit)
{
    if (_noWrapLink)
        throw e::Assertion("_noWrapLink==0", __FILE__, __LINE__);
    Link* link = Link::create(ToolkitLinks::pass());
    link->action().bind(this, &Para::toggleNoWrap);
    appendPart(link);
    Text* dots = Text::create(win::Font::plain(1000));
    dots->append("...", 3);
    appendPart(dots);
    appendPart(EndOfLink::create(false));
    _noWrapLink = link;
    _noWrapState = 1;
    _noWrapLimit = std::clamp(limit, 10, 1000);
}

void Para::toggleNoWrap(Link*)
{
    if (_noWrapState == 0)
        return;
    _noWrapState = _noWrapState == 1 ? 2 : 1;
    setNeedsLayout();
}

void Para::appendText(win::Font* font, const char* characters, int length)
{
    insertTextBefore(nullptr, font, characters, length);
}

void Para::appendTextString(win::Font* font, const com::String& text)
{
    insertTextBefore(nullptr, font, text.cString(), text.length());
}

void Para::insertTextStringBefore(PartOfPara* before, win::Font* font, const com::String& text)
{
    insertTextBefore(before, font, text.cString(), text.length());
}

void Para::insertTextBefore(PartOfPara* before, win::Font* font, const char* characters, int length)
{
    if (characters == nullptr || length == 0)
        return;
    if (length < 0)
        length = static_cast<int>(std::strlen(characters));
    if (before != nullptr && !containsPart(before))
        before = nullptr;
    // The part the first run may extend: the one just before the insertion point.
    PartOfPara* previous = nullptr;
    if (before != nullptr)
        partBefore(previous, before);
    else if (_noWrapLink)
        partBefore(previous, _noWrapLink);
    else
        previous = lastPart();

    auto add = [&](PartOfPara* part) {
        if (before != nullptr)
            insertPartBefore(before, part);
        else
            appendPart(part);
    };
    int start = 0;
    bool first = true;
    while (start <= length) {
        const char* newline = static_cast<const char*>(std::memchr(characters + start, '\n', length - start));
        int end = newline != nullptr ? static_cast<int>(newline - characters) : length;
        if (end > start) {
            Text* text = nullptr;
            if (first && previous != nullptr && previous->asText(text) && text->font() == font) {
                text->append(characters + start, end - start);
            } else {
                text = Text::create(font);
                text->append(characters + start, end - start);
                add(text);
            }
        }
        first = false;
        if (newline == nullptr)
            break;
        add(LineBreak::create());
        start = end + 1;
    }
    setNeedsLayout();
}

void Para::attachToSect(Sect* sect, Para*& head)
{
    if (sect == nullptr)
        throw e::Assertion("sect!=0", __FILE__, __LINE__);
    if (_sect != nullptr)
        throw e::Assertion("_sect==0", __FILE__, __LINE__);
    Para** link = &head;
    while (*link != nullptr)
        link = &(*link)->_next;
    *link = this;
    _next = nullptr;
    _sect = sect;
    attachToParent();
}

void Para::detachFromSect(Sect* sect, Para*& head)
{
    if (_sect != sect)
        throw e::Assertion("_sect==sect", __FILE__, __LINE__);
    if (_sect == nullptr)
        throw e::Assertion("_sect!=0", __FILE__, __LINE__);
    detachFromParent();
    for (Para** link = &head; *link != nullptr; link = &(*link)->_next) {
        if (*link == this) {
            *link = _next;
            break;
        }
    }
    _next = nullptr;
    _sect = nullptr;
}

Para::Iterate* Para::iterate() { return com::autorelease(new Iterate(_parts)); }

int Para::baseline() { return _lines != nullptr ? _lines->baselineStep : 0; }

void Para::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_sect != nullptr) {
        _sect->background(paper, selected, area);
        return;
    }
    paper = nullptr;
    selected = false;
    area = win::Rect(_size.width, _size.height);
}

bool Para::manager(Manager*& out) { return _sect != nullptr && _sect->manager(out); }

bool Para::parent(Glyph*& out)
{
    if (_sect == nullptr)
        return false;
    out = _sect;
    return true;
}

void Para::origin(win::Point& out)
{
    if (_sect == nullptr || !_sect->originOfPara(out, this))
        out = win::Point();
}

void Para::expandToFill(int spareHeight, int& usedHeight)
{
    PartOfPara* last = lastPart();
    if (last == nullptr)
        return;
    int used = 0;
    last->expandToFill(spareHeight, used);
    _size.height += used;
    usedHeight += used;
}

void Para::collectShortCuts(adt::Set<Link>* links, int key)
{
    for (PartOfPara* part = _parts; part != nullptr; part = part->_next)
        part->collectShortCuts(links, key);
}

void Para::setNeedsLayout()
{
    if (_needsLayout)
        return;
    _needsLayout = true;
    if (_sect != nullptr)
        _sect->setNeedsLayout();
}

int Para::lineCount() const
{
    int count = 0;
    for (Line* line = _lines; line != nullptr; line = line->next)
        ++count;
    return count;
}

void Para::measure()
{
    if (theme::Theme::changedSince(_unitGeneration))
        _unitWidth = win::Font::plain(1000)->width('X');
    MeasureContext context;
    context.noWrapState = _noWrapState == 0 && _noWrapLink ? 1 : _noWrapState;
    context.noWrapLink = _noWrapLink;
    if (_parts != nullptr)
        _parts->measureInLine(context);
    context.endWord();
    context.endLine();
    _noWrapState = context.noWrapState;

    int indents = _firstIndent + _rightIndent;
    int widestNatural = context.widestNatural;
    if (_noWrapLink) {
        widestNatural = std::min(widestNatural, _noWrapLimit * _unitWidth);
        widestNatural = std::max(widestNatural, context.longestWord);
    }
    _minimumWidth = context.longestWord + indents;
    _desiredWidth = context.widestDesired + indents;
    _naturalWidth = widestNatural + indents;
    _maximumWidth = indents + context.largestItemMaximum + int64_t(context.spaces + 1) * widestNatural;
}

void Para::layout(int width)
{
    _needsLayout = false;
    Line* old = _lines;
    _lines = nullptr;
    Line::free(old);
    _size = win::Size(width, 0);
    if (_parts == nullptr)
        return;

    LineBuilder builder;
    builder.rightLimit = width - _rightIndent;
    builder.lineStartX = builder.x = _firstIndent;
    builder.wrapIndent = _wrapIndent;
    builder.alignment = _alignment;
    builder.noWrapStateIn = _noWrapState;
    builder.noWrapStateOut = _noWrapState;
    builder.noWrapLink = _noWrapLink;
    builder.firstPart = _parts;
    builder.tail = &_lines;
    _parts->layoutInLine(builder);
    builder.commitWord(nullptr);
    if (builder.x > builder.lineStartX)
        builder.newLine(nullptr);
    builder.unjustifyLine();
    // The state is kept when the content needed more than one line; everything on one line
    // needs no "..." link.
    _noWrapState = builder.overflowed ? builder.noWrapStateOut : 0;

    LineCursor cursor;
    cursor.start(_lines, 0, 0);
    Glyph* owner = nullptr;
    if (!cursor.stopped)
        _parts->placeInLine(cursor, owner);
    if (_noWrapLink) {
        if (_noWrapState != 0)
            placeNoWrapLink(cursor, width - _rightIndent - _noWrapLink->firstTextWidth());
        else
            _noWrapLink->clearRects();
    }
    _size.height = builder.totalHeight;
}

void Para::placeNoWrapLink(LineCursor& cursor, int limit)
{
    LineCursor after;
    after.originX = cursor.originX;
    after.x = std::min(cursor.x, limit);
    after.baselineY = cursor.baselineY;
    after.unitsLeft = 5;
    Glyph* owner = nullptr;
    _noWrapLink->placeInLine(after, owner);
}

void Para::paint(Canvas& canvas, int x, int y)
{
    if (_parts == nullptr || _lines == nullptr)
        return;
    LineCursor cursor;
    cursor.start(_lines, x, y);
    if (!cursor.stopped)
        _parts->paintInLine(canvas, cursor);
    if (_noWrapLink && _noWrapState != 0) {
        LineCursor after;
        after.originX = x;
        after.x = std::min(cursor.x, x + _size.width - _rightIndent - _noWrapLink->firstTextWidth());
        after.baselineY = cursor.baselineY;
        after.unitsLeft = 5;
        after.mode = LineCursor::Erase;
        _noWrapLink->paintInLine(canvas, after);
    }
}

Glyph* Para::glyphAt(int x, int y) { return _parts != nullptr ? _parts->glyphAtInLine(x, y) : nullptr; }

}  // namespace qv
