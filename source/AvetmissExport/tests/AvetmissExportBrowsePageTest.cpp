// The export's browse and compare pages, drawn headless over collections made in memory and the
// file sets the collection's writers make of them: the browse page's text and "Compare" with its
// dialog by system, what a choice is compared with (a folder for any file, an archive whatever the
// letter case of ".zip"), the compare page while it reads and afterwards (the tables, the path in
// bold, the release and system of the export), "Cancel" while the files are still being read (the
// read held on a named pipe) with "Compare" greyed on every browse page of the collection until
// the comparison has ended, an unreadable set, and the compare page with changes as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissRecord.h"
#include "AvetmissExport/AvetmissExportBrowsePage.h"
#include "AvetmissFixture.h"
#include "AvetmissTestSupport.h"
#include "NamedPipes.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "platform/System.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPartOfPara.h"

namespace avetmissbrowsepagetest {

using Lines = std::vector<std::string>;

bool has(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// The texts below a glyph written in a bold font, each with its size, in order.
void boldTexts(qv::Glyph* glyph, std::vector<std::string>& out)
{
    if (auto* text = dynamic_cast<qv::Text*>(glyph)) {
        if (text->font() && text->font()->isBold())
            out.push_back(std::string(text->text().text()) + "@" + std::to_string(text->font()->size()));
        return;
    }
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            boldTexts(child, out);
}

// The window's client area against a golden image of the tests' data, with the regions given
// left out (the test's own folder in a path).
std::string matchesGolden(win::Window* window, const char* name, const std::vector<testing_support::PictureMask>& masks)
{
    platform::ImageView image = window->clientImage();
    win::Font::DC screen;
    win::Canvas canvas(screen);
    void* bits = nullptr;
    com::Retained<win::Bitmap> picture = win::Bitmap::createDIBSection(canvas, image.width, image.height, &bits);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<char*>(bits) + size_t(y) * size_t(image.width) * 4,
                    image.data + size_t(y) * image.stride, size_t(image.width) * 4);
    const std::string path = std::filesystem::temp_directory_path().string() + "/vanto-" + name + "-" +
        std::to_string(platform::system::processId()) + ".png";
    com::FileStream* file = com::FileStream::createAlways(file::Path(path.c_str()));
    picture->writePng(file);
    file->close();
    const std::string verdict = testing_support::comparedWithGolden(
        path, std::string(VANTO_SOURCE_DIR) + "/source/AvetmissExport/tests/data/" + name, masks);
    std::filesystem::remove(path);
    return verdict;
}

class BrowsePages : public shelltest::GuiProcess, public shelltest::PageDesk {
protected:
    void SetUp() override
    {
        shelltest::PageDesk::SetUp();
        folder = platform::system::mkdtemp("/tmp/vanto-browse-XXXXXX").value();
    }
    void TearDown() override
    {
        for (com::Retained<AvetmissExportBrowsePage>& page : others)
            if (qv::PageController* controller = page->controller())
                if (qv::PageWindow* shown = controller->window(); shown != nullptr && shown->handle() != 0)
                    shown->destroy();
        pump();
        others.clear();
        browse.clear();
        std::filesystem::remove_all(folder);
        shelltest::PageDesk::TearDown();
    }

    // A folder of the test's own, made afresh.
    std::string subfolder(const std::string& name)
    {
        const std::string path = folder + "/" + name;
        std::filesystem::create_directories(path);
        return path;
    }
    // The collection an export of the release and system holds: the fixture as its files keep it
    // (the fixture sets fields of every form).
    AvetmissCollection* exported(int release, int system, const std::string& name)
    {
        const std::string at = subfolder(name);
        avetmisstest::fixtureOf(release, system)->exportFolder(file::Path(at.c_str()), nullptr);
        return AvetmissCollection::createFromFolder(avetmiss::AvetmissRelease(release),
                                                    avetmiss::AvetmissSystem(system), file::Path(at.c_str()), nullptr);
    }
    AvetmissExportBrowsePage& open(AvetmissCollection* collection)
    {
        browse = AvetmissExportBrowsePage::create(collection);
        home->pushPage(browse);
        pump();
        return *browse;
    }
    // The browse page's menu has the toolkit's title, the compare page's its own.
    Lines actionMenu(const char* heading = "I would like to") const
    {
        qv::Body* body = menu(heading);
        return body ? shelltest::textLines(body) : Lines();
    }
    qv::Link* link(const std::string& text) const { return shelltest::findWindowLink(window(), text); }
    // "Compare" with the answer queued, then the comparison's thread to its end.
    void compareWith(const std::string& chosen)
    {
        files.answers.push_back(chosen);
        qv::Link* compare = link("Compare");
        ASSERT_NE(compare, nullptr);
        compare->click();
        pump();
        waitForThread(process);
    }
    std::vector<std::string> bold() const
    {
        std::vector<std::string> found;
        boldTexts(window()->document(), found);
        return found;
    }

