// The setup pages of the reporting systems of their own on MariaDB and PostgreSQL: each page as
// written, the run each copies into the detail and the settings each stores, the claims grids
// (empty, filled, rows deleted), the eReporting transition and the unmarked days rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "ExportTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "SetupPageSupport.h"
#include "formats/Json.h"
#include "toolkit/qvProcess.h"

namespace systemsetuppagetest {

using Kind = AvetmissExportSystemSetupPage::Kind;
using Lines = std::vector<std::string>;

class SystemSetupPageServer : public exporttest::ExportServer {
protected:
    void SetUp() override
    {
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        // Two enrolments of students with their people, in a course: what the grid shows of them.
        // Fixed identities: the base fixture's own fixed rows stand in the way of the sequences.
        for (int index = 0; index < 2; ++index) {
            const std::string own = std::to_string(901 + index);
            insert(schema::table::Person, {{"_identity", own}});
            insert(schema::table::Student, {{"_identity", own}, {"identifier", "'A" + own + "'"}, {"person", own}});
            enrolments[index] =
                insert(schema::table::Enrolment, {{"_identity", own}, {"student", own}, {"course", "1"}});
        }
    }
    void TearDown() override
    {
        page.clear();
        exporttest::ExportServer::TearDown();
    }
    AvetmissExportSystemSetupPage& open(const Kind& kind, AvetmissExportDetail* detail = nullptr)
    {
        if (detail == nullptr)
            detail = AvetmissExportDetail::createForReportTo(reportTo);
        page = AvetmissExportSystemSetupPage::create(kind, detail);
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(page);
        steps->appendStep(PageFactories::placeholder("Export"));
        show(PageFactories::placeholder("History"));
        fore()->startProcess(steps);
        pump();
        return *page;
    }
    Lines lines() const { return shelltest::textLines(window()->document(), setuppagetest::fieldText); }
    bool movedOn() const { return fore() != nullptr && fore() != page.get(); }
    int draftRows() { return std::stoi(other("select count(*) from [Avetmiss] where [isDraft] = 1")); }
    // The stored settings object's keys and values, as python3's json reads them.
    std::string stored(const char* name)
    {
        const std::string json = other(std::string("select [json] from [Setting] where [name] = '") + name + "'");
        if (json.empty())
            return "";
        return testing_support::runPythonWithInput(
            "import json,sys\nd=json.loads(sys.stdin.read())\nprint(','.join(k+'='+json.dumps(d[k]) for k in "
            "sorted(d)))",
            json);
    }
    void claim(const Kind& kind, int enrolment)
    {
        const std::string avetmiss = std::to_string(page->detail()->avetmiss()->identity());
        if (&kind == &AvetmissExportSystemSetupPage::APL)
            insert(schema::table::AvetmissEnrolment,
                   {{"avetmiss", avetmiss}, {"enrolment", std::to_string(enrolment)}});
        else
            insert(schema::table::AvetmissFunding, {{"avetmiss", avetmiss}, {"type", std::to_string(enrolment)}});
    }
    void type(fabrication::TypedEntry& entry, const char* text)
    {
        entry.buffer().setString(com::String(text));
        pump();
    }

