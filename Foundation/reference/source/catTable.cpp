#include "reference/catTable.h"

#include <algorithm>

#include "core/comException.h"

namespace cat {

namespace {

template <class Child, class List>
bool findByName(const List* list, com::Atom* name, Child*& found)
{
    typename List::Iterate children(static_cast<const Table*>(list));
    while (Child* child = children.next()) {
        if (child->name() == name) {
            found = child;
            return true;
        }
    }
    return false;
}

// Children go before the first child whose name sorts after theirs, so of two with one name the one
// added first is found.
template <class Child>
int compareNames(Child* existing, Child* added)
{
    return com::Atom::compare(existing->name(), added->name());
}

// The failure of a look-up by name: "<What> not found in catalogue schema" with the table and the name.
[[noreturn]] void notFound(const char* what, com::Atom* table, com::Atom* name, const char* type = nullptr)
{
    e::Failure failure(com::String::formatted("%s not found in catalogue schema", what));
    failure.add(" - Table: %s", com::Atom::text(table));
    failure.add(" - %s: %s", what, com::Atom::text(name));
    if (type)
        failure.add(" - Type: %s", type);
    throw failure;
}

// Adds a new child (count 1) to a list, which then holds the only reference.
template <class List, class Child>
void addChild(List* list, Child* child)
{
    try {
        list->addSorted(child, compareNames<Child>);
    } catch (...) {
        child->release();
        throw;
    }
    child->release();
}

}  // namespace

Table::Table(com::Atom* name, const Slot* definition) : _definition(definition), _name(name) {}

void Table::dealloc()
{
    _basedOn = nullptr;
    Cycles::removeAll();
    Suggests::removeAll();
    Fields::removeAll();
    com::Object::dealloc();
}

void Table::load()
{
    COM_ASSERT(_definition);
    Schema* file = schema();
    const int32_t baseName = file->slot(_definition, 1);
    if (baseName != 0) {
        com::Atom* name = file->atom(_definition, 1, _name);
        Table* table = nullptr;
        if (!schema()->findTable(table, name))
            damagedFile("schema()->findTable(table, name)",
                        {file->addressOf(_definition), file->offsetOf(_definition, 1), _name});
        _basedOn = table;
        table->_isBase = true;
        COM_ASSERT(_basedOn->_definition);
        addFields(_basedOn->_definition, true);
    }
    addFields(_definition, false);
    addCycles();
    addSuggests();
}

int32_t Table::columnAt(const Slot* record, int32_t column, com::Atom* table) const
{
    // Columns come from the file: one that no record of it could hold is refused where it is read.
    Schema* file = schema();
    const int32_t value = file->slot(record, column);
    if (!(value >= 0 && uint32_t(value) < file->maximumChain()))
        damagedFile("column>=0 && column<_sizeOfFile/4",
                    {file->addressOf(record), file->offsetOf(record, column), table});
    return value;
}

// Every column given was refused where it was read from the file (columnAt) unless it fits.
void Table::widen(int32_t column) { _sizeOfRecord = std::max(_sizeOfRecord, column + 1); }

void Table::addFields(const Slot* definition, bool fromBase)
{
    Schema* file = schema();
    // The table whose definition holds the fields, named where one of them is damaged.
    com::Atom* owner = fromBase ? _basedOn->_name : _name;
    file->walkChain(definition, 3, 6, 5, owner, [&](const Slot* record) {
        com::Atom* name = file->atom(record, 0, owner);
        const int32_t kind = file->slot(record, 1);
        const int32_t column = columnAt(record, 4, owner);
        int32_t width = 0;
        Table* link = nullptr;
        if (kind == TypeCode) {
            width = file->slot(record, 2);
        } else if (kind == TypeLink) {
            Table* table = nullptr;
            if (!schema()->findTable(table, file->recordAt(record, 3, 1, owner)))
                damagedFile("schema()->findTable(table, getRecord(record[3].record))",
                            {file->addressOf(record), file->offsetOf(record, 3), owner});
            link = table;
        }
        Field* field = Field::make(name, column, kind, width, link);
        if (!field) {
            e::Failure failure("Invalid field type");
            failure.add(" - Table: %s", com::Atom::text(_name));
            if (fromBase)
                failure.add(" - Based On: %s", com::Atom::text(_basedOn->_name));
            failure.add(" - Field: %s", com::Atom::text(name));
            failure.add(" - Type: #%d", kind);
            throw failure;
        }
        addChild<Fields>(this, field);
        widen(column);
    });
}

Table* Table::ownerAt(const Slot* record) const
{
    Schema* file = schema();
    Table* owner = nullptr;
    if (!file->findTable(owner, file->recordAt(record, 1, 1, _name)))
        damagedFile("schema()->findTable(owner, getRecord(record[1].record))",
                    {file->addressOf(record), file->offsetOf(record, 1), _name});
    return owner;
}

void Table::addCycles()
{
    Schema* file = schema();
    file->walkChain(_definition, 4, 5, 4, _name, [&](const Slot* record) {
        Table* owner = ownerAt(record);
        const int32_t nextColumn = columnAt(record, 3, _name);
        const int32_t headColumn = columnAt(record, 2, _name);
        widen(nextColumn);
        addChild<Cycles>(this, new Cycle(file->atom(record, 0, _name), nextColumn, owner, headColumn));
    });
}

void Table::addSuggests()
{
    Schema* file = schema();
    file->walkChain(_definition, 5, 4, 3, _name, [&](const Slot* record) {
        Table* owner = ownerAt(record);
        const int32_t rootColumn = columnAt(record, 2, _name);
        addChild<Suggests>(this, new Suggest(file->atom(record, 0, _name), owner, rootColumn));
    });
}

// Look-ups

bool Table::findField(Field*& field, com::Atom* name) const { return findByName<Field, Fields>(this, name, field); }

bool Table::findField(Field*& field, const char* name) const { return findField(field, com::Atom::intern(name)); }

bool Table::findCycle(Cycle*& cycle, com::Atom* name) const { return findByName<Cycle, Cycles>(this, name, cycle); }

bool Table::findCycle(Cycle*& cycle, const char* name) const { return findCycle(cycle, com::Atom::intern(name)); }

bool Table::findSuggest(Suggest*& suggest, com::Atom* name) const
{
    return findByName<Suggest, Suggests>(this, name, suggest);
}

bool Table::findSuggest(Suggest*& suggest, const char* name) const
{
    return findSuggest(suggest, com::Atom::intern(name));
}

Field* Table::field(com::Atom* name) const
{
    Field* found = nullptr;
    if (!findField(found, name))
        notFound("Field", _name, name);
    return found;
}

Field* Table::field(const char* name) const { return field(com::Atom::intern(name)); }

Field* Table::field(com::Atom* name, Type kind) const
{
    Field* found = nullptr;
    if (!findField(found, name))
        notFound("Field", _name, name, typeName(kind));
    if (found->kind() != kind) {
        e::Failure failure("Field with different found in catalogue schema");
        failure.add(" - Table: %s", com::Atom::text(_name));
        failure.add(" - Field: %s", com::Atom::text(name));
        failure.add(" - Type: %s (found %s)", typeName(kind), typeName(found->kind()));
        throw failure;
    }
    return found;
}

Field* Table::field(const char* name, Type kind) const { return field(com::Atom::intern(name), kind); }

Atom* Table::atomField(const char* name) const { return static_cast<Atom*>(field(name, TypeAtom)); }

Boolean* Table::booleanField(const char* name) const { return static_cast<Boolean*>(field(name, TypeBoolean)); }

Code* Table::codeField(const char* name) const { return static_cast<Code*>(field(name, TypeCode)); }

Link* Table::linkField(const char* name) const { return static_cast<Link*>(field(name, TypeLink)); }

Number* Table::numberField(const char* name) const { return static_cast<Number*>(field(name, TypeNumber)); }

String* Table::stringField(const char* name) const { return static_cast<String*>(field(name, TypeString)); }

Cycle* Table::cycle(com::Atom* name) const
{
    Cycle* found = nullptr;
    if (!findCycle(found, name))
        notFound("Cycle", _name, name);
    return found;
}

Cycle* Table::cycle(const char* name) const { return cycle(com::Atom::intern(name)); }

Suggest* Table::suggest(com::Atom* name) const
{
    Suggest* found = nullptr;
    if (!findSuggest(found, name))
        notFound("Suggest", _name, name);
    return found;
}

Suggest* Table::suggest(const char* name) const { return suggest(com::Atom::intern(name)); }

// Positioning

void Table::position(uint32_t address, Table*& table)
{
    Schema* file = schema();
    table = this;
    _current = file->getRecord(address, _sizeOfRecord);
    if (!_isBase)
        return;
    // The record really belongs to the table whose definition its slot 0 names; when it names none,
    // only this table stands on it.
    const uint32_t definition = static_cast<uint32_t>(file->slot(_current, 0));
    if (definition == 0 || definition >= file->sizeOfFile())
        return;
    Table* concrete = nullptr;
    if (!file->findTable(concrete, file->getRecord(definition, 0)) || concrete == this)
        return;
    concrete->_current = file->getRecord(address, concrete->_sizeOfRecord);
    table = concrete;
}

bool Table::moveTo(uint32_t address)
{
    Table* table = nullptr;
    return moveTo(address, table);
}

bool Table::moveTo(uint32_t address, Table*& table)
{
    table = this;
    _current = nullptr;
    if (address == 0)
        return false;
    position(address, table);
    return true;
}

uint32_t Table::addressAt(int32_t column) const
{
    return _current ? static_cast<uint32_t>(schema()->slot(_current, column)) : 0;
}

bool Table::follow(int32_t column, Table* to)
{
    Table* table = nullptr;
    return follow(column, to, table);
}

bool Table::follow(int32_t column, Table* to, Table*& table)
{
    if (!to)
        throw e::Assertion("to", __FILE__, __LINE__);
    return to->moveTo(addressAt(column), table);
}

bool Table::moveToIfLast(uint32_t address, int32_t nextColumn)
{
    Table* table = nullptr;
    return moveToIfLast(address, nextColumn, table);
}

bool Table::moveToIfLast(uint32_t address, int32_t nextColumn, Table*& table)
{
    table = this;
    _current = nullptr;
    if (address == 0)
        return false;
    Schema* file = schema();
    if (file->slot(file->getRecord(address, _sizeOfRecord), nextColumn) != 0)
        return false;
    position(address, table);
    return true;
}

bool Table::followIfLast(int32_t column, int32_t nextColumn, Table* to)
{
    Table* table = nullptr;
    return followIfLast(column, nextColumn, to, table);
}

bool Table::followIfLast(int32_t column, int32_t nextColumn, Table* to, Table*& table)
{
    if (!to)
        throw e::Assertion("to", __FILE__, __LINE__);
    return to->moveToIfLast(addressAt(column), nextColumn, table);
}

Record* Table::record() { return com::autorelease(new Record(_current, this)); }

bool Table::setRecord(Record* record)
{
    if (!record)
        throw e::Assertion("record", __FILE__, __LINE__);
    if (_isBase)
        throw e::Assertion("!_isBase", __FILE__, __LINE__);
    Table* table = nullptr;
    return setRecord(record, table);
}

bool Table::setRecord(Record* record, Table*& table)
{
    if (!record)
        throw e::Assertion("record", __FILE__, __LINE__);
    table = this;
    if (record->table() != this || !record->record())
        return false;
    // The saved pointer is taken back through its address, so a closed file is noticed.
    Schema* file = schema();
    position(file->addressOf(record->record()), table);
    return true;
}

void Table::reset()
{
    if (this != schema()->system())
        _current = nullptr;
}

// Column readers

com::Atom* Table::atomAt(int32_t column) const { return _current ? schema()->atom(_current, column, _name) : nullptr; }

bool Table::booleanAt(int32_t column) const
{
    // The flag is the slot's first byte.
    return _current && (schema()->slot(_current, column) & 0xFF) != 0;
}

const char* Table::codeAt(int32_t column) const { return _current ? schema()->textAt(_current, column) : ""; }

int32_t Table::numberAt(int32_t column) const { return _current ? schema()->slot(_current, column) : 0; }

const char* Table::stringAt(int32_t column) const
{
    return _current ? schema()->getString(static_cast<uint32_t>(schema()->slot(_current, column))) : "";
}

const Slot* Table::linkAt(int32_t column) const
{
    return _current ? schema()->recordAt(_current, column, 1, _name) : nullptr;
}

const Slot* Table::getRecord(uint32_t address) const { return schema()->getRecord(address); }

// Record

Record::Record(const Slot* record, Table* table) : _record(record), _table(table) {}

void Record::dealloc()
{
    _table.clear();
    com::Object::dealloc();
}

bool Record::select() { return _table->setRecord(this); }

bool Record::select(Table*& table) { return _table->setRecord(this, table); }

}  // namespace cat
