/*
 * Runs a one-line text field and the pop-up list of suggestions under it. Keys and mouse events
 * become calls on _text, which holds the characters, cursor, selection and scroll offset and
 * reports back through the DidChange and DidMove methods. A change of text is first copied into
 * _display, which measuring and painting read. Then the page's actions run and may fill a list of
 * suggestions, which the field stores and a SuggestionWindow shows from its own copies. A choice
 * in that window goes back into _text and returns as a change of text.
 */
#include "toolkit/qvEdit.h"

#include <algorithm>
#include <cstring>

#include "core/comException.h"
#include "core/comText.h"
#include "platform/WindowMessages.h"
#include "qvTextField.h"
#include "system/comClipboard.h"
#include "toolkit/qvCanvas.h"
#include "toolkit/qvManager.h"
#include "toolkit/qvWindow.h"
#include "ui/themeNamed.h"
#include "ui/winFont.h"
#include "ui/winPen.h"

namespace qv {

namespace {

constexpr int MaskLength = 1000;

// A password field draws this many mask characters ("l" is the round dot of the symbol font)
// in place of its text.
const char* maskCharacters()
{
    static char mask[MaskLength];
    static bool filled = false;
    if (!filled) {
        std::memset(mask, 'l', sizeof mask);
        filled = true;
    }
    return mask;
}

}  // namespace

// ---- Suggestions ----------------------------------------------------------------------------

void Edit::Suggestion::clear()
{
    detail.clear();
    text.clear();
    value = 0;
    object.clear();
}

void Edit::Suggestion::assign(const Suggestion& other)
{
    if (&other == this)
        return;
    detail.assign(other.detail);
    text.assign(other.text);
    value = other.value;
    object = other.object.get();
}

bool Edit::Suggestion::sameAs(const Suggestion& other) const
{
    return text.equals(other.text) && detail.equals(other.detail) && value == other.value &&
        object.get() == other.object.get();
}

void Edit::Suggestions::add(const Suggestion& suggestion)
{
    // Three kinds of suggestion are dropped silently: one too many, one without text, and one
    // equal to an earlier entry in text, detail, value and object.
    if (count == MaximumSuggestions || suggestion.text.text().isEmpty())
        return;
    for (int i = 0; i < count; ++i) {
        if (items[i].sameAs(suggestion))
            return;
    }
    items[count++].assign(suggestion);
}

void Edit::Suggestions::clear()
{
    while (count > 0)
        items[--count].clear();
}

void Edit::Suggestions::removeLast()
{
    if (count > 0)
        items[--count].clear();
}

// ---- Creation -------------------------------------------------------------------------------

win::Font* Edit::textFont() { return win::Font::plain(1000); }
win::Font* Edit::messageFont() { return win::Font::bold(1000); }
win::Font* Edit::maskFont() { return win::Font::windings(1000); }

Edit::Edit(int maximumLength, const com::String& sample, int widthCharacters)
    : _maximumWidthCharacters(maximumLength), _widthCharacters(widthCharacters), _sample(sample),
      _maximumLength(maximumLength), _text(this, maximumLength)
{
    prepare();
}

Edit::Edit(com::EditText& shared, const com::String& sample, int widthCharacters)
    : _maximumWidthCharacters(shared.maximumLength()), _widthCharacters(widthCharacters), _sample(sample),
      _maximumLength(shared.maximumLength()), _text(this, shared)
{
    prepare();
}

Edit* Edit::create(int maximumLength, const com::String& sample, int widthCharacters)
{
    return com::autorelease(new Edit(maximumLength, sample, widthCharacters));
}

Edit* Edit::createForText(com::EditText& text, const com::String& sample, int widthCharacters)
{
    return com::autorelease(new Edit(text, sample, widthCharacters));
}

void Edit::prepare()
{
    // Very small widths are rounded up: a maximum of 1 or 2 characters is measured as 3, a width
    // of 1 to 3 as 4. _maximumLength is untouched, so the limit on the text of a field for 2
    // characters stays 2. A width of 0 stays 0, which itemSize reads as the width of the sample.
    if (_maximumWidthCharacters == 1 || _maximumWidthCharacters == 2)
        _maximumWidthCharacters = 3;
    if (_widthCharacters >= 1 && _widthCharacters <= 3)
        _widthCharacters = 4;
    win::Font* font = textFont();
    _baselineOffset = font->ascent() + 2;
    _belowBaseline = font->descent() + 2;
    _display.assign(static_cast<size_t>(_maximumLength) + 1, '\0');
    refreshDisplay();
    maskCharacters();
}

void Edit::dealloc()
{
    closeSuggestionWindow();
    _suggestionWindow.clear();
    for (Suggestion& suggestion : _suggestions)
        suggestion.clear();
    onButton.clear();
    onChange.clear();
    onReturn.clear();
    onSuggest.clear();
    onChoose.clear();
    Field::dealloc();
}

// Must run before anything measures or paints a changed text: textX, positionAt, updateCaret and
// paint take the characters from _display and _displayLength, not from _text.
void Edit::refreshDisplay() { _displayLength = _text.copyText(_display.data(), _maximumLength); }

// ---- Setters --------------------------------------------------------------------------------

namespace {

// Stores a new value; false when it equals the old one.
bool changes(bool& flag, bool value)
{
    if (flag == value)
        return false;
    flag = value;
    return true;
}

}  // namespace

void Edit::setSuggest(bool suggest)
{
    // Goes through textDidChange so that the list opens or closes at once; onChange therefore also
    // runs, although the text is the same.
    if (changes(_suggest, suggest))
        textDidChange();
}

void Edit::setMessageOnRight(bool onRight)
{
    if (!changes(_messageOnRight, onRight))
        return;
    layoutMessage();
    if (!_text.message().isEmpty()) {
        repaint();
        if (hasFocus())
            updateCaret();
    }
}

void Edit::setPassword(bool password)
{
    if (changes(_password, password))
        repaint();
}

void Edit::setReadOnly(bool readOnly)
{
    if (changes(_readOnly, readOnly))
        repaint();
}

void Edit::setButton(bool button)
{
    if (!changes(_button, button))
        return;
    layoutMessage();
    repaint();
}

// ---- Measuring and layout -------------------------------------------------------------------

void Edit::itemSize(Metrics& out)
{
    // Works out the widths in multiples of a capital X: minimum never exceeds natural, and desired
    // ends at least one above natural. With an X 8 wide, a sample 60 wide, _widthCharacters 10 and
    // _maximumWidthCharacters 20, minimum and natural both come to 80 plus two ButtonWidths, and
    // desired to 160 plus two.
    win::Font* font = textFont();
    const int x = font->width('X');
    int natural = font->width(_sample);
    int minimum = _widthCharacters == 0 ? natural : std::max(_widthCharacters, 4) * x;
    minimum = std::max(minimum, 40);
    natural = std::max(natural, minimum);
    int desired = _maximumWidthCharacters * x;
    natural += ButtonWidth;
    // Long fields and fields with a button get room for both the button and the caret.
    if (_button || _maximumWidthCharacters > 10) {
        minimum += 2 * ButtonWidth;
        desired += 2 * ButtonWidth;
        natural += ButtonWidth;
    } else {
        minimum += ButtonWidth;
        desired += ButtonWidth;
    }
    desired = std::min(desired, 120 * x);
    if (desired <= natural)
        desired = natural + 1;
    out.desired = desired;
    out.minimum = minimum;
    out.natural = natural;
    out.maximum = desired;
}

void Edit::measure()
{
    win::Font* font = textFont();
    _baselineOffset = font->ascent() + 2;
    _belowBaseline = font->descent() + 2;
    Metrics metrics;
    itemSize(metrics);
    _width = metrics.natural;
    layoutMessage();
}

void Edit::layout(int available)
{
    Metrics metrics;
    itemSize(metrics);
    // The field may come out wider than the room offered: with minimum 120 and desired 300, 500
    // available gives 300, 200 gives 200 and 50 gives 120.
    _width = available > metrics.desired ? metrics.desired : std::max(available, metrics.minimum);
    layoutMessage();
}

void Edit::layoutMessage()
{
    // Splits _width between message, text and button, in positions from the field's left edge; it
    // must run whenever one of these changes. In a field 200 wide without a button, a message 40
    // wide and a gap of 5 give a text room of 48 to 198 with the message on the left, and 3 to 153
    // with it on the right.
    const com::String& message = _text.message();
    if (message.isEmpty()) {
        _messageWidth = _messageGap = 0;
    } else {
        _messageWidth = messageFont()->width(message);
        _messageGap = messageFont()->spaceWidth();
    }
    _textLeft = _messageOnRight ? 3 : _messageWidth + _messageGap + 3;
    _textRight = _width - 2;
    if (_button)
        _textRight -= ButtonWidth;
    if (_messageOnRight)
        _textRight -= _messageWidth + _messageGap;
}

// ---- Text positions -------------------------------------------------------------------------

int Edit::textX(int first, int index)
{
    // first is the scroll offset, the first character shown. An index scrolled out on the left
    // gives the left edge of the text; on the right the result may lie beyond _textRight.
    if (index <= first)
        return _textLeft;
    if (_password)
        return _textLeft + (index - first) * maskFont()->width('l');
    return _textLeft + textFont()->width(_display.data() + first, index - first);
}

int Edit::positionAt(int x)
{
    if (_displayLength == 0)
        return 0;
    const int first = std::clamp(_text.scrollOffset(), 0, _displayLength);
    // Left of the text a drag scrolls back one character at a time.
    if (x < _textLeft)
        return std::max(first - 1, 0);
    const int end = textX(first, _displayLength);
    if (x >= end)
        return _displayLength;
    const int limit = std::min(x, _textRight);
    int answer;
    if (end <= _textLeft || limit <= _textLeft) {
        answer = first;
    } else {
        // Guesses the index as if all characters were equally wide, then steps to the real
        // character under the point and takes its nearer edge. With mask characters 10 wide, eight
        // of them shown from 3, x 37 guesses 3 (8 * 34 / 80); character 3 spans 33 to 43, so the
        // answer is 3, while x 39 gives 4.
        int g = first + (_displayLength - first) * (limit - _textLeft) / (end - _textLeft);
        if (textX(first, g) > limit) {
            while (g > first && textX(first, g) > limit)
                --g;
            answer = limit - textX(first, g) < textX(first, g + 1) - limit ? g : g + 1;
        } else {
            while (g < _displayLength && textX(first, g + 1) <= limit)
                ++g;
            if (g >= _displayLength)
                answer = _displayLength;
            else
                answer = limit - textX(first, g) <= textX(first, g + 1) - limit ? g : g + 1;
        }
    }
    // Right of the text's room a drag scrolls on one character at a time.
    if (x > _textRight && answer < _displayLength)
        ++answer;
    return answer;
}

// ---- Caret ----------------------------------------------------------------------------------

void Edit::updateCaret()
{
    if (!isEnabled())
        return;
    const int cursor = _text.cursor();
    if (cursor < 0)
        throw e::Assertion("cursor>=0", __FILE__, __LINE__);
    // Brings the cursor into view by moving the scroll offset in steps of five characters.
    // Scrolled to 12 with the cursor at 4, the offset goes to 7 and then 2. Painting starts at the
    // same offset, so a change of it needs a repaint.
    int first = std::clamp(_text.scrollOffset(), 0, _displayLength);
    if (cursor < first) {
        repaint();
        while (first > cursor)
            first -= 5;
        first = std::max(first, 0);
        _text.setScrollOffset(first);
    }
    int caretWidth = 2;
    // In overtype mode the caret covers the character that the next key replaces; at the end of
    // the text there is none, and it stays a bar of 2.
    if (_overtype && cursor < _displayLength)
        caretWidth = _password ? maskFont()->width('l') : textFont()->width(_display[static_cast<size_t>(cursor)]);
    createCaret(caretWidth, _baselineOffset);
    int x = textX(first, cursor);
    if (x > _textRight - caretWidth) {
        repaint();
        // Five characters leave on the left at a time until the caret fits before _textRight; the
        // offset never passes the cursor.
        while (x > _textRight - caretWidth) {
            if (first + 5 > cursor) {
                // Too narrow for even one character before the caret: it stands at the text's
                // left edge, never over a message on the left.
                first = cursor;
                x = _textLeft;
                break;
            }
            first += 5;
            x = textX(first, cursor);
        }
        _text.setScrollOffset(first);
    }
    setCaretPosition(x, 2);
}

// ---- Painting -------------------------------------------------------------------------------

void Edit::paint(Canvas& canvas, int x0, int y0)
{
    using namespace theme::named;
    Canvas::Push push(canvas, isEnabled() ? &entry : &entryInactive, &entryInk, false);
    const win::Rect field(x0, y0, x0 + _width, y0 + height());
    canvas.fillPaper(field);
    canvas.drawTopLeftEdge(field, entryShadow.pen());
    win::Rect clip = field;
    int textRight = _width - 2;
    if (_button) {
        canvas.drawEllipsis(x0 + _width - 7, y0 + _baselineOffset / 2, entryInk.value());
        clip.right -= ButtonWidth;
        textRight -= ButtonWidth;
    }
    // Text is drawn clipped to the field, at positions from its top-left corner.
    const int baseline = _baselineOffset;
    const com::String& message = _text.message();
    if (!message.isEmpty()) {
        win::ApplyFont font(canvas, messageFont());
        if (_messageOnRight) {
            canvas.drawTextClipped(textRight - _messageWidth - _messageGap, baseline, message, clip);
            clip.right -= _messageWidth + _messageGap;
        } else {
            canvas.drawTextClipped(3, baseline, message, clip);
        }
    }
    const int first = std::clamp(_text.scrollOffset(), 0, _displayLength);
    const char* characters = _password ? maskCharacters() : _display.data();
    {
        win::ApplyFont font(canvas, _password ? maskFont() : textFont());
        int s = 0, e = 0;
        // The selection shows only while the field has the focus. The text is drawn in up to three
        // pieces: with 8 characters shown from 0 and 2 to 5 selected, first characters 0 and 1,
        // then 5 to 7, and last 2 to 4 over a filled box in the partner colours. The box is filled
        // after its neighbours are drawn and covers any part of them that reaches into it.
        if (_displayLength > 0 && _text.selectionRange(s, e) && s != e && hasFocus()) {
            const int boxLeft = std::max(textX(first, s), 0);
            const int boxRight = std::min(textX(first, e), _width);
            if (s > first)
                canvas.drawTextClipped(_textLeft, baseline, characters + first, s - first, clip);
            const int after = std::max(e, first);
            if (after < _displayLength)
                canvas.drawTextClipped((e <= first ? _textLeft : boxRight), baseline, characters + after,
                                       _displayLength - after, clip);
            if (e > first) {
                Canvas::Push selected(canvas, &entry, &entryInk, true);
                canvas.fillPaper(win::Rect(x0 + boxLeft, y0 + 2, x0 + boxRight, y0 + height() - 2));
                // With the start scrolled out, the piece begins at the first shown character:
                // shown from 3 with 1 to 5 selected, characters 3 and 4 stand at _textLeft.
                const int from = std::max(s, first);
                canvas.drawTextClipped((s < first ? _textLeft : boxLeft), baseline, characters + from, e - from, clip);
            }
        } else if (_displayLength > first) {
            canvas.drawTextClipped(_textLeft, baseline, characters + first, _displayLength - first, clip);
        }
    }
    if (_problem) {
        Canvas::Push warning(canvas, &entry, &entryWarning, false);
        win::ApplyFont font(canvas, textFont());
        const int at = _displayLength > 0 ? textX(first, _displayLength) : _textLeft;
        canvas.drawTextClipped(at, baseline, "!!!", 3, clip);
    }
}

// ---- Keys -----------------------------------------------------------------------------------

bool Edit::keyDown(int key)
{
    using namespace platform;
    // The actions run from here may release the field; keep holds it until the method returns.
    com::Retained<Edit> keep(this);
    const bool shift = (key & ShiftKey) != 0;
    bool handled = false;
    if (textfield::clipboardKey(*this, key, editable(), handled))
        return handled;
    switch (key) {
    case VK_BACK:
    case ShiftKey | VK_BACK:
        if (!editable())
            return false;
        _text.backspace();
        return true;
    case VK_RETURN: returnPressed(); return true;
    case ControlKey | VK_RETURN: pressButton(); return true;
    case VK_HOME:
    case ShiftKey | VK_HOME: _text.moveToStart(shift); return true;
    case VK_END:
    case ShiftKey | VK_END: _text.moveToEnd(shift); return true;
    case VK_LEFT:
    case ShiftKey | VK_LEFT: _text.moveLeft(shift); return true;
    case VK_RIGHT:
    case ShiftKey | VK_RIGHT: _text.moveRight(shift); return true;
    case ControlKey | VK_LEFT:
    case ControlKey | ShiftKey | VK_LEFT: _text.wordLeft(shift); return true;
    case ControlKey | VK_RIGHT:
    case ControlKey | ShiftKey | VK_RIGHT: _text.wordRight(shift); return true;
    case VK_UP: highlightPreviousSuggestion(); return true;
    case VK_DOWN: highlightNextSuggestion(); return true;
    case VK_INSERT: toggleOvertype(); return true;
    case ControlKey | 'A': selectAll(); return true;
    case ControlKey | 'Z':
    case AltKey | VK_BACK:
        if (!editable())
            return false;
        undo();
        return true;
    case ControlKey | ShiftKey | 'Z':
        if (!editable())
            return false;
        redo();
        return true;
    case ControlKey | 'H': clearCaret(); return true;
    default: return false;
    }
}

bool Edit::character(char c)
{
    // A read-only field swallows typed characters by answering true, while a character that is not
    // typeable is left to the caller.
    if (!com::isTypeable(c))
        return false;
    if (_readOnly)
        return true;
    com::Retained<Edit> keep(this);
    if (_overtype)
        _text.typeOverwrite(c);
    else
        _text.typeInsert(c);
    return true;
}

void Edit::toggleOvertype()
{
    _overtype = !_overtype;
    caretDidMove();
}

void Edit::pressButton()
{
    if (_button && !onButton.isEmpty()) {
        com::Retained<Edit> keep(this);
        onButton.call(this);
    }
}

void Edit::returnPressed()
{
    com::Retained<Edit> keep(this);
    if (_suggestionWindow) {
        // Choosing may close the window and clear _suggestionWindow, so a local reference keeps it
        // alive through the call. True means that the choice brought further suggestions into the
        // window, and then onReturn is not run; when the window closes, with or without a choice,
        // it is.
        com::Retained<SuggestionWindow> window = _suggestionWindow;
        if (window->chooseHighlighted())
            return;
    }
    onReturn.call(this);
}

// ---- Clipboard and editing commands ---------------------------------------------------------

void Edit::copy()
{
    // Without a selection the whole text is copied. A password field puts an empty text on the
    // clipboard, so the former content is still replaced.
    com::Clipboard clipboard(nativeWindow());
    clipboard.empty();
    // A password never leaves the field.
    if (_password)
        clipboard.setText(com::String());
    else
        clipboard.setText(_text.hasSelection() ? _text.selectedText() : _text.text());
}

void Edit::cut()
{
    copy();
    if (!_readOnly && _text.hasSelection())
        _text.backspace();
}

void Edit::deleteSelection()
{
    if (_text.hasSelection())
        _text.backspace();
    else if (_text.cursor() < _text.length())
        _text.deleteForward();
}

void Edit::paste()
{
    com::String text;
    {
        // The block ends the Clipboard object before insert sets off the page's actions, which may
        // use the clipboard themselves.
        com::Clipboard clipboard;
        if (!clipboard.getText(text))
            text = com::String();
    }
    std::string kept(text.cString() != nullptr ? text.cString() : "", static_cast<size_t>(text.length()));
    // Characters that cannot be typed are replaced and not dropped, so the count stays the same
    // and a rejected character between two words still leaves a space there.
    for (char& c : kept) {
        if (!com::isTypeable(c))
            c = ' ';
    }
    com::Retained<Edit> keep(this);
    _text.insert(kept.data(), static_cast<int>(kept.size()));
}

// ---- Focus and hit tests --------------------------------------------------------------------

void Edit::didGetFocus()
{
    updateCaret();
    _text.selectAll();
    if (_button || _text.hasSelection())
        repaint();
    updateSuggestionWindow();
}

bool Edit::firstFocus(Glyph*& out)
{
    if (!mayTakeFocus())
        return false;
    out = this;
    return true;
}

bool Edit::focusRect(win::Rect& out)
{
    win::Point at;
    origin(at);
    out = win::Rect(at, win::Size(_width, height()));
    return true;
}

Glyph* Edit::glyphAt(int x, int y)
{
    if (isEnabled() && x >= 0 && x < _width && y >= 0 && y < height())
        return this;
    return nullptr;
}

// ---- Mouse ----------------------------------------------------------------------------------

bool Edit::overMessage(int x)
{
    if (_text.message().isEmpty())
        return false;
    // With the message on the right this also holds over the button, so callers must test the
    // button first.
    if (_messageOnRight)
        return x >= _width - (_button ? ButtonWidth : 0) - _messageWidth - _messageGap;
    return x <= _messageWidth + 2;
}

void Edit::setCursor(int x, int y)
{
    if (_button && x >= _width - ButtonWidth)
        win::Window::showCursor(HandCursor);
    else if (overMessage(x))
        win::Window::showCursor(ArrowCursor);
    else
        win::Window::showCursor(IBeamCursor);
}

Glyph::Capture* Edit::mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    const bool pressOnButton = _button && x >= _width - ButtonWidth;
    const bool onMessage = !pressOnButton && overMessage(x);
    com::Retained<Edit> keep(this);
    if (button == 1) {
        // A click on the message only brings the focus (which selects all).
        if (onMessage) {
            setFocus();
            return nullptr;
        }
        Capture* capture = com::autorelease(new Capture(this, support, pressOnButton));
        // The focus comes first: gaining it selects the whole text, and moveTo then replaces that
        // selection with the clicked position. The other way round the click would leave
        // everything selected.
        setFocus();
        if (!pressOnButton)
            _text.moveTo(positionAt(x), false);
        return capture;
    }
    if (button == 2) {
        const bool overText = !pressOnButton && !onMessage;
        Context* context = com::autorelease(new Context(this, support, overText));
        setFocus();
        if (overText) {
            const int at = positionAt(x);
            int s = 0, e = 0;
            // A click inside the selection, its two ends included, keeps it for the menu: with 2
            // to 5 selected, position 4 keeps it and 7 moves the caret there.
            if (!(_text.selectionRange(s, e) && s != e && at >= s && at <= e))
                _text.moveTo(at, false);
        }
        return context;
    }
    return nullptr;
}

