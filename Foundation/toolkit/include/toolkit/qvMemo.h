// The multi-line text field: a memo keeps its own text (no com::EditText, no undo), wraps it
// into display lines at word boundaries and shows eight or more of them beside a vertical
// scroll bar.
//
// The text is a gap buffer and the display lines a table of (start, indent) entries, both in
// growable storage: a note of any size loads whole and is saved whole. An edit moves the gap
// to the place of the change and rewraps from the start of the changed paragraph only as far
// as the first following paragraph that the change did not touch; the lines after it keep
// their wrapping and are shifted. Lines are found by binary search over their starts, so a
// memo of megabytes stays quick to type in.
//
// Wrapping: a line breaks after the last blank or tab that fits, or, inside a long word, before
// the character that no longer fits; a character wider than the room left after the indent
// goes on a line of its own, so wrapping always advances. With the hanging indent (a setting of
// each memo, on by default) the continuation lines of a paragraph start a little to the right
// of its first character, never beyond half the width rounded down to a tab stop, and a red
// dotted guide runs beside them.
//
// Unlike single-line edits, a memo keeps every character it is given (tabs, line breaks and
// bytes above 126); carriage returns are dropped. GUI thread only.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "system/comClosure.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvField.h"
#include "toolkit/qvScroll.h"

namespace win {
class Font;
}

namespace qv {

class Memo : public Field, public CanBeTheFocus {
public:
    static constexpr int MinimumLines = 8;
    // The room kept free at a line's right for the scroll bar and the caret.
    static constexpr int WrapMargin = 24;

    struct Line {
        int start;
        int indent;
    };

    // The rest of a left press: the selection follows the mouse.
    class Capture : public Glyph::Capture {
    public:
        Capture(Memo* memo, Glyph::Capture::Support* support) : Glyph::Capture(support), _memo(memo) {}
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override { mouseMove(x, y); }
        void mouseWheel(int delta, int x, int y) override { _memo->scrollByWheel(delta); }

    private:
        com::Retained<Memo> _memo;
    };

    // The rest of a right press: the context menu on release.
    class Context : public Glyph::Capture {
    public:
        Context(Memo* memo, Glyph::Capture::Support* support) : Glyph::Capture(support), _memo(memo) {}
        bool setCursor(int x, int y) override;
        void mouseUp(int x, int y) override;

    private:
        com::Retained<Memo> _memo;
    };

    static Memo* create(bool fixedFont, bool returnRunsClosure);
    void dealloc() override;

    void setFixedFont(bool fixed);
    void setReturnRunsClosure(bool runs) { _returnRunsClosure = runs; }
    // The hanging indent of this memo (on by default).
    void setHangingIndent(bool on);
    bool hangingIndentOption() const { return _hangingIndentOption; }
    bool isFixedFont() const { return _fixedFont; }
    void updateTabs();

    void setText(const char* characters, int length);
    void setText(const char* text);
    void setString(const com::String& text) { setText(text.cString(), text.length()); }
    com::String text() const;
    int length() const { return static_cast<int>(_buffer.size()) - _gapSize; }
    bool isEmpty() const { return length() == 0; }
    void clear();
    void scrollByWheel(int delta);

    // Cursor and selection.
    void moveBy(int delta, bool extend, bool atEnd);
    void moveTo(int index, bool extend, bool atEnd);
    void moveToEnd(bool extend) { moveTo(length(), extend, false); }
    void textStart(bool extend) { moveTo(0, extend, false); }
    void moveLeft(bool extend) { moveBy(_cursor > 0 ? -1 : 0, extend, false); }
    void moveRight(bool extend) { moveBy(_cursor < length() ? 1 : 0, extend, false); }
    void moveUp(bool extend) { moveVertically(-1, extend); }
    void moveDown(bool extend) { moveVertically(1, extend); }
    void pageUp(bool extend) { movePage(1 - _visibleLines, extend); }
    void pageDown(bool extend) { movePage(_visibleLines - 1, extend); }
    void lineHome(bool extend);
    void lineEnd(bool extend);
    void wordLeft(bool extend);
    void wordRight(bool extend);
    void scrollToLine(int line);
    void ensureCursorVisible(bool scroll);

    // Editing; each change runs onChange.
    int insert(int index, const char* characters, int count);
    void insertCharacter(int index, char c) { insert(index, &c, 1); }
    void remove(int index, int count);
    void deleteSelectedText();
    void backspace();
    void insertLineBreak() { replaceSelection("\n", 1); }
    void insertTab() { replaceSelection("\t", 1); }

