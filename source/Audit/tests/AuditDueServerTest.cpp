// The two checks that count nothing in the tables of the findings: the next submission to the
// Victorian Student Register, on the days around its due date, and the age of the postcode data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Audit/AuditLocadexOutOfDate.h"
#include "Audit/AuditVSRDue.h"
#include "AuditTestSupport.h"

namespace {

using namespace audittest;

class AuditDueServer : public AuditServerTest {
protected:
    // Settings with the day of the month the submission is due, an uploaded submission for the
    // month, and a later one never uploaded.
    void writeSubmissions(int dayDue)
    {
        RawVSRSettings settings;
        settings.dayDue.storage().set(dayDue);
        save(settings);
        RawVSRSubmission uploaded;
        uploaded.month.storage().setClock(date(2026, 3, 1));
        uploaded.uploaded.storage().setNow();
        save(uploaded);
        RawVSRSubmission pending;
        pending.month.storage().setClock(date(2026, 4, 1));
        save(pending);
    }
    static com::Clock date(int year, int month, int day)
    {
        com::Calendar calendar;
        calendar.setYear(year);
        calendar.setMonth(month);
        calendar.setDay(day);
        return com::Clock(calendar);
    }
};

TEST_P(AuditDueServer, TheSubmissionIsDueFromTwoMonthsOnAndOverdueAfterTheDayDue)
{
    AUDIT_TRACED(writeSubmissions(15));
    world->application.reportToBodies().add(1, 2);
    AuditVSRDue check(home);
    struct Case {
        int month, day;
        const char* line;
    };
    const Case cases[] = {{4, 30, nullptr},
                          {5, 1, "[Your next submission is due on the "},
                          {5, 15, "[Your next submission is due on the "},
                          {5, 16, "[Your next submission was due on the "}};
    for (const Case& each : cases) {
        pinToday(2026, each.month, each.day);
        std::vector<std::string> cells;
        AUDIT_TRACED(cells = findings({&check}));
        if (each.line == nullptr) {
            EXPECT_TRUE(cells.empty()) << each.day;
            continue;
        }
        ASSERT_EQ(3u, cells.size()) << each.day;
        EXPECT_EQ("Victorian Student Register", cells[0]);
        EXPECT_EQ("Submission:", cells[1]);
        EXPECT_EQ(0u, cells[2].rfind(each.line, 0)) << cells[2];
    }
    // The due day is the 15th of May, two months after the uploaded month.
    com::Clock start, due;
    AuditVSRDue::dueDates(date(2026, 3, 1), 15, start, due);
    EXPECT_EQ(date(2026, 5, 1), start);
    EXPECT_EQ(date(2026, 5, 15), due);
    // Months clamp their day one at a time: 31 December, 31 January, then 29 February.
    AuditVSRDue::dueDates(date(2023, 12, 31), 1, start, due);
    EXPECT_EQ(date(2024, 2, 29), start);

    // An organisation that does not report to Victoria sees nothing.
    world->application.reportToBodies().clear();
    pinToday(2026, 6, 1);
    std::vector<std::string> cells;
    AUDIT_TRACED(cells = findings({&check}));
    EXPECT_TRUE(cells.empty());
}

TEST_P(AuditDueServer, PostcodeDataIsOutOfDateAfter365WholeDays)
{
    const std::int64_t now = com::localNow();
    EXPECT_FALSE(AuditLocadexOutOfDate::isOutOfDate(now - 365 * com::Clock::Day, now));
    EXPECT_FALSE(AuditLocadexOutOfDate::isOutOfDate(now - 366 * com::Clock::Day + 1, now));
    EXPECT_TRUE(AuditLocadexOutOfDate::isOutOfDate(now - 366 * com::Clock::Day, now));
    EXPECT_FALSE(AuditLocadexOutOfDate::isOutOfDate(now + com::Clock::Day, now));

    // An empty listing has no date and is always reported.
    com::Locadex::Store::setShared(com::Locadex::Memory::empty());
    AuditLocadexOutOfDate check(home);
    std::vector<std::string> cells;
    AUDIT_TRACED(cells = findings({&check}));
    const std::vector<std::string> expected = {"Australian suburb and postcode data", "Out of date:",
                                               "[Your Australian suburb and postcode data is more than a year old]"};
    EXPECT_EQ(expected, cells);
    com::Locadex::Store::setShared(nullptr);
}

}  // namespace

AUDIT_ON_BOTH_SERVERS(AuditDueServer);
