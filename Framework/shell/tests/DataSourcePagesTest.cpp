// The save-or-discard question and the LocalDB pages on the private server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "platform/LocalDbServer.h"
#include "platform/System.h"
#include "shell/DataSourcePages.h"
#include "shell/EditDataSourcePage.h"
#include "shell/LocalDBPages.h"
#include "shell/SaveOrDiscardPage.h"
#include "system/comProcess.h"

namespace {

using namespace framework;
using Lines = std::vector<std::string>;

class SaveOrDiscard : public shelltest::PageDesk {
protected:
    // With `adding` false the third link reads "Continue Editing", with true "Continue Adding", so
    // a test has to look for the wording that fits its push.
    SaveOrDiscardPage* push(bool adding)
    {
        // A new answer for each push, false to begin with. The page and the completion are given
        // the same object, and the fixture retains it so that the test can read it after the page
        // has gone.
        answer = var::Boolean::create(false);
        SaveOrDiscardPage* page = SaveOrDiscardPage::create("{Student}", adding, answer);
        EXPECT_TRUE(
            home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), answer));
        pump();
        return page;
    }
    com::Retained<var::Boolean> answer;
};

// Each link answers or goes back; any other way off the page beeps and is refused.
TEST_F(SaveOrDiscard, LeavesOnlyThroughItsLinks)
{
    SaveOrDiscardPage* page = push(false);
    EXPECT_EQ("Save Changes?", title());
    Lines shown = document();
    // The size is asserted first because the lines below are read by index: the warning is the
    // third line, and the fourth holds the three links joined by bars.
    ASSERT_EQ(4u, shown.size());
    EXPECT_EQ("If you don't save, your changes will be lost.", shown[2]);
    EXPECT_EQ("[Save Changes]|[Discard Changes]|[Continue Editing]", shown[3]);
    EXPECT_EQ(0u, headless->beeps().size());
    // The beep count goes from 0 to 1 across this call, so the sound comes from the refused leave
    // and not from showing the page.
    EXPECT_FALSE(home->becomeFore());
    EXPECT_EQ(page, fore());
    EXPECT_EQ(1u, headless->beeps().size());

    shelltest::findLink(window()->document(), "Continue Editing")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(0, home->completions);

    // Going back leaves the answer as it was (true here), and completes nothing.
    struct Case {
        const char* link;
        bool completes;
        bool answer;
    } cases[] = {{"Save Changes", true, true}, {"Discard Changes", true, false}, {"Continue Adding", false, true}};
    for (const Case& each : cases) {
        push(true);
        // The answer starts as the opposite of what a completing link must write. For "Save
        // Changes" the expression gives false and true is expected, for "Discard Changes" it gives
        // true and false is expected. "Continue Adding" does not complete, so it starts true and
        // must stay true. A link that forgot to write its answer would therefore fail.
        answer->setValue(!each.answer || !each.completes);
        // The home page's count runs on through the loop, so each pass compares with the count
        // just before its own click.
        const int before = home->completions;
        shelltest::findLink(window()->document(), each.link)->click();
        pump();
        EXPECT_EQ(home.get(), fore()) << each.link;
        EXPECT_EQ(each.completes, home->completions > before) << each.link;
        EXPECT_EQ(each.answer, answer->value()) << each.link;
    }
}

// The view and the deletion of definitions of the application's set.
class DataSourcePages : public shelltest::ApplicationDesk {
protected:
    // The set is fetched after start(), and the pointer is borrowed from the application, which
    // the base class owns; the tests must not release it.
    void SetUp() override
    {
        shelltest::ApplicationDesk::SetUp();
        start();
        set = application.dataSourceSet();
    }
    odbc::SignOn* add(odbc::SignOn::Type type, const char* name) { return shelltest::addDataSource(set, type, name); }
    // The page is passed as its own answer, since these tests look at the completion count and at
    // the stored results instead. A failed ASSERT in here ends just this helper, and the test that
    // called it runs on.
    void show(qv::Page* page)
    {
        ASSERT_TRUE(
            home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), page));
        pump();
    }

    odbc::SignOnSet* set = nullptr;
};

// A MySQL definition without key and certificate says so; the shared password shows as ten
// bullets; other types show no SSL rows.
TEST_F(DataSourcePages, TheViewShowsTheDefinitionButNotThePassword)
{
    show(ViewDataSourcePage::create(add(odbc::SignOn::MySQL, "Office")));
    // A table row comes out as one line with its cells joined by a bar, so label and value are
    // checked together, and comparing the whole document also proves that no further row is shown.
    EXPECT_EQ((Lines{"View Data Source", "Type:|MySQL", "Name:|Office", "Server:|db.example", "Database:|vanto",
                     "SSL Key:|No", "Mode:|Shared Authentication", "Prompt for:|Password only", "Shared Login:|office",
                     "Shared Password:|<9F><9F><9F><9F><9F><9F><9F><9F><9F><9F>"}),
              document());
    EXPECT_EQ((Lines{"Where am I"}), menus());
    // show() pushes on the home page, so the first view has to be left before the second one is
    // shown.
    ASSERT_TRUE(home->becomeFore());
    pump();
    show(ViewDataSourcePage::create(add(odbc::SignOn::ODBC, "Plain")));
    EXPECT_EQ((Lines{"View Data Source", "Type:|ODBC", "Name:|Plain", "ODBC Data Source:|VantoDSN",
                     "Mode:|Shared Authentication", "Prompt for:|Password only", "Shared Login:|office",
                     "Shared Password:|<9F><9F><9F><9F><9F><9F><9F><9F><9F><9F>"}),
              document());
}

