// The competency completion export as the user walks it, on MariaDB and PostgreSQL: the setup page
// with its defaults, the remembered state source and Enter; the run that opens the success page
// and "Cancel", which steps back and leaves the earlier files; the success page's form, folder
// link and per-state grids with their view links; and the quality indicator report, checked by
// golden bytes, a brace balance, unrtf's text and a LibreOffice conversion.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Application/PageFactories.h"
#include "CompetencyCompletionFixture.h"
#include "Compliance/CompetencyCompletionProcess.h"
#include "Compliance/CompetencyCompletionSuccessPage.h"
#include "Compliance/CompetencyCompletionThread.h"
#include "Compliance/CompliancePages.h"
#include "containers/adtSet.h"
#include "entries/OptionEntry.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"
#include "values/comCalendar.h"

namespace competencycompletionpagestest {

using compliancetest::bracesBalance;
using compliancetest::commandOutput;
using compliancetest::countOf;
using compliancetest::fileBytes;
using compliancetest::withoutToday;
using Lines = std::vector<std::string>;

// Looks for the text anywhere inside each line, with case, so a caller can name just part of a
// link or notice. An empty list gives false.
bool contains(const Lines& lines, const std::string& text)
{
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Runs the real task, export thread and success page, and puts placeholders only behind the two
// view links of the grids. A test first makes its courses, modules and enrolments and then counts
// them, through showSuccess or a run of the task. The counts are taken at that moment, so a row
// deleted later still weighs in the totals.
class CompetencyCompletionPagesServer : public compliancetest::CompetencyCompletionServer {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only returns from that function, so its failure has
        // to be asked for here; otherwise the steps below would work on a fixture that is half
        // built.
        CompetencyCompletionServer::SetUp();
        if (HasFatalFailure())
            return;
        // The real pages are registered first, and the loop then puts placeholders over the two
        // view pages. In the other order the real pages would replace the placeholders and nothing
        // would reach `asked`.
        registerCompliancePages();
        for (const char* name :
             {CompetencyCompletionSuccessPage::ViewCoursesPage, CompetencyCompletionSuccessPage::ViewModulesPage})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                // One entry per opened page: its name, the number of the state and whether it was
                // handed the very detail that showSuccess counted, as in
                // "CompetencyCompletionViewCoursesPage 1 detail". The comparison runs when the
                // link is followed, so it sees the detail of the latest showSuccess.
                asked.push_back(std::string(name) + " " + std::to_string(given.number) +
                                (given.object == shownDetail ? " detail" : " other"));
                return PageFactories::placeholder(name);
            });
        file::Path path;
        competencyCompletionFolder(path);
        folder = path.native();
        installOpener();
        organisation("RTO12", "Example Training");
    }
    // The placeholder factories capture this fixture, so they must be gone before it is destroyed.
    // The page is released before the base class takes down what it was shown on.
    void TearDown() override
    {
        for (const char* name :
             {CompetencyCompletionProcess::FactoryName, CompetencyCompletionSuccessPage::ViewCoursesPage,
              CompetencyCompletionSuccessPage::ViewModulesPage})
            PageFactories::remove(name);
        success.clear();
        CompetencyCompletionServer::TearDown();
    }

    // The task started from a home page as the home page's link starts it; its setup page.
    CompetencyCompletionSetupPage* startTask()
    {
        // Shown only when no home page is there yet, so a test can start the task several times; a
        // later start goes out from whichever page is then in front.
        if (!home)
            show(PageFactories::placeholder("Home"));
        fore()->startProcess(PageFactories::makeProcess(CompetencyCompletionProcess::FactoryName));
        pump();
        // Null when the start led to some other page, which is why each caller asserts the result
        // before using it.
        return dynamic_cast<CompetencyCompletionSetupPage*>(fore());
    }
    void choose(CompetencyCompletionSetupPage& page, const framework::ModelOfChoiceItem* item)
    {
        // An ASSERT inside a helper returns from the helper alone: the test records the failure
        // and goes on after the call.
        ASSERT_NE(page.stateEntry.field(), nullptr);
        // The list is keyed by the identity of the choice item, so the choice is made by that
        // number and not by the text shown.
        page.stateEntry.options().selectByValue(static_cast<int>(item->identity()));
        pump();
    }
    std::string storedSetting()
    {
        // The page keeps its remembered choice as JSON in one row, found under the page's own
        // name.
        return single("select [json] from [Setting] where [name] = 'CompetencyCompletionSetupPage'");
    }
    // A student of the state in the course, one module enrolment of the year; completed when
    // the completion date is given.
    void enrolled(framework::ModelOfChoiceItem* state, int theCourse, int theModule, const std::string& completion = "",
                  int mark = 0)
    {
        // The two arguments work independently. The completion date sets the status of the
        // enrolment, while the mark sets that of the module enrolment: 0 leaves it in training
        // without an end date, any other mark makes it assessed from February to June 2025. An
        // empty completion with mark 1 thus gives a passed module inside an enrolment still in
        // training.
        const int made = enrolment(student(state), theCourse,
                                   completion.empty() ? CHOICE(EnrolmentStatus, training)
                                                      : CHOICE(EnrolmentStatus, completedSuccessfully),
                                   completion);
        if (mark == 0)
            moduleEnrolment(made, theModule, CHOICE(ModuleEnrolmentStatus, training), "2025-02-01", "");
        else
            moduleEnrolment(made, theModule, CHOICE(ModuleEnrolmentStatus, assessed), "2025-02-01", "2025-06-01", mark);
    }
    // The success page for the year's counts, shown on the home page.
    CompetencyCompletionSuccessPage& showSuccess(int year = 2025)
    {
        // The detail is held in the fixture before the page is made, because the page gets a plain
        // pointer to it and the placeholders compare against it. The reference returned is good
        // until the next call replaces `success`.
        shownDetail = calculate(year);
        success = CompetencyCompletionSuccessPage::create(shownDetail.get());
        show(success.get());
        return *success;
    }
    // The report of the shown page written; its path.
    std::string report()
    {
        // Needs a page from showSuccess, as `success` is used unchecked. Each call writes the
        // report again.
        file::Path path;
        success->writeQualityIndicator(path);
        return path.native();
    }

    // The export folder as a native path, taken once in SetUp, so a test can remove the folder and
    // still know where it belongs.
    std::string folder;
    // Filled by the placeholder pages in the order in which the links were followed.
    std::vector<std::string> asked;
    com::Retained<CompetencyCompletionDetail> shownDetail;
    com::Retained<CompetencyCompletionSuccessPage> success;
};

