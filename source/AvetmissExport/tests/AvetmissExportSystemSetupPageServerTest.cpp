// The setup pages of the reporting systems of their own on MariaDB and PostgreSQL: each page as
// written, the run each copies into the detail and the settings each stores, the claims grids
// (empty, filled, rows deleted), the eReporting transition and the unmarked days rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportProcess.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "ExportTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "RecordServerSupport.h"
#include "SetupPageSupport.h"
#include "ToolkitTestSupport.h"
#include "formats/Json.h"
#include "platform/WindowMessages.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvProcess.h"

namespace systemsetuppagetest {

using Kind = AvetmissExportSystemSetupPage::Kind;
using Lines = std::vector<std::string>;

// Every test opens its page between two placeholders, "History" behind it and "Export" after it,
// so that going back and continuing both have somewhere to land. What a page did is then read from
// the text it shows, from its detail and from the tables.
class SystemSetupPageServer : public exporttest::ExportServer {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before rows are inserted on top of a half-made database.
        exporttest::ExportServer::SetUp();
        if (HasFatalFailure())
            return;
        // Three enrolments of students with their people, in a course: what the grid shows of them.
        // Fixed identities: the base fixture's own fixed rows stand in the way of the sequences.
        for (int index = 0; index < 3; ++index) {
            // One number, 901 to 903, serves as the identity of the person, the student and the
            // enrolment, so each row can name the one it refers to without reading anything back.
            const std::string own = std::to_string(901 + index);
            insert(schema::table::Person, {{"_identity", own}});
            insert(schema::table::Student, {{"_identity", own}, {"identifier", "'A" + own + "'"}, {"person", own}});
            enrolments[index] =
                insert(schema::table::Enrolment, {{"_identity", own}, {"student", own}, {"course", "1"}});
        }
    }
    void TearDown() override
    {
        // The page is let go before the base fixture takes down what the page was opened on.
        page.clear();
        exporttest::ExportServer::TearDown();
    }
    // Puts a page of the given kind in front as the first step of a new process and returns it
    // once it is written. Without a detail it makes a fresh one for the fixture's body; a test
    // passes its own to continue a draft or to preset fields. Each call replaces what `page`
    // holds, and the other helpers work on that latest page.
    AvetmissExportSystemSetupPage& open(const Kind& kind, AvetmissExportDetail* detail = nullptr)
    {
        if (detail == nullptr)
            detail = AvetmissExportDetail::createForReportTo(reportTo);
        page = AvetmissExportSystemSetupPage::create(kind, detail);
        // The page has to be followed by another step, because movedOn() recognises a successful
        // continue by a different page being in front.
        qv::Process* steps = qv::Process::create(nullptr);
        steps->appendStep(page);
        steps->appendStep(PageFactories::placeholder("Export"));
        show(PageFactories::placeholder("History"));
        fore()->startProcess(steps);
        pump();
        return *page;
    }
    Lines lines() const { return shelltest::textLines(window()->document(), setuppagetest::fieldText); }
    // True for whatever other page is in front, an error page included, so tests that need the
    // reason for it look at more than this.
    bool movedOn() const { return fore() != nullptr && fore() != page.get(); }
    // The server's answer ends with a newline, which stoi leaves unread after the digits.
    int draftRows() { return std::stoi(other("select count(*) from [Avetmiss] where [isDraft] = 1")); }
    // The stored settings object's keys and values, as python3's json reads them.
    std::string stored(const char* name)
    {
        const std::string json = other(std::string("select [json] from [Setting] where [name] = '") + name + "'");
        // A name that was never stored reads as an empty string, which the tests use to show that
        // nothing was saved.
        if (json.empty())
            return "";
        // Sorting the keys makes the result independent of the order they were written in, and
        // json.dumps keeps the types apart: the number 3 prints as 3, the text "3" with its
        // quotes. The print adds the newline that the expected values end with.
        return testing_support::runPythonWithInput(
            "import json,sys\nd=json.loads(sys.stdin.read())\nprint(','.join(k+'='+json.dumps(d[k]) for k in "
            "sorted(d)))",
            json);
    }
    // Attaches a row to the draft of the page now open, straight in the database, so the page
    // shows it only after a refresh. For the kinds other than APL the second argument is the
    // identity of a funding type, despite its name.
    void claim(const Kind& kind, int enrolment)
    {
        // The claim hangs on the draft's identity, so this is for the pages that save a draft when
        // they are written, and only after open().
        const std::string avetmiss = std::to_string(page->detail()->avetmiss()->identity());
        // Kinds are told apart by address, not by content, so a copy of APL passed here would take
        // the funding type branch.
        if (&kind == &AvetmissExportSystemSetupPage::APL)
            insert(schema::table::AvetmissEnrolment,
                   {{"avetmiss", avetmiss}, {"enrolment", std::to_string(enrolment)}});
        else
            insert(schema::table::AvetmissFunding, {{"avetmiss", avetmiss}, {"type", std::to_string(enrolment)}});
    }
    // The chain of what a link's action raised (the window's message handler shows it), or empty.
    static std::string failureOf(const std::function<void()>& action)
    {
        // Only com::Exception becomes text; anything else passes through and fails the test as an
        // unexpected exception.
        try {
            action();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        return "";
    }
    // Highlights every row of the claims grid, as the user would; how many.
    int highlightAll()
    {
        // Returns 0 when the grid will not take the focus, so a caller expecting rows fails on the
        // count and not later on a link it cannot find.
        if (!page->grid()->focusGrid())
            return 0;
        pump();
        qv::Grid* grid = page->grid()->grid();
        int selected = 0;
        // The grid's blocks are not all rows, so the others are stepped over and not counted.
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
            if (block->isRow()) {
                grid->setBlockSelected(block, true);
                ++selected;
            }
        // The grid is told once, after the last row, and the pump that follows lets the menus
        // catch up before a test looks for the delete link, whose wording depends on how many rows
        // are highlighted.
        grid->selectionDidChange();
        pump();
        return selected;
    }
    // Replaces the whole text of the entry instead of adding to it, then pumps so that fields
    // depending on it are redrawn before the next check. It writes to the buffer directly, so it
    // also reaches an entry that is disabled on the page.
    void type(fabrication::TypedEntry& entry, const char* text)
    {
        entry.buffer().setString(com::String(text));
        pump();
    }

    com::Retained<AvetmissExportSystemSetupPage> page;
    // The identities insert() gave back, in the order the enrolments were made; tests rely on that
    // order to say which row was first, second and third.
    int enrolments[3] = {};
};

// References and not copies, since claim() and the tests compare the addresses of kinds.
const Kind& APL = AvetmissExportSystemSetupPage::APL;
const Kind& BERT = AvetmissExportSystemSetupPage::BERT;
const Kind& CSQ = AvetmissExportSystemSetupPage::CSQ;
const Kind& EReporting = AvetmissExportSystemSetupPage::EReporting;
const Kind& RAPT = AvetmissExportSystemSetupPage::RAPT;

// The rows every kind begins with, as drawn for a new page with nothing stored: both numbers 0 and
// enabled, and differences in the register raising an error.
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
        // 1 for the pages with a grid, whose claims need a saved Avetmiss row to belong to, and 0
        // for the pages that have none.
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
        // Drafts of the earlier cases would otherwise be counted with this page's own.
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
        // A page has an identity exactly when it saved a draft, so this ties the page's state to
        // the row counted just above.
        EXPECT_EQ(page->pageIdentity() != nullptr, c.drafts == 1);
        // With no claim the grid pages cannot continue.
        const Lines menus = menuLines();
        // The menu text puts a live link in brackets and a greyed one without them, so "Continue
        // Export" here means that it is shown but cannot be clicked.
        const char* link = c.grid != nullptr ? "Continue Export" : "[Continue Export]";
        EXPECT_NE(std::find(menus.begin(), menus.end(), link), menus.end()) << ::testing::PrintToString(menus);
    }
}

