/*
 * Draws the start page, answers its links and registers it with the page factories. Drawing goes
 * through writeBody, which stops early for an ended session or a pending retry of the reports, and
 * otherwise writes status, student search, audits, link columns and analysis links in that order.
 * Links taken from the section tables are handled by follow, while the picker and "Go" meet in
 * openStudent. The picked student lives in _search, which _picker edits; both stay null without a
 * schema, so the methods test _picker first. A lookup at the end lets entries elsewhere offer a
 * row of the management page.
 */
#include "Home/HomePage.h"

#include "Application/Application.h"
#include "Application/BuiltinReports.h"
#include "Application/PageFactories.h"
#include "Audit/Audit.h"
#include "Audit/AuditCertificateAndNotCompleted.h"
#include "Audit/AuditCertificateNotIssued.h"
#include "Audit/AuditClosedEnrolmentWithActiveModules.h"
#include "Audit/AuditCodesHeldTwice.h"
#include "Audit/AuditEnrolmentsWithNoModules.h"
#include "Audit/AuditInvoiceNotPaid.h"
#include "Audit/AuditLocadexOutOfDate.h"
#include "Audit/AuditPersonNotUsed.h"
#include "Audit/AuditPreEnrolmentsNotEnrolled.h"
#include "Audit/AuditStatementNotIssued.h"
#include "Audit/AuditStatementOfParticipationNotIssued.h"
#include "Audit/AuditStudentNotEnrolled.h"
#include "Audit/AuditVSRDue.h"
#include "Audit/AuditVetFeeHelpDoesNotMatchFunding.h"
#include "Home/HomeSections.h"
#include "Home/ManagementPage.h"
#include "Shared/StudentLink.h"
#include "definition/schemaHandles.h"
#include "entries/FabricationApplication.h"
#include "entries/FormWriter.h"
#include "entries/ReferEntries.h"
#include "entries/SectWriter.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvLink.h"
#include "values/comCalendar.h"

namespace {

// The parchment kinds of the Registers section, in page order. A kind reports a not-sent list
// while its Policy says since when; letters are typed by their letter type.
struct ParchmentKind {
    // Goes into captions as a term in braces, so "Letter" gives "{Letter} Register"; it is not
    // used here to reach a table.
    const char* table;
    const char* eventType;
    links::Shown shown;
    links::Shown notSent;
    bool deferral;
    // Picks the "WithType" variants of the register and not-sent pages.
    bool typed;
};

// The index of a row is handed to the register pages as the number of its links: Certificate is 0
// and Letter is 5. Moving or inserting a row changes the numbers of those after it, so the pages
// that receive them must agree with this order.
constexpr ParchmentKind Parchments[] = {
    {"Certificate", "certificate", {}, links::whenDate(Policy::certificateNotSentSince), true, false},
    {"StatementOfAttainment",
     "statementOfAttainment",
     {},
     links::whenDate(Policy::statementOfAttainmentNotSentSince),
     true,
     false},
    {"StatementOfAttendance", "statementOfAttendance", links::when(Policy::statementOfAttendance),
     links::whenDate(Policy::statementOfAttendanceNotSentSince), false, false},
    {"StatementOfParticipation", "statementOfParticipation", links::when(Policy::statementOfParticipation),
     links::whenDate(Policy::statementOfParticipationNotSentSince), true, false},
    {"AcademicTranscript", "academicTranscript", links::when(Policy::academicTranscript),
     links::whenDate(Policy::academicTranscriptNotSentSince), false, false},
    {"Letter", "letter", links::when(Policy::letter), links::when(Policy::letterNotSent), false, true},
};

}  // namespace

