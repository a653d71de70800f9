// The ASQA electronic records export on MariaDB and PostgreSQL, read back by python3's xlrd: the
// organisation's rows and the 27 headings; an enrolment's module enrolments a row each (none: one
// row with the unit's cells empty), the proposed dates standing in, the outcome of an assessed unit
// and the caption of another, the funding codes; the award of each status and level; the rows'
// order; more rows than a sheet holds continuing on a second sheet; the refusal without the right
// to view students.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analyses/ReportASQAElectronicRecordsExportPage.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "odbc/odbcAnswers.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace recordstest {

// Seeds a small training organisation's records, runs the export's writeWorkbook on them and
// compares the sheet, read back as text lines, with literal rows. The fixture's helpers build from
// the bottom up: learner and levelled give the ids that enrolledIn joins, and awarded hangs an
// event and its parchment on the enrolment. Cells are joined by "|" and carry a type mark ("s:",
// "date:") with "bold:" before it, so formats are checked along with values. The bulk test reads
// its two sheets with a script of its own, and the page test seeds nothing.
const std::string Headings =
    "bold:s:Student|bold:s:Email|bold:s:Postal Address 1|bold:s:Postal Address 2|bold:s:Postal Suburb|bold:s:Postal "
    "Country|bold:s:DOB|bold:s:Student ID|bold:s:USI|bold:s:Qualification Code|bold:s:Qualification "
    "Name|bold:s:Enrolment Date|bold:s:Commencement Date|bold:s:Completion Date|bold:s:Status|bold:s:Activity Start "
    "Date|bold:s:Activity End Date|bold:s:Unit of Competency Code|bold:s:Unit of Competency Name|bold:s:Outcome|bold:s:"
    "Outcome (National)|bold:s:Funding Source|bold:s:Report To|bold:s:VET in Schools|bold:s:Award Type|bold:s:Award "
    "Date|bold:s:Award Number";

// Each helper returns the id of the row that later helpers refer to, so the calls have to run in
// the order student and course, enrolment, award.
class RecordsServer : public AnalysesServerTest {
protected:
    // A student of the identifier with a postal address in Western Australia and a USI.
    int learner(const char* identifier)
    {
        // The name parts and the address reach the sheet combined: S1 reads "Surname S1, Pat Lee",
        // and suburb, postcode and state read "PERTH 6000 WA" in one cell.
        const int person = insert(schema::table::Person,
                                  {{"surname", text(std::string("Surname ") + identifier)},
                                   {"givenName", "'Pat'"},
                                   {"middleNames", "'Lee'"},
                                   {"email", "'pat@example.com'"},
                                   {"dob", "'2000-05-06'"},
                                   {"postalAddress1", "'PO Box 1'"},
                                   {"postalAddress2", "''"},
                                   {"postalSuburb", "'PERTH'"},
                                   {"postalState", "5"},
                                   {"postalPostcode", "'6000'"},
                                   {"postalCountry", "'1101'"}});
        const int made = insert(schema::table::Student, {{"person", id(person)}, {"identifier", text(identifier)}});
        insert(schema::table::UniqueStudentIdentifier,
               {{"student", id(made)}, {"usi", text(std::string("USI") + identifier)}});
        // The student's id, not the person's, because enrolments refer to the student.
        return made;
    }
    // The level decides the award type expected further down: a completed enrolment gives a
    // statement of attainment under "991" and a certificate under "511".
    int levelled(const char* code, const char* level)
    {
        return insert(schema::table::Course,
                      {{"identifier", text(code)},
                       {"name", text(std::string("Course ") + code)},
                       {"levelOfEducation", text(level)}});
    }
    int enrolledIn(int student, int course, const framework::ModelOfChoiceItem* status, const char* on, int reportTo)
    {
        // One day serves as enrolment and commencement date, and the completion date is fixed
        // whatever the status, so even a cancelled enrolment carries 2020-12-15.
        Columns columns{{"student", id(student)},           {"course", id(course)},
                        {"enrolmentDate", text(on)},        {"commencementDate", text(on)},
                        {"completionDate", "'2020-12-15'"}, {"vetInSchools", "0"}};
        columns.emplace_back("reportTo", id(reportTo));
        const int made = enrolment(status, columns);
        return made;
    }
    // An award event of the enrolment on the day with its parchment's number.
    void awarded(int enrolment_, const framework::ModelOfChoiceItem* type, framework::ModelOfTable* parchment,
                 const char* day, const char* number)
    {
        // The number lies in the parchment's own table and reaches the enrolment only through the
        // event, so the event has to be inserted first for its id.
        const int event =
            insert(schema::table::Event, {{"enrolment", id(enrolment_)}, {"date", text(day)}, {"type", item(type)}});
        insert(parchment, {{"event", id(event)}, {"number", text(number)}});
    }
    Lines workbook(bool participation)
    {
        file::Path written;
        try {
            written = ReportASQAElectronicRecordsExportThread::writeWorkbook(com::ProgressBlackHole::progress(),
                                                                             participation);
        } catch (const com::Exception& failure) {
            // A failed export is reported with its trace and gives no lines, which the size
            // assertion in the calling test then stops on.
            ADD_FAILURE() << failure.traceText().text();
            return {};
        }
        // The path goes to python as the script's input. The three pieces of script print the
        // sheet's name and rows first and the column widths as the last line.
        return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                                   spreadsheettest::xlrdFirstSheetRows +
                                                   spreadsheettest::xlrdFirstSheetWidths,
                                               written.cString()));
    }
    // The last `count` cells of the row, "|"-joined.
    static std::string lastCells(const std::string& row, int count)
    {
        // Steps back one separator per cell: for "a|b|c" and 2, `at` goes 5, 3, 1 and the result
        // is "b|c". Empty cells count too. A row with too few separators comes back whole, and the
        // test for 0 keeps `at - 1` from wrapping round.
        std::size_t at = row.size();
        for (int i = 0; i < count && at != std::string::npos; ++i)
            at = at == 0 ? std::string::npos : row.rfind('|', at - 1);
        return at == std::string::npos ? row : row.substr(at + 1);
    }
};

