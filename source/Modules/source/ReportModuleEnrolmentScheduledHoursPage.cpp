/*
 * Reports for one calendar year how many module enrolments each course had and their scheduled
 * hours, split by how they started and how they ended. The page first shows a form for the year;
 * the report link switches it to a progress page, whose next build starts the thread. The thread
 * loads all courses into a list and a map that share the same entries, then reads the year's
 * enrolments, classifies each and adds it to its course and to a grand total. The list gives the
 * order of the workbook, the map the lookup while counting.
 */
#include "Modules/ReportModuleEnrolmentScheduledHoursPage.h"

#include "Application/Application.h"
#include "EnrolmentCourse.h"
#include "Shared/WorkbookTableWriter.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "records/ChoiceValues.h"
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
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace scheduledhours {

constexpr const char* FileName = "Module Enrolment Scheduled Hours.xls";
// In addDateCompare the field stands on the left: the field at least, or at most, the given date.
// Both include the date itself.
constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// Every course, by name.
class Courses : public fabrication::Query {
public:
    // The name term needs the sort and the name built first, so it stays last among the members.
    // The order set here becomes the order of the rows in the workbook.
    Courses()
        : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
          name(*this, schema::column::Course_name),
          byName(*this, com::String("{Course.name}"), com::Atom::intern("name")), _nameTerm(byName, name)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::Sort byName;

private:
    fabrication::SortBy _nameTerm;
};

// The module enrolments in training, assessed or withdrawn that the year saw: started by its end,
// not ended before its start.
class YearRows : public fabrication::Query {
public:
    class Mark : public fabrication::ReferValue {
    public:
        explicit Mark(fabrication::ValueContainer& container)
            : ReferValue(container, schema::column::ModuleEnrolment_mark),
              isSuccess(*this, schema::column::Mark_isSuccess)
        {}
        fabrication::BooleanValue isSuccess;
    };

    // The year's two ends are given as clocks and both belong to the year. An enrolment qualifies
    // when it overlaps the year at all, so one from 2021 to 2024 is read for 2022 and for 2023
    // alike.
    YearRows(const com::Clock& yearStart, const com::Clock& yearEnd)
        : Query(schema::table::ModuleEnrolment), enrolment(*this),
          scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
          actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
          actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          status(*this, schema::column::ModuleEnrolment_status), mark(*this)
    {
        addDateCompare(actualStartDate, AtMost, yearEnd);
        // The two terms inside are alternatives: no end date, or an end on or after the year's
        // first day. Without the null term, enrolments still running would be lost.
        Where::open(false);
        addNull(actualEndDate);
        addDateCompare(actualEndDate, AtLeast, yearStart);
        Where::close();
        addChoiceIn3(status, schema::item::ModuleEnrolmentStatus_training, schema::item::ModuleEnrolmentStatus_assessed,
                     schema::item::ModuleEnrolmentStatus_withdrawn);
    }
    modulereports::EnrolmentCourse enrolment;
    fabrication::NumberValue scheduledHours;
    fabrication::DateValue actualStartDate;
    fabrication::DateValue actualEndDate;
    fabrication::ChoiceValue status;
    Mark mark;
};

// Only the low 16 bits of the year are kept; a year such as 2023 passes unchanged.
com::Clock dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year & 0xffff);
    calendar.setMonth(month);
    calendar.setDay(day);
    return com::Clock(calendar);
}

// A null date becomes an empty clock, which classify() tests with isNull(); an end date is often
// missing, so the stored value is not asked for in that case.
com::Clock clockOf(const fabrication::DateValue& date) { return date.isNull() ? com::Clock() : date.storage().clock(); }

}  // namespace scheduledhours

// ---- One row ------------------------------------------------------------------------------------

ReportModuleEnrolmentScheduledHoursEntry*
ReportModuleEnrolmentScheduledHoursEntry::create(std::int32_t course, const com::String& code, const com::String& name)
{
    auto* entry = com::autorelease(new ReportModuleEnrolmentScheduledHoursEntry());
    entry->course = course;
    entry->code = code;
    entry->name = name;
    return entry;
}

