// The policy page headless over MariaDB and PostgreSQL: its sections and rows (and a reference
// image of the whole page; VANTO_UPDATE_GOLDEN=1 makes it anew, to be looked at), the ticks that
// grey the editors they control, the save read back with the server's own client and jq, the
// entries' refusals, "Discard Changes", the edit right on users, a store that fails and the
// programs' section.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Installation.h"
#include "Application/Policy.h"
#include "Lookups/ManagePolicyPage.h"
#include "LookupsTestSupport.h"
#include "ToolkitTestSupport.h"
#include "definition/schemaHandles.h"

using namespace lookupstest;

namespace managepolicytest {

using Lines = std::vector<std::string>;

class ManagePolicyServer : public LookupsServer {
protected:
    void SetUp() override
    {
        LookupsServer::SetUp();
        Policy::global().load(nullptr);
    }
    void TearDown() override
    {
        Policy::global().load(nullptr);
        LookupsServer::TearDown();
    }
    ManagePolicyPage& showPolicy() { return showPage(ManagePolicyPage::create()); }
    static void policy(const char* text)
    {
        json::JsonObject* object = nullptr;
        ASSERT_TRUE(json::Json::parse(com::String(text))->isObject(object)) << text;
        Policy::global().load(object);
    }
    static bool enabled(ManagePolicyPage& policyPage, const char* key)
    {
        fabrication::ValueEntry& entry = policyPage.editor(key)->entry();
        return entry.field() != nullptr && entry.field()->isEnabled();
    }
    static fabrication::BooleanEntry& tickOf(ManagePolicyPage& policyPage, const char* key)
    {
        return static_cast<ManagePolicyBoolean*>(policyPage.editor(key))->tick();
    }
    void tick(ManagePolicyPage& policyPage, const char* key, bool ticked)
    {
        fabrication::BooleanEntry& entry = tickOf(policyPage, key);
        entry.tickState().setTicked(ticked);
        entry.tickChanged();
        pump();
    }
    // Typing into a number, date or text field: its edit tells the entry.
    void typeInto(ManagePolicyPage& policyPage, const char* key, const char* text)
    {
        fabrication::ValueEntry& entry = policyPage.editor(key)->entry();
        ASSERT_NE(entry.field(), nullptr) << key;
        if (auto* typed = dynamic_cast<fabrication::TypedEntry*>(&entry)) {
            typed->buffer().setString(com::String(text));
            typed->textChanged();
        } else {
            auto& string = dynamic_cast<fabrication::StringEntry&>(entry);
            string.buffer().setString(com::String(text));
            string.textChanged(nullptr);
        }
        pump();
    }
    std::string stored() { return single("select [json] from [Setting] where [name] = 'Policy'"); }
    std::string jq(const std::string& filter, const std::string& json)
    {
        return testing_support::runTool({"jq", "-r", filter}, json).output;
    }
    // The lines of the side menus that are not links: the attention panel's among them.
    std::string attention()
    {
        std::string text;
        for (const std::string& line : menuLines())
            if (line.empty() || line.front() != '[')
                text += line + "\n";
        return text;
    }
};

// Every section in order with its heading, its rows' labels and their trailing texts, and the page
// as it looks with every policy at its default.
TEST_P(ManagePolicyServer, EverySectionShowsItsPoliciesInOrder)
{
    ManagePolicyPage& policyPage = showPolicy();
    // A row is its label and its field, and the trailing text where there is one.
    const std::string rows =
        "Academic Transcript|Enabled?:||Not sent since:||Numbered?:||Administration Payment|Enabled?:||Agent|"
        "Enabled?:||Brand|Enabled?:||Certificate|Not sent since:||Numbered?:||Print directly to printer?:||"
        "Print on save?:||Email Reports|Enabled?:||Employee|Enabled?:||Employer|Enabled?:| on Enrolment|"
        "Employment or Placement is enabled?:||Current Employer?:| on Student|Is a Delivery Location?:|"
        " by default|Contact is visible?:| on Enrolment|Events are visible?:||Groups are visible?:||"
        "Employment Agency|Visible?:| on Enrolment|Enrolment|Concession Reference is enabled?:||"
        "Enrol to NCVER?:||Recommencing and/or superseding is enabled?:||Select Course are Based On?:||"
        "Non-AVETMISS Enrolments are enabled?:||Enrolment Survey is enabled?:||Default to Simple Dates?:||"
        "Event|Back dated if more than*:| days (disable with zero)|Evidence Verified|Since:||"
        "Generate Training Plans Revised|Months*:||Industry|Enabled?:||Intake|Dates are enabled?:|"
        " by Course and Start Date|Groups are enabled?:| by Code and multiple Courses|Invoice|"
        "Invoices are numbered?:||Invoices are referenced?:||Ask if Employer Invoiced?:||"
        "Receive Payment after adding Invoice (to Student)?:||Invoices due within days:||Not paid since:||"
        "Payments are numbered?:||Letter|Enabled?:||Not sent?:||Refresher Module|Enabled?:||Placement|"
        "Enabled?:||Pre-Enrolment|Enabled?:||Funding is required?:||RAPT|Evidence via interim mark?:||School|"
        "Enabled?:||VET in Schools?:||SMS Reports|Enabled?:||Export with:| after @ sign|"
        "Statement of Attainment|Multiple?:||Not sent since:||Numbered?:||Statement of Attendance|Enabled?:||"
        "Not sent since:||Numbered?:||Statement of Participation|Enabled?:||Not sent since:||Numbered?:||"
        "Student|Address is mandatory?:||Not specified as default?:||TFN is enabled?:||Study Mode|Enabled?:||"
        "Subcontractor|Enabled?:||Suspend Enrolment|Active Modules are Withdrawn?:||"
        "Remaining Modules are Did Not Start?:||Task|Enabled?:||Traineeship/Apprenticeship|"
        "AACs are enabled?:||Dates are enabled?:||Trainer|Default in Events?:||Training Plan|"
        "Delivery and Assessment Methods are enabled?:||Tuition Fee (NCVER)|Default to zero?:||"
        "Tuition Fee (Victoria)|Visible?:| on Enrolment|Charged each year?:| or once per Enrolment|USI|"
        "Allow single day exemption?:||Required to enrol?*:||Required to issue awards?*:||VET Student Loan|"
        "Enabled?:||Provider Code:||Units of Study are separate?:||VSN|Enabled?:|";
    EXPECT_EQ((Lines{"Policy", rows}), document());
    EXPECT_TRUE(has(menuLines(), "[Save Changes]")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(has(menuLines(), "[Discard Changes]")) << ::testing::PrintToString(menuLines());
    // Every policy has an editor, and no editor stands for anything but a policy.
    int editors = 0;
    for (const PolicyValue* each = Policy::global().first(); each; each = each->next(), ++editors)
        EXPECT_NE(nullptr, policyPage.editor(each->key())) << each->key();
    EXPECT_EQ(editors, policyPage.Editors::count());
    EXPECT_EQ(nullptr, policyPage.editor("intakeOrGroup"));
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "policy-page.png", "source/Lookups/tests/data"));
    // The rest of the page, below the window's height: a field further down focused scrolls to it.
    for (const char* key : {"generateTrainingPlanRevisedMonths", "smsDomain", "studyMode", "victorianStudentNumber"}) {
        ASSERT_TRUE(policyPage.editor(key)->entry().focus()) << key;
        pump();
        const std::string image = std::string("policy-page-") + key + ".png";
        EXPECT_EQ(
            "ok\n",
            testing_support::clientMatchesGolden(window(), win::Rect(), image.c_str(), "source/Lookups/tests/data"))
            << key;
    }
}

