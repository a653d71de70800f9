// Realised fonts with everything layout needs without asking GDI again: ascent, descent, line
// height, internal leading, underline position and thickness, and the advance widths of all
// 256 characters.
//
// Sizes are hundredths of a point, kept within 600 to 8000. A font without owner has an
// absolute size and belongs to its caller alone (returned autoreleased). A font that follows a
// theme font (theme::Font) takes the owner's face when it names none and scales its size by the
// owner's point size over 1000; it is cached in the owner's list, which holds its one reference,
// so every request for the same font answers the same object without adding a reference
// (holders that keep it retain it). A change of the owner realises every cached font again in
// place: holders keep their objects and see the new metrics. The lists are emptied when the
// theme ends; a font kept beyond that is still valid but has no handle.
//
// Lookups are safe from any thread: the list is walked without a lock, then again under the
// theme's lock before a new font is made and linked at its head. Drawing and measuring belong
// to the GUI thread.
#pragma once

#include <vector>

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "ui/winCanvas.h"
#include "ui/winGdi.h"

namespace theme {
class Font;
}

namespace win {

class Font : public com::Object {
public:
    static constexpr int MinimumSize = 600;
    static constexpr int MaximumSize = 8000;
    static constexpr int StepCount = 8;

    // The cache lookup and realisation; a request with an owner needs a theme.
    static Font* find(theme::Font* owner, const com::String& face, int size, bool bold, bool italic, bool symbol);
    // Always a new font without owner, autoreleased.
    static Font* create(const com::String& face, int size, bool bold, bool italic, bool symbol);

    // The size of a step 0 to 7 (694 to 2986); other steps are taken as the nearest end.
    static int sizeOfStep(int step);
    // The font families the system has (fontconfig's), in Windows-1252, sorted and each once.
    static std::vector<com::String> families();

// The families: with an owner and a size, a size alone (owner "Default Font"), a step alone,
// and an owner and a step.
#define VANTO_FONT_FAMILY(name)                                                                                        \
    static Font* name(theme::Font* owner, int size);                                                                   \
    static Font* name(int size);                                                                                       \
    static Font* name##ByStep(int step);                                                                               \
    static Font* name##ByStep(theme::Font* owner, int step);
    VANTO_FONT_FAMILY(plain)
    VANTO_FONT_FAMILY(bold)
    VANTO_FONT_FAMILY(italic)
    VANTO_FONT_FAMILY(boldItalic)
    VANTO_FONT_FAMILY(fixed)
    VANTO_FONT_FAMILY(symbol)
    VANTO_FONT_FAMILY(windings)
    VANTO_FONT_FAMILY(windingsBold)
#undef VANTO_FONT_FAMILY

    // The same font with another weight or slant.
    static Font* asBold(const Font* font);
    static Font* asBoldItalic(const Font* font);
    static Font* asItalic(const Font* font);
    static Font* asNormalWeight(const Font* font);
    static Font* asPlain(const Font* font);
    static Font* asUpright(const Font* font);

    // Realises the font at its owner's current face and size; a failure ("CreateFontIndirect",
    // "GetOutlineTextMetrics", "GetCharWidth32") leaves it without a handle.
    void realize();
    void dealloc() override;

    // Measuring from the width table; characters are unsigned bytes, null or empty text is 0.
    int width(char character) const { return _widths[static_cast<unsigned char>(character)]; }
    int width(const char* text, int count) const;
    int width(const char* text) const;
    int width(const com::String& text) const { return width(text.cString(), text.length()); }
    int spaceWidth() const { return _widths[32]; }
    // The position after the text from x: a tab moves to the next multiple of the tab width (a
    // whole tab width from a stop), any other character adds its width.
    int advance(int x, const char* text, int count, int tabWidth) const;
    // Draws the text's runs between tabs at baseline y from x, which it moves on; tab stops are
    // measured from the origin.
    void drawWithTabs(Canvas& canvas, int origin, int& x, int y, const char* text, int count, int tabWidth) const;
    // The index of the character an offset falls on: up to half a character's width belongs
    // before it, beyond half after it.
    int characterAt(const char* text, int count, int offset) const;

    int ascent() const { return _ascent; }
    bool isBold() const { return _isBold; }
    int descent() const { return _descent; }
    bool isItalic() const { return _isItalic; }
    const com::String& face() const { return _face; }
    HFONT handle() const { return _handle; }
    int height() const { return _height; }
    int internalLeading() const { return _internalLeading; }
    Font* next() const { return _next; }
    int underlinePosition() const { return _underlinePosition; }
    int size() const { return _size; }
    bool symbolCharset() const { return _symbolCharset; }
    theme::Font* owner() const { return _owner; }
    int underlineThickness() const { return _underlineThickness; }
    const int32_t* widths() const { return _widths; }

    // The memory context fonts are measured in.
    class DC : public Canvas::DC {
    public:
        DC();
        ~DC() override;
        HDC handle() const override { return _handle; }

    private:
        HDC _handle = nullptr;
    };

private:
    friend class theme::Font;
    Font() = default;
    static Font* make(theme::Font* owner, const com::String& face, int size, bool bold, bool italic, bool symbol);
    static Font* restyled(const Font* font, bool bold, bool italic);
    static Font* matchIn(Font* list, const com::String& face, int size, bool bold, bool italic);

    int32_t _ascent = 0;
    bool _isBold = false;
    int32_t _descent = 0;
    bool _isItalic = false;
    com::String _face;
    HFONT _handle = nullptr;
    int32_t _height = 0;
    int32_t _internalLeading = 0;
    Font* _next = nullptr;
    int32_t _underlinePosition = 0;
    int32_t _size = 0;
    bool _symbolCharset = false;
    theme::Font* _owner = nullptr;
    int32_t _underlineThickness = 0;
    int32_t _widths[256] = {};
};

// Selects a font into a canvas and the previous one back when it ends.
class ApplyFont : public com::DisableCopying {
public:
    ApplyFont(Canvas& canvas, Font* font);
    ApplyFont(Canvas& canvas, Font& font);
    ~ApplyFont() override;

private:
    void select(HFONT font);

    Canvas* _canvas;
    HGDIOBJ _previous = nullptr;
};

}  // namespace win
