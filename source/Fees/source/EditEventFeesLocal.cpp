/*
 * Gives the invoice's and the statement's fee tables one common set of accessors and captions, so
 * that code written against EditEventFees::Local can work on either. PartLocal holds no event: the
 * caller passes the event or the module row to an accessor, and the member pointers given as
 * template arguments select the right part of it. invoiceFeesLocal() and statementOfFeesLocal()
 * own one static instance each and return it through captions(), which turns the part's prefix
 * into the caption texts on the first call.
 */
#include "Fees/EditEventFees.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

#include <type_traits>

EditEventFees::Local& EditEventFees::Local::captions()
{
    // The prefix doubles as the mark that the captions are still to be built: once it is null, a
    // later call returns at once and leaves the strings unchanged.
    if (_prefix == nullptr)
        return *this;
    const char* p = _prefix;
    // With the prefix "Invoice" this gives "{InvoiceModule.creditTransferFee}", and negativeTotal
    // becomes "{Invoice.total} cannot be negative!". The braces stay in the resulting text.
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
    // Cleared last: an exception while a text is being built leaves the prefix set, so the next
    // call builds the whole set again.
    _prefix = nullptr;
    return *this;
}

namespace {

// The six fields of one fee kind of the event's fee part.
#define FEES_PART_KIND(kind)                                                                                           \
    fabrication::NumberValue& kind##Hours(Event& event) override { return (event.*part).kind##Hours; }                 \
    fabrication::ChoiceValue& kind##Method(Event& event) override { return (event.*part).kind##Method; }               \
    fabrication::NumberValue& kind##Modules(Event& event) override { return (event.*part).kind##Modules; }             \
    fabrication::MoneyValue& kind##Rate(Event& event) override { return (event.*part).kind##Rate; }                    \
    fabrication::MoneyValue& kind##Rounding(Event& event) override { return (event.*part).kind##Rounding; }            \
    fabrication::MoneyValue& kind##Total(Event& event) override { return (event.*part).kind##Total; }

// The owner's fee part of the event and of each module row: the invoice's and the statement's
// tables have the same fields under the same names.
template <class Part, Part EventAlter::*part, class RowPart, RowPart EventAlter::Module::*rowPart>
class PartLocal final : public EditEventFees::Local {
public:
    // The prefix is not used until captions() reads it, so it must outlive that call; both
    // instances below pass string literals.
    explicit PartLocal(const char* prefix) : Local(prefix) {}

    // Each line overrides six methods by pasting the kind into their names: creditTransferFee
    // gives creditTransferFeeHours, creditTransferFeeMethod and so on to creditTransferFeeTotal. A
    // part that lacks one of these fields does not compile with this template.
    FEES_PART_KIND(creditTransferFee)
    FEES_PART_KIND(resourceFee)
    FEES_PART_KIND(rplFee)
    FEES_PART_KIND(svtsComplianceFee)
    FEES_PART_KIND(tuitionFee)

    fabrication::Record& fees(Event& event) override { return event.*part; }
    // The module_ accessors take the row itself: the caller chooses the module, and rowPart
    // chooses between its invoice and its statement fields.
    fabrication::MoneyValue& module_creditTransferFee(Row& row) override { return (row.*rowPart).creditTransferFee; }
    fabrication::Record& module_fees(Row& row) override { return row.*rowPart; }
    fabrication::NumberValue& module_hours(Row& row) override { return (row.*rowPart).hours; }
    fabrication::MoneyValue& module_otherFee(Row& row) override { return (row.*rowPart).otherFee; }
    fabrication::MoneyValue& module_resourceFee(Row& row) override { return (row.*rowPart).resourceFee; }
    fabrication::MoneyValue& module_rplFee(Row& row) override { return (row.*rowPart).rplFee; }
    fabrication::MoneyValue& module_svtsComplianceFee(Row& row) override { return (row.*rowPart).svtsComplianceFee; }
    fabrication::MoneyValue& module_tuitionFee(Row& row) override { return (row.*rowPart).tuitionFee; }
    fabrication::ChoiceValue& module_type(Row& row) override { return (row.*rowPart).type; }
    fabrication::MoneyValue& otherFeeRounding(Event& event) override { return (event.*part).otherFeeRounding; }
    fabrication::MoneyValue& otherFeeTotal(Event& event) override { return (event.*part).otherFeeTotal; }
    bool otherFees_append(fabrication::RecordChild_*& out, Event& event) override
    {
        // addNew() fills a pointer to the part's own child class, while out points to the base
        // class, so the new row passes through a local first.
        typename Part::OtherFee* child = nullptr;
        (event.*part).otherFees.addNew(child);
        out = child;
        return true;
    }
    // Returns false with the first row whose type is the same as the given one, or true with a row
    // added for it, so the caller can tell a new row from an existing one. out is set either way.
    bool otherFees_findOrAppend(fabrication::RecordChild_*& out, Event& event,
                                const fabrication::ReferValue& type) override
    {
        auto& children = (event.*part).otherFees;
        typename Part::OtherFee* child;
        for (typename std::remove_reference_t<decltype(children)>::Iterate each(children); (child = each.next());) {
            if (child->type.sameAs(type)) {
                out = child;
                return false;
            }
        }
        // The new row gets its type in one of three ways: a null identity clears it, an identity
        // that can be loaded is loaded, and one that cannot is still stored by itself, so the row
        // keeps its link.
        children.addNew(child);
        // The type is read with its name, which the new row shows.
        if (type.identityBuffer().isNull())
            child->type.clearIdentity();
        else if (!child->type.loadReferred(type.identityBuffer().value()))
            child->type.storeIdentity(type.identityBuffer().value());
        out = child;
        return true;
    }
    fabrication::BooleanValue& svtsCompliance(Event& event) override { return (event.*part).svtsCompliance; }
    fabrication::MoneyValue& total(Event& event) override { return (event.*part).total; }
    fabrication::NumberValue& totalHours(Event& event) override { return (event.*part).totalHours; }
    fabrication::NumberValue& totalModules(Event& event) override { return (event.*part).totalModules; }
};

#undef FEES_PART_KIND

}  // namespace

// Built once, before the first page opens (registerFeesPages), and only read afterwards.
EditEventFees::Local& invoiceFeesLocal()
{
    // A static local is constructed on the first call and lives until the program ends, so a
    // delegate can hold the returned reference without owning it.
    static PartLocal<EventAlter::Invoice, &EventAlter::invoice, EventAlter::Module::Invoice,
                     &EventAlter::Module::invoice>
        local("Invoice");
    return local.captions();
}

EditEventFees::Local& statementOfFeesLocal()
{
    // A separate template instance, which shares no captions with the invoice's: here hoursCaption
    // becomes "{StatementOfFeesModule.hours}".
    static PartLocal<EventAlter::StatementOfFees, &EventAlter::statementOfFees, EventAlter::Module::StatementOfFees,
                     &EventAlter::Module::statementOfFees>
        local("StatementOfFees");
    return local.captions();
}
