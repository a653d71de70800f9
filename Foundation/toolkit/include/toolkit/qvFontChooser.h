// The drawn font chooser that stands in for the system's font dialog behind theme::Font::choose:
// a small window of its own (it takes the keyboard, unlike the pop-ups) with the font families in one option menu and the sizes in another,
// and OK and Cancel, run in a nested loop. Enter (also on a menu) is OK, Escape or closing the
// window is Cancel. It answers the face and the size in hundredths of a point.
//
// qv::DialogManager is the manager of such a window: one document, laid out to the window's
// width from its top-left corner. GUI thread only.
#pragma once

#include <vector>

#include "toolkit/qvManager.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWindow.h"
#include "ui/themeFont.h"

namespace qv {

class OptionMenu;

class DialogManager : public Manager {
public:
    explicit DialogManager(Window* window) : Manager(window) {}
    void dealloc() override;

    void setDocument(Document* document);
    Document* document() const { return _document; }

    void bodyNeedsLayout(Body* body) override { relayout(); }
    bool mayFocusIn(Glyph* glyph, Body* body) override { return body == _document.get(); }
    void bodyArea(win::Rect& out, Body* body) override { out = win::Rect(clientSize().width, clientSize().height); }
    void paintAnimated(Canvas& canvas) override {}
    bool hasAnimated() override { return false; }
    void refreshProgress() override {}
    void scrollIntoView(Glyph* glyph) override {}
    void bodyOrigin(win::Point& out, Body* body) override { out = win::Point(); }
    void willUnlockPaint() override {}
    void nextBody(Body*& body) override { body = body == nullptr ? static_cast<Body*>(_document.get()) : nullptr; }
    void previousBody(Body*& body) override { nextBody(body); }
    void resize(int width, int height) override;
    void measure() override;
    using Manager::paint;
    void paint(Canvas& canvas, int x, int y) override;
    Glyph* glyphAt(int x, int y) override { return _document ? _document->glyphAt(x, y) : nullptr; }
    void collectShortCuts(adt::Set<Link>* links, int key) override;

private:
    com::Retained<Document> _document;
};

// A small modal window over a DialogManager: Enter (when the focused glyph does not take it) is
// OK, Escape or closing the window is Cancel.
class DialogWindow : public Window {
public:
    void dealloc() override;
    bool hasManager() override { return static_cast<bool>(_manager); }
    Manager* manager() override { return _manager; }
    void didDetach() override { _manager.clear(); }
    bool keyDown(int key) override;
    void close() override;
    bool getMinMaxInfo(win::MinMaxInfo* info) override { return false; }

    virtual void ok() { _answer = Ok; }
    void cancel() { _answer = Cancelled; }

protected:
    enum Answer { Waiting, Ok, Cancelled };
    DialogWindow();
    // Shows the window centred on the work area over the owner with the focus on `focus` (the
    // document's first focusable glyph for none) and waits for an answer; true for OK. The
    // caller reads the fields, then calls dismiss.
    bool runModal(win::Window* owner, const com::String& title, int width, int height, Glyph* focus);
    void dismiss();

    com::Retained<DialogManager> _manager;
    Answer _answer = Waiting;
};

class FontChooser : public DialogWindow {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 150;
    // The sizes offered, in points.
    static const std::vector<int>& sizes();

    // Makes it the chooser of theme::Font::choose.
    static void install();
    // Shows the chooser for the choice's face and size over the owner and waits; true with the
    // chosen face and size on OK, false on Cancel.
    static bool choose(win::Window* owner, theme::Font::Choice& choice);

    OptionMenu* faces() const { return _faces; }
    OptionMenu* sizeMenu() const { return _sizes; }

private:
    FontChooser(const theme::Font::Choice& choice);
    void okClicked(Link*) { ok(); }
    void cancelClicked(Link*) { cancel(); }
    void menuEntered(OptionMenu*) { ok(); }

    OptionMenu* _faces = nullptr;
    OptionMenu* _sizes = nullptr;
};

}  // namespace qv
