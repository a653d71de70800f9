// The lists of parchments not issued over MariaDB and PostgreSQL: which deferred awards each
// deferrable kind lists, as one table of enrolments by status, level and modules; the workbook
// as python3's xlrd reads it; the "View Deferral" link and the rights the links ask again; the
// name the home page asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/ParchmentKinds.h"
#include "Parchments/ManageParchmentDeferredPage.h"
#include "Parchments/ParchmentsPages.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "ViewEventTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace parchmentdeferredtest {

using Page = ManageParchmentDeferredPage;

// A null com::String becomes an empty std::string, so that no std::string is built from the text
// of a null one.
std::string deferredText(const com::String& text) { return text.isNull() ? std::string() : std::string(text.text()); }

// Courses by level of education: 1 Certificate III (514), 2 "991", 3 "912", 4 none, 5 "992".
// Enrolments 4 on of Jane Citizen, each with its deferred awards; marks 1 competent, 2 not yet.
class ParchmentDeferredServer : public vieweventtest::ViewEventServerTest {
protected:
    // Adds to the view tests' own data: course 1 is already there and only gets its level, while
    // courses 2 to 5, the two marks and the module are inserted with fixed identities that the
    // helpers below rely on.
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The clock is pinned to 10:00 on 15 March 2025, which makes the "Printed:" date of the
        // workbook a constant the test can compare.
        com::Calendar today;
        today.setYear(2025);
        today.setMonth(3);
        today.setDay(15);
        com::pinLocalNow(com::Clock(today).value() + 10 * com::Clock::Hour);
        std::string sql = "update [Course] set [levelOfEducation] = '514' where [_identity] = 1;\n";
        // Each level is already a quoted SQL literal. Course 2 takes the first of them, hence the
        // index course - 2.
        const char* levels[] = {"'991'", "'912'", "''", "'992'"};
        for (int course = 2; course <= 5; ++course)
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(course)},
                              {"identifier", "'C" + std::to_string(course) + "'"},
                              {"name", "'Course " + std::to_string(course) + "'"},
                              {"levelOfEducation", levels[course - 2]}});
        sql += insertSql(schema::table::Mark,
                         {{"_identity", "1"}, {"code", "'C'"}, {"name", "'Competent'"}, {"isSuccess", "1"}});
        sql += insertSql(schema::table::Mark,
                         {{"_identity", "2"}, {"code", "'NYC'"}, {"name", "'Not Yet'"}, {"isSuccess", "0"}});
        sql += insertSql(schema::table::Module, {{"_identity", "1"}, {"identifier", "'BSB01'"}, {"name", "'Unit 1'"}});
        other(sql);
        // The factories outlive a single test, so the pages are registered only when the name is
        // not there yet.
        if (!PageFactories::has("ManageParchmentDeferredPage"))
            registerParchmentsPages();
    }
    // The page is released while the base fixture still stands, and the pinned time is given up so
    // that it does not carry over into other tests.
    void TearDown() override
    {
        page.clear();
        com::pinLocalNow(0);
        ViewEventServerTest::TearDown();
    }

    // An enrolment of the course with the status; its identity.
    int enrolment(int course, framework::ModelOfChoiceItem* status)
    {
        // The identity is also the day in November, so the first enrolment is 10 and dated
        // 2024-11-10. Numbers past 30 would give no valid date, which leaves room for 21
        // enrolments in one test; each test has a fixture of its own and starts at 10 again.
        const int made = _next++;
        other(insertSql(schema::table::Enrolment,
                        {{"_identity", std::to_string(made)},
                         {"student", "1"},
                         {"course", std::to_string(course)},
                         {"reportTo", "1"},
                         {"enrolmentDate", "'2024-11-" + std::to_string(made) + "'"},
                         {"status", item(status)}}));
        return made;
    }
    // Gives the enrolment its result in module 1. The uuid is made from the enrolment alone, such
    // as u15, so a second call for the same enrolment would repeat it.
    void module(int enrolment, int mark, framework::ModelOfChoiceItem* status)
    {
        insert(schema::table::ModuleEnrolment,
               {{"enrolment", std::to_string(enrolment)},
                {"module", "1"},
                {"mark", std::to_string(mark)},
                {"status", item(status)},
                {"uuid", "'u" + std::to_string(enrolment) + "'"}});
    }
    // The date is written as year-month-day, while the lists show it day first. Calling this twice
    // for one enrolment makes two deferrals, each a row of its own.
    void deferred(int enrolment, const std::string& date)
    {
        addEvent(CHOICE(EventType, awardDeferred), {{"date", "'" + date + "'"}, {"subject", "'Held back'"}}, enrolment);
    }

    // Goes through the factory by name and number, not through Page::create. When the factory
    // makes no page, or one of another type, the cast leaves page null, nothing is shown and null
    // is returned.
    Page* open(int kind)
    {
        PageArguments arguments;
        arguments.number = kind;
        page = dynamic_cast<Page*>(PageFactories::makePage("ManageParchmentDeferredPage", arguments));
        if (page)
            show(page);
        return page.get();
    }
    // "date enrolment" for each row listed.
    std::vector<std::string> listed()
    {
        // The scope lets go of the temporary objects made while reading; the page is held by the
        // fixture and outlasts it.
        com::AutoreleaseScope scope;
        // The criteria are applied on each call, so a test can change the search of an open page
        // and list again. Selecting by the grid's current sort makes the order of the rows part of
        // what is compared.
        page->applyCriteria();
        std::vector<std::string> rows;
        page->query.selectSortedOrFirst(page->grid.currentSort());
        while (page->query.fetch())
            rows.push_back(deferredText(page->query.date.displayText()) + " " +
                           std::to_string(page->query.enrolment.identity()));
        page->query.close();
        return rows;
    }

    // Retained, because the tests go on using the page after other pages have opened over it.
    com::Retained<Page> page;

