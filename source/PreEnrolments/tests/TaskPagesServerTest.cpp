// The task templates' pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: the two families as one table, the task list's process and search box, the task picker's
// process in its box and not in its list, a task added from the picker chosen at once, the unique
// keys of both tables, a template in use that cannot be deleted but can be archived, the editor the
// task-complete event opens by name, and the rights of the "task" and "preTask" entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "LookupsTestSupport.h"
#include "PreEnrolments/PreEnrolmentsPages.h"
#include "PreEnrolments/TaskPages.h"
#include "entries/DeletePage.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"

using namespace lookupstest;

namespace taskpagestest {

using Lines = std::vector<std::string>;

// Drives the task and pre-task template pages in a headless window and compares the text they show
// with rows inserted and read back through SQL. The insert helpers return row identities, which
// the tests wrap in identity objects and hand to the page factories. Pages then run through
// showPage(), and rows(), suggested() and document() turn what they show into plain lists to
// compare. After an entry or handler is driven directly, pump() has to run before the outcome is
// read. An editor that stays open is closed through leave(), which also answers the question about
// unsaved changes.
class TaskPagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        // SetUp runs before each test in the same process, so the registration is skipped once the
        // factories know the name. One name stands for the whole set here;
        // TheEditorByNameIsTheRegisteredOne checks the others.
        if (!PageFactories::has("ManageTasksPage"))
            registerPreEnrolmentsPages();
    }
    // Inserts a task template straight into the table, past the editor and its rights, and returns
    // its identity. The stage is the name text of a Process choice, such as "enrolment", which
    // processNumber() turns into the stored number.
    int task(const std::string& name, const char* stage, bool archived = false)
    {
        const int row = insert(
            schema::table::Task,
            {{"name", "'" + name + "'"}, {"process", processNumber(stage)}, {"introductionDate", "'2024-01-01'"}});
        if (archived)
            other("update [Task] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(row));
        return row;
    }
    // Takes no stage, since a pre-task belongs to no process. The date is the same as in task(),
    // so the lists show 01/01/2024 for every row these two helpers insert.
    int preTask(const std::string& name)
    {
        return insert(schema::table::PreTask, {{"name", "'" + name + "'"}, {"introductionDate", "'2024-01-01'"}});
    }
    // Finds the choice by comparing name texts, so the tests can write a stage as a word while the
    // column gets the choice's identity. The five choices are listed by hand; a further one would
    // have to be added here before a test could name it.
    static std::string processNumber(const char* stage)
    {
        for (framework::ModelOfChoiceItem* item :
             {CHOICE(Process, cancellation), CHOICE(Process, commencement), CHOICE(Process, enrolment),
              CHOICE(Process, successfulCompletion), CHOICE(Process, unsuccessfulCompletion)})
            if (std::string(item->name()->text()) == stage)
                return std::to_string(item->identity());
        // A stage that matches no choice ends here without a failure of its own; the insert then
        // carries 0 as its process.
        return "0";
    }
    // The grid's rows as the document shows them, after the heading row of its columns.
    Lines rows()
    {
        // The document is read once and kept, because both iterators of the returned range have to
        // come from the same vector.
        const Lines lines = document();
        // Searching with rfind from position 0 tests for a prefix, so "Name|Process|Introduction
        // Date" of a list and the bare "Name" of a picker both count as the heading. The first
        // match wins, and a later row whose own name begins with "Name" is still returned as a
        // row.
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at].rfind("Name", 0) == 0)
                return Lines(lines.begin() + at + 1, lines.end());
        // Without a heading the result is empty, so a comparison with expected rows fails in the
        // test instead of reading past the end.
        return Lines();
    }
    // The rows the box suggests for a typed text.
    static std::vector<int> suggested(fabrication::ReferEntry& box, const char* typed)
    {
        // The text goes straight into the box and suggest() is asked directly, so the result
        // doesn't depend on typing events or on a suggestion list being open.
        box.editText().setString(com::String(typed));
        qv::Edit::Suggestions list(nullptr);
        box.suggest(list);
        std::vector<int> found;
        // The value of a suggestion is the row's identity, which lets a test compare the result
        // with what task() returned.
        for (int i = 0; i < list.count; ++i)
            found.push_back(list.items[i].value);
        return found;
    }
    // Selects by the choice's identity, not by its position, so the order of the options doesn't
    // matter. pump() then lets the page follow the new choice before the test reads it.
    void choose(fabrication::ChoiceEntry& entry, framework::ModelOfChoiceItem* item)
    {
        // A failed ASSERT returns from this helper only; it guards the lines below, while the
        // calling test goes on with the failure recorded.
        ASSERT_NE(entry.field(), nullptr);
        entry.options().selectByValue(item->identity());
        pump();
    }
    // Closes an editor whether or not it was changed. With changes, discard() brings up a "Discard
    // Changes" link that has to be followed; without them no such link is found and nothing more
    // is done. The pump between the two steps lets the question appear before it is looked for.
    void leave(fabrication::EditPage& editor)
    {
        editor.discard();
        pump();
        if (findLink("Discard Changes") != nullptr)
            click("Discard Changes");
    }
};

