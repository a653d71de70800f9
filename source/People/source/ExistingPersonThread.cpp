#include "People/ExistingPersonPage.h"
#include "definition/schemaHandles.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comThread.h"

namespace {

// The candidates: each person with its names, gender and date of birth, its student, trainer and
// user rows where it has them, and how many of its contact rows name an employer.
class Candidates : public fabrication::Query {
public:
    Candidates()
        : Query(schema::table::Person), name(*this, schema::column::Person_name),
          gender(*this, schema::column::Person_gender), dob(*this, schema::column::Person_dob),
          student(*this, schema::column::Student_person),
          studentIdentifier(student, schema::column::Student_identifier),
          contacts(*this, schema::column::Contact_person), employer(contacts, schema::column::Contact_employer),
          contactCount(contacts, employer), trainer(*this, schema::column::Trainer_person),
          user(*this, schema::column::User_person), login(user, schema::column::User_login)
    {}

    fabrication::NamesValue name;
    fabrication::ChoiceValue gender;
    fabrication::DateValue dob;
    fabrication::ReverseValue student;
    fabrication::IdentifierValue studentIdentifier;
    fabrication::SubQuery contacts;
    fabrication::ReferValue employer;
    // Counted over the employer column: a contact without an employer does not count.
    fabrication::CountOf contactCount;
    fabrication::ReverseValue trainer;
    fabrication::ReverseValue user;
    fabrication::StringValue login;
};

com::String textOf(const fabrication::StringValue& value)
{
    return value.isNull() ? com::String("") : value.storage().toString();
}

// A name word of the candidate beginning with each word of the part.
void addWords(Candidates& query, const fabrication::Names& words)
{
    fabrication::Names::Iterate walk(words);
    com::String word;
    while (walk.next(word))
        query.addPersonNameLike(query, word);
}

}  // namespace

ExistingPersonThread::ExistingPersonThread(qv::Page* page, com::Progress* progress, ExistingPerson* probe,
                                           ExistingPersonList* list, std::int32_t excludedIdentity)
    : qv::Thread(page), _excludedIdentity(excludedIdentity), _probe(probe), _list(list)
{
    setProgress(progress);
}

void ExistingPersonThread::dealloc()
{
    _probe.clear();
    _list.clear();
    qv::Thread::dealloc();
}

std::int32_t ExistingPersonThread::run(com::Progress* progress)
{
    search(*_probe, _excludedIdentity, *_list, progress);
    return 0;
}

void ExistingPersonThread::search(const ExistingPerson& probe, std::int32_t excludedIdentity, ExistingPersonList& list,
                                  com::Progress* progress)
{
    const ExistingPersonScoring scoring(probe);
    // With no word and no date the bracket of alternatives would be empty: written as "()" the
    // statement fails, written as nothing it lists every person. Nobody is similar to nothing.
    if (scoring.isEmpty())
        return;
    Candidates query;
    query.open(false);
    addWords(query, scoring.surname());
    addWords(query, scoring.givenName());
    addWords(query, scoring.middleNames());
    if (!scoring.dob().isNull())
        query.dob.whereEquals(scoring.dob());
    // Query::close ends a selection; the bracket is the Where's.
    query.Where::close();
    if (excludedIdentity != 0)
        query.addIdentityNotEquals(excludedIdentity);
    query.select();
    while (query.fetch()) {
        // A page left while the rows come stops its thread here.
        com::Thread::checkCurrentTerminated();
        const com::String surname = textOf(query.name.family);
        const com::String givenName = textOf(query.name.given);
        const com::String middleNames = textOf(query.name.middle);
        const com::Clock dob = query.dob.isNull() ? com::Clock() : query.dob.storage().clock();
        int score = 0;
        if (!scoring.score(surname, givenName, middleNames, dob, score))
            continue;
        ExistingPerson* found = ExistingPerson::create(score);
        found->identity = query.identity();
        found->surname = surname;
        found->givenName = givenName;
        found->middleNames = middleNames;
        found->setGender(query.gender.item());
        found->dob = dob;
        found->contactCount = query.contactCount.isNull() ? 0 : query.contactCount.storage().value();
        if (query.student.identity() != 0) {
            found->student = query.student.identity();
            found->studentIdentifier = textOf(query.studentIdentifier);
        }
        found->trainer = query.trainer.identity();
        if (query.user.identity() != 0) {
            found->user = query.user.identity();
            found->userLogin = textOf(query.login);
        }
        list.list().insert(found);
    }
}
