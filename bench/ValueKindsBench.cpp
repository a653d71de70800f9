// Benchmark (not a test), on MariaDB and on PostgreSQL: 100,000 rows of a ten-column record (two
// texts, a flag, a number, a date, money, a percentage, an EFTSL load, a time and a reference
// that brings in the referred person's name through its join) read through a Query of the value
// kinds, beside a bare ODBC loop that runs the same text and binds the same buffers itself. The
// reference column is indexed, as the schema writer indexes every reference. Each
// is run seven times, each first every other round; the least processor time of each counts. The servers are those
// tools/test-servers starts (export the two lines it prints); tools/bench does all of it.
#include <cstdio>
#include <ctime>
#include <string>

#include "BenchServers.h"
#include "core/comCritical.h"
#include "formats/xmlItem.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "records/FixedPointValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SqlSelect.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProcess.h"

namespace {

// Rounds 0, 2, 4 and 6 run the query first and rounds 1, 3 and 5 the bare loop, so with seven the
// query leads four times and the bare loop three.
constexpr int Rounds = 7;

using bench::Server;

// Makes a field of the given kind, with any further constructor arguments passed after the null
// first one, and hands it to the table. The pointer returned is borrowed: the release gives up the
// reference held here, so from then on the field lives by the table's.
template <class Field, class... Arguments>
Field* add(framework::ModelOfTable* table, const char* name, Arguments... arguments)
{
    auto* field = new Field(nullptr, arguments...);
    field->setName(com::Atom::intern(name));
    // Every field starts as nullable; a caller that needs a required one sets it back afterwards,
    // as Model does for the reference.
    field->setNullable(true);
    table->addField(field);
    field->release();
    return field;
}

// Ownership goes as in add: after the release the framework keeps the table and the caller has a
// borrowed pointer. The system fields go in before the caller's own, and bareLoop likewise binds
// the ordinal and the identity first.
framework::ModelOfTable* addTable(framework::Framework* framework, const char* name)
{
    auto* table = new framework::ModelOfTable(nullptr);
    table->setName(com::Atom::intern(name));
    table->setModified(false);
    table->addSystemFields();
    framework->addTable(table);
    table->release();
    return table;
}

framework::ModelOfTableString* addString(framework::ModelOfTable* table, const char* name, int length)
{
    auto* field = add<framework::ModelOfTableString>(table, name, &framework::frameworkType::string);
    field->setLength(length);
    return field;
}

// The schema in memory only: nothing here writes it to a server. The fill scripts create the
// tables by hand, so names, lengths and kinds of columns must be kept in step between the two.
struct Model {
    Model()
    {
        xml::Item* document = xml::Item::createDocument();
        framework.adopt(new framework::Framework(
            framework::FrameworkSourceXml::forDocumentElement(document->addElement("application"))));
        framework->becomeCurrent();
        holders = addTable(framework, "Holder");
        holderName = addString(holders, "name", 40);
        table = addTable(framework, "Learner");
        given = addString(table, "given", 40);
        email = addString(table, "email", 60);
        active = add<framework::ModelOfTableBoolean>(table, "active");
        score = add<framework::ModelOfTableNumber>(table, "score");
        born = add<framework::ModelOfTableDate>(table, "born");
        fee = add<framework::ModelOfTableMoney>(table, "fee");
        rate = add<framework::ModelOfTablePercent>(table, "rate");
        load = add<framework::ModelOfTableEFTSL>(table, "load");
        seen = add<framework::ModelOfTableTime>(table, "seen");
        // The reference needs its target table, so Holder is added before Learner. It is set back
        // to required to agree with the "not null" of the [holder] column in both scripts.
        holder = add<framework::ModelOfTableRefer>(table, "holder", framework::ModelOfTableRefer::Refer);
        holder->setTable(holders);
        holder->setNullable(false);
    }

