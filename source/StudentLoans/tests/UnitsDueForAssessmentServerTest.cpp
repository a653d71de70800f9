// The units of study due for assessment on MariaDB and PostgreSQL: which unit-of-study enrolments
// are due by their module enrolments' ends and their status, the course criterion, the new
// assessment event a row opens (only with the right to add one, however asked), and the workbook
// read back by python3's xlrd.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Events/EditEventPage.h"
#include "FailureText.h"
#include "SpreadsheetTestSupport.h"
#include "StudentLoans/UnitOfStudyEnrolmentsDueForAssessmentPage.h"
#include "UnitOfStudyPagesFixture.h"
#include "values/varVariable.h"

namespace unitsdueforassessmenttest {

// Seeds one student with an enrolment in each of two courses, then checks which unit-of-study rows
// the due-for-assessment page finds. SetUp lays down the shared records, and each test adds its
// own cases through row() and module(), whose identities tie modules to units. found() runs the
// page's criteria straight against the server, while the tests also read the drawn grid, the links
// and the written workbook. The base SetUp must run first, since every insert needs its
// connection.
class UnitsDueForAssessmentServer : public studentloanstest::UnitOfStudyPagesServer {
protected:
    void SetUp() override
    {
        UnitOfStudyPagesServer::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // test the inserts below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // Parents go in before children, because each insert returns the identity the next one
        // refers to: person, then student, then enrolment.
        const int person =
            insert(schema::table::Person, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"middleNames", "''"}});
        const int student = insert(schema::table::Student, {{"identifier", "'S0001'"}, {"person", id(person)}});
        course = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        otherCourse = insert(schema::table::Course, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV'"}});
        const int reportTo = insert(schema::table::ReportTo, {{"identifier", "'RT4'"}, {"state", "4"}});
        enrolment = insert(schema::table::Enrolment,
                           {{"student", id(student)},
                            {"course", id(course)},
                            {"reportTo", id(reportTo)},
                            {"enrolmentDate", "'2025-01-10'"}});
        // Same student, different course: a row under this enrolment can drop out of a search only
        // because of the course criterion.
        otherEnrolment =
            insert(schema::table::Enrolment,
                   {{"student", id(student)}, {"course", id(otherCourse)}, {"enrolmentDate", "'2025-01-11'"}});
    }
    static std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    // Makes a fresh unit and enrols the student in it, returning the new row's identity. The
    // actualEnd text goes into the SQL as it stands, so a date carries its own quotes
    // ('2025-04-20') and no date is the word null. An ofEnrolment of 0 stands for the fixture's
    // main enrolment.
    int row(framework::ModelOfChoiceItem* status, const std::string& actualEnd, int ofEnrolment = 0)
    {
        // Counts from 1, so a test's first row is always U1, "Unit 1"; the workbook test expects
        // those names.
        const std::string number = std::to_string(++_units);
        const int ofUnit = unit("U" + number, "Unit " + number);
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", id(ofEnrolment ? ofEnrolment : enrolment)},
                       {"unitOfStudy", id(ofUnit)},
                       {"unitOfStudyDate", "'2025-07-01'"},
                       {"status", item(status)},
                       {"proposedStartDate", "'2025-02-01'"},
                       {"actualEndDate", actualEnd},
                       {"mark", "null"}});
    }
    // Adds a module and enrols it under the unit row ofRow; its actualEnd, written as in row(), is
    // what the due rule compares with the unit's own end. A row never passed here has no modules
    // at all, which is a separate case from having an open one.
    void module(int ofRow, const std::string& actualEnd, int ofEnrolment = 0)
    {
        const int made = insert(schema::table::Module,
                                {{"identifier", "'M" + std::to_string(++_modules) + "'"}, {"name", "'Module'"}});
        insert(schema::table::ModuleEnrolment,
               {{"enrolment", id(ofEnrolment ? ofEnrolment : enrolment)},
                {"module", id(made)},
                {"unitOfStudyEnrolment", id(ofRow)},
                {"actualEndDate", actualEnd},
                {"internalTransfer", "null"},
                {"mark", "null"},
                {"uuid", "'u" + std::to_string(_modules) + "'"}});
    }
    // Applies the page's current criteria and reads the identities through its own record set,
    // bypassing the grid.
    static std::vector<int> found(UnitOfStudyEnrolmentsDueForAssessmentPage& page)
    {
        com::AutoreleaseScope scope;
        page.applyCriteria();
        std::vector<int> out;
        page.rows.select();
        while (page.rows.fetch())
            out.push_back(page.rows.identity());
        page.rows.close();
        // Sorted so that the comparison doesn't depend on the page's order; expected lists are
        // written in creation order, which is ascending identity order.
        std::sort(out.begin(), out.end());
        return out;
    }

    int course = 0, otherCourse = 0, enrolment = 0, otherEnrolment = 0;

