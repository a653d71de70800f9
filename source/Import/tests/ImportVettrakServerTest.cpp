// The VETtrak import on MariaDB and PostgreSQL, over VETtrak tables (upper case, as VETtrak names
// them) that a test makes in a MariaDB database of its own, reached through a data source
// "VETtrak" that the test's own ODBCINI file defines with the MariaDB driver. The driver manager
// keeps the data sources it read for the life of the process, so each case runs in a child
// process of its own (ImportVettrakServerChild), with a file of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "ChildTests.h"
#include "EnvironmentScope.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "Import/ImportPages.h"
#include "Import/ImportVettrakThread.h"
#include "ImportEndPageSupport.h"
#include "ImportThreadSupport.h"
#include "LocadexFixture.h"
#include "TestDatabase.h"
#include "VettrakTables.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "reference/comLocadex.h"

namespace importvettrakserver {

using Lines = std::vector<std::string>;
using testsupport::Server;

// A VETtrak database with a location, two employers of one name (the first of an unknown
// postcode), result types, units, qualifications and clients with their enrolments.
const char* const UsualRows =
    "INSERT INTO LOCATION VALUES (1, 'MEL', 'Melbourne campus'), (2, 'GEE', 'Geelong campus');"
    "INSERT INTO ADDRESS VALUES (1, 'Melbourne', '3000', 2), (2, 'Geelong', '3220', 2);"
    "INSERT INTO EMPLOYER VALUES (1, 'Acme', '2 Second St', 'Nowhere', '9999', NULL, NULL, NULL, '0398765432', "
    "NULL, 'JOBS@ACME.EXAMPLE'), (2, 'Acme', '1 First St', 'SYDNEY', '2000', NULL, NULL, NULL, NULL, NULL, NULL);"
    "INSERT INTO OUTCOME VALUES (1, '20'), (2, '70');"
    "INSERT INTO RESULTTYPE VALUES (1, 'Competent', 'C', NULL, 1, 1, 1), (2, 'Continuing', NULL, NULL, 2, 0, 0);"
    "INSERT INTO UNIT VALUES (1, 0, 'BSBWHS201', 'Work safely', 0, 0, 1), (2, 1, 'BSBOLD101', 'Retired unit', 0, 0, "
    "1), (3, 0, 'BSBVIC101', 'Only in Victoria', 0, 0, 1);"
    "INSERT INTO UNITSTAT VALUES (1, 1, 20), (2, 1, 10), (3, 2, 10);"
    "INSERT INTO QUALIFICATION VALUES (1, 0, 'BSB40215', 'Certificate IV in Business', 0, 1, 1, 1, 1), (2, 0, "
    "'BSB30115', 'Certificate III in Business', 0, 1, 1, 1, 1), (3, 0, 'BSB20115', 'Lists a Victorian unit', 0, 1, 1, "
    "1, 1);"
    "INSERT INTO QUALSTAT VALUES (1, 1, 600), (2, 1, 400), (3, 1, 300);"
    "INSERT INTO QUUNTYPE VALUES (1, 'Core', 1), (2, 'Elective', 2);"
    "INSERT INTO QUALQUTY VALUES (1, 1), (1, 2), (3, 1);"
    "INSERT INTO QUALUNIT VALUES (1, 1, 1), (3, 1, 3);"
    "INSERT INTO CLIENT (CLIE_ID, CLIE_CODE, CLIE_GENDER, CLIE_DOB, CLIE_SURNAME, CLIE_GIVEN, EMPL_ID, CLIE_RSTAT_ID, "
    "CLIE_PSTAT_ID, CLIE_DISABILITY, CLIE_USI) VALUES (1, 'C001', 1, '1990-05-01', 'Smith', 'Jo', 2, 2, 2, 1, "
    "'ABCDE12345'), (2, 'C002', 3, NULL, 'Brown', 'Al', NULL, 2, 2, 0, NULL), (3, 'C003', 2, '1850-01-01', 'Green', "
    "'Di', NULL, 2, 2, 0, '');"
    "INSERT INTO DISABILITY VALUES (1, '11'), (2, '12');"
    "INSERT INTO CLIEDISA VALUES (1, 1);"
    "INSERT INTO ENROLMENT VALUES (1, 1, 1, 8, 1, '2024-02-01', '2024-06-30', 'IW', 1, NULL, NULL, NULL, '0', 3),"
    " (2, 1, NULL, 3, 1, '2024-03-01', '2024-04-30', 'I', 1, NULL, NULL, NULL, '0', 4),"
    " (3, 2, 2, 3, 1, '2024-02-01', '2024-06-30', 'I', 1, NULL, NULL, NULL, '0', 1),"
    " (4, 3, 2, 3, 1, '2024-02-01', '2024-06-30', 'I', 1, NULL, NULL, NULL, '0', 2),"
    " (5, 3, 2, 3, 1, '2024-03-01', '2024-06-30', 'I', 1, NULL, NULL, NULL, '1', 1),"
    " (6, 3, 2, 8, 1, '2024-04-01', '2024-06-30', 'I', 1, NULL, NULL, NULL, '0', 1);"
    "INSERT INTO ENROUNIT VALUES (1234, 1, 1, 1, '2024-02-01', '2999-01-01', NULL, 'IW', 1, 20, NULL, NULL, NULL, 1, "
    "NULL), (1235, 2, 1, 1, '2024-03-01', '2024-04-30', NULL, 'I', 1, 20, NULL, NULL, NULL, 2, NULL),"
    " (1236, 6, 1, 1, '2024-04-01', NULL, NULL, 'I', 1, 20, NULL, NULL, NULL, NULL, NULL);";

class ImportVettrakServerChild : public importtest::ImportEndPageTest {
protected:
    void SetUp() override
    {
        if (std::getenv("VANTO_VETTRAK_CHILD") == nullptr)
            GTEST_SKIP() << "runs inside ImportVettrakServer only";
        ImportEndPageTest::SetUp();
        if (HasFatalFailure())
            return;
        errors.adopt(new adt::List<e::Trace>());
        // New enrolments take the installation's first brand.
        Application::singleton()->brands().add(insert(schema::table::Brand, {{"name", "'Main'"}}), com::String("Main"),
                                               false);
        com::Locadex::Store::setShared(com::Locadex::Memory::fromData(
            locadextest::compileText(locadextest::csv("2000,SYDNEY,NSW,,Delivery Area\r\n"))));
    }
    void TearDown() override
    {
        com::Locadex::Store::setShared(nullptr);
        if (!source.empty())
            testsupport::dropDatabase(Server::MariaDB, source);
        errors.clear();
        tally.clear();
        if (std::getenv("VANTO_VETTRAK_CHILD") != nullptr)
            ImportEndPageTest::TearDown();
    }
    // The VETtrak database of the usual tables and the rows given, defined as the data source.
    void vettrak(const std::string& sql)
    {
        source = testsupport::uniqueDatabaseName("vettrak");
        testsupport::createDatabase(Server::MariaDB, source);
        testsupport::runSql(Server::MariaDB, source, std::string(vettraktables::Tables) + sql);
        std::ofstream(std::getenv("ODBCINI"))
            << "[VETtrak]\nDriver=MariaDB Unicode\nSocket=" << testsupport::serverAddress(Server::MariaDB)
            << "\nUser=root\nDatabase=" << source << "\nCHARSET=latin1\n";
    }
    void runSource(const std::string& sql) { testsupport::runSql(Server::MariaDB, source, sql); }
    void runImport(bool merge = false)
    {
        com::AutoreleaseScope scope;
        ImportOptions* options = ImportOptions::create();
        options->mergeEnrolments = merge;
        com::Retained<ImportVettrakThread> thread = ImportVettrakThread::create(nullptr, nullptr, options, errors);
        tally = ImportTally::create();
        thread->setTally(tally);
        thread->run(nullptr);
    }
    // What the last run counted.
    Lines counted() const { return importtest::tallyLines(*tally); }
    std::vector<Lines> listed() { return importtest::errorLines(errors); }
    // The errors whose lines hold the text.
    std::vector<Lines> listedWith(const std::string& text)
    {
        std::vector<Lines> found;
        for (const Lines& error : listed())
            if (std::any_of(error.begin(), error.end(), [&](const std::string& line) { return line == text; }))
                found.push_back(error);
        return found;
    }
    std::string count(const std::string& table) { return single("select count(*) from [" + table + "]"); }

    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<ImportTally> tally;
    std::string source;
};

// Runs each case of the child suite on this server in a process of its own, with a data source
// file of its own that holds no "VETtrak" until the case writes one.
class ImportVettrakServer : public ::testing::TestWithParam<Server> {};

TEST_P(ImportVettrakServer, EachCaseRunsInAProcessOfItsOwn)
{
    const std::string server = GetParam() == Server::MariaDB ? "MariaDB" : "PostgreSQL";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vettrak-" + std::to_string(::getpid()) + "-" + server);
    for (const char* name :
         {"AMissingDataSourceListsOneErrorAndWritesNothing",
          "AnOrganisationWithoutItsStateRowStopsTheRunAfterTheFirstStep",
          "TheWholeDatabaseIsTakenOverRowByRowAndASecondRunChangesNothing",
          "RowsOfASecondDatabaseUpdateThoseOfTheFirst", "AStateNumberOfNoStateRefusesTheOrganisation",
          "TwinRowsAreWarnedAndKeepTheFirstAndAUnitRowsLocationIsRead",
          "TheConsolesImportEndsOnItsCountsAndShowsItsErrors"}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "odbc.ini") << "";
        testing_support::EnvironmentScope environment;
        environment.set("ODBCINI", (folder / "odbc.ini").string()).set("VANTO_VETTRAK_CHILD", "1");
        const platform::CapturedRun child =
            testing_support::runChildTests(std::string("Servers/ImportVettrakServerChild.") + name + "/" + server);
        EXPECT_EQ(0, child.exitCode) << name << "\n" << child.output;
        EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    }
    std::filesystem::remove_all(folder);
}

