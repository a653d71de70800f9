// The module enrolments grid of one enrolment on MariaDB and PostgreSQL: folder rows in sequence
// order that cannot be selected, the module enrolments under them indented, the mark column by
// state, the four item orders kept in the page settings, and the module enrolments no folder of
// the course holds listed after the last folder.

#include <gtest/gtest.h>

#include "ModulesTestSupport.h"

using namespace modulestest;

namespace gridtest {

using Lines = std::vector<std::string>;

class ModuleEnrolmentsGridServer : public ModulesServerTest {
protected:
    // One module enrolment in each state the mark column tells apart, in two folders, one nested
    // under another, and one filed in a folder of another course.
    void fillEnrolment()
    {
        using S = std::vector<std::pair<std::string, std::string>>;
        moduleEnrolment(
            electives, module("BSB102", "Marketing"), CHOICE(ModuleEnrolmentStatus, training),
            S{{"mark", id(competent)}, {"actualStartDate", "'2021-01-10'"}, {"proposedEndDate", "'2021-06-01'"}});
        moduleEnrolment(electives, module("BSB101", "Accounts"), CHOICE(ModuleEnrolmentStatus, proposed),
                        S{{"proposedStartDate", "'2021-02-01'"}, {"proposedEndDate", "'2021-03-01'"}});
        moduleEnrolment(core, module("CHC201", "Play"), CHOICE(ModuleEnrolmentStatus, training),
                        S{{"actualStartDate", "'2021-01-12'"}, {"proposedEndDate", "'2021-07-01'"}});
        assessed = moduleEnrolment(
            core, module("CHC202", "Care"), CHOICE(ModuleEnrolmentStatus, assessed),
            S{{"mark", id(competent)}, {"actualStartDate", "'2021-01-12'"}, {"actualEndDate", "'2021-04-30'"}});
        moduleEnrolment(
            core, module("CHC203", "Safety"), CHOICE(ModuleEnrolmentStatus, withdrawn),
            S{{"mark", id(competent)}, {"proposedStartDate", "'2021-03-01'"}, {"proposedEndDate", "'2021-05-15'"}});
        moduleEnrolment(core, module("CHC204", "Health"), CHOICE(ModuleEnrolmentStatus, didNotStart),
                        S{{"proposedStartDate", "'2021-01-05'"}, {"proposedEndDate", "'2021-02-15'"}});
        nested = moduleEnrolment(core, module("CHC205", "Nutrition"), CHOICE(ModuleEnrolmentStatus, internalTransfer),
                                 S{{"internalTransfer", id(assessed)}, {"actualStartDate", "'2021-01-12'"}});
        moduleEnrolment(foreign, module("ZZZ900", "Elsewhere"), CHOICE(ModuleEnrolmentStatus, proposed),
                        S{{"proposedStartDate", "'2021-02-10'"}, {"proposedEndDate", "'2021-02-20'"}});
    }
    // The codes of the item rows, in order.
    Lines codes()
    {
        Lines found;
        for (const std::string& row : rows())
            if (row.size() > 1 && row[0] == '*')
                found.push_back(row.substr(1, row.find('|') - 1));
        return found;
    }

