// Bitmaps: the managers' off-screen images and the alpha strips of the drop shadow, and the
// memory context a bitmap is drawn on or copied from.
//
// A bitmap owns one GDI bitmap handle (a 32-bit ARGB image) and deletes it when its last
// reference goes. The factories return autoreleased bitmaps; setSize replaces the image only
// when the size changes, and keeps the old one when the new one cannot be made.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "ui/winCanvas.h"
#include "ui/winGdi.h"

namespace com {
class Stream;
}

namespace win {

class Bitmap : public com::Object {
public:
    // A bitmap of that size without an image yet.
    Bitmap(int width, int height) : _height(height), _width(width) {}
    void dealloc() override;

    // A new image compatible with the context, opaque black ("CreateCompatibleBitmap").
    static Bitmap* createCompatible(const Canvas& canvas, int width, int height)
    {
        return createCompatible(canvas.handle(), width, height);
    }
    static Bitmap* createCompatible(const Canvas::DC& dc, int width, int height)
    {
        return createCompatible(dc.handle(), width, height);
    }
    // A 32-bit image whose pixels the caller writes through *bits: 4 bytes a pixel (blue, green,
    // red, alpha in memory, alpha premultiplied), rows top-down ("CreateDIBSection").
    static Bitmap* createDIBSection(const Canvas& canvas, int width, int height, void** bits);
    // Nothing for the current size; else a new compatible image, contents not carried over
    // (failure: "Could not reset Bitmap size").
    void setSize(const Canvas& canvas, int width, int height) { setSize(canvas.handle(), width, height); }
    void setSize(const Canvas::DC& dc, int width, int height) { setSize(dc.handle(), width, height); }

    // The image as PNG into the stream (failures of the stream pass on; an image that cannot be
    // encoded throws "PNG").
    void writePng(com::Stream* stream) const;

    HBITMAP handle() const { return _handle; }
    int width() const { return _width; }
    int height() const { return _height; }

    // The memory context of a bitmap, with the bitmap selected while it lives.
    class DC : public Canvas::DC {
    public:
        // Failures carry "Could not prepare Bitmap::DC".
        explicit DC(Bitmap* bitmap);
        ~DC() override;
        // Selects another bitmap (failures carry "Could not reset Bitmap::DC").
        void reset(Bitmap* bitmap);
        HDC handle() const override { return _handle; }

    private:
        HGDIOBJ _previous = nullptr;
        HDC _handle = nullptr;
    };

private:
    static Bitmap* createCompatible(HDC dc, int width, int height);
    void setSize(HDC dc, int width, int height);
    void replace(HDC dc, int width, int height);

    HBITMAP _handle = nullptr;
    int _height;
    int _width;
};

}  // namespace win