// Adds the hours to exactly one start pair and one end pair, so the two start groups and the four
// end groups are two splits of the same enrolments. Adding across all six would count everything
// twice.
void ReportModuleEnrolmentScheduledHoursEntry::count(Start start, End end, std::int32_t hours)
{
    (start == Start::existing ? existing : commenced).add(hours);
    switch (end) {
    case End::successful: successful.add(hours); break;
    case End::unsuccessful: unsuccessful.add(hours); break;
    case End::withdrawn: withdrawn.add(hours); break;
    case End::continuing: continuing.add(hours); break;
    }
    // Counts enrolments even when their hours are 0; the workbook uses it to tell which courses to
    // list.
    ++rows;
}

// ---- The thread ---------------------------------------------------------------------------------

ReportModuleEnrolmentScheduledHoursThread*
ReportModuleEnrolmentScheduledHoursThread::create(qv::Page* page, com::Progress* progress, std::int32_t year)
{
    auto* thread = com::autorelease(new ReportModuleEnrolmentScheduledHoursThread(page, year));
    thread->setProgress(progress);
    return thread;
}

void ReportModuleEnrolmentScheduledHoursThread::dealloc()
{
    _courseList.clear();
    _courseMap.clear();
    _total.clear();
    qv::Thread::dealloc();
}

// The order is needed: collect() uses the year's two ends in its query and looks courses up in the
// map that loadCourses() fills.
int32_t ReportModuleEnrolmentScheduledHoursThread::run(com::Progress* progress)
{
    progress->setCaption(com::String("Module Enrolment Scheduled Hours"));
    _yearStart = scheduledhours::dayOf(_year, 1, 1);
    _yearEnd = scheduledhours::dayOf(_year, 12, 31);
    loadCourses();
    collect(progress);
    openWritten(writeWorkbook());
    return 0;
}

void ReportModuleEnrolmentScheduledHoursThread::loadCourses()
{
    com::AutoreleaseScope scope;
    scheduledhours::Courses courses;
    // Fresh containers and a fresh total are made for the run, so no counts carry over.
    _courseList.adopt(new adt::List<Entry>());
    _courseMap.adopt(new adt::Map<unsigned int, Entry>());
    _total = Entry::createTotal();
    courses.selectUsing(Application::singleton()->queryCommand(), &courses.byName, nullptr, 0, 0);
    fabrication::QueryClosing closing(courses);
    while (courses.fetch()) {
        com::AutoreleaseScope row;
        // The entry is autoreleased inside the row's scope; it is the list and map that keep it
        // for the steps after this loop.
        Entry* entry = Entry::create(courses.identity(), courses.identifier.displayText(), courses.name.displayText());
        _courseList->append(entry);
        // The map holds the very entry the list holds, so what is counted through the map shows up
        // when the list is written.
        _courseMap->insert(static_cast<unsigned int>(entry->course), entry);
    }
}

// Sorts one enrolment by the year's two ends and returns false, leaving both classes unset, when
// it lies outside the year. For 2023, a start in March 2022 and a successful end in June 2023 give
// existing and successful; a start in May 2023 without an end gives commenced and continuing.
bool ReportModuleEnrolmentScheduledHoursThread::classify(const com::Clock& yearStart, const com::Clock& yearEnd,
                                                         const com::Clock& start, const com::Clock& end, bool withdrawn,
                                                         bool successful, Entry::Start& startClass,
                                                         Entry::End& endClass)
{
    // The query's own rules, for a caller that did not ask it.
    if (start.isNull() || yearEnd.value() < start.value() || (!end.isNull() && end.value() < yearStart.value()))
        return false;
    // A start on the first day of the year is commenced, not existing.
    startClass = start.value() < yearStart.value() ? Entry::Start::existing : Entry::Start::commenced;
    // This test comes first because an end after the year has not happened yet as far as the year
    // is concerned: withdrawn in February 2024 still counts as continuing for 2023. An end on the
    // last day falls within the year.
    if (end.isNull() || yearEnd.value() < end.value())
        endClass = Entry::End::continuing;
    else if (withdrawn)
        endClass = Entry::End::withdrawn;
    else if (successful)
        endClass = Entry::End::successful;
    else
        endClass = Entry::End::unsuccessful;
    return true;
}

