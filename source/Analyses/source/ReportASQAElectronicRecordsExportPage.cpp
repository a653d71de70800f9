/*
 * Exports the enrolments to a workbook with a line for each of their module enrolments, going on
 * to further sheets as they fill, and opens it. newThread names the views the user needs; run
 * checks for refusal and takes one policy setting before writeWorkbook reads the data. Rows
 * delivers enrolment, student, course and unit together in sorted order, and writeRow turns the
 * current row into cells in the order of Columns. Beside it, Awards finds the enrolment's award
 * through a query per kind of award and keeps the answer for that enrolment's further rows.
 */
#include "Analyses/ReportASQAElectronicRecordsExportPage.h"

#include "Application/Application.h"
#include "Application/Policy.h"
#include "definition/schemaHandles.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "system/comProgress.h"
#include "values/AvetmissState.h"

namespace records {

// The rows of the export: an enrolment with each of its module enrolments.
class Rows : public fabrication::Query {
public:
    // levelOfEducation is read for Awards::of, which chooses the kind of award by its code.
    class Course : public CourseRefer {
    public:
        explicit Course(fabrication::ValueContainer& enrolments)
            : CourseRefer(enrolments, schema::column::Enrolment_course),
              levelOfEducation(*this, schema::column::Course_levelOfEducation)
        {}
        fabrication::ClassificationValue levelOfEducation;
    };
    // Reached backwards, through the module enrolments that point to the enrolment: an enrolment
    // with three units comes out as three rows that repeat its student and course. writeRow allows
    // for one without units, whose module identity is 0.
    class Modules : public fabrication::ReverseValue {
    public:
        class Funding : public fabrication::ReferValue {
        public:
            class Type : public fabrication::ReferValue {
            public:
                explicit Type(fabrication::ValueContainer& funding)
                    : ReferValue(funding, schema::column::Funding_type), code(*this, schema::column::FundingType_code),
                      codeNational(*this, schema::column::FundingType_codeNational)
                {}
                fabrication::ClassificationValue code;
                fabrication::ClassificationValue codeNational;
            };
            explicit Funding(fabrication::ValueContainer& modules)
                : ReferValue(modules, schema::column::ModuleEnrolment_funding), type(*this)
            {}
            Type type;
        };
        class Mark : public MarkRefer {
        public:
            explicit Mark(fabrication::ValueContainer& modules)
                : MarkRefer(modules, schema::column::ModuleEnrolment_mark), outcome(*this, schema::column::Mark_outcome)
            {}
            fabrication::ClassificationValue outcome;
        };
        explicit Modules(fabrication::ValueContainer& enrolments)
            : ReverseValue(enrolments, schema::column::ModuleEnrolment_enrolment),
              actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
              actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
              proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
              proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate), funding(*this), mark(*this),
              module(*this, schema::column::ModuleEnrolment_module),
              status(*this, schema::column::ModuleEnrolment_status)
        {}
        fabrication::DateValue actualStartDate;
        fabrication::DateValue actualEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::DateValue proposedEndDate;
        Funding funding;
        Mark mark;
        ModuleRefer module;
        fabrication::ChoiceValue status;
    };
    class ReportTo : public fabrication::ReferValue {
    public:
        explicit ReportTo(fabrication::ValueContainer& enrolments)
            : ReferValue(enrolments, schema::column::Enrolment_reportTo), state(*this, schema::column::ReportTo_state)
        {}
        fabrication::AvetmissStateValue state;
    };
    // person belongs to StudentRefer and is built before these members, so dob, email and postal
    // can hang on it. The USI lies in a table of its own that points to the student; it is read
    // through usiRow, which therefore has to be declared before usi.
    class Student : public StudentRefer {
    public:
        explicit Student(fabrication::ValueContainer& enrolments)
            : StudentRefer(enrolments, schema::column::Enrolment_student), dob(person, schema::column::Person_dob),
              email(person, schema::column::Person_email), postal(person, schema::column::Person_postalAddress),
              usiRow(*this, schema::column::UniqueStudentIdentifier_student),
              usi(usiRow, schema::column::UniqueStudentIdentifier_usi)
        {}
        fabrication::DateValue dob;
        fabrication::StringValue email;
        fabrication::AddressValue postal;
        fabrication::ReverseValue usiRow;
        fabrication::StringValue usi;
    };

