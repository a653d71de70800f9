/*
 * Turns number formats, fonts and cell or style XFs into BIFF records and back, with setters that
 * check many of the values first. Writing packs a style's fields into bit groups and reading
 * unpacks the same groups, so both halves of a pair must change together. Attribute bits decide
 * which groups count; the font index alone is stored whatever they say. Colours, fonts, formats
 * and parent styles are held as references within one book but stored as indexes, so they must
 * have their indexes before a style is written. STYLE records come after the XFs, because each one
 * names an XF already read.
 */
#include "spreadsheets/excelStyle.h"

#include <algorithm>

#include "biffBytes.h"
#include "excelInput.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/excelBook.h"

namespace excel {

namespace format {

// Returns null for an index that has no string here: a negative one, 23 to 36, or one above 49.
// The tables are indexed by position, so inserting or dropping an entry would shift the string of
// each index after it.
const char* builtinString(int32_t index)
{
    static const char* const strings[] = {"General",
                                          "0",
                                          "0.00",
                                          "#,##0",
                                          "#,##0.00",
                                          "\"$\"#,##0_);(\"$\"#,##0)",
                                          "\"$\"#,##0_);[Red](\"$\"#,##0)",
                                          "\"$\"#,##0.00_);(\"$\"#,##0.00)",
                                          "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)",
                                          "0%",
                                          "0.00%",
                                          "0.00E+00",
                                          "# ?/?",
                                          "# ?\?/??",
                                          "DD/MM/YYYY",
                                          "D-MMM-YYYY",
                                          "D-MMM",
                                          "MMM-YY",
                                          "h:mm AM/PM",
                                          "h:mm:ss AM/PM",
                                          "h:mm",
                                          "h:mm:ss",
                                          "DD/MM/YYYY h:mm"};
    static const char* const accounting[] = {"_(#,##0_);(#,##0)",
                                             "_(#,##0_);[Red](#,##0)",
                                             "_(#,##0.00_);(#,##0.00)",
                                             "_(#,##0.00_);[Red](#,##0.00)",
                                             "_(\"$\"* #,##0_);_(\"$\"* (#,##0);_(\"$\"* \"-\"_);_(@_)",
                                             "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)",
                                             "_(\"$\"* #,##0.00_);_(\"$\"* (#,##0.00);_(\"$\"* \"-\"?\?_);_(@_)",
                                             "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"?\?_);_(@_)",
                                             "mm:ss",
                                             "[h]:mm:ss",
                                             "mm:ss.0",
                                             "##0.0E+0",
                                             "@"};
    if (index >= 0 && index <= 22)
        return strings[index];
    // The second table starts at index 37, so index 44, for example, picks its entry 7.
    if (index >= 37 && index <= 49)
        return accounting[index - 37];
    return nullptr;
}

}  // namespace format

// Colour

void Colour::setRed(uint8_t value)
{
    // A component can be changed on a user-defined colour alone; the same condition guards the two
    // setters below.
    COM_ASSERT(isUserDefined());
    _red = value;
}

void Colour::setGreen(uint8_t value)
{
    COM_ASSERT(isUserDefined());
    _green = value;
}

void Colour::setBlue(uint8_t value)
{
    COM_ASSERT(isUserDefined());
    _blue = value;
}

// Format

bool Format::needsRecord() const
{
    // Past the built-in range there is no known text to fall back on, so the record is needed
    // whatever the string is.
    if (_index > format::LastBuiltin)
        return true;
    // An index without a built-in string is compared with empty text, so it needs a record as soon
    // as its own string is not empty. An index whose text matches the table is left out of the
    // file.
    const char* builtin = format::builtinString(_index);
    return !_formatString.equalsText(builtin ? builtin : "");
}

void Format::write(biff::Writer* writer) const
{
    writer->begin(record::Format);
    writer->write16(uint16_t(_index));
    writer->writeString(_formatString);
}

void Format::read(Book* book, biff::Reader* reader)
{
    reader->expectRecord(record::Format);
    // The index is read as signed, so a stored 0xFFFF becomes -1 and not 65535 when it reaches the
    // range check below.
    int32_t index = int16_t(reader->read16());
    com::String text;
    reader->readLongString(text);
    if (!format::isValid(index))
        input::refuse("format::isValid(formatIndex)", " - Format: %lld", index);
    // The format is registered in the book under the index from the file, because XF records refer
    // to it by that number.
    book->findOrAddFormat(index, text);
}

