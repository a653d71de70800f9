// The unit-of-study enrolment search on MariaDB and PostgreSQL: each "Is" item with its dates, and
// the other criteria, against a hand-written select run by the server's own client; the grid's
// links; and its workbook read back by python3's xlrd.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpreadsheetTestSupport.h"
#include "StudentLoans/SearchUnitOfStudyEnrolmentsPage.h"
#include "UnitOfStudyPagesFixture.h"
#include "values/varVariable.h"

namespace searchunitofstudyenrolmentstest {

using Lines = std::vector<std::string>;

// Builds a small set of unit enrolments with known dates and events, then runs the search page
// over them on a real server. SetUp inserts two enrolments that differ in student, course and
// status, and five unit rows, whose identities the cases compare. One test puts each criterion on
// the page and compares what found() reads through the page's own query with what selected() reads
// through plain SQL. The other follows the grid's links, the date entries and the workbook. The
// cases rest on the exact dates in SetUp, so changing one there can change which rows several
// cases expect.
class SearchUnitOfStudyEnrolmentsServer : public studentloanstest::UnitOfStudyPagesServer {
protected:
    void SetUp() override
    {
        UnitOfStudyPagesServer::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        const int person = insert(schema::table::Person,
                                  {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "'Anne'"}});
        student = insert(schema::table::Student, {{"identifier", "'S0001'"}, {"person", id(person)}});
        const int otherPerson = insert(schema::table::Person, {{"surname", "'Other'"}, {"givenName", "'Sam'"}});
        otherStudent = insert(schema::table::Student, {{"identifier", "'S0002'"}, {"person", id(otherPerson)}});
        course = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        otherCourse = insert(schema::table::Course, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV'"}});
        // The two enrolments share neither student, course nor status, so a criterion on any of
        // these keeps the rows of one and drops those of the other.
        enrolment = insert(schema::table::Enrolment,
                           {{"student", id(student)},
                            {"course", id(course)},
                            {"enrolmentDate", "'2025-01-10'"},
                            {"status", item(CHOICE(EnrolmentStatus, training))}});
        otherEnrolment = insert(schema::table::Enrolment,
                                {{"student", id(otherStudent)},
                                 {"course", id(otherCourse)},
                                 {"enrolmentDate", "'2025-01-11'"},
                                 {"status", item(CHOICE(EnrolmentStatus, enrolled))}});
        policy = unit("UOS101", "Workplace policy");
        safety = unit("UOS102", "Workplace safety");
        // The rows every case reads.
        enrolled = row(enrolment, policy, CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "'2025-02-01'", "'2025-03-31'",
                       "'2025-06-30'", "null");
        // The only row with a mark and an actual end, and that end is ten days before its proposed
        // one, so a case or a workbook cell shows which of the two dates was used. Its census date
        // is null, which keeps it out of every census date range.
        assessed = row(enrolment, safety, CHOICE(UnitOfStudyEnrolmentStatus, assessed), "'2025-01-01'", "null",
                       "'2025-04-30'", "'2025-04-20'", CHOICE(UnitOfStudyMark, successful));
        // Its proposed end is null: "due to end" takes it while only a thru date is set and drops
        // it once there is a from date.
        notStarted = row(otherEnrolment, policy, CHOICE(UnitOfStudyEnrolmentStatus, didNotStart), "'2025-03-01'",
                         "'2025-04-01'", "null", "null");
        // Starts on 1 May, one day after the thru date of the "enrolled" case (30 April), so that
        // case must leave it out.
        charged = row(otherEnrolment, safety, CHOICE(UnitOfStudyEnrolmentStatus, charged), "'2025-05-01'",
                      "'2025-06-15'", "'2025-09-30'", "null");
        invoiced = row(enrolment, unit("UOS103", "Risk"), CHOICE(UnitOfStudyEnrolmentStatus, invoiced), "'2025-02-15'",
                       "'2025-04-15'", "'2025-08-31'", "null");
        // This row has both kinds of event though its status is charged. "Invoiced" from 1 May
        // therefore finds it by its event of 20 May, and not the row whose status is invoiced,
        // whose event is of 10 March.
        unitEvent(charged, CHOICE(EventType, vetFeeHelpCan), "2025-07-01");
        unitEvent(charged, CHOICE(EventType, vetFeeHelpIn), "2025-05-20");
        unitEvent(invoiced, CHOICE(EventType, vetFeeHelpIn), "2025-03-10");
    }

