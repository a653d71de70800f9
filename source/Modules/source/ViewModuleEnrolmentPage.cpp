/*
 * Shows one module enrolment: the enrolment it belongs to, its module, the dates that suit its
 * status, its funding, and a grid of its events. writeBody loads a local query each time the body
 * is written and passes it down through writeForm to the status and funding rows. It also keeps
 * the course and module identities, because the link handlers run after that query is gone.
 * Handlers that change the row in place load a small record, alter it and commit within their own
 * transaction before the page redraws or moves on. The other handlers open pages made by name
 * through PageFactories.
 */
#include "Modules/ViewModuleEnrolmentPage.h"

#include "Application/Application.h"
#include "Application/FundingRules.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/CourseFolderPages.h"
#include "InternalTransferRow.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcTransaction.h"
#include "records/Record.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comUuid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace {

// Taking back an internal transfer undoes what applying one did: the right to add internal
// transfers governs both.
bool mayTakeBackTransfers() { return eventTypeRights(CHOICE(EventType, internalTransfer)).add == 0; }

// The row's module alone, written with the immutable columns.
class ViewedModuleOfRow : public fabrication::Record {
public:
    // One column is bound, so moduleChosen can load and write the row without declaring the rest
    // of the page's values.
    ViewedModuleOfRow() : Record(schema::table::ModuleEnrolment), module(*this, schema::column::ModuleEnrolment_module)
    {}
    fabrication::ReferValue module;
};

// The row's uuid alone, for changeUuidClicked. It goes through save, where the module record above
// needs saveAll.
class ViewedUuidOfRow : public fabrication::Record {
public:
    ViewedUuidOfRow() : Record(schema::table::ModuleEnrolment), uuid(*this, schema::column::ModuleEnrolment_uuid) {}
    fabrication::StringValue uuid;
};

}  // namespace

// ---- Queries ------------------------------------------------------------------------------------

ViewModuleEnrolmentPage::Funding::Funding(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
    : FundingRefer(container, column), bookingId(*this, schema::column::Funding_bookingId),
      industryCode(*this, schema::column::Funding_industryCode)
{}

// Binds the columns the page shows. The enrolment and funding references carry values of their
// own, such as enrolment.course and funding.type.code, so the single load in writeBody serves
// writeForm, writeStatusRows and writeFunding alike.
ViewModuleEnrolmentPage::ModuleEnrolmentQuery::ModuleEnrolmentQuery()
    : Query(schema::table::ModuleEnrolment), actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      assessmentMethod(*this, schema::column::ModuleEnrolment_assessmentMethod),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
      deliveryMethod(*this, schema::column::ModuleEnrolment_deliveryMethod),
      concessionType(*this, schema::column::ModuleEnrolment_concessionType),
      folder(*this, schema::column::ModuleEnrolment_folder), funding(*this, schema::column::ModuleEnrolment_funding),
      mark(*this, schema::column::ModuleEnrolment_mark), module(*this, schema::column::ModuleEnrolment_module),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      status(*this, schema::column::ModuleEnrolment_status), trainer(*this, schema::column::ModuleEnrolment_trainer),
      uuid(*this, schema::column::ModuleEnrolment_uuid)
{}

// Adds the assigned trainer to what the event grid reads; the grid shows it as its last column.
ViewModuleEnrolmentPage::EventQuery::EventQuery() : assignTrainer(*this, schema::column::ModuleEvent_assignTrainer) {}

// ---- The event grid -----------------------------------------------------------------------------

ViewModuleEnrolmentPage::EventGrid::EventGrid(ViewModuleEnrolmentPage& page)
    : TypedEventGrid(page, query, query.event, query.event.type)
{
    // The detail column has no single database column behind it, so it is added as a custom column
    // and its header and cells come from the two overrides below.
    addColumn(query.event.date);
    addColumn(query.event.subject);
    addCustomColumn(detail);
    addColumn(query.assignTrainer);
}

void ViewModuleEnrolmentPage::EventGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Detail"));
}

// The cell is composed from the whole query rather than from one value, because what there is to
// tell depends on the event.
void ViewModuleEnrolmentPage::EventGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writeModuleEventDetail(writer, query, false);
}

// ---- The page -----------------------------------------------------------------------------------

ViewModuleEnrolmentPage* ViewModuleEnrolmentPage::create(std::int32_t identity, fabrication::PageContext* context)
{
    // The page is returned autoreleased: a caller that keeps it for longer must hold a reference
    // of its own.
    return com::autorelease(new ViewModuleEnrolmentPage(identity, context));
}

void ViewModuleEnrolmentPage::open(fabrication::EntryStart& start, std::int32_t identity,
                                   fabrication::PageContext* context)
{
    start.startPageInProcess(create(identity, context));
}

