/*
 * Holds strings with font runs, keeps one object for each distinct text in a hash table, and moves
 * the table to and from the SST record. Each table slot packs a text's address with 16 bits of its
 * hash, and a text's place depends on its string and runs, so neither may change while it is in
 * the table. Writing sorts the texts, numbers those in use and stores them in that order; reading
 * rebuilds them and folds equal entries into one object. A sorted list of record names serves
 * lookups by type.
 */
#include "spreadsheets/excelText.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "excelInput.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffWriter.h"
#include "spreadsheets/excelBook.h"

namespace excel {

// Text

static_assert(sizeof(Text) <= 56, "a text fits a 64-byte allocation");

// The reference points into the text's own array, so it is good until set() or dealloc() replaces
// or frees the runs.
const Run& Text::run(int32_t index) const
{
    COM_ASSERT(index>=0 && index<_runCount);
    return _runs[index];
}

// A run's length is the number of characters between the previous run's start and its own, not how
// far its font reaches. Lengths 3 and 4 mean the first font starts at character 3 and the second
// at 7. Everything is checked before the old content goes.
void Text::set(const com::String& as, const Run* run, int32_t runCount)
{
    COM_ASSERT(runCount>=0);
    if (runCount > 0) {
        COM_ASSERT(run!=0);
        int32_t runTotal = 0;
        for (int32_t i = 0; i < runCount; ++i) {
            COM_ASSERT(run[i].font!=0);
            COM_ASSERT(run[i].font->book()==_book);
            // Excel starts a run at the string's first character: only the first length may be 0.
            if (i > 0)
                COM_ASSERT(run[i].length>0);
            else
                COM_ASSERT(run[i].length>=0);
            runTotal += run[i].length;
        }
        // The total is where the last run starts, and it has to lie inside the string so that the
        // run covers at least one character. An empty string can therefore have no runs.
        COM_ASSERT(runTotal<as.length());
    }
    // The old array is freed before the new runs are copied, so the argument must not point into
    // this text's own runs.
    clearRuns();
    _string = as;
    if (runCount > 0) {
        _runs = new Run[size_t(runCount)];
        std::copy(run, run + runCount, _runs);
        // The count is set after the array is allocated and filled. If the allocation throws, the
        // text is left with no runs and not with a count that has nothing behind it.
        _runCount = runCount;
        for (int32_t i = 0; i < runCount; ++i)
            _runs[i].font->use();
    }
}

void Text::clearRuns()
{
    while (_runCount > 0) {
        // The count goes down before the font is let go, so the run is already out of the text at
        // that moment.
        Font* font = _runs[--_runCount].font;
        font->unuse();
    }
    delete[] _runs;
    _runs = nullptr;
}

namespace {

// Byte by byte as unsigned characters, a string before the longer ones it starts.
int compareBytes(const char* a, int32_t aLength, const char* b, int32_t bLength)
{
    // memcmp promises just a sign, so its result is brought to -1 or 1. When the shared part is
    // equal the shorter string comes first: "ab" before "abc".
    if (int order = std::memcmp(a, b, size_t(std::min(aLength, bLength))))
        return order < 0 ? -1 : 1;
    return aLength == bLength ? 0 : aLength < bLength ? -1 : 1;
}

}  // namespace

// Orders by string, then by number of runs, then by each run's length and font. Fonts are compared
// by index, not by address, so the order does not hang on where objects lie in memory.
int Text::compareTo(const com::String& string, const Run* runs, int32_t runCount) const
{
    if (int order = compareBytes(_string.text(), _string.length(), string.text(), string.length()))
        return order;
    if (runCount != this->runCount())
        return this->runCount() < runCount ? -1 : 1;
    for (int32_t i = 0; i < runCount; ++i) {
        const Run& mine = _runs[i];
        if (mine.length != runs[i].length)
            return mine.length < runs[i].length ? -1 : 1;
        if (mine.font->index() != runs[i].font->index())
            return mine.font->index() < runs[i].font->index() ? -1 : 1;
    }
    return 0;
}

// Goes from cheap to costly, with the lengths compared before the bytes. Fonts count as equal when
// they are the same object, which agrees with hashOf() mixing in their addresses.
bool Text::equals(const com::String& string, const Run* runs, int32_t runCount) const
{
    if (_runCount != runCount || _string.length() != string.length() ||
        std::memcmp(_string.text(), string.text(), size_t(string.length())) != 0)
        return false;
    for (int32_t i = 0; i < runCount; ++i)
        if (_runs[i].length != runs[i].length || _runs[i].font != runs[i].font)
            return false;
    return true;
}

int Text::compareTo(const Text& other) const { return compareTo(other._string, other._runs, other._runCount); }

void Text::dealloc()
{
    clearRuns();
    Member::dealloc();
}

// The text table

uint64_t TextTable::hashOf(const com::String& string, const Run* runs, int32_t runCount)
{
    // Eight characters a step, then each run's length and font; each step multiplies and folds the
    // high half back, so that every character reaches the low bits. A table of a sheet hashes every
    // text cell's string, and again each time it grows: a byte a step cost more than the probe.
    constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15u;
    // Starting from the length keeps a short tail, padded with zeros below, apart from a string
    // that really ends in zero characters.
    uint64_t hash = uint64_t(string.length()) * Multiplier;
    auto mix = [&hash](uint64_t word) {
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 32;
    };
    const char* characters = string.text();
    int32_t const n = string.length();
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, characters + i, 8);
        mix(word);
    }
    // The last one to seven characters go into a zeroed word: a string of 11 takes one full step
    // and then a tail of 3. Reading eight here would run past the end.
    if (i < n) {
        uint64_t word = 0;
        std::memcpy(&word, characters + i, size_t(n - i));
        mix(word);
    }
    for (int32_t k = 0; k < runCount; ++k) {
        mix(uint64_t(runs[k].length));
        // The font's address goes into the hash, so hashes of texts with runs hold within one run
        // of the program and must not be stored.
        mix(reinterpret_cast<uintptr_t>(runs[k].font));
    }
    // The slot's place comes from the low bits: fold the high ones in.
    return hash ^ (hash >> 29);
}