    static std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    // Dates are passed as SQL text with their own quotes, so that "null" can be given unquoted.
    // The unit of study date is the same for every row and so can tell none of them apart.
    int row(int ofEnrolment, int ofUnit, framework::ModelOfChoiceItem* status, const std::string& start,
            const std::string& census, const std::string& end, const std::string& actualEnd,
            framework::ModelOfChoiceItem* mark = nullptr)
    {
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", id(ofEnrolment)},
                       {"unitOfStudy", id(ofUnit)},
                       {"unitOfStudyDate", "'2025-07-01'"},
                       {"status", item(status)},
                       {"proposedStartDate", start},
                       {"censusDate", census},
                       {"proposedEndDate", end},
                       {"actualEndDate", actualEnd},
                       {"mark", mark == nullptr ? "null" : item(mark)}});
    }
    // Takes a bare date and adds the quotes itself, unlike row(). The UnitOfStudyEvent record is
    // what ties the event to the unit row; events() looks only through that link.
    void unitEvent(int ofRow, framework::ModelOfChoiceItem* type, const std::string& date)
    {
        const int event = insert(schema::table::Event,
                                 {{"enrolment", id(enrolment)}, {"date", "'" + date + "'"}, {"type", item(type)}});
        insert(schema::table::UnitOfStudyEvent, {{"event", id(event)}, {"unitOfStudyEnrolment", id(ofRow)}});
    }
    static void setDate(fabrication::DateValue& value, const char* iso)
    {
        // A null pointer clears the date. The cases share one page, so a date left from the case
        // before would narrow the next one.
        if (iso == nullptr) {
            value.storage().setNull();
            return;
        }
        com::Clock clock;
        clock.setIsoDate(iso);
        value.storage().setClock(clock);
    }
    // The identities the page's query selects with its criteria, in order.
    std::vector<int> found(SearchUnitOfStudyEnrolmentsPage& page)
    {
        com::AutoreleaseScope scope;
        // The criteria must be applied before the select, as the query would otherwise still run
        // with those of the previous call.
        page.applyCriteria();
        std::vector<int> out;
        // Runs the select with one of the page's own sort orders, but the result is sorted by
        // identity below, so these comparisons check which rows are found and not their order.
        page.rows.selectSorted(&page.rows.byIdentifier);
        // Ordered as the hand-written select is.
        std::vector<int> identities;
        while (page.rows.fetch())
            identities.push_back(page.rows.identity());
        page.rows.close();
        std::sort(identities.begin(), identities.end());
        return identities;
    }
    // The condition may name [u], the unit row, and [e], its enrolment. "order by 1" sorts by the
    // identity as a number, matching the sort in found(), so the two vectors can be compared
    // directly.
    std::vector<int> selected(const std::string& where)
    {
        std::vector<int> out;
        for (const std::string& line :
             rows("select [u].[_identity] from [UnitOfStudyEnrolment] [u] join [Enrolment] [e] on [e].[_identity] = "
                  "[u].[enrolment] where " +
                  where + " order by 1"))
            out.push_back(std::stoi(line));
        return out;
    }
    // Makes a condition on the outer [u] row. The dates go inside the subselect, so they must
    // begin with " and" and name [v]; the type and the dates then have to hold for the same event.
    std::string events(bool exists, framework::ModelOfChoiceItem* type, const std::string& dates = "")
    {
        return std::string(exists ? "" : "not ") +
            "exists (select 1 from [UnitOfStudyEvent] [s] join [Event] [v] on [v].[_identity] = [s].[event] "
            "where [s].[unitOfStudyEnrolment] = [u].[_identity] and [v].[type] = " +
            item(type) + dates + ")";
    }

    // Identities given by the server during SetUp; the tests compare against these and not against
    // fixed numbers.
    int student = 0, otherStudent = 0, course = 0, otherCourse = 0, enrolment = 0, otherEnrolment = 0;
    int policy = 0, safety = 0;
    // Expected lists name these rows in the order SetUp inserts them, which must be rising
    // identity order because found() sorts its result.
    int enrolled = 0, assessed = 0, notStarted = 0, charged = 0, invoiced = 0;
};

