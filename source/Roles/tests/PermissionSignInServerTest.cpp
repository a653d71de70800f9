// Rules written through the permission pages, then a sign-in, on real servers over the whole
// schema: the signed-in user's rights follow the order of the rules of the user's roles, the
// defaults first, a rule of another role having no effect.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "PermissionTestSupport.h"
#include "Roles/PermissionPages.h"
#include "RolesTestSupport.h"
#include "SchemaPageFixture.h"
#include "definition/schemaHandles.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawReport.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawUser.h"
#include "toolkit/qvPageController.h"

namespace permissionsignintest {

using Item = framework::ModelOfChoiceItem;

// Each case runs in two halves: its rules are written through the pages in one sign-in of sam,
// then the rights are read from the application's permissions after the next. The roles, the user
// and the reports are saved once per test and shared by the cases; only the rules are wiped in
// between.
class PermissionSignInServer : public apptest::SchemaPageServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for before anything is saved.
        SchemaPageServerTest::SetUp();
        if (HasFatalFailure())
            return;
        staff = role("Staff");
        other_ = role("Other");
        // sam holds Staff and nothing else, so a rule written for Other must leave sam's rights
        // alone.
        user("sam", staff);
        first = report("First");
        second = report("Second");
    }
    void dropPages() override { shown.clear(); }

    int role(const char* name)
    {
        RawRole made;
        made.name.set(com::String(name));
        save(made);
        return made.identity();
    }
    int report(const char* name)
    {
        RawReport made;
        made.name.set(com::String(name));
        save(made);
        return made.identity();
    }
    // The person is saved before the user, because the user's row takes the person's identity.
    void user(const char* login, int held)
    {
        RawPerson person;
        person.name.given.set(com::String(login));
        person.name.family.set(com::String("User"));
        save(person);
        RawUser made;
        made.login.set(com::String(login));
        made.person.setIdentity(person.identity());
        made.pass.set(com::String("$0$"));
        made.role.setIdentity(held);
        made.type.setItem(CHOICE(UserType, normal));
        save(made);
    }
    // A rule added on the family's page for the item's group (none: the defaults) and the role.
    template <class Traits>
    void addRule(const permissionpages::RuleItem& item, int role, std::initializer_list<Item*> rights)
    {
        com::AutoreleaseScope scope;
        auto* page = permissionpages::ManagePermissionsPage<Traits>::create();
        // Retained by the fixture because the raw page pointer is used again after several pumps,
        // up to the step back; cleared once the page has been left.
        shown = page;
        start->pushPageForAnswer(page, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
        pump();
        // No grid row is selected. A bare Permission carrying just the item tells roleChosen which
        // group the new rule belongs to.
        com::Retained<typename permissionpages::ManagePermissionsPage<Traits>::Permission> row;
        row.adopt(new typename permissionpages::ManagePermissionsPage<Traits>::Permission());
        row->item = item;
        page->grid().roleChosen(*row, role);
        pump();
        // The lightbox for defaults and the one for an item are different instances of the
        // template, so the cast must follow the kind of item; the wrong one would give null.
        if (item.isDefault()) {
            auto* box = dynamic_cast<permissionpages::EditPermissionLightbox<Traits, false>*>(page->grid().shownBox());
            ASSERT_NE(nullptr, box);
            rolestest::fillRights(*box, rights);
            box->saveAction();
        } else {
            auto* box = dynamic_cast<permissionpages::EditPermissionLightbox<Traits, true>*>(page->grid().shownBox());
            ASSERT_NE(nullptr, box);
            rolestest::fillRights(*box, rights);
            box->saveAction();
        }
        pump();
        // A box still showing here means that the save did not go through to its end.
        EXPECT_EQ(nullptr, page->grid().shownBox());
        page->previousStep();
        pump();
        shown.clear();
    }
    void entryRule(Item* entry, int role, Item* view)
    {
        // The rights are given in the order add, edit, drop, view. An entry is named by its choice
        // item with 0 as the number; a report is the reverse, a null item and its identity.
        addRule<permissionpages::EntryTraits>({entry, 0}, role, {skip(), skip(), skip(), view});
    }
    static Item* skip() { return CHOICE(Permission, skip); }
    static Item* allow() { return CHOICE(Permission, allow); }
    static Item* deny() { return CHOICE(Permission, deny); }
    // Two tables for each of the four families, one for items and one for defaults. A table left
    // out would let one case's rules reach the next.
    void clearRules()
    {
        for (const char* table :
             {"EntryPermission", "DefaultEntryPermission", "EventPermission", "DefaultEventPermission",
              "FeaturePermission", "DefaultFeaturePermission", "ReportPermission", "DefaultReportPermission"})
            other("delete from " + quoted(table));
    }
    // The start page's window closed, so that the next sign-in's application opens its own.
    void closeWindow()
    {
        // Any link of this chain may be null if the case failed before its window was up.
        if (start && start->controller() && start->controller()->window())
            start->controller()->window()->destroy();
        pump();
        start.clear();
        pump();
        application->closeDisplay();
    }
    void openWindow()
    {
        // With no theme yet, showStart does the whole opening. Afterwards the display closed by
        // closeWindow is reopened and a new home page made, as the former was released.
        if (!theme) {
            showStart();
            return;
        }
        application->openDisplay();
        start.adopt(new shelltest::HomePage());
        start->startToInteract();
        pump();
    }
    // A right is held as 0 when allowed and as something else when denied.
    bool mayView(Item* entry) const { return application->permissions().entryPermission(entry).view == 0; }

    com::Retained<qv::Page> shown;
    // The underscore keeps other_ apart from other(), which runs the SQL in clearRules.
    int staff = 0, other_ = 0, first = 0, second = 0;
};

