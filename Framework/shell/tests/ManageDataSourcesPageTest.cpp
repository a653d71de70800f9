// The page that manages the application's data source definitions, and the login page that
// opens it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/EditDataSourcePage.h"
#include "shell/LoginPage.h"
#include "shell/ManageDataSourcesPage.h"

namespace {

using namespace framework;
using Lines = std::vector<std::string>;

class ManageDataSources : public shelltest::ApplicationDesk {
protected:
    void SetUp() override
    {
        shelltest::ApplicationDesk::SetUp();
        start();
        set = application.dataSourceSet();
    }
    odbc::SignOn* add(odbc::SignOn::Type type, const char* name, const char* database = "vanto")
    {
        return shelltest::addDataSource(set, type, name, database, "Secret-Sauce-42");
    }
    ManageDataSourcesPage* show()
    {
        ManageDataSourcesPage* page = ManageDataSourcesPage::create();
        EXPECT_TRUE(
            home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), page));
        pump();
        return page;
    }
    void menuLink(const char* text)
    {
        qv::Link* link = shelltest::findLink(menu("Data Sources"), text);
        ASSERT_TRUE(link) << text;
        ASSERT_TRUE(link->isEnabled()) << text;
        link->click();
        pump();
    }
    int size() const
    {
        int count = 0;
        odbc::SignOnSet::Iterate all(set);
        odbc::SignOn* each = nullptr;
        while (all.next(each))
            ++count;
        return count;
    }
    std::string path(const char* name) const { return folders.folder + "/" + name; }

    odbc::SignOnSet* set = nullptr;
};

TEST_F(ManageDataSources, TheExportNameReplacesWhatAFileNameCannotHold)
{
    EXPECT_STREQ("a-b-c-d-e-f-g-h*i? Data Source.xml",
                 ManageDataSourcesPage::exportFileName("a<b>c:d\"e/f\\g|h*i?").text());
}

// With no data source the page goes straight to the kind page; the first one stored completes it.
TEST_F(ManageDataSources, WithNoneItAddsAndCompletesAfterTheFirst)
{
    ManageDataSourcesPage* page = show();
    EXPECT_EQ("Add Data Source", title());
    shelltest::findLink(window()->document(), "Add MySQL Data Source")->click();
    pump();
    auto* edit = dynamic_cast<EditDataSourcePage*>(fore());
    ASSERT_TRUE(edit);
    edit->nameText().setString("First");
    edit->serverText().setString("db");
    edit->databaseText().setString("vanto");
    shelltest::findLink(menu("I would like to"), "Save Changes")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
    EXPECT_TRUE(page->closeAfterAdd());
    EXPECT_EQ(1, size());
}

// The grid lists the set; export writes a file without secrets that imports again; an existing
// name asks to replace and keeps the set's size; the imported row is selected.
TEST_F(ManageDataSources, ListsExportsAndImports)
{
    add(odbc::SignOn::MySQL, "Office/Main: A");
    add(odbc::SignOn::SQLServer, "Second");
    add(odbc::SignOn::LocalDB, "Laptop", "laptop_db");
    ManageDataSourcesPage* page = show();
    EXPECT_EQ((Lines{"Manage Data Sources", "Name|Type|Details", "Laptop|LocalDB|laptop_db",
                     "Office/Main: A|MySQL|vanto on db.example", "Second|SQL Server|vanto on db.example"}),
              document());
    EXPECT_FALSE(page->closeAfterAdd());

    // The second row: export it.
    type(0x28);
    shelltest::ChosenFiles files;
    const std::string exported = path("exported.xml");
    files.answers = {exported};
    menuLink("Export Data Source");
    ASSERT_EQ(1u, files.asked.size());
    EXPECT_EQ("Export Data Source to", files.asked[0].title);
    EXPECT_EQ("Data Source export (*.xml)|*.xml", files.asked[0].filter);
    EXPECT_EQ("Office-Main- A Data Source.xml", files.asked[0].start);
    platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", exported});
    EXPECT_EQ(0, lint.exitCode) << lint.output;
    std::stringstream text;
    text << std::ifstream(exported).rdbuf();
    EXPECT_EQ(std::string::npos, text.str().find("Secret-Sauce-42")) << text.str();

    // Gone, then imported: stored and selected.
    odbc::SignOn* office = nullptr;
    ASSERT_TRUE(set->findByName("Office/Main: A", office));
    set->remove(office);
    page->refresh();
    pump();
    files.answers = {exported};
    menuLink("Import Data Source");
    ASSERT_TRUE(set->findByName("Office/Main: A", office));
    EXPECT_EQ(3, size());
    EXPECT_EQ(page, fore());
    EXPECT_EQ(office, page->selection());
    qv::Block* selected = nullptr;
    ASSERT_TRUE(page->grid()->findFirstSelectedBlock(selected));
    EXPECT_EQ(office, selected->parameterObject());

    // Imported again, it asks; replacing keeps the count.
    files.answers = {exported};
    menuLink("Import Data Source");
    EXPECT_EQ("Replace?", title());
    shelltest::findLink(window()->document(), "Yes, Replace")->click();
    pump();
    EXPECT_EQ(page, fore());
    EXPECT_EQ(3, size());
}

// An imported LocalDB definition whose database name the private server refuses is not stored.
TEST_F(ManageDataSources, ALocalDBImportWithABadNameIsRefused)
{
    odbc::SignOn* bad = add(odbc::SignOn::LocalDB, "Bad", "mysql");
    add(odbc::SignOn::MySQL, "Keep");
    const std::string exported = path("bad.xml");
    bad->exportFile(file::Path(exported.c_str()));
    set->remove(bad);
    ManageDataSourcesPage* page = show();
    shelltest::ChosenFiles files;
    files.answers = {exported};
    menuLink("Import Data Source");
    odbc::SignOn* found = nullptr;
    EXPECT_FALSE(set->findByName("Bad", found));
    EXPECT_EQ(1, size());
    EXPECT_NE(std::string::npos, std::string(page->attention().text()).find("mysql")) << page->attention().text();
}

// The login page opens the page from its menu, and at once when there is no data source, which
// goes on to the kind page.
TEST_F(ManageDataSources, TheLoginPageOpensIt)
{
    ASSERT_TRUE(application.startLogin(home));
    pump();
    EXPECT_EQ("Add Data Source", title());
    ASSERT_TRUE(home->becomeFore());
    pump();

    add(odbc::SignOn::MySQL, "Office");
    ASSERT_TRUE(application.startLogin(home));
    pump();
    ASSERT_TRUE(dynamic_cast<LoginPage*>(fore()));
    shelltest::findLink(menu("I would like to"), "Manage Data Sources")->click();
    pump();
    EXPECT_EQ("Manage Data Sources", title());
}

}  // namespace
