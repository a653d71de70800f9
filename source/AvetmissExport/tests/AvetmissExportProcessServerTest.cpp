// The entry points of every export on MariaDB and PostgreSQL: the eleven builders (the detail each
// makes, its two steps, its name), a builder whose detail fails, and the completion that opens the
// view of the saved export.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/AvetmissExportPage.h"
#include "AvetmissExport/AvetmissExportProcess.h"
#include "AvetmissExport/AvetmissExportSetupPage.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "ModuleEnrolmentRowsSupport.h"
#include "OdbcServerFixture.h"
#include "schema/Localize.h"

namespace avetmissexportprocesstest {

using Kind = AvetmissExportSystemSetupPage::Kind;

// The key the fake is registered under, built with and removed by. It has to equal the name the
// completion asks the factories for: with another name the fake would not be called and `opened`
// would stay empty.
const char* const ViewAvetmissPage = "ViewAvetmissPage";

// The fake of the view page: each opening noted with its arguments.
struct Opened {
    std::string name;
    // What the opener passed on: the tests read `number` as the identity of the history row and
    // `object` as the collection of the export.
    PageArguments arguments;
};

// Puts a recording fake in place of the view page, so that a test can tell that the completion
// opened it, how often and with which arguments, without drawing the real view.
class AvetmissExportProcessServer : public nationaltest::ModuleEnrolmentRowsServer {
protected:
    void SetUp() override
    {
        nationaltest::ModuleEnrolmentRowsServer::SetUp();
        // A fatal failure in the base only returns from the base's own function, so it is asked
        // for here; without this the fake would be set up on a half-made fixture.
        if (HasFatalFailure())
            return;
        // The lambda holds `this`, and the registration lies outside the fixture, so it has to be
        // taken back in TearDown before this object goes.
        PageFactories::addPage(ViewAvetmissPage, [this](const PageArguments& given) {
            opened.push_back({ViewAvetmissPage, given});
            return PageFactories::placeholder(ViewAvetmissPage);
        });
    }
    void TearDown() override
    {
        PageFactories::remove(ViewAvetmissPage);
        opened.clear();
        nationaltest::ModuleEnrolmentRowsServer::TearDown();
    }

