// The proposed and attended date entries on a page of their own, headless: the dates computed from
// a base (the arithmetic checked against python3's datetime and dateutil) and from a start, what
// each mode and state lets the user edit, simple dates, what a save keeps, and the attendance.

#include <gtest/gtest.h>

#include <sstream>

#include "CoursesTestSupport.h"
#include "OutsideTool.h"

using namespace coursestest;

namespace {

using entriestest::failureOf;
using Lines = std::vector<std::string>;

framework::ModelOfChoiceItem* stateNamed(const std::string& name)
{
    if (name == "days")
        return CHOICE(ProposedType, days);
    if (name == "weeks")
        return CHOICE(ProposedType, weeks);
    if (name == "months")
        return CHOICE(ProposedType, months);
    return CHOICE(ProposedType, date);
}

class ProposedEntries : public DatesDesk {
protected:
    static std::string dateText(const fabrication::DateValue& value)
    {
        return value.isNull() ? "-" : text(value.date().toText());
    }
    static OptionalDate baseOf(const odbc::Date& date)
    {
        OptionalDate base;
        base.date.assign(date);
        base.set = true;
        return base;
    }
    // The start given as an explicit date, typed.
    void startOn(const char* date)
    {
        choose(page->start.statePart(), CHOICE(ProposedType, date));
        type(page->start.datePart(), date);
    }
};

// Rule A: the base plus n days, weeks or months, the day of a month clamped to the target month's
// last day; python3's relativedelta says the same of every line.
TEST_F(ProposedEntries, ADateFromItsBaseAgreesWithRelativedelta)
{
    struct Case {
        const char* state;
        int day, month, year, count;
        const char* expected;
    } cases[] = {
        {"days", 10, 3, 2020, 5, "15/03/2020"},    {"days", 28, 2, 2021, 1, "01/03/2021"},
        {"days", 31, 12, 2020, 1, "01/01/2021"},   {"weeks", 1, 7, 2021, 2, "15/07/2021"},
        {"weeks", 25, 12, 2020, 1, "01/01/2021"},  {"months", 31, 1, 2021, 1, "28/02/2021"},
        {"months", 15, 1, 2021, 1, "15/02/2021"},  {"months", 31, 1, 2020, 1, "29/02/2020"},
        {"months", 30, 3, 2021, 1, "30/04/2021"},  {"months", 29, 1, 2021, 1, "28/02/2021"},
        {"months", 31, 10, 2021, 4, "28/02/2022"}, {"months", 30, 11, 2021, 14, "30/01/2023"},
        {"months", 31, 3, 2021, -1, "28/02/2021"}, {"days", 10, 3, 2020, 0, "10/03/2020"},
        {"weeks", 10, 3, 2020, 0, "10/03/2020"},   {"months", 31, 1, 2021, 0, "31/01/2021"},
    };
    const char* script = R"(
import sys, datetime
from dateutil.relativedelta import relativedelta
for line in sys.stdin:
    unit, d, m, y, n = line.split()
    print((datetime.date(int(y), int(m), int(d)) + relativedelta(**{unit: int(n)})).strftime('%d/%m/%Y'))
)";
    DatesPage& shownPage = showPage();
    std::string input;
    Lines ours;
    for (const Case& each : cases) {
        choose(shownPage.start.statePart(), stateNamed(each.state));
        shownPage.start.endFromDate(baseOf(dateOf(each.day, each.month, each.year)), {each.count, true});
        ours.push_back(dateText(shownPage.sample.startDate));
        EXPECT_EQ(ours.back(), each.expected)
            << each.state << " " << each.count << " from " << each.day << "/" << each.month << "/" << each.year;
        EXPECT_EQ(shown(shownPage.start.datePart()), "(" + ours.back() + ")");
        input += std::string(each.state) + " " + std::to_string(each.day) + " " + std::to_string(each.month) + " " +
            std::to_string(each.year) + " " + std::to_string(each.count) + "\n";
    }
    int status = -1;
    std::istringstream theirs(testing_support::runPythonWithInput(script, input, nullptr, &status));
    ASSERT_EQ(status, 0);
    Lines python;
    for (std::string line; std::getline(theirs, line);)
        python.push_back(line);
    EXPECT_EQ(python, ours);
}

