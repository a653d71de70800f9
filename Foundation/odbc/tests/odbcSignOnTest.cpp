/*
 * Checks how a sign-on definition becomes an ODBC connection string, and what a failed connect
 * tells the user. Most tests build a SignOn with makeSignOn, derive a copy holding typed
 * credentials through withCredentials or connectionCopy, and compare the string for the driver
 * with the one for display, where the password is masked. The OdbcIniChild tests rely on a
 * prepared list of drivers and data sources, and some of them sign in to a real server. The last
 * test classifies the driver's diagnostics after connects to MariaDB and PostgreSQL. Definitions
 * are autoreleased, so a test that makes one opens a com::AutoreleaseScope first.
 */
#include "odbc/odbcSignOn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <sql.h>
#include <sqlext.h>

#include "OdbcIniFixture.h"
#include "TestDatabase.h"
#include "core/comException.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "platform/LocalDbServer.h"
#include "platform/System.h"

namespace odbc_sign_on_test {

using odbc::SignOn;

// The caller gets an autoreleased pointer: it must not delete it, and the pointer is good only
// while the surrounding AutoreleaseScope lasts. The defaults describe a user who types both name
// and password for the server itself.
SignOn* makeSignOn(SignOn::Type type, SignOn::Mode mode = SignOn::ServerAuthentication,
                   SignOn::Prompt prompt = SignOn::UserNameAndPassword)
{
    com::UUID identity;
    // Each definition gets an identity of its own, so equal identities in a test show that one
    // sign-on was derived from the other.
    identity.generate();
    auto* signOn = com::autorelease(new SignOn(identity));
    signOn->setType(type);
    signOn->setMode(mode);
    signOn->setPrompt(prompt);
    return signOn;
}

// Both results are copied into std::string before the local com::String objects go, so they can be
// compared after the call. The display text is handed over only where the caller asks for it.
std::string connectionOf(const SignOn* signOn, std::string* display = nullptr)
{
    com::String connection, shown;
    signOn->connectionString(connection, shown);
    if (display)
        *display = shown.cString();
    return connection.cString();
}

TEST(OdbcSignOnTest, EnumerationTexts)
{
    EXPECT_STREQ(SignOn::typeName(SignOn::SQLServer), "SQL Server");
    // A number outside the enumeration gives a placeholder naming the type; the mode and prompt
    // names below do the same for -1 and 3.
    EXPECT_STREQ(SignOn::typeName(5), "<SignOn::Type>");
    EXPECT_STREQ(SignOn::modeName(SignOn::SingleSignOnShared), "Single Sign-on (Shared)");
    EXPECT_STREQ(SignOn::modeName(-1), "<SignOn::Mode>");
    EXPECT_STREQ(SignOn::promptName(SignOn::PasswordOnly), "Password only");
    EXPECT_STREQ(SignOn::promptName(3), "<SignOn::Prompt>");
    SignOn::Type type = SignOn::ODBC;
    // Parsing ignores case: "localdb" is taken for LocalDB, as "SINGLE SIGN-ON" is for its mode
    // below.
    EXPECT_TRUE(SignOn::parseType("localdb", type));
    EXPECT_EQ(type, SignOn::LocalDB);
    EXPECT_FALSE(SignOn::parseType("Oracle", type));
    // A text that is not recognised returns false and leaves the output as it was, here still
    // LocalDB from the parse before.
    EXPECT_EQ(type, SignOn::LocalDB);
    SignOn::Mode mode;
    EXPECT_TRUE(SignOn::parseMode("SINGLE SIGN-ON", mode));
    EXPECT_EQ(mode, SignOn::SingleSignOn);
    SignOn::Prompt prompt;
    EXPECT_TRUE(SignOn::parsePrompt("nothing", prompt));
    EXPECT_EQ(prompt, SignOn::Nothing);
    EXPECT_FALSE(SignOn::parsePrompt("", prompt));
}

TEST(OdbcSignOnTest, CredentialSources)
{
    com::AutoreleaseScope scope;
    using S = SignOn;
    // One combination of mode and prompt, with where each credential must come from and what the
    // three yes/no questions must answer.
    struct Row {
        S::Mode mode;
        S::Prompt prompt;
        S::Source user, password, login;
        // sharedUser can be true while the user source is None: in SingleSignOnShared with
        // PasswordOnly the server gets no user, but the login name is still taken from the shared
        // one. loginPassword is true in the rows where a password is prompted for but is not the
        // one the server gets.
        bool sharedPassword, sharedUser, loginPassword;
    };
    // For example, ServerAuthentication with PasswordOnly sends the shared user with the typed
    // password and takes the login name from the database. With UserNameAndPassword the login name
    // is the typed one in whichever mode is listed.
    const Row rows[] = {
        {S::ServerAuthentication, S::UserNameAndPassword, S::Typed, S::Typed, S::Typed, false, false, false},
        {S::ServerAuthentication, S::PasswordOnly, S::Shared, S::Typed, S::Database, false, true, false},
        {S::ServerAuthentication, S::Nothing, S::Shared, S::Shared, S::Database, true, true, false},
        {S::SharedAuthentication, S::UserNameAndPassword, S::Shared, S::Shared, S::Typed, true, true, true},
        {S::SharedAuthentication, S::Nothing, S::Shared, S::Shared, S::Shared, true, true, false},
        {S::SingleSignOn, S::PasswordOnly, S::None, S::None, S::Database, false, false, true},
        {S::SingleSignOnShared, S::PasswordOnly, S::None, S::None, S::Shared, false, true, true},
        {S::SingleSignOnShared, S::UserNameAndPassword, S::None, S::None, S::Typed, false, false, true},
    };
    for (const Row& r : rows) {
        SignOn* s = makeSignOn(SignOn::ODBC, r.mode, r.prompt);
        // Names the row in a failure message, since the expectations below are the same lines for
        // all rows.
        SCOPED_TRACE(std::string(SignOn::modeName(r.mode)) + " / " + SignOn::promptName(r.prompt));
        EXPECT_EQ(s->userSource(), r.user);
        EXPECT_EQ(s->passwordSource(), r.password);
        EXPECT_EQ(s->loginNameSource(), r.login);
        EXPECT_EQ(s->usesSharedPassword(), r.sharedPassword);
        EXPECT_EQ(s->usesSharedUser(), r.sharedUser);
        EXPECT_EQ(s->hasLoginPassword(), r.loginPassword);
    }
}

TEST(OdbcSignOnTest, OdbcStringsQuoteWhatCouldAddAnAttribute)
{
    com::AutoreleaseScope scope;
    SignOn* s = makeSignOn(SignOn::ODBC);
    s->setDataSource("Students");
    // An empty password leaves the PWD attribute out altogether, so the driver and display strings
    // are equal here.
    SignOn* typed = s->withCredentials("ann", "");
    std::string display;
    EXPECT_EQ(connectionOf(typed, &display), "DSN=Students; UID=ann;");
    EXPECT_EQ(display, "DSN=Students; UID=ann;");

    // The semicolon would end the attribute, so the value is put in braces, and a closing brace
    // inside it is doubled: se;cret}x becomes {se;cret}}x}. The display string shows three dots
    // and so gives away neither the text nor its length.
    typed = s->withCredentials("ann", "se;cret}x");
    EXPECT_EQ(connectionOf(typed, &display), "DSN=Students; UID=ann; PWD={se;cret}}x};");
    EXPECT_EQ(display, "DSN=Students; UID=ann; PWD=...;");

    // Left unquoted, this data source name would add a DRIVER attribute of its own. Its one
    // closing brace is doubled and the quoting brace follows, which makes three in a row. The
    // leading space of the user name is reason enough to quote it too.
    s->setDataSource("x;DRIVER={evil}");
    typed = s->withCredentials(" ann", "p");
    EXPECT_EQ(connectionOf(typed, &display), "DSN={x;DRIVER={evil}}}; UID={ ann}; PWD=p;");

    // Typed credentials stay out of the stored definition and its copies.
    EXPECT_TRUE(s->user().isEmpty());
    com::Retained<SignOn> copy;
    // The source of this copy does hold the password "p", so the empty password below shows that
    // the copy constructor drops it. The identity survives both steps, from s to typed and from
    // typed to copy.
    copy.adopt(new SignOn(*typed));
    EXPECT_TRUE(copy->password().isEmpty());
    EXPECT_TRUE(copy->identity().equals(s->identity()));

    SignOn* shared = makeSignOn(SignOn::ODBC, SignOn::SharedAuthentication, SignOn::PasswordOnly);
    shared->setDataSource("D");
    shared->setSharedUser("app");
    shared->setSharedPassword("pw");
    // With shared authentication the typed pair is ignored: the server gets app and pw, whatever
    // the user typed.
    EXPECT_EQ(connectionOf(shared->withCredentials("typed", "typed"), &display), "DSN=D; UID=app; PWD=pw;");
    EXPECT_EQ(display, "DSN=D; UID=app; PWD=...;");

    SignOn* single = makeSignOn(SignOn::ODBC, SignOn::SingleSignOn);
    single->setDataSource("D");
    // With single sign-on neither UID nor PWD is written, although both were given.
    EXPECT_EQ(connectionOf(single->withCredentials("u", "p")), "DSN=D;");
}

TEST(OdbcSignOnTest, MySqlStringsAndSslFiles)
{
    com::AutoreleaseScope scope;
    SignOn* s = makeSignOn(SignOn::MySQL);
    // The server text is split at its last colon: db.example.com:a stays the server name and 3307
    // becomes the port.
    s->setServer("db.example.com:a:3307");
    s->setDatabase("vanto");
    std::string display;
    // "MariaDB Unicode" is the driver installed here. The multi-statement option is left to the
    // connections that send batches (odbc::Database::batchCommand).
    EXPECT_EQ(connectionOf(s->withCredentials("ann", "pw"), &display),
              "DRIVER={MariaDB Unicode}; SERVER=db.example.com:a; PORT=3307; NO_SSPS=1; CHARSET=latin1;"
              " DATABASE=vanto; USER=ann; PASSWORD=pw;");
    EXPECT_EQ(display,
              "DRIVER={MariaDB Unicode}; SERVER=db.example.com:a; PORT=3307; NO_SSPS=1; CHARSET=latin1;"
              " DATABASE=vanto; USER=ann; PASSWORD=...;");

    std::string body;
    // 150 letters make two full lines of 64 and a last one of 22, so the wrapping of the
    // certificate is tested with an uneven end.
    for (int i = 0; i < 150; ++i)
        body += char('A' + i % 26);
    // From here on the definition stores a certificate and a key body, and each copy made for a
    // connection writes them to temporary files. The copy made above came before this and has
    // none.
    s->setSslCert(body.c_str());
    s->setSslKey("KEYBODY");
    // Set on the class, not on s, yet it appears as SSLCA in the string of the copy below.
    SignOn::setSslCaFile("/etc/ssl/certs/ca-certificates.crt");
    // Declared outside the inner scope, so that the paths can still be checked once the copy that
    // owned the files is gone.
    std::string certPath, keyPath;
    {
        // The end of this scope releases the autoreleased copy, and with it the temporary files.
        com::AutoreleaseScope inner;
        SignOn* copy = s->withCredentials("ann", "pw");
        certPath = copy->sslCertFile().native();
        keyPath = copy->sslKeyFile().native();
        EXPECT_NE(certPath.find("/SSL Cert #"), std::string::npos);
        EXPECT_NE(keyPath.find("/SSL Key #"), std::string::npos);
        platform::Result<struct stat> key = platform::system::stat(keyPath);
        ASSERT_TRUE(key);
        // The key file may be read and written by its owner alone, and the folder around it opened
        // by its owner alone.
        EXPECT_EQ(key->st_mode & 0777, 0600u);
        platform::Result<struct stat> folder = platform::system::stat(certPath.substr(0, certPath.rfind('/')));
        ASSERT_TRUE(folder);
        EXPECT_EQ(folder->st_mode & 0777, 0700u);
        std::string pem;
        FILE* f = fopen(certPath.c_str(), "r");
        ASSERT_NE(f, nullptr);
        char buffer[1024];
        // The expected text is 207 bytes long, so one read into the 1024 byte buffer takes the
        // whole file.
        size_t n = fread(buffer, 1, sizeof buffer, f);
        fclose(f);
        pem.assign(buffer, n);
        // The stored body has neither header nor line breaks; the copy adds the BEGIN and END
        // lines and breaks the body after every 64 characters.
        EXPECT_EQ(pem,
                  "-----BEGIN CERTIFICATE-----\n" + body.substr(0, 64) + "\n" + body.substr(64, 64) + "\n" +
                      body.substr(128) + "\n-----END CERTIFICATE-----\n");
        std::string connection = connectionOf(copy);
        // File paths are written in braces even where nothing in them needs quoting, as the CA
        // path shows. The SSL attributes stand before USER.
        EXPECT_NE(connection.find(" SSLKEY={" + keyPath + "}; SSLCERT={" + certPath +
                                  "}; SSLCA={/etc/ssl/certs/ca-certificates.crt}; SSLVERIFY=1; USER=ann;"),
                  std::string::npos)
            << connection;
        // The stored definition itself has no files.
        EXPECT_TRUE(s->sslCertFile().isEmpty());
    }
    // The copy deletes its files when it goes.
    EXPECT_FALSE(platform::system::access(certPath, F_OK));
    // The key must not outlive its connection copy any more than the certificate does.
    EXPECT_FALSE(platform::system::access(keyPath, F_OK));

    // Without a stored body the copy uses the source's file and does not own it.
    SignOn* outside = makeSignOn(SignOn::MySQL);
    outside->setServer("h");
    outside->setSslCertFile("/some/cert.pem");
    {
        com::AutoreleaseScope inner;
        SignOn* copy = outside->connectionCopy();
        // The path is passed on as it stands; that file is never created here, so making the copy
        // does not depend on its being there.
        EXPECT_EQ(copy->sslCertFile(), "/some/cert.pem");
        EXPECT_TRUE(copy->sslKeyFile().isEmpty());
    }

    // All ten slots taken: the eleventh copy finds none.
    com::Retained<SignOn> copies[10];
    // Holding every copy keeps its files, and so its slots, in use. The copy of the inner scope
    // above has already given its slot back, which is why ten still fit.
    for (auto& copy : copies)
        copy = s->connectionCopy();
    try {
        s->connectionCopy();
        FAIL();
    } catch (e::Failure& ex) {
        std::string text = ex.traceText().cString();
        // The trace text begins with what could not be done and the file concerned; the reason,
        // that no slot was free, follows further on. The certificate is the file that fails first.
        EXPECT_EQ(text.find("Could not create a temporary SSL Cert file\n - File: "), 0u) << text;
        EXPECT_NE(text.find("Could not find a temporary file slot"), std::string::npos) << text;
    }
}

TEST(OdbcSignOnTest, HostedServers)
{
    com::AutoreleaseScope scope;
    SignOn::setHostedServerName(2, "au.hosted.test");
    SignOn* s = makeSignOn(SignOn::MySQL);
    s->setServer("au.hosted.test");
    EXPECT_EQ(s->hostedServer(), 2);
    EXPECT_TRUE(s->isHosted());
    // The host name is compared with regard to case, so AU does not match au, and 0 stands for a
    // server that is not hosted.
    s->setServer("AU.hosted.test");
    EXPECT_EQ(s->hostedServer(), 0);
    // The name alone is not enough: the same server in a SQL Server definition does not count as
    // hosted.
    SignOn* other = makeSignOn(SignOn::SQLServer);
    other->setServer("au.hosted.test");
    EXPECT_EQ(other->hostedServer(), 0);
    // The name belongs to the class and would outlast this test, so it is taken back for the tests
    // that follow.
    SignOn::setHostedServerName(2, "");
}

// ---------------------------------------------------------------------------------------------
// With the test's own driver list (see odbcDataSourcesTest.cpp).

TEST(OdbcIniChild, DriverChoice)
{
    ODBC_INI_CHILD_ONLY();
    int count = 0;
    const char* const* list = SignOn::driverList(SignOn::SQLServer, count);
    // Installed: Native Client 10.0 and 11.0, FreeTDS and Driver 11; the list puts Driver 11 first.
    EXPECT_EQ(SignOn::chooseDriver(list, count), "DRIVER={ODBC Driver 11 for SQL Server};");
    const char* const missing[] = {"Nope 1", "Nope 2"};
    try {
        SignOn::chooseDriver(missing, 2);
        FAIL();
    } catch (e::Failure& ex) {
        EXPECT_EQ(ex.traceText(), "Could not find any of the following ODBC Drivers\n - Nope 1\n - Nope 2");
    }
    // An empty list is a caller's mistake and asserts, unlike a list whose drivers are all
    // missing, which is a failure the user can read.
    EXPECT_THROW(SignOn::chooseDriver(missing, 0), e::Assertion);
}

TEST(OdbcIniChild, ConnectionStringTable)
{
    ODBC_INI_CHILD_ONLY();
    com::AutoreleaseScope scope;
    std::string display;

    SignOn* fb = makeSignOn(SignOn::Firebird, SignOn::SharedAuthentication, SignOn::Nothing);
    fb->setDatabase("/var/db/vanto.fdb");
    fb->setSharedUser("SYSDBA");
    fb->setSharedPassword("masterkey");
    // No credentials are typed: with shared authentication and the prompt Nothing, connectionCopy
    // finds both in the definition.
    EXPECT_EQ(connectionOf(fb->connectionCopy(), &display),
              "DRIVER={Firebird/InterBase(r) driver}; DATABASE=/var/db/vanto.fdb; CHARSET=ISO8859_1; SENSITIVE=Y;"
              " UID=SYSDBA; PWD=masterkey;");
    EXPECT_EQ(display,
              "DRIVER={Firebird/InterBase(r) driver}; DATABASE=/var/db/vanto.fdb; CHARSET=ISO8859_1;"
              " SENSITIVE=Y; UID=SYSDBA; PWD=...;");
    EXPECT_TRUE(fb->isFirebird());

    SignOn* sql = makeSignOn(SignOn::SQLServer, SignOn::SingleSignOn);
    sql->setServer("srv\\SQLEXPRESS");
    sql->setDatabase("Vanto");
    // Single sign-on on SQL Server asks for a trusted connection in place of a user and password,
    // so "u" and "p" do not appear.
    EXPECT_EQ(connectionOf(sql->withCredentials("u", "p")),
              "DRIVER={ODBC Driver 11 for SQL Server}; SERVER=srv\\SQLEXPRESS; DATABASE=Vanto;"
              " Trusted_Connection=yes;");

    SignOn* azure = makeSignOn(SignOn::SQLServer);
    // The Azure suffix is recognised whatever its case, and changes the whole form of the string:
    // a tcp: prefix, port 1433 and encryption. The user becomes ann@school, school being the first
    // part of the host name.
    azure->setServer("school.DATABASE.WINDOWS.NET");
    azure->setDatabase("Vanto");
    EXPECT_EQ(connectionOf(azure->withCredentials("ann", "pw"), &display),
              "DRIVER={ODBC Driver 11 for SQL Server}; Server=tcp:school.DATABASE.WINDOWS.NET,1433; Database=Vanto;"
              " Encrypt=yes; TrustServerCertificate=no; Uid=ann@school; Pwd=pw;");
    EXPECT_EQ(display,
              "DRIVER={ODBC Driver 11 for SQL Server}; Server=tcp:school.DATABASE.WINDOWS.NET,1433;"
              " Database=Vanto; Encrypt=yes; TrustServerCertificate=no; Uid=ann@school; Pwd=...;");

    // LocalDB is the user's own MariaDB server; the definition's string only names its socket
    // (a connection copy would start the server).
    SignOn* local = makeSignOn(SignOn::LocalDB);
    // The expected text is put together from what LocalDbServer reports, so the test does not
    // depend on which user runs it.
    std::string server =
        "DRIVER={MariaDB Unicode}; SOCKET=" + platform::LocalDbServer::places("v11.0").socket + "; NO_SSPS=1;";
    std::string user = " USER=" + platform::LocalDbServer::userName() + "; CHARSET=latin1;";
    // Without a database name the DATABASE attribute is left out; once a name is set, it stands
    // between the server part and the user.
    EXPECT_EQ(connectionOf(local), server + user);
    local->setDatabase("Vanto");
    file::Path data, log;
    local->localDBFiles(data, log);
    EXPECT_TRUE(data.hasSuffix("/Tessaveron/Vanto/Vanto_data.mdf")) << data.cString();
    EXPECT_TRUE(log.hasSuffix("/Vanto_log.ldf"));
    EXPECT_EQ(connectionOf(local, &display), server + " DATABASE=Vanto;" + user);
    // No password is in this string, so nothing is masked and the display text equals the real
    // one.
    EXPECT_EQ(display, server + " DATABASE=Vanto;" + user);
    // Asking a definition of another type for LocalDB files is a programming error, hence an
    // assertion; the names refused below are bad input, hence a failure.
    EXPECT_THROW(sql->localDBFiles(data, log), e::Assertion);
    // The database name becomes both a folder and the start of a file name, as in
    // Vanto/Vanto_data.mdf. A name holding a slash could place the files outside that folder, so
    // it is refused.
    for (const char* name : {"../../.bashrc", "a/b", "/etc/passwd"}) {
        local->setDatabase(name);
        EXPECT_THROW(local->localDBFiles(data, log), e::Failure) << name;
    }

    SignOn* dsn = makeSignOn(SignOn::ODBC);
    dsn->setDataSource("fb");
    // For an ODBC definition the answer depends on the data source it names, not on the type
    // alone; "nowhere" below gives false and does not throw.
    EXPECT_TRUE(dsn->isFirebird());
    dsn->setDataSource("alpha");
    EXPECT_FALSE(dsn->isFirebird());
    dsn->setDataSource("nowhere");
    EXPECT_FALSE(dsn->isFirebird());
    EXPECT_FALSE(sql->isFirebird());
}

// A password holding ";" and "}" signs in through a real data source.
TEST(OdbcIniChild, PasswordWithSeparatorsSignsIn)
{
    ODBC_INI_CHILD_ONLY();
    com::AutoreleaseScope scope;
    SignOn* s = makeSignOn(SignOn::ODBC);
    s->setDataSource("maria");
    // The display string is kept because it goes into the failure message below, where the real
    // one would print the password.
    com::String connection, display;
    s->withCredentials("vanto_odbc1", "a;b}c{d=e")->connectionString(connection, display);

    SQLHENV env;
    SQLHDBC dbc;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    // The ODBC version has to be set on the environment before a connection handle can be
    // allocated from it.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    SQLRETURN r = SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connection.cString(), SQL_NTS, nullptr, 0, nullptr,
                                   SQL_DRIVER_NOPROMPT);
    // The diagnostics belong to the connection handle, so they have to be read before it is freed.
    if (!SQL_SUCCEEDED(r))
        ADD_FAILURE() << e::Odbc(display, SQL_HANDLE_DBC, dbc).traceText().cString();
    else
        SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
}

