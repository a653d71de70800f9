// The GDI stand-in's objects, contexts and pixel drawing; text is in winGdiText.cpp.
#include "winGdiObjects.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/LargePages.h"
#include "platform/System.h"

namespace win::gdi {

namespace {

// One code per thread, so a failure elsewhere does not disturb it. Successful calls leave it
// alone, so it means something only right after a failed one.
thread_local uint32_t lastErrorCode = 0;
// Failures waiting to happen on this thread, each used up by one call; see injectedFailure().
thread_local std::vector<std::pair<std::string, uint32_t>> injectedFailures;

// Every live handle, so that a stale or foreign one is refused instead of followed.
std::mutex handleLock;
// Callers hold handleLock. The set is never freed, so objects that end during program exit can
// still use it.
std::unordered_set<const void*>& liveHandles()
{
    static auto* handles = new std::unordered_set<const void*>();
    return *handles;
}

// Takes handleLock, which is not recursive, so it must not be called with the lock held.
template <class T>
T* track(T* object)
{
    std::lock_guard<std::mutex> guard(handleLock);
    liveHandles().insert(object);
    return object;
}

// Sets the code and gives a null of the wanted handle type, so a creating function can fail in one
// statement. Like failed(), it takes no lock and can be used inside one.
template <class T>
T* fail(uint32_t code)
{
    lastErrorCode = code;
    return nullptr;
}

bool failed(uint32_t code)
{
    lastErrorCode = code;
    return false;
}

// The Windows defaults of the system colours.
constexpr int SysColorCount = 31;
// Indexed by system colour number. Atomic because one thread may change a colour while another
// draws with it.
std::atomic<COLORREF> sysColors[SysColorCount] = {
    rgb(200, 200, 200), rgb(0, 0, 0),       rgb(153, 180, 209), rgb(191, 205, 219), rgb(240, 240, 240),
    rgb(255, 255, 255), rgb(100, 100, 100), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(180, 180, 180), rgb(244, 247, 252), rgb(171, 171, 171), rgb(0, 120, 215),   rgb(255, 255, 255),
    rgb(240, 240, 240), rgb(160, 160, 160), rgb(109, 109, 109), rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(255, 255, 255), rgb(105, 105, 105), rgb(227, 227, 227), rgb(0, 0, 0),       rgb(255, 255, 225),
    rgb(0, 0, 0),       rgb(0, 102, 204),   rgb(185, 209, 234), rgb(215, 228, 242), rgb(51, 153, 255),
    rgb(240, 240, 240),
};

// One set for the whole program, selected into each new context and shared between them.
struct StockObjects {
    PenObject* blackPen;
    BrushObject* whiteBrush;
    BitmapObject* bitmap;  // the 1 x 1 bitmap of a new memory context
    FontObject* systemFont;
    BrushObject* sysBrushes[SysColorCount];
};

// The flag makes deleteObject() report success and leave the object alone.
template <class T>
T* stock(T* object)
{
    object->stock = true;
    return track(object);
}

StockObjects& stockObjects()
{
    // Built on first use. Building takes handleLock through track(), so the first call must come
    // from outside that lock: createCompatibleDC() sees to it, and by the time selectObject()
    // needs a stock object under the lock, a context and therefore this set exist.
    static StockObjects* objects = [] {
        auto* made = new StockObjects();
        made->blackPen = stock(new PenObject(PS_SOLID, rgb(0, 0, 0)));
        made->whiteBrush = stock(new BrushObject(BS_SOLID, rgb(255, 255, 255)));
        made->bitmap = stock(new BitmapObject(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)));
        made->systemFont = makeSystemFont();  // null on a machine without any font
        if (made->systemFont != nullptr)
            stock(made->systemFont);
        for (int i = 0; i < SysColorCount; ++i) {
            // The brush holds the colour's index, not its value. Drawing looks the colour up each
            // time, so setSysColor() reaches these brushes at once.
            made->sysBrushes[i] = stock(new BrushObject(BS_SOLID, 0));
            made->sysBrushes[i]->sysColor = i;
        }
        return made;
    }();
    return *objects;
}

// A COLORREF has red in its lowest byte, a pixel has it above green and blue: rgb(1, 2, 3) becomes
// 0xFF010203. The alpha is set to opaque.
uint32_t pixelOf(COLORREF colour)
{
    return 0xFF000000u | uint32_t(redOf(colour)) << 16 | uint32_t(greenOf(colour)) << 8 | uint32_t(blueOf(colour));
}

// The alpha is dropped, so a pixel read and written back through these two functions ends up
// opaque.
COLORREF colourOf(uint32_t pixel) { return rgb(int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)); }

// Does no range check: callers pass a row inside the bitmap, flush the surface before touching
// pixels and call markDirty() after writing.
uint32_t* rowOf(BitmapObject& bitmap, int y)
{
    unsigned char* data = cairo_image_surface_get_data(bitmap.surface);
    return reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(cairo_image_surface_get_stride(bitmap.surface)));
}

