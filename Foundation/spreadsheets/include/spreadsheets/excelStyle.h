// The formatting of a workbook (excelBook.h): colours, number formats, fonts and styles, written as
// the FONT, FORMAT, XF and STYLE records of the globals substream. Every one belongs to one book,
// is made only through the book's operations and carries a use count (excelMember.h).
//
// A style is one XF record: a cell XF (type Cell, with a parent style) or a style XF (types User,
// Builtin and Style). Its six attribute bits say which groups of settings it carries itself; a
// cell XF inherits the others from its parent. In the record the bits of a style XF are inverted.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "spreadsheets/excelMember.h"

namespace biff {
class Reader;
class Writer;
}  // namespace biff

namespace excel {

namespace colour {
constexpr int32_t FirstUserDefined = 8;
constexpr int32_t LastUserDefined = 63;
// The default border and pattern foreground, and the default pattern background.
constexpr int32_t DefaultForeground = 64;
constexpr int32_t DefaultBackground = 65;
constexpr int32_t Red = 2;
constexpr int32_t Grey = 23;
// A font's own colour when it has none ("automatic").
constexpr int32_t Automatic = 0x7FFF;
inline bool isValid(int32_t index) { return (index >= 0 && index <= 81) || index == Automatic; }
}  // namespace colour

namespace format {
constexpr int32_t LastBuiltin = 163;
constexpr int32_t FirstUser = 164;
inline bool isValid(int32_t index) { return index >= 0 && index <= 16000; }
// The built-in format string of an index, or null for an index without one.
const char* builtinString(int32_t index);
}  // namespace format

namespace characterSet {
inline bool isValid(int32_t value) { return value >= 0 && value <= 255; }
}  // namespace characterSet

namespace alignment::horizontal {
constexpr int32_t General = 0, Left = 1, Centred = 2, Right = 3;
inline bool isValid(int32_t value) { return value >= 0 && value <= 7; }
}  // namespace alignment::horizontal
namespace alignment::vertical {
constexpr int32_t Bottom = 2;
inline bool isValid(int32_t value) { return value >= 0 && value <= 4; }
}  // namespace alignment::vertical
namespace border {
inline bool isValid(int32_t value) { return value >= 0 && value <= 13; }
}  // namespace border
namespace pattern {
inline bool isValid(int32_t value) { return value >= 0 && value <= 18; }
}  // namespace pattern
namespace direction {
inline bool isValid(int32_t value) { return value >= 0 && value <= 2; }
}  // namespace direction
namespace rotation {
// Degrees 0 to 180, or 255 for text set vertically.
enum Rotation : int32_t { Vertical = 255 };
inline bool isValid(Rotation value) { return (value >= 0 && value <= 180) || value == Vertical; }
}  // namespace rotation

namespace style {
enum Type : int32_t { Cell = 0, User = 1, Builtin = 2, Style = 3 };
namespace attribute {
constexpr int32_t Format = 1, Font = 2, Alignment = 4, Border = 8, Background = 16, Protection = 32;
constexpr int32_t All = 63;
inline bool isValid(int32_t value)
{
    return value == Format || value == Font || value == Alignment || value == Border || value == Background ||
        value == Protection;
}
}  // namespace attribute
namespace builtin {
constexpr int32_t Normal = 0, RowLevel = 1, ColLevel = 2, Comma = 3, Currency = 4, Percent = 5, Comma0 = 6,
                  Currency0 = 7, Hyperlink = 8, FollowedHyperlink = 9;
// 0 to 9, and the outline levels 1 to 6 of RowLevel and ColLevel (level × 256 + identifier).
inline bool isValid(int32_t value)
{
    if (value >= 0 && value <= 9)
        return true;
    int32_t level = value >> 8, identifier = value & 0xFF;
    return level >= 1 && level <= 6 && (identifier == RowLevel || identifier == ColLevel);
}
}  // namespace builtin
}  // namespace style

class Colour : public Member {
public:
    int32_t index() const { return _index; }
    bool isUserDefined() const { return _index >= colour::FirstUserDefined && _index <= colour::LastUserDefined; }
    // Only user-defined colours take components; they are kept, not written.
    void setRed(uint8_t value);
    void setGreen(uint8_t value);
    void setBlue(uint8_t value);
    uint8_t red() const { return _red; }
    uint8_t green() const { return _green; }
    uint8_t blue() const { return _blue; }

private:
    friend class Book;
    Colour(Book* book, int32_t index) : Member(book), _index(index) {}
    int32_t _index;
    uint8_t _red = 0, _green = 0, _blue = 0;
};

class Format : public Member {
public:
    int32_t index() const { return _index; }
    const com::String& formatString() const { return _formatString; }
    void setFormatString(const com::String& text) { _formatString = text; }
    // Whether it writes a FORMAT record: a user format, or a built-in index with another string.
    bool needsRecord() const;
    void write(biff::Writer* writer) const;
    // Reads a FORMAT record into the book's format of its index.
    static void read(Book* book, biff::Reader* reader);

private:
    friend class Book;
    Format(Book* book, int32_t index, const com::String& text) : Member(book), _index(index), _formatString(text) {}
    int32_t _index;
    com::String _formatString;
};

class Font : public Member {
public:
    int32_t index() const { return _index; }
    int32_t characterSet() const { return _characterSet; }
    Colour* colour() const { return _colour.get(); }
    int32_t script() const { return _script; }
    int32_t family() const { return _family; }
    int32_t height() const { return _height; }
    bool italic() const { return _italic; }
    const com::String& name() const { return _name; }
    bool strikeout() const { return _strikeout; }
    int32_t underline() const { return _underline; }
    int32_t weight() const { return _weight; }

