// The value kinds in statements: the fragments each writes (binding needs a live statement, so
// the texts are written on a real server's command), and every kind's round trip through
// MariaDB and PostgreSQL, references with their display values read in the same fetch.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "KindsTestSupport.h"
#include "OdbcServerFixture.h"
#include <algorithm>
#include <vector>

#include "io/comMemoryStream.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcLongData.h"
#include "odbc/odbcTransaction.h"
#include "records/SqlSelect.h"

namespace value_kinds_server_test {

using namespace kindstest;

class ValueKindsServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        for (framework::ModelOfTable* table :
             {schema.person, schema.office, schema.agent, schema.sample, schema.exported})
            createTable(*command, isMariaDB(), table);
    }

    // The record's select by identity as Record::load writes it.
    static std::string selectText(fabrication::Record& record, odbc::Command& command)
    {
        fabrication::SqlSelect select(false);
        const char* alias = com::Atom::text(record.alias());
        select.setHeadFormat(2, "select [%s].[_identity], [%s].[_ordinal]", alias, alias);
        std::uint16_t column = 0;
        record.writeSelectColumns(select, command, column);
        select.from(record.table());
        return text(select.text());
    }

    template <class Record>
    void save(Record& record)
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        record.save(transaction);
        transaction.commit();
    }

    template <class Record>
    void load(Record& record, std::int32_t identity)
    {
        com::AutoreleaseScope scope;
        record.loadUsing(database->queryCommand(), identity);
    }

    std::int32_t savePerson(const char* name, const char* code)
    {
        Person person(schema);
        person.name.set(name);
        person.code.set(code);
        save(person);
        return person.identity();
    }

    // The first column of the first row, as text.
    std::string single(const std::string& sql) { return recordtest::firstColumn(database, sql.c_str()); }

    Schema schema;
};

TEST_P(ValueKindsServerTest, JoinsAndAliasesOfReferences)
{
    com::AutoreleaseScope scope;
    Agent agent(schema);
    // Required: inner; nullable: left; the second Person gets an alias; the office's required head
    // is joined left, since the office itself may be missing.
    EXPECT_EQ("select [Agent].[_identity], [Agent].[_ordinal], [Agent].[person], [Person].[name], [Agent].[contact], "
              "[Person1].[name], [Agent].[office], [Office].[name], [Office].[head], [Person2].[name] from [Agent] "
              "inner join [Person] on [Person].[_identity] = [Agent].[person] left join [Person] [Person1] on "
              "[Person1].[_identity] = [Agent].[contact] left join [Office] on [Office].[_identity] = "
              "[Agent].[office] left join [Person] [Person2] on [Person2].[_identity] = [Office].[head]",
              selectText(agent, *database->queryCommand()));
    // A required reference asked to join left does so, and the others keep their joins.
    agent.person.leftJoin = true;
    const std::string left = selectText(agent, *database->queryCommand());
    EXPECT_NE(std::string::npos,
              left.find(" from [Agent] left join [Person] on [Person].[_identity] = [Agent].[person]"));
    EXPECT_EQ(std::string::npos, left.find("inner join"));
    agent.person.leftJoin = false;
    // Only the identity column is written, never the display values.
    com::String sql;
    std::uint16_t parameter = 0;
    agent.writeInsert(sql, *database->queryCommand(), parameter, false);
    EXPECT_EQ("insert into [Agent] ([_ordinal], [person], [contact], [office]) values (1, ?, ?, ?)", text(sql));
    EXPECT_EQ(3, parameter);
}

