/*
 * Tests the editor through which sign-ons are created and changed. An editor works on a private
 * copy, and save() carries the values over to the set, so nothing changes in the set before that.
 * Whether the editor was started for a set or on its own decides how certificates and keys are
 * given: as text inside a set, as file paths outside. The tests redirect the current user's key
 * store to a file in a private folder, and the last one follows an openssl key through saving,
 * loading and writing it out again.
 */
#include "odbc/odbcSignOnEditor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FailureText.h"
#include "OutsideTool.h"
#include "ProtectTestSupport.h"
#include "RSATestSupport.h"
#include "core/comException.h"
#include "platform/KeyStore.h"

namespace odbc_sign_on_editor_test {

using odbc::SignOn;
using odbc::SignOnEditor;
using odbc::SignOnSet;
using Root = platform::KeyStore::Root;

// Every set in these tests is created at this path, so a second createAt in the same test finds
// what the first one saved.
const char* const KeyPath = "Software\\Tessaveron\\Vanto\\Sign-on";

class OdbcSignOnEditorTest : public ::testing::Test {
protected:
    // Runs before each test body, so saved sign-ons go to a file in the test's own folder and not
    // to the user's store. TearDown has to set the path again, because it is static and would
    // otherwise reach into later tests.
    void SetUp() override { platform::KeyStore::setPath(Root::CurrentUser, _home.folder() + "/CurrentUser.keys"); }
    void TearDown() override { platform::KeyStore::setPath(Root::CurrentUser, ""); }

    std::string write(const char* name, const std::string& text)
    {
        // Binary mode keeps "\r\n" and "\n" exactly as given, which the PEM cases need. The
        // unnamed stream is closed at the end of its statement, so the file is complete when the
        // path is returned.
        std::string path = _home.folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Members are destroyed in reverse order, so the autorelease scope ends while the folder still
    // exists.
    PrivateDataHome _home;
    com::AutoreleaseScope _scope;
};

TEST_F(OdbcSignOnEditorTest, EditsAPrivateCopyUntilSaved)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOnEditor editor;
    // An editor has nothing to edit until createInSet, createNew or edit has been called, and even
    // reading a name raises.
    EXPECT_THROW(editor.name(), e::Assertion);
    editor.createInSet(set);
    editor.setType(SignOn::SQLServer);
    editor.setName("Office");
    editor.setServer("srv");
    editor.setDatabase("Vanto");
    editor.setMode(SignOn::SharedAuthentication);
    editor.setSharedUser("app");
    editor.setSharedPassword("pw");
    EXPECT_STREQ(editor.typeText(), "SQL Server");
    EXPECT_TRUE(editor.usesSharedPassword());
    // The new sign-on is not counted in the set until save(). After that the editor's copy and the
    // member are the same object.
    EXPECT_EQ(set->count(), 0);
    SignOn* member = editor.save();
    EXPECT_EQ(member, editor.copy());
    EXPECT_TRUE(set->has(member));

    // For an existing member the editor works on a separate object, and save() writes the values
    // back into the member itself. Pointers to the member therefore stay valid and see the new
    // server and name.
    SignOnEditor change;
    change.edit(set, member);
    EXPECT_NE(change.copy(), member);
    change.setServer("other");
    change.setName("Office 2");
    EXPECT_EQ(member->server(), "srv");
    EXPECT_EQ(change.save(), member);
    EXPECT_EQ(member->server(), "other");
    EXPECT_EQ(member->name(), "Office 2");

    // The edited member must belong to the set.
    com::UUID identity;
    identity.generate();
    // Has an identity and a name but was never added to the set, so edit() must refuse it.
    com::Retained<SignOn> stranger;
    stranger.adopt(new SignOn(identity));
    stranger->setName("x");
    EXPECT_NE(testing_support::failureText([&] { change.edit(set, stranger); }).find("set->has(signOn)"),
              std::string::npos);
    EXPECT_THROW(change.edit(set, stranger), e::Assertion);

    SignOnEditor temporary;
    // A sign-on created outside any set has no place to be saved to, so save() raises.
    temporary.createNew();
    EXPECT_THROW(temporary.save(), e::Assertion);
}

TEST_F(OdbcSignOnEditorTest, CertificateRulesFollowTheEditorsKind)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOnEditor inSet;
    inSet.createInSet(set);
    EXPECT_NE(testing_support::failureText([&] {
                  inSet.setSslCertFile("/x.pem");
              }).find("Cannot only set SSL Cert file when not part of a Sign-on Set"),
              std::string::npos);
    EXPECT_NE(testing_support::failureText([&] {
                  inSet.setSslKeyFile("/x.pem");
              }).find("Cannot only set SSL Key file when not part of a Sign-on Set"),
              std::string::npos);
    // The text is taken as it stands; it need not look like a certificate.
    inSet.setSslCert("BODY");
    EXPECT_EQ(inSet.sslCert(), "BODY");