// In the order of the page's members; they run in the order of addAudits.
struct HomePage::Audits {
    // Each audit is given the page it belongs to. The initialisers follow the declaration order
    // below, which is the order C++ constructs them in regardless of how this list is written.
    explicit Audits(qv::Page* page)
        : locadexOutOfDate(page), codesHeldTwice(page), certificateAndNotCompleted(page), certificateNotIssued(page),
          closedEnrolmentWithActiveModules(page), enrolmentsWithNoModules(page), invoiceNotPaid(page),
          personNotUsed(page), statementNotIssued(page), statementOfParticipationNotIssued(page),
          studentNotEnrolled(page), preEnrolmentsNotEnrolled(page), vetFeeHelpDoesNotMatchFunding(page), vsrDue(page)
    {}
    AuditLocadexOutOfDate locadexOutOfDate;
    AuditCodesHeldTwice codesHeldTwice;
    AuditCertificateAndNotCompleted certificateAndNotCompleted;
    AuditCertificateNotIssued certificateNotIssued;
    AuditClosedEnrolmentWithActiveModules closedEnrolmentWithActiveModules;
    AuditEnrolmentsWithNoModules enrolmentsWithNoModules;
    AuditInvoiceNotPaid invoiceNotPaid;
    AuditPersonNotUsed personNotUsed;
    AuditStatementNotIssued statementNotIssued;
    AuditStatementOfParticipationNotIssued statementOfParticipationNotIssued;
    AuditStudentNotEnrolled studentNotEnrolled;
    AuditPreEnrolmentsNotEnrolled preEnrolmentsNotEnrolled;
    AuditVetFeeHelpDoesNotMatchFunding vetFeeHelpDoesNotMatchFunding;
    AuditVSRDue vsrDue;
};

HomePage* HomePage::create() { return com::autorelease(new HomePage()); }

// The audits are built before the schema is tested, so addAudits can use _audits even on a page
// that has no picker.
HomePage::HomePage() : EntryPage(com::String("Home")), _audits(std::make_unique<Audits>(this))
{
    // Without the application's schema (a program built without it) there is nothing to pick.
    if (schema::table::Search == nullptr)
        return;
    // The record comes first because the picker is bound to its student field; the two must live
    // equally long.
    _search = std::make_unique<SearchAlter>();
    _picker = std::make_unique<StudentEntry>(*this, _search->student);
    // Text that names no student stays as typed: it is what the student search starts with.
    _picker->setFilter(true);
}

// Defined here, where Audits is a complete type: the unique_ptr that holds it cannot destroy a
// type that is merely declared.
HomePage::~HomePage() = default;

void HomePage::dealloc() { EntryPage::dealloc(); }

void HomePage::writeBody(fabrication::SectWriter& writer)
{
    Application* application = Application::singleton();
    // An ended session replaces the whole page, so none of the parts below are drawn or ask the
    // database for anything.
    if (application->sessionEnded()) {
        application->writeSessionTerminated(writer);
        return;
    }
    const bool reportsPending = BuiltinReports::shared().pendingCount() > 0;
    // The flag is cleared before the reports page opens, so coming back here draws the home page
    // instead of opening the reports again. With nothing pending, a set flag stays set and the
    // page is drawn as usual.
    if (_retry && reportsPending) {
        _retry = false;
        links::open(this, "BuiltinReportsPage");
        return;
    }
    writeStatus(writer);
    // Reached with reports still pending when no retry was asked for: the failure is told in a
    // line of text, and the user decides whether to try again.
    if (reportsPending) {
        writer.openParagraph();
        writer.writeCText("An update of the built in reports failed. ");
        writer.writeLink(fabrication::noRight(), true, com::String("Try again"), 0);
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &HomePage::showBuiltinReports);
        writer.writeCText(".");
    }
    writeStudentSearch(writer);
    // Without a database (nobody signed in yet) there is nothing to audit.
    if (application->database() != nullptr) {
        // The audits are first collected and then run. The writer gets pointers into _audits,
        // which belongs to the page and so outlives this block.
        AuditWriter audits(writer);
        addAudits(audits);
        audits.run();
    }

    com::Closure<qv::Link*> action;
    action.bind(this, &HomePage::follow);
    // Writes straight to the page, below the columns; writeColumns makes a second link writer of
    // its own, because its links have to land inside the column writer.
    links::LinkWriter linkWriter(writer, action);
    writeColumns(writer);
    linkWriter.writeSection(home::homeAnalysis());
    // Read once and passed on, so that both month links are worked out from the same day.
    com::Calendar today;
    today.setToday();
    writeTrainerMonths(linkWriter, writer, today);
    linkWriter.writeSection(home::homeAnalysisAfterMonths());
}

