// The register settings page over the whole schema on real MariaDB and PostgreSQL servers, signed
// in, with the fake register on loopback: a confirmed login saved with its password sealed (read
// back with the server's own client) and the contact details sent; a refused login leaving the row
// as it was; an empty user name and an entry failing its own check contacting nothing; an older
// row's plain password still used; the confirmation box refusing to close.
#include <gtest/gtest.h>

#include <string>

#include "Application/Application.h"
#include "Application/Permissions.h"
#include "Application/ProxyAuthenticationPage.h"
#include "BuildInfo.h"
#include "EnvironmentScope.h"
#include "HttpTestServer.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "ToolkitTestSupport.h"
#include "VSR/VSRSettingsPage.h"
#include "VSRFakeRegister.h"
#include "recordclasses/alter/TrainingOrganisationAlter.h"
#include "schema/Localize.h"
#include "toolkit/qvPageController.h"
#include "values/varVariable.h"

namespace {

const char* const Password = "Pa55-w0rd";

class VSRStoredLoginThread : public VSRThread {
public:
    VSRStoredLoginThread() : VSRThread(static_cast<qv::Page*>(nullptr)) {}
    int32_t run(com::Progress*) override { return 0; }
};

// A register page under the proxy convention whose thread asks the register for one student's
// number with the stored login.
class VSRProxyTestThread : public VSRThread {
public:
    VSRProxyTestThread(qv::Page* page, var::Boolean* proxy) : VSRThread(page), _proxy(proxy) {}
    int32_t run(com::Progress*) override
    {
        com::AutoreleaseScope scope;
        runForProxy(_proxy.get(), "Unable to download from the Victorian Student Register", [&] {
            connect(nullptr);
            com::String vsn;
            studentVSNReport(com::String("S001"), vsn, nullptr);
        });
        return 0;
    }

private:
    com::Retained<var::Boolean> _proxy;
};

class VSRProxyTestPage : public VSRProxyPage {
public:
    VSRProxyTestPage() : VSRProxyPage(com::String("VSR Download")) {}
    qv::Thread* makeThread() override { return com::autorelease(new VSRProxyTestThread(this, newProxyFlag())); }
};

class VSRSettingsPageServerTest : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        ASSERT_NE(0, fake.port);
        fake.useForRegister();
        VSRThread::setReportNamespaceForTesting(vsrtest::ReportNamespace);
        TrainingOrganisationAlter organisation;
        organisation.contact.set(com::String("Ann Lee"));
        organisation.email.set(com::String("ann@example.org"));
        organisation.phone.set(com::String(""));
        save(organisation);
        // A user whose roles give every right: the save asks the right to edit the settings.
        Application::singleton()->permissions().resolve({1}, PermissionTables::schemaItems(), {});
        showStart();
    }
    void TearDown() override
    {
        VSRThread::setReportNamespaceForTesting(nullptr);
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        OutsidePagesTest::TearDown();
    }

    std::string quoted(const char* name) const
    {
        return isMariaDB() ? "`" + std::string(name) + "`" : "\"" + std::string(name) + "\"";
    }
    // The stored row as the server's client reads it: "user|pass|dayDue", or "" without one.
    std::string storedRow()
    {
        return other("select concat(" + quoted("user") + ", '|', " + quoted("pass") + ", '|', " + quoted("dayDue") +
                     ") from " + quoted("VSRSettings"));
    }
    VSRSettingsPage* openTyped(const char* user, const char* password)
    {
        VSRSettingsPage* page = VSRSettingsPage::create(var::Identity::create(0));
        open(page);
        page->userEntry().buffer().setString(com::String(user));
        page->passEntry().buffer().setString(com::String(password));
        return page;
    }
    // Saves, and waits for the confirmation box's thread too (the page's own wait ends with the
    // page's threads).
    void saveChanges(VSRSettingsPage* page)
    {
        page->saveAndFinish();
        settle();
        qv::PageController* controller = start->controller();
        for (int i = 0; i < 3000 && (controller->lightbox() || controller->lightboxThread()); ++i) {
            pump();
            process.loop().wait(10);
        }
        settle();
    }

    void storePlainRow()
    {
        other("insert into " + quoted("VSRSettings") + " (" + quoted("_ordinal") + ", " + quoted("_created") + ", " +
              quoted("_modified") + ", " + quoted("_singleton") + ", " + quoted("user") + ", " + quoted("pass") + ", " +
              quoted("dayDue") + ") values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 0, 'reg-user', '" + Password +
              "', 18)");
    }

    vsrtest::FakeRegister fake;
};

