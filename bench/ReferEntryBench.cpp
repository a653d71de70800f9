// Benchmark (not a test), on MariaDB and on PostgreSQL: keystrokes in a person-names reference
// entry over 100,000 persons. Each keystroke replaces the field's text the way typing does, so
// the entry drops its row and the field asks it for suggestions: one query of the word index,
// limited to 10 rows. The typed texts grow a letter at a time ("w", "wi", ... "wil chr"); each
// keystroke counts with the median elapsed time of eleven runs (wall time: the server's part is
// the point), and the slowest keystroke is the figure. The servers are those tools/test-servers
// starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "builder/FrameworkBuilder.h"
#include "entries/Entry.h"
#include "entries/FabricationApplication.h"
#include "entries/ReferEntries.h"
#include "formula/FieldCompiler.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProcess.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"
#include "ui/themeTheme.h"

namespace {

// Keep this a multiple of 2000: load inserts whole batches, so 3000 here would give 4000 persons.
constexpr int Persons = 100000;
// An odd number of runs has a single middle value, so one slow run does not move the figure.
constexpr int Rounds = 11;

using bench::Server;

const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

// The application whose query command the entry runs its suggestions on.
class BenchApplication : public fabrication::FabricationApplication {
public:
    BenchApplication() : FabricationApplication("Vanto") {}
    // Nothing runs through here; runServer connects the application and uses its command directly.
    int main() override { return 0; }
    // The tables are made by load after the connection stands, so there is nothing to do at this
    // point.
    void prepareDatabase(odbc::Database*, com::Progress*) override {}
    // The connection string comes from the member below, and the sign-on gives only its name.
    odbc::Database* openDatabase(odbc::SignOn* signOn) override
    {
        return odbc::Database::open(&critical(), connection.c_str(), signOn->name());
    }

