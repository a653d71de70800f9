// The create database page over a test server: the job's steps while it runs, the completion on
// a database it made or found current, the error page with the job's lines, and what the page
// window draws of its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "SchemaTestSupport.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "TestDatabase.h"
#include "odbc/odbcSignOn.h"
#include "schema/ModelOfTableIdentifier.h"
#include "shell/CreateDatabasePage.h"
#include "system/comProgress.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvPercent.h"

namespace {

using namespace framework;
using Lines = std::vector<std::string>;

class CreateDatabaseOnServer : public shelltest::GuiProcess,
                               public shelltest::ApplicationDesk,
                               public ::testing::WithParamInterface<testsupport::Server> {
protected:
    void SetUp() override
    {
        ApplicationDesk::SetUp();
        databaseName = testsupport::uniqueDatabaseName("vanto_create_page");
        testsupport::createDatabase(GetParam(), databaseName);
        application.define = [](FrameworkBuilder& builder) {
            builder.setVersion(212, "");
            ModelOfTable* agent = schematest::makeTable("Agent", false);
            auto* code = schematest::addField<ModelOfTableIdentifier>(agent, "code");
            code->setLength(10);
            code->setAutomate(true);
            code->setAutomateFormat("AG###");
        };
        start();
        ASSERT_TRUE(application.framework());
        // Logged in without the preparation, so that the database stays empty for the page.
        application.connection = testsupport::connectionString(GetParam(), databaseName);
        application.prepare = false;
        com::UUID identity;
        identity.generate();
        source.adopt(new odbc::SignOn(identity));
        source->setName("Test Source");
        source->setType(odbc::SignOn::ODBC);
        application.connect(source, "fred", "secret");
        ASSERT_TRUE(application.loggedIn());
    }
    void TearDown() override
    {
        source.clear();
        ApplicationDesk::TearDown();
        testsupport::dropDatabase(GetParam(), databaseName);
    }
    bool isMariaDB() const { return GetParam() == testsupport::Server::MariaDB; }
    std::string sql(const std::string& text) { return testsupport::runSql(GetParam(), databaseName, text); }
    std::string quoted(const char* name) const
    {
        return isMariaDB() ? std::string("`") + name + "`" : std::string("\"") + name + "\"";
    }
    // The page pushed on the home page, its thread waited for; the captions its display showed
    // while the thread ran go into `shown`.
    com::Retained<CreateDatabasePage> push(std::set<std::string>* shown = nullptr)
    {
        com::Retained<CreateDatabasePage> page = CreateDatabasePage::create();
        EXPECT_TRUE(home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed),
                                            home.get()));
        pump();
        EXPECT_EQ("Create Database", title());
        EXPECT_EQ((Lines{"[Cancel]"}), shelltest::textLines(menu("I would like to...")));
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
            if (shown)
                for (const com::String& caption : page->display()->begun())
                    shown->insert(caption.text());
        }
        pump();
        return page;
    }

    std::string databaseName;
    com::Retained<odbc::SignOn> source;
};

// An empty database gets the structure while the page shows the job's steps, and the process
// completes; on the database now current the job stops after its version select and the page
// completes at once.
TEST_P(CreateDatabaseOnServer, CreatesTheStructureThenCompletesAtOnceOnACurrentDatabase)
{
    std::set<std::string> shown;
    com::Retained<CreateDatabasePage> page = push(&shown);
    ASSERT_EQ(home.get(), fore()) << title();
    EXPECT_EQ(1, home->completions);
    EXPECT_FALSE(page->willRun());
    EXPECT_EQ(nullptr, page->makeThread());
    for (const char* step : {"Find existing tables", "Create system tables", "Create tables", "Create keys"})
        EXPECT_TRUE(shown.count(step)) << step;
    EXPECT_EQ("212\n", sql("select " + quoted("version") + " from " + quoted("Framework")));
    EXPECT_EQ("0\n", sql("select count(*) from " + quoted("Agent")));

    shown.clear();
    push(&shown);
    EXPECT_EQ(home.get(), fore()) << title();
    EXPECT_EQ(2, home->completions);
    EXPECT_FALSE(shown.count("Find existing tables"));
    EXPECT_EQ("212\n", sql("select " + quoted("version") + " from " + quoted("Framework")));
}