// Rule B: the last day of a period that begins on the start's date.
TEST_F(ProposedEntries, TheLastDayOfAPeriodFromTheStart)
{
    struct Case {
        const char* start;
        const char* state;
        ProposedDuration duration;
        const char* expected;
    } cases[] = {
        {"15/01/2020", "months", {1, true}, "14/02/2020"}, {"01/01/2020", "months", {1, true}, "31/01/2020"},
        {"31/01/2020", "months", {1, true}, "29/02/2020"}, {"31/01/2020", "months", {2, true}, "30/03/2020"},
        {"10/03/2020", "days", {5, true}, "14/03/2020"},   {"10/03/2020", "weeks", {1, true}, "16/03/2020"},
        {"30/01/2021", "months", {1, true}, "28/02/2021"}, {"30/03/2021", "months", {1, true}, "29/04/2021"},
        {"01/07/2021", "weeks", {2, true}, "14/07/2021"},  {"01/12/2021", "months", {2, true}, "31/01/2022"},
        {"10/03/2020", "days", {1, true}, "10/03/2020"},   {"10/03/2020", "days", {0, true}, "-"},
        {"10/03/2020", "weeks", {3, false}, "-"},          {"", "days", {5, true}, "-"},
    };
    DatesPage& shownPage = showPage();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.start) + " " + each.state + " " + std::to_string(each.duration.count));
        startOn(each.start);
        choose(shownPage.end.statePart(), stateNamed(each.state));
        shownPage.sample.endDate.date().assign(dateOf(1, 1, 2000));
        shownPage.end.datePart().refresh();
        EXPECT_TRUE(shownPage.end.endFromStart(shownPage.start, each.duration));
        EXPECT_EQ(dateText(shownPage.sample.endDate), each.expected);
        EXPECT_FALSE(shownPage.end.endFromStart(shownPage.start, each.duration));
    }
    // A state that is no duration leaves the date as it is.
    choose(shownPage.end.statePart(), CHOICE(ProposedType, date));
    type(shownPage.end.datePart(), "20/03/2020");
    EXPECT_FALSE(shownPage.end.endFromStart(shownPage.start, {1, true}));
    EXPECT_FALSE(shownPage.end.endFromDate(baseOf(dateOf(1, 1, 2020)), {1, true}));
    EXPECT_EQ(dateText(shownPage.sample.endDate), "20/03/2020");
}

// The page recomputes as the editors do: a start's duration from the base, then the end from the
// start; a missing count or base empties the computed date, and a count of 0 is the base itself.
TEST_F(ProposedEntries, ChangesOfAStartCascadeIntoItsEnd)
{
    DatesPage& shownPage = showPage();
    shownPage.base = baseOf(dateOf(1, 7, 2021));
    choose(shownPage.start.statePart(), CHOICE(ProposedType, weeks));
    type(shownPage.start.countPart(), "2");
    choose(shownPage.end.statePart(), CHOICE(ProposedType, days));
    type(shownPage.end.countPart(), "3");
    EXPECT_EQ(shown(shownPage.start), "Weeks 2 (15/07/2021)");
    EXPECT_EQ(shown(shownPage.end), "Days 3 (17/07/2021)");

    type(shownPage.start.countPart(), "0");
    EXPECT_EQ(shown(shownPage.start), "Weeks 0 (01/07/2021)");
    EXPECT_EQ(shown(shownPage.end), "Days 3 (03/07/2021)");

    type(shownPage.end.countPart(), "");
    EXPECT_EQ(shown(shownPage.end), "Days - (-)");
    type(shownPage.end.countPart(), "1");
    EXPECT_EQ(shown(shownPage.end), "Days 1 (01/07/2021)");

    type(shownPage.start.countPart(), "");
    EXPECT_EQ(shown(shownPage.start), "Weeks - (-)");
    EXPECT_EQ(shown(shownPage.end), "Days 1 (-)");

    // A base whose flag is set but whose date is null gives no date either.
    type(shownPage.start.countPart(), "1");
    EXPECT_EQ(shown(shownPage.start), "Weeks 1 (08/07/2021)");
    initOptionalDate(shownPage.base);
    shownPage.base.set = true;
    type(shownPage.start.countPart(), "2");
    EXPECT_EQ(shown(shownPage.start), "Weeks 2 (-)");
    shownPage.base.set = false;
    EXPECT_FALSE(shownPage.start.endFromDate(shownPage.base, {2, true}));
}

