// Benchmark (not a test), on MariaDB and on PostgreSQL: the person search of the reference
// entries over 100,000 persons (or the thousands the first argument gives) whose names have 1,300
// distinct words, indexed on Word.word and PersonNames(person, word), on PersonNames(word,
// person) for the words' side of the join, and on PersonNames(head, surname, givenName,
// middleNames, person) for the first persons in the order of their names.
// Each two-word search asks for its first 10 rows; the median elapsed time of eleven runs counts
// (the server's time is the point here, so it is wall time). The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it. With
// VANTO_BENCH_KEEP set the databases stay for a look at the plans.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "PersonSearch.h"
#include "builder/FrameworkBuilder.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "records/Names.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableFormula.h"
#include "system/comProcess.h"

namespace {

int Persons = 100000;
constexpr int Rounds = 11;

using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

struct Person : fabrication::Record {
    Person(framework::ModelOfTable* table, framework::ModelOfTableNames* model) : Record(table), names(*this, model) {}
    fabrication::NamesValue names;
};

// Family names from 40 beginnings and 25 endings, given and middle names from 30 and 10.
std::vector<std::string> combined(const std::vector<const char*>& heads, const std::vector<const char*>& tails)
{
    std::vector<std::string> words;
    for (const char* head : heads)
        for (const char* tail : tails)
            words.push_back(std::string(head) + tail);
    return words;
}

const std::vector<std::string> families =
    combined({"Smi", "Jon", "Wil", "Bro", "Tay", "And", "Tho", "Whi", "Mar", "Pat", "Tan", "Har", "Mac", "Kel",
              "Kin", "Lee", "Wal", "Rob", "You", "Ryn", "Cla", "Gre", "Hal", "Woo", "Mor", "Bak", "Cam", "Eva",
              "Tur", "Ste", "Col", "Ros", "Hug", "Mit", "Ric", "Edw", "Gra", "Rus", "Ken", "Fer"},
             {"th", "es", "son", "wn",  "lor",  "erson", "mas", "te",  "tin", "mpson", "nguyen", "ris", "donald",
              "ly", "g",  "ton", "ker", "erts", "ng",    "an",  "rke", "en",  "l",     "ds",     "gan"});
const std::vector<std::string> givens =
    combined({"Jo", "Ma", "Da", "Sa", "Mi", "Je", "Ch", "Ka", "Li", "Pe", "An", "Ro", "Be", "Em", "Lu",
              "Ha", "Ol", "Ge", "Ni", "Ra", "Ti", "Vi", "Wi", "Za", "Fr", "Gr", "St", "Cl", "Br", "El"},
             {"hn", "ry", "vid", "rah", "chael", "ssica", "ris", "te", "sa", "ter"});

void fill(odbc::Command* command, bool postgres)
{
    if (postgres) {
        for (const char* table : {"Person", "Word", "PersonNames"})
            command->execute(com::String::formatted("create sequence [%s___identities]", table));
    }
    auto create = [&](const char* table, const char* columns) {
        com::String sql;
        if (postgres)
            sql.format("create table [%s] ([_identity] integer not null default nextval('\"%s___identities\"') "
                       "primary key, ",
                       table, table);
        else
            sql.format("create table [%s] ([_identity] integer not null auto_increment primary key, ", table);
        sql.appendFormat("[_ordinal] integer not null, %s)", columns);
        command->execute(sql);
    };
    create("Person", "[givenName] varchar(40) null, [middleNames] varchar(40) null, [surname] varchar(40) null");
    create("Word", "[word] varchar(40) not null");
    // Each word row with its head and its person's names, as a person's save keeps them.
    create("PersonNames",
           "[person] integer not null, [word] integer not null, [head] varchar(3) not null, "
           "[surname] varchar(40) null, [givenName] varchar(40) null, [middleNames] varchar(40) null");

    // Every word once, numbered in order: families, then givens.
    std::vector<std::string> words(families);
    words.insert(words.end(), givens.begin(), givens.end());
    com::String insert("insert into [Word] ([_ordinal], [word]) values ");
    for (size_t i = 0; i < words.size(); ++i)
        insert.appendFormat("%s(0, '%s')", i ? ", " : "", words[i].c_str());
    command->execute(insert);
    auto wordNumber = [&](const std::string& word, bool family) {
        for (size_t i = family ? 0 : families.size(); i < words.size(); ++i)
            if (words[i] == word)
                return int(i + 1);
        return 0;
    };

    const int batch = 1000;
    for (int start = 0; start < Persons; start += batch) {
        com::String persons("insert into [Person] ([_ordinal], [givenName], [middleNames], [surname]) values ");
        com::String links(
            "insert into [PersonNames] ([_ordinal], [person], [word], [head], [surname], [givenName], [middleNames]) "
            "values ");
        for (int i = start; i < start + batch; ++i) {
            // A spread that does not follow the identity.
            unsigned mixed = unsigned(i) * 2654435761u;
            const std::string& family = families[mixed % families.size()];
            const std::string& given = givens[(mixed >> 10) % givens.size()];
            const std::string& middle = givens[(mixed >> 20) % givens.size()];
            bool hasMiddle = (mixed >> 30) != 0;
            persons.appendFormat("%s(0, '%s', %s%s%s, '%s')", i > start ? ", " : "", given.c_str(),
                                 hasMiddle ? "'" : "", hasMiddle ? middle.c_str() : "null", hasMiddle ? "'" : "",
                                 family.c_str());
            std::set<int> linked{wordNumber(family, true), wordNumber(given, false)};
            if (hasMiddle)
                linked.insert(wordNumber(middle, false));
            for (int word : linked)
                links.appendFormat(
                    "%s(0, %d, %d, '%s', '%s', '%s', %s%s%s)", links.endsWithCharacter(' ') ? "" : ", ", i + 1, word,
                    fabrication::Names::head(com::String(words[word - 1].c_str())).cString(), family.c_str(),
                    given.c_str(), hasMiddle ? "'" : "", hasMiddle ? middle.c_str() : "null", hasMiddle ? "'" : "");
        }
        command->execute(persons);
        command->execute(links);
    }
    command->execute("create index [Word_word] on [Word] ([word])");
    command->execute("create index [PersonNames_person_word] on [PersonNames] ([person], [word])");
    command->execute("create index [PersonNames_word_person] on [PersonNames] ([word], [person])");
    command->execute("create index [PersonNames_head] on [PersonNames] ([head], [surname], [givenName], [middleNames], "
                     "[person])");
    // The statistics and the visibility map a working database has from its routine upkeep.
    if (postgres)
        command->execute("vacuum analyze");
    else
        command->execute("analyze table [Person], [Word], [PersonNames]");
}

void runServer(Person& holder, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_person_search_bench";
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        fill(database->queryCommand(), bench::isPostgreSQL(server));
        double slowest = 0;
        for (const char* typed : {"smi jo", "MAR SA", "wil chr"}) {
            std::vector<double> times;
            int rows = 0;
            std::string first;
            for (int round = 0; round < Rounds; ++round) {
                times.push_back(bench::personSearch(database, holder, holder.names, typed, rows, first));
            }
            const double typical = bench::median(times);
            // Over 10,000 persons the rarest pair of words has fewer than ten persons.
            if (rows == 0 || (rows != 10 && Persons >= 100000))
                throw e::Failure("fewer than 10 rows found");
            std::printf("%-10s \"%s\" over %d persons: first %d rows (from %s) in %.2f ms, median of %d\n", server.name,
                        typed, Persons, rows, first.c_str(), typical * 1000, Rounds);
            slowest = typical > slowest ? typical : slowest;
        }
        std::printf("%s-search-seconds %.6f\n", server.name, slowest);  // tools/bench
    }
    if (!platform::system::environmentValue("VANTO_BENCH_KEEP"))
        bench::dropDatabase(server, address, name);
}

}  // namespace

int main(int argc, char** argv)
{
    Persons = bench::personCount(argc, argv, Persons, 1000);  // the fill inserts batches of a thousand
    com::Process process;
    com::AutoreleaseRoot root;
    // The names' content tests its parts with the library's functions.
    framework::installBuiltIns();
    framework::FrameworkBuilder build;
    framework::ModelOfTable* table = build.addTable(com::Atom::intern("Person"), false, false, false, false);
    framework::ModelOfTableNames* names = build.addNamesField(table, com::Atom::intern("names"));
    Person holder(table, names);
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(holder, server, address); });
}
