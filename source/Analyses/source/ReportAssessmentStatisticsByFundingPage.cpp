/*
 * Counts a period's assessed and withdrawn module enrolments by funding, contract, course,
 * concession and mark, and on request by assessor too, then writes the tallies as a workbook
 * table. The page's newThread turns the search choice into a flag and passes it with the two dates
 * to the thread, whose run writes the report and then opens it. writeReport first gathers the
 * query's rows into a map, whose key order becomes the row order, and prints once they are all
 * read. The key's parts, the captions and the printed cells must keep the same order.
 */
#include "Analyses/ReportAssessmentStatisticsByFundingPage.h"

#include <map>
#include <string>
#include <tuple>

#include "Shared/WorkbookTableWriter.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "recordclasses/References.h"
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
#include "schema/ModelOfTableRefer.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace byfunding {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

// The module enrolments of the period with the texts of their combination.
class Assessed : public fabrication::Query {
public:
    class Enrolment : public fabrication::ReferValue {
    public:
        explicit Enrolment(fabrication::ValueContainer& rows)
            : ReferValue(rows, schema::column::ModuleEnrolment_enrolment),
              course(*this, schema::column::Enrolment_course), identifier(course, schema::column::Course_identifier)
        {}
        // Declared before identifier, which is constructed on it: members are initialised in
        // declaration order, whatever the initialiser list says. The same holds for type in
        // Funding, on which code and purchasingContract are built.
        fabrication::ReferValue course;
        fabrication::IdentifierValue identifier;
    };
    class Funding : public fabrication::ReferValue {
    public:
        explicit Funding(fabrication::ValueContainer& rows)
            : ReferValue(rows, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type),
              code(type, schema::column::FundingType_code),
              purchasingContract(type, schema::column::FundingType_purchasingContract)
        {}
        fabrication::ReferValue type;
        fabrication::ClassificationValue code;
        fabrication::StringValue purchasingContract;
    };
    class Mark : public fabrication::ReferValue {
    public:
        explicit Mark(fabrication::ValueContainer& rows)
            : ReferValue(rows, schema::column::ModuleEnrolment_mark), code(*this, schema::column::Mark_code)
        {}
        fabrication::StringValue code;
    };

    Assessed(const com::Clock& from, const com::Clock& thru)
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
          assessor(*this, schema::column::ModuleEnrolment_assessor), enrolment(*this),
          concessionType(*this, schema::column::ModuleEnrolment_concessionType), funding(*this), mark(*this),
          status(*this, schema::column::ModuleEnrolment_status)
    {
        // Cleared before the three conditions below are added, so that the rows are chosen by
        // status and actual end date.
        Where::clear();
        addChoiceIn2(status, schema::item::ModuleEnrolmentStatus_assessed,
                     schema::item::ModuleEnrolmentStatus_withdrawn);
        addDateCompare(actualEndDate, AtLeast, from);
        addDateCompare(actualEndDate, AtMost, thru);
    }

    fabrication::DateValue actualEndDate;
    TrainerRefer assessor;
    Enrolment enrolment;
    fabrication::ClassificationValue concessionType;
    Funding funding;
    Mark mark;
    fabrication::ChoiceValue status;
};

// Copies the text into a string that owns its bytes, so a map key stays valid after its row has
// been left. A null text gives an empty string, so null and empty texts fall into the same
// combination.
std::string textOf(const com::String& text) { return text.isNull() ? std::string() : std::string(text.cString()); }

// A combination: funding, contract, course, concession and mark, then the assessor (none first)
// by surname, given name and identity, so namesakes each keep their own row. Strings compare
// byte by byte.
using Combination = std::tuple<std::string, std::string, std::string, std::string, std::string, bool, std::string,
                               std::string, std::int32_t>;

}  // namespace byfunding

