// A page's save and delete with the database's sessions ended by the server at each statement they
// send, one run a statement, commit marks kept as the sign-in keeps them: each cut ends in one failure
// that says the connection was lost, or in the page's settle of the commit, which tells the truth of
// what the database holds; the record is stored or deleted whole or not at all; and the same action
// then goes through.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "PageTestSupport.h"
#include "SocketRelay.h"
#include "StatementCuts.h"

namespace {

using namespace entriestest;

class PageCutServerTest : public PageServerTest {
protected:
    // The application reaches the server through the cuts' relay.
    std::string applicationConnection() override
    {
        relay = testsupport::relayTo(server());
        return testsupport::connectionStringThrough(server(), *relay, databaseName);
    }
    // A link still held would keep its session, and with it the database the fixture drops.
    void TearDown() override
    {
        relay.reset();
        PageServerTest::TearDown();
    }
    // The tests' SQL goes beside the program, through the server's own client: none of it is a point
    // of the program's, and the cut's end of the sessions leaves it alone. Names as [Name].
    std::string sql(const std::string& text)
    {
        std::string out;
        for (char c : text)
            out += c == '[' || c == ']' ? (isMariaDB() ? '`' : '"') : c;
        const std::string answer = other(out);
        return answer.empty() || answer.back() != '\n' ? answer : answer.substr(0, answer.size() - 1);
    }
    std::int32_t identityOf(const char* table, const char* name)
    {
        return std::stoi(sql(std::string("select [_identity] from [") + table + "] where [name] = '" + name + "'"));
    }
    // The words a cut run ended with: those of the failure the page showed, or of its settle of the
    // commit whose answer was lost ("stored" when it finished as saved); the page is left for home.
    std::string endOfTheCut(int completionsBefore)
    {
        std::string said;
        if (auto* unconfirmed = dynamic_cast<fabrication::SaveNotConfirmedPage*>(fore())) {
            unconfirmed->previousStep();
            pump();
            said = "settled: ";
            if (qv::Body* attention = fore() != home.get() ? menu("Attention") : nullptr)
                for (const std::string& line : shelltest::textLines(attention))
                    said += line;
            else
                said += "stored";
        } else if (fore() != home.get()) {
            said = shownError();
        }
        if (fore() == home.get() && home->completions > completionsBefore && said.empty())
            said = "done";
        shelltest::unwindChain(home);
        pump();
        return said;
    }
    // Runs the action cut at each of its points in turn: the page's words, what the database holds
    // then (`state`, which must be `before` or `after`, and `after` exactly when the words say it was
    // stored), then the action again, which must finish with `after`; `reset` puts `before` back for
    // the next run.
    void cutEverywhere(const char* what, const std::function<void()>& reset, const std::function<void()>& act,
                       const std::function<std::string()>& state, const std::string& before, const std::string& after)
    {
        SCOPED_TRACE(what);
        reset();
        ASSERT_EQ(before, state());
        int completions = 0;
        const odbc::cuts::Tally tally = testsupport::cutAtEveryStatement(
            server(), databaseName,
            [&] {
                completions = home->completions;
                act();
            },
            [&](const testsupport::StatementCut& cut) {
                const std::string held = state();
                const std::string said = endOfTheCut(completions);
                EXPECT_EQ(cut.failure, "");
                if (!cut.cut) {
                    EXPECT_EQ("done", said);
                    EXPECT_EQ(after, held);
                    reset();
                    return;
                }
                if (said == "done" || said == "settled: stored") {
                    EXPECT_EQ(after, held) << said;
                } else if (said.find("The changes may have been stored") != std::string::npos) {
                    // The commit reached the server and its answer was lost: either is the truth.
                    EXPECT_TRUE(held == before || held == after) << said;
                    EXPECT_EQ(said.find("Lost ODBC connection during commit"), said.rfind("Lost ODBC connection"))
                        << said;
                } else {
                    EXPECT_EQ(before, held) << said;
                    const std::size_t lost = said.find("Lost ODBC connection");
                    const bool lostWords = lost != std::string::npos && lost == said.rfind("Lost ODBC connection");
                    const bool settled = said.find("settled: ") == 0 &&
                        (said.find("was not stored before the connection was lost") != std::string::npos ||
                         said.find("is not yet known") != std::string::npos ||
                         said.find("not back yet") != std::string::npos);
                    EXPECT_TRUE(lostWords || settled) << said;
                }
                // The next run goes through, whatever the cut left; the one after it starts as the
                // first did (the pool's connections no longer suspect), so that each run's n-th point
                // is the first run's.
                reset();
                for (int again = 0; again < 2; ++again) {
                    const int completed = home->completions;
                    act();
                    EXPECT_EQ("done", endOfTheCut(completed));
                    EXPECT_EQ(after, state());
                    reset();
                }
            },
            testsupport::CutPlan{1, relay.get()});
        std::printf("[ cuts     ] %s on %s, %s\n", what, testsupport::serverName(server()),
                    testsupport::describe(tally).c_str());
    }
    std::string agentRow(const char* name)
    {
        return sql(std::string("select [note] from [Agent] where [name] = '") + name + "'");
    }

    com::Retained<AgentEditPage> edit;
    com::Retained<DeleteAgentsPage> remove;
    std::unique_ptr<testing_support::SocketRelay> relay;
};

TEST_P(PageCutServerTest, ASaveOrADeleteCutAtAnyStatementEndsInWordsAndWhole)
try {
    keepApplicationCommitMarks();
    sql("insert into [Office] ([_ordinal], [name]) values (1, 'Melbourne')");
    const std::int32_t melbourne = identityOf("Office", "Melbourne");
    const std::string office = std::to_string(melbourne);
    auto agentsOfMelbourne = [&] { return sql("select count(*) from [Agent] where [office] = " + office); };

    cutEverywhere(
        "an edit",
        [&] {
            sql("delete from [Agent]");
            sql("insert into [Agent] ([_ordinal], [name], [note]) values (1, 'Jones', 'old')");
        },
        [&] {
            edit.adopt(new AgentEditPage(schema));
            edit->setIdentity(var::Identity::create(identityOf("Agent", "Jones")));
            show(edit);
            edit->note.text().selectAll();
            ASSERT_TRUE(edit->note.focus());
            pump();
            typeText("new");
            control('S');
        },
        [&] { return agentRow("Jones"); }, "old", "new");

    cutEverywhere(
        "a new record", [&] { sql("delete from [Agent]"); },
        [&] {
            edit.adopt(new AgentEditPage(schema));
            edit->setIdentity(var::Identity::create(0));
            show(edit);
            saveAgent(edit.get(), "Smith");
        },
        [&] { return sql("select count(*) from [Agent] where [name] = 'Smith'"); }, "0", "1");

    cutEverywhere(
        "a delete of three",
        [&] {
            sql("delete from [Agent]");
            for (const char* name : {"Smith", "Jones", "Brown"})
                sql(std::string("insert into [Agent] ([_ordinal], [name], [office]) values (1, '") + name + "', " +
                    office + ")");
        },
        [&] {
            remove.adopt(new DeleteAgentsPage(schema, "Delete Agents?"));
            remove->setIdentity(var::Identity::create(melbourne), nullptr);
            show(remove);
            control('D');
        },
        agentsOfMelbourne, "3", "0");
} catch (const com::Exception& failure) {
    FAIL() << failure.traceText().cString();
}

ODBC_ON_BOTH_SERVERS(PageCutServerTest);

}  // namespace