    void setCharacterSet(int32_t as);
    void setColour(Colour* as);
    void clearColour() { _colour.clear(); }
    void setScript(int32_t as);
    void setFamily(int32_t as);
    void setHeight(int32_t as);
    void setItalic(bool as) { _italic = as; }
    void setName(const com::String& as) { _name = as; }
    void setStrikeout(bool as) { _strikeout = as; }
    void setUnderline(int32_t as);
    void setWeight(int32_t as);

    void write(biff::Writer* writer) const;
    void read(biff::Reader* reader);
    void dealloc() override;

private:
    friend class Book;
    Font(Book* book, int32_t index) : Member(book), _index(index), _name("Arial") {}
    int32_t _index;
    int32_t _characterSet = 0;
    Use<Colour> _colour;
    int32_t _script = 0;
    int32_t _family = 0;
    int32_t _height = 200;
    bool _italic = false;
    com::String _name;
    bool _strikeout = false;
    int32_t _underline = 0;
    int32_t _weight = 400;
};

class Style : public Member {
public:
    int32_t xfIndex() const { return _xfIndex; }
    style::Type type() const { return _type; }
    int32_t attributes() const { return _attributes; }
    bool attributeState(int32_t attribute) const;
    // Turns a group on with its defaults (Format: format 0; Font: the book's first font; Border:
    // colour 64 for the five lines; Background: colours 65 and 64), or off, releasing what it held.
    void setAttribute(int32_t attribute);
    void clearAttribute(int32_t attribute);
    void setAttributeState(int32_t attribute, bool on);
    // Each of the six groups on when its bit is in the mask, off otherwise.
    void setAttributes(int32_t mask);