// Runs every kind with the same answers and checks both ends: the detail handed to the export and
// the JSON kept for next time. Only RAPT has invoice rows, so only its settings may hold the two
// invoice keys.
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
    // If a page read this object by mistake, its days would show as {=45} and the {=0} looked for
    // below would be missing.
    foreign->replaceNumber("unmarkedDays", 45);
    application->settingSave(com::String("AvetmissExportSetupPage"), foreign);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.settingsName);
        com::AutoreleaseScope scope;
        AvetmissExportSystemSetupPage& shown = open(c.kind);
        EXPECT_NE(lines().at(1).find("overdue by {=0} days"), std::string::npos) << "no other page's settings";
        // The pages with a grid refuse to continue without a claim, so they get one; the refresh
        // lets the page see the row that was inserted behind its back.
        if (shown.grid() != nullptr) {
            claim(c.kind, &c.kind == &APL ? enrolments[0] : fundingType);
            shown.refresh();
            pump();
        }
        type(shown.extendProposedByMonthsEntry, "3");
        EXPECT_NE(lines().at(1).find("overdue by {~=0} days"), std::string::npos)
            << "an extension disables the unmarked days";
        // The days are disabled by now but still read on continuing, and their empty text has to
        // come out as 0 both in the detail and in the stored settings.
        type(shown.unmarkedDaysEntry, "");
        // Value 1 is the lenient choice, so it turns the check off: kadastraError becomes false.
        shown.kadastraErrorEntry.options().selectByValue(1);
        // Selected on every kind, though only RAPT draws the row. On the other four the choice
        // must not reach the detail, which is why invoiceError is expected to stay true for them
        // below.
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
    // The other page's object must come through all five saves unchanged.
    EXPECT_EQ(stored("AvetmissExportSetupPage"), "unmarkedDays=45\n");
}

