// The EduPoint workbook's sheets of modules, enrolments, courses and module enrolments on MariaDB
// and PostgreSQL, read back by python3's xlrd: each sheet's three heading rows with exactly the
// captions and field names of EduPoint's import layout, in order, typed out here; the heading
// rows alone for empty tables; the archived course's "Active", the enrolment statuses' "Started"
// and "Finished", the module enrolment's enrolment identity.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analyses/ExportEduPointSheets.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "SpreadsheetTestSupport.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"

using namespace analysestest;

namespace edupointsheetstest {

struct Layout {
    const char* sheet;
    std::vector<const char*> captions;
    std::vector<const char*> fieldNames;
};

// The import layout, spellings and all.
const Layout layouts[] = {
    {"1. Module",
     {"FIELD:",
      "Code",
      "Name",
      "Department",
      "Module Category",
      "Submodules?",
      "Mapped",
      "Active",
      "Result Type",
      "Total Marks",
      "Total Supervised Hours",
      "Cost Per Hour",
      "Unit of Study Code",
      "Discipline Group",
      "Notes",
      "Module/Unit of Competency Flag",
      "Module/Unit of Competency Identifier",
      "Module/Unit of Competency Name",
      "Module/Unit of Competency Field of Education ID",
      "VET Flag",
      "Nominal Hours",
      "Delivery Strategy",
      "Delivery Type Identifier",
      "Funding Source - National",
      "Funding Source - State Training Authority",
      "ACFE Program Category Code",
      "Instruction Mode",
      "HEPModuleType",
      "Weight",
      "Must Pass",
      "Competency Text"},
     {"DB FIELD (MXL Only):",
      "Code",
      "Name",
      "Faculty",
      "Type",
      "SubModules",
      "Mapped",
      "Active",
      "ResultType",
      "TotalMarks",
      "SupervisedHours",
      "CostPerHour",
      "CodeHE",
      "DisciplineGrp",
      "Notes",
      "AVET_ModUnFlag",
      "AVET_ModUnComID",
      "AVET_ModUnComName",
      "AVET_ModUnCompEdID",
      "AVET_VET",
      "AVET_NomHrs",
      "code",
      "AVET_DeliveryType",
      "AVET_FundSourceNat",
      "AVET_FundSourceState",
      "AVET_ACFEProgCatCode",
      "InstructionMode",
      "HEPModuleType",
      "Weight",
      "MustPass",
      "CompetencyText"}},
    {"6. Enrolment",
     {"FIELD:",
      "Enrolment ID",
      "Student Number",
      "Course",
      "Campus",
      "Start Date",
      "End Date",
      "Enrolment Process Date",
      "Duration",
      "Study Period",
      "Started",
      "Finished",
      "Currency",
      "Enrolment Status",
      "Enrolment Category",
      "FTE",
      "Agent",
      "Agent Commission Type",
      "Agent Commission Rate",
      "Agent GST Type",
      "Invoice Agent?",
      "Result Issued",
      "Year",
      "Term",
      "Enrolment Outcome",
      "Comment",
      "Visa Type",
      "Visa Number",
      "Visa Expiry Date",
      "Health Care Provider",
      "Health Care Fee",
      "Health Care Fee Amount",
      "Health Care Fee Amount Provider",
      "Health Care Expiry Date",
      "Health Care Number",
      "Session Group",
      "Course Offering Specification",
      "Confirmed or Waitlisted",
      "Vet in Schools Flag",
      "AVET_AppClientID",
      "AVET_AppContractID",
      "AVET_ATTPBookingID",
      "AVET_BookingID",
      "AVET_ClaimStatus",
      "AVET_ConcessionType",
      "AVET_EligibilityExemptionIndicator",
      "AVET_Enrolment",
      "AVET_IndustryCode_ANZSIC",
      "AVET_IntakeNumber",
      "AVET_StudyReason",
      "AVET_TrainLocationID",
      "AVET_TrainStatus",
      "AVET_VetFeeHelp_IncomeContingentLoanIndicator"},
     {"DB FIELD (MXL Only):",
      "EnrolmentID",
      "Student",
      "Course",
      "Campus",
      "StartDate",
      "EndDate",
      "EnrolDate",
      "Duration",
      "StudyPeriod",
      "Started",
      "Finished",
      "Currency",
      "EnrolStatus",
      "EnrolCategory",
      "FTE",
      "Agent",
      "AgentCommType",
      "AgentCommRate",
      "AgentGSTType",
      "InvoiceAgent",
      "ResultIssued",
      "Year",
      "Term",
      "enroloutcome",
      "Comment",
      "VisaType",
      "VisaNo",
      "VisaExDate",
      "HCProvider",
      "HCFee",
      "HCFeeAmount",
      "HCFeeAmntProvider",
      "HCExDate",
      "HCNo",
      "SessionGroup",
      "FK_COSpecName",
      "CoSpecStatus",
      "AVET_VETinSchools",
      "AVET_AppClientID",
      "AVET_AppContractID",
      "AVET_ATTPBookingID",
      "AVET_BookingID",
      "AVET_ClaimStatus",
      "AVET_ConcessionType",
      "AVET_EligibilityExemptionIndicator",
      "AVET_Enrolment",
      "AVET_IndustryCode_ANZSIC",
      "AVET_IntakeNumber",
      "AVET_StudyReason",
      "AVET_TrainLocationID",
      "AVET_TrainStatus",
      "AVET_VetFeeHelp_IncomeContingentLoanIndicator"}},
    {"A. Course",
     {"FIELD:", "Code", "Name", "Active", "Recognition", "Level of Education", "Field of Education", "ANZSCO",
      "VET Flag", "Nominal Hours"},
     {"DB FIELD (MXL Only):", "Code", "Name", "Active", "Recognition", "LevelOfEducation", "FieldOfEducation", "ANZSCO",
      "VETFLag", "NominalHours"}},
    {"B. Module Enrolment",
     {"FIELD:",
      "Enrolment ID",
      "Student Number",
      "Course",
      "Module",
      "Campus",
      "AVET_AppClientID",
      "AVET_AppContractID",
      "AVET_ATTPBookingID",
      "AVET_BookingID",
      "AVET_IndustryCode_ANZSIC",
      "AVET_IntakeNumber",
      "Concession Type",
      "Delivery Mode",
      "Scheduled Hours",
      "Proposed Start Date",
      "Proposed End Date",
      "Actual Start Date",
      "Actual End Date",
      "Outcome",
      "Outcome (National)",
      "Attended Hours"},
     {"DB FIELD (MXL Only):",
      "EnrolmentID",
      "Student",
      "Course",
      "Module",
      "Campus",
      "AVET_AppClientID",
      "AVET_AppContractID",
      "AVET_ATTPBookingID",
      "AVET_BookingID",
      "AVET_IndustryCode_ANZSIC",
      "AVET_IntakeNumber",
      "ConcessionType",
      "DeliveryMode",
      "ScheduledHours",
      "ProposedStartDate",
      "ProposedEndDate",
      "ActualStartDate",
      "ActualEndDate",
      "Outcome",
      "OutcomeNational",
      "AttendedHours"}},
};

class EduPointSheetsServer : public AnalysesServerTest {
protected:
    // The four sheets written into one book, every sheet's rows read back, cells "|"-joined.
    Lines workbook()
    {
        file::Path written;
        Application::singleton()->temporaryFilePath(written, com::String("EduPoint Sheets.xls"));
        excel::ExcelWriter book;
        book.beginBook();
        com::Progress* progress = com::ProgressBlackHole::progress();
        edupoint::writeModuleSheet(book, progress);
        edupoint::writeEnrolmentSheet(book, progress);
        edupoint::writeCourseSheet(book, progress);
        edupoint::writeModuleEnrolmentSheet(book, progress);
        book.saveAs(written);
        return linesOf(spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + R"(
book = xlrd.open_workbook(sys.stdin.read())
for sheet in book.sheets():
    print('sheet:%s|%d' % (sheet.name, sheet.ncols))
    for r in range(sheet.nrows):
        print('|'.join(cell_value(sheet.cell(r, c)) or '' for c in range(sheet.ncols)))
)",
                                               written.cString()));
    }
    // The rows of the sheet after its name line, up to the next sheet.
    static Lines sheetRows(const Lines& read, const std::string& name)
    {
        Lines rows;
        bool in = false;
        for (const std::string& line : read) {
            if (line.rfind("sheet:", 0) == 0) {
                in = line.rfind("sheet:" + name + "|", 0) == 0;
                continue;
            }
            if (in)
                rows.push_back(line);
        }
        return rows;
    }
    static std::string joined(const std::vector<const char*>& texts)
    {
        std::string line;
        for (const char* text : texts)
            line += (line.empty() ? "s:" : "|s:") + std::string(text);
        return line;
    }
};