// Each page of both families: its title, its document and its links, as the one table of their
// differences reads.
TEST_P(TaskPagesServer, TheTwoFamiliesPagesAsOneTable)
{
    // The underscore keeps the name apart from the keyword signed. The two tasks sit in different
    // processes on purpose: the list, which opens on enrolment, must show this one alone, while
    // the picker's list must show both.
    const int signed_ = task("Training Plan Signed by all parties", "enrolment");
    task("Induction", "commencement");
    const int form = preTask("Enrolment Form Received");
    // Both pickers need an object to put their answer in. No row is chosen here, so it only has to
    // live as long as the lambdas that capture it.
    com::Retained<var::Identity> holder = var::Identity::create(0);
    // The page is made by a function so that each one is created at its own turn in the loop. The
    // document is compared line for line, whereas the links only have to be present: further links
    // pass, and an empty list, as for the delete pages, asks nothing.
    struct Case {
        const char* what;
        std::function<qv::Page*()> make;
        Lines document;
        Lines links;
    } const cases[] = {
        {"task list",
         [] { return ManageTasksPage::create(); },
         {"Tasks", "Process*:||Task:|", "Name|Process|Introduction Date",
          "Training Plan Signed by all parties|Enrolment|01/01/2024"},
         {"[Search]", "[Add a Task]", "[View Task]", "[Edit Task]", "[Delete Task]"}},
        {"pre-task list",
         [] { return ManagePreTasksPage::create(); },
         {"Pre-Enrolment Tasks", "Pre-Enrolment Task:|", "Name|Introduction Date",
          "Enrolment Form Received|01/01/2024"},
         {"[Search]", "[Add a Pre-Enrolment Task]", "[View Pre-Enrolment Task]"}},
        {"task picker",
         [&] { return SelectTaskPage::create(holder, CHOICE(Process, enrolment), com::String()); },
         {"Select a Task", "Search for", "Task:|", "Select from", "Name", "Induction",
          "Training Plan Signed by all parties"},
         {"[Search]", "[Cancel]", "[Select highlighted Task]", "[Add a Task]"}},
        {"pre-task picker",
         [&] { return SelectPreTaskPage::create(holder, com::String()); },
         {"Select a Pre-Enrolment Task", "Search for", "Pre-Enrolment Task:|", "Select from", "Name",
          "Enrolment Form Received"},
         {"[Search]", "[Cancel]", "[Select highlighted Pre-Enrolment Task]"}},
        {"task view",
         [&] { return ViewTaskPage::create(var::Identity::create(signed_)); },
         {"Task", "Process:|Enrolment|Name:|Training Plan Signed by all parties"},
         {"[Edit Task]", "[Delete Task]", " Archived?"}},
        {"pre-task view",
         [&] { return ViewPreTaskPage::create(var::Identity::create(form)); },
         {"Pre-Enrolment Task", "Name:|Enrolment Form Received"},
         {"[Edit Pre-Enrolment Task]", "[Delete Pre-Enrolment Task]", " Archived?"}},
        {"task delete",
         [&] { return DeleteTaskPage::create(var::Identity::create(signed_)); },
         {"Delete Task?", "Name:|Training Plan Signed by all parties|Process:|Enrolment"},
         {}},
        {"pre-task delete",
         [&] { return DeletePreTaskPage::create(var::Identity::create(form)); },
         {"Delete Pre-Enrolment Task?", "Name:|Enrolment Form Received"},
         {}},
    };
    // The checks are EXPECTs, so one page that differs doesn't hide the results of the pages after
    // it.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        showPage(each.make());
        EXPECT_EQ(each.document, document());
        const Lines menus = menuLines();
        for (const std::string& link : each.links)
            EXPECT_TRUE(has(menus, link)) << link << "\n" << ::testing::PrintToString(menus);
    }
    // The sorts, by name.
    EXPECT_EQ("{Task.name}", std::string(TaskTemplateQuery(taskKind()).byName.title().cString()));
    // One query class serves both families and differs by the kind it is given. The title compared
    // is the key in braces, not the localized text.
    EXPECT_EQ("{PreTask.name}", std::string(TaskTemplateQuery(preTaskKind()).byName.title().cString()));

    // Identity 0 stands for a record not yet stored, which is why the heading reads "Add"; an
    // existing identity gives "Edit", as with the pre-task below.
    EditTaskPage& taskEditor = showPage(EditTaskPage::create(var::Identity::create(0)));
    EXPECT_EQ((Lines{"Add Task", "Process*:||Name*:||Introduction Date*:|"}), document());
    leave(taskEditor);
    EditPreTaskPage& preTaskEditor = showPage(EditPreTaskPage::create(var::Identity::create(form)));
    // The stored name doesn't appear although the pre-task has one: for an editor, document()
    // gives the captions and not the entries' contents.
    EXPECT_EQ((Lines{"Edit Pre-Enrolment Task", "Name*:||Introduction Date*:|"}), document());
    leave(preTaskEditor);
}

