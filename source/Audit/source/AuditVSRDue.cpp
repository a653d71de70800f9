/*
 * Reminds the user of the next monthly submission, worked out from the latest month uploaded and
 * the day set in the settings. Unlike a counting check, it fetches a row, computes two dates from
 * it and writes at most one line, whose wording depends on today's date.
 */
#include "Audit/AuditVSRDue.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Audit/AuditLists.h"
#include "AuditSchema.h"
#include "records/MultipleCommand.h"
#include "toolkit/qvPage.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"

AuditVSRDueQuery::Submissions::Submissions(fabrication::ValueContainer& container)
    : SubQuery(container, schema::table::VSRSubmission), month(*this, schema::column::VSRSubmission_month),
      uploaded(*this, schema::column::VSRSubmission_uploaded)
{}

AuditVSRDueQuery::AuditVSRDueQuery()
    : Query(schema::table::VSRSettings), dayDue(*this, schema::column::VSRSettings_dayDue), submissions(*this),
      latestMonth(submissions, submissions.month)
{}

AuditVSRDueQuery::~AuditVSRDueQuery() = default;

AuditVSRDue::AuditVSRDue(qv::Page* page) : Audit(page) {}

// State 2 is enough by itself, while state 9 also needs the policy to be switched on.
bool AuditVSRDue::applies()
{
    const ReportToTable& bodies = Application::singleton()->reportToBodies();
    return bodies.reportTo(avetmiss::AvetmissState(2)) ||
        (bodies.reportTo(avetmiss::AvetmissState(9)) && Policy::global().get(Policy::victorianStudentNumber));
}

// From a latest month of 1 January and a day of 10, start becomes 1 March and due 10 March. The
// day counts from 1, hence the subtraction: day 1 makes both dates equal.
void AuditVSRDue::dueDates(const com::Clock& latestMonth, int dayDue, com::Clock& start, com::Clock& due)
{
    com::Calendar calendar;
    calendar.setClock(latestMonth);
    calendar.hour = calendar.minute = calendar.second = calendar.millisecond = 0;
    // Month by month, so that the day is clamped to each month in turn.
    calendar.addMonths(1);
    calendar.addMonths(1);
    start = com::Clock(calendar);
    due = start;
    due.addDays(dayDue - 1);
}

void AuditVSRDue::run(AuditWriter& writer)
{
    // Asked in both passes, so that no result is read when no query was written.
    if (!applies())
        return;
    if (writer.isCollecting()) {
        _query.clear();
        _query.submissions.clear();
        _query.submissions.uploaded.whereNotNull();
        _query.writeSelect(writer);
        return;
    }
    _query.bindColumns(writer);
    // Without a settings row or an uploaded submission there is no month to reckon from, and
    // nothing is written.
    if (!_query.fetch() || _query.latestMonth.isNull())
        return;
    com::Clock start, due;
    dueDates(_query.latestMonth.storage().clock(), _query.dayDue.isNull() ? 1 : _query.dayDue.storage().value(), start,
             due);
    com::Clock today = audit::today();
    _query.close();
    // The reminder starts on the start date. On the due date itself it still says "is due"; from
    // the next day it says "was due".
    if (today.isLessThan(start))
        return;
    writer.heading(com::String("Victorian Student Register"));
    writer.label(com::String("Submission"));
    writer.lineFormat(nullptr,
                      today.isGreaterThan(due) ? "Your next submission was due on the %s"
                                               : "Your next submission is due on the %s",
                      due.relativeDateText(true));
}

void AuditVSRDue::open(qv::Page* page, qv::Link*) { page->startProcess(PageFactories::makeProcess("VSRPage")); }
