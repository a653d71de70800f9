// The search base's documents and actions on what it found: the three workbooks, and the prints
// and messages of a user report for every found enrolment or for one.
#include <memory>
#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Report/ExecutePage.h"
#include "Searches/SearchEnrolmentsBasePage.h"
#include "Searches/SearchEnrolmentsIterator.h"
#include "Shared/WorkbookTableWriter.h"
#include "ViewPage/ReportContext.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/ReverseValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comState.h"

namespace searchexports {

using Rows = SearchEnrolmentsBasePage::Rows;
using fabrication::TableWriter;
using Part = TableWriter::Part;

// Names the kind of record a report is run for. The report chooser and the bulk runs are given the
// same value, so both speak of the same context.
const com::String Enrolment("Enrolment");

// A null flag counts as no, so callers need no null test of their own.
bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// The first of the dates that is set, as a date cell; an empty cell when none is. Whether one was.
template <class... Dates>
bool firstDate(TableWriter& out, Dates&... dates)
{
    // Shared by the calls of the lambda below, which the fold makes from left to right: once one
    // date is written, the later ones return at once. With no commencement, a proposed one of 10
    // May and a first open start of 1 May, the cell shows 10 May.
    bool written = false;
    auto one = [&](auto& date) {
        if (written || date.isNull())
            return;
        out.date(date.storage().clock());
        written = true;
    };
    (one(dates), ...);
    // Every call fills or skips exactly one cell; without the skip, a row lacking dates would
    // shift its later cells one column to the left.
    if (!written)
        out.skip();
    return written;
}

// A code and its name in one cell, the code in bold; empty without either.
std::vector<Part> twoParts(const com::String& code, const com::String& name)
{
    std::vector<Part> parts;
    if (!code.isEmpty())
        parts.push_back({Part::Bold, code});
    // The name gets a leading space only when a code stands before it. Code "A1" with name "North"
    // gives bold "A1" and plain " North", while the name alone gives plain "North". The emptiness
    // tests are made before the part is added, so they still see the code's state.
    if (!name.isEmpty())
        parts.push_back(
            {Part::Plain, parts.empty() ? name : com::String::formatted(" %s", name.cString()), {}, !parts.empty()});
    return parts;
}

void twoPartCell(TableWriter& out, const com::String& code, const com::String& name)
{
    // The parts live in a local so that they outlast the call that writes them.
    const std::vector<Part> parts = twoParts(code, name);
    out.textParts(parts);
}

// The address a text message reaches the mobile at: its digits, "@" and the domain; none for a
// number without digits, as an address of the domain alone sends nowhere.
com::String smsAddress(const com::String& mobile, const com::String& domain)
{
    // Keeps digits alone, so spaces, brackets, hyphens and a leading plus are dropped: "(04) 12-3"
    // becomes "04123" before the "@" and the domain. A null string is walked as an empty one.
    std::string digits;
    for (const char* at = mobile.isNull() ? "" : mobile.cString(); *at != 0; ++at)
        if (*at >= '0' && *at <= '9')
            digits += *at;
    if (digits.empty())
        return com::String();
    return com::String::formatted("%s@%s", digits.c_str(), domain.cString());
}

// The values that only the workbooks' columns read, made on the query for one writing: the contact
// columns', the employment status's, the contact workbook's own; each only where asked for.
struct ContactValues {
    // Each value attaches itself to the student's person on the query, so this has to be
    // constructed before the query is run and must stay alive while its rows are read.
    explicit ContactValues(Rows& q)
        : email(q.student.person, schema::column::Person_email),
          homePhone(q.student.person, schema::column::Person_homePhone),
          postal(q.student.person, schema::column::Person_postalAddress)
    {}
    fabrication::StringValue email;
    fabrication::StringValue homePhone;
    fabrication::AddressValue postal;
};

// The student's AVETMISS record and one code of it.
struct AvetmissCode {
    // The code is built on the student's avetmiss record, so avetmiss has to be declared, and with
    // that constructed, before code.
    AvetmissCode(Rows& q, framework::ModelOfTableClassification* column)
        : avetmiss(q.student, schema::column::StudentAvetmiss_student), code(avetmiss, column)
    {}
    fabrication::ReverseValue avetmiss;
    fabrication::ClassificationValue code;
};

// Title and birth date hang on the person, while the country is reached through the student's
// avetmiss record. Only the contact details workbook makes these.
struct PersonValues {
    explicit PersonValues(Rows& q)
        : title(q.student.person, schema::column::Person_title), born(q.student.person, schema::column::Person_dob),
          country(q, schema::column::StudentAvetmiss_country)
    {}
    fabrication::StringValue title;
    fabrication::DateValue born;
    AvetmissCode country;
};

}  // namespace searchexports