Glyph::Capture* Edit::mouseDoubleClick(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y)
{
    if (button != 1)
        return mouseDown(support, button, keyFlags, x, y);
    return com::autorelease(new DoubleClick(this, support, x, y));
}

bool Edit::Capture::setCursor(int x, int y)
{
    if (!_onButton)
        win::Window::showCursor(IBeamCursor);
    else if (x >= _edit->width() - ButtonWidth && x < _edit->width() && y >= 0 && y < _edit->height())
        win::Window::showCursor(HandCursor);
    else
        win::Window::showCursor(ArrowCursor);
    return true;
}

void Edit::Capture::mouseMove(int x, int y)
{
    // Dragging extends the selection from where the mouse went down; a press on the field's button
    // selects nothing.
    if (!_onButton)
        _edit->_text.moveTo(_edit->positionAt(x), true);
}

void Edit::Capture::mouseUp(int x, int y)
{
    // The button acts on release, and only when the mouse is still over it: moving off before
    // letting go cancels the press.
    if (!_onButton)
        _edit->_text.moveTo(_edit->positionAt(x), true);
    else if (x >= _edit->width() - ButtonWidth && x < _edit->width() && y >= 0 && y < _edit->height())
        _edit->pressButton();
}

bool Edit::Context::setCursor(int x, int y)
{
    win::Window::showCursor(_overText ? IBeamCursor : ArrowCursor);
    return true;
}

