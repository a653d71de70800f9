// The VET FEE-HELP kinds of the event editor and the event view (EditEventDelegate.h,
// ViewEventDelegate.h): the invoice notice (the units of study due at one census date with their
// tuition fee, upfront payment, loan, loan fee and debt, each unit and in total), the Commonwealth
// assistance notice issued for one invoice notice (it repeats that notice's units and amounts),
// the link (a referenced event that also lists units of study and groups its module rows under
// them) and the mark event (the marks given to units of study).
//
// Money is integer cents and the loan fee percent hundredths of a percent (2000 is 20.00%): a
// loan fee is the loan times the percent over 10000 with a 64-bit product, rounded half away from
// zero, and the totals are worked out from the summed amounts, never from the units' rounded fees.
// An amount that is missing, negative or past what a money column holds clears what depends on it
// instead of stopping the user.
//
// The delegates own their row lists, entries and grids; the page retains the delegate, which keeps
// plain references back to the page. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Events/EditEventModules.h"
#include "Events/EditEventReferenced.h"
#include "Events/ViewEventDelegate.h"
#include "containers/adtSetOfInt.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/NumberEntries.h"
#include "recordclasses/References.h"
#include "records/FixedPointValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "values/varVariable.h"

namespace qv {
class Link;
}

namespace vetfeehelp {

// What a loan of a tuition fee less an upfront payment comes to.
struct Loan {
    std::int32_t loan = 0;
    std::int32_t fee = 0;
    std::int32_t debt = 0;
};

// The loan, its fee at the percent and the debt; false, out untouched, when an amount does not fit
// in a money column.
bool loanOf(std::int64_t tuitionFee, std::int64_t upfrontPayment, std::int32_t percent, Loan& out);
// The loan fee percent of an enrolment whose default funding has the national code: none for the
// subsidised codes "11", "13" and "15", else 20.00%.
std::int32_t loanFeePercentFor(const com::String& nationalCode);
// "No" below 0.01%, else "Yes, " and the percent ("Yes, 20.00%").
com::String loanFeeText(std::int32_t percent);

}  // namespace vetfeehelp

// ---- Invoice notice ---------------------------------------------------------------------------

class EditEventDelegate_vetFeeHelpIn : public EditEventDelegate {
public:
    class UnitOfStudy;
    class UnitOfStudyGrid;

    using ModuleRows =
        fabrication::EntryRecords<EditEventPage, EditEventDelegate::Module, EventAlter, EventAlter::Module>;
    using UnitRows = fabrication::EntryRecords<EditEventPage, UnitOfStudy, EventAlter, EventAlter::UnitOfStudy>;

    EditEventDelegate_vetFeeHelpIn(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The VetFeeHelpIn part present; the tick follows the stored percent, and a stored notice
    // without a percent reads as 0.00%.
    void afterLoad() override;
    // The percent by the default funding, then each unit's amounts from its unit of study's fee.
    void initNew() override;
    void initExisting() override {}
    void fillNewFromEnrolment() override;
    void initUnitOfStudyRow(EventAlter::UnitOfStudy& unit) override;
    bool entryAllowsNull(fabrication::Entry* entry) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    // Every present unit's loan, loan fee and debt, and the totals, from the entered amounts.
    void recalculate();
    std::vector<UnitOfStudy*> unitRows() const;

    fabrication::DateEntry censusDateEntry;
    fabrication::BooleanEntry loanFeeAddedEntry;
    fabrication::PercentEntry loanFeePercentEntry;
    fabrication::MoneyEntry tuitionFeeTotalEntry;
    fabrication::MoneyEntry upfrontPaymentTotalEntry;
    fabrication::MoneyEntry loanTotalEntry;
    fabrication::MoneyEntry loanFeeTotalEntry;
    fabrication::MoneyEntry debtTotalEntry;
    ModuleRows moduleRows;
    UnitRows unitOfStudyRows;

private:
    std::unique_ptr<UnitOfStudyGrid> _grid;

public:
    UnitOfStudyGrid& grid() const { return *_grid; }
};

// One unit of an invoice notice with its six amounts.
class EditEventDelegate_vetFeeHelpIn::UnitOfStudy : public EditEventDelegate::UnitOfStudy {
public:
    UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record);

    bool allowsNull(fabrication::Entry* entry) override;
    // The six entries in the loan column order; loan, fee and debt disabled, and the two amounts
    // too under a credit transfer. Six empty cells for a deleted row.
    void writeCells(fabrication::GridWriter& writer, bool present) override;
    bool creditTransfer() const;

    fabrication::BooleanEntry creditTransferEntry;
    fabrication::MoneyEntry tuitionFeeEntry;
    fabrication::MoneyEntry upfrontPaymentEntry;
    fabrication::MoneyEntry loanEntry;
    fabrication::MoneyEntry loanFeeEntry;
    fabrication::MoneyEntry debtEntry;
};

