// Sub-queries and the values computed over them: their sub-selects with and without correlation,
// the alias of a sub-query over its parent's own table, the order of their parameters, and the
// counts and sums they compute on real servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompanionTestSupport.h"
#include "OdbcServerFixture.h"
#include "odbc/odbcTransaction.h"
#include "records/Query.h"
#include "records/SqlSelect.h"
#include "records/SubQueryValue.h"

namespace sub_query_test {

using namespace recordtest;
using fabrication::SubQuery;

// Owners with one aggregate over a sub-query: its kind, the sub-query's table or reference.
template <class Aggregate>
struct AggregateQuery : fabrication::Query {
    AggregateQuery(CompanionSchema& s, framework::ModelOfTableRefer* refer, framework::ModelOfTableField* field,
                   bool correlated = true)
        : Query(s.owner), name(*this, s.ownerName),
          sub(correlated ? SubQuery(*this, refer) : SubQuery(*this, refer->table())), inner(sub, field),
          aggregate(sub, inner)
    {}
    TextValue name;
    SubQuery sub;
    IntegerValue inner;
    Aggregate aggregate;
};

// Owners with the sub-query of notes alone, for the existence rules.
struct NotesQuery : fabrication::Query {
    NotesQuery(CompanionSchema& s, bool correlated)
        : Query(s.owner), name(*this, s.ownerName),
          notes(correlated ? SubQuery(*this, s.noteOwner) : SubQuery(*this, s.note))
    {}
    TextValue name;
    SubQuery notes;
};

class SubQueryServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        createCompanionTables(*database->queryCommand(), isMariaDB());
    }
    std::string selectText(fabrication::Query& query)
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        fabrication::SqlSelect select(true);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, nullptr, nullptr);
        command->resetParameters();
        return text(select.text());
    }
    // Each owner's name and the aggregate, in name order.
    template <class Query>
    std::vector<std::string> results(Query& query)
    {
        com::AutoreleaseScope scope;
        std::vector<std::string> answer;
        query.selectOn(database->queryCommand());
        while (query.fetch()) {
            const auto& result = query.aggregate.storage();
            answer.push_back(std::string(query.name.storage.text()) + "=" +
                             (result.isNull() ? "NULL" : std::to_string(result.value())));
        }
        std::sort(answer.begin(), answer.end());
        return answer;
    }

    CompanionSchema schema;
};

TEST_P(SubQueryServerTest, AggregatesAndExistenceWriteTheirSubSelects)
{
    AggregateQuery<fabrication::CountOf> count(schema, schema.noteOwner, schema.noteBody);
    AggregateQuery<fabrication::CountOf> uncorrelated(schema, schema.noteOwner, schema.noteBody, false);
    AggregateQuery<fabrication::CountOfNull> nulls(schema, schema.noteOwner, schema.noteBody);
    AggregateQuery<fabrication::NumberSumOf> sum(schema, schema.lineOwner, schema.lineAmount);
    AggregateQuery<fabrication::CountOf> pupils(schema, schema.ownerMentor, schema.ownerName);
    pupils.sub.setIdentity(5);
    NotesQuery exists(schema, true);
    exists.notes.whereExists();
    NotesQuery notExists(schema, false);
    notExists.notes.whereNotExists();
    const char* head = "select [Owner].[_ordinal], [Owner].[_identity], [Owner].[name], ";
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"count", selectText(count),
         std::string(head) +
             "(select count([Note].[body]) from [Note] where [Note].[owner] = [Owner].[_identity]) "
             "from [Owner]"},
        {"uncorrelated count", selectText(uncorrelated),
         std::string(head) + "(select count([Note].[body]) from [Note]) from [Owner]"},
        {"count of nulls", selectText(nulls),
         std::string(head) +
             "(select count(*)-count([Note].[body]) from [Note] where [Note].[owner] = "
             "[Owner].[_identity]) from [Owner]"},
        {"sum", selectText(sum),
         std::string(head) +
             "(select sum([Line].[amount]) from [Line] where [Line].[owner] = [Owner].[_identity]) "
             "from [Owner]"},
        {"same table", selectText(pupils),
         std::string(head) +
             "(select count([Owner1].[name]) from [Owner] [Owner1] where [Owner1].[mentor] = "
             "[Owner].[_identity] and [Owner1].[_identity] = ?) from [Owner]"},
        {"exists", selectText(exists),
         "select [Owner].[_ordinal], [Owner].[_identity], [Owner].[name] from [Owner] where exists (select * from "
         "[Note] where [Note].[owner] = [Owner].[_identity])"},
        {"not exists", selectText(notExists),
         "select [Owner].[_ordinal], [Owner].[_identity], [Owner].[name] from [Owner] where not exists (select * "
         "from [Note])"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.expected, each.text) << each.what;
}