// The grids stop an empty export; a row highlighted goes by the grid's delete link (the funding
// types' as the enrolments').
TEST_P(SystemSetupPageServer, TheGridsStopAnEmptyExportAndDeleteTheirRows)
{
    const int fundingType = insert(schema::table::FundingType, {{"code", "'F1'"}});
    for (const Kind* kind : {&APL, &BERT, &CSQ}) {
        SCOPED_TRACE(kind->settingsName);
        com::AutoreleaseScope scope;
        const bool ofEnrolments = kind == &APL;
        AvetmissExportSystemSetupPage& shown = open(*kind);
        // Called directly because the link is greyed on an empty grid; the page has to refuse by
        // itself and show the reason among its menus.
        shown.continueExport();
        pump();
        EXPECT_FALSE(movedOn());
        const Lines menus = menuLines();
        const char* message = ofEnrolments ? "Must add some Enrolments" : "Must add some Funding Types";
        EXPECT_NE(std::find(menus.begin(), menus.end(), message), menus.end()) << ::testing::PrintToString(menus);

        claim(*kind, ofEnrolments ? enrolments[0] : fundingType);
        shown.refresh();
        pump();
        EXPECT_TRUE(shown.hasClaims()) << ::testing::PrintToString(lines());
        // Exactly one row, since each kind opens on a draft of its own and does not show claims
        // made for another.
        ASSERT_EQ(highlightAll(), 1);
        // The link is named in the singular for one highlighted row; with three it reads "Delete
        // Enrolments".
        qv::Link* remove = findLink(ofEnrolments ? "Delete Enrolment" : "Delete Funding Type");
        ASSERT_NE(remove, nullptr) << ::testing::PrintToString(menuLines());
        remove->click();
        pump();
        EXPECT_FALSE(shown.hasClaims());
        EXPECT_EQ(lines().back(), ofEnrolments ? "No Enrolments found." : "No Funding Types found.");
        // Counts the whole table, not just this draft's rows; it works for BERT and CSQ in turn
        // because each round leaves the table empty.
        EXPECT_EQ(
            other(ofEnrolments ? "select count(*) from [AvetmissEnrolment]" : "select count(*) from [AvetmissFunding]"),
            "0\n");
    }
}

