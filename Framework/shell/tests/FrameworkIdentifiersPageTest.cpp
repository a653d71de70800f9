// The automatic identifiers page and its edit lightbox, on a database the login prepared for a
// schema of three automatic identifiers, on both servers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdbcServerFixture.h"
#include "ProcessTestSupport.h"
#include "SchemaTestSupport.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfTableIdentifier.h"
#include "shell/FrameworkIdentifiersPage.h"
#include "system/comProgressManager.h"

namespace {

using namespace framework;
using Lines = std::vector<std::string>;

class QuietDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change)) {
        }
    }
};

class IdentifiersOnServer : public shelltest::GuiProcess,
                            public shelltest::ApplicationDesk,
                            public ::testing::WithParamInterface<testsupport::Server> {
protected:
    void SetUp() override
    {
        shelltest::ApplicationDesk::SetUp();
        databaseName = testsupport::uniqueDatabaseName("vanto_ids");
        testsupport::createDatabase(GetParam(), databaseName);
        application.define = [](framework::FrameworkBuilder&) {
            // Agent has no format, so its row starts disabled.
            for (auto [table, format] : {std::pair{"Agent", ""}, {"Course", "C###"}, {"Student", "ST###"}}) {
                auto* code = schematest::addField<framework::ModelOfTableIdentifier>(
                    schematest::makeTable(table, false), "code");
                code->setLength(10);
                code->setAutomate(true);
                code->setAutomateFormat(format);
            }
        };
        start();
        application.connection = testsupport::connectionString(GetParam(), databaseName);
        com::UUID identity;
        source.adopt(new odbc::SignOn(identity));
        source->setName("Test Source");
        source->setType(odbc::SignOn::ODBC);
        com::AutoreleaseScope pool;
        auto* display = com::autorelease(new QuietDisplay());
        auto* worker = com::autorelease(
            new processtest::Worker([this](com::Progress* p) { application.connect(source, "fred", "secret", p); }));
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        ASSERT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 60000));
        ASSERT_EQ("", worker->trace_);
    }
    void TearDown() override
    {
        shelltest::ApplicationDesk::TearDown();
        testsupport::dropDatabase(GetParam(), databaseName);
    }
    FrameworkIdentifiersPage* show()
    {
        FrameworkIdentifiersPage* page = FrameworkIdentifiersPage::create();
        EXPECT_TRUE(home->pushPage(page));
        pump();
        return page;
    }
    FrameworkIdentifiersPage::Item* item(FrameworkIdentifiersPage* page, const char* name)
    {
        for (const auto& each : page->items())
            if (std::string(each->data.name.text()) == name)
                return each;
        return nullptr;
    }
    // Opens the lightbox for an item.
    FrameworkIdentifiersEdit* edit(FrameworkIdentifiersPage* page, const char* name)
    {
        page->select(item(page, name));
        page->refresh();
        pump();
        page->editSelected();
        pump();
        return dynamic_cast<FrameworkIdentifiersEdit*>(controller()->lightbox());
    }
    // format|previous|isEnabled|share of a stored row.
    std::string row(const char* name)
    {
        com::AutoreleaseScope pool;
        odbc::Command* command = application.queryCommand();
        odbc::Char<100> format;
        odbc::Char<200> share;
        odbc::Integer previous, enabled;
        odbc::Char<200> key;
        key.set(name);
        command->bindCharParameter(1, 1, key);
        command->execute(
            "select [format], [previous], [isEnabled], [share] from [FrameworkIdentifier] where [name] = ?");
        std::string out;
        if (command->fetch()) {
            command->getChar(1, format);
            command->getInteger(2, previous);
            command->getInteger(3, enabled);
            command->getChar(4, share);
            out = std::string(format.isNull() ? "NULL" : format.text()) + "|" + std::to_string(previous.value()) + "|" +
                std::to_string(enabled.value()) + "|" + (share.isNull() ? "NULL" : share.text());
        }
        command->reset();
        command->resetParameters();
        return out;
    }

    std::string databaseName;
    com::Retained<odbc::SignOn> source;
};

