// Benchmark (not a test), on MariaDB and on PostgreSQL: 10,000 new records of a six-column table
// inserted in one transaction, then each updated in a second one; then 100,000 rows of the table
// fetched through a Query with one joined reference, and 10,000 loads by identity; then 1,000
// owners loaded by identity, each with two child lists of ten rows; then 1,000 saves of one record
// and of ten, each committed alone, without commit marks and with them. Each phase runs three times (the
// best time counts). The servers are those tools/test-servers starts:
//   tools/test-servers start /tmp/bench-servers     (export the two lines it prints)
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//         -DCMAKE_CXX_FLAGS=-Wno-error=restrict   (GCC 12 at -O3 warns falsely in filePath.cpp)
//   cmake --build build/bench -j4 --target record_bench
//   build/bench/bench/record_bench
//   tools/test-servers stop /tmp/bench-servers
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "TestValueKinds.h"
#include "core/comCritical.h"
#include "core/comException.h"
#include "formats/xmlItem.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"
#include "records/Query.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProcess.h"

namespace {

// Serves three phases: the number of records inserted and updated in each round, and the cap on
// how many identities runQueries keeps for its loads.
constexpr int RecordCount = 10000;
constexpr int Rounds = 3;

using bench::Clock;
using bench::seconds;
using bench::Server;

// The table model: six columns of three kinds.
struct Model {
    // Builds the Learner table's model in memory. Each object starts with the reference its new
    // gave it, is handed to its parent by addTable or addField, and then gives that first
    // reference up with release. From then on the raw pointers kept here are borrowed, and they
    // stay usable because the framework holds the tables and the tables hold their fields.
    Model()
    {
        xml::Item* document = xml::Item::createDocument();
        framework.adopt(new framework::Framework(
            framework::FrameworkSourceXml::forDocumentElement(document->addElement("application"))));
        framework->becomeCurrent();
        table = new framework::ModelOfTable(nullptr);
        table->setName(com::Atom::intern("Learner"));
        // The create statements give each table only [_identity] and [_ordinal] beside its own
        // columns, so the model's system fields have to agree with that. Each table in this struct
        // therefore gets the same setModified(false) before addSystemFields.
        table->setModified(false);
        table->addSystemFields();
        framework->addTable(table);
        table->release();
        const char* names[] = {"given", "family", "email", "age", "score", "born"};
        // Runs parallel to names: entries 0 to 2 are strings, 3 and 4 numbers, 5 a date. Learner
        // and Learners pick fields by these same positions, so a change of order here has to be
        // made in both constructors as well.
        const framework::FrameworkType* types[] = {&framework::frameworkType::string, &framework::frameworkType::string,
                                                   &framework::frameworkType::string, &framework::frameworkType::number,
                                                   &framework::frameworkType::number, &framework::frameworkType::date};
        for (int i = 0; i < 6; ++i) {
            auto* field = new framework::ModelOfTableStorage(nullptr, types[i]);
            field->setName(com::Atom::intern(names[i]));
            table->addField(field);
            field->release();
            fields[i] = field;
        }
    }
    // A table of holders, and the learner's reference to one (a seventh column for the queries).
    void addHolders()
    {
        // Has to run before a Learners is constructed, since that reads holder and holderName,
        // which are null until then. The model gets the reference from the start, while the
        // database gets its column only when runQueries alters the table; Learner declares no
        // value for it.
        holders = new framework::ModelOfTable(nullptr);
        holders->setName(com::Atom::intern("Holder"));
        holders->setModified(false);
        holders->addSystemFields();
        framework->addTable(holders);
        holders->release();
        holderName = new framework::ModelOfTableStorage(nullptr, &framework::frameworkType::string);
        holderName->setName(com::Atom::intern("name"));
        holders->addField(holderName);
        holderName->release();
        holder = new framework::ModelOfTableRefer(nullptr, framework::ModelOfTableRefer::Refer);
        holder->setName(com::Atom::intern("holder"));
        holder->setTable(holders);
        table->addField(holder);
        holder->release();
    }