TEST_P(SystemSetupPageServer, AContinuedDraftShowsItsEarlierClaimsAndSavesNoNewDraft)
{
    com::AutoreleaseScope scope;
    // A draft that already exists, with a claim, as if the user had left the export half done. The
    // page has to take up this row: the count of drafts stays 1 and the detail keeps its identity.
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
    PageFactories::addPage("SelectEnrolmentsPage.createForReportTo", [&](const PageArguments& given) {
        asked.push_back(given.text + " " + std::to_string(given.number));
        // The page passes the container it wants filled as a plain object. Were it of another type
        // the fake would add nothing, and the checks for claims further down would fail.
        if (auto* set = dynamic_cast<adt::Set<unsigned int>*>(given.object))
            for (int each : enrolments)
                set->insert(static_cast<unsigned int>(each));
        return PageFactories::placeholder("Picker");
    });
    PageFactories::addPage("SelectFundingTypePage", [&](const PageArguments& given) {
        asked.push_back(given.text + " " + std::to_string(given.number));
        // One identity is set here where the enrolments picker fills a set, so a visit adds one
        // funding type but may add several enrolments.
        if (auto* chosen = dynamic_cast<var::Identity*>(given.object))
            chosen->setIdentity(fundingType);
        return PageFactories::placeholder("Picker");
    });
    for (const Kind* kind : {&APL, &BERT, &CSQ}) {
        SCOPED_TRACE(kind->settingsName);
        com::AutoreleaseScope scope;
        // BERT's claim would still be in the table when CSQ is checked, and the count expected
        // there is 1.
        other("delete from [AvetmissFunding]");
        AvetmissExportSystemSetupPage& shown = open(*kind);
        // The enrolments by the link's short cut (from a menu: an edit keeps Ctrl+A for its own
        // text), the funding type by its link.
        if (kind == &APL) {
            ASSERT_TRUE(shown.kadastraErrorEntry.focus());
            pump();
            headless->typeKey('A', false, true);
        } else {
            qv::Link* add = findLink("Add a Funding Type");
            ASSERT_NE(add, nullptr) << ::testing::PrintToString(menuLines());
            add->click();
        }
        pump();
        pump();
        ASSERT_NE(fore(), &shown) << ::testing::PrintToString(menuLines());
        // Moving on from the picker brings the setup page back to the front, now with what was
        // picked; only then is it looked at.
        fore()->nextStep();
        pump();
        waitForForeThread();
        EXPECT_EQ(fore(), &shown);
        EXPECT_TRUE(shown.hasClaims()) << ::testing::PrintToString(lines());
        EXPECT_EQ(
            other(kind == &APL ? "select count(*) from [AvetmissEnrolment]" : "select count(*) from [AvetmissFunding]"),
            kind == &APL ? "3\n" : "1\n");
    }
    PageFactories::remove("SelectEnrolmentsPage.createForReportTo");
    PageFactories::remove("SelectFundingTypePage");
    const std::string body = std::to_string(reportTo);
    // The text arrives with its {} still in place and the body's identity as the number. BERT and
    // CSQ ask in the same words, hence the line that appears twice.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"Add {} to Export " + body, "Select {} to Export " + body,
                                        "Select {} to Export " + body}));
}

// Tests both sides of the boundary: 28 February still offers the transition row and 1 March does
// not.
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
        // Choosing value 2 changes two things at once: the release becomes 2 and the year goes
        // back to 2017, although the day is in 2018. Without the row, the second half gets 2018
        // and release 3.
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

