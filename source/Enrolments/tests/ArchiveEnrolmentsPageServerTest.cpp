// The archive page headless over MariaDB and PostgreSQL: the search mode's finished enrolments in
// no box (the trainer kept by any event of the enrolment), the add link's state, the box the form
// requires, a run's events and its rollback when one save fails, and the reference-book mode's
// rows in book order with the writer's messages for a refused book; the page in both modes as
// reference images.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/ArchiveEnrolmentsPage.h"
#include "ToolkitTestSupport.h"
#include "definition/schemaHandles.h"
#include "records/SqlSelect.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace archiveenrolmentstest {

using Rows = std::vector<int>;
using Lines = std::vector<std::string>;

com::Calendar day(int year, int month, int date)
{
    com::Calendar made;
    made.year = year;
    made.month = month;
    made.day = date;
    return made;
}

class ArchiveEnrolmentsPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "1"}, {"identifier", "'NSW'"}});
        for (int person = 1; person <= 4; ++person)
            sql += insertSql(schema::table::Person,
                             {{"_identity", std::to_string(person)},
                              {"surname", "'Surname" + std::to_string(person) + "'"},
                              {"givenName", "'Jo'"},
                              {"middleNames", "''"}});
        for (int student = 1; student <= 3; ++student)
            sql += insertSql(schema::table::Student,
                             {{"_identity", std::to_string(student)},
                              {"person", std::to_string(student)},
                              {"identifier", "'S000" + std::to_string(student) + "'"}});
        sql += insertSql(schema::table::Trainer, {{"_identity", "1"}, {"person", "4"}});
        sql += insertSql(schema::table::Trainer, {{"_identity", "2"}, {"person", "1"}});
        for (int course = 1; course <= 2; ++course)
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(course)},
                              {"identifier", "'C" + std::to_string(course) + "'"},
                              {"name", "'Course " + std::to_string(course) + "'"}});
        sql += insertSql(schema::table::ArchiveBox, {{"_identity", "1"}, {"number", "'B001'"}, {"name", "'Shelf A'"}});
        sql += insertSql(schema::table::EventReferenceType, {{"_identity", "1"}, {"name", "'Certificate'"}});
        other(sql);
        // Today, the page's event date, is 30 June 2025 for the images.
        com::pinLocalNow(com::Clock(day(2025, 6, 30)).value() + 10 * com::Clock::Hour);
    }
    void TearDown() override
    {
        com::pinLocalNow(0);
        EnrolmentServerTest::TearDown();
    }

    // A finished enrolment unless the status says otherwise; its identity.
    int enrolment(int student, framework::ModelOfChoiceItem* status, const std::string& completed, int course = 1,
                  const std::string& box = "null")
    {
        const std::string date = "'2024-0" + std::to_string(1 + _rows % 9) + "-1" + std::to_string(_rows / 9) + "'";
        ++_rows;
        return insert(schema::table::Enrolment,
                      {{"student", std::to_string(student)},
                       {"course", std::to_string(course)},
                       {"reportTo", "1"},
                       {"status", std::to_string(status->identity())},
                       {"enrolmentDate", date},
                       {"completionDate", "'" + completed + "'"},
                       {"archiveBox", box},
                       {"defaultFunding", "null"},
                       {"trainer", "null"},
                       {"uuid", "''"}});
    }
    int event(int enrolment, framework::ModelOfChoiceItem* type, const std::string& trainer = "null")
    {
        return insert(schema::table::Event,
                      {{"enrolment", std::to_string(enrolment)},
                       {"type", std::to_string(type->identity())},
                       {"date", "'2025-03-04'"},
                       {"trainer", trainer},
                       {"archiveBox", "null"}});
    }
    static Rows listed(ArchiveEnrolmentsPage& page)
    {
        Rows rows;
        page.setRules();
        page.enrolments.selectSorted(&page.enrolments.byCompletion);
        while (page.enrolments.fetch())
            rows.push_back(page.enrolments.identity());
        return rows;
    }
    ArchiveEnrolmentsPage& openBox()
    {
        auto* page = ArchiveEnrolmentsPage::createForArchiveBox(var::Identity::create(1));
        show(page);
        return *page;
    }
    ArchiveEnrolmentsPage& openBook(int size, const char* start)
    {
        auto* page = ArchiveEnrolmentsPage::createForReferenceBook(1, size, com::String(start));
        show(page);
        return *page;
    }
    void highlight(ArchiveEnrolmentsPage& page, const Rows& keys) { highlightRows(page, page.grid, keys); }
    std::string addLink(ArchiveEnrolmentsPage& page, bool focused = true)
    {
        com::Retained<qv::Menu> menu = page.grid.makeGridMenu(focused);
        qv::Link* found = menu ? shelltest::findLink(menu.get(), "Add highlighted Enrolments to Archive Box") : nullptr;
        return found == nullptr ? "none" : found->isEnabled() ? "on" : "off";
    }
    void waitForThread()
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    // Each archive box event: enrolment, box, date, subject, comment.
    Lines archiveEvents()
    {
        return rows("select [enrolment], [archiveBox], [date], [subject], [comment] from [Event] where [type] = " +
                    std::to_string(CHOICE(EventType, archiveBox)->identity()) + " order by [enrolment]");
    }
    std::string boxes() { return single("select count(*) from [Enrolment] where [archiveBox] is not null"); }
    static bool has(const Lines& lines, const std::string& text)
    {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

private:
    int _rows = 0;
};