uint64_t TextTable::hashOf(const Text* text) { return hashOf(text->_string, text->_runs, text->_runCount); }

// Packs the hash's top 16 bits above the address. Address 0x00007F0012345678 with a hash starting
// 0xABCD becomes 0xABCD7F0012345678. The assertion makes sure that the address leaves those bits
// free.
uintptr_t TextTable::slotOf(const Text* text, uint64_t hash)
{
    auto address = reinterpret_cast<uintptr_t>(text);
    COM_ASSERT((address&~AddressBits)==0);
    return address | uintptr_t(hash >> 48) << 48;
}

// Returns the slot that holds an equal text, or the empty slot where it would go. The table must
// have slots, their number must be a power of two for the mask to work, and at least one must be
// empty or the search would not end.
size_t TextTable::findSlot(const com::String& string, const Run* runs, int32_t runCount, uint64_t hash) const
{
    size_t mask = _slots.size() - 1;
    uintptr_t tag = uintptr_t(hash >> 48) << 48;
    for (size_t at = size_t(hash) & mask;; at = (at + 1) & mask) {
        uintptr_t slot = _slots[at];
        // The tag is compared first, so most other texts in the way are passed over without their
        // memory being read.
        if (slot == 0 || ((slot & ~AddressBits) == tag && textOf(slot)->equals(string, runs, runCount)))
            return at;
    }
}

Text* TextTable::find(const com::String& string, const Run* runs, int32_t runCount) const
{
    // A table that has not grown yet has no slots at all, and findSlot() would then compute its
    // mask from zero.
    if (_count == 0)
        return nullptr;
    return textOf(_slots[findSlot(string, runs, runCount, hashOf(string, runs, runCount))]);
}

// Also hands back the hash, even when nothing is found, so that a following insert() can use it
// without hashing the string again.
Text* TextTable::find(const com::String& string, const Run* runs, int32_t runCount, uint64_t& hash) const
{
    hash = hashOf(string, runs, runCount);
    if (_count == 0)
        return nullptr;
    return textOf(_slots[findSlot(string, runs, runCount, hash)]);
}

Text* TextTable::insert(Text* text) { return insert(text, hashOf(text)); }

// Returns the text that ends up in the table: the one given, or an equal one already held. The
// caller has to compare the two to learn which. The hash must be the one hashOf() gives for this
// text, and no reference is taken here.
Text* TextTable::insert(Text* text, uint64_t hash)
{
    // Keeps at least half of the slots empty: with 64 slots, the 33rd text doubles them to 128.
    // This comes before the search because growing moves the texts to other slots.
    if (2 * (_count + 1) > _slots.size())
        grow();
    size_t at = findSlot(text->_string, text->_runs, text->_runCount, hash);
    if (_slots[at] != 0)
        return textOf(_slots[at]);
    _slots[at] = slotOf(text, hash);
    ++_count;
    return text;
}