    com::Retained<AvetmissExportSystemSetupPage> page;
    int enrolments[2] = {};
};

const Kind& APL = AvetmissExportSystemSetupPage::APL;
const Kind& BERT = AvetmissExportSystemSetupPage::BERT;
const Kind& CSQ = AvetmissExportSystemSetupPage::CSQ;
const Kind& EReporting = AvetmissExportSystemSetupPage::EReporting;
const Kind& RAPT = AvetmissExportSystemSetupPage::RAPT;

const char* const CommonRows = "Report To:|Western Australia|Proposed*:|Extend proposed end dates by up to {=0} "
                               "months|Unmarked*:|Allow unmarked modules to be overdue by {=0} days|National "
                               "Training Register*:|{Raise an error if differences are found}";

TEST_P(SystemSetupPageServer, EachPageAsWrittenWithItsDraftAndItsGrid)
{
    const struct {
        const Kind& kind;
        const char* title;
        std::string rows;
        const char* grid;  // the grid's empty line, or none
        int drafts;
    } cases[] = {
        {APL, "New South Wales APL Setup", std::string(CommonRows) + "|Enrolments", "No Enrolments found.", 1},
        {BERT, "Queensland BERT Setup", std::string(CommonRows) + "|Funding Types", "No Funding Types found.", 1},
        {CSQ, "Queensland CSQ Setup", std::string(CommonRows) + "|Funding Types", "No Funding Types found.", 1},
        {EReporting, "New South Wales eReporting Setup", CommonRows, nullptr, 0},
        {RAPT, "Western Australia RAPT Setup",
         std::string(CommonRows) +
             "|Acquitted?|Stop Funding Types from exporting by editing the Funding Type and "
             "ticking the Acquitted? field.|Invoice|Error*:|{Raise an error if not "
             "supplied}|Multiple*:|{Raise an error if more than one Invoice found}",
         nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.settingsName);
        com::AutoreleaseScope scope;
        other("delete from [Avetmiss]");
        open(c.kind);
        Lines expected = {c.title, c.rows};
        if (c.grid != nullptr)
            expected.push_back(c.grid);
        EXPECT_EQ(lines(), expected);
        // The draft is made once, however often the page is written.
        page->refresh();
        pump();
        EXPECT_EQ(draftRows(), c.drafts);
        EXPECT_EQ(page->pageIdentity() != nullptr, c.drafts == 1);
        // With no claim the grid pages cannot continue.
        const Lines menus = menuLines();
        const char* link = c.grid != nullptr ? "Continue Export" : "[Continue Export]";
        EXPECT_NE(std::find(menus.begin(), menus.end(), link), menus.end()) << ::testing::PrintToString(menus);
    }
}

TEST_P(SystemSetupPageServer, ContinueExportCopiesEachPagesRunAndStoresOnlyItsOwnSettings)
{
    const int fundingType = insert(schema::table::FundingType, {{"code", "'F1'"}});
    const struct {
        const Kind& kind;
        int release;
        bool includeNotStarted;
        const char* settings;
    } cases[] = {
        {APL, 2, true, "extendProposedByMonths=3,kadastraError=false,unmarkedDays=0"},
        {BERT, 3, false, "extendProposedByMonths=3,kadastraError=false,unmarkedDays=0"},
        {CSQ, 3, false, "extendProposedByMonths=3,kadastraError=false,unmarkedDays=0"},
        {EReporting, 3, true, "extendProposedByMonths=3,kadastraError=false,unmarkedDays=0"},
        {RAPT, 3, false,
         "extendProposedByMonths=3,invoiceError=false,invoiceMultipleError=true,kadastraError=false,unmarkedDays=0"},
    };
    // A key of another page's, never written by these, and read by none of them.
    json::JsonObject* foreign = json::JsonObject::create();
    foreign->replaceNumber("unmarkedDays", 45);
    application->settingSave(com::String("AvetmissExportSetupPage"), foreign);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.settingsName);
        com::AutoreleaseScope scope;
        AvetmissExportSystemSetupPage& shown = open(c.kind);
        EXPECT_NE(lines().at(1).find("overdue by {=0} days"), std::string::npos) << "no other page's settings";
        if (shown.grid() != nullptr) {
            claim(c.kind, &c.kind == &APL ? enrolments[0] : fundingType);
            shown.refresh();
            pump();
        }
        type(shown.extendProposedByMonthsEntry, "3");
        EXPECT_NE(lines().at(1).find("overdue by {~=0} days"), std::string::npos)
            << "an extension disables the unmarked days";
        type(shown.unmarkedDaysEntry, "");
        shown.kadastraErrorEntry.options().selectByValue(1);
        shown.invoiceErrorEntry.options().selectByValue(1);
        pump();
        shown.continueExport();
        pump();
        ASSERT_TRUE(movedOn()) << ::testing::PrintToString(menuLines());
        const AvetmissExportDetail& detail = *shown.detail();
        EXPECT_EQ(detail.year, 2019);
        EXPECT_EQ(detail.release.identity(), c.release);
        EXPECT_EQ(detail.asOf, 0);
        EXPECT_EQ(detail.includeNotStarted, c.includeNotStarted);
        EXPECT_EQ(detail.extendProposedByMonths, 3) << "the entered extension is the one exported";
        EXPECT_EQ(detail.unmarkedDays, 0) << "an empty unmarked field is 0";
        EXPECT_FALSE(detail.kadastraError);
        EXPECT_EQ(detail.invoiceError, &c.kind != &RAPT);
        EXPECT_EQ(detail.reportTo, reportTo);
        EXPECT_EQ(stored(c.kind.settingsName), std::string(c.settings) + "\n");
    }
    EXPECT_EQ(stored("AvetmissExportSetupPage"), "unmarkedDays=45\n");
}

TEST_P(SystemSetupPageServer, TheGridsStopAnEmptyExportAndDeleteTheirRows)
{
    const int fundingType = insert(schema::table::FundingType, {{"code", "'F1'"}});
    for (const Kind* kind : {&APL, &BERT}) {
        SCOPED_TRACE(kind->settingsName);
        com::AutoreleaseScope scope;
        AvetmissExportSystemSetupPage& shown = open(*kind);
        shown.continueExport();
        pump();
        EXPECT_FALSE(movedOn());
        const Lines menus = menuLines();
        const char* message = kind == &APL ? "Must add some Enrolments" : "Must add some Funding Types";
        EXPECT_NE(std::find(menus.begin(), menus.end(), message), menus.end()) << ::testing::PrintToString(menus);

        const bool ofEnrolments = kind == &APL;
        com::Retained<adt::Set<unsigned int>> rows;
        rows.adopt(new adt::Set<unsigned int>);
        for (int enrolment :
             ofEnrolments ? std::vector<int>{enrolments[0], enrolments[1]} : std::vector<int>{fundingType})
            rows->insert(static_cast<unsigned int>(
                insert(ofEnrolments ? schema::table::AvetmissEnrolment : schema::table::AvetmissFunding,
                       {{"avetmiss", std::to_string(shown.detail()->avetmiss()->identity())},
                        {ofEnrolments ? "enrolment" : "type", std::to_string(enrolment)}})));
        shown.refresh();
        pump();
        EXPECT_TRUE(shown.hasClaims()) << ::testing::PrintToString(lines());
        shown.grid()->deleteRecords(rows);
        pump();
        EXPECT_FALSE(shown.hasClaims());
        EXPECT_EQ(
            other(ofEnrolments ? "select count(*) from [AvetmissEnrolment]" : "select count(*) from [AvetmissFunding]"),
            "0\n");
    }
}

