// Refresher letters as a person walks them in the program: from the home page's "Refresher
// Letters" (shown as module refreshers are in use) to the letters page, its "Generate" over a
// student whose first aid falls due next month, and back on the letters page, which lists the new
// letter (compared with its golden image "refreshers-walk-letters.png", the dates masked); the rows
// written are read back with the server's client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

class RefreshersWalk : public program_walk::ProgramWalk {
protected:
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
    void scrollToFoot(const std::string& window)
    {
        for (int i = 0; i < 30; ++i)
            tool({"xdotool", "mousemove", "--window", window, "620", "400", "click", "5"});
        pause(1000);
    }
};

TEST_F(RefreshersWalk, GenerateFromTheLettersPageListsTheNewLetter)
{
    makeAlicesDatabase([this] {
        // Pat Quokka completed first aid eleven months ago; it is refreshed every year.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "insert into Setting (_ordinal, name, json) values (1, 'Policy', '{\"moduleRefresher\": true}');"
            "insert into Module (_ordinal, _created, _modified, identifier, codeKey, name) values (1, "
            "CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, 'HLTAID011', '484C54414944303131', 'Provide First Aid');"
            "insert into ModuleRefresher (_ordinal, _created, _modified, module, refreshCount, refreshType, "
            "shortName) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select max(_identity) from Module), 1, "
            "(select _identity from DueType where name = 'years'), 'First Aid');"
            "insert into Mark (_ordinal, _created, _modified, name, isSuccess) values (1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, 'Walk competent', 1);"
            "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Pat', '', 'Quokka');"
            "insert into Student (_ordinal, _created, _modified, person, identifier) values (1, CURRENT_TIMESTAMP, "
            "CURRENT_TIMESTAMP, (select max(_identity) from Person), 'S01');"
            "insert into Enrolment (_ordinal, _created, _modified, uuid, student, course, status, enrolmentDate) "
            "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'walk', (select max(_identity) from Student), 1, "
            "(select _identity from "
            "EnrolmentStatus where name = 'enrolled'), date_sub(CURRENT_DATE, interval 1 year));"
            "insert into ModuleEnrolment (_ordinal, _created, _modified, uuid, enrolment, module, mark, moduleDate, "
            "actualEndDate) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'walk-me', (select max(_identity) from "
            "Enrolment), (select max(_identity) from Module), (select max(_identity) from Mark), "
            "date_sub(CURRENT_DATE, interval 11 month), date_sub(CURRENT_DATE, interval 11 month));");
        ASSERT_EQ("1\n", sql("select count(*) from ModuleEnrolment"));
    });
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    pause(1000);
    scrollToFoot(homeWindow);
    // "Refresher Letters" near the foot of the analysis section.
    click(homeWindow, 359, 644);
    ASSERT_EQ("Vanto - Refresher Letters", waitForTitle(homeWindow, "Refresher Letters", 20));
    pause(1000);
    // "Generate" of the side menu: its page runs and steps back to the letters, which list the
    // new one.
    const std::string letterType = "(select _identity from EventType where name = 'refresherLetter')";
    click(homeWindow, 50, 208);
    for (int i = 0; i < 120 && sql("select count(*) from Event where type = " + letterType) != "1\n"; ++i)
        pause(250);
    ASSERT_EQ("Vanto - Refresher Letters", waitForTitle(homeWindow, "Refresher Letters", 30));
    // Today's date in the entry, the letter's date and its suggested date are masked.
    const std::vector<program_walk::Mask> dates = {{338, 128, 96, 20}, {287, 206, 84, 17}, {798, 206, 84, 17}};
    EXPECT_EQ("ok\n", matchesGolden(homeWindow, "refreshers-walk-letters", dates));
    // The rows the run wrote: today's letter by Alice, suggesting the refresher a year after the
    // completion, and the completion referenced.
    EXPECT_EQ("1\t1\t1\n",
              sql("select count(*), sum(e.date = CURRENT_DATE), sum(e.createdBy = u._identity and "
                  "e.modifiedBy = u._identity) from Event e join `User` u on u.login = 'alice' where "
                  "e.type = " +
                  letterType));
    EXPECT_EQ("First Aid\t1\t1\t0\n",
              sql("select r.shortName, s.isPrimary, s.suggestedExpiry = date_add(me.actualEndDate, interval 1 "
                  "year), count(l.`primary`) from RefresherLetterSuggestion s join RefresherLetter l on l._identity = "
                  "s.letter join ModuleRefresher r on r._identity = s.module join ModuleEvent mev on mev.event = "
                  "l.event join ModuleEnrolment me on me._identity = mev.moduleEnrolment group by r.shortName, "
                  "s.isPrimary, s.suggestedExpiry, me.actualEndDate"));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