private:
    // The enrolments' identities (and their days of November), after the view tests' three.
    int _next = 10;
};

// Each kind's list by the enrolment's status, its course's level and its modules; an event of the
// kind's type takes the enrolment off that kind's list only.
TEST_P(ParchmentDeferredServer, EachKindListsTheAwardsItOwes)
{
    const auto success = CHOICE(EnrolmentStatus, completedSuccessfully);
    // Two deferrals of one successful enrolment in course 1 are both owed a certificate and both
    // listed.
    const int twice = enrolment(1, success);
    deferred(twice, "2025-01-02");
    deferred(twice, "2025-01-03");
    // The certificate event settles this one, so it is on no list.
    const int issued = enrolment(1, success);
    deferred(issued, "2025-01-04");
    addEvent(CHOICE(EventType, certificate), {}, issued);
    // Course 2 owes a statement of attainment, so the certificate event is of another kind and
    // leaves the enrolment listed.
    const int attained = enrolment(2, success);
    deferred(attained, "2025-01-05");
    addEvent(CHOICE(EventType, certificate), {}, attained);
    // Here the event is of the kind owed, and the enrolment drops off the statement of attainment
    // list.
    const int attainedIssued = enrolment(5, success);
    deferred(attainedIssued, "2025-01-06");
    addEvent(CHOICE(EventType, statementOfAttainment), {}, attainedIssued);
    const int participated = enrolment(3, success);
    deferred(participated, "2025-01-07");
    // A cancelled enrolment in the certificate course, but with a module passed under mark 1: it
    // moves to the statement of attainment list.
    const int cancelledPassed = enrolment(1, CHOICE(EnrolmentStatus, cancelled));
    module(cancelledPassed, 1, CHOICE(ModuleEnrolmentStatus, assessed));
    deferred(cancelledPassed, "2025-01-08");
    // The same course with only mark 2, which is no success, owes nothing.
    const int cancelledFailed = enrolment(1, CHOICE(EnrolmentStatus, completedUnsuccessfully));
    module(cancelledFailed, 2, CHOICE(ModuleEnrolmentStatus, assessed));
    deferred(cancelledFailed, "2025-01-09");
    // A passed module does not help a cancelled enrolment in course 3: it is expected on neither
    // the participation nor the attainment list.
    const int cancelledNonAward = enrolment(3, CHOICE(EnrolmentStatus, cancelled));
    module(cancelledNonAward, 1, CHOICE(ModuleEnrolmentStatus, assessed));
    deferred(cancelledNonAward, "2025-01-10");
    // Successful, yet in a course without a level, so no kind lists it.
    const int noLevel = enrolment(4, success);
    deferred(noLevel, "2025-01-11");
    const int bridging = enrolment(5, success);
    deferred(bridging, "2025-01-12");
    // Builds the text that listed gives for a row, such as "03/01/2025 10" for the first
    // enrolment.
    auto row = [](const char* date, int enrolment) { return std::string(date) + " " + std::to_string(enrolment); };

    struct Case {
        int kind;
        std::vector<std::string> rows;
    };
    // Rows are expected latest date first. An enrolment missing from all three lists is checked
    // too, since each list is compared whole.
    const std::vector<Case> cases = {
        {Parchment::CertificateKind, {row("03/01/2025", twice), row("02/01/2025", twice)}},
        {Parchment::StatementOfAttainmentKind,
         {row("12/01/2025", bridging), row("08/01/2025", cancelledPassed), row("05/01/2025", attained)}},
        {Parchment::StatementOfParticipationKind, {row("07/01/2025", participated)}},
    };
    for (const Case& each : cases) {
        ASSERT_NE(nullptr, open(each.kind)) << each.kind;
        EXPECT_EQ(each.rows, listed()) << each.kind;
    }
    // By course.
    open(Parchment::StatementOfAttainmentKind);
    // Of the three attainment rows only cancelledPassed is in course 1; bridging is in course 5
    // and attained in course 2.
    page->search.course.loadReferred(1);
    EXPECT_EQ((std::vector<std::string>{row("08/01/2025", cancelledPassed)}), listed());
}

// Starting from a std::string lets + join the script's pieces into one program for python.
const std::string deferredWorkbookScript = std::string(spreadsheettest::xlrdCellValue) +
    spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths;

