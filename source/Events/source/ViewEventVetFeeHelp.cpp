/*
 * Shows the four VET FEE-HELP events: the invoice notice, the Commonwealth assistance notice, the
 * link and the mark. Each view writes the common header and footer and then its own parts. The
 * invoice notice reads its fee columns through the page's unit-of-study query and keeps the loaded
 * notice for the cells and totals that the grid asks for later. The registration at the end ties
 * each event type to its edit and view factories, and must run before a page looks for the
 * delegate of one of these types.
 */
#include "Application/PageFactories.h"
#include "AttachDelegate.h"
#include "Events/EditEventVetFeeHelp.h"
#include "Events/ViewEventPage.h"
#include "VetFeeHelpNotice.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

namespace vieweventvetfeehelp {

// A missing percentage counts as 0, so the callers need no null test of their own.
std::int32_t percentOf(const fabrication::PercentValue& percent)
{
    return percent.isNull() ? 0 : percent.storage().value();
}

// The invoice notice of the viewed event; false when it has none.
bool loadNotice(EditEventDelegate_vetFeeHelpCan::InEvent& notice, std::int32_t event)
{
    // The notice object is kept by its delegate from build to build, so the condition of the last
    // one must go first.
    notice.Where::clear();
    notice.addReferEquals(notice.event, event);
    notice.select();
    const bool found = notice.fetch();
    // The callers read the notice's fields after this, so they rely on the fetched values staying
    // in place once the query is closed.
    notice.close();
    return found;
}

void writeLoanFeeRow(fabrication::FormWriter& form, std::int32_t percent)
{
    form.writeFieldLabel(com::String("{VetFeeHelpInUnitOfStudy.loanFee}"), true);
    form.writeText(vetfeehelp::loanFeeText(percent));
}

}  // namespace vieweventvetfeehelp

// ---- Invoice notice -----------------------------------------------------------------------------

ViewEventDelegate_vetFeeHelpIn::InUnitsOfStudy::InUnitsOfStudy(fabrication::ValueContainer& units)
    : ReverseValue(units, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
      creditTransfer(*this, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer),
      tuitionFee(*this, schema::column::VetFeeHelpInUnitOfStudy_tuitionFee),
      upfrontPayment(*this, schema::column::VetFeeHelpInUnitOfStudy_upfrontPayment),
      loan(*this, schema::column::VetFeeHelpInUnitOfStudy_loan),
      loanFee(*this, schema::column::VetFeeHelpInUnitOfStudy_loanFee),
      debt(*this, schema::column::VetFeeHelpInUnitOfStudy_debt)
{}

ViewEventDelegate_vetFeeHelpIn::InUnitsOfStudy::~InUnitsOfStudy() = default;

// The fee values hang on the page's unit query, so each unit row that the grid fetches brings its
// fees along and no second query is needed. The page's query must therefore outlive this delegate.
ViewEventDelegate_vetFeeHelpIn::ViewEventDelegate_vetFeeHelpIn(ViewEventPage& page, Item* type)
    : ViewEventDelegate(page, type), units(page.unitQuery())
{}

void ViewEventDelegate_vetFeeHelpIn::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_vetFeeHelpIn>(page, type);
}

// The notice is loaded before the grid is written, because the cell and totals hooks called from
// writeUnitOfStudyGrid read inEvent.
void ViewEventDelegate_vetFeeHelpIn::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    // Without an event identity the search is made for 0.
    const bool found =
        vieweventvetfeehelp::loadNotice(inEvent, eventIdentity() != nullptr ? eventIdentity()->identity() : 0);
    // An event without a notice leaves out the census date and loan fee, but the unit grid below
    // is written all the same.
    if (found) {
        form.writeValueWithLabel(inEvent.censusDate);
        vieweventvetfeehelp::writeLoanFeeRow(form, vieweventvetfeehelp::percentOf(inEvent.loanFeePercent));
    }
    writeFooter(form);
    // The form is closed before the grid, which goes into the section and not into the form.
    form.closeBlock();
    writeUnitOfStudyGrid(section);
}

// These titles stand for the credit transfer cell and the amount cells together, so a change to
// one side needs the same change to the other.
void ViewEventDelegate_vetFeeHelpIn::writeUnitOfStudyColumnTitles(fabrication::GridWriter& writer)
{
    editeventvetfeehelp::writeLoanHeaders(writer);
}

void ViewEventDelegate_vetFeeHelpIn::writeUnitOfStudyCells(fabrication::GridWriter& writer)
{
    writer.writeValueCell(units.creditTransfer);
    // The last argument is true when the loan fee percentage is null or 0, and false for a notice
    // with 20, for example.
    editeventvetfeehelp::writeAmountCells(writer, units.tuitionFee, units.upfrontPayment, units.loan, units.loanFee,
                                          units.debt, vieweventvetfeehelp::percentOf(inEvent.loanFeePercent) < 1);
}

