#include "Fees/EditEventFees.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

EditEventFees::Local& EditEventFees::Local::captions()
{
    if (_prefix == nullptr)
        return *this;
    const char* p = _prefix;
    creditTransferFeeCaption = com::String::formatted("{%sModule.creditTransferFee}", p);
    hoursCaption = com::String::formatted("{%sModule.hours}", p);
    addOtherFee = com::String::formatted("Add {%sOtherFee-|s}", p);
    deleteOtherFee = com::String::formatted("Delete {%sOtherFee-}", p);
    deleteOtherFees = com::String::formatted("Delete {%sOtherFee-|s}", p);
    otherFeeAmountCaption = com::String::formatted("{%sOtherFee.amount}", p);
    otherFeesCaption = com::String::formatted("{%sOtherFee-|s}", p);
    otherFeeCaption = com::String::formatted("{%sOtherFee-}", p);
    noOtherFees = com::String::formatted("No {%sOtherFee-|s}.", p);
    otherFeeTypeCaption = com::String::formatted("{%sOtherFee.type}", p);
    undeleteOtherFee = com::String::formatted("Un-delete {%sOtherFee-}", p);
    undeleteOtherFees = com::String::formatted("Un-delete {%sOtherFee-|s}", p);
    resourceFeeCaption = com::String::formatted("{%sModule.resourceFee}", p);
    rplFeeCaption = com::String::formatted("{%sModule.rplFee}", p);
    svtsComplianceFeeCaption = com::String::formatted("{%sModule.svtsComplianceFee}", p);
    negativeTotal = com::String::formatted("{%s.total} cannot be negative!", p);
    tuitionFeeCaption = com::String::formatted("{%sModule.tuitionFee}", p);
    _prefix = nullptr;
    return *this;
}

namespace {

// The six fields of one fee kind of the event's invoice part.
#define FEES_INVOICE_KIND(kind)                                                                                        \
    fabrication::NumberValue& kind##Hours(Event& event) override { return event.invoice.kind##Hours; }                 \
    fabrication::ChoiceValue& kind##Method(Event& event) override { return event.invoice.kind##Method; }               \
    fabrication::NumberValue& kind##Modules(Event& event) override { return event.invoice.kind##Modules; }             \
    fabrication::MoneyValue& kind##Rate(Event& event) override { return event.invoice.kind##Rate; }                    \
    fabrication::MoneyValue& kind##Rounding(Event& event) override { return event.invoice.kind##Rounding; }            \
    fabrication::MoneyValue& kind##Total(Event& event) override { return event.invoice.kind##Total; }

class InvoiceLocal final : public EditEventFees::Local {
public:
    InvoiceLocal() : Local("Invoice") {}

    FEES_INVOICE_KIND(creditTransferFee)
    FEES_INVOICE_KIND(resourceFee)
    FEES_INVOICE_KIND(rplFee)
    FEES_INVOICE_KIND(svtsComplianceFee)
    FEES_INVOICE_KIND(tuitionFee)

    fabrication::Record& fees(Event& event) override { return event.invoice; }
    fabrication::MoneyValue& module_creditTransferFee(Row& row) override { return row.invoice.creditTransferFee; }
    fabrication::Record& module_fees(Row& row) override { return row.invoice; }
    fabrication::NumberValue& module_hours(Row& row) override { return row.invoice.hours; }
    fabrication::MoneyValue& module_otherFee(Row& row) override { return row.invoice.otherFee; }
    fabrication::MoneyValue& module_resourceFee(Row& row) override { return row.invoice.resourceFee; }
    fabrication::MoneyValue& module_rplFee(Row& row) override { return row.invoice.rplFee; }
    fabrication::MoneyValue& module_svtsComplianceFee(Row& row) override { return row.invoice.svtsComplianceFee; }
    fabrication::MoneyValue& module_tuitionFee(Row& row) override { return row.invoice.tuitionFee; }
    fabrication::ChoiceValue& module_type(Row& row) override { return row.invoice.type; }
    fabrication::MoneyValue& otherFeeRounding(Event& event) override { return event.invoice.otherFeeRounding; }
    fabrication::MoneyValue& otherFeeTotal(Event& event) override { return event.invoice.otherFeeTotal; }
    bool otherFees_append(fabrication::RecordChild_*& out, Event& event) override
    {
        EventAlter::Invoice::OtherFee* child = nullptr;
        event.invoice.otherFees.addNew(child);
        out = child;
        return true;
    }
    bool otherFees_findOrAppend(fabrication::RecordChild_*& out, Event& event,
                                const fabrication::ReferValue& type) override
    {
        EventAlter::Invoice::OtherFee* child;
        for (decltype(event.invoice.otherFees)::Iterate each(event.invoice.otherFees); (child = each.next());) {
            if (child->type.sameAs(type)) {
                out = child;
                return false;
            }
        }
        event.invoice.otherFees.addNew(child);
        // The type is read with its name, which the new row shows.
        if (type.identityBuffer().isNull())
            child->type.clearIdentity();
        else if (!child->type.loadReferred(type.identityBuffer().value()))
            child->type.storeIdentity(type.identityBuffer().value());
        out = child;
        return true;
    }
    fabrication::BooleanValue& svtsCompliance(Event& event) override { return event.invoice.svtsCompliance; }
    fabrication::MoneyValue& total(Event& event) override { return event.invoice.total; }
    fabrication::NumberValue& totalHours(Event& event) override { return event.invoice.totalHours; }
    fabrication::NumberValue& totalModules(Event& event) override { return event.invoice.totalModules; }
};

#undef FEES_INVOICE_KIND

}  // namespace

EditEventFees::Local& invoiceFeesLocal()
{
    static InvoiceLocal local;
    return local.captions();
}
