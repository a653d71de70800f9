// Benchmark (not a test), on MariaDB and on PostgreSQL: the student search over 100,000 students,
// each of a person saved through the person's record class (its name words with it), 1,000 a
// transaction; the students are then written in one statement, identifiers S000001 on, and their
// identifiers' trigrams in another.
//
// - first page: the search grid's query restricted by its search field holding "smith jo" (every
//   word must start a name word), its first 100 rows read in identifier order and counted, as a
//   page build does: a page that comes back short is its own count (the statement is printed
//   first, for a look at its plan);
// - address book: the cards of the first 10,000 students (identifier up to S010000) written to a
//   file in memory, as the export writes them.
//
// Each figure is the median of eleven rounds in wall time (the servers' time is part of it). The
// database is the application's, made by the creation job; the servers are those tools/test-servers
// starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchApplicationDatabase.h"
#include "BenchServers.h"
#include "People/StudentListPages.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "query/ApplicationDatabase.h"
#include "recordclasses/StudentIdentifierTrigrams.h"
#include "recordclasses/alter/PersonAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/SqlSelect.h"
#include "toolkit/qvWrite.h"

namespace {

int Students = 100000;
constexpr int PerTransaction = 1000;
constexpr int Rounds = 11;
constexpr int Cards = 10000;

using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

// The search field's container: no page, failures written out.
class FieldHost : public fabrication::EntryBase {
public:
    qv::Page* page() override { return nullptr; }
    bool settings(json::JsonObject*&, bool) override { return false; }
    bool showAttention(const com::String&) override { return false; }
    bool showAttentionForException(const com::Exception& failure) override
    {
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return false;
    }
    bool showAttentionLines(e::Trace*) override { return false; }
};

// Surnames of a head and a tail (Smith is one in 1,600), given names of two halves (Jo... one in ten).
const std::vector<const char*> heads = {"Smi", "Jon", "Wil", "Bro", "Tay", "And", "Tho", "Whi", "Mar", "Pat",
                                        "Tan", "Har", "Mac", "Kel", "Kin", "Lee", "Wal", "Rob", "You", "Cla",
                                        "Gre", "Hal", "Woo", "Mor", "Bak", "Cam", "Eva", "Tur", "Ste", "Col",
                                        "Ros", "Hug", "Mit", "Ric", "Edw", "Gra", "Rus", "Ken", "Fer", "Bel"};
const std::vector<const char*> tails = {"th",   "es",    "son",   "wn",    "lor",   "erson", "mas",   "te",
                                        "tin",  "mpson", "ris",   "ly",    "g",     "ton",   "ker",   "erts",
                                        "ng",   "an",    "rke",   "en",    "l",     "ds",    "gan",   "ford",
                                        "ley",  "well",  "by",    "more",  "wood",  "field", "hurst", "wick",
                                        "dale", "ham",   "ridge", "stone", "worth", "croft", "thers", "ell"};
const std::vector<const char*> givenHeads = {"Jo", "Ma", "Da", "Sa", "Mi", "Je", "Ch", "Ka", "Li", "Pe"};
const std::vector<const char*> givenTails = {"hn", "ry", "vid", "rah", "chael", "ssica", "ris", "te", "sa", "na"};

double saveAll(const Server& server, odbc::Database* database)
{
    auto start = bench::Clock::now();
    for (int first = 0; first < Students; first += PerTransaction) {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        for (int i = first; i < first + PerTransaction; ++i) {
            const unsigned spread = unsigned(i) * 2654435761u;
            PersonAlter person;
            const std::string surname = std::string(heads[spread % heads.size()]) + tails[(spread / 40) % tails.size()];
            const std::string given = std::string(givenHeads[(spread / 1600) % givenHeads.size()]) +
                givenTails[(spread / 16000) % givenTails.size()];
            person.name.family.set(surname.c_str());
            person.name.given.set(given.c_str());
            person.name.middle.set("");
            person.gender.setItem(i % 2 != 0 ? schema::item::Gender_female : schema::item::Gender_male);
            person.email.set(com::String::formatted("student%d@example.com", i + 1));
            person.save(transaction);
        }
        transaction.commit();
    }
    com::AutoreleaseScope scope;
    const char* identifier = bench::isPostgreSQL(server) ? "'S' || lpad(cast([_identity] as varchar(6)), 6, '0')"
                                                         : "concat('S', lpad([_identity], 6, '0'))";
    odbc::Transaction transaction(database->alterCommand());
    transaction.command()->execute(com::String::formatted(
        "insert into [Student] ([_ordinal], [_created], [_modified], [identifier], [person]) select 0, "
        "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, %s, [_identity] from [Person]",
        identifier));
    // The identifiers' trigrams, as the saves of those students would have written them.
    transaction.command()->execute(StudentIdentifierTrigrams::fillEvery());
    transaction.commit();
    return bench::seconds(start);
}

double timeFirstPage(const Server& server, odbc::Database* database, int& found, int& shown)
{
    FieldHost host;
    SearchAlter search;
    StudentEntry field(host, search.student);
    field.setFilter(true);
    field.prepare(false);
    field.editText().setString(com::String("smith jo"));
    {
        // The statement, for a look at its plan.
        com::AutoreleaseScope scope;
        SearchStudentsPage::Grid::StudentQuery query;
        field.fillRecord(query);
        odbc::Command* command = database->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, query.firstSort(), nullptr);
        command->reset();
        std::printf("%-10s %s\n", server.name, select.text().cString());
    }
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope scope;
        SearchStudentsPage::Grid::StudentQuery query;
        auto start = bench::Clock::now();
        field.fillRecord(query);
        // As the grid builds its first page: the page first, a short one its own count.
        query.selectSorted(query.firstSort(), fabrication::SimpleGridEntry::PageRows, 0);
        shown = 0;
        while (query.fetch())
            ++shown;
        found = shown < fabrication::SimpleGridEntry::PageRows ? shown : query.count();
        times.push_back(bench::seconds(start));
    }
    const double typical = bench::median(times);
    std::printf("%-10s first page of \"smith jo\": %d of %d found in %.1f ms, median of %d\n", server.name, shown,
                found, typical * 1000, Rounds);
    std::printf("%s-first-page-seconds %.6f\n", server.name, typical);  // tools/bench
    return typical;
}

