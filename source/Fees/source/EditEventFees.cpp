/*
 * Runs the fee block of the event editor: it owns the fee lines and grids, fills them for new and
 * stored events, draws the form and menus, and prepares the save. An edit arrives in entryChanged
 * and goes to the line that owns the entry, while a change to the rows goes through recalculate,
 * which recounts and recomputes the lines and then spreads the other fees. The flag _svtsOn is
 * shared by nearly all of this: while it is set, one SVTS line replaces tuition and RPL on the
 * form, yet those two are kept current because the grand total reads them.
 */
#include "Fees/EditEventFees.h"

#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventFeeKinds.h"
#include "Fees/FeePricing.h"
#include "Fees/FeeRules.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/alter/CoursePricingAlter.h"
#include "values/varVariable.h"

fees::Quantity fees::storedQuantity(const odbc::Integer& storage)
{
    if (storage.isNull())
        return std::nullopt;
    return storage.value();
}

// The counterpart of storedQuantity: an empty amount, or one for which money() returns nothing, is
// stored as null and not as 0.
void fees::storeQuantity(odbc::Integer& storage, const Quantity& amount)
{
    Quantity cents = money(amount);
    if (cents)
        storage.set(static_cast<std::int32_t>(*cents));
    else
        storage.setNull();
}

namespace {

using fees::storedQuantity;

// The sum of two stored amounts, an empty one counting as 0.
fees::Quantity sumOf(const odbc::Integer& first, const odbc::Integer& second)
{
    // The first value is widened before the addition, so two large 32-bit amounts cannot overflow:
    // 2000000000 + 2000000000 gives 4000000000 in 64 bits, and money() gets the true sum.
    return fees::money(std::int64_t(first.value()) + second.value());
}

}  // namespace

EditEventFees::EditEventFees(EditEventPage& page, Item* type, Local& local, fabrication::EntryRecords_& moduleRows,
                             fabrication::EntryRecords_& otherFeeRows)
    : EditEventDelegate(page, type), otherFeeRounding(page, local.otherFeeRounding(page.record)),
      otherFeeTotal(page, local.otherFeeTotal(page.record)), total(page, local.total(page.record)),
      totalHours(page, local.totalHours(page.record)), totalModules(page, local.totalModules(page.record)),
      _local(local.captions()), _moduleRows(moduleRows), _otherFeeRows(otherFeeRows)
{
    // Built in the body, once the members above are set, because the kinds fetch their fields
    // through this block while they are being constructed.
    _kinds = std::make_unique<Kinds>(*this);
    _grids = std::make_unique<Grids>(*this);
}

// Defined here and not in the header because deleting the kinds and grids needs their full types,
// which this file includes.
EditEventFees::~EditEventFees() = default;

EditEventFees::TuitionFee& EditEventFees::tuition() { return _kinds->tuition; }
EditEventFees::RPLFee& EditEventFees::rpl() { return _kinds->rpl; }
EditEventFees::CreditTransferFee& EditEventFees::creditTransfer() { return _kinds->creditTransfer; }
EditEventFees::ResourceFee& EditEventFees::resource() { return _kinds->resource; }
EditEventFees::SVTSComplianceFee& EditEventFees::svts() { return _kinds->svts; }
EditEventFees::NormalGrid& EditEventFees::normalGrid() { return _grids->normal; }
EditEventFees::RPLGrid& EditEventFees::rplGrid() { return _grids->rpl; }
EditEventFees::CreditTransferGrid& EditEventFees::creditTransferGrid() { return _grids->creditTransfer; }
EditEventFees::OtherFeeGrid& EditEventFees::otherFeeGrid() { return _grids->otherFees; }

std::vector<EditEventFees::Module*> EditEventFees::modules() const
{
    return editeventmodules::rowsOf<Module>(_moduleRows, "module!=0");
}

std::vector<EditEventFees::OtherFee*> EditEventFees::otherFees() const
{
    return editeventmodules::rowsOf<OtherFee>(_otherFeeRows, "otherFee!=0");
}

void EditEventFees::didBecomeFore()
{
    if (!_openPricing)
        return;
    // Cleared before the box opens, so that the editor coming to the front again, for instance
    // after the box closes, does not open it a second time.
    _openPricing = false;
    openPricing(false);
}

