// The pre-enrolment view headless over MariaDB and PostgreSQL, rows read back with the server's own
// client: the rows it shows by what is set, the funding rows by state and policy, the outstanding
// and completed tasks, the pre-event types offered, the course change, the page context, the
// pre-task's view from the outstanding list, and the "preEnrolment" right asked at every action.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Courses/ListCoursesPage.h"
#include "LookupsTestSupport.h"
#include "PreEnrolments/PreEnrolmentPages.h"
#include "PreEnrolments/PreEventPages.h"
#include "PreEnrolments/TaskPages.h"
#include "PreEnrolments/ViewPreEnrolmentPage.h"
#include "ViewServerSupport.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvElectWindow.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageManager.h"

using namespace lookupstest;

namespace viewpreenrolmenttest {

using Lines = std::vector<std::string>;

// Checks the view page of one pre-enrolment by surrounding it with rows, opening the page and
// reading its text, menus and grid queries. SetUp() stores a bare pre-enrolment, and each test
// adds only what it is about. showView() builds a new page on every call, so tests call it again
// after changing rows by SQL or switching an option. The course change option and the rights
// outlive a page: TearDown() resets the first, and a test that denies a right restores it itself.
class ViewPreEnrolmentServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        // A failed ASSERT in the base class ends only the base SetUp(). Without this check the
        // inserts below would go on with a fixture that is not ready.
        if (HasFatalFailure())
            return;
        studentRow = student(person("Citizen", "Jane"), "S0001");
        course = insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Certificate III'"}});
        // A second course gives the course change somewhere to go and lets the same student hold
        // another pre-enrolment.
        otherCourse = insert(schema::table::Course, {{"identifier", "'BSB40120'"}, {"name", "'Certificate IV'"}});
        reportTo = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'NSW'"}});
        // Course and start date matter to the course change test, which stores a second
        // pre-enrolment with the same pair to bring about a clash.
        pre = preEnrolment(course, "2025-02-01");
    }
    void TearDown() override
    {
        // The option belongs to the application object, and the tests that tick it don't untick
        // it, so it would otherwise carry over into the next test.
        application->setChangeCourseModuleEnabled(false);
        // The page is let go while the base fixture still stands, not after it has been torn down.
        view.clear();
        LookupsServer::TearDown();
    }
    // Uses the fixture's student and funding body and leaves the optional columns out. Two
    // pre-enrolments of the student with the same course and start date clash, so a repeated pair
    // works only once the first has moved to another course.
    int preEnrolment(int of, const char* start)
    {
        return insert(schema::table::PreEnrolment,
                      {{"student", id(studentRow)},
                       {"course", id(of)},
                       {"reportTo", id(reportTo)},
                       {"startDate", "'" + std::string(start) + "'"},
                       {"vetInSchools", "0"},
                       {"status", item(CHOICE(PreEnrolmentStatus, started))}});
    }
    static std::string item(framework::ModelOfChoiceItem* chosen) { return std::to_string(chosen->identity()); }
    // The page is kept in the fixture so that the returned reference stays usable. A further call
    // replaces it, after which an earlier reference should no longer be used. A null context gives
    // the ordinary view with its actions.
    ViewPreEnrolmentPage& showView(fabrication::PageContext* context = nullptr)
    {
        view = ViewPreEnrolmentPage::create(var::Identity::create(pre), context);
        return showPage(view.get());
    }
    // A pre-event of the pre-enrolment that completes the pre-task.
    int completes(int preEnrolment, int task, const char* date)
    {
        // The event goes in first because the linking row needs its identity. The event's identity
        // is also what is returned, since the completed list is made up of events and not of
        // pre-tasks.
        const int event = insert(schema::table::PreEvent,
                                 {{"enrolment", id(preEnrolment)},
                                  {"type", item(CHOICE(PreEventType, taskComplete))},
                                  {"date", "'" + std::string(date) + "'"},
                                  {"subject", "'Done'"}});
        insert(schema::table::PreEventTask, {{"event", id(event)}, {"task", id(task)}});
        return event;
    }
    int preTask(const char* name)
    {
        return insert(schema::table::PreTask,
                      {{"name", "'" + std::string(name) + "'"}, {"introductionDate", "'2024-01-01'"}});
    }
    // Reads the columns as one text parted by bars, or an empty text when there is no such row.
    // The ordinal stands last on purpose, so that a test can cut it off at the final bar.
    std::string row(int identity)
    {
        const std::vector<std::string> read =
            rows("select [student], [course], [startDate], [status], [reportTo], [_ordinal] from [PreEnrolment] "
                 "where [_identity] = " +
                 id(identity));
        return read.empty() ? std::string() : read.front();
    }

    com::Retained<ViewPreEnrolmentPage> view;
    int studentRow = 0, course = 0, otherCourse = 0, reportTo = 0, pre = 0;
};