void Edit::Context::mouseUp(int x, int y) { textfield::runContextMenu(*_edit, *this, x, y); }

bool Edit::DoubleClick::setCursor(int x, int y)
{
    win::Window::showCursor(IBeamCursor);
    return true;
}

// ---- The text's notifications ---------------------------------------------------------------

void Edit::messageDidChange()
{
    layoutMessage();
    repaint();
    if (hasFocus())
        updateCaret();
}

void Edit::caretDidMove()
{
    if (hasFocus())
        updateCaret();
}

void Edit::selectionDidChange()
{
    repaint();
    if (hasFocus())
        updateCaret();
}

void Edit::textDidChange()
{
    // onChange may release the field or change the text again, so keep holds the field, and
    // onSuggest runs after it on the text as onChange left it.
    com::Retained<Edit> keep(this);
    Suggestions list(this);
    refreshDisplay();
    repaint();
    if (hasFocus())
        updateCaret();
    onChange.call(this);
    fillSuggestions(list);
}

void Edit::chosenTextDidChange(int value, com::Object* object)
{
    com::Retained<Edit> keep(this);
    Suggestions list(this);
    refreshDisplay();
    repaint();
    if (hasFocus())
        updateCaret();
    // onChoose takes the place of both onChange and onSuggest and may fill the list with follow-up
    // suggestions. If it adds some, updateSuggestionWindow refills the open window; an empty list
    // closes it. Without onChoose, or when the chosen text is empty, the choice counts as typing.
    if (!onChoose.isEmpty() && !_text.isEmpty()) {
        _problem = false;
        _suggestionCount = 0;
        onChoose.call(this, list, value, object);
        takeSuggestions(list);
        updateSuggestionWindow();
    } else {
        onChange.call(this);
        fillSuggestions(list);
    }
}

