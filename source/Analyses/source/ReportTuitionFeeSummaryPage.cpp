/*
 * Writes a workbook of invoiced tuition fees, for last year or from the start of this year on,
 * with the hours, rate and fee on each line. An installation setting picks the layout: the full
 * one gives every invoice its own line with address and funding, while the compact one lets two
 * courses share a line when day, student and rate agree. The rows must arrive sorted so that those
 * which can share a line are neighbours. A line stays open across fetches, because its hours are
 * known only when the next line starts or the rows run out; finish then writes its closing cells.
 */
#include "Analyses/ReportTuitionFeeSummaryPage.h"

#include <cstdint>
#include <limits>

#include "Application/Installation.h"
#include "Shared/WorkbookTableWriter.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comState.h"

namespace tuition {

constexpr fabrication::Comparison AtLeast = 2;
// Leaves out the day compared with, where AtLeast includes it. Together they bound a year so that
// each 1 January belongs to one year only.
constexpr fabrication::Comparison Before = 3;

// The invoice events with their invoice, and the enrolment's course, default funding's type,
// concession and student with the person's names and postal address.
class Invoices : public fabrication::Query {
public:
    class Person : public fabrication::ReferValue {
    public:
        explicit Person(fabrication::ValueContainer& student)
            : ReferValue(student, schema::column::Student_person), name(*this, schema::column::Person_name),
              postal(*this, schema::column::Person_postalAddress)
        {}
        fabrication::NamesValue name;
        // Written in the full layout only.
        fabrication::AddressValue postal;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& enrolment)
            : ReferValue(enrolment, schema::column::Enrolment_student),
              identifier(*this, schema::column::Student_identifier), person(*this)
        {}
        fabrication::IdentifierValue identifier;
        Person person;
    };
    class FundingType : public fabrication::ReferValue {
    public:
        explicit FundingType(fabrication::ValueContainer& funding)
            : ReferValue(funding, schema::column::Funding_type), name(*this, schema::column::FundingType_name)
        {}
        fabrication::StringValue name;
    };
    // A step on the way from the enrolment to the name of its default funding's type.
    class Funding : public fabrication::ReferValue {
    public:
        explicit Funding(fabrication::ValueContainer& enrolment)
            : ReferValue(enrolment, schema::column::Enrolment_defaultFunding), type(*this)
        {}
        FundingType type;
    };
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& events)
            : ReferValue(events, schema::column::Event_enrolment), course(*this, schema::column::Enrolment_course),
              defaultFunding(*this), defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
              student(*this)
        {}
        CourseRefer course;
        Funding defaultFunding;
        fabrication::ClassificationValue defaultConcessionType;
        Student student;
    };
    // Joined from the other side: the invoice holds the reference to the event, whereas the
    // enrolment is reached through a column of the event itself.
    class Invoice : public fabrication::ReverseValue {
    public:
        explicit Invoice(fabrication::ValueContainer& events)
            : ReverseValue(events, schema::column::Invoice_event),
              tuitionFeeHours(*this, schema::column::Invoice_tuitionFeeHours),
              tuitionFeeRate(*this, schema::column::Invoice_tuitionFeeRate)
        {}
        fabrication::NumberValue tuitionFeeHours;
        fabrication::MoneyValue tuitionFeeRate;
    };

    // Sets up columns and sort keys but no conditions; writeWorkbook adds the year and the event
    // type.
    Invoices()
        : Query(schema::table::Event), date(*this, schema::column::Event_date), enrolment(*this), invoice(*this),
          type(*this, schema::column::Event_type), order(*this), _date(order, date),
          _student(order, enrolment.student.identifier), _rate(order, invoice.tuitionFeeRate),
          _course(order, enrolment.course.identifier)
    {}
    fabrication::DateValue date;
    Enrolment enrolment;
    Invoice invoice;
    fabrication::ChoiceValue type;
    fabrication::Sort order;

private:
    // Date, student and rate come before the course because the merge in writeWorkbook compares a
    // row with the open line only. With the course ahead of them, rows that belong together could
    // arrive apart and end up on separate lines.
    fabrication::SortBy _date;
    fabrication::SortBy _student;
    fabrication::SortBy _rate;
    fabrication::SortBy _course;
};

// 1 January of the year so many years before today's.
com::Clock newYear(int yearsBack)
{
    com::Calendar day;
    day.setToday();
    // Day and month are set before the year, so the year changes on 1 January, a date every year
    // has; starting from 29 February, that day might not exist in the new year. Run in 2024,
    // newYear(1) gives 1 January 2023.
    day.setDay(1);
    day.setMonth(1);
    day.setYear(day.year - yearsBack);
    return com::Clock(day);
}

