#include "toolkit/qvPartOfPara.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/comException.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvLink.h"
#include "ui/winFont.h"

namespace qv {

// ---- Part -----------------------------------------------------------------------------------

void PartOfPara::finishLine(Para::LineBuilder& builder)
{
    if (builder.stretchableItems > 0 && _next != nullptr)
        _next->finishLine(builder);
}

bool PartOfPara::nextFocus(Glyph*& out) { return _para != nullptr && _para->nextFocusAfterPart(out, this); }

bool PartOfPara::parent(Glyph*& out)
{
    if (_para == nullptr)
        return false;
    out = _para;
    return true;
}

void PartOfPara::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_para != nullptr) {
        _para->background(paper, selected, area);
        return;
    }
    paper = nullptr;
    selected = false;
    area = win::Rect();
}

bool PartOfPara::manager(Manager*& out) { return _para != nullptr && _para->manager(out); }

void PartOfPara::origin(win::Point& out)
{
    if (_para != nullptr)
        _para->origin(out);
    else
        out = win::Point();
}

void PartOfPara::linkInto(PartOfPara* before, Para* para, PartOfPara*& head, Link* noWrapLink)
{
    PartOfPara** link = &head;
    while (*link != nullptr && *link != before && *link != noWrapLink)
        link = &(*link)->_next;
    _next = *link;
    *link = this;
    _para = para;
    attachToParent();
}

void PartOfPara::attachToPara(Para* para, PartOfPara*& head, Link* noWrapLink)
{
    if (para == nullptr)
        throw e::Assertion("para!=0", __FILE__, __LINE__);
    if (_para != nullptr)
        throw e::Assertion("_para==0", __FILE__, __LINE__);
    linkInto(nullptr, para, head, noWrapLink);
}

void PartOfPara::attachBefore(PartOfPara* before, Para* para, PartOfPara*& head, Link* noWrapLink)
{
    if (para == nullptr)
        throw e::Assertion("para!=0", __FILE__, __LINE__);
    if (_para != nullptr)
        throw e::Assertion("_para==0", __FILE__, __LINE__);
    linkInto(before, para, head, noWrapLink);
}

void PartOfPara::detachFromPara(Para* para, PartOfPara*& head)
{
    if (_para != para)
        throw e::Assertion("_para==para", __FILE__, __LINE__);
    if (_para == nullptr)
        throw e::Assertion("_para!=0", __FILE__, __LINE__);
    detachFromParent();
    for (PartOfPara** link = &head; *link != nullptr; link = &(*link)->_next) {
        if (*link == this) {
            *link = _next;
            break;
        }
    }
    _next = nullptr;
    _para = nullptr;
}

// ---- Item -----------------------------------------------------------------------------------

void ItemOfPara::origin(win::Point& out)
{
    PartOfPara::origin(out);
    out.offset(_position);
}

void ItemOfPara::finishLine(Para::LineBuilder& builder)
{
    Metrics metrics;
    itemSize(metrics);
    if (metrics.natural > 0 && builder.stretchableItems > 0) {
        int free = builder.rightLimit - builder.x;
        int width = metrics.natural;
        if (free <= 0) {
            int shrink = metrics.natural - metrics.minimum;
            if (shrink > 0 && builder.pendingShrink >= shrink) {
                width = metrics.natural + static_cast<int>(int64_t(free) * shrink / builder.pendingShrink);
                builder.pendingShrink -= shrink;
            }
        } else {
            int64_t growth = metrics.maximum - metrics.natural;
            if (growth > 0 && builder.lineGrowth >= growth) {
                width = metrics.natural + static_cast<int>(int64_t(free) * growth / builder.lineGrowth);
                builder.lineGrowth -= growth;
            }
        }
        if (builder.alignment != Para::Justified)
            width = std::min(width, metrics.desired);
        layout(width);
        win::Size laid = size();
        builder.x += laid.width - metrics.natural;
        int top = baseline();
        builder.lineAscent = std::max(builder.lineAscent, top);
        builder.lineDescent = std::max(builder.lineDescent, laid.height - top);
        --builder.stretchableItems;
    }
    PartOfPara::finishLine(builder);
}

