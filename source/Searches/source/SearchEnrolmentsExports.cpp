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

const com::String Enrolment("Enrolment");

bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }

// The first of the dates that is set, as a date cell; an empty cell when none is. Whether one was.
template <class... Dates>
bool firstDate(TableWriter& out, Dates&... dates)
{
    bool written = false;
    auto one = [&](auto& date) {
        if (written || date.isNull())
            return;
        out.date(date.storage().clock());
        written = true;
    };
    (one(dates), ...);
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
    if (!name.isEmpty())
        parts.push_back(
            {Part::Plain, parts.empty() ? name : com::String::formatted(" %s", name.cString()), {}, !parts.empty()});
    return parts;
}

void twoPartCell(TableWriter& out, const com::String& code, const com::String& name)
{
    const std::vector<Part> parts = twoParts(code, name);
    out.textParts(parts);
}

// The address a text message reaches the mobile at: its digits, "@" and the domain; none for a
// number without digits, as an address of the domain alone sends nowhere.
com::String smsAddress(const com::String& mobile, const com::String& domain)
{
    std::string digits;
    for (const char* at = mobile.isNull() ? "" : mobile.cString(); *at != 0; ++at)
        if (*at >= '0' && *at <= '9')
            digits += *at;
    if (digits.empty())
        return com::String();
    return com::String::formatted("%s@%s", digits.c_str(), domain.cString());
}

// The values that only the contact columns read: on the query for one writing, gone with it.
struct ContactValues {
    explicit ContactValues(Rows& q)
        : email(q.student.person, schema::column::Person_email),
          homePhone(q.student.person, schema::column::Person_homePhone),
          postal(q.student.person, schema::column::Person_postalAddress)
    {}
    fabrication::StringValue email;
    fabrication::StringValue homePhone;
    fabrication::AddressValue postal;
};

// The eight contact columns.
void contactHeadings(SearchEnrolmentsBasePage::ExcelColumns& columns)
{
    columns.add(com::String("Email"), 40);
    columns.add(com::String("Mobile"), 15);
    columns.add(com::String("Home Phone"), 15);
    columns.add(com::String("Postal Line 1"), 20);
    columns.add(com::String("Postal Line 2"), 20);
    columns.add(com::String("Postal Suburb"), 20);
    columns.add(com::String("Postal State"), 5);
    columns.add(com::String("Postal Postcode"), 5);
}

void contactCells(TableWriter& out, Rows& q, ContactValues& contact)
{
    out.text(contact.email.displayText());
    out.text(q.student.mobile.displayText());
    out.text(contact.homePhone.displayText());
    out.text(contact.postal.street1.displayText());
    out.text(contact.postal.street2.displayText());
    out.text(contact.postal.suburb.displayText());
    out.text(contact.postal.state.isNull() ? com::String() : com::String(contact.postal.state.get().code()));
    out.text(contact.postal.postcode.displayText());
}

// The student's AVETMISS record and one code of it.
struct AvetmissCode {
    AvetmissCode(Rows& q, framework::ModelOfTableClassification* column)
        : avetmiss(q.student, schema::column::StudentAvetmiss_student), code(avetmiss, column)
    {}
    fabrication::ReverseValue avetmiss;
    fabrication::ClassificationValue code;
};

void writeColumns(TableWriter& out, const SearchEnrolmentsBasePage::ExcelColumns& columns)
{
    out.columns(columns.columns);
    out.headings(columns.headings);
}

// The page's title as the user reads it: the workbook's name and its first row.
com::String titleOf(SearchEnrolmentsBasePage& page)
{
    com::String title;
    page.title(title);
    return framework::localize(title);
}

// What a full sheet's refusal calls the list.
constexpr const char* ListName = "search";

}  // namespace searchexports

void SearchEnrolmentsBasePage::ExcelColumns::add(const com::String& caption, int width)
{
    columns.push_back({.workbookWidth = width});
    headings.push_back({caption});
}

// ---- The menu -----------------------------------------------------------------------------------

void SearchEnrolmentsBasePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ListPage::writeActionMenu(writer);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::exportEnrolmentsClicked);
    writer.link(false, com::String("Export to Excel with Contact Details"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::exportWithContactDetailsClicked);
    writer.link(false, com::String("Export only Contact Details to Excel"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::exportContactDetailsClicked);
    Application* application = Application::singleton();
    const bool sendingDenied =
        application->eventRights("sent").add != 0 || application->eventRights("refresherLetter").view != 0;
    const Policy& policy = Policy::global();
    if (policy.get(Policy::email)) {
        writer.linkWithClose(sendingDenied, false, com::String("Send All an Email"));
        writer.linkAction().bind(this, &SearchEnrolmentsBasePage::sendAllEmail);
    }
    if (policy.get(Policy::sms)) {
        writer.linkWithClose(sendingDenied, false, com::String("Send All an SMS"));
        writer.linkAction().bind(this, &SearchEnrolmentsBasePage::sendAllSms);
    }
    writer.linkWithClose(false, false, com::String("Print All"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::printAllClicked);
    writer.appendText(com::String(" as "));
    writer.appendLink(false, true, com::String("PDF"));
    writer.linkAction().bind(this, &SearchEnrolmentsBasePage::pdfAllClicked);
}

void SearchEnrolmentsBasePage::exportEnrolmentsClicked(qv::Link*)
{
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
    rows().Where::clear();
    restrictQuery();
    _grid.showSuspensionView(suspensionView());
}

void SearchEnrolmentsBasePage::exportToExcel(file::Path& written, bool withContactDetails)
{
    using namespace searchexports;
    com::AutoreleaseScope scope;
    const com::String title = titleOf(*this);
    WorkbookTableWriter out(written,
                            {.fileName = WorkbookTableWriter::searchFileName(title),
                             .sheet = "Enrolments",
                             .rows = ListName,
                             .spaceUnderTitle = true,
                             .boldCellParts = true,
                             .todayInWords = true});
    restrictNow();
    Rows& q = rows();
    out.begin(title);
    writeExcelCriteria(out);
    ExcelColumns columns;
    writeExcelHeadings(columns);
    const bool employment = !withContactDetails && _grid.exportEmploymentStatus.isTicked();
    if (employment)
        columns.add(com::String("Employment Status"), 40);
    if (withContactDetails)
        contactHeadings(columns);
    writeColumns(out, columns);
    std::unique_ptr<ContactValues> contact;
    std::unique_ptr<AvetmissCode> status;
    if (withContactDetails)
        contact = std::make_unique<ContactValues>(q);
    if (employment)
        status = std::make_unique<AvetmissCode>(q, schema::column::StudentAvetmiss_employmentStatus);
    std::int32_t count = 0;
    {
        q.selectSortedOrFirst(_grid.currentSort());
        fabrication::QueryClosing closing(q);
        while (q.fetch()) {
            out.row(q.identity());
            writeExcelRow(out);
            if (status)
                out.text(status->code.isNull() ? com::String() : status->code.lookupTitle());
            if (contact)
                contactCells(out, q, *contact);
            ++count;
        }
    }
    out.row(0);
    out.text(com::String::formatted("%d Enrolments", count));
    out.end();
}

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
    ExcelColumns columns;
    columns.add(com::String("Identifier"), 10);
    columns.add(com::String("Title"), 5);
    columns.add(com::String("Surname"), 20);
    columns.add(com::String("Given Names"), 25);
    columns.add(com::String("Course Code"), 10);
    columns.add(com::String("Course Name"), 40);
    contactHeadings(columns);
    columns.add(com::String("Date of Birth"), 10);
    columns.add(com::String("Country of Birth"), 20);
    writeColumns(out, columns);
    ContactValues contact(q);
    fabrication::StringValue personTitle(q.student.person, schema::column::Person_title);
    fabrication::DateValue born(q.student.person, schema::column::Person_dob);
    AvetmissCode country(q, schema::column::StudentAvetmiss_country);
    // The query's first order, whatever the grid shows: the list a mailing is made from.
    q.select();
    fabrication::QueryClosing closing(q);
    while (q.fetch()) {
        out.row(q.identity());
        out.text(q.student.identifier.displayText());
        out.text(personTitle.displayText());
        out.text(q.student.person.name.family.displayText());
        out.text(q.student.person.name.givenNames());
        out.text(q.course.identifier.displayText());
        out.text(q.course.name.displayText());
        contactCells(out, q, contact);
        firstDate(out, born);
        out.text(country.code.isNull() ? com::String() : country.code.lookupTitle());
    }
    out.end();
}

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
    if (_employerIsMode && !search.employerIs.isNull() && search.employerIs.storage().value() == 0)
        writer.criterion(com::String("Employer:"), com::String("None"));
    else if (chosen(search.employer))
        writer.criterion(com::String(isYes(search.employerCurrent) ? "Current Employer:" : "Enrolment Employer:"),
                         search.employer.name.displayText());
    if (chosen(search.deliveryLocation))
        writer.criterion(framework::localize(com::String("{Search.deliveryLocation}:")),
                         search.deliveryLocation.name.displayText());
    if (!search.vetInSchools.isNull())
        writer.criterion(framework::localize(com::String("{Search.vetInSchools}:")),
                         com::String(search.vetInSchools.storage().value() != 0 ? "Yes" : "No"));
    if (chosen(search.school))
        writer.criterion(framework::localize(com::String("{Search.school}:")), search.school.name.displayText());
    writeExcelTrainerCriterion(writer);
}

