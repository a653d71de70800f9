// Edit pages on real servers, driven by keys and links through the page controller: adding and
// editing in one transaction, a check that fails, a duplicate key, a row changed underneath, and
// the question asked when an unsaved page is left.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "PageTestSupport.h"
#include "SocketRelay.h"
#include "TestDatabase.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcTransaction.h"

namespace {

using namespace entriestest;

class EditPageServerTest : public PageServerTest {
protected:
    AgentEditPage* open(std::int32_t identity)
    {
        page.adopt(new AgentEditPage(schema));
        identityObject = var::Identity::create(identity);
        page->setIdentity(identityObject);
        show(page);
        return page;
    }
    void typeInto(LineEntry& entry, const char* text)
    {
        entry.text().selectAll();
        ASSERT_TRUE(entry.focus());
        pump();
        typeText(text);
    }
    std::string agentColumn(const char* column, const char* name)
    {
        return single((std::string("select [") + column + "] from [Agent] where [name] = '" + name + "'").c_str());
    }
    std::int32_t insertAgent(const char* name, const char* note)
    {
        run((std::string("insert into [Agent] ([_ordinal], [name], [note]) values (1, '") + name + "', '" + note + "')")
                .c_str());
        return std::stoi(agentColumn("_identity", name));
    }

    // Saves with Ctrl+S as the commit loses its answer: the page says the save is not confirmed, and
    // once fore again reads what the database holds. The lines it then shows under "Attention", none
    // when it finished as saved.
    std::vector<std::string> saveLosingTheCommit()
    {
        control('S');
        if (dynamic_cast<fabrication::SaveNotConfirmedPage*>(fore()) == nullptr) {
            ADD_FAILURE() << "the save was not left unconfirmed";
            return {};
        }
        fore()->previousStep();
        pump();
        qv::Body* attention = fore() == page.get() ? menu("Attention") : nullptr;
        return attention != nullptr ? shelltest::textLines(attention) : std::vector<std::string>{};
    }
    static constexpr const char* NotStored = "The Agent was not stored before the connection was lost: save it again.";

