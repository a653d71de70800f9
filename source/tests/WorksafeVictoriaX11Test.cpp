// The Worksafe Victoria export as a person walks it in the program: the organisation reports to
// Victoria, so the home page offers "Worksafe Victoria Export"; on its page the course's code is
// typed and accepted, which starts the export of last month's statements, and the run ends back
// on the home page with "Applications.xml" written and its folder handed to the desktop (a
// stand-in opener of the test's own notes the path). Each page met is compared with its golden
// image "worksafe-walk-NAME.png".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramWalk.h"

namespace {

class WorksafeWalk : public program_walk::ProgramWalk {
protected:
    // The home page's link, and the page's course entry.
    static constexpr int LinkX = 715, LinkY = 542, CourseX = 650, CourseY = 131;
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "worksafe-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
};

TEST_F(WorksafeWalk, AnExportFromTheHomePage)
{
    makeAlicesDatabase([this] {
        const std::string made = sql(
            "set sql_mode = ''; set foreign_key_checks = 0;"
            "insert into TrainingOrganisation (_singleton, _ordinal, _created, _modified, identifier, name, state) "
            "values (1, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '90001', 'Walk Training', (select min(_identity) "
            "from State));"
            "insert into ReportTo (_ordinal, _created, _modified, identifier, state, trainingOrganisation) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '0001', (select _identity from AvetmissState where name = "
            "'victoria'), (select max(_identity) from TrainingOrganisation));"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'WS1', '575331', 'Work safely');"
            "insert into Person (_ordinal, _created, _modified, gender, title, givenName, middleNames, surname, dob, "
            "residentialAddress1, residentialAddress2, residentialSuburb, residentialPostcode, residentialState, "
            "postalAddress1, postalAddress2, postalSuburb, postalPostcode) values (2, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, 2, 'Ms', 'Pat', '', 'Young', '1990-05-17', '1 Main Street', '', 'Melbourne', "
            "'3000', (select _identity from State where name = 'victoria'), 'PO Box 12', '', 'Carlton', '3053');"
            "insert into Student (_ordinal, _created, _modified, person, identifier) select 1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, _identity, 'S01' from Person where _ordinal = 2;"
            "insert into Enrolment (_ordinal, _created, _modified, uuid, student, course, status, enrolmentDate) "
            "select 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'e1', Student._identity, (select _identity from "
            "Course), (select _identity from EnrolmentStatus where name = 'completedSuccessfully'), '2024-02-05' "
            "from Student;"
            // Dated the last day of last month, the page's period when it opens.
            "insert into Event (_ordinal, _created, _modified, enrolment, type, date) select 1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, _identity, (select _identity from EventType where name = 'statementOfAttainment'), "
            "last_day(CURRENT_DATE - interval 1 month) from Enrolment;"
            "insert into StatementOfAttainment (event, number) select _identity, 'SOA-1' from Event;");
        ASSERT_EQ("1\n", sql("select count(*) from StatementOfAttainment")) << made;
    });
    ASSERT_FALSE(HasFatalFailure());
    standInOpener("");

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    click(homeWindow, LinkX, LinkY);
    ASSERT_EQ("Vanto - Worksafe Victoria Export", waitForTitle(homeWindow, "Worksafe Victoria Export", 30));
    // The period's two dates follow today: masked.
    const program_walk::Mask dates = {484, 95, 196, 22};
    EXPECT_EQ("ok\n", matches(homeWindow, "page", {dates}));
    click(homeWindow, CourseX, CourseY);
    type("WS1");
    key({"Return"});
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 60));
    const std::string file = home + "/Desktop/Vanto Files/Worksafe Victoria/Applications.xml";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(testing_support::readFile(file).find("<statementOfAttainmentNumber>SOA-1<"), std::string::npos);
    const std::string opened = openedDocuments(30);
    EXPECT_NE(opened.find("/Vanto Files/Worksafe Victoria"), std::string::npos) << opened;
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