void ReportModuleEnrolmentScheduledHoursThread::collect(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    odbc::Command* reading = Application::singleton()->queryCommand();
    scheduledhours::YearRows rows(_yearStart, _yearEnd);
    // Counted on the same command before the rows are opened on it, to give the progress its
    // length.
    RowCount counting(progress, "Module Enrolment", rows.countOn(reading));
    rows.selectOn(reading);
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        counting.next();
        Entry::Start startClass;
        Entry::End endClass;
        // A missing mark or an unset flag is taken as not successful.
        const bool successful = !rows.mark.isSuccess.storage().isNull() && rows.mark.isSuccess.storage().value();
        // The two classes have no value until classify() returns true, so the row must be passed
        // over on false before they are used.
        if (!classify(_yearStart, _yearEnd, scheduledhours::clockOf(rows.actualStartDate),
                      scheduledhours::clockOf(rows.actualEndDate),
                      rows.status.is(schema::item::ModuleEnrolmentStatus_withdrawn), successful, startClass, endClass))
            continue;
        // Missing hours count as 0, so the enrolment still shows in the counts.
        const std::int32_t hours = rows.scheduledHours.storage().isNull() ? 0 : rows.scheduledHours.storage().value();
        countEnrolment(rows.enrolment.course.isNull() ? 0 : rows.enrolment.course.identity(), startClass, endClass,
                       hours);
    }
}

// The course is looked up before anything is added, so a failure leaves neither the entry nor the
// total changed. A missing course arrives as 0 and is looked up like any other number.
void ReportModuleEnrolmentScheduledHoursThread::countEnrolment(std::int32_t course, Entry::Start start, Entry::End end,
                                                               std::int32_t hours)
{
    Entry* entry = nullptr;
    if (!_courseMap->find(entry, static_cast<unsigned int>(course))) {
        // A course added while the report ran (or an enrolment without one): the outside data
        // ends the run with a failure, not the internal check.
        e::Failure failure{com::String("A module enrolment's course is not among the courses read")};
        failure.add(" - Course: %d", course);
        throw failure;
    }
    entry->count(start, end, hours);
    // The total takes the same classes and hours as the course, which keeps the total row equal to
    // the sum of the course rows.
    _total->count(start, end, hours);
}

void ReportModuleEnrolmentScheduledHoursThread::writeCountAndHours(fabrication::TableWriter& writer,
                                                                   const CountAndHours& pair)
{
    writer.count(pair.count);
    writer.count(pair.hours);
}

// The order must match the captions: six pairs of a count and its hours, which with code and name
// make the fourteen columns.
void ReportModuleEnrolmentScheduledHoursThread::writeCounts(fabrication::TableWriter& writer, const Entry& entry)
{
    for (const CountAndHours* pair : {&entry.existing, &entry.commenced, &entry.successful, &entry.unsuccessful,
                                      &entry.withdrawn, &entry.continuing})
        writeCountAndHours(writer, *pair);
}

