// The enrolment grid on MariaDB and PostgreSQL: the cells of each module enrolment history and the
// row dates through a recording writer; the filters against the rows and columns they must leave;
// the screen's headings and code lines and Enter opening the enrolment; the print as unrtf and its
// control words read it, in bands of module columns; the workbook as python3's xlrd reads it;
// more modules than a grid holds written as a sentence in the grid's place.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentGridPage.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "MeasureTestSupport.h"
#include "OutsideTool.h"
#include "ProcessTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfChoiceItem.h"

using namespace analysestest;

namespace enrolmentgridtest {

using Page = AnalyseEnrolmentGridPage;

// What the grid writes, a line a call; a cell as its screen text and its documents' text.
class RecordingGridWriter final : public Page::Writer {
public:
    void begin(const com::String& title) override { lines.push_back("begin " + std::string(title.cString())); }
    void writeCourseFilter(CourseRefer& course) override { filter("course", course.identity()); }
    void writeIntakeFilter(IntakeRefer& intake) override { filter("intake", intake.identity()); }
    void writeReportToFilter(ReportToRefer& reportTo) override { filter("reportTo", reportTo.identity()); }
    void writeFundingTypeFilter(FundingTypeRefer& type) override { filter("fundingType", type.identity()); }
    void writeEmployerFilter(EmployerRefer& employer) override { filter("employer", employer.identity()); }
    void writeDeliveryLocationFilter(DeliveryLocationRefer& location) override
    {
        filter("deliveryLocation", location.identity());
    }
    void writeTrainerFilter(TrainerRefer& trainer) override { filter("trainer", trainer.identity()); }
    void writeNoCourse() override { lines.push_back("no course"); }
    void writeTooManyModules() override { lines.push_back("too many"); }
    void beginNameHeadings(int columns) override { lines.push_back("names " + std::to_string(columns)); }
    void writeEmployerNameHeading() override { lines.back() += "|employer"; }
    void writeModuleNameHeading(const com::String& name) override { lines.back() += "|" + std::string(name.cString()); }
    void beginCodeHeadings(int columns) override { lines.push_back("codes " + std::to_string(columns)); }
    void writeEmployerCodeHeading() override { lines.back() += "|employer"; }
    void writeModuleCodeHeading(const Page::Column& column) override
    {
        lines.back() += "|" + std::string(column.code.cString());
    }
    void beginRow(std::int32_t enrolment, StudentRefer& student, fabrication::DateValue* date) override
    {
        lines.push_back("row " + std::to_string(enrolment) + " " + student.identifier.displayText().cString() + " " +
                        (date != nullptr ? date->displayText().cString() : "-"));
        identities.push_back(enrolment);
    }
    void writeEmployerCell(EmployerRefer& employer) override
    {
        lines.back() += " e" + std::to_string(employer.isNull() ? 0 : employer.identity());
    }
    void writeModuleCell(const framework::ModelOfChoiceItem* status, const Page::Column& column, bool multiple) override
    {
        lines.back() += "|" + std::string(Page::cellText(status, column.text, multiple, true).cString()) + "/" +
            Page::cellText(status, column.text, multiple, false).cString();
    }
    void finish() override { lines.push_back("finish"); }

