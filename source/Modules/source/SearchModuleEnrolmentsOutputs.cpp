// The three outputs of the module enrolment search: the workbook and the SLIMS workbook in the
// grid's order, the print always in student identifier order. Each reads every matching row in
// one pass, after the conditions were made again from the entries.
#include "Application/Application.h"
#include "Modules/SearchModuleEnrolmentsPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formats/RtfPrinter.h"
#include "io/comFileStream.h"
#include "records/ClassificationValue.h"
#include "records/ReverseValue.h"
#include "records/StringValue.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace searchout {

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

com::String dayFirst(const odbc::Date& date)
{
    return com::String::formatted("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

com::String yearFirst(const odbc::Date& date)
{
    return com::String::formatted("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

// The print's date cell: the actual date, else the proposed one marked " ?", else nothing.
com::String printedDate(const fabrication::DateValue& actual, const fabrication::DateValue& proposed)
{
    if (!actual.isNull())
        return dayFirst(actual.storage());
    if (!proposed.isNull())
        return com::String::formatted("%s ?", dayFirst(proposed.storage()).cString());
    return com::String();
}

// The workbook's date cell: the actual date, else the proposed one, else an empty cell.
void workbookDate(excel::ExcelWriter& writer, fabrication::DateValue& actual, fabrication::DateValue& proposed)
{
    if (!actual.isNull())
        writer.writeClock(actual.storage().clock());
    else if (!proposed.isNull())
        writer.writeClock(proposed.storage().clock());
    else
        writer.skipCell();
}

void textCell(excel::ExcelWriter& writer, const com::String& text)
{
    if (text.isEmpty())
        writer.skipCell();
    else
        writer.writeString(text);
}

void heading(excel::ExcelWriter& writer, const char* text, int width)
{
    writer.writeHeading(com::String(text));
    writer.setColumnWidth(width);
}

com::String trimmed(const fabrication::ClassificationValue& code)
{
    if (code.isNull())
        return com::String();
    com::String text(code.storage().text());
    text.trimRight();
    return text;
}

// Runs the query in the sort given over every row, closing it whatever happens.
template <class Body>
void eachRow(SearchModuleEnrolmentsPage::Rows& rows, fabrication::Sort* sort, Body body)
{
    rows.selectSortedOrFirst(sort);
    try {
        while (rows.fetch()) {
            com::AutoreleaseScope row;
            body();
        }
    } catch (...) {
        rows.close();
        throw;
    }
    rows.close();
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

// ---- The workbook -------------------------------------------------------------------------------

void SearchModuleEnrolmentsPage::writeExcel(file::Path& written)
{
    com::AutoreleaseScope scope;
    const bool trainerColumn = grid.showTrainer.isTicked();
    const bool fundingColumn = grid.exportFundingType.isTicked();
    Application::singleton()->temporaryFilePath(written, com::String("Module Enrolments.xls"));

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(com::String("Module Enrolments"));
    writer.nextTitleRow();
    writer.writeString(com::String("Module Enrolments"));
    writer.newRow();
    auto label = [&](const com::String& text) {
        writer.newRow();
        writer.writeHeadingRight(text);
    };
    if (searchout::chosen(search.course)) {
        label(com::String("Course:"));
        writer.writeHeading(search.course.identifier.displayText());
        searchout::textCell(writer, search.course.name.displayText());
    }
    if (searchout::chosen(search.module)) {
        label(com::String("Module:"));
        writer.writeHeading(search.module.identifier.displayText());
        searchout::textCell(writer, search.module.name.displayText());
    }
    if (reportToChosen()) {
        label(com::String("Report To:"));
        writer.writeString(com::String(search.reportTo.state.get().title()));
    }
    if (searchout::chosen(search.fundingType)) {
        label(com::String("Funding Type:"));
        searchout::textCell(writer, search.fundingType.name.displayText());
    }
    if (!search.enrolmentStatus.isNull()) {
        label(com::String("Enrolment State:"));
        writer.writeString(search.enrolmentStatus.itemTitle());
    }
    label(search.moduleEnrolmentIs.itemTitle());
    if (!search.datesFrom.isNull()) {
        writer.writeHeading(com::String("from:"));
        writer.writeClock(search.datesFrom.storage().clock());
    }
    if (!search.datesThru.isNull()) {
        writer.writeHeading(com::String("thru:"));
        writer.writeClock(search.datesThru.storage().clock());
    }
    if (searchout::chosen(search.mark)) {
        label(com::String("Mark:"));
        searchout::textCell(writer, search.mark.name.displayText());
    }
    if (searchout::chosen(search.subcontractor)) {
        label(com::String("Subcontractor:"));
        searchout::textCell(writer, search.subcontractor.name.displayText());
    }
    if (searchout::chosen(search.employer)) {
        label(com::String("Employer:"));
        searchout::textCell(writer, search.employer.name.displayText());
    }
    if (searchout::chosen(search.deliveryLocation)) {
        label(com::String("Delivery Location:"));
        searchout::textCell(writer, search.deliveryLocation.name.displayText());
    }
    if (searchout::chosen(search.school)) {
        label(com::String("School:"));
        searchout::textCell(writer, search.school.name.displayText());
    }
    if (_unassigned) {
        label(com::String("Trainer:"));
        writer.writeString(com::String("None assigned"));
    } else if (searchout::chosen(search.trainer)) {
        label(com::String("Trainer:"));
        searchout::textCell(writer, search.trainer.person.name.surnameFirst());
    }
    label(com::String("Printed on:"));
    com::Calendar today;
    today.setToday();
    writer.writeCalendar(today);

    writer.newRow();
    writer.nextHeadingRow();
    const struct {
        const char* text;
        int width;
    } headings[] = {{"Employer", 30},    {"Identifier", 10},  {"Last Name", 20},   {"Given Names", 25},
                    {"Status", 12},      {"Start Date", 10},  {"End Date", 10},    {"Hours", 10},
                    {"Course Code", 10}, {"Course Name", 40}, {"Module Code", 10}, {"Module Name", 40}};
    for (const auto& each : headings)
        searchout::heading(writer, each.text, each.width);
    if (trainerColumn)
        searchout::heading(writer, "Trainer", 40);
    if (fundingColumn)
        searchout::heading(writer, "Funding Type", 20);

    const std::int32_t headingRow = writer.rowIndex();
    std::int32_t count = 0;
    applyCriteria();
    searchout::eachRow(rows, grid.currentSort(), [&] {
        if (writer.sheetIsFull())
            throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
        writer.newRow();
        StudentRefer& student = rows.enrolment.student;
        searchout::textCell(writer, rows.enrolment.employer.name.displayText());
        searchout::textCell(writer, student.identifier.displayText());
        searchout::textCell(writer, student.person.name.family.displayText());
        searchout::textCell(writer, student.person.name.givenNames());
        const framework::ModelOfChoiceItem* status = rows.status.item();
        searchout::textCell(writer,
                            status == CHOICE(ModuleEnrolmentStatus, assessed) ? rows.mark.name.displayText()
                                                                              : rows.status.abbreviation());
        searchout::workbookDate(writer, rows.actualStartDate, rows.proposedStartDate);
        searchout::workbookDate(writer, rows.actualEndDate, rows.proposedEndDate);
        std::int32_t hours = rows.scheduledHours.isNull() ? 0 : rows.scheduledHours.storage().value();
        if (status == CHOICE(ModuleEnrolmentStatus, didNotStart))
            hours = 0;
        else if (status == CHOICE(ModuleEnrolmentStatus, withdrawn))
            hours = rows.attendedHours.isNull() ? 0 : rows.attendedHours.storage().value();
        writer.writeInteger(hours);
        searchout::textCell(writer, rows.enrolment.course.identifier.displayText());
        searchout::textCell(writer, rows.enrolment.course.name.displayText());
        searchout::textCell(writer, rows.module.identifier.displayText());
        searchout::textCell(writer, rows.module.name.displayText());
        if (trainerColumn)
            searchout::textCell(writer,
                                rows.trainer.isNull() ? com::String() : rows.trainer.person.name.surnameFirst());
        if (fundingColumn)
            searchout::textCell(writer, rows.funding.type.name.displayText());
        ++count;
    });
    writer.newRow();
    writer.writeFormat("%d Module Enrolments", count);
    writer.saveAs(written);
}

// ---- The print ----------------------------------------------------------------------------------

void SearchModuleEnrolmentsPage::writeRtf(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String name("Module Enrolments.rtf");
    file::Path path;
    com::Retained<com::FileStream> stream = Application::singleton()->createTemporaryFile(path, name);
    if (!stream) {
        e::Failure failure{com::String("Cannot make a temporary file")};
        failure.add(" - File: %s", name.cString());
        throw failure;
    }
    rtf::RtfStyle style;
    style.page = rtf::RtfStyle::A4Landscape;
    com::Retained<rtf::RtfPrinter> printer = rtf::RtfPrinter::create(stream, style);
    printer->beginDocument();
    printer->beginParagraphWithSize(40);
    printer->writeRawText("\\qc\\b ");
    printer->writeData(com::String("Module Enrolments"));
    printer->endParagraph();

    // Only the program writes control words: every stored or typed text is escaped.
    printer->beginDefaultParagraph();
    printer->writeRawText("\\qc ");
    auto bold = [&](const com::String& text) {
        printer->writeRawText("{\\b ");
        printer->writeData(text);
        printer->writeRawText("}");
    };
    auto line = [&](const char* label, const com::String& text) {
        bold(com::String(label));
        printer->writeRawText(" ");
        printer->writeData(text);
        printer->endParagraph();
    };
    auto coded = [&](fabrication::IdentifierValue& identifier, fabrication::StringValue& text) {
        bold(identifier.displayText());
        printer->writeRawText(" ");
        printer->writeData(text.displayText());
    };
    if (searchout::chosen(search.course)) {
        coded(search.course.identifier, search.course.name);
        printer->endParagraph();
    }
    if (searchout::chosen(search.module)) {
        coded(search.module.identifier, search.module.name);
        printer->endParagraph();
    }
    if (reportToChosen())
        line("Report To:", com::String(search.reportTo.state.get().title()));
    if (searchout::chosen(search.fundingType))
        line("Funding Type:", search.fundingType.name.displayText());
    if (!search.enrolmentStatus.isNull())
        line("Enrolment State:", search.enrolmentStatus.itemTitle());
    const bool from = !search.datesFrom.isNull();
    const bool thru = !search.datesThru.isNull();
    const com::String is =
        search.moduleEnrolmentIs.isNull() ? com::String("Active") : search.moduleEnrolmentIs.itemTitle();
    if (!from && !thru) {
        line("Module Enrolment State:", is);
    } else {
        printer->writeData(is);
        auto date = [&](const char* label, const fabrication::DateValue& value) {
            printer->writeRawText(" ");
            bold(com::String(label));
            printer->writeRawText(" ");
            printer->writeData(searchout::dayFirst(value.storage()));
        };
        if (from)
            date("from:", search.datesFrom);
        if (thru)
            date("thru:", search.datesThru);
        printer->endParagraph();
    }
    if (searchout::chosen(search.employer))
        line("Employer:", search.employer.name.displayText());
    if (searchout::chosen(search.deliveryLocation))
        line("Delivery Location:", search.deliveryLocation.name.displayText());
    if (searchout::chosen(search.school))
        line("School:", search.school.name.displayText());
    if (_unassigned)
        line("Trainer:", com::String("None assigned"));
    else if (searchout::chosen(search.trainer))
        line("Trainer:", search.trainer.person.name.surnameFirst());
    com::Calendar today;
    today.setToday();
    printer->writeData(com::String::formatted("Printed on %s", today.relativeDateText(false)));
    printer->endParagraph();
    printer->beginDefaultParagraph();
    printer->endParagraph();

    printer->resetColumns();
    printer->setTopBorder(1);
    printer->setLeftBorder(1);
    for (int millimetres : {30, 55, 30, 30, 30, 102})
        printer->addColumn(millimetres, 1000, 1);
    printer->beginHeaderRow(3, false);
    printer->writeRawText("\\b ");
    for (const char* heading : {"Identifier", "Student", "State", "Comm.", "Comp.", "Course"})
        printer->dataCell(com::String(heading));
    printer->endRow();
    printer->setColumnsShading(0);

    std::int32_t count = 0;
    applyCriteria();
    // The print is read as a list by student, whatever order the grid shows.
    searchout::eachRow(rows, &rows.byIdentifier, [&] {
        printer->beginRow(1, false);
        printer->dataCell(rows.enrolment.student.identifier.displayText());
        printer->dataCell(rows.enrolment.student.person.name.surnameFirst());
        printer->dataCell(rows.status.abbreviation());
        printer->dataCell(searchout::printedDate(rows.actualStartDate, rows.proposedStartDate));
        printer->dataCell(searchout::printedDate(rows.actualEndDate, rows.proposedEndDate));
        printer->writeRawString(com::String("{\\b "));
        printer->writeData(rows.enrolment.course.identifier.displayText());
        printer->writeRawText("} ");
        printer->writeData(rows.enrolment.course.name.displayText());
        printer->endCell();
        printer->endRow();
        ++count;
    });
    printer->beginDefaultParagraph();
    printer->writeData(com::String::formatted("%d Module Enrolments.", count));
    printer->endParagraph();
    printer->endDocument();
    stream->close();
    written = path;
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
    searchout::eachRow(rows, grid.currentSort(), [&] {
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
    });
    writer.saveAs(written);
}