// Finds the line by the address of the entry. Hours and modules are not looked for, since they are
// counted and not typed in, and an entry of another part of the form matches nothing.
void EditEventFees::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    for (Fee* fee : {static_cast<Fee*>(&creditTransfer()), static_cast<Fee*>(&resource()), static_cast<Fee*>(&rpl()),
                     static_cast<Fee*>(&svts()), static_cast<Fee*>(&tuition())}) {
        if (entry == &fee->methodEntry)
            fee->methodChanged();
        else if (entry == &fee->rate)
            fee->rateChanged();
        else if (entry == &fee->rounding)
            fee->roundingChanged();
        else if (entry == &fee->total)
            fee->totalChanged();
    }
}

void EditEventFees::afterPrepare()
{
    _local.fees(event()).setPresent(true);
    // Of the five methods, credit transfer keeps manual and ratePerModule, which are also the two
    // that rebuildCreditTransfer and applyPricing choose between.
    for (Item* item :
         {CHOICE(FeeMethod, ratePerHour), CHOICE(FeeMethod, totalPerHour), CHOICE(FeeMethod, totalPerModule)})
        creditTransfer().methodEntry.removeItem(item);
    // The SVTS line keeps ratePerHour and totalPerHour. Its steps for handing figures down to
    // tuition and RPL cover just these two.
    for (Item* item : {CHOICE(FeeMethod, manual), CHOICE(FeeMethod, ratePerModule), CHOICE(FeeMethod, totalPerModule)})
        svts().methodEntry.removeItem(item);
    otherFeesChanged();
}

// The first line that claims the entry settles the answer; an entry claimed by none falls to the
// base delegate.
bool EditEventFees::entryAllowsNull(fabrication::Entry* entry)
{
    bool answer = false;
    for (Fee* fee : {static_cast<Fee*>(&creditTransfer()), static_cast<Fee*>(&resource()), static_cast<Fee*>(&rpl()),
                     static_cast<Fee*>(&svts()), static_cast<Fee*>(&tuition())})
        if (fee->allowsNull(entry, answer))
            return answer;
    return EditEventDelegate::entryAllowsNull(entry);
}

// Sets starting methods and zeros. The tuition rate is left out, so it starts empty and has to be
// filled in, and so is the SVTS rate. The method reads _svtsOn, so the tick has to be worked out
// before it runs.
void EditEventFees::initNew()
{
    EventAlter& fee = event();
    auto zero = [](fabrication::MoneyValue& value) { value.storage().set(0); };
    _local.creditTransferFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerModule));
    for (fabrication::MoneyValue* value :
         {&_local.creditTransferFeeRate(fee), &_local.creditTransferFeeRounding(fee),
          &_local.creditTransferFeeTotal(fee), &_local.resourceFeeRate(fee), &_local.resourceFeeRounding(fee),
          &_local.resourceFeeTotal(fee), &_local.rplFeeRounding(fee), &_local.svtsComplianceFeeRounding(fee),
          &_local.tuitionFeeRounding(fee), &_local.otherFeeRounding(fee), &_local.otherFeeTotal(fee)})
        zero(*value);
    _local.resourceFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    _local.rplFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    // With SVTS on, the RPL rate and total come from the SVTS line, so they are not preset here.
    if (!_svtsOn) {
        zero(_local.rplFeeRate(fee));
        zero(_local.rplFeeTotal(fee));
    }
    _local.svtsComplianceFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    _local.tuitionFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    // The pricing box waits for didBecomeFore; here the request is only noted.
    _openPricing = true;
}

void EditEventFees::typeChanged()
{
    EditEventDelegate::typeChanged();
    const com::String code = editor().record.defaultFunding.type.codeNational.code();
    // The result has three separate parts: whether the menu shows the tick, whether it can be
    // changed, and whether it is set. A tick can therefore be on and visible but locked.
    fees::SvtsTick tick =
        fees::svtsTick(editor().reportToState(), code.text(), _local.svtsCompliance(event()).storage().isTrue());
    _svtsOffered = tick.offered;
    _svtsAllowed = tick.changeable;
    _svtsOn = tick.ticked;
}

