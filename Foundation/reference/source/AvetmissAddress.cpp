#include "reference/AvetmissAddress.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace avetmiss {

// Not in the anonymous namespace: AvetmissAddress::Parser, a class with external linkage, holds
// a pointer to one.
namespace avetmiss_address {

struct Keyword {
    const char* name;  // as messages show it
    int kind;  // 1 nothing follows, nothing precedes; 2 a number follows, nothing precedes; 3 a number
        // follows and a street address may precede (not postal)
};

}  // namespace avetmiss_address

namespace {

using std::string;
using std::string_view;

constexpr const char* NotSpecified = "Not specified";

// The word lists. Every match ignores letter case and stands on whole words.

constexpr avetmiss_address::Keyword Keywords[] = {
    {"CARE PO", 1},
    {"CARE OF POST OFFICE", 1},
    {"CMA", 1},
    {"CMB", 1},
    {"CPA", 1},
    {"COMMUNITY MAIL AGENT", 1},
    {"COMMUNITY MAIL BAG", 1},
    {"COMMUNITY POSTAL AGENT", 1},
    {"POSTE RESTANTE", 1},
    {"GPO BOX", 2},
    {"LOCKED BAG", 2},
    {"LOCKED MAIL BAG SERVICE", 2},
    {"PO BOX", 2},
    {"POST OFFICE BOX", 2},
    {"PRIVATE BAG", 2},
    {"PRIVATE MAIL BAG SERVICE", 2},
    {"MAIL SERVICE", 3},
    {"MS", 3},
    {"RMB", 3},
    {"RMS", 3},
    {"ROADSIDE DELIVERY", 3},
    {"ROADSIDE MAIL BAG", 3},
    {"ROADSIDE MAIL BOX", 3},
    {"ROADSIDE MAIL SERVICE", 3},
    {"RSD", 3},
};

// PO box spellings that are replaced by "PO Box"; PO and BOX apart by two spaces or more are one too.
constexpr const char* PoBoxVariants[] = {"POBOX",    "PO.BOX",  "PO. BOX", "P O BOX",  "P O.BOX",
                                         "P O. BOX", "P.O BOX", "P.O.BOX", "P.O. BOX", "P. O BOX"};

constexpr const char* StreetTypes[] = {
    "ACCESS",    "ACCS",        "ALLEY",        "ALLEYWAY",    "ALLY",         "ALWY",      "AMBL",      "AMBLE",
    "ANCG",      "ANCHORAGE",   "APP",          "APPROACH",    "ARC",          "ARCADE",    "ART",       "ARTERY",
    "AVE",       "AVENUE",      "BASIN",        "BASN",        "BCH",          "BDGE",      "BDWY",      "BEACH",
    "BEND",      "BLK",         "BLOCK",        "BOULEVARD",   "BRACE",        "BRAE",      "BRCE",      "BREAK",
    "BRIDGE",    "BRK",         "BROADWAY",     "BROW",        "BVD",          "BYPA",      "BYPASS",    "BYWAY",
    "BYWY",      "CAUS",        "CAUSEWAY",     "CCT",         "CDS",          "CENTRE",    "CENTREWAY", "CH",
    "CHASE",     "CIR",         "CIRCLE",       "CIRCLET",     "CIRCUIT",      "CIRCUS",    "CL",        "CLDE",
    "CLOSE",     "CLT",         "CMMN",         "CNR",         "CNWY",         "COLONNADE", "COMMON",    "CON",
    "CONCOURSE", "COPSE",       "CORNER",       "CORSO",       "COURT",        "COURTYARD", "COVE",      "COWY",
    "CPS",       "CRCS",        "CRD",          "CRES",        "CRESCENT",     "CREST",     "CROSS",     "CROSSING",
    "CROSSROAD", "CROSSWAY",    "CRSG",         "CRSS",        "CRST",         "CRUISEWAY", "CSO",       "CT",
    "CTR",       "CTTG",        "CTYD",         "CUL-DE-SAC",  "CUTTING",      "CUWY",      "DALE",      "DELL",
    "DEVIATION", "DEVN",        "DIP",          "DISTRIBUTOR", "DR",           "DRIVE",     "DRIVEWAY",  "DRWY",
    "DSTR",      "EDGE",        "ELB",          "ELBOW",       "END",          "ENT",       "ENTRANCE",  "ESP",
    "ESPLANADE", "EST",         "ESTATE",       "EXP",         "EXPRESSWAY",   "EXTENSION", "EXTN",      "FAIRWAY",
    "FAWY",      "FIRE",        "FIRETRAIL",    "FITR",        "FLAT",         "FOLLOW",    "FOLW",      "FOOTWAY",
    "FORESHORE", "FORM",        "FORMATION",    "FREEWAY",     "FRNT",         "FRONT",     "FRONTAGE",  "FRTG",
    "FSHR",      "FTRK",        "FTWY",         "FWY",         "GAP",          "GARDEN",    "GARDENS",   "GATE",
    "GATES",     "GDN",         "GDNS",         "GLADE",       "GLD",          "GLEN",      "GLY",       "GR",
    "GRA",       "GRANGE",      "GREEN",        "GRN",         "GRND",         "GROUND",    "GROVE",     "GTE",
    "GTES",      "GULLY",       "HEIGHTS",      "HIGHROAD",    "HIGHWAY",      "HILL",      "HRD",       "HTS",
    "HWY",       "INTERCHANGE", "INTERSECTION", "INTG",        "INTN",         "JNC",       "JUNCTION",  "KEY",
    "LANDING",   "LANE",        "LANEWAY",      "LDG",         "LEES",         "LINE",      "LINK",      "LITTLE",
    "LKT",       "LNWY",        "LOOKOUT",      "LOOP",        "LOWER",        "LT",        "LWR",       "MALL",
    "MEANDER",   "MEW",         "MEWS",         "MNDR",        "MOTORWAY",     "MOUNT",     "MT",        "MWY",
    "NOOK",      "OTLK",        "OUTLOOK",      "PARADE",      "PARK",         "PARKLANDS", "PARKWAY",   "PART",
    "PASS",      "PATH",        "PATHWAY",      "PDE",         "PHWY",         "PIAZ",      "PIAZZA",    "PKLD",
    "PKT",       "PKWY",        "PL",           "PLACE",       "PLAT",         "PLATEAU",   "PLAZA",     "PLZA",
    "PNT",       "POCKET",      "POINT",        "PORT",        "PROM",         "PROMENADE", "QDGL",      "QDRT",
    "QUAD",      "QUADRANGLE",  "QUADRANT",     "QUAY",        "QUAYS",        "QY",        "QYS",       "RAMBLE",
    "RAMP",      "RANGE",       "RCH",          "RD",          "RDGE",         "RDS",       "RDSD",      "RDWY",
    "REACH",     "RES",         "RESERVE",      "REST",        "RETREAT",      "RGWY",      "RIDE",      "RIDGE",
    "RIDGEWAY",  "RIGHT",       "RING",         "RISE",        "RIVER",        "RIVERWAY",  "RIVIERA",   "RMBL",
    "RND",       "RNDE",        "RNGE",         "ROAD",        "ROADS",        "ROADSIDE",  "ROADWAY",   "RONDE",
    "ROSEBOWL",  "ROTARY",      "ROUND",        "ROUTE",       "ROW",          "ROWY",      "RSBL",      "RTE",
    "RTT",       "RTY",         "RUE",          "RUN",         "RVR",          "RVRA",      "RVWY",      "SBWY",
    "SDNG",      "SERVICE",     "SHWY",         "SIDING",      "SLOPE",        "SLPE",      "SND",       "SOUND",
    "SPUR",      "SQ",          "SQUARE",       "ST",          "STAIRS",       "STATE",     "STEPS",     "STPS",
    "STRA",      "STRAND",      "STREET",       "STRIP",       "STRP",         "STRS",      "SUBWAY",    "SWY",
    "TARN",      "TCE",         "TERRACE",      "THOR",        "THOROUGHFARE", "TKWY",      "TLWY",      "TOLLWAY",
    "TOP",       "TOR",         "TOWERS",       "TRACK",       "TRAIL",        "TRAILER",   "TRI",       "TRIANGLE",
    "TRK",       "TRL",         "TRLR",         "TRUNKWAY",    "TURN",         "TWRS",      "UNDERPASS", "UPAS",
    "UPPER",     "UPR",         "VALE",         "VDCT",        "VIADUCT",      "VIEW",      "VILLAS",    "VISTA",
    "VLLS",      "VSTA",        "WADE",         "WALK",        "WALKWAY",      "WATERS",    "WAY",       "WHARF",
    "WHRF",      "WKWY",        "WYND",         "YARD"};

constexpr const char* StreetSuffixes[] = {"CENTRAL",    "CN", "EAST",       "E",  "EXTENSION",  "EX", "LOWER", "LR",
                                          "NORTH",      "N",  "NORTH EAST", "NE", "NORTH WEST", "NW", "SOUTH", "S",
                                          "SOUTH EAST", "SE", "SOUTH WEST", "SW", "UPPER",      "UP", "WEST",  "W"};

struct Misspelling {
    const char* wrong;
    const char* correction;
};
constexpr Misspelling Misspellings[] = {
    {"RAD", "RD or ROAD"},    {"DVE", "DR or DRIVE"},       {"DRV", "DR or DRIVE"},     {"AWE", "AVE or AVENUE"},
    {"CLS", "CL or CLOSE"},   {"CRT", "CT or COURT"},       {"GRV", "GR or GROVE"},     {"RIAD", "ROAD"},
    {"ORAD", "ROAD"},         {"BLVD", "BVD or BOULEVARD"}, {"HWAY", "HWY or HIGHWAY"}, {"ROAFD", "ROAD"},
    {"STREE", "STREET"},      {"STEET", "STREET"},          {"DIRVE", "DRIVE"},         {"CRESENT", "CRESCENT"},
    {"CRSECENT", "CRESCENT"}, {"ESPLENADE", "ESPLANADE"}};

constexpr const char* FlatTypes[] = {
    "B",         "F",         "G",          "L",           "M",       "U",        "MB",        "SE",        "WE",
    "LG",        "UG",        "FL",         "SL",          "RM",      "FY",       "HSE",       "OFF",       "KSK",
    "DUP",       "APT",       "STU",        "VLLA",        "CTGE",    "ROOM",     "TNHS",      "PTHS",      "FLAT",
    "UNIT",      "MSNT",      "VILLA",      "HOUSE",       "SUITE",   "KIOSK",    "LEVEL",     "STALL",     "FLOOR",
    "OFFICE",    "STUDIO",    "DUPLEX",     "COTTAGE",     "FACTORY", "BASEMENT", "MEZZANINE", "WAREHOUSE", "TOWNHOUSE",
    "PENTHOUSE", "APARTMENT", "MAISONETTE", "MARINE BERTH"};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool sameIgnoringCase(string_view a, string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

string upperCase(string_view text)
{
    string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

bool holdsDigit(string_view text)
{
    for (char c : text)
        if (isDigit(c))
            return true;
    return false;
}

bool wordStartsAt(string_view line, size_t at) { return at == 0 || line[at - 1] == ' '; }
bool wordEndsAt(string_view line, size_t at) { return at == line.size() || line[at] == ' '; }

// The start of the last word of `text` (after its last space).
size_t lastWordStart(string_view text)
{
    const size_t space = text.rfind(' ');
    return space == string_view::npos ? 0 : space + 1;
}

// The text before `at` without the one space that separates it from what follows.
string_view before(string_view text, size_t at)
{
    return at > 0 && text[at - 1] == ' ' ? text.substr(0, at - 1) : text.substr(0, at);
}

// The length of the longest phrase of `list` with which `text` ends as whole words (0 for none).
template <size_t N>
size_t endsWithPhrase(string_view text, const char* const (&list)[N])
{
    size_t longest = 0;
    for (const char* phrase : list) {
        const size_t length = std::strlen(phrase);
        if (length > longest && length <= text.size() && wordStartsAt(text, text.size() - length) &&
            sameIgnoringCase(text.substr(text.size() - length), phrase))
            longest = length;
    }
    return longest;
}

// A name word: letters, apostrophes, hyphens, full stops and ampersands.
bool isNameWord(string_view word)
{
    if (word.empty())
        return false;
    for (char c : word)
        if (!isLetter(c) && c != '\'' && c != '-' && c != '.' && c != '&')
            return false;
    return true;
}

// Digits directly followed by ST, ND, RD or TH: 1ST, 22ND, 3RD, 12TH.
bool isOrdinal(string_view word)
{
    size_t digits = 0;
    while (digits < word.size() && isDigit(word[digits]))
        ++digits;
    if (digits == 0 || word.size() != digits + 2)
        return false;
    const string_view tail = word.substr(digits);
    return sameIgnoringCase(tail, "ST") || sameIgnoringCase(tail, "ND") || sameIgnoringCase(tail, "RD") ||
        sameIgnoringCase(tail, "TH");
}

// The start of a number token (digits, then letters: 12, 12A, 2ND) that ends at `end`; npos when
// there is none.
size_t numberTokenBefore(string_view text, size_t end)
{
    size_t at = end;
    while (at > 0 && isLetter(text[at - 1]))
        --at;
    const size_t letters = at;
    while (at > 0 && isDigit(text[at - 1]))
        --at;
    return at == letters ? string_view::npos : at;
}

// Where a number may start: the text's start, or after a space, slash, comma or hyphen.
bool numberMayStartAt(string_view text, size_t at)
{
    return at == 0 || text[at - 1] == ' ' || text[at - 1] == '/' || text[at - 1] == ',' || text[at - 1] == '-';
}

}  // namespace

// The state of one parse: the address it fills and the messages it adds.
class AvetmissAddress::Parser {
public:
    Parser(AvetmissAddress& address, int kind) : _address(address), _kind(kind) {}

    void parseOne(string line);
    void parseTwo(string line1, string line2);
    void checkLengths();

    // A spelt-out PO box in the line becomes "PO Box", once.
    void replacePoBox(string& line);

private:
    struct Found {
        const avetmiss_address::Keyword* keyword = nullptr;
        size_t at = 0;
        string before;  // the text before the keyword, without the separating space
    };

    void error(const com::String& text) { _address._errors.append(text); }
    void warning(const com::String& text) { _address._warnings.append(text); }

    std::optional<Found> findKeyword(string_view line);
    void streetAddress(string_view text);
    // Each takes its part from the end of `text` and answers what precedes it.
    bool takeStreetName(string_view text, string& rest);
    string takeStreetNumber(string_view text);
    bool takeFlatUnit(string_view text, string& rest);
    void setBuildingName(string_view text);
    void addFlatUnit(string_view designation);

    AvetmissAddress& _address;
    int _kind;
};

void AvetmissAddress::Parser::replacePoBox(string& line)
{
    for (size_t at = 0; at < line.size(); ++at) {
        if (!wordStartsAt(line, at))
            continue;
        size_t length = 0;
        for (const char* variant : PoBoxVariants) {
            const size_t n = std::strlen(variant);
            if (at + n <= line.size() && sameIgnoringCase(string_view(line).substr(at, n), variant) &&
                wordEndsAt(line, at + n))
                length = n;
        }
        // PO and BOX two spaces apart or more; one space is the accepted form.
        if (length == 0 && at + 2 <= line.size() && sameIgnoringCase(string_view(line).substr(at, 2), "PO")) {
            size_t box = at + 2;
            while (box < line.size() && line[box] == ' ')
                ++box;
            if (box - (at + 2) >= 2 && box + 3 <= line.size() &&
                sameIgnoringCase(string_view(line).substr(box, 3), "BOX") && wordEndsAt(line, box + 3))
                length = box + 3 - at;
        }
        if (length > 0) {
            const string variant = upperCase(string_view(line).substr(at, length));
            line.replace(at, length, "PO Box");
            warning(com::String::formatted("Replace %s with PO BOX", variant.c_str()));
            return;
        }
    }
}

// The first keyword that starts a word and is followed by a space or the line's end. The delivery
// box becomes the text from the keyword on; what follows the keyword is checked by its kind.
std::optional<AvetmissAddress::Parser::Found> AvetmissAddress::Parser::findKeyword(string_view line)
{
    for (size_t at = 0; at < line.size(); ++at) {
        if (!wordStartsAt(line, at))
            continue;
        for (const avetmiss_address::Keyword& keyword : Keywords) {
            const size_t n = std::strlen(keyword.name);
            if (at + n > line.size() || !sameIgnoringCase(line.substr(at, n), keyword.name) ||
                !wordEndsAt(line, at + n))
                continue;
            Found found;
            found.keyword = &keyword;
            found.at = at;
            found.before = string(before(line, at));
            _address._deliveryBox = com::String(line.data() + at, int(line.size() - at));
            size_t after = at + n;
            while (after < line.size() && line[after] == ' ')
                ++after;
            if (keyword.kind == 1) {
                _address._postal = true;
                if (after < line.size())
                    warning(com::String::formatted("Unexpected after %s", keyword.name));
            } else {
                size_t end = after;
                while (end < line.size() && (isLetter(line[end]) || isDigit(line[end])))
                    ++end;
                if (!holdsDigit(line.substr(after, end - after))) {
                    error(com::String::formatted("Expected number after %s", keyword.name));
                } else {
                    while (end < line.size() && line[end] == ' ')
                        ++end;
                    if (end < line.size())
                        warning(com::String::formatted("Unexpected after %s number", keyword.name));
                }
                if (keyword.kind == 2)
                    _address._postal = true;
            }
            return found;
        }
    }
    return std::nullopt;
}

void AvetmissAddress::Parser::parseOne(string line)
{
    if (line.empty()) {
        error("Address line(s) are empty");
        return;
    }
    const std::optional<Found> found = findKeyword(line);
    if (!found) {
        streetAddress(line);
    } else if (found->keyword->kind == 3) {
        if (!found->before.empty())
            streetAddress(found->before);
    } else if (!found->before.empty()) {
        error(com::String::formatted("Unexpected before %s", found->keyword->name));
    }
}

void AvetmissAddress::Parser::parseTwo(string line1, string line2)
{
    if (const std::optional<Found> first = findKeyword(line1)) {
        error(com::String::formatted("Unexpected line after %s", first->keyword->name));
        if (first->keyword->kind == 3) {
            if (!first->before.empty())
                streetAddress(first->before);
        } else if (!first->before.empty()) {
            error(com::String::formatted("Unexpected before %s", first->keyword->name));
        }
        return;
    }
    string street = line2;
    if (const std::optional<Found> second = findKeyword(line2)) {
        if (second->keyword->kind != 3) {
            if (!second->before.empty())
                error(com::String::formatted("Unexpected before %s", second->keyword->name));
            error(com::String::formatted("Unexpected line before %s", second->keyword->name));
            return;
        }
        if (second->before.empty()) {
            streetAddress(line1);
            return;
        }
        street = second->before;
    }
    // The second line must close with the street; before it, at most flat/unit details.
    string left;
    if (takeStreetName(street, left)) {
        left = takeStreetNumber(left);
        string building;
        if (left.empty()) {
            if (!takeFlatUnit(line1, building))
                building = line1;
            setBuildingName(building);
            return;
        }
        string beforeFlat;
        if (takeFlatUnit(left, beforeFlat) && beforeFlat.empty()) {
            if (takeFlatUnit(line1, building)) {
                error("Flat/unit details are spread across two lines");
                setBuildingName(building);
            } else {
                setBuildingName(line1);
            }
            return;
        }
        // More than flat/unit details before the street: they go back to the name below.
        _address._flatUnit.clear();
    } else {
        left = street;
    }
    string joined = line1;
    if (!left.empty())
        joined += " " + left;
    _address._buildingName = com::String(joined.data(), int(joined.size()));
    error("Building/propoerty name is spread across two lines");
}

// Street name from the end, then street number, then flat/unit details; what is left names the
// building. Without a street name the whole text names the building.
void AvetmissAddress::Parser::streetAddress(string_view text)
{
    string rest;
    if (!takeStreetName(text, rest)) {
        setBuildingName(text);
        return;
    }
    rest = takeStreetNumber(rest);
    if (rest.empty())
        return;
    string building;
    if (!takeFlatUnit(rest, building))
        building = rest;
    if (!building.empty())
        setBuildingName(building);
}

bool AvetmissAddress::Parser::takeStreetName(string_view text, string& rest)
{
    const size_t last = lastWordStart(text);
    const string_view lastWord = text.substr(last);
    // Where the street type begins (npos: unknown), and the word that stands for it in the name.
    size_t typeStart = string_view::npos;
    string typeWord(lastWord);  // the last word, or the correction of a misspelt type
    for (const Misspelling& misspelling : Misspellings)
        if (sameIgnoringCase(lastWord, misspelling.wrong)) {
            warning(com::String::formatted("Spelling mistake in street type %s should be %s",
                                           upperCase(lastWord).c_str(), misspelling.correction));
            const char* space = std::strrchr(misspelling.correction, ' ');
            typeWord = space ? space + 1 : misspelling.correction;
            typeStart = last;
        }
    if (typeStart == string_view::npos) {
        if (endsWithPhrase(text, StreetTypes) == lastWord.size()) {
            typeStart = last;
        } else {
            // A type and one suffix (of one word or two): NORTH EAST is tried as well as EAST.
            for (const char* suffix : StreetSuffixes) {
                const size_t length = std::strlen(suffix);
                if (length + 2 > text.size() || !wordStartsAt(text, text.size() - length) ||
                    !sameIgnoringCase(text.substr(text.size() - length), suffix))
                    continue;
                const string_view head = text.substr(0, text.size() - length - 1);
                const size_t type = lastWordStart(head);
                const size_t typeLength = endsWithPhrase(head, StreetTypes);
                if (typeLength > 0 && typeLength == head.size() - type) {
                    typeStart = type;
                    break;
                }
            }
        }
    }
    const bool known = typeStart != string_view::npos;
    if (!known) {
        // An unlisted word may still close a name; a number cannot.
        if (!isNameWord(lastWord))
            return false;
        typeStart = last;
    }
    // Extend the name to the left over name words, each one space from the next.
    size_t start = typeStart;
    size_t restEnd = string_view::npos;  // where the text left before the name ends, when not at start - 1
    while (start >= 2 && text[start - 1] == ' ' && text[start - 2] != ' ') {
        const size_t wordStart = lastWordStart(text.substr(0, start - 1));
        const string_view word = text.substr(wordStart, start - 1 - wordStart);
        if (isNameWord(word)) {
            start = wordStart;
            continue;
        }
        if (isOrdinal(word)) {
            // 12 2ND AVENUE: the ordinal opens the name; at the very start it is the number.
            if (wordStart > 0)
                start = wordStart;
            break;
        }
        size_t letters = word.size();
        while (letters > 0 && isLetter(word[letters - 1]))
            --letters;
        if (word.size() - letters >= 3 && letters > 0 && isDigit(word[letters - 1])) {
            warning("Missing space between street number and name");
            start = wordStart + letters;
            restEnd = start;
        }
        break;
    }
    if (!known)
        warning("Unknown street type (and suffix)");
    // A misspelt type is the last word; the name ends with its correction instead.
    string name(text.substr(start, last - start));
    name += typeWord;
    _address._streetName = com::String(name.data(), int(name.size()));
    rest = restEnd != string_view::npos ? string(text.substr(0, restEnd)) : string(before(text, start));
    return true;
}

// Accepted at the end: 12, 12A, 12-14 (spaces around the hyphen or not), LOT 12, BLOCK 12; after a
// slash the part before stays for the flat/unit details. A number right after a flat/unit type word
// is that flat's number, not the street's.
string AvetmissAddress::Parser::takeStreetNumber(string_view text)
{
    size_t start = numberTokenBefore(text, text.size());
    if (start == string_view::npos || !numberMayStartAt(text, start))
        return string(text);
    // A range: spaces, a hyphen, spaces, and a first number.
    size_t at = start;
    while (at > 0 && text[at - 1] == ' ')
        --at;
    if (at > 0 && text[at - 1] == '-') {
        size_t first = at - 1;
        while (first > 0 && text[first - 1] == ' ')
            --first;
        const size_t from = numberTokenBefore(text, first);
        if (from != string_view::npos && numberMayStartAt(text, from) && (from == 0 || text[from - 1] != '-'))
            start = from;
    }
    bool lot = false;
    if (start >= 2 && text[start - 1] == ' ') {
        const string_view head = text.substr(0, start - 1);
        const size_t word = lastWordStart(head);
        if (sameIgnoringCase(head.substr(word), "LOT") || sameIgnoringCase(head.substr(word), "BLOCK")) {
            start = word;
            lot = true;
        }
    }
    if (!lot && start >= 2 && text[start - 1] == ' ' && endsWithPhrase(text.substr(0, start - 1), FlatTypes) > 0) {
        warning("Street number missing (detected as a Flat/unit number)");
        warning("Use comma before number to force as a Street number");
        return string(text);
    }
    _address._streetNumber = com::String(text.data() + start, int(text.size() - start));
    if (start > 0 && text[start - 1] == '/')
        return string(text.substr(0, start));
    return string(before(text, start));
}

// A designation at the end: an optional flat/unit type word and a token of letters and digits that
// holds a digit (5, 5A, A5, G01, UNIT 5, UNIT5, LEVEL 3), a number before FLOOR (2ND FLOOR), or
// FLOOR, GROUND FLOOR or HOUSE alone; it may end with "/" or ",".
bool AvetmissAddress::Parser::takeFlatUnit(string_view text, string& rest)
{
    // The tail the designation may end with: a space, a comma, a slash, in this order.
    size_t end = text.size();
    if (end > 0 && text[end - 1] == '/')
        --end;
    if (end > 0 && text[end - 1] == ',')
        --end;
    if (end > 0 && text[end - 1] == ' ')
        --end;
    const string_view core = text.substr(0, end);
    const size_t word = lastWordStart(core);
    const string_view last = core.substr(word);
    size_t start = string_view::npos;
    if (sameIgnoringCase(last, "FLOOR")) {
        start = word;
        if (word >= 2) {
            const string_view head = core.substr(0, word - 1);
            const size_t previous = lastWordStart(head);
            const string_view number = head.substr(previous);
            if (sameIgnoringCase(number, "GROUND") || numberTokenBefore(number, number.size()) == 0)
                start = previous;
        }
    } else if (sameIgnoringCase(last, "HOUSE")) {
        start = word;
    } else if (!last.empty() && holdsDigit(last)) {
        bool token = true;
        for (char c : last)
            token = token && (isLetter(c) || isDigit(c));
        if (token) {
            start = word;
            if (word >= 2) {
                const size_t type = endsWithPhrase(core.substr(0, word - 1), FlatTypes);
                if (type > 0)
                    start = word - 1 - type;
            }
        }
    }
    if (start == string_view::npos)
        return false;
    addFlatUnit(text.substr(start));
    rest = string(before(text, start));
    return true;
}

void AvetmissAddress::Parser::addFlatUnit(string_view designation)
{
    string text(designation);
    for (char drop : {'/', ',', ' '})
        if (!text.empty() && text.back() == drop)
            text.pop_back();
    if (!_address._flatUnit.isEmpty())
        _address._flatUnit.appendCharacter(' ');
    _address._flatUnit.appendCharacters(text.data(), int(text.size()));
}

void AvetmissAddress::Parser::setBuildingName(string_view text)
{
    if (text.empty())
        return;
    _address._buildingName = com::String(text.data(), int(text.size()));
    if (text.size() < 4)
        warning("Building/property name is very short");
    if (holdsDigit(text))
        warning("Building/property name contains digits");
}

void AvetmissAddress::Parser::checkLengths()
{
    if (_kind != PostalAllowed && !_address._deliveryBox.isEmpty())
        error("Postal address not allowed here");
    if (_address._buildingName.length() > BuildingNameLength)
        error("Building/property name cannot be longer than 50 characters");
    if (_address._flatUnit.length() > FlatUnitLength)
        error("Flat/unit details cannot be longer than 30 characters");
    if (_address._streetNumber.length() > StreetNumberLength)
        error("Street number cannot be longer than 15 characters");
    if (_address._streetName.length() > StreetNameLength)
        error("Street name cannot be longer than 70 characters");
    if (_address._deliveryBox.length() > DeliveryBoxLength)
        error("Delivery box cannot be longer than 22 characters");
}

AvetmissAddress::AvetmissAddress() : _streetName(NotSpecified), _streetNumber(NotSpecified) {}

namespace {

string textOf(const com::String& text) { return text.isEmpty() ? string() : string(text.cString(), text.length()); }

}  // namespace

void AvetmissAddress::reset()
{
    _buildingName.setText("");
    _deliveryBox.setText("");
    _errors.clear();
    _flatUnit.setText("");
    _postal = false;
    _streetName.setText(NotSpecified);
    _streetNumber.setText(NotSpecified);
    _warnings.clear();
}

bool AvetmissAddress::parseLine(int kind, const com::String& line)
{
    reset();
    if (line.equalsIgnoringCase(NotSpecified))
        return true;
    Parser parser(*this, kind);
    string text = textOf(line);
    parser.replacePoBox(text);
    parser.parseOne(text);
    parser.checkLengths();
    return _errors.isEmpty();
}

bool AvetmissAddress::parseLines(int kind, const com::String& line1, const com::String& line2)
{
    reset();
    if (line1.equalsIgnoringCase(NotSpecified) && line2.isEmpty())
        return true;
    Parser parser(*this, kind);
    string first = textOf(line1), second = textOf(line2);
    parser.replacePoBox(first);
    parser.replacePoBox(second);
    if (first.empty() || second.empty())
        parser.parseOne(first.empty() ? second : first);
    else
        parser.parseTwo(first, second);
    parser.checkLengths();
    return _errors.isEmpty();
}

bool AvetmissAddress::tidy(com::String& text)
{
    const string original = textOf(text);
    string out;
    for (char c : original) {
        if (out.empty() && (c == ' ' || c == ','))
            continue;
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    while (!out.empty() && (out.back() == ',' || out.back() == '.' || out.back() == ' '))
        out.pop_back();
    if (out == original)
        return false;
    text = com::String(out.data(), int(out.size()));
    return true;
}

}  // namespace avetmiss
