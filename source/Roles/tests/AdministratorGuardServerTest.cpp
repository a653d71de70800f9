// The guard that keeps an administrator, on real servers: the role editor's saves that would leave
// users but nobody able to edit users and roles are refused and write nothing, each case read back;
// and two guarded transactions that each take away one of the last two administrators, run
// together, do not both pass.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Application/AdministratorGuard.h"
#include "ProcessTestSupport.h"
#include "Roles/RolePages.h"
#include "RolesTestSupport.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "system/comThread.h"
#include "toolkit/qvLink.h"

namespace {

using Census = AdministratorGuard::Census;

// "Staff" denies every edit by default; "Manager" gives back edit of users and of roles; "Denier"
// takes edit of roles away again with a rule after the manager's.
class AdministratorGuardServer : public rolestest::RolesServer {
protected:
    void SetUp() override
    {
        RolesServer::SetUp();
        if (HasFatalFailure())
            return;
        staff = role("Staff");
        manager = role("Manager");
        denier = role("Denier");
        denyEditByDefault(staff);
        editRule(manager, schema::item::Entry_user, CHOICE(Permission, allow));
        editRule(manager, schema::item::Entry_role, CHOICE(Permission, allow));
        editRule(denier, schema::item::Entry_role, CHOICE(Permission, deny));
    }
    // A role that inherits the staff's rules, and the manager's when it manages.
    int officeRole(const char* name, bool manages)
    {
        const int made = role(name);
        inherit(made, staff);
        if (manages)
            inherit(made, manager);
        return made;
    }
    Census census()
    {
        com::AutoreleaseScope scope;
        return AdministratorGuard::count(*application->database()->queryCommand());
    }
    // The editor's save of the role after the change; the refusal's text, empty when saved.
    std::string saveAfter(int edited, const std::function<void(EditRolePage&)>& change)
    {
        EditRolePage* page = EditRolePage::create(var::Identity::create(edited));
        show(page);
        change(*page);
        try {
            EXPECT_TRUE(page->save());
        } catch (e::Failure& refused) {
            return refused.traceText().text();
        }
        return "";
    }
    static void dropRow(EditRolePage& page, int inherited)
    {
        page.grid().selectSet(rolestest::setOf({inherited}), 0);
        page.refresh();
        page.grid().deleteSelected();
    }

    int staff = 0, manager = 0, denier = 0;
};

const char* const Refusal = "At least one User must be able to edit Users and Roles.";

TEST_P(AdministratorGuardServer, ASaveThatLeavesNoAdministratorIsRefused)
{
    const struct {
        const char* what;
        bool adds;
        bool refused;
        std::function<void(int edited)> users;
    } cases[] = {
        {"two administrators, one loses the manager's rules", false, false,
         [this](int edited) {
             user("one", edited);
             user("two", officeRole("Other", true));
         }},
        {"the only administrator loses them", false, true, [this](int edited) { user("one", edited); }},
        {"the only administrator inherits a later deny", true, true, [this](int edited) { user("one", edited); }},
        {"users but no administrator before", false, false, [this](int) { user("plain", officeRole("Plain", false)); }},
        {"an archived or browse user with the rights does not count", false, true,
         [this](int edited) {
             user("one", edited);
             const int other = officeRole("Unused", true);
             user("gone", other, CHOICE(UserType, normal), true);
             user("looker", other, CHOICE(UserType, browse));
         }},
        {"no users at all", false, false, [](int) {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        other("delete from [User]");
        const int edited = officeRole(("Office " + std::to_string(&each - cases)).c_str(), true);
        each.users(edited);
        const std::string before = inheritedBy(edited);
        const std::string refusal = saveAfter(edited, [&](EditRolePage& page) {
            if (each.adds)
                page.grid().rolesChosen(*rolestest::setOf({denier}));
            else
                dropRow(page, manager);
        });
        if (each.refused) {
            EXPECT_NE(std::string::npos, refusal.find(Refusal)) << refusal;
            EXPECT_EQ(before, inheritedBy(edited));
        } else {
            EXPECT_EQ("", refusal);
            EXPECT_NE(before, inheritedBy(edited));
        }
        // A refused save leaves its page open.
        if (fore() != home.get()) {
            qv::Link* discard = findLink("Discard Changes");
            ASSERT_NE(nullptr, discard);
            discard->click();
            pump();
        }
        ASSERT_EQ(home.get(), fore());
    }
}

// The census resolves each role of the active normal users once; a role that inherits itself or a
// pair that inherit each other ends.
TEST_P(AdministratorGuardServer, TheCensusFollowsInheritanceToItsEnd)
{
    const int self = officeRole("Self", false);
    inherit(self, self);
    const int first = role("First"), second = role("Second");
    inherit(first, second);
    inherit(second, first);
    inherit(second, manager);
    user("one", self);
    user("two", first);
    user("three", second);
    EXPECT_EQ((Census{3, 2}), census());
}

// Each transaction takes away one of the last two administrators; the second waits for the first
// at the guard's lock and counts after its commit.
TEST_P(AdministratorGuardServer, TwoChangesTogetherNeverBothPass)
{
    const int one = officeRole("One", true), two = officeRole("Two", true);
    user("one", one);
    user("two", two);
    auto takeManager = [&](odbc::Transaction& transaction, int from) {
        odbc::Command* command = transaction.newCommand();
        command->execute(
            com::String::formatted("delete from [RoleInherit] where [role] = %d and [inherit] = %d", from, manager));
        command->reset();
    };
    com::AutoreleaseScope scope;
    odbc::Transaction first(application->database()->alterCommand());
    AdministratorGuard firstGuard(first);
    EXPECT_EQ((Census{2, 2}), firstGuard.before());
    takeManager(first, one);

    odbc::Command* secondCommand = application->database()->alterCommand();
    std::atomic<bool> counted{false};
    std::string refusal;
    processtest::Worker* second = com::autorelease(new processtest::Worker([&](com::Progress*) {
        com::AutoreleaseScope inner;
        odbc::Transaction transaction(secondCommand);
        AdministratorGuard guard(transaction);
        counted = true;
        takeManager(transaction, two);
        try {
            guard.check();
            transaction.commit();
        } catch (e::Failure& failure) {
            refusal = failure.traceText().text();
        }
    }));
    second->threadStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(counted.load());
    firstGuard.check();
    first.commit();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return second->finished.load(); }, 30000));
    EXPECT_EQ("", second->trace_);
    EXPECT_NE(std::string::npos, refusal.find(Refusal)) << refusal;
    EXPECT_EQ(std::to_string(staff), inheritedBy(one));
    EXPECT_EQ(std::to_string(staff) + " " + std::to_string(manager), inheritedBy(two));
}

ODBC_ON_BOTH_SERVERS(AdministratorGuardServer);

}  // namespace