// Selection bookkeeping (under the handle lock): the object selected out of a context is
// finished when a delete waited for it.
void selectIn(Object* object) { ++object->selections; }
void selectOut(Object* object)
{
    if (object == nullptr)
        return;
    // The handle leaves the set before the object is deleted, so its address is not accepted any
    // more.
    if (--object->selections == 0 && object->deletePending) {
        liveHandles().erase(object);
        delete object;
    }
}

// Regions have no stock object; their rectangle is copied into a context, and they never occupy a
// slot there.
Object* stockOf(Kind kind)
{
    StockObjects& objects = stockObjects();
    switch (kind) {
    case Kind::Pen: return objects.blackPen;
    case Kind::Brush: return objects.whiteBrush;
    case Kind::Font: return objects.systemFont;
    case Kind::Bitmap: return objects.bitmap;
    case Kind::Region: break;
    }
    return nullptr;
}

// x * a / 255, rounded to the nearest (no ties occur with 255).
inline uint32_t scale255(uint32_t x, uint32_t a) { return (x * a + 127) / 255; }

}  // namespace

uint32_t lastError() { return lastErrorCode; }
void setLastError(uint32_t code) { lastErrorCode = code; }

// Injecting twice for one function makes its next two calls on this thread fail, in the order
// given.
void injectFailure(const char* function, uint32_t code) { injectedFailures.emplace_back(function, code); }
void clearInjectedFailures() { injectedFailures.clear(); }

bool injectedFailure(const char* function)
{
    if (injectedFailures.empty())
        return false;
    // The first entry with this name is used and removed. The name must be the exact string the
    // function passes, such as "BitBlt".
    for (auto it = injectedFailures.begin(); it != injectedFailures.end(); ++it) {
        if (it->first == function) {
            lastErrorCode = it->second;
            injectedFailures.erase(it);
            return true;
        }
    }
    return false;
}

void registerObject(Object* object) { track(object); }

// Only the address is looked up, so a stale pointer is never followed. The answer holds for the
// moment of the call, as the lock ends with it: a context must not be deleted on one thread while
// another draws with it.
bool isLiveContext(HDC dc)
{
    std::lock_guard<std::mutex> guard(handleLock);
    if (dc != nullptr && liveHandles().count(dc) != 0)
        return true;
    lastErrorCode = ERROR_INVALID_HANDLE;
    return false;
}

bool isLiveObject(HGDIOBJ object, Kind kind)
{
    std::lock_guard<std::mutex> guard(handleLock);
    // The order of the tests matters: the kind can be read only after the set has shown that the
    // object still exists.
    if (object != nullptr && liveHandles().count(object) != 0 && object->kind == kind)
        return true;
    lastErrorCode = ERROR_INVALID_HANDLE;
    return false;
}

// Takes over the surface, which the destructor releases. The size is read once and kept, so the
// bounds checks need no Cairo call.
BitmapObject::BitmapObject(cairo_surface_t* surface_)
    : Object(Kind::Bitmap), surface(surface_), width(cairo_image_surface_get_width(surface_)),
      height(cairo_image_surface_get_height(surface_))
{}

BitmapObject::~BitmapObject() { cairo_surface_destroy(surface); }

// Cairo has to be told about pixels written directly into its memory; this is the counterpart of
// the cairo_surface_flush() before such writes.
void markDirty(BitmapObject& bitmap) { cairo_surface_mark_dirty(bitmap.surface); }

// What may be drawn: the bitmap's bounds, narrowed by the clip if there is one. The functions that
// write pixels directly rely on it to stay inside the bitmap's memory.
Rect drawableArea(const DeviceContext& dc)
{
    Rect area(dc.bitmap->width, dc.bitmap->height);
    if (dc.clipped)
        area.intersect(dc.clip);
    return area;
}

// One row filled, the others copied from it: a whole page's background at every paint, and every
// new bitmap's black.
void fillRows(BitmapObject& bitmap, const Rect& area, uint32_t pixel)
{
    // The area must lie inside the bitmap and have at least one row, because the top row is filled
    // before any test.
    const uint32_t* first = rowOf(bitmap, area.top) + area.left;
    std::fill(rowOf(bitmap, area.top) + area.left, rowOf(bitmap, area.top) + area.right, pixel);
    for (int y = area.top + 1; y < area.bottom; ++y)
        std::memcpy(rowOf(bitmap, y) + area.left, first, size_t(area.width()) * 4);
    markDirty(bitmap);
}

// Expects an area already cut to drawableArea(), as fillRect() passes it.
void fillPixels(DeviceContext& dc, const Rect& area, COLORREF colour)
{
    if (area.isEmpty())
        return;
    cairo_surface_flush(dc.bitmap->surface);
    fillRows(*dc.bitmap, area, pixelOf(colour));
}

