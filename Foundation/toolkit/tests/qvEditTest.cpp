/*
 * Drives an edit field through keys, characters, mouse and clipboard on a headless window, and
 * checks its text, cursor, scrolling, caret, widths and pixels. The later tests follow the
 * suggestion pop-up: a change of text calls the suggest closure, which fills a list; Enter or a
 * mouse release picks a row and calls the choose closure, which may fill a further list. Places
 * supplies those closures and records what was chosen and how often the return closure ran. A
 * pop-up closes by way of messages, so the tests pump before they expect it to be gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/WindowMessages.h"
#include "system/comClipboard.h"
#include "toolkit/qvEdit.h"

namespace {

using namespace testing_support;
using platform::VK_BACK, platform::VK_DELETE, platform::VK_DOWN, platform::VK_END, platform::VK_HOME,
    platform::VK_INSERT, platform::VK_LEFT, platform::VK_RETURN, platform::VK_RIGHT, platform::VK_UP;
using qv::AltKey, qv::ControlKey, qv::ShiftKey;

// An empty string is answered with "" directly, so cString() is asked of a non-empty text alone.
std::string text(qv::Edit* edit) { return edit->text().text().isEmpty() ? "" : edit->text().text().cString(); }

class Edits : public FieldDesk {
protected:
    // A focused field holding `content`, the cursor at its end.
    qv::Edit* focused(const char* content, int maximumLength = 40, const char* sample = "A sample of a name")
    {
        // With 0 width characters the sample sets the natural width, so a test that needs a narrow
        // field passes an empty sample.
        qv::Edit* edit = place(qv::Edit::create(maximumLength, com::String(sample), 0));
        edit->text().setString(com::String(content));
        edit->setFocus();
        // Taking the focus can select the whole text, so the cursor is moved afterwards. The false
        // means the move does not extend a selection.
        edit->text().moveToEnd(false);
        pump();
        return edit;
    }
    // Hands each character straight to the field. The results are not looked at, so a refused
    // character goes unnoticed here.
    void type(qv::Edit* edit, const char* characters)
    {
        for (const char* c = characters; *c != 0; ++c)
            edit->character(*c);
    }
    std::string clipboard() { return headless->clipboardText(); }
    void putOnClipboard(const std::string& content)
    {
        com::Clipboard board(window.get());
        board.empty();
        board.setText(content.c_str(), static_cast<int>(content.size()));
    }

    // Given to the mouse calls; the tests then move and release the capture they get back by hand.
    NoCaptureSupport support;
};

TEST_F(Edits, KeysMoveEditAndUndoThroughTheText)
{
    // One row is a run of keys sent to a fresh "alpha beta" with the cursor at 10, and the state
    // expected after the last of them. Modifiers are joined to the key code with a bitwise or.
    struct Case {
        std::vector<int> keys;
        const char* content;
        int cursor;
        const char* selected;
    };
    // Shift+Left twice goes from 10 to 8 and selects "ta"; Ctrl+Left stops at 6, the start of
    // "beta". Two Backspaces in a row form one undo step, so a single Ctrl+Z brings back both
    // letters. Up and Down change nothing without a suggestion list, yet count as handled.
    const std::vector<Case> cases = {
        {{VK_BACK}, "alpha bet", 9, ""},
        {{ShiftKey | VK_BACK}, "alpha bet", 9, ""},
        {{VK_HOME, VK_DELETE}, "lpha beta", 0, ""},
        {{VK_LEFT, VK_LEFT, VK_RIGHT}, "alpha beta", 9, ""},
        {{ShiftKey | VK_LEFT, ShiftKey | VK_LEFT}, "alpha beta", 8, "ta"},
        {{VK_HOME, ShiftKey | VK_END}, "alpha beta", 10, "alpha beta"},
        {{ControlKey | VK_LEFT}, "alpha beta", 6, ""},
        {{ControlKey | ShiftKey | VK_LEFT}, "alpha beta", 6, "beta"},
        {{ControlKey | 'A'}, "alpha beta", 10, "alpha beta"},
        {{VK_BACK, VK_BACK, ControlKey | 'Z'}, "alpha beta", 10, ""},
        {{VK_BACK, AltKey | VK_BACK}, "alpha beta", 10, ""},
        {{VK_BACK, ControlKey | 'Z', ControlKey | ShiftKey | 'Z'}, "alpha bet", 9, ""},
        {{ControlKey | 'A', VK_DELETE}, "", 0, ""},
        {{VK_UP, VK_DOWN}, "alpha beta", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        qv::Edit* edit = focused("alpha beta");
        for (int key : c.keys)
            EXPECT_TRUE(edit->keyDown(key)) << key;
        EXPECT_EQ(text(edit), c.content);
        EXPECT_EQ(edit->text().cursor(), c.cursor);
        EXPECT_EQ(std::string(edit->text().selectedText().isEmpty() ? "" : edit->text().selectedText().cString()),
                  c.selected);
    }
    qv::Edit* edit = focused("abc");
    for (int key : std::initializer_list<int>{'Q', platform::VK_F1, platform::VK_ESCAPE, ControlKey | 'Q'})
        EXPECT_FALSE(edit->keyDown(key)) << key;
    // A tab is a control character and 0x81 has no character in Windows-1252, so both are refused
    // and the text stays "abc".
    EXPECT_FALSE(edit->character('\t'));
    EXPECT_FALSE(edit->character(static_cast<char>(0x81)));
    EXPECT_EQ(text(edit), "abc");
    // A letter of Windows-1252 is typed as it is.
    EXPECT_TRUE(edit->character(static_cast<char>(0xE9)));
    EXPECT_EQ(text(edit), "abc\xE9");
}

// A read-only field leaves its editing keys to the manager's shortcuts and swallows characters.
TEST_F(Edits, AReadOnlyFieldLeavesItsEditingKeysUnhandled)
{
    qv::Edit* edit = focused("fixed");
    edit->setReadOnly(true);
    for (int key :
         std::initializer_list<int>{VK_BACK, VK_DELETE, ShiftKey | VK_DELETE, ControlKey | 'X', ShiftKey | VK_INSERT,
                                    ControlKey | 'V', ControlKey | 'Z', AltKey | VK_BACK, ControlKey | ShiftKey | 'Z'})
        EXPECT_FALSE(edit->keyDown(key)) << key;
    // These keys leave the text as it is and so still work. At Ctrl+C nothing is selected, and a
    // copy without a selection takes the whole text, which puts "fixed" on the clipboard.
    for (int key : std::initializer_list<int>{VK_UP, VK_DOWN, VK_HOME, ControlKey | 'C', ControlKey | 'A'})
        EXPECT_TRUE(edit->keyDown(key)) << key;
    // The character counts as handled although it changes nothing, unlike the editing keys above.
    EXPECT_TRUE(edit->character('x'));
    EXPECT_EQ(text(edit), "fixed");
    EXPECT_FALSE(edit->canPaste());
    EXPECT_EQ(clipboard(), "fixed");  // Ctrl+C still copied (all, after Ctrl+A)
}

TEST_F(Edits, InsertTogglesOvertypeWithACaretAsWideAsTheCharacterUnderIt)
{
    qv::Edit* edit = focused("Wide");
    // When inserting, the caret is 2 wide and as tall as the font's baseline.
    EXPECT_EQ(window->caretSize(), win::Size(2, edit->baseline()));
    edit->keyDown(VK_HOME);
    EXPECT_TRUE(edit->keyDown(VK_INSERT));
    EXPECT_TRUE(edit->overtype());
    EXPECT_EQ(window->caretSize().width, qv::Edit::textFont()->width('W'));
    // Overtyping from the start replaces "Wi" with "Ti" and leaves "de" in place.
    type(edit, "Ti");
    EXPECT_EQ(text(edit), "Tide");
    edit->keyDown(VK_END);
    // Overtype is still on, but no character stands under the cursor at the end, so the caret is
    // narrow and the next character is appended.
    EXPECT_EQ(window->caretSize().width, 2);
    type(edit, "s");
    EXPECT_EQ(text(edit), "Tides");
    // Insert is pressed again before Home, so the caret stays narrow even with a wide character
    // under it.
    edit->keyDown(VK_INSERT);
    edit->keyDown(VK_HOME);
    EXPECT_EQ(window->caretSize().width, 2);
}

TEST_F(Edits, ClicksAndDragsPlaceTheCursorAndScrollOneCharacterAtTheEnds)
{
    // Eight wide characters do not fit: the end of the text is scrolled into view.
    qv::Edit* edit = focused("WWWWWWWW", 8, "");
    const int first = edit->text().scrollOffset();
    // The cases below step back to first - 1 and the drag scrolls further left, so at least two
    // characters must be hidden on the left.
    ASSERT_GT(first, 1);
    EXPECT_LE(edit->textX(first, 8), edit->textRight());
    const int w = qv::Edit::textFont()->width('W');
    struct Case {
        int x;
        int index;
    };
    // textX(offset, index) gives the x of a character boundary when the text is scrolled to
    // offset. A point goes to the nearer boundary: 1 pixel past first + 1 falls back to it, while
    // w - 2 pixels past it lies 2 short of first + 2 and goes forward. Beyond the end the answer
    // is the length, 8.
    const std::vector<Case> cases = {
        {edit->textLeft() - 1, first - 1},  // left of the text: one back
        {edit->textX(first, first + 1) + 1, first + 1},  // just after a boundary
        {edit->textX(first, first + 1) + w - 2, first + 2},  // nearer the next boundary
        {edit->width() + 50, 8},  // beyond the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit->positionAt(c.x), c.index) << c.x;

    // A drag left of the text extends the selection back one character at a time.
    edit->text().moveTo(first, false);
    // The press sets the fixed end of the selection at first + 1. The move to x = 0, left of the
    // text, takes the cursor to first - 1, and the text scrolls back to follow it.
    com::Retained<qv::Glyph::Capture> drag = edit->mouseDown(&support, 1, 0, edit->textX(first, first + 1), 3);
    ASSERT_TRUE(drag);
    EXPECT_EQ(edit->text().cursor(), first + 1);
    drag->mouseMove(0, 3);
    EXPECT_EQ(edit->text().cursor(), first - 1);
    EXPECT_LT(edit->text().scrollOffset(), first);
    drag->mouseUp(0, 3);
    int s = 0, e = 0;
    // The fixed end has stayed at first + 1 through move and release. The max keeps the expected
    // start at 0 once the text is scrolled fully back.
    ASSERT_TRUE(edit->text().selectionRange(s, e));
    EXPECT_EQ(e, first + 1);
    EXPECT_EQ(s, std::max(edit->text().scrollOffset() - 1, 0));

    // Scrolled back to the start, the text runs past the field: right of the room a drag goes
    // one character past the one at the edge.
    edit->keyDown(VK_HOME);
    ASSERT_EQ(edit->text().scrollOffset(), 0);
    ASSERT_GT(edit->textX(0, 8), edit->textRight());
    EXPECT_EQ(edit->positionAt(edit->textRight() + 2), edit->positionAt(edit->textRight()) + 1);

    // A short text: past the text's right gives its end, and a double click keeps the selection.
    edit = focused("ab");
    EXPECT_EQ(edit->positionAt(edit->width() - 3), 2);
    // One pixel left of the boundary after "a" is nearer to that boundary than to the start, so
    // the answer is 1.
    EXPECT_EQ(edit->positionAt(edit->textX(0, 1) - 1), 1);
    edit->selectAll();
    com::Retained<qv::Glyph::Capture> twice = edit->mouseDoubleClick(&support, 1, 0, 4, 3);
    twice->mouseUp(4, 3);
    EXPECT_EQ(edit->text().selectedText(), com::String("ab"));
}

TEST_F(Edits, AClickOnALeftMessageFocusesWithoutMovingAndARightClickInTheSelectionKeepsIt)
{
    qv::Edit* other = focused("other");
    qv::Edit* edit = place(qv::Edit::create(40, com::String("A sample"), 0));
    edit->text().setString(com::String("Ringwood"));
    edit->text().setMessage(com::String("VIC"));
    // The layout must run again after the message is set, so that the text starts to the right of
    // it. The assertion then ensures that a click at x = 1 meets the message and not the text.
    manager->relayout();
    ASSERT_GT(edit->textLeft(), edit->messageWidth());
    other->setFocus();
    // No capture comes back, so no drag can start. The whole text is selected by the focus instead
    // of the cursor being placed under the pointer.
    EXPECT_EQ(edit->mouseDown(&support, 1, 0, 1, 3), nullptr);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text().selectedText(), com::String("Ringwood"));

    // Right clicks: inside the selection it stays, outside the cursor moves.
    com::Retained<qv::Glyph::Capture> context = edit->mouseDown(&support, 2, 0, edit->textX(0, 3), 3);
    ASSERT_TRUE(context);
    EXPECT_EQ(edit->text().selectedText(), com::String("Ringwood"));
    // The first call sets the fixed end and the second extends to 4, which selects characters 2
    // and 3. A click at boundary 7 is outside that, so the selection is dropped.
    edit->text().moveTo(2, false);
    edit->text().moveTo(4, true);
    context = edit->mouseDown(&support, 2, 0, edit->textX(0, 7), 3);
    EXPECT_FALSE(edit->text().hasSelection());
    EXPECT_EQ(edit->text().cursor(), 7);
    context->mouseUp(edit->textX(0, 7), 3);  // the menu, dismissed: nothing changes
    EXPECT_EQ(text(edit), "Ringwood");
}

TEST_F(Edits, CopyCutAndPasteKeepThePasswordInAndTheTextPrintable)
{
    qv::Edit* edit = focused("Carlton North");
    edit->keyDown(ControlKey | 'C');
    EXPECT_EQ(clipboard(), "Carlton North");  // nothing selected: all of it
    // Shift+Left twice selects "th", which the cut moves to the clipboard, leaving "Carlton Nor".
    edit->keyDown(ShiftKey | VK_LEFT);
    edit->keyDown(ShiftKey | VK_LEFT);
    edit->keyDown(ControlKey | 'X');
    EXPECT_EQ(clipboard(), "th");
    EXPECT_EQ(text(edit), "Carlton Nor");

    // Each byte that cannot be printed becomes one space: the tab gives one, CR and LF give two,
    // and 0x81 gives the last. 0xE9 is a letter and stays, so the result keeps the length of what
    // was pasted.
    putOnClipboard("a\tb\r\nc\xE9\x81");
    edit->keyDown(ControlKey | 'A');
    edit->keyDown(ControlKey | 'V');
    EXPECT_EQ(text(edit), "a b  c\xE9 ");

    // From here on a copy puts empty text on the clipboard in place of the selection. A cut gives
    // away as little but still deletes what was selected.
    edit->setPassword(true);
    edit->keyDown(ControlKey | 'A');
    edit->keyDown(ControlKey | 'C');
    EXPECT_EQ(clipboard(), "");
    EXPECT_TRUE(headless->hasClipboard());
    edit->keyDown(ControlKey | 'X');
    EXPECT_EQ(clipboard(), "");
    EXPECT_EQ(text(edit), "");
}

// Widths in "X" widths: a minimum of 4 (at least 40 pixels), then 13 for the caret or 26 with a
// button or a long field; a desired width not above the natural one becomes natural + 1.
TEST_F(Edits, WidthsFollowTheCharacterCountsAndAllowances)
{
    const int x = qv::Edit::textFont()->width('X');
    // Stands for the four-character minimum used by the rows that ask for a width: 4 X widths, but
    // not under 40 pixels.
    const int four = std::max(4 * x, 40);
    struct Case {
        int maximumLength;
        int widthCharacters;
        bool button;
        int minimum;
        int natural;
        int desired;
    };
    // In the first row the maximum of 2 asks for 3 X widths + 13; if that is not above the natural
    // width, natural + 1 wins. With no character counts the 40 pixels stand alone: 40 + 13 = 53,
    // desired 54. A maximum of 999 is a long field, 40 + 26 = 66, and its desired width is held to
    // 120 X widths.
    const std::vector<Case> cases = {
        {2, 2, false, four + 13, four + 13, std::max(3 * x + 13, four + 14)},
        {20, 2, false, four + 26, four + 26, 20 * x + 26},
        {0, 0, false, 53, 53, 54},
        {5, 3, true, four + 26, four + 26, std::max(5 * x + 26, four + 27)},
        {999, 0, false, 66, 66, 120 * x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximumLength);
        com::Retained<qv::Edit> edit = qv::Edit::create(c.maximumLength, com::String(), c.widthCharacters);
        edit->setButton(c.button);
        qv::ItemOfPara::Metrics metrics;
        edit->itemSize(metrics);
        EXPECT_EQ(metrics.minimum, c.minimum);
        EXPECT_EQ(metrics.natural, c.natural);
        EXPECT_EQ(metrics.desired, c.desired);
        EXPECT_EQ(metrics.maximum, metrics.desired);
    }
    // The natural width of a sample field is the sample's.
    com::Retained<qv::Edit> sampled = qv::Edit::create(8, com::String("Melbourne Airport"), 0);
    qv::ItemOfPara::Metrics metrics;
    sampled->itemSize(metrics);
    EXPECT_EQ(metrics.natural, qv::Edit::textFont()->width(com::String("Melbourne Airport")) + 13);
    EXPECT_EQ(metrics.desired, metrics.natural + 1);
}

TEST_F(Edits, InAFieldNarrowerThanItsMessageTheCaretStandsAtTheTextsLeftEdge)
{
    qv::Edit* edit = place(qv::Edit::create(3, com::String(), 0));
    edit->text().setMessage(com::String("A message wider than the field"));
    // The message pushes the left edge of the text past its right edge, which leaves no room for
    // even one character.
    edit->layout(0);
    ASSERT_GT(edit->textLeft(), edit->textRight());
    edit->text().setString(com::String("abc"));
    edit->setFocus();
    edit->text().moveToEnd(false);
    win::Point at;
    edit->origin(at);
    EXPECT_EQ(window->caretPosition(), win::Point(at.x + edit->textLeft(), at.y + 2));
    // All three characters are scrolled out, so the cursor after "c" falls on the left edge and
    // the caret is not moved beyond the field.
    EXPECT_EQ(edit->text().scrollOffset(), 3);
}

TEST_F(Edits, TheTextItsSelectionAndTheMessageAreDrawnInsideTheFieldWhereverItStands)
{
    qv::Edit* edit = focused("Carlton");
    edit->text().setMessage(com::String("VIC"));
    edit->text().moveTo(2, false);
    edit->text().moveTo(5, true);
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, 400, 100);
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    // The bitmap is given a known colour first, so that its initial contents cannot be counted as
    // ink.
    canvas.fillPaper(win::Rect(400, 100));
    // The field is painted away from the bitmap's corner. Anything drawn without the offset then
    // lands outside this rectangle and is counted there.
    const win::Rect field(30, 20, 30 + edit->width(), 20 + edit->height());
    edit->paint(canvas, field.left, field.top);
    int inside = 0, outside = 0, selected = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x) {
            const win::COLORREF pixel = canvas.pixel(x, y);
            if (pixel == theme::named::entryInk.value())
                ++(field.contains(x, y) ? inside : outside);
            // Selection colour is counted between the boundaries 2 and 5 of the unscrolled text,
            // moved by the field's left edge. The limits below are low because the exact number of
            // pixels depends on the font.
            if (pixel == theme::named::entrySelected.value() && x >= field.left + edit->textX(0, 2) &&
                x < field.left + edit->textX(0, 5))
                ++selected;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(selected, 20);
}

// ---- Suggestions ----------------------------------------------------------------------------

TEST(EditHighlights, StretchesAreCutToTheTextAndTouchingOnesMerge)
{
    using Highlighted = qv::Edit::Suggestion::Highlighted;
    using Stretches = std::vector<std::pair<int, int>>;
    // Turns the stretches into pairs of gap and length, which compare and print easily.
    auto stretches = [](const Highlighted& h) {
        Stretches out;
        for (const auto& s : h.stretches())
            out.emplace_back(s.gap, s.length);
        return out;
    };
    // "Darwin" appended after the plain "Mt ": gaps count from the start of the text.
    struct Case {
        const char* name;
        int start;
        int length;
        Stretches expected;
    };
    // The start is relative to "Darwin", which itself begins at 3, so start 1 gives gap 4. Length
    // 10 from start 3 is cut to the 3 letters left. Start -2 with length 4 covers -2 to 2, of
    // which 2 letters lie in the text.
    const std::vector<Case> cases = {
        {"inside", 1, 3, {{4, 3}}},
        {"past the end is cut", 3, 10, {{6, 3}}},
        {"before the start keeps its part inside", -2, 4, {{3, 2}}},
        {"wholly before the start is plain", -5, 3, {}},
        {"beyond the text is plain", 7, 1, {}},
        {"negative length is plain", 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Highlighted h;
        h.append(com::String("Mt "));
        h.appendHighlighted(c.start, c.length, com::String("Darwin"));
        EXPECT_EQ(stretches(h), c.expected);
        EXPECT_EQ(h.text(), com::String("Mt Darwin"));
    }
    Highlighted touching;
    touching.append(com::String("a"));
    touching.appendHighlighted(0, 2, com::String("bc"));
    touching.appendHighlighted(0, 2, com::String("de"));
    touching.appendHighlighted(1, 1, com::String("fg"));
    // "bc" and "de" touch and merge into 4 letters after the gap of "a". The next gap counts from
    // the end of that stretch: 1 for the plain "f", then "g".
    EXPECT_EQ(stretches(touching), (Stretches{{1, 4}, {1, 1}}));
    Highlighted whole;
    whole.appendHighlighted(0, 4, com::String("Kew"));
    EXPECT_TRUE(whole.isFullyHighlighted());
    Highlighted joined;
    joined.appendHighlighted(0, 2, com::String("Ke"));
    // The appended text is highlighted from its first letter, so its 3 letters join the 2 already
    // there. With no gap left, the whole counts as highlighted.
    joined.appendFrom(whole);
    EXPECT_EQ(stretches(joined), (Stretches{{0, 5}}));
    EXPECT_TRUE(joined.isFullyHighlighted());
}

// A page that suggests places starting with what was typed; "Victoria" (value 1) fills a
// further list of its towns when chosen.
struct Places {
    void suggest(qv::Edit* edit, qv::Edit::Suggestions& list)
    {
        ++fills;
        const std::string typed = text(edit);
        for (const char* place : names) {
            // Searching backwards from position 0 can match at the start alone, so this is a
            // prefix test. An empty typed text matches every name.
            if (std::string(place).rfind(typed, 0) != 0)
                continue;
            qv::Edit::Suggestion suggestion;
            // The part already typed is highlighted. A name that was typed in full is therefore
            // highlighted whole, which is what Enter looks for when several rows are shown.
            suggestion.text.appendHighlighted(0, static_cast<int>(typed.size()), com::String(place));
            suggestion.detail.append(com::String("VIC"));
            suggestion.value = std::string(place) == "Victoria" ? 1 : 2;
            list.add(suggestion);
        }
        // Finding no name at all is reported as a problem with the text.
        list.problem = list.count == 0;
    }
    void choose(qv::Edit*, qv::Edit::Suggestions& list, int value, com::Object*)
    {
        chosen.push_back(value);
        if (value != 1)
            return;
        // The towns are given no value, so choosing one is recorded as 0.
        for (const char* town : {"Bendigo", "Ballarat"}) {
            qv::Edit::Suggestion suggestion{com::String(town)};
            list.add(suggestion);
        }
    }
    void returned(qv::Edit*) { ++returns; }
    std::vector<const char*> names = {"Carlton", "Carlton North", "Victoria", "Vermont"};
    std::vector<int> chosen;
    int fills = 0;
    int returns = 0;
};

class Suggesting : public Edits {
protected:
    qv::Edit* suggesting()
    {
        // Setting the text asks for suggestions too, so the closures are bound after the field has
        // been filled and the set-up itself does not reach Places.
        qv::Edit* edit = focused("");
        edit->onSuggest.bind(&places, &Places::suggest);
        edit->onChoose.bind(&places, &Places::choose);
        edit->onReturn.bind(&places, &Places::returned);
        return edit;
    }
    qv::Edit::SuggestionWindow* popup(qv::Edit* edit) { return edit->suggestionWindow(); }

    Places places;
};

TEST_F(Suggesting, ThePopUpOpensUnderTheFieldWithoutTakingTheFocusAndNotForAnExactSingleMatch)
{
    qv::Edit* edit = suggesting();
    type(edit, "Car");
    ASSERT_TRUE(popup(edit));
    EXPECT_EQ(popup(edit)->count(), 2);
    const auto* shown = headless->window(popup(edit)->native());
    win::Point at;
    edit->origin(at);
    // The origin is in client coordinates and is converted in place, as the pop-up's bounds are in
    // screen coordinates.
    window->clientToScreen(at);
    EXPECT_EQ(shown->bounds.x, at.x);
    EXPECT_EQ(shown->bounds.y, at.y + edit->height());
    EXPECT_EQ(shown->bounds.width, edit->width());
    EXPECT_TRUE(shown->spec.popup);
    EXPECT_EQ(headless->focus(), window->native());
    EXPECT_TRUE(edit->hasFocus());

    type(edit, "lton North");  // all of the only suggestion
    pump();
    EXPECT_EQ(popup(edit), nullptr);
    EXPECT_EQ(edit->suggestionCount(), 0);
    // No name starts with "Carlton North!", so suggest() reports a problem.
    type(edit, "!");
    EXPECT_TRUE(edit->problem());
}

TEST_F(Suggesting, EnterChoosesTheFirstOfTwoOnlyWhenItAloneIsMatchedWhole)
{
    struct Case {
        const char* typed;
        const char* after;
        bool returns;
    };
    const std::vector<Case> cases = {
        {"Carlton", "Carlton", true},  // "Carlton" whole, "Carlton North" not: the first
        {"V", "V", true},  // neither whole: closes, the return closure runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Places is shared by the cases. The count of returns starts again for each, while chosen
        // goes on growing: the single 2 checked at the end is from "Carlton", and "V" added
        // nothing.
        places.returns = 0;
        qv::Edit* edit = suggesting();
        type(edit, c.typed);
        ASSERT_TRUE(popup(edit));
        EXPECT_TRUE(edit->keyDown(VK_RETURN));
        pump();
        EXPECT_EQ(text(edit), c.after);
        EXPECT_EQ(popup(edit), nullptr);
        EXPECT_EQ(places.returns, c.returns ? 1 : 0);
    }
    EXPECT_EQ(places.chosen, std::vector<int>{2});
}

TEST_F(Suggesting, UpAndDownStopAtTheEnds)
{
    qv::Edit* edit = suggesting();
    type(edit, "C");
    qv::Edit::SuggestionWindow* shown = popup(edit);
    ASSERT_EQ(shown->count(), 2);
    struct Step {
        int key;
        int highlighted;
    };
    // The list opens with no row highlighted. The first Down goes to row 0, the second to row 1,
    // and further presses stay at the end instead of wrapping round.
    for (const Step& step : std::vector<Step>{{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_DOWN, 1}, {VK_UP, 0}, {VK_UP, 0}}) {
        EXPECT_TRUE(edit->keyDown(step.key));
        EXPECT_EQ(shown->highlighted(), step.highlighted);
    }
    edit->closeSuggestionWindow();
    pump();
    type(edit, "a");
    EXPECT_TRUE(edit->keyDown(VK_UP));
    EXPECT_EQ(popup(edit)->highlighted(), 1);  // from none, Up goes to the last row
}

TEST_F(Suggesting, OnlyAPressHighlightsADragMovesItAndTheReleaseChooses)
{
    qv::Edit* edit = suggesting();
    type(edit, "Ca");
    // Holds the pop-up beyond its closing, so that its handle can still be asked for after the
    // choice.
    com::Retained<qv::Edit::SuggestionWindow> shown = popup(edit);
    const int row = shown->rowHeight();
    // The rows start 2 below the top, so this point is 3 pixels into the second row. Moving there
    // without a press highlights nothing.
    shown->mouseMove(10, 2 + row + 3);
    EXPECT_EQ(shown->highlighted(), -1);
    com::Retained<win::Capture> press = shown->mouseDown(1, 0, 10, 3);
    EXPECT_EQ(shown->highlighted(), 0);
    press->mouseMove(10, 2 + row);  // the top edge of the second row is that row
    EXPECT_EQ(shown->highlighted(), 1);
    press->mouseUp(10, 2 + row);
    pump();
    EXPECT_EQ(text(edit), "Carlton North");
    EXPECT_EQ(popup(edit), nullptr);
    EXPECT_EQ(shown->handle(), 0u);
    // A release outside every row closes without a choice.
    edit->text().setString(com::String("C"));
    shown = popup(edit);
    press = shown->mouseDown(1, 0, 10, 3);
    // y = 500 is far below the two rows, so the release meets none of them.
    press->mouseUp(10, 500);
    pump();
    EXPECT_EQ(popup(edit), nullptr);
    EXPECT_EQ(text(edit), "C");
}

TEST_F(Suggesting, AChoiceThatFillsAFurtherListKeepsThePopUpOpen)
{
    qv::Edit* edit = suggesting();
    type(edit, "Vi");
    ASSERT_TRUE(popup(edit));
    EXPECT_TRUE(edit->keyDown(VK_RETURN));  // the only row: "Victoria"
    pump();
    EXPECT_EQ(text(edit), "Victoria");
    // Choosing "Victoria" had the choose closure add two towns. The same Enter therefore ends at
    // the new list and does not reach the return closure.
    ASSERT_TRUE(popup(edit));
    EXPECT_EQ(popup(edit)->count(), 2);
    EXPECT_EQ(places.returns, 0);
    // The new list starts without a highlight, so Up goes to its last row, "Ballarat".
    EXPECT_TRUE(edit->keyDown(VK_UP));
    EXPECT_TRUE(edit->keyDown(VK_RETURN));
    pump();
    EXPECT_EQ(text(edit), "Ballarat");
    EXPECT_EQ(popup(edit), nullptr);
    EXPECT_EQ(places.chosen, (std::vector<int>{1, 0}));
    EXPECT_EQ(places.returns, 1);  // no further list: Enter goes on to the return closure
    // A choice right after a choice is the same undo step: one undo takes both back.
    edit->keyDown(ControlKey | 'Z');
    EXPECT_EQ(text(edit), "Vi");
}

TEST_F(Suggesting, TheProblemMarkAndTheDetailAreDrawn)
{
    qv::Edit* edit = suggesting();
    type(edit, "Zz");
    ASSERT_TRUE(edit->problem());
    win::Font::DC screen;
    com::Retained<win::Bitmap> bitmap = win::Bitmap::createCompatible(screen, edit->width(), edit->height());
    win::Bitmap::DC dc(bitmap);
    qv::Canvas canvas(dc, nullptr);
    edit->paint(canvas, 0, 0);
    const int after = edit->textX(0, 2);
    // A warning pixel right of the text adds 1 and one to the left of that edge takes off 1000, so
    // a mark that runs into the text pulls the sum down sharply.
    int warning = 0;
    for (int y = 0; y < edit->height(); ++y)
        for (int x = 0; x < edit->width(); ++x)
            warning += canvas.pixel(x, y) == theme::named::entryWarning.value() ? (x >= after ? 1 : -1000) : 0;
    EXPECT_GT(warning, 0);

    // With the message on the right the detail follows the main text.
    edit->setMessageOnRight(true);
    // "Ver" matches "Vermont" alone and not in full, so the pop-up opens.
    edit->text().setString(com::String("Ver"));
    ASSERT_TRUE(popup(edit));
    EXPECT_TRUE(popup(edit)->detailAfterText());
}

}  // namespace
