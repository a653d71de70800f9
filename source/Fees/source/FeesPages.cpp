#include "Fees/FeesPages.h"

#include "Application/PageFactories.h"
#include "Fees/EditEventInvoice.h"
#include "Fees/EditEventStudentContributionFee.h"
#include "definition/schemaHandles.h"
#include "values/varVariable.h"

void registerFeesPages()
{
    // The adapters and their captions, before any page reads them.
    invoiceFeesLocal();
    statementOfFeesLocal();
    EditEventDelegate::registerFactory(CHOICE(EventType, invoice), &EditEventDelegate_invoice::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, statementOfFees), &EditEventDelegate_statementOfFees::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, studentContributionFee),
                                       &EditEventDelegate_studentContributionFee::create);
    // The enrolment's identity: a new invoice of its assessed modules not yet invoiced.
    PageFactories::addPage("EditEventPage.createInvoiceFor", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return EditEventDelegate_invoice::createInvoiceFor(nullptr, var::Identity::create(given.number));
    });
}
