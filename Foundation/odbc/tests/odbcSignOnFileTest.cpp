/*
 * Checks that a sign-on definition survives export to XML and import, and that the shared password
 * and private key are left out of the file. Tests build a SignOn, write it with exportFile,
 * examine the text by search, xmllint or Python, and read it back with importFile on a
 * SignOnEditor, which first needs createNew or createInSet. Others give importFile documents made
 * elsewhere or malformed ones and compare the failure text, which starts with the action and the
 * file. The files lie in the fixture's private folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FailureText.h"
#include "OutsideTool.h"
#include "ProtectTestSupport.h"
#include "RSATestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "crypto/RSACertificate.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "platform/KeyStore.h"

namespace odbc_sign_on_file_test {

using odbc::SignOn;
using odbc::SignOnEditor;

// gtest builds a new fixture for each test, so tests share no state through these members.
class OdbcSignOnFileTest : public ::testing::Test {
protected:
    // Only joins the names and creates nothing; tests use this to name a missing file or a folder
    // that does not exist.
    std::string path(const char* name) const { return _home.folder() + "/" + name; }

    // Replaces a file of the same name, so a loop can reuse one name for its cases.
    std::string write(const char* name, const std::string& text) const
    {
        std::string file = path(name);
        // Binary mode keeps the bytes as given, with no line end conversion. The temporary stream
        // is closed at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Members are destroyed in reverse order: the scope goes first, while the data folder still
    // exists.
    PrivateDataHome _home;
    com::AutoreleaseScope _scope;
};

// One row of the round trip test. Texts are Windows-1252 bytes, and "" means that the field has no
// value. Password and key have no column because the same two constants are set for every row.
struct Definition {
    SignOn::Type type;
    SignOn::Mode mode;
    SignOn::Prompt prompt;
    const char* name;
    const char* dataSource;
    const char* server;
    const char* database;
    const char* cert;
    const char* sharedUser;
};

// Every type, the modes that store a shared user or not, texts XML must escape, Windows-1252
// letters, and the values a definition may hold empty (a Firebird server, a MySQL certificate).
const Definition Definitions[] = {
    {SignOn::Firebird, SignOn::ServerAuthentication, SignOn::UserNameAndPassword, "Firebird local", "", "",
     "/data/vanto.fdb", "", ""},
    {SignOn::MySQL, SignOn::SharedAuthentication, SignOn::PasswordOnly, "B\xFCro \x80 & <Co>", "",
     "db.example.com:3306", "vanto", "MIIBszCCAVmgAwIBAgIUQ+/=", "app \"user\""},
    {SignOn::MySQL, SignOn::ServerAuthentication, SignOn::UserNameAndPassword, "No certificate", "", "db", "v", "", ""},
    {SignOn::ODBC, SignOn::SingleSignOn, SignOn::Nothing, "Through a DSN", "Vanto DSN", "", "", "", ""},
    {SignOn::SQLServer, SignOn::ServerAuthentication, SignOn::PasswordOnly, "Office", "", "srv\\inst",
     "Vanto &#65; 'x'", "", "reader"},
    {SignOn::SQLServer, SignOn::SingleSignOnShared, SignOn::Nothing, "Shared blank", "", "srv", "db", "", ""},
    {SignOn::LocalDB, SignOn::SingleSignOnShared, SignOn::UserNameAndPassword, "Local", "", "", "Local", "", ""},
};

// The tail "not-in-file" is what the export test searches for. It holds no character that XML
// escapes, so a leaked password would be found even if the characters before it were written
// differently.
const char* const SharedPassword = "Pa55;}word-not-in-file";
// Works like the password above: the test searches for the tail "keynotinfile".
const char* const KeyBody = "MIIEowIBAAKCAQEAkeynotinfile";

// Sets every field on every row, also those that the row's type or mode does not use, then
// compares what comes back from the file.
TEST_F(OdbcSignOnFileTest, ExportThenImportGivesTheDefinitionBackWithoutSecrets)
{
    for (const Definition& d : Definitions) {
        com::UUID identity;
        identity.generate();
        com::Retained<SignOn> source;
        source.adopt(new SignOn(identity));
        source->setType(d.type);
        source->setMode(d.mode);
        source->setPrompt(d.prompt);
        source->setName(d.name);
        source->setDataSource(d.dataSource);
        source->setServer(d.server);
        source->setDatabase(d.database);
        source->setSslCert(d.cert);
        source->setSslKey(KeyBody);
        source->setSharedUser(d.sharedUser);
        source->setSharedPassword(SharedPassword);
        // Each round overwrites this one file, so it holds just the current row when it is read
        // below.
        std::string file = path("export.xml");
        source->exportFile(file.c_str());

        std::string text = streamtest::readFile(file);
        // Both the values and the element names are searched for, so an empty shared-pass or
        // ssl-key element would fail too.
        EXPECT_EQ(text.find("not-in-file"), std::string::npos) << text;
        EXPECT_EQ(text.find("keynotinfile"), std::string::npos) << text;
        EXPECT_EQ(text.find("shared-pass"), std::string::npos) << text;
        EXPECT_EQ(text.find("ssl-key"), std::string::npos) << text;
        // An outside parser judges whether the text is well formed; --noout keeps xmllint from
        // printing the document, so its output holds only complaints.
        platform::CapturedRun lint = testing_support::runTool({"xmllint", "--noout", file});
        EXPECT_EQ(lint.exitCode, 0) << lint.output << text;

        SignOnEditor editor;
        editor.createNew();
        // The identity is noted before the import because the file carries none: importing must
        // fill the fields and keep the identity that createNew gave.
        com::UUID kept = editor.copy()->identity();
        editor.importFile(file.c_str());
        SignOn* back = editor.copy();
        EXPECT_TRUE(back->identity().equals(kept));
        EXPECT_EQ(back->type(), d.type) << d.name;
        EXPECT_EQ(back->mode(), d.mode) << d.name;
        EXPECT_EQ(back->prompt(), d.prompt) << d.name;
        EXPECT_EQ(back->name(), d.name);
        EXPECT_EQ(back->dataSource(), d.dataSource) << d.name;
        EXPECT_EQ(back->server(), d.server) << d.name;
        EXPECT_EQ(back->database(), d.database) << d.name;
        EXPECT_EQ(back->sslCert(), d.cert) << d.name;
        // An empty certificate is valid for MySQL: certificate() then gives null and does not
        // fail.
        if (d.type == SignOn::MySQL && !*d.cert) {
            EXPECT_EQ(back->certificate(), nullptr);
        }
        // The source itself says whether its settings use a shared user. If they do not, the
        // import must give empty text, even where the row's column is filled.
        EXPECT_EQ(back->sharedUser(), source->usesSharedUser() ? d.sharedUser : "") << d.name;
        EXPECT_TRUE(back->sharedPassword().isEmpty()) << d.name;
        EXPECT_TRUE(back->sslKey().isEmpty()) << d.name;
    }
}

// The document's exact form, and what an outside parser reads from it.
TEST_F(OdbcSignOnFileTest, ExportedDocument)
{
    com::UUID identity;
    identity.generate();
    com::Retained<SignOn> source;
    source.adopt(new SignOn(identity));
    source->setType(SignOn::MySQL);
    source->setMode(SignOn::SharedAuthentication);
    source->setPrompt(SignOn::PasswordOnly);
    // A hex escape takes in all hex digits that follow, so "\xFCro" works only because r is not
    // one. The byte FC is character 252 in Windows-1252, which the document shows as &#252;.
    source->setName("B\xFCro & Co");
    source->setServer("db.example.com");
    source->setDatabase("vanto");
    source->setSslCert("MIIBCERT");
    source->setSharedUser("app");
    // Set so that the exact comparison below also shows that no shared-pass element is written.
    source->setSharedPassword(SharedPassword);
    std::string file = path("mysql.xml");
    source->exportFile(file.c_str());
    // Compares the whole file, so element order, indentation, CR LF line ends and the last line
    // break are all fixed here. A change to the export format has to change this text.
    EXPECT_EQ(streamtest::readFile(file),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<!-- Sign-on export file -->\r\n"
              "<sign-on>\r\n"
              "  <name>B&#252;ro &amp; Co</name>\r\n"
              "  <type>MySQL</type>\r\n"
              "  <mode>Shared Authentication</mode>\r\n"
              "  <prompt>Password only</prompt>\r\n"
              "  <server>db.example.com</server>\r\n"
              "  <database>vanto</database>\r\n"
              "  <ssl-cert>MIIBCERT</ssl-cert>\r\n"
              "  <shared-user>app</shared-user>\r\n"
              "</sign-on>\r\n");
    // Prints the child elements as hex of their UTF-8 bytes, so the result does not depend on the
    // encoding of Python's output.
    std::string parsed = testing_support::runPython(
        "import xml.etree.ElementTree as ET\n"
        "root = ET.parse('" +
        file +
        "').getroot()\n"
        "print(root.tag, '|'.join(c.tag + '=' + (c.text or '') for c in root).encode('utf-8').hex())\n");
    // The expected text is UTF-8, where the letter written above as FC becomes the two bytes C3
    // BC.
    std::string expected = "name=B\xC3\xBCro & Co|type=MySQL|mode=Shared Authentication|prompt=Password only|"
                           "server=db.example.com|database=vanto|ssl-cert=MIIBCERT|shared-user=app";
    std::string hex;
    // The bytes must be unsigned: where char is signed, C3 would be negative and give an index
    // before the digits. C3 gives 12 and 3, so "c3".
    for (unsigned char c : expected) {
        const char* digits = "0123456789abcdef";
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    // Python's print puts a space between its two arguments and a line break at the end.
    EXPECT_EQ(parsed, "sign-on " + hex + "\n");
}

// A file from elsewhere: any element order, UTF-8 text, texts in other case, no prompt, and the
// shared password and key that files of older versions carried.
TEST_F(OdbcSignOnFileTest, ReadsAFileWrittenByPython)
{
    std::string file = path("python.xml");
    // Starts at -1 so that a run that sets no status cannot pass for success.
    int status = -1;
    testing_support::runPython(
        "import xml.etree.ElementTree as ET\n"
        "root = ET.Element('sign-on')\n"
        "for tag, text in [('shared-pass', 'old;secret'), ('ssl-key', 'KEYBODY'), ('database', 'vanto'),\n"
        "                  ('shared-user', 'app'), ('ssl-cert', 'CERTBODY'), ('mode', 'shared authentication'),\n"
        "                  ('server', 'h\\u00e9te:3307'), ('name', 'Caf\\u00e9 \\u20ac'), ('type', 'mysql')]:\n"
        "    ET.SubElement(root, tag).text = text\n"
        "ET.ElementTree(root).write('" +
            file + "', encoding='utf-8', xml_declaration=True)\n",
        &status);
    ASSERT_EQ(status, 0);
    SignOnEditor editor;
    editor.createNew();
    editor.importFile(file.c_str());
    EXPECT_EQ(editor.type(), SignOn::MySQL);
    // The UTF-8 text is converted to Windows-1252: U+00E9 becomes E9 and the euro sign U+20AC
    // becomes 80.
    EXPECT_EQ(editor.name(), "Caf\xE9 \x80");
    EXPECT_EQ(editor.mode(), SignOn::SharedAuthentication);
    // The file has no prompt element. For shared authentication the import then gives user name
    // and password, whereas a load from the store gives password only for the same mode.
    EXPECT_EQ(editor.prompt(), SignOn::UserNameAndPassword);
    EXPECT_EQ(editor.server(), "h\xE9te:3307");
    EXPECT_EQ(editor.database(), "vanto");
    EXPECT_EQ(editor.sslCert(), "CERTBODY");
    // A key in the file is accepted on import, although the export does not write one.
    EXPECT_EQ(editor.sslKey(), "KEYBODY");
    EXPECT_EQ(editor.sharedPassword(), "old;secret");
    EXPECT_EQ(editor.sharedUser(), "app");

    // Without a prompt, Single Sign-on asks nothing; a shared password is taken only when the
    // password comes from it.
    std::string sso = write("sso.xml",
                            "<?xml version=\"1.0\"?>\n<sign-on><type>ODBC</type><mode>Single Sign-on</mode>"
                            "<name>D</name><data-source>DSN</data-source><shared-pass>x</shared-pass></sign-on>");
    SignOnEditor other;
    other.createNew();
    other.importFile(sso.c_str());
    EXPECT_EQ(other.prompt(), SignOn::Nothing);
    EXPECT_EQ(other.dataSource(), "DSN");
    EXPECT_TRUE(other.sharedPassword().isEmpty());
}

// A certificate and key made by openssl travel from one set to another: the certificate through
// the file, the key loaded again by the user; the connection copy's files satisfy openssl.
TEST_F(OdbcSignOnFileTest, OpensslCertificateTravelsAndTheKeyStaysBehind)
{
    const std::string folder = _home.folder();
    // Leaves cert.pem and key.pem in the folder; the name given here comes back below as the
    // certificate's subject.
    platform::CapturedRun made = rsatest::makeCertificateAndKey(folder, "vanto-file");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    using Root = platform::KeyStore::Root;
    // Both sets below are kept in this file of the private folder, under different keys.
    platform::KeyStore::setPath(Root::CurrentUser, folder + "/CurrentUser.keys");
    odbc::SignOnSet* set = odbc::SignOnSet::createAt("Software\\Tessaveron\\Vanto\\Sign-on");
    SignOnEditor editor;
    editor.createInSet(set);
    editor.setType(SignOn::MySQL);
    editor.setName("ssl");
    editor.setServer("db.example.com");
    editor.setDatabase("vanto");
    editor.loadSslCert((folder + "/cert.pem").c_str());
    editor.loadSslKey((folder + "/key.pem").c_str());
    // The member that save returns is exported, not the editor's copy.
    SignOn* member = editor.save();
    std::string file = path("ssl.xml");
    member->exportFile(file.c_str());
    std::string text = streamtest::readFile(file);
    // The stored certificate text must appear unchanged. For the key, both its stored text and the
    // word PRIVATE from a PEM header are ruled out.
    EXPECT_NE(text.find(member->sslCert().cString()), std::string::npos);
    EXPECT_EQ(text.find(member->sslKey().cString()), std::string::npos);
    EXPECT_EQ(text.find("PRIVATE"), std::string::npos);

    odbc::SignOnSet* other = odbc::SignOnSet::createAt("Software\\Tessaveron\\Other\\Sign-on");
    SignOnEditor importer;
    importer.createInSet(other);
    importer.importFile(file.c_str());
    EXPECT_TRUE(importer.sslKey().isEmpty());
    crypto::RSACertificate* certificate = nullptr;
    // failureText gives an empty string when the call throws nothing; the certificate comes out
    // through the captured variable.
    EXPECT_EQ(testing_support::failureText([&] { certificate = importer.certificate(); }), "");
    ASSERT_NE(certificate, nullptr);
    // A fatal check, because at(0) below needs an entry. The certificate is self-signed, so
    // subject and issuer carry the same name.
    ASSERT_EQ(certificate->subject.count(), 1);
    EXPECT_EQ(certificate->subject.at(0).value(), "vanto-file");
    EXPECT_EQ(certificate->issuer.at(0).value(), "vanto-file");
    SignOnEditor broken;
    broken.createInSet(other);
    // Setting the text does not check it; the failure comes only when certificate() has to read
    // it.
    broken.setSslCert("Zm9vYmFy");
    EXPECT_NE(testing_support::failureText([&] { broken.certificate(); }).find("Could not read certificate"),
              std::string::npos);
    importer.loadSslKey((folder + "/key.pem").c_str());
    SignOn* imported = importer.save();
    // The import made a sign-on of its own: the file's content is shared, the identity is not.
    EXPECT_FALSE(imported->identity().equals(member->identity()));
    {
        // What is autoreleased in this block goes when it ends, so the openssl runs that read the
        // copy's files by path stand inside it.
        com::AutoreleaseScope scope;
        SignOn* copy = imported->withCredentials("u", "p");
        std::string subject = rsatest::openssl({"x509", "-noout", "-subject", "-in", copy->sslCertFile().native()});
        EXPECT_NE(subject.find("CN = vanto-file"), std::string::npos) << subject;
        std::string modulusCert = rsatest::openssl({"x509", "-noout", "-modulus", "-in", copy->sslCertFile().native()});
        std::string modulusKey = rsatest::openssl({"rsa", "-noout", "-modulus", "-in", copy->sslKeyFile().native()});
        // An RSA certificate and its private key share one modulus, so equal output proves that
        // they belong together. Two empty outputs would be equal as well, hence this check first.
        EXPECT_FALSE(modulusCert.empty());
        EXPECT_EQ(modulusCert, modulusKey);
    }
    platform::KeyStore::setPath(Root::CurrentUser, "");
}

TEST_F(OdbcSignOnFileTest, MalformedFilesGiveTheirFailures)
{
    // The body goes between the sign-on tags; the failure is the last line of the expected trace.
    struct Case {
        const char* body;
        const char* failure;
    };
    // Some bodies have more than one defect, which fixes the order of the checks: the Oracle body
    // has no mode either, yet the type is reported. A child element or comment beside text gives
    // "Unexpected", while a child without any text gives "Empty".
    const Case cases[] = {
        {"<type>SQL Server</type><name>n</name><mode>Server Authentication</mode><database>d</database>",
         "Missing Sign-on server"},
        {"<type>ODBC</type><name/><mode>Single Sign-on</mode><data-source>d</data-source>", "Empty Sign-on name"},
        {"<type>ODBC</type><name>n<b/></name><mode>Single Sign-on</mode><data-source>d</data-source>",
         "Unexpected Sign-on name"},
        {"<name>n</name><mode>Single Sign-on</mode>", "Missing Sign-on type"},
        {"<type>Oracle</type><name>n</name>", "Unknown Sign-on type"},
        {"<type>ODBC</type><mode>Single Sign-on</mode><data-source>d</data-source>", "Missing Sign-on name"},
        {"<type>ODBC</type><name>n</name><mode>Kerberos</mode>", "Unknown Sign-on mode"},
        {"<type>ODBC</type><name>n</name><mode>Single Sign-on</mode><prompt>Sometimes</prompt>",
         "Unknown Sign-on prompt"},
        {"<type>ODBC</type><name>n</name><mode>Single Sign-on</mode><data-source></data-source>",
         "Empty Sign-on data source"},
        {"<type>MySQL</type><name>n</name><mode>Single Sign-on</mode><server>s</server><database>d</database>",
         "Missing Sign-on SSL cert"},
        {"<type>MySQL</type><name>n</name><mode>Single Sign-on</mode><server><x/></server><database>d</database>",
         "Empty Sign-on server"},
        {"<type>LocalDB</type><name>n</name><mode>Single Sign-on</mode><database/>", "Empty Sign-on database"},
        {"<type>Firebird</type><name>n</name><mode>Single Sign-on</mode><database>d</database>",
         "Missing Sign-on server"},
        {"<type>SQL Server</type><name>n</name><mode>Shared Authentication</mode><server>s</server>"
         "<database>d</database>",
         "Missing Sign-on shared user"},
        {"<type>SQL Server</type><name>n</name><mode>Shared Authentication</mode><server>s</server>"
         "<database>d</database><shared-user>u<!-- c --></shared-user>",
         "Unexpected Sign-on shared user"},
    };
    for (const Case& c : cases) {
        std::string file = write("bad.xml", std::string("<?xml version=\"1.0\"?>\n<sign-on>") + c.body + "</sign-on>");
        SignOnEditor editor;
        editor.createNew();
        // The whole trace is compared: the action, the file and then one reason, with nothing
        // added between them.
        EXPECT_EQ(testing_support::failureText([&] { editor.importFile(file.c_str()); }),
                  "Could not read Sign-on file\n - File: " + file + "\n" + c.failure)
            << c.body;
    }

    // The document itself: another body element, text that is not XML, no file at all.
    const char* documents[] = {"<signon><type>ODBC</type></signon>", "not xml", nullptr};
    // Null stands for a file that is never written. Only the start of the trace is compared,
    // leaving the reason after it open.
    for (const char* text : documents) {
        std::string file = text ? write("doc.xml", text) : path("missing.xml");
        SignOnEditor editor;
        editor.createNew();
        std::string failure = testing_support::failureText([&] { editor.importFile(file.c_str()); });
        EXPECT_EQ(failure.find("Could not read Sign-on file\n - File: " + file + "\n"), 0u) << failure;
    }
    // Neither createNew nor createInSet was called, so there is no copy to fill. The failure must
    // mention _copy, although the file named here does not exist either.
    SignOnEditor idle;
    std::string idleFailure = testing_support::failureText([&] { idle.importFile(path("x.xml").c_str()); });
    EXPECT_NE(idleFailure.find("_copy"), std::string::npos) << idleFailure;
}

TEST_F(OdbcSignOnFileTest, ExportFailuresNameTheFile)
{
    com::UUID identity;
    identity.generate();
    com::Retained<SignOn> source;
    source.adopt(new SignOn(identity));
    source->setName("n");
    source->setDataSource("d");
    // The missing folder makes the file impossible to create, so this failure comes from writing
    // and not from the definition.
    std::string unwritable = path("no-such-folder/out.xml");
    std::string failure = testing_support::failureText([&] { source->exportFile(unwritable.c_str()); });
    EXPECT_EQ(failure.find("Could not save Sign-on to file\n - File: " + unwritable + "\n"), 0u) << failure;

    // The path is writable this time; the type value is one the export has no text for, which
    // raises ShouldNotGetHere.
    source->setType(static_cast<SignOn::Type>(9));
    std::string file = path("out.xml");
    // Declared outside the try block so that it can be checked afterwards. If nothing is thrown it
    // stays empty and the last check fails too.
    com::String trace;
    try {
        source->exportFile(file.c_str());
        ADD_FAILURE() << "no failure";
    } catch (e::ShouldNotGetHere& ex) {
        trace = ex.traceText();
    }
    EXPECT_EQ(std::string(trace.cString()).find("Could not save Sign-on to file\n - File: " + file + "\n"), 0u);
}

}  // namespace odbc_sign_on_file_test
