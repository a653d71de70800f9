// The sign-in's decisions: the policy and login rules from the settings, and the check of the user
// a login names, with password hashes made by openssl.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Application/Policy.h"
#include "ApplicationTestHelpers.h"
#include "ApplicationTestSupport.h"
#include "OutsideTool.h"
#include "builder/FrameworkBuilder.h"
#include "core/comException.h"
#include "odbc/odbcSignOn.h"
#include "schema/Framework.h"
#include "values/comCalendar.h"

namespace {

using apptest::TestApplication;

using apptesthelpers::traceOf;

using apptesthelpers::object;

// One Policy is loaded again and again here, so the cases also show that a load does not keep what
// an earlier load left: after "no", the text "sometimes" gives the default, verified, and not the
// no of the load before it.
TEST(ApplicationPolicy, ValuesFromTheObjectOrTheirDefaults)
{
    com::AutoreleaseScope scope;
    Policy policy;
    policy.load(nullptr);
    // The switches are walked as plain numbers from 0 up to SwitchCount, which holds as long as
    // the enumeration has no gaps and SwitchCount stands behind its last switch.
    for (int each = 0; each < Policy::SwitchCount; ++each) {
        EXPECT_EQ(Policy::defaultOf(Policy::Switch(each)), policy.get(Policy::Switch(each)))
            << Policy::name(Policy::Switch(each));
        // isSet tells a stored value from a default. With no object nothing is stored, so it is
        // false even for the switches that get reports as on.
        EXPECT_FALSE(policy.isSet(Policy::Switch(each)));
    }
    EXPECT_EQ(30, policy.invoiceDueDays());
    // A date is kept as a day number, and 0 stands for no date.
    EXPECT_EQ(0, policy.get(Policy::invoiceDueSince));
    EXPECT_FALSE(policy.intakesEnabled());
    EXPECT_EQ(Policy::UsiRequired::verified, policy.usiToIssue());
    // Only the first entry spells out std::pair; the others take their type from it. The texts are
    // JSON as written, so the strings bring their own quotes and the last entry is the number 2.
    for (auto [text, required] : {std::pair{"\"verified\"", Policy::UsiRequired::verified},
                                  {"\"exist\"", Policy::UsiRequired::exist},
                                  {"\"no\"", Policy::UsiRequired::no},
                                  {"\"sometimes\"", Policy::UsiRequired::verified},
                                  {"2", Policy::UsiRequired::verified}}) {
        // The text is spliced in as the member's value, so the last case loads {"usiToIssue": 2,
        // "certificateNumbers": false}. A number is no choice, and the default answers.
        policy.load(object((std::string(R"({"usiToIssue": )") + text + R"(, "certificateNumbers": false})").c_str()));
        EXPECT_EQ(required, policy.usiToIssue()) << text;
        // This switch is on by default, so false here shows that the stored value was taken from
        // the same object whose other member may have been refused.
        EXPECT_FALSE(policy.get(Policy::certificateNumbers));
    }

    // The object mixes good members with two of no use: "yes" is a text where a switch needs a
    // boolean, and "soon" is no date. Those two must fall back alone, without spoiling their
    // neighbours.
    policy.load(object(R"({"agent": true, "intakeGroup": true, "vetFeeHelp": false, "reportToNCVER": "yes",
                           "invoiceDueDays": 14, "invoiceDueSince": "2024-03-01", "evidenceVerifiedSince": "soon"})"));
    EXPECT_TRUE(policy.get(Policy::agent));
    // A stored false counts as set. This line and the next separate it from a switch the object
    // leaves out, such as task below, which is neither stored nor on.
    EXPECT_TRUE(policy.isSet(Policy::vetFeeHelp));
    EXPECT_FALSE(policy.get(Policy::vetFeeHelp));
    EXPECT_FALSE(policy.isSet(Policy::reportToNCVER));
    EXPECT_FALSE(policy.isSet(Policy::task));
    // Intakes have no switch of their own here: intakeGroup alone is enough to enable them. The
    // four combinations with intakeNotGroup are tried further down.
    EXPECT_TRUE(policy.intakesEnabled());
    EXPECT_EQ(14, policy.invoiceDueDays());
    // The expected value is worked out through the calendar rather than written as a number, so
    // the test does not depend on the day from which day numbers are counted.
    com::Calendar march;
    march.setYear(2024);
    march.setMonth(3);
    march.setDay(1);
    EXPECT_EQ(march.dayNumber(), policy.get(Policy::invoiceDueSince));
    EXPECT_EQ(0, policy.get(Policy::evidenceVerifiedSince));
    // The object above stored false for this switch, so the call has to win over a stored value
    // and not merely over a default.
    policy.switchOnVetFeeHelp();
    EXPECT_TRUE(policy.get(Policy::vetFeeHelp));
}

// Each stored object against every value it loads: the defaults, the followed switches, the older
// keys and forms, and members of the wrong kind.
TEST(ApplicationPolicy, LoadingTakesDefaultsFollowersAndOlderKeys)
{
    // This list must be complete. The cases with nothing stored compare each switch with it, so a
    // switch missing here is expected to be off, and a new switch that is on by default has to be
    // added.
    const std::vector<Policy::Switch> defaultOn = {Policy::academicTranscriptNumbers,
                                                   Policy::certificateNumbers,
                                                   Policy::certificatePrintOnSave,
                                                   Policy::employer,
                                                   Policy::employerContact,
                                                   Policy::preFundingRequired,
                                                   Policy::statementOfAttainmentNumbers,
                                                   Policy::studentAddressesAreMandatory,
                                                   Policy::suspendActiveWithdrawn,
                                                   Policy::suspendRemainingDidNotStart};
    // The two lists name just the switches a case is about; switches in neither list go unchecked
    // unless the object is absent or empty.
    struct Case {
        const char* stored;  // null: no object
        std::vector<Policy::Switch> on;
        std::vector<Policy::Switch> off;
        Policy::UsiRequired usiToIssue;
    } cases[] = {
        {nullptr, defaultOn, {}, Policy::UsiRequired::verified},
        {"{}", defaultOn, {}, Policy::UsiRequired::verified},
        {R"({"moduleRefresher": true})", {Policy::email, Policy::sms}, {}, Policy::UsiRequired::verified},
        {R"({"moduleRefresher": true, "email": false})", {Policy::sms}, {Policy::email}, Policy::UsiRequired::verified},
        {R"({"moduleRefresher": false, "sms": true})", {Policy::sms}, {Policy::email}, Policy::UsiRequired::verified},
        {R"({"vetInSchools": true})", {Policy::school}, {}, Policy::UsiRequired::verified},
        {R"({"vetInSchools": true, "school": false})", {}, {Policy::school}, Policy::UsiRequired::verified},
        {R"({"broker": true, "intake": true})",
         {Policy::agent, Policy::intakeGroup},
         {},
         Policy::UsiRequired::verified},
        {R"({"broker": true, "agent": false, "intake": true, "intakeGroup": false})",
         {},
         {Policy::agent, Policy::intakeGroup},
         Policy::UsiRequired::verified},
        {R"({"usiVerified": false, "usiRequired": true})", {}, {}, Policy::UsiRequired::exist},
        {R"({"usiVerified": false, "usiRequired": false})", {}, {}, Policy::UsiRequired::verified},
        {R"({"usiVerified": false})", {}, {}, Policy::UsiRequired::exist},
        {R"({"usiToIssue": "no", "usiVerified": true})", {}, {}, Policy::UsiRequired::no},
        {R"({"usiToIssue": "never", "usiVerified": false})", {}, {}, Policy::UsiRequired::exist},
        {R"({"employer": 1, "agent": "true"})", {Policy::employer}, {Policy::agent}, Policy::UsiRequired::verified},
    };
    // An older key counts where the newer one is missing: broker turns on agent, but {"broker":
    // true, "agent": false} leaves it off. moduleRefresher does the same for email and sms
    // separately, so a stored false for email still lets sms follow. A newer value that can't be
    // read counts as missing too: usiToIssue "never" gives way to usiVerified false, and the
    // result is exist.
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        const char* shown = each.stored ? each.stored : "(none)";
        Policy policy;
        // A null object and an empty one are loaded by different calls but must end in the same
        // defaults.
        policy.load(each.stored ? object(each.stored) : nullptr);
        // With nothing stored the whole enumeration can be compared with the list of defaults. In
        // the other cases some switches differ on purpose, so those cases check their own lists
        // instead.
        if (!each.stored || std::string(each.stored) == "{}")
            for (int value = 0; value < Policy::SwitchCount; ++value) {
                const auto which = Policy::Switch(value);
                const bool on = std::find(defaultOn.begin(), defaultOn.end(), which) != defaultOn.end();
                EXPECT_EQ(on, policy.get(which)) << shown << " " << Policy::name(which);
            }
        for (Policy::Switch value : each.on)
            EXPECT_TRUE(policy.get(value)) << shown << " " << Policy::name(value);
        for (Policy::Switch value : each.off)
            EXPECT_FALSE(policy.get(value)) << shown << " " << Policy::name(value);
        EXPECT_EQ(each.usiToIssue, policy.usiToIssue()) << shown;
        // No case stores any of the values from here on, so they must keep their defaults. The
        // older usiVerified and usiRequired keys therefore move what is needed to issue, and leave
        // what is needed to enrol alone.
        EXPECT_EQ(Policy::UsiRequired::verified, policy.usiToEnrol()) << shown;
        EXPECT_EQ(30, policy.invoiceDueDays()) << shown;
        EXPECT_EQ(30, policy.eventBackDated()) << shown;
        EXPECT_EQ(1, policy.generateTrainingPlanRevisedMonths()) << shown;
        EXPECT_TRUE(policy.get(Policy::smsDomain).isEmpty()) << shown;
        EXPECT_TRUE(policy.get(Policy::vetFeeHelpNumber).isEmpty()) << shown;
    }
}

