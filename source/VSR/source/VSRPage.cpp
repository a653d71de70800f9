/*
 * Builds the home page of the student register: it works out which month's submission is current
 * and which is next, and counts the students still without a supplied number and the supplied
 * numbers not yet printed. The queries at the top fetch these figures, writeBody turns them into
 * sections, and the links it writes lead to the handlers at the end, which push other pages. The
 * handlers share only _settings, the identity of the settings row, which writeBody stores. Without
 * a settings row no section is written, and the user is sent to the settings page or back a step.
 */
#include "VSR/VSRPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Audit/AuditVSRDue.h"
#include "VSR/VSRSettingsPage.h"
#include "VSR/VSRStudent.h"
#include "VSR/VSRStudentPages.h"
#include "VSR/VSRSubmissionPages.h"
#include "VSR/VSRSubmissionThreads.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "records/AggregateValues.h"
#include "records/ChoiceValues.h"
#include "records/ConditionValues.h"
#include "records/ScalarValues.h"
#include "records/TimeValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace {

// The settings row with the latest month of every submission.
class VSRPageSettings : public fabrication::Query {
public:
    VSRPageSettings()
        : Query(schema::table::VSRSettings), dayDue(*this, schema::column::VSRSettings_dayDue),
          latest(*this, nullptr, schema::column::VSRSubmission_month)
    {}

    fabrication::NumberValue dayDue;
    fabrication::DateMax latest;
};

// The submission rows of the students whose number is not supplied, earliest month first.
class VSROldestOutstanding : public fabrication::Query {
public:
    class Submission : public fabrication::ReferValue {
    public:
        explicit Submission(fabrication::ValueContainer& listed)
            : ReferValue(listed, schema::column::VSRStudent_submission),
              month(*this, schema::column::VSRSubmission_month)
        {}
        fabrication::DateValue month;
    };
    class Student : public fabrication::ReferValue {
    public:
        explicit Student(fabrication::ValueContainer& listed)
            : ReferValue(listed, schema::column::VSRStudent_student), vsn(*this)
        {}
        VSRWaitingStudents::Number vsn;
    };

    VSROldestOutstanding()
        : Query(schema::table::VSRStudent), submission(*this), student(*this), byMonth(*this),
          _month(byMonth, submission.month)
    {
        // The two tests are alternatives. In SQL a null status is neither equal nor unequal to
        // supplied, so the inequality alone would lose the students without a status.
        open(false);
        addNull(student.vsn.status);
        addChoiceNotEquals(student.vsn.status, CHOICE(VictorianStudentNumberIs, supplied));
        Where::close();
    }

    Submission submission;
    Student student;
    fabrication::Sort byMonth;

private:
    // Declared after byMonth and submission because its constructor takes both, and members are
    // built in the order of their declaration.
    fabrication::SortBy _month;
};

// The supplied numbers not printed yet, earliest allocated first.
class VSRToNotify : public fabrication::Query {
public:
    VSRToNotify()
        : Query(schema::table::VictorianStudentNumber),
          allocated(*this, schema::column::VictorianStudentNumber_allocated),
          status(*this, schema::column::VictorianStudentNumber_is),
          printed(*this, schema::column::VictorianStudentNumber_printed), byAllocated(*this),
          _allocated(byAllocated, allocated)
    {
        addChoiceEquals(status, CHOICE(VictorianStudentNumberIs, supplied));
        // Once its printed time is set, a number drops out of both the count and the list.
        addNull(printed);
    }

    fabrication::TimeValue allocated;
    fabrication::ChoiceValue status;
    fabrication::TimeValue printed;
    fabrication::Sort byAllocated;

private:
    fabrication::SortBy _allocated;
};

// The register's right a link is written by.
fabrication::Right vsrRight(const char* entry, fabrication::Right::Access access) { return entryRight(entry, access); }

void writeLabelled(fabrication::FormWriter& form, const char* label, const com::String& text)
{
    form.writeFieldLabel(com::String(label), true);
    form.writeText(text);
}

void writeDueDate(fabrication::FormWriter& form, int year, int month, int dayDue)
{
    form.writeFieldLabel(com::String("Month"), true);
    form.writeText(VSRPage::monthText(year, month));
    form.writeFieldLabel(com::String("Due by"), true);
    form.writeText(com::String(com::Clock(VSRPage::dueDate(year, month, dayDue)).relativeDateText(true)));
}

// A greyed link is a label: it has no action to bind.
template <class Page>
void bindLink(fabrication::FormWriter& form, Page* page, void (Page::*clicked)(qv::Link*))
{
    // lastLink() is whatever link the form wrote most recently, so a call to bindLink belongs
    // directly after the writeTextLink it is meant for.
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(page, clicked);
}

}  // namespace

VSRPage::VSRPage() : EntryPage(com::String("Victorian Student Register")) {}

VSRPage* VSRPage::create() { return com::autorelease(new VSRPage()); }

bool VSRPage::registerApplies() { return AuditVSRDue::applies(); }