TEST_P(ArchiveEnrolmentsPageServer, SearchListsFinishedEnrolmentsInNoBoxAndTheTrainerOfAnyEvent)
{
    const int done = enrolment(1, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-10");
    const int failed = enrolment(2, CHOICE(EnrolmentStatus, completedUnsuccessfully), "2025-01-05");
    const int cancelled = enrolment(3, CHOICE(EnrolmentStatus, cancelled), "2025-02-01", 2);
    const int never = enrolment(1, CHOICE(EnrolmentStatus, didNotStart), "2025-01-20");
    enrolment(2, CHOICE(EnrolmentStatus, enrolled), "2025-01-11");
    enrolment(3, CHOICE(EnrolmentStatus, training), "2025-01-12");
    enrolment(2, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-13", 1, "1");
    // The trainer of one event of the enrolment keeps it; the enrolment's own trainer plays no part.
    event(never, CHOICE(EventType, training), "1");
    event(done, CHOICE(EventType, training), "2");
    other("update [Enrolment] set [trainer] = 1 where [_identity] = " + std::to_string(failed) + ";\n");

    ArchiveEnrolmentsPage& page = openBox();
    EXPECT_EQ((Rows{failed, done, never, cancelled}), listed(page));
    EXPECT_EQ(1, page.shared.archiveBox.identity());
    EXPECT_EQ("Shelf A", std::string(page.shared.archiveBox.name.displayText().cString()));
    EXPECT_EQ("Archive Box", std::string(page.shared.subject.displayText().cString()));

    page.searchRecord.trainer.loadReferred(1);
    EXPECT_EQ((Rows{never}), listed(page));
    page.searchRecord.trainer.setNull();
    page.searchRecord.course.loadReferred(2);
    EXPECT_EQ((Rows{cancelled}), listed(page));
    page.searchRecord.course.setNull();
    page.searchRecord.datesFrom.storage().setSystemTime(day(2025, 1, 10));
    page.searchRecord.datesThru.storage().setSystemTime(day(2025, 1, 20));
    EXPECT_EQ((Rows{done, never}), listed(page));
}

TEST_P(ArchiveEnrolmentsPageServer, NothingHighlightedOrNoBoxStartsNothing)
{
    // A focused grid always highlights a row it has: nothing is highlighted in an empty grid, or
    // in one without the focus.
    enrolment(1, CHOICE(EnrolmentStatus, enrolled), "2025-01-10");
    ArchiveEnrolmentsPage& empty = openBox();
    empty.archiveHighlighted();
    pump();
    EXPECT_FALSE(empty.archiving());
    empty.previousStep();
    pump();

    const int done = enrolment(1, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-10");
    ArchiveEnrolmentsPage& page = openBox();
    EXPECT_NE("on", addLink(page, false));
    highlight(page, {done});
    EXPECT_EQ("on", addLink(page));
    page.shared.archiveBox.setNull();
    page.boxEntry.refresh();
    page.archiveHighlighted();
    pump();
    EXPECT_FALSE(page.archiving());
    EXPECT_EQ(nullptr, page.highlighted());
    EXPECT_EQ(nullptr, controller()->foreThread());
    EXPECT_EQ(fore(), &page);
    EXPECT_TRUE(archiveEvents().empty());
}

TEST_P(ArchiveEnrolmentsPageServer, ARunGivesEachEnrolmentOneEventAndAFailedSaveLeavesNone)
{
    Rows five;
    for (int i = 0; i < 5; ++i)
        five.push_back(
            enrolment(1 + i % 3, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-1" + std::to_string(i)));

    // The third enrolment is deleted after the listing: its save fails and the run keeps nothing.
    ArchiveEnrolmentsPage& failing = openBox();
    highlight(failing, five);
    other("delete from [Enrolment] where [_identity] = " + std::to_string(five[2]) + ";\n");
    failing.archiveHighlighted();
    pump();
    waitForThread();
    EXPECT_NE(nullptr, dynamic_cast<qv::Error*>(fore())) << ::testing::PrintToString(document());
    EXPECT_TRUE(archiveEvents().empty());
    EXPECT_EQ("0", boxes());
    fore()->previousStep();
    pump();
    failing.previousStep();
    pump();

    five[2] = enrolment(3, CHOICE(EnrolmentStatus, cancelled), "2025-01-19");
    ArchiveEnrolmentsPage& page = openBox();
    page.shared.comment.storage().set("Filed at year end");
    page.shared.date.storage().setSystemTime(day(2025, 6, 30));
    page.commentEntry.refresh();
    page.dateEntry.refresh();
    highlight(page, five);
    page.archiveHighlighted();
    pump();
    waitForThread();
    EXPECT_NE(fore(), &page) << ::testing::PrintToString(document());
    Rows sorted = five;
    std::sort(sorted.begin(), sorted.end());
    Lines expected;
    for (int each : sorted)
        expected.push_back(std::to_string(each) + "|1|2025-06-30|Archive Box|Filed at year end");
    EXPECT_EQ(expected, archiveEvents());
    EXPECT_EQ("5", boxes());
    EXPECT_TRUE(listed(openBox()).empty());
}

TEST_P(ArchiveEnrolmentsPageServer, ABookListsItsEnrolmentsInBookOrderAndArchivesEachOnce)
{
    const int twice = enrolment(1, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-10");
    const int once = enrolment(2, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-11");
    const int archived = enrolment(3, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-12");
    const std::vector<std::pair<int, const char*>> book = {
        {twice, "1000"}, {once, "1001"}, {twice, "1003"}, {archived, "1004"}};
    for (const auto& [enrolled, number] : book)
        insert(schema::table::EventReference,
               {{"event", std::to_string(event(enrolled, CHOICE(EventType, certificate), "1"))},
                {"type", "1"},
                {"number", std::string("'") + number + "'"}});
    event(archived, CHOICE(EventType, archiveBox));

    ArchiveEnrolmentsPage& page = openBook(20, "1000");
    Lines grid;
    for (const std::string& line : document())
        if (line.rfind("10", 0) == 0 || line.rfind("Number", 0) == 0)
            grid.push_back(line);
    // The archived enrolment's number gives no row, nor does the unused 1002.
    ASSERT_EQ(4u, grid.size()) << ::testing::PrintToString(document());
    EXPECT_EQ("Number|Date|Student|Course|Trainer", grid[0]);
    EXPECT_EQ("1000|04/03/2025|S0001 Surname1, Jo[...]|C1 Course 1[...]|Surname4, Jo[...]", grid[1]);
    EXPECT_EQ(0u, grid[2].find("1001|04/03/2025|S0002"));
    EXPECT_EQ(0u, grid[3].find("1003|"));

    // The book brings no box: the user chooses one.
    page.shared.archiveBox.loadReferred(1);
    page.boxEntry.refresh();
    highlight(page, {twice, once});
    page.archiveHighlighted();
    pump();
    waitForThread();
    const Lines events = archiveEvents();
    ASSERT_EQ(3u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[0].find(std::to_string(twice) + "|1|")) << events[0];
    EXPECT_EQ(0u, events[1].find(std::to_string(once) + "|1|")) << events[1];
    EXPECT_EQ(0u, events[2].find(std::to_string(archived) + "|")) << events[2];

    for (const auto& [size, start, message] : std::vector<std::tuple<int, const char*, const char*>>{
             {5, "1000", AuditEventReferenceBookPage::SizeMessage},
             {101, "1000", AuditEventReferenceBookPage::SizeMessage},
             {20, "100", AuditEventReferenceBookPage::StartMessage}}) {
        openBook(size, start);
        EXPECT_TRUE(has(document(), message)) << size << " " << start << ::testing::PrintToString(document());
    }
}

TEST_P(ArchiveEnrolmentsPageServer, ThePageInBothModesAsReferenceImages)
{
    enrolment(1, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-10");
    enrolment(2, CHOICE(EnrolmentStatus, cancelled), "2025-01-11", 2);
    openBox();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-archive-search.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
    const int enrolled = enrolment(3, CHOICE(EnrolmentStatus, completedSuccessfully), "2025-01-12");
    insert(schema::table::EventReference,
           {{"event", std::to_string(event(enrolled, CHOICE(EventType, certificate), "1"))},
            {"type", "1"},
            {"number", "'A1000'"}});
    openBook(10, "A1000");
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-archive-book.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

// Cases whose text or drawing is the same on every server: run on one.
class ArchiveEnrolmentsPageMariaDB : public ArchiveEnrolmentsPageServer {};

// SQL Server and Firebird run nowhere here: the search's select with every condition, as they
// would get it.
TEST_P(ArchiveEnrolmentsPageMariaDB, TheSearchAsSqlServerAndFirebirdReadIt)
{
    ArchiveEnrolmentsPage& page = openBox();
    page.searchRecord.course.loadReferred(2);
    page.searchRecord.trainer.loadReferred(1);
    page.searchRecord.datesFrom.storage().setSystemTime(day(2025, 1, 10));
    page.searchRecord.datesThru.storage().setSystemTime(day(2025, 1, 20));
    page.setRules();
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    page.enrolments.writeSelectText(select, *command, parameter, &page.enrolments.byCompletion, nullptr);
    command->reset();
    const std::string sql = select.text().text();
    for (const char* part :
         {" from [Enrolment] ",
          "([Enrolment].[status] = ? or [Enrolment].[status] = ? or [Enrolment].[status] = ? or "
          "[Enrolment].[status] = ?)",
          "[Enrolment].[archiveBox] is null", "[Enrolment].[course] = ?",
          "exists (select * from [Event] where [Event].[enrolment] = [Enrolment].[_identity] and [Event].[trainer] = "
          "?)",
          "[Enrolment].[completionDate] >= ?", "[Enrolment].[completionDate] <= ?",
          " order by [Enrolment].[completionDate], [Person].[surname],[Person].[givenName],[Person].[middleNames]"})
        EXPECT_NE(std::string::npos, sql.find(part)) << part << "\n" << sql;
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

ODBC_ON_BOTH_SERVERS(ArchiveEnrolmentsPageServer);
ODBC_ON_MARIADB(ArchiveEnrolmentsPageMariaDB);

}  // namespace archiveenrolmentstest
