// A catalogue table: typed access to the records of one table of the file, as a cursor. A table has
// at most one current record, and its fields read their columns from it. Callers look tables, fields,
// cycles and suggests up by name once, then move tables from record to record and read values.
//
// Base tables. A table may be based on another: it then has the base table's fields as well as its
// own (a field of its own never hides a base field of the same name), and the base table is marked
// as a base. The records of a base table belong in fact to a derived table, named by the definition
// address in their slot 0: moving a base table to a record also positions that concrete table, and
// the forms with a table argument hand it back.
//
// Table definition record (6 slots): name atom, name atom of the base table (0: none), address of the
// next table definition, and the addresses of the first field, cycle and suggest definitions.
//
// A table belongs to its schema and owns its fields, cycles and suggests. Its base, like link targets
// and the owners of cycles and suggests, is a plain reference to a table of the same schema.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "reference/catCycle.h"
#include "reference/catField.h"
#include "reference/catSchema.h"
#include "reference/catSuggest.h"

namespace cat {

class Record;

class Table : public com::Object,
              public com::Contains<Schema, Table>::Item,
              public com::Contains<Table, Cycle>,
              public com::Contains<Table, Suggest>,
              public com::Contains<Table, Field> {
public:
    using Cycles = com::Contains<Table, Cycle>;
    using Suggests = com::Contains<Table, Suggest>;
    using Fields = com::Contains<Table, Field>;

    Table(com::Atom* name, const Slot* definition);

    void dealloc() override;

    Schema* schema() const { return com::Contains<Schema, Table>::Item::parent(); }
    com::Atom* name() const { return _name; }
    Table* basedOn() const { return _basedOn; }
    bool isBase() const { return _isBase; }
    const Slot* definition() const { return _definition; }
    // The current record, or null.
    const Slot* current() const { return _current; }
    // The slots every record of the table holds: its columns and the columns it owns for cycles and
    // suggests.
    int32_t sizeOfRecord() const { return _sizeOfRecord; }

    // Reads the definition: the base table's fields, then the table's own fields, cycles and suggests.
    void load();

    // Look-ups by name (an atom, or a text interned first); of two children of one name the first
    // in name order wins.
    bool findField(Field*& field, com::Atom* name) const;
    bool findField(Field*& field, const char* name) const;
    bool findCycle(Cycle*& cycle, com::Atom* name) const;
    bool findCycle(Cycle*& cycle, const char* name) const;
    bool findSuggest(Suggest*& suggest, com::Atom* name) const;
    bool findSuggest(Suggest*& suggest, const char* name) const;
    // e::Failure "Field not found in catalogue schema" (" - Table: %s", " - Field: %s").
    Field* field(com::Atom* name) const;
    Field* field(const char* name) const;
    // The field when it has that kind; "Field with different found in catalogue schema" when the
    // first field of the name has another kind, "Field not found in catalogue schema" when none.
    Field* field(com::Atom* name, Type kind) const;
    Field* field(const char* name, Type kind) const;
    Atom* atomField(const char* name) const;
    Boolean* booleanField(const char* name) const;
    Code* codeField(const char* name) const;
    Link* linkField(const char* name) const;
    Number* numberField(const char* name) const;
    String* stringField(const char* name) const;
    // e::Failure "Cycle not found in catalogue schema" (" - Table: %s", " - Cycle: %s").
    Cycle* cycle(com::Atom* name) const;
    Cycle* cycle(const char* name) const;
    // e::Failure "Suggest not found in catalogue schema" (" - Table: %s", " - Suggest: %s").
    Suggest* suggest(com::Atom* name) const;
    Suggest* suggest(const char* name) const;

    // Positioning. Each answers whether the table stands on a record afterwards; a failed move leaves
    // the table without one. The forms with a table argument give the concrete table.
    bool moveTo(uint32_t address);
    bool moveTo(uint32_t address, Table*& table);
    // Moves `to` to the address held in `column` of this table's current record (0 without one).
    bool follow(int32_t column, Table* to);
    bool follow(int32_t column, Table* to, Table*& table);
    // As moveTo and follow, but the record counts only when its slot at `nextColumn` is 0: the only
    // record of a chain.
    bool moveToIfLast(uint32_t address, int32_t nextColumn);
    bool moveToIfLast(uint32_t address, int32_t nextColumn, Table*& table);
    bool followIfLast(int32_t column, int32_t nextColumn, Table* to);
    bool followIfLast(int32_t column, int32_t nextColumn, Table* to, Table*& table);
    // A new record for the current position (none included), autoreleased.
    Record* record();
    // Makes a saved record current again; false, keeping the position, when it belongs to another
    // table or saved none. Asserts "record" and, for the first form, "!_isBase".
    bool setRecord(Record* record);
    bool setRecord(Record* record, Table*& table);
    // Leaves the table without a record; the System table keeps its record.
    void reset();

    // Column readers on the current record; empty values without one.
    com::Atom* atomAt(int32_t column) const;
    bool booleanAt(int32_t column) const;
    const char* codeAt(int32_t column) const;
    int32_t numberAt(int32_t column) const;
    const char* stringAt(int32_t column) const;
    // The record whose address the column holds (an address of 0 fails as getRecord does).
    const Slot* linkAt(int32_t column) const;
    const Slot* getRecord(uint32_t address) const;

private:
    friend class Schema;

    void addFields(const Slot* definition, bool fromBase);
    void addCycles();
    void addSuggests();
    // The table whose definition slot 1 of a cycle or suggest record names.
    Table* ownerAt(const Slot* record) const;
    // Slot `column` of a definition record read as a column number, refused (naming `table`, the
    // record and the slot) when no record of the file could hold it.
    int32_t columnAt(const Slot* record, int32_t column, com::Atom* table) const;
    // Makes the records hold a column already checked by columnAt.
    void widen(int32_t column);
    // Positions the table (and, for a base table, its concrete table) on a record known to lie in
    // the file.
    void position(uint32_t address, Table*& table);
    uint32_t addressAt(int32_t column) const;

    Table* _basedOn = nullptr;
    const Slot* _definition;
    bool _isBase = false;
    com::Atom* _name;
    const Slot* _current = nullptr;
    int32_t _sizeOfRecord = 1;
};

// A saved position of a table, to be taken up again later (a list of matches shown to the user).
// It retains its table.
class Record : public com::Object {
public:
    Record(const Slot* record, Table* table);

    void dealloc() override;

    bool select();
    bool select(Table*& table);

    const Slot* record() const { return _record; }
    Table* table() const { return _table; }

private:
    const Slot* _record;
    com::Retained<Table> _table;
};

}  // namespace cat
