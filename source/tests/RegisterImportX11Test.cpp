// The register import as a person walks it in the program: the management page's course list,
// "Import Qualification", a code typed and searched, and the qualification that is already a course
// chosen; the list then selects that course and opens its view. The program reads a catalogue whose register
// holds three qualifications (made by make_catalogue from "register-walk.csv"), as the shared
// catalogue of the machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramWalk.h"

namespace {

class RegisterImportWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name)
    {
        return matchesGolden(window, "register-walk-" + name);
    }
    // The catalogue with the walk's register, where the program looks for the machine's shared one.
    void sharedCatalogue()
    {
        const std::string folder = home + "/shared/Tessaveron/Library";
        std::filesystem::create_directories(folder);
        const platform::CapturedRun made = testing_support::runTool(
            {VANTO_MAKE_CATALOGUE, std::string(VANTO_SOURCE_DIR) + "/Foundation/reference/data",
             folder + "/Avetmiss Catalogue.cff",
             std::string(VANTO_SOURCE_DIR) + "/source/tests/data/register-walk.csv"});
        ASSERT_EQ(0, made.exitCode) << made.output;
        environment.push_back("XDG_DATA_DIRS=" + home + "/shared");
    }
};

TEST_F(RegisterImportWalk, AQualificationAlreadyACourseBringsThatCourseBack)
{
    sharedCatalogue();
    ASSERT_FALSE(HasFatalFailure());
    makeAlicesDatabase([this] {
        const std::string inserted = localSql(
            "FirstDb",
            "set sql_mode = ''; set foreign_key_checks = 0; insert into Course (_ordinal, _created, "
            "_modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB40120', '4253423430313230', 'Certificate IV in Business'), "
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'CHC33015', '4348433333303135', 'Certificate III in Individual "
            "Support')");
        ASSERT_EQ("2\n", localSql("FirstDb", "select count(*) from Course")) << inserted;
    });
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    ASSERT_EQ("Vanto - Management", clickForTitle(homeWindow, 683, 295, "Management", 20));
    // "Manage Courses".
    click(homeWindow, 733, 179);
    ASSERT_EQ("Vanto - Courses", waitForTitle(homeWindow, "Courses", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "courses"));
    // "Import Qualification": the code's entry holds the focus; the code typed and accepted searches.
    click(homeWindow, 82, 354);
    ASSERT_EQ("Vanto - Import Qualification", waitForTitle(homeWindow, "Import Qualification", 20));
    pause(500);
    type("bsb40");
    key({"Return"});
    EXPECT_EQ("ok\n", matches(homeWindow, "searched"));
    // The first row, a course already, chosen with Enter.
    click(homeWindow, 400, 290);
    key({"Return"});
    // The management list selects the course it got back and opens its view: no editor came
    // between. The row's creation time is painted over.
    ASSERT_EQ("Vanto - Course", waitForTitle(homeWindow, "Course", 20));
    EXPECT_EQ("ok\n", matchesGolden(homeWindow, "register-walk-view", {{13, 630, 220, 74}}));
    EXPECT_EQ("1\n", localSql("FirstDb", "select count(*) from Course where identifier = 'BSB40120'"));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