// ---- Suggestions ----------------------------------------------------------------------------

void Edit::takeSuggestions(const Suggestions& list)
{
    _problem = list.problem;
    _suggestionCount = list.count;
    for (int i = 0; i < MaximumSuggestions; ++i) {
        if (i < list.count)
            _suggestions[i].assign(list.items[i]);
        else
            _suggestions[i].clear();
    }
    // What was typed is all of the only suggestion: nothing is left to offer.
    if (_suggestionCount == 1 && _suggestions[0].text.isFullyHighlighted())
        _suggestionCount = 0;
}

void Edit::fillSuggestions(Suggestions& list)
{
    // Starts from nothing, so a field that may not suggest or has become empty also loses its old
    // suggestions and its problem mark, and the window closes.
    _problem = false;
    _suggestionCount = 0;
    if (_suggest && !onSuggest.isEmpty() && !_text.isEmpty()) {
        onSuggest.call(this, list);
        takeSuggestions(list);
    }
    updateSuggestionWindow();
}

void Edit::refreshSuggestions()
{
    Suggestions list(this);
    repaint();
    fillSuggestions(list);
}

void Edit::updateSuggestionWindow()
{
    Manager* manager = findManager();
    Window* window = manager != nullptr ? manager->window() : nullptr;
    // The window needs suggestions, the focus and a native parent; when one of them is gone it is
    // closed. It stands with its top-left corner at the field's bottom-left, in screen
    // coordinates.
    if (_suggestionCount > 0 && hasFocus() && window != nullptr && window->handle() != 0) {
        win::Point at;
        origin(at);
        window->clientToScreen(at);
        at.y += height();
        if (_suggestionWindow)
            _suggestionWindow->reposition(at);
        else
            _suggestionWindow =
                SuggestionWindow::create(window, this, at, win::Rect(3, 2, 2, 2), _width, textFont(), messageFont());
        return;
    }
    closeSuggestionWindow();
}

