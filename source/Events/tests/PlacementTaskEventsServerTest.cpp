// The placement events and the task-complete event on MariaDB and PostgreSQL: a new commencement
// inserts one Placement dated by the event and a later edit inserts none; an hours event opened for
// a placement keeps its hours with that placement; a follow-up kind without a placement is refused;
// the views name the employer and the hours. A completed task names its event, a stored one shows
// its task, and a new one without a task is an internal error.

#include <gtest/gtest.h>

#include <string>

#include "Events/EditEventPlacement.h"
#include "Events/EditEventTaskComplete.h"
#include "TrainingEventsTestSupport.h"

namespace trainingeventstest {

class PlacementTaskEventsServer : public TrainingEventsServer {
protected:
    void SetUp() override
    {
        TrainingEventsServer::SetUp();
        if (HasFatalFailure())
            return;
        employer = insert(schema::table::Employer, {{"name", "'Acme Works'"}});
    }
    int placement(const std::string& commenced)
    {
        return insert(schema::table::Placement,
                      {{"enrolment", "1"},
                       {"at", std::to_string(employer)},
                       {"commencementDate", "'" + commenced + "'"},
                       {"completionDate", "null"}});
    }
    std::string text(const std::vector<std::string>& lines) const
    {
        std::string out;
        for (const std::string& line : lines)
            out += line + "\n";
        return out;
    }

