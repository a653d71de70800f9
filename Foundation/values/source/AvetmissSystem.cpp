/*
 * Looks up AVETMISS systems and releases in two constant tables where a row's position is its
 * identity. A checked identity is stored as a number, and the text and state methods use it as an
 * index. Iterate follows the next links from row 0 until a row names itself. Positions and links
 * must agree, so a new last row needs the former last row's link changed too.
 */
#include "values/AvetmissSystem.h"

#include "core/comException.h"
#include "core/comInteger.h"

namespace avetmiss {

namespace {

// A claim row repeats the state number of the state it belongs to: APL has 1 like NSW, CSQ has 3
// like Qld. So state does not identify a row.
struct SystemRow {
    const char* code;
    const char* lowerName;
    const char* title;
    int state;
    bool claim;
    int next;
};

// Row 0 is the head: its next names the first identity. The last row names itself.
const SystemRow Systems[] = {
    {nullptr, nullptr, nullptr, 0, false, 1},
    {"NSW", "newSouthWales", "New South Wales", 1, false, 2},
    {"Vic", "victoria", "Victoria", 2, false, 3},
    {"Qld", "queensland", "Queensland", 3, false, 4},
    {"SA", "southAustralia", "South Australia", 4, false, 5},
    {"WA", "westernAustralia", "Western Australia", 5, false, 6},
    {"Tas", "tasmania", "Tasmania", 6, false, 7},
    {"NT", "northernTerritory", "Northern Territory", 7, false, 8},
    {"ACT", "australianCapitalTerritory", "Australian Capital Territory", 8, false, 9},
    {"NCVER", "NCVER", "NCVER", 9, false, 10},
    {"APL", "APL", "New South Wales APL", 1, true, 11},
    {"CSQ", "CSQ", "Queensland CSQ", 3, true, 12},
    {"RAPT", "RAPT", "Western Australia RAPT", 5, true, 13},
    {"BERT", "BERT", "Queensland BERT", 3, true, 14},
    {"eReporting", "eReporting", "New South Wales eReporting", 1, true, 14},
};

struct ReleaseRow {
    const char* code;
    const char* lowerName;
    const char* title;
    int next;
};

const ReleaseRow Releases[] = {
    {nullptr, nullptr, nullptr, 1},
    {"6.1", "release61", "Release 6.1", 2},
    {"7.0", "release70", "Release 7.0", 3},
    {"8.0", "release80", "Release 8.0", 3},
};

// One step along a table's next-links: gives the current identity, then moves on or finishes.
template <class Row>
bool step(const Row* rows, int& identity, bool& finished, int& out)
{
    // The flag is needed because the last row must be given out before the walk ends. Over
    // Releases the calls give 1, 2, 3 and then false; without it 3 would repeat forever.
    if (finished)
        return false;
    out = identity;
    const int next = rows[identity].next;
    if (next == identity)
        finished = true;
    else
        identity = next;
    return true;
}

const char* const SystemOutOfRange = "<AvetmissSystem>";
const char* const ReleaseOutOfRange = "<AvetmissRelease>";

}  // namespace

// First and Last are those of the class whose method uses the macro, so one test serves both
// classes.
#define IS_VALID(identity) ((identity) >= First && (identity) <= Last)

AvetmissSystem::AvetmissSystem(int identity) { setChecked(identity); }

// Tests before storing, so a refused number leaves the old identity in place.
void AvetmissSystem::setChecked(int identity)
{
    if (!IS_VALID(identity))
        throw e::Failure(com::String::formatted("Invalid <AvetmissSystem> #%d", identity));
    _identity = identity;
}

const char* AvetmissSystem::code() const { return isValid() ? Systems[_identity].code : SystemOutOfRange; }

const char* AvetmissSystem::title() const { return isValid() ? Systems[_identity].title : SystemOutOfRange; }

// An identity outside the table gives its number as text here, where code and title give a fixed
// marker.
const char* AvetmissSystem::lowerName() const
{
    return isValid() ? Systems[_identity].lowerName : com::integerText(_identity);
}

com::State AvetmissSystem::state() const { return isValid() ? com::State(Systems[_identity].state) : com::State(); }

// Asserts a valid identity, unlike state, which answers an invalid one with a default com::State.
int AvetmissSystem::stateValue() const
{
    COM_ASSERT(IS_VALID(_identity));
    return Systems[_identity].state;
}

bool AvetmissSystem::isClaim() const
{
    COM_ASSERT(IS_VALID(_identity));
    return Systems[_identity].claim;
}

AvetmissSystem::Iterate::Iterate() : _identity(Systems[0].next) {}

// At the end it returns false without touching out, which keeps the last system given.
bool AvetmissSystem::Iterate::next(AvetmissSystem& out)
{
    int identity = 0;
    if (!step(Systems, _identity, _finished, identity))
        return false;
    out.setIdentity(identity);
    return true;
}

AvetmissRelease::AvetmissRelease(int identity) { setChecked(identity); }

void AvetmissRelease::setChecked(int identity)
{
    if (!IS_VALID(identity))
        throw e::Failure(com::String::formatted("Invalid <AvetmissRelease> #%d", identity));
    _identity = identity;
}

const char* AvetmissRelease::code() const { return isValid() ? Releases[_identity].code : ReleaseOutOfRange; }

const char* AvetmissRelease::title() const { return isValid() ? Releases[_identity].title : ReleaseOutOfRange; }

const char* AvetmissRelease::lowerName() const
{
    return isValid() ? Releases[_identity].lowerName : com::integerText(_identity);
}

AvetmissRelease::Iterate::Iterate() : _identity(Releases[0].next) {}

bool AvetmissRelease::Iterate::next(AvetmissRelease& out)
{
    int identity = 0;
    if (!step(Releases, _identity, _finished, identity))
        return false;
    out.setIdentity(identity);
    return true;
}

}  // namespace avetmiss

#undef IS_VALID