private:
    // Googletest builds a new fixture object for each test, so numbering restarts every time.
    int _units = 0, _modules = 0;
};

TEST_P(UnitsDueForAssessmentServer, TheUnitsWhoseModulesHaveEndedAreDue)
{
    using S = framework::ModelOfChoiceItem;
    S* const enrolledItem = CHOICE(UnitOfStudyEnrolmentStatus, enrolled);
    S* const assessedItem = CHOICE(UnitOfStudyEnrolmentStatus, assessed);
    S* const didNotStart = CHOICE(UnitOfStudyEnrolmentStatus, didNotStart);
    // Enrolled without modules: due.
    const int bare = row(enrolledItem, "null");
    // A module still open: not due.
    module(row(enrolledItem, "null"), "null");
    // Assessed, a module ended after the unit's end: due again; without the unit's end, not.
    const int reassess = row(assessedItem, "'2025-04-20'");
    // The module ended on 1 May, after the unit's 20 April, so the assessed unit comes back as
    // due.
    module(reassess, "'2025-05-01'");
    // With no end on the unit there is nothing for the module's date to be later than.
    module(row(assessedItem, "null"), "'2025-05-01'");
    // Did not start: due only for a module ended after the unit's end.
    module(row(didNotStart, "'2025-03-01'"), "'2025-02-01'");
    const int late = row(didNotStart, "'2025-03-01'");
    // 5 March is after the unit's 1 March, unlike the module above that ended on 1 February.
    module(late, "'2025-03-05'");
    // Assessed without modules: nothing is later than its end.
    row(assessedItem, "'2025-06-01'");
    // Another course's unit, due.
    const int other = row(enrolledItem, "null", otherEnrolment);

    UnitOfStudyEnrolmentsDueForAssessmentPage& page = showPage(UnitOfStudyEnrolmentsDueForAssessmentPage::create());
    EXPECT_EQ((std::vector<int>{bare, reassess, late, other}), found(page));
    // The criterion takes the course's identity; the entry is refreshed to match, and found() then
    // applies it.
    page.search.course.storeIdentity(course);
    page.courseEntry.refresh();
    EXPECT_EQ((std::vector<int>{bare, reassess, late}), found(page));
    // By due date, the later one after (where a row without one goes is the server's).
    page.refresh();
    pump();
    const std::vector<std::string> lines = viewtest::gridRows(page.grid.grid());
    // Three due rows remain for this course, so one of the four lines is not a due row.
    ASSERT_EQ(4u, lines.size()) << ::testing::PrintToString(lines);
    // Gives the index of the first line holding the date, or 4, the line count, if none does.
    auto at = [&](const char* due) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(due) != std::string::npos; }) -
            lines.begin();
    };
    EXPECT_LT(at("05/03/2025"), at("01/05/2025")) << ::testing::PrintToString(lines);
    // Together with the check above this proves both dates are present: a missing one would give
    // 4.
    EXPECT_LT(at("01/05/2025"), 4) << ::testing::PrintToString(lines);
}