// The grid is handed the page while the page is still being constructed, and the context is set
// later still, in the body. The EventGrid constructor must therefore not read the page's context.
ViewModuleEnrolmentPage::ViewModuleEnrolmentPage(std::int32_t identity, fabrication::PageContext* context)
    : EntryPage(com::String("{ModuleEnrolment}")), _identity(var::Identity::create(identity)), _events(*this)
{
    setContext(context);
}

// Releases the page's own identity first and calls the base last, since the object must not be
// touched once the base has finished with it.
void ViewModuleEnrolmentPage::dealloc()
{
    _identity.clear();
    EntryPage::dealloc();
}

// Writes a text link and binds its click to a method of this page. The link is fetched back with
// lastLink, so nothing may be written between the two calls, or the action would land on another
// link. When the last link is not a qv::Link the cast gives null and the text stays without an
// action.
void ViewModuleEnrolmentPage::writeLink(fabrication::FormWriter& form, const fabrication::LinkRule& rule,
                                        const char* text, void (ViewModuleEnrolmentPage::*action)(qv::Link*))
{
    form.writeTextLink(rule, com::String(text));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, action);
}

void ViewModuleEnrolmentPage::writeBody(fabrication::SectWriter& writer)
{
    // The query is local and loaded on each writing, which is why a plain refresh is enough to
    // show a change the handlers have committed.
    ModuleEnrolmentQuery query;
    query.load(identity());
    EnrolmentRefer& enrolment = query.enrolment;
    // An enrolment that reports to nothing gets state 0, and its reportTo.state is not read. The
    // number decides the captions and optional rows in writeFunding.
    const int state = enrolment.reportTo.isNull() ? 0 : enrolment.reportTo.state.get().value();
    // Kept for the clicks: changeModuleClicked passes the course to the picker and moduleClicked
    // opens the module.
    _course = enrolment.course.identity();
    _module = query.module.identity();

    fabrication::FormWriter form(writer, false);
    writeForm(form, query, state);
    // The form's block is closed before the section writes the heading and the grid, so that they
    // follow the form and do not fall inside it.
    form.closeBlock();
    writer.heading(com::String("{Event|s}"));
    // The grid lives as long as the page, so its query still holds the condition of the previous
    // writing. Without the clear, each refresh would add the same condition once more.
    _events.query.Where::clear();
    _events.query.moduleEnrolment.whereEquals(identity());
    writer.writeGridEntry(_events);
}

void ViewModuleEnrolmentPage::writeForm(fabrication::FormWriter& form, ModuleEnrolmentQuery& query, int state)
{
    EnrolmentRefer& enrolment = query.enrolment;
    Application* application = Application::singleton();
    form.writeReferValueWithLabel(enrolment.reportTo);
    form.writeLabelOf(enrolment.student);
    // The label is written even without a student; the identifier and person are added beside it
    // when there is one.
    if (!enrolment.student.isNull()) {
        form.writeInlineValue(enrolment.student.identifier);
        form.writeInlineValue(enrolment.student.person);
    }
    form.writeReferValueWithLabel(enrolment.course);
    form.writeValueWithLabel(enrolment.enrolmentDate);

    form.writeHeading(com::String("{ModuleEnrolment}"));
    form.writeReferValueWithLabel(query.folder);
    form.writeLabelOf(query.module);
    form.writeInlineValue(query.module.identifier);
    // The module's view, by the right to view modules, which its follow asks.
    form.writeValueLink(fabrication::LinkRule(entryRight(schema::item::Entry_module, fabrication::Right::View))
                            .greyedIf(query.module.isNull(), com::String("The {ModuleEnrolment} has no {Module}.")),
                        query.module.name, com::String("View {Module}"));
    // Bound by hand because writeValueLink wrote this link, not the writeLink helper. As there, it
    // must come straight after the link is written.
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &ViewModuleEnrolmentPage::moduleClicked);
    // Two separate gates: the application's setting decides whether the link is written at all,
    // and the edit right goes into the link's rule.
    if (application->changeCourseModuleEnabled()) {
        form.writeText(com::String(", "));
        writeLink(form, entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Edit), "Change",
                  &ViewModuleEnrolmentPage::changeModuleClicked);
    }
    // Trainer and assessor lose their whole row when empty, whereas rows such as the folder and
    // the status are written without such a test.
    if (!query.trainer.isNull())
        form.writeReferValueWithLabel(query.trainer);
    if (!query.assessor.isNull())
        form.writeReferValueWithLabel(query.assessor);
    form.writeValueWithLabel(query.status);
    // Must follow the status value directly: for an internal transfer it continues the same line
    // with a comma and the Remove link.
    writeStatusRows(form, query);

    form.writeHeading(com::String("Other details"));
    form.writeReferValueWithLabel(query.deliveryLocation);
    form.writeReferValueWithLabel(query.deliveryMethod);
    form.writeReferValueWithLabel(query.assessmentMethod);
    form.writeValueWithLabel(query.concessionType);
    form.writeValueWithLabel(query.uuid);
    if (application->changeEnrolmentUuidEnabled()) {
        form.writeText(com::String(" "));
        writeLink(form, entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Edit), "Change",
                  &ViewModuleEnrolmentPage::changeUuidClicked);
    }
    form.writeText(com::String(" (SVTS's Enrolment identifier)"));

    form.writeHeading(com::String("{Funding}"));
    writeFunding(form, query, state);
}