TEST_P(ImportVettrakServerChild, AMissingDataSourceListsOneErrorAndWritesNothing)
{
    runImport();
    const std::vector<Lines> missing = listed();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(Lines(missing[0].begin(), missing[0].begin() + 2),
              (Lines{"Unable to import from VETtrak database", "Unable to open VETtrak database"}));
    EXPECT_EQ(count("TrainingOrganisation"), "0");
}

TEST_P(ImportVettrakServerChild, AnOrganisationWithoutItsStateRowStopsTheRunAfterTheFirstStep)
{
    vettrak(std::string("DELETE FROM ORGASTAT;") + UsualRows);
    runImport();
    EXPECT_EQ(listed(),
              (std::vector<Lines>{{"Unable to import from VETtrak database", "Unable to import training organisation",
                                   "VETtrak's RTO record is empty!"}}));
    EXPECT_EQ((Lines{count("TrainingOrganisation"), count("DeliveryLocation"), count("Module")}),
              (Lines{"0", "0", "0"}));
}

TEST_P(ImportVettrakServerChild, TheWholeDatabaseIsTakenOverRowByRowAndASecondRunChangesNothing)
{
    // A course of ours under the "Units from" code of a qualification, of another recognition.
    insert(schema::table::Course, {{"identifier", "'BSB30115U'"}, {"recognition", "'11'"}});
    vettrak(UsualRows);
    runImport();

    // The organisation, its name capitalised, and its report-to.
    EXPECT_EQ(rows("select [identifier], [name], [address1], [postcode], [country], [email], [abn] from "
                   "[TrainingOrganisation]"),
              Lines{"90001|Vettrak College|1 Main St|2000|1101|info@vt.example|12345678901"});
    EXPECT_EQ(rows("select [identifier] from [ReportTo]"), Lines{"NSW1"});
    // Only the location an enrolment uses; the two employers of one name are one, with the first
    // row's values and its unknown postcode kept overseas, and a warning naming both rows.
    EXPECT_EQ(rows("select [identifier] from [DeliveryLocation]"), Lines{"MEL"});
    EXPECT_EQ(rows("select [name], [suburb], [country], [email] from [Employer]"),
              Lines{"Acme|NOWHERE 9999|0001|jobs@acme.example"});
    // Imported all the same: a warning, never the error of an employer not imported.
    EXPECT_EQ(listedWith("Warning: Imported with its address as VETtrak gives it, which the postcode listing does not "
                         "hold")
                  .size(),
              1u);
    EXPECT_EQ(listedWith("Error importing Employer").size(), 0u);
    EXPECT_EQ(listedWith(" - Names: \"Acme\", \"Acme\""),
              (std::vector<Lines>{
                  {"Warning: Two rows of the VETtrak table EMPLOYER hold one name (in capitals, without "
                   "trailing blanks): the later is imported as the earlier, whose values are kept",
                   " - Table: EMPLOYER", " - Rows: 1, 2", " - Field: EMPL_NAME", " - Names: \"Acme\", \"Acme\""}}));
    // Outcome "70" makes no Mark.
    EXPECT_EQ(rows("select [name], [code], [outcome] from [Mark] where [name] <> 'RPL Underway'"),
              Lines{"Competent|C|20"});

    // The retired unit is refused by its flag, the unit of another state is not read, and the
    // qualification that lists it fails, naming it by its code.
    EXPECT_EQ(rows("select [identifier] from [Module] order by [identifier]"), Lines{"BSBWHS201"});
    EXPECT_EQ(listedWith("The VETtrak unit is not imported: UNIT_ACTIVE is 1").size(), 1u);
    const std::vector<Lines> folderFailures = listedWith("Unable to import course folders");
    ASSERT_EQ(folderFailures.size(), 1u);
    EXPECT_EQ(folderFailures[0][1], " - Identifier: BSB20115");
    EXPECT_NE(std::find(folderFailures[0].begin(), folderFailures[0].end(), "Module not found!"),
              folderFailures[0].end());
    EXPECT_NE(std::find(folderFailures[0].begin(), folderFailures[0].end(), " - Unit: BSBVIC101"),
              folderFailures[0].end());
    EXPECT_EQ(rows("select [identifier], [recognition] from [Course] order by [identifier]"),
              (Lines{"BSB30115|11", "BSB30115U|11", "BSB40215|11", "BSB40215U|14", "UNITS|14"}));
    const std::vector<Lines> clash = listedWith("The {Course} BSB30115U already exists with another recognition");
    ASSERT_EQ(clash.size(), 1u);
    EXPECT_EQ(Lines(clash[0].begin(), clash[0].begin() + 3),
              (Lines{"Unable to import course (units from)", " - Identifier: BSB30115U",
                     " - Name: Certificate III in Business"}));
    // A qualification without unit types has only "Core".
    EXPECT_EQ(rows("select [CourseFolder].[name] from [CourseFolder] inner join [Course] on [Course].[_identity] = "
                   "[CourseFolder].[course] where [Course].[identifier] = 'BSB30115'"),
              Lines{"Core"});

    // The students: gender 3 refused, the date of birth of 1850 dropped with a warning.
    EXPECT_EQ(rows("select [identifier] from [Student] order by [identifier]"), (Lines{"C001", "C003"}));
    EXPECT_EQ(listedWith("Invalid gender").size(), 1u);
    ASSERT_EQ(listedWith("Invalid Date of Birth in the past").size(), 1u);
    EXPECT_EQ(listedWith("Invalid Date of Birth in the past")[0][1], " - Date: 01/01/1850");
    EXPECT_EQ(count("UniqueStudentIdentifier"), "1");

    // The enrolments: commencing 8 against the "Units from" course where there is one, else the
    // qualification's; without a qualification against "UNITS"; the
    // unit's uuid from its ENUN_ID and its end of 2999 taken back to its start.
    EXPECT_EQ(rows("select [Enrolment].[_identity], [Course].[identifier] from [Enrolment] inner join [Course] on "
                   "[Course].[_identity] = [Enrolment].[course] order by [Enrolment].[_identity]")
                  .size(),
              3u);
    EXPECT_EQ(rows("select [Course].[identifier] from [Enrolment] inner join [Course] on [Course].[_identity] = "
                   "[Enrolment].[course] order by [Course].[identifier]"),
              (Lines{"BSB30115", "BSB40215U", "UNITS"}));
    EXPECT_EQ(rows("select [uuid] from [ModuleEnrolment] order by [uuid]"),
              (Lines{"00001234-0000-0000-0000-000000000000", "00001235-0000-0000-0000-000000000000",
                     "00001236-0000-0000-0000-000000000000"}));
    EXPECT_EQ(listedWith("Invalid Actual End Date in the future").size(), 1u);
    EXPECT_EQ(single("select [actualEndDate] from [ModuleEnrolment] where [uuid] like '00001234%'").substr(0, 10),
              "2024-02-01");
    // Status 2 and ENRO_QLD_LEARNING 1 are refused naming what was found; the student refused
    // earlier fails its enrolment; status 3 gets its comment, 4 and 1 none.
    EXPECT_EQ(listedWith("The VETtrak enrolment status 2 is not imported").size(), 1u);
    EXPECT_EQ(listedWith(" - Status: Deferred").size(), 1u);
    EXPECT_EQ(listedWith("The VETtrak enrolment is not imported: ENRO_QLD_LEARNING is 1").size(), 1u);
    EXPECT_EQ(listedWith("Student not available due to earlier error").size(), 1u);
    EXPECT_EQ(rows("select [subject] from [Event] where [subject] like 'VETtrak%'"), Lines{"VETtrak = Withdrawn"});
    EXPECT_EQ(rows("select [name], [internal], [workplace], [external] from [DeliveryMethod] where [name] = 'IW (10)'"),
              Lines{"IW (10)|1|1|0"});
    // Counted for the end page, a source row each: the employers' two rows (the second found again
    // as the first's), the qualifications and the "Units from" and "UNITS" courses, each refused
    // row above once.
    EXPECT_EQ(importtest::tallyWithFoundAgain(*tally)[2], "Employers 1/1/0");
    EXPECT_EQ(counted(),
              (Lines{"Training Organisation 1/0", "Delivery Locations 1/0", "Employers 1/0", "Marks 1/0", "Modules 1/1",
                     "Courses 4/2", "Students 2/1", "Enrolments 3/3", "Module Enrolments 3/0"}));

    // Again, merging: the same rows and uuids, no new error.
    const size_t firstErrors = listed().size();
    const std::vector<std::string> tables = {"TrainingOrganisation",
                                             "ReportTo",
                                             "DeliveryLocation",
                                             "Employer",
                                             "Mark",
                                             "Module",
                                             "Course",
                                             "CourseFolder",
                                             "CourseFolderHasModule",
                                             "Student",
                                             "Person",
                                             "StudentAvetmiss",
                                             "StudentDisability",
                                             "UniqueStudentIdentifier",
                                             "Enrolment",
                                             "ModuleEnrolment",
                                             "DeliveryMethod",
                                             "FundingType"};
    Lines before;
    for (const std::string& table : tables)
        before.push_back(table + " " + count(table));
    const Lines uuids = rows("select [uuid] from [ModuleEnrolment] order by [uuid]");
    errors->clear();
    runImport(true);
    Lines after;
    for (const std::string& table : tables)
        after.push_back(table + " " + count(table));
    EXPECT_EQ(after, before);
    EXPECT_EQ(rows("select [uuid] from [ModuleEnrolment] order by [uuid]"), uuids);
    EXPECT_EQ(listed().size(), firstErrors);
    // The end page counts them found again, none new (the twin employer is the first's).
    EXPECT_EQ(
        importtest::tallyWithFoundAgain(*tally),
        (Lines{"Training Organisation 0/1/0", "Delivery Locations 0/1/0", "Employers 0/2/0", "Marks 0/1/0",
               "Modules 0/1/1", "Courses 0/4/2", "Students 0/2/1", "Enrolments 0/3/3", "Module Enrolments 0/3/0"}));
}

