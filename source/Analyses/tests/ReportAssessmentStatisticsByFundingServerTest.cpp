// The assessment statistics by funding on MariaDB and PostgreSQL, read back by python3's xlrd:
// one fixture of module enrolments against the workbook's rows with assessors and without (the
// ascending order of the combinations, "W" for a withdrawn one, a row without assessor first, two
// namesakes each their own row, tallies of module enrolments); the empty period; the sheet's name
// cut to what a sheet holds; the page printing and showing its form again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/AnalysesPages.h"
#include "Analyses/ReportAssessmentStatisticsByFundingPage.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

using namespace analysestest;

namespace byfundingtest {

// The sheet's name, then a line a row, the bold texts marked, the rich cells' runs as they lie.
const char* const sheetRows = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
sheet = book.sheet_by_index(0)
print('sheet:' + sheet.name)
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        value = cell_value(cell) or ''
        runs = sheet.rich_text_runlist_map.get((r, c))
        if runs:
            base = book.font_list[book.xf_list[cell.xf_index].font_index].bold
            value = 'rich:' + str(base) + ',' + ','.join(str(book.font_list[f].bold) + '@' + str(at) for at, f in runs) + ':' + value
        elif book.font_list[book.xf_list[cell.xf_index].font_index].bold and value:
            value = 'bold:' + value
        cells.append(value)
    print('|'.join(cells).rstrip('|'))
print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

// Assessments are built as a chain: fundingType gives a type, fundingOf ties it to an enrolment,
// and assessed adds a module enrolment paid from that funding. workbook then runs the report over
// a fixed period and returns its lines.
class ByFundingServer : public AnalysesServerTest {
protected:
    // The year is fixed at 2019, so the dates given to assessed have to lie in that year to count.
    static com::Clock day(int month, int date)
    {
        com::Calendar calendar;
        calendar.setYear(2019);
        calendar.setMonth(month);
        calendar.setDay(date);
        return com::Clock(calendar);
    }
    Lines workbook(bool exportAssessor)
    {
        // The period is October 2019 with both ends included: the test below has assessments on
        // the 1st and the 31st counted and one on 1 November left out.
        const file::Path written = ReportAssessmentStatisticsByFundingThread::writeReport(
            com::ProgressBlackHole::progress(), day(10, 1), day(10, 31), exportAssessor);
        // The file keeps the full title, although the sheet's name inside it is cut.
        EXPECT_NE(std::string(written.cString()).find("/Assessment Statistics by Funding.xls"), std::string::npos);
        return linesOf(
            spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + sheetRows, written.cString()));
    }
    int fundingType(const std::string& code, const std::string& contract)
    {
        // The running number keeps the names of the types apart. The sheet shows the code and the
        // contract, not this name.
        return insert(schema::table::FundingType,
                      {{"code", text(code)},
                       {"purchasingContract", text(contract)},
                       {"name", text("Type " + std::to_string(++_types))}});
    }
    int fundingOf(int ofEnrolment, int type)
    {
        return insert(schema::table::Funding, {{"enrolment", id(ofEnrolment)}, {"type", id(type)}});
    }
    // An assessor of 0 means none: the column is then left out of the insert. The default end date
    // lies inside the period, so a call gives a date only to try its edges.
    void assessed(int ofEnrolment, int funding, const framework::ModelOfChoiceItem* status, int mark, int assessor,
                  const std::string& end = "2019-10-10")
    {
        Columns columns{{"funding", id(funding)}, {"mark", id(mark)}, {"actualEndDate", text(end)}};
        if (assessor != 0)
            columns.emplace_back("assessor", id(assessor));
        moduleEnrolment(ofEnrolment, status, std::move(columns));
    }
    // GoogleTest makes a new fixture object for each test, so the numbering starts at "Type 1"
    // every time.
    int _types = 0;
};

// The lines above the headings, shared by the expectations. The sheet's name stops at 31
// characters, the most an .xls sheet name can have, which drops the final "g".
const char* const Top[] = {"sheet:Assessment Statistics by Fundin", "bold:s:Assessment Statistics by Funding",
                           "s:As at 20/11/2019", ""};

