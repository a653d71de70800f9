// The application hooks: the neutral answers of the base, the page keys made from GCC's type
// names, the link rights of a grid, and the settings that grid entries keep in their page's
// settings object (read back by python3's json module).

#include <gtest/gtest.h>

#include <type_traits>

#include "EntriesTestSupport.h"
#include "FailureText.h"
#include "OutsideTool.h"
#include "entries/GridEntry.h"
#include "entries/GridLinkRights.h"
#include "entries/GridWriter.h"
#include "toolkit/qvOptionValue.h"

using namespace entriestest;
using fabrication::FabricationApplication;
using fabrication::GridLinkRights;

namespace {

class EditPage {};
class EditRolePage {
public:
    class Inherit {};
};

// Two grid entries of their own classes, keeping their settings under their class names.
class SortedAgents : public fabrication::GridEntry {
public:
    using GridEntry::GridEntry;
    void writeGrid(fabrication::GridWriter&) override {}
};
class Offices : public fabrication::GridEntry {
public:
    using GridEntry::GridEntry;
    void writeGrid(fabrication::GridWriter&) override {}
};

// The neutral application: the base hooks only.
class BaseApplication : public FabricationApplication {
public:
    BaseApplication() : FabricationApplication("Vanto") {}
    int main() override { return 0; }
};

std::string keyOf(const char* name)
{
    com::String key;
    FabricationApplication::pageKey(key, name);
    return text(key);
}

TEST(PageKey, FollowsGccTypeNames)
{
    struct Case {
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"8EditPage", "EditPage"},
        {"N12EditRolePage7InheritE", "Inherit"},
        {"N11fabrication8EditPageE", "EditPage"},
        {"*8EditPage", "EditPage"},
        // A length that does not take exactly the rest, or a broken nesting, leaves the name.
        {"9EditPage", "9EditPage"},
        {"7EditPage", "7EditPage"},
        {"N12EditRolePage7Inherit", "N12EditRolePage7Inherit"},
        {"N12EditRolePage9InheritE", "N12EditRolePage9InheritE"},
        // A miscounted part is no nesting GCC writes ("EditRolePage" has 12 letters).
        {"N11EditRolePage7InheritE", "N11EditRolePage7InheritE"},
        {"NE", "NE"},
        {"EditPage", "EditPage"},
        {"", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(keyOf(each.name), each.key) << each.name;

    // The compiler's own spelling of a plain and of a nested class.
    EXPECT_EQ(keyOf(typeid(EditPage).name()), "EditPage");
    EXPECT_EQ(keyOf(typeid(EditRolePage::Inherit).name()), "Inherit");
}

TEST(GridLinkRights, FromPermissionAndTheSharedValues)
{
    struct Case {
        std::int32_t permission[4];
        const GridLinkRights* rights;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, &GridLinkRights::allLinks}, {{0, 1, 0, 0}, &GridLinkRights::allLinks},
        {{1, 0, 0, 0}, &GridLinkRights::allLinks}, {{0, 0, 1, 0}, &GridLinkRights::allLinks},
        {{1, 0, 1, 0}, &GridLinkRights::viewOnly}, {{1, 1, 1, 0}, &GridLinkRights::viewOnly},
        {{0, 0, 0, 1}, &GridLinkRights::noLinks},  {{1, 0, 1, 1}, &GridLinkRights::noLinks},
        {{0, 1, 0, 1}, &GridLinkRights::noLinks},
    };
    for (const Case& each : cases)
        EXPECT_EQ(&GridLinkRights::fromPermission(each.permission), each.rights)
            << each.permission[0] << each.permission[1] << each.permission[2] << each.permission[3];

    EXPECT_EQ(GridLinkRights::allLinks, (GridLinkRights{0, 0, 0, 0}));
    EXPECT_EQ(GridLinkRights::noLinks, (GridLinkRights{1, 1, 1, 1}));
    EXPECT_EQ(GridLinkRights::viewOnly, (GridLinkRights{1, 1, 1, 0}));
    EXPECT_EQ(&GridLinkRights::readOnly(true), &GridLinkRights::noLinks);
    EXPECT_EQ(&GridLinkRights::readOnly(false), &GridLinkRights::allLinks);

    GridLinkRights rights;
    EXPECT_FALSE(rights.any());
    rights.setThreeAndView(1, 0);
    EXPECT_EQ(rights, GridLinkRights::viewOnly);
    rights.clear();
    EXPECT_TRUE(rights.any(GridLinkRights::viewOnly));
    rights.setAll(1);
    EXPECT_EQ(rights, GridLinkRights::noLinks);

    EXPECT_TRUE(GridLinkRights::either(0, 1));
    EXPECT_FALSE(GridLinkRights::either(0, 0, 0));
    EXPECT_TRUE(GridLinkRights::both(1, 1));
    EXPECT_FALSE(GridLinkRights::all(1, 0, 1));
    EXPECT_TRUE(GridLinkRights::negation(0));
    EXPECT_TRUE(GridLinkRights::flag(2));
}

// The program's answers for the rights, by the right a flag's origin names: the test's flags.
class RightsApplication : public BaseApplication {
public:
    std::int32_t rightNow(const fabrication::Right& right) override { return denied[right.access]; }
    com::String rightDenied(const fabrication::Right& right) override
    {
        static const char* const words[] = {"add", "delete", "edit", "view"};
        return com::String::formatted("No right to %s.", words[right.access]);
    }
    // Add, delete, edit, view.
    std::int32_t denied[4] = {};
};

// A flag and its origin are one value: a flag taken from another link is read again from the right
// it was taken from, and refused naming that right; a flag the grid fixes stays as it is; no flag
// is set apart from its origin.
TEST(GridLinkRights, AFlagIsReadAgainFromWhereItWasTaken)
{
    static_assert(!std::is_assignable_v<GridLinkRights::Flag&, std::int32_t>);
    com::AutoreleaseScope scope;
    RightsApplication application;
    GridLinkRights rights = GridLinkRights::read(GridLinkRights::Source::EntryLinks, nullptr);
    rights.remove = rights.edit;
    rights.fix(GridLinkRights::Add, 1);
    EXPECT_EQ(GridLinkRights::Edit, rights.remove.origin().access);
    EXPECT_EQ(GridLinkRights::Source::None, rights.add.origin().source);

    application.denied[GridLinkRights::Edit] = 1;
    GridLinkRights now = rights.now();
    EXPECT_EQ(GridLinkRights(1, 1, 1, 0), now);
    EXPECT_EQ("Access Denied\n - Access denied to: Delete Event\nNo right to edit.", testing_support::failureText([&] {
                  fabrication::refuseDeniedLink(now, GridLinkRights::Delete, com::String("Delete Event"));
              }));
    // A flag the grid fixes stands for no right: it says its own reason.
    EXPECT_EQ("Not Available\n - Not available: Add Event\nNot available on this page.",
              testing_support::failureText(
                  [&] { fabrication::refuseDeniedLink(now, GridLinkRights::Add, com::String("Add Event")); }));

    application.denied[GridLinkRights::Edit] = 0;
    application.denied[GridLinkRights::Delete] = 1;
    EXPECT_EQ(GridLinkRights(1, 0, 0, 0), rights.now());
}

TEST(ApplicationHooks, TheBaseAnswersAreNeutral)
{
    com::AutoreleaseScope scope;
    EXPECT_EQ(FabricationApplication::instance(), nullptr);
    {
        BaseApplication application;
        EXPECT_EQ(FabricationApplication::instance(), &application);
        EXPECT_TRUE(application.showItem(true));
        EXPECT_FALSE(application.offersNewWindow());
        EXPECT_FALSE(application.sessionEnded());
        json::JsonObject* settings = json::JsonObject::create();
        EXPECT_FALSE(application.loadPageSettings(settings, com::String("EditPage")));
        EXPECT_EQ(settings, nullptr);
        qv::OptionValue options(1);
        EXPECT_FALSE(application.fillTableChoices(nullptr, options));
    }
    EXPECT_EQ(FabricationApplication::instance(), nullptr);
}

TEST(EntrySettings, OneObjectPerPageWithOneObjectPerClass)
{
    com::AutoreleaseScope scope;
    RootEntries page;
    SortedAgents agents(page);
    Offices offices(page);

    // Nothing stored: reading gives the defaults and makes nothing.
    com::String sort;
    agents.stringSettingOr(sort, "sortBy", com::String("name"));
    EXPECT_EQ(text(sort), "name");
    EXPECT_TRUE(offices.settingOr("showArchived", true));
    EXPECT_FALSE(page.stored);

    agents.setStringSetting("sortBy", com::String("code"));
    agents.setStringSetting("sortBy", com::String("office"));
    offices.setSetting("showArchived", true);
    offices.setSetting("filter", false);
    EXPECT_TRUE(page.changed);
    agents.stringSettingOr(sort, "sortBy", com::String("name"));
    EXPECT_EQ(text(sort), "office");
    EXPECT_FALSE(offices.settingOr("filter", true));

    com::String written;
    page.stored->writeToString(written);
    const std::string verdict = testing_support::runPythonWithInput(R"(
import json, sys
settings = json.load(sys.stdin)
assert settings == {"SortedAgents": {"sortBy": "office"}, "Offices": {"filter": False, "showArchived": True}}, settings
print("ok")
)",
                                                                    text(written));
    EXPECT_EQ(verdict, "ok\n") << text(written);

    // A grid without a page's settings keeps nothing and reads the defaults.
    RootEntries bare;
    Offices alone(bare);
    bool value = false;
    EXPECT_FALSE(alone.getSetting(value, "showArchived"));
    EXPECT_TRUE(alone.settingOr("showArchived", true));
}

}  // namespace