// The Cairo context is made on first use and kept until another bitmap is selected or the device
// context is deleted.
cairo_t* cairoOf(DeviceContext& dc)
{
    if (dc.cairo == nullptr)
        dc.cairo = cairo_create(dc.bitmap->surface);
    // selectClipRgn() only records the clip, so it is applied afresh at each use. The reset comes
    // first because cairo_clip() can only narrow the clip already there.
    cairo_reset_clip(dc.cairo);
    if (dc.clipped) {
        cairo_rectangle(dc.cairo, dc.clip.left, dc.clip.top, dc.clip.width(), dc.clip.height());
        cairo_clip(dc.cairo);
    }
    return dc.cairo;
}

// ---------------------------------------------------------------------------------------
// System colours

COLORREF getSysColor(int index)
{
    // An unknown index gives 0, which is black, and sets no error.
    if (index < 0 || index >= SysColorCount)
        return 0;
    return sysColors[index].load();
}

void setSysColor(int index, COLORREF colour)
{
    if (index >= 0 && index < SysColorCount)
        sysColors[index].store(colour & 0xFFFFFF);
}

// Gives a shared stock brush, which the caller need not delete.
HBRUSH getSysColorBrush(int index)
{
    if (injectedFailure("GetSysColorBrush"))
        return nullptr;
    if (index < 0 || index >= SysColorCount)
        return fail<BrushObject>(ERROR_INVALID_PARAMETER);
    return stockObjects().sysBrushes[index];
}

// ---------------------------------------------------------------------------------------
// Objects

HPEN createPen(int style, int width, COLORREF colour)
{
    if (injectedFailure("CreatePen"))
        return nullptr;
    // The width is checked but not stored: lines come out one pixel wide.
    if ((style != PS_SOLID && style != PS_NULL) || width < 0)
        return fail<PenObject>(ERROR_INVALID_PARAMETER);
    return track(new PenObject(style, colour & 0xFFFFFF));
}

HBRUSH createSolidBrush(COLORREF colour)
{
    if (injectedFailure("CreateSolidBrush"))
        return nullptr;
    return track(new BrushObject(BS_SOLID, colour & 0xFFFFFF));
}

HBRUSH createBrushIndirect(uint32_t style, COLORREF colour, uintptr_t)
{
    if (injectedFailure("CreateBrushIndirect"))
        return nullptr;
    // Solid and null brushes need no more than a style and a colour, so the third argument has no
    // name and is ignored.
    if (style != BS_SOLID && style != BS_NULL)
        return fail<BrushObject>(ERROR_INVALID_PARAMETER);
    return track(new BrushObject(style, colour & 0xFFFFFF));
}

namespace {

// What munmap needs to know, kept with a surface whose pixels have a mapping of their own.
struct LargePixels {
    void* base;
    std::size_t length;
};

// Cairo tells user data apart by the key's address, so the content does not matter but the object
// must stay at one place.
const cairo_user_data_key_t largePixelsKey{};

// Cairo calls this when the surface ends; createPixels() calls it directly when it could not be
// attached.
void unmapLargePixels(void* data)
{
    auto* pixels = static_cast<LargePixels*>(data);
    (void)platform::system::munmap(pixels->base, pixels->length);
    delete pixels;
}

// Each window has images of its whole size (its backing, the toolkit's double buffer), made again
// with each window and each size it takes. From the heap each was a fresh mapping of small pages,
// and the first writes to them cost more than the paint that filled them (platform/LargePages.h):
// an image of a large page or more gets a mapping of its own in large pages, which goes with its
// surface. Zeroed either way, so a new surface is transparent as Cairo makes one.
cairo_surface_t* createPixels(int width, int height)
{
    using platform::system::LargePageSize;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    // Cairo gives a stride of -1 for a width it cannot handle. That counts as 0 bytes here, and
    // the plain Cairo call below then reports the error through its surface.
    const std::size_t bytes = std::size_t(std::max(stride, 0)) * std::size_t(height);
    if (bytes < LargePageSize)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const std::size_t length = platform::system::largePagesLength(bytes);
    platform::Result<void*> mapped = platform::system::mapLargePages(length);
    // Large pages are an optimisation only; without a mapping the image comes from Cairo as usual.
    if (!mapped)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // A surface made for existing data does not own that memory, so the mapping is attached as
    // user data to be released with it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(*mapped),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* pixels = new LargePixels{*mapped, length};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &largePixelsKey, pixels, unmapLargePixels) != CAIRO_STATUS_SUCCESS) {
        // The surface goes before the memory it points to. Its end does not unmap anything here,
        // because the callback was never attached, so the direct call releases the mapping exactly
        // once.
        cairo_surface_destroy(surface);
        unmapLargePixels(pixels);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return surface;
}

// The public function's name is passed in so that a failure can be injected for each of them
// separately. A null context is accepted; any other must be live.
BitmapObject* createBitmap(HDC dc, int width, int height, const char* function)
{
    if (injectedFailure(function))
        return nullptr;
    if (dc != nullptr && !isLiveContext(dc))
        return nullptr;
    if (width < 0 || height < 0)
        return fail<BitmapObject>(ERROR_INVALID_PARAMETER);
    cairo_surface_t* surface = createPixels(width, height);
    // Cairo reports failure through an error surface, not a null pointer, hence the status check.
    // The error surface is released like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return fail<BitmapObject>(ERROR_NOT_ENOUGH_MEMORY);
    }
    return track(new BitmapObject(surface));
}

}  // namespace

