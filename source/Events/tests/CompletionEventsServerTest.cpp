// The events that close an enrolment or follow its close, on MariaDB and PostgreSQL: the award
// deferred subject by status and level of education, the completion kinds' Victorian completion
// types and their refusal while modules are outstanding, their views, the archive box event, and
// the sent event with its Sent row and its view's link to the event sent.

#include <gtest/gtest.h>

#include <string>

#include "Events/EditEventCompletion.h"
#include "Events/EditEventSent.h"
#include "FailureText.h"
#include "TrainingEventsTestSupport.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvOptionValue.h"

namespace trainingeventstest {

class CompletionEventsServer : public TrainingEventsServer {
protected:
    void setEnrolment(int enrolment, framework::ModelOfChoiceItem* status, const std::string& level)
    {
        other("update [Enrolment] set [status] = " + item(status) +
              " where [_identity] = " + std::to_string(enrolment));
        other("update [Course] set [levelOfEducation] = '" + level + "' where [_identity] = 1");
    }
    std::string subject() const { return editor->record.subject.displayText().text(); }
    // The completion types the page's list offers, "|" between.
    std::string completionTypes() const
    {
        std::string out;
        qv::OptionValue& options = editor->completionTypeEntry.options();
        qv::OptionItem* each = nullptr;
        for (int index = 0; options.itemAt(index, each); ++index)
            out += std::string(out.empty() ? "" : "|") + each->text().text();
        return out;
    }
};

// The deferred award named by the enrolment's status and its course's level; a subject other
// than the type's own is kept.
TEST_P(CompletionEventsServer, TheAwardDeferredNamesTheDeferredAward)
{
    struct Case {
        framework::ModelOfChoiceItem* status;
        const char* level;
        const char* subject;
    } const cases[] = {
        {CHOICE(EnrolmentStatus, completedSuccessfully), "912", "Statement of Participation Deferred"},
        {CHOICE(EnrolmentStatus, completedSuccessfully), "991", "Statement of Attainment Deferred"},
        {CHOICE(EnrolmentStatus, completedSuccessfully), "992", "Statement of Attainment Deferred"},
        {CHOICE(EnrolmentStatus, completedSuccessfully), "999", "Award Deferred"},
        {CHOICE(EnrolmentStatus, completedSuccessfully), "511", "Certificate Deferred"},
        {CHOICE(EnrolmentStatus, cancelled), "999", "Award Deferred"},
        {CHOICE(EnrolmentStatus, cancelled), "912", "Award Deferred"},
        {CHOICE(EnrolmentStatus, cancelled), "511", "Statement of Attainment Deferred"},
        {CHOICE(EnrolmentStatus, completedUnsuccessfully), "991", "Statement of Attainment Deferred"},
        {CHOICE(EnrolmentStatus, training), "511", "Award Deferred"},
    };
    for (const Case& each : cases) {
        setEnrolment(1, each.status, each.level);
        openNew(CHOICE(EventType, awardDeferred));
        EXPECT_EQ(each.subject, subject()) << each.status->name() << " " << each.level;
    }
}

// In Victoria the completed successfully event offers no withdrawn completion type, needs one,
// and is a local skill set for a course based on one without completions; the unsuccessful one
// offers no completed item; outside Victoria neither shows a completion type. While a module is
// in training a new completion shows only why it cannot close the enrolment and does not save.
TEST_P(CompletionEventsServer, CompletionsFollowTheStateAndTheOutstandingModules)
{
    other("update [Course] set [reportAs] = " + item(CHOICE(CourseReportAs, basedOnNoCompletion)) +
          " where [_identity] = 1");
    openNew(CHOICE(EventType, completeSuccessfully), 2);
    EXPECT_TRUE(editor->record.completionType.is(CHOICE(CompletionType, completedLocalSkillSet)));
    EXPECT_FALSE(editor->delegate()->entryAllowsNull(&editor->completionTypeEntry));
    const std::string victorian = completionTypes();
    EXPECT_EQ(std::string::npos, victorian.find("Withdrawn")) << victorian;
    EXPECT_EQ(std::string::npos, victorian.find("Completion of lower level")) << victorian;
    EXPECT_NE(std::string::npos, victorian.find("Successfully completed")) << victorian;

    openNew(CHOICE(EventType, completeUnsuccessfully), 2);
    EXPECT_TRUE(editor->record.completionType.isNull());
    const std::string unsuccessful = completionTypes();
    EXPECT_EQ(std::string::npos, unsuccessful.find("Successfully")) << unsuccessful;
    EXPECT_EQ(std::string::npos, unsuccessful.find("Completed")) << unsuccessful;
    EXPECT_NE(std::string::npos, unsuccessful.find("Withdrawn Official")) << unsuccessful;

    openNew(CHOICE(EventType, completeSuccessfully), 1);
    EXPECT_TRUE(editor->record.completionType.isNull());
    EXPECT_TRUE(editor->delegate()->entryAllowsNull(&editor->completionTypeEntry));
    EXPECT_EQ(std::string::npos, form().find("Completion Type")) << form();
    EXPECT_TRUE(editor->save()) << attention() << form();

    moduleEnrolment("O1", CHOICE(ModuleEnrolmentStatus, training), 3);
    openNew(CHOICE(EventType, completeUnsuccessfully), 3);
    EXPECT_NE(std::string::npos, form().find("Cannot close enrolment whilst module enrolments are outstanding."))
        << form();
    EXPECT_EQ(0u, testing_support::failureText([&] { editor->save(); }).find("Not Available\n"));
}

// A completion's view shows the completion type stored and the trainer; an award deferred its
// header and footer.
TEST_P(CompletionEventsServer, TheViewsOfTheCompletions)
{
    insert(schema::table::Person, {{"_identity", "51"}, {"surname", "'Tutor'"}, {"givenName", "'Tess'"}});
    insert(schema::table::Trainer, {{"_identity", "51"}, {"person", "51"}});
    view(addEvent(CHOICE(EventType, completeSuccessfully),
                  {{"completionType", item(CHOICE(CompletionType, completed))}, {"trainer", "51"}}));
    std::string shown;
    for (const std::string& line : body())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Successfully completed")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Tutor")) << shown;
    view(addEvent(CHOICE(EventType, awardDeferred), {{"subject", "'Certificate Deferred'"}}));
    shown.clear();
    for (const std::string& line : body())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Certificate Deferred")) << shown;
}

