// Address lines split into the AVETMISS parts: one table of lines and what each gives.
#include <gtest/gtest.h>

#include <string>

#include "reference/AvetmissAddress.h"

namespace avetmiss_address_test {

using avetmiss::AvetmissAddress;

// Joins the items with bars, as in "a|b", so a whole list can be compared with one literal. A bar
// goes in only when text is already there, so an empty item at the front would leave no trace.
std::string joined(const adt::List<com::String>& list)
{
    std::string text;
    adt::List<com::String>::Iterate items(&list);
    com::String item;
    while (items.next(item))
        text += std::string(text.empty() ? "" : "|") + item.cString();
    return text;
}

// One row of the table. The defaults describe a line that yields nothing, so a row names just the
// fields it expects to differ. Designated initialisers have to follow the order in which the
// members are declared here, so a new member's place decides where rows can mention it.
struct Case {
    // Passed on as the first argument of the parse call. In the rows below, PO BOX 123 is accepted
    // with 1 and refused with 2, yet the box is filled in both times.
    int kind = 1;
    const char* line1;
    const char* line2 = nullptr;  // null: parsed as one line
    const char* building = "";
    const char* flat = "";
    // Number and name fall back to this text where the parser finds none, whereas the other parts
    // stay empty.
    const char* number = "Not specified";
    const char* name = "Not specified";
    const char* box = "";
    bool postal = false;
    const char* errors = "";
    const char* warnings = "";
};

std::string expected(const Case& c)
{
    // This text and the one built in parsed() have to agree to the letter, labels and line breaks
    // included, because the test compares them as whole strings. A mismatch then shows all parts
    // of the address side by side.
    return std::string("building '") + c.building + "' flat '" + c.flat + "' number '" + c.number + "' name '" +
        c.name + "' box '" + c.box + "' postal " + (c.postal ? "yes" : "no") + "\nerrors: " + c.errors +
        "\nwarnings: " + c.warnings;
}

// Runs the parser and renders what it found in the layout of expected(). The parser's own verdict
// comes back through valid, so that the test can check it apart from the text.
std::string parsed(const Case& c, bool& valid)
{
    AvetmissAddress address;
    // Null and empty differ: a null line2 calls parseLine(), while "" still counts as a second
    // line and goes through parseLines().
    valid = c.line2 ? address.parseLines(c.kind, c.line1, c.line2) : address.parseLine(c.kind, c.line1);
    return std::string("building '") + address.buildingName().cString() + "' flat '" + address.flatUnit().cString() +
        "' number '" + address.streetNumber().cString() + "' name '" + address.streetName().cString() + "' box '" +
        address.deliveryBox().cString() + "' postal " + (address.isPostal() ? "yes" : "no") +
        "\nerrors: " + joined(address.errors()) + "\nwarnings: " + joined(address.warnings());
}

// One character over the limit of 70: 68 letters, a space and ST. It has to be defined ahead of
// the table, which takes its c_str() while being initialised, and has to outlive it since the row
// keeps the pointer.
const std::string longName = std::string(68, 'A') + " ST";  // 71 characters

// Rows do not affect each other, as each is parsed by a new object. Some are best read in pairs:
// UNIT 5 SMITH ST takes 5 as the flat and warns, while the comma in UNIT, 5 SMITH ST makes it the
// street number; 12 2ND AVENUE keeps 2ND in the name, while 2ND AVENUE alone takes it as the
// number. Messages are compared exactly, so a change of wording in the parser has to be made here
// too.
const Case lines[] = {
    // Not specified, in any letter case.
    {.line1 = "Not specified"},
    {.kind = 2, .line1 = "NOT SPECIFIED"},
    {.line1 = "not specified", .line2 = ""},
    // Postal delivery.
    {.line1 = "PO BOX 123", .box = "PO BOX 123", .postal = true},
    {.kind = 2,
     .line1 = "PO BOX 123",
     .box = "PO BOX 123",
     .postal = true,
     .errors = "Postal address not allowed here"},
    {.line1 = "P.O. BOX 12", .box = "PO Box 12", .postal = true, .warnings = "Replace P.O. BOX with PO BOX"},
    {.line1 = "po  box 12", .box = "PO Box 12", .postal = true, .warnings = "Replace PO  BOX with PO BOX"},
    {.line1 = "PO BOX", .box = "PO BOX", .postal = true, .errors = "Expected number after PO BOX"},
    {.line1 = "PO BOX 12 REAR", .box = "PO BOX 12 REAR", .postal = true, .warnings = "Unexpected after PO BOX number"},
    {.line1 = "SHOP 3 PO BOX 12", .box = "PO BOX 12", .postal = true, .errors = "Unexpected before PO BOX"},
    {.line1 = "POSTE RESTANTE PERTH",
     .box = "POSTE RESTANTE PERTH",
     .postal = true,
     .warnings = "Unexpected after POSTE RESTANTE"},
    {.line1 = "RMB 1234", .box = "RMB 1234"},
    {.line1 = "25 HILL RD RMB 7", .number = "25", .name = "HILL RD", .box = "RMB 7"},
    {.line1 = "RMB 1234 SMITH RD", .box = "RMB 1234 SMITH RD", .warnings = "Unexpected after RMB number"},
    // Street names and types.
    {.line1 = "12 SMITH STREE",
     .number = "12",
     .name = "SMITH STREET",
     .warnings = "Spelling mistake in street type STREE should be STREET"},
    {.line1 = "12 Smith rad",
     .number = "12",
     .name = "Smith ROAD",
     .warnings = "Spelling mistake in street type RAD should be RD or ROAD"},
    {.line1 = "12SMITH ST",
     .number = "12",
     .name = "SMITH ST",
     .warnings = "Missing space between street number and name"},
    {.line1 = "12 SMITH STRAAT",
     .number = "12",
     .name = "SMITH STRAAT",
     .warnings = "Unknown street type (and suffix)"},
    {.line1 = "12 SMITH NORTH", .number = "12", .name = "SMITH NORTH", .warnings = "Unknown street type (and suffix)"},
    {.line1 = "12 SMITH ST NORTH EAST", .number = "12", .name = "SMITH ST NORTH EAST"},
    {.line1 = "7 O'CONNOR CUL-DE-SAC", .number = "7", .name = "O'CONNOR CUL-DE-SAC"},
    {.line1 = "12 2ND AVENUE", .number = "12", .name = "2ND AVENUE"},
    {.line1 = "2ND AVENUE", .number = "2ND", .name = "AVENUE"},
    {.line1 = longName.c_str(), .name = longName.c_str(), .errors = "Street name cannot be longer than 70 characters"},
    // Street numbers and flat/unit details.
    {.line1 = "UNIT 5 12 SMITH ST", .flat = "UNIT 5", .number = "12", .name = "SMITH ST"},
    {.line1 = "UNIT 5 SMITH ST",
     .flat = "UNIT 5",
     .name = "SMITH ST",
     .warnings = "Street number missing (detected as a Flat/unit number)|"
                 "Use comma before number to force as a Street number"},
    {.line1 = "UNIT, 5 SMITH ST", .building = "UNIT,", .number = "5", .name = "SMITH ST"},
    {.line1 = "SHOP 3 12 SMITH ST", .building = "SHOP", .flat = "3", .number = "12", .name = "SMITH ST"},
    {.line1 = "ROSE COTTAGE 12 SMITH ST",
     .building = "ROSE",
     .flat = "COTTAGE 12",
     .name = "SMITH ST",
     .warnings = "Street number missing (detected as a Flat/unit number)|"
                 "Use comma before number to force as a Street number"},
    {.line1 = "5/12 SMITH ST", .flat = "5", .number = "12", .name = "SMITH ST"},
    {.line1 = "G01/12A SMITH ST", .flat = "G01", .number = "12A", .name = "SMITH ST"},
    {.line1 = "2ND FLOOR, 12 SMITH ST", .flat = "2ND FLOOR", .number = "12", .name = "SMITH ST"},
    {.line1 = "LOT 12 SMITH RD", .number = "LOT 12", .name = "SMITH RD"},
    {.line1 = "12-14 SMITH ST", .number = "12-14", .name = "SMITH ST"},
    {.line1 = "12 - 14 SMITH ST", .number = "12 - 14", .name = "SMITH ST"},
    {.line1 = "1234567890123456 SMITH ST",
     .number = "1234567890123456",
     .name = "SMITH ST",
     .errors = "Street number cannot be longer than 15 characters"},
    {.line1 = "UNIT 12345678901234567890123456 1 SMITH ST",
     .flat = "UNIT 12345678901234567890123456",
     .number = "1",
     .name = "SMITH ST",
     .errors = "Flat/unit details cannot be longer than 30 characters"},
    // Building/property names.
    {.line1 = "12",
     .building = "12",
     .warnings = "Building/property name is very short|Building/property name contains digits"},
    {.line1 = "THE GRAND OLD COUNTRY HOMESTEAD AT THE END OF LANE, 1 SMITH ST",
     .building = "THE GRAND OLD COUNTRY HOMESTEAD AT THE END OF LANE,",
     .number = "1",
     .name = "SMITH ST",
     .errors = "Building/property name cannot be longer than 50 characters"},
    {.line1 = "", .errors = "Address line(s) are empty"},
    {.line1 = "PO BOX 1234567890123456",
     .box = "PO BOX 1234567890123456",
     .postal = true,
     .errors = "Delivery box cannot be longer than 22 characters"},
    // Two lines.
    {.line1 = "ROSE COTTAGE", .line2 = "12 SMITH ST", .building = "ROSE COTTAGE", .number = "12", .name = "SMITH ST"},
    {.line1 = "UNIT 5", .line2 = "12 SMITH ST", .flat = "UNIT 5", .number = "12", .name = "SMITH ST"},
    {.line1 = "ROSE COTTAGE",
     .line2 = "UNIT 5 12 SMITH ST",
     .building = "ROSE COTTAGE",
     .flat = "UNIT 5",
     .number = "12",
     .name = "SMITH ST"},
    {.line1 = "ROSE COTTAGE UNIT 4",
     .line2 = "UNIT 5 12 SMITH ST",
     .building = "ROSE COTTAGE",
     .flat = "UNIT 5 UNIT 4",
     .number = "12",
     .name = "SMITH ST",
     .errors = "Flat/unit details are spread across two lines"},
    {.line1 = "ROSE COTTAGE",
     .line2 = "REAR OF 12 SMITH ST",
     .building = "ROSE COTTAGE REAR OF",
     .number = "12",
     .name = "SMITH ST",
     .errors = "Building/propoerty name is spread across two lines"},
    {.line1 = "ROSE COTTAGE",
     .line2 = "BEHIND THE SHED 5",
     .building = "ROSE COTTAGE BEHIND THE SHED 5",
     .errors = "Building/propoerty name is spread across two lines"},
    {.line1 = "ROSE COTTAGE",
     .line2 = "25 HILL RD RMB 7",
     .building = "ROSE COTTAGE",
     .number = "25",
     .name = "HILL RD",
     .box = "RMB 7"},
    {.line1 = "12 SMITH ST", .line2 = "RMB 7", .number = "12", .name = "SMITH ST", .box = "RMB 7"},
    {.line1 = "PO BOX 12",
     .line2 = "12 SMITH ST",
     .box = "PO BOX 12",
     .postal = true,
     .errors = "Unexpected line after PO BOX"},
    {.line1 = "12 SMITH ST RMB 7",
     .line2 = "NEAR THE PUB",
     .number = "12",
     .name = "SMITH ST",
     .box = "RMB 7",
     .errors = "Unexpected line after RMB"},
    {.line1 = "12 SMITH ST",
     .line2 = "SHOP 3 PO BOX 12",
     .box = "PO BOX 12",
     .postal = true,
     .errors = "Unexpected before PO BOX|Unexpected line before PO BOX"},
    {.line1 = "", .line2 = "12 SMITH ST", .number = "12", .name = "SMITH ST"},
    {.line1 = "", .line2 = "", .errors = "Address line(s) are empty"},
};

TEST(AvetmissAddress, LinesAndTheirParts)
{
    for (const Case& c : lines) {
        bool valid = false;
        // The lines are added to the message because a failure would otherwise not tell which row
        // it came from; EXPECT lets the remaining rows run.
        EXPECT_EQ(parsed(c, valid), expected(c)) << c.line1 << " / " << (c.line2 ? c.line2 : "(one line)");
        // A parse is valid exactly when it reports no errors; warnings alone do not make it fail.
        EXPECT_EQ(valid, std::string(c.errors).empty()) << c.line1;
    }
}

// A second parse starts afresh.
TEST(AvetmissAddress, ParsingAgainForgetsTheLastAddress)
{
    AvetmissAddress address;
    // This line has text before the box, a box without a number and a kind that refuses postal
    // addresses, so the first parse fails and the checks below can tell whether its errors, box
    // and postal flag are gone.
    EXPECT_FALSE(address.parseLine(2, "UNIT 5 PO BOX"));
    EXPECT_TRUE(address.parseLine(1, "12 SMITH ST"));
    EXPECT_EQ(joined(address.errors()) + joined(address.warnings()), "");
    EXPECT_STREQ(address.deliveryBox().cString(), "");
    EXPECT_FALSE(address.isPostal());
    EXPECT_STREQ(address.streetNumber().cString(), "12");
}

TEST(AvetmissAddress, Tidy)
{
    struct Tidied {
        const char* text;
        const char* tidy;
    };
    // Spaces, commas and full stops go from both ends, and runs of spaces inside shrink to one.
    // The second row needs no change; the third has nothing but such marks and ends up empty.
    const Tidied cases[] = {{"  ,, 12   SMITH  ST ., ", "12 SMITH ST"}, {"12 SMITH ST", "12 SMITH ST"}, {", .", ""}};
    for (const Tidied& c : cases) {
        com::String text(c.text);
        // tidy() edits the string in place and returns whether it changed it, so the expected
        // result is simply whether the two columns differ: true, false, true for these rows.
        EXPECT_EQ(AvetmissAddress::tidy(text), std::string(c.text) != c.tidy) << c.text;
        EXPECT_STREQ(text.cString(), c.tidy) << c.text;
    }
}

}  // namespace avetmiss_address_test
