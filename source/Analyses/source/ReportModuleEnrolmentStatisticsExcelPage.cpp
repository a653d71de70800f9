/*
 * Counts module enrolments by module and outcome over the periods that statistics::periodsOfToday
 * gives, and has the result written as a workbook. The thread's run sets the caption, calls
 * writeWorkbook and passes the path it returns to openWritten. writeWorkbook first sets up the
 * counts by module, then reads the enrolments in one query and adds each to its module and to the
 * shared total. The counts stay in memory, and the workbook is written from them once the query is
 * done.
 */
#include "Analyses/ReportModuleEnrolmentStatisticsExcelPage.h"

#include "Analyses/StatisticsPeriods.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace moduleworkbook {

namespace c = schema::column;

constexpr fabrication::Comparison AtLeast = 2;

// The module enrolments with their mark's success and the module's code and name; the enrolment
// and student only join.
class ModuleEnrolments : public fabrication::Query {
public:
    // The reference can be null, so outcomeOf tests it before it reads isSuccess.
    class Mark : public fabrication::ReferValue {
    public:
        explicit Mark(fabrication::ValueContainer& rows)
            : ReferValue(rows, c::ModuleEnrolment_mark), isSuccess(*this, c::Mark_isSuccess)
        {}
        fabrication::BooleanValue isSuccess;
    };
    // Counting goes by the identity of the reference; the code and name are read only for the text
    // of a failure.
    class Module : public fabrication::ReferValue {
    public:
        explicit Module(fabrication::ValueContainer& rows)
            : ReferValue(rows, c::ModuleEnrolment_module), identifier(*this, c::Module_identifier),
              name(*this, c::Module_name)
        {}
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
    };
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& rows)
            : ReferValue(rows, c::ModuleEnrolment_enrolment), student(*this, c::Enrolment_student)
        {}
        fabrication::ReferValue student;
    };

    ModuleEnrolments()
        : Query(schema::table::ModuleEnrolment), end(*this, c::ModuleEnrolment_actualEndDate),
          start(*this, c::ModuleEnrolment_actualStartDate), mark(*this), module(*this),
          status(*this, c::ModuleEnrolment_status), enrolment(*this)
    {}
    fabrication::DateValue end;
    fabrication::DateValue start;
    Mark mark;
    Module module;
    fabrication::ChoiceValue status;
    Enrolment enrolment;
};

// A date that is not set becomes day 0, and that is what statistics::count receives for it.
std::int32_t dayOf(const fabrication::DateValue& date) { return date.isNull() ? 0 : date.storage().dayNumber(); }

// Withdrawn, or assessed by its mark: no mark, or a mark that is not a success, is unsuccessful.
statistics::Block outcomeOf(const ModuleEnrolments& row)
{
    namespace i = schema::item;
    // The status decides before the mark does: a withdrawn row is Ended even when it has a
    // successful mark.
    if (row.status.is(i::ModuleEnrolmentStatus_withdrawn))
        return statistics::Ended;
    // Every status other than withdrawn and assessed lands here, so the query has to keep out
    // those that should not count as active.
    if (!row.status.is(i::ModuleEnrolmentStatus_assessed))
        return statistics::Active;
    // The tests stop at the first null, so the flag is read only from a mark that exists and has
    // one.
    const bool success =
        !row.mark.isNull() && !row.mark.isSuccess.isNull() && row.mark.isSuccess.storage().value() != 0;
    return success ? statistics::Successful : statistics::Unsuccessful;
}

}  // namespace moduleworkbook

ReportModuleEnrolmentStatisticsExcelThread* ReportModuleEnrolmentStatisticsExcelThread::create(qv::Page* page,
                                                                                               com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportModuleEnrolmentStatisticsExcelThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportModuleEnrolmentStatisticsExcelThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    // A failure in writeWorkbook is thrown on, so openWritten is reached only when a path was
    // returned.
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportModuleEnrolmentStatisticsExcelThread::writeWorkbook(com::Progress* progress)
{
    using namespace moduleworkbook;
    namespace i = schema::item;
    try {
        com::AutoreleaseScope scope;
        // Taken once and used for the query, the counting and the workbook, so all three keep to
        // the same periods even if the run passes midnight.
        const statistics::Periods periods = statistics::periodsOfToday();
        statistics::Rows modules(schema::table::Module, c::Module_identifier, c::Module_name);
        {
            // The block ends the query before the workbook is written; from then on only the
            // counts in modules are needed.
            ModuleEnrolments rows;
            rows.Where::clear();
            com::Calendar windowStart;
            windowStart.setDayNumber(periods.windowStart);
            // The bracket joins two alternatives: no end date, or an end on or after the window's
            // first day. With a window from 1 March, an end on 28 February is left out and one on
            // 1 March is read. The status condition after the bracket must hold in both cases.
            rows.Where::open(false);
            rows.addNull(rows.end);
            rows.addDateCompare(rows.end, AtLeast, com::Clock(windowStart));
            rows.Where::close();
            // Without this condition outcomeOf would count these three statuses as Active.
            rows.addChoiceNotIn3(rows.status, i::ModuleEnrolmentStatus_proposed, i::ModuleEnrolmentStatus_didNotStart,
                                 i::ModuleEnrolmentStatus_internalTransfer);
            RowCount counting(progress, "Record", 1);
            rows.select();
            // Closes the query on every way out of the block, the throw below included.
            fabrication::QueryClosing closing(rows);
            while (rows.fetch()) {
                counting.next();
                statistics::Counts* module = modules.find(rows.module.identity());
                if (module == nullptr) {
                    // A module added by another workstation since the modules were read.
                    e::Failure failure("A module enrolment's module was not among the modules read");
                    failure.add(" - Module: %s %s", rows.module.identifier.displayText().cString(),
                                rows.module.name.displayText().cString());
                    throw failure;
                }
                // One call updates the module's counts and the total, which keeps the two in step.
                statistics::count(periods, *module, modules.total, dayOf(rows.start), dayOf(rows.end), outcomeOf(rows));
            }
        }
        const statistics::Layout layout{.fileName = "Module Enrolment Statistics.xls",
                                        .title = "Module Enrolment Statistics (%s)",
                                        .variant = nullptr,
                                        .tables = {"Module Enrolments Active", "Module Enrolments Started",
                                                   "Module Enrolments Successful", "Module Enrolments Unsuccessful",
                                                   "Module Enrolments Withdrawn"},
                                        .code = "Module Code",
                                        .name = "Module Name"};
        return statistics::writeWorkbook(layout, periods, modules);
    } catch (com::Exception& failure) {
        // Adds its line to the failure in flight and rethrows that same object, so the first cause
        // is kept. A failure while writing the workbook passes through here too.
        failure.beginContext();
        failure.add("Could not collect statistics");
        throw;
    }
}

ReportModuleEnrolmentStatisticsExcelPage* ReportModuleEnrolmentStatisticsExcelPage::create()
{
    return com::autorelease(new ReportModuleEnrolmentStatisticsExcelPage());
}

ReportModuleEnrolmentStatisticsExcelPage::ReportModuleEnrolmentStatisticsExcelPage()
    : WorkbookReportPage(com::String(ReportModuleEnrolmentStatisticsExcelThread::Title))
{}