TEST_P(SearchUnitOfStudyEnrolmentsServer, EachIsItemSelectsAsTheHandWrittenSelect)
{
    const std::string status = "[u].[status]";
    auto is = [&](framework::ModelOfChoiceItem* choice) { return status + " = " + item(choice); };
    auto isNot = [&](framework::ModelOfChoiceItem* choice) { return status + " <> " + item(choice); };
    using S = framework::ModelOfChoiceItem;
    S* const assessedItem = CHOICE(UnitOfStudyEnrolmentStatus, assessed);
    S* const didNotStart = CHOICE(UnitOfStudyEnrolmentStatus, didNotStart);
    // Dates can change what an item means, not just narrow it. "Active" without dates goes by
    // status and finds enrolled, charged and invoiced; from 25 April it goes by the actual end
    // alone, so notStarted joins them, and assessed, ended on 20 April, stays out. "Charged" and
    // "invoiced" likewise go by status without dates and by event date with them.
    struct Case {
        framework::ModelOfChoiceItem* is;
        // Null leaves that end of the range open. Both ends are inclusive: "due to end" from 1 May
        // thru 31 August finds the invoiced row, which ends on 31 August itself.
        const char* from;
        const char* thru;
        std::string where;
    } const cases[] = {
        {CHOICE(UnitOfStudyEnrolmentIs, active), nullptr, nullptr,
         status + " not in (" + item(assessedItem) + ", " + item(didNotStart) + ")"},
        {CHOICE(UnitOfStudyEnrolmentIs, active), "2025-04-25", nullptr,
         "([u].[actualEndDate] is null or [u].[actualEndDate] >= '2025-04-25')"},
        {CHOICE(UnitOfStudyEnrolmentIs, assessed), "2025-04-01", "2025-04-30",
         is(assessedItem) + " and [u].[actualEndDate] >= '2025-04-01' and [u].[actualEndDate] <= '2025-04-30'"},
        {CHOICE(UnitOfStudyEnrolmentIs, charged), nullptr, nullptr, is(CHOICE(UnitOfStudyEnrolmentStatus, charged))},
        {CHOICE(UnitOfStudyEnrolmentIs, charged), "2025-06-01", "2025-07-31",
         events(true, CHOICE(EventType, vetFeeHelpCan),
                " and [v].[date] >= '2025-06-01' and [v].[date] <= '2025-07-31'")},
        {CHOICE(UnitOfStudyEnrolmentIs, dueToEnd), nullptr, "2025-07-01",
         isNot(assessedItem) + " and ([u].[proposedEndDate] is null or [u].[proposedEndDate] <= '2025-07-01')"},
        {CHOICE(UnitOfStudyEnrolmentIs, dueToEnd), "2025-05-01", "2025-08-31",
         isNot(assessedItem) + " and [u].[proposedEndDate] >= '2025-05-01' and [u].[proposedEndDate] <= '2025-08-31'"},
        {CHOICE(UnitOfStudyEnrolmentIs, dueToInvoice), "2025-03-01", nullptr,
         isNot(didNotStart) + " and [u].[censusDate] >= '2025-03-01' and " +
             events(false, CHOICE(EventType, vetFeeHelpIn))},
        {CHOICE(UnitOfStudyEnrolmentIs, dueToCharge), nullptr, "2025-12-31",
         isNot(didNotStart) + " and [u].[censusDate] <= '2025-12-31' and " +
             events(false, CHOICE(EventType, vetFeeHelpCan))},
        {CHOICE(UnitOfStudyEnrolmentIs, enrolled), "2025-04-25", "2025-04-30",
         "([u].[actualEndDate] is null or [u].[actualEndDate] >= '2025-04-25') and [u].[proposedStartDate] <= "
         "'2025-04-30'"},
        {CHOICE(UnitOfStudyEnrolmentIs, invoiced), nullptr, nullptr, is(CHOICE(UnitOfStudyEnrolmentStatus, invoiced))},
        {CHOICE(UnitOfStudyEnrolmentIs, invoiced), "2025-05-01", nullptr,
         events(true, CHOICE(EventType, vetFeeHelpIn), " and [v].[date] >= '2025-05-01'")},
    };
    SearchUnitOfStudyEnrolmentsPage& page = showPage(SearchUnitOfStudyEnrolmentsPage::create());
    // A new page: active, no dates.
    EXPECT_EQ(CHOICE(UnitOfStudyEnrolmentIs, active), page.search.unitOfStudyEnrolmentIs.item());
    // Numbers the cases from 0 in the failure text, since several share the same item.
    int at = 0;
    for (const Case& each : cases) {
        page.search.unitOfStudyEnrolmentIs.setItem(each.is);
        setDate(page.search.datesFrom, each.from);
        setDate(page.search.datesThru, each.thru);
        const std::vector<int> expected = selected(each.where);
        EXPECT_EQ(expected, found(page)) << at << " " << each.where;
        // Two empty lists would be equal and prove nothing, so each case must select at least one
        // row.
        EXPECT_FALSE(expected.empty()) << at << " the case shows nothing";
        ++at;
    }

    // The other criteria narrow: the mark, the enrolment state, the student, the course, the unit.
    page.search.unitOfStudyEnrolmentIs.setItem(CHOICE(UnitOfStudyEnrolmentIs, enrolled));
    // "Enrolled" without dates puts no condition on the status, so all five rows are open to the
    // criteria below; even the assessed and the not started row are found.
    setDate(page.search.datesFrom, nullptr);
    setDate(page.search.datesThru, nullptr);
    page.search.unitOfStudyMark.setItem(CHOICE(UnitOfStudyMark, successful));
    EXPECT_EQ(std::vector<int>{assessed}, found(page));
    // Each criterion is cleared before the next is set, so that every result shows the effect of
    // one alone.
    page.search.unitOfStudyMark.setNull();
    page.search.enrolmentStatus.setItem(CHOICE(EnrolmentStatus, enrolled));
    EXPECT_EQ((std::vector<int>{notStarted, charged}), found(page));
    page.search.enrolmentStatus.setNull();
    page.search.student.storeIdentity(student);
    // The value was stored directly and not through the form, so the entry is refreshed to agree
    // with it.
    page.studentEntry.refresh();
    EXPECT_EQ((std::vector<int>{enrolled, assessed, invoiced}), found(page));
    page.search.student.setNull();
    page.studentEntry.refresh();
    page.search.course.storeIdentity(otherCourse);
    page.courseEntry.refresh();
    // Course and unit are set together: the course alone leaves notStarted and charged, the unit
    // alone assessed and charged, and only charged is in both.
    page.search.unitOfStudy.storeIdentity(safety);
    page.unitOfStudyEntry.refresh();
    EXPECT_EQ(std::vector<int>{charged}, found(page));
}