    Lines lines;
    std::vector<int> identities;

private:
    void filter(const char* what, int identity) { lines.push_back(std::string(what) + " " + std::to_string(identity)); }
};

class GridServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        courseId = course("C1", "Certificate One");
    }
    void TearDown() override
    {
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    int module(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Module, {{"identifier", text(code)}, {"name", text(name)}});
    }
    int mark(const std::string& code)
    {
        return insert(schema::table::Mark, {{"code", text(code)}, {"name", text("Mark " + code)}});
    }
    // A module enrolment dated by the day of January 2001, so the histories come in their order.
    void history(int ofEnrolment, int ofModule, const framework::ModelOfChoiceItem* status, int day, int ofMark = 0)
    {
        Columns columns{{"module", id(ofModule)},
                        {"moduleDate", "'2001-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "'"}};
        if (ofMark != 0)
            columns.emplace_back("mark", id(ofMark));
        moduleEnrolmentOf(ofEnrolment, status, columns);
    }
    void moduleEnrolmentOf(int ofEnrolment, const framework::ModelOfChoiceItem* status, Columns columns)
    {
        const std::string n = std::to_string(++_own);
        columns.emplace_back("enrolment", id(ofEnrolment));
        columns.emplace_back("status", item(status));
        columns.emplace_back("uuid", text("g" + n));
        insert(schema::table::ModuleEnrolment, std::move(columns));
    }
    int enrolmentOf(const std::string& identifier, const std::string& surname, Columns columns,
                    const framework::ModelOfChoiceItem* status = schema::item::EnrolmentStatus_enrolled)
    {
        columns.emplace_back("student", id(student(identifier, surname, "Ann")));
        columns.emplace_back("course", id(courseId));
        return enrolment(status, std::move(columns));
    }
    Lines recorded(const std::function<void(Page&)>& filters = {}, std::vector<int>* identities = nullptr)
    {
        com::Retained<Page> page = Page::create();
        EXPECT_TRUE(page->search.course.loadReferred(courseId));
        if (filters)
            filters(*page);
        RecordingGridWriter writer;
        page->grid.write(writer);
        if (identities != nullptr)
            *identities = writer.identities;
        return writer.lines;
    }
    Page& showPage(const std::function<void(Page&)>& filters = {})
    {
        shown = Page::create();
        if (filters)
            filters(*shown);
        show(shown);
        return *shown;
    }
    // The run of the template over the page, waited for until its lightbox has closed.
    void runTemplate(Page& page, int courseTemplate)
    {
        page.addFromTemplate(var::Identity::create(courseTemplate));
        waitForTheLightboxToClose();
    }
    void waitForTheLightboxToClose()
    {
        for (int i = 0; i < 6000 && controller()->lightbox() != nullptr; ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
        EXPECT_EQ(controller()->lightbox(), nullptr);
    }
    static std::string writtenPath(const std::string& opened) { return opened.substr(2, opened.find('\n') - 2); }
    static std::string fileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    int courseId = 0;
    com::Retained<Page> shown;

private:
    int _own = 0;
};

// Each history of module enrolments as its cell on the screen and in the documents; an enrolment
// without module enrolments a row of empty cells; the row date the commencement, else the proposed
// commencement, else the enrolment date (which the schema requires).
TEST_P(GridServer, EachHistoryShowsItsCell)
{
    using namespace schema::item;
    const int c = mark("C"), nyc = mark("NYC");
    struct Case {
        std::vector<std::pair<const framework::ModelOfChoiceItem*, int>> history;
        const char* cell;
    };
    const std::vector<Case> cases = {
        {{{ModuleEnrolmentStatus_proposed, 0}}, "./."},
        {{{ModuleEnrolmentStatus_proposed, 0}, {ModuleEnrolmentStatus_proposed, 0}}, "+/+"},
        {{{ModuleEnrolmentStatus_training, 0}}, ".../..."},
        {{{ModuleEnrolmentStatus_proposed, 0}, {ModuleEnrolmentStatus_training, 0}}, "+++/+"},
        {{{ModuleEnrolmentStatus_training, c}}, "C/C"},
        {{{ModuleEnrolmentStatus_assessed, c}, {ModuleEnrolmentStatus_assessed, nyc}}, "NYC/NYC"},
        {{{ModuleEnrolmentStatus_assessed, c}, {ModuleEnrolmentStatus_withdrawn, 0}}, "!!!/!!!"},
        {{{ModuleEnrolmentStatus_didNotStart, 0}}, "---/---"},
        {{{ModuleEnrolmentStatus_internalTransfer, 0}}, "/"},
        {{}, "/"},
    };
    const int m = module("BSBWHS201A", "Work safely");
    const int other = module("HLTAID011", "First aid");
    std::vector<int> enrolments;
    for (std::size_t at = 0; at < cases.size(); ++at) {
        // One a day, so the rows come in the cases' order.
        const std::string day = "'2002-02-" + std::string(at + 1 < 10 ? "0" : "") + std::to_string(at + 1) + "'";
        enrolments.push_back(enrolmentOf("S" + std::to_string(at), "Case", {{"commencementDate", day}}));
        int date = 1;
        for (const auto& [status, ofMark] : cases[at].history)
            history(enrolments.back(), m, status, date++, ofMark);
    }
    // The other module's column: the last row holds it alone.
    history(enrolments.back(), other, ModuleEnrolmentStatus_proposed, 1);
    // The dates' precedence.
    const int proposed = enrolmentOf("P1", "Proposed",
                                     {{"proposedCommencementDate", "'2003-01-02'"}, {"enrolmentDate", "'2003-01-01'"}});
    const int enrolled = enrolmentOf("P2", "Enrolled", {{"enrolmentDate", "'2003-01-03'"}});

    const Lines lines = recorded();
    Lines expected = {"begin Enrolment Grid", "course " + std::to_string(courseId),
                      "names 2|employer|Work safely|First aid", "codes 2|employer|BSBWHS201A|HLTAID011"};
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < cases.size(); ++at) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/02/2002", int(at + 1));
        rows.push_back("row " + std::to_string(enrolments[at]) + " S" + std::to_string(at) + " " + date + " e0|" +
                       cases[at].cell + "|" + (at + 1 == cases.size() ? "./." : "/"));
    }
    rows.push_back("row " + std::to_string(proposed) + " P1 02/01/2003 e0|/|/");
    rows.push_back("row " + std::to_string(enrolled) + " P2 03/01/2003 e0|/|/");
    expected.insert(expected.end(), rows.begin(), rows.end());
    expected.push_back("finish");
    EXPECT_EQ(lines, expected);
}

