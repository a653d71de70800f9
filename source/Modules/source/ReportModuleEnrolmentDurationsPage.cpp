/*
 * Reports, for one course, how long its competent module enrolments took, as a workbook with a
 * sheet of months and a sheet of weeks. A process first lets the user select the course, then
 * shows the progress page, which starts the thread. The thread looks the course up, counts the
 * enrolments into one row of buckets per module, and only then writes both sheets from those same
 * rows. The course travels as a shared identity object whose number is read when the thread is
 * made, not when the page is created.
 */
#include "Modules/ReportModuleEnrolmentDurationsPage.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Courses/CoursesPages.h"
#include "EnrolmentCourse.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

namespace durations {

constexpr const char* FileName = "Module Enrolment Durations.xls";

// The course's code and name, by its identity.
class CourseRow : public fabrication::Query {
public:
    CourseRow()
        : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
          name(*this, schema::column::Course_name)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

// The assessed module enrolments of one course with a competent outcome, by module code. Both
// actual dates are required: a row without one has no duration to count.
class AssessedRows : public fabrication::Query {
public:
    // The code and name hang on this reference, not on the query, so they are read from the module
    // the enrolment points to.
    class Module : public fabrication::ReferValue {
    public:
        explicit Module(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_module),
              identifier(*this, schema::column::Module_identifier), name(*this, schema::column::Module_name)
        {}
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
    };
    class Mark : public fabrication::ReferValue {
    public:
        explicit Mark(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_mark), outcome(*this, schema::column::Mark_outcome)
        {}
        fabrication::ClassificationValue outcome;
    };

