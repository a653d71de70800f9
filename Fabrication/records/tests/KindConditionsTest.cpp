// The condition operations of the string, reference, boolean, number, date, money, EFTSL, time and
// archive kinds: the condition each adds to the Where of the query that holds it (the texts run
// by both servers), the rows they select, and what a value outside any query does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KindsTestSupport.h"
#include "OdbcServerFixture.h"
#include "WhereTestSupport.h"
#include "values/comCalendar.h"

namespace kind_conditions_test {

using namespace kindstest;

// Builds the Clock the cases compare with. The hour is 0 unless given, so day(2020, 1, 10) stands
// for the date in sample a's [born], and day(2020, 1, 10, 10) for the ten o'clock in its [seen].
com::Clock day(int year, int month, int date, int hour = 0)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(date);
    calendar.setHour(hour);
    return com::Clock(calendar);
}

// Gives each test a database with the person, office, agent and sample tables, built from the same
// models that the queries under test are built from. A column added to a model therefore reaches
// the table without a change here, but insertSamples names its columns itself and has to be kept
// in step.
class KindConditionsTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below work on its database.
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        for (framework::ModelOfTable* table : {schema.person, schema.office, schema.agent, schema.sample})
            createTable(*command, isMariaDB(), table);
    }
    // Has the query write its Where into a text without running it. The parameter counter starts
    // at 0 for each call, as the query is taken to be the whole statement. A template, because the
    // tests pass both Samples and Agents.
    template <class Query>
    std::string conditions(Query& query)
    {
        std::uint16_t parameter = 0;
        return recordtest::whereClause(database, query, parameter);
    }
    // Three samples: a and b with every column, c with none but its word.
    void insertSamples()
    {
        // The text stops inside the values list, after the ordinal and the two timestamps. Each
        // insert below appends the other nine values in the order of the columns: text, word,
        // flag, count, born, fee, load, seen, archived.
        const std::string columns = "insert into [Sample] ([_ordinal], [_created], [_modified], [text], [word], "
                                    "[flag], [count], [born], [fee], [load], [seen], [_archived]) values (1, "
                                    "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, ";
        run((columns + "'alpha', 'a', 1, 5, '2020-01-10', 1000, 250000000, '2020-01-10 10:00:00', NULL)").c_str());
        run((columns +
             "'beta', 'b', 0, 7, '2021-06-01', 2500, 1000000000, '2021-06-01 12:00:00', "
             "'2022-01-01 00:00:00')")
                .c_str());
        // In SQL a comparison with NULL is not true, so c drops out of negated conditions as well
        // as plain ones. Its word is set so that a selected c can still be recognised.
        run((columns + "NULL, 'c', NULL, NULL, NULL, NULL, NULL, NULL, NULL)").c_str());
    }

    // The one schema that the records and queries of these tests are built over; SetUp creates the
    // tables from its models.
    Schema schema;
};

