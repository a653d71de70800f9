// Delete pages on real servers: a referenced row is refused with the constraint's name and both
// rows stay, a missing row is "Not Found!", a free row goes; the delete-several page removes every
// child of its parent in one transaction, and its link takes its text and short cut from the title.
#include <gtest/gtest.h>

#include "PageTestSupport.h"

namespace {

using namespace entriestest;

// Each test shows a delete page from the home page and then checks three things: what the page
// says, what rows the server still holds, and whether home counted a completion.
class DeletePageServerTest : public PageServerTest {
protected:
    // The server assigns the identity, which is then read back by name, so a test must give its
    // offices different names.
    std::int32_t insertOffice(const char* name)
    {
        run((std::string("insert into [Office] ([_ordinal], [name]) values (1, '") + name + "')").c_str());
        return std::stoi(
            single((std::string("select [_identity] from [Office] where [name] = '") + name + "'").c_str()));
    }
    // The office must be an identity from insertOffice, as the Agent_office constraint ties the
    // two tables.
    void insertAgent(const char* name, std::int32_t office)
    {
        run((std::string("insert into [Agent] ([_ordinal], [name], [office]) values (1, '") + name + "', " +
             std::to_string(office) + ")")
                .c_str());
    }
    // The identity is set before the page is shown, because the shown page already names the row
    // or says that it is missing.
    OfficeDeletePage* openDelete(std::int32_t identity)
    {
        page.adopt(new OfficeDeletePage(schema));
        page->setIdentity(var::Identity::create(identity));
        show(page);
        return page;
    }

    // Held by the fixture, so a test can still compare it with fore() after the delete was tried.
    com::Retained<OfficeDeletePage> page;
};

TEST_P(DeletePageServerTest, AReferencedRowIsRefusedWithItsConstraint)
{
    const std::int32_t melbourne = insertOffice("Melbourne");
    insertAgent("Smith", melbourne);
    openDelete(melbourne);
    EXPECT_EQ("Delete Office?", title());
    EXPECT_EQ(std::vector<std::string>({"Delete Office?", "Delete the office Melbourne?"}), document());
    control('D');
    // The refusal is shown on the same page, under a new title, rather than on an error page.
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ("Unable to Delete!", title());
    EXPECT_EQ(std::vector<std::string>({"Unable to Delete!", "Unable to delete while record is in use",
                                        "Record in use by Agent_office.", "Delete the office Melbourne?"}),
              document());
    const std::vector<std::string> lines = menuLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Constraint"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Agent_office"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Cancel]"), lines.end());
    // The link to delete is gone once the delete was refused, which leaves Cancel as the way out.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "[Confirm Delete]"), lines.end());
    EXPECT_EQ("1", count("Office"));
    EXPECT_EQ("1", count("Agent"));
    EXPECT_EQ(0, home->completions);
}

TEST_P(DeletePageServerTest, AMissingRowIsNotFound)
{
    // This test inserts no office, so no row has this identity.
    openDelete(999);
    EXPECT_EQ("Not Found!", title());
    EXPECT_EQ(std::vector<std::string>({"Not Found!", "Record Not Found!", "Unable to load details of record #999."}),
              document());
    const std::vector<std::string> lines = menuLines();
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "[Confirm Delete]"), lines.end());
    click("Cancel");
    EXPECT_EQ(fore(), home.get());
}

TEST_P(DeletePageServerTest, AFreeRowIsDeletedAndThePageCompletes)
{
    const std::int32_t geelong = insertOffice("Geelong");
    // A second office shows that the delete takes the row with the page's identity and not the
    // whole table.
    insertOffice("Ballarat");
    openDelete(geelong);
    control('D');
    EXPECT_EQ("1", count("Office"));
    EXPECT_EQ("Ballarat", single("select [name] from [Office]"));
    EXPECT_EQ(1, home->completions);
}

TEST_P(DeletePageServerTest, DeleteMultipleRemovesEveryChildInOneTransaction)
{
    const std::int32_t melbourne = insertOffice("Melbourne");
    const std::int32_t geelong = insertOffice("Geelong");
    for (const char* name : {"Smith", "Jones", "Brown"})
        insertAgent(name, melbourne);
    // An agent of another office, who must outlast the delete of Melbourne's agents.
    insertAgent("Nguyen", geelong);

    // A visit of one agent refers to it: the whole delete is refused and every agent stays.
    run("create table [Visit] ([_identity] integer not null primary key, [agent] integer not null, constraint "
        "[Visit_agent] foreign key ([agent]) references [Agent] ([_identity]))");
    // Brown alone is referred to, so the agents of Melbourne are a mix of rows that can and cannot
    // go.
    run("insert into [Visit] ([_identity], [agent]) select [_identity], [_identity] from [Agent] where [name] = "
        "'Brown'");
    com::Retained<DeleteAgentsPage> agents;
    agents.adopt(new DeleteAgentsPage(schema, "Delete Agents?"));
    agents->setIdentity(var::Identity::create(melbourne), nullptr);
    show(agents);
    EXPECT_EQ(std::vector<std::string>({"Delete Agents?", "Delete the 3 agents of Melbourne?"}), document());
    control('D');
    // Still all four: any agent deleted before Brown's was refused came back with the rollback.
    EXPECT_EQ("4", count("Agent"));
    EXPECT_NE(std::string::npos, shownError().find("Could not delete Agent!")) << shownError();

    // With the visit gone nothing refers to Brown, so the same delete can now succeed.
    run("delete from [Visit]");
    // Leaves the failed attempt before a new page object takes the place of the old one.
    home->becomeFore();
    pump();
    agents.adopt(new DeleteAgentsPage(schema, "Delete Agents?"));
    agents->setIdentity(var::Identity::create(melbourne), nullptr);
    show(agents);
    control('D');
    EXPECT_EQ("1", count("Agent"));
    EXPECT_EQ("Nguyen", single("select [name] from [Agent]"));
    // The parent is kept: the page deletes Melbourne's agents, not Melbourne.
    EXPECT_EQ("2", count("Office"));
}

TEST_P(DeletePageServerTest, DeleteMultipleLinkFollowsTheTitle)
{
    // An office without agents, so clicking the link deletes nothing and both cases can use the
    // same row.
    const std::int32_t empty = insertOffice("Empty");
    struct Case {
        const char* title;
        const char* link;
        // The first title loses its question mark in the link and gives its first letter, R, as
        // the short cut. The second starts with a digit: its text is taken unchanged and there is
        // no short cut, which is 0.
        int shortCut;
    } cases[] = {{"Remove All Agents?", "Remove All Agents", 16384 + 'R'}, {"2 agents to go", "2 agents to go", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        com::Retained<DeleteAgentsPage> agents;
        agents.adopt(new DeleteAgentsPage(schema, c.title));
        agents->setIdentity(var::Identity::create(empty), nullptr);
        show(agents);
        qv::Link* link = findLink(c.link);
        // Asserted rather than expected, since the next line uses the link.
        ASSERT_NE(nullptr, link);
        EXPECT_EQ(c.shortCut, link->shortCut());
        // No children: an empty transaction commits and the page completes.
        const int before = home->completions;
        // The home page's count runs on through both cases, so the completion is measured against
        // the count taken just before this click.
        click(c.link);
        EXPECT_EQ(before + 1, home->completions);
        EXPECT_EQ("1", count("Office"));
    }
}

// Parameterized tests run only once instantiated; this makes each of them run against both
// servers.
ODBC_ON_BOTH_SERVERS(DeletePageServerTest);

}  // namespace
