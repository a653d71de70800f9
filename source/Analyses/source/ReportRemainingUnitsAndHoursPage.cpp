#include "Analyses/ReportRemainingUnitsAndHoursPage.h"

#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProgress.h"

namespace remaining {

// The module enrolments of a funding row in one status: how many, and their scheduled hours.
class Remaining : public fabrication::SubQuery {
public:
    explicit Remaining(fabrication::ValueContainer& fundings)
        : SubQuery(fundings, schema::column::ModuleEnrolment_funding),
          scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
          status(*this, schema::column::ModuleEnrolment_status), hours(*this, scheduledHours), units(*this, status)
    {}
    fabrication::NumberValue scheduledHours;
    fabrication::ChoiceValue status;
    fabrication::NumberSumOf hours;
    // Every row has its status: the count of it is the count of rows, hours or none.
    fabrication::CountOf units;
};

// The funding type of a row: its state funding code alone.
class Type : public fabrication::ReferValue {
public:
    explicit Type(fabrication::ValueContainer& fundings)
        : ReferValue(fundings, schema::column::Funding_type), code(*this, schema::column::FundingType_code)
    {}
    fabrication::ClassificationValue code;
};

// The funding rows with their enrolment and its course, employer, student, the enrolment it
// supersedes and its trainer.
class Fundings : public fabrication::Query {
public:
    class Superseded : public fabrication::ReferValue {
    public:
        explicit Superseded(fabrication::ValueContainer& enrolment)
            : ReferValue(enrolment, schema::column::Enrolment_supersede),
              enrolmentDate(*this, schema::column::Enrolment_enrolmentDate)
        {}
        fabrication::DateValue enrolmentDate;
    };
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& fundings)
            : ReferValue(fundings, schema::column::Funding_enrolment),
              commencementDate(*this, schema::column::Enrolment_commencementDate),
              proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
              course(*this, schema::column::Enrolment_course), employer(*this, schema::column::Enrolment_employer),
              enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
              status(*this, schema::column::Enrolment_status), student(*this, schema::column::Enrolment_student),
              supersede(*this), trainer(*this, schema::column::Enrolment_trainer)
        {}
        fabrication::DateValue commencementDate;
        fabrication::DateValue proposedCompletionDate;
        CourseRefer course;
        EmployerRefer employer;
        fabrication::DateValue enrolmentDate;
        fabrication::ChoiceValue status;
        StudentRefer student;
        Superseded supersede;
        TrainerRefer trainer;
    };

    Fundings()
        : Query(schema::table::Funding), enrolment(*this), training(*this), proposed(*this), type(*this), order(*this),
          _trainerNames(order, enrolment.trainer.person.name.family, enrolment.trainer.person.name.given,
                        enrolment.trainer.person.name.middle),
          _trainer(order, enrolment.trainer),
          _studentNames(order, enrolment.student.person.name.family, enrolment.student.person.name.given,
                        enrolment.student.person.name.middle),
          _student(order, enrolment.student.identifier), _course(order, enrolment.course.identifier),
          _enrolled(order, enrolment.supersede.enrolmentDate, enrolment.enrolmentDate)
    {
        Where::clear();
        addChoiceIn2(enrolment.status, schema::item::EnrolmentStatus_enrolled, schema::item::EnrolmentStatus_training);
        training.addChoiceEquals(training.status, schema::item::ModuleEnrolmentStatus_training);
        proposed.addChoiceEquals(proposed.status, schema::item::ModuleEnrolmentStatus_proposed);
        // Every funding row of the report is read: the module enrolments are grouped once by
        // funding row and joined, rather than looked up again under every row.
        for (Remaining* each : {&training, &proposed}) {
            each->hours.joinGrouped();
            each->units.joinGrouped();
        }
        // The enrolments read in one pass and the rest found by identity: with inner joins MariaDB
        // walked every student to its enrolments and grouped each funding row's module
        // enrolments anew, four times a row.
        enrolment.leftJoin = true;
        enrolment.course.leftJoin = true;
        enrolment.student.leftJoin = true;
        enrolment.student.person.leftJoin = true;
        type.leftJoin = true;
    }
    Enrolment enrolment;
    Remaining training;
    Remaining proposed;
    Type type;
    fabrication::Sort order;

private:
    // The trainer's identity after the names: the rows of two trainers whose names print alike
    // never interleave.
    fabrication::SortByNames _trainerNames;
    fabrication::SortBy _trainer;
    fabrication::SortByNames _studentNames;
    fabrication::SortBy _student;
    fabrication::SortBy _course;
    fabrication::SortByCoalesce2 _enrolled;
};

