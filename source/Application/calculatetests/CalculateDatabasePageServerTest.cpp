// The recalculation page of the console on real MariaDB and PostgreSQL servers, signed in to a
// database of the whole schema: the page while its thread runs (held at its first person,
// compared with its golden image), closing once every row is done, and a database failure shown
// on the error page.
#include <gtest/gtest.h>

#include <string>

#include "Application/CalculateDatabasePage.h"
#include "RecordServerSupport.h"
#include "SchemaPageFixture.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "platform/Event.h"
#include "recordclasses/raw/RawPerson.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"

namespace {

using recordclassestest::Statements;

class CalculateDatabasePageServer : public apptest::SchemaPageServerTest {
protected:
    void SetUp() override
    {
        SchemaPageServerTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* surname : {"Quokka", "Numbat", "Wombat"}) {
            RawPerson person;
            person.name.given.set("Pat");
            person.name.family.set(surname);
            save(person);
        }
        showStart();
    }
    void dropPages() override { page.clear(); }
    void open(int kind)
    {
        page = CalculateDatabasePage::create(kind);
        start->pushPageForAnswer(page, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
        pump();
    }
    qv::PageController* controller() const { return start->controller(); }
    std::string indexed() { return other(clientSql("select count(distinct [person]) from [PersonNames]")); }
    std::string clientSql(std::string sql) const
    {
        for (char& c : sql)
            if (c == '[' || c == ']')
                c = isMariaDB() ? '`' : '"';
        return sql;
    }

    com::Retained<CalculateDatabasePage> page;
};

TEST_P(CalculateDatabasePageServer, ShowsItsProgressWhileItRunsAndClosesWhenDone)
{
    // The thread is held as it writes the first person's names, until the picture is taken.
    platform::Event go;
    platform::Event held;
    Statements statements;
    Statements::onEach() = [&](const std::string& sql) {
        if (sql.rfind("insert into [PersonNames]", 0) == 0 && !held.isSet()) {
            held.set();
            go.wait(60000);
        }
    };
    open(CalculateDatabasePage::PersonNames);
    for (int i = 0; i < 6000 && !held.isSet(); ++i) {
        pump();
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    ASSERT_TRUE(held.isSet());
    for (int i = 0; i < 20; ++i) {
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    pump();
    EXPECT_EQ(page.get(), controller()->shownPage());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(controller()->window(), win::Rect(), "calculate-running.png",
                                                   "source/Application/tests/data"));
    go.set();
    waitForForeThread();
    Statements::onEach() = nullptr;
    EXPECT_EQ(start.get(), controller()->shownPage());
    EXPECT_EQ(1, start->completions);
    EXPECT_EQ("3\n", indexed());
}

TEST_P(CalculateDatabasePageServer, ADatabaseFailureEndsOnTheErrorPage)
{
    other(clientSql("drop table [PersonNames]"));
    open(CalculateDatabasePage::PersonNames);
    waitForForeThread();
    auto* error = dynamic_cast<qv::Error*>(controller()->shownPage());
    ASSERT_NE(nullptr, error);
    EXPECT_EQ(0, start->completions);
}

ODBC_ON_BOTH_SERVERS(CalculateDatabasePageServer);

}  // namespace
