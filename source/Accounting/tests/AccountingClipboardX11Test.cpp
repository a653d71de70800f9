// The link's certificate on a real X server (a private Xvfb): placed on the clipboard as the page
// places it, read back by xclip in a process of its own, and judged by openssl.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "Accounting/XeroService.h"
#include "ApplicationTestSupport.h"
#include "LinkCertificate.h"
#include "OutsideTool.h"
#include "UiTestSupport.h"
#include "WindowTestSupport.h"
#include "crypto/RSAPrivateKey.h"
#include "platform/X11WindowSystem.h"
#include "system/comClipboard.h"

namespace {

class AccountingClipboardX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
        ASSERT_TRUE(win::Display::open(loop, xvfb.display().c_str()));
    }
    void TearDown() override
    {
        testing_support::pumpMessages(loop);
        win::Display::close();
    }
    // Runs the tool on another thread while the loop serves the display; answers its output.
    std::string runServing(std::vector<std::string> command)
    {
        auto output = std::async(std::launch::async, [&] { return xvfb.run(command); });
        testing_support::pumpFor(
            loop, 20000, [&] { return output.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
        return output.get();
    }

    apptest::PrivateHome home;
    testing_support::XvfbServer xvfb;
    platform::MessageLoop loop;
    com::AutoreleaseScope scope;
};

TEST_F(AccountingClipboardX11Test, XclipReadsTheCertificateThatOpensslVerifies)
{
    auto window = testing_support::makeWindow(300, 200, 100, 100);
    testing_support::pumpFor(loop, 3000, [&] { return window->hasFocus(); });
    crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::generate(XeroSettings::KeyBits, XeroSettings::KeyExponent);
    const std::string text = accounting::certificateText(key).text();
    {
        com::Clipboard clipboard(window.get());
        clipboard.empty();
        clipboard.setText(com::String(text.c_str()));
    }
    const std::string read = runServing({"xclip", "-o", "-selection", "clipboard"});
    EXPECT_EQ(text, read);
    const std::string folder = home.folder;
    const std::string path = accountingtest::certificateFile(folder, read);
    EXPECT_EQ(0, testing_support::runTool({"openssl", "verify", "-CAfile", path, path}).exitCode);
    com::String publicPem;
    key->publicKey()->writePem(publicPem);
    EXPECT_EQ(accountingtest::opensslKey(folder, publicPem.text()), accountingtest::certifiedKey(path));
    window->destroy();
}

}  // namespace