// Called by the page once its unit rows are written, so a notice without units gets no totals row.
void ViewEventDelegate_vetFeeHelpIn::afterUnitOfStudyRows(fabrication::GridWriter& writer)
{
    editeventvetfeehelp::writeTotalsRow(writer, inEvent);
}

// ---- Commonwealth assistance notice -------------------------------------------------------------

ViewEventDelegate_vetFeeHelpCan::CanEvent::CanEvent()
    : Query(schema::table::VetFeeHelpCan), event(*this, schema::column::VetFeeHelpCan_event),
      in(*this, schema::column::VetFeeHelpCan_in)
{}

ViewEventDelegate_vetFeeHelpCan::CanEvent::~CanEvent() = default;

ViewEventDelegate_vetFeeHelpCan::ViewEventDelegate_vetFeeHelpCan(ViewEventPage& page, Item* type)
    : ViewEventDelegate(page, type), grid(page)
{}

void ViewEventDelegate_vetFeeHelpCan::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_vetFeeHelpCan>(page, type);
}

// The notice has no unit rows of its own here: it finds the invoice notice it refers to and shows
// that one through writeLinkedNotice.
void ViewEventDelegate_vetFeeHelpCan::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    form.writeFieldLabel(com::String("HEPCAT"), true);
    form.writeTextLink(fabrication::noRight(), com::String("Export"));
    // The cast gives null if the form's last link is missing or of another class, and the action
    // is then not bound.
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &ViewEventDelegate_vetFeeHelpCan::exportClicked);
    canEvent.Where::clear();
    canEvent.addReferEquals(canEvent.event, eventIdentity() != nullptr ? eventIdentity()->identity() : 0);
    canEvent.select();
    // The fetch must come first, as the reference is tested on the fetched row. No row and a null
    // reference both give 0.
    const std::int32_t in = canEvent.fetch() && !canEvent.in.isNull() ? canEvent.in.identity() : 0;
    canEvent.close();
    // The last argument is a hook that is handed the unit query; this view has nothing to add to
    // it.
    editeventvetfeehelp::writeLinkedNotice(section, form, inEvent, in, grid,
                                           [](EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery&) {});
    form.closeBlock();
}

// Does nothing without an event. Otherwise the process gets the enrolment as its number and the
// event as its object.
void ViewEventDelegate_vetFeeHelpCan::exportClicked(qv::Link*)
{
    if (eventIdentity() == nullptr || eventIdentity()->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = page().enrolmentIdentity();
    // The local reference holds the new identity while the process is made from the arguments.
    com::Retained<var::Identity> event = var::Identity::create(eventIdentity()->identity());
    arguments.object = event.get();
    arguments.caption = "HEPCAT Export";
    page().startProcess(PageFactories::makeProcess("ExportHepcatCanPage", arguments));
}

// ---- Link and mark ------------------------------------------------------------------------------

void ViewEventDelegate_vetFeeHelpLink::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_vetFeeHelpLink>(page, type);
}

// Writes the modules as well as the units of study, which the mark's view does not.
void ViewEventDelegate_vetFeeHelpLink::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    form.closeBlock();
    writeUnitOfStudyGrid(section);
    writeModuleGrid(section);
}

void ViewEventDelegate_vetFeeHelpMark::create(ViewEventPage& page, Item* type)
{
    events::attachNew<ViewEventDelegate_vetFeeHelpMark>(page, type);
}

// Shows units of study only, after the form is closed.
void ViewEventDelegate_vetFeeHelpMark::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    form.closeBlock();
    writeUnitOfStudyGrid(section);
}

// ---- The tables ---------------------------------------------------------------------------------

void registerVetFeeHelpEvents()
{
    // One row holds both factories of a type, so the edit and view sides are registered together.
    // The rows are filled by position: type, edit, view.
    struct Kind {
        framework::ModelOfChoiceItem* type;
        EditEventDelegate::Factory edit;
        ViewEventDelegate::Factory view;
    } const kinds[] = {
        {CHOICE(EventType, vetFeeHelpIn), &EditEventDelegate_vetFeeHelpIn::create,
         &ViewEventDelegate_vetFeeHelpIn::create},
        {CHOICE(EventType, vetFeeHelpCan), &EditEventDelegate_vetFeeHelpCan::create,
         &ViewEventDelegate_vetFeeHelpCan::create},
        {CHOICE(EventType, vetFeeHelpLink), &EditEventDelegate_vetFeeHelpLink::create,
         &ViewEventDelegate_vetFeeHelpLink::create},
        {CHOICE(EventType, vetFeeHelpMark), &EditEventDelegate_vetFeeHelpMark::create,
         &ViewEventDelegate_vetFeeHelpMark::create},
    };
    // A new kind needs only a row in the table, as this loop enters it on both sides.
    for (const Kind& kind : kinds) {
        EditEventDelegate::registerFactory(kind.type, kind.edit);
        ViewEventDelegate::registerFactory(kind.type, kind.view);
    }
}