// Deleting removes the definition from the set and from the key store; Cancel keeps it.
TEST_F(DataSourcePages, DeleteRemovesTheDefinition)
{
    // The second definition is there to show that the deletion takes out the one named and leaves
    // its neighbour.
    add(odbc::SignOn::ODBC, "Keep");
    odbc::SignOn* doomed = add(odbc::SignOn::SQLServer, "Doomed");
    show(DeleteDataSourcePage::create(doomed));
    // The question shows fewer rows than the view does: what identifies the definition, but
    // neither its mode nor its shared login.
    EXPECT_EQ(
        (Lines{"Delete Data Source?", "Type:|SQL Server", "Name:|Doomed", "Server:|db.example", "Database:|vanto"}),
        document());
    shelltest::findLink(menu("I would like to"), "Delete Data Source")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
    odbc::SignOn* found = nullptr;
    EXPECT_FALSE(application.dataSourceSet()->findByName("Doomed", found));
    // A set created afresh has to agree with the application's set, which shows that the deletion
    // reached the store and not just the objects in memory. "Keep" being found proves that the new
    // set did load something, without which the missing "Doomed" would mean nothing.
    com::Retained<odbc::SignOnSet> reloaded = odbc::SignOnSet::create();
    EXPECT_FALSE(reloaded->findByName("Doomed", found));
    EXPECT_TRUE(reloaded->findByName("Keep", found));
}

// The edit page's checks, in the order save makes them, with their exact messages.
TEST_F(DataSourcePages, TheEditPageChecksItsEntries)
{
    odbc::SignOn* existing = add(odbc::SignOn::MySQL, "Office");
    // Each row with a message has a single thing wrong, so the message tells which check stopped
    // it. The naming rules bind LocalDB alone: "9lives" and "my-base" are refused there, while SQL
    // Server takes "9-lives". A name of two spaces counts as blank. The last row clashes with the
    // "Office" added above.
    struct Case {
        int type;
        const char* name;
        const char* server;
        const char* database;
        const char* message;  // empty when saved
    } cases[] = {
        {odbc::SignOn::MySQL, "  ", "db", "vanto", "Name cannot be blank!"},
        {odbc::SignOn::MySQL, "New", " ", "vanto", "Server cannot be blank!"},
        {odbc::SignOn::MySQL, "New", "db", "  ", "Database cannot be blank!"},
        {odbc::SignOn::LocalDB, "Local1", "", "9lives", "Database name must start with a letter (A..Z or a..z)"},
        {odbc::SignOn::LocalDB, "Local2", "", "my-base",
         "Database name can only contain letters (A..Z or a..z), digits (0..9) or underscores (_)"},
        {odbc::SignOn::LocalDB, "Local3", "", "mysql", "mysql"},
        {odbc::SignOn::LocalDB, "Local4", "", "a_1", ""},
        {odbc::SignOn::SQLServer, "Server1", "db", "9-lives", ""},
        {odbc::SignOn::Firebird, "Bird", "", "/data/vanto.fdb", ""},
        {odbc::SignOn::MySQL, "Office", "db", "vanto", "Name already in use!  Please enter an different name."},
    };
    for (const Case& each : cases) {
        // A new answer per row, so that an object found in it afterwards was stored by this row's
        // save and not by an earlier one.
        com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
        // The page is filled and saved without being pushed, so save() has to work with no window
        // showing the page.
        EditDataSourcePage* page = EditDataSourcePage::createForAdd(each.type, stored);
        page->nameText().setString(each.name);
        page->serverText().setString(each.server);
        page->databaseText().setString(each.database);
        const bool saved = page->save();
        EXPECT_EQ(*each.message == 0, saved) << each.name << " " << page->attention().text();
        // For the database called "mysql" the test asks just that the message mentions the name;
        // the other messages are compared whole, the empty one of a successful save included.
        if (each.type == odbc::SignOn::LocalDB && std::string(each.message) == "mysql")
            EXPECT_NE(std::string::npos, std::string(page->attention().text()).find("mysql")) << each.name;
        else
            EXPECT_STREQ(each.message, page->attention().text()) << each.name;
        EXPECT_EQ(saved, stored->object() != nullptr) << each.name;
    }
    // An edited data source keeps its own name.
    EditDataSourcePage* edit = EditDataSourcePage::createForEdit(existing);
    edit->databaseText().setString("other");
    EXPECT_TRUE(edit->save());
    odbc::SignOn* found = nullptr;
    // The definition is looked up again by name, so the new database is seen through the
    // application's set and not through the page.
    ASSERT_TRUE(application.dataSourceSet()->findByName("Office", found));
    EXPECT_STREQ("other", found->database().text());
}

// A copy leaves the name, shared login and password empty; a LocalDB data source offers only
// "Single Sign-on" and starts at "Nothing".
TEST_F(DataSourcePages, ClonesAndLocalDefaults)
{
    odbc::SignOn* source = add(odbc::SignOn::SQLServer, "Office");
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    EditDataSourcePage* clone = EditDataSourcePage::createForClone(source, stored);
    // The three emptied entries are checked next to server, database and mode, which the copy does
    // carry over from its source.
    EXPECT_TRUE(clone->nameText().text().isEmpty());
    EXPECT_TRUE(clone->sharedLoginText().text().isEmpty());
    EXPECT_TRUE(clone->sharedPasswordText().text().isEmpty());
    EXPECT_STREQ("db.example", clone->serverText().text().text());
    EXPECT_STREQ("vanto", clone->databaseText().text().text());
    EXPECT_EQ(odbc::SignOn::SharedAuthentication, clone->modeValue().selectedValue());
    // SQL Server offers four modes, against the single one that the LocalDB page below has.
    EXPECT_EQ(4, clone->modeValue().itemCount());
    // A clone is a new definition, so the name of its source counts as taken. This differs from
    // editing, where a definition may keep the name it has.
    clone->nameText().setString("Office");
    EXPECT_FALSE(clone->save());
    EXPECT_STREQ("Name already in use!  Please enter an different name.", clone->attention().text());

    EditDataSourcePage* local = EditDataSourcePage::createForAdd(odbc::SignOn::LocalDB, stored);
    ASSERT_EQ(1, local->modeValue().itemCount());
    EXPECT_STREQ("Single Sign-on", local->modeValue().selectedText().text());
    EXPECT_STREQ("Nothing", local->promptValue().selectedText().text());
}