// Fifteen runs, five kinds on three days, to show which parts of the detail follow the date, which
// are fixed by the kind and which the page leaves as it found them.
TEST_P(SystemSetupPageServer, EachPagesYearReleaseAndDetailIn2013_2016And2018)
{
    const int fundingType = insert(schema::table::FundingType, {{"code", "'F1'"}});
    // A body the detail is changed to once its page is written: the pages that write theirs back
    // restore the page's own.
    const int elsewhere = insert(schema::table::ReportTo, {{"identifier", "'0007'"}, {"state", "1"}});
    const struct {
        const Kind& kind;
        int releases[3];  // of 2013, 2016 and 2018
        // Three states are needed because RAPT does not set the flag; -1 stands for comparing with
        // the value given before the page was opened.
        int includeNotStarted;  // -1: as the detail had it
        bool writesReportTo;
    } cases[] = {
        {APL, {1, 2, 2}, 1, false},        {BERT, {1, 2, 3}, 0, true},  {CSQ, {1, 2, 3}, 0, true},
        {EReporting, {3, 3, 3}, 1, false}, {RAPT, {1, 2, 3}, -1, true},
    };
    const int years[] = {2013, 2016, 2018};
    for (int at = 0; at < 3; ++at) {
        pinDay(years[at], 7, 1);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.kind.settingsName) + " " + std::to_string(years[at]));
            com::AutoreleaseScope scope;
            AvetmissExportDetail* made = AvetmissExportDetail::createForReportTo(reportTo);
            // True for 2016 only, so the kind that leaves the flag alone is seen keeping both a
            // true and a false, and a page that simply set a constant would fail one of the years.
            const bool before = years[at] == 2016;
            made->includeNotStarted = before;
            AvetmissExportSystemSetupPage& shown = open(c.kind, made);
            if (shown.grid() != nullptr) {
                claim(c.kind, &c.kind == &APL ? enrolments[0] : fundingType);
                shown.refresh();
                pump();
            }
            // Changed after the page was written and before it continues. BERT, CSQ and RAPT put
            // their own body back; APL and eReporting leave `elsewhere` standing.
            made->reportTo = elsewhere;
            shown.continueExport();
            pump();
            ASSERT_TRUE(movedOn()) << ::testing::PrintToString(menuLines());
            EXPECT_EQ(made->year, years[at]);
            EXPECT_EQ(made->release.identity(), c.releases[at]);
            EXPECT_EQ(made->includeNotStarted, c.includeNotStarted < 0 ? before : c.includeNotStarted == 1);
            EXPECT_EQ(made->reportTo, c.writesReportTo ? reportTo : elsewhere);
        }
    }
}

// Each page reads back what is stored under its own name when it is made, keys of the wrong type
// and other pages' settings left aside; going back keeps what the user left.
TEST_P(SystemSetupPageServer, APageReloadsItsOwnSettingsAndNoOther)
{
    com::AutoreleaseScope scope;
    // The months are stored as the text "5", a wrong type, so the page shows 0 for them. The days
    // are the number 30 and are taken, and false for kadastraError shows as {Allow differences}.
    // The invoice key has no row on this page.
    insert(schema::table::Setting,
           {{"name", "'AvetmissExportCSQSetupPage'"},
            {"json",
             "'{\"extendProposedByMonths\":\"5\",\"unmarkedDays\":30,\"kadastraError\":false,"
             "\"invoiceError\":false}'"}});
    open(CSQ);
    EXPECT_EQ(lines().at(1),
              "Report To:|Western Australia|Proposed*:|Extend proposed end dates by up to {=0} "
              "months|Unmarked*:|Allow unmarked modules to be overdue by {=30} days|National Training "
              "Register*:|{Allow differences}|Funding Types");
    open(BERT);
    // BERT has the same fields but another settings name, so the 30 stored for CSQ must not
    // appear.
    EXPECT_EQ(lines().at(1).find("{=30}"), std::string::npos) << lines().at(1);

    AvetmissExportSystemSetupPage& rapt = open(RAPT);
    type(rapt.extendProposedByMonthsEntry, "2");
    // Value 1 again turns the error off, shown as tallying the fees; invoiceError is not touched
    // and stays true.
    rapt.invoiceMultipleErrorEntry.options().selectByValue(1);
    pump();
    rapt.continueExport();
    pump();
    ASSERT_TRUE(movedOn());
    EXPECT_EQ(rapt.detail()->extendProposedByMonths, 2);
    EXPECT_TRUE(rapt.detail()->invoiceError);
    EXPECT_FALSE(rapt.detail()->invoiceMultipleError);
    const std::string saved = "Report To:|Western Australia|Proposed*:|Extend proposed end dates by up to {=2} "
                              "months|Unmarked*:|Allow unmarked modules to be overdue by {~=0} days|National Training "
                              "Register*:|{Raise an error if differences are found}|Acquitted?|Stop Funding Types "
                              "from exporting by editing the Funding Type and ticking the Acquitted? field.|Invoice|"
                              "Error*:|{Raise an error if not supplied}|Multiple*:|{Tally up fees from multiple "
                              "Invoices}";
    // Going back shows the page as it was left.
    fore()->previousStep();
    pump();
    ASSERT_EQ(fore(), page.get());
    EXPECT_EQ(lines().at(1), saved);
    page->continueExport();
    pump();
    // Another user's choices meanwhile are what a new page shows.
    other("update [Setting] set [json] = '{\"extendProposedByMonths\":4,\"invoiceMultipleError\":false}' where "
          "[name] = 'AvetmissExportRAPTSetupPage'");
    open(RAPT);
    std::string reloaded = saved;
    // Only the months differ from the page saved before. The days stay {~=0} because 4 is an
    // extension too, and the keys absent from the new JSON fall back to the defaults, which are
    // what `saved` already shows.
    reloaded.replace(reloaded.find("{=2}"), 4, "{=4}");
    EXPECT_EQ(lines().at(1), reloaded);
    // Opening the page only reads the settings; the two keys written by hand are still the only
    // ones.
    EXPECT_EQ(stored("AvetmissExportRAPTSetupPage"), "extendProposedByMonths=4,invoiceMultipleError=false\n");
}