// True for this very object alone; an equal text held in its place does not count.
bool TextTable::contains(const Text* text) const
{
    return text && find(text->_string, text->_runs, text->_runCount) == text;
}

bool TextTable::remove(const Text* text)
{
    if (!contains(text))
        return false;
    size_t mask = _slots.size() - 1;
    size_t hole = findSlot(text->_string, text->_runs, text->_runCount, hashOf(text));
    // Linear probing without tombstones: move back each later text of the run that the hole
    // would cut off from its place.
    for (size_t at = (hole + 1) & mask; _slots[at] != 0; at = (at + 1) & mask) {
        // The slot keeps just the top 16 bits of the hash, so the text's home place has to be
        // worked out from its string again.
        size_t home = size_t(hashOf(textOf(_slots[at]))) & mask;
        // Tells whether the text may move back into the hole, which holds when its home is not
        // between the hole and its present slot. With the hole at 5, a text at 6 whose home is 6
        // stays. The second form covers a wrap past the end: with the hole at 62, a text at 1
        // moves if its home is 62 and stays if it is 0.
        bool reachable = hole <= at ? (home <= hole || home > at) : (home <= hole && home > at);
        if (reachable) {
            _slots[hole] = _slots[at];
            hole = at;
        }
    }
    // The last hole is emptied after the moves, so no text further along is cut off from a search.
    _slots[hole] = 0;
    --_count;
    return true;
}

// Asks for the text object 16 places ahead and for the characters of the one 8 ahead. That object
// was itself asked for eight steps earlier, so reading its string pointer should rarely have to
// wait.
void TextTable::fetchAhead(const std::vector<Text*>& texts, size_t at)
{
    if (at + 16 < texts.size())
        __builtin_prefetch(texts[at + 16]);
    if (at + 8 < texts.size())
        __builtin_prefetch(texts[at + 8]->_string.ref());
}

// The texts come in slot order, which follows from hashes and so has no meaning for output;
// ordered() gives one that does.
std::vector<Text*> TextTable::all() const
{
    std::vector<Text*> texts;
    texts.reserve(_count);
    for (uintptr_t slot : _slots)
        if (slot != 0)
            texts.push_back(textOf(slot));
    return texts;
}

void TextTable::grow()
{
    // The texts are copied out first, because resetting the slots wipes the only list of them.
    std::vector<Text*> texts = all();
    _slots.assign(_slots.empty() ? 64 : _slots.size() * 2, 0);
    size_t mask = _slots.size() - 1;
    for (size_t i = 0; i < texts.size(); ++i) {
        fetchAhead(texts, i);
        uint64_t hash = hashOf(texts[i]);
        size_t at = size_t(hash) & mask;
        // The texts are known to differ from each other, so an empty slot is all that is looked
        // for and none are compared.
        while (_slots[at] != 0)
            at = (at + 1) & mask;
        _slots[at] = slotOf(texts[i], hash);
    }
}

std::vector<Text*> TextTable::ordered() const
{
    // Sorted on the first 16 characters held in each entry, so that most comparisons read no
    // text; only entries equal that far look at the whole strings.
    struct Entry {
        uint64_t first;
        uint64_t second;
        Text* text;
    };
    // With the first character in the highest byte, comparing two numbers gives the same order as
    // comparing the bytes. "AB" becomes 0x4142000000000000, and the zero padding puts it before
    // "ABC".
    auto bigEndian = [](const char* characters, int32_t length) {
        uint64_t value = 0;
        for (int32_t i = 0; i < 8; ++i)
            value = value << 8 | (i < length ? uint64_t(static_cast<unsigned char>(characters[i])) : 0);
        return value;
    };
    std::vector<Text*> texts = all();
    std::vector<Entry, platform::system::LargePageAllocator<Entry>> entries;
    entries.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        fetchAhead(texts, i);
        Text* text = texts[i];
        const char* characters = text->_string.text();
        int32_t length = text->_string.length();
        // The second key is taken just for strings longer than eight characters; for shorter ones
        // its start would lie beyond the text.
        entries.push_back(
            Entry{bigEndian(characters, length), length > 8 ? bigEndian(characters + 8, length - 8) : 0, text});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        // Equal keys do not mean equal texts: strings may differ after 16 characters, by trailing
        // zero characters or in their runs.
        return a.text->compareTo(*b.text) < 0;
    });
    for (size_t i = 0; i < entries.size(); ++i)
        texts[i] = entries[i].text;
    return texts;
}

