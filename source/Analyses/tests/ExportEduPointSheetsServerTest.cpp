// The EduPoint workbook's sheets of modules, enrolments, courses and module enrolments on MariaDB
// and PostgreSQL, read back by python3's xlrd: each sheet's three heading rows with exactly the
// captions and field names of EduPoint's import layout, in order, typed out here; the heading
// rows alone for empty tables; the archived course's "Active", the enrolment statuses' "Started"
// and "Finished", the module enrolment's enrolment identity; the page's run, its refusal and
// "Cancel" during the module sheet and during the student sheet, each leaving no workbook.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Analyses/ExportEduPointColumns.h"
#include "Analyses/ExportEduPointPage.h"
#include "Analyses/ExportEduPointSheets.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "odbc/odbcAnswers.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"
#include "toolkit/qvProgress.h"

using namespace analysestest;

namespace edupointsheetstest {

// The expected heading of one sheet. The two lists run in parallel, one entry per column from
// column A on, so a column added to the export needs an entry at the same place in both.
struct Layout {
    // The sheet's full name in the workbook, by which its rows are found. The order of the layouts
    // therefore need not follow the order of the sheets.
    const char* sheet;
    // The first heading row. Its length also gives the width expected of the example row.
    std::vector<const char*> captions;
    // The second heading row; its first entry is the label in column A, as with the captions.
    std::vector<const char*> fieldNames;
};

// The import layout, spellings and all.
const Layout layouts[] = {
    {"5. Student",
     {"FIELD:",
      "Student No",
      "Alternative Student No",
      "Title",
      "Family Name",
      "First Given Name",
      "Second Given Name",
      "Preferred Name",
      "Previous Names",
      "Date of Birth",
      "Gender",
      "Phone 1",
      "Phone 2",
      "Mobile",
      "Fax",
      "Email",
      "2nd Email",
      "Alert Type",
      "Alert Description",
      "International Student",
      "Nationality",
      "First Language",
      "Language at Home",
      "Country of Birth",
      "Health Care No",
      "Health Care Expiry",
      "Visa No",
      "Visa Type",
      "Visa Expiry Date",
      "Student Status",
      "Marketing Source",
      "Agent",
      "Previous School",
      "Year",
      "Family Representative",
      "Home Room",
      "House",
      "Religion",
      "Indigenous Status Identifier",
      "Alumni",
      "Notes",
      "Local Address - Street Line 1",
      "Local Address - Street Line 2",
      "Local Address - Suburb",
      "Local Address - State",
      "Local Address - Postcode",
      "Local Address - Country",
      "Mail Address - Street Line 1",
      "Mail Address - Street Line 2",
      "Mail Address - Suburb",
      "Mail Address - State",
      "Mail Address - Postcode",
      "Mail Address - Country",
      "International Address - Street Line 1",
      "International Address - Street Line 2",
      "International Address - Suburb",
      "International Address - State",
      "International Address - Postcode",
      "International Address - Country",
      "Employer Address - Employer Name",
      "Employer Address - Street Line 1",
      "Employer Address - Street Line 2",
      "Employer Address - Suburb",
      "Employer Address - State",
      "Employer Address - Postcode",
      "Employer Address - Country",
      "Next of Kin Address - Next of Kin Name",
      "Next of Kin Address - Street Line 1",
      "Next of Kin Address - Street Line 2",
      "Next of Kin Address - Suburb",
      "Next of Kin Address - State",
      "Next of Kin Address - Postcode",
      "Next of Kin Address - Country",
      "Next of Kin Phone",
      "Year of Arrival in Australia",
      "Tax File Number",
      "CHESSN",
      "Ordinary SLE Usage",
      "FEE-HELP Loan Balance",
      "Last Retrieved Date",
      "Citizen/Resident Indicator",
      "PR Eligibility for HELP",
      "Attended Year 12",
      "Year 12 State",
      "Year 12 Year",
      "Year 12 Student Number",
      "Year 12 School Name",
      "Year Left School",
      "Attended Previous HEP",
      "Last HEP Name",
      "Last HEP Student Number",
      "Year Last Enrolled at Last HEP",
      "Tertiary Entrance Score",
      "Disability Indicator",
      "Hearing Disability",
      "Learning Disability",
      "Mobility Disability",
      "Visual Disability",
      "Medical Disability",
      "Other Disability",
      "Require Advice",
      "Parent 1 Highest Education",
      "Parent 2 Highest Education",
      "Labour Fource Status",
      "AVET_ClientID",
      "AVET_NameEncrypt",
      "AVET_HighSchoolLvlComp",
      "AVET_YrHighSchLvlCom",
      "AVET_StudentSex",
      "AVET_PCode",
      "AVET_LanguageID",
      "AVET_CountryBirthID",
      "AVET_ClientTitle",
      "AVET_ClientFirstName",
      "AVET_ClientLastName",
      "AVET_AddFirstLine",
      "AVET_AddSecondLine",
      "AVET_AddSubTownLoc",
      "AVET_State",
      "AVET_HomeNum",
      "AVET_WorkNum",
      "AVET_MobileNum",
      "AVET_EmailAdd",
      "AVET_AtSchool",
      "AVET_ProfSpokenEng",
      "AVET_DOB",
      "AVET_DisabilityFlag",
      "AVET_Disability01",
      "AVET_Disability02",
      "AVET_Disability03",
      "AVET_Disability04",
      "AVET_Disability05",
      "AVET_PriorEdAchieveFlag",
      "AVET_PriEducation01",
      "AVET_PriEducation02",
      "AVET_PriEducation04",
      "AVET_PriEducation03",
      "AVET_PriEducation05",
      "AVET_MainHomeLanguage",
      "AVET_LabourForceStatusID",
      "AVET_IndegStatusID"},
     {"DB FIELD (MXL Only):",
      "StudentNo",
      "AltStudentNo",
      "Title",
      "FamName",
      "FirstName",
      "SecName",
      "PrefName",
      "PrevNames",
      "DOB",
      "Sex",
      "Phone1",
      "Phone2",
      "Mobile",
      "Fax",
      "Email",
      "Email2",
      "AlertType",
      "Alert",
      "International",
      "Nationality",
      "Mtongue",
      "LangAtHome",
      "COB",
      "HCNo",
      "HCExDate",
      "VisaNo",
      "VisaType",
      "VisaExpiry",
      "StudStatus",
      "MarkSource",
      "Agent",
      "School",
      "Year",
      "FamilyRep",
      "HomeRoom",
      "House",
      "Religion",
      "IndigStatusId",
      "Alumni",
      "Notes",
      "LStreet1",
      "LStreet2",
      "Lsuburb",
      "Lstate",
      "Lpostcode",
      "Lcountry",
      "MStreet1",
      "MStreet2",
      "Msuburb",
      "Mstate",
      "Mpostcode",
      "Mcountry",
      "OStreet1",
      "OStreet2",
      "Osuburb",
      "Ostate",
      "Opostcode",
      "Ocountry",
      "EmpName",
      "EmpStreet1",
      "EmpStreet2",
      "EmpSuburb",
      "EmpState",
      "EmpPostcode",
      "EmpCountry",
      "NOKName",
      "NOKStreet1",
      "NOKStreet2",
      "NOKSuburb",
      "NOKState",
      "NOKPostcode",
      "NOKCountry",
      "NOKPhone",
      "YrArrival",
      "TFN",
      "Chessn",
      "SLE",
      "FeehelpBal",
      "LastRetDate",
      "AustCitizenship",
      "PREligibility",
      "Year12",
      "Year12State",
      "Year12Year",
      "Year12Studentno",
      "Year12School",
      "YearLeftSchool",
      "PrevHep",
      "HepName",
      "HepStudentno",
      "HepYear",
      "TEScore",
      "Disability",
      "DisHear",
      "DisLearn",
      "DisMobil",
      "DisVisual",
      "DisMed",
      "DisOther",
      "DisReqAdv",
      "Parent1HighestEdu",
      "Parent1HighestEdu",
      "LabourForceStatus",
      "AVET_ClientID",
      "AVET_NameEncrypt",
      "AVET_HighSchoolLvlComp",
      "AVET_YrHighSchLvlCom",
      "AVET_StudentSex",
      "AVET_PCode",
      "AVET_LanguageID",
      "AVET_CountryBirthID",
      "AVET_ClientTitle",
      "AVET_ClientFirstName",
      "AVET_ClientLastName",
      "AVET_AddFirstLine",
      "AVET_AddSecondLine",
      "AVET_AddSubTownLoc",
      "AVET_State",
      "AVET_HomeNum",
      "AVET_WorkNum",
      "AVET_MobileNum",
      "AVET_EmailAdd",
      "AVET_AtSchool",
      "AVET_ProfSpokenEng",
      "AVET_DOB",
      "AVET_DisabilityFlag",
      "AVET_Disability01",
      "AVET_Disability02",
      "AVET_Disability03",
      "AVET_Disability04",
      "AVET_Disability05",
      "AVET_PriorEdAchieveFlag",
      "AVET_PriEducation01",
      "AVET_PriEducation02",
      "AVET_PriEducation04",
      "AVET_PriEducation03",
      "AVET_PriEducation05",
      "AVET_MainHomeLanguage",
      "AVET_LabourForceStatusID",
      "AVET_IndegStatusID"}},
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

// Runs the real sheet writers against a database each test fills for itself, and reads the
// workbook back as lines of text. workbook() gives the lines of all sheets in one list,
// sheetRows() cuts out one sheet, and joined() builds the expected heading line in the same
// notation. Cells carry their kind in front: "s:" for text, "n:" for number, "b:" for yes/no, and
// nothing at all for a missing cell. Other tests drive the export page instead, or a sheet of
// their own.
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
        // The sheets land in the book in the order of these calls, which the test of the heading
        // rows checks by name.
        edupoint::writeModuleSheet(book, progress);
        edupoint::writeStudentSheet(book, progress);
        edupoint::writeEnrolmentSheet(book, progress);
        edupoint::writeCourseSheet(book, progress);
        edupoint::writeModuleEnrolmentSheet(book, progress);
        book.saveAs(written);
        // Each sheet starts with a line of its name and its number of columns, such as "sheet:1.
        // Module|31". No row can be mistaken for one, because a row begins with a bar or with a
        // kind such as "s:".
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
        // True while the lines belong to the wanted sheet. Every name line sets it anew, so the
        // next sheet ends the collecting.
        bool in = false;
        for (const std::string& line : read) {
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the line begins with the text.
            if (line.rfind("sheet:", 0) == 0) {
                in = line.rfind("sheet:" + name + "|", 0) == 0;
                continue;
            }
            if (in)
                rows.push_back(line);
        }
        // A name that is not in the workbook gives an empty list, so the callers check the size
        // before they index.
        return rows;
    }
    static std::string joined(const std::vector<const char*>& texts)
    {
        // The first text gets no bar before it: {"FIELD:", "Code"} gives "s:FIELD:|s:Code". After
        // it the line is never empty again, since even an empty text adds "s:".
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
    // This compares the order of the sheets as well as their widths. The widths count column A
    // with the label, so the nine fields of a course make 10.
    EXPECT_EQ(names,
              (Lines{"sheet:1. Module|31", "sheet:5. Student|141", "sheet:6. Enrolment|53", "sheet:A. Course|10",
                     "sheet:B. Module Enrolment|22"}));
    for (const Layout& layout : layouts) {
        // Puts the sheet's name into the message of any failure in this turn of the loop, as the
        // same checks run for every sheet.
        SCOPED_TRACE(layout.sheet);
        const Lines rows = sheetRows(read, layout.sheet);
        // Without this size the three indexes below would reach outside the list. Being an
        // assertion, it also ends the test at the first sheet of another length.
        ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(rows);
        EXPECT_EQ(rows[0], joined(layout.captions));
        EXPECT_EQ(rows[1], joined(layout.fieldNames));
        // Only column A has a text in the example row; the others are missing cells. For the ten
        // columns of a course that is the text and nine bars.
        EXPECT_EQ(rows[2], "s:Example Row Only" + std::string(layout.captions.size() - 1, '|'));
    }
}

// An archived course's "Active" FALSE, an active one's TRUE; "Started" and "Finished" by the
// enrolment's status; the module enrolment's "Enrolment ID" is its enrolment's identity.
TEST_P(EduPointSheetsServer, ActiveStartedFinishedAndTheEnrolmentIdentity)
{
    using namespace schema::item;
    const int archived = course("C1", "Old");
    // The course is archived after it is made, by setting the time of archiving; a course that has
    // one counts as inactive in the export.
    other("update [Course] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + id(archived));
    const int active = course("C2", "New");
    // Each row joined to the rows it names, as in a database the program keeps.
    const int learner = student("S1", "Ann", "Pat");
    const int location = insert(schema::table::DeliveryLocation, {{"identifier", "'L1'"}});
    const int type = insert(schema::table::FundingType, {{"name", "'Fee for service'"}, {"code", "'F1'"}});
    // Counts the enrolments so that each gets a day of its own, from 2020-01-01 on. The date is
    // built with a single digit, which holds for up to nine of them.
    int day = 0;
    // Makes an enrolment with its funding and gives back both identities. The two rows refer to
    // each other, so the enrolment has to be inserted first, then the funding that names it, and
    // only then can the enrolment be given its default funding.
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
    // Only this enrolment's identities are kept. The two that follow are expected to have the next
    // two identities, so no other enrolment may be inserted between them.
    const auto [training, funding] = enrolled(EnrolmentStatus_training, active);
    enrolled(EnrolmentStatus_cancelled, active);
    enrolled(EnrolmentStatus_enrolled, archived);
    // The module enrolment hangs on the training enrolment and uses that enrolment's own funding.
    // The module, the delivery method and the mark are inserted on the spot, since nothing else
    // here needs them.
    moduleEnrolment(training, ModuleEnrolmentStatus_training,
                    {{"module", id(insert(schema::table::Module, {{"identifier", "'M1'"}, {"name", "'One'"}}))},
                     {"deliveryLocation", id(location)},
                     {"funding", id(funding)},
                     {"deliveryMethod", id(insert(schema::table::DeliveryMethod, {{"name", "'Classroom'"}}))},
                     {"mark", id(insert(schema::table::Mark, {{"name", "'Competent'"}, {"outcome", "'20'"}}))}});

    const Lines read = workbook();
    Lines courses = sheetRows(read, "A. Course");
    // Three heading rows and two courses.
    ASSERT_EQ(courses.size(), 5u) << ::testing::PrintToString(courses);
    // The database may give the rows in any order. The heading rows stay out of the sorting, and
    // the code in column B puts C1 before C2.
    std::sort(courses.begin() + 3, courses.end());
    // The comparison stops after "Active": the remaining columns are not this test's concern.
    EXPECT_EQ(courses[3].rfind("|s:C1|s:Old|b:0|", 0), 0u) << courses[3];
    EXPECT_EQ(courses[4].rfind("|s:C2|s:New|b:1|", 0), 0u) << courses[4];

    const Lines enrolments = sheetRows(read, "6. Enrolment");
    ASSERT_EQ(enrolments.size(), 6u) << ::testing::PrintToString(enrolments);
    Lines statuses;
    // Rows 0 to 2 are the heading.
    for (std::size_t row = 3; row < enrolments.size(); ++row) {
        // Columns K, L and N: Started, Finished and the status's title.
        std::vector<std::string> cells;
        std::size_t start = 0;
        // Cuts at each bar and keeps empty pieces, so that a missing cell still takes its place
        // and the indexes match the columns.
        for (std::size_t end; (end = enrolments[row].find('|', start)) != std::string::npos; start = end + 1)
            cells.push_back(enrolments[row].substr(start, end - start));
        // No bar follows the last cell, so the loop leaves it behind.
        cells.push_back(enrolments[row].substr(start));
        // All columns must be there before cells are picked by index; a bar within a text would
        // show up here too, as one cell too many.
        ASSERT_EQ(cells.size(), 53u) << enrolments[row];
        // Counting from 0 with column A, index 1 is the enrolment's identity, 10 and 11 are K and
        // L, and 13 is N.
        statuses.push_back(cells[1] + " " + cells[10] + " " + cells[11] + " " + cells[13]);
    }
    std::sort(statuses.begin(), statuses.end());
    // Asks the item for its title, so that the test need not repeat the wording.
    const auto title = [](const framework::ModelOfChoiceItem* item) { return std::string(item->title().cString()); };
    // Training has started and is not finished, cancelled counts as both started and finished, and
    // enrolled as neither.
    EXPECT_EQ(statuses,
              (Lines{"n:" + id(training) + " b:1 b:0 s:" + title(EnrolmentStatus_training),
                     "n:" + id(training + 1) + " b:1 b:1 s:" + title(EnrolmentStatus_cancelled),
                     "n:" + id(training + 2) + " b:0 b:0 s:" + title(EnrolmentStatus_enrolled)}));

    const Lines units = sheetRows(read, "B. Module Enrolment");
    ASSERT_EQ(units.size(), 4u) << ::testing::PrintToString(units);
    // The bar after the identity makes the match a whole one: without it, 1 would also be found in
    // 12.
    EXPECT_EQ(units[3].rfind("|n:" + id(training) + "|", 0), 0u) << units[3];
}

// The cells of a row by column letters ("A" to "EK").
std::string cellAt(const std::string& row, const std::string& letters)
{
    // Reads the letters as a number to the base 26 with A as 1, so that "K" is 11 and "EK" is 5 *
    // 26 + 11 = 141, the last column of the student sheet. Only capital letters work.
    int index = 0;
    for (char letter : letters)
        index = index * 26 + (letter - 'A' + 1);
    // Steps over one bar for each column before the wanted one, so "A" takes no step. The row must
    // be wide enough: when no bar is left, npos + 1 is 0 and the count begins again at the first
    // cell.
    std::size_t start = 0;
    for (int i = 1; i < index; ++i)
        start = row.find('|', start) + 1;
    // The last cell has no bar after it and runs to the end of the row.
    const std::size_t end = row.find('|', start);
    return row.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A female student with disabilities and prior achievements and no postal address; a student
// without an AVETMISS row.
TEST_P(EduPointSheetsServer, TheStudentSheet)
{
    const int female = static_cast<int>(schema::item::Gender_female->identity());
    const int person = insert(schema::table::Person,
                              {{"surname", "'Ann'"},
                               {"givenName", "'Pat'"},
                               {"middleNames", "''"},
                               {"gender", id(female)},
                               {"residentialAddress1", "'1 Hay St'"},
                               {"residentialState", "5"},
                               {"residentialPostcode", "'6000'"}});
    // Sets the whole postal address to null by name, so that the postal columns below show what
    // null gives, whatever the insert put there.
    other("update [Person] set [postalAddress1] = null, [postalAddress2] = null, [postalSuburb] = null, "
          "[postalState] = null, [postalPostcode] = null, [postalCountry] = null");
    const int ann = insert(schema::table::Student, {{"person", id(person)}, {"identifier", "'S1'"}});
    // Both flags are "Y", without which the codes inserted next would not be expected in the
    // sheet.
    const int avetmiss = insert(schema::table::StudentAvetmiss,
                                {{"student", id(ann)}, {"hasDisability", "'Y'"}, {"hasPriorEducation", "'Y'"}});
    for (const char* code : {"11", "12", "13"})
        insert(schema::table::StudentDisability, {{"studentAvetmiss", id(avetmiss)}, {"disability", text(code)}});
    // Six codes for five columns: the sheet is expected to stop after 511 and leave 514 out.
    for (const char* code : {"008", "211", "410", "420", "511", "514"})
        insert(schema::table::StudentPriorEducation,
               {{"studentAvetmiss", id(avetmiss)}, {"priorEducation", text(code)}});
    // Has no gender, no address and, further on, no AVETMISS row, to show what the sheet gives
    // where nothing is known.
    const int plain =
        insert(schema::table::Person, {{"surname", "'Bo'"}, {"givenName", "'Lee'"}, {"middleNames", "''"}});
    insert(schema::table::Student, {{"person", id(plain)}, {"identifier", "'S2'"}});

    Lines students = sheetRows(workbook(), "5. Student");
    ASSERT_EQ(students.size(), 5u) << ::testing::PrintToString(students);
    // With column A missing in each row, the student number in column B decides the order, so S1
    // comes before S2.
    std::sort(students.begin() + 3, students.end());
    const std::string& first = students[3];
    EXPECT_EQ(cellAt(first, "B"), "s:S1");
    // The same gender appears twice on the sheet: by its title under "Gender" and by its code
    // under "AVET_StudentSex" in DE.
    EXPECT_EQ(cellAt(first, "K"), "s:" + std::string(schema::item::Gender_female->title().cString()));
    EXPECT_EQ(cellAt(first, "DE"), "s:F");
    // The state of the local address and "AVET_State" come from the same residential state and
    // must agree.
    EXPECT_EQ(cellAt(first, "AS"), cellAt(first, "DO"));
    EXPECT_EQ(cellAt(first, "DW"), "s:Y");
    // DX to EB are the five disability columns; three codes fill the first three, and the other
    // two have no cell.
    Lines disabilities, prior;
    for (const char* column : {"DX", "DY", "DZ", "EA", "EB"})
        disabilities.push_back(cellAt(first, column));
    EXPECT_EQ(disabilities, (Lines{"s:11", "s:12", "s:13", "", ""}));
    for (const char* column : {"ED", "EE", "EF", "EG", "EH"})
        prior.push_back(cellAt(first, column));
    // The third child code under "AVET_PriEducation04".
    EXPECT_EQ(prior, (Lines{"s:008", "s:211", "s:410", "s:420", "s:511"}));
    // AV to BA hold the mail address. The residential address must not step in for it: the texts
    // are empty, and the state and the country, being no plain texts, have no cell.
    Lines postal;
    for (const char* column : {"AV", "AW", "AX", "AY", "AZ", "BA"})
        postal.push_back(cellAt(first, column));
    EXPECT_EQ(postal, (Lines{"s:", "s:", "s:", "", "s:", ""}));

    const std::string& second = students[4];
    EXPECT_EQ(cellAt(second, "B"), "s:S2");
    // Picks columns that depend on the AVETMISS row, among them the language in W and the country
    // of birth in X, which stand under ordinary captions.
    Lines avetmissCells;
    for (const char* column : {"W", "X", "DC", "DD", "DT", "DU", "DW", "DX", "EB", "EC", "ED", "EH", "EJ", "EK"})
        avetmissCells.push_back(cellAt(second, column));
    // A missing row behaves like a row of nulls: DD, the year of the school level, and the two
    // flags in DW and EC are empty texts, and the other columns have no cell.
    EXPECT_EQ(avetmissCells, (Lines{"", "", "", "s:", "", "", "s:", "", "", "s:", "", "", "", ""}));
}

// The page runs the export at once and hands "EduPoint Data.xls" to the desktop, each run in a
// folder of its own; without the right to view students it refuses.
TEST_P(EduPointSheetsServer, ThePageHandsTheWorkbookOnOrRefuses)
{
    entriestest::RecordingOpener opener;
    // The recorder takes the place of the desktop's opener; the checks on what was opened mean
    // nothing unless it is in place.
    ASSERT_TRUE(opener.ready());
    std::vector<std::string> paths;
    // Two runs are needed to see that the second does not write to the path of the first.
    for (int run = 0; run < 2; ++run) {
        com::Retained<WorkbookReportPage> page = ExportEduPointPage::create();
        show(page);
        waitForThread();
        // After a successful run the page is no longer in front. A cancelled page stays, as the
        // next test checks.
        EXPECT_NE(fore(), page.get());
        // The path is copied into a string, because the page is let go at the end of each turn.
        paths.push_back(page->reportThread()->written().cString());
        EXPECT_NE(paths.back().find("/EduPoint Data.xls"), std::string::npos) << paths.back();
    }
    // The file name is the same in both runs, so a difference can only come from the folder.
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(opener.opened(true).find("/EduPoint Data.xls"), std::string::npos) << opener.opened();
    expectRefusedWithoutView(ExportEduPointPage::create(), schema::item::Entry_student, "Students", opener);

    // "Cancel" while a sheet is being written: no workbook, nothing opened.
    bulkInsert(schema::table::Module, 50000, {{"identifier", "{text}"}, {"name", "{text}"}});
    // The 50000 modules just inserted make the module sheet take long enough for the cancel to
    // fall within it.
    expectCancelled(ExportEduPointPage::create(), opener);
}

// "Cancel" once the page's progress shows students counted on the student sheet: the run ends by
// the stop, at the next student, with no workbook saved and nothing opened.
TEST_P(EduPointSheetsServer, CancelWhileTheStudentSheetIsWrittenLeavesNoWorkbook)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    // Kept to compare with at the end: a cancelled run must add nothing to it.
    const std::string before = opener.opened();
    // The identities are given explicitly, from the row's number, so that the students can refer
    // to the people without asking the database for them.
    bulkInsert(schema::table::Person, 50000, {{"_identity", "{n} + 1000"}, {"surname", "{text}"}});
    // The same expression gives each student the person with the same number, and the people have
    // to exist first.
    bulkInsert(schema::table::Student, 50000,
               {{"_identity", "{n} + 1000"}, {"person", "{n} + 1000"}, {"identifier", "{text}"}});
    com::Retained<WorkbookReportPage> page = ExportEduPointPage::create();
    show(page);
    // The export starts as soon as the page is shown, so its thread must be there already. The
    // later checks go through it.
    ASSERT_NE(page->reportThread(), nullptr);
    qv::Progress* shown = nullptr;
    ASSERT_NE(window()->document()->firstProgress(), nullptr);
    // Finds the page's own progress display and hands it out through the argument; the loop below
    // reads its rows.
    ASSERT_TRUE(window()->document()->firstProgress()->asProgress(shown));
    // The drawn steps, as the page's timer would bring them up to date.
    const std::regex counting("Student\\|# [1-9][0-9]* of ");
    // Kept outside the loop so that the last rows drawn can be printed if no student is ever seen.
    Lines drawn;
    bool atAStudent = false;
    // Ends with the first student counted, when the export's thread is done, or after 6000 turns,
    // so a stuck run cannot hang the test. The pattern wants a count that does not begin with 0:
    // "Student|# 37 of " matches, "Student|# 0 of " does not.
    for (int i = 0; i < 6000 && !atAStudent && controller()->foreThread(); ++i) {
        // Events must be handled between the looks, since the test itself occupies the thread that
        // would otherwise run the page.
        pump();
        process.loop().wait(10);
        shown->update();
        drawn = viewtest::gridRows(shown);
        atAStudent = std::any_of(drawn.begin(), drawn.end(),
                                 [&](const std::string& row) { return std::regex_search(row, counting); });
    }
    // If no student was seen, a cancel now would not test the student sheet, so the test ends
    // here.
    ASSERT_TRUE(atAStudent) << testing::PrintToString(drawn);
    page->cancel();
    waitForThread();
    // Tells a run ended by the cancel from one that finished first or failed; the empty path below
    // then shows that nothing was saved.
    EXPECT_TRUE(page->reportThread()->endedByStop());
    EXPECT_TRUE(std::string(page->reportThread()->written().cString()).empty());
    EXPECT_EQ(fore(), page.get());
    EXPECT_EQ(opener.opened(), before);
}

// A table longer than a sheet holds is refused naming the sheet, rather than cut.
TEST_P(EduPointSheetsServer, ATableLongerThanASheetIsRefused)
{
    // A sheet of this file format holds 65536 rows. The three heading rows and 65534 modules make
    // 65537, one too many; a module fewer would still fit.
    bulkInsert(schema::table::Module, 65534, {{"identifier", "{text}"}, {"name", "{text}"}});
    file::Path written;
    Application::singleton()->temporaryFilePath(written, com::String("Full.xls"));
    excel::ExcelWriter book;
    book.beginBook();
    // A sheet with a single column is enough, since only the number of rows matters here, and it
    // keeps the writing short.
    ExportEduPointSheet sheet;
    ExportEduPointColumnQuery modules(sheet, schema::table::Module);
    ExportEduPointColumnString code(modules, "Code", "Code", schema::column::Module_identifier);
    try {
        // On the export's thread, as the program runs it: the sheet's limit is what is asked here,
        // not how long a loaded machine's server takes over a sheet's rows.
        const odbc::UnboundedWaits asTheExportsThread;
        // The title passed here is what the failure must name, so that a user can tell which table
        // is too long.
        sheet.write(book, modules.query, com::String("1. Module"), com::ProgressBlackHole::progress());
        // Reached only if the sheet was written without complaint. It records a failure and throws
        // nothing, so the handler below does not hide it.
        ADD_FAILURE() << "no failure";
    } catch (const e::Failure& failure) {
        const std::string said = failure.traceText().text();
        EXPECT_NE(said.find("1. Module"), std::string::npos) << said;
    }
}

// Runs all the tests of this suite once for each server.
ODBC_ON_BOTH_SERVERS(EduPointSheetsServer);

}  // namespace edupointsheetstest
