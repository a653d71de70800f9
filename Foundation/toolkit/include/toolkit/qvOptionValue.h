// Option values and option menus: the toolkit's drop-down choice.
//
// qv::OptionValue is a handle on a counted qv::OptionValue::Value holding a list of
// qv::OptionItems (a code, a number, a text, an optional object, a marked flag) and the index of
// the selected one. Like tick values, the application keeps a handle of its own and an option
// menu written for it takes the value over, cutting an older menu loose with an empty value.
// Every change of the items or the selection is reported to the bound handle's owner.
//
// qv::OptionMenu is the inline box that shows the selected item with a tick mark and opens
// qv::OptionMenu::Window, an override-redirect pop-up list placed so that the selected row lies
// over the box. The pop-up never takes the keyboard focus: the menu forwards keys and typed
// characters to it (arrows, Enter, Escape, and a type-ahead of 500 ms bursts on the GUI clock).
// A quick click leaves the list open; a press, drag and release chooses. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "system/comClosure.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvField.h"
#include "ui/winWindow.h"

namespace win {
class Font;
}

namespace qv {

class OptionValue;

class OptionItem : public com::Object {
public:
    void dealloc() override;
    void setText(const com::String& text);
    void setCode(const com::String& code);
    void setValue(int value) { _value = value; }
    void setObject(com::Object* object) { _object = object; }
    void setMarked(bool marked) { _marked = marked; }
    bool next(OptionItem*& out) const;
    bool previous(OptionItem*& out) const;
    bool last(OptionItem*& out) const;
    void remove();

    const com::String& code() const { return _code; }
    int value() const { return _value; }
    const com::String& text() const { return _text; }
    com::Object* object() const { return _object; }
    bool marked() const { return _marked; }

private:
    friend class OptionValue;
    friend class OptionValueState;
    com::String _code;
    int32_t _value = 0;
    com::String _text;
    com::Retained<com::Object> _object;
    bool _marked = false;
    class OptionValueState* _owner = nullptr;
};

// The shared list and selection behind option value handles.
class OptionValueState : public com::Object {
public:
    void dealloc() override;
    int indexOf(const OptionItem* item) const;
    void remove(OptionItem* item);

    std::vector<OptionItem*> items;  // retained
    OptionValue* bound = nullptr;
    int32_t selected = -1;
    int32_t optional = 1;
    class OptionValueOwner* owner = nullptr;
};

class OptionValueOwner {
public:
    virtual Field* field() = 0;
    virtual void itemsDidChange() = 0;
    virtual void selectionDidChange() = 0;

protected:
    ~OptionValueOwner() = default;
};

class OptionValue : public com::DisableCopying {
public:
    using Owner = OptionValueOwner;
    using Value = OptionValueState;
    static constexpr int Optional = 1;

    // The application's handle.
    explicit OptionValue(int optional = Optional);
    // A menu's handle with a value of its own, or taking `other`'s value over; assert "owner!=0".
    OptionValue(Owner* owner, int optional);
    OptionValue(Owner* owner, OptionValue& other);
    ~OptionValue() override;

    OptionItem* addItem(const com::String& text);
    OptionItem* addItem(int number, const com::String& text);
    void addNoYes(bool yes);
    void removeItem(OptionItem* item);
    void removeSelected();
    void removeAll();
    void select(int index);
    void selectNothing() { select(-1); }
    void selectItem(OptionItem* item);
    bool selectByCode(const com::String& code);
    bool selectByValue(int number);
    bool selectByText(const com::String& text);
    bool selectByTextIgnoringCase(const com::String& text);
    bool findItemByCode(const com::String& code, OptionItem*& out) const;
    bool findItemByValue(int number, OptionItem*& out) const;
    bool findItemByText(const com::String& text, OptionItem*& out) const;
    bool findItemByTextIgnoringCase(const com::String& text, OptionItem*& out) const;
    OptionItem* selectedItem() const;
    bool getSelectedItem(OptionItem*& out) const;
    bool isNothingSelected() const { return _value->selected < 0; }
    int selectedValue() const;
    bool getSelectedValue(int& out) const;
    bool getSelectedBoolean(bool& out) const;
    const com::String& selectedCode() const;
    const com::String& selectedText() const;
    bool firstItem(OptionItem*& out) const { return itemAt(0, out); }
    bool lastItem(OptionItem*& out) const { return itemAt(itemCount() - 1, out); }
    bool itemAt(int index, OptionItem*& out) const;
    bool nextItem(const OptionItem* item, OptionItem*& out) const;
    bool previousItem(const OptionItem* item, OptionItem*& out) const;
    int itemCount() const { return static_cast<int>(_value->items.size()); }
    int selectedIndex() const { return _value->selected; }
    Field* ownerField() const;
    Value* value() const { return _value; }

private:
    OptionItem* append();
    template <class Match>
    bool find(Match match, OptionItem*& out) const;

    Owner* _owner = nullptr;
    Value* _value;  // retained
};

// Typing the start of an item's text (or, failing that, its code) finds it; characters that
// come within half a second of each other make one burst, searched from the row that was current
// when the burst began.
class OptionTypeAhead {
public:
    static constexpr int Burst = 500;
    // The row the character leads to from `current` (-1 for none), or -1 when nothing matches.
    int find(const std::vector<OptionItem*>& items, int current, char c);

private:
    int search(const std::vector<OptionItem*>& items, bool codes) const;

