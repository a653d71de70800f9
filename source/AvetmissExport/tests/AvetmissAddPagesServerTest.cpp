// Adding enrolments and funding types to a draft export on MariaDB and PostgreSQL, each change read
// back with the server's own client: the pairs already in the export skipped without spoiling the
// run (PostgreSQL aborts a transaction at a refused insert), the identities handed back, an empty
// choice, a failure in the middle keeping no row, and "Cancel" back to the picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissAddPages.h"
#include "ExportTestSupport.h"
#include "OdbcServerFixture.h"
#include "WindowTestSupport.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace avetmissaddpagestest {

using Lines = std::vector<std::string>;

class AvetmissAddPagesServer : public exporttest::ExportServer {
protected:
    void SetUp() override
    {
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        draft = historyRow(2019, 3, true);
        other = historyRow(2018, 3, false);
        insert(schema::table::Enrolment, {{"_identity", id(extra)}, {"student", "11"}});
    }
    // A process of a picker step and the page, moved on to the page, its thread run to the end.
    void run(qv::Page* page)
    {
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Picker"));
        steps->appendStep(page);
        show(PageFactories::placeholder("Home"));
        homeStep = fore();
        fore()->startProcess(steps);
        pump();
        fore()->nextStep();
        pump();
        waitForForeThread();
    }
    AvetmissAddEnrolmentsPage* addEnrolments(adt::Set<unsigned int>* added, const std::vector<int>& enrolments)
    {
        com::Retained<adt::Set<unsigned int>> chosen;
        chosen.adopt(new adt::Set<unsigned int>);
        for (int each : enrolments)
            chosen->insert(static_cast<unsigned int>(each));
        auto* page = AvetmissAddEnrolmentsPage::create(added, var::Identity::create(draft), chosen);
        run(page);
        return page;
    }
    // The export's rows of the link table: the referred identity and the row's identity.
    Lines held(const std::string& table, const std::string& column, int history)
    {
        return rows("select [" + column + "], [_identity] from [" + table + "] where [avetmiss] = " + id(history) +
                    " order by [" + column + "]");
    }
    static Lines keys(adt::Set<unsigned int>* set)
    {
        Lines out;
        adt::Set<unsigned int>::Iterate each(set);
        for (unsigned int key = 0; each.next(key);)
            out.push_back(std::to_string(key));
        std::sort(out.begin(), out.end());
        return out;
    }
    bool shows(const std::string& line) const
    {
        const Lines lines = document();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    int draft = 0, other = 0;
    const int extra = 7;
    qv::Page* homeStep = nullptr;
};

TEST_P(AvetmissAddPagesServer, EnrolmentsAlreadyInTheExportAreSkippedAndTheNewRowsHandedBack)
{
    const int present = insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(draft)}, {"enrolment", "3"}});
    // The same enrolment in another export does not count as present in this one.
    insert(schema::table::AvetmissEnrolment, {{"avetmiss", id(other)}, {"enrolment", "102"}});

    com::Retained<adt::Set<unsigned int>> added;
    added.adopt(new adt::Set<unsigned int>);
    added->insert(999);
    // The present one first: its skip must not spoil the inserts after it.
    addEnrolments(added, {3, 102, extra});
    EXPECT_EQ(fore(), homeStep) << ::testing::PrintToString(document());

    const Lines stored = held("AvetmissEnrolment", "enrolment", draft);
    ASSERT_EQ(stored.size(), 3u) << ::testing::PrintToString(stored);
    EXPECT_EQ(stored[0], "3|" + id(present));
    const std::string row102 = stored[2].substr(stored[2].find('|') + 1);
    const std::string row7 = stored[1].substr(stored[1].find('|') + 1);
    EXPECT_EQ(stored[1].substr(0, 2), "7|");
    EXPECT_EQ(stored[2].substr(0, 4), "102|");
    Lines expected = {row102, row7};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys(added), expected);
    EXPECT_EQ(held("AvetmissEnrolment", "enrolment", other).size(), 1u);
}

TEST_P(AvetmissAddPagesServer, AnEmptyChoiceCompletesAndAFailureInTheMiddleKeepsNoRow)
{
    com::Retained<adt::Set<unsigned int>> added;
    added.adopt(new adt::Set<unsigned int>);
    added->insert(999);
    addEnrolments(added, {});
    EXPECT_EQ(fore(), homeStep);
    EXPECT_TRUE(added->isEmpty());
    EXPECT_TRUE(held("AvetmissEnrolment", "enrolment", draft).empty());

    // An enrolment deleted since it was chosen, between two that insert: none of the run stays.
    AvetmissAddEnrolmentsPage* page = addEnrolments(added, {3, 4242, 102});
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    EXPECT_TRUE(shows("Could not add Avetmiss enrolments")) << ::testing::PrintToString(document());
    EXPECT_TRUE(held("AvetmissEnrolment", "enrolment", draft).empty());
    EXPECT_TRUE(added->isEmpty());

    // Closing the error leaves the page, which does not run again by itself; "Cancel" leads back
    // to the picker.
    fore()->previousStep();
    pump();
    EXPECT_EQ(fore(), page);
    EXPECT_EQ(controller()->foreThread(), nullptr);
    EXPECT_TRUE(shows("Add Avetmiss Enrolments")) << ::testing::PrintToString(document());
    EXPECT_EQ(menuLines().back(), "[Cancel]") << ::testing::PrintToString(menuLines());
    page->cancel();
    pump();
    EXPECT_EQ(document()[0], "Picker") << ::testing::PrintToString(document());
}

TEST_P(AvetmissAddPagesServer, AFundingTypeIsAddedOnceAndAFailureShowsItsLine)
{
    const int type = insert(schema::table::FundingType, {{"code", "'F1'"}});
    const auto addFunding = [&](var::Identity* addedRow, int chosen) {
        run(AvetmissAddFundingPage::create(addedRow, var::Identity::create(draft), var::Identity::create(chosen)));
    };

    com::Retained<var::Identity> addedRow = var::Identity::create(0);
    addFunding(addedRow, type);
    EXPECT_EQ(fore(), homeStep) << ::testing::PrintToString(document());
    const Lines stored = held("AvetmissFunding", "type", draft);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], id(type) + "|" + std::to_string(addedRow->identity()));

    // Already in the export: nothing added, the earlier answer kept, the process completed.
    addedRow->setIdentity(77);
    addFunding(addedRow, type);
    EXPECT_EQ(fore(), homeStep) << ::testing::PrintToString(document());
    EXPECT_EQ(addedRow->identity(), 77);
    EXPECT_EQ(held("AvetmissFunding", "type", draft), stored);

    // A funding type that no longer exists.
    addFunding(addedRow, 4242);
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    EXPECT_TRUE(shows("Could not add Avetmiss funding")) << ::testing::PrintToString(document());
    EXPECT_EQ(addedRow->identity(), 77);
    EXPECT_EQ(held("AvetmissFunding", "type", draft), stored);
    fore()->previousStep();
    pump();
    EXPECT_TRUE(shows("Add Avetmiss Funding")) << ::testing::PrintToString(document());
}

ODBC_ON_BOTH_SERVERS(AvetmissAddPagesServer);

}  // namespace avetmissaddpagestest
