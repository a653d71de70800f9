// The export page on MariaDB and PostgreSQL: its title by the detail, the export thread run when
// it comes forward (the RAPT thread for the RAPT system, the national one for every other), where
// the process goes when the thread ends, and its refusal while two runs hold their connections.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportPage.h"
#include "ExportTestSupport.h"
#include "NationalExportSupport.h"
#include "OdbcServerFixture.h"
#include "ToolkitTestSupport.h"
#include "WindowTestSupport.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvProcess.h"

namespace avetmissexportpagetest {

using Lines = std::vector<std::string>;

class AvetmissExportPageServer : public nationaltest::NationalServer {
protected:
    // A process of a setup step and the page, moved on to the page, its thread run to the end.
    void run(AvetmissExportPage* page, bool cancel = false)
    {
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(PageFactories::placeholder("Setup"));
        steps->appendStep(page);
        show(PageFactories::placeholder("Home"));
        homeStep = fore();
        fore()->startProcess(steps);
        pump();
        fore()->nextStep();
        if (cancel)
            page->cancel();
        pump();
        for (int i = 0; i < 30000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }
    std::string count(const std::string& table) { return single("select count(*) from [" + table + "]"); }

    qv::Page* homeStep = nullptr;
};

TEST_P(AvetmissExportPageServer, AFinishedRunCompletesTheProcess)
{
    com::AutoreleaseScope scope;
    AvetmissExportDetail* state = detail();
    run(AvetmissExportPage::create(state));
    EXPECT_EQ(fore(), homeStep) << ::testing::PrintToString(document());
    EXPECT_NE(state->collection(), nullptr);
    EXPECT_EQ(rows("select [isDraft] from [Avetmiss]"), (Lines{"0"}));
}

TEST_P(AvetmissExportPageServer, AFailureShowsTheErrorPageAndTheRunIsNotRepeated)
{
    com::AutoreleaseScope scope;
    // With its training organisation gone the run fails at its first record.
    other(std::string(isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") +
          "update [ReportTo] set [trainingOrganisation] = 99999");
    AvetmissExportDetail* national = detail();
    national->national = true;
    auto* page = AvetmissExportPage::create(national);
    run(page);
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    const Lines shown = document();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Failed to complete AVETMISS Export"), shown.end())
        << ::testing::PrintToString(shown);
    EXPECT_EQ(national->collection(), nullptr);
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [isDraft] = 0"), "0");

    fore()->previousStep();
    pump();
    EXPECT_EQ(fore(), page);
    EXPECT_EQ(controller()->foreThread(), nullptr);
    EXPECT_EQ(menuLines().back(), "[Cancel]") << ::testing::PrintToString(menuLines());
}

// Two runs of the program hold their write connections (two imports in other windows): an export
// started then is refused in words on its error page and stores nothing, and the last two
// connections stay for saves, two at once; once one run has ended the export runs.
TEST_P(AvetmissExportPageServer, AnExportBesideTwoRunsIsRefusedInWordsAndLeavesSavesTheirConnections)
{
    com::AutoreleaseScope scope;
    odbc::Database* database = application->database();
    std::vector<com::Retained<odbc::Command>> runs(odbc::Database::RunLimit);
    for (com::Retained<odbc::Command>& each : runs) {
        com::AutoreleaseScope taking;
        each = database->alterCommandForRun();
    }
    AvetmissExportDetail* state = detail();
    run(AvetmissExportPage::create(state));
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    const Lines shown = document();
    for (const char* line : {"Failed to complete AVETMISS Export",
                             "Two imports, exports or other long tasks are running already in this program",
                             " - Start this one again once one of them has finished"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line << ::testing::PrintToString(shown);
    EXPECT_EQ(state->collection(), nullptr);
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [isDraft] = 0"), "0");
    {
        com::AutoreleaseScope saving;
        odbc::Transaction page(database->alterCommand());
        odbc::Transaction heartbeat(database->alterCommand());
        bool nothingChanged = false;
        page.command()->executeDirect("update [ReportTo] set [state] = [state]", nothingChanged);
        heartbeat.command()->executeDirect("update [TrainingOrganisation] set [name] = [name]", nothingChanged);
        page.commit();
        heartbeat.commit();
    }

    runs.pop_back();
    com::AutoreleaseScope again;
    AvetmissExportDetail* next = detail();
    run(AvetmissExportPage::create(next));
    EXPECT_EQ(fore(), homeStep) << ::testing::PrintToString(document());
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [isDraft] = 0"), "1");
}

TEST_P(AvetmissExportPageServer, CancelGoesBackToTheSetupStepWithNothingStored)
{
    com::AutoreleaseScope scope;
    AvetmissExportDetail* state = detail();
    run(AvetmissExportPage::create(state), true);
    EXPECT_EQ(document()[0], "Setup") << ::testing::PrintToString(document());
    EXPECT_EQ(state->collection(), nullptr);
    EXPECT_EQ(single("select count(*) from [Avetmiss] where [isDraft] = 0"), "0");
    EXPECT_EQ(single("select count(*) from [AvetmissError]"), "0");
}

TEST_P(AvetmissExportPageServer, ARaptDetailRunsTheRaptThreadAndAnyOtherTheNationalOne)
{
    const struct {
        int system;
        const char *written, *absent;
    } cases[] = {{12, "RAPT Student.txt", "NAT00010.txt"}, {5, "NAT00010.txt", "RAPT Student.txt"}};
    for (const auto& each : cases) {
        com::AutoreleaseScope scope;
        AvetmissExportDetail* made = detail();
        made->system.setIdentity(each.system);
        run(AvetmissExportPage::create(made));
        EXPECT_EQ(fore(), homeStep) << each.system << ::testing::PrintToString(document());
        EXPECT_TRUE(std::filesystem::exists(folder() + "/" + each.written)) << each.system;
        EXPECT_FALSE(std::filesystem::exists(folder() + "/" + each.absent)) << each.system;
    }
}

TEST_P(AvetmissExportPageServer, TheRunningPageAsDrawn)
{
    com::AutoreleaseScope scope;
    // Another session holds the history table for a while, so that the run waits at its first
    // statement on it with its progress shown.
    std::thread holder([this] {
        other(isMariaDB() ? "lock tables [Avetmiss] write; select sleep(5); unlock tables;"
                          : "begin; lock table [Avetmiss] in access exclusive mode; select pg_sleep(5); commit;");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    qv::Process* steps = qv::Process::create(nullptr);
    steps->appendStep(PageFactories::placeholder("Setup"));
    steps->appendStep(AvetmissExportPage::create(detail()));
    show(PageFactories::placeholder("Home"));
    fore()->startProcess(steps);
    pump();
    fore()->nextStep();
    for (int i = 0; i < 100; ++i) {
        pump();
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    EXPECT_NE(controller()->foreThread(), nullptr);
    EXPECT_EQ(document()[0], "AVETMISS Export");
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "export-running.png",
                                                   "source/AvetmissExport/tests/data"));
    holder.join();
    for (int i = 0; i < 30000 && controller()->foreThread(); ++i) {
        pump();
        testing_support::pumpMessages(process.loop());
        process.loop().wait(10);
    }
    pump();
}

ODBC_ON_BOTH_SERVERS(AvetmissExportPageServer);

}  // namespace avetmissexportpagetest
