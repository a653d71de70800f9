// The state whose AVETMISS reporting rules an export follows: the eight states and
// territories (1 to 8) and NCVER, the national collection (9). 0 means none.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "values/AvetmissSystem.h"
#include "values/comState.h"

namespace avetmiss {

class AvetmissState {
public:
    enum Value { None = 0, NSW = 1, Vic = 2, Qld = 3, SA = 4, WA = 5, Tas = 6, NT = 7, ACT = 8, NCVER = 9 };

    AvetmissState() = default;
    // Starts at 0, then setChecked(value).
    explicit AvetmissState(int value);

    void clear() { _identity = 0; }
    void assign(const AvetmissState& other) { _identity = other._identity; }
    void setValue(int value) { _identity = value; }
    // Stores 1 to 9; anything else (0 included) raises e::Failure "Invalid <AvetmissState> #%d".
    void setChecked(int value);

    int value() const { return _identity; }
    bool isValid() const { return _identity >= 1 && _identity <= 9; }
    const char* code() const;
    const char* title() const;
    // Outside 1 to 9: the number as decimal text (a temporary text).
    const char* lowerCamelName() const;
    const char* upperCamelName() const;

    // Exact, case-sensitive matches walking 1 to 9; false and no change when none matches.
    bool setFromCode(const com::String& text);
    bool setFromUpperCamelName(const com::String& text);
    bool setFromLowerCamelName(const com::String& text);
    bool setFromTitle(const com::String& text);
    // A state 1 to 9 sets the same number; any other returns false and changes nothing.
    bool setFromState(const com::State& state);
    // Sets the state of a system (9 for the national one) and returns it;
    // e::Assertion "IS_VALID(_identity)" for an invalid system.
    AvetmissState& setFromSystem(const AvetmissSystem& system);

    // The com::State with the same number (NCVER gives Other); the state 0 when invalid.
    com::State toState() const;
    // The state's reporting system; e::Assertion "IS_VALID(_identity)" when invalid.
    AvetmissSystem system() const;

    bool operator==(const AvetmissState& other) const { return _identity == other._identity; }

    // By value: 1 to 9.
    class Iterate : public com::DisableCopying {
    public:
        Iterate();
        bool next(AvetmissState& out);

    private:
        int _next;
        bool _finished = false;
    };

    // By title: ACT, NCVER, NSW, NT, Qld, SA, Tas, Vic, WA.
    class IterateByTitle : public com::DisableCopying {
    public:
        IterateByTitle();
        bool next(AvetmissState& out);

    private:
        int _next;
        bool _finished = false;
    };

private:
    int _identity = 0;
};

}  // namespace avetmiss