// Rebuilds the SVTS line from the tuition and RPL lines. Method and rate are taken from tuition
// alone, because both lines share them under SVTS, while rounding and total are added up: totals
// of 10000 and 4000 cents give 14000.
void EditEventFees::initExisting()
{
    EventAlter& fee = event();
    if (_svtsOn) {
        _local.svtsComplianceFeeMethod(fee).setItem(_local.tuitionFeeMethod(fee).item());
        fees::storeQuantity(_local.svtsComplianceFeeRate(fee).storage(),
                            storedQuantity(_local.tuitionFeeRate(fee).storage()));
        fees::storeQuantity(_local.svtsComplianceFeeRounding(fee).storage(),
                            sumOf(_local.tuitionFeeRounding(fee).storage(), _local.rplFeeRounding(fee).storage()));
        fees::storeQuantity(_local.svtsComplianceFeeTotal(fee).storage(),
                            sumOf(_local.tuitionFeeTotal(fee).storage(), _local.rplFeeTotal(fee).storage()));
        return;
    }
    _local.svtsComplianceFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    _local.svtsComplianceFeeRate(fee).storage().set(0);
    _local.svtsComplianceFeeRounding(fee).storage().set(0);
    _local.svtsComplianceFeeTotal(fee).storage().set(0);
}

// Works out the credit transfer method from the row amounts instead of relying on the stored one.
// Empty amounts are passed along as empty, so creditTransferOnLoad sees each credit transfer row
// that is present. Under manual the rate is left alone, and in both cases the rounding becomes 0.
void EditEventFees::rebuildCreditTransfer()
{
    EventAlter& fee = event();
    fees::Quantities amounts;
    for (EventAlter::Module* row : includedRows())
        if (_local.module_type(*row).is(CHOICE(FeeModuleType, creditTransfer)))
            amounts.push_back(storedQuantity(_local.module_creditTransferFee(*row).storage()));
    const fees::CreditTransferOnLoad rebuilt = fees::creditTransferOnLoad(amounts);
    if (rebuilt.manual) {
        _local.creditTransferFeeMethod(fee).setItem(CHOICE(FeeMethod, manual));
    } else {
        _local.creditTransferFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerModule));
        _local.creditTransferFeeRate(fee).storage().set(static_cast<std::int32_t>(rebuilt.rate));
    }
    _local.creditTransferFeeRounding(fee).storage().set(0);
}

// A new row starts as a normal module with the scheduled hours of its enrolment. Empty hours stay
// empty and do not become 0.
void EditEventFees::initModuleRow(EventAlter::Module& module)
{
    _local.module_fees(module).setPresent(true);
    _local.module_type(module).setItem(CHOICE(FeeModuleType, normal));
    fees::storeQuantity(_local.module_hours(module).storage(),
                        storedQuantity(module.moduleEnrolment.scheduledHours.storage()));
}

// A total of 0 may be saved. An empty total is refused just like a negative one, and it is empty
// whenever a part of it could not be worked out.
bool EditEventFees::canSave()
{
    std::int32_t cents;
    if (total.amountIfSet(cents) && cents >= 0)
        return true;
    return showAttention(_local.negativeTotal);
}

void EditEventFees::beforeSave(odbc::Transaction& transaction)
{
    _local.svtsCompliance(event()).storage().setBoolean(_svtsOn);
    creditTransfer().zeroIfNoModules();
    // With SVTS on, the RPL line follows the method of the SVTS line, so it is not reset on its
    // own.
    if (!_svtsOn)
        rpl().zeroIfNoModules();
    for (EventAlter::Module* row : includedRows()) {
        fabrication::ChoiceValue& type = _local.module_type(*row);
        // A row whose type is neither credit transfer nor RPL counts as normal, and that includes
        // a row without a type.
        fees::ModuleType kind = type.is(CHOICE(FeeModuleType, creditTransfer)) ? fees::ModuleType::CreditTransfer
            : type.is(CHOICE(FeeModuleType, rpl))                              ? fees::ModuleType::Rpl
                                                                               : fees::ModuleType::Normal;
        // A row that changed its type may still hold amounts from the earlier one. Those that do
        // not belong to its present type are set to null before they are saved.
        fees::Cleared cleared = fees::clearedOnSave(kind);
        if (cleared.creditTransfer)
            _local.module_creditTransferFee(*row).storage().setNull();
        if (cleared.resource)
            _local.module_resourceFee(*row).storage().setNull();
        if (cleared.rpl)
            _local.module_rplFee(*row).storage().setNull();
        if (cleared.tuition)
            _local.module_tuitionFee(*row).storage().setNull();
    }
}

