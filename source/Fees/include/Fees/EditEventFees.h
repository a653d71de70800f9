// The fee fields of one owner of the fee block (the invoice or the statement of fees) as the
// block sees them: the same fields live in different tables for each owner (the event's fee part,
// the fee part of each module row and the other-fee child rows), so the block reaches every one of
// them through these accessors, and its captions are templates with the owner's table prefix
// filled in ("{%sModule.tuitionFee}" is "{InvoiceModule.tuitionFee}" for "Invoice").
//
// One static instance per owner class, shared by every page of that owner; the captions are
// formatted on the first call of captions() and never written again. GUI thread only.
#pragma once

#include <memory>
#include <vector>

#include "Events/EditEventDelegate.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/NumberEntries.h"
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
// hierarchy between EditEventDelegate and the two owners, which hand it their Local (the fee
// fields of their tables). It holds the five fee kinds (EditEventFeeKinds.h), the totals of the
// fee part, the three ticks of the options menu and the SVTS compliance rule, and it gives the
// fee part of the event and of every module row the amounts of their type when saving.
class EditEventFees : public EditEventDelegate {
public:
    class Local;
    class Fee;
    class TuitionFee;
    class RPLFee;
    class CreditTransferFee;
    class ResourceFee;
    class SVTSComplianceFee;
    struct Kinds;

    EditEventFees(EditEventPage& page, Item* type, Local& local);
    ~EditEventFees() override;

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void afterPrepare() override;
    bool entryAllowsNull(fabrication::Entry* entry) override;
    void initNew() override;
    // The base's, then the SVTS tick: set and changeable for an enrolment reporting to Victoria
    // whose default funding has the national code "11"; elsewhere what was stored, unchangeable.
    void typeChanged() override;
    void initExisting() override;
    void initModuleRow(EventAlter::Module& module) override;
    // The grand total set and not negative, else "{%s.total} cannot be negative!".
    bool canSave() override;
    bool canMoveModules() override { return true; }
    // After "Move To": the fees follow the rows' new types.
    void moveModules(Item* target, const std::vector<Module*>& moved) override { recalculate(); }
    void beforeSave(odbc::Transaction& transaction) override;

    // The grand total from the kinds' totals; cleared when one of them is missing.
    void updateGrandTotal();
    void clearGrandTotal();
    // Total hours and modules of the included rows, then each kind's count and recomputation.
    void recalculate();
    // The module rows that are included in the event.
    std::vector<EventAlter::Module*> includedRows();
    Local& local() { return _local; }
    TuitionFee& tuition();
    RPLFee& rpl();
    CreditTransferFee& creditTransfer();
    ResourceFee& resource();
    SVTSComplianceFee& svts();
    bool svtsOn() const { return _svtsOn; }
    bool svtsAllowed() const { return _svtsAllowed; }
    bool svtsOffered() const { return _svtsOffered; }
    // The tick's change: on, refused with the first failing check's message and left off.
    void svtsComplianceToggled(bool on);

    EventAlter& event() const { return record(); }
    EditEventPage& editor() const { return page(); }

    fabrication::MoneyEntry otherFeeRounding;
    fabrication::MoneyEntry otherFeeTotal;
    fabrication::MoneyEntry total;
    fabrication::NumberEntry totalHours;
    fabrication::NumberEntry totalModules;

private:
    Local& _local;
    std::unique_ptr<Kinds> _kinds;
    bool _svtsOn = false;
    bool _svtsAllowed = false;
    bool _svtsOffered = false;
    bool _openPricing = false;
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
