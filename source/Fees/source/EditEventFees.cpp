#include "Fees/EditEventFees.h"

#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeKinds.h"
#include "Fees/FeeRules.h"
#include "definition/schemaHandles.h"

namespace {

fees::Quantity storedAmount(const odbc::Integer& storage)
{
    if (storage.isNull())
        return std::nullopt;
    return storage.value();
}

void setOrClear(odbc::Integer& storage, const fees::Quantity& amount)
{
    fees::Quantity cents = fees::money(amount);
    if (cents)
        storage.set(static_cast<std::int32_t>(*cents));
    else
        storage.setNull();
}

// The sum of two stored amounts, an empty one counting as 0.
fees::Quantity sumOf(const odbc::Integer& first, const odbc::Integer& second)
{
    return fees::money(std::int64_t(first.value()) + second.value());
}

}  // namespace

EditEventFees::EditEventFees(EditEventPage& page, Item* type, Local& local)
    : EditEventDelegate(page, type), otherFeeRounding(page, local.otherFeeRounding(page.record)),
      otherFeeTotal(page, local.otherFeeTotal(page.record)), total(page, local.total(page.record)),
      totalHours(page, local.totalHours(page.record)), totalModules(page, local.totalModules(page.record)),
      _local(local)
{
    _kinds = std::make_unique<Kinds>(*this);
}

EditEventFees::~EditEventFees() = default;

EditEventFees::TuitionFee& EditEventFees::tuition() { return _kinds->tuition; }
EditEventFees::RPLFee& EditEventFees::rpl() { return _kinds->rpl; }
EditEventFees::CreditTransferFee& EditEventFees::creditTransfer() { return _kinds->creditTransfer; }
EditEventFees::ResourceFee& EditEventFees::resource() { return _kinds->resource; }
EditEventFees::SVTSComplianceFee& EditEventFees::svts() { return _kinds->svts; }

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
    for (Item* item :
         {CHOICE(FeeMethod, ratePerHour), CHOICE(FeeMethod, totalPerHour), CHOICE(FeeMethod, totalPerModule)})
        creditTransfer().methodEntry.removeItem(item);
    for (Item* item : {CHOICE(FeeMethod, manual), CHOICE(FeeMethod, ratePerModule), CHOICE(FeeMethod, totalPerModule)})
        svts().methodEntry.removeItem(item);
}

bool EditEventFees::entryAllowsNull(fabrication::Entry* entry)
{
    bool answer = false;
    for (Fee* fee : {static_cast<Fee*>(&creditTransfer()), static_cast<Fee*>(&resource()), static_cast<Fee*>(&rpl()),
                     static_cast<Fee*>(&svts()), static_cast<Fee*>(&tuition())})
        if (fee->allowsNull(entry, answer))
            return answer;
    return EditEventDelegate::entryAllowsNull(entry);
}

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
    if (!_svtsOn) {
        zero(_local.rplFeeRate(fee));
        zero(_local.rplFeeTotal(fee));
    }
    _local.svtsComplianceFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    _local.tuitionFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    _openPricing = true;
}

void EditEventFees::typeChanged()
{
    EditEventDelegate::typeChanged();
    const com::String code = editor().record.defaultFunding.type.codeNational.code();
    fees::SvtsTick tick =
        fees::svtsTick(editor().reportToState(), code.text(), _local.svtsCompliance(event()).storage().isTrue());
    _svtsOffered = tick.offered;
    _svtsAllowed = tick.changeable;
    _svtsOn = tick.ticked;
}

