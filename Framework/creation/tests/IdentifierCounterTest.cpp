// Automatic identifiers: the format language, the numbers of existing identifiers of a base, and
// on both servers taking numbers (shared, disabled, missing rows), defining a row, the default
// rows, and two connections taking numbers of one identifier at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CreationTestSupport.h"
#include "MeasureTestSupport.h"
#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "TestDatabase.h"
#include "creation/CreateDatabaseJob.h"
#include "creation/IdentifierCounter.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "schema/FrameworkIdentifier.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableVariable.h"

using namespace framework;
using creationtest::atom;

namespace {

// Runs compose without a database. One expected column serves three outcomes: the identifier, the
// text of a failed assertion, or the first line of another failure. A case that ends in the wrong
// way therefore compares unlike texts and fails.
TEST(IdentifierFormat, ComposesTheNextIdentifier)
{
    struct Case {
        const char* format;
        // The last number given out; compose uses the one after it, so 41 gives 42.
        int previous;
        const char* base;
        // The longest identifier allowed, with 0 for no limit.
        int limit;
        const char* expected;  // or the failure's first line
    };
    // The run of '#' sets the least number of digits: 42 in five places is 00042. At the end of a
    // format the number may outgrow it, so 99999 goes on to WHS100000, but inside a format it may
    // not: 100 does not fit the two places of A##B. With limit 8, WHS99999 just fits and the nine
    // characters of WHS100000 do not.
    const Case cases[] = {
        {"WHS#####", 0, "", 0, "WHS00001"},
        {"WHS#####", 41, "", 0, "WHS00042"},
        {"WHS#####", 99999, "", 0, "WHS100000"},
        {"A##B", 5, "", 0, "A06B"},
        {"A##B", 99, "", 0, "digits.length()==count"},
        {"@-###", 6, "BSB", 0, "BSB-007"},
        {"@###", 17, "BSB", 0, "BSB018"},
        {"WHS#####", 99998, "", 8, "WHS99999"},
        {"WHS#####", 99999, "", 8, "The identifier is longer than its field"},
    };
    for (const Case& c : cases) {
        // A value that compose could not produce, so the handlers below can tell that a failure
        // left the output alone.
        com::String out("unchanged");
        try {
            IdentifierCounter::compose(c.format, c.previous, c.base, c.limit, out);
            EXPECT_STREQ(c.expected, out.cString()) << c.format << " " << c.previous;
        } catch (e::Assertion& failure) {
            EXPECT_STREQ(c.expected, failure.expression()) << c.format << " " << c.previous;
            EXPECT_STREQ("unchanged", out.cString());
        } catch (com::Exception& failure) {
            std::string text = failure.traceText().cString();
            // The trace may run over several lines and the first is compared; without a line
            // break, substr takes the whole text.
            EXPECT_EQ(c.expected, text.substr(0, text.find('\n'))) << c.format << " " << c.previous;
            EXPECT_STREQ("unchanged", out.cString());
        }
    }
}

// The existing identifiers of a base give the largest number; a format ending in '#' takes longer
// numbers whole.
TEST(IdentifierFormat, ExistingIdentifiersOfABase)
{
    struct Case {
        const char* identifier;
        bool matches;
        int value;
    };
    // Three '#' ask for at least three digits: BSB01 has too few, while BSB0171 is read whole as
    // 171. A letter in or after the number, another base or a NULL is no match.
    const Case cases[] = {
        {"BSB001", true, 1}, {"BSB017", true, 17},   {"BSBX", false, 0},  {"ABC005", false, 0},
        {nullptr, false, 0}, {"BSB0171", true, 171}, {"BSB01", false, 0}, {"BSB01X", false, 0},
    };
    int previous = 0;
    for (const Case& c : cases) {
        // Set anew for each case and read only after a match, so a number from an earlier case
        // cannot pass for this one.
        int value = -1;
        EXPECT_EQ(c.matches, IdentifierCounter::matchExisting("@###", "BSB", c.identifier, value))
            << (c.identifier ? c.identifier : "NULL");
        if (c.matches) {
            EXPECT_EQ(c.value, value) << c.identifier;
            // Ends at 171, the largest of 1, 17 and 171, from which compose makes BSB172 below.
            previous = std::max(previous, value);
        }
    }
    com::String next;
    IdentifierCounter::compose("@###", previous, "BSB", 0, next);
    EXPECT_STREQ("BSB172", next.cString());
    int value = 0;
    // A format without '#' matches the bare base; the number is not checked here.
    EXPECT_TRUE(IdentifierCounter::matchExisting("@", "BSB", "BSB", value));
    EXPECT_FALSE(IdentifierCounter::matchExisting("@-#", "BSB", "BSB-1x", value));
    // A format without '@' has no place for a base, which is treated as a caller's error and not
    // as a mismatch.
    EXPECT_THROW(IdentifierCounter::matchExisting("###", "BSB", "BSB1", value), e::Assertion);
    EXPECT_THROW(IdentifierCounter::matchExisting("@###", "", "BSB1", value), e::Assertion);
}

// Works on a database with just the identifier table, which each test fills with its own rows. The
// helper take covers counters kept in a row, and previous shows what that row holds afterwards.
// Formats with '@' need a path to their base, so that test builds its own counter.
class IdentifierServer : public creationtest::ProcessOfTheTest,
                         public OdbcServerTest,
                         public creationtest::SchemaFixture {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        command = database->alterCommand();
        // The worker is declared after the scope and so is destroyed before it closes; the command
        // outlives both, because the member retains it.
        std::unique_ptr<CreateDatabaseWorker> worker = CreateDatabaseWorker::create(command);
        CreateDatabaseJob::createFrameworkIdentifierTable(*worker);
    }
    void TearDown() override
    {
        // The command came from the fixture's database, so it is let go before the base class
        // takes its turn.
        command.clear();
        OdbcServerTest::TearDown();
    }
    IdentifierCounter* counter(const char* name, int length = 0)
    {
        // The nullptr means that no path to a base is given, which is enough for formats without
        // '@'. The counter returned is autoreleased, so a caller needs an open AutoreleaseScope
        // for as long as it uses it.
        com::Retained<FrameworkIdentifier> identifier;
        identifier.adopt(new FrameworkIdentifier(name, nullptr, atom("code")));
        return com::autorelease(new IdentifierCounter(identifier, length));
    }
    // Takes a number in a transaction of its own; the identifier, or "off".
    std::string take(const char* name, odbc::Command* on = nullptr, int length = 0)
    {
        com::AutoreleaseScope scope;
        // A thread with a connection of its own passes its command; otherwise the fixture's is
        // used.
        odbc::Command* taking = on ? on : command.get();
        odbc::Transaction transaction(taking);
        // When the row is disabled or missing, the counter leaves the text alone and "off" comes
        // back.
        com::String text("off");
        counter(name, length)->take(taking, text);
        // Not reached when take throws, so the number of a failed attempt is not committed.
        transaction.commit();
        return text.cString();
    }
    std::string previous(const char* name)
    {
        // The answer is the client's text with its line break, so a counter at 43 reads "43\n".
        return other("select " + quoted("previous") + " from " + quoted("FrameworkIdentifier") + " where " +
                     quoted("name") + " = '" + name + "'");
    }

