// The settings store, the page preferences and the fee-event migration on real MariaDB and
// PostgreSQL servers, over a small schema of the tables they use, made by the program's own
// database creation when the test application signs in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "Application/Policy.h"
#include "Application/UpdateFeeEvents.h"
#include "ApplicationTestHelpers.h"
#include "ApplicationTestSupport.h"
#include "ClassificationCatalogue.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ProcessTestSupport.h"
#include "ShellTestSupport.h"
#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/comProtect.h"
#include "formats/Base64.h"
#include "formats/Json.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"

namespace {

using apptest::TestApplication;

using apptesthelpers::traceOf;

// A row of the servers' own clients, its columns separated by one blank.
std::string row(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '|', ' ');
    return text;
}

using apptesthelpers::object;

std::string textOf(const json::Json* value)
{
    com::String text;
    value->writeToString(text);
    return text.text();
}

// The tables the settings, the preferences and the migration use, as the schema declares them.
void declareTables(framework::FrameworkBuilder& builder)
{
    using namespace framework;
    builder.setVersion(212, "");
    auto atom = [](const char* name) { return com::Atom::intern(name); };
    ModelOfChoice* eventType = builder.addChoice(atom("EventType"), true, 0);
    for (const char* item : {"comment", "fee", "feePayment", "feeSchedule", "invoice"})
        builder.addChoiceItem(eventType, atom(item));
    ModelOfTable* user = builder.addTable(atom("User"), false, false, false, false);
    builder.addStringField(user, atom("login"), frameworkType::string, 50, nullptr, 0);
    ModelOfTable* setting = builder.addTable(atom("Setting"), false, false, false, false);
    ModelOfTableField* name = builder.addStringField(setting, atom("name"), frameworkType::string, 200, nullptr, 0);
    builder.addMemoField(setting, atom("json"));
    builder.addUniqueField(builder.addUnique(setting, atom("name"), false), name);
    ModelOfTable* preference = builder.addTable(atom("Preference"), true, false, false, false);
    ModelOfTableField* owner = builder.addReferField(preference, atom("user"), user, 0);
    ModelOfTableField* key = builder.addStringField(preference, atom("name"), frameworkType::string, 200, nullptr, 0);
    builder.addMemoField(preference, atom("json"));
    ModelOfTableUnique* unique = builder.addUnique(preference, atom("userName"), false);
    builder.addUniqueField(unique, owner);
    builder.addUniqueField(unique, key);
    ModelOfTable* organisation = builder.addTable(atom("TrainingOrganisation"), false, false, false, false);
    builder.addStringField(organisation, atom("identifier"), frameworkType::string, 10, nullptr, 0);
    builder.addStringField(organisation, atom("name"), frameworkType::string, 200, nullptr, 0);
    // A number where the schema has a choice of states: a damaged database may hold any number.
    builder.addNumberField(builder.addTable(atom("ReportTo"), false, false, false, false), atom("state"));
    ModelOfTable* brand = builder.addTable(atom("Brand"), true, true, false, false);
    builder.addStringField(brand, atom("name"), frameworkType::string, 200, nullptr, 0);
    ModelOfTable* locadex = builder.addTable(atom("Locadex"), false, false, false, true);
    builder.addBinaryField(locadex, atom("data"));
    builder.addTimeField(locadex, atom("updated"));
    ModelOfTable* event = builder.addTable(atom("Event"), false, false, false, false);
    builder.addChoiceField(event, atom("type"), eventType);
    builder.addStringField(event, atom("subject"), frameworkType::string, 50, nullptr, 0);
}

class SettingsServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
        line = std::make_unique<shelltest::CommandLine>("--catalogue=\"" + catalogue + "\"");
        application.define = declareTables;
        application.connection = testsupport::connectionString(server(), databaseName);
        com::AutoreleaseScope scope;
        try {
            application.initialize();
        } catch (com::Exception& failure) {
            FAIL() << traceOf(failure);
        }
        com::UUID identity;
        source.adopt(new odbc::SignOn(identity));
        source->setName("Test Source");
        source->setType(odbc::SignOn::ODBC);
        // Signing in runs on a worker, as the login page's thread does, while the test serves the
        // GUI thread.
        com::Retained<processtest::Worker> worker;
        worker.adopt(new processtest::Worker(
            [this](com::Progress* progress) { application.connect(source, "fred", "secret", progress); }));
        worker->setProgress(com::ProgressBlackHole::create());
        worker->threadStart();
        ASSERT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 60000));
        ASSERT_EQ("", worker->trace_);
        ASSERT_TRUE(application.loggedIn());
    }
    void TearDown() override
    {
        source.clear();
        OdbcServerTest::TearDown();
    }
    std::string column(const char* name) const { return quoted(name); }
    // The identity of a new User row.
    int addUser(const char* login)
    {
        other("insert into " + quoted("User") + " (" + quoted("_ordinal") + ", " + quoted("login") + ") values (1, '" +
              login + "')");
        return std::stoi(other("select max(" + quoted("_identity") + ") from " + quoted("User")));
    }
    void addPreference(int user, const std::string& name, const std::string& json)
    {
        other("insert into " + quoted("Preference") + " (" + quoted("_ordinal") + ", " + quoted("_created") + ", " +
              quoted("_modified") + ", " + quoted("user") + ", " + quoted("name") + ", " + quoted("json") +
              ") values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, " + std::to_string(user) + ", '" + name + "', '" +
              json + "')");
    }
    // "name|ordinal|json" of a user's preference rows, in name order.
    std::string preferences(int user)
    {
        std::string rows = other("select " + quoted("name") + ", " + quoted("_ordinal") + ", " + quoted("json") +
                                 " from " + quoted("Preference") + " where " + quoted("user") + " = " +
                                 std::to_string(user) + " order by " + quoted("name"));
        std::replace(rows.begin(), rows.end(), '\t', '|');
        return rows;
    }

    apptest::PrivateHome home;
    com::Process process;
    std::string catalogue = home.folder + "/test Catalogue.cff";
    std::unique_ptr<shelltest::CommandLine> line;
    TestApplication application;
    com::Retained<odbc::SignOn> source;
};

