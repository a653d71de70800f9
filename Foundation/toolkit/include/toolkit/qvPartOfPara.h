// The parts of a paragraph and the small inline items.
//
// Every part takes part in five walks along its paragraph's chain (measure, layout, placement,
// painting, hit test); each part's in-line operation ends by handing the walk to the next part,
// so one call on the first part walks the whole chain. Text runs (qv::Text) and key caps
// (qvShortCutText.h) are parts; everything else is an item (qv::ItemOfPara) with a position and
// the sizes it reports for line breaking. An item of natural width 0 or less takes no room and no
// height on its line, but still occupies one unit of it.
//
// The items here: an indent that lines text up with the wrap indent, a forced line break, a
// fixed horizontal space, and the two ends of a rewritable stretch. A part keeps its paragraph
// and next part only while linked; the paragraph retains it. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvPara.h"

namespace win {
class Font;
}

namespace qv {

class EndMarker;
class Text;

class PartOfPara : public Glyph {
public:
    virtual bool asEndMarker(EndMarker*& out) { return false; }
    virtual bool asText(Text*& out) { return false; }
    virtual void paintInLine(Canvas& canvas, Para::LineCursor& cursor) = 0;
    virtual void finishLine(Para::LineBuilder& builder);
    virtual void layoutInLine(Para::LineBuilder& builder) = 0;
    virtual void measureInLine(Para::MeasureContext& context) = 0;
    // The owner collects the rectangles of the text placed after it (a link), or is null.
    virtual void placeInLine(Para::LineCursor& cursor, Glyph*& owner) = 0;
    virtual Glyph* glyphAtInLine(int x, int y) = 0;

    void expandToFill(int spareHeight, int& usedHeight) override {}
    bool nextFocus(Glyph*& out) override;
    bool parent(Glyph*& out) override;
    // A part lies in its paragraph's background and reaches the paragraph's manager; its origin
    // is the paragraph's.
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    bool manager(Manager*& out) override;
    void origin(win::Point& out) override;
    void paint(Canvas& canvas, int x, int y) override {}
    Glyph* glyphAt(int x, int y) override { return nullptr; }

    // Assert "para!=0" and "_para==0"; link before the no-wrap link or at the end, then the
    // attach walk.
    void attachToPara(Para* para, PartOfPara*& head, Link* noWrapLink);
    void attachBefore(PartOfPara* before, Para* para, PartOfPara*& head, Link* noWrapLink);
    // Asserts "_para==para" and "_para!=0".
    void detachFromPara(Para* para, PartOfPara*& head);

    PartOfPara* nextPart() const { return _next; }
    Para* para() const { return _para; }

protected:
    // The walks' hand-over to the next part.
    void nextPaint(Canvas& canvas, Para::LineCursor& cursor)
    {
        if (_next != nullptr && !cursor.stopped)
            _next->paintInLine(canvas, cursor);
    }
    void nextLayout(Para::LineBuilder& builder)
    {
        if (_next != nullptr)
            _next->layoutInLine(builder);
    }
    void nextMeasure(Para::MeasureContext& context)
    {
        if (_next != nullptr)
            _next->measureInLine(context);
    }
    void nextPlace(Para::LineCursor& cursor, Glyph*& owner)
    {
        if (_next != nullptr && !cursor.stopped)
            _next->placeInLine(cursor, owner);
    }
    Glyph* nextGlyphAt(int x, int y) { return _next != nullptr ? _next->glyphAtInLine(x, y) : nullptr; }

private:
    friend class Para;
    void linkInto(PartOfPara* before, Para* para, PartOfPara*& head, Link* noWrapLink);
    PartOfPara* _next = nullptr;
    Para* _para = nullptr;
};

class ItemOfPara : public PartOfPara {
public:
    struct Metrics {
        int desired = 0;
        int minimum = 0;
        int natural = 0;
        int64_t maximum = 0;
    };

    virtual void itemSize(Metrics& out) = 0;
    // Right after the item was placed.
    virtual void placed(Para::LineCursor& cursor, Glyph*& owner) {}

