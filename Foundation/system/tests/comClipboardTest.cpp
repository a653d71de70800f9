/*
 * Runs com::Clipboard over an in-memory window system and compares what was placed with what that
 * system holds. Tests use the headless pointer to read the text from outside, or to make the owner
 * silent or the clipboard impossible to own. A com::Clipboard keeps the clipboard open for as long
 * as the object lives, so the inner blocks decide when it is closed.
 */
#include "system/comClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "core/comException.h"
#include "platform/HeadlessWindowSystem.h"
#include "system/comThread.h"

namespace {

// The clipboard over the headless window system, whose selection lives in memory as UTF-8.
class Clipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto system = std::make_unique<platform::HeadlessWindowSystem>();
        // The pointer is taken before the move empties system. It is only for use until TearDown
        // installs nullptr.
        headless = system.get();
        platform::WindowSystem::install(std::move(system));
    }
    void TearDown() override { platform::WindowSystem::install(nullptr); }

    // An exception that leaves the function of a std::thread ends the whole program, so the
    // failure is caught on the thread where it happens and handed back as text.
    static std::string failureOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const com::Exception& exception) {
            return com::Thread::messageText(exception);
        }
        return "no failure";
    }

    platform::HeadlessWindowSystem* headless = nullptr;
};

TEST_F(Clipboard, TextIsWindows1252InsideAndUtf8Outside)
{
    {
        com::Clipboard clipboard;
        clipboard.empty();
        clipboard.setText(com::String("caf\xE9"));
    }
    EXPECT_EQ(headless->clipboardText(), "caf\xC3\xA9");
    com::String text;
    com::Clipboard clipboard;
    ASSERT_TRUE(clipboard.getText(text));
    EXPECT_STREQ(text.cString(), "caf\xE9");
}

TEST_F(Clipboard, SetTextPlacesAtMostTheLengthAndStopsAtANul)
{
    // The length is an upper limit: "ab\0cd" with 5 places only "ab". A null pointer places an
    // empty text whatever the length, and the clipboard still counts as filled.
    struct Case {
        const char* text;
        int length;
        std::string placed;
    };
    for (const Case& c :
         {Case{"abcdef", 3, "abc"}, Case{"ab\0cd", 5, "ab"}, Case{nullptr, 4, ""}, Case{"abc", 0, ""}}) {
        com::Clipboard clipboard;
        clipboard.setText(c.text, c.length);
        EXPECT_TRUE(headless->hasClipboard());
        EXPECT_EQ(headless->clipboardText(), c.placed);
    }
}

TEST_F(Clipboard, NoTextLeavesTheStringAlone)
{
    com::Clipboard clipboard;
    clipboard.empty();
    com::String text("kept");
    EXPECT_FALSE(clipboard.getText(text));
    EXPECT_STREQ(text.cString(), "kept");
    // An owner that never answers gives no text either.
    clipboard.setText("placed");
    // The text is still placed, but the silent owner does not deliver it, so getText must answer
    // false without touching the string.
    headless->setClipboardSilentOwner(true);
    EXPECT_FALSE(clipboard.getText(text));
    EXPECT_STREQ(text.cString(), "kept");
}

TEST_F(Clipboard, ATextThatCannotBePlacedIsReported)
{
    com::Clipboard clipboard;
    clipboard.setText("before");
    headless->setClipboardOwnable(false);
    // The failure names the call that went wrong, and the text placed earlier survives it.
    EXPECT_NE(failureOf([&] { clipboard.setText("lost"); }).find("SetClipboardData"), std::string::npos);
    EXPECT_EQ(headless->clipboardText(), "before");
}

TEST_F(Clipboard, AnotherThreadCannotOpenItWhileItIsOpen)
{
    com::Clipboard clipboard;
    com::Clipboard again;  // the holding thread may open it again
    std::string failure;
    // A second thread is needed, as this one could simply open the clipboard again. The join comes
    // before failure is read.
    std::thread([&] { failure = failureOf([] { com::Clipboard other; }); }).join();
    EXPECT_NE(failure.find("Cannot lock the Clipboard"), std::string::npos);
}

TEST_F(Clipboard, ItOpensAgainOnceClosed)
{
    {
        com::Clipboard clipboard;
    }
    std::string failure;
    std::thread([&] { failure = failureOf([] { com::Clipboard other; }); }).join();
    EXPECT_EQ(failure, "no failure");
}

}  // namespace