    // All the conditions are added here, so a caller has only to count or select. Fields come
    // before the sort, and the sort before its term, because the term is built from both.
    explicit AssessedRows(std::int32_t course)
        : Query(schema::table::ModuleEnrolment), enrolment(*this), module(*this),
          actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
          status(*this, schema::column::ModuleEnrolment_status), mark(*this),
          byModule(*this, com::String("{Module.identifier}"), com::Atom::intern("identifier")),
          _moduleTerm(byModule, module.identifier)
    {
        addReferEquals(enrolment.course, course);
        addChoiceEquals(status, schema::item::ModuleEnrolmentStatus_assessed);
        // The terms up to close() are alternatives, so an outcome of 20 or 30 passes; joined as
        // the outer conditions are, no row could match, since a mark has one outcome.
        Where::open(false);
        addClassificationEquals(mark.outcome, com::String("20"));
        addClassificationEquals(mark.outcome, com::String("30"));
        Where::close();
        addNotNull(actualStartDate);
        addNotNull(actualEndDate);
    }
    modulereports::EnrolmentCourse enrolment;
    Module module;
    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::ChoiceValue status;
    Mark mark;
    fabrication::Sort byModule;

private:
    fabrication::SortBy _moduleTerm;
};

// The date must not be null here; the query's two not-null conditions see to that for its rows.
com::Calendar calendarOf(const fabrication::DateValue& date)
{
    com::Calendar calendar;
    date.storage().toCalendar(calendar);
    return calendar;
}

// A bucket's share of its row; a row of no counted module enrolment has no shares.
void writeShare(excel::ExcelWriter& writer, std::int32_t count, std::int32_t total)
{
    // Guards the division: with a total of 0 the cell is skipped but still takes its place, so
    // later cells stay under their headings.
    if (total == 0)
        writer.skipCell();
    else
        writer.writePercentTwoPlaces(com::percentOf(count, total));
}

}  // namespace durations

// ---- The thread ---------------------------------------------------------------------------------

ReportModuleEnrolmentDurationsThread*
ReportModuleEnrolmentDurationsThread::create(qv::Page* page, com::Progress* progress, std::int32_t course)
{
    auto* thread = com::autorelease(new ReportModuleEnrolmentDurationsThread(page, course));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportModuleEnrolmentDurationsThread::run(com::Progress* progress)
{
    progress->setCaption(com::String("Module Enrolment Durations"));
    openWritten(writeWorkbook(progress));
    return 0;
}

// Finds the module's row or adds one at the end, and returns its index, which stays valid when the
// list grows, as a reference might not. The identity alone decides; code and name are taken from
// the first enrolment met. As collect() reads by module code, the rows come out in that order too.
size_t ReportModuleEnrolmentDurationsThread::moduleRow(std::int32_t module, const com::String& code,
                                                       const com::String& name)
{
    for (size_t at = 0; at < _modules.size(); ++at)
        if (_modules[at].module == module)
            return at;
    ModuleRow& row = _modules.emplace_back();
    row.module = module;
    row.code = code;
    row.name = name;
    return _modules.size() - 1;
}

// Counts one enrolment twice, once by weeks and once by months, but adds it to the total once. The
// week buckets with weeksLonger, and the month buckets with monthsLonger, therefore each add up to
// the same total. A duration of 5 weeks and 1 month raises weeks[5] and months[1], provided both
// lie below the limits.
void ReportModuleEnrolmentDurationsThread::countDuration(size_t row, int weeks, int months)
{
    // A negative difference in either unit drops the enrolment altogether, before anything is
    // counted; it would otherwise index in front of the arrays, and counting only one unit would
    // upset the shared total.
    if (weeks < 0 || months < 0)
        return;
    ModuleRow& counted = _modules.at(row);
    // The arrays end at Weeks - 1 and Months - 1, so a duration equal to the limit already belongs
    // to the longer bucket.
    if (weeks < Weeks)
        ++counted.weeks[weeks];
    else
        ++counted.weeksLonger;
    if (months < Months)
        ++counted.months[months];
    else
        ++counted.monthsLonger;
    ++counted.total;
}

// Adds to whatever _modules already holds, so writeWorkbook empties it first.
void ReportModuleEnrolmentDurationsThread::collect(com::Progress* progress)
{
    odbc::Command* reading = Application::singleton()->queryCommand();
    durations::AssessedRows rows(_course);
    // The count runs on the same command as the select below and must come before it.
    RowCount counting(progress, "Module Enrolment", rows.countOn(reading));
    rows.selectUsing(reading, &rows.byModule, nullptr, 0, 0);
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        counting.next();
        const com::Calendar start = durations::calendarOf(rows.actualStartDate);
        const com::Calendar end = durations::calendarOf(rows.actualEndDate);
        const size_t row =
            moduleRow(rows.module.identity(), rows.module.identifier.displayText(), rows.module.name.displayText());
        // The two differences are taken separately from the dates; months are not worked out from
        // weeks.
        countDuration(row, start.weeksUntil(end), start.monthsUntil(end));
    }
}

// Writes either sheet from the same rows; the flag picks the title, the number of buckets and the
// array, and these must agree or the shares would slip away from their headings.
void ReportModuleEnrolmentDurationsThread::writeSheet(excel::ExcelWriter& writer, bool months, const com::String& code,
                                                      const com::String& name)
{
    writer.addSheet(com::String(months ? "Months" : "Weeks"));
    writer.nextTitleRow();
    writer.writeString(
        com::String(months ? "Module Enrolment Durations (Months)" : "Module Enrolment Durations (Weeks)"));
    writer.newRow();
    writer.writeString(code);
    writer.writeString(name);
    writer.newRow();
    writer.nextHeadingRow();
    writer.writeHeading(com::String("Code"));
    writer.setColumnWidth(10);
    writer.writeHeading(com::String("Module"));
    writer.setColumnWidth(30);
    const int buckets = months ? Months : Weeks;
    // Headings start at 1 while the arrays start at 0, so a difference of 0 stands under 1, and
    // one of 5 weeks under 6.
    for (int bucket = 1; bucket <= buckets; ++bucket) {
        writer.writeIntegerHeading(bucket);
        writer.setColumnWidth(10);
    }
    writer.writeHeading(com::String(months ? "+" : "Longer"));
    writer.setColumnWidth(10);
    writer.writeHeading(com::String("Total"));
    writer.setColumnWidth(10);
    for (const ModuleRow& row : _modules) {
        writer.newRow();
        writer.writeString(row.code);
        writer.writeString(row.name);
        const std::int32_t* counts = months ? row.months : row.weeks;
        // The buckets are written as shares of the row's total and only the last column as a
        // number. With 3 of 12 enrolments in a bucket, its cell shows 25 percent.
        for (int bucket = 0; bucket < buckets; ++bucket)
            durations::writeShare(writer, counts[bucket], row.total);
        durations::writeShare(writer, months ? row.monthsLonger : row.weeksLonger, row.total);
        writer.writeInteger(row.total);
    }
}

// Works in a fixed order: look up the course, collect, then write. An unknown course therefore
// ends the run before a file is begun.
file::Path ReportModuleEnrolmentDurationsThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    durations::CourseRow course;
    course.setIdentity(_course);
    course.selectOn(Application::singleton()->queryCommand());
    const bool found = course.fetch();
    // The texts are copied out while the row is still open, because the query is closed before
    // they are written.
    const com::String code = found ? course.identifier.displayText() : com::String();
    const com::String name = found ? course.name.displayText() : com::String();
    // Closed by hand ahead of the throw and of collect(), which asks for the query command again.
    course.close();
    // Identity 0 stands for no course, as when the page was created without one, and is refused
    // just like a course that is not found.
    if (!found || _course == 0)
        throw e::RecordNotFound();
    _modules.clear();
    collect(progress);
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String(durations::FileName));
    excel::ExcelWriter writer;
    writer.beginBook();
    writeSheet(writer, true, code, name);
    writeSheet(writer, false, code, name);
    writer.saveAs(path);
    return path;
}