ReportAssessmentStatisticsByFundingThread*
ReportAssessmentStatisticsByFundingThread::create(qv::Page* page, com::Progress* progress, const com::Clock& from,
                                                  const com::Clock& thru, bool exportAssessor)
{
    auto* thread = com::autorelease(new ReportAssessmentStatisticsByFundingThread(page, from, thru, exportAssessor));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportAssessmentStatisticsByFundingThread::run(com::Progress* progress)
{
    // The report is opened after writeReport has returned its path, so an exception thrown while
    // collecting or printing skips the opening.
    openWritten(writeReport(progress, _from, _thru, _exportAssessor));
    return 0;
}

file::Path ReportAssessmentStatisticsByFundingThread::writeReport(com::Progress* progress, const com::Clock& from,
                                                                  const com::Clock& thru, bool exportAssessor)
{
    using namespace byfunding;
    com::AutoreleaseScope scope;
    file::Path written;
    try {
        progress->addStep(com::String("Collect"));
        progress->addStep(com::String("Print"));
        std::map<Combination, std::int32_t> tallies;
        com::Progress* step = progress->nextStepOfItems(com::String("#"), 1);
        try {
            Assessed rows(from, thru);
            // Taken first to give the progress step its total. When it is 0 the select is skipped
            // and the map stays empty, yet the workbook is still written, with captions and no
            // tallies.
            const std::int32_t count = rows.count();
            if (count != 0) {
                step->setItemTotal(count);
                rows.select();
                fabrication::QueryClosing closing(rows);
                while (rows.fetch()) {
                    com::AutoreleaseScope row;
                    step->nextItem();
                    // False when assessors are left out or when this row has none. If they are
                    // left out, the last four key parts are the same for all rows, so two
                    // enrolments that differ only in assessors 7 and 9 make one row with tally 2.
                    // If they are exported, the same two make two rows with tally 1 each.
                    const bool withAssessor = exportAssessor && !rows.assessor.isNull();
                    // A withdrawn enrolment is tallied under the mark W, whatever mark it holds.
                    // An assessed one keeps its mark's code.
                    const bool withdrawn = rows.status.is(schema::item::ModuleEnrolmentStatus_withdrawn);
                    const fabrication::NamesValue& names = rows.assessor.person.name;
                    const Combination key{textOf(rows.funding.code.code()),
                                          textOf(rows.funding.purchasingContract.displayText()),
                                          textOf(rows.enrolment.identifier.displayText()),
                                          textOf(rows.concessionType.code()),
                                          withdrawn ? std::string("W") : textOf(rows.mark.code.displayText()),
                                          withAssessor,
                                          withAssessor ? textOf(names.family.displayText()) : std::string(),
                                          withAssessor ? textOf(names.given.displayText()) : std::string(),
                                          withAssessor ? rows.assessor.identity() : 0};
                    ++tallies[key];
                }
            }
        } catch (e::ThreadTerminated&) {
            // Rethrown ahead of the general handler, so that ending the thread does not gain the
            // text of a failure to collect.
            throw;
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Could not collect statistics");
            throw;
        }
        progress->nextStep();
        try {
            WorkbookTableWriter writer(written, {.dated = nullptr, .boldCellParts = true});
            writer.begin(com::String(Title));
            com::Calendar today;
            today.setToday();
            excel::ExcelWriter& book = writer.book();
            book.nextRow();
            book.writeString(
                com::String::formatted("As at %02d/%02d/%04d", int(today.day), int(today.month), int(today.year)));
            std::vector<WorkbookTableWriter::Caption> captions = {
                {"Funding", 10}, {"Contract", 10}, {"Course", 10}, {"Concession", 10}, {"Mark", 10}};
            // The caption depends on the same flag as the assessor cell written in each row below.
            // Both tests must stay alike, or the tallies would land under the wrong caption.
            if (exportAssessor)
                captions.push_back({"Assessor", 20});
            captions.push_back({"Tally", 10});
            writer.captions(captions);
            for (const auto& [key, tally] : tallies) {
                writer.row(0);
                for (const std::string& text :
                     {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key)})
                    writer.text(com::String(text.c_str()));
                if (exportAssessor) {
                    if (std::get<5>(key)) {
                        const fabrication::TableWriter::Part parts[] = {
                            {.kind = fabrication::TableWriter::Part::Bold,
                             .text = com::String(std::get<6>(key).c_str())},
                            {.text = com::String(std::get<7>(key).c_str())}};
                        writer.textParts(parts);
                    } else {
                        // A row without an assessor still needs this cell, because leaving it out
                        // would move the tally one column to the left.
                        writer.text(com::String());
                    }
                }
                writer.count(tally);
            }
            writer.end();
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Could not print statistics");
            throw;
        }
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not print %s", Title);
        throw;
    }
    return written;
}

ReportAssessmentStatisticsByFundingPage* ReportAssessmentStatisticsByFundingPage::create()
{
    // prepareEntries runs on the finished page, after the constructor has bound the entry to its
    // search value. A page made without create would miss that step.
    auto* page = com::autorelease(new ReportAssessmentStatisticsByFundingPage());
    page->prepareEntries();
    return page;
}

ReportAssessmentStatisticsByFundingPage::ReportAssessmentStatisticsByFundingPage()
    : AssessmentPeriodPage(ReportAssessmentStatisticsByFundingThread::Title),
      exportAssessorEntry(*this, search.exportAssessor)
{
    // Gives the choice a value from the start, so a page left as it opens makes the report without
    // assessors.
    search.exportAssessor.storage().setBoolean(false);
}

WorkbookReportThread* ReportAssessmentStatisticsByFundingPage::newThread(com::Progress* progress,
                                                                         const com::Clock& from, const com::Clock& thru)
{
    // Null is tested before the value is read. Null and 0 both leave the assessors out.
    const bool exportAssessor = !search.exportAssessor.isNull() && search.exportAssessor.storage().value() != 0;
    return ReportAssessmentStatisticsByFundingThread::create(this, progress, from, thru, exportAssessor);
}

void ReportAssessmentStatisticsByFundingPage::writeMoreForm(fabrication::FormWriter& form)
{
    form.writeEntryAutoLabel(exportAssessorEntry);
}