    int assessed = 0;
    int nested = 0;
};

TEST_P(ModuleEnrolmentsGridServer, FoldersInSequenceWithTheirModuleEnrolmentsByState)
{
    fillEnrolment();
    showGrid();
    EXPECT_EQ(rows(),
              (Lines{
                  " Code|Name|Start Date|End Date|Mark",
                  " |Electives|||",
                  "*BSB101|>20 Accounts|(01/02/2021)|(01/03/2021)|(Proposed)",
                  "*BSB102|>20 Marketing|10/01/2021|(01/06/2021)|(Competent)",
                  " |Core|||",
                  "*CHC201|>20 Play|12/01/2021|(01/07/2021)|(Started)",
                  "*CHC202|>20 Care|12/01/2021|30/04/2021|Competent",
                  "*CHC203|>20 Safety|(01/03/2021)|(15/05/2021)|Withdrawn",
                  "*CHC204|>20 Health|(05/01/2021)|(15/02/2021)|Did Not Start",
                  " CHC205|>20 Nutrition|||Nested",
                  " |Empty|||",
                  " |Not in a Course Folder|||",
                  "*ZZZ900|>20 Elsewhere|(10/02/2021)|(20/02/2021)|(Proposed)",
              }));
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew), on either server.
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "module-enrolments-grid.png",
                                                   "source/Modules/tests/data"),
              "ok\n");
    // The nested row takes no selection (the grid keeps its first row selected instead), so
    // neither Enter nor the view link reaches it; Enter on another row opens the module
    // enrolment view.
    OpenedPages pages({"ViewModuleEnrolmentPage"});
    com::Retained<var::Identity> selected = var::Identity::create(0);
    page->grid.select(nested, 1);
    page->refresh();
    pump();
    ASSERT_TRUE(page->grid.selectedItem(selected));
    EXPECT_NE(selected->identity(), nested);
    page->grid.select(assessed, 1);
    page->refresh();
    pump();
    page->grid.activate();
    pump();
    ASSERT_EQ(pages.opened.size(), 1u);
    EXPECT_EQ(pages.opened[0].number, assessed);
}

TEST_P(ModuleEnrolmentsGridServer, TheItemOrderIsKeptAndAppliesInEveryFolder)
{
    fillEnrolment();
    struct Case {
        int position;
        const char* key;
        Lines codes;
    };
    // A date sort takes the actual date, else the proposed one: Play, started 12/01 and proposed
    // to end 01/07, ends last; a tie goes by the code.
    const Case cases[] = {
        {1, "name", {"BSB101", "BSB102", "CHC202", "CHC204", "CHC201", "CHC203", "ZZZ900"}},
        {2, "startDate", {"BSB102", "BSB101", "CHC204", "CHC201", "CHC202", "CHC203", "ZZZ900"}},
        {3, "endDate", {"BSB101", "BSB102", "CHC204", "CHC202", "CHC203", "CHC201", "ZZZ900"}},
        {0, "identifier", {"BSB101", "BSB102", "CHC201", "CHC202", "CHC203", "CHC204", "ZZZ900"}},
    };
    // Chosen in the menu, an order is stored by its name.
    showGrid();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        page->grid.itemSortOption().selectByValue(each.position);
        pump();
        com::String stored;
        ASSERT_TRUE(page->grid.getStringSetting(stored, "sortItemBy"));
        EXPECT_STREQ(stored.text(), each.key);
        EXPECT_EQ(codes(), each.codes);
    }
    // A page whose settings hold an order's name lists in that order.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        page.adopt(new EnrolmentModulesPage(course, enrolment));
        page->grid.setStringSetting("sortItemBy", com::String(each.key));
        show(page);
        EXPECT_EQ(page->grid.itemSortOption().selectedValue(), each.position);
        EXPECT_EQ(codes(), each.codes);
    }
}

TEST_P(ModuleEnrolmentsGridServer, ACourseWithoutFoldersStillListsTheModuleEnrolments)
{
    const int bare = insert(schema::table::Course, {{"identifier", "'BARE'"}});
    showGrid(bare);
    EXPECT_EQ(rows(), (Lines{" No Module Enrolments."}));
    moduleEnrolment(core, module("CHC201", "Play"), CHOICE(ModuleEnrolmentStatus, proposed));
    showGrid(bare);
    EXPECT_EQ(rows(),
              (Lines{
                  " Code|Name|Start Date|End Date|Mark",
                  " |Not in a Course Folder|||",
                  "*CHC201|>20 Play|||(Proposed)",
              }));
}

ODBC_ON_BOTH_SERVERS(ModuleEnrolmentsGridServer);

}  // namespace gridtest