TEST_P(SettingsServerTest, SettingsLoadSaveAndKeepOneRowAName)
{
    com::AutoreleaseScope scope;
    json::JsonObject* loaded = nullptr;
    EXPECT_FALSE(application.settingLoad(loaded, "Email"));
    application.settingSave("Email", object(R"({"key": "abc", "from": {"name": "Ann"}})"));
    ASSERT_TRUE(application.settingLoad(loaded, "Email"));
    // Members are kept in the order of their names' atoms, which other tests' names can change.
    EXPECT_TRUE(loaded->equals(object(R"({"key": "abc", "from": {"name": "Ann"}})"))) << textOf(loaded);
    application.settingSave("Email", object(R"({"key": "def"})"));
    ASSERT_TRUE(application.settingLoad(loaded, "Email"));
    EXPECT_EQ(R"({"key":"def"})", textOf(loaded));
    EXPECT_EQ("1 2\n", row(other("select count(*), max(" + quoted("_ordinal") + ") from " + quoted("Setting"))));
    // What is stored is JSON that python reads as the same object.
    std::string stored = other("select " + quoted("json") + " from " + quoted("Setting"));
    EXPECT_EQ("{'key': 'def'}\n",
              testing_support::runPythonWithInput("import json, sys\nprint(json.loads(sys.stdin.read()))", stored));

    // A setting that is not an object, or empty, is none.
    other("insert into " + quoted("Setting") + " (" + quoted("_ordinal") + ", " + quoted("name") + ", " +
          quoted("json") + ") values (1, 'List', '[1, 2]'), (1, 'Empty', '')");
    EXPECT_FALSE(application.settingLoad(loaded, "List"));
    EXPECT_FALSE(application.settingLoad(loaded, "Empty"));
    try {
        application.settingSave("Null", nullptr);
        ADD_FAILURE() << "a null object was saved";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string::npos, traceOf(failure).find("json")) << traceOf(failure);
    }

    // The service settings load on first use and save back under their names.
    EXPECT_STREQ("def",
                 [&] {
                     com::String key;
                     application.emailSettings()->json()->findString(key, "key");
                     return key;
                 }()
                     .text());
    application.renewAccountingKey();
    ASSERT_TRUE(application.settingLoad(loaded, "Xero"));
    const json::JsonObject* sealedKey = nullptr;
    EXPECT_TRUE(loaded->findObject(sealedKey, "private-key"));
    EXPECT_FALSE(loaded->contains("privateKey"));
}