HBITMAP createCompatibleBitmap(HDC dc, int width, int height)
{
    BitmapObject* bitmap = createBitmap(dc, width, height, "CreateCompatibleBitmap");
    // A bitmap without extent is skipped, since fillRows() needs at least one row.
    if (bitmap != nullptr && width > 0 && height > 0) {
        // A new GDI bitmap is black; Cairo's new surfaces are transparent.
        fillRows(*bitmap, Rect(width, height), 0xFF000000u);
    }
    return bitmap;
}

HBITMAP createDIBSection(HDC dc, int width, int height, void** bits)
{
    BitmapObject* bitmap = createBitmap(dc, width, height, "CreateDIBSection");
    // The pointer leads straight into the surface's pixels and is valid as long as the bitmap.
    // They start out zeroed, unlike the black of createCompatibleBitmap(). On failure it is set to
    // null.
    if (bits != nullptr)
        *bits = bitmap != nullptr ? cairo_image_surface_get_data(bitmap->surface) : nullptr;
    return bitmap;
}

HRGN createRectRgnIndirect(const Rect& rect)
{
    if (injectedFailure("CreateRectRgnIndirect"))
        return nullptr;
    // The corners may come in any order: left 10 and right 2 become 2 and 10.
    Rect normal(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                std::max(rect.top, rect.bottom));
    return track(new RegionObject(normal));
}

bool deleteObject(HGDIOBJ object)
{
    std::lock_guard<std::mutex> guard(handleLock);
    if (object == nullptr || liveHandles().count(object) == 0)
        return failed(ERROR_INVALID_HANDLE);
    if (object->stock)
        return true;
    // An object still selected somewhere is only marked, and the caller gets true. It stays live
    // until the last context lets it go, in selectObject() or deleteDC().
    if (object->selections > 0) {
        object->deletePending = true;
        return true;
    }
    liveHandles().erase(object);
    delete object;
    return true;
}

// ---------------------------------------------------------------------------------------
// Contexts

HDC createCompatibleDC(HDC dc)
{
    if (injectedFailure("CreateCompatibleDC"))
        return nullptr;
    // The given context is only checked; the new one takes nothing from it and starts with the
    // stock objects.
    if (dc != nullptr && !isLiveContext(dc))
        return nullptr;
    StockObjects& objects = stockObjects();
    // Every context has a font selected, so without a system font none can be made. Tested before
    // the allocation, which leaves nothing to clean up.
    if (objects.systemFont == nullptr)
        return fail<DeviceContext>(ERROR_INVALID_HANDLE);
    auto* made = new DeviceContext();
    std::lock_guard<std::mutex> guard(handleLock);
    made->bitmap = objects.bitmap;
    made->pen = objects.blackPen;
    made->brush = objects.whiteBrush;
    made->font = objects.systemFont;
    // Stock objects are counted like others, so selectObject() and deleteDC() can count down
    // without a special case.
    for (Object* object : std::initializer_list<Object*>{made->bitmap, made->pen, made->brush, made->font})
        selectIn(object);
    // Inserted directly, because track() would take the lock already held here.
    liveHandles().insert(made);
    return made;
}

bool hasSystemFont() { return stockObjects().systemFont != nullptr; }

bool deleteDC(HDC dc)
{
    std::lock_guard<std::mutex> guard(handleLock);
    if (dc == nullptr || liveHandles().count(dc) == 0)
        return failed(ERROR_INVALID_HANDLE);
    liveHandles().erase(dc);
    // Letting go of the four objects also ends those whose delete was waiting for this context.
    for (Object* object : std::initializer_list<Object*>{dc->bitmap, dc->pen, dc->brush, dc->font})
        selectOut(object);
    // The Cairo context has its own reference to the surface, so it may end after the bitmap
    // object has gone.
    if (dc->cairo != nullptr)
        cairo_destroy(dc->cairo);
    delete dc;
    return true;
}

