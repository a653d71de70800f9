// Entry lightboxes over a headless page on real servers: the edit lightbox adds and edits in one
// transaction, keeps typed values across a redisplay without reloading, writes nothing when a check
// fails and leaves the columns and super rows its form does not show as they were; the delete
// lightbox turns to its in-use view for a referenced row; the bulk lightbox applies or discards.
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "entries/EntryLightbox.h"
#include "odbc/odbcConnection.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageManager.h"

namespace {

using namespace entriestest;

// An agent's name alone: the note is not on the form.
class AgentLightbox : public fabrication::EditLightbox {
public:
    explicit AgentLightbox(Schema& schema)
        : EditLightbox(agent, com::String("{Agent}")), agent(schema), name(*this, agent.name, "Name")
    {}
    void load() override
    {
        ++loads;
        EditLightbox::load();
    }
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override { form.writeEntry(name); }

    Agent agent;
    LineEntry name;
    int loads = 0;
};

// An agent whose row extends its office's; only the agent's name is on the form.
class AgentOfOfficeLightbox : public fabrication::EditLightbox {
public:
    AgentOfOfficeLightbox(Schema& schema, framework::ModelOfTableRefer* headOffice)
        : EditLightbox(agent, com::String("{Agent}")), agent(schema, headOffice), name(*this, agent.name, "Name")
    {}
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override { form.writeEntry(name); }

    AgentOfOffice agent;
    LineEntry name;
};

class OfficeDeleteLightbox : public fabrication::DeleteLightbox {
public:
    explicit OfficeDeleteLightbox(Schema& schema)
        : DeleteLightbox(office, com::String("Delete {Office}?")), office(schema)
    {}
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter&) override
    {
        section.writeFormat("Delete the office %s?", office.name.displayText().text());
    }
    Office office;
};

// A name for many agents (required); the flag tells whether it replaces theirs.
class NoteBulkLightbox : public fabrication::BulkLightbox {
public:
    explicit NoteBulkLightbox(Schema& schema) : agent(schema), name(*this, agent.name, "Name") {}
    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override { form.writeEntry(name); }
    void afterApply() override
    {
        ++applied;
        BulkLightbox::afterApply();
    }
    Agent agent;
    LineEntry name;
    int applied = 0;
};

class EntryLightboxServerTest : public PageServerTest {
protected:
    void showBox(qv::Lightbox* box)
    {
        home->showLightboxForAnswer(box, qv::Lightbox::Completion(this, &EntryLightboxServerTest::answered), nullptr,
                                    nullptr);
        pump();
        ASSERT_NE(shownBox(), nullptr);
    }
    void answered(qv::Lightbox*, com::Object*, bool& accepted) { accepts += accepted ? 1 : 0; }
    qv::Body* shownBox() const { return window()->pageManager()->lightbox(); }
    std::vector<std::string> boxLines() const { return shelltest::textLines(shownBox()); }
    void clickInBox(const std::string& text)
    {
        qv::Link* link = shelltest::findLink(shownBox(), text);
        ASSERT_NE(link, nullptr) << text;
        link->click();
        pump();
        pump();
    }
    bool boxHasLink(const std::string& text) const { return shelltest::findLink(shownBox(), text) != nullptr; }
    void typeInto(LineEntry& entry, const char* text)
    {
        entry.text().selectAll();
        ASSERT_TRUE(entry.focus());
        pump();
        typeText(text);
    }
    std::string agentColumn(const char* column, const char* name)
    {
        return single((std::string("select [") + column + "] from [Agent] where [name] = '" + name + "'").c_str());
    }
    std::int32_t insertOffice(const char* name)
    {
        run((std::string("insert into [Office] ([_ordinal], [name]) values (1, '") + name + "')").c_str());
        return std::stoi(
            single((std::string("select [_identity] from [Office] where [name] = '") + name + "'").c_str()));
    }

    int accepts = 0;
};