    com::String _typed;
    int _searchFrom = -1;
    uint64_t _lastKeyTime = 0;
};

class OptionMenu : public Field, public CanBeTheFocus, public OptionValueOwner {
public:
    static constexpr int ArrowRoom = 13;
    static constexpr char MarkCharacter = static_cast<char>(0xFC);
    static constexpr char StarCharacter = static_cast<char>(0xAB);

    // The pop-up list of an open menu.
    class Window : public win::Window {
    public:
        class Capture : public win::Capture {
        public:
            explicit Capture(Window* window) : _window(window) {}
            bool setCursor(int x, int y) override;
            void mouseMove(int x, int y) override { _window->mouseMove(x, y); }
            void mouseUp(int x, int y) override { _window->choose(x, y); }

        private:
            com::Retained<Window> _window;
        };

        // The rest of the press on the menu that opened the list, in the menu's coordinates.
        class CaptureStart : public Glyph::Capture {
        public:
            CaptureStart(Glyph::Capture::Support* support, Window* window, win::Point offset, win::Point start);
            void cancel() override;
            bool setCursor(int x, int y) override;
            void mouseMove(int x, int y) override;
            void mouseUp(int x, int y) override;

        private:
            win::Point _offset;
            win::Point _startPoint;
            uint64_t _startTime;
            com::Retained<Window> _window;
        };

        static Window* open(win::Window* parent, OptionMenu* menu, win::Point screenOrigin, win::Rect margins,
                            int width);
        void dealloc() override;

        bool rowAt(int x, int y, int& row) const;
        void choose(int x, int y);
        CaptureStart* startCapture(Glyph::Capture::Support* support, win::Point screenPoint, int x, int y);
        virtual bool handleKey(int key);
        virtual bool handleCharacter(char c);

        int hot() const { return _hot; }
        int selectedIndex() const { return _selectedIndex; }
        int rowHeight() const { return _rowHeight; }
        int height() const { return _height; }
        int count() const { return static_cast<int>(_items.size()); }
        int top() const { return _top; }

        bool setCursor(int hitTest, int x, int y) override;
        win::Capture* mouseDown(int button, unsigned keyFlags, int x, int y) override;
        void mouseLeave() override { setHot(-1); }
        void mouseMove(int x, int y) override;
        void paint(win::Canvas::DC& dc) override;
        void didDetach() override;
        void adjustCreateParams(CreateParams& params) override;

    private:
        Window(OptionMenu* menu, win::Point screenOrigin, win::Rect margins, int width);
        void setHot(int row);

        std::vector<OptionItem*> _items;  // retained
        bool _codeAfterText = false;
        int _height = 0;
        int _rowHeight = 0;
        bool _ignoreNextMove = true;
        int _selectedIndex = -1;
        int _hot = -1;
        OptionTypeAhead _typeAhead;
        win::Rect _margins;
        com::Retained<OptionMenu> _menu;
        win::Point _screenOrigin;
        int _width = 0;
        int _top = 0;
    };

    // With a value of its own, or following the application's handle.
    static OptionMenu* create(int optional);
    static OptionMenu* create(OptionValue& shared);
    void dealloc() override;

    OptionValue& value() { return _value; }
    com::Closure<OptionMenu*>& changed() { return _changed; }
    com::Closure<OptionMenu*>& enter() { return _enter; }
    void setCodeAfterText(bool after);
    bool codeAfterText() const { return _codeAfterText; }
    bool openPopup();
    void popupDidClose(Window* window);
    Window* popup() const { return _popup; }
    int minimalWidth() const { return _minimalWidth; }
    int width() const { return _width; }
    int height() const { return _top + _bottom; }
    static int markWidth();
    static int starWidth();

    int baseline() override { return _top; }
    bool asCanBeTheFocus(CanBeTheFocus*& out) override
    {
        out = this;
        return true;
    }
    bool asOptionMenu(OptionMenu*& out) override
    {
        out = this;
        return true;
    }
    bool canCopy() override { return _value.itemCount() > 0; }
    void cancelMode() override;
    void setCursor(int x, int y) override;
    void paint(Canvas& canvas, int x, int y) override;
    void paintFocus(Canvas& canvas, int x, int y) override;
    void copy() override;
    bool firstFocus(Glyph*& out) override;
    win::Size size() override { return win::Size(_width, height()); }
    bool keyDown(int key) override;
    bool character(char c) override;
    void layout(int width) override { _width = width; }
    void setNeedsLayout() override;
    void measure() override;
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    bool focusRect(win::Rect& out) override;
    bool paintsFocus() override { return isEnabled() && !_value.isNothingSelected(); }
    Glyph* glyphAt(int x, int y) override;
    void itemSize(Metrics& out) override;
    // Beside what stands before it on a line a menu may be given less than its width, which cuts
    // the selected text; where a line of its own holds it whole, the menu starts one.
    void layoutInLine(Para::LineBuilder& builder) override;
    bool glyph(Glyph*& out) override
    {
        out = this;
        return true;
    }
    Field* field() override { return this; }
    void itemsDidChange() override { setNeedsLayout(); }
    void selectionDidChange() override;

private:
    explicit OptionMenu(int optional) : _value(this, optional) {}
    explicit OptionMenu(OptionValue& shared) : _value(this, shared) {}
    void drawMark(Canvas& canvas, int x, int y);

    com::Closure<OptionMenu*> _changed;
    com::Closure<OptionMenu*> _enter;
    int _top = 0;
    bool _codeAfterText = false;
    int _bottom = 0;
    com::Retained<Window> _popup;
    int _minimalWidth = 0;
    OptionValue _value;
    int _width = 0;
    OptionTypeAhead _typeAhead;
};

}  // namespace qv