TEST_P(SystemSetupPageServer, AContinuedDraftShowsItsEarlierClaimsAndSavesNoNewDraft)
{
    com::AutoreleaseScope scope;
    const int draft = historyRow(2019, 2, true);
    insert(schema::table::AvetmissEnrolment,
           {{"avetmiss", std::to_string(draft)}, {"enrolment", std::to_string(enrolments[0])}});
    AvetmissExportSystemSetupPage& shown =
        open(APL, AvetmissExportDetail::createFromHistory(var::Identity::create(draft)));
    EXPECT_TRUE(shown.hasClaims()) << ::testing::PrintToString(lines());
    EXPECT_EQ(draftRows(), 1);
    ASSERT_NE(shown.pageIdentity(), nullptr);
    EXPECT_EQ(shown.detail()->avetmiss()->identity(), draft);
    const Lines menus = menuLines();
    EXPECT_NE(std::find(menus.begin(), menus.end(), "[Continue Export]"), menus.end());
}

// The pickers are other modules' pages: fakes that fill what they are given, checked for what
// they are asked with.
TEST_P(SystemSetupPageServer, ClaimsAreAddedThroughTheOtherModulesPickers)
{
    const int fundingType = insert(schema::table::FundingType, {{"code", "'F1'"}});
    std::vector<std::string> asked;
    PageFactories::addPage("SelectEnrolmentsPage", [&](const PageArguments& given) {
        asked.push_back(given.text + " " + std::to_string(given.number));
        if (auto* set = dynamic_cast<adt::Set<unsigned int>*>(given.object))
            for (int each : enrolments)
                set->insert(static_cast<unsigned int>(each));
        return PageFactories::placeholder("Picker");
    });
    PageFactories::addPage("SelectFundingTypePage", [&](const PageArguments& given) {
        asked.push_back(given.text + " " + std::to_string(given.number));
        if (auto* chosen = dynamic_cast<var::Identity*>(given.object))
            chosen->setIdentity(fundingType);
        return PageFactories::placeholder("Picker");
    });
    for (const Kind* kind : {&APL, &CSQ}) {
        SCOPED_TRACE(kind->settingsName);
        com::AutoreleaseScope scope;
        AvetmissExportSystemSetupPage& shown = open(*kind);
        if (kind == &APL)
            shown.grid()->addRecords();
        else
            shown.grid()->add();
        pump();
        ASSERT_NE(fore(), &shown);
        fore()->nextStep();
        pump();
        waitForForeThread();
        EXPECT_EQ(fore(), &shown);
        EXPECT_TRUE(shown.hasClaims()) << ::testing::PrintToString(lines());
        EXPECT_EQ(
            other(kind == &APL ? "select count(*) from [AvetmissEnrolment]" : "select count(*) from [AvetmissFunding]"),
            kind == &APL ? "2\n" : "1\n");
    }
    PageFactories::remove("SelectEnrolmentsPage");
    PageFactories::remove("SelectFundingTypePage");
    const std::string body = std::to_string(reportTo);
    EXPECT_EQ(asked, (std::vector<std::string>{"Add {} to Export " + body, "Select {} to Export " + body}));
}

TEST_P(SystemSetupPageServer, TheEReportingTransitionOnlyBeforeMarch2018)
{
    {
        com::AutoreleaseScope scope;
        pinDay(2018, 2, 28);
        AvetmissExportSystemSetupPage& shown = open(EReporting);
        EXPECT_NE(
            lines().at(1).find("Report To:|Western Australia|1st of January to 28th of February 2018 transition|"),
            std::string::npos)
            << lines().at(1);
        shown.eReportingRelease7Entry.options().selectByValue(2);
        pump();
        shown.continueExport();
        pump();
        EXPECT_EQ(shown.detail()->year, 2017);
        EXPECT_EQ(shown.detail()->release.identity(), 2);
    }
    com::AutoreleaseScope scope;
    pinDay(2018, 3, 1);
    AvetmissExportSystemSetupPage& shown = open(EReporting);
    EXPECT_EQ(lines().at(1).find("transition"), std::string::npos);
    shown.continueExport();
    pump();
    EXPECT_EQ(shown.detail()->year, 2018);
    EXPECT_EQ(shown.detail()->release.identity(), 3);
}

ODBC_ON_BOTH_SERVERS(SystemSetupPageServer);

}  // namespace systemsetuppagetest
