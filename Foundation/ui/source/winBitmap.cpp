/*
 * Owns a GDI bitmap with its size, and gives drawing access to it through Bitmap::DC, a memory
 * context that has the bitmap selected for its lifetime. Images are made by the two create
 * functions or by replace, and a failed GDI call throws.
 */
#include "ui/winBitmap.h"

#include <exception>

#include "io/comStream.h"
#include "uiChecks.h"

namespace win {

void Bitmap::dealloc()
{
    deleteHandle(_handle);
    Object::dealloc();
}

// The new image is made before the old one goes.
void Bitmap::replace(HDC dc, int width, int height)
{
    HBITMAP made = gdi::createCompatibleBitmap(dc, width, height);
    if (made == nullptr)
        throwWin32("CreateCompatibleBitmap");
    if (_handle != nullptr)
        gdi::deleteObject(_handle);
    // Handle and size change only after success, so a failure leaves the old image with its
    // matching size.
    _handle = made;
    _width = width;
    _height = height;
}

Bitmap* Bitmap::createCompatible(HDC dc, int width, int height)
{
    com::Retained<Bitmap> bitmap;
    bitmap.adopt(new Bitmap(width, height));
    bitmap->replace(dc, width, height);
    return com::autorelease(bitmap.take());
}

Bitmap* Bitmap::createDIBSection(const Canvas& canvas, int width, int height, void** bits)
{
    com::Retained<Bitmap> bitmap;
    bitmap.adopt(new Bitmap(width, height));
    // The pixel memory behind bits belongs to the image and goes with it, also when setSize
    // replaces the image.
    bitmap->_handle = gdi::createDIBSection(canvas.handle(), width, height, bits);
    if (bitmap->_handle == nullptr)
        throwWin32("CreateDIBSection");
    return com::autorelease(bitmap.take());
}

void Bitmap::setSize(HDC dc, int width, int height)
{
    // An equal size keeps the picture; any other size starts a new image, and nothing is copied
    // over.
    if (width == _width && height == _height)
        return;
    try {
        replace(dc, width, height);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not reset Bitmap size");
        throw;
    }
}

void Bitmap::writePng(com::Stream* stream) const
{
    COM_ASSERT_VALID(stream);
    // A failure of the stream cannot cross Cairo's C code: it waits here and passes on after.
    std::exception_ptr failure;
    bool written = gdi::writePng(_handle, [&](const unsigned char* data, unsigned length) {
        try {
            stream->writeAll(data, int32_t(length));
            return true;
        } catch (...) {
            failure = std::current_exception();
            return false;
        }
    });
    // The stream's own exception goes first, as it says more than the general PNG failure below.
    if (failure)
        std::rethrow_exception(failure);
    if (!written)
        throwWin32("PNG");
}

Bitmap::DC::DC(Bitmap* bitmap)
{
    try {
        // A constructor that throws gets no destructor call, so everything that can fail comes
        // before there is a context to delete.
        UI_CHECK(bitmap != nullptr, "bitmap!=0");
        UI_CHECK(bitmap->handle() != nullptr, "bitmap->handle()!=0");
        _handle = gdi::createCompatibleDC(nullptr);
        if (_handle == nullptr)
            throwWin32("CreateCompatibleDC");
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not prepare Bitmap::DC");
        throw;
    }
    _previous = gdi::selectObject(_handle, bitmap->handle());
}

Bitmap::DC::~DC()
{
    if (_handle != nullptr) {
        // The bitmap must leave the context first: GDI does not delete a bitmap that is still
        // selected.
        gdi::selectObject(_handle, _previous);
        gdi::deleteDC(_handle);
        _handle = nullptr;
    }
}

void Bitmap::DC::reset(Bitmap* bitmap)
{
    try {
        UI_CHECK(bitmap != nullptr, "bitmap!=0");
        UI_CHECK(bitmap->handle() != nullptr, "bitmap->handle()!=0");
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not reset Bitmap::DC");
        throw;
    }
    // The replaced bitmap is not remembered: _previous stays the context's original object, which
    // the destructor puts back. After setSize has made a new image, this call is needed to select
    // it.
    gdi::selectObject(_handle, bitmap->handle());
}

}  // namespace win
