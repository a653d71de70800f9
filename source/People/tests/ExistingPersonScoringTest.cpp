// The scoring of the existing-person check, without a database: the candidates a probe keeps and
// their scores, how words are cut and matched, the order of equal scores, and a probe with
// nothing to look for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "People/ExistingPersonPage.h"
#include "values/comCalendar.h"

namespace {

// Pins the scoring down by example: a probe is built from three name strings and a date, turned
// into an ExistingPersonScoring, and asked about one candidate at a time. The expected numbers are
// penalties, so 0 is a perfect match: a word that merely begins a longer one costs 1, a word found
// in another name part 2, a word found nowhere 8, and a differing date 8. The later tests take the
// list that orders scored persons, the copying of identities, and a search without words. Every
// test opens an AutoreleaseScope before it creates persons or lists.
com::Clock day(int day, int month, int year)
{
    com::Calendar calendar;
    calendar.year = std::uint16_t(year);
    calendar.month = std::uint16_t(month);
    calendar.day = std::uint16_t(day);
    return com::Clock(calendar);
}

struct Names {
    const char* surname;
    const char* given;
    const char* middle;
};

// Callers open an AutoreleaseScope first and do not delete the result. The default Clock stands
// for a probe without a date of birth.
ExistingPerson* probeOf(const Names& names, const com::Clock& dob = com::Clock())
{
    ExistingPerson* probe = ExistingPerson::create(0);
    probe->surname = com::String(names.surname);
    probe->givenName = com::String(names.given);
    probe->middleNames = com::String(names.middle);
    probe->dob = dob;
    return probe;
}

struct Case {
    const char* name;
    Names probe;
    // Where this is false the candidate is undated as well, so those rows test the words alone.
    bool probeDated;
    Names candidate;
    // 0 none, 1 the probe's, 2 another.
    int candidateDate;
    // Not a plain limit on the score: a missing given name costs 8 and is kept when the dates
    // agree, while the same 8 without a date is refused, and a given name of digits is refused at
    // 0.
    bool kept;
    // Compared for refused candidates too, so the score must be written even when the answer is
    // false.
    int score;
};

TEST(ExistingPersonScoring, KeepsAndScoresCandidatesByTheirWordsAndDates)
{
    com::AutoreleaseScope scope;
    const Names smithJohn{"Smith", "John", ""};
    // O'Brien against OBrien shows how the costs add up: O begins OBrien for 1, Brien begins no
    // word for 8, John is whole for 0, together 9. Jo against Johnny Jo gives 1 although a whole
    // Jo follows, because the first word it begins decides.
    const Case cases[] = {
        {"same names, other date", smithJohn, true, {"Smith", "John", ""}, 2, true, 8},
        {"same names, no date", smithJohn, true, {"Smith", "John", ""}, 0, true, 0},
        {"same names and date", smithJohn, true, {"Smith", "John", ""}, 1, true, 0},
        {"two partial words in their own parts", smithJohn, true, {"Smithson", "Johnny", ""}, 0, true, 2},
        {"names swapped", smithJohn, true, {"John", "Smith", ""}, 0, true, 4},
        {"given name missing, same date", smithJohn, true, {"Smith", "Mary", ""}, 1, true, 8},
        {"given name missing, other date", smithJohn, true, {"Smith", "Mary", ""}, 2, false, 16},
        {"given name missing, no date", smithJohn, true, {"Smith", "Mary", ""}, 0, false, 8},
        {"surname found among the middle names", smithJohn, false, {"Brown", "John", "Smith"}, 0, true, 2},
        {"a shorter probe word finds a longer one", {"Smith", "Jo", ""}, false, {"Smith", "John", ""}, 0, true, 1},
        {"a longer probe word never finds a shorter one", smithJohn, false, {"Smith", "Jo", ""}, 0, false, 8},
        {"only the first beginning counts", {"Smith", "Jo", ""}, false, {"Smith", "Johnny Jo", ""}, 0, true, 1},
        {"case is ignored", {"SMITH", "john", ""}, false, {"smith", "JOHN", ""}, 0, true, 0},
        {"an apostrophe cuts two words", {"O'Brien", "John", ""}, false, {"O Brien", "John", ""}, 0, true, 0},
        {"a hyphen cuts two words", {"Smith-Jones", "John", ""}, false, {"Jones Smith", "John", ""}, 0, true, 0},
        {"joined words are one", {"O'Brien", "John", ""}, false, {"OBrien", "John", ""}, 0, true, 9},
        {"digits cut words and are never words",
         {"Smith2Jones", "John", ""},
         false,
         {"Jones", "John", "Smith"},
         0,
         true,
         2},
        {"a given name of digits finds nothing", {"Smith", "1234", ""}, false, {"Smith", "John", ""}, 0, false, 0},
        {"middle names in their own part", {"Smith", "John", "Paul"}, false, {"Smith", "John", "Paul"}, 0, true, 0},
        {"a middle name found nowhere", {"Smith", "John", "Paul"}, false, {"Smith", "John", ""}, 0, true, 8},
        {"a middle name in the given name", {"Smith", "John", "Paul"}, false, {"Smith", "Paul John", ""}, 0, true, 2},
    };
    const com::Clock birthday = day(3, 4, 1990);
    // One day apart is already another date and costs the full 8, as the first case shows.
    const com::Clock other = day(4, 4, 1990);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const ExistingPersonScoring scoring(*probeOf(each.probe, each.probeDated ? birthday : com::Clock()));
        const com::Clock dob = each.candidateDate == 1 ? birthday : each.candidateDate == 2 ? other : com::Clock();
        // No case expects -1, so a call that leaves the score untouched fails the comparison
        // below.
        int score = -1;
        EXPECT_EQ(each.kept,
                  scoring.score(com::String(each.candidate.surname), com::String(each.candidate.given),
                                com::String(each.candidate.middle), dob, score));
        EXPECT_EQ(each.score, score);
    }
}