class EditEventDelegate_vetFeeHelpIn::UnitOfStudyGrid : public EditEventDelegate::UnitOfStudyGrid {
public:
    explicit UnitOfStudyGrid(EditEventDelegate_vetFeeHelpIn& delegate);
    void rowsChanged() override { _notice.recalculate(); }
    void writeHeaders(fabrication::GridWriter& writer) override;
    void writeModuleCells(fabrication::GridWriter&, EditEventDelegate::Module&, bool, bool) override {}
    bool hasFooter() override { return true; }
    // "Total:" over three columns, then the five totals, disabled.
    void writeFooter(fabrication::GridWriter& writer) override;
    void writeUnitCells(fabrication::GridWriter& writer, EditEventDelegate::UnitOfStudy& row, bool present) override;

private:
    EditEventDelegate_vetFeeHelpIn& _notice;
};

// ---- Commonwealth assistance notice -------------------------------------------------------------

class EditEventDelegate_vetFeeHelpCan : public EditEventDelegate {
public:
    // The invoice notice a notice is issued for, with its event's date.
    class InEvent : public fabrication::Query {
    public:
        InEvent();
        ~InEvent() override;
        fabrication::ReferValue event;
        fabrication::DateValue eventDate;
        fabrication::DateValue censusDate;
        fabrication::PercentValue loanFeePercent;
        fabrication::MoneyValue tuitionFeeTotal;
        fabrication::MoneyValue upfrontPaymentTotal;
        fabrication::MoneyValue loanTotal;
        fabrication::MoneyValue loanFeeTotal;
        fabrication::MoneyValue debtTotal;
    };

    // The units of an invoice notice with their amounts, by unit code.
    class InUnitOfStudyQuery : public fabrication::Query {
    public:
        // The unit's UnitOfStudyEvent row: its event and unit-of-study enrolment.
        class UnitOfStudyEvent : public fabrication::ReferValue {
        public:
            explicit UnitOfStudyEvent(fabrication::ValueContainer& container);
            ~UnitOfStudyEvent() override;
            fabrication::ReferValue event;
            UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
        };

        InUnitOfStudyQuery();
        ~InUnitOfStudyQuery() override;
        // The conditions: the units of the notice's event.
        void whereNotice(std::int32_t event);

        UnitOfStudyEvent unitOfStudy;
        fabrication::BooleanValue creditTransfer;
        fabrication::MoneyValue tuitionFee;
        fabrication::MoneyValue upfrontPayment;
        fabrication::MoneyValue loan;
        fabrication::MoneyValue loanFee;
        fabrication::MoneyValue debt;
        fabrication::Sort byCode;

    private:
        fabrication::SortBy _codeTerm, _dateTerm;
    };

    // A grid whose rows the form writes.
    class InUnitOfStudyGrid : public fabrication::GridEntry {
    public:
        explicit InUnitOfStudyGrid(fabrication::EntryContainer& page);
        void writeGrid(fabrication::GridWriter&) override {}
    };

    EditEventDelegate_vetFeeHelpCan(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
    // The delegate of a new notice for the invoice notice event the identity names (retained).
    static void createWithInvoiceNotice(EditEventPage& page, Item* type, var::Identity* invoiceNotice);

    // e::Assertion "_addWithInvoiceNoticeEvent" without the invoice notice: only the opener makes
    // a new one.
    void initNew() override;
    // e::Assertion "_record.vetFeeHelpCan.exist()" for a stored event without its part.
    void initExisting() override;
    // The notice's units become the invoice notice's every time the form is written.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    com::Retained<var::Identity> addWithInvoiceNoticeEvent;
    InEvent inEvent;
    InUnitOfStudyGrid grid;
};

// ---- Link ---------------------------------------------------------------------------------------

class EditEventDelegate_vetFeeHelpLink : public EditEventDelegate_referenced {
public:
    using UnitRows =
        fabrication::EntryRecords<EditEventPage, EditEventDelegate::UnitOfStudy, EventAlter, EventAlter::UnitOfStudy>;

    // Identifier and name only; the referenced module rows grouped under the units.
    class UnitOfStudyGrid : public EditEventDelegate::UnitOfStudyGrid {
    public:
        explicit UnitOfStudyGrid(EditEventDelegate_vetFeeHelpLink& delegate);
        void writeHeaders(fabrication::GridWriter&) override {}
        void writeModuleCells(fabrication::GridWriter&, EditEventDelegate::Module&, bool, bool) override {}
        void writeUnitCells(fabrication::GridWriter&, EditEventDelegate::UnitOfStudy&, bool) override {}
    };

    EditEventDelegate_vetFeeHelpLink(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);

    void pairModuleWithUnitOfStudy(EventAlter::Module& module, EventAlter::UnitOfStudy& unit) override;
    // Each module row grouped under the unit row of its unit-of-study enrolment, when shown.
    void afterPrepare() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    UnitRows unitOfStudyRows;
    UnitOfStudyGrid unitGrid;
};

// ---- Mark ---------------------------------------------------------------------------------------

class EditEventDelegate_vetFeeHelpMark : public EditEventDelegate {
public:
    class UnitOfStudy : public EditEventDelegate::UnitOfStudy {
    public:
        UnitOfStudy(EditEventPage& page, EventAlter::UnitOfStudy& record);
        void writeCells(fabrication::GridWriter& writer, bool present) override;