TEST_P(ImportVettrakServerChild, RowsOfASecondDatabaseUpdateThoseOfTheFirst)
{
    // An organisation of ours already: it keeps its identifier. STAT_ID 99 is overseas, and the
    // units and qualifications are those VETtrak links to 99.
    insert(schema::table::TrainingOrganisation, {{"identifier", "'OURS'"}, {"name", "'Ours'"}, {"_singleton", "0"}});
    vettrak(std::string(UsualRows) +
            "UPDATE ORGANISATION SET STAT_ID = 99; UPDATE ORGASTAT SET STAT_ID = 99;"
            "UPDATE UNITSTAT SET STAT_ID = 99 WHERE STAT_ID = 1; UPDATE QUALSTAT SET STAT_ID = 99;"
            // Every enrolment names its qualification; one names a location never read, one a
            // location whose row failed (a state number of no state).
            "DELETE FROM ENROLMENT WHERE QUAL_ID IS NULL; DELETE FROM ENROUNIT WHERE ENRO_ID = 2;"
            "UPDATE ENROLMENT SET LOCA_ID = 7 WHERE ENRO_ID = 3; UPDATE CLIENT SET CLIE_GENDER = 1;"
            "INSERT INTO LOCATION VALUES (3, 'RYD', 'Ryde'); INSERT INTO ADDRESS VALUES (3, 'Ryde', '2112', 12);"
            "UPDATE ENROLMENT SET LOCA_ID = 3 WHERE ENRO_ID = 4;"
            // A result of no provider code and no code takes its outcome's.
            "INSERT INTO RESULTTYPE VALUES (3, 'Passed', NULL, NULL, 1, 1, 1);"
            "UPDATE ENROUNIT SET RETY_ID = 3 WHERE ENUN_ID = 1236;"
            "INSERT INTO CLIEDISA VALUES (1, 2);"
            "INSERT INTO PRIOREDUCATION VALUES (1, '410'); INSERT INTO CLIEPRED VALUES (1, 1, 'A');"
            "INSERT INTO CLIENT (CLIE_ID, CLIE_CODE, CLIE_SURNAME, CLIE_GIVEN, CLIE_RSTAT_ID) VALUES (4, 'C004', "
            "'White', 'Bo', 2);");
    Application::singleton()->parseValuedSwitch(com::String("uuid-diff"), com::String("7"));
    runImport();
    Application::singleton()->parseValuedSwitch(com::String("uuid-diff"), com::String("0"));

    EXPECT_EQ(rows("select [identifier], [name], [state], [country] from [TrainingOrganisation]"),
              Lines{"OURS|Vettrak College|99|0001"});
    EXPECT_EQ(rows("select [identifier], [state] from [ReportTo]"), Lines{"NSW1|9"});
    EXPECT_EQ(rows("select [identifier] from [Module] order by [identifier]"), Lines{"BSBWHS201"});
    EXPECT_EQ(count("Course"), "4");
    EXPECT_EQ(listedWith("Unable to import course (not specified)"), std::vector<Lines>{});
    EXPECT_EQ(listedWith("The VETtrak location is not imported: STAT_ID is 12, which names no state").size(), 1u);
    EXPECT_EQ(rows("select [code], [outcome] from [Mark] where [name] = 'Passed'"), Lines{"20|20"});
    // Each named: the location never read by its key, the one refused by its code.
    for (const auto& [failure, named] :
         {std::pair{"Delivery Location not found!", " - LOCA_ID: 7, which no LOCATION row holds"},
          std::pair{"Delivery Location not available due to earlier error", " - Delivery Location: RYD"}}) {
        const std::vector<Lines> found = listedWith(failure);
        ASSERT_EQ(found.size(), 1u) << failure;
        EXPECT_NE(std::find(found[0].begin(), found[0].end(), named), found[0].end()) << named;
    }
    EXPECT_EQ(rows("select [uuid] from [ModuleEnrolment] order by [uuid]"),
              (Lines{"00001234-0007-0000-0000-000000000000", "00001236-0007-0000-0000-000000000000"}));
    EXPECT_EQ(rows("select [StudentDisability].[disability] from [StudentDisability] order by 1"), (Lines{"11", "12"}));
    EXPECT_EQ(rows("select [priorEducation], [recognition] from [StudentPriorEducation]"), Lines{"410|A"});

    // The client's lists in VETtrak change: the student's become exactly the new ones.
    runSource("DELETE FROM CLIEDISA WHERE DISA_ID = 1; DELETE FROM CLIEPRED; UPDATE CLIENT SET CLIE_GIVEN = 'Joanne'"
              " WHERE CLIE_ID = 1;");
    runImport(true);
    EXPECT_EQ(rows("select [StudentDisability].[disability] from [StudentDisability] order by 1"), Lines{"12"});
    EXPECT_EQ(count("StudentPriorEducation"), "0");
    EXPECT_EQ(rows("select [givenName] from [Person] inner join [Student] on [Student].[person] = "
                   "[Person].[_identity] where [Student].[identifier] = 'C001'"),
              Lines{"Joanne"});
    EXPECT_EQ(count("Student"), "4");
}