// The insert and update texts of the scalar kinds: the column without a field writes nothing, the
// system times only what the record writes itself, the archive time its request, and a stamped
// time the server's CURRENT_TIMESTAMP with one parameter fewer.
TEST_P(ValueKindsServerTest, InsertAndUpdateFragments)
{
    const char* columns = "[text], [word], [flag], [shown], [count], [born], [fee], [rate], [load], [seen]";
    const std::string insert = std::string("insert into [Sample] ([_ordinal], [_created], [_modified], ") + columns +
        ", [_archived]) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ";
    const std::string update = "update [Sample] set [_ordinal] = [_ordinal] + 1, [_modified] = CURRENT_TIMESTAMP, "
                               "[text] = ?, [word] = ?, [flag] = ?, [shown] = ?, [count] = ?, [born] = ?, [fee] = ?, "
                               "[rate] = ?, [load] = ?, [seen] = ?";
    const std::string stamped = "update [Sample] set [_ordinal] = [_ordinal] + 1, [_modified] = CURRENT_TIMESTAMP, "
                                "[text] = ?, [word] = ?, [flag] = ?, [shown] = ?, [count] = ?, [born] = ?, "
                                "[fee] = ?, [rate] = ?, [load] = ?, [seen] = CURRENT_TIMESTAMP";
    const std::string where = " where [_identity] = ? and [_ordinal] = ?";
    struct Case {
        const char* what;
        std::function<void(Sample&)> set;
        bool isUpdate;
        std::string expected;
        int parameters;
    } cases[] = {
        {"new", [](Sample&) {}, false, insert + "null)", 10},
        {"new, archived", [](Sample& s) { s.archived.archive(); }, false, insert + "CURRENT_TIMESTAMP)", 10},
        {"new, stamped", [](Sample& s) { s.seen.stampNow(); }, false,
         std::string("insert into [Sample] ([_ordinal], [_created], [_modified], [text], [word], [flag], [shown], "
                     "[count], [born], [fee], [rate], [load], [seen], [_archived]) values (1, CURRENT_TIMESTAMP, "
                     "CURRENT_TIMESTAMP, ?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP, null)"),
         9},
        {"untouched", [](Sample&) {}, true, update + where, 12},
        {"archived", [](Sample& s) { s.archived.archive(); }, true,
         update + ", [_archived] = CURRENT_TIMESTAMP" + where, 12},
        {"unarchived", [](Sample& s) { s.archived.setNull(); }, true, update + ", [_archived] = null" + where, 12},
        {"unarchived by assign from null", [](Sample& s) { s.archived.assign(s.born); }, true,
         update + ", [_archived] = null" + where, 12},
        {"stamped", [](Sample& s) { s.seen.stampNow(); }, true, stamped + where, 11},
    };
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        Sample sample(schema);
        sample.identityBuffer().set(1);
        sample.rowVersion().set(1);
        each.set(sample);
        com::String sql;
        std::uint16_t parameter = 0;
        if (each.isUpdate)
            sample.writeUpdate(sql, *command, parameter, 0, 1);
        else
            sample.writeInsert(sql, *command, parameter, false);
        EXPECT_EQ(each.expected, text(sql)) << each.what;
        EXPECT_EQ(each.parameters, parameter) << each.what;
        if (each.what == std::string("stamped")) {
            // The stamp is used once: the next update binds the time again.
            command->resetParameters();
            sql.clear();
            parameter = 0;
            sample.writeUpdate(sql, *command, parameter, 0, 1);
            EXPECT_EQ(update + where, text(sql));
            EXPECT_EQ(12, parameter);
        }
        command->resetParameters();
    }
}

// A time selected as the server's time, and one without a column that writes nothing even when
// stamped, keeping its stamp.
TEST_P(ValueKindsServerTest, ServerTimeAndTimesWithoutColumn)
{
    com::AutoreleaseScope scope;
    auto* memory = nullableField<framework::ModelOfTableTime>(schema.agent, "beat");
    memory->setMemory(true);
    struct Beat : fabrication::Record {
        Beat(Schema& s, framework::ModelOfTableTime* field) : Record(s.agent), beat(*this, field), now(*this, s.seen) {}
        fabrication::TimeValue beat;
        fabrication::TimeValue now;
    } beat(schema, memory);
    beat.beat.stampNow();
    beat.now.serverTime = true;
    beat.identityBuffer().set(1);
    beat.rowVersion().set(1);
    odbc::Command* command = database->queryCommand();
    com::String sql;
    std::uint16_t parameter = 0;
    beat.writeUpdate(sql, *command, parameter, 0, 1);
    command->resetParameters();
    EXPECT_EQ("update [Agent] set [_ordinal] = [_ordinal] + 1, [seen] = ? where [_identity] = ? and [_ordinal] = ?",
              text(sql));
    EXPECT_TRUE(beat.beat.isStamped());
    EXPECT_EQ("select [Agent].[_identity], [Agent].[_ordinal], CURRENT_TIMESTAMP from [Agent]",
              selectText(beat, *command));
}

