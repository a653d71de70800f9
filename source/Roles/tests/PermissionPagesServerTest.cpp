// The four permission pages on real servers: their rows on a database without rules, adding from
// each kind of row through the role selection page and the lightbox, the move links and moves,
// editing and deleting with the lightboxes' texts, each change read back with SQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PermissionTestSupport.h"
#include "Roles/PermissionPages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"
#include "ShellPageSupport.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfChoice.h"
#include "toolkit/qvPageManager.h"

namespace permissionpagestest {

using rolestest::Lines;
using EntryRow = ManageEntryPermissionsPage::Permission;

const char* const NextSignIn = "A change here counts for each User from their next sign-in: whoever is signed in now "
                               "keeps the rights they signed in with until they sign in again.";

const Lines OnlyAdd = {"[Add Permission]", "(Edit Permission)", "(Move Permission Up)", "(Move Permission Down)",
                       "(Delete Permission)"};

class PermissionPagesServer : public rolestest::RolesServer {
protected:
    void SetUp() override
    {
        RolesServer::SetUp();
        if (HasFatalFailure())
            return;
        clerk = role("Clerk");
        trainer = role("Trainer");
    }
    Lines document() const { return rolestest::dump(window()->document()); }
    qv::Body* box() const { return window()->pageManager()->lightbox(); }
    Lines boxLines() const { return rolestest::dump(box()); }
    Lines attention() const
    {
        qv::Body* panel = shelltest::sideMenu(window(), "Attention");
        return panel ? rolestest::dump(panel) : Lines();
    }
    template <class Page>
    Page* showPage()
    {
        Page* page = Page::create();
        show(page);
        return page;
    }
    // The rows of the grid after the heading, as text.
    // The rows below the title, the note on when a change counts and the grid's heading.
    static Lines gridRows(const Lines& shown)
    {
        Lines rows;
        for (size_t i = 3; i < shown.size(); ++i)
            rows.push_back(shown[i]);
        return rows;
    }
    // An entry rule of the role written directly: its rights in the order add, edit, drop, view.
    int entryRule(framework::ModelOfChoiceItem* entry, int role, int sequence)
    {
        return insert(schema::table::EntryPermission,
                      {{"entry", std::to_string(entry->identity())},
                       {"role", std::to_string(role)},
                       {"sequence", std::to_string(sequence)},
                       {"add", allow()},
                       {"edit", allow()},
                       {"drop", allow()},
                       {"view", allow()}});
    }
    int defaultRule(int role, int sequence)
    {
        return insert(schema::table::DefaultEntryPermission,
                      {{"role", std::to_string(role)},
                       {"sequence", std::to_string(sequence)},
                       {"add", allow()},
                       {"edit", allow()},
                       {"drop", allow()},
                       {"view", allow()}});
    }
    static std::string allow() { return std::to_string(CHOICE(Permission, allow)->identity()); }
    // The sequence numbers of a table's rules by identity: "identity:sequence ...".
    std::string sequences(const std::string& table)
    {
        std::string rows = other("select [_identity], [sequence] from [" + table + "] order by [_identity]");
        for (char& c : rows)
            c = c == '\n' ? ' ' : (c == '\t' || c == '|') ? ':' : c;
        while (!rows.empty() && rows.back() == ' ')
            rows.pop_back();
        return rows;
    }
    // Starts an add from the row the predicate takes and chooses the role: the edit lightbox.
    template <class Page>
    typename Page::Grid& startAdd(Page& page, const std::function<bool(const typename Page::Permission&)>& row,
                                  int role)
    {
        EXPECT_TRUE(rolestest::selectRow(page.grid(), row));
        page.grid().addRule();
        pump();
        auto* select = dynamic_cast<SelectRolePage*>(fore());
        EXPECT_NE(nullptr, select);
        if (select != nullptr) {
            EXPECT_EQ("Add Permission to Role", std::string(window()->document()->title().cString()));
            select->choose(*rolestest::setOf({role}));
            pump();
        }
        return page.grid();
    }

