// The pre-event pages headless over MariaDB and PostgreSQL, rows read back with the server's own
// client: "Complete Task", a finished pre-event that moves its pre-enrolment on and starts the
// add-enrolment sequence only while it is not enrolled, the latest cancellation or finish deciding
// (ties by identity), other types changing nothing, a delete that recomputes, the users of a save,
// the view's links with and without a page context, and the "preEnrolment" right.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "FailureText.h"
#include "LookupsTestSupport.h"
#include "PreEnrolments/PreEventPages.h"
#include "PreEnrolments/TaskPages.h"
#include "PreEnrolments/ViewPreEnrolmentPage.h"
#include "Shared/AddEnrolmentDetail.h"
#include "entries/DeletePage.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"
#include "values/comClock.h"

using namespace lookupstest;

namespace preeventpagestest {

using Lines = std::vector<std::string>;

class PreEventPagesServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        if (HasFatalFailure())
            return;
        const int student = this->student(person("Citizen", "Jane"), "S0001");
        const int course = insert(schema::table::Course, {{"identifier", "'BSB30120'"}, {"name", "'Certificate III'"}});
        const int reportTo = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'NSW'"}});
        pre = insert(schema::table::PreEnrolment,
                     {{"student", id(student)},
                      {"course", id(course)},
                      {"reportTo", id(reportTo)},
                      {"startDate", "'2025-02-01'"},
                      {"vetInSchools", "0"},
                      {"status", item(CHOICE(PreEnrolmentStatus, started))}});
        author = insert(schema::table::User, {{"login", "'author'"}, {"person", id(person("Author", "Ann"))}});
        editorUser = insert(schema::table::User, {{"login", "'editor'"}, {"person", id(person("Editor", "Ed"))}});
        application->setLoginIdentity(author);
    }
    static std::string item(framework::ModelOfChoiceItem* chosen) { return std::to_string(chosen->identity()); }
    // A pre-event saved through its record, as the editor saves it.
    int saved(framework::ModelOfChoiceItem* type, const char* date)
    {
        com::AutoreleaseScope scope;
        PreEventAlter row;
        row.enrolment.loadReferred(pre);
        row.type.setItem(type);
        row.subject.set(com::String("Event"));
        row.date.storage().setClock(clockOf(date));
        odbc::Transaction transaction(application->database()->alterCommand());
        row.save(transaction);
        transaction.commit();
        return row.identity();
    }
    static com::Clock clockOf(const char* iso)
    {
        const std::string text(iso);
        const std::string typed = text.substr(8, 2) + "/" + text.substr(5, 2) + "/" + text.substr(0, 4);
        com::Clock clock;
        clock.setDateText(typed.c_str(), false);
        return clock;
    }
    std::string status()
    {
        const std::string number = single("select [status] from [PreEnrolment] where [_identity] = " + id(pre));
        for (auto* each : {CHOICE(PreEnrolmentStatus, cancelled), CHOICE(PreEnrolmentStatus, finished),
                           CHOICE(PreEnrolmentStatus, started)})
            if (item(each) == number)
                return each->name()->text();
        return number;
    }
    std::string finishDate()
    {
        const std::string date = single("select [finishDate] from [PreEnrolment] where [_identity] = " + id(pre));
        return date.substr(0, 10);
    }
    // The opener of the editors: a page of this module standing in for the pre-enrolment view.
    fabrication::EntryPage& opener() { return showPage(ManagePreTasksPage::create()); }
    void saveShownEditor()
    {
        auto* editor = dynamic_cast<EditPreEventPage*>(fore());
        ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
        editor->saveAndFinish();
        pump();
    }

    int pre = 0, author = 0, editorUser = 0;
};

// "Complete Task" adds a task-complete pre-event named after the task, dated today, with its
// PreEventTask row: the task then counts as completed.
TEST_P(PreEventPagesServer, CompletingATaskWritesTheTasksRow)
{
    const int task =
        insert(schema::table::PreTask, {{"name", "'Form Received'"}, {"introductionDate", "'2024-01-01'"}});
    fabrication::EntryPage& from = opener();
    com::Retained<var::Identity> made = var::Identity::create(0);
    EditPreEventPage::openForTask(from, made, var::Identity::create(pre), var::Identity::create(task));
    pump();
    auto* editor = dynamic_cast<EditPreEventPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_TRUE(editor->record.type.is(CHOICE(PreEventType, taskComplete)));
    EXPECT_EQ("Form Received", std::string(editor->record.subject.displayText().cString()));
    com::Clock today;
    today.setToday();
    EXPECT_EQ(std::string(today.dateText()), std::string(editor->record.date.displayText().cString()));
    saveShownEditor();
    ASSERT_NE(0, made->identity());
    EXPECT_EQ(id(task), single("select [task] from [PreEventTask] where [event] = " + id(made->identity())));
    EXPECT_EQ(item(CHOICE(PreEventType, taskComplete)),
              single("select [type] from [PreEvent] where [_identity] = " + id(made->identity())));
    EXPECT_EQ("started", status());
}

