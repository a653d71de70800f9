// The way back from adding what a page lacked, as a person walks it in the program: a payment
// received for an enrolment's invoice before any payment method exists says so beside its
// "Method" with a link to Payment Methods; there "Cash" is added, and back on the payment by
// "Where am I" the method is offered and the payment saves with it and with the comment typed
// before the link was followed.
#include <gtest/gtest.h>

#include <string>

#include "ProgramWalk.h"

namespace {

// The invoices tab of the enrolment's page; "Receive Payment" of its invoice's menu; the payment's
// comment, the link beside its method; "Add a Payment Method" of the methods' list; the payment's
// line of "Where am I".
constexpr int InvoicesX = 731, InvoicesY = 213, ReceiveX = 74, ReceiveY = 376;
constexpr int CommentX = 600, CommentY = 400, ManageX = 874, ManageY = 283;
constexpr int AddMethodX = 93, AddMethodY = 367, WhereX = 54, WhereY = 180;

class WayBackWalk : public program_walk::ProgramWalk {
protected:
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
};

TEST_F(WayBackWalk, BackFromPaymentMethodsThePaymentOffersTheMethodAddedAndSaves)
{
    makeAlicesDatabase([&] {
        // Rows the pages would make; the columns the walk does not read keep their defaults.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB40120', '4253423430313230', 'Certificate IV in Business');" +
            oneEnrolmentSql("BSB40120") +
            "insert into Event (_ordinal, _created, _modified, enrolment, type, date, subject) values (1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select max(_identity) from Enrolment), (select _identity from "
            "EventType where name = 'invoice'), '2024-03-04', 'Tuition');"
            "insert into Invoice (_identity, event, total) select max(_identity), max(_identity), 15000 from Event;");
        ASSERT_EQ("0\n", sql("select count(*) from PaymentMethod"));
    });
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    pause(1000);
    ASSERT_TRUE(openTheCoursesEnrolment(homeWindow, 369, "BSB40120")) << titleOf(homeWindow);
    // The invoices tab, its one invoice chosen: "Receive Payment".
    click(homeWindow, InvoicesX, InvoicesY);
    pause(1000);
    ASSERT_EQ("Vanto - Add Event", clickForTitle(homeWindow, ReceiveX, ReceiveY, "Add Event", 20));
    pause(500);
    // A comment typed, its memo keeping the focus as the link is followed.
    fill(homeWindow, CommentX, CommentY, "Paid at the desk");
    ASSERT_EQ("Vanto - Payment Methods", clickForTitle(homeWindow, ManageX, ManageY, "Payment Methods", 20));
    pause(500);
    ASSERT_EQ("Vanto - Add Payment Method",
              clickForTitle(homeWindow, AddMethodX, AddMethodY, "Add Payment Method", 20));
    pause(500);
    type("Cash");
    key({"ctrl+s"});
    ASSERT_EQ("Vanto - Payment Methods", waitForTitle(homeWindow, "Payment Methods", 20));
    pause(500);
    // Back by "Where am I": the method just added is chosen, and the save goes through.
    ASSERT_EQ("Vanto - Add Event", clickForTitle(homeWindow, WhereX, WhereY, "Add Event", 20));
    pause(500);
    key({"ctrl+s"});
    EXPECT_EQ("Vanto - Enrolment", waitForTitle(homeWindow, "Enrolment", 20));
    EXPECT_EQ("15000\tCash\tPaid at the desk\t15000\n",
              sql("select r.total, m.name, e.comment, i.amount from ReceivePayment r join PaymentMethod m on "
                  "m._identity = r.method join Event e on e._identity = r.event join ReceivePaymentInstallment i "
                  "on i.receivePayment = r._identity"));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