// The task list opens on the enrolment process and follows another at once; typed text lists the
// names that contain it; a task chosen in the box opens its view.
TEST_P(TaskPagesServer, TheTaskListFollowsItsProcessAndItsSearchBox)
{
    // "Signed" occurs in three of the four names but in only one commencement task, so the steps
    // below can tell a search within the process from one over all tasks.
    const int plan = task("Training Plan Signed", "enrolment");
    task("Signed Contract", "enrolment");
    task("Induction", "commencement");
    task("Site Induction Signed", "commencement");
    ManageTasksPage& list = showPage(ManageTasksPage::create());
    // "Signed Contract" was inserted second and is listed first: the order comes from the name,
    // not from the identity.
    EXPECT_EQ((Lines{"Signed Contract|Enrolment|01/01/2024", "Training Plan Signed|Enrolment|01/01/2024"}), rows());

    choose(list.processEntry, CHOICE(Process, commencement));
    EXPECT_EQ((Lines{"Induction|Commencement|01/01/2024", "Site Induction Signed|Commencement|01/01/2024"}), rows());
    // The box offers the chosen process's tasks only.
    EXPECT_EQ(1u, suggested(list.picker(), "Signed").size());

    // "duct" stands in the middle of "Induction", so both rows remain only if the search matches
    // anywhere in the name; a match on the beginning would leave none.
    list.picker().editText().setString(com::String("duct"));
    // The text was set in code, so the change is reported by hand before the box is asked to act
    // on it.
    list.picker().textChanged();
    list.advanceFrom(&list.picker());
    pump();
    EXPECT_EQ((Lines{"Induction|Commencement|01/01/2024", "Site Induction Signed|Commencement|01/01/2024"}), rows());
    // The same search goes through the "Search" link this time, so both ways of starting it are
    // covered.
    list.picker().editText().setString(com::String("Site"));
    list.picker().textChanged();
    click("Search");
    EXPECT_EQ((Lines{"Site Induction Signed|Commencement|01/01/2024"}), rows());

    // The process goes back to enrolment first because the plan is an enrolment task, and the box
    // offers only those of the chosen process.
    choose(list.processEntry, CHOICE(Process, enrolment));
    list.picker().suggestionChosen(plan);
    // The same call that filtered the list above now opens a view, because a suggestion was chosen
    // and not merely typed.
    list.advanceFrom(&list.picker());
    pump();
    auto* view = dynamic_cast<ViewTaskPage*>(fore());
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(document());
    EXPECT_EQ(plan, view->shown()->identity());
}

