// The fee events on the event view page: the invoice and the statement of fees show their fee row
// (one line per fee kind with a total and the way it was worked out, the grand total), the event's
// modules in three grids by fee module type with each module's hours and fees and a sub-total
// row, and a grid of the other fees. Everything shown is what the fee block stored (EditEventFees.h):
// the view reads and lays out, and computes nothing.
//
// The two owners keep the same fields in parallel tables (Invoice, InvoiceModule, InvoiceOtherFee
// and the StatementOfFees ones); ViewEventFees::Local names one owner's tables and fields and
// holds the captions made from its table's name, and the queries find their fields on the bound
// table by name, so one query class serves both. One Local per owner and application, bound at its
// first use and only read afterwards: a delegate binds it again with the same tables, which changes
// nothing.
//
// A delegate is made by its factory on the page's first build and kept by the page; the fee row is
// loaded afresh at every build, its values reset first, so that a row another user deleted shows
// as no row rather than the last build's amounts. GUI thread only.
#pragma once

#include "Events/ViewEventDelegate.h"
#include "Events/ViewEventPage.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/GridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

namespace framework {
class ModelOfTable;
class ModelOfTableRefer;
}  // namespace framework

class ViewEventFees : public ViewEventDelegate {
public:
    // One owner's fee tables and the captions made from the fee table's name N.
    class Local : public com::DisableCopying {
    public:
        // The tables and fields (the module and other-fee tables are the fields' own), the
        // captions formatted for the fee table; the same binding again leaves everything as it is.
        Local& bind(framework::ModelOfTable* feeTable, framework::ModelOfTableRefer* moduleField,
                    framework::ModelOfTableRefer* otherFeeParent);

        framework::ModelOfTable* feeTable() const { return _feeTable; }
        framework::ModelOfTable* moduleTable() const;
        framework::ModelOfTableRefer* moduleField() const { return _moduleField; }
        framework::ModelOfTable* otherFeeTable() const;
        framework::ModelOfTableRefer* otherFeeParent() const { return _otherFeeParent; }

        // "{NModule.hours}", "{NModule.creditTransferFee}", "{NModule.resourceFee}",
        // "{NModule.rplFee}", "{NModule.tuitionFee}" and "{NOtherFee-|s}".
        com::String hoursCaption;
        com::String creditTransferFeeCaption;
        com::String resourceFeeCaption;
        com::String rplFeeCaption;
        com::String tuitionFeeCaption;
        com::String otherFeesCaption;

    private:
        framework::ModelOfTable* _feeTable = nullptr;
        framework::ModelOfTableRefer* _moduleField = nullptr;
        framework::ModelOfTableRefer* _otherFeeParent = nullptr;
    };

    // The fee row of the event, its fields found on the bound fee table by name.
    class BaseQuery : public fabrication::Query {
    public:
        explicit BaseQuery(framework::ModelOfTable* feeTable);
        ~BaseQuery() override;

        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeTotal;
        fabrication::ReferValue event;
        fabrication::MoneyValue otherFeeRounding;
        fabrication::MoneyValue otherFeeTotal;
        fabrication::NumberValue resourceFeeHours;
        fabrication::ChoiceValue resourceFeeMethod;
        fabrication::NumberValue resourceFeeModules;
        fabrication::MoneyValue resourceFeeRate;
        fabrication::MoneyValue resourceFeeRounding;
        fabrication::MoneyValue resourceFeeTotal;
        fabrication::NumberValue rplFeeHours;
        fabrication::ChoiceValue rplFeeMethod;
        fabrication::NumberValue rplFeeModules;
        fabrication::MoneyValue rplFeeRate;
        fabrication::MoneyValue rplFeeRounding;
        fabrication::MoneyValue rplFeeTotal;
        fabrication::BooleanValue svtsCompliance;
        fabrication::MoneyValue total;
        fabrication::NumberValue totalHours;
        fabrication::NumberValue totalModules;
        fabrication::NumberValue tuitionFeeHours;
        fabrication::ChoiceValue tuitionFeeMethod;
        fabrication::NumberValue tuitionFeeModules;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::MoneyValue tuitionFeeRounding;
        fabrication::MoneyValue tuitionFeeTotal;
    };

    // The module-table row of each module line, joined into the page's module query.
    class ModulesQuery : public fabrication::ReverseValue {
    public:
        ModulesQuery(fabrication::ValueContainer& moduleLines, framework::ModelOfTableRefer* moduleField);
        ~ModulesQuery() override;