// Chooses the rows that make sense for the status. One in training, for example, shows its actual
// start, its proposed end and its mark, because it has begun but not finished.
void ViewModuleEnrolmentPage::writeStatusRows(fabrication::FormWriter& form, ModuleEnrolmentQuery& query)
{
    fabrication::ChoiceValue& status = query.status;
    if (status.is(CHOICE(ModuleEnrolmentStatus, internalTransfer))) {
        // Shown by the right to take a transfer back, and greyed by the right to change the
        // enrolment: the link asks both.
        if (mayTakeBackTransfers()) {
            form.writeText(com::String(", "));
            writeLink(form,
                      fabrication::LinkRule(eventRight(CHOICE(EventType, internalTransfer), fabrication::Right::Add))
                          .andRight(entryRight(schema::item::Entry_enrolment, fabrication::Right::Edit)),
                      "Remove", &ViewModuleEnrolmentPage::removeClicked);
        }
        // An internal transfer gets no dates, mark or scheduled hours, whether or not the Remove
        // link was written.
        return;
    }
    if (status.is(CHOICE(ModuleEnrolmentStatus, proposed)) || status.is(CHOICE(ModuleEnrolmentStatus, didNotStart))) {
        form.writeValueWithLabel(query.proposedStartDate);
        form.writeValueWithLabel(query.proposedEndDate);
    } else if (status.is(CHOICE(ModuleEnrolmentStatus, training))) {
        form.writeValueWithLabel(query.actualStartDate);
        form.writeValueWithLabel(query.proposedEndDate);
        form.writeReferValueWithLabel(query.mark);
    } else if (status.is(CHOICE(ModuleEnrolmentStatus, assessed))) {
        form.writeValueWithLabel(query.actualStartDate);
        form.writeValueWithLabel(query.actualEndDate);
        form.writeReferValueWithLabel(query.mark);
    } else if (status.is(CHOICE(ModuleEnrolmentStatus, withdrawn))) {
        form.writeValueWithLabel(query.actualStartDate);
        // The withdrawal date is the actual end date under another caption, so label and value are
        // written separately here.
        form.writeFieldLabel(com::String("Withdrawal Date"), true);
        form.writeValue(query.actualEndDate);
        form.writeValueWithLabel(query.attendedHours);
    } else {
        // Covers the statuses not named above. Start and end fall back independently: with an
        // actual start of 1 March, no actual end and a proposed end of 30 June, the rows show 1
        // March and 30 June.
        form.writeValueWithLabel(query.actualStartDate.isNull() ? query.proposedStartDate : query.actualStartDate);
        form.writeValueWithLabel(query.actualEndDate.isNull() ? query.proposedEndDate : query.actualEndDate);
        form.writeReferValueWithLabel(query.mark);
    }
    form.writeValueWithLabel(query.scheduledHours);
}

// The rows depend on two things, the funding type and the state the enrolment reports to. The
// apprenticeship and industry code rows need both; the booking row looks at the state alone.
void ViewModuleEnrolmentPage::writeFunding(fabrication::FormWriter& form, ModuleEnrolmentQuery& query, int state)
{
    Funding& funding = query.funding;
    form.writeValueWithLabel(funding.type.name);
    fabrication::BooleanValue& apprenticeship = funding.type.isApprenticeship;
    // Null and 0 both count as not being an apprenticeship; the null test comes first so that an
    // empty value is not read.
    if (!apprenticeship.isNull() && apprenticeship.storage().value() != 0) {
        form.writeFieldLabel(fundingContractCaption(state), true);
        form.writeValue(funding.apprenticeshipContract);
        if (fundingHasStudentId(state)) {
            form.writeFieldLabel(fundingStudentIdCaption(state), true);
            form.writeValue(funding.apprenticeshipStudent);
        }
    }
    // The null test guards the call to code(), so it has to stay on the left of the condition.
    if (!funding.type.code.isNull() && fundingIsVictorianGuarantee(state, funding.type.code.code()))
        form.writeValueWithLabel(funding.industryCode);
    if (fundingHasPreBookedATTP(state))
        form.writeValueWithLabel(funding.bookingId);
}

void ViewModuleEnrolmentPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // A page opened with a context offers neither Edit nor Delete. create and open pass the
    // context in, and null gives the full menu.
    if (pageContext() != nullptr)
        return;
    writer.link(entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Edit),
                com::String("Edit {ModuleEnrolment}"));
    // linkAction belongs to the link just written, so each bind must stay directly below its own
    // link call.
    writer.linkAction().bind(this, &ViewModuleEnrolmentPage::editClicked);
    writer.link(entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Delete),
                com::String("Delete {ModuleEnrolment}"));
    writer.linkAction().bind(this, &ViewModuleEnrolmentPage::deleteClicked);
}

void ViewModuleEnrolmentPage::editClicked(qv::Link*)
{
    PageArguments arguments;
    arguments.number = identity();
    startPageInProcess(PageFactories::makePage("EditModuleEnrolmentPage", arguments));
}

void ViewModuleEnrolmentPage::deleteClicked(qv::Link*)
{
    PageArguments arguments;
    arguments.number = identity();
    startPage(PageFactories::makePage("DeleteModuleEnrolmentPage", arguments));
}

void ViewModuleEnrolmentPage::moduleClicked(qv::Link*)
{
    // Zero means the enrolment had no module when the body was last written. The link is greyed in
    // that case too, and this keeps the handler from opening a page for identity 0.
    if (_module == 0)
        return;
    PageArguments arguments;
    arguments.number = _module;
    pushPage(PageFactories::makePage("ViewModulePage", arguments));
}

void ViewModuleEnrolmentPage::changeModuleClicked(qv::Link*)
{
    // The same answer object goes to the picker as an argument and to the completion below. That
    // sharing is how the chosen module reaches moduleChosen.
    CourseModules* answer = CourseModules::create(0);
    PageArguments arguments;
    arguments.number = _course;
    arguments.object = answer;
    arguments.text = "Change {}";
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectCourseModulesPage.createSingle", arguments));
    process->setName(framework::localize(com::String("Change {Module}")));
    process->setCompletion(qv::Page::Completion(this, &ViewModuleEnrolmentPage::moduleChosen), answer);
    startProcess(process);
}

void ViewModuleEnrolmentPage::moduleChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<CourseModules*>(answer);
    // A picker left without a choice answers nothing.
    if (chosen == nullptr || chosen->isEmpty())
        return;
    unsigned int module = 0;
    // The picker was opened for a single choice, so an answer that is not single is a programming
    // error. It throws before a transaction is opened, and the row stays as it was.
    if (!chosen->single(module))
        throw e::Assertion("result->isSingle(identity)", __FILE__, __LINE__);
    {
        // The inner block ends the row, the transaction and the autorelease scope, in that order,
        // before refresh loads the enrolment again.
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        ViewedModuleOfRow row;
        row.loadInTransaction(transaction, identity());
        row.module.setIdentity(static_cast<std::int32_t>(module));
        row.saveAll(transaction);
        transaction.commit();
    }
    refresh();
}

// Replaces the uuid with a newly generated one as soon as the link is clicked, without asking
// first. The previous value is overwritten and not kept here.
void ViewModuleEnrolmentPage::changeUuidClicked(qv::Link*)
{
    {
        com::AutoreleaseScope scope;
        com::UUID made;
        made.generate();
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        ViewedUuidOfRow row;
        row.loadInTransaction(transaction, identity());
        row.uuid.set(made.asString());
        row.save(transaction);
        transaction.commit();
    }
    refresh();
}

void ViewModuleEnrolmentPage::removeClicked(qv::Link*)
{
    {
        com::AutoreleaseScope scope;
        odbc::Transaction transaction(Application::singleton()->alterCommand());
        modules::InternalTransferRow row;
        row.loadInTransaction(transaction, identity());
        // Clearing the transfer and setting the status back to proposed go into one save, so the
        // row is never stored as transferred with no transfer behind it, or the reverse.
        row.internalTransfer.setNull();
        row.status.setItem(CHOICE(ModuleEnrolmentStatus, proposed));
        row.save(transaction);
        transaction.commit();
    }
    // Moves on to the next step where the other two changes redraw the page with refresh.
    nextStep();
}

// Viewing asks for its own right; the change, edit and delete links each carry the stronger right
// they need.
fabrication::Right ViewModuleEnrolmentPage::pageRight()
{
    return entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::View);
}
