// Benchmark (not a test), on MariaDB and on PostgreSQL: the existing-person check's search over
// 100,000 persons saved through the person's record class (their name words with them), 1,000 a
// transaction. The names follow the skew of real ones: 2,000 surnames and 1,000 given names, each
// list headed by common real names and drawn with a weight that falls with the rank, so "Smith"
// is about one person in a hundred and given names beginning with J about one in seven (a name word
// beginning with J, in any part, about one in four); most
// persons have a middle name and every one a date of birth. The probe is "Smith, J": the search
// reads every person with a name word beginning with "Smith" or "J" and scores each in memory,
// as the check's thread does (ExistingPersonThread::search on this thread); the least elapsed
// time of eleven runs counts. The same probe with a date of birth shows what a date adds, and both
// are timed again with an index on Person.dob made for the measurement, which the schema does not
// have. The database is the application's, made by the creation job; the servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "BenchApplicationDatabase.h"
#include "BenchServers.h"
#include "People/ExistingPerson.h"
#include "People/ExistingPersonPage.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "query/ApplicationDatabase.h"
#include "recordclasses/alter/PersonAlter.h"
#include "values/comCalendar.h"

namespace {

// bench::personCount may make it smaller.
int Persons = 100000;
constexpr int PerTransaction = 1000;
constexpr int Rounds = 11;

using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

// The common names first, then made-up ones to fill the list; none repeats. The made-up ones take
// every head with one tail before the next tail, so that no beginning crowds the heavy ranks just
// below the common names.
std::vector<std::string> names(std::vector<const char*> common, const std::vector<const char*>& heads,
                               const std::vector<const char*>& tails, size_t count)
{
    std::vector<std::string> made(common.begin(), common.end());
    for (const char* tail : tails)
        for (const char* head : heads) {
            if (made.size() == count)
                return made;
            std::string name = std::string(head) + tail;
            bool again = false;
            for (const std::string& each : made)
                again = again || each == name;
            if (!again)
                made.push_back(name);
        }
    return made;
}

const std::vector<std::string> surnames =
    names({"Smith",    "Jones",    "Williams", "Brown",  "Wilson", "Taylor",  "Johnson",  "White",    "Martin",
           "Anderson", "Thompson", "Nguyen",   "Thomas", "Walker", "Harris",  "Lee",      "Ryan",     "Robinson",
           "Kelly",    "King",     "Davis",    "Wright", "Evans",  "Roberts", "Green",    "Hall",     "Wood",
           "Jackson",  "Clarke",   "Patel",    "Khan",   "Lewis",  "James",   "Phillips", "Mitchell", "Turner",
           "Campbell", "Scott",    "Young",    "Morris", "Cook",   "Murphy",  "Baker",    "Hill",     "Moore"},
          {"Smi", "Jon", "Wil", "Bro", "Tay", "And", "Tho", "Whi", "Mar", "Pat", "Tan", "Har", "Mac",
           "Kel", "Kin", "Lee", "Wal", "Rob", "You", "Ryn", "Cla", "Gre", "Hal", "Woo", "Mor", "Bak",
           "Cam", "Eva", "Tur", "Ste", "Col", "Ros", "Hug", "Mit", "Ric", "Edw", "Gra", "Rus", "Ken",
           "Fer", "Bel", "Dun", "Fox", "Gil", "Ive", "Jam", "Nol", "Orr", "Pen", "Qui"},
          {"es",    "son",    "wn",   "lor",  "erson", "mas",   "te",    "tin",   "mpson", "nguyen",
           "ris",   "donald", "ly",   "g",    "ton",   "ker",   "erts",  "ng",    "an",    "rke",
           "en",    "l",      "ds",   "gan",  "ford",  "ley",   "well",  "by",    "more",  "wood",
           "field", "hurst",  "wick", "dale", "ham",   "ridge", "stone", "worth", "croft", "thers"},
          2000);
const std::vector<std::string> givens =
    names({"John",   "Michael", "David",    "James",  "Peter",   "Robert", "Mark",    "Paul",  "Andrew",
           "Sarah",  "Jessica", "Emma",     "Jack",   "Olivia",  "Daniel", "Matthew", "Emily", "Joshua",
           "Chloe",  "Thomas",  "Jennifer", "Lisa",   "Karen",   "Susan",  "Joseph",  "Julie", "Michelle",
           "Jason",  "Stephen", "Ryan",     "Amy",    "Rebecca", "Lauren", "William", "Jane",  "Benjamin",
           "Hannah", "Samuel",  "Grace",    "Nathan", "Kate",    "Luke",   "Ella",    "Jacob", "Mia"},
          {"Jo", "Ma", "Da", "Sa", "Mi", "Je", "Ch", "Ka", "Li", "Pe", "An", "Ro", "Be", "Em",
           "Lu", "Ha", "Ol", "Ge", "Ni", "Ra", "Ti", "Vi", "Wi", "Za", "Fr", "Gr", "St", "Cl",
           "Br", "El", "Al", "Bo", "Ca", "De", "Fa", "Ga", "Ho", "Ia", "Ju", "Ke"},
          {"hn",  "ry", "vid", "rah", "chael", "ssica", "ris", "te", "sa", "ter", "na", "lia", "mon",
           "rin", "dy", "ra",  "lo",  "nie",   "ssa",   "ck",  "la", "no", "ve",  "xi", "zo"},
          1000);

// Rank r is drawn with the weight 1 / (r + offset): a small offset makes the head heavy.
std::discrete_distribution<int> skewed(size_t count, double offset)
{
    std::vector<double> weights;
    for (size_t rank = 1; rank <= count; ++rank)
        weights.push_back(1.0 / (double(rank) + offset));
    return std::discrete_distribution<int>(weights.begin(), weights.end());
}

com::Clock bornOn(int daysAfter1950)
{
    com::Calendar calendar;
    calendar.year = 1950;
    calendar.month = 1;
    calendar.day = 1;
    com::Clock date(calendar);
    date.addDays(daysAfter1950);
    return date;
}

// The date of birth of the first Smith saved, for the probe with a date.
com::Clock smithBorn;

double saveAll(odbc::Database* database)
{
    std::mt19937 random(20261219);
    std::discrete_distribution<int> surname = skewed(surnames.size(), 20);
    std::discrete_distribution<int> given = skewed(givens.size(), 10);
    std::uniform_int_distribution<int> born(0, 20000);
    std::uniform_int_distribution<int> percent(0, 99);
    auto start = bench::Clock::now();
    for (int first = 0; first < Persons; first += PerTransaction) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        for (int i = first; i < first + PerTransaction; ++i) {
            PersonAlter person;
            const std::string& family = surnames[surname(random)];
            person.name.family.set(family.c_str());
            person.name.given.set(givens[given(random)].c_str());
            person.name.middle.set(percent(random) < 60 ? givens[given(random)].c_str() : "");
            person.gender.setItem(percent(random) < 50 ? schema::item::Gender_female : schema::item::Gender_male);
            const com::Clock dob = bornOn(born(random));
            person.dob.storage().setClock(dob);
            if (family == "Smith" && smithBorn.isNull())
                smithBorn = dob;
            person.save(transaction);
        }
        transaction.commit();
    }
    return bench::seconds(start);
}