// Each controlling tick cleared greys at once the editors it controls and nothing else; set again,
// it enables them with their values kept.
TEST_P(ManagePolicyServer, AControllingTickGreysTheEditorsItControls)
{
    struct Case {
        const char* tick;
        std::vector<const char*> controlled;
    } cases[] = {
        {"academicTranscript", {"academicTranscriptNotSentSince", "academicTranscriptNumbers"}},
        {"employer",
         {"employerAsDeliveryLocation", "employerContact", "employerEvent", "employerGroup", "employerIsPlacement",
          "employmentAgency"}},
        {"letter", {"letterNotSent"}},
        {"statementOfAttendance", {"statementOfAttendanceNotSentSince", "statementOfAttendanceNumbers"}},
        {"statementOfParticipation", {"statementOfParticipationNotSentSince", "statementOfParticipationNumbers"}},
        {"vetFeeHelp", {"vetFeeHelpNumber", "vetFeeHelpSeparate"}},
    };
    // Every controlling tick set, so that every editor starts enabled.
    policy(R"({"academicTranscript": true, "letter": true, "statementOfAttendance": true,
               "statementOfParticipation": true, "vetFeeHelp": true})");
    ManagePolicyPage& policyPage = showPolicy();
    auto greyed = [&] {
        std::vector<std::string> keys;
        // The programs' row is not written here.
        for (const PolicyValue* each = Policy::global().first(); each; each = each->next())
            if (std::string(each->key()) != "program" && !enabled(policyPage, each->key()))
                keys.push_back(each->key());
        return keys;
    };
    ASSERT_EQ(std::vector<std::string>{}, greyed());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tick);
        const bool kept = tickOf(policyPage, each.controlled.back()).booleanValue();
        tick(policyPage, each.tick, false);
        EXPECT_EQ(std::vector<std::string>(each.controlled.begin(), each.controlled.end()), greyed());
        tick(policyPage, each.tick, true);
        EXPECT_EQ(std::vector<std::string>{}, greyed());
        EXPECT_EQ(kept, tickOf(policyPage, each.controlled.back()).booleanValue());
    }
    // The employer's own editors keep their ticks through it; the current employer is no employer
    // editor's and stays enabled.
    tick(policyPage, "employer", false);
    EXPECT_TRUE(tickOf(policyPage, "employerContact").booleanValue());
    EXPECT_TRUE(enabled(policyPage, "currentEmployer"));
    // Written again (the page comes back to the fore), a clear tick still greys its editors.
    policyPage.refresh();
    pump();
    EXPECT_FALSE(enabled(policyPage, "employerContact"));
    EXPECT_TRUE(enabled(policyPage, "currentEmployer"));
}

