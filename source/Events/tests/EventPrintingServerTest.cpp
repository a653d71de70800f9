// Which event types are offered for adding by hand (one truth table over the policy values, the
// report-to state, the user's rights and the editor's forms), the add-other box's two columns and
// its answer, and the print step after a new event is saved: through the document kind of the type
// or, for the VET student loan notices, the one report that asks for such an event (MariaDB and
// PostgreSQL), the print pages recorded by name.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Events/AddOtherEventLightbox.h"
#include "Events/EditEventDelegate.h"
#include "Events/EventPrinting.h"
#include "EventsTestSupport.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "formats/Json.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace eventprintingtest {

using Item = framework::ModelOfChoiceItem;
using eventstest::text;

// A factory that builds nothing. The tests register it only so that a type has a non-null factory,
// which is what counts here as having a form; a null factory means the type has none.
void noForm(EditEventPage&, Item*) {}

// Collects the items by walking the schema's event type choice until the iterator returns null, so
// a type added to the schema is covered by the set-up and by formsOnly without a change here.
std::vector<Item*> allTypes()
{
    std::vector<Item*> items;
    framework::ModelOfChoice::Items::Iterate walk(schema::EventType_);
    while (Item* item = walk.next())
        items.push_back(item);
    return items;
}

// The processes a caller is asked to start: their names and the pages of their steps as the
// factories were asked for them.
class Starter : public fabrication::EntryStart {
public:
    void showElect(qv::Elect*, qv::Link*) override {}
    // Joins the process name to the page texts collected so far, which works because the page
    // factories are asked for the steps before the process is handed over. Clearing pending
    // afterwards keeps these pages out of the next process's text.
    void startProcess(qv::Process* process) override
    {
        started.push_back(text(process->name()) + ": " + pending);
        pending.clear();
        completions.push_back(process->hasCompletion());
    }
    // Does nothing; it exists so that a test has a member of the right signature to build a page
    // completion from.
    void printed(qv::Page*, com::Object*, bool&) {}
    std::vector<std::string> started;
    // Runs parallel to started, one entry for each process in the same order. Clearing only one of
    // the two puts their indexes out of step.
    std::vector<bool> completions;
    // The pages asked for since the last process was started, separated by commas.
    std::string pending;
};

