/*
 * Implements a multi-line text editor that wraps its text itself and draws it in one font. The
 * characters live in a gap buffer, and a table of display lines records where each row starts and
 * how far it is indented. An edit goes through insert() or remove(), which move the gap, rewrap
 * the paragraphs touched and then run onChange. The cursor and a signed selection size are shared
 * by the movement, editing, clipboard, mouse and painting code. Changes of font, indent or layout
 * only mark the table as stale, and paint() or a mouse position lookup rebuilds it with
 * rewrapAll() before using it.
 */
#include "toolkit/qvMemo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>

#include "core/comException.h"
#include "core/comText.h"
#include "platform/WindowMessages.h"
#include "qvTextField.h"
#include "system/comClipboard.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvWindow.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"
#include "ui/winPen.h"

namespace qv {

namespace {

// The cast matters: a plain char can be negative, and isalnum is undefined for such values.
// Underscores and punctuation count as separators.
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Slack kept in the gap beyond what an insertion asks for.
constexpr int GapSlack = 64;

}  // namespace

// ---- Creation -------------------------------------------------------------------------------

Memo::Memo(bool fixedFont, bool returnRunsClosure) : _returnRunsClosure(returnRunsClosure)
{
    _vertical = Vertical::create(this);
    // The table holds at least one line even for empty text, so lookups such as lineOf() have a
    // row to return.
    _lines.push_back(Line{0, 0});
    _buffer.resize(GapSlack);
    _gapSize = GapSlack;
    // Starting from the opposite value makes the call below count as a change, so it picks a font
    // and sets the tab widths.
    _fixedFont = !fixedFont;
    setFixedFont(fixedFont);
}

Memo* Memo::create(bool fixedFont, bool returnRunsClosure)
{
    return com::autorelease(new Memo(fixedFont, returnRunsClosure));
}

void Memo::dealloc()
{
    _font.clear();
    _vertical.clear();
    onChange.clear();
    onReturn.clear();
    // Swapping with an empty vector gives the storage back, which clear() alone would not do.
    std::vector<char>().swap(_buffer);
    std::vector<Line>().swap(_lines);
    Field::dealloc();
}

void Memo::setFixedFont(bool fixed)
{
    if (fixed == _fixedFont && _font)
        return;
    _fixedFont = fixed;
    _font = fixed ? win::Font::fixed(1200) : win::Font::plain(1000);
    updateTabs();
}

void Memo::setHangingIndent(bool on)
{
    if (on == _hangingIndentOption)
        return;
    _hangingIndentOption = on;
    updateTabs();
}

// Tab width and hanging indent are multiples of font measures, so both setters end here. Each
// wrapped row depends on them, hence the whole table is marked stale rather than patched.
void Memo::updateTabs()
{
    const int blank = _font->spaceWidth();
    if (_hangingIndentOption)
        _hangingIndent = _fixedFont ? 2 * blank : _font->height();
    else
        _hangingIndent = 0;
    _tabWidth = (_fixedFont ? 4 : 8) * blank;
    _layoutDeferred = true;
    repaint();
}

int Memo::lineHeight() const { return _font->height(); }

// ---- The text -------------------------------------------------------------------------------

com::String Memo::text() const
{
    // The text is the part before the gap followed by the part after it; the bytes in between are
    // leftovers.
    com::String out;
    out.appendCharacters(_buffer.data(), _gapStart);
    const int after = static_cast<int>(_buffer.size()) - _gapStart - _gapSize;
    out.appendCharacters(_buffer.data() + _gapStart + _gapSize, after);
    return out;
}

// Brings the gap to a text index by sliding just the characters between the old and new place
// across it. With the gap at 4 and index 1, three characters move from before the gap to after it.
// Its size does not change, and memmove is needed because the two ranges can overlap.
void Memo::moveGap(int index)
{
    if (index == _gapStart)
        return;
    char* data = _buffer.data();
    if (index < _gapStart)
        std::memmove(data + index + _gapSize, data + index, static_cast<size_t>(_gapStart - index));
    else
        std::memmove(data + _gapStart, data + _gapStart + _gapSize, static_cast<size_t>(index - _gapStart));
    _gapStart = index;
}

// Makes sure the gap can take count characters. A fresh buffer of 64 bytes, all gap, asked for 10
// grows to max(128, 138) = 138, so the gap becomes 138 too; the next request for 10 finds 128 left
// and returns at once.
void Memo::makeRoom(int count)
{
    if (_gapSize > count + GapSlack)
        return;
    // The buffer at least doubles, so loading or typing a long text costs few copies.
    const size_t size = _buffer.size();
    const size_t wanted = std::max(size * 2, size + static_cast<size_t>(count) + GapSlack);
    const size_t after = size - static_cast<size_t>(_gapStart + _gapSize);
    _buffer.resize(wanted);
    char* data = _buffer.data();
    // The text behind the gap moves to the end of the enlarged buffer, so the new bytes join the
    // gap. The pointer is fetched after resize() because that may relocate the storage.
    std::memmove(data + wanted - after, data + _gapStart + _gapSize, after);
    _gapSize += static_cast<int>(wanted - size);
}

// Returns the number of characters stored, which can be less than count because carriage returns
// are dropped: "a\r\nb" stores 3 of 4. The cursor is left alone, so a caller that wants it after
// the new text must move it by the returned value.
int Memo::insert(int index, const char* characters, int count)
{
    if (characters == nullptr || count <= 0 || index < 0 || index > length())
        return 0;
    const int kept = count - static_cast<int>(std::count(characters, characters + count, '\r'));
    if (kept == 0)
        return 0;
    moveGap(index);
    makeRoom(kept);
    char* to = _buffer.data() + _gapStart;
    for (int i = 0; i < count; ++i)
        if (characters[i] != '\r')
            *to++ = characters[i];
    _gapStart += kept;
    _gapSize -= kept;
    // The gap fields must be up to date by now, since wrapping reads the new text.
    rewrap(index, 0, kept);
    changed();
    return kept;
}

// Deletes by widening the gap over the characters that follow it. A count reaching past the end is
// clipped: 100 characters from index 3 of a 5-character text removes 2. The cursor is not adjusted
// here, so callers place it first.
void Memo::remove(int index, int count)
{
    if (index < 0 || index >= length() || count <= 0)
        return;
    count = std::min(count, length() - index);
    moveGap(index);
    _gapSize += count;
    rewrap(index, count, 0);
    changed();
}

void Memo::changed()
{
    repaint();
    // The closure may release the last outside reference to this memo, so one is held until the
    // call returns.
    com::Retained<Memo> keep(this);
    onChange.call(this);
}

void Memo::setText(const char* text) { setText(text, text != nullptr ? static_cast<int>(std::strlen(text)) : 0); }

void Memo::setText(const char* characters, int count)
{
    // Cursor and selection are reset before the old text goes, because remove() can scroll and
    // then reads the cursor. When old and new text both hold characters, onChange runs once for
    // the removal and once for the insertion.
    _cursor = 0;
    _selectionSize = 0;
    if (!isEmpty())
        remove(0, length());
    insert(0, characters, count);
    if (!_layoutDeferred)
        placeCaret(true);
}

void Memo::clear()
{
    const bool had = !isEmpty();
    _buffer.assign(GapSlack, 0);
    _gapStart = 0;
    _gapSize = GapSlack;
    _lines.assign(1, Line{0, 0});
    _cursor = _selectionSize = _firstVisibleLine = 0;
    if (!_layoutDeferred)
        placeCaret(false);
    // Clearing a memo that was already empty does not run onChange.
    if (had)
        changed();
}

// ---- Display lines --------------------------------------------------------------------------

int Memo::wrapFrom(int from, int stopAfter, std::vector<Line>& out) const
{
    const int n = length();
    const int room = _width - WrapMargin;
    // Caps the hanging indent at the whole tab stops that fit in half the width: width 200 and
    // tabs of 32 give 96. Deep leading tabs thus cannot squeeze out the continuation rows.
    const int maxIndent = _tabWidth > 0 ? _tabWidth * ((_width / 2) / _tabWidth) : 0;
    out.push_back(Line{from, 0});
    int lineStart = from, x = 0, indent = 0, lastBreak = -1;
    bool first = _hangingIndentOption;
    for (int i = from; i < n;) {
        const char c = characterAt(i);
        if (c == '\n') {
            // Past the change every paragraph wraps as it did: the caller keeps the rest.
            if (i >= stopAfter)
                return i + 1;
            // A newline at the very end of the text still gets a row after it, which gives the
            // cursor a place there.
            out.push_back(Line{i + 1, 0});
            lineStart = ++i;
            x = indent = 0;
            lastBreak = -1;
            first = _hangingIndentOption;
            continue;
        }
        if (c == '\t') {
            if (_tabWidth > 0)
                x = (x / _tabWidth + 1) * _tabWidth;
            lastBreak = ++i;
            continue;
        }
        if (first) {
            // The indent is fixed at the paragraph's first character that is not a tab, so it
            // includes leading tabs: one tab of 32 and a hanging indent of 16 make 48.
            indent = std::min(_hangingIndent + x, maxIndent);
            first = false;
        }
        x += _font->width(c);
        if (c == ' ') {
            // A space is a break opportunity but never starts a new row itself, so trailing spaces
            // may run past the margin.
            lastBreak = ++i;
            continue;
        }
        if (x <= room) {
            ++i;
            continue;
        }
        // Breaks after the last blank of this row, or right before the character that overflowed
        // if the row has none.
        int at = lastBreak >= 0 ? lastBreak : i;
        // A character wider than the room left after the indent keeps a line of its own, so the
        // walk always advances.
        if (at <= lineStart)
            at = i + 1;
        // Reached when a lone oversized character ends the text; no empty row is added after it.
        if (at >= n)
            break;
        out.push_back(Line{at, indent});
        // The walk resumes at the break, so characters already measured on the old row are
        // measured again from the indent.
        lineStart = i = at;
        x = indent;
        lastBreak = -1;
    }
    return -1;
}

// Updates the line table after the text has changed, while the table still describes the old text.
// Rows before the touched paragraph stay, the paragraphs up to the first unaffected one are
// wrapped again, and later rows are only shifted.
void Memo::rewrap(int at, int removed, int inserted)
{
    if (_layoutDeferred || _width <= 0) {
        // Wrapped whole at the next paint; until then the text is one line.
        _lines.assign(1, Line{0, 0});
        return;
    }
    // The paragraph that holds the change; starts up to `at` are those of the old table.
    auto holding = std::upper_bound(_lines.begin(), _lines.end(), at,
                                    [](int index, const Line& line) { return index < line.start; });
    int k = static_cast<int>(holding - _lines.begin()) - 1;
    // Starts at or before the change are valid in both old and new text, so stepping back to the
    // paragraph start can read the new characters.
    while (k > 0 && !isParagraphStart(k))
        --k;
    std::vector<Line> fresh;
    const int stop = wrapFrom(lineStart(k), at + inserted, fresh);
    std::vector<Line> tail;
    if (stop >= 0) {
        const int delta = inserted - removed;
        // stop is an index in the new text, the table has old ones. If 3 characters went in at 5
        // and the paragraph's newline moved from 10 to 13, stop is 14, the old start is 11, and
        // the shift by 3 turns it into 14 again.
        auto kept = std::lower_bound(_lines.begin(), _lines.end(), stop - delta,
                                     [](const Line& line, int index) { return line.start < index; });
        COM_ASSERT(kept != _lines.end() && kept->start == stop - delta);
        tail.assign(kept, _lines.end());
        for (Line& line : tail)
            line.start += delta;
    }
    _lines.resize(static_cast<size_t>(k));
    _lines.insert(_lines.end(), fresh.begin(), fresh.end());
    _lines.insert(_lines.end(), tail.begin(), tail.end());
    _vertical->setContent(lineCount() * lineHeight() + 2);
    // The first visible line is taken again from the bar, and scrollToLine() clamps it to the new
    // number of lines.
    verticalDidScroll(_vertical);
}

void Memo::rewrapAll()
{
    // Cleared first, because the scroll at the end updates the caret only when the layout is not
    // deferred.
    _layoutDeferred = false;
    _lines.clear();
    if (_width <= 0)
        _lines.push_back(Line{0, 0});
    else
        wrapFrom(0, INT_MAX, _lines);
    _vertical->setContent(lineCount() * lineHeight() + 2);
    verticalDidScroll(_vertical);
}

// Finds the row of a text index. At a wrap, one index is both the end of a row and the start of
// the next, and preferEnd chooses: with rows at 0 and 6, index 6 is row 0 with it and row 1
// without. After a newline there is no such choice, and the later row wins.
int Memo::lineOf(int index, bool preferEnd) const
{
    auto found =
        std::lower_bound(_lines.begin(), _lines.end(), index, [](const Line& line, int i) { return line.start < i; });
    if (found == _lines.end())
        return lineCount() - 1;
    const int k = static_cast<int>(found - _lines.begin());
    if (found->start == index) {
        if (preferEnd && k > 0 && characterAt(index - 1) != '\n')
            return k - 1;
        return k;
    }
    return k - 1;
}

bool Memo::isParagraphStart(int line) const { return line == 0 || characterAt(lineStart(line) - 1) == '\n'; }

// Gives the x of an index relative to the text's left edge; callers add the 2-pixel margin
// themselves.
int Memo::xOf(int line, int index) const
{
    int x = lineIndent(line);
    for (int i = lineStart(line); i < index; ++i) {
        const char c = characterAt(i);
        if (c == '\t')
            x = _tabWidth > 0 ? (x / _tabWidth + 1) * _tabWidth : x;
        else
            x += _font->width(c);
    }
    return x;
}

// Returns the character boundary nearest to x. For a character spanning 10 to 18, x up to 14 gives
// the position before it and 15 goes on to the next. Beyond a newline the result stays before it;
// beyond a wrapped row it is the next row's start, with atEnd set so the cursor is shown on this
// row.
int Memo::positionInLine(int line, int x, bool& atEnd) const
{
    atEnd = false;
    const int end = nextLineStart(line);
    int at = lineIndent(line);
    for (int i = lineStart(line); i < end; ++i) {
        const char c = characterAt(i);
        if (at >= x || c == '\n')
            return i;
        const int next = c == '\t' ? (_tabWidth > 0 ? (at / _tabWidth + 1) * _tabWidth : at) : at + _font->width(c);
        if (x <= at + (next - at) / 2)
            return i;
        at = next;
    }
    atEnd = true;
    return end;
}

int Memo::positionAt(int x, int y, bool& atEnd)
{
    if (_layoutDeferred)
        rewrapAll();
    const int line = std::clamp(_firstVisibleLine + (y - 2) / lineHeight(), 0, lineCount() - 1);
    // A point above the text picks the row before the first visible one, so dragging there scrolls
    // up a row at a time.
    return positionInLine(y < 2 ? std::max(_firstVisibleLine - 1, 0) : line, x - 2, atEnd);
}

// ---- Cursor, selection and scrolling ----------------------------------------------------------

void Memo::selectionRange(int& start, int& end) const
{
    start = std::min(_cursor, _cursor - _selectionSize);
    end = std::max(_cursor, _cursor - _selectionSize);
}

// Other cursor moves pass through here. Extending adds the same delta to cursor and selection
// size, which keeps the fixed end in place: from cursor 5 with no selection, -2 gives cursor 3 and
// size -2, still anchored at 5. There is no range check, so the delta must stay within the text.
void Memo::moveBy(int delta, bool extend, bool atEnd)
{
    _cursor += delta;
    _rememberedX = -1;
    _cursorAtLineEnd = atEnd;
    if (extend) {
        _selectionSize += delta;
        if (delta != 0)
            repaint();
    } else if (_selectionSize != 0) {
        _selectionSize = 0;
        repaint();
    }
    if (!_layoutDeferred)
        ensureCursorVisible(true);
}

void Memo::moveTo(int index, bool extend, bool atEnd)
{
    if (index > length()) {
        moveToEnd(extend);
        return;
    }
    moveBy(index - _cursor, extend, atEnd);
}

void Memo::lineHome(bool extend) { moveTo(lineStart(lineOf(_cursor, _cursorAtLineEnd)), extend, false); }

void Memo::lineEnd(bool extend)
{
    const int line = lineOf(_cursor, _cursorAtLineEnd);
    int end = nextLineStart(line);
    if (end > lineStart(line) && characterAt(end - 1) == '\n')
        --end;
    // Passing atEnd keeps the cursor on this row when the row ends in a wrap rather than a
    // newline.
    moveTo(end, extend, true);
}

// Keeps the column over rows of different lengths: going from x 90 through a row 30 wide to a long
// one returns to 90. moveTo() forgets the remembered x, so it is put back afterwards.
void Memo::moveVertically(int lines, bool extend)
{
    const int line = lineOf(_cursor, _cursorAtLineEnd);
    if (_rememberedX < 0)
        _rememberedX = xOf(line, _cursor);
    const int remembered = _rememberedX;
    bool atEnd = false;
    const int target = positionInLine(std::clamp(line + lines, 0, lineCount() - 1), remembered, atEnd);
    moveTo(target, extend, atEnd);
    _rememberedX = remembered;
}

void Memo::movePage(int lines, bool extend)
{
    const int line = lineOf(_cursor, _cursorAtLineEnd);
    if (_rememberedX < 0)
        _rememberedX = xOf(line, _cursor);
    const int remembered = _rememberedX;
    // Scrolling comes before the move, so the view shifts by the full page; moveTo() alone would
    // scroll just far enough to show the cursor.
    scrollToLine(_firstVisibleLine + lines);
    bool atEnd = false;
    const int target = positionInLine(std::clamp(line + lines, 0, lineCount() - 1), remembered, atEnd);
    moveTo(target, extend, atEnd);
    _rememberedX = remembered;
}

// Skips the rest of the current word and then the separators: in "foo, bar", index 1 leads to 5.
// wordLeft() does the reverse, from 5 back to 0.
void Memo::wordRight(bool extend)
{
    int i = _cursor;
    const int n = length();
    while (i < n && isWordCharacter(characterAt(i)))
        ++i;
    while (i < n && !isWordCharacter(characterAt(i)))
        ++i;
    moveTo(i, extend, false);
}

void Memo::wordLeft(bool extend)
{
    int i = _cursor;
    while (i > 0 && !isWordCharacter(characterAt(i - 1)))
        --i;
    while (i > 0 && isWordCharacter(characterAt(i - 1)))
        --i;
    moveTo(i, extend, false);
}

void Memo::selectAll()
{
    _cursor = _selectionSize = length();
    repaint();
    if (!_layoutDeferred)
        placeCaret(true);
}

void Memo::scrollToLine(int line)
{
    line = std::min(line, lineCount() - _visibleLines);
    // Text with fewer rows than the view gives a negative limit, which becomes 0.
    if (line < 0)
        line = 0;
    if (line == _firstVisibleLine)
        return;
    // Stored before the bar is moved, so if the bar reports back through verticalDidScroll() the
    // line is already current and the call ends there.
    _firstVisibleLine = line;
    _vertical->setPosition(line * lineHeight());
    repaint();
    if (!_layoutDeferred)
        ensureCursorVisible(false);
}

// Places the caret, or deals with a cursor outside the view: it scrolls there if allowed and
// otherwise hides the caret, so scrolling by the bar does not pull the view back. The line table
// must be current.
void Memo::ensureCursorVisible(bool scroll)
{
    const int line = lineOf(_cursor, _cursorAtLineEnd);
    if (line < _firstVisibleLine || line >= _firstVisibleLine + _visibleLines) {
        if (!scroll) {
            clearCaret();
            return;
        }
        // Scrolls the least needed: with 5 visible rows starting at 0, row 7 makes row 3 the
        // first.
        scrollToLine(line < _firstVisibleLine ? line : line - _visibleLines + 1);
    }
    createCaretAt(xOf(line, _cursor) + 2, (line - _firstVisibleLine) * lineHeight() + 2, 2, lineHeight());
}

void Memo::placeCaret(bool scroll) { ensureCursorVisible(scroll); }

void Memo::updateCaret()
{
    if (!_layoutDeferred)
        ensureCursorVisible(false);
}

void Memo::scrollByWheel(int delta) { _vertical->setPosition(_vertical->position() - delta / 4); }

void Memo::verticalDidScroll(Vertical* bar)
{
    if (bar == _vertical.get())
        scrollToLine(bar->position() / lineHeight());
}

void Memo::originOfVertical(win::Point& out, Vertical* bar)
{
    origin(out);
    // Has to match the place where paint() draws the bar.
    out.offset(_width - 18, 1);
}

// ---- Editing --------------------------------------------------------------------------------

void Memo::deleteSelectedText()
{
    if (_selectionSize == 0)
        return;
    int start = 0, end = 0;
    selectionRange(start, end);
    _selectionSize = 0;
    // The cursor goes to the start of the range before the removal, as it might otherwise lie past
    // the end of the shortened text.
    _cursor = start;
    remove(start, end - start);
    if (!_layoutDeferred)
        placeCaret(true);
}

void Memo::backspace()
{
    if (_selectionSize != 0) {
        deleteSelectedText();
        return;
    }
    if (_cursor == 0)
        return;
    // Moving first leaves the cursor on the character to be removed, and at a valid index while
    // remove() rewraps and scrolls.
    moveBy(-1, false, false);
    remove(_cursor, 1);
}

void Memo::deleteSelection()
{
    if (_selectionSize != 0)
        deleteSelectedText();
    else if (_cursor < length())
        remove(_cursor, 1);
}

void Memo::replaceSelection(const char* characters, int count)
{
    // Both the removal and the insertion can run onChange, and this memo is still used after them.
    com::Retained<Memo> keep(this);
    deleteSelectedText();
    const int added = insert(_cursor, characters, count);
    moveTo(_cursor + added, false, false);
}

// A typeable character or blank counts as handled even when the memo is not editable; it is just
// not inserted.
bool Memo::character(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if (!(com::isTypeable(u) || std::isblank(u)))
        return false;
    if (editable())
        replaceSelection(&c, 1);
    return true;
}

bool Memo::keyDown(int key)
{
    using namespace platform;
    com::Retained<Memo> keep(this);
    const bool shift = (key & ShiftKey) != 0;
    bool handled = false;
    // Clipboard keys get the first chance, so the switch sees only what they left over.
    if (textfield::clipboardKey(*this, key, editable(), handled))
        return handled;
    switch (key) {
    case VK_BACK:
    case ShiftKey | VK_BACK:
        if (!editable())
            return false;
        backspace();
        return true;
    case VK_TAB:
        if (_returnRunsClosure || !editable())
            return false;
        insertTab();
        return true;
    case VK_RETURN:
        // In this mode Return runs the closure whether or not the text is editable, and
        // Control+Return remains the way to enter a line break.
        if (_returnRunsClosure) {
            onReturn.call(this);
            return true;
        }
        if (!editable())
            return false;
        insertLineBreak();
        return true;
    case ControlKey | VK_RETURN:
        if (!editable())
            return false;
        insertLineBreak();
        return true;
    case VK_PRIOR:
    case ShiftKey | VK_PRIOR: pageUp(shift); return true;
    case VK_NEXT:
    case ShiftKey | VK_NEXT: pageDown(shift); return true;
    case VK_HOME:
    case ShiftKey | VK_HOME: lineHome(shift); return true;
    case VK_END:
    case ShiftKey | VK_END: lineEnd(shift); return true;
    case VK_LEFT:
    case ShiftKey | VK_LEFT: moveLeft(shift); return true;
    case VK_RIGHT:
    case ShiftKey | VK_RIGHT: moveRight(shift); return true;
    case VK_UP:
    case ShiftKey | VK_UP: moveUp(shift); return true;
    case VK_DOWN:
    case ShiftKey | VK_DOWN: moveDown(shift); return true;
    case ControlKey | VK_HOME:
    case ControlKey | ShiftKey | VK_HOME: moveTo(0, shift, false); return true;
    case ControlKey | VK_END:
    case ControlKey | ShiftKey | VK_END: moveTo(length(), shift, false); return true;
    case ControlKey | VK_LEFT:
    case ControlKey | ShiftKey | VK_LEFT: wordLeft(shift); return true;
    case ControlKey | VK_RIGHT:
    case ControlKey | ShiftKey | VK_RIGHT: wordRight(shift); return true;
    case AltKey | VK_BACK: return editable();
    default: return false;
    }
}

// ---- Clipboard ------------------------------------------------------------------------------

void Memo::copy()
{
    com::Clipboard clipboard(nativeWindow());
    clipboard.empty();
    if (_selectionSize == 0) {
        clipboard.setText(com::String());
        return;
    }
    int start = 0, end = 0;
    selectionRange(start, end);
    std::string selected;
    selected.reserve(static_cast<size_t>(end - start));
    // Copied one by one because the gap may lie inside the selection, so the range need not be
    // contiguous in the buffer.
    for (int i = start; i < end; ++i)
        selected.push_back(characterAt(i));
    clipboard.setText(selected.data(), static_cast<int>(selected.size()));
}

void Memo::cut()
{
    copy();
    if (!readOnly)
        deleteSelectedText();
}

void Memo::paste()
{
    com::String text;
    {
        com::Clipboard clipboard;
        if (!clipboard.getText(text))
            text = com::String();
    }
    replaceSelection(text.cString(), text.length());
}

// ---- Measuring and layout -------------------------------------------------------------------

void Memo::itemSize(Metrics& out)
{
    const int least = (_fixedFont ? 40 : 60) * _font->spaceWidth();
    out.minimum = out.natural = least;
    out.desired = 4 * least;
    out.maximum = out.desired;
}

void Memo::measure()
{
    _height = lineHeight() + 4;
    _baselineOffset = _font->ascent() + 2;
    Metrics metrics;
    itemSize(metrics);
    _width = metrics.minimum;
    _vertical->setSnap(true);
    _vertical->setLineStep(lineHeight());
}

// Sets the smallest height; expandToFill() may add rows later. The width may have changed, so the
// rows are wrapped again before the next drawing.
void Memo::layout(int available)
{
    Metrics metrics;
    itemSize(metrics);
    _visibleLines = MinimumLines;
    _width = std::max(available, metrics.minimum);
    _height = MinimumLines * lineHeight() + 4;
    _vertical->setVisible(MinimumLines * lineHeight() + 2);
    _vertical->setPageOverlap(_vertical->visible() - MinimumLines * lineHeight());
    _layoutDeferred = true;
}

void Memo::layoutInLine(Para::LineBuilder& builder)
{
    _layoutDeferred = true;
    ItemOfPara::layoutInLine(builder);
}

void Memo::expandToFill(int spareHeight, int& usedHeight)
{
    const int lh = lineHeight();
    // Rounds down, not toward zero, so a shortage is fully covered: with rows of 16, a spare
    // height of -20 gives -2 rows. usedHeight is written only if the number of rows changes, so
    // the caller must set it beforehand. The width stays the same and no rewrapping is needed.
    int extra = spareHeight / lh;
    if (spareHeight < 0 && spareHeight % lh != 0)
        --extra;
    if (extra == 0)
        return;
    const int lines = std::max(_visibleLines + extra, MinimumLines);
    if (lines == _visibleLines)
        return;
    usedHeight = lh * (lines - _visibleLines);
    _visibleLines = lines;
    _height += usedHeight;
    _vertical->setVisible(_vertical->visible() + usedHeight);
}

// ---- Focus, hit tests and the mouse ---------------------------------------------------------

bool Memo::firstFocus(Glyph*& out)
{
    if (!mayTakeFocus())
        return false;
    out = this;
    return true;
}

bool Memo::focusRect(win::Rect& out)
{
    win::Point at;
    origin(at);
    out = win::Rect(at, win::Size(_width, _height));
    return true;
}

Glyph* Memo::glyphAt(int x, int y)
{
    if (!isEnabled() || x < 0 || y < 0 || x >= _width || y >= _height)
        return nullptr;
    if (x < _width - ScrollBar::Thickness)
        return this;
    // The bar starts one pixel below the top, and a point beside its ends belongs to neither bar
    // nor text.
    const int barY = y - 1;
    if (barY >= 0 && barY < _vertical->size().height)
        return _vertical->glyphAt(x - (_width - ScrollBar::Thickness), barY);
    return nullptr;
}

void Memo::setCursor(int x, int y) { win::Window::showCursor(IBeamCursor); }

Glyph::Capture* Memo::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    com::Retained<Memo> keep(this);
    bool atEnd = false;
    if (button == 1) {
        Capture* capture = com::autorelease(new Capture(this, support));
        setFocus();
        const int at = positionAt(x, y, atEnd);
        // Drops any old selection and fixes the anchor from which a drag then extends.
        moveTo(at, false, atEnd);
        return capture;
    }
    if (button == 2) {
        Context* context = com::autorelease(new Context(this, support));
        setFocus();
        const int at = positionAt(x, y, atEnd);
        int start = 0, end = 0;
        selectionRange(start, end);
        // A click within the selection, ends included, keeps it, so the context menu can act on
        // it.
        if (_selectionSize == 0 || at < start || at > end)
            moveTo(at, false, atEnd);
        return context;
    }
    setFocus();
    return nullptr;
}