void Edit::suggestionWindowDidClose(SuggestionWindow* window)
{
    // A window that was already replaced must not clear the reference to its successor.
    if (window == _suggestionWindow.get())
        _suggestionWindow.clear();
}

void Edit::closeSuggestionWindow()
{
    if (!_suggestionWindow)
        return;
    // Closing comes back through didDetach and suggestionWindowDidClose, which clears
    // _suggestionWindow; the local reference keeps the window until sendClose returns. A window
    // without a native handle cannot be closed that way and is just let go.
    com::Retained<SuggestionWindow> window = _suggestionWindow;
    if (window->handle() != 0)
        window->sendClose();
    else
        _suggestionWindow.clear();
}

void Edit::highlightNextSuggestion()
{
    if (_suggestionWindow)
        _suggestionWindow->highlightNext();
}

void Edit::highlightPreviousSuggestion()
{
    if (_suggestionWindow)
        _suggestionWindow->highlightPrevious();
}

// ---- The pop-up -----------------------------------------------------------------------------

Edit::SuggestionWindow::SuggestionWindow(Edit* edit, win::Point position, win::Rect margins, int width,
                                         win::Font* textFont, win::Font* matchFont)
    : _edit(edit), _textFont(textFont), _matchFont(matchFont), _margins(margins), _position(position), _width(width)
{
    setActivateOnClick(false);
    _detailAfterText = edit->_messageOnRight;
    // copyItems sets _count, which the height needs; the 4 is an edge of 2 above and 2 below the
    // rows. With a text height of 16 and margins of 2, a row takes 20 and three rows make a window
    // 64 high.
    copyItems();
    _rowHeight = margins.top + textFont->height() + margins.bottom;
    _height = _rowHeight * _count + 4;
}

