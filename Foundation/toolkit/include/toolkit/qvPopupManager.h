// The manager of a pop-up window: one body (its content) at its natural width, at most 400
// pixels, inside a one-pixel frame. No scroll bars, menus or lightbox; everything else is the
// manager's behaviour. A content that asks for layout again is measured and laid out again and
// the window takes its new size. It retains its content. GUI thread only.
#pragma once

#include "toolkit/qvManager.h"
#include "toolkit/qvSect.h"

namespace qv {

class PopupManager : public Manager {
public:
    static constexpr int MaximumWidth = 400;

    static PopupManager* create(Window* window);
    explicit PopupManager(Window* window) : Manager(window) {}
    void dealloc() override;

    // Asserts "_content->insertIntoManager(this)" when the body refuses.
    void setContent(Body* body);
    Body* content() const { return _content; }

    void paint(Canvas& canvas, int x, int y) override;
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    void measure() override {}
    Glyph* glyphAt(int x, int y) override;
    win::Size size() override { return clientSize(); }
    void bodyNeedsLayout(Body* body) override;
    bool mayFocusIn(Glyph* glyph, Body* body) override { return body != nullptr && body == _content.get(); }
    void bodyArea(win::Rect& out, Body* body) override;
    void paintAnimated(Canvas& canvas) override {}
    bool hasAnimated() override { return false; }
    void refreshProgress() override;
    void scrollIntoView(Glyph* glyph) override {}
    void bodyOrigin(win::Point& out, Body* body) override;
    void willUnlockPaint() override {}
    void nextBody(Body*& body) override { body = body == nullptr ? _content.get() : nullptr; }
    void previousBody(Body*& body) override { nextBody(body); }
    void resize(int width, int height) override { setClientSize(width, height); }

private:
    void layoutContent();
    com::Retained<Body> _content;
};

}  // namespace qv
