/*
 * Computes the fee lines of an event and spreads each line's amounts over the module rows it
 * applies to. An edit reaches one of the changed steps in Fee, which reads the rows, lets the fees
 * functions work out a line, and writes the result to row storage and entries. The method sets the
 * direction: manual sums the rows, a rate gives rows and total, a total gives rows, rate and
 * rounding. The kinds choose rows by module type, and the SVTS kind also hands its figures down to
 * tuition and RPL. countModules must run before a step that starts from a total.
 */
#include "Fees/EditEventFeeKinds.h"

#include <array>

#include "Events/EditEventPage.h"
#include "Fees/FeeRules.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTableField.h"

namespace {

using Item = framework::ModelOfChoiceItem;

// The FeeMethod items by position, read afresh: the schema's items live as long as its model.
std::array<Item*, 5> methodItems()
{
    // The order is a contract: method() returns the position found here and is() compares it with
    // the number of a fees::Method. ratePerModule stands at position 2, so
    // fees::Method::RatePerModule has to be 2 as well.
    return {CHOICE(FeeMethod, manual), CHOICE(FeeMethod, ratePerHour), CHOICE(FeeMethod, ratePerModule),
            CHOICE(FeeMethod, totalPerHour), CHOICE(FeeMethod, totalPerModule)};
}

bool is(int method, fees::Method which) { return method == static_cast<int>(which); }

fees::Quantity quantityOf(const odbc::Integer& storage)
{
    // Null stays apart from 0, so the fee rules can tell a row without a figure from one that
    // costs nothing.
    if (storage.isNull())
        return std::nullopt;
    return storage.value();
}

}  // namespace

// ---- Fee --------------------------------------------------------------------------------------

EditEventFees::Fee::Fee(EditEventFees& block, Column column, fabrication::NumberValue& hoursValue,
                        fabrication::ChoiceValue& method, fabrication::NumberValue& modulesValue,
                        fabrication::MoneyValue& rateValue, fabrication::MoneyValue& roundingValue,
                        fabrication::MoneyValue& totalValue)
    : hours(block.editor(), hoursValue), methodEntry(block.editor(), method), modules(block.editor(), modulesValue),
      rate(block.editor(), rateValue), rounding(block.editor(), roundingValue), total(block.editor(), totalValue),
      _block(block), _column(column), _methodValue(method), _roundingValue(roundingValue)
{
    formula.writer().bind(this, &Fee::writeFormula);
}

void EditEventFees::Fee::writeForm(fabrication::FormWriter& form)
{
    form.writeField(methodEntry);
    form.writeMarker(formula);
    form.writeField(total);
}

// Writes what stands between the method and the total. Per hour that is hours, " @ ", rate, " +
// rounding of ", rounding and " = "; otherwise the modules entry takes the place of hours. A
// manual line gets only " = ", so its rate and rounding entries are not written.
void EditEventFees::Fee::writeFormula(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    const int by = method();
    if (!is(by, fees::Method::Manual)) {
        writer.text(com::String(" "));
        if (is(by, fees::Method::RatePerHour) || is(by, fees::Method::TotalPerHour))
            writer.write(hours);
        else
            writer.write(modules);
        writer.text(com::String(" @ "));
        writer.write(rate);
        writer.text(com::String(" + rounding of "));
        writer.write(rounding);
    }
    writer.text(com::String(" = "));
}

// The return value says whether this line decides about the entry, and answer holds the decision.
// The base decides for its rate alone; for other entries it leaves answer untouched and the caller
// goes on asking.
bool EditEventFees::Fee::allowsNull(fabrication::Entry* entry, bool& answer)
{
    if (entry != &rate)
        return false;
    answer = fees::rateAllowsNull(method());
    return true;
}

// Gives the position of the chosen item, 0 to 4, or -1 when none matches. Test for -1 before using
// the result as an index.
int EditEventFees::Fee::method() const
{
    const std::array<Item*, 5> items = methodItems();
    for (int at = 0; at < 5; ++at)
        if (_methodValue.is(items[at]))
            return at;
    return -1;
}