    // One entry an opening, in order. The tests ask for a size of exactly 1, which also catches a
    // view opened twice.
    std::vector<Opened> opened;
};

TEST_P(AvetmissExportProcessServer, EachBuilderMakesItsDetailItsTwoStepsAndItsName)
{
    // A draft of 2017 whose row holds system 5, so that the draft cases below can be told from
    // fresh exports, which have other systems and years.
    const int draft = historyRow(2017, 2, true);
    struct Case {
        const char* builder;
        std::function<AvetmissExportProcess*()> make;
        const Kind* setupPage;  // null: the state and national form
        int system, year, reportTo, avetmiss;
        bool national;
        const char* title;
    };
    const int body = reportTo;
    // The national builder looks for its body by state 9. The row goes straight into the table, so
    // the application's own list is told of it in the next statement; the test after this one
    // leaves both out and the builder fails.
    const int ncver = insert(schema::table::ReportTo, {{"identifier", "'0009'"}, {"state", "9"}});
    application->reportToBodies().add(ncver, 9);
    // One row a builder. A fresh APL export expects system 10, year 2019 and no history row (0);
    // the APL draft expects 5, 2017 and the draft's identity, yet still the APL setup page: the
    // page follows the builder, the detail follows the row.
    const Case cases[] = {
        {"year", [] { return makeExportProcess(2018); }, nullptr, 9, 2018, 0, 0, false, "{Avetmiss}"},
        {"year and report-to", [&] { return makeExportProcess(2016, body); }, nullptr, 9, 2016, body, 0, false,
         "{Avetmiss}"},
        {"national", [] { return makeNationalExportProcess(2019); }, nullptr, 9, 2019, ncver, 0, true,
         "{AvetmissSystem.NCVER} {Avetmiss}"},
        {"APL", [&] { return makeAPLExportProcess(body); }, &AvetmissExportSystemSetupPage::APL, 10, 2019, body, 0,
         false, "{AvetmissSystem.APL} Export"},
        {"BERT", [&] { return makeBERTExportProcess(body); }, &AvetmissExportSystemSetupPage::BERT, 13, 2019, body, 0,
         false, "{AvetmissSystem.BERT} {Avetmiss}"},
        {"CSQ", [&] { return makeCSQExportProcess(body); }, &AvetmissExportSystemSetupPage::CSQ, 11, 2019, body, 0,
         false, "{AvetmissSystem.CSQ} Export"},
        {"eReporting", [&] { return makeEReportingExportProcess(body); }, &AvetmissExportSystemSetupPage::EReporting,
         14, 2015, body, 0, false, "{AvetmissSystem.eReporting} Export"},
        {"RAPT", [&] { return makeRAPTExportProcess(body); }, &AvetmissExportSystemSetupPage::RAPT, 12, 0, body, 0,
         false, "{AvetmissSystem.RAPT} Export"},
        // A continued draft takes its row's system and year and keeps its identity.
        {"APL draft", [&] { return makeAPLExportProcessFor(var::Identity::create(draft)); },
         &AvetmissExportSystemSetupPage::APL, 5, 2017, body, draft, false, "{AvetmissSystem.APL} Export"},
        {"BERT draft", [&] { return makeBERTExportProcessFor(var::Identity::create(draft)); },
         &AvetmissExportSystemSetupPage::BERT, 5, 2017, body, draft, false, "{AvetmissSystem.BERT} {Avetmiss}"},
        {"CSQ draft", [&] { return makeCSQExportProcessFor(var::Identity::create(draft)); },
         &AvetmissExportSystemSetupPage::CSQ, 5, 2017, body, draft, false, "{AvetmissSystem.CSQ} Export"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        // A scope for each case, so that what one builder leaves to autorelease is let go before
        // the next one runs.
        com::AutoreleaseScope scope;
        AvetmissExportProcess* task = c.make();
        ASSERT_NE(task, nullptr);
        ASSERT_EQ(task->stepCount(), 2);
        // The export page is looked at first, although it is the second step: its detail is the
        // one the setup page's is compared with.
        auto* exportPage = dynamic_cast<AvetmissExportPage*>(task->stepAtIndex(1));
        ASSERT_NE(exportPage, nullptr) << "the second step is the export page";
        AvetmissExportDetail* detail = exportPage->detail();
        if (c.setupPage == nullptr) {
            auto* setup = dynamic_cast<AvetmissExportSetupPage*>(task->stepAtIndex(0));
            ASSERT_NE(setup, nullptr);
            EXPECT_EQ(setup->detail(), detail);
        } else {
            auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(task->stepAtIndex(0));
            ASSERT_NE(setup, nullptr);
            // Compared by address: a kind is one of the named members of the setup page's class,
            // so the same object means the same form.
            EXPECT_EQ(&setup->kind(), c.setupPage);
            EXPECT_EQ(setup->detail(), detail) << "the setup page is made for the same detail";
        }
        EXPECT_EQ(detail->system.identity(), c.system);
        EXPECT_EQ(detail->year, c.year);
        EXPECT_EQ(detail->reportTo, c.reportTo);
        EXPECT_EQ(detail->national, c.national);
        // A fresh export has no history identity yet, and the null is shown as 0 to fit the
        // table's column.
        EXPECT_EQ(detail->avetmiss() ? detail->avetmiss()->identity() : 0, c.avetmiss);
        const std::string title = task->name().text();
        EXPECT_EQ(title, framework::localize(com::String(c.title)).text());
        // The line before localizes both sides alike, so a key without a text would be equal on
        // both and pass; a brace left in the name gives it away.
        EXPECT_EQ(title.find('{'), std::string::npos) << title;
        EXPECT_TRUE(task->hasCompletion());
    }
}

TEST_P(AvetmissExportProcessServer, AFailingDetailFailsTheBuilderWithItsChain)
{
    // No national body in the organisation's list; a history row that has gone.
    const std::function<void()> builders[] = {
        [] { makeNationalExportProcess(2019); },
        [] { makeAPLExportProcessFor(var::Identity::create(999)); },
    };
    for (const auto& build : builders) {
        // This scope lies outside the try, so it is still open while the handler reads the trace
        // text.
        com::AutoreleaseScope scope;
        try {
            build();
            // Only notes the failure and goes on, so that the second builder is tried even when
            // the first one did not throw.
            ADD_FAILURE() << "the builder did not fail";
        } catch (com::Exception& failure) {
            EXPECT_FALSE(std::string(failure.traceText().text()).empty());
        }
    }
    // The national failure once more, for the content of its chain: the trace must name the
    // function that looked up the body. Here the scope lies inside the try and is closed before
    // the handler runs, so the exception and its text have to outlive it.
    try {
        com::AutoreleaseScope scope;
        makeNationalExportProcess(2019);
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("Application::reportToIdentityByState"),
                  std::string::npos)
            << failure.traceText().text();
    }
}

TEST_P(AvetmissExportProcessServer, TheCompletionOpensTheViewOfTheSavedExport)
{
    // The completion needs a page to open the view from, so one is brought forward first and kept
    // as the sender.
    show(PageFactories::placeholder("History"));
    qv::Page* sender = fore();
    ASSERT_NE(sender, nullptr);
    // Retained by the test because the process is not started here: its completion is called
    // directly, several times over.
    com::Retained<AvetmissExportProcess> task = makeAPLExportProcess(reportTo);
    // Starts as true, so that a completion that cleared it would show in the check near the end.
    bool handled = true;

    // An answer that is no detail opens nothing and reports nothing.
    task->exportFinished(sender, nullptr, handled);
    task->exportFinished(sender, var::Identity::create(7), handled);
    EXPECT_TRUE(opened.empty());

    // A detail without its history identity is our own mistake.
    AvetmissExportDetail* detail = AvetmissExportDetail::createForReportTo(reportTo);
    // The detail has a body but no history identity, which a finished run would have given it. The
    // trace must hold the text of the failed condition.
    try {
        task->exportFinished(sender, detail, handled);
        ADD_FAILURE() << "no assertion";
    } catch (e::Assertion& failure) {
        EXPECT_NE(std::string(failure.traceText().text()).find("detail && detail->avetmiss()"), std::string::npos);
    }
    EXPECT_THROW(task->exportFinished(nullptr, detail, handled), com::Exception);

    // The saved export: its identity as the number, its collection as the object.
    detail->setAvetmiss(historyRow(2019, 3, false));
    detail->setCollection(AvetmissCollection::create());
    task->exportFinished(sender, detail, handled);
    // The messages are pumped before the openings are counted, so that a page pushed by way of the
    // message loop has come forward.
    pump();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments.number, detail->avetmiss()->identity());
    EXPECT_EQ(opened[0].arguments.object, detail->collection());
    EXPECT_TRUE(handled) << "the flag is left as it was";
    EXPECT_NE(fore(), sender) << "the view is pushed from the sender";
}

