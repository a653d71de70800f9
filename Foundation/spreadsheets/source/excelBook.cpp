/*
 * Holds a workbook as lists of reference-counted sheets, fonts, formats, colours and styles plus a
 * table of shared texts, and converts it to and from a stream of BIFF records, which may sit
 * inside a POIFS file. Members point back to the book, and that link is cut when they are removed
 * or the book goes. Fonts, formats, colours and styles are kept in index order, so a new index can
 * be taken from the last member or found by binary search. Writing emits the shared records first
 * and then the sheets; reading follows the same order, so what a record refers to is already in
 * the lists.
 */
#include "spreadsheets/excelBook.h"

#include <algorithm>

#include "excelInput.h"
#include "io/comMemoryStream.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"
#include "values/comCalendar.h"

namespace excel {

namespace {

// Searches by identity, not by value, and answers the end of the list for a member that is absent
// or null.
template <class T>
auto positionOf(const std::vector<com::Retained<T>>& list, const T* member)
{
    return std::find_if(list.begin(), list.end(),
                        [member](const com::Retained<T>& each) { return each.get() == member; });
}

// Sets out to null when nothing matches, so callers may rely on it whatever it held before. The
// index is compared with each member's own index and not with its position, since the lists may
// have gaps.
template <class T>
bool findByIndex(const std::vector<com::Retained<T>>& list, T*& out, int32_t index)
{
    auto found = std::find_if(list.begin(), list.end(),
                              [index](const com::Retained<T>& each) { return each->index() == index; });
    out = found != list.end() ? found->get() : nullptr;
    return out != nullptr;
}

}  // namespace

Book::Book()
{
    // Day 0 for date serials: counting 61 days on from 30 December 1899 gives 1 March 1900, the
    // date Excel shows for serial 61.
    com::Calendar day;
    day.year = 1899;
    day.month = 12;
    day.day = 30;
    _baseDay = day.dayNumber();
    _baseClock = day.clock();
}

// A new book is filled in a fixed order because indexes come from the order of creation. Normal
// becomes style 0, the fourteen plain styles 1 to 14, the first cell style 15, where
// defaultCellStyle looks for it, and the five other built-in styles 16 to 20. Fonts must come
// first, here with indexes 0 and 1.
Book* Book::create()
{
    com::Retained<Book> book;
    book.adopt(new Book());
    book->newFont();
    book->newFont();
    Style* normal = book->builtinStyle(style::builtin::Normal);
    for (int i = 0; i < 14; ++i)
        book->newStyle()->setAttributes(style::attribute::Font);
    book->newCellStyle(normal);
    for (int32_t identifier : {style::builtin::Comma, style::builtin::Comma0, style::builtin::Currency,
                               style::builtin::Currency0, style::builtin::Percent})
        book->builtinStyle(identifier);
    return com::autorelease(book.take());
}

// Discarding goes from the users to what they use, so that every use count is 0 before its
// owner lets the member go.
void Book::dealloc()
{
    // Someone else may still hold a reference to a member after the book is gone, so each one
    // loses its link to the book before the list releases it.
    for (com::Retained<Sheet>& sheet : _sheets) {
        sheet->clear();
        sheet->_book = nullptr;
    }
    _sheets.clear();
    _activeSheet = nullptr;
    // The table gives up its texts here, and with them the reference each has had since newText
    // created it; the release at the end of the loop balances that one.
    std::vector<Text*> texts = _textTable.takeAll();
    for (size_t i = 0; i < texts.size(); ++i) {
        TextTable::fetchAhead(texts, i);
        Text* text = texts[i];
        text->clearRuns();
        text->_book = nullptr;
        text->release();
    }
    // Styles use each other as parents, so the links are cut in all of them before any is reset.
    // In a single loop a style could be reset while a later one still used it.
    for (com::Retained<Style>& style : _styles)
        style->clearParent();
    for (com::Retained<Style>& style : _styles) {
        style->reset();
        style->_book = nullptr;
    }
    _styles.clear();
    for (com::Retained<Format>& format : _formats)
        format->_book = nullptr;
    _formats.clear();
    for (com::Retained<Font>& font : _fonts) {
        font->clearColour();
        font->_book = nullptr;
    }
    _fonts.clear();
    for (com::Retained<Colour>& colour : _colours)
        colour->_book = nullptr;
    _colours.clear();
    com::Object::dealloc();
}

// Sheets

bool Book::containsSheet(const Sheet* sheet) const { return sheet && positionOf(_sheets, sheet) != _sheets.end(); }

// For a sheet that is not in the list this is the number of sheets, so callers check with
// containsSheet first.
size_t Book::sheetPosition(const Sheet* sheet) const { return size_t(positionOf(_sheets, sheet) - _sheets.begin()); }

// The list owns the new sheet and the caller gets a plain pointer. The name is the first free one
// of Sheet1, Sheet2 and so on, compared without regard to case: with "Sheet1" and "sheet2" present
// the new sheet is Sheet3.
Sheet* Book::insertSheet(size_t position)
{
    com::Retained<Sheet> sheet;
    sheet.adopt(new Sheet(this));
    Sheet* found = nullptr;
    for (int number = 1;; ++number) {
        com::String name = com::String::formatted("Sheet%d", number);
        if (!findSheetByName(found, name)) {
            sheet->_name = name;
            break;
        }
    }
    _sheets.insert(_sheets.begin() + ptrdiff_t(position), sheet);
    // The first sheet of a book becomes the active one, so a book with sheets has an active sheet
    // even if setActiveSheet is never called.
    if (!_activeSheet)
        _activeSheet = sheet.get();
    return sheet.get();
}

// Null means before all others: the new sheet goes to the front.
Sheet* Book::newSheetAfter(Sheet* after)
{
    COM_ASSERT(after==0 || containsSheet(after));
    return insertSheet(after ? sheetPosition(after) + 1 : 0);
}

// Null means after all others: the new sheet goes to the end, which is how readBoundSheet appends.
Sheet* Book::newSheetBefore(Sheet* before)
{
    COM_ASSERT(before==0 || containsSheet(before));
    return insertSheet(before ? sheetPosition(before) : _sheets.size());
}

// With a null second argument the sheet moves to the front. Moving a sheet after itself changes
// nothing, and must return early because the erase would remove the sheet whose position is needed
// next.
void Book::moveSheetAfter(Sheet* sheet, Sheet* after)
{
    COM_ASSERT(sheet!=0 && containsSheet(sheet));
    COM_ASSERT(after==0 || containsSheet(after));
    if (sheet == after)
        return;
    // The list may hold the last reference, so this one keeps the sheet alive between erase and
    // insert. The target's position is looked up after the erase, when it may have shifted: moving
    // A after C in A, B, C leaves B, C with C at 1, and A goes in at 2.
    com::Retained<Sheet> keep(sheet);
    _sheets.erase(positionOf(_sheets, sheet));
    _sheets.insert(_sheets.begin() + ptrdiff_t(after ? sheetPosition(after) + 1 : 0), keep);
}

// The counterpart of moveSheetAfter; a null second argument moves the sheet to the end.
void Book::moveSheetBefore(Sheet* sheet, Sheet* before)
{
    COM_ASSERT(sheet!=0 && containsSheet(sheet));
    COM_ASSERT(before==0 || containsSheet(before));
    if (sheet == before)
        return;
    com::Retained<Sheet> keep(sheet);
    _sheets.erase(positionOf(_sheets, sheet));
    _sheets.insert(_sheets.begin() + ptrdiff_t(before ? sheetPosition(before) : _sheets.size()), keep);
}

// Case is ignored, so two names that differ only in case count as the same sheet name.
bool Book::findSheetByName(Sheet*& out, const com::String& name) const
{
    auto found = std::find_if(_sheets.begin(), _sheets.end(), [&name](const com::Retained<Sheet>& sheet) {
        return sheet->name().equalsIgnoringCase(name);
    });
    out = found != _sheets.end() ? found->get() : nullptr;
    return out != nullptr;
}

void Book::removeSheet(Sheet* sheet)
{
    if (sheet == nullptr)
        return;
    COM_ASSERT(containsSheet(sheet));
    size_t at = sheetPosition(sheet);
    // The next sheet becomes active, or the previous one if the last was removed, or none if it
    // was the only one. This has to be settled while the sheet is still in the list and its
    // neighbours can be found.
    if (_activeSheet == sheet)
        _activeSheet = at + 1 < _sheets.size() ? _sheets[at + 1].get() : at > 0 ? _sheets[at - 1].get() : nullptr;
    // Keeps the sheet alive past the erase, as it is still cleared and detached below.
    com::Retained<Sheet> keep(sheet);
    _sheets.erase(_sheets.begin() + ptrdiff_t(at));
    sheet->clear();
    sheet->_book = nullptr;
}

// A null sheet fails the assertion too, since containsSheet answers false for it.
void Book::setActiveSheet(Sheet* as)
{
    COM_ASSERT(containsSheet(as));
    _activeSheet = as;
}

// Fonts

Font* Book::newFont()
{
    // Indexes go 0, 1, 2, 3, 5, 6: the number 4 is left out, and removeFont keeps the gap in the
    // same place.
    int32_t index = _fonts.empty() ? 0 : _fonts.back()->index() + 1;
    if (index == 4)
        index = 5;
    com::Retained<Font> font;
    font.adopt(new Font(this, index));
    font->setColour(colour(colour::Automatic));
    _fonts.push_back(font);
    return font.get();
}

// Creates a font when the book has none, so the answer is never null.
Font* Book::firstFont() { return _fonts.empty() ? newFont() : _fonts.front().get(); }

bool Book::findFontByIndex(Font*& out, int32_t index) const { return findByIndex(_fonts, out, index); }

bool Book::containsFont(const Font* font) const { return font && positionOf(_fonts, font) != _fonts.end(); }

void Book::removeFont(Font* font)
{
    if (font == nullptr)
        return;
    COM_ASSERT(containsFont(font));
    COM_ASSERT(font->usedCount()==0);
    // The later fonts are renumbered before the erase, while the iterator is still valid. With 0,
    // 1, 2, 3, 5, 6, removing 1 turns 2, 3, 5, 6 into 1, 2, 3, 5.
    auto at = positionOf(_fonts, font);
    // Index 4 is never used: the font after 3 is 5, and taking one out moves 5 back to 3.
    for (auto later = at + 1; later != _fonts.end(); ++later)
        (*later)->_index = (*later)->_index == 5 ? 3 : (*later)->_index - 1;
    // The colour is let go and the link to the book cut before the erase, which may destroy the
    // font.
    font->clearColour();
    font->_book = nullptr;
    _fonts.erase(at);
}

// Formats

Format* Book::insertFormat(int32_t index, const com::String& text)
{
    com::Retained<Format> format;
    format.adopt(new Format(this, index, text));
    // Inserting at the lower bound keeps the list sorted, which newFormat needs when it takes the
    // last format as the one with the highest index. An index already present is not detected
    // here; callers look it up first.
    auto at = std::lower_bound(_formats.begin(), _formats.end(), index,
                               [](const com::Retained<Format>& each, int32_t key) { return each->index() < key; });
    _formats.insert(at, format);
    return format.get();
}

// User formats are numbered upwards from FirstUser, past any built-in ones in the list. No search
// is made for an equal string, so asking twice for the same string makes two formats.
Format* Book::newFormat(const com::String& formatString)
{
    int32_t last = _formats.empty() ? 0 : _formats.back()->index();
    return insertFormat(last >= format::LastBuiltin ? last + 1 : format::FirstUser, formatString);
}

// Built-in formats enter the list only when first asked for. A valid index without a built-in
// string can be answered only if that format was added earlier; otherwise this throws.
Format* Book::format(int32_t formatIndex)
{
    COM_ASSERT(format::isValid(formatIndex));
    Format* answer = nullptr;
    if (findFormatByIndex(answer, formatIndex))
        return answer;
    const char* builtin = format::builtinString(formatIndex);
    if (!builtin)
        throw e::Assertion("!answer->_formatString.isEmpty()", __FILE__, __LINE__);
    return insertFormat(formatIndex, builtin);
}

// A format already at this index wins, and the given string is then ignored.
Format* Book::findOrAddFormat(int32_t formatIndex, const com::String& formatString)
{
    COM_ASSERT(formatIndex>=0);
    Format* answer = nullptr;
    if (findFormatByIndex(answer, formatIndex))
        return answer;
    return insertFormat(formatIndex, formatString);
}

bool Book::findFormatByIndex(Format*& out, int32_t index) const { return findByIndex(_formats, out, index); }

bool Book::containsFormat(const Format* format) const
{
    return format && positionOf(_formats, format) != _formats.end();
}

void Book::removeFormat(Format* format)
{
    if (format == nullptr)
        return;
    COM_ASSERT(containsFormat(format));
    COM_ASSERT(format->usedCount()==0);
    format->_book = nullptr;
    _formats.erase(positionOf(_formats, format));
}

// Colours

Colour* Book::colour(int32_t colourIndex)
{
    COM_ASSERT(colour::isValid(colourIndex));
    // Colours are made on demand and kept sorted, so the same position serves both as the answer
    // of the search and as the place to insert.
    auto at = std::lower_bound(_colours.begin(), _colours.end(), colourIndex,
                               [](const com::Retained<Colour>& each, int32_t key) { return each->index() < key; });
    if (at != _colours.end() && (*at)->index() == colourIndex)
        return at->get();
    com::Retained<Colour> made;
    made.adopt(new Colour(this, colourIndex));
    _colours.insert(at, made);
    return made.get();
}

// Takes the lowest user-defined index that has no colour yet. With reuse, a colour that exists but
// has no users is also accepted, and it is returned as it stands, with whatever settings it had.
Colour* Book::newUserColour(bool reuse)
{
    int32_t colourIndex = colour::FirstUserDefined;
    for (; colourIndex <= colour::LastUserDefined; ++colourIndex) {
        Colour* found = nullptr;
        if (!findColourByIndex(found, colourIndex) || (reuse && found->usedCount() == 0))
            return colour(colourIndex);
    }
    // Reached only when all user-defined indexes are taken.
    COM_ASSERT(colourIndex<=colour::LastUserDefined);
    return nullptr;
}

bool Book::findColourByIndex(Colour*& out, int32_t index) const { return findByIndex(_colours, out, index); }

bool Book::containsColour(const Colour* colour) const
{
    return colour && positionOf(_colours, colour) != _colours.end();
}

void Book::removeColour(Colour* colour)
{
    if (colour == nullptr)
        return;
    COM_ASSERT(containsColour(colour));
    COM_ASSERT(colour->usedCount()==0);
    auto at = positionOf(_colours, colour);
    // User-defined colours after the removed one move down by one: of n, n+1 and n+2, removing n+1
    // makes the last one n+1. Other colours keep their indexes.
    if (colour->isUserDefined())
        for (auto later = at + 1; later != _colours.end() && (*later)->isUserDefined(); ++later)
            --(*later)->_index;
    colour->_book = nullptr;
    _colours.erase(at);
}

// Styles

Style* Book::appendStyle()
{
    com::Retained<Style> style;
    // The index follows the last style and not the list's size, so after a removal in the middle
    // it does not repeat one still in use.
    style.adopt(new Style(this, _styles.empty() ? 0 : _styles.back()->xfIndex() + 1));
    _styles.push_back(style);
    return style.get();
}

Style* Book::newStyle() { return appendStyle(); }

// Without a parent the first style is taken, so the book must already have one; in a book from
// create that is Normal.
Style* Book::newCellStyle(Style* parent)
{
    if (!parent) {
        COM_ASSERT(!_styles.empty());
        parent = _styles.front().get();
    }
    Style* style = appendStyle();
    style->_type = style::Cell;
    style->setParent(parent);
    return style;
}

// The name must be new among user styles. The comparison respects case and passes over built-in
// styles.
Style* Book::newUserStyle(const com::String& styleName)
{
    Style* found = nullptr;
    COM_ASSERT(!findStyleByName(found, styleName));
    Style* style = appendStyle();
    style->_type = style::User;
    style->_name = styleName;
    return style;
}

// Each built-in style exists at most once: later calls get the one made first. Normal carries all
// attributes and needs no format set here, while the others carry only the format attribute.
Style* Book::builtinStyle(int32_t identifier)
{
    Style* style = nullptr;
    if (findBuiltinStyle(style, identifier))
        return style;
    style = appendStyle();
    style->_type = style::Builtin;
    style->setBuiltin(identifier);
    if (identifier == style::builtin::Normal) {
        style->setAttributes(style::attribute::All);
        return style;
    }
    style->setAttribute(style::attribute::Format);
    int32_t formatIndex = 0;
    // An identifier not listed here keeps format 0. The call to format below also adds the format
    // to the book if it is not there yet.
    switch (identifier) {
    case style::builtin::Comma: formatIndex = 43; break;
    case style::builtin::Currency: formatIndex = 44; break;
    case style::builtin::Percent: formatIndex = 9; break;
    case style::builtin::Comma0: formatIndex = 41; break;
    case style::builtin::Currency0: formatIndex = 42; break;
    default: break;
    }
    style->setFormat(format(formatIndex));
    return style;
}

bool Book::findBuiltinStyle(Style*& out, int32_t identifier) const
{
    auto found = std::find_if(_styles.begin(), _styles.end(), [identifier](const com::Retained<Style>& style) {
        return style->type() == style::Builtin && style->builtinIdentifier() == identifier;
    });
    out = found != _styles.end() ? found->get() : nullptr;
    return out != nullptr;
}

// Styles are numbered in list order and, unless one was removed, the XF index is the position.
bool Book::findStyleByIndex(Style*& out, int32_t xfIndex) const
{
    // Tries the position first, which hits as long as no earlier style was removed. Once style 3
    // is gone, style 4 sits at position 3, the check fails and the search below finds it.
    if (xfIndex >= 0 && size_t(xfIndex) < _styles.size() && _styles[size_t(xfIndex)]->xfIndex() == xfIndex) {
        out = _styles[size_t(xfIndex)].get();
        return true;
    }
    auto found = std::find_if(_styles.begin(), _styles.end(),
                              [xfIndex](const com::Retained<Style>& style) { return style->xfIndex() == xfIndex; });
    out = found != _styles.end() ? found->get() : nullptr;
    return out != nullptr;
}

bool Book::findStyleByName(Style*& out, const com::String& name) const
{
    auto found = std::find_if(_styles.begin(), _styles.end(), [&name](const com::Retained<Style>& style) {
        return style->type() == style::User && style->name().equals(name);
    });
    out = found != _styles.end() ? found->get() : nullptr;
    return out != nullptr;
}

bool Book::containsStyle(const Style* style) const { return style && positionOf(_styles, style) != _styles.end(); }

// Cell style 15 is the default. If it is missing, plain styles fill the list up to 14 so that the
// next one gets 15: with a last index of 9, five are added, 10 to 14. An empty book gets Normal as
// style 0 first, so back() has something to answer.
Style* Book::defaultCellStyle()
{
    Style* found = nullptr;
    if (findStyleByIndex(found, 15))
        return found;
    Style* parent = _styles.empty() ? builtinStyle(style::builtin::Normal) : _styles.front().get();
    while (_styles.back()->xfIndex() < 14)
        newStyle()->setAttributes(style::attribute::Font);
    return newCellStyle(parent);
}

void Book::removeStyle(Style* style)
{
    if (style == nullptr)
        return;
    COM_ASSERT(containsStyle(style));
    COM_ASSERT(style->usedCount()==0);
    // The list may hold the last reference, and the style is still reset after the erase. The
    // indexes of later styles are not closed up.
    com::Retained<Style> keep(style);
    _styles.erase(positionOf(_styles, style));
    style->reset();
    style->_book = nullptr;
}

// Texts

void Book::checkRuns(const com::String& string, const Run* run, int32_t runCount, bool equalAllowed) const
{
    // Only the first run may have length 0. The total must stay below the string's length, or may
    // equal it when equalAllowed is set: for five characters, runs of 2 and 3 are refused by
    // newText but may be looked up with findText.
    COM_ASSERT(runCount>=0);
    if (runCount == 0)
        return;
    COM_ASSERT(run!=0);
    int32_t runTotal = 0;
    for (int32_t i = 0; i < runCount; ++i) {
        COM_ASSERT(run[i].font!=0);
        COM_ASSERT(run[i].font->book()==this);
        if (i > 0)
            COM_ASSERT(run[i].length>0);
        else
            COM_ASSERT(run[i].length>=0);
        runTotal += run[i].length;
    }
    if (equalAllowed)
        COM_ASSERT(runTotal<=string.length());
    else
        COM_ASSERT(runTotal<string.length());
}

Text* Book::newText(const com::String& string) { return newText(string, nullptr, 0); }

// Equal strings with equal runs share one Text, so the answer may be an object already in use. The
// pointer is not the caller's to release: the reference from creation belongs to the table.
Text* Book::newText(const com::String& string, const Run* run, int32_t runCount)
{
    checkRuns(string, run, runCount, false);
    // The lookup fills in the hash, and insert takes it over for the same string and runs.
    uint64_t hash = 0;
    if (Text* found = _textTable.find(string, run, runCount, hash))
        return found;
    Text* text = new Text(this);
    try {
        text->set(string, run, runCount);
        _textTable.insert(text, hash);
    } catch (...) {
        // The table has not taken the text over if either step throws, so the reference from
        // creation is given back here.
        text->release();
        throw;
    }
    return text;
}

bool Book::findText(Text*& out, const com::String& string, const Run* run, int32_t runCount) const
{
    checkRuns(string, run, runCount, true);
    out = _textTable.find(string, run, runCount);
    return out != nullptr;
}

bool Book::containsText(const Text* text) const
{
    COM_ASSERT(text!=0);
    return _textTable.contains(text);
}

void Book::removeText(Text* text)
{
    if (text == nullptr)
        return;
    COM_ASSERT(this==text->book());
    COM_ASSERT(text->usedCount()==0);
    // Looks the text up by its contents and then checks that the entry is this very object, not
    // merely an equal one.
    Text* found = _textTable.find(text->_string, text->_runs, text->_runCount);
    if (found == nullptr)
        throw e::Assertion("Text::remove(_headOfTextTable, text)!=avl::Error", __FILE__, __LINE__);
    Text* x = found == text ? text : nullptr;
    COM_ASSERT(x!=0);
    // Taken out of the table before its runs are cleared, because texts are found there by string
    // and runs. The release then gives back the table's reference, and the text may not be used
    // afterwards.
    _textTable.remove(text);
    text->clearRuns();
    text->_book = nullptr;
    text->release();
}

std::vector<Text*> Book::texts() const { return _textTable.ordered(); }

// The book keeps no list of formulas: whoever wants to keep one must retain it.
Formula* Book::newFormula() { return com::autorelease(new Formula(this)); }

// Writing

void Book::write(biff::Writer* writer)
{
    try {
        writer->begin(record::Bof);
        writer->write16(0x0600);
        writer->write16(0x0005);
        writer->write16(5618);
        writer->write16(1996);
        writer->write32(201);
        writer->write32(6);

        writer->begin(record::Window1);
        for (uint16_t value : {120, 135, 19020, 12660, 0x0038})
            writer->write16(value);
        // insertSheet and removeSheet see to it that a book with sheets has an active one, so the
        // list's size is written only when it is 0.
        writer->write16(uint16_t(_activeSheet ? sheetPosition(_activeSheet) : _sheets.size()));
        writer->write16(0);
        writer->write16(1);
        writer->write16(600);

        writer->begin(record::DateMode);
        writer->write16(0);

        // Fonts and formats go before the styles that refer to them. The styles take two passes,
        // so that all of their first records stand before any written by writeStyle.
        for (com::Retained<Font>& font : _fonts)
            font->write(writer);
        for (com::Retained<Format>& format : _formats)
            if (format->needsRecord())
                format->write(writer);
        for (com::Retained<Style>& style : _styles)
            style->write(writer);
        for (com::Retained<Style>& style : _styles)
            style->writeStyle(writer);
        for (com::Retained<Sheet>& sheet : _sheets)
            sheet->writeBoundSheet(writer);
        writeSharedStrings(writer);
        writer->begin(record::Eof);

        for (com::Retained<Sheet>& sheet : _sheets) {
            // The writer's position leaves out bytes still in its buffer, so the buffer is emptied
            // first. Only then is the position the place where this sheet's first record will
            // start, and it is filled into the placeholder among the globals.
            writer->flush();
            sheet->_pendingPosition->set(uint32_t(writer->position()));
            sheet->_pendingPosition.clear();
            sheet->write(writer);
        }
        // Writes out the last record and pads a short stream with zeros to the writer's minimum
        // size.
        writer->finish();
    } catch (com::Exception&) {
        // A failure may leave placeholders that were never filled in. They hold a reference to the
        // writer, so the sheets must drop them before the error goes on.
        for (com::Retained<Sheet>& sheet : _sheets)
            sheet->dropPendingPosition();
        throw;
    }
}

void Book::writeToStream(com::Stream* stream) { write(biff::Writer::create(stream, Biff::types().continueType())); }

void Book::save(const file::Path& path, bool replace)
{
    // Releases the drive, the entry and the writer on leaving, whether or not the save succeeded.
    com::AutoreleaseScope scope;
    try {
        // The replace flag decides only how the drive is created; the writing is the same in both
        // cases.
        poifs::Drive* drive = replace ? poifs::Drive::createAlways(path) : poifs::Drive::createNew(path);
        write(drive->root()->createFile("Workbook")->biffWriter(&Biff::types()));
        drive->close();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not save excel file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
}

void Book::saveAs(const file::Path& path) { save(path, false); }

void Book::saveReplacing(const file::Path& path) { save(path, true); }

// Reading

Sheet* Book::readBoundSheet(biff::Reader* reader)
{
    reader->expectRecord(record::BoundSheet);
    // Skips the sheet's position in the stream: readSubstreams pairs sheets with their substreams
    // by order instead.
    reader->skip32();
    // Hidden sheets are read as the others; chart and macro sheets are passed over.
    reader->skip8();
    // Null stands for a sheet that is not a worksheet. The caller still stores it, so that tab
    // numbers keep counting it.
    if (reader->read8() != 0)
        return nullptr;
    com::String name;
    reader->readShortString(name);
    // The sheet joins the book under a default name before its real name is checked. If the check
    // throws, the book being read is discarded along with it.
    Sheet* sheet = newSheetBefore(nullptr);
    // The names a sheet may have are the model's rule, checked here as input.
    const char* fault = Sheet::nameFault(sheet, name);
    if (fault) {
        e::Failure failure(fault);
        failure.add(" - Name: %s", name.cString());
        throw failure;
    }
    sheet->setName(name);
    return sheet;
}

namespace {

// Passes over the substream whose BOF is the current record; answers whether a record follows.
bool skipSubstream(biff::Reader* reader)
{
    // Substreams can be nested, so BOF and EOF are counted like brackets. The current BOF is the
    // first: for BOF, BOF, EOF, EOF the depth runs 1, 2, 1, 0.
    for (int32_t depth = 1; depth > 0;) {
        if (!reader->next())
            return false;
        if (reader->recordType() == record::Bof)
            ++depth;
        else if (reader->recordType() == record::Eof)
            --depth;
    }
    return reader->next();
}

}  // namespace

// The globals are read in stream order, whatever records they hold or lack: a record that another
// needs (a font for an XF, an XF for a STYLE) comes before it in every writer's order.
void Book::readGlobals(biff::Reader* reader)
{
    try {
        readSubstreams(reader);
    } catch (com::Exception& failure) {
        // The reader stays on the record where reading failed.
        failure.beginContext();
        input::addRecordPlace(failure, reader);
        throw;
    }
}

void Book::readSubstreams(biff::Reader* reader)
{
    reader->expectRecord(record::Bof);
    reader->expect16(0x0600);
    reader->expect16(0x0005);
    reader->nextExpected();
    int32_t itabCur = 0;
    std::vector<Sheet*> tabs;
    TextMap texts;
    for (;;) {
        switch (reader->recordType()) {
        case record::Window1:
            // Ten bytes are the five 16-bit values that write puts before the active sheet. The
            // index is taken as signed, so 0xFFFF becomes -1 and is ignored below.
            reader->skip(10, "WINDOW1");
            itabCur = int16_t(reader->read16());
            break;
        case record::DateMode: reader->expect16(0); break;
        // Fonts and styles get their indexes from the order of their records, which is how later
        // records refer to them.
        case record::Font: newFont()->read(reader); break;
        case record::Format: Format::read(this, reader); break;
        case record::Xf: newStyle()->read(reader); break;
        case record::Style: Style::readStyle(this, reader); break;
        case record::BoundSheet: tabs.push_back(readBoundSheet(reader)); break;
        case record::Sst: readSharedStrings(reader, texts); break;
        default: break;
        }
        if (reader->recordType() == record::Eof)
            break;
        reader->nextExpected();
    }
    // The index counts every tab, including those stored as null. With a worksheet, a chart and a
    // worksheet, index 2 selects the second worksheet. If it names no worksheet, the first sheet
    // stays active.
    if (itabCur >= 0 && size_t(itabCur) < tabs.size() && tabs[size_t(itabCur)])
        setActiveSheet(tabs[size_t(itabCur)]);

    // The worksheets' substreams in stream order; those of chart and macro sheets are passed over.
    bool more = reader->next();
    for (com::Retained<Sheet>& sheet : _sheets) {
        // Moves on to the next worksheet substream, passing over stray records and other
        // substreams. The stream must hold one for each sheet in the list, or reading fails.
        for (;;) {
            if (!more) {
                e::Failure failure("Expecting to find record");
                failure.add(" - Record: %04x %s", record::Bof, Biff::types().nameOf(record::Bof));
                throw failure;
            }
            if (reader->recordType() != record::Bof) {
                more = reader->next();
                continue;
            }
            reader->expect16(0x0600);
            if (reader->read16() == 0x0010)
                break;
            more = skipSubstream(reader);
        }
        more = sheet->read(reader, &texts);
    }
}

// Starts from an empty book and not from create, whose ready-made fonts and styles would shift the
// indexes that the records rely on.
Book* Book::read(biff::Reader* reader)
{
    com::Retained<Book> book;
    book.adopt(new Book());
    book->readGlobals(reader);
    return com::autorelease(book.take());
}

Book* Book::open(const file::Path& path)
{
    // Declared outside the scope below, so its reference keeps the book alive when the scope
    // releases the drive, the entry and the reader. The return then hands the book to the caller's
    // own scope.
    com::Retained<Book> book;
    try {
        com::AutoreleaseScope scope;
        poifs::Drive* drive = poifs::Drive::open(path);
        poifs::Entry* workbook = nullptr;
        if (!drive->root()->findFile("Workbook", workbook))
            throw e::Failure("Missing Workbook entry in POIFS file");
        book = read(workbook->biffReader(&Biff::types()));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not open excel file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
    return com::autorelease(book.take());
}

// Works as open does, on a stream already at hand; progress is passed to the opening of the drive
// only.
Book* Book::openStream(com::Stream* stream, com::Progress* progress)
{
    com::Retained<Book> book;
    try {
        com::AutoreleaseScope scope;
        poifs::Drive* drive = poifs::Drive::openStream(stream, progress);
        poifs::Entry* workbook = nullptr;
        if (!drive->root()->findFile("Workbook", workbook))
            throw e::Failure("Missing Workbook entry in POIFS file");
        book = read(workbook->biffReader(&Biff::types()));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not open excel stream");
        throw;
    }
    return com::autorelease(book.take());
}

}  // namespace excel