// Recomputes nothing and leaves the formula as it was; callers follow with recompute() or
// formula.rewrite() where they need them.
void EditEventFees::Fee::setMethod(Item* item)
{
    _methodValue.setItem(item);
    methodEntry.refresh();
}

void EditEventFees::Fee::unknownMethod() const { COM_SHOULD_NOT_GET_HERE(); }

fees::Quantity EditEventFees::Fee::amountOf(const fabrication::MoneyEntry& entry)
{
    std::int32_t cents;
    if (!entry.amountIfSet(cents))
        return std::nullopt;
    return cents;
}

fees::Quantity EditEventFees::Fee::hoursIfSet() const
{
    std::int32_t number;
    if (!hours.numberIfSet(number))
        return std::nullopt;
    return number;
}

fees::Quantity EditEventFees::Fee::modulesIfSet() const
{
    std::int32_t number;
    if (!modules.numberIfSet(number))
        return std::nullopt;
    return number;
}

// An empty amount, or one for which fees::money returns nothing, clears the entry instead of
// showing 0.
void EditEventFees::Fee::setAmount(fabrication::MoneyEntry& entry, const fees::Quantity& amount)
{
    fees::Quantity cents = fees::money(amount);
    if (cents)
        entry.setAmount(static_cast<std::int32_t>(*cents));
    else
        entry.clear();
}

// The column given at construction picks which amount of a module row belongs to this line. A new
// column needs a case here and in refreshModuleRows.
fabrication::MoneyValue& EditEventFees::Fee::amountIn(Row& row)
{
    Local& local = _block.local();
    switch (_column) {
    case CreditTransferColumn: return local.module_creditTransferFee(row);
    case ResourceColumn: return local.module_resourceFee(row);
    case RplColumn: return local.module_rplFee(row);
    case SvtsComplianceColumn: return local.module_svtsComplianceFee(row);
    case TuitionColumn: return local.module_tuitionFee(row);
    }
    COM_SHOULD_NOT_GET_HERE();
}

// Gives one element per row, with nullopt for empty hours. storeRows matches amounts to rows by
// position, so no row may be skipped here.
fees::Quantities EditEventFees::Fee::hoursOf(const std::vector<Row*>& rows)
{
    fees::Quantities rowHours;
    for (Row* row : rows)
        rowHours.push_back(quantityOf(_block.local().module_hours(*row).storage()));
    return rowHours;
}

std::vector<EventAlter::Module*> EditEventFees::Fee::applicableRows()
{
    std::vector<Row*> rows;
    for (Row* row : _block.includedRows())
        if (appliesTo(*row))
            rows.push_back(row);
    return rows;
}

void EditEventFees::Fee::storeRows(const std::vector<Row*>& rows, const fees::Line& line)
{
    for (std::size_t at = 0; at < rows.size(); ++at) {
        fabrication::MoneyValue& amount = amountIn(*rows[at]);
        // A line with fewer amounts than rows empties the rest: with three rows and two amounts,
        // the row at position 2 fails the size test and is set to null.
        fees::Quantity cents = at < line.amounts.size() ? fees::money(line.amounts[at]) : std::nullopt;
        if (cents)
            amount.storage().set(static_cast<std::int32_t>(*cents));
        else
            amount.storage().setNull();
    }
    // The amounts went straight into storage, so the entries of the rows have to be refreshed to
    // show them.
    _block.refreshModuleRows(_column);
}

void EditEventFees::Fee::refreshEntries()
{
    hours.refresh();
    methodEntry.refresh();
    modules.refresh();
    rate.refresh();
    rounding.refresh();
    total.refresh();
}

// Without applicable rows modules becomes 0, not empty, and zeroIfNoModules relies on that
// difference. Hours are cleared when no sum comes back.
void EditEventFees::Fee::countModules()
{
    std::vector<Row*> rows = applicableRows();
    fees::Quantity sum = fees::money(fees::sumHours(hoursOf(rows)));
    if (sum)
        hours.setNumber(static_cast<std::int32_t>(*sum));
    else
        hours.clear();
    modules.setNumber(static_cast<std::int32_t>(rows.size()));
}

void EditEventFees::Fee::setTotal(bool valid, std::int64_t amount)
{
    fees::Quantity set = roundingIfSet();
    setAmount(total, valid && set ? fees::money(amount + *set) : std::nullopt);
    _block.updateGrandTotal();
}

