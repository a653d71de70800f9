// The objects behind the GDI stand-in's handles (winGdi.h), shared by its drawing part
// (winGdi.cpp) and its text part (winGdiText.cpp).
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>

#include "ui/winGdi.h"

namespace win::gdi {

enum class Kind : uint32_t {
    Pen = OBJ_PEN,
    Brush = OBJ_BRUSH,
    Font = OBJ_FONT,
    Bitmap = OBJ_BITMAP,
    Region = OBJ_REGION,
};

struct Object {
    explicit Object(Kind kind_) : kind(kind_) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Kind kind;
    bool stock = false;  // never deleted
    // Bookkeeping under the handle lock: the contexts it is selected into, and a delete that
    // waits for the last of them to let go.
    int selections = 0;
    bool deletePending = false;
};

struct PenObject : Object {
    PenObject(int style_, COLORREF colour_) : Object(Kind::Pen), style(style_), colour(colour_) {}
    int style;
    COLORREF colour;
};

struct BrushObject : Object {
    BrushObject(uint32_t style_, COLORREF colour_) : Object(Kind::Brush), style(style_), colour(colour_) {}
    uint32_t style;
    COLORREF colour;
    int sysColor = -1;  // a system colour's stock brush paints in the colour's current value
};

struct RegionObject : Object {
    explicit RegionObject(const Rect& rect_) : Object(Kind::Region), rect(rect_) {}
    Rect rect;
};

struct BitmapObject : Object {
    explicit BitmapObject(cairo_surface_t* surface_);
    ~BitmapObject() override;
    cairo_surface_t* surface;
    int width;
    int height;
};

struct FontObject : Object {
    FontObject(PangoFontDescription* description_, bool symbol_, const OutlineTextMetrics& metrics_)
        : Object(Kind::Font), description(description_), symbol(symbol_), metrics(metrics_)
    {}
    ~FontObject() override;
    PangoFontDescription* description;
    bool symbol;
    OutlineTextMetrics metrics;
};

struct DeviceContext {
    BitmapObject* bitmap = nullptr;
    PenObject* pen = nullptr;
    BrushObject* brush = nullptr;
    FontObject* font = nullptr;
    uint32_t textAlign = TA_LEFT | TA_TOP;
    int bkMode = OPAQUE;
    COLORREF bkColor = rgb(255, 255, 255);
    COLORREF textColor = rgb(0, 0, 0);
    bool clipped = false;
    Rect clip;
    Point position;
    cairo_t* cairo = nullptr;  // on the selected bitmap's surface; made when text needs it
};

// Makes a new object's handle live.
void registerObject(Object* object);
// Handle checks: true for a live handle of the kind; else the error is set to
// ERROR_INVALID_HANDLE.
bool isLiveContext(HDC dc);
bool isLiveObject(HGDIOBJ object, Kind kind);
// A test's injected failure of this function, consumed.
bool injectedFailure(const char* function);

// The area a context may draw in: its bitmap's bounds narrowed by its clip.
Rect drawableArea(const DeviceContext& dc);
// Fills a rectangle (already within the drawable area) with an opaque colour.
void fillPixels(DeviceContext& dc, const Rect& area, COLORREF colour);
// The context's Cairo state on its bitmap, with its clip applied.
cairo_t* cairoOf(DeviceContext& dc);
void markDirty(BitmapObject& bitmap);

// Text (winGdiText.cpp).
FontObject* makeSystemFont();
int screenDpi();

}  // namespace win::gdi