TEST_P(CompetencyCompletionPagesServer, TheSetupStartsWithLastYearAndRemembersTheSource)
{
    // Worked out from today's date, as the default year moves with the calendar; a fixed number
    // would hold for one year only.
    const int previous = com::currentYear() - 1;
    CompetencyCompletionSetupPage* setup = startTask();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->form.year.storage().value(), previous);
    EXPECT_EQ(setup->form.competencyCompletionState.item(), CHOICE(CompetencyCompletionState, enrolmentReportTo));
    EXPECT_EQ("Report AVETMISS to", std::string(setup->stateEntry.options().selectedText().text()));
    EXPECT_TRUE(contains(menuLines(), "Continue Export")) << testing::PrintToString(menuLines());

    // Enter in the last entry continues as the link does: the run starts at once and ends on the
    // success page.
    choose(*setup, CHOICE(CompetencyCompletionState, studentResidentialAddress));
    // The export runs on its own thread. The pump lets the progress page start it, and the wait
    // lasts until it ends; only then can the success page be in front.
    setup->defaultAction();
    pump();
    waitForForeThread();
    auto* shown = dynamic_cast<CompetencyCompletionSuccessPage*>(fore());
    ASSERT_NE(shown, nullptr) << testing::PrintToString(document());
    EXPECT_EQ(shown->detail()->stateSource(), CHOICE(CompetencyCompletionState, studentResidentialAddress));
    EXPECT_EQ(shown->detail()->year(), previous);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / CompetencyCompletionThread::OrganisationFile));
    // The source is stored by name under the key "state", not by number, so both words are looked
    // for in the JSON.
    EXPECT_NE(storedSetting().find("\"state\""), std::string::npos) << storedSetting();
    EXPECT_NE(storedSetting().find("studentResidentialAddress"), std::string::npos) << storedSetting();

    // The next task starts with that source, and with last year again.
    CompetencyCompletionSetupPage* next = startTask();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->form.competencyCompletionState.item(),
              CHOICE(CompetencyCompletionState, studentResidentialAddress));
    // Only the source is remembered: the year is not taken from the earlier run.
    EXPECT_EQ(next->form.year.storage().value(), previous);
}

