// The fixture of the unit-of-study page tests on MariaDB and PostgreSQL: the pages registered by
// name as the program registers them, units, courses and enrolments written through the server's
// own client, and the page shown kept until the test ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "PageTextSupport.h"
#include "StudentLoans/StudentLoansPages.h"
#include "ViewServerSupport.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TypedEntry.h"
#include "records/Query.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"

namespace studentloanstest {

class UnitOfStudyPagesServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerStudentLoansPages();
    }
    void TearDown() override
    {
        shown.clear();
        for (const char* name : {"ExportHepcatCanPage", "ExportEcafEnrolmentPage", "ManageUnitsOfStudyPage",
                                 "SelectUnitOfStudyPage", "EditUnitOfStudyPage", "DeleteUnitOfStudyPage",
                                 "ViewUnitOfStudyPage", "ViewUnitOfStudyPage.openWithContext"})
            PageFactories::remove(name);
        ViewServerTest::TearDown();
    }

    template <class Page>
    Page& showPage(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    int unit(const std::string& code, const std::string& name,
             std::vector<std::pair<std::string, std::string>> more = {})
    {
        more.insert(more.begin(), {{"identifier", "'" + code + "'"}, {"name", "'" + name + "'"}});
        return insert(schema::table::UnitOfStudy, more);
    }
    std::string count(const std::string& table, const std::string& where = "1 = 1")
    {
        return single("select count(*) from [" + table + "] where " + where);
    }
    // The identities the query selects as the page last restricted it, in order.
    static std::vector<int> listed(fabrication::Query& query)
    {
        com::AutoreleaseScope scope;
        std::vector<int> found;
        query.select();
        while (query.fetch())
            found.push_back(query.identity());
        return found;
    }
    static bool mentions(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // A link as the user meets it: "greyed" by the rights, "off" until a row it acts on is chosen,
    // "on", or "" when the menus have none.
    std::string linkState(const std::string& text)
    {
        std::string menu;
        for (const std::string& line : menuLines())
            if (line == text || line == "[" + text + "]")
                menu = line;
        if (menu.empty())
            return menu;
        if (menu == text)
            return "greyed";
        qv::Link* link = findLink(text);
        return link != nullptr && link->isEnabled() ? "on" : "off";
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n" << ::testing::PrintToString(menuLines());
        link->click();
        pump();
        pump();
    }
    // Every right allowed but those denied on the entry (add, delete, edit, view in that order).
    void denyRights(framework::ModelOfChoiceItem* entry, bool add, bool drop, bool edit, bool view)
    {
        auto right = [](bool denied) { return denied ? Permission::Deny : Permission::Skip; };
        PermissionTables::Rows rows;
        rows.entry.push_back({entry, 1, right(add), right(drop), right(edit), right(view)});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    static adt::Set<unsigned int>* setOf(const std::vector<int>& members)
    {
        auto* made = com::autorelease(new adt::Set<unsigned int>);
        for (int each : members)
            made->insert(static_cast<unsigned int>(each));
        return made;
    }
    // The set's members in its order.
    static std::vector<int> inOrder(adt::Set<unsigned int>* set)
    {
        std::vector<int> out;
        adt::Set<unsigned int>::Iterate each(set);
        for (unsigned int value = 0; each.next(value);)
            out.push_back(static_cast<int>(value));
        return out;
    }
    static std::set<int> members(adt::Set<unsigned int>* set)
    {
        const std::vector<int> all = inOrder(set);
        return std::set<int>(all.begin(), all.end());
    }
    int completed() const { return home ? home->completions : 0; }
    // Ctrl and the letter, as a shortcut of the side menus.
    void control(char letter)
    {
        headless->typeKey(letter, false, true);
        pump();
        pump();
    }
    template <class Entry>
    void typeInto(Entry& entry, const char* text)
    {
        auto* edit = dynamic_cast<qv::Edit*>(entry.field());
        ASSERT_NE(edit, nullptr);
        edit->text().setString(com::String(text));
        entry.textChanged(edit);
        pump();
    }
    // A number entry (money, EFTSL) as typed.
    void typeNumber(fabrication::TypedEntry& entry, const char* text)
    {
        entry.buffer().setString(com::String(text));
        entry.textChanged();
        pump();
    }

    com::Retained<qv::Page> shown;
};

}  // namespace studentloanstest