TEST_P(RecordsServer, TheRowsOfEnrolmentsAndTheirUnits)
{
    using namespace schema::item;
    // Fills the "RTO Name" and "RTO Number" lines above the headings.
    insert(schema::table::TrainingOrganisation, {{"name", "'Walk Training'"}, {"identifier", "'90001'"}});
    // State 2 is what the "Report To" cell shows as "Vic".
    const int victoria = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}});
    const int statement = levelled("C1", "991");
    const int participation = levelled("C2", "912");
    const int none = levelled("C3", "999");
    const int certificate = levelled("C4", "511");

    const int first = learner("S1");
    const int units = enrolledIn(first, statement, EnrolmentStatus_completedSuccessfully, "2020-01-01", victoria);
    // Two statements for one enrolment: the rows below expect only the later one, 2020-07-01 with
    // SOA-2.
    awarded(units, EventType_statementOfAttainment, schema::table::StatementOfAttainment, "2020-05-01", "SOA-1");
    awarded(units, EventType_statementOfAttainment, schema::table::StatementOfAttainment, "2020-07-01", "SOA-2");
    // The name goes to the "Outcome" cell and "20" to "Outcome (National)", but only for the
    // assessed unit. The others show their status and an empty national outcome.
    const int competent = insert(schema::table::Mark, {{"name", "'Competent'"}, {"outcome", "'20'"}});
    // The codes are joined national first: this type reads "11", the next one "11 / S1".
    const int nationalOnly =
        insert(schema::table::FundingType, {{"name", "'A'"}, {"code", "''"}, {"codeNational", "'11'"}});
    const int both = insert(schema::table::FundingType, {{"name", "'B'"}, {"code", "'S1'"}, {"codeNational", "'11'"}});
    const int paidNational = insert(schema::table::Funding, {{"enrolment", id(units)}, {"type", id(nationalOnly)}});
    const int paidBoth = insert(schema::table::Funding, {{"enrolment", id(units)}, {"type", id(both)}});
    // A funding type without codes gives an empty cell.
    const int uncoded = insert(schema::table::FundingType, {{"name", "'C'"}, {"code", "''"}, {"codeNational", "''"}});
    const int paidUncoded = insert(schema::table::Funding, {{"enrolment", id(units)}, {"type", id(uncoded)}});
    // Enrols in `units` alone, the first enrolment of S1, with a module of its own for each code.
    const auto unit = [&](const char* code, const framework::ModelOfChoiceItem* status, Columns columns) {
        const int made =
            insert(schema::table::Module, {{"identifier", text(code)}, {"name", text(std::string("Unit ") + code)}});
        columns.emplace_back("module", id(made));
        const int enrolled = moduleEnrolment(units, status, columns);
        // Dates the caller left out are set to null explicitly, so that a missing actual date
        // really is missing and the proposed one has to stand in.
        for (const char* date : {"actualStartDate", "actualEndDate", "proposedStartDate", "proposedEndDate"}) {
            bool given = false;
            for (const auto& column : columns)
                given = given || column.first == date;
            if (!given)
                other("update [ModuleEnrolment] set [" + std::string(date) +
                      "] = null where [_identity] = " + id(enrolled));
        }
    };
    // Inserted before A1 yet expected after it, so the order has to come from the unit's code and
    // not from the order of insertion.
    unit("B2", ModuleEnrolmentStatus_assessed,
         {{"mark", id(competent)},
          {"actualStartDate", "'2020-02-01'"},
          {"actualEndDate", "'2020-03-01'"},
          {"funding", id(paidNational)}});
    // Only proposed dates, so both activity cells take them: 2020-01-10 and 2020-06-30.
    unit("A1", ModuleEnrolmentStatus_training,
         {{"proposedStartDate", "'2020-01-10'"}, {"proposedEndDate", "'2020-06-30'"}, {"funding", id(paidBoth)}});
    // Start and end fall back separately: the actual start 2020-01-05 wins over the proposed
    // 2020-01-02, while the missing actual end gives way to the proposed 2020-12-01.
    unit("C3", ModuleEnrolmentStatus_withdrawn,
         {{"actualStartDate", "'2020-01-05'"},
          {"proposedStartDate", "'2020-01-02'"},
          {"proposedEndDate", "'2020-12-01'"},
          {"funding", id(paidUncoded)}});
    // No units are added to this enrolment, so it gives one row. Its statement of participation
    // shows only when the export is run with `true`.
    const int later = enrolledIn(first, participation, EnrolmentStatus_completedSuccessfully, "2020-02-01", victoria);
    awarded(later, EventType_statementOfParticipation, schema::table::StatementOfParticipation, "2020-08-01", "SOP-1");
    // A body of no state reads as the type's name.
    const int stateless = insert(schema::table::ReportTo, {{"state", "0"}, {"identifier", "'00001'"}});
    // S0 is created after S1 but expected first, which again tells the sheet's order from that of
    // insertion.
    enrolledIn(learner("S0"), none, EnrolmentStatus_cancelled, "2020-03-01", stateless);
    enrolledIn(learner("S2"), statement, EnrolmentStatus_completedSuccessfully, "2020-03-01", victoria);
    // S3, S4 and S5 share one course and differ in status, which alone changes the award type:
    // empty while enrolled, a certificate when completed, a statement of attainment when
    // cancelled.
    enrolledIn(learner("S3"), certificate, EnrolmentStatus_enrolled, "2020-03-01", victoria);
    const int certified =
        enrolledIn(learner("S4"), certificate, EnrolmentStatus_completedSuccessfully, "2020-03-01", victoria);
    awarded(certified, EventType_certificate, schema::table::Certificate, "2020-09-01", "CERT-9");
    enrolledIn(learner("S5"), certificate, EnrolmentStatus_cancelled, "2020-03-01", victoria);

    const Lines read = workbook(false);
    // Five lines up to the empty one, then ten made of the headings and nine rows, then the
    // widths. The nine are one for S0, three units and one later enrolment for S1, and one each
    // for S2 to S5.
    ASSERT_EQ(read.size(), 5u + 10 + 1) << ::testing::PrintToString(read);
    EXPECT_EQ(Lines(read.begin(), read.begin() + 6),
              (Lines{"sheet:ASQA Electronic Records", "bold:s:ASQA Electronic Records",
                     "bold:s:RTO Name|s:Walk Training", "bold:s:RTO Number|s:90001", "", Headings}))
        << ::testing::PrintToString(read);
    // One width for each of the 27 columns; the two of 40 are the qualification's and the unit's
    // names.
    EXPECT_EQ(read.back(), "widths:20,20,20,20,20,20,10,10,10,10,40,10,10,10,10,10,10,10,40,20,10,10,10,10,20,10,20");
    const std::string student = "s:Surname S1, Pat Lee|s:pat@example.com|s:PO Box 1|s:|s:PERTH 6000 WA|s:Australia|"
                                "date:2000-05-06|s:S1|s:USIS1|";
    const std::string units_ =
        "s:C1|s:Course C1|date:2020-01-01|date:2020-01-01|date:2020-12-15|s:Completed Successfully|";
    const std::string award = "|s:Vic|s:No|s:Statement of Attainment|date:2020-07-01|s:SOA-2";
    // S0 first; then S1's units in code order with the proposed dates standing in, its later
    // enrolment's single row, and the others' awards.
    EXPECT_EQ(lastCells(read[6], 5), "s:<AvetmissState>|s:No|s:Not Applicable||s:") << read[6];
    EXPECT_EQ(read[7],
              student + units_ + "date:2020-01-10|date:2020-06-30|s:A1|s:Unit A1|s:Training|s:|s:11 / S1" + award);
    EXPECT_EQ(read[8],
              student + units_ + "date:2020-02-01|date:2020-03-01|s:B2|s:Unit B2|s:Competent|s:20|s:11" + award);
    EXPECT_EQ(read[9], student + units_ + "date:2020-01-05|date:2020-12-01|s:C3|s:Unit C3|s:Withdrawn|s:|s:" + award);
    // Eight separators in a row enclose seven empty cells, from "Activity Start Date" to "Funding
    // Source". They hold nothing at all, unlike the "s:" of a unit without funding codes.
    EXPECT_EQ(read[10],
              student +
                  "s:C2|s:Course C2|date:2020-02-01|date:2020-02-01|date:2020-12-15|s:Completed "
                  "Successfully||||||||s:Vic|s:No|s:Not Applicable||s:");
    // Completed but without an event: the award type still shows, with no date and no number.
    EXPECT_EQ(lastCells(read[11], 4), "s:No|s:Statement of Attainment||s:") << read[11];
    EXPECT_EQ(lastCells(read[12], 5), "s:Vic|s:No|s:||s:") << read[12];
    EXPECT_EQ(lastCells(read[13], 3), "s:Certificate|date:2020-09-01|s:CERT-9") << read[13];
    EXPECT_EQ(lastCells(read[14], 3), "s:Statement of Attainment||s:") << read[14];

    // With statements of participation enabled, the later enrolment's is its award.
    EXPECT_EQ(lastCells(workbook(true)[10], 3), "s:Statement of Participation|date:2020-08-01|s:SOP-1");
}

