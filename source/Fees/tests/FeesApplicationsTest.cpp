// Two applications one after the other in one process, as the cases of one test program run: what
// the fee pages keep for an application (the lists' descriptors over its schema, the fee views'
// tables, the pages and delegates registered for it) is each application's own. The second
// application once met the first one's descriptors, pointing into a schema gone with it.
#include <gtest/gtest.h>

#include <memory>

#include "Application/PageFactories.h"
#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventReceivePayment.h"
#include "Fees/FeesPages.h"
#include "Fees/SearchInvoicesPage.h"
#include "Fees/ViewEventFees.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"

namespace feesapplicationstest {

class FeesApplications : public viewtest::ViewDesk {
protected:
    // The application ends and a new one starts over a schema of its own.
    void startAgain()
    {
        application.reset();
        application = std::make_unique<viewtest::ViewApplication>();
        com::AutoreleaseScope scope;
        application->initialize();
        viewtest::grantRights(*application);
    }
};

TEST_F(FeesApplications, EachApplicationHasItsOwnDescriptorsTablesAndRegistrations)
{
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE("application " + std::to_string(life));
        EXPECT_FALSE(PageFactories::has(SearchInvoicesPage::FactoryName)) << "nothing registered yet";
        EXPECT_FALSE(ViewEventDelegate::hasOwnFactory(CHOICE(EventType, invoice)));
        EXPECT_FALSE(EditEventDelegate::factoryFor(CHOICE(EventType, invoice)));
        registerFeesPages();
        EXPECT_TRUE(PageFactories::has(SearchInvoicesPage::FactoryName));
        EXPECT_TRUE(ViewEventDelegate::hasOwnFactory(CHOICE(EventType, invoice)));
        EXPECT_TRUE(EditEventDelegate::factoryFor(CHOICE(EventType, invoice)));

        // The descriptors and views stand on this application's schema.
        EXPECT_EQ(schema::table::PaymentMethod, PaymentMethod::instance()->table());
        EXPECT_EQ("ViewSimpleTypePage.PaymentMethod", PaymentMethod::instance()->pageName("ViewSimpleTypePage"));
        EXPECT_EQ(schema::table::OtherFee, OtherFee::instance()->table());
        EXPECT_EQ("ViewSimpleTypePage.OtherFee", OtherFee::instance()->pageName("ViewSimpleTypePage"));
        EXPECT_EQ(schema::table::Invoice, invoiceViewLocal().feeTable());
        EXPECT_EQ(schema::table::StatementOfFees, statementOfFeesViewLocal().feeTable());
        EXPECT_STREQ("InvoiceModule", invoiceViewLocal().moduleTable()->name()->text());
        if (life == 1)
            startAgain();
    }
}

}  // namespace feesapplicationstest