    int clerk = 0, trainer = 0;
};

// Without rules: the defaults' placeholder, then an item row each, by the captions as the schema
// stores them, byte by byte (an upper-case letter before a lower-case one, a brace template after
// both); on every row only Add is enabled.
TEST_P(PermissionPagesServer, ADatabaseWithoutRules)
{
    auto* entries = showPage<ManageEntryPermissionsPage>();
    const Lines shown = document();
    ASSERT_GT(shown.size(), 6u);
    EXPECT_EQ("Entry Permissions", shown[0]);
    // A rule changed reaches nobody signed in now, which the page says.
    EXPECT_EQ(NextSignIn, shown[1]);
    EXPECT_EQ("Entry|Role|Add?|Edit?|Delete?|View?", shown[2]);
    const Lines rows = gridRows(shown);
    EXPECT_EQ("Default|||||", rows[0]);
    EXPECT_EQ("AVETMISS|||||", rows[1]);
    EXPECT_EQ("Academic Transcript Rule|||||", rows[2]);
    EXPECT_EQ("Statement of Participation Rule|||||", rows[rows.size() - 2]);
    EXPECT_EQ("VET Student Loan|||||", rows.back());
    int items = 0;
    for (framework::ModelOfChoice::Items::Iterate walk(schema::Entry_); walk.next();)
        ++items;
    EXPECT_EQ(static_cast<size_t>(items + 1), rows.size());
    std::vector<com::String> captions;
    for (const auto& row : entries->grid().rows())
        if (row->item.choice != nullptr)
            captions.push_back(row->item.choice->title());
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end(),
                               [](const com::String& a, const com::String& b) { return a.compareTo(b) < 0; }));
    for (const auto& row : std::vector<com::Retained<EntryRow>>(entries->grid().rows())) {
        SCOPED_TRACE(row->item.choice ? row->item.choice->title().text() : "Default");
        const std::function<bool(const EntryRow&)> same = [&](const EntryRow& each) { return &each == row.get(); };
        ASSERT_TRUE(rolestest::selectRow(entries->grid(), same));
        EXPECT_EQ(OnlyAdd, rolestest::gridMenu(entries->grid(), true));
    }
    backHome();

    auto* events = showPage<ManageEventPermissionsPage>();
    int eventTypes = 0;
    for (framework::ModelOfChoice::Items::Iterate walk(schema::EventType_); walk.next();)
        ++eventTypes;
    EXPECT_EQ(static_cast<size_t>(eventTypes + 1), events->grid().rows().size());
    EXPECT_EQ("Event|Role|Add?|Edit?|Delete?|View?", document().at(2));
    backHome();

    showPage<ManageFeaturePermissionsPage>();
    EXPECT_EQ((Lines{"Feature Permissions", NextSignIn, "Feature|Role|Execute?", "Default||", "Backup Local DB||"}),
              document());
    backHome();

    // Every report once, with its rules or with empty cells; the defaults' placeholder first.
    const int zeta = insert(schema::table::Report, {{"name", "'Zeta'"}});
    const int alpha = insert(schema::table::Report, {{"name", "'Alpha'"}});
    insert(schema::table::ReportPermission,
           {{"report", std::to_string(zeta)},
            {"role", std::to_string(clerk)},
            {"sequence", "1"},
            {"execute", std::to_string(CHOICE(Permission, deny)->identity())}});
    auto* reports = showPage<ManageReportPermissionsPage>();
    EXPECT_EQ(
        (Lines{"Report Permissions", NextSignIn, "Report|Role|Execute?", "Default||", "Alpha||", "Zeta|Clerk|Deny"}),
        document());
    ASSERT_TRUE(
        rolestest::selectRow(reports->grid(), rolestest::reportRow<ManageReportPermissionsPage::Permission>(alpha)));
    EXPECT_EQ(OnlyAdd, rolestest::gridMenu(reports->grid(), true));
}