// Rows whose record is not present, such as deleted ones, are left out, so they count towards no
// hours, modules or fees.
std::vector<EventAlter::Module*> EditEventFees::includedRows()
{
    std::vector<EventAlter::Module*> rows;
    EventAlter::Module* row;
    for (decltype(event().modules)::Iterate each(event().modules); (row = each.next());)
        if (row->record().isPresent())
            rows.push_back(row);
    return rows;
}

// The SVTS total is not passed in: it is already contained in tuition and RPL and would be counted
// twice. Credit transfer and RPL come with their module counts, so grandTotal can take a line
// without modules into account.
void EditEventFees::updateGrandTotal()
{
    std::int32_t other;
    fees::Quantity sum = fees::grandTotal(tuition().totalIfSet(), resource().totalIfSet(),
                                          otherFeeTotal.amountIfSet(other) ? fees::Quantity(other) : std::nullopt,
                                          creditTransfer().totalIfSet(), creditTransfer().modulesIfSet(),
                                          rpl().totalIfSet(), rpl().modulesIfSet());
    if (sum)
        total.setAmount(static_cast<std::int32_t>(*sum));
    else
        total.clear();
}

void EditEventFees::clearGrandTotal() { total.clear(); }

// Brings all figures in line with the rows. Call it after rows were added, removed or given
// another type.
void EditEventFees::recalculate()
{
    fees::Quantities hours;
    std::vector<EventAlter::Module*> rows = includedRows();
    for (EventAlter::Module* row : rows)
        hours.push_back(storedQuantity(_local.module_hours(*row).storage()));
    fees::Quantity sum = fees::money(fees::sumHours(hours));
    if (sum)
        totalHours.setNumber(static_cast<std::int32_t>(*sum));
    else
        totalHours.clear();
    totalModules.setNumber(static_cast<std::int32_t>(rows.size()));
    for (Fee* fee : {static_cast<Fee*>(&creditTransfer()), static_cast<Fee*>(&resource()), static_cast<Fee*>(&rpl()),
                     static_cast<Fee*>(&tuition())}) {
        // The count goes first, because recompute() under a total method reads hours and modules
        // from the entries that countModules fills.
        fee->countModules();
        fee->recompute();
    }
    // SVTS comes after tuition and RPL, since spread() splits by the hours that were just counted
    // for those two lines.
    if (_svtsOn) {
        svts().countModules();
        svts().recompute();
        svts().spread();
    }
    // The other fees' shares follow the rows: a row moved to credit transfer, deleted or
    // restored changes how many take a share.
    otherFeesChanged();
}

// Switching off leaves the tuition and RPL figures as they are. Switching on merges the two lines
// into the SVTS line, but only if svtsRefusal finds nothing against it; otherwise the tick is
// taken back and the reason is shown.
void EditEventFees::svtsComplianceToggled(bool on)
{
    if (!on) {
        _svtsOn = false;
        svtsTick.setTicked(false);
        editor().refresh();
        return;
    }
    fees::SvtsFees given{tuition().method(),        rpl().method(),        tuition().rateIfSet(),  rpl().rateIfSet(),
                         tuition().roundingIfSet(), rpl().roundingIfSet(), tuition().totalIfSet(), rpl().totalIfSet()};
    // This has to turn away empty roundings and totals, because the sums below dereference them
    // without a further test.
    fees::SvtsRefusal refusal = fees::svtsRefusal(given);
    if (refusal != fees::SvtsRefusal::None) {
        _svtsOn = false;
        svtsTick.setTicked(false);
        showAttention(fees::svtsRefusalText(refusal));
        return;
    }
    _svtsOn = true;
    svtsTick.setTicked(true);
    SVTSComplianceFee& fee = svts();
    fee.setMethod(_local.tuitionFeeMethod(event()).item());
    fee.setAmount(fee.rate, tuition().rateIfSet());
    // An hourly rate keeps the rate and adds up the roundings, so 5 and 3 cents give 8. The other
    // method adds up the totals. The changed step that follows computes the SVTS rows and passes
    // the shares back down.
    if (tuition().method() == static_cast<int>(fees::Method::RatePerHour)) {
        fee.setAmount(fee.rounding, fees::money(*tuition().roundingIfSet() + *rpl().roundingIfSet()));
        fee.roundingChanged();
    } else {
        fee.setAmount(fee.total, fees::money(*tuition().totalIfSet() + *rpl().totalIfSet()));
        fee.totalChanged();
    }
    // The form has to be drawn again, because one SVTS line takes the place of the tuition and RPL
    // lines.
    editor().refresh();
}

