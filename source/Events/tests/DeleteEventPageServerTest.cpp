// The delete event page on MariaDB and PostgreSQL: what it shows of an event (the enrolment's
// lines, the type, the date, the invoice number or placement, the subject and the module rows);
// a placement commencement taking its Placement row with it, and a refusal there keeping both; a
// bulk member shown as "Bulk %s" and never deleted; and "Confirm Delete" by the drop right of the
// event's type, a delete past it refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/DeleteEventPage.h"
#include "Events/EventsPages.h"
#include "EventsTestSupport.h"
#include "FailureText.h"
#include "PageTextSupport.h"
#include "ViewEventTestSupport.h"

using namespace vieweventtest;

namespace deleteeventpagetest {

using Lines = std::vector<std::string>;

class DeleteEventPageServer : public ViewEventServerTest {
protected:
    void SetUp() override
    {
        ViewEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The page by name is the real one here.
        PageFactories::remove(DeleteEventPage::FactoryName);
        registerEventsPages();
        employer = insert(schema::table::Employer, {{"name", "'Acme Pty Ltd'"}});
    }
    void TearDown() override
    {
        deleting.clear();
        ViewEventServerTest::TearDown();
    }

    DeleteEventPage& open(int event)
    {
        PageArguments arguments;
        arguments.number = event;
        deleting = dynamic_cast<DeleteEventPage*>(PageFactories::makePage(DeleteEventPage::FactoryName, arguments));
        show(deleting);
        return *deleting;
    }
    std::string confirmState() { return fieldState(deleting->makeActionMenu(), "Confirm Delete"); }
    // A placement of enrolment 1 at the employer, each on a day of its own.
    int placement()
    {
        ++_placements;
        return insert(schema::table::Placement,
                      {{"enrolment", "1"},
                       {"at", std::to_string(employer)},
                       {"commencementDate", "'2025-03-0" + std::to_string(_placements) + "'"}});
    }
    std::string count(const std::string& table, int identity)
    {
        return single("select count(*) from [" + table + "] where [_identity] = " + std::to_string(identity));
    }
    std::string body() const
    {
        std::string all;
        for (const std::string& line : document())
            all += line + "\n";
        return all;
    }

    int employer = 0;
    com::Retained<DeleteEventPage> deleting;

private:
    int _placements = 0;
};

// What the question shows: the enrolment, the type, date, invoice number and subject; the module
// rows of the event only, under their heading; and an event without module rows.
TEST_P(DeleteEventPageServer, TheQuestionShowsTheEventAndItsModuleRows)
{
    const int invoice = addEvent(CHOICE(EventType, invoice), {{"subject", "'Term fees'"}});
    const int part = insert(schema::table::Invoice, {{"event", std::to_string(invoice)}});
    insert(schema::table::InvoiceNumber, {{"invoice", std::to_string(part)}, {"number", "'INV0042'"}});
    const int module = insert(schema::table::Module, {{"identifier", "'BSB101'"}, {"name", "'Accounts'"}});
    const int enrolled = insert(schema::table::ModuleEnrolment,
                                {{"enrolment", "1"},
                                 {"module", std::to_string(module)},
                                 {"uuid", "'u1'"},
                                 {"status", item(CHOICE(ModuleEnrolmentStatus, training))}});
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(invoice)},
            {"moduleEnrolment", std::to_string(enrolled)},
            {"type", item(CHOICE(ModuleEventType, referenced))}});
    const int elsewhere = addEvent(CHOICE(EventType, comment));
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(elsewhere)},
            {"moduleEnrolment", std::to_string(enrolled)},
            {"type", item(CHOICE(ModuleEventType, referenced))}});
    open(invoice);
    const std::string shown = body();
    for (const char* expected : {"Citizen, Jane", "BSB30120", "Invoice", "04/03/2025", "INV0042", "Term fees"})
        EXPECT_NE(std::string::npos, shown.find(expected)) << expected << "\n" << shown;
    const Lines rows = viewtest::gridRows(deleting->moduleGrid.grid());
    ASSERT_EQ(2u, rows.size()) << (rows.empty() ? "" : rows[0]);
    EXPECT_NE(std::string::npos, rows[1].find("BSB101")) << rows[1];
    EXPECT_EQ("Confirm Delete", confirmState());

    open(addEvent(CHOICE(EventType, comment)));
    EXPECT_EQ(1u, viewtest::gridRows(deleting->moduleGrid.grid()).size());
}