void ItemOfPara::layoutHere(Para::LineBuilder& builder)
{
    builder.commitWord(this);
    Metrics metrics;
    itemSize(metrics);
    if (metrics.natural <= 0) {
        ++builder.pendingUnits;
        return;
    }
    if (builder.x + builder.pendingSpaceWidth + metrics.minimum - builder.pendingShrink > builder.rightLimit &&
        builder.x > builder.lineStartX) {
        builder.breakIfNotEmpty(this);
        builder.unjustifyLine();
        builder.overflowed = true;
    }
    ++builder.pendingUnits;
    ++builder.stretchableItems;
    builder.pendingWidth += metrics.natural;
    if (metrics.natural > metrics.minimum)
        builder.pendingShrink += metrics.natural - metrics.minimum;
    if (metrics.maximum > metrics.natural)
        builder.lineGrowth += metrics.maximum - metrics.natural;
}

void ItemOfPara::layoutInLine(Para::LineBuilder& builder)
{
    layoutHere(builder);
    nextLayout(builder);
}

void ItemOfPara::measureInLine(Para::MeasureContext& context)
{
    context.endWord();
    context.noWrapState = 0;
    measure();
    Metrics metrics;
    itemSize(metrics);
    if (metrics.natural > 0) {
        context.longestWord = std::max(context.longestWord, metrics.minimum);
        context.largestItemMaximum = std::max(context.largestItemMaximum, metrics.maximum);
        context.desiredSum += metrics.desired;
        context.naturalSum += metrics.natural;
    }
    nextMeasure(context);
}

bool ItemOfPara::paintHere(Canvas& canvas, Para::LineCursor& cursor)
{
    if (cursor.stopped)
        return false;
    paint(canvas, cursor.x, cursor.baselineY - baseline());
    cursor.x += advanceWidth();
    return cursor.use(1);
}

void ItemOfPara::paintInLine(Canvas& canvas, Para::LineCursor& cursor)
{
    if (paintHere(canvas, cursor))
        nextPaint(canvas, cursor);
}

void ItemOfPara::placeInLine(Para::LineCursor& cursor, Glyph*& owner)
{
    if (cursor.stopped)
        return;
    _position = win::Point(cursor.x, cursor.baselineY - baseline());
    cursor.x += advanceWidth();
    bool more = cursor.use(1);
    placed(cursor, owner);
    if (more)
        nextPlace(cursor, owner);
}

Glyph* ItemOfPara::glyphAtInLine(int x, int y)
{
    win::Size extent = size();
    if (x >= _position.x && y >= _position.y && x < _position.x + extent.width && y < _position.y + extent.height) {
        if (Glyph* hit = glyphAt(x - _position.x, y - _position.y))
            return hit;
    }
    return nextGlyphAt(x, y);
}

// ---- Text -----------------------------------------------------------------------------------

Text* Text::create(win::Font* font) { return com::autorelease(new Text(font)); }

Text::Text(win::Font* font) : _font(font) {}

void Text::append(const char* characters, int length)
{
    if (characters == nullptr)
        return;
    if (length <= 0)
        length = static_cast<int>(std::strlen(characters));
    _text.appendCharacters(characters, length);
}

int Text::width() const { return _font ? _font->width(_text) : 0; }

int Text::baseline() { return _font ? _font->ascent() : 0; }

void Text::layoutInLine(Para::LineBuilder& builder)
{
    const char* characters = _text.cString();
    const int count = _text.length();
    const int ascent = _font ? _font->ascent() : 0;
    const int descent = _font ? _font->descent() : 0;
    for (int i = 0; i < count; ++i) {
        const int width = _font ? _font->width(characters[i]) : 0;
        if (characters[i] == ' ') {
            builder.commitWord(nextPart());
            ++builder.pendingSpaceUnits;
            builder.pendingSpaceWidth += width;
            continue;
        }
        builder.pendingAscent = std::max(builder.pendingAscent, ascent);
        builder.pendingDescent = std::max(builder.pendingDescent, descent);
        ++builder.pendingUnits;
        builder.pendingWidth += width;
    }
    nextLayout(builder);
}

