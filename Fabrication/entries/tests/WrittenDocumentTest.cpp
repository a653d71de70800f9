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
#include "platform/Files.h"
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
    EXPECT_EQ(std::string::npos, text.find("Win32")) << text;

    com::AutoreleaseScope scope;
    testing_support::TestTheme theme;
    fabrication::DocumentNotOpenedPage* page = fabrication::DocumentNotOpenedPage::create(*failure);
    qv::Glyph* focus = nullptr;
    EXPECT_EQ(folder.native(), page->folder().native() + "/");
    // The list is not in the program's temporary folder, so nothing says it will go.
    EXPECT_EQ(std::string::npos, shelltest::textLines(page->makeDocument(focus)).back().find("emptied"));
    com::Retained<qv::Document> document = page->makeDocument(focus);
    qv::Link* link = shelltest::findLink(document, "Open the folder");
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(static_cast<qv::Glyph*>(link), focus);
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    link->click();
    EXPECT_EQ("1|" + page->folder().native() + "\n", opener.opened(true));
}

// Any error page whose lines tell of a document the desktop has no program for (a letter run by a
// report, say, whose failure crossed its thread as lines only) names the file, says why in this
// system's words and offers its folder; a folder the desktop cannot open either says so.
class DocumentOpenedWithoutProgram : public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        PageDesk::SetUp();
        streamtest::writeFile(folder.native() + "xdg-open", "#!/bin/sh\nexit 3\n");
        ASSERT_TRUE(platform::makeExecutable(folder.native() + "xdg-open"));
        environment.set("PATH", folder.native() + ":" + platform::system::environmentValue("PATH").value_or(""));
        letter = folder.file("letter.rtf");
        streamtest::writeFile(letter.native(), "{\\rtf1 letter}");
    }

    streamtest::TemporaryFolder folder;
    testing_support::EnvironmentScope environment;
    file::Path letter;
};

TEST_F(DocumentOpenedWithoutProgram, ItsErrorPageNamesTheFileAndOffersTheFolder)
{
    try {
        letter.openDocument();
        FAIL() << "opened";
    } catch (const com::Exception& failure) {
        home->showErrorObject(failure.trace());
    }
    pump();
    ASSERT_NE(nullptr, dynamic_cast<qv::Error*>(fore()));
    const std::string holder = folder.native().substr(0, folder.native().size() - 1);
    const std::vector<std::string> expected = {"Document Written",
                                               "Could not open document",
                                               " - File: " + letter.native(),
                                               " - Reason: no program is set to open this kind of file",
                                               " - Folder: " + holder,
                                               "[Open the folder]"};
    EXPECT_EQ(expected, document());

    qv::Link* open = shelltest::findWindowLink(window(), "Open the folder");
    ASSERT_NE(nullptr, open);
    click(open);
    ASSERT_NE(nullptr, dynamic_cast<qv::Error*>(fore()));
    const std::vector<std::string> folderFailed = {"Error", "Could not open folder", " - Folder: " + holder,
                                                   " - Reason: no program is set to open folders"};
    EXPECT_EQ(folderFailed, document());
}

}  // namespace