// A service's key is stored sealed under the installation's key, a setting of its own: the servers'
// own clients and jq find no secret in the stored setting, the application reads it back, a plain
// key of an older store is read and sealed at the next save, and a seal of another key fails
// naming the setting, never the secret.
TEST_P(SettingsServerTest, ServiceSecretsAreStoredSealed)
{
    com::AutoreleaseScope scope;
    const std::string secret = "k-3f9c0-secret";
    auto stored = [&](const char* name) {
        return other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") + " = '" +
                     name + "'");
    };
    auto jq = [](const std::string& filter, const std::string& json) {
        return testing_support::runTool({"jq", "-r", filter}, json).output;
    };
    {
        EmailSettings settings;
        settings.setDomain("mg.example.org");
        settings.setEnabled(true);
        settings.setKey(secret.c_str());
        application.setEmailSettings(settings);
    }
    const std::string email = stored("Email");
    EXPECT_EQ(std::string::npos, email.find(secret)) << email;
    EXPECT_EQ(std::string::npos, email.find("3f9c0")) << email;
    EXPECT_EQ("object\nmg.example.org\ntrue\n", jq("(.key | type), .domain, .enabled", email));
    EXPECT_EQ("false\n", jq("tostring | contains(\"3f9c0\")", email));
    const std::string key = stored("InstallationKey");
    EXPECT_EQ("44\n", jq(".key | length", key)) << key;
    EXPECT_EQ(std::string::npos, textOf(application.emailSettings()->json()).find("3f9c0"));

    application.loadEmailSettings();
    EXPECT_STREQ(secret.c_str(), application.emailSettings()->key().text());
    EXPECT_STREQ("mg.example.org", application.emailSettings()->domain().text());
    EXPECT_TRUE(application.emailSettings()->enabled());

    // An older store's plain key: read as it is, sealed when saved again.
    other("update " + quoted("Setting") + " set " + quoted("json") +
          " = '{\"key\": \"plain-77\", \"enabled\": true}' where " + quoted("name") + " = 'Email'");
    application.loadEmailSettings();
    EXPECT_STREQ("plain-77", application.emailSettings()->key().text());
    {
        EmailSettings changed;
        changed.copyFrom(*application.emailSettings());
        changed.setDomain("b.example.org");
        application.setEmailSettings(changed);
    }
    EXPECT_EQ(std::string::npos, stored("Email").find("plain-77")) << stored("Email");
    application.loadEmailSettings();
    EXPECT_STREQ("plain-77", application.emailSettings()->key().text());
    EXPECT_EQ(key, stored("InstallationKey"));

    // A seal of another installation's key does not open; the failure names no secret.
    com::String blob;
    std::string sealed = com::sealWithKey(com::newSealingKey(), com::String("other-secret"));
    base64::Base64::encodeToString(blob, sealed.data(), int(sealed.size()));
    other("update " + quoted("Setting") + " set " + quoted("json") + " = '{\"key\": {\"sealed\": \"" + blob.text() +
          "\"}}' where " + quoted("name") + " = 'Email'");
    application.loadEmailSettings();
    try {
        application.emailSettings()->key();
        ADD_FAILURE() << "a seal of another key opened";
    } catch (com::Exception& failure) {
        EXPECT_EQ("Could not read a secret of the settings\n - Setting: Email\n - Member: key\n"
                  "Could not unprotect data\n - The data was protected with another key or for another user",
                  traceOf(failure));
    }

    // The SMS gateway's setting: the key sealed like the e-mail key, the sender stored as its word.
    {
        SMSSettings settings;
        settings.setEnabled(true);
        settings.setUser("college");
        settings.setKey("K-77aa1-SECRET");
        settings.setSenderKind(SMSSettings::SenderNumber);
        settings.setSenderNumber("0412 345 678");
        application.setSmsSettings(settings);
    }
    const std::string sms = stored("SMS");
    EXPECT_EQ(std::string::npos, sms.find("77aa1")) << sms;
    EXPECT_EQ("object\ncollege\nnumber\n0412 345 678\ntrue\nfalse\n",
              jq("(.key | type), .user, .sender, .senderNumber, .enabled, (tostring | contains(\"77aa1\"))", sms));
    application.loadSmsSettings();
    EXPECT_STREQ("K-77aa1-SECRET", application.smsSettings()->key().text());
    EXPECT_EQ(SMSSettings::SenderNumber, application.smsSettings()->senderKind());
    EXPECT_EQ(std::string::npos, textOf(application.smsSettings()->json()).find("77aa1"));

    // A setting made only where there is none.
    EXPECT_FALSE(application.settingCreate("InstallationKey", object(R"({"key": "x"})")));
    EXPECT_EQ(key, stored("InstallationKey"));
    EXPECT_TRUE(application.settingCreate("Fresh", object(R"({"a": 1})")));
    EXPECT_FALSE(application.settingCreate("Fresh", object(R"({"a": 2})")));
    EXPECT_EQ("{\"a\":1}\n", stored("Fresh"));
}

TEST_P(SettingsServerTest, LoginIsEnforcedUnlessTheSettingSaysOtherwise)
{
    com::AutoreleaseScope scope;
    application.enforceLogin();
    EXPECT_TRUE(application.loginEnforced());
    json::JsonObject* login = nullptr;
    ASSERT_TRUE(application.settingLoad(login, "Login"));
    EXPECT_EQ(R"({"enforced":true})", textOf(login));
    application.settingSave("Login", object(R"({"enforced": false})"));
    application.enforceLogin();
    ASSERT_TRUE(application.settingLoad(login, "Login"));
    EXPECT_EQ(R"({"enforced":false})", textOf(login));
}

