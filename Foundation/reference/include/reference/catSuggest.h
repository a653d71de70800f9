// A suggest: a named prefix index over the records of one table, stored in the file as a tree of
// nodes whose root is held in the root column of the owner table's current record. Walking the tree
// along the letters a user typed gives the records to offer. A node without children ends the walk
// even when the pattern goes on, so its records are offered for every longer pattern: callers that
// need an exact match check the records they get.
//
// Suggest definition record (4 slots): name atom, address of the owner table's definition, root
// column, address of the next suggest definition.
// Suggest node: the number n of records listed, the number m of children, n record addresses,
// m child addresses, then m bytes: the letter of each child (lower-case ASCII; other characters as
// they are), padded to a whole slot.
#pragma once

#include <cstdint>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "core/comObject.h"
#include "reference/catSchema.h"

namespace cat {

class Suggest : public com::Object, public com::Contains<Table, Suggest>::Item {
public:
    Suggest(com::Atom* name, Table* owner, int32_t rootColumn);

    void dealloc() override;

    Table* table() const { return com::Contains<Table, Suggest>::Item::parent(); }
    Table* owner() const { return _owner; }
    com::Atom* name() const { return _name; }
    int32_t rootColumn() const { return _rootColumn; }

    // The records of the node that a pattern reaches. The iterator points into the mapped file and
    // is valid only while the schema stays open.
    class Iterate : public com::DisableCopying {
    public:
        // Asserts "suggest" and "pattern", then searches.
        Iterate(Suggest* suggest, const char* pattern);
        // Moves the table to the next listed record; false when none is left. Asserts
        // "!_table->_isBase" when a record is left.
        bool next();
        // The same for a base table, giving the concrete table.
        bool next(Table*& table);

    private:
        friend class Suggest;
        uint32_t take();

        int32_t _count = 0;
        const Slot* _next = nullptr;
        Table* _table = nullptr;
    };

private:
    void search(Iterate& iterate, const char* pattern);

    com::Atom* _name;
    Table* _owner;
    int32_t _rootColumn;
};

}  // namespace cat