TEST_P(EntryLightboxServerTest, AddsARowAndHandsBackItsIdentity)
{
    com::Retained<AgentLightbox> box;
    box.adopt(new AgentLightbox(schema));
    com::Retained<var::Identity> identity = var::Identity::create(0);
    box->setIdentity(identity);
    EXPECT_TRUE(box->isAdding());
    showBox(box);
    EXPECT_TRUE(box->isAdding());
    typeInto(box->name, "Smith");
    clickInBox("Save Changes");
    EXPECT_EQ("1", count("Agent"));
    EXPECT_NE(0, identity->identity());
    EXPECT_EQ(std::to_string(identity->identity()), agentColumn("_identity", "Smith"));
    EXPECT_EQ(1, accepts);
    EXPECT_EQ(nullptr, shownBox());
}

// The typed name survives a redisplay, which does not load the row again; the note, not on the
// form, is saved as it was read.
TEST_P(EntryLightboxServerTest, EditsKeepingTypedValuesAndTheColumnsOffTheForm)
{
    run("insert into [Agent] ([_ordinal], [name], [note]) values (1, 'Jones', 'keep me')");
    com::Retained<AgentLightbox> box;
    box.adopt(new AgentLightbox(schema));
    box->setIdentity(var::Identity::create(std::stoi(agentColumn("_identity", "Jones"))));
    showBox(box);
    EXPECT_FALSE(box->isAdding());
    EXPECT_EQ("Jones", text(box->name.text().text()));
    typeInto(box->name, "Brown");
    box->refresh();
    pump();
    EXPECT_EQ(1, box->loads);
    EXPECT_EQ("Brown", text(box->name.text().text()));
    clickInBox("Save Changes");
    EXPECT_EQ(1, accepts);
    EXPECT_EQ("keep me", agentColumn("note", "Brown"));
    EXPECT_EQ("2", agentColumn("_ordinal", "Brown"));
    EXPECT_EQ("1", count("Agent"));
}

// The super row the agent extends is not on the form: saving the agent leaves its office as read.
TEST_P(EntryLightboxServerTest, SavingLeavesTheSuperRowOffTheFormUnchanged)
{
    const std::int32_t geelong = insertOffice("Geelong");
    run(("insert into [Agent] ([_ordinal], [name], [headOffice]) values (1, 'Jones', " + std::to_string(geelong) + ")")
            .c_str());
    com::Retained<AgentOfOfficeLightbox> box;
    box.adopt(new AgentOfOfficeLightbox(schema, headOffice));
    box->setIdentity(var::Identity::create(std::stoi(agentColumn("_identity", "Jones"))));
    showBox(box);
    typeInto(box->name, "Brown");
    clickInBox("Save Changes");
    EXPECT_EQ(1, accepts);
    EXPECT_EQ(std::to_string(geelong), agentColumn("headOffice", "Brown"));
    EXPECT_EQ("Geelong", single("select [name] from [Office]"));
    EXPECT_EQ("1", count("Office"));
}

// A save whose commit lost its connection is not called failed, and saving the box again writes
// the one row, as an update when the lost commit had stored it.
TEST_P(EntryLightboxServerTest, SavingAgainAfterALostCommitWritesOneRow)
{
    for (odbc::CommitLoss loss : {odbc::CommitLoss::Committed, odbc::CommitLoss::RolledBack}) {
        const bool committed = loss == odbc::CommitLoss::Committed;
        SCOPED_TRACE(committed ? "committed" : "rolled back");
        other("delete from " + quoted("Agent"));
        accepts = 0;
        com::Retained<AgentLightbox> box;
        box.adopt(new AgentLightbox(schema));
        box->setIdentity(var::Identity::create(0));
        showBox(box);
        typeInto(box->name, "Smith");
        odbc::injectCommitLoss(loss);
        control('S');
        EXPECT_EQ(committed ? "1" : "0", count("Agent"));
        EXPECT_EQ(0, accepts);
        const std::string shown = shownError();
        EXPECT_NE(std::string::npos,
                  shown.find("Could not confirm the save of Agent!\nLost ODBC connection during "
                             "commit\n"))
            << shown;
        // The error closed the box; shown again, it saves from what the lost commit left.
        fore()->previousStep();
        pump();
        showBox(box);
        clickInBox("Save Changes");
        EXPECT_EQ(1, accepts);
        EXPECT_EQ("1", count("Agent"));
        EXPECT_EQ(committed ? "2" : "1", agentColumn("_ordinal", "Smith"));
    }
}

