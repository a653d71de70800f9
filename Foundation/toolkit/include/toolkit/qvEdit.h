// The single-line edit field and its suggestions.
//
// qv::Edit shows a com::EditText, of which it is the owner: every change of characters, cursor,
// selection, undo and redo, the case mode, the allowed characters and the maximum length are the
// text's; the field draws it, scrolls it, places the caret, turns keys and mouse gestures into
// the text's operations and hears its changes back. A field made for an entry's text shares that
// text's content, so the page and the field see one text. Typed and pasted characters are kept to
// printable ASCII (32 to 126): pasted tabs, line breaks and other bytes become blanks.
//
// Beside the text a field may show a bold message (left or right), a three-dot button at its
// right end and a "!!!" problem mark. A password field draws mask characters and never lets its
// text out through copy or cut (the clipboard is the CLIPBOARD selection only, never PRIMARY).
//
// Suggestions: after each change the field asks onSuggest to fill a list of at most ten
// suggestions (a main text and a detail, each with highlighted stretches, a value and an
// object). They show in a pop-up window just below the field that never takes the keyboard:
// the field keeps the focus and forwards Up, Down and Enter to it. Choosing a suggestion
// replaces the text as one undo step and calls onChoose, which may fill a further list that
// keeps the pop-up open. The field retains its pop-up until the pop-up's native window is gone;
// the pop-up retains the field until its own end.
//
// Widths are sums over the fonts' width tables; the field keeps a copy of the characters
// (display) so that drawing and hit tests never walk the text's spans. GUI thread only.
#pragma once

#include <string>
#include <vector>

#include "core/comHighlightedText.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "system/comClosure.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvField.h"
#include "ui/winWindow.h"
#include "values/comEditText.h"

namespace win {
class Font;
}

namespace qv {

class Edit : public Field, public CanBeTheFocus, public com::EditText::Owner {
public:
    static constexpr int MaximumSuggestions = 10;
    static constexpr int ButtonWidth = 13;

    class Suggestion : public com::DisableCopying {
    public:
        // The typed letters marked in a suggestion's texts (core/comHighlightedText.h).
        using Highlight = com::HighlightedText::Highlight;
        using Highlighted = com::HighlightedText;

        Suggestion() = default;
        explicit Suggestion(const com::String& main) : text(main) {}
        void clear();
        void setObject(com::Object* o) { object = o; }
        void assign(const Suggestion& other);
        bool sameAs(const Suggestion& other) const;

        Highlighted detail;
        int value = 0;
        com::Retained<com::Object> object;
        Highlighted text;
    };

    // The list the fill and choose closures fill; it holds a paint lock on the field for its
    // length, so the field repaints once after the closures ran.
    class Suggestions : public Glyph::PaintLock {
    public:
        explicit Suggestions(Edit* edit) : Glyph::PaintLock(edit) {}
        // Ignored when the list is full, the main text is empty or the same suggestion is there.
        void add(const Suggestion& suggestion);
        void clear();
        void removeLast();

        Suggestion items[MaximumSuggestions];
        bool problem = false;
        int count = 0;
    };

    // The pop-up of suggestions under a field; it never takes the keyboard focus.
    class SuggestionWindow : public win::Window {
    public:
        class Capture : public win::Capture {
        public:
            explicit Capture(SuggestionWindow* window) : _window(window) {}
            bool setCursor(int x, int y) override;
            void mouseMove(int x, int y) override { _window->hover(x, y); }
            void mouseUp(int x, int y) override { _window->chooseAt(x, y); }

        private:
            com::Retained<SuggestionWindow> _window;
        };

        static SuggestionWindow* create(win::Window* parent, Edit* edit, win::Point position, win::Rect margins,
                                        int width, win::Font* textFont, win::Font* matchFont);
        void dealloc() override;

        void reposition(win::Point position);
        void highlightNext();
        void highlightPrevious();
        // Chooses the highlighted row (or the row Enter's rule picks); true when the window
        // stays open with a further list.
        bool chooseHighlighted();
        void chooseAt(int x, int y);
        bool rowAt(int x, int y, int& row) const;
        void hover(int x, int y);
        bool keyDown(int key) override;

        int highlighted() const { return _highlighted; }
        int count() const { return _count; }
        int rowHeight() const { return _rowHeight; }
        int height() const { return _height; }
        bool detailAfterText() const { return _detailAfterText; }
        const Suggestion& item(int row) const { return _items[row]; }
        // Drawn into any canvas (the window paints through it).
        void paintRows(win::Canvas::DC& dc);