double timeCards(const Server& server)
{
    std::vector<double> times;
    std::int64_t octets = 0;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope scope;
        SearchStudentsPage::Grid::StudentQuery query;
        query.addStringCompare(query.identifier, 4, com::String::formatted("S%06d", Cards));
        com::MemoryStream* out = com::MemoryStream::create(4 << 20);
        auto start = bench::Clock::now();
        SearchStudentsPage::writeCards(query, *out);
        times.push_back(bench::seconds(start));
        octets = out->getSize();
    }
    const double typical = bench::median(times);
    std::printf("%-10s address book of %d students: %lld octets in %.1f ms, median of %d\n", server.name, Cards,
                static_cast<long long>(octets), typical * 1000, Rounds);
    std::printf("%s-cards-seconds %.6f\n", server.name, typical);  // tools/bench
    return typical;
}

void runServer(framework::Framework* schema, const Server& server, const std::string& address)
{
    bench::withApplicationDatabase(schema, server, address, "vanto_student_search_bench",
                                   [&](odbc::Database* database) {
                                       framework::ApplicationDatabase::set(database);
                                       const double saved = saveAll(server, database);
                                       std::printf("%-10s %d students saved in %.2f s\n", server.name, Students, saved);
                                       bench::analysePersons(server, database);
                                       int found = 0;
                                       int shown = 0;
                                       timeFirstPage(server, database, found, shown);
                                       timeCards(server);
                                       framework::ApplicationDatabase::release(database);
                                   });
}

}  // namespace

int main(int argc, char** argv)
{
    Students = bench::personCount(argc, argv, Students, PerTransaction);
    return bench::onEachServerWithSchema(servers, runServer);
}