TEST_P(SystemSetupPageServer, EnterOnTheEmptyAplGridShowsTheAttentionAndMovesNothing)
{
    com::AutoreleaseScope scope;
    AvetmissExportSystemSetupPage& shown = open(APL);
    EXPECT_EQ(findLink("Continue Export"), nullptr) << "a greyed link is text";
    // Enter moves from entry to entry; after the last it runs the action.
    ASSERT_TRUE(shown.extendProposedByMonthsEntry.focus());
    pump();
    // The message appears among the menus, so this looks there anew on each call.
    const auto attention = [this] {
        const Lines menus = menuLines();
        return std::find(menus.begin(), menus.end(), "Must add some Enrolments") != menus.end();
    };
    int presses = 0;
    // The limit of 6 ends the loop if the message never comes. It is tested before each press, so
    // `presses` is the number of keys it took: months to days, days to the register check, and the
    // third runs the action.
    for (; presses < 6 && !attention(); ++presses) {
        headless->typeKey(platform::VK_RETURN, false, false);
        pump();
        pump();
    }
    EXPECT_TRUE(attention()) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(presses, 3) << "the months, the days and the register check";
    EXPECT_FALSE(movedOn());
    // The refusal comes before anything is stored or copied: no settings row, and the release is
    // still the one a new detail starts with.
    EXPECT_EQ(stored("AvetmissExportAPLSetupPage"), "");
    EXPECT_EQ(shown.detail()->release.identity(),
              AvetmissExportDetail::createForReportTo(reportTo)->release.identity());
}