void EditEventFees::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeLeadingFields(form);
    // A fee's line holds what may not be left empty, its method and the rate or the total the
    // method asks for (a new event's tuition rate starts empty): its label carries the mark.
    auto line = [&form](const com::String& caption, Fee& fee) {
        form.writeFieldLabel(caption, false);
        fee.writeForm(form);
    };
    // An empty count is treated like 0, so a line that has not been counted yet is not shown.
    auto counted = [](const Fee& fee) {
        fees::Quantity count = fee.modulesIfSet();
        return count && *count > 0;
    };
    if (_svtsOn) {
        line(_local.svtsComplianceFeeCaption, svts());
    } else {
        line(_local.tuitionFeeCaption, tuition());
        if (counted(rpl()))
            line(_local.rplFeeCaption, rpl());
    }
    line(_local.resourceFeeCaption, resource());
    if (counted(creditTransfer()))
        line(_local.creditTransferFeeCaption, creditTransfer());
    const bool detailed = showDetailedTotals.isTicked();
    if (detailed)
        form.writeEntry(otherFeeTotal);
    form.writeEntry(total);
    if (detailed) {
        form.writeEntry(totalHours);
        form.writeEntry(totalModules);
    }
    // These four are results and stay locked, also when the detailed ones are not on the form.
    for (fabrication::EntryWithFocus* shown :
         std::initializer_list<fabrication::EntryWithFocus*>{&otherFeeTotal, &total, &totalHours, &totalModules})
        shown->setEnabled(false);
    writeSubjectAndComment(form);
    form.closeBlock();
    normalGrid().writeSection(section);
    rplGrid().writeSectionOrAddLink(section, false);
    creditTransferGrid().writeSectionOrAddLink(section, false);
    otherFeeGrid().writeSection(section);
    std::int32_t number;
    // Empty total hours mean that no usable sum has been made yet, so the figures are worked out
    // now.
    if (!totalHours.numberIfSet(number))
        recalculate();
    // recalculate leaves the SVTS line out while SVTS is off, so its hours and modules may still
    // need a first count.
    if (!svts().hours.numberIfSet(number))
        svts().countModules();
    // Done last, after the recalculation above, and for the lines not shown as well.
    for (Fee* fee : {static_cast<Fee*>(&creditTransfer()), static_cast<Fee*>(&resource()), static_cast<Fee*>(&rpl()),
                     static_cast<Fee*>(&svts()), static_cast<Fee*>(&tuition())})
        fee->updateEnabled();
}

void EditEventFees::writeMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Apply {CoursePricing-}"));
    writer.linkAction().bind(this, &EditEventFees::pricingClicked);
}

// Each action is bound right after the tick it belongs to; keep the pairs together when adding an
// item.
void EditEventFees::writeOptionsMenu(fabrication::MenuWriter& writer)
{
    EditEventDelegate::writeOptionsMenu(writer);
    writer.tick(com::String("Show Detailed Totals"), showDetailedTotals);
    writer.tickAction().bind(this, &EditEventFees::optionTicked);
    writer.tick(com::String("Edit Hours"), editHours);
    writer.tickAction().bind(this, &EditEventFees::optionTicked);
    if (!_svtsOffered)
        return;
    // _svtsOn holds the state and the tick only mirrors it, so the tick is set again each time the
    // menu is written.
    svtsTick.setTicked(_svtsOn);
    writer.tick(com::String("SVTS Compliance?"), svtsTick);
    writer.setTickEnabled(_svtsAllowed);
    writer.tickAction().bind(this, &EditEventFees::svtsTicked);
}

