// Every page that says it has none of something yet and links to where those are added reads them
// again on the way back, keeping what the person typed. The pages are found from the program:
// every registered page is opened on a fixture (a row of identity 1 in every table, as the link
// walk's), and each list of rows to choose from that it shows over a table whose rows a page of
// the program keeps (the table the entries' link finder answers for, "Manage Payment Methods")
// is one to try: that table emptied, the page opened again must say "… yet" beside a link where
// its list stands required; a comment is typed into each memo, the link followed, a row put in,
// and the person comes back by each way in turn ("Where am I", Back, the return of the page
// opened). The page must then say no more that it lacks anything, offer the row and take it as
// its save checks it, and show what was typed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Application/PageFactories.h"
#include "ProgramPagesServer.h"
#include "RecordingOpener.h"
#include "ShellPageSupport.h"
#include "ViewServerSupport.h"
#include "entries/FabricationApplication.h"
#include "entries/ReferOptionEntries.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvMemo.h"
#include "toolkit/qvProcess.h"
#include "values/varVariable.h"

namespace waybacktest {

// The memos below a glyph, in document order.
void collectMemos(qv::Glyph* glyph, std::vector<qv::Memo*>& out)
{
    if (glyph == nullptr)
        return;
    if (auto* memo = dynamic_cast<qv::Memo*>(glyph)) {
        out.push_back(memo);
        return;
    }
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            collectMemos(child, out);
}

// The caption of the link a line saying that something is lacking "yet" leads on to: on the line
// after the word, or on the next line alone; empty for a page that lacks nothing.
std::string lackingLink(const std::vector<std::string>& lines, std::string* said = nullptr)
{
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::size_t yet = lines[at].find(" yet");
        if (yet == std::string::npos)
            continue;
        std::string rest = lines[at].substr(yet);
        if (rest.find('[') == std::string::npos && at + 1 < lines.size() && lines[at + 1].rfind('[', 0) == 0)
            rest = lines[at + 1];
        const std::size_t open = rest.find('['), close = rest.find(']', open);
        if (open == std::string::npos || close == std::string::npos)
            continue;
        if (said != nullptr)
            *said = lines[at];
        return rest.substr(open + 1, close - open - 1);
    }
    return {};
}

// Each list of rows to choose from below an entry container, with the table of its rows.
void eachList(fabrication::EntryContainer& container,
              const std::function<void(fabrication::ReferEntryAsOption&, framework::ModelOfTable*)>& take)
{
    for (fabrication::Entry* entry = container.first(); entry != nullptr; entry = entry->next()) {
        if (auto* list = dynamic_cast<fabrication::ReferEntryAsOption*>(entry))
            take(*list, static_cast<fabrication::ReferValue&>(list->value()).referTable());
        if (auto* inner = dynamic_cast<fabrication::EntryContainer*>(entry))
            eachList(*inner, take);
    }
}

class WayBack : public programseams::ProgramPagesServer {
protected:
    void SetUp() override
    {
        ProgramPagesServer::SetUp();
        if (HasFatalFailure())
            return;
        showEveryLink();
        fillEveryTable();
    }
    // The fixture's rows refer to the table's row, which refers to others: the server's checks of
    // its keys are off for the statements that empty or fill it.
    std::string keysOff() const
    {
        return isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n";
    }
    void empty(framework::ModelOfTable* table) { other(keysOff() + "delete from [" + table->name()->text() + "];"); }
    // The row the person adds on the page the link opened: the fixture's row 1 again.
    void addRow(framework::ModelOfTable* table) { other(keysOff() + insertSql(table, {{"_identity", "1"}})); }

    // The page of the name opened on the fixture, fore; false when it does not open.
    bool open(const std::string& name)
    {
        viewtest::grantRights(*application);
        com::Retained<var::Identity> one = var::Identity::create(1);
        PageArguments arguments;
        arguments.number = 1;
        arguments.object = one;
        qv::Process* steps = nullptr;
        try {
            steps = PageFactories::makeProcess(name, arguments);
        } catch (...) {
            return false;
        }
        start(steps);
        waitForForeThread();
        qv::Page* page = fore();
        return page != nullptr && page->title() != com::String("Start") && dynamic_cast<qv::Error*>(page) == nullptr &&
            window()->pageManager()->lightbox() == nullptr;
    }

    // The tables of the lists the page of the name shows that the program keeps elsewhere.
    std::set<framework::ModelOfTable*> keptLists(const std::string& name)
    {
        com::AutoreleaseScope scope;
        std::set<framework::ModelOfTable*> tables;
        // The lists over a table whose rows the program keeps on a page of its own.
        fabrication::FabricationApplication* program = fabrication::FabricationApplication::instance();
        if (open(name))
            if (auto* entries = dynamic_cast<fabrication::EntryContainer*>(fore()))
                eachList(*entries, [&](fabrication::ReferEntryAsOption&, framework::ModelOfTable* table) {
                    fabrication::FabricationApplication::RowsKeptAt at;
                    if (table != nullptr && program->rowsKeptAt(table, at))
                        tables.insert(table);
                });
        waitForForeThread();
        shelltest::unwindChain(home);
        pump();
        return tables;
    }

