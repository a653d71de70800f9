/*
 * Collects a catalog in memory and lays it out as one flat byte image whose parts refer to each
 * other by file offset. The declaring calls and the filling calls deal in plain indexes into the
 * writer's vectors; nothing has an address until bytes() runs. bytes() goes over the same lists
 * twice, first giving each item an offset and then writing it with the indexes turned into those
 * offsets, so the order of placing decides the layout. A table has to exist before anything is
 * added to it, while a slot may refer to a record created later.
 */
#include "reference/catWriter.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>

#include "core/comException.h"
#include "io/comFileStream.h"
#include "reference/catSchema.h"

namespace cat {

namespace {

uint32_t roundUp(uint32_t offset) { return (offset + 3) & ~3u; }

// Writes the value low byte first whatever the host's own order: 0x01020304 becomes 04 03 02 01.
// The buffer must already reach four bytes past the offset, since nothing here grows it.
void put(std::string& out, uint32_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<char>(value >> (8 * i));
}

// A definition record: its slots in order.
void putRecord(std::string& out, uint32_t offset, std::initializer_list<uint32_t> slots)
{
    for (uint32_t value : slots) {
        put(out, offset, value);
        offset += 4;
    }
}

std::string lowered(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

}  // namespace

Writer::Writer()
{
    // The entry is not put in the pool's index, but it makes real atoms start at 1 and leaves 0
    // free to mean no name.
    _atoms.texts.emplace_back();  // entry 0: the null atom, which the file does not spell out
}

Writer::~Writer() = default;

// Gives equal texts one shared number. The number is the position in texts, so entries can be
// appended but not removed or reordered once a number has been handed out.
int32_t Writer::Pool::add(const std::string& text)
{
    auto found = index.find(text);
    if (found != index.end())
        return found->second;
    const int32_t added = static_cast<int32_t>(texts.size());
    texts.push_back(text);
    index.emplace(text, added);
    return added;
}

int32_t Writer::atom(const char* name) { return name && *name ? _atoms.add(name) : 0; }

int32_t Writer::text(const char* value) { return _texts.add(value ? value : ""); }

// The based flag is set on a table that names a base and on the base itself, whichever of the two
// is declared first; bytes() reads it to decide what an unset slot 0 holds.
int Writer::table(const char* name, const char* basedOn)
{
    TableSpec spec;
    spec.name = atom(name);
    spec.basedOn = atom(basedOn);
    _tables.push_back(spec);
    const int handle = static_cast<int>(_tables.size()) - 1;
    if (spec.basedOn != 0) {
        _tables[handle].based = true;
        for (TableSpec& other : _tables)
            if (other.name == spec.basedOn)
                other.based = true;
    }
    // A table declared after the tables based on it is a base too.
    for (const TableSpec& other : _tables)
        if (spec.name != 0 && other.basedOn == spec.name)
            _tables[handle].based = true;
    return handle;
}

void Writer::field(int table, const char* name, int32_t kind, int32_t column, int32_t width, int linkTable)
{
    _tables.at(table).fields.push_back(FieldSpec{atom(name), kind, column, width, linkTable});
}

// Declares a linked list: a record of the owner table holds the first member in headColumn and
// each member holds its successor in nextColumn. chain() fills both in.
int Writer::cycle(int table, const char* name, int ownerTable, int32_t headColumn, int32_t nextColumn)
{
    _cycles.push_back(CycleSpec{table, atom(name), ownerTable, headColumn, nextColumn});
    const int handle = static_cast<int>(_cycles.size()) - 1;
    _tables.at(table).cycles.push_back(handle);
    return handle;
}

int Writer::suggest(int table, const char* name, int ownerTable, int32_t rootColumn)
{
    _suggests.push_back(SuggestSpec{table, atom(name), ownerTable, rootColumn});
    const int handle = static_cast<int>(_suggests.size()) - 1;
    _tables.at(table).suggests.push_back(handle);
    return handle;
}

// At least one slot is made, because bytes() may need slot 0 for the address of the record's
// table.
int Writer::record(int table, int32_t slots)
{
    _records.push_back(RecordSpec{table, std::vector<Value>(std::max(slots, 1))});
    return static_cast<int>(_records.size()) - 1;
}

Writer::Value& Writer::slot(int record, int32_t column)
{
    if (column < 0)
        throw e::Assertion("column>=0", __FILE__, __LINE__);
    std::vector<Value>& slots = _records.at(record).slots;
    if (slots.size() <= size_t(column))
        slots.resize(column + 1);
    Value& value = slots[column];
    // Marks the slot as given even if the value is 0, which keeps bytes() from filling slot 0
    // itself.
    value.set = true;
    return value;
}

void Writer::setNumber(int record, int32_t column, int32_t value)
{
    Value& target = slot(record, column);
    target.kind = Value::Number;
    target.value = static_cast<uint32_t>(value);
}

void Writer::setBoolean(int record, int32_t column, bool value) { setNumber(record, column, value ? 1 : 0); }

void Writer::setAtom(int record, int32_t column, const char* name) { setNumber(record, column, atom(name)); }

// Packs the text and its closing zero into consecutive slots, four characters each, the first in
// the low byte so that put() writes them in reading order. "ABC" fills one slot; "ABCD" needs two,
// the second holding just the zero. The value must not be null.
void Writer::setCode(int record, int32_t column, const char* value)
{
    const size_t length = std::strlen(value) + 1;
    for (size_t at = 0; at < length; at += 4) {
        uint32_t bytes = 0;
        for (size_t i = 0; i < 4 && at + i < length; ++i)
            bytes |= uint32_t(static_cast<unsigned char>(value[at + i])) << (8 * i);
        setNumber(record, column + static_cast<int32_t>(at / 4), static_cast<int32_t>(bytes));
    }
}

void Writer::setReference(int record, int32_t column, Value::Kind kind, int index)
{
    Value& value = slot(record, column);
    value.kind = kind;
    value.value = static_cast<uint32_t>(index);
}

void Writer::setString(int record, int32_t column, const char* value)
{
    setReference(record, column, Value::Text, text(value));
}

// A negative target becomes 0, which can stand for no record because the file's header occupies
// that offset.
void Writer::setLink(int record, int32_t column, int target)
{
    if (target < 0)
        setNumber(record, column, 0);
    else
        setReference(record, column, Value::Record, target);
}

void Writer::setDefinition(int record, int32_t column, int table)
{
    setReference(record, column, Value::Definition, table);
}

void Writer::setSystem(int record) { _system = record; }

void Writer::setNumberOfAtoms(int32_t count) { _numberOfAtoms = count; }

// For records 4, 7, 9 the owner's head slot points to 4, 4 to 7, 7 to 9, and 9 holds 0; an empty
// list puts 0 in the head. A record has one next slot per cycle, so it can stand only once in the
// list.
void Writer::chain(int cycle, int ownerRecord, const std::vector<int>& records)
{
    const CycleSpec& spec = _cycles.at(cycle);
    setLink(ownerRecord, spec.headColumn, records.empty() ? -1 : records.front());
    for (size_t i = 0; i < records.size(); ++i)
        setLink(records[i], spec.nextColumn, i + 1 < records.size() ? records[i + 1] : -1);
}

void Writer::index(int suggest, int ownerRecord, const std::vector<Key>& keys, int limit)
{
    std::vector<std::pair<std::string, int>> lowerKeys;
    lowerKeys.reserve(keys.size());
    for (const Key& key : keys)
        lowerKeys.emplace_back(lowered(key.text), key.record);
    const int root = buildNode(lowerKeys, 0, limit);
    setReference(ownerRecord, _suggests.at(suggest).rootColumn, Value::Node, root);
}

// Builds the node for keys that agree in their first depth letters and returns its index. With a
// limit of 2 and keys ab, ac, b for records 1, 2, 3, the root lists 1 and 2 and gets children a
// and b; child a lists 1 and 2, child b lists 3, and both stop there. Each level uses up one
// letter, so the recursion ends with the longest key at the latest.
int Writer::buildNode(const std::vector<std::pair<std::string, int>>& keys, size_t depth, int limit)
{
    const int node = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    std::vector<int> distinct;
    std::set<int> seen;
    for (const auto& key : keys)
        if (seen.insert(key.second).second)
            distinct.push_back(key.second);
    const size_t listed = std::min(distinct.size(), size_t(limit > 0 ? limit : 0));
    _nodes[node].records.assign(distinct.begin(), distinct.begin() + static_cast<std::ptrdiff_t>(listed));
    if (distinct.size() <= listed)
        return node;
    // More records share these letters than a node lists: the next letter tells them apart.
    std::map<unsigned char, std::vector<std::pair<std::string, int>>> groups;
    // A key with no letter at this depth goes to no child. The map keeps the children in ascending
    // byte order.
    for (const auto& key : keys)
        if (key.first.size() > depth)
            groups[static_cast<unsigned char>(key.first[depth])].push_back(key);
    for (const auto& group : groups) {
        // The recursion appends to _nodes and may move its elements, so the parent is looked up by
        // index again after the child is built.
        const int child = buildNode(group.second, depth + 1, limit);
        _nodes[node].children.emplace_back(group.first, child);
    }
    return node;
}

std::string Writer::bytes() const
{
    // Addresses first, then the bytes.
    uint32_t offset = 24;
    for (size_t i = 1; i < _atoms.texts.size(); ++i)
        offset += static_cast<uint32_t>(_atoms.texts[i].size()) + 1;
    offset = roundUp(offset);
    // Hands out the current offset and moves past the item. Every size placed before the texts is
    // a multiple of four, which keeps the 32-bit words aligned.
    auto place = [&offset](size_t size) {
        const uint32_t at = offset;
        offset += static_cast<uint32_t>(size);
        return at;
    };
    std::vector<uint32_t> tableAt(_tables.size());
    for (uint32_t& at : tableAt)
        at = place(24);
    std::vector<std::vector<uint32_t>> fieldAt(_tables.size());
    for (size_t t = 0; t < _tables.size(); ++t)
        for (size_t f = 0; f < _tables[t].fields.size(); ++f)
            fieldAt[t].push_back(place(24));
    std::vector<uint32_t> cycleAt(_cycles.size());
    for (uint32_t& at : cycleAt)
        at = place(20);
    std::vector<uint32_t> suggestAt(_suggests.size());
    for (uint32_t& at : suggestAt)
        at = place(16);
    std::vector<uint32_t> recordAt(_records.size());
    for (size_t r = 0; r < _records.size(); ++r)
        recordAt[r] = place(4 * _records[r].slots.size());
    std::vector<uint32_t> nodeAt(_nodes.size());
    for (size_t n = 0; n < _nodes.size(); ++n) {
        const size_t count = _nodes[n].records.size();
        const size_t children = _nodes[n].children.size();
        // Two counts, the record and child addresses, then one letter byte per child, padded: 2
        // records and 3 children give 4 * 7 + 3 = 31, rounded to 32.
        nodeAt[n] = place(roundUp(static_cast<uint32_t>(4 * (2 + count + children) + children)));
    }
    std::vector<uint32_t> textAt(_texts.texts.size());
    for (size_t t = 0; t < _texts.texts.size(); ++t)
        textAt[t] = place(_texts.texts[t].size() + 1);

    // The zero fill supplies the strings' closing zeros and the padding, so neither is written
    // below.
    std::string out(offset, '\0');
    std::memcpy(&out[0], FileMagic, sizeof FileMagic);
    put(out, 16, static_cast<uint32_t>(_numberOfAtoms >= 0 ? _numberOfAtoms : int32_t(_atoms.texts.size())));
    put(out, 20, _system >= 0 ? recordAt[_system] : 0);
    uint32_t at = 24;
    for (size_t i = 1; i < _atoms.texts.size(); ++i) {
        std::memcpy(&out[at], _atoms.texts[i].data(), _atoms.texts[i].size());
        at += static_cast<uint32_t>(_atoms.texts[i].size()) + 1;
    }
    for (size_t t = 0; t < _tables.size(); ++t) {
        const TableSpec& table = _tables[t];
        putRecord(out, tableAt[t],
                  {uint32_t(table.name), uint32_t(table.basedOn), t + 1 < _tables.size() ? tableAt[t + 1] : 0,
                   table.fields.empty() ? 0 : fieldAt[t].front(),
                   table.cycles.empty() ? 0 : cycleAt[table.cycles.front()],
                   table.suggests.empty() ? 0 : suggestAt[table.suggests.front()]});
        for (size_t f = 0; f < table.fields.size(); ++f) {
            const FieldSpec& field = table.fields[f];
            putRecord(out, fieldAt[t][f],
                      {uint32_t(field.name), uint32_t(field.kind), uint32_t(field.width),
                       field.link >= 0 ? tableAt.at(field.link) : 0, uint32_t(field.column),
                       f + 1 < table.fields.size() ? fieldAt[t][f + 1] : 0});
        }
        // Neighbours in _cycles can belong to different tables, so the next link follows the
        // table's own list.
        for (size_t c = 0; c < table.cycles.size(); ++c) {
            const CycleSpec& cycle = _cycles[table.cycles[c]];
            putRecord(out, cycleAt[table.cycles[c]],
                      {uint32_t(cycle.name), tableAt.at(cycle.owner), uint32_t(cycle.headColumn),
                       uint32_t(cycle.nextColumn), c + 1 < table.cycles.size() ? cycleAt[table.cycles[c + 1]] : 0});
        }
        for (size_t s = 0; s < table.suggests.size(); ++s) {
            const SuggestSpec& suggest = _suggests[table.suggests[s]];
            putRecord(out, suggestAt[table.suggests[s]],
                      {uint32_t(suggest.name), tableAt.at(suggest.owner), uint32_t(suggest.rootColumn),
                       s + 1 < table.suggests.size() ? suggestAt[table.suggests[s + 1]] : 0});
        }
    }
    for (size_t r = 0; r < _records.size(); ++r) {
        const RecordSpec& record = _records[r];
        for (size_t column = 0; column < record.slots.size(); ++column) {
            const Value& value = record.slots[column];
            uint32_t word = value.value;
            if (!value.set && column == 0) {
                // Slot 0 names the record's table when the table takes part in basing, and starts the
                // table chain in the System record.
                if (int(r) == _system)
                    word = _tables.empty() ? 0 : tableAt[0];
                else if (_tables.at(record.table).based)
                    word = tableAt[record.table];
            }
            // The other kinds hold an index, which becomes an address only now that everything is
            // placed; at() throws for an index nothing was created for.
            switch (value.kind) {
            case Value::Number: break;
            case Value::Record: word = recordAt.at(value.value); break;
            case Value::Text: word = textAt.at(value.value); break;
            case Value::Definition: word = tableAt.at(value.value); break;
            case Value::Node: word = nodeAt.at(value.value); break;
            }
            put(out, recordAt[r] + 4 * static_cast<uint32_t>(column), word);
        }
    }
    for (size_t n = 0; n < _nodes.size(); ++n) {
        const NodeSpec& node = _nodes[n];
        uint32_t record = nodeAt[n];
        put(out, record, static_cast<uint32_t>(node.records.size()));
        put(out, record + 4, static_cast<uint32_t>(node.children.size()));
        record += 8;
        for (int listed : node.records) {
            put(out, record, recordAt.at(listed));
            record += 4;
        }
        for (const auto& child : node.children) {
            put(out, record, nodeAt.at(child.second));
            record += 4;
        }
        for (const auto& child : node.children)
            out[record++] = static_cast<char>(child.first);
    }
    for (size_t t = 0; t < _texts.texts.size(); ++t)
        std::memcpy(&out[textAt[t]], _texts.texts[t].data(), _texts.texts[t].size());
    return out;
}

void Writer::write(com::Sink& sink) const
{
    const std::string out = bytes();
    sink.writeAll(out.data(), static_cast<int32_t>(out.size()));
}

void Writer::writeFile(const file::Path& path) const
{
    com::AutoreleaseScope scope;
    com::FileStream* file = com::FileStream::createAlways(path);
    com::Stream::Sink sink(file);
    write(sink);
    file->close();  // the file stream buffers: its last write may fail only here
}

}  // namespace cat