// The title, the course, "Printed:", the six headings with their widths and every row in the
// grid's sort.
TEST_P(ParchmentDeferredServer, TheWorkbookAsXlrdReadsIt)
{
    // The opener stands ready before the first workbook is written and is asked at the end what
    // was opened.
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const int first = enrolment(1, CHOICE(EnrolmentStatus, completedSuccessfully));
    // The deferrals are added earliest first and expected in the sheet latest first, which shows
    // that the workbook follows the grid's sort and not the order of entry.
    deferred(first, "2025-01-02");
    deferred(first, "2025-01-20");
    open(Parchment::CertificateKind);
    file::Path written;
    page->writeWorkbook(written);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Certificate not issued.xls"))
        << written.cString();
    std::string book = spreadsheettest::python(deferredWorkbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Certificate not issued", "bold:s:Certificate not issued", "|bold:s:Printed:|date:2025-03-15",
         "bold:s:Date|bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Course Code|bold:s:Course Name",
         "date:2025-01-20|s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business",
         "date:2025-01-02|s:S0001|s:Citizen|s:Jane|s:BSB30120|s:Certificate III in Business",
         "widths:10,10,20,25,15,40"}))
        << book;
    // With a course in the search, the second workbook also names that course in its heading
    // lines.
    page->search.course.loadReferred(1);
    page->writeWorkbook(written);
    book = spreadsheettest::python(deferredWorkbookScript, written.cString());
    EXPECT_TRUE(spreadsheettest::hasLines(
        book, {"|bold:s:Course:|s:BSB30120 Certificate III in Business", "|bold:s:Printed:|date:2025-03-15"}))
        << book;
    EXPECT_EQ("", opener.opened());
}

// "View Deferral" opens the event and a row its enrolment; both ask their rights again. The name
// takes a deferrable kind's number only.
TEST_P(ParchmentDeferredServer, TheLinksAndTheKindsNumber)
{
    const int first = enrolment(1, CHOICE(EnrolmentStatus, completedSuccessfully));
    deferred(first, "2025-01-02");
    // Placeholders stand in for both target pages and note which was asked for and with what
    // number. They hold asked by reference, so they are removed from the factories before the test
    // ends.
    std::vector<std::string> asked;
    for (const char* name : {"ViewEventPage", "ViewEnrolmentPage"})
        PageFactories::addPage(name, [&asked, name](const PageArguments& given) {
            asked.push_back(std::string(name) + " " + std::to_string(given.number));
            return PageFactories::placeholder(name);
        });
    open(Parchment::CertificateKind);
    ASSERT_TRUE(page);
    // The highest identity is the deferral just added, whatever events the fixture made before it.
    const std::string event = single("select max([_identity]) from [Event]");
    page->grid.select(std::stoi(event), 1);
    page->grid.focusGrid();
    pump();
    com::Retained<qv::Menu> menu = page->makeGridMenu(page->grid.grid(), true);
    EXPECT_EQ("View Deferral", fieldState(menu, "View Deferral"));
    EXPECT_EQ("View Enrolment", fieldState(menu, "View Enrolment"));
    // A row is known by its event's identity in both calls. openRecord goes from there to the
    // enrolment and viewRecord to the event itself, as the expected order below shows.
    page->grid.openRecord(var::Identity::create(std::stoi(event)));
    pump();
    // The placeholder opened in front, so the list is brought back before its next link is
    // followed.
    page->becomeFore();
    pump();
    page->grid.viewRecord(var::Identity::create(std::stoi(event)));
    pump();
    page->becomeFore();
    pump();
    EXPECT_EQ((std::vector<std::string>{"ViewEnrolmentPage " + std::to_string(first), "ViewEventPage " + event}),
              asked);
    // The rights are taken away while the page is already open, so the refusals that follow come
    // from the links asking at the time they are used. Only the last right of each row is denied;
    // the others are left as Skip.
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, enrolment), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    rows.event.push_back(
        {CHOICE(EventType, awardDeferred), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    {
        com::Retained<qv::Menu> denied = page->makeGridMenu(page->grid.grid(), true);
        qv::Link* view = shelltest::findLink(denied, "View Enrolment", true);
        ASSERT_NE(nullptr, view);
        EXPECT_THROW(view->click(), e::AccessDenied);
    }
    // Calling the grid directly is refused as well, so the check does not depend on the menu.
    EXPECT_THROW(page->grid.openRecord(var::Identity::create(std::stoi(event))), e::AccessDenied);
    for (const char* name : {"ViewEventPage", "ViewEnrolmentPage"})
        PageFactories::remove(name);

    // 99 is no deferrable kind's number, and the transcript is a kind that cannot be deferred; by
    // name both give no page. Handing the transcript straight to create throws instead.
    EXPECT_EQ(nullptr, open(99));
    EXPECT_EQ(nullptr, open(Parchment::AcademicTranscriptKind));
    EXPECT_THROW(Page::create(AcademicTranscript::instance()), e::ShouldNotGetHere);
}

// Parameterised tests run only once they are instantiated, which this does for both database
// servers.
ODBC_ON_BOTH_SERVERS(ParchmentDeferredServer);

}  // namespace parchmentdeferredtest