// Font

void Font::setCharacterSet(int32_t as)
{
    COM_ASSERT(characterSet::isValid(as));
    _characterSet = as;
}

void Font::setColour(Colour* as)
{
    // The colour must belong to this font's book: write() stores just its index, which means
    // nothing in another book.
    COM_ASSERT(as!=0);
    COM_ASSERT(_book!=0);
    COM_ASSERT(_book==as->book());
    _colour.set(as);
}

void Font::setScript(int32_t as)
{
    COM_ASSERT(as>=0 && as<=2);
    _script = as;
}

void Font::setFamily(int32_t as)
{
    COM_ASSERT(as>=0 && as<=5);
    _family = as;
}

void Font::setHeight(int32_t as)
{
    COM_ASSERT(as>=120 && as<=2000);
    _height = as;
}

void Font::setUnderline(int32_t as)
{
    // Each accepted value fits the single byte that write() gives the underline.
    if (as != 0 && as != 1 && as != 2 && as != 33 && as != 34)
        throw e::Assertion("Invalid underline value", __FILE__, __LINE__);
    _underline = as;
}

void Font::setWeight(int32_t as)
{
    COM_ASSERT(as>=100 && as<=1000);
    _weight = as;
}

void Font::write(biff::Writer* writer) const
{
    writer->begin(record::Font);
    writer->write16(uint16_t(_height));
    // Bold and underline are flagged here as well as stored in full further on. An italic font of
    // weight 700 with underline 1 gives 1 | 2 | 4 = 7, while weight 699 leaves bit 0 clear. read()
    // takes just italic and strikeout from these flags and gets the rest from the full fields.
    writer->write16(
        uint16_t((_weight > 699 ? 1 : 0) | (_italic ? 2 : 0) | (_underline != 0 ? 4 : 0) | (_strikeout ? 8 : 0)));
    // A font without a colour is written as Automatic, and read() leaves the colour unset for that
    // value, so "no colour" survives a round trip.
    writer->write16(uint16_t(_colour ? _colour->index() : colour::Automatic));
    writer->write16(uint16_t(_weight));
    writer->write16(uint16_t(_script));
    writer->write8(uint8_t(_underline));
    writer->write8(uint8_t(_family));
    writer->write8(uint8_t(_characterSet));
    writer->write8(0);
    // The name always in UTF-16, with an 8-bit count.
    com::String name;
    // The count below is a single byte, so a longer name is cut to 255; without the cut the count
    // would wrap and no longer match the characters that follow.
    name.setLeft(_name, std::min(_name.length(), 255));
    writer->write8(uint8_t(name.length()));
    writer->write8(1);
    writer->writeChars(name, true);
}

void Font::read(biff::Reader* reader)
{
    reader->expectRecord(record::Font);
    _height = int16_t(reader->read16());
    uint16_t grbit = reader->read16();
    _italic = (grbit & 2) != 0;
    _strikeout = (grbit & 8) != 0;
    uint16_t icv = reader->read16();
    if (icv != colour::Automatic)
        _colour.set(input::colour(_book, icv));
    _weight = int16_t(reader->read16());
    _script = int16_t(reader->read16());
    _underline = reader->read8();
    _family = reader->read8();
    _characterSet = reader->read8();
    // Passes over the zero byte that write() puts before the name, so that the name is read from
    // the right place.
    reader->skip8();
    reader->readShortString(_name);
}

void Font::dealloc()
{
    // The colour reference is given up before the base class finishes the object off.
    _colour.clear();
    Member::dealloc();
}

// Style

bool Style::attributeState(int32_t attribute) const
{
    COM_ASSERT(style::attribute::isValid(attribute));
    return (_attributes & attribute) != 0;
}

// Turns a group on and fills its references with the book's defaults. A group that is already on
// is left alone, so calling this again does not overwrite a font or colour chosen since. Alignment
// and protection hold plain values and need no filling.
void Style::setAttribute(int32_t attribute)
{
    COM_ASSERT(_book!=0);
    COM_ASSERT(style::attribute::isValid(attribute));
    if (_attributes & attribute)
        return;
    _attributes |= attribute;
    try {
        switch (attribute) {
        case style::attribute::Format: _format.set(_book->format(0)); break;
        case style::attribute::Font: _font.set(_book->firstFont()); break;
        case style::attribute::Border:
            for (Use<Colour>* field : {&_leftColour, &_rightColour, &_topColour, &_bottomColour, &_diagonalColour})
                field->set(_book->colour(colour::DefaultForeground));
            break;
        case style::attribute::Background:
            _patternBackground.set(_book->colour(colour::DefaultBackground));
            _patternForeground.set(_book->colour(colour::DefaultForeground));
            break;
        default: break;
        }
    } catch (com::Exception&) {
        // A default that cannot be fetched must not leave the group marked as on, so the bit is
        // taken back before the exception goes on to the caller.
        _attributes &= ~attribute;
        throw;
    }
}

