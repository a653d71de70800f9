/*
 * Edits one fee amount per module row together with a method, a rate and a total, and keeps them
 * in step. The method in the record decides which of the three the user types and which are
 * derived. Sums and spreads gather the present rows from the record, pass amounts or hours to the
 * fees functions, and hand the result to apply, which writes back only the parts it is told to
 * set. Results are matched to rows by position, so a calculation and its apply must see the same
 * rows in the same order.
 */
#include "Fees/EditEventStudentContributionFee.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"

namespace {

void show(fabrication::MoneyEntry& entry, const fees::Quantity& amount)
{
    // An amount that is unset or beyond 32 bits comes back empty from money(), so the narrowing
    // cast below cannot truncate.
    const fees::Quantity cents = fees::money(amount);
    if (cents)
        entry.setAmount(static_cast<std::int32_t>(*cents));
    else
        entry.clear();
}

// An entry without an amount gives an empty quantity, not 0, so a rate left blank stays distinct
// from a rate of zero.
fees::Quantity amountOf(const fabrication::MoneyEntry& entry)
{
    std::int32_t cents;
    if (!entry.amountIfSet(cents))
        return std::nullopt;
    return cents;
}

}  // namespace

// ---- Rows and grid -------------------------------------------------------------------------------

EditEventDelegate_studentContributionFee::Module::Module(EditEventPage& page, EventAlter::Module& record)
    : EditEventDelegate::Module(page, record), fee(*this, record.studentContributionFee)
{}

bool EditEventDelegate_studentContributionFee::Module::allowsNull(fabrication::Entry* entry)
{
    // The fee must be filled in whatever the base class would allow; every other entry keeps the
    // base rule.
    if (entry == &fee)
        return false;
    return EditEventDelegate::Module::allowsNull(entry);
}

void EditEventDelegate_studentContributionFee::Module::entryChanged(fabrication::Entry* entry, bool, bool)
{
    if (entry != &fee)
        return;
    // The page knows its delegate by a more general type, so a delegate of another kind simply
    // leaves the sum alone. The method needs no test here because sumManual makes it.
    if (auto* delegate = dynamic_cast<EditEventDelegate_studentContributionFee*>(ownerPage().delegate()))
        delegate->sumManual();
}

void EditEventDelegate_studentContributionFee::Module::writeCells(fabrication::GridWriter& writer, bool included)
{
    // A row that is not included still writes two blank cells, one for each header in
    // writeHeaders, so the columns stay aligned.
    if (!included) {
        writer.newCell();
        writer.newCell();
        return;
    }
    writer.writeFieldCell(fee);
    writer.writeValueCell(child().moduleEnrolment.scheduledHours);
}

EditEventDelegate_studentContributionFee::ModuleGrid::ModuleGrid(EditEventDelegate_studentContributionFee& delegate)
    : EditEventDelegate::ModuleGrid(delegate, delegate.folders, delegate.moduleRows,
                                    CHOICE(ModuleEventType, referenced)),
      _delegate(delegate)
{}

// Another set of rows means other hours and another number of shares, so everything is derived
// again under the current method.
void EditEventDelegate_studentContributionFee::ModuleGrid::rowsChanged() { _delegate.recompute(); }

void EditEventDelegate_studentContributionFee::ModuleGrid::writeHeaders(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{ModuleEvent.studentContributionFee}"));
    writer.writeTextCell(com::String("{ModuleEnrolment.scheduledHours}"));
}

void EditEventDelegate_studentContributionFee::ModuleGrid::writeCells(fabrication::GridWriter& writer,
                                                                      EditEventDelegate::Module& row, bool present)
{
    auto* module = dynamic_cast<Module*>(&row);
    // Rows arrive as the base type, but only this delegate's own Module has the fee cell; any
    // other kind stops here.
    if (module == nullptr)
        throw e::Assertion("module!=0", __FILE__, __LINE__);
    module->writeCells(writer, present);
}

// ---- The delegate ----------------------------------------------------------------------------------

EditEventDelegate_studentContributionFee::EditEventDelegate_studentContributionFee(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), moduleRows(page, page.record.modules), grid(*this),
      method(page, page.record.studentContributionFeeMethod), rate(page, page.record.studentContributionFeeRate),
      total(page, page.record.studentContributionFeeTotal)
{}