// A finished pre-event sets the status and the finish date and starts the add-enrolment sequence;
// edited after the enrolment was made it starts nothing.
TEST_P(PreEventPagesServer, AFinishStartsTheEnrolmentOnlyOnce)
{
    // The sequence's first step is handed the detail: the pre-enrolment's student and course.
    com::Retained<AddEnrolmentDetail> handed;
    PageFactories::addPage("SelectReportToPage", [&](const PageArguments& given) {
        handed = dynamic_cast<AddEnrolmentDetail*>(given.object);
        return PageFactories::makePage("NoSuchPage");
    });
    fabrication::EntryPage& from = opener();
    com::Retained<var::Identity> made = var::Identity::create(0);
    EditPreEventPage::openWithType(from, made, var::Identity::create(pre), CHOICE(PreEventType, finished));
    pump();
    auto* editor = dynamic_cast<EditPreEventPage*>(fore());
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ("Finished", std::string(editor->record.subject.displayText().cString()));
    saveShownEditor();
    EXPECT_EQ("finished", status());
    com::Clock today;
    today.setToday();
    const std::string day = today.dateText();
    EXPECT_EQ(day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2), finishDate());
    // The sequence's first page stands over the opener.
    EXPECT_NE(&from, fore()) << ::testing::PrintToString(document());
    EXPECT_EQ(nullptr, dynamic_cast<EditPreEventPage*>(fore()));
    PageFactories::remove("SelectReportToPage");
    ASSERT_TRUE(handed);
    const std::string where = " from [PreEnrolment] where [_identity] = " + id(pre);
    EXPECT_EQ(single("select [student]" + where), std::to_string(handed->student()->identity()));
    EXPECT_EQ(single("select [course]" + where), std::to_string(handed->course()->identity()));
    EXPECT_EQ(pre, handed->preEnrolment()->identity());

    const int enrolment =
        insert(schema::table::Enrolment,
               {{"student", single("select [student] from [PreEnrolment] where [_identity] = " + id(pre))},
                {"course", single("select [course] from [PreEnrolment] where [_identity] = " + id(pre))},
                {"enrolmentDate", "'2025-03-01'"},
                {"uuid", "''"}});
    other("update [PreEnrolment] set [enrolment] = " + id(enrolment) + " where [_identity] = " + id(pre));
    fabrication::EntryPage& again = opener();
    EditPreEventPage::open(again, var::Identity::create(made->identity()));
    pump();
    saveShownEditor();
    EXPECT_EQ(&again, fore()) << ::testing::PrintToString(document());
}

// The latest cancellation or finish decides, whichever is saved; two of one date decide by
// identity, the later row winning; other types change nothing; deleting the only finish leaves the
// pre-enrolment started with no finish date.
TEST_P(PreEventPagesServer, TheLatestCancellationOrFinishDecides)
{
    saved(CHOICE(PreEventType, finished), "2025-03-01");
    EXPECT_EQ("finished", status());
    saved(CHOICE(PreEventType, cancelled), "2025-03-05");
    EXPECT_EQ("cancelled", status());
    EXPECT_EQ("2025-03-05", finishDate());
    saved(CHOICE(PreEventType, finished), "2025-03-01");
    EXPECT_EQ("cancelled", status());
    EXPECT_EQ("2025-03-05", finishDate());
    saved(CHOICE(PreEventType, comment), "2025-04-01");
    saved(CHOICE(PreEventType, contact), "2025-04-02");
    EXPECT_EQ("cancelled", status());
    // A tie: the later row wins, on every server.
    saved(CHOICE(PreEventType, finished), "2025-03-05");
    EXPECT_EQ("finished", status());
    saved(CHOICE(PreEventType, cancelled), "2025-03-05");
    EXPECT_EQ("cancelled", status());
}

TEST_P(PreEventPagesServer, DeletingTheOnlyFinishRecomputes)
{
    const int finish = saved(CHOICE(PreEventType, finished), "2025-03-01");
    EXPECT_EQ("finished", status());
    showPage(DeletePreEventPage::create(var::Identity::create(finish)));
    EXPECT_EQ("Delete Pre-Enrolment Event?", document().at(0));
    click("Confirm Delete");
    EXPECT_EQ("0", count("PreEvent"));
    EXPECT_EQ("started", status());
    EXPECT_EQ("", finishDate());
}

// Editing sets modifiedBy to the user now signed in and keeps createdBy.
TEST_P(PreEventPagesServer, EditingKeepsTheAuthor)
{
    fabrication::EntryPage& from = opener();
    com::Retained<var::Identity> made = var::Identity::create(0);
    EditPreEventPage::openWithType(from, made, var::Identity::create(pre), CHOICE(PreEventType, comment));
    pump();
    saveShownEditor();
    ASSERT_NE(0, made->identity());
    application->setLoginIdentity(editorUser);
    fabrication::EntryPage& again = opener();
    EditPreEventPage::open(again, var::Identity::create(made->identity()));
    pump();
    type(dynamic_cast<EditPreEventPage*>(fore())->subjectEntry, "Called back");
    saveShownEditor();
    const std::string where = " from [PreEvent] where [_identity] = " + id(made->identity());
    EXPECT_EQ(id(author), single("select [createdBy]" + where));
    EXPECT_EQ(id(editorUser), single("select [modifiedBy]" + where));
    EXPECT_EQ("Called back", single("select [subject]" + where));
}