TEST(ApplicationPolicy, ChoicesDatesAndTextsOfTheStoredObject)
{
    com::AutoreleaseScope scope;
    Policy policy;
    // Each member here tests one reading rule. 30 February is a well-formed text but no day of the
    // calendar, the number 4123 is not taken as a text, and true is no date; each of these loads
    // as empty or 0.
    policy.load(object(R"({"usiToEnrol": "exist", "usiToIssue": "maybe", "smsDomain": "sms.example.com.au",
                           "vetFeeHelpNumber": 4123, "certificateNotSentSince": "2026-02-30",
                           "invoiceDueSince": "2026-02-28", "evidenceVerifiedSince": true,
                           "academicTranscriptNotSentSince": "", "statementOfAttainmentNotSentSince": "next week",
                           "eventBackDated": -4})"));
    EXPECT_EQ(Policy::UsiRequired::exist, policy.usiToEnrol());
    EXPECT_EQ(Policy::UsiRequired::verified, policy.usiToIssue());
    EXPECT_STREQ("sms.example.com.au", policy.get(Policy::smsDomain).text());
    EXPECT_TRUE(policy.get(Policy::vetFeeHelpNumber).isEmpty());
    EXPECT_EQ(0, policy.get(Policy::certificateNotSentSince));
    EXPECT_EQ(0, policy.get(Policy::evidenceVerifiedSince));
    EXPECT_EQ(0, policy.get(Policy::academicTranscriptNotSentSince));
    EXPECT_EQ(0, policy.get(Policy::statementOfAttainmentNotSentSince));
    // Without one date that does load, the zeros above would also pass if dates were not read at
    // all. The exact day is checked below, when the policy is stored.
    EXPECT_NE(0, policy.get(Policy::invoiceDueSince));
    // A negative number is raised to 0. It is not treated as missing, which would have given the
    // default of 30.
    EXPECT_EQ(0, policy.eventBackDated());
    // Intakes are enabled when either switch is on, so of the four combinations just the first,
    // with both off, gives false.
    for (auto [notGroup, group, enabled] :
         {std::tuple{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}}) {
        std::string stored = std::string(R"({"intakeNotGroup": )") + (notGroup ? "true" : "false") +
            R"(, "intakeGroup": )" + (group ? "true" : "false") + "}";
        policy.load(object(stored.c_str()));
        EXPECT_EQ(enabled, policy.intakesEnabled()) << stored;
    }

    // The stored form gives back what it was loaded from, one member a value.
    policy.load(object(R"({"invoiceDueSince": "2026-02-28", "smsDomain": "sms.example.com.au"})"));
    // The policy is stored into an empty object, so whatever is found in it afterwards was written
    // by store and can't have been left over from the loaded text.
    json::JsonObject* written = json::JsonObject::create();
    policy.store(written);
    com::String text;
    written->writeToString(text);
    const std::string all = text.text();
    // The day number must come back as the same text it was loaded from. The searched text has no
    // space after the colon because the writer puts none there.
    EXPECT_NE(std::string::npos, all.find(R"("invoiceDueSince":"2026-02-28")")) << all;
    // A date that is not set is written as an empty text and not left out. Loading an empty text
    // gives 0, as checked above, so the date stays unset through a round trip.
    EXPECT_NE(std::string::npos, all.find(R"("academicTranscriptNotSentSince":"")")) << all;
    EXPECT_NE(std::string::npos, all.find(R"("usiToIssue":"verified")")) << all;
    int values = 0;
    // The values form a linked list from first through next. Walking it finds a value that store
    // leaves out, and gives the count for the two checks below.
    for (const PolicyValue* each = policy.first(); each; each = each->next(), ++values)
        EXPECT_TRUE(written->contains(each->key())) << each->key();
    // The count is fixed on purpose: adding or removing a policy value changes it, and this number
    // has to follow.
    EXPECT_EQ(83, values);
    // Each member brings one colon, so as many colons as values means that store wrote no extra
    // member. This works because no key or text loaded here holds a colon itself.
    EXPECT_EQ(values, std::count(all.begin(), all.end(), ':')) << all;
    Policy again;
    // The new policy is loaded from the stored object itself, which shows that load accepts the
    // form store produces.
    again.load(written);
    EXPECT_EQ(policy.get(Policy::invoiceDueSince), again.get(Policy::invoiceDueSince));
    EXPECT_STREQ("sms.example.com.au", again.get(Policy::smsDomain).text());
}