    // The sort keys are handed order and so are declared after it. They are added as student,
    // enrolment date, course and unit, which ordinarily keeps the rows of one enrolment together;
    // Awards saves lookups by this.
    Rows()
        : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
          completionDate(*this, schema::column::Enrolment_completionDate),
          enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), course(*this), modules(*this), reportTo(*this),
          status(*this, schema::column::Enrolment_status), student(*this),
          vetInSchools(*this, schema::column::Enrolment_vetInSchools), order(*this),
          _student(order, student.identifier), _enrolmentDate(order, enrolmentDate), _course(order, course.identifier),
          _module(order, modules.module.identifier)
    {}
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    fabrication::DateValue enrolmentDate;
    Course course;
    Modules modules;
    ReportTo reportTo;
    fabrication::ChoiceValue status;
    Student student;
    fabrication::BooleanValue vetInSchools;
    fabrication::Sort order;

private:
    fabrication::SortBy _student;
    fabrication::SortBy _enrolmentDate;
    fabrication::SortBy _course;
    fabrication::SortBy _module;
};

// The latest award event of one type for an enrolment, with its parchment's number: built once,
// its conditions replaced for each enrolment.
class Award : public fabrication::Query {
public:
    // The parchment is a record in another table that points to the event. The two column
    // arguments choose that table, so one class serves certificates and both kinds of statement.
    // latest is turned to put the newest date first, with the event's identity to settle equal
    // dates.
    Award(const framework::ModelOfChoiceItem* type, framework::ModelOfTableRefer* parchmentEvent,
          framework::ModelOfTableIdentifier* parchmentNumber)
        : Query(schema::table::Event), date(*this, schema::column::Event_date),
          enrolment(*this, schema::column::Event_enrolment), kind(*this, schema::column::Event_type),
          parchment(*this, parchmentEvent), number(parchment, parchmentNumber),
          latest(*this, fabrication::Sort::Identity, true), _date(latest, date, true), _type(type)
    {}
    // The date and number of the latest event; false, both left empty, when there is none.
    bool find(std::int32_t ofEnrolment, com::Clock& awarded, com::String& awardNumber)
    {
        // The previous enrolment's conditions must go first, or they would add up and no event
        // could belong to both enrolments. One row is asked for, the newest. Without a row the
        // arguments are not touched: they are empty because Awards::of has emptied them
        // beforehand.
        Where::clear();
        addReferEquals(enrolment, ofEnrolment);
        addChoiceEquals(kind, _type);
        selectSorted(&latest, 1);
        fabrication::QueryClosing closing(*this);
        if (!fetch())
            return false;
        awarded = date.storage().clock();
        awardNumber = number.displayText();
        return true;
    }

    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue kind;
    fabrication::ReverseValue parchment;
    fabrication::IdentifierValue number;
    fabrication::Sort latest;

private:
    fabrication::SortBy _date;
    const framework::ModelOfChoiceItem* _type;
};