// The optional rows appear only for what is set: a bare pre-enrolment shows none of them.
TEST_P(ViewPreEnrolmentServer, TheOptionalRowsFollowWhatIsSet)
{
    // The bare page is read before anything is set, and its text is kept so that it can be checked
    // below for the same words the full page has to show.
    showView();
    const Lines bare = document();
    EXPECT_TRUE(mentions(bare, "Citizen, Jane")) << ::testing::PrintToString(bare);
    EXPECT_TRUE(mentions(bare, "Certificate III")) << ::testing::PrintToString(bare);
    const int school = insert(schema::table::School, {{"name", "'Hill High'"}});
    const int acme = placedEmployer("Acme Builders");
    const int agency = placedEmployer("Staff Agency");
    // The local variable has the name of the fixture's contact(), so the call needs the explicit
    // this.
    const int contact = this->contact(person("Boss", "Bob"), acme);
    const int trainer = insert(schema::table::Trainer, {{"person", id(person("Teach", "Terry"))}});
    const int intake =
        insert(schema::table::Intake, {{"course", id(course)}, {"identifier", "'I1'"}, {"name", "'March'"}});
    const std::vector<std::pair<std::string, std::string>> optional = {{"school", "Hill High"},
                                                                       {"employer", "Acme Builders"},
                                                                       {"employerContact", "Boss, Bob"},
                                                                       {"employmentAgency", "Staff Agency"},
                                                                       {"trainer", "Teach"},
                                                                       {"intake", "March"}};
    for (const auto& [column, text] : optional)
        EXPECT_FALSE(mentions(bare, text)) << column;
    // Runs parallel to the list of columns above, so the order has to match: the third column,
    // employerContact, gets the third value, contact.
    const int values[] = {school, acme, contact, agency, trainer, intake};
    for (std::size_t at = 0; at < optional.size(); ++at)
        other("update [PreEnrolment] set [" + optional[at].first + "] = " + id(values[at]) +
              " where [_identity] = " + id(pre));
    // The row was changed by SQL behind the open page, so a new page is opened to read it.
    showView();
    const Lines full = document();
    for (const auto& [column, text] : optional)
        EXPECT_TRUE(mentions(full, text)) << column << "\n" << ::testing::PrintToString(full);
    // The employer's, the contact's and the agency's links open their views.
    click("Staff Agency");
    EXPECT_NE(view.get(), fore());
}