// Deleting a placement commencement deletes its Placement; the other placement events leave it.
TEST_P(DeleteEventPageServer, APlacementCommencementTakesItsPlacement)
{
    struct Case {
        framework::ModelOfChoiceItem* type;
        const char* placementLeft;
    } const cases[] = {
        {CHOICE(EventType, placementCommencement), "0"},
        {CHOICE(EventType, placementComment), "1"},
        {CHOICE(EventType, placementCompletion), "1"},
    };
    for (const Case& each : cases) {
        const int at = placement();
        const int event = addEvent(each.type, {{"placement", std::to_string(at)}});
        DeleteEventPage& shown = open(event);
        if (each.type == CHOICE(EventType, placementCommencement)) {
            EXPECT_NE(std::string::npos, body().find("Acme Pty Ltd")) << body();
        }
        shown.confirmDelete();
        pump();
        EXPECT_EQ("0", count("Event", event)) << each.type->name()->text();
        EXPECT_EQ(each.placementLeft, count("Placement", at)) << each.type->name()->text();
    }
}

// Another event still of the placement: the placement cannot go, so the event stays too, and the
// page turns to its in-use view.
TEST_P(DeleteEventPageServer, ARefusedPlacementKeepsTheEventToo)
{
    const int at = placement();
    const int commencement = addEvent(CHOICE(EventType, placementCommencement), {{"placement", std::to_string(at)}});
    const int comment = addEvent(CHOICE(EventType, placementComment), {{"placement", std::to_string(at)}});
    DeleteEventPage& shown = open(commencement);
    shown.confirmDelete();
    pump();
    EXPECT_TRUE(shown.inUse());
    EXPECT_EQ("1", count("Event", commencement));
    EXPECT_EQ("1", count("Event", comment));
    EXPECT_EQ("1", count("Placement", at));
    EXPECT_EQ("-", confirmState());
}

// A row of a bulk event: "Bulk %s" as its heading, "Confirm Delete" greyed, and a confirmation
// asked for all the same deletes nothing.
TEST_P(DeleteEventPageServer, ABulkMemberCannotBeDeletedHere)
{
    const int bulk = insert(schema::table::BulkEvent, {{"type", item(CHOICE(EventType, comment))}});
    const int event = addEvent(CHOICE(EventType, comment), {{"bulk", std::to_string(bulk)}});
    DeleteEventPage& shown = open(event);
    EXPECT_NE(std::string::npos, body().find("Bulk Comment")) << body();
    EXPECT_EQ("(Confirm Delete)", confirmState());
    // Reached all the same, the delete is refused, saying why.
    EXPECT_EQ(0u, testing_support::failureText([&] {
                      shown.confirmDelete();
                  }).find("Not Available\n - Not available: Confirm Delete\n"));
    pump();
    EXPECT_EQ("1", count("Event", event));
}

// "Confirm Delete" follows the drop right of the event's own type; the other rights and other
// types' rights do not matter. Opened by name without the right or left open as the right went, the
// page refuses its own build, and a delete driven all the same is refused and deletes nothing.
TEST_P(DeleteEventPageServer, ConfirmDeleteFollowsTheDropRightOfTheType)
{
    struct Case {
        framework::ModelOfChoiceItem* denied;
        bool drop, edit;
        bool deniedWhileOpen;
        const char* state;
    } const cases[] = {
        // Refused, the page refuses its own build and writes no link.
        {CHOICE(EventType, comment), true, false, false, "-"},
        {CHOICE(EventType, comment), true, false, true, "-"},
        {CHOICE(EventType, comment), false, true, false, "Confirm Delete"},
        {CHOICE(EventType, invoice), true, false, false, "Confirm Delete"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.denied->name()->text()) + (each.drop ? " drop" : "") +
                     (each.deniedWhileOpen ? " while open" : ""));
        grantRights(*application);
        if (!each.deniedWhileOpen)
            denyEvent(each.denied, false, each.drop, each.edit, false);
        const int event = addEvent(CHOICE(EventType, comment));
        DeleteEventPage& shown = open(event);
        if (each.deniedWhileOpen) {
            denyEvent(each.denied, false, each.drop, each.edit, false);
            shown.refresh();
            pump();
        }
        EXPECT_EQ(each.state, confirmState());
        const bool allowed = std::string(each.state) == "Confirm Delete";
        EXPECT_EQ(allowed ? ""
                          : "Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to "
                            "delete Comment events.",
                  testing_support::failureText([&] { shown.confirmDelete(); }));
        pump();
        EXPECT_EQ(allowed ? "0" : "1", count("Event", event));
    }
}

ODBC_ON_BOTH_SERVERS(DeleteEventPageServer);

}  // namespace deleteeventpagetest