// Holds the award of the enrolment last asked about; type, date and number belong to the current
// row once of has been called for it. The three queries last as long as the export and are used
// again from one enrolment to the next.
class Awards {
public:
    explicit Awards(bool participation)
        : _participation(participation),
          _certificate(schema::item::EventType_certificate, schema::column::Certificate_event,
                       schema::column::Certificate_number),
          _statementOfParticipation(schema::item::EventType_statementOfParticipation,
                                    schema::column::StatementOfParticipation_event,
                                    schema::column::StatementOfParticipation_number),
          _statementOfAttainment(schema::item::EventType_statementOfAttainment,
                                 schema::column::StatementOfAttainment_event,
                                 schema::column::StatementOfAttainment_number)
    {}
    // The award of the enrolment, worked out again only when the enrolment is another.
    void of(Rows& row)
    {
        // An enrolment with five units in successive rows costs one lookup at most. Were its rows
        // mixed with another's, the results would be the same, with more lookups.
        if (row.identity() == _enrolment)
            return;
        _enrolment = row.identity();
        // Emptied before anything is chosen: a status that meets neither branch sets no type, and
        // a lookup without an event leaves date and number alone, so the previous enrolment's
        // award would otherwise show.
        type = com::String();
        date = com::Clock();
        number = com::String();
        using namespace schema::item;
        const com::String level = row.course.levelOfEducation.code();
        Award* lookup = nullptr;
        // The type follows from status, level and setting, not from the event: a successful
        // enrolment outside the four listed levels reads Certificate, with date and number empty
        // if no such event is found. Level 912 looks for a statement of participation with the
        // setting on, and reads Not Applicable without a lookup when it is off.
        if (row.status.is(EnrolmentStatus_completedSuccessfully)) {
            if (level.equals("999")) {
                type = com::String("Not Applicable");
            } else if (level.equals("912")) {
                type = com::String(_participation ? "Statement of Participation" : "Not Applicable");
                lookup = _participation ? &_statementOfParticipation : nullptr;
            } else if (level.equals("991") || level.equals("992")) {
                type = com::String("Statement of Attainment");
                lookup = &_statementOfAttainment;
            } else {
                type = com::String("Certificate");
                lookup = &_certificate;
            }
        } else if (row.status.isOneOf(EnrolmentStatus_completedUnsuccessfully, EnrolmentStatus_cancelled)) {
            // Here the participation setting plays no part: 912 and 999 have no award, and the
            // other levels, including those that success would have given a certificate, look for
            // a statement of attainment.
            const bool none = level.equals("912") || level.equals("999");
            type = com::String(none ? "Not Applicable" : "Statement of Attainment");
            lookup = none ? nullptr : &_statementOfAttainment;
        }
        if (lookup != nullptr)
            lookup->find(_enrolment, date, number);
    }

    com::String type;
    com::Clock date;
    com::String number;

private:
    bool _participation;
    // Stands for no enrolment yet, so that the first row is looked up.
    std::int32_t _enrolment = -1;
    Award _certificate;
    Award _statementOfParticipation;
    Award _statementOfAttainment;
};

struct Column {
    const char* heading;
    int width;
};
// The order is bound to writeRow, which fills the 27 cells by position: a heading added, dropped
// or moved here needs the same change there.
constexpr Column Columns[] = {{"Student", 20},
                              {"Email", 20},
                              {"Postal Address 1", 20},
                              {"Postal Address 2", 20},
                              {"Postal Suburb", 20},
                              {"Postal Country", 20},
                              {"DOB", 10},
                              {"Student ID", 10},
                              {"USI", 10},
                              {"Qualification Code", 10},
                              {"Qualification Name", 40},
                              {"Enrolment Date", 10},
                              {"Commencement Date", 10},
                              {"Completion Date", 10},
                              {"Status", 10},
                              {"Activity Start Date", 10},
                              {"Activity End Date", 10},
                              {"Unit of Competency Code", 10},
                              {"Unit of Competency Name", 40},
                              {"Outcome", 20},
                              {"Outcome (National)", 10},
                              {"Funding Source", 10},
                              {"Report To", 10},
                              {"VET in Schools", 10},
                              {"Award Type", 20},
                              {"Award Date", 10},
                              {"Award Number", 20}};

// The title, the organisation's two rows and an empty row: the rows above the headings.
constexpr int HeaderRows = 4;