// Empties the table and hands over its texts without releasing any of them, so the caller takes
// charge of the references that came with them.
std::vector<Text*> TextTable::takeAll()
{
    std::vector<Text*> texts = all();
    _slots.clear();
    _slots.shrink_to_fit();
    _count = 0;
    return texts;
}

// The shared-string table

void Book::writeSharedStrings(biff::Writer* writer)
{
    std::vector<Text*> used = _textTable.ordered();
    uint32_t total = 0;
    size_t kept = 0;
    for (size_t i = 0; i < used.size(); ++i) {
        TextTable::fetchAhead(used, i);
        Text* text = used[i];
        if (text->usedCount() > 0) {
            // The index is the text's place among those in use. With use counts 3, 0 and 2, the
            // first gets 0, the third gets 1, the total is 5 and two strings are written.
            text->_sstIndex = int32_t(kept);
            // Compacting in place works because the write position never passes the read position,
            // so entries still to come are intact.
            used[kept++] = text;
            total += uint32_t(text->usedCount());
        }
    }
    used.resize(kept);
    writer->begin(record::Sst);
    writer->write32(total);
    writer->write32(uint32_t(used.size()));
    for (size_t i = 0; i < used.size(); ++i) {
        TextTable::fetchAhead(used, i);
        Text* text = used[i];
        writer->writeRichString(text->string(), text->runCount());
        // A run entry that does not fit goes whole into the next CONTINUE record.
        int32_t start = 0;
        for (int32_t k = 0; k < text->_runCount; ++k) {
            // Lengths are added up to give the start that the file stores. Lengths 0 and 5 give
            // starts 0 and 5, and a run with font index 2 starting at 5 is written as 0x00020005.
            start += text->_runs[k].length;
            writer->write32(uint32_t(text->_runs[k].font->index()) << 16 | uint32_t(start));
        }
    }
}

// An SST entry holds at most this many runs.
constexpr int32_t MaximumRunsOnRead = 100;

void Book::readSharedStrings(biff::Reader* reader, TextMap& texts)
{
    reader->expectRecord(record::Sst);
    // The total number of uses is passed over; the count of distinct strings after it drives the
    // loop.
    reader->skip32();
    uint32_t count = reader->read32();
    texts.clear();
    for (uint32_t i = 0; i < count; ++i) {
        try {
            readSharedString(reader, texts, i);
        } catch (com::Exception& failure) {
            // Adds the entry's position to the failure before passing it on. Entries read before
            // it stay in the map and in the table.
            failure.beginContext();
            failure.add(" - Shared string: %u of %u", i, count);
            throw;
        }
    }
}

void Book::readSharedString(biff::Reader* reader, TextMap& texts, uint32_t sstIndex)
{
    reader->needContinue();
    com::String string;
    int32_t lengthOfRichText = 0, lengthOfFarEast = 0;
    reader->readRichString(string, lengthOfRichText, lengthOfFarEast);
    if (lengthOfRichText > MaximumRunsOnRead)
        input::refuse("lengthOfRichText>=0 && lengthOfRichText<=sizeOfArray(run)", " - Runs: %lld", lengthOfRichText);
    // The fixed array is why the run count is checked first; exactly 100 runs still fit.
    Run run[MaximumRunsOnRead];
    int32_t previous = 0;
    for (int32_t k = 0; k < lengthOfRichText; ++k) {
        // The writer may put run entries in the next CONTINUE record.
        reader->needContinue();
        uint32_t entry = reader->read32();
        struct {
            int32_t start;
            int32_t fontIndex;
        } decode{int16_t(entry & 0xFFFF), int32_t(entry >> 16)};
        run[k].font = input::font(this, decode.fontIndex, "book->findFontByIndex(font, decode.fontIndex)");
        // Turns stored starts back into lengths: starts 0, 5 and 9 give lengths 0, 5 and 4. Starts
        // that repeat or go backwards give a length below 1 and are refused.
        run[k].length = decode.start - previous;
        // Excel starts a run at the string's first character: only the first length may be 0.
        if (run[k].length < (k > 0 ? 1 : 0))
            input::refuse("run[i].length>0", " - Run start: %lld", decode.start);
        previous = decode.start;
    }
    // The same rule that set() asserts, checked here first so that bad input is refused with the
    // offending position. It also refuses runs on an empty string.
    if (lengthOfRichText > 0 && previous >= string.length())
        input::refuse("runTotal<as.length()", " - Run start: %lld", previous);
    // Phonetic (Far East) data follows the runs and may run on into CONTINUE records; the text
    // keeps only its characters.
    reader->skipBytes(lengthOfFarEast);
    // Holds the new text until its fate is settled, so it is released if a later step throws or if
    // an equal text is already in the table.
    com::Retained<Text> text;
    text.adopt(new Text(this));
    text->set(string, run, lengthOfRichText);
    text->_sstIndex = int32_t(sstIndex);
    // A second entry equal to one before it stands for the text already in the table: a text
    // outside the table would not be written, and its cells would point at another string.
    Text* held = _textTable.insert(text.get());
    // The table takes no reference of its own, so one is added for it when the new text went in.
    // Without it the text would go away at the end of this function and leave a dangling slot.
    if (held == text.get())
        text->retain();
    // One addition for each entry, repeats included, keeps the map in step with the SST positions
    // that cells refer to.
    texts.add(held);
}