TEST_P(SystemSetupPageServer, ThreeHighlightedRowsAreDeletedWithOneRebuild)
{
    com::AutoreleaseScope scope;
    AvetmissExportSystemSetupPage& shown = open(APL);
    for (int enrolment : enrolments)
        claim(APL, enrolment);
    // The statements of one writing of the page.
    std::vector<std::string> rebuild;
    {
        // The recorder lives only inside these braces, so the list holds the statements of a
        // single refresh and not those of the claims before it.
        recordclassestest::Statements heard;
        shown.refresh();
        pump();
        rebuild = heard.holding("");
    }
    ASSERT_FALSE(rebuild.empty());
    ASSERT_EQ(highlightAll(), 3);
    qv::Link* remove = findLink("Delete Enrolments");
    ASSERT_NE(remove, nullptr) << ::testing::PrintToString(menuLines());
    std::vector<std::string> heard;
    {
        recordclassestest::Statements hearing;
        remove->click();
        pump();
        heard = hearing.holding("");
    }
    EXPECT_EQ(other("select count(*) from [AvetmissEnrolment]"), "0\n");
    const auto times = [&heard](const std::string& statement) {
        return std::count(heard.begin(), heard.end(), statement);
    };
    // Each statement of one refresh must be heard exactly as often while deleting. Rebuilding
    // after each of the three rows would give three times the count; comparing counts also covers
    // a statement that one refresh itself runs twice.
    for (const std::string& statement : rebuild)
        EXPECT_EQ(times(statement), std::count(rebuild.begin(), rebuild.end(), statement)) << statement;
    // rfind with position 0 matches only at the start of the text, so this counts the delete
    // statements themselves: one for each row.
    EXPECT_EQ(
        std::count_if(heard.begin(), heard.end(), [](const std::string& sql) { return sql.rfind("delete", 0) == 0; }),
        3);
    EXPECT_EQ(lines().back(), "No Enrolments found.");
    EXPECT_EQ(findLink("Continue Export"), nullptr);
}

// A row that another user took away while it was highlighted ends the deletion at that row: the
// row before it stays deleted, the one after it stays, and the failure goes to the window.
TEST_P(SystemSetupPageServer, AFailingRowEndsTheDeletionKeepingWhatWentBefore)
{
    com::AutoreleaseScope scope;
    AvetmissExportSystemSetupPage& shown = open(APL);
    for (int enrolment : enrolments)
        claim(APL, enrolment);
    shown.refresh();
    pump();
    ASSERT_EQ(highlightAll(), 3);
    // Removed without a refresh, so the page still has three highlighted rows while the table
    // holds two.
    other("delete from [AvetmissEnrolment] where [enrolment] = " + std::to_string(enrolments[1]));
    qv::Link* remove = findLink("Delete Enrolments");
    ASSERT_NE(remove, nullptr) << ::testing::PrintToString(menuLines());
    EXPECT_EQ(failureOf([remove] { remove->click(); }), "Record Not Found");
    pump();
    // The first row went by the page, the second by the statement above, and the third was never
    // reached.
    EXPECT_EQ(rows("select [enrolment] from [AvetmissEnrolment]"), Lines{std::to_string(enrolments[2])});
    EXPECT_EQ(fore(), &shown);
}

// A refused settings row goes to the window; the process stays on the page, with the choices
// already in the detail.
TEST_P(SystemSetupPageServer, AFailedSettingsSaveIsShownAndTheProcessStays)
{
    com::AutoreleaseScope scope;
    // The trigger refuses inserts only, which is enough because no settings are stored yet and the
    // save has to insert. PostgreSQL needs a function for the trigger to call, while MariaDB takes
    // the body inline.
    other(isMariaDB() ? "create trigger refuse before insert on [Setting] for each row signal sqlstate '45000' "
                        "set message_text = 'refused'"
                      : "create function refuse() returns trigger as $$ begin raise exception 'refused'; end $$ "
                        "language plpgsql; create trigger refuse before insert on [Setting] for each row execute "
                        "function refuse()");
    AvetmissExportSystemSetupPage& shown = open(EReporting);
    type(shown.extendProposedByMonthsEntry, "6");
    qv::Link* next = findLink("Continue Export");
    ASSERT_NE(next, nullptr) << ::testing::PrintToString(menuLines());
    const std::string failure = failureOf([next] { next->click(); });
    EXPECT_NE(failure.find("refused"), std::string::npos) << failure;
    pump();
    // The choices are copied into the detail before the settings are saved, so the 6 is there
    // although the save failed.
    EXPECT_EQ(shown.detail()->extendProposedByMonths, 6);
    EXPECT_EQ(fore(), &shown);
    EXPECT_EQ(stored("AvetmissExport_eReporting_SetupPage"), "");
}