// Leaving with changes asks "Save Changes?"; the question keeps the fore until answered.
TEST_F(DataSourcePages, LeavingWithChangesAsks)
{
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    // Nothing is typed into the page, yet leaving it asks: a definition being added counts as
    // changed from the start.
    show(EditDataSourcePage::createForAdd(odbc::SignOn::MySQL, stored));
    EXPECT_EQ("Add Data Source", title());
    qv::Page* edit = fore();
    // This first attempt returns false because the question is put in front instead. The second
    // attempt, made from the question itself, is refused with a beep. The count of one below shows
    // that the first attempt was silent.
    EXPECT_FALSE(home->becomeFore());
    pump();
    EXPECT_EQ("Save Changes?", title());
    EXPECT_NE(std::string::npos, document()[3].find("[Continue Adding]"));
    EXPECT_FALSE(home->becomeFore());
    EXPECT_EQ(1u, headless->beeps().size());
    shelltest::findLink(window()->document(), "Continue Adding")->click();
    pump();
    EXPECT_EQ(edit, fore());
    // Saving from the question stores the definition; its entries must pass first.
    EXPECT_FALSE(home->becomeFore());
    pump();
    // The name is still blank, so the save fails its check and the person lands back on the edit
    // page with the message, not on the home page. The edit page lay under the question all the
    // while, which is why the saved pointer can still be compared.
    shelltest::findLink(window()->document(), "Save Changes")->click();
    pump();
    EXPECT_EQ(edit, fore());
    EXPECT_STREQ("Name cannot be blank!", static_cast<EditDataSourcePage*>(edit)->attention().text());
    static_cast<EditDataSourcePage*>(edit)->nameText().setString("Office");
    static_cast<EditDataSourcePage*>(edit)->serverText().setString("db");
    static_cast<EditDataSourcePage*>(edit)->databaseText().setString("vanto");
    // With valid entries the save from the page's own menu leaves at once, without asking the
    // question again.
    shelltest::findLink(menu("I would like to"), "Save Changes")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    ASSERT_TRUE(stored->object());
    EXPECT_STREQ("Office", stored->object()->name().text());
}

// A switch to a shared server login names the users it shuts out, read through the data source as
// saved, and the page stays until it is saved again; a save that switches nothing, a switch to a
// mode whose server checks the login, and a database that cannot be read name nobody.
TEST_F(DataSourcePages, ASwitchToASharedLoginNamesTheUsersItShutsOut)
{
    std::vector<std::string> asked;
    bool unreadable = false;
    // Replaces the reading of the users. It notes the name and the mode of the source it is given,
    // so the expected "Office Shared Authentication" proves that the definition already had its
    // new mode when the question was put. It refers to the two locals above, which have to outlive
    // the calls.
    application.shutOut = [&](odbc::SignOn& source) {
        asked.push_back(std::string(source.name().text()) + " " + odbc::SignOn::modeName(source.mode()));
        if (unreadable)
            throw e::Failure("Connection refused");
        return std::vector<com::String>{com::String("alice"), com::String("bob")};
    };
    odbc::SignOn* office = add(odbc::SignOn::MySQL, "Office");
    // Starts from a mode in which the server checks the login, so that choosing shared
    // authentication is a real switch.
    office->setMode(odbc::SignOn::ServerAuthentication);
    // One full round of editing: open, choose the mode, save, and let the messages run. The
    // returned page is used after the first round alone, where it stays in front; in the later
    // rounds it has already given way to the home page.
    auto edit = [&](odbc::SignOn::Mode mode) {
        EditDataSourcePage* page = EditDataSourcePage::createForEdit(office);
        show(page);
        page->modeValue().selectByValue(mode);
        page->saveChanges();
        pump();
        return page;
    };
    EditDataSourcePage* page = edit(odbc::SignOn::SharedAuthentication);
    EXPECT_EQ(asked, (std::vector<std::string>{"Office Shared Authentication"}));
    EXPECT_EQ(page, fore());
    EXPECT_STREQ("Saved. This data source leaves the check of a login to its Vanto password, so these Vanto users, "
                 "who have none, cannot sign in through it: \"alice\", \"bob\". Give each a password (\"Set "
                 "Password\" with \"Required?\" ticked), signed in through a data source that checks the login itself.",
                 page->attention().text());
    EXPECT_EQ(odbc::SignOn::SharedAuthentication, office->mode());
    // The mode was stored by the first save, so this second one switches nothing: nobody is asked
    // about, `asked` stays at one entry, and the page leaves.
    page->saveChanges();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(asked.size(), 1u);
    // The order matters. The first pass goes from shared to shared and switches nothing, the
    // second goes to server authentication, where the server checks the login. Neither asks, and
    // the second leaves the definition in the mode from which the last part can switch once more.
    for (const odbc::SignOn::Mode mode : {odbc::SignOn::SharedAuthentication, odbc::SignOn::ServerAuthentication}) {
        edit(mode);
        EXPECT_EQ(home.get(), fore()) << mode;
        EXPECT_EQ(asked.size(), 1u) << mode;
    }
    // Now the reading throws. The question was put, as the count of two shows, but the failure
    // does not keep the page open.
    unreadable = true;
    edit(odbc::SignOn::SharedAuthentication);
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(asked.size(), 2u);
}

