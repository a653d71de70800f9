// The agents' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's own: the
// pages as one table, the list's search and sort, the picker's round trip, the editor's "As Above?"
// and group context, the agent group's view, and the rights of the "agent" entry on every link and
// action. The list, the editor and a group's view are held against their reference images
// (VANTO_UPDATE_GOLDEN=1 makes them anew, to be looked at).

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FailureText.h"
#include "Lookups/AgentPages.h"
#include "Lookups/LookupsPages.h"
#include "Lookups/SimpleTypes.h"
#include "LookupsTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/DeletePage.h"
#include "odbc/odbcTransaction.h"
#include "toolkit/qvLink.h"

using namespace lookupstest;

namespace agentpagestest {

using Lines = std::vector<std::string>;

class AgentPagesServer : public LookupsServer {
protected:
    // An agent in Sydney 2000 whose mailing address is the street given, stored with the tick given.
    int placedAgent(const char* name, const char* mailingStreet, bool storedAsAbove)
    {
        com::AutoreleaseScope scope;
        AgentAlter row;
        row.name.set(com::String(name));
        peopletest::placeInSydney(row.address, "12 Main Street", "2000");
        peopletest::placeInSydney(row.mailingAddress, mailingStreet, "2000");
        row.mailingAsAbove.storage().set(storedAsAbove ? 1 : 0);
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    static bool enabled(fabrication::EntryWithFocus& entry)
    {
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    static std::string text(fabrication::StringEntry& entry) { return entry.text().cString(); }
    void tick(EditAgentPage& editor, bool ticked)
    {
        editor.mailingAsAboveEntry.tickState().setTicked(ticked);
        editor.mailingAsAboveEntry.tickChanged();
        pump();
    }
    // Leaves an editor without saving.
    void leave(EditAgentPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    // The addresses' AVETMISS check is the address entry's (its lightbox): taken as passed.
    void save(EditAgentPage& editor)
    {
        editor.addressEntry.setPassedCheck(true);
        editor.mailingEntry.setPassedCheck(true);
        editor.overseasEntry.setPassedCheck(true);
        control('S');
    }
    // A new agent's name and street address (Sydney 2000, as the stored agent's), as typed.
    void fillNew(EditAgentPage& editor, const char* name, int sydneyAgent)
    {
        type(editor.nameEntry, name);
        type(editor.addressEntry.line1, "1 Beach Road");
        com::AutoreleaseScope scope;
        AgentAlter sydney;
        sydney.load(sydneyAgent);
        editor.addressEntry.suburb.copyFrom(sydney.address.suburb);
        pump();
        tick(editor, false);
        tick(editor, true);
    }
    // The grid's rows as the document shows them, after the heading row of its columns.
    Lines rows()
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at] == "Name|Group" || lines[at] == "Name")
                return Lines(lines.begin() + at + 1, lines.end());
        return Lines();
    }
    std::string nameOf(int agent) { return single("select [name] from [Agent] where [_identity] = " + id(agent)); }
};

// Each page's title, document and links, as the family writes them for agents.
TEST_P(AgentPagesServer, TheFamilysPagesAsOneTable)
{
    const int brokers = group("Brokers");
    const int smith = agent("Smith Recruiting", brokers);
    agent("Acme Agents");
    com::Retained<var::Identity> holder = var::Identity::create(0);
    struct Case {
        const char* what;
        std::function<qv::Page*()> make;
        Lines document;
        Lines links;
    } const cases[] = {
        {"list",
         [] { return ManageAgentsPage::create(); },
         {"Agents", "Search for", "Agent:||Agent Group:|", "Agents", "Name|Group", "Acme Agents|",
          "Smith Recruiting|Brokers"},
         {"[Search]", "[Add an Agent]", "[View Agent]", "[Edit Agent]", "[Delete Agent]"}},
        {"picker",
         [&] { return SelectAgentPage::create(holder, com::String()); },
         {"Select an Agent", "Search for", "Agent:||Agent Group:|", "Select from", "Name|Group", "Acme Agents|",
          "Smith Recruiting|Brokers"},
         {"[Search]", "[Cancel]", "[Select highlighted Agent]", "[Add an Agent]", "[View Agent]", "[Edit Agent]",
          "[Delete Agent]"}},
        {"view",
         [&] { return ViewAgentPage::create(var::Identity::create(smith)); },
         {"Agent", "Group:|[Brokers]|Name:|Smith Recruiting"},
         {"AgentSmith Recruiting", "[Edit Agent]", "[Delete Agent]", " Archived?"}},
        {"delete",
         [&] { return DeleteAgentPage::create(var::Identity::create(smith)); },
         {"Delete Agent?", "Name:|Smith Recruiting|Group:|Brokers"},
         {}},
        {"group",
         [&] { return ViewAgentGroupPage::create(var::Identity::create(brokers)); },
         {"Agent Group", "Name:|Brokers", "Agents", "Name", "Smith Recruiting"},
         {"[Edit Agent Group]", "[Delete Agent Group]", " Archived?", "[Add an Agent]"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        showPage(each.make());
        EXPECT_EQ(each.document, document());
        const Lines menus = menuLines();
        for (const std::string& link : each.links)
            EXPECT_TRUE(has(menus, link)) << link << "\n" << ::testing::PrintToString(menus);
    }
    // The view's group is a link to the group's view.
    showPage(ViewAgentPage::create(var::Identity::create(smith)));
    click("Brokers");
    auto* groupView = dynamic_cast<ViewAgentGroupPage*>(fore());
    ASSERT_NE(nullptr, groupView) << ::testing::PrintToString(document());
    EXPECT_EQ(brokers, groupView->shown()->identity());

    // The list's sorts: by name, and by group then name.
    AgentListQuery query;
    EXPECT_EQ("{Agent.name}", std::string(query.byName.title().cString()));
    EXPECT_EQ("{Agent.group}", std::string(query.byGroup.title().cString()));
    EXPECT_EQ(&query.byName, query.firstSort());

    for (int edited : {0, smith}) {
        SCOPED_TRACE(edited);
        EditAgentPage& editor = showPage(EditAgentPage::create(var::Identity::create(edited)));
        EXPECT_EQ(edited == 0 ? "Add Agent" : "Edit Agent", document().at(0));
        if (edited == 0) {
            EXPECT_EQ("Name*:||Group:||Address*:| [AVETMISS release 7.0]|Mailing Address*:| As Above? [AVETMISS "
                      "release 7.0]|Overseas Address:| [AVETMISS release 7.0]|Phone:||Email:||Commission:|",
                      document().at(1));
        }
        leave(editor);
    }
}

// An empty form lists every agent by name, archived ones with the tick; a name's part, a group and
// the chosen sort restrict and order the list; a chosen agent opens its view.
TEST_P(AgentPagesServer, TheListSearchesByNameAndGroupAndKeepsItsSort)
{
    const int brokers = group("Brokers");
    const int smith = agent("Smith Recruiting", brokers);
    agent("Acme Agents");
    agent("Goldsmith Partners", 0, true);
    agent("Zed Smithers", brokers);
    ManageAgentsPage& list = showPage(ManageAgentsPage::create());
    EXPECT_EQ((Lines{"Acme Agents|", "Smith Recruiting|Brokers", "Zed Smithers|Brokers"}), rows());
    list.grid().setArchivedTicked(true);
    list.grid().archivedChanged();
    pump();
    EXPECT_EQ((Lines{"Acme Agents|", "Goldsmith Partners|", "Smith Recruiting|Brokers", "Zed Smithers|Brokers"}),
              rows());
    list.grid().setArchivedTicked(false);
    list.grid().archivedChanged();
    pump();

    list.picker().editText().setString(com::String("mit"));
    list.picker().textChanged();
    click("Search");
    EXPECT_EQ((Lines{"Smith Recruiting|Brokers", "Zed Smithers|Brokers"}), rows());
    list.picker().editText().setString(com::String());
    list.picker().textChanged();
    list.groupPicker().suggestionChosen(brokers);
    click("Search");
    EXPECT_EQ((Lines{"Smith Recruiting|Brokers", "Zed Smithers|Brokers"}), rows());

    // By group then name, kept for the signed-in user's next list under the grid's own name.
    const int clerk = insert(schema::table::Person, {{"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
    application->setLoginIdentity(insert(schema::table::User, {{"login", "'clerk'"}, {"person", id(clerk)}}));
    application->loadPreferences(application->queryCommand());
    EXPECT_EQ("AgentGrid", std::string(list.grid().classKey().cString()));
    list.grid().sortOption().selectByValue(1);
    list.grid().sortChanged();
    pump();
    EXPECT_EQ(&list.grid().query.byGroup, list.grid().currentSort());
    list.previousStep();
    pump();
    ManageAgentsPage& again = showPage(ManageAgentsPage::create());
    EXPECT_EQ(&again.grid().query.byGroup, again.grid().currentSort());

    again.picker().suggestionChosen(smith);
    again.advanceFrom(&again.picker());
    pump();
    auto* view = dynamic_cast<ViewAgentPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(smith, view->shown()->identity());

    // A hundred rows a page.
    std::string sql;
    for (int at = 0; at < 100; ++at) {
        char name[32];
        std::snprintf(name, sizeof name, "'Bulk Agent %03d'", at);
        sql += insertSql(schema::table::Agent, {{"name", name}});
    }
    other(sql);
    ManageAgentsPage& full = showPage(ManageAgentsPage::create());
    full.grid().sortOption().selectByValue(0);
    full.grid().sortChanged();
    pump();
    EXPECT_EQ(2, full.grid().pageCount());
    const Lines first = rows();
    ASSERT_LE(100u, first.size()) << ::testing::PrintToString(first);
    EXPECT_EQ("Bulk Agent 098|", first.at(99));
    EXPECT_FALSE(has(first, "Bulk Agent 099|")) << ::testing::PrintToString(first);
}

// Opened by name as the enrolment editor opens it: the chosen, the selected and the added agent
// come back in the holder and complete the process; "Cancel" completes nothing.
TEST_P(AgentPagesServer, ThePickerAnswersWithTheChosenOrAddedAgent)
{
    const int brokers = group("Brokers");
    const int smith = agent("Smith Recruiting", brokers);
    const int acme = agent("Acme Agents");
    const int sydney = placedAgent("Sydney Agency", "12 Main Street", true);
    registerLookupsPages();
    enum { Typed, Grouped, Chosen, Selected, Added, Cancelled };
    for (int way : {Typed, Grouped, Chosen, Selected, Added, Cancelled}) {
        SCOPED_TRACE(way);
        com::Retained<var::Identity> holder = var::Identity::create(acme);
        PageArguments arguments;
        arguments.object = holder;
        arguments.number = acme;
        arguments.text = way == Typed ? "mit" : "";
        auto* made = dynamic_cast<SelectAgentPage*>(PageFactories::makePage("SelectAgentPage", arguments));
        ASSERT_NE(nullptr, made);
        const int before = completed();
        SelectAgentPage& picker = showPage(made);
        int expected = acme;
        switch (way) {
        case Typed:
            EXPECT_EQ((std::vector<int>{smith}), listed(picker.grid().query));
            picker.advanceFrom(&picker.picker());
            pump();
            EXPECT_EQ(&picker, fore());
            break;
        case Grouped:
            picker.groupPicker().suggestionChosen(brokers);
            picker.advanceFrom(&picker.groupPicker());
            pump();
            EXPECT_EQ(&picker, fore());
            EXPECT_EQ((std::vector<int>{smith}), listed(picker.grid().query));
            break;
        case Chosen: expected = take(picker, true, smith); break;
        case Selected: expected = take(picker, false, smith); break;
        case Added: {
            picker.grid().add();
            pump();
            auto* editor = dynamic_cast<EditAgentPage*>(fore());
            ASSERT_NE(nullptr, editor);
            fillNew(*editor, "Maroubra Agency", sydney);
            save(*editor);
            ASSERT_NE(editor, fore()) << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
            expected = std::stoi(single("select [_identity] from [Agent] where [name] = 'Maroubra Agency'"));
            break;
        }
        case Cancelled: click("Cancel"); break;
        }
        EXPECT_EQ(expected, holder->identity());
        const bool answered = way == Chosen || way == Selected || way == Added;
        EXPECT_EQ(before + (answered ? 1 : 0), completed()) << ::testing::PrintToString(document());
    }
    com::Retained<var::Identity> holder = var::Identity::create(0);
    SelectAgentPage& picker = showPage(SelectAgentPage::create(holder, com::String()));
    try {
        picker.grid().selectRecord(nullptr);
        ADD_FAILURE() << "no assertion";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("identity"))
            << failure.traceText().text();
    }
}

// "As Above?": on load from the addresses alone; ticking copies and greys, the street's changes
// follow while ticked, unticking keeps them; leaving the street suburb fills an empty mailing one.
TEST_P(AgentPagesServer, TheMailingAddressFollowsTheStreetAddressAsAbove)
{
    const int differing = placedAgent("Smith Recruiting", "PO Box 7", true);
    EditAgentPage& editor = showPage(EditAgentPage::create(var::Identity::create(differing)));
    EXPECT_FALSE(editor.mailingAsAboveEntry.booleanValue());
    EXPECT_TRUE(enabled(editor.mailingEntry.line1));
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "agent-editor.png", "source/Lookups/tests/data"));

    tick(editor, true);
    EXPECT_FALSE(enabled(editor.mailingEntry.line1));
    EXPECT_EQ("12 Main Street", text(editor.mailingEntry.line1));
    // The street suburb chosen anew, as the suburb entry reports a choice: the mailing one follows.
    {
        com::AutoreleaseScope scope;
        AgentAlter stored;
        stored.load(differing);
        editor.addressEntry.suburb.copyFrom(stored.address.suburb);
        editor.entryChanged(&editor.addressEntry.suburb, false, true);
        pump();
    }
    type(editor.addressEntry.line1, "1");
    EXPECT_EQ("1", text(editor.mailingEntry.line1));
    type(editor.addressEntry.line1, "14 Main Street");
    EXPECT_EQ("14 Main Street", text(editor.mailingEntry.line1));
    tick(editor, false);
    EXPECT_TRUE(enabled(editor.mailingEntry.line1));
    EXPECT_EQ("14 Main Street", text(editor.mailingEntry.line1));
    type(editor.addressEntry.line1, "16 Main Street");
    EXPECT_EQ("14 Main Street", text(editor.mailingEntry.line1));
    save(editor);
    EXPECT_NE(&editor, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ("14 Main Street", single("select [mailingAddress1] from [Agent] where [_identity] = " + id(differing)));

    other("update [Agent] set [mailingSuburb] = '' where [_identity] = " + id(differing));
    EditAgentPage& emptied = showPage(EditAgentPage::create(var::Identity::create(differing)));
    ASSERT_FALSE(emptied.mailingAsAboveEntry.booleanValue());
    emptied.advanceFrom(&emptied.addressEntry.suburb);
    pump();
    EXPECT_EQ("SYDNEY", std::string(emptied.mailingEntry.suburb.text().text().cString()));
    leave(emptied);
}

// A group context presets a new agent's group and leaves an existing one's; a second agent of a
// name gets the duplicate page.
TEST_P(AgentPagesServer, TheGroupContextAndTheDuplicateName)
{
    const int brokers = group("Brokers");
    const int others = group("Others");
    const int smith = placedAgent("Smith Recruiting", "12 Main Street", true);
    other("update [Agent] set [group] = " + id(others) + " where [_identity] = " + id(smith));
    for (int edited : {0, smith}) {
        SCOPED_TRACE(edited);
        EditAgentPage& editor =
            showPage(EditAgentPage::createWithContext(var::Identity::create(edited), var::Identity::create(brokers)));
        EXPECT_EQ(edited == 0 ? brokers : others, editor.row.group.identity());
        leave(editor);
    }
    ManageAgentsPage& list = showPage(ManageAgentsPage::create());
    list.grid().add();
    pump();
    auto* editor = dynamic_cast<EditAgentPage*>(fore());
    ASSERT_NE(nullptr, editor);
    fillNew(*editor, "Smith Recruiting", smith);
    save(*editor);
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Name \"Smith Recruiting\" is already used: another Agent holds "
                                        "\"Smith Recruiting\""}));
    EXPECT_EQ("1", count("Agent"));
    ASSERT_EQ(editor, fore());
    leave(*editor);
}

// A group's view lists its agents, archived ones with the tick; its Add presets the group and the
// new agent comes back selected.
TEST_P(AgentPagesServer, AGroupsViewListsAndAddsItsAgents)
{
    const int brokers = group("Brokers");
    const int empty = group("Nobody");
    const int smith = placedAgent("Smith Recruiting", "12 Main Street", true);
    other("update [Agent] set [group] = " + id(brokers) + " where [_identity] = " + id(smith));
    agent("Old Agency", brokers, true);
    agent("Acme Agents");

    ViewAgentGroupPage& nobody = showPage(ViewAgentGroupPage::create(var::Identity::create(empty)));
    EXPECT_EQ((Lines{"Agent Group", "Name:|Nobody", "Agents", "No Agents found."}), document());
    EXPECT_TRUE(has(menuLines(), "[Add an Agent]")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(listed(nobody.grid().query).empty());

    // The image's created and modified facts as of a fixed day.
    other("update [AgentGroup] set [_created] = '2026-01-05 09:00:00', [_modified] = '2026-01-05 09:00:00' "
          "where [_identity] = " +
          id(brokers));
    ViewAgentGroupPage& view = showPage(ViewAgentGroupPage::create(var::Identity::create(brokers)));
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "agent-group-view.png",
                                                   "source/Lookups/tests/data"));
    EXPECT_EQ((Lines{"Smith Recruiting"}), rows());
    view.grid().setArchivedTicked(true);
    view.grid().archivedChanged();
    pump();
    EXPECT_EQ((Lines{"Old Agency", "Smith Recruiting"}), rows());