TEST(ApplicationSignIn, TheSettingsSetThePolicyAndTheLoginRule)
{
    // Each row pairs a setting's name with its JSON text. The tuition column expects the switch
    // tuitionFeeRateEachYear, which can also come from the older tuitionFeeRatePerYear in the
    // export page's setting.
    struct Case {
        std::vector<Application::LoginSetting> rows;
        bool enforced;
        bool agent;
        bool tuition;
    } cases[] = {
        {{}, false, false, false},
        {{{"Login", R"({"enforced": true})"}}, true, false, false},
        {{{"Login", R"({"enforced": false})"}}, false, false, false},
        {{{"Login", "[true]"}, {"Policy", "not json"}}, false, false, false},
        {{{"Features", R"({"agent": true})"}}, false, true, false},
        // The newer setting wins, whichever row comes first.
        {{{"Policy", R"({"agent": false})"}, {"Features", R"({"agent": true})"}}, false, false, false},
        {{{"Features", R"({"agent": true})"}, {"Policy", R"({"agent": false})"}}, false, false, false},
        {{{"Policy", R"({"agent": true})"}, {"AvetmissExportSetupPage", R"({"tuitionFeeRatePerYear": true})"}},
         false,
         true,
         true},
        {{{"Policy", R"({"tuitionFeeRateEachYear": false})"},
          {"AvetmissExportSetupPage", R"({"tuitionFeeRatePerYear": true})"}},
         false,
         false,
         false},
    };
    // Settings that can't be used are passed over without a failure: "[true]" is an array where an
    // object is needed, and "not json" can't be parsed, yet the case ends with the plain defaults.
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        TestApplication application;
        // The global policy is shared by all the cases, so it is put into a known state first.
        // Both switches start on, which means that an expected false proves the settings replaced
        // the policy, even in the case without rows.
        Policy::global().load(object(R"({"agent": true, "tuitionFeeRateEachYear": true})"));
        application.takeLoginSettings(each.rows);
        EXPECT_EQ(each.enforced, application.loginEnforced());
        EXPECT_EQ(each.agent, Policy::global().get(Policy::agent));
        EXPECT_EQ(each.tuition, Policy::global().get(Policy::tuitionFeeRateEachYear));
    }
}

