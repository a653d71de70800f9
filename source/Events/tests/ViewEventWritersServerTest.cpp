// The shared writers of the event view delegates and the page's module and unit-of-study grids on
// MariaDB and PostgreSQL, through a delegate of the tests that calls the writers a test names:
// the bulk heading, the "SRTO1" line, the completion type, the sent state and its Send links, the
// trainer line; folder rows, "None" rows, end cells, withdrawn hours, the unit-of-study grid,
// "Sort by", the assertions; and the reference images of a training event's four grids and of a
// bulk member's page (VANTO_UPDATE_GOLDEN=1 makes them anew).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailureText.h"
#include "ViewEventTestSupport.h"
#include "core/comException.h"
#include "schema/Localize.h"
#include "toolkit/qvMenu.h"

using namespace vieweventtest;

namespace vieweventwriterstest {

using Lines = std::vector<std::string>;
using Writer = std::function<void(TestDelegate&, fabrication::SectWriter&, fabrication::FormWriter&)>;

// A test hands a writer function to shown(), which installs it for one event type, opens an event
// of that type and returns the part of the page text after the enrolment. Once the page stands, a
// test changes settings or rows and compares the text of rebuilt() without installing the writer
// again. Clicks and openings end up in the list caught, so a test checks what would have been
// opened.
class WritersServer : public ViewEventServerTest {
protected:
    std::string shown(framework::ModelOfChoiceItem* type, int event, Writer writer)
    {
        // The delegate has to be in place before view(), since the page is written while the event
        // is being opened.
        useTestDelegate(type, std::move(writer));
        view(event);
        return afterEnrolment(body());
    }
};

TEST_P(WritersServer, ABulkMemberShowsTheBulkHeadingAndItsIntakeGroup)
{
    const int group = insert(schema::table::IntakeGroup, {{"identifier", "'G7'"}, {"name", "'Winter group'"}});
    // The heading is reached over two links: the event holds the bulk event's identity and the
    // bulk event holds the intake group's. No test delegate is installed here, so the page's own
    // one for training writes the text.
    const int bulk = insert(schema::table::BulkEvent,
                            {{"type", item(CHOICE(EventType, training))}, {"intakeGroup", std::to_string(group)}});
    view(addEvent(CHOICE(EventType, training), {{"bulk", std::to_string(bulk)}}));
    EXPECT_EQ("Bulk Training|Intake Group:|[G7 Winter group]|Date:|04/03/2025\n", afterEnrolment(body()));
    click("G7 Winter group");
    // An assertion that ends the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(caught.empty());
    EXPECT_EQ("ViewIntakeGroupPage", caught.back().name);
    EXPECT_EQ(group, caught.back().number);
}

TEST_P(WritersServer, TheUserChoiceLineOnlyForQueenslandWithThePolicyOn)
{
    struct Case {
        int enrolment;
        bool policy;
        bool paid;
        const char* expected;
    };
    // Only enrolment 1 with the policy on gets the line, and the payment then merely turns No into
    // Yes. The last two cases are paid and still expect a bare line end: one fails on the policy,
    // the other on the enrolment.
    const Case cases[] = {
        {1, true, true, "SRTO1:|Yes User Choice payment - Prepare for training\n"},
        {1, true, false, "SRTO1:|No User Choice payment - Prepare for training\n"},
        {1, false, true, "\n"},
        {2, true, true, "\n"},
    };
    for (const Case& each : cases) {
        // Taken anew in each round and before the event is viewed, so that the policy of the case
        // before does not carry over.
        application->takeLoginSettings(
            {{com::String("Policy"),
              com::String(each.policy ? R"({"administrationPayment":true})" : R"({"administrationPayment":false})")}});
        // A new event for each case: a payment row left from an earlier round belongs to another
        // event and cannot turn a No into a Yes.
        const int event = addEvent(CHOICE(EventType, cancelled), {}, each.enrolment);
        // The row names nothing but the event, so its being there is what counts as paid.
        if (each.paid)
            insert(schema::table::AdministrationPayment, {{"event", std::to_string(event)}});
        EXPECT_EQ(each.expected,
                  shown(CHOICE(EventType, cancelled), event,
                        [](TestDelegate& delegate, fabrication::SectWriter&, fabrication::FormWriter& form) {
                            delegate.writeUserChoicePayment(form);
                        }))
            << each.enrolment << each.policy << each.paid;
    }
}

TEST_P(WritersServer, TheCompletionTypeForVictoriaOrWhenStoredAndTheTrainerLabelAlways)
{
    // Both writers run in one view, so the trainer label shows where the completion type ended,
    // even when that wrote nothing.
    const Writer writer = [](TestDelegate& delegate, fabrication::SectWriter&, fabrication::FormWriter& form) {
        delegate.writeCompletionType(form);
        delegate.writeTrainer(form);
    };
    // Enrolment 2 with nothing stored still gets the label, and the two bars in a row enclose its
    // empty value.
    EXPECT_EQ("Completion Type:||Trainer:|\n",
              shown(CHOICE(EventType, cancelled), addEvent(CHOICE(EventType, cancelled), {}, 2), writer));
    // Enrolment 3 with nothing stored gets no completion type at all, not even the label. With a
    // stored one, as in the last check, the same enrolment shows it.
    EXPECT_EQ("Trainer:|\n",
              shown(CHOICE(EventType, cancelled), addEvent(CHOICE(EventType, cancelled), {}, 3), writer));
    // The expected title is read from the choice itself, so the test holds whatever the first item
    // is called.
    framework::ModelOfChoiceItem* first = schema::CompletionType_->Items::first();
    const std::string title = framework::localize(first->title()).text();
    EXPECT_EQ("Completion Type:|" + title + "|Trainer:|\n",
              shown(CHOICE(EventType, cancelled),
                    addEvent(CHOICE(EventType, cancelled), {{"completionType", item(first)}}, 3), writer));
}

// Sent twice: both sending events oldest first, each a link to its view page, then "Send again".
TEST_P(WritersServer, TheSentStateListsTheSendingEventsOldestFirstThenSendAgain)
{
    const int letter = addEvent(CHOICE(EventType, letter));
    // The later event is inserted before the earlier one, so a list in order of insertion would
    // put May before April. Only sorting by date gives the expected text.
    const int later = addEvent(CHOICE(EventType, sent), {{"date", "'2025-05-01'"}, {"subject", "'Second post'"}});
    const int earlier = addEvent(CHOICE(EventType, sent), {{"date", "'2025-04-01'"}, {"subject", "'First post'"}});
    // In a Sent row "event" is the event that did the sending and "sent" is the letter that was
    // sent, so both rows point to the same letter.
    insert(schema::table::Sent, {{"event", std::to_string(later)}, {"sent", std::to_string(letter)}});
    insert(schema::table::Sent, {{"event", std::to_string(earlier)}, {"sent", std::to_string(letter)}});
    const Writer writer = [](TestDelegate& delegate, fabrication::SectWriter&, fabrication::FormWriter& form) {
        delegate.writeSentState(form, true);
    };
    // Square brackets in the page text mark links. The same line is expected without them further
    // down, once the rights are denied.
    EXPECT_EQ("Sent:|01/04/2025 [First post]01/05/2025 [Second post][Send again]\n",
              shown(CHOICE(EventType, letter), letter, writer));
    // Called directly instead of through a click. The opening must carry the identity of the
    // letter on the page, not that of one of the sending events.
    page->sendEvent(nullptr);
    ASSERT_EQ(1u, caught.size());
    EXPECT_EQ("EditEventPage.openSend", caught.back().name);
    EXPECT_EQ(1, caught.back().number);
    auto* sentIdentity = dynamic_cast<var::Identity*>(caught.back().object);
    // The cast gives null when the object is of another type, and the test has to end here before
    // the pointer is used.
    ASSERT_NE(nullptr, sentIdentity);
    EXPECT_EQ(letter, sentIdentity->identity());

    // Without the add right of sent events the link is greyed, and without the view right the
    // sending events' subjects are.
    denyEvent(CHOICE(EventType, sent), true, false, false, true);
    // The letter is opened again so that the page is written under the changed rights.
    view(letter);
    EXPECT_EQ("Sent:|01/04/2025 First post01/05/2025 Second postSend again\n", afterEnrolment(body()));
    EXPECT_EQ("Access Denied\n - Access denied to: Send again\nYour Roles do not give the right to add Sent events.",
              shelltest::followGreyed(window(), "Send again"));
    // Still the one opening from sendEvent() above: following the greyed link explained the
    // refusal and opened nothing.
    EXPECT_EQ(1u, caught.size());
}

// A document's Send link only while its policy date is set; without sent rows and without the date
// nothing at all is written.
TEST_P(WritersServer, ADocumentOffersSendingByItsPolicyDate)
{
    const Writer writer = [](TestDelegate& delegate, fabrication::SectWriter&, fabrication::FormWriter& form) {
        // The policy is read inside the function, at each writing. The date set further down
        // therefore reaches the rebuilt page without a new writer.
        delegate.writeDocumentSentState(form, Policy::global().get(Policy::certificateNotSentSince));
    };
    const int certificate = addEvent(CHOICE(EventType, certificate));
    EXPECT_EQ("\n", shown(CHOICE(EventType, certificate), certificate, writer));
    application->takeLoginSettings(
        {{com::String("Policy"), com::String(R"({"certificateNotSentSince":"2024-01-01"})")}});
    EXPECT_EQ("Not sent:|[Send]\n", afterEnrolment(rebuilt()));
}

// ---- Grids --------------------------------------------------------------------------------------

class GridsServer : public WritersServer {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base's SetUp() only leaves that function, so the failure is
        // asked for before anything is built on a fixture that is not ready.
        WritersServer::SetUp();
        if (HasFatalFailure())
            return;
        event = addEvent(CHOICE(EventType, training));
        std::string sql;
        // Statements are only collected here, and go to the server in one call at the end of
        // SetUp().
        auto add = [&](framework::ModelOfTable* table, std::vector<std::pair<std::string, std::string>> values) {
            sql += insertSql(table, std::move(values));
        };
        add(schema::table::CourseFolder, {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
        add(schema::table::CourseFolder,
            {{"_identity", "2"}, {"course", "1"}, {"name", "'Electives'"}, {"sequence", "2"}});
        add(schema::table::Mark, {{"_identity", "1"}, {"name", "'Competent'"}});
        // Codes and names in opposite orders, so that the two sorts differ.
        const char* modules[][3] = {{"1", "BSBA01", "Zeta work"},  {"2", "BSBB02", "Alpha work"},
                                    {"3", "BSBC03", "Mid work"},   {"4", "BSBD04", "Beta work"},
                                    {"5", "BSBE05", "Omega work"}, {"6", "BSBF06", "Gamma work"}};
        for (const auto& module : modules)
            add(schema::table::Module,
                {{"_identity", module[0]},
                 {"identifier", std::string("'") + module[1] + "'"},
                 {"name", std::string("'") + module[2] + "'"}});
        // Module enrolments 1 and 4 without folder (0), 2 and 5 in Core, 3 and 6 in Electives.
        const char* folders[] = {"0", "1", "2", "0", "1", "2"};
        // Enrolment n always belongs to module n, so a test that names module enrolment 4 means
        // BSBD04, Beta work, without a folder.
        for (int at = 0; at < 6; ++at)
            add(schema::table::ModuleEnrolment,
                {{"_identity", std::to_string(at + 1)},
                 {"enrolment", "1"},
                 {"module", std::to_string(at + 1)},
                 {"folder", folders[at]},
                 {"moduleDate", "'2025-02-03'"},
                 {"uuid", "'me" + std::to_string(at + 1) + "'"}});
        other(sql);
    }
    void moduleEvent(int moduleEnrolment, framework::ModelOfChoiceItem* type,
                     std::vector<std::pair<std::string, std::string>> values = {})
    {
        // The caller's values stand first in the list and the defaults are put behind them, so the
        // filter below lets the caller win. For moduleEvent(5, assessed, {{"mark", "1"}}) the list
        // holds mark twice, "1" and then "NULL", and the "1" is kept.
        values.emplace_back("event", std::to_string(event));
        values.emplace_back("moduleEnrolment", std::to_string(moduleEnrolment));
        values.emplace_back("type", item(type));
        values.emplace_back("attendedHours", "NULL");
        values.emplace_back("proposedEndType", "NULL");
        values.emplace_back("mark", "NULL");
        // The first of two values given for a column counts.
        std::vector<std::pair<std::string, std::string>> unique;
        // Compares each value with those already kept, which preserves their order. No column may
        // reach the insert twice.
        for (const auto& value : values) {
            bool seen = false;
            for (const auto& kept : unique)
                seen = seen || kept.first == value.first;
            if (!seen)
                unique.push_back(value);
        }
        insert(schema::table::ModuleEvent, unique);
    }
    // Static, so that its address can be given as a Writer like any function. The header goes to
    // the form and the grids to the section.
    static void trainingGrids(TestDelegate& delegate, fabrication::SectWriter& section, fabrication::FormWriter& form)
    {
        delegate.writeHeader(form);
        delegate.writeTrainingGrids(section);
    }

    // The training event made in SetUp(), to which moduleEvent() attaches its rows.
    int event = 0;
};

TEST_P(GridsServer, AMainGridGroupsByFolderWithTheDelegatesColumnsAndNoneRowsByFlag)
{
    // Both kinds of grid are asked for in one view, so that one text shows the main grid's None
    // row and the absence of the four others.
    const Writer both = [](TestDelegate& delegate, fabrication::SectWriter& section, fabrication::FormWriter&) {
        delegate.writeModuleGrid(section);
        delegate.writeTrainingGrids(section);
    };
    // Nothing yet: the main grid's None row, and none of the four training grids.
    EXPECT_EQ("\nReferenced Modules\nNone\n", shown(CHOICE(EventType, training), event, both));
    // Inserted from the last to the first, so that the order in the grid cannot come from the
    // order of the rows.
    for (int moduleEnrolment : {6, 5, 4, 3, 2, 1})
        moduleEvent(moduleEnrolment, CHOICE(ModuleEventType, referenced));
    // Set between two writings of the same page: the first text was made without the extra column,
    // the rebuilt one has it.
    TestDelegate::extraColumns = true;
    EXPECT_EQ(  // An empty first cell joins a folder row to the line before it in the text; "[...]" is the
        // cut of a no-wrap name.
        "\nReferenced Modules\nCode|Name|Extra\nBSBA01|Zeta work[...]|x\nBSBD04|Beta work[...]|x|Core\n"
        "BSBB02|Alpha work[...]|x\nBSBE05|Omega work[...]|x|Electives\nBSBC03|Mid work[...]|x\n"
        "BSBF06|Gamma work[...]|x\nTotal\n",
        afterEnrolment(rebuilt()));

    // "Sort by" name: within each folder by name, folder-less rows still first.
    qv::Menu* menu = page->makeGridMenu(page->moduleSort().grid(), true);
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(2, page->moduleSort().option.itemCount());
    // Value 1 sorts by name. Beta now comes before Zeta and Gamma before Mid, while Alpha and
    // Omega in Core keep their places because their codes and names run the same way.
    page->moduleSort().option.selectByValue(1);
    EXPECT_EQ("\nReferenced Modules\nCode|Name|Extra\nBSBD04|Beta work[...]|x\nBSBA01|Zeta work[...]|x|Core\n"
              "BSBB02|Alpha work[...]|x\nBSBE05|Omega work[...]|x|Electives\nBSBF06|Gamma work[...]|x\n"
              "BSBC03|Mid work[...]|x\nTotal\n",
              afterEnrolment(rebuilt()));

    // A chosen sort past the query's is our own mistake.
    page->moduleSort().option.addItem(5, com::String("Nowhere"));
    // The option accepts the added value, but the query has no sort for it, so selectModules()
    // must end in an assertion and not fall back to some order.
    page->moduleSort().option.selectByValue(5);
    try {
        page->selectModules();
        // Reached only when selectModules() returns normally. FAIL() leaves the test by returning,
        // so the handler below sees nothing but the thrown assertion.
        FAIL() << "no assertion";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("index==0"));
    }
}

TEST_P(GridsServer, TheFourTrainingGridsWithTheirEndCellsAndWithdrawnHours)
{
    // The six events cover the forms of an end cell: a count of weeks (3 gives "In 3 week(s)"), a
    // date shown as it is, a count of months, and none at all. Without one, a trained module says
    // "As before" and an assessed module leaves the cell empty.
    moduleEvent(1, CHOICE(ModuleEventType, scheduled),
                {{"proposedStartDate", "'2025-03-10'"},
                 {"proposedEndType", item(CHOICE(ProposedType, weeks))},
                 {"proposedEndCount", "3"}});
    moduleEvent(2, CHOICE(ModuleEventType, scheduled),
                {{"proposedEndType", item(CHOICE(ProposedType, date))}, {"proposedEndDate", "'2025-06-30'"}});
    moduleEvent(3, CHOICE(ModuleEventType, trained));
    moduleEvent(4, CHOICE(ModuleEventType, trained),
                {{"proposedEndType", item(CHOICE(ProposedType, months))}, {"proposedEndCount", "2"}});
    moduleEvent(5, CHOICE(ModuleEventType, assessed), {{"mark", "1"}});
    moduleEvent(6, CHOICE(ModuleEventType, withdrawn));
    // A folder's name again ends the line before it. The assessed and withdrawn grids have no row
    // without a folder, so there it follows the column titles: "Mark|Scheduled|Core" has three
    // titles' worth of bars but only two titles.
    EXPECT_EQ("Training|Date:|04/03/2025\nScheduled Modules\nCode|Name|Start|End\n"
              "BSBA01|Zeta work[...]|10/03/2025|In 3 week(s)|Core\nBSBB02|Alpha work[...]||30/06/2025\n"
              "Trained Modules\nCode|Name|Scheduled\nBSBD04|Beta work[...]|In 2 month(s)|Electives\n"
              "BSBC03|Mid work[...]|As before\nAssessed Modules\nCode|Name|Mark|Scheduled|Core\n"
              "BSBE05|Omega work[...]|Competent|\nWithdrawn Modules\nCode|Name|Attended Hours|Electives\n"
              "BSBF06|Gamma work|Did Not Start\n",
              shown(CHOICE(EventType, training), event, &GridsServer::trainingGrids));
    // Zero hours and no hours are different: NULL reads "Did Not Start", 0 is shown as the number.
    // Only module enrolment 6 is withdrawn, so the other rows stay as they were.
    other("update [ModuleEvent] set [attendedHours] = 0 where [type] = " + item(CHOICE(ModuleEventType, withdrawn)));
    const std::string withdrawn = afterEnrolment(rebuilt());
    EXPECT_NE(std::string::npos, withdrawn.find("BSBF06|Gamma work|0\n")) << withdrawn;
    // The image is compared after the update, so it holds the page with 0 attended hours.
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "event-training.png", "source/Events/tests/data"),
        "ok\n");
}