TEST_P(SystemSetupPageServer, AFailedDraftSaveIsShownAndTheNextWritingSavesIt)
{
    com::AutoreleaseScope scope;
    other(isMariaDB() ? "create trigger refuse before insert on [Avetmiss] for each row signal sqlstate '45000' "
                        "set message_text = 'refused'"
                      : "create function refuse() returns trigger as $$ begin raise exception 'refused'; end $$ "
                        "language plpgsql; create trigger refuse before insert on [Avetmiss] for each row execute "
                        "function refuse()");
    AvetmissExportSystemSetupPage& shown = open(APL);
    // Writing the page tries to save the draft, so the failure is already in front when open()
    // returns; `shown` still refers to the page behind it.
    ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    const Lines error = document();
    EXPECT_NE(std::find(error.begin(), error.end(), "Unable to save DRAFT AVETMISS history"), error.end())
        << ::testing::PrintToString(error);
    EXPECT_NE(::testing::PrintToString(error).find("refused"), std::string::npos) << ::testing::PrintToString(error);
    EXPECT_EQ(draftRows(), 0);
    EXPECT_EQ(shown.pageIdentity(), nullptr);

    // PostgreSQL names the table when dropping a trigger, MariaDB does not.
    other(isMariaDB() ? "drop trigger refuse" : "drop trigger refuse on [Avetmiss]");
    // Going back from the error writes the page again, and since it still has no identity it tries
    // the draft once more and this time succeeds.
    fore()->previousStep();
    pump();
    ASSERT_EQ(fore(), &shown) << ::testing::PrintToString(document());
    EXPECT_EQ(draftRows(), 1);
    EXPECT_NE(shown.pageIdentity(), nullptr);
    EXPECT_EQ(lines().back(), "No Enrolments found.");
}

// Each page as its builder makes it: the RAPT page of the fixture's Western Australian body, then
// the APL page of the body reporting to New South Wales with two students claimed.
TEST_P(SystemSetupPageServer, TheAplPageWithTwoEnrolmentsAndTheRaptPageAsDrawn)
{
    com::AutoreleaseScope scope;
    const auto matches = [this](const char* golden) {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/AvetmissExport/tests/data");
    };
    // Starts a process made by the real builder, where open() would assemble its own steps. It
    // stores the front page in `page`, which claim() depends on, and returns false if some other
    // page is in front.
    const auto startBuilt = [this](AvetmissExportProcess* built) {
        show(PageFactories::placeholder("History"));
        fore()->startProcess(built);
        pump();
        page = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
        return page.get() != nullptr;
    };
    // Drawn first, because the statements below move the same body to New South Wales.
    ASSERT_TRUE(startBuilt(makeRAPTExportProcess(reportTo)));
    EXPECT_EQ("ok\n", matches("setup-rapt.png"));

    // The fixture's rows refer to rows it never made: the server's reference checks are off.
    other(std::string(isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") +
          "update [ReportTo] set [state] = 1 where [_identity] = " + std::to_string(reportTo) +
          "; update [Person] set [surname] = 'Nguyen', [givenName] = 'Linh', [middleNames] = '' where [_identity] = "
          "901; update [Person] set [surname] = 'Okafor', [givenName] = 'Chidi', [middleNames] = '' where "
          "[_identity] = 902; update [Course] set [identifier] = 'BSB40120', [name] = 'Certificate IV in Business' "
          "where [_identity] = 1; update [Enrolment] set [enrolmentDate] = '2019-02-04' where [_identity] in (901, "
          "902)");
    ASSERT_TRUE(startBuilt(makeAPLExportProcess(reportTo)));
    // Two of the three enrolments, the ones given names and dates above; the third stays unclaimed
    // and is not drawn.
    claim(APL, enrolments[0]);
    claim(APL, enrolments[1]);
    page->refresh();
    pump();
    EXPECT_EQ("ok\n", matches("setup-apl.png"));
}

// Runs each of the tests above once on MariaDB and once on PostgreSQL; isMariaDB() picks the
// statements that differ.
ODBC_ON_BOTH_SERVERS(SystemSetupPageServer);

}  // namespace systemsetuppagetest