// Closing the window with changes asks first; "Discard Changes" then goes on closing it.
TEST_F(DataSourcePages, DiscardingOnCloseClosesTheWindow)
{
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    show(EditDataSourcePage::createForAdd(odbc::SignOn::MySQL, stored));
    static_cast<EditDataSourcePage*>(fore())->nameText().setString("Office");
    // The close is held back by the question, so the window still exists when its title is read
    // next.
    window()->sendClose();
    pump();
    ASSERT_EQ("Save Changes?", title());
    shelltest::findLink(window()->document(), "Discard Changes")->click();
    pump();
    // The window may be gone altogether or be left as an object without a handle; either counts as
    // closed.
    EXPECT_TRUE(window() == nullptr || window()->handle() == 0);
    EXPECT_FALSE(stored->object());
}

// Enter checks each field and moves the focus through the form; the last field saves.
TEST_F(DataSourcePages, EnterMovesThroughTheForm)
{
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    show(EditDataSourcePage::createForAdd(odbc::SignOn::MySQL, stored));
    auto* page = static_cast<EditDataSourcePage*>(fore());
    // One press of Enter each: the text to enter, the message expected, and the field that must
    // have the focus afterwards. A refused entry names its own field as the next one, so the pairs
    // read as "wrong, stay" and then "right, move on".
    struct Step {
        qv::Edit* field;
        const char* text;
        const char* message;
        qv::Glyph* next;
    } steps[] = {
        {page->nameEdit(), "  ", "Name cannot be blank!", page->nameEdit()},
        {page->nameEdit(), "Office", "", page->serverEdit()},
        {page->serverEdit(), " ", "Server cannot be blank!", page->serverEdit()},
        {page->serverEdit(), "db", "", page->databaseEdit()},
        {page->databaseEdit(), "", "Database cannot be blank!", page->databaseEdit()},
        {page->databaseEdit(), "vanto", "", page->keyMenu()},
    };
    for (const Step& step : steps) {
        step.field->text().setString(step.text);
        step.field->returnPressed();
        pump();
        // A step without a message checks the focus only, since the attention text is not compared
        // for it.
        if (*step.message) {
            EXPECT_STREQ(step.message, page->attention().text()) << step.text;
        }
        EXPECT_TRUE(step.next->hasFocus()) << step.text;
    }
    // Shared authentication wants the shared login and password before the save.
    page->modeValue().selectByValue(odbc::SignOn::SharedAuthentication);
    // The menu's actions are called directly, first the change and then the Enter. With shared
    // authentication chosen, Enter on the prompt leads to the shared login instead of saving.
    page->modeMenu()->changed().call(page->modeMenu());
    page->modeMenu()->enter().call(page->modeMenu());
    EXPECT_TRUE(page->promptMenu()->hasFocus());
    page->promptMenu()->enter().call(page->promptMenu());
    EXPECT_TRUE(page->sharedLoginEdit()->hasFocus());
    // Both shared fields are left empty here. Enter still goes from the login to the password, and
    // from there it saves.
    page->sharedLoginEdit()->returnPressed();
    EXPECT_TRUE(page->sharedPasswordEdit()->hasFocus());
    page->sharedPasswordEdit()->returnPressed();
    pump();
    EXPECT_EQ(home.get(), fore());
    ASSERT_TRUE(stored->object());
    EXPECT_STREQ("vanto", stored->object()->database().text());

    // Without shared entries the prompt's Enter saves; Firebird needs no server; a LocalDB name
    // goes straight on to the database.
    com::Retained<EditDataSourcePage::Answer> bird = EditDataSourcePage::Answer::create(nullptr);
    show(EditDataSourcePage::createForAdd(odbc::SignOn::Firebird, bird));
    page = static_cast<EditDataSourcePage*>(fore());
    page->nameText().setString("Bird");
    // The server field is empty, which for MySQL stopped the focus above; for Firebird, Enter
    // moves on to the database.
    page->serverEdit()->returnPressed();
    EXPECT_TRUE(page->databaseEdit()->hasFocus());
    page->databaseText().setString("/data/vanto.fdb");
    page->promptMenu()->enter().call(page->promptMenu());
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_TRUE(bird->object());
    com::Retained<EditDataSourcePage::Answer> local = EditDataSourcePage::Answer::create(nullptr);
    show(EditDataSourcePage::createForAdd(odbc::SignOn::LocalDB, local));
    page = static_cast<EditDataSourcePage*>(fore());
    page->nameText().setString("Local");
    page->nameEdit()->returnPressed();
    EXPECT_TRUE(page->databaseEdit()->hasFocus());
    // A LocalDB page has no server field at all, so the accessor gives null and code that uses it
    // must check the type first.
    EXPECT_FALSE(page->serverEdit());
}

