// The outputs of the module enrolment search: the workbook and the print through the page's
// table description, the workbook in the grid's order and the print always in student
// identifier order, and the SLIMS workbook, a record layout of its own (no title, criteria or
// bold headings) written cell by cell. Each reads every matching row in one pass, after the
// conditions were made again from the entries.
#include "Application/Application.h"
#include "Modules/SearchModuleEnrolmentsPage.h"
#include "definition/schemaHandles.h"
#include "records/ClassificationValue.h"
#include "records/ReverseValue.h"
#include "records/StringValue.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"

namespace searchout {

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

com::String yearFirst(const odbc::Date& date)
{
    return com::String::formatted("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

void textCell(excel::ExcelWriter& writer, const com::String& text)
{
    if (text.isEmpty())
        writer.skipCell();
    else
        writer.writeString(text);
}

com::String trimmed(const fabrication::ClassificationValue& code)
{
    if (code.isNull())
        return com::String();
    com::String text(code.storage().text());
    text.trimRight();
    return text;
}

// What the SLIMS workbook reads beyond the grid's values, joined to the grid's query while the
// object lives: the student's AVETMISS row with its learner identifier, the enrolment's
// completion date and attendance, the person's date of birth and gender, the mark's outcome.
class SlimsValues {
public:
    explicit SlimsValues(SearchModuleEnrolmentsPage::Rows& rows)
        : avetmiss(rows.enrolment.student, schema::column::StudentAvetmiss_student,
                   schema::unique::StudentAvetmiss_student),
          learner(avetmiss, schema::column::StudentAvetmiss_queenslandStudentNumber),
          completionDate(rows.enrolment, schema::column::Enrolment_completionDate),
          attendance(rows.enrolment, schema::column::Enrolment_attendance),
          dateOfBirth(rows.enrolment.student.person, schema::column::Person_dob),
          gender(rows.enrolment.student.person, schema::column::Person_gender),
          outcome(rows.mark, schema::column::Mark_outcome)
    {}

    fabrication::ReverseValue avetmiss;
    fabrication::StringValue learner;
    fabrication::DateValue completionDate;
    fabrication::ClassificationValue attendance;
    fabrication::DateValue dateOfBirth;
    fabrication::ChoiceValue gender;
    fabrication::ClassificationValue outcome;
};

}  // namespace searchout

// ---- The workbook and the print -----------------------------------------------------------------

void SearchModuleEnrolmentsPage::writeDocumentCriteria(fabrication::TableWriter& writer)
{
    using fabrication::TableWriter;
    using Part = TableWriter::Part;
    const bool print = writer.output() == TableWriter::Print;
    // The print names a course or a module by its code in bold before its name; the workbook
    // labels it and gives the code a cell of its own.
    auto coded = [&](const char* label, fabrication::IdentifierValue& code, fabrication::StringValue& name) {
        if (print) {
            writer.line(code.displayText(), name.displayText());
            return;
        }
        const Part parts[] = {{Part::Bold, code.displayText()}, {Part::Plain, name.displayText()}};
        writer.criterionParts(com::String(label), parts);
    };
    if (searchout::chosen(search.course))
        coded("Course:", search.course.identifier, search.course.name);
    if (searchout::chosen(search.module))
        coded("Module:", search.module.identifier, search.module.name);
    if (reportToChosen())
        writer.criterion(com::String("Report To:"), com::String(search.reportTo.state.get().title()));
    // Named whenever one is set, though without a report-to it narrowed nothing.
    if (searchout::chosen(search.fundingType))
        writer.criterion(com::String("Funding Type:"), search.fundingType.name.displayText());
    if (!search.enrolmentStatus.isNull())
        writer.criterion(com::String("Enrolment State:"), search.enrolmentStatus.itemTitle());

    // What the module enrolment is, and between which dates: the workbook's label is the item,
    // the print names the item under a label of its own only when no date was given.
    std::vector<Part> dates = TableWriter::periodParts(search.datesFrom.storage().clock(),
                                                       search.datesThru.storage().clock(), "from:", "thru:");
    if (!print) {
        writer.criterionParts(search.moduleEnrolmentIs.itemTitle(), dates);
    } else {
        const com::String is =
            search.moduleEnrolmentIs.isNull() ? com::String("Active") : search.moduleEnrolmentIs.itemTitle();
        if (dates.empty()) {
            writer.criterion(com::String("Module Enrolment State:"), is);
        } else {
            dates.insert(dates.begin(), {Part::Plain, is});
            writer.criterionParts(com::String(), dates);
        }
    }

    // The mark and the subcontractor are the workbook's alone.
    if (!print && searchout::chosen(search.mark))
        writer.criterion(com::String("Mark:"), search.mark.name.displayText());
    if (!print && searchout::chosen(search.subcontractor))
        writer.criterion(com::String("Subcontractor:"), search.subcontractor.name.displayText());
    if (searchout::chosen(search.employer))
        writer.criterion(com::String("Employer:"), search.employer.name.displayText());
    if (searchout::chosen(search.deliveryLocation))
        writer.criterion(com::String("Delivery Location:"), search.deliveryLocation.name.displayText());
    if (searchout::chosen(search.school))
        writer.criterion(com::String("School:"), search.school.name.displayText());
    if (_unassigned)
        writer.criterion(com::String("Trainer:"), com::String("None assigned"));
    else if (searchout::chosen(search.trainer))
        writer.criterion(com::String("Trainer:"), search.trainer.person.name.surnameFirst());
}

void SearchModuleEnrolmentsPage::writeTo(fabrication::TableWriter& writer)
{
    const bool print = writer.output() == fabrication::TableWriter::Print;
    writer.begin(com::String("Module Enrolments"));
    writeDocumentCriteria(writer);
    applyCriteria();
    const std::vector<fabrication::TableColumn<Rows>> columns = grid.tickedColumns();
    fabrication::writeHeadings<Rows>(writer, columns);
    // The print is read as a list by student, whatever order the grid shows.
    rows.selectSortedOrFirst(print ? &rows.byIdentifier : grid.currentSort());
    std::int32_t count = 0;
    {
        fabrication::QueryClosing closing(rows);
        while (rows.fetch()) {
            com::AutoreleaseScope row;
            writer.row(grid.rowIdentity());
            fabrication::writeCells<Rows>(writer, rows, columns);
            ++count;
        }
    }
    writer.note(com::String::formatted(print ? "%d Module Enrolments." : "%d Module Enrolments", count));
    writer.end();
}

// ---- The SLIMS workbook -------------------------------------------------------------------------

void SearchModuleEnrolmentsPage::writeSlimsExcel(file::Path& written)
{
    com::AutoreleaseScope scope;
    Application* application = Application::singleton();
    application->temporaryFilePath(written, com::String("Module Enrolments (SLIMS).xls"));
    applyCriteria();
    searchout::SlimsValues slims(rows);

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(com::String("VET Course Record Layout"));
    writer.newRow();
    writer.writeString(com::String("ER V1.0"));
    com::Calendar now;
    now.setNow();
    writer.writeFormat("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    writer.writeInteger(rows.count());
    searchout::textCell(writer, application->trainingOrganisationIdentifier());
    searchout::textCell(writer, application->trainingOrganisationName());
    writer.writeString(com::String("RTO"));

    writer.newRow();
    const struct {
        const char* text;
        int width;
    } headings[] = {{"#Type", 10},          {"Status", 10},          {"LUI", 10},
                    {"Last Name", 20},      {"Given Names", 25},     {"DOB", 10},
                    {"Gender", 10},         {"Course Code", 10},     {"Course Name", 40},
                    {"Full Time", 10},      {"Module Code", 10},     {"Module Name", 40},
                    {"Enrolment Date", 10}, {"Completion Date", 10}, {"Result Date", 10},
                    {"Result", 10}};
    for (const auto& each : headings) {
        writer.writeString(com::String(each.text));
        writer.setColumnWidth(each.width);
    }

    auto dateCell = [&](const fabrication::DateValue& date) {
        searchout::textCell(writer, date.isNull() ? com::String() : searchout::yearFirst(date.storage()));
    };
    rows.selectSortedOrFirst(grid.currentSort());
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        com::AutoreleaseScope row;
        if (writer.sheetIsFull())
            throw excel::ExcelWriter::sheetFullFailure("list", 1);
        writer.newRow();
        const framework::ModelOfChoiceItem* status = rows.status.item();
        StudentRefer& student = rows.enrolment.student;
        writer.writeString(com::String("VET"));
        writer.writeString(com::String(status == CHOICE(ModuleEnrolmentStatus, didNotStart) ? "D" : "U"));
        searchout::textCell(writer, slims.learner.displayText());
        searchout::textCell(writer, student.person.name.family.displayText());
        searchout::textCell(writer, student.person.name.givenNames());
        dateCell(slims.dateOfBirth);
        searchout::textCell(writer, slims.gender.isNull() ? com::String() : slims.gender.identifier());
        searchout::textCell(writer, rows.enrolment.course.identifier.displayText());
        searchout::textCell(writer, rows.enrolment.course.name.displayText());
        const com::String attendance = searchout::trimmed(slims.attendance);
        searchout::textCell(writer, com::String(attendance == "F" ? "Y" : attendance == "P" ? "N" : ""));
        searchout::textCell(writer, rows.module.identifier.displayText());
        searchout::textCell(writer, rows.module.name.displayText());
        dateCell(rows.actualStartDate);
        if (rows.enrolment.status.is(CHOICE(EnrolmentStatus, completedSuccessfully)))
            dateCell(slims.completionDate);
        else
            writer.skipCell();
        dateCell(rows.actualEndDate);
        if (status == CHOICE(ModuleEnrolmentStatus, withdrawn))
            writer.writeString(com::String("40"));
        else if (status == CHOICE(ModuleEnrolmentStatus, assessed))
            searchout::textCell(writer, searchout::trimmed(slims.outcome));
    }
    writer.saveAs(written);
}