// A connection refused where the shared password was never given on this workstation says where to
// type it, beside the driver's words; one with its shared password, or with no shared login, does not.
TEST(OdbcSignOnTest, AFailedConnectionWithoutItsSharedPasswordSaysWhereToTypeIt)
{
    com::AutoreleaseScope scope;
    com::Critical critical;
    const std::string hint = "The shared password of this data source was never typed on this workstation: "
                             "type it once in Manage Data Sources > Edit Data Source";
    // The hint is due only where the mode uses the shared password and that password is empty. The
    // last case has none either, but it signs in with what the user typed, so a hint about the
    // shared one would mislead.
    struct Case {
        SignOn::Mode mode;
        const char* sharedPassword;
        bool hinted;
    } cases[] = {
        {SignOn::SharedAuthentication, "", true},
        {SignOn::SharedAuthentication, "pw", false},
        {SignOn::ServerAuthentication, "", false},
    };
    for (const Case& each : cases) {
        SignOn* source = makeSignOn(SignOn::ODBC, each.mode, SignOn::UserNameAndPassword);
        // An unknown data source makes the connect fail before any server is asked, so the hint
        // cannot come from a server's refusal.
        source->setDataSource("no_such_data_source_here");
        source->setSharedUser("app");
        source->setSharedPassword(each.sharedPassword);
        SignOn* signingIn = source->withCredentials("ann", "typed");
        try {
            com::Retained<odbc::Database> opened(odbc::Database::openSignOn(&critical, signingIn));
            ADD_FAILURE() << "opened";
        } catch (const com::Exception& failure) {
            const std::string text = failure.traceText().cString();
            EXPECT_NE(std::string::npos, text.find("Unable to connect to ODBC database")) << text;
            // Compares both ways: the hint must be there where it is due and must be absent where
            // it is not.
            EXPECT_EQ(each.hinted, text.find(hint) != std::string::npos) << text;
        }
    }
}