void SearchEnrolmentsBasePage::writeExcelDateCriteria(fabrication::TableWriter& writer)
{
    const com::Clock from = searchRecord.datesFrom.isNull() ? com::Clock() : searchRecord.datesFrom.storage().clock();
    const com::Clock thru = searchRecord.datesThru.isNull() ? com::Clock() : searchRecord.datesThru.storage().clock();
    const std::vector<fabrication::TableWriter::Part> parts =
        fabrication::TableWriter::periodParts(from, thru, "from", "thru", true);
    writer.criterionParts(com::String::formatted("%s:", searchRecord.enrolmentIs.itemTitle().cString()), parts);
}

void SearchEnrolmentsBasePage::writeExcelTrainerCriterion(fabrication::TableWriter& writer)
{
    if (chosen(searchRecord.trainer))
        writer.criterion(com::String("Trainer:"), searchRecord.trainer.person.name.surnameFirst());
}

void SearchEnrolmentsBasePage::writeExcelHeadings(ExcelColumns& columns)
{
    columns.add(com::String("Identifier"), 10);
    columns.add(com::String("Surname"), 20);
    columns.add(com::String("Given Names"), 25);
    columns.add(com::String("Status"), 12);
    writeExcelDateHeadings(columns);
    columns.add(com::String("Course Code"), 10);
    columns.add(com::String("Course Name"), 40);
    if (_grid.exportDeliveryLocation.isTicked())
        columns.add(com::String("Delivery Location"), 20);
    if (_grid.showEmployer.isTicked() || _employerIsMode)
        columns.add(com::String("Employer"), 20);
    if (_grid.exportFundingType.isTicked())
        columns.add(com::String("Funding Type"), 20);
    if (_grid.exportTrainer.isTicked())
        columns.add(com::String("Trainer"), 20);
    if (_grid.exportIntake.isTicked())
        columns.add(com::String("Intake"), 20);
    if (_grid.exportSms.isTicked())
        columns.add(com::String("SMS"), 20);
}

void SearchEnrolmentsBasePage::writeExcelDateHeadings(ExcelColumns& columns)
{
    columns.add(com::String("Enrolment Date"), 10);
    columns.add(com::String("Commencement Date"), 10);
    if (suspensionView()) {
        columns.add(com::String("Suspended Date"), 10);
        columns.add(com::String("Resume Date"), 10);
    }
    columns.add(com::String("Completion Date"), 10);
}

void SearchEnrolmentsBasePage::writeExcelRow(fabrication::TableWriter& writer)
{
    using namespace searchexports;
    Rows& q = rows();
    writer.text(q.student.identifier.displayText());
    writer.text(q.student.person.name.family.displayText());
    writer.text(q.student.person.name.givenNames());
    writer.text(q.status.abbreviation());
    writeExcelDateCells(writer);
    writer.text(q.course.identifier.displayText());
    writer.text(q.course.name.displayText());
    if (_grid.exportDeliveryLocation.isTicked())
        twoPartCell(writer, q.deliveryLocation.identifier.displayText(), q.deliveryLocation.name.displayText());
    if (_grid.showEmployer.isTicked() || _employerIsMode)
        writer.text(q.employer.name.displayText());
    if (_grid.exportFundingType.isTicked())
        writer.text(q.funding.type.name.displayText());
    if (_grid.exportTrainer.isTicked())
        writer.text(q.trainer.isNull() ? com::String() : q.trainer.person.name.surnameFirst());
    if (_grid.exportIntake.isTicked())
        twoPartCell(writer, q.intake.identifier.displayText(), q.intake.name.displayText());
    if (_grid.exportSms.isTicked())
        writer.text(smsAddress(q.student.mobile.displayText(), Policy::global().get(Policy::smsDomain)));
}

void SearchEnrolmentsBasePage::writeExcelDateCells(fabrication::TableWriter& writer)
{
    using namespace searchexports;
    Rows& q = rows();
    firstDate(writer, q.enrolmentDate);
    const bool commencement = firstDate(writer, q.commencementDate, q.proposedCommencementDate, q.firstOpenStart);
    if (suspensionView()) {
        // A suspension of an enrolment not known to have begun shows no dates of its own.
        const bool suspended = commencement && firstDate(writer, q.suspendedDate);
        if (!commencement)
            writer.skip();
        if (suspended)
            firstDate(writer, q.proposedResumeDate);
        else
            writer.skip();
    }
    firstDate(writer, q.completionDate, q.proposedCompletionDate, q.lastOpenEnd);
}

// ---- The found enrolments -----------------------------------------------------------------------

