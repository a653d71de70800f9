// The AVETMISS import's step and the errors page, headless: the path and steps a chosen file
// gives, the errors page's rows and its saved file, a new list for every run of the step, and a
// stopped run that shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvetmissImportSupport.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportBaseThread.h"
#include "PageTextSupport.h"
#include "ViewServerSupport.h"
#include "platform/Files.h"

using namespace avetmissimporttest;

namespace importavetmisspages {

// Errors of those lines, in their order.
com::Retained<adt::List<e::Trace>> errorsOf(const std::vector<Lines>& errors)
{
    com::Retained<adt::List<e::Trace>> list;
    list.adopt(new adt::List<e::Trace>());
    for (const Lines& lines : errors) {
        com::Retained<e::Trace> trace;
        for (const std::string& line : lines)
            e::Trace::append(trace, com::String(line.c_str()));
        list->append(trace);
    }
    return list;
}

TEST(ImportAvetmissRun, TheChosenPathGivesTheSetAndTheSystemItsSteps)
{
    const std::vector<std::pair<const char*, const char*>> paths = {
        {"/data/NAT00010.txt", "/data/"},
        {"/data/export.ZIP", "/data/export.ZIP"},
        {"C:\\Data\\NAT00010.txt", "C:\\Data\\"},
        {"/data/set/", "/data/set/"},
    };
    for (const auto& [chosen, read] : paths)
        EXPECT_STREQ(ImportAvetmissThread::sourcePath(file::Path(chosen)).text(), read) << chosen;

    const std::vector<const char*> raptCaptions = ImportAvetmissThread::stepCaptions(12);
    const std::vector<std::string> rapt(raptCaptions.begin(), raptCaptions.end());
    EXPECT_EQ(
        rapt,
        (Lines{"Import Training Organisation", "Import Report To", "Import Marks", "Import Funding Types",
               "Import Delivery Locations", "Import Units", "Import Course", "Import Students", "Import Enrolments"}));
    for (int system : {1, 5, 9, 14}) {
        const std::vector<const char*> captions = ImportAvetmissThread::stepCaptions(system);
        ASSERT_EQ(captions.size(), 12u) << system;
        EXPECT_STREQ(captions[5], "Import Delivery Methods");
        EXPECT_STREQ(captions[8], "Import Short Courses");
    }
}

TEST(ImportAvetmissRun, SavedErrorsAreLinesEndedByCrLfBehindSeparators)
{
    streamtest::TemporaryFolder folder;
    const file::Path saved = folder.file("errors.txt");
    ImportErrorsPage::writeErrors(
        errorsOf({{"Unable to import Mark", " - Outcome: 3"},
                  {"Unable to import Delivery Location", " - Identifier: L1", " - Name: Hall"}}),
        saved);
    const std::string hyphens(40, '-');
    const std::string expected = hyphens + "\r\nUnable to import Mark\r\n - Outcome: 3\r\n" + hyphens +
        "\r\nUnable to import Delivery Location\r\n - Identifier: L1\r\n - Name: Hall\r\n";
    EXPECT_EQ(testing_support::readFile(saved.native()), expected);
    // The errors quote the students' values: the file is the user's alone.
    EXPECT_EQ(0600u, platform::filePermissions(saved.native()).value());
    // od shows what a reader gets: seven lines, each ended by \r \n.
    platform::CapturedRun od = platform::runAndCapture({"/usr/bin/od", "-An", "-c", saved.native()}, {});
    ASSERT_EQ(od.exitCode, 0);
    std::string shown;
    for (char c : od.output)
        if (c != ' ' && c != '\n')
            shown += c;
    size_t endings = 0;
    for (size_t at = 0; (at = shown.find("\\r\\n", at)) != std::string::npos; at += 4)
        ++endings;
    EXPECT_EQ(endings, 7u) << od.output;
}

// The end page's lines, a heading in brackets: what was refused whole goes beside the counts of
// what was not imported, and a run that counted nothing at all claims no "Nothing". The list's
// line says what it holds: warnings of records imported are never called the reasons of records
// not imported.
TEST(ImportAvetmissRun, TheEndPageListsWhatWasRefusedWholeAndClaimsNothingUncounted)
{
    const auto listing = [](const char* what) {
        return std::string("The import listed ") + what + ": \"Show Errors\" opens it again.";
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> counts;  // a kind, and 1 imported or 0 not
        const char* refused;
        size_t listed;
        size_t warnings;
        Lines lines;
    };
    const Case cases[] = {
        {"counted nothing",
         {},
         nullptr,
         1,
         0,
         {listing("1 error on the page \"Import Errors\", with what it could not import")}},
        {"counted and refused whole",
         {{"Students", 1}, {"Students", 1}, {"Students", 0}, {"Marks", 0}},
         "Unable to import courses",
         1,
         0,
         {"[Imported]", "Students: 2", "[Not imported]", "Students: 1", "Marks: 1", "Unable to import courses.",
          listing("1 error on the page \"Import Errors\", with the reason of each record it did not import")}},
        {"warnings alone",
         {{"Students", 1}},
         nullptr,
         2,
         2,
         {"[Imported]", "Students: 1", "[Not imported]", "Nothing was refused or skipped.",
          listing("2 warnings on the page \"Import Errors\", of records it imported")}},
        {"refusals and warnings",
         {{"Students", 1}, {"Students", 0}},
         nullptr,
         3,
         1,
         {"[Imported]", "Students: 1", "[Not imported]", "Students: 1",
          "The import listed 2 errors and 1 warning on the page \"Import Errors\": the reason of each record it did "
          "not import, and what it warns of records it imported. \"Show Errors\" opens it again."}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        com::Retained<ImportTally> tally = ImportTally::create();
        for (const auto& [kind, imported] : each.counts)
            tally->count(kind, imported != 0);
        if (each.refused != nullptr)
            tally->refuseWhole(com::String(each.refused));
        Lines lines;
        for (const ImportStepPage::SummaryLine& line : ImportStepPage::summaryLines(*tally, each.listed, each.warnings))
            lines.push_back(line.heading ? "[" + std::string(line.text.text()) + "]" : std::string(line.text.text()));
        EXPECT_EQ(lines, each.lines);
    }
}

// Each names the source file it is written in, where a developer finds the check.
TEST(ImportAvetmissRun, OwnMistakesAreAssertions)
{
    com::AutoreleaseScope scope;
    const auto fileOf = [](const auto& call) -> std::string {
        try {
            call();
        } catch (e::Assertion& assertion) {
            return assertion.file();
        }
        return "(no assertion)";
    };
    EXPECT_EQ(fileOf([] { ImportErrorsPage::create(nullptr); }), "source/Import/source/ImportAvetmissPages.cpp");
    EXPECT_EQ(fileOf([] {
                  ImportAvetmissThread::create(nullptr, nullptr, ImportOptions::create(), nullptr, file::Path("/x/"));
              }),
              "source/Import/source/ImportAvetmissThread.cpp");
}

class ImportAvetmissDesk : public viewtest::ViewDesk {};

TEST_F(ImportAvetmissDesk, TheErrorsPageShowsEachErrorInARowWithAllItsLines)
{
    com::Retained<adt::List<e::Trace>> errors = errorsOf(
        {{"First", " - One"}, {"Second"}, {"Unable to import from AVETMISS files", " - AVETMISS: /data/", "Why"}});
    com::Retained<ImportErrorsPage> page = ImportErrorsPage::create(errors);
    show(page);
    EXPECT_EQ(fore(), page.get());
    const Lines rows = viewtest::gridRows(page->grid());
    ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(rows);
    const std::vector<Lines> lines = {
        {"First", " - One"}, {"Second"}, {"Unable to import from AVETMISS files", " - AVETMISS: /data/", "Why"}};
    for (size_t row = 0; row < rows.size(); ++row)
        for (const std::string& line : lines[row])
            EXPECT_NE(rows[row].find(line), std::string::npos) << rows[row];
    EXPECT_NE(findLink("Save"), nullptr);
}

TEST_F(ImportAvetmissDesk, EveryRunOfTheStepHasANewListAndAStopShowsNothing)
{
    com::Retained<ImportAvetmissPage> page = ImportAvetmissPage::create(ImportOptions::create(), file::Path("/x/"));
    std::vector<adt::List<e::Trace>*> lists;
    for (int run = 0; run < 2; ++run) {
        com::AutoreleaseScope scope;
        qv::Thread* thread = page->makeThread();
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(page->makeThread(), nullptr) << "a rebuild of the page starts no second run";
        lists.push_back(page->errors());
        EXPECT_TRUE(page->errors()->isEmpty());
        if (run == 0)
            page->stepUndone();
    }
    EXPECT_NE(lists[0], lists[1]);

    // Shown after its run: a stopped run leaves it as it is, a failure shows itself over it.
    show(page);
    pump();
    ASSERT_EQ(fore(), page.get());
    com::Retained<e::Trace> stopped = e::Trace::create(com::String("Stopped"));
    stopped->markTerminated();
    page->threadDidFinish(stopped);
    pump();
    EXPECT_EQ(fore(), page.get());
    page->threadDidFinish(e::Trace::create(com::String("Broken")));
    pump();
    EXPECT_NE(fore(), page.get());
}

}  // namespace importavetmisspages