    // Holds the reference that keeps the schema alive; the raw pointers below are borrowed from it
    // and are good only as long as this member is.
    com::Retained<framework::Framework> framework;
    framework::ModelOfTable* holders;
    framework::ModelOfTableString* holderName;
    framework::ModelOfTable* table;
    framework::ModelOfTableString *given, *email;
    framework::ModelOfTableBoolean* active;
    framework::ModelOfTableNumber* score;
    framework::ModelOfTableDate* born;
    framework::ModelOfTableMoney* fee;
    framework::ModelOfTablePercent* rate;
    framework::ModelOfTableEFTSL* load;
    framework::ModelOfTableTime* seen;
    framework::ModelOfTableRefer* holder;
};

// Both a value of the query and a container of its own: the name is attached to this reference and
// not to the query, which is how the select comes to read it from the joined Holder row.
struct HolderRefer : fabrication::ReferValue {
    HolderRefer(fabrication::ValueContainer& container, Model& model)
        : ReferValue(container, model.holder), name(this, model.holderName)
    {}
    fabrication::StringValue name;
};

// Members are constructed in the order of their declaration, whatever the initializer list says.
// The bare loop binds its buffers in this same order, so a value added, removed or moved here
// needs the same change there.
struct Learners : fabrication::Query {
    explicit Learners(Model& model)
        : Query(model.table), given(*this, model.given), email(*this, model.email), active(*this, model.active),
          score(*this, model.score), born(*this, model.born), fee(*this, model.fee), rate(*this, model.rate),
          load(*this, model.load), seen(*this, model.seen), holder(*this, model)
    {}
    fabrication::StringValue given, email;
    fabrication::BooleanValue active;
    fabrication::NumberValue score;
    fabrication::DateValue born;
    fabrication::MoneyValue fee;
    fabrication::PercentValue rate;
    fabrication::EFTSLValue load;
    fabrication::TimeValue seen;
    HolderRefer holder;
};

// The last member is null because the tables take several statements here; runServer runs one of
// the two scripts below instead.
const Server servers[] = {
    {"MariaDB", "VANTO_TEST_MARIADB_SOCKET", bench::mariaDB, nullptr},
    {"PostgreSQL", "VANTO_TEST_PGSQL_SOCKET_DIR", bench::postgreSQL, nullptr},
};

// Holder is filled first, so that its new identities run from 1 to 100 before learners refer to
// them. The expression 1 + seq % 100 stays in that range: seq 99 gives 100, seq 100 gives 1, and
// each holder gets 1,000 learners.
const char* const fillMariaDB[] = {
    "create table [Holder] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
    "[name] varchar(40))",
    "insert into [Holder] ([_ordinal], [name]) select 1, concat('Holder ', seq) from seq_1_to_100",
    "create table [Learner] ([_identity] integer not null auto_increment primary key, [_ordinal] integer not null, "
    "[given] varchar(40), [email] varchar(60), [active] integer, [score] integer, [born] date, [fee] integer, "
    "[rate] integer, [load] integer, [seen] datetime, [holder] integer not null)",
    "insert into [Learner] ([_ordinal], [given], [email], [active], [score], [born], [fee], [rate], [load], [seen], "
    "[holder]) select 1, concat('Given', seq), concat('learner', seq, '@example.com'), seq % 2, seq, '2000-01-01', "
    "seq * 7, seq % 10000, 125000000, '2019-03-05 14:07:09', 1 + seq % 100 from seq_1_to_100000",
    "create index [Learner__by_holder] on [Learner] ([holder])",
};
// The same tables and values as for MariaDB. Each sequence must exist before the table whose
// default names it, and the double quotes inside nextval keep the capitals, which PostgreSQL would
// otherwise fold to lower case.
const char* const fillPostgreSQL[] = {
    "create sequence [Holder___identities]",
    "create table [Holder] ([_identity] integer not null default nextval('\"Holder___identities\"') primary key, "
    "[_ordinal] integer not null, [name] varchar(40))",
    "insert into [Holder] ([_ordinal], [name]) select 1, 'Holder ' || i from generate_series(1, 100) i",
    "create sequence [Learner___identities]",
    "create table [Learner] ([_identity] integer not null default nextval('\"Learner___identities\"') primary key, "
    "[_ordinal] integer not null, [given] varchar(40), [email] varchar(60), [active] integer, [score] integer, "
    "[born] date, [fee] integer, [rate] integer, [load] integer, [seen] timestamp, [holder] integer not null)",
    "insert into [Learner] ([_ordinal], [given], [email], [active], [score], [born], [fee], [rate], [load], [seen], "
    "[holder]) select 1, 'Given' || i, 'learner' || i || '@example.com', i % 2, i, date '2000-01-01', i * 7, i % "
    "10000, 125000000, timestamp '2019-03-05 14:07:09', 1 + i % 100 from generate_series(1, 100000) i",
    "create index [Learner__by_holder] on [Learner] ([holder])",
};

// The query's rows, read through its values.
// The processor time of this process since the start: on a shared machine the elapsed time
// mostly measures the wait for a processor.
double processorSince(std::clock_t start) { return double(std::clock() - start) / CLOCKS_PER_SEC; }

// Only this process's processor time is measured, so the server's own work is left out. The record
// is built before the clock starts and destroyed after it is read.
double throughQuery(Model& model, odbc::Database* database, int& rows)
{
    com::AutoreleaseScope scope;
    Learners learners(model);
    odbc::Command* command = database->queryCommand();
    std::clock_t start = std::clock();
    // What selectOn does to run the select counts towards the query's time, while bareLoop is
    // given its text ready-made.
    learners.selectOn(command);
    rows = 0;
    while (learners.fetch())
        ++rows;
    return processorSince(start);
}

// The same text run by hand, the same kinds of buffers bound in the same order.
double bareLoop(const com::String& sql, odbc::Database* database, int& rows)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Integer ordinal, identity, active, score, fee, rate, load, holder;
    // The sizes follow the varchar lengths of the columns. ODBC writes into bound buffers at each
    // fetch, so they must outlive the loop; they are declared before the clock starts, which keeps
    // their construction out of the time.
    odbc::CharN given(40), email(60), holderName(40);
    odbc::Date born;
    odbc::Time seen;
    std::clock_t start = std::clock();
    command->execute(sql);
    // ODBC numbers columns from 1, hence the increment before each use: the ordinal is column 1,
    // the identity 2, the given name 3, and the holder's name 13.
    std::uint16_t column = 0;
    command->bindInteger(++column, ordinal);
    command->bindInteger(++column, identity);
    command->bindChar(++column, given);
    command->bindChar(++column, email);
    command->bindInteger(++column, active);
    command->bindInteger(++column, score);
    command->bindDate(++column, born);
    // Money, percentage and load are integer columns in both scripts, so plain integer buffers
    // take them.
    command->bindInteger(++column, fee);
    command->bindInteger(++column, rate);
    command->bindInteger(++column, load);
    command->bindTime(++column, seen);
    command->bindInteger(++column, holder);
    command->bindChar(++column, holderName);
    rows = 0;
    while (command->fetch())
        ++rows;
    command->reset();
    return processorSince(start);
}