// Each link of the kind page gives its result; going back leaves MySQL.
TEST_F(DataSourcePages, TheKindPageAnswersPerLink)
{
    // The type alone cannot tell plain MySQL from the hosted kinds, since these all answer MySQL;
    // `hosted` separates them, with 0 for a source that is not hosted.
    struct Case {
        const char* link;
        int type;
        int hosted;
    } cases[] = {{"Add LocalDB (private MariaDB server) Data Source", odbc::SignOn::LocalDB, 0},
                 {"Add Microsoft Sql Server Data Source", odbc::SignOn::SQLServer, 0},
                 {"Add MySQL Data Source", odbc::SignOn::MySQL, 0},
                 {"Add Hosted Data Source", odbc::SignOn::MySQL, 1},
                 {"Add Hosted Data Source (Brisbane)", odbc::SignOn::MySQL, 2},
                 {"Add Hosted Data Source (Melbourne)", odbc::SignOn::MySQL, 3},
                 {"Add ODBC Data Source", odbc::SignOn::ODBC, 0},
                 {"Cancel", odbc::SignOn::MySQL, 0}};
    for (const Case& each : cases) {
        AddDataSourceTypePage::Result* result = AddDataSourceTypePage::Result::create();
        const int before = home->completions;
        show(AddDataSourceTypePage::create(result));
        // The link is looked for in the document first and then in the menu, so the table need not
        // say where each one sits.
        qv::Link* link = shelltest::findLink(window()->document(), each.link);
        if (!link)
            link = shelltest::findLink(menu("I would like to"), each.link);
        ASSERT_TRUE(link) << each.link;
        link->click();
        pump();
        EXPECT_EQ(home.get(), fore()) << each.link;
        EXPECT_EQ(each.type, result->type) << each.link;
        EXPECT_EQ(each.hosted, result->hostedKind) << each.link;
        // "Cancel" gives the same type and kind as the plain MySQL link, so the completion count
        // is what tells the two apart.
        EXPECT_EQ(std::string(each.link) != "Cancel", home->completions > before) << each.link;
    }
    // "Import Data Source" asks for the file; a cancelled dialog leaves the page as it was.
    shelltest::ChosenFiles files;
    // The answers serve the dialogs in order: the empty string stands for the cancelled one, the
    // path for the second.
    files.answers = {"", "/tmp/Office Data Source.xml"};
    AddDataSourceTypePage::Result* result = AddDataSourceTypePage::Result::create();
    show(AddDataSourceTypePage::create(result));
    qv::Page* kind = fore();
    shelltest::findLink(window()->document(), "Import Data Source")->click();
    pump();
    EXPECT_EQ(kind, fore());
    EXPECT_TRUE(result->importFile.isEmpty());
    shelltest::findLink(window()->document(), "Import Data Source")->click();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_STREQ("/tmp/Office Data Source.xml", result->importFile.text());
    // The cancelled dialog was noted too, which makes the second request index 1.
    ASSERT_EQ(2u, files.asked.size());
    EXPECT_EQ("Import Data Source from", files.asked[1].title);
    EXPECT_EQ("Data Source import (*.xml)|*.xml", files.asked[1].filter);
    EXPECT_EQ("xml", files.asked[1].extension);
}

// The replace question names the data source and the file, and answers by its two links.
TEST_F(DataSourcePages, TheReplaceQuestion)
{
    // The test does not make the file named here; the question just shows its path.
    show(ReplaceDataSourcePage::create(ReplaceDataSourcePage::Detail::create("Office", file::Path("/tmp/a.xml"))));
    EXPECT_EQ((Lines{"Replace?", "Replace existing Data Source from file?", "Data Source:|Office", "File:|/tmp/a.xml",
                     "[Yes, Replace]", "[No, Do not replace]"}),
              document());
    shelltest::findLink(window()->document(), "Yes, Replace")->click();
    pump();
    EXPECT_EQ(1, home->completions);
}

// A home of the test's own for the private LocalDB server, with an opener that only notes what
// it was asked to show.
struct LocalHome {
    LocalHome()
    {
        // A directory of its own for each run, so two runs at the same time do not meet in one
        // server's files.
        root = platform::system::mkdtemp("/tmp/vanto-localdb-XXXXXX").value();
        std::filesystem::create_directories(root + "/home/Documents");
        std::filesystem::create_directories(root + "/bin");
        // The XDG rules want the runtime directory open to its owner alone, hence 0700.
        platform::system::mkdir(root + "/run", 0700).check();
        // Programs that follow these variables now work below the temporary root and leave the
        // real home of whoever runs the tests untouched.
        environment.set("HOME", root + "/home")
            .set("XDG_DATA_HOME", root + "/home/.local/share")
            .set("XDG_CONFIG_HOME", root + "/home/.config")
            .set("XDG_RUNTIME_DIR", root + "/run")
            .set("XDG_DOCUMENTS_DIR", root + "/home/Documents");
        std::string opener = root + "/bin/xdg-open";
        FILE* file = std::fopen(opener.c_str(), "w");
        std::fputs("#!/bin/sh\nexit 0\n", file);
        std::fclose(file);
        // Without the execute bit the script would be passed over in the search of PATH, and the
        // system's own opener would be found.
        platform::system::chmod(opener, 0700).check();
        // The test's directory goes in front of the existing PATH: its opener wins, while tools
        // such as the mariadb client are still found.
        environment.set("PATH", root + "/bin:" + platform::system::environmentValue("PATH").value_or(""));
    }
    ~LocalHome()
    {
        // The server is released before its directory is removed. Members are destroyed after this
        // body, so the environment scope is still in place while the release runs.
        platform::LocalDbServer::releaseAll();
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw; a leftover
        // directory does not fail the test.
        std::filesystem::remove_all(root, ignored);
    }
    std::string root;
    testing_support::EnvironmentScope environment;
};