    int employer = 0;
};

// The new commencement names the employer and inserts its placement on the event's date in the
// same save; the stored event shows the employer read-only and a second save makes no placement.
TEST_P(PlacementTaskEventsServer, ACommencementMakesOnePlacement)
{
    EditEventPage& edit = openNew(CHOICE(EventType, placementCommencement));
    auto& delegate = dynamic_cast<EditEventDelegate_placementCommencement&>(*edit.delegate());
    ASSERT_TRUE(delegate.entered.at.loadReferred(employer));
    delegate.employerEntry.refresh();
    ASSERT_TRUE(edit.save()) << attention() << form();
    const std::string event = std::to_string(edit.record.identity());
    EXPECT_EQ("1", single("select count(*) from [Placement]"));
    const std::string made = single("select [_identity] from [Placement]");
    EXPECT_EQ(made, single("select [placement] from [Event] where [_identity] = " + event));
    EXPECT_EQ(single("select [date] from [Event] where [_identity] = " + event),
              single("select [commencementDate] from [Placement]"));
    EXPECT_EQ(std::to_string(employer), single("select [at] from [Placement]"));
    EXPECT_EQ("1", single("select [enrolment] from [Placement]"));

    EditEventPage& again = open(std::stoi(event));
    const std::string shown = form();
    EXPECT_NE(std::string::npos, shown.find("Acme Works")) << shown;
    EXPECT_EQ(nullptr, dynamic_cast<EditEventDelegate_placementCommencement&>(*again.delegate()).employerEntry.field())
        << shown;
    again.record.subject.set(com::String("Started at Acme"));
    ASSERT_TRUE(again.save()) << attention() << form();
    EXPECT_EQ("1", single("select count(*) from [Placement]"));
}

// Opened for a placement (through its opener by name, as the placement view opens it), an hours
// event shows the employer and saves its hours in its PlacementHours part with that placement; a
// comment opened the same way refers to the placement too.
TEST_P(PlacementTaskEventsServer, AFollowUpKeepsItsPlacement)
{
    const int held = placement("2025-05-01");
    auto openFor = [&](const char* type) -> EditEventPage& {
        PageArguments arguments;
        arguments.number = 1;
        com::Retained<var::Identity> bound = var::Identity::create(held);
        arguments.object = bound.get();
        arguments.text = type;
        auto* made = dynamic_cast<EditEventPage*>(PageFactories::makePage("EditEventPage.openForPlacement", arguments));
        if (made == nullptr)
            throw std::runtime_error(std::string("no page for ") + type);
        return shown(made);
    };
    EditEventPage& hours = openFor("placementHours");
    EXPECT_NE(std::string::npos, form().find("Acme Works")) << form();
    auto& delegate = dynamic_cast<EditEventDelegate_placementHours&>(*hours.delegate());
    hours.record.placementHours.hours.storage().set(12);
    delegate.hoursEntry.refresh();
    ASSERT_TRUE(hours.save()) << attention() << form();
    const std::string event = std::to_string(hours.record.identity());
    EXPECT_EQ("12", single("select [hours] from [PlacementHours] where [event] = " + event));
    EXPECT_EQ(std::to_string(held), single("select [placement] from [PlacementHours] where [event] = " + event));
    EXPECT_EQ(std::to_string(held), single("select [placement] from [Event] where [_identity] = " + event));

    EditEventPage& comment = openFor("placementComment");
    EXPECT_NE(std::string::npos, form().find("Acme Works")) << form();
    ASSERT_TRUE(comment.save()) << attention() << form();
    EXPECT_EQ(
        std::to_string(held),
        single("select [placement] from [Event] where [_identity] = " + std::to_string(comment.record.identity())));
    EXPECT_EQ("1", single("select count(*) from [Placement]"));
}

// Any follow-up kind added without a placement (as through the add-other box) shows only that
// the placement is missing, and saving does nothing.
TEST_P(PlacementTaskEventsServer, AFollowUpWithoutAPlacementCannotBeSaved)
{
    for (framework::ModelOfChoiceItem* type :
         {CHOICE(EventType, placementComment), CHOICE(EventType, placementCompletion),
          CHOICE(EventType, placementHours)}) {
        openNew(type);
        const std::string shown = form();
        EXPECT_NE(std::string::npos, shown.find("Placement not specified!")) << type->name() << "\n" << shown;
        EXPECT_EQ(std::string::npos, shown.find("Subject")) << type->name() << "\n" << shown;
        EXPECT_EQ("Not Available\n - Not available: Save Changes\nThe form says why this Event cannot be added.",
                  shelltest::followGreyed(window(), "Save Changes"))
            << type->name();
    }
    EXPECT_EQ("0", single("select count(*) from [Event]"));
}

// The views write the placement's employer, and for hours the hours worked.
TEST_P(PlacementTaskEventsServer, TheViewsNameTheEmployerAndTheHours)
{
    const int held = placement("2025-05-01");
    const int hours = addEvent(CHOICE(EventType, placementHours), {{"placement", std::to_string(held)}});
    insert(schema::table::PlacementHours,
           {{"event", std::to_string(hours)}, {"placement", std::to_string(held)}, {"hours", "37"}});
    const int comment = addEvent(CHOICE(EventType, placementComment),
                                 {{"placement", std::to_string(held)}, {"subject", "'Going well'"}});
    view(hours);
    std::string shown = text(body());
    EXPECT_NE(std::string::npos, shown.find("Acme Works")) << shown;
    EXPECT_NE(std::string::npos, shown.find("37")) << shown;
    view(comment);
    shown = text(body());
    EXPECT_NE(std::string::npos, shown.find("Acme Works")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Going well")) << shown;
    EXPECT_EQ(std::string::npos, shown.find("37")) << shown;
}

// Completing a task: the event's subject is the task's name, its form links to the task and its
// stored EventTask row names it; the event opened again shows the task without one handed over, as its view
// does.
TEST_P(PlacementTaskEventsServer, ACompletedTaskNamesItsTask)
{
    const int task = insert(schema::table::Task,
                            {{"name", "'Training plan signed'"},
                             {"process", item(CHOICE(Process, enrolment))},
                             {"introductionDate", "'2020-01-01'"}});
    EditEventPage& edit =
        shown(EditEventPage::createTaskComplete(var::Identity::create(1), var::Identity::create(task)));
    EXPECT_EQ("Training plan signed", std::string(edit.record.subject.displayText().text()));
    int asked = 0;
    PageFactories::addPage("EditTaskPage", [&asked](const PageArguments& given) -> qv::Page* {
        asked = given.number;
        return nullptr;
    });
    qv::Link* link = findLink("Training plan signed");
    ASSERT_NE(nullptr, link) << form();
    EXPECT_TRUE(link->isEnabled());
    link->click();
    pump();
    PageFactories::remove("EditTaskPage");
    EXPECT_EQ(task, asked);
    ASSERT_TRUE(edit.save()) << attention() << form();
    const int event = edit.record.identity();
    EXPECT_EQ(std::to_string(task), single("select [task] from [EventTask] where [event] = " + std::to_string(event)));
    EXPECT_EQ("Training plan signed",
              single("select [subject] from [Event] where [_identity] = " + std::to_string(event)));

    EditEventPage& again = open(event);
    EXPECT_FALSE(dynamic_cast<EditEventDelegate_taskComplete&>(*again.delegate()).task);
    EXPECT_NE(std::string::npos, form().find("Training plan signed")) << form();
    editor->discard();
    pump();
    editor.clear();
    view(event);
    EXPECT_NE(std::string::npos, text(body()).find("Training plan signed")) << text(body());
}

// A new task-complete event made without a task (from its type alone) is our own mistake: the
// page's load ends on the assertion, which the page shows.
TEST_P(PlacementTaskEventsServer, ANewTaskCompleteWithoutATaskIsAnInternalError)
{
    openNew(CHOICE(EventType, taskComplete));
    const std::string shown = form();
    EXPECT_NE(std::string::npos, shown.find("Assertion: _addWithTask")) << shown;
    EXPECT_NE(std::string::npos, shown.find("EditEventTaskComplete.cpp")) << shown;
    EXPECT_EQ("0", single("select count(*) from [Event]"));
}

ODBC_ON_BOTH_SERVERS(PlacementTaskEventsServer);

}  // namespace trainingeventstest