// A shared login the server refuses by its password, with the shared password this workstation
// keeps (changed on the server since it was typed), says where to type it again beside the driver's
// words; with the password the server takes, it connects.
TEST(OdbcIniChild, ASharedLoginRefusedByItsPasswordSaysToTypeItAgain)
{
    ODBC_INI_CHILD_ONLY();
    // The database opened lives until the scope ends, and uses the critical section to its end.
    com::Critical critical;
    com::AutoreleaseScope scope;
    const std::string hint = "The database server refused the shared login \"vanto_odbc1\" with the shared "
                             "password kept on this workstation: where its password was changed on the server, type "
                             "the new one as \"Shared Password:\" in Manage Data Sources > Edit Data Source";
    // The first password is refused and the second is the right one. Both go through the same
    // body, so each outcome checks that it belongs to its password: a connect with the first fails
    // the test, and so does an exception with the second.
    for (const char* kept : {"changed-since", "a;b}c{d=e"}) {
        SCOPED_TRACE(kept);
        SignOn* source = makeSignOn(SignOn::ODBC, SignOn::SharedAuthentication, SignOn::UserNameAndPassword);
        source->setDataSource("maria");
        source->setSharedUser("vanto_odbc1");
        source->setSharedPassword(kept);
        try {
            com::Retained<odbc::Database> opened(
                odbc::Database::openSignOn(&critical, source->withCredentials("ann", "her-own")));
            EXPECT_STREQ("a;b}c{d=e", kept) << "opened";
        } catch (const com::Exception& failure) {
            const std::string text = failure.traceText().cString();
            EXPECT_STRNE("a;b}c{d=e", kept) << text;
            // The user named by the server is the shared one, which shows that "ann" and "her-own"
            // were not used for the connection.
            EXPECT_NE(std::string::npos, text.find("Access denied for user 'vanto_odbc1'")) << text;
            EXPECT_NE(std::string::npos, text.find(hint)) << text;
        }
    }
}

