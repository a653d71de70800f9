/*
 * Stacks paragraphs vertically inside margins, and on top of that gives a document body its link
 * to a manager and its lists of special glyphs. A section owns a singly linked list of paragraphs;
 * measure gathers their widths, layout then fixes widths and heights, and painting, hit testing
 * and origins walk the list with the same spacing sums. Those walks read the sizes and the gap, so
 * measure and layout must come first. A body forwards scrolling, layout requests, origin and
 * background to its manager, and falls back to simple answers or does nothing without one.
 */
#include "toolkit/qvSect.h"

#include <algorithm>

#include "containers/adtSet.h"
#include "core/comException.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvManager.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvProgress.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "ui/winFont.h"

namespace qv {

// ---- Section --------------------------------------------------------------------------------

Sect::Sect(int margin)
    : _left(static_cast<int8_t>(margin)), _top(static_cast<int8_t>(margin)), _right(static_cast<int8_t>(margin)),
      _bottom(static_cast<int8_t>(margin))
{}

void Sect::dealloc()
{
    try {
        while (_paragraphs != nullptr)
            removePara(_paragraphs);
    } catch (...) {
        // The detach walk failed: let go of what is left without it.
        while (Para* para = _paragraphs) {
            // The next paragraph is read before the release, which may destroy this one. Its links
            // are cleared because a paragraph held elsewhere lives on and must not point to a
            // section that is gone.
            _paragraphs = para->_next;
            para->_next = nullptr;
            para->_sect = nullptr;
            para->release();
        }
    }
    Glyph::dealloc();
}

void Sect::appendPara(Para* para, Para* formatSource)
{
    if (para == nullptr)
        throw e::Assertion("para!=0", __FILE__, __LINE__);
    // Attached before it is retained, so a failing attach leaves no extra hold behind. The list
    // head is passed along for the paragraph to link itself in.
    para->attachToSect(this, _paragraphs);
    para->retain();
}

void Sect::removePara(Para* para)
{
    if (para == nullptr)
        return;
    // Unlinked before the release, since the list's hold may be the last one.
    para->detachFromSect(this, _paragraphs);
    para->release();
}

// Walks the whole list, as no tail is stored; null for an empty section.
Para* Sect::lastPara() const
{
    Para* last = _paragraphs;
    while (last != nullptr && last->_next != nullptr)
        last = last->_next;
    return last;
}

// Starts behind the given paragraph, or at the first one for null, and does not wrap around at the
// end.
bool Sect::firstFocusAfter(Glyph*& out, Para* para)
{
    for (Para* next = para != nullptr ? para->_next : _paragraphs; next != nullptr; next = next->_next) {
        if (next->firstFocus(out))
            return true;
    }
    return false;
}

// Adds up the same spacing, heights and gaps as paint and glyphAt, so a change to one must be made
// in the others. With a top margin of 10, a first height of 40, a gap of 8 and no spacing before,
// the second paragraph starts at 58. If the paragraph is not in this section, out stays untouched.
bool Sect::originOfPara(win::Point& out, Para* para)
{
    win::Point at;
    origin(at);
    at.offset(_left, _top);
    for (Para* each = _paragraphs; each != nullptr; each = each->_next) {
        at.y += each->spacingBefore();
        if (each == para) {
            out = at;
            return true;
        }
        at.y += each->size().height + _gap;
    }
    return false;
}

void Sect::setMinimumWidth(int width) { _minimumWidthSetting = std::clamp(width, 0, 60); }

void Sect::setWidthPercentage(int percent) { _widthPercentage = std::clamp(percent, 10, 200); }

Glyph::Iterate* Sect::iterate() { return com::autorelease(new SectIterate(_paragraphs)); }

int Sect::baseline()
{
    return _top + (_paragraphs != nullptr ? _paragraphs->spacingBefore() + _paragraphs->baseline() : 0);
}

void Sect::collectShortCuts(adt::Set<Link>* links, int key)
{
    for (Para* para = _paragraphs; para != nullptr; para = para->_next)
        para->collectShortCuts(links, key);
}

// Just the last paragraph may grow. What it takes is added to the section's height and reported
// upwards, so both stay in agreement.
void Sect::expandToFill(int spareHeight, int& usedHeight)
{
    Para* last = lastPara();
    if (last == nullptr)
        return;
    int used = 0;
    last->expandToFill(spareHeight, used);
    _size.height += used;
    usedHeight += used;
}

bool Sect::firstFocus(Glyph*& out) { return firstFocusAfter(out, nullptr); }

void Sect::measure()
{
    // The gap is half a line of the plain font, so it is worked out again after a theme change;
    // later walks use the stored value.
    if (theme::Theme::changedSince(_gapGeneration))
        _gap = win::Font::plain(1000)->height() / 2;
    int widestMinimum = 0, widestDesired = 0, widestNatural = 0;
    int64_t widestMaximum = 0;
    for (Para* para = _paragraphs; para != nullptr; para = para->_next) {
        para->measure();
        widestMinimum = std::max(widestMinimum, para->minimumWidth());
        widestDesired = std::max(widestDesired, para->desiredWidth());
        widestNatural = std::max(widestNatural, para->naturalWidth());
        widestMaximum = std::max(widestMaximum, para->maximumWidth());
    }
    int least = std::max(widestMinimum, _minimumWidthSetting);
    // The percentage scales the natural width but cannot push it below the minimum: 300 at 150
    // percent gives 450, and at 10 percent gives 30 or the minimum if that is larger. The 64-bit
    // product avoids overflow.
    int natural = std::max(int(int64_t(widestNatural) * _widthPercentage / 100), least);
    _desiredWidth = _left + std::max(natural, widestDesired) + _right;
    _minimumWidth = least + _left + _right;
    _naturalWidth = natural + 2 * _right;
    _maximumWidth = _left + _right + std::max(widestMaximum * _widthPercentage / 100, int64_t(_minimumWidthSetting));
}

// The width includes the margins. The gap goes between paragraphs and not after the last: heights
// 40 and 30 with margins of 5 and a gap of 8 give 88, when neither has spacing before it.
void Sect::layout(int width)
{
    _size.width = width;
    int height = _top + _bottom;
    for (Para* para = _paragraphs; para != nullptr; para = para->_next) {
        para->layout(width - _left - _right);
        height += para->spacingBefore() + para->size().height;
        if (para->_next != nullptr)
            height += _gap;
    }
    _size.height = height;
}

void Sect::paint(Canvas& canvas, int x, int y)
{
    // Paragraphs outside the clip are skipped: a full repaint of a long document paints only
    // what shows.
    const win::Canvas::Clip* clip = canvas.clip();
    int top = y + _top;
    for (Para* para = _paragraphs; para != nullptr; para = para->_next) {
        top += para->spacingBefore();
        int height = para->size().height;
        // Tops only increase down the list, so nothing after this paragraph can show either.
        if (clip != nullptr && top >= clip->rect().bottom)
            break;
        if (clip == nullptr || top + height > clip->rect().top)
            para->paint(canvas, x + _left, top);
        top += height + _gap;
    }
}

// Lowers y step by step until it is relative to the paragraph it falls in. A point in the top
// margin, in the spacing or in a gap belongs to no paragraph.
Glyph* Sect::glyphAt(int x, int y)
{
    y -= _top;
    if (y < 0)
        return nullptr;
    for (Para* para = _paragraphs; para != nullptr; para = para->_next) {
        y -= para->spacingBefore();
        if (y < 0)
            return nullptr;
        int height = para->size().height;
        if (y < height)
            return para->glyphAt(x - _left, y);
        y -= height + _gap;
        if (y < 0)
            return nullptr;
    }
    return nullptr;
}

SectIterate::SectIterate(Para* first) : _next(first) {}

Glyph* SectIterate::next()
{
    Para* current = _next.get();
    if (current == nullptr)
        return nullptr;
    // The iterator's hold passes to the autorelease pool, so the returned paragraph outlives this
    // call without the caller retaining it. The following one is fetched and held now, so the
    // caller may remove the returned paragraph and go on.
    com::autorelease(_next.take());
    _next = current->nextPara();
    return current;
}

// ---- Body -----------------------------------------------------------------------------------

Body::Body(int margin) : Sect(margin), _title("Document") {}

// A body belongs to one manager at a time. Inserting it again into the same one succeeds; another
// one is refused until detachManager has been called.
bool Body::insertIntoManager(Manager* manager)
{
    if (manager == nullptr)
        return false;
    if (_manager == manager)
        return true;
    if (_manager != nullptr)
        return false;
    _manager = manager;
    return true;
}

void Body::detachManager(Manager* manager)
{
    // A call from a manager that does not have this body changes nothing.
    if (_manager == manager)
        _manager = nullptr;
}

void Body::scrollTo(int x, int y)
{
    if (_manager != nullptr)
        _manager->scrollTo(x, y);
}

void Body::setTitle(const com::String& title)
{
    _title = title;
    _titleIsDefault = false;
    if (_manager != nullptr)
        _manager->bodyTitleDidChange(this);
}

// Leaves out untouched when it returns false.
bool Body::manager(Manager*& out)
{
    if (_manager == nullptr)
        return false;
    out = _manager;
    return true;
}

void Body::setNeedsLayout()
{
    if (_manager != nullptr)
        _manager->bodyNeedsLayout(this);
}

void Body::origin(win::Point& out)
{
    if (_manager != nullptr)
        _manager->bodyOrigin(out, this);
    else
        out = win::Point();
}

void Body::background(theme::Color*& paper, bool& selected, win::Rect& area)
{
    if (_manager != nullptr) {
        _manager->backgroundOfBody(paper, selected, area, this);
        return;
    }
    paper = &theme::named::paper;
    selected = false;
    area = win::Rect(size().width, size().height);
}

// Enters the glyph in the lists it qualifies for. The three tests are independent, so one glyph
// may join several lists. The links live in the glyphs themselves, and the body keeps the two
// ends.
void Body::descendantAttached(Glyph* glyph)
{
    if (!glyph->isInBody(this))
        return;
    CanBeTheFocus* focusable = nullptr;
    if (glyph->asCanBeTheFocus(focusable))
        focusable->link(_focusFirst, _focusLast);
    Percent* percent = nullptr;
    if (glyph->asPercent(percent))
        percent->link(_percentFirst, _percentLast);
    Progress* progress = nullptr;
    if (glyph->asProgress(progress))
        progress->link(_progressFirst, _progressLast);
}

// Mirrors descendantAttached list by list. The glyph must still count as part of this body when
// the call comes, or it stays linked, so this has to run before the connection is cut.
void Body::descendantDetached(Glyph* glyph)
{
    if (!glyph->isInBody(this))
        return;
    CanBeTheFocus* focusable = nullptr;
    if (glyph->asCanBeTheFocus(focusable))
        focusable->unlink(_focusFirst, _focusLast);
    Percent* percent = nullptr;
    if (glyph->asPercent(percent))
        percent->unlink(_percentFirst, _percentLast);
    Progress* progress = nullptr;
    if (glyph->asProgress(progress))
        progress->unlink(_progressFirst, _progressLast);
}

Document* Document::create() { return com::autorelease(new Document()); }

}  // namespace qv