// Works from the rows up, so it reads their amounts and writes none. A manual line has no rate of
// its own, and the entry is set to 0.
void EditEventFees::Fee::sumManual()
{
    if (!is(method(), fees::Method::Manual))
        return;
    fees::Quantities amounts;
    for (Row* row : applicableRows())
        amounts.push_back(quantityOf(amountIn(*row).storage()));
    fees::Line line = fees::manual(amounts, roundingIfSet());
    rate.setAmount(0);
    setAmount(total, line.total);
    _block.updateGrandTotal();
}

// Picks one of three steps by method; a nullptr step means that nothing is to be done for that
// method. The call goes through a pointer to member, so a virtual step still runs the override of
// the actual kind.
void EditEventFees::Fee::byMethod(void (Fee::*manual)(), void (Fee::*rateMethod)(), void (Fee::*totalMethod)())
{
    void (Fee::*step)() = nullptr;
    switch (method()) {
    case static_cast<int>(fees::Method::Manual): step = manual; break;
    case static_cast<int>(fees::Method::RatePerHour):
    case static_cast<int>(fees::Method::RatePerModule): step = rateMethod; break;
    case static_cast<int>(fees::Method::TotalPerHour):
    case static_cast<int>(fees::Method::TotalPerModule): step = totalMethod; break;
    default: unknownMethod();
    }
    if (step != nullptr)
        (this->*step)();
}

void EditEventFees::Fee::recompute() { byMethod(&Fee::sumManual, &Fee::rateChanged, &Fee::totalChanged); }

// Derives the rows and the total from rate and rounding. It returns early under the other methods,
// where the rate is a result or is not used.
void EditEventFees::Fee::rateChanged()
{
    const int by = method();
    if (!is(by, fees::Method::RatePerHour) && !is(by, fees::Method::RatePerModule))
        return;
    std::vector<Row*> rows = applicableRows();
    fees::Line line;
    if (is(by, fees::Method::RatePerHour)) {
        line = fees::ratePerHour(hoursOf(rows), rateIfSet(), roundingIfSet());
    } else {
        line = fees::ratePerModule(rows.size(), rateIfSet(), roundingIfSet());
    }
    storeRows(rows, line);
    setAmount(total, line.total);
    _block.updateGrandTotal();
}

void EditEventFees::Fee::totalChanged()
{
    fees::Quantity given = totalIfSet();
    // This comes before the method test, so the grand total follows an entered total under a
    // manual or rate method too. An empty or negative total empties the grand total, which canSave
    // then refuses.
    if (given && *given >= 0)
        _block.updateGrandTotal();
    else
        _block.clearGrandTotal();
    const int by = method();
    if (!is(by, fees::Method::TotalPerHour) && !is(by, fees::Method::TotalPerModule))
        return;
    std::vector<Row*> rows = applicableRows();
    fees::Line line;
    if (is(by, fees::Method::TotalPerHour)) {
        line = fees::totalPerHour(given, hoursIfSet(), hoursOf(rows));
    } else {
        line = fees::totalPerModule(given, modulesIfSet(), rows.size());
    }
    storeRows(rows, line);
    // Rate and rounding are results here. The total is the given figure and is not written back.
    setAmount(rate, line.rate);
    setAmount(rounding, line.rounding);
}

void EditEventFees::Fee::methodChanged()
{
    refreshEntries();
    formula.rewrite(&_block.editor());
    const int by = method();
    if (is(by, fees::Method::RatePerHour) || is(by, fees::Method::RatePerModule)) {
        // The total is read before recompute(), because rateChanged replaces it with one worked
        // out from the rate. If keepTotal yields a rate, that rate and its rounding go in first;
        // otherwise the present ones stand.
        fees::Kept kept = fees::keepTotal(static_cast<fees::Method>(by), totalIfSet(), hoursIfSet(), modulesIfSet());
        if (kept.rate) {
            setAmount(rate, kept.rate);
            setAmount(rounding, kept.rounding);
        }
    }
    recompute();
    updateEnabled();
}

