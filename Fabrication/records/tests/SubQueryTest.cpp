// Sub-queries and the values computed over them: their sub-selects with and without correlation,
// the alias of a sub-query over its parent's own table, the order of their parameters, and the
// counts and sums they compute on real servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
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

// Lines and their owners, their kind code and amount: the shape of a family of rows matched on
// several fields of the row (the kind, the owner's name through a join on either side) and tied
// further by conditions that name the row's own values (the same owner, or one the owner mentors
// or is mentored by).
struct LineOwner : fabrication::ReferValue {
    LineOwner(fabrication::ValueContainer& container, CompanionSchema& s)
        : ReferValue(container, s.lineOwner), name(*this, s.ownerName), mentor(*this, s.ownerMentor)
    {}
    TextValue name;
    fabrication::ReferValue mentor;
};

struct Kin : SubQuery {
    Kin(fabrication::ValueContainer& lines, CompanionSchema& s)
        : SubQuery(lines, s.line), owner(*this, s), kind(*this, s.lineKind), amount(*this, s.lineAmount)
    {}
    LineOwner owner;
    fabrication::ClassificationValue kind;
    IntegerValue amount;
};

struct KinQuery : fabrication::Query {
    KinQuery(CompanionSchema& s, bool grouped)
        : Query(s.line), owner(*this, s), kind(*this, s.lineKind), amount(*this, s.lineAmount), kin(*this, s),
          counted(kin, kin.amount), nulls(kin, kin.amount), sum(kin, kin.amount)
    {
        kin.matchOn(kin.kind, kind);
        kin.matchOn(kin.owner.name, owner.name);
        kin.open(false);
        kin.addReferEqualsValue(kin.owner, owner);
        kin.addReferEqualsValue(kin.owner.mentor, owner);
        kin.addReferEqualsValue(kin.owner, owner.mentor);
        kin.close();
        if (grouped) {
            counted.joinGrouped();
            nulls.joinGrouped();
            sum.joinGrouped();
        }
    }
    LineOwner owner;
    fabrication::ClassificationValue kind;
    IntegerValue amount;
    Kin kin;
    fabrication::CountOf counted;
    fabrication::CountOfNull nulls;
    fabrication::NumberSumOf sum;
};

