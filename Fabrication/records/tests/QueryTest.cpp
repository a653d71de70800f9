// Queries: the texts of their selects and counts, and their rows on real servers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "RecordTestSupport.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/MultipleCommand.h"
#include "records/SqlSelect.h"

namespace query_test {

using namespace recordtest;
using fabrication::Query;
using fabrication::Sort;
using fabrication::SortBy;
using fabrication::SqlSelect;

using recordtest::selectText;

// The SQL is compared as whole text, so a change in column order, spacing or brackets shows up
// here without a server.
TEST(QueryText, HeadsColumnsJoinsAndSorts)
{
    com::AutoreleaseScope scope;
    Schema schema;
    PersonQuery query(schema, true);
    // The true passed to PersonQuery brings in the pet join and its column. _ordinal and _identity
    // lead the list, and the memo comes last, even after the joined pet name.
    const std::string head = "select [Person].[_ordinal], [Person].[_identity], [Person].[name], [Person].[age], "
                             "[Pet].[name], [Person].[memo] from [Person] left join [Pet] on [Pet].[owner] = "
                             "[Person].[_identity]";
    EXPECT_EQ(head, selectText(query, nullptr));

    // A term joins its sort when it is constructed, so the order of these declarations is the
    // order of the terms in the SQL.
    Sort plain(query);
    SortBy byAge(plain, query.age, true);
    SortBy byName(plain, query.name);
    Sort identity(query, Sort::Identity);
    Sort identityDown(query, "Newest", com::Atom::intern("newest"), Sort::Identity, true);
    Sort named(query, Sort::Identity);
    // The identity was asked for before this term was added, yet it still comes out last, where it
    // settles ties between equal names.
    SortBy byName2(named, query.name);
    Sort coalesce2(query);
    fabrication::SortByCoalesce2 first2(coalesce2, query.name, *query.pet);
    Sort coalesce3(query);
    // COALESCE makes one term of three values, so the descending flag gives a single DESC after
    // the bracket. SortByNames below repeats DESC for each of its columns.
    fabrication::SortByCoalesce3 first3(coalesce3, query.name, *query.pet, query.age, true);
    Sort names(query);
    fabrication::SortByNames byNames(names, query.name, *query.pet, query.age, true);
    struct Case {
        Sort* sort;
        // The extra sort's terms go ahead of the main sort's, and repeats are kept: plain before
        // named gives age, name, name, identity.
        Sort* extra;
        const char* order;
    } cases[] = {
        {&plain, nullptr, " order by [Person].[age] DESC, [Person].[name]"},
        {&identity, nullptr, " order by [Person].[_identity]"},
        {&identityDown, nullptr, " order by [Person].[_identity] DESC"},
        {&named, nullptr, " order by [Person].[name], [Person].[_identity]"},
        {&coalesce2, nullptr, " order by COALESCE([Person].[name], [Pet].[name])"},
        {&coalesce3, nullptr, " order by COALESCE([Person].[name], [Pet].[name], [Person].[age]) DESC"},
        {&names, nullptr, " order by [Person].[name] DESC,[Pet].[name] DESC,[Person].[age] DESC"},
        {&named, &plain, " order by [Person].[age] DESC, [Person].[name], [Person].[name], [Person].[_identity]"},
        {nullptr, &plain, " order by [Person].[age] DESC, [Person].[name]"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(head + each.order, selectText(query, each.sort, each.extra)) << each.order;
    // No title was passed for this sort; it takes the one of its first term, age.
    EXPECT_STREQ("Age", plain.title().text());
    EXPECT_STREQ("Newest", identityDown.title().text());
    EXPECT_EQ(&plain, query.firstSort());
    // This changes the query's first sort from plain to named, which the sortOrFirst checks below
    // rely on.
    named.moveToFront();
    EXPECT_EQ(&named, query.firstSort());

    // A sort must have a term or end with the identity; an extra sort must have a term.
    Sort empty(query);
    EXPECT_THROW(selectText(query, &empty), e::Assertion);
    // The identity sort is valid as the main sort, as the table above shows, but has no term of
    // its own to offer as an extra.
    EXPECT_THROW(selectText(query, nullptr, &identity), e::Assertion);
    // Terms and sorts belong to the query; a sort chosen for it that is not its own (or none)
    // gives way to its first.
    PersonQuery other(schema);
    // The other query has the same schema and the same column, so what is refused is the owner of
    // the value, not its name.
    EXPECT_THROW(SortBy(plain, other.name), e::Assertion);
    Sort foreign(other, Sort::Identity);
    EXPECT_EQ(&named, query.sortOrFirst(&foreign));
    EXPECT_EQ(&named, query.sortOrFirst(nullptr));
    EXPECT_EQ(&plain, query.sortOrFirst(&plain));
}

TEST(QueryText, GroupsByTheSelectedValues)
{
    com::AutoreleaseScope scope;
    Schema schema;
    PersonQuery query(schema, true);
    query.selectValue(query.age);
    query.selectValue(*query.pet);
    // The count leads, and the selected values follow in the order they were chosen, in both the
    // select and the group by. _identity is left out, since grouping by it would split the people
    // into single rows.
    EXPECT_EQ("select count(*), [Person].[age], [Pet].[name] from [Person] left join [Pet] on [Pet].[owner] = "
              "[Person].[_identity] group by [Person].[age], [Pet].[name]",
              selectText(query, nullptr));
    query.selectAllValues();
    PersonQuery other(schema);
    EXPECT_THROW(query.selectValue(other.age), e::Assertion);
}

// The tables are filled anew before each test with six people and seven pets; the expected rows
// and counts below all follow from that data.
class QueryServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        // The column text leaves out _ordinal and _identity, which createTable supplies; the
        // inserts below rely on both.
        createTable(*command, isMariaDB(), "Person",
                    "[name] varchar(100) null, [age] integer null, [friendOf] integer null, [memo] text null");
        createTable(*command, isMariaDB(), "Pet", "[owner] integer null, [name] varchar(100) null");
        createTable(*command, isMariaDB(), "Setting", "[value] varchar(100) null", true, true);
        // Ages repeat on purpose for sorting and grouping: three of 30, two of 25, one of 41. Each
        // memo must begin with its person's name, because names() compares the two.
        const char* people[][3] = {{"Ann", "30", "Ann notes"}, {"Bob", "25", "Bob notes"}, {"Cy", "30", "Cy notes"},
                                   {"Dee", "41", "Dee notes"}, {"Eve", "25", "Eve notes"}, {"Fay", "30", "Fay notes"}};
        for (auto& person : people)
            command->execute(com::String::formatted(
                "insert into [Person] ([_ordinal], [name], [age], [memo]) values (1, '%s', %s, '%s')", person[0],
                person[1], person[2]));
        command->execute("insert into [Pet] ([_ordinal], [owner], [name]) select 1, [_identity], 'Rex' from [Person]");
        // Ann gets a second pet, so joining people to pets yields seven rows rather than six.
        command->execute("insert into [Pet] ([_ordinal], [owner], [name]) select 1, [_identity], 'Tom' from [Person] "
                         "where [name] = 'Ann'");
    }

    // The names of the rows the query fetches, with their memos checked.
    static std::vector<std::string> names(PersonQuery& query)
    {
        std::vector<std::string> seen;
        while (query.fetch()) {
            seen.push_back(query.name.storage.text());
            // Only the start of the memo is compared: for Ann, the first three characters of "Ann
            // notes". A memo left over from another row would fail here.
            EXPECT_EQ(seen.back(), std::string(query.memo.storage.text()).substr(0, seen.back().size()));
            EXPECT_FALSE(query.isNew());
        }
        return seen;
    }

    Schema schema;
};

TEST_P(QueryServerTest, SortedLimitedAndSkippedSelects)
{
    com::AutoreleaseScope scope;
    PersonQuery query(schema);
    Sort byAgeThenName(query);
    SortBy age(byAgeThenName, query.age, true);
    SortBy name(byAgeThenName, query.name);
    odbc::Command* command = database->queryCommand();
    // No sort is passed, so the query's first sort applies: Dee at 41, then the three aged 30 by
    // name, then the two aged 25.
    query.selectOn(command);
    EXPECT_EQ((std::vector<std::string>{"Dee", "Ann", "Cy", "Fay", "Bob", "Eve"}), names(query));
    EXPECT_EQ(6, query.fetchedRows());
    EXPECT_FALSE(query.fetch()) << "after the last row, again false";
    // The arguments are limit, then skip: Dee is passed over and the next two rows are read.
    query.selectOn(command, 2, 1);
    EXPECT_EQ((std::vector<std::string>{"Ann", "Cy"}), names(query));
    query.selectOn(command, 0, 3);
    EXPECT_EQ(6u, names(query).size()) << "without a limit the skip count is ignored";

    // Conditions through the Where, and counts.
    query.setIdentity(0);
    EXPECT_EQ(6, query.countOn(command));
    PersonQuery withPets(schema, true);
    EXPECT_EQ(7, withPets.countOn(command));
    // The true counts people instead of joined rows, so Ann, with two pets, counts once: 6 instead
    // of 7.
    EXPECT_EQ(6, withPets.countOn(command, true));
}

TEST_P(QueryServerTest, GroupsByTwoValues)
{
    com::AutoreleaseScope scope;
    PersonQuery query(schema, true);
    query.selectValue(query.age);
    query.selectValue(*query.pet);
    // Both sort terms are also grouped values. PostgreSQL refuses to order grouped rows by a
    // column that is neither grouped nor aggregated.
    Sort byAge(query);
    SortBy age(byAge, query.age);
    SortBy pet(byAge, *query.pet);
    query.selectOn(database->queryCommand());
    std::vector<std::string> groups;
    while (query.fetch())
        groups.push_back(std::to_string(query.age.storage.value()) + " " + query.pet->storage.text() + " " +
                         std::to_string(query.groupCount().value()));
    // The counts add up to the seven joined rows; Ann is in both groups of age 30, once for Rex
    // and once for Tom.
    EXPECT_EQ((std::vector<std::string>{"25 Rex 2", "30 Rex 3", "30 Tom 1", "41 Rex 1"}), groups);
}

// One batch: a singleton row, a query and a count; a missing singleton reads false and the batch
// goes on.
TEST_P(QueryServerTest, ABatchReadsEveryResultInOrder)
{
    com::AutoreleaseScope scope;
    for (bool withSetting : {false, true}) {
        // The row is inserted in the second pass only, so the first one meets an empty Setting
        // table.
        if (withSetting)
            run("insert into [Setting] ([_ordinal], [_singleton], [value]) values (1, 0, 'kept')");
        fabrication::MultipleCommand batch(database->batchCommand());
        Setting setting(schema);
        PersonQuery query(schema);
        query.setIdentity(0);
        Sort byName(query);
        SortBy name(byName, query.name);
        PersonQuery counted(schema);
        // The selects must be written in the order they are read back below: setting, people,
        // count.
        setting.addSingletonSelect(batch);
        query.writeSelect(batch);
        counted.writeCount(batch);
        batch.startReading();
        EXPECT_EQ(withSetting, setting.readFromMultiple(batch));
        if (withSetting) {
            EXPECT_STREQ("kept", setting.value.storage.text());
        }
        // Columns are bound once the setting's result has been dealt with, and before names()
        // fetches the people to their end, which leaves the count next.
        query.bindColumns(batch);
        EXPECT_EQ((std::vector<std::string>{"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"}), names(query));
        EXPECT_EQ(6, counted.readCount(batch));
        batch.reset();
    }
}

// A query connection killed on the server is re-established and the select runs again; on an
// alter command the loss is raised.
TEST_P(QueryServerTest, ASelectSurvivesALostQueryConnection)
{
    com::AutoreleaseScope scope;
    PersonQuery query(schema);
    odbc::Command* command = database->queryCommand();
    killSession(command);
    query.selectOn(command);
    EXPECT_EQ(6u, names(query).size());
    // The session is killed a second time because the select has already reconnected, and the
    // count must recover by itself too.
    killSession(command);
    EXPECT_EQ(6, query.countOn(command));

    odbc::Command* alter = database->alterCommand();
    killSession(alter);
    // Uncommitted work dies with its session, so a silent retry on an alter command could let a
    // caller carry on as if earlier changes still stood.
    EXPECT_THROW(query.selectOn(alter), e::LostConnection);
}

// The TEST_P cases need this to run, once per server; the plain TEST cases above do not depend on
// it.
ODBC_ON_BOTH_SERVERS(QueryServerTest);

}  // namespace query_test