com::String VSRPage::monthText(int year, int month)
{
    odbc::Date date;
    date.setYear(year);
    date.setMonth(month);
    // Only year and month are shown, but the date needs a day, and the first exists in every
    // month.
    date.setDay(1);
    return vsrMonthText(date);
}

// The due day lies in the month after the one reported: March 2024 with dayDue 18 starts at 1
// March, moves to 1 April and then 17 days on to 18 April. Starting on the first keeps addMonths
// from meeting a day the next month lacks. A dayDue beyond the length of that month runs into the
// following one: 31 for March gives 1 May.
com::Calendar VSRPage::dueDate(int year, int month, int dayDue)
{
    com::Calendar due;
    due.setYear(year);
    due.setMonth(month);
    due.setDay(1);
    due.addMonths(1);
    due.addDays(dayDue - 1);
    return due;
}

void VSRPage::dealloc() { EntryPage::dealloc(); }

void VSRPage::writeBody(fabrication::SectWriter& writer)
{
    VSRPageSettings settings;
    {
        // The guard ends this query with its block, before the page runs its other queries. The
        // values fetched are still read from settings further down.
        fabrication::QueryClosing closing(settings);
        settings.select();
        if (!settings.fetch()) {
            // With no row there is no due day and nothing to show. Whoever may edit the settings
            // is taken to the settings page with identity 0, and anyone else goes back a step.
            _settings = 0;
            if (Application::singleton() == nullptr ||
                fabrication::LinkRule(vsrRight("vsrSettings", fabrication::Right::Edit)).denied())
                previousStep();
            else
                pushPage(VSRSettingsPage::create(var::Identity::create(0)));
            return;
        }
    }
    _settings = settings.identity();
    // An unset day counts as 18, the same day VSRSettingsPage puts into a new row. The two should
    // change together.
    const int dayDue = settings.dayDue.isNull() ? 18 : settings.dayDue.storage().value();
    com::Calendar today;
    today.setToday();

    // The latest submission, and the months it makes current and next.
    VSRSubmissionQuery latest;
    bool hasNext = false;
    int currentYear = 0, currentMonth = 0, nextYear = 0, nextMonth = 0;
    // From here on this tells whether the row in latest belongs to the month shown as current. The
    // roll-over below sets it back to false.
    bool submitted = !settings.latest.isNull();
    if (!submitted) {
        // With no submission to go by, the month before today's is current: on 10 January 2024
        // that is December 2023. hasNext stays false, so no next section appears.
        com::Calendar previous;
        previous.setYear(today.year);
        previous.setMonth(today.month);
        previous.setDay(1);
        previous.addMonths(-1);
        currentYear = previous.year;
        currentMonth = previous.month;
    } else {
        // The aggregate gave only the month, so that month is now the key to fetch the whole row
        // with its time stamps.
        latest.month.storage().assign(settings.latest.date());
        latest.addEquals(latest.month);
        {
            fabrication::QueryClosing closing(latest);
            latest.select();
            // The month was just read as the maximum of the submissions, so a row for it has to
            // exist. Having none breaks that assumption and stops the page.
            if (!latest.fetch())
                throw e::Assertion("submission.next()", __FILE__, __LINE__);
        }
        com::Calendar month;
        month.setYear(latest.month.storage().year());
        month.setMonth(latest.month.storage().month());
        month.setDay(1);
        currentYear = month.year;
        currentMonth = month.month;
        com::Calendar next = month;
        next.addMonths(1);
        nextYear = next.year;
        nextMonth = next.month;
        hasNext = true;
        // Example of the roll-over: the latest submission is March and is uploaded, so next is
        // April and after is 1 May. Through 30 April March stays current with April as next; from
        // 1 May April is current, not started, and no next month is shown. A March that was not
        // uploaded stays current however late it gets.
        com::Calendar after = month;
        after.addMonths(2);
        if (!latest.uploaded.isNull() && !com::Clock(today).isLessThan(com::Clock(after))) {
            // Rolled over: the month after the latest is current and not started yet.
            currentYear = nextYear;
            currentMonth = nextMonth;
            hasNext = false;
            submitted = false;
        }
    }

    {
        fabrication::FormWriter form(writer, false);
        form.writeValueWithLabel(settings.dayDue);
        form.writeValueWithLabel(settings.latest);
    }
    if (hasNext) {
        writer.heading(com::String("Next Submission"));
        fabrication::FormWriter next(writer, false);
        writeDueDate(next, nextYear, nextMonth, dayDue);
    }
    {
        writer.heading(com::String("Current Submission"));
        fabrication::FormWriter current(writer, false);
        writeDueDate(current, currentYear, currentMonth, dayDue);
        // Here latest holds an earlier month's row or none, so its stamps are emptied lest they
        // show under the new month. The null values also lead to the Start link below.
        if (!submitted) {
            latest.started.clear();
            latest.collected.clear();
            latest.uploaded.clear();
        }
        current.writeValueWithLabel(latest.started);
        current.writeValueWithLabel(latest.collected);
        current.writeValueWithLabel(latest.uploaded);
        current.writeFieldLabel(com::String("Action"), true);
        // Three states: no start time offers Start, a start without an upload offers Continue, and
        // an upload shows Complete without a link. Both links run startClicked.
        if (latest.uploaded.isNull()) {
            current.writeTextLink(vsrRight("vsrSubmission", fabrication::Right::Edit),
                                  com::String(latest.started.isNull() ? "Start" : "Continue"));
            bindLink(current, this, &VSRPage::startClicked);
        } else {
            current.writeText(com::String("Complete"));
        }
    }

    VSRWaitingStudents waiting;
    waiting.restrict(false);
    const std::int32_t outstanding = waiting.count();
    writer.heading(com::String("Outstanding {Student|s}"));
    {
        fabrication::FormWriter counts(writer, false);
        writeLabelled(counts, "{Student|s}", com::String::formatted("%d", outstanding));
        // The count and the search for the oldest month are separate queries. After a positive
        // count a row is expected, and if none comes the page stops with an assertion.
        if (outstanding > 0) {
            VSROldestOutstanding oldest;
            fabrication::QueryClosing closing(oldest);
            oldest.selectSorted(&oldest.byMonth, 1);
            if (!oldest.fetch())
                throw e::Assertion("outstanding_month.next()", __FILE__, __LINE__);
            writeLabelled(
                counts, "Oldest",
                monthText(oldest.submission.month.storage().year(), oldest.submission.month.storage().month()));
        }
        counts.writeFieldLabel(com::String("Action"), true);
        counts.writeTextLink(fabrication::LinkRule(vsrRight("vsrSubmission", fabrication::Right::Edit))
                                 .greyedIf(outstanding == 0, com::String("No {Student} is outstanding.")),
                             com::String("Update"));
        bindLink(counts, this, &VSRPage::updateClicked);
    }

    VSRToNotify notify;
    const std::int32_t toNotify = notify.count();
    writer.heading(com::String("{Student|s} to Notify"));
    {
        fabrication::FormWriter counts(writer, false);
        writeLabelled(counts, "{Student|s}", com::String::formatted("%d", toNotify));
        if (toNotify > 0) {
            // The query object that was counted is now selected, so the number and the oldest
            // entry come from the same conditions.
            fabrication::QueryClosing closing(notify);
            notify.selectSorted(&notify.byAllocated, 1);
            if (!notify.fetch())
                throw e::Assertion("notification.next()", __FILE__, __LINE__);
            writeLabelled(counts, "Oldest", notify.allocated.storage().toText());
        }
        counts.writeFieldLabel(com::String("Action"), true);
        counts.writeTextLink(fabrication::LinkRule().greyedIf(toNotify == 0, com::String("No {Student} is to notify.")),
                             com::String("View"));
        bindLink(counts, this, &VSRPage::notifyClicked);
    }
}

void VSRPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // Viewing is enough for the lists, while the settings need the right to edit. linkAction()
    // belongs to the link written just before it, so each pair of lines must stay together.
    const fabrication::Right submission = vsrRight("vsrSubmission", fabrication::Right::View);
    writer.link(vsrRight("vsrSettings", fabrication::Right::Edit), com::String("Edit Settings"));
    writer.linkAction().bind(this, &VSRPage::editSettingsClicked);
    writer.link(submission, com::String("View Submissions"));
    writer.linkAction().bind(this, &VSRPage::submissionsClicked);
    writer.link(submission, com::String("View Outstanding {Student|s}"));
    writer.linkAction().bind(this, &VSRPage::outstandingClicked);
    writer.link(submission, com::String("View {Student|s} to Notify"));
    writer.linkAction().bind(this, &VSRPage::toNotifyClicked);
}

void VSRPage::startClicked(qv::Link*)
{
    // One Identity object is passed both to the start page and as the answer of the completion. It
    // begins at 0, and started() goes on only if it has become something else by then.
    var::Identity* submission = var::Identity::create(0);
    pushPageForAnswer(VSRStartPage::create(submission), qv::Page::Completion(this, &VSRPage::started), submission);
}

void VSRPage::started(qv::Page*, com::Object* answer, bool&)
{
    // The cast gives null for a missing answer or one of another type. That, like an identity
    // still 0, leaves the user on this page.
    auto* submission = dynamic_cast<var::Identity*>(answer);
    if (submission != nullptr && submission->identity() != 0)
        pushPage(VSRSubmissionPage::createForUpload(submission));
}

void VSRPage::updateClicked(qv::Link*) { pushPage(VSRDownloadPage::create()); }

void VSRPage::notifyClicked(qv::Link*) { pushPage(VSRNotificationPage::create()); }

// Opens the row found when the body was last written, or identity 0 if there was none.
void VSRPage::editSettingsClicked(qv::Link*) { pushPage(VSRSettingsPage::create(var::Identity::create(_settings))); }

void VSRPage::submissionsClicked(qv::Link*) { pushPage(VSRSubmissionsPage::create()); }

void VSRPage::outstandingClicked(qv::Link*) { pushPage(VSROutstandingPage::create()); }

void VSRPage::toNotifyClicked(qv::Link*) { pushPage(VSRNotificationPage::create()); }