// Replaces registrations that outlive a single test: the editor factories, the two print pages and
// the global policy. Whatever SetUp changes there has to be undone in TearDown, or later tests in
// the same run would see it.
class EventPrintingServer : public eventstest::TemplateServerTest {
protected:
    void SetUp() override
    {
        TemplateServerTest::SetUp();
        // A fatal failure in the base SetUp returns only from that method, so it has to be checked
        // here before anything relies on what the base prepared.
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        for (Item* type : allTypes()) {
            // The real factory has to be read before the next line overwrites it, since this map
            // is the only record TearDown can restore from. A type without a factory is kept as
            // null and gets null back.
            _factories[type] = EditEventDelegate::factoryFor(type);
            EditEventDelegate::registerFactory(type, &noForm);
        }
        // The lambdas capture this fixture and write to its starter, so they must be removed again
        // before the fixture is destroyed. The captured name points to a string literal and so
        // outlives the loop.
        for (const char* name : {"ExecuteParchmentRulePage", "ExecuteReportPage"})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                // Writes the page as its name and number, with the text after a space only if
                // there is one: number 77 with text Letter gives "ExecuteParchmentRulePage(77
                // Letter)", number 1 without text gives "ExecuteReportPage(1)".
                starter.pending += std::string(starter.pending.empty() ? "" : ", ") + name + "(" +
                    std::to_string(given.number) + (given.text.empty() ? "" : " " + given.text) + ")";
                return PageFactories::placeholder(name);
            });
    }
    void TearDown() override
    {
        // If SetUp returned early the map is still empty, and this loop changes nothing.
        for (const auto& [type, factory] : _factories)
            EditEventDelegate::registerFactory(type, factory);
        for (const char* name : {"ExecuteParchmentRulePage", "ExecuteReportPage"})
            PageFactories::remove(name);
        // The box is released while what the base fixture set up still stands.
        box.clear();
        Policy::global().load(nullptr);
        TemplateServerTest::TearDown();
    }

    // Takes the text of a JSON object. Any other text fails the test, but the assertion returns
    // only from this method, so the caller carries on under the policy loaded before.
    void policy(const std::string& json)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(json.c_str()))->isObject(object));
        Policy::global().load(object);
    }
    // The add right denied on these types, every other right allowed.
    void denyAdding(const std::vector<Item*>& types)
    {
        // The 1 in each row is the same number that is passed to resolve below, which ties the
        // denial to the rights being resolved. An empty list of types still resolves, with no
        // rows, so a caller can ask for a state without denials.
        PermissionTables::Rows rows;
        for (Item* type : types)
            rows.event.push_back({type, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    // Only these types have a form.
    void formsOnly(const std::vector<Item*>& types)
    {
        // Every type loses its factory first and the given ones get theirs back after; the other
        // order would leave none with a form. TearDown restores the real factories.
        for (Item* type : allTypes())
            EditEventDelegate::registerFactory(type, nullptr);
        for (Item* type : types)
            EditEventDelegate::registerFactory(type, &noForm);
    }
    // The box over a home page; its lines as the window shows them.
    void showBox(AddOtherEventLightbox::TypeVariable* variable, int state)
    {
        box = AddOtherEventLightbox::create(variable, state, false);
        // The page is made on the first call only; further boxes in the same test open over the
        // same page.
        if (!home) {
            home.adopt(new shelltest::HomePage());
            home->startToInteract();
            pump();
        }
        // No completion is passed, because the tests read the answer from the variable given to
        // the box.
        home->showLightboxForAnswer(box.get(), qv::Lightbox::Completion(), nullptr, nullptr);
        pump();
    }
    std::vector<std::string> boxLines() const { return shelltest::textLines(window()->pageManager()->lightbox()); }

    Starter starter;
    com::Retained<AddOtherEventLightbox> box;

private:
    std::map<Item*, EditEventDelegate::Factory> _factories;
};

// ---- Types withheld -------------------------------------------------------------------------------

TEST_P(EventPrintingServer, TheTypesWithheldFromAddingByHand)
{
    // One row of the truth table. The policy text, state, denied and form are the inputs, with
    // form false meaning that no factory is registered; withheld is the expected answer.
    struct Case {
        Item* type;
        const char* policy;
        int state;
        bool denied;
        bool form;
        bool withheld;
    };
    // Rows of the same type vary the inputs to show which of them decide. For example,
    // prepareForTraining is offered with administrationPayment on and state 3, but withheld when
    // the state is 4 or when the policy value is absent.
    const std::vector<Case> cases = {
        {CHOICE(EventType, comment), "{}", 4, false, true, false},
        {CHOICE(EventType, certificate), "{}", 4, true, true, true},
        {CHOICE(EventType, comment), "{}", 4, false, false, true},
        {CHOICE(EventType, academicTranscript), "{}", 4, false, true, true},
        {CHOICE(EventType, academicTranscript), R"({"academicTranscript":true})", 4, false, true, false},
        {CHOICE(EventType, placementCommencement), "{}", 4, false, true, true},
        {CHOICE(EventType, placementComment), R"({"placement":true})", 4, false, true, false},
        {CHOICE(EventType, placementCompletion), R"({"placement":true})", 4, false, true, false},
        {CHOICE(EventType, prepareForTraining), R"({"administrationPayment":true})", 3, false, true, false},
        {CHOICE(EventType, prepareForTraining), R"({"administrationPayment":true})", 4, false, true, true},
        {CHOICE(EventType, prepareForTraining), "{}", 3, false, true, true},
        {CHOICE(EventType, refresherLetter), "{}", 4, false, true, true},
        {CHOICE(EventType, refresherLetter), R"({"moduleRefresher":true})", 4, false, true, false},
        {CHOICE(EventType, refresherLetter), R"({"moduleRefresher":true})", 4, false, false, true},
        {CHOICE(EventType, sent), "{}", 4, false, true, true},
        {CHOICE(EventType, statementOfAttendance), "{}", 4, false, true, true},
        {CHOICE(EventType, statementOfAttendance), R"({"statementOfAttendance":true})", 4, false, true, false},
        {CHOICE(EventType, statementOfParticipation), "{}", 4, false, true, true},
        {CHOICE(EventType, statementOfParticipation), R"({"statementOfParticipation":true})", 4, false, true, false},
        {CHOICE(EventType, studentContributionFee), "{}", 3, false, true, false},
        {CHOICE(EventType, studentContributionFee), "{}", 2, false, true, true},
        {CHOICE(EventType, taskComplete), "{}", 4, false, true, true},
        {CHOICE(EventType, vetFeeHelpIn), "{}", 4, false, true, true},
        {CHOICE(EventType, vetFeeHelpCan), "{}", 4, false, true, true},
        {CHOICE(EventType, vetFeeHelpMark), "{}", 4, false, true, true},
        {CHOICE(EventType, training), "{}", 4, false, true, false},
    };
    for (const Case& each : cases) {
        // Policy, rights and form are all set anew for each case, so no row depends on the one
        // before it.
        policy(each.policy);
        denyAdding(each.denied ? std::vector<Item*>{each.type} : std::vector<Item*>{});
        EditEventDelegate::registerFactory(each.type, each.form ? &noForm : nullptr);
        EXPECT_EQ(each.withheld, isEventTypeWithheld(each.type, each.state, false))
            << com::Atom::text(each.type->name()) << " " << each.policy << " state " << each.state;
        // Gives the type its form back, so that the next case starts with every type registered as
        // SetUp left it.
        EditEventDelegate::registerFactory(each.type, &noForm);
    }
}

// ---- The add-other box --------------------------------------------------------------------------

// The offered types split into two columns, the first the larger; a choice is the answer, closing
// leaves the variable alone.
TEST_P(EventPrintingServer, TheBoxSplitsTheOfferedTypesAndAnswersTheChoice)
{
    const std::vector<Item*> offered = {CHOICE(EventType, comment),          CHOICE(EventType, contact),
                                        CHOICE(EventType, training),         CHOICE(EventType, letter),
                                        CHOICE(EventType, certificate),      CHOICE(EventType, invoice),
                                        CHOICE(EventType, suspendEnrolment), CHOICE(EventType, cancelled)};
    struct Case {
        size_t offered;
        std::pair<int, int> columns;
    };
    // The first column takes half the types, rounded up: 7 gives 4 and 3, 8 gives 4 and 4, and a
    // single type leaves the second column empty.
    for (const Case& each : std::vector<Case>{{7, {4, 3}}, {8, {4, 4}}, {1, {1, 0}}}) {
        // Takes the first types of the list. All others have no form and are therefore withheld,
        // so the box holds exactly this many links.
        formsOnly(std::vector<Item*>(offered.begin(), offered.begin() + each.offered));
        com::Retained<AddOtherEventLightbox::TypeVariable> variable =
            AddOtherEventLightbox::TypeVariable::create(nullptr);
        showBox(variable.get(), 4);
        // One line a link below the heading; the line where the columns meet holds both cells.
        const std::vector<std::string> lines = boxLines();
        std::pair<int, int> columns{0, 0};
        bool second = false;
        // Starts at 1 to skip the heading. With seven types, three plain lines count for the first
        // column, the line with the bar counts once for each column, and two more lines count for
        // the second, giving 4 and 3. With one type there is no bar, so the second count stays 0.
        for (size_t at = 1; at < lines.size(); ++at) {
            if (lines[at].empty())
                continue;
            if (lines[at].find('|') != std::string::npos) {
                ++columns.first;
                second = true;
            }
            ++(second ? columns.second : columns.first);
        }
        EXPECT_EQ(each.columns, columns) << each.offered;
        EXPECT_EQ("Add Event", lines.empty() ? "" : lines[0]);
        box->cancel();
        pump();
        EXPECT_EQ(nullptr, variable->object());
    }
    // All eight types have forms but invoice is denied, which leaves the seven expected below.
    formsOnly(offered);
    denyAdding({CHOICE(EventType, invoice)});
    // Starts from comment rather than null, so that finding letter afterwards shows that the
    // choice replaced an existing value.
    com::Retained<AddOtherEventLightbox::TypeVariable> variable =
        AddOtherEventLightbox::TypeVariable::create(CHOICE(EventType, comment));
    showBox(variable.get(), 4);
    EXPECT_EQ(7u, box->offeredTypes().size());
    qv::Link* link = shelltest::findLink(window()->pageManager()->lightbox(),
                                         text(framework::localize(CHOICE(EventType, letter)->title())));
    // Stops the test here if the link is missing, since the click below would go through a null
    // pointer.
    ASSERT_NE(nullptr, link);
    link->click();
    pump();
    EXPECT_EQ(CHOICE(EventType, letter), variable->object());
    // A box needs a variable to put its answer in; creating one without it raises an assertion.
    EXPECT_THROW(AddOtherEventLightbox::create(nullptr, 4, false), e::Assertion);
}

// The box of seven types against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(EventPrintingServer, TheBoxMatchesItsImage)
{
    // Seven types make columns of 4 and 3, so the image also covers a second column shorter than
    // the first.
    formsOnly({CHOICE(EventType, comment), CHOICE(EventType, contact), CHOICE(EventType, training),
               CHOICE(EventType, letter), CHOICE(EventType, certificate), CHOICE(EventType, invoice),
               CHOICE(EventType, suspendEnrolment)});
    com::Retained<AddOtherEventLightbox::TypeVariable> variable = AddOtherEventLightbox::TypeVariable::create(nullptr);
    showBox(variable.get(), 4);
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "add-other-event.png", "source/Events/tests/data"),
        "ok\n");
}