// Rows past what a sheet holds go on in a second sheet with the header and headings again.
TEST_P(RecordsServer, MoreRowsThanASheetHoldsGoOnInASecondSheet)
{
    insert(schema::table::TrainingOrganisation, {{"name", "'Walk Training'"}, {"identifier", "'90001'"}});
    const int enrolled =
        enrolledIn(learner("S1"), levelled("C1", "511"), schema::item::EnrolmentStatus_training, "2020-01-01",
                   insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'20001'"}}));
    // The excess over one sheet is what the second has to hold. An .xls sheet ends at 65536 rows,
    // and five of them go to the header and headings.
    const int rows = ReportASQAElectronicRecordsExportThread::rowsPerSheet() + 4465;
    // The modules go in with the same count as the module enrolments, whose `{n}` refers to them
    // by number.
    bulkInsert(schema::table::Module, rows, {{"identifier", "{text}"}, {"name", "{text}"}});
    bulkInsert(schema::table::ModuleEnrolment, rows,
               {{"enrolment", id(enrolled)},
                {"module", "{n}"},
                {"uuid", "{text}"},
                {"status", item(schema::item::ModuleEnrolmentStatus_training)}});
    // On the export's thread, as the program runs it: the sheets are what is asked here, not how
    // long a loaded machine's server takes over them.
    const file::Path written = [] {
        // The lambda is called on the spot so that this object lives just as long as the writing
        // and is gone before the workbook is read.
        const odbc::UnboundedWaits asTheExportsThread;
        return ReportASQAElectronicRecordsExportThread::writeWorkbook(com::ProgressBlackHole::progress(), false);
    }();
    // Two lines a sheet: its name, row count, RTO number and first student, then its headings.
    // xlrd counts from 0, so row 4 is the headings and row 5 the first student.
    const Lines read = linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
for sheet in book.sheets():
    print('%s|%d|%s|%s' % (sheet.name, sheet.nrows, sheet.cell_value(2, 1), sheet.cell_value(5, 0)))
    print('|'.join(sheet.cell_value(4, c) for c in range(sheet.ncols)))
)",
                                                       written.cString()));
    ASSERT_EQ(read.size(), 4u) << ::testing::PrintToString(read);
    // The first sheet is full to its last row.
    EXPECT_EQ(read[0], "ASQA Electronic Records|65536|90001|Surname S1, Pat Lee");
    // Five header rows and the 4465 left over make 4470; a row lost or doubled at the break would
    // change one of the two counts.
    EXPECT_EQ(read[2], "ASQA Electronic Records (2)|" + std::to_string(5 + 4465) + "|90001|Surname S1, Pat Lee");
    EXPECT_EQ(read[1], read[3]);
    // Finding the text at position 0 means that the line starts with it. Without this, two equally
    // wrong heading lines would pass the comparison above.
    EXPECT_EQ(read[1].rfind("Student|Email|", 0), 0u) << read[1];
}

// Without the right to view students the page refuses the run: no workbook, nothing opened.
TEST_P(RecordsServer, ThePageRefusesWithoutTheRightToViewStudents)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Students and enrolments are each refused in turn, on a new page, and the text names the
    // right that is lacking.
    expectRefusedWithoutView(ReportASQAElectronicRecordsExportPage::create(), schema::item::Entry_student, "Students",
                             opener);
    expectRefusedWithoutView(ReportASQAElectronicRecordsExportPage::create(), schema::item::Entry_enrolment,
                             "Enrolments", opener);
}

// Tests written with TEST_P run only once their suite is instantiated, so this line has to stay
// with the fixture.
ODBC_ON_BOTH_SERVERS(RecordsServer);

}  // namespace recordstest