// Empty tables: each sheet in order with its heading rows alone and exactly its columns.
TEST_P(EduPointSheetsServer, TheHeadingRowsOfEachSheet)
{
    const Lines read = workbook();
    Lines names;
    for (const std::string& line : read)
        if (line.rfind("sheet:", 0) == 0)
            names.push_back(line);
    EXPECT_EQ(
        names,
        (Lines{"sheet:1. Module|31", "sheet:6. Enrolment|53", "sheet:A. Course|10", "sheet:B. Module Enrolment|22"}));
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.sheet);
        const Lines rows = sheetRows(read, layout.sheet);
        ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(rows);
        EXPECT_EQ(rows[0], joined(layout.captions));
        EXPECT_EQ(rows[1], joined(layout.fieldNames));
        EXPECT_EQ(rows[2], "s:Example Row Only" + std::string(layout.captions.size() - 1, '|'));
    }
}

// An archived course's "Active" FALSE, an active one's TRUE; "Started" and "Finished" by the
// enrolment's status; the module enrolment's "Enrolment ID" is its enrolment's identity.
TEST_P(EduPointSheetsServer, ActiveStartedFinishedAndTheEnrolmentIdentity)
{
    using namespace schema::item;
    const int archived = course("C1", "Old");
    other("update [Course] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(archived));
    const int active = course("C2", "New");
    // Each row joined to the rows it names, as in a database the program keeps.
    const int learner = student("S1", "Ann", "Pat");
    const int location = insert(schema::table::DeliveryLocation, {{"identifier", "'L1'"}});
    const int type = insert(schema::table::FundingType, {{"name", "'Fee for service'"}, {"code", "'F1'"}});
    int day = 0;
    const auto enrolled = [&](const framework::ModelOfChoiceItem* status, int inCourse) {
        const int made = enrolment(status,
                                   {{"course", id(inCourse)},
                                    {"student", id(learner)},
                                    {"enrolmentDate", text("2020-01-0" + std::to_string(++day))},
                                    {"defaultDeliveryLocation", id(location)}});
        const int funding = insert(schema::table::Funding, {{"enrolment", id(made)}, {"type", id(type)}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(made));
        return std::pair{made, funding};
    };
    const auto [training, funding] = enrolled(EnrolmentStatus_training, active);
    enrolled(EnrolmentStatus_cancelled, active);
    enrolled(EnrolmentStatus_enrolled, archived);
    moduleEnrolment(training, ModuleEnrolmentStatus_training,
                    {{"module", id(insert(schema::table::Module, {{"identifier", "'M1'"}, {"name", "'One'"}}))},
                     {"deliveryLocation", id(location)},
                     {"funding", id(funding)},
                     {"deliveryMethod", id(insert(schema::table::DeliveryMethod, {{"name", "'Classroom'"}}))},
                     {"mark", id(insert(schema::table::Mark, {{"name", "'Competent'"}, {"outcome", "'20'"}}))}});

    const Lines read = workbook();
    Lines courses = sheetRows(read, "A. Course");
    ASSERT_EQ(courses.size(), 5u) << ::testing::PrintToString(courses);
    std::sort(courses.begin() + 3, courses.end());
    EXPECT_EQ(courses[3].rfind("|s:C1|s:Old|b:0|", 0), 0u) << courses[3];
    EXPECT_EQ(courses[4].rfind("|s:C2|s:New|b:1|", 0), 0u) << courses[4];

    const Lines enrolments = sheetRows(read, "6. Enrolment");
    ASSERT_EQ(enrolments.size(), 6u) << ::testing::PrintToString(enrolments);
    Lines statuses;
    for (std::size_t row = 3; row < enrolments.size(); ++row) {
        // Columns K, L and N: Started, Finished and the status's title.
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t end; (end = enrolments[row].find('|', start)) != std::string::npos; start = end + 1)
            cells.push_back(enrolments[row].substr(start, end - start));
        cells.push_back(enrolments[row].substr(start));
        ASSERT_EQ(cells.size(), 53u) << enrolments[row];
        statuses.push_back(cells[1] + " " + cells[10] + " " + cells[11] + " " + cells[13]);
    }
    std::sort(statuses.begin(), statuses.end());
    const auto title = [](const framework::ModelOfChoiceItem* item) { return std::string(item->title().cString()); };
    EXPECT_EQ(statuses,
              (Lines{"n:" + id(training) + " b:1 b:0 s:" + title(EnrolmentStatus_training),
                     "n:" + id(training + 1) + " b:1 b:1 s:" + title(EnrolmentStatus_cancelled),
                     "n:" + id(training + 2) + " b:0 b:0 s:" + title(EnrolmentStatus_enrolled)}));

    const Lines units = sheetRows(read, "B. Module Enrolment");
    ASSERT_EQ(units.size(), 4u) << ::testing::PrintToString(units);
    EXPECT_EQ(units[3].rfind("|n:" + id(training) + "|", 0), 0u) << units[3];
}

ODBC_ON_BOTH_SERVERS(EduPointSheetsServer);

}  // namespace edupointsheetstest
