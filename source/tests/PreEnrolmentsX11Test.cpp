// A pre-enrolment as a person walks it in the program: from the home page's "Search
// Pre-Enrolments", the seeded started pre-enrolment opened from the grid, "Add Event" and its
// "Finished" saved, and the add-enrolment sequence's first step shown (golden images
// "preenrolments-walk-NAME.png"); once that step is left, the pre-enrolment reads finished in the
// database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

class PreEnrolmentsWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "preenrolments-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
};

TEST_F(PreEnrolmentsWalk, AFinishedPreEventStartsTheEnrolment)
{
    makeAlicesDatabase([this] {
        // Rows the pages would make; the columns the walk does not read keep their defaults.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "delete from Setting where name = 'Policy';"
            "insert into Setting (_ordinal, name, json) values (1, 'Policy', '{\"preEnrolment\": true}');"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB40120', '4253423430313230', 'Certificate IV in Business');"
            "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) values "
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Pat', '', 'Young');"
            "insert into Student (_ordinal, _created, _modified, person, identifier) select 1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, _identity, 'S01' from Person where surname = 'Young';"
            "insert into ReportTo (_ordinal, _created, _modified, state, identifier, trainingOrganisation) select 1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'VIC', (select min(_identity) from TrainingOrganisation);"
            "insert into PreEnrolment (_ordinal, _created, _modified, student, course, reportTo, startDate, status, "
            "vetInSchools) select 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select _identity from Student), "
            "(select _identity from Course), (select _identity from ReportTo), '2025-02-03', (select _identity from "
            "PreEnrolmentStatus where name = 'started'), 0");
        ASSERT_EQ("1\n", sql("select count(*) from PreEnrolment"));
    });
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    // "Search Pre-Enrolments" of the home page's pre-enrolments: the started one listed.
    click(homeWindow, 378, 317);
    ASSERT_EQ("Vanto - Search Pre-Enrolments", waitForTitle(homeWindow, "Search Pre-Enrolments", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "search"));
    // The row chosen, then "View Pre-Enrolment".
    click(homeWindow, 500, 300);
    pause(500);
    click(homeWindow, 90, 300);
    ASSERT_EQ("Vanto - Pre-Enrolment", waitForTitle(homeWindow, "Pre-Enrolment", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "view"));
    // "Add Event" offers the types a user adds; "Finished" opens its editor.
    ASSERT_TRUE(clickForPopup(homeWindow, 55, 354));
    click(homeWindow, 55, 433);
    ASSERT_EQ("Vanto - Add Pre-Enrolment Event", waitForTitle(homeWindow, "Add Pre-Enrolment Event", 20));
    // A day of its own rather than today's, for the picture.
    fill(homeWindow, 414, 199, "03/03/2025");
    key({"Tab"});
    EXPECT_EQ("ok\n", matches(homeWindow, "finished"));
    // Saved, the add-enrolment sequence begins over the view.
    click(homeWindow, 65, 265);
    ASSERT_EQ("Vanto - Edit Student", waitForTitle(homeWindow, "Edit Student", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "enrolment"));
    // Left unchanged ("Discard Changes"), the sequence ends on the view: the pre-enrolment reads
    // finished.
    click(homeWindow, 73, 450);
    ASSERT_EQ("Vanto - Pre-Enrolment", waitForTitle(homeWindow, "Pre-Enrolment", 20));
    EXPECT_EQ("finished\n",
              sql("select name from PreEnrolmentStatus where _identity = (select status from "
                  "PreEnrolment)"));
    EXPECT_EQ("2025-03-03\n", sql("select finishDate from PreEnrolment"));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