TEST(ExistingPersonScoring, OnlyTheFirstSixteenWordsOfAPartCount)
{
    com::AutoreleaseScope scope;
    std::string surname;
    for (int word = 0; word < 16; ++word)
        surname += "Aa ";
    // The seventeenth word is not looked for: it would add 8.
    surname += "Zz";
    const ExistingPersonScoring scoring(*probeOf({surname.c_str(), "John", ""}));
    int score = -1;
    // The sixteen equal words are all matched by the candidate's single Aa at no cost: several
    // probe words may share one candidate word.
    EXPECT_TRUE(scoring.score(com::String("Aa"), com::String("John"), com::String(""), com::Clock(), score));
    EXPECT_EQ(0, score);
}

TEST(ExistingPersonList, EqualScoresKeepTheirOrderOfInsertion)
{
    com::AutoreleaseScope scope;
    ExistingPersonList* list = ExistingPersonList::create();
    EXPECT_TRUE(list->isEmpty());
    // Identities are the positions plus one: the zeros are 2 and 5, the fours 1, 4 and 6, and the
    // eight is 3, which gives the order checked below.
    const int scores[] = {4, 0, 8, 4, 0, 4};
    for (int index = 0; index < 6; ++index) {
        ExistingPerson* person = ExistingPerson::create(scores[index]);
        person->identity = index + 1;
        list->list().insert(person);
    }
    std::vector<int> order;
    ExistingPersonList::List::Iterate walk(&list->list());
    ExistingPerson* person = nullptr;
    while (walk.next(person))
        order.push_back(person->identity);
    EXPECT_EQ((std::vector<int>{2, 5, 1, 4, 6, 3}), order);
    ExistingPerson* some = ExistingPerson::create(0);
    // A null sorts before a person, even one with the best score, and the comparison must answer
    // for a null on either side.
    EXPECT_LT(ExistingPerson::compareScores(nullptr, some), 0);
    EXPECT_GT(ExistingPerson::compareScores(some, nullptr), 0);
}

TEST(ExistingPerson, TakesTheIdentitiesOfAnotherAndKeepsItsOwnNames)
{
    com::AutoreleaseScope scope;
    ExistingPerson* probe = probeOf({"Smith", "John", "Paul"}, day(1, 2, 2000));
    ExistingPerson* found = probeOf({"Smyth", "Jon", ""});
    found->identity = 7;
    found->student = 8;
    found->studentIdentifier = com::String("S8");
    found->trainer = 9;
    found->user = 10;
    found->userLogin = com::String("jon");
    found->contactCount = 2;
    // Differs from the probe's own 0, so that a copied score would show.
    found->score = 3;
    probe->takeIdentityFrom(found);
    EXPECT_EQ(7, probe->identity);
    EXPECT_EQ(8, probe->student);
    EXPECT_STREQ("S8", probe->studentIdentifier.text());
    EXPECT_EQ(9, probe->trainer);
    EXPECT_EQ(10, probe->user);
    EXPECT_STREQ("jon", probe->userLogin.text());
    EXPECT_EQ(2, probe->contactCount);
    EXPECT_EQ(0, probe->score);
    EXPECT_STREQ("Smith", probe->surname.text());
    EXPECT_STREQ("Paul", probe->middleNames.text());
    // The other person has no date, so a copied date of birth would leave this one null.
    EXPECT_FALSE(probe->dob.isNull());
    EXPECT_THROW(probe->takeIdentityFrom(nullptr), e::Assertion);
}

// No letter in the names and no date: nothing is asked of the database (there is none here),
// and nobody is found.
TEST(ExistingPersonSearch, AProbeWithNothingToLookForFindsNobody)
{
    com::AutoreleaseScope scope;
    for (const Names& names : {Names{"", "", ""}, Names{"123", "--", "'"}}) {
        ExistingPersonList* list = ExistingPersonList::create();
        EXPECT_NO_THROW(ExistingPersonThread::search(*probeOf(names), 0, *list, nullptr));
        EXPECT_TRUE(list->isEmpty());
    }
}

}  // namespace
