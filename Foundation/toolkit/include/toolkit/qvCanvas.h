// The canvas glyphs paint on: a win::Canvas that also knows the glyph drawn as focused and the
// theme colours now in force for ink (text) and paper (background), with a selected switch that
// swaps both for their selected partners.
//
// The canvas owns neither the colours (process-wide theme colours) nor the focus glyph. It lives
// for one paint pass or one direct draw; Push and PushGrid scopes end in the reverse order of
// their making. The DC's colours are touched only when a colour or the selected flag changes.
// GUI thread only.
#pragma once

#include "core/comObject.h"
#include "ui/winCanvas.h"

namespace theme {
class Color;
}

namespace qv {

class Glyph;

class Canvas : public win::Canvas {
public:
    // Sets the colours for a scope and puts the recorded ones back at its end. The form
    // without ink keeps the current ink; a null paper keeps the current paper.
    class Push : public com::DisableCopying {
    public:
        Push(Canvas& canvas, theme::Color* paper, bool selected);
        Push(Canvas& canvas, theme::Color* paper, theme::Color* ink, bool selected);
        ~Push() override;
        // True the first time, false afterwards: runs a block once inside the scope.
        bool once();

    private:
        Canvas* _canvas;
        bool _once = true;
        theme::Color* _savedInk;
        theme::Color* _savedPaper;
        bool _savedSelected;
    };

    // The colour scope of a grid: only the outermost grid scope of a canvas takes effect, so in
    // nested grids the outer grid's colours govern.
    class PushGrid : public com::DisableCopying {
    public:
        PushGrid(Canvas& canvas, theme::Color* paper, bool selected);
        ~PushGrid() override;
        bool active() const { return _active; }

    private:
        Canvas* _canvas;
        theme::Color* _savedInk;
        theme::Color* _savedPaper;
        bool _savedSelected;
        bool _active = false;
    };

    // Ink "Paper Ink", paper "Paper", not selected; the DC takes their values.
    Canvas(const win::Canvas::DC& dc, Glyph* focus);

    void fillInk(const win::Rect& rect);
    void fillPaper(const win::Rect& rect);
    void fillPaperAt(const win::Rect& rect, win::Point at);
    // The stored colour, or its partner while selected.
    theme::Color* currentInk() const;
    theme::Color* currentPaper() const;
    // Null arguments keep the stored colours.
    void setColours(theme::Color* paper, theme::Color* ink, bool selected);
    void setInk(theme::Color* ink);
    void setSelected(bool selected);
    // One pixel in the stored ink's own value (never its partner's).
    void setPixelInk(int x, int y);
    // A one-pixel outline just inside the rectangle in the theme colour "Shadow".
    void frameShadow(const win::Rect& rect);

    Glyph* focus() const { return _focus; }
    theme::Color* ink() const { return _ink; }
    theme::Color* paper() const { return _paper; }
    bool selected() const { return _selected; }
    PushGrid* pushGrid() const { return _pushGrid; }

private:
    friend class PushGrid;
    PushGrid* _pushGrid = nullptr;
    Glyph* _focus;
    theme::Color* _ink;
    theme::Color* _paper;
    bool _selected = false;
};

}  // namespace qv