// A funding row shows its type; an apprenticeship type its details as the body's state captions
// them, the dates only while the policy shows them.
TEST_P(ViewPreEnrolmentServer, TheFundingRowsFollowTheStateAndThePolicy)
{
    const int plain = insert(schema::table::FundingType, {{"name", "'Fee for Service'"}, {"isApprenticeship", "0"}});
    const int trainee = insert(schema::table::FundingType, {{"name", "'Traineeship'"}, {"isApprenticeship", "1"}});
    // The contract, student number and date are stored even while the type is a plain one. Their
    // absence from the first page therefore comes from the type and not from missing data.
    const int funding = insert(schema::table::PreFunding,
                               {{"enrolment", id(pre)},
                                {"type", id(plain)},
                                {"apprenticeshipContract", "'1234/5'"},
                                {"apprenticeshipStudent", "'777'"},
                                {"apprenticeshipCommencementDate", "'2025-02-03'"}});
    showView();
    Lines lines = document();
    EXPECT_TRUE(mentions(lines, "Fee for Service")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(mentions(lines, "1234/5")) << ::testing::PrintToString(lines);
    // Only the type changes, so whatever appears from here on was in the row all along.
    other("update [PreFunding] set [type] = " + id(trainee) + " where [_identity] = " + id(funding));
    struct Case {
        int state;
        bool dates;
        std::vector<std::string> present, absent;
    };
    // Maps a state to the row of a funding body in that state: 1 is the one from SetUp(), 6 is
    // added here.
    const std::map<int, int> bodies = {{1, reportTo},
                                       {6, insert(schema::table::ReportTo, {{"state", "6"}, {"identifier", "'WA'"}})}};
    // State and policy are crossed to show that they work separately: the state settles the
    // captions and whether the trainee identifier appears, the policy settles the date alone.
    // State 1 with dates shows 03/02/2025 but still no identifier.
    const std::vector<Case> cases = {
        {1, false, {"Training Contract ID", "1234/5"}, {"Trainee Identifier", "777", "03/02/2025"}},
        {6, false, {"Registration Number", "1234/5", "Trainee Identifier", "777"}, {"03/02/2025"}},
        {6, true, {"Registration Number", "Trainee Identifier", "03/02/2025"}, {}},
        {1, true, {"Training Contract ID", "03/02/2025"}, {"Trainee Identifier"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.state) + (each.dates ? " with dates" : ""));
        // On MariaDB foreign_key_checks is set for the session, so it travels in the same text as
        // the update it is meant for.
        other(std::string(isMariaDB() ? "set foreign_key_checks = 0;\n" : "") +
              "update [PreEnrolment] set [reportTo] = " + id(bodies.at(each.state)) +
              " where [_identity] = " + id(pre));
        // The policy is global, so it is set in every case, also where it is false, and before the
        // page is made.
        Policy::global().boolean(Policy::apprenticeshipDates).set(each.dates);
        showView();
        lines = document();
        EXPECT_TRUE(mentions(lines, "Traineeship")) << ::testing::PrintToString(lines);
        for (const std::string& text : each.present)
            EXPECT_TRUE(mentions(lines, text)) << text << "\n" << ::testing::PrintToString(lines);
        for (const std::string& text : each.absent)
            EXPECT_FALSE(mentions(lines, text)) << text << "\n" << ::testing::PrintToString(lines);
    }
}

// Every pre-task that no pre-event of this pre-enrolment completed is outstanding, one another
// pre-enrolment completed too; completing one here moves it to the completed list.
TEST_P(ViewPreEnrolmentServer, CompletingATaskMovesItToTheCompletedList)
{
    const int form = preTask("Form Received");
    const int plan = preTask("Training Plan Signed");
    const int elsewhere = preEnrolment(otherCourse, "2025-03-01");
    // The same pre-task is completed for another pre-enrolment first. If the outstanding list
    // ignored whose event it was, the form would be missing from it below.
    completes(elsewhere, form, "2025-03-02");
    ViewPreEnrolmentPage& viewed = showView();
    EXPECT_EQ((std::vector<int>{form, plan}), listed(viewed.outstandingTasks.query));
    EXPECT_EQ((std::vector<int>{}), listed(viewed.completedTasks.query));
    // Opening a row of the outstanding list doesn't open the pre-task but the editor of the event
    // that completes it.
    viewed.outstandingTasks.openRecord(var::Identity::create(plan));
    pump();
    auto* editor = dynamic_cast<EditPreEventPage*>(fore());
    ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
    // Nothing is typed: the editor opened from the task has to bring enough with it to be saved as
    // it stands.
    editor->saveAndFinish();
    pump();
    // The very same page has to return, so the changed lists below show that it refreshes and was
    // not merely opened again.
    ASSERT_EQ(&viewed, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ((std::vector<int>{form}), listed(viewed.outstandingTasks.query));
    // The completed list answers event identities, and the new event's is known only to the
    // database. The form's event belongs to the other pre-enrolment, so looking up the plan finds
    // just this one.
    const std::string made = single("select [event] from [PreEventTask] where [task] = " + id(plan));
    EXPECT_EQ((std::vector<int>{std::stoi(made)}), listed(viewed.completedTasks.query));
    EXPECT_TRUE(mentions(document(), "Training Plan Signed"));
    // The outstanding list's View opens the pre-task.
    viewed.outstandingTasks.viewRecord(var::Identity::create(form));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<ViewPreTaskPage*>(fore())) << ::testing::PrintToString(document());
}

// "Add {Event}" offers every pre-event type but "Task Complete"; a chosen one opens its editor.
TEST_P(ViewPreEnrolmentServer, AddEventNeverOffersTaskComplete)
{
    ViewPreEnrolmentPage& viewed = showView();
    qv::Link* add = findLink("Add Event");
    ASSERT_NE(nullptr, add) << ::testing::PrintToString(menuLines());
    add->click();
    pump();
    qv::ElectWindow* list = window()->pageManager()->electWindow();
    ASSERT_NE(nullptr, list);
    std::vector<std::string> offered;
    for (const auto& [text, number] : viewtest::electItems(list->elect()))
        offered.push_back(text);
    // The expected titles go through the same localization as the list. The comparison includes
    // their order, so a missing, additional or misplaced type fails.
    std::vector<std::string> expected;
    for (auto* type : {CHOICE(PreEventType, cancelled), CHOICE(PreEventType, comment), CHOICE(PreEventType, contact),
                       CHOICE(PreEventType, finished)})
        expected.push_back(framework::localize(type->title()).text());
    EXPECT_EQ(expected, offered);
    // The number is a position in the offered list, counted from 0: 0 is cancelled and 1 is
    // comment, which the editor's type confirms below.
    viewed.preEvents.typeChosen(1, nullptr);
    pump();
    auto* editor = dynamic_cast<EditPreEventPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_TRUE(editor->record.type.is(CHOICE(PreEventType, comment)));
    leave(*editor);
}

// "Change" stands only while the console's option is ticked; the same course saves the row as it
// was, another changes the course alone, and a clash rolls back with the course kept.
TEST_P(ViewPreEnrolmentServer, TheCourseChangeWritesTheCourseAlone)
{
    showView();
    // "-" is what menu() gives for a caption that isn't there.
    EXPECT_EQ("-", menu("Change")) << ::testing::PrintToString(document());
    EXPECT_EQ(nullptr, findLink("Change"));
    application->setChangeCourseModuleEnabled(true);
    // The view is opened again after the option is ticked, because the first one was built without
    // the link.
    ViewPreEnrolmentPage& viewed = showView();
    ASSERT_NE(nullptr, findLink("Change")) << ::testing::PrintToString(document());
    // "Change" asks for the course in a picker of its own; left, nothing changes.
    click("Change");
    EXPECT_NE(nullptr, dynamic_cast<SelectCoursePage*>(fore())) << ::testing::PrintToString(document());
    // Going back from the picker is the way to leave it without a choice.
    fore()->previousStep();
    pump();
    ASSERT_EQ(&viewed, fore()) << ::testing::PrintToString(document());
    const std::string before = row(pre);
    viewed.changeCourse(course);
    const std::string same = row(pre);
    // The ordinal is cut off at the last bar on both sides, so that only the remaining columns
    // have to be unchanged by the save.
    EXPECT_EQ(before.substr(0, before.rfind('|')), same.substr(0, same.rfind('|'))) << before << "\n" << same;
    viewed.changeCourse(otherCourse);
    const std::string changed = row(pre);
    std::string expected = before.substr(0, before.rfind('|'));
    // The bars are part of the search so that a whole column is matched: with student 12 and
    // course 2, "12|2|..." is changed at "|2|" and not inside the 12. The 2 added to the length
    // covers the two bars.
    expected.replace(expected.find("|" + id(course) + "|"), id(course).size() + 2, "|" + id(otherCourse) + "|");
    EXPECT_EQ(expected, changed.substr(0, changed.rfind('|')));
    // Back to the first course, where the student already starts that day: the key refuses it.
    preEnrolment(course, "2025-02-01");
    // By now the pre-enrolment has moved to the other course, which is why the insert just above
    // was accepted. Moving it back would give the student the same course and start date twice.
    EXPECT_ANY_THROW(viewed.changeCourse(course));
    EXPECT_EQ(id(otherCourse), single("select [course] from [PreEnrolment] where [_identity] = " + id(pre)));
}

// With a page context the view has no actions of its own and its pre-event grid only "View".
TEST_P(ViewPreEnrolmentServer, AContextLeavesOnlyTheViewLinks)
{
    const int event = insert(schema::table::PreEvent,
                             {{"enrolment", id(pre)},
                              {"type", item(CHOICE(PreEventType, comment))},
                              {"date", "'2025-02-05'"},
                              {"subject", "'Called'"}});
    ViewPreEnrolmentPage& viewed = showView();
    // A row is selected because the links that act on an event depend on one.
    viewed.preEvents.select(event, 0);
    pump();
    // The ordinary view is checked first. Without that, a misspelt caption would count as absent
    // below and the test would pass for the wrong reason.
    for (const char* link : {"Edit Pre-Enrolment", "Delete Pre-Enrolment", "Add Event"})
        EXPECT_NE("-", menu(link)) << link << "\n" << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(mentions(menuLines(), "Print")) << ::testing::PrintToString(menuLines());
    ViewPreEnrolmentPage& quiet = showView(fabrication::PageContext::create());
    quiet.preEvents.select(event, 0);
    pump();
    for (const char* link :
         {"Edit Pre-Enrolment", "Delete Pre-Enrolment", "Add Event", "Complete Task", "Edit Event", "Delete Event"})
        EXPECT_EQ("-", menu(link)) << link << "\n" << ::testing::PrintToString(menuLines());
    EXPECT_FALSE(mentions(menuLines(), "Print")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(mentions(menuLines(), "View Event")) << ::testing::PrintToString(menuLines());
}

// Without the edit right every action refuses, past its greyed link.
TEST_P(ViewPreEnrolmentServer, TheActionsAskThePreEnrolmentRight)
{
    const int task = preTask("Form Received");
    const int event = completes(pre, task, "2025-02-05");
    application->setChangeCourseModuleEnabled(true);
    ViewPreEnrolmentPage& viewed = showView();
    // The right is withdrawn while the page is already open, so the actions themselves have to ask
    // for it; the page was drawn when it was still granted.
    deny(schema::item::Entry_preEnrolment, false, Edit);
    EXPECT_THROW(viewed.changeCourse(otherCourse), e::AccessDenied);
    EXPECT_THROW(viewed.preEvents.typeChosen(0, nullptr), e::AccessDenied);
    // The grids' links, drawn again without the right, are greyed and refused when followed; a
    // pre-event's delete too, a pre-event having no right of its own.
    viewed.refresh();
    pump();
    // The rows are selected after the refresh, so that the selection belongs to the grids as they
    // are now drawn.
    viewed.outstandingTasks.select(task, 0);
    viewed.preEvents.select(event, 0);
    pump();
    const std::pair<fabrication::SimpleGridEntry*, const char*> links[] = {{&viewed.outstandingTasks, "Complete Task"},
                                                                           {&viewed.preEvents, "Edit Event"},
                                                                           {&viewed.preEvents, "Delete Event"}};
    for (const auto& [grid, caption] : links) {
        // A menu is made from the grid directly and retained for the length of the turn, because
        // the link found in it is used afterwards.
        com::Retained<qv::Menu> menu = grid->makeGridMenu(true);
        qv::Link* link = shelltest::findLink(menu, caption, true);
        ASSERT_NE(nullptr, link) << caption << "\n" << ::testing::PrintToString(shelltest::textLines(menu));
        // The link is followed although it is greyed, so the exception has to come from the action
        // behind it and not from the drawing.
        EXPECT_THROW(link->click(), e::AccessDenied) << caption;
    }
    allowEverything();
    EXPECT_EQ(id(course), single("select [course] from [PreEnrolment] where [_identity] = " + id(pre)));
    // The one event left is the one inserted at the start: the refused add stored none and the
    // refused delete removed none.
    EXPECT_EQ("1", count("PreEvent"));
}

// The add sequence ends on the new pre-enrolment's view.
TEST_P(ViewPreEnrolmentServer, TheAddSequenceEndsOnTheView)
{
    // The sequence needs some page to end from; any page in front will do, and the pre-task picker
    // is a simple one to open.
    qv::Page& sender = showPage(SelectPreTaskPage::create(var::Identity::create(0), com::String()));
    com::Retained<AddPreEnrolmentProcessDetail> detail =
        AddPreEnrolmentProcessDetail::create(var::Identity::create(pre));
    bool accepted = true;
    // The handler is called directly in place of a run through all the steps, with the detail
    // already carrying the identity of a stored pre-enrolment.
    detail->completed(&sender, detail.get(), accepted);
    pump();
    auto* ended = dynamic_cast<ViewPreEnrolmentPage*>(fore());
    ASSERT_NE(nullptr, ended);
    EXPECT_EQ(pre, ended->preEnrolment());
    // Without a sending page there is nothing to go on from, so a null one is refused by an
    // assertion.
    EXPECT_THROW(detail->completed(nullptr, detail.get(), accepted), e::Assertion);
}

// Has to stay in step with the fixture's name, since it instantiates the TEST_P cases declared for
// that class.
ODBC_ON_BOTH_SERVERS(ViewPreEnrolmentServer);

}  // namespace viewpreenrolmenttest