    SignOnEditor outside;
    outside.createNew();
    EXPECT_NE(testing_support::failureText([&] {
                  outside.setSslCert("x");
              }).find("Cannot only set SSL Cert (string) when part of a Sign-on Set"),
              std::string::npos);
    EXPECT_NE(testing_support::failureText([&] {
                  outside.setSslKey("x");
              }).find("Cannot only set SSL Key (string) when part of a Sign-on Set"),
              std::string::npos);
    // The file is well formed, so the failure can come only from the editor's kind and not from
    // extracting the certificate.
    std::string path = write("c.pem", "-----BEGIN CERTIFICATE-----\nAB\n-----END CERTIFICATE-----\n");
    // The message has two layers: the load step names the file first, and the refusal of the
    // setter follows. The check against 0 requires the message to begin with the first layer.
    std::string failure = testing_support::failureText([&] { outside.loadSslCert(path.c_str()); });
    EXPECT_EQ(failure.find("Cannot extract SSL Certificate from file\n - File: " + path + "\n"), 0u) << failure;
    EXPECT_NE(failure.find("Cannot only set SSL Cert (by file) when part of a Sign-on Set"), std::string::npos);
    outside.setSslKeyFile("/keys/client.pem");
    EXPECT_EQ(outside.sslKeyFile(), "/keys/client.pem");
}

TEST_F(OdbcSignOnEditorTest, PemFiles)
{
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOnEditor editor;
    editor.createInSet(set);
    // One of body and failure is set in each case; a null body means that loading must fail with
    // the given reason.
    struct Case {
        const char* text;
        const char* body;
        const char* failure;
    };
    // Only what stands between the markers counts, with line breaks of either kind removed:
    // "AAA\r\nBBB" becomes "AAABBB". The beginning is looked for first, so an empty file and one
    // with just the end marker both report a missing beginning.
    const Case cases[] = {
        {"-----BEGIN CERTIFICATE-----\nAAA\nBBB\n-----END CERTIFICATE-----", "AAABBB", nullptr},
        {"-----BEGIN CERTIFICATE-----\r\nAAA\r\nBBB\r\n-----END CERTIFICATE-----\r\n", "AAABBB", nullptr},
        {"Bag Attributes\nsubject=x\n-----BEGIN CERTIFICATE-----\nCC\n-----END CERTIFICATE-----\ntrailer\n", "CC",
         nullptr},
        {"-----BEGIN CERTIFICATE-----\nAAA\n", nullptr, "Did not find ending"},
        {"AAA\n-----END CERTIFICATE-----\n", nullptr, "Did not find beginning"},
        {"", nullptr, "Did not find beginning"},
    };
    // Each round overwrites the same file and uses the same editor, so a success has to replace
    // the certificate of an earlier case.
    for (const Case& c : cases) {
        std::string path = write("case.pem", c.text);
        std::string failure = testing_support::failureText([&] { editor.loadSslCert(path.c_str()); });
        if (c.body) {
            EXPECT_EQ(failure, "") << c.text;
            EXPECT_EQ(editor.sslCert(), c.body) << c.text;
        } else {
            EXPECT_EQ(failure, "Cannot extract SSL Certificate from file\n - File: " + path + "\n" + c.failure)
                << c.text;
        }
    }
    std::string missing = _home.folder() + "/missing.pem";
    EXPECT_EQ(testing_support::failureText([&] {
                  editor.loadSslKey(missing.c_str());
              }).find("Cannot extract SSL Key from file\n - File: " + missing + "\n"),
              0u);
}

// A certificate and a PKCS #1 key made by openssl load, and the connection copy's temporary
// files are a certificate and a key that openssl accepts again.
TEST_F(OdbcSignOnEditorTest, OpensslKeysRoundTripThroughConnectionFiles)
{
    std::string folder = _home.folder();
    platform::CapturedRun made = rsatest::makeCertificateAndKey(folder, "vanto-test");
    // Stops here if openssl could not make the files, with its output shown, because the rest
    // depends on them.
    ASSERT_EQ(made.exitCode, 0) << made.output;
    SignOnSet* set = SignOnSet::createAt(KeyPath);
    SignOnEditor editor;
    editor.createInSet(set);
    editor.setType(SignOn::MySQL);
    editor.setName("ssl");
    editor.setServer("db.example.com:3306");
    editor.setDatabase("vanto");
    editor.loadSslCert((folder + "/cert.pem").c_str());
    editor.loadSslKey((folder + "/key.pem").c_str());
    // PEM lines hold 64 characters, so more than 1000 shows that the lines were joined and not
    // just the first one taken.
    EXPECT_GT(editor.sslKey().length(), 1000);
    SignOn* member = editor.save();

    // A second set at the same path has to read the saved sign-on from the store, which shows that
    // the key survives saving.
    SignOnSet* loaded = SignOnSet::createAt(KeyPath);
    SignOn* back;
    // The pointer has no value until the search fills it, so the test must not go on if nothing is
    // found.
    ASSERT_TRUE(loaded->findByIdentity(member->identity(), back));
    EXPECT_EQ(back->sslKey(), member->sslKey());
    com::AutoreleaseScope scope;
    SignOn* copy = back->withCredentials("u", "p");
    // The body is kept without its PEM markers, so the file written for the connection has to
    // supply them again for openssl to read it.
    std::string subject = rsatest::openssl({"x509", "-noout", "-subject", "-in", copy->sslCertFile().native()});
    EXPECT_NE(subject.find("CN = vanto-test"), std::string::npos) << subject;
    // The check option tests the numbers of the key against each other, so a key damaged on the
    // way would fail even if it could be parsed.
    std::string check = rsatest::openssl({"rsa", "-check", "-noout", "-in", copy->sslKeyFile().native()});
    EXPECT_NE(check.find("RSA key ok"), std::string::npos) << check;
}

}  // namespace odbc_sign_on_editor_test