// Adds pointers in the order the audits are to appear. Three of them depend on a policy and are
// left out entirely when it is off, so changing a policy takes effect at the next drawing.
void HomePage::addAudits(AuditWriter& writer)
{
    const Policy& policy = Policy::global();
    writer.add(&_audits->locadexOutOfDate);
    // The twins an upgrade kept: the national export refuses their codes until each has its own.
    writer.add(&_audits->codesHeldTwice);
    writer.add(&_audits->personNotUsed);
    writer.add(&_audits->studentNotEnrolled);
    writer.add(&_audits->enrolmentsWithNoModules);
    writer.add(&_audits->closedEnrolmentWithActiveModules);
    writer.add(&_audits->certificateAndNotCompleted);
    writer.add(&_audits->certificateNotIssued);
    writer.add(&_audits->statementNotIssued);
    if (policy.get(Policy::statementOfParticipation))
        writer.add(&_audits->statementOfParticipationNotIssued);
    writer.add(&_audits->preEnrolmentsNotEnrolled);
    if (policy.get(Policy::vetFeeHelp))
        writer.add(&_audits->vetFeeHelpDoesNotMatchFunding);
    // This policy holds a value and not a switch: zero means that no start is set, and then unpaid
    // invoices are not audited.
    if (policy.get(Policy::invoiceDueSince) != 0)
        writer.add(&_audits->invoiceNotPaid);
    writer.add(&_audits->vsrDue);
}

// Each part is a label followed by its value. The parts appear independently of each other, apart
// from the user and guest rows, of which exactly one is written.
void HomePage::writeStatus(fabrication::SectWriter& writer)
{
    Application* application = Application::singleton();
    fabrication::FormWriter form(writer, false);
    if (application->isLocalDB()) {
        form.writeFieldLabel(com::String("LocalDB"), true);
        form.writeTextLink(links::rightOf(links::feature("backupLocalDB")), com::String("Backup database"));
        // The link just written is fetched back to bind its action. The cast gives null if the
        // last link is of another class, and then nothing is bound.
        if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
            link->action().bind(this, &HomePage::backup);
    }
    // An identity of zero stands for no organisation, and the row is left out.
    if (application->trainingOrganisationIdentity() != 0) {
        form.writeFieldLabel(com::String("{TrainingOrganisation}"), true);
        form.writeInlineText(application->trainingOrganisationIdentifier());
        form.writeText(application->trainingOrganisationName());
    }
    // A login without a user record has identity zero; it is shown as a guest under its login
    // name, since there is no display name to take.
    if (application->loginIdentity() != 0) {
        form.writeFieldLabel(com::String("{User}"), true);
        form.writeText(application->userDisplayName());
    } else {
        form.writeHeading(com::String("Guest Account"));
        form.writeFieldLabel(com::String("Current {User}"), true);
        form.writeText(application->loginName());
    }
    if (!application->loginEnforced()) {
        form.writeFieldLabel(com::String("Security"), true);
        // Static, so that the description still exists after this function has returned, when the
        // user clicks the row.
        static constexpr links::Link Enforce = {
            .caption = "Enforce logins using Vanto users", .rights = links::edit("user"), .target = "ManageUsersPage"};
        links::writeFormLink(form, Enforce, com::Closure<qv::Link*>(this, &HomePage::follow));
    }
}

void HomePage::writeStudentSearch(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{Student|s}"));
    fabrication::FormWriter form(writer, false);
    form.writeFieldLabel(com::String("Search"), true);
    // The picker suggests students by name as it is typed: it follows the right to view them, as
    // "Go" does.
    const bool mayView = mayViewStudents();
    // The order of the tests matters: the reload is tried when a student is picked and a database
    // is there to ask, and its failure alone empties the box. Without a database the pick is left
    // as it stands.
    if (_picker) {
        // The student picked last is shown as the database holds it now: renamed on its page
        // meanwhile, the box kept the name as picked; gone, the box is empty.
        if (!_search->student.isNull() && Application::singleton()->database() != nullptr && !_picker->reloadChosen())
            _picker->clear();
        form.makeDocument(*_picker);
        // Set at each drawing, so the box follows a right that was granted or withdrawn since the
        // last one.
        _picker->setEnabled(mayView);
    }
    form.writeText(com::String(" "));
    // Written even when there is no picker; openStudent then opens the search without a starting
    // text.
    form.writeTextLink(links::rightOf(links::view("student")), com::String("Go"));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &HomePage::openStudent);
}

