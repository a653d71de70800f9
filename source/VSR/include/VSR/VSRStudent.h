// The students of a register submission as every register page and thread reads them, with the
// checks of the data the register insists on: the three name parts, the gender, the date of
// birth, and the two fields of the student file that are written as stored (the identifier and a
// supplied number).
//
// A problem list keeps its lines in the order they were added; each line is a new string, so the
// same wording may appear more than once (one line per offending character). The gender, date of
// birth and number lines hold brace captions: they are localized where they are shown.
#pragma once

#include "containers/adtSet.h"
#include "core/comString.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

using VSRProblems = adt::Set<com::String>;

// Cuts a trailing nickname in brackets ("Robert (Bob)" becomes "Robert"): only one or more words
// of ASCII letters, separated by single spaces, in brackets after a space; the spaces before the
// bracket go too. Anything else is left as it is.
void removeBracketedSuffix(com::String& text);
// Adds the line "<label> <message>".
void addNameProblem(VSRProblems& problems, const char* label, const char* message);

// A query over VSRStudent: each row a student of a submission with the person's names, date of
// birth and gender, the student's identifier, and the student's number row when there is one.
// Callers add their own conditions (the submission) before they select.
class VSRStudent : public fabrication::Query {
public:
    class Person : public fabrication::ReferValue {
    public:
        explicit Person(fabrication::ValueContainer& student);

        fabrication::NamesValue names;
        fabrication::DateValue dob;
        fabrication::ChoiceValue gender;
    };
    class Number : public fabrication::ReverseValue {
    public:
        explicit Number(fabrication::ValueContainer& student);

        fabrication::TimeValue allocated;
        fabrication::ChoiceValue status;
        fabrication::StringValue number;
        fabrication::TimeValue printed;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& query);

        Person person;
        fabrication::IdentifierValue identifier;
        Number vsn;
    };

    VSRStudent();
    ~VSRStudent() override;

    // Loads the current row's three name parts into the texts, each without a bracketed suffix.
    // Without a list that is all (false). With one the list is emptied and the rules run in
    // order: the given name, the middle names, the surname, the gender, the date of birth, the
    // identifier and a supplied number; true when any line was added.
    bool check(VSRProblems* problems);
    void checkGivenName(VSRProblems& problems) const;
    void checkMiddleNames(VSRProblems& problems) const;
    void checkSurname(VSRProblems& problems) const;
    // The name rule on one text: letters (ASCII), single spaces, hyphens and apostrophes between
    // them, starting and ending with a letter; empty only when optional.
    static void checkName(VSRProblems& problems, const char* label, const com::String& text, bool optional);

    // The number the student file sends: the stored one when supplied, "888888888" for a new
    // student, else empty.
    com::String fileNumber() const;
    // The identifier as text ("" for null).
    com::String identifierText() const;

    const com::String& givenName() const { return _givenName; }
    const com::String& middleNames() const { return _middleNames; }
    const com::String& surname() const { return _surname; }

    Student student;
    fabrication::ReferValue submission;
    fabrication::Sort byIdentifier;
    fabrication::Sort byName;

private:
    fabrication::SortBy _identifier;
    fabrication::SortByNames _names;
    com::String _givenName;
    com::String _middleNames;
    com::String _surname;
};