TEST_P(CompetencyCompletionPagesServer, AnUnreadableSettingLeavesTheDefault)
{
    // In turn: JSON that breaks off, an array where an object belongs, a number where a name
    // belongs, a name that no source has, and an object without the key. Each must fall back to
    // the same default without stopping the page from opening.
    for (const char* stored : {"{", "[1]", "{\"state\": 3}", "{\"state\": \"nowhere\"}", "{}"}) {
        // Clears the row of the round before, so the page finds exactly one setting, the one under
        // test.
        other("delete from [Setting] where [name] = 'CompetencyCompletionSetupPage'");
        insert(schema::table::Setting, {{"name", "'CompetencyCompletionSetupPage'"}, {"json", quoted(stored)}});
        CompetencyCompletionSetupPage* setup = startTask();
        ASSERT_NE(setup, nullptr) << stored;
        EXPECT_EQ(setup->form.competencyCompletionState.item(), CHOICE(CompetencyCompletionState, enrolmentReportTo))
            << stored;
        // The task is ended in each round, so the next start does not go out from a setup page
        // still open.
        setup->cancelProcess();
        pump();
    }
}

TEST_P(CompetencyCompletionPagesServer, CancelStepsBackAndKeepsTheEarlierFiles)
{
    const int theModule = module("M");
    enrolled(CHOICE(State, victoria), course("C"), theModule);
    std::string failure;
    com::Retained<CompetencyCompletionDetail> first = calculate(com::currentYear() - 1);
    // Called directly, without the task's pages or its thread, so the files are complete when the
    // call returns.
    ASSERT_TRUE(CompetencyCompletionThread::runExport(*first, nullptr));
    const std::string before = fileBytes(std::filesystem::path(folder) / CompetencyCompletionThread::QualificationFile);
    // With an empty file here, the comparison after the cancel would hold even if nothing had been
    // kept.
    ASSERT_FALSE(before.empty());

    // Many rows, so that the stop comes while the thread counts them.
    std::string sql;
    // The numbers run from 100001 to 103000. The statements are joined and sent in one call, which
    // spares 3000 round trips to the server.
    for (int i = 1; i <= 3000; ++i)
        sql += traineeSql(100000 + i, 1, theModule);
    other(sql);
    CompetencyCompletionSetupPage* setup = startTask();
    ASSERT_NE(setup, nullptr);
    setup->form.year.storage().set(2025);
    setup->continueExport();
    pump();
    // Both checks come before the stop: the progress page must be in front and its thread still
    // there, or the test would stop a run that had already ended and prove nothing about
    // cancelling.
    ASSERT_NE(dynamic_cast<CompetencyCompletionPage*>(fore()), nullptr);
    ASSERT_NE(nullptr, controller()->foreThread());
    fore()->stopThread();
    waitForForeThread();
    // The very same setup page object comes back, not a new one, so it can be continued again
    // below.
    EXPECT_EQ(fore(), setup);
    EXPECT_TRUE(contains(menuLines(), CompetencyCompletionPage::CancelledText)) << testing::PrintToString(menuLines());
    // Byte for byte the file of the first export: the stopped run replaced nothing.
    EXPECT_EQ(before, fileBytes(std::filesystem::path(folder) / CompetencyCompletionThread::QualificationFile));

    // Continuing again runs the export anew, to the end.
    setup->continueExport();
    pump();
    waitForForeThread();
    EXPECT_NE(dynamic_cast<CompetencyCompletionSuccessPage*>(fore()), nullptr) << testing::PrintToString(document());
}