void SearchEnrolmentsBasePage::collect(std::vector<std::int32_t>& identities, fabrication::Sort* sort,
                                       fabrication::Value* required)
{
    identities.clear();
    Rows& q = rows();
    q.selectSortedOrFirst(sort);
    fabrication::QueryClosing closing(q);
    while (q.fetch())
        if (required == nullptr || !required->displayText().isEmpty())
            identities.push_back(q.identity());
}

void SearchEnrolmentsBasePage::collectIdentitiesWithEmail(std::vector<std::int32_t>& identities)
{
    com::AutoreleaseScope scope;
    fabrication::StringValue email(rows().student.person, schema::column::Person_email);
    collect(identities, _grid.currentSort(), &email);
}

void SearchEnrolmentsBasePage::collectIdentitiesWithMobile(std::vector<std::int32_t>& identities)
{
    collect(identities, _grid.currentSort(), &rows().student.mobile);
}

// ---- The reports for every found enrolment ------------------------------------------------------

void SearchEnrolmentsBasePage::printAll(qv::Link* sender, bool pdf)
{
    if (!checkEntries())
        return;
    writeReportsForContext(*this, sender, ReportContext::create(searchexports::Enrolment), schema::item::ReportType_rtf,
                           pdf ? qv::Elect::Action(this, &SearchEnrolmentsBasePage::pdfAllChosen)
                               : qv::Elect::Action(this, &SearchEnrolmentsBasePage::printAllChosen),
                           true);
}

namespace searchexports {

// A report run over no enrolment at all would stop on its own empty list.
void refuseNone(const std::vector<std::int32_t>& identities)
{
    if (identities.empty())
        throw e::Failure(framework::localize(com::String("No {Enrolment|s} were found to print")));
}

}  // namespace searchexports

void SearchEnrolmentsBasePage::printAllChosen(int version, com::Object*)
{
    std::vector<std::int32_t> identities;
    restrictNow();
    collectIdentities(identities);
    searchexports::refuseNone(identities);
    reports::ExecuteReportPage::openBulk(*this, version, searchexports::Enrolment, identities);
}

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
    // The link is greyed without the rights; a click that still arrives is refused.
    Application* application = Application::singleton();
    refuseUnlessAllowed(application->eventRights("sent").add, "Add", "Sent");
    refuseUnlessAllowed(application->eventRights("refresherLetter").view, "View", "RefresherLetter");
    if (!checkEntries())
        return;
    writeReportsForContext(*this, sender, ReportContext::create(searchexports::Enrolment), type, chosen, true);
}

void SearchEnrolmentsBasePage::sendAllEmail(qv::Link* sender)
{
    sendAll(sender, schema::item::ReportType_email, qv::Elect::Action(this, &SearchEnrolmentsBasePage::emailAllChosen));
}

void SearchEnrolmentsBasePage::sendAllSms(qv::Link* sender)
{
    sendAll(sender, schema::item::ReportType_sms, qv::Elect::Action(this, &SearchEnrolmentsBasePage::smsAllChosen));
}

void SearchEnrolmentsBasePage::emailAllChosen(int version, com::Object*)
{
    std::vector<std::int32_t> identities;
    restrictNow();
    collectIdentitiesWithEmail(identities);
    reports::ExecuteReportPage::openWithIterator(*this, version, SearchEnrolmentsIterator::create(identities));
}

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
    if (selectionState() != 1 || !selectedIdentityNumber(identity) || identity == 0)
        return;
    writeReportsForContext(*this, sender, ReportContext::createForIdentity(searchexports::Enrolment, identity),
                           schema::item::ReportType_rtf,
                           pdf ? qv::Elect::Action(this, &BaseGridNotSorted::pdfEnrolmentChosen)
                               : qv::Elect::Action(this, &BaseGridNotSorted::printEnrolmentChosen),
                           false);
}

namespace searchexports {

ReportContext& contextOf(com::Object* object)
{
    if (object == nullptr)
        throw e::Assertion("object", __FILE__, __LINE__);
    auto* context = dynamic_cast<ReportContext*>(object);
    if (context == nullptr)
        throw e::Assertion("context", __FILE__, __LINE__);
    return *context;
}

}  // namespace searchexports

void SearchEnrolmentsBasePage::BaseGridNotSorted::printEnrolmentChosen(int version, com::Object* object)
{
    const ReportContext& context = searchexports::contextOf(object);
    reports::ExecuteReportPage::open(*this, version, context.contextName(), context.identity());
}

void SearchEnrolmentsBasePage::BaseGridNotSorted::pdfEnrolmentChosen(int version, com::Object* object)
{
    const ReportContext& context = searchexports::contextOf(object);
    reports::ExecuteReportPage::openAsPdf(*this, version, context.contextName(), context.identity());
}
