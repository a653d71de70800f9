/*
 * Lists the addresses of students with a current enrolment, showing for each what the address
 * parser makes of it and whether it raises errors or warnings. The page names the views the report
 * requires and starts the thread, whose run checks for refusal before it writes and opens the
 * workbook. The workbook begins with a legend, after which writeRecords prints the headings and
 * one or two rows per student through writeAddressRow. Cells are placed by the order of the
 * writes, so headings and rows have to be changed together.
 */
#include "Analyses/ReportAvetmiss7CompliancePage.h"

#include "Application/Application.h"
#include "containers/adtList.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/SubQueryValue.h"
#include "reference/AvetmissAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"

namespace compliance7 {

// The students with an enrolment enrolled or in training, with their names and both addresses.
class Students : public fabrication::Query {
public:
    class Current : public fabrication::SubQuery {
    public:
        explicit Current(fabrication::ValueContainer& students)
            : SubQuery(students, schema::column::Enrolment_student), status(*this, schema::column::Enrolment_status)
        {}
        fabrication::ChoiceValue status;
    };
    class Person : public PersonRefer {
    public:
        explicit Person(fabrication::ValueContainer& students)
            : PersonRefer(students, schema::column::Student_person),
              residential(*this, schema::column::Person_residentialAddress),
              postal(*this, schema::column::Person_postalAddress)
        {}
        fabrication::AddressValue residential;
        fabrication::AddressValue postal;
    };

    Students()
        : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier), person(*this),
          current(*this), order(*this), _identifier(order, identifier)
    {
        // The two statuses restrict the subquery and not the student rows. As the query asks
        // merely whether such an enrolment exists, a student with three current ones is still
        // listed once.
        current.addChoiceIn2(current.status, schema::item::EnrolmentStatus_enrolled,
                             schema::item::EnrolmentStatus_training);
        addSubQueryExists(current);
    }
    fabrication::IdentifierValue identifier;
    Person person;
    Current current;
    fabrication::Sort order;

private:
    // Constructed on order and identifier, so it must be declared after both. It makes
    // selectSorted(&students.order) return students by identifier.
    fabrication::SortBy _identifier;
};

// One address's row: as stored and tidied, the parser's parts, its verdict and its messages.
void writeAddressRow(excel::ExcelWriter& book, int kind, Students& student, fabrication::AddressValue& address)
{
    com::String line1 = address.street1.displayText();
    com::String line2 = address.street2.displayText();
    // Both lines are tidied in place before parsing, so the sheet shows the text that the parser
    // was given.
    avetmiss::AvetmissAddress::tidy(line1);
    avetmiss::AvetmissAddress::tidy(line2);
    avetmiss::AvetmissAddress parsed;
    parsed.parseLines(kind, line1, line2);
    book.newRow();
    book.writeString(
        com::String(kind == avetmiss::AvetmissAddress::PostalAllowed ? "Student Postal" : "Student Residential"));
    book.writeString(student.identifier.displayText());
    book.writeString(student.person.name.surnameFirst());
    book.writeString(line1);
    book.writeString(line2);
    book.writeString(address.suburb.displayText());
    // A missing state gives an empty cell, which keeps the postcode and what follows in their
    // columns.
    book.writeString(address.state.isNull() ? com::String() : com::String(address.state.get().code()));
    book.writeString(address.postcode.displayText());
    book.writeString(parsed.buildingName());
    book.writeString(parsed.flatUnit());
    book.writeString(parsed.streetNumber());
    book.writeString(parsed.streetName());
    book.writeString(parsed.deliveryBox());
    const bool errors = parsed.errors().count() > 0;
    // Errors outrank warnings: one error and two warnings give ERROR, two warnings alone give
    // WARNING, and no messages give VALID.
    book.writeString(com::String(errors ? "ERROR" : parsed.warnings().count() == 0 ? "VALID" : "WARNING"));
    // Every message, errors first, the ones past the fourth in the columns after "Issue 4".
    for (const adt::List<com::String>* list : {&parsed.errors(), &parsed.warnings()}) {
        adt::List<com::String>::Iterate messages(list);
        com::String message;
        while (messages.next(message))
            book.writeString(message);
    }
}