void Text::measureInLine(Para::MeasureContext& context)
{
    const char* characters = _text.cString();
    for (int i = 0; i < _text.length(); ++i) {
        const int width = _font ? _font->width(characters[i]) : 0;
        context.desiredSum += width;
        context.naturalSum += width;
        if (characters[i] == ' ') {
            context.endWord();
            ++context.spaces;
        } else {
            context.wordWidth += width;
        }
    }
    nextMeasure(context);
}

namespace {

// The runs of a chunk of text on one line: the whole chunk at once, or on a justified line
// alternate runs of non-spaces and of stretched spaces. `draw` is called for each non-space run
// (or the whole chunk) with its x; the cursor's x and stretch state move on.
template <class Draw>
void walkChunk(win::Font* font, const char* text, int count, Para::LineCursor& cursor, Draw draw)
{
    if (!cursor.isJustified()) {
        draw(cursor.x, text, count);
        cursor.x += font->width(text, count);
        return;
    }
    int i = 0;
    while (i < count) {
        int j = i;
        if (text[i] == ' ') {
            while (j < count && text[j] == ' ')
                ++j;
            cursor.x += cursor.stretch(font->width(text + i, j - i));
        } else {
            while (j < count && text[j] != ' ')
                ++j;
            draw(cursor.x, text + i, j - i);
            cursor.x += font->width(text + i, j - i);
        }
        i = j;
    }
}

}  // namespace

bool Text::walk(Canvas* canvas, Para::LineCursor& cursor, Glyph* ownerGlyph)
{
    const int count = _text.length();
    if (count == 0 || !_font)
        return !cursor.stopped;
    win::Font* font = _font;
    const char* characters = _text.cString();
    Link* owner = nullptr;
    if (ownerGlyph != nullptr)
        ownerGlyph->asLink(owner);
    const bool underline = canvas != nullptr &&
        (cursor.mode == Para::LineCursor::EraseUnderline || cursor.mode == Para::LineCursor::Underline);
    const bool erase = canvas != nullptr &&
        (cursor.mode == Para::LineCursor::EraseUnderline || cursor.mode == Para::LineCursor::Erase);
    const win::Canvas::Clip* clip = canvas != nullptr ? canvas->clip() : nullptr;
    struct Segment {
        int left, right, baseline;
    };
    std::vector<Segment> underlined;
    if (canvas != nullptr)
        canvas->selectFont(font);
    const int ascent = font->ascent(), descent = font->descent();

    bool more = true;
    int i = 0;
    while (i < count && !cursor.stopped) {
        // Lines below the clip end the paint walk; lines above it are walked without drawing.
        if (clip != nullptr && cursor.baselineY - cursor.lineStep >= clip->rect().bottom) {
            cursor.stopped = true;
            more = false;
            break;
        }
        const bool visible = clip == nullptr || cursor.baselineY + descent > clip->rect().top;
        const int chunk = std::min(count - i, std::max(cursor.unitsLeft, 1));
        const int start = cursor.x;
        if (erase && visible) {
            Para::LineCursor dry = cursor;
            walkChunk(font, characters + i, chunk, dry, [](int, const char*, int) {});
            canvas->fillPaper(win::Rect(start - 1, cursor.baselineY - ascent, dry.x, cursor.baselineY + descent));
        }
        walkChunk(font, characters + i, chunk, cursor, [&](int x, const char* text, int n) {
            if (canvas != nullptr && visible)
                canvas->drawText(x, cursor.baselineY, text, n);
        });
        if (underline && visible)
            underlined.push_back({start, cursor.x, cursor.baselineY});
        if (owner != nullptr)
            owner->addRect(win::Rect(start, cursor.baselineY - ascent, cursor.x, cursor.baselineY + descent));
        i += chunk;
        if (!cursor.use(chunk)) {
            more = false;
            break;
        }
    }
    for (const Segment& segment : underlined) {
        int top = segment.baseline - font->underlinePosition();
        canvas->fillInk(win::Rect(segment.left - 1, top, segment.right, top + std::max(font->underlineThickness(), 1)));
    }
    return more;
}

