// Roles that inherit themselves or each other, saved through the role editor, and the sign-in of a
// user who holds one of them, on real servers over the whole schema: the sign-in ends, and the
// rules of every role reached through the inheritance apply.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Roles/RolePages.h"
#include "RolesTestSupport.h"
#include "SchemaPageFixture.h"
#include "definition/schemaHandles.h"
#include "recordclasses/raw/RawDefaultEntryPermission.h"
#include "recordclasses/raw/RawEntryPermission.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawUser.h"
#include "toolkit/qvPageController.h"

namespace {

class RoleSignInServer : public apptest::SchemaPageServerTest {
protected:
    void SetUp() override
    {
        SchemaPageServerTest::SetUp();
        if (HasFatalFailure())
            return;
        showStart();
    }
    void dropPages() override { editor.clear(); }

    int role(const char* name)
    {
        RawRole made;
        made.name.set(com::String(name));
        save(made);
        return made.identity();
    }
    // The roles chosen on the role's editor, as its add link hands them back, and saved.
    void inheritThroughEditor(int role, std::initializer_list<int> inherited)
    {
        editor = EditRolePage::create(var::Identity::create(role));
        start->pushPageForAnswer(editor, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
        pump();
        editor->grid().rolesChosen(*rolestest::setOf(inherited));
        try {
            EXPECT_TRUE(editor->save());
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        pump();
        editor.clear();
    }
    // A rule of the role that allows editing the entry.
    void allowEdit(int role, framework::ModelOfChoiceItem* entry)
    {
        RawEntryPermission rule;
        rolestest::fillEditRule(rule, role, entry, CHOICE(Permission, allow));
        save(rule);
    }
    // A default rule of the role that denies editing every entry.
    void denyEditByDefault(int role)
    {
        RawDefaultEntryPermission rule;
        rolestest::fillEditDenial(rule, role);
        save(rule);
    }
    void user(const char* login, int role)
    {
        // A person a user, as the person's key asks.
        RawPerson person;
        person.name.given.set(com::String(login));
        person.name.family.set(com::String("User"));
        save(person);
        RawUser made;
        made.login.set(com::String(login));
        made.person.setIdentity(person.identity());
        made.pass.set(com::String("$0$"));
        made.role.setIdentity(role);
        made.type.setItem(CHOICE(UserType, normal));
        save(made);
    }
    std::string inheritRows()
    {
        const char* q = isMariaDB() ? "`" : "\"";
        return other(std::string("select ") + q + "role" + q + ", " + q + "inherit" + q + " from " + q + "RoleInherit" +
                     q + " order by 1, 2");
    }
    // Whether the signed-in user may edit the entry's rows.
    bool mayEdit(framework::ModelOfChoiceItem* entry) const
    {
        return application->permissions().entryPermission(entry).edit == 0;
    }

    com::Retained<EditRolePage> editor;
};

TEST_P(RoleSignInServer, ARoleInheritingItselfOrACycleOfRolesSavesAndSignsIn)
{
    const int self = role("Self"), first = role("First"), second = role("Second");
    inheritThroughEditor(self, {self});
    inheritThroughEditor(first, {second});
    inheritThroughEditor(second, {first});
    const std::string s = std::to_string(self), a = std::to_string(first), b = std::to_string(second);
    const char* separator = isMariaDB() ? "\t" : "|";
    EXPECT_EQ(s + separator + s + "\n" + a + separator + b + "\n" + b + separator + a + "\n", inheritRows());

    // Self: editing denied by default but courses. First denies editing by default, Second allows
    // employers: a user of either gets both, through the cycle.
    denyEditByDefault(self);
    allowEdit(self, CHOICE(Entry, course));
    denyEditByDefault(first);
    allowEdit(second, CHOICE(Entry, employer));
    user("sam", self);
    user("ann", first);
    user("bob", second);
    start.clear();

    const struct {
        const char* login;
        bool course;
        bool employer;
    } cases[] = {{"sam", true, false}, {"ann", false, true}, {"bob", false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.login);
        ASSERT_EQ("", signIn(each.login, nullptr, odbc::SignOn::ServerAuthentication));
        EXPECT_TRUE(application->loginIdentity() != 0);
        EXPECT_EQ(each.course, mayEdit(CHOICE(Entry, course)));
        EXPECT_EQ(each.employer, mayEdit(CHOICE(Entry, employer)));
        EXPECT_FALSE(mayEdit(CHOICE(Entry, student)));
    }
}

ODBC_ON_BOTH_SERVERS(RoleSignInServer);

}  // namespace