TEST_P(ByFundingServer, ACombinationARowInAscendingOrder)
{
    using namespace schema::item;
    const int bsb = course("BSB1", "Business"), chc = course("CHC3", "Care");
    const int pat = student("S1", "Young", "Pat");
    const int business = enrolment(EnrolmentStatus_training, {{"student", id(pat)}, {"course", id(bsb)}});
    const int care = enrolment(EnrolmentStatus_training, {{"student", id(pat)}, {"course", id(chc)}});
    // B2 is created before A1, yet A1 heads the expected rows, so the order cannot come from the
    // ids.
    const int b2 = fundingOf(business, fundingType("B2", "K1")), a1 = fundingOf(care, fundingType("A1", "K2"));
    const int pass = insert(schema::table::Mark, {{"code", "'C'"}, {"name", "'Competent'"}});
    // Two trainers with the same name but different ids, to show that assessors are told apart by
    // record and not by name.
    const int smith = trainer("Smith", "John"), namesake = trainer("Smith", "John"), adams = trainer("Adams", "Jo");
    // These four share funding, course and mark: two by `smith`, one by `namesake`, one by nobody.
    // Without assessors they are one row of 4, with them three rows of 2, 1 and 1.
    assessed(business, b2, ModuleEnrolmentStatus_assessed, pass, smith);
    assessed(business, b2, ModuleEnrolmentStatus_assessed, pass, smith, "2019-10-01");
    assessed(business, b2, ModuleEnrolmentStatus_assessed, pass, namesake, "2019-10-31");
    assessed(business, b2, ModuleEnrolmentStatus_assessed, pass, 0);
    // Carries the same mark as the others but reads "W", so it forms a combination of its own.
    assessed(business, b2, ModuleEnrolmentStatus_withdrawn, pass, adams);
    assessed(care, a1, ModuleEnrolmentStatus_assessed, pass, adams);
    // Outside the period or not assessed.
    assessed(care, a1, ModuleEnrolmentStatus_assessed, pass, adams, "2019-11-01");
    // In the period by its default date, so it is the status alone that keeps it out.
    assessed(care, a1, ModuleEnrolmentStatus_training, pass, adams);

    // The tallies 1, 4 and 1 add up to the six module enrolments that count out of the eight made.
    Lines plain(std::begin(Top), std::end(Top));
    plain.insert(plain.end(),
                 {"bold:s:Funding|bold:s:Contract|bold:s:Course|bold:s:Concession|bold:s:Mark|bold:s:Tally",
                  "s:A1|s:K2|s:CHC3|s:v|s:C|n:1", "s:B2|s:K1|s:BSB1|s:v|s:C|n:4", "s:B2|s:K1|s:BSB1|s:v|s:W|n:1",
                  "widths:10,10,10,10,10,10"});
    EXPECT_EQ(workbook(false), plain);

    // "rich:1,0@5" is a cell whose font is bold, with a run that is not bold from character 5 on:
    // the surname "Adams" or "Smith" is bold and the given name plain. The assessor's column also
    // adds the width of 20.
    Lines withAssessors(std::begin(Top), std::end(Top));
    withAssessors.insert(
        withAssessors.end(),
        {"bold:s:Funding|bold:s:Contract|bold:s:Course|bold:s:Concession|bold:s:Mark|bold:s:Assessor|bold:s:Tally",
         "s:A1|s:K2|s:CHC3|s:v|s:C|rich:1,0@5:s:Adams Jo|n:1", "s:B2|s:K1|s:BSB1|s:v|s:C||n:1",
         "s:B2|s:K1|s:BSB1|s:v|s:C|rich:1,0@5:s:Smith John|n:2", "s:B2|s:K1|s:BSB1|s:v|s:C|rich:1,0@5:s:Smith John|n:1",
         "s:B2|s:K1|s:BSB1|s:v|s:W|rich:1,0@5:s:Adams Jo|n:1", "widths:10,10,10,10,10,20,10"});
    EXPECT_EQ(workbook(true), withAssessors);
}

TEST_P(ByFundingServer, AnEmptyPeriodGivesTheHeadingsAlone)
{
    // Nothing is inserted, so no row follows the headings, but the column widths are still set.
    Lines expected(std::begin(Top), std::end(Top));
    expected.insert(expected.end(),
                    {"bold:s:Funding|bold:s:Contract|bold:s:Course|bold:s:Concession|bold:s:Mark|bold:s:Tally",
                     "widths:10,10,10,10,10,10"});
    EXPECT_EQ(workbook(false), expected);
}

TEST_P(ByFundingServer, ThePagePrintsAndShowsItsFormAgain)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Held for the whole test, since the page is still asked about after its run.
    com::Retained<ReportAssessmentStatisticsByFundingPage> page = ReportAssessmentStatisticsByFundingPage::create();
    show(page);
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Assessment Statistics by Funding", "[Print]"}));
    page->print();
    pump();
    // The workbook is written on a thread, so the opener can be asked only after the wait; the
    // events are pumped on both sides of it.
    waitForThread();
    pump();
    EXPECT_NE(opener.opened(true).find("/Assessment Statistics by Funding.xls"), std::string::npos) << opener.opened();
    // The same page is in front, no longer running and with its menu as before, so it can print
    // again.
    EXPECT_EQ(fore(), page.get());
    EXPECT_FALSE(page->running());
    EXPECT_EQ(menuLines(), (Lines{"[Home]", "Assessment Statistics by Funding", "[Print]"}));
}

// Instantiates the suite; without it the TEST_P bodies above would not run.
ODBC_ON_BOTH_SERVERS(ByFundingServer);

}  // namespace byfundingtest
