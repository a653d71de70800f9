// The drawing services of GDI32, MSIMG32 and the colour services of USER32 that the toolkit
// draws with, stood in for on Linux. Only the toolkit's own classes (win::Canvas, win::Pen,
// win::Brush, win::Bitmap, win::Font) call these; everything else draws through them.
//
// The model is GDI's: drawing objects (pens, brushes, bitmaps, fonts, regions) are handles that
// are made, selected into a device context and deleted; a device context carries the selected
// objects, the text alignment, background mode and colours, the clip rectangle and the current
// position. Each call answers as its Win32 namesake does (a null handle, FALSE, CLR_INVALID,
// GDI_ERROR or 0 for a failure) and leaves a Win32 error number for lastError.
//
// Linux forms:
//  - a bitmap is a Cairo ARGB32 image surface (premultiplied alpha). A compatible bitmap
//    starts opaque black, as a new GDI bitmap does; a DIB section starts transparent and its
//    rows lie top-down (Cairo's order), where a bottom-up Windows DIB lies the other way;
//  - fills, lines and pixels are written straight into the surface, pixel-exact: no
//    antialiasing, and a line leaves out its end pixel as GDI's does. Alpha blends are computed
//    here too, with exact rounding, so that a result can be predicted to the unit;
//  - text goes through Pango over fontconfig with one shared font map, hinted metrics and the
//    OpenType features kern and liga off, so that the width of a run is the sum of the widths
//    of its characters. Text is Windows-1252; symbol fonts show their three bytes the toolkit
//    uses as Unicode forms (0x6C bullet U+25CF, 0xFC tick U+2714, 0xAB star U+2605); control
//    characters are neither drawn nor measured;
//  - faces map through one table: Verdana and Tahoma to DejaVu Sans, Arial and Times New Roman
//    to Liberation Sans and Serif, Courier New to Liberation Mono, the symbol faces to DejaVu
//    Sans; other names go to fontconfig as they are.
//  - the screen's pixels per inch are fontconfig's configured "dpi" when it sets one, else 96.
//
// A deleted object that is still selected into a context lives on until it is selected out or
// the context is deleted (GDI refuses the delete and keeps the object; we finish it later instead).
// Handles may be used from any thread, but one device context belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/winRect.h"

