// The date and time entries on a pinned day (15 March 2024): lenient and strict readings with
// their messages, times of day, the change reports, and the plus and period-end operations,
// which must agree with python3-dateutil's relativedelta.

#include <gtest/gtest.h>

#include <sstream>

#include "OutsideTool.h"
#include "ValueEntriesTestSupport.h"
#include "entries/DateEntries.h"

using namespace entriestest;

namespace {

const std::string Forms = "Valid formats include:\n    d/m/yyyy\n    d/m/yyyy\n    d-m-yyyy\n    d.m.yyyy\n"
                          "    dd/mm/yyyy\n    dd-mm-yyyy\n    dd.mm.yyyy\n    ddmmyyyy";
// Starts with a line break because Forms ends without one. A lenient entry's message is Forms
// followed by this, a strict entry's is Forms alone.
const std::string TwoDigitForms =
    "\n    d/m/yy\n    d-m-yy\n    d.m.yy\n    dd/mm/yy\n    dd-mm-yy\n    dd.mm.yy\n    ddmmyy";
// Seconds appear in each form, so "9:05" is refused and "9:5:0" is read.
const std::string TimeForms = "Valid formats include:\n    h:m:s\n    h:m:ss\n    h:mm:s\n    h:mm:ss\n    hh:m:s\n"
                              "    hh:m:ss\n    hh:mm:s\n    hh:mm:ss";

// The entries under test are bound to the values of one sample record, and the inherited root
// collects the messages and change reports they send. GoogleTest builds a new fixture for each
// test, so no value carries over from one test to the next.
class DateEntries : public ValueEntriesDesk {
protected:
    void SetUp() override
    {
        ValueEntriesDesk::SetUp();
        // The title is what messages call the value, as in "Born cannot be left blank!".
        schema.born->setTitle("Born");
        schema.seen->setTitle("Seen");
        // Pinned so that completed dates do not depend on the clock: "7" becomes 07/03/2024
        // whenever the test runs.
        today.year = 2024;
        today.month = 3;
        today.day = 15;
    }

    // Replaces the whole text in one step, so one call counts as one change in the reports.
    static void type(fabrication::TypedEntry& entry, const std::string& text)
    {
        entry.buffer().setString(com::String(text.c_str()));
    }

    // Types and validates: the text written back, or "! " and the message shown.
    std::string entered(fabrication::TypedEntry& entry, const std::string& typed)
    {
        // Drops earlier messages, so that lastMessage() below belongs to this validation.
        root.forget();
        type(entry, typed);
        if (!entry.validate(true))
            return "! " + root.lastMessage();
        // A successful validation has rewritten the buffer in full form, so typing "7/4" gives
        // back "07/04/2024".
        return text(entry.buffer().text());
    }

    // Does no checking of its own, so callers pass a day that exists. The time of day keeps the
    // calendar's defaults.
    static odbc::Date dateOf(int year, int month, int day)
    {
        odbc::Date date;
        com::Calendar calendar;
        calendar.year = std::uint16_t(year);
        calendar.month = std::uint16_t(month);
        calendar.day = std::uint16_t(day);
        date.setSystemTime(calendar);
        return date;
    }

    // A null value reads "-", the same mark the Python script below prints where a period has no
    // end.
    std::string born() const { return sample.born.isNull() ? "-" : text(sample.born.date().toText()); }