TEST_P(SubQueryServerTest, CountsAndSumsComeBackPerRow)
{
    run("insert into [Owner] ([_ordinal], [name]) values (1, 'Ann')");
    run("insert into [Owner] ([_ordinal], [name]) values (1, 'Bob')");
    run("insert into [Note] ([_ordinal], [owner], [body]) select 1, [_identity], 'a' from [Owner] where [name] = "
        "'Ann'");
    run("insert into [Note] ([_ordinal], [owner], [body]) select 1, [_identity], NULL from [Owner] where [name] = "
        "'Ann'");
    run("insert into [Note] ([_ordinal], [owner], [body]) select 1, [_identity], 'b' from [Owner] where [name] = "
        "'Ann'");
    run("insert into [Line] ([_ordinal], [owner], [amount]) select 1, [_identity], 10 from [Owner] where [name] = "
        "'Ann'");
    run("insert into [Line] ([_ordinal], [owner], [amount]) select 1, [_identity], 20 from [Owner] where [name] = "
        "'Ann'");
    AggregateQuery<fabrication::CountOf> count(schema, schema.noteOwner, schema.noteBody);
    EXPECT_EQ((std::vector<std::string>{"Ann=2", "Bob=0"}), results(count));
    AggregateQuery<fabrication::CountOfNull> nulls(schema, schema.noteOwner, schema.noteBody);
    EXPECT_EQ((std::vector<std::string>{"Ann=1", "Bob=0"}), results(nulls));
    AggregateQuery<fabrication::NumberSumOf> sum(schema, schema.lineOwner, schema.lineAmount);
    EXPECT_EQ((std::vector<std::string>{"Ann=30", "Bob=NULL"}), results(sum));
    AggregateQuery<fabrication::CountOf> uncorrelated(schema, schema.noteOwner, schema.noteBody, false);
    EXPECT_EQ((std::vector<std::string>{"Ann=2", "Bob=2"}), results(uncorrelated));
}

TEST_P(SubQueryServerTest, ASameTableSubQueryNamesItsOwnRowsAndBindsBeforeTheOuterConditions)
{
    run("insert into [Owner] ([_ordinal], [name]) values (1, 'Ann')");
    std::vector<std::string> ann = [&] {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        command->execute("select [_identity] from [Owner]");
        EXPECT_TRUE(command->fetch());
        odbc::Integer identity;
        command->getInteger(1, identity);
        command->reset();
        return std::vector<std::string>{std::to_string(identity.value())};
    }();
    for (const char* pupil : {"Bob", "Cy"})
        run(com::String::formatted("insert into [Owner] ([_ordinal], [name], [mentor]) values (1, '%s', %s)", pupil,
                                   ann.front().c_str())
                .text());
    std::int32_t annIdentity = std::stoi(ann.front());
    // Ann's pupils, counted among the rows of identity Bob's: the inner identity is Bob's, the
    // outer one Ann's. Swapped parameters, or an inner rule naming the outer row, count no pupil.
    AggregateQuery<fabrication::CountOf> pupils(schema, schema.ownerMentor, schema.ownerName);
    pupils.sub.setIdentity(annIdentity + 1);
    pupils.setIdentity(annIdentity);
    EXPECT_EQ((std::vector<std::string>{"Ann=1"}), results(pupils));
    pupils.sub.setIdentity(0);
    EXPECT_EQ((std::vector<std::string>{"Ann=2"}), results(pupils));
}

TEST_P(SubQueryServerTest, ExistenceSelectsOwnersWithRows)
{
    run("insert into [Owner] ([_ordinal], [name]) values (1, 'Ann')");
    run("insert into [Owner] ([_ordinal], [name]) values (1, 'Bob')");
    run("insert into [Note] ([_ordinal], [owner], [body]) select 1, [_identity], 'a' from [Owner] where [name] = "
        "'Ann'");
    for (bool exists : {true, false}) {
        NotesQuery query(schema, true);
        if (exists)
            query.notes.whereExists();
        else
            query.notes.whereNotExists();
        com::AutoreleaseScope scope;
        query.selectOn(database->queryCommand());
        std::vector<std::string> names;
        while (query.fetch())
            names.push_back(query.name.storage.text());
        EXPECT_EQ((std::vector<std::string>{exists ? "Ann" : "Bob"}), names);
    }
}

TEST(SubQuery, RefusesWhatItCannotAnswer)
{
    com::AutoreleaseScope scope;
    CompanionSchema schema;
    Owner owner(schema);
    SubQuery notes(owner, schema.noteOwner);
    // A plain record has no Where: nothing to add to.
    notes.whereExists();
    EXPECT_THROW(notes.identity(), e::NotWrittenYet);
    IntegerValue body(notes, schema.noteBody);
    fabrication::CountOf count(notes, body);
    EXPECT_THROW(count.setNull(), e::ShouldNotGetHere);
    EXPECT_THROW(SubQuery(owner, schema.eventBatch), e::Assertion);
    EXPECT_THROW(SubQuery(static_cast<fabrication::ValueContainer*>(nullptr), schema.noteOwner), e::Assertion);
}

ODBC_ON_BOTH_SERVERS(SubQueryServerTest);

}  // namespace sub_query_test
