// Australian states and territories, plus Other and Overseas.
//
// A com::State is one integer: 1 to 8 are the states and territories, 9 Other, 99 Overseas,
// 0 none. The texts are constants; out-of-range values answer with "<State>" (or, for the
// identifier form, the number as a temporary text) and never raise.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

class State {
public:
    enum Value {
        None = 0,
        NSW = 1,
        VIC = 2,
        QLD = 3,
        SA = 4,
        WA = 5,
        TAS = 6,
        NT = 7,
        ACT = 8,
        Other = 9,
        Overseas = 99
    };
    enum Scope { Australian = 0, Standard = 1, Full = 2 };
    enum Order { ByCode = 0, ByName = 1 };

    State() = default;
    // Starts at 0, then setChecked(value).
    explicit State(int value);

    void clear() { _value = 0; }
    void assign(const State& other) { _value = other._value; }
    State copyValue(const State& other)
    {
        _value = other._value;
        return *this;
    }
    void setValue(int value) { _value = value; }
    void setValueUnchecked(int value) { _value = value; }
    // Stores 0 to 9 or 99; any other value raises e::Failure "Invalid <State> #%d".
    void setChecked(int value);

    int value() const { return _value; }
    const char* code() const;
    const char* name() const;
    const char* avetmissCode() const;
    const char* upperCamelName() const;
    bool isValid() const { return (_value >= 1 && _value <= 9) || _value == 99; }
    bool isAustralian() const { return _value >= 1 && _value <= 8; }

    // Case-insensitive lookups; false (and no change) when nothing matches.
    bool setFromCode(const char* text);
    bool setFromCode(const String& text) { return setFromCode(text.cString()); }
    bool setFromThreeLetterCode(const char* text);
    bool setFromThreeLetterCode(const String& text) { return setFromThreeLetterCode(text.cString()); }

    static int fromCode(const char* text);
    static int fromCode(const String& text) { return fromCode(text.cString()); }
    static int fromName(const char* text);
    static int fromName(const String& text) { return fromName(text.cString()); }
    // Exactly two digits naming 0 to 9 or 99; anything else gives 0.
    static int fromAvetmissCode(const char* text);
    static int fromAvetmissCode(const String& text) { return fromAvetmissCode(text.cString()); }
    static int validValue(int n);

    bool operator==(const State& other) const { return _value == other._value; }

    class Iterate : public DisableCopying {
    public:
        // The Standard scope.
        explicit Iterate(int by);
        Iterate(int scope, int by);
        bool next(State& out);
        bool next(int& out);

    private:
        int _position = 0;
        int _scope;
        int _by;
    };

private:
    int _value = 0;
};

}  // namespace com