// The order of the bases counts. LocalHome comes before PageDesk and before the member
// `application`, so the environment points to the temporary root before either is constructed.
// Destruction runs the other way: desk and application go first, then the server is released, and
// the process goes last.
class LocalDBPages : public shelltest::GuiProcess, public LocalHome, public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        shelltest::PageDesk::SetUp();
        com::UUID identity;
        identity.generate();
        source.adopt(new odbc::SignOn(identity));
        source->setType(odbc::SignOn::LocalDB);
        source->setMode(odbc::SignOn::SingleSignOn);
        source->setPrompt(odbc::SignOn::Nothing);
        source->setName("Local");
        source->setDatabase("Pages");
        // Both paths follow from the definition's database, so this call comes after setDatabase()
        // and has to be repeated when a test changes the name.
        source->localDBFiles(dataFile, logFile);
    }
    // Joins the enabled links in the order of the list here, not of the page. A link that is
    // missing and one that is greyed are both left out, so the two look the same in the result.
    std::string enabledLinks()
    {
        std::string links;
        for (const char* text : {"Create Database", "Backup Database", "Restore Database", "Delete Database"})
            if (qv::Link* link = shelltest::findLink(window()->document(), text); link && link->isEnabled())
                links += std::string(links.empty() ? "" : ", ") + text;
        return links;
    }
    // Finds a link of the page, not of the menu or the lightbox; those are clicked through
    // findLink directly.
    void click(const char* text)
    {
        qv::Link* link = shelltest::findLink(window()->document(), text);
        ASSERT_TRUE(link) << text;
        link->click();
        pump();
    }
    // Runs the SQL through the command line client, so the result does not depend on the code
    // under test. -N and -B drop the column names and the table frame: a count of zero comes back
    // as "0" and a newline. --no-defaults keeps the option files of the machine out of it.
    std::string onServer(const char* sql)
    {
        return testing_support::runTool({"mariadb", "--no-defaults", "-S",
                                         platform::LocalDbServer::places(odbc::SignOn::localDBInstance()).socket, "-u",
                                         platform::LocalDbServer::userName(), "-N", "-B", "-e", sql})
            .output;
    }
    // Without an argument the same name asks whether the server has the database "Pages", whatever
    // the files on disk say.
    bool onServer()
    {
        platform::CapturedRun run = testing_support::runTool(
            {"mariadb", "--no-defaults", "-S", platform::LocalDbServer::places(odbc::SignOn::localDBInstance()).socket,
             "-u", platform::LocalDbServer::userName(), "-N", "-B", "-e", "show databases like 'Pages'"});
        return run.output.find("Pages") != std::string::npos;
    }

    void run();

    shelltest::TestApplication application;
    com::Retained<odbc::SignOn> source;
    file::Path dataFile, logFile;
};

TEST_F(LocalDBPages, CreateBackupRestoreAndDelete)
{
    // The steps live in run() so that an exception from any of them is caught in one place and
    // reported with its trace text. An ASSERT in run() ends that function, which is the whole
    // test.
    try {
        run();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().cString();
    }
}

