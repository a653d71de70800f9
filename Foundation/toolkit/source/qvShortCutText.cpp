/*
 * Shows a key name in a rounded box as one unbreakable part of a line of text, with an optional
 * space before it and a plus sign after it. computeSize derives the widths and offsets that
 * measuring, layout, painting and placing share. Each of these four steps handles this part and
 * then passes on to the next part of the line.
 */
#include "toolkit/qvShortCutText.h"

#include <algorithm>

#include "core/comException.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvLink.h"
#include "ui/themeColor.h"
#include "ui/winBrush.h"
#include "ui/winFont.h"
#include "ui/winMulDiv.h"
#include "ui/winPen.h"

namespace qv {

ShortCutText* ShortCutText::create(win::Font* font, const com::String& keyName, bool leadingSpace, bool plus)
{
    com::Object::assertValid(font, "font", __FILE__, __LINE__);
    return com::autorelease(new ShortCutText(font, keyName, leadingSpace, plus));
}

// The key name uses five sixths of the surrounding size, so 1200 becomes 1000, and leaves room for
// the frame within the line's height.
ShortCutText::ShortCutText(win::Font* font, const com::String& keyName, bool leadingSpace, bool plus)
    : _baseFont(font), _keyFont(win::Font::find(font->owner(), com::String("Tahoma"), win::MulDiv(font->size(), 5, 6),
                                                false, false, false)),
      _leadingSpace(leadingSpace), _plus(plus), _keyName(keyName)
{
    computeSize();
}

// Total padding for both sides of the name. A narrow name gets enough to make the box about as
// wide as it is high: width 6 at height 16 gives 10. An odd result is raised by one so that it
// halves evenly.
int ShortCutText::margin(int nameWidth, int height, int internalLeading)
{
    int margin = 3 * internalLeading;
    if (nameWidth + margin < height)
        margin = height - nameWidth;
    if (margin % 2 != 0)
        ++margin;
    return margin;
}

// The box width includes the leading gap and one pixel of frame on either side: gap 4, name 20 and
// margin 10 give a text offset of 10 and a box width of 36. The plus sign lies outside the box.
void ShortCutText::computeSize()
{
    const int nameWidth = _keyFont->width(_keyName);
    const int p = margin(nameWidth, _baseFont->height(), _baseFont->internalLeading());
    _leadingGap = _leadingSpace ? _baseFont->spaceWidth() : 0;
    _textOffset = _leadingGap + 1 + p / 2;
    _boxWidth = p + nameWidth + _leadingGap + 2;
    _totalWidth = _boxWidth + (_plus ? _keyFont->width('+') : 0);
}

int ShortCutText::baseline() { return _baseFont->ascent(); }

void ShortCutText::measureInLine(Para::MeasureContext& context)
{
    computeSize();
    // Closes the word before the box, so the box counts as a word of its own.
    context.endWord();
    context.desiredSum += _totalWidth;
    context.naturalSum += _totalWidth;
    context.longestWord = std::max(context.longestWord, _totalWidth);
    nextMeasure(context);
}

void ShortCutText::layoutInLine(Para::LineBuilder& builder)
{
    // Committing before and after makes the box a separate word, so the line can break on either
    // side of it but not inside. It counts as one unit, which must match the use(1) in paintInLine
    // and placeInLine.
    builder.commitWord(this);
    ++builder.pendingUnits;
    builder.pendingAscent = _baseFont->ascent();
    builder.pendingDescent = _baseFont->descent();
    builder.pendingWidth += _totalWidth;
    builder.commitWord(nextPart());
    nextLayout(builder);
}

void ShortCutText::paintInLine(Canvas& canvas, Para::LineCursor& cursor)
{
    if (cursor.stopped)
        return;
    const int x = cursor.x, baselineY = cursor.baselineY;
    const int top = baselineY - _baseFont->ascent(), bottom = baselineY + _baseFont->descent();
    // The area cleared starts after the leading gap, which has no ink of this part.
    if (cursor.mode == Para::LineCursor::EraseUnderline || cursor.mode == Para::LineCursor::Erase)
        canvas.fillPaper(win::Rect(x + _leadingGap + 1, top, x + _totalWidth, bottom));
    canvas.selectFont(_keyFont);
    // Raises the smaller text by half the height difference to centre it in the box: heights 16
    // and 12 lift it by 2 pixels.
    const int textY = baselineY - (_baseFont->height() - _keyFont->height()) / 2;
    canvas.drawText(x + _textOffset, textY, _keyName);
    if (_plus)
        canvas.drawText(x + _boxWidth, textY, "+", 1);
    {
        // The inner scope ends the pen and the empty brush before the next part of the line
        // paints.
        win::ApplyPen pen(canvas, canvas.currentInk()->pen());
        win::ApplyNullBrush brush(canvas);
        canvas.roundRect(win::Rect(x + _leadingGap + 1, top, x + _boxWidth - 1, bottom), _baseFont->height() / 3);
    }
    cursor.x += _totalWidth;
    if (cursor.use(1))
        nextPaint(canvas, cursor);
}

void ShortCutText::placeInLine(Para::LineCursor& cursor, Glyph*& owner)
{
    if (cursor.stopped)
        return;
    Link* link = nullptr;
    // Inside a link the whole width becomes part of its area, including the leading gap and the
    // plus sign.
    if (owner != nullptr && owner->asLink(link))
        link->addRect(win::Rect(cursor.x, cursor.baselineY - _baseFont->ascent(), cursor.x + _totalWidth,
                                cursor.baselineY + _baseFont->descent()));
    cursor.x += _totalWidth;
    if (cursor.use(1))
        nextPlace(cursor, owner);
}

}  // namespace qv