// Every kind into a row and back: set values, nulls beside empty text, the 32-bit limits; then
// changed and read back again.
TEST_P(ValueKindsServerTest, EveryKindRoundTrips)
{
    com::AutoreleaseScope scope;
    Sample sample(schema);
    // Windows-1252 text, every byte of the field used.
    sample.text.set("Zo\xEB \xAB"
                    "caf\xE9\xBB");
    sample.word.set("");
    sample.flag.storage().set(1);
    sample.shown.storage().set(0);
    sample.count.storage().set(INT_MIN);
    sample.born.date().setYear(2019);
    sample.born.date().setMonth(3);
    sample.born.date().setDay(5);
    sample.fee.storage().set(INT_MAX);
    sample.rate.storage().set(1250);
    sample.load.storage().set(125000000);
    com::Calendar at;
    at.year = 2019, at.month = 3, at.day = 5, at.hour = 14, at.minute = 7, at.second = 9;
    sample.seen.storage().setCalendar(at);
    save(sample);
    ASSERT_FALSE(sample.isNew());

    auto displays = [](Sample& s) {
        std::string all;
        for (fabrication::Value* value :
             {(fabrication::Value*)&s.text, (fabrication::Value*)&s.flag, (fabrication::Value*)&s.shown,
              (fabrication::Value*)&s.count, (fabrication::Value*)&s.born, (fabrication::Value*)&s.fee,
              (fabrication::Value*)&s.rate, (fabrication::Value*)&s.load, (fabrication::Value*)&s.seen,
              (fabrication::Value*)&s.archived})
            all += text(value->displayText()) + "|";
        return all;
    };
    Sample back(schema);
    load(back, sample.identity());
    EXPECT_EQ("Zo\xEB \xAB"
              "caf\xE9\xBB|Yes|Hidden|-2147483648|05/03/2019|$21,474,836.47|12.50%|0.125000000|05/03/2019 "
              "14:07:09|No|",
              displays(back));
    EXPECT_FALSE(back.word.isNull());
    EXPECT_EQ("", text(back.word.string()));
    EXPECT_FALSE(back.created.isNull());
    EXPECT_FALSE(back.modified.isNull());
    EXPECT_EQ(0u, text(back.created.displayText()).find("At "));

    // Changed: nulls everywhere null is allowed, the other limits.
    back.text.setNull();
    back.word.set("w");
    back.flag.setNull();
    back.shown.setNull();
    back.count.storage().set(INT_MAX);
    back.born.setNull();
    back.fee.storage().set(INT_MIN);
    back.rate.setNull();
    back.load.setNull();
    back.seen.setNull();
    save(back);
    Sample again(schema);
    load(again, sample.identity());
    EXPECT_EQ("||Unknown|2147483647||-$21,474,836.48|0.00%|||No|", displays(again));
    EXPECT_TRUE(again.text.isNull());
    EXPECT_EQ("w", text(again.word.string()));
    EXPECT_TRUE(again.fee.storage().value() == INT_MIN && again.rate.isNull() && again.load.isNull());
    EXPECT_EQ(2, again.rowVersion().value());
}