// The state decides what else is editable; the empty state empties and disables the count and
// the date. Each change of a part is reported once, as a change of the entry.
TEST_F(ProposedEntries, TheStateEnablesTheCountOrTheDate)
{
    DatesPage& shownPage = showPage();
    ProposedEntry& start = shownPage.start;
    choose(start.statePart(), CHOICE(ProposedType, date));
    EXPECT_EQ(shown(start), "Date (-) -");
    type(start.datePart(), "05/07/2021");
    choose(start.statePart(), CHOICE(ProposedType, months));
    EXPECT_EQ(shown(start), "Months - (-)");
    type(start.countPart(), "4");
    shownPage.reports.clear();
    choose(start.statePart(), nullptr);
    EXPECT_EQ(shown(start), "- (-) (-)");
    EXPECT_TRUE(shownPage.sample.startCount.isNull());
    EXPECT_TRUE(shownPage.sample.startDate.isNull());
    EXPECT_EQ(shownPage.reports, Lines{"start empty"});

    // The written page enables the same parts again.
    choose(start.statePart(), CHOICE(ProposedType, days));
    rewrite();
    EXPECT_EQ(shown(start), "Days - (-)");
}

// The modes the course template's behaviours set, each as the row shows it once written.
TEST_F(ProposedEntries, EachModeEnablesWhatItLeavesToTheUser)
{
    struct Case {
        int mode;
        std::int32_t defaultCount;
        const char* state;
        const char* count;
        const char* expected;
        Lines reports;
    } cases[] = {
        {ProposedEntry::Free, 0, "weeks", "2", "Weeks 2 (-)", {}},
        {ProposedEntry::Free, 0, "date", "", "Date (-) -", {}},
        {ProposedEntry::NoDates, 0, "weeks", "2", "(-) (2) (-)", {}},
        {ProposedEntry::FixedZeroDays, 0, "weeks", "5", "(Days) (0) (-)", {"start"}},
        {ProposedEntry::FixedZeroDays, 0, "days", "0", "(Days) (0) (-)", {}},
        {ProposedEntry::FixedDays, 1, "date", "", "(Days) 1 (-)", {"start"}},
        {ProposedEntry::FixedDays, 1, "months", "3", "(Days) 3 (-)", {}},
        {ProposedEntry::FixedDays, 0, "", "", "(Days) 0 (-)", {"start"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.mode) + " from " + each.state + " " + each.count);
        DatesPage& shownPage = showPage();
        if (*each.state != 0)
            choose(shownPage.start.statePart(), stateNamed(each.state));
        if (*each.count != 0)
            type(shownPage.start.countPart(), each.count);
        // From another mode first: setting the mode a row has already changes nothing.
        shownPage.start.setMode(each.mode == ProposedEntry::Free ? ProposedEntry::NoDates : ProposedEntry::Free, 0);
        shownPage.start.setMode(each.mode == ProposedEntry::Free ? ProposedEntry::NoDates : ProposedEntry::Free, 0);
        if (each.mode == ProposedEntry::Free) {
            choose(shownPage.start.statePart(), stateNamed(each.state));
            if (*each.count != 0)
                type(shownPage.start.countPart(), each.count);
        }
        shownPage.reports.clear();
        shownPage.start.setMode(each.mode, each.defaultCount);
        EXPECT_EQ(shownPage.start.mode(), each.mode);
        EXPECT_EQ(shownPage.reports, each.reports);
        rewrite();
        EXPECT_EQ(shown(shownPage.start), each.expected);
        shownPage.start.setEnabled(false);
        std::istringstream parts(shown(shownPage.start));
        for (std::string part; parts >> part;)
            EXPECT_EQ(part.front(), '(') << part;
    }
}