bool Memo::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(IBeamCursor);
    return true;
}

void Memo::Capture::mouseMove(int x, int y)
{
    bool atEnd = false;
    const int at = _memo->positionAt(x, y, atEnd);
    // Extends from the pressed position; a row outside the view is scrolled in by the move.
    _memo->moveTo(at, true, atEnd);
}

bool Memo::Context::setCursor(int x, int y)
{
    win::Window::showCursor(IBeamCursor);
    return true;
}

void Memo::Context::mouseUp(int x, int y) { textfield::runContextMenu(*_memo, *this, x, y); }

// ---- Painting -------------------------------------------------------------------------------

void Memo::paint(Canvas& canvas, int x0, int y0)
{
    using namespace theme::named;
    // A stale table must be rebuilt before anything below reads rows or the scroll position.
    if (_layoutDeferred) {
        rewrapAll();
        placeCaret(true);
    }
    const win::Rect box(x0, y0, x0 + _width, y0 + _height);
    if (!isEnabled()) {
        Canvas::Push push(canvas, &entryInactive, &entryInk, false);
        canvas.fillPaper(box);
        canvas.drawTopLeftEdge(box, entryShadow.pen());
        return;
    }
    Canvas::Push push(canvas, &entry, &entryInk, false);
    canvas.fillPaper(box);
    canvas.drawTopLeftEdge(box, entryShadow.pen());
    _vertical->paint(canvas, x0 + _width - 18, y0 + 1);
    win::ApplyFont font(canvas, _font.get());
    // Trailing blanks may extend past the wrap margin, so the text is clipped short of the bar and
    // the border.
    win::Canvas::Clip clip(canvas, x0 + 1, y0 + 1, x0 + _width - 18, y0 + _height - 1);
    const int lh = lineHeight();
    int selStart = 0, selEnd = 0;
    selectionRange(selStart, selEnd);
    const int origin = x0 + 2;
    std::string run;
    // Draws a piece of a row and moves x on, so the next piece continues where it ended. The
    // characters are collected first because the gap may split them, and tab stops are counted
    // from origin, not from the piece.
    auto draw = [&](int& x, int baseline, int from, int to) {
        run.clear();
        for (int i = from; i < to; ++i)
            run.push_back(characterAt(i));
        _font->drawWithTabs(canvas, origin, x, baseline, run.data(), static_cast<int>(run.size()), _tabWidth);
    };
    const int last = std::min(lineCount(), _firstVisibleLine + _visibleLines);
    int guideFrom = -1;
    for (int line = _firstVisibleLine; line < last; ++line) {
        const int row = line - _firstVisibleLine;
        const int top = y0 + 2 + row * lh;
        const int baseline = y0 + _baselineOffset + row * lh;
        const int start = lineStart(line);
        int end = nextLineStart(line);
        if (end > start && characterAt(end - 1) == '\n')
            --end;
        int x = origin + lineIndent(line);
        // Cuts the selection to this row: for a row 4 to 10, a selection 7 to 20 gives 7 to 10,
        // while 20 to 30 gives an empty 10 to 10 and the row is drawn plain.
        const int a = std::clamp(selStart, start, end), b = std::clamp(selEnd, start, end);
        if (_selectionSize != 0 && a < b) {
            draw(x, baseline, start, a);
            const int boxLeft = x;
            int boxRight = x;
            {
                // The selected characters' width, drawn after the box is filled.
                run.clear();
                for (int i = a; i < b; ++i)
                    run.push_back(characterAt(i));
                boxRight =
                    origin + _font->advance(boxLeft - origin, run.data(), static_cast<int>(run.size()), _tabWidth);
            }
            canvas.setSelected(true);
            canvas.fillPaper(win::Rect(boxLeft, top, boxRight, top + lh));
            draw(x, baseline, a, b);
            canvas.setSelected(false);
            draw(x, baseline, b, end);
        } else {
            draw(x, baseline, start, end);
        }
        // The hanging-indent guide beside each run of continuation lines.
        if (_hangingIndentOption && _hangingIndent > 0) {
            const bool continuation = !isParagraphStart(line);
            if (continuation && guideFrom < 0)
                guideFrom = line;
            // A run ends before the next paragraph or at the last visible row. That row is tested
            // first, so the lookup never goes past the table.
            const bool runEnds = guideFrom >= 0 && (line + 1 == last || isParagraphStart(line + 1));
            if (runEnds) {
                // The guide stands in the middle of the hanging part: an indent of 48 with 16
                // hanging puts it at 40 from the origin.
                const int gx = origin + lineIndent(guideFrom) - _hangingIndent / 2;
                const int from = y0 + 2 + (guideFrom - _firstVisibleLine) * lh;
                const int to = y0 + 2 + (line + 1 - _firstVisibleLine) * lh;
                for (int y = from; y < to; y += 3)
                    canvas.setPixel(gx, y, entryWarning.value());
                guideFrom = -1;
            }
        }
    }
}

}  // namespace qv