// Adding from each kind of row: the default row or its placeholder adds a default rule, an item's
// row or placeholder a rule of that item, last in its group whatever the roles before it; the
// lightbox shows item and role as text and every right blank, and the new row is selected.
TEST_P(PermissionPagesServer, AddingARule)
{
    const struct {
        const char* what;
        bool defaults;
        int before;
        Lines box;
        std::string table;
    } cases[] = {
        {"the defaults' placeholder",
         true,
         0,
         {"Default Entry Permission", "Role:|Trainer|Add*:||Edit*:||Delete*:||View*:|"},
         "DefaultEntryPermission"},
        {"a default row",
         true,
         2,
         {"Default Entry Permission", "Role:|Trainer|Add*:||Edit*:||Delete*:||View*:|"},
         "DefaultEntryPermission"},
        {"an item's placeholder",
         false,
         0,
         {"Entry Permission", "Entry:|Course|Role:|Trainer|Add*:||Edit*:||Delete*:||View*:|"},
         "EntryPermission"},
        {"an item's row after two rules of other roles",
         false,
         2,
         {"Entry Permission", "Entry:|Course|Role:|Trainer|Add*:||Edit*:||Delete*:||View*:|"},
         "EntryPermission"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        other("delete from [EntryPermission]");
        other("delete from [DefaultEntryPermission]");
        // The other group's rule shows the new one goes to its own group.
        entryRule(CHOICE(Entry, student), clerk, 1);
        for (int i = 1; i <= each.before; ++i) {
            const int by = i == 1 ? clerk : role((std::string(each.what) + " " + std::to_string(i)).c_str());
            if (each.defaults)
                defaultRule(by, i);
            else
                entryRule(CHOICE(Entry, course), by, i);
        }
        auto* page = showPage<ManageEntryPermissionsPage>();
        auto& grid = startAdd(*page,
                              each.defaults ? rolestest::defaultRow<EntryRow>()
                                            : rolestest::itemRow<EntryRow>(CHOICE(Entry, course)),
                              trainer);
        const Lines shown = boxLines();
        EXPECT_EQ(each.box, Lines(shown.begin(), shown.end() - 2));
        if (each.defaults) {
            auto* lightbox = dynamic_cast<EditDefaultEntryPermissionLightbox*>(grid.shownBox());
            ASSERT_NE(nullptr, lightbox);
            EXPECT_TRUE(lightbox->rule().add.isNull() && lightbox->rule().view.isNull());
            rolestest::fillRights(*lightbox,
                                  {CHOICE(Permission, deny), CHOICE(Permission, allow), CHOICE(Permission, skip),
                                   CHOICE(Permission, allow)});
            lightbox->saveAction();
        } else {
            auto* lightbox = dynamic_cast<EditEntryPermissionLightbox*>(grid.shownBox());
            ASSERT_NE(nullptr, lightbox);
            EXPECT_TRUE(lightbox->rule().add.isNull() && lightbox->rule().view.isNull());
            rolestest::fillRights(*lightbox,
                                  {CHOICE(Permission, deny), CHOICE(Permission, allow), CHOICE(Permission, skip),
                                   CHOICE(Permission, allow)});
            lightbox->saveAction();
        }
        pump();
        EXPECT_EQ(nullptr, box());
        const std::string added =
            single("select max([_identity]) from [" + each.table + "] where [role] = " + std::to_string(trainer));
        ASSERT_NE("", added);
        EXPECT_EQ(std::to_string(each.before + 1),
                  single("select [sequence] from [" + each.table + "] where [_identity] = " + added));
        const std::string rights =
            other("select [add], [edit], [drop], [view] from [" + each.table + "] where [_identity] = " + added);
        EXPECT_NE(std::string::npos, rights.find(std::to_string(CHOICE(Permission, deny)->identity()))) << rights;
        if (!each.defaults) {
            EXPECT_EQ(std::to_string(CHOICE(Entry, course)->identity()),
                      single("select [entry] from [EntryPermission] where [_identity] = " + added));
        }
        EntryRow* selected = grid.selectedRow();
        ASSERT_NE(nullptr, selected);
        EXPECT_EQ(std::stoi(added), selected->identity);
        EXPECT_EQ(each.defaults, selected->item.isDefault());
        EXPECT_TRUE(selected->last);
        backHome();
    }
}

// A right left blank refuses the save and writes nothing; a cancelled selection or a discarded
// lightbox writes nothing.
TEST_P(PermissionPagesServer, NothingIsAddedWithoutARoleOrEveryRight)
{
    auto* page = showPage<ManageEntryPermissionsPage>();
    auto& grid = startAdd(*page, rolestest::itemRow<EntryRow>(CHOICE(Entry, course)), trainer);
    auto* lightbox = dynamic_cast<EditEntryPermissionLightbox*>(grid.shownBox());
    ASSERT_NE(nullptr, lightbox);
    rolestest::fillRights(*lightbox,
                          {CHOICE(Permission, allow), nullptr, CHOICE(Permission, skip), CHOICE(Permission, allow)});
    lightbox->saveAction();
    pump();
    EXPECT_EQ((Lines{"Edit cannot be left blank!"}), attention());
    EXPECT_NE(nullptr, box());
    EXPECT_EQ("0", count("EntryPermission"));
    qv::Link* discard = shelltest::findLink(box(), "Discard Changes");
    ASSERT_NE(nullptr, discard);
    discard->click();
    pump();
    EXPECT_EQ(nullptr, box());
    EXPECT_EQ(page, fore());
    EXPECT_EQ("0", count("EntryPermission"));

    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::defaultRow<EntryRow>()));
    page->grid().addRule();
    pump();
    auto* select = dynamic_cast<SelectRolePage*>(fore());
    ASSERT_NE(nullptr, select);
    select->cancel();
    pump();
    EXPECT_EQ(page, fore());
    EXPECT_EQ(nullptr, box());
    EXPECT_EQ("0", count("DefaultEntryPermission"));
}