// Compares the text of each condition, not the bound values, which appear as question marks.
// Whether the right value is bound shows in ConditionsSelectTheirRows, where rows are selected.
TEST_P(KindConditionsTest, EachOperationAddsItsConditionToTheQuery)
{
    // MariaDB's like already ignores case under its usual collations, while PostgreSQL needs ilike
    // for that. The cases with a pattern build their expected text from this word.
    const std::string like = isMariaDB() ? "like" : "ilike";
    // A record outside the query. Its columns are not part of the statement, so a condition
    // against other.text has to bind the value and gives "= ?", while one against q.word, which is
    // in the query, names the column.
    Sample other(schema);
    Person person(schema);
    using Add = std::function<void(Samples&)>;
    // The first argument of whereCompare and whereCompareValue picks the operator, as the cases
    // show: 1 is >, 2 is >=, 3 is < and 4 is <=. So whereCompare(4, 5) on count gives
    // "[Sample].[count] <= ?".
    struct Case {
        const char* what;
        Add add;
        // The condition without its leading " where "; empty means that the operation adds
        // nothing. It is a std::string because the pattern cases are put together with the
        // server's like word.
        std::string text;
    } cases[] = {
        {"null", [](Samples& q) { q.count.whereNull(); }, "[Sample].[count] is null"},
        {"not null", [](Samples& q) { q.born.whereNotNull(); }, "[Sample].[born] is not null"},
        {"not archived", [](Samples& q) { q.archived.whereNull(); }, "[Sample].[_archived] is null"},
        {"archived", [](Samples& q) { q.archived.whereNotNull(); }, "[Sample].[_archived] is not null"},
        {"like", [](Samples& q) { q.text.whereLike("a_"); }, "[Sample].[text] " + like + " ?"},
        {"not like", [](Samples& q) { q.text.whereNotLike("a_"); }, "[Sample].[text] not " + like + " ?"},
        {"contains", [](Samples& q) { q.text.whereContains("a"); }, "[Sample].[text] " + like + " ?"},
        {"not contains", [](Samples& q) { q.text.whereNotContains("a"); }, "[Sample].[text] not " + like + " ?"},
        {"starts", [](Samples& q) { q.word.whereStartsWith("a"); }, "[Sample].[word] " + like + " ?"},
        {"not starts", [](Samples& q) { q.word.whereNotStartsWith("a"); }, "[Sample].[word] not " + like + " ?"},
        {"text", [](Samples& q) { q.text.whereEquals("alpha"); }, "[Sample].[text] = ?"},
        {"not text", [](Samples& q) { q.text.whereNotEquals("alpha"); }, "[Sample].[text] <> ?"},
        {"text after", [](Samples& q) { q.text.whereCompare(1, "alpha"); }, "[Sample].[text] > ?"},
        {"text column", [](Samples& q) { q.text.whereEqualsValue(q.word); }, "[Sample].[text] = [Sample].[word]"},
        {"text elsewhere", [&](Samples& q) { q.text.whereEqualsValue(other.text); }, "[Sample].[text] = ?"},
        {"flag", [](Samples& q) { q.flag.whereEquals(true); }, "[Sample].[flag] = ?"},
        {"not flag", [](Samples& q) { q.flag.whereNotEquals(true); }, "[Sample].[flag] <> ?"},
        {"number", [](Samples& q) { q.count.whereEquals(5); }, "[Sample].[count] = ?"},
        {"not number", [](Samples& q) { q.count.whereNotEquals(5); }, "[Sample].[count] <> ?"},
        {"number at most", [](Samples& q) { q.count.whereCompare(4, 5); }, "[Sample].[count] <= ?"},
        {"date", [](Samples& q) { q.born.whereEquals(day(2020, 1, 10)); }, "[Sample].[born] = ?"},
        {"date if set", [](Samples& q) { q.born.whereEqualsIfSet(day(2020, 1, 10)); }, "[Sample].[born] = ?"},
        {"no date if unset", [](Samples& q) { q.born.whereEqualsIfSet(com::Clock()); }, ""},
        {"not date", [](Samples& q) { q.born.whereNotEquals(day(2020, 1, 10)); }, "[Sample].[born] <> ?"},
        {"date before", [](Samples& q) { q.born.whereCompare(3, day(2021, 1, 1)); }, "[Sample].[born] < ?"},
        {"date elsewhere", [&](Samples& q) { q.born.whereCompareValue(2, other.born); }, "[Sample].[born] >= ?"},
        {"date equals elsewhere", [&](Samples& q) { q.born.whereEqualsValue(other.born); }, "[Sample].[born] = ?"},
        {"date storage", [&](Samples& q) { q.born.whereEqualsStorage(other.born); }, "[Sample].[born] = ?"},
        {"not date storage", [&](Samples& q) { q.born.whereNotEqualsStorage(other.born); }, "[Sample].[born] <> ?"},
        {"money", [](Samples& q) { q.fee.whereEquals(1000); }, "[Sample].[fee] = ?"},
        {"not money", [](Samples& q) { q.fee.whereNotEquals(1000); }, "[Sample].[fee] <> ?"},
        {"money over", [](Samples& q) { q.fee.whereCompare(1, 1000); }, "[Sample].[fee] > ?"},
        {"load", [](Samples& q) { q.load.whereEquals(250000000); }, "[Sample].[load] = ?"},
        {"not load", [](Samples& q) { q.load.whereNotEquals(250000000); }, "[Sample].[load] <> ?"},
        {"load under", [](Samples& q) { q.load.whereCompare(3, 1000000000); }, "[Sample].[load] < ?"},
        {"time", [](Samples& q) { q.seen.whereEquals(day(2020, 1, 10, 10)); }, "[Sample].[seen] = ?"},
        {"not time", [](Samples& q) { q.seen.whereNotEquals(day(2020, 1, 10, 10)); }, "[Sample].[seen] <> ?"},
        {"time from", [](Samples& q) { q.seen.whereCompare(2, day(2021, 1, 1)); }, "[Sample].[seen] >= ?"},
        {"time elsewhere", [&](Samples& q) { q.seen.whereCompareValue(3, other.seen); }, "[Sample].[seen] < ?"},
        {"time storage", [&](Samples& q) { q.seen.whereEqualsStorage(other.seen); }, "[Sample].[seen] = ?"},
        {"not time storage", [&](Samples& q) { q.seen.whereNotEqualsStorage(other.seen); }, "[Sample].[seen] <> ?"},
    };
    for (const Case& each : cases) {
        // A new query for each case, since conditions gather in a query's Where and a reused one
        // would carry those of the cases before.
        Samples query(schema);
        // A case that throws is reported under its own name and the loop goes on, so one broken
        // operation does not hide the results of the rest.
        try {
            each.add(query);
            // With no condition the word "where" has to be missing too. That is the case of
            // whereEqualsIfSet with an unset Clock, which expects an empty text.
            EXPECT_EQ(each.text.empty() ? "" : " where " + each.text, conditions(query)) << each.what;
        } catch (com::Exception& failure) {
            ADD_FAILURE() << each.what << ": " << failure.traceText().text();
        }
    }

    // An agent outside the query, the counterpart of the sample above: its person is bound as "?",
    // while q.contact of the query itself is written as a column.
    Agent elsewhere(schema);
    using AddToAgents = std::function<void(Agents&)>;
    // The same table for references. In the last case the query passed to whereInQuery is the one
    // that holds the reference, so its identity is written as the column [Agent].[_identity] and
    // needs no bound value.
    struct AgentCase {
        const char* what;
        AddToAgents add;
        const char* text;
    } agentCases[] = {
        {"refer", [](Agents& q) { q.person.whereEquals(4); }, "[Agent].[person] = ?"},
        {"not refer", [](Agents& q) { q.person.whereNotEquals(4); }, "[Agent].[person] <> ?"},
        {"not the record", [&](Agents& q) { q.person.whereNotEqualsRecord(person); }, "[Agent].[person] <> ?"},
        {"refer column", [](Agents& q) { q.person.whereEqualsValue(q.contact); },
         "[Agent].[person] = [Agent].[contact]"},
        {"not refer column", [](Agents& q) { q.person.whereNotEqualsValue(q.contact); },
         "[Agent].[person] <> [Agent].[contact]"},
        {"refer elsewhere", [&](Agents& q) { q.person.whereEqualsValue(elsewhere.person); }, "[Agent].[person] = ?"},
        {"in its own query", [](Agents& q) { q.person.whereInQuery(q); }, "[Agent].[person] = [Agent].[_identity]"},
    };
    for (const AgentCase& each : agentCases) {
        Agents query(schema);
        try {
            each.add(query);
            EXPECT_EQ(std::string(" where ") + each.text, conditions(query)) << each.what;
        } catch (com::Exception& failure) {
            ADD_FAILURE() << each.what << ": " << failure.traceText().text();
        }
    }

    // Values of a plain record have no query to restrict: nothing happens.
    Agent agent(schema);
    EXPECT_NO_THROW(agent.person.whereEquals(3));
    // The name is reached through the contact reference, so the way to a query is one step longer
    // than for agent.person; it too ends at a plain record.
    EXPECT_NO_THROW(agent.contact.name.whereContains("A"));
    EXPECT_NO_THROW(agent.person.whereNotExists(schema.contact));
    EXPECT_NO_THROW(other.archived.whereNull());
}