void EditEventFees::optionTicked(qv::Tick*) { editor().requestRefresh(); }

void EditEventFees::svtsTicked(qv::Tick*)
{
    // Nothing happens when tick and state already agree, so the fees are not merged a second time.
    if (svtsTick.isTicked() != _svtsOn)
        svtsComplianceToggled(svtsTick.isTicked());
}

// The rows must have their new type before this is called: recalculate assigns them to the fee
// lines by the type it reads from them.
void EditEventFees::moveModules(Item* target, const std::vector<EditEventDelegate::Module*>& moved)
{
    for (ModuleGrid* grid : std::initializer_list<ModuleGrid*>{&normalGrid(), &rplGrid(), &creditTransferGrid()})
        if (grid->feeType() == target) {
            grid->selectRows(moved);
            editor().setFocusGrid(grid, false);
        }
    recalculate();
}

// Refreshes one amount in each row after its storage was written directly. A column that belongs
// to no fee line, such as the -1 from spreadOtherFees, stands for the share of the other fees.
void EditEventFees::refreshModuleRows(int column)
{
    for (Module* row : modules()) {
        switch (column) {
        case Fee::CreditTransferColumn: row->creditTransferFee.refresh(); break;
        case Fee::ResourceColumn: row->resourceFee.refresh(); break;
        case Fee::RplColumn: row->rplFee.refresh(); break;
        case Fee::SvtsComplianceColumn: row->svtsComplianceFee.refresh(); break;
        case Fee::TuitionColumn: row->tuitionFee.refresh(); break;
        default: row->otherFee.refresh(); break;
        }
    }
}

void EditEventFees::updateRowsEnabled()
{
    for (Module* row : modules())
        row->updateEnabled();
}

// Adds up the active other fees and then spreads the sum over the modules. An active row without
// an amount goes in as empty, while a deleted row is skipped.
void EditEventFees::otherFeesChanged()
{
    fees::Quantities amounts;
    for (OtherFee* row : otherFees()) {
        if (!row->active())
            continue;
        std::int32_t cents;
        amounts.push_back(row->amountEntry.amountIfSet(cents) ? fees::Quantity(cents) : std::nullopt);
    }
    // Only the total of this result is used, so no module counts are given; the shares are worked
    // out in spreadOtherFees below.
    fees::OtherFees spread = fees::spreadOtherFees(amounts, std::nullopt, std::nullopt);
    if (spread.total) {
        otherFeeTotal.setAmount(static_cast<std::int32_t>(*spread.total));
        updateGrandTotal();
    } else {
        // Without a total for the other fees there is no grand total either, and the rows are
        // given the shares of a sum of 0.
        otherFeeTotal.clear();
        clearGrandTotal();
    }
    spreadOtherFees(spread.total.value_or(0));
}

// Gives the same unit to each present row that is not credit transfer, and puts what the division
// leaves over into the rounding entry. With five present rows, two of them credit transfer, three
// rows get the unit and two get null.
void EditEventFees::spreadOtherFees(std::int64_t sum)
{
    std::int32_t modules;
    fees::Quantity all = totalModules.numberIfSet(modules) ? fees::Quantity(modules) : std::nullopt;
    fees::OtherFees spread = fees::spreadOtherFees({sum}, all, creditTransfer().modulesIfSet());
    EventAlter::Module* row;
    // Goes through all rows and not just includedRows(), so that a deleted row loses the share it
    // had.
    for (decltype(event().modules)::Iterate each(event().modules); (row = each.next());) {
        odbc::Integer& share = _local.module_otherFee(*row).storage();
        const bool counts =
            row->record().isPresent() && !_local.module_type(*row).is(CHOICE(FeeModuleType, creditTransfer));
        if (counts)
            share.set(static_cast<std::int32_t>(spread.unit));
        else
            share.setNull();
    }
    otherFeeRounding.setAmount(static_cast<std::int32_t>(spread.rounding));
    refreshModuleRows(-1);
}

