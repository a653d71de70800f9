/*
 * Reads a student's names, gender, birth date, identifier and number through a query and tests
 * whether they can go into the register's student file. check copies the three names into members,
 * trims a bracketed suffix from each, then runs the name, gender, birth date and separator tests,
 * adding a text for each problem to the caller's collection. fileNumber and identifierText give
 * texts for the file, and check tests those same texts.
 */
#include "VSR/VSRStudent.h"

#include "core/comText.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace {

// Null becomes empty text, so the checks have one case for a missing value.
com::String vsrStudentText(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.displayText();
}

// Whether the text holds a character that would end a field or a line of the student file.
bool breaksStudentFile(const com::String& text)
{
    return text.contains(',') || text.contains('\r') || text.contains('\n');
}

// The name rule's states: after a letter, a space, a hyphen or an apostrophe.
enum NameState { AfterLetter = 0, AfterSpace = 1, AfterHyphen = 2, AfterApostrophe = 3 };

// A separator met right after another one: the line by the separator (row) and the state
// (column, space to apostrophe).
constexpr const char* SeparatorAfterSeparator[3][3] = {
    /* space */ {"cannot have more than one space between each name", "cannot have a space after a hyphen",
                 "cannot have a space after an apostrophe"},
    /* hyphen */
    {"cannot have a hyphen after a space", "cannot have more than one hyphen in a row",
     "cannot have a hyphen after an apostrophe"},
    /* apostrophe */
    {"cannot have an apostrophe after a space", "cannot have an apostrophe after a hyphen",
     "cannot have more than one apostrophe in a row"},
};

// The results follow NameState from AfterSpace on and index both sides of SeparatorAfterSeparator,
// so all three must keep the same order.
int separatorIndex(char c)
{
    switch (c) {
    case ' ': return 0;
    case '-': return 1;
    case '\'': return 2;
    default: return -1;
    }
}

}  // namespace

void addNameProblem(VSRProblems& problems, const char* label, const char* message)
{
    problems.insert(com::String::formatted("%s %s", label, message));
}

// Cuts one trailing bracketed note off a name: "Smith (nee Jones)" has 17 characters, the walk
// back stops at the "(" at index 6, and the first 5 are kept. Text that does not fit, such as
// "Smith (2nd)" or "Smith(Jones)", stays as it was.
void removeBracketedSuffix(com::String& text)
{
    const int n = text.length();
    if (n <= 3 || text.characterAtIndex(n - 1) != ')')
        return;
    // Back from before ")": words of letters with single spaces between them, then "(".
    int at = n - 2;
    bool words = false;
    while (at >= 0) {
        const char c = text.characterAtIndex(at);
        if (com::isAlpha(static_cast<unsigned char>(c))) {
            words = true;
            --at;
            continue;
        }
        // A space counts only between two letters, so "( Jones)" and "(Jones )" both end the walk
        // here and stay uncut.
        if (c == ' ' && words && at > 0 && com::isAlpha(static_cast<unsigned char>(text.characterAtIndex(at - 1)))) {
            --at;
            continue;
        }
        break;
    }
    // The walk can run off the front and leave at at -1, so its range is tested before it is used
    // as an index.
    if (!words || at < 1 || text.characterAtIndex(at) != '(' || text.characterAtIndex(at - 1) != ' ')
        return;
    // Drops every space before the bracket; one left behind would break the rule against ending
    // with a space.
    int end = at - 1;
    while (end > 0 && text.characterAtIndex(end - 1) == ' ')
        --end;
    com::String cut;
    cut.setLeft(text, end);
    text = cut;
}

VSRStudent::Person::Person(fabrication::ValueContainer& student)
    : ReferValue(student, schema::column::Student_person), names(*this, schema::column::Person_name),
      dob(*this, schema::column::Person_dob), gender(*this, schema::column::Person_gender)
{}

// The link runs the other way from Person: the number's row holds the column that points at the
// student.
VSRStudent::Number::Number(fabrication::ValueContainer& student)
    : ReverseValue(student, schema::column::VictorianStudentNumber_student),
      allocated(*this, schema::column::VictorianStudentNumber_allocated),
      status(*this, schema::column::VictorianStudentNumber_is),
      number(*this, schema::column::VictorianStudentNumber_vsn),
      printed(*this, schema::column::VictorianStudentNumber_printed)
{}

VSRStudent::Student::Student(fabrication::ValueContainer& query)
    : ReferValue(query, schema::column::VSRStudent_student), person(*this),
      identifier(*this, schema::column::Student_identifier), vsn(*this)
{}