TEST_P(GridsServer, TheUnitOfStudyGridWithTheDelegatesCellsAndItsNoneRow)
{
    const Writer units = [](TestDelegate& delegate, fabrication::SectWriter& section, fabrication::FormWriter&) {
        delegate.writeUnitOfStudyGrid(section);
    };
    EXPECT_EQ("\nUnits Of Study\nNone\n", shown(CHOICE(EventType, training), event, units));
    std::string sql;
    // Code and name run in opposite directions: UOS2 is Accounting and UOS1 is Budgets. Each of
    // the two sorts thus gives its own order.
    sql +=
        insertSql(schema::table::UnitOfStudy, {{"_identity", "1"}, {"identifier", "'UOS2'"}, {"name", "'Accounting'"}});
    sql += insertSql(schema::table::UnitOfStudy, {{"_identity", "2"}, {"identifier", "'UOS1'"}, {"name", "'Budgets'"}});
    for (int unit = 1; unit <= 2; ++unit) {
        sql += insertSql(schema::table::UnitOfStudyEnrolment,
                         {{"_identity", std::to_string(unit)},
                          {"enrolment", "1"},
                          {"unitOfStudy", std::to_string(unit)},
                          {"unitOfStudyDate", "'2025-02-03'"}});
        // The month of the census date is the unit's number plus 3, so unit 1 has 1 April and unit
        // 2 has 1 May. The dates show that each cell stays with its own unit when the order
        // changes.
        sql += insertSql(schema::table::UnitOfStudyEvent,
                         {{"event", std::to_string(event)},
                          {"unitOfStudyEnrolment", std::to_string(unit)},
                          {"censusDate", "'2025-0" + std::to_string(unit + 3) + "-01'"}});
    }
    other(sql);
    EXPECT_EQ("\nUnits Of Study\nCode|Name|Census\nUOS1|Budgets[...]|01/05/2025\nUOS2|Accounting[...]|01/04/2025\n",
              afterEnrolment(rebuilt()));
    // Value 1 is the sort by name here too, which brings Accounting to the front. Before it is
    // chosen the grid goes by code.
    page->unitGrid().option.selectByValue(1);
    EXPECT_EQ("\nUnits Of Study\nCode|Name|Census\nUOS2|Accounting[...]|01/04/2025\nUOS1|Budgets[...]|01/05/2025\n",
              afterEnrolment(rebuilt()));
}

