#include "People/ExistingPerson.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoice.h"

ExistingPerson* ExistingPerson::create(int score) { return com::autorelease(new ExistingPerson(score)); }

void ExistingPerson::dealloc()
{
    _gender.clear();
    com::Object::dealloc();
}

void ExistingPerson::setGender(framework::ModelOfChoiceItem* item)
{
    if (item != nullptr && item->choice() != schema::Gender_)
        throw e::Assertion("as->choice()==Gender_", __FILE__, __LINE__);
    _gender = item;
}

com::String ExistingPerson::genderText() const { return _gender ? _gender->title() : com::String(""); }

void ExistingPerson::takeIdentityFrom(const ExistingPerson* other)
{
    com::Object::assertValid(other, "other", __FILE__, __LINE__);
    identity = other->identity;
    studentIdentifier = other->studentIdentifier;
    student = other->student;
    trainer = other->trainer;
    userLogin = other->userLogin;
    user = other->user;
    contactCount = other->contactCount;
}

int ExistingPerson::compareScores(const ExistingPerson* a, const ExistingPerson* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    return a->score - b->score;
}

ExistingPersonList* ExistingPersonList::create() { return com::autorelease(new ExistingPersonList()); }

void ExistingPersonList::dealloc()
{
    _list.clear();
    com::Object::dealloc();
}

bool ExistingPersonList::isEmpty() const
{
    ExistingPerson* first = nullptr;
    return !_list.first(first);
}

// ---- Scoring ------------------------------------------------------------------------------------

namespace {

// What a probe word adds when found in one of the candidate's parts, the first one tried being
// the word's own.
enum : int { ExactInOwnPart = 0, PartialInOwnPart = 1, ExactElsewhere = 2, PartialElsewhere = 4, Nowhere = 8 };

// The score of each word of the probe's part, looked for in the candidate's parts in the order
// given; whether any word was found.
bool scoreWords(const fabrication::Names& probe, const fabrication::Names* const (&parts)[3], int& score)
{
    bool hit = false;
    fabrication::Names::Iterate walk(probe);
    com::String word;
    while (walk.next(word)) {
        int added = Nowhere;
        for (int index = 0; index < 3; ++index) {
            bool partial = false;
            if (!parts[index]->contains(word, partial))
                continue;
            if (index == 0)
                added = partial ? PartialInOwnPart : ExactInOwnPart;
            else
                added = partial ? PartialElsewhere : ExactElsewhere;
            hit = true;
            break;
        }
        score += added;
    }
    return hit;
}

}  // namespace

ExistingPersonScoring::ExistingPersonScoring(const ExistingPerson& probe) : _dob(probe.dob)
{
    _surname.set(probe.surname);
    _givenName.set(probe.givenName);
    _middleNames.set(probe.middleNames);
}

bool ExistingPersonScoring::isEmpty() const
{
    return _surname.count() == 0 && _givenName.count() == 0 && _middleNames.count() == 0 && _dob.isNull();
}

bool ExistingPersonScoring::score(const com::String& surname, const com::String& givenName,
                                  const com::String& middleNames, const com::Clock& dob, int& score) const
{
    fabrication::Names s, g, m;
    s.set(surname);
    g.set(givenName);
    m.set(middleNames);
    score = 0;
    const bool surnameHit = scoreWords(_surname, {&s, &g, &m}, score);
    const bool givenHit = scoreWords(_givenName, {&g, &s, &m}, score);
    scoreWords(_middleNames, {&m, &s, &g}, score);
    if (!dob.isNull() && !_dob.isNull()) {
        // Days, not ticks: a date read back from the database may carry a time of day of zero
        // while the probe's was made otherwise.
        if (dob.days() == _dob.days())
            return true;
        score += Nowhere;
    }
    return surnameHit && givenHit;
}