    // Owners and two child tables whose rows refer to them.
    void addOwners()
    {
        // The three arrays share one index: list 0 is FirstLine and list 1 is SecondLine, each
        // with its own reference and label field. Line takes that index to find its pair, and the
        // table names must be those runChildren creates.
        owners = newTable("Owner");
        ownerName = newField(owners, "name");
        for (int i = 0; i < 2; ++i) {
            lines[i] = newTable(i == 0 ? "FirstLine" : "SecondLine");
            lineOwner[i] = new framework::ModelOfTableRefer(nullptr, framework::ModelOfTableRefer::Refer);
            lineOwner[i]->setName(com::Atom::intern("owner"));
            lineOwner[i]->setTable(owners);
            lines[i]->addField(lineOwner[i]);
            lineOwner[i]->release();
            lineLabel[i] = newField(lines[i], "label");
        }
    }
    framework::ModelOfTable* newTable(const char* name)
    {
        auto* made = new framework::ModelOfTable(nullptr);
        made->setName(com::Atom::intern(name));
        made->setModified(false);
        made->addSystemFields();
        framework->addTable(made);
        // The pointer stays good after this release because addTable has given the framework its
        // own hold on the table; the caller gets it borrowed and must not release it again.
        made->release();
        return made;
    }
    framework::ModelOfTableField* newField(framework::ModelOfTable* in, const char* name)
    {
        auto* field = new framework::ModelOfTableStorage(nullptr, &framework::frameworkType::string);
        field->setName(com::Atom::intern(name));
        in->addField(field);
        field->release();
        return field;
    }

    // The only owning member. The pointers below are borrowed from it, so records and queries
    // built on a Model must not outlive it.
    com::Retained<framework::Framework> framework;
    framework::ModelOfTable* table;
    framework::ModelOfTableField* fields[6];
    framework::ModelOfTable* holders = nullptr;
    framework::ModelOfTableField* holderName = nullptr;
    framework::ModelOfTableRefer* holder = nullptr;
    framework::ModelOfTable* owners = nullptr;
    framework::ModelOfTableField* ownerName = nullptr;
    framework::ModelOfTable* lines[2] = {};
    framework::ModelOfTableRefer* lineOwner[2] = {};
    framework::ModelOfTableField* lineLabel[2] = {};
};

struct Learner : fabrication::Record {
    // Each value is tied to this record and to one field of the model, so the constructor is the
    // whole mapping between members and columns.
    explicit Learner(Model& model)
        : Record(model.table), given(*this, model.fields[0]), family(*this, model.fields[1]),
          email(*this, model.fields[2]), age(*this, model.fields[3]), score(*this, model.fields[4]),
          born(*this, model.fields[5])
    {}
    recordtest::TextValue given, family, email;
    recordtest::IntegerValue age, score;
    recordtest::DateValue born;
};

// The learners as a listing: the six columns and the holder's name through the reference.
struct Learners : fabrication::Query {
    // The first seven values hang on the query itself, but holderName hangs on the holder value,
    // which is what makes it a column of the joined Holder row and not of Learner.
    explicit Learners(Model& model)
        : Query(model.table), given(*this, model.fields[0]), family(*this, model.fields[1]),
          email(*this, model.fields[2]), age(*this, model.fields[3]), score(*this, model.fields[4]),
          born(*this, model.fields[5]), holder(*this, model.holder), holderName(holder, model.holderName)
    {}
    recordtest::TextValue given, family, email;
    recordtest::IntegerValue age, score;
    recordtest::DateValue born;
    // Must stay declared before holderName: members are constructed in declaration order, and
    // holderName's constructor is given this object.
    fabrication::ReferValue holder;
    recordtest::TextValue holderName;
};

// Line names Owner as its parent type while Owner holds lists of Line, so one of the two has to be
// declared ahead.
struct Owner;

struct Line : fabrication::RecordChild<Owner> {
    // The list argument is 0 or 1 and picks both the reference that ties the row to its owner and
    // the label field of the same table. It is not checked, and the arrays have two entries.
    Line(Model& model, int list) : RecordChild(model.lineOwner[list]), label(record(), model.lineLabel[list]) {}
    recordtest::TextValue label;
};

struct Owner : fabrication::Record {
    // Each list is given a function that makes its rows, so that a load can create as many as it
    // finds. The functions capture the model by reference, so it has to live as long as the owner
    // does.
    explicit Owner(Model& model)
        : Record(model.owners), name(*this, model.ownerName), first(*this, [&model] { return new Line(model, 0); }),
          second(*this, [&model] { return new Line(model, 1); })
    {}
    recordtest::TextValue name;
    fabrication::RecordChildren<Owner, Line> first, second;
};

// Has to match the 1,000 owners that the SQL in runChildren inserts with a literal count, because
// the loads run through the identities 1 to OwnerCount.
constexpr int OwnerCount = 1000;

// The create statement for PostgreSQL takes its identities from a sequence that the statement does
// not make, so runServer creates the sequence first. The columns must match the names and kinds
// given in Model.
const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB,
     "create table [Learner] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
     "[given] varchar(100), [family] varchar(100), [email] varchar(100), [age] integer, [score] integer, [born] "
     "date)"},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL,
     "create table [Learner] ([_identity] integer not null default nextval('\"Learner___identities\"') primary "
     "key, [_ordinal] integer not null, [given] varchar(100), [family] varchar(100), [email] varchar(100), [age] "
     "integer, [score] integer, [born] date)"},
};

