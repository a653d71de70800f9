// The enrolment status analysis on MariaDB and PostgreSQL: an empty database, a fixture whose
// counts are held against the servers' own GROUP BY, the rows that can be chosen and what Enter
// opens (a stand-in for the search by status that records what it was asked).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentStatusPage.h"
#include "Analyses/AnalysesPages.h"
#include "AnalysesTestSupport.h"
#include "Application/PageFactories.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvGrid.h"

using namespace analysestest;

namespace bystatustest {

class StatusServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The search by status is another module's: a stand-in that notes what it was asked.
        PageFactories::addPage(AnalyseEnrolmentStatusPage::SearchPage, [this](const PageArguments& given) {
            asked.push_back(given.text);
            return PageFactories::placeholder("SearchEnrolmentsByStatusPage", "Search");
        });
    }
    void TearDown() override
    {
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    AnalyseEnrolmentStatusPage& showPage()
    {
        shown = AnalyseEnrolmentStatusPage::create();
        show(shown);
        return *shown;
    }
    Lines grid() const { return viewtest::gridRows(shown->grid.grid()); }
    // The identities of the rows that can be chosen, in their order.
    std::vector<int> selectable() const
    {
        std::vector<int> found;
        for (qv::Block* block = shown->grid.grid()->firstBlock(); block != nullptr; block = block->nextBlock())
            if (block->isRow())
                found.push_back(block->identity());
        return found;
    }
    static std::string title(const framework::ModelOfChoiceItem* item) { return item->title().cString(); }
    // A status list's items in the list's own order.
    static std::vector<const framework::ModelOfChoiceItem*> itemsOf(framework::ModelOfChoice* choice)
    {
        std::vector<const framework::ModelOfChoiceItem*> items;
        framework::ModelOfChoice::Items::Iterate walk(choice);
        while (framework::ModelOfChoiceItem* item = walk.next())
            items.push_back(item);
        return items;
    }

    com::Retained<AnalyseEnrolmentStatusPage> shown;
    std::vector<std::string> asked;
};

// Nothing counted: the heading row and the grand total of zeros.
TEST_P(StatusServer, AnEmptyDatabaseShowsTheHeadingsAndAZeroTotal)
{
    showPage();
    EXPECT_EQ(
        grid(),
        (Lines{" Enrolment Status|Module Enrolment Status|# of Enrolments|# of Modules", " Total:|Sub-Total|0|0"}));
    EXPECT_TRUE(selectable().empty());
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Analyse Enrolment Status"}));
}

