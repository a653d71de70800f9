/*
 * Counts enrolments per course by period and writes the result as an Excel workbook, optionally
 * limited to one funding type or to indigenous students. The steps that choose a funding type
 * share one identity object: the picker and the report page are both given it. The thread's run
 * calls writeWorkbook, which reads the courses first, then goes once through the filtered
 * enrolments, adding each to its course and to the total. The finished counts go to the statistics
 * helpers, which lay out the workbook, and run opens the file.
 */
#include "Analyses/ReportEnrolmentStatisticsExcelPage.h"

#include "Analyses/StatisticsPeriods.h"
#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Shared/AddEnrolmentDetail.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProgress.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"

namespace enrolmentworkbook {

namespace c = schema::column;

constexpr fabrication::Comparison AtLeast = 2;

// Each value is built from the one before it on its path: student leads to avetmiss, a reverse
// reference, and that to indigenous. C++ constructs members in the order they are declared, so
// student must stay above avetmiss, and avetmiss above indigenous.
class Enrolments : public fabrication::Query {
public:
    Enrolments()
        : Query(schema::table::Enrolment), commencement(*this, c::Enrolment_commencementDate),
          completion(*this, c::Enrolment_completionDate), course(*this, c::Enrolment_course),
          status(*this, c::Enrolment_status), student(*this, c::Enrolment_student),
          avetmiss(student, c::StudentAvetmiss_student), indigenous(avetmiss, c::StudentAvetmiss_indigenousStatus)
    {}
    fabrication::DateValue commencement;
    fabrication::DateValue completion;
    CourseRefer course;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReverseValue avetmiss;
    fabrication::ClassificationValue indigenous;
};

// A null date becomes day 0, so statistics::count receives plain day numbers and has to take 0 as
// no date.
std::int32_t dayOf(const fabrication::DateValue& date) { return date.isNull() ? 0 : date.storage().dayNumber(); }

statistics::Block outcomeOf(const fabrication::ChoiceValue& status)
{
    namespace i = schema::item;
    // Statuses other than the three tested fall through to Active, so a status added to the schema
    // is counted as active until it gets a test here.
    if (status.is(i::EnrolmentStatus_completedSuccessfully))
        return statistics::Successful;
    if (status.is(i::EnrolmentStatus_completedUnsuccessfully))
        return statistics::Unsuccessful;
    if (status.is(i::EnrolmentStatus_cancelled))
        return statistics::Ended;
    return statistics::Active;
}

// Between the body chosen and the report: the picker of that body's funding types, pushed above
// this step once the body is known (a process runs the steps it was built with, so the picker
// cannot be a step of its own). A type chosen moves on to the report; leaving the picker without
// one, or coming back from the report, goes back to the body's choice.
class FundingTypeOfBody : public fabrication::EntryPage {
public:
    static FundingTypeOfBody* create(AddEnrolmentDetail* detail, var::Identity* fundingType)
    {
        // Returned autoreleased: whoever keeps the step must retain it.
        return com::autorelease(new FundingTypeOfBody(detail, fundingType));
    }
    void didBecomeFore() override
    {
        fabrication::EntryPage::didBecomeFore();
        // Keeps the step alive until this method returns, even if the change of step below
        // releases it.
        com::Retained<FundingTypeOfBody> keep = this;
        // Still set means the picker was left without a choice: chosen() clears the flag before it
        // moves on. Clearing it here lets a later visit open the picker again.
        if (_asked) {
            _asked = false;
            previousStep();
            return;
        }
        _asked = true;
        // The body is read now and not in create(), because the step before this one fills _detail
        // only when the user has chosen.
        pushPageForAnswer(fundingTypePicker(_fundingType, _detail->reportTo()->identity()),
                          qv::Page::Completion(this, &FundingTypeOfBody::chosen), nullptr);
    }
    bool canBeRevisited() override { return false; }
    void stepUndone() override
    {
        // Without this reset the next visit would take the picker for abandoned and step straight
        // back.
        _asked = false;
        fabrication::EntryPage::stepUndone();
    }
    // Nothing to read: the step only holds the picker.
    void writeBody(fabrication::SectWriter&) override {}
    void dealloc() override
    {
        // Own references are dropped first; the base call comes last, as the object may be gone
        // after it.
        _detail.clear();
        _fundingType.clear();
        fabrication::EntryPage::dealloc();
    }

