// The import options and their page, headless: the defaults, the two forms of the page (the
// reporting system with its release and the single-module tick only for AVETMISS), "Start Import"
// copying the entries into the options and moving to the import's step (an emptied months field
// giving 0), "Cancel" leaving the options as they were and the process, and both forms as their
// pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Import/ImportOptions.h"
#include "ViewServerSupport.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace importoptionsdesk {

using Lines = std::vector<std::string>;

// The process a console link starts: the options page, then a stand-in for the import's page.
constexpr const char* ProcessName = "ImportOptionsTestPage";

// The options, the page and the import's step are made by the step factory when the process
// starts. Until start() has run they are empty, so a test must call it before using them.
class ImportOptionsDesk : public viewtest::ViewDesk {
protected:
    void SetUp() override
    {
        viewtest::ViewDesk::SetUp();
        // A fatal failure in the base SetUp only returns from that method. Without this check the
        // process would be registered on a desk that was never set up.
        if (HasFatalFailure())
            return;
        // The number given decides the form: 0 makes the systems form with default options, any
        // other number is the release for the AVETMISS form. The page gets the same options object
        // that the tests read afterwards.
        PageFactories::addSteps(ProcessName, [this](qv::Process& steps, const PageFactories::Arguments& given) {
            options = given.number != 0 ? ImportOptions::createForRelease(avetmiss::AvetmissRelease(given.number))
                                        : ImportOptions::create();
            page = given.number != 0 ? ImportOptionsPage::createForAvetmiss(options)
                                     : ImportOptionsPage::createForSystems(options);
            steps.appendStep(page);
            importStep = PageFactories::placeholder("ImportStandInPage");
            steps.appendStep(importStep);
        });
    }
    void TearDown() override
    {
        // The registered steps hold a pointer to this fixture, so they are removed before it goes.
        // The pages are let go before the base class takes the desk down.
        PageFactories::remove(ProcessName);
        page.clear();
        importStep.clear();
        options.clear();
        viewtest::ViewDesk::TearDown();
    }
    // The process started from the home page, its options page shown.
    void start(int release)
    {
        // A page of the console is shown first, because the process is started from the page in
        // front.
        show(PageFactories::placeholder("ConsoleStandInPage"));
        fore()->startProcess(PageFactories::makeProcess(ProcessName, {release, {}}));
        pump();
        ASSERT_EQ(fore(), page.get());
    }
    com::Retained<ImportOptions> options;
    com::Retained<ImportOptionsPage> page;
    com::Retained<qv::Page> importStep;
};

TEST_F(ImportOptionsDesk, FreshOptionsHaveTheDefaults)
{
    com::Retained<ImportOptions> fresh = ImportOptions::create();
    EXPECT_STREQ(fresh->avetmissSystem.title(), "NCVER");
    EXPECT_STREQ(fresh->avetmissRelease.title(), "Release 7.0");
    EXPECT_EQ(fresh->monthsWithoutActivity, 48);
    EXPECT_TRUE(fresh->cancelIfNoLongerTraining);
    EXPECT_FALSE(fresh->didNotStartIfWithdrawnHoursIsZero);
    // These six rules are on by default, while the one for withdrawn hours of zero is off.
    for (bool rule :
         {fresh->didNotStartProposedInCancelled, fresh->didNotStartProposedInCompletedSuccessfully,
          fresh->didNotStartProposedInCompletedUnsuccessfully, fresh->didNotStartStartedInCancelled,
          fresh->didNotStartStartedInCompletedSuccessfully, fresh->didNotStartStartedInCompletedUnsuccessfully})
        EXPECT_TRUE(rule);
    EXPECT_FALSE(fresh->mergeEnrolments);
    EXPECT_FALSE(fresh->singleModuleEnrolments);
    EXPECT_FALSE(fresh->unsuccessfulIfNoWithdrawn);
    // Release number 3 is "Release 8.0"; number 2, used below, is "Release 7.0", the same as the
    // default.
    EXPECT_STREQ(ImportOptions::createForRelease(avetmiss::AvetmissRelease(3))->avetmissRelease.title(), "Release 8.0");
}

TEST_F(ImportOptionsDesk, TheAvetmissFormShowsTheSystemAndTheSingleModuleTick)
{
    start(3);
    const Lines lines = document();
    // The size is checked first because the second line and the last are read next.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Release 8.0"), std::string::npos) << ::testing::PrintToString(lines);
    EXPECT_NE(lines.back().find("Single Module Enrolments"), std::string::npos) << ::testing::PrintToString(lines);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(page->findWindow(), win::Rect(), "import-options-avetmiss.png",
                                                   "source/Import/tests/data"));
}

TEST_F(ImportOptionsDesk, TheSystemsFormShowsNeitherAndKeepsTheFlag)
{
    start(0);
    // The page took its entries from the options when it was made, so this later change does not
    // reach it. "Start Import" writes the page's own value back, and the flag ends as false
    // although this form shows no tick for it.
    options->singleModuleEnrolments = true;
    const Lines lines = document();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Release"), std::string::npos) << line;
        EXPECT_EQ(line.find("Single Module"), std::string::npos) << line;
    }
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(page->findWindow(), win::Rect(), "import-options-systems.png",
                                                   "source/Import/tests/data"));
    findLink("Start Import")->click();
    pump();
    EXPECT_EQ(fore(), importStep.get());
    EXPECT_FALSE(options->singleModuleEnrolments) << "the page loaded the flag before it was changed";
}

TEST_F(ImportOptionsDesk, StartImportCopiesTheEntriesAndAnEmptiedMonthsFieldIsZero)
{
    start(2);
    // An emptied field is copied as 0 and does not fall back to the default of 48.
    page->monthsEntry.clear();
    page->mergeEnrolmentsEntry.setValue(true);
    page->cancelIfNoLongerTrainingEntry.setValue(false);
    // Pending messages are handled before the click, so that the changed entries have settled when
    // they are copied.
    pump();
    findLink("Start Import")->click();
    pump();
    EXPECT_EQ(fore(), importStep.get()) << ::testing::PrintToString(document());
    EXPECT_EQ(options->monthsWithoutActivity, 0);
    EXPECT_TRUE(options->mergeEnrolments);
    EXPECT_FALSE(options->cancelIfNoLongerTraining);
    EXPECT_STREQ(options->avetmissRelease.title(), "Release 7.0");
    EXPECT_STREQ(options->avetmissSystem.title(), "NCVER");
}

TEST_F(ImportOptionsDesk, CancelLeavesTheOptionsAndTheProcess)
{
    start(2);
    // Both entries differ from the defaults, so a copy made by "Cancel" would show as 12 and true
    // in place of 48 and false.
    page->monthsEntry.setNumber(12);
    page->mergeEnrolmentsEntry.setValue(true);
    pump();
    findLink("Cancel")->click();
    pump();
    // Neither the options page nor the import's step is in front, so the process was left and did
    // not move on.
    EXPECT_NE(fore(), page.get());
    EXPECT_NE(fore(), importStep.get());
    EXPECT_EQ(options->monthsWithoutActivity, 48);
    EXPECT_FALSE(options->mergeEnrolments);
}

}  // namespace importoptionsdesk
