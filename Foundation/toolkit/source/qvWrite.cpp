/*
 * Writes text, fields, links and markers into one current paragraph at a time. Parts go to the
 * paragraph's end, or before the insertion point that rewriteMarker sets. Links, labels and
 * markers are opened by one call and stay open until an end part is written, so the writer
 * remembers the open ones and close() ends them before it leaves a paragraph. Writing calls need a
 * paragraph, set by newPara or setPara, and throw without one. A stream adapter and a guard that
 * restores the font work on top of the writer.
 */
#include "toolkit/qvWrite.h"

#include <array>
#include <cstring>

#include "core/comException.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvProgress.h"
#include "toolkit/qvShortCutText.h"
#include "toolkit/qvTick.h"
#include "ui/winFont.h"

namespace qv {

namespace {

using KeyTable = std::array<const char*, 256>;

// Names to show for keys, indexed by Windows virtual-key code and built on first use. Codes
// without an entry stay null, which callers read as "no name". For example, 0x74 is 0x70 + 4 and
// takes functions[4], "F5".
const KeyTable& plainKeys()
{
    static const KeyTable table = [] {
        KeyTable names{};
        names[0x08] = "Back";
        names[0x09] = "Tab";
        names[0x0D] = "Enter";
        names[0x1B] = "ESC";
        names[0x20] = " ";
        names[0x21] = "Page Up";
        names[0x22] = "Page Down";
        names[0x23] = "End";
        names[0x24] = "Home";
        names[0x25] = "Left";
        names[0x26] = "Up";
        names[0x27] = "Right";
        names[0x28] = "Down";
        names[0x2D] = "Ins";
        names[0x2E] = "Del";
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int i = 0; i < 10; ++i)
            names[0x30 + i] = digits[i];
        static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        for (int i = 0; i < 26; ++i)
            names[0x41 + i] = letters[i];
        static const char* const functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12"};
        for (int i = 0; i < 12; ++i)
            names[0x70 + i] = functions[i];
        names[0xBA] = ";";
        names[0xBB] = "=";
        names[0xBC] = ",";
        names[0xBD] = "-";
        names[0xBE] = ".";
        names[0xBF] = "/";
        names[0xC0] = "`";
        names[0xDB] = "[";
        names[0xDC] = "\\";
        names[0xDD] = "]";
        names[0xDE] = "'";
        return names;
    }();
    return table;
}

// Holds only keys whose shifted character is shown instead of the word Shift. Letters and digits
// are left null on purpose of the lookup in shortCutKey, which then writes Shift and the plain
// name.
const KeyTable& shiftedKeys()
{
    static const KeyTable table = [] {
        KeyTable names{};
        names[0xBA] = ":";
        names[0xBB] = "+";
        names[0xBC] = "<";
        names[0xBD] = "_";
        names[0xBE] = ">";
        names[0xBF] = "?";
        names[0xC0] = "~";
        names[0xDB] = "{";
        names[0xDC] = "|";
        names[0xDD] = "}";
        names[0xDE] = "\"";
        return names;
    }();
    return table;
}

// A code outside the table, such as one that still carries a modifier bit, has no name.
const char* nameIn(const KeyTable& table, int code) { return code >= 0 && code < 256 ? table[code] : nullptr; }

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

Write* Write::create() { return com::autorelease(new Write()); }

Write::Write() : _font(win::Font::plain(1000)) {}

// Closing may append end parts and so may throw; the exception stops here so that the font is
// still released and the base dealloc still runs.
void Write::dealloc()
{
    try {
        close();
    } catch (...) {
        // A writer going away loses nothing: its paragraph holds everything written.
    }
    _font.clear();
    com::Object::dealloc();
}

void Write::requirePara() const
{
    if (!_para)
        throw e::Assertion("_para!=0", __FILE__, __LINE__);
}

// ---- Paragraphs ---------------------------------------------------------------------------------

void Write::newPara(Sect* sect, bool copyFormat)
{
    if (sect == nullptr)
        throw e::Assertion("sect!=0", __FILE__, __LINE__);
    // The format comes from the current paragraph if it lies in this section, otherwise from the
    // section's last one. It must be picked before the new paragraph is appended, which would then
    // be the last, and held because close() lets go of the current paragraph.
    com::Retained<Para> source = _para && _para->sect() == sect ? _para.get() : sect->lastPara();
    com::Retained<Para> para = Para::create();
    sect->appendPara(para);
    close();
    // Only indents and alignment carry over; spacing before and the no-wrap limit do not.
    if (copyFormat && source) {
        para->setFirstIndent(source->firstIndent());
        para->setWrapIndent(source->wrapIndent());
        para->setRightIndent(source->rightIndent());
        para->setAlignment(source->alignment());
    }
    setPara(para);
}

void Write::nextPara()
{
    requirePara();
    Sect* sect = _para->sect();
    if (sect == nullptr)
        throw e::Assertion("sect!=0", __FILE__, __LINE__);
    newPara(sect, true);
}

void Write::setPara(Para* para)
{
    if (para == nullptr)
        throw e::Assertion("para!=0", __FILE__, __LINE__);
    // The argument may be the current paragraph, and close() drops the writer's reference to it.
    // Setting the same paragraph again still ends its open link, label and marker and forgets the
    // insertion point.
    com::Retained<Para> keep = para;
    close();
    _para = para;
}

void Write::para(const char* characters)
{
    requirePara();
    // An empty current paragraph is used as it is, so the first call after newPara leaves no blank
    // paragraph behind.
    if (_para->firstPart() != nullptr)
        nextPara();
    text(characters);
}

void Write::close()
{
    if (!_para)
        return;
    // The end parts must be written while the paragraph and the insertion point are still set, so
    // that they land where the text went. A second close() finds no paragraph and returns.
    endLink();
    endMarker();
    _insertPoint.clear();
    _para.clear();
    _openLabel = nullptr;
    _openLink = nullptr;
    _openMarker = nullptr;
}

// The format setters do nothing without a paragraph, and the getters then give 0, unlike the
// writing methods, which throw. The left indent is the paragraph's first indent.
void Write::setLeftIndent(int indent)
{
    if (_para)
        _para->setFirstIndent(indent);
}

void Write::setWrapIndent(int indent)
{
    if (_para)
        _para->setWrapIndent(indent);
}

void Write::setRightIndent(int indent)
{
    if (_para)
        _para->setRightIndent(indent);
}

void Write::setAlignment(int alignment)
{
    if (_para)
        _para->setAlignment(alignment);
}

void Write::setSpacingBefore(int spacing)
{
    if (_para)
        _para->setSpacingBefore(spacing);
}

int Write::leftIndent() const { return _para ? _para->firstIndent() : 0; }
int Write::wrapIndent() const { return _para ? _para->wrapIndent() : 0; }
int Write::rightIndent() const { return _para ? _para->rightIndent() : 0; }
int Write::alignment() const { return _para ? _para->alignment() : 0; }

void Write::noWrap(int limit)
{
    requirePara();
    closeLinkAndLabel();
    _para->setNoWrap(limit);
}

// ---- Text ---------------------------------------------------------------------------------------

void Write::text(const char* characters)
{
    requirePara();
    if (characters != nullptr)
        textWithLength(characters, static_cast<int>(std::strlen(characters)));
}

void Write::textWithLength(const char* characters, int length)
{
    requirePara();
    if (characters == nullptr || length <= 0)
        return;
    // Each piece goes directly before the insertion point, so pieces keep their order: "a" and
    // then "b" give "ab" ahead of it.
    if (_insertPoint)
        _para->insertTextBefore(_insertPoint, _font, characters, length);
    else
        _para->appendText(_font, characters, length);
}

void Write::textString(const com::String& text) { textWithLength(text.cString(), text.length()); }

void Write::character(char c) { textWithLength(&c, 1); }

void Write::format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // va_end must run on both ways out, as formatList may throw.
    try {
        formatList(format, arguments);
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
}

void Write::formatList(const char* format, va_list arguments)
{
    requirePara();
    if (format == nullptr)
        return;
    // The string grows to the whole text, so nothing is cut and nothing is read past its end.
    com::String text;
    text.formatList(format, arguments);
    textString(text);
}

void Write::lines(const char* characters, int length)
{
    requirePara();
    if (characters == nullptr || length <= 0)
        return;
    // Each newline starts a new paragraph. "ab\n\nc" writes "ab", then an empty piece from 3 to 3,
    // then "c" from 4 to 5: three paragraphs, the middle one empty. A newline at the end leaves an
    // empty paragraph as the current one. Carriage returns are not removed.
    int start = 0;
    while (true) {
        const void* found = std::memchr(characters + start, '\n', static_cast<size_t>(length - start));
        int end = found != nullptr ? static_cast<int>(static_cast<const char*>(found) - characters) : length;
        textWithLength(characters + start, end - start);
        if (found == nullptr)
            return;
        // Goes through close(), so a link, label or marker open before the first newline does not
        // continue on the next line, and text after it goes to a new paragraph at the section's
        // end.
        nextPara();
        start = end + 1;
    }
}

void Write::linesCString(const char* characters)
{
    lines(characters, characters != nullptr ? static_cast<int>(std::strlen(characters)) : 0);
}

void Write::linesString(const com::String& text) { lines(text.cString(), text.length()); }

// ---- Fonts --------------------------------------------------------------------------------------

void Write::setFont(win::Font* font)
{
    if (font == nullptr)
        throw e::Assertion("as!=0", __FILE__, __LINE__);
    if (font != _font.get())
        _font = font;
}

void Write::plainFont(int size) { setFont(win::Font::plain(size)); }
void Write::boldFont(int size) { setFont(win::Font::bold(size)); }
void Write::italicFont(int size) { setFont(win::Font::italic(size)); }
void Write::boldItalicFont(int size) { setFont(win::Font::boldItalic(size)); }
void Write::fixedFont(int size) { setFont(win::Font::fixed(size)); }
void Write::symbolFont(int size) { setFont(win::Font::symbol(size)); }
void Write::windingsFont(int size) { setFont(win::Font::windings(size)); }
void Write::windingsBoldFont(int size) { setFont(win::Font::windingsBold(size)); }
void Write::plainFontByStep(int step) { setFont(win::Font::plainByStep(step)); }
void Write::boldFontByStep(int step) { setFont(win::Font::boldByStep(step)); }
void Write::italicFontByStep(int step) { setFont(win::Font::italicByStep(step)); }
void Write::boldItalicFontByStep(int step) { setFont(win::Font::boldItalicByStep(step)); }
void Write::fixedFontByStep(int step) { setFont(win::Font::fixedByStep(step)); }
void Write::symbolFontByStep(int step) { setFont(win::Font::symbolByStep(step)); }
void Write::windingsFontByStep(int step) { setFont(win::Font::windingsByStep(step)); }
void Write::windingsBoldFontByStep(int step) { setFont(win::Font::windingsBoldByStep(step)); }

// ---- Inline items -------------------------------------------------------------------------------

void Write::append(PartOfPara* part)
{
    // Leaves an open link or label open, which is why end parts, markers and shortcut texts are
    // written with this and other items with appendItem.
    requirePara();
    com::Object::assertValid(part, "part", __FILE__, __LINE__);
    if (_insertPoint)
        _para->insertPartBefore(_insertPoint, part);
    else
        _para->appendPart(part);
}

void Write::appendItem(PartOfPara* part)
{
    requirePara();
    // Holds the new part while the end parts are written ahead of it; until it is appended, no
    // paragraph owns it.
    com::Retained<PartOfPara> keep = part;
    closeLinkAndLabel();
    append(part);
}

void Write::lineBreak() { appendItem(LineBreak::create()); }

void Write::indentSpace()
{
    requirePara();
    appendItem(IndentSpace::create(_font));
}

void Write::horizontalSkip(int width) { appendItem(HorizontalSkip::create(width)); }

Grid* Write::grid(int selectionMode)
{
    requirePara();
    Grid* made = Grid::create(selectionMode);
    appendItem(made);
    return made;
}

// Every field is made first and appended after: a failed check appends nothing.
template <class Item>
Item* Write::appended(Item* item)
{
    appendItem(item);
    return item;
}

Edit* Write::edit(int maximumLength, const com::String& sample, int widthCharacters)
{
    requirePara();
    return appended(Edit::create(maximumLength, sample, widthCharacters));
}

Edit* Write::editText(com::EditText& text, const com::String& sample, int widthCharacters)
{
    requirePara();
    return appended(Edit::createForText(text, sample, widthCharacters));
}

Memo* Write::memo(bool fixedPitch, bool hangingIndent)
{
    requirePara();
    Memo* made = Memo::create(fixedPitch, false);
    made->setHangingIndent(hangingIndent);
    return appended(made);
}

Tick* Write::tick()
{
    requirePara();
    return appended(Tick::create());
}

Tick* Write::tickForValue(TickValue& value)
{
    requirePara();
    return appended(Tick::create(value));
}

OptionMenu* Write::optionMenu(bool optional)
{
    requirePara();
    return appended(OptionMenu::create(optional ? 1 : 0));
}

OptionMenu* Write::optionMenuForValue(OptionValue& value)
{
    requirePara();
    return appended(OptionMenu::create(value));
}

Percent* Write::percent()
{
    requirePara();
    Percent* bar = Percent::create();
    appendItem(bar);
    return bar;
}

com::Progress* Write::progress()
{
    requirePara();
    Progress* item = Progress::create();
    appendItem(item);
    // The caller gets the progress to report to, not the item that shows it in the paragraph.
    return item->rootProgress();
}

Label* Write::label()
{
    requirePara();
    Label* label = Label::create();
    appendItem(label);
    // Set only after appendItem, which closes whatever is open; set earlier, the label would be
    // ended before it was written. The same order holds in link().
    _openLabel = label;
    return label;
}

// What is written with text() after this belongs to the link until endLink or endLinkWithArrow.
// The shortcut key is shown only once the link ends.
Link* Write::link(const Link::Pass& pass, int shortCutKey)
{
    requirePara();
    Link* link = Link::create(pass, shortCutKey);
    appendItem(link);
    _openLink = link;
    return link;
}

void Write::endLink() { endLinkAs(false); }

void Write::endLinkWithArrow() { endLinkAs(true); }

// Ends an open link, then an open label. With an arrow the label stays open, since the arrow
// belongs to a link's end.
void Write::endLinkAs(bool arrow)
{
    if (!_para)
        return;
    if (_openLink != nullptr) {
        // The key is read before the link is forgotten, and its text is written after the end
        // part, so it stands outside the link. Forgetting the link before appending keeps it from
        // being ended twice.
        const int key = _openLink->shortCut();
        _openLink = nullptr;
        append(EndOfLink::create(arrow));
        if (key != 0)
            shortCutKey(key, true);
    }
    if (_openLabel != nullptr && !arrow) {
        _openLabel = nullptr;
        append(EndOfLabel::create());
    }
}

Marker* Write::marker()
{
    requirePara();
    // Markers do not nest: a new one ends the one before. This also closes an open link or label,
    // so plain append is enough for the marker.
    endMarker();
    Marker* marker = Marker::create();
    append(marker);
    _openMarker = marker;
    return marker;
}

void Write::endMarker()
{
    if (!_para)
        return;
    // A link or label opened inside the marker must end before the marker's own end part.
    closeLinkAndLabel();
    if (_openMarker != nullptr) {
        _openMarker = nullptr;
        append(EndMarker::create());
    }
}

// Moves the writer to a marker already in a paragraph, so that further output lands inside it.
// What the marker holds is not removed here; new parts come after it.
void Write::rewriteMarker(Marker* marker)
{
    if (marker == nullptr)
        throw e::Assertion("marker!=0", __FILE__, __LINE__);
    if (marker->para() == nullptr)
        throw e::Assertion("marker->para()!=0", __FILE__, __LINE__);
    EndMarker* end = nullptr;
    bool found = false;
    // Takes the first end marker after the marker; without one, the marker runs to the end of its
    // paragraph.
    for (PartOfPara* part = marker->nextPart(); part != nullptr && !found; part = part->nextPart())
        found = part->asEndMarker(end);
    if (found && end == nullptr)
        throw e::Assertion("endMarker!=0", __FILE__, __LINE__);
    // Leaving the current paragraph may drop the last other reference to the marker.
    com::Retained<Marker> keep = marker;
    // Must come before the assignments below, because it closes the old position and clears both
    // the insertion point and the open marker.
    setPara(marker->para());
    // With an end marker present, output goes before it and no second end is written. Without one
    // the marker counts as open again, and endMarker() or close() will append its end.
    if (end != nullptr)
        _insertPoint = end;
    else
        _openMarker = marker;
}

void Write::shortCutText(const com::String& keyName, bool leadingSpace, bool plus)
{
    requirePara();
    append(ShortCutText::create(_font, keyName, leadingSpace, plus));
}

// Writes one piece for each modifier and one for the key, in the order Ctrl, Alt, Shift; only the
// first piece gets the leading space. Ctrl, Shift and S give "Ctrl", "Shift" and "S", the first
// two with plus set. A key without a name adds no piece after its modifiers.
void Write::shortCutKey(int key, bool leadingSpace)
{
    requirePara();
    if ((key & CtrlBit) != 0) {
        shortCutText(com::String("Ctrl"), leadingSpace, true);
        leadingSpace = false;
        key &= ~CtrlBit;
    }
    if ((key & AltBit) != 0) {
        shortCutText(com::String("Alt"), leadingSpace, true);
        leadingSpace = false;
        key &= ~AltBit;
    }
    if ((key & ShiftBit) != 0) {
        // The bit goes first, because the table is indexed by the bare code. Shift with 0xBF is
        // written as "?" alone, and with Ctrl as "Ctrl" and "?"; a key with no shifted name gets
        // the word Shift.
        key &= ~ShiftBit;
        if (const char* shifted = shiftedKeyName(key)) {
            shortCutText(com::String(shifted), leadingSpace, false);
            return;
        }
        shortCutText(com::String("Shift"), leadingSpace, true);
        leadingSpace = false;
    }
    if (const char* name = keyName(key))
        shortCutText(com::String(name), leadingSpace, false);
}

const char* Write::keyName(int code) { return nameIn(plainKeys(), code); }

const char* Write::shiftedKeyName(int code) { return nameIn(shiftedKeys(), code); }

// ---- Stream writer ------------------------------------------------------------------------------

WriteToWrite* WriteToWrite::create(Write* write)
{
    // The adapter holds the writer until its own dealloc, so a stream can outlast the caller's
    // reference. It is returned autoreleased.
    com::Object::assertValid(write, "write", __FILE__, __LINE__);
    WriteToWrite* writer = com::autorelease(new WriteToWrite());
    writer->_write = write;
    return writer;
}

void WriteToWrite::dealloc()
{
    _write.clear();
    com::StreamWriter::dealloc();
}

// A line of the stream becomes a paragraph with the same indents and alignment.
void WriteToWrite::newLine() { _write->nextPara(); }

void WriteToWrite::write(const void* data, int32_t count)
{
    // The bytes are written as they are; a newline among them does not start a paragraph, only
    // newLine() does.
    _write->textWithLength(static_cast<const char*>(data), count);
}

// ---- Remembered font ----------------------------------------------------------------------------

RememberFont::~RememberFont()
{
    // Without a call to set() there is nothing to restore, and the writer's font stays as it is.
    if (_isSaved && _saved)
        _write->setFont(_saved);
}

void RememberFont::set(win::Font* font)
{
    // Only the first call saves. If the writer has font P and set() is called with A and then B, P
    // is the one saved and the one restored.
    if (!_isSaved) {
        _saved = _write->font();
        _isSaved = true;
    }
    _write->setFont(font);
}

}  // namespace qv
