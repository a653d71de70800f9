// The subcontractor pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: the list with its picker, the picker page's answers, the editor with its remark and the
// duplicate name it refuses, the view's links under the training organisation's rights, and the
// delete. The editor is held against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew, to
// be looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "People/PeoplePages.h"
#include "People/SubcontractorPages.h"
#include "RowPagesTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "toolkit/qvLink.h"

using namespace peopletest;

namespace subcontractorpagestest {

// Rows the tests start from are written by plain SQL through subcontractor(), so they don't depend
// on the editor being tested, while fillAndSave() goes through the editor as a user would. Each
// test runs under the server parameters bound to this fixture at the end, and reads results back
// from the page text, from the tables or from both.
class SubcontractorPagesServer : public RowPagesServer {
protected:
    // The tests use the returned number as the new row's identity. Both texts go between SQL
    // quotes as they stand, so they must hold no apostrophe. The ABN is stored exactly as given,
    // without the grouping that a save in the editor applies.
    int subcontractor(const std::string& name, const std::string& abn)
    {
        return insert(schema::table::Subcontractor, {{"name", "'" + name + "'"}, {"abn", "'" + abn + "'"}});
    }
    // Types into the editor and saves it.
    void fillAndSave(EditSubcontractorPage& editor, const char* name, const char* abn)
    {
        // One test calls this twice on the same editor and expects the second name alone to be
        // stored, so type() has to replace what the entry held, not append to it.
        type(editor.nameEntry, name);
        type(editor.abnEntry, abn);
        control('S');
    }
};

TEST_P(SubcontractorPagesServer, TheListShowsEverySubcontractorWithItsAbnAndItsPickerFiltersOrOpens)
{
    // Zeta goes in before Acme, so the order expected below can only come from the list's sort by
    // name, not from the order of insertion.
    const int zeta = subcontractor("Zeta Training", "51824753556");
    subcontractor("Acme Skills", "53004085616");
    ManageSubcontractoresPage& list = showPage(ManageSubcontractoresPage::create());
    const std::vector<std::string> lines = document();
    // The ABNs appear just as they were inserted, 53004085616 without spaces: the list doesn't
    // regroup the digits when it shows them.
    EXPECT_EQ((std::vector<std::string>{"Subcontractors", "Search for", "Subcontractor:|", "Subcontractors", "Name|ABN",
                                        "Acme Skills|53004085616", "Zeta Training|51824753556"}),
              lines);

    // Text is put in, the change is announced, and advanceFrom() then acts on it. No suggestion
    // was chosen, so the page has only words to go by: it stays in front and its grid narrows to
    // the one matching row.
    list.picker().editText().setString(com::String("Zet"));
    list.picker().textChanged();
    list.advanceFrom(&list.picker());
    pump();
    ASSERT_EQ(&list, fore());
    EXPECT_EQ(1u, listed(list.grid().query).size());
    EXPECT_FALSE(mentions(document(), "Acme")) << ::testing::PrintToString(document());

    // With an identity chosen instead of typed words, the same advanceFrom() call leaves the list
    // and opens that subcontractor's view.
    list.picker().suggestionChosen(zeta);
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewSubcontractorPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    // The view is tied to its row twice: detail() hands back the name, and the page identity
    // carries the number of the row.
    com::String detail;
    view->detail(detail);
    EXPECT_STREQ("Zeta Training", detail.cString());
    EXPECT_EQ(zeta, dynamic_cast<var::Identity*>(view->pageIdentity())->identity());
}

TEST_P(SubcontractorPagesServer, ThePickerCompletesWithTheChosenOrTheAddedRowAndCancelLeavesTheHolder)
{
    const int acme = subcontractor("Acme Skills", "53004085616");
    subcontractor("Zeta Training", "51824753556");
    // The trace prints only the number of the way, counted from 0, so a failure marked 3 belongs
    // to Added.
    enum { Typed, Chosen, Selected, Added, Cancelled };
    for (int way : {Typed, Chosen, Selected, Added, Cancelled}) {
        SCOPED_TRACE(way);
        // The holder is shared with the picker, which writes the outcome into it. It starts at 0,
        // meaning nothing picked, and is made anew for each way so that one outcome can't pass for
        // the next.
        com::Retained<var::Identity> holder = var::Identity::create(0);
        // The count of completions runs on through the loop, so each way is measured against its
        // own starting value.
        const int before = completed();
        SelectSubcontractorPage& picker = showPage(SelectSubcontractorPage::create(holder, com::String()));
        int expected = 0;
        switch (way) {
        case Typed:
            // Lower case "zet" has to find "Zeta Training". Filtering completes nothing, so
            // expected stays 0.
            picker.picker().editText().setString(com::String("zet"));
            picker.picker().textChanged();
            picker.advanceFrom(&picker.picker());
            pump();
            EXPECT_EQ(&picker, fore());
            EXPECT_EQ(1u, listed(picker.grid().query).size());
            break;
        case Chosen:
            picker.picker().suggestionChosen(acme);
            picker.advanceFrom(&picker.picker());
            pump();
            expected = acme;
            break;
        case Selected:
            // Opening a grid record inside the picker answers the picker with that row; no view is
            // opened.
            picker.grid().openRecord(var::Identity::create(acme));
            pump();
            expected = acme;
            break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditSubcontractorPage*>(fore());
            ASSERT_NE(nullptr, editor);
            // The ABN is left blank, which the editor accepts. The save alone must also finish the
            // picker behind it, as no further click follows.
            fillAndSave(*editor, "New Provider", "");
            // The page created this row, so the test learns its identity from the table, by the
            // name just typed.
            expected = std::stoi(single("select [_identity] from [Subcontractor] where [name] = 'New Provider'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        // A way that yields an identity must complete exactly once, and one that yields none must
        // not complete at all. With 2 completions before, Chosen expects 3 and Cancelled still 2.
        EXPECT_EQ(before + (expected != 0 ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }
}

TEST_P(SubcontractorPagesServer, TheEditorRemarksOnTheAbnAndRefusesADuplicateName)
{
    subcontractor("Acme Skills", "53004085616");
    ManageSubcontractoresPage& list = showPage(ManageSubcontractoresPage::create());
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditSubcontractorPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(
        (std::vector<std::string>{"Add Subcontractor", "Name*:||ABN:| only used in Victorian AVETMISS reporting "}),
        document());
    // The drawing is compared before anything is typed, while the entries are still empty.
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "subcontractor-editor.png",
                                                   "source/People/tests/data"));
    // The ABN differs from the existing row's, so the name is the only thing that collides.
    fillAndSave(*editor, "Acme Skills", "51824753556");
    // Said at the name, and the page stays.
    ASSERT_EQ(editor, fore());
    qv::Body* attention = shelltest::sideMenu(window(), "Attention");
    ASSERT_NE(nullptr, attention);
    EXPECT_EQ(shelltest::textLines(attention),
              (std::vector<std::string>{"Name \"Acme Skills\" is already used: another Subcontractor holds "
                                        "\"Acme Skills\""}));
    // The refused save must have written nothing: the one row is the one inserted at the start.
    EXPECT_EQ("1", single("select count(*) from [Subcontractor]"));
    // The same editor is used again after the refusal. With a free name it saves and gives way to
    // the list it was opened from.
    fillAndSave(*editor, "Acme Skills Two", "51824753556");
    EXPECT_EQ(&list, fore()) << ::testing::PrintToString(document());
    // The editor groups the digits before storing them: 51824753556 becomes 51 824 753 556, two
    // digits and then three groups of three.
    EXPECT_EQ("51 824 753 556", single("select [abn] from [Subcontractor] where [name] = 'Acme Skills Two'"));
}

TEST_P(SubcontractorPagesServer, TheViewsLinksFollowTheTrainingOrganisationRights)
{
    const int acme = subcontractor("Acme Skills", "53004085616");
    ViewSubcontractorPage& view = showPage(ViewSubcontractorPage::create(var::Identity::create(acme)));
    EXPECT_EQ((std::vector<std::string>{"Subcontractor", "Name:|Acme Skills|ABN:|53004085616"}), document());
    // Square brackets in the menu text mark a link that can be followed. The greyed form, checked
    // further down, is the same words without them.
    EXPECT_TRUE(has(menuLines(), "[Edit Subcontractor]")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(has(menuLines(), "[Delete Subcontractor]"));
    EXPECT_TRUE(mentions(menuLines(), "Print Subcontractor"));
    // The table keeps no archived flag.
    EXPECT_FALSE(mentions(menuLines(), "Archived?"));
    click("Edit Subcontractor");
    auto* editor = dynamic_cast<EditSubcontractorPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(acme, editor->row.identity());
    // Discarding leaves the editor without saving, and the view that opened it comes back to the
    // front.
    editor->discard();
    pump();
    EXPECT_EQ(&view, fore());

    // Viewing but not editing training organisations: both links greyed.
    PermissionTables::Rows rows;
    rows.entry.push_back({schema::item::Entry_trainingOrganisation, 1, Permission::Deny, Permission::Deny,
                          Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    // The view is opened again after the rights were resolved, so that its menu is built under
    // them.
    showPage(ViewSubcontractorPage::create(var::Identity::create(acme)));
    EXPECT_TRUE(has(menuLines(), "Edit Subcontractor")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(has(menuLines(), "Delete Subcontractor"));
    ManageSubcontractoresPage& list = showPage(ManageSubcontractoresPage::create());
    // The refusal must not rest on the greyed links alone: following the delete link from the grid
    // throws as well.
    EXPECT_THROW(viewtest::followGridLink(list.grid(), fabrication::GridLinkRights::Delete, acme), e::AccessDenied);
    EXPECT_EQ(0, list.grid().linkRights().view);
}

TEST_P(SubcontractorPagesServer, ADeleteIsRefusedWhileAModuleEnrolmentNamesItAndOtherwiseClosesTheView)
{
    const int used = subcontractor("Acme Skills", "53004085616");
    // This reference is the only difference between the two subcontractors that matters for the
    // delete; both go through the same steps below.
    insert(schema::table::ModuleEnrolment, {{"subcontractor", std::to_string(used)}});
    const int free = subcontractor("Zeta Training", "51824753556");
    for (int each : {used, free}) {
        SCOPED_TRACE(each);
        ViewSubcontractorPage& view = showPage(ViewSubcontractorPage::create(var::Identity::create(each)));
        click("Delete Subcontractor");
        ASSERT_NE(nullptr, dynamic_cast<DeleteSubcontractorPage*>(fore()));
        EXPECT_TRUE(mentions(document(), "ABN:|")) << ::testing::PrintToString(document());
        click("Confirm Delete");
        // The outcome is read from the table, so it doesn't depend on what the page says about it.
        const std::string left =
            single("select count(*) from [Subcontractor] where [_identity] = " + std::to_string(each));
        if (each == used) {
            EXPECT_TRUE(mentions(document(), "Record in use by ")) << ::testing::PrintToString(document());
            EXPECT_EQ("1", left);
        } else {
            // After a delete neither the confirmation nor the view may be in front, as the view
            // would show a row that no longer exists.
            EXPECT_NE(&view, fore());
            EXPECT_EQ(nullptr, dynamic_cast<DeleteSubcontractorPage*>(fore()));
            EXPECT_EQ("0", left);
        }
    }
}

// Cases whose text or drawing is the same on every server: run on one.
class SubcontractorPagesMariaDB : public SubcontractorPagesServer {};

// SQL Server and Firebird run nowhere here: the list's select as they would get it.
TEST_P(SubcontractorPagesMariaDB, TheListsSelectAsSqlServerAndFirebirdReadIt)
{
    // The query is used on its own, without a page, with the name column handed over as its sort.
    SubcontractorListQuery query;
    const std::string sql = selectForEveryProduct(query, &query.byName);
    EXPECT_NE(std::string::npos, sql.find("[Subcontractor].[abn]")) << sql;
    // The sort must be the very end of the text. The clause is 32 characters long, so in a select
    // of 100 it has to start at 68; if it were absent, rfind would give npos and the comparison
    // would fail.
    EXPECT_EQ(sql.size() - std::string(" order by [Subcontractor].[name]").size(),
              sql.rfind(" order by [Subcontractor].[name]"))
        << sql;
}

// Googletest runs a TEST_P only for a suite that is given parameters, so a new fixture needs such
// a line too. Deriving a fixture brings along its helpers, not its tests.
ODBC_ON_BOTH_SERVERS(SubcontractorPagesServer);
ODBC_ON_MARIADB(SubcontractorPagesMariaDB);

}  // namespace subcontractorpagestest
