#include "toolkit/qvFileDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "StreamTestSupport.h"
#include "ToolkitTestSupport.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvGrid.h"

namespace {

using namespace testing_support;
using Kind = file::Path::Dialogs::Kind;

// A folder of a sub-folder and three files, and dialogs answered by keys queued before they open.
class FileDialogs : public ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        previous = file::Path::installDialogs(nullptr);
        qv::FileDialog::install();
        folder = withoutSlash(scratch.path());
        streamtest::writeFile(scratch.native() + "a.csv", "a");
        streamtest::writeFile(scratch.native() + "b.xls", "b");
        streamtest::writeFile(scratch.native() + "C.XLS", "c");
        scratch.file("sub").createFolder();
    }
    void TearDown() override
    {
        file::Path::installDialogs(previous);
        ToolkitDesk::TearDown();
    }
    static file::Path withoutSlash(const file::Path& path)
    {
        return file::Path(com::String(path.cString(), path.length() - 1));
    }
    void type(const char* text)
    {
        for (const char* c = text; *c != 0; ++c)
            headless->typeCharacter(static_cast<unsigned char>(*c));
    }
    file::Path in(const char* name) const
    {
        file::Path path;
        path.setFolderAndName(folder, name);
        return path;
    }

    streamtest::TemporaryFolder scratch;
    file::Path folder;
    file::Path::Dialogs* previous = nullptr;
};

TEST(FileDialogFilters, PairsAndPatterns)
{
    const auto filters = qv::FileDialog::parseFilter("Excel Workbook (*.xls)|*.xls;*.xlsx|All files|*.*");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "Excel Workbook (*.xls)");
    EXPECT_EQ(filters[1].patterns, "*.*");
    struct Case {
        const char* name;
        const char* patterns;
        bool matches;
    };
    for (const Case& c : {Case{"b.xls", "*.xls", true}, Case{"B.XLS", "*.xls", true}, Case{"b.xlsx", "*.xls", false},
                          Case{"b.xlsx", "*.xls; *.xlsx", true}, Case{"README", "*.*", true},
                          Case{"a1.csv", "a?.csv", true}, Case{"a12.csv", "a?.csv", false}})
        EXPECT_EQ(qv::FileDialog::matches(c.name, c.patterns), c.matches) << c.name << " " << c.patterns;
}

TEST_F(FileDialogs, OpenListsFoldersThenTheFilesOfTheFilterAndWantsAnExistingFile)
{
    file::Path path = in("start.xls");
    // A name that is not there gives a message and keeps the dialog; Escape then cancels.
    type("missing.xls");
    headless->typeKey(platform::VK_RETURN);
    headless->typeKey(platform::VK_ESCAPE);
    EXPECT_FALSE(path.requestFileToOpen(0, "Open a workbook", "Excel (*.xls)|*.xls|All files (*.*)|*.*", "xls"));
    EXPECT_EQ(path, in("start.xls"));

    type("b.xls");
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.requestFileToOpen(0, "Open a workbook", "Excel (*.xls)|*.xls|All files (*.*)|*.*", "xls"));
    EXPECT_EQ(path, in("b.xls"));
}

TEST_F(FileDialogs, TheListingShowsFoldersFirstThenTheFilesThePatternsPass)
{
    using Names = std::vector<std::string>;
    auto names = [&](bool foldersOnly, const char* patterns) {
        Names out;
        for (const auto& entry : qv::FileDialog::listing(folder, foldersOnly, patterns))
            out.push_back(std::string(entry.name.cString()) + (entry.isFolder ? "/" : ""));
        return out;
    };
    EXPECT_EQ(names(false, "*.xls"), (Names{"sub/", "b.xls", "C.XLS"}));
    EXPECT_EQ(names(false, "*.*"), (Names{"sub/", "a.csv", "b.xls", "C.XLS"}));
    EXPECT_EQ(names(true, "*.*"), (Names{"sub/"}));
}

