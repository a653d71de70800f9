#pragma once
// A small training register laid out with the catalogue writer: every table, field, cycle and suggest
// that the register binds, the code tables they link to, and a few records of each kind.
//
//   Code tables (flat, "byCode"): Anzsco 351311 "Chef"; Asco 3322-11 "Cook"; FieldOfEducation4 0803
//   "Business and Management", 1101 "Food and Hospitality"; FieldOfEducation6 080301 "Business
//   Management", 110111 "Food and Beverage"; LevelOfEducation 514 "Certificate III" (no 991);
//   Recognition 11, 12, 13; ModuleType C, M; TrainingOrganisationType 91.
//   Packages: SIR07 "Retail Services Training Package", BSB07 "Business Services Training Package",
//   AAA01 and AAA02 both "Shared Package", TP01..TP12 "Generic NN Training Package".
//   Qualifications: SIR30207 "Certificate III in Retail" (SIR07, superseded, every code),
//   SIR30212 "Certificate III in Retail" (SIR07, no codes; supersedes SIR30207 and an empty row),
//   BSB40207 "Certificate IV in Business" (no package); SIR30207 supersedes BSB40207.
//   Skill sets: SIRSS00001 "Retail Skill Set" (SIR07), SIRSS00002 "Old Retail Skill Set" (SIR07,
//   superseded); SIRSS00001 supersedes SIRSS00002.
//   Units: SIRXSLS001 "Sell to the retail customer" (30 hours, SIR07, foe 080301), SIRXSLS002 "Advise
//   on products" (-1 hours, SIR07, superseded), BSBWHS201 "Contribute to health and safety" (20
//   hours, no package); SIRXSLS001 supersedes SIRXSLS002 as an equivalent.
//   Accredited course 10001NAT "Course in Safety"; accredited module NATSAF001 "Safety Basics".
//   Organisations: 0001 "Acme Training" (type 91; aliases "Beta College", "acme institute",
//   "Acme Institute"), 0002 "Solo Training" (one alias "Solo Training"), 0003 "Nameless" (none).

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace entriestest {

// A qualification a test adds to the fixture's three: its code, title and package (empty: none),
// and the codes of the qualifications it supersedes in order, among the fixture's and the added
// ones (a chain that leads back to itself among them). It has no classification codes.
struct TgaExtraQualification {
    std::string identifier;
    std::string name;
    std::string package;
    std::vector<std::string> supersedes;
};

// The fixture's bytes. `omit` names tables ("Unit"), fields or cycles ("Unit.nominalHours",
// "Qualification.byName") or the package suggest ("TrainingPackage.suggest") to leave out.
std::string tgaFixtureBytes(const std::set<std::string>& omit = {},
                            const std::vector<TgaExtraQualification>& extra = {});

// A unit added to the fixture's: no package or field of education, agreed hours only when given
// (-1: none); it supersedes the units of the codes given (any unit of the register), each marked
// equivalent or not.
struct TgaFixtureUnit {
    std::string identifier;
    std::string name;
    std::vector<std::pair<std::string, bool>> supersedes;
    int nominalHours = -1;
};

// The fixture with these units besides its own.
std::string tgaFixtureWithUnitsBytes(const std::vector<TgaFixtureUnit>& units);

// A register of `units` units (identifiers "U0000001" on) and one package over them, for timing.
std::string tgaLargeFixtureBytes(int units);

}  // namespace entriestest
