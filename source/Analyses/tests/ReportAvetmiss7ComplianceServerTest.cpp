// The 2014 AVETMISS 7.0 address compliance on MariaDB and PostgreSQL, read back by python3's xlrd:
// the students with a current enrolment, the postal row only where the addresses differ, the
// verdicts and issues as the address parser gives them (the delivery box allowed only in the
// postal address, "Not specified", empty lines, warnings alone, more messages than issue columns),
// the lines tidied; the refusal without the right to view students; the page's run.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analyses/ReportAvetmiss7CompliancePage.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "containers/adtList.h"
#include "reference/AvetmissAddress.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace compliance7test {

struct Address {
    const char* line1;
    const char* line2 = "";
    const char* suburb = "PERTH";
    const char* postcode = "6000";
};

class Compliance7Server : public AnalysesServerTest {
protected:
    // A student of the identifier with both addresses, enrolled in the status.
    void student(const char* identifier, const framework::ModelOfChoiceItem* status, const Address& residential,
                 const Address& postal)
    {
        Columns person{
            {"surname", text(std::string("Surname ") + identifier)}, {"givenName", "'Pat'"}, {"middleNames", "''"}};
        for (const auto& [prefix, address] : {std::pair{"residential", residential}, std::pair{"postal", postal}}) {
            const std::string kind = prefix;
            person.insert(person.end(),
                          {{kind + "Address1", text(address.line1)},
                           {kind + "Address2", text(address.line2)},
                           {kind + "Suburb", text(address.suburb)},
                           {kind + "State", "5"},
                           {kind + "Postcode", text(address.postcode)},
                           {kind + "Country", "'1101'"}});
        }
        const int made = insert(schema::table::Person, person);
        const int enrolled = insert(schema::table::Student, {{"person", id(made)}, {"identifier", text(identifier)}});
        if (courseMade == 0)
            courseMade = course("C1", "Course");
        enrolment(status, {{"student", id(enrolled)}, {"course", id(courseMade)}});
    }
    Lines workbook()
    {
        const file::Path written = ReportAvetmiss7ComplianceThread::writeWorkbook(com::ProgressBlackHole::progress());
        return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                                   spreadsheettest::xlrdFirstSheetRows +
                                                   spreadsheettest::xlrdFirstSheetWidths,
                                               written.cString()));
    }
    // The parts, verdict and issue cells the parser gives the two lines, as the workbook should
    // show them from column I on.
    static std::string parsedCells(int kind, const char* line1, const char* line2)
    {
        avetmiss::AvetmissAddress parsed;
        parsed.parseLines(kind, com::String(line1), com::String(line2));
        std::string cells;
        for (const com::String* part : {&parsed.buildingName(), &parsed.flatUnit(), &parsed.streetNumber(),
                                        &parsed.streetName(), &parsed.deliveryBox()})
            cells += std::string("s:") + (part->cString() != nullptr ? part->cString() : "") + "|";
        cells += parsed.errors().count() > 0 ? "s:ERROR" : parsed.warnings().count() > 0 ? "s:WARNING" : "s:VALID";
        for (const adt::List<com::String>* list : {&parsed.errors(), &parsed.warnings()}) {
            adt::List<com::String>::Iterate messages(list);
            com::String message;
            while (messages.next(message))
                cells += std::string("|s:") + message.cString();
        }
        return cells;
    }
    int courseMade = 0;
};

