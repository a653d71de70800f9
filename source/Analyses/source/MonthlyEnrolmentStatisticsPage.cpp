/*
 * Builds a workbook of one year's enrolment movements, month by month, and opens it. writeWorkbook
 * reads the enrolments that commenced before the year's end and were not completed before its
 * start, gathers them by course, and afterwards reads the events of those with suspensions.
 * countSuspensions and addSuspension book these straight into the overall totals, to which the
 * course counts are then added. The sheet is written last, from the finished totals, and its
 * closing row derives the active enrolments from the opening count, the monthly differences and
 * the suspended.
 */
#include "Analyses/MonthlyEnrolmentStatisticsPage.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "shell/FrameworkApplication.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace monthly {

namespace c = schema::column;

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison Before = 3;
// January to December are 1 to 12; 13 is the row's total.
constexpr int Total = 13;
using Row = std::int32_t[Total + 1];

// Holds one course's counts and, with the same layout, the totals over all courses. In a row, slot
// 0 stays zero and add keeps slot Total in step. suspendedAtEnd differs: it is a level at the end
// of a month, so its Total slot is never filled. The three suspension rows are filled in totals
// alone and stay zero in the courses.
struct Course {
    std::int32_t key = 0;
    com::String code;
    com::String name;
    // Enrolments already running when the year begins: the starting level for the active count.
    std::int32_t opening = 0;
    Row commenced = {};
    Row successful = {};
    Row unsuccessful = {};
    Row cancelled = {};
    Row suspended = {};
    Row suspendedAtEnd = {};
    Row resumedOrCancelled = {};
};

// Counts one happening in its month and in the row's total at once. The month must lie within 1 to
// 12, as 13 would raise the total twice.
void add(Row& row, int month)
{
    ++row[month];
    ++row[Total];
}

// The enrolments with their course and the number of their suspension events.
class Enrolments : public fabrication::Query {
public:
    // Sets no condition itself: writeWorkbook limits it to suspension events, and without that the
    // count would take in other events too. type is declared before count because members are
    // built in order of declaration and count is handed type.
    class Events : public fabrication::SubQuery {
    public:
        explicit Events(fabrication::ValueContainer& enrolments)
            : SubQuery(enrolments, c::Event_enrolment), type(*this, c::Event_type), count(*this, type)
        {}
        fabrication::ChoiceValue type;
        fabrication::CountOf count;
    };
    Enrolments()
        : Query(schema::table::Enrolment), commencement(*this, c::Enrolment_commencementDate),
          completion(*this, c::Enrolment_completionDate), status(*this, c::Enrolment_status),
          course(*this, c::Enrolment_course), events(*this)
    {}
    fabrication::DateValue commencement;
    fabrication::DateValue completion;
    fabrication::ChoiceValue status;
    CourseRefer course;
    Events events;
};

class Events : public fabrication::Query {
public:
    Events()
        : Query(schema::table::Event), enrolment(*this, c::Event_enrolment), date(*this, c::Event_date),
          type(*this, c::Event_type), order(*this), _date(order, date)
    {}
    fabrication::ReferValue enrolment;
    fabrication::DateValue date;
    fabrication::ChoiceValue type;
    fabrication::Sort order;

private:
    fabrication::SortBy _date;
};

// One suspension from its start to its end (none while still suspended), in the year.
void addSuspension(Course& totals, int year, const odbc::Date& start, const odbc::Date* end)
{
    if (start.year() > year)
        return;
    // A suspension carried in from an earlier year fills the months from January but is not
    // counted as new in suspended.
    int first = 1;
    if (start.year() == year) {
        first = start.month();
        add(totals.suspended, first);
    }
    int last = 12;
    if (end != nullptr) {
        if (end->year() < year)
            return;
        if (end->year() == year) {
            add(totals.resumedOrCancelled, end->month());
            // The month of the end is no longer suspended at its close. March to June gives months
            // 3, 4 and 5; a start and end both in March gives last = 2, so the loop does not run.
            // No end, or one in a later year, leaves last at 12.
            last = end->month() - 1;
        }
    }
    for (int month = first; month <= last; ++month)
        ++totals.suspendedAtEnd[month];
}