    // Queries.
    char characterAt(int index) const { return index < _gapStart ? _buffer[index] : _buffer[index + _gapSize]; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    int lineOf(int index, bool preferEnd) const;
    int lineStart(int line) const { return _lines[static_cast<size_t>(line)].start; }
    int lineIndent(int line) const { return _lines[static_cast<size_t>(line)].indent; }
    int nextLineStart(int line) const { return line + 1 < lineCount() ? lineStart(line + 1) : length(); }
    bool isParagraphStart(int line) const;
    int positionInLine(int line, int x, bool& atEnd) const;
    int positionAt(int x, int y, bool& atEnd);
    // The x of an index on its line, from the line's indent.
    int xOf(int line, int index) const;

    int cursor() const { return _cursor; }
    int selectionSize() const { return _selectionSize; }
    bool cursorAtLineEnd() const { return _cursorAtLineEnd; }
    int firstVisibleLine() const { return _firstVisibleLine; }
    int visibleLines() const { return _visibleLines; }
    int hangingIndent() const { return _hangingIndent; }
    int tabWidth() const { return _tabWidth; }
    int lineHeight() const;
    int width() const { return _width; }
    int height() const { return _height; }
    bool layoutDeferred() const { return _layoutDeferred; }
    win::Font* font() const { return _font; }
    Vertical* vertical() const { return _vertical; }
    // Rebuilds every display line now (the first paint after a layout does it otherwise).
    void rewrapAll();

    com::Closure<Memo*> onChange;
    com::Closure<Memo*> onReturn;
    bool readOnly = false;

    // ---- Glyph ------------------------------------------------------------------------------
    void updateCaret() override;
    int baseline() override { return _baselineOffset; }
    bool asCanBeTheFocus(CanBeTheFocus*& out) override
    {
        out = this;
        return true;
    }
    bool asMemo(Memo*& out) override
    {
        out = this;
        return true;
    }
    bool canPaste() override { return isEnabled() && !readOnly; }
    bool canCopy() override { return _selectionSize != 0; }
    bool canSelectAll() override { return true; }
    void setCursor(int x, int y) override;
    void didGetFocus() override { updateCaret(); }
    void paint(Canvas& canvas, int x, int y) override;
    void copy() override;
    void cut() override;
    void deleteSelection() override;
    void paste() override;
    void selectAll() override;
    void expandToFill(int spareHeight, int& usedHeight) override;
    bool firstFocus(Glyph*& out) override;
    win::Size size() override { return win::Size(_width, _height); }
    bool keyDown(int key) override;
    bool character(char c) override;
    void layout(int width) override;
    void measure() override;
    Glyph::Capture* mouseDoubleClick(Glyph::Capture::Support*, int, unsigned, int, int) override { return nullptr; }
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    void originOfVertical(win::Point& out, Vertical* bar) override;
    void verticalDidScroll(Vertical* bar) override;
    bool focusRect(win::Rect& out) override;
    Glyph* glyphAt(int x, int y) override;
    void layoutInLine(Para::LineBuilder& builder) override;
    void itemSize(Metrics& out) override;
    bool glyph(Glyph*& out) override
    {
        out = this;
        return true;
    }

protected:
    Memo(bool fixedFont, bool returnRunsClosure);

private:
    bool editable() { return isEnabled() && !readOnly; }
    void moveGap(int index);
    void makeRoom(int count);
    // Rewraps after a change of the text at `at`: `removed` characters went, `inserted` came.
    void rewrap(int at, int removed, int inserted);
    // Wraps the paragraphs from `from` (a paragraph start); stops at the first paragraph start
    // at or after `stopAfter` and answers it (or -1 at the text's end).
    int wrapFrom(int from, int stopAfter, std::vector<Line>& out) const;
    void changed();
    void moveVertically(int lines, bool extend);
    void movePage(int lines, bool extend);
    void replaceSelection(const char* characters, int count);
    void selectionRange(int& start, int& end) const;
    void placeCaret(bool scroll);

    bool _returnRunsClosure;
    int _baselineOffset = 0;
    com::Retained<win::Font> _font;
    bool _fixedFont = false;
    int _height = 0;
    bool _layoutDeferred = true;
    std::vector<Line> _lines;
    int _rememberedX = -1;
    int _cursor = 0;
    bool _cursorAtLineEnd = false;
    int _selectionSize = 0;
    int _tabWidth = 8;
    std::vector<char> _buffer;
    int _gapStart = 0;
    int _gapSize = 0;
    int _firstVisibleLine = 0;
    com::Retained<Vertical> _vertical;
    int _visibleLines = MinimumLines;
    int _width = 0;
    int _hangingIndent = 0;
    bool _hangingIndentOption = true;
};

}  // namespace qv
