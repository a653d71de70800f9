// The catalogue file: a read-only, self-describing file of reference data (classification code
// lists and the national training register) that ships beside the program.
//
// Layout. Every number is a 32-bit little-endian integer; an address is a byte offset from the start
// of the file, 0 meaning none. Records are runs of 4-byte slots. The file opens with a 24-byte header:
// the 16-byte magic "Catalogue v 1.0" and 0x1A, the number of atom-table entries (entry 0, the null
// atom, included) and the address of the System record. The atom strings follow from offset 24,
// NUL-terminated and back to back; every name in the file is an index into them. The System record's
// slot 0 starts the chain of table definitions; each table definition starts chains of field, cycle
// and suggest definitions (catTable.h, catCycle.h, catSuggest.h). cat::Writer (catWriter.h) lays a
// file out.
//
// Ownership. A cat::Schema owns its tables (kept in name order), and each table its fields, cycles and
// suggests. The file is mapped, never copied: every record pointer, code text and string text handed
// out points into the mapped view and is valid while the schema is open. forceClose unmaps the view;
// from then on every read of the file's bytes fails with "Catalogue has been force closed!" and
// nothing touches the released memory.
//
// Damaged files. Every read is bounded by the file: a record, a text or a chain that would run past
// the end (or round in a loop) is refused with a failure, never read beyond it.
#pragma once

#include <cstdint>
#include <memory>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "platform/MappedFile.h"

namespace cat {

class Table;

// One 4-byte slot of a record, read as a little-endian integer. Byte-aligned, so that a record at
// any address of a damaged file reads without an unaligned access.
struct Slot {
    unsigned char bytes[4];
};

// The field kinds, as the field definitions store them.
enum Type : int32_t { TypeAtom = 1, TypeBoolean = 2, TypeCode = 3, TypeLink = 4, TypeNumber = 5, TypeString = 6 };

// "Atom", "Boolean", "Code", "Link", "Number" or "String"; "cat::Type" for any other value.
const char* typeName(int32_t type);

// The texts of the file's failures.
extern const char* const ForceClosed;  // "Catalogue has been force closed!"
extern const char* const ChainDoesNotEnd;  // "Catalogue chain does not end"
extern const char* const TextDoesNotEnd;  // "Catalogue text does not end"
extern const char* const InvalidMagic;  // "Invalid magic value in header"
// Where a check of the file's content failed: the table whose definition or records were being
// read, when the check knows it; the record (its offset in the file, 0 for the header); the offset
// of the bytes the check refused.
struct DamagePlace {
    int64_t record = 0;
    int64_t offset = 0;
    com::Atom* table = nullptr;
};
// A check of the file's own content failed: the file is refused as input ("Catalogue file is
// damaged"), the check and its place named on the next lines (" - Check: %s", " - Table: %s" when
// known, " - Record: %lld" or "header", " - Offset: %lld").
[[noreturn]] void damagedFile(const char* check, const DamagePlace& place);

// The 16 bytes that open the file; the schema refuses a file without them.
inline constexpr char FileMagic[16] = {'C', 'a', 't', 'a', 'l', 'o', 'g', 'u', 'e', ' ', 'v', ' ', '1', '.', '0', 0x1A};

class Schema : public com::Object, public com::Contains<Schema, Table> {
public:
    using Tables = com::Contains<Schema, Table>;

    static constexpr int32_t SizeOfHeader = 24;

    Schema();

    // A schema opened on the file at `path`, autoreleased. On failure the half-opened schema is
    // released and the failure passes on.
    static Schema* create(const com::String& path);

    // Maps the file, reads the atom table, makes a table for every table definition and lets each
    // read its definition. Failures carry the lines "Could not open catalogue file" and " - File: %s".
    void open(const com::String& path);
    // Unmaps the file. Tables, fields and atoms stay; every later read of the file fails.
    void forceClose();
    bool isForceClosed() const { return _header == nullptr; }

    // The atom whose atom-table index slot `column` of a record holds; an index outside the table
    // refuses the file ("indexOfAtom>=0 && indexOfAtom<_numberOfAtoms", with the slot's place).
    com::Atom* atom(const Slot* record, int32_t column, com::Atom* table = nullptr) const;
    // The record at an address, checked to hold `slots` whole slots inside the file.
    const Slot* getRecord(uint32_t address, int32_t slots = 1) const;
    // The record whose address slot `column` of `from` holds, checked as getRecord checks it; a
    // refusal names the slot (and `table`) rather than the address it held.
    const Slot* recordAt(const Slot* from, int32_t column, int32_t slots = 1, com::Atom* table = nullptr) const;
    // The NUL-terminated text at an address; the empty text for address 0.
    const char* getString(uint32_t address) const;

    // Slot `column` of a record of this file, bounded by the file.
    int32_t slot(const Slot* record, int32_t column) const;
    // The NUL-terminated text stored in place from slot `column` of a record (a Code column).
    const char* textAt(const Slot* record, int32_t column) const;
    // The address of a record of this file.
    uint32_t addressOf(const Slot* record) const;
    // The offset of slot `column` of a record, checked to lie in the file.
    int64_t offsetOf(const Slot* record, int32_t column) const;

    // Look-ups walk the tables in name order and compare atoms by identity: of two tables of one name
    // the first wins. The third form finds a table by its definition record.
    bool findTable(Table*& table, com::Atom* name) const;
    bool findTable(Table*& table, const char* name) const;
    bool findTable(Table*& table, const Slot* definition) const;
    // The named table, or e::Failure "Table not found in catalogue schema" with " - Table: %s".
    Table* table(com::Atom* name) const;
    Table* table(const char* name) const;

    // The System table, which always stands on the System record.
    Table* system() const { return _system; }
    const file::Path& path() const { return _path; }
    uint32_t sizeOfFile() const { return _sizeOfFile; }
    int32_t numberOfAtoms() const { return _numberOfAtoms; }
    // The most records a chain of this file can hold: a longer walk has gone round a loop.
    uint32_t maximumChain() const { return _sizeOfFile / 4; }

    // Walks a chain of records of `slots` slots each, linked through their slot `nextSlot` from the
    // record whose address slot `column` of `from` holds, until an address of 0. A chain longer than
    // the file has slots has gone round a loop and fails with "Catalogue chain does not end"; an
    // address outside the file is refused with the slot that held it (and `table`).
    template <class Visit>
    void walkChain(const Slot* from, int32_t column, int32_t slots, int32_t nextSlot, com::Atom* table,
                   Visit visit) const
    {
        for (uint32_t steps = 0; slot(from, column) != 0;) {
            if (++steps > maximumChain())
                throw e::Failure(ChainDoesNotEnd);
            const Slot* record = recordAt(from, column, slots, table);
            visit(record);
            from = record;
            column = nextSlot;
        }
    }

    void dealloc() override;

private:
    void checkOpen() const;
    template <class Match>
    bool findTableWhere(Table*& table, Match match) const;
    void readAtoms();
    void readTables(const Slot* systemRecord);

    std::unique_ptr<com::Atom*[]> _atoms;
    platform::MappedFile _file;
    const char* _header = nullptr;
    int32_t _numberOfAtoms = 0;
    file::Path _path;
    uint32_t _sizeOfFile = 0;
    Table* _system = nullptr;
};

}  // namespace cat