// A sheet's header: the title, the organisation, an empty row and the headings at their widths.
void beginSheet(excel::ExcelWriter& book, int sheet, const com::String& name, const com::String& number)
{
    // The first sheet bears the plain title and later ones a number, as two sheets of a workbook
    // cannot share a name; Excel also limits a sheet name to 31 characters. The rows written above
    // the headings must agree with HeaderRows, which rowsPerSheet subtracts.
    const com::String title(ReportASQAElectronicRecordsExportThread::Title);
    book.addSheet(
        sheet == 1 ? title
                   : excel::Sheet::fittingName(book.book(), com::String::formatted("%s (%d)", title.cString(), sheet)));
    book.nextTitleRow();
    book.writeString(title);
    book.newRow();
    book.writeHeading(com::String("RTO Name"));
    book.writeString(name);
    book.newRow();
    book.writeHeading(com::String("RTO Number"));
    book.writeString(number);
    book.newRow();
    book.nextHeadingRow();
    for (const Column& column : Columns) {
        book.writeString(com::String(column.heading));
        book.setColumnWidth(column.width);
    }
}

com::String text(const fabrication::Value& value) { return value.displayText(); }

void writeRow(excel::ExcelWriter& book, Rows& row, Awards& awards)
{
    Rows::Student& student = row.student;
    fabrication::AddressValue& postal = student.postal;
    book.newRow();
    book.writeString(student.person.name.surnameFirst());
    book.writeString(text(student.email));
    book.writeString(text(postal.street1));
    book.writeString(text(postal.street2));
    // Suburb, postcode and state code share the cell under Postal Suburb; a null state adds
    // nothing after the postcode.
    book.writeString(com::String::formatted("%s %s %s", text(postal.suburb).cString(), text(postal.postcode).cString(),
                                            postal.state.isNull() ? "" : postal.state.get().code()));
    book.writeString(postal.country.lookupTitle());
    book.writeClock(student.dob.storage().clock());
    book.writeString(text(student.identifier));
    book.writeString(text(student.usi));
    book.writeString(text(row.course.identifier));
    book.writeString(text(row.course.name));
    book.writeClock(row.enrolmentDate.storage().clock());
    book.writeClock(row.commencementDate.storage().clock());
    book.writeClock(row.completionDate.storage().clock());
    book.writeString(row.status.isNull() ? com::String() : row.status.itemTitle());
    Rows::Modules& unit = row.modules;
    if (unit.identity() == 0) {
        // Seven is the number of cells the other branch writes. Any other number would shift the
        // report-to, school and award cells away from their headings.
        book.skipColumns(7);
    } else {
        // Start and end fall back independently: a unit begun but not finished shows its actual
        // start beside its proposed end.
        book.writeClock(
            (unit.actualStartDate.isNull() ? unit.proposedStartDate : unit.actualStartDate).storage().clock());
        book.writeClock((unit.actualEndDate.isNull() ? unit.proposedEndDate : unit.actualEndDate).storage().clock());
        book.writeString(text(unit.module.identifier));
        book.writeString(text(unit.module.name));
        // An assessed unit shows its mark and the mark's outcome code. Any other shows its status
        // in place of the mark and leaves the code empty, so the Outcome column mixes marks and
        // statuses.
        const bool assessed = unit.status.is(schema::item::ModuleEnrolmentStatus_assessed);
        book.writeString(assessed                   ? text(unit.mark.name)
                             : unit.status.isNull() ? com::String()
                                                    : unit.status.itemTitle());
        book.writeString(assessed ? unit.mark.outcome.code() : com::String());
        // A national code A with a code B reads "A / B", and A stands alone when the other is
        // empty. With B alone the slash remains. A national text without characters is replaced by
        // "" because %s must not be given a null pointer.
        const com::String national = unit.funding.type.codeNational.code();
        const com::String state = unit.funding.type.code.code();
        book.writeString(
            state.isEmpty()
                ? national
                : com::String::formatted("%s / %s", national.cString() ? national.cString() : "", state.cString()));
    }
    // The report-to body's state by its number: none, or one outside the nine, reads as the type.
    const int reportTo = row.reportTo.state.storage().isNull() ? 0 : row.reportTo.state.storage().value();
    avetmiss::AvetmissState reportState;
    reportState.setValue(reportTo);
    book.writeString(com::String(reportState.isValid() ? reportState.code() : "<AvetmissState>"));
    book.writeString(com::String(!row.vetInSchools.isNull() && row.vetInSchools.storage().value() != 0 ? "Yes" : "No"));
    // Has to come before the three cells below, which would otherwise show the award of the
    // enrolment before.
    awards.of(row);
    book.writeString(awards.type);
    book.writeClock(awards.date);
    book.writeString(awards.number);
}

}  // namespace records