// The picker opened for commencement offers commencement tasks in its box while its list shows
// every process; a row chosen answers the caller, and a task added from the picker comes back
// chosen. Without a process there is no picker.
TEST_P(TaskPagesServer, TheTaskPickerKeepsItsProcessToItsBox)
{
    // All three names contain "Signed" and each has a different process, so only the process can
    // separate them: the list must show three and the box one.
    const int induction = task("Induction Signed", "commencement");
    task("Plan Signed", "enrolment");
    task("Exit Form Signed", "cancellation");
    // The caller's own identity object is how the picker answers: it starts at 0 and holds the
    // chosen row's identity afterwards. The test retains it so that it can be read once the picker
    // is done.
    com::Retained<var::Identity> answer = var::Identity::create(0);
    SelectTaskPage& picker = showPage(SelectTaskPage::create(answer, CHOICE(Process, commencement), com::String()));
    EXPECT_EQ((Lines{"Exit Form Signed", "Induction Signed", "Plan Signed"}), rows());
    EXPECT_EQ(std::vector<int>{induction}, suggested(picker.picker(), "Signed"));
    take(picker, false, induction);
    EXPECT_EQ(induction, answer->identity());

    // A second answer object starting at 0, so that the identity left by the first choice can't
    // pass for the new task's.
    com::Retained<var::Identity> added = var::Identity::create(0);
    SelectTaskPage& adding = showPage(SelectTaskPage::create(added, CHOICE(Process, enrolment), com::String()));
    // Adding is started on the grid itself, and the pump brings the editor to the front, where the
    // cast below finds it.
    adding.grid().add();
    pump();
    auto* editor = dynamic_cast<EditTaskPage*>(fore());
    ASSERT_NE(nullptr, editor);
    choose(editor->processEntry, CHOICE(Process, enrolment));
    type(editor->nameEntry, "Workplace Visit");
    type(editor->introductionDateEntry, "01/02/2024");
    control('S');
    // The identity of the new task is known only to the database, so it is read back by a name no
    // other row here has. The check for an empty result comes first, since an unsaved task would
    // otherwise show up only as a confusing difference.
    const std::string made = single("select [_identity] from [Task] where [name] = 'Workplace Visit'");
    ASSERT_NE("", made);
    EXPECT_EQ(made, std::to_string(added->identity()));

    // The missing process is refused while the page is being created, so there is no page to show
    // or to leave.
    EXPECT_THROW(SelectTaskPage::create(answer, nullptr, com::String()), e::Assertion);
}