    std::string folder;
    shelltest::ChosenFiles files;
    com::Retained<AvetmissExportBrowsePage> browse;
    std::vector<com::Retained<AvetmissExportBrowsePage>> others;
};

TEST_F(BrowsePages, TheBrowsePageShowsTheSystemReleaseAndFileTableWithOneLink)
{
    com::Retained<AvetmissCollection> collection = avetmisstest::fixtureOf(3, 1);
    open(collection);
    const Lines lines = document();
    EXPECT_EQ(lines.at(0), "Browse AVETMISS Export");
    EXPECT_TRUE(has(lines, "Showing New South Wales specific AVETMISS Release 8.0 fields.")) << joined(lines);
    EXPECT_TRUE(
        has(lines, "NAT00120|[Training Activities]|3 records|[Funding contracts]|0 records|[Outcomes]|0 records"))
        << joined(lines);
    EXPECT_TRUE(has(lines, "NAT00080|[Clients]|3 records")) << joined(lines);
    const std::vector<std::string> titles = bold();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "New South Wales@1000"), titles.end()) << titles.size();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Release 8.0@1000"), titles.end());
    EXPECT_EQ(actionMenu(), Lines({"[Compare]"})) << joined(menus());
}

TEST_F(BrowsePages, CompareAsksForTheFilesOfTheSystemAndACancelledDialogOpensNothing)
{
    const struct {
        int system;
        const char* title;
        const char* filter;
    } cases[] = {
        {12, "Select a RAPT Enrolment file",
         "RAPT Files|RAPT Enrolment.txt;Enrol.txt;*.zip|RAPT Archive (*.zip)|*.zip|RAPT File (RAPT Enrolment.txt)|RAPT "
         "Enrolment.txt;Enrol.txt"},
        {1, "Select an AVETMISS file",
         "AVETMISS Files|NAT00010.txt;*.zip|AVETMISS File (NAT00010.txt)|NAT00010.txt|AVETMISS Archive (*.zip)|*.zip"},
        {9, "Select an AVETMISS file",
         "AVETMISS Files|NAT00010.txt;*.zip|AVETMISS File (NAT00010.txt)|NAT00010.txt|AVETMISS Archive (*.zip)|*.zip"},
        {13, "Select an AVETMISS file",
         "AVETMISS Files|NAT00010.txt;*.zip|AVETMISS File (NAT00010.txt)|NAT00010.txt|AVETMISS Archive (*.zip)|*.zip"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.system);
        files.asked.clear();
        com::Retained<AvetmissCollection> collection = avetmisstest::fixtureOf(3, each.system);
        open(collection);
        compareWith("");
        ASSERT_EQ(files.asked.size(), 1u);
        EXPECT_EQ(files.asked[0].kind, file::Path::Dialogs::Open);
        EXPECT_EQ(files.asked[0].title, each.title);
        EXPECT_EQ(files.asked[0].filter, each.filter);
        EXPECT_EQ(files.asked[0].start, "") << "no file chosen beforehand";
        EXPECT_EQ(fore(), browse.get());
        EXPECT_EQ(controller()->foreThread(), nullptr);
        home->becomeFore();
        pump();
    }
}

