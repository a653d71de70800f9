// The tuition fee summary on MariaDB and PostgreSQL, read back by python3's xlrd: the standard
// layout a line an invoice with the student's postal address, money cells and the names' runs;
// the compact layout's merge of two courses of one student, day and rate; last year's bounds on 1
// January and this year's open end; a fee beyond a money cell refused by name and day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/AnalysesPages.h"
#include "Analyses/ReportTuitionFeeSummaryPage.h"
#include "AnalysesTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "core/comException.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace tuitiontest {

// The money cells' format beside their value, and the runs of the rich cells.
const char* const moneyAndRuns = R"(
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        form = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
        if cell.ctype == xlrd.XL_CELL_NUMBER and '$' in form:
            print('money:%d,%d:%s' % (r, c, form))
)";

class TuitionServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // Today is 1 January 2021.
        com::pinLocalNow(com::Clock(dayOf(2021, 1, 1)).value() + 10 * com::Clock::Hour);
        fundingType = insert(schema::table::FundingType, {{"name", "'Skills First'"}});
        bsb = course("BSB1", "Business");
        chc = course("CHC3", "Childcare");
    }
    void TearDown() override
    {
        privateHome.setMachineValue("Tuition Fee Summary Compact", 0u);
        AnalysesServerTest::TearDown();
    }
    // A student of the names with a postal address in Victoria, unless told otherwise.
    int payer(const std::string& identifier, const std::string& surname, bool postal = true)
    {
        Columns person{{"surname", text(surname)}, {"givenName", "'Pat'"}, {"middleNames", "'Lee'"}};
        if (postal)
            person.insert(person.end(),
                          {{"postalAddress1", "'1 Main St'"},
                           {"postalAddress2", "'Unit 2'"},
                           {"postalSuburb", "'Carlton'"},
                           {"postalState", "2"},
                           {"postalPostcode", "'3053'"}});
        const int made = insert(schema::table::Person, person);
        return insert(schema::table::Student, {{"person", id(made)}, {"identifier", text(identifier)}});
    }
    int enrolmentOf(int ofStudent, int ofCourse)
    {
        const int made =
            enrolment(schema::item::EnrolmentStatus_training,
                      {{"course", id(ofCourse)}, {"student", id(ofStudent)}, {"defaultConcessionType", "'Z'"}});
        const int paid = insert(schema::table::Funding, {{"enrolment", id(made)}, {"type", id(fundingType)}});
        other("update [Enrolment] set [defaultFunding] = " + id(paid) + " where [_identity] = " + id(made));
        return made;
    }
    // An invoice event of the enrolment on the day, its hours and rate in cents.
    void invoice(int ofEnrolment, const char* day, int hours, int rate,
                 const framework::ModelOfChoiceItem* type = schema::item::EventType_invoice)
    {
        const int event =
            insert(schema::table::Event, {{"enrolment", id(ofEnrolment)}, {"date", text(day)}, {"type", item(type)}});
        insert(schema::table::Invoice,
               {{"event", id(event)}, {"tuitionFeeHours", id(hours)}, {"tuitionFeeRate", id(rate)}});
    }
    // The data rows of the workbook (after the title, the empty row and the headings).
    Lines lines(bool lastYear, std::string* rest = nullptr)
    {
        const file::Path written =
            ReportTuitionFeeSummaryThread::writeWorkbook(com::ProgressBlackHole::progress(), lastYear);
        const std::string read =
            spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                        moneyAndRuns + spreadsheettest::xlrdFirstSheetRuns,
                                    written.cString());
        if (rest != nullptr)
            *rest = read;
        Lines all = linesOf(read), rows;
        for (std::size_t at = 4; at < all.size(); ++at)
            if (all[at].rfind("money:", 0) != 0 && all[at].rfind("runs:", 0) != 0)
                rows.push_back(all[at]);
        return rows;
    }

    int fundingType = 0, bsb = 0, chc = 0;
};

