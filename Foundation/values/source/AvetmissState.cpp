/*
 * Implements a value type for the numbers 1 to 9 over one constant table whose row index is the
 * state number. Texts, the matching system number and two iteration orders all come from that
 * table. The setters from text share one lookup and change the object only on a match. Conversions
 * to and from com::State carry the number across unchanged, so 9 is NCVER here and Other there.
 */
#include "values/AvetmissState.h"

#include "core/comException.h"
#include "core/comInteger.h"

namespace avetmiss {

namespace {

// nextByValue and nextByTitle are row indexes that form two linked lists through the table; a row
// that links to itself ends its list.
struct Row {
    const char* code;
    const char* lowerCamelName;
    const char* upperCamelName;
    const char* title;
    int system;
    int nextByValue;
    int nextByTitle;
};

// Row 0 holds null texts, so the table must be indexed only after a 1 to 9 check. By title the
// links run 8, 9, 1, 7, 3, 4, 6, 2, 5; a new or renamed row must be relinked in both orders.
const Row Rows[10] = {
    {nullptr, nullptr, nullptr, nullptr, 0, 0, 0},
    {"NSW", "newSouthWales", "NewSouthWales", "New South Wales", 1, 2, 7},
    {"Vic", "victoria", "Victoria", "Victoria", 2, 3, 5},
    {"Qld", "queensland", "Queensland", "Queensland", 3, 4, 4},
    {"SA", "southAustralia", "SouthAustralia", "South Australia", 4, 5, 6},
    {"WA", "westernAustralia", "WesternAustralia", "Western Australia", 5, 6, 5},
    {"Tas", "tasmania", "Tasmania", "Tasmania", 6, 7, 2},
    {"NT", "northernTerritory", "NorthernTerritory", "Northern Territory", 7, 8, 3},
    {"ACT", "australianCapitalTerritory", "AustralianCapitalTerritory", "Australian Capital Territory", 8, 9, 9},
    {"NCVER", "ncver", "NCVER", "NCVER", 9, 9, 1},
};
const char* const OutOfRange = "<AvetmissState>";
constexpr int FirstByValue = 1;
constexpr int FirstByTitle = 8;

bool isValidValue(int value) { return value >= 1 && value <= 9; }

// The first value 1 to 9 whose chosen text equals the given one exactly, else 0.
int lookUp(const com::String& text, const char* Row::*column)
{
    // Starts at 1 to skip the null texts of row 0, which leaves 0 free to mean no match.
    for (int value = 1; value <= 9; ++value)
        if (text.equalsText(Rows[value].*column))
            return value;
    return 0;
}

bool step(int& next, bool& finished, int Row::*link, AvetmissState& out)
{
    if (finished)
        return false;
    out.setValue(next);
    const int following = Rows[next].*link;
    // The last row is still delivered by this call; only the following call returns false, leaving
    // out untouched.
    if (following == next)
        finished = true;
    else
        next = following;
    return true;
}

}  // namespace

#define IS_VALID(identity) isValidValue(identity)

AvetmissState::AvetmissState(int value) { setChecked(value); }

void AvetmissState::setChecked(int value)
{
    // Raises before storing, so a failed call keeps the old number. 0 is refused too.
    if (!isValidValue(value))
        throw e::Failure(com::String::formatted("Invalid <AvetmissState> #%d", value));
    _identity = value;
}

const char* AvetmissState::code() const { return isValid() ? Rows[_identity].code : OutOfRange; }

const char* AvetmissState::title() const { return isValid() ? Rows[_identity].title : OutOfRange; }

const char* AvetmissState::lowerCamelName() const
{
    return isValid() ? Rows[_identity].lowerCamelName : com::integerText(_identity);
}

const char* AvetmissState::upperCamelName() const
{
    return isValid() ? Rows[_identity].upperCamelName : com::integerText(_identity);
}

namespace {

bool setFrom(int& identity, const com::String& text, const char* Row::*column)
{
    const int value = lookUp(text, column);
    if (value == 0)
        return false;
    identity = value;
    return true;
}

}  // namespace

bool AvetmissState::setFromCode(const com::String& text) { return setFrom(_identity, text, &Row::code); }

bool AvetmissState::setFromUpperCamelName(const com::String& text)
{
    return setFrom(_identity, text, &Row::upperCamelName);
}

bool AvetmissState::setFromLowerCamelName(const com::String& text)
{
    return setFrom(_identity, text, &Row::lowerCamelName);
}

bool AvetmissState::setFromTitle(const com::String& text) { return setFrom(_identity, text, &Row::title); }

bool AvetmissState::setFromState(const com::State& state)
{
    // Refuses 0 (None) and 99 (Overseas) and keeps the current number.
    if (!isValidValue(state.value()))
        return false;
    _identity = state.value();
    return true;
}

AvetmissState& AvetmissState::setFromSystem(const AvetmissSystem& system)
{
    setValue(system.stateValue());
    return *this;
}

com::State AvetmissState::toState() const
{
    com::State state;
    // An invalid number yields the default com::State, 0.
    if (isValid())
        state.setValue(_identity);
    return state;
}

AvetmissSystem AvetmissState::system() const
{
    // Needs a number from 1 to 9, since it indexes the table directly.
    COM_ASSERT(IS_VALID(_identity));
    AvetmissSystem system;
    system.setIdentity(Rows[_identity].system);
    return system;
}

AvetmissState::Iterate::Iterate() : _next(FirstByValue) {}

bool AvetmissState::Iterate::next(AvetmissState& out) { return step(_next, _finished, &Row::nextByValue, out); }

AvetmissState::IterateByTitle::IterateByTitle() : _next(FirstByTitle) {}

bool AvetmissState::IterateByTitle::next(AvetmissState& out) { return step(_next, _finished, &Row::nextByTitle, out); }

}  // namespace avetmiss

#undef IS_VALID