// A name used twice in one process is refused, in two processes accepted; a pre-task's name once
// over all.
TEST_P(TaskPagesServer, NamesAreUniqueWithinAProcess)
{
    task("Plan Signed", "enrolment");
    preTask("Form Received");
    // A null process marks a pre-task case. The stored number counts the rows of that name over
    // all processes, which is why an accepted task reads "2": the enrolment row inserted above and
    // the new commencement one.
    struct Case {
        framework::ModelOfChoiceItem* process;
        const char* name;
        bool refused;
        const char* stored;
        // What the refusal says: a task's name within its process on the "Duplicate" page, a
        // pre-task's, a key of its own, at the name.
        std::vector<std::string> said;
    } const cases[] = {
        {CHOICE(Process, enrolment),
         "Plan Signed",
         true,
         "1",
         {"A Task with Process Enrolment and Name \"Plan Signed\" already exists",
          "Change the Process or Name to save this Task."}},
        {CHOICE(Process, commencement), "Plan Signed", false, "2", {}},
        {nullptr,
         "Form Received",
         true,
         "1",
         {"Name \"Form Received\" is already used: another Pre-Enrolment Task holds \"Form Received\""}},
        {nullptr, "Form Sent", false, "1", {}},
    };
    // The order of the cases matters: the refused enrolment task expects one stored row, which
    // holds only while the commencement task of the same name has not been saved.
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.name) + (each.process != nullptr ? " task" : " pre-task"));
        // The two editors have different entries but share save() and discard(), so after filling
        // one in the test goes on with the common base type.
        fabrication::EditPage* editor = nullptr;
        if (each.process != nullptr) {
            EditTaskPage& made = showPage(EditTaskPage::create(var::Identity::create(0)));
            choose(made.processEntry, each.process);
            type(made.nameEntry, each.name);
            type(made.introductionDateEntry, "01/02/2024");
            editor = &made;
        } else {
            EditPreTaskPage& made = showPage(EditPreTaskPage::create(var::Identity::create(0)));
            type(made.nameEntry, each.name);
            type(made.introductionDateEntry, "01/02/2024");
            editor = &made;
        }
        // Declared outside the block because the result is checked after the scope has ended. The
        // block closes the autorelease scope right after save(), before pump() brings up the
        // outcome.
        bool saved = false;
        {
            com::AutoreleaseScope scope;
            saved = editor->save();
        }
        pump();
        const bool duplicatePage = dynamic_cast<fabrication::DuplicatePage*>(fore()) != nullptr;
        // Only a refused task leads to a page of its own; a refused pre-task stays in its editor,
        // and an accepted row of either kind shows no such page.
        EXPECT_EQ(each.refused && each.process != nullptr, duplicatePage) << ::testing::PrintToString(document());
        if (duplicatePage) {
            const std::vector<std::string> lines = document();
            // Only the last lines are compared, as many as are expected, so a heading above them
            // doesn't matter. The minimum keeps the start inside the vector: with one line shown
            // and two expected, one is taken and the comparison fails normally.
            EXPECT_EQ(std::vector<std::string>(lines.end() - std::min(lines.size(), each.said.size()), lines.end()),
                      each.said);
        } else if (each.refused) {
            // The pre-task's message is read from the window's attention lines, since no page has
            // replaced the editor.
            EXPECT_EQ(shelltest::attentionLines(window()), each.said);
        }
        EXPECT_EQ(!each.refused, saved);
        EXPECT_EQ(each.stored,
                  count(each.process != nullptr ? "Task" : "PreTask", std::string("[name] = '") + each.name + "'"));
        // A refused save leaves its editor open with typed text. From the duplicate page one step
        // back leads to that editor, and only then can its changes be discarded.
        if (!saved) {
            if (duplicatePage) {
                fore()->previousStep();
                pump();
            }
            leave(*editor);
        }
    }
}

