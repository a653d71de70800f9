// The eCAF enrolment and progression files on MariaDB and PostgreSQL, read back by python3's csv
// module (fields a row, the line ends) and their bytes by iconv from Windows-1252: the enrolment
// file's 31 columns and the rules of its values, its name cleaned and its mode, a second export
// replacing the first; the progression file's four-month cut-off and statuses; and "Export to
// eCAF" of the student loan tab writing the file through the page it opens by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "FolderTestSupport.h"
#include "StudentLoans/EcafFiles.h"
#include "StudentLoansTestSupport.h"
#include "UnitOfStudyPagesFixture.h"
#include "platform/Files.h"
#include "platform/ProcessStart.h"

namespace ecaffilestest {

using Lines = std::vector<std::string>;

// Each record of the file as python3's csv module reads it, its fields joined by "|" after their
// number; then "ends: crlf" when every line ends with CR LF.
std::string csvRecords(const std::string& path)
{
    const char* script = R"(import csv, sys
data = open(sys.argv[1], 'rb').read()
for row in csv.reader(open(sys.argv[1], newline='', encoding='cp1252')):
    print(str(len(row)) + ':' + '|'.join(row))
lines = data.split(b'\n')
print('ends: ' + ('crlf' if all(l.endswith(b'\r') for l in lines[:-1]) and lines[-1] == b'' else 'other'))
)";
    platform::CaptureOptions options;
    options.separateErrors = true;
    platform::CapturedRun run = platform::runAndCapture({"/usr/bin/python3", "-c", script, path}, options);
    return run.exitCode == 0 ? run.output : "failed: " + run.errors;
}