// The line being written: its day, student and rate, the hours so far and how many courses.
struct Line {
    // False until the first record, so finish writes nothing before the first line or for a report
    // without rows.
    bool open = false;
    std::int32_t day = 0;
    // Holds 0 when the enrolment has no student.
    std::int32_t student = 0;
    std::int32_t rate = 0;
    // Adds up the 32-bit hours of the line's courses in 64 bits, so that the sum cannot wrap
    // before finish checks it.
    std::int64_t hours = 0;
    int courses = 0;
    // This and the day's text serve the failure message only. They are copied here because the
    // query has moved on to another record by the time finish runs.
    com::String studentName;
    com::String dayText;
};

// The line's hours, rate and fee, after an empty pair for a course it lacks.
void finish(WorkbookTableWriter& writer, const Line& line, int perLine)
{
    if (!line.open)
        return;
    // At most one pair can be lacking, as a line starts with one course and perLine is 1 or 2.
    // Skipping its code and name cells keeps hours, rate and fee under their captions.
    if (line.courses < perLine)
        writer.skip(2);
    // The fee is the hours times the rate in cents, worked out in 64 bits: beyond a money cell it
    // is refused rather than written wrong.
    const std::int64_t fee = line.hours * line.rate;
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    // For example, 120 hours at 250 cents make 30000 and pass, while 50000 hours at 50000 cents
    // make 2500000000, above the limit of 2147483647, and stop the report. The check has to come
    // before the casts to 32 bits below.
    if (line.hours > most || fee > most || fee < -most) {
        e::Failure failure("The tuition fee is more than a money cell holds");
        failure.add(" - Student: %s", line.studentName.cString());
        failure.add(" - Date: %s", line.dayText.cString());
        throw failure;
    }
    writer.count(static_cast<std::int32_t>(line.hours));
    writer.money(line.rate);
    writer.money(static_cast<std::int32_t>(fee));
}

}  // namespace tuition

ReportTuitionFeeSummaryThread* ReportTuitionFeeSummaryThread::create(qv::Page* page, com::Progress* progress,
                                                                     bool lastYear)
{
    auto* thread = com::autorelease(new ReportTuitionFeeSummaryThread(page, lastYear));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportTuitionFeeSummaryThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    // The choice of year was fixed when the thread was created, since run is handed nothing but
    // the progress.
    openWritten(writeWorkbook(progress, _lastYear));
    return 0;
}

