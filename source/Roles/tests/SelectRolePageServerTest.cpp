// The role selection page on real servers: its title and select link by its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"

namespace {

using rolestest::Lines;

class SelectRolePageServer : public rolestest::RolesServer {
protected:
    std::string title() const { return window()->document()->title().cString(); }
};

TEST_P(SelectRolePageServer, TitleAndSelectLinkFollowTheTemplate)
{
    const struct {
        bool several;
        const char* pattern;
        bool keepTitle;
        const char* title;
        const char* link;
    } cases[] = {
        {false, "Select {}", false, "Select Role", "Select highlighted Role"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        const com::String pattern(each.pattern);
        SelectRolePage* page = each.several
            ? SelectRolePage::createForMany(rolestest::setOf({}), pattern, each.keepTitle)
            : SelectRolePage::create(var::Identity::create(0), com::String(), pattern, each.keepTitle);
        show(page);
        EXPECT_EQ(each.title, title());
        const Lines links = rolestest::gridMenu(page->grid(), true);
        // Nothing selected: the select link is greyed.
        EXPECT_NE(links.end(), std::find(links.begin(), links.end(), "(" + std::string(each.link) + ")"))
            << ::testing::PrintToString(links);
        page->cancel();
        pump();
    }
}

ODBC_ON_BOTH_SERVERS(SelectRolePageServer);

}  // namespace
