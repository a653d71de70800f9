// A cycle: a named chain of the records of one table, stored in the file in the order it stands for
// ("byCode", "byName", the records of one owner record). The address of the first record is held in
// the head column of the owner table's current record; each record holds the address of the next in
// its next column, and 0 ends the chain. Walking a cycle moves its table's cursor: two walks of one
// table at once disturb each other. A cycle belongs to its table; the owner is a plain reference,
// cleared when the cycle is released.
//
// Cycle definition record (5 slots): name atom, address of the owner table's definition, head column
// (in the owner's records), next column (in this table's records), address of the next cycle
// definition.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "reference/catSchema.h"

namespace cat {

class Cycle : public com::Object, public com::Contains<Table, Cycle>::Item {
public:
    Cycle(com::Atom* name, int32_t nextColumn, Table* owner, int32_t headColumn);

    void dealloc() override;

    // Each answers whether the table stands on a record afterwards. The forms without a table argument
    // assert "table()" and "!table()->_isBase"; those with one accept a base table and give the
    // concrete table.
    // The head record of the owner's current record.
    bool first();
    bool first(Table*& table);
    // The head record, only when it is the only record of the chain.
    bool only();
    bool only(Table*& table);
    // The record after the table's current one.
    bool next();
    bool next(Table*& table);

    Table* table() const { return com::Contains<Table, Cycle>::Item::parent(); }
    Table* owner() const { return _owner; }
    com::Atom* name() const { return _name; }
    int32_t headColumn() const { return _headColumn; }
    int32_t nextColumn() const { return _nextColumn; }

    // Walks a cycle: first, then next, until the chain ends. A walk longer than the file has slots
    // has gone round a loop and fails with "Catalogue chain does not end".
    class Iterate : public com::DisableCopying {
    public:
        explicit Iterate(Cycle* cycle);
        bool next();
        bool next(Table*& table);

    private:
        void count();

        Cycle* _cycle;
        bool _first = true;
        uint32_t _steps = 0;
    };

private:
    void checkTable() const;

    int32_t _nextColumn;
    com::Atom* _name;
    Table* _owner;
    int32_t _headColumn;
};

}  // namespace cat