TEST_P(CompetencyCompletionPagesServer, TheSuccessPageListsTheStatesByName)
{
    const int diploma = course("DIP", "Diploma");
    const int theModule = module("M1", "Module one");
    const int passed = 1;
    // Victoria gets one completed enrolment and one in training, New South Wales one in training.
    // The last two enrolments lie outside the Australian states, each with a passed module, so the
    // notice must speak of 2 enrolments and 2 module enrolments.
    enrolled(CHOICE(State, victoria), diploma, theModule, "2025-06-01", passed);
    enrolled(CHOICE(State, victoria), diploma, theModule);
    enrolled(CHOICE(State, newSouthWales), diploma, theModule);
    enrolled(CHOICE(State, other), diploma, theModule, "", passed);
    enrolled(CHOICE(State, overseas), diploma, theModule, "", passed);
    showSuccess();
    const Lines lines = document();
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    EXPECT_NE(all.find("RTO12 Example Training"), std::string::npos) << all;
    EXPECT_NE(all.find("2 Enrolments and 2 Module Enrolments were not counted, as their state is not an Australian "
                       "state"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Competency Completion"), std::string::npos) << all;
    EXPECT_NE(all.find("New South Wales|0|1|1|0|0|1"), std::string::npos) << all;
    // Of Victoria's 2 enrolments 1 is completed and 1 continues, the last column. The total adds
    // the two rows, 1 + 2 enrolments and 1 + 1 continuing, and leaves out the two that the notice
    // names.
    EXPECT_NE(all.find("Victoria|0|2|2|1|0|1"), std::string::npos) << all;
    // Victoria was enrolled first, so this order cannot come from the order of insertion.
    EXPECT_LT(all.find("New South Wales|0|1"), all.find("Victoria|0|2"));
    EXPECT_NE(all.find("Total:|0|3|3|1|0|2"), std::string::npos) << all;
    EXPECT_EQ(all.find("Other"), std::string::npos) << all;
    EXPECT_EQ(all.find("Overseas"), std::string::npos) << all;
    // A state without enrolments gets no row, not a row of zeros.
    EXPECT_EQ(all.find("Queensland"), std::string::npos) << all;
}

TEST_P(CompetencyCompletionPagesServer, TheViewLinksOpenTheChosenStatesPage)
{
    const int diploma = course("DIP", "Diploma");
    const int theModule = module("M1", "Module one");
    enrolled(CHOICE(State, victoria), diploma, theModule, "2025-06-01", 1);
    enrolled(CHOICE(State, newSouthWales), diploma, theModule);
    CompetencyCompletionSuccessPage& page = showSuccess();
    // The grid keeps one row chosen: the first, until the user chooses another.
    page.courseGrid.view();
    pump();
    // The row is named by its state. The selection has to be applied before view is called, since
    // view opens whichever row is chosen at that time.
    page.courseGrid.select(com::State::VIC, 0);
    page.courseGrid.applySelection();
    pump();
    page.courseGrid.view();
    pump();
    // The module grid has the one Victorian row: Enter opens it without a choice.
    page.moduleGrid.activate();
    pump();
    // The first row by name is New South Wales, number 1; the two later entries are Victoria,
    // number 2. New South Wales has no row in the module grid because its module is still in
    // training.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"CompetencyCompletionViewCoursesPage 1 detail",
                                        "CompetencyCompletionViewCoursesPage 2 detail",
                                        "CompetencyCompletionViewModulesPage 2 detail"}));
}