// Runs the conditions against the three samples. The answers are compared as vectors, so the order
// of the rows counts as well as which rows they are.
TEST_P(KindConditionsTest, ConditionsSelectTheirRows)
{
    insertSamples();
    Sample other(schema);
    // The values are chosen against the samples. The born date equals b's, so "before" has to
    // leave b out and give a alone; the seen time, June 2020, lies between a's January 2020 and
    // b's June 2021, so it too selects a alone.
    other.text.set("beta");
    other.born.storage().setClock(day(2021, 6, 1));
    other.seen.storage().setClock(day(2020, 6, 1));
    using Add = std::function<void(Samples&)>;
    using Rows = std::vector<std::string>;
    // The limits are tested on the samples' own values: a fee over 1000 leaves out a, whose fee is
    // exactly 1000, and a text after "alpha" leaves out a as well. "LPH" finds "alpha" whatever
    // the case. A condition that tests for a value leaves out c, so "not starts" with "be" gives a
    // and not c.
    struct Case {
        const char* what;
        Add add;
        Rows rows;
    } cases[] = {
        {"null", [](Samples& q) { q.text.whereNull(); }, {"c"}},
        {"not archived", [](Samples& q) { q.archived.whereNull(); }, {"a", "c"}},
        {"archived", [](Samples& q) { q.archived.whereNotNull(); }, {"b"}},
        {"contains", [](Samples& q) { q.text.whereContains("LPH"); }, {"a"}},
        {"not starts", [](Samples& q) { q.text.whereNotStartsWith("be"); }, {"a"}},
        {"pattern", [](Samples& q) { q.text.whereLike("%ta"); }, {"b"}},
        {"text after", [](Samples& q) { q.text.whereCompare(1, "alpha"); }, {"b"}},
        {"flag", [](Samples& q) { q.flag.whereEquals(false); }, {"b"}},
        {"not flag", [](Samples& q) { q.flag.whereNotEquals(false); }, {"a"}},
        {"number at most", [](Samples& q) { q.count.whereCompare(4, 6); }, {"a"}},
        {"date", [](Samples& q) { q.born.whereEquals(day(2020, 1, 10)); }, {"a"}},
        {"unset date", [](Samples& q) { q.born.whereEqualsIfSet(com::Clock()); }, {"a", "b", "c"}},
        {"date before another", [&](Samples& q) { q.born.whereCompareValue(3, other.born); }, {"a"}},
        {"money over", [](Samples& q) { q.fee.whereCompare(1, 1000); }, {"b"}},
        {"a full load", [](Samples& q) { q.load.whereEquals(1000000000); }, {"b"}},
        {"time from", [](Samples& q) { q.seen.whereCompare(2, day(2021, 1, 1)); }, {"b"}},
        {"time before another", [&](Samples& q) { q.seen.whereCompareValue(3, other.seen); }, {"a"}},
    };
    for (const Case& each : cases) {
        Samples query(schema);
        each.add(query);
        // Rows are told apart by their word, the one listed column that all three samples fill; c
        // has no text to show.
        EXPECT_EQ(each.rows, recordtest::selectedTexts(database, query, query.word)) << each.what;
    }

    // The bound forms read the other value when the query runs, not when the condition is added.
    Samples bound(schema);
    // When these two conditions are added, other still holds "beta" and 2021-06-01. Had they been
    // copied then, b would be the single row with that text, and its equal born date would rule it
    // out, so nothing would be found.
    bound.text.whereEqualsValue(other.text);
    bound.born.whereNotEqualsStorage(other.born);
    // The next run binds "alpha" and the old date: a has that text and was born on another day, so
    // a is found.
    other.text.set("alpha");
    EXPECT_EQ(Rows{"a"}, recordtest::selectedTexts(database, bound, bound.word));
    // The same query again, with nothing added or cleared. The date now equals a's own, so the
    // "not equal" rejects the one row that the text lets through.
    other.born.storage().setClock(day(2020, 1, 10));
    EXPECT_EQ(Rows{}, recordtest::selectedTexts(database, bound, bound.word));
}