void writeRecords(excel::ExcelWriter& book, com::Progress* progress)
{
    book.nextHeadingRow();
    book.writeString(com::String("Student details"));
    // The skips line these group headings up with the columns below: the first stands in column 1,
    // the next in 1 + 1 + 2 = 4 above "Address 1", then in 9 above "Building" and in 14 above
    // "Valid?".
    book.skipColumns(2);
    book.writeString(com::String("Address details as stored in database"));
    book.skipColumns(4);
    book.writeString(com::String("Address details sent to AVETMISS 7.0 in 2014"));
    book.skipColumns(4);
    book.writeString(com::String("Are there any issues to resolve?"));
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"Address", 17}, {"Identifier", 10},  {"Name", 20},         {"Address 1", 20}, {"Address 2", 20},
                   {"Suburb", 20},  {"State", 5},        {"Postcode", 5},      {"Building", 10},  {"Flat", 10},
                   {"Number", 5},   {"Street Name", 20}, {"Delivery Box", 10}, {"Valid?", 10},    {"Issue 1", 40},
                   {"Issue 2", 40}, {"Issue 3", 40},     {"Issue 4", 40}};
    book.nextHeadingRow();
    for (const auto& column : columns) {
        book.writeString(com::String(column.heading));
        book.setColumnWidth(column.width);
    }
    const int headingRow = book.rowIndex();
    Students students;
    com::Progress* step = progress->stepOfItems(com::String("Exporting ..."), com::String("Record"), students.count());
    students.selectSorted(&students.order);
    fabrication::QueryClosing closing(students);
    while (students.fetch()) {
        com::AutoreleaseScope row;
        step->nextItem();
        // Two rows a student at most: refused, never cut, when the sheet cannot hold them.
        if (book.rowIndex() + 2 >= excel::MaximumRows)
            throw excel::ExcelWriter::sheetFullFailure("address list", headingRow);
        writeAddressRow(book, 0, students, students.person.residential);
        // A postal address equal to the residential one gets no row of its own, so its messages
        // are not listed twice.
        if (!students.person.postal.sameAs(students.person.residential))
            writeAddressRow(book, avetmiss::AvetmissAddress::PostalAllowed, students, students.person.postal);
    }
}

}  // namespace compliance7

ReportAvetmiss7ComplianceThread* ReportAvetmiss7ComplianceThread::create(qv::Page* page, com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportAvetmiss7ComplianceThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportAvetmiss7ComplianceThread::run(com::Progress* progress)
{
    // Comes first, so that a refused user causes no student to be read and no workbook to be
    // written.
    refuseIfDenied();
    progress->setCaption(com::String(Title));
    openWritten(writeWorkbook(progress));
    return 0;
}

file::Path ReportAvetmiss7ComplianceThread::writeWorkbook(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    const com::String title(Title);
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String::formatted("%s.xls", Title));
    excel::ExcelWriter book;
    book.beginBook();
    book.addSheet(title);
    book.nextTitleRow();
    book.writeString(title);
    book.newRow();
    book.newRow();
    book.writeHeading(com::String("This report lists how addresses will be reported to AVETMISS 7.0 in 2014"));
    const char* const legend[][2] = {
        {"ERROR -", "These addresses MUST be fixed up before an AVETMISS export will succeed in 2014."},
        {"WARNING -", "These addresses MAY need to be fixed."},
        {"VALID -", "No action is required."}};
    for (const auto& [label, text] : legend) {
        book.newRow();
        book.writeStringRight(com::String(label));
        book.writeString(com::String(text));
    }
    book.newRow();
    // Runs before the save, so a failure while listing students leaves nothing saved under this
    // path.
    compliance7::writeRecords(book, progress);
    book.saveAs(path);
    return path;
}

ReportAvetmiss7CompliancePage* ReportAvetmiss7CompliancePage::create()
{
    return com::autorelease(new ReportAvetmiss7CompliancePage());
}

ReportAvetmiss7CompliancePage::ReportAvetmiss7CompliancePage()
    : WorkbookReportPage(com::String(ReportAvetmiss7ComplianceThread::Title))
{}

WorkbookReportThread* ReportAvetmiss7CompliancePage::newThread(com::Progress* progress)
{
    WorkbookReportThread* thread = ReportAvetmiss7ComplianceThread::create(this, progress);
    // The required views are set before the thread is handed back, and so before its run can reach
    // refuseIfDenied.
    thread->requireView({{"enrolment", "Enrolments"}, {"student", "Students"}});
    return thread;
}