void runServer(Model& model, const Server& server, const std::string& address)
{
    com::Critical critical;
    const std::string name = "vanto_kinds_bench";
    bool postgres = bench::isPostgreSQL(server);
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        com::Retained<odbc::Database> database(
            odbc::Database::open(&critical, server.connection(address, name).c_str(), "bench"));
        odbc::Command* setup = database->queryCommand();
        if (postgres) {
            for (const char* sql : fillPostgreSQL)
                setup->execute(sql);
        } else {
            for (const char* sql : fillMariaDB)
                setup->execute(sql);
        }
        // Declared outside the block because the text is needed after the record and the select
        // that produced it are gone.
        com::String sql;
        {
            // This record serves only to write the text. Taking it from the query itself keeps
            // both sides on the same columns and join.
            Learners learners(model);
            fabrication::SqlSelect select(true);
            std::uint16_t parameter = 0;
            learners.writeSelectText(select, *setup, parameter, nullptr, nullptr);
            sql = select.text();
        }
        // Starting values larger than any real round, so the first round replaces them.
        double bestQuery = 1e9, bestBare = 1e9;
        int queryRows = 0, bareRows = 0;
        for (int round = 0; round < Rounds; ++round) {
            // Each goes first every other round: on PostgreSQL the select that follows another pays
            // for the end of the one before.
            double bare = 0, query = 0;
            if (round % 2 == 0) {
                query = throughQuery(model, database, queryRows);
                bare = bareLoop(sql, database, bareRows);
            } else {
                bare = bareLoop(sql, database, bareRows);
                query = throughQuery(model, database, queryRows);
            }
            bestQuery = query < bestQuery ? query : bestQuery;
            bestBare = bare < bestBare ? bare : bestBare;
        }
        // Comparing the two counts alone would not do: a join that lost rows would lose them on
        // both sides, so the number the script inserts is checked too.
        if (queryRows != bareRows || queryRows != 100000)
            throw e::Failure("rows differ");
        // The ratio is query over bare: 0.30 s against 0.20 s prints 1.50, the query costing half
        // as much again.
        std::printf("%-10s %d rows of ten columns and a join, best of %d: query %.3f s, bare ODBC %.3f s (processor), "
                    "ratio %.2f\n",
                    server.name, queryRows, Rounds, bestQuery, bestBare, bestQuery / bestBare);
        std::printf("%s-kinds-seconds %.6f peer %.6f\n", server.name, bestQuery, bestBare);  // tools/bench
    }
    // Comes after the inner block so that the connection has been given up first; PostgreSQL
    // refuses to drop a database that is still in use.
    bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    // Built once and shared by both servers. It is declared after the process and the autorelease
    // root, so it is destroyed before them.
    Model model;
    return bench::onEachServer(
        servers, [&](const Server& server, const std::string& address) { runServer(model, server, address); });
}
