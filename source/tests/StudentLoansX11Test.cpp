// Units of study as a person walks them in the program: from Management, "Manage Units Of Study"
// opens the master list, where a unit is added (saved, its view opens); its view, opened again
// from the list, takes two of the seeded modules through "Add Modules"; and an enrolment's student
// loan tab takes two units of its course; and from the VET student loan menu a completion
// submission is added, generated and exported (golden images "studentloans-walk-NAME.png"). What
// was made is read back from the database.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

// The student loan tab, its add link, the picker's first unit row (rows 19 pixels apart) and its
// choose link.
constexpr int TabX = 666, TabY = 210, AddX = 116, AddY = 546, FirstUnitX = 500, FirstUnitY = 199, RowHeight = 19,
              ChooseX = 126, ChooseY = 525;

class StudentLoansWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "studentloans-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
    // A click with Ctrl held, which adds a grid's row to those chosen.
    void controlClick(const std::string& window, int x, int y)
    {
        tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "keydown", "ctrl",
              "click", "1", "keyup", "ctrl"});
    }
};

TEST_F(StudentLoansWalk, AUnitAddedFromTheMasterListTakesTwoModulesInItsView)
{
    makeAlicesDatabase([this] {
        // Units of study are offered once the RTO takes VET Student Loans.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "delete from Setting where name = 'Policy';"
            "insert into Setting (_ordinal, name, json) values (1, 'Policy', '{\"vetFeeHelp\": true}');"
            "insert into Module (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSBOPS101', '4253424F5053313031', 'Operations'),"
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSBWHS201', '425342574853323031', 'Safety'),"
            "(3, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSBRSK301', '42534252534B333031', 'Risk')");
        ASSERT_EQ("3\n", sql("select count(*) from Module"));
    });
    ASSERT_FALSE(HasFatalFailure());
    // The view's times of creation and change are the walk's own.
    const program_walk::Mask created{45, 532, 200, 60};

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295, "Management", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "management"));
    // "Manage Units Of Study", the last line of "Courses and Modules".
    click(homeWindow, 760, 421);
    ASSERT_EQ("Vanto - Units Of Study", waitForTitle(homeWindow, "Units Of Study", 20));
    click(homeWindow, 70, 288);
    ASSERT_EQ("Vanto - Add Unit Of Study", waitForTitle(homeWindow, "Add Unit Of Study", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "add"));
    // The code has the focus; the fields follow in order.
    type("UOS101");
    key({"Tab"});
    type("Workplace policy");
    key({"Tab"});
    type("0.125");
    key({"Tab"});
    type("1500");
    key({"Tab"});
    type("900.50");
    key({"Tab"});
    // A field of education's code typed stands for itself.
    type("080301");
    key({"Tab"});
    EXPECT_EQ("ok\n", matches(homeWindow, "filled"));
    key({"ctrl+s"});
    // Saved, the new unit's view opens.
    ASSERT_EQ("Vanto - Unit Of Study", waitForTitle(homeWindow, "Unit Of Study", 20));
    // Back to the list through "Where am I".
    click(homeWindow, 67, 148);
    ASSERT_EQ("Vanto - Units Of Study", waitForTitle(homeWindow, "Units Of Study", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "list"));
    EXPECT_EQ("UOS101 Workplace policy 125000000 150000 90050 080301\n",
              sql("select concat_ws(' ', identifier, name, eftsl, tuitionFee, tuitionFeeSubsidised, "
                  "fieldOfEducation) from UnitOfStudy"));
    // The new unit's row chosen, then "View Unit Of Study".
    click(homeWindow, 500, 150);
    click(homeWindow, 87, 310);
    ASSERT_EQ("Vanto - Unit Of Study", waitForTitle(homeWindow, "Unit Of Study", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "view", {created}));
    click(homeWindow, 61, 379);
    ASSERT_EQ("Vanto - Add Modules to Unit Of Study", waitForTitle(homeWindow, "Add Modules to Unit Of Study", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "modules"));
    // "Operations" chosen, "Safety" added to the choice, then "Add highlighted Modules to Unit Of
    // Study": the task's second step links both and ends on the view.
    click(homeWindow, 500, 240);
    controlClick(homeWindow, 500, 278);
    EXPECT_EQ("ok\n", matches(homeWindow, "two-modules"));
    click(homeWindow, 100, 555);
    EXPECT_TRUE(sqlAnswers("select \"Module\".identifier from \"UnitOfStudyHasModule\" join \"Module\" on "
                           "\"Module\"._identity = module order by 1",
                           "BSBOPS101\nBSBWHS201\n", 30))
        << walkSql("select module from \"UnitOfStudyHasModule\"");
    ASSERT_EQ("Vanto - Unit Of Study", waitForTitle(homeWindow, "Unit Of Study", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "view-modules", {created}));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