// Archiving writes the server's time once; the request ends with the save that commits it, and a
// rolled-back save keeps it for the next one.
TEST_P(ValueKindsServerTest, ArchivingAndItsRequest)
{
    com::AutoreleaseScope scope;
    Person person(schema);
    person.name.set("Ann");
    person.archived.archive();
    EXPECT_EQ(0u, text(person.archived.displayText()).find("At "));
    save(person);
    EXPECT_EQ(fabrication::ArchivedValue::NoRequest, person.archived.request());
    const std::string archivedAt =
        single("select [_archived] from [Person] where [_identity] = " + std::to_string(person.identity()));
    EXPECT_NE("NULL", archivedAt);

    // A later save leaves the archive time alone.
    com::String sql;
    std::uint16_t parameter = 0;
    person.writeUpdate(sql, *database->queryCommand(), parameter, 0, 1);
    EXPECT_EQ(std::string::npos, text(sql).find("_archived")) << text(sql);
    database->queryCommand()->resetParameters();

    // Rolled back: the request stays and the next save writes it.
    Person other(schema);
    load(other, person.identity());
    other.archived.setNull();
    save(other);
    EXPECT_EQ("NULL",
              single("select [_archived] from [Person] where [_identity] = " + std::to_string(other.identity())));
    other.archived.archive();
    {
        com::AutoreleaseScope inner;
        odbc::Transaction transaction(database->alterCommand());
        other.save(transaction);
        EXPECT_EQ(fabrication::ArchivedValue::NoRequest, other.archived.request());
    }
    EXPECT_EQ(fabrication::ArchivedValue::ArchiveNow, other.archived.request());
    EXPECT_EQ("NULL",
              single("select [_archived] from [Person] where [_identity] = " + std::to_string(other.identity())));
    save(other);
    EXPECT_NE("NULL",
              single("select [_archived] from [Person] where [_identity] = " + std::to_string(other.identity())));
    Person read(schema);
    load(read, other.identity());
    EXPECT_FALSE(read.archived.isNull());
    EXPECT_EQ(0u, text(read.archived.displayText()).find("At "));
}

// A query reads each agent with the names of its persons and its office's head in the same fetch.
TEST_P(ValueKindsServerTest, ReferencesReadTheirDisplayValuesInTheSameFetch)
{
    com::AutoreleaseScope scope;
    std::int32_t ann = savePerson("Ann", "A");
    std::int32_t bo = savePerson("Bo", "B");
    {
        com::AutoreleaseScope inner;
        odbc::Command* command = database->queryCommand();
        command->execute(
            com::String::formatted("insert into [Office] ([_ordinal], [name], [head]) values (1, 'North', %d)", bo));
    }
    std::int32_t office = std::stoi(single("select [_identity] from [Office]"));
    Agent first(schema), second(schema);
    first.person.setNull();
    first.person.identityBuffer().set(ann);
    first.contact.identityBuffer().set(bo);
    first.office.identityBuffer().set(office);
    save(first);
    second.person.identityBuffer().set(bo);
    save(second);

    Agents agents(schema);
    agents.selectOn(database->queryCommand());
    std::vector<std::string> rows;
    while (agents.fetch())
        rows.push_back(text(agents.person.name.string()) + "/" + text(agents.contact.displayText()) + "/" +
                       text(agents.contact.name.string()) + "/" + text(agents.office.name.string()) + "/" +
                       text(agents.office.head.name.string()));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ((std::vector<std::string>{"Ann/#" + std::to_string(bo) + "/Bo/North/Bo", "Bo/No contact///"}), rows);

    // A count leaves out the outer joins that nothing names; a condition on the office's head
    // keeps that join and the office's it hangs from, and one on a required person its own.
    EXPECT_EQ(2, agents.countOn(database->queryCommand()));
    Agents headedByBo(schema);
    headedByBo.addStringEquals(headedByBo.office.head.name, com::String("Bo"));
    EXPECT_EQ(1, headedByBo.countOn(database->queryCommand()));
    Agents contactedByBo(schema);
    contactedByBo.addStringEquals(contactedByBo.contact.name, com::String("Bo"));
    contactedByBo.addStringEquals(contactedByBo.person.name, com::String("Ann"));
    EXPECT_EQ(1, contactedByBo.countOn(database->queryCommand()));

    // The referred row by identity, and again through the application's way of loading.
    Agent agent(schema);
    EXPECT_TRUE(agent.office.selectReferred(database->queryCommand(), office));
    EXPECT_EQ("North", text(agent.office.name.string()));
    EXPECT_EQ(bo, agent.office.head.identity());
    EXPECT_EQ("Bo", text(agent.office.head.name.string()));
    EXPECT_FALSE(agent.person.selectReferred(database->queryCommand(), ann + bo + 100));
    EXPECT_TRUE(agent.person.isNull());
    EXPECT_TRUE(agent.contact.selectReferredIfSet(database->queryCommand()));
}

