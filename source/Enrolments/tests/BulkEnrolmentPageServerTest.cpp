// The bulk enrolment page headless over MariaDB and PostgreSQL: an intake fixing its template and,
// through it, the report-to; a template without a report-to leaving that entry open and required;
// the detail each add hands to the task; and leaving, by the finish link without a question, or
// by the question's two answers, which Escape and the window's close cannot dismiss; and the page
// and the question against their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew).

#include <gtest/gtest.h>

#include <string>

#include "Application/Application.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/BulkEnrolmentPage.h"
#include "Shared/AddEnrolmentDetail.h"
#include "ToolkitTestSupport.h"
#include "definition/schemaHandles.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"

namespace bulkenrolmenttest {

bool enabled(fabrication::EntryWithFocus& entry) { return entry.field() != nullptr && entry.field()->isEnabled(); }

class BulkEnrolmentPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "1"}, {"identifier", "'RT1'"}});
        sql += insertSql(schema::table::ReportTo, {{"_identity", "2"}, {"state", "2"}, {"identifier", "'RT2'"}});
        sql += insertSql(schema::table::Course, {{"_identity", "1"}, {"identifier", "'C1'"}, {"name", "'Course'"}});
        sql += insertSql(schema::table::CourseTemplate,
                         {{"_identity", "1"}, {"course", "1"}, {"name", "'Reported'"}, {"reportTo", "1"}});
        sql += insertSql(schema::table::CourseTemplate,
                         {{"_identity", "2"}, {"course", "1"}, {"name", "'Open'"}, {"reportTo", "null"}});
        sql += insertSql(schema::table::Intake,
                         {{"_identity", "1"},
                          {"course", "1"},
                          {"identifier", "'I1'"},
                          {"name", "'With template'"},
                          {"courseTemplate", "1"}});
        sql += insertSql(schema::table::Intake,
                         {{"_identity", "2"},
                          {"course", "1"},
                          {"identifier", "'I2'"},
                          {"name", "'Without'"},
                          {"courseTemplate", "null"}});
        other(sql);
        // The report-to entry lists the organisation's bodies, read when connecting; with one body
        // it would take that one by itself.
        ReportToTable& bodies = Application::singleton()->reportToBodies();
        bodies.clear();
        bodies.add(1, 1);
        bodies.add(2, 2);
        page = BulkEnrolmentPage::create();
        show(page);
    }
    void TearDown() override
    {
        Application::singleton()->reportToBodies().clear();
        EnrolmentServerTest::TearDown();
    }
    void choose(fabrication::ReferValue& value, fabrication::Entry& entry, int identity)
    {
        ASSERT_TRUE(value.loadReferred(identity));
        entry.refresh();
        page->entryChanged(&entry, false, true);
        pump();
    }
    // A link of the page, or of the question while it is shown.
    void click(const std::string& text)
    {
        qv::Link* link =
            question() != nullptr ? shelltest::findLink(window()->pageManager()->lightbox(), text) : findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n" << joinedMenus();
        link->click();
        pump();
    }
    BulkEnrolmentFinishedLightbox* question() const
    {
        return dynamic_cast<BulkEnrolmentFinishedLightbox*>(controller()->lightbox());
    }

    BulkEnrolmentPage* page = nullptr;
};

TEST_P(BulkEnrolmentPageServer, AnIntakeFixesItsTemplateAndTheTemplatesReportTo)
{
    choose(page->searchRecord.course, page->courseEntry, 1);
    choose(page->searchRecord.intake, page->intakeEntry, 1);
    EXPECT_EQ(1, page->searchRecord.courseTemplate.identity());
    EXPECT_EQ(1, page->searchRecord.reportTo.identity());
    EXPECT_FALSE(enabled(page->courseTemplateEntry));
    EXPECT_FALSE(enabled(page->reportToEntry));

    AddEnrolmentDetail* detail = page->detail();
    EXPECT_EQ(1, detail->course()->identity());
    EXPECT_TRUE(detail->courseKnown()->value());
    EXPECT_EQ(1, detail->intake()->identity());
    EXPECT_TRUE(detail->intakeKnown()->value());
    EXPECT_EQ(1, detail->courseTemplate()->identity());
    EXPECT_TRUE(detail->courseTemplateKnown()->value());
    EXPECT_EQ(1, detail->reportTo()->identity());
    EXPECT_EQ(1, detail->reportToState().value());

    // An intake without a template opens the template entry; a template without a report-to opens
    // the report-to entry, which stays required.
    choose(page->searchRecord.intake, page->intakeEntry, 2);
    EXPECT_TRUE(enabled(page->courseTemplateEntry));
    choose(page->searchRecord.courseTemplate, page->courseTemplateEntry, 2);
    EXPECT_TRUE(enabled(page->reportToEntry));
    page->searchRecord.reportTo.setNull();
    page->reportToEntry.refresh();
    EXPECT_FALSE(page->allowsNull(&page->reportToEntry));
    EXPECT_FALSE(page->check());
}

TEST_P(BulkEnrolmentPageServer, LeavingAsksWhetherTheBulkWorkIsFinished)
{
    // The side panel's link to the home page.
    home->becomeFore();
    pump();
    ASSERT_NE(nullptr, question());
    // Escape and the window's close beep and leave the question up over the page.
    for (const char* way : {"Escape", "the window's close"}) {
        SCOPED_TRACE(way);
        const size_t beeps = headless->beeps().size();
        if (std::string(way) == "Escape")
            headless->typeKey(platform::VK_ESCAPE);
        else
            window()->sendClose();
        pump();
        ASSERT_NE(nullptr, window());
        EXPECT_NE(nullptr, question());
        EXPECT_EQ(page, fore());
        EXPECT_EQ(beeps + 1, headless->beeps().size());
    }

    click("No, Continue Bulk Enrolments");
    EXPECT_EQ(nullptr, question());
    EXPECT_EQ(page, fore());
    EXPECT_FALSE(page->finished());

    // The side panel's link to the home page.
    home->becomeFore();
    pump();
    ASSERT_NE(nullptr, question());
    click("Yes, Bulk Enrolments Finished");
    EXPECT_EQ(nullptr, question());
    EXPECT_EQ(home.get(), fore());
}

TEST_P(BulkEnrolmentPageServer, TheFinishLinkLeavesWithoutAsking)
{
    click("Finish Bulk Enrolments");
    EXPECT_EQ(nullptr, question());
    EXPECT_NE(page, fore());
}

TEST_P(BulkEnrolmentPageServer, ThePageAndTheQuestionMatchTheirImages)
{
    choose(page->searchRecord.course, page->courseEntry, 1);
    choose(page->searchRecord.intake, page->intakeEntry, 1);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-bulk.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
    home->becomeFore();
    pump();
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-bulk-finished.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(BulkEnrolmentPageServer);

}  // namespace bulkenrolmenttest