// The slots start empty, and an empty one means that its columns were not asked for. The cell
// functions dereference them without a test, so whoever starts a writing must fill each slot whose
// columns it writes.
struct SearchEnrolmentsBasePage::Rows::Writing {
    std::unique_ptr<searchexports::ContactValues> contact;
    std::unique_ptr<searchexports::AvetmissCode> employmentStatus;
    std::unique_ptr<searchexports::PersonValues> person;
};

namespace searchexports {

// The writing's values on the query while it lasts.
class Writing : public Rows::Writing {
public:
    // Publishes this object through the query, which is how cell functions that receive just the
    // rows get at the extra values. There is a single slot, so one query can serve one writing at
    // a time.
    explicit Writing(Rows& q) : _q(q) { _q.writing = this; }
    // The query's pointer is cleared first; the values themselves go afterwards, when the base
    // part is destroyed, so the query never points at values already gone.
    ~Writing() { _q.writing = nullptr; }
    // A copy would clear the query's pointer when it was destroyed, while the first object was
    // still in use.
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

private:
    Rows& _q;
};

using Column = SearchEnrolmentsBasePage::Column;
using Base = SearchEnrolmentsBasePage;
constexpr auto Workbook = TableWriter::Workbook;

// Needs a Writing on the query with its contact slot filled; both exports see to that before a
// contact column is written.
ContactValues& contactOf(Rows& q) { return *q.writing->contact; }
// Needs the person slot, which exportContactDetails() fills and exportToExcel() does not. Columns
// that use it therefore belong in the former alone.
PersonValues& personOf(Rows& q) { return *q.writing->person; }
// Tests for null before looking up the title, so a student without the code gets an empty cell.
com::String codeTitle(const fabrication::ClassificationValue& code)
{
    return code.isNull() ? com::String() : code.lookupTitle();
}

// A suspension of an enrolment not known to have begun shows no dates of its own.
bool suspendedAfterCommencing(Rows& q)
{
    // Any of the three dates the commencement column can show counts as having begun. A suspended
    // date with all three missing gives false, and the two suspension columns stay empty.
    const bool commenced =
        !q.commencementDate.isNull() || !q.proposedCommencementDate.isNull() || !q.firstOpenStart.isNull();
    return commenced && !q.suspendedDate.isNull();
}

// exportContactDetails() picks from this table by position: it takes the first three and puts the
// title after the identifier. Reordering or inserting columns here changes that workbook too.
constexpr Column Student[] = {
    {.caption = "Identifier",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.identifier.displayText()); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Surname",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.person.name.family.displayText()); },
     .format = {20},
     .shown = Workbook},
    {.caption = "Given Names",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.person.name.givenNames()); },
     .format = {25},
     .shown = Workbook},
    {.caption = "Status",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.status.abbreviation()); },
     .format = {12},
     .shown = Workbook},
};