// A pre-task a pre-event completed is in use: "Unable to Delete!", the row kept; archiving it from
// its view succeeds. A task an enrolment event completed likewise; a free one is deleted.
TEST_P(TaskPagesServer, ATemplateInUseIsArchivedNotDeleted)
{
    const int form = preTask("Form Received");
    // The local variable hides the fixture's student() already within its own initializer, hence
    // the explicit this.
    const int student = this->student(person("Smith", "Jo"), "S1");
    const int course = insert(schema::table::Course, {{"name", "'Course'"}});
    const int pre = insert(schema::table::PreEnrolment,
                           {{"student", id(student)},
                            {"course", id(course)},
                            {"startDate", "'2024-03-01'"},
                            {"status", std::to_string(CHOICE(PreEnrolmentStatus, started)->identity())}});
    const int event = insert(schema::table::PreEvent,
                             {{"enrolment", id(pre)},
                              {"date", "'2024-03-02'"},
                              {"subject", "'Form Received'"},
                              {"type", std::to_string(CHOICE(PreEventType, taskComplete)->identity())}});
    // This row is what puts the template in use. It needs the event's identity, so the student,
    // course, pre-enrolment and event have to be inserted before it, in that order.
    insert(schema::table::PreEventTask, {{"event", id(event)}, {"task", id(form)}});
    const int free = task("Unused", "enrolment");

    showPage(DeletePreTaskPage::create(var::Identity::create(form)));
    click("Confirm Delete");
    EXPECT_TRUE(mentions(document(), "Unable to Delete!")) << ::testing::PrintToString(document());
    EXPECT_EQ("1", count("PreTask", "[_identity] = " + id(form)));

    ViewPreTaskPage& view = showPage(ViewPreTaskPage::create(var::Identity::create(form)));
    // Setting the tick in code is followed by calling its handler by hand, which does the
    // archiving.
    view.archivedTick.setTicked(true);
    view.archivedTicked(nullptr);
    pump();
    // The column holds a time and not a flag, so any value at all means archived.
    EXPECT_NE("", single("select [_archived] from [PreTask] where [_identity] = " + id(form)));

    // A free pre-task deleted from its view's child page; its editor started the same way.
    const int spare = preTask("Spare");
    showPage(ViewPreTaskPage::create(var::Identity::create(spare)));
    click("Edit Pre-Enrolment Task");
    ASSERT_NE(nullptr, dynamic_cast<EditPreTaskPage*>(fore()));
    leave(*dynamic_cast<EditPreTaskPage*>(fore()));
    // The view is opened afresh, so the delete starts from a page in front whatever the editor
    // left behind it.
    showPage(ViewPreTaskPage::create(var::Identity::create(spare)));
    click("Delete Pre-Enrolment Task");
    ASSERT_NE(nullptr, dynamic_cast<DeletePreTaskPage*>(fore()));
    click("Confirm Delete");
    EXPECT_EQ("0", count("PreTask", "[_identity] = " + id(spare)));

    ViewTaskPage& taskView = showPage(ViewTaskPage::create(var::Identity::create(free)));
    click("Delete Task");
    ASSERT_NE(nullptr, dynamic_cast<DeleteTaskPage*>(fore()));
    click("Confirm Delete");
    EXPECT_EQ("0", count("Task", "[_identity] = " + id(free)));
    // The view of a deleted task must not come back to the front, since it would stand on a row
    // that no longer exists.
    EXPECT_NE(&taskView, fore());
}