file::Path ReportTuitionFeeSummaryThread::writeWorkbook(com::Progress* progress, bool lastYear)
{
    com::AutoreleaseScope scope;
    file::Path written;
    // Read once, so the captions, the cells and the number of courses to a line follow the same
    // layout for the whole run.
    const bool compact = Installation::tuitionFeeSummaryCompact();
    const int perLine = compact ? 2 : 1;
    WorkbookTableWriter writer(
        written, {.dated = nullptr, .gap = false, .rows = "Tuition Fee Summary", .spaceUnderTitle = true});
    writer.begin(com::String(Title));
    if (compact) {
        // The second Code and Course pair stays empty on a line with a single course.
        const WorkbookTableWriter::Caption captions[] = {
            {"Date", 10},       {"Identifier", 10},      {"Student", 20},
            {"Code", 10},       {"Course", 40},          {"Code", 10},
            {"Course", 40},     {"Scheduled Hours", 10}, {"Tuition Fee Rate", 10},
            {"Tuition Fee", 10}};
        writer.captions(captions);
    } else {
        // The address, funding type and concession type columns exist in this layout only; the
        // branches for it in the loop below must write their cells in this order.
        const WorkbookTableWriter::Caption captions[] = {{"Date", 10},
                                                         {"Identifier", 10},
                                                         {"Student", 20},
                                                         {"Address 1", 20},
                                                         {"Address 2", 20},
                                                         {"Suburb", 20},
                                                         {"State", 10},
                                                         {"Postcode", 10},
                                                         {"Code", 10},
                                                         {"Course", 40},
                                                         {"Funding Type", 20},
                                                         {"Concession Type", 10},
                                                         {"Scheduled Hours", 10},
                                                         {"Tuition Fee Rate", 10},
                                                         {"Tuition Fee", 10}};
        writer.captions(captions);
    }
    {
        tuition::Invoices rows;
        rows.Where::clear();
        // Last year needs both bounds: run in 2024, it takes 1 January 2023 up to but not
        // including 1 January 2024.
        if (lastYear) {
            rows.addDateCompare(rows.date, tuition::AtLeast, tuition::newYear(1));
            rows.addDateCompare(rows.date, tuition::Before, tuition::newYear(0));
        } else {
            // No upper bound: an invoice dated ahead counts in this year's.
            rows.addDateCompare(rows.date, tuition::AtLeast, tuition::newYear(0));
        }
        // The query reads the event table, so the type has to be narrowed to invoices here.
        rows.addChoiceEquals(rows.type, schema::item::EventType_invoice);
        // One statement for the report: the rows are not counted first, so the step's total grows
        // as they come.
        RowCount counting(progress, "Invoice", 1);
        rows.selectSorted(&rows.order);
        fabrication::QueryClosing closing(rows);
        // Lives outside the loop, as it carries the open line from one record to the next.
        tuition::Line line;
        while (rows.fetch()) {
            com::AutoreleaseScope row;
            counting.next();
            tuition::Invoices::Enrolment& enrolment = rows.enrolment;
            const std::int32_t day = rows.date.storage().dayNumber();
            // Events without a student all compare as student 0, so two of them can share a line
            // when day and rate agree.
            const std::int32_t student = enrolment.student.isNull() ? 0 : enrolment.student.identity();
            const std::int32_t rate = rows.invoice.tuitionFeeRate.storage().value();
            const std::int32_t hours = rows.invoice.tuitionFeeHours.storage().value();
            // In the compact layout, three rows of 20, 30 and 10 hours with the same day, student
            // and rate give one line of 50 hours and a second of 10, as the first is full after
            // two courses. In the full layout an open line already has its one course, so this
            // never holds and every row starts a line.
            if (line.open && line.courses < perLine && line.day == day && line.student == student &&
                line.rate == rate) {
                // These cells go on in the open row straight after the first course, which works
                // because the closing cells are held back until finish.
                writer.text(enrolment.course.identifier.displayText());
                writer.text(enrolment.course.name.displayText());
                line.hours += hours;
                ++line.courses;
                continue;
            }
            // The previous line needs its closing cells before a new row begins. On the first
            // record no line is open and this does nothing.
            tuition::finish(writer, line, perLine);
            writer.row(rows.identity());
            writer.date(rows.date.storage().clock());
            writer.text(enrolment.student.identifier.displayText());
            // The names as one cell of runs, the surname in the second run's font.
            enrolment.student.person.name.write(writer.book());
            if (!compact) {
                fabrication::AddressValue& postal = enrolment.student.person.postal;
                writer.text(postal.street1.displayText());
                writer.text(postal.street2.displayText());
                writer.text(postal.suburb.displayText());
                // A null state still gets a cell, so that the postcode stays in its own column.
                writer.text(com::String(postal.state.isNull() ? "" : postal.state.get().code()));
                writer.text(postal.postcode.displayText());
            }
            writer.text(enrolment.course.identifier.displayText());
            writer.text(enrolment.course.name.displayText());
            if (!compact) {
                writer.text(enrolment.defaultFunding.type.name.displayText());
                writer.text(enrolment.defaultConcessionType.code());
            }
            // Replaces the whole line, so no hours or course count carry over from the one just
            // finished.
            line = {.open = true,
                    .day = day,
                    .student = student,
                    .rate = rate,
                    .hours = hours,
                    .courses = 1,
                    .studentName = enrolment.student.person.name.surnameFirst(),
                    .dayText = com::String(rows.date.storage().clock().dateText())};
        }
        // No further record comes to close the last line; without this call it would lack its
        // hours, rate and fee.
        tuition::finish(writer, line, perLine);
    }
    writer.end();
    return written;
}

ReportTuitionFeeSummaryPage* ReportTuitionFeeSummaryPage::create(bool lastYear)
{
    return com::autorelease(new ReportTuitionFeeSummaryPage(lastYear));
}

ReportTuitionFeeSummaryPage* ReportTuitionFeeSummaryPage::createForYear(int year)
{
    com::Calendar today;
    today.setToday();
    // Any year before this one selects last year's report, however far back it lies; 0, this year
    // and later years select the current one. In 2024, both 2023 and 2019 give last year's, while
    // 0 and 2025 give this year's.
    return create(year != 0 && year < today.year);
}

ReportTuitionFeeSummaryPage::ReportTuitionFeeSummaryPage(bool lastYear)
    : WorkbookReportPage(com::String(ReportTuitionFeeSummaryThread::Title)), _lastYear(lastYear)
{}