// Under a total method the rounding is a result of totalChanged, so a change to it starts nothing.
void EditEventFees::Fee::roundingChanged() { byMethod(&Fee::sumManual, &Fee::rateChanged, nullptr); }

bool EditEventFees::Fee::roundingStored() const
{
    const framework::ModelOfTableField* field = _roundingValue.model();
    return field == nullptr || !field->memory();
}

void EditEventFees::Fee::updateEnabled()
{
    fees::Editable editable = fees::editable(method(), roundingStored());
    // Hours and modules are counted from the rows, so they stay locked whatever the method.
    hours.setEnabled(false);
    modules.setEnabled(false);
    rate.setEnabled(editable.rate);
    rounding.setEnabled(editable.rounding);
    total.setEnabled(editable.total);
    _block.updateRowsEnabled();
}

// Takes over the method, then the one figure which that method starts from: the rate or the total.
// Under manual neither is taken, and recompute() sums the rows as they are.
void EditEventFees::Fee::applyPricing(const fabrication::ChoiceValue& pricingMethod,
                                      const fabrication::MoneyValue& pricingRate,
                                      const fabrication::MoneyValue& pricingTotal)
{
    if (pricingMethod.item() != _methodValue.item()) {
        setMethod(pricingMethod.item());
        refreshEntries();
        formula.rewrite(&_block.editor());
    }
    const int by = method();
    if (is(by, fees::Method::RatePerHour) || is(by, fees::Method::RatePerModule)) {
        setAmount(rate, quantityOf(pricingRate.storage()));
        // The pricing hands over no rounding, so the old one goes to 0 before the split and the
        // recompute read it.
        rounding.setAmount(0);
        splitRounding();
    } else if (is(by, fees::Method::TotalPerHour) || is(by, fees::Method::TotalPerModule)) {
        setAmount(total, quantityOf(pricingTotal.storage()));
    }
    recompute();
    updateEnabled();
}

// Acts only on a count of exactly 0; an empty count leaves the line as it is.
void EditEventFees::Fee::zeroIfNoModules()
{
    fees::Quantity count = modulesIfSet();
    if (!count || *count != 0)
        return;
    setMethod(CHOICE(FeeMethod, ratePerHour));
    rate.setAmount(0);
    rounding.setAmount(0);
    total.setAmount(0);
}

// ---- The kinds ----------------------------------------------------------------------------------

#define FEES_KIND_FIELDS(kind)                                                                                         \
    block.local().kind##Hours(block.event()), block.local().kind##Method(block.event()),                               \
        block.local().kind##Modules(block.event()), block.local().kind##Rate(block.event()),                           \
        block.local().kind##Rounding(block.event()), block.local().kind##Total(block.event())

namespace {

bool typeIs(EditEventFees& block, EventAlter::Module& row, Item* type)
{
    return block.local().module_type(row).is(type);
}

}  // namespace

// FEES_KIND_FIELDS pastes the prefix onto six accessor names, so tuitionFee gives tuitionFeeHours,
// tuitionFeeMethod and so on. Their order has to match the Fee constructor: rate, rounding and
// total share one type, so a swap among them would still compile.
EditEventFees::TuitionFee::TuitionFee(EditEventFees& block) : Fee(block, TuitionColumn, FEES_KIND_FIELDS(tuitionFee)) {}

bool EditEventFees::TuitionFee::appliesTo(Row& row) { return typeIs(_block, row, CHOICE(FeeModuleType, normal)); }

EditEventFees::RPLFee::RPLFee(EditEventFees& block) : Fee(block, RplColumn, FEES_KIND_FIELDS(rplFee)) {}

bool EditEventFees::RPLFee::appliesTo(Row& row) { return typeIs(_block, row, CHOICE(FeeModuleType, rpl)); }

EditEventFees::CreditTransferFee::CreditTransferFee(EditEventFees& block)
    : Fee(block, CreditTransferColumn, FEES_KIND_FIELDS(creditTransferFee))
{
    // Credit transfer modules carry no hours.
    block.local().creditTransferFeeHours(block.event()).storage().set(0);
}

bool EditEventFees::CreditTransferFee::appliesTo(Row& row)
{
    return typeIs(_block, row, CHOICE(FeeModuleType, creditTransfer));
}