    com::Retained<odbc::Command> command;
};

TEST_P(IdentifierServer, TakesNumbersOfOwnSharedAndDisabledRows)
{
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Agent.code', 'WHS#####', 41, 1)");
    // This row counts through the one it names in share; its own number must stay 0.
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled], [share]) values "
        "(1, 'Broker.code', '', 0, 1, 'Agent.code')");
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Off.code', 'X#', 3, 0)");
    {
        com::AutoreleaseScope scope;
        // The preview shows number 42 without using it up, which the first take below proves by
        // getting 42 as well.
        com::String text("none");
        EXPECT_TRUE(counter("Agent.code")->preview(database->queryCommand(), text));
        EXPECT_STREQ("WHS00042", text.cString());
    }
    EXPECT_EQ("WHS00042", take("Agent.code"));
    EXPECT_EQ("WHS00043", take("Broker.code"));  // the shared row's format and counter
    EXPECT_EQ("43\n", previous("Agent.code"));
    EXPECT_EQ("0\n", previous("Broker.code"));
    EXPECT_EQ("off", take("Off.code"));
    EXPECT_EQ("off", take("Missing.code"));
    EXPECT_EQ("3\n", previous("Off.code"));

    // Past its column's length an identifier fails and takes no number.
    run("update [FrameworkIdentifier] set [previous] = 99999 where [name] = 'Agent.code'");
    // The next identifier, WHS100000, has nine characters and the length allows eight.
    EXPECT_THROW(take("Agent.code", nullptr, 8), e::Failure);
    EXPECT_EQ("99999\n", previous("Agent.code"));
    // The same number goes through without a length, so the refused attempt skipped nothing.
    EXPECT_EQ("WHS100000", take("Agent.code"));
}