// An enrolment of a VET Student Loans course, found through "Search Enrolments": its student loan
// tab's "Add a Unit Of Study Enrolment" picks the course's two units, the enrolling step makes
// them, and the tab shows them as its folder rows (golden images "studentloans-walk-NAME.png").
TEST_F(StudentLoansWalk, TwoUnitsAddedOnTheStudentLoanTabShowAsFolderRows)
{
    makeAlicesDatabase([this] {
        // Rows the pages would make; the columns the walk does not read keep their defaults.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "delete from Setting where name = 'Policy';"
            "insert into Setting (_ordinal, name, json) values (1, 'Policy', '{\"vetFeeHelp\": true}');"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name, vetFeeHelp) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB50120', '4253423530313230', 'Diploma of Business', 1);"
            "insert into UnitOfStudy (_ordinal, _created, _modified, identifier, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'UOS101', 'Workplace policy'),"
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'UOS102', 'Workplace safety');"
            "insert into CourseHasUnitOfStudy (_ordinal, course, unitOfStudy) select _ordinal, (select "
            "max(_identity) from Course), _identity from UnitOfStudy;" +
            oneEnrolmentSql("BSB50120"));
        ASSERT_EQ("2\n", sql("select count(*) from CourseHasUnitOfStudy"));
    });
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    pause(1000);
    // "Search Enrolments" of the home page's enrolments finds the course's one enrolment.
    ASSERT_TRUE(openTheCoursesEnrolment(homeWindow, 369, "BSB50120")) << titleOf(homeWindow);
    // The enrolment's "VET Student Loan" tab.
    click(homeWindow, TabX, TabY);
    pause(2000);
    EXPECT_EQ("ok\n", matches(homeWindow, "tab"));
    // "Add a Unit Of Study Enrolment": the course's units of study, both chosen, then added.
    click(homeWindow, AddX, AddY);
    ASSERT_EQ("Vanto - Add Units Of Study to Enrolment",
              waitForTitle(homeWindow, "Add Units Of Study to Enrolment", 20));
    pause(1000);
    click(homeWindow, FirstUnitX, FirstUnitY);
    controlClick(homeWindow, FirstUnitX, FirstUnitY + RowHeight);
    pause(500);
    EXPECT_EQ("ok\n", matches(homeWindow, "two-units"));
    click(homeWindow, ChooseX, ChooseY);
    EXPECT_TRUE(sqlAnswers("select \"UnitOfStudy\".identifier from \"UnitOfStudyEnrolment\" join \"UnitOfStudy\" "
                           "on \"UnitOfStudy\"._identity = \"unitOfStudy\" order by 1",
                           "UOS101\nUOS102\n", 30))
        << walkSql("select \"unitOfStudy\" from \"UnitOfStudyEnrolment\"");
    // The task ended on the enrolment, whose tab shows the two new units, highlighted.
    ASSERT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 20));
    pause(1500);
    EXPECT_EQ("ok\n", matches(homeWindow, "units"));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

