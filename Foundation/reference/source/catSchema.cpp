#include "reference/catSchema.h"

#include <cerrno>
#include <cstring>

#include "core/comException.h"
#include "platform/Win32Error.h"
#include "reference/catTable.h"

namespace cat {

const char* const ForceClosed = "Catalogue has been force closed!";
const char* const ChainDoesNotEnd = "Catalogue chain does not end";
const char* const TextDoesNotEnd = "Catalogue text does not end";

void damagedFile(const char* check, const DamagePlace& place)
{
    e::Failure failure("Catalogue file is damaged");
    failure.add(" - Check: %s", check);
    if (place.table)
        failure.add(" - Table: %s", com::Atom::text(place.table));
    if (place.record == 0)
        failure.add(" - Record: header");
    else
        failure.add(" - Record: %lld", static_cast<long long>(place.record));
    failure.add(" - Offset: %lld", static_cast<long long>(place.offset));
    throw failure;
}
const char* const InvalidMagic = "Invalid magic value in header";

namespace {

int32_t readSlot(const Slot* slot)
{
    return static_cast<int32_t>(uint32_t(slot->bytes[0]) | uint32_t(slot->bytes[1]) << 8 |
                                uint32_t(slot->bytes[2]) << 16 | uint32_t(slot->bytes[3]) << 24);
}

}  // namespace

const char* typeName(int32_t type)
{
    static const char* const names[] = {"Atom", "Boolean", "Code", "Link", "Number", "String"};
    return type >= TypeAtom && type <= TypeString ? names[type - 1] : "cat::Type";
}

Schema::Schema() = default;

Schema* Schema::create(const com::String& path)
{
    com::Retained<Schema> schema;
    schema.adopt(new Schema());
    schema->open(path);  // a failure releases the half-opened schema, which closes what it opened
    return com::autorelease(schema.take());
}

void Schema::open(const com::String& path)
{
    try {
        const file::Path name(path);
        const std::string native = name.native();
        const char* failedCall = nullptr;
        int error = 0;
        if (!_file.open(native, failedCall, error)) {
            const bool opening = std::strcmp(failedCall, "CreateFile") == 0;
            throw e::Win32(opening ? file::win32ErrorForPath(error, native, platform::win32::FileExists)
                                   : platform::win32FromErrno(error),
                           failedCall);
        }
        // Addresses are 32-bit: a larger file cannot be a catalogue.
        if (_file.size() > UINT32_MAX) {
            _file.close();
            throw e::Win32(platform::win32::FileTooLarge, "GetFileSize");
        }
        _header = _file.data();
        _sizeOfFile = static_cast<uint32_t>(_file.size());
        if (_sizeOfFile < SizeOfHeader || std::memcmp(_header, FileMagic, sizeof FileMagic) != 0)
            throw e::Failure(InvalidMagic);
        readAtoms();
        const Slot* header = reinterpret_cast<const Slot*>(_header);
        const uint32_t addressOfSystem = static_cast<uint32_t>(readSlot(header + 5));
        if (addressOfSystem == 0)
            damagedFile("_header->addressOfSystem!=0", {0, 20});
        readTables(getRecord(addressOfSystem));
        if (!findTable(_system, com::Atom::intern("System")))
            damagedFile("findTable(_system, com::Atom::get(\"System\"))", {addressOfSystem, addressOfSystem});
        _system->_current = getRecord(addressOfSystem, _system->_sizeOfRecord);
        _path = name;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not open catalogue file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
}

void Schema::readAtoms()
{
    const Slot* header = reinterpret_cast<const Slot*>(_header);
    const int32_t numberOfAtoms = readSlot(header + 4);
    // Every atom string takes at least its NUL, so the file bounds the count before anything is made.
    if (numberOfAtoms < 1 || uint32_t(numberOfAtoms - 1) > _sizeOfFile - SizeOfHeader)
        damagedFile("numberOfAtoms>=1 && numberOfAtoms-1<=_sizeOfFile-24", {0, 16});
    _atoms.reset(new com::Atom*[numberOfAtoms]);
    _atoms[0] = nullptr;
    _numberOfAtoms = numberOfAtoms;
    const char* text = _header + SizeOfHeader;
    const char* const end = _header + _sizeOfFile;
    for (int32_t i = 1; i < numberOfAtoms; ++i) {
        const char* nul = static_cast<const char*>(std::memchr(text, 0, end - text));
        if (!nul)
            throw e::Failure(TextDoesNotEnd);
        _atoms[i] = com::Atom::intern(text, static_cast<int>(nul - text));
        text = nul + 1;
    }
}

void Schema::readTables(const Slot* systemRecord)
{
    walkChain(systemRecord, 0, 6, 2, nullptr, [this](const Slot* definition) {
        Table* table = new Table(atom(definition, 0), definition);
        try {
            // Before the first table that sorts after it, so a repeated name goes after the first.
            Tables::addSorted(table, [](Table* existing, Table* added) {
                return com::Atom::compare(existing->name(), added->name());
            });
        } catch (...) {
            table->release();
            throw;
        }
        table->release();  // the list holds it
    });
    // Every table exists before any definition is read, so bases and link targets are found
    // whatever the order of the chain.
    Tables::Iterate tables(this);
    while (Table* table = tables.next())
        table->load();
    // A table's records also hold the head and root columns of the cycles and suggests it owns.
    Tables::Iterate owners(this);
    while (Table* table = owners.next()) {
        Table::Cycles::Iterate cycles(table);
        while (Cycle* cycle = cycles.next())
            cycle->owner()->widen(cycle->headColumn());
        Table::Suggests::Iterate suggests(table);
        while (Suggest* suggest = suggests.next())
            suggest->owner()->widen(suggest->rootColumn());
    }
    // A derived table's records hold its base's columns too.
    Tables::Iterate derived(this);
    while (Table* table = derived.next())
        if (table->_basedOn)
            table->_sizeOfRecord = std::max(table->_sizeOfRecord, table->_basedOn->_sizeOfRecord);
}

void Schema::forceClose()
{
    _file.close();
    _header = nullptr;
    _sizeOfFile = 0;
}

void Schema::checkOpen() const
{
    if (!_header)
        throw e::Failure(ForceClosed);
}

com::Atom* Schema::atom(const Slot* record, int32_t column, com::Atom* table) const
{
    const int32_t indexOfAtom = slot(record, column);
    if (!(indexOfAtom >= 0 && indexOfAtom < _numberOfAtoms))
        damagedFile("indexOfAtom>=0 && indexOfAtom<_numberOfAtoms",
                    {addressOf(record), offsetOf(record, column), table});
    return _atoms[indexOfAtom];
}

namespace {

// The check a record address fails, or none.
const char* recordFault(uint32_t address, int32_t slots, uint32_t sizeOfFile)
{
    if (!(address > 0 && address < sizeOfFile))
        return "address>0 && address<_sizeOfFile";
    if (!(slots >= 0 && uint64_t(address) + 4 * uint64_t(slots) <= sizeOfFile))
        return "address+4*slots<=_sizeOfFile";
    return nullptr;
}

}  // namespace

const Slot* Schema::getRecord(uint32_t address, int32_t slots) const
{
    checkOpen();
    if (const char* check = recordFault(address, slots, _sizeOfFile))
        damagedFile(check, {address, address});
    return reinterpret_cast<const Slot*>(_header + address);
}

const Slot* Schema::recordAt(const Slot* from, int32_t column, int32_t slots, com::Atom* table) const
{
    const uint32_t address = static_cast<uint32_t>(slot(from, column));
    if (const char* check = recordFault(address, slots, _sizeOfFile))
        damagedFile(check, {addressOf(from), offsetOf(from, column), table});
    return reinterpret_cast<const Slot*>(_header + address);
}

const char* Schema::getString(uint32_t address) const
{
    checkOpen();
    if (address == 0)
        return "";
    if (!(address > 0 && address < _sizeOfFile))
        damagedFile("address>0 && address<_sizeOfFile", {address, address});
    const char* text = _header + address;
    if (!std::memchr(text, 0, _sizeOfFile - address))
        throw e::Failure(TextDoesNotEnd);
    return text;
}

uint32_t Schema::addressOf(const Slot* record) const
{
    checkOpen();
    return static_cast<uint32_t>(reinterpret_cast<const char*>(record) - _header);
}

int64_t Schema::offsetOf(const Slot* record, int32_t column) const
{
    const int64_t offset = int64_t(addressOf(record)) + 4 * int64_t(column);
    if (!(column >= 0 && offset + 4 <= _sizeOfFile))
        damagedFile("column>=0 && record+4*column+4<=_sizeOfFile", {addressOf(record), offset});
    return offset;
}

int32_t Schema::slot(const Slot* record, int32_t column) const
{
    offsetOf(record, column);
    return readSlot(record + column);
}

const char* Schema::textAt(const Slot* record, int32_t column) const
{
    const int64_t offset = offsetOf(record, column);
    const char* text = _header + offset;
    if (!std::memchr(text, 0, _sizeOfFile - offset))
        throw e::Failure(TextDoesNotEnd);
    return text;
}

template <class Match>
bool Schema::findTableWhere(Table*& table, Match match) const
{
    Tables::Iterate tables(this);
    while (Table* candidate = tables.next()) {
        if (match(candidate)) {
            table = candidate;
            return true;
        }
    }
    return false;
}

bool Schema::findTable(Table*& table, com::Atom* name) const
{
    return findTableWhere(table, [name](Table* candidate) { return candidate->name() == name; });
}

bool Schema::findTable(Table*& table, const char* name) const { return findTable(table, com::Atom::intern(name)); }

bool Schema::findTable(Table*& table, const Slot* definition) const
{
    return findTableWhere(table, [definition](Table* candidate) { return candidate->definition() == definition; });
}

Table* Schema::table(com::Atom* name) const
{
    Table* found = nullptr;
    if (!findTable(found, name)) {
        e::Failure failure("Table not found in catalogue schema");
        failure.add(" - Table: %s", com::Atom::text(name));
        throw failure;
    }
    return found;
}

Table* Schema::table(const char* name) const { return table(com::Atom::intern(name)); }

void Schema::dealloc()
{
    _system = nullptr;
    Tables::Iterate tables(this);
    while (Table* table = tables.next()) {
        table->Table::Cycles::removeAll();
        table->Table::Suggests::removeAll();
    }
    Tables::removeAll();
    forceClose();
    _atoms.reset();
    com::Object::dealloc();
}

}  // namespace cat