// The commencement and completion fall back on the proposed dates, then on the open modules'.
constexpr Column Dates[] = {
    {.caption = "Enrolment Date",
     .cell = [](Rows& q, TableWriter& out) { firstDate(out, q.enrolmentDate); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Commencement Date",
     .cell = [](Rows& q,
                TableWriter& out) { firstDate(out, q.commencementDate, q.proposedCommencementDate, q.firstOpenStart); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Suspended Date",
     .cell =
         [](Rows& q, TableWriter& out) {
             // The skip keeps the cell in place, so the completion date stays under its own
             // heading.
             if (suspendedAfterCommencing(q))
                 firstDate(out, q.suspendedDate);
             else
                 out.skip();
         },
     .format = {10},
     .shown = Workbook,
     .option = Base::SuspensionOption},
    {.caption = "Resume Date",
     .cell =
         [](Rows& q, TableWriter& out) {
             // Depends on the suspended date as well: a resume date without a suspension is not
             // shown. With a suspension but no resume date, firstDate() leaves the cell empty.
             if (suspendedAfterCommencing(q))
                 firstDate(out, q.proposedResumeDate);
             else
                 out.skip();
         },
     .format = {10},
     .shown = Workbook,
     .option = Base::SuspensionOption},
    {.caption = "Completion Date",
     .cell = [](Rows& q,
                TableWriter& out) { firstDate(out, q.completionDate, q.proposedCompletionDate, q.lastOpenEnd); },
     .format = {10},
     .shown = Workbook},
};

// The course, then the columns the grid's ticks ask for.
constexpr Column Course[] = {
    {.caption = "Course Code",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.course.identifier.displayText()); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Course Name",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.course.name.displayText()); },
     .format = {40},
     .shown = Workbook},
    {.caption = "Delivery Location",
     .cell =
         [](Rows& q, TableWriter& out) {
             // Code and name share one cell, the code in bold, so the location takes a single
             // column.
             twoPartCell(out, q.deliveryLocation.identifier.displayText(), q.deliveryLocation.name.displayText());
         },
     .format = {20},
     .shown = Workbook,
     .option = Base::DeliveryLocationOption},
    {.caption = "Employer",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.employer.name.displayText()); },
     .format = {20},
     .shown = Workbook,
     .option = Base::EmployerOption},
    {.caption = "Funding Type",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.funding.type.name.displayText()); },
     .format = {20},
     .shown = Workbook,
     .option = Base::FundingTypeOption},
    {.caption = "Trainer",
     .cell =
         [](Rows& q, TableWriter& out) {
             // An enrolment without a trainer gets an empty cell; the name is read only when there
             // is a trainer.
             out.text(q.trainer.isNull() ? com::String() : q.trainer.person.name.surnameFirst());
         },
     .format = {20},
     .shown = Workbook,
     .option = Base::TrainerOption},
    {.caption = "Intake",
     .cell = [](Rows& q,
                TableWriter& out) { twoPartCell(out, q.intake.identifier.displayText(), q.intake.name.displayText()); },
     .format = {20},
     .shown = Workbook,
     .option = Base::IntakeOption},
    {.caption = "SMS",
     .cell =
         [](Rows& q, TableWriter& out) {
             // The domain comes from the policy at the time of writing. A student without a usable
             // mobile number gets an empty cell rather than a bare domain.
             out.text(smsAddress(q.student.mobile.displayText(), Policy::global().get(Policy::smsDomain)));
         },
     .format = {20},
     .shown = Workbook,
     .option = Base::SmsOption},
};

// Reads the employmentStatus slot directly. The option on this column is the same one that makes
// exportToExcel() fill the slot, so the two have to change together.
constexpr Column EmploymentStatus[] = {
    {.caption = "Employment Status",
     .cell = [](Rows& q, TableWriter& out) { out.text(codeTitle(q.writing->employmentStatus->code)); },
     .format = {40},
     .shown = Workbook,
     .option = Base::EmploymentStatusOption},
};