// "Save Changes" stores every policy as one object (read back with jq) and the policy in use takes
// it at once: a tick, a text, 0 where the trailing text says it switches the check off, a typed
// date and an empty one; the page goes back to the one that opened it.
TEST_P(ManagePolicyServer, SavingStoresEveryPolicyAndInstallsThem)
{
    ManagePolicyPage& policyPage = showPolicy();
    tick(policyPage, "agent", true);
    typeInto(policyPage, "smsDomain", "sms.example.com.au");
    typeInto(policyPage, "eventBackDated", "0");
    typeInto(policyPage, "invoiceDueSince", "28/02/2026");
    typeInto(policyPage, "certificateNotSentSince", "");
    control('S');
    EXPECT_NE(&policyPage, fore()) << attention();

    const std::string json = stored();
    EXPECT_EQ("83\ntrue\nsms.example.com.au\n0\n2026-02-28\n\"\"\nverified\nverified\n30\n1\ntrue\nfalse\n",
              jq("(keys | length), .agent, .smsDomain, .eventBackDated, .invoiceDueSince, "
                 "(.certificateNotSentSince | tojson), .usiToEnrol, .usiToIssue, .invoiceDueDays, "
                 ".generateTrainingPlanRevisedMonths, .employer, .email",
                 json))
        << json;
    const Policy& policy = Policy::global();
    EXPECT_TRUE(policy.get(Policy::agent));
    EXPECT_STREQ("sms.example.com.au", policy.get(Policy::smsDomain).text());
    EXPECT_EQ(0, policy.eventBackDated());
    EXPECT_EQ("2026-02-28", std::string(PolicyDate::text(policy.get(Policy::invoiceDueSince)).text()));
    EXPECT_EQ(0, policy.get(Policy::certificateNotSentSince));
    // Every value was stored, so none is taken from a default or a followed policy any more.
    EXPECT_TRUE(policy.isSet(Policy::email));
    EXPECT_TRUE(policy.isSet(Policy::school));

    // Opened again, the page shows what was saved.
    ManagePolicyPage& again = showPolicy();
    EXPECT_TRUE(tickOf(again, "agent").booleanValue());
    EXPECT_EQ(0, again.record().eventBackDated.storage().value());
    EXPECT_TRUE(again.record().certificateNotSentSince.isNull());
}

// An entry that fails its check keeps the page open and stores nothing: 91 where 0 to 90 are
// allowed, in both fields that take days.
TEST_P(ManagePolicyServer, ANumberOutsideItsRangeIsRefused)
{
    for (const char* key : {"eventBackDated", "invoiceDueDays"}) {
        SCOPED_TRACE(key);
        ManagePolicyPage& policyPage = showPolicy();
        tick(policyPage, "agent", true);
        typeInto(policyPage, key, "91");
        control('S');
        EXPECT_EQ(&policyPage, fore());
        const std::string label =
            std::string(key) == "eventBackDated" ? "Back dated if more than" : "Invoices due within days";
        EXPECT_NE(std::string::npos, attention().find(label + " must be between 0 and 90")) << attention();
        EXPECT_EQ("", stored());
        EXPECT_FALSE(Policy::global().get(Policy::agent));
        policyPage.discard();
        pump();
    }
}