// 100,000 learners, each referring to one of 100 holders, made by the server itself.
const char* const fillMariaDB[] = {
    "create table [Holder] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
    "[name] varchar(100))",
    "insert into [Holder] ([_ordinal], [name]) select 1, concat('Holder ', seq) from seq_1_to_100",
    "alter table [Learner] add [holder] integer",
    "insert into [Learner] ([_ordinal], [given], [family], [email], [age], [score], [born], [holder]) select 1, "
    "concat('Given', seq), 'Family', concat('learner', seq, '@example.com'), 20 + seq % 40, seq, '2000-01-01', 1 + "
    "seq % 100 from seq_1_to_100000",
};
// Order matters: the sequence before the table whose default uses it, and the holder column before
// the rows that fill it. Holder is new, so its 100 rows get identities 1 to 100, and 1 + i % 100
// stays within them: i = 250 refers to holder 51 and i = 100 to holder 1.
const char* const fillPostgreSQL[] = {
    "create sequence [Holder___identities]",
    "create table [Holder] ([_identity] integer not null default nextval('\"Holder___identities\"') primary key, "
    "[_ordinal] integer not null, [name] varchar(100))",
    "insert into [Holder] ([_ordinal], [name]) select 1, 'Holder ' || i from generate_series(1, 100) i",
    "alter table [Learner] add [holder] integer",
    "insert into [Learner] ([_ordinal], [given], [family], [email], [age], [score], [born], [holder]) select 1, "
    "'Given' || i, 'Family', 'learner' || i || '@example.com', 20 + i % 40, i, date '2000-01-01', 1 + i % 100 from "
    "generate_series(1, 100000) i",
};

// Works on the Learner table that the last insert round left behind, and leaves it with the holder
// column and 100,000 rows for runCommitsAlone.
void runQueries(Model& model, odbc::Database* database, bool postgres, const char* name)
{
    com::AutoreleaseScope scope;
    odbc::Command* setup = database->queryCommand();
    // Deleting empties the table without resetting its identity counter, so the new rows do not
    // start at 1. That is why the loads below use identities collected from the fetch and not a
    // plain count.
    setup->execute("delete from [Learner]");
    if (postgres) {
        for (const char* sql : fillPostgreSQL)
            setup->execute(sql);
    } else {
        for (const char* sql : fillMariaDB)
            setup->execute(sql);
    }
    double bestFetch = 1e9, bestLoads = 1e9;
    int rows = 0;
    std::vector<std::int32_t> identities;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope inner;
        // Constructed before the clock starts, so the fetch time covers running the select and
        // reading the rows, but not building the query object.
        Learners learners(model);
        identities.clear();
        Clock::time_point start = Clock::now();
        learners.selectOn(database->queryCommand());
        rows = 0;
        while (learners.fetch()) {
            ++rows;
            // Keeps the first 10,000 of the 100,000 identities, enough for the loads. This small
            // cost falls inside the fetch time, equally in each round.
            if (identities.size() < size_t(RecordCount))
                identities.push_back(learners.identity());
        }
        double fetched = seconds(start);
        bestFetch = fetched < bestFetch ? fetched : bestFetch;

        // One object and one command serve all the loads of a round, so the figure shows repeated
        // loading and not construction. As it is a Learners, it has the joined holder's name among
        // its values too.
        Learners one(model);
        odbc::Command* command = database->queryCommand();
        start = Clock::now();
        for (std::int32_t identity : identities)
            one.loadUsing(command, identity);
        double loaded = seconds(start);
        bestLoads = loaded < bestLoads ? loaded : bestLoads;
    }
    std::printf("%-10s %d rows fetched through a query with a joined reference, best of %d: %.3f s\n", name, rows,
                Rounds, bestFetch);
    std::printf("%-10s %zu loads by identity, best of %d: %.3f s\n", name, identities.size(), Rounds, bestLoads);
    // One name and number to a line, for a script to read; the two lines above are for people.
    // Renaming a key here means changing its reader as well.
    std::printf("%s-fetch-seconds %.6f\n%s-load-seconds %.6f\n", name, bestFetch, name, bestLoads);  // tools/bench
}