TEST_F(ProposedEntries, NoDatesAndTheModesThatFixTheState)
{
    DatesPage& shownPage = showPage();
    ProposedEntry& end = shownPage.end;
    end.setNoDates(true);
    EXPECT_EQ(end.mode(), ProposedEntry::NoDates);
    end.setNoDates(false);
    EXPECT_EQ(end.mode(), ProposedEntry::Free);
    // Simple dates show the date alone, editable only while the entry is free.
    end.setSimpleDates(true);
    for (int mode : {ProposedEntry::FixedDays, ProposedEntry::FixedZeroDays})
        EXPECT_NE(failureOf([&] { end.setMode(mode, 0); }).find("!_simpleDates"), std::string::npos);
    EXPECT_EQ(end.mode(), ProposedEntry::Free);
    rewrite();
    EXPECT_EQ(shown(end), "-");
    end.setNoDates(true);
    rewrite();
    EXPECT_EQ(shown(end), "(-)");
}

// With simple dates the state follows the date: a typed date makes it `date`, a blank one clears
// it, and a blank date is then allowed.
TEST_F(ProposedEntries, SimpleDatesSetTheStateFromTheDate)
{
    DatesPage& shownPage = showPage();
    ProposedEntry& start = shownPage.start;
    start.setSimpleDates(true);
    rewrite();
    type(start.datePart(), "05/07/2021");
    EXPECT_TRUE(shownPage.sample.startType.is(CHOICE(ProposedType, date)));
    EXPECT_EQ(shownPage.reports, Lines{"start"});
    com::Clock fixed;
    ASSERT_TRUE(start.fixedDate(fixed));
    EXPECT_STREQ(fixed.dateText(), "05/07/2021");
    type(start.datePart(), "");
    EXPECT_TRUE(shownPage.sample.startType.isNull());
    EXPECT_EQ(shownPage.reports, (Lines{"start", "start empty"}));
    EXPECT_TRUE(shownPage.check());
    EXPECT_TRUE(shownPage.attention.empty());
}

// What a save keeps: the state with its count for a duration (the date is computed again when
// the row is shown), the date alone for `date`, nothing without a state.
TEST_F(ProposedEntries, ASaveKeepsWhatTheStateUses)
{
    DatesPage& shownPage = showPage();
    shownPage.base = baseOf(dateOf(1, 7, 2021));
    choose(shownPage.start.statePart(), CHOICE(ProposedType, weeks));
    type(shownPage.start.countPart(), "2");
    EXPECT_EQ(dateText(shownPage.sample.startDate), "15/07/2021");
    choose(shownPage.end.statePart(), CHOICE(ProposedType, date));
    type(shownPage.end.datePart(), "30/07/2021");
    shownPage.sample.endCount.storage().set(7);
    ASSERT_TRUE(shownPage.save());
    EXPECT_TRUE(shownPage.sample.startType.is(CHOICE(ProposedType, weeks)));
    EXPECT_EQ(shownPage.sample.startCount.storage().value(), 2);
    EXPECT_TRUE(shownPage.sample.startDate.isNull());
    EXPECT_TRUE(shownPage.sample.endCount.isNull());
    EXPECT_EQ(dateText(shownPage.sample.endDate), "30/07/2021");

    DatesPage& other = showPage([](DatesSample& sample) {
        sample.startCount.storage().set(3);
        sample.startDate.date().assign(dateOf(1, 2, 2021));
    });
    ASSERT_TRUE(other.save());
    EXPECT_TRUE(other.sample.startCount.isNull());
    EXPECT_TRUE(other.sample.startDate.isNull());
}

