// Helpers of the user page tests: the outside pages' fixture over the whole schema on a real
// server, signed in anew as "admin" through a data source that asks for user name and password
// (guest mode: the database holds no users yet), with roles, rules, persons and users made by the
// plain record classes, a sign-in with a password, and the stored hashes checked with openssl.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "OutsidePagesFixture.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "definition/schemaHandles.h"
#include "recordclasses/raw/RawDefaultEntryPermission.h"
#include "recordclasses/raw/RawEntryPermission.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawUser.h"

namespace userstest {

// The MD5-crypt hash openssl makes of the password under the stored hash's salt equals it.
inline bool opensslAgrees(const std::string& stored, const std::string& password)
{
    if (stored.size() != 34 || stored.compare(0, 3, "$1$") != 0 || stored[11] != '$')
        return false;
    platform::CapturedRun run =
        testing_support::runTool({"openssl", "passwd", "-1", "-salt", stored.substr(3, 8), "-stdin"}, password + "\n");
    std::string made = run.output;
    while (!made.empty() && (made.back() == '\n' || made.back() == '\r'))
        made.pop_back();
    return run.exitCode == 0 && made == stored;
}

class UsersServer : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ("", signIn("admin"));
        showStart();
    }

    // Signs in anew as the login with the password typed, through a data source of the mode; the
    // failure's trace, else empty. The start page is shown again.
    std::string signInWith(const char* login, const char* password,
                           odbc::SignOn::Mode mode = odbc::SignOn::SharedAuthentication)
    {
        closeStart();
        application->closeDisplay();
        std::string trace = signIn(login, password, mode);
        showStart();
        return trace;
    }

    // The text of the window's attention panel, its lines joined.
    std::string attention() const
    {
        std::string text;
        if (qv::Body* panel = shelltest::sideMenu(window(), "Attention"))
            for (const std::string& line : shelltest::textLines(panel))
                text += line;
        return text;
    }

    int role(const char* name)
    {
        RawRole made;
        made.name.set(com::String(name));
        save(made);
        return made.identity();
    }
    // A rule of the role on the entry: each right allowed, denied or skipped.
    void rule(int role, framework::ModelOfChoiceItem* entry, framework::ModelOfChoiceItem* add,
              framework::ModelOfChoiceItem* drop, framework::ModelOfChoiceItem* edit,
              framework::ModelOfChoiceItem* view)
    {
        RawEntryPermission made;
        made.entry.setItem(entry);
        made.role.setIdentity(role);
        made.add.setItem(add);
        made.drop.setItem(drop);
        made.edit.setItem(edit);
        made.view.setItem(view);
        save(made);
    }
    int person(const char* given, const char* family, const char* mobile = nullptr, const char* email = nullptr)
    {
        RawPerson made;
        made.name.given.set(com::String(given));
        made.name.family.set(com::String(family));
        if (mobile)
            made.mobile.set(com::String(mobile));
        if (email)
            made.email.set(com::String(email));
        save(made);
        return made.identity();
    }
    int user(const char* login, int role, const char* pass = "$0$", int ofPerson = 0,
             framework::ModelOfChoiceItem* type = CHOICE(UserType, normal))
    {
        RawUser made;
        made.login.set(com::String(login));
        made.pass.set(com::String(pass));
        made.person.setIdentity(ofPerson != 0 ? ofPerson : person(login, "User"));
        made.role.setIdentity(role);
        made.type.setItem(type);
        save(made);
        return made.identity();
    }
    // The first line the server's client gives.
    std::string single(const std::string& sql)
    {
        std::string text = other(sql);
        const std::size_t end = text.find('\n');
        return end == std::string::npos ? text : text.substr(0, end);
    }
    std::string quoted(const std::string& name) const { return isMariaDB() ? "`" + name + "`" : "\"" + name + "\""; }
    std::string passOf(int user)
    {
        return single("select " + quoted("pass") + " from " + quoted("User") + " where " + quoted("_identity") + " = " +
                      std::to_string(user));
    }
    std::string count(const std::string& table, const std::string& where = "")
    {
        return single("select count(*) from " + quoted(table) + (where.empty() ? "" : " where " + where));
    }
};

}  // namespace userstest
