#include "reference/catCycle.h"

#include "core/comException.h"
#include "reference/catTable.h"

namespace cat {

Cycle::Cycle(com::Atom* name, int32_t nextColumn, Table* owner, int32_t headColumn)
    : _nextColumn(nextColumn), _name(name), _owner(owner), _headColumn(headColumn)
{}

void Cycle::dealloc()
{
    _owner = nullptr;
    com::Object::dealloc();
}

void Cycle::checkTable() const
{
    if (!table())
        throw e::Assertion("table()", __FILE__, __LINE__);
    if (table()->isBase())
        throw e::Assertion("!table()->_isBase", __FILE__, __LINE__);
}

bool Cycle::first()
{
    checkTable();
    Table* table = nullptr;
    return first(table);
}

bool Cycle::first(Table*& table) { return _owner->follow(_headColumn, this->table(), table); }

bool Cycle::only()
{
    checkTable();
    Table* table = nullptr;
    return only(table);
}

bool Cycle::only(Table*& table) { return _owner->followIfLast(_headColumn, _nextColumn, this->table(), table); }

bool Cycle::next()
{
    checkTable();
    Table* table = nullptr;
    return next(table);
}

bool Cycle::next(Table*& table)
{
    Table* chain = this->table();
    return chain->follow(_nextColumn, chain, table);
}

Cycle::Iterate::Iterate(Cycle* cycle) : _cycle(cycle)
{
    if (!_cycle)
        throw e::Assertion("_cycle", __FILE__, __LINE__);
}

void Cycle::Iterate::count()
{
    // A chain has at most one record a slot of the file: a longer walk goes round a loop. (A closed
    // file has no slots; its walk fails at the first read.)
    const Schema* file = _cycle->table()->schema();
    if (++_steps > file->maximumChain() && !file->isForceClosed())
        throw e::Failure(ChainDoesNotEnd);
}

bool Cycle::Iterate::next()
{
    count();
    if (_first) {
        _first = false;
        return _cycle->first();
    }
    return _cycle->next();
}

bool Cycle::Iterate::next(Table*& table)
{
    count();
    if (_first) {
        _first = false;
        return _cycle->first(table);
    }
    return _cycle->next(table);
}

}  // namespace cat