// The user a login names, against the password typed; the hashes are openssl's MD5-crypt.
TEST(ApplicationSignIn, TheUserAndThePassword)
{
    com::AutoreleaseScope scope;
    // The hash is made while the test runs, so openssl must be there to run. The option -1 selects
    // MD5-crypt, and the fixed salt gives the same hash on each run.
    platform::CapturedRun made = testing_support::runTool({"openssl", "passwd", "-1", "-salt", "Zq8Kd2Pw", "secret"});
    // The cases below can't mean anything without a hash, so the test stops here if the tool
    // fails.
    ASSERT_EQ(0, made.exitCode);
    // The tool ends its output with a line break, which would otherwise become part of the hash
    // and make the right password fail.
    std::string hash = made.output.substr(0, made.output.find('\n'));
    // The wrong password differs from the right one in the case of one letter. The blank one was
    // supplied but is empty, which is refused as incorrect, while a null password is refused as
    // not supplied.
    com::String secret("secret"), wrong("Secret"), blank("");
    // The two flags are first whether the user is archived, then whether they may just browse.
    Application::UserRow ann{7, "ann", hash.c_str(), false, false, "Ann Lee"};
    // The hash "$0$" marks a user without a password. Where the server checks the login such a
    // user gets in with no password or any other; where the password alone checks it, the same
    // user is refused.
    Application::UserRow open{8, "bob", "$0$", false, true, "Bob"};
    Application::UserRow gone{9, "cy", hash.c_str(), true, false, "Cy"};
    using Check = Application::LoginCheck;
    // A null row means no user was found under the name, and a null password that none was
    // supplied. Check defaults to Server, so just the cases for the password alone have to name
    // it.
    struct Case {
        const Application::UserRow* row;
        const com::String* password;
        bool hasUsers;
        bool enforced;
        std::vector<const char*> refusal;  // the failure's lines; empty when the sign-in goes on
        std::int32_t identity;
        Check check = Check::Server;
    } cases[] = {
        {&ann, &secret, true, false, {}, 7},
        {&ann, &wrong, true, true, {"Incorrect password", " - Current login: ann"}, 0},
        {&ann, &blank, true, true, {"Incorrect password"}, 0},
        {&ann,
         nullptr,
         true,
         true,
         {"Password not supplied", " - Use a Data Source with Mode of Shared Authentication or Single Sign-On (Shared)",
          " - Or set \"Prompt for:\" to \"User name and password\" in Manage Data Sources > Edit Data Source"},
         0},
        {&open, nullptr, true, true, {}, 8},
        {&open, &wrong, true, false, {}, 8},
        // Where the password alone checks the login, none is no way in.
        {&open, &wrong, true, false, {"User has no password", " - Current login: bob"}, 0, Check::PasswordAlone},
        {&open, nullptr, true, true, {"User has no password"}, 0, Check::PasswordAlone},
        {&ann, &secret, true, false, {}, 7, Check::PasswordAlone},
        {&ann, &wrong, true, true, {"Incorrect password"}, 0, Check::PasswordAlone},
        {&gone, &secret, true, true, {"User has been disabled (archived)", " - Current login: cy"}, 0},
        {nullptr, &secret, true, false, {"User not found", " - Current login: typed"}, 0},
        {nullptr, &secret, false, true, {"User not found", " - Current login: typed"}, 0},
        {nullptr, &secret, false, false, {}, 0},
    };
    // An unknown name is refused if there are users or if the login is enforced. With neither, the
    // last case, the sign-in goes on without a user and the identity stays 0.
    for (const Case& each : cases) {
        TestApplication application;
        // The rule must be in place before the login, which reads it. Each case has its own
        // application, so neither the rule nor an identity carries over.
        if (each.enforced)
            application.takeLoginSettings({{"Login", R"({"enforced": true})"}});
        try {
            // The name "typed" shows up in the message when there is no row to take a login from.
            // With a row the message gives the row's login, such as ann.
            application.logInUser(each.row, "typed", each.password, each.hasUsers, each.check);
            // Reaching this line means the sign-in went on. The first refusal line is read just
            // when the check fails, and then the list is not empty.
            EXPECT_TRUE(each.refusal.empty()) << each.refusal[0];
        } catch (e::Failure& failure) {
            // A refusal where none was expected ends the test and shows its trace.
            ASSERT_FALSE(each.refusal.empty()) << traceOf(failure);
            // The lines are looked for one by one, so a case may give part of the message, as the
            // blank password's case does.
            for (const char* line : each.refusal)
                EXPECT_NE(std::string::npos, traceOf(failure).find(line)) << traceOf(failure);
        }
        // This runs after a refusal as well, and then expects 0: a refused login must not leave an
        // identity behind.
        EXPECT_EQ(each.identity, application.loginIdentity());
        // The cases with an identity other than 0 all have a row, so this condition also keeps the
        // null rows from being read.
        if (each.identity) {
            EXPECT_STREQ(each.row->login.text(), application.loginName().text());
            EXPECT_STREQ(each.row->displayName.text(), application.userDisplayName().text());
            EXPECT_EQ(each.row->browse, application.browseUser());
        }
    }
}

