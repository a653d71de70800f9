/*
 * Lists the events of a period that were created at least a given number of days after their own
 * date, and writes them to a workbook. The page holds the period and the day count, and Report
 * sets _running so that the next build lets makeThread create the thread. The thread leaves the
 * lateness test to the server through LatenessRule, then writes one row for each record fetched
 * and opens the file. After a failure the page drops both _running and _thread, since either one
 * left behind would upset the next start.
 */
#include "Events/ReportEventsEnteredLatePage.h"

#include "Application/Application.h"
#include "DatesPeriod.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "records/WhereRules.h"
#include "schema/ModelOfChoiceItem.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace enteredlate {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

// Names a column through its table's alias, as in "[Event].[date]" for the alias Event and the
// name date, so that the condition refers to this query's own join of the table.
com::String columnOf(const fabrication::Value& value)
{
    return com::String::formatted("[%s].[%s]", com::Atom::text(value.tableAlias()), com::Atom::text(value.name()));
}

// The creation stamp against the event's date: the day count is our own integer, written into the
// text in the server's own date arithmetic.
class LatenessRule : public fabrication::WhereRule {
public:
    // Keeps the addresses of the two values, not copies, so both must live as long as the rule
    // does; here they are members of the query the rule is added to.
    LatenessRule(fabrication::Value& created, fabrication::Value& date, std::int32_t lateBy)
        : _created(&created), _date(&date), _lateBy(lateBy)
    {}
    // The day count goes into the text as digits and binds no parameter, which is why the counter
    // argument is left unnamed and untouched.
    void write(com::String& text, odbc::Command& command, std::uint16_t&, fabrication::Where::Stack*& level) override
    {
        level->beginCondition(text);
        text.append(ReportEventsEnteredLateThread::latenessCondition(command.dbmsKind(), columnOf(*_created),
                                                                     columnOf(*_date), _lateBy));
    }

private:
    fabrication::Value* _created;
    fabrication::Value* _date;
    std::int32_t _lateBy;
};

// The day of a stamp, as a clock at its midnight.
com::Clock dayOf(const com::Clock& clock)
{
    // An empty stamp is returned as it is, before its days are asked for, so a missing date does
    // not turn into a real day.
    if (clock.isNull())
        return clock;
    com::Clock day;
    day.setDays(clock.days());
    return day;
}

}  // namespace enteredlate

// ---- The query ----------------------------------------------------------------------------------

ReportEventsEnteredLateThread::Late::Late(const com::Clock& from, const com::Clock& thru, std::int32_t lateBy)
    : Query(schema::table::Event), date(*this, schema::column::Event_date),
      subject(*this, schema::column::Event_subject), created(*this, schema::table::Event),
      modified(*this, schema::table::Event), enrolment(*this, schema::column::Event_enrolment),
      moduleEvent(*this, schema::column::ModuleEvent_event),
      moduleEnrolment(moduleEvent, schema::column::ModuleEvent_moduleEnrolment),
      module(moduleEnrolment, schema::column::ModuleEnrolment_module),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")), _dateTerm(byDate, date),
      _studentTerm(byDate, enrolment.student.identifier), _moduleTerm(byDate, module.identifier)
{
    // The two date bounds and the lateness rule work together: the period limits the event's date,
    // not its creation, so an event dated last month and entered this month is still found.
    addDateCompare(date, enteredlate::AtLeast, from);
    addDateCompare(date, enteredlate::AtMost, thru);
    addRule(new enteredlate::LatenessRule(created, date, lateBy));
}

ReportEventsEnteredLateThread::Late::~Late() = default;

// ---- The thread ---------------------------------------------------------------------------------

ReportEventsEnteredLateThread* ReportEventsEnteredLateThread::create(qv::Page* page, com::Progress* progress,
                                                                     const com::Clock& from, const com::Clock& thru,
                                                                     std::int32_t lateBy)
{
    auto* thread = com::autorelease(new ReportEventsEnteredLateThread(page, from, thru, lateBy));
    thread->setProgress(progress);
    return thread;
}

// Counts from creation to the event's date, so a late entry comes out negative: an event on day
// 100 that was created on day 135 gives -35. That sign suits daysEarly, which receives the result.
std::int32_t ReportEventsEnteredLateThread::lateness(const com::Clock& date, const com::Clock& created)
{
    return date.days() - created.days();
}