    com::Calendar today;
    kindstest::Sample sample{schema};
};

TEST_F(DateEntries, LenientDatesAreCompletedFromToday)
{
    fabrication::DateEntry entry(root, sample.born);
    entry.setToday(today);
    written(entry);
    // Missing parts come from today: "7" takes month and year, "7/4" the year. Two-digit years
    // change century between 33 (2033) and 34 (1934). A day or month out of range has its own
    // message, while 31/2/2024 passes both ranges and fails because February has no such day. Four
    // digits without separators are not completed.
    const std::pair<const char*, std::string> cases[] = {
        {"7", "07/03/2024"},
        {"7/4", "07/04/2024"},
        {"7-4-25", "07/04/2025"},
        {"7.4.33", "07/04/2033"},
        {"7/4/34", "07/04/1934"},
        {"070424", "07/04/2024"},
        {"07041999", "07/04/1999"},
        {" 29/2/2024 ", "29/02/2024"},
        {"31/2/2024", "! Invalid date '31/2/2024'."},
        {"29/2/23", "! Invalid date '29/2/23'."},
        {"32/1/2024", "! Day must be between 1 and 31 inclusive in '32/1/2024'."},
        {"1/13/2024", "! Month must be between 1 and 12 inclusive in '1/13/2024'."},
        {"7/4/202", "! Year must be specified with two or four digits in '7/4/202'."},
        {"0704", "! Invalid date format in '0704'.\n" + Forms + TwoDigitForms},
        {"7//4", "! Invalid date format in '7//4'.\n" + Forms + TwoDigitForms},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(entered(entry, typed), expected);
        // A refused text also clears the value: "31/2/2024" follows a row that stored 29/02/2024,
        // and born() must then be "-".
        EXPECT_EQ(born(), expected[0] == '!' ? "-" : expected);
    }
}

TEST_F(DateEntries, StrictDatesNeedTheWholeDateWithFourDigits)
{
    fabrication::DateEntry entry(root, sample.born);
    entry.setToday(today);
    // Today is still set above, which shows that a strict entry does not complete from it.
    entry.setLenient(false);
    written(entry);
    EXPECT_EQ(entered(entry, "7/4"), "! Invalid date format in '7/4'.\n" + Forms);
    EXPECT_EQ(entered(entry, "7"), "! Invalid date format in '7'.\n" + Forms);
    // The separators and parts are in order here, so the message names the year instead of listing
    // the forms.
    EXPECT_EQ(entered(entry, "7/4/25"), "! Year must be specified with four digits in '7/4/25'.");
    EXPECT_EQ(entered(entry, "7/4/2025"), "07/04/2025");
}

TEST_F(DateEntries, TimesReadADateAndAnOptionalTimeOfDay)
{
    fabrication::TimeEntry entry(root, sample.seen);
    written(entry);
    // A date alone means midnight. Messages about the time quote the text from the space onwards,
    // as in ' 9:05', while those about the date quote everything typed, including a stray part
    // after the time.
    const std::pair<const char*, std::string> cases[] = {
        {"1/2/2024", "01/02/2024 00:00:00"},
        {"1/2/2024 9:5:0", "01/02/2024 09:05:00"},
        {"31.12.2024 23:59:59", "31/12/2024 23:59:59"},
        {"1/2/2024 9:05", "! Invalid time format in ' 9:05'.\n" + TimeForms},
        {"1/2/2024 24:00:00", "! Hour must be between 0 and 23 inclusive in ' 24:00:00'."},
        {"1/2/2024 9:60:00", "! Minute must be between 0 and 59 inclusive in ' 9:60:00'."},
        {"1/2/24 9:00:00", "! Year must be specified with four digits in '1/2/24 9:00:00'."},
        {"1/2/2024 9:00:00 1", "! Invalid date '1/2/2024 9:00:00 1'."},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(entered(entry, typed), expected);
        EXPECT_EQ(sample.seen.isNull(), expected[0] == '!');
    }
}

// A time nobody changed since it was shown is saved as it was stored, its fraction of a second
// with it, which its text does not show; the same text typed is read as typed.
TEST_F(DateEntries, AStoredTimeNobodyChangedIsSavedAsStored)
{
    com::Calendar at;
    at.year = 2024;
    at.month = 2;
    at.day = 1;
    at.hour = 9;
    at.minute = 5;
    sample.seen.time().setCalendar(at);
    // ODBC counts fractions in billionths of a second, so this is a quarter of a second.
    sample.seen.time().setFraction(250000000);
    fabrication::TimeEntry entry(root, sample.seen);
    entry.prepare(false);
    written(entry);
    EXPECT_EQ(text(entry.buffer().text()), "01/02/2024 09:05:00");
    // Nothing was typed since the entry was prepared, so the stored time must survive validation
    // with its fraction.
    EXPECT_TRUE(entry.validate(false));
    EXPECT_EQ(sample.seen.time().fraction(), 250000000u);
    // The text is identical, but setting it counts as typing: the value is read from the text, and
    // the fraction becomes 0.
    EXPECT_EQ(entered(entry, "01/02/2024 09:05:00"), "01/02/2024 09:05:00");
    EXPECT_EQ(sample.seen.time().fraction(), 0u);
}

TEST_F(DateEntries, ARequiredDateReportsItsLossOnce)
{
    // Makes the date required, so an empty text fails instead of storing null.
    root.allowsEmpty = 0;
    fabrication::DateEntry entry(root, sample.born);
    entry.setToday(today);
    written(entry);
    EXPECT_EQ(entered(entry, ""), "! Born cannot be left blank!");

    root.forget();
    type(entry, "1");
    type(entry, "12");
    type(entry, "12/");
    type(entry, "1");
    type(entry, "");
    // The second flag is true where the text reads as a date: "1" and "12" are completed from
    // today, "12/" is not. The first is true just at the last step, where the text becomes empty.
    EXPECT_EQ(root.reports,
              (std::vector<Report>{{false, true}, {false, true}, {false, false}, {false, true}, {true, false}}));
    EXPECT_TRUE(sample.born.isNull());
    EXPECT_FALSE(entry.isValid());

    // Refreshing shows the value without reporting; clearing reports nothing either.
    root.forget();
    // Written straight to the record, behind the entry's back, so the buffer shows it after
    // refresh() and not before.
    sample.born.date().assign(dateOf(2024, 1, 2));
    entry.refresh();
    EXPECT_EQ(text(entry.buffer().text()), "02/01/2024");
    EXPECT_TRUE(entry.clearIfFilled());
    // The first call emptied the entry, so this one finds nothing to clear.
    EXPECT_FALSE(entry.clearIfFilled());
    EXPECT_TRUE(sample.born.isNull());
    EXPECT_TRUE(root.reports.empty());
}

TEST_F(DateEntries, PeriodsOfTheIssue)
{
    fabrication::DateEntry entry(root, sample.born);
    written(entry);
    // The start day counts as the first: 14 days from 1 March end on 14 March, not on 15 March.
    EXPECT_TRUE(entry.setPeriodEndWeeks(dateOf(2024, 3, 1), 2));
    EXPECT_EQ(text(entry.buffer().text()), "14/03/2024");
    // The end is the day before the same day one month on: 1 February leads to 1 March, less a day
    // is 29 February in a leap year.
    const std::tuple<odbc::Date, const char*> months[] = {
        {dateOf(2024, 1, 15), "14/02/2024"},
        {dateOf(2024, 2, 1), "29/02/2024"},
        {dateOf(2024, 4, 30), "29/05/2024"},
    };
    for (const auto& [start, end] : months) {
        entry.setPeriodEndMonths(start, 1);
        EXPECT_EQ(born(), end);
    }
    // February 2024 has no 31st, so the result is held to its last day.
    EXPECT_TRUE(entry.setPlusMonths(dateOf(2024, 1, 31), 1));
    EXPECT_EQ(born(), "29/02/2024");
    // The answer tells whether the value changed; the same call again gives the same date, hence
    // false.
    EXPECT_FALSE(entry.setPlusMonths(dateOf(2024, 1, 31), 1));

    // A count of 0 or a null date gives null; the value's form takes the same arithmetic.
    EXPECT_TRUE(entry.setPeriodEndDays(dateOf(2024, 1, 1), 0));
    EXPECT_TRUE(entry.buffer().isEmpty());
    // The value is null already from the count of 0, so another null result is no change.
    EXPECT_FALSE(entry.setPeriodEndWeeks(dateOf(2024, 1, 1), -1));
    EXPECT_FALSE(entry.setPeriodEndMonths(odbc::Date(), 3));
    kindstest::Sample other(schema);
    other.born.date().assign(dateOf(2024, 12, 31));
    // Takes the start from another record's value instead of a plain date, and crosses into the
    // next year.
    EXPECT_TRUE(entry.setPlusDays(other.born, 1));
    EXPECT_EQ(born(), "01/01/2025");
    EXPECT_TRUE(root.reports.empty());
}

TEST_F(DateEntries, PlusAndPeriodEndsAgreeWithRelativedelta)
{
    // Mostly month ends and leap days, where month arithmetic has to shorten the day. 2000 was a
    // leap year and 1900 was not, so a day after 28/02/1900 is 01/03/1900.
    const int starts[][3] = {{2024, 1, 1},  {2024, 1, 15}, {2024, 1, 29}, {2024, 1, 30},  {2024, 1, 31},
                             {2023, 1, 31}, {2024, 2, 28}, {2024, 2, 29}, {2023, 2, 28},  {2024, 3, 31},
                             {2024, 4, 30}, {2024, 5, 31}, {2024, 8, 31}, {2023, 12, 31}, {2024, 12, 1},
                             {2000, 2, 29}, {1900, 2, 28}, {2099, 12, 31}};
    // Negative counts move the plus operations back in time but give no period end.
    const int counts[] = {1, 2, 3, 6, 11, 12, 13, 24, 48, -1, -12};
    // Each line: plus n days, weeks and months, then the last day of a period of n days, weeks and
    // months ("-" for n of 0 or less). The month period ends the day before the same day n months
    // on, or on the last day of that month when it has no such day.
    const char* script = R"(
import sys, datetime
from dateutil.relativedelta import relativedelta
f = lambda d: d.strftime('%d/%m/%Y')
for line in sys.stdin:
    y, m, d, n = map(int, line.split())
    s = datetime.date(y, m, d)
    t = s + relativedelta(months=n)
    ends = [s + relativedelta(days=n - 1), s + relativedelta(weeks=n, days=-1),
            t - relativedelta(days=1) if t.day == s.day else t]
    print(f(s + relativedelta(days=n)), f(s + relativedelta(weeks=n)), f(t),
          *([f(e) for e in ends] if n > 0 else ['-'] * 3))
)";
    // All 198 cases (18 starts by 11 counts) are gathered first, so Python is started once.
    std::string input;
    std::string ours;
    fabrication::DateEntry entry(root, sample.born);
    for (const auto& start : starts)
        for (int n : counts) {
            input += std::to_string(start[0]) + " " + std::to_string(start[1]) + " " + std::to_string(start[2]) + " " +
                std::to_string(n) + "\n";
            const odbc::Date date = dateOf(start[0], start[1], start[2]);
            // The six calls follow the order in which the script prints its columns, since whole
            // lines are compared as text.
            entry.setPlusDays(date, n);
            ours += born() + " ";
            entry.setPlusWeeks(date, n);
            ours += born() + " ";
            entry.setPlusMonths(date, n);
            ours += born() + " ";
            entry.setPeriodEndDays(date, n);
            ours += born() + " ";
            entry.setPeriodEndWeeks(date, n);
            ours += born() + " ";
            entry.setPeriodEndMonths(date, n);
            ours += born() + "\n";
        }
    int status = -1;
    const std::string theirs = testing_support::runPythonWithInput(script, input, nullptr, &status);
    // Stops here if the script failed, for instance without dateutil, rather than reporting a
    // mismatch for each line.
    ASSERT_EQ(status, 0);
    std::istringstream a(ours), b(theirs), starting(input);
    std::string mine, python, begun;
    // Driven by the input's lines, so an answer that is too short shows up as mismatches instead
    // of ending the loop early.
    while (std::getline(starting, begun)) {
        std::getline(a, mine);
        std::getline(b, python);
        EXPECT_EQ(mine, python) << "from " << begun;
    }
}

}  // namespace