TEST_P(EntryLightboxServerTest, AFailingCheckWritesNothingAndStaysOpen)
{
    com::Retained<AgentLightbox> box;
    box.adopt(new AgentLightbox(schema));
    showBox(box);
    clickInBox("Save Changes");
    EXPECT_EQ("0", count("Agent"));
    EXPECT_NE(nullptr, shownBox());
    EXPECT_EQ(0, accepts);
    ASSERT_NE(nullptr, menu("Attention"));
    EXPECT_EQ(std::vector<std::string>({"Name cannot be left blank!"}), shelltest::textLines(menu("Attention")));
}

TEST_P(EntryLightboxServerTest, AReferencedRowTurnsToTheInUseViewAndAFreeOneGoes)
{
    const std::int32_t melbourne = insertOffice("Melbourne");
    run(("insert into [Agent] ([_ordinal], [name], [office]) values (1, 'Smith', " + std::to_string(melbourne) + ")")
            .c_str());
    com::Retained<OfficeDeleteLightbox> box;
    box.adopt(new OfficeDeleteLightbox(schema));
    box->setIdentity(var::Identity::create(melbourne));
    showBox(box);
    EXPECT_EQ(
        std::vector<std::string>({"Delete Office?", "Delete the office Melbourne?", "[Confirm Delete]", "[Cancel]"}),
        boxLines());
    clickInBox("Confirm Delete");
    ASSERT_NE(nullptr, shownBox());
    EXPECT_TRUE(box->inUse());
    EXPECT_EQ(std::vector<std::string>({"Delete Office?", "Unable to delete whils record is in use",
                                        "Record in use by Agent_office.", "Delete the office Melbourne?", "[Cancel]"}),
              boxLines());
    EXPECT_EQ("1", count("Office"));
    EXPECT_EQ(0, accepts);
    clickInBox("Cancel");
    EXPECT_EQ(nullptr, shownBox());
    EXPECT_EQ(0, accepts);

    run("delete from [Agent]");
    box.adopt(new OfficeDeleteLightbox(schema));
    box->setIdentity(var::Identity::create(melbourne));
    showBox(box);
    clickInBox("Confirm Delete");
    EXPECT_EQ("0", count("Office"));
    EXPECT_EQ(1, accepts);
    EXPECT_EQ(nullptr, shownBox());
}

TEST_P(EntryLightboxServerTest, AMissingRowOffersNoDelete)
{
    com::Retained<OfficeDeleteLightbox> box;
    box.adopt(new OfficeDeleteLightbox(schema));
    box->setIdentity(var::Identity::create(4711));
    showBox(box);
    EXPECT_EQ(std::vector<std::string>(
                  {"Delete Office?", "Record Not Found!", "Unable to load details of record #4711.", "[Cancel]"}),
              boxLines());
}

// A blank name fails the check and nothing is applied; a typed one applies; discarding applies
// nothing. The flag stays the subclass's.
TEST_P(EntryLightboxServerTest, TheBulkLightboxAppliesOrDiscards)
{
    com::Retained<NoteBulkLightbox> box;
    box.adopt(new NoteBulkLightbox(schema));
    EXPECT_TRUE(box->flag());
    showBox(box);
    EXPECT_EQ("Bulk Entry", boxLines().front());
    clickInBox("Apply Changes");
    EXPECT_EQ(0, box->applied);
    EXPECT_NE(nullptr, shownBox());
    typeInto(box->name, "Moved");
    clickInBox("Apply Changes");
    EXPECT_EQ(1, box->applied);
    EXPECT_EQ(1, accepts);
    EXPECT_TRUE(box->flag());

    box.adopt(new NoteBulkLightbox(schema));
    box->clearFlag();
    showBox(box);
    clickInBox("Discard Changes");
    EXPECT_EQ(0, box->applied);
    EXPECT_EQ(nullptr, shownBox());
    EXPECT_EQ(1, accepts);
    EXPECT_FALSE(box->flag());
}

ODBC_ON_BOTH_SERVERS(EntryLightboxServerTest);

}  // namespace
