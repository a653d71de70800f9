// The export history pages on MariaDB and PostgreSQL, over one fixture of exports of every system:
// each page as written (title, headings, search entries, columns with "Error(s)" last, sort,
// links and actions), the state page following its chosen body and year, the filters of the
// funding type and student, drafts continued and other rows viewed, the links greyed by the
// AVETMISS entry permission, a state without its body failing the page, "Start Export" starting
// the page's export as a child process and the page rebuilt when it ends, and two pages as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "AvetmissExport/AvetmissExportPage.h"
#include "AvetmissExport/AvetmissExportPages.h"
#include "AvetmissExport/AvetmissExportSetupPage.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "AvetmissExport/ManageAvetmissPage.h"
#include "FailureText.h"
#include "NationalExportSupport.h"
#include "OdbcServerFixture.h"
#include "SetupPageSupport.h"
#include "ShellPageSupport.h"
#include "ToolkitTestSupport.h"
#include "WindowTestSupport.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPageController.h"
#include "toolkit/qvPageWindow.h"
#include "toolkit/qvProcess.h"

namespace avetmisshistorytest {

using Lines = std::vector<std::string>;
using Kind = ManageAvetmissPage::Kind;

// A glyph tree as the shell's helpers write it, but a disabled link or greyed label in
// parentheses, bold link text between stars, and a field as the setup page's tests show it.
inline Lines dump(qv::Glyph* glyph)
{
    std::vector<bool> open;
    const shelltest::OwnText own = [&](qv::Glyph* each, std::string& out) {
        if (auto* text = dynamic_cast<qv::Text*>(each)) {
            if (open.empty() || text->font() == nullptr || !text->font()->isBold())
                return false;
            out += "*" + std::string(text->text().text()) + "*";
            return true;
        }
        if (auto* link = dynamic_cast<qv::Link*>(each)) {
            open.push_back(link->isEnabled());
            out += link->isEnabled() ? "[" : "(";
            return true;
        }
        if (auto* label = dynamic_cast<qv::Label*>(each)) {
            open.push_back(label->isEnabled());
            out += label->isEnabled() ? "" : "(";
            return true;
        }
        if (dynamic_cast<qv::EndOfLink*>(each) || dynamic_cast<qv::EndOfLabel*>(each)) {
            const bool enabled = open.empty() || open.back();
            out += !enabled ? ")" : dynamic_cast<qv::EndOfLink*>(each) ? "]" : "";
            if (!open.empty())
                open.pop_back();
            return true;
        }
        return setuppagetest::fieldText(each, out);
    };
    return shelltest::textLines(glyph, own);
}

// What a fake of another module's page was opened with.
struct Opened {
    std::string name;
    int number;
    std::string text;
};

class HistoryServer : public nationaltest::NationalServer {
protected:
    void SetUp() override
    {
        nationaltest::NationalServer::SetUp();
        if (HasFatalFailure())
            return;
        // The base fixture's Western Australian body, and one of each other state the pages use.
        wa = reportTo;
        nsw = insert(schema::table::ReportTo, {{"identifier", "'0011'"}, {"state", "1"}});
        qld = insert(schema::table::ReportTo, {{"identifier", "'0013'"}, {"state", "3"}});
        ncver = insert(schema::table::ReportTo, {{"identifier", "'0019'"}, {"state", "9"}});
        application->reportToBodies().clear();
        for (const auto& [body, state] : {std::pair{nsw, 1}, std::pair{qld, 3}, std::pair{wa, 5}, std::pair{ncver, 9}})
            application->reportToBodies().add(body, state);
        for (const char* name : {"ViewAvetmissPage", "DeleteAvetmissPage", "SelectFundingTypePage"})
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                opened.push_back({name, given.number, given.text});
                return PageFactories::placeholder(name);
            });
    }
    void TearDown() override
    {
        for (const char* name : {"ViewAvetmissPage", "DeleteAvetmissPage", "SelectFundingTypePage"})
            PageFactories::remove(name);
        opened.clear();
        nationaltest::NationalServer::TearDown();
    }

    // A history row; zipSize above 0 stands for a stored zip. Its identity.
    int exportRow(int body, int system, int year, const char* exported, int release = 2, bool draft = false,
                  int zipSize = 0)
    {
        return insert(schema::table::Avetmiss,
                      {{"reportTo", id(body)},
                       {"system", id(system)},
                       {"release", id(release)},
                       {"year", id(year)},
                       {"isDraft", draft ? "1" : "0"},
                       {"exported", std::string("'") + exported + "'"},
                       {"zipSize", id(zipSize)}});
    }
    // Error rows of the export, and warnings.
    void errorRows(int avetmiss, int errors, int warnings = 0)
    {
        std::string sql;
        for (int i = 0; i < errors + warnings; ++i)
            sql += insertSql(schema::table::AvetmissError,
                             {{"avetmiss", id(avetmiss)},
                              {"type", "1"},
                              {"message", "'Fault'"},
                              {"isWarning", i < errors ? "0" : "1"}});
        other(sql);
    }
    int fundingType(int body, const char* name)
    {
        return insert(schema::table::FundingType, {{"reportTo", id(body)}, {"name", std::string("'") + name + "'"}});
    }
    // An enrolment of the student whose default funding has the type.
    int enrolment(int student, int type)
    {
        // Each on a day of its own (the student, course and date are unique together), and with
        // an identity above the base fixture's, which PostgreSQL's sequence has not counted.
        const int made = 300 + enrolments;
        const std::string day = "'2018-01-" + std::to_string(10 + enrolments++) + "'";
        insert(schema::table::Enrolment,
               {{"_identity", id(made)}, {"student", id(student)}, {"reportTo", id(nsw)}, {"enrolmentDate", day}});
        const int funding = insert(schema::table::Funding, {{"enrolment", id(made)}, {"type", id(type)}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(made));
        return made;
    }

    // Exports of every system: NCVER, the Queensland and New South Wales state systems, BERT and
    // CSQ of Queensland with funding claims, eReporting and APL of New South Wales with enrolment
    // claims, RAPT of Western Australia.
    void exportsOfEverySystem()
    {
        // A finished export keeps the rows an earlier failed run left: its zip says it has none.
        ncverFinished = exportRow(ncver, 9, 2018, "2019-02-01 09:00:00", 2, false, 1200);
        other("update [Avetmiss] set [lineCounts] = 'NAT00010 1, NAT00020 0, NAT00120 0' where [_identity] = " +
              std::to_string(ncverFinished));
        errorRows(ncverFinished, 2);
        ncverFailed = exportRow(ncver, 9, 2018, "2019-02-03 09:00:00");
        errorRows(ncverFailed, 2, 1);
        exportRow(ncver, 9, 2017, "2018-02-01 09:00:00", 2, false, 900);
        qldState = exportRow(qld, 3, 2017, "2018-01-10 09:00:00");
        exportRow(qld, 3, 2016, "2017-01-10 09:00:00", 2, false, 300);

        feeForService = fundingType(qld, "Fee for Service");
        userChoice = fundingType(qld, "User Choice");
        bertDraft = exportRow(qld, 13, 2019, "2019-07-01 09:00:00", 3, true);
        bertFinished = exportRow(qld, 13, 2018, "2019-01-05 09:00:00", 3, false, 500);
        bertOther = exportRow(qld, 13, 2017, "2018-01-05 09:00:00", 2, false, 400);
        other(insertSql(schema::table::AvetmissFunding, {{"avetmiss", id(bertDraft)}, {"type", id(feeForService)}}) +
              insertSql(schema::table::AvetmissFunding, {{"avetmiss", id(bertFinished)}, {"type", id(userChoice)}}) +
              insertSql(schema::table::AvetmissFunding, {{"avetmiss", id(bertOther)}, {"type", id(feeForService)}}));
        csqDraft = exportRow(qld, 11, 2019, "2019-06-01 09:00:00", 3, true);
        csqFinished = exportRow(qld, 11, 2018, "2019-01-06 09:00:00", 3, false, 700);
        other(insertSql(schema::table::AvetmissFunding, {{"avetmiss", id(csqFinished)}, {"type", id(userChoice)}}));

        exportRow(nsw, 14, 2016, "2017-03-01 09:00:00", 2, false, 250);
        exportRow(nsw, 14, 2018, "2018-12-01 09:00:00", 3);
        aplFunding = fundingType(nsw, "Smart and Skilled");
        aplOther = fundingType(nsw, "Fee Free");
        aplDraft = exportRow(nsw, 10, 2019, "2019-05-01 09:00:00", 2, true);
        aplFinished = exportRow(nsw, 10, 2018, "2018-11-01 09:00:00", 2, false, 800);
        aplMixed = exportRow(nsw, 10, 2018, "2018-10-01 09:00:00", 2, false, 810);
        // The finished export holds student 11 with the funding; the mixed one holds student 11
        // with the other funding and student 12 with the funding, so no one enrolment matches both.
        other(insertSql(schema::table::AvetmissEnrolment,
                        {{"avetmiss", id(aplDraft)}, {"enrolment", id(enrolment(12, aplOther))}}) +
              insertSql(schema::table::AvetmissEnrolment,
                        {{"avetmiss", id(aplFinished)}, {"enrolment", id(enrolment(11, aplFunding))}}) +
              insertSql(schema::table::AvetmissEnrolment,
                        {{"avetmiss", id(aplMixed)}, {"enrolment", id(enrolment(11, aplOther))}}) +
              insertSql(schema::table::AvetmissEnrolment,
                        {{"avetmiss", id(aplMixed)}, {"enrolment", id(enrolment(12, aplFunding))}}));

        raptNew = exportRow(wa, 12, 2019, "2019-07-02 09:00:00", 3, false, 600);
        exportRow(wa, 12, 2018, "2019-01-02 09:00:00", 3);
    }

    // SQL run with the references unchecked, as a damaged or partly set up database holds them.
    void unchecked(const std::string& sql)
    {
        other(std::string(isMariaDB() ? "set foreign_key_checks = 0;\n" : "set session_replication_role = replica;\n") +
              sql);
    }
    // The last lines of the side menus.
    Lines lastMenuLines(size_t count) const
    {
        const Lines lines = menus();
        return Lines(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end());
    }
    ManageAvetmissPage* open(ManageAvetmissPage* page)
    {
        historyPage = page;
        show(page);
        return page;
    }
    ManageAvetmissPage* open(const Kind& kind) { return open(ManageAvetmissPage::create(kind)); }
    Lines document() const { return dump(window()->document()); }
    Lines menus() const
    {
        Lines lines;
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            for (const std::string& line : dump(frame->body()))
                lines.push_back(line);
        return lines;
    }
    // The rows of the grid: the lines after the table's heading and header row.
    Lines gridRows(const std::string& heading) const
    {
        const Lines lines = document();
        Lines rows;
        bool inTable = false;
        for (size_t at = 0; at < lines.size(); ++at) {
            if (inTable)
                rows.push_back(lines[at]);
            if (lines[at] == heading) {
                inTable = true;
                ++at;
            }
        }
        return rows;
    }
    // Selects the row and gives the grid the focus, as a click on it would.
    void selectRow(int avetmiss)
    {
        historyPage->grid().select(avetmiss, 0);
        historyPage->refresh();
        pump();
        ASSERT_TRUE(historyPage->grid().focusGrid());
        pump();
    }
    void backTo(qv::Page* page)
    {
        for (int step = 0; step < 8 && fore() != page; ++step) {
            fore()->previousStep();
            pump();
        }
        ASSERT_EQ(fore(), page);
    }

    int nsw = 0, qld = 0, wa = 0, ncver = 0;
    int ncverFinished = 0, ncverFailed = 0, qldState = 0;
    int feeForService = 0, userChoice = 0, bertDraft = 0, bertFinished = 0, bertOther = 0, csqDraft = 0,
        csqFinished = 0;
    int aplFunding = 0, aplOther = 0, aplDraft = 0, aplFinished = 0, aplMixed = 0, raptNew = 0;
    ManageAvetmissPage* historyPage = nullptr;
    std::vector<Opened> opened;
    int enrolments = 0;
};

