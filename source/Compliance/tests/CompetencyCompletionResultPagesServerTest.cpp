// The pages behind a state row of the success page, on MariaDB and PostgreSQL: the counts of every
// course and module in the state with their sort, view link and totals, the students behind a
// row with their sort and Enter, and the students' reports, checked by golden bytes, a brace
// balance and unrtf's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "CompetencyCompletionFixture.h"
#include "Compliance/CompetencyCompletionStatePages.h"
#include "Compliance/CompetencyCompletionStudentPages.h"
#include "Compliance/CompetencyCompletionSuccessPage.h"
#include "Compliance/CompliancePages.h"
#include "FailureText.h"
#include "ToolkitTestSupport.h"
#include "formats/RtfPrinter.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvLink.h"

namespace competencycompletionresultpagestest {

using compliancetest::bracesBalance;
using compliancetest::commandOutput;
using compliancetest::countOf;
using compliancetest::fileBytes;
using compliancetest::withoutToday;
using Lines = std::vector<std::string>;

// Each line ends in a line break, the last one too, so a test can check that two lines follow each
// other directly. The result also serves as the failure message.
std::string joined(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Leaves the count and student pages real and puts a placeholder only behind the enrolment page. A
// test makes its students and enrolments, calls count() and then opens a page: the pages need the
// detail that count() makes, and counts already taken outlive the deletion of a course.
class CompetencyCompletionResultPagesServer : public compliancetest::CompetencyCompletionServer {
protected:
    void SetUp() override
    {
        CompetencyCompletionServer::SetUp();
        if (HasFatalFailure())
            return;
        registerCompliancePages();
        // Keeps the number of the enrolment that a student row asks to open, so a test can tell
        // which row was followed without showing the real enrolment page.
        PageFactories::addPage("ViewEnrolmentPage", [this](const PageArguments& given) {
            openedEnrolments.push_back(given.number);
            return PageFactories::placeholder("ViewEnrolmentPage");
        });
        installOpener();
        organisation("RTO12", "Example Training");
    }
    void TearDown() override
    {
        // The factories are not part of the fixture and would outlive it; the enrolment factory
        // also captures it, so it must not remain for the next test.
        for (const char* name : {CompetencyCompletionSuccessPage::ViewCoursesPage,
                                 CompetencyCompletionSuccessPage::ViewModulesPage, "ViewEnrolmentPage"})
            PageFactories::remove(name);
        detail.clear();
        CompetencyCompletionServer::TearDown();
    }

    // A student of the state with the names and identifier given.
    int named(const std::string& surname, const std::string& given, const std::string& identifier,
              framework::ModelOfChoiceItem* state = CHOICE(State, victoria))
    {
        // The person goes in first because the student row refers to it by identity. Text passes
        // through `quoted` with its backslashes as given, so a caller has to write them the way
        // the server's string literals need them.
        const int person = insert(schema::table::Person,
                                  {{"surname", quoted(surname)},
                                   {"givenName", quoted(given)},
                                   {"middleNames", "''"},
                                   {"residentialState", item(state)}});
        return insert(schema::table::Student, {{"person", id(person)}, {"identifier", quoted(identifier)}});
    }
    // An enrolment of the student in the course, in training in the module through 2025, or
    // completed successfully with the module passed (or failed) when a completion is given; the
    // module enrolment's identity into `moduleRow` when asked.
    int enrolled(int theStudent, int theCourse, int theModule, const std::string& completion = "", int mark = 1,
                 const std::string& enrolled = "2020-01-01")
    {
        // Gives back the identity of the enrolment, the number that ViewEnrolmentPage receives.
        // The mark counts only when a completion is given: with an empty completion the module
        // stays in training whatever mark is passed.
        const int made = enrolment(theStudent, theCourse,
                                   completion.empty() ? CHOICE(EnrolmentStatus, training)
                                                      : CHOICE(EnrolmentStatus, completedSuccessfully),
                                   completion);
        // The shared helper takes no enrolment date, so it is set afterwards. The date decides
        // which of one student's enrolments is listed first.
        other("update [Enrolment] set [enrolmentDate] = '" + enrolled + "' where [_identity] = " + id(made));
        if (completion.empty())
            moduleEnrolment(made, theModule, CHOICE(ModuleEnrolmentStatus, training), "2025-02-01", "");
        else
            moduleEnrolment(made, theModule, CHOICE(ModuleEnrolmentStatus, assessed), "2025-02-01", completion, mark);
        return made;
    }
    // The export of 2025 counted by the students' residential states.
    void count() { detail = calculate(2025); }
    // A count page of the state as the success page opens it: by name.
    void openCounts(bool modules, const com::State& state = com::State(com::State::VIC))
    {
        // Goes through the factory by name, as the view link does, and so also checks that the
        // pages are registered. The number carries the state and the object the counted detail;
        // count() must have run before.
        PageArguments arguments;
        arguments.number = state.value();
        arguments.object = detail.get();
        show(PageFactories::makePage(modules ? CompetencyCompletionSuccessPage::ViewModulesPage
                                             : CompetencyCompletionSuccessPage::ViewCoursesPage,
                                     arguments));
    }
    CompetencyCompletionViewCountsPage* counts() const
    {
        // Null when another kind of page is in front, so it serves as a check on the page's type
        // as well as access to it.
        return dynamic_cast<CompetencyCompletionViewCountsPage*>(fore());
    }
    CompetencyCompletionViewStudentsPage* studentsPage() const
    {
        // Null as well when no students' page is in front, which the test of the refused link
        // relies on.
        return dynamic_cast<CompetencyCompletionViewStudentsPage*>(fore());
    }
    CompetencyCompletionViewStudentsPage& showStudents(bool modules, int row)
    {
        // Makes the page directly instead of through a count page's view link. The row is the
        // identity of a course or a module according to `modules`, and the state is always
        // Victoria.
        const com::State victoria(com::State::VIC);
        if (modules)
            show(CompetencyCompletionViewModuleStudentsPage::create(detail.get(), victoria, row));
        else
            show(CompetencyCompletionViewCourseStudentsPage::create(detail.get(), victoria, row));
        // Read back from the page in front, so show() must have brought it there; the reference is
        // used unchecked.
        return *studentsPage();
    }
    // The grid's rows, those after the headings, one line each.
    Lines rows() const
    {
        // Walks the drawn lines with a flag. A line with "Continuing" or "Rate" turns it on, one
        // that begins with "Total:" turns it off. The order of the three checks keeps both out of
        // the result: the total clears the flag before a line is added, the headings set it only
        // afterwards.
        Lines found;
        bool after = false;
        for (const std::string& line : document()) {
            if (line.rfind("Total:", 0) == 0)
                after = false;
            if (after)
                found.push_back(line);
            if (line.find("Continuing") != std::string::npos || line.find("Rate") != std::string::npos)
                after = true;
        }
        return found;
    }
    void chooseSort(qv::OptionValue& option, int value)
    {
        // Setting the option does not redraw the grid; the refresh rebuilds it in the new order,
        // and the pump lets that finish before the rows are read.
        option.selectByValue(value);
        fore()->refresh();
        pump();
    }
    std::string report(bool modules, int row)
    {
        file::Path path;
        // An exception from the library is recorded with its trace and the path is still returned,
        // so the caller goes on and its own checks show what is there.
        try {
            showStudents(modules, row).writeReport(path);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        return path.native();
    }
    void expectGolden(const std::string& bytes, const char* name)
    {
        // Only the fresh bytes pass through withoutToday, as the golden file was saved that way.
        // The file name goes into the failure message because one test compares two of them.
        const std::string golden = std::string(VANTO_SOURCE_DIR) + "/source/Compliance/tests/data/" + name;
        if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN").value_or("") == "1")
            std::ofstream(golden, std::ios::binary) << withoutToday(bytes);
        EXPECT_EQ(withoutToday(bytes), fileBytes(golden)) << name;
    }

    // The counts that the pages show; empty until count() is called.
    com::Retained<CompetencyCompletionDetail> detail;
    std::vector<int> openedEnrolments;
};

TEST_P(CompetencyCompletionResultPagesServer, TheCoursePageListsTheStatesCoursesWithTheirTotal)
{
    // Identifiers and names run opposite ways, C1 Beta and C2 Alpha, so the two sort orders cannot
    // be mistaken for each other.
    const int beta = course("C1", "Beta Course");
    const int alpha = course("C2", "Alpha Course");
    // Counts under beta, so it must not appear as a row of its own.
    const int based = course("C1-X", "Based on beta", CHOICE(CourseCountAs, basedOn), beta);
    const int gone = course("GONE", "Removed course");
    const int theModule = module("M1", "Module one");
    enrolled(named("Adams", "Zoe", "S1"), beta, theModule);
    enrolled(named("Brown", "Al", "S2"), based, theModule);
    enrolled(named("Chen", "Li", "S3"), alpha, theModule, "2025-06-01");
    enrolled(named("Dunn", "Jo", "S4", CHOICE(State, newSouthWales)), alpha, theModule);
    enrolled(named("Evans", "Kim", "S5"), gone, theModule);
    count();
    // A course the table no longer holds: its counts stay in the state's total.
    other("delete from [ModuleEnrolment] where [enrolment] in (select [_identity] from [Enrolment] where [course] = " +
          id(gone) + "); delete from [Enrolment] where [course] = " + id(gone) +
          "; delete from [Course] where [_identity] = " + id(gone) + ";");

    openCounts(false);
    CompetencyCompletionViewCountsPage* page = counts();
    ASSERT_NE(page, nullptr) << joined(document());
    EXPECT_FALSE(page->modules());
    const std::string all = joined(document());
    EXPECT_NE(all.find("RTO12 Example Training"), std::string::npos) << all;
    // This page names the source before the state, the module page the other way round. The search
    // minds case, so "State" does not match the word inside "Use state from".
    EXPECT_LT(all.find("Use state from"), all.find("State"));
    EXPECT_NE(all.find("Victoria"), std::string::npos) << all;
    // By identifier; the course counted under beta adds to beta's row, the removed one to the
    // total only.
    EXPECT_EQ(rows(), (Lines{"C1 Beta Course[...]|0|2|2|0|0|2", "C2 Alpha Course[...]|0|1|1|1|0|0"})) << all;
    // 2 + 1 from the rows and 1 from the removed course make 4, and 3 of them continue. Adding up
    // only the visible rows would give 3.
    EXPECT_NE(all.find("Total:|0|4|4|1|0|3"), std::string::npos) << all;

    // By name, for as long as the page lives: a rebuild keeps the order.
    chooseSort(page->grid.sortOption, 1);
    EXPECT_EQ(rows(), (Lines{"C2 Alpha Course[...]|0|1|1|1|0|0", "C1 Beta Course[...]|0|2|2|0|0|2"}));
    page->refresh();
    pump();
    EXPECT_EQ(rows().front(), "C2 Alpha Course[...]|0|1|1|1|0|0");

    // Enter accepts the grid; only "View" opens the students, of the row chosen.
    page->grid.activate();
    pump();
    EXPECT_EQ(fore(), page);
    // Rows are keyed by the identity of the course, so the choice does not depend on the sort
    // order in force.
    page->grid.select(beta, 0);
    page->grid.applySelection();
    qv::Link* view = findLink("View");
    ASSERT_NE(view, nullptr) << joined(menuLines());
    view->click();
    pump();
    CompetencyCompletionViewStudentsPage* shown = studentsPage();
    ASSERT_NE(shown, nullptr) << joined(document());
    // The students' page must get the chosen course, the same state and the same detail object, or
    // its figures could differ from the row it was opened from.
    EXPECT_EQ(shown->row(), beta);
    EXPECT_FALSE(shown->modules());
    EXPECT_EQ(shown->state().value(), com::State::VIC);
    EXPECT_EQ(shown->detail(), detail.get());
}

TEST_P(CompetencyCompletionResultPagesServer, TheModulePageNamesTheStateFirstAndFollowsTheViewRight)
{
    const int theCourse = course("C1", "Course");
    const int first = module("M1", "Module one");
    const int second = module("M2", "Module two");
    // Module one is passed once and failed once, 1 of 2 or 50.00%; module two is passed, 1 of 1.
    // The total rate comes from the sums, 2 of 3 or 66.67%, and not from the mean of the two
    // rates, which would be 75%.
    enrolled(named("Adams", "Zoe", "S1"), theCourse, first, "2025-06-01", 1);
    enrolled(named("Brown", "Al", "S2"), theCourse, first, "2025-06-01", 2);
    enrolled(named("Chen", "Li", "S3"), theCourse, second, "2025-06-01", 1);
    count();
    openCounts(true);
    ASSERT_NE(counts(), nullptr) << joined(document());
    const std::string all = joined(document());
    EXPECT_LT(all.find("State"), all.find("Use state from")) << all;
    EXPECT_EQ(rows(), (Lines{"M1 Module one[...]|2|1|50.00%", "M2 Module two[...]|1|1|100.00%"})) << all;
    EXPECT_NE(all.find("Total:|3|2|66.67%"), std::string::npos) << all;
    // Held by the test, because the link is clicked only after the rights have changed and must be
    // the one drawn while the right was still there.
    com::Retained<qv::Link> drawn = findLink("View");
    ASSERT_NE(drawn.get(), nullptr) << joined(menuLines());

    // Without the view right on modules the link is greyed; drawn live before the right went, it
    // is refused at the click, and no students' page opens.
    PermissionTables::Rows denied;
    // Only the last of the four permissions is denied; Skip in the others leaves this entry
    // without a say on them.
    denied.entry.push_back(
        {CHOICE(Entry, module), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    qv::Page* drawnOn = fore();
    // A row is chosen first, so the refusal can come only from the missing right and not from a
    // missing choice.
    counts()->grid.select(second, 0);
    counts()->grid.applySelection();
    EXPECT_EQ("Access Denied\n - Access denied to: View\nYour Roles do not give the right to view Modules.",
              testing_support::failureText([&] { drawn->click(); }));
    pump();
    EXPECT_EQ(studentsPage(), nullptr);
    // The refused click must leave the user on the same page, not on a redrawn or new one.
    ASSERT_EQ(fore(), drawnOn);
    openCounts(true);
    // Drawn anew without the right, "View" still stands in the menu as text but is no longer a
    // link that can be found.
    EXPECT_EQ(findLink("View"), nullptr) << joined(menuLines());
    EXPECT_NE(joined(menuLines()).find("View"), std::string::npos) << joined(menuLines());
}

TEST_P(CompetencyCompletionResultPagesServer, TheCourseStudentsSortAndOpenTheirEnrolments)
{
    const int theCourse = course("C1", "Course");
    const int theModule = module("M1", "Module one");
    const int brown = named("Brown", "Al", "S1");
    // The enrolment of 2021 is inserted before that of 2020, so listing the earlier one first must
    // come from the date and not from the identity. Adams has the higher identifier, S9, so the
    // orders by name and by identifier differ too.
    const int later = enrolled(brown, theCourse, theModule, "", 1, "2021-03-01");
    enrolled(brown, theCourse, theModule, "2025-06-01", 1, "2020-01-15");
    enrolled(named("Adams", "Zoe", "S9"), theCourse, theModule);
    count();
    CompetencyCompletionViewStudentsPage& page = showStudents(false, theCourse);
    const std::string all = joined(document());
    EXPECT_NE(all.find("C1 Course"), std::string::npos) << all;
    // By name: Adams first, then Brown's completed enrolment of 2020 and the continuing one of
    // 2021. Each enrolment has its own row, even for the same student.
    EXPECT_EQ(
        rows(),
        (Lines{"S9 Adams, Zoe[...]|0|1|1|0|0|1", "S1 Brown, Al[...]|0|1|1|1|0|0", "S1 Brown, Al[...]|0|1|1|0|0|1"}))
        << all;
    EXPECT_NE(all.find("Total:|0|3|3|1|0|2"), std::string::npos) << all;

    // By identifier, the earlier enrolment of one student first.
    chooseSort(page.grid.sortOption, 1);
    EXPECT_EQ(
        rows(),
        (Lines{"S1 Brown, Al[...]|0|1|1|1|0|0", "S1 Brown, Al[...]|0|1|1|0|0|1", "S9 Adams, Zoe[...]|0|1|1|0|0|1"}));
    // The print keeps the names order.
    file::Path path;
    // Written while the grid is sorted by identifier, which would put Brown first; the check on
    // the text shows that the report ignores the grid's order.
    page.writeReport(path);
    const std::string text = commandOutput("unrtf --text --nopict '" + path.native() + "' 2>/dev/null");
    EXPECT_LT(text.find("Adams"), text.find("Brown")) << text;

    // Enter opens the chosen row's enrolment.
    page.grid.select(later, 0);
    page.grid.applySelection();
    page.grid.activate();
    pump();
    EXPECT_EQ(openedEnrolments, (std::vector<int>{later}));
}

TEST_P(CompetencyCompletionResultPagesServer, AModuleStudentRowOpensItsEnrolment)
{
    const int theCourse = course("C1", "Course");
    const int theModule = module("M1", "Module one");
    // Mark 2 is a fail: the module enrolment counts as 1 with 0 completions, so the rate reads
    // 0.00%.
    const int made = enrolled(named("Adams", "Zoe", "S9"), theCourse, theModule, "2025-06-01", 2);
    count();
    CompetencyCompletionViewStudentsPage& page = showStudents(true, theModule);
    EXPECT_EQ(rows(), (Lines{"S9 Adams, Zoe[...]|1|0|0.00%"})) << joined(document());
    EXPECT_NE(joined(document()).find("Total:|1|0|0.00%"), std::string::npos);
    // No selection is needed, since the only row is already the chosen one.
    page.grid.activate();
    pump();
    EXPECT_EQ(openedEnrolments, (std::vector<int>{made}));
}

TEST_P(CompetencyCompletionResultPagesServer, ARowWithoutCountedEnrolmentsShowsHeadingsAndZeroTotals)
{
    const int theCourse = course("C1", "Course");
    const int theModule = module("M1", "Module one");
    // Counts a year without enrolments. The course and the module exist, so the pages can still
    // name them.
    count();
    showStudents(false, theCourse);
    std::string all = joined(document());
    EXPECT_EQ(rows(), Lines{}) << all;
    EXPECT_NE(all.find("Continuing\nTotal:|0|0|0|0|0|0\n"), std::string::npos) << all;
    showStudents(true, theModule);
    all = joined(document());
    // The rate is left empty here, unlike the 0.00% of a failed module, because there are no
    // enrolments to divide by.
    EXPECT_NE(all.find("Rate\nTotal:|0|0|\n"), std::string::npos) << all;

    // The module report's total row has no rate cell.
    const std::string bytes = fileBytes(report(true, theModule));
    const std::size_t total = bytes.find("Total: ");
    ASSERT_NE(total, std::string::npos);
    // Counted from the total row onwards: the label, the enrolments and the completions make 3
    // cells, where a full row would have a fourth for the rate.
    EXPECT_EQ(countOf(bytes.substr(total), "\\cell}"), 3u) << bytes.substr(total);
    EXPECT_TRUE(bracesBalance(bytes));
}

TEST_P(CompetencyCompletionResultPagesServer, TheReportsAsWritten)
{
    // Doubled for MariaDB, whose string literals take a backslash as an escape; both servers then
    // store a single one and can share the golden files.
    const std::string backslash = isMariaDB() ? "\\\\" : "\\";
    other("update [TrainingOrganisation] set [name] = 'Braces {and} back" + backslash + "slash'");
    const int theCourse = course("C{1}", "Cert " + backslash + " Caf\xC3\xA9");
    const int theModule = module("M1", "Module {one}");
    // One pass, one fail and one module still in training. The module report counts the first two,
    // 100.00% and 0.00%, for a total of 50.00%; the course report lists all three students.
    enrolled(named("O{Brien}", "Zo\xC3\xAB", "S" + backslash + "1"), theCourse, theModule, "2025-06-01", 1);
    enrolled(named("Adams", "Al", "S2"), theCourse, theModule, "2025-06-01", 2);
    enrolled(named("Brown", "Jo", "S3"), theCourse, theModule);
    count();

    const std::string coursePath = report(false, theCourse);
    EXPECT_EQ(std::filesystem::path(coursePath).filename().string(),
              CompetencyCompletionViewCourseStudentsPage::ReportFile);
    const std::string course = fileBytes(coursePath);
    EXPECT_TRUE(bracesBalance(course));
    // Identifier, surname and given name are escaped separately: the backslash is doubled, braces
    // get a backslash, and the accented letter becomes the byte eb. The bold group ends right
    // after the identifier.
    EXPECT_NE(course.find("{\\b S\\\\1} O\\{Brien\\}, Zo\\'eb"), std::string::npos) << course;
    EXPECT_NE(course.find("Braces \\{and\\} back\\\\slash"), std::string::npos) << course;
    EXPECT_NE(course.find("{\\b C\\{1\\}} Cert \\\\ Caf\\'e9"), std::string::npos) << course;
    // Two header rows, each 192 mm: 90 + 51 + 51 and 90 + six of 17.
    EXPECT_EQ(countOf(course, "\\trhdr"), 2u);
    // The right edge is the sum of columns converted to twips one by one, as converting the whole
    // width at once could round differently. Finding this edge as often as there are rows shows
    // that the rows with six narrow columns end there too.
    const std::string right =
        "\\cellx" + std::to_string(rtf::RtfStyle::millimetresToTwips(90) + 2 * rtf::RtfStyle::millimetresToTwips(51));
    EXPECT_EQ(countOf(course, right), countOf(course, "\\row"));
    expectGolden(course, "course-students.rtf");
    const std::string courseText = commandOutput("unrtf --text --nopict '" + coursePath + "' 2>/dev/null");
    for (const char* words : {"Course Enrolments and Completions by Student", "RTO12", "2025", "Use state from",
                              "Victoria", "Cont.", "Unsucc", "O{Brien}", "Total:"})
        EXPECT_NE(courseText.find(words), std::string::npos) << words << "\n" << courseText;

    const std::string modulePath = report(true, theModule);
    EXPECT_EQ(std::filesystem::path(modulePath).filename().string(),
              CompetencyCompletionViewModuleStudentsPage::ReportFile);
    const std::string module = fileBytes(modulePath);
    EXPECT_TRUE(bracesBalance(module));
    EXPECT_EQ(countOf(module, "\\trhdr"), 1u);
    // The columns of this table are 90, 25, 25 and 20 mm, 160 mm together, again converted one by
    // one.
    const std::string moduleRight = "\\cellx" +
        std::to_string(rtf::RtfStyle::millimetresToTwips(90) + 2 * rtf::RtfStyle::millimetresToTwips(25) +
                       rtf::RtfStyle::millimetresToTwips(20));
    EXPECT_EQ(countOf(module, moduleRight), countOf(module, "\\row"));
    expectGolden(module, "module-students.rtf");
    const std::string moduleText = commandOutput("unrtf --text --nopict '" + modulePath + "' 2>/dev/null");
    for (const char* words :
         {"Module Enrolments and Completions by Student", "Module {one}", "100.00%", "0.00%", "50.00%", "Rate"})
        EXPECT_NE(moduleText.find(words), std::string::npos) << words << "\n" << moduleText;
}

TEST_P(CompetencyCompletionResultPagesServer, PrintOpensTheReportAndAFullTemporaryFolderOpensNothing)
{
    const int theCourse = course("C1", "Course");
    enrolled(named("Adams", "Zoe", "S9"), theCourse, module("M1"));
    count();
    showStudents(false, theCourse);
    qv::Link* print = findLink("Print");
    ASSERT_NE(print, nullptr) << joined(menuLines());
    print->click();
    pump();
    // The logged path ends in a line break, which has to be cut off before the folders are derived
    // from it.
    const std::string written = opened();
    ASSERT_NE(written.find(CompetencyCompletionViewCourseStudentsPage::ReportFile), std::string::npos) << written;

    // Every numbered folder holds a report of the name already: the page says so, nothing opens.
    const std::filesystem::path folders =
        std::filesystem::path(written.substr(0, written.size() - 1)).parent_path().parent_path();
    // The names are 00 to 99, two digits and the terminator in three bytes. The folder of the
    // first print exists already, which create_directories accepts, and its report is overwritten
    // like the others.
    for (int number = 0; number < 100; ++number) {
        char name[3];
        std::snprintf(name, sizeof name, "%02d", number);
        std::filesystem::create_directories(folders / name);
        std::ofstream(folders / name / CompetencyCompletionViewCourseStudentsPage::ReportFile) << "kept";
    }
    // Drops the entry of the first print, so an empty log afterwards means that the second one
    // opened nothing.
    std::filesystem::remove(openedLog);
    showStudents(false, theCourse);
    findLink("Print")->click();
    pump();
    EXPECT_NE(joined(menuLines()).find("Cannot make a temporary file"), std::string::npos) << joined(menuLines());
    EXPECT_EQ(opened(false), "");
}

// One count page and one student page as drawn.
TEST_P(CompetencyCompletionResultPagesServer, TheCountAndStudentPagesAsDrawn)
{
    // The whole client area is compared with the stored picture; any answer other than "ok\n"
    // shows up in the failure message.
    const auto matches = [this](const char* golden) {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/Compliance/tests/data");
    };
    const int diploma = course("DIP", "Diploma");
    const int theModule = module("M1", "Module one");
    enrolled(named("Adams", "Zoe", "S1"), diploma, theModule, "2025-06-01", 1);
    enrolled(named("Brown", "Al", "S2"), diploma, theModule);
    count();
    openCounts(false);
    EXPECT_EQ("ok\n", matches("course-counts.png"));
    // Lists Adams alone: Brown's module is still in training and so is not among the counted
    // module enrolments, though the course page drawn before includes Brown.
    showStudents(true, theModule);
    EXPECT_EQ("ok\n", matches("module-students.png"));
}

// Gives each test above one run per database server, which is why the literals in the tests have
// to suit both.
ODBC_ON_BOTH_SERVERS(CompetencyCompletionResultPagesServer);

}  // namespace competencycompletionresultpagestest