// A page's preferences are written only when they changed, and only for a signed-in user; a
// page gets a copy it may change.
TEST_P(SettingsServerTest, PreferencesAreWrittenOnlyWhenTheyChange)
{
    com::AutoreleaseScope scope;
    application.storePageSettings("EditPage", object(R"({"width": 1})"));
    EXPECT_EQ("0\n", other("select count(*) from " + quoted("Preference")));
    int user = addUser("ann");
    application.setLoginIdentity(user);
    application.loadPreferences(application.queryCommand());
    json::JsonObject* settings = nullptr;
    EXPECT_FALSE(application.loadPageSettings(settings, "EditPage"));
    application.storePageSettings("EditPage", object(R"({"width": 1})"));
    EXPECT_EQ("EditPage|1|{\"width\":1}\n", preferences(user));
    // Equal preferences leave the row as it was: no statement changed it.
    application.storePageSettings("EditPage", object(R"({"width": 1})"));
    EXPECT_EQ("EditPage|1|{\"width\":1}\n", preferences(user));
    application.storePageSettings("EditPage", object(R"({"width": 2})"));
    EXPECT_EQ("EditPage|2|{\"width\":2}\n", preferences(user));
    ASSERT_TRUE(application.loadPageSettings(settings, "EditPage"));
    settings->replaceNumber("width", 3);
    ASSERT_TRUE(application.loadPageSettings(settings, "EditPage"));
    EXPECT_EQ(R"({"width":2})", textOf(settings));

    // At the next sign-in a damaged preference is passed over; the others load.
    addPreference(user, "ListPage", "[1]");
    addPreference(user, "BrokenPage", "{\"open");
    application.loadPreferences(application.queryCommand());
    EXPECT_FALSE(application.loadPageSettings(settings, "ListPage"));
    EXPECT_FALSE(application.loadPageSettings(settings, "BrokenPage"));
    EXPECT_TRUE(application.loadPageSettings(settings, "EditPage"));
}

// The four renamed pages: a user with only the old key gets the row under the new key with the
// member renamed; a user with both keeps the new row and loses the old one.
TEST_P(SettingsServerTest, OldPageKeysMoveToTheirNewPages)
{
    com::AutoreleaseScope scope;
    struct Move {
        const char* oldKey;
        const char* newKey;
    } moves[] = {
        {"ManageEnrolmentsPage", "SearchEnrolmentsPage"},
        {"ManagePreEnrolmentsPage", "SearchPreEnrolmentsPage"},
        {"AnalyseModulesDueForAssessmentPage", "ModuleEnrolmentsDueForAssessmentPage"},
        {"AnalyseModulesDueToStartPage", "ModuleEnrolmentsDueToStartPage"},
    };
    int onlyOld = addUser("old"), both = addUser("both");
    for (const Move& move : moves) {
        addPreference(onlyOld, move.oldKey, R"({"EnrolmentGrid":{"a":1},"size":2})");
        addPreference(both, move.oldKey, R"({"EnrolmentGrid":{"a":1}})");
        addPreference(both, move.newKey, R"({"Grid":{"b":2}})");
    }
    application.setLoginIdentity(onlyOld);
    application.loadPreferences(application.queryCommand());
    application.setLoginIdentity(both);
    application.loadPreferences(application.queryCommand());
    std::string renamed, kept;
    // An object's members are written in the order of their names' atoms, which depends on what
    // the program interned before: the renamed object is written as one read from its text.
    const std::string renamedText = textOf(object(R"({"size":2,"Grid":{"a":1}})"));
    for (const Move& move : moves) {
        renamed += std::string(move.newKey) + "|2|" + renamedText + "\n";
        kept += std::string(move.newKey) + "|1|{\"Grid\":{\"b\":2}}\n";
        json::JsonObject* loaded = nullptr;
        EXPECT_FALSE(application.loadPageSettings(loaded, move.oldKey));
        ASSERT_TRUE(application.loadPageSettings(loaded, move.newKey));
        EXPECT_EQ(R"({"Grid":{"b":2}})", textOf(loaded));
    }
    auto sorted = [](std::string rows) {
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; start < rows.size(); start = end + 1)
            lines.push_back(rows.substr(start, (end = rows.find('\n', start)) - start + 1));
        std::sort(lines.begin(), lines.end());
        std::string joined;
        for (const std::string& each : lines)
            joined += each;
        return joined;
    };
    EXPECT_EQ(sorted(renamed), sorted(preferences(onlyOld)));
    EXPECT_EQ(sorted(kept), sorted(preferences(both)));
}

// The first batch of a sign-in: the settings it reads set the policy and the login rule; the
// database's postcode listing is newer than none.
TEST_P(SettingsServerTest, TheFirstBatchReadsTheSettingsAndThePostcodeDate)
{
    com::AutoreleaseScope scope;
    EXPECT_FALSE(application.readLoginSettings(application.database()->batchCommand()));
    EXPECT_FALSE(application.loginEnforced());
    EXPECT_FALSE(Policy::global().get(Policy::agent));
    application.settingSave("Login", object(R"({"enforced": true})"));
    application.settingSave("Policy", object(R"({"agent": true})"));
    application.settingSave("Other", object(R"({"enforced": false})"));
    other("insert into " + quoted("Locadex") + " (" + quoted("_ordinal") + ", " + quoted("_singleton") + ", " +
          quoted("data") + ", " + quoted("updated") + ") values (1, 0, 'x', CURRENT_TIMESTAMP)");
    EXPECT_TRUE(application.readLoginSettings(application.database()->batchCommand()));
    EXPECT_TRUE(application.postcodeDataNewer());
    EXPECT_TRUE(application.loginEnforced());
    EXPECT_TRUE(Policy::global().get(Policy::agent));
    Policy::global().load(nullptr);
}