// The suspensions of one enrolment: from a suspension event to the next event of another kind,
// further suspension events within it passed over.
void countSuspensions(Course& totals, int year, std::int32_t enrolment)
{
    namespace i = schema::item;
    // Walks the events by date with one flag as state. Suspended in March, suspended again in
    // April and resumed in June gives one suspension from March to June. The types listed besides
    // the suspension are those that can end one; leaving one out would let a suspension run on
    // past it.
    Events events;
    events.Where::clear();
    events.addReferEquals(events.enrolment, enrolment);
    events.addChoiceIn7(events.type, i::EventType_suspendEnrolment, i::EventType_resumeEnrolment, i::EventType_training,
                        i::EventType_attendance, i::EventType_cancelled, i::EventType_completeSuccessfully,
                        i::EventType_completeUnsuccessfully);
    events.selectSorted(&events.order);
    fabrication::QueryClosing closing(events);
    bool suspended = false;
    odbc::Date start;
    while (events.fetch()) {
        const bool suspends = events.type.is(i::EventType_suspendEnrolment);
        if (!suspended) {
            if (suspends) {
                start.assign(events.date.storage());
                suspended = true;
            }
            continue;
        }
        if (suspends)
            continue;
        addSuspension(totals, year, start, &events.date.storage());
        suspended = false;
    }
    // No ending event was found, so the suspension fills the months through December, even those
    // still to come in a current year.
    if (suspended)
        addSuspension(totals, year, start, nullptr);
}

void writeSection(excel::ExcelWriter& book, const char* title, Row Course::*row, const std::vector<Course*>& courses,
                  const Course& totals)
{
    // row is a pointer to member: it picks the same table out of each course and out of totals, so
    // one function serves all the sections listed by course. The last loop runs on to Total
    // because slot 13 directly follows December.
    book.newRow();
    book.nextSubtitleRow();
    book.writeString(com::String(title));
    for (int month = 1; month <= 12; ++month)
        book.writeSubtitleCentred(com::String(com::monthAbbreviation(month)));
    book.writeSubtitleCentred(com::String("Total"));
    for (const Course* course : courses) {
        book.newRow();
        book.writeTwoStrings(course->code, course->name);
        for (int month = 1; month <= 12; ++month)
            book.writeIntegerCentred((course->*row)[month]);
        book.writeIntegerHeadingCentred((course->*row)[Total]);
    }
    book.nextHeadingRow();
    book.writeHeadingRight(com::String("Total:"));
    for (int month = 1; month <= Total; ++month)
        book.writeIntegerHeadingCentred((totals.*row)[month]);
}

std::int32_t difference(const Course& totals, int month)
{
    // Holds for Total as well as for a month, since add fills slot 13 in all four rows. 10
    // commenced, 4 successful, 1 unsuccessful and 2 cancelled give 3.
    return totals.commenced[month] - totals.successful[month] - totals.unsuccessful[month] - totals.cancelled[month];
}

}  // namespace monthly

MonthlyEnrolmentStatisticsThread* MonthlyEnrolmentStatisticsThread::create(qv::Page* page, com::Progress* progress,
                                                                           int year)
{
    auto* thread = com::autorelease(new MonthlyEnrolmentStatisticsThread(page, year));
    thread->setProgress(progress);
    return thread;
}

int32_t MonthlyEnrolmentStatisticsThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    openWritten(writeWorkbook(progress, _year));
    return 0;
}