// The filters: each case the rows and the columns it leaves. "Active?" keeps enrolled and training
// only; the intake, location, employer, trainer and "VET in Schools?" restrict rows and columns;
// the report-to and its funding type the rows only; a funding type alone nothing.
TEST_P(GridServer, TheFiltersChooseTheRowsAndColumns)
{
    using namespace schema::item;
    const int intake =
        insert(schema::table::Intake, {{"identifier", "'I1'"}, {"name", "'Intake'"}, {"course", id(courseId)}});
    // Rows the enrolments' required columns may be filled with: the filters' own come after them.
    insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'10001'"}});
    insert(schema::table::DeliveryLocation, {{"identifier", "'L0'"}, {"name", "'Elsewhere'"}});
    const int location = insert(schema::table::DeliveryLocation, {{"identifier", "'L1'"}, {"name", "'Site'"}});
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
    const int tutor = trainer("Tutor", "Tim");
    const int vic = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    const int type = insert(schema::table::FundingType, {{"name", "'Type A'"}, {"reportTo", id(vic)}});
    const int mA = module("A1", "Alpha"), mB = module("B1", "Beta"), mC = module("C1", "Gamma"),
              mD = module("D1", "Delta"), mE = module("E1", "Epsilon"), mF = module("F1", "Zeta");
    const int plain = enrolmentOf("S1", "Plain", {{"enrolmentDate", "'2001-01-01'"}, {"vetInSchools", "0"}});
    history(plain, mA, ModuleEnrolmentStatus_proposed, 1);
    const int cancelled = enrolmentOf("S2", "Cancelled", {{"enrolmentDate", "'2001-01-02'"}, {"vetInSchools", "0"}},
                                      EnrolmentStatus_cancelled);
    history(cancelled, mB, ModuleEnrolmentStatus_proposed, 1);
    const int training = enrolmentOf("S3", "Training",
                                     {{"enrolmentDate", "'2001-01-03'"},
                                      {"intake", id(intake)},
                                      {"defaultDeliveryLocation", id(location)},
                                      {"employer", id(acme)},
                                      {"trainer", id(tutor)},
                                      {"vetInSchools", "1"}},
                                     EnrolmentStatus_training);
    history(training, mC, ModuleEnrolmentStatus_proposed, 1);
    const int reported = enrolmentOf("S4", "Reported",
                                     {{"enrolmentDate", "'2001-01-04'"}, {"reportTo", id(vic)}, {"vetInSchools", "0"}});
    history(reported, mD, ModuleEnrolmentStatus_proposed, 1);
    const int funded =
        enrolmentOf("S5", "Funded", {{"enrolmentDate", "'2001-01-05'"}, {"reportTo", id(vic)}, {"vetInSchools", "0"}});
    history(funded, mE, ModuleEnrolmentStatus_proposed, 1);
    insert(schema::table::Funding, {{"enrolment", id(funded)}, {"type", id(type)}});
    // Another course's enrolment: never.
    const int elsewhere = enrolment(EnrolmentStatus_enrolled, {{"course", id(course("C2", "Other"))}});
    history(elsewhere, mF, ModuleEnrolmentStatus_proposed, 1);

    using Set = std::function<void(Page&)>;
    auto load = [](fabrication::ReferValue& value, int identity) { ASSERT_TRUE(value.loadReferred(identity)); };
    struct Case {
        const char* name;
        Set filters;
        std::vector<int> rows;
        const char* codes;
    };
    const std::vector<Case> cases = {
        {"active", {}, {plain, training, reported, funded}, "codes 4|employer|A1|C1|D1|E1"},
        {"every status",
         [](Page& p) { p.search.active.storage().setNull(); },
         {plain, cancelled, training, reported, funded},
         "codes 5|employer|A1|B1|C1|D1|E1"},
        {"intake", [&](Page& p) { load(p.search.intake, intake); }, {training}, "codes 1|employer|C1"},
        {"location", [&](Page& p) { load(p.search.deliveryLocation, location); }, {training}, "codes 1|employer|C1"},
        {"employer", [&](Page& p) { load(p.search.employer, acme); }, {training}, "codes 1|C1"},
        {"trainer", [&](Page& p) { load(p.search.trainer, tutor); }, {training}, "codes 1|employer|C1"},
        {"VET in Schools", [](Page& p) { p.search.vetInSchools.storage().set(1); }, {training}, "codes 1|employer|C1"},
        {"not VET in Schools",
         [](Page& p) { p.search.vetInSchools.storage().set(0); },
         {plain, reported, funded},
         "codes 3|employer|A1|D1|E1"},
        {"report-to",
         [&](Page& p) { load(p.search.reportTo, vic); },
         {reported, funded},
         "codes 4|employer|A1|C1|D1|E1"},
        {"report-to and funding type",
         [&](Page& p) {
             load(p.search.reportTo, vic);
             load(p.search.fundingType, type);
         },
         {funded},
         "codes 4|employer|A1|C1|D1|E1"},
        {"funding type alone",
         [&](Page& p) { load(p.search.fundingType, type); },
         {plain, training, reported, funded},
         "codes 4|employer|A1|C1|D1|E1"},
    };
    for (const Case& each : cases) {
        std::vector<int> rows;
        const Lines lines = recorded(each.filters, &rows);
        EXPECT_EQ(rows, each.rows) << each.name;
        bool found = false;
        for (const std::string& line : lines)
            found = found || line == each.codes;
        EXPECT_TRUE(found) << each.name << "\n" << ::testing::PrintToString(lines);
    }
    // Without a course: the filters, the sentence and nothing more.
    const Lines none = recorded([&](Page& p) {
        p.search.course.setNull();
        load(p.search.employer, acme);
    });
    EXPECT_EQ(none, (Lines{"begin Enrolment Grid", "employer " + std::to_string(acme), "no course", "finish"}));
}