// The name a User row is sought under comes from where the data source takes its login; SQL
// Server's "dbo" is matched against the server's login instead. What checks that login: the server
// where it is the server's own, the Vanto password alone where a shared login connects or the name
// typed is none the server checked.
TEST(ApplicationSignIn, TheLoginNameAndItsCheckFollowTheDataSource)
{
    using S = odbc::SignOn;
    constexpr auto Server = Application::LoginCheck::Server;
    constexpr auto Alone = Application::LoginCheck::PasswordAlone;
    struct Case {
        S::Type type;
        S::Mode mode;
        S::Prompt prompt;
        const char* connectionUser;
        const char* sought;
        bool systemUser;
        Application::LoginCheck check;
    } cases[] = {
        {S::MySQL, S::SharedAuthentication, S::UserNameAndPassword, "db", "typed", false, Alone},
        {S::MySQL, S::ServerAuthentication, S::PasswordOnly, "db", "db", false, Server},
        {S::MySQL, S::ServerAuthentication, S::UserNameAndPassword, "db", "typed", false, Server},
        {S::ODBC, S::SingleSignOn, S::Nothing, "db", "db", false, Server},
        {S::LocalDB, S::SingleSignOn, S::UserNameAndPassword, "db", "typed", false, Alone},
        {S::MySQL, S::SharedAuthentication, S::Nothing, "db", "shared", false, Alone},
        {S::SQLServer, S::SingleSignOnShared, S::PasswordOnly, "db", "shared", false, Alone},
        {S::SQLServer, S::ServerAuthentication, S::PasswordOnly, "dbo", "dbo", true, Server},
        {S::MySQL, S::ServerAuthentication, S::PasswordOnly, "dbo", "dbo", false, Server},
    };
    // A prompt for the user name makes the typed name the one sought, whatever the mode. Without
    // it the shared modes take the shared user, and the others take the user the connection
    // reports, "db" here.
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        source->setType(each.type);
        source->setMode(each.mode);
        source->setPrompt(each.prompt);
        // The shared user is set in all cases, including those whose mode has no use for it, so it
        // must be the mode that decides whether it is sought.
        source->setSharedUser("shared");
        EXPECT_STREQ(each.sought, Application::loginNameOf(*source, "typed", each.connectionUser).text())
            << each.mode << " " << each.prompt;
        // The name "dbo" is special for SQL Server alone. The last case has the same name, mode
        // and prompt on MySQL and must be sought as an ordinary user.
        EXPECT_EQ(each.systemUser, Application::seeksSystemUser(*source, each.connectionUser));
        EXPECT_EQ(each.check, Application::loginCheckOf(*source)) << each.mode << " " << each.prompt;
    }
}