ExistingPerson* smithJ(bool withDate)
{
    ExistingPerson* probe = ExistingPerson::create(0);
    probe->surname = com::String("Smith");
    probe->givenName = com::String("J");
    probe->setGender(schema::item::Gender_male);
    if (withDate)
        probe->dob = smithBorn;
    return probe;
}

// The median time of the search over the rounds, and how many candidates it kept.
double timeSearch(const Server& server, const char* what, bool withDate, const char* key)
{
    std::vector<double> times;
    int listed = 0;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope scope;
        ExistingPersonList* list = ExistingPersonList::create();
        auto start = bench::Clock::now();
        ExistingPersonThread::search(*smithJ(withDate), 0, *list, nullptr);
        times.push_back(bench::seconds(start));
        listed = 0;
        ExistingPersonList::List::Iterate walk(&list->list());
        ExistingPerson* each = nullptr;
        while (walk.next(each))
            ++listed;
    }
    const double typical = bench::median(times);
    std::printf("%-10s \"Smith, J\"%s: %d listed in %.1f ms, median of %d\n", server.name, what, listed, typical * 1000,
                Rounds);
    std::printf("%s-%s-seconds %.6f\n", server.name, key, typical);  // tools/bench
    return typical;
}

// How many persons the bracket of the probe's words lets through: what the search reads and scores.
void countCandidates(const Server& server, odbc::Database* database)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    const char* like = bench::isPostgreSQL(server) ? "ilike" : "like";
    auto count = [&](const char* pattern) {
        odbc::Integer rows;
        command->bindInteger(1, rows);
        command->execute(com::String::formatted(
            "select count(distinct [PersonNames].[person]) from [PersonNames] inner join [Word] on "
            "[Word].[_identity] = [PersonNames].[word] where [Word].[word] %s '%s'",
            like, pattern));
        command->fetch();
        const int found = rows.value();
        command->reset();
        return found;
    };
    std::printf("%-10s persons with a word beginning \"Smith\": %d, with one beginning \"J\": %d\n", server.name,
                count("Smith%"), count("J%"));
}

void runServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    bench::withApplicationDatabase(
        schema, server, address, "vanto_existing_person_bench", [&](odbc::Database* database) {
            framework::ApplicationDatabase::set(database);
            const double saved = saveAll(database);
            std::printf("%-10s %d persons saved, %d a transaction, in %.2f s\n", server.name, Persons, PerTransaction,
                        saved);
            bench::analysePersons(server, database);
            countCandidates(server, database);
            timeSearch(server, "", false, "existing");
            timeSearch(server, " with a date of birth", true, "existing-dob");
            {
                com::AutoreleaseScope index;
                database->queryCommand()->execute("create index [Person_dob_measured] on [Person] ([dob])");
            }
            bench::analysePersons(server, database);
            timeSearch(server, ", an index on dob", false, "existing-indexed");
            timeSearch(server, " with a date of birth, an index on dob", true, "existing-dob-indexed");
            framework::ApplicationDatabase::release(database);
        });
}

}  // namespace

int main(int argc, char** argv)
{
    Persons = bench::personCount(argc, argv, Persons, PerTransaction);
    return bench::onEachServerWithSchema(servers, runServer);
}
