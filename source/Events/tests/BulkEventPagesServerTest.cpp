// The bulk event search, view and delete pages on MariaDB and PostgreSQL: the search form over the
// two intake switches with its messages and the grid its criteria give; the view's module and
// student grids, its heading lines and links; the delete of a bulk event with its member events
// and their module events in one transaction (module enrolments following, a refusal leaving
// every row); the pages by name; and reference images of the search and a two-module view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "BulkEventTestSupport.h"
#include "Events/BulkEventPages.h"
#include "Events/BulkWorkshopPage.h"
#include "Events/EventsPages.h"
#include "FailureText.h"
#include "PageTextSupport.h"
#include "ToolkitTestSupport.h"
#include "ViewEventTestSupport.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "schema/Localize.h"

using namespace vieweventtest;

namespace bulkeventpagestest {

std::string local(const char* text) { return framework::localize(com::String(text)).text(); }

using bulkeventtest::has;
using bulkeventtest::joined;

// The bulk fixture's students and intakes, a folder of course 2, and module enrolments of both
// modules for each enrolment (identity 10 + 10 * module + enrolment). Bulk events: 10 for intake 1
// (training, trained), 11 for group 1 (training, assessed), 12 for neither (a contact).
class BulkEventPagesServer : public bulkeventtest::BulkEventServerTest {
protected:
    void SetUp() override
    {
        BulkEventServerTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : caughtNames)
            PageFactories::remove(name);
        registerEventsPages();
        addStudentsAndIntakes();
        insert(schema::table::CourseFolder, {{"_identity", "2"}, {"course", "2"}, {"name", "'Core'"}});
        for (int module = 1; module <= 2; ++module)
            for (int enrolment = 1; enrolment <= 3; ++enrolment)
                insert(schema::table::ModuleEnrolment,
                       {{"_identity", std::to_string(10 + 10 * module + enrolment)},
                        {"enrolment", std::to_string(enrolment)},
                        {"module", std::to_string(module)},
                        {"folder", enrolment == 3 ? "2" : "1"},
                        {"status", item(CHOICE(ModuleEnrolmentStatus, proposed))},
                        {"uuid", "'uuid-" + std::to_string(module) + "-" + std::to_string(enrolment) + "'"}});
        bulkEvent(10, {{"intake", "1"}, {"date", "'2025-03-01'"}, {"subject", "'Intake training'"}},
                  CHOICE(EventType, training), CHOICE(ModuleEventType, trained));
        bulkEvent(11, {{"intakeGroup", "1"}, {"date", "'2025-04-01'"}, {"subject", "'Group assessment'"}},
                  CHOICE(EventType, training), CHOICE(ModuleEventType, assessed));
        bulkEvent(12, {{"date", "'2025-05-01'"}, {"subject", "'Loose'"}}, CHOICE(EventType, contact), nullptr);
        // Fixed system times: the view's Details menu shows them in its reference image.
        other("update [BulkEvent] set [_created] = '2025-03-01 09:00:00', [_modified] = '2025-03-02 10:30:00'");
    }
    void TearDown() override
    {
        search.clear();
        viewed.clear();
        Policy::global().load(nullptr);
        BulkEventServerTest::TearDown();
    }

