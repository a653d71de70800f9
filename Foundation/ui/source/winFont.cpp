/*
 * Finds or makes fonts by face, size and style, and measures text from character widths cached
 * when a font is realised. Every lookup, by family or by restyling, passes through find(): a font
 * with a theme owner is kept in that owner's list and shared, one without is made anew. A size is
 * in hundredths of a point without an owner and in thousandths of the owner's size with one.
 */
#include "ui/winFont.h"

#include <algorithm>
#include <cstring>

#include "ui/themeFont.h"
#include "ui/themeNamed.h"
#include "ui/themeTheme.h"
#include "ui/winMulDiv.h"
#include "uiChecks.h"

namespace win {

namespace {

// Relative sizes: 1000, at step 2, is the owner's own size.
constexpr int stepSizes[Font::StepCount] = {694, 833, 1000, 1300, 1728, 2074, 2488, 2986};

}  // namespace

// Steps outside the range take the nearest end, so -1 gives 694.
int Font::sizeOfStep(int step) { return stepSizes[std::clamp(step, 0, StepCount - 1)]; }

// ---------------------------------------------------------------------------------------
// Finding and realising

Font* Font::matchIn(Font* list, const com::String& face, int size, bool bold, bool italic)
{
    // Compares the values as requested, not the realised ones. The face comes last because it is
    // the costliest test.
    for (Font* font = list; font != nullptr; font = font->_next)
        if (font->_size == size && font->_isBold == bold && font->_isItalic == italic &&
            font->_face.compareToIgnoringCase(face) == 0)
            return font;
    return nullptr;
}

// A new realised font with the creation reference, which the caller takes over; a failed
// realisation releases it.
Font* Font::make(theme::Font* owner, const com::String& face, int size, bool bold, bool italic, bool symbol)
{
    com::Retained<Font> font;
    font.adopt(new Font());
    font->_owner = owner;
    font->_face = face;
    font->_isBold = bold;
    font->_size = size;
    font->_isItalic = italic;
    font->_symbolCharset = symbol;
    // realize() reads the owner, face, size and style, so they must all be set by now.
    font->realize();
    return font.take();
}

Font* Font::find(theme::Font* owner, const com::String& face, int size, bool bold, bool italic, bool symbol)
{
    // Clamped before the search, because fonts are stored with their clamped size. Otherwise a
    // size beyond the limits would match nothing and add another font to the list at each call.
    size = std::clamp(size, MinimumSize, MaximumSize);
    // Without an owner there is no list: each call makes a new font, and a caller who wants to
    // keep it must retain it.
    if (owner == nullptr)
        return com::autorelease(make(nullptr, face, size, bold, italic, symbol));
    // The symbol flag is not compared: the faces that carry it are the symbol faces.
    if (Font* found = matchIn(owner->fonts(), face, size, bold, italic))
        return found;
    theme::Theme* theme = theme::Theme::instance();
    UI_CHECK(theme != nullptr, "theme::Theme::instance()!=0");
    // The first search runs without the lock. The second is needed because another thread may have
    // linked the same font in between, and the list would then hold it twice.
    com::Critical::Enter enter(*theme);
    if (Font* found = matchIn(owner->fonts(), face, size, bold, italic))
        return found;
    // The owner's list keeps the one reference.
    Font* made = make(owner, face, size, bold, italic, symbol);
    // Linked only after make() has realised it, so a font found in the list already has its handle
    // and metrics.
    owner->link(made);
    return made;
}

Font* Font::create(const com::String& face, int size, bool bold, bool italic, bool symbol)
{
    return find(nullptr, face, size, bold, italic, symbol);
}

void Font::realize()
{
    Font::DC measuring;
    // The order of these locals matters: they end in reverse, so ApplyFont puts the old font back,
    // the canvas restores its state, and only then is the context deleted.
    Canvas canvas(measuring);
    deleteHandle(_handle);
    // With an owner of 1200 (12 points), a size of 833 becomes 1000.
    int effective = _owner != nullptr ? MulDiv(_size, _owner->pointSize(), 1000) : _size;
    LogFont request;
    // A negative height asks GDI for the height of the characters without the internal leading. An
    // effective size of 1000 at 96 dpi requests -13.
    request.height = -MulDiv(effective, Canvas::dpiY.load(), 7200);
    request.weight = _isBold ? FW_BOLD : FW_NORMAL;
    request.italic = _isItalic ? 1 : 0;
    request.charSet = _symbolCharset ? SYMBOL_CHARSET : ANSI_CHARSET;
    const com::String& face = _face.isEmpty() && _owner != nullptr ? _owner->face() : _face;
    std::strncpy(request.faceName, face.text(), LF_FACESIZE - 1);
    HFONT made = gdi::createFontIndirect(request);
    if (made == nullptr)
        throwWin32("CreateFontIndirect");
    // Stored before measuring, because ApplyFont selects the font by its handle. If a metrics call
    // then throws, dealloc() still finds the handle and deletes it.
    _handle = made;
    ApplyFont apply(canvas, this);
    OutlineTextMetrics metrics;
    if (!gdi::getOutlineTextMetrics(canvas.handle(), metrics))
        throwWin32("GetOutlineTextMetrics");
    // One width for each byte value, which is why the measuring functions index the table by
    // unsigned char.
    if (!gdi::getCharWidth32(canvas.handle(), 0, 255, _widths))
        throwWin32("GetCharWidth32");
    _ascent = metrics.ascent;
    _height = metrics.height;
    _internalLeading = metrics.internalLeading;
    _descent = metrics.height - metrics.ascent;
    // A font that gives no underline size gets a line one pixel thick, one pixel below the
    // baseline.
    if (metrics.underscoreSize == 0) {
        _underlinePosition = -1;
        _underlineThickness = 1;
    } else {
        _underlinePosition = metrics.underscorePosition;
        _underlineThickness = metrics.underscoreSize;
    }
}

void Font::dealloc()
{
    deleteHandle(_handle);
    _face.clear();
    Object::dealloc();
}

// ---------------------------------------------------------------------------------------
// Families

namespace {

struct Family {
    const char* face;  // empty: the owner's face
    bool bold;
    bool italic;
    bool symbol;
};

constexpr Family plainFamily{"", false, false, false};
constexpr Family boldFamily{"", true, false, false};
constexpr Family italicFamily{"", false, true, false};
constexpr Family boldItalicFamily{"", true, true, false};
constexpr Family fixedFamily{"Courier New", false, false, false};
constexpr Family symbolFamily{"Symbol", false, false, true};
constexpr Family windingsFamily{"Windings", false, false, true};
constexpr Family windingsBoldFamily{"Windings", true, false, true};

// An empty face is passed on as it is; realize() replaces it with the owner's.
Font* ofFamily(const Family& family, theme::Font* owner, int size)
{
    return Font::find(owner, com::String(family.face), size, family.bold, family.italic, family.symbol);
}

}  // namespace

// Each use defines four functions, by size and by step, with a given owner or with the default
// theme font. The name is pasted to "Family", so each one needs a constant of that name above.
#define VANTO_FONT_FAMILY(name)                                                                                        \
    Font* Font::name(theme::Font* owner, int size) { return ofFamily(name##Family, owner, size); }                     \
    Font* Font::name(int size) { return ofFamily(name##Family, &theme::named::defaultFont, size); }                    \
    Font* Font::name##ByStep(int step)                                                                                 \
    {                                                                                                                  \
        return ofFamily(name##Family, &theme::named::defaultFont, sizeOfStep(step));                                   \
    }                                                                                                                  \
    Font* Font::name##ByStep(theme::Font* owner, int step) { return ofFamily(name##Family, owner, sizeOfStep(step)); }
VANTO_FONT_FAMILY(plain)
VANTO_FONT_FAMILY(bold)
VANTO_FONT_FAMILY(italic)
VANTO_FONT_FAMILY(boldItalic)
VANTO_FONT_FAMILY(fixed)
VANTO_FONT_FAMILY(symbol)
VANTO_FONT_FAMILY(windings)
VANTO_FONT_FAMILY(windingsBold)
#undef VANTO_FONT_FAMILY

Font* Font::restyled(const Font* font, bool bold, bool italic)
{
    // Searching with the font's own owner means that restyling a listed font to the style it
    // already has returns the same object.
    return find(font->_owner, font->_face, font->_size, bold, italic, font->_symbolCharset);
}

// The six variants differ in what they keep: asBold and asNormalWeight keep the slant, asItalic
// and asUpright keep the weight, and asBoldItalic and asPlain set both.
Font* Font::asBold(const Font* font) { return restyled(font, true, font->_isItalic); }
Font* Font::asBoldItalic(const Font* font) { return restyled(font, true, true); }
Font* Font::asItalic(const Font* font) { return restyled(font, font->_isBold, true); }
Font* Font::asNormalWeight(const Font* font) { return restyled(font, false, font->_isItalic); }
Font* Font::asPlain(const Font* font) { return restyled(font, false, false); }
Font* Font::asUpright(const Font* font) { return restyled(font, font->_isBold, false); }

// ---------------------------------------------------------------------------------------
// Measuring and drawing

int Font::width(const char* text, int count) const
{
    if (text == nullptr || count < 1)
        return 0;
    // The cast matters where char is signed: a byte of 128 or more would otherwise index before
    // the table.
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += _widths[static_cast<unsigned char>(text[i])];
    return sum;
}

int Font::width(const char* text) const { return text == nullptr ? 0 : width(text, int(std::strlen(text))); }

namespace {

// The distance from x to the next tab stop (a whole tab from a stop); a tab width of 0 or less
// has no stops, and a tab then moves nothing.
int toNextStop(int x, int tabWidth)
{
    if (tabWidth <= 0)
        return 0;
    // The double remainder keeps the result in range for a negative x. With a tab width of 8, x 10
    // moves 6 to reach 16, x 16 moves 8, and x -3 moves 3 to reach 0.
    int intoTab = ((x % tabWidth) + tabWidth) % tabWidth;
    return tabWidth - intoTab;
}

}  // namespace

// Returns x moved past the text. Tab stops count from 0, so x has to be relative to the place
// where the stops begin.
int Font::advance(int x, const char* text, int count, int tabWidth) const
{
    if (text == nullptr)
        return x;
    for (int i = 0; i < count; ++i)
        x += text[i] == '\t' ? toNextStop(x, tabWidth) : _widths[static_cast<unsigned char>(text[i])];
    return x;
}

// The canvas must already have this font selected, as x advances by this font's widths. On return
// x stands behind the text, ready for the next piece on the line.
void Font::drawWithTabs(Canvas& canvas, int origin, int& x, int y, const char* text, int count, int tabWidth) const
{
    if (text == nullptr || count < 1)
        return;
    while (true) {
        // Text up to the next tab is drawn in one call, then the tab only moves x. With origin
        // 100, x 110 and a tab width of 8, the tab leads to 116.
        const char* tab = static_cast<const char*>(std::memchr(text, '\t', size_t(count)));
        int run = tab != nullptr ? int(tab - text) : count;
        if (run > 0) {
            canvas.drawText(x, y, text, run);
            x += width(text, run);
            count -= run;
            text += run;
        }
        if (count <= 0)
            return;
        // After a tab at the very end count is 0; the next round finds no tab, draws nothing and
        // returns.
        --count;
        ++text;
        x += toNextStop(x - origin, tabWidth);
    }
}

int Font::characterAt(const char* text, int count, int offset) const
{
    if (text == nullptr || offset < 0)
        return 0;
    if (count <= 0)
        return count;
    for (int i = 0; i < count; ++i) {
        int characterWidth = _widths[static_cast<unsigned char>(text[i])];
        // Picks the boundary nearest to the offset: in a character 10 wide, offsets up to 5 give
        // its own index and 6 gives the next one. A tab counts with its width in the table, not up
        // to a stop.
        if (characterWidth / 2 >= offset)
            return i;
        offset -= characterWidth;
    }
    return count;
}

// ---------------------------------------------------------------------------------------
// Contexts and scopes

Font::DC::DC()
{
    _handle = gdi::createCompatibleDC(nullptr);
    if (_handle != nullptr)
        return;
    // Said in a person's words: the handle error would send nobody to the fonts.
    if (!gdi::hasSystemFont()) {
        e::Failure failure{com::String("No font was found to draw text with")};
        failure.add(" - Reason: fontconfig finds no configuration or no fonts (FONTCONFIG_FILE, FONTCONFIG_PATH)");
        throw failure;
    }
    throwWin32("CreateCompatibleDC");
}

Font::DC::~DC()
{
    if (_handle != nullptr) {
        gdi::deleteDC(_handle);
        _handle = nullptr;
    }
}

ApplyFont::ApplyFont(Canvas& canvas, Font* font) : _canvas(&canvas)
{
    UI_CHECK(font != nullptr, "font!=0");
    select(font->handle());
}

ApplyFont::ApplyFont(Canvas& canvas, Font& font) : _canvas(&canvas)
{
    UI_CHECK(isPresent(&font), "&font!=0");
    select(font.handle());
}

// The font selected before is kept for the destructor to put back, so scopes on one canvas must
// end in the reverse order of their making.
void ApplyFont::select(HFONT font) { _previous = selectForScope(*_canvas, font, "SelectObject(HFONT)"); }

ApplyFont::~ApplyFont() { gdi::selectObject(_canvas->handle(), _previous); }

}  // namespace win
