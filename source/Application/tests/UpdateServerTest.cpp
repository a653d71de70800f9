// The update page against an update server on loopback: the check that offers only newer files,
// the installation that replaces a program, a postcode library and a catalogue and starts the new
// program, the refusals that change nothing (a manifest not signed by the maker, a package of
// another hash or size), the failure part-way that puts every file back, unreachable servers, and
// a proxy that asks for a login.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Application/BuiltinReports.h"
#include "Application/ProxyAuthenticationPage.h"
#include "Application/UpdatePage.h"
#include "ApplicationTestSupport.h"
#include "ClassificationCatalogue.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "UpdateTestSupport.h"
#include "http/httpConnection.h"
#include "platform/Files.h"
#include "system/comRegistry.h"
#include "toolkit/qvEdit.h"

namespace {

using updatetest::Components;
using updatetest::readFile;
using updatetest::writeFile;

// A port nobody listens on now.
int freePort()
{
    std::string port = testing_support::runPython(
        "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1]); s.close()");
    return std::stoi(port);
}

// tinyproxy on loopback asking for Basic login "proxyuser" / "proxypass"; ended with the object.
class LoginProxy {
public:
    LoginProxy()
    {
        folder = platform::system::mkdtemp("/tmp/vanto-proxy-XXXXXX").value();
        port = freePort();
        writeFile(folder + "/tinyproxy.conf",
                  "Port " + std::to_string(port) +
                      "\nListen 127.0.0.1\nTimeout 30\nMaxClients 10\n"
                      "Allow 127.0.0.1\nBasicAuth proxyuser proxypass\nLogLevel Critical\n");
        _pid = platform::startProcess("/usr/bin/tinyproxy", {"-d", "-c", folder + "/tinyproxy.conf"}, "");
        for (int i = 0; i < 100; ++i) {
            if (testing_support::runPython("import socket\ntry:\n socket.create_connection(('127.0.0.1', " +
                                           std::to_string(port) +
                                           "), 1); print('up')\nexcept OSError: print('down')") == "up\n")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~LoginProxy()
    {
        if (_pid > 0)
            platform::endProcess(_pid);
        testing_support::removeTree(folder);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::string folder;
    int port = 0;

private:
    pid_t _pid = 0;
};

class UpdateOnServer : public shelltest::GuiProcess, public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        platform::makeFolders(programFolder);
        application.programFolderText = programFolder;
        updateServer::setPublicKeyForTesting(key.publicBase64);
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        pointAt("127.0.0.1", server.port);
        // The installed files: the program and postcode library of the build (version 1.0.0.0),
        // and a catalogue of build "2020.02.06" that the application holds open.
        oldProgram = readFile(VANTO_BINARY_DIR "/vanto");
        oldLibrary = readFile(VANTO_BINARY_DIR "/LocadexListing.so");
        oldCatalogue = schematest::classificationCatalogue({}) + "$Build: 2020.02.06$";
        ASSERT_FALSE(oldProgram.empty());
        ASSERT_FALSE(oldLibrary.empty());
        writeFile(programFolder + "vanto", oldProgram);
        writeFile(programFolder + "LocadexListing.so", oldLibrary);
        writeFile(programFolder + "vanto Catalogue.cff", oldCatalogue);
        line = std::make_unique<shelltest::CommandLine>("--catalogue=\"" + programFolder + "vanto Catalogue.cff\"");
        application.initialize();
        ASSERT_TRUE(application.catalogue());
        // The new files: a program that leaves a marker and ends, a library and a catalogue.
        newProgram = "#!/bin/sh\necho started > '" + user.folder + "/marker'\n";
        newLibrary = "new postcode library";
        newCatalogue = schematest::classificationCatalogue({}) + "new $Build: 2030$";
        components.program = "9.0";
        components.postcodes = "9.0";
        components.catalogue = "2030";
        components.programPackage = package("Vanto (9.0.0.0)", "vanto", newProgram);
        components.postcodePackage = package("Locadex Listing (9.0.0.0)", "LocadexListing.so", newLibrary);
        components.cataloguePackage = package("Vanto Catalogue (2030)", "vanto Catalogue.cff", newCatalogue);
        reports = "<report name=\"Letter\"><version time=\"2020-03-01\" sha256=\"" + std::string(64, 'c') +
            "\" size=\"9\"><summary>First</summary></version></report>\n";
        server.publish(updatetest::manifest(components, reports), &key);
    }
    void TearDown() override
    {
        line.reset();
        PageDesk::TearDown();
        updateServer::setPublicKeyForTesting("");
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        BuiltinReports::shared().clear();
        UpdatePage::setProgramStarter(nullptr);
    }

    // The update server's host and port in the user's key store, with the test's CA.
    void pointAt(const std::string& host, int port)
    {
        com::AutoreleaseScope pool;
        com::Registry* keys = com::Registry::create();
        keys->createCurrentUser("Software\\Tessaveron\\Vanto\\Update");
        keys->setString("Host", com::String(host.c_str()));
        keys->setInteger("Port", port);
        keys->setString("CA File", com::String(server.certificate().c_str()));
    }
    // A cabinet of one file made by gcab on the server; its attributes for the manifest.
    std::string package(const std::string& name, const std::string& file, const std::string& bytes)
    {
        std::string work = server.folder + "/pack";
        platform::makeFolders(work);
        writeFile(work + "/" + file, bytes);
        platform::CapturedRun made =
            testing_support::runTool({"gcab", "-c", "-n", server.root() + name + ".cab", work + "/" + file});
        EXPECT_EQ(0, made.exitCode) << made.output;
        std::remove((work + "/" + file).c_str());
        return updatetest::packageAttributes(readFile(server.root() + name + ".cab"));
    }
    // The page pushed on the home page and its check waited for.
    com::Retained<UpdatePage> check()
    {
        com::Retained<UpdatePage> page = UpdatePage::create();
        EXPECT_TRUE(home->pushPage(page));
        pump();
        waitForThread(process);
        return page;
    }
    void click(const char* text)
    {
        qv::Link* link = shelltest::findLink(window()->document(), text);
        ASSERT_TRUE(link) << text;
        link->click();
        pump();
        // A finished installation closes the window, and the controller goes with it.
        for (int i = 0; i < 6000 && controller() && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    std::string allText()
    {
        std::string all;
        for (const std::string& each : document())
            all += each + "\n";
        return all;
    }
    bool unchanged()
    {
        return readFile(programFolder + "vanto") == oldProgram &&
            readFile(programFolder + "LocadexListing.so") == oldLibrary &&
            readFile(programFolder + "vanto Catalogue.cff") == oldCatalogue &&
            !file::Path((user.folder + "/marker").c_str()).exists();
    }

    apptest::PrivateHome user;
    apptest::TestApplication application;
    std::string programFolder = user.folder + "/program/";
    std::unique_ptr<shelltest::CommandLine> line;
    updatetest::SigningKey key;
    updatetest::UpdateServer server;
    Components components;
    std::string reports;
    std::string oldProgram, oldLibrary, oldCatalogue, newProgram, newLibrary, newCatalogue;
};

// The offer lists only the newer files; "Update now" replaces them, the old program waits aside
// for the next start, the catalogue is open again, and the new program runs and leaves its marker.
TEST_F(UpdateOnServer, OffersTheNewerFilesAndInstallsThem)
{
    components.postcodes = "1.0";
    components.postcodePackage = " sha256=\"" + std::string(64, 'd') + "\" size=\"5\"";
    server.publish(updatetest::manifest(components, reports), &key);
    com::Retained<UpdatePage> page = check();
    ASSERT_EQ(page.get(), fore()) << allText();
    EXPECT_EQ(UpdatePage::Offer, page->state());
    EXPECT_EQ("Update?", title());
    std::string offer = allText();
    EXPECT_NE(std::string::npos, offer.find("The following updates are available:")) << offer;
    EXPECT_NE(std::string::npos, offer.find("Vanto (9.0.0.0)")) << offer;
    EXPECT_NE(std::string::npos, offer.find("Vanto Catalogue (2030)")) << offer;
    EXPECT_EQ(std::string::npos, offer.find("Locadex Listing (")) << offer;
    EXPECT_EQ(std::string::npos, offer.find("USI")) << offer;
    EXPECT_EQ(1, BuiltinReports::shared().pendingCount());
    EXPECT_EQ("1.0.0.0", std::string(application.installedProgramVersion().toString().text()));
    EXPECT_EQ("2020.02.06", std::string(application.installedCatalogueBuild().text()));
    EXPECT_FALSE(application.updateCheckPending());

    click("Update now");
    EXPECT_EQ(nullptr, controller());
    for (int i = 0; i < 100 && !file::Path((user.folder + "/marker").c_str()).exists(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ("started\n", readFile(user.folder + "/marker"));
    EXPECT_EQ(newProgram, readFile(programFolder + "vanto"));
    EXPECT_EQ(oldProgram, readFile(programFolder + "vanto.upgrading"));
    EXPECT_EQ(newCatalogue, readFile(programFolder + "vanto Catalogue.cff"));
    EXPECT_FALSE(file::Path((programFolder + "vanto Catalogue.cff.upgrading").c_str()).exists());
    EXPECT_EQ(oldLibrary, readFile(programFolder + "LocadexListing.so"));
    EXPECT_TRUE(application.catalogue());
    std::string asked = server.requests();
    EXPECT_NE(std::string::npos, asked.find("/quernel/Vanto (9.0.0.0).cab")) << asked;
    EXPECT_EQ(std::string::npos, asked.find("Locadex Listing")) << asked;

    // The next start's check deletes the old program.
    UpdateCheckThread::deletePreviousUpdate(file::Path((programFolder + "vanto").c_str()));
    EXPECT_FALSE(file::Path((programFolder + "vanto.upgrading").c_str()).exists());
    UpdateCheckThread::deletePreviousUpdate(file::Path((programFolder + "vanto").c_str()));
}

// A failure at the third file (the program's old copy cannot be put aside) puts the first two
// back, opens the catalogue again and starts nothing; the page is back in Checking.
TEST_F(UpdateOnServer, AFailurePartWayPutsEveryFileBack)
{
    com::Retained<UpdatePage> page = check();
    ASSERT_EQ(UpdatePage::Offer, page->state()) << allText();
    platform::makeFolders(programFolder + "vanto.upgrading/in the way");
    click("Update now");
    std::string shown = allText();
    EXPECT_NE(std::string::npos, shown.find("Could not update Vanto")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Cannot delete file")) << shown;
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(file::Path((programFolder + "vanto Catalogue.cff.upgrading").c_str()).exists());
    EXPECT_FALSE(file::Path((programFolder + "LocadexListing.so.upgrading").c_str()).exists());
    EXPECT_TRUE(application.catalogue());
    EXPECT_EQ(UpdatePage::Checking, page->state());
}

// Details not signed by the maker offer and compile nothing and fail the check; a package of
// another hash or size is refused before any file is replaced, and a longer one is not read past
// the size the details give.
TEST_F(UpdateOnServer, RefusalsChangeNothing)
{
    updatetest::SigningKey stranger;
    server.publish(updatetest::manifest(components, reports), &stranger);
    com::Retained<UpdatePage> page = check();
    std::string shown = allText();
    EXPECT_NE(std::string::npos, shown.find("Update details are not signed")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Could not download update details")) << shown;
    EXPECT_EQ(0, BuiltinReports::shared().pendingCount());
    EXPECT_EQ(UpdatePage::Checking, page->state());
    ASSERT_TRUE(home->becomeFore());
    pump();

    struct Case {
        std::string programPackage;
        const char* line;
    } cases[] = {
        {" sha256=\"" + std::string(64, '0') + "\"" +
             components.programPackage.substr(components.programPackage.find(" size")),
         "Update package does not match its details"},
        {components.programPackage.substr(0, components.programPackage.find(" size")) + " size=\"40\"",
         "The answer is longer than expected"},
        {components.programPackage.substr(0, components.programPackage.find(" size")) + " size=\"900000\"",
         "Update package does not match its details"},
    };
    for (const Case& each : cases) {
        Components changed = components;
        changed.programPackage = each.programPackage;
        server.publish(updatetest::manifest(changed, reports), &key);
        page = check();
        ASSERT_EQ(UpdatePage::Offer, page->state()) << allText();
        click("Update now");
        shown = allText();
        EXPECT_NE(std::string::npos, shown.find(each.line)) << shown;
        EXPECT_TRUE(unchanged()) << each.line;
        EXPECT_TRUE(application.catalogue());
        ASSERT_TRUE(home->becomeFore());
        pump();
    }
}

// Servers that cannot be reached end the check silently; without updates the catalogue of
// built-in reports is compiled all the same and nothing is offered.
TEST_F(UpdateOnServer, UnreachableServersAndNoUpdate)
{
    struct Case {
        std::string host;
        int port;
    } cases[] = {{"update.vanto.invalid", 0}, {"127.0.0.1", freePort()}};
    for (const Case& each : cases) {
        pointAt(each.host, each.port);
        com::Retained<UpdatePage> page = check();
        EXPECT_EQ(home.get(), fore()) << each.host << "\n" << allText();
        EXPECT_TRUE(page->info()->offline());
    }
    pointAt("127.0.0.1", server.port);
    application.setUpdateEnabled(false);
    com::Retained<UpdatePage> page = check();
    EXPECT_EQ(home.get(), fore()) << allText();
    EXPECT_FALSE(page->info()->offline());
    EXPECT_EQ(1, BuiltinReports::shared().pendingCount());
    EXPECT_TRUE(unchanged());
}

// A proxy that asks for a login shows the prompt, even without updates. Names with a blank, empty
// names or passwords are refused with the typed texts kept; good credentials pass the proxy.
TEST_F(UpdateOnServer, AProxyLoginIsAskedForAndUsed)
{
    LoginProxy proxy;
    testing_support::EnvironmentScope environment;
    environment.set("https_proxy", proxy.address())
        .set("HTTPS_PROXY", proxy.address())
        .set("no_proxy", "")
        .set("NO_PROXY", "");
    application.setUpdateEnabled(false);
    com::Retained<UpdatePage> page = check();
    ASSERT_EQ(page.get(), fore()) << allText();
    EXPECT_EQ(UpdatePage::ProxyAuthentication, page->state());
    EXPECT_EQ("Internet Proxy Authentication required", title());
    EXPECT_NE(std::string::npos, allText().find("Enter [Proxy Authentication] details")) << allText();

    click("Proxy Authentication");
    auto* prompt = dynamic_cast<ProxyAuthenticationPage*>(fore());
    ASSERT_TRUE(prompt) << allText();
    struct Case {
        const char* name;
        const char* password;
    } refused[] = {{"", "proxypass"}, {"proxy user", "proxypass"}, {"proxyuser", ""}};
    for (const Case& each : refused) {
        prompt->userNameEdit()->text().setString(com::String(each.name));
        prompt->passwordEdit()->text().setString(com::String(each.password));
        qv::Link* carryOn = shelltest::findLink(menu("I would like to"), "Continue");
        ASSERT_TRUE(carryOn);
        carryOn->click();
        pump();
        EXPECT_NE(std::string::npos, allText().find("Invalid username or password")) << allText();
        EXPECT_NE(prompt, fore());
        ASSERT_TRUE(prompt->becomeFore());
        pump();
        EXPECT_STREQ(each.name, prompt->userNameEdit()->text().text().text());
        EXPECT_STREQ(each.password, prompt->passwordEdit()->text().text().text());
        EXPECT_FALSE(prompt->answer()->value());
    }
    prompt->userNameEdit()->text().setString(com::String("proxyuser"));
    prompt->passwordEdit()->text().setString(com::String("proxypass"));
    shelltest::findLink(menu("I would like to"), "Continue")->click();
    pump();
    waitForThread(process);
    // Past the proxy, the check read the details: nothing is offered without updates.
    EXPECT_EQ(home.get(), fore()) << allText();
    EXPECT_EQ(1, BuiltinReports::shared().pendingCount());
    EXPECT_NE(std::string::npos, server.requests().find("/quernel/quernel.xml"));
}

}  // namespace
