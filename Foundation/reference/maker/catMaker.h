// Makes the catalogue that ships beside the program from the data in Foundation/reference/data
// (its README names every source): the 48 classification code lists, their folder levels and
// special codes, and the national training register's tables, present and empty (or, for a walk of
// the program, holding the few records of a register file).
//
// The layout is the one the schema model binds (classifications, their folders, code, special and
// limit tables) and the register expects:
//  - "System": field "edition"; its record holds the heads of every cycle and the roots of every
//    suggest that no other record owns.
//  - "Classification" (name, title, size, hasArchive, hasDescription, hasNational,
//    hasNationalLimit, hasSpecial, hasSpecific, hasState; cycle "byName") and
//    "ClassificationFolder" (name, size, canSelect; cycle "bySize", owned by the classification).
//  - Per classification N with special codes: base table "N" (cycles "baseByCode",
//    "byDescription", suggest "suggest"), "NCode" and "NSpecial" based on it (cycle "byCode" each);
//    without: the code table "N" with "byCode", "byDescription" and "suggest". Folder levels are
//    tables "N<folder>" with "byCode": the first level's owned by the System record, each deeper
//    level's by the folder above, and the code table's by the last level's folder. A classification
//    limited by a national one has "NLimit" (link "code", cycle "byCode" owned by the national
//    classification's code record).
//  - Every entry has "code" and "description", and "state" when the list is split by state or has
//    archived codes: bit n for state n (1 New South Wales ... 8 Australian Capital Territory,
//    9 the national system), bit 0 for a current code.
// The same data always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cat::maker {

struct Entry {
    std::string code;
    std::string title;
    int32_t states = 0;  // bit n for AVETMISS state n
    bool current = true;
};

struct Folder {
    std::string name;
    int32_t size = 0;
    std::vector<Entry> entries;
};

struct Classification {
    std::string name;
    int32_t size = 0;
    std::string title;
    bool hasState = false;
    std::string nationalLimit;
    std::vector<Folder> folders;  // in increasing code size
    std::vector<Entry> codes;
    std::vector<Entry> specials;

    bool hasArchive() const;
};

// Reads "classifications.csv" and the lists it names; texts are turned from UTF-8 into the
// program's Windows-1252. A list that breaks a rule of the layout (a code longer than the
// classification's size, one without its folders, a repeated code, an unknown state) is refused
// with e::Failure naming the file and the code.
std::vector<Classification> readClassifications(const std::string& dataFolder);

// A record of the training register that a catalogue made for a walk or a demonstration holds:
// its kind (the table: "Qualification", "SkillSet", "AccreditedCourse", "Unit" or
// "AccreditedModule"), code and title; no package, codes, hours or supersessions.
struct RegisterRecord {
    std::string kind;
    std::string identifier;
    std::string name;
};

// The records of a register file: a line "kind,identifier,name" each (the name may hold commas),
// in UTF-8. A line of an unknown kind, without its three parts, or with a code longer than the
// register's identifiers is refused with e::Failure naming the file and the line.
std::vector<RegisterRecord> readRegister(const std::string& file);

// The catalogue's bytes; the register holds the records given (none: empty, as shipped).
std::string layOut(const std::vector<Classification>& classifications,
                   const std::vector<RegisterRecord>& registerRecords = {});

}  // namespace cat::maker