std::int32_t integerOf(const fabrication::IntegerOf& value) { return value.storage().value(); }

com::Clock clockOf(const fabrication::DateValue& value) { return value.storage().clock(); }

void writeRow(fabrication::TableWriter& writer, Fundings& rows)
{
    Fundings::Enrolment& enrolment = rows.enrolment;
    writer.row(rows.identity());
    writer.text(enrolment.student.identifier.displayText());
    writer.text(enrolment.student.person.name.surnameFirst());
    writer.text(enrolment.status.itemTitle());
    // A superseding enrolment counts from the enrolment it took over.
    writer.date(enrolment.supersede.isNull() ? clockOf(enrolment.enrolmentDate)
                                             : clockOf(enrolment.supersede.enrolmentDate));
    writer.date(clockOf(enrolment.commencementDate));
    writer.date(clockOf(enrolment.proposedCompletionDate));
    writer.text(enrolment.course.identifier.displayText());
    writer.text(enrolment.course.name.displayText());
    writer.text(enrolment.employer.name.displayText());
    const std::int32_t trainingUnits = integerOf(rows.training.units), trainingHours = integerOf(rows.training.hours);
    const std::int32_t proposedUnits = integerOf(rows.proposed.units), proposedHours = integerOf(rows.proposed.hours);
    writer.count(trainingUnits + proposedUnits);
    writer.count(trainingHours + proposedHours);
    writer.count(trainingUnits);
    writer.count(trainingHours);
    writer.count(proposedUnits);
    writer.count(proposedHours);
    writer.text(rows.type.code.code());
    // No trainer is an empty cell, as every text of a null column is.
    writer.text(enrolment.trainer.isNull() ? com::String() : enrolment.trainer.person.name.surnameFirst());
}

}  // namespace remaining

ReportRemainingUnitsAndHoursThread* ReportRemainingUnitsAndHoursThread::create(qv::Page* page, com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportRemainingUnitsAndHoursThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportRemainingUnitsAndHoursThread::run(com::Progress* progress)
{
    progress->setCaption(com::String(Title));
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportRemainingUnitsAndHoursThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    file::Path written;
    // A sheet a trainer: the title, "Trainer:" and the names in the first two columns, an empty
    // row, the headings; the rows only.
    WorkbookTableWriter writer(written,
                               {.dated = nullptr,
                                .gap = false,
                                .rows = "Remaining Units and Hours report",
                                .spaceUnderTitle = true,
                                .labelsFirst = true});
    writer.begin(com::String(Title));
    const WorkbookTableWriter::Caption captions[] = {{"Identifier", 10},
                                                     {"Student", 20},
                                                     {"Status", 10},
                                                     {"Enrolment Date", 10},
                                                     {"Commencement Date", 10},
                                                     {"Completion Date", 10},
                                                     {"Course Code", 10},
                                                     {"Course Name", 40},
                                                     {"Employer", 10},
                                                     {"Remaining Units", 10},
                                                     {"Remaining Hours", 10},
                                                     {"Training Units", 10},
                                                     {"Training Hours", 10},
                                                     {"Proposed Units", 10},
                                                     {"Proposed Hours", 10},
                                                     {"Funding", 10},
                                                     {"Trainer", 20}};
    writer.captions(captions);
    {
        remaining::Fundings rows;
        // One statement for the report: the rows are not counted first, so the step's total grows
        // as they come.
        RowCount counting(progress, "Funding", 1);
        rows.selectSorted(&rows.order);
        fabrication::QueryClosing closing(rows);
        std::int32_t trainer = -1;
        while (rows.fetch()) {
            com::AutoreleaseScope row;
            counting.next();
            TrainerRefer& of = rows.enrolment.trainer;
            const std::int32_t identity = of.isNull() ? 0 : of.identity();
            if (identity != trainer) {
                trainer = identity;
                writer.part(com::String("Trainer:"),
                            identity == 0 ? com::String("Unknown") : of.person.name.surnameFirst());
            }
            remaining::writeRow(writer, rows);
        }
    }
    writer.end();
    return written;
}

ReportRemainingUnitsAndHoursPage* ReportRemainingUnitsAndHoursPage::create()
{
    return com::autorelease(new ReportRemainingUnitsAndHoursPage());
}

ReportRemainingUnitsAndHoursPage::ReportRemainingUnitsAndHoursPage()
    : WorkbookReportPage(com::String(ReportRemainingUnitsAndHoursThread::Title))
{}