TEST_P(PermissionSignInServer, TheNextSignInAppliesTheRulesInTheirOrder)
{
    const struct {
        const char* what;
        std::function<void()> rules;
        std::function<void()> expect;
    } cases[] = {
        {"deny then allow",
         [&] {
             entryRule(CHOICE(Entry, course), staff, deny());
             entryRule(CHOICE(Entry, course), staff, allow());
         },
         [&] { EXPECT_TRUE(mayView(CHOICE(Entry, course))); }},
        {"allow then skip",
         [&] {
             entryRule(CHOICE(Entry, course), staff, allow());
             // Skip leaves the right as the rules before it set it: allow gives 0, skip changes
             // nothing, and view stays allowed.
             entryRule(CHOICE(Entry, course), staff, skip());
         },
         [&] { EXPECT_TRUE(mayView(CHOICE(Entry, course))); }},
        {"allow then deny",
         [&] {
             entryRule(CHOICE(Entry, course), staff, allow());
             // The same two rules as in the first case, swapped: the later one decides, so neither
             // allow nor deny wins by itself.
             entryRule(CHOICE(Entry, course), staff, deny());
         },
         [&] { EXPECT_FALSE(mayView(CHOICE(Entry, course))); }},
        {"a rule of another role", [&] { entryRule(CHOICE(Entry, course), other_, deny()); },
         [&] { EXPECT_TRUE(mayView(CHOICE(Entry, course))); }},
        {"a default deny of view and one item's allow",
         [&] {
             addRule<permissionpages::EntryTraits>({}, staff, {skip(), skip(), skip(), deny()});
             entryRule(CHOICE(Entry, course), staff, allow());
         },
         [&] {
             EXPECT_TRUE(mayView(CHOICE(Entry, course)));
             // No rule names student or employer, so the default's deny stands for them.
             EXPECT_FALSE(mayView(CHOICE(Entry, student)));
             EXPECT_FALSE(mayView(CHOICE(Entry, employer)));
         }},
        {"a default event deny of add and one event type's allow",
         [&] {
             addRule<permissionpages::EventTraits>({}, staff, {deny(), skip(), skip(), skip()});
             addRule<permissionpages::EventTraits>({CHOICE(EventType, sent), 0}, staff,
                                                   {allow(), skip(), skip(), skip()});
         },
         [&] {
             // The default permission is expected at 0 despite the default deny; the denial shows
             // on certificate, a type without a rule of its own.
             EXPECT_EQ(0, application->permissions().defaultEventPermission().add);
             EXPECT_EQ(0, application->permissions().eventPermission(CHOICE(EventType, sent)).add);
             EXPECT_NE(0, application->permissions().eventPermission(CHOICE(EventType, certificate)).add);
         }},
        {"two feature rules, allow then deny",
         [&] {
             addRule<permissionpages::FeatureTraits>({CHOICE(Feature, backupLocalDB), 0}, staff, {allow()});
             addRule<permissionpages::FeatureTraits>({CHOICE(Feature, backupLocalDB), 0}, staff, {deny()});
         },
         [&] { EXPECT_NE(0, application->permissions().featurePermission(CHOICE(Feature, backupLocalDB))); }},
        {"a report's deny",
         [&] {
             addRule<permissionpages::ReportTraits>({nullptr, first}, staff, {deny()});
         },
         [&] {
             EXPECT_NE(0, application->permissions().reportPermission(static_cast<std::uint32_t>(first)));
             EXPECT_EQ(0, application->permissions().reportPermission(static_cast<std::uint32_t>(second)));
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Emptied before the sign-in, so that sam starts with no rules, hence with every right,
        // and can open the permission pages.
        clearRules();
        ASSERT_EQ("", signIn("sam", nullptr, odbc::SignOn::ServerAuthentication));
        try {
            openWindow();
            each.rules();
        } catch (com::Exception& failure) {
            // Recorded instead of thrown on, so that the window is still closed and the remaining
            // cases run.
            ADD_FAILURE() << failure.traceText().text();
        }
        closeWindow();
        // No window is opened this time, since the expectations read only the application's
        // permissions.
        ASSERT_EQ("", signIn("sam", nullptr, odbc::SignOn::ServerAuthentication));
        try {
            each.expect();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
    }
}

ODBC_ON_BOTH_SERVERS(PermissionSignInServer);

}  // namespace permissionsignintest
