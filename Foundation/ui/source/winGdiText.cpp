// The GDI stand-in's fonts and text: Pango over fontconfig, drawn with Cairo.
//
// One font map and one Pango context serve the whole process, under one lock: fonts are
// realised on whichever thread asks for them first, and Pango's default font maps are per
// thread. Every text is laid out with the same context, font options and attributes whether it
// is measured or drawn, so a measured width is the drawn width.
#include "winGdiObjects.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <strings.h>
#include <vector>

#include "core/comUnicode.h"
#include "ui/winFont.h"

namespace win::gdi {

namespace {

std::recursive_mutex textLock;

constexpr char32_t ZeroWidthSpace = 0x200B;

struct TextEngine {
    PangoFontMap* map;
    PangoContext* context;
    PangoAttrList* attributes;
};

// Held for the life of the process.
TextEngine& engine()
{
    static TextEngine* made = [] {
        auto* text = new TextEngine();
        text->map = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(text->map), screenDpi());
        text->context = pango_font_map_create_context(text->map);
        // Whole-pixel advances, so that widths add up; grey antialiasing of glyphs only (fills and
        // lines are drawn without it).
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(text->context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(text->context, TRUE);
        pango_context_set_language(text->context, pango_language_from_string("en"));
        // Kerning and ligatures would make a run narrower than the sum of its characters.
        text->attributes = pango_attr_list_new();
        pango_attr_list_insert(text->attributes, pango_attr_font_features_new("kern=0,liga=0"));
        return text;
    }();
    return *made;
}

struct FaceMapping {
    const char* face;
    const char* family;
};

// The Windows faces the system names, and the metric-compatible or closest free families.
constexpr FaceMapping faceMappings[] = {
    {"Verdana", "DejaVu Sans"},         {"Tahoma", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"}, {"Symbol", "DejaVu Sans"},
    {"Windings", "DejaVu Sans"},        {"Wingdings", "DejaVu Sans"},
};

const char* familyOf(const char* face)
{
    for (const FaceMapping& mapping : faceMappings)
        if (::strcasecmp(mapping.face, face) == 0)
            return mapping.family;
    return face;
}

// The code point a byte shows as; 0 for a control character, which is neither drawn nor measured.
char32_t codePointOf(unsigned char byte, bool symbol)
{
    if (symbol) {
        switch (byte) {
        case 0x6C: return 0x25CF;  // bullet: the password mask
        case 0xFC: return 0x2714;  // tick
        case 0xAB: return 0x2605;  // star
        case 0x9F: return 0x2022;  // bullet of a detail line
        case 0xC3: return 0x2936;  // down then left: the end of a marked stretch
        case 0xC4: return 0x2937;  // down then right: its start
        default: break;
        }
    }
    char32_t code = com::windows1252ToUnicode(byte);
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
        return 0;
    return code;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

std::string utf8Of(const char* text, int count, bool symbol)
{
    std::string out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        if (char32_t code = codePointOf(static_cast<unsigned char>(text[i]), symbol))
            appendUtf8(out, code);
    return out;
}

// A laid-out run and its logical extents in pixels; the caller holds the text lock.
// An empty layout in the font, as every text is laid out; the caller holds the text lock.
PangoLayout* newLayout(const FontObject& font)
{
    TextEngine& text = engine();
    PangoLayout* layout = pango_layout_new(text.context);
    pango_layout_set_font_description(layout, font.description);
    pango_layout_set_attributes(layout, text.attributes);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    return layout;
}

class Run {
public:
    Run(const FontObject& font, const std::string& utf8) : _layout(newLayout(font))
    {
        pango_layout_set_text(_layout, utf8.data(), int(utf8.size()));
        PangoRectangle logical;
        pango_layout_get_extents(_layout, nullptr, &logical);
        width = PANGO_PIXELS(logical.width);
        height = PANGO_PIXELS(logical.height);
        baseline = PANGO_PIXELS(pango_layout_get_baseline(_layout));
    }
    ~Run() { g_object_unref(_layout); }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    PangoLayout* layout() const { return _layout; }
    int width = 0;
    int height = 0;
    int baseline = 0;

private:
    PangoLayout* _layout;
};

void setSource(cairo_t* cr, COLORREF colour)
{
    cairo_set_source_rgb(cr, redOf(colour) / 255.0, greenOf(colour) / 255.0, blueOf(colour) / 255.0);
}

// Draws a run at the reference point (x, y) read by the context's text alignment, within the
// optional rectangle.
bool drawRun(DeviceContext& dc, int x, int y, const char* text, int count, uint32_t options, const Rect* rect)
{
    std::lock_guard<std::recursive_mutex> guard(textLock);
    Run run(*dc.font, utf8Of(text, count, dc.font->symbol));
    int left = x, top = y;
    switch (dc.textAlign & TA_CENTER) {
    case TA_RIGHT: left -= run.width; break;
    case TA_CENTER: left -= run.width / 2; break;
    default: break;
    }
    switch (dc.textAlign & TA_BASELINE) {
    case TA_BASELINE: top -= run.baseline; break;
    case TA_BOTTOM: top -= run.height; break;
    default: break;
    }
    cairo_t* cr = cairoOf(dc);
    cairo_save(cr);
    if (rect != nullptr && (options & (ETO_CLIPPED | ETO_OPAQUE)) != 0) {
        cairo_rectangle(cr, rect->left, rect->top, rect->width(), rect->height());
        cairo_clip(cr);
    }
    if (rect != nullptr && (options & ETO_OPAQUE) != 0) {
        setSource(cr, dc.bkColor);
        cairo_paint(cr);
    }
    if (dc.bkMode == OPAQUE) {
        setSource(cr, dc.bkColor);
        cairo_rectangle(cr, left, top, run.width, run.height);
        cairo_fill(cr);
    }
    setSource(cr, dc.textColor);
    cairo_move_to(cr, left, top);
    pango_cairo_show_layout(cr, run.layout());
    cairo_restore(cr);
    cairo_surface_flush(dc.bitmap->surface);
    return true;
}

}  // namespace

int screenDpi()
{
    static const int dpi = [] {
        // Only a value the configuration sets: fontconfig's own default (75) is not a screen's.
        FcPattern* pattern = FcPatternCreate();
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        double value = 0;
        int found = FcPatternGetDouble(pattern, FC_DPI, 0, &value) == FcResultMatch ? int(std::lround(value)) : 0;
        FcPatternDestroy(pattern);
        return found > 0 ? found : 96;
    }();
    return dpi;
}

FontObject::~FontObject() { pango_font_description_free(description); }

}  // namespace win::gdi

namespace win {

std::vector<com::String> Font::families()
{
    std::vector<std::string> names;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            names.push_back(com::ansiFromUtf8(reinterpret_cast<const char*>(family)));
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<com::String> out;
    for (const std::string& name : names)
        out.emplace_back(name.c_str(), static_cast<int>(name.size()));
    return out;
}

}  // namespace win

namespace win::gdi {

namespace {

FontObject* makeFont(const LogFont& font)
{
    std::lock_guard<std::recursive_mutex> guard(textLock);
    char face[LF_FACESIZE];
    std::copy(font.faceName, font.faceName + LF_FACESIZE, face);
    face[LF_FACESIZE - 1] = 0;
    // A negative height asks for the character height in pixels, a positive one for the cell
    // height; the cell is taken as the character here. 0 asks for a default.
    int pixels = font.height < 0 ? -font.height : font.height > 0 ? font.height : 12;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, face[0] ? familyOf(face) : "DejaVu Sans");
    pango_font_description_set_weight(description, font.weight >= 600 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, double(pixels) * PANGO_SCALE);
    PangoFont* loaded = pango_font_map_load_font(engine().map, engine().context, description);
    if (loaded == nullptr) {
        pango_font_description_free(description);
        setLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    PangoFontMetrics* measured = pango_font_get_metrics(loaded, pango_context_get_language(engine().context));
    OutlineTextMetrics metrics;
    metrics.ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(measured));
    metrics.descent = PANGO_PIXELS(pango_font_metrics_get_descent(measured));
    metrics.height = metrics.ascent + metrics.descent;
    metrics.internalLeading = std::max(0, metrics.height - pixels);
    metrics.underscorePosition = PANGO_PIXELS(pango_font_metrics_get_underline_position(measured));
    metrics.underscoreSize = PANGO_PIXELS(pango_font_metrics_get_underline_thickness(measured));
    pango_font_metrics_unref(measured);
    g_object_unref(loaded);
    return new FontObject(description, font.charSet == SYMBOL_CHARSET, metrics);
}

}  // namespace

FontObject* makeSystemFont()
{
    LogFont font;
    font.height = -13;
    font.weight = FW_NORMAL;
    return makeFont(font);
}

HFONT createFontIndirect(const LogFont& font)
{
    if (injectedFailure("CreateFontIndirect"))
        return nullptr;
    FontObject* made = makeFont(font);
    if (made != nullptr)
        registerObject(made);
    return made;
}

bool textOut(HDC dc, int x, int y, const char* text, int count)
{
    if (injectedFailure("TextOut") || !isLiveContext(dc))
        return false;
    if (text == nullptr || count < 0) {
        setLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return count == 0 || drawRun(*dc, x, y, text, count, 0, nullptr);
}

bool extTextOut(HDC dc, int x, int y, uint32_t options, const Rect* rect, const char* text, int count,
                const int* spacing)
{
    if (injectedFailure("ExtTextOut") || !isLiveContext(dc))
        return false;
    if ((text == nullptr && count > 0) || count < 0 || spacing != nullptr) {
        setLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return drawRun(*dc, x, y, text ? text : "", count, options, rect);
}

bool getTextExtentPoint32(HDC dc, const char* text, int count, Size& size)
{
    if (injectedFailure("GetTextExtentPoint32") || !isLiveContext(dc))
        return false;
    if ((text == nullptr && count > 0) || count < 0) {
        setLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(textLock);
    Run run(*dc->font, utf8Of(text ? text : "", count, dc->font->symbol));
    size = Size(run.width, run.height);
    return true;
}

bool getOutlineTextMetrics(HDC dc, OutlineTextMetrics& metrics)
{
    if (injectedFailure("GetOutlineTextMetrics") || !isLiveContext(dc))
        return false;
    metrics = dc->font->metrics;
    return true;
}

bool getCharWidth32(HDC dc, unsigned first, unsigned last, int32_t* widths)
{
    if (injectedFailure("GetCharWidth32") || !isLiveContext(dc))
        return false;
    if (widths == nullptr || last < first || last > 255) {
        setLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(textLock);
    // Every font measures its whole table when it is made, so the characters are laid out together
    // in one layout rather than one layout each: without kerning and ligatures, and each apart from
    // its neighbours by a zero-width space (which no contextual form joins across), every character
    // keeps the glyphs and whole-pixel advances it has alone; its width is the sum of its glyphs'.
    std::string utf8;
    std::vector<int> characterOfByte;  // the index from `first` of each byte's character, -1 between
    for (unsigned c = first; c <= last; ++c) {
        widths[c - first] = 0;
        if (char32_t code = codePointOf(static_cast<unsigned char>(c), dc->font->symbol)) {
            if (!utf8.empty()) {
                appendUtf8(utf8, ZeroWidthSpace);
                characterOfByte.resize(utf8.size(), -1);
            }
            appendUtf8(utf8, code);
            characterOfByte.resize(utf8.size(), int(c - first));
        }
    }
    if (utf8.empty())
        return true;
    std::vector<int64_t> sums(last - first + 1, 0);
    PangoLayout* layout = newLayout(*dc->font);
    pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
    PangoLayoutIter* runs = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        if (run == nullptr)
            continue;
        for (int glyph = 0; glyph < run->glyphs->num_glyphs; ++glyph) {
            const int byte = run->item->offset + run->glyphs->log_clusters[glyph];
            if (byte >= 0 && byte < int(characterOfByte.size()) && characterOfByte[size_t(byte)] >= 0)
                sums[size_t(characterOfByte[size_t(byte)])] += run->glyphs->glyphs[glyph].geometry.width;
        }
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    g_object_unref(layout);
    for (unsigned c = first; c <= last; ++c)
        widths[c - first] = PANGO_PIXELS(sums[c - first]);
    return true;
}

}  // namespace win::gdi

#if defined(__SANITIZE_ADDRESS__)
// Pango matches fonts on a thread of its own, whose fontconfig results it keeps in caches
// that LeakSanitizer cannot follow; their size does not grow with the fonts made. Weak: the test
// programs that also talk to a database define the hook once for both (TestDatabase.cpp).
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}
#endif
