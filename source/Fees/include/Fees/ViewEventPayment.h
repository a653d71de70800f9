// The payment received and the student contribution fee on the event view page. The payment
// shows its receipt number, its method and the instalments it paid, one line per invoice with the
// invoice's date and number and the amount paid against it, in a grid that offers no action; its
// own total is read but not shown. The contribution fee shows each module line's contribution fee
// and scheduled hours in the page's module grid.
//
// Each delegate is made by its factory on the page's first build (registerFeeViews,
// ViewEventFees.h) and kept by the page; the payment row is loaded afresh at every build. GUI
// thread only.
#pragma once

#include "Events/ViewEventDelegate.h"
#include "Events/ViewEventPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

namespace qv {
class Link;
}

class ViewEventDelegate_receivePayment : public ViewEventDelegate {
public:
    // The payment row of the event with its method and receipt number.
    class ReceivePaymentQuery : public fabrication::Query {
    public:
        ReceivePaymentQuery();
        ~ReceivePaymentQuery() override;

        fabrication::ReferValue event;
        PaymentMethodRefer method;
        fabrication::ReverseValue receiptNumber;
        fabrication::IdentifierValue number;
        fabrication::MoneyValue total;
    };

    // The instalments of one payment, by the date of the invoice they pay, then its number.
    class InstallmentQuery : public fabrication::Query {
    public:
        InstallmentQuery();
        ~InstallmentQuery() override;

        fabrication::MoneyValue amount;
        fabrication::ReferValue invoice;
        fabrication::ReferValue invoiceEvent;
        fabrication::DateValue date;
        fabrication::ReverseValue invoiceNumber;
        fabrication::IdentifierValue number;
        fabrication::ReferValue receivePayment;
        fabrication::Sort byDate;

    private:
        fabrication::SortBy _dateTerm;
        fabrication::SortBy _numberTerm;
    };

    // The instalment lines: no right is granted and no link written.
    class InstallmentGrid : public fabrication::SimpleGridEntry {
    public:
        explicit InstallmentGrid(ViewEventPage& page);
        void writeLinks(fabrication::MenuWriter&, const fabrication::GridLinkRights&, bool, int) override {}

        InstallmentQuery query;
    };

    static void create(ViewEventPage& page, Item* type);
    ViewEventDelegate_receivePayment(ViewEventPage& page, Item* type);

    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // "Receipt #" with the number, or "Not numbered" while numbers are off and it has none; then
    // the method as a link to its view page.
    virtual void writeNumber(fabrication::FormWriter& form);

    ReceivePaymentQuery& paymentQuery() { return _payment; }
    InstallmentGrid& installments() { return _installments; }

private:
    void viewMethod(qv::Link* link);

    ReceivePaymentQuery _payment;
    InstallmentGrid _installments;
};

class ViewEventDelegate_studentContributionFee : public ViewEventDelegate {
public:
    static void create(ViewEventPage& page, Item* type);
    ViewEventDelegate_studentContributionFee(ViewEventPage& page, Item* type);

    // "{ModuleEvent.studentContributionFee}" and "{ModuleEnrolment.scheduledHours}".
    void writeModuleColumnTitles(fabrication::GridWriter& writer) override;
    void writeModuleCells(fabrication::GridWriter& writer) override;
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

private:
    // Joined into the page's module query for as long as this delegate lives.
    fabrication::MoneyValue _fee;
};
