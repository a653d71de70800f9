// What the dates page saves on MariaDB and PostgreSQL, read back through the server's own client:
// a duration keeps its state and count but no date, an explicit date no count, "Zero Hours" 0
// hours and "Did not start" none.

#include <gtest/gtest.h>

#include "CoursesTestSupport.h"

using namespace coursestest;

namespace savetest {

class DatesPageServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        table = std::make_unique<DatesTable>();
        try {
            com::AutoreleaseScope scope;
            kindstest::createTable(*application->queryCommand(), isMariaDB(), table->table);
        } catch (com::Exception& failure) {
            FAIL() << failure.traceText().text();
        }
    }

    // A page that saves into the database, shown.
    DatesPage& showPage()
    {
        page.adopt(new DatesPage(*table));
        show(page);
        return *page;
    }
    // The columns of the last row saved, "|" between them, empty for NULL.
    std::string saved()
    {
        const std::string row = other(
            "select s.[name], d.[proposedStartCount], d.[proposedStartDate], e.[name], d.[proposedEndCount], "
            "d.[proposedEndDate], d.[attendedHours] from [DatesSample] d left join [ProposedType] s on s.[_identity] "
            "= d.[proposedStartType] left join [ProposedType] e on e.[_identity] = d.[proposedEndType] order by "
            "d.[_identity] desc");
        std::string out, field;
        for (const char c : row.substr(0, row.find('\n')) + "|") {
            if (c != '\t' && c != '|') {
                field += c;
                continue;
            }
            out += (field == "NULL" ? std::string() : field) + "|";
            field.clear();
        }
        out.pop_back();
        return out;
    }

    std::unique_ptr<DatesTable> table;
    com::Retained<DatesPage> page;
};

TEST_P(DatesPageServerTest, ASaveKeepsOnlyWhatTheStatesUse)
{
    DatesPage& shownPage = showPage();
    shownPage.base.date.assign(dateOf(1, 7, 2021));
    shownPage.base.set = true;
    choose(shownPage.start.statePart(), CHOICE(ProposedType, weeks));
    type(shownPage.start.countPart(), "2");
    EXPECT_EQ(shown(shownPage.start), "Weeks 2 (15/07/2021)");
    choose(shownPage.end.statePart(), CHOICE(ProposedType, date));
    type(shownPage.end.datePart(), "20/07/2021");
    choose(shownPage.attended.attendancePart(), CHOICE(AttendedType, zeroHours));
    ASSERT_TRUE(shownPage.save());
    EXPECT_EQ(saved(), "weeks|2||date||2021-07-20|0");

    DatesPage& next = showPage();
    choose(next.attended.attendancePart(), CHOICE(AttendedType, attended));
    type(next.attended.hoursPart(), "7");
    choose(next.attended.attendancePart(), CHOICE(AttendedType, didNotStart));
    ASSERT_TRUE(next.save());
    EXPECT_EQ(saved(), "||||||");
}

ODBC_ON_BOTH_SERVERS(DatesPageServerTest);

}  // namespace savetest