        fabrication::NumberValue hours;
        fabrication::MoneyValue creditTransferFee;
        fabrication::MoneyValue resourceFee;
        fabrication::MoneyValue rplFee;
        fabrication::MoneyValue tuitionFee;
        fabrication::ChoiceValue type;
    };

    // The other fees of a fee row, in no declared order.
    class OtherFeeQuery : public fabrication::Query {
    public:
        explicit OtherFeeQuery(const Local& local);
        ~OtherFeeQuery() override;

        fabrication::MoneyValue amount;
        fabrication::ReferValue parent;
        OtherFeeRefer type;
    };

    // The grid the other fees are written into; it writes nothing itself.
    class OtherFeeGrid : public fabrication::GridEntry {
    public:
        OtherFeeGrid(ViewEventPage& page, const com::String& caption) : GridEntry(page, caption, 1) {}
        void writeGrid(fabrication::GridWriter&) override {}
    };

    void writeModulesHeading(fabrication::SectWriter& section) override;
    void writeModuleColumnTitles(fabrication::GridWriter& writer) override;
    void writeModuleCells(fabrication::GridWriter& writer) override;
    void afterModuleRows(fabrication::GridWriter& writer) override;
    void prepareModuleQuery() override;
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The document number line; none here.
    virtual void writeNumber(fabrication::FormWriter& form) {}

    // One of the three module grids over the lines of the current fee module type.
    void writeFeeModuleGrid(fabrication::SectWriter& section, ViewEventPage::ModuleGrid& grid, bool none);

    // The fee module type whose grid is written last or now; null before the first build.
    Item* currentType() const { return _current; }
    BaseQuery& feeQuery() const { return _fees; }
    const Local& local() const { return _local; }
    const ModulesQuery& moduleFees() const { return _moduleFees; }

protected:
    // The fee query is the subclass's member: kept by reference, not read before the first build.
    ViewEventFees(ViewEventPage& page, Item* type, BaseQuery& fees, const Local& local);

private:
    bool withResource() const;
    void writeFeeLine(fabrication::FormWriter& form, const com::String& caption, fabrication::MoneyValue& total);
    void writeMethod(fabrication::FormWriter& form, fabrication::ChoiceValue& method, fabrication::NumberValue& hours,
                     fabrication::NumberValue& modules, fabrication::MoneyValue& rate,
                     fabrication::MoneyValue& rounding);
    void writeOtherFees(fabrication::SectWriter& section);

    BaseQuery& _fees;
    const Local& _local;
    ViewEventPage::ModuleGrid _normalGrid;
    ViewEventPage::ModuleGrid _rplGrid;
    ViewEventPage::ModuleGrid _creditTransferGrid;
    ModulesQuery _moduleFees;
    Item* _current = nullptr;
    OtherFeeGrid _otherFeeGrid;
};

// The invoice: its number line ("Invoice #", or "Not numbered" while numbers are off and it has
// none) and whether the employer is invoiced, then the fee block's view.
class ViewEventDelegate_invoice : public ViewEventFees {
public:
    class InvoiceQuery : public BaseQuery {
    public:
        InvoiceQuery();
        ~InvoiceQuery() override;

        fabrication::BooleanValue employerInvoiced;
        fabrication::ReverseValue invoiceNumber;
        fabrication::IdentifierValue number;
    };

    static void create(ViewEventPage& page, Item* type);
    ViewEventDelegate_invoice(ViewEventPage& page, Item* type);
    void writeNumber(fabrication::FormWriter& form) override;

    InvoiceQuery& invoiceQuery() { return _query; }

private:
    InvoiceQuery _query;
};

// The statement of fees: the fee block's view without a number line.
class ViewEventDelegate_statementOfFees : public ViewEventFees {
public:
    static void create(ViewEventPage& page, Item* type);
    ViewEventDelegate_statementOfFees(ViewEventPage& page, Item* type);

private:
    BaseQuery _query;
};

namespace feeviews {

// The factories' one body: a new delegate of the class, attached to the page, which keeps it.
template <class Delegate>
void attachNew(ViewEventPage& page, framework::ModelOfChoiceItem* type)
{
    com::Retained<Delegate> made;
    made.adopt(new Delegate(page, type));
    made->attach();
}

}  // namespace feeviews

// The two owners' Locals, bound to their tables on each call (the first at the program's start).
ViewEventFees::Local& invoiceViewLocal();
ViewEventFees::Local& statementOfFeesViewLocal();

// The four fee event types join the event view's table of delegates, their Locals bound first.
void registerFeeViews();