    com::Retained<AgentEditPage> page;
    com::Retained<var::Identity> identityObject;
};

TEST_P(EditPageServerTest, AddsARecordAndHandsBackItsIdentity)
{
    open(0);
    ASSERT_EQ(fore(), page.get());
    EXPECT_TRUE(page->isAdding());
    EXPECT_EQ("Add Agent", title());
    typeInto(page->name, "Smith");
    control('S');
    EXPECT_EQ("1", count("Agent"));
    EXPECT_EQ(std::to_string(identityObject->identity()), agentColumn("_identity", "Smith"));
    EXPECT_NE(0, identityObject->identity());
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ(fore(), home.get());
}

TEST_P(EditPageServerTest, EditsARowAndSavesItInOneTransaction)
{
    const std::int32_t jones = insertAgent("Jones", "old");
    open(jones);
    EXPECT_FALSE(page->isAdding());
    EXPECT_EQ("Edit Agent", title());
    EXPECT_EQ("Jones", text(page->name.text().text()));
    typeInto(page->note, "new");
    control('S');
    EXPECT_EQ("new", agentColumn("note", "Jones"));
    EXPECT_EQ("2", agentColumn("_ordinal", "Jones"));
    EXPECT_EQ("1", count("Agent"));
    EXPECT_EQ(1, home->completions);
}

TEST_P(EditPageServerTest, AFailingCheckWritesNothingAndKeepsThePage)
{
    open(0);
    typeInto(page->note, "a note only");
    control('S');
    EXPECT_EQ("0", count("Agent"));
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(0, home->completions);
    ASSERT_NE(nullptr, menu("Attention"));
    EXPECT_EQ(std::vector<std::string>({"Name cannot be left blank!"}), shelltest::textLines(menu("Attention")));
}

TEST_P(EditPageServerTest, ADuplicateShowsTheDuplicatePageAndRollsBack)
{
    insertAgent("Smith", "first");
    open(0);
    typeInto(page->name, "Smith");
    control('S');
    EXPECT_EQ("Duplicate", title());
    EXPECT_NE(nullptr, dynamic_cast<fabrication::DuplicatePage*>(fore()));
    EXPECT_EQ(std::vector<std::string>(
                  {"Duplicate", "Could not save changes as this would create a duplicate of an existing record."}),
              document());
    EXPECT_EQ("1", count("Agent"));
    EXPECT_TRUE(page->agent.isNew());
    EXPECT_FALSE(page->isSaved());

    click("View Error Detail");
    const std::string shown = shownError();
    EXPECT_NE(std::string::npos, shown.find("Could not save Agent!")) << shown;
}

// Another session changed the row after it was loaded: the save fails, the transaction rolls back
// and the record is as it was before the attempt. The page says so and what to do, at every save
// (each would overwrite the other's change); "Discard Changes" leaves it, and the row is read again
// as it now is.
TEST_P(EditPageServerTest, ARowChangedUnderneathFailsAndUndoesTheRecord)
{
    const std::int32_t jones = insertAgent("Jones", "old");
    open(jones);
    other(std::string("update ") + quoted("Agent") + " set " + (isMariaDB() ? "`_ordinal`" : "\"_ordinal\"") +
          " = 5, " + (isMariaDB() ? "`note`" : "\"note\"") + " = 'theirs'");
    typeInto(page->note, "mine");
    const std::vector<std::string> said = {
        "Record Has Changed",
        "Another user saved this Agent after this page read it, so these changes would overwrite theirs.",
        "\"Discard Changes\" leaves this page, and the Agent is read again as it now is; make the changes again "
        "there."};
    for (int attempt = 0; attempt < 2; ++attempt) {
        control('S');
        EXPECT_EQ("theirs", agentColumn("note", "Jones"));
        EXPECT_EQ("5", agentColumn("_ordinal", "Jones"));
        EXPECT_EQ(1, page->agent.rowVersion().value());
        EXPECT_EQ(jones, page->agent.identity());
        EXPECT_FALSE(page->isSaved());
        EXPECT_EQ(0, home->completions);
        ASSERT_EQ(fore(), page.get()) << shownError();
        ASSERT_NE(nullptr, menu("Attention"));
        EXPECT_EQ(said, shelltest::textLines(menu("Attention"))) << attempt;
    }
    click("Discard Changes");
    ASSERT_EQ(fore(), home.get());
    open(jones);
    EXPECT_EQ("theirs", text(page->note.text().text()));
}

// The connection is lost while the save commits: the page says the Agent may have been stored,
// and reads it again when it is fore once more. Stored, it finishes as saved with the row's
// identity; not stored, it keeps what was typed and the next save adds the one row. While the
// row cannot be read the page says so, and the save that follows writes the stored row once more
// rather than a second one.
TEST_P(EditPageServerTest, ASaveWhoseCommitLostItsConnectionIsReadAgain)
{
    const std::string agent = quoted("Agent"), hidden = quoted("AgentAway");
    struct Case {
        odbc::CommitLoss loss;
        bool readable;
        const char* attention;
        const char* ordinal;
    } cases[] = {
        {odbc::CommitLoss::Committed, true, nullptr, "1"},
        {odbc::CommitLoss::RolledBack, true, "The Agent was not stored before the connection was lost: save it again.",
         "1"},
        {odbc::CommitLoss::Committed, false,
         "The connection to the database is not back yet, so the Agent may have been stored: it is read again "
         "before it is saved.",
         "2"},
    };
    for (const Case& c : cases) {
        const bool committed = c.loss == odbc::CommitLoss::Committed;
        SCOPED_TRACE(std::string(committed ? "committed" : "rolled back") + (c.readable ? "" : ", unreadable"));
        other("delete from " + agent);
        home->completions = 0;
        open(0);
        typeInto(page->name, "Smith");
        odbc::injectCommitLoss(c.loss);
        control('S');
        ASSERT_NE(nullptr, dynamic_cast<fabrication::SaveNotConfirmedPage*>(fore()));
        EXPECT_EQ(std::vector<std::string>(
                      {"Save Not Confirmed",
                       "The connection to the database was lost while the Agent was saved, so it may have been "
                       "stored. It is read again when the connection is back, so that nothing is saved twice."}),
                  document());
        EXPECT_EQ(committed ? "1" : "0", count("Agent"));
        EXPECT_FALSE(page->isSaved());
        click("View Error Detail");
        const std::string shown = shownError();
        EXPECT_NE(std::string::npos,
                  shown.find("Could not confirm the save of Agent!\nLost ODBC connection during commit\n"
                             " - The changes may have been stored: read them again before making them again\n"))
            << shown;
        if (!c.readable)
            other((isMariaDB() ? "rename table " + agent + " to " : "alter table " + agent + " rename to ") + hidden);
        fore()->previousStep();
        pump();
        fore()->previousStep();
        pump();
        if (c.attention) {
            ASSERT_EQ(fore(), page.get());
            ASSERT_NE(nullptr, menu("Attention"));
            EXPECT_EQ(std::vector<std::string>({c.attention}), shelltest::textLines(menu("Attention")));
            EXPECT_EQ(committed, !page->agent.isNew());
            EXPECT_EQ("Smith", text(page->name.text().text()));
            if (!c.readable)
                other((isMariaDB() ? "rename table " + hidden + " to " : "alter table " + hidden + " rename to ") +
                      agent);
            control('S');
        }
        EXPECT_EQ(1, home->completions);
        EXPECT_EQ(fore(), home.get());
        EXPECT_EQ("1", count("Agent"));
        EXPECT_EQ(std::to_string(identityObject->identity()), agentColumn("_identity", "Smith"));
        EXPECT_EQ(c.ordinal, agentColumn("_ordinal", "Smith"));
    }
}

// Leaving an unsaved page asks "Save Changes?"; each answer does what it says, and saving invalid
// content keeps the page, whose default action runs again when it is fore.
TEST_P(EditPageServerTest, LeavingUnsavedAsksSaveOrDiscard)
{
    const std::int32_t jones = insertAgent("Jones", "old");
    struct Case {
        const char* answer;
        const char* name;
        const char* note;
        bool pageStays;
    } cases[] = {{"Save Changes", "Jones", "saved", false},
                 {"Discard Changes", "Jones", "old", false},
                 {"Continue Editing", "Jones", "old", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Always a change: an update that changes nothing counts as a failure on MariaDB.
        run("update [Agent] set [note] = 'old', [_ordinal] = [_ordinal] + 1");
        open(jones);
        typeInto(page->note, c.note);
        home->becomeFore();
        pump();
        ASSERT_EQ("Save Changes?", title());
        EXPECT_EQ(std::vector<std::string>({"Save Changes?", "Do you want to save changes to this Agent?",
                                            "If you don't save, your changes will be lost.",
                                            "[Save Changes]|[Discard Changes]|[Continue Editing]"}),
                  document());
        click(c.answer);
        EXPECT_EQ(c.note, agentColumn("note", "Jones"));
        EXPECT_EQ(c.pageStays, fore() == page.get());
        if (!c.pageStays) {
            EXPECT_EQ(fore(), home.get());
        }
    }
}

// Closing the window of an unsaved page asks first; "Discard Changes" then closes it.
TEST_P(EditPageServerTest, DiscardingOnCloseClosesTheWindow)
{
    const std::int32_t jones = insertAgent("Jones", "old");
    open(jones);
    typeInto(page->note, "dropped");
    window()->sendClose();
    pump();
    ASSERT_EQ("Save Changes?", title());
    click("Discard Changes");
    pump();
    EXPECT_TRUE(window() == nullptr || window()->handle() == 0);
    EXPECT_EQ("old", agentColumn("note", "Jones"));
}

// The end of a test's window with a changed page's question open lets the pages go, the test's
// reference the last: the page left for the home page (the question then retains the home page,
// which holds it through the chain) and the page whose window's close the question refused.
TEST_P(EditPageServerTest, AWindowGoneWithTheQuestionOpenLetsItsPagesGo)
{
    const std::int32_t jones = insertAgent("Jones", "old");
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "its window closed" : "left for the home page");
        com::Retained<qv::Process> question;
        {
            com::AutoreleaseScope scope;
            open(jones);
            typeInto(page->note, "changed");
            if (closing)
                window()->sendClose();
            else
                home->becomeFore();
            pump();
            ASSERT_EQ("Save Changes?", title());
            question = page->childProcess();
            ASSERT_NE(nullptr, question.get());
            endWindow();
        }
        EXPECT_EQ(1, question->retainCount());
        EXPECT_EQ(1, page->retainCount());
        question.clear();
        page.clear();
        EXPECT_EQ("old", agentColumn("note", "Jones"));
        home->startToInteract();
        pump();
    }
}