Edit::SuggestionWindow* Edit::SuggestionWindow::create(win::Window* parent, Edit* edit, win::Point position,
                                                       win::Rect margins, int width, win::Font* textFont,
                                                       win::Font* matchFont)
{
    SuggestionWindow* window =
        com::autorelease(new SuggestionWindow(edit, position, margins, width, textFont, matchFont));
    window->win::Window::create(parent, com::String(), width, window->_height, position.x, position.y);
    return window;
}

void Edit::SuggestionWindow::dealloc()
{
    _edit.clear();
    for (Suggestion& item : _items)
        item.clear();
    _textFont.clear();
    _matchFont.clear();
    win::Window::dealloc();
}

void Edit::SuggestionWindow::adjustCreateParams(CreateParams& params)
{
    popupCreateParams(params);
    // Without this style a quick second click arrives as an ordinary press, which mouseDown
    // handles like the first.
    params.classStyle &= ~win::CS_DBLCLKS;
    // The field keeps the keyboard focus.
    params.showCommand = platform::SW_SHOWNOACTIVATE;
}

void Edit::SuggestionWindow::copyItems()
{
    _count = _edit->_suggestionCount;
    for (int i = 0; i < MaximumSuggestions; ++i) {
        if (i < _count)
            _items[i].assign(_edit->_suggestions[i]);
        else
            _items[i].clear();
    }
}