// ---- The page -----------------------------------------------------------------------------------

ReportModuleEnrolmentDurationsPage* ReportModuleEnrolmentDurationsPage::create(var::Identity* course)
{
    return com::autorelease(new ReportModuleEnrolmentDurationsPage(course));
}

// Both steps receive the same identity object, which starts at 0. The report page is created
// before the user has chosen, so it must hold the object itself; a number copied here would stay
// 0.
void ReportModuleEnrolmentDurationsPage::appendSteps(qv::Process& process)
{
    com::Retained<var::Identity> course = var::Identity::create(0);
    process.appendStep(selectCoursePage(course, com::String(), com::String("{Module} durations for {}"), false));
    process.appendStep(create(course));
}

void ReportModuleEnrolmentDurationsPage::start(fabrication::EntryStart& start)
{
    // The process is made through the factory by name, not built here from appendSteps directly.
    start.startProcess(PageFactories::makeProcess(FactoryName));
}

ReportModuleEnrolmentDurationsPage::ReportModuleEnrolmentDurationsPage(var::Identity* course)
    : ProgressPage(com::String(Title)), _course(course)
{}

qv::Thread* ReportModuleEnrolmentDurationsPage::makeThread()
{
    // One run a page: a cancelled run is not started again by the next build.
    if (_thread || !progress())
        return nullptr;
    // The identity is read only now, after the selection step. Without a course object the thread
    // gets 0 and ends with the record not found.
    _thread = ReportModuleEnrolmentDurationsThread::create(this, progress(), _course ? _course->identity() : 0);
    return _thread.get();
}

void ReportModuleEnrolmentDurationsPage::threadDidFinish(e::Trace* trace)
{
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace, true))
        ProgressPage::threadDidFinish(trace);
}

void ReportModuleEnrolmentDurationsPage::dealloc()
{
    // The page lets go of its own references first; the base class dealloc has to come last.
    _thread.clear();
    _course.clear();
    ProgressPage::dealloc();
}