// Every page over the same exports: only its own system's rows, in its sort, "Error(s)" last:
// "None" for a stored zip whatever rows an earlier run left, else the errors without the
// warnings (0 for a draft). Without the focus in the grid its row links wait; eReporting and RAPT
// have no search entry, so their grid has the focus at once.
TEST_P(HistoryServer, EachPageAsWrittenWithItsColumnsSortLinksAndActions)
{
    exportsOfEverySystem();
    const struct {
        const Kind* kind;
        Lines document;
        Lines menus;
    } cases[] = {
        {&ManageAvetmissPage::National,
         {"NCVER AVETMISS Export History", "Search for", "Report To:|NCVER|Year*:|{2018}", "NCVER AVETMISS Exports",
          "Year|Report To|Exported|Error(s)|Lines", "2018|NCVER|03/02/2019 09:00:00|2|",
          "2018|NCVER|01/02/2019 09:00:00|None|NAT00010 1, NAT00020 0, NAT00120 0"},
         {"[Home]", "NCVER AVETMISS Export History", "[Start Export]", "(*View NCVER AVETMISS Export*)",
          "(Delete NCVER AVETMISS Export)"}},
        {&ManageAvetmissPage::BERT,
         {"Queensland BERT History", "Search for", "Funding Type:|{=}", "Queensland BERT Exports",
          "Exported|Is Draft|Error(s)|Lines", "05/01/2019 09:00:00|No|None|", "05/01/2018 09:00:00|No|None|",
          "01/07/2019 09:00:00|Yes|0|"},
         {"[Home]", "Queensland BERT History", "[Search]", "[Start Export]", "(Continue AVETMISS Export)",
          "(*View Queensland BERT Export*)", "(Delete Queensland BERT Export)"}},
        {&ManageAvetmissPage::CSQ,
         {"Queensland CSQ History", "Search for", "Funding Type:|{=}", "Queensland CSQ Exports",
          "Exported|Is Draft|Error(s)|Lines", "06/01/2019 09:00:00|No|None|", "01/06/2019 09:00:00|Yes|0|"},
         {"[Home]", "Queensland CSQ History", "[Search]", "[Start Export]", "(Continue AVETMISS Export)",
          "(*View Queensland CSQ Export*)", "(Delete Queensland CSQ Export)"}},
        {&ManageAvetmissPage::EReporting,
         {"New South Wales eReporting History", "New South Wales eReporting Exports",
          "Year|Release|Exported|Error(s)|Lines", "2018|Release 8.0|01/12/2018 09:00:00|0|",
          "2016|Release 7.0|01/03/2017 09:00:00|None|"},
         {"[Home]", "New South Wales eReporting History", "[Search]", "[Start Export]",
          "[*View New South Wales eReporting Export*]", "[Delete New South Wales eReporting Export]"}},
        {&ManageAvetmissPage::RAPT,
         {"Western Australia RAPT History", "Western Australia RAPT Exports", "Year|Release|Exported|Error(s)|Lines",
          "2019|Release 8.0|02/07/2019 09:00:00|None|", "2018|Release 8.0|02/01/2019 09:00:00|0|"},
         {"[Home]", "Western Australia RAPT History", "[Start Export]", "[*View Western Australia RAPT Export*]",
          "[Delete Western Australia RAPT Export]"}},
        // "Start Export" is written and greyed: APL exports go on from their drafts.
        {&ManageAvetmissPage::APL,
         {"New South Wales APL History", "Search for", "Funding Type:|{=}|Student:|{=}", "New South Wales APL Exports",
          "Exported|Is Draft|Error(s)|Lines", "01/11/2018 09:00:00|No|None|", "01/10/2018 09:00:00|No|None|",
          "01/05/2019 09:00:00|Yes|0|"},
         {"[Home]", "New South Wales APL History", "[Search]", "(Start Export)", "(Continue AVETMISS Export)",
          "(*View New South Wales APL  Export*)", "(Delete New South Wales APL  Export)"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind->factoryName);
        com::AutoreleaseScope scope;
        open(*each.kind);
        EXPECT_EQ(each.document, document()) << ::testing::PrintToString(document());
        EXPECT_EQ(each.menus, menus()) << ::testing::PrintToString(menus());
        backTo(home.get());
    }
}

// The state page waits for a body; the body chosen sets the year of its newest export of the
// body's own system (Queensland's BERT export of 2019 does not count), else this year; the grid
// lists that body, year and system; another year lists that year. (The organisation's NCVER body
// is the national page's: the state page's list leaves it out.)
TEST_P(HistoryServer, TheStatePageFollowsTheChosenBodyAndItsYear)
{
    exportsOfEverySystem();
    ManageAvetmissPage* page = open(ManageAvetmissPage::createForState());
    EXPECT_EQ((Lines{"AVETMISS Export History", "Search for", "Report To*:|{}"}), document());
    ASSERT_NE(page->reportToEntry(), nullptr);

    const struct {
        int body;
        const char* year;
        Lines rows;
    } bodies[] = {
        {qld, "2017", {"2017|Queensland|10/01/2018 09:00:00|0|"}},
        {nsw, "2019", {}},
    };
    for (const auto& each : bodies) {
        SCOPED_TRACE(each.year);
        page->reportToEntry()->options().selectByValue(each.body);
        pump();
        const Lines shown = document();
        ASSERT_GE(shown.size(), 5u) << ::testing::PrintToString(shown);
        EXPECT_NE(shown[2].find(std::string("|Year*:|{") + each.year + "}"), std::string::npos) << shown[2];
        EXPECT_EQ(each.rows, gridRows("AVETMISS Exports")) << ::testing::PrintToString(shown);
    }

    page->yearEntry()->options().selectByValue(2016);
    pump();
    page->reportToEntry()->options().selectByValue(qld);
    pump();
    EXPECT_EQ((Lines{"2017|Queensland|10/01/2018 09:00:00|0|"}), gridRows("AVETMISS Exports"))
        << "a body chosen again takes its year again";
    page->yearEntry()->options().selectByValue(2016);
    pump();
    EXPECT_EQ((Lines{"2016|Queensland|10/01/2017 09:00:00|None|"}), gridRows("AVETMISS Exports"));
}

// An organisation with one body has it chosen at once, with its year.
TEST_P(HistoryServer, TheOnlyBodyIsChosenAtOnce)
{
    exportsOfEverySystem();
    application->reportToBodies().clear();
    application->reportToBodies().add(qld, 3);
    open(ManageAvetmissPage::createForState());
    const Lines shown = document();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ("Report To*:|{Queensland}|Year*:|{2017}", shown[2]);
    EXPECT_EQ((Lines{"2017|Queensland|10/01/2018 09:00:00|0|"}), gridRows("AVETMISS Exports"));
}

// BERT and CSQ list every export of their system, any year; a funding type lists the exports
// that claimed it. APL lists the exports that hold one enrolment matching every criterion given.
TEST_P(HistoryServer, TheFundingTypeAndStudentListOnlyTheExportsThatClaimedThem)
{
    exportsOfEverySystem();
    const struct {
        const Kind* kind;
        const char* heading;
        int type, student;
        Lines rows;
    } cases[] = {
        {&ManageAvetmissPage::BERT,
         "Queensland BERT Exports",
         feeForService,
         0,
         {"05/01/2018 09:00:00|No|None|", "01/07/2019 09:00:00|Yes|0|"}},
        {&ManageAvetmissPage::BERT, "Queensland BERT Exports", userChoice, 0, {"05/01/2019 09:00:00|No|None|"}},
        {&ManageAvetmissPage::CSQ, "Queensland CSQ Exports", feeForService, 0, {}},
        {&ManageAvetmissPage::CSQ, "Queensland CSQ Exports", userChoice, 0, {"06/01/2019 09:00:00|No|None|"}},
        {&ManageAvetmissPage::APL,
         "New South Wales APL Exports",
         aplFunding,
         0,
         {"01/11/2018 09:00:00|No|None|", "01/10/2018 09:00:00|No|None|"}},
        {&ManageAvetmissPage::APL,
         "New South Wales APL Exports",
         0,
         12,
         {"01/10/2018 09:00:00|No|None|", "01/05/2019 09:00:00|Yes|0|"}},
        {&ManageAvetmissPage::APL, "New South Wales APL Exports", aplFunding, 11, {"01/11/2018 09:00:00|No|None|"}},
        {&ManageAvetmissPage::APL, "New South Wales APL Exports", aplOther, 12, {"01/05/2019 09:00:00|Yes|0|"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.heading) + " " + std::to_string(each.type) + "/" + std::to_string(each.student));
        com::AutoreleaseScope scope;
        ManageAvetmissPage* page = open(*each.kind);
        if (each.type != 0) {
            page->fundingTypeEntry()->setIdentity(each.type);
            page->advanceFrom(page->fundingTypeEntry());
        }
        if (each.student != 0) {
            page->studentEntry()->setIdentity(each.student);
            page->advanceFrom(page->studentEntry());
        }
        pump();
        EXPECT_EQ(each.rows, gridRows(each.heading)) << ::testing::PrintToString(document());
        backTo(home.get());
    }
}

// The funding-type picker is asked for the page's body's types; without one registered the entry
// searches as typed.
TEST_P(HistoryServer, TheFundingTypePickerIsAskedForTheBodysTypes)
{
    exportsOfEverySystem();
    ManageAvetmissPage* page = open(ManageAvetmissPage::BERT);
    com::Retained<qv::Page> picker = page->pageFor(page->fundingTypeEntry(), 1, 0);
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ("SelectFundingTypePage", opened[0].name);
    EXPECT_EQ(qld, opened[0].number);
    EXPECT_EQ("Select {}", opened[0].text);
    PageFactories::remove("SelectFundingTypePage");
    EXPECT_EQ(nullptr, page->pageFor(page->fundingTypeEntry(), 1, 0));
}

// A selected draft offers "Continue" (bold) and greys the view link; Enter continues it, on any
// other row views it; the delete link opens the delete page of the row.
TEST_P(HistoryServer, ADraftIsContinuedAndAnyOtherRowViewed)
{
    exportsOfEverySystem();
    const struct {
        const Kind* kind;
        int draft, finished;
        const AvetmissExportSystemSetupPage::Kind* setup;
    } cases[] = {
        {&ManageAvetmissPage::BERT, bertDraft, bertFinished, &AvetmissExportSystemSetupPage::BERT},
        {&ManageAvetmissPage::CSQ, csqDraft, csqFinished, &AvetmissExportSystemSetupPage::CSQ},
        {&ManageAvetmissPage::APL, aplDraft, aplFinished, &AvetmissExportSystemSetupPage::APL},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind->factoryName);
        com::AutoreleaseScope scope;
        opened.clear();
        ManageAvetmissPage* page = open(*each.kind);
        const std::string item = each.kind == &ManageAvetmissPage::APL ? "New South Wales APL  Export"
            : each.kind == &ManageAvetmissPage::BERT                   ? "Queensland BERT Export"
                                                                       : "Queensland CSQ Export";
        selectRow(each.draft);
        EXPECT_EQ((Lines{"[*Continue AVETMISS Export*]", "(View " + item + ")", "[Delete " + item + "]"}),
                  lastMenuLines(3))
            << ::testing::PrintToString(menus());
        page->grid().activate();
        pump();
        auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
        ASSERT_NE(setup, nullptr) << ::testing::PrintToString(document());
        EXPECT_EQ(&setup->kind(), each.setup);
        ASSERT_NE(setup->detail()->avetmiss(), nullptr);
        EXPECT_EQ(each.draft, setup->detail()->avetmiss()->identity());
        EXPECT_TRUE(opened.empty());
        backTo(page);

        selectRow(each.finished);
        EXPECT_EQ((Lines{"(Continue AVETMISS Export)", "[*View " + item + "*]", "[Delete " + item + "]"}),
                  lastMenuLines(3))
            << ::testing::PrintToString(menus());
        page->grid().activate();
        pump();
        ASSERT_EQ(1u, opened.size());
        EXPECT_EQ("ViewAvetmissPage", opened[0].name);
        EXPECT_EQ(each.finished, opened[0].number);
        backTo(page);

        historyPage->grid().deleteRecord(var::Identity::create(each.finished));
        pump();
        ASSERT_EQ(2u, opened.size());
        EXPECT_EQ("DeleteAvetmissPage", opened[1].name);
        EXPECT_EQ(each.finished, opened[1].number);
        backTo(home.get());
    }
}