// A row opens a new assessment event of its enrolment dated with its due date, by the link or a
// double click; without the right to add one, neither does anything.
TEST_P(UnitsDueForAssessmentServer, TheAssessmentNeedsItsRight)
{
    // The rows the enrolment's filled-in references name, which the event page reads.
    insert(schema::table::DeliveryLocation, {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
    insert(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
    const int due = row(CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "null");
    module(due, "'2025-05-01'");
    UnitOfStudyEnrolmentsDueForAssessmentPage& page = showPage(UnitOfStudyEnrolmentsDueForAssessmentPage::create());
    ASSERT_TRUE(page.grid.focusGrid());
    pump();
    EXPECT_EQ("on", linkState("Add a Unit Of Study Assessment")) << ::testing::PrintToString(menuLines());
    // The record is opened by the enrolment's identity, not by that of the unit row.
    page.grid.openRecord(var::Identity::create(enrolment));
    pump();
    auto* opened = dynamic_cast<EditEventPage*>(fore());
    ASSERT_NE(nullptr, opened) << ::testing::PrintToString(document());
    EXPECT_EQ(enrolment, opened->record.enrolment.identity());
    // The event takes the module's end, 1 May, as its date.
    EXPECT_EQ("01/05/2025", std::string(opened->record.date.displayText().text()));
    opened->previousStep();
    pump();

    PermissionTables::Rows rules;
    // Denies only adding this event type; the 1 matches the role given to resolve() below.
    rules.event.push_back(
        {CHOICE(EventType, vetFeeHelpMark), 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    // A new page is shown after the rules change, so its link is drawn under them.
    UnitOfStudyEnrolmentsDueForAssessmentPage& denied = showPage(UnitOfStudyEnrolmentsDueForAssessmentPage::create());
    ASSERT_TRUE(denied.grid.focusGrid());
    pump();
    EXPECT_EQ("greyed", linkState("Add a Unit Of Study Assessment")) << ::testing::PrintToString(menuLines());
    // This route doesn't go through the greyed link, so it has to refuse by itself.
    EXPECT_THROW(denied.grid.openRecord(var::Identity::create(enrolment)), e::AccessDenied);
    EXPECT_EQ("Access Denied\n - Access denied to: Add a Unit Of Study Assessment\nYour Roles do not give the right to "
              "add Unit Of Study Assessment events.",
              shelltest::followGreyed(window(), "Add a Unit Of Study Assessment"));
    pump();
    EXPECT_EQ(&denied, fore());
}

TEST_P(UnitsDueForAssessmentServer, TheWorkbookListsTheDueUnits)
{
    row(CHOICE(UnitOfStudyEnrolmentStatus, enrolled), "null");
    UnitOfStudyEnrolmentsDueForAssessmentPage& page = showPage(UnitOfStudyEnrolmentsDueForAssessmentPage::create());
    page.search.course.storeIdentity(course);
    // The workbook's course line prints a code and a name, so the referred course is loaded as
    // well as its identity stored.
    page.search.course.loadReferred(course);
    page.courseEntry.refresh();
    file::Path written;
    page.writeWorkbook(written);
    EXPECT_NE(std::string::npos,
              std::string(written.cString()).find("/Unit of Study Enrolments due for Assessment.xls"))
        << written.cString();
    const std::string read =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                written.native());
    // Cells are joined by a bar and prefixed with their kind. The unit has no end date, which
    // leaves an empty cell: two bars together after 2025-02-01, the proposed start.
    EXPECT_TRUE(spreadsheettest::hasLines(
        read,
        {"bold:s:Unit of Study Enrolments due for Assessment", "bold:s:Course:|bold:s:BSB50120|s:Diploma of Business",
         "bold:s:Identifier|bold:s:Last Name|bold:s:Given Names|bold:s:Status|bold:s:Start Date|bold:s:End "
         "Date|bold:s:Course Code|bold:s:Course Name|bold:s:Unit of Study Code|bold:s:Unit of Study Name",
         "s:S0001|s:Citizen|s:Jane|s:Enrolled|date:2025-02-01||s:BSB50120|s:Diploma of Business|s:U1|s:Unit 1",
         "s:1 Unit of Study Enrolments", "widths:10,20,25,12,10,10,10,40,10,40"}))
        << read;
}

// The parameterised tests above run only once instantiated, here for each server.
ODBC_ON_BOTH_SERVERS(UnitsDueForAssessmentServer);

}  // namespace unitsdueforassessmenttest