ReportASQAElectronicRecordsExportThread* ReportASQAElectronicRecordsExportThread::create(qv::Page* page,
                                                                                         com::Progress* progress)
{
    auto* thread = com::autorelease(new ReportASQAElectronicRecordsExportThread(page));
    thread->setProgress(progress);
    return thread;
}

int32_t ReportASQAElectronicRecordsExportThread::run(com::Progress* progress)
{
    // Comes first, before any record is read. The policy snapshot is then held for the whole run
    // and its setting read once, so all rows follow the same rule on participation.
    refuseIfDenied();
    progress->setCaption(com::String(Title));
    const std::shared_ptr<const Policy> policy = Policy::snapshot();
    openWritten(writeWorkbook(progress, policy->get(Policy::statementOfParticipation)));
    return 0;
}

int ReportASQAElectronicRecordsExportThread::rowsPerSheet()
{
    // Below the header rows and the headings.
    return excel::MaximumRows - records::HeaderRows - 1;
}

file::Path ReportASQAElectronicRecordsExportThread::writeWorkbook(com::Progress* progress, bool participation)
{
    com::AutoreleaseScope scope;
    // Both stay empty when no organisation is found, and the header then has blanks beside its
    // labels. The block around the query ends it before the export's own query starts.
    com::String name, number;
    {
        fabrication::Query organisation(schema::table::TrainingOrganisation);
        fabrication::StringValue organisationName(organisation, schema::column::TrainingOrganisation_name);
        fabrication::IdentifierValue identifier(organisation, schema::column::TrainingOrganisation_identifier);
        organisation.select(1);
        fabrication::QueryClosing closing(organisation);
        if (organisation.fetch()) {
            name = organisationName.displayText();
            number = identifier.displayText();
        }
    }
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String::formatted("%s.xls", Title));
    excel::ExcelWriter book;
    book.beginBook();
    int sheet = 1;
    // Begun before the enrolments are read, so an export without any still yields a sheet with its
    // headings.
    records::beginSheet(book, sheet, name, number);

    records::Rows rows;
    records::Awards awards(participation);
    // Counted ahead of the select, to tell the progress how many records to expect.
    com::Progress* step = progress->stepOfItems(com::String("Exporting ..."), com::String("Record"), rows.count());
    rows.selectSorted(&rows.order);
    fabrication::QueryClosing closing(rows);
    while (rows.fetch()) {
        // Ends with each pass, so that objects autoreleased for one row do not pile up over the
        // whole export.
        com::AutoreleaseScope row;
        step->nextItem();
        // Tested before writing and not after, so a further sheet is begun when a row is waiting
        // for it, and a last sheet that is exactly full is not followed by an empty one. The
        // second sheet gets number 2.
        if (book.sheetIsFull())
            records::beginSheet(book, ++sheet, name, number);
        records::writeRow(book, rows, awards);
    }
    book.saveAs(path);
    return path;
}

ReportASQAElectronicRecordsExportPage* ReportASQAElectronicRecordsExportPage::create()
{
    return com::autorelease(new ReportASQAElectronicRecordsExportPage());
}

ReportASQAElectronicRecordsExportPage::ReportASQAElectronicRecordsExportPage()
    : WorkbookReportPage(com::String("ASQA Electronic Records Export"))
{}

WorkbookReportThread* ReportASQAElectronicRecordsExportPage::newThread(com::Progress* progress)
{
    WorkbookReportThread* thread = ReportASQAElectronicRecordsExportThread::create(this, progress);
    // Named before the thread is handed over, because run starts with refuseIfDenied. create does
    // not set these views itself.
    thread->requireView({{"enrolment", "Enrolments"}, {"student", "Students"}});
    return thread;
}