TEST_P(VSRSettingsPageServerTest, AConfirmedLoginIsSavedWithItsPasswordSealed)
{
    VSRSettingsPage* page = openTyped("reg-user", Password);
    EXPECT_EQ("Victorian Student Register Settings", std::string(window()->document()->title().cString()));
    EXPECT_TRUE(page->passEntry().masked());
    saveChanges(page);
    ASSERT_EQ(1, fake.requestCount()) << document();
    EXPECT_NE(page, fore()) << document();

    // The contact details and the software's, in order; the empty phone as an empty element.
    EXPECT_EQ("ProviderVSNContactPersonName=Ann Lee|ProviderVSNContactPersonEmailAddress=ann@example.org|"
              "ProviderVSNContactPersonPhoneNumber=|ProviderSoftwareProductName=" +
                  std::string(com::Application::name()) + "|ProviderSoftwareVersion=" + VANTO_FILE_VERSION_TEXT +
                  "|ProviderSoftwareVendorName=Tessaveron Australia Pty Ltd",
              fake.show(1,
                        "'|'.join('%s=%s' % (c.tag.split('}')[1], c.text or '') for c in "
                        "__import__('xml.etree.ElementTree').etree.ElementTree.fromstring("
                        "r['parts'][0]['content'])[1][0])"));

    // The row holds the sealed form, never the password, and the thread opens it to log in.
    const std::string row = storedRow();
    EXPECT_EQ(0u, row.find("reg-user|sealed:")) << row;
    EXPECT_EQ(std::string::npos, row.find(Password)) << row;
    EXPECT_EQ(std::string::npos, row.find("UGE1NS13MHJk")) << row;
    {
        com::AutoreleaseScope pool;
        auto* thread = com::autorelease(new VSRStoredLoginThread());
        thread->connect(nullptr);
        com::String vsn;
        thread->studentVSNReport(com::String("S001"), vsn, nullptr);
        EXPECT_STREQ("123456789", vsn.text());
    }

    // Opened again, the entry holds the password as typed, not its sealed form.
    page = VSRSettingsPage::create(var::Identity::create(1));
    open(page);
    EXPECT_STREQ(Password, page->passEntry().text().text());
    EXPECT_EQ(std::string::npos, document().find(Password));
    EXPECT_EQ(std::string::npos, document().find("sealed:"));
    // A new showing of the form asks the register again before it saves.
    const int asked = fake.requestCount();
    saveChanges(page);
    EXPECT_EQ(asked + 1, fake.requestCount());
    EXPECT_NE(page, fore()) << document();
    EXPECT_EQ(0u, storedRow().find("reg-user|sealed:"));
}

// The page of a new row: the three entries, the password masked, the day due the 18th.
TEST_P(VSRSettingsPageServerTest, TheNewRowsPageAsDrawn)
{
    VSRSettingsPage* page = openTyped("reg-user", Password);
    page->refresh();
    pump();
    EXPECT_EQ("Victorian Student Register Settings\nUser*:||Pass*:||Day Due*:|\n", document());
    EXPECT_TRUE(page->passEntry().masked());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "vsr-settings.png", "source/VSR/tests/data"));
    EXPECT_EQ(0, fake.requestCount());
}

TEST_P(VSRSettingsPageServerTest, ARefusedLoginLeavesTheRowAsItWas)
{
    storePlainRow();
    const std::string before = storedRow();

    // An empty user name is refused before anything is sent.
    VSRSettingsPage* page = VSRSettingsPage::create(var::Identity::create(1));
    open(page);
    page->userEntry().buffer().setString(com::String(""));
    saveChanges(page);
    EXPECT_EQ(page, fore()) << document();
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_EQ(before, storedRow());

    // A wrong password: the error page with the chain, nothing saved.
    page->userEntry().buffer().setString(com::String("reg-user"));
    page->passEntry().buffer().setString(com::String("wrong"));
    saveChanges(page);
    EXPECT_EQ(1, fake.requestCount());
    const std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Cannot confirm settings")) << text;
    EXPECT_NE(std::string::npos, text.find("Response Code: 401")) << text;
    EXPECT_EQ(std::string::npos, text.find("wrong")) << text;
    EXPECT_EQ(before, storedRow());

    // An older row's plain password is used as it is.
    {
        com::AutoreleaseScope pool;
        auto* thread = com::autorelease(new VSRStoredLoginThread());
        thread->connect(nullptr);
        com::String vsn;
        thread->studentVSNReport(com::String("S001"), vsn, nullptr);
        EXPECT_STREQ("123456789", vsn.text());
    }
    EXPECT_EQ(2, fake.requestCount());
}

