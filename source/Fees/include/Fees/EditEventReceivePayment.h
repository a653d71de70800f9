// Receiving a payment on the event editor: the total received, its method and receipt number, and
// one instalment row for each invoice of the enrolment that is still owed (or that this payment
// pays), ticked for the invoices this payment pays. A payment opened for one invoice ticks that
// invoice's row when the form is first written. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Events/EditEventDelegate.h"
#include "Events/EditEventPage.h"
#include "Shared/SimpleType.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "records/Query.h"
#include "records/SubQueryValue.h"

namespace var {
class Identity;
}

// The payment methods (cash, card...), a simple lookup list whose pages follow the user's event
// permission for invoices, as the other fees' do.
class PaymentMethod : public SimpleType {
public:
    static PaymentMethod* instance();

private:
    PaymentMethod();
};

class EditEventDelegate_receivePayment : public EditEventDelegate {
public:
    // The row of one instalment child: the tick is the child's included flag.
    class Installment : public fabrication::EntryRecord<EditEventPage> {
    public:
        Installment(EditEventPage& page, EventAlter::ReceivePayment::Installment& child);

        EventAlter::ReceivePayment::Installment& child() const { return _child; }
        EditEventDelegate_receivePayment* delegate() const;
        bool ticked() const { return _child.record().isPresent(); }
        // The amount of a ticked row may be empty only until the save checks it.
        bool allowsNull(fabrication::Entry* entry) override;
        // A ticked row's amount must be above 0.
        bool accepts(fabrication::Entry* entry) override;
        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
        // The amount field follows the tick; a tick turned on fills an empty amount, and an empty
        // total, with the outstanding amount.
        void tickChanged();

        fabrication::ExistEntry tick;
        fabrication::MoneyEntry amountEntry;
        // The invoice's outstanding amount once the row is written.
        std::int32_t defaultAmount = 0;
        // The invoice's event, once the row is written.
        std::int32_t invoiceEvent = 0;

    private:
        EventAlter::ReceivePayment::Installment& _child;
    };
    using InstallmentRows = fabrication::EntryRecords<EditEventPage, Installment, EventAlter::ReceivePayment,
                                                      EventAlter::ReceivePayment::Installment>;

    // The enrolment's invoices with what other payments paid of each, oldest first.
    class InvoiceQuery : public fabrication::Query {
    public:
        class PaidElsewhere : public fabrication::SubQuery {
        public:
            explicit PaidElsewhere(fabrication::ValueContainer& container);
            fabrication::MoneyValue amount;
            fabrication::ReferValue receivePayment;
        };
        InvoiceQuery();
        // The enrolment's invoices; the payment's own instalments (a payment with an identity)
        // count as not paid.
        void whereFor(std::int32_t enrolment, std::int32_t payment);
        // What is owed: the total less what was paid elsewhere, an empty amount counting 0.
        std::int32_t outstanding() const;
        std::int32_t paid() const;

        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::ReferValue enrolment;
        fabrication::ReverseValue number;
        fabrication::IdentifierValue numberText;
        fabrication::MoneyValue total;
        PaidElsewhere elsewhere;
        fabrication::MoneySumOf paidElsewhere;
        fabrication::Sort sort;
        fabrication::SortBy byDate;
        fabrication::SortBy byNumber;
    };

    class InstallmentGrid : public fabrication::GridEntry {
    public:
        InstallmentGrid(EditEventDelegate_receivePayment& delegate, InstallmentRows& rows);
        void writeSection(fabrication::SectWriter& writer);
        void writeGrid(fabrication::GridWriter& writer) override;

    private:
        EditEventDelegate_receivePayment& _delegate;
        InstallmentRows& _rows;
    };

    EditEventDelegate_receivePayment(EditEventPage& page, Item* type);
    ~EditEventDelegate_receivePayment() override;

    static void create(EditEventPage& page, Item* type);
    // The delegate of a new payment that pays the invoice of the given event.
    static void createForInvoice(EditEventPage& page, var::Identity* invoice);
    // A new payment of the enrolment bound to one of its invoices; autoreleased.
    static EditEventPage* openReceivePayment(var::Identity* enrolment, var::Identity* invoice);

    qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) override;
    // The number part included under "receiptNumbers", or while a number was typed.
    void afterStore() override;
    bool entryAllowsNull(fabrication::Entry* entry) override;
    bool validateEntry(fabrication::Entry* entry) override;
    // The payment part included; the total from the instalments.
    void afterLoad() override;
    // Some row ticked, and the ticked amounts make the total.
    bool canSave() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeReceiptFields(fabrication::FormWriter& form);

    std::vector<Installment*> rows() const;
    // The row of the child, made when it has none (assertion "child!=0" for a row of another class).
    Installment* rowFor(EventAlter::ReceivePayment::Installment& child);
    com::String numberText();
    // The total as typed, 0 when empty.
    std::int32_t totalOrZero() const;

    com::Retained<var::Identity> boundInvoice;
    fabrication::IdentifierEntry numberEntry;
    fabrication::ReferEntryAsOption methodEntry;
    fabrication::MoneyEntry totalEntry;
    InstallmentRows installmentRows;
    InstallmentGrid installmentGrid;
};
