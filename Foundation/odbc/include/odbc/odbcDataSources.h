// The ODBC data sources the driver manager knows (unixODBC: the user's odbc.ini, then the
// system's), as one list sorted by name.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {

class DataSource : public com::Object {
public:
    DataSource(const com::String& name, const com::String& description, int32_t system);
    void dealloc() override;

    const com::String& name() const { return _name; }
    const com::String& description() const { return _description; }
    int32_t system() const { return _system; }
    bool isSystem() const { return _system != 0; }
    // The driver description of Firebird's ODBC driver, exactly.
    bool isFirebird() const;

    // The ODBC environment of one enumeration; freed with the query.
    class Query : public com::DisableCopying {
    public:
        Query();
        ~Query() override;
        void* environment() const { return _environment; }

    private:
        void* _environment = nullptr;
    };

    // Walks the data sources in name order (bytes compared, case counts; entries of equal
    // names in the order they came, user ones first). The enumeration runs on the first next.
    class Iterate : public com::DisableCopying {
    public:
        Iterate() = default;
        // withSystem: user data sources, then system ones. Without it, the system ones alone
        // when systemOnly, else the user ones alone.
        Iterate(bool systemOnly, bool withSystem) : _withSystem(withSystem), _systemOnly(systemOnly) {}
        ~Iterate() override;
        // The next entry, autoreleased and detached from the rest; false after the last.
        bool next(DataSource*& source);

    private:
        void enumerate();
        void insert(DataSource* source);

        bool _withSystem = true;
        bool _done = false;
        DataSource* _head = nullptr;
        bool _systemOnly = false;
    };

private:
    com::String _description;
    com::String _name;
    DataSource* _next = nullptr;
    int32_t _system;
};

}  // namespace odbc