void LocalDBPages::run()
{
    // Answers the file dialogs from here to the end of the run and records what each one asked
    // for. The answers are set anew before each restore.
    shelltest::ChosenFiles files;
    com::Retained<ViewLocalDBPage> view = ViewLocalDBPage::create(source, false);
    ASSERT_TRUE(home->pushPage(view));
    pump();
    EXPECT_EQ("View Data Source", title());
    Lines shown = document();
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ("Type:|LocalDB", shown[1]);
    EXPECT_EQ("LocalDB Files", shown[4]);
    EXPECT_EQ(std::string("Data file:|") + dataFile.text(), shown[5]);
    // Before the database exists a restore may make it; what needs the database says why it is
    // greyed.
    EXPECT_EQ("Create Database, Restore Database", enabledLinks());
    EXPECT_EQ("There is no database to back up yet: create it or restore a backup first",
              std::string(shelltest::findLink(window()->document(), "Backup Database")->tip().cString()));
    EXPECT_EQ("There is no database to delete",
              std::string(shelltest::findLink(window()->document(), "Delete Database")->tip().cString()));

    click("Create Database");
    EXPECT_EQ("Create LocalDB Database", title());
    EXPECT_EQ((Lines{"[Cancel]"}), shelltest::textLines(menu("I would like to...")));
    // The work runs on the page's thread, so the result can be checked only after the wait. On
    // success the page goes back to the view by itself; when another page is in front, its title
    // and third line go into the failure message.
    waitForThread(process);
    ASSERT_EQ(view.get(), fore()) << title() << "\n" << (document().size() > 2 ? document()[2] : "");
    EXPECT_TRUE(dataFile.fileExists());
    EXPECT_TRUE(onServer());
    EXPECT_EQ("Backup Database, Restore Database, Delete Database", enabledLinks());
    // Who was signed in when the backup was made is not so once it is restored.
    onServer("create table Pages.Session (id int); insert into Pages.Session values (1)");

    click("Backup Database");
    EXPECT_EQ("Backup LocalDB Database", title());
    waitForThread(process);
    ASSERT_EQ(view.get(), fore()) << title();
    std::string backups = root + "/home/Documents/" + com::Application::name() + " backups";
    ASSERT_TRUE(std::filesystem::exists(backups));
    // One file after the first backup and two after the second: a backup that overwrote the
    // earlier one would leave the count at one.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(backups), {}));

    // Started away from the view (as the home page's link does), the backup's page stays once the
    // file is made and names it, with a link to its folder; a second backup within the same
    // second of the stamp takes the next number.
    LocalDBWorkPage* told = BackupLocalDBPage::create(source);
    // Set before the page is pushed, as the work starts from there. Without it the page returns to
    // the view when the work is done, as it did just above.
    told->setTellsWhere(true);
    ASSERT_TRUE(view->pushPage(told));
    pump();
    waitForThread(process);
    ASSERT_EQ(static_cast<qv::Page*>(told), fore()) << title();
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(backups), {}));
    // Copied, because the page is left a few lines further on while the path is needed for each
    // restore from here to the end.
    const std::string made = told->made().native();
    ASSERT_TRUE(std::filesystem::exists(made));
    // rfind() with position 0 gives 0 just when the text starts with the prefix. The rest of the
    // name holds the time of the backup, which the test cannot know.
    EXPECT_EQ(0u, told->made().native().rfind(backups + "/" + com::Application::name() + " backup (Pages) at ", 0));
    EXPECT_EQ((Lines{"Backup LocalDB Database", "The database was backed up to " + told->made().native(),
                     "[Open the folder]"}),
              document());
    EXPECT_EQ((Lines{"[Go back]"}), shelltest::textLines(menu("I would like to...")));
    // This runs the opener script that the fixture put in front of PATH, so no file manager
    // appears.
    shelltest::findLink(window()->document(), "Open the folder")->click();
    pump();
    shelltest::findLink(menu("I would like to..."), "Go back")->click();
    pump();
    ASSERT_EQ(view.get(), fore()) << title();

    // A cancelled dialog does nothing; a file that is no backup fails with the two lines before
    // anything is asked.
    files.answers = {""};
    click("Restore Database");
    EXPECT_EQ(view.get(), fore());
    // The first dialog of the whole run: neither creating nor backing up asked for a file.
    ASSERT_EQ(1u, files.asked.size());
    EXPECT_EQ("Restore database from", files.asked[0].title);
    EXPECT_EQ("Local DB backup (*.bak)|*.bak", files.asked[0].filter);
    EXPECT_EQ("bak", files.asked[0].extension);
    // The name has the ending the dialog filters for, so it must be the content that gives the
    // file away.
    const std::string restoreFrom = root + "/not a backup.bak";
    files.answers = {restoreFrom};
    std::FILE* bad = std::fopen(restoreFrom.c_str(), "w");
    std::fputs("nothing", bad);
    std::fclose(bad);
    click("Restore Database");
    // No lightbox means that the file was read before the question, so nobody is asked to confirm
    // a restore that cannot work.
    EXPECT_FALSE(controller()->lightbox());
    shown = document();
    std::string all;
    for (const std::string& line : shown)
        all += line + "\n";
    // The lines are joined first, so the search also proves that the two stand next to each other
    // and in this order.
    EXPECT_NE(std::string::npos, all.find("Could not restore LocalDB database\n - Restore from: " + restoreFrom))
        << all;
    ASSERT_TRUE(view->becomeFore());
    pump();
    // The backup made above, chosen in the dialog, is named with its date in a question, and
    // "No, Keep Database" keeps the database as it is (a table made since the backup stays).
    const std::string since = "create table Pages.MadeSinceTheBackup (id int)";
    testing_support::runTool({"mariadb", "--no-defaults", "-S",
                              platform::LocalDbServer::places(odbc::SignOn::localDBInstance()).socket, "-u",
                              platform::LocalDbServer::userName(), "-e", since});
    // The marker table tells the two states apart: present means the live database was kept,
    // absent means the backup has replaced it.
    auto tableSinceTheBackup = [] {
        return testing_support::runTool({"mariadb", "--no-defaults", "-S",
                                         platform::LocalDbServer::places(odbc::SignOn::localDBInstance()).socket, "-u",
                                         platform::LocalDbServer::userName(), "-N", "-B", "-e",
                                         "show tables from Pages like 'MadeSinceTheBackup'"})
                   .output.find("MadeSinceTheBackup") != std::string::npos;
    };
    // Checked before the restore is tried, or its absence at the end could come from a table that
    // was never made.
    ASSERT_TRUE(tableSinceTheBackup());
    files.answers = {made};
    click("Restore Database");
    ASSERT_TRUE(controller()->lightbox());
    Lines question = shelltest::textLines(window()->pageManager()->lightbox());
    ASSERT_EQ(5u, question.size()) << testing::PrintToString(question);
    EXPECT_EQ("Restore Database?", question[0]);
    EXPECT_EQ(0u,
              question[1].rfind("Every record of the database Pages is replaced by the backup of Pages made on ", 0))
        << question[1];
    EXPECT_EQ("Backup file: " + made, question[2]);
    // The brackets enclose the link itself. In the first answer just the word "Restore" can be
    // clicked, which is the text the later steps look for.
    EXPECT_EQ((Lines{"Yes, [Restore] Database", "[No, Keep Database]"}), Lines(question.begin() + 3, question.end()));
    shelltest::findLink(window()->pageManager()->lightbox(), "No, Keep Database")->click();
    pump();
    EXPECT_EQ(view.get(), fore());
    EXPECT_TRUE(tableSinceTheBackup());
    // Whoever is signed in to the database is named first; a database that cannot tell says so.
    struct SignedIn {
        std::function<std::vector<com::String>(odbc::SignOn&)> answer;
        const char* line;
    };
    // The first answer gives two people, who appear in one sentence separated by a comma. The
    // second throws a failure of two lines, of which the question shows the first and leaves out
    // the one with the function.
    const SignedIn cases[] = {
        {[](odbc::SignOn&) {
             return std::vector<com::String>{"kim since 02/01/2027 09:00:00", "ann since 03/01/2027 10:15:00"};
         },
         "Signed in to it now: kim since 02/01/2027 09:00:00, ann since 03/01/2027 10:15:00. The restore ends "
         "their login sessions, and what they have not saved is lost."},
        {[](odbc::SignOn&) -> std::vector<com::String> {
             e::Failure failure("Table 'Pages.Session' doesn't exist");
             failure.add(" - Function: select");
             throw failure;
         },
         "Who is signed in to it could not be read: Table 'Pages.Session' doesn't exist"},
    };
    for (const SignedIn& one : cases) {
        application.signedIn = one.answer;
        files.answers = {made};
        click("Restore Database");
        ASSERT_TRUE(controller()->lightbox());
        Lines asked = shelltest::textLines(window()->pageManager()->lightbox());
        // The line about who is signed in comes in at index 2, so there are six lines instead of
        // five and the backup file moves from index 2 to 3.
        ASSERT_EQ(6u, asked.size()) << testing::PrintToString(asked);
        EXPECT_EQ(question[1], asked[1]);
        EXPECT_EQ(one.line, asked[2]);
        EXPECT_EQ("Backup file: " + made, asked[3]);
        shelltest::findLink(window()->pageManager()->lightbox(), "No, Keep Database")->click();
        pump();
    }
    // Taken away again so that the restores below ask without the extra line.
    application.signedIn = nullptr;
    // "Restore" replaces it, and the page says what it restored until the person goes back.
    application.sessions = {"Session"};
    files.answers = {made};
    click("Restore Database");
    shelltest::findLink(window()->pageManager()->lightbox(), "Restore")->click();
    pump();
    EXPECT_EQ("Restore LocalDB Database", title());
    waitForThread(process);
    shown = document();
    ASSERT_EQ(3u, shown.size()) << testing::PrintToString(shown);
    EXPECT_EQ("Restore LocalDB Database", shown[0]);
    EXPECT_EQ(0u, shown[1].rfind("The database Pages was restored from the backup of Pages made on ", 0)) << shown[1];
    // Both texts are cut at "the backup of" and compared from there, so the result has to give the
    // same date as the question without the test knowing that date.
    EXPECT_EQ(question[1].substr(question[1].find("the backup of")), shown[1].substr(shown[1].find("the backup of")));
    EXPECT_EQ("Backup file: " + made, shown[2]);
    EXPECT_TRUE(onServer());
    EXPECT_FALSE(tableSinceTheBackup());
    // The backup holds the one row inserted before it was made, so a plain restore would count 1.
    // The table is listed in application.sessions and comes out empty.
    EXPECT_EQ("0\n", onServer("select count(*) from Pages.Session"));
    shelltest::findLink(menu("I would like to..."), "Go back")->click();
    pump();
    ASSERT_EQ(view.get(), fore()) << title();

    // "No, Keep Database" keeps both; "Delete" drops the database, then deletes the files.
    click("Delete Database");
    ASSERT_TRUE(controller()->lightbox());
    // The refusal is tried first, while there is still a database to keep; both the file and the
    // server are checked, as a deletion touches both.
    shelltest::findLink(window()->pageManager()->lightbox(), "No, Keep Database")->click();
    pump();
    EXPECT_TRUE(dataFile.fileExists());
    EXPECT_TRUE(onServer());
    click("Delete Database");
    shelltest::findLink(window()->pageManager()->lightbox(), "Delete")->click();
    pump();
    EXPECT_FALSE(dataFile.fileExists());
    EXPECT_FALSE(logFile.fileExists());
    EXPECT_FALSE(onServer());
    // The same links as before the database was made, so the view has followed the deletion
    // without being opened again.
    EXPECT_EQ("Create Database, Restore Database", enabledLinks());

    // With no database the backup makes one, and the question says so.
    files.answers = {made};
    click("Restore Database");
    ASSERT_TRUE(controller()->lightbox());
    question = shelltest::textLines(window()->pageManager()->lightbox());
    // Five lines again, but the refusing link reads differently, as there is no database to keep.
    ASSERT_EQ(5u, question.size()) << testing::PrintToString(question);
    EXPECT_EQ(0u, question[1].rfind("The database Pages is made from the backup of Pages made on ", 0)) << question[1];
    EXPECT_EQ("[No, Do Not Restore]", question[4]);
    shelltest::findLink(window()->pageManager()->lightbox(), "Restore")->click();
    pump();
    waitForThread(process);
    // A restore page stays in front with its result, so the view comes back only through this
    // link.
    shelltest::findLink(menu("I would like to..."), "Go back")->click();
    pump();
    ASSERT_EQ(view.get(), fore()) << title();
    EXPECT_TRUE(dataFile.fileExists());
    EXPECT_TRUE(onServer());
    EXPECT_EQ("Backup Database, Restore Database, Delete Database", enabledLinks());
}