// A completion submission as a person makes one: the home page's "VET Student Loan" opens the
// menu, whose "Unit of Study Completion Submissions" lists none; "Add" offers the first date, and
// the save opens the new submission's view, which generates the row of the assessed unit at once;
// "Export all to HEPCAT" writes the VCU file into the "VET Student Loans" folder (golden images
// "studentloans-walk-NAME.png").
TEST_F(StudentLoansWalk, ASubmissionAddedFromTheMenuGeneratesItsRowsAndExportsThem)
{
    makeAlicesDatabase([this] {
        // An assessed unit of study on an invoice notice, its census before the first submission's
        // date; the items are the schema's numbers of invoice notice, assessed and successful.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "delete from Setting where name = 'Policy';"
            "insert into Setting (_ordinal, name, json) values (1, 'Policy', "
            "'{\"vetFeeHelp\": true, \"vetFeeHelpNumber\": \"1234\"}');"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name, vetFeeHelp) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB50120', '4253423530313230', 'Diploma of Business', 1);" +
            oneEnrolmentSql("BSB50120") +
            "insert into UnitOfStudy (_ordinal, _created, _modified, identifier, name, eftsl, fieldOfEducation) "
            "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'UOS101', 'Workplace policy', 125000000, '080301');"
            "insert into UnitOfStudyEnrolment (_ordinal, _created, _modified, enrolment, unitOfStudy, "
            "unitOfStudyDate, censusDate, status, mark) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select "
            "max(_identity) from Enrolment), (select max(_identity) from UnitOfStudy), '2016-02-01', '2016-06-01', 1, "
            "3);"
            "insert into Event (_ordinal, _created, _modified, enrolment, type, date) values (1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, (select max(_identity) from Enrolment), 16, '2016-05-01');"
            "insert into VetFeeHelpIn (_ordinal, event, censusDate) values (1, (select max(_identity) from Event), "
            "'2016-06-01');"
            "insert into UnitOfStudyEvent (_ordinal, event, unitOfStudyEnrolment) values (1, (select max(_identity) "
            "from Event), (select max(_identity) from UnitOfStudyEnrolment));"
            "insert into VetFeeHelpInUnitOfStudy (_ordinal, unitOfStudy, creditTransfer, loan, tuitionFee, "
            "upfrontPayment, loanFee) values (1, (select max(_identity) from UnitOfStudyEvent), 0, 100000, 150000, "
            "50000, 20000);");
        ASSERT_EQ("1\n", sql("select count(*) from VetFeeHelpInUnitOfStudy"));
    });
    ASSERT_FALSE(HasFatalFailure());
    // The view's times of creation and change are the walk's own.
    const program_walk::Mask created{20, 530, 235, 90};

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    pause(1500);
    EXPECT_EQ("ok\n", matches(homeWindow, "loans-home"));
    // "VET Student Loan" of the Management section.
    click(homeWindow, 697, 369);
    ASSERT_EQ("Vanto - VET Student Loan", waitForTitle(homeWindow, "VET Student Loan", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "loans-menu"));
    click(homeWindow, 718, 147);
    ASSERT_EQ("Vanto - Unit of Study Completion Submissions",
              waitForTitle(homeWindow, "Unit of Study Completion Submissions", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "loans-submissions"));
    click(homeWindow, 76, 235);
    ASSERT_EQ("Vanto - Add Unit of Study Completion Submission",
              waitForTitle(homeWindow, "Add Unit of Study Completion Submission", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "loans-add"));
    key({"ctrl+s"});
    EXPECT_TRUE(sqlAnswers("select count(*) from \"VetFeeHelpUcUnitOfStudy\"", "1\n", 30));
    ASSERT_EQ("Vanto - Unit of Study Completion Submission",
              waitForTitle(homeWindow, "Unit of Study Completion Submission", 20));
    pause(1500);
    EXPECT_EQ("ok\n", matches(homeWindow, "loans-view", {created}));
    // "Export all to HEPCAT": the run writes the VCU file and the view is shown again.
    click(homeWindow, 85, 299);
    std::string written;
    for (int i = 0; i < 60 && written.empty(); ++i) {
        pause(500);
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home, missing))
            if (entry.path().filename() == "1234VCU2016.200001")
                written = entry.path().parent_path().filename().string();
    }
    EXPECT_EQ("VET Student Loans", written);
    pause(1500);
    EXPECT_EQ("ok\n", matches(homeWindow, "loans-exported", {created}));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