// 1,000 owners with ten rows in each of their two child lists, made by the server; each owner then
// loaded by identity with its lists.
void runChildren(Model& model, odbc::Database* database, bool postgres, const char* name)
{
    com::AutoreleaseScope scope;
    odbc::Command* setup = database->queryCommand();
    for (const char* table : {"Owner", "FirstLine", "SecondLine"}) {
        // The inner double quotes are needed because PostgreSQL folds unquoted names to lower
        // case: without them it would look for owner___identities and not find Owner___identities.
        std::string identity =
            postgres ? std::string("default nextval('\"") + table + "___identities\"')" : std::string("auto_increment");
        // Comes before the table, since PostgreSQL looks the sequence up when it stores the
        // column's default.
        if (postgres)
            setup->execute(com::String::formatted("create sequence [%s___identities]", table));
        // The std::string makes this a comparison of the text; comparing two char pointers would
        // compare addresses.
        std::string columns =
            std::string(table) == "Owner" ? "[name] varchar(100)" : "[owner] integer not null, [label] varchar(100)";
        setup->execute(com::String::formatted(
            "create table [%s] ([_identity] integer not null %s primary key, [_ordinal] integer not null, %s)", table,
            identity.c_str(), columns.c_str()));
    }
    // Each owner's load looks its rows up by owner in a table of 10,000; without the index the
    // server would have to scan the whole table for each list, and the scan would dominate the
    // time.
    for (const char* table : {"FirstLine", "SecondLine"})
        setup->execute(com::String::formatted("create index [%s_owner] on [%s] ([owner])", table, table));
    if (postgres) {
        setup->execute(
            "insert into [Owner] ([_ordinal], [name]) select 1, 'Owner ' || i from generate_series(1, 1000) i");
        // Integer division gives each owner ten rows in sequence: i = 1 to 10 give owner 1, i = 11
        // gives 10 / 10 + 1 = 2, and i = 10000 gives 9999 / 10 + 1 = 1000.
        for (const char* table : {"FirstLine", "SecondLine"})
            setup->execute(com::String::formatted("insert into [%s] ([_ordinal], [owner], [label]) select 1, (i - 1) / "
                                                  "10 + 1, 'Line ' || i from generate_series(1, 10000) i",
                                                  table));
    } else {
        setup->execute("insert into [Owner] ([_ordinal], [name]) select 1, concat('Owner ', seq) from seq_1_to_1000");
        // The same spread as for PostgreSQL, but written with div, because a slash in MariaDB
        // divides with a fraction: seq = 15 gives 14 div 10 + 1 = 2, where the slash would give
        // 2.4.
        for (const char* table : {"FirstLine", "SecondLine"})
            setup->execute(com::String::formatted("insert into [%s] ([_ordinal], [owner], [label]) select 1, (seq - 1) "
                                                  "div 10 + 1, concat('Line ', seq) from seq_1_to_10000",
                                                  table));
    }
    double best = 1e9;
    int children = 0;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope inner;
        // One owner is loaded again and again, so each load has to replace the rows of both lists
        // left by the one before.
        Owner owner(model);
        odbc::Command* command = database->queryCommand();
        children = 0;
        Clock::time_point start = Clock::now();
        for (int identity = 1; identity <= OwnerCount; ++identity) {
            owner.loadUsing(command, identity);
            // Each owner should add 10 + 10, so the printed total is 20,000 when both lists arrive
            // whole. Counting inside the timed loop also keeps a list's reading within the
            // measurement, whenever it takes place.
            children += owner.first.count() + owner.second.count();
        }
        double loaded = seconds(start);
        best = loaded < best ? loaded : best;
    }
    std::printf("%-10s %d owners loaded by identity with %d children in two lists, best of %d: %.3f s\n", name,
                OwnerCount, children, Rounds, best);
    std::printf("%s-children-seconds %.6f\n", name, best);  // tools/bench
}