// The screen: the criteria, the headings with the codes in lines, a selectable row an enrolment;
// Enter opens that enrolment's view by its identity; the actions; the picture against its golden image.
TEST_P(GridServer, TheScreenShowsTheGridAndOpensTheEnrolment)
{
    using namespace schema::item;
    std::vector<int> asked;
    PageFactories::addPage("ViewEnrolmentPage", [&asked](const PageArguments& given) {
        asked.push_back(given.number);
        return PageFactories::placeholder("ViewEnrolmentPage", "View");
    });
    const int a = module("BSBWHS201A", "Work safely"), b = module("HLTAID011", "First aid");
    const int first = enrolmentOf("S1", "Smith", {{"commencementDate", "'2001-02-03'"}});
    history(first, a, ModuleEnrolmentStatus_proposed, 1);
    history(first, a, ModuleEnrolmentStatus_training, 2);
    history(first, b, ModuleEnrolmentStatus_didNotStart, 1);
    Page& page = showPage([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    EXPECT_EQ(menuLines(),
              (Lines{"[Home]", "Enrolment Grid", "[Search]", "[Print]", "[Export to Excel]",
                     "[Add Module Enrolments from Course Template]"}));
    const Lines rows = viewtest::gridRows(page.grid.grid());
    ASSERT_EQ(rows.size(), 2u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[0], " Student|Commencement Date|BSBWHS201A|HLTAID011");
    EXPECT_EQ(rows[1].substr(rows[1].find('|')), "|03/02/2001|+++|---");
    std::vector<int> identities;
    for (qv::Block* block = page.grid.grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow())
            identities.push_back(block->identity());
    ASSERT_EQ(identities, (std::vector<int>{first}));
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-grid.png", "source/Analyses/tests/data"),
        "ok\n");
    page.grid.grid()->firstBlock()->nextBlock()->setSelected(true);
    page.grid.activate();
    pump();
    EXPECT_EQ(asked, (std::vector<int>{first}));
}

// A module code in its lines: three letters, the field, the number, and the final letter if any.
TEST(EnrolmentGridCodes, ACodeBreaksIntoItsLines)
{
    const struct {
        const char* code;
        std::vector<std::string> lines;
    } cases[] = {{"BSBWHS201A", {"BSB", "WHS", "201", "A"}},
                 {"HLTAID011", {"HLT", "AID", "011"}},
                 {"CHC30113", {"CHC", "", "30113"}}};
    for (const auto& each : cases) {
        com::String lines[4];
        const int count = Page::codeLines(com::String(each.code), lines);
        std::vector<std::string> got;
        for (int at = 0; at < count; ++at)
            got.push_back(lines[at].cString());
        EXPECT_EQ(got, each.lines) << each.code;
    }
}

// The print: landscape, the title, the filters as data, "Printed on" in words, a header row
// repeated on every page 2000 twips high, the module columns 567 twips wide with their text
// upwards and centred; 40 modules as two tables of 29 and 11 module columns.
TEST_P(GridServer, ThePrintWritesBandsOfModuleColumns)
{
    using namespace schema::item;
    // A course name of control words and the bold markup, printed as typed.
    const std::string typed = isMariaDB() ? "'{\\\\b x} ~b'" : "'{\\b x} ~b'";
    other("update [Course] set [name] = " + typed + " where [_identity] = " + id(courseId));
    const int first = enrolmentOf("S1", "Smith", {{"commencementDate", "'2001-02-03'"}});
    for (int n = 1; n <= 40; ++n) {
        char code[16];
        std::snprintf(code, sizeof code, "M%02d", n);
        history(first, module(code, std::string("Module ") + code), ModuleEnrolmentStatus_proposed, 1);
    }
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    Page& page = showPage([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    file::Path written;
    page.print(written);
    const std::string path = written.cString();
    EXPECT_NE(std::string::npos, path.find("/Enrolment Grid.rtf")) << path;
    const std::string rtf = fileText(path);
    for (const char* control : {"\\landscape", "\\trhdr", "\\trrh2000", "\\cltxbtlr", "\\clvertalc", "\\fs40",
                                "{\\b Course: C1} \\{\\\\b x\\} ~b"})
        EXPECT_NE(std::string::npos, rtf.find(control)) << control;
    // Two header rows, each of three student columns and its band of module columns.
    std::vector<int> bands;
    for (std::size_t at = rtf.find("\\trhdr"); at != std::string::npos; at = rtf.find("\\trhdr", at + 1)) {
        const std::size_t end = rtf.find("\\row", at);
        int cells = 0;
        for (std::size_t c = rtf.find("\\cellx", at); c != std::string::npos && c < end; c = rtf.find("\\cellx", c + 1))
            ++cells;
        bands.push_back(cells);
    }
    EXPECT_EQ(bands, (std::vector<int>{32, 14}));
    std::vector<int> edges;
    for (std::size_t at = rtf.find("\\cellx"); at != std::string::npos && edges.size() < 5;
         at = rtf.find("\\cellx", at + 1))
        edges.push_back(std::stoi(rtf.substr(at + 6)));
    ASSERT_EQ(edges.size(), 5u);
    EXPECT_EQ(edges[4] - edges[3], 567);
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", path});
    EXPECT_EQ(0, parsed.exitCode) << parsed.output;
    std::size_t at = 0;
    for (const char* text :
         {"Enrolment Grid", "Course: C1 {\\b x} ~b", "Printed on 20th of November 2019", "Identifier", "Student",
          "Commencement", "M01", "M29", "S1", "Smith, Ann", "03/02/2001", "Identifier", "M30", "M40", "S1"}) {
        at = parsed.output.find(text, at);
        ASSERT_NE(std::string::npos, at) << text << "\n" << parsed.output;
    }

    // Without a course: the sentence and no "Printed on".
    com::Retained<Page> empty = Page::create();
    file::Path none;
    empty->print(none);
    parsed = testing_support::runTool({"unrtf", "--text", none.cString()});
    EXPECT_NE(std::string::npos, parsed.output.find("Grid not printed because no Course was specified."))
        << parsed.output;
    EXPECT_EQ(std::string::npos, parsed.output.find("Printed on")) << parsed.output;
}

// The workbook: the title, the filters with their labels in B, "Printed on:" with a date cell, an
// empty row, the names rotated, the heading row with its widths and the codes bold and rotated four
// characters wide, the cells centred; with an employer filter no employer column.
TEST_P(GridServer, TheWorkbookRotatesTheModules)
{
    using namespace schema::item;
    const int acme = insert(schema::table::Employer, {{"name", "'Acme'"}});
    const int a = module("A1", "Alpha"), b = module("B1", "Beta");
    const int first = enrolmentOf("S1", "Smith", {{"commencementDate", "'2001-02-03'"}, {"employer", id(acme)}});
    history(first, a, ModuleEnrolmentStatus_proposed, 1);
    history(first, b, ModuleEnrolmentStatus_withdrawn, 1);
    static const char* const rotation = R"(
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        xf = book.xf_list[cell.xf_index]
        if cell.ctype == xlrd.XL_CELL_TEXT and (xf.alignment.rotation or xf.alignment.hor_align == 2):
            print('%d,%d:%d:%d' % (r, c, xf.alignment.rotation, xf.alignment.hor_align))
)";
    auto read = [&](const std::function<void(Page&)>& filters) {
        com::Retained<Page> page = Page::create();
        filters(*page);
        file::Path written;
        page->exportToExcel(written);
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths +
                                           spreadsheettest::xlrdFirstSheetRuns + rotation,
                                       written.cString());
    };
    const std::string all = read([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    EXPECT_TRUE(spreadsheettest::hasLines(
        all,
        {"sheet:Enrolment Grid", "bold:s:Enrolment Grid", "|bold:s:Course:|bold:s:C1 Certificate One",
         "|bold:s:Printed on:|date:2019-11-20", "", "||||s:Alpha|s:Beta",
         "bold:s:Identifier|bold:s:Student|bold:s:Commencement|bold:s:Employer|bold:s:A1|bold:s:B1",
         "s:S1|s:Smith, Ann|date:2001-02-03|s:Acme|s:.|s:!!!", "widths:10,30,10,20,4,4", "runs:C1*/ Certificate One",
         "4,4:90:2", "4,5:90:2", "5,4:90:2", "5,5:90:2", "6,4:0:2", "6,5:0:2"}))
        << all;
    const std::string byEmployer = read([&](Page& p) {
        ASSERT_TRUE(p.search.course.loadReferred(courseId));
        ASSERT_TRUE(p.search.employer.loadReferred(acme));
    });
    EXPECT_TRUE(spreadsheettest::hasLines(byEmployer,
                                          {"|bold:s:Employer:|s:Acme", "|||s:Alpha|s:Beta",
                                           "bold:s:Identifier|bold:s:Student|bold:s:Commencement|bold:s:A1|bold:s:B1",
                                           "s:S1|s:Smith, Ann|date:2001-02-03|s:.|s:!!!"}))
        << byEmployer;
    const std::string none = read([](Page&) {});
    EXPECT_TRUE(spreadsheettest::hasLines(
        none, {"bold:s:Enrolment Grid", "s:Grid not printed because no Course was specified."}))
        << none;
    EXPECT_EQ(std::string::npos, none.find("Printed on")) << none;
}

// More modules than a grid holds: the filters, then in the grid's place the sentence, on the
// screen, in the print and in the workbook; nothing fails.
TEST_P(GridServer, MoreModulesThanAGridHoldsAskForNarrowerFilters)
{
    using namespace schema::item;
    const int first = enrolmentOf("S1", "Smith", {{"commencementDate", "'2001-02-03'"}});
    bulkInsert(schema::table::Module, 101, {{"identifier", "{text}"}, {"name", "{text}"}});
    bulkInsert(schema::table::ModuleEnrolment, 101,
               {{"enrolment", id(first)},
                {"module", "(select [_identity] from [Module] where [identifier] = {text})"},
                {"status", item(ModuleEnrolmentStatus_proposed)},
                {"uuid", "{text}"}});
    const Lines lines = recorded();
    EXPECT_EQ(lines, (Lines{"begin Enrolment Grid", "course " + std::to_string(courseId), "too many", "finish"}));
    Page& page = showPage([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    const Lines rows = viewtest::gridRows(page.grid.grid());
    EXPECT_EQ(rows, (Lines{" The grid shows at most 100 Modules: narrow the filters."}));
    file::Path print, book;
    page.print(print);
    page.exportToExcel(book);
    EXPECT_NE(std::string::npos,
              fileText(print.cString()).find("The grid shows at most 100 Modules: narrow the filters."));
    const std::string read = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, book.cString());
    EXPECT_NE(std::string::npos, read.find("s:The grid shows at most 100 Modules: narrow the filters.")) << read;
}

// The template run: each enrolment the grid lists gets a proposed module enrolment of each template
// module it does not hold in any status; the hours the template's, else the variation of the
// enrolment's report-to, else the module's scheduled, else its nominal; the enrolment's defaults, 1 January 1900 and a
// UUID each. An enrolment of another location than the filter's gets nothing; the page is
// refreshed when the lightbox closes.
TEST_P(GridServer, ATemplateAddsItsModulesToTheListedEnrolments)
{
    using namespace schema::item;
    // The report-to an enrolment gets when none is given: no variation of its own.
    insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'10001'"}});
    const int vic = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    insert(schema::table::DeliveryLocation, {{"identifier", "'L0'"}, {"name", "'Elsewhere'"}});
    const int site = insert(schema::table::DeliveryLocation, {{"identifier", "'L1'"}, {"name", "'Site'"}});
    const int elsewhere = insert(schema::table::DeliveryLocation, {{"identifier", "'L2'"}, {"name", "'Other'"}});
    const int a = insert(schema::table::Module, {{"identifier", "'A1'"}, {"name", "'Alpha'"}, {"nominalHours", "11"}});
    const int b =
        insert(schema::table::Module,
               {{"identifier", "'B1'"}, {"name", "'Beta'"}, {"nominalHours", "12"}, {"scheduledHours", "13"}});
    const int c = insert(schema::table::Module, {{"identifier", "'C1'"}, {"name", "'Gamma'"}, {"nominalHours", "14"}});
    insert(schema::table::ModuleVariation, {{"module", id(b)}, {"reportTo", id(vic)}, {"nominalHours", "9"}});
    const std::string core =
        id(insert(schema::table::CourseFolder, {{"course", id(courseId)}, {"name", "'Core'"}, {"sequence", "1"}}));
    const int tmpl = insert(schema::table::CourseTemplate, {{"course", id(courseId)}, {"name", "'Plan'"}});
    insert(schema::table::CourseTemplateHasModule,
           {{"courseTemplate", id(tmpl)}, {"courseFolder", core}, {"module", id(a)}, {"scheduledHours", "7"}});
    insert(schema::table::CourseTemplateHasModule,
           {{"courseTemplate", id(tmpl)}, {"courseFolder", core}, {"module", id(b)}});
    insert(schema::table::CourseTemplateHasModule,
           {{"courseTemplate", id(tmpl)}, {"courseFolder", core}, {"module", id(c)}});
    // A module enrolment takes its enrolment's default funding, which it may not be without.
    const std::string funding =
        id(insert(schema::table::Funding, {{"type", id(insert(schema::table::FundingType, {{"name", "'Fee'"}}))}}));
    const std::string method = id(insert(schema::table::DeliveryMethod, {{"name", "'Classroom'"}}));
    const std::string assessment = id(insert(schema::table::AssessmentMethod, {{"name", "'Observation'"}}));
    // Holds B already, withdrawn: gets A and C.
    const int holding = enrolmentOf("S1", "Holding",
                                    {{"enrolmentDate", "'2001-01-01'"},
                                     {"defaultDeliveryLocation", id(site)},
                                     {"defaultFunding", funding},
                                     {"defaultDeliveryMethod", method},
                                     {"defaultAssessmentMethod", assessment},
                                     {"defaultConcessionType", "'Z'"}});
    history(holding, b, ModuleEnrolmentStatus_withdrawn, 1);
    // Reports to Victoria: B's hours from the variation.
    const int reported = enrolmentOf("S2", "Reported",
                                     {{"enrolmentDate", "'2001-01-02'"},
                                      {"defaultDeliveryLocation", id(site)},
                                      {"reportTo", id(vic)},
                                      {"defaultFunding", funding},
                                      {"defaultDeliveryMethod", method},
                                      {"defaultAssessmentMethod", assessment},
                                      {"defaultConcessionType", "'Z'"}});
    // Of another location: the filter leaves it out, so it gets nothing.
    const int away = enrolmentOf("S3", "Away",
                                 {{"enrolmentDate", "'2001-01-03'"},
                                  {"defaultDeliveryLocation", id(elsewhere)},
                                  {"defaultFunding", funding},
                                  {"defaultDeliveryMethod", method},
                                  {"defaultAssessmentMethod", assessment},
                                  {"defaultConcessionType", "'Z'"}});
    Page& page = showPage([&](Page& p) {
        ASSERT_TRUE(p.search.course.loadReferred(courseId));
        ASSERT_TRUE(p.search.deliveryLocation.loadReferred(site));
    });
    EXPECT_EQ(viewtest::gridRows(page.grid.grid()).size(), 3u);
    runTemplate(page, tmpl);
    const std::string yes = std::string("case when [deliveryLocationIsDefault] = 1 then 'yes' else 'no' end");
    EXPECT_EQ(rows("select [enrolment], [module], coalesce([scheduledHours], -1), [status], [moduleDate], "
                   "[deliveryLocation], [folder], " +
                   yes +
                   " from [ModuleEnrolment] where [moduleDate] < '1901-01-01' "
                   "order by [enrolment], [module]"),
              (std::vector<std::string>{id(holding) + "|" + id(a) + "|7|" + item(ModuleEnrolmentStatus_proposed) +
                                            "|1900-01-01|" + id(site) + "|" + core + "|yes",
                                        id(holding) + "|" + id(c) + "|14|" + item(ModuleEnrolmentStatus_proposed) +
                                            "|1900-01-01|" + id(site) + "|" + core + "|yes",
                                        id(reported) + "|" + id(a) + "|7|" + item(ModuleEnrolmentStatus_proposed) +
                                            "|1900-01-01|" + id(site) + "|" + core + "|yes",
                                        id(reported) + "|" + id(b) + "|9|" + item(ModuleEnrolmentStatus_proposed) +
                                            "|1900-01-01|" + id(site) + "|" + core + "|yes",
                                        id(reported) + "|" + id(c) + "|14|" + item(ModuleEnrolmentStatus_proposed) +
                                            "|1900-01-01|" + id(site) + "|" + core + "|yes"}));
    EXPECT_EQ(single("select count(distinct [uuid]) from [ModuleEnrolment]"), "6");
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment] where [enrolment] = " + id(away)), "0");
    // The lightbox closed and the page was written again: the new cells are there.
    EXPECT_EQ(fore(), &page) << ::testing::PrintToString(document());
    const Lines shownRows = viewtest::gridRows(page.grid.grid());
    ASSERT_EQ(shownRows.size(), 3u) << ::testing::PrintToString(shownRows);
    EXPECT_EQ(shownRows[1].substr(shownRows[1].find('|')), "|01/01/2001|.|!!!|.");
    EXPECT_EQ(shownRows[2].substr(shownRows[2].find('|')), "|02/01/2001|.|.|.");

    // An enrolment whose report-to has no variation of B: the module's own scheduled hours.
    other("delete from [ModuleEnrolment] where [enrolment] = " + id(holding));
    runTemplate(page, tmpl);
    EXPECT_EQ(single("select [scheduledHours] from [ModuleEnrolment] where [enrolment] = " + id(holding) +
                     " and [module] = " + id(b)),
              "13");
    // No enrolment listed: the run ends at once and the page stays fore.
    page.search.deliveryLocation.setNull();
    page.search.active.storage().setNull();
    ASSERT_TRUE(
        page.search.intake.loadReferred(insert(schema::table::Intake, {{"identifier", "'I9'"}, {"name", "'None'"}})));
    runTemplate(page, tmpl);
    EXPECT_EQ(fore(), &page);
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment] where [enrolment] = " + id(away)), "0");
}

// The run's own fixture: a template of the course holding modules of the codes (in that order),
// and what an enrolment needs for the run to give it module enrolments.
struct RunFixture {
    int courseTemplate = 0;
    std::vector<int> modules;
    Columns defaults;
};

class RunServer : public GridServer {
protected:
    RunFixture runFixture(const std::vector<std::string>& codes)
    {
        RunFixture fixture;
        const std::string funding =
            id(insert(schema::table::Funding, {{"type", id(insert(schema::table::FundingType, {{"name", "'Fee'"}}))}}));
        fixture.defaults = {
            {"defaultDeliveryLocation",
             id(insert(schema::table::DeliveryLocation, {{"identifier", "'L1'"}, {"name", "'Site'"}}))},
            {"defaultDeliveryMethod", id(insert(schema::table::DeliveryMethod, {{"name", "'Classroom'"}}))},
            {"defaultAssessmentMethod", id(insert(schema::table::AssessmentMethod, {{"name", "'Observation'"}}))},
            {"defaultConcessionType", "'Z'"},
            {"defaultFunding", funding}};
        const std::string core =
            id(insert(schema::table::CourseFolder, {{"course", id(courseId)}, {"name", "'Core'"}, {"sequence", "1"}}));
        fixture.courseTemplate = insert(schema::table::CourseTemplate, {{"course", id(courseId)}, {"name", "'Plan'"}});
        for (const std::string& code : codes) {
            fixture.modules.push_back(module(code, code));
            insert(schema::table::CourseTemplateHasModule,
                   {{"courseTemplate", id(fixture.courseTemplate)},
                    {"courseFolder", core},
                    {"module", id(fixture.modules.back())},
                    {"scheduledHours", "5"}});
        }
        return fixture;
    }
    // An enrolment of the course dated by its day of January 2001, with the run's defaults.
    int runEnrolment(const RunFixture& fixture, const std::string& identifier, const std::string& surname, int day)
    {
        Columns columns = fixture.defaults;
        columns.emplace_back("enrolmentDate", "'2001-01-0" + std::to_string(day) + "'");
        return enrolmentOf(identifier, surname, std::move(columns));
    }
    // The module enrolments the run made, by enrolment: "enrolment:count".
    Lines madeByEnrolment()
    {
        return rows("select [enrolment], count(*) from [ModuleEnrolment] group by [enrolment] order by [enrolment]");
    }
};

// A stop of the run, by the lightbox's "Cancel" or by closing the lightbox, once the first
// enrolment has its rows: no error page, the page refreshed, every enrolment done before the stop
// holding all the template's modules and the one in hand none.
TEST_P(RunServer, AStoppedRunKeepsTheEnrolmentsDoneBeforeIt)
{
    const RunFixture fixture = runFixture({"A1", "B1", "C1"});
    const int count = 400;
    Columns columns = fixture.defaults;
    columns.insert(columns.end(),
                   {{"course", id(courseId)},
                    {"student", id(student("S1", "Same", "Ann"))},
                    {"status", item(schema::item::EnrolmentStatus_enrolled)},
                    {"uuid", "{text}"},
                    {"enrolmentDate", "{day}"}});
    bulkInsert(schema::table::Enrolment, count, columns);
    Page& page = showPage([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    for (const std::string way : {"Cancel", "closed"}) {
        SCOPED_TRACE(way);
        other("delete from [ModuleEnrolment]");
        page.refresh();
        pump();
        page.addFromTemplate(var::Identity::create(fixture.courseTemplate));
        for (int i = 0; i < 600 && single("select count(*) from [ModuleEnrolment]") == "0"; ++i) {
            pump();
            process.loop().wait(5);
        }
        ASSERT_NE(controller()->lightbox(), nullptr);
        if (way == "Cancel") {
            qv::Link* cancel = shelltest::findLink(window()->pageManager()->lightbox(), "Cancel");
            ASSERT_NE(cancel, nullptr) << ::testing::PrintToString(
                shelltest::textLines(window()->pageManager()->lightbox()));
            cancel->action().call(cancel);
        } else {
            bool allow = true;
            controller()->lightbox()->mayClose(allow);
            EXPECT_FALSE(allow);
        }
        waitForTheLightboxToClose();
        EXPECT_EQ(fore(), &page) << ::testing::PrintToString(document());
        const int rowsMade = std::stoi(single("select count(*) from [ModuleEnrolment]"));
        const int enrolmentsDone = std::stoi(single("select count(distinct [enrolment]) from [ModuleEnrolment]"));
        EXPECT_GT(enrolmentsDone, 0);
        EXPECT_LT(enrolmentsDone, count);
        EXPECT_EQ(rowsMade, 3 * enrolmentsDone);
        // The page was written again with what the run made.
        int dotted = 0;
        for (const std::string& row : viewtest::gridRows(page.grid.grid()))
            dotted += row.size() > 6 && row.compare(row.size() - 6, 6, "|.|.|.") == 0 ? 1 : 0;
        EXPECT_EQ(dotted, enrolmentsDone);
    }
}

// A failure at the third enrolment's last module: the first two keep their module enrolments, the
// third has none (its transaction rolled back), the fourth is never reached; the error shows on
// its page and the lightbox is gone.
TEST_P(RunServer, AFailureKeepsTheEnrolmentsBeforeItAndShowsTheError)
{
    const RunFixture fixture = runFixture({"A1", "B1", "C1"});
    std::vector<int> enrolments;
    for (int day = 1; day <= 4; ++day)
        enrolments.push_back(runEnrolment(fixture, "S" + std::to_string(day), "Student" + std::to_string(day), day));
    // The server refuses the third enrolment's last module.
    other("alter table [ModuleEnrolment] add constraint [RefusedInTest] check (not ([enrolment] = " +
          id(enrolments[2]) + " and [module] = " + id(fixture.modules[2]) + "))");
    Page& page = showPage([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    runTemplate(page, fixture.courseTemplate);
    EXPECT_EQ(madeByEnrolment(), (Lines{id(enrolments[0]) + "|3", id(enrolments[1]) + "|3"}));
    EXPECT_NE(dynamic_cast<qv::Error*>(fore()), nullptr) << ::testing::PrintToString(document());
    // The page under the error was not written again: its cells are still empty.
    for (const std::string& row : viewtest::gridRows(page.grid.grid()))
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

// The run's progress: "Students..." counting "Student" items named surname first, and under each
// student "Adding..." counting its "Module" items.
TEST_P(RunServer, TheProgressCountsStudentsAndTheirModules)
{
    const RunFixture fixture = runFixture({"A1", "B1"});
    runEnrolment(fixture, "S1", "Able", 1);
    runEnrolment(fixture, "S2", "Baker", 2);
    Page& page = showPage([&](Page& p) { ASSERT_TRUE(p.search.course.loadReferred(courseId)); });
    com::Retained<AnalyseEnrolmentGridLightbox> box;
    box.adopt(new AnalyseEnrolmentGridLightbox(page, var::Identity::create(fixture.courseTemplate)));
    com::Retained<AnalyseEnrolmentGridThread> run;
    run.adopt(new AnalyseEnrolmentGridThread(*box, nullptr, page, var::Identity::create(fixture.courseTemplate),
                                             Application::singleton()->queryCommand()));
    processtest::Worker* worker =
        com::autorelease(new processtest::Worker([&](com::Progress* progress) { run->run(progress); }));
    querytest::StepDisplay* display = com::autorelease(new querytest::StepDisplay());
    worker->setProgress(display->rootProgress());
    worker->threadStart();
    ASSERT_TRUE(processtest::pumpUntil(
        process, [&] { return worker->finished.load(); }, 60000));
    EXPECT_EQ(worker->trace_, "");
    EXPECT_EQ(
        display->captions,
        (std::vector<std::string>{"Students... [Student 0/2]", "Able, Ann [Student 1/2]", "Adding... [Module 0/2]",
                                  "Adding... [Module 1/2]", "Adding... [Module 2/2]", "Baker, Ann [Student 2/2]",
                                  "Adding... [Module 0/2]", "Adding... [Module 1/2]", "Adding... [Module 2/2]"}));
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment]"), "4");
}

ODBC_ON_BOTH_SERVERS(RunServer);
ODBC_ON_BOTH_SERVERS(GridServer);

}  // namespace enrolmentgridtest