HGDIOBJ selectObject(HDC dc, HGDIOBJ object)
{
    if (!isLiveContext(dc))
        return nullptr;
    // Taken only now, because isLiveContext() above takes the same lock for itself.
    std::lock_guard<std::mutex> guard(handleLock);
    if (object == nullptr || liveHandles().count(object) == 0)
        return fail<Object>(ERROR_INVALID_HANDLE);
    Object** slot = nullptr;
    switch (object->kind) {
    case Kind::Pen: slot = reinterpret_cast<Object**>(&dc->pen); break;
    case Kind::Brush: slot = reinterpret_cast<Object**>(&dc->brush); break;
    case Kind::Font: slot = reinterpret_cast<Object**>(&dc->font); break;
    // The stock bitmap is exempt from the rule below, since every new context starts with it
    // selected.
    case Kind::Bitmap:
        // A bitmap is drawn in through one context at a time.
        if (object != dc->bitmap && !object->stock && object->selections > 0)
            return fail<Object>(ERROR_INVALID_PARAMETER);
        slot = reinterpret_cast<Object**>(&dc->bitmap);
        // The cached Cairo context draws on the old bitmap's surface, so it is dropped and
        // cairoOf() makes one for the new bitmap.
        if (object != dc->bitmap && dc->cairo != nullptr) {
            cairo_destroy(dc->cairo);
            dc->cairo = nullptr;
        }
        break;
    case Kind::Region: return fail<Object>(ERROR_INVALID_PARAMETER);
    }
    Object* previous = *slot;
    // Counted in before the old object is counted out, so selecting the object that is already
    // there goes from 1 to 2 and back to 1. A waiting delete then does not end an object that
    // stays selected.
    selectIn(object);
    *slot = object;
    if (previous->deletePending && previous->selections == 1) {
        // Its owner deleted it while it was selected: it ends now, and the caller gets the
        // stock object of its kind to select back later.
        Object* replacement = stockOf(previous->kind);
        selectOut(previous);
        return replacement;
    }
    // A plain decrement is enough: either no delete is waiting, or another selection still holds
    // the object.
    --previous->selections;
    return previous;
}

HGDIOBJ getCurrentObject(HDC dc, uint32_t kind)
{
    // The selection count is unchanged, so the handle does not keep the object alive.
    if (injectedFailure("GetCurrentObject") || !isLiveContext(dc))
        return nullptr;
    switch (kind) {
    case OBJ_PEN: return dc->pen;
    case OBJ_BRUSH: return dc->brush;
    case OBJ_FONT: return dc->font;
    case OBJ_BITMAP: return dc->bitmap;
    default: return fail<Object>(ERROR_INVALID_PARAMETER);
    }
}

int selectClipRgn(HDC dc, HRGN region)
{
    if (injectedFailure("SelectClipRgn") || !isLiveContext(dc))
        return REGION_ERROR;
    // A null region means no clip at all, whereas an empty region below clips everything away.
    if (region == nullptr) {
        dc->clipped = false;
        return SIMPLEREGION;
    }
    if (!isLiveObject(region, Kind::Region))
        return REGION_ERROR;
    dc->clipped = true;
    // The rectangle is copied, so the caller may delete the region straight afterwards.
    dc->clip = static_cast<RegionObject*>(region)->rect;
    return dc->clip.isEmpty() ? NULLREGION : SIMPLEREGION;
}

int getClipBox(HDC dc, Rect& box)
{
    if (!isLiveContext(dc))
        return REGION_ERROR;
    box = drawableArea(*dc);
    return box.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---------------------------------------------------------------------------------------
// Context state

namespace {

// Sets one field of a context and gives back its old value. The failure value must be one the
// field cannot hold, or callers could not tell the two apart.
template <class T>
T exchange(HDC dc, T DeviceContext::*field, T value, const char* function, T failure)
{
    if (injectedFailure(function) || !isLiveContext(dc))
        return failure;
    return std::exchange(dc->*field, value);
}

template <class T>
T read(HDC dc, T DeviceContext::*field, const char* function, T failure)
{
    if (injectedFailure(function) || !isLiveContext(dc))
        return failure;
    return dc->*field;
}

}  // namespace

uint32_t setTextAlign(HDC dc, uint32_t align)
{
    return exchange(dc, &DeviceContext::textAlign, align, "SetTextAlign", GDI_ERROR);
}
uint32_t getTextAlign(HDC dc) { return read(dc, &DeviceContext::textAlign, "GetTextAlign", GDI_ERROR); }
COLORREF setBkColor(HDC dc, COLORREF colour)
{
    // Masking to 24 bits keeps a stored colour from ever equalling CLR_INVALID.
    return exchange(dc, &DeviceContext::bkColor, colour & 0xFFFFFF, "SetBkColor", CLR_INVALID);
}
COLORREF getBkColor(HDC dc) { return read(dc, &DeviceContext::bkColor, "GetBkColor", CLR_INVALID); }
COLORREF setTextColor(HDC dc, COLORREF colour)
{
    return exchange(dc, &DeviceContext::textColor, colour & 0xFFFFFF, "SetTextColor", CLR_INVALID);
}
COLORREF getTextColor(HDC dc) { return read(dc, &DeviceContext::textColor, "GetTextColor", CLR_INVALID); }
int setBkMode(HDC dc, int mode)
{
    // Tested before the exchange, so a wrong mode leaves the context unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        lastErrorCode = ERROR_INVALID_PARAMETER;
        return 0;
    }
    return exchange(dc, &DeviceContext::bkMode, mode, "SetBkMode", 0);
}
int getBkMode(HDC dc) { return read(dc, &DeviceContext::bkMode, "GetBkMode", 0); }

int getDeviceCaps(HDC dc, int index)
{
    if (!isLiveContext(dc))
        return 0;
    // Both directions share one resolution; any other index gives 0.
    return index == LOGPIXELSX || index == LOGPIXELSY ? screenDpi() : 0;
}

// ---------------------------------------------------------------------------------------
// Drawing