TEST_P(VSRSettingsPageServerTest, WithoutASettingsRowTheStoredLoginFailsClearly)
{
    com::AutoreleaseScope pool;
    auto* thread = com::autorelease(new VSRStoredLoginThread());
    try {
        thread->connect(nullptr);
        FAIL() << "connected";
    } catch (const com::Exception& failure) {
        EXPECT_EQ(
            "Cannot connect to server\n - Server: 127.0.0.1\nNo Victorian Student Register settings have been saved",
            std::string(failure.traceText().text()));
    }
    // Without a training organisation the contact details fail before anything is sent.
    other("delete from " + quoted("TrainingOrganisation"));
    auto* confirming = com::autorelease(new VSRSettingsThread(nullptr, nullptr, com::String("reg-user"),
                                                              com::String(Password), var::Boolean::create(false)));
    try {
        confirming->run(nullptr);
        FAIL() << "confirmed";
    } catch (const com::Exception& failure) {
        EXPECT_EQ("Cannot confirm settings\nCannot upload contact details\nNo training organisation has been entered",
                  std::string(failure.traceText().text()));
    }
    // The confirmation box cannot be closed while it runs.
    bool allow = true;
    VSRSettingsConfirm::create(com::String("u"), com::String("p"), var::Boolean::create(false))->mayClose(allow);
    EXPECT_FALSE(allow);
    EXPECT_EQ(0, fake.requestCount());
}

TEST_P(VSRSettingsPageServerTest, AProxyThatWantsALoginIsAskedForAndUsed)
{
    storePlainRow();
    // A proxy that wants a login, none kept from an earlier test.
    vsrtest::LoginProxy login;
    testing_support::TunnelProxy& proxy = login.proxy;
    ASSERT_NE(0, proxy.port);

    // For the settings' confirmation a proxy's refusal is an ordinary error.
    VSRSettingsPage* settings = VSRSettingsPage::create(var::Identity::create(1));
    open(settings);
    saveChanges(settings);
    std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Cannot confirm settings")) << text;
    EXPECT_NE(std::string::npos, text.find("Response Code: 407")) << text;
    EXPECT_EQ(nullptr, dynamic_cast<ProxyAuthenticationPage*>(fore()));
    EXPECT_EQ(0, fake.requestCount());
    closeStart();
    showStart();

    // The thread ends without an error and with the flag set; the page asks for the login, and a
    // cancelled prompt steps back.
    com::Retained<VSRProxyTestPage> page;
    page.adopt(new VSRProxyTestPage());
    open(page.get());
    ASSERT_TRUE(page->proxyFlag());
    EXPECT_TRUE(page->proxyFlag()->value());
    auto* prompt = dynamic_cast<ProxyAuthenticationPage*>(fore());
    ASSERT_NE(nullptr, prompt) << document();
    EXPECT_EQ("Internet Proxy Authentication", std::string(window()->document()->title().cString()));
    click("Cancel");
    EXPECT_NE(page.get(), fore());
    EXPECT_EQ(nullptr, dynamic_cast<ProxyAuthenticationPage*>(fore()));
    EXPECT_EQ(0, fake.requestCount());

    // Given, the login is used: the page runs its thread again, which passes the proxy.
    page.adopt(new VSRProxyTestPage());
    open(page.get());
    prompt = dynamic_cast<ProxyAuthenticationPage*>(fore());
    ASSERT_NE(nullptr, prompt) << document();
    prompt->userNameEdit()->text().setString(com::String("proxy"));
    prompt->passwordEdit()->text().setString(com::String("pass"));
    click("Continue");
    EXPECT_EQ(1, fake.requestCount()) << document();
    EXPECT_EQ(1, proxy.tunnels());
    EXPECT_FALSE(page->proxyFlag()->value());
    EXPECT_NE(page.get(), fore());
}

ODBC_ON_BOTH_SERVERS(VSRSettingsPageServerTest);

}  // namespace
