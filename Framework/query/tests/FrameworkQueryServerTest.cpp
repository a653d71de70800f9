// Running queries on real MariaDB and PostgreSQL servers: the rows and their order against the
// same question asked by hand through each server's own client, conditions against the same
// formula evaluated in memory, nested queries rewound by their outer query, counts, the position
// states, the result columns, and the limit of open queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "QueryServerSupport.h"
#include "QueryTestSupport.h"
#include "formula/FrameworkConstant.h"
#include "formula/FrameworkConstantIdentity.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfVariable.h"
#include "schema/ModelOfChoiceItem.h"

namespace framework_query_server_test {

using namespace framework;
using querytest::Values;
using querytest::yes;
using schematest::atom;
using schematest::text;

// Builds four small tables with known rows on a real server and runs query models over them. Each
// test builds a model with queryOver, turns it into a running query with FrameworkQuery::create
// and walks it with next until it is finished. The identities it stood on are compared with
// byHand, which sends plain SQL through the server's own client, or with the condition evaluated
// in memory on the same rows. The counts and positions the tests expect follow from the rows
// inserted in SetUp, so a changed row changes them too. The last two tests hold queries open on
// purpose, to use up the connections of the pool.
class QueryServer : public querytest::RuntimeSchema, public ::testing::WithParamInterface<testsupport::Server> {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below write the identities of the choice items
        // enrolled and withdrawn into the status column.
        RuntimeSchema::SetUp();
        onServer.open(server(), "vanto_query");
        // PostgreSQL has no datetime type. MariaDB has both, but its timestamp covers a narrower
        // range of years and can fill itself in, so datetime is the plain equivalent there.
        const char* timestamp = mariadb() ? "datetime" : "timestamp";
        run("create table [U] ([_identity] int primary key, [b] varchar(20) null)");
        run("create table [V] ([_identity] int primary key, [c] int null)");
        // The columns r and u2 both hold identities of U, and s those of V, which is what makes
        // the repeated table and three join cases possible. No foreign key is declared, and every
        // column but the identity may be null, so that outer joins meet rows without a partner.
        run(("create table [T] ([_identity] int primary key, [a] date null, [r] int null, [s] int null, [u2] int null, "
             "[flag] int null, [n] int null, [m] int null, [status] int null, [note] varchar(20) null, [at] " +
             std::string(timestamp) + " null)")
                .c_str());
        run("create table [W] ([_identity] int primary key, [e] varchar(20) null, [t] int null)");
        run("insert into [U] values (1, 'alpha'), (2, 'beta')");
        run("insert into [V] values (1, 10), (2, 20)");
        // Row 1's note holds a quote and a backslash; row 5's status is no item of the list.
        std::string backslash = mariadb() ? "\\\\" : "\\";
        // MariaDB reads a backslash in a quoted text as an escape, so it is doubled there, while
        // PostgreSQL takes it as it stands. Both servers end up storing the same six characters,
        // it's \, which the first condition case looks for.
        run(("insert into [T] values (1, '2024-01-10', 1, 1, 2, 1, 5, 500, " + item(enrolled) + ", 'it''s " +
             backslash + "', '2024-01-10 09:00:00')")
                .c_str());
        run(("insert into [T] values (2, '2024-02-20', 2, null, 1, 0, 3, 250, " + item(withdrawn) +
             ", 'plain', '2024-02-20 17:30:00')")
                .c_str());
        // The row of nulls: a, u2, m, note and at have no value, so it shows whether a comparison
        // with null drops the row both in SQL and in memory.
        run(("insert into [T] values (3, null, 1, 2, null, 1, 8, null, " + item(withdrawn) + ", null, null)").c_str());
        // The one row without r and the one without n. An inner join through r loses it, and a
        // sort by n puts it at whichever end the server keeps for nulls.
        run(("insert into [T] values (4, '2024-03-05', null, 1, 2, 0, null, 900, " + item(enrolled) +
             ", 'Beta', '2024-03-05 08:15:00')")
                .c_str());
        run("insert into [T] values (5, '2023-12-31', 2, 2, 2, 1, 1, 100, 99, 'zeta', '2023-12-31 23:59:59')");
        // Rows 3 and 5 of T have no row of W, and no row of T has two. Joining W from T therefore
        // leaves five rows, and nested queries over W meet both full and empty results.
        run("insert into [W] values (1, 'w1', 1), (2, 'w2', 2), (3, 'w4', 4)");
    }
    void TearDown() override
    {
        // The order of SetUp reversed: the server's database is closed while what the base set up
        // still exists.
        onServer.close();
        RuntimeSchema::TearDown();
    }