// Record names

namespace {

struct RecordName {
    uint16_t type;
    const char* name;
};

// Must stay sorted by type with no type twice, because nameOf() searches it by halving.
constexpr RecordName recordNames[] = {
    {0x0000, "DIMENSION (BIFF2)"},
    {0x0001, "BLANK (BIFF2)"},
    {0x0002, "INTEGER (BIFF2)"},
    {0x0003, "NUMBER (BIFF2)"},
    {0x0004, "LABEL (BIFF2)"},
    {0x0005, "BOOLERR (BIFF2)"},
    {0x0006, "FORMULA"},
    {0x0007, "STRING (BIFF2)"},
    {0x0008, "ROW (BIFF2)"},
    {0x0009, "BOF (BIFF2)"},
    {0x000A, "EOF"},
    {0x000B, "INDEX (BIFF2)"},
    {0x000C, "CALCCOUNT"},
    {0x000D, "CALCMODE"},
    {0x000E, "PRECISION"},
    {0x000F, "REFMODE"},
    {0x0010, "DELTA"},
    {0x0011, "ITERATION"},
    {0x0012, "PROTECT"},
    {0x0013, "PASSWORD"},
    {0x0014, "HEADER"},
    {0x0015, "FOOTER"},
    {0x0016, "EXTERNCOUNT (BIFF4)"},
    {0x0017, "EXTERNSHEET"},
    {0x0018, "DEFINEDNAME"},
    {0x0019, "WINDOWPROTECT"},
    {0x001A, "VERTICALPAGEBREAKS"},
    {0x001B, "HORIZONTALPAGEBREAKS"},
    {0x001C, "NOTE"},
    {0x001D, "SELECTION"},
    {0x001E, "FORMAT (BIFF3)"},
    {0x001F, "BUILTINFMTCOUNT (BIFF2)"},
    {0x0020, "COLUMNDEFAULT (BIFF2)"},
    {0x0021, "ARRAY (BIFF2)"},
    {0x0022, "DATEMODE"},
    {0x0023, "EXTERNALNAME"},
    {0x0024, "COLWIDTH (BIFF2)"},
    {0x0025, "DEFAULTROWHEIGHT (BIFF2)"},
    {0x0026, "LEFTMARGIN"},
    {0x0027, "RIGHTMARGIN"},
    {0x0028, "TOPMARGIN"},
    {0x0029, "BOTTOMMARGIN"},
    {0x002A, "PRINTHEADERS"},
    {0x002B, "PRINTGRIDLINES"},
    {0x002F, "FILEPASS"},
    {0x0031, "FONT"},
    {0x0032, "FONT2 (BIFF2)"},
    {0x0036, "DATATABLE (BIFF2)"},
    {0x0037, "DATATABLE2 (BIFF2)"},
    {0x003C, "CONTINUE"},
    {0x003D, "WINDOW1"},
    {0x003E, "WINDOW2 (BIFF2)"},
    {0x0040, "BACKUP"},
    {0x0041, "PANE"},
    {0x0042, "CODEPAGE"},
    {0x0043, "XF (BIFF2)"},
    {0x0044, "IXFE (BIFF2)"},
    {0x0045, "FONTCOLOR (BIFF2)"},
    {0x004D, "PLS"},
    {0x0051, "DCONREF"},
    {0x0055, "DEFCOLWIDTH"},
    {0x0056, "BUILTINFMTCOUNT (BIFF4)"},
    {0x0059, "XCT"},
    {0x005A, "CRN"},
    {0x005B, "FILESHARING"},
    {0x005C, "WRITEACCESS"},
    {0x005E, "UNCALCED"},
    {0x005F, "SAVERECALC"},
    {0x0063, "OBJECTPROTECT"},
    {0x007D, "COLINFO"},
    {0x0080, "GUTS"},
    {0x0081, "SHEETPR"},
    {0x0082, "GRIDSET"},
    {0x0083, "HCENTER"},
    {0x0084, "VCENTER"},
    {0x0085, "SHEET"},
    {0x0086, "WRITEPROT"},
    {0x008C, "COUNTRY"},
    {0x008D, "HIDEOBJ"},
    {0x0090, "SORT"},
    {0x0092, "PALETTE"},
    {0x0099, "STANDARDWIDTH"},
    {0x00A0, "SCL"},
    {0x00A1, "PAGESETUP"},
    {0x00AB, "GCW (BIFF5)"},
    {0x00BD, "MULRK"},
    {0x00BE, "MULBLANK"},
    {0x00D6, "RSTRING"},
    {0x00D7, "DBCELL"},
    {0x00DA, "BOOKBOOL"},
    {0x00DD, "SCENPROTECT"},
    {0x00E0, "XF"},
    {0x00E5, "MERGEDCELLS"},
    {0x00E9, "BITMAP"},
    {0x00EF, "PHONETICPR"},
    {0x00FC, "SST"},
    {0x00FD, "LABELSST"},
    {0x00FF, "EXTSST"},
    {0x015F, "LABELRANGES"},
    {0x0160, "USESELFS"},
    {0x0161, "DSF"},
    {0x01AE, "EXTERNALBOOK"},
    {0x01B0, "CFHEADER"},
    {0x01B2, "DATAVALIDATIONS"},
    {0x01B8, "HYPERLINK"},
    {0x01BE, "DATAVALIDATION"},
    {0x0200, "DIMENSION"},
    {0x0201, "BLANK"},
    {0x0203, "NUMBER"},
    {0x0204, "LABEL"},
    {0x0205, "BOOLERR"},
    {0x0206, "FORMULA (BIFF3)"},
    {0x0207, "STRING"},
    {0x0208, "ROW"},
    {0x0209, "BOF (BIFF3)"},
    {0x020B, "INDEX"},
    {0x0218, "DEFINEDNAME (BIFF4)"},
    {0x0221, "ARRAY"},
    {0x0223, "EXTERNALNAME (BIFF4)"},
    {0x0225, "DEFAULTROWHEIGHT"},
    {0x0231, "FONT (BIFF4)"},
    {0x0236, "DATATABLE"},
    {0x023E, "WINDOW2"},
    {0x0243, "XF (BIFF3)"},
    {0x027E, "RK"},
    {0x0293, "STYLE"},
    {0x0406, "FORMULA (BIFF4)"},
    {0x0409, "BOF (BIFF4)"},
    {0x041E, "FORMAT"},
    {0x0443, "XF (BIFF4)"},
    {0x04BC, "SHAREDFMLA"},
    {0x0800, "QUICKTIP"},
    {0x0809, "BOF"},
    {0x0862, "SHEETLAYOUT"},
    {0x0867, "SHEETPROTECTION"},
    {0x0868, "RANGEPROTECTION"},
};

}  // namespace

// Gives an empty string, not null, for an unlisted type. For 0x002C the search stops at 0x002F,
// the next type up, and the comparison turns it down. For a type above the last entry it stops at
// the end, which is tested before the entry is read.
const char* Biff::nameOf(uint16_t type) const
{
    auto found = std::lower_bound(std::begin(recordNames), std::end(recordNames), type,
                                  [](const RecordName& entry, uint16_t key) { return entry.type < key; });
    return found != std::end(recordNames) && found->type == type ? found->name : "";
}

const Biff& Biff::types()
{
    // Built on the first call and shared from then on; the language makes that first construction
    // safe across threads.
    static const Biff instance;
    return instance;
}

}  // namespace excel