    // The funding types of the body, asked for by name.
    static qv::Page* fundingTypePicker(var::Identity* fundingType, std::int32_t body)
    {
        // Static and public because appendByFundingTypeSteps uses the same picker directly,
        // without this step, when the body is already known.
        PageArguments arguments;
        arguments.object = fundingType;
        arguments.number = body;
        arguments.text = "Statistics by {}";
        return PageFactories::makePage("SelectFundingTypePage", arguments);
    }

private:
    FundingTypeOfBody(AddEnrolmentDetail* detail, var::Identity* fundingType)
        : EntryPage(com::String("Statistics by {FundingType|s}")), _detail(detail), _fundingType(fundingType)
    {}

    void chosen(qv::Page*, com::Object*, bool&)
    {
        // Cleared before moving on, so that the flag does not mark an answered picker as
        // abandoned.
        _asked = false;
        nextStep();
    }

    // The same object the body's selection page works on.
    com::Retained<AddEnrolmentDetail> _detail;
    com::Retained<var::Identity> _fundingType;
    // The picker was pushed and has not answered.
    bool _asked = false;
};

}  // namespace enrolmentworkbook

ReportEnrolmentStatisticsExcelThread* ReportEnrolmentStatisticsExcelThread::create(qv::Page* page,
                                                                                   com::Progress* progress,
                                                                                   std::int32_t fundingType,
                                                                                   bool indigenousOnly)
{
    auto* thread = com::autorelease(new ReportEnrolmentStatisticsExcelThread(page, fundingType, indigenousOnly));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportEnrolmentStatisticsExcelThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    // The workbook is complete before anything is opened; if writing throws, openWritten is not
    // reached.
    openWritten(writeWorkbook(progress, _fundingType, _indigenousOnly));
    return 0;
}

file::Path ReportEnrolmentStatisticsExcelThread::writeWorkbook(com::Progress* progress, std::int32_t fundingType,
                                                               bool indigenousOnly)
{
    using namespace enrolmentworkbook;
    namespace i = schema::item;
    try {
        // Temporaries autoreleased while counting go when this scope ends.
        com::AutoreleaseScope scope;
        // Taken once, so that the query, the counting and the layout agree on the periods even if
        // the run passes midnight.
        const statistics::Periods periods = statistics::periodsOfToday();
        statistics::Rows courses(schema::table::Course, c::Course_identifier, c::Course_name);
        {
            // The inner block ends the query and its progress counter before the workbook is
            // written.
            Enrolments rows;
            rows.Where::clear();
            com::Calendar windowStart;
            windowStart.setDayNumber(periods.windowStart);
            // The bracket joins its tests with or: enrolments without a completion date stay in,
            // and of the others those completed on or after the window's first day.
            rows.Where::open(false);
            rows.addNull(rows.completion);
            rows.addDateCompare(rows.completion, AtLeast, com::Clock(windowStart));
            rows.Where::close();
            rows.addChoiceNotIn2(rows.status, i::EnrolmentStatus_enrolled, i::EnrolmentStatus_didNotStart);
            // Zero stands for no funding type chosen and leaves the query unrestricted. The test
            // asks whether a matching funding record exists for the enrolment.
            if (fundingType != 0)
                rows.addExistsFieldEquals(c::Funding_enrolment, c::Funding_type, fundingType);
            if (indigenousOnly) {
                // An or bracket again, since one status cannot equal three codes at once.
                rows.Where::open(false);
                for (const char* status : {"1", "2", "3"})
                    rows.addClassificationEquals(rows.indigenous, com::String(status));
                rows.Where::close();
            }
            RowCount counting(progress, "Record", 1);
            rows.select();
            // Closes the query however the loop is left, including by the throw below.
            fabrication::QueryClosing closing(rows);
            while (rows.fetch()) {
                counting.next();
                statistics::Counts* course = courses.find(rows.course.identity());
                // Stops the report instead of skipping the row, which would leave the totals short
                // without notice.
                if (course == nullptr) {
                    // A course added by another workstation since the courses were read.
                    e::Failure failure("An enrolment's course was not among the courses read");
                    failure.add(" - Course: %s %s", rows.course.identifier.displayText().cString(),
                                rows.course.name.displayText().cString());
                    throw failure;
                }
                // The course and the total are passed together, so one call keeps both in step.
                statistics::count(periods, *course, courses.total, dayOf(rows.commencement), dayOf(rows.completion),
                                  outcomeOf(rows.status));
            }
        }
        const statistics::Layout layout{.fileName = "Enrolment Statistics.xls",
                                        .title = "Enrolment Statistics (%s)",
                                        .variant = indigenousOnly ? "Indigenous Students" : nullptr,
                                        .tables = {"Enrolments Active", "Enrolments Commenced",
                                                   "Enrolments Completed Successfully",
                                                   "Enrolments Completed Unsuccessfully", "Enrolments Cancelled"},
                                        .code = "Course Code",
                                        .name = "Course Name"};
        return statistics::writeWorkbook(layout, periods, courses);
    } catch (com::Exception& failure) {
        // Adds context to the exception in flight; the bare throw passes on that same object with
        // its type and details intact.
        failure.beginContext();
        failure.add("Could not collect statistics");
        throw;
    }
}

