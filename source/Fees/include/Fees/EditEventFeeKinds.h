// The five fee kinds of the fee block (EditEventFees.h): each owns the entries of one fee line of
// the form (method, hours, modules, rate, rounding, total), knows the module rows it applies to
// and the per-module amount it fills, and keeps the total, rate, rounding and module amounts
// consistent through the arithmetic of FeeArithmetic.h whenever one of them, the method or the
// rows change. Empty or invalid inputs clear what depends on them; only a method outside the five
// is a failure (e::ShouldNotGetHere). GUI thread only.
#pragma once

#include "Fees/EditEventFees.h"
#include "Fees/FeeArithmetic.h"
#include "entries/ChoiceEntries.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"

class EditEventFees::Fee : public com::DisableCopying {
public:
    using Row = EventAlter::Module;
    // The per-module amount a kind fills.
    enum Column { CreditTransferColumn, ResourceColumn, RplColumn, SvtsComplianceColumn, TuitionColumn };

    Fee(EditEventFees& block, Column column, fabrication::NumberValue& hours, fabrication::ChoiceValue& method,
        fabrication::NumberValue& modules, fabrication::MoneyValue& rate, fabrication::MoneyValue& rounding,
        fabrication::MoneyValue& total);
    virtual ~Fee() = default;

    // True when the entry is this fee's to answer, the answer in `answer`.
    virtual bool allowsNull(fabrication::Entry* entry, bool& answer);
    virtual bool appliesTo(Row& row) = 0;
    virtual void methodChanged();
    virtual void rateChanged();
    virtual void roundingChanged();
    virtual void splitRounding() {}
    virtual void totalChanged();

    // The method as a FeeMethod position, -1 for none or an unknown item.
    int method() const;
    void setMethod(framework::ModelOfChoiceItem* item);
    void refreshEntries();
    // The fee's line: the method, the formula, then the total.
    void writeForm(fabrication::FormWriter& form);
    // For a method other than manual: the hours (per hour) or the modules (per module), " @ ",
    // the rate, " + rounding of ", the rounding; then " = " for every method.
    void writeFormula(fabrication::Marker*, fabrication::MarkerWriter& writer);
    // False for a rounding the database does not keep (the credit transfer's).
    bool roundingStored() const;
    void updateEnabled();
    void setTotal(bool valid, std::int64_t amount);
    void sumManual();
    void recompute();
    void countModules();
    // A course pricing's method, rate and total (an empty rate or total clears the fee's).
    void applyPricing(const fabrication::ChoiceValue& pricingMethod, const fabrication::MoneyValue& pricingRate,
                      const fabrication::MoneyValue& pricingTotal);
    // With 0 modules counted: rate per hour with rate, rounding and total 0.
    void zeroIfNoModules();

    fees::Quantity hoursIfSet() const;
    fees::Quantity modulesIfSet() const;
    fees::Quantity rateIfSet() const { return amountOf(rate); }
    fees::Quantity roundingIfSet() const { return amountOf(rounding); }
    fees::Quantity totalIfSet() const { return amountOf(total); }
    void setAmount(fabrication::MoneyEntry& entry, const fees::Quantity& amount);

    fabrication::NumberEntry hours;
    fabrication::ChoiceEntry methodEntry;
    fabrication::NumberEntry modules;
    fabrication::MoneyEntry rate;
    fabrication::MoneyEntry rounding;
    fabrication::MoneyEntry total;
    fabrication::Marker formula;

protected:
    static fees::Quantity amountOf(const fabrication::MoneyEntry& entry);
    fabrication::MoneyValue& amountIn(Row& row);
    std::vector<Row*> applicableRows();
    fees::Quantities hoursOf(const std::vector<Row*>& rows);
    // The rows' amounts, the rate and the rounding of a line as the arithmetic answered them.
    void storeRows(const std::vector<Row*>& rows, const fees::Line& line);
    // The step of the method's family (none for a null step); a method outside the five fails.
    void byMethod(void (Fee::*manual)(), void (Fee::*rateMethod)(), void (Fee::*totalMethod)());
    // "Should not get here!" for a method outside the five.
    [[noreturn]] void unknownMethod() const;

    EditEventFees& _block;
    Column _column;
    fabrication::ChoiceValue& _methodValue;
    fabrication::MoneyValue& _roundingValue;
};

class EditEventFees::TuitionFee : public Fee {
public:
    explicit TuitionFee(EditEventFees& block);
    bool appliesTo(Row& row) override;
};

class EditEventFees::RPLFee : public Fee {
public:
    explicit RPLFee(EditEventFees& block);
    bool appliesTo(Row& row) override;
};

class EditEventFees::CreditTransferFee : public Fee {
public:
    explicit CreditTransferFee(EditEventFees& block);
    bool appliesTo(Row& row) override;
};

class EditEventFees::ResourceFee : public Fee {
public:
    explicit ResourceFee(EditEventFees& block);
    bool appliesTo(Row& row) override;
};

// Tuition and RPL entered as one fee by rate or total per hour, passed on to the two.
class EditEventFees::SVTSComplianceFee : public Fee {
public:
    explicit SVTSComplianceFee(EditEventFees& block);
    bool allowsNull(fabrication::Entry* entry, bool& answer) override;
    bool appliesTo(Row& row) override;
    void methodChanged() override;
    void rateChanged() override;
    void roundingChanged() override;
    void splitRounding() override;
    void totalChanged() override;
    void splitTotal();
    void spread();

private:
    // The split into the tuition and RPL entries, then each fee's reaction to it.
    void pass(const fees::Split& split, fabrication::MoneyEntry Fee::*entry, void (Fee::*then)());
};

// The five kinds of a block, built in this order.
struct EditEventFees::Kinds {
    explicit Kinds(EditEventFees& block)
        : creditTransfer(block), svts(block), tuition(block), rpl(block), resource(block)
    {}

    CreditTransferFee creditTransfer;
    SVTSComplianceFee svts;
    TuitionFee tuition;
    RPLFee rpl;
    ResourceFee resource;
};
