/*
 * Writes a workbook with one row for each funding whose type is disclosed and reports to a body in
 * one given state, as long as the enrolment is not completed or was completed after a cut-off
 * three months back. The query object sets its own conditions and sort keys when it is built, so
 * writeWorkbook only has to give it the cut-off, select and fetch. Four subqueries hang on each
 * funding row and sum the hours of its module enrolments, one for each status shown. The writer is
 * used in a fixed order: begin, captions, a row with its cells for every record, then end.
 */
#include "Analyses/ReportSVTSStudentSummaryPage.h"

#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"

namespace svts {

// Strictly later: an enrolment completed on the cut-off day itself is left out.
constexpr fabrication::Comparison After = 1;

// The hours of a funding row's module enrolments in one status: their scheduled or attended hours.
class Hours : public fabrication::SubQuery {
public:
    // The caller picks the column to add up, so one class serves both scheduled and attended
    // hours. The funding column ties the module enrolments to the row of the outer query.
    Hours(fabrication::ValueContainer& fundings, framework::ModelOfTableNumber* summed)
        : SubQuery(fundings, schema::column::ModuleEnrolment_funding), hours(*this, summed),
          status(*this, schema::column::ModuleEnrolment_status), sum(*this, hours)
    {}
    // The sum is built on this member, so it has to stay declared before it.
    fabrication::NumberValue hours;
    fabrication::ChoiceValue status;
    fabrication::NumberSumOf sum;
};

// The assessed ones also reach the outcome of their mark: a credit transfer ("60") adds nothing.
class AssessedHours : public Hours {
public:
    class Mark : public fabrication::ReferValue {
    public:
        // Built on the subquery rather than on the funding query, which lets the outcome serve in
        // a condition on the module enrolments being summed.
        explicit Mark(fabrication::ValueContainer& modules)
            : ReferValue(modules, schema::column::ModuleEnrolment_mark), outcome(*this, schema::column::Mark_outcome)
        {}
        fabrication::ClassificationValue outcome;
    };
    explicit AssessedHours(fabrication::ValueContainer& fundings)
        : Hours(fundings, schema::column::ModuleEnrolment_scheduledHours), mark(*this)
    {}
    Mark mark;
};

// The funding rows with their enrolment, student and course, and the funding type's codes, its
// report-to body's state and whether it is disclosed.
class Fundings : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& fundings)
            : ReferValue(fundings, schema::column::Funding_enrolment),
              commencementDate(*this, schema::column::Enrolment_commencementDate),
              completionDate(*this, schema::column::Enrolment_completionDate),
              course(*this, schema::column::Enrolment_course),
              proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
              student(*this, schema::column::Enrolment_student)
        {}
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        fabrication::DateValue proposedCompletionDate;
        StudentRefer student;
    };
    // Serves the query's condition only; no cell shows the state.
    class ReportTo : public fabrication::ReferValue {
    public:
        explicit ReportTo(fabrication::ValueContainer& type)
            : ReferValue(type, schema::column::FundingType_reportTo), state(*this, schema::column::ReportTo_state)
        {}
        fabrication::AvetmissStateValue state;
    };
    class Type : public fabrication::ReferValue {
    public:
        explicit Type(fabrication::ValueContainer& fundings)
            : ReferValue(fundings, schema::column::Funding_type), code(*this, schema::column::FundingType_code),
              name(*this, schema::column::FundingType_name),
              purchasingContract(*this, schema::column::FundingType_purchasingContract), reportTo(*this),
              isDisclosed(*this, schema::column::FundingType_isDisclosed)
        {}
        fabrication::ClassificationValue code;
        // Used as the last sort key; the Funding cell shows the code instead.
        fabrication::StringValue name;
        fabrication::StringValue purchasingContract;
        ReportTo reportTo;
        fabrication::BooleanValue isDisclosed;
    };

    explicit Fundings(const com::Clock& cutOff)
        : Query(schema::table::Funding), enrolment(*this), type(*this),
          proposed(*this, schema::column::ModuleEnrolment_scheduledHours),
          training(*this, schema::column::ModuleEnrolment_scheduledHours), assessed(*this),
          withdrawn(*this, schema::column::ModuleEnrolment_attendedHours), order(*this),
          _studentNames(order, enrolment.student.person.name.family, enrolment.student.person.name.given,
                        enrolment.student.person.name.middle),
          _student(order, enrolment.student.identifier), _course(order, enrolment.course.identifier),
          _type(order, type.name)
    {
        using namespace schema::item;
        // The conditions from here to the disclosed flag choose the funding rows, and those on the
        // four subqueries further down choose which module enrolments are added up.
        Where::clear();
        // Not completed by the cut-off: no completion date, or a later one.
        Where::open(false);
        addNull(enrolment.completionDate);
        addDateCompare(enrolment.completionDate, After, cutOff);
        Where::close();
        // Outside the bracket, so this and the next condition must hold whichever way the
        // completion date passed. The state tested is that of the body the funding type reports
        // to, not one from the student's address.
        addChoiceEqualsAvetmissState(type.reportTo.state, avetmiss::AvetmissState(2));
        addBooleanEquals(type.isDisclosed, true);
        assessed.addChoiceEquals(assessed.status, ModuleEnrolmentStatus_assessed);
        // No mark, or no outcome, is no outcome other than a credit transfer either.
        assessed.addClassificationNotEquals(assessed.mark.outcome, com::String("60"));
        // Each subquery is held to one status, so a module enrolment adds its hours to one of the
        // four sums at most.
        withdrawn.addChoiceEquals(withdrawn.status, ModuleEnrolmentStatus_withdrawn);
        training.addChoiceEquals(training.status, ModuleEnrolmentStatus_training);
        proposed.addChoiceEquals(proposed.status, ModuleEnrolmentStatus_proposed);
    }
    Enrolment enrolment;
    Type type;
    Hours proposed;
    Hours training;
    AssessedHours assessed;
    // Sums attended hours where the other three sum scheduled ones: a module of 40 scheduled hours
    // left after 12 attended adds 12.
    Hours withdrawn;
    fabrication::Sort order;