// An archive box event names its box: the editor asks the box picker by name for the box held,
// and the view shows the box.
TEST_P(CompletionEventsServer, AnArchiveBoxEventNamesItsBox)
{
    insert(schema::table::ArchiveBox, {{"_identity", "4"}, {"number", "'B-4'"}, {"name", "'Shelf four'"}});
    const int event = addEvent(CHOICE(EventType, archiveBox), {{"archiveBox", "4"}});
    int asked = -1;
    PageFactories::addPage("SelectArchiveBoxPage", [&](const PageArguments& given) -> qv::Page* {
        asked = given.number;
        return nullptr;
    });
    open(event);
    auto& box = dynamic_cast<EditEventDelegate_archiveBox&>(*editor->delegate());
    editor->pageFor(&box.boxEntry, 0, 0);
    PageFactories::remove("SelectArchiveBoxPage");
    EXPECT_EQ(4, asked);
    EXPECT_TRUE(editor->save()) << attention() << form();
    view(event);
    std::string shown;
    for (const std::string& line : body())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Shelf four")) << shown;
}

// A sent event opened for a certificate names it in its subject and its Sent row; its view heads
// "Certificate sent" and links the certificate while the user may view certificates.
TEST_P(CompletionEventsServer, ASentEventNamesTheEventSent)
{
    const int certificate = addEvent(CHOICE(EventType, certificate), {{"subject", "'Certificate III'"}});
    PageArguments arguments;
    arguments.number = 1;
    arguments.object = var::Identity::create(certificate);
    auto* made = dynamic_cast<EditEventPage*>(PageFactories::makePage("EditEventPage.openSend", arguments));
    ASSERT_NE(nullptr, made);
    EditEventPage& edit = shown(made);
    EXPECT_EQ("Certificate sent", subject());
    ASSERT_TRUE(edit.save()) << attention() << form();
    const int sent = edit.record.identity();
    EXPECT_EQ(std::to_string(certificate), single("select [sent] from [Sent] where [event] = " + std::to_string(sent)));
    view(sent);
    std::string shown;
    for (const std::string& line : document())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Certificate sent")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Event sent")) << shown;
    qv::Link* link = findLink("Certificate III");
    ASSERT_NE(nullptr, link) << shown;
    EXPECT_TRUE(link->isEnabled());
    denyEvent(CHOICE(EventType, certificate), false, false, false, true);
    view(sent);
    qv::Link* greyed = findLink("Certificate III");
    EXPECT_TRUE(greyed == nullptr || !greyed->isEnabled());
}

ODBC_ON_BOTH_SERVERS(CompletionEventsServer);

}  // namespace trainingeventstest