void HomePage::writeColumns(fabrication::SectWriter& writer)
{
    // Both columns share one writer. What is written before nextColumn lands in the first, the
    // rest in the second, so the order of the calls below is the layout of the page.
    fabrication::ColumnWriter columns(writer, 2);
    com::Closure<qv::Link*> action;
    action.bind(this, &HomePage::follow);
    links::LinkWriter linkWriter(columns, action);
    linkWriter.writeSections(home::homeFirstColumn());
    columns.nextColumn();
    linkWriter.writeSections(home::homeSecondColumn());
    columns.heading(com::String("Registers"));
    for (int kind = 0; kind < static_cast<int>(std::size(Parchments)); ++kind)
        writeRegisterLinks(linkWriter, columns, kind);
    linkWriter.writeSections(home::homeAfterRegisters());
}

// Writes one line for a kind. Certificate, with its not-sent date set, gives "{Certificate}
// Register (not Sent) (Deferred)". Letter gives "{Letter} Register", followed by "(not Sent)" if
// that policy holds, and has no deferred link because its deferral flag is false.
void HomePage::writeRegisterLinks(links::LinkWriter& linkWriter, fabrication::SectWriter& writer, int kind)
{
    const ParchmentKind& parchment = Parchments[kind];
    if (!links::holds(parchment.shown))
        return;
    // One right, that of viewing the kind's event, governs all the links of the line.
    const links::Rights view = links::eventView(parchment.eventType);
    // Fixes what the links share, namely the right and the kind's index; a call without a title
    // passes null.
    auto write = [&](const com::String& caption, const char* target, const char* title = nullptr) {
        linkWriter.writeTargetLink(caption, view, target, kind, nullptr, title);
    };
    writer.openParagraph();
    write(com::String::formatted("{%s} Register", parchment.table),
          parchment.typed ? "ManageParchmentRegisterPageWithType" : "ManageParchmentRegisterPage");
    // "not Sent" and "Deferred" say nothing alone: their pages are titled by the kind.
    if (links::holds(parchment.notSent)) {
        writer.writeCText(" (");
        // Kept in a named variable because the call below takes a bare pointer to its characters.
        const com::String title = com::String::formatted("{%s|s} not Sent", parchment.table);
        write(com::String("not Sent"),
              parchment.typed ? "ManageParchmentNotSentPageWithType" : "ManageParchmentNotSentPage", title.cString());
        writer.writeCText(")");
    }
    if (parchment.deferral) {
        writer.writeCText(" (");
        const com::String title = com::String::formatted("{%s} not issued", parchment.table);
        write(com::String("Deferred"), "ManageParchmentDeferredPage", title.cString());
        writer.writeCText(")");
    }
}

// Writes links for the current month and the next. Each shows the month's name and carries the day
// number of its first day, which tells the report page the year as well as the month.
void HomePage::writeTrainerMonths(links::LinkWriter& linkWriter, fabrication::SectWriter& writer,
                                  const com::Calendar& today)
{
    constexpr const char* Target = "AnalyseMonthlyTrainerReportPage";
    const links::Rights view = links::view("trainer");
    com::Calendar month = today;
    // Going to the first day before adding a month keeps the step exact: from 31 January it
    // becomes 1 January and then 1 February, with no 31 February to resolve.
    month.setDay(1);
    writer.openParagraph();
    const char* const title = "Monthly {Trainer} Report";
    writer.writeCText("Monthly {Trainer} Report - ");
    linkWriter.writeTargetLink(com::String(month.monthName()), view, Target, month.dayNumber(), nullptr, title);
    writer.writeCText(" - ");
    month.addMonths(1);
    linkWriter.writeTargetLink(com::String(month.monthName()), view, Target, month.dayNumber(), nullptr, title);
}