    view.grid().add();
    pump();
    auto* editor = dynamic_cast<EditAgentPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(brokers, editor->row.group.identity());
    fillNew(*editor, "Bondi Agency", smith);
    save(*editor);
    ASSERT_EQ(&view, fore()) << ::testing::PrintToString(document());
    const int bondi = std::stoi(single("select [_identity] from [Agent] where [name] = 'Bondi Agency'"));
    EXPECT_EQ(id(brokers), single("select [group] from [Agent] where [_identity] = " + id(bondi)));
    var::Identity* selected = var::Identity::create(0);
    EXPECT_TRUE(view.grid().selectedIdentity(selected));
    EXPECT_EQ(bondi, selected->identity());
}

// Each right of the "agent" entry denied in turn: the matching links greyed on the list, the picker,
// the view and a group's view, and each action driven directly refused, the row unchanged.
TEST_P(AgentPagesServer, EveryLinkAndActionFollowsTheAgentRights)
{
    const int brokers = group("Brokers");
    const int smith = placedAgent("Smith Recruiting", "12 Main Street", true);
    other("update [Agent] set [group] = " + id(brokers) + " where [_identity] = " + id(smith));
    struct Case {
        Right denied;
        const char* link;
    } const cases[] = {{Add, "Add an Agent"}, {Delete, "Delete Agent"}, {Edit, "Edit Agent"}, {View, "View Agent"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        deny(schema::item::Entry_agent, false, each.denied);
        com::Retained<var::Identity> holder = var::Identity::create(0);
        ManageAgentsPage& list = showPage(ManageAgentsPage::create());
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        SelectAgentPage& picker = showPage(SelectAgentPage::create(holder, com::String()));
        EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        // A group's view needs the agents' view right: without it the view refuses its own build.
        ViewAgentGroupPage& group = showPage(ViewAgentGroupPage::create(var::Identity::create(brokers)));
        if (each.denied == View)
            EXPECT_TRUE(group.buildRefused());
        else
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        ViewAgentPage& view = showPage(ViewAgentPage::create(var::Identity::create(smith)));
        if (each.denied == Edit || each.denied == Delete) {
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
        }
        // The group's link follows the right to view agent groups, which is the agents'; without
        // the view right the agent's view refuses its own build.
        if (each.denied == View) {
            EXPECT_TRUE(view.buildRefused());
        } else {
            EXPECT_EQ("Group:|[Brokers]|Name:|Smith Recruiting", document().at(1));
        }
        if (each.denied == View)
            expectGridsRefuse({&list.grid(), &picker.grid()}, each.denied, smith);
        else
            expectGridsRefuse({&list.grid(), &picker.grid(), &group.grid()}, each.denied, smith);
        if (each.denied == Edit) {
            EXPECT_THROW(view.archivedTicked(nullptr), e::AccessDenied);
            // A page left standing since the rights changed saves nothing.
            allowEverything();
            EditAgentPage& editor = showPage(EditAgentPage::create(var::Identity::create(smith)));
            type(editor.nameEntry, "Changed");
            deny(schema::item::Entry_agent, false, Edit);
            EXPECT_THROW(editor.save(), e::AccessDenied);
            allowEverything();
            leave(editor);
        }
        if (each.denied == Delete) {
            allowEverything();
            DeleteAgentPage& remove = showPage(DeleteAgentPage::create(var::Identity::create(smith)));
            deny(schema::item::Entry_agent, false, Delete);
            EXPECT_THROW(remove.confirmDelete(), e::AccessDenied);
        }
        allowEverything();
        EXPECT_EQ("Smith Recruiting", nameOf(smith));
        EXPECT_EQ("", single("select [_archived] from [Agent] where [_identity] = " + id(smith)));
    }
    // With every right the list's links are live.
    ManageAgentsPage& list = showPage(ManageAgentsPage::create());
    EXPECT_EQ(0, list.grid().linkRights().add);
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "agent-list.png", "source/Lookups/tests/data"));
}