// A part that refuses its text gives nothing: no fixed date, no duration; a part the state needs
// may not be left blank.
TEST_F(ProposedEntries, RefusedOrMissingPartsGiveNothing)
{
    DatesPage& shownPage = showPage();
    ProposedEntry& start = shownPage.start;
    com::Clock fixed;
    ProposedDuration duration{42, true};
    EXPECT_FALSE(start.duration(duration));
    EXPECT_EQ(duration.count, 42);
    startOn("31/02/2021");
    EXPECT_FALSE(start.fixedDate(fixed));
    EXPECT_FALSE(start.duration(duration));
    type(start.datePart(), "");
    EXPECT_FALSE(shownPage.check());
    EXPECT_EQ(shownPage.attention, Lines{"Start Date cannot be left blank!"});

    shownPage.attention.clear();
    choose(start.statePart(), CHOICE(ProposedType, months));
    EXPECT_FALSE(shownPage.check());
    EXPECT_EQ(shownPage.attention, Lines{"Proposed Start Count cannot be left blank!"});
    type(start.countPart(), "12");
    ASSERT_TRUE(start.durationOf(&start.countPart(), duration));
    EXPECT_TRUE(duration.set);
    EXPECT_EQ(duration.count, 12);
    EXPECT_FALSE(start.durationOf(&start.datePart(), duration));
    EXPECT_FALSE(start.durationOf(&start, duration));

    // An end's count starts at 1: a count of 0 is refused and gives none.
    choose(shownPage.end.statePart(), CHOICE(ProposedType, days));
    type(shownPage.end.countPart(), "0");
    ASSERT_TRUE(shownPage.end.duration(duration));
    EXPECT_FALSE(duration.set);
    EXPECT_EQ(duration.count, 12);
    clearOptionalDuration(duration);
    EXPECT_EQ(duration.count, 0);
}

// Bulk values are copied, and rows cleared, as the editors do before they enable the row again.
TEST_F(ProposedEntries, CopyingSettingAndClearing)
{
    DatesPage& shownPage = showPage();
    ProposedEntry& start = shownPage.start;
    ProposedEntry& end = shownPage.end;
    const auto enabled = [](ProposedEntry& entry) {
        entry.setEnabled(true);
        return shown(entry);
    };
    choose(start.statePart(), CHOICE(ProposedType, months));
    type(start.countPart(), "6");
    end.copyFrom(start);
    EXPECT_EQ(enabled(end), "Months 6 (-)");
    startOn("02/08/2021");
    end.copyFrom(start);
    // The count comes too: only a save empties what the state does not use.
    EXPECT_EQ(enabled(end), "Date (6) 02/08/2021");

    // setFrom takes the part the state uses; the page then computes a duration's date anew (here
    // from no base: none).
    DatesSample values(*table);
    values.endType.setItem(CHOICE(ProposedType, weeks));
    values.endCount.storage().set(9);
    values.endDate.date().assign(dateOf(3, 3, 2023));
    start.setFrom(values.endType, values.endCount, values.endDate);
    EXPECT_EQ(enabled(start), "Weeks 9 (-)");
    values.endType.setItem(CHOICE(ProposedType, date));
    end.setFrom(values.endType, values.endCount, values.endDate);
    EXPECT_EQ(enabled(end), "Date (6) 03/03/2023");
    values.endType.setNull();
    end.setFrom(values.endType, values.endCount, values.endDate);
    EXPECT_EQ(enabled(end), "- (6) (03/03/2023)");

    start.clear();
    EXPECT_EQ(enabled(start), "- (-) (-)");
    EXPECT_TRUE(shownPage.sample.startType.isNull());
    EXPECT_TRUE(shownPage.sample.startCount.isNull());
    EXPECT_TRUE(shownPage.sample.startDate.isNull());
    OptionalDate copied;
    copyOptionalDate(copied, baseOf(dateOf(4, 4, 2024)));
    EXPECT_TRUE(copied.set);
    EXPECT_EQ(text(copied.date.toText()), "04/04/2024");
}

