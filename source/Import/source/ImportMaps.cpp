#include "Import/ImportMaps.h"

#include "core/comException.h"
#include "odbc/odbcBuffer.h"

namespace {

unsigned int importKeyOf(const odbc::Integer& key) { return static_cast<unsigned int>(key.value()); }

}  // namespace

ImportIdentities* ImportIdentities::create(const char* name) { return com::autorelease(new ImportIdentities(name)); }

bool ImportIdentities::add(unsigned int key, unsigned int identity) { return insert(key, identity); }

bool ImportIdentities::add(const odbc::Integer& key, unsigned int identity) { return add(importKeyOf(key), identity); }

void ImportIdentities::ensure(unsigned int key)
{
    if (!contains(key))
        insert(key, 0);
}

void ImportIdentities::ensure(const odbc::Integer& key) { ensure(importKeyOf(key)); }

bool ImportIdentities::find(unsigned int key, unsigned int& identity) const
{
    return adt::Map<unsigned int, unsigned int>::find(identity, key);
}

bool ImportIdentities::find(const odbc::Integer& key, unsigned int& identity) const
{
    return find(importKeyOf(key), identity);
}

unsigned int ImportIdentities::findAvailable(unsigned int key) const
{
    unsigned int identity = 0;
    const bool held = find(key, identity);
    if (held && identity != 0)
        return identity;
    e::Failure failure;
    failure.add(held ? "%s not available due to earlier error" : "%s not found!", _name);
    failure.add(" - Identity: %d", static_cast<int>(key));
    throw failure;
}

unsigned int ImportIdentities::findAvailable(const odbc::Integer& key) const { return findAvailable(importKeyOf(key)); }