namespace {

// The failure of a connect through the driver, as the connection layer raises it; null when it
// connects.
std::unique_ptr<e::Odbc> failedConnect(const std::string& text)
{
    SQLHENV env;
    SQLHDBC dbc;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    // Built while the connection handle still exists, because it takes its diagnostics from there;
    // the caller examines it after both handles are freed.
    std::unique_ptr<e::Odbc> failure;
    // A connection that succeeded must be disconnected before its handle can be freed. NOPROMPT
    // makes the driver fail where it would otherwise ask for what is missing.
    if (SQL_SUCCEEDED(
            SQLDriverConnect(dbc, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        SQLDisconnect(dbc);
    else
        failure = std::make_unique<e::Odbc>("SQLDriverConnect(noPrompt)", SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return failure;
}

}  // namespace

// A login the server refuses by its password is told from the other failed connects by the
// driver's own diagnostics, on both servers: MariaDB's SQLSTATE 28000, PostgreSQL's 28P01 as
// psqlODBC gives it (08001 with the server's words). A database that is not there is no such
// refusal. PostgreSQL's refusal needs a server that asks for a password: a server of the test's own,
// its login asked for one by a line of its own.
TEST(OdbcSignOnServer, ALoginRefusedByItsPasswordIsToldFromOtherFailedConnects)
{
    com::AutoreleaseScope scope;
    // "if not exists" lets the test run again after one that stopped before the drop at its end,
    // as a failed ASSERT does.
    testsupport::runSql(testsupport::Server::MariaDB, "",
                        "create user if not exists 'vanto_refused'@'localhost' identified by 'right-pw'");
    const std::string maria =
        "Driver={MariaDB Unicode};Socket=" + testsupport::serverAddress(testsupport::Server::MariaDB) +
        ";User=vanto_refused;";
    // Has to come before the address is asked for: the folder taken from it next is where this
    // server's own configuration is rewritten.
    testsupport::OwnServer own(testsupport::Server::PostgreSQL);
    const std::string folder = testsupport::serverAddress(testsupport::Server::PostgreSQL);
    {
        std::ifstream read(folder + "/data/pg_hba.conf");
        std::stringstream rules;
        // PostgreSQL applies the first rule that matches, so the line asking this role for a
        // password must stand before the existing ones. They are read into memory first, since
        // opening the file for writing empties it.
        rules << "local all vanto_refused scram-sha-256\n" << read.rdbuf();
        read.close();
        // The unnamed stream closes at the end of the statement, so the rules are on disk before
        // the server is told to reload them.
        std::ofstream(folder + "/data/pg_hba.conf", std::ios::trunc) << rules.str();
    }
    testsupport::runSql(testsupport::Server::PostgreSQL, "",
                        "create role vanto_refused login password 'right-pw'; select pg_reload_conf()");
    const std::string postgres =
        "Driver={PostgreSQL Unicode};Servername=" + folder + ";Port=5432;Username=vanto_refused;";
    const struct {
        const char* what;
        std::string connection;
        // Three outcomes are needed: a refusal by password, a failure of another kind, and no
        // failure at all. The cases with a missing database give the right password, so that the
        // password cannot be what fails.
        const char* refused;  // "yes", "no", or "connects"
    } cases[] = {
        {"MariaDB, a wrong password", maria + "Password=wrong;", "yes"},
        {"MariaDB, a database not there", maria + "Password=right-pw;Database=vanto_not_there;", "no"},
        {"MariaDB, the password it takes", maria + "Password=right-pw;", "connects"},
        {"PostgreSQL, a wrong password", postgres + "Password=wrong;Database=postgres;", "yes"},
        {"PostgreSQL, a database not there", postgres + "Password=right-pw;Database=vanto_not_there;", "no"},
        {"PostgreSQL, the password it takes", postgres + "Password=right-pw;Database=postgres;", "connects"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::unique_ptr<e::Odbc> failure = failedConnect(each.connection);
        if (std::string(each.refused) == "connects") {
            // The message is evaluated only when the expectation fails, which means only when
            // there is a failure to read from.
            EXPECT_EQ(nullptr, failure) << failure->traceText().cString();
            continue;
        }
        ASSERT_NE(nullptr, failure);
        // The classification has to hold in both directions: true for a wrong password, false for
        // a missing database.
        EXPECT_EQ(std::string(each.refused) == "yes", odbc::refusesLoginAndPassword(*failure))
            << failure->traceText().cString();
    }
    // The MariaDB server is not this test's own, so the user made on it has to be removed.
    testsupport::runSql(testsupport::Server::MariaDB, "", "drop user 'vanto_refused'@'localhost'");
}

}  // namespace odbc_sign_on_test
