// Shared texts, formulas and the record types of workbook streams.
//
// Text cells refer to shared texts of their book (excelBook.h), each kept once: a string with
// optional font runs, written as the shared-string table (SST). Runs describe font changes inside
// the string: the first L0 characters (L0 being run 0's length) show in the cell's own font; from
// L0 on, run 0's font applies for L1 characters, and so on; the last run's font applies to the end.
// Run k therefore starts at the sum of the lengths of runs 0 to k, and every run covers at least
// one character. Only the first length may be 0, as Excel writes a run that starts the string.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comArena.h"
#include "core/comString.h"
#include "platform/LargePages.h"
#include "spreadsheets/biffTypes.h"
#include "spreadsheets/excelMember.h"

namespace biff {
class Reader;
class Writer;
}  // namespace biff

namespace excel {

class Font;
class Text;

// The texts of an SST by their position, as the cells of the sheets refer to them.
class TextMap {
public:
    bool find(Text*& out, uint32_t index) const
    {
        if (index >= _texts.size())
            return false;
        out = _texts[index].get();
        return true;
    }
    void add(Text* text) { _texts.emplace_back(text); }
    void clear() { _texts.clear(); }
    size_t size() const { return _texts.size(); }

private:
    std::vector<com::Retained<Text>> _texts;
};

struct Run {
    Font* font = nullptr;
    int32_t length = 0;
};

class Text : public Member {
public:
    const com::String& string() const { return _string; }
    int32_t runCount() const { return _runCount; }
    const Run& run(int32_t index) const;
    // The text's position in the last SST written or read.
    int32_t sstIndex() const { return _sstIndex; }

    // The ordering of the book's text table: the string byte by byte (as unsigned characters, a
    // string before the longer ones it starts), the run count, then run by run the length and the
    // font's index. Equal texts are those of equal bytes and equal runs.
    int compareTo(const com::String& string, const Run* runs, int32_t runCount) const;
    int compareTo(const Text& other) const;
    bool equals(const com::String& string, const Run* runs, int32_t runCount) const;

    void dealloc() override;

    // A book holds a text for each text cell of a table: they come from the arena.
    static void* operator new(size_t size) { return com::Arena::allocate(size); }
    static void operator delete(void* piece, size_t size) { com::Arena::release(piece, size); }

private:
    friend class Book;
    friend class TextTable;
    explicit Text(Book* book) : Member(book) {}
    // Takes the string and runs, checking them; each run's font gets a use.
    void set(const com::String& as, const Run* run, int32_t runCount);
    // Gives every run's font its use back, last run first.
    void clearRuns();

    com::String _string;
    // A book holds a text for every distinct string, so the runs are a bare array.
    Run* _runs = nullptr;
    int32_t _runCount = 0;
    int32_t _sstIndex = 0;
};

// The book's text table: every distinct string and runs once. While cells are written the texts
// are found through a hash index (a slot holds a text's address and 16 bits of its hash); table
// order, which the SST follows, is made only when asked for, when the book is saved. An index slot
// costs less than a tree node, and a sort of the finished table less than keeping a tree in order.
class TextTable {
public:
    TextTable() = default;
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    // The text equal to the string and runs, or null.
    Text* find(const com::String& string, const Run* runs, int32_t runCount) const;
    // The same, giving the hash of the string and runs for an insert of their text that follows:
    // each text cell asks first, and the hash reads the whole string.
    Text* find(const com::String& string, const Run* runs, int32_t runCount, uint64_t& hash) const;
    // Adds the text unless an equal one is there; answers the text the table now holds for it.
    Text* insert(Text* text);
    // The same with the hash that find gave for the text's string and runs.
    Text* insert(Text* text, uint64_t hash);
    // Whether this very text is in the table.
    bool contains(const Text* text) const;
    bool remove(const Text* text);
    size_t size() const { return _count; }
    // The texts in table order (Text::compareTo).
    std::vector<Text*> ordered() const;
    // The texts in no order, the table left empty.
    std::vector<Text*> takeAll();
    // For a walk over many texts in the given order, at each place before its work: texts lie
    // scattered through memory, and each waits for the text and then for its string unless they
    // were asked for a few places ahead.
    static void fetchAhead(const std::vector<Text*>& texts, size_t at);

private:
    static uint64_t hashOf(const com::String& string, const Run* runs, int32_t runCount);
    static uint64_t hashOf(const Text* text);
    static uintptr_t slotOf(const Text* text, uint64_t hash);
    static Text* textOf(uintptr_t slot) { return reinterpret_cast<Text*>(slot & AddressBits); }
    std::vector<Text*> all() const;
    size_t findSlot(const com::String& string, const Run* runs, int32_t runCount, uint64_t hash) const;
    void grow();

    static constexpr uintptr_t AddressBits = (uintptr_t(1) << 48) - 1;
    // A sheet of texts has a million slots: they take large pages.
    std::vector<uintptr_t, platform::system::LargePageAllocator<uintptr_t>> _slots;
    size_t _count = 0;
};

// A formula cell's placeholder: formulas are neither written nor read, only their cached values.
class Formula : public Member {
private:
    friend class Book;
    explicit Formula(Book* book) : Member(book) {}
};

// The record types of workbook streams: CONTINUE and the names that messages show.
class Biff : public biff::Types {
public:
    uint16_t continueType() const override { return 0x003C; }
    const char* nameOf(uint16_t type) const override;
    // The one instance that books hand to their readers and writers.
    static const Biff& types();
};

// The workbook record types.
namespace record {
constexpr uint16_t Formula = 0x0006, Eof = 0x000A, Continue = 0x003C, Window1 = 0x003D, DateMode = 0x0022,
                   Font = 0x0031, ColInfo = 0x007D, BoundSheet = 0x0085, StandardWidth = 0x0099, MulRk = 0x00BD,
                   MulBlank = 0x00BE, RString = 0x00D6, DbCell = 0x00D7, Xf = 0x00E0, Sst = 0x00FC, LabelSst = 0x00FD,
                   Dimensions = 0x0200, Blank = 0x0201, Number = 0x0203, Label = 0x0204, BoolErr = 0x0205,
                   String = 0x0207, Row = 0x0208, Array = 0x0221, Table = 0x0236, Window2 = 0x023E, Rk = 0x027E,
                   Style = 0x0293, Format = 0x041E, SharedFormula = 0x04BC, Bof = 0x0809;
}  // namespace record

}  // namespace excel