file::Path MonthlyEnrolmentStatisticsThread::writeWorkbook(com::Progress* progress, int asked)
{
    using namespace monthly;
    namespace i = schema::item;
    com::AutoreleaseScope scope;
    com::Calendar day;
    day.setToday();
    // Year 0 asks for the current year.
    const int year = asked != 0 ? asked : day.year;
    day.setYear(year);
    day.setDay(1);
    day.setMonth(1);
    const com::Clock yearStart(day);
    // The first day of the following year, used below as an excluded bound, so that 31 December
    // still belongs to the year.
    day.setYear(year + 1);
    const com::Clock yearEnd(day);

    // courses below keeps pointers to these entries; a std::map leaves its elements in place, so
    // they stay valid while others are added.
    std::map<std::int32_t, Course> byKey;
    Course totals;
    std::vector<std::int32_t> withSuspensions;
    {
        Enrolments rows;
        rows.events.Where::clear();
        rows.events.addChoiceEquals(rows.events.type, i::EventType_suspendEnrolment);
        rows.Where::clear();
        rows.addChoiceIn5(rows.status, i::EnrolmentStatus_training, i::EnrolmentStatus_suspended,
                          i::EnrolmentStatus_cancelled, i::EnrolmentStatus_completedUnsuccessfully,
                          i::EnrolmentStatus_completedSuccessfully);
        rows.addDateCompare(rows.commencement, Before, yearEnd);
        // Either of the two is enough, as no row can meet both: no completion date, or one from
        // the start of the year on.
        rows.Where::open(false);
        rows.addNull(rows.completion);
        rows.addDateCompare(rows.completion, AtLeast, yearStart);
        rows.Where::close();
        RowCount counting(progress, "Record", 1);
        rows.select();
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            counting.next();
            Course& course = byKey[rows.course.identity()];
            if (course.code.isNull() || course.key == 0) {
                course.key = rows.course.identity();
                course.code = rows.course.identifier.displayText();
                course.name = rows.course.name.displayText();
            }
            const odbc::Date& commenced = rows.commencement.storage();
            // The query has cut off later commencements, so one that is not earlier falls in the
            // year and its month is enough.
            if (commenced.year() < year)
                ++course.opening;
            else
                add(course.commenced, commenced.month());
            const odbc::Date& completed = rows.completion.storage();
            // A completion in a later year is passed over, which leaves the enrolment active
            // through December. Earlier years are cut off by the query, so this comes down to the
            // year itself.
            if (!completed.isNull() && completed.year() <= year) {
                if (rows.status.is(i::EnrolmentStatus_completedSuccessfully))
                    add(course.successful, completed.month());
                else if (rows.status.is(i::EnrolmentStatus_completedUnsuccessfully))
                    add(course.unsuccessful, completed.month());
                else if (rows.status.is(i::EnrolmentStatus_cancelled))
                    add(course.cancelled, completed.month());
            }
            if (rows.events.count.storage().value() > 0)
                withSuspensions.push_back(rows.identity());
        }
    }
    // The events are read once the enrolments are: one statement open at a time.
    for (std::int32_t enrolment : withSuspensions)
        countSuspensions(totals, year, enrolment);

    // By code, equal codes in the order met.
    std::vector<Course*> courses;
    for (auto& [key, course] : byKey)
        courses.push_back(&course);
    std::stable_sort(courses.begin(), courses.end(),
                     [](const Course* a, const Course* b) { return a->code.compareTo(b->code) < 0; });
    // The suspension rows are not summed here, because countSuspensions has already put them into
    // totals.
    for (const Course* course : courses) {
        totals.opening += course->opening;
        for (int month = 0; month <= Total; ++month) {
            totals.commenced[month] += course->commenced[month];
            totals.successful[month] += course->successful[month];
            totals.unsuccessful[month] += course->unsuccessful[month];
            totals.cancelled[month] += course->cancelled[month];
        }
    }

    file::Path path;
    framework::FrameworkApplication::singleton()->temporaryFilePath(path,
                                                                    com::String("Monthly Enrolment Statistics.xls"));
    excel::ExcelWriter book;
    book.beginBook();
    book.addSheet(com::String::formatted("%d", year));
    book.setColumnWidthAt(0, 40);
    for (int column = 1; column <= 13; ++column)
        book.setColumnWidthAt(column, 10);
    book.nextTitleRow();
    book.writeFormat("Monthly Enrolment Statistics %d", year);
    writeSection(book, "Commenced", &Course::commenced, courses, totals);
    writeSection(book, "Successful", &Course::successful, courses, totals);
    if (totals.unsuccessful[Total] > 0)
        writeSection(book, "Unsuccessful", &Course::unsuccessful, courses, totals);
    writeSection(book, "Cancelled", &Course::cancelled, courses, totals);

    book.newRow();
    book.newRow();
    book.writeSubtitle(com::String("Difference for Month:"));
    for (int month = 1; month <= Total; ++month)
        book.writeIntegerSubtitle(difference(totals, month));

    if (totals.suspended[Total] > 0 || totals.suspendedAtEnd[1] > 0) {
        const auto counts = [&book](const Row& row) {
            for (int month = 1; month <= 12; ++month)
                book.writeIntegerCentred(row[month]);
            book.writeIntegerHeadingCentred(row[Total]);
        };
        book.newRow();
        book.newRow();
        book.writeHeading(com::String("Suspended:"));
        counts(totals.suspended);
        book.newRow();
        book.writeHeading(com::String("Resumed or Cancelled:"));
        counts(totals.resumedOrCancelled);
        book.newRow();
        book.writeSubtitle(com::String("Suspended at end of Month:"));
        for (int month = 1; month <= 12; ++month)
            book.writeIntegerSubtitle(totals.suspendedAtEnd[month]);
        // Levels cannot be added up over the months, so the Total column repeats December.
        book.writeIntegerSubtitle(totals.suspendedAtEnd[12]);
    }

    book.newRow();
    book.newRow();
    book.writeSubtitle(com::String("Active at end of Month:"));
    // running is the level before suspensions. The suspended are taken off a separate figure,
    // because suspendedAtEnd is itself a level and would otherwise be subtracted again in the next
    // month. Opening 50, differences 3 and -2, suspended 4 and 5: running is 53, then 51, and 49
    // and 46 are written. december keeps the last month's figure for the Total column.
    std::int32_t running = totals.opening, december = 0;
    for (int month = 1; month <= 12; ++month) {
        running += difference(totals, month);
        december = running - totals.suspendedAtEnd[month];
        book.writeIntegerSubtitle(december);
    }
    book.writeIntegerSubtitle(december);
    book.saveAs(path);
    return path;
}

MonthlyEnrolmentStatisticsPage* MonthlyEnrolmentStatisticsPage::create(int year)
{
    return com::autorelease(new MonthlyEnrolmentStatisticsPage(year));
}

MonthlyEnrolmentStatisticsPage::MonthlyEnrolmentStatisticsPage(int year)
    : WorkbookReportPage(com::String(MonthlyEnrolmentStatisticsThread::Title)), _year(year)
{}