    void bulkEvent(int identity, std::vector<std::pair<std::string, std::string>> values,
                   framework::ModelOfChoiceItem* type, framework::ModelOfChoiceItem* moduleType)
    {
        values.emplace_back("_identity", std::to_string(identity));
        values.emplace_back("type", item(type));
        if (moduleType != nullptr)
            values.emplace_back("moduleType", item(moduleType));
        insert(schema::table::BulkEvent, std::move(values));
    }
    // A member event of the bulk event for the enrolment, with one module event per module
    // enrolment given (and its mark, 0 for none).
    int member(int bulk, int enrolment, std::vector<std::pair<int, int>> moduleEvents,
               framework::ModelOfChoiceItem* moduleType = CHOICE(ModuleEventType, assessed))
    {
        const int event = addEvent(CHOICE(EventType, training), {{"bulk", std::to_string(bulk)}}, enrolment);
        for (const auto& [moduleEnrolment, mark] : moduleEvents) {
            std::vector<std::pair<std::string, std::string>> values = {
                {"event", std::to_string(event)},
                {"moduleEnrolment", std::to_string(moduleEnrolment)},
                {"type", item(moduleType)}};
            if (mark != 0)
                values.emplace_back("mark", std::to_string(mark));
            insert(schema::table::ModuleEvent, values);
        }
        return event;
    }
    void policy(bool groups, bool intakes)
    {
        const std::string text = std::string("{\"intakeGroup\": ") + (groups ? "true" : "false") +
            ", \"intakeNotGroup\": " + (intakes ? "true" : "false") + "}";
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text.c_str()))->isObject(object)) << text;
        Policy::global().load(object);
    }
    BulkEventSearchPage& searching()
    {
        search = BulkEventSearchPage::create();
        show(search);
        return *search;
    }
    BulkEventViewPage& viewing(int bulk, fabrication::PageContext* context = nullptr)
    {
        viewed = BulkEventViewPage::create(var::Identity::create(bulk), context);
        show(viewed);
        return *viewed;
    }
    void rebuild(qv::Page& shown)
    {
        shown.refresh();
        pump();
    }
    std::string attention() const { return joined(menuLines()); }
    static std::string linkState(qv::Page& shown, const char* text)
    {
        return fieldState(shown.makeActionMenu(), local(text));
    }
    static void choose(fabrication::ReferValue& refer, int identity)
    {
        if (identity == 0)
            refer.setNull();
        else
            refer.loadReferred(identity);
    }

    com::Retained<BulkEventSearchPage> search;
    com::Retained<BulkEventViewPage> viewed;
};

