// Child record entries on an edit page over real servers: an office with its agents, one row of
// entries per agent. The parent and its children save in one transaction (a child's duplicate
// rolls the parent back), a child added to the list adds one row at the end, an absent child's
// bad content does not block the save, and loading another record replaces every row.
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "entries/EntryRecord.h"

namespace {

using namespace entriestest;

struct OfficeAndAgents : Office {
    explicit OfficeAndAgents(Schema& schema)
        : Office(schema), agents(*this, [&schema] { return new OfficeAgent(schema); })
    {}
    fabrication::RecordChildren<Office, OfficeAgent> agents;
};

class OfficePage;

class AgentRow : public fabrication::EntryRecord<OfficePage> {
public:
    AgentRow(OfficePage& page, OfficeAgent& child) : EntryRecord(page, child), name(*this, child.name, "Agent") {}
    // The row's own reaction to a change: counts the changes of its name.
    void entryChanged(fabrication::Entry* entry, bool, bool) override
    {
        if (entry == &name)
            ++nameChanges;
    }
    LineEntry name;
    int nameChanges = 0;
};

class OfficePage : public fabrication::EditPage {
public:
    explicit OfficePage(Schema& schema)
        : EditPage(office, com::String("{Add} {Office}")), office(schema), name(*this, office.name, "Name"),
          rows(*this, office.agents)
    {}
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        form.writeEntry(name);
        for (AgentRow* row : agentRows())
            form.writeEntry(row->name);
    }
    std::vector<AgentRow*> agentRows() const
    {
        std::vector<AgentRow*> all;
        fabrication::EntryRecords_::Rows::Iterate walk(&rows);
        while (fabrication::EntryRecord_* row = walk.next())
            all.push_back(static_cast<AgentRow*>(row));
        return all;
    }

    OfficeAndAgents office;
    LineEntry name;
    fabrication::EntryRecords<OfficePage, AgentRow, Office, OfficeAgent> rows;
};