// Writes the same test in each server's own syntax: created is on or after date plus lateBy days.
// With lateBy at 30, an event dated 1 March matches when created on 31 March or later. Note that
// the order of the arguments differs between the cases, so the format string and its values must
// be changed together.
com::String ReportEventsEnteredLateThread::latenessCondition(std::int32_t dbmsKind, const com::String& created,
                                                             const com::String& date, std::int32_t lateBy)
{
    switch (dbmsKind) {
    case odbc::MySql:
        return com::String::formatted("%s >= date_add(%s, interval %d day)", created.cString(), date.cString(), lateBy);
    case odbc::SqlServer:
        return com::String::formatted("%s >= dateadd(day, %d, %s)", created.cString(), lateBy, date.cString());
    case odbc::Firebird:
        return com::String::formatted("%s >= dateadd(%d day to %s)", created.cString(), lateBy, date.cString());
    // For other servers a plain integer is added to the date, which relies on the server reading
    // it as a number of days.
    default: return com::String::formatted("%s >= %s + %d", created.cString(), date.cString(), lateBy);
    }
}

int32_t ReportEventsEnteredLateThread::run(com::Progress* progress)
{
    progress->setCaption(com::String("Events entered late"));
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportEventsEnteredLateThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    file::Path written;
    WorkbookTableWriter writer(written, {.dated = nullptr, .rows = "events"});
    writer.begin(com::String("Events entered late"));
    // The period with a word between its days, and the day count with its unit: rows of their own
    // that no criterion writes.
    excel::ExcelWriter& head = writer.book();
    head.newRow();
    head.skipCell();
    head.writeHeadingRight(com::String("Dated:"));
    head.writeClock(_from);
    head.writeHeadingRight(com::String("thru:"));
    head.writeClock(_thru);
    head.newRow();
    head.skipCell();
    head.writeHeadingRight(com::String("Late by:"));
    head.writeInteger(_lateBy);
    head.writeHeadingRight(com::String("days"));
    // These twelve captions stand in the order in which the loop below writes its cells; a column
    // added or moved in one must be changed in the other too.
    const WorkbookTableWriter::Caption captions[] = {
        {"Date", 10}, {"Subject", 20}, {"Created", 10}, {"Late", 15},      {"Modified", 10}, {"Student", 10},
        {"Name", 20}, {"Course", 10},  {"Name", 30},    {"Enrolment", 10}, {"Module", 10},   {"Name", 30}};
    writer.captions(captions);

    odbc::Command* reading = Application::singleton()->queryCommand();
    Late rows(_from, _thru, _lateBy);
    // The count runs on the same command before the select, so the progress knows its total from
    // the first row.
    RowCount counting(progress, "Event", rows.countOn(reading));
    rows.selectUsing(reading, &rows.byDate, nullptr, 0, 0);
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        // A scope for each row releases the temporary objects as the loop goes, so a long report
        // does not pile them up until the end.
        com::AutoreleaseScope row;
        counting.next();
        const com::Clock date = rows.date.storage().clock();
        const com::Clock created = rows.created.storage().clock();
        writer.row(rows.identity());
        writer.date(date);
        writer.value(rows.subject);
        // Only the day is printed, while the server's condition compared the full stamp with its
        // time.
        writer.date(enteredlate::dayOf(created));
        writer.daysEarly(lateness(date, created));
        writer.date(enteredlate::dayOf(rows.modified.storage().clock()));
        writer.value(rows.enrolment.student.identifier);
        writer.text(rows.enrolment.student.person.name.surnameFirst());
        writer.value(rows.enrolment.course.identifier);
        writer.value(rows.enrolment.course.name);
        writer.date(rows.enrolment.enrolmentDate.storage().clock());
        // An event without module rows leaves its module cells empty.
        if (rows.module.identity() == 0) {
            writer.skip(2);
        } else {
            writer.value(rows.module.identifier);
            writer.value(rows.module.name);
        }
    }
    // The table is finished before the path is returned, because run() opens the file straight
    // away.
    writer.end();
    return written;
}

// ---- The page -----------------------------------------------------------------------------------

