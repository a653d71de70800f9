// The event view page on MariaDB and PostgreSQL: every event type opens with the enrolment's rows
// and then its delegate's part; the action menu by rights, bulk membership and document type; the
// print menus with their report contexts; the pages it opens by name with their arguments; the one
// select that loads an event, its joins counted against MariaDB's limit of 61 tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Events/EventsPages.h"
#include "FailureText.h"
#include "ViewEventTestSupport.h"
#include "ViewPage/ReportContext.h"
#include "odbc/odbcCommand.h"
#include "schema/Localize.h"

using namespace vieweventtest;

namespace vieweventpagetest {

using Lines = std::vector<std::string>;

const char* const EnrolmentRows =
    "Report To:|[Queensland]|Student:|S0001 [Citizen, Jane]|Course:|[BSB30120 Certificate III in Business]|"
    "Enrolment Date:|03/02/2025|";

class ViewEventPageServer : public ViewEventServerTest {};

// Every type on its delegate: the enrolment's rows, then the heading (the type's title) and the
// date, which is all the generic delegate writes.
TEST_P(ViewEventPageServer, EveryTypeOpensWithTheEnrolmentRowsThenItsDelegatesPart)
{
    std::vector<framework::ModelOfChoiceItem*> types;
    framework::ModelOfChoice::Items::Iterate walk(schema::EventType_);
    while (framework::ModelOfChoiceItem* type = walk.next())
        types.push_back(type);
    ASSERT_EQ(41u, types.size());
    std::string sql;
    for (size_t at = 0; at < types.size(); ++at)
        sql += insertSql(schema::table::Event,
                         {{"_identity", std::to_string(100 + at)},
                          {"type", item(types[at])},
                          {"enrolment", "1"},
                          {"date", "'2025-03-04'"},
                          {"subject", "'Not shown'"}});
    other(sql);
    for (size_t at = 0; at < types.size(); ++at) {
        view(100 + at);
        const std::string title = framework::localize(types[at]->title()).text();
        EXPECT_EQ(Lines{std::string(EnrolmentRows) + title + "|Date:|04/03/2025"}, body()) << title;
    }
    // A delegate of its own takes the part after the enrolment rows.
    useTestDelegate(CHOICE(EventType, comment),
                    [](TestDelegate& delegate, fabrication::SectWriter&, fabrication::FormWriter& form) {
                        form.writeHeading(com::String("Own part"));
                    });
    page.clear();
    view(100 + (std::find(types.begin(), types.end(), CHOICE(EventType, comment)) - types.begin()));
    EXPECT_EQ(Lines{std::string(EnrolmentRows) + "Own part"}, body());
}

// The table of delegates: the types the event subsystem leaves on the generic delegate. A module
// that brings a type's view delegate registers it at the program's start and takes the type off
// this list: the four fee types are the Fees module's (its view tests check the table with both
// registered), and attendance, employerComment, internalTransfer and licenceReminderSent stay
// generic.
TEST_P(ViewEventPageServer, TheTypesStillOnTheGenericDelegate)
{
    registerEventsPages();
    const std::vector<std::string> generic = genericViewTypes();
    const std::vector<std::string> expected = {
        "attendance",          "employerComment", "internalTransfer", "invoice",
        "licenceReminderSent", "receivePayment",  "statementOfFees",  "studentContributionFee",
    };
    EXPECT_EQ(expected, generic);
    for (framework::ModelOfChoiceItem* always :
         {CHOICE(EventType, attendance), CHOICE(EventType, employerComment), CHOICE(EventType, internalTransfer),
          CHOICE(EventType, licenceReminderSent)})
        EXPECT_EQ(&ViewEventDelegate_generic::create, ViewEventDelegate::factoryFor(always));
}

struct MenuCase {
    const char* name;
    framework::ModelOfChoiceItem** type;
    bool bulk;
    // Denied: add, delete, edit, view.
    bool denied[4];
    std::vector<std::pair<std::string, std::string>> links;
};

TEST_P(ViewEventPageServer, TheActionMenuFollowsBulkMembershipRightsAndDocumentType)
{
    const int bulk = insert(schema::table::BulkEvent, {{"type", item(CHOICE(EventType, training))}});
    const MenuCase cases[] = {
        {"own event",
         &CHOICE(EventType, comment),
         false,
         {false, false, false, false},
         {{"Edit Event", "Edit Event"}, {"Delete Event", "Delete Event"}, {"View Bulk Event", "-"}}},
        {"own event, no edit or delete",
         &CHOICE(EventType, comment),
         false,
         {false, true, true, false},
         {{"Edit Event", "(Edit Event)"}, {"Delete Event", "(Delete Event)"}}},
        {"bulk member",
         &CHOICE(EventType, training),
         true,
         {false, false, false, false},
         {{"Edit Event", "-"},
          {"Delete Event", "-"},
          {"View Bulk Event", "View Bulk Event"},
          {"Edit Bulk Event", "Edit Bulk Event"},
          {"Delete Bulk Event", "Delete Bulk Event"}}},
        // Viewing the bulk event follows the edit right, even with the view right granted.
        {"bulk member, no edit",
         &CHOICE(EventType, training),
         true,
         {false, false, true, false},
         {{"View Bulk Event", "(View Bulk Event)"},
          {"Edit Bulk Event", "(Edit Bulk Event)"},
          {"Delete Bulk Event", "Delete Bulk Event"}}},
        {"certificate",
         &CHOICE(EventType, certificate),
         false,
         {false, false, false, false},
         {{"Print Certificate", "Print Certificate"}, {"Print Letter", "-"}}},
        {"certificate, no view",
         &CHOICE(EventType, certificate),
         false,
         {false, false, false, true},
         {{"Print Certificate", "(Print Certificate)"}}},
        {"invoice", &CHOICE(EventType, invoice), false, {}, {{"Print Invoice", "-"}, {"Print Certificate", "-"}}},
    };
    // Each document type prints its own document only.
    for (framework::ModelOfChoiceItem* document :
         {CHOICE(EventType, academicTranscript), CHOICE(EventType, certificate), CHOICE(EventType, letter),
          CHOICE(EventType, statementOfAttainment), CHOICE(EventType, statementOfAttendance),
          CHOICE(EventType, statementOfParticipation)}) {
        view(addEvent(document));
        const std::string own = std::string("Print ") + framework::localize(document->title()).text();
        EXPECT_EQ(own, actionState(own));
        for (framework::ModelOfChoiceItem* other : {CHOICE(EventType, academicTranscript), CHOICE(EventType, letter)})
            if (other != document) {
                EXPECT_EQ("-", actionState(std::string("Print ") + framework::localize(other->title()).text())) << own;
            }
    }
    for (const MenuCase& each : cases) {
        denyEvent(*each.type, each.denied[0], each.denied[1], each.denied[2], each.denied[3]);
        const int event =
            addEvent(*each.type,
                     each.bulk ? std::vector<std::pair<std::string, std::string>>{{"bulk", std::to_string(bulk)}}
                               : std::vector<std::pair<std::string, std::string>>{});
        view(event);
        for (const auto& [text, state] : each.links)
            EXPECT_EQ(state, actionState(text)) << each.name << ": " << text;
    }
}

// Each link opens its page by name with the identity it needs; a page opened with a context
// object writes no action links at all.
TEST_P(ViewEventPageServer, TheLinksOpenTheirPagesByNameAndAContextLeavesThemOut)
{
    const int bulk = insert(schema::table::BulkEvent, {{"type", item(CHOICE(EventType, certificate))}});
    const int own = addEvent(CHOICE(EventType, certificate));
    const int member = addEvent(CHOICE(EventType, certificate), {{"bulk", std::to_string(bulk)}});
    view(own);
    for (const char* text : {"Edit Event", "Delete Event", "Print Certificate"})
        click(text);
    view(member);
    for (const char* text : {"View Bulk Event", "Edit Bulk Event", "Delete Bulk Event"})
        click(text);
    std::vector<std::string> opened;
    for (const Caught& each : caught)
        opened.push_back(each.name + " " + std::to_string(each.number) + " " + each.text);
    const std::string ownText = std::to_string(own);
    const std::string bulkText = std::to_string(bulk);
    EXPECT_EQ(
        (std::vector<std::string>{"EditEventPage " + ownText + " ", "DeleteEventPage " + ownText + " ",
                                  "ExecuteParchmentRulePage " + ownText + " Certificate", "ExecuteReportPage 0 ",
                                  "ExecuteReportPage 0 ", "ExecuteReportPage 0 ", "BulkEventViewPage " + bulkText + " ",
                                  "BulkEventEditPage " + bulkText + " ", "BulkEventDeletePage " + bulkText + " "}),
        opened);

    // The three report print menus, each carrying its context to the report run page.
    view(own);
    qv::Menu* menu = page->makeActionMenu();
    struct Print {
        const char* link;
        const char* context;
        framework::ModelOfChoiceItem* kind;
        int identity;
    };
    for (const Print& print :
         {Print{"Print Event", "Event", CHOICE(EventType, certificate), own},
          Print{"Print Enrolment", "Enrolment", nullptr, 1}, Print{"Print Student", "Student", nullptr, 1}}) {
        qv::Link* link = shelltest::findLink(menu, print.link);
        ASSERT_NE(nullptr, link) << print.link;
        auto* context = dynamic_cast<ReportContext*>(link->parameterObject());
        ASSERT_NE(nullptr, context) << print.link;
        EXPECT_EQ(print.context, std::string(context->contextName().text()));
        EXPECT_EQ(print.kind, context->kind()) << print.link;
        EXPECT_EQ(print.identity, context->identity()) << print.link;
    }

    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    view(own, context.get());
    EXPECT_EQ(nullptr, page->makeActionMenu());
}

// The enrolment's rows link to the body it reports to, its student and its course, each greyed
// without the right to view its rows (the training organisation's for the body) and asking it
// again at the click: a page drawn while the user had it is refused in the link's name, and opens
// nothing.
TEST_P(ViewEventPageServer, TheEnrolmentRowsLinksFollowTheRightToViewTheirRows)
{
    const int event = addEvent(CHOICE(EventType, attendance));
    view(event);
    const struct {
        framework::ModelOfChoiceItem* entry;
        const char* link;
        const char* refusal;
    } cases[] = {
        {CHOICE(Entry, trainingOrganisation), "Queensland",
         "View Report To\nYour Roles do not give the right to view RTOs."},
        {CHOICE(Entry, student), "Citizen, Jane", "View Student\nYour Roles do not give the right to view Students."},
        {CHOICE(Entry, course), "BSB30120 Certificate III in Business",
         "View Course\nYour Roles do not give the right to view Courses."},
    };
    auto deny = [&](framework::ModelOfChoiceItem* entry) {
        PermissionTables::Rows rows;
        if (entry != nullptr)
            rows.entry.push_back({entry, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.link);
        view(event);
        com::Retained<qv::Link> drawn = findLink(each.link);
        ASSERT_NE(nullptr, drawn.get()) << ::testing::PrintToString(body());
        deny(each.entry);
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + each.refusal,
                  testing_support::failureText([&] { drawn->click(); }));
        pump();
        EXPECT_TRUE(caught.empty());
        EXPECT_EQ(page.get(), fore());
        page->refresh();
        pump();
        EXPECT_EQ(nullptr, findLink(each.link)) << ::testing::PrintToString(body());
        const std::string first = body().at(0);
        EXPECT_NE(std::string::npos, first.find(each.link)) << first;
        deny(nullptr);
    }
    for (const auto& each : cases) {
        view(event);
        click(each.link);
    }
    std::vector<std::string> opened;
    for (const Caught& each : caught)
        opened.push_back(each.name + " " + std::to_string(each.number));
    EXPECT_EQ((std::vector<std::string>{"ViewReportToPage 1", "ViewStudentPage 1", "ViewCoursePage 1"}), opened);
}

// The page registered under its name opens the event given, with the opener's context.
TEST_P(ViewEventPageServer, TheProgramOpensThePageByName)
{
    registerEventsPages();
    // A type that keeps the generic delegate, which writes the heading and the date alone.
    const int event = addEvent(CHOICE(EventType, attendance));
    PageArguments arguments;
    arguments.number = event;
    com::Retained<qv::Page> made = PageFactories::makePage("ViewEventPage", arguments);
    auto* opened = dynamic_cast<ViewEventPage*>(made.get());
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(event, opened->eventIdentity()->identity());
    show(opened);
    EXPECT_EQ(std::string(EnrolmentRows) + framework::localize(CHOICE(EventType, attendance)->title()).text() +
                  "|Date:|04/03/2025",
              body().at(0));
}

// The one select of an event joins a table for each row it reads; MariaDB refuses more than 61.
TEST_P(ViewEventPageServer, TheEventLoadsInOneSelectWellUnderTheJoinLimit)
{
    static std::vector<std::string> statements;
    statements.clear();
    const int event = addEvent(CHOICE(EventType, letter));
    odbc::Command::setStatementHook([](const char* sql) { statements.emplace_back(sql); });
    {
        ViewEventQuery query;
        query.load(event);
    }
    odbc::Command::setStatementHook(nullptr);
    ASSERT_EQ(1u, statements.size());
    const std::string& sql = statements.front();
    size_t joins = 0;
    for (size_t at = sql.find(" join "); at != std::string::npos; at = sql.find(" join ", at + 1))
        ++joins;
    std::printf("ViewEventQuery: %zu joins, %zu tables\n", joins, joins + 1);
    EXPECT_LT(joins + 1, 61u);
    EXPECT_GE(joins, 12u);
}

ODBC_ON_BOTH_SERVERS(ViewEventPageServer);

}  // namespace vieweventpagetest