class EntryRecordServerTest : public PageServerTest {
protected:
    std::int32_t insertOffice(const char* name, std::initializer_list<const char*> agents)
    {
        run((std::string("insert into [Office] ([_ordinal], [name]) values (1, '") + name + "')").c_str());
        const std::int32_t office =
            std::stoi(single((std::string("select [_identity] from [Office] where [name] = '") + name + "'").c_str()));
        for (const char* agent : agents)
            run((std::string("insert into [Agent] ([_ordinal], [name], [office]) values (1, '") + agent + "', " +
                 std::to_string(office) + ")")
                    .c_str());
        return office;
    }
    OfficePage* open(std::int32_t office)
    {
        page.adopt(new OfficePage(schema));
        page->setIdentity(var::Identity::create(office));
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
    std::string officeName(std::int32_t office)
    {
        return single(("select [name] from [Office] where [_identity] = " + std::to_string(office)).c_str());
    }

    com::Retained<OfficePage> page;
};

TEST_P(EntryRecordServerTest, ParentAndChildrenSaveTogetherOrNotAtAll)
{
    const std::int32_t geelong = insertOffice("Geelong", {"Adams", "Baker"});
    insertOffice("Ballarat", {"Zed"});
    open(geelong);
    std::vector<AgentRow*> rows = page->agentRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("Adams", text(rows[0]->name.text().text()));
    EXPECT_EQ("Baker", text(rows[1]->name.text().text()));
    typeInto(page->name, "Geelong West");
    typeInto(rows[1]->name, "Brown");
    control('S');
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ("Geelong West", officeName(geelong));
    EXPECT_EQ(
        "1",
        single(
            ("select count(*) from [Agent] where [name] = 'Brown' and [office] = " + std::to_string(geelong)).c_str()));
    EXPECT_EQ("0", single("select count(*) from [Agent] where [name] = 'Baker'"));

    // The second agent's new name is taken: the office's change rolls back with it.
    open(geelong);
    rows = page->agentRows();
    ASSERT_EQ(2u, rows.size());
    typeInto(page->name, "Geelong East");
    typeInto(rows[1]->name, "Zed");
    control('S');
    EXPECT_EQ("Duplicate", title());
    EXPECT_EQ("Geelong West", officeName(geelong));
    EXPECT_EQ("1", single("select count(*) from [Agent] where [name] = 'Zed'"));
}

TEST_P(EntryRecordServerTest, AnAddedChildAddsOneRowAtTheEnd)
{
    const std::int32_t geelong = insertOffice("Geelong", {"Adams"});
    open(geelong);
    const std::vector<AgentRow*> before = page->agentRows();
    ASSERT_EQ(1u, before.size());
    OfficeAgent* added = nullptr;
    page->office.agents.addNew(added);
    page->fabrication::EntryBase::refresh();
    const std::vector<AgentRow*> after = page->agentRows();
    ASSERT_EQ(2u, after.size());
    EXPECT_EQ(before[0], after[0]);
    EXPECT_EQ(static_cast<fabrication::RecordChild_*>(added), &after[1]->record());
    fabrication::EntryRecord_* found = nullptr;
    EXPECT_TRUE(page->rows.findRecord(found, added));
    EXPECT_EQ(after[1], found);

    page->refresh();
    pump();
    typeInto(after[1]->name, "Carter");
    control('S');
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ("2", single(("select count(*) from [Agent] where [office] = " + std::to_string(geelong)).c_str()));
    EXPECT_EQ("1", single("select count(*) from [Agent] where [name] = 'Carter'"));
}

// A row's class reacts to what its entries report: the list calls the row's own override.
TEST_P(EntryRecordServerTest, ARowHearsItsEntriesChange)
{
    open(insertOffice("Geelong", {"Adams", "Baker"}));
    std::vector<AgentRow*> rows = page->agentRows();
    ASSERT_EQ(2u, rows.size());
    // As an entry of the row reports a change of its own.
    rows[1]->name.changed(false, true);
    EXPECT_EQ(0, rows[0]->nameChanges);
    EXPECT_GT(rows[1]->nameChanges, 0);
}

// A blank name in a present row stops the save; the same row marked absent is skipped by the
// check, and saving deletes its child.
TEST_P(EntryRecordServerTest, AnAbsentRowWithBadContentDoesNotBlockTheSave)
{
    const std::int32_t geelong = insertOffice("Geelong", {"Adams", "Baker"});
    open(geelong);
    std::vector<AgentRow*> rows = page->agentRows();
    ASSERT_EQ(2u, rows.size());
    rows[1]->name.text().setString(com::String(""));
    control('S');
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(std::vector<std::string>({"Agent cannot be left blank!"}), shelltest::textLines(menu("Attention")));

    rows[1]->record().record().setPresent(false);
    EXPECT_TRUE(page->rows.check());
    control('S');
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ("1", single(("select count(*) from [Agent] where [office] = " + std::to_string(geelong)).c_str()));
}

// Loading another office (one without agents) replaces every row: none is left over, and the
// check and store of an empty list pass.
TEST_P(EntryRecordServerTest, LoadingAnotherRecordReplacesEveryRow)
{
    const std::int32_t geelong = insertOffice("Geelong", {"Adams", "Baker"});
    const std::int32_t empty = insertOffice("Empty", {});
    open(geelong);
    ASSERT_EQ(2u, page->agentRows().size());
    page->setIdentityValue(empty);
    pump();
    EXPECT_TRUE(page->agentRows().empty());
    EXPECT_TRUE(page->rows.check());
    page->setIdentityValue(geelong);
    pump();
    const std::vector<AgentRow*> rows = page->agentRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(static_cast<fabrication::RecordChild_*>(page->office.agents.first()), &rows[0]->record());
}

ODBC_ON_BOTH_SERVERS(EntryRecordServerTest);

}  // namespace
