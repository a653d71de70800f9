/*
 * Maps a small integer to the codes and names of an Australian state or territory and back, and
 * lists the values in fixed orders. Rows holds the texts with the value as its index, rowOf is the
 * range-checked way to them, and lookUp searches them for a code or a name. Value 0 is both the
 * null state and the answer for text that matches nothing.
 */
#include "values/comState.h"

#include "core/comException.h"
#include "core/comInteger.h"

namespace com {

namespace {

struct Row {
    const char* code;
    const char* name;
    const char* upperCamelName;
    const char* avetmissCode;
};

// The position of a row is its value, so inserting or moving a row changes the value of others and
// breaks Scopes and the code lists below.
const Row Rows[] = {
    {"", "", "Null", ""},
    {"NSW", "New South Wales", "NewSouthWales", "01"},
    {"VIC", "Victoria", "Victoria", "02"},
    {"QLD", "Queensland", "Queensland", "03"},
    {"SA", "South Australia", "SouthAustralia", "04"},
    {"WA", "Western Australia", "WesternAustralia", "05"},
    {"TAS", "Tasmania", "Tasmania", "06"},
    {"NT", "Northern Territory", "NorthernTerritory", "07"},
    {"ACT", "Australian Capital Territory", "AustralianCapitalTerritory", "08"},
    {"Other", "Other", "Other", "09"},
};
const Row OverseasRow = {"Overseas", "Overseas", "Overseas", "99"};
const char* const OutOfRange = "<State>";

// The row of a table value (0 to 9 or 99), else null.
const Row* rowOf(int value)
{
    if (value >= 0 && value <= 9)
        return &Rows[value];
    if (value == 99)
        return &OverseasRow;
    return nullptr;
}

// The iteration orders: per scope its row count and the value of each row by code and by name.
struct ScopeTable {
    int rows;
    int order[10][2];
};
// The first column ascends by value and the second is alphabetical by name: 8, 1, 7 are Australian
// Capital Territory, New South Wales and Northern Territory. The {0, 0} pairs only fill the array
// and lie beyond the row count.
const ScopeTable Scopes[3] = {
    {8, {{1, 8}, {2, 1}, {3, 7}, {4, 3}, {5, 4}, {6, 6}, {7, 2}, {8, 5}, {0, 0}, {0, 0}}},
    {10, {{1, 8}, {2, 1}, {3, 7}, {4, 9}, {5, 99}, {6, 3}, {7, 4}, {8, 6}, {9, 2}, {99, 5}}},
    {10, {{1, 8}, {2, 1}, {3, 7}, {4, 9}, {5, 99}, {6, 3}, {7, 4}, {8, 6}, {9, 2}, {99, 5}}},
};

// Walks the Standard scope by code; the first value whose chosen text matches, else 0.
int lookUp(const char* text, const char* Row::*column)
{
    if (!text)
        return 0;
    const ScopeTable& table = Scopes[State::Standard];
    for (int i = 0; i < table.rows; ++i) {
        const int value = table.order[i][State::ByCode];
        if (String(rowOf(value)->*column).compareIgnoringCase(text) == 0)
            return value;
    }
    return 0;
}

}  // namespace

State::State(int value) { setChecked(value); }

// The test comes first, so a refused value leaves the state as it was.
void State::setChecked(int value)
{
    if (!rowOf(value))
        throw e::Failure(String::formatted("Invalid <State> #%d", value));
    _value = value;
}

const char* State::code() const
{
    const Row* row = rowOf(_value);
    return row ? row->code : OutOfRange;
}

const char* State::name() const
{
    const Row* row = rowOf(_value);
    return row ? row->name : OutOfRange;
}

const char* State::avetmissCode() const
{
    const Row* row = rowOf(_value);
    return row ? row->avetmissCode : OutOfRange;
}

// A value without a row gives its number as text here, not the "<State>" of the other getters.
const char* State::upperCamelName() const
{
    const Row* row = rowOf(_value);
    return row ? row->upperCamelName : integerText(_value);
}

// The null state cannot be set this way, since 0 from lookUp means no match; the old value then
// stays.
bool State::setFromCode(const char* text)
{
    const int value = lookUp(text, &Row::code);
    if (value == 0)
        return false;
    _value = value;
    return true;
}

// Two-letter codes need their underscore: "SA_" matches, "SA" does not. "NIL" succeeds and sets 0,
// and no entry leads to 99.
bool State::setFromThreeLetterCode(const char* text)
{
    static const struct {
        const char* code;
        int value;
    } Codes[] = {{"NIL", 0}, {"NAT", 9}, {"VIC", 2}, {"QLD", 3}, {"TAS", 6},
                 {"SA_", 4}, {"WA_", 5}, {"NT_", 7}, {"NSW", 1}, {"ACT", 8}};
    if (!text)
        return false;
    for (const auto& entry : Codes) {
        if (String(entry.code).compareIgnoringCase(text) == 0) {
            _value = entry.value;
            return true;
        }
    }
    return false;
}

int State::fromCode(const char* text) { return lookUp(text, &Row::code); }

int State::fromName(const char* text) { return lookUp(text, &Row::name); }

int State::fromAvetmissCode(const char* text)
{
    // The tests run left to right and stop at the terminating zero, so a short text is not read
    // past its end. "07" gives 7; "7" and "10" give 0.
    if (!text || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9' || text[2] != 0)
        return 0;
    return validValue((text[0] - '0') * 10 + (text[1] - '0'));
}

int State::validValue(int n)
{
    // As unsigned, a negative number becomes a large one, so a single comparison covers both ends
    // of 0 to 9.
    const unsigned u = unsigned(n);
    return (u <= 9 || u == 99) ? n : 0;
}

State::Iterate::Iterate(int by) : _scope(Standard), _by(by) { COM_ASSERT(by==ByCode || by==ByName); }

State::Iterate::Iterate(int scope, int by) : _scope(scope), _by(by)
{
    COM_ASSERT(scope>=Australian && scope<=Full);
    COM_ASSERT(by==ByCode || by==ByName);
}

// Each call gives one value and moves on; after the last row it returns false and leaves out
// unchanged.
bool State::Iterate::next(int& out)
{
    const ScopeTable& table = Scopes[_scope];
    if (_position >= table.rows)
        return false;
    out = table.order[_position++][_by];
    return true;
}

bool State::Iterate::next(State& out)
{
    int value = 0;
    if (!next(value))
        return false;
    out.setValue(value);
    return true;
}

}  // namespace com