// Each link follows its own right of the AVETMISS entry permission.
TEST_P(HistoryServer, EachLinkIsGreyedByItsRight)
{
    exportsOfEverySystem();
    // The draft selected shows the continue link; a finished export, the view link.
    const struct {
        const char* denied;
        bool draft;
        Lines links;
    } cases[] = {
        {"add",
         true,
         {"(Start Export)", "[*Continue AVETMISS Export*]", "(View Queensland BERT Export)",
          "[Delete Queensland BERT Export]"}},
        {"edit",
         true,
         {"[Start Export]", "(*Continue AVETMISS Export*)", "(View Queensland BERT Export)",
          "[Delete Queensland BERT Export]"}},
        {"view",
         false,
         {"[Start Export]", "(Continue AVETMISS Export)", "(*View Queensland BERT Export*)",
          "[Delete Queensland BERT Export]"}},
        {"delete",
         true,
         {"[Start Export]", "[*Continue AVETMISS Export*]", "(View Queensland BERT Export)",
          "(Delete Queensland BERT Export)"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.denied);
        com::AutoreleaseScope scope;
        const std::string denied = each.denied;
        auto right = [&](const char* name) { return denied == name ? Permission::Deny : Permission::Skip; };
        PermissionTables::Rows rows;
        rows.entry.push_back(
            {schema::item::Entry_avetmiss, 1, right("add"), right("delete"), right("edit"), right("view")});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        open(ManageAvetmissPage::BERT);
        selectRow(each.draft ? bertDraft : bertFinished);
        const Lines shown = menus();
        Lines links;
        for (const std::string& line : shown)
            if (line.find("Start Export") != std::string::npos || line.find("Continue") != std::string::npos ||
                line.find("View") != std::string::npos || line.find("Delete") != std::string::npos)
                links.push_back(line);
        EXPECT_EQ(each.links, links) << ::testing::PrintToString(shown);
        backTo(home.get());
    }
}

// A state-bound page whose state has no body fails with its message, and shows nothing else.
TEST_P(HistoryServer, AStateWithoutItsBodyFailsThePage)
{
    unchecked("delete from [ReportTo]");
    const struct {
        const Kind* kind;
        const char* message;
    } cases[] = {
        {&ManageAvetmissPage::BERT, "Not setup to report to Queensland!"},
        {&ManageAvetmissPage::CSQ, "Not setup to report to Queensland!"},
        {&ManageAvetmissPage::EReporting, "Not setup to report to New South Wales!"},
        {&ManageAvetmissPage::RAPT, "Not setup to report to Western Australia!"},
        {&ManageAvetmissPage::APL, "Not setup to report to New South Wales!"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind->factoryName);
        com::AutoreleaseScope scope;
        open(*each.kind);
        ASSERT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
        const Lines shown = document();
        EXPECT_NE(std::find(shown.begin(), shown.end(), each.message), shown.end()) << ::testing::PrintToString(shown);
        for (const std::string& line : shown)
            EXPECT_EQ(line.find("Exports"), std::string::npos) << line;
        EXPECT_EQ((Lines{"Error", each.message}), shown);
        // Stepping back would show the page, and its failure, again: each case is pushed on.
    }
}

// "Start Export" starts the page's export for its body (and year) as a child of the page.
TEST_P(HistoryServer, StartExportStartsThePagesExport)
{
    exportsOfEverySystem();
    const struct {
        const Kind* kind;
        const AvetmissExportSystemSetupPage::Kind* setup;  // null: the state and national form
        int system, year, reportTo;
        bool national;
    } cases[] = {
        {&ManageAvetmissPage::National, nullptr, 9, 2018, ncver, true},
        {&ManageAvetmissPage::BERT, &AvetmissExportSystemSetupPage::BERT, 13, 2019, qld, false},
        {&ManageAvetmissPage::CSQ, &AvetmissExportSystemSetupPage::CSQ, 11, 2019, qld, false},
        {&ManageAvetmissPage::EReporting, &AvetmissExportSystemSetupPage::EReporting, 14, 2015, nsw, false},
        {&ManageAvetmissPage::RAPT, &AvetmissExportSystemSetupPage::RAPT, 12, 0, wa, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind->factoryName);
        com::AutoreleaseScope scope;
        ManageAvetmissPage* page = open(*each.kind);
        qv::Link* start = findLink("Start Export");
        ASSERT_NE(start, nullptr);
        start->click();
        pump();
        AvetmissExportDetail* detail = nullptr;
        if (each.setup == nullptr) {
            auto* setup = dynamic_cast<AvetmissExportSetupPage*>(fore());
            ASSERT_NE(setup, nullptr) << ::testing::PrintToString(document());
            detail = setup->detail();
        } else {
            auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
            ASSERT_NE(setup, nullptr) << ::testing::PrintToString(document());
            EXPECT_EQ(&setup->kind(), each.setup);
            detail = setup->detail();
        }
        EXPECT_EQ(each.system, detail->system.identity());
        EXPECT_EQ(each.reportTo, detail->reportTo);
        EXPECT_EQ(each.national, detail->national);
        if (each.kind == &ManageAvetmissPage::National) {
            EXPECT_EQ(each.year, detail->year);
        }
        backTo(page);
        backTo(home.get());
    }

    // The state page: for its body and year; before one is chosen, for this year alone.
    ManageAvetmissPage* page = open(ManageAvetmissPage::createForState());
    findLink("Start Export")->click();
    pump();
    auto* setup = dynamic_cast<AvetmissExportSetupPage*>(fore());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(0, setup->detail()->reportTo);
    EXPECT_EQ(2019, setup->detail()->year);
    backTo(page);
    page->reportToEntry()->options().selectByValue(qld);
    pump();
    findLink("Start Export")->click();
    pump();
    setup = dynamic_cast<AvetmissExportSetupPage*>(fore());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(qld, setup->detail()->reportTo);
    EXPECT_EQ(2017, setup->detail()->year);
    backTo(home.get());

    // The APL page never starts one, nor any page without the add right.
    ManageAvetmissPage* apl = open(ManageAvetmissPage::APL);
    EXPECT_EQ(
        0u, shelltest::followGreyed(window(), "Start Export").find("Not Available\n - Not available: Start Export\n"));
    pump();
    EXPECT_EQ(fore(), apl);
    backTo(home.get());
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {schema::item::Entry_avetmiss, 1, Permission::Deny, Permission::Skip, Permission::Skip, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    ManageAvetmissPage* rapt = open(ManageAvetmissPage::RAPT);
    EXPECT_EQ("Access Denied\n - Access denied to: Start Export\nYour Roles do not give the right to add AVETMISS "
              "Exports.",
              shelltest::followGreyed(window(), "Start Export"));
    pump();
    EXPECT_EQ(fore(), rapt);
}

// A whole run started from the RAPT history: its completion opens the new export's view, and the
// history is rebuilt with the new row when it is fore again.
TEST_P(HistoryServer, AnExportRunFromThePageShowsItsNewRowWhenThePageIsBack)
{
    ManageAvetmissPage* page = open(ManageAvetmissPage::RAPT);
    EXPECT_EQ(Lines{}, gridRows("Western Australia RAPT Exports"));
    findLink("Start Export")->click();
    pump();
    auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
    ASSERT_NE(setup, nullptr) << ::testing::PrintToString(document());
    setup->continueExport();
    pump();
    waitForForeThread();
    ASSERT_EQ(1u, opened.size()) << ::testing::PrintToString(document());
    EXPECT_EQ("ViewAvetmissPage", opened[0].name);
    EXPECT_EQ(single("select max([_identity]) from [Avetmiss]"), std::to_string(opened[0].number));
    backTo(page);
    const Lines rows = gridRows("Western Australia RAPT Exports");
    ASSERT_EQ(1u, rows.size()) << ::testing::PrintToString(document());
    EXPECT_EQ(0u, rows[0].find(single("select [year] from [Avetmiss]") + "|")) << rows[0];
}

// A draft continued from the BERT history runs over the same history row: the page back shows
// that row finished, and no other.
TEST_P(HistoryServer, AContinuedDraftRunUpdatesItsRowOnThePage)
{
    feeForService = fundingType(qld, "Fee for Service");
    bertDraft = exportRow(qld, 13, 2019, "2019-07-01 09:00:00", 3, true);
    other(insertSql(schema::table::AvetmissFunding, {{"avetmiss", id(bertDraft)}, {"type", id(feeForService)}}));
    ManageAvetmissPage* page = open(ManageAvetmissPage::BERT);
    EXPECT_EQ((Lines{"01/07/2019 09:00:00|Yes|0|"}), gridRows("Queensland BERT Exports"));
    selectRow(bertDraft);
    page->grid().activate();
    pump();
    auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
    ASSERT_NE(setup, nullptr) << ::testing::PrintToString(document());
    setup->continueExport();
    pump();
    waitForForeThread();
    ASSERT_EQ(1u, opened.size()) << ::testing::PrintToString(document());
    EXPECT_EQ(bertDraft, opened[0].number);
    backTo(page);
    EXPECT_EQ((Lines{id(bertDraft) + "|0"}), rows("select [_identity], [isDraft] from [Avetmiss]"));
    const Lines shown = gridRows("Queensland BERT Exports");
    ASSERT_EQ(1u, shown.size()) << ::testing::PrintToString(document());
    EXPECT_NE(shown[0].find("|No|"), std::string::npos) << shown[0];
}

// The program's links open the pages by name: the number 9 the national history.
TEST_P(HistoryServer, ThePagesAreRegisteredUnderTheirNames)
{
    registerAvetmissExportPages();
    const struct {
        const char* name;
        int number;
        const Kind* kind;
    } cases[] = {
        {"ManageAvetmissPage", 0, &ManageAvetmissPage::State},
        {"ManageAvetmissPage", 9, &ManageAvetmissPage::National},
        {"ManageAvetmissBERTPage", 0, &ManageAvetmissPage::BERT},
        {"ManageAvetmissCSQPage", 0, &ManageAvetmissPage::CSQ},
        {"AvetmissExport_eReporting_ManagePage", 0, &ManageAvetmissPage::EReporting},
        {"ManageAvetmissRAPTPage", 0, &ManageAvetmissPage::RAPT},
        {"ManageAvetmissAPLPage", 0, &ManageAvetmissPage::APL},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        com::AutoreleaseScope scope;
        PageArguments arguments;
        arguments.number = each.number;
        auto* made = dynamic_cast<ManageAvetmissPage*>(PageFactories::makePage(each.name, arguments));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(&made->kind(), each.kind);
    }
    show(PageFactories::placeholder("Home"));
    qv::Page* from = fore();
    ManageAvetmissPage::pushEReporting(from);
    pump();
    auto* pushed = dynamic_cast<ManageAvetmissPage*>(fore());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(&pushed->kind(), &ManageAvetmissPage::EReporting);
}

// The NCVER history, and the BERT history with its draft selected, as drawn.
TEST_P(HistoryServer, TheNcverHistoryAndTheBertHistoryWithADraftAsDrawn)
{
    exportsOfEverySystem();
    open(ManageAvetmissPage::National);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "history-ncver.png",
                                                   "source/AvetmissExport/tests/data"));
    backTo(home.get());
    open(ManageAvetmissPage::BERT);
    selectRow(bertDraft);
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "history-bert-draft.png",
                                                   "source/AvetmissExport/tests/data"));
}

ODBC_ON_BOTH_SERVERS(HistoryServer);

}  // namespace avetmisshistorytest