// The road of a continued draft: its builder, its setup page with the claims made before, the
// export thread of the export page and the completion. The run updates the draft's row, not a new
// one, and exports only what the draft claims: APL an enrolment, BERT a funding type.
TEST_P(AvetmissExportProcessServer, AContinuedDraftsRunUpdatesItsOwnRowWithItsClaims)
{
    reportToNewSouthWales();
    const int claimedType = fundingType({{"code", ""}});
    const int otherType = fundingType({{"code", ""}});
    // One student for both enrolments, and the same states for both, so that only the claim can
    // decide which of the two is exported.
    const int ann = student({}, {}, "BCDFGHJKLZ");
    const nationaltest::Values states = {{"trainingPlanDeveloped", "'Y'"}, {"eligibilityExemption", "'N'"}};
    const int claimedEnrolment = enrolment(ann, course({{"identifier", "BSB40120"}}), claimedType, states);
    const int otherEnrolment = enrolment(ann, course({{"identifier", "BSB30120"}}), otherType, states);
    moduleEnrolment(claimedEnrolment, unit("CLAIMED"));
    moduleEnrolment(otherEnrolment, unit("UNCLAIMED"));
    struct Case {
        const char* name;
        int system;
        std::function<AvetmissExportProcess*(var::Identity*)> make;
        const char* claims;
        int claimed;
    };
    // The two claims lead to the same result by different roads: APL names the enrolment itself,
    // BERT the type that funds it. Both therefore export the unit CLAIMED and leave out UNCLAIMED.
    const Case cases[] = {
        {"APL", 10, [](var::Identity* row) { return makeAPLExportProcessFor(row); }, "AvetmissEnrolment",
         claimedEnrolment},
        {"BERT", 13, [](var::Identity* row) { return makeBERTExportProcessFor(row); }, "AvetmissFunding", claimedType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        com::AutoreleaseScope scope;
        // Claim rows carry the identity of a history row, so they are deleted before the history.
        // With the tables empty, the check of the whole history further down can expect a single
        // row.
        other(
            "delete from [AvetmissEnrolment]; delete from [AvetmissFunding]; delete from [AvetmissError]; delete from "
            "[Avetmiss]");
        opened.clear();
        const int draft = historyRow(2019, 2, true);
        // The row comes with a system of its own, so it is set to that of the case: a continued
        // draft takes its system from the row, not from the builder.
        other("update [Avetmiss] set [system] = " + std::to_string(c.system) + " where [_identity] = " + id(draft));
        // The claim as an earlier session would have stored it: table and column change together,
        // AvetmissEnrolment with `enrolment` for system 10, AvetmissFunding with `type` for 13.
        insert(c.system == 10 ? schema::table::AvetmissEnrolment : schema::table::AvetmissFunding,
               {{"avetmiss", id(draft)}, {c.system == 10 ? "enrolment" : "type", id(c.claimed)}});
        show(PageFactories::placeholder("History"));
        fore()->startProcess(c.make(var::Identity::create(draft)));
        pump();
        auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
        ASSERT_NE(setup, nullptr) << ::testing::PrintToString(document());
        // Shows that the setup page read the claim back from the table; the test makes none on the
        // page.
        EXPECT_TRUE(setup->hasClaims()) << ::testing::PrintToString(document());
        setup->continueExport();
        pump();
        // The export runs on a thread of its own, and the view is opened only after it has ended,
        // so the openings cannot be counted earlier.
        waitForForeThread();
        ASSERT_EQ(opened.size(), 1u) << ::testing::PrintToString(document())
                                     << ::testing::PrintToString(rows("select [message] from [AvetmissError]"));
        EXPECT_EQ(opened[0].arguments.number, draft);
        // Reads the whole table, not just the draft's row: for APL the one line is the draft's
        // identity followed by "|0|10|2019". A run that stored a new row would give two lines, one
        // that left the draft open a 1 in the second place.
        EXPECT_EQ(rows("select [_identity], [isDraft], [system], [year] from [Avetmiss]"),
                  (std::vector<std::string>{id(draft) + "|0|" + std::to_string(c.system) + "|2019"}));
        // The run must leave the claim in place, and must not store it a second time.
        EXPECT_EQ(single(std::string("select count(*) from [") + c.claims + "] where [avetmiss] = " + id(draft)), "1");
        auto* collection = dynamic_cast<AvetmissCollection*>(opened[0].arguments.object);
        ASSERT_NE(collection, nullptr);
        std::vector<std::string> modules;
        com::Contains<AvetmissCollection, AvetmissActivity>::Iterate walk(collection);
        // A record without a module is listed as "-", so that it shows up as a difference in the
        // list instead of ending the test on a null.
        while (AvetmissActivity* each = walk.next())
            modules.push_back(each->module() ? each->module()->identifier().text() : "-");
        EXPECT_EQ(modules, (std::vector<std::string>{"CLAIMED"}));
    }
}

// Makes the tests above run once for each server; a TEST_P without an instantiation has no
// parameter to run with.
ODBC_ON_BOTH_SERVERS(AvetmissExportProcessServer);

}  // namespace avetmissexportprocesstest
