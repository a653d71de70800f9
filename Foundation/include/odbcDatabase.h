// One open ODBC data source: its environment, its connection string and a small pool of
// connections that never waits.
//
// Alter connections (auto-commit off, at most 4) run every change inside transactions; query
// connections (auto-commit on, at most 8) run reads. A connection is free when no command made
// on it is alive. A request beyond the limit fails with an assertion. Extra connections close
// again after an idle time that halves with their index (120 s for index 1 down to 1.875 s),
// one per request and only the last of its array.
#pragma once

#include <cstdint>

#include "comCritical.h"
#include "comObject.h"
#include "comString.h"

namespace odbc {

class Command;
class Connection;
class SignOn;

class Database : public com::Object {
public:
    static constexpr int AlterLimit = 4;
    static constexpr int QueryLimit = 8;

    // Each returns a new database, autoreleased, with one working query connection.
    static Database* open(com::Critical* critical, const com::String& connectionString,
                          const com::String& displayString);
    static Database* openSignOn(com::Critical* critical, SignOn* signOn);
    static Database* openAccess(com::Critical* critical, const char* path, const char* user,
                                const char* password);

    // Commands, autoreleased.
    Command* alterCommand();
    Command* queryCommand();
    Command* command(bool alter) { return alter ? alterCommand() : queryCommand(); }

    void setIdentityAffixes(const com::String& prefix, const com::String& suffix);
    void markSuspect();

    void* environment() const { return _environment; }
    const com::String& connectionString() const { return _connectionString; }
    const com::String& displayString() const { return _displayString; }
    com::Critical* critical() const { return _critical; }
    bool hasIdentityAffixes() const { return _hasIdentityAffixes; }
    const com::String& identityPrefix() const { return _identityPrefix; }
    const com::String& identitySuffix() const { return _identitySuffix; }
    SignOn* signOn() const { return _signOn; }
    int alterCount() const { return _alterCount; }
    int queryCount() const { return _queryCount; }
    Connection* alterConnection(int index) const;
    Connection* queryConnection(int index) const;

    void dealloc() override;

private:
    Database(com::Critical* critical, const com::String& connectionString, const com::String& displayString);
    static Database* openWith(com::Critical* critical, const com::String& connectionString,
                              const com::String& displayString, SignOn* signOn);
    Command* takeCommand(Connection** array, std::int32_t& count, int limit, bool alter);
    void closeIdle(Connection** array, std::int32_t& count, int chosen);
    Connection* makeConnection(bool alter);

    Connection* _alterArray[AlterLimit] = {};
    std::int32_t _alterCount = 0;
    com::String _connectionString;
    com::String _displayString;
    com::Critical* _critical;
    void* _environment = nullptr;
    com::String _identitySuffix;
    com::String _identityPrefix;
    bool _hasIdentityAffixes = false;
    Connection* _queryArray[QueryLimit] = {};
    std::int32_t _queryCount = 0;
    SignOn* _signOn = nullptr;
};

}  // namespace odbc