    Font* font() const { return _font.get(); }
    Format* format() const { return _format.get(); }
    Style* parent() const { return _parent.get(); }
    int32_t builtinIdentifier() const { return _builtinIdentifier; }
    const com::String& name() const { return _name; }
    int32_t horizontalAlignment() const { return _horizontal; }
    int32_t verticalAlignment() const { return _vertical; }
    int32_t rotation() const { return _rotation; }
    int32_t indent() const { return _indent; }
    int32_t direction() const { return _direction; }
    bool wrap() const { return _wrap; }
    bool shrink() const { return _shrink; }
    bool locked() const { return _locked; }
    bool hidden() const { return _hidden; }
    int32_t pattern() const { return _pattern; }
    Colour* patternForeground() const { return _patternForeground.get(); }
    Colour* patternBackground() const { return _patternBackground.get(); }
    int32_t leftBorder() const { return _leftBorder; }
    int32_t rightBorder() const { return _rightBorder; }
    int32_t topBorder() const { return _topBorder; }
    int32_t bottomBorder() const { return _bottomBorder; }
    int32_t diagonalBorder() const { return _diagonalBorder; }
    Colour* leftColour() const { return _leftColour.get(); }
    Colour* rightColour() const { return _rightColour.get(); }
    Colour* topColour() const { return _topColour.get(); }
    Colour* bottomColour() const { return _bottomColour.get(); }
    Colour* diagonalColour() const { return _diagonalColour.get(); }
    bool diagonalUp() const { return _diagonalUp; }
    bool diagonalDown() const { return _diagonalDown; }

    void setHorizontalAlignment(int32_t as);
    void setVerticalAlignment(int32_t as);
    void setBottomColour(Colour* as);
    void setDiagonalColour(Colour* as);
    void setLeftColour(Colour* as);
    void setRightColour(Colour* as);
    void setTopColour(Colour* as);
    void setBottomBorder(int32_t as);
    void setDiagonalBorder(int32_t as);
    void setLeftBorder(int32_t as);
    void setRightBorder(int32_t as);
    void setTopBorder(int32_t as);
    void setPatternBackground(Colour* as);
    void setPatternForeground(Colour* as);
    void setPattern(int32_t as);
    void setFont(Font* as);
    void setFormat(Format* as);
    void setParent(Style* as);
    void clearParent() { _parent.clear(); }
    void setBuiltin(int32_t as);
    void setName(const com::String& as);
    void setIndent(int32_t as);
    void setRotation(int32_t as);
    void setDirection(int32_t as);
    void setLocked(bool as) { _locked = as; }
    void setHidden(bool as) { _hidden = as; }
    void setDiagonalUp(bool as) { _diagonalUp = as; }
    void setDiagonalDown(bool as) { _diagonalDown = as; }
    void setWrap(bool as) { _wrap = as; }
    void setShrink(bool as) { _shrink = as; }

    // All groups off, then every colour, the font, the format and the parent given back.
    void reset();

    void write(biff::Writer* writer) const;
    void read(biff::Reader* reader);
    // The STYLE record of a user or built-in style (other types write none).
    void writeStyle(biff::Writer* writer) const;
    static void readStyle(Book* book, biff::Reader* reader);
    void dealloc() override;

private:
    friend class Book;
    Style(Book* book, int32_t xfIndex) : Member(book), _xfIndex(xfIndex) {}
    void setColourField(Use<Colour>& field, Colour* as, int32_t attribute);
    Colour* colourOf(uint32_t index) const;

    int32_t _xfIndex;
    style::Type _type = style::Style;
    int32_t _attributes = 0;
    int32_t _horizontal = 0;
    int32_t _vertical = alignment::vertical::Bottom;
    int32_t _rotation = 0;
    int32_t _indent = 0;
    int32_t _direction = 0;
    bool _wrap = false;
    bool _shrink = false;
    bool _locked = true;
    bool _hidden = false;
    bool _diagonalUp = false;
    bool _diagonalDown = false;
    int32_t _pattern = 0;
    int32_t _leftBorder = 0, _rightBorder = 0, _topBorder = 0, _bottomBorder = 0, _diagonalBorder = 0;
    Use<Colour> _leftColour, _rightColour, _topColour, _bottomColour, _diagonalColour;
    Use<Colour> _patternForeground, _patternBackground;
    Use<Font> _font;
    Use<Format> _format;
    Use<Style> _parent;
    int32_t _builtinIdentifier = 0;
    com::String _name;
};

}  // namespace excel