// A reference the table takes no null for, left empty, stops the insert and the update before the
// server sees them, with the form's message naming the field; references that may be empty and the
// values a record fills itself (the person's created, modified and archived columns) pass.
TEST_P(ValueKindsServerTest, ANullInARequiredColumnStopsTheSaveBeforeTheServer)
{
    const std::int32_t ann = savePerson("Ann", "A");
    Agent agent(schema);
    std::string said;
    const fabrication::Value* named = nullptr;
    try {
        save(agent);
    } catch (const fabrication::RequiredValueMissing& missing) {
        said = missing.traceText().cString();
        named = &missing.value();
    }
    EXPECT_EQ(said, "Person cannot be left blank!");
    EXPECT_EQ(named, &agent.person);
    EXPECT_EQ("0", single("select count(*) from [Agent]"));

    agent.person.identityBuffer().set(ann);
    save(agent);
    ASSERT_FALSE(agent.isNew());
    agent.person.setNull();
    EXPECT_THROW(save(agent), fabrication::RequiredValueMissing);
    EXPECT_EQ(std::to_string(ann), single("select [person] from [Agent]"));
}

// A page is chosen by identity with only the joins its conditions and order name, then read with
// every join: the pages together are the whole list in the sort, ties by identity, a page past the
// end is empty, and a condition on a joined row narrows the pages as it narrows the list.
TEST_P(ValueKindsServerTest, PagesChooseTheirRowsBeforeTheJoinsThatOnlyShow)
{
    com::AutoreleaseScope scope;
    const std::int32_t ann = savePerson("Ann", "A");
    const std::int32_t bo = savePerson("Bo", "B");
    odbc::Command* command = database->queryCommand();
    for (const char* office : {"North", "South"})
        command->execute(
            com::String::formatted("insert into [Office] ([_ordinal], [name], [head]) values (1, '%s', %d)", office,
                                   office[0] == 'N' ? bo : ann));
    command->reset();
    const std::int32_t north = std::stoi(single("select [_identity] from [Office] where [name] = 'North'"));
    const std::int32_t south =
        north == 1 ? 2 : std::stoi(single("select [_identity] from [Office] where [name] = 'South'"));
    // Seven agents over two offices and none: the sort by the office's name ties within an office.
    for (int n = 0; n < 7; ++n) {
        Agent agent(schema);
        agent.person.identityBuffer().set(n % 2 ? ann : bo);
        if (n % 3 == 0)
            agent.contact.identityBuffer().set(ann);
        if (n % 3 != 2)
            agent.office.identityBuffer().set(n % 2 ? north : south);
        save(agent);
    }
    struct Listing {
        std::vector<std::string> rows;
        std::int32_t count = 0;
    };
    auto list = [&](bool byHead, int limit, int skip) {
        com::AutoreleaseScope each;
        Agents agents(schema);
        if (byHead)
            agents.addStringEquals(agents.office.head.name, com::String("Bo"));
        fabrication::Sort byOffice(agents);
        fabrication::SortBy officeName(byOffice, agents.office.name);
        Listing listing;
        agents.selectUsing(database->queryCommand(), &byOffice, nullptr, limit, skip);
        while (agents.fetch())
            listing.rows.push_back(text(agents.office.name.string()) + "/" + std::to_string(agents.identity()) + "/" +
                                   text(agents.person.name.string()) + "/" + text(agents.contact.name.string()) + "/" +
                                   text(agents.office.head.name.string()));
        listing.count = agents.countOn(database->queryCommand());
        return listing;
    };
    for (bool byHead : {false, true}) {
        // The unpaged list in the server's order of offices (one without office comes first on
        // MariaDB, last on PostgreSQL), each office's agents by identity.
        Listing whole = list(byHead, 0, 0);
        auto office = [](const std::string& row) { return row.substr(0, row.find('/')); };
        auto identity = [](const std::string& row) { return std::stoi(row.substr(row.find('/') + 1)); };
        for (size_t from = 0, to = 0; from < whole.rows.size(); from = to) {
            for (to = from; to < whole.rows.size() && office(whole.rows[to]) == office(whole.rows[from]);)
                ++to;
            std::sort(whole.rows.begin() + long(from), whole.rows.begin() + long(to),
                      [&](const std::string& a, const std::string& b) { return identity(a) < identity(b); });
        }
        ASSERT_EQ(byHead ? 2u : 7u, whole.rows.size());
        for (int limit : {1, 3}) {
            std::vector<std::string> paged;
            for (int skip = 0; skip < 9; skip += limit) {
                Listing page = list(byHead, limit, skip);
                EXPECT_LE(page.rows.size(), size_t(limit));
                EXPECT_EQ(whole.count, page.count);
                paged.insert(paged.end(), page.rows.begin(), page.rows.end());
            }
            EXPECT_EQ(whole.rows, paged) << byHead << " " << limit;
        }
    }
    EXPECT_TRUE(list(false, 3, 7).rows.empty());
    EXPECT_TRUE(list(false, 3, 100).rows.empty());

    // The page's own select joins the office (its order) alone: not the contact that only shows,
    // nor the required person, whose foreign key keeps every agent's row.
    Agents agents(schema);
    fabrication::Sort byOffice(agents);
    fabrication::SortBy officeName(byOffice, agents.office.name);
    fabrication::SqlSelect select(true);
    std::uint16_t parameter = 0;
    agents.writePagedSelectText(select, *command, parameter, &byOffice, nullptr, 3, 0);
    const std::string written = text(select.text());
    command->reset();
    const std::string page =
        written.substr(written.find(" from (") + 7, written.find(") [_page]") - written.find(" from (") - 7);
    EXPECT_EQ("select [Agent].[_identity] from [Agent] left join [Office] on [Office].[_identity] = [Agent].[office] "
              "order by [Office].[name], [Agent].[_identity] limit 3",
              page);
    EXPECT_NE(std::string::npos,
              written.find("[_page] inner join [Agent] on [Agent].[_identity] = [_page].[_identity] "
                           "inner join [Person] on [Person].[_identity] = [Agent].[person] left join "
                           "[Person] [Person1] on"))
        << written;
    EXPECT_NE(std::string::npos, written.find(") [_page]"));
    EXPECT_TRUE(written.ends_with(" order by [Office].[name], [Agent].[_identity]")) << written;
}