ReportEventsEnteredLatePage* ReportEventsEnteredLatePage::create()
{
    return com::autorelease(new ReportEventsEnteredLatePage());
}

void ReportEventsEnteredLatePage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ReportEventsEnteredLatePage::ReportEventsEnteredLatePage()
    : ProgressPage(com::String(Title)), datesTypeEntry(*this, search.datesType), fromEntry(*this, search.datesFrom),
      thruEntry(*this, search.datesThru), lateByEntry(*this, search.dueCount)
{
    // The defaults, last month and 30 days, are placed in the search before the dates are derived
    // and the entries prepared, so the form opens with them filled in. dueCount is the field
    // behind the "Late by" entry.
    search.datesType.setItem(CHOICE(DatesType, lastMonth));
    search.dueCount.storage().set(30);
    events::setPeriodDates(search);
    prepareEntries();
}

// An edited date no longer fits a named period, so the type becomes custom; choosing a type
// overwrites both dates instead.
void ReportEventsEnteredLatePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &datesTypeEntry)
        events::enterPeriodDates(search.datesType, fromEntry, thruEntry);
    else if (entry == &fromEntry || entry == &thruEntry)
        datesTypeEntry.setChoice(CHOICE(DatesType, custom));
}

bool ReportEventsEnteredLatePage::allowsNull(fabrication::Entry* entry)
{
    // An empty day count counts as none: every event created on or after its own date.
    if (entry == &lateByEntry)
        return true;
    // Both ends of the range are needed: an empty one would bound nothing.
    if (entry == &fromEntry || entry == &thruEntry)
        return false;
    return entry->allowsNull();
}

void ReportEventsEnteredLatePage::defaultAction() { reportClicked(); }

void ReportEventsEnteredLatePage::writeBody(fabrication::SectWriter& writer)
{
    // Must agree with the test in writeActionMenu, so that the form and its Report link come and
    // go together.
    if (_running) {
        ProgressPage::writeBody(writer);
        return;
    }
    fabrication::FormWriter form(writer, false);
    form.writePeriod(com::String("{Event} {Event.date}"), false, datesTypeEntry, fromEntry, thruEntry);
    form.writeFieldLabel(com::String("Late by"), true);
    form.makeDocument(lateByEntry);
    form.writeText(com::String(" days"));
}

void ReportEventsEnteredLatePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    if (_running) {
        ProgressPage::writeActionMenu(writer);
        return;
    }
    writer.link(fabrication::noRight(), com::String("Report"));
    writer.linkAction().bind(this, &ReportEventsEnteredLatePage::reportClicked);
}

void ReportEventsEnteredLatePage::reportClicked(qv::Link*)
{
    // Also reached from defaultAction, hence the test of _running here. Unlike the flag, _thread
    // is not touched; threadDidFinish clears it after a failure.
    if (_running || !check())
        return;
    _running = true;
    refresh();
}

qv::Thread* ReportEventsEnteredLatePage::makeThread()
{
    // One run for each "Report": a stopped or failed run is not started again by the next build.
    if (!_running || _thread || !progress())
        return nullptr;
    // The entry may be left empty, so null is turned into 0 before the value is read; the
    // condition then asks for created on or after the date itself.
    const std::int32_t lateBy = search.dueCount.isNull() ? 0 : search.dueCount.storage().value();
    _thread = ReportEventsEnteredLateThread::create(this, progress(), search.datesFrom.storage().clock(),
                                                    search.datesThru.storage().clock(), lateBy);
    return _thread.get();
}

void ReportEventsEnteredLatePage::threadDidFinish(e::Trace* trace)
{
    // Both members are reset before refresh(). With _running still set and _thread gone, the
    // rebuilt page would start the failed run again by itself; with _thread still set, the next
    // Report would get no thread.
    if (trace != nullptr) {
        // The form again behind the error page, so the next run is the user's to start.
        _running = false;
        _thread.clear();
        refresh();
    }
    // The base class handles the finish only when showNotOpened returns false, so one outcome is
    // not handled twice.
    if (!WorkbookReportThread::showNotOpened(*this, _thread, trace, true))
        ProgressPage::threadDidFinish(trace);
}

void ReportEventsEnteredLatePage::dealloc()
{
    // The page lets go of its thread before the base class tears down the rest.
    _thread.clear();
    ProgressPage::dealloc();
}
