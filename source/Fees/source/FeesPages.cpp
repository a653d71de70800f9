#include "Fees/FeesPages.h"

#include "Application/PageFactories.h"
#include "Fees/DueToInvoicePage.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventInvoice.h"
#include "Fees/EditEventReceivePayment.h"
#include "Fees/EditEventStudentContributionFee.h"
#include "Fees/SearchInvoicesPage.h"
#include "Fees/ViewEventFees.h"
#include "Lookups/SimpleTypePages.h"
#include "definition/schemaHandles.h"
#include "values/varVariable.h"

void registerFeesPages()
{
    registerSimpleTypePages<OtherFee>("OtherFee");
    registerSimpleTypePages<PaymentMethod>("PaymentMethod");
    // The adapters and their captions, before any page reads them.
    invoiceFeesLocal();
    statementOfFeesLocal();
    EditEventDelegate::registerFactory(CHOICE(EventType, invoice), &EditEventDelegate_invoice::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, statementOfFees), &EditEventDelegate_statementOfFees::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, studentContributionFee),
                                       &EditEventDelegate_studentContributionFee::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, receivePayment), &EditEventDelegate_receivePayment::create);
    // The enrolment's identity: a new invoice of its assessed modules not yet invoiced.
    PageFactories::addPage("EditEventPage.createInvoiceFor", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return EditEventDelegate_invoice::createInvoiceFor(nullptr, var::Identity::create(given.number));
    });
    // The enrolment's identity and the invoice event's: a new payment that pays that invoice.
    PageFactories::addPage("EditEventPage.openReceivePayment", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        auto* invoice = dynamic_cast<var::Identity*>(given.object);
        return EditEventDelegate_receivePayment::openReceivePayment(var::Identity::create(given.number), invoice);
    });
    // The fee events' view delegates, their Locals bound first.
    registerFeeViews();
    PageFactories::addPage(SearchInvoicesPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return SearchInvoicesPage::create(); });
    PageFactories::addPage(DueToInvoicePage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return DueToInvoicePage::create(); });
}