// "Discard Changes" after changing ticks leaves the stored policies and those in use untouched.
TEST_P(ManagePolicyServer, DiscardingStoresNothing)
{
    ManagePolicyPage& policyPage = showPolicy();
    tick(policyPage, "agent", true);
    tick(policyPage, "employer", false);
    control('D');
    EXPECT_NE(&policyPage, fore());
    EXPECT_EQ("", stored());
    EXPECT_FALSE(Policy::global().get(Policy::agent));
    EXPECT_TRUE(Policy::global().get(Policy::employer));
}

// Without the edit right on users every editor and "Save Changes" are greyed; "Save Changes"
// followed all the same is refused before anything is stored, and "Discard Changes" still leaves.
TEST_P(ManagePolicyServer, WithoutTheEditRightOnUsersNothingCanBeSaved)
{
    deny(schema::item::Entry_user, false, Edit);
    ManagePolicyPage& policyPage = showPolicy();
    for (const PolicyValue* each = Policy::global().first(); each; each = each->next()) {
        fabrication::ValueEntry& entry = policyPage.editor(each->key())->entry();
        EXPECT_TRUE(entry.field() == nullptr || !entry.field()->isEnabled()) << each->key();
    }
    EXPECT_EQ("Save Changes", linkShown("Save Changes"));
    EXPECT_EQ("[Discard Changes]", linkShown("Discard Changes"));
    tick(policyPage, "agent", true);
    expectRefused("Save Changes");
    EXPECT_EQ("", stored());
    EXPECT_FALSE(Policy::global().get(Policy::agent));
    click("Discard Changes");
    EXPECT_NE(&policyPage, fore());
}

// Without the view right on users the page refuses its own build, whichever link reached it: its
// title says what the roles do not give, and it shows no policy and no menus.
TEST_P(ManagePolicyServer, WithoutTheViewRightOnUsersThePageRefusesItsBuild)
{
    deny(schema::item::Entry_user, false, View);
    ManagePolicyPage& policyPage = showPolicy();
    EXPECT_TRUE(policyPage.buildRefused());
    EXPECT_EQ(nullptr, policyPage.editor("agent")->entry().field());
    EXPECT_EQ("", linkShown("Save Changes"));
    EXPECT_EQ("", linkShown("Discard Changes"));
    const std::string drawn = ::testing::PrintToString(document());
    EXPECT_NE(std::string::npos, drawn.find("Access denied to: Policy")) << drawn;
    EXPECT_NE(std::string::npos, drawn.find("Your Roles do not give the right to view Users.")) << drawn;
    EXPECT_EQ(std::string::npos, drawn.find("Academic Transcript")) << drawn;
    allowEverything();
    policyPage.refresh();
    pump();
    EXPECT_FALSE(policyPage.buildRefused());
    EXPECT_EQ("[Save Changes]", linkShown("Save Changes"));
}

// A store that fails (its table is gone) shows the error on the page, which stays, and the policy
// in use stays as it was.
TEST_P(ManagePolicyServer, AFailingStoreKeepsThePageAndThePolicy)
{
    ManagePolicyPage& policyPage = showPolicy();
    tick(policyPage, "agent", true);
    other("drop table [Setting]");
    control('S');
    EXPECT_EQ(&policyPage, fore());
    EXPECT_NE("", attention());
    EXPECT_FALSE(Policy::global().get(Policy::agent));
    EXPECT_TRUE(tickOf(policyPage, "agent").booleanValue());
}

// The "{Program}" section shows only on an installation set up for the organisation's programs.
TEST_P(ManagePolicyServer, TheProgramSectionShowsOnlyOnProgramInstallations)
{
    insert(schema::table::TrainingOrganisation, {{"identifier", "'90003'"}, {"name", "'Kestrel Training'"}});
    application->reloadTrainingOrganisation();
    auto programShown = [&] {
        ManagePolicyPage& policyPage = showPolicy();
        const bool written = mentions(document(), "Program");
        policyPage.discard();
        pump();
        return written;
    };
    EXPECT_FALSE(programShown());
    privateHome.setMachineText("Program Organisations", "90001, 90003");
    EXPECT_TRUE(programShown());
}

ODBC_ON_BOTH_SERVERS(ManagePolicyServer);

}  // namespace managepolicytest
