// A key cap: the name of a shortcut key drawn in a rounded box, in the "Tahoma" face at five
// sixths of the writer's font, optionally after a space and followed by "+" when another key of
// the same chord follows. The cap is never joined to a word and is at least square.
//
// It retains its two fonts. GUI thread only.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "toolkit/qvPartOfPara.h"

namespace qv {

class ShortCutText : public PartOfPara {
public:
    // Asserts that the base font is a valid object ("font").
    static ShortCutText* create(win::Font* font, const com::String& keyName, bool leadingSpace, bool plus);

    // Computes the box from the fonts (also done by measuring).
    void computeSize();

    int baseline() override;
    void paintInLine(Canvas& canvas, Para::LineCursor& cursor) override;
    void layoutInLine(Para::LineBuilder& builder) override;
    void measureInLine(Para::MeasureContext& context) override;
    void placeInLine(Para::LineCursor& cursor, Glyph*& owner) override;
    Glyph* glyphAtInLine(int x, int y) override { return nextGlyphAt(x, y); }

    win::Font* baseFont() const { return _baseFont; }
    win::Font* keyFont() const { return _keyFont; }
    bool leadingSpace() const { return _leadingSpace; }
    int leadingGap() const { return _leadingGap; }
    bool plus() const { return _plus; }
    int boxWidth() const { return _boxWidth; }
    const com::String& keyName() const { return _keyName; }
    int textOffset() const { return _textOffset; }
    int totalWidth() const { return _totalWidth; }

    // The box of a key name t wide in a base font of the height and internal leading given:
    // the margin p is three internal leadings, or height - t when the cap would be lower than
    // the font, raised to an even number.
    static int margin(int nameWidth, int height, int internalLeading);

private:
    ShortCutText(win::Font* font, const com::String& keyName, bool leadingSpace, bool plus);

    com::Retained<win::Font> _baseFont;
    com::Retained<win::Font> _keyFont;
    bool _leadingSpace;
    int32_t _leadingGap = 0;
    bool _plus;
    int32_t _boxWidth = 0;
    com::String _keyName;
    int32_t _textOffset = 0;
    int32_t _totalWidth = 0;
};

}  // namespace qv