        fabrication::ChoiceEntry markEntry;
    };

    // The module enrolments of a unit-of-study enrolment, by their end.
    class UnitModules : public fabrication::Query {
    public:
        UnitModules();
        ~UnitModules() override;
        fabrication::ReferValue unitOfStudyEnrolment;
        ModuleRefer module;
        fabrication::DateValue moduleDate;
        fabrication::DateValue actualStartDate;
        fabrication::DateValue actualEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::DateValue proposedEndDate;
        MarkRefer mark;
        fabrication::ChoiceValue status;
        fabrication::Sort byEnd;

    private:
        fabrication::SortBy _actualEnd, _proposedEnd, _code, _date;
    };

    // The proposed start and end headers left empty, the mark; each unit's module enrolments
    // under it, greyed.
    class UnitOfStudyGrid : public EditEventDelegate::UnitOfStudyGrid {
    public:
        explicit UnitOfStudyGrid(EditEventDelegate_vetFeeHelpMark& delegate);
        void writeHeaders(fabrication::GridWriter& writer) override;
        void writeModuleCells(fabrication::GridWriter&, EditEventDelegate::Module&, bool, bool) override {}
        void writeUnitCells(fabrication::GridWriter& writer, EditEventDelegate::UnitOfStudy& row,
                            bool present) override;
    };

    using ModuleRows =
        fabrication::EntryRecords<EditEventPage, EditEventDelegate::Module, EventAlter, EventAlter::Module>;
    using UnitRows = fabrication::EntryRecords<EditEventPage, UnitOfStudy, EventAlter, EventAlter::UnitOfStudy>;

    EditEventDelegate_vetFeeHelpMark(EditEventPage& page, Item* type);
    static void create(EditEventPage& page, Item* type);
    // A new mark event for the unit-of-study enrolments of the set (retained).
    static void createForSet(EditEventPage& page, Item* type, adt::SetOfInt* set);
    // A new mark event for the units that ended on the date.
    static void createForDate(EditEventPage& page, Item* type, const fabrication::DateValue& date);

    void fillNewFromEnrolment() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    // A date held for the opener: the day the units ended on, null for none.
    class GivenDate : public fabrication::Query {
    public:
        GivenDate();
        ~GivenDate() override;
        fabrication::DateValue date;
    };

    GivenDate given;
    com::Retained<adt::SetOfInt> givenSet;
    ModuleRows moduleRows;
    UnitRows unitOfStudyRows;
    UnitOfStudyGrid unitGrid;
};

// ---- Views --------------------------------------------------------------------------------------

class ViewEventDelegate_vetFeeHelpIn : public ViewEventDelegate {
public:
    class InEvent : public EditEventDelegate_vetFeeHelpCan::InEvent {};
    // Each unit row of the view page's unit query joined to its amounts.
    class InUnitsOfStudy : public fabrication::ReverseValue {
    public:
        explicit InUnitsOfStudy(fabrication::ValueContainer& units);
        ~InUnitsOfStudy() override;
        fabrication::BooleanValue creditTransfer;
        fabrication::MoneyValue tuitionFee;
        fabrication::MoneyValue upfrontPayment;
        fabrication::MoneyValue loan;
        fabrication::MoneyValue loanFee;
        fabrication::MoneyValue debt;
    };

    ViewEventDelegate_vetFeeHelpIn(ViewEventPage& page, Item* type);
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeUnitOfStudyColumnTitles(fabrication::GridWriter& writer) override;
    void writeUnitOfStudyCells(fabrication::GridWriter& writer) override;
    void afterUnitOfStudyRows(fabrication::GridWriter& writer) override;

    InEvent inEvent;
    InUnitsOfStudy units;
};

class ViewEventDelegate_vetFeeHelpCan : public ViewEventDelegate {
public:
    class CanEvent : public fabrication::Query {
    public:
        CanEvent();
        ~CanEvent() override;
        fabrication::ReferValue event;
        fabrication::ReferValue in;
    };

    ViewEventDelegate_vetFeeHelpCan(ViewEventPage& page, Item* type);
    static void create(ViewEventPage& page, Item* type);
    // "HEPCAT" with "Export", then the linked invoice notice and its units with totals.
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The HEPCAT CAN export of this notice ("ExportHepcatCanPage" by name: the enrolment's
    // number, this event's identity as the object).
    void exportClicked(qv::Link* link);

    CanEvent canEvent;
    EditEventDelegate_vetFeeHelpCan::InEvent inEvent;
    EditEventDelegate_vetFeeHelpCan::InUnitOfStudyGrid grid;
};

class ViewEventDelegate_vetFeeHelpLink : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

class ViewEventDelegate_vetFeeHelpMark : public ViewEventDelegate {
public:
    using ViewEventDelegate::ViewEventDelegate;
    static void create(ViewEventPage& page, Item* type);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
};

// The four kinds in the event editor's and the event view's tables (registerEventsPages does it).
void registerVetFeeHelpEvents();