// A new row starts as "Did not start"; `attended` enables the hours, which must then be given and
// be at least one; the save keeps no hours for "Did not start" and 0 for "Zero Hours".
TEST_F(ProposedEntries, TheAttendanceDecidesTheHours)
{
    DatesPage& shownPage = showPage();
    AttendedEntry& attended = shownPage.attended;
    EXPECT_EQ(shown(attended), "Did not start (-)");
    choose(attended.attendancePart(), CHOICE(AttendedType, attended));
    EXPECT_EQ(shown(attended), "Attended -");
    EXPECT_EQ(shownPage.reports, Lines{"attended"});
    type(attended.hoursPart(), "0");
    EXPECT_FALSE(attended.hoursPart().validate(false));
    EXPECT_EQ(shownPage.attention, Lines{"Attended Hours must be between 1 and 9999"});
    // Attended hours are needed: a row is told attended by its hours alone when it is shown again.
    type(attended.hoursPart(), "");
    shownPage.attention.clear();
    EXPECT_FALSE(shownPage.check());
    EXPECT_EQ(shownPage.attention, Lines{"Attended Hours cannot be left blank!"});
    type(attended.hoursPart(), "12");
    ASSERT_TRUE(shownPage.save());
    EXPECT_EQ(shownPage.sample.hours.storage().value(), 12);

    struct Case {
        framework::ModelOfChoiceItem* attendance;
        bool hoursNull;
    } saves[] = {{CHOICE(AttendedType, zeroHours), false}, {CHOICE(AttendedType, didNotStart), true}};
    for (const Case& each : saves) {
        DatesPage& again = showPage();
        type(again.attended.hoursPart(), "5");
        choose(again.attended.attendancePart(), each.attendance);
        EXPECT_EQ(shown(again.attended), text(each.attendance->title()) + " (5)");
        ASSERT_TRUE(again.save());
        EXPECT_EQ(again.sample.hours.isNull(), each.hoursNull);
        if (!each.hoursNull) {
            EXPECT_EQ(again.sample.hours.storage().value(), 0);
        }
    }
}

// A row saved without an attendance takes it from its hours; hours of -1 are never shown.
TEST_F(ProposedEntries, AMissingAttendanceIsDerivedFromTheHours)
{
    struct Case {
        framework::ModelOfChoiceItem* attendance;
        int hours;
        const char* expected;
    } cases[] = {
        {nullptr, 0, "Zero Hours (-)"},
        {nullptr, 12, "Attended 12"},
        {nullptr, -1, "Attended -"},
        {CHOICE(AttendedType, attended), -1, "Attended -"},
        {CHOICE(AttendedType, didNotStart), 0, "Did not start (0)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.hours));
        DatesPage& shownPage = showPage([&each](DatesSample& sample) {
            sample.attended.setItem(each.attendance);
            sample.hours.storage().set(each.hours);
        });
        EXPECT_EQ(shown(shownPage.attended), each.expected);
    }
}

TEST_F(ProposedEntries, AttendancesCopySetAndClear)
{
    DatesPage& shownPage = showPage();
    AttendedEntry& attended = shownPage.attended;
    DatesSample values(*table);
    values.attended.setItem(CHOICE(AttendedType, zeroHours));
    values.hours.storage().set(8);
    attended.setFrom(values.attended, values.hours);
    EXPECT_EQ(shown(attended), "Zero Hours (-)");
    values.attended.setItem(CHOICE(AttendedType, attended));
    attended.setFrom(values.attended, values.hours);
    attended.setEnabled(true);
    EXPECT_EQ(shown(attended), "Attended 8");
    attended.setEnabled(false);
    EXPECT_EQ(shown(attended), "(Attended) (8)");
    attended.clear();
    EXPECT_TRUE(shownPage.sample.attended.isNull());
    EXPECT_TRUE(shownPage.sample.hours.isNull());
    values.attended.setItem(CHOICE(AttendedType, didNotStart));
    values.hours.setNull();
    AttendedEntry source(shownPage, values.attended, values.hours);
    attended.copyFrom(source);
    EXPECT_TRUE(shownPage.sample.attended.is(CHOICE(AttendedType, didNotStart)));
}

}  // namespace