// The form over the two switches: the entries each shows, the "or" between them, and the message
// an add link gives with no criterion (with the focus on the entry it names).
TEST_P(BulkEventPagesServer, SearchFormFollowsTheIntakeSwitches)
{
    struct Case {
        bool groups, intakes;
        std::vector<std::string> shown, absent;
        const char* message;
    };
    const std::vector<Case> cases = {
        {true, false, {"Intake Group:"}, {"Intake:", "Course:"}, "Must enter an {Search.intakeGroup}"},
        {false, true, {"Course:", "Intake:"}, {"Intake Group:", "or"}, BulkEventSearchPage::IntakeNeedsCourse},
        {true,
         true,
         {"Intake Group:", "or", "Course:", "Intake:"},
         {},
         "Must enter an {Search.intakeGroup} or {Search.intake}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.groups) + std::to_string(c.intakes));
        policy(c.groups, c.intakes);
        BulkEventSearchPage& searched = searching();
        const std::vector<std::string> lines = document();
        for (const std::string& line : c.shown)
            EXPECT_NE(
                std::find_if(lines.begin(), lines.end(), [&](const std::string& each) { return has(each, line); }),
                lines.end())
                << line << "\n"
                << joined(lines);
        for (const std::string& line : c.absent)
            EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << joined(lines);
        searched.grid.addAssessmentClicked();
        pump();
        EXPECT_EQ(fore(), &searched) << "no editor opens without a criterion";
        EXPECT_TRUE(has(attention(), local(c.message))) << attention();
        // The focus is on the entry the message names, which can take it.
        fabrication::EntryWithFocus& named =
            c.groups ? static_cast<fabrication::EntryWithFocus&>(searched.intakeGroupEntry) : searched.courseEntry;
        ASSERT_NE(nullptr, named.field());
        EXPECT_TRUE(named.field()->isEnabled());
        EXPECT_TRUE(named.field()->hasFocus());
        if (!c.groups) {
            // With its course given, the intake is what is missing, and takes the focus.
            searched.courseEntry.pickerReturned(1);
            pump();
            searched.grid.addAssessmentClicked();
            pump();
            EXPECT_TRUE(has(attention(), local("Must enter an {Search.intake}"))) << attention();
            EXPECT_FALSE(has(attention(), local(BulkEventSearchPage::IntakeNeedsCourse))) << attention();
            EXPECT_TRUE(searched.intakeEntry.field()->hasFocus());
        }
        searched.previousStep();
        pump();
    }
}

// The grid by criteria: none lists the bulk events with neither intake nor group; a group wins
// over an intake. The first column shows a training row's module event type, another row's type;
// typing a group greys the course entry and clearing it enables it again; the add links open the
// editor for the group when both are filled.
TEST_P(BulkEventPagesServer, SearchGridAndAddLinksFollowTheCriteria)
{
    policy(true, true);
    BulkEventSearchPage& searched = searching();
    auto rowsFor = [&](int group, int intake) {
        choose(searched.criteria.intakeGroup, group);
        choose(searched.criteria.intake, intake);
        searched.intakeGroupEntry.refresh();
        searched.intakeEntry.refresh();
        rebuild(searched);
        return joined(viewtest::gridRows(searched.grid.grid()));
    };
    const std::string contact = local(CHOICE(EventType, contact)->title().text());
    const std::string trained = local(CHOICE(ModuleEventType, trained)->title().text());
    const std::string assessed = local(CHOICE(ModuleEventType, assessed)->title().text());
    const std::string none = rowsFor(0, 0);
    EXPECT_TRUE(has(none, "Loose") && has(none, contact)) << none;
    EXPECT_FALSE(has(none, "Intake training") || has(none, "Group assessment")) << none;
    const std::string intake = rowsFor(0, 1);
    EXPECT_TRUE(has(intake, "Intake training") && has(intake, trained)) << intake;
    EXPECT_FALSE(has(intake, "Loose") || has(intake, "Group assessment")) << intake;
    const std::string both = rowsFor(1, 1);
    EXPECT_TRUE(has(both, "Group assessment") && has(both, assessed)) << both;
    EXPECT_FALSE(has(both, "Intake training")) << both;

    searched.intakeGroupEntry.editText().setString(com::String("G"));
    searched.intakeGroupEntry.textChanged();
    pump();
    ASSERT_NE(searched.courseEntry.field(), nullptr);
    EXPECT_FALSE(searched.courseEntry.field()->isEnabled());
    searched.intakeGroupEntry.editText().setString(com::String(""));
    searched.intakeGroupEntry.textChanged();
    pump();
    EXPECT_TRUE(searched.courseEntry.field()->isEnabled());

    rowsFor(1, 1);
    searched.grid.addTrainingClicked();
    pump();
    auto* editor = dynamic_cast<BulkEventEditPage*>(fore());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->bulkEvent().intakeGroup.identity(), 1);
    EXPECT_EQ(editor->moduleType(), CHOICE(ModuleEventType, trained));
    for (int round = 0; round < 6000 && !editor->loaded(); ++round) {
        pump();
        process.loop().wait(10);
    }
    editor->discard();
    pump();
}