// The policy page's last step: the whole object stored as "Policy" and installed at once, read back
// by jq and by a second sign-in; a store that fails leaves the policy in use as it was.
TEST_P(SettingsServerTest, APolicySaveStoresEveryValueAndInstallsThem)
{
    com::AutoreleaseScope scope;
    Policy::global().load(nullptr);
    Policy edited;
    edited.load(object(R"({"agent": true, "employer": false, "smsDomain": "sms.example.com.au", "eventBackDated": 0,
                           "invoiceDueSince": "2026-02-28", "usiToEnrol": "no", "vetFeeHelpNumber": "4123"})"));
    json::JsonObject* written = json::JsonObject::create();
    edited.store(written);
    const std::shared_ptr<const Policy> before = Policy::snapshot();
    try {
        Policy::save(written);
    } catch (com::Exception& failure) {
        FAIL() << traceOf(failure);
    }
    auto check = [&](const Policy& policy, const char* when) {
        EXPECT_TRUE(policy.get(Policy::agent)) << when;
        EXPECT_FALSE(policy.get(Policy::employer)) << when;
        EXPECT_TRUE(policy.isSet(Policy::employerContact)) << when;
        EXPECT_STREQ("sms.example.com.au", policy.get(Policy::smsDomain).text()) << when;
        EXPECT_STREQ("4123", policy.get(Policy::vetFeeHelpNumber).text()) << when;
        EXPECT_EQ(0, policy.eventBackDated()) << when;
        EXPECT_EQ(edited.get(Policy::invoiceDueSince), policy.get(Policy::invoiceDueSince)) << when;
        EXPECT_EQ(0, policy.get(Policy::certificateNotSentSince)) << when;
        EXPECT_EQ(Policy::UsiRequired::no, policy.usiToEnrol()) << when;
        EXPECT_EQ(Policy::UsiRequired::verified, policy.usiToIssue()) << when;
    };
    check(Policy::global(), "after the save");
    // Every value, not only those checked: the policy in use writes back the object stored.
    com::String savedText, installedText;
    written->writeToString(savedText);
    json::JsonObject* installed = json::JsonObject::create();
    Policy::global().store(installed);
    installed->writeToString(installedText);
    EXPECT_STREQ(savedText.text(), installedText.text());
    // A worker that took its snapshot before keeps the policy it had, whole.
    EXPECT_FALSE(before->get(Policy::agent));
    EXPECT_TRUE(before->get(Policy::smsDomain).isEmpty());

    const std::string stored =
        other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") + " = 'Policy'");
    const std::string read =
        testing_support::runTool(
            {"jq", "-r",
             "(keys | join(\",\")), .agent, .employer, .smsDomain, .eventBackDated, .invoiceDueSince, "
             "(.certificateNotSentSince | tojson), .usiToEnrol, .usiToIssue, (.academicTranscript "
             "| type), (.invoiceDueDays | type)"},
            stored)
            .output;
    // One member a policy (jq gives the keys sorted; the object's writer keeps its own order).
    const std::string members =
        "academicTranscript,academicTranscriptNotSentSince,academicTranscriptNumbers,administrationPayment,agent,"
        "apprenticeshipCentre,apprenticeshipDates,brand,certificateNotSentSince,certificateNumbers,"
        "certificatePrintDirect,certificatePrintOnSave,concessionReference,currentEmployer,email,employee,"
        "employer,employerAsDeliveryLocation,employerContact,employerEvent,employerGroup,employerIsPlacement,"
        "employmentAgency,enrolmentBasedOn,enrolmentLink,enrolmentNonAvetmiss,enrolmentSurvey,eventBackDated,"
        "evidenceVerifiedSince,generateTrainingPlanRevisedMonths,industry,intakeGroup,intakeNotGroup,"
        "invoiceAutomaticPayment,invoiceDueDays,invoiceDueSince,invoiceNumbers,invoiceReferences,"
        "invoiceToEmployer,letter,letterNotSent,moduleRefresher,placement,preEnrolment,preFundingRequired,"
        "program,raptEvidenceViaInterimMark,receiptNumbers,reportToNCVER,school,simpleDates,sms,smsDomain,"
        "statementOfAttainmentMultiple,statementOfAttainmentNotSentSince,statementOfAttainmentNumbers,"
        "statementOfAttendance,statementOfAttendanceNotSentSince,statementOfAttendanceNumbers,"
        "statementOfParticipation,statementOfParticipationNotSentSince,statementOfParticipationNumbers,"
        "studentAddressesAreMandatory,studentAvetmissNotSpecified,studyMode,subcontractor,suspendActiveWithdrawn,"
        "suspendRemainingDidNotStart,task,tfn,trainerDefault,trainingPlanMethod,tuitionFeeDefaultToZero,"
        "tuitionFeeRate,tuitionFeeRateEachYear,usiAllowSingleDayExemption,usiToEnrol,usiToIssue,vetFeeHelp,"
        "vetFeeHelpNumber,vetFeeHelpSeparate,vetInSchools,victorianStudentNumber";
    EXPECT_EQ(members + "\ntrue\nfalse\nsms.example.com.au\n0\n2026-02-28\n\"\"\nno\nverified\nboolean\nnumber\n", read)
        << stored;

    Policy::global().load(nullptr);
    application.readLoginSettings(application.database()->batchCommand());
    check(Policy::global(), "after a second sign-in");

    // The store fails (its table is gone): the error passes and the policy in use stays.
    other("drop table " + quoted("Setting"));
    json::JsonObject* changed = json::JsonObject::create();
    Policy::global().store(changed);
    changed->replaceBoolean("agent", false);
    changed->replaceString("smsDomain", com::String("other.example.com.au"));
    EXPECT_THROW(Policy::save(changed), com::Exception);
    check(Policy::global(), "after a failed save");
    Policy::global().load(nullptr);
}