TEST_P(IdentifierServer, DefinesRowsAndMakesTheDefaults)
{
    {
        com::AutoreleaseScope scope;
        IdentifierCounter* made = counter("Import.code");
        // Here define creates the row, as the table is still empty. The second argument is the
        // last number used, so 7 makes IMP008 the first one taken.
        made->define(command, "IMP###", 7);
        EXPECT_EQ("IMP008", take("Import.code"));
        // The take in between has moved the row to 8. Defining again replaces both format and
        // number, hence NEW001 and not NEW009.
        made->define(command, "NEW###", 0);  // read again: the row moved on
        EXPECT_EQ("NEW001", take("Import.code"));
    }
    // The defaults are made only in an empty table, so the rows defined above have to go first.
    run("delete from [FrameworkIdentifier]");
    ModelOfTable* agent = build.addTable(atom("Agent"), false, false, false, false);
    // The three fields cover the outcomes checked below: code gets an enabled row with its format,
    // plain a row that is switched off, and manual, whose flag is false, no row.
    build.addIdentifierField(agent, atom("code"), 10, "", 1, true, "AG####");
    build.addIdentifierField(agent, atom("plain"), 10, "", 1, true, "");
    build.addIdentifierField(agent, atom("manual"), 10, "", 1, false, "M#");
    {
        com::AutoreleaseScope scope;
        IdentifierCounter::createDefaults(framework, database->queryCommand());
    }
    std::string rows = other("select " + quoted("name") + ", " + quoted("format") + ", " + quoted("previous") + ", " +
                             quoted("isEnabled") + " from " + quoted("FrameworkIdentifier") + " order by 1");
    // PostgreSQL's client separates columns with a bar and MariaDB's with a tab; one expected text
    // then fits both.
    std::replace(rows.begin(), rows.end(), '|', '\t');
    EXPECT_EQ("Agent.code\tAG####\t0\t1\nAgent.plain\t\t0\t0\n", rows);
    {
        com::AutoreleaseScope scope;
        IdentifierCounter::createDefaults(framework, database->queryCommand());  // not empty: nothing
    }
    EXPECT_EQ("2\n", other("select count(*) from " + quoted("FrameworkIdentifier")));
}

// A format with '@' takes the base value reached through two references and follows the largest
// existing identifier of the same base; nothing is reserved.
TEST_P(IdentifierServer, BaseFormatsFollowTheExistingIdentifiersOfTheirBase)
{
    ModelOfTable* base = build.addTable(atom("Base"), false, false, false, false);
    build.addStringField(base, atom("code"), frameworkType::string, 10, "", 1);
    ModelOfTable* middle = build.addTable(atom("Middle"), false, false, false, false);
    ModelOfTableRefer* toBase = build.addReferField(middle, atom("base"), base, 0);
    ModelOfTable* item = build.addTable(atom("Item"), false, false, false, false);
    ModelOfTableRefer* toMiddle = build.addReferField(item, atom("middle"), middle, 0);
    ModelOfTableField* code = nullptr;
    ASSERT_TRUE(base->findFieldByName(code, atom("code")));
    // The path starts as null and grows by one step in each call, so the order matters: from an
    // item to its middle, on to the base, and there to the code.
    ModelOfTableVariable* variable = nullptr;
    build.joinVariable(variable, toMiddle);
    build.joinVariable(variable, toBase);
    build.joinVariable(variable, code);
    // The tables are made by hand with just the columns the queries need, and the identities are
    // plain integers, so each row can be given a known one.
    run("create table [Base] ([_identity] integer, [code] varchar(10))");
    run("create table [Middle] ([_identity] integer, [base] integer)");
    run("create table [Item] ([_identity] integer, [middle] integer, [code] varchar(10))");
    run("insert into [Base] ([_identity], [code]) values (1, 'BSB')");
    run("insert into [Base] ([_identity], [code]) values (2, 'ABC')");
    // Middles 10 and 11 share base 1, BSB, while 12 leads to base 2, ABC. Items under 10 and 11
    // must therefore count together.
    run("insert into [Middle] ([_identity], [base]) values (10, 1)");
    run("insert into [Middle] ([_identity], [base]) values (11, 1)");
    run("insert into [Middle] ([_identity], [base]) values (12, 2)");
    // For BSB the largest is 17, found under the other middle; BSBX and the NULL give no number.
    // BSB099 hangs under ABC: it must not lift BSB to 100, and its prefix keeps it out of ABC's
    // count, which stands at 5.
    const char* items[][2] = {{"10", "'BSB001'"}, {"11", "'BSB017'"}, {"10", "'BSBX'"},
                              {"12", "'ABC005'"}, {"10", "NULL"},     {"12", "'BSB099'"}};
    int identity = 0;
    for (auto& row : items)
        run(("insert into [Item] ([_identity], [middle], [code]) values (" + std::to_string(++identity) + ", " +
             row[0] + ", " + row[1] + ")")
                .c_str());
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Item.code', '@###', 0, 1)");
    com::AutoreleaseScope scope;
    com::Retained<FrameworkIdentifier> identifier;
    identifier.adopt(new FrameworkIdentifier("Item.code", variable, atom("code")));
    IdentifierCounter* counter = com::autorelease(new IdentifierCounter(identifier, 10));
    // The known identity belongs to the row the reference points at: 10 with toMiddle is a Middle,
    // 1 with toBase is a Base. The search can thus start part of the way along the path.
    auto take = [&](int known, ModelOfTableField* through) {
        odbc::Transaction transaction(command);
        com::String text("off");
        counter->takeWithBase(command, text, known, through);
        transaction.commit();
        return std::string(text.cString());
    };
    // The preview on a query command of its own gives what a take would, reserving nothing either.
    auto preview = [&](IdentifierCounter* of, int known, ModelOfTableField* through) {
        com::String text("off");
        of->previewWithBase(database->queryCommand(), text, known, through);
        return std::string(text.cString());
    };
    EXPECT_EQ("BSB018", preview(counter, 10, toMiddle));
    EXPECT_EQ("BSB018", take(10, toMiddle));
    // Starts directly at the base and still gets 18, since no item with that code has been
    // inserted yet.
    EXPECT_EQ("BSB018", take(1, toBase));  // reserves nothing
    // Once a row holds 171, the next number is 172, although most of the range below it is unused.
    run("insert into [Item] ([_identity], [middle], [code]) values (7, 11, 'BSB0171')");
    EXPECT_EQ("BSB172", preview(counter, 1, toBase));
    EXPECT_EQ("BSB172", take(11, toMiddle));
    EXPECT_EQ("ABC006", take(12, toMiddle));
    EXPECT_EQ("0\n", previous("Item.code"));

    // Without '@' the preview composes from the stored counter; a disabled row previews nothing;
    // an '@' format needs its base field.
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Plain.code', 'P###', 4, 1)");
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Off.code', '@###', 4, 0)");
    // Needs this-> because the local variable counter hides the member function of that name. The
    // row stands at 4, which gives P005, and the identity and reference passed along play no part.
    EXPECT_EQ("P005", preview(this->counter("Plain.code"), 10, toMiddle));
    EXPECT_EQ("4\n", previous("Plain.code"));
    EXPECT_EQ("off", preview(this->counter("Off.code"), 10, toMiddle));
    // The row has an '@' format, but a counter from the helper carries no path to a base.
    EXPECT_THROW(preview(this->counter("Item.code"), 10, toMiddle), e::Assertion);
}