// A failed job shows its lines on an error page over the page: a version select that fails for
// another reason than a missing table carries the job's context, a newer database the four lines
// of its own. Back on the page, the job does not run again and only the title shows.
TEST_P(CreateDatabaseOnServer, AFailedJobShowsItsLinesOnAnErrorPage)
{
    sql("create table " + quoted("Framework") + " (" + quoted("_identity") + " integer, " + quoted("_singleton") +
        " integer)");
    struct Case {
        const char* change;
        Lines lines;
    } cases[] = {
        {nullptr, {"Database information", " - Type: "}},
        {"version",
         {"Please update!", "The database version is newer than expected", " - Database: 213", " - Expected: 212"}},
    };
    for (const Case& each : cases) {
        if (each.change) {
            sql("alter table " + quoted("Framework") + " add " + quoted("version") + " integer");
            sql("insert into " + quoted("Framework") + " values (1, 0, 213)");
        }
        com::Retained<CreateDatabasePage> page = push();
        ASSERT_NE(page.get(), fore());
        ASSERT_NE(home.get(), fore());
        std::string all;
        for (const std::string& shownLine : document())
            all += shownLine + "\n";
        for (const std::string& wanted : each.lines)
            EXPECT_NE(std::string::npos, all.find(wanted)) << wanted << "\n" << all;
        EXPECT_EQ(0, home->completions);
        ASSERT_TRUE(page->becomeFore());
        pump();
        EXPECT_EQ(page.get(), fore());
        EXPECT_FALSE(controller()->foreThread());
        EXPECT_EQ((Lines{"Create Database"}), document());
        // "Cancel" leaves it without completing.
        shelltest::findLink(menu("I would like to..."), "Cancel")->click();
        pump();
        EXPECT_EQ(home.get(), fore());
        EXPECT_EQ(0, home->completions);
    }
    // Neither failure got as far as creating a table.
    EXPECT_EQ("0\n",
              sql(std::string("select count(*) from information_schema.tables where table_name = "
                              "'FrameworkIdentifier'") +
                  (isMariaDB() ? " and table_schema = database()" : "")));
}

ODBC_ON_BOTH_SERVERS(CreateDatabaseOnServer);

// ---- What the window draws ----------------------------------------------------------------------

// The page without its thread, so that the test reports the steps itself.
class QuietCreateDatabasePage : public CreateDatabasePage {
public:
    qv::Thread* makeThread() override { return nullptr; }
};

class CreateDatabaseDrawn : public shelltest::GuiProcess, public shelltest::PageDesk {};

// Each step the job declares is drawn as a line of its own under the bar in the page window (the
// bar itself moves on every tick, so only what lies below it counts).
TEST_F(CreateDatabaseDrawn, TheWindowDrawsEachStepUnderTheBar)
{
    com::Retained<QuietCreateDatabasePage> page;
    page.adopt(new QuietCreateDatabasePage());
    ASSERT_TRUE(home->pushPage(page));
    pump();
    ASSERT_EQ(page.get(), fore());
    qv::Percent* bar = nullptr;
    std::function<void(qv::Glyph*)> find = [&](qv::Glyph* glyph) {
        if (auto* percent = dynamic_cast<qv::Percent*>(glyph))
            bar = percent;
        else if (qv::Glyph::Iterate* children = glyph->iterate())
            while (qv::Glyph* child = children->next())
                find(child);
    };
    find(window()->document());
    ASSERT_TRUE(bar);
    win::Point at;
    bar->origin(at);
    const int below = at.y + qv::Percent::Height;
    // The rows below the bar that hold, under its least width, any pixel other than the first
    // one of the row (the sheet's edge and the bars further right would mark every row).
    auto inkedRows = [&] {
        platform::ImageView view = window()->clientImage();
        std::vector<int> rows;
        for (int y = std::max(below, 0); y < view.height; ++y)
            for (int x = at.x; x < std::min(view.width, at.x + qv::Percent::MinimumWidth); ++x)
                if (view.pixel(x, y) != view.pixel(at.x, y)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    // The bands of consecutive rows inked now that were not before: a line of text each.
    auto newLines = [](const std::vector<int>& before, const std::vector<int>& after) {
        std::vector<int> rows;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(rows));
        int bands = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (i == 0 || rows[i] > rows[i - 1] + 1)
                ++bands;
        return bands;
    };
    const std::vector<int> bare = inkedRows();
    // The test's thread reports as the page's thread would, the job's steps declared first.
    com::Progress* progress = page->display()->rootProgress();
    progress->start();
    progress->addStep("Find existing tables");
    progress->addStep("Create system tables");
    progress->nextStep();
    pump();
    const std::vector<int> two = inkedRows();
    EXPECT_EQ(2, newLines(bare, two));
    progress->addStep("Create tables");
    progress->nextStep();
    pump();
    EXPECT_EQ(1, newLines(two, inkedRows()));
    Lines captions;
    for (const com::String& caption : page->display()->captions())
        captions.push_back(caption.text());
    EXPECT_EQ((Lines{"Find existing tables", "Create system tables", "Create tables"}), captions);
}

}  // namespace
