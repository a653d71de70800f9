// The register's name rule line by line and the bracketed nickname, on texts alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VSR/VSRStudent.h"

namespace {

// Copies the lines out through the list's own iterator, so a case can be compared as a whole
// vector: the number of lines and their order count as well as their texts.
std::vector<std::string> vsrLines(const VSRProblems& problems)
{
    std::vector<std::string> lines;
    VSRProblems::Iterate walk(&problems);
    com::String line;
    while (walk.next(line))
        lines.emplace_back(line.text());
    return lines;
}

// Each call checks against a new problem list, so no line of one case can show up in the next.
// checkName reports through that list; an empty result here means the name passed.
std::vector<std::string> nameLines(const char* label, const char* text, bool optional = false)
{
    VSRProblems problems;
    VSRStudent::checkName(problems, label, com::String(text), optional);
    return vsrLines(problems);
}

using Lines = std::vector<std::string>;

TEST(VSRStudentNames, TheNameRuleGivesOneLinePerFault)
{
    // This line is given once per offending byte and not once per name: the two bytes \xE9\xE9
    // after "Ren" give it twice, the single 1 in "Lee1" once.
    const std::string other = "contains a character other than letters, space, hyphen or apostrophe";
    const struct {
        const char* label;
        const char* text;
        bool optional;
        Lines expected;
    } cases[] = {
        {"Surname", "O'Brien-Smith", false, {}},
        {"Given Name", "Mary Jane", false, {}},
        {"Given Name", "A", false, {}},
        {"Given Name", "Mary  Jane", false, {"Given Name cannot have more than one space between each name"}},
        {"Given Name",
         "Mary   Jane",
         false,
         {"Given Name cannot have more than one space between each name",
          "Given Name cannot have more than one space between each name"}},
        {"Surname", " Lee", false, {"Surname cannot start with a space", "Surname must start with A..Z or a..z"}},
        {"Surname", "-", false, {"Surname must start with A..Z or a..z"}},
        {"Surname", "Lee-", false, {"Surname must end with A..Z or a..z"}},
        {"Surname", "Lee'", false, {"Surname must end with A..Z or a..z"}},
        {"Surname", "Lee ", false, {"Surname cannot end with a space"}},
        {"Surname", "Ren\xE9\xE9", false, {"Surname " + other, "Surname " + other}},
        {"Surname", "Lee1", false, {"Surname " + other}},
        {"Surname", "Lee -Ann", false, {"Surname cannot have a hyphen after a space"}},
        {"Surname", "Lee- Ann", false, {"Surname cannot have a space after a hyphen"}},
        {"Surname", "Lee--Ann", false, {"Surname cannot have more than one hyphen in a row"}},
        {"Surname", "Lee'-Ann", false, {"Surname cannot have a hyphen after an apostrophe"}},
        {"Surname", "Lee' Ann", false, {"Surname cannot have a space after an apostrophe"}},
        {"Surname",
         "Lee ''Ann",
         false,
         {"Surname cannot have an apostrophe after a space", "Surname cannot have an apostrophe after a space"}},
        {"Surname", "Lee-'Ann", false, {"Surname cannot have an apostrophe after a hyphen"}},
        {"Surname", "O''Neil", false, {"Surname cannot have more than one apostrophe in a row"}},
        {"Middle Names", "", true, {}},
        {"Given Name", "", false, {"Given Name is empty!"}},
    };
    // The text is put in quotes in the failure message because several cases differ by a leading,
    // trailing or doubled space alone.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, nameLines(c.label, c.text, c.optional)) << "\"" << c.text << "\"";
}

// The cut needs a space before the bracket, a closing bracket at the very end, and letters with
// single spaces between. "(Bob)" stays whole while " (Bob)" becomes empty, and of "(Bob) (Rob)"
// the last one goes and the first is kept.
TEST(VSRStudentNames, OnlyATrailingNicknameInBracketsIsCut)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Robert (Bob)", "Robert"},
        {"Robert   (Bob)", "Robert"},
        {"Mary (Big Mo)", "Mary"},
        {"Robert(Bob)", "Robert(Bob)"},
        {"(Bob)", "(Bob)"},
        {"Robert (B.)", "Robert (B.)"},
        {"Robert ()", "Robert ()"},
        {"Robert (Big  Bo)", "Robert (Big  Bo)"},
        {"Robert (Bob) (Rob)", "Robert (Bob)"},
        {" (Bob)", ""},
        {"Bob", "Bob"},
    };
    for (const auto& c : cases) {
        // removeBracketedSuffix changes the string it is given, so each case works on a string of
        // its own.
        com::String text(c.text);
        removeBracketedSuffix(text);
        EXPECT_STREQ(c.expected, text.text()) << c.text;
    }
}

}  // namespace