TEST_F(FileDialogs, SaveAddsTheExtensionAndAsksBeforeReplacing)
{
    file::Path path = in("report");
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", ".xls"));
    EXPECT_EQ(path, in("report.xls"));
    EXPECT_TRUE(headless->boxes().empty());

    // Replacing asks; No keeps the dialog open (Escape then cancels), Yes takes the name.
    path = in("b.xls");
    headless->setBoxAnswer(platform::IDNO);
    headless->typeKey(platform::VK_RETURN);
    headless->typeKey(platform::VK_ESCAPE);
    EXPECT_FALSE(path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", "xls"));
    ASSERT_EQ(headless->boxes().size(), 1u);
    EXPECT_EQ(headless->boxes()[0].text, "b.xls already exists.\nDo you want to replace it?");
    EXPECT_EQ(path, in("b.xls"));
    headless->setBoxAnswer(platform::IDYES);
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", "xls"));
    EXPECT_EQ(path, in("b.xls"));
}

TEST_F(FileDialogs, ASaveKeepsAPathOf400CharactersWhole)
{
    // Folders deep enough that the whole path passes 400 characters.
    file::Path deep = folder;
    while (deep.length() < 360) {
        deep.appendName("a-folder-with-a-long-name-to-pass-the-old-limit");
        deep.createFolder();
    }
    file::Path path = deep;
    path.appendName(std::string(400 - deep.length() - 1 - 4, 'n').c_str());
    path.setExtension("xls");
    ASSERT_EQ(path.length(), 400);
    const file::Path start = path;
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", "xls"));
    EXPECT_EQ(path, start);
}

// A dialog given no folder (nothing, a bare name, a folder that is gone) opens in the user's
// documents folder; without one it falls back to the working folder.
TEST_F(FileDialogs, WithoutAFolderOfItsOwnADialogOpensInTheDocumentsFolder)
{
    testing_support::EnvironmentScope environment;
    environment.set("XDG_DOCUMENTS_DIR", folder.cString());
    const struct {
        const char* start;
        Kind kind;
        const char* typed;
        const char* chosen;
    } cases[] = {
        {"", Kind::Open, "b.xls", "b.xls"},
        {"report", Kind::SaveAs, "", "report.xls"},
        {"/no/such/folder/report.xls", Kind::SaveAs, "", "report.xls"},
    };
    for (const auto& c : cases) {
        file::Path path(c.start);
        type(c.typed);
        headless->typeKey(platform::VK_RETURN);
        // Escape ends a dialog that is elsewhere and still open; one that chose leaves it unread.
        headless->typeKey(platform::VK_ESCAPE);
        const bool chose = c.kind == Kind::Open ? path.requestFileToOpen(0, "Open", "Excel (*.xls)|*.xls", "xls")
                                                : path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", "xls");
        EXPECT_TRUE(chose) << c.start;
        EXPECT_EQ(path, in(c.chosen)) << c.start;
        pump();
    }

    // No documents folder: the working folder, as before.
    file::Path missing = in("gone");
    environment.set("XDG_DOCUMENTS_DIR", missing.cString());
    file::Path working;
    working.currentFolder();
    file::Path path("report");
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", "xls"));
    file::Path expected;
    expected.setFolderAndName(working, "report.xls");
    EXPECT_EQ(path, expected);
}

// A name typed from "~" is in the home folder, as a shell reads it: a file to open, a folder to
// go into, a name to save as, the home folder itself to pick. "~x" is a name like any other.
TEST_F(FileDialogs, ANameFromTheTildeIsInTheHomeFolder)
{
    testing_support::EnvironmentScope environment;
    environment.set("HOME", folder.cString());
    // Without the tilde's meaning a name "~x" is one of the folder shown.
    streamtest::writeFile(scratch.native() + "~x", "x");
    file::Path named = in("start.xls");
    type("~x");
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(named.requestFileToOpen(0, "Open", "All files|*.*", ""));
    EXPECT_EQ(named, in("~x"));
    pump();

    const struct {
        Kind kind;
        std::vector<const char*> typed;  // each ended with Enter
        const char* chosen;
    } cases[] = {
        {Kind::Open, {"~/a.csv"}, "a.csv"},
        {Kind::Open, {"~/sub", "~/b.xls"}, "b.xls"},
        {Kind::SaveAs, {"~/sub/new"}, "sub/new.xls"},
        {Kind::Folder, {"~"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.back());
        file::Path path = in("sub/start.xls");
        for (const char* name : c.typed) {
            type(name);
            headless->typeKey(platform::VK_RETURN);
        }
        // A dialog that stayed, refusing the name, is cancelled; one that chose leaves the key
        // unread.
        headless->typeKey(platform::VK_ESCAPE);
        bool chose = false;
        if (c.kind == Kind::Open)
            chose = path.requestFileToOpen(0, "Open", "All files|*.*", "");
        else if (c.kind == Kind::SaveAs)
            chose = path.requestFileToSaveAs(0, "Save", "Excel (*.xls)|*.xls", "xls");
        else
            chose = path.browseForFolder();
        EXPECT_TRUE(chose);
        EXPECT_EQ(std::string(path.cString()), std::string((*c.chosen == 0 ? folder : in(c.chosen)).cString()));
        pump();
    }
}

TEST_F(FileDialogs, TheFolderPickerChoosesATypedOrTheCurrentFolder)
{
    file::Path path = folder;
    type("sub");
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.browseForFolder());
    EXPECT_EQ(path, in("sub"));
    headless->typeKey(platform::VK_RETURN);
    EXPECT_TRUE(path.browseForFolder(0, "Export to"));
    EXPECT_EQ(path, in("sub"));
    // Backspace with an empty name goes up; Enter then takes the folder shown.
    headless->typeKey(platform::VK_ESCAPE);
    EXPECT_FALSE(path.browseForFolder());
    EXPECT_EQ(path, in("sub"));
}

}  // namespace
