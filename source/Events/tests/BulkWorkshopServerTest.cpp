// The bulk workshop on MariaDB and PostgreSQL: a run that enrols every chosen enrolment in the
// module and records the assessment, committed together; a clash at the third of five and a
// Cancel mid-run that leave nothing; the form's checks, the enrolment list and the module picker's
// answer; and the menus of the three states with both ways of starting again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "BulkEventTestSupport.h"
#include "Courses/CourseFolderPages.h"
#include "Events/BulkWorkshopPage.h"
#include "Events/EventTemplateCache.h"
#include "FailureText.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "ViewEventTestSupport.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"
#include "toolkit/qvLightbox.h"

using namespace vieweventtest;

namespace bulkworkshoptest {

using bulkeventtest::has;
using bulkeventtest::joined;

// Enrolments 1 to 3 (of student 1, course 1) and two more; module 1 (8 hours) in folder 1 of
// course 1; two marks; the built-in assessment template with its own subject. The enrolment picker is
// caught: it answers nothing and records what it was asked.
class BulkWorkshopServer : public ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        EventTemplateCache::reset();
        std::string sql;
        for (int enrolment = 4; enrolment <= 5; ++enrolment)
            sql += insertSql(schema::table::Enrolment,
                             {{"_identity", std::to_string(enrolment)},
                              {"student", "1"},
                              {"course", "1"},
                              {"reportTo", "1"},
                              {"enrolmentDate", "'2025-01-0" + std::to_string(enrolment) + "'"}});
        sql += insertSql(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}});
        sql += insertSql(schema::table::DeliveryLocation, {{"_identity", "1"}});
        sql += insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}});
        sql += insertSql(schema::table::CourseFolder, {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}});
        sql += insertSql(schema::table::Module,
                         {{"_identity", "1"}, {"identifier", "'AAA101'"}, {"name", "'Alpha'"}, {"nominalHours", "8"}});
        sql += insertSql(schema::table::Mark, {{"_identity", "1"}, {"name", "'Competent'"}});
        // Two marks: a mark menu of one takes its only mark by itself.
        sql += insertSql(schema::table::Mark, {{"_identity", "2"}, {"name", "'Not Yet Competent'"}});
        sql += insertSql(schema::table::EventTemplate,
                         {{"_identity", "1"},
                          {"name", "'Assessment'"},
                          {"sequence", "1"},
                          {"type", item(CHOICE(EventType, training))},
                          {"subject", "'Workshop assessment'"}});
        sql += insertSql(schema::table::EventTemplateBuiltin,
                         {{"eventTemplate", "1"}, {"name", "'assessment'"}, {"isEnabled", "1"}});
        other(sql);
        // A new module enrolment takes the enrolment's defaults (its funding and the rows the
        // fixture's enrolments name as their location and method), which must exist.
        other("update [Enrolment] set [defaultFunding] = 1");
        PageFactories::addPage("SelectEnrolmentsPage.createForCourse", [this](const PageArguments& given) {
            caught.push_back({"SelectEnrolmentsPage.createForCourse", given.number, given.text, given.object});
            return PageFactories::placeholder("SelectEnrolmentsPage");
        });
    }
    void TearDown() override
    {
        PageFactories::remove("SelectEnrolmentsPage.createForCourse");
        page.clear();
        EventTemplateCache::reset();
        ViewEventServerTest::TearDown();
    }

    BulkWorkshopPage& workshop()
    {
        page = BulkWorkshopPage::create();
        show(page);
        return *page;
    }
    // Every parameter chosen, as the pickers would; the enrolments given in the list.
    void fill(BulkWorkshopPage& shown, const std::vector<unsigned int>& enrolments)
    {
        shown.parameters.course.loadReferred(1);
        shown.parameters.module.loadReferred(1);
        shown.parameters.courseFolder.loadReferred(1);
        shown.parameters.mark.loadReferred(1);
        com::Calendar day;
        day.year = 2025;
        day.month = 5;
        day.day = 20;
        shown.dateEntry.setDate(day);
        for (fabrication::Entry* entry : std::initializer_list<fabrication::Entry*>{
                 &shown.courseEntry, &shown.moduleEntry, &shown.courseFolderEntry, &shown.markEntry})
            entry->refresh();
        for (unsigned int enrolment : enrolments)
            shown.chosen().insert(enrolment);
        shown.refresh();
        pump();
    }
    void waitForTheRun(BulkWorkshopPage& shown)
    {
        for (int round = 0; round < 12000 && !shown.finished(); ++round) {
            pump();
            process.loop().wait(10);
        }
        pump();
    }
    std::string menu() const
    {
        std::string links;
        for (const char* text : {"Save Workshop", "Cancel", "Start again", "Start again with reset"})
            if (qv::Link* found = shelltest::findLink(page->makeActionMenu(), text))
                links += std::string(text) + (found->isEnabled() ? "" : " (off)") + ";";
        return links;
    }
    std::string runRows()
    {
        return joined(rows("select me.[enrolment], me.[module], me.[folder], e.[subject], e.[date], mev.[type], "
                           "mev.[mark] from [ModuleEnrolment] me join [ModuleEvent] mev on mev.[moduleEnrolment] = "
                           "me.[_identity] join [Event] e on e.[_identity] = mev.[event] where e.[type] = " +
                           item(CHOICE(EventType, training)) + " order by me.[enrolment]"));
    }

    com::Retained<BulkWorkshopPage> page;
};