// Both settings stored: "Policy" wins in whichever order the rows come.
TEST_P(SettingsServerTest, TheNewerPolicySettingWinsOverTheOlder)
{
    com::AutoreleaseScope scope;
    application.settingSave("Features", object(R"({"agent": true, "letter": true})"));
    application.settingSave("Policy", object(R"({"agent": false})"));
    for (const char* order : {"asc", "desc"}) {
        std::vector<Application::LoginSetting> rows;
        std::string lines =
            other("select " + quoted("name") + ", " + quoted("json") + " from " + quoted("Setting") + " where " +
                  quoted("name") + " in ('Features', 'Policy') order by " + quoted("name") + " " + order);
        for (size_t at = 0; at < lines.size();) {
            size_t end = lines.find('\n', at);
            if (end == std::string::npos)
                end = lines.size();
            const std::string text = lines.substr(at, end - at);
            const size_t tab = text.find_first_of("\t|");
            if (tab != std::string::npos)
                rows.push_back({com::String(text.substr(0, tab).c_str()), com::String(text.substr(tab + 1).c_str())});
            at = end + 1;
        }
        ASSERT_EQ(2u, rows.size()) << lines;
        EXPECT_STREQ(order[0] == 'a' ? "Features" : "Policy", rows[0].name.text());
        Policy::global().load(object(R"({"agent": true})"));
        application.takeLoginSettings(rows);
        EXPECT_FALSE(Policy::global().get(Policy::agent)) << order;
        EXPECT_FALSE(Policy::global().get(Policy::letter)) << order;
    }
    Policy::global().load(nullptr);
}

// The organisation with any number of report-to bodies and brands; a brand "Default" is made
// once for an organisation without brands.
TEST_P(SettingsServerTest, TheOrganisationItsBodiesAndItsBrands)
{
    com::AutoreleaseScope scope;
    application.reloadTrainingOrganisation();
    EXPECT_EQ(0, application.trainingOrganisationIdentity());
    EXPECT_EQ(0, application.brands().count());
    application.makeDefaultBrand();
    application.makeDefaultBrand();
    application.reloadTrainingOrganisation();
    application.makeDefaultBrand();
    EXPECT_EQ("Default\n", other("select " + quoted("name") + " from " + quoted("Brand")));
    ASSERT_EQ(1, application.brands().count());
    EXPECT_STREQ("Default", application.brands().brandName(0).text());

    other("insert into " + quoted("TrainingOrganisation") + " (" + quoted("_ordinal") + ", " + quoted("identifier") +
          ", " + quoted("name") + ") values (1, '90001', 'North College')");
    std::string bodies, brands;
    for (int i = 0; i < 12; ++i)
        bodies += std::string(i ? ", " : "") + "(1, " + std::to_string(i == 11 ? 12 : 1 + i % 9) + ")";
    other("insert into " + quoted("ReportTo") + " (" + quoted("_ordinal") + ", " + quoted("state") + ") values " +
          bodies);
    for (int i = 0; i < 150; ++i)
        brands += std::string(i ? ", " : "") + "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'Brand " +
            std::to_string(1000 + i) + "', " + (i % 2 ? "CURRENT_TIMESTAMP" : "NULL") + ")";
    other("insert into " + quoted("Brand") + " (" + quoted("_ordinal") + ", " + quoted("_created") + ", " +
          quoted("_modified") + ", " + quoted("name") + ", " + quoted("_archived") + ") values " + brands);
    application.reloadTrainingOrganisation();
    EXPECT_STREQ("90001", application.trainingOrganisationIdentifier().text());
    EXPECT_STREQ("North College", application.trainingOrganisationName().text());
    EXPECT_NE(0, application.trainingOrganisationIdentity());
    EXPECT_EQ(12, application.reportToBodies().count());
    EXPECT_EQ(12, application.reportToBodies().stateByIndex(11).value());
    EXPECT_TRUE(application.reportToBodies().reportTo(avetmiss::AvetmissState(avetmiss::AvetmissState::NCVER)));
    EXPECT_EQ(151, application.brands().count());
    EXPECT_STREQ("Brand 1000", application.brands().brandName(0).text());
    EXPECT_FALSE(application.brands().brandArchived(0));
    EXPECT_TRUE(application.brands().brandArchived(1));
    EXPECT_STREQ("Default", application.brands().brandName(150).text());

    // An organisation that always offers student loans switches them on in its policy.
    Policy::global().load(nullptr);
    EXPECT_FALSE(application.isStudentLoanOrganisation(application.queryCommand()));
    application.applyStudentLoanPolicy();
    EXPECT_FALSE(Policy::global().get(Policy::vetFeeHelp));
    home.setMachineText("Student Loan Organisations", "90001");
    EXPECT_TRUE(application.isStudentLoanOrganisation(application.queryCommand()));
    application.applyStudentLoanPolicy();
    EXPECT_TRUE(Policy::global().get(Policy::vetFeeHelp));
    Policy::global().load(nullptr);
    other("drop table " + quoted("TrainingOrganisation"));
    EXPECT_FALSE(application.isStudentLoanOrganisation(application.queryCommand()));
}

