// A written list the desktop cannot open: the failure says where it is, and its error page opens
// the folder through the desktop's opener (here a script of the test's own that writes what it
// was given).
#include <gtest/gtest.h>

#include <memory>

#include "EnvironmentScope.h"
#include "RecordingOpener.h"
#include "ShellPageSupport.h"
#include "StreamTestSupport.h"
#include "UiTestSupport.h"
#include "entries/WrittenDocument.h"
#include "toolkit/qvSect.h"

namespace {

class WrittenDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = folder.file("list.rtf");
        streamtest::writeFile(list.native(), "{\\rtf1 list}");
    }

    streamtest::TemporaryFolder folder;
    file::Path list;
    testing_support::EnvironmentScope environment;
};

TEST_F(WrittenDocument, AListTheDesktopOpensIsHandedToIt)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    fabrication::openWrittenList(list);
    EXPECT_EQ("1|" + list.native() + "\n", opener.opened(true));
}

TEST_F(WrittenDocument, AListThatCannotBeOpenedSaysWhereAndItsPageOpensTheFolder)
{
    environment.set("PATH", folder.native() + "nowhere");
    std::unique_ptr<fabrication::DocumentNotOpened> failure;
    try {
        fabrication::openWrittenList(list);
    } catch (const fabrication::DocumentNotOpened& caught) {
        failure = std::make_unique<fabrication::DocumentNotOpened>(caught);
    }
    ASSERT_TRUE(failure) << "no failure";
    const std::string text = failure->traceText().text();
    EXPECT_EQ(0u, text.find("The list was written to " + list.native() + ", but could not be opened\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Could not open document\n - File: " + list.native() + "\n")) << text;
    EXPECT_NE(std::string::npos, text.find(" - Reason: xdg-open (xdg-utils)")) << text;

    com::AutoreleaseScope scope;
    testing_support::TestTheme theme;
    fabrication::DocumentNotOpenedPage* page = fabrication::DocumentNotOpenedPage::create(*failure);
    EXPECT_EQ(folder.native(), page->folder().native() + "/");
    qv::Glyph* focus = nullptr;
    com::Retained<qv::Document> document = page->makeDocument(focus);
    qv::Link* link = shelltest::findLink(document, "Open the folder");
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(static_cast<qv::Glyph*>(link), focus);
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    link->click();
    EXPECT_EQ("1|" + page->folder().native() + "\n", opener.opened(true));
}

}  // namespace