// A unit, a qualification and a location of VETtrak whose codes differ only in case are each one
// row of ours, the earlier row's, with a warning naming both rows: the later row writes nothing
// over it, and what names the later finds the earlier's row. An enrolment in the twin
// qualification at the twin location holds a unit twice on one day through the twin units: the
// later is refused alone, naming both codes, the day and both rows, as are its unit enrolments of a
// unit refused and of one not read, each naming the unit; its other unit, at a location that only
// a unit enrolment names, is imported at that location.
TEST_P(ImportVettrakServerChild, TwinRowsAreWarnedAndKeepTheFirstAndAUnitRowsLocationIsRead)
{
    vettrak(std::string(UsualRows) +
            "INSERT INTO LOCATION VALUES (4, 'SYD', 'Sydney campus'), (5, 'mel', 'Lower case Melbourne');"
            "INSERT INTO ADDRESS VALUES (4, 'Sydney', '2000', 1), (5, 'Carlton', '3053', 2);"
            "INSERT INTO UNIT VALUES (4, 0, 'bsbwhs201', 'Lower case twin', 0, 0, 1), (5, 0, 'BSBCMM211', "
            "'Communicate', 0, 0, 1);"
            "INSERT INTO UNITSTAT VALUES (4, 1, 99), (5, 1, 30);"
            "INSERT INTO QUALIFICATION VALUES (4, 0, 'bsb40215', 'Lower case twin of IV', 0, 1, 1, 1, 1);"
            "INSERT INTO QUALSTAT VALUES (4, 1, 999);"
            "INSERT INTO ENROLMENT VALUES (7, 1, 4, 3, 5, '2024-05-01', '2024-06-30', 'I', 1, NULL, NULL, NULL, '0', "
            "1);"
            "INSERT INTO ENROUNIT VALUES (2001, 7, 1, 1, '2024-05-01', NULL, NULL, 'I', 1, 20, NULL, NULL, NULL, NULL, "
            "NULL), (2002, 7, 4, 5, '2024-05-01', NULL, NULL, 'I', 1, 20, NULL, NULL, NULL, NULL, NULL), (2003, 7, 5, "
            "4, '2024-05-01', NULL, NULL, 'I', 1, 30, NULL, NULL, NULL, NULL, NULL),"
            // Units the import refused, and one it did not read (of another state).
            " (2004, 7, 2, 1, '2024-05-02', NULL, NULL, 'I', 1, 10, NULL, NULL, NULL, NULL, NULL), (2005, 7, 3, 1, "
            "'2024-05-03', NULL, NULL, 'I', 1, 10, NULL, NULL, NULL, NULL, NULL);"
            // Twins of a source whose codes compare by case, the capitals the later row: by its
            // collation they come first, by their keys second.
            "ALTER TABLE UNIT MODIFY UNIT_CODE VARCHAR(12) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin;"
            "INSERT INTO UNIT VALUES (6, 0, 'bsbtwn101', 'The first row', 0, 0, 1), (7, 0, 'BSBTWN101', "
            "'The later row', 0, 0, 1);"
            "INSERT INTO UNITSTAT VALUES (6, 1, 15), (7, 1, 25);"
            // An enrolment at no location.
            "INSERT INTO ENROLMENT VALUES (8, 1, 4, 3, NULL, '2024-06-01', '2024-06-30', 'I', 1, NULL, NULL, NULL, "
            "'0', 1);");
    runImport();

    const auto twin = [](const char* table, const char* rows, const char* field, const char* codes) {
        return Lines{std::string("Warning: Two rows of the VETtrak table ") + table +
                         " hold one code, as the national files compare codes (in capitals, without trailing "
                         "blanks): the later is imported as the earlier, whose values are kept",
                     std::string(" - Table: ") + table, std::string(" - Rows: ") + rows,
                     std::string(" - Field: ") + field, std::string(" - Codes: ") + codes};
    };
    std::vector<Lines> warned;
    // The usual rows' employers of one name are warned of in the test above.
    for (const Lines& error : listed())
        if (error[0].rfind("Warning: Two rows", 0) == 0 && error[1] != " - Table: EMPLOYER")
            warned.push_back(error);
    EXPECT_EQ(warned,
              (std::vector<Lines>{twin("LOCATION", "1, 5", "LOCA_CODE", "\"MEL\", \"mel\""),
                                  twin("UNIT", "1, 4", "UNIT_CODE", "\"BSBWHS201\", \"bsbwhs201\""),
                                  twin("UNIT", "6, 7", "UNIT_CODE", "\"bsbtwn101\", \"BSBTWN101\""),
                                  twin("QUALIFICATION", "1, 4", "QUAL_CODE", "\"BSB40215\", \"bsb40215\"")}));
    EXPECT_EQ(rows("select [identifier], [name], [suburb], [postcode] from [DeliveryLocation] order by 1"),
              (Lines{"MEL|Melbourne campus|MELBOURNE|3000", "SYD|Sydney campus|SYDNEY|2000"}));
    EXPECT_EQ(rows("select [identifier], [name], [nominalHours] from [Module] order by upper([identifier])"),
              (Lines{"BSBCMM211|Communicate|30", "bsbtwn101|The first row|15", "BSBWHS201|Work safely|20"}));
    EXPECT_EQ(
        rows("select [identifier], [name], [nominalHours] from [Course] where [identifier] like 'BSB40215%' "
             "order by 1"),
        (Lines{"BSB40215|Certificate IV in Business|600", "BSB40215U|Units from Certificate IV in Business|600"}));

    // The enrolment in the twin qualification is the qualification's, at its location; the second
    // unit enrolment of the unit that day is refused alone.
    EXPECT_EQ(rows("select [Course].[identifier], [DeliveryLocation].[identifier] from [Enrolment] join [Course] on "
                   "[Course].[_identity] = [Enrolment].[course] join [DeliveryLocation] on "
                   "[DeliveryLocation].[_identity] = [Enrolment].[defaultDeliveryLocation] where "
                   "[Enrolment].[commencementDate] = '2024-05-01'"),
              Lines{"BSB40215|MEL"});
    EXPECT_EQ(rows("select [ModuleEnrolment].[uuid], [Module].[identifier], [DeliveryLocation].[identifier] from "
                   "[ModuleEnrolment] join [Module] on [Module].[_identity] = [ModuleEnrolment].[module] join "
                   "[DeliveryLocation] on [DeliveryLocation].[_identity] = [ModuleEnrolment].[deliveryLocation] where "
                   "[ModuleEnrolment].[uuid] like '00002%' order by 1"),
              (Lines{"00002001-0000-0000-0000-000000000000|BSBWHS201|MEL",
                     "00002003-0000-0000-0000-000000000000|BSBCMM211|SYD"}));
    const std::vector<Lines> twice = listedWith(" - Day: 01/05/2024");
    ASSERT_EQ(twice.size(), 1u);
    const Lines& refused = twice[0];
    EXPECT_EQ(refused.front(), "Unable to import Module Enrolment");
    for (const char* line : {"The enrolment holds the module twice on one day, which it can hold once: the later "
                             "module enrolment is not imported, the earlier is kept",
                             " - Modules: \"BSBWHS201\", \"bsbwhs201\"", " - Module Enrolments: # 2001, # 2002",
                             " - Module Enrolment: # 2002"})
        EXPECT_NE(std::find(refused.begin(), refused.end(), line), refused.end()) << line;
    // The enrolment at no location is refused naming its student and course, not only VETtrak's
    // numbers.
    const std::vector<Lines> nowhere = listedWith(" - LOCA_ID: NULL");
    ASSERT_EQ(nowhere.size(), 1u) << ::testing::PrintToString(listed());
    for (const char* line : {"Unable to import enrolment", " - Enrolment: # 8", " - Student Identifier: C001",
                             " - Student Name: Smith, Jo", " - Course Code: BSB40215", "Delivery Location not found!"})
        EXPECT_NE(std::find(nowhere[0].begin(), nowhere[0].end(), line), nowhere[0].end()) << line;
    // Every unit row's location is read: that enrolment's is the one not found.
    EXPECT_EQ(listedWith("Delivery Location not found!"), nowhere);
    // A unit enrolment of a unit refused, or of one not read, fails alone naming the unit.
    for (const auto& [unit, fault] : {std::pair{" - Unit: BSBOLD101", "Module not available due to earlier error"},
                                      std::pair{" - Unit: BSBVIC101", "Module not found!"}}) {
        std::vector<Lines> found;
        for (const Lines& error : listedWith(unit))
            if (error.front() == "Unable to import Module Enrolment")
                found.push_back(error);
        ASSERT_EQ(found.size(), 1u) << unit;
        EXPECT_NE(std::find(found[0].begin(), found[0].end(), fault), found[0].end()) << unit;
    }
}