TEST_P(EditPageServerTest, SavingInvalidContentOnLeavingKeepsThePage)
{
    open(0);
    typeInto(page->note, "no name");
    home->becomeFore();
    pump();
    ASSERT_EQ("Save Changes?", title());
    click("Save Changes");
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ("0", count("Agent"));
    // The default action ran again on the page: its check says what is missing.
    ASSERT_NE(nullptr, menu("Attention"));
    EXPECT_EQ(std::vector<std::string>({"Name cannot be left blank!"}), shelltest::textLines(menu("Attention")));
}

TEST_P(EditPageServerTest, CtrlDDiscardsWithoutAsking)
{
    const std::int32_t jones = insertAgent("Jones", "old");
    open(jones);
    typeInto(page->note, "dropped");
    control('D');
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ("old", agentColumn("note", "Jones"));
}

// Through a reference: the agent of an office, added for it when it has none and edited after.
TEST_P(EditPageServerTest, EditsTheRecordThatRefersToARow)
{
    run("insert into [Office] ([_ordinal], [name]) values (1, 'Geelong')");
    const std::int32_t geelong = std::stoi(single("select [_identity] from [Office]"));
    for (const char* name : {"Smith", "Smithers"}) {
        SCOPED_TRACE(name);
        page.adopt(new AgentEditPage(schema));
        identityObject = var::Identity::create(0);
        page->setRefer(identityObject, page->agent.office, var::Identity::create(geelong));
        show(page);
        EXPECT_EQ(name == std::string("Smith"), page->isAdding());
        typeInto(page->name, name);
        control('S');
        EXPECT_EQ("1", count("Agent"));
        EXPECT_EQ(std::to_string(geelong), agentColumn("office", name));
        EXPECT_EQ(std::to_string(identityObject->identity()), agentColumn("_identity", name));
    }
    Agent stranger(schema);
    EXPECT_NE(std::string::npos, failureOf([&] {
                                     page->setRefer(identityObject, stranger.office, identityObject);
                                 }).find("refer.container()==&_record"));
    EXPECT_NE(std::string::npos, failureOf([&] { page->setIdentity(nullptr); }).find("identity"));
}

