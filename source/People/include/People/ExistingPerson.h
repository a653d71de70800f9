// The probe and the answer of the existing-person check, and the scoring that decides whether a
// stored person may be the same human being as the probe.
//
// The caller fills a probe's names, gender and date of birth; the check's thread builds one
// ExistingPerson for each candidate it keeps, with its score and the identities of its roles; an
// answer copies a candidate's identities into the probe (takeIdentityFrom). The object retains its
// gender item. The probe is read by the check's worker thread while it runs and changed by no one
// then; everything else is GUI thread.
#pragma once

#include <cstdint>

#include "containers/adtSortedList.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "records/Names.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comClock.h"

class ExistingPerson : public com::Object {
public:
    // A new one with the score, empty texts, no date, no gender and no identities; autoreleased.
    static ExistingPerson* create(int score);
    void dealloc() override;

    // An item of the Gender choice (assertion "as->choice()==Gender_"), or none.
    void setGender(framework::ModelOfChoiceItem* item);
    framework::ModelOfChoiceItem* gender() const { return _gender; }
    // The gender item's title, empty without one.
    com::String genderText() const;
    // Copies the identity, the roles' identities, identifier, login and the contact count of
    // another (assertion "other" when it is not a valid object); names, gender, date and score stay.
    void takeIdentityFrom(const ExistingPerson* other);

    // The difference of the scores, ascending; a null one before any other.
    static int compareScores(const ExistingPerson* a, const ExistingPerson* b);

    // The number of the person's contact rows that name an employer.
    std::int32_t contactCount = 0;
    com::Clock dob;
    com::String givenName;
    std::int32_t identity = 0;
    com::String middleNames;
    // Lower is closer.
    std::int32_t score = 0;
    com::String studentIdentifier;
    std::int32_t student = 0;
    com::String surname;
    std::int32_t trainer = 0;
    com::String userLogin;
    std::int32_t user = 0;

private:
    explicit ExistingPerson(int given) : score(given) {}

    com::Retained<framework::ModelOfChoiceItem> _gender;
};

// The candidates of one search, in score order; equal scores keep the order of insertion (the
// database's). Retained by the thread that fills it and the grid that shows it.
class ExistingPersonList : public com::Object {
public:
    using List = adt::SortedList<ExistingPerson>;

    // A new empty list, autoreleased.
    static ExistingPersonList* create();
    void dealloc() override;

    List& list() { return _list; }
    bool isEmpty() const;

private:
    ExistingPersonList() : _list(&ExistingPerson::compareScores) {}

    List _list;
};

// The probe's words, cut once, scored against each candidate's names.
//
// A probe word matches the first word of a candidate's name part that begins with it, ignoring
// case; exactly when the lengths agree. A surname word is looked for in the surname, then the
// given name, then the middle names (0 exact and 1 partial in its own part, 2 and 4 in another,
// 8 nowhere); a given-name word in the given name first, then the surname and the middle names;
// a middle-name word in the middle names first, then the surname and the given name. An equal
// date of birth accepts the candidate whatever its names; a different one adds 8. Without an
// equal date a candidate is kept only when some surname word and some given-name word were found.
class ExistingPersonScoring : public com::DisableCopying {
public:
    explicit ExistingPersonScoring(const ExistingPerson& probe);

    // Whether the candidate is kept, and its score.
    bool score(const com::String& surname, const com::String& givenName, const com::String& middleNames,
               const com::Clock& dob, int& score) const;
    // No letter in the three names and no date of birth: nothing to look for.
    bool isEmpty() const;

    const fabrication::Names& surname() const { return _surname; }
    const fabrication::Names& givenName() const { return _givenName; }
    const fabrication::Names& middleNames() const { return _middleNames; }
    const com::Clock& dob() const { return _dob; }

private:
    fabrication::Names _surname;
    fabrication::Names _givenName;
    fabrication::Names _middleNames;
    com::Clock _dob;
};