// Opened to move on, the view of an existing database ends its process at once.
TEST_F(LocalDBPages, TheMoveOnViewEndsWhenTheDatabaseExists)
{
    // An empty file in the right place is enough: the view takes the database as existing without
    // a server having made it.
    std::filesystem::create_directories(std::filesystem::path(dataFile.text()).parent_path());
    std::FILE* file = std::fopen(dataFile.text(), "w");
    std::fclose(file);
    // The second argument asks the view to move on. The completion count of one below shows that
    // it ended by completing and not just by going back.
    ASSERT_TRUE(home->pushPageForAnswer(ViewLocalDBPage::create(source, true),
                                        qv::Page::Completion(home.get(), &shelltest::HomePage::completed), source));
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
}

// A drop that fails (here the name of one of the server's own databases) leaves both files; with
// no LocalDB data source in use there is nothing to back up.
TEST_F(LocalDBPages, AFailedDropKeepsBothFiles)
{
    source->setDatabase("mysql");
    // Asked again because the name has changed; the paths from SetUp() belong to "Pages".
    source->localDBFiles(dataFile, logFile);
    for (const file::Path* each : {&dataFile, &logFile}) {
        std::FILE* file = std::fopen(each->text(), "w");
        ASSERT_TRUE(file);
        std::fclose(file);
    }
    // Called directly on a page that was not pushed, so the failure arrives as an exception. The
    // files are deleted after the drop, which is why a drop that throws leaves them in place.
    EXPECT_THROW(ViewLocalDBPage::create(source, false)->deleteDatabase(), com::Exception);
    EXPECT_TRUE(dataFile.fileExists());
    EXPECT_TRUE(logFile.fileExists());
    // The fixture builds its source but does not connect the application through it, so the call
    // finds no LocalDB in use and the home page stays in front.
    application.startBackupLocalDB(home);
    pump();
    EXPECT_EQ(home.get(), fore());
}

}  // namespace