// In memory the page checks and stores but writes nothing, and still completes; in search mode a
// found record stops the save and the page stays.
TEST_P(EditPageServerTest, InMemoryAndSearchModeWriteNothing)
{
    page.adopt(new AgentEditPage(schema));
    page->setInMemory(true);
    show(page);
    typeInto(page->name, "Memory");
    control('S');
    EXPECT_EQ("Memory", text(page->agent.name.displayText()));
    EXPECT_EQ(1, home->completions);

    page.adopt(new AgentEditPage(schema));
    page->setSearchMode(true);
    page->found = true;
    show(page);
    com::String heading, detail;
    page->getTitle(heading, detail);
    EXPECT_EQ("Add or Edit Agent", text(heading));
    EXPECT_NE(nullptr, findLink("Search for existing"));
    typeInto(page->name, "Wanted");
    control('S');
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ("0", count("Agent"));
}

// A copy source: the new agent's office is an existing row, which is kept, not copied.
TEST_P(EditPageServerTest, ANewRecordTakesOverAnExistingRowThroughItsSuperValue)
{
    run("insert into [Office] ([_ordinal], [name]) values (1, 'Geelong')");
    const std::int32_t geelong = std::stoi(single("select [_identity] from [Office]"));
    com::Retained<AgentOfOfficePage> taking;
    taking.adopt(new AgentOfOfficePage(schema, headOffice));
    show(taking);
    taking->setCopySource(taking->agent.office, geelong);
    pump();
    EXPECT_TRUE(taking->isAdding());
    EXPECT_EQ("Geelong", text(taking->agent.office.superRecord().name.displayText()));
    typeInto(taking->name, "Smith");
    control('S');
    EXPECT_EQ("1", count("Office"));
    EXPECT_EQ("1", count("Agent"));
    EXPECT_EQ(std::to_string(geelong), agentColumn("headOffice", "Smith"));
    EXPECT_EQ(1, home->completions);
}