    testsupport::Server server() const { return GetParam(); }
    bool mariadb() const { return server() == testsupport::Server::MariaDB; }
    static std::string item(ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    void run(const char* sql) { onServer.run(sql); }

    // The first column of every row the server's own client answers to the SQL (brackets in the
    // server's own quoting).
    std::vector<std::string> byHand(std::string sql)
    {
        // Opening and closing brackets become the same quote character. The replacement looks at
        // every character, so the SQL passed in must not hold a bracket inside a quoted text.
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = mariadb() ? '`' : '"';
        std::istringstream in(testsupport::runSql(server(), onServer.name, sql));
        std::vector<std::string> rows;
        // The cut at the first tab or bar keeps the first column under either client's separator.
        // A line with one column has neither, and then find_first_of gives npos and the whole line
        // is kept.
        for (std::string line; std::getline(in, line);)
            rows.push_back(line.substr(0, line.find_first_of("\t|")));
        return rows;
    }
    // The identities of the rows a query stands on, in order.
    static std::vector<std::string> rows(FrameworkQuery* query)
    {
        std::vector<std::string> out;
        // A query stands on its first row as soon as it is created, so the identity is read before
        // next is called. The query is left finished: a second call gives no rows unless something
        // rewinds the query in between.
        for (; !query->isFinished(); query->next())
            out.push_back(std::to_string(query->identity()));
        return out;
    }

    querytest::ServerDatabase onServer;
};

TEST_P(QueryServer, RowsAndOrderAsTheServersOwnClientAnswers)
{
    Values context;
    struct Case {
        const char* name;
        std::vector<char const*> paths;
        std::vector<std::pair<char const*, bool>> sort;  // captions, descending
        const char* byHand;
    };
    // The expected order is asked of the same server because the two place nulls differently.
    // Sorted by n, MariaDB gives 4, 5, 2, 1, 3, while PostgreSQL gives 5, 2, 1, 3, 4. Cases whose
    // first sort column has equal values add n, which differs in every row, so that one order is
    // correct.
    const Case cases[] = {
        {"plain", {"n"}, {{"N", false}}, "select [_identity] from [T] order by [n]"},
        {"descending date",
         {"a", "n"},
         {{"A", true}, {"N", false}},
         "select [_identity] from [T] order by [a] desc, [n]"},
        {"joined field",
         {"r.b", "n"},
         {{"R B", true}, {"N", false}},
         "select [T].[_identity] from [T] left join [U] on [U].[_identity] = [T].[r] order by [U].[b] desc, [T].[n]"},
        {"repeated table",
         {"r.b", "u2.b", "n"},
         {{"U 2 B", false}, {"N", true}},
         "select [T].[_identity] from [T] left join [U] on [U].[_identity] = [T].[r] left join [U] [U1] on "
         "[U1].[_identity] = [T].[u2] order by [U1].[b], [T].[n] desc"},
        {"three joins",
         {"r.b", "s.c", "u2.b", "n"},
         {{"S C", true}, {"N", false}},
         "select [T].[_identity] from [T] left join [V] on [V].[_identity] = [T].[s] order by [V].[c] desc, [T].[n]"},
        {"cousin",
         {"W.e", "n"},
         {{"N", true}},
         "select [T].[_identity] from [T] left join [W] on [W].[t] = [T].[_identity] order by [T].[n] desc"},
    };
    for (Case const& each : cases) {
        ModelOfQuery* model = queryOver("T", each.paths);
        // Fields are added in the order of the list, so the first caption is the leading sort and
        // the later ones decide between equal rows.
        for (auto const& [caption, descending] : each.sort)
            ASSERT_EQ(yes, model->addSortField(statement(), querytest::caption(caption), descending)) << each.name;
        // What is autoreleased during a case is let go at the end of that case instead of piling
        // up over all of them.
        com::AutoreleaseScope scope;
        FrameworkQuery* query = FrameworkQuery::create(model, nullptr, &context);
        EXPECT_EQ(byHand(each.byHand), rows(query)) << each.name << ": " << text(query->statement());
        // Five for every case, since a left join drops no row of T and none of the joined tables
        // has two partners for one row. The query has already been read to its end here, so the
        // count does not depend on the position.
        EXPECT_EQ(5, query->count()) << each.name;
    }

    // The type an Ask statement asks for restricts the rows.
    ModelOfQuery* typed = queryOver("T", {"n"});
    ASSERT_EQ(yes, typed->restrictType(t->fieldChoice(atom("status")), withdrawn));
    FrameworkQuery* typedQuery = FrameworkQuery::create(typed, nullptr, &context);
    EXPECT_EQ(byHand("select [_identity] from [T] where [status] = " + item(withdrawn) + " order by [_identity]"),
              rows(typedQuery));
    // Rows 2 and 3 are the withdrawn ones; the unknown status 99 of row 5 is not taken for either
    // item.
    EXPECT_EQ(2, typedQuery->count());

    // A required join keeps only the rows that have the joined row, also without fields of its own.
    ModelOfQuery* required = queryOver("T", {"n"});
    ASSERT_EQ(yes, required->joinByPath(statement(), atom("r"), nullptr, true));
    // Row 4 has no r and drops out, and with it the only null n. Both servers therefore answer 5,
    // 2, 1, 3.
    ASSERT_EQ(yes, required->addSortField(statement(), querytest::caption("N"), false));
    EXPECT_EQ(byHand("select [T].[_identity] from [T] inner join [U] on [U].[_identity] = [T].[r] order by [T].[n]"),
              rows(FrameworkQuery::create(required, nullptr, &context)));
}

TEST_P(QueryServer, ConditionsSelectWhatTheFormulaAcceptsInMemory)
{
    Values context;
    com::Retained<ModelOfVariable> since;
    since.adopt(new ModelOfVariable(statement(), &frameworkType::date, 3));
    // The same context serves the query's parameters and the evaluation in memory, so both sides
    // compare with this one date.
    context.values[since] = FrameworkConstantDate::create(querytest::day("2024-02-01"));
    ModelOfChoiceItem* items[] = {enrolled};
    // The model lists every field that the conditions read, because the evaluation in memory takes
    // their values from the current row of the query.
    ModelOfQuery* model = queryOver("T", {"a", "n", "note", "status", "flag", "at", "r.b"});
    struct Case {
        const char* name;
        ModelOfValue* condition;
        std::string byHand;
    };
    auto field = [&](char const* path) { return entry(model, path); };
    // The rows are chosen so that a wrong translation changes the answer. In the division case n /
    // 2 is a whole division: 5 gives 2 and 8 gives 4, both above 1, while 3 gives 1 and is left
    // out. A division with fractions would give 1.5 for 3 and select row 2 as well.
    const Case cases[] = {
        {"text with a quote and a backslash",
         call("==", {field("note"), FrameworkConstantString::create(com::String("it's \\"))}), "[_identity] = 1"},
        {"date constant", call("<", {field("a"), FrameworkConstantDate::create(querytest::day("2024-02-01"))}),
         "[a] < '2024-02-01'"},
        {"date variable", call(">=", {field("a"), since.get()}), "[a] >= '2024-02-01'"},
        {"time constant", call(">", {field("at"), FrameworkConstantTime::create(querytest::day("2024-02-20"))}),
         "[at] > '2024-02-20 00:00:00'"},
        {"choice constant", call("==", {field("status"), FrameworkConstantChoice::create(withdrawn)}),
         "[status] = " + item(withdrawn)},
        {"membership", ModelOfFormulaIn::create(statement(), field("status"), items, 1),
         "[status] in (" + item(enrolled) + ")"},
        {"boolean field", call("!", {field("flag")}), "[flag] = 0"},
        {"boolean constant", call("==", {field("flag"), FrameworkConstantBoolean::create(true)}), "[flag] <> 0"},
        {"null test", call("isNull", {field("a")}), "[a] is null"},
        {"arithmetic",
         call(">", {call("+", {field("n"), FrameworkConstantNumber::create(1)}), FrameworkConstantNumber::create(5)}),
         "[n] + 1 > 5"},
        {"division by the dialect's template",
         call(">", {call("/", {field("n"), FrameworkConstantNumber::create(2)}), FrameworkConstantNumber::create(1)}),
         "[n] in (5, 8)"},
        {"text pattern", call("like", {field("note"), FrameworkConstantString::create(com::String("%eta"))}),
         "[note] like '%eta'"},
        {"logic over a joined field",
         call("||",
              {call("==", {field("r.b"), FrameworkConstantString::create(com::String("beta"))}),
               call("isNull", {field("r.b")})}),
         "[r] = 2 or [r] is null"},
    };
    for (Case const& each : cases) {
        com::AutoreleaseScope scope;
        // In memory: every row of the query without conditions, the formula evaluated on it.
        model->ModelOfQueryConditionContainer::Items::removeAll();
        std::vector<std::string> accepted;
        FrameworkQuery* all = FrameworkQuery::create(model, nullptr, &context);
        // The fields of the condition find their values through the query on the context's scope,
        // so it has to be pushed before the formula is evaluated and popped before the filtered
        // query is made.
        context.pushScope(all);
        for (; !all->isFinished(); all->next()) {
            FrameworkValue* value = nullptr;
            // A missing or null result counts as not accepted, as a where clause drops a row whose
            // condition is unknown. Row 3 has no a, for example, so neither side selects it for a
            // date comparison.
            if (each.condition->findValue(value, &context) && value && !value->isNull() &&
                dynamic_cast<FrameworkValueBoolean*>(value)->boolean())
                accepted.push_back(std::to_string(all->identity()));
        }
        context.popScope(all);
        model->addCondition(each.condition);
        FrameworkQuery* query = FrameworkQuery::create(model, nullptr, &context);
        std::vector<std::string> selected = rows(query);
        std::sort(selected.begin(), selected.end());
        // The client orders the identities as text, as the sorted rows are.
        std::vector<std::string> client = byHand("select [_identity] from [T] where " + each.byHand);
        std::sort(client.begin(), client.end());
        // The two checks separate the causes: a difference from the client points at the generated
        // SQL, and a difference from the accepted rows means that memory and SQL disagree about
        // the formula.
        EXPECT_EQ(client, selected) << each.name << ": " << text(query->statement());
        EXPECT_EQ(accepted, selected) << each.name;
    }
}

TEST_P(QueryServer, NestedQueriesFollowTheirOuterRow)
{
    Values context;
    ModelOfQuery* outer = queryOver("T", {"n"});
    ASSERT_EQ(yes, outer->addSortField(statement(), querytest::caption("N"), false));
    ModelOfQuery* inner = queryOver("W", {"e"});
    inner->addWithin(statement(), entry(inner, "t"), outer);
    // Two withins on the same outer query register one rewinder with it.
    ModelOfQuery* second = queryOver("W", {"e"});
    ModelOfQueryField* back = entry(second, "t");
    com::AutoreleaseScope scope;
    FrameworkQuery* running = FrameworkQuery::create(outer, nullptr, &context);
    // The within conditions name the outer model, and its current row is found through the
    // context, so the running outer query must be on the scope before a nested query is created.
    context.pushScope(running);
    FrameworkQuery* nested = FrameworkQuery::create(inner, nullptr, &context);
    second->addWithin(statement(), back, outer);
    second->addWithin(statement(), back, outer);
    FrameworkQuery* twice = FrameworkQuery::create(second, nullptr, &context);
    // Three withins point at the outer query, but they belong to two nested queries: one rewinder
    // for nested and one for twice.
    EXPECT_EQ(2, running->Rewinders::count());
    std::map<std::string, std::vector<std::string>> seen;
    for (; !running->isFinished(); running->next()) {
        // This reads nested to its end in every turn. It has rows again in the next turn because
        // next on the outer query rewinds the queries registered with it.
        seen[std::to_string(running->identity())] = rows(nested);
        EXPECT_EQ(nested->isEmpty(), twice->isEmpty());
    }
    // Outer rows 1, 2 and 4 have the inner rows 1, 2 and 3, and outer rows 3 and 5 have none. An
    // inner query left on its former row or at its end would show up here.
    for (auto const& [outerRow, innerRows] : seen)
        EXPECT_EQ(byHand("select [_identity] from [W] where [t] = " + outerRow + " order by [_identity]"), innerRows)
            << outerRow;
    context.popScope(running);

    // A within of a null identity gives an empty query without SQL; its count is 0.
    ModelOfQuery* nobody = queryOver("W", {"e"});
    nobody->addWithin(statement(), entry(nobody, "t"), FrameworkConstantIdentity::createNull(t->type()));
    FrameworkQuery* empty = FrameworkQuery::create(nobody, nullptr, &context);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(0, empty->count());
}

TEST_P(QueryServer, PositionStatesAndColumns)
{
    Values context;
    struct State {
        bool empty, finished, first, last, middle, next, only;
    };
    auto state = [](FrameworkQuery* query) {
        return State{query->isEmpty(),  query->isFinished(), query->isFirst(), query->isLast(),
                     query->isMiddle(), query->hasNext(),    query->isOnly()};
    };
    auto same = [](State a, State b) {
        return a.empty == b.empty && a.finished == b.finished && a.first == b.first && a.last == b.last &&
            a.middle == b.middle && a.next == b.next && a.only == b.only;
    };
    ModelOfQuery* three = queryOver("T", {"n", "m", "status", "note"});
    // Keeps n = 5, 3 and 1, the rows 1, 2 and 5. The 8 of row 3 is too large and the null of row 4
    // is not below 6. Sorted by n, the query stands on 5, then 2, then 1.
    three->addCondition(call("<", {entry(three, "n"), FrameworkConstantNumber::create(6)}));
    ASSERT_EQ(yes, three->addSortField(statement(), querytest::caption("N"), false));
    FrameworkQuery* query = FrameworkQuery::create(three, nullptr, &context);
    EXPECT_TRUE(same(State{false, false, true, false, false, true, false}, state(query)));
    EXPECT_TRUE(query->next());
    EXPECT_TRUE(same(State{false, false, false, false, true, true, false}, state(query)));
    EXPECT_TRUE(query->next());
    // On the last row hasNext is already false while isFinished is still false; the query finishes
    // with the next call, which returns false.
    EXPECT_TRUE(same(State{false, false, false, true, false, false, false}, state(query)));
    EXPECT_FALSE(query->next());
    EXPECT_TRUE(same(State{false, true, false, false, false, false, false}, state(query)));
    EXPECT_FALSE(query->next());
    EXPECT_EQ(3, query->count());
    ModelOfQuery* unsorted = queryOver("T", {"n"});
    unsorted->addCondition(call("<", {entry(unsorted, "n"), FrameworkConstantNumber::create(6)}));
    // The count is asked of a query that has not been moved, without a sort, and must be the same
    // three.
    EXPECT_EQ(3, FrameworkQuery::create(unsorted, nullptr, &context)->count());
    query->rewind();
    // Rewinding a finished query puts it back on its first row in sort order: identity 5, whose n
    // is 1.
    EXPECT_EQ(5, query->identity());

    // Row 5: status 99 is no item of its list.
    FrameworkQuery* one = FrameworkQuery::create(queryOver("T", {"n", "m", "status", "note", "a"}),
                                                 FrameworkConstantIdentity::create(5, t->type()), &context);
    // A single row is first and last at once, which makes it the only one, and it is not a middle
    // row.
    EXPECT_TRUE(same(State{false, false, true, true, false, false, true}, state(one)));
    FrameworkValue* value = nullptr;
    ModelOfQuery* oneModel = one->model();
    ASSERT_TRUE(one->findValueOfField(value, entry(oneModel, "status")));
    // The field has a value but no item, so code that reads a choice has to expect a null item
    // even where the column is filled.
    EXPECT_EQ(nullptr, dynamic_cast<FrameworkValueChoice*>(value)->item());
    ASSERT_TRUE(one->findValueOfField(value, entry(oneModel, "note")));
    EXPECT_EQ("zeta", text(dynamic_cast<FrameworkValueString*>(value)->string()));
    one->next();
    EXPECT_TRUE(same(State{false, true, false, false, false, false, false}, state(one)));

    // Row 4 has no n: it reads 0 and is null.
    FrameworkQuery* four =
        FrameworkQuery::create(queryOver("T", {"n", "m"}), FrameworkConstantIdentity::create(4, t->type()), &context);
    ASSERT_TRUE(four->findValueOfField(value, entry(four->model(), "n")));
    EXPECT_TRUE(value->isNull());
    EXPECT_EQ(0, dynamic_cast<FrameworkValueNumber*>(value)->number());
    ASSERT_TRUE(four->findValueOfField(value, entry(four->model(), "m")));
    EXPECT_EQ(900, dynamic_cast<FrameworkValueMoney*>(value)->money());

    ModelOfQuery* nothing = queryOver("T", {"n"});
    nothing->addCondition(call(">", {entry(nothing, "n"), FrameworkConstantNumber::create(100)}));
    FrameworkQuery* empty = FrameworkQuery::create(nothing, nullptr, &context);
    // An empty query is finished from the start, whereas the finished queries above are not empty.
    EXPECT_TRUE(same(State{true, true, false, false, false, false, false}, state(empty)));
    EXPECT_FALSE(empty->next());
}

TEST_P(QueryServer, OpenQueriesBeyondThePoolFailNamingTheLimit)
{
    Values context;
    // The retained references keep the queries open for the whole test; each open query holds a
    // connection.
    std::vector<com::Retained<FrameworkQuery>> open;
    for (int i = 0; i < DatabaseQueryCommands::QueryConnections; ++i) {
        com::Retained<FrameworkQuery> query;
        query = FrameworkQuery::create(queryOver("T", {"n"}), nullptr, &context);
        // T has five rows, so a query on its first row is still unfinished. A finished one would
        // have given its connection back, and the ninth query below would then run.
        ASSERT_FALSE(query->isFinished());
        open.push_back(query);
    }
    try {
        FrameworkQuery::create(queryOver("T", {"n"}), nullptr, &context);
        ADD_FAILURE() << "a ninth open query ran";
    } catch (e::Failure const& failure) {
        EXPECT_NE(std::string::npos,
                  std::string(failure.traceText().cString())
                      .find("All 8 query connections of the database are held by open queries"));
    }
    // Any other reader of the database meanwhile (a thread's, a record's load) is refused in words
    // too, never by the pool's assertion.
    try {
        com::AutoreleaseScope scope;
        onServer.database->queryCommand();
        ADD_FAILURE() << "a ninth query connection was handed out";
    } catch (e::Failure const& failure) {
        EXPECT_NE(std::string::npos,
                  std::string(failure.traceText().cString()).find("Every connection for reading the database is busy"));
    }
    // A finished query gives its connection back.
    while (open.front()->next()) {
    }
    // Only the first query was read to its end. The other seven are still open, so the new query
    // can run only on the connection that came back.
    EXPECT_NO_THROW(FrameworkQuery::create(queryOver("T", {"n"}), nullptr, &context));
}

// On MariaDB the login's batches keep a connection of their own in the pool, which a query cannot
// use: the open queries that fill the rest are refused in words all the same.
TEST_P(QueryServer, OpenQueriesBesideABatchConnectionFailNamingTheLimit)
{
    {
        // The block ends the scope before any query is opened, so what remains of the batch is the
        // connection that the pool keeps for it.
        com::AutoreleaseScope scope;
        onServer.database->batchCommand()->execute("select 1");
    }
    Values context;
    std::vector<com::Retained<FrameworkQuery>> open;
    try {
        // Tries one query more than the pool holds. A query is added to the vector after create
        // has succeeded, so the vector's size is the number that ran before the refusal.
        for (int i = 0; i <= DatabaseQueryCommands::QueryConnections; ++i) {
            com::Retained<FrameworkQuery> query;
            query = FrameworkQuery::create(queryOver("T", {"n"}), nullptr, &context);
            open.push_back(query);
        }
        ADD_FAILURE() << "more open queries ran than the pool holds";
    } catch (e::Failure const& failure) {
        EXPECT_NE(std::string::npos,
                  std::string(failure.traceText().cString())
                      .find("All 8 query connections of the database are held by open queries"));
    }
    // Seven queries on MariaDB, where the batch connection takes one of the eight places, and all
    // eight on PostgreSQL. The wording of the refusal is the same in both cases.
    EXPECT_EQ(
        std::size_t(mariadb() ? DatabaseQueryCommands::QueryConnections - 1 : DatabaseQueryCommands::QueryConnections),
        open.size());
}

// Each of the six tests runs once per server, twelve runs in all, and the name function tells the
// two apart in the results.
INSTANTIATE_TEST_SUITE_P(Server, QueryServer,
                         ::testing::Values(testsupport::Server::MariaDB, testsupport::Server::PostgreSQL),
                         querytest::serverName);

}  // namespace framework_query_server_test
