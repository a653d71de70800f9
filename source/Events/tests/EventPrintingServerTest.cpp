// Which event types are offered for adding by hand (one truth table over the policy values, the
// report-to state, the user's rights and the editor's forms), the add-other box's two columns and
// its answer, and the print step after a new event is saved: through the document kind of the type
// or, for the VET student loan notices, the one report that asks for such an event (MariaDB and
// PostgreSQL), the print pages recorded by name.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Events/AddOtherEventLightbox.h"
#include "Events/EditEventDelegate.h"
#include "Events/EventPrinting.h"
#include "Events/ExecuteParchmentRulePage.h"
#include "EventsTestSupport.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "formats/Json.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace eventprintingtest {

using Item = framework::ModelOfChoiceItem;
using eventstest::text;

void noForm(EditEventPage&, Item*) {}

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
    void startProcess(qv::Process* process) override
    {
        started.push_back(text(process->name()) + ": " + pending);
        pending.clear();
        completions.push_back(process->hasCompletion());
    }
    void printed(qv::Page*, com::Object*, bool&) {}
    std::vector<std::string> started;
    std::vector<bool> completions;
    std::string pending;
};

class EventPrintingServer : public eventstest::TemplateServerTest {
protected:
    void SetUp() override
    {
        TemplateServerTest::SetUp();
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        for (Item* type : allTypes()) {
            _factories[type] = EditEventDelegate::factoryFor(type);
            EditEventDelegate::registerFactory(type, &noForm);
        }
        for (const char* name : {"ExecuteParchmentRulePage", "ExecuteReportPage"})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                starter.pending += std::string(starter.pending.empty() ? "" : ", ") + name + "(" +
                    std::to_string(given.number) + (given.text.empty() ? "" : " " + given.text) + ")";
                return PageFactories::placeholder(name);
            });
    }
    void TearDown() override
    {
        for (const auto& [type, factory] : _factories)
            EditEventDelegate::registerFactory(type, factory);
        for (const char* name : {"ExecuteParchmentRulePage", "ExecuteReportPage"})
            PageFactories::remove(name);
        box.clear();
        Policy::global().load(nullptr);
        TemplateServerTest::TearDown();
    }

    void policy(const std::string& json)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(json.c_str()))->isObject(object));
        Policy::global().load(object);
    }
    // The add right denied on these types, every other right allowed.
    void denyAdding(const std::vector<Item*>& types)
    {
        PermissionTables::Rows rows;
        for (Item* type : types)
            rows.event.push_back({type, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    // Only these types have a form.
    void formsOnly(const std::vector<Item*>& types)
    {
        for (Item* type : allTypes())
            EditEventDelegate::registerFactory(type, nullptr);
        for (Item* type : types)
            EditEventDelegate::registerFactory(type, &noForm);
    }
    // A report whose current version asks for the value of the type, kind given as typed.
    void report(int number, const std::string& type, const std::string& typed, bool archived = false)
    {
        other(insertSql(schema::table::Report,
                        {{"_identity", std::to_string(number)},
                         {"name", "'Report " + std::to_string(number) + "'"},
                         {"current", std::to_string(100 + number)},
                         {"type", std::to_string(schema::item::ReportType_rtf->identity())},
                         {"bulkOnly", "0"},
                         {"_archived", archived ? "CURRENT_TIMESTAMP" : "NULL"}}) +
              insertSql(schema::table::ReportVersion,
                        {{"_identity", std::to_string(100 + number)}, {"report", std::to_string(number)}}) +
              insertSql(schema::table::ReportAsk,
                        {{"report", std::to_string(100 + number)},
                         {"name", "'Asked'"},
                         {"type", "'" + type + "'"},
                         {"typed", "'" + typed + "'"}}));
    }
    // The box over a home page; its lines as the window shows them.
    void showBox(AddOtherEventLightbox::TypeVariable* variable, int state)
    {
        box = AddOtherEventLightbox::create(variable, state, false);
        if (!home) {
            home.adopt(new shelltest::HomePage());
            home->startToInteract();
            pump();
        }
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
    struct Case {
        Item* type;
        const char* policy;
        int state;
        bool denied;
        bool form;
        bool withheld;
    };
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
        policy(each.policy);
        denyAdding(each.denied ? std::vector<Item*>{each.type} : std::vector<Item*>{});
        EditEventDelegate::registerFactory(each.type, each.form ? &noForm : nullptr);
        EXPECT_EQ(each.withheld, isEventTypeWithheld(each.type, each.state, false))
            << com::Atom::text(each.type->name()) << " " << each.policy << " state " << each.state;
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
    for (const Case& each : std::vector<Case>{{7, {4, 3}}, {8, {4, 4}}, {1, {1, 0}}}) {
        formsOnly(std::vector<Item*>(offered.begin(), offered.begin() + each.offered));
        com::Retained<AddOtherEventLightbox::TypeVariable> variable =
            AddOtherEventLightbox::TypeVariable::create(nullptr);
        showBox(variable.get(), 4);
        // One line a link below the heading; the line where the columns meet holds both cells.
        const std::vector<std::string> lines = boxLines();
        std::pair<int, int> columns{0, 0};
        bool second = false;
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
    formsOnly(offered);
    denyAdding({CHOICE(EventType, invoice)});
    com::Retained<AddOtherEventLightbox::TypeVariable> variable =
        AddOtherEventLightbox::TypeVariable::create(CHOICE(EventType, comment));
    showBox(variable.get(), 4);
    EXPECT_EQ(7u, box->offeredTypes().size());
    qv::Link* link = shelltest::findLink(window()->pageManager()->lightbox(),
                                         text(framework::localize(CHOICE(EventType, letter)->title())));
    ASSERT_NE(nullptr, link);
    link->click();
    pump();
    EXPECT_EQ(CHOICE(EventType, letter), variable->object());
    EXPECT_THROW(AddOtherEventLightbox::create(nullptr, 4, false), e::Assertion);
}

// The box of seven types against its reference image (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(EventPrintingServer, TheBoxMatchesItsImage)
{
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
    report(1, "Event", "vetFeeHelpIn");
    report(2, "Event", "vetFeeHelpCan");
    report(3, "Event", "vetFeeHelpCan");
    report(4, "Event", "vetFeeHelpMark", true);
    report(5, "Event", "");
    struct Case {
        const char* policy;
        Item* type;
        std::vector<std::string> started;
    };
    const std::string kind = "ExecuteParchmentRulePage(77 %s), ExecuteReportPage(0%s), ExecuteReportPage(0%s), "
                             "ExecuteReportPage(0%s)";
    auto kindSteps = [&](const char* table, const char* direct) {
        char out[400];
        std::snprintf(out, sizeof out, kind.c_str(), table, direct, direct, direct);
        return std::string("Print {") + table + "}: " + out;
    };
    const std::vector<Case> cases = {
        {R"({"certificatePrintOnSave":false})", CHOICE(EventType, certificate), {}},
        {R"({"certificatePrintOnSave":true})", CHOICE(EventType, certificate), {kindSteps("Certificate", "")}},
        {R"({"certificatePrintOnSave":true,"certificatePrintDirect":true})",
         CHOICE(EventType, certificate),
         {kindSteps("Certificate", " direct")}},
        {"{}", CHOICE(EventType, letter), {kindSteps("Letter", "")}},
        {"{}", CHOICE(EventType, statementOfAttainment), {kindSteps("StatementOfAttainment", "")}},
        {R"({"certificatePrintDirect":true})",
         CHOICE(EventType, academicTranscript),
         {kindSteps("AcademicTranscript", "")}},
        {"{}", CHOICE(EventType, comment), {}},
        {"{}", CHOICE(EventType, vetFeeHelpIn), {"Print {EventType.vetFeeHelpIn}: ExecuteReportPage(1)"}},
        // Two reports ask for it: nothing; an archived one does not count.
        {"{}", CHOICE(EventType, vetFeeHelpCan), {}},
        {"{}", CHOICE(EventType, vetFeeHelpMark), {}},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        starter.started.clear();
        printEventAfterSave(starter, 77, each.type);
        EXPECT_EQ(each.started, starter.started) << com::Atom::text(each.type->name()) << " " << each.policy;
    }
}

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

// The rule of a kind that fits an event best names the reports its print steps run: an empty
// condition admits every event and gains no weight, the reporting body outweighs brand, course
// and the funding's flags together, an unset flag reads as no for admitting but equals only an
// empty condition for the weight, and a letter's rule must name its letter's type.
TEST_P(EventPrintingServer, TheBestFittingRuleNamesTheReportsOfTheKind)
{
    for (int number = 1; number <= 9; ++number)
        report(number, "Event", "");
    std::string sql;
    sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "3"}, {"identifier", "'QLD'"}});
    sql += insertSql(schema::table::ReportTo, {{"_identity", "2"}, {"state", "2"}, {"identifier", "'VIC'"}});
    sql += insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'North'"}});
    sql += insertSql(schema::table::Person, {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    sql += insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}});
    for (const char* course : {"1", "2"})
        sql +=
            insertSql(schema::table::Course,
                      {{"_identity", course}, {"identifier", std::string("'C") + course + "'"}, {"name", "'Course'"}});
    sql +=
        insertSql(schema::table::FundingType,
                  {{"_identity", "1"}, {"name", "'Apprenticeship'"}, {"isApprenticeship", "1"}, {"isDisclosed", "0"}});
    // Enrolment 1: Queensland, branded, course 1, funded as an apprenticeship; 2: no brand, no funding.
    sql += insertSql(schema::table::Enrolment,
                     {{"_identity", "1"}, {"student", "1"}, {"course", "1"}, {"reportTo", "1"}, {"brand", "1"}});
    sql += insertSql(
        schema::table::Enrolment,
        {{"_identity", "2"}, {"student", "1"}, {"course", "1"}, {"reportTo", "1"}, {"enrolmentDate", "'2025-02-01'"}});
    sql += insertSql(schema::table::Funding, {{"_identity", "1"}, {"enrolment", "1"}, {"type", "1"}});
    other(sql);
    other("update [Enrolment] set [defaultFunding] = 1 where [_identity] = 1");
    const auto event = [&](Item* type, int enrolment) {
        return insert(schema::table::Event,
                      {{"type", std::to_string(type->identity())},
                       {"enrolment", std::to_string(enrolment)},
                       {"date", "'2025-03-04'"}});
    };
    const int funded = event(CHOICE(EventType, certificate), 1);
    const int unfunded = event(CHOICE(EventType, certificate), 2);
    const int letter = event(CHOICE(EventType, letter), 1);
    const int bareLetter = event(CHOICE(EventType, letter), 1);
    for (const char* type : {"1", "2"})
        insert(schema::table::LetterType, {{"_identity", type}, {"name", std::string("'Type ") + type + "'"}});
    insert(schema::table::Letter, {{"event", std::to_string(letter)}, {"type", "2"}});

    using Reports = std::array<std::int32_t, 3>;
    struct Case {
        const char* name;
        Item* kind;
        int event;
        std::vector<std::vector<std::pair<std::string, std::string>>> rules;
        Reports expected;
    };
    const std::vector<Case> cases = {
        {"no rule", CHOICE(EventType, certificate), funded, {}, {0, 0, 0}},
        {"the course outweighs an empty rule",
         CHOICE(EventType, certificate),
         funded,
         {{{"report", "1"}, {"report2", "2"}, {"report3", "3"}}, {{"course", "1"}, {"report", "4"}}},
         {4, 0, 0}},
        {"the reporting body outweighs brand and course together",
         CHOICE(EventType, certificate),
         funded,
         {{{"brand", "1"}, {"course", "1"}, {"isApprenticeship", "1"}, {"report", "4"}},
          {{"reportTo", "1"}, {"report", "5"}, {"report2", "6"}}},
         {5, 6, 0}},
        {"another course or body admits nothing",
         CHOICE(EventType, certificate),
         funded,
         {{{"course", "2"}, {"report", "6"}}, {{"reportTo", "2"}, {"report", "7"}}},
         {0, 0, 0}},
        {"a set flag must match",
         CHOICE(EventType, certificate),
         funded,
         {{{"isApprenticeship", "0"}, {"report", "6"}}, {{"isDisclosed", "0"}, {"report", "7"}}},
         {7, 0, 0}},
        {"no funding: no admits but scores below either",
         CHOICE(EventType, certificate),
         unfunded,
         {{{"isApprenticeship", "0"}, {"report", "6"}},
          {{"report", "8"}},
          {{"isApprenticeship", "1"}, {"report", "9"}}},
         {8, 0, 0}},
        {"no funding: no alone",
         CHOICE(EventType, certificate),
         unfunded,
         {{{"isApprenticeship", "0"}, {"report", "6"}, {"report3", "7"}}},
         {6, 0, 7}},
        {"a letter's rule names its type",
         CHOICE(EventType, letter),
         letter,
         {{{"letter", "1"}, {"report", "1"}}, {{"letter", "2"}, {"report", "2"}}, {{"report", "3"}}},
         {2, 0, 0}},
        {"of equal scores the rule added first wins, whatever order the rows lie in",
         CHOICE(EventType, certificate),
         funded,
         {{{"_identity", "20"}, {"course", "1"}, {"report", "5"}},
          {{"_identity", "10"}, {"course", "1"}, {"report", "4"}}},
         {4, 0, 0}},
        {"a letter without its row fits no rule",
         CHOICE(EventType, letter),
         bareLetter,
         {{{"letter", "2"}, {"report", "2"}}, {{"report", "3"}}},
         {0, 0, 0}},
    };
    for (const Case& each : cases) {
        const Parchment* kind = Parchment::forEventType(each.kind);
        framework::ModelOfTable* table =
            kind->hasTypeTable() ? schema::table::LetterRule : schema::table::CertificateRule;
        other(kind->hasTypeTable() ? "delete from [LetterRule]" : "delete from [CertificateRule]");
        for (const auto& rule : each.rules)
            insert(table, rule);
        try {
            EXPECT_EQ(each.expected, chooseParchmentReports(*kind, each.event)) << each.name;
        } catch (com::Exception& failure) {
            ADD_FAILURE() << each.name << ": " << failure.traceText().text();
        }
    }

    // An event of another type, and one that is gone.
    EXPECT_THROW(chooseParchmentReports(*Parchment::forEventType(CHOICE(EventType, certificate)), letter),
                 e::Assertion);
    EXPECT_THROW(chooseParchmentReports(*Parchment::forEventType(CHOICE(EventType, certificate)), letter + 100),
                 e::RecordNotFound);
}

ODBC_ON_BOTH_SERVERS(EventPrintingServer);

}  // namespace eventprintingtest