// The editor the task-complete event opens by name is this one, on the task given as the number.
TEST_P(TaskPagesServer, TheEditorByNameIsTheRegisteredOne)
{
    const int plan = task("Plan Signed", "enrolment");
    PageArguments arguments;
    // The arguments are general to all pages; for this editor the number is the task's identity.
    // With 0 it would not be an edit of the plan, which the check on identity() below would
    // notice.
    arguments.number = plan;
    com::Retained<qv::Page> made = PageFactories::makePage("EditTaskPage", arguments);
    auto* editor = dynamic_cast<EditTaskPage*>(made.get());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(plan, editor->identity()->identity());
    // SetUp looks for one name only before it registers, so the remaining names are checked one by
    // one here, and a missing one is reported by name.
    for (const char* name : {"ManageTasksPage", "ManagePreTasksPage", "ViewTaskPage", "ViewPreTaskPage",
                             "DeleteTaskPage", "DeletePreTaskPage", "EditPreTaskPage"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

// Each right denied: the matching link greyed, the action driven directly refused, and a save or a
// delete left standing since the rights changed writes nothing.
TEST_P(TaskPagesServer, EveryActionAsksTheTablesRights)
{
    // All six cases share these two rows, so each case has to leave them as they were; the two
    // counts at the end of the loop check that.
    const int plan = task("Plan Signed", "enrolment");
    const int form = preTask("Form Received");
    struct Case {
        framework::ModelOfChoiceItem* entry;
        Right denied;
        const char* link;
    } const cases[] = {
        {schema::item::Entry_task, Add, "Add a Task"},
        {schema::item::Entry_task, Edit, "Edit Task"},
        {schema::item::Entry_task, Delete, "Delete Task"},
        {schema::item::Entry_preTask, Add, "Add a Pre-Enrolment Task"},
        {schema::item::Entry_preTask, Edit, "Edit Pre-Enrolment Task"},
        {schema::item::Entry_preTask, Delete, "Delete Pre-Enrolment Task"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        const bool isTask = each.entry == schema::item::Entry_task;
        const int row = isTask ? plan : form;
        // The right is taken away before the list is opened, so the menu is drawn without it and
        // the link appears greyed.
        deny(each.entry, false, each.denied);
        if (isTask) {
            ManageTasksPage& list = showPage(ManageTasksPage::create());
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
            expectGridsRefuse({&list.grid()}, each.denied, row);
        } else {
            ManagePreTasksPage& list = showPage(ManagePreTasksPage::create());
            EXPECT_EQ(each.link, linkShown(each.link)) << ::testing::PrintToString(menuLines());
            expectGridsRefuse({&list.grid()}, each.denied, row);
        }
        // The rights return so that the editor or delete page can open at all. They are denied
        // again only when it stands ready, so the refusal has to come from the save or the delete
        // itself.
        allowEverything();
        if (each.denied == Edit || each.denied == Add) {
            fabrication::EditPage* editor = nullptr;
            // Adding starts from identity 0 and editing from the stored row, so both kinds of save
            // go through the same steps.
            var::Identity* identity = var::Identity::create(each.denied == Edit ? row : 0);
            if (isTask) {
                EditTaskPage& made = showPage(EditTaskPage::create(identity));
                choose(made.processEntry, CHOICE(Process, enrolment));
                type(made.nameEntry, "Changed");
                type(made.introductionDateEntry, "01/02/2024");
                editor = &made;
            } else {
                EditPreTaskPage& made = showPage(EditPreTaskPage::create(identity));
                type(made.nameEntry, "Changed");
                type(made.introductionDateEntry, "01/02/2024");
                editor = &made;
            }
            deny(each.entry, false, each.denied);
            // A missing right is thrown, unlike a duplicate name, for which save() returns false.
            EXPECT_THROW(editor->save(), e::AccessDenied);
            // Everything is allowed again before the editor is left, so the next case begins with
            // full rights.
            allowEverything();
            leave(*editor);
        } else {
            fabrication::DeletePage* remove = nullptr;
            if (isTask)
                remove = &showPage(DeleteTaskPage::create(var::Identity::create(row)));
            else
                remove = &showPage(DeletePreTaskPage::create(var::Identity::create(row)));
            deny(each.entry, false, each.denied);
            EXPECT_THROW(remove->confirmDelete(), e::AccessDenied);
            allowEverything();
        }
        // No row is ever inserted under the name "Changed", so a single one would prove that a
        // refused save wrote. The count by identity below covers the refused delete.
        EXPECT_EQ("0", count(isTask ? "Task" : "PreTask", "[name] = 'Changed'"));
        EXPECT_EQ("1", count(isTask ? "Task" : "PreTask", "[_identity] = " + id(row)));
    }
}

// Supplies the servers as the parameter of the TEST_P cases above; without an instantiation
// GoogleTest has nothing to run them with.
ODBC_ON_BOTH_SERVERS(TaskPagesServer);

}  // namespace taskpagestest
