// Lays out a catalogue file (catSchema.h) from tables, fields, cycles, suggests and records described
// in memory: the header, the atom table, the definition records, the data records, the chains of the
// cycles and the node trees of the suggests. The build makes the shipped catalogue with it, and tests
// make their fixtures with it.
//
// Everything is named by small integer handles that the writer hands out. Nothing is checked against
// the reader's rules, so that a fixture can hold exactly the fault it is about (a kind 7, a base
// table that does not exist, a chain that loops); the addresses are the writer's own.
//
// Layout, in this order: the header, the atom strings (padded to a whole slot), the table, field,
// cycle and suggest definitions in the order they were declared, the records in the order they were
// made, the suggest nodes, then the texts of String columns (each text once). The same description
// always gives the same bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "io/comStream.h"
#include "io/filePath.h"

namespace cat {

class Writer : public com::DisableCopying {
public:
    Writer();
    ~Writer() override;

    // A table, in the order of the definition chain; `basedOn` names its base table (null: none).
    int table(const char* name, const char* basedOn = nullptr);
    // A field of a table: its kind (1 to 6 are the reader's kinds), the slot that holds it, the width
    // of a Code and the target table of a Link.
    void field(int table, const char* name, int32_t kind, int32_t column, int32_t width = 0, int linkTable = -1);
    // A cycle of a table's records, its head held in `headColumn` of the owner table's records and
    // each link in `nextColumn` of this table's records.
    int cycle(int table, const char* name, int ownerTable, int32_t headColumn, int32_t nextColumn);
    // A suggest over a table's records, its root held in `rootColumn` of the owner table's records.
    int suggest(int table, const char* name, int ownerTable, int32_t rootColumn);

    // A new record of a table with `slots` slots of 0 (at least one), growing as slots are set. A
    // record of a table that is based on another, or that another is based on, gets its table's
    // definition address in slot 0 unless slot 0 is set.
    int record(int table, int32_t slots = 1);
    void setNumber(int record, int32_t column, int32_t value);
    void setBoolean(int record, int32_t column, bool value);
    void setAtom(int record, int32_t column, const char* name);
    // A text in place from the column on, NUL-terminated and padded with zeros to a whole slot.
    void setCode(int record, int32_t column, const char* text);
    // The address of a text (an empty text is stored as a text, not as 0).
    void setString(int record, int32_t column, const char* text);
    // The address of another record; -1 writes 0.
    void setLink(int record, int32_t column, int target);
    // The address of a table's definition record.
    void setDefinition(int record, int32_t column, int table);
    // The System record: the header names it, and its slot 0 starts the chain of table definitions.
    // Without one the header's address of the System record is 0.
    void setSystem(int record);
    // Raw fields of the header, for fixtures: the count of atom-table entries (normally the atoms
    // written plus the null atom).
    void setNumberOfAtoms(int32_t count);

    // Chains records in a cycle: the owner record's head column gets the first record, each record's
    // next column the one after it, and the last one 0.
    void chain(int cycle, int ownerRecord, const std::vector<int>& records);
    // One key of a suggest index: the text typed to reach the record (only A to Z are lowered).
    struct Key {
        std::string text;
        int record;
    };
    // Builds a suggest's node tree over its keys and hangs its root on the owner record. A node lists
    // the first `limit` records (in the order of the keys) whose key begins with the letters leading
    // to it; it has a child for each next letter only when more records than that share its letters.
    void index(int suggest, int ownerRecord, const std::vector<Key>& keys, int limit);

    // The file's bytes.
    std::string bytes() const;
    void write(com::Sink& sink) const;
    // Creates (or truncates) a file and writes the catalogue into it.
    void writeFile(const file::Path& path) const;

private:
    struct Value {
        enum Kind : uint8_t { Number, Record, Text, Definition, Node };
        Kind kind = Number;
        uint32_t value = 0;
        bool set = false;
    };
    struct FieldSpec {
        int32_t name;
        int32_t kind;
        int32_t column;
        int32_t width;
        int link;
    };
    struct CycleSpec {
        int table;
        int32_t name;
        int owner;
        int32_t headColumn;
        int32_t nextColumn;
    };
    struct SuggestSpec {
        int table;
        int32_t name;
        int owner;
        int32_t rootColumn;
    };
    struct TableSpec {
        int32_t name;
        int32_t basedOn;
        std::vector<FieldSpec> fields;
        std::vector<int> cycles;
        std::vector<int> suggests;
        bool based = false;
    };
    struct RecordSpec {
        int table;
        std::vector<Value> slots;
    };
    struct NodeSpec {
        std::vector<int> records;
        std::vector<std::pair<unsigned char, int>> children;
    };

    int32_t atom(const char* name);
    int32_t text(const char* text);
    Value& slot(int record, int32_t column);
    // A slot that holds the address of a record, a text, a table's definition or a suggest node.
    void setReference(int record, int32_t column, Value::Kind kind, int index);
    int buildNode(const std::vector<std::pair<std::string, int>>& keys, size_t depth, int limit);

    // Texts kept once each, in the order first added.
    struct Pool {
        std::vector<std::string> texts;
        std::map<std::string, int32_t> index;
        int32_t add(const std::string& text);
    };

    Pool _atoms;
    Pool _texts;
    std::vector<TableSpec> _tables;
    std::vector<CycleSpec> _cycles;
    std::vector<SuggestSpec> _suggests;
    std::vector<RecordSpec> _records;
    std::vector<NodeSpec> _nodes;
    int _system = -1;
    int32_t _numberOfAtoms = -1;
};

}  // namespace cat