        bool setCursor(int hitTest, int x, int y) override;
        win::Capture* mouseDown(int button, unsigned keyFlags, int x, int y) override;
        void mouseLeave() override;
        void mouseMove(int x, int y) override {}
        void paint(win::Canvas::DC& dc) override { paintRows(dc); }
        void didDetach() override;
        void adjustCreateParams(CreateParams& params) override;

    private:
        SuggestionWindow(Edit* edit, win::Point position, win::Rect margins, int width, win::Font* textFont,
                         win::Font* matchFont);
        void copyItems();
        void setHighlighted(int row);
        void choose(int row);
        // Draws run by run from x on the baseline; answers the x after the text.
        int drawHighlighted(win::Canvas& canvas, int x, int baseline, const Suggestion::Highlighted& text);

        Suggestion _items[MaximumSuggestions];
        bool _detailAfterText = false;
        com::Retained<Edit> _edit;
        com::Retained<win::Font> _textFont;
        com::Retained<win::Font> _matchFont;
        int _height = 0;
        int _rowHeight = 0;
        int _highlighted = -1;
        win::Rect _margins;
        int _count = 0;
        win::Point _position;
        bool _closeAfterChoice = false;
        int _width = 0;
    };

    // The rest of a left press: a drag of the selection, or a press of the button.
    class Capture : public Glyph::Capture {
    public:
        Capture(Edit* edit, Glyph::Capture::Support* support, bool onButton)
            : Glyph::Capture(support), _edit(edit), _onButton(onButton)
        {}
        void cancel() override { _edit->updateSuggestionWindow(); }
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;

    private:
        com::Retained<Edit> _edit;
        bool _onButton;
    };

    // The rest of a right press: the context menu on release.
    class Context : public Glyph::Capture {
    public:
        Context(Edit* edit, Glyph::Capture::Support* support, bool overText)
            : Glyph::Capture(support), _edit(edit), _overText(overText)
        {}
        void cancel() override { _edit->updateSuggestionWindow(); }
        bool setCursor(int x, int y) override;
        void mouseUp(int x, int y) override;

    private:
        com::Retained<Edit> _edit;
        bool _overText;
    };

    // The second press of a double click: the selection that focusing made stays.
    class DoubleClick : public Glyph::Capture {
    public:
        DoubleClick(Edit* edit, Glyph::Capture::Support* support, int x, int y)
            : Glyph::Capture(support), _edit(edit), _press(x, y)
        {}
        void cancel() override { _edit->updateSuggestionWindow(); }
        bool setCursor(int x, int y) override;
        void mouseUp(int x, int y) override {}

    private:
        com::Retained<Edit> _edit;
        win::Point _press;
    };

    // A field with a text of its own (maximum length at most 999), or one that shares an
    // entry's text. widthCharacters 0 makes it as wide as the sample.
    static Edit* create(int maximumLength, const com::String& sample, int widthCharacters);
    static Edit* createForText(com::EditText& text, const com::String& sample, int widthCharacters);
    void dealloc() override;

    // Setters: nothing when the value does not change.
    void setSuggest(bool suggest);
    void setMessageOnRight(bool onRight);
    void setPassword(bool password);
    void setReadOnly(bool readOnly);
    void setButton(bool button);

    void pressButton();
    void returnPressed();
    void backspace() { _text.backspace(); }
    void toggleOvertype();
    int positionAt(int x);
    int textX(int first, int index);

    // Identifier checks on the whole content; the normalising ones replace the content as one
    // undo step. A failed check raises its failure.
    void validateABN() { _text.validateABN(); }
    void validateACN() { _text.validateACN(); }
    void validateEmail() { _text.validateEmail(); }
    void formatPhoneNumber() { _text.formatPhoneNumber(); }
    void validateLUI() { _text.validateLUI(); }
    void validateUSI() { _text.validateUSI(); }
    void validateVSN() { _text.validateVSN(); }

    // Suggestions.
    void fillSuggestions(Suggestions& list);
    void refreshSuggestions();
    void updateSuggestionWindow();
    void suggestionWindowDidClose(SuggestionWindow* window);
    void closeSuggestionWindow();
    void highlightNextSuggestion();
    void highlightPreviousSuggestion();