// About twenty enrolments and sixty module enrolments: the detail, sub-total and total rows, each
// count the servers' own grouping gives; a status without module enrolments its sub-total alone.
TEST_P(StatusServer, TheCountsAreTheServersGroupings)
{
    using namespace schema::item;
    const framework::ModelOfChoiceItem* enrolmentStatuses[] = {EnrolmentStatus_enrolled, EnrolmentStatus_training,
                                                               EnrolmentStatus_completedSuccessfully,
                                                               EnrolmentStatus_cancelled};
    const framework::ModelOfChoiceItem* moduleStatuses[] = {
        ModuleEnrolmentStatus_proposed, ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_assessed,
        ModuleEnrolmentStatus_withdrawn};
    for (int n = 0; n < 20; ++n) {
        // Cancelled enrolments hold no module enrolments.
        const framework::ModelOfChoiceItem* status = enrolmentStatuses[n % 4];
        const int made = enrolment(status, {{"course", "1"}});
        if (status == EnrolmentStatus_cancelled)
            continue;
        for (int m = 0; m < 4; ++m)
            moduleEnrolment(made, moduleStatuses[(n + m * m) % 4]);
    }
    showPage();
    const Lines rows = grid();

    // The oracle: the servers' own GROUP BY over the two tables.
    std::map<std::string, std::string> byEnrolment, byPair, byModule;
    for (const std::string& line : this->rows("select [status], count(*) from [Enrolment] group by [status]"))
        byEnrolment[line.substr(0, line.find('|'))] = line.substr(line.find('|') + 1);
    for (const std::string& line :
         this->rows("select [e].[status], [m].[status], count(*) from [ModuleEnrolment] [m] inner join [Enrolment] "
                    "[e] on [e].[_identity] = [m].[enrolment] group by [e].[status], [m].[status]")) {
        const std::size_t first = line.find('|'), second = line.find('|', first + 1);
        byPair[line.substr(0, second)] = line.substr(second + 1);
    }
    for (const std::string& line : this->rows("select [status], count(*) from [ModuleEnrolment] group by [status]"))
        byModule[line.substr(0, line.find('|'))] = line.substr(line.find('|') + 1);

    Lines expected{" Enrolment Status|Module Enrolment Status|# of Enrolments|# of Modules"};
    std::vector<int> identities;
    const auto enrolments = itemsOf(schema::EnrolmentStatus_), modules = itemsOf(schema::ModuleEnrolmentStatus_);
    const int moduleCount = static_cast<int>(modules.size());
    int totalModules = 0;
    for (int i = 0; i < static_cast<int>(enrolments.size()); ++i) {
        const std::string key = id(enrolments[i]->identity());
        if (byEnrolment.count(key) == 0)
            continue;
        int subTotal = 0;
        for (int j = 0; j < moduleCount; ++j) {
            const auto found = byPair.find(key + "|" + id(modules[j]->identity()));
            if (found == byPair.end())
                continue;
            expected.push_back("*" + title(enrolments[i]) + "|" + title(modules[j]) + "|-|" + found->second);
            identities.push_back(i * moduleCount + j);
            subTotal += std::stoi(found->second);
        }
        expected.push_back(" " + title(enrolments[i]) + "|Sub-Total|" + byEnrolment[key] + "|" +
                           std::to_string(subTotal));
        totalModules += subTotal;
    }
    for (const framework::ModelOfChoiceItem* module : modules) {
        const auto found = byModule.find(id(module->identity()));
        if (found != byModule.end())
            expected.push_back(" Total:|" + title(module) + "|-|" + found->second);
    }
    expected.push_back(" Total:|Sub-Total|20|" + std::to_string(totalModules));
    EXPECT_EQ(totalModules, 60);
    EXPECT_EQ(rows, expected);
    // The cancelled enrolments: a sub-total of their own, no detail row.
    EXPECT_NE(std::find(rows.begin(), rows.end(), " Cancelled|Sub-Total|5|0"), rows.end());
    // Only the detail rows can be chosen, each by its two statuses.
    EXPECT_EQ(selectable(), identities);

    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-status.png",
                                                   "source/Analyses/tests/data"),
              "ok\n");
    // The grid chooses its first detail row as it takes the focus (one row is always chosen in it
    // from then on): Enter opens that row's search, by the names of its two statuses.
    shown->grid.activate();
    pump();
    EXPECT_EQ(asked, (std::vector<std::string>{"completedSuccessfully assessed"}));
}

// The schema keeps both status lists by name: enrolment status 3 is "didNotStart" and module
// enrolment status 2, of six, "internalTransfer", whose row carries identity 20 and opens the search
// for those two by their names. Enter on the only detail row opens it.
TEST_P(StatusServer, ADetailRowOpensTheSearchOfItsTwoStatuses)
{
    const int notStarted = enrolment(schema::item::EnrolmentStatus_didNotStart, {{"course", "1"}});
    moduleEnrolment(notStarted, schema::item::ModuleEnrolmentStatus_internalTransfer);
    AnalyseEnrolmentStatusPage& page = showPage();
    ASSERT_EQ(page.grid.moduleCount(), 6);
    EXPECT_EQ(selectable(), (std::vector<int>{20})) << ::testing::PrintToString(grid());
    page.grid.activate();
    pump();
    EXPECT_EQ(asked, (std::vector<std::string>{"didNotStart internalTransfer"}));

    // Training (7) and assessed (0): identity 42, its names in the text.
    page.grid.openRow(7 * 6 + 0);
    pump();
    EXPECT_EQ(asked.back(), "training assessed");
    // The counts are kept: a refresh draws the same numbers.
    enrolment(schema::item::EnrolmentStatus_training, {{"course", "2"}});
    page.refresh();
    pump();
    const Lines again = grid();
    EXPECT_NE(std::find(again.begin(), again.end(), " Did Not Start|Sub-Total|1|1"), again.end())
        << ::testing::PrintToString(again);
    EXPECT_EQ(std::find(again.begin(), again.end(), " Training|Sub-Total|1|0"), again.end())
        << ::testing::PrintToString(again);
}

ODBC_ON_BOTH_SERVERS(StatusServer);

}  // namespace bystatustest