// Drops the group's references along with its bit. Plain values such as line styles and the
// pattern keep their numbers, but write() ignores them while the group is off.
void Style::clearAttribute(int32_t attribute)
{
    COM_ASSERT(style::attribute::isValid(attribute));
    // With the bit off nothing is touched, even if a font was set without its attribute; reset()
    // clears such leftovers itself.
    if (!(_attributes & attribute))
        return;
    switch (attribute) {
    case style::attribute::Format: _format.clear(); break;
    case style::attribute::Font: _font.clear(); break;
    case style::attribute::Border:
        for (Use<Colour>* field : {&_leftColour, &_rightColour, &_topColour, &_bottomColour, &_diagonalColour})
            field->clear();
        break;
    case style::attribute::Background:
        _patternBackground.clear();
        _patternForeground.clear();
        break;
    default: break;
    }
    _attributes &= ~attribute;
}

void Style::setAttributeState(int32_t attribute, bool on)
{
    if (on)
        setAttribute(attribute);
    else
        clearAttribute(attribute);
}

// Brings each group to the state its bit has in the mask, moving one bit at a time up to
// Protection. Groups already in that state keep their references; a mask of 0 turns them all off.
void Style::setAttributes(int32_t mask)
{
    for (int32_t attribute = 1; attribute <= style::attribute::Protection; attribute <<= 1)
        setAttributeState(attribute, (mask & attribute) != 0);
}

void Style::setHorizontalAlignment(int32_t as)
{
    // The alignment group must be on first, or write() would store its fixed defaults in place of
    // this value.
    COM_ASSERT(attributeState(style::attribute::Alignment));
    COM_ASSERT(alignment::horizontal::isValid(as));
    _horizontal = as;
}

void Style::setVerticalAlignment(int32_t as)
{
    COM_ASSERT(attributeState(style::attribute::Alignment));
    COM_ASSERT(alignment::vertical::isValid(as));
    _vertical = as;
}

// Shared by the seven colour setters below. The group has to be turned on before a colour is set:
// setAttribute() would otherwise replace the colour with the default when the group came on later.
void Style::setColourField(Use<Colour>& field, Colour* as, int32_t attribute)
{
    if (attribute == style::attribute::Border)
        COM_ASSERT(attributeState(style::attribute::Border));
    else
        COM_ASSERT(attributeState(style::attribute::Background));
    COM_ASSERT(as!=0);
    COM_ASSERT(_book!=0);
    COM_ASSERT(_book==as->book());
    field.set(as);
}

void Style::setBottomColour(Colour* as) { setColourField(_bottomColour, as, style::attribute::Border); }
void Style::setDiagonalColour(Colour* as) { setColourField(_diagonalColour, as, style::attribute::Border); }
void Style::setLeftColour(Colour* as) { setColourField(_leftColour, as, style::attribute::Border); }
void Style::setRightColour(Colour* as) { setColourField(_rightColour, as, style::attribute::Border); }
void Style::setTopColour(Colour* as) { setColourField(_topColour, as, style::attribute::Border); }
void Style::setPatternBackground(Colour* as) { setColourField(_patternBackground, as, style::attribute::Background); }
void Style::setPatternForeground(Colour* as) { setColourField(_patternForeground, as, style::attribute::Background); }

namespace {

void setBorder(int32_t& field, int32_t as)
{
    COM_ASSERT(border::isValid(as));
    field = as;
}

}  // namespace

// Line styles are range-checked but do not ask for the border group to be on. Until it is, write()
// stores no lines at all.
void Style::setBottomBorder(int32_t as) { setBorder(_bottomBorder, as); }
void Style::setDiagonalBorder(int32_t as) { setBorder(_diagonalBorder, as); }
void Style::setLeftBorder(int32_t as) { setBorder(_leftBorder, as); }
void Style::setRightBorder(int32_t as) { setBorder(_rightBorder, as); }
void Style::setTopBorder(int32_t as) { setBorder(_topBorder, as); }