class EcafFilesServer : public studentloanstest::UnitOfStudyPagesServer {
protected:
    void SetUp() override
    {
        UnitOfStudyPagesServer::SetUp();
        if (HasFatalFailure())
            return;
        course = insert(schema::table::Course, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        campus = insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
    }
    int student(const std::string& given, const std::string& surname, const std::string& identifier,
                std::vector<std::pair<std::string, std::string>> more = {})
    {
        const bool middle =
            std::any_of(more.begin(), more.end(), [](const auto& each) { return each.first == "middleNames"; });
        more.insert(more.begin(), {{"givenName", given}, {"surname", surname}});
        if (!middle)
            more.push_back({"middleNames", "''"});
        const int person = insert(schema::table::Person, more);
        return insert(schema::table::Student, {{"identifier", "'" + identifier + "'"}, {"person", id(person)}});
    }
    int enrolment(int ofStudent, const std::string& date, framework::ModelOfChoiceItem* status = nullptr,
                  const std::string& ecafId = "''")
    {
        return insert(schema::table::Enrolment,
                      {{"student", id(ofStudent)},
                       {"course", id(course)},
                       {"defaultDeliveryLocation", id(campus)},
                       {"enrolmentDate", "'" + date + "'"},
                       {"ecafId", ecafId},
                       {"status", std::to_string((status ? status : CHOICE(EnrolmentStatus, enrolled))->identity())}});
    }
    void census(int ofEnrolment, const std::string& date)
    {
        const int unitRow = unit("U" + std::to_string(++_units), "Unit");
        insert(schema::table::UnitOfStudyEnrolment,
               {{"enrolment", id(ofEnrolment)},
                {"unitOfStudy", id(unitRow)},
                {"unitOfStudyDate", "'2025-07-01'"},
                {"censusDate", "'" + date + "'"}});
    }
    std::string enrolmentFile(int ofEnrolment)
    {
        return ecaf::writeEnrolmentFile(application->queryCommand(), ofEnrolment, com::String("Tessaveron College"),
                                        folder.path);
    }
    static std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

    studentloanstest::TemporaryFolder folder;
    int course = 0, campus = 0;

private:
    int _units = 0;
};

TEST_P(EcafFilesServer, TheEnrolmentFileHasItsHeaderAndOneRow)
{
    const int learner = student("'Jane'", "'Citizen'", "S0001",
                                {{"middleNames", "'Anne'"},
                                 {"email", "'jane@example.com'"},
                                 {"dob", "'1990-05-17'"},
                                 {"gender", item(CHOICE(Gender, female))},
                                 {"residentialAddress1", "'Unit 2, 10 Smith St'"},
                                 {"residentialAddress2", "'Rear'"},
                                 {"residentialSuburb", "'CARLTON'"},
                                 {"residentialState", "2"},
                                 {"residentialPostcode", "'3053'"}});
    other("update [Student] set [citizenship] = '1' where [_identity] = " + id(learner));
    insert(schema::table::UniqueStudentIdentifier, {{"student", id(learner)}, {"usi", "'ABCDE23456'"}});
    insert(schema::table::CHESSN, {{"student", id(learner)}, {"chessn", "'1234567890'"}});
    const int enrolled = enrolment(learner, "2025-02-03");
    census(enrolled, "2025-06-30");
    census(enrolled, "2025-03-31");

    const std::string path = enrolmentFile(enrolled);
    EXPECT_EQ(folder.path + "/eCAF Enrolment for Jane Citizen (S0001).csv", path);
    EXPECT_EQ(
        "31:InitialEmailAddress|GivenNames|FamilyName|HasOneName|DateOfBirth|AgeCategory|Gender|"
        "ResidentialStreetAddress|ResidentialSuburb|ResidentialState|ResidentialPostcode|UniqueStudentIdentifier|"
        "Chessn|ProviderTradingName|CampusName|StudentIdentificationNumber|CourseOfStudyCode|EstimatedCourseCost|"
        "CourseCap|EnrolmentDate|CensusDate|EstimatedCourseDurationYears|EstimatedCourseDurationMonths|Citizenship|"
        "AustralianResidentForDuration|NewZealandSpecialCategoryVisaHolder|NewZealandEnteredAustraliaAsChild|"
        "NewZealandBecameResident10YearsBefore|NewZealandBeenInAustralia8Of10Years|"
        "NewZealandBeenInAustralia18MonthsOfLast2Years|AdditionalProviderData\n"
        "31:jane@example.com|Jane Anne|Citizen|false|1990-05-17||F|Unit 2, 10 Smith St Rear|CARLTON|VIC|3053|"
        "ABCDE23456|1234567890|Tessaveron College|Melbourne|S0001|BSB50120|||2025-02-03|2025-03-31|||"
        "AustralianCitizen|||||||\n"
        "ends: crlf\n",
        csvRecords(path));
    // The address with its comma is one quoted field; the row ends with the separator before the
    // last, empty, value.
    const std::string bytes = testing_support::readFile(path);
    EXPECT_NE(std::string::npos, bytes.find(",\"Unit 2, 10 Smith St Rear\",")) << bytes;
    EXPECT_EQ(",,\r\n", bytes.substr(bytes.size() - 4));
    EXPECT_EQ(0600, platform::filePermissions(path).value());
    const platform::CapturedRun iconv =
        platform::runAndCapture({"/usr/bin/iconv", "-f", "WINDOWS-1252", "-t", "UTF-8", path});
    EXPECT_EQ(0, iconv.exitCode);
}

// Each row's cells that the rules give: one name, the genders, citizenship codes, no units.
TEST_P(EcafFilesServer, TheValuesFollowTheirRules)
{
    struct Case {
        std::string given, gender, citizenship;
        bool withUnit;
        std::string name, fields;
    } const cases[] = {
        {"''", item(CHOICE(Gender, notSpecified)), "'2'", false, "eCAF Enrolment for Solo (S1).csv",
         "|Solo|true|X|NewZealandCitizen|"},
        {"''", item(CHOICE(Gender, other)), "'8'", true, "eCAF Enrolment for Solo (S2).csv",
         "|Solo|true|X|PermanentHumanitarianVisa|"},
        {"'Sam'", item(CHOICE(Gender, male)), "'3'", false, "eCAF Enrolment for Sam Solo (S3).csv",
         "Sam|Solo|false|M||"},
    };
    int at = 0;
    for (const Case& each : cases) {
        const std::string code = "S" + std::to_string(++at);
        const int learner = student(each.given, "'Solo'", code, {{"gender", each.gender}});
        other("update [Student] set [citizenship] = " + each.citizenship + " where [_identity] = " + id(learner));
        const int enrolled = enrolment(learner, "2025-02-03");
        if (each.withUnit)
            census(enrolled, "2025-04-30");
        const std::string path = enrolmentFile(enrolled);
        EXPECT_EQ(folder.path + "/" + each.name, path) << at;
        const std::string read = csvRecords(path);
        const std::string row = read.substr(read.find('\n') + 1);
        std::vector<std::string> fields;
        for (std::size_t from = row.find(':') + 1, to; (to = row.find_first_of("|\n", from)) != std::string::npos;
             from = to + 1) {
            fields.push_back(row.substr(from, to - from));
            if (row[to] == '\n')
                break;
        }
        ASSERT_EQ(31u, fields.size()) << read;
        EXPECT_EQ(each.fields, fields[1] + "|" + fields[2] + "|" + fields[3] + "|" + fields[6] + "|" + fields[23] + "|")
            << at;
        EXPECT_EQ(each.withUnit ? "2025-04-30" : "", fields[20]) << at;
    }
}

// A surname that would lead out of the folder names a file inside it; a second export replaces
// the first; a value with a quote or a line break keeps the row whole.
TEST_P(EcafFilesServer, TheNameStaysInTheFolderAndASecondExportReplacesTheFirst)
{
    const int learner = student("'Jo'", "'a/../b'", "S0009", {{"email", "'jo\"x\"@example.com'"}});
    const int enrolled = enrolment(learner, "2025-02-03");
    const std::string path = enrolmentFile(enrolled);
    EXPECT_EQ(folder.path, std::filesystem::path(path).parent_path().string());
    EXPECT_EQ((std::vector<std::string>{"eCAF Enrolment for Jo a_.._b (S0009).csv"}),
              studentloanstest::namesIn(folder.path));
    EXPECT_NE(std::string::npos, csvRecords(path).find("31:jo\"x\"@example.com|Jo|a/../b|")) << csvRecords(path);

    other("update [Person] set [email] = 'line\nbreak' where [surname] = 'a/../b'");
    enrolmentFile(enrolled);
    EXPECT_EQ(1u, studentloanstest::namesIn(folder.path).size());
    const std::string read = csvRecords(path);
    EXPECT_NE(std::string::npos, read.find("31:line break|Jo|")) << read;
    EXPECT_NE(std::string::npos, read.find("ends: crlf")) << read;

    EXPECT_THROW(enrolmentFile(enrolled + 100), e::RecordNotFound);
}

TEST_P(EcafFilesServer, TheProgressionFileListsTrainingEnrolmentsFourMonthsOld)
{
    com::Clock today;
    today.setIsoDate("2025-07-31");
    const int first = student("'Ann'", "'One'", "S0001", {{"email", "'ann@example.com'"}});
    const int second = student("'Bob'", "'Two'", "S0002", {{"email", "'bob@example.com'"}});
    // The cut-off: 31 March 2025, the day clamped to the month four months earlier.
    enrolment(first, "2025-03-31", CHOICE(EnrolmentStatus, training), "'E100'");
    enrolment(second, "2025-04-01", CHOICE(EnrolmentStatus, training), "'E101'");
    enrolment(second, "2024-01-10", CHOICE(EnrolmentStatus, suspended), "'E102'");
    enrolment(first, "2024-01-10", CHOICE(EnrolmentStatus, enrolled), "'E103'");
    enrolment(first, "2024-01-11", CHOICE(EnrolmentStatus, completedSuccessfully), "'E104'");
    // Without an eCAF id (the column holds no null).
    enrolment(first, "2024-01-12", CHOICE(EnrolmentStatus, training));
    const std::string path = ecaf::writeProgressionFile(application->queryCommand(), today, folder.path);
    EXPECT_EQ(folder.path + "/eCAF Progression for 2025-07-31.csv", path);
    EXPECT_EQ("4:EcafId|StudentIdentificationNumber|CourseOfStudyCode|EmailAddress\n"
              "4:E102|S0002|BSB50120|bob@example.com\n"
              "4:E100|S0001|BSB50120|ann@example.com\n"
              "ends: crlf\n",
              csvRecords(path));
    EXPECT_EQ("\"EcafId\",\"StudentIdentificationNumber\",\"CourseOfStudyCode\",\"EmailAddress\"\r\n"
              "E102,\"S0002\",\"BSB50120\",\"bob@example.com\"\r\n"
              "E100,\"S0001\",\"BSB50120\",\"ann@example.com\"\r\n",
              testing_support::readFile(path));
    EXPECT_EQ(0600, platform::filePermissions(path).value());

    // Before any qualifies: the header alone.
    com::Clock early;
    early.setIsoDate("2024-01-09");
    const std::string none = ecaf::writeProgressionFile(application->queryCommand(), early, folder.path);
    EXPECT_EQ("\"EcafId\",\"StudentIdentificationNumber\",\"CourseOfStudyCode\",\"EmailAddress\"\r\n",
              testing_support::readFile(none));
}

// The menu's export writes today's file, with the header alone when nothing qualifies, and hands
// it to the desktop's program.
TEST_P(EcafFilesServer, TheProgressionExportIsOpened)
{
    peopletest::recordOpenedDocuments(privateHome);
    exportEcafProgression();
    com::Clock today;
    today.setToday();
    const std::string path = ecaf::exportFolder() + "/eCAF Progression for " + today.isoDateText() + ".csv";
    EXPECT_EQ(path + "\n", peopletest::openedDocuments(privateHome));
    EXPECT_EQ("\"EcafId\",\"StudentIdentificationNumber\",\"CourseOfStudyCode\",\"EmailAddress\"\r\n",
              testing_support::readFile(path));
}

// The student loan tab's "Export to eCAF" opens the page by name: its thread writes the file into
// the export folder and the process completes; an enrolment that is gone shows its error.
TEST_P(EcafFilesServer, TheExportPageWritesTheEnrolmentsFile)
{
    ASSERT_TRUE(PageFactories::has("ExportEcafEnrolmentPage"));
    const int enrolled = enrolment(student("'Jane'", "'Page'", "S0042"), "2025-02-03");
    show(PageFactories::placeholder("Caller"));
    qv::Page* caller = fore();
    auto start = [&](int theEnrolment) {
        PageArguments arguments;
        arguments.number = theEnrolment;
        caller->startProcess(PageFactories::makeProcess("ExportEcafEnrolmentPage", arguments));
        pump();
        waitForForeThread();
        pump();
    };
    const std::string written = ecaf::exportFolder() + "/eCAF Enrolment for Jane Page (S0042).csv";
    std::filesystem::remove(written);
    start(enrolled);
    EXPECT_EQ(caller, fore()) << ::testing::PrintToString(document());
    EXPECT_TRUE(std::filesystem::exists(written));
    std::filesystem::remove(written);
    start(enrolled + 100);
    EXPECT_TRUE(mentions(document(), "Could not export to eCAF")) << ::testing::PrintToString(document());
    EXPECT_TRUE(mentions(document(), "Record Not Found"));
}

ODBC_ON_BOTH_SERVERS(EcafFilesServer);

}  // namespace ecaffilestest
