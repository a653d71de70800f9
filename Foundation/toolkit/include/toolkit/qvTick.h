// Tick boxes: the toolkit's check box, and the shared boolean it shows.
//
// qv::TickValue is a handle on a counted qv::TickValue::Value. The application keeps a handle
// of its own (without owner) in its data; a tick box written for it makes a handle with the
// box as owner that takes the same value over, so a click changes the application's value at
// once and a change through the application's handle is reported to the box. At any moment at
// most one box follows a value: a newer box for the same handle cuts the older one loose with
// a fresh value of its own.
//
// qv::Tick is a square inline field. A press shows the state the release would give; only a
// release on the box commits it (one report, then the `changed` closure). Space toggles and
// reports at once; Enter runs `enter`. The mark is the "Windings" tick drawn larger than the
// box, so unticking repaints the whole window. GUI thread only.
#pragma once

#include "system/comClosure.h"
#include "toolkit/qvCanBeTheFocus.h"
#include "toolkit/qvField.h"

namespace win {
class Font;
}

namespace qv {

class TickValue : public com::DisableCopying {
public:
    class Owner {
    public:
        virtual void tickValueDidChange() = 0;

    protected:
        ~Owner() = default;
    };

    // The shared state: `ticked` is shown and read; during a press it shows what the release
    // would give, while `reported` keeps what the owner last heard.
    class Value : public com::Object {
    public:
        Value() = default;
        Value(TickValue* handle, Owner* told) : bound(handle), owner(told) {}
        void dealloc() override;
        void setTicked(bool state);
        void setShown(bool state) { ticked = state; }
        void commit(bool state);

        TickValue* bound = nullptr;
        bool ticked = false;
        bool reported = false;
        Owner* owner = nullptr;
    };

    // The application's own handle: a new value, never bound.
    TickValue();
    // A box's handle with a value of its own; asserts "owner!=0".
    explicit TickValue(Owner* owner);
    // A box's handle that takes `other`'s value over; asserts "owner!=0".
    TickValue(Owner* owner, TickValue& other);
    ~TickValue() override;

    bool isTicked() const { return _value->ticked; }
    void setTicked(bool state) { _value->setTicked(state); }
    void assign(const TickValue& other) { setTicked(other.isTicked()); }
    void setShown(bool state) { _value->setShown(state); }
    void commit(bool state) { _value->commit(state); }

    Owner* owner() const { return _owner; }
    Value* value() const { return _value; }

private:
    Owner* _owner = nullptr;
    Value* _value;  // retained
};

class Tick : public Field, public CanBeTheFocus, public TickValue::Owner {
public:
    // Follows a press of the left button until its release.
    class Capture : public Glyph::Capture {
    public:
        Capture(Tick* tick, Glyph::Capture::Support* support);
        void cancel() override;
        bool setCursor(int x, int y) override;
        void mouseMove(int x, int y) override;
        void mouseUp(int x, int y) override;
        void mouseWheel(int delta, int x, int y) override {}

    private:
        com::Retained<Tick> _tick;
        bool _startState;
    };

    // With a value of its own, or following the application's handle.
    static Tick* create();
    static Tick* create(TickValue& shared);

    void dealloc() override;

    TickValue& value() { return _value; }
    com::Closure<Tick*>& changed() { return _changed; }
    com::Closure<Tick*>& enter() { return _enter; }
    int markOffset() const { return _markOffset; }

    int baseline() override { return _baseline; }
    bool asCanBeTheFocus(CanBeTheFocus*& out) override
    {
        out = this;
        return true;
    }
    bool asTick(Tick*& out) override
    {
        out = this;
        return true;
    }
    void setCursor(int x, int y) override;
    void paint(Canvas& canvas, int x, int y) override;
    void paintFocus(Canvas& canvas, int x, int y) override;
    bool firstFocus(Glyph*& out) override;
    win::Size size() override { return _size; }
    bool keyDown(int key) override;
    void layout(int width) override {}
    void measure() override;
    Glyph::Capture* mouseDown(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x, int y) override;
    Glyph::Capture* mouseDoubleClick(Glyph::Capture::Support* support, int button, unsigned keyFlags, int x,
                                     int y) override
    {
        return mouseDown(support, button, keyFlags, x, y);
    }
    bool focusRect(win::Rect& out) override;
    bool paintsFocus() override { return isEnabled() && _value.isTicked(); }
    Glyph* glyphAt(int x, int y) override;
    void itemSize(Metrics& out) override;
    bool glyph(Glyph*& out) override
    {
        out = this;
        return true;
    }
    void tickValueDidChange() override;

private:
    Tick() : _value(this) {}
    explicit Tick(TickValue& shared) : _value(this, shared) {}
    void drawMark(Canvas& canvas, int x, int y);

    com::Closure<Tick*> _changed;
    com::Closure<Tick*> _enter;
    int _baseline = 0;
    com::Retained<win::Font> _symbolFont;
    win::Size _size{10, 10};
    int _markOffset = 0;
    TickValue _value;
};

}  // namespace qv