// The view opened with a page context has no links of its own; without one it has Edit, Delete
// and the print links.
TEST_P(PreEventPagesServer, TheViewsLinksFollowItsContext)
{
    const int comment = saved(CHOICE(PreEventType, comment), "2025-03-01");
    showPage(ViewPreEventPage::create(var::Identity::create(comment), nullptr));
    EXPECT_EQ("on", findLink("Edit Pre-Enrolment Event") ? "on" : "absent");
    EXPECT_NE(nullptr, findLink("Delete Pre-Enrolment Event"));
    EXPECT_TRUE(mentions(menuLines(), "Print")) << ::testing::PrintToString(menuLines());
    showPage(ViewPreEventPage::create(var::Identity::create(comment), fabrication::PageContext::create()));
    EXPECT_EQ(nullptr, findLink("Edit Pre-Enrolment Event"));
    EXPECT_EQ(nullptr, findLink("Delete Pre-Enrolment Event"));
    EXPECT_FALSE(mentions(menuLines(), "Print")) << ::testing::PrintToString(menuLines());
    // The student is a link to its view, opened by name with the student's number.
    int askedFor = 0;
    PageFactories::addPage("ViewStudentPage", [&](const PageArguments& given) {
        askedFor = given.number;
        return PageFactories::makePage("NoSuchPage");
    });
    click("Citizen, Jane");
    PageFactories::remove("ViewStudentPage");
    EXPECT_EQ(single("select [student] from [PreEnrolment] where [_identity] = " + id(pre)), std::to_string(askedFor));
}

// Without the "preEnrolment" right the editor writes nothing.
TEST_P(PreEventPagesServer, TheEditorAsksThePreEnrolmentRight)
{
    const int comment = saved(CHOICE(PreEventType, comment), "2025-03-01");
    fabrication::EntryPage& from = opener();
    EditPreEventPage::open(from, var::Identity::create(comment));
    pump();
    auto* editor = dynamic_cast<EditPreEventPage*>(fore());
    ASSERT_NE(nullptr, editor);
    type(editor->subjectEntry, "Changed");
    deny(schema::item::Entry_preEnrolment, false, Edit);
    EXPECT_THROW(editor->save(), e::AccessDenied);
    allowEverything();
    editor->discard();
    pump();
    if (qv::Link* discard = findLink("Discard Changes"))
        discard->click();
    pump();
    EXPECT_EQ("Event", single("select [subject] from [PreEvent] where [_identity] = " + id(comment)));
}

// A pre-event's delete asks the "preEnrolment" edit right on every way to it and on its page, so
// that a link and the page it leads to agree: the edit right alone denied greys the view's link,
// the pre-enrolment grid's link and "Confirm Delete", and each refuses when driven past; the
// delete right alone denied keeps them all live, and the delete goes through.
TEST_P(PreEventPagesServer, TheDeleteAndItsLinksAskTheEditRight)
{
    struct Case {
        const char* what;
        Right denied;
        bool refused;
    } const cases[] = {
        {"edit denied, delete allowed", Edit, true},
        {"delete denied, edit allowed", Delete, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int comment = saved(CHOICE(PreEventType, comment), "2025-03-01");
        deny(schema::item::Entry_preEnrolment, false, each.denied);
        showPage(ViewPreEventPage::create(var::Identity::create(comment), nullptr));
        EXPECT_EQ(each.refused ? "off" : "on", menu("Delete Pre-Enrolment Event"));
        ViewPreEnrolmentPage& owner = showPage(ViewPreEnrolmentPage::create(var::Identity::create(pre), nullptr));
        owner.preEvents.select(comment, 0);
        pump();
        EXPECT_EQ(each.refused ? "greyed" : "on", linkState("Delete Event")) << ::testing::PrintToString(menuLines());
        if (each.refused) {
            // The greyed link says why when followed; the delete page reached all the same refuses
            // its own build, and nothing is deleted.
            EXPECT_EQ("Access Denied\n - Access denied to: Delete Event\nYour Roles do not give the right to edit "
                      "Pre-Enrolments.",
                      shelltest::followGreyed(window(), "Delete Event"));
            DeletePreEventPage& remove = showPage(DeletePreEventPage::create(var::Identity::create(comment)));
            EXPECT_TRUE(remove.buildRefused());
            EXPECT_EQ("-", menu("Confirm Delete"));
            EXPECT_EQ("1", count("PreEvent", "[_identity] = " + id(comment)));
        } else {
            DeletePreEventPage& remove = showPage(DeletePreEventPage::create(var::Identity::create(comment)));
            EXPECT_EQ("on", menu("Confirm Delete"));
            EXPECT_FALSE(remove.deleteRule().greys());
            click("Confirm Delete");
            EXPECT_EQ("0", count("PreEvent", "[_identity] = " + id(comment)));
        }
        allowEverything();
    }
}

ODBC_ON_BOTH_SERVERS(PreEventPagesServer);

}  // namespace preeventpagestest