// An ended session denies everything, users and roles included, and keeps its messages.
TEST(ApplicationSignIn, AnEndedSessionDeniesEverything)
{
    com::AutoreleaseScope scope;
    framework::FrameworkBuilder builder;
    com::Retained<framework::Framework> schema = builder.framework();
    framework::ModelOfChoice* entry = builder.addChoice(com::Atom::intern("Entry"), true, 0);
    PermissionTables::Items items;
    for (const char* name : {"user", "role", "course"})
        items.entries.push_back(builder.addChoiceItem(entry, com::Atom::intern(name)));
    TestApplication application;
    // The tables are resolved before the session ends, so the checks below ask about entries they
    // were already given.
    application.permissions().resolve({1}, items, {});
    EXPECT_FALSE(application.sessionEnded());
    // The lines are given in the order they are to be shown, and the last check reads the second
    // one back from its place.
    application.endSession({"Session row deleted", " - By: admin"});
    EXPECT_TRUE(application.sessionEnded());
    for (framework::ModelOfChoiceItem* item : items.entries)
        EXPECT_EQ(PermissionEntry::AllDenied, application.permissions().entryPermission(item));
    EXPECT_EQ(1, application.permissions().reportPermission(3));
    // The count is asserted because the next line reads the second message, which must exist.
    ASSERT_EQ(2u, application.terminationMessages().size());
    EXPECT_STREQ(" - By: admin", application.terminationMessages()[1].text());
}

}  // namespace
