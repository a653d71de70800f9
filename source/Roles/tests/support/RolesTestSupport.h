// Helpers of the role page tests: the view pages' server fixture (the program's application over
// the whole schema, headless, every right allowed until a test denies some) with roles, their
// inheritance, users and permission rules made by the plain record classes, the role entry's
// rights set directly, and the dumps the tests compare: a glyph tree as text with greyed links and
// labels marked, and a grid menu's links with whether each is enabled.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "RecordServerSupport.h"
#include "ShellPageSupport.h"
#include "ViewServerSupport.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"
#include "recordclasses/raw/RawDefaultEntryPermission.h"
#include "recordclasses/raw/RawEntryPermission.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawUser.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"

namespace rolestest {

using Lines = std::vector<std::string>;

// A glyph tree as shelltest::textLines writes it, but a disabled link or greyed text in
// parentheses instead of brackets, so that a greyed row or link shows.
inline Lines dump(qv::Glyph* glyph)
{
    std::string out;
    std::vector<bool> open;
    std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
        if (auto* text = dynamic_cast<qv::Text*>(each)) {
            out += text->text().text();
            return;
        }
        if (auto* link = dynamic_cast<qv::Link*>(each)) {
            open.push_back(link->isEnabled());
            out += link->isEnabled() ? "[" : "(";
            return;
        }
        if (auto* label = dynamic_cast<qv::Label*>(each)) {
            open.push_back(label->isEnabled());
            out += label->isEnabled() ? "" : "(";
            return;
        }
        if (dynamic_cast<qv::EndOfLink*>(each) || dynamic_cast<qv::EndOfLabel*>(each)) {
            const bool enabled = open.empty() || open.back();
            out += !enabled ? ")" : dynamic_cast<qv::EndOfLink*>(each) ? "]" : "";
            if (!open.empty())
                open.pop_back();
            return;
        }
        if (qv::Glyph::Iterate* children = each->iterate())
            while (qv::Glyph* child = children->next())
                walk(child);
        if (dynamic_cast<qv::Para*>(each)) {
            out += "\n";
        } else if (dynamic_cast<qv::Cell*>(each)) {
            while (!out.empty() && out.back() == '\n')
                out.pop_back();
            out += "|";
        } else if (dynamic_cast<qv::Block*>(each) && !out.empty() && out.back() == '|') {
            out.back() = '\n';
        }
    };
    if (glyph)
        walk(glyph);
    Lines lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start)
            lines.push_back(out.substr(start, end - start));
    if (start < out.size())
        lines.push_back(out.substr(start));
    return lines;
}

// A set of identities, autoreleased.
inline adt::Set<unsigned int>* setOf(std::initializer_list<int> identities)
{
    auto* set = com::autorelease(new adt::Set<unsigned int>);
    for (int each : identities)
        set->insert(static_cast<unsigned int>(each));
    return set;
}

// The menu a grid entry writes, dumped; the menu is let go at once.
template <class Grid>
Lines gridMenu(Grid& grid, bool focused)
{
    com::AutoreleaseScope scope;
    com::Retained<qv::Menu> menu = grid.makeGridMenu(focused);
    return dump(menu.get());
}

// Each of the menu's greyed links of those captions followed, as a press follows it: refused.
inline void expectGreyedRefused(qv::Menu* menu, std::initializer_list<const char*> captions)
{
    for (const char* caption : captions) {
        qv::Link* link = shelltest::findLink(menu, caption, true);
        ASSERT_NE(nullptr, link) << caption << "\n" << ::testing::PrintToString(dump(menu));
        EXPECT_THROW(link->click(), e::AccessDenied) << caption;
    }
}

// The role entry's rights of the signed-in user: every other right allowed.
inline void roleRights(Application& application, Permission add, Permission drop, Permission edit, Permission view)
{
    PermissionTables::Rows rows;
    rows.entry.push_back({schema::item::Entry_role, 1, add, drop, edit, view});
    application.permissions().resolve({1}, PermissionTables::schemaItems(), rows);
}

// A rule of the role on one entry's edit right, its other rights skipped.
inline void fillEditRule(RawEntryPermission& rule, int role, framework::ModelOfChoiceItem* entry,
                         framework::ModelOfChoiceItem* edit)
{
    rule.entry.setItem(entry);
    rule.role.setIdentity(role);
    rule.add.setItem(CHOICE(Permission, skip));
    rule.drop.setItem(CHOICE(Permission, skip));
    rule.edit.setItem(edit);
    rule.view.setItem(CHOICE(Permission, skip));
}

// A default rule of the role that denies every entry's edit right.
inline void fillEditDenial(RawDefaultEntryPermission& rule, int role)
{
    rule.role.setIdentity(role);
    rule.add.setItem(CHOICE(Permission, skip));
    rule.drop.setItem(CHOICE(Permission, skip));
    rule.edit.setItem(CHOICE(Permission, deny));
    rule.view.setItem(CHOICE(Permission, skip));
}

class RolesServer : public viewtest::ViewServerTest {
protected:
    // Steps back to the home page, so that the next page a test shows is the only one open.
    void backHome()
    {
        for (int step = 0; step < 5 && fore() != home.get(); ++step) {
            fore()->previousStep();
            pump();
        }
        ASSERT_EQ(home.get(), fore());
    }
    // Saves the plain record in a transaction of its own, what it requires filled first.
    void save(fabrication::Record& record)
    {
        com::AutoreleaseScope scope;
        recordclassestest::fillRequired(record, [this](framework::ModelOfTable* table) { return insert(table, {}); });
        recordclassestest::saveReported(application->database(), record);
    }
    int role(const char* name)
    {
        RawRole made;
        made.name.set(com::String(name));
        save(made);
        return made.identity();
    }
    // The role gets a row that inherits the other.
    void inherit(int role, int inherited)
    {
        insert(schema::table::RoleInherit, {{"role", std::to_string(role)}, {"inherit", std::to_string(inherited)}});
    }
    // A rule of the role on one entry's edit right, after the entry's others.
    void editRule(int role, framework::ModelOfChoiceItem* entry, framework::ModelOfChoiceItem* edit)
    {
        RawEntryPermission rule;
        fillEditRule(rule, role, entry, edit);
        save(rule);
    }
    // A default rule of the role that denies every entry's edit right.
    void denyEditByDefault(int role)
    {
        RawDefaultEntryPermission rule;
        fillEditDenial(rule, role);
        save(rule);
    }
    int user(const char* login, int role, framework::ModelOfChoiceItem* type = CHOICE(UserType, normal),
             bool archived = false)
    {
        RawUser made;
        made.login.set(com::String(login));
        // No password: the user signs in where the server checks the login.
        made.pass.set(com::String("$0$"));
        made.person.setIdentity(insert(schema::table::Person, {}));
        made.role.setIdentity(role);
        made.type.setItem(type);
        if (archived)
            made.archived.archive();
        save(made);
        return made.identity();
    }
    // The inherited roles of the role by their identities, ascending, as the database holds them.
    std::string inheritedBy(int role)
    {
        std::string rows =
            other("select [inherit] from [RoleInherit] where [role] = " + std::to_string(role) + " order by [inherit]");
        for (char& c : rows)
            if (c == '\n')
                c = ' ';
        while (!rows.empty() && rows.back() == ' ')
            rows.pop_back();
        return rows;
    }
    std::string count(const std::string& table, const std::string& where = "")
    {
        return single("select count(*) from [" + table + "]" + (where.empty() ? "" : " where " + where));
    }
};

}  // namespace rolestest