TEST_P(SubQueryServerTest, AMatchedSubQueryGroupsOnceOverACopyOfItsParentsRowsAndCountsAsCorrelated)
{
    for (const char* owner : {"'Ann', NULL", "'Ann', 1", "'Bob', NULL", "NULL, NULL", "'Ann', NULL"})
        run(com::String::formatted("insert into [Owner] ([_ordinal], [name], [mentor]) values (1, %s)", owner).text());
    // Owner 2 (Ann) is mentored by owner 1 (Ann); owner 5 is another Ann, tied to neither.
    for (const char* line : {"1, 'A', 10", "1, 'A', NULL", "2, 'A', 20", "2, 'B', 5", "3, 'A', 10", "4, 'A', 10",
                             "1, NULL, 10", "5, 'A', 40"})
        run(com::String::formatted("insert into [Line] ([_ordinal], [owner], [kind], [amount]) select 1, "
                                   "[_identity], %s from [Owner] where [_identity] = (select min([_identity]) from "
                                   "[Owner]) + %s - 1",
                                   std::strchr(line, ',') + 2, std::string(line, std::strchr(line, ',')).c_str())
                .text());
    // Each line's kin: count of amounts, of missing amounts, and their sum, in line order.
    auto figures = [&](KinQuery& query) {
        com::AutoreleaseScope scope;
        std::vector<std::pair<std::int32_t, std::string>> rows;
        query.selectOn(database->queryCommand());
        while (query.fetch())
            rows.push_back({query.identity(),
                            query.counted.displayText().text() + std::string("/") + query.nulls.displayText().text() +
                                "/" + (query.sum.isNull() ? "NULL" : query.sum.displayText().text())});
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> answer;
        for (const auto& row : rows)
            answer.push_back(row.second);
        return answer;
    };
    // The same key alone does not make kin (the second Ann); a null key matches nothing (no
    // name, no kind), and a line without kin counts 0 either way.
    const std::vector<std::string> expected{"2/1/30", "2/1/30",   "2/1/30",   "1/0/5",
                                            "1/0/10", "0/0/NULL", "0/0/NULL", "1/0/40"};
    for (bool grouped : {false, true}) {
        KinQuery query(schema, grouped);
        EXPECT_EQ(expected, figures(query)) << grouped;
        query.addCountNotEquals(query.counted, 1);
        EXPECT_EQ((std::vector<std::string>{"2/1/30", "2/1/30", "2/1/30", "0/0/NULL", "0/0/NULL"}), figures(query))
            << grouped;
        EXPECT_EQ(5, query.countOn(database->queryCommand())) << grouped;
    }
    KinQuery correlated(schema, false);
    const std::string kin = "from [Line] [Line1] inner join [Owner] [Owner2] on [Owner2].[_identity] = "
                            "[Line1].[owner]";
    const std::string ties = "([Line1].[owner] = [Line].[owner] or [Owner2].[mentor] = [Line].[owner] or "
                             "[Line1].[owner] = [Owner].[mentor])";
    EXPECT_NE(std::string::npos,
              selectText(correlated)
                  .find("(select count([Line1].[amount]) " + kin +
                        " where [Line1].[kind] = [Line].[kind] and "
                        "[Owner2].[name] = [Owner].[name] and " +
                        ties + ")"))
        << selectText(correlated);
    // Grouped: one sub-select for the three figures, over the lines with only the owner's join
    // that the keys and the ties name.
    KinQuery grouped(schema, true);
    EXPECT_EQ("select [Line].[_ordinal], [Line].[_identity], [Line].[owner], [Owner].[name], [Owner].[mentor], "
              "[Line].[kind], [Line].[amount], (coalesce([Line1_grouped].[_value1], 0)), "
              "(coalesce([Line1_grouped].[_value2], 0)), ([Line1_grouped].[_value3]) from [Line] inner join [Owner] on "
              "[Owner].[_identity] = [Line].[owner] left join (select [Line].[_identity] as [_parent], "
              "count([Line1].[amount]) as [_value1], count(*)-count([Line1].[amount]) as [_value2], "
              "sum([Line1].[amount]) as [_value3] from [Line] inner join [Owner] on [Owner].[_identity] = "
              "[Line].[owner] inner join ([Line] [Line1] inner join [Owner] [Owner2] on [Owner2].[_identity] = "
              "[Line1].[owner]) on [Line1].[kind] = [Line].[kind] and [Owner2].[name] = [Owner].[name] where " +
                  ties +
                  " group by [Line].[_identity]) [Line1_grouped] on [Line1_grouped].[_parent] = [Line].[_identity]",
              selectText(grouped));

    // A counted page chooses its rows, their count and the grouped figures over the narrow rows
    // first, and reads the figures from there rather than grouping again: the five lines of a count
    // other than one, three a page, the page's count on every row.
    grouped.addCountNotEquals(grouped.counted, 1);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    fabrication::SqlSelect paged(true);
    std::uint16_t parameter = 0;
    grouped.writeCountedPagedSelectText(paged, *command, parameter, nullptr, nullptr, 3, 0);
    const std::string page = text(paged.text());
    std::size_t groupings = 0;
    for (std::size_t at = page.find("group by"); at != std::string::npos; at = page.find("group by", at + 1))
        ++groupings;
    EXPECT_EQ(1u, groupings) << page;
    EXPECT_NE(std::string::npos,
              page.find("count(*) over () as [_count], coalesce([Line1_grouped].[_value1], 0) as "
                        "[_g1], coalesce([Line1_grouped].[_value2], 0) as [_g2], "
                        "[Line1_grouped].[_value3] as [_g3] from [Line]"))
        << page;
    EXPECT_EQ(0u,
              page.find("select [Line].[_ordinal], [Line].[_identity], [_page].[_count], [Line].[owner], "
                        "[Owner].[name], [Owner].[mentor], [Line].[kind], [Line].[amount], ([_page].[_g1]), "
                        "([_page].[_g2]), ([_page].[_g3]) from ("))
        << page;
    command->execute(paged.text());
    std::vector<std::string> rows;
    odbc::Integer count, counted, nulls;
    while (command->fetch()) {
        command->getInteger(3, count);
        command->getInteger(9, counted);
        command->getInteger(10, nulls);
        rows.push_back(std::to_string(count.value()) + ":" + std::to_string(counted.value()) + "/" +
                       std::to_string(nulls.value()));
    }
    command->reset();
    EXPECT_EQ((std::vector<std::string>{"5:2/1", "5:2/1", "5:2/1"}), rows);
}

// Owners with conditional figures over their lines, matched on the owner's identity: the sum of
// the amounts of kind A, the number of different kinds with an amount, and every line's amount
// counted; correlated, grouped over a copy of the owners, or grouped by the line's owner alone.
struct MeasuresQuery : fabrication::Query {
    enum Form { Correlated, Grouped, ByLink };
    MeasuresQuery(CompanionSchema& s, Form form)
        : Query(s.owner), name(*this, s.ownerName), lines(*this, s.line), owner(lines, s.lineOwner),
          kind(lines, s.lineKind), amount(lines, s.lineAmount), alpha(lines, amount), kinds(lines, kind, true),
          counted(lines, amount)
    {
        lines.matchOnIdentity(owner);
        alpha.when.addClassificationEquals(kind, com::String("A"));
        kinds.when.addNotNull(amount);
        if (form != Correlated) {
            alpha.joinGrouped();
            kinds.joinGrouped();
            counted.joinGrouped();
        }
        if (form == ByLink)
            lines.groupByLink();
    }
    TextValue name;
    SubQuery lines;
    fabrication::ReferValue owner;
    fabrication::ClassificationValue kind;
    IntegerValue amount;
    fabrication::NumberSumWhen alpha;
    fabrication::CountWhen kinds;
    fabrication::CountOf counted;
};