// Three enrolments: three module enrolments and three training events, each assessed with the
// mark, on the date, with the built-in assessment's subject, by the signed-in user; the menus of
// the finished state; "Start again" keeps every choice, "Start again with reset" clears them.
TEST_P(BulkWorkshopServer, ARunEnrolsEveryEnrolmentTogether)
{
    insert(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}});
    application->setLoginIdentity(
        insert(schema::table::User, {{"_identity", "50"}, {"login", "'clerk'"}, {"person", "50"}}));
    BulkWorkshopPage& shown = workshop();
    EXPECT_EQ(menu(), "Save Workshop (off);");
    fill(shown, {3, 1, 2});
    EXPECT_EQ(menu(), "Save Workshop;");
    EXPECT_EQ(viewtest::gridRows(shown.grid.grid()).size(), 4u);
    shown.saveClicked();
    pump();
    EXPECT_TRUE(shown.started());
    waitForTheRun(shown);
    ASSERT_TRUE(shown.finished());
    EXPECT_EQ(dynamic_cast<qv::Error*>(fore()), nullptr) << joined(document());
    const std::string assessed = item(CHOICE(ModuleEventType, assessed));
    std::string expected;
    for (int enrolment = 1; enrolment <= 3; ++enrolment)
        expected += std::to_string(enrolment) + "|1|1|Workshop assessment|2025-05-20|" + assessed + "|1\n";
    EXPECT_EQ(runRows(), expected);
    EXPECT_EQ(joined(rows("select distinct [createdBy], [modifiedBy] from [Event]")), "50|50\n");
    EXPECT_EQ(menu(), "Start again;Start again with reset;");

    shown.startAgainClicked();
    pump();
    EXPECT_FALSE(shown.started());
    EXPECT_EQ(shown.parameters.module.identity(), 1);
    EXPECT_EQ(shown.parameters.mark.identity(), 1);
    EXPECT_EQ(shown.chosen().count(), 3u);
    EXPECT_EQ(menu(), "Save Workshop;");
    shown.startAgainWithResetClicked();
    pump();
    EXPECT_TRUE(shown.parameters.course.isNull());
    EXPECT_TRUE(shown.parameters.module.isNull());
    EXPECT_TRUE(shown.parameters.courseFolder.isNull());
    EXPECT_TRUE(shown.parameters.mark.isNull());
    EXPECT_TRUE(shown.parameters.date.isNull());
    EXPECT_EQ(shown.chosen().count(), 0u);
    EXPECT_EQ(menu(), "Save Workshop (off);");
}

// The third of five enrolments has the module already (the same module date): its insert clashes,
// nothing of the run stays and an error page ends with "Could not enrol modules".
TEST_P(BulkWorkshopServer, AClashAtTheThirdOfFiveLeavesNone)
{
    insert(schema::table::ModuleEnrolment,
           {{"_identity", "90"},
            {"enrolment", "3"},
            {"module", "1"},
            {"folder", "1"},
            {"moduleDate", "'1900-01-01'"},
            {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
            {"uuid", "'uuid-90'"}});
    BulkWorkshopPage& shown = workshop();
    fill(shown, {1, 2, 3, 4, 5});
    shown.saveClicked();
    pump();
    waitForTheRun(shown);
    ASSERT_TRUE(shown.finished());
    auto* error = dynamic_cast<qv::Error*>(fore());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(has(joined(document()), "Could not enrol modules")) << joined(document());
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment]"), "1");
    EXPECT_EQ(single("select count(*) from [Event]"), "0");
    EXPECT_EQ(single("select count(*) from [ModuleEvent]"), "0");
    error->previousStep();
    pump();
    EXPECT_EQ(menu(), "Start again;Start again with reset;");
}