ReportEnrolmentStatisticsExcelPage* ReportEnrolmentStatisticsExcelPage::create(var::Identity* fundingType)
{
    // The identity may still be 0 here, as the picker that sets it comes earlier in the process
    // but runs after this page is built.
    return com::autorelease(new ReportEnrolmentStatisticsExcelPage(fundingType, false));
}

ReportEnrolmentStatisticsExcelPage* ReportEnrolmentStatisticsExcelPage::createIndigenous()
{
    // No identity object at all: this variant restricts by indigenous status and not by funding
    // type.
    return com::autorelease(new ReportEnrolmentStatisticsExcelPage(nullptr, true));
}

void ReportEnrolmentStatisticsExcelPage::appendByFundingTypeSteps(qv::Process& process)
{
    // One identity shared by all the steps appended below, starting at 0 for nothing chosen.
    com::Retained<var::Identity> fundingType = var::Identity::create(0);
    std::int32_t body = 0;
    avetmiss::AvetmissState state;
    // With a default body, which the call puts in body, two steps are enough: picker and report.
    // Otherwise there are three, with the body's selection in front.
    if (Application::singleton()->reportToBodies().defaultBody(body, state,
                                                               Policy::global().get(Policy::reportToNCVER))) {
        process.appendStep(enrolmentworkbook::FundingTypeOfBody::fundingTypePicker(fundingType, body));
        process.appendStep(create(fundingType));
        return;
    }
    // No default body: the body first, then its funding types.
    com::Retained<AddEnrolmentDetail> detail = AddEnrolmentDetail::create();
    PageArguments arguments;
    arguments.object = detail.get();
    process.appendStep(PageFactories::makePage("SelectReportToPage", arguments));
    process.appendStep(enrolmentworkbook::FundingTypeOfBody::create(detail, fundingType));
    process.appendStep(create(fundingType));
}

void ReportEnrolmentStatisticsExcelPage::dealloc()
{
    _fundingType.clear();
    WorkbookReportPage::dealloc();
}

ReportEnrolmentStatisticsExcelPage::ReportEnrolmentStatisticsExcelPage(var::Identity* fundingType, bool indigenousOnly)
    : WorkbookReportPage(com::String(ReportEnrolmentStatisticsExcelThread::Title)), _fundingType(fundingType),
      _indigenousOnly(indigenousOnly)
{}