    // It must be set before connect is called, since openDatabase reads it.
    std::string connection;
};

// The entries' root: no page, nothing to show.
class Root : public fabrication::EntryBase {
public:
    qv::Page* page() override { return nullptr; }
    bool settings(json::JsonObject*& out, bool) override { return false; }
    bool showAttention(const com::String&) override { return false; }
    // The trace goes to stderr, which keeps it apart from the figures printed on stdout.
    bool showAttentionForException(const com::Exception& failure) override
    {
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return false;
    }
    bool showAttentionLines(e::Trace*) override { return false; }
};

// The pointers stay null until main fills them. PersonRefer and Staff read them in their
// constructors, so no Staff may be made earlier.
struct Schema {
    framework::ModelOfTable* person = nullptr;
    framework::ModelOfTableNames* names = nullptr;
    framework::ModelOfTable* staff = nullptr;
    framework::ModelOfTableRefer* staffPerson = nullptr;
};

// The reference is built first and then handed to names, which is why names is a member and takes
// this.
struct PersonRefer : fabrication::ReferValue {
    PersonRefer(fabrication::ValueContainer& container, Schema& schema)
        : ReferValue(container, schema.staffPerson), names(this, schema.names)
    {}
    fabrication::NamesValue names;
};

// One record with a single reference is enough to carry the entry; load puts no rows into its
// table.
struct Staff : fabrication::Record {
    explicit Staff(Schema& schema) : Record(schema.staff), person(*this, schema) {}
    PersonRefer person;
};

// Names from syllables: 2,000 surnames of three and 100 given names of two.
std::string syllables(unsigned number, const std::vector<const char*>& first, const std::vector<const char*>& rest,
                      int count)
{
    // The number is read as digits, the lowest choosing the opening and the following ones the
    // endings. With openings and endings, 47 gives 47 % 20 = 7, "Tan", then 2, "ley", then 0,
    // "son": "Tanleyson".
    std::string word = first[number % first.size()];
    number /= unsigned(first.size());
    // It starts at 1 because the opening already counts as the first syllable.
    for (int i = 1; i < count; ++i) {
        word += rest[number % rest.size()];
        number /= unsigned(rest.size());
    }
    return word;
}

// Twenty openings with two of ten endings make 20 * 10 * 10 = 2,000 combinations, the value of
// Surnames in load. A shorter list would make numbers wrap round and repeat names.
const std::vector<const char*> openings = {"Wil", "Smi", "Har", "Chr", "Kel", "Mor", "Bra", "Tan", "Lin", "Ros",
                                           "Gar", "Pet", "Don", "Fal", "Ive", "Jan", "Ned", "Oak", "Qui", "Ulm"};
const std::vector<const char*> endings = {"son", "ton", "ley", "ford", "by", "is", "an", "er", "ell", "ing"};
// Ten openings with one of ten endings make the 100 of Givens.
const std::vector<const char*> givenOpenings = {"Ann", "Ben", "Cal", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Joe"};
const std::vector<const char*> givenEndings = {"a", "o", "ie", "y", "el", "ette", "ard", "ton", "mar", "win"};

// The tables must be new and empty, because the links are computed from the identities the server
// is expected to give, counting from 1.
void load(odbc::Command* command, bool postgres)
{
    for (const char* table : {"Person", "Word", "PersonNames", "Staff"}) {
        com::String sql;
        if (postgres) {
            // The sequence has to exist before the table, whose default refers to it.
            command->execute(com::String::formatted("create sequence [%s___identities]", table));
            // The double quotes inside nextval keep the capitals of the name; PostgreSQL would
            // fold it to lower case without them.
            sql.format("create table [%s] ([_identity] integer not null default nextval('\"%s___identities\"') "
                       "primary key, [_ordinal] integer not null",
                       table, table);
        } else {
            sql.format("create table [%s] ([_identity] integer not null auto_increment primary key, [_ordinal] integer "
                       "not null",
                       table);
        }
        // Both statements above leave the column list open, and each branch adds its own columns
        // and the closing bracket. The conversion to std::string makes this compare text, not
        // pointers.
        if (std::string(table) == "Person")
            sql.appendText(
                ", [surname] varchar(40) null, [givenName] varchar(40) null, [middleNames] varchar(40) null)");
        else if (std::string(table) == "Word")
            sql.appendText(", [word] varchar(40) not null)");
        else if (std::string(table) == "PersonNames")
            sql.appendText(", [person] integer not null, [word] integer not null)");
        else
            sql.appendText(", [person] integer null)");
        command->execute(sql);
    }
    // The words: surnames numbered from 1, given names after them.
    constexpr unsigned Surnames = 2000;
    constexpr unsigned Givens = 100;
    com::String words("insert into [Word] ([_ordinal], [word]) values ");
    // All words go in with one insert, in order, so surname k gets identity k + 1 and given name k
    // gets 2001 + k.
    for (unsigned i = 0; i < Surnames + Givens; ++i) {
        const std::string word =
            i < Surnames ? syllables(i, openings, endings, 3) : syllables(i - Surnames, givenOpenings, givenEndings, 2);
        words.appendFormat("%s(0, '%s')", i ? ", " : "", word.c_str());
    }
    command->execute(words);
    // Each batch of 2,000 persons is one insert for the persons and one for their 4,000 links.
    for (int start = 0; start < Persons; start += 2000) {
        com::String persons("insert into [Person] ([_ordinal], [surname], [givenName], [middleNames]) values ");
        com::String links("insert into [PersonNames] ([_ordinal], [person], [word]) values ");
        for (int i = start; i < start + 2000; ++i) {
            // Unsigned multiplication wraps, and the odd factor keeps the products distinct while
            // scattering neighbours. For i = 1 the surname is 519, "Ulmisley", and the given name
            // 81, "Benmar".
            const unsigned spread = unsigned(i) * 2246822519u;
            const unsigned surname = spread % Surnames;
            const unsigned given = (spread >> 11) % Givens;
            persons.appendFormat("%s(0, '%s', '%s', null)", i > start ? ", " : "",
                                 syllables(surname, openings, endings, 3).c_str(),
                                 syllables(given, givenOpenings, givenEndings, 2).c_str());
            // Each person is linked to two words. For i = 1 the links are (2, 520) and (2, 2082):
            // person i + 1, then the identities of surname 519 and given name 81.
            links.appendFormat("%s(0, %d, %u), (0, %d, %u)", i > start ? ", " : "", i + 1, surname + 1, i + 1,
                               Surnames + given + 1);
        }
        command->execute(persons);
        command->execute(links);
    }
    // The indexes come after the rows, so they are built once and not updated by every insert.
    command->execute("create index [Word_word] on [Word] ([word])");
    command->execute("create index [PersonNames_person_word] on [PersonNames] ([person], [word])");
    // The same pair in the other order serves the way from a word to its persons; the index above
    // serves the way from a person to the words.
    command->execute("create index [PersonNames_word_person] on [PersonNames] ([word], [person])");
    // Both statements refresh the planner's statistics after the bulk load. PostgreSQL refuses
    // vacuum inside a transaction, so load must not be called within one.
    if (postgres)
        command->execute("vacuum analyze");
    else
        command->execute("analyze table [Person], [Word], [PersonNames]");
}

void runServer(Schema& schema, const Server& server, const std::string& address)
{
    const std::string name = "vanto_refer_entry_bench";
    bench::createDatabase(server, address, name);
    {
        // Everything that uses the connection lives in this block, so it is gone before the
        // database is dropped.
        com::AutoreleaseScope scope;
        BenchApplication application;
        application.connection = server.connection(address, name);
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(com::UUID()));
        application.connect(source, "bench", "");
        load(application.queryCommand(), bench::isPostgreSQL(server));

        // The entry is given references to root and staff, so both are declared before it and
        // destroyed after it.
        Root root;
        Staff staff(schema);
        fabrication::ReferEntryWithNames entry(root, staff.person, staff.person.names);
        // The field is made into a paragraph of a document that no page shows.
        com::Retained<qv::Document> document = qv::Document::create();
        com::Retained<qv::Write> write = qv::Write::create();
        write->newPara(document, false);
        entry.prepare(false);
        entry.makeField(write);
        // asEdit sets this pointer; it is used below to read the number of suggestions.
        qv::Edit* edit = nullptr;
        entry.field()->asEdit(edit);

        const std::string typed = "wil ben";
        double slowest = 0;
        // The seven prefixes include "wil " with its trailing space, as someone typing would pass
        // through it.
        for (size_t length = 1; length <= typed.size(); ++length) {
            const com::String text(typed.substr(0, length).c_str());
            std::vector<double> times;
            for (int round = 0; round < Rounds; ++round) {
                // A scope for each round lets go of one keystroke's temporary objects before the
                // next, outside the measured time.
                com::AutoreleaseScope keystroke;
                // The field is emptied before the clock starts. Otherwise the second round would
                // set the text already there and would not measure a change.
                entry.editText().setString(com::String(""));
                auto start = bench::Clock::now();
                entry.editText().setString(text);
                times.push_back(bench::seconds(start));
            }
            const double typical = bench::median(times);
            std::printf("%-10s \"%s\": %d suggestions in %.2f ms, median of %d\n", server.name, text.cString(),
                        edit->suggestionCount(), typical * 1000, Rounds);
            // An answer without suggestions could be fast and would make the figure meaningless,
            // so it stops the run. Every surname number divisible by 20 starts with "Wil", so
            // matches exist; a single letter is exempt.
            if (length >= 2 && edit->suggestionCount() == 0)
                throw e::Failure("no suggestions");
            slowest = typical > slowest ? typical : slowest;
        }
        std::printf("%s-keystroke-seconds %.6f\n", server.name, slowest);  // tools/bench
        // The fields are released while the entry and the document still exist.
        entry.releaseFields();
    }
    // With VANTO_BENCH_KEEP set in the environment, the filled database stays on the server.
    if (!platform::system::environmentValue("VANTO_BENCH_KEEP"))
        bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    theme::Theme theme;
    framework::installBuiltIns();
    // The builder stays in scope until the last server is done, because Schema holds plain
    // pointers to what it made.
    framework::FrameworkBuilder build;
    Schema schema;
    schema.person = build.addTable(com::Atom::intern("Person"), false, false, false, false);
    schema.names = build.addNamesField(schema.person, com::Atom::intern("names"));
    schema.staff = build.addTable(com::Atom::intern("Staff"), false, false, false, false);
    // The reference needs the Person table as its target, so that table is added first.
    schema.staffPerson = build.addReferField(schema.staff, com::Atom::intern("person"), schema.person, 0);
    // The lambda adds the schema to the two arguments that onEachServer passes, and both servers
    // share that one schema.
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(schema, server, address); });
}