    com::EditText& text() { return _text; }
    const Suggestion& suggestion(int i) const { return _suggestions[i]; }
    int suggestionCount() const { return _suggestionCount; }
    SuggestionWindow* suggestionWindow() const { return _suggestionWindow; }
    bool problem() const { return _problem; }
    bool overtype() const { return _overtype; }
    bool password() const { return _password; }
    bool readOnly() const { return _readOnly; }
    bool button() const { return _button; }
    bool messageOnRight() const { return _messageOnRight; }
    int textLeft() const { return _textLeft; }
    int textRight() const { return _textRight; }
    int width() const { return _width; }
    int height() const { return _baselineOffset + _belowBaseline; }
    int messageWidth() const { return _messageWidth; }
    int messageGap() const { return _messageGap; }
    static win::Font* textFont();
    static win::Font* messageFont();
    static win::Font* maskFont();

    // The page's closures.
    com::Closure<Edit*> onButton;
    com::Closure<Edit*> onChange;
    com::Closure<Edit*> onReturn;
    com::Closure<Edit*, Suggestions&> onSuggest;
    com::Closure<Edit*, Suggestions&, int, com::Object*> onChoose;

    // ---- Glyph ------------------------------------------------------------------------------
    void updateCaret() override;
    int baseline() override { return _baselineOffset; }
    bool asCanBeTheFocus(CanBeTheFocus*& out) override
    {
        out = this;
        return true;
    }
    bool asEdit(Edit*& out) override
    {
        out = this;
        return true;
    }
    bool canPaste() override { return isEnabled() && !_readOnly; }
    bool canCopy() override { return isEnabled() && _text.hasSelection(); }
    bool canRedo() override { return isEnabled() && _text.canRedo(); }
    bool canSelectAll() override { return isEnabled(); }
    bool canUndo() override { return isEnabled() && _text.canUndo(); }
    void cancelMode() override { closeSuggestionWindow(); }
    void setCursor(int x, int y) override;
    void didGetFocus() override;
    void didLoseFocus() override { closeSuggestionWindow(); }
    void detached(Glyph* parent) override { closeSuggestionWindow(); }
    void paint(Canvas& canvas, int x, int y) override;
    void copy() override;
    void cut() override;
    void deleteSelection() override;
    void paste() override;
    void redo() override { _text.redo(); }
    void selectAll() override { _text.selectAll(); }
    void undo() override { _text.undo(); }
    bool firstFocus(Glyph*& out) override;
    win::Size size() override { return win::Size(_width, height()); }
    bool keyDown(int key) override;
    bool character(char c) override;
    void layout(int width) override;
    void measure() override;
    Glyph::Capture* mouseDoubleClick(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x,
                                     int y) override;
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    bool focusRect(win::Rect& out) override;
    Glyph* glyphAt(int x, int y) override;
    void itemSize(Metrics& out) override;
    bool glyph(Glyph*& out) override
    {
        out = this;
        return true;
    }

    // ---- The text's notifications -----------------------------------------------------------
    void messageDidChange() override;
    void caretDidMove() override;
    void selectionDidChange() override;
    void textDidChange() override;
    void chosenTextDidChange(int value, com::Object* object) override;

private:
    Edit(int maximumLength, const com::String& sample, int widthCharacters);
    Edit(com::EditText& shared, const com::String& sample, int widthCharacters);
    void prepare();
    void layoutMessage();
    void refreshDisplay();
    bool editable() { return isEnabled() && !_readOnly; }
    // Takes a filled list over (the problem flag and the entries); a single suggestion that the
    // typed text matches whole is dropped.
    void takeSuggestions(const Suggestions& list);
    bool overMessage(int x);

    int _maximumWidthCharacters;
    int _widthCharacters;
    com::String _sample;
    Suggestion _suggestions[MaximumSuggestions];
    int _baselineOffset = 0;
    bool _suggest = true;
    bool _messageOnRight = false;
    int _belowBaseline = 0;
    int _textLeft = 3;
    int _textRight = 100;
    bool _problem = false;
    bool _password = false;
    bool _readOnly = false;
    int _maximumLength;
    int _suggestionCount = 0;
    bool _overtype = false;
    std::vector<char> _display;
    int _displayLength = 0;
    bool _button = false;
    com::Retained<SuggestionWindow> _suggestionWindow;
    com::EditText _text;
    int _width = 0;
    int _messageWidth = 0;
    int _messageGap = 0;
};

}  // namespace qv