// A row opens its enrolment and its student by name; the workbook of what the form shows.
TEST_P(SearchUnitOfStudyEnrolmentsServer, TheRowsOpenTheirEnrolmentAndTheWorkbookListsThem)
{
    viewtest::OpenedPages opened({"ViewEnrolmentPage", "ViewStudentPage"});
    SearchUnitOfStudyEnrolmentsPage& page = showPage(SearchUnitOfStudyEnrolmentsPage::create());
    // The grid's link is given the identity of the enrolment, not of the unit row.
    page.grid.viewRecord(var::Identity::create(enrolment));
    pump();
    ASSERT_EQ(1u, opened.opened.size());
    EXPECT_EQ("ViewEnrolmentPage", opened.opened[0].name);
    EXPECT_EQ(enrolment, opened.opened[0].number);
    // The opened page lies in front of the search, so it is closed before the list is used again.
    fore()->previousStep();
    pump();
    ASSERT_EQ(&page, fore());

    // "View {Student}" opens the highlighted row's student.
    page.grid.selectSet(setOf({enrolment}), 0);
    page.refresh();
    pump();
    page.grid.viewStudentClicked();
    pump();
    ASSERT_EQ(2u, opened.opened.size());
    EXPECT_EQ("ViewStudentPage", opened.opened[1].name);
    EXPECT_EQ(student, opened.opened[1].number);
    fore()->previousStep();
    pump();
    ASSERT_EQ(&page, fore());

    // Leaving the from date searches not; leaving the thru date does.
    page.refresh();
    pump();
    // Only the difference in lines is compared, so headings among the grid's lines do not matter.
    const std::size_t before = viewtest::gridRows(page.grid.grid()).size();
    // Written straight to the database, so the grid shows it only after a new search. The page is
    // still on "active" without dates, which the status enrolled meets even with every date null.
    row(otherEnrolment, unit("UOS109", "New"), CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "null", "null", "null",
        "null");
    page.advanceFrom(&page.datesFromEntry);
    pump();
    EXPECT_EQ(before, viewtest::gridRows(page.grid.grid()).size());
    page.advanceFrom(&page.datesThruEntry);
    pump();
    EXPECT_EQ(before + 1, viewtest::gridRows(page.grid.grid()).size());

    page.search.unitOfStudyEnrolmentIs.setItem(CHOICE(UnitOfStudyEnrolmentIs, enrolled));
    page.search.course.storeIdentity(course);
    // The workbook prints the code and name of the course, so the course itself is loaded here as
    // well as its identity being stored.
    page.search.course.loadReferred(course);
    page.courseEntry.refresh();
    setDate(page.search.datesFrom, "2025-01-01");
    file::Path written;
    page.writeWorkbook(written);
    EXPECT_NE(std::string::npos, std::string(written.cString()).find("/Unit of Study Enrolments.xls"))
        << written.cString();
    // The course and the from date leave three rows: enrolled and invoiced have no actual end, and
    // assessed ended on 20 April, after 1 January. The UOS109 row added above belongs to the other
    // course. The assessed line shows its actual end, not the proposed 30 April.
    const std::string read =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                written.native());
    // The criteria set, the headings, an assessed row's mark for its status, the count.
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"sheet:Unit of Study Enrolments", "bold:s:Unit of Study Enrolments",
         "bold:s:Course:|bold:s:BSB50120|s:Diploma of Business", "bold:s:Enrolled|bold:s:from:|date:2025-01-01",
         "bold:s:Identifier|bold:s:Last Name|bold:s:Given Names|bold:s:Status|bold:s:Start Date|bold:s:End "
         "Date|bold:s:Course Code|bold:s:Course Name|bold:s:Unit of Study Code|bold:s:Unit of Study Name",
         "s:S0001|s:Citizen|s:Jane Anne|s:Successful|date:2025-01-01|date:2025-04-20|s:BSB50120|s:Diploma of "
         "Business|s:UOS102|s:Workplace safety",
         "s:3 Unit of Study Enrolments", "widths:10,20,25,12,10,10,10,40,10,40"}))
        << read;
    // No mark is set as a criterion, so the sheet must have no line for it.
    EXPECT_EQ(std::string::npos, read.find("Mark:")) << read;

    // Nothing found: the headings and a count of 0.
    page.search.unitOfStudyEnrolmentIs.setItem(CHOICE(UnitOfStudyEnrolmentIs, assessed));
    // The course is still set, but the only assessed row ended in 2025, so nothing can match from
    // 2030.
    setDate(page.search.datesFrom, "2030-01-01");
    page.writeWorkbook(written);
    const std::string none = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, written.native());
    EXPECT_TRUE(spreadsheettest::hasLines(
        none, {"bold:s:Assessed|bold:s:from:|date:2030-01-01", "s:0 Unit of Study Enrolments"}))
        << none;
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters, here
// for both servers.
ODBC_ON_BOTH_SERVERS(SearchUnitOfStudyEnrolmentsServer);

}  // namespace searchunitofstudyenrolmentstest