// A state number the program does not know cannot stand in the organisation's address: STAT_ID
// 12 refuses it naming the number, and the run stops; a location of it has no state.
TEST_P(ImportVettrakServerChild, AStateNumberOfNoStateRefusesTheOrganisation)
{
    vettrak(std::string(UsualRows) + "UPDATE ORGANISATION SET STAT_ID = 12; UPDATE ORGASTAT SET STAT_ID = 12;");
    runImport();
    EXPECT_EQ(listed(),
              (std::vector<Lines>{{"Unable to import from VETtrak database", "Unable to import training organisation",
                                   "The VETtrak organisation is not imported: STAT_ID is 12, which names no "
                                   "state"}}));
    EXPECT_EQ(count("TrainingOrganisation"), "0");
}

// The console's "ImportVettrakPage": the options page, then the import, which ends on its page of
// counts, read back from the window, with the errors page over it when anything was listed. A
// database of the organisation alone brings it; then three clients, one of whose codes is longer
// than a student's identifier, bring two students: the third fails naming the field and its code,
// and is not taken for the student of its first ten characters; a result type whose name is
// longer than a mark's fails the same way. Without its state row the organisation, and with it
// the rest, is not imported, which the page says.
TEST_P(ImportVettrakServerChild, TheConsolesImportEndsOnItsCountsAndShowsItsErrors)
{
    registerImportPages();
    vettrak("");
    const std::string mark(41, 'M');
    const auto listed = [](int entries) -> std::string {
        return com::String::formatted("The import listed %d %s on the page \"Import Errors\", with the reason of "
                                      "each record it did not import: \"Show Errors\" opens it again.",
                                      entries, entries == 1 ? "error" : "errors")
            .cString();
    };
    struct Case {
        const char* what;
        std::string sql;  // run on the VETtrak database before the import
        std::vector<Lines> errors;
        Lines summary;
    };
    const Case cases[] = {
        {"the organisation alone",
         "",
         {},
         {"Imported", "Training Organisation: 1", "Not imported", "Nothing was refused or skipped."}},
        {"three clients, one refused",
         "INSERT INTO CLIENT (CLIE_ID, CLIE_CODE, CLIE_GENDER, CLIE_SURNAME, CLIE_GIVEN, CLIE_RSTAT_ID, CLIE_PSTAT_ID) "
         "VALUES (1, 'ABCDEFGHIJ', 2, 'Lee', 'Ann', 2, 2), (2, 'ABCDEFGHIJK', 1, 'Wong', 'Bo', 2, 2), "
         "(3, 'T3', 2, 'Kim', 'Di', 2, 2);"
         "INSERT INTO OUTCOME VALUES (1, '20');"
         "INSERT INTO RESULTTYPE VALUES (1, '" +
             mark +
             "', 'C', NULL, 1, 1, 1);"
             "INSERT INTO ENROUNIT (ENUN_ID, ENRO_ID, UNIT_ID, RETY_ID) VALUES (1, 99, 1, 1);",
         {{"Unable to import mark", " - Name: " + mark, " - Row: 1 of the VETtrak table RESULTTYPE",
           "The value is longer than the field it goes into", " - Table: Mark", " - Field: name",
           " - Length: 41, at most 40", " - Value: " + mark.substr(0, 40) + "..."},
          {"Unable to import student", " - Identifier: ABCDEFGHIJK", " - Name: Wong, Bo",
           " - Row: 2 of the VETtrak table CLIENT", "The value is longer than the field it goes into",
           " - Table: Student", " - Field: identifier", " - Length: 11, at most 10", " - Value: ABCDEFGHIJK"}},
         {"Imported", "Students: 2", "Found again (already in the database)", "Training Organisation: 1",
          "Not imported", "Marks: 1", "Students: 1", listed(2)}},
        {"without ORGASTAT",
         "DELETE FROM ORGASTAT;",
         {{"Unable to import from VETtrak database", "Unable to import training organisation",
           "VETtrak's RTO record is empty!"}},
         {"Imported", "Nothing was imported.", "Not imported",
          "The rest of the VETtrak database: the import ended early.", listed(1)}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        if (!each.sql.empty())
            runSource(each.sql);
        const End end = importToItsEnd("ImportVettrakPage", {});
        EXPECT_EQ(end.errors, each.errors);
        EXPECT_EQ(end.summary, each.summary);
    }
    EXPECT_EQ(rows("select [Student].[identifier], [surname] from [Student] join [Person] on [Person].[_identity] = "
                   "[Student].[person] order by [Student].[identifier]"),
              (Lines{"ABCDEFGHIJ|Lee", "T3|Kim"}));
    EXPECT_EQ(count("Mark"), "0");
}

ODBC_ON_BOTH_SERVERS(ImportVettrakServerChild);
ODBC_ON_BOTH_SERVERS(ImportVettrakServer);

}  // namespace importvettrakserver