void Style::setPattern(int32_t as)
{
    COM_ASSERT(pattern::isValid(as));
    _pattern = as;
}

void Style::setFont(Font* as)
{
    // Unlike setFormat(), this does not require the attribute bit, since write() stores the font's
    // index whether or not the bit is set.
    COM_ASSERT(as!=0);
    COM_ASSERT(_book!=0);
    COM_ASSERT(_book==as->book());
    _font.set(as);
}

void Style::setFormat(Format* as)
{
    // write() stores format index 0 when this group is off, so a format set without it would be
    // lost.
    COM_ASSERT(attributeState(style::attribute::Format));
    COM_ASSERT(as!=0);
    COM_ASSERT(_book!=0);
    COM_ASSERT(_book==as->book());
    _format.set(as);
}

void Style::setParent(Style* as)
{
    // Just cell styles have a parent: for the other types write() fills the parent bits with ones
    // and never looks at this field.
    COM_ASSERT(_type==style::Cell);
    COM_ASSERT(as!=0);
    COM_ASSERT(_book!=0);
    COM_ASSERT(_book==as->book());
    _parent.set(as);
}

// The low four bits pick the built-in style; for 1 and 2 the next byte up is stored as well, as
// writeStyle() shows.
void Style::setBuiltin(int32_t as)
{
    COM_ASSERT(_type==style::Builtin);
    COM_ASSERT(style::builtin::isValid(as));
    _builtinIdentifier = as;
}

void Style::setName(const com::String& as)
{
    COM_ASSERT(_type==style::User);
    // Setting the same name again must return early, because the search below could find this very
    // style and take it for a duplicate.
    if (_name.equals(as))
        return;
    Style* found = nullptr;
    COM_ASSERT(!_book->findStyleByName(found, as));
    _name = as;
}

void Style::setIndent(int32_t as)
{
    COM_ASSERT(as>=0 && as<=15);
    _indent = as;
}

void Style::setRotation(int32_t as)
{
    using rotation::Rotation;
    COM_ASSERT(rotation::isValid((Rotation)as));
    _rotation = as;
}

void Style::setDirection(int32_t as)
{
    COM_ASSERT(direction::isValid(as));
    _direction = as;
}

void Style::reset()
{
    // Turning the groups off skips those whose bit is already clear, and a font can be present
    // without its bit. Each reference is therefore cleared once more below, which does no harm to
    // one that is already empty.
    setAttributes(0);
    for (Use<Colour>* field : {&_leftColour, &_rightColour, &_topColour, &_bottomColour, &_diagonalColour,
                               &_patternForeground, &_patternBackground})
        field->clear();
    _font.clear();
    _format.clear();
    _parent.clear();
}

void Style::dealloc()
{
    // References go first, while the object is still whole, and the base class finishes the rest.
    reset();
    Member::dealloc();
}

namespace {

// Colours take seven bits in an XF, so the index is masked to keep it out of the neighbouring
// field. A missing colour counts as 0.
uint32_t colourBits(const Use<Colour>& colour) { return colour ? uint32_t(colour->index()) & 0x7F : 0; }

}  // namespace

