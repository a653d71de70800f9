// The small schema of the tables the sign-in reads, and the session table beside them, for the
// tests that sign in against real servers.
#pragma once

#include <initializer_list>

#include "builder/FrameworkBuilder.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace apptest {

// Lists in memory: an item's identity is its place in the order it was added, from 1.
inline framework::ModelOfChoice* choice(framework::FrameworkBuilder& builder, const char* name,
                                        std::initializer_list<const char*> items)
{
    framework::ModelOfChoice* list = builder.addChoice(com::Atom::intern(name), true, 0);
    list->setMemory(true);
    // The order of the names fixes the numbers stored in rows, so a new name belongs at the end;
    // one put in the middle would shift the identities of those after it, which the tests' own SQL
    // writes as plain numbers.
    for (const char* item : items)
        builder.addChoiceItem(list, com::Atom::intern(item));
    return list;
}

// Entry: user 1, role 2, report 3, course 4, enrolment 5, moduleEnrolment 6, student 7. EventType:
// comment 1, invoice 2, awardDeferred 3. Permission: allow 1, deny 2, skip 3. UserType:
// browse 1, normal 2.
inline void declareTables(framework::FrameworkBuilder& builder)
{
    using namespace framework;
    builder.setVersion(212, "");
    auto atom = [](const char* name) { return com::Atom::intern(name); };
    auto text = [&](ModelOfTable* table, const char* name, int length) {
        builder.addStringField(table, atom(name), frameworkType::string, length, nullptr, 0);
    };
    // The lists are made before the tables because addChoiceField takes the list itself, not its
    // name. SignInFixture::entry looks items of this one up by name.
    ModelOfChoice* entry =
        choice(builder, "Entry", {"user", "role", "report", "course", "enrolment", "moduleEnrolment", "student"});
    ModelOfChoice* eventType = choice(builder, "EventType", {"comment", "invoice", "awardDeferred"});
    ModelOfChoice* feature = choice(builder, "Feature", {"backupLocalDB"});
    ModelOfChoice* permission = choice(builder, "Permission", {"allow", "deny", "skip"});
    // SignInFixture::addUser writes 2 into User.type unless told otherwise, which is normal here;
    // swapping the two names would turn its users into browse users.
    ModelOfChoice* userType = choice(builder, "UserType", {"browse", "normal"});

    // A table has to exist before a field can refer to it, as addReferField takes its pointer.
    // Role and Person therefore come before User, and User before Preference and Session.
    ModelOfTable* role = builder.addTable(atom("Role"), false, false, false, false);
    text(role, "name", 50);
    ModelOfTable* person = builder.addTable(atom("Person"), false, false, false, false);
    for (const char* part : {"givenName", "middleNames", "surname"})
        text(person, part, 50);
    // SignInFixture::insert recognises this table by its name and fills _created and _modified for
    // it as well, so renaming the table means changing that check too.
    ModelOfTable* user = builder.addTable(atom("User"), false, true, false, false);
    text(user, "login", 50);
    text(user, "pass", 100);
    builder.addReferField(user, atom("person"), person, 0);
    builder.addReferField(user, atom("role"), role, 0);
    builder.addChoiceField(user, atom("type"), userType);
    // Both fields refer to Role, so a row links two roles and a role can appear in several rows.
    ModelOfTable* inherit = builder.addTable(atom("RoleInherit"), false, false, false, false);
    builder.addReferField(inherit, atom("role"), role, 0);
    builder.addReferField(inherit, atom("inherit"), role, 0);

    // Settings are rows found by name with their content in json; SignInFixture::loginSetting
    // reads the one named Login.
    ModelOfTable* setting = builder.addTable(atom("Setting"), false, false, false, false);
    text(setting, "name", 200);
    builder.addMemoField(setting, atom("json"));
    ModelOfTable* preference = builder.addTable(atom("Preference"), true, false, false, false);
    builder.addReferField(preference, atom("user"), user, 0);
    text(preference, "name", 200);
    builder.addMemoField(preference, atom("json"));
    ModelOfTable* organisation = builder.addTable(atom("TrainingOrganisation"), false, false, false, false);
    text(organisation, "identifier", 10);
    text(organisation, "name", 200);
    // Nothing later refers to ReportTo or Brand, so their pointers are passed straight on and not
    // kept.
    builder.addNumberField(builder.addTable(atom("ReportTo"), false, false, false, false), atom("state"));
    text(builder.addTable(atom("Brand"), true, true, false, false), "name", 200);
    ModelOfTable* locadex = builder.addTable(atom("Locadex"), false, false, false, true);
    builder.addBinaryField(locadex, atom("data"));
    builder.addTimeField(locadex, atom("updated"));

    // Made before ReportBuiltin, ReportVersion and ReportPermission, which all refer to it.
    ModelOfTable* report = builder.addTable(atom("Report"), false, false, false, false);
    text(report, "name", 100);
    ModelOfTable* builtin = builder.addTable(atom("ReportBuiltin"), false, false, false, false);
    text(builtin, "name", 100);
    builder.addReferField(builtin, atom("report"), report, 0);
    ModelOfTable* version = builder.addTable(atom("ReportVersion"), false, false, false, false);
    builder.addReferField(version, atom("report"), report, 0);
    builder.addTimeField(version, atom("version"));

    // One session a user: the unique key "user" refuses a second row.
    ModelOfTable* session = builder.addTable(atom("Session"), true, false, false, false);
    builder.addTimeField(session, atom("heartbeat"));
    builder.addTimeField(session, atom("start"));
    // The returned field is kept because the unique key below is built from the field object; the
    // key has the same name as the field but is a separate thing.
    ModelOfTableRefer* sessionUser = builder.addReferField(session, atom("user"), user, 0);
    builder.addUniqueField(builder.addUnique(session, atom("user"), false), sessionUser);

    // One row describes one permission table. The Default tables have no object column, so object,
    // objects and referred are all null; the others name the column and set exactly one of objects
    // (a choice list) or referred (a table). entry selects the set of right columns.
    struct Rights {
        const char* table;
        const char* object;
        ModelOfChoice* objects;
        ModelOfTable* referred;
        bool entry;
    } rights[] = {
        {"DefaultEntryPermission", nullptr, nullptr, nullptr, true},
        {"EntryPermission", "entry", entry, nullptr, true},
        {"DefaultEventPermission", nullptr, nullptr, nullptr, true},
        {"EventPermission", "event", eventType, nullptr, true},
        {"DefaultFeaturePermission", nullptr, nullptr, nullptr, false},
        {"FeaturePermission", "feature", feature, nullptr, false},
        {"DefaultReportPermission", nullptr, nullptr, nullptr, false},
        {"ReportPermission", "report", nullptr, report, false},
    };
    // EntryPermission, for example, gets entry, sequence, role, add, drop, edit and view, while
    // DefaultReportPermission gets just sequence, role and execute.
    for (const Rights& each : rights) {
        ModelOfTable* table = builder.addTable(atom(each.table), false, false, false, false);
        // The column name is interned only inside these two branches, so the null object of a
        // Default table is never used.
        if (each.objects)
            builder.addChoiceField(table, atom(each.object), each.objects);
        if (each.referred)
            builder.addReferField(table, atom(each.object), each.referred, 0);
        builder.addNumberField(table, atom("sequence"));
        builder.addReferField(table, atom("role"), role, 0);
        // The event tables set entry too and so have the same four rights as the entry tables;
        // feature and report tables have the single right execute.
        const std::vector<const char*> columns =
            each.entry ? std::vector<const char*>{"add", "drop", "edit", "view"} : std::vector<const char*>{"execute"};
        // Each right is a column of its own holding a Permission item, so a row can allow view
        // (1), deny drop (2) and skip edit (3) at once.
        for (const char* right : columns)
            builder.addChoiceField(table, atom(right), permission);
    }
}

}  // namespace apptest