TEST_P(IdentifiersOnServer, ListsChecksStoresAndShares)
{
    FrameworkIdentifiersPage* page = show();
    EXPECT_EQ("Automatic Identifiers", title());
    EXPECT_EQ((Lines{"Automatic Identifiers", "Name|Enabled|Format|Previous", "Course Code|Yes|C###|0",
                     "Student Code|Yes|ST###|0", "Agent Code|No||0"}),
              document());

    // The format and previous checks, with their texts.
    FrameworkIdentifiersEdit* box = edit(page, "Agent.code");
    ASSERT_TRUE(box);
    EXPECT_EQ(3, box->shareValue().itemCount());
    struct Case {
        const char* format;
        bool passes;
    } formats[] = {{"AB#", true}, {"####", true}, {"X###Y", true}, {"AB#C", false}, {"##-", false}};
    for (const Case& each : formats) {
        box->formatText().setString(each.format);
        EXPECT_EQ(each.passes, box->checkFormat()) << each.format;
        EXPECT_EQ(each.passes ? "" : "Format must contain at least 3 hash characters (or end in a hash)",
                  std::string(box->attention().text()))
            << each.format;
        box->saveChanges();  // clears the attention for the next case, or stores a passing one
        if (!controller()->lightbox())
            box = edit(page, "Agent.code");
    }
    box->formatText().setString("AB#");
    box->previousText().setString("");
    EXPECT_FALSE(box->saveChanges());
    EXPECT_STREQ("Invalid previous number", box->attention().text());
    box->previousText().setString("007");
    EXPECT_TRUE(box->saveChanges());
    EXPECT_FALSE(controller()->lightbox());
    EXPECT_EQ("AB#|7|1|NULL", row("Agent.code"));
    EXPECT_EQ("Agent Code|Yes|AB#|7", document()[2]);

    // Course shares Student's counter: an empty format and 0, the shared one's titles shown.
    box = edit(page, "Course.code");
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->shareValue().selectByText("Student Code"));
    EXPECT_TRUE(box->saveChanges());
    EXPECT_EQ("|0|1|Student.code", row("Course.code"));
    Lines shown = document();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Course Code|Yes|Student Code"), shown.end());

    // Student, which Course shares, may not share in turn; Agent is not offered the shared Course.
    box = edit(page, "Student.code");
    ASSERT_TRUE(box->shareValue().selectByText("Agent Code"));
    EXPECT_FALSE(box->saveChanges());
    EXPECT_STREQ("Course Code shares this identifier, so it cannot share another", box->attention().text());
    EXPECT_TRUE(controller()->lightbox());
    EXPECT_EQ("ST###|0|1|NULL", row("Student.code"));
    box->cancel();
    pump();
    box = edit(page, "Agent.code");
    EXPECT_FALSE(box->shareValue().selectByText("Course Code"));
    box->cancel();
    pump();

    // A row changed since the page read it is refused; the lightbox stays and the item keeps its
    // values.
    {
        com::AutoreleaseScope pool;
        odbc::Command* command = application.alterCommand();
        odbc::Transaction transaction(command);
        command->execute("update [FrameworkIdentifier] set [_ordinal] = [_ordinal] + 1, [previous] = 40 where [name] "
                         "= 'Agent.code'");
        transaction.commit();
    }
    box = edit(page, "Agent.code");
    box->previousText().setString("12");
    EXPECT_THROW(box->saveChanges(), e::NothingChanged);
    EXPECT_TRUE(controller()->lightbox());
    EXPECT_EQ(7, item(page, "Agent.code")->data.previous.value());
    EXPECT_EQ("AB#|40|1|NULL", row("Agent.code"));
    box->cancel();
    pump();

    // Disabling writes the flag and lists the row after the enabled ones.
    page->select(item(page, "Student.code"));
    page->refresh();
    pump();
    page->disableSelected();
    pump();
    EXPECT_EQ("ST###|0|0|NULL", row("Student.code"));
    EXPECT_EQ("Student Code|No|ST###|0", document().back());
}

ODBC_ON_BOTH_SERVERS(IdentifiersOnServer);

// A schema without automatic identifiers says so, without reading the database.
class NoIdentifiers : public shelltest::ApplicationDesk {};

TEST_F(NoIdentifiers, SaysThereAreNone)
{
    start();
    ASSERT_TRUE(home->pushPage(FrameworkIdentifiersPage::create()));
    pump();
    EXPECT_EQ((Lines{"Automatic Identifiers", "There are no automatic identifiers."}), document());
}

}  // namespace