private:
    // The keys are built on the sort in the order they are declared: names, student identifier,
    // course, funding type name. The identifier after the names keeps the rows of two students
    // with the same name from mixing.
    fabrication::SortByNames _studentNames;
    fabrication::SortBy _student;
    fabrication::SortBy _course;
    fabrication::SortBy _type;
};

// Takes the base class by reference, so the assessed hours are read in the same way as the other
// three.
std::int32_t hoursOf(const Hours& hours) { return hours.sum.storage().value(); }

}  // namespace svts

ReportSVTSStudentSummaryThread* ReportSVTSStudentSummaryThread::create(qv::Page* page, com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportSVTSStudentSummaryThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportSVTSStudentSummaryThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportSVTSStudentSummaryThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // Declared before the writer that takes it, so it outlives the writer; it is returned only
    // after the writer's end.
    file::Path written;
    // The title, an empty row and the headings: the rows only.
    WorkbookTableWriter writer(
        written, {.dated = nullptr, .gap = false, .rows = "SVTS Student Summary", .spaceUnderTitle = true});
    writer.begin(com::String(Title));
    // The cell calls in the loop name no column, so they must follow the order of these thirteen
    // captions; a cell added or dropped there shifts all those after it.
    const WorkbookTableWriter::Caption captions[] = {
        {"Identifier", 10}, {"Student", 20},  {"Code", 10},      {"Course", 40},   {"Funding", 10},
        {"Contract", 10},   {"Commence", 10}, {"Complete?", 10}, {"Complete", 10}, {"Assessed", 10},
        {"Withdrawn", 10},  {"Training", 10}, {"Proposed", 10}};
    writer.captions(captions);
    // Three months back from today, the day kept within the shorter month.
    com::Calendar cutOff;
    cutOff.setToday();
    // From 31 May this gives the last day of February, so an enrolment completed on 1 March is
    // still listed.
    cutOff.addMonths(-3);
    {
        svts::Fundings rows{com::Clock(cutOff)};
        // One statement for the report: the rows are not counted first, so the step's total grows
        // as they come.
        RowCount counting(progress, "Funding", 1);
        rows.selectSorted(&rows.order);
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            // A scope for each record releases its temporary objects before the next fetch, so
            // that they do not pile up over a long report.
            com::AutoreleaseScope row;
            counting.next();
            svts::Fundings::Enrolment& enrolment = rows.enrolment;
            // The row stands for a funding, not a student: an enrolment with two matching fundings
            // gives two rows, each with its own hours.
            writer.row(rows.identity());
            writer.text(enrolment.student.identifier.displayText());
            writer.text(enrolment.student.person.name.surnameFirst());
            writer.text(enrolment.course.identifier.displayText());
            writer.text(enrolment.course.name.displayText());
            writer.text(rows.type.code.code());
            writer.text(rows.type.purchasingContract.displayText());
            writer.date(enrolment.commencementDate.storage().clock());
            // The "Complete?" column holds the proposed date, and "Complete" after it the actual
            // one.
            writer.date(enrolment.proposedCompletionDate.storage().clock());
            // Either null or later than the cut-off, as the query admits nothing else.
            writer.date(enrolment.completionDate.storage().clock());
            writer.count(svts::hoursOf(rows.assessed));
            writer.count(svts::hoursOf(rows.withdrawn));
            writer.count(svts::hoursOf(rows.training));
            writer.count(svts::hoursOf(rows.proposed));
        }
    }
    // By now the block above has closed the query, so only the workbook is left to finish.
    writer.end();
    return written;
}

ReportSVTSStudentSummaryPage* ReportSVTSStudentSummaryPage::create()
{
    return com::autorelease(new ReportSVTSStudentSummaryPage());
}

ReportSVTSStudentSummaryPage::ReportSVTSStudentSummaryPage()
    : WorkbookReportPage(com::String(ReportSVTSStudentSummaryThread::Title))
{}
