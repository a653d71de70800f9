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
#include "Events/EditEventModules.h"
#include "Fees/FeeArithmetic.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/NumberEntries.h"
#include "recordclasses/alter/EventAlter.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class BooleanValue;
class ChoiceValue;
class EntryRecord_;
class EntryRecords_;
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
    // The module rows, their three grids and the other fees (EditEventFeeGrids.h).
    class Module;
    class ModuleGrid;
    class NormalGrid;
    class RPLGrid;
    class CreditTransferGrid;
    class OtherFee;
    class OtherFeeGrid;
    struct Grids;

    // The owner's row lists over the event's module rows and its fee part's other fees, which
    // the owner builds after this block: the block keeps them and reads them only once the page
    // prepares its entries.
    EditEventFees(EditEventPage& page, Item* type, Local& local, fabrication::EntryRecords_& moduleRows,
                  fabrication::EntryRecords_& otherFeeRows);
    ~EditEventFees() override;

    // Opens the course pricings by themselves once, when a new event's page is first fore.
    void didBecomeFore() override;

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void afterPrepare() override;
    bool entryAllowsNull(fabrication::Entry* entry) override;
    void initNew() override;
    // The base's, then the SVTS tick: set and changeable for an enrolment reporting to Victoria
    // whose default funding has the national code "11"; elsewhere what was stored, unchangeable.
    void typeChanged() override;
    void initExisting() override;
    // The credit transfer method, rate and rounding of a stored event, which the database does
    // not keep, from the amounts of its included credit transfer rows; the owners call it before
    // initExisting.
    void rebuildCreditTransfer();
    void initModuleRow(EventAlter::Module& module) override;
    // The grand total set and not negative, else "{%s.total} cannot be negative!".
    bool canSave() override;
    // The fee lines, the totals, the module grids and the other fees.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // "Apply {CoursePricing-}", which lists the course's pricings.
    void writeMenu(fabrication::MenuWriter& writer) override;
    // "Show Detailed Totals", "Edit Hours" and, for Victoria, "SVTS Compliance?".
    void writeOptionsMenu(fabrication::MenuWriter& writer) override;
    bool canMoveModules() override { return true; }
    // After "Move To": the grid of the target type selects the moved rows, and the fees follow
    // the rows' new types.
    void moveModules(Item* target, const std::vector<EditEventDelegate::Module*>& moved) override;
    void beforeSave(odbc::Transaction& transaction) override;

    // The owner's fields right after the event date; none here.
    virtual void writeLeadingFields(fabrication::FormWriter& form) {}
    // The owner's row for a new other-fee child, appended to its other-fee rows.
    virtual void addOtherFeeRow(OtherFee*& out, fabrication::RecordChild_& child) = 0;
    // The owner's row that edits the child; false when there is none.
    virtual bool otherFeesFind(OtherFee*& out, fabrication::RecordChild_& child) = 0;

    // The other-fee total from the active other fees, then their spread over the module rows.
    void otherFeesChanged();
    // The sum handed out evenly to the included rows that are not credit transfer, the remainder
    // in the other-fee rounding.
    void spreadOtherFees(std::int64_t sum);
    // The course pricing lightbox: manual from the menu link, automatic for a new event.
    void openPricing(bool manual);
    // The chosen pricing's methods, amounts and other fees (nothing for a refused lightbox).
    void applyPricing(com::Object* answer);
    // One amount of every module row shown again after a kind or the other-fee spread wrote it
    // (a Fee::Column, or -1 for the other fee).
    void refreshModuleRows(int column);
    // Each row's amounts editable by their kind's method, its hours by "Edit Hours".
    void updateRowsEnabled();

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
    fabrication::EntryRecords_& moduleRows() const { return _moduleRows; }
    fabrication::EntryRecords_& otherFeeRows() const { return _otherFeeRows; }
    // The rows of the lists, in list order ("module!=0", "otherFee!=0" for a row of another
    // class).
    std::vector<Module*> modules() const;
    std::vector<OtherFee*> otherFees() const;
    NormalGrid& normalGrid();
    RPLGrid& rplGrid();
    CreditTransferGrid& creditTransferGrid();
    OtherFeeGrid& otherFeeGrid();
    bool openPricingPending() const { return _openPricing; }

    fabrication::MoneyEntry otherFeeRounding;
    fabrication::MoneyEntry otherFeeTotal;
    fabrication::MoneyEntry total;
    fabrication::NumberEntry totalHours;
    fabrication::NumberEntry totalModules;
    qv::TickValue showDetailedTotals;
    qv::TickValue editHours;
    qv::TickValue svtsTick;
    com::Retained<Folder::List> folders;

private:
    void optionTicked(qv::Tick*);
    void svtsTicked(qv::Tick*);
    void pricingClicked(qv::Link*) { openPricing(true); }
    void pricingClosed(qv::Lightbox* lightbox, com::Object* answer, bool& accepted);

    Local& _local;
    fabrication::EntryRecords_& _moduleRows;
    fabrication::EntryRecords_& _otherFeeRows;
    std::unique_ptr<Kinds> _kinds;
    std::unique_ptr<Grids> _grids;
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

namespace fees {
// A stored amount or count as a quantity, null for null.
Quantity storedQuantity(const odbc::Integer& storage);
// The amount into the storage; null where it is empty or beyond the money column.
void storeQuantity(odbc::Integer& storage, const Quantity& amount);
}  // namespace fees

// The invoice's fee fields: Invoice, InvoiceModule and InvoiceOtherFee.
EditEventFees::Local& invoiceFeesLocal();
// The statement's: StatementOfFees, StatementOfFeesModule and StatementOfFeesOtherFee.
EditEventFees::Local& statementOfFeesLocal();
