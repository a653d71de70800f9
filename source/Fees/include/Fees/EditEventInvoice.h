// The two owners of the fee block on the event editor: the invoice and the statement of fees.
// Both keep their fees in their own tables (EditEventFees::Local), rebuild the credit transfer
// fee of a stored event from its rows, and fill a new event's module rows from the enrolment.
// The invoice adds its number, its reference and whether the employer is invoiced, each ruled by
// the organisation's policy, and a mode in which a new invoice takes the enrolment's assessed
// module enrolments that no invoice holds yet. GUI thread only.
#pragma once

#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventFees.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryRecord.h"
#include "entries/TextEntries.h"
#include "records/SubQueryValue.h"

namespace fabrication {
class EntryStart;
}

class EditEventDelegate_invoice : public EditEventFees {
public:
    class Module : public EditEventFees::Module {
    public:
        Module(EditEventPage& page, EventAlter::Module& record)
            : EditEventFees::Module(page, record, invoiceFeesLocal())
        {}
    };
    class OtherFee : public EditEventFees::OtherFee {
    public:
        OtherFee(EditEventPage& page, EventAlter::Invoice::OtherFee& child)
            : EditEventFees::OtherFee(page, child, child.amount, child.type)
        {}
    };
    using ModuleRows = fabrication::EntryRecords<EditEventPage, Module, EventAlter, EventAlter::Module>;
    using OtherFeeRows =
        fabrication::EntryRecords<EditEventPage, OtherFee, EventAlter::Invoice, EventAlter::Invoice::OtherFee>;

    // The enrolment's module enrolments that are assessed and on no invoice yet.
    class DueModules : public EventAlterModulesInit {
    public:
        // The module events of a module enrolment that belong to an invoice.
        class Invoiced : public fabrication::SubQuery {
        public:
            explicit Invoiced(fabrication::ValueContainer& moduleEnrolments);
            fabrication::ReferValue event;
            fabrication::ChoiceValue type;
        };
        DueModules();
        // The conditions for the event's enrolment.
        void whereDue(const EventAlter& record);

        Invoiced invoiced;
    };

    EditEventDelegate_invoice(EditEventPage& page, Item* type);

    // The factory of the event type.
    static void create(EditEventPage& page, Item* type);
    // The delegate of a new invoice that takes the due modules.
    static void installForDueModules(EditEventPage& page);
    // A new invoice of the enrolment in the due-modules mode; autoreleased.
    static EditEventPage* createInvoiceFor(var::Identity* identity, var::Identity* enrolment);
    static void startInvoiceFor(fabrication::EntryStart& start, var::Identity* enrolment);

    bool dueModulesMode() const { return _dueModulesMode; }

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The number part included, the reference and the instalment total set, before the save.
    void afterStore() override;
    // The number by "invoiceNumbers" (or while the numbering gives one); the reference by
    // "invoiceReferences", then only for an invoice to the employer.
    bool entryAllowsNull(fabrication::Entry* entry) override;
    // Under "invoiceNumbers" every invoice has its number part.
    void afterLoad() override;
    // The fee block's defaults; the student invoiced.
    void initNew() override;
    void initExisting() override;
    // The due modules in that mode; otherwise the fee modules, of the current year only where
    // SVTS compliance is on and the policy rates tuition each year.
    void fillNewFromEnrolment() override;
    // "Employer Invoiced?", the number (or "Not numbered") and the reference.
    void writeLeadingFields(fabrication::FormWriter& form) override;
    void addOtherFeeRow(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child) override;
    bool otherFeesFind(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child) override;

    void fillDueModules();
    // The number as typed, or as the record holds it before the field is made.
    com::String numberText();

    ModuleRows moduleRows;
    OtherFeeRows otherFeeRows;
    fabrication::IdentifierEntry numberEntry;
    fabrication::StringEntry referenceEntry;
    fabrication::BooleanEntry employerInvoicedEntry;

private:
    bool _dueModulesMode = false;
};

class EditEventDelegate_statementOfFees : public EditEventFees {
public:
    class Module : public EditEventFees::Module {
    public:
        Module(EditEventPage& page, EventAlter::Module& record)
            : EditEventFees::Module(page, record, statementOfFeesLocal())
        {}
    };
    class OtherFee : public EditEventFees::OtherFee {
    public:
        OtherFee(EditEventPage& page, EventAlter::StatementOfFees::OtherFee& child)
            : EditEventFees::OtherFee(page, child, child.amount, child.type)
        {}
    };
    using ModuleRows = fabrication::EntryRecords<EditEventPage, Module, EventAlter, EventAlter::Module>;
    using OtherFeeRows = fabrication::EntryRecords<EditEventPage, OtherFee, EventAlter::StatementOfFees,
                                                   EventAlter::StatementOfFees::OtherFee>;

    EditEventDelegate_statementOfFees(EditEventPage& page, Item* type);

    static void create(EditEventPage& page, Item* type);

    void initExisting() override;
    // Every fee module of the enrolment, never limited to the current year.
    void fillNewFromEnrolment() override;
    void addOtherFeeRow(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child) override;
    bool otherFeesFind(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child) override;

    ModuleRows moduleRows;
    OtherFeeRows otherFeeRows;
};