// ---- Printing after a save ------------------------------------------------------------------------

TEST_P(EventPrintingServer, ANewEventPrintsThroughItsKindOrItsOneReport)
{
    // Sets up the cases for the report path: vetFeeHelpIn has one report and prints it,
    // vetFeeHelpCan has two and prints neither, and the only report for vetFeeHelpMark is
    // archived, so nothing is printed.
    reportAsking(1, "Event", "vetFeeHelpIn");
    reportAsking(2, "Event", "vetFeeHelpCan");
    reportAsking(3, "Event", "vetFeeHelpCan");
    reportAsking(4, "Event", "vetFeeHelpMark", true);
    reportAsking(5, "Event", "");
    struct Case {
        const char* policy;
        Item* type;
        std::vector<std::string> started;
    };
    // A format with four string places: the document's table name, then the same suffix for each
    // of the three report pages. The 77 has to match the event number passed to
    // printEventAfterSave below.
    const std::string kind = "ExecuteParchmentRulePage(77 %s), ExecuteReportPage(0%s), ExecuteReportPage(0%s), "
                             "ExecuteReportPage(0%s)";
    // The process is named as the trail shows it.
    auto kindSteps = [&](const char* table, const char* direct, const char* name) {
        // The longest expected text is under 150 characters, so it fits; snprintf would cut a
        // longer one short, and the comparison would then fail.
        char out[400];
        std::snprintf(out, sizeof out, kind.c_str(), table, direct, direct, direct);
        return std::string(name) + ": " + out;
    };
    // A certificate prints only when certificatePrintOnSave is true, while a letter prints under
    // an empty policy. certificatePrintDirect adds the direct text to the certificate's report
    // pages but leaves those of the academic transcript unchanged.
    const std::vector<Case> cases = {
        {R"({"certificatePrintOnSave":false})", CHOICE(EventType, certificate), {}},
        {R"({"certificatePrintOnSave":true})",
         CHOICE(EventType, certificate),
         {kindSteps("Certificate", "", "Print Certificate")}},
        {R"({"certificatePrintOnSave":true,"certificatePrintDirect":true})",
         CHOICE(EventType, certificate),
         {kindSteps("Certificate", " direct", "Print Certificate")}},
        {"{}", CHOICE(EventType, letter), {kindSteps("Letter", "", "Print Letter")}},
        {"{}",
         CHOICE(EventType, statementOfAttainment),
         {kindSteps("StatementOfAttainment", "", "Print Statement of Attainment")}},
        {R"({"certificatePrintDirect":true})",
         CHOICE(EventType, academicTranscript),
         {kindSteps("AcademicTranscript", "", "Print Academic Transcript")}},
        {"{}", CHOICE(EventType, comment), {}},
        {"{}", CHOICE(EventType, vetFeeHelpIn), {"Print Invoice Notice: ExecuteReportPage(1)"}},
        // Two reports ask for it: nothing; an archived one does not count.
        {"{}", CHOICE(EventType, vetFeeHelpCan), {}},
        {"{}", CHOICE(EventType, vetFeeHelpMark), {}},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        // Each expected list covers its own case only, so the processes of earlier cases are
        // dropped first.
        starter.started.clear();
        printEventAfterSave(starter, 77, each.type);
        EXPECT_EQ(each.started, starter.started) << com::Atom::text(each.type->name()) << " " << each.policy;
    }
}

// Three calls start two processes: the letter with a completion, the statement of participation
// without one, and the invoice, which starts nothing. The flags are compared in the order of the
// calls.
TEST_P(EventPrintingServer, PrintingByKindCarriesTheCompletion)
{
    starter.started.clear();
    com::Retained<var::Identity> answer = var::Identity::create(1);
    printEventWithKind(starter, 5, CHOICE(EventType, letter), qv::Page::Completion(&starter, &Starter::printed),
                       answer.get());
    printEventByKind(starter, 5, CHOICE(EventType, statementOfParticipation));
    printEventByKind(starter, 5, CHOICE(EventType, invoice));
    ASSERT_EQ(2u, starter.started.size());
    EXPECT_EQ((std::vector<bool>{true, false}), starter.completions);
}

// Parameterised tests run only for the parameters an instantiation gives them, so without this
// line none of the tests above would run.
ODBC_ON_BOTH_SERVERS(EventPrintingServer);

}  // namespace eventprintingtest