// Moving on from the picker does the same as clicking "Go". The right is asked before openStudent,
// which does not ask it itself; other entries keep the normal behaviour.
void HomePage::advanceFrom(fabrication::Entry* after)
{
    if (_picker && after == _picker.get()) {
        refuseStudentSearch();
        openStudent();
        return;
    }
    EntryPage::advanceFrom(after);
}

// Picking a student opens it at once. While the typed text names nobody the student is null, and
// the change goes to the base class, so typing alone does not leave the page.
void HomePage::entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid)
{
    if (_picker && entry == _picker.get() && !_search->student.isNull()) {
        refuseStudentSearch();
        openStudent();
        return;
    }
    EntryPage::entryChangedOwn(entry, empty, valid);
}

// entryRight answers zero when the right is held, hence the comparison.
bool HomePage::mayViewStudents() { return links::entryRight("student", links::Rights::View) == 0; }

// The picker is greyed without the right; a page drawn before it went still has it, and a name
// chosen in it opens a student past "Go", which asks the right itself.
void HomePage::refuseStudentSearch() { links::refuseDenied(links::view("student"), com::String("Go")); }

// Shared by "Go", by moving on from the picker and by a pick. A picked student opens by identity;
// otherwise the typed text goes to the search page, so an entry such as "Smi" that was not
// resolved becomes the text to search for.
void HomePage::openStudent(qv::Link*)
{
    PageArguments arguments;
    if (_picker && !_search->student.isNull()) {
        arguments.number = _search->student.identity();
        links::open(this, "ViewStudentPage", arguments);
        return;
    }
    if (_picker)
        arguments.text = _picker->text().text();
    links::open(this, "SearchStudentsPage", arguments);
}

void HomePage::follow(qv::Link* link) { links::follow(this, link); }

// The page is passed along as the one the backup is started from.
void HomePage::backup(qv::Link*) { Application::singleton()->startBackupLocalDB(this); }

void HomePage::showBuiltinReports(qv::Link*) { links::open(this, "BuiltinReportsPage"); }

namespace {

// An entry that finds no rows of a table to offer links where the management page keeps them: the
// row whose caption names the table's list ("Manage {PaymentMethod|s}"), greyed as that row would
// be, and asking its right again when followed.
bool managementRowsKeptAt(const framework::ModelOfTable* table, fabrication::FabricationApplication::RowsKeptAt& out)
{
    if (table == nullptr)
        return false;
    // The table PaymentMethod gives "Manage {PaymentMethod|s}". This is compared with the caption
    // as written in the section tables, before localizing, so rewording such a caption there
    // breaks the match.
    const std::string wanted = std::string("Manage {") + com::Atom::text(table->name()) + "|s}";
    // Searches the first column before the second and takes the first row that fits.
    for (std::span<const links::Section> column : {home::managementFirstColumn(), home::managementSecondColumn()})
        for (const links::Section& section : column)
            for (const links::Link& link : section.links) {
                // Rows without a target cannot be opened, and rows whose condition does not hold
                // are not on the management page either, so both are passed over.
                if (link.target == nullptr || wanted != link.caption || !links::holds(link.shown))
                    continue;
                // The closure below keeps this pointer and not a copy, so the section tables must
                // stay in place for as long as it may be called.
                const links::Link* row = &link;
                out.caption = framework::localize(com::String(link.caption));
                out.rule = links::ruleOf(link);
                out.open = [row, caption = out.caption]() {
                    PageArguments arguments;
                    arguments.number = row->number;
                    // An empty caption can have a null text, which must not be assigned to a
                    // string.
                    arguments.caption = caption.text() ? caption.text() : "";
                    return PageFactories::makeProcess(row->target, arguments);
                };
                return true;
            }
    return false;
}

}  // namespace

// The pages are registered by name, which is how links reach them. The lookup is installed just
// when the application object already exists, so this must be called after its creation.
void registerHomePages()
{
    PageFactories::addPage("HomePage", [](const PageArguments&) { return HomePage::create(); });
    PageFactories::addPage("ManagementPage", [](const PageArguments&) { return ManagementPage::create(); });
    if (fabrication::FabricationApplication* application = fabrication::FabricationApplication::instance())
        application->setRowsKeptAt(managementRowsKeptAt);
}