namespace win {

using COLORREF = uint32_t;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr uint32_t GDI_ERROR = 0xFFFFFFFF;

// COLORREF 0x00BBGGRR from its channels.
constexpr COLORREF rgb(int red, int green, int blue)
{
    return COLORREF(red & 255) | COLORREF(green & 255) << 8 | COLORREF(blue & 255) << 16;
}
constexpr int redOf(COLORREF colour) { return int(colour & 255); }
constexpr int greenOf(COLORREF colour) { return int(colour >> 8 & 255); }
constexpr int blueOf(COLORREF colour) { return int(colour >> 16 & 255); }

namespace gdi {
struct Object;
struct DeviceContext;
}  // namespace gdi

// As in Win32 without STRICT, the object handles are one type; each call checks the kind.
using HGDIOBJ = gdi::Object*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HFONT = HGDIOBJ;
using HRGN = HGDIOBJ;
using HDC = gdi::DeviceContext*;

// Text alignment (SetTextAlign).
constexpr uint32_t TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6;
constexpr uint32_t TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;
// Background modes.
constexpr int TRANSPARENT = 1, OPAQUE = 2;
// Pen and brush styles.
constexpr int PS_SOLID = 0, PS_NULL = 5;
constexpr uint32_t BS_SOLID = 0, BS_NULL = 1;
// Object kinds (GetCurrentObject).
constexpr uint32_t OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_FONT = 6, OBJ_BITMAP = 7, OBJ_REGION = 8;
// Region results.
constexpr int REGION_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2;
constexpr uint32_t SRCCOPY = 0x00CC0020;
// Fonts.
constexpr int FW_NORMAL = 400, FW_BOLD = 700;
constexpr uint8_t ANSI_CHARSET = 0, SYMBOL_CHARSET = 2;
constexpr int LF_FACESIZE = 32;
// Device capabilities.
constexpr int LOGPIXELSX = 88, LOGPIXELSY = 90;
// ExtTextOut options.
constexpr uint32_t ETO_OPAQUE = 2, ETO_CLIPPED = 4;
// Alpha blending.
constexpr uint8_t AC_SRC_OVER = 0, AC_SRC_ALPHA = 1;

// Win32 error numbers the stand-ins leave.
constexpr uint32_t ERROR_INVALID_HANDLE = 6;
constexpr uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr uint32_t ERROR_INVALID_PARAMETER = 87;

struct LogFont {
    int32_t height = 0;  // negative: the character height in pixels
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    char faceName[LF_FACESIZE] = {};
};

// The members of TEXTMETRIC and OUTLINETEXTMETRIC that the toolkit reads, in pixels.
struct OutlineTextMetrics {
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t height = 0;
    int32_t internalLeading = 0;
    int32_t underscoreSize = 0;
    int32_t underscorePosition = 0;  // from the baseline, positive upwards
};

struct BlendFunction {
    uint8_t blendOp = AC_SRC_OVER;
    uint8_t blendFlags = 0;
    uint8_t sourceConstantAlpha = 255;
    uint8_t alphaFormat = 0;
};

namespace gdi {

// The Win32 error number of the calling thread's last failed call.
uint32_t lastError();
void setLastError(uint32_t code);
// Tests: the calling thread's next call of the named function fails with the code.
void injectFailure(const char* function, uint32_t code = ERROR_INVALID_HANDLE);
void clearInjectedFailures();

// System colours (GetSysColor, GetSysColorBrush): the Windows defaults, changeable
// process-wide (SetSysColors). The brush of an index is a stock object that follows its
// colour. An index outside 0 to 30 gives colour 0 and no brush.
COLORREF getSysColor(int index);
void setSysColor(int index, COLORREF colour);
HBRUSH getSysColorBrush(int index);

HPEN createPen(int style, int width, COLORREF colour);
HBRUSH createSolidBrush(COLORREF colour);
HBRUSH createBrushIndirect(uint32_t style, COLORREF colour, uintptr_t hatch);
// A bitmap of the surface kind of the context (every context here: 32-bit ARGB).
HBITMAP createCompatibleBitmap(HDC dc, int width, int height);
// A 32-bit DIB section; *bits receives its pixels: 4 bytes a pixel (B, G, R, A in memory),
// rows top-down, premultiplied alpha.
HBITMAP createDIBSection(HDC dc, int width, int height, void** bits);
HRGN createRectRgnIndirect(const Rect& rect);
bool deleteObject(HGDIOBJ object);

// A memory context with a 1 x 1 stock bitmap, the stock black pen, white brush and system font
// selected, top-left text alignment, opaque background, white background and black text. None
// can be made where fontconfig finds no font for the system font (hasSystemFont).
HDC createCompatibleDC(HDC dc);
bool hasSystemFont();
bool deleteDC(HDC dc);
HGDIOBJ selectObject(HDC dc, HGDIOBJ object);
HGDIOBJ getCurrentObject(HDC dc, uint32_t kind);
// A copy of the region becomes the clip; null removes clipping. Answers the region kind.
int selectClipRgn(HDC dc, HRGN region);
// The clip rectangle, or the bitmap's whole area without a clip.
int getClipBox(HDC dc, Rect& box);

uint32_t setTextAlign(HDC dc, uint32_t align);
uint32_t getTextAlign(HDC dc);
COLORREF setBkColor(HDC dc, COLORREF colour);
COLORREF getBkColor(HDC dc);
COLORREF setTextColor(HDC dc, COLORREF colour);
COLORREF getTextColor(HDC dc);
int setBkMode(HDC dc, int mode);
int getBkMode(HDC dc);
int getDeviceCaps(HDC dc, int index);

bool fillRect(HDC dc, const Rect& rect, HBRUSH brush);
bool moveToEx(HDC dc, int x, int y, Point* previous);
bool lineTo(HDC dc, int x, int y);
bool roundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
COLORREF getPixel(HDC dc, int x, int y);
COLORREF setPixel(HDC dc, int x, int y, COLORREF colour);
// Each pixel of the area, as far as the context may draw, becomes what `change` makes of it: a
// row or a column of pixels without a look-up of the context for each.
bool mapPixels(HDC dc, const Rect& area, const std::function<COLORREF(COLORREF)>& change);
bool bitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, uint32_t rop);
bool stretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, uint32_t rop);
// Fails, drawing nothing, for a negative or empty extent or a source area outside the source.
bool alphaBlend(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BlendFunction blend);

HFONT createFontIndirect(const LogFont& font);
bool textOut(HDC dc, int x, int y, const char* text, int count);
bool extTextOut(HDC dc, int x, int y, uint32_t options, const Rect* rect, const char* text, int count,
                const int* spacing);
bool getTextExtentPoint32(HDC dc, const char* text, int count, Size& size);
bool getOutlineTextMetrics(HDC dc, OutlineTextMetrics& metrics);
bool getCharWidth32(HDC dc, unsigned first, unsigned last, int32_t* widths);

// Writes a bitmap as PNG through the sink (which answers false to stop); false on failure.
bool writePng(HBITMAP bitmap, const std::function<bool(const unsigned char* data, unsigned length)>& sink);

}  // namespace gdi
}  // namespace win

// System colour indexes (COLOR_*) and the mark of a user-defined colour.
namespace color::sys {
constexpr int UserDefined = -1;
constexpr int Scrollbar = 0, Background = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4, Window = 5,
              WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9, ActiveBorder = 10, InactiveBorder = 11,
              AppWorkspace = 12, Highlight = 13, HighlightText = 14, ButtonFace = 15, ButtonShadow = 16, GrayText = 17,
              ButtonText = 18, InactiveCaptionText = 19, ButtonHighlight = 20, DarkShadow3D = 21, Light3D = 22,
              InfoText = 23, InfoBackground = 24, HotLight = 26, GradientActiveCaption = 27,
              GradientInactiveCaption = 28, MenuHighlight = 29, MenuBar = 30;
}  // namespace color::sys
