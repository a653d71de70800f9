// The fixture of the lookup pages' tests: the row pages' fixture of the people tests (the page shown
// kept until the test ends, the rows a grid's query selects, the document's lines) with agents and
// groups written through the server's own client, employers and delivery locations through their
// records, the user's rights denied one at a time, and a
// policy in force until the test ends.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "RowPagesTestSupport.h"
#include "Shared/SelectRowPage.h"
#include "definition/schemaHandles.h"
#include "entries/EditPage.h"
#include "entries/TextEntries.h"
#include "formats/Json.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/DeliveryLocationAlter.h"
#include "recordclasses/alter/EmployerAlter.h"
#include "schema/Localize.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"

namespace lookupstest {

class LookupsServer : public peopletest::RowPagesServer {
protected:
    using peopletest::RowPagesServer::type;
    // The text typed over what the identifier field holds.
    void type(fabrication::IdentifierEntry& entry, const std::string& text)
    {
        auto* edit = dynamic_cast<qv::Edit*>(entry.field());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        for (char c : text)
            edit->character(c);
        pump();
    }
    // The editor left unsaved, its question answered.
    void leave(fabrication::EditPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
    // A link's state among the menus: "on", "off" (greyed) or "-" (not written).
    std::string menu(const std::string& text)
    {
        for (const std::string& line : menuLines()) {
            if (line == "[" + text + "]")
                return "on";
            if (line == text)
                return "off";
        }
        return "-";
    }
    void TearDown() override
    {
        Policy::global().load(nullptr);
        peopletest::RowPagesServer::TearDown();
    }
    // The policy of the JSON text, in force until the test ends.
    void policy(const char* json)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(json))->isObject(object));
        Policy::global().load(object);
    }
    // A row of a table of names; archived when asked.
    int named(framework::ModelOfTable* table, const std::string& name, bool archived = false)
    {
        const int row = insert(table, {{"name", "'" + name + "'"}});
        if (archived)
            other("update [" + std::string(table->name()->text()) +
                  "] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(row));
        return row;
    }
    int group(const std::string& name, bool archived = false)
    {
        return named(schema::table::AgentGroup, name, archived);
    }
    int agent(const std::string& name, int group = 0, bool archived = false)
    {
        const int row = named(schema::table::Agent, name, archived);
        if (group != 0)
            other("update [Agent] set [group] = " + id(group) + " where [_identity] = " + id(row));
        return row;
    }
    // An employer at a street of Sydney 2000, its mailing address the same; in the group given.
    int placedEmployer(const char* name, const char* street = "12 Main Street", int group = 0)
    {
        com::AutoreleaseScope scope;
        EmployerAlter row;
        row.name.set(com::String(name));
        peopletest::placeInSydney(row.address, street, "2000");
        peopletest::placeInSydney(row.mailingAddress, street, "2000");
        if (group != 0)
            row.group.storeIdentity(group);
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    // A delivery location at 3 Dock Road, Sydney 2000, linked to the employer when one is given.
    int deliveryLocation(const char* identifier, const char* name, int employer = 0)
    {
        com::AutoreleaseScope scope;
        DeliveryLocationAlter row;
        row.identifier.set(com::String(identifier));
        row.name.set(com::String(name));
        peopletest::placeInSydney(row.address, "3 Dock Road", "2000");
        if (employer != 0) {
            row.isEmployer.setPresent(true);
            row.isEmployer.employer.storeIdentity(employer);
        }
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    // The user's rights on the entry item or the event type with the one right denied, every other
    // right allowed.
    enum Right { Add, Delete, Edit, View };
    void deny(framework::ModelOfChoiceItem* item, bool isEvent, Right right)
    {
        const Permission denied[4] = {
            right == Add ? Permission::Deny : Permission::Skip, right == Delete ? Permission::Deny : Permission::Skip,
            right == Edit ? Permission::Deny : Permission::Skip, right == View ? Permission::Deny : Permission::Skip};
        PermissionTables::Rows rows;
        (isEvent ? rows.event : rows.entry).push_back({item, 1, denied[0], denied[1], denied[2], denied[3]});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    void allowEverything() { application->permissions().resolve({1}, PermissionTables::schemaItems(), {}); }
    // The row taken in a picker page as a user takes it: named in its search entry and accepted, or
    // opened in its grid; the row.
    int take(SelectRowPage& picker, bool named, int row)
    {
        if (named) {
            picker.picker().suggestionChosen(row);
            picker.advanceFrom(&picker.picker());
        } else {
            picker.grid().openRecord(var::Identity::create(row));
        }
        pump();
        return row;
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(link, nullptr) << text << "\n"
                                 << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
        link->click();
        pump();
    }
    // A link's text as the menus show it: "[text]" enabled, "text" greyed; empty when absent.
    std::string linkShown(const std::string& text)
    {
        for (const std::string& line : menuLines())
            if (line == text || line == "[" + text + "]")
                return line;
        return std::string();
    }
    // A link as the user meets it: "greyed" by the rights, "off" until a row it acts on is
    // chosen, "on", or "" when the menus have none.
    std::string linkState(const std::string& text)
    {
        const std::string menu = linkShown(text);
        if (menu.empty())
            return menu;
        if (menu == text)
            return "greyed";
        qv::Link* link = findLink(text);
        return link != nullptr && link->isEnabled() ? "on" : "off";
    }
    // The denied right's link on each grid, its row chosen: greyed, and followed as a press follows
    // it, refused (the action past it asks nothing of its own).
    void expectGridsRefuse(std::initializer_list<fabrication::SimpleGridEntry*> grids, Right denied, int row)
    {
        for (fabrication::SimpleGridEntry* grid : grids) {
            grid->select(row, 0);
            pump();
            const auto link = static_cast<fabrication::GridLinkRights::Link>(denied);
            const std::string caption = framework::localize(grid->linkCaption(link)).cString();
            com::Retained<qv::Menu> menu = grid->makeGridMenu(true);
            qv::Link* found = shelltest::findLink(menu, caption, true);
            ASSERT_NE(nullptr, found) << caption << "\n" << ::testing::PrintToString(shelltest::textLines(menu));
            EXPECT_THROW(found->click(), e::AccessDenied) << caption;
        }
    }
    // The greyed link of that text in the window followed as a press follows it: refused in its
    // own name, its action not run.
    void expectRefused(const std::string& link)
    {
        const std::string said = shelltest::followGreyed(window(), link);
        EXPECT_EQ(0u, said.find("Access Denied\n - Access denied to: " + link)) << link << ": " << said;
    }
    // The page shown: its document, and each of the links among its menus.
    void expectShown(qv::Page* made, const std::vector<std::string>& lines, const std::vector<std::string>& links)
    {
        showPage(made);
        EXPECT_EQ(lines, document());
        const std::vector<std::string> menus = menuLines();
        for (const std::string& link : links)
            EXPECT_TRUE(has(menus, link)) << link << "\n" << ::testing::PrintToString(menus);
    }
};

}  // namespace lookupstest
