// The translation of an import's source keys into the rows it made, for one run: each map keeps
// one entry per source key, and a key whose record failed to import is kept with identity 0, so
// that a record depending on it fails "... not available due to earlier error" rather than
// "... not found!". A fault of the source is an e::Failure, never an assertion.
#pragma once

#include <cstdint>

#include "containers/adtMap.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Integer;
}

// Source keys to identities, with the name its messages give the kind ("Intake", "Course Folder").
class ImportIdentities : public adt::Map<unsigned int, unsigned int> {
public:
    static ImportIdentities* create(const char* name);
    explicit ImportIdentities(const char* name) : _name(name) {}

    const char* name() const { return _name; }
    // Stores the pair; false when the key is already held (the first stays).
    bool add(unsigned int key, unsigned int identity);
    bool add(const odbc::Integer& key, unsigned int identity);
    // Marks the key as seen but unavailable (identity 0), unless it is held.
    void ensure(unsigned int key);
    void ensure(const odbc::Integer& key);
    // False when absent, else true and the identity (0 included).
    bool find(unsigned int key, unsigned int& identity) const;
    bool find(const odbc::Integer& key, unsigned int& identity) const;
    // The identity; fails "%s not found!" or "%s not available due to earlier error", each with
    // " - Identity: %d".
    unsigned int findAvailable(unsigned int key) const;
    unsigned int findAvailable(const odbc::Integer& key) const;

private:
    const char* _name;
};