bool fillRect(HDC dc, const Rect& rect, HBRUSH brush)
{
    if (injectedFailure("FillRect") || !isLiveContext(dc) || !isLiveObject(brush, Kind::Brush))
        return false;
    auto* paint = static_cast<BrushObject*>(brush);
    // A null brush paints nothing, and that is success.
    if (paint->style == BS_NULL)
        return true;
    Rect area = rect;
    area.intersect(drawableArea(*dc));
    // A system brush gets its colour at this moment, an ordinary one uses the colour it was made
    // with.
    fillPixels(*dc, area, paint->sysColor >= 0 ? getSysColor(paint->sysColor) : paint->colour);
    return true;
}

bool moveToEx(HDC dc, int x, int y, Point* previous)
{
    if (injectedFailure("MoveToEx") || !isLiveContext(dc))
        return false;
    if (previous != nullptr)
        *previous = dc->position;
    // The position may lie outside the bitmap; lineTo() tests each pixel for itself.
    dc->position = Point(x, y);
    return true;
}

bool lineTo(HDC dc, int x, int y)
{
    if (injectedFailure("LineTo") || !isLiveContext(dc))
        return false;
    Point from = dc->position;
    // Moved before the pen is looked at, so a null pen still advances the position.
    dc->position = Point(x, y);
    if (dc->pen->style == PS_NULL)
        return true;
    // Bresenham from the current position, leaving out the end pixel as GDI does.
    Rect area = drawableArea(*dc);
    uint32_t pixel = pixelOf(dc->pen->colour);
    // 64-bit, since the distance between two int coordinates can exceed an int. dy is kept
    // negative, so one error term serves every slope and direction.
    int64_t dx = std::abs(int64_t(x) - from.x), dy = -std::abs(int64_t(y) - from.y);
    int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1;
    int64_t error = dx + dy;
    int64_t px = from.x, py = from.y;
    cairo_surface_flush(dc->bitmap->surface);
    // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0) and
    // (2, 1); the loop ends on reaching (3, 1) without drawing it. A line of no length therefore
    // draws nothing.
    while (px != x || py != y) {
        // Pixels outside the area are stepped over, not cut off beforehand, so clipping does not
        // change which of the remaining pixels the line takes.
        if (area.contains(int32_t(px), int32_t(py)))
            rowOf(*dc->bitmap, int(py))[px] = pixel;
        int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += sx;
        }
        if (twice <= dx) {
            error += dx;
            py += sy;
        }
    }
    markDirty(*dc->bitmap);
    return true;
}