// Delete: the bulk row and every member event with its module events go in one transaction, the
// module enrolments leave what the events made of them; a bulk event without members shows
// "No {Student|s}." and goes alone; a refusal at the last member leaves every row.
TEST_P(BulkEventPagesServer, DeleteTakesTheMembersInOneTransaction)
{
    const int first = member(11, 1, {{21, 1}, {31, 1}});
    const int second = member(11, 2, {{22, 2}});
    other("update [ModuleEnrolment] set [status] = " + item(CHOICE(ModuleEnrolmentStatus, assessed)) +
          ", [mark] = 1 where [_identity] in (21, 22, 31)");
    const std::string events = std::to_string(first) + ", " + std::to_string(second);
    auto counts = [&] {
        return rows("select (select count(*) from [BulkEvent] where [_identity] = 11), (select count(*) from [Event] "
                    "where [bulk] = 11), (select count(*) from [ModuleEvent] where [event] in (" +
                    events + "))")
            .at(0);
    };
    ASSERT_EQ(counts(), "1|2|3");

    // Without the drop right on training events the page refuses its own build, and a delete
    // driven all the same is refused, deleting nothing.
    denyEvent(CHOICE(EventType, training), false, true, false, false);
    com::Retained<BulkEventDeletePage> denied = BulkEventDeletePage::create(var::Identity::create(11));
    show(denied);
    EXPECT_TRUE(denied->buildRefused());
    EXPECT_EQ(linkState(*denied, "Confirm Delete"), "-");
    EXPECT_EQ("Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to delete "
              "Training events.",
              testing_support::failureText([&] { denied->confirmDelete(); }));
    pump();
    EXPECT_EQ(counts(), "1|2|3");
    denied->previousStep();
    pump();
    viewtest::grantRights(*application);

    // Another event sent about the second member: the database refuses its delete.
    const int sending = addEvent(CHOICE(EventType, sent), {}, 3);
    insert(schema::table::Sent, {{"event", std::to_string(sending)}, {"sent", std::to_string(second)}});
    com::Retained<BulkEventDeletePage> refused = BulkEventDeletePage::create(var::Identity::create(11));
    show(refused);
    const std::vector<std::string> students = viewtest::gridRows(refused->studentGrid.grid());
    ASSERT_EQ(students.size(), 3u) << joined(students);
    EXPECT_TRUE(has(students[1], "S0001") && has(students[1], "Citizen, Jane")) << students[1];
    EXPECT_TRUE(has(students[2], "S0002") && has(students[2], "Brown, Bob")) << students[2];
    refused->confirmDelete();
    pump();
    EXPECT_TRUE(refused->inUse());
    EXPECT_EQ(counts(), "1|2|3");
    EXPECT_EQ("3",
              single("select count(*) from [ModuleEnrolment] where [status] = " +
                     item(CHOICE(ModuleEnrolmentStatus, assessed))));
    refused->previousStep();
    pump();

    other("delete from [Sent]");
    com::Retained<BulkEventDeletePage> deleting = BulkEventDeletePage::create(var::Identity::create(11));
    show(deleting);
    const std::string form = joined(document());
    EXPECT_TRUE(has(form, "Group") && !has(form, "Intake 1")) << form;
    EXPECT_TRUE(has(form, "Bulk " + local(CHOICE(EventType, training)->title().text()))) << form;
    deleting->confirmDelete();
    pump();
    EXPECT_EQ(counts(), "0|0|0");
    EXPECT_EQ("0",
              single("select count(*) from [ModuleEnrolment] where [status] = " +
                     item(CHOICE(ModuleEnrolmentStatus, assessed))));
    EXPECT_EQ("0", single("select count(*) from [ModuleEnrolment] where [mark] is not null"));

    com::Retained<BulkEventDeletePage> lone = BulkEventDeletePage::create(var::Identity::create(10));
    show(lone);
    EXPECT_TRUE(has(joined(viewtest::gridRows(lone->studentGrid.grid())), local("No {Student|s}.")));
    const std::string before = single("select count(*) from [Event]");
    lone->confirmDelete();
    pump();
    EXPECT_EQ(
        "0|" + before,
        rows("select (select count(*) from [BulkEvent] where [_identity] = 10), (select count(*) from [Event])").at(0));
}