    // The page of the name without the table's rows: when it says that it lacks them, each way
    // back in turn.
    void tryPage(const std::string& name, framework::ModelOfTable* table)
    {
        com::AutoreleaseScope scope;
        const struct {
            const char* way;
            std::function<void(qv::Page*)> back;
        } ways[] = {
            {"Where am I",
             [&](qv::Page* page) {
                 // The page's own line of the menu, as a person clicks it.
                 qv::Link* line =
                     shelltest::findLink(shelltest::sideMenu(window(), "Where am I"), page->title().cString());
                 ASSERT_TRUE(line) << ::testing::PrintToString(shelltest::sideMenuLines(window()));
                 line->click();
             }},
            {"Back", [&](qv::Page*) { fore()->previousStep(); }},
            {"the page's return", [&](qv::Page*) { fore()->nextStep(); }},
        };
        for (const auto& each : ways) {
            SCOPED_TRACE(name + " without " + table->name()->text() + ", back by " + each.way);
            empty(table);
            if (!open(name)) {
                shelltest::unwindChain(home);
                pump();
                addRow(table);
                return;
            }
            com::Retained<qv::Page> page = fore();
            std::string said;
            const std::string link = lackingLink(document(), &said);
            if (link.empty()) {
                // A list that may be left blank offers its blank item.
                shelltest::unwindChain(home);
                pump();
                addRow(table);
                return;
            }
            if (&each == &ways[0])
                lacking.insert(name + " " + table->name()->text());
            EXPECT_TRUE(page->readsAgainWhenShown()) << said;
            // A comment typed into each memo, the last still holding the focus as the link is
            // followed.
            std::vector<qv::Memo*> memos;
            collectMemos(window()->document(), memos);
            std::vector<std::string> typed;
            for (qv::Memo* memo : memos) {
                ASSERT_TRUE(memo->setFocus());
                pump();
                for (char c : std::string("Typed"))
                    headless->typeCharacter(static_cast<unsigned char>(c));
                pump();
                typed.push_back(memo->text().cString());
            }
            qv::Link* follow = shelltest::findWindowLink(window(), link);
            ASSERT_TRUE(follow) << said;
            follow->click();
            pump();
            ASSERT_NE(page.get(), fore()) << said << ": " << link << " opened nothing";
            addRow(table);
            each.back(page);
            pump();
            ASSERT_EQ(page.get(), fore()) << ::testing::PrintToString(document());
            EXPECT_EQ("", lackingLink(document())) << ::testing::PrintToString(document());
            EXPECT_FALSE(page->readsAgainWhenShown());
            std::vector<qv::Memo*> again;
            collectMemos(window()->document(), again);
            std::vector<std::string> shown;
            for (qv::Memo* memo : again)
                shown.push_back(memo->text().cString());
            EXPECT_EQ(typed, shown);
            // Each list of the table offers the row added, chosen as the only one, and takes it
            // as the page's save checks it.
            int lists = 0;
            if (auto* entries = dynamic_cast<fabrication::EntryContainer*>(page.get()))
                eachList(*entries, [&](fabrication::ReferEntryAsOption& list, framework::ModelOfTable* of) {
                    if (of != table)
                        return;
                    ++lists;
                    EXPECT_EQ(1, list.identity());
                    EXPECT_TRUE(list.validate(false)) << ::testing::PrintToString(menuLines());
                });
            EXPECT_GT(lists, 0);
            waitForForeThread();
            shelltest::unwindChain(home);
            pump();
        }
    }

    std::set<std::string> lacking;
    entriestest::RecordingOpener opener;
};

// Every registered page that lacks what a management page keeps offers it once the person comes
// back from adding it, whichever way, with what was typed; the payment among them.
TEST_P(WayBack, EveryPageLackingRowsOffersThemOnTheWayBack)
{
    std::vector<std::pair<std::string, framework::ModelOfTable*>> tries;
    for (const std::string& name : PageFactories::names())
        if (name != "CalculateDatabasePage")
            for (framework::ModelOfTable* table : keptLists(name))
                tries.emplace_back(name, table);
    for (const auto& [name, table] : tries)
        tryPage(name, table);
    std::string names;
    for (const std::string& name : lacking)
        names += name + "\n";
    std::printf("lists kept elsewhere %zu, lacking:\n%s", tries.size(), names.c_str());
    EXPECT_EQ(1u, lacking.count("EditEventPage.openReceivePayment PaymentMethod")) << names;
}

ODBC_ON_BOTH_SERVERS(WayBack);

}  // namespace waybacktest