TEST_P(SubQueryServerTest, ConditionalFiguresTakeOnlyTheirRowsGroupedOrCorrelated)
{
    for (const char* owner : {"Ann", "Bob", "Cy"})
        run(com::String::formatted("insert into [Owner] ([_ordinal], [name]) values (1, '%s')", owner).text());
    for (const char* line : {"'A', 10 from [Owner] where [name] = 'Ann'", "'A', NULL from [Owner] where [name] = 'Ann'",
                             "'B', 5 from [Owner] where [name] = 'Ann'", "'A', 20 from [Owner] where [name] = 'Ann'",
                             "'B', 7 from [Owner] where [name] = 'Bob'", "'B', NULL from [Owner] where [name] = 'Bob'"})
        run(com::String::formatted(
                "insert into [Line] ([_ordinal], [owner], [kind], [amount]) select 1, [_identity], %s", line)
                .text());
    for (MeasuresQuery::Form grouped : {MeasuresQuery::Correlated, MeasuresQuery::Grouped, MeasuresQuery::ByLink}) {
        com::AutoreleaseScope scope;
        MeasuresQuery query(schema, grouped);
        std::vector<std::string> rows;
        query.selectOn(database->queryCommand());
        while (query.fetch())
            rows.push_back(std::string(query.name.storage.text()) + "=" +
                           (query.alpha.isNull() ? "NULL" : query.alpha.displayText().text()) + "/" +
                           query.kinds.displayText().text() + "/" + query.counted.displayText().text());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ((std::vector<std::string>{"Ann=30/2/3", "Bob=NULL/1/1", "Cy=NULL/0/0"}), rows) << grouped;
        // Only the owners with a line of kind A and an amount: the count of kinds as a condition.
        query.addCountNotEquals(query.kinds, 0);
        EXPECT_EQ(2, query.countOn(database->queryCommand())) << grouped;
    }
    // One pass over the lines for the three, the condition's parameter bound where it stands.
    MeasuresQuery grouped(schema, MeasuresQuery::Grouped);
    EXPECT_NE(
        std::string::npos,
        selectText(grouped).find("sum(case when [Line].[kind] = ? then [Line].[amount] end) as [_value1], "
                                 "count(distinct case when [Line].[amount] is not null then [Line].[kind] end) "
                                 "as [_value2], count([Line].[amount]) as [_value3] from [Owner] inner join "
                                 "[Line] [Line] on [Line].[owner] = [Owner].[_identity] group by [Owner].[_identity]"))
        << selectText(grouped);
    // Grouped by the link, the owners' copy is gone.
    MeasuresQuery byLink(schema, MeasuresQuery::ByLink);
    EXPECT_NE(std::string::npos,
              selectText(byLink).find(" left join (select [Line].[owner] as [_parent], sum(case when [Line].[kind] = ? "
                                      "then [Line].[amount] end) as [_value1], "))
        << selectText(byLink);
    EXPECT_NE(std::string::npos,
              selectText(byLink).find("as [_value3] from [Line] [Line] group by [Line].[owner]) [Line_grouped] on "
                                      "[Line_grouped].[_parent] = [Owner].[_identity]"))
        << selectText(byLink);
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
    // A match pairs a value of the sub-query with one of its parent, in that order; a grouped
    // value needs a reference to the parent or a match.
    fabrication::Query owners(schema.owner);
    TextValue name(owners, schema.ownerName);
    SubQuery namesakes(owners, schema.owner);
    TextValue namesake(namesakes, schema.ownerName);
    EXPECT_EQ("containsValue(&own)", recordtest::assertionOf([&] { namesakes.matchOn(name, namesake); }));
    EXPECT_EQ("container()->containsValue(&parent)",
              recordtest::assertionOf([&] { namesakes.matchOn(namesake, body); }));
    fabrication::CountOf counted(namesakes, namesake);
    EXPECT_EQ("subQuery().parentField() || subQuery().isMatched()",
              recordtest::assertionOf([&] { counted.joinGrouped(); }));
    namesakes.matchOn(namesake, name);
    counted.joinGrouped();
    EXPECT_TRUE(counted.joinsGrouped());
    // Grouped by the link alone, a match on one of the parent's values has no column to group by.
    namesakes.groupByLink();
    fabrication::SqlSelect select(true);
    std::uint16_t parameter = 0;
    odbc::Command command(nullptr);
    EXPECT_EQ("one link to the parent's identity",
              recordtest::assertionOf([&] { owners.writeSelectText(select, command, parameter, nullptr, nullptr); }));
}

ODBC_ON_BOTH_SERVERS(SubQueryServerTest);

}  // namespace sub_query_test