void Edit::SuggestionWindow::reposition(win::Point position)
{
    // Clearing _closeAfterChoice tells chooseHighlighted or chooseAt, which may still be running,
    // that the choice brought new suggestions and the window stays open.
    _closeAfterChoice = false;
    _highlighted = -1;
    copyItems();
    _position = position;
    _height = _count * _rowHeight + 4;
    setBounds(position.x, position.y, _width, _height);
    invalidate();
}

void Edit::SuggestionWindow::setHighlighted(int row)
{
    if (row == _highlighted)
        return;
    _highlighted = row;
    invalidate();
}

void Edit::SuggestionWindow::highlightNext()
{
    if (_highlighted < _count - 1)
        setHighlighted(_highlighted + 1);
}

void Edit::SuggestionWindow::highlightPrevious()
{
    // With three rows and none highlighted, Up goes to row 2 and Down to row 0; at the first and
    // last row the highlight stays.
    if (_highlighted < 0)
        setHighlighted(_count - 1);
    else if (_highlighted > 0)
        setHighlighted(_highlighted - 1);
}

void Edit::SuggestionWindow::choose(int row)
{
    // The field's handling of the choice refills this window (clearing closeAfterChoice) or
    // closes it.
    Suggestion& item = _items[row];
    // Object and text are copied out first, because a refill through reposition overwrites _items
    // while setChosenText is running.
    com::Retained<com::Object> object = item.object.get();
    com::String text = item.text.text();
    _edit->_text.setChosenText(text, item.value, object);
}

bool Edit::SuggestionWindow::chooseHighlighted()
{
    com::Retained<SuggestionWindow> keep(this);
    int row = _highlighted;
    // With no row highlighted, a clear choice is still taken: the only row, or the first when it
    // is fully highlighted and the second is not. With all of "Ann" highlighted and only three
    // letters of "Anna" below it, row 0 is taken. Otherwise the window closes and the answer is
    // false.
    if (row < 0) {
        if (_count == 1)
            row = 0;
        else if (_count >= 2 && _items[0].text.isFullyHighlighted() && !_items[1].text.isFullyHighlighted())
            row = 0;
    }
    if (row < 0) {
        if (handle() != 0)
            sendClose();
        return false;
    }
    // Assumed until reposition clears it during choose: if it is still set afterwards, the choice
    // brought no further suggestions, so the window closes and the answer is false.
    _closeAfterChoice = true;
    choose(row);
    _edit->_suggestionCount = 0;
    if (_closeAfterChoice && handle() != 0)
        sendClose();
    return !_closeAfterChoice;
}

