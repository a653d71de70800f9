// AVETMISS reporting systems and releases of the data standard.
//
// Each is one integer over a constant table compiled into the program; the numbers are what
// the database stores, so they never change. Systems: 1 to 8 the states' systems, 9 the
// national collection (NCVER), 10 to 14 the state claim systems. Releases: 1 to 3.
#pragma once

#include "core/comObject.h"
#include "values/comState.h"

namespace avetmiss {

class AvetmissSystem {
public:
    static constexpr int First = 1;
    static constexpr int Last = 14;

    AvetmissSystem() = default;
    // Starts at 0, then setChecked(identity).
    explicit AvetmissSystem(int identity);

    void clear() { _identity = 0; }
    void setIdentity(int identity) { _identity = identity; }
    // Stores 1 to 14; otherwise raises e::Failure "Invalid <AvetmissSystem> #%d".
    void setChecked(int identity);

    int identity() const { return _identity; }
    bool isValid() const { return _identity >= First && _identity <= Last; }
    const char* code() const;
    const char* title() const;
    // Outside 1 to 14: the identity as decimal text (a temporary text).
    const char* lowerName() const;
    // The state the system belongs to (9 for the national system); 0 when invalid.
    com::State state() const;
    // The integer of the state column; e::Assertion "IS_VALID(_identity)" when invalid.
    int stateValue() const;
    // e::Assertion "IS_VALID(_identity)" when invalid.
    bool isClaim() const;

    bool operator==(const AvetmissSystem& other) const { return _identity == other._identity; }

    class Iterate : public com::DisableCopying {
    public:
        Iterate();
        bool next(AvetmissSystem& out);

    private:
        int _identity;
        bool _finished = false;
    };

private:
    int _identity = 0;
};

class AvetmissRelease {
public:
    static constexpr int First = 1;
    static constexpr int Last = 3;

    AvetmissRelease() = default;
    explicit AvetmissRelease(int identity);

    void clear() { _identity = 0; }
    void setIdentity(int identity) { _identity = identity; }
    // Stores 1 to 3; otherwise raises e::Failure "Invalid <AvetmissRelease> #%d".
    void setChecked(int identity);

    int identity() const { return _identity; }
    bool isValid() const { return _identity >= First && _identity <= Last; }
    const char* code() const;
    const char* title() const;
    const char* lowerName() const;

    bool operator==(const AvetmissRelease& other) const { return _identity == other._identity; }

    class Iterate : public com::DisableCopying {
    public:
        Iterate();
        bool next(AvetmissRelease& out);

    private:
        int _identity;
        bool _finished = false;
    };

private:
    int _identity = 0;
};

}  // namespace avetmiss