// A kept delegate of another type than the event now has is our mistake; one that detached itself
// is made anew for the event's type.
TEST_P(GridsServer, AKeptDelegateMustServeTheEventsType)
{
    useTestDelegate(CHOICE(EventType, training), &GridsServer::trainingGrids);
    view(event);
    // Changed in the database behind the open page, which still keeps the delegate made for
    // training.
    other("update [Event] set [type] = " + item(CHOICE(EventType, comment)) +
          " where [_identity] = " + std::to_string(event));
    try {
        fabrication::PageWriter writer(window()->document());
        // The body is written by a direct call with a writer of the test's own, so that the
        // assertion arrives in this try block.
        page->writeBody(writer);
        FAIL() << "no assertion";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("_type==_delegate->type()"));
    }
    // Has to come before the rebuild: as long as the training delegate is kept, writing the page
    // ends in the assertion above.
    page->delegate()->detach();
    EXPECT_EQ(nullptr, page->delegate());
    EXPECT_EQ("Comment|Date:|04/03/2025\n", afterEnrolment(rebuilt()));
}

TEST_P(GridsServer, ABulkMembersPageMatchesItsImage)
{
    const int group = insert(schema::table::IntakeGroup, {{"identifier", "'G7'"}, {"name", "'Winter group'"}});
    const int bulk = insert(schema::table::BulkEvent,
                            {{"type", item(CHOICE(EventType, comment))}, {"intakeGroup", std::to_string(group)}});
    view(addEvent(CHOICE(EventType, comment), {{"bulk", std::to_string(bulk)}}));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-bulk-member.png",
                                                   "source/Events/tests/data"),
              "ok\n");
}

// Tests written with TEST_P run only for a suite that is instantiated, and a derived fixture does
// not take over its base's instantiation. Each of the two fixtures therefore needs its own line.
ODBC_ON_BOTH_SERVERS(WritersServer);
ODBC_ON_BOTH_SERVERS(GridsServer);

}  // namespace vieweventwriterstest