// By value: one match reads the row; two leave the reference null and answer false. The two-row
// limit is the product's own form.
TEST_P(ValueKindsServerTest, SelectByValueRefusesAnAmbiguousKey)
{
    com::AutoreleaseScope scope;
    std::int32_t ann = savePerson("Ann", "ONE");
    savePerson("Bo", "TWO");
    savePerson("Cy", "TWO");
    Person probe(schema);
    Agent agent(schema);
    probe.code.set("ONE");
    EXPECT_TRUE(agent.person.selectByValue(database->queryCommand(), probe.code));
    EXPECT_EQ(ann, agent.person.identity());
    EXPECT_EQ("Ann", text(agent.person.name.string()));
    probe.code.set("TWO");
    EXPECT_FALSE(agent.person.selectByValue(database->queryCommand(), probe.code));
    EXPECT_TRUE(agent.person.isNull());
    EXPECT_TRUE(agent.person.name.isNull());
    probe.name.set("Cy");
    EXPECT_TRUE(agent.person.selectByValues2(database->queryCommand(), probe.code, probe.name));
    EXPECT_EQ("Cy", text(agent.person.name.string()));
    probe.code.set("NONE");
    EXPECT_FALSE(agent.person.selectByValue(database->queryCommand(), probe.code));

    const com::String byValue = "select [Person].[_identity], [Person].[name] from [Person] where [Person].[code] = ?";
    EXPECT_EQ("select top 2 [Person].[_identity], [Person].[name] from [Person] where [Person].[code] = ?",
              text(odbc::Command::limitedText(odbc::SqlServer, byValue, 2, 0)));
    EXPECT_EQ("select first 2 [Person].[_identity], [Person].[name] from [Person] where [Person].[code] = ?",
              text(odbc::Command::limitedText(odbc::Firebird, byValue, 2, 0)));
}

// A stream that cannot tell its size: sent to its end as data at execution.
class UnsizedStream : public com::Stream {
public:
    explicit UnsizedStream(com::MemoryStream* inner) : _inner(inner) { inner->seekFromBeginning(0); }
    void read(void* data, int32_t count, int32_t& read) override { _inner->read(data, count, read); }
    bool streamCanRead() override { return true; }

private:
    com::Retained<com::MemoryStream> _inner;
};