void Text::paintInLine(Canvas& canvas, Para::LineCursor& cursor)
{
    if (walk(&canvas, cursor, nullptr))
        nextPaint(canvas, cursor);
}

void Text::placeInLine(Para::LineCursor& cursor, Glyph*& owner)
{
    if (walk(nullptr, cursor, owner))
        nextPlace(cursor, owner);
}

// ---- Small items ----------------------------------------------------------------------------

IndentSpace* IndentSpace::create(win::Font* font) { return com::autorelease(new IndentSpace(font)); }

IndentSpace::IndentSpace(win::Font* font) : _font(font) {}

void IndentSpace::itemSize(Metrics& out)
{
    out.desired = out.minimum = out.natural = _width;
    out.maximum = _width;
}

void IndentSpace::layoutInLine(Para::LineBuilder& builder)
{
    builder.commitWord(nextPart());
    int width = std::max(builder.wrapIndent - builder.x, _font ? _font->width("  ", 2) : 0);
    if (builder.x + builder.pendingSpaceWidth + width - builder.pendingShrink > builder.rightLimit) {
        if (builder.x > builder.lineStartX) {
            builder.newLine(nextPart());
            builder.overflowed = true;
        }
        width = 0;
    } else {
        builder.x += width;
    }
    _width = width;
    ++builder.pendingUnits;
    nextLayout(builder);
}

LineBreak* LineBreak::create() { return com::autorelease(new LineBreak()); }

void LineBreak::layoutInLine(Para::LineBuilder& builder)
{
    builder.commitWord(nextPart());
    if (builder.x > builder.lineStartX) {
        builder.newLine(nextPart());
        builder.unjustifyLine();
    }
    ++builder.pendingUnits;
    nextLayout(builder);
}

void LineBreak::measureInLine(Para::MeasureContext& context)
{
    context.endWord();
    context.endLine();
    ItemOfPara::measureInLine(context);
}

HorizontalSkip* HorizontalSkip::create(int width) { return com::autorelease(new HorizontalSkip(width)); }

void HorizontalSkip::layoutInLine(Para::LineBuilder& builder)
{
    builder.commitWord(nextPart());
    ++builder.pendingSpaceUnits;
    builder.pendingSpaceWidth += _width;
    nextLayout(builder);
}

void HorizontalSkip::advance(Para::LineCursor& cursor) { cursor.x += cursor.stretch(_width); }

void HorizontalSkip::paintInLine(Canvas& canvas, Para::LineCursor& cursor)
{
    if (cursor.stopped)
        return;
    advance(cursor);
    if (cursor.use(1))
        nextPaint(canvas, cursor);
}

void HorizontalSkip::placeInLine(Para::LineCursor& cursor, Glyph*& owner)
{
    if (cursor.stopped)
        return;
    _position = win::Point(cursor.x, cursor.baselineY);
    advance(cursor);
    if (cursor.use(1))
        nextPlace(cursor, owner);
}

Marker* Marker::create() { return com::autorelease(new Marker()); }

void Marker::clear()
{
    Para* owner = para();
    if (owner == nullptr)
        return;
    com::Retained<Para> keep(owner);
    for (;;) {
        PartOfPara* next = nextPart();
        EndMarker* end = nullptr;
        if (next == nullptr || next->asEndMarker(end))
            break;
        owner->removePart(next);
    }
}

EndMarker* EndMarker::create() { return com::autorelease(new EndMarker()); }

}  // namespace qv