VSRStudent::VSRStudent()
    : Query(schema::table::VSRStudent), student(*this), submission(*this, schema::column::VSRStudent_submission),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Student.name}"), com::Atom::intern("name")),
      _identifier(byIdentifier, student.identifier),
      _names(byName, student.person.names.family, student.person.names.given, student.person.names.middle)
{}

VSRStudent::~VSRStudent() = default;

// True means problems were found, not that the student passed. A null argument only refreshes the
// three name members and returns false, whatever the data holds.
bool VSRStudent::check(VSRProblems* problems)
{
    _givenName = vsrStudentText(student.person.names.given);
    _middleNames = vsrStudentText(student.person.names.middle);
    _surname = vsrStudentText(student.person.names.family);
    removeBracketedSuffix(_surname);
    removeBracketedSuffix(_middleNames);
    removeBracketedSuffix(_givenName);
    if (problems == nullptr)
        return false;
    {
        VSRProblems::Iterate walk(problems);
        com::String line;
        while (walk.next(line))
            walk.remove();
    }
    // These read the members set above. Names need no comma or line break test of their own,
    // because the name rule admits only letters, spaces, hyphens and apostrophes.
    checkGivenName(*problems);
    checkMiddleNames(*problems);
    checkSurname(*problems);
    if (!student.person.gender.isOneOf(CHOICE(Gender, female), CHOICE(Gender, male), CHOICE(Gender, other)))
        problems->insert(com::String("{Student.gender} must be {Gender.female}, {Gender.male} or {Gender.other}"));
    if (student.person.dob.isNull())
        problems->insert(com::String("{Student.dob} must be supplied"));
    // The student file writes these two as they are stored: a comma or a line break in them
    // would move every later field of the register's upload.
    if (breaksStudentFile(identifierText()))
        problems->insert(com::String("Identifier contains a comma or a line break"));
    // Tests what fileNumber would write, so a stored number that its status keeps out raises
    // nothing.
    if (breaksStudentFile(fileNumber()))
        problems->insert(com::String("{VictorianStudentNumber} contains a comma or a line break"));
    return !problems->isEmpty();
}

void VSRStudent::checkGivenName(VSRProblems& problems) const { checkName(problems, "Given Name", _givenName, false); }

void VSRStudent::checkMiddleNames(VSRProblems& problems) const
{
    checkName(problems, "Middle Names", _middleNames, true);
}

void VSRStudent::checkSurname(VSRProblems& problems) const { checkName(problems, "Surname", _surname, false); }

// Walks the text once, with state holding the last accepted letter or separator. "O'Brien" goes to
// AfterApostrophe and back to AfterLetter without a problem; "Mary -Jane" meets the hyphen in
// AfterSpace and takes row 1, column 0, "cannot have a hyphen after a space". optional excuses
// empty text only.
void VSRStudent::checkName(VSRProblems& problems, const char* label, const com::String& text, bool optional)
{
    const int n = text.length();
    if (n == 0) {
        if (!optional)
            addNameProblem(problems, label, "is empty!");
        return;
    }
    const char first = text.characterAtIndex(0);
    if (first == ' ')
        addNameProblem(problems, label, "cannot start with a space");
    if (!com::isAlpha(static_cast<unsigned char>(first)))
        addNameProblem(problems, label, "must start with A..Z or a..z");
    if (n == 1)
        return;
    // The first character is left to the start rules, so the walk begins as if after a letter.
    int state = AfterLetter;
    for (int i = 1; i < n; ++i) {
        const char c = text.characterAtIndex(i);
        if (com::isAlpha(static_cast<unsigned char>(c))) {
            state = AfterLetter;
            continue;
        }
        const int separator = separatorIndex(c);
        if (separator < 0)
            addNameProblem(problems, label, "contains a character other than letters, space, hyphen or apostrophe");
        else if (state == AfterLetter)
            state = AfterSpace + separator;
        else
            addNameProblem(problems, label, SeparatorAfterSeparator[separator][state - AfterSpace]);
    }
    if (state == AfterSpace)
        addNameProblem(problems, label, "cannot end with a space");
    else if (state != AfterLetter)
        addNameProblem(problems, label, "must end with A..Z or a..z");
}

// The status decides: supplied gives the stored number, or empty text if that is null; new gives a
// fixed text whatever is stored; otherwise the text is empty.
com::String VSRStudent::fileNumber() const
{
    if (student.vsn.status.is(CHOICE(VictorianStudentNumberIs, supplied)))
        return vsrStudentText(student.vsn.number);
    if (student.vsn.status.is(CHOICE(VictorianStudentNumberIs, new)))
        return com::String("888888888");
    return com::String("");
}

com::String VSRStudent::identifierText() const { return vsrStudentText(student.identifier); }