// An editor or a delete page drawn while its right is missing, reached so or left open as the right
// went: drawn with its link greyed, and the save or delete driven past the link refused, nothing
// written.
TEST_P(AgentPagesServer, AnEditorOrDeletePageDrawnWithoutItsRightGreysItsLinkAndRefuses)
{
    const int smith = placedAgent("Smith Recruiting", "12 Main Street", true);
    struct Case {
        const char* what;
        Right denied;
        int row;
        bool deniedWhileOpen;
        const char* refusal;
    } const cases[] = {
        {"an add reached", Add, 0, false, "Save Changes\nYour Roles do not give the right to add Agents."},
        {"an edit reached", Edit, smith, false, "Save Changes\nYour Roles do not give the right to edit Agents."},
        {"an edit left open", Edit, smith, true, "Save Changes\nYour Roles do not give the right to edit Agents."},
        {"a delete reached", Delete, smith, false,
         "Confirm Delete\nYour Roles do not give the right to delete Agents."},
        {"a delete left open", Delete, smith, true,
         "Confirm Delete\nYour Roles do not give the right to delete Agents."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        if (!each.deniedWhileOpen)
            deny(schema::item::Entry_agent, false, each.denied);
        const std::string refused = std::string("Access Denied\n - Access denied to: ") + each.refusal;
        EditAgentPage* editor = nullptr;
        qv::Page* drawn = nullptr;
        const char* link = "Save Changes";
        std::function<bool()> allows;
        std::function<void()> act;
        if (each.denied == Delete) {
            DeleteAgentPage& remove = showPage(DeleteAgentPage::create(var::Identity::create(each.row)));
            drawn = &remove;
            link = "Confirm Delete";
            allows = [&remove] { return !remove.deleteRule().greys(); };
            act = [&remove] { remove.confirmDelete(); };
        } else {
            editor = &showPage(EditAgentPage::create(var::Identity::create(each.row)));
            type(editor->nameEntry, "Changed");
            drawn = editor;
            allows = [editor] { return !editor->saveRule().greys(); };
            act = [editor] { editor->save(); };
        }
        if (each.deniedWhileOpen) {
            deny(schema::item::Entry_agent, false, each.denied);
            drawn->refresh();
            pump();
        }
        // A delete page drawn without its right, reached so or redrawn as the right went, refuses
        // its own build and writes no link.
        if (each.denied == Delete)
            EXPECT_TRUE(dynamic_cast<fabrication::EntryPage&>(*drawn).buildRefused());
        else
            EXPECT_EQ("off", menu(link)) << ::testing::PrintToString(menuLines());
        EXPECT_FALSE(allows());
        EXPECT_EQ(refused, testing_support::failureText(act));
        if (editor != nullptr)
            leave(*editor);
        allowEverything();
        EXPECT_EQ("1", single("select count(*) from [Agent]"));
        EXPECT_EQ("Smith Recruiting", nameOf(smith));
    }
}

ODBC_ON_BOTH_SERVERS(AgentPagesServer);

}  // namespace agentpagestest