// The locked flag has Excel's sense, the XF's bit 0 (cells are locked when the sheet is
// protected): new styles are locked, a style XF always writes the bit, and reading gives it back.
void Style::write(biff::Writer* writer) const
{
    bool alignment = _attributes & style::attribute::Alignment;
    bool borders = _attributes & style::attribute::Border;
    bool background = _attributes & style::attribute::Background;
    writer->begin(record::Xf);
    writer->write16(uint16_t(_font ? _font->index() : 0));
    writer->write16(uint16_t((_attributes & style::attribute::Format) && _format ? _format->index() : 0));
    // The upper 12 bits hold the parent's XF index, all ones meaning no parent, and bit 2 marks a
    // style XF. A cell whose parent has index 15 gives 0x00F0, or 0x00F1 once the locked bit is
    // added.
    uint32_t type = _type == style::Cell ? (_parent ? uint32_t(_parent->xfIndex()) << 4 : 0xFFF0) : 0xFFF5;
    if (_attributes & style::attribute::Protection)
        type |= (_locked ? 1 : 0) | (_hidden ? 2 : 0);
    else
        type |= 1;
    writer->write16(uint16_t(type));
    // Horizontal 2 with wrapping and vertical 1 packs to 2 | 8 | 16 = 0x1A. With the group off,
    // 0x20 is the same packing for horizontal 0, no wrapping and vertical 2.
    writer->write8(alignment ? uint8_t(_horizontal | (_wrap ? 8 : 0) | (_vertical << 4)) : 0x20);
    writer->write8(alignment ? uint8_t(_rotation) : 0);
    // Indent 3 with shrinking and direction 1 packs to 3 | 0x10 | 0x40 = 0x53. The indent limit of
    // 15 keeps it clear of the shrink bit.
    writer->write8(alignment ? uint8_t(_indent | (_shrink ? 0x10 : 0) | (_direction << 6)) : 0);
    uint32_t used = uint32_t(_attributes);
    // A style XF stores its attribute bits inverted, a cell XF as they are. Attributes 0x05 are
    // written as 0x14 for a cell, but as 0x3A << 2 = 0xE8 for a style.
    if (_type != style::Cell)
        used = ~used & 0x3F;
    writer->write8(uint8_t(used << 2));
    // With the background off, 0x20C0 stands for foreground index 64 and background index 65,
    // since 65 << 7 | 64 is 0x20C0.
    uint32_t lines = 0, more = 0, patternColours = 0x20C0;
    if (borders) {
        lines = uint32_t(_leftBorder) | uint32_t(_rightBorder) << 4 | uint32_t(_topBorder) << 8 |
            uint32_t(_bottomBorder) << 12;
        // A side's colour is stored just when the side has a line. read() tests the same
        // condition, so the zero left here is not looked up as a colour.
        if (_leftBorder)
            lines |= colourBits(_leftColour) << 16;
        if (_rightBorder)
            lines |= colourBits(_rightColour) << 23;
        // The right colour ends at bit 29, which leaves the top two bits for the diagonal
        // directions.
        lines |= (_diagonalDown ? 1u << 30 : 0) | (_diagonalUp ? 1u << 31 : 0);
        if (_topBorder)
            more |= colourBits(_topColour);
        if (_bottomBorder)
            more |= colourBits(_bottomColour) << 7;
        if (_diagonalBorder)
            more |= colourBits(_diagonalColour) << 14;
        more |= uint32_t(_diagonalBorder) << 21;
    }
    if (background) {
        // The pattern shares this word with the border colours and takes its top six bits, so it
        // is written even when the borders are off.
        more |= uint32_t(_pattern) << 26;
        patternColours = colourBits(_patternForeground) | colourBits(_patternBackground) << 7;
    }
    writer->write32(lines);
    writer->write32(more);
    writer->write16(uint16_t(patternColours));
}

Colour* Style::colourOf(uint32_t index) const { return input::colour(_book, int32_t(index)); }