// Works on two agents: Ann's, whose contact is Bob, and Bob's, which has no contact. Each answer
// is the name of the agent's person, so "Ann" stands for the first agent and "Bob" for the second.
TEST_P(KindConditionsTest, ReferencesSelectByIdentityRecordAndQuery)
{
    Person ann(schema), bob(schema);
    // The pairs hold pointers so that the records themselves are saved, not copies: the identities
    // that ann and bob get here are used in the inserts and conditions below.
    for (auto [person, name] : {std::pair{&ann, "Ann"}, std::pair{&bob, "Bob"}}) {
        person->name.set(name);
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(database->alterCommand());
        person->save(transaction);
        transaction.commit();
    }
    // Ann's agent, the one row with a contact. The exists conditions further down all rest on it.
    run(com::String::formatted("insert into [Agent] ([_ordinal], [person], [contact]) values (1, %d, %d)",
                               ann.identity(), bob.identity())
            .text());
    // Bob's agent. Its NULL contact matches no person in a join or a comparison.
    run(com::String::formatted("insert into [Agent] ([_ordinal], [person], [contact]) values (1, %d, NULL)",
                               bob.identity())
            .text());
    // Runs the query and lists the person of each agent found. The query is taken by reference and
    // can be run again after a bound record has changed. Each name is copied into a std::string
    // before the next fetch replaces it.
    auto names = [&](Agents& query) {
        com::AutoreleaseScope scope;
        std::vector<std::string> answer;
        query.selectOn(database->queryCommand());
        while (query.fetch())
            answer.push_back(query.person.name.storage().text());
        return answer;
    };
    using Rows = std::vector<std::string>;
    Agents byIdentity(schema);
    byIdentity.person.whereEquals(ann.identity());
    EXPECT_EQ(Rows{"Ann"}, names(byIdentity));
    // A display value's condition lands in the query of its reference, on the joined row.
    Agents byContactName(schema);
    // The condition is on the contact and the answer shows the person: the agent whose contact
    // begins with "B" is Ann's.
    byContactName.contact.name.whereStartsWith("B");
    EXPECT_EQ(Rows{"Ann"}, names(byContactName));
    // Identity 0 binds NULL: no row, not every row.
    Agents none(schema);
    // A comparison with NULL is true of no row, so even "not equal" gives an empty answer rather
    // than both agents.
    none.person.whereNotEquals(0);
    EXPECT_EQ(Rows{}, names(none));

    // The record's identity as it is when the query runs.
    Person current(schema);
    // The identity is put straight into the buffer, without loading the record: the condition
    // needs no more than the identity.
    current.identityBuffer().set(ann.identity());
    Agents notRecord(schema);
    notRecord.person.whereNotEqualsRecord(current);
    EXPECT_EQ(Rows{"Bob"}, names(notRecord));
    // No condition is added for the second run. The excluded agent changes from Ann's to Bob's
    // because the identity is read again.
    current.identityBuffer().set(bob.identity());
    EXPECT_EQ(Rows{"Ann"}, names(notRecord));

    // Another query: the reference equals the identity of the row that query stands on.
    PersonOf<fabrication::Query> persons(schema);
    persons.name.whereEquals("Bob");
    Agents ofPersons(schema);
    // Added before persons has a row; the identity is read when ofPersons runs. By then persons
    // has to stand on a row, so the select and the fetch come in between.
    ofPersons.person.whereInQuery(persons);
    persons.selectOn(database->queryCommand());
    // ASSERT and not EXPECT: without a fetched row there would be no identity to compare with, and
    // the check below would mean nothing.
    ASSERT_TRUE(persons.fetch());
    EXPECT_EQ(Rows{"Bob"}, names(ofPersons));

    // Agents whose person is some agent's contact, and of those whose agent is Ann's.
    Agents contacts(schema);
    // Looks for an agent whose contact is the person of the row at hand. Bob is the contact of
    // Ann's agent, so Bob's agent is found; nobody has Ann as a contact, so the negated form below
    // finds hers.
    contacts.person.whereExists(schema.contact);
    EXPECT_EQ(Rows{"Bob"}, names(contacts));
    Agents notContacts(schema);
    notContacts.person.whereNotExists(schema.contact);
    EXPECT_EQ(Rows{"Ann"}, names(notContacts));
    Agents annsContacts(schema);
    // The agent found inside the exists must also have Bob as its person. The one agent with a
    // contact has Ann, so there is no answer.
    annsContacts.person.whereExistsFieldEquals(schema.contact, schema.agentPerson, bob.identity());
    EXPECT_EQ(Rows{}, names(annsContacts));
    // Conditions add up, so the one for Bob has to go before the one for Ann is added; with both,
    // the answer would stay empty. The qualified name picks the clear of the query's Where part.
    annsContacts.Where::clear();
    // The same question with the identity taken from a record: Ann's agent has Bob as its contact,
    // so Bob's agent is the answer.
    annsContacts.person.whereExistsFieldEqualsRecord(schema.contact, schema.agentPerson, ann);
    EXPECT_EQ(Rows{"Bob"}, names(annsContacts));
}

// TEST_P only declares a test; it runs once the fixture is instantiated with parameters, here one
// for each of the two servers.
ODBC_ON_BOTH_SERVERS(KindConditionsTest);

}  // namespace kind_conditions_test