// The move links by the rule's place in its group, and the moves: two rules swap their numbers;
// a rule deleted meanwhile fails the move and its neighbour keeps its number.
TEST_P(PermissionPagesServer, MovingARule)
{
    const int first = entryRule(CHOICE(Entry, course), clerk, 1);
    const int second = entryRule(CHOICE(Entry, course), trainer, 2);
    const int alone = entryRule(CHOICE(Entry, student), clerk, 1);
    auto* page = showPage<ManageEntryPermissionsPage>();
    const struct {
        int rule;
        Lines menu;
    } links[] = {
        {alone,
         {"[Add Permission]", "[Edit Permission]", "(Move Permission Up)", "(Move Permission Down)",
          "[Delete Permission]"}},
        {first,
         {"[Add Permission]", "[Edit Permission]", "(Move Permission Up)", "[Move Permission Down]",
          "[Delete Permission]"}},
        {second,
         {"[Add Permission]", "[Edit Permission]", "[Move Permission Up]", "(Move Permission Down)",
          "[Delete Permission]"}},
    };
    for (const auto& each : links) {
        SCOPED_TRACE(each.rule);
        ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(each.rule)));
        EXPECT_EQ(each.menu, rolestest::gridMenu(page->grid(), true));
    }

    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(first)));
    page->grid().moveDown();
    pump();
    const std::string swapped =
        std::to_string(first) + ":2 " + std::to_string(second) + ":1 " + std::to_string(alone) + ":1";
    EXPECT_EQ(swapped, sequences("EntryPermission"));
    const Lines shown = document();
    const auto course = std::find(shown.begin(), shown.end(), "Course|Trainer|Allow|Allow|Allow|Allow");
    ASSERT_NE(shown.end(), course);
    EXPECT_EQ("Course|Clerk|Allow|Allow|Allow|Allow", *(course + 1));

    // Deleted by another user while the page shows it.
    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(first)));
    other("delete from [EntryPermission] where [_identity] = " + std::to_string(first));
    try {
        page->grid().moveUp();
        ADD_FAILURE() << "moved";
    } catch (com::Exception& failure) {
        const std::string trace = failure.traceText().text();
        EXPECT_NE(std::string::npos, trace.find("Failed to move 'Entry Permission' up for sequence")) << trace;
    }
    EXPECT_EQ(std::to_string(second) + ":1 " + std::to_string(alone) + ":1", sequences("EntryPermission"));
}

// The lightboxes of an existing rule: the editor shows item and role as text, the questions their
// rule's item and role; a save or delete writes and refreshes the page; a rule deleted meanwhile
// is not found; Enter on a row does what Edit does.
TEST_P(PermissionPagesServer, EditingAndDeletingARule)
{
    const int rule = entryRule(CHOICE(Entry, course), clerk, 1);
    const int byDefault = defaultRule(trainer, 1);
    auto* page = showPage<ManageEntryPermissionsPage>();
    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(rule)));
    page->grid().activate();
    pump();
    EXPECT_EQ((Lines{"Entry Permission", "Entry:|Course|Role:|Clerk|Add*:||Edit*:||Delete*:||View*:|", "[Save Changes]",
                     "[Discard Changes]"}),
              boxLines());
    auto* editor = dynamic_cast<EditEntryPermissionLightbox*>(page->grid().shownBox());
    ASSERT_NE(nullptr, editor);
    EXPECT_TRUE(editor->rule().view.is(CHOICE(Permission, allow)));
    editor->rightEntry(3).setChoice(CHOICE(Permission, deny));
    editor->saveAction();
    pump();
    EXPECT_EQ(std::to_string(CHOICE(Permission, deny)->identity()),
              single("select [view] from [EntryPermission] where [_identity] = " + std::to_string(rule)));
    const Lines shown = document();
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), "Course|Clerk|Allow|Allow|Allow|Deny"));

    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(rule)));
    page->grid().deleteRule();
    pump();
    EXPECT_EQ((Lines{"Delete Entry Permission?", "Entry:|Course|Role:|Clerk", "[Confirm Delete]", "[Cancel]"}),
              boxLines());
    shelltest::findLink(box(), "Cancel")->click();
    pump();
    EXPECT_EQ("1", count("EntryPermission"));

    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(byDefault, true)));
    page->grid().deleteRule();
    pump();
    EXPECT_EQ((Lines{"Delete Default Entry Permission?", "Role:|Trainer", "[Confirm Delete]", "[Cancel]"}), boxLines());
    auto* remove = dynamic_cast<DeleteDefaultEntryPermissionLightbox*>(page->grid().shownBox());
    ASSERT_NE(nullptr, remove);
    remove->confirmDelete();
    pump();
    EXPECT_EQ("0", count("DefaultEntryPermission"));
    EXPECT_EQ("Default|||||", gridRows(document()).at(0));

    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(rule)));
    other("delete from [EntryPermission]");
    page->grid().deleteRule();
    pump();
    EXPECT_EQ("Record Not Found!", boxLines().at(1));
}

ODBC_ON_BOTH_SERVERS(PermissionPagesServer);

}  // namespace permissionpagestest
