// Sections and bodies: vertical stacks of paragraphs inside margins.
//
// A section (qv::Sect) measures, lays out, paints and hit-tests its paragraphs one below the
// other with a fixed gap: half the height of the plain 10-point font, 10 pixels until first
// measured and measured again after every theme change. A body (qv::Body) is a section that can
// be the root of a glyph tree: it is attached to one manager at a time, has a title, and keeps
// the lists of focusable glyphs, percents and progress displays below it. A document is the body
// of a page's main content (margins 20); a menu (qvMenu.h) the body of a side panel.
//
// A section retains its paragraphs and removes them all when its last reference goes. A body
// does not retain its manager; the manager lets go of it through detachManager. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvGlyph.h"

namespace qv {

class Menu;
class Para;

class Sect : public Glyph {
public:
    explicit Sect(int margin);
    void dealloc() override;

    // Asserts "para!=0"; a paragraph of another section fails its own "_sect==0".
    void appendPara(Para* para, Para* formatSource = nullptr);
    void removePara(Para* para);
    Para* lastPara() const;
    Para* firstPara() const { return _paragraphs; }
    bool firstFocusAfter(Glyph*& out, Para* para);
    bool originOfPara(win::Point& out, Para* para);
    void setMinimumWidth(int width);
    void setWidthPercentage(int percent);

    // The first glyph that can take the focus in the paragraphs after para (all of them for
    // null) and, for sections inside a larger structure, beyond.
    virtual bool nextFocusAfter(Glyph*& out, Para* para) = 0;

    Iterate* iterate() override;
    int baseline() override;
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    void expandToFill(int spareHeight, int& usedHeight) override;
    bool firstFocus(Glyph*& out) override;
    bool nextFocus(Glyph*& out) override { return nextFocusAfter(out, nullptr); }
    win::Size size() override { return _size; }
    void layout(int width) override;
    void measure() override;
    void paint(Canvas& canvas, int x, int y) override;
    Glyph* glyphAt(int x, int y) override;

    int minimumWidthSetting() const { return _minimumWidthSetting; }
    int desiredWidth() const { return _desiredWidth; }
    int minimumWidth() const { return _minimumWidth; }
    int naturalWidth() const { return _naturalWidth; }
    int64_t maximumWidth() const { return _maximumWidth; }
    int widthPercentage() const { return _widthPercentage; }
    int leftMargin() const { return _left; }
    int topMargin() const { return _top; }
    int rightMargin() const { return _right; }
    int bottomMargin() const { return _bottom; }

    // The gap between two paragraphs of any section.
    static int paragraphGap() { return _gap; }

private:
    friend class Para;
    int32_t _minimumWidthSetting = 0;
    Para* _paragraphs = nullptr;
    int8_t _left, _top, _right, _bottom;
    int32_t _desiredWidth = 0;
    int32_t _minimumWidth = 0;
    int32_t _naturalWidth = 0;
    win::Size _size;
    int32_t _widthPercentage = 100;
    int64_t _maximumWidth = 0;

    static inline int _gap = 10;
    static inline int32_t _gapGeneration = 0;
};

class SectIterate : public Glyph::Iterate {
public:
    explicit SectIterate(Para* first);
    Glyph* next() override;

private:
    com::Retained<Para> _next;
};

class Body : public Sect {
public:
    explicit Body(int margin);

    // False for null or another manager while one is held; true for the held one.
    bool insertIntoManager(Manager* manager);
    void detachManager(Manager* manager);
    void scrollTo(int x, int y);

    virtual bool body(Body*& out)
    {
        out = this;
        return true;
    }
    virtual bool isDocument() = 0;
    virtual void setTitle(const com::String& title);

    bool asBody(Body*& out) override
    {
        out = this;
        return true;
    }
    bool manager(Manager*& out) override;
    void setNeedsLayout() override;
    void origin(win::Point& out) override;
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    void descendantAttached(Glyph* glyph) override;
    void descendantDetached(Glyph* glyph) override;
    bool nextFocusAfter(Glyph*& out, Para* para) override { return firstFocusAfter(out, para); }

    Manager* attachedManager() const { return _manager; }
    const com::String& title() const { return _title; }
    bool titleIsDefault() const { return _titleIsDefault; }
    // The focusable glyphs below the body in the order of attaching.
    Glyph* firstFocusable() const { return _focusFirst; }
    Glyph* lastFocusable() const { return _focusLast; }
    Glyph* firstPercent() const { return _percentFirst; }
    Glyph* firstProgress() const { return _progressFirst; }

private:
    Glyph* _focusFirst = nullptr;
    Glyph* _percentFirst = nullptr;
    Glyph* _progressFirst = nullptr;
    Manager* _manager = nullptr;
    Glyph* _focusLast = nullptr;
    Glyph* _percentLast = nullptr;
    Glyph* _progressLast = nullptr;
    com::String _title;
    bool _titleIsDefault = true;
};

class Document : public Body {
public:
    static constexpr int Margin = 20;
    static Document* create();
    Document() : Body(Margin) {}

    bool isDocument() override { return true; }
    // A document that draws itself; no document in the system does.
    virtual bool hasOwnView() { return false; }
    virtual void paintView(Canvas& canvas, const win::Rect& visible, win::Point scroll) {}
    virtual void layoutView(win::Size visible) {}
    virtual Menu* viewMenu() { return nullptr; }
};

}  // namespace qv