constexpr int AloneCount = 1000;

// 1,000 saves each committed alone, of one learner and of ten, without commit marks and with them,
// where each commit writes its token in the statement text that commits. The two in turns, twenty
// saves each, the first of each pair the other than in the pair before, so that both meet the
// machine as it is from one moment to the next, where a thousand of one and then a thousand of the
// other met a machine shared with other work a second apart.
void runCommitsAlone(Model& model, odbc::Database* database, const char* name)
{
    com::AutoreleaseScope scope;
    odbc::createCommitMarks(*database->queryCommand(), "CommitMark");
    std::vector<std::unique_ptr<Learner>> learners;
    {
        // Stores all 10,000 learners before any timing. The saves measured later are then updates
        // of rows that exist, made through the same objects, and not inserts.
        odbc::Transaction transaction(database->alterCommand());
        for (int i = 0; i < AloneCount * 10; ++i) {
            auto learner = std::make_unique<Learner>(model);
            learner->given.storage.set(("Alone" + std::to_string(i)).c_str());
            learner->score.storage.set(0);
            learner->save(transaction);
            learners.push_back(std::move(learner));
        }
        transaction.commit();
    }
    // Must divide AloneCount evenly, as 20 divides 1,000 into 50 blocks. The save loop runs to
    // first + Block without checking AloneCount: with a block of 30 the last would start at 990
    // and run to save 1019, past the end of learners when ten are saved together.
    constexpr int Block = 20;
    for (int together : {1, 10}) {
        double total[2] = {0, 0};
        for (int round = 0; round < Rounds; ++round) {
            for (int first = 0; first < AloneCount; first += Block) {
                for (int turn = 0; turn < 2; ++turn) {
                    // Gives 0 then 1 in even blocks and 1 then 0 in odd ones: at first = 20 the
                    // block number is 1, so turn 0 is marked and turn 1 is not. Each block still
                    // runs both ways once, so the two totals cover the same number of saves.
                    const int marked = (first / Block + turn) % 2;
                    // The setting stays with the database until it is set again, so it is made at
                    // each turn, before the clock starts.
                    database->setCommitMarks(marked ? "CommitMark" : "");
                    Clock::time_point start = Clock::now();
                    for (int save = first; save < first + Block; ++save) {
                        com::AutoreleaseScope inner;
                        odbc::Transaction transaction(database->alterCommand());
                        for (int i = 0; i < together; ++i) {
                            // Gives each save its own stretch of learners: with ten together, save
                            // 25 takes 250 to 259; with one, only the first 1,000 learners are
                            // used. Both turns of a block go over the same records.
                            Learner& learner = *learners[std::size_t(save * together + i)];
                            // Gives the save a changed column to write. The change and the
                            // transaction's construction are timed in both modes alike, so they do
                            // not favour either.
                            learner.score.storage.set(learner.score.storage.value() + 1);
                            learner.save(transaction);
                        }
                        transaction.commit();
                    }
                    total[marked] += seconds(start);
                }
            }
        }
        database->setCommitMarks("");
        // Each total covers 1,000 saves in each of the three rounds, so dividing by Rounds gives
        // the mean time of one pass of 1,000. The other phases keep their best round instead.
        const double on = total[1] / Rounds, off = total[0] / Rounds;
        std::printf("%-10s %d saves of %d records each committed alone, in turns of %d, mean of %d: %.3f s with "
                    "commit marks, %.3f s without\n",
                    name, AloneCount, together, Block, Rounds, on, off);
        std::printf("%s-marked%d-seconds %.6f without %.6f\n", name, together, on, off);  // tools/bench
    }
}