bool roundRect(HDC dc, int left, int top, int right, int bottom, int width, int height)
{
    if (injectedFailure("RoundRect") || !isLiveContext(dc))
        return false;
    // A figure less than two pixels wide or high draws nothing and succeeds.
    if (right <= left + 1 || bottom <= top + 1)
        return true;
    cairo_t* cr = cairoOf(*dc);
    // The Cairo context is reused by later calls, so the settings changed below have to be undone
    // at the end.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The outline runs through the centres of the figure's outermost pixels.
    double l = left + 0.5, t = top + 0.5, r = right - 0.5, b = bottom - 0.5;
    // The radius never exceeds half the outline, so opposite arcs cannot cross; 0 gives square
    // corners. For a figure 20 x 20 with width and height 10, the outline is 19 across, and the
    // smallest of 5, 5, 9.5 and 9.5 is 5.
    double radius = std::max(0.0, std::min({width / 2.0, height / 2.0, (r - l) / 2, (b - t) / 2}));
    cairo_new_path(cr);
    // Cairo joins each arc to the one before with a straight line, so four corner arcs draw the
    // sides as well.
    cairo_arc(cr, r - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    if (dc->brush->style != BS_NULL) {
        COLORREF fill = dc->brush->sysColor >= 0 ? getSysColor(dc->brush->sysColor) : dc->brush->colour;
        cairo_set_source_rgb(cr, redOf(fill) / 255.0, greenOf(fill) / 255.0, blueOf(fill) / 255.0);
        // Keeps the path, which the outline still needs.
        cairo_fill_preserve(cr);
    }
    if (dc->pen->style != PS_NULL) {
        COLORREF line = dc->pen->colour;
        cairo_set_source_rgb(cr, redOf(line) / 255.0, greenOf(line) / 255.0, blueOf(line) / 255.0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // cairo_restore() does not bring back the path, so it is cleared by hand or the next drawing
    // would start with it.
    cairo_new_path(cr);
    cairo_restore(cr);
    // Finishes Cairo's drawing, so functions that read the rows directly see it.
    cairo_surface_flush(dc->bitmap->surface);
    return true;
}

COLORREF getPixel(HDC dc, int x, int y)
{
    // A pixel the clip hides reads as CLR_INVALID, just like one outside the bitmap.
    if (!isLiveContext(dc) || !drawableArea(*dc).contains(x, y))
        return CLR_INVALID;
    cairo_surface_flush(dc->bitmap->surface);
    return colourOf(rowOf(*dc->bitmap, y)[x]);
}

COLORREF setPixel(HDC dc, int x, int y, COLORREF colour)
{
    if (!isLiveContext(dc) || !drawableArea(*dc).contains(x, y))
        return CLR_INVALID;
    // Each pixel costs a flush and a markDirty(); mapPixels() needs one pair for a whole area.
    cairo_surface_flush(dc->bitmap->surface);
    rowOf(*dc->bitmap, y)[x] = pixelOf(colour);
    markDirty(*dc->bitmap);
    return colour & 0xFFFFFF;
}

bool mapPixels(HDC dc, const Rect& rect, const std::function<COLORREF(COLORREF)>& change)
{
    if (!isLiveContext(dc))
        return false;
    Rect area = rect;
    area.intersect(drawableArea(*dc));
    if (area.isEmpty())
        return true;
    cairo_surface_flush(dc->bitmap->surface);
    for (int y = area.top; y < area.bottom; ++y) {
        uint32_t* row = rowOf(*dc->bitmap, y);
        // The function sees the colour without its alpha, and the stored pixel is opaque.
        for (int x = area.left; x < area.right; ++x)
            row[x] = pixelOf(change(colourOf(row[x])));
    }
    markDirty(*dc->bitmap);
    return true;
}

namespace {

// The destination area of a transfer, narrowed to what the destination may draw and what the
// source holds; (offsetX, offsetY) takes a destination pixel to its source pixel.
Rect transferArea(DeviceContext& dc, int x, int y, int width, int height, DeviceContext& source, int offsetX,
                  int offsetY)
{
    Rect area = Rect::bounds(x, y, width, height);
    area.intersect(drawableArea(dc));
    // The source's bounds moved into destination coordinates: a source 50 wide copied from column
    // 0 to x 10 has offsetX -10 and covers columns 10 to 60. The source's clip plays no part.
    area.intersect(Rect::bounds(-offsetX, -offsetY, source.bitmap->width, source.bitmap->height));
    return area;
}

}  // namespace

bool bitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, uint32_t rop)
{
    if (injectedFailure("BitBlt") || !isLiveContext(dc) || !isLiveContext(source))
        return false;
    if (rop != SRCCOPY)
        return failed(ERROR_INVALID_PARAMETER);
    int offsetX = sourceX - x, offsetY = sourceY - y;
    Rect area = transferArea(*dc, x, y, width, height, *source, offsetX, offsetY);
    if (area.isEmpty())
        return true;
    cairo_surface_flush(source->bitmap->surface);
    cairo_surface_flush(dc->bitmap->surface);
    // Within one bitmap, copy rows in the order that never reads a row already overwritten.
    // Two bitmaps never overlap: memcpy there (AddressSanitizer's memmove goes a byte at a time,
    // and every paint of the headless tests comes this way).
    const bool same = dc->bitmap == source->bitmap;
    // A negative offsetY means the source rows lie above their targets, so the bottom row goes
    // first. Moving down by 5 from the top would overwrite row 5 before it had been copied to row
    // 10.
    bool upwards = same && offsetY < 0;
    for (int i = 0; i < area.height(); ++i) {
        int row = upwards ? area.bottom - 1 - i : area.top + i;
        uint32_t* to = rowOf(*dc->bitmap, row) + area.left;
        const uint32_t* from = rowOf(*source->bitmap, row + offsetY) + area.left + offsetX;
        // Within one row source and target can overlap sideways, which memmove allows and memcpy
        // does not.
        if (same)
            std::memmove(to, from, size_t(area.width()) * 4);
        else
            std::memcpy(to, from, size_t(area.width()) * 4);
    }
    markDirty(*dc->bitmap);
    return true;
}

namespace {

// Runs `blend(destination pixel, source pixel)` over the destination area, taking source pixels
// by nearest neighbour when the sizes differ. Each destination column's source column is worked
// out once, not once a pixel: shadows stretch a few pixels of ramp along every page and list.
template <class Blend>
bool transferScaled(DeviceContext& dc, int x, int y, int width, int height, DeviceContext& source, int sourceX,
                    int sourceY, int sourceWidth, int sourceHeight, Blend blend)
{
    Rect area = Rect::bounds(x, y, width, height);
    area.intersect(drawableArea(dc));
    if (area.isEmpty())
        return true;
    cairo_surface_flush(source.bitmap->surface);
    cairo_surface_flush(dc.bitmap->surface);
    const size_t count = size_t(area.width());
    std::vector<int> columns(count);
    // Counted from x, not from the clipped area's edge, so clipping does not shift the sampling.
    // Stretching 3 source pixels over 6 takes columns 0, 0, 1, 1, 2, 2. The product is 64-bit to
    // hold large sizes.
    for (size_t i = 0; i < count; ++i)
        columns[i] = sourceX + int(int64_t(area.left + int(i) - x) * sourceWidth / width);
    // A source line read straight where its columns follow one another in the source and the
    // source is another bitmap; else copied first (source and destination may be one bitmap).
    const bool straight = dc.bitmap != source.bitmap && sourceWidth == width && columns.front() >= 0 &&
        columns.back() < source.bitmap->width;
    // Left empty when source rows can be read in place.
    std::vector<uint32_t> line(straight ? 0 : count);
    for (int row = area.top; row < area.bottom; ++row) {
        int fromY = sourceY + int(int64_t(row - y) * sourceHeight / height);
        // A row outside the source leaves the destination as it was, while a column outside it
        // reads as a pixel of 0.
        if (fromY < 0 || fromY >= source.bitmap->height)
            continue;
        const uint32_t* from = rowOf(*source.bitmap, fromY);
        if (straight) {
            from += columns.front();
        } else {
            for (size_t i = 0; i < count; ++i)
                line[i] = columns[i] >= 0 && columns[i] < source.bitmap->width ? from[columns[i]] : 0;
            from = line.data();
        }
        uint32_t* to = rowOf(*dc.bitmap, row) + area.left;
        for (size_t i = 0; i < count; ++i)
            to[i] = blend(to[i], from[i]);
    }
    markDirty(*dc.bitmap);
    return true;
}

}  // namespace

bool stretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, uint32_t rop)
{
    if (injectedFailure("StretchBlt") || !isLiveContext(dc) || !isLiveContext(source))
        return false;
    // transferScaled() divides by width and height, so 0 must stop here. Negative sizes are
    // refused too, so there is no mirrored stretching.
    if (rop != SRCCOPY || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return failed(ERROR_INVALID_PARAMETER);
    return transferScaled(*dc, x, y, width, height, *source, sourceX, sourceY, sourceWidth, sourceHeight,
                          [](uint32_t, uint32_t from) { return from; });
}

bool alphaBlend(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BlendFunction blend)
{
    if (injectedFailure("AlphaBlend") || !isLiveContext(dc) || !isLiveContext(source))
        return false;
    if (blend.blendOp != AC_SRC_OVER || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return failed(ERROR_INVALID_PARAMETER);
    // The whole source rectangle must lie in the bitmap, even where the destination is clipped;
    // stretchBlt() has no such rule.
    if (sourceX < 0 || sourceY < 0 || sourceX + sourceWidth > source->bitmap->width ||
        sourceY + sourceHeight > source->bitmap->height)
        return failed(ERROR_INVALID_PARAMETER);
    uint32_t constant = blend.sourceConstantAlpha;
    bool perPixel = (blend.alphaFormat & AC_SRC_ALPHA) != 0;
    // Premultiplied "over": each destination channel keeps (255 - source alpha) / 255 of itself
    // and gains the source channel, both scaled by the constant alpha first.
    return transferScaled(*dc, x, y, width, height, *source, sourceX, sourceY, sourceWidth, sourceHeight,
                          [constant, perPixel](uint32_t to, uint32_t from) {
                              // What the sum below gives for a transparent and an opaque pixel.
                              if (perPixel && constant == 255 && (from == 0 || from >> 24 == 255))
                                  return from == 0 ? to : from;
                              // For black at alpha 128 over a channel of 200, with constant 255,
                              // the source adds 0 and the channel keeps 200 * 127 / 255, rounded
                              // to 100.
                              uint32_t alpha = perPixel ? scale255(from >> 24, constant) : constant;
                              uint32_t result = 0;
                              for (int shift = 0; shift < 32; shift += 8) {
                                  uint32_t s = scale255(from >> shift & 255, constant);
                                  // Without per-pixel alpha the source's alpha byte is ignored and
                                  // the pixel counts as opaque. A constant of 100 then adds 100 to
                                  // the 155 left of an opaque destination, which stays at 255.
                                  if (!perPixel && shift == 24)
                                      s = constant;
                                  uint32_t d = to >> shift & 255;
                                  // The limit keeps a sum over 255, possible when a source colour
                                  // exceeds its own alpha, from carrying into the next channel.
                                  result |= std::min(255u, s + scale255(d, 255 - alpha)) << shift;
                              }
                              return result;
                          });
}

// The sink gets the PNG in pieces, in order, while Cairo encodes it. When it returns false,
// writing stops and the call fails.
bool writePng(HBITMAP bitmap, const std::function<bool(const unsigned char* data, unsigned length)>& sink)
{
    if (!isLiveObject(bitmap, Kind::Bitmap))
        return false;
    cairo_surface_t* surface = static_cast<BitmapObject*>(bitmap)->surface;
    cairo_surface_flush(surface);
    // Cairo takes a plain function pointer, so the lambda captures nothing and gets the sink
    // through the closure pointer, cast back to its const type. The sink is used only during this
    // call.
    auto write = [](void* closure, const unsigned char* data, unsigned length) {
        auto* target = static_cast<const std::function<bool(const unsigned char*, unsigned)>*>(closure);
        return (*target)(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
    };
    if (cairo_surface_write_to_png_stream(surface, write, const_cast<void*>(static_cast<const void*>(&sink))) !=
        CAIRO_STATUS_SUCCESS)
        return failed(ERROR_INVALID_PARAMETER);
    return true;
}

}  // namespace win::gdi
