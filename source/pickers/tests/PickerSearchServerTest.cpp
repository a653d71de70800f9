// Pickers searching and listing rows on real MariaDB and PostgreSQL servers. A picker asks the
// application's database, and the application signs in once a program: each server's case runs
// in a program of its own (PickerSearchChild), over rows its parent put into the shared database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildTests.h"
#include "EnvironmentScope.h"
#include "OdbcServerFixture.h"
#include "PickersTestSupport.h"
#include "RecordClassesTestSupport.h"
#include "SignedInSupport.h"
#include "ValueEntriesTestSupport.h"
#include "odbc/odbcSignOn.h"
#include "pickers/Pickers.h"
#include "platform/System.h"
#include "system/comUuid.h"

namespace {

using namespace recordclassestest;
using pickerstest::PlainOwner;

class PickerSearchServer : public SchemaServerTest {};

TEST_P(PickerSearchServer, SearchesAndListsOnTheServer)
{
    // Two modules, the first with a refresher; two bodies to report to, of two states.
    const int tag = newIdentity();
    const int refreshed = newIdentity(), other = newIdentity(), refresher = newIdentity();
    const int queensland = newIdentity(), newSouthWales = newIdentity();
    const std::string suffix = std::to_string(tag);
    insert("Module", refreshed, {{"identifier", "'WHS" + suffix + "'"}, {"name", "'Work safely " + suffix + "'"}});
    insert("Module", other, {{"identifier", "'AID" + suffix + "'"}, {"name", "'First aid " + suffix + "'"}});
    insert("ModuleRefresher", refresher, {{"module", std::to_string(refreshed)}});
    for (auto [identity, state] : {std::pair(queensland, 3), std::pair(newSouthWales, 1)})
        insert("ReportTo", identity,
               {{"identifier", "'R" + std::to_string(identity) + "'"},
                {"state", std::to_string(state)},
                {"trainingOrganisation", std::to_string(identity)}});
    flush();

    testing_support::EnvironmentScope environment;
    environment.set("VANTO_PICKER_CONNECTION", testsupport::connectionString(GetParam(), databaseName))
        .set("VANTO_PICKER_TAG", suffix)
        .set("VANTO_PICKER_REFRESHER", std::to_string(refresher))
        .set("VANTO_PICKER_QUEENSLAND", std::to_string(queensland));
    const platform::CapturedRun child = testing_support::runChildTests("PickerSearchChild.*");
    EXPECT_EQ(0, child.exitCode) << child.output;
}

ODBC_ON_BOTH_SERVERS(PickerSearchServer);

std::string variable(const char* name) { return *platform::system::environmentValue(name); }

// A suggestion as "detail|text", the typed text in brackets, and the row it stands for.
std::string shown(const qv::Edit::Suggestion& suggestion)
{
    return entriestest::marked(suggestion.detail) + "|" + entriestest::marked(suggestion.text) + " #" +
        std::to_string(suggestion.value);
}

std::vector<std::string> suggestions(fabrication::ReferEntry& entry, const std::string& typed)
{
    entry.editText().setString(com::String(typed.c_str()));
    qv::Edit::Suggestions list(nullptr);
    entry.suggest(list);
    std::vector<std::string> found;
    for (int i = 0; i < list.count; ++i)
        found.push_back(shown(list.items[i]));
    return found;
}

TEST(PickerSearchChild, SearchesAndLists)
{
    auto connection = platform::system::environmentValue("VANTO_PICKER_CONNECTION");
    if (!connection)
        GTEST_SKIP() << "started by the picker search tests only";
    const std::string tag = variable("VANTO_PICKER_TAG");
    const std::string refresher = variable("VANTO_PICKER_REFRESHER");
    com::Process process;
    com::AutoreleaseScope scope;
    ASSERT_TRUE(schemadefinitiontest::builtSchema());
    // The parent's database already has its structure and choice tables: signed in to, as the
    // shell hands it over.
    recordtest::SignedIn application;
    ASSERT_NO_THROW(application.open(*connection));

    {
        // A module refresher is found by its module's identifier or name; a module without a
        // refresher is not offered, though it matches as well.
        PlainOwner owner(schema::table::ModuleRefresher);
        ModuleRefresherRefer refer(owner.record, owner.column);
        entriestest::RootEntries root;
        ModuleRefresherEntry entry(root, refer);
        EXPECT_EQ(std::vector<std::string>{"[WHS" + tag + "]|Work safely " + tag + " #" + refresher},
                  suggestions(entry, "whs" + tag));
        EXPECT_EQ(std::vector<std::string>{"WHS" + tag + "|Work [safely " + tag + "] #" + refresher},
                  suggestions(entry, "safely " + tag));
        EXPECT_EQ(std::vector<std::string>{"WHS" + tag + "|Work safely [" + tag + "] #" + refresher},
                  suggestions(entry, tag));
        entry.suggestionChosen(std::stoi(refresher));
        EXPECT_EQ(std::stoi(refresher), refer.identity());
        EXPECT_EQ("WHS" + tag, text(refer.module.identifier.displayText()));
    }
    {
        // The bodies to report to, as an option list by their states in the states' order.
        PlainOwner owner(schema::table::ReportTo);
        ReportToRefer refer(owner.record, owner.column);
        entriestest::ValueReportingRoot root;
        root.allowsEmpty = 1;
        ReportToEntry entry(root, refer);
        entry.prepare(false);
        EXPECT_EQ((std::vector<std::string>{"*Any", "New South Wales", "Queensland"}),
                  entriestest::itemsOf(entry.options()));
        // The row of the reference is the one selected.
        ASSERT_TRUE(refer.loadReferred(std::stoi(variable("VANTO_PICKER_QUEENSLAND"))));
        entry.prepare(false);
        EXPECT_EQ((std::vector<std::string>{"Any", "New South Wales", "*Queensland"}),
                  entriestest::itemsOf(entry.options()));
    }
}

}  // namespace