void EditEventDelegate_studentContributionFee::create(EditEventPage& page, Item* type)
{
    com::Retained<EditEventDelegate_studentContributionFee> made;
    made.adopt(new EditEventDelegate_studentContributionFee(page, type));
    made->attach();
}

fees::Method EditEventDelegate_studentContributionFee::methodOf() const
{
    // The record's choice is compared with each item in turn. The choice must already be set, as
    // initNew and initExisting do, because an unset or unlisted one ends in the throw below.
    const fabrication::ChoiceValue& value = record().studentContributionFeeMethod;
    const std::pair<Item*, fees::Method> methods[] = {
        {CHOICE(StudentContributionFeeMethod, manual), fees::Method::Manual},
        {CHOICE(StudentContributionFeeMethod, ratePerHour), fees::Method::RatePerHour},
        {CHOICE(StudentContributionFeeMethod, ratePerModule), fees::Method::RatePerModule},
        {CHOICE(StudentContributionFeeMethod, totalPerHour), fees::Method::TotalPerHour},
        {CHOICE(StudentContributionFeeMethod, totalPerModule), fees::Method::TotalPerModule}};
    for (const auto& [item, given] : methods)
        if (value.is(item))
            return given;
    throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

std::vector<EventAlter::Module*> EditEventDelegate_studentContributionFee::includedRows() const
{
    // Absent rows are skipped and the record's order is kept. Amounts, hours and results are all
    // lined up through this list, so a caller that filtered rows differently would give fees to
    // the wrong modules.
    std::vector<EventAlter::Module*> rows;
    EventAlter::Module* row;
    for (decltype(record().modules)::Iterate each(record().modules); (row = each.next());)
        if (row->record().isPresent())
            rows.push_back(row);
    return rows;
}

fees::Quantities EditEventDelegate_studentContributionFee::hoursOf(const std::vector<EventAlter::Module*>& rows) const
{
    fees::Quantities hours;
    // One quantity is pushed for each row, with none skipped, so hours[i] belongs to rows[i].
    for (EventAlter::Module* row : rows)
        hours.push_back(fees::storedQuantity(row->moduleEnrolment.scheduledHours.storage()));
    return hours;
}

void EditEventDelegate_studentContributionFee::apply(const fees::Contribution& step)
{
    if (step.setsFees) {
        // The rows are gathered again here rather than passed in, so the record's modules must not
        // change between the calculation and this call.
        const std::vector<EventAlter::Module*> rows = includedRows();
        // A result shorter than the row list hands the remaining rows an empty quantity instead of
        // leaving old fees behind: with three rows and two fees, the third row gets the empty one.
        for (std::size_t at = 0; at < rows.size(); ++at)
            fees::storeQuantity(rows[at]->studentContributionFee.storage(),
                                at < step.fees.size() ? step.fees[at] : fees::Quantity());
        // The fees above went straight into the record's storage, so the entries on screen have to
        // be refreshed to show them.
        for (Module* row : editeventmodules::rowsOf<Module>(moduleRows, "module!=0"))
            row->fee.refresh();
    }
    // Unlike the fees, the rate and total go through their entries. A side that was typed in keeps
    // its text unless the step asks to set it.
    if (step.setsRate)
        show(rate, step.rate);
    if (step.setsTotal)
        show(total, step.total);
}

void EditEventDelegate_studentContributionFee::sumManual()
{
    // A fee entry reports changes under every method, but only under the manual one are the fees
    // the source from which the rest is summed.
    if (methodOf() != fees::Method::Manual)
        return;
    fees::Quantities given;
    for (EventAlter::Module* row : includedRows())
        given.push_back(fees::storedQuantity(row->studentContributionFee.storage()));
    apply(fees::contributionManual(given));
}

void EditEventDelegate_studentContributionFee::spreadRate()
{
    // The rate is read from its entry, the hours from the record. No check for a rate method is
    // made, because methodChanged enables the rate entry only under the two rate methods.
    apply(fees::contributionByRate(methodOf(), hoursOf(includedRows()), amountOf(rate)));
}

void EditEventDelegate_studentContributionFee::spreadTotal()
{
    // The same path with the total as the given side, whose entry is enabled only under the two
    // total methods.
    apply(fees::contributionByTotal(methodOf(), hoursOf(includedRows()), amountOf(total)));
}

void EditEventDelegate_studentContributionFee::recompute()
{
    // Starts from whichever side the method treats as given. Unlike methodChanged, it leaves the
    // enabled states alone and does not derive a new rate from the total.
    switch (methodOf()) {
    case fees::Method::Manual: sumManual(); break;
    case fees::Method::RatePerHour:
    case fees::Method::RatePerModule: spreadRate(); break;
    case fees::Method::TotalPerHour:
    case fees::Method::TotalPerModule: spreadTotal(); break;
    }
}

void EditEventDelegate_studentContributionFee::methodChanged()
{
    const fees::Method given = methodOf();
    const bool manual = given == fees::Method::Manual;
    // Exactly one of the row fees, the rate and the total is open for typing at a time, so a
    // derived amount cannot be overtyped.
    for (Module* row : editeventmodules::rowsOf<Module>(moduleRows, "module!=0"))
        row->fee.setEnabled(manual);
    const bool byRate = given == fees::Method::RatePerHour || given == fees::Method::RatePerModule;
    rate.setEnabled(byRate);
    total.setEnabled(!manual && !byRate);
    if (manual) {
        sumManual();
    } else if (byRate) {
        // A rate derived from the old total must be shown before spreadRate runs, because
        // spreadRate reads the rate entry back. An empty answer leaves the present rate in place.
        if (fees::Quantity kept =
                fees::contributionRateFromTotal(given, hoursOf(includedRows()), amountOf(rate), amountOf(total)))
            show(rate, kept);
        spreadRate();
    } else {
        spreadTotal();
    }
}

void EditEventDelegate_studentContributionFee::entryChanged(fabrication::Entry* entry, bool, bool)
{
    // Row fees do not come through here; they reach sumManual by way of Module::entryChanged.
    if (entry == &method)
        methodChanged();
    else if (entry == &rate)
        spreadRate();
    else if (entry == &total)
        spreadTotal();
}

void EditEventDelegate_studentContributionFee::initNew()
{
    EventAlter& event = record();
    // Gives methodOf a listed choice from the start, and zeros rather than empty amounts for the
    // rate and total.
    event.studentContributionFeeMethod.setItem(CHOICE(StudentContributionFeeMethod, ratePerModule));
    event.studentContributionFeeRate.storage().set(0);
    event.studentContributionFeeTotal.storage().set(0);
}

void EditEventDelegate_studentContributionFee::initExisting()
{
    // The method is worked out from the stored fees and hours, not read from the record. One row
    // list serves both, which keeps each fee beside its own hours.
    const std::vector<EventAlter::Module*> rows = includedRows();
    fees::Quantities given;
    for (EventAlter::Module* row : rows)
        given.push_back(fees::storedQuantity(row->studentContributionFee.storage()));
    const fees::ContributionLoaded loaded = fees::contributionOnLoad(given, hoursOf(rows));
    EventAlter& event = record();
    // Only the two rate methods are recognised here; any other answer is set as manual.
    event.studentContributionFeeMethod.setItem(
        loaded.method == fees::Method::RatePerModule     ? CHOICE(StudentContributionFeeMethod, ratePerModule)
            : loaded.method == fees::Method::RatePerHour ? CHOICE(StudentContributionFeeMethod, ratePerHour)
                                                         : CHOICE(StudentContributionFeeMethod, manual));
    fees::storeQuantity(event.studentContributionFeeRate.storage(), loaded.rate);
    fees::storeQuantity(event.studentContributionFeeTotal.storage(), loaded.total);
}

void EditEventDelegate_studentContributionFee::fillNewFromEnrolment() { page().fillAllModules(); }

void EditEventDelegate_studentContributionFee::writeForm(fabrication::SectWriter& section,
                                                         fabrication::FormWriter& form)
{
    writeDate(form);
    form.writeEntry(method);
    form.writeEntry(rate);
    form.writeEntry(total);
    writeSubjectAndComment(form);
    form.closeBlock();
    grid.writeSection(section);
    // Runs last, once the entries and the grid have been written, because it enables or disables
    // them and fills in the derived amounts.
    methodChanged();
}