TEST_F(BrowsePages, AChosenFileStandsForItsFolderAndAZipInAnyCaseForItself)
{
    const struct {
        const char* chosen;
        const char* compared;
    } cases[] = {
        {"/data/earlier/NAT00010.txt", "/data/earlier/"},       {"/data/earlier/RAPT Enrolment.txt", "/data/earlier/"},
        {"/data/earlier/Files.zip", "/data/earlier/Files.zip"}, {"/data/earlier/FILES.ZIP", "/data/earlier/FILES.ZIP"},
        {"/data/earlier/Files.Zip", "/data/earlier/Files.Zip"}, {"NAT00010.txt", "NAT00010.txt"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(std::string(AvetmissExportBrowsePage::previousFiles(file::Path(each.chosen)).text()), each.compared);
}

// An export compared with its own files, as a folder through its NAT00010.txt and as an archive
// named in capitals, finds nothing; RAPT through its "RAPT Enrolment.txt" likewise.
TEST_F(BrowsePages, AnExportComparedWithItsOwnFilesFindsNothing)
{
    com::Retained<AvetmissCollection> nat = exported(3, 1, "made");
    const std::string own = subfolder("own");
    nat->exportFolder(file::Path(own.c_str()), nullptr);
    const std::string zip = folder + "/EARLIER FILES.ZIP";
    nat->exportZipFile(file::Path(zip.c_str()), nullptr);
    com::Retained<AvetmissCollection> rapt = exported(3, 12, "rapt made");
    const std::string raptFolder = subfolder("rapt");
    rapt->exportFolder(file::Path(raptFolder.c_str()), nullptr);

    const struct {
        AvetmissCollection* collection;
        std::string chosen;
        std::string shown;
        const char* row;
    } cases[] = {
        {nat, own + "/NAT00010.txt", own + "/", "NAT00120|Training Activities|[0 added]|[0 changed]|[0 deleted]"},
        {nat, zip, zip, "NAT00120|Training Activities|[0 added]|[0 changed]|[0 deleted]"},
        {rapt, raptFolder + "/RAPT Enrolment.txt", raptFolder + "/",
         "RAPT Enrolment|RAPT Enrolments|[0 added]|[0 changed]|[0 deleted]"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.chosen);
        open(each.collection);
        compareWith(each.chosen);
        auto* page = dynamic_cast<AvetmissExportComparePage*>(fore());
        ASSERT_NE(page, nullptr) << joined(document());
        const Lines lines = document();
        EXPECT_EQ(lines.at(0), "Compare AVETMISS Export");
        EXPECT_EQ(lines.at(1), "Compare previous files from " + each.shown + ".");
        EXPECT_TRUE(has(lines, each.row)) << joined(lines);
        for (int file = 0; file < AvetmissCollection::FileCount; ++file) {
            const AvetmissCollection::FileCounts& counts = each.collection->counts(file);
            EXPECT_EQ(counts.added + counts.changed + counts.deleted, 0) << file;
        }
        EXPECT_EQ(page->previous()->readProblems().size(), 0u) << avetmisstest::problemsOf(page->previous());
        EXPECT_EQ(menu("I would like to..."), nullptr) << "no action menu once compared";
        home->becomeFore();
        pump();
    }
}

// One client's postcode changed and one activity removed in the earlier files; the earlier files
// made for Victoria in release 7.0 are read as the export's, New South Wales in release 8.0.
TEST_F(BrowsePages, TheComparePageReadsWithTheExportsReleaseAndSystemAndShowsTheChanges)
{
    com::Retained<AvetmissCollection> current = exported(3, 1, "made");
    com::Retained<AvetmissCollection> earlier = exported(3, 1, "made again");
    AvetmissStudent* client = avetmisstest::listOf<AvetmissStudent>(earlier).at(1);
    client->postcode = com::String("2999");
    earlier->remove(avetmisstest::listOf<AvetmissActivity>(earlier).at(2));
    const std::string earlierFiles = subfolder("earlier");
    earlier->exportFolder(file::Path(earlierFiles.c_str()), nullptr);
    open(current);
    compareWith(earlierFiles + "/NAT00010.txt");
    auto* page = dynamic_cast<AvetmissExportComparePage*>(fore());
    ASSERT_NE(page, nullptr) << joined(document());
    const Lines lines = document();
    EXPECT_TRUE(has(lines, "NAT00080|Clients|[0 added]|[1 changed]|[0 deleted]")) << joined(lines);
    EXPECT_TRUE(has(lines, "NAT00120|Training Activities|[1 added]|[0 changed]|[0 deleted]")) << joined(lines);
    EXPECT_EQ(current->counts(4).fieldChanges.at(6), 1);
    EXPECT_EQ(current->counts(4).changed, 1);
    EXPECT_EQ(current->counts(8).added, 1);
    const std::vector<std::string> titles = bold();
    EXPECT_NE(std::find(titles.begin(), titles.end(), earlierFiles + "/@1000"), titles.end()) << joined(titles);
    // The path's folder is the test's own.
    EXPECT_EQ("ok\n", matchesGolden(window(), "compare-changes.png", {{455, 72, 320, 18}}));

    // Files made for another release and state are read as the export's own.
    com::Retained<AvetmissCollection> victorian = avetmisstest::fixtureOf(2, 2);
    const std::string other = subfolder("victorian");
    victorian->exportFolder(file::Path(other.c_str()), nullptr);
    home->becomeFore();
    pump();
    open(current);
    compareWith(other + "/NAT00010.txt");
    page = dynamic_cast<AvetmissExportComparePage*>(fore());
    ASSERT_NE(page, nullptr) << joined(document());
    EXPECT_EQ(page->previous()->release.identity(), 3);
    EXPECT_EQ(page->previous()->system.identity(), 1);
    EXPECT_TRUE(has(document(), "Showing New South Wales specific AVETMISS Release 8.0 fields.")) << joined(document());
}

TEST_F(BrowsePages, UnreadableFilesEndOnTheErrorPageAndThePageKeepsNoResult)
{
    com::Retained<AvetmissCollection> collection = avetmisstest::fixtureOf(3, 1);
    const std::string broken = folder + "/broken.zip";
    std::ofstream(broken) << "this is no archive";
    open(collection);
    files.answers.push_back(broken);
    link("Compare")->click();
    pump();
    auto* page = dynamic_cast<AvetmissExportComparePage*>(fore());
    ASSERT_NE(page, nullptr);
    waitForThread(process);
    const Lines lines = document();
    EXPECT_EQ(lines.at(0), "Error") << joined(lines);
    EXPECT_NE(joined(lines).find(broken), std::string::npos) << joined(lines);
    EXPECT_EQ(page->previous(), nullptr);
    EXPECT_FALSE(AvetmissExportCompareThread::isComparing(collection));
}

// The earlier set's files are named pipes: the reading waits on the first until the test opens
// it, long after "Cancel".
TEST_F(BrowsePages, CancelWhileReadingGoesBackAndCompareStaysGreyedUntilTheThreadHasEnded)
{
    com::Retained<AvetmissCollection> collection = avetmisstest::fixtureOf(3, 1);
    const std::string pipes = subfolder("pipes");
    collection->exportFolder(file::Path(pipes.c_str()), nullptr);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pipes)) {
        names.push_back(entry.path().string());
        std::filesystem::remove(entry.path());
        ASSERT_TRUE(testing_support::makeNamedPipe(names.back())) << names.back();
    }
    // A second browse page of the same collection, in a window of its own.
    others.push_back(AvetmissExportBrowsePage::create(collection));
    others.back()->startToInteract();
    pump();
    auto compareOn = [](AvetmissExportBrowsePage* page) {
        qv::Link* found = shelltest::findWindowLink(page->controller()->window(), "Compare");
        return found != nullptr && found->isEnabled();
    };
    ASSERT_TRUE(compareOn(others.back()));

    open(collection);
    files.answers.push_back(pipes + "/NAT00010.txt");
    link("Compare")->click();
    pump();
    ASSERT_NE(dynamic_cast<AvetmissExportComparePage*>(fore()), nullptr);
    ASSERT_NE(controller()->foreThread(), nullptr);
    EXPECT_EQ(actionMenu("I would like to..."), Lines({"[Cancel]"}));
    EXPECT_TRUE(AvetmissExportCompareThread::isComparing(collection));
    pump();
    EXPECT_FALSE(compareOn(others.back())) << "the other window's Compare";

    link("Cancel")->click();
    pump();
    // The thread still waits on its pipe: the comparison has not ended.
    EXPECT_TRUE(AvetmissExportCompareThread::isComparing(collection));
    EXPECT_FALSE(compareOn(others.back()));
    // Each pipe opened by the test and closed at once gives its reader an empty file.
    for (int round = 0; round < 500 && controller()->foreThread(); ++round) {
        for (const std::string& name : names)
            testing_support::releaseNamedPipeReader(name);
        pump();
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    waitForThread(process);
    EXPECT_EQ(fore(), browse.get()) << joined(document());
    EXPECT_FALSE(AvetmissExportCompareThread::isComparing(collection));
    EXPECT_EQ(actionMenu(), Lines({"[Compare]"})) << joined(menus());
    pump();
    EXPECT_TRUE(compareOn(others.back()));
    for (int file = 0; file < AvetmissCollection::FileCount; ++file) {
        const AvetmissCollection::FileCounts& counts = collection->counts(file);
        EXPECT_EQ(counts.added + counts.changed + counts.deleted, 0) << file;
    }
}

TEST_F(BrowsePages, TheBrowsePageWantsItsCollection)
{
    EXPECT_NE(avetmisstest::failureOf([] { AvetmissExportBrowsePage::create(nullptr); }).find("collection"),
              std::string::npos);
}

}  // namespace avetmissbrowsepagetest