void Style::read(biff::Reader* reader)
{
    reader->expectRecord(record::Xf);
    int32_t fontIndex = int16_t(reader->read16());
    int32_t formatIndex = int16_t(reader->read16());
    uint16_t typeCellParent = reader->read16();
    uint8_t align = reader->read8();
    uint8_t rotationByte = reader->read8();
    uint8_t indentByte = reader->read8();
    uint8_t used = reader->read8();
    // Bit 2 tells a style XF from a cell XF. A style gets the plain Style type for now;
    // readStyle() turns it into User or Builtin if a STYLE record names it.
    if (typeCellParent & 4) {
        _type = style::Style;
        if ((typeCellParent & 0xfff0) != 0xfff0)
            input::refuse("(typeCellParent&0xfff0)==0xfff0", " - Parent: %lld", typeCellParent >> 4);
        // Undoes the inversion in write(): 0xE8 >> 2 is 0x3A, and its complement within six bits
        // is 0x05. The bits are assigned directly, so no default objects are filled in.
        _attributes = ~(used >> 2) & 0x3F;
    } else {
        _type = style::Cell;
        int32_t parentIndex = typeCellParent >> 4;
        // 0xFFF means no parent. Any other value is looked up at once, so the parent has to be in
        // the book before its cells are read.
        if (parentIndex != 0xFFF)
            _parent.set(input::style(_book, parentIndex, "_book->findStyleByIndex(parent, parentIndex)"));
        _attributes = (used >> 2) & 0x3F;
    }
    // Index 0 leaves the font unset, and write() stores an unset font as 0 again.
    if (fontIndex > 0)
        _font.set(input::font(_book, fontIndex, "_book->findFontByIndex(font, fontIndex)"));
    if ((_attributes & style::attribute::Format) && formatIndex > 0)
        _format.set(input::format(_book, formatIndex));
    if (_attributes & style::attribute::Protection) {
        _locked = typeCellParent & 1;
        _hidden = (typeCellParent & 2) != 0;
    }
    if (_attributes & style::attribute::Alignment) {
        _horizontal = align & 7;
        _wrap = (align & 8) != 0;
        _vertical = (align >> 4) & 7;
        _rotation = rotationByte;
        _indent = indentByte & 15;
        _shrink = (indentByte & 0x10) != 0;
        _direction = indentByte >> 6;
    }
    bool borders = _attributes & style::attribute::Border;
    bool background = _attributes & style::attribute::Background;
    // This word and the two after it are read whether or not their groups are on; skipping one
    // would put the reader out of step with the record.
    uint32_t lines = reader->read32();
    if (borders) {
        _leftBorder = lines & 15;
        _rightBorder = (lines >> 4) & 15;
        _topBorder = (lines >> 8) & 15;
        _bottomBorder = (lines >> 12) & 15;
        // No colour is looked up for a side without a line, because its bits carry nothing.
        if (_leftBorder)
            _leftColour.set(colourOf((lines >> 16) & 0x7F));
        if (_rightBorder)
            _rightColour.set(colourOf((lines >> 23) & 0x7F));
        _diagonalDown = (lines >> 30) & 1;
        _diagonalUp = (lines >> 31) & 1;
    }
    uint32_t more = reader->read32();
    if (borders) {
        if (_topBorder)
            _topColour.set(colourOf(more & 0x7F));
        if (_bottomBorder)
            _bottomColour.set(colourOf((more >> 7) & 0x7F));
        _diagonalBorder = (more >> 21) & 15;
        if (_diagonalBorder)
            _diagonalColour.set(colourOf((more >> 14) & 0x7F));
    }
    // The shift by 26 leaves six bits, so the pattern comes out between 0 and 63.
    if (background)
        _pattern = int32_t(more >> 26);
    uint16_t patternColours = reader->read16();
    if (background) {
        _patternForeground.set(colourOf(patternColours & 0x7F));
        _patternBackground.set(colourOf((patternColours >> 7) & 0x7F));
    }
}

// Writes nothing for a cell style or for a plain style XF that has neither a name nor a built-in
// identifier.
void Style::writeStyle(biff::Writer* writer) const
{
    if (_type == style::User) {
        writer->begin(record::Style);
        writer->write16(uint16_t(_xfIndex));
        writer->writeString(_name);
    } else if (_type == style::Builtin) {
        writer->begin(record::Style);
        // The top bit marks a built-in style, so XF 16 is written as 0x8010.
        writer->write16(uint16_t(_xfIndex | 0x8000));
        int32_t identifier = _builtinIdentifier & 0x0F;
        writer->write8(uint8_t(identifier));
        // Identifiers 1 and 2 carry a second byte: 0x0301 is written as 1 and then 3. The others
        // get 0xFF as a filler.
        writer->write8(identifier == 1 || identifier == 2 ? uint8_t(_builtinIdentifier >> 8) : 0xFF);
    }
}

void Style::readStyle(Book* book, biff::Reader* reader)
{
    reader->expectRecord(record::Style);
    uint16_t styleIndex = reader->read16();
    Style* style = input::style(book, styleIndex & 0x0fff, "book->findStyleByIndex(style, styleIndex&0x0fff)");
    // The XF must still have the plain Style type. A cell XF is refused, and so is an XF that an
    // earlier STYLE record has already named.
    if (style->type() != style::Style)
        input::refuse("style->type()==style::Style", " - XF: %lld", styleIndex & 0x0fff);
    if (styleIndex & 0x8000) {
        style->_type = style::Builtin;
        int32_t identifier = int8_t(reader->read8());
        // Puts the two bytes together again, so 1 and 3 give 1 + 3 * 256 = 769, which is 0x0301.
        // For other identifiers the filler byte is passed over.
        if ((identifier & 15) == 1 || (identifier & 15) == 2)
            identifier += reader->read8() * 256;
        else
            reader->skip8();
        style->_builtinIdentifier = identifier;
    } else {
        style->_type = style::User;
        reader->readLongString(style->_name);
    }
}

}  // namespace excel