// The old fee events become comments, on the way to the fee types' drop; a database without
// them is left alone.
class FeeEventsServerTest : public SettingsServerTest {
protected:
    std::string types()
    {
        std::string rows = other("select e." + quoted("subject") + ", t." + quoted("name") + " from " +
                                 quoted("Event") + " e join " + quoted("EventType") + " t on t." + quoted("_identity") +
                                 " = e." + quoted("type") + " order by e." + quoted("subject"));
        std::replace(rows.begin(), rows.end(), '\t', '|');
        return rows;
    }
    void addEvent(const char* subject, const char* type)
    {
        other("insert into " + quoted("Event") + " (" + quoted("_ordinal") + ", " + quoted("subject") + ", " +
              quoted("type") + ") select 1, '" + subject + "', " + quoted("_identity") + " from " +
              quoted("EventType") + " where " + quoted("name") + " = '" + type + "'");
    }
    std::unique_ptr<framework::CreateDatabaseWorker> measuredWorker()
    {
        std::unique_ptr<framework::CreateDatabaseWorker> worker =
            framework::CreateDatabaseWorker::create(application.alterCommand());
        worker->readExistingTables(com::ProgressBlackHole::create());
        return worker;
    }
};

TEST_P(FeeEventsServerTest, OldFeeEventsBecomeComments)
{
    com::AutoreleaseScope scope;
    for (auto [subject, type] : {std::pair{"a", "fee"},
                                 {"b", "feePayment"},
                                 {"c", "feeSchedule"},
                                 {"d", "invoice"},
                                 {"e", "comment"},
                                 {"f", "fee"}})
        addEvent(subject, type);
    std::unique_ptr<framework::CreateDatabaseWorker> worker = measuredWorker();
    application.upgradeRenameChoices(worker.get(), com::ProgressBlackHole::create());
    EXPECT_EQ("a|comment\nb|comment\nc|comment\nd|invoice\ne|comment\nf|comment\n", types());
    // The fee types are gone after their events moved.
    EXPECT_EQ("comment\ninvoice\n",
              other("select " + quoted("name") + " from " + quoted("EventType") + " order by " + quoted("name")));
    // Run again without the old types: nothing changes.
    UpdateFeeEvents(worker.get()).run(com::ProgressBlackHole::create());
    EXPECT_EQ("a|comment\nb|comment\nc|comment\nd|invoice\ne|comment\nf|comment\n", types());
}

TEST_P(FeeEventsServerTest, WithoutTheCommentTypeTheMigrationFails)
{
    com::AutoreleaseScope scope;
    addEvent("a", "fee");
    addEvent("e", "comment");
    other("delete from " + quoted("Event") + " where " + quoted("subject") + " = 'e'");
    other("delete from " + quoted("EventType") + " where " + quoted("name") + " = 'comment'");
    std::unique_ptr<framework::CreateDatabaseWorker> worker = measuredWorker();
    try {
        UpdateFeeEvents(worker.get()).run(com::ProgressBlackHole::create());
        ADD_FAILURE() << "the migration ran";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, traceOf(failure).find("CHOICE(EventType, comment)")) << traceOf(failure);
        EXPECT_NE(std::string::npos, traceOf(failure).find("Could not comment out old Fee events"));
    }
    EXPECT_EQ("a|fee\n", types());
}

ODBC_ON_BOTH_SERVERS(SettingsServerTest);
ODBC_ON_BOTH_SERVERS(FeeEventsServerTest);

