// Benchmark (not a test), on MariaDB and on PostgreSQL: 100,000 new persons saved through the
// person's record class, 1,000 a transaction, each save rebuilding the person's name words (the
// Word look-up and insert of each new word, the PersonNames rows); the names are drawn from 2,000
// surnames and 1,000 given names. Then the person search of the reference entries over what the
// saves made: two words, the first 10 rows, the median elapsed time of eleven runs. The database
// is the application's, made by the creation job over the schema defined in memory; the servers
// are those tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchApplicationDatabase.h"
#include "BenchServers.h"
#include "PersonSearch.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/PersonAlter.h"
#include "records/Names.h"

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

std::vector<std::string> combined(const std::vector<const char*>& heads, const std::vector<const char*>& tails)
{
    std::vector<std::string> words;
    for (const char* head : heads)
        for (const char* tail : tails)
            words.push_back(std::string(head) + tail);
    return words;
}

// 50 x 40 surnames and 40 x 25 given names, letters only.
const std::vector<std::string> surnames =
    combined({"Smi", "Jon", "Wil", "Bro", "Tay", "And", "Tho", "Whi", "Mar", "Pat", "Tan", "Har", "Mac",
              "Kel", "Kin", "Lee", "Wal", "Rob", "You", "Ryn", "Cla", "Gre", "Hal", "Woo", "Mor", "Bak",
              "Cam", "Eva", "Tur", "Ste", "Col", "Ros", "Hug", "Mit", "Ric", "Edw", "Gra", "Rus", "Ken",
              "Fer", "Bel", "Dun", "Fox", "Gil", "Ive", "Jam", "Nol", "Orr", "Pen", "Qui"},
             {"th",     "es",    "son",    "wn",   "lor",  "erson", "mas",   "te",    "tin",   "mpson",
              "nguyen", "ris",   "donald", "ly",   "g",    "ton",   "ker",   "erts",  "ng",    "an",
              "rke",    "en",    "l",      "ds",   "gan",  "ford",  "ley",   "well",  "by",    "more",
              "wood",   "field", "hurst",  "wick", "dale", "ham",   "ridge", "stone", "worth", "croft"});
const std::vector<std::string> givens =
    combined({"Jo", "Ma", "Da", "Sa", "Mi", "Je", "Ch", "Ka", "Li", "Pe", "An", "Ro", "Be", "Em",
              "Lu", "Ha", "Ol", "Ge", "Ni", "Ra", "Ti", "Vi", "Wi", "Za", "Fr", "Gr", "St", "Cl",
              "Br", "El", "Al", "Bo", "Ca", "De", "Fa", "Ga", "Ho", "Ia", "Ju", "Ke"},
             {"hn",  "ry", "vid", "rah", "chael", "ssica", "ris", "te", "sa", "ter", "na", "lia", "mon",
              "rin", "dy", "ra",  "lo",  "nie",   "ssa",   "ck",  "la", "no", "ve",  "xi", "zo"});

// The statements the saves send, to show where a change of the saving code adds or saves trips.
long statements = 0;
void countStatement(const char*) { ++statements; }

double saveAll(odbc::Database* database)
{
    statements = 0;
    odbc::Command::setStatementHook(countStatement);
    auto start = bench::Clock::now();
    for (int first = 0; first < Persons; first += PerTransaction) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        for (int i = first; i < first + PerTransaction; ++i) {
            // A spread that does not follow the order of saving.
            unsigned mixed = unsigned(i) * 2654435761u;
            PersonAlter person;
            person.name.family.set(surnames[mixed % surnames.size()].c_str());
            person.name.given.set(givens[(mixed >> 12) % givens.size()].c_str());
            person.name.middle.set("");
            person.gender.setItem(mixed & 1 ? schema::item::Gender_female : schema::item::Gender_male);
            person.save(transaction);
        }
        transaction.commit();
    }
    double took = bench::seconds(start);
    odbc::Command::setStatementHook(nullptr);
    return took;
}

void runServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    bench::withApplicationDatabase(schema, server, address, "vanto_person_words_bench", [&](odbc::Database* database) {
        double saved = saveAll(database);
        std::printf("%-10s %d persons saved, %d a transaction, in %.2f s\n", server.name, Persons, PerTransaction,
                    saved);
        std::printf("%-10s %.2f statements a person\n", server.name, double(statements) / Persons);
        std::printf("%s-save-seconds %.6f\n", server.name, saved);  // tools/bench
        bench::analysePersons(server, database);
        PersonAlter holder;
        double slowest = 0;
        for (const char* typed : {"smi jo", "MAR SA", "wil ch"}) {
            std::vector<double> times;
            int rows = 0;
            std::string first;
            for (int round = 0; round < Rounds; ++round) {
                times.push_back(bench::personSearch(database, holder, holder.name, typed, rows, first));
            }
            const double typical = bench::median(times);
            if (rows != 10)
                throw e::Failure("fewer than 10 rows found");
            std::printf("%-10s \"%s\": first %d rows (from %s) in %.2f ms, median of %d\n", server.name, typed, rows,
                        first.c_str(), typical * 1000, Rounds);
            slowest = typical > slowest ? typical : slowest;
        }
        std::printf("%s-word-search-seconds %.6f\n", server.name, slowest);  // tools/bench
    });
}

}  // namespace

int main(int argc, char** argv)
{
    Persons = bench::personCount(argc, argv, Persons, PerTransaction);
    return bench::onEachServerWithSchema(servers, runServer);
}