// Used by both kinds of workbook. Apart from the mobile, which the rows already carry, the cells
// read values that exist only while a Writing has its contact slot filled.
constexpr Column Contact[] = {
    {.caption = "Email",
     .cell = [](Rows& q, TableWriter& out) { out.text(contactOf(q).email.displayText()); },
     .format = {40},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Mobile",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.student.mobile.displayText()); },
     .format = {15},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Home Phone",
     .cell = [](Rows& q, TableWriter& out) { out.text(contactOf(q).homePhone.displayText()); },
     .format = {15},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Postal Line 1",
     .cell = [](Rows& q, TableWriter& out) { out.text(contactOf(q).postal.street1.displayText()); },
     .format = {20},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Postal Line 2",
     .cell = [](Rows& q, TableWriter& out) { out.text(contactOf(q).postal.street2.displayText()); },
     .format = {20},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Postal Suburb",
     .cell = [](Rows& q, TableWriter& out) { out.text(contactOf(q).postal.suburb.displayText()); },
     .format = {20},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Postal State",
     .cell =
         [](Rows& q, TableWriter& out) {
             // The state is written as its code, and get() is called only once the null test has
             // passed.
             const fabrication::AddressValue& postal = contactOf(q).postal;
             out.text(postal.state.isNull() ? com::String() : com::String(postal.state.get().code()));
         },
     .format = {5},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
    {.caption = "Postal Postcode",
     .cell = [](Rows& q, TableWriter& out) { out.text(contactOf(q).postal.postcode.displayText()); },
     .format = {5},
     .shown = Workbook,
     .option = Base::ContactDetailsOption},
};

// The contact details workbook's: the student and the course around its title, then the contact
// columns, then the birth.
constexpr Column PersonTitle[] = {
    {.caption = "Title",
     .cell = [](Rows& q, TableWriter& out) { out.text(personOf(q).title.displayText()); },
     .format = {5},
     .shown = Workbook},
};
// Both cells go through personOf(), so this table can be written only where the person slot is
// filled.
constexpr Column Birth[] = {
    {.caption = "Date of Birth",
     .cell = [](Rows& q, TableWriter& out) { firstDate(out, personOf(q).born); },
     .format = {10},
     .shown = Workbook},
    {.caption = "Country of Birth",
     .cell = [](Rows& q, TableWriter& out) { out.text(codeTitle(personOf(q).country.code)); },
     .format = {20},
     .shown = Workbook},
};

// Copies the columns in the order of the arguments, which becomes their order from left to right
// in the sheet. Arrays, spans and vectors can be mixed, and the result does not depend on them
// afterwards.
template <class... Parts>
std::vector<Column> joined(const Parts&... parts)
{
    std::vector<Column> all;
    (all.insert(all.end(), std::begin(parts), std::end(parts)), ...);
    return all;
}

// The page's title as the user reads it: the workbook's name and its first row.
com::String titleOf(SearchEnrolmentsBasePage& page)
{
    com::String title;
    // The page fills in the string it is handed; localize() then turns it into the wording shown
    // to the user.
    page.title(title);
    return framework::localize(title);
}

// What a full sheet's refusal calls the list.
constexpr const char* ListName = "search";

}  // namespace searchexports

// ---- The menu -----------------------------------------------------------------------------------

void SearchEnrolmentsBasePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // The inherited actions come first. Below, each linkAction() follows the link it belongs to,
    // so a new entry has to keep its link and its binding together.
    ListPage::writeActionMenu(writer);
    writer.link(fabrication::noRight(), com::String("Export to Excel"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::exportEnrolmentsClicked);
    writer.link(fabrication::noRight(), com::String("Export to Excel with Contact Details"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::exportWithContactDetailsClicked);
    writer.link(fabrication::noRight(), com::String("Export only Contact Details to Excel"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::exportContactDetailsClicked);
    // Sending records a sent event and reads the letters' reports.
    const fabrication::LinkRule sendingDenied = fabrication::LinkRule(eventRight("sent", fabrication::Right::Add))
                                                    .andRight(eventRight("refresherLetter", fabrication::Right::View));
    // Email and SMS are each offered only when the policy turns them on, and both links carry the
    // combined rule above.
    const Policy& policy = Policy::global();
    if (policy.get(Policy::email)) {
        writer.linkWithClose(sendingDenied, false, com::String("Send All an Email"));
        writer.linkAction().bind(this, &SearchEnrolmentsBasePage::sendAllEmail);
    }
    if (policy.get(Policy::sms)) {
        writer.linkWithClose(sendingDenied, false, com::String("Send All an SMS"));
        writer.linkAction().bind(this, &SearchEnrolmentsBasePage::sendAllSms);
    }
    writer.linkWithClose(fabrication::noRight(), false, com::String("Print All"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::printAllClicked);
    // Joins the two links into one phrase, "Print All as PDF", in which each half has its own
    // action.
    writer.appendText(com::String(" as "));
    writer.appendLink(fabrication::noRight(), true, com::String("PDF"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::pdfAllClicked);
}

void SearchEnrolmentsBasePage::exportEnrolmentsClicked(qv::Link*)
{
    // The export receives the path by reference and hands it to the workbook writer, so
    // writeAndOpen() can learn which file to open.
    writeAndOpen([this](file::Path& written) { exportToExcel(written, false); });
}

void SearchEnrolmentsBasePage::exportWithContactDetailsClicked(qv::Link*)
{
    writeAndOpen([this](file::Path& written) { exportToExcel(written, true); });
}

void SearchEnrolmentsBasePage::exportContactDetailsClicked(qv::Link*)
{
    writeAndOpen([this](file::Path& written) { exportContactDetails(written); });
}

// ---- The workbooks ------------------------------------------------------------------------------

void SearchEnrolmentsBasePage::restrictNow()
{
    // restrictQuery() adds conditions to those already there, so the old ones are cleared first;
    // otherwise each export or print would narrow the query by the previous one's conditions as
    // well. The exports and the print and send actions call this before they read rows.
    rows().Where::clear();
    restrictQuery();
    _grid.showSuspensionView(suspensionView());
}

std::vector<SearchEnrolmentsBasePage::Column> SearchEnrolmentsBasePage::workbookColumns() const
{
    using namespace searchexports;
    // This is the sheet's order from left to right. Columns added by a derived page go before the
    // student, after the standard dates or after the course, depending on their place.
    return joined(_first, Student, Dates, _dates, Course, _last, EmploymentStatus, Contact);
}

std::vector<SearchEnrolmentsBasePage::Column> SearchEnrolmentsBasePage::dateColumns() const
{
    return searchexports::joined(searchexports::Dates, _dates);
}

std::span<const SearchEnrolmentsBasePage::Column> SearchEnrolmentsBasePage::baseDateColumns()
{
    // The span refers to a constant table that lasts as long as the program, so callers may keep
    // it.
    return searchexports::Dates;
}

// Appends, so columns given the same place appear in the order of the calls. Any place other than
// First and Dates ends up in the last group.
void SearchEnrolmentsBasePage::addColumns(Place place, std::span<const Column> columns)
{
    std::vector<Column>& to = place == Place::First ? _first : place == Place::Dates ? _dates : _last;
    to.insert(to.end(), columns.begin(), columns.end());
}

// Collects one bit for each optional column group, as a column is tied to its group through its
// option. The suspension bit follows the view rather than a tick, and a derived page can add bits
// of its own to the result.
unsigned SearchEnrolmentsBasePage::columnOptions() const
{
    unsigned options = suspensionView() ? SuspensionOption : 0;
    if (_grid.exportDeliveryLocation.isTicked())
        options |= DeliveryLocationOption;
    // The employer mode asks for the column even when its box is not ticked.
    if (_grid.showEmployer.isTicked() || _employerIsMode)
        options |= EmployerOption;
    if (_grid.exportFundingType.isTicked())
        options |= FundingTypeOption;
    if (_grid.exportTrainer.isTicked())
        options |= TrainerOption;
    if (_grid.exportIntake.isTicked())
        options |= IntakeOption;
    if (_grid.exportSms.isTicked())
        options |= SmsOption;
    return options;
}

unsigned SearchEnrolmentsBasePage::workbookOptions(bool withContactDetails) const
{
    // With contact details the employment status bit is left out, even when its box is ticked; the
    // tick counts only for the plain workbook.
    if (withContactDetails)
        return columnOptions() | ContactDetailsOption;
    return columnOptions() | (_grid.exportEmploymentStatus.isTicked() ? EmploymentStatusOption : 0);
}

void SearchEnrolmentsBasePage::exportToExcel(file::Path& written, bool withContactDetails)
{
    using namespace searchexports;
    // Declared first and so ended last, after the writer and the values made below.
    com::AutoreleaseScope scope;
    const com::String title = titleOf(*this);
    WorkbookTableWriter out(written,
                            {.fileName = WorkbookTableWriter::searchFileName(title),
                             .sheet = "Enrolments",
                             .rows = ListName,
                             .spaceUnderTitle = true,
                             .boldCellParts = true,
                             .todayInWords = true});
    // Done before the criteria and the query, so that both describe the search as the entries
    // stand now.
    restrictNow();
    Rows& q = rows();
    out.begin(title);
    writeExcelCriteria(out);
    // Worked out once and used twice: to decide which values are made and to tell writeQuery()
    // which columns to write. If the two differed, a cell could read a slot that was never filled.
    const unsigned options = workbookOptions(withContactDetails);
    // Has to exist before writeQuery() runs, because the values below add what they read to the
    // query, and it lasts until the function returns.
    Writing writing(q);
    if ((options & ContactDetailsOption) != 0)
        writing.contact = std::make_unique<ContactValues>(q);
    if ((options & EmploymentStatusOption) != 0)
        writing.employmentStatus = std::make_unique<AvetmissCode>(q, schema::column::StudentAvetmiss_employmentStatus);
    // Follows the sort the grid is showing, so the sheet lists the enrolments in the order seen on
    // the page.
    const std::int32_t count = fabrication::writeQuery(
        out, q, workbookColumns(), _grid.currentSort(), [](Rows& row) { return row.identity(); }, options);
    // The closing row gives the number returned by writeQuery(); a search that finds nothing still
    // gets its "0 Enrolments".
    out.row(0);
    out.text(com::String::formatted("%d Enrolments", count));
    out.end();
}

// Writes a plain list: no title row, no criteria and no closing count, so the sheet holds the
// headings and the people alone.
void SearchEnrolmentsBasePage::exportContactDetails(file::Path& written)
{
    using namespace searchexports;
    com::AutoreleaseScope scope;
    const com::String title = titleOf(*this);
    WorkbookTableWriter out(written,
                            {.fileName = WorkbookTableWriter::searchFileName(title),
                             .sheet = "Enrolments",
                             .dated = nullptr,
                             .gap = false,
                             .rows = ListName,
                             .titleRow = false});
    restrictNow();
    Rows& q = rows();
    out.begin(title);
    Writing writing(q);
    // Both sets are made without testing an option, since the columns below use them in every
    // case.
    writing.contact = std::make_unique<ContactValues>(q);
    writing.person = std::make_unique<PersonValues>(q);
    // Takes identifier, surname and given names, and leaves out the status, which is fourth in the
    // table.
    const std::span<const Column> names(Student, 3);
    // Gives identifier, title, surname, given names, course code and course name, then the contact
    // columns and the birth. The picks are by position, so they rely on the order within Student
    // and Course.
    const std::vector<Column> columns =
        joined(names.first(1), PersonTitle, names.subspan(1), std::span(Course, 2), Contact, Birth);
    // The query's first order, whatever the grid shows: the list a mailing is made from.
    fabrication::writeQuery(out, q, columns, nullptr);
    out.end();
}

// Adds a line for each criterion in use, so a reader of the sheet can tell what was searched for.
// Derived pages write their own lines first and then call this.
void SearchEnrolmentsBasePage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    using namespace searchexports;
    SearchAlter& search = searchRecord;
    if (chosen(search.course)) {
        const std::vector<Part> parts =
            twoParts(search.course.identifier.displayText(), search.course.name.displayText());
        writer.criterionParts(com::String("Course:"), parts);
    } else if (!courseEntry.text().isEmpty()) {
        writer.criterion(com::String("Course:"), courseEntry.text());
    }
    if (chosen(search.intake)) {
        const std::vector<Part> parts =
            twoParts(search.intake.identifier.displayText(), search.intake.name.displayText());
        writer.criterionParts(com::String("Intake:"), parts);
    }
    std::int32_t body = 0;
    avetmiss::AvetmissState state;
    if (chosen(search.reportTo) && Application::singleton()->singleReportTo(body, state))
        writer.criterion(com::String("Report To:"), com::String(search.reportTo.state.get().title()));
    if (chosen(search.fundingType))
        writer.criterion(com::String("Funding Type:"), search.fundingType.name.displayText());
    writeExcelDateCriteria(writer);
    // In employer mode a value of 0 means enrolments without an employer, shown as "None".
    // Otherwise a chosen employer is named, and its label tells whether the current employer or
    // the enrolment's own was searched.
    if (_employerIsMode && !search.employerIs.isNull() && search.employerIs.storage().value() == 0)
        writer.criterion(com::String("Employer:"), com::String("None"));
    else if (chosen(search.employer))
        writer.criterion(com::String(isYes(search.employerCurrent) ? "Current Employer:" : "Enrolment Employer:"),
                         search.employer.name.displayText());
    if (chosen(search.deliveryLocation))
        writer.criterion(framework::localize(com::String("{Search.deliveryLocation}:")),
                         search.deliveryLocation.name.displayText());
    // Three cases: null means the user did not restrict by this and no line is written, 0 gives
    // "No" and any other value gives "Yes".
    if (!search.vetInSchools.isNull())
        writer.criterion(framework::localize(com::String("{Search.vetInSchools}:")),
                         com::String(search.vetInSchools.storage().value() != 0 ? "Yes" : "No"));
    if (chosen(search.school))
        writer.criterion(framework::localize(com::String("{Search.school}:")), search.school.name.displayText());
    writeExcelTrainerCriterion(writer);
}

void SearchEnrolmentsBasePage::writeExcelDateCriteria(fabrication::TableWriter& writer)
{
    // An unset end of the period becomes a default clock, so periodParts() is given both ends
    // whether or not the user entered them.
    const com::Clock from = searchRecord.datesFrom.isNull() ? com::Clock() : searchRecord.datesFrom.storage().clock();
    const com::Clock thru = searchRecord.datesThru.isNull() ? com::Clock() : searchRecord.datesThru.storage().clock();
    const std::vector<fabrication::TableWriter::Part> parts =
        fabrication::TableWriter::periodParts(from, thru, "from", "thru", true);
    // The label is the title of the date kind chosen in enrolmentIs, so the line says which date
    // the period applies to.
    writer.criterionParts(com::String::formatted("%s:", searchRecord.enrolmentIs.itemTitle().cString()), parts);
}

void SearchEnrolmentsBasePage::writeExcelTrainerCriterion(fabrication::TableWriter& writer)
{
    if (chosen(searchRecord.trainer))
        writer.criterion(com::String("Trainer:"), searchRecord.trainer.person.name.surnameFirst());
}

// ---- The found enrolments -----------------------------------------------------------------------

void SearchEnrolmentsBasePage::collect(std::vector<std::int32_t>& identities, fabrication::Sort* sort,
                                       fabrication::Value* required)
{
    // The caller's vector is emptied first, so it ends up with this run's rows alone, in the order
    // they are fetched. The conditions are not rebuilt here; restrictNow() has to come before.
    identities.clear();
    Rows& q = rows();
    q.selectSortedOrFirst(sort);
    // Closes the query on the way out, also when a fetch throws.
    fabrication::QueryClosing closing(q);
    while (q.fetch())
        if (required == nullptr || !required->displayText().isEmpty())
            identities.push_back(q.identity());
}

void SearchEnrolmentsBasePage::collectIdentitiesWithEmail(std::vector<std::int32_t>& identities)
{
    com::AutoreleaseScope scope;
    // Made on the query before collect() selects, so that the email is read with each row; being
    // local, it is gone again once the identities are gathered.
    fabrication::StringValue email(rows().student.person, schema::column::Person_email);
    collect(identities, _grid.currentSort(), &email);
}

void SearchEnrolmentsBasePage::collectIdentitiesWithMobile(std::vector<std::int32_t>& identities)
{
    // The mobile is already part of the rows, so unlike the email it needs no value made for the
    // occasion.
    collect(identities, _grid.currentSort(), &rows().student.mobile);
}

// ---- The reports for every found enrolment ------------------------------------------------------

void SearchEnrolmentsBasePage::printAll(qv::Link* sender, bool pdf)
{
    // Stops before any report is offered when the entries do not pass, as the enrolments to print
    // are found from them.
    if (!checkEntries())
        return;
    // Printing and PDF offer the same rtf reports and differ only in the action that follows the
    // choice.
    writeReportsForContext(*this, sender, ReportContext::create(searchexports::Enrolment), schema::item::ReportType_rtf,
                           pdf ? qv::Elect::Action(this, &SearchEnrolmentsBasePage::pdfAllChosen)
                               : qv::Elect::Action(this, &SearchEnrolmentsBasePage::printAllChosen),
                           true);
}

namespace searchexports {

// A report run over no enrolment at all would stop on its own empty list.
void refuseNone(const std::vector<std::int32_t>& identities)
{
    // Called by the two print actions after collecting and before the report page is opened, so
    // the user gets a message instead of a page without content.
    if (identities.empty())
        throw e::Failure(framework::localize(com::String("No {Enrolment|s} were found to print")));
}

}  // namespace searchexports

// Runs once a report has been chosen, and searches at that point, so the list reflects the entries
// then and not when the link was clicked. The context object is not needed, as the identities say
// what to print.
void SearchEnrolmentsBasePage::printAllChosen(int version, com::Object*)
{
    std::vector<std::int32_t> identities;
    restrictNow();
    collectIdentities(identities);
    searchexports::refuseNone(identities);
    reports::ExecuteReportPage::openBulk(*this, version, searchexports::Enrolment, identities);
}

// Takes the same steps as printAllChosen(), in the same order, but opens the result as a PDF.
void SearchEnrolmentsBasePage::pdfAllChosen(int version, com::Object*)
{
    std::vector<std::int32_t> identities;
    restrictNow();
    collectIdentities(identities);
    searchexports::refuseNone(identities);
    reports::ExecuteReportPage::openBulkAsPdf(*this, version, searchexports::Enrolment, identities);
}

void SearchEnrolmentsBasePage::sendAll(qv::Link* sender, framework::ModelOfChoiceItem* type,
                                       const qv::Elect::Action& chosen)
{
    // The same gate as in printAll(): without valid entries there is nothing to choose a report
    // for.
    if (!checkEntries())
        return;
    writeReportsForContext(*this, sender, ReportContext::create(searchexports::Enrolment), type, chosen, true);
}

// The report type and the follow-up action belong together: email reports lead to the action that
// gathers enrolments with an email.
void SearchEnrolmentsBasePage::sendAllEmail(qv::Link* sender)
{
    sendAll(sender, schema::item::ReportType_email, qv::Elect::Action(this, &SearchEnrolmentsBasePage::emailAllChosen));
}

// Pairs the sms report type with the action that gathers enrolments with a mobile.
void SearchEnrolmentsBasePage::sendAllSms(qv::Link* sender)
{
    sendAll(sender, schema::item::ReportType_sms, qv::Elect::Action(this, &SearchEnrolmentsBasePage::smsAllChosen));
}

// Leaves out students without an email before the report starts: of 40 found enrolments, 5 of them
// without one, 35 go to the iterator. The restriction has to be set before collecting.
void SearchEnrolmentsBasePage::emailAllChosen(int version, com::Object*)
{
    std::vector<std::int32_t> identities;
    restrictNow();
    collectIdentitiesWithEmail(identities);
    reports::ExecuteReportPage::openWithIterator(*this, version, SearchEnrolmentsIterator::create(identities));
}

// The counterpart for text messages, keeping the enrolments whose student has a mobile.
void SearchEnrolmentsBasePage::smsAllChosen(int version, com::Object*)
{
    std::vector<std::int32_t> identities;
    restrictNow();
    collectIdentitiesWithMobile(identities);
    reports::ExecuteReportPage::openWithIterator(*this, version, SearchEnrolmentsIterator::create(identities));
}

// ---- The report for one enrolment ---------------------------------------------------------------

void SearchEnrolmentsBasePage::BaseGridNotSorted::printEnrolment(qv::Link* sender, bool pdf)
{
    int identity = 0;
    // Goes on only with exactly one selected row that has a real identity. The tests run from left
    // to right, so the identity is asked for only once a single row is known to be selected, and 0
    // counts as none.
    if (selectionState() != 1 || !selectedIdentityNumber(identity) || identity == 0)
        return;
    // The identity travels inside the context, and the chosen action reads it back from there, so
    // a later change of selection does not alter what is printed.
    writeReportsForContext(*this, sender, ReportContext::createForIdentity(searchexports::Enrolment, identity),
                           schema::item::ReportType_rtf,
                           pdf ? qv::Elect::Action(this, &BaseGridNotSorted::pdfEnrolmentChosen)
                               : qv::Elect::Action(this, &BaseGridNotSorted::printEnrolmentChosen),
                           false);
}

namespace searchexports {

// Turns the object handed to a chosen action back into the context that printEnrolment() created.
// The reference is for use within that call; ownership does not change.
ReportContext& contextOf(com::Object* object)
{
    if (object == nullptr)
        throw e::Assertion("object", __FILE__, __LINE__);
    // A null object has been ruled out above, so a null here can only mean an object of another
    // type. The two assertions thus tell the cases apart.
    auto* context = dynamic_cast<ReportContext*>(object);
    if (context == nullptr)
        throw e::Assertion("context", __FILE__, __LINE__);
    return *context;
}

}  // namespace searchexports

// Runs after the user has picked a report version; the context's own name and identity decide what
// is printed, not the grid's selection.
void SearchEnrolmentsBasePage::BaseGridNotSorted::printEnrolmentChosen(int version, com::Object* object)
{
    const ReportContext& context = searchexports::contextOf(object);
    reports::ExecuteReportPage::open(*this, version, context.contextName(), context.identity());
}

// Differs from printEnrolmentChosen() only in opening the report as a PDF, so a change in how the
// context is read belongs in both.
void SearchEnrolmentsBasePage::BaseGridNotSorted::pdfEnrolmentChosen(int version, com::Object* object)
{
    const ReportContext& context = searchexports::contextOf(object);
    reports::ExecuteReportPage::openAsPdf(*this, version, context.contextName(), context.identity());
}