    // The paragraph's origin plus the item's position.
    void origin(win::Point& out) override;
    void finishLine(Para::LineBuilder& builder) override;
    void layoutInLine(Para::LineBuilder& builder) override;
    void measureInLine(Para::MeasureContext& context) override;
    void paintInLine(Canvas& canvas, Para::LineCursor& cursor) override;
    void placeInLine(Para::LineCursor& cursor, Glyph*& owner) override;
    Glyph* glyphAtInLine(int x, int y) override;

    win::Point position() const { return _position; }

protected:
    // The item's own paint at the cursor and its advance, without passing the walk on; false
    // when the walk has to end.
    bool paintHere(Canvas& canvas, Para::LineCursor& cursor);
    // How far the item moves the cursor: its laid-out width.
    virtual int advanceWidth() { return size().width; }
    // The layout default without passing the walk on.
    void layoutHere(Para::LineBuilder& builder);

    win::Point _position;
};

class Text : public PartOfPara {
public:
    static Text* create(win::Font* font);
    explicit Text(win::Font* font);

    // A length of 0 or less appends up to the terminating zero.
    void append(const char* characters, int length);
    int width() const;
    win::Font* font() const { return _font; }
    const com::String& text() const { return _text; }

    bool asText(Text*& out) override
    {
        out = this;
        return true;
    }
    int baseline() override;
    void paintInLine(Canvas& canvas, Para::LineCursor& cursor) override;
    void layoutInLine(Para::LineBuilder& builder) override;
    void measureInLine(Para::MeasureContext& context) override;
    void placeInLine(Para::LineCursor& cursor, Glyph*& owner) override;
    Glyph* glyphAtInLine(int x, int y) override { return nextGlyphAt(x, y); }

private:
    // Walks the characters along the lines; with a canvas it draws them, with an owner it hands
    // it the rectangle of every line segment. False when the lines ran out.
    bool walk(Canvas* canvas, Para::LineCursor& cursor, Glyph* owner);
    com::Retained<win::Font> _font;
    com::String _text;
};

class IndentSpace : public ItemOfPara {
public:
    static IndentSpace* create(win::Font* font);
    explicit IndentSpace(win::Font* font);
    void itemSize(Metrics& out) override;
    void layoutInLine(Para::LineBuilder& builder) override;
    win::Size size() override { return win::Size(_width, 0); }
    int width() const { return _width; }

private:
    com::Retained<win::Font> _font;
    int32_t _width = 20;
};

class LineBreak : public ItemOfPara {
public:
    static LineBreak* create();
    void itemSize(Metrics& out) override { out = Metrics(); }
    void layoutInLine(Para::LineBuilder& builder) override;
    void measureInLine(Para::MeasureContext& context) override;
};

class HorizontalSkip : public ItemOfPara {
public:
    // A negative width is stored as 0.
    static HorizontalSkip* create(int width);
    explicit HorizontalSkip(int width) : _width(width < 0 ? 0 : width) {}
    void itemSize(Metrics& out) override { out = Metrics(); }
    void layoutInLine(Para::LineBuilder& builder) override;
    void paintInLine(Canvas& canvas, Para::LineCursor& cursor) override;
    void placeInLine(Para::LineCursor& cursor, Glyph*& owner) override;
    int width() const { return _width; }

private:
    // What follows the skip is drawn where line breaking put it: the skip moves the cursor as a
    // space of its width does (stretched on a justified line).
    void advance(Para::LineCursor& cursor);
    int32_t _width;
};

class Marker : public ItemOfPara {
public:
    static Marker* create();
    void itemSize(Metrics& out) override { out = Metrics(); }
    // Removes the parts after the marker up to the first end marker (or the paragraph's end).
    void clear();
};

class EndMarker : public ItemOfPara {
public:
    static EndMarker* create();
    void itemSize(Metrics& out) override { out = Metrics(); }
    bool asEndMarker(EndMarker*& out) override
    {
        out = this;
        return true;
    }
};

}  // namespace qv