// View: one module gives a row per student (keyed, no student rows); two modules give each
// student's row (in name order) and then its modules by name; the mark column only for an
// assessment, empty for a missing mark; the group without intake or course; no members gives the
// two "No" rows; the rights grey "Edit {BulkEvent}"; a context gives no links.
TEST_P(BulkEventPagesServer, ViewListsModulesAndStudents)
{
    member(11, 1, {{21, 1}});
    member(11, 2, {{22, 0}});
    BulkEventViewPage& one = viewing(11);
    EXPECT_EQ(one.moduleCount(), 1);
    const std::vector<std::string> single = viewtest::gridRows(one.studentGrid.grid());
    ASSERT_EQ(single.size(), 3u) << joined(single);
    EXPECT_TRUE(has(single[0], local("{Mark}"))) << single[0];
    EXPECT_EQ(single[1].substr(0, 1), "*");
    EXPECT_TRUE(has(single[1], "S0002") && has(single[1], "Brown, Bob")) << single[1];
    EXPECT_EQ(single[1].substr(single[1].rfind('|')), "|") << "a missing mark is an empty cell";
    EXPECT_TRUE(has(single[2], "Citizen, Jane") && has(single[2], "Competent")) << single[2];
    const std::string form = joined(document());
    EXPECT_TRUE(has(form, "Group")) << form;
    EXPECT_FALSE(has(form, "Intake 1") || has(form, "Certificate III in Business")) << form;

    other("delete from [ModuleEvent]; delete from [Event]");
    member(10, 1, {{21, 0}, {31, 0}}, CHOICE(ModuleEventType, trained));
    member(10, 2, {{32, 0}, {22, 0}}, CHOICE(ModuleEventType, trained));
    BulkEventViewPage& two = viewing(10);
    EXPECT_EQ(viewtest::gridRows(two.moduleGrid.grid()).size(), 3u);
    const std::vector<std::string> grouped = viewtest::gridRows(two.studentGrid.grid());
    ASSERT_EQ(grouped.size(), 7u) << joined(grouped);
    EXPECT_FALSE(has(grouped[0], local("{Mark}"))) << grouped[0];
    EXPECT_TRUE(grouped[1].substr(0, 1) == " " && has(grouped[1], "Brown, Bob")) << grouped[1];
    EXPECT_TRUE(grouped[2].substr(0, 1) == "*" && has(grouped[2], "Alpha")) << grouped[2];
    EXPECT_TRUE(has(grouped[3], "Beta")) << grouped[3];
    EXPECT_TRUE(has(grouped[4], "Citizen, Jane")) << grouped[4];
    EXPECT_TRUE(has(grouped[5], "AAA101") && has(grouped[6], "BBB202")) << joined(grouped);
    const std::string intakeForm = joined(document());
    EXPECT_TRUE(has(intakeForm, "Certificate III in Business") && has(intakeForm, "Intake 1")) << intakeForm;
    EXPECT_EQ(linkState(two, "Edit {BulkEvent}"), local("Edit {BulkEvent}"));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "bulk-event-view-two-modules.png",
                                                   "source/Events/tests/data"),
              "ok\n");

    denyEvent(CHOICE(EventType, training), false, false, true, false);
    BulkEventViewPage& denied = viewing(10);
    EXPECT_EQ(linkState(denied, "Edit {BulkEvent}"), "(" + local("Edit {BulkEvent}") + ")");
    EXPECT_EQ(linkState(denied, "Delete {BulkEvent}"), local("Delete {BulkEvent}"));

    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    BulkEventViewPage& quiet = viewing(10, context);
    EXPECT_EQ(linkState(quiet, "Edit {BulkEvent}"), "-");
    EXPECT_EQ(linkState(quiet, "Delete {BulkEvent}"), "-");

    other("delete from [ModuleEvent]; delete from [Event]");
    BulkEventViewPage& empty = viewing(10);
    EXPECT_TRUE(has(joined(viewtest::gridRows(empty.moduleGrid.grid())), local("No {Module|s}.")));
    EXPECT_TRUE(has(joined(viewtest::gridRows(empty.studentGrid.grid())), local("No {Student|s}.")));
}

// The pages by name, and the search page's reference image with both switches on.
TEST_P(BulkEventPagesServer, TheFactoriesOpenThePagesAndTheSearchMatchesItsImage)
{
    PageArguments arguments;
    arguments.number = 10;
    EXPECT_NE(dynamic_cast<BulkEventViewPage*>(PageFactories::makePage("BulkEventViewPage", arguments)), nullptr);
    EXPECT_NE(dynamic_cast<BulkEventDeletePage*>(PageFactories::makePage("BulkEventDeletePage", arguments)), nullptr);
    EXPECT_NE(dynamic_cast<BulkWorkshopPage*>(PageFactories::makePage("BulkWorkshopPage", arguments)), nullptr);
    policy(true, true);
    auto* made = dynamic_cast<BulkEventSearchPage*>(PageFactories::makePage("BulkEventSearchPage", arguments));
    ASSERT_NE(made, nullptr);
    search = made;
    show(made);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "bulk-event-search.png",
                                                   "source/Events/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(BulkEventPagesServer);

}  // namespace bulkeventpagestest
