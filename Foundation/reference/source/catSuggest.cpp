#include "reference/catSuggest.h"

#include "core/comException.h"
#include "reference/catTable.h"

namespace cat {

Suggest::Suggest(com::Atom* name, Table* owner, int32_t rootColumn)
    : _name(name), _owner(owner), _rootColumn(rootColumn)
{}

void Suggest::dealloc()
{
    _owner = nullptr;
    com::Object::dealloc();
}

namespace {

// A node's whole extent: its two counts, its record and child addresses and its letters.
const Slot* wholeNode(Table* table, const Slot* node, int32_t& count, int32_t& children)
{
    Schema* file = table->schema();
    count = file->slot(node, 0);
    children = file->slot(node, 1);
    const uint64_t bytesLeft = file->sizeOfFile() - file->addressOf(node);
    if (!(count >= 0 && children >= 0 && 4 * (2 + uint64_t(count) + uint64_t(children)) + children <= bytesLeft))
        damagedFile("node+4*(2+n+m)+m<=_sizeOfFile", {file->addressOf(node), file->addressOf(node), table->name()});
    return node;
}

}  // namespace

void Suggest::search(Iterate& iterate, const char* pattern)
{
    if (!table())
        throw e::Assertion("table()", __FILE__, __LINE__);
    if (!_owner)
        throw e::Assertion("_owner", __FILE__, __LINE__);
    if (!_owner->current())
        return;
    Schema* file = table()->schema();
    int32_t count = 0;
    int32_t children = 0;
    const Slot* node = wholeNode(table(), _owner->linkAt(_rootColumn), count, children);
    // The walk takes one node a character of the pattern, so it ends with the pattern.
    for (const char* c = pattern; *c && children > 0; ++c) {
        char letter = *c;
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
        const unsigned char* letters = reinterpret_cast<const unsigned char*>(node + 2 + count + children);
        int32_t child = 0;
        while (child < children && letters[child] != static_cast<unsigned char>(letter))
            ++child;
        if (child == children)
            return;
        node = wholeNode(table(), file->recordAt(node, 2 + count + child, 1, table()->name()), count, children);
    }
    iterate._count = count;
    iterate._next = node + 2;
}

Suggest::Iterate::Iterate(Suggest* suggest, const char* pattern)
{
    if (!suggest)
        throw e::Assertion("suggest", __FILE__, __LINE__);
    if (!pattern)
        throw e::Assertion("pattern", __FILE__, __LINE__);
    _table = suggest->table();
    suggest->search(*this, pattern);
}

uint32_t Suggest::Iterate::take()
{
    // The node was checked to hold its records; a closed file fails in the slot read.
    const uint32_t address = static_cast<uint32_t>(_table->schema()->slot(_next, 0));
    ++_next;
    --_count;
    return address;
}

bool Suggest::Iterate::next()
{
    if (_count <= 0)
        return false;
    if (_table->isBase())
        throw e::Assertion("!_table->_isBase", __FILE__, __LINE__);
    return _table->moveTo(take());
}

bool Suggest::Iterate::next(Table*& table)
{
    if (_count <= 0)
        return false;
    return _table->moveTo(take(), table);
}

}  // namespace cat