// Called with manual false when a new event comes to the front, and then it may end without
// showing a box. A missing course is passed on as 0.
void EditEventFees::openPricing(bool manual)
{
    EnrolmentRefer& enrolment = event().enrolment;
    const std::int32_t course = enrolment.course.isNull() ? 0 : enrolment.course.identity();
    // A course without pricings shows no empty box by itself.
    if (!manual && SelectFeesPricingLightbox::pricingsOf(course, _svtsOn).empty())
        return;
    com::Retained<var::Identity> answer;
    // The identity starts at 0, which applyPricing reads as nothing chosen. Box and completion
    // share this one object, and adopt() takes over the reference that new created.
    answer.adopt(new var::Identity(0));
    SelectFeesPricingLightbox* box = SelectFeesPricingLightbox::create(answer.get(), course, manual, _svtsOn);
    editor().showLightboxForAnswer(box, qv::Lightbox::Completion(this, &EditEventFees::pricingClosed), answer.get(),
                                   nullptr);
}

void EditEventFees::pricingClosed(qv::Lightbox*, com::Object* answer, bool& accepted)
{
    if (accepted)
        applyPricing(answer);
}

void EditEventFees::applyPricing(com::Object* answer)
{
    auto* holder = dynamic_cast<var::Identity*>(answer);
    if (holder == nullptr || holder->identity() == 0)
        return;
    // Loaded before anything changes: a pricing deleted meanwhile fails here as not found.
    CoursePricingAlter pricing;
    pricing.load(holder->identity());
    // With SVTS on, only the tuition part of the pricing is applied, and the RPL part is not used.
    if (_svtsOn) {
        svts().applyPricing(pricing.tuitionFeeMethod, pricing.tuitionFeeRate, pricing.tuitionFeeTotal);
    } else {
        tuition().applyPricing(pricing.tuitionFeeMethod, pricing.tuitionFeeRate, pricing.tuitionFeeTotal);
        rpl().applyPricing(pricing.rplFeeMethod, pricing.rplFeeRate, pricing.rplFeeTotal);
    }
    // The credit transfer method follows the rate; the pricing's stored method is not used.
    pricing.creditTransferFeeMethod.setItem(pricing.creditTransferFeeRate.storage().isNull()
                                                ? CHOICE(FeeMethod, manual)
                                                : CHOICE(FeeMethod, ratePerModule));
    creditTransfer().applyPricing(pricing.creditTransferFeeMethod, pricing.creditTransferFeeRate,
                                  pricing.creditTransferFeeTotal);
    resource().applyPricing(pricing.resourceFeeMethod, pricing.resourceFeeRate, pricing.resourceFeeTotal);

    // The event's other fees are made to match the pricing, with the matched flag marking the rows
    // to keep. If the pricing holds A and B and the event B and C, then A is appended, B gets the
    // new amount and C is deleted.
    for (OtherFee* row : otherFees())
        row->matched = false;
    OtherFeeGrid& grid = otherFeeGrid();
    CoursePricingAlter::OtherFee* priced;
    for (decltype(pricing.otherFees)::Iterate each(pricing.otherFees); (priced = each.next());) {
        fabrication::RecordChild_* child = nullptr;
        const bool appended = _local.otherFees_findOrAppend(child, event(), priced->type);
        OtherFee* row = nullptr;
        // Three cases meet here: an active row is kept, a deleted row is restored, and a fee
        // without a row, whether just appended or already in the record, gets one.
        if (!appended && otherFeesFind(row, *child)) {
            if (!row->active())
                grid.undeleteRow(*row);
        } else {
            grid.appendRow(*child);
        }
        // Looked up again because appendRow may only now have created the row; the lines below
        // need a valid pointer.
        if (!otherFeesFind(row, *child))
            throw e::Assertion("otherFeesFind(entry, alter)", __FILE__, __LINE__);
        row->matched = true;
        row->amountEntry.setFromValue(priced->amount);
    }
    // Only active rows are deleted, since a row deleted earlier needs no second deletion.
    for (OtherFee* row : otherFees())
        if (!row->matched && row->active())
            grid.deleteRow(*row);
    // Once for all rows, after amounts and deletions are settled, so that total and shares are
    // worked out from the final list.
    otherFeesChanged();
    editor().setFocusEntry(&editor().dateEntry, false);
    editor().requestRefresh();
}