void Edit::SuggestionWindow::chooseAt(int x, int y)
{
    com::Retained<SuggestionWindow> keep(this);
    _closeAfterChoice = true;
    int row = -1;
    if (rowAt(x, y, row)) {
        choose(row);
        _edit->_suggestionCount = 0;
    }
    if (_closeAfterChoice && handle() != 0)
        sendClose();
}

bool Edit::SuggestionWindow::rowAt(int x, int y, int& row) const
{
    row = -1;
    if (x < _margins.left || x >= _width - _margins.right || _count == 0)
        return false;
    // Rows are hit where they are painted: the first one from y 2.
    const int offset = y - 2;
    // The sign is tested before dividing, since integer division turns -1 / 20 into 0 and would
    // hit the first row. With three rows 20 high, y 2 to 21 is row 0, y 61 is row 2 and y 62 is
    // none.
    if (offset < 0 || offset / _rowHeight >= _count)
        return false;
    row = offset / _rowHeight;
    return true;
}

void Edit::SuggestionWindow::hover(int x, int y)
{
    int row = -1;
    // The result can be ignored: rowAt sets row to -1 on failure, which removes the highlight.
    rowAt(x, y, row);
    setHighlighted(row);
}

bool Edit::SuggestionWindow::keyDown(int key)
{
    if (key != platform::VK_ESCAPE)
        return false;
    sendClose();
    return true;
}

bool Edit::SuggestionWindow::setCursor(int hitTest, int x, int y)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return false;
    showCursor(HandCursor);
    return true;
}

bool Edit::SuggestionWindow::Capture::setCursor(int x, int y)
{
    win::Window::showCursor(HandCursor);
    return true;
}

win::Capture* Edit::SuggestionWindow::mouseDown(int button, unsigned keyFlags, int x, int y)
{
    if (button != 1)
        return nullptr;
    Capture* capture = com::autorelease(new Capture(this));
    hover(x, y);
    return capture;
}

void Edit::SuggestionWindow::mouseLeave() { setHighlighted(-1); }

void Edit::SuggestionWindow::didDetach()
{
    // The field drops its reference here, so that the next suggestions create a new window.
    if (_edit)
        _edit->suggestionWindowDidClose(this);
}

int Edit::SuggestionWindow::drawHighlighted(win::Canvas& canvas, int x, int baseline,
                                            const Suggestion::Highlighted& text)
{
    const char* characters = text.text().cString();
    int at = 0;
    // Each stretch is a gap in the plain font followed by a match in the match font, both counted
    // in characters. For "Johnson" with one stretch of gap 0 and length 4, "John" is drawn as the
    // match and "son" as the rest. x moves on by the width in the font used, and the final x is
    // returned for what follows on the row.
    for (const Suggestion::Highlight& stretch : text.stretches()) {
        canvas.selectFont(_textFont.get());
        canvas.drawText(x, baseline, characters + at, stretch.gap);
        x += _textFont->width(characters + at, stretch.gap);
        at += stretch.gap;
        canvas.selectFont(_matchFont.get());
        canvas.drawText(x, baseline, characters + at, stretch.length);
        x += _matchFont->width(characters + at, stretch.length);
        at += stretch.length;
    }
    canvas.selectFont(_textFont.get());
    const int rest = text.text().length() - at;
    if (rest > 0) {
        canvas.drawText(x, baseline, characters + at, rest);
        x += _textFont->width(characters + at, rest);
    }
    return x;
}

void Edit::SuggestionWindow::paintRows(win::Canvas::DC& dc)
{
    using namespace theme::named;
    qv::Canvas canvas(dc, nullptr);
    Canvas::Push push(canvas, &entry, &entryInk, false);
    const win::Rect client(_width, _height);
    canvas.fillPaper(client);
    canvas.frameShadow(client);
    const int blank = _textFont->spaceWidth();
    for (int i = 0; i < _count; ++i) {
        const Suggestion& item = _items[i];
        const int top = 2 + i * _rowHeight;
        const int baseline = _margins.top + 2 + _textFont->ascent() + i * _rowHeight;
        const bool highlighted = i == _highlighted;
        canvas.setSelected(highlighted);
        if (highlighted)
            canvas.fillPaper(win::Rect(0, top, _width, top + _rowHeight));
        int x = _margins.left;
        const bool detail = !item.detail.text().isEmpty();
        if (detail && !_detailAfterText) {
            canvas.setInk(&entrySuggestion);
            x = drawHighlighted(canvas, x, baseline, item.detail) + blank;
            // The ink must be set back: the text drawn next uses whatever ink is current.
            canvas.setInk(&entryInk);
        }
        x = drawHighlighted(canvas, x, baseline, item.text);
        if (detail && _detailAfterText) {
            canvas.setInk(&entrySuggestion);
            drawHighlighted(canvas, x + blank, baseline, item.detail);
            canvas.setInk(&entryInk);
        }
        canvas.setSelected(false);
    }
}

}  // namespace qv