// The standard layout: a line an invoice, even two of one student on one day, each with its own
// hours, rate and fee as money cells; the postal address, or empty texts and no state without
// one; the names one cell, the surname in the second run's font. Last year's summary on 1 January
// 2021 holds 2020 and leaves out today's; this year's has no end, holding next December's.
TEST_P(TuitionServer, TheStandardLayoutHasALineAnInvoice)
{
    const int pat = payer("S1", "Young"), kim = payer("S2", "Brown", false);
    const int business = enrolmentOf(pat, bsb), care = enrolmentOf(kim, chc);
    invoice(business, "2020-03-02", 10, 1250);
    invoice(business, "2020-03-02", 4, 1000);
    invoice(care, "2020-12-31", 2, 500);
    invoice(care, "2019-12-31", 3, 500);
    invoice(care, "2021-01-01", 5, 500);
    invoice(care, "2022-12-06", 6, 500);
    // Not an invoice: left out.
    invoice(care, "2020-06-01", 9, 500, schema::item::EventType_contact);

    std::string read;
    EXPECT_EQ(
        lines(true, &read),
        (Lines{"date:2020-03-02|s:S1|bold:s:Young, Pat Lee|s:1 Main St|s:Unit 2|s:Carlton|s:VIC|s:3053|s:BSB1|s:"
               "Business|s:Skills First|s:Z|n:4|n:10|n:40",
               "date:2020-03-02|s:S1|bold:s:Young, Pat Lee|s:1 Main St|s:Unit 2|s:Carlton|s:VIC|s:3053|s:BSB1|s:"
               "Business|s:Skills First|s:Z|n:10|n:12.5|n:125",
               "date:2020-12-31|s:S2|bold:s:Brown, Pat Lee||||||s:CHC3|s:Childcare|s:Skills First|s:Z|n:2|n:5|n:10"}))
        << read;
    EXPECT_NE(read.find("money:3,13:$#,##0.00;[Red]-$#,##0.00"), std::string::npos) << read;
    EXPECT_NE(read.find("money:3,14:$#,##0.00;[Red]-$#,##0.00"), std::string::npos) << read;
    EXPECT_NE(read.find("runs:Young*/, Pat Lee"), std::string::npos) << read;
    const Lines thisYear = lines(false);
    ASSERT_EQ(thisYear.size(), 2u) << ::testing::PrintToString(thisYear);
    EXPECT_EQ(thisYear[0].rfind("date:2021-01-01|s:S2|", 0), 0u) << thisYear[0];
    EXPECT_EQ(thisYear[1].rfind("date:2022-12-06|s:S2|", 0), 0u) << thisYear[1];
}

// The compact layout: two courses of one student, day and rate on one line, their hours summed and
// the fee on the sum; a third on a new line, its second course empty; another rate a line of its
// own.
TEST_P(TuitionServer, TheCompactLayoutPutsTwoCoursesOnALine)
{
    privateHome.setMachineValue("Tuition Fee Summary Compact", 1u);
    const int pat = payer("S1", "Young");
    const int business = enrolmentOf(pat, bsb), care = enrolmentOf(pat, chc);
    const int third = enrolmentOf(pat, course("DIP5", "Diploma"));
    invoice(business, "2020-03-02", 10, 1000);
    invoice(care, "2020-03-02", 5, 1000);
    invoice(third, "2020-03-02", 2, 1000);
    invoice(care, "2020-03-02", 1, 2000);
    std::string read;
    EXPECT_EQ(lines(true, &read),
              (Lines{"date:2020-03-02|s:S1|bold:s:Young, Pat Lee|s:BSB1|s:Business|s:CHC3|s:Childcare|n:15|n:10|n:150",
                     "date:2020-03-02|s:S1|bold:s:Young, Pat Lee|s:DIP5|s:Diploma|||n:2|n:10|n:20",
                     "date:2020-03-02|s:S1|bold:s:Young, Pat Lee|s:CHC3|s:Childcare|||n:1|n:20|n:20"}))
        << read;
    EXPECT_NE(read.find("bold:s:Code|bold:s:Course|bold:s:Code|bold:s:Course|bold:s:Scheduled Hours"),
              std::string::npos)
        << read;
}

// Hours times rate beyond a money cell: the run fails naming the student and the day, and writes
// no wrong fee.
TEST_P(TuitionServer, AFeeBeyondAMoneyCellFails)
{
    invoice(enrolmentOf(payer("S1", "Young"), bsb), "2020-03-02", 9999, 300000);
    try {
        lines(true);
        ADD_FAILURE() << "no failure";
    } catch (const com::Exception& failure) {
        const std::string text = failure.traceText().text();
        EXPECT_NE(text.find("The tuition fee is more than a money cell holds"), std::string::npos) << text;
        EXPECT_NE(text.find("Young, Pat Lee"), std::string::npos) << text;
        EXPECT_NE(text.find("02/03/2020"), std::string::npos) << text;
    }
}

// The page of this year runs at once and hands the workbook on; "Cancel" ends a run at its next row.
TEST_P(TuitionServer, ThePageRunsAndCancels)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    com::Retained<ReportTuitionFeeSummaryPage> page = ReportTuitionFeeSummaryPage::createForYear(2021);
    EXPECT_FALSE(page->lastYear());
    EXPECT_TRUE(ReportTuitionFeeSummaryPage::createForYear(2020)->lastYear());
    show(page);
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Tuition Fee Summary.xls"), std::string::npos) << opener.opened();

    // Many invoice events of one enrolment this year, each with its invoice.
    const int paid = enrolmentOf(payer("S1", "Young"), bsb);
    bulkInsert(schema::table::Event, 50000,
               {{"enrolment", id(paid)}, {"date", "'2021-02-01'"}, {"type", item(schema::item::EventType_invoice)}});
    bulkInsert(schema::table::Invoice, 50000, {{"event", "{n}"}, {"tuitionFeeHours", "1"}, {"tuitionFeeRate", "100"}});
    expectCancelled(ReportTuitionFeeSummaryPage::create(false), opener);
}

ODBC_ON_BOTH_SERVERS(TuitionServer);

}  // namespace tuitiontest