// "Cancel" while the run goes on: the run stops at its next enrolment and rolls back.
TEST_P(BulkWorkshopServer, CancelMidRunLeavesNone)
{
    std::string sql;
    std::vector<unsigned int> many;
    for (int enrolment = 100; enrolment < 400; ++enrolment) {
        sql += insertSql(schema::table::Enrolment,
                         {{"_identity", std::to_string(enrolment)},
                          {"student", "1"},
                          {"course", "1"},
                          {"reportTo", "1"},
                          {"enrolmentDate",
                           "'" + std::to_string(2000 + (enrolment - 100) / 18) + "-01-" +
                               std::to_string(10 + (enrolment - 100) % 18) + "'"}});
        many.push_back(static_cast<unsigned int>(enrolment));
        // A batch at a time: the client takes the statements on its command line.
        if (many.size() % 50 == 0) {
            other(sql);
            sql.clear();
        }
    }
    other("update [Enrolment] set [defaultFunding] = 1");
    BulkWorkshopPage& shown = workshop();
    fill(shown, many);
    shown.saveClicked();
    pump();
    EXPECT_EQ(menu(), "Cancel;");
    shown.cancelClicked();
    waitForTheRun(shown);
    ASSERT_TRUE(shown.finished());
    EXPECT_EQ(dynamic_cast<qv::Error*>(fore()), nullptr) << "a stop is no error";
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment]"), "0");
    EXPECT_EQ(single("select count(*) from [Event]"), "0");
}

// The form: an empty entry is refused by name; with every entry filled an empty list opens the
// enrolment picker of the course; Enter on the course empties the list; the picker's answer of
// two modules gives the first and its folder; an enrolment added twice is listed once; removing
// rows changes the list only.
TEST_P(BulkWorkshopServer, TheFormChecksAndTheEnrolmentList)
{
    BulkWorkshopPage& shown = workshop();
    fill(shown, {1});
    // Without the add right on training events "Save Workshop" is greyed, and reached all the same
    // it is refused and starts nothing.
    denyEvent(CHOICE(EventType, training), true, false, false, false);
    EXPECT_EQ(fieldState(page->makeActionMenu(), "Save Workshop"), "(Save Workshop)");
    EXPECT_EQ("Access Denied\n - Access denied to: Save Workshop\nYour Roles do not give the right to add Training "
              "events.",
              testing_support::failureText([&] {
                  com::Retained<qv::Menu> menu = page->makeActionMenu();
                  qv::Link* save = shelltest::findLink(menu, "Save Workshop", true);
                  ASSERT_NE(nullptr, save);
                  save->click();
              }));
    pump();
    EXPECT_FALSE(shown.started());
    viewtest::grantRights(*application);
    shown.chosen().removeAll();
    shown.parameters.mark.setNull();
    shown.markEntry.refresh();
    shown.saveClicked();
    pump();
    EXPECT_FALSE(shown.started());
    EXPECT_TRUE(has(joined(menuLines()), "cannot be left blank!")) << joined(menuLines());

    shown.parameters.mark.loadReferred(1);
    shown.markEntry.refresh();
    shown.saveClicked();
    pump();
    EXPECT_FALSE(shown.started());
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_EQ(caught[0].number, 1);
    EXPECT_EQ(caught[0].text, "Add {} to Page");
    ASSERT_NE(dynamic_cast<adt::Set<unsigned int>*>(caught[0].object), nullptr);
    fore()->previousStep();
    pump();

    com::Retained<adt::Set<unsigned int>> answer;
    answer.adopt(new adt::Set<unsigned int>);
    for (unsigned int each : {2u, 1u})
        answer->insert(each);
    shown.grid.recordsReturned(answer);
    answer->removeAll();
    for (unsigned int each : {1u, 3u})
        answer->insert(each);
    shown.grid.recordsReturned(answer);
    pump();
    EXPECT_EQ(shown.chosen().count(), 3u);
    EXPECT_EQ(viewtest::gridRows(shown.grid.grid()).size(), 4u);
    answer->removeAll();
    for (unsigned int each : {1u, 3u})
        answer->insert(each);
    shown.grid.deleteRecords(answer);
    pump();
    EXPECT_EQ(shown.chosen().count(), 1u);
    EXPECT_EQ(single("select count(*) from [Enrolment]"), "5");
    shown.advanceFrom(&shown.courseEntry);
    pump();
    EXPECT_EQ(shown.chosen().count(), 0u);

    insert(schema::table::Module, {{"_identity", "2"}, {"identifier", "'BBB202'"}, {"name", "'Beta'"}});
    com::Retained<adt::Set<CourseModules>> picked;
    picked.adopt(new adt::Set<CourseModules>);
    CourseModules* folder = CourseModules::create(1);
    folder->insert(2u);
    folder->insert(1u);
    picked->insert(folder);
    shown.parameters.module.setNull();
    shown.parameters.courseFolder.setNull();
    bool accepted = true;
    shown.modulesChosen(nullptr, picked, accepted);
    EXPECT_EQ(shown.parameters.module.identity(), 2);
    EXPECT_EQ(shown.parameters.courseFolder.identity(), 1);
    com::Retained<adt::Set<CourseModules>> none;
    none.adopt(new adt::Set<CourseModules>);
    shown.modulesChosen(nullptr, none, accepted);
    EXPECT_EQ(shown.parameters.module.identity(), 2) << "an empty answer changes nothing";
}

ODBC_ON_BOTH_SERVERS(BulkWorkshopServer);

}  // namespace bulkworkshoptest