TEST_P(Compliance7Server, TheAddressesOfStudentsWithCurrentEnrolments)
{
    using namespace schema::item;
    // A delivery box: an error in the residential address, valid as the postal one.
    student("S1", EnrolmentStatus_enrolled, {"PO Box 12"}, {"PO Box 12", "", "PERTH", "6001"});
    // "Not specified" is valid; both lines empty an error.
    student("S2", EnrolmentStatus_training, {"Not specified"}, {"", ""});
    // No current enrolment: no row.
    student("S3", EnrolmentStatus_completedSuccessfully, {"1 Hay St"}, {"2 Hay St"});
    // Tidied lines; the same postal address: one row.
    student("S4", EnrolmentStatus_training, {",  12  Smith   St.", "Unit 2 ,"}, {",  12  Smith   St.", "Unit 2 ,"});
    // Warnings alone; and more messages than the four issue columns.
    student("S5", EnrolmentStatus_training, {"12 SMITH ST", "SHOP 3 P.O. BOX 12 REAR"}, {"12 SMITH STREE"});

    const Lines read = workbook();
    ASSERT_EQ(read.size(), 18u) << ::testing::PrintToString(read);
    EXPECT_EQ(Lines(read.begin(), read.begin() + 9),
              (Lines{"sheet:2014 AVETMISS 7.0 Compliance", "bold:s:2014 AVETMISS 7.0 Compliance", "",
                     "bold:s:This report lists how addresses will be reported to AVETMISS 7.0 in 2014",
                     "s:ERROR -|s:These addresses MUST be fixed up before an AVETMISS export will succeed in 2014.",
                     "s:WARNING -|s:These addresses MAY need to be fixed.", "s:VALID -|s:No action is required.", "",
                     "bold:s:Student details|||bold:s:Address details as stored in database|||||bold:s:Address "
                     "details sent to AVETMISS 7.0 in 2014|||||bold:s:Are there any issues to resolve?"}))
        << ::testing::PrintToString(read);
    EXPECT_EQ(read[9],
              "bold:s:Address|bold:s:Identifier|bold:s:Name|bold:s:Address 1|bold:s:Address 2|bold:s:Suburb|"
              "bold:s:State|bold:s:Postcode|bold:s:Building|bold:s:Flat|bold:s:Number|bold:s:Street "
              "Name|bold:s:Delivery Box|bold:s:Valid?|bold:s:Issue 1|bold:s:Issue 2|bold:s:Issue 3|bold:s:"
              "Issue 4");
    // The lines as stored (tidied), then the parser's parts, verdict and messages.
    const std::string stored = "|s:PERTH|s:WA|s:6000|";
    const Lines rowsExpected = {
        "s:Student Residential|s:S1|s:Surname S1, Pat|s:PO Box 12|s:" + stored + parsedCells(0, "PO Box 12", ""),
        "s:Student Postal|s:S1|s:Surname S1, Pat|s:PO Box 12|s:|s:PERTH|s:WA|s:6001|" + parsedCells(1, "PO Box 12", ""),
        "s:Student Residential|s:S2|s:Surname S2, Pat|s:Not specified|s:" + stored +
            parsedCells(0, "Not specified", ""),
        "s:Student Postal|s:S2|s:Surname S2, Pat|s:|s:" + stored + parsedCells(1, "", ""),
        "s:Student Residential|s:S4|s:Surname S4, Pat|s:12 Smith St|s:Unit 2" + stored +
            parsedCells(0, "12 Smith St", "Unit 2"),
        "s:Student Residential|s:S5|s:Surname S5, Pat|s:12 SMITH ST|s:SHOP 3 P.O. BOX 12 REAR" + stored +
            parsedCells(0, "12 SMITH ST", "SHOP 3 P.O. BOX 12 REAR"),
        "s:Student Postal|s:S5|s:Surname S5, Pat|s:12 SMITH STREE|s:" + stored + parsedCells(1, "12 SMITH STREE", "")};
    EXPECT_EQ(Lines(read.begin() + 10, read.end() - 1), rowsExpected);
    // The verdicts themselves, whatever the parts.
    const auto verdict = [&](std::size_t row) {
        return read[row].substr(read[row].find("|s:ERROR") != std::string::npos       ? read[row].find("|s:ERROR")
                                    : read[row].find("|s:VALID") != std::string::npos ? read[row].find("|s:VALID")
                                                                                      : read[row].find("|s:WARNING"));
    };
    EXPECT_EQ(verdict(10), "|s:ERROR|s:Postal address not allowed here");
    EXPECT_EQ(verdict(11), "|s:VALID");
    EXPECT_EQ(verdict(12), "|s:VALID");
    EXPECT_EQ(verdict(13), "|s:ERROR|s:Address line(s) are empty");
    // Five messages: the fifth past "Issue 4".
    EXPECT_EQ(std::count(read[15].begin(), read[15].end(), '|'), 13 + 5) << read[15];
    EXPECT_EQ(verdict(16).rfind("|s:WARNING|s:Spelling mistake", 0), 0u) << read[16];
    EXPECT_EQ(read.back().rfind("widths:17,10,20,20,20,20,5,5,10,10,5,20,10,10,40,40,40,40", 0), 0u) << read.back();
}

// Without the right to view students the page refuses the run: its error page, no workbook; with
// it, the workbook is handed to the desktop.
TEST_P(Compliance7Server, ThePageRefusesWithoutTheRightOrHandsTheWorkbookOn)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    expectRefusedWithoutView(ReportAvetmiss7CompliancePage::create(), schema::item::Entry_student, "Students", opener);
    com::Retained<WorkbookReportPage> page = ReportAvetmiss7CompliancePage::create();
    show(page);
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/2014 AVETMISS 7.0 Compliance.xls"), std::string::npos) << opener.opened();
}

ODBC_ON_BOTH_SERVERS(Compliance7Server);

}  // namespace compliance7test