file::Path ReportModuleEnrolmentScheduledHoursThread::writeWorkbook()
{
    com::AutoreleaseScope scope;
    file::Path written;
    WorkbookTableWriter writer(written,
                               {.fileName = scheduledhours::FileName,
                                .sheet = "Course",
                                .dated = nullptr,
                                .boldTotals = true,
                                .totalLabelColumn = 1});
    writer.begin(com::String("Module Enrolment Scheduled Hours (Course)"));
    const WorkbookTableWriter::Caption captions[] = {
        {"Code", 10},      {"Course", 30},     {"Existing", 10},   {"Hours", 10},        {"Commenced", 10},
        {"Hours", 10},     {"Successful", 10}, {"Hours", 10},      {"Unsuccessful", 10}, {"Hours", 10},
        {"Withdrawn", 10}, {"Hours", 10},      {"Continuing", 10}, {"Hours", 10}};
    writer.captions(captions);
    adt::List<Entry>::Iterate cursor(_courseList.get());
    Entry* entry = nullptr;
    while (cursor.next(entry)) {
        // Courses without an enrolment in the year are left out; as they added nothing to the
        // total either, the listed rows still add up to it.
        if (entry->rows == 0)
            continue;
        writer.row(entry->course);
        writer.text(entry->code);
        writer.text(entry->name);
        writeCounts(writer, *entry);
    }
    // The label opens the total row, so the counts must follow at once, in the same order as in
    // the rows above.
    writer.totalRow(com::String("Total:"));
    writeCounts(writer, *_total);
    writer.end();
    return written;
}

// ---- The page -----------------------------------------------------------------------------------

ReportModuleEnrolmentScheduledHoursPage* ReportModuleEnrolmentScheduledHoursPage::create()
{
    return com::autorelease(new ReportModuleEnrolmentScheduledHoursPage());
}

void ReportModuleEnrolmentScheduledHoursPage::start(fabrication::EntryStart& start)
{
    start.startPageInProcess(create());
}

// The entry works on search.year, so the click and the thread read the year from there and not
// from the entry.
ReportModuleEnrolmentScheduledHoursPage::ReportModuleEnrolmentScheduledHoursPage()
    : ProgressPage(com::String(Title)), yearEntry(*this, search.year)
{
    prepareEntries();
}

// Until the report has been asked for, the body is the form; afterwards it is the progress.
// writeActionMenu follows the same flag, so the report link disappears along with the form.
void ReportModuleEnrolmentScheduledHoursPage::writeBody(fabrication::SectWriter& writer)
{
    if (_running) {
        ProgressPage::writeBody(writer);
        return;
    }
    fabrication::FormWriter form(writer, false);
    form.writeEntry(yearEntry);
}

void ReportModuleEnrolmentScheduledHoursPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_running) {
        ProgressPage::writeActionMenu(writer);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Report"));
    writer.linkAction().bind(this, &ReportModuleEnrolmentScheduledHoursPage::reportClicked);
}

void ReportModuleEnrolmentScheduledHoursPage::reportClicked(qv::Link*)
{
    // A failed check or a blank year leaves _running false, so the form stays open for another
    // try.
    if (!check())
        return;
    if (search.year.isNull()) {
        yearEntry.refuseBlank();
        return;
    }
    // The flag is set before the refresh, because the rebuilt page and makeThread() both go by it.
    _running = true;
    refresh();
}

qv::Thread* ReportModuleEnrolmentScheduledHoursPage::makeThread()
{
    // One run a page: a cancelled run is not started again by the next build.
    if (!_running || _thread || !progress())
        return nullptr;
    // A null year was already refused on the click; the 0 only keeps value() from being asked of a
    // null.
    const std::int32_t year = search.year.isNull() ? 0 : search.year.storage().value();
    _thread = ReportModuleEnrolmentScheduledHoursThread::create(this, progress(), year);
    return _thread.get();
}

void ReportModuleEnrolmentScheduledHoursPage::threadDidFinish(e::Trace* trace)
{
    // The thread is asked about its outcome first, and the base class finishes the page only when
    // that showed nothing.
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace, true))
        ProgressPage::threadDidFinish(trace);
}

void ReportModuleEnrolmentScheduledHoursPage::dealloc()
{
    // The thread reference is dropped while the page's members are still whole, ahead of the base
    // class.
    _thread.clear();
    ProgressPage::dealloc();
}