// The accounting link's settings on both servers: the consumer values, the flag and the key come
// back as saved, the secret and the key sealed where the servers' own clients and jq read the
// setting; a member of another kind reads as empty, a key that does not decode leaves the settings
// unloaded, and the older PEM form is read once and stored in the sealed form.
class AccountingSettingsServerTest : public SettingsServerTest {
protected:
    std::string stored()
    {
        return other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") +
                     " = 'Xero'");
    }
    void store(const std::string& json)
    {
        other("update " + quoted("Setting") + " set " + quoted("json") + " = '" + json + "' where " + quoted("name") +
              " = 'Xero'");
    }
    static std::string publicPem(crypto::RSAPrivateKey* key)
    {
        com::String pem;
        key->publicKey()->writePem(pem);
        return pem.text();
    }
};

TEST_P(AccountingSettingsServerTest, SecretsAreSealedAndReadBack)
{
    com::AutoreleaseScope scope;
    application.renewAccountingKey();
    XeroSettings* made = application.accountingSettings();
    ASSERT_NE(nullptr, made->privateKey());
    EXPECT_EQ(2048, made->privateKey()->bits());
    const std::string modulus = publicPem(made->privateKey());
    com::String der;
    made->privateKey()->writePKCS8Base64(der, base64::Base64Encoder::SingleLine);
    const std::string keyText = std::string(der.text()).substr(40, 40);
    {
        XeroSettings changed;
        changed.copyFrom(*made);
        changed.setConsumerKey("CK-7Q2ZL");
        changed.setConsumerSecret("CS-41d7e-secret");
        changed.setEnabled(true);
        application.setAccountingSettings(changed);
    }
    const std::string json = stored();
    EXPECT_EQ(std::string::npos, json.find("41d7e")) << json;
    EXPECT_EQ(std::string::npos, json.find(keyText)) << json;
    EXPECT_EQ(
        "CK-7Q2ZL\nobject\nobject\ntrue\n",
        testing_support::runTool(
            {"jq", "-r", ".[\"consumer-key\"], (.[\"consumer-secret\"] | type), (.[\"private-key\"] | type), .enabled"},
            json)
            .output);

    application.loadAccountingSettings();
    XeroSettings* read = application.accountingSettings();
    EXPECT_STREQ("CK-7Q2ZL", read->consumerKey().text());
    EXPECT_STREQ("CS-41d7e-secret", read->consumerSecret().text());
    EXPECT_TRUE(read->enabled());
    ASSERT_NE(nullptr, read->privateKey());
    EXPECT_EQ(modulus, publicPem(read->privateKey()));

    // Members of another kind read as empty; an empty key is none.
    store(R"({"consumer-key": 5, "consumer-secret": [1], "enabled": "yes", "private-key": ""})");
    application.loadAccountingSettings();
    EXPECT_STREQ("", read->consumerKey().text());
    EXPECT_STREQ("", read->consumerSecret().text());
    EXPECT_FALSE(read->enabled());
    EXPECT_EQ(nullptr, read->privateKey());
}

TEST_P(AccountingSettingsServerTest, AnUnreadableKeyLeavesThemUnloadedAndTheOlderFormIsMoved)
{
    com::AutoreleaseScope scope;
    // An older store's key of 1024 bits is still read and used.
    crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::generate(1024);
    const std::string modulus = publicPem(key);
    com::String pem;
    key->writePKCS8Pem(pem);

    // The first use reads the setting; a key that does not decode fails and leaves it unread.
    application.settingSave("Xero", object(R"({"consumer-key": "CK-1", "private-key": "bm90IGEga2V5"})"));
    try {
        application.accountingSettings();
        ADD_FAILURE() << "a key that does not decode was read";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, traceOf(failure).find("Could not read the private key of the accounting service"))
            << traceOf(failure);
    }

    // The older form, the key in clear as PEM under "privateKey": the next use reads it and stores
    // it sealed.
    json::JsonObject* older = json::JsonObject::create();
    older->addString("consumer-key", com::String("CK-2"));
    older->addString("privateKey", pem);
    application.settingSave("Xero", older);
    XeroSettings* read = application.accountingSettings();
    EXPECT_STREQ("CK-2", read->consumerKey().text());
    ASSERT_NE(nullptr, read->privateKey());
    EXPECT_EQ(modulus, publicPem(read->privateKey()));
    EXPECT_EQ(1024, read->privateKey()->bits());
    const std::string json = stored();
    EXPECT_EQ("object\nfalse\nCK-2\n",
              testing_support::runTool(
                  {"jq", "-r", "(.[\"private-key\"] | type), has(\"privateKey\"), .[\"consumer-key\"]"}, json)
                  .output)
        << json;
    EXPECT_EQ(std::string::npos, json.find("PRIVATE KEY")) << json;
    application.loadAccountingSettings();
    EXPECT_EQ(modulus, publicPem(application.accountingSettings()->privateKey()));
}

ODBC_ON_BOTH_SERVERS(AccountingSettingsServerTest);

}  // namespace
