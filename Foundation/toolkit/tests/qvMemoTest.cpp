/*
 * Drives a memo through its public calls and key codes and checks line wrapping, caret placement,
 * clipboard use, painting and wheel scrolling. Most tests place a memo on a headless desk, set its
 * text, give it the focus and pump pending work before looking at it. Line starts are the common
 * measure: helpers collect them as a vector, so a whole wrap compares in one expectation. Expected
 * break positions and indents are worked out from font, tab and memo widths rather than fixed
 * pixel numbers, so they follow the font in use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/WindowMessages.h"
#include "system/comClipboard.h"
#include "toolkit/qvMemo.h"

namespace {

using namespace testing_support;
using platform::VK_DOWN, platform::VK_END, platform::VK_HOME, platform::VK_LEFT, platform::VK_RETURN,
    platform::VK_RIGHT, platform::VK_TAB, platform::VK_UP;
using qv::ControlKey;

// The length is passed explicitly, so the copy does not depend on a terminator, and an empty text
// is answered before the character pointer is asked for.
std::string text(qv::Memo* memo)
{
    const com::String all = memo->text();
    return all.isEmpty() ? std::string() : std::string(all.cString(), static_cast<size_t>(all.length()));
}

std::vector<int> starts(qv::Memo* memo)
{
    std::vector<int> out;
    for (int i = 0; i < memo->lineCount(); ++i)
        out.push_back(memo->lineStart(i));
    return out;
}

// The characters of `s` that fit before the wrapping margin from x.
int fitting(win::Font* font, const std::string& s, int room, int x = 0)
{
    // A character whose right edge lands exactly on `room` still counts as fitting. With
    // characters 7 wide and room 20, the edges 7 and 14 pass and 21 does not, so the result is 2.
    int n = 0;
    while (n < static_cast<int>(s.size()) && x + font->width(s[n]) <= room)
        x += font->width(s[n++]);
    return n;
}

class Memos : public FieldDesk {
protected:
    // The text goes in after the memo has been placed, and the pump comes last so that work queued
    // by placing, filling and focusing is done before a test reads lines or the caret.
    qv::Memo* memo(const std::string& content = {}, bool returnRunsClosure = false)
    {
        qv::Memo* made = place(qv::Memo::create(false, returnRunsClosure));
        made->setText(content.data(), static_cast<int>(content.size()));
        made->setFocus();
        pump();
        return made;
    }
    // The width available to text; passed to fitting() to predict where a word without blanks must
    // break.
    int room(qv::Memo* memo) { return memo->width() - qv::Memo::WrapMargin; }
    // The caret's row and x inside the memo.
    win::Point caret(qv::Memo* memo)
    {
        win::Point at;
        memo->origin(at);
        const win::Point shown = window->caretPosition();
        return win::Point(shown.x - at.x - 2, (shown.y - at.y - 2) / memo->lineHeight());
    }
};

TEST_F(Memos, AnEmptyMemoHasOneLineAndItsCursorStaysAtTheStart)
{
    qv::Memo* empty = memo();
    EXPECT_EQ(empty->lineCount(), 1);
    EXPECT_EQ(empty->lineStart(0), 0);
    // Each key must be reported as handled even though there is nowhere to go; otherwise it would
    // be offered on as an unused key.
    for (int key : std::initializer_list<int>{VK_END, VK_HOME, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        EXPECT_TRUE(empty->keyDown(key));
        EXPECT_EQ(empty->cursor(), 0) << key;
    }
}

TEST_F(Memos, LinesBreakAfterBlanksOrWhereALongWordStopsFitting)
{
    qv::Memo* m = memo();
    win::Font* font = m->font();
    // Without a blank there is no preferred break, which forces the wrap to split by width alone.
    const std::string word(400, 'm');
    m->setString(com::String(word.c_str()));
    ASSERT_GE(m->lineCount(), 2);
    EXPECT_EQ(m->lineStart(1), fitting(font, word, room(m)));  // the character that did not fit moves down
    EXPECT_EQ(m->lineIndent(1), m->hangingIndent());

    // Blanks stay at the end of the upper line, however many.
    std::string words = "alpha beta   ";
    // Growing the text until it reaches the room guarantees that "omega" overflows whatever the
    // font. The runs of three blanks show that a whole run stays above: the lower line has to
    // begin with a letter.
    while (font->width(words.c_str()) < room(m))
        words += "gamma   ";
    words += "omega";
    m->setString(com::String(words.c_str()));
    ASSERT_GE(m->lineCount(), 2);
    EXPECT_EQ(words[m->lineStart(1) - 1], ' ');
    EXPECT_NE(words[m->lineStart(1)], ' ');
    // A line break ends a paragraph: the next line starts unindented.
    m->setString(com::String("first\nsecond"));
    // "first" and its line break take positions 0 to 5, so the break belongs to the line it ends
    // and "second" starts at 6.
    EXPECT_EQ(starts(m), (std::vector<int>{0, 6}));
    EXPECT_EQ(m->lineIndent(1), 0);
}

// Continuation lines start hangingIndent right of the paragraph's first character (leading tabs
// included), never beyond half the width on a tab stop; each memo has its own setting.
TEST_F(Memos, TheHangingIndentIsEachMemosAndIsGuidedByADottedLine)
{
    qv::Memo* hanging = memo();
    qv::Memo* flat = memo();
    flat->setHangingIndent(false);
    manager->relayout();
    manager->invalidateAll();
    pump();
    // The loop below reads lines straight after setString without pumping, so neither memo may
    // still be waiting for layout.
    ASSERT_FALSE(hanging->layoutDeferred() || flat->layoutDeferred());
    const int tab = hanging->tabWidth();
    // Integer division rounds half the width down to a tab stop: with tabs of 32 and a width of
    // 300, 150 / 32 is 4 and the limit is 128.
    const int maxIndent = tab * ((hanging->width() / 2) / tab);
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "word ";
    struct Case {
        std::string prefix;
        int indent;
    };
    // The prefixes cover no tab, one tab, and so many tabs that the limit decides. The minimum in
    // the second case keeps it right when one tab plus the hanging indent already passes the
    // limit.
    for (const Case& c : std::vector<Case>{{"", hanging->hangingIndent()},
                                           {"\t", std::min(tab + hanging->hangingIndent(), maxIndent)},
                                           {std::string(40, '\t'), maxIndent}}) {
        const std::string content = c.prefix + words;
        hanging->setString(com::String(content.c_str()));
        flat->setString(com::String(content.c_str()));
        ASSERT_GE(hanging->lineCount(), 2);
        EXPECT_EQ(hanging->lineIndent(1), c.indent);
        EXPECT_EQ(flat->lineIndent(1), 0);
    }
    EXPECT_GT(hanging->hangingIndent(), 0);
    EXPECT_EQ(flat->hangingIndent(), 0);

    hanging->setString(com::String(words.c_str()));
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, hanging->width(), hanging->height());
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    hanging->paint(canvas, 0, 0);
    // The guide stands half a hanging indent left of the continuation text. With an indent of 20
    // that is 2 + 20 - 10 = 12. Painting at 0, 0 makes bitmap pixels equal memo coordinates.
    const int gx = 2 + hanging->lineIndent(1) - hanging->hangingIndent() / 2;
    const int top = 2 + hanging->lineHeight();
    // Ink at offsets 0 and 3 with a gap at 1 tells a dotted line from a solid one.
    EXPECT_EQ(canvas.pixel(gx, top), theme::named::entryWarning.value());
    EXPECT_EQ(canvas.pixel(gx, top + 3), theme::named::entryWarning.value());
    EXPECT_NE(canvas.pixel(gx, top + 1), theme::named::entryWarning.value());
    EXPECT_NE(canvas.pixel(gx, 2), theme::named::entryWarning.value());  // not beside the first line
}

TEST_F(Memos, EndOrAClickShowsAWrapPointAtTheUpperLineRightAtTheLower)
{
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "wrap ";
    qv::Memo* m = memo(words);
    ASSERT_GE(m->lineCount(), 2);
    // One text position has two places on screen here: the end of row 0 and the start of row 1.
    // The cursor value alone cannot tell them apart, so the caret's row is checked as well.
    const int wrap = m->lineStart(1);
    m->keyDown(ControlKey | VK_HOME);
    m->keyDown(VK_END);
    EXPECT_EQ(m->cursor(), wrap);
    EXPECT_EQ(caret(m).y, 0);
    EXPECT_EQ(caret(m).x, m->xOf(0, wrap));
    // Stepping away and back reaches the same position by a sideways move, which must show it on
    // the lower line.
    m->keyDown(VK_LEFT);
    m->keyDown(VK_RIGHT);
    EXPECT_EQ(m->cursor(), wrap);
    EXPECT_EQ(caret(m), win::Point(m->lineIndent(1), 1));
    // A click right of the upper line's text: the end of that line.
    NoCaptureSupport support;
    com::Retained<qv::Glyph::Capture> click = m->mouseDown(&support, 1, 0, m->width() - 20, 4);
    click->mouseUp(m->width() - 20, 4);
    EXPECT_EQ(m->cursor(), wrap);
    EXPECT_EQ(caret(m).y, 0);
}

TEST_F(Memos, UpAndDownKeepTheirXAcrossShortLines)
{
    qv::Memo* m = memo("a long first line\nab\nanother long line");
    m->keyDown(ControlKey | VK_HOME);
    for (int i = 0; i < 10; ++i)
        m->keyDown(VK_RIGHT);
    // The first line has 17 characters and a break, so "ab" fills 18 and 19 and its end is 20. The
    // x of column 10 is recorded here because the later moves must aim for it, not for the end of
    // "ab".
    const int x = m->xOf(0, 10);
    m->keyDown(VK_DOWN);
    EXPECT_EQ(m->cursor(), 20);  // the end of "ab"
    m->keyDown(VK_DOWN);
    bool atEnd = false;
    EXPECT_EQ(m->cursor(), m->positionInLine(2, x, atEnd));
    m->keyDown(VK_UP);
    m->keyDown(VK_UP);
    EXPECT_EQ(m->cursor(), 10);
}

TEST_F(Memos, PasteDropsCarriageReturnsOnlyAndCopyWithoutSelectionEmptiesTheClipboard)
{
    qv::Memo* m = memo();
    auto put = [&](const std::string& content) {
        // The clipboard object is local to the lambda, so it is gone before the memo handles the
        // paste key.
        com::Clipboard board(window.get());
        board.empty();
        board.setText(content.c_str(), static_cast<int>(content.size()));
    };
    put("one\r\ntwo\t\xE9");
    m->keyDown(ControlKey | 'V');
    EXPECT_EQ(text(m), "one\ntwo\t\xE9");
    // Seven characters up to the end of "two", then the tab and one byte for the accented letter:
    // 9.
    EXPECT_EQ(m->cursor(), 9);
    // Nothing is left once the carriage returns are dropped, so the paste must not count as a
    // change. The handler is bound after the first paste to keep that one out of the count.
    put("\r\r\r");
    int changes = 0;
    struct Count {
        void changed(qv::Memo*) { ++*n; }
        int* n;
    } count{&changes};
    m->onChange.bind(&count, &Count::changed);
    m->keyDown(ControlKey | 'V');
    EXPECT_EQ(text(m), "one\ntwo\t\xE9");
    EXPECT_EQ(changes, 0);
    m->keyDown(ControlKey | 'C');
    EXPECT_TRUE(headless->hasClipboard());
    EXPECT_EQ(headless->clipboardText(), "");
    m->selectAll();
    m->keyDown(ControlKey | 'X');
    EXPECT_EQ(headless->clipboardText(), "one\ntwo\t\xC3\xA9");  // UTF-8 on the selection
    EXPECT_EQ(text(m), "");
}

TEST_F(Memos, WithReturnRunsClosureEnterRunsItAndTabIsLeftToTheManager)
{
    struct Returns {
        void returned(qv::Memo*) { ++count; }
        int count = 0;
    } returns;
    qv::Memo* m = memo("x", true);
    m->onReturn.bind(&returns, &Returns::returned);
    // Moves behind the "x", so that the breaks and the tab typed below are appended to it.
    m->keyDown(ControlKey | VK_END);
    EXPECT_TRUE(m->keyDown(VK_RETURN));
    EXPECT_EQ(returns.count, 1);
    EXPECT_FALSE(m->keyDown(VK_TAB));
    EXPECT_TRUE(m->keyDown(ControlKey | VK_RETURN));
    EXPECT_EQ(text(m), "x\n");
    m->setReturnRunsClosure(false);
    EXPECT_TRUE(m->keyDown(VK_TAB));
    EXPECT_TRUE(m->keyDown(VK_RETURN));
    EXPECT_EQ(text(m), "x\n\t\n");
    // Read-only treats the two inputs differently: Enter is passed on as unhandled, while a typed
    // character is consumed without altering the text.
    m->readOnly = true;
    EXPECT_FALSE(m->keyDown(VK_RETURN));
    EXPECT_TRUE(m->character('y'));
    EXPECT_EQ(text(m), "x\n\t\n");
}

// A note of any size loads whole; edits rewrap only their paragraph, and the lines they keep
// match a wrap of the whole text.
TEST_F(Memos, ALargeNoteLoadsWholeAndEditsKeepTheLinesOfAFullWrap)
{
    std::string note;
    for (int i = 0; note.size() < 600 * 1024; ++i)
        note += "Line " + std::to_string(i) + " of a long note that wraps now and then " +
            std::string(static_cast<size_t>(i % 90), 'x') + "\n";
    qv::Memo* m = memo(note);
    EXPECT_EQ(text(m), note);
    ASSERT_GT(m->lineCount(), 511);
    // A negative place counts from the end.
    struct Edit {
        int at;
        const char* insert;
        int remove;
    };
    std::string expected = note;
    // Edits accumulate, so each place refers to the text left by those before it. For -5 the place
    // is fixed before the removal: three characters go, two remain, and "tail" lands ahead of
    // those two.
    for (const Edit& e : std::vector<Edit>{{1000, "inserted words ", 0},
                                           {300000, "", 40},
                                           {400000, "a\nnew paragraph\n", 0},
                                           {-5, "tail", 3},
                                           {0, "\n", 0}}) {
        const int at = e.at >= 0 ? e.at : static_cast<int>(expected.size()) + e.at;
        if (e.remove > 0) {
            m->remove(at, e.remove);
            expected.erase(static_cast<size_t>(at), static_cast<size_t>(e.remove));
        }
        m->insert(at, e.insert, static_cast<int>(std::strlen(e.insert)));
        expected.insert(static_cast<size_t>(at), e.insert);
        // The starts must be captured before rewrapAll() replaces them with those of a full wrap.
        const std::vector<int> incremental = starts(m);
        m->rewrapAll();
        EXPECT_EQ(incremental, starts(m)) << at;
    }
    EXPECT_EQ(text(m), expected);
    // The note still ends in a line break, so the position after its last character belongs to the
    // empty final line.
    EXPECT_EQ(m->lineOf(static_cast<int>(expected.size()), false), m->lineCount() - 1);
}

// A memo narrower than one character still wraps and ends: each character on a line of its own.
class NarrowMemo : public qv::Memo {
public:
    NarrowMemo() : qv::Memo(false, false) {}
    void itemSize(Metrics& out) override { out = Metrics{1, 1, 1, 1}; }
};

TEST_F(Memos, AMemoOneCharacterWideWrapsAndEnds)
{
    com::Retained<NarrowMemo> narrow;
    narrow.adopt(new NarrowMemo());
    // This memo is not placed on a desk, so layout and the first wrap are called by hand. When no
    // character fits, the wrap must still take one per line, or the line start would not advance.
    narrow->layout(1);
    narrow->rewrapAll();
    narrow->setString(com::String("wide"));
    EXPECT_EQ(starts(narrow), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Memos, ADisabledMemoIsAnEmptyGreyBox)
{
    qv::Memo* m = memo("Some text");
    m->setEnabled(false);
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, m->width(), m->height());
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    m->paint(canvas, 0, 0);
    int inactive = 0, inked = 0;
    // Row 0 and column 0 are left out of the count. A memo of 100 by 50 must therefore give 99 *
    // 49 = 4851 grey pixels, which leaves no room for text.
    for (int y = 1; y < m->height(); ++y)
        for (int x = 1; x < m->width(); ++x) {
            inactive += canvas.pixel(x, y) == theme::named::entryInactive.value();
            inked += canvas.pixel(x, y) == theme::named::entryInk.value();
        }
    EXPECT_EQ(inactive, (m->width() - 1) * (m->height() - 1));
    EXPECT_EQ(inked, 0);
}

TEST_F(Memos, TheWheelOverTheFocusedMemoScrollsItsLinesAndElsewhereLeavesThem)
{
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "line " + std::to_string(i) + "\n";
    qv::Memo* m = memo(lines);
    // Without more lines than fit, the wheel would have nothing to scroll and the checks below
    // would prove nothing.
    ASSERT_GT(m->lineCount(), m->visibleLines());
    win::Rect area;
    ASSERT_TRUE(m->focusRect(area));
    const win::Point inside(area.left + 5, area.top + 5);

    manager->mouseWheel(-120, inside.x, inside.y);  // one notch down: 30 pixels of lines
    pump();
    const int scrolled = m->firstVisibleLine();
    EXPECT_GT(scrolled, 0);
    manager->mouseWheel(-120, area.right + 5, area.top + 5);  // beside the memo: the page's turn
    pump();
    EXPECT_EQ(m->firstVisibleLine(), scrolled);
    manager->mouseWheel(120, inside.x, inside.y);
    pump();
    EXPECT_EQ(m->firstVisibleLine(), 0);
}

}  // namespace