// A's change of a row is cut off before its commit, and another session saves the same row, writing
// the next row version A's update had written. A's session has committed a save before, so its row
// of the marks is there with that commit's token: A's page reads its own commit's token, not the
// row's version: not stored, and the other session's row stays the one row; saved again, it meets
// that change as any save over a changed row does. The same where A's mark was last written a month
// ago (a program left open) and a third workstation signing in clears it once A's session is gone:
// a mark gone, which a stored commit would have written just now, is not stored either.
TEST_P(EditPageServerTest, AnUpdateLostBeforeItsCommitIsNotTakenForAnotherSessionsSave)
{
    keepApplicationCommitMarks();
    const std::string marks = "select count(*) from " + quoted("CommitMark");
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "the month-old mark cleared" : "the mark there");
        const char* name = cleared ? "Brown" : "Jones";
        const std::int32_t jones = insertAgent(name, "old");
        open(jones);
        typeInto(page->note, "first");
        control('S');
        ASSERT_EQ(fore(), home.get()) << shownError();
        EXPECT_EQ("1", other(marks).substr(0, 1)) << "the session's row";
        home->completions = 0;
        open(jones);
        typeInto(page->note, "mine");
        odbc::beforeNextCommit([&](odbc::Connection& connection) {
            com::AutoreleaseScope scope;
            if (cleared)
                other("update " + quoted("CommitMark") + " set " + quoted("_modified") + " = " +
                      (isMariaDB() ? "CURRENT_TIMESTAMP - INTERVAL 40 DAY" : "CURRENT_TIMESTAMP - INTERVAL '40 days'"));
            killSession(connection.newCommand());
            other("update " + quoted("Agent") + " set " + quoted("_ordinal") + " = " + quoted("_ordinal") + " + 1, " +
                  quoted("note") + " = 'theirs' where " + quoted("_identity") + " = " + std::to_string(jones));
            // The server lets the killed session's lock go a moment after it ends it.
            for (int tries = 0; cleared && tries < 100 && other(marks).substr(0, 1) != "0"; ++tries) {
                database->clearOldCommitMarks();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        EXPECT_EQ(std::vector<std::string>{NotStored}, saveLosingTheCommit());
        EXPECT_EQ(cleared ? "0" : "1", other(marks).substr(0, 1));
        EXPECT_EQ(2, page->agent.rowVersion().value());
        EXPECT_EQ("theirs", agentColumn("note", name));
        control('S');
        EXPECT_EQ(0, home->completions);
        ASSERT_EQ(fore(), page.get()) << shownError();
        ASSERT_NE(nullptr, menu("Attention"));
        EXPECT_EQ("Record Has Changed", shelltest::textLines(menu("Attention")).at(0));
        EXPECT_EQ("theirs", agentColumn("note", name));
        EXPECT_EQ("3", agentColumn("_ordinal", name));
        click("Discard Changes");
        other("delete from " + quoted("CommitMark"));
    }
}

ODBC_ON_BOTH_SERVERS(EditPageServerTest);

// The application reaches the server through a relay that can lose the link while the server's
// session lives on.
class RelayedEditPageServerTest : public EditPageServerTest {
protected:
    std::string applicationConnection() override
    {
        relay.emplace(isMariaDB() ? "socket" : ".s.PGSQL.5432",
                      testsupport::socketAt(server(), testsupport::serverAddress(server())));
        return testsupport::connectionString(server(), databaseName, isMariaDB() ? relay->path() : relay->folder());
    }
    void TearDown() override
    {
        odbc::UnsettledCommit::setSessionEndWait(odbc::UnsettledCommit::SessionEndWait);
        // A link still held keeps its session's transaction, and with it the database the fixture
        // drops: the relay goes first.
        relay.reset();
        EditPageServerTest::TearDown();
    }
    std::optional<testing_support::SocketRelay> relay;
};

// The link goes while the new agent's commit is on its way, and the server commits it only later.
// While the session that made the commit is still on the server, the page cannot tell yet; the next
// save, a fifth of a second before the server gets the commit, reads once that session has ended:
// its token there, stored, so it writes the agent's row again rather than a second one.
TEST_P(RelayedEditPageServerTest, ASaveTheServerFinishesAfterTheLinkWentIsReadOnceItsSessionEnded)
{
    keepApplicationCommitMarks();
    // The session commits a save first, so that its row of the marks holds another token when the
    // lost commit's settle first reads it.
    open(0);
    typeInto(page->name, "Brown");
    control('S');
    ASSERT_EQ(fore(), home.get()) << shownError();
    home->completions = 0;
    open(0);
    typeInto(page->name, "Smith");
    odbc::beforeNextCommit([&](odbc::Connection& connection) { relay->cutAtNextSend(commitBytes(connection)); });
    odbc::UnsettledCommit::setSessionEndWait(200);
    EXPECT_EQ(std::vector<std::string>(
                  {"The database has not yet finished with the save of the Agent whose connection was lost, so "
                   "whether it was stored is not yet known: it is read again before it is saved."}),
              saveLosingTheCommit());
    EXPECT_EQ("1", count("Agent"));
    odbc::UnsettledCommit::setSessionEndWait(odbc::UnsettledCommit::SessionEndWait);
    relay->sendHeld(std::chrono::milliseconds(200));
    control('S');
    EXPECT_TRUE(relay->cutFinished());
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ("2", count("Agent"));
    EXPECT_EQ(std::to_string(identityObject->identity()), agentColumn("_identity", "Smith"));
}

ODBC_ON_BOTH_SERVERS(RelayedEditPageServerTest);

// The test's database lives on a server of the test's own, which it may crash.
class CrashingEditPageServerTest : public EditPageServerTest {
protected:
    testsupport::OwnServer own{GetParam()};
};

// The whole server is killed (SIGKILL) under a new agent's commit and started again, and another
// workstation's new agent takes the identity the lost insert had, as the servers hand it out again
// once that insert never reached the disk. The page reads its session's row of the marks, which
// holds the token of the session's earlier save, not the lost commit's: not stored; saved again, the
// typed agent is stored beside the other, once.
TEST_P(CrashingEditPageServerTest, ANewRecordLostInACrashIsNotTakenForTheRowGivenItsIdentity)
{
    keepApplicationCommitMarks();
    // The session commits a save first: its row of the marks, on the disk, holds that commit's token.
    open(0);
    typeInto(page->name, "Brown");
    control('S');
    ASSERT_EQ(fore(), home.get()) << shownError();
    open(0);
    typeInto(page->name, "Smith");
    std::int32_t lost = 0;
    odbc::beforeNextCommit([&](odbc::Connection&) {
        lost = page->agent.identity();
        own.crash();
        own.start();
        const std::string agent = quoted("Agent");
        other("insert into " + agent + " (" + quoted("_identity") + ", " + quoted("_ordinal") + ", " + quoted("name") +
              ") values (" + std::to_string(lost) + ", 1, 'Jones')");
        // Where its numbering stands after that workstation's insert.
        if (!isMariaDB())
            other("select setval('\"Agent___identities\"', (select max(\"_identity\") from \"Agent\"))");
    });
    EXPECT_EQ(std::vector<std::string>{NotStored}, saveLosingTheCommit());
    ASSERT_NE(0, lost);
    EXPECT_TRUE(page->agent.isNew());
    control('S');
    EXPECT_EQ(fore(), home.get());
    const std::string names = "select " + quoted("name") + " from " + quoted("Agent") + " order by " + quoted("name");
    EXPECT_EQ("Brown\nJones\nSmith\n", other(names));
    EXPECT_EQ(
        std::to_string(lost),
        other("select " + quoted("_identity") + " from " + quoted("Agent") + " where " + quoted("name") + " = 'Jones'")
            .substr(0, std::to_string(lost).size()));
}

// The whole server is killed under the session's first save and started again; another
// workstation then signs in and saves, taking a row of the marks whose lock it holds while it stays.
// The server numbers that row on from the highest one on its disk (set so here, as a crash leaves
// the numbering where the last flush of its log did). The page's session made its row, committed,
// before its first save, so the other's row is another: the page settles at once, not stored, while
// the other stays signed in, and saved again the agent is stored once.
TEST_P(CrashingEditPageServerTest, AFirstSaveLostInACrashSettlesWhileAnotherWorkstationStaysSignedIn)
{
    struct Row : odbc::InTransaction {
        void rollback() override {}
    };
    keepApplicationCommitMarks();
    com::Retained<odbc::Database> theirs;
    odbc::UnsettledCommit::setSessionEndWait(1000);
    open(0);
    typeInto(page->name, "Smith");
    odbc::beforeNextCommit([&](odbc::Connection&) {
        own.crash();
        own.start();
        other(isMariaDB() ? "alter table `CommitMark` auto_increment = 1"
                          : "select setval(pg_get_serial_sequence('\"CommitMark\"', '_identity'), "
                            "coalesce(max(\"_identity\"), 0) + 1, false) from \"CommitMark\"");
        com::AutoreleaseScope scope;
        theirs =
            odbc::Database::open(&critical, testsupport::connectionString(server(), databaseName).c_str(), "theirs");
        theirs->setCommitMarks("CommitMark");
        Row row;
        odbc::Command* command = theirs->alterCommand();
        odbc::Transaction transaction(command);
        transaction.add(&row);
        command->execute("insert into [Agent] ([_ordinal], [name]) values (1, 'Jones')");
        transaction.commit();
    });
    const std::vector<std::string> attention = saveLosingTheCommit();
    odbc::UnsettledCommit::setSessionEndWait(odbc::UnsettledCommit::SessionEndWait);
    EXPECT_EQ(std::vector<std::string>{NotStored}, attention);
    ASSERT_NE(nullptr, theirs.get());
    EXPECT_EQ("2", other("select count(*) from " + quoted("CommitMark")).substr(0, 1)) << "a row each";
    control('S');
    EXPECT_EQ(fore(), home.get()) << shownError();
    EXPECT_EQ("Jones\nSmith\n",
              other("select " + quoted("name") + " from " + quoted("Agent") + " order by " + quoted("name")));
    theirs.clear();
}

ODBC_ON_BOTH_SERVERS(CrashingEditPageServerTest);

// The test's database lives on a server of the test's own, which stops answering (every process of
// it stopped) under the window's save; the window waits at most the limits set here.
class StoppedEditPageServerTest : public EditPageServerTest {
protected:
    void SetUp() override
    {
        odbc::setAnswerLimits({Statement, Ping, Connect});
        EditPageServerTest::SetUp();
    }
    void TearDown() override
    {
        odbc::Command::setStatementHook(nullptr);
        own.answerAgain();
        EditPageServerTest::TearDown();
        odbc::setAnswerLimits(odbc::AnswerLimits());
    }
    static void stopAtTheInsert(const char* sql)
    {
        if (std::strncmp(sql, "insert into [Agent]", 19) == 0) {
            odbc::Command::setStatementHook(nullptr);
            stopping->own.stopAnswering();
        }
    }
    // Runs the page's action and answers whether it ended within the limit and what a loaded
    // machine adds to it, short of a second wait for the server (the pool's test of a connection).
    static bool endsWithin(int limit, const std::function<void()>& act)
    {
        const auto start = std::chrono::steady_clock::now();
        act();
        const auto took = std::chrono::steady_clock::now() - start;
        return took >= std::chrono::milliseconds(limit - 50) && took < std::chrono::milliseconds(limit + Ping - 100);
    }
    static constexpr int Statement = 2000, Ping = 1000, Connect = 2000;
    static inline StoppedEditPageServerTest* stopping = nullptr;
    testsupport::OwnServer own{GetParam()};
};

// The server stops answering under a new agent's save, at its insert and at its commit. The window
// waits no longer than its limit and the save ends in words, the page still there with what was
// typed: the insert's as a save that failed, the commit's as a save not confirmed, whose read once
// the page is fore again at once (the rest of that action) says at once that the connection is not
// back yet. Once the server answers, saving again stores the agent once: the commit the server
// finished after the link went is read as stored.
TEST_P(StoppedEditPageServerTest, ASaveOnAServerThatStopsAnsweringEndsInWordsAndSavesOnceItAnswers)
{
    keepApplicationCommitMarks();
    stopping = this;
    for (const bool atCommit : {false, true}) {
        SCOPED_TRACE(atCommit ? "stopped at the commit" : "stopped at the insert");
        other("delete from " + quoted("Agent"));
        home->completions = 0;
        open(0);
        typeInto(page->name, "Smith");
        if (atCommit)
            odbc::beforeNextCommit([&](odbc::Connection&) { own.stopAnswering(); });
        else
            odbc::Command::setStatementHook(&stopAtTheInsert);
        EXPECT_TRUE(endsWithin(Statement, [&] { control('S'); }));
        if (atCommit) {
            ASSERT_NE(nullptr, dynamic_cast<fabrication::SaveNotConfirmedPage*>(fore()));
            click("View Error Detail");
        }
        const std::string shown = shownError();
        EXPECT_NE(std::string::npos,
                  shown.find(atCommit ? "Could not confirm the save of Agent!\nLost ODBC connection"
                                      : "Could not save Agent!\nLost ODBC connection"))
            << shown;
        EXPECT_NE(std::string::npos,
                  shown.find(" - The database server did not answer within 2 seconds: the connection to it was ended"))
            << shown;
        EXPECT_TRUE(endsWithin(0, [&] {
            while (fore() != page.get() && fore() != home.get()) {
                fore()->previousStep();
                pump();
            }
        }));
        ASSERT_EQ(fore(), page.get());
        EXPECT_EQ("Smith", text(page->name.text().text()));
        if (atCommit) {
            ASSERT_NE(nullptr, menu("Attention"));
            EXPECT_EQ(std::vector<std::string>({"The connection to the database is not back yet, so the Agent may have "
                                                "been stored: it is read again before it is saved."}),
                      shelltest::textLines(menu("Attention")));
        }
        EXPECT_FALSE(page->isSaved());
        own.answerAgain();
        // A person's next click, after the rest of the failed action.
        std::this_thread::sleep_for(std::chrono::milliseconds(odbc::Database::RestOfAnAction));
        control('S');
        EXPECT_EQ(fore(), home.get());
        EXPECT_EQ(1, home->completions);
        EXPECT_EQ("1", count("Agent"));
        EXPECT_EQ(std::to_string(identityObject->identity()), agentColumn("_identity", "Smith"));
    }
}

ODBC_ON_BOTH_SERVERS(StoppedEditPageServerTest);

}  // namespace