// Runs the phases in an order they depend on: the insert rounds leave a Learner table, runQueries
// refills and widens it, and runCommitsAlone adds its own rows to it. Only the insert rounds start
// from a fresh table each time.
void runServer(Model& model, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_record_bench";
    bool postgres = bench::isPostgreSQL(server);
    bench::createDatabase(server, address, name);
    // Larger than any real timing, so the first round always replaces it.
    double bestInsert = 1e9, bestUpdate = 1e9;
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        for (int round = 0; round < Rounds; ++round) {
            com::AutoreleaseScope inner;
            odbc::Command* setup = database->queryCommand();
            setup->execute("drop table if exists [Learner]");
            if (postgres) {
                // The table has to go first, because PostgreSQL will not drop a sequence that a
                // column's default still depends on. Making both anew starts every round with an
                // empty table and fresh identities.
                setup->execute("drop sequence if exists [Learner___identities]");
                setup->execute("create sequence [Learner___identities]");
            }
            setup->execute(server.createTable);

            // The records are built and filled before the clock starts, and stay alive through
            // both transactions so that the second save of each finds the row its first one made.
            std::vector<std::unique_ptr<Learner>> learners;
            for (int i = 0; i < RecordCount; ++i) {
                auto learner = std::make_unique<Learner>(model);
                learner->given.storage.set(("Given" + std::to_string(i)).c_str());
                learner->family.storage.set("Family");
                learner->email.storage.set(("learner" + std::to_string(i) + "@example.com").c_str());
                learner->age.storage.set(20 + i % 40);
                learner->score.storage.set(i);
                learner->born.storage.setYear(1990 + i % 20);
                learner->born.storage.setMonth(1 + i % 12);
                // At most 28, so the day exists in every month, February included: i = 59 gives 4
                // December 2009.
                learner->born.storage.setDay(1 + i % 28);
                learners.push_back(std::move(learner));
            }
            Clock::time_point start = Clock::now();
            {
                odbc::Transaction transaction(database->alterCommand());
                for (auto& learner : learners)
                    learner->save(transaction);
                transaction.commit();
            }
            double inserted = seconds(start);
            // Done between the two timings. It changes one column of six, so the update phase
            // measures saving a record with a single new value.
            for (auto& learner : learners)
                learner->score.storage.set(learner->score.storage.value() + 1);
            start = Clock::now();
            {
                odbc::Transaction transaction(database->alterCommand());
                for (auto& learner : learners)
                    learner->save(transaction);
                transaction.commit();
            }
            double updated = seconds(start);
            // The two bests are kept apart and may come from different rounds.
            bestInsert = inserted < bestInsert ? inserted : bestInsert;
            bestUpdate = updated < bestUpdate ? updated : bestUpdate;
        }
        std::printf("%-10s %d records, best of %d: insert %.3f s, update %.3f s\n", server.name, RecordCount, Rounds,
                    bestInsert, bestUpdate);
        std::printf("%s-insert-seconds %.6f\n%s-update-seconds %.6f\n", server.name, bestInsert, server.name,
                    bestUpdate);  // for tools/bench
        runQueries(model, database, postgres, server.name);
        runChildren(model, database, postgres, server.name);
        runCommitsAlone(model, database, server.name);
    }
    // Comes after the scope above has let go of the connection, since PostgreSQL refuses to drop a
    // database that still has a session in it.
    bench::dropDatabase(server, address, name);
}

}  // namespace

// One Model serves both servers, and both add calls must come before the runs because the queries
// and owners read the pointers they set. The locals are destroyed in reverse order, so the model
// goes while the autorelease root and the process still exist.
int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    Model model;
    model.addHolders();
    model.addOwners();
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(model, server, address); });
}