// The bytes of a stream from its start.
std::string bytesOf(com::Stream* stream)
{
    std::string bytes;
    if (!stream)
        return bytes;
    stream->seekFromBeginning(0);
    char piece[65536];
    std::int32_t read = 0;
    do {
        stream->read(piece, sizeof piece, read);
        bytes.append(piece, size_t(read));
    } while (read > 0);
    return bytes;
}

// Choices, a memo of 1 MiB holding every character Windows-1252 defines, and binary objects of
// 16 MiB of known and unknown size: byte for byte back; an unchanged binary stays out of the
// update, a nulled one stores NULL.
TEST_P(ValueKindsServerTest, ChoicesMemosAndBinariesRoundTrip)
{
    com::AutoreleaseScope scope;
    std::string defined;
    for (int c = 1; c < 256; ++c)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            defined += char(c);
    std::string memo;
    while (memo.size() < (1u << 20))
        memo += defined;
    memo.resize(1u << 20);
    std::string document(16u << 20, '\0');
    for (size_t i = 0; i < document.size(); ++i)
        document[i] = char((i * 7919u) >> 3);

    auto streamOf = [](const std::string& bytes) {
        com::MemoryStream* stream = com::MemoryStream::create(std::int32_t(bytes.size()));
        std::int32_t written = 0;
        stream->write(bytes.data(), std::int32_t(bytes.size()), written);
        return stream;
    };
    Export row(schema);
    row.status.setItemNumber(2);
    row.state.set(com::State(com::State::TAS));
    row.avetmissState.set(avetmiss::AvetmissState(avetmiss::AvetmissState::NCVER));
    row.system.set(avetmiss::AvetmissSystem(14));
    row.release.set(avetmiss::AvetmissRelease(3));
    row.notes.storage().setText(memo.data(), int(memo.size()));
    row.document.set(streamOf(document));
    save(row);

    Export back(schema);
    load(back, row.identity());
    EXPECT_EQ("Closed", text(back.status.displayText()));
    EXPECT_EQ(com::State::TAS, back.state.get().value());
    EXPECT_EQ(avetmiss::AvetmissState::NCVER, back.avetmissState.get().value());
    EXPECT_EQ(14, back.system.get().identity());
    EXPECT_TRUE(back.release.is(avetmiss::AvetmissRelease(3)));
    EXPECT_TRUE(text(back.notes.displayText()) == memo) << "the memo differs";
    EXPECT_TRUE(bytesOf(back.document.stream()) == document) << "the document differs";
    EXPECT_FALSE(back.document.isChanged());

    // Unchanged: the document stays out of the update; of unknown size it still arrives whole.
    com::String sql;
    std::uint16_t parameter = 0;
    back.writeUpdate(sql, *database->queryCommand(), parameter, 0, 1);
    database->queryCommand()->resetParameters();
    EXPECT_EQ(std::string::npos, text(sql).find("[document]")) << text(sql);
    std::reverse(document.begin(), document.end());
    back.document.set(com::autorelease(new UnsizedStream(streamOf(document))));
    EXPECT_EQ(odbc::DataAtExecution, back.document.storage().indicator());
    save(back);
    Export again(schema);
    load(again, row.identity());
    EXPECT_TRUE(bytesOf(again.document.stream()) == document) << "the unsized document differs";

    // Nulled: SQL NULL.
    again.document.setNull();
    again.notes.setNull();
    save(again);
    EXPECT_EQ("NULL", single("select [document] from [Export]"));
    EXPECT_EQ("NULL", single("select [notes] from [Export]"));
    Exports all(schema);
    all.selectOn(database->queryCommand());
    ASSERT_TRUE(all.fetch());
    EXPECT_TRUE(all.document.isNull());
    EXPECT_TRUE(all.notes.isNull());
    EXPECT_EQ("Closed", text(all.status.displayText()));
}

ODBC_ON_BOTH_SERVERS(ValueKindsServerTest);

}  // namespace value_kinds_server_test