TEST_P(CompetencyCompletionPagesServer, AnEmptyYearShowsHeadingsAndZeroTotals)
{
    showSuccess(2025);
    std::string all;
    for (const std::string& line : document())
        all += line + "\n";
    // The line break straight after the last heading shows that no row stands between the headings
    // and the total.
    EXPECT_NE(all.find("Continuing\nTotal:|0|0|0|0|0|0\n"), std::string::npos) << all;
    // With no enrolments there is nothing to divide by, so the rate stays empty instead of reading
    // 0.00%.
    EXPECT_NE(all.find("State|Enrolments|Completions|Rate\nTotal:|0|0|\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("not counted"), std::string::npos) << all;
}

TEST_P(CompetencyCompletionPagesServer, OpenFolderMakesTheRemovedFolderAgain)
{
    showSuccess();
    std::filesystem::remove_all(folder);
    qv::Link* link = findLink("Open folder");
    ASSERT_NE(link, nullptr);
    link->click();
    pump();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The opener logs one path per line, so equality also shows that the folder was opened just
    // once.
    EXPECT_EQ(opened(), folder + "\n");
}

TEST_P(CompetencyCompletionPagesServer, TheReportOfASmallYear)
{
    // One backslash as each server's client writes it.
    const std::string backslash = isMariaDB() ? "\\\\" : "\\";
    other("update [TrainingOrganisation] set [name] = 'Braces {and} back" + backslash + "slash'");
    const int odd = course("ODD", "Cert {IV} " + backslash + " Caf\xC3\xA9");
    const int gone = course("GONE", "Removed course");
    const int theModule = module("M1", "Module one");
    // Three enrolments whose module results are pass, pass, fail: 2 of 3 gives the 66.67% looked
    // for below. The third enrolment itself stays in training.
    for (int i = 0; i < 3; ++i)
        enrolled(CHOICE(State, victoria), odd, theModule, i < 2 ? "2025-06-01" : "", i < 2 ? 1 : 2);
    enrolled(CHOICE(State, queensland), gone, theModule);
    showSuccess();
    // A course the table no longer holds: its counts stay in the state's total.
    other("delete from [ModuleEnrolment] where [enrolment] in (select [_identity] from [Enrolment] where [course] = " +
          id(gone) + "); delete from [Enrolment] where [course] = " + id(gone) +
          "; delete from [Course] where [_identity] = " + id(gone) + ";");
    const std::string path = report();
    EXPECT_EQ(std::filesystem::path(path).filename().string(), "Competency Completion Quality Indicator 2025.rtf");
    const std::string bytes = fileBytes(path);
    EXPECT_TRUE(bracesBalance(bytes));
    EXPECT_EQ(countOf(bytes, "\\page"), 2u);
    // In RTF braces and backslashes are control characters and need a backslash before them; the
    // accented letter is written as the hexadecimal byte e9.
    EXPECT_NE(bytes.find("Cert \\{IV\\} \\\\ Caf\\'e9"), std::string::npos) << bytes.substr(bytes.find("Cert"), 80);
    EXPECT_NE(bytes.find("Braces \\{and\\} back\\\\slash"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("Removed course"), std::string::npos);

    const std::string golden = std::string(VANTO_SOURCE_DIR) + "/source/Compliance/tests/data/quality-indicator.rtf";
    // With the variable set to 1 the golden file is rewritten from this run before it is compared.
    // The day's date is taken out of the bytes both when saving and when comparing, so the file
    // holds on other days.
    if (platform::system::environmentValue("VANTO_UPDATE_GOLDEN").value_or("") == "1")
        std::ofstream(golden, std::ios::binary) << withoutToday(bytes);
    EXPECT_EQ(withoutToday(bytes), fileBytes(golden));

    // The file name has spaces, hence the quotes. Here the words appear as a reader sees them, so
    // "Cert {IV}" has lost its escapes again.
    const std::string text = commandOutput("unrtf --text --nopict '" + path + "' 2>/dev/null");
    for (const char* words : {"Competency Completion Quality Indicator", "RTO: RTO12", "Year: 2025",
                              "Course Enrolments and Completions for Victoria",
                              "Module Enrolments and Completions for Victoria", "66.67%", "Cert {IV}", "Total:"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;

    // LibreOffice opens it.
    const std::string out = privateHome.folder + "/pdf";
    // LibreOffice gets a user profile inside the private home, so it neither touches nor waits on
    // the profile of whoever runs the tests. If the conversion fails there is no PDF, the
    // extracted text is empty and the checks below fail.
    commandOutput("soffice -env:UserInstallation=file://" + privateHome.folder +
                  "/profile --headless --convert-to pdf --outdir '" + out + "' '" + path + "' >/dev/null 2>&1");
    const std::string pdf = out + "/Competency Completion Quality Indicator 2025.pdf";
    const std::string shown = commandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(shown.find("Competency Completion Quality Indicator"), std::string::npos) << shown;
    EXPECT_NE(shown.find("66.67%"), std::string::npos) << shown;
}

TEST_P(CompetencyCompletionPagesServer, TheReportOfAnEmptyYearKeepsItsSummaryAndBreaks)
{
    showSuccess(2025);
    const std::string bytes = fileBytes(report());
    EXPECT_TRUE(bracesBalance(bytes));
    EXPECT_EQ(countOf(bytes, "\\page"), 2u);
    // Headings of single states read "... for Victoria"; without counted states none may appear,
    // while the summary and both page breaks remain.
    EXPECT_EQ(bytes.find(" for "), std::string::npos);
    const std::string text = commandOutput("unrtf --text --nopict '" + report() + "' 2>/dev/null");
    EXPECT_NE(text.find("Course Enrolments and Completions per State"), std::string::npos) << text;
    EXPECT_NE(text.find("Module Enrolments and Completions per State"), std::string::npos) << text;
}

TEST_P(CompetencyCompletionPagesServer, PrintOpensTheReport)
{
    showSuccess();
    qv::Link* link = findLink("Print");
    ASSERT_NE(link, nullptr) << testing::PrintToString(menuLines());
    link->click();
    pump();
    const std::string path = opened();
    EXPECT_NE(path.find("Competency Completion Quality Indicator 2025.rtf\n"), std::string::npos) << path;
}

// The setup page (its year pinned, as the default follows today) and the success page as drawn.
TEST_P(CompetencyCompletionPagesServer, TheSetupAndSuccessPagesAsDrawn)
{
    // The comparison answers "ok\n" on a match; checking for equality puts any other answer into
    // the failure message.
    const auto matches = [this](const char* golden) {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/Compliance/tests/data");
    };
    CompetencyCompletionSetupPage* setup = startTask();
    ASSERT_NE(setup, nullptr);
    setup->yearEntry.options().selectByValue(2024);
    pump();
    EXPECT_EQ("ok\n", matches("setup.png"));
    setup->cancelProcess();
    pump();

    const int diploma = course("DIP", "Diploma");
    const int theModule = module("M1", "Module one");
    enrolled(CHOICE(State, victoria), diploma, theModule, "2025-06-01", 1);
    enrolled(CHOICE(State, newSouthWales), diploma, theModule);
    showSuccess();
    EXPECT_EQ("ok\n", matches("success.png"));
}

// Runs every TEST_P above once per database server; without an instantiation gtest would run none
// of them.
ODBC_ON_BOTH_SERVERS(CompetencyCompletionPagesServer);

}  // namespace competencycompletionpagestest