// Two connections taking 50 numbers each of one identifier at once get 100 different numbers.
TEST_P(IdentifierServer, RacingTakersGetDifferentNumbers)
{
    run("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], [isEnabled]) values (1, "
        "'Agent.code', 'A#####', 0, 1)");
    // One list per thread, so the two threads never write to the same one.
    std::vector<std::string> numbers[2];
    std::vector<com::Retained<odbc::Database>> databases(2);
    // Each taker needs a connection of its own, as both have a transaction open at the same time.
    for (auto& each : databases) {
        com::AutoreleaseScope scope;
        each = odbc::Database::open(&critical, testsupport::connectionString(server(), databaseName).c_str(), "taker");
    }
    // Declared after the databases, so it closes before they are released.
    com::AutoreleaseScope scope;
    std::vector<processtest::Worker*> workers;
    for (int i = 0; i < 2; ++i) {
        odbc::Database* target = databases[size_t(i)];
        std::vector<std::string>* out = &numbers[i];
        processtest::Worker* worker = com::autorelease(new processtest::Worker([this, target, out](com::Progress*) {
            com::AutoreleaseScope inner;
            odbc::Command* taking = target->alterCommand();
            // Passing the thread's own command keeps both threads off the fixture's. Each call is
            // a separate transaction, so the takers can alternate up to 50 times.
            for (int n = 0; n < 50; ++n)
                out->push_back(take("Agent.code", taking));
        }));
        worker->setProgress(com::autorelease(new querytest::StepDisplay())->rootProgress());
        workers.push_back(worker);
    }
    // Both workers exist before either starts, which brings their loops closer together in time.
    for (processtest::Worker* worker : workers)
        worker->threadStart();
    EXPECT_TRUE(processtest::pumpUntil(
        process, [&] { return workers[0]->finished.load() && workers[1]->finished.load(); }, 60000));
    // A failure on a worker thread is kept in its trace, so it has to be looked for here.
    for (processtest::Worker* worker : workers)
        EXPECT_EQ("", worker->trace_);
    // A number given out twice would collapse in the set and leave fewer than 100.
    std::set<std::string> all(numbers[0].begin(), numbers[0].end());
    all.insert(numbers[1].begin(), numbers[1].end());
    EXPECT_EQ(100u, all.size());
    // All have five digits, so text order is number order. With 100 different values from 1 to
    // 100, no number was skipped either.
    EXPECT_EQ("A00001", *all.begin());
    EXPECT_EQ("A00100", *all.rbegin());
    EXPECT_EQ("100\n", previous("Agent.code"));
}

ODBC_ON_BOTH_SERVERS(IdentifierServer);

}  // namespace