EditEventFees::ResourceFee::ResourceFee(EditEventFees& block)
    : Fee(block, ResourceColumn, FEES_KIND_FIELDS(resourceFee))
{}

// Normal and RPL rows carry a resource fee on top of their tuition or RPL fee; credit transfer
// rows do not.
bool EditEventFees::ResourceFee::appliesTo(Row& row)
{
    return typeIs(_block, row, CHOICE(FeeModuleType, normal)) || typeIs(_block, row, CHOICE(FeeModuleType, rpl));
}

EditEventFees::SVTSComplianceFee::SVTSComplianceFee(EditEventFees& block)
    : Fee(block, SvtsComplianceColumn, FEES_KIND_FIELDS(svtsComplianceFee))
{}

#undef FEES_KIND_FIELDS

bool EditEventFees::SVTSComplianceFee::appliesTo(Row& row)
{
    return typeIs(_block, row, CHOICE(FeeModuleType, normal)) || typeIs(_block, row, CHOICE(FeeModuleType, rpl));
}

// Replaces the base rule for the rate: all six entries of this line may be empty while SVTS is off
// and must be filled while it is on.
bool EditEventFees::SVTSComplianceFee::allowsNull(fabrication::Entry* entry, bool& answer)
{
    if (entry != &hours && entry != &methodEntry && entry != &modules && entry != &rate && entry != &rounding &&
        entry != &total)
        return false;
    answer = !_block.svtsOn();
    return true;
}

void EditEventFees::SVTSComplianceFee::methodChanged()
{
    Fee::methodChanged();
    // Position -1 has no item, so a line without a method hands on nullptr instead of indexing the
    // array.
    Item* item = method() >= 0 ? methodItems()[method()] : nullptr;
    _block.tuition().setMethod(item);
    _block.rpl().setMethod(item);
}

void EditEventFees::SVTSComplianceFee::rateChanged()
{
    Fee::rateChanged();
    if (!is(method(), fees::Method::RatePerHour))
        return;
    // An hourly rate holds for both lines as it is, so each gets it whole and recomputes its own
    // rows and total. Rounding and total are sums of money and are split instead.
    for (Fee* fee : {static_cast<Fee*>(&_block.tuition()), static_cast<Fee*>(&_block.rpl())}) {
        fee->setAmount(fee->rate, rateIfSet());
        fee->rateChanged();
    }
}

void EditEventFees::SVTSComplianceFee::roundingChanged()
{
    Fee::roundingChanged();
    if (is(method(), fees::Method::RatePerHour))
        splitRounding();
}

void EditEventFees::SVTSComplianceFee::splitRounding()
{
    pass(fees::splitRounding(roundingIfSet(), _block.tuition().hoursIfSet(), _block.rpl().hoursIfSet()), &Fee::rounding,
         &Fee::roundingChanged);
}

void EditEventFees::SVTSComplianceFee::totalChanged()
{
    Fee::totalChanged();
    if (is(method(), fees::Method::TotalPerHour))
        splitTotal();
}

void EditEventFees::SVTSComplianceFee::splitTotal()
{
    pass(fees::splitTotal(totalIfSet(), rateIfSet(), _block.tuition().hoursIfSet(), _block.rpl().hoursIfSet()),
         &Fee::total, &Fee::totalChanged);
}

// Sets both amounts before either step runs. For totals this matters because totalChanged updates
// the grand total, which reads tuition and RPL together.
void EditEventFees::SVTSComplianceFee::pass(const fees::Split& split, fabrication::MoneyEntry Fee::*entry,
                                            void (Fee::*then)())
{
    Fee& tuition = _block.tuition();
    Fee& rpl = _block.rpl();
    tuition.setAmount(tuition.*entry, split.tuition);
    rpl.setAmount(rpl.*entry, split.rpl);
    (tuition.*then)();
    (rpl.*then)();
}

// Repeats the split after a recount, since hours may have moved between tuition and RPL while the
// SVTS figures stayed the same.
void EditEventFees::SVTSComplianceFee::spread()
{
    if (is(method(), fees::Method::RatePerHour))
        splitRounding();
    else
        splitTotal();
}