void EditEventFees::initExisting()
{
    EventAlter& fee = event();
    if (_svtsOn) {
        _local.svtsComplianceFeeMethod(fee).setItem(_local.tuitionFeeMethod(fee).item());
        setOrClear(_local.svtsComplianceFeeRate(fee).storage(), storedAmount(_local.tuitionFeeRate(fee).storage()));
        setOrClear(_local.svtsComplianceFeeRounding(fee).storage(),
                   sumOf(_local.tuitionFeeRounding(fee).storage(), _local.rplFeeRounding(fee).storage()));
        setOrClear(_local.svtsComplianceFeeTotal(fee).storage(),
                   sumOf(_local.tuitionFeeTotal(fee).storage(), _local.rplFeeTotal(fee).storage()));
        return;
    }
    _local.svtsComplianceFeeMethod(fee).setItem(CHOICE(FeeMethod, ratePerHour));
    _local.svtsComplianceFeeRate(fee).storage().set(0);
    _local.svtsComplianceFeeRounding(fee).storage().set(0);
    _local.svtsComplianceFeeTotal(fee).storage().set(0);
}

void EditEventFees::initModuleRow(EventAlter::Module& module)
{
    _local.module_fees(module).setPresent(true);
    _local.module_type(module).setItem(CHOICE(FeeModuleType, normal));
    setOrClear(_local.module_hours(module).storage(), storedAmount(module.moduleEnrolment.scheduledHours.storage()));
}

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
    if (!_svtsOn)
        rpl().zeroIfNoModules();
    for (EventAlter::Module* row : includedRows()) {
        fabrication::ChoiceValue& type = _local.module_type(*row);
        fees::ModuleType kind = type.is(CHOICE(FeeModuleType, creditTransfer)) ? fees::ModuleType::CreditTransfer
            : type.is(CHOICE(FeeModuleType, rpl))                              ? fees::ModuleType::Rpl
                                                                               : fees::ModuleType::Normal;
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

std::vector<EventAlter::Module*> EditEventFees::includedRows()
{
    std::vector<EventAlter::Module*> rows;
    EventAlter::Module* row;
    for (decltype(event().modules)::Iterate each(event().modules); (row = each.next());)
        if (row->record().isPresent())
            rows.push_back(row);
    return rows;
}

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

void EditEventFees::recalculate()
{
    fees::Quantities hours;
    std::vector<EventAlter::Module*> rows = includedRows();
    for (EventAlter::Module* row : rows)
        hours.push_back(storedAmount(_local.module_hours(*row).storage()));
    fees::Quantity sum = fees::money(fees::sumHours(hours));
    if (sum)
        totalHours.setNumber(static_cast<std::int32_t>(*sum));
    else
        totalHours.clear();
    totalModules.setNumber(static_cast<std::int32_t>(rows.size()));
    for (Fee* fee : {static_cast<Fee*>(&creditTransfer()), static_cast<Fee*>(&resource()), static_cast<Fee*>(&rpl()),
                     static_cast<Fee*>(&tuition())}) {
        fee->countModules();
        fee->recompute();
    }
    if (_svtsOn) {
        svts().countModules();
        svts().recompute();
        svts().spread();
    }
}

void EditEventFees::svtsComplianceToggled(bool on)
{
    if (!on) {
        _svtsOn = false;
        editor().refresh();
        return;
    }
    fees::SvtsFees given{tuition().method(),        rpl().method(),        tuition().rateIfSet(),  rpl().rateIfSet(),
                         tuition().roundingIfSet(), rpl().roundingIfSet(), tuition().totalIfSet(), rpl().totalIfSet()};
    fees::SvtsRefusal refusal = fees::svtsRefusal(given);
    if (refusal != fees::SvtsRefusal::None) {
        _svtsOn = false;
        showAttention(fees::svtsRefusalText(refusal));
        return;
    }
    _svtsOn = true;
    SVTSComplianceFee& fee = svts();
    fee.setMethod(_local.tuitionFeeMethod(event()).item());
    fee.setAmount(fee.rate, tuition().rateIfSet());
    if (tuition().method() == static_cast<int>(fees::Method::RatePerHour)) {
        fee.setAmount(fee.rounding, fees::money(*tuition().roundingIfSet() + *rpl().roundingIfSet()));
        fee.roundingChanged();
    } else {
        fee.setAmount(fee.total, fees::money(*tuition().totalIfSet() + *rpl().totalIfSet()));
        fee.totalChanged();
    }
    editor().refresh();
}
