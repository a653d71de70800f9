// The fee fields of one owner of the fee block (the invoice or the statement of fees) as the
// block sees them: the same fields live in different tables for each owner (the event's fee part,
// the fee part of each module row and the other-fee child rows), so the block reaches every one of
// them through these accessors, and its captions are templates with the owner's table prefix
// filled in ("{%sModule.tuitionFee}" is "{InvoiceModule.tuitionFee}" for "Invoice").
//
// One static instance per owner class, shared by every page of that owner; the captions are
// formatted on the first call of captions() and never written again. GUI thread only.
#pragma once

#include <vector>

#include "Events/EditEventDelegate.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "recordclasses/alter/EventAlter.h"

namespace fabrication {
class BooleanValue;
class ChoiceValue;
class MoneyValue;
class NumberValue;
class Record;
class RecordChild_;
class ReferValue;
}  // namespace fabrication

// The fee section shared by the invoice and the statement-of-fees events: a layer of the delegate
// hierarchy between EditEventDelegate and the two owners.
class EditEventFees : public EditEventDelegate {
public:
    class Local;
    class Fee;
    class TuitionFee;
    class RPLFee;
    class CreditTransferFee;
    class ResourceFee;
    class SVTSComplianceFee;

    using EditEventDelegate::EditEventDelegate;

    // The grand total from the kinds' totals; cleared when one of them is missing.
    virtual void updateGrandTotal() = 0;
    virtual void clearGrandTotal() = 0;
    // The block's module rows that are included in the event.
    virtual std::vector<EventAlter::Module*> includedRows() = 0;
    virtual Local& local() = 0;
    virtual TuitionFee& tuition() = 0;
    virtual RPLFee& rpl() = 0;
    // Whether the SVTS tick is on.
    virtual bool svtsOn() const = 0;

    EventAlter& event() const { return record(); }
    EditEventPage& editor() const { return page(); }
};

class EditEventFees::Local : public com::DisableCopying {
public:
    using Event = EventAlter;
    using Row = EventAlter::Module;

    explicit Local(const char* prefix) : _prefix(prefix) {}
    virtual ~Local() = default;

    // The seventeen captions, formatted from the prefix on the first call.
    Local& captions();

    virtual fabrication::NumberValue& creditTransferFeeHours(Event& event) = 0;
    virtual fabrication::ChoiceValue& creditTransferFeeMethod(Event& event) = 0;
    virtual fabrication::NumberValue& creditTransferFeeModules(Event& event) = 0;
    virtual fabrication::MoneyValue& creditTransferFeeRate(Event& event) = 0;
    virtual fabrication::MoneyValue& creditTransferFeeRounding(Event& event) = 0;
    virtual fabrication::MoneyValue& creditTransferFeeTotal(Event& event) = 0;
    virtual fabrication::Record& fees(Event& event) = 0;
    virtual fabrication::MoneyValue& module_creditTransferFee(Row& row) = 0;
    virtual fabrication::Record& module_fees(Row& row) = 0;
    virtual fabrication::NumberValue& module_hours(Row& row) = 0;
    virtual fabrication::MoneyValue& module_otherFee(Row& row) = 0;
    virtual fabrication::MoneyValue& module_resourceFee(Row& row) = 0;
    virtual fabrication::MoneyValue& module_rplFee(Row& row) = 0;
    virtual fabrication::MoneyValue& module_svtsComplianceFee(Row& row) = 0;
    virtual fabrication::MoneyValue& module_tuitionFee(Row& row) = 0;
    virtual fabrication::ChoiceValue& module_type(Row& row) = 0;
    virtual fabrication::MoneyValue& otherFeeRounding(Event& event) = 0;
    virtual fabrication::MoneyValue& otherFeeTotal(Event& event) = 0;
    // A new other-fee child, new and active, of the event's fee part.
    virtual bool otherFees_append(fabrication::RecordChild_*& out, Event& event) = 0;
    // The first other fee of that type (false), else a new one of that type appended (true).
    virtual bool otherFees_findOrAppend(fabrication::RecordChild_*& out, Event& event,
                                        const fabrication::ReferValue& type) = 0;
    virtual fabrication::NumberValue& resourceFeeHours(Event& event) = 0;
    virtual fabrication::ChoiceValue& resourceFeeMethod(Event& event) = 0;
    virtual fabrication::NumberValue& resourceFeeModules(Event& event) = 0;
    virtual fabrication::MoneyValue& resourceFeeRate(Event& event) = 0;
    virtual fabrication::MoneyValue& resourceFeeRounding(Event& event) = 0;
    virtual fabrication::MoneyValue& resourceFeeTotal(Event& event) = 0;
    virtual fabrication::NumberValue& rplFeeHours(Event& event) = 0;
    virtual fabrication::ChoiceValue& rplFeeMethod(Event& event) = 0;
    virtual fabrication::NumberValue& rplFeeModules(Event& event) = 0;
    virtual fabrication::MoneyValue& rplFeeRate(Event& event) = 0;
    virtual fabrication::MoneyValue& rplFeeRounding(Event& event) = 0;
    virtual fabrication::MoneyValue& rplFeeTotal(Event& event) = 0;
    virtual fabrication::BooleanValue& svtsCompliance(Event& event) = 0;
    virtual fabrication::NumberValue& svtsComplianceFeeHours(Event& event) = 0;
    virtual fabrication::ChoiceValue& svtsComplianceFeeMethod(Event& event) = 0;
    virtual fabrication::NumberValue& svtsComplianceFeeModules(Event& event) = 0;
    virtual fabrication::MoneyValue& svtsComplianceFeeRate(Event& event) = 0;
    virtual fabrication::MoneyValue& svtsComplianceFeeRounding(Event& event) = 0;
    virtual fabrication::MoneyValue& svtsComplianceFeeTotal(Event& event) = 0;
    virtual fabrication::MoneyValue& total(Event& event) = 0;
    virtual fabrication::NumberValue& totalHours(Event& event) = 0;
    virtual fabrication::NumberValue& totalModules(Event& event) = 0;
    virtual fabrication::NumberValue& tuitionFeeHours(Event& event) = 0;
    virtual fabrication::ChoiceValue& tuitionFeeMethod(Event& event) = 0;
    virtual fabrication::NumberValue& tuitionFeeModules(Event& event) = 0;
    virtual fabrication::MoneyValue& tuitionFeeRate(Event& event) = 0;
    virtual fabrication::MoneyValue& tuitionFeeRounding(Event& event) = 0;
    virtual fabrication::MoneyValue& tuitionFeeTotal(Event& event) = 0;

    // The captions, in this order, once captions() has run.
    com::String creditTransferFeeCaption;
    com::String hoursCaption;
    com::String addOtherFee;
    com::String deleteOtherFee;
    com::String deleteOtherFees;
    com::String otherFeeAmountCaption;
    com::String otherFeesCaption;
    com::String otherFeeCaption;
    com::String noOtherFees;
    com::String otherFeeTypeCaption;
    com::String undeleteOtherFee;
    com::String undeleteOtherFees;
    com::String resourceFeeCaption;
    com::String rplFeeCaption;
    com::String svtsComplianceFeeCaption;
    com::String negativeTotal;
    com::String tuitionFeeCaption;

private:
    const char* _prefix;
};

// The invoice's fee fields: Invoice, InvoiceModule and InvoiceOtherFee.
EditEventFees::Local& invoiceFeesLocal();
