// The Tovik import on MariaDB and PostgreSQL, over Tovik tables a test makes in a MariaDB database
// of its own (bracketed names, `not IsNull(x)`), stood in for the file through the opener; and the
// same file read through mdbtools stand-ins, whose scratch copy is gone after the import.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "EnvironmentScope.h"
#include "Import/AccessFileCopy.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportLock.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "Import/ImportPages.h"
#include "Import/ImportTovikThread.h"
#include "ImportEndPageSupport.h"
#include "ImportThreadSupport.h"
#include "MdbToolsStandIns.h"
#include "PageTextSupport.h"
#include "TestDatabase.h"
#include "TovikFixture.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "platform/System.h"

namespace importtovikserver {

using Lines = std::vector<std::string>;
using testsupport::Server;

using tovikfixture::TovikTables;

// A file of enrolments: a course of two modules, a student with three course enrolments and two
// module enrolments outside a course, and two history notes.
const char* const EnrolmentFixture =
    "UPDATE `Option` SET value = 'NSW' WHERE name = 'Report.To';"
    "INSERT INTO `Location` VALUES (1, 'L1', 'Main', 1, 'SYDNEY', '2000', '01'), "
    "(2, 'L2', 'Gone', 1, 'NOWHERE', '0000', 'NS');"
    "INSERT INTO `Mark` VALUES (1, 'Competent', 'C', '20'), (2, 'Withdrawn', 'W', '40');"
    "INSERT INTO `Module` VALUES (1, 1, 'MOD1', 'Module one', 1, 1, '0803', 20), "
    "(2, 1, 'MOD2', 'Module two', 1, 1, '0803', 10);"
    "INSERT INTO `Course` VALUES (5, 1, 'C5', 'Course five', 1, '0803', '11', '514', 'GEN19', 100);"
    "INSERT INTO `Attach` VALUES (5, NULL, 1), (5, NULL, 2);"
    "INSERT INTO `Trainee` (iTrainee, isActive, ident, gender, surname, firstname, state) VALUES "
    "(1, 1, 'T1', 'F', 'Lee', 'Ann', '01');"
    "INSERT INTO `SelCourse` (iSelCourse, iTrainee, attempt, iCourse, isFinished, yearFinished, studyReason, "
    "vetInSchools, eligibility, vetFeeHelp) VALUES (1, 1, 1, 5, 2, 'ABCD', '11', 0, 'N', 'N'), "
    "(2, 1, 2, 5, 5, NULL, '11', 0, 'N', 'N'), (3, 1, 3, 5, 1, NULL, '11', 0, 'N', 'N');"
    "INSERT INTO `SelModule` (iSelModule, iTrainee, attempt, iCourse, iModule, delivery, fundingSource, "
    "iLocation, startDate, endDate, iMark, isParticipated) VALUES "
    "(10, 1, 1, 5, 1, '10', '01A', 1, '2024-02-01', '2024-06-30', 1, 1), "
    "(11, 1, 1, 5, 1, '10', '01A', 1, '1890-01-01', '2024-06-30', 1, 1), "
    "(12, 1, 1, 5, 2, '10', '01A', 1, '2024-03-01', '2999-01-01', 2, 0), "
    "(13, 1, 2, 5, 1, '10', '01A', 2, '2024-07-01', '2024-08-01', 1, 1), "
    "(14, 1, 3, 5, 1, '10', '01A', 1, '2024-09-01', '2024-10-01', 99, 1), "
    "(20, 1, 1, -1, 1, '10', '01A', 1, '2024-01-10', '2024-01-20', 1, 1), "
    "(21, 1, 1, -1, 2, '10', '01A', 1, '1890-01-10', '2024-01-20', 1, 1);"
    "INSERT INTO `GeneralHistory` VALUES (1, 1, '2024-05-01', 'Phone call', 'Called about the fees'), "
    "(2, 1, NULL, 'No date', 'Never written');";

// A New South Wales file of one location, one mark and a course of one module, with the head of
// the enrolments' rows.
const char* const OneModuleCourse =
    "UPDATE `Option` SET value = 'NSW' WHERE name = 'Report.To';"
    "INSERT INTO `Location` VALUES (1, 'L1', 'Main', 1, 'SYDNEY', '2000', '01');"
    "INSERT INTO `Mark` VALUES (1, 'Competent', 'C', '20');"
    "INSERT INTO `Module` VALUES (1, 1, 'MOD1', 'Module one', 1, 1, '0803', 20);"
    "INSERT INTO `Course` VALUES (5, 1, 'C5', 'Course five', 1, '0803', '11', '514', 'GEN19', 100);"
    "INSERT INTO `Attach` VALUES (5, NULL, 1);";
// Ends at VALUES, so the rows must follow directly, nine values in this column order, and close
// with a semicolon: (2, 1, 2, 5, 0, '11', 0, 'N', 'N') is course enrolment 2, the second attempt
// of trainee 1 at course 5.
const char* const CourseEnrolments =
    "INSERT INTO `SelCourse` (iSelCourse, iTrainee, attempt, iCourse, isFinished, studyReason, vetInSchools, "
    "eligibility, vetFeeHelp) VALUES ";
// Twelve values a row. A row belongs to the course enrolment with the same trainee, attempt and
// course, so (20, 1, 2, 5, ...) goes with the course enrolment of trainee 1, attempt 2, course 5,
// and not with a key of its own.
const char* const ModuleEnrolments =
    "INSERT INTO `SelModule` (iSelModule, iTrainee, attempt, iCourse, iModule, delivery, fundingSource, "
    "iLocation, startDate, endDate, iMark, isParticipated) VALUES ";

// A Tovik "file" here is a path that exists only as a key of the sources map. The opener installed
// in SetUp turns it into a MariaDB database filled with SQL, whichever server the import writes
// to. runImport runs the import in place; what it refuses lands in the errors list and what it
// counts in the tally. The list goes on growing over several runs until a test adopts a new one,
// while the tally is replaced at the start of each run, so listed() can speak of several runs and
// counted() only of the last.
class ImportTovikServer : public importtest::ImportEndPageTest {
protected:
    void SetUp() override
    {
        ImportEndPageTest::SetUp();
        if (HasFatalFailure())
            return;
        errors.adopt(new adt::List<e::Trace>());
        // The opener is held outside the fixture and captures this, so it must not outlast the
        // test: TearDown installs an empty one before anything else goes.
        ImportBaseThread::Database::installOpener([this](com::Critical* critical, const file::Path& file) {
            auto found = sources.find(file.text());
            // A path tovikFile() did not make behaves like a file that cannot be opened. The text
            // thrown here is the last line of the entry the import lists for it.
            if (found == sources.end())
                throw e::Failure("No such Tovik file");
            // The stop is asked for while the open is still under way. The open itself goes on and
            // succeeds, so the import meets the stop at its next step rather than as a failed
            // open. Outside a run the pointer is null and nothing is stopped.
            if (stopWhenOpening && running != nullptr)
                running->terminate();
            std::string text = testsupport::connectionString(Server::MariaDB, found->second);
            // The source is on MariaDB even when the test's target is PostgreSQL.
            return odbc::Database::open(critical, com::String(text.c_str()), com::String("Tovik"));
        });
    }
    void TearDown() override
    {
        // Taken out first, so that nothing can open a source database that is about to be dropped.
        ImportBaseThread::Database::installOpener({});
        for (auto& [file, database] : sources)
            testsupport::dropDatabase(Server::MariaDB, database);
        errors.clear();
        tally.clear();
        // The application object is a singleton that outlives the test; a brand left in its list
        // would name a row of a database that is gone.
        Application::singleton()->brands().clear();
        ImportEndPageTest::TearDown();
    }
    // A Tovik "file" standing for a database of the usual tables and the rows given.
    std::string tovikFile(const std::string& name, const std::string& sql = "")
    {
        const std::string database = testsupport::uniqueDatabaseName("tovik");
        testsupport::createDatabase(Server::MariaDB, database);
        // The usual tables and their rows come first, so the SQL passed in can insert into them,
        // alter a column, or delete a default row such as the provider.
        testsupport::runSql(Server::MariaDB, database, std::string(TovikTables) + sql);
        // The name becomes part of the path and the path is the key, so two files of one test need
        // different names: a second one of the same name would take the place of the first in the
        // map, and TearDown drops only the databases the map still holds.
        const std::string file = "/tovik/" + name + "/Tovik.mdb";
        sources[file] = database;
        return file;
    }
    void source(const std::string& file, const std::string& sql)
    {
        testsupport::runSql(Server::MariaDB, sources.at(file), sql);
    }
    com::Retained<ImportTovikThread> runImport(const std::vector<std::string>& files, bool mergeEnrolments = false)
    {
        // Objects the import autoreleases go when this function returns. The thread and the tally
        // are held by Retained and so live on for the test to look at.
        com::AutoreleaseScope scope;
        std::vector<com::String> given;
        for (const std::string& file : files)
            given.push_back(com::String(file.c_str()));
        // Options are made anew for each run, so merging switched on for one run does not carry
        // over to the next.
        ImportOptions* options = ImportOptions::create();
        options->mergeEnrolments = mergeEnrolments;
        com::Retained<ImportTovikThread> thread = ImportTovikThread::create(nullptr, nullptr, options, errors, given);
        // A new tally for the run, so the counts read afterwards are those of this run alone,
        // unlike the errors list, which is passed in again as it stands.
        tally = ImportTally::create();
        thread->setTally(tally);
        running = thread.get();
        try {
            // Called directly and not started as a thread, so the import has finished, with its
            // entries listed, when this line returns.
            thread->run(nullptr);
        } catch (com::Exception& failure) {
            // ADD_FAILURE and not FAIL, because FAIL returns without a value and this function
            // returns the thread.
            ADD_FAILURE() << failure.traceText().cString();
        }
        // Cleared so that the opener cannot ask a stop of a thread that is no longer running.
        running = nullptr;
        return thread;
    }
    // New enrolments belong to the installation's first brand.
    void addBrand()
    {
        // The brand goes into the table and into the application's own list. The list is emptied
        // first so that the new brand is the first one, which is the one an import gives its
        // enrolments.
        const int brand = insert(schema::table::Brand, {{"name", "'Main'"}});
        Application::singleton()->brands().clear();
        Application::singleton()->brands().add(brand, com::String("Main"), false);
    }
    std::vector<Lines> listed() { return importtest::errorLines(errors); }
    // What the last run counted.
    Lines counted() const { return importtest::tallyLines(*tally); }
    // The same as "kind new/found again/not imported".
    Lines countedAgain() const { return importtest::tallyWithFoundAgain(*tally); }
    // The entries of the steps before the enrolments, for a test of those steps over enrolment
    // rows that name no student.
    std::vector<Lines> listedBeforeEnrolments()
    {
        // Drops the entries whose first line begins with "Unable to import enrolment" and keeps
        // the rest, an entry without lines too. An entry beginning "Unable to import Module
        // Enrolment" does not match and stays.
        std::vector<Lines> found;
        for (const Lines& entry : listed())
            if (entry.empty() || entry[0].rfind("Unable to import enrolment", 0) != 0)
                found.push_back(entry);
        return found;
    }
    Lines counts(std::initializer_list<const char*> tables)
    {
        // Gives "Table n" texts in the order asked for, which compare as a whole. Some tests also
        // take the number after the blank and add one to it, so the form is relied upon.
        Lines found;
        for (const char* table : tables)
            found.push_back(std::string(table) + " " + single(std::string("select count(*) from [") + table + "]"));
        return found;
    }
    // Kept over the runs of a test. Adopting a new list is how a test forgets what an earlier run
    // listed.
    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<ImportTally> tally;
    std::map<std::string, std::string> sources;
    // A plain pointer, set only while runImport is inside the import's run.
    ImportTovikThread* running = nullptr;
    bool stopWhenOpening = false;  // a stop is asked for as a file is opened
};

TEST_P(ImportTovikServer, FilesAreImportedOneAfterTheOtherAndAFailedFileStopsOnlyItself)
{
    // No file: nothing listed.
    runImport({});
    EXPECT_EQ(listed(), std::vector<Lines>{});

    // The default tables bring a provider row, so a file without one needs it deleted.
    const std::string empty = tovikFile("empty", "DELETE FROM `Provider`;");
    // The file gives one mark, yet two are expected below: the import adds an RPL Underway mark of
    // its own, which the reference data test shows beside the file's marks.
    const std::string full = tovikFile("full", "INSERT INTO `Mark` VALUES (1, 'Competent', 'C', '20');");
    // The faulty files stand before the good one, so the counts below can come only from a run
    // that went on after two failures.
    runImport({"/tovik/missing/Tovik.mdb", empty, full});
    EXPECT_EQ(listed(),
              (std::vector<Lines>{
                  {"Unable to import from Tovik database", " - File: /tovik/missing/Tovik.mdb",
                   "Unable to open Vanto database", " - File: /tovik/missing/Tovik.mdb", "No such Tovik file"},
                  {"Unable to import from Tovik database", " - File: " + empty,
                   "Unable to import training organisation", "Tovik's provider record is empty!"},
              }));
    // The last file went through every step, its register history step finding no "VSR" folder.
    EXPECT_EQ(counts({"TrainingOrganisation", "ReportTo", "Mark"}),
              (Lines{"TrainingOrganisation 1", "ReportTo 1", "Mark 2"}));
}

// The state comes from the file's 'Report.To' option. "Nat" gives 9 and "NSW" gives 1, while "nsw"
// is refused, since the short codes are compared with their case.
TEST_P(ImportTovikServer, ReportingStateNatIsNcverAndAnyOtherTextMustBeAShortCodeExactly)
{
    struct Case {
        const char* value;
        std::vector<Lines> listed;
        const char* state;  // the report-to's, when made
    };
    const Case cases[] = {
        {"Nat", {}, "9"},
        {"NSW", {}, "1"},
        {"nsw",
         {{"Unable to import from Tovik database", "", "Unable to import training organisation",
           "Unable to import Report To state", "Invalid reporting state", " - State: nsw"}},
         nullptr},
    };
    // Organisation and report-to are taken out before each case, so the state read back is the one
    // this case made and not one found again.
    for (const Case& one : cases) {
        other("delete from [ReportTo]");
        other("delete from [TrainingOrganisation]");
        errors.adopt(new adt::List<e::Trace>());
        const std::string file =
            tovikFile(std::string("state-") + one.value,
                      std::string("UPDATE `Option` SET value = '") + one.value + "' WHERE name = 'Report.To';");
        runImport({file});
        std::vector<Lines> expected = one.listed;
        // The path is known only once the file is made, so the expected entry leaves its second
        // line empty and it is filled in here.
        for (Lines& lines : expected)
            lines[1] = " - File: " + file;
        EXPECT_EQ(listed(), expected) << one.value;
        // A refused state must leave no report-to at all, hence the empty list where the case
        // names no state.
        EXPECT_EQ(rows("select [state] from [ReportTo]"), one.state ? Lines{one.state} : Lines{}) << one.value;
    }
}

// One file is imported twice. Between the runs the test changes stored rows by hand, so the second
// run shows which of them are brought back to the file's values and which are left.
TEST_P(ImportTovikServer, ReferenceDataIsTakenOverAndASecondImportChangesNothing)
{
    // The rows are chosen for their differences: a name in capitals beside names in mixed case,
    // two clients of one name, a module that is not active, and a location whose state code cannot
    // be mapped.
    const std::string file = tovikFile(
        "reference",
        "INSERT INTO `Location` VALUES (1, 'L1', 'MAIN CAMPUS', 1, 'CARLTON', '3053', '99'), "
        "(2, 'L2', 'Annex', 1, 'FITZROY', '3065', '02'), (3, 'L3', 'Shed', 1, 'NOWHERE', '0000', 'NS');"
        "INSERT INTO `Mark` VALUES (1, 'Withdrawn', 'W', '40'), (2, 'Not Yet', 'NYC', '30'), "
        "(3, 'Continuing', 'CE', '12');"
        "INSERT INTO `Client` VALUES (1, 'Acme Pty Ltd'), (2, 'Acme Pty Ltd'), (3, 'Other Ltd');"
        "INSERT INTO `Module` VALUES (1, 0, 'BSBWHS201', 'CONTRIBUTE TO HEALTH AND SAFETY', 1, 1, '0803', 20), "
        "(2, 1, 'LOCAL1', 'Local module', 0, 0, NULL, 10), (3, 1, 'LOCAL2', 'Another', 1, NULL, '1201', 5);");
    runImport({file});
    // A state code that names no state is refused with the row.
    const std::vector<Lines> refused = {{"Unable to import delivery location", " - Identifier: L3", " - Name: Shed",
                                         " - Row: 3 of the Tovik table Location", "The state code names no state",
                                         " - State: NS"}};
    EXPECT_EQ(listed(), refused);
    EXPECT_EQ(rows("select [identifier], [name], [address1], [address2], [suburb], [postcode], [state], [country], "
                   "[contact], [email], [type] from [TrainingOrganisation]"),
              (Lines{"90001|TOVIK COLLEGE|1 Main St|Level 2|CARLTON|3053|2|1101|Ann Lee|info@tovik.example|91"}));
    EXPECT_EQ(rows("select [identifier], [state] from [ReportTo]"), (Lines{"90001|2"}));
    // "MAIN CAMPUS" is stored as "Main Campus", while "Annex", already in mixed case, stays as it
    // is. The refused location L3 leaves no row.
    EXPECT_EQ(rows("select [identifier], [name], [suburb], coalesce(cast([state] as varchar(2)), '(none)'), "
                   "[country] from [DeliveryLocation] order by [identifier]"),
              (Lines{"L1|Main Campus|CARLTON|99|1100", "L2|Annex|FITZROY|2|1100"}));
    // The choice identities are looked up rather than written as numbers, so the expected rows
    // follow the catalogue.
    const std::string final_ = std::to_string(CHOICE(MarkType, finalAssessment)->identity());
    const std::string interim = std::to_string(CHOICE(MarkType, interimAssessment)->identity());
    // The file's withdrawn mark is not stored as a mark, and an RPL Underway mark is added, so
    // three marks in the file give three other rows here. The second run below accordingly counts
    // two marks found again and not three.
    EXPECT_EQ(
        rows("select [name], [code], [outcome], [type], [isSuccess] from [Mark] order by [name]"),
        (Lines{"Continuing|CE|12|" + interim + "|0", "Not Yet|NYC|30|" + final_ + "|0",
               "RPL Underway|RAU|52|" + std::to_string(CHOICE(MarkType, rplAssessmentUnderway)->identity()) + "|0"}));
    // One employer a name, with the Provider's address as street and mailing address.
    EXPECT_EQ(rows("select [name], [address1], [suburb], [postcode], [state], [country], [mailingAddress1], "
                   "[mailingSuburb] from [Employer] order by [name]"),
              (Lines{"Acme Pty Ltd|1 Main St|CARLTON|3053|2|1101|1 Main St|CARLTON",
                     "Other Ltd|1 Main St|CARLTON|3053|2|1101|1 Main St|CARLTON"}));
    // Only BSBWHS201 is archived, as the file gives it 0 where the other two have 1. Its name in
    // capitals is put into title case; the mixed names are kept.
    EXPECT_EQ(rows("select [identifier], [name], [type], coalesce(cast(cast([nominalHours] as integer) as varchar(5)), "
                   "'(none)'), "
                   "case when [_archived] is null then 'active' else 'archived' end from [Module] "
                   "order by [identifier]"),
              (Lines{"BSBWHS201|Contribute To Health And Safety|C|20|archived", "LOCAL1|Local module|M|10|active",
                     "LOCAL2|Another|M|5|active"}));

    // A second import finds every row again: the organisation keeps the identifier it has and takes
    // the file's details, and a module made active meanwhile is not archived again.
    other("update [Module] set [_archived] = null where [identifier] = 'BSBWHS201'");
    other("update [TrainingOrganisation] set [identifier] = '12345', [name] = 'Old name'");
    // Counted after the changes made by hand, which alter values but no number of rows.
    const Lines before = counts({"TrainingOrganisation", "ReportTo", "DeliveryLocation", "Mark", "Employer", "Module"});
    errors.adopt(new adt::List<e::Trace>());
    runImport({file});
    EXPECT_EQ(listed(), refused);
    EXPECT_EQ(counts({"TrainingOrganisation", "ReportTo", "DeliveryLocation", "Mark", "Employer", "Module"}), before);
    // Its end page says so: nothing new, all found again (the refused location refused again).
    EXPECT_EQ(countedAgain(),
              (Lines{"Training Organisation 0/1/0", "Delivery Locations 0/2/1", "Marks 0/2/0", "Modules 0/3/0",
                     "Employers 0/3/0"}));
    // The file still gives BSBWHS201 as not active, so a module archived now would mean that the
    // second import had overridden the change made in between.
    EXPECT_EQ(single("select count(*) from [Module] where [_archived] is not null"), "0");
    // The identifier set by hand survives while the name goes back to the file's: of the two
    // changes only one is undone.
    EXPECT_EQ(rows("select [identifier], [name] from [TrainingOrganisation]"), (Lines{"12345|TOVIK COLLEGE"}));
}

// The student field leads to one of two columns. With a contract, 'CTP-1234' makes an
// apprenticeship funding type with booking 1234, the part before the number cut off. Without a
// contract, 'SITE9' and its trailing blanks become the course site SITE9. The funding source '01C'
// is stored under the national code 11, and '20' under 20.
TEST_P(ImportTovikServer, NewSouthWalesFundingKeysTakeTheApprenticeshipBooking)
{
    const char* const enrolments =
        "INSERT INTO `SelCourse` (iSelCourse, iTrainee, attempt, iCourse, apprenticeshipContract, "
        "apprenticeshipStudent) VALUES (1, 1, 1, 5, 'AC1', 'CTP-1234'), (2, 2, 1, 5, NULL, 'SITE9   ');"
        "INSERT INTO `SelModule` (iSelModule, iTrainee, attempt, iCourse, iModule, delivery, fundingSource, "
        "purchasingContract, purchasingSchedule) VALUES (1, 1, 1, 5, 1, '10', '01C', 'PC1', 'S1 '), "
        "(2, 2, 1, 5, 1, '10', '20', 'PC2   ', 'S2');";
    const std::string nsw = tovikFile("nsw", std::string(enrolments) + "UPDATE `Option` SET value = 'NSW';");
    runImport({nsw});
    // The file holds no trainees, so its enrolments are refused for want of a student; the funding
    // types are made in an earlier step, and only those steps are held to be without errors.
    EXPECT_EQ(listedBeforeEnrolments(), std::vector<Lines>{});
    EXPECT_EQ(rows("select [codeNational], [isApprenticeship], coalesce([bookingId], '(null)'), "
                   "coalesce([courseSiteId], '(null)') from [FundingType] order by [codeNational]"),
              (Lines{"11|1|1234|(null)", "20|0|(null)|SITE9"}));
}

// The courses with their folders from the Attach rows: a module without a stream in the first folder,
// the streams of one name in one folder, an unnamed stream by its number; a course naming a module
// that is not there is rolled back whole.
TEST_P(ImportTovikServer, CoursesTakeTheirStreamsAsFoldersAndACourseWhoseFoldersFailIsRolledBack)
{
    // Course 1 has module 1 without a stream and modules 2 and 3 under streams 5 and 6, both
    // called Electives. Course 2 uses stream 7, whose name is empty. Course 3 has one good module
    // and then module 99, which is not in the file, so its folders fail after the course row and a
    // first link are made.
    const std::string file = tovikFile(
        "courses",
        "INSERT INTO `Module` VALUES (1, 1, 'BSBWHS201', 'Health and safety', 1, 1, '0803', 20), "
        "(2, 1, 'LOCAL1', 'Local one', 0, 0, NULL, 10), (3, 1, 'LOCAL2', 'Local two', 1, 0, '1201', 5);"
        "INSERT INTO `Course` VALUES (1, 1, 'BSB30120', 'CERTIFICATE III IN BUSINESS', 1, '0803', '11', '514', "
        "'GEN19', 400), (2, 0, 'LOCALC', 'Local course', 0, '1201', '14', '991', 'GEN19', 120), "
        "(3, 1, 'BROKEN', 'Broken course', 1, '1201', '14', '991', 'GEN19', 10);"
        "INSERT INTO `CourseStream` VALUES (5, 'Electives'), (6, 'Electives'), (7, '');"
        "INSERT INTO `Attach` VALUES (1, NULL, 1), (1, 5, 2), (1, 6, 3), (2, 7, 2), (2, NULL, 3), "
        "(3, NULL, 1), (3, NULL, 99);");
    // The thread is kept because its map of courses is looked at further down.
    com::Retained<ImportTovikThread> thread = runImport({file});
    EXPECT_EQ(listed(),
              (std::vector<Lines>{{"Unable to import course", " - Identifier: BROKEN", " - Name: Broken course",
                                   " - Row: 3 of the Tovik table Course", "Unable to import course folders",
                                   "Module not found!"}}));
    // Names in capitals are put into title case word by word, so the numeral III comes out as
    // "Iii". The course the file gives 0 for active is stored archived. The broken course has no
    // row at all.
    EXPECT_EQ(rows("select [identifier], [name], [isVet], [fieldOfEducation], [recognition], [levelOfEducation], "
                   "[anzsco], cast([nominalHours] as integer), [countAs], [reportAs], [vetFeeHelp], "
                   "case when [_archived] is null then 'active' else 'archived' end from [Course] "
                   "order by [identifier]"),
              (Lines{"BSB30120|Certificate Iii In Business|1|0803|11|514|GEN19|400|" +
                         std::to_string(CHOICE(CourseCountAs, self)->identity()) + "|" +
                         std::to_string(CHOICE(CourseReportAs, self)->identity()) + "|0|active",
                     "LOCALC|Local course|0|1201|14|991|GEN19|120|" +
                         std::to_string(CHOICE(CourseCountAs, self)->identity()) + "|" +
                         std::to_string(CHOICE(CourseReportAs, self)->identity()) + "|0|archived"}));
    const char* const folders =
        "select [Course].[identifier], [CourseFolder].[name], [Module].[identifier] from [CourseFolderHasModule] "
        "join [Course] on [Course].[_identity] = [CourseFolderHasModule].[course] "
        "join [CourseFolder] on [CourseFolder].[_identity] = [CourseFolderHasModule].[courseFolder] "
        "join [Module] on [Module].[_identity] = [CourseFolderHasModule].[module] "
        "order by [Course].[identifier], [Module].[identifier]";
    // In course identifier order, then module: the two Electives streams have become one folder
    // with two modules, and the unnamed stream a folder called by its number, 7.
    const Lines linked = {"BSB30120|Core|BSBWHS201", "BSB30120|Electives|LOCAL1", "BSB30120|Electives|LOCAL2",
                          "LOCALC|Folder#7|LOCAL1", "LOCALC|Core|LOCAL2"};
    EXPECT_EQ(rows(folders), linked);
    // Core and Electives for the first course, Folder#7 and Core for the second. A fifth would be
    // a folder the rolled back course had left.
    EXPECT_EQ(single("select count(*) from [CourseFolder]"), "4");
    // The broken course is mapped as refused, so that its enrolments say so, naming it.
    ASSERT_NE(thread->courses(), nullptr);
    // Three entries for two stored courses: the refused one stays in the map so that whatever
    // looks it up later gets a reason.
    EXPECT_EQ(thread->courses()->count(), 3);
    try {
        // The key is the course's number in the file, 3, and not an identity in the database.
        thread->courses()->findAvailable(3u);
        ADD_FAILURE() << "the broken course is available";
    } catch (e::Failure& refused) {
        EXPECT_EQ(std::string(refused.traceText().text()),
                  "Course not available due to earlier error\n - Course: BROKEN");
    }

    // A second import finds every course and folder again.
    errors.adopt(new adt::List<e::Trace>());
    runImport({file});
    // The one entry is the broken course again; the count of two courses below shows that it was
    // rolled back this time too.
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_EQ(single("select count(*) from [Course]"), "2");
    EXPECT_EQ(single("select count(*) from [CourseFolder]"), "4");
    EXPECT_EQ(rows(folders), linked);
}

// Codes are matched as the national files compare them, in capitals without trailing blanks, on
// every server: the module stored as "mod1" is the file's MOD1 and the course stored as "c5" its
// C5, each taking the file's values with no second row; a second course row of C5's code attaches
// its module to that course, with a warning naming both rows, and its own values are not taken. A
// code read with a blank before it ("' MOD2'") is imported from its first column, as the files
// write it, with a warning naming its row.
TEST_P(ImportTovikServer, CodesAreMatchedAsTheFilesCompareThem)
{
    // Both rows are stored before the import under codes in small letters, and their identities
    // are kept so that the checks below can tell a row taken over from a row made anew.
    const int module = insert(schema::table::Module, {{"identifier", "'mod1'"}, {"name", "'Stored'"}});
    const int course = insert(schema::table::Course, {{"identifier", "'c5'"}, {"name", "'Stored course'"}});
    const std::string file =
        tovikFile("codes",
                  "INSERT INTO `Module` VALUES (1, 1, 'MOD1', 'Module one', 1, 1, '0803', 20), "
                  "(2, 1, ' MOD2', 'Module two', 1, 1, '0803', 10);"
                  "INSERT INTO `Course` VALUES (5, 1, 'C5', 'Course five', 1, '0803', '11', '514', 'GEN19', 100), "
                  "(6, 1, 'c5 ', 'Twin course', 1, '0803', '11', '514', 'GEN19', 200), "
                  "(7, 1, 'C7', 'Course seven', 1, '0803', '11', '514', 'GEN19', NULL);"
                  "INSERT INTO `Attach` VALUES (5, NULL, 1), (6, NULL, 2);");
    runImport({file});
    // The three entries are warnings, and the rows they name are still taken: the code without its
    // leading blank, the second row of C5's code, and the hours C7 does not have.
    EXPECT_EQ(listed(),
              (std::vector<Lines>{{"Warning: Imported without the blanks its code began with, as the national files "
                                   "write a code from its first column",
                                   " - Code as read: \" MOD2\"", " - Code imported: \"MOD2\"", " - Table: Module",
                                   " - Row: 2", " - Field: ident"},
                                  {"Warning: Two rows of the Tovik table Course hold one code, as the "
                                   "national files compare codes (in capitals, without trailing blanks): "
                                   "the later is imported as the earlier, whose values are kept",
                                   " - Table: Course", " - Rows: 5, 6", " - Field: ident", " - Codes: \"C5\", \"c5 \""},
                                  {"Warning: Imported with a value in place of one its source does not give, which the "
                                   "AVETMISS export warns of while the field holds it",
                                   " - Field: Nominal Hours", " - Stored: 0, as its source gives no hours",
                                   " - Read: Tovik table Course row 7, field supervised: none", " - Identifier: C7",
                                   " - Name: Course seven"}}));
    // Finds the record by the course's code, as C7's identity is not known beforehand, and by the
    // record type, since identities of different tables can be the same number.
    const std::string standIns =
        "select [natFile], [natField], [written], [stored] from [ImportStandIn] where [type] = " +
        std::to_string(CHOICE(AvetmissErrorType, course)->identity()) + " and [record] = (select " +
        "[_identity] from [Course] where [identifier] = 'C7')";
    EXPECT_EQ(rows(standIns), (Lines{"NAT00030|Nominal Hours|0000|0, as its source gives no hours"}));
    // Imported again, the value stands in still: one row a field, however many imports put it in.
    errors.adopt(new adt::List<e::Trace>());
    runImport({file});
    EXPECT_EQ(rows(standIns), (Lines{"NAT00030|Nominal Hours|0000|0, as its source gives no hours"}));
    // MOD2 is expected at the next identity after the module inserted above, so no other module
    // row may have been made in between, and none for MOD1. The stored code stays "mod1" while the
    // name is the file's.
    EXPECT_EQ(rows("select [_identity], [identifier], [name] from [Module] order by [_identity]"),
              (Lines{std::to_string(module) + "|mod1|Module one", std::to_string(module + 1) + "|MOD2|Module two"}));
    // C5 holds 100 hours from row 5 and not the 200 of its twin in row 6. C7 holds 0 for hours the
    // file gives as NULL.
    EXPECT_EQ(rows("select [identifier], [name], cast([nominalHours] as integer) from [Course] order by [_identity]"),
              (Lines{"c5|Course five|100", "C7|Course seven|0"}));
    // The name comes from the file and the identity from the row stored beforehand, which shows
    // that the row was updated in place.
    EXPECT_EQ(single("select [_identity] from [Course] where [name] = 'Course five'"), std::to_string(course));
    // MOD2 is attached in the file to row 6, the twin, and arrives in the course of row 5 together
    // with that course's own module.
    EXPECT_EQ(rows("select [Module].[identifier] from [CourseFolderHasModule] join [Module] on [Module].[_identity] "
                   "= [CourseFolderHasModule].[module] where [CourseFolderHasModule].[course] = " +
                   std::to_string(course) + " order by [Module].[_identity]"),
              (Lines{"mod1", "MOD2"}));
}

// The modules enrolled outside any course get one single-module course each, numbered on from the
// highest the database holds; a module that has one gets no second, and without such enrolments
// the existing ones are not read.
TEST_P(ImportTovikServer, ModulesEnrolledOutsideACourseGetOneSingleModuleCourseEach)
{
    // Both lists are built without a closing semicolon, so that the second file can add a
    // thirteenth row to each before closing it.
    std::string modules = "INSERT INTO `Module` VALUES ";
    std::string enrolments = "INSERT INTO `SelModule` (iSelModule, iTrainee, attempt, iCourse, iModule, delivery, "
                             "fundingSource, purchasingContract, purchasingSchedule) VALUES ";
    // Numbers below ten get a leading zero: module 3 is MOD03, with 3 nominal hours. The course
    // number -1 in the enrolment rows is what puts them outside any course.
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        modules += (i > 1 ? ", (" : "(") + n + ", 1, 'MOD" + (i < 10 ? "0" : "") + n + "', 'Module " + n +
            "', 1, 1, '0803', " + n + ")";
        enrolments += (i > 1 ? ", (" : "(") + n + ", 1, 1, -1, " + n + ", '10', '20', NULL, NULL)";
    }
    // A funding code the test catalogue lists.
    modules = "UPDATE `Option` SET value = 'NSW' WHERE name = 'Report.To';" + modules;
    const std::string first = tovikFile("twelve", modules + ";" + enrolments + ";");
    runImport({first});
    // The file has no trainees, so its enrolments are refused later on; the single-module courses
    // are made before that step and do not depend on it.
    EXPECT_EQ(listedBeforeEnrolments(), std::vector<Lines>{});
    EXPECT_EQ(single("select count(*) from [Course] where [identifier] like 'SINGLE%'"), "12");
    // One course is read whole: module 3 gives SINGLE0003, named after the module with its code in
    // brackets, with the module's 3 hours and one folder, Core.
    EXPECT_EQ(rows("select [Course].[name], [Course].[levelOfEducation], [Course].[anzsco], "
                   "cast([Course].[nominalHours] as integer), [CourseFolder].[name] from [Course] "
                   "join [CourseFolder] on [CourseFolder].[course] = [Course].[_identity] "
                   "where [Course].[identifier] = 'SINGLE0003'"),
              (Lines{"Module 3 (MOD03)|991|GEN19|3|Core"}));

    // A thirteenth module: SINGLE0013, and no second course for the twelve.
    const std::string second = tovikFile("thirteen",
                                         modules + ", (13, 1, 'MOD13', 'Module 13', 1, 1, '0803', 13);" + enrolments +
                                             ", (13, 1, 1, -1, 13, '10', '20', NULL, NULL);");
    errors.adopt(new adt::List<e::Trace>());
    runImport({second});
    EXPECT_EQ(listedBeforeEnrolments(), std::vector<Lines>{});
    // The second file holds the first twelve modules again, so 25 here would mean that the courses
    // made by the first import were not found.
    EXPECT_EQ(single("select count(*) from [Course] where [identifier] like 'SINGLE%'"), "13");
    // The new course must hold the new module, which shows that the numbering went on from 12 and
    // did not hand the number to a module that had a course already.
    EXPECT_EQ(rows("select [Module].[identifier] from [Course] join [CourseFolderHasModule] on "
                   "[CourseFolderHasModule].[course] = [Course].[_identity] join [Module] on [Module].[_identity] = "
                   "[CourseFolderHasModule].[module] where [Course].[identifier] = 'SINGLE0013'"),
              (Lines{"MOD13"}));

    // No enrolment outside a course: nothing made and nothing read.
    const std::string none = tovikFile("none", modules + ";");
    errors.adopt(new adt::List<e::Trace>());
    com::Retained<ImportTovikThread> thread = runImport({none});
    EXPECT_EQ(listed(), std::vector<Lines>{});
    // The map must exist even when it has nothing in it.
    ASSERT_NE(thread->singleModuleCourses(), nullptr);
    EXPECT_EQ(thread->singleModuleCourses()->count(), 0);
    // The database holds thirteen such courses by now, so zero for both count and number means
    // that they were not looked up.
    EXPECT_EQ(thread->highestSingleModuleNumber, 0);
    EXPECT_EQ(single("select count(*) from [Course] where [identifier] like 'SINGLE%'"), "13");
}

// 'Trainee.Ident.Auto' "-1" turns the student numbering on with the file's format, carrying on
// from its largest trainee; any other value leaves the numbering as it was.
TEST_P(ImportTovikServer, TheStudentNumberingTakesTheFilesFormatAndItsLargestTrainee)
{
    const char* const numbering =
        "select [format], [previous], [isEnabled] from [FrameworkIdentifier] where [name] = 'Student.identifier'";
    // Switched off beforehand, so that numbering found on at the end can only have been turned on
    // by the import.
    other("update [FrameworkIdentifier] set [isEnabled] = 0 where [name] = 'Student.identifier'");
    const Lines before = rows(numbering);
    // The option is '0' but a format is given all the same; comparing the whole row shows that the
    // format is not taken either. Trainee 512 stands between 5 and 7, so the largest number is
    // neither the first nor the last read.
    const std::string off =
        tovikFile("off",
                  "INSERT INTO `Option` VALUES ('Trainee.Ident.Auto', '0', '.'), "
                  "('Trainee.Ident.Auto.Format', 'T#####', '.');"
                  "INSERT INTO `Trainee` (iTrainee, ident, surname, firstname) VALUES (5, 'T5', 'Five', 'A'), "
                  "(512, 'T512', 'Twelve', 'B'), (7, 'T7', 'Seven', 'C');");
    runImport({off});
    EXPECT_EQ(listed(), std::vector<Lines>{});
    EXPECT_EQ(rows(numbering), before);

    // Three rows of 'Trainee.Ident.Auto' are given and the second decides: the '0' before it under
    // the same user does not hold, and the '0' after it, under another user, does not count.
    const std::string on =
        tovikFile("on",
                  "INSERT INTO `Option` VALUES ('Trainee.Ident.Auto', '0', '.'), "
                  "('Trainee.Ident.Auto', '-1', '.'), ('Trainee.Ident.Auto.Format', 'T#####', '.'), "
                  "('Trainee.Ident.Auto', '0', 'someone');"
                  "INSERT INTO `Trainee` (iTrainee, ident, surname, firstname) VALUES (5, 'T5', 'Five', 'A'), "
                  "(512, 'T512', 'Twelve', 'B'), (7, 'T7', 'Seven', 'C');");
    runImport({on});
    EXPECT_EQ(listed(), std::vector<Lines>{});
    // The format of the file, its largest trainee number as the last one given out, and the
    // numbering switched on.
    EXPECT_EQ(rows(numbering), (Lines{"T#####|512|1"}));
}

// The trainees with their names, addresses, AVETMISS details, identifiers and Victorian numbers; a
// second import finds each student and its rows again.
TEST_P(ImportTovikServer, TraineesBecomeStudentsWithTheirDetailsAndASecondImportAddsNoRow)
{
    // There is no column list, so the values follow the order of the table itself. T1 has
    // something awkward in many fields, such as capitals, trailing blanks and a list ending in a
    // comma; T2 is mostly plain; T3 is nearly all NULL.
    const char* const trainees =
        "INSERT INTO `Trainee` VALUES "
        "(1, 1, 'T1', 'M', '1850-03-04', 'MR', 'SMITH', 'JOHN PAUL', 0, '1 HIGH ST', 'Paris', 'OSPC', '99', "
        "'2 Low St', 'Sydney', '2000', '01', '02 9876 5432  ', NULL, NULL, 'JOHN@EXAMPLE.COM  ', '12', NULL, 'N', "
        "'4', '-', '1201', '1101', '01', '@', '11,12,', 'Diploma', '888888888', 'ABCDEFGH12'), "
        "(2, 1, 'T2', 'F', '1990-01-02', NULL, 'McDonald', 'Ann', 0, NULL, NULL, NULL, NULL, "
        "'3 Main Rd', 'Carlton', '3053', '02', NULL, NULL, NULL, NULL, '11', '2005', 'Y', "
        "'1', '1', '1201', '1101', '02', NULL, '11,12', NULL, 'UNKNOWN', NULL), "
        "(3, 0, 'T3', 'X', NULL, NULL, 'Lee', 'Bo', 0, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '', NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '123456789', NULL);";
    const std::string vic = tovikFile("students", trainees);
    runImport({vic});
    // The birth date of 1850 is listed, but T1 is a student below all the same, without a date of
    // birth.
    EXPECT_EQ(listed(),
              (std::vector<Lines>{{"Invalid Date of Birth in the past", " - Date: 04/03/1850", " - Identifier: T1",
                                   " - Name: SMITH, JOHN PAUL"}}));
    const char* const people =
        "select [Student].[identifier], [surname], [givenName], [middleNames], coalesce(cast([dob] as varchar(10)), "
        "'(none)'), coalesce([title], '(none)'), coalesce([postalAddress1], '(none)'), "
        "coalesce([postalSuburb], '(none)'), "
        "coalesce(cast([postalState] as varchar(2)), '(none)'), [postalCountry], "
        "coalesce([residentialAddress1], '(none)'), "
        "coalesce(cast([residentialState] as varchar(2)), '(none)'), [residentialCountry], "
        "coalesce([homePhone], '(none)'), coalesce([email], '(none)'), "
        "case when [Student].[_archived] is null then 'active' else 'archived' end from [Student] "
        "join [Person] on [Person].[_identity] = [Student].[person] order by [Student].[identifier]";
    // T1's names, street and title lose their capitals, its suburb gains them, and its e-mail
    // address is lowered and trimmed. Postal state 99 brings the country 0001. T3, with no address
    // at all, still gets a country.
    const Lines persons = {
        "T1|Smith|John|Paul|(none)|Mr|1 High St|PARIS|99|0001|2 Low St|1|1101|(02) 9876 5432|john@example.com|active",
        "T2|McDonald|Ann||1990-01-02|(none)|(none)|(none)|(none)|1101|3 Main Rd|2|1101|(none)|(none)|active",
        "T3|Lee|Bo||(none)|(none)|(none)|(none)|(none)|1101|(none)|(none)|1101|(none)|(none)|archived"};
    EXPECT_EQ(rows(people), persons);
    const char* const details =
        "select [Student].[identifier], [hasDisability], [hasPriorEducation], coalesce([proficiencyInEnglish], "
        "'(null)'), [yearOfHighestSchoolLevel], [surveyContactStatus], coalesce([highestSchoolLevel], '(null)') "
        "from [StudentAvetmiss] join [Student] on [Student].[_identity] = [StudentAvetmiss].[student] "
        "order by [Student].[identifier]";
    // T1's "-" for proficiency is stored as empty and a missing school year as "@@@@". An answer
    // of "@" for prior education is kept, while a NULL, as in T2, becomes N.
    const Lines avetmiss = {"T1|Y|@||@@@@|A|12", "T2|Y|N|1|2005|A|11", "T3|N|N||@@@@|A|"};
    EXPECT_EQ(rows(details), avetmiss);
    const char* const disabilities =
        "select [Student].[identifier], [StudentDisability].[disability] from [StudentDisability] "
        "join [StudentAvetmiss] on [StudentAvetmiss].[_identity] = [StudentDisability].[studentAvetmiss] "
        "join [Student] on [Student].[_identity] = [StudentAvetmiss].[student] "
        "order by [Student].[identifier], [StudentDisability].[disability]";
    // T1's list '11,12,' ends in a comma and still gives two disabilities, the same as T2's
    // '11,12'.
    const Lines ticked = {"T1|11", "T1|12", "T2|11", "T2|12"};
    EXPECT_EQ(rows(disabilities), ticked);
    // The last column tells 'own' where the unique value is the student's identity, so the
    // expected line need not be read twice for it.
    const char* const numbers =
        "select [Student].[identifier], [is], coalesce(cast([unique] as varchar(12)), '(null)'), [vsn], "
        "case when [unique] = [Student].[_identity] then 'own' else '-' end from [VictorianStudentNumber] "
        "join [Student] on [Student].[_identity] = [VictorianStudentNumber].[student] "
        "order by [Student].[identifier]";
    const auto item = [](const framework::ModelOfChoiceItem* it) { return std::to_string(it->identity()); };
    // The number has to be unique together with the unique column, as the refusal in the part-way
    // test reads. Students without a number, T1 as new and T2 as unknown, therefore carry their
    // own identity there and do not clash, while a supplied number carries 0 and can be held once.
    const Lines victorian = {"T1|" + item(CHOICE(VictorianStudentNumberIs, new)) + "|" +
                                 single("select cast([_identity] as varchar(12)) from [Student] where "
                                        "[identifier] = 'T1'") +
                                 "||own",
                             "T2|" + item(CHOICE(VictorianStudentNumberIs, unknown)) + "|" +
                                 single("select cast([_identity] as varchar(12)) from [Student] where "
                                        "[identifier] = 'T2'") +
                                 "||own",
                             "T3|" + item(CHOICE(VictorianStudentNumberIs, supplied)) + "|0|123456789|-"};
    EXPECT_EQ(rows(numbers), victorian);
    EXPECT_EQ(rows("select [usi], [verifiedGivenName], [verifiedSurname] from [UniqueStudentIdentifier]"),
              (Lines{"ABCDEFGH12||"}));

    // Again: the same rows, one identifier row each; a verified number stays verified.
    other("update [UniqueStudentIdentifier] set [verifiedGivenName] = 'John', [verifiedSurname] = 'Smith'");
    // The tables a trainee can write to here; they are counted before and after, so that a row
    // made twice in one of them shows.
    const std::initializer_list<const char*> tables = {"Student",
                                                       "Person",
                                                       "StudentAvetmiss",
                                                       "StudentDisability",
                                                       "UniqueStudentIdentifier",
                                                       "VictorianStudentNumber"};
    const Lines before = counts(tables);
    errors.adopt(new adt::List<e::Trace>());
    runImport({vic});
    // The one entry is T1's birth date, listed again by the second run.
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_EQ(counts(tables), before);
    EXPECT_EQ(rows(people), persons);
    EXPECT_EQ(rows(disabilities), ticked);
    // The number is the same as before, so the verified names entered by hand stay. The next file
    // changes the numbers, and then they go.
    EXPECT_EQ(rows("select [usi], [verifiedGivenName], [verifiedSurname] from [UniqueStudentIdentifier]"),
              (Lines{"ABCDEFGH12|John|Smith"}));

    // A new number is not verified; in New South Wales the learner column is not read.
    const std::string nsw = tovikFile("students-nsw",
                                      std::string(trainees) +
                                          "UPDATE `Option` SET value = 'NSW';"
                                          "UPDATE `Trainee` SET usi = CONCAT('ZZZZZZZZ', iTrainee), "
                                          "learnerUniqueIdentifier = '987654321';");
    // Emptied so that a count of zero after the import means that New South Wales wrote none, and
    // not merely that it changed none.
    other("delete from [VictorianStudentNumber]");
    errors.adopt(new adt::List<e::Trace>());
    runImport({nsw});
    // T1's new number has lost the names verified for the old one; T2 and T3 have a number for the
    // first time.
    EXPECT_EQ(rows("select [usi], [verifiedGivenName], [verifiedSurname] from [UniqueStudentIdentifier] "
                   "order by [usi]"),
              (Lines{"ZZZZZZZZ1||", "ZZZZZZZZ2||", "ZZZZZZZZ3||"}));
    EXPECT_EQ(single("select count(*) from [VictorianStudentNumber]"), "0");

    // A trainee whose save fails on a unique key leaves none of its rows; a key the file holds twice
    // is refused at its second row.
    const std::string broken = tovikFile(
        "students-broken",
        "INSERT INTO `Trainee` (iTrainee, ident, surname, firstname, usi, learnerUniqueIdentifier, disability) "
        "VALUES (9, 'T9', 'Nine', 'Nina', 'ZZZZZZZZ1', '111111111', '11'), "
        "(10, 'T10', 'Ten', 'Tom', NULL, NULL, NULL), (10, 'T10B', 'Zehn', 'Tim', NULL, NULL, NULL);");
    // Taken right before the broken file, so the difference afterwards is what that file added.
    const Lines kept = counts(tables);
    errors.adopt(new adt::List<e::Trace>());
    runImport({broken});
    const std::vector<Lines> found = listed();
    ASSERT_EQ(found.size(), 2u);
    // T9 brings the number ZZZZZZZZ1, which T1 holds by now. Only the first three lines are
    // compared; the reason that follows is left open.
    EXPECT_EQ(Lines(found[0].begin(), found[0].begin() + 3),
              (Lines{"Unable to import student", " - Identifier: T9", " - Name: Nine, Nina"}));
    // T10 comes first in the file and is imported. T10B repeats its key 10 and is refused, with
    // the key named.
    EXPECT_EQ(
        found[1],
        (Lines{"Unable to import student", " - Identifier: T10B", " - Name: Zehn, Tim",
               " - Row: 10 of the Tovik table Trainee", "The Tovik file holds the trainee twice", " - Trainee: # 10"}));
    EXPECT_EQ(single("select count(*) from [Student] where [identifier] in ('T9', 'T10B')"), "0");
    // The person is a row of its own, so it is checked by surname as well as the student by
    // identifier.
    EXPECT_EQ(single("select count(*) from [Person] where [surname] in ('Nine', 'Zehn')"), "0");
    Lines expected = kept;
    // Adds one to the counts of Student, Person and StudentAvetmiss, the rows T10 brings. The
    // blank in the compared text keeps "Student " from matching StudentDisability. T10 has no
    // disability and no numbers, so the other tables stay as they were.
    for (std::string& line : expected)
        if (line.rfind("Student ", 0) == 0 || line.rfind("Person ", 0) == 0 || line.rfind("StudentAvetmiss ", 0) == 0)
            line = line.substr(0, line.find(' ') + 1) + std::to_string(std::stoi(line.substr(line.find(' ') + 1)) + 1);
    EXPECT_EQ(counts(tables), expected) << "T10 alone is added";
}

// A text of the file wider than the import's buffer is never taken cut: a surname is read as wide
// as a student's surname is (40), and one wider fails its trainee, naming the table, column and
// row, while the trainees around it are imported.
TEST_P(ImportTovikServer, ATextWiderThanItsBufferArrivesWholeOrFailsItsRow)
{
    const std::string forty(40, 'W');
    // The column is widened to 60 so that the source can hold 41 characters at all. T2 is placed
    // between two good trainees, to show that the reading goes on after it.
    const std::string file =
        tovikFile("wide",
                  "ALTER TABLE `Trainee` MODIFY surname VARCHAR(60);"
                  "INSERT INTO `Trainee` (iTrainee, isActive, ident, gender, surname, firstname) VALUES "
                  "(1, 1, 'T1', 'F', '" +
                      forty + "', 'Ann'), (2, 1, 'T2', 'M', '" + forty + "X', 'Bo'), (3, 1, 'T3', 'F', 'Lee', 'Di');");
    runImport({file});
    const std::vector<Lines> found = listed();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    const Lines& entry = found[0];
    // Asserted because single lines and the last four are taken by position below.
    ASSERT_GE(entry.size(), 6u) << ::testing::PrintToString(found);
    EXPECT_EQ(Lines(entry.begin(), entry.begin() + 2), (Lines{"Unable to import student", " - Identifier: T2"}));
    EXPECT_EQ(entry[3], " - Row: 2 of the Tovik table Trainee");
    EXPECT_EQ(entry[4], "A value read from the database is longer than its buffer");
    // Taken from the end of the entry, where the details of the value stand: 41 characters found
    // where at most 40 fit.
    EXPECT_EQ(
        Lines(entry.end() - 4, entry.end()),
        (Lines{" - Table: Trainee", " - Column: surname", " - Length: 41, at most 40", " - Row of the result: 3"}));
    // All 40 characters of T1 are there; a surname in capitals is put into title case, hence one W
    // and 39 small ones. T2 is missing and T3 is in.
    EXPECT_EQ(rows("select [Student].[identifier], [surname] from [Student] join [Person] on [Person].[_identity] = "
                   "[Student].[person] order by [Student].[identifier]"),
              (Lines{"T1|" + std::string(1, 'W') + std::string(39, 'w'), "T3|Lee"}));
}

// A trainee's identifier longer than the student's (10) is never cut to find a student by: the
// trainee fails, naming the field, its length and the identifier, and the student whose
// identifier is its first ten characters keeps its own name.
TEST_P(ImportTovikServer, AnIdentifierLongerThanTheStudentsFailsItsTraineeAndMergesWithNoStudent)
{
    // The first identifier has ten characters and the second the same ten and a K. Cut to ten, the
    // second would find the first student.
    const std::string file = tovikFile("long-ident",
                                       "INSERT INTO `Trainee` (iTrainee, isActive, ident, gender, surname, firstname) "
                                       "VALUES (1, 1, 'ABCDEFGHIJ', 'F', 'Lee', 'Ann'), "
                                       "(2, 1, 'ABCDEFGHIJK', 'M', 'Wong', 'Bo'), (3, 1, 'T3', 'F', 'Kim', 'Di');");
    runImport({file});
    EXPECT_EQ(listed(),
              (std::vector<Lines>{{"Unable to import student", " - Identifier: ABCDEFGHIJK", " - Name: Wong, Bo",
                                   " - Row: 2 of the Tovik table Trainee",
                                   "The value is longer than the field it goes into", " - Table: Student",
                                   " - Field: identifier", " - Length: 11, at most 10", " - Value: ABCDEFGHIJK"}}));
    // Lee is still the surname under the ten characters; Wong there would mean that the second
    // trainee had been merged into the first.
    EXPECT_EQ(rows("select [Student].[identifier], [surname] from [Student] join [Person] on [Person].[_identity] = "
                   "[Student].[person] order by [Student].[identifier]"),
              (Lines{"ABCDEFGHIJ|Lee", "T3|Kim"}));
}

// Each column of the students' select against the column it lands in: every case is a trainee of
// its own, the base row with that one column changed, read back by the student's identifier.
// The reporting state decides where the learner identifier goes.
TEST_P(ImportTovikServer, EachTraineeColumnLandsInItsTargetColumn)
{
    // The names and values of each insert are built from this list. A column that neither the base
    // row nor the case sets is written as NULL.
    const char* const columns[] = {"iTrainee",   "isActive",    "ident",
                                   "gender",     "dob",         "title",
                                   "surname",    "firstname",   "bestInternational",
                                   "bestStreet", "bestSuburb",  "bestPostcode",
                                   "bestState",  "street",      "suburb",
                                   "postCode",   "state",       "homePhone",
                                   "workPhone",  "mobile",      "email",
                                   "highSchool", "yearSchool",  "atSchool",
                                   "indigenous", "proficiency", "language",
                                   "country",    "employment",  "priorEd",
                                   "disability", "vetProgram",  "learnerUniqueIdentifier",
                                   "usi"};
    // SQL literals with their quotes. The key and the identifier are missing because they are made
    // per case, and a value here applies to all cases that do not set that column.
    const std::map<std::string, std::string> base = {
        {"isActive", "1"},       {"gender", "'M'"},         {"dob", "'1990-01-02'"},  {"surname", "'Base'"},
        {"firstname", "'Case'"}, {"highSchool", "'12'"},    {"yearSchool", "'2005'"}, {"atSchool", "'N'"},
        {"indigenous", "'4'"},   {"proficiency", "'1'"},    {"language", "'1201'"},   {"country", "'1101'"},
        {"employment", "'01'"},  {"bestInternational", "0"}};
    const auto item = [](const framework::ModelOfChoiceItem* it) { return std::to_string(it->identity()); };
    struct Case {
        const char* state;  // the reporting state of the case's file
        const char* column;  // the Trainee column the case sets, "" for the base row alone
        const char* value;  // its SQL literal
        std::string target;  // a select list over the student's rows, or a whole select with "%s" for its ident
        std::string expected;
    };
    // These texts build on one another: the person join is the beginning of the AVETMISS join,
    // which the queries for the lists extend with the table of their own.
    const std::string person = "[Student] join [Person] on [Person].[_identity] = [Student].[person]";
    const std::string avetmiss =
        person + " join [StudentAvetmiss] on [StudentAvetmiss].[student] = [Student].[_identity]";
    // Gives a row a disability. The rows are joined with a semicolon when read back, so '11,12' is
    // expected as "11;12", and the order by keeps that text the same on both servers.
    const std::string disabilities = "select [StudentDisability].[disability] from " + avetmiss +
        " join [StudentDisability] on [StudentDisability].[studentAvetmiss] = [StudentAvetmiss].[_identity] "
        "where [Student].[identifier] = '%s' order by 1";
    const std::string priorEducation = "select [StudentPriorEducation].[priorEducation] from " + avetmiss +
        " join [StudentPriorEducation] on [StudentPriorEducation].[studentAvetmiss] = [StudentAvetmiss].[_identity] "
        "where [Student].[identifier] = '%s' order by 1";
    const std::string number = "select [is], [vsn] from [VictorianStudentNumber] join [Student] on "
                               "[Student].[_identity] = [VictorianStudentNumber].[student] "
                               "where [Student].[identifier] = '%s'";
    const std::string queensland = "coalesce([queenslandStudentNumber], '(null)')";
    // The case with no column tests the base row alone. The learner identifier is asked for twice
    // in a state: in Victoria it is in the number table and not in the Queensland column, in
    // Queensland the other way round, and in New South Wales in neither. An expected empty text
    // stands for an empty value or for no row.
    const std::vector<Case> cases = {
        {"Vic", "", "", "[surveyContactStatus]", "A"},
        {"Vic", "isActive", "0", "case when [Student].[_archived] is null then 'active' else 'archived' end",
         "archived"},
        {"Vic", "isActive", "1", "case when [Student].[_archived] is null then 'active' else 'archived' end", "active"},
        {"Vic", "ident", "'T-77'", "[Student].[identifier]", "T-77"},
        {"Vic", "gender", "'F'", "[gender]", item(CHOICE(Gender, female))},
        {"Vic", "gender", "'Q'", "[gender]", item(CHOICE(Gender, notSpecified))},
        {"Vic", "dob", "'1985-07-15'", "cast([dob] as varchar(10))", "1985-07-15"},
        {"Vic", "dob", "'1850-03-04'", "coalesce(cast([dob] as varchar(10)), '(none)')", "(none)"},
        {"Vic", "title", "'MRS'", "[title]", "Mrs"},
        {"Vic", "title", "'Dr'", "[title]", "Dr"},
        {"Vic", "surname", "'VAN DER BERG'", "[surname]", "Van Der Berg"},
        {"Vic", "surname", "'McDonald'", "[surname]", "McDonald"},
        {"Vic", "firstname", "'JOHN PAUL'", "[givenName], [middleNames]", "John|Paul"},
        {"Vic", "firstname", "'MARY JANE ANN'", "[givenName], [middleNames]", "Mary|Jane Ann"},
        {"Vic", "firstname", "'Ann'", "[givenName], [middleNames]", "Ann|"},
        {"Vic", "bestStreet", "'1 HIGH ST'", "[postalAddress1]", "1 High St"},
        {"Vic", "bestSuburb", "'Paris'", "[postalSuburb]", "PARIS"},
        {"Vic", "bestPostcode", "'OSPC'", "[postalPostcode]", "OSPC"},
        {"Vic", "bestState", "'99'", "cast([postalState] as varchar(2)), [postalCountry]", "99|0001"},
        {"Vic", "bestState", "'03'", "cast([postalState] as varchar(2)), [postalCountry]", "3|1101"},
        {"Vic", "street", "'2 LOW ST'", "[residentialAddress1]", "2 Low St"},
        {"Vic", "suburb", "'Carlton'", "[residentialSuburb]", "CARLTON"},
        {"Vic", "postCode", "'3053'", "[residentialPostcode]", "3053"},
        {"Vic", "state", "'02'", "cast([residentialState] as varchar(2)), [residentialCountry]", "2|1101"},
        {"Vic", "state", "'99'", "cast([residentialState] as varchar(2)), [residentialCountry]", "99|0001"},
        {"Vic", "homePhone", "'02 9876 5432  '", "[homePhone]", "(02) 9876 5432"},
        {"Vic", "workPhone", "'0398765432'", "[workPhone]", "(03) 9876 5432"},
        {"Vic", "mobile", "'0412345678'", "[mobile]", "0412 345 678"},
        {"Vic", "email", "'JOHN@EXAMPLE.COM  '", "[email]", "john@example.com"},
        {"Vic", "email", "'Ann@Example.com'", "[email]", "Ann@Example.com"},
        {"Vic", "highSchool", "'09'", "[highestSchoolLevel]", "09"},
        {"Vic", "yearSchool", "'1999'", "[yearOfHighestSchoolLevel]", "1999"},
        {"Vic", "yearSchool", "NULL", "[yearOfHighestSchoolLevel]", "@@@@"},
        {"Vic", "yearSchool", "''", "[yearOfHighestSchoolLevel]", "@@@@"},
        {"Vic", "atSchool", "'Y'", "[StudentAvetmiss].[atSchool]", "Y"},
        {"Vic", "indigenous", "'1'", "[indigenousStatus]", "1"},
        {"Vic", "proficiency", "'2'", "[proficiencyInEnglish]", "2"},
        {"Vic", "proficiency", "'-'", "coalesce([proficiencyInEnglish], '(null)')", ""},
        {"Vic", "language", "'7100'", "[StudentAvetmiss].[language]", "7100"},
        {"Vic", "country", "'2100'", "[StudentAvetmiss].[country]", "2100"},
        {"Vic", "employment", "'05'", "[employmentStatus]", "05"},
        {"Vic", "priorEd", "'410,524'", "[hasPriorEducation]", "Y"},
        {"Vic", "priorEd", "'410,524'", priorEducation, "410;524"},
        {"Vic", "priorEd", "'@'", "[hasPriorEducation]", "@"},
        {"Vic", "priorEd", "NULL", "[hasPriorEducation]", "N"},
        {"Vic", "disability", "'11,12'", disabilities, "11;12"},
        {"Vic", "disability", "'11,12,'", disabilities, "11;12"},
        {"Vic", "disability", "' 13 , 14'", disabilities, "13;14"},
        {"Vic", "disability", "'11,12'", "[hasDisability]", "Y"},
        {"Vic", "disability", "'@'", "[hasDisability]", "@"},
        {"Vic", "disability", "NULL", "[hasDisability]", "N"},
        {"Vic", "vetProgram", "'Plan A'", "cast([Student].[comment] as varchar(30))", "Plan A"},
        {"Vic", "learnerUniqueIdentifier", "'123456789'", number,
         item(CHOICE(VictorianStudentNumberIs, supplied)) + "|123456789"},
        {"Vic", "learnerUniqueIdentifier", "'987654321'", queensland, "(null)"},
        {"Vic", "learnerUniqueIdentifier", "'888888888'", number, item(CHOICE(VictorianStudentNumberIs, new)) + "|"},
        {"Vic", "learnerUniqueIdentifier", "'UNKNOWN'", number, item(CHOICE(VictorianStudentNumberIs, unknown)) + "|"},
        {"Vic", "usi", "'ABCDEFGH12'",
         "select [usi] from [UniqueStudentIdentifier] join [Student] on [Student].[_identity] = "
         "[UniqueStudentIdentifier].[student] where [Student].[identifier] = '%s'",
         "ABCDEFGH12"},
        {"Qld", "learnerUniqueIdentifier", "'1234567890'", queensland, "1234567890"},
        {"Qld", "learnerUniqueIdentifier", "'1234567890'", number, ""},
        {"NSW", "learnerUniqueIdentifier", "'123456789'", queensland, "(null)"},
        {"NSW", "learnerUniqueIdentifier", "'123456789'", number, ""},
    };
    // One file a state, a trainee a case.
    std::map<std::string, std::string> files;
    // Runs alongside the cases: the identifier at n is the one case n was written with, and it is
    // needed again to read the student back.
    std::vector<std::string> idents;
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& one = cases[n];
        // The identifier case uses T-77 both in its row and for reading back, so the value in its
        // case must be that same text.
        const std::string ident = std::string(one.column) == "ident" ? "T-77" : "S" + std::to_string(n);
        idents.push_back(ident);
        std::string names, values;
        // A value is settled in steps: NULL, then the key, the identifier or the base value, and
        // last the case's own literal, which wins. The key is n + 1 and so differs between all
        // cases, whatever file they go into.
        for (const char* column : columns) {
            std::string value = "NULL";
            if (std::string(column) == "iTrainee")
                value = std::to_string(n + 1);
            else if (std::string(column) == "ident")
                value = "'" + ident + "'";
            else if (base.count(column))
                value = base.at(column);
            if (std::string(column) == one.column && std::string(column) != "ident")
                value = one.value;
            names += (names.empty() ? "" : ", ") + std::string(column);
            values += (values.empty() ? "" : ", ") + value;
        }
        // The first case of a state makes its file's text, which has to start with the option
        // naming that state.
        std::string& sql = files[one.state];
        if (sql.empty())
            sql = std::string("UPDATE `Option` SET value = '") + one.state + "' WHERE name = 'Report.To';";
        sql += "INSERT INTO `Trainee` (" + names + ") VALUES (" + values + ");";
    }
    std::map<std::string, std::string> made;
    for (const auto& [state, sql] : files)
        made[state] = tovikFile("columns-" + state, sql);
    // Imported twice: the second finds each student and its rows again and leaves the same values.
    const std::initializer_list<const char*> tables = {"Student",
                                                       "Person",
                                                       "StudentAvetmiss",
                                                       "StudentDisability",
                                                       "StudentPriorEducation",
                                                       "UniqueStudentIdentifier",
                                                       "VictorianStudentNumber"};
    Lines first;
    // The values are read after both runs, so a second import that changed a value on finding the
    // student again would fail under "run 2".
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (const auto& [state, file] : made) {
            errors.adopt(new adt::List<e::Trace>());
            runImport({file});
            // The date of birth before 1900 is listed and the student imported without it.
            std::vector<Lines> expected;
            // A case belongs to the file of its own state, so the entry is expected only from that
            // file, and in both runs.
            for (size_t n = 0; n < cases.size(); ++n)
                if (cases[n].state == state && std::string(cases[n].value) == "'1850-03-04'")
                    expected.push_back({"Invalid Date of Birth in the past", " - Date: 04/03/1850",
                                        " - Identifier: " + idents[n], " - Name: Base, Case"});
            EXPECT_EQ(listed(), expected) << state;
        }
        for (size_t n = 0; n < cases.size(); ++n) {
            const Case& one = cases[n];
            // A target starting with "select " is a query of its own; any other is a list of
            // columns put over the student's joined rows.
            const bool whole = one.target.rfind("select ", 0) == 0;
            std::string sql = whole
                ? one.target
                : "select " + one.target + " from " + avetmiss + " where [Student].[identifier] = '%s'";
            // Only the first "%s" is replaced, so a target must hold exactly one.
            sql.replace(sql.find("%s"), 2, idents[n]);
            std::string found;
            for (const std::string& line : rows(sql))
                found += (found.empty() ? "" : ";") + line;
            EXPECT_EQ(found, one.expected) << one.state << " " << one.column << " = " << one.value;
        }
        // Counted after the first run and compared after the second, which must not have added a
        // row.
        if (run == 1)
            first = counts(tables);
    }
    EXPECT_EQ(counts(tables), first);
    // As many students as cases: no trainee was refused and no two were taken for one. The table
    // is first in the list above, so its count is the front one.
    EXPECT_EQ(first.front(), "Student " + std::to_string(cases.size()));
}

// The course enrolments with their module enrolments, the module enrolments outside a course in the
// single-module course of their module, and the general history as comment events of the student's
// enrolments; a second import adds none of them again.
TEST_P(ImportTovikServer, EnrolmentsTheirModuleEnrolmentsAndTheHistoryAreImported)
{
    const std::string file = tovikFile("enrolments", EnrolmentFixture);
    // Must come before the import, which needs a brand to give the enrolments.
    addBrand();
    runImport({file});
    std::vector<Lines> found = listed();
    // The first line and the one naming the fault of each entry, in the order listed.
    Lines heads;
    // Lines beginning " - " are details, so the last line that does not is the reason. An entry
    // with one such line shows the same text on both sides.
    for (const Lines& entry : found) {
        std::string fault;
        for (const std::string& line : entry)
            if (line.rfind(" - ", 0) != 0)
                fault = line;
        heads.push_back(entry.at(0) + " / " + fault);
    }
    // In order: location L2; module enrolment 11, starting in 1890; the end in 2999 of 12; the
    // year "ABCD" of course enrolment 1; 13, which is held at the refused L2; 14 with mark 99,
    // which is not there; 21, also starting in 1890; and note 2 without a date.
    EXPECT_EQ(heads,
              (Lines{"Unable to import delivery location / The state code names no state",
                     "Invalid Start Date in the past / Unable to import Module Enrolment",
                     "Invalid End Date in the future / Invalid End Date in the future",
                     "Invalid Qualification Completed Year / Invalid Qualification Completed Year",
                     "Unable to import Module Enrolment / Delivery Location not available due to earlier error",
                     "Unable to import Module Enrolment / Mark not found!",
                     "Invalid Start Date in the past / Unable to import Module Enrolment",
                     "Unable to import General History / The note has no date"}))
        << ::testing::PrintToString(found);
    // Asserted because the entries are taken by index below, in the order just compared.
    ASSERT_EQ(found.size(), 8u);
    EXPECT_NE(std::find(found[4].begin(), found[4].end(), " - Delivery Location: L2"), found[4].end());
    EXPECT_NE(std::find(found[5].begin(), found[5].end(), " - Mark: # 99"), found[5].end());
    EXPECT_NE(std::find(found[4].begin(), found[4].end(), " - Enrolment: # 2"), found[4].end());
    EXPECT_NE(std::find(found[3].begin(), found[3].end(), " - Year: ABCD"), found[3].end());
    // Counted for the end page: each record refused above once, with the module enrolments of the
    // enrolments refused, and the note without a date.
    EXPECT_EQ(counted(),
              (Lines{"Training Organisation 1/0", "Delivery Locations 1/1", "Delivery Methods 1/0", "Marks 1/0",
                     "Funding Types 1/0", "Modules 2/0", "Courses 1/0", "Single-Module Courses 2/0", "Students 1/0",
                     "Module Enrolments 3/4", "Enrolments 2/3", "History Notes 1/1"}));

    const char* const enrolments =
        "select [Course].[identifier], [Enrolment].[status] from [Enrolment] join [Course] on "
        "[Course].[_identity] = [Enrolment].[course] order by [Course].[identifier]";
    const std::string completed = std::to_string(CHOICE(EnrolmentStatus, completedSuccessfully)->identity());
    const Lines enrolled = rows(enrolments);
    // Course enrolment 1 is in, and so is the one made for module enrolment 20, outside any
    // course. Course enrolments 2 and 3 lost their only module enrolment and are refused, as is
    // the one for module enrolment 21.
    ASSERT_EQ(enrolled.size(), 2u);
    EXPECT_EQ(enrolled[0].substr(0, 3), "C5|");
    // Module enrolment 20 holds the competent mark, and as it is the only module of its course,
    // the enrolment counts as completed.
    EXPECT_EQ(enrolled[1], "SINGLE0001|" + completed);
    const char* const modules =
        "select [Course].[identifier], [Module].[identifier], cast([ModuleEnrolment].[proposedStartDate] as "
        "varchar(10)), cast([ModuleEnrolment].[proposedEndDate] as varchar(10)), "
        "coalesce(cast([ModuleEnrolment].[actualStartDate] as varchar(10)), '-'), "
        "coalesce(cast([ModuleEnrolment].[actualEndDate] as varchar(10)), '-'), [FundingType].[codeNational] "
        "from [ModuleEnrolment] join [Enrolment] on [Enrolment].[_identity] = [ModuleEnrolment].[enrolment] "
        "join [Course] on [Course].[_identity] = [Enrolment].[course] "
        "join [Module] on [Module].[_identity] = [ModuleEnrolment].[module] "
        "left join [Funding] on [Funding].[_identity] = [ModuleEnrolment].[funding] "
        "left join [FundingType] on [FundingType].[_identity] = [Funding].[type] "
        "order by [Course].[identifier], [Module].[identifier]";
    // Module enrolments 10, 12 and 20. The end of 2999 given for number 12 is not taken: its
    // start, 2024-03-01, stands as its end in both the proposed and the actual dates.
    const Lines moduleRows = {"C5|MOD1|2024-02-01|2024-06-30|2024-02-01|2024-06-30|11",
                              "C5|MOD2|2024-03-01|2024-03-01|2024-03-01|2024-03-01|11",
                              "SINGLE0001|MOD1|2024-01-10|2024-01-20|2024-01-10|2024-01-20|11"};
    EXPECT_EQ(rows(modules), moduleRows);
    const std::string comments =
        "select [Course].[identifier], [Event].[subject], cast([Event].[date] as varchar(10)), "
        "cast([Event].[comment] as varchar(100)) from [Event] join [Enrolment] on [Enrolment].[_identity] = "
        "[Event].[enrolment] join [Course] on [Course].[_identity] = [Enrolment].[course] where [Event].[type] = " +
        std::string("") + std::to_string(CHOICE(EventType, comment)->identity()) + " order by [Course].[identifier]";
    // The student has two enrolments, so the one note with a date gives two events.
    const Lines commented = {"C5|Phone call|2024-05-01|Called about the fees",
                             "SINGLE0001|Phone call|2024-05-01|Called about the fees"};
    EXPECT_EQ(rows(comments.c_str()), commented);

    // Again: no enrolment, module enrolment or comment is added.
    const std::initializer_list<const char*> tables = {"Enrolment", "ModuleEnrolment", "Event"};
    const Lines before = counts(tables);
    errors.adopt(new adt::List<e::Trace>());
    // Merging is off, so the enrolments stored by the first run are refused as they come again.
    // All five count as not imported, three of courses and two outside, and with them all seven
    // module enrolments.
    runImport({file});
    EXPECT_EQ(rows(comments.c_str()), commented);
    EXPECT_EQ(counts(tables), before) << ::testing::PrintToString(listed());
    // The end page counts what it found apart from what it made: nothing new, the enrolments refused
    // as they are not merged, and the note found on each enrolment.
    EXPECT_EQ(countedAgain(),
              (Lines{"Training Organisation 0/1/0", "Delivery Locations 0/1/1", "Delivery Methods 0/1/0", "Marks 0/1/0",
                     "Funding Types 0/1/0", "Modules 0/2/0", "Courses 0/1/0", "Single-Module Courses 0/2/0",
                     "Students 0/1/0", "Module Enrolments 0/0/7", "Enrolments 0/0/5", "History Notes 0/1/1"}));
}

// Each column of the enrolments' and module enrolments' selects against the column it lands in:
// every case is a trainee with one course enrolment of one module enrolment, the base rows with
// the case's columns changed, read back by the trainee's identifier. Where the reporting state
// decides the field a case runs in that state's file; the state funding codes of Victoria,
// Western Australia and Queensland, which the test catalogue does not map, are funding types of
// the report-to made before the file is imported.
TEST_P(ImportTovikServer, EachEnrolmentColumnLandsInItsTargetColumn)
{
    // The brand has to be there before the first of the imports below.
    addBrand();
    using Sets = std::vector<std::pair<std::string, std::string>>;  // "Table.column", SQL literal
    // Pairs in a vector keep the column order for the insert. An empty literal marks a key that is
    // filled in for each case.
    const std::vector<std::pair<std::string, std::string>> courseBase = {{"iSelCourse", ""},
                                                                         {"iTrainee", ""},
                                                                         {"attempt", "1"},
                                                                         {"iCourse", "5"},
                                                                         {"isFinished", "0"},
                                                                         {"yearFinished", "NULL"},
                                                                         {"isIssued", "0"},
                                                                         {"yearReported", "NULL"},
                                                                         {"iClient", "NULL"},
                                                                         {"apprenticeshipContract", "NULL"},
                                                                         {"apprenticeshipStudent", "NULL"},
                                                                         {"studyReason", "'11'"},
                                                                         {"tuitionFee", "NULL"},
                                                                         {"vetInSchools", "0"},
                                                                         {"allOfQualification", "0"},
                                                                         {"trainingType", "NULL"},
                                                                         {"fullTimeAttendance", "NULL"},
                                                                         {"courseCommencementDate", "NULL"},
                                                                         {"eligibility", "'N'"},
                                                                         {"vetFeeHelp", "'N'"},
                                                                         {"anzsic", "NULL"},
                                                                         {"trainingPlan", "NULL"}};
    // The trainee, attempt and course here match those of the base course enrolment, which is what
    // joins the two rows. A case that changes the course number breaks that tie on purpose.
    const std::vector<std::pair<std::string, std::string>> moduleBase = {{"iSelModule", ""},
                                                                         {"iTrainee", ""},
                                                                         {"attempt", "1"},
                                                                         {"iCourse", "5"},
                                                                         {"iModule", "1"},
                                                                         {"delivery", "'10'"},
                                                                         {"fundingSource", ""},
                                                                         {"purchasingContract", "NULL"},
                                                                         {"purchasingSchedule", "NULL"},
                                                                         {"isAvetmiss", "1"},
                                                                         {"iLocation", "1"},
                                                                         {"startDate", "'2024-02-01'"},
                                                                         {"endDate", "'2024-06-30'"},
                                                                         {"scheduled", "20"},
                                                                         {"iMark", "1"},
                                                                         {"isParticipated", "1"},
                                                                         {"feeExcemption", "NULL"},
                                                                         {"attended", "NULL"}};
    // The funding source the base row carries in each state. The codes other than that of New
    // South Wales need funding types made by the test, further down.
    const std::map<std::string, std::string> codes = {{"NSW", "20"}, {"Vic", "LSG"}, {"WA", "WA1"}, {"Qld", "Q01"}};
    const auto item = [](const framework::ModelOfChoiceItem* it) { return std::to_string(it->identity()); };
    struct Case {
        const char* state;
        Sets sets;
        std::string target;  // a select list over the trainee's rows, or a whole select with "%s" for its ident
        std::string expected;
    };
    // Course and module are fetched by subselects, so the common joins below need not hold tables
    // that only a few cases ask for.
    const std::string of = "(select [identifier] from [Course] where [_identity] = [Enrolment].[course]), "
                           "(select [identifier] from [Module] where [_identity] = [ModuleEnrolment].[module])";
    // The proposed dates are expected to be there; the actual ones can be missing and then read
    // "(null)".
    const std::string dates = "cast([ModuleEnrolment].[proposedStartDate] as varchar(10)), "
                              "cast([ModuleEnrolment].[proposedEndDate] as varchar(10)), "
                              "coalesce(cast([ModuleEnrolment].[actualStartDate] as varchar(10)), '(null)'), "
                              "coalesce(cast([ModuleEnrolment].[actualEndDate] as varchar(10)), '(null)')";
    const std::string completed = item(CHOICE(EnrolmentStatus, completedSuccessfully));
    const std::string fundingKey = "coalesce([FundingType].[purchasingContract], '(null)'), "
                                   "coalesce([FundingType].[purchasingSchedule], '(null)'), "
                                   "coalesce([FundingType].[intakeNumber], '(null)')";
    // Some values to follow: a fee of 150 is stored as 15000 in New South Wales, but as 0 with one
    // invoice event in Victoria. The year 2025 completes on 2025-01-01, while "ABCD" is listed and
    // the module's end, 2024-06-30, is taken. A withdrawal without participation is stored as not
    // started, with 2024-06-30 as both actual dates. Purchasing contract and schedule reach the
    // funding type in Victoria and Western Australia and not in New South Wales.
    const std::vector<Case> cases = {
        {"NSW",
         {},
         of +
             ", [FundingType].[codeNational], case when [Funding].[enrolment] = "
             "[Enrolment].[_identity] then 'own' else '-' end",
         "C5|MOD1|20|own"},
        {"NSW",
         {{"SelCourse.iClient", "1"}},
         "(select [name] from [Employer] where [_identity] = [Enrolment].[employer])",
         "Acme Pty Ltd"},
        {"NSW",
         {{"SelCourse.apprenticeshipContract", "'AC1'"}},
         "[Funding].[apprenticeshipContract], [FundingType].[isApprenticeship]",
         "AC1|1"},
        {"NSW",
         {{"SelCourse.apprenticeshipStudent", "'SITE9'"}},
         "[FundingType].[isApprenticeship], coalesce([FundingType].[courseSiteId], '(null)')",
         "0|SITE9"},
        {"NSW", {{"SelCourse.studyReason", "'12'"}}, "[Enrolment].[studyReason]", "12"},
        {"NSW", {{"SelCourse.tuitionFee", "150"}}, "[Enrolment].[tuitionFee]", "15000"},
        {"NSW", {{"SelCourse.vetInSchools", "1"}}, "[Enrolment].[vetInSchools]", "1"},
        {"NSW", {{"SelCourse.vetFeeHelp", "'Y'"}}, "[Enrolment].[vetFeeHelp]", "1"},
        {"NSW", {{"SelCourse.trainingPlan", "'Y'"}}, "[Enrolment].[trainingPlanDeveloped]", "Y"},
        {"NSW", {{"SelCourse.trainingType", "'A'"}}, "[Enrolment].[trainingType]", ""},
        {"NSW", {{"SelCourse.fullTimeAttendance", "'Y'"}}, "[Enrolment].[attendance]", ""},
        {"NSW",
         {{"SelCourse.courseCommencementDate", "'2024-01-15'"}},
         "coalesce(cast([Enrolment].[commencementOverride] as varchar(10)), '(null)')",
         "(null)"},
        {"NSW", {{"SelCourse.eligibility", "'Y'"}}, "[Enrolment].[eligibilityExemption]", ""},
        {"NSW",
         {{"SelCourse.isFinished", "2"}, {"SelCourse.yearFinished", "'2025'"}},
         "[Enrolment].[status], cast([Enrolment].[completionDate] as varchar(10))",
         completed + "|2025-01-01"},
        {"NSW",
         {{"SelCourse.isFinished", "2"}, {"SelCourse.yearFinished", "'ABCD'"}},
         "[Enrolment].[status], cast([Enrolment].[completionDate] as varchar(10))",
         completed + "|2024-06-30"},
        {"NSW",
         {{"SelCourse.isFinished", "5"}, {"SelModule.iMark", "-1"}},
         "[Enrolment].[status], coalesce(cast([Enrolment].[completionDate] as varchar(10)), '(null)')",
         item(CHOICE(EnrolmentStatus, training)) + "|(null)"},
        {"NSW", {{"SelModule.iModule", "2"}}, of, "C5|MOD2"},
        {"NSW",
         {{"SelModule.iLocation", "3"}},
         "(select [identifier] from [DeliveryLocation] where [_identity] = [ModuleEnrolment].[deliveryLocation])",
         "L3"},
        {"NSW",
         {{"SelModule.startDate", "'2024-03-01'"}, {"SelModule.endDate", "'2024-05-31'"}},
         dates,
         "2024-03-01|2024-05-31|2024-03-01|2024-05-31"},
        {"NSW",
         {{"SelModule.delivery", "'20'"}},
         "(select [avetmiss7] from [DeliveryMethod] where [_identity] = [ModuleEnrolment].[deliveryMethod])",
         "20"},
        {"NSW", {{"SelModule.scheduled", "35"}}, "[ModuleEnrolment].[scheduledHours]", "35"},
        {"NSW",
         {{"SelModule.iMark", "3"}},
         "[ModuleEnrolment].[status], (select [name] from [Mark] where [_identity] = [ModuleEnrolment].[mark])",
         item(CHOICE(ModuleEnrolmentStatus, assessed)) + "|Not Yet"},
        {"NSW",
         {{"SelModule.iMark", "2"}, {"SelModule.attended", "12"}},
         "[ModuleEnrolment].[status], [ModuleEnrolment].[attendedHours], " + dates,
         item(CHOICE(ModuleEnrolmentStatus, withdrawn)) + "|12|2024-02-01|2024-06-30|2024-02-01|2024-06-30"},
        {"NSW",
         {{"SelModule.iMark", "2"}, {"SelModule.isParticipated", "0"}},
         "[ModuleEnrolment].[status], " + dates,
         item(CHOICE(ModuleEnrolmentStatus, didNotStart)) + "|2024-02-01|2024-06-30|2024-06-30|2024-06-30"},
        {"NSW",
         {{"SelModule.iMark", "-1"}},
         "[ModuleEnrolment].[status], " + dates,
         item(CHOICE(ModuleEnrolmentStatus, training)) + "|2024-02-01|2024-06-30|2024-02-01|(null)"},
        {"NSW", {{"SelModule.fundingSource", "'01C'"}}, "[FundingType].[codeNational]", "11"},
        {"NSW", {{"SelModule.feeExcemption", "'C'"}}, "[ModuleEnrolment].[concessionType]", "C"},
        {"NSW",
         {{"SelModule.purchasingContract", "'PC1'"}, {"SelModule.purchasingSchedule", "'S1'"}},
         fundingKey,
         "(null)|(null)|(null)"},
        {"Vic", {}, "[FundingType].[code], [FundingType].[codeNational]", "LSG|11"},
        {"Vic", {{"SelCourse.anzsic", "'E'"}}, "[Funding].[industryCode]", "E"},
        {"Vic",
         {{"SelModule.purchasingContract", "'PC1   '"}, {"SelModule.purchasingSchedule", "'S1 '"}},
         fundingKey,
         "PC1|S1|(null)"},
        {"Vic",
         {{"SelCourse.apprenticeshipStudent", "'ST1'"}},
         "[FundingType].[isApprenticeship], [Funding].[apprenticeshipContract]",
         "1|ST1"},
        {"Vic",
         {{"SelCourse.courseCommencementDate", "'2024-01-15'"}},
         "cast([Enrolment].[commencementOverride] as varchar(10))",
         "2024-01-15"},
        {"Vic", {{"SelCourse.eligibility", "'Y'"}}, "[Enrolment].[eligibilityExemption]", "Y"},
        {"Vic", {{"SelCourse.trainingPlan", "'Y'"}}, "[Enrolment].[trainingPlanDeveloped]", ""},
        {"Vic",
         {{"SelCourse.tuitionFee", "150"}},
         "[Enrolment].[tuitionFee], (select count(*) from [Event] where [Event].[enrolment] = [Enrolment].[_identity] "
         "and [Event].[type] = " +
             item(CHOICE(EventType, invoice)) + ")",
         "0|1"},
        {"WA", {}, "[FundingType].[code], [FundingType].[codeNational]", "WA1|11"},
        {"WA",
         {{"SelModule.purchasingContract", "'PC1'"}, {"SelModule.purchasingSchedule", "'S1'"}},
         fundingKey,
         "PC1|(null)|S1"},
        {"WA", {{"SelCourse.trainingType", "'A'"}}, "[Enrolment].[trainingType]", "A"},
        {"Qld", {{"SelCourse.fullTimeAttendance", "'Y'"}}, "[Enrolment].[attendance]", "F"},
        {"Qld", {{"SelCourse.fullTimeAttendance", "'N'"}}, "[Enrolment].[attendance]", "P"},
        // A course enrolment without module enrolments (the one row names another course) is dated
        // the first of January of its year reported.
        {"NSW",
         {{"SelCourse.yearReported", "2021"}, {"SelModule.iCourse", "99"}},
         "select cast([enrolmentDate] as varchar(10)), (select count(*) from [ModuleEnrolment] where [enrolment] = "
         "[Enrolment].[_identity]) from [Enrolment] join [Student] on [Student].[_identity] = [Enrolment].[student] "
         "where [Student].[identifier] = '%s'",
         "2021-01-01|0"},
        // Outside any course: the single-module course of the module, the enrolment's own defaults,
        // and its completion from the module's outcome (a final mark not passed or a withdrawal ends
        // it, which the default options take for cancelled).
        {"NSW",
         {{"SelModule.iCourse", "-1"}},
         of + ", [Enrolment].[studyReason], [Enrolment].[vetInSchools]",
         "SINGLE0001|MOD1|@@|0"},
        {"NSW", {{"SelModule.iCourse", "-1"}}, "[Enrolment].[status]", completed},
        {"NSW",
         {{"SelModule.iCourse", "-1"}, {"SelModule.iMark", "3"}},
         "[Enrolment].[status]",
         item(CHOICE(EnrolmentStatus, cancelled))},
        {"NSW",
         {{"SelModule.iCourse", "-1"}, {"SelModule.iMark", "2"}, {"SelModule.attended", "4"}},
         "[Enrolment].[status]",
         item(CHOICE(EnrolmentStatus, cancelled))},
        {"NSW",
         {{"SelModule.iCourse", "-1"}, {"SelModule.iMark", "-1"}},
         "[Enrolment].[status]",
         item(CHOICE(EnrolmentStatus, training))},
        // An employer the file does not hold fails the enrolment, which writes nothing.
        {"NSW", {{"SelCourse.iClient", "9"}}, "[Enrolment].[status]", ""},
    };
    // The funding types of each state's keys, made beside the report-to before the import.
    struct Funding {
        const char* state;
        const char* contract;
        const char* schedule;
        const char* intake;
        int apprenticeship;
    };
    // One row for each key the cases arrive with: the plain code, the code with PC1 and S1, and in
    // Victoria an apprenticeship. In Western Australia S1 belongs in the intake number and not in
    // the schedule. New South Wales needs none, as its code comes from the catalogue.
    const Funding fundings[] = {{"Vic", "NULL", "NULL", "NULL", 0}, {"Vic", "'PC1'", "'S1'", "NULL", 0},
                                {"Vic", "NULL", "NULL", "NULL", 1}, {"WA", "NULL", "NULL", "NULL", 0},
                                {"WA", "'PC1'", "NULL", "'S1'", 0}, {"Qld", "NULL", "NULL", "NULL", 0}};
    // The numbers the report-to holds for the states, by which it is looked up below.
    const std::map<std::string, int> states = {{"NSW", 1}, {"Vic", 2}, {"Qld", 3}, {"WA", 5}};
    // What the cases point at. Client 1 is the only one, so the case naming client 9 finds no
    // employer, and mark -1 and course 99 are in no row here either.
    const char* const reference =
        "INSERT INTO `Location` VALUES (1, 'L1', 'Main', 1, 'SYDNEY', '2000', '01'), "
        "(3, 'L3', 'Annex', 1, 'CARLTON', '3053', '02');"
        "INSERT INTO `Mark` VALUES (1, 'Competent', 'C', '20'), (2, 'Withdrawn', 'W', '40'), "
        "(3, 'Not Yet', 'NYC', '30');"
        "INSERT INTO `Module` VALUES (1, 1, 'MOD1', 'Module one', 1, 1, '0803', 20), "
        "(2, 1, 'MOD2', 'Module two', 1, 1, '0803', 10);"
        "INSERT INTO `Course` VALUES (5, 1, 'C5', 'Course five', 1, '0803', '11', '514', 'GEN19', 100);"
        "INSERT INTO `Attach` VALUES (5, NULL, 1), (5, NULL, 2);"
        "INSERT INTO `Client` VALUES (1, 'Acme Pty Ltd');";
    std::map<std::string, std::string> files;
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& one = cases[n];
        // One number serves as trainee and as course enrolment key, and with an E before it as the
        // identifier the student is read back by.
        const std::string key = std::to_string(n + 1);
        // The pairs are taken by value because the literals are rewritten for the case: keys and
        // funding code first, then whatever the case sets, so that a case can replace the funding
        // source as well.
        const auto row = [&](const char* table, std::vector<std::pair<std::string, std::string>> values) {
            std::string names, literals;
            for (auto& [column, literal] : values) {
                if (column == "iSelCourse" || column == "iTrainee")
                    literal = key;
                else if (column == "iSelModule")
                    literal = std::to_string(100 + n);
                else if (column == "fundingSource")
                    literal = "'" + codes.at(one.state) + "'";
                // Matched on table and column together, as both rows have columns of the same
                // name, such as iCourse and attempt.
                for (const auto& [named, given] : one.sets)
                    if (named == std::string(table) + "." + column)
                        literal = given;
                names += (names.empty() ? "" : ", ") + column;
                literals += (literals.empty() ? "" : ", ") + literal;
            }
            return std::string("INSERT INTO `") + table + "` (" + names + ") VALUES (" + literals + ");";
        };
        std::string& sql = files[one.state];
        // The state option and the reference rows go in once a file, ahead of the first case that
        // uses them.
        if (sql.empty())
            sql = std::string("UPDATE `Option` SET value = '") + one.state + "' WHERE name = 'Report.To';" + reference;
        sql += "INSERT INTO `Trainee` (iTrainee, isActive, ident, gender, surname, firstname) VALUES (" + key +
            ", 1, 'E" + key + "', 'F', 'Case', 'Enrolment');";
        // A module enrolment outside any course has no course enrolment row.
        bool outside = false;
        // Course number -1 is the mark of a module enrolment outside any course; another number,
        // such as 99 in the year reported case, still leaves the course enrolment row in.
        for (const auto& [named, given] : one.sets)
            outside = outside || (named == "SelModule.iCourse" && given == "-1");
        sql += (outside ? std::string() : row("SelCourse", courseBase)) + row("SelModule", moduleBase);
    }
    for (const auto& [state, sql] : files) {
        SCOPED_TRACE(state);
        // The organisation and its report-to of the state first, then the state's funding types.
        runImport({tovikFile("setup-" + state, "UPDATE `Option` SET value = '" + state + "';")});
        // Looked up by state, because the report-tos of the states already done are in the same
        // database.
        const std::string reportTo =
            single("select [_identity] from [ReportTo] where [state] = " + std::to_string(states.at(state)));
        int made = 0;
        // The number in the name keeps apart several funding types of one state that share a code.
        // "NULL" goes into the statement as SQL text and so becomes a null, while the other
        // literals bring their quotes.
        for (const Funding& funding : fundings)
            if (funding.state == state)
                insert(schema::table::FundingType,
                       {{"reportTo", reportTo},
                        {"name", "'" + state + " funding " + std::to_string(++made) + "'"},
                        {"code", "'" + codes.at(state) + "'"},
                        {"codeNational", "'11'"},
                        {"isAcquitted", "0"},
                        {"isDisclosed", "0"},
                        {"isFundingRemoved", "0"},
                        {"vetFeeHelp", "0"},
                        {"reportToAvetmiss", "1"},
                        {"isApprenticeship", std::to_string(funding.apprenticeship)},
                        {"purchasingContract", funding.contract},
                        {"purchasingSchedule", funding.schedule},
                        {"intakeNumber", funding.intake}});
        // Starts the list anew, so that what is compared below comes from the file of the cases
        // and not from the one that set up the state.
        errors.adopt(new adt::List<e::Trace>());
        runImport({tovikFile("columns-" + state, sql)});
        // A completion year that is not a number is listed, and the enrolment of a missing employer.
        const std::vector<Lines> found = listed();
        Lines heads;
        for (const Lines& entry : found)
            heads.push_back(entry.at(0));
        // Two cases of the New South Wales file are meant to be listed, the year that is no number
        // and the missing employer. The other files must list nothing.
        const Lines expected =
            state == "NSW" ? Lines{"Invalid Qualification Completed Year", "Unable to import enrolment"} : Lines();
        EXPECT_EQ(heads, expected) << ::testing::PrintToString(found);
        // The details are looked at only where both entries are there; the check above has already
        // reported any other outcome.
        if (state != "NSW" || found.size() != 2)
            continue;
        EXPECT_EQ(found[0].at(1), " - Year: ABCD");
        const Lines& employer = found[1];
        // The lines are looked for anywhere in the entry, so details added around them do not
        // matter.
        for (const char* line : {"Unable to map enrolment details", "Employer not found!", " - Identity: 9"})
            EXPECT_NE(std::find(employer.begin(), employer.end(), line), employer.end()) << line;
        // The enrolment number is that of the last case, so the missing employer must stay last in
        // the list; a new case goes before it.
        EXPECT_NE(std::find(employer.begin(), employer.end(), " - Enrolment: # " + std::to_string(cases.size())),
                  employer.end());
    }
    // Funding is joined from the left, so a module enrolment without any still gives its row. The
    // join to module enrolments is an inner one, which is why the case without them brings a whole
    // select of its own.
    const std::string from =
        " from [Enrolment] join [Student] on [Student].[_identity] = [Enrolment].[student] "
        "join [ModuleEnrolment] on [ModuleEnrolment].[enrolment] = [Enrolment].[_identity] "
        "left join [Funding] on [Funding].[_identity] = [ModuleEnrolment].[funding] "
        "left join [FundingType] on [FundingType].[_identity] = [Funding].[type] where [Student].[identifier] = '%s'";
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& one = cases[n];
        // The same two forms as for the trainee columns: a whole select, or a list of columns put
        // before the common joins.
        std::string sql = one.target.rfind("select ", 0) == 0 ? one.target : "select " + one.target + from;
        sql.replace(sql.find("%s"), 2, "E" + std::to_string(n + 1));
        // An enrolment that wrote nothing gives no row and so an empty text, which is what the
        // missing employer's case expects.
        std::string found;
        for (const std::string& line : rows(sql))
            found += (found.empty() ? "" : ";") + line;
        EXPECT_EQ(found, one.expected) << one.state << " " << ::testing::PrintToString(one.sets);
    }
}

// The outcome kind of a module enrolment and the actual dates it is staged with, from its mark and
// its participated flag: a withdrawal without participation is a module that did not start, with
// both actual dates its proposed ones, as a final result is; an interim result and a participated
// module without a result have only started.
TEST_P(ImportTovikServer, TheMarkAndParticipationDecideTheKindAndTheActualDatesStaged)
{
    // The one module enrolment is there so that the delivery mode '10' and the funding source '20'
    // are imported and can be mapped below. Its trainee does not exist, so it is itself refused.
    const std::string file = tovikFile("kinds",
                                       std::string(OneModuleCourse) +
                                           "INSERT INTO `Mark` VALUES (2, 'Withdrawn', 'W', '40'), "
                                           "(4, 'Continuing', 'CE', '12'), (5, 'Credit', 'CT', '99');"
                                           "INSERT INTO `SelModule` (iSelModule, iTrainee, attempt, iCourse, "
                                           "iModule, delivery, fundingSource) VALUES (1, 1, 1, 5, 1, '10', '20');");
    // The thread is kept after its run: the maps it filled are what the direct calls below look
    // their numbers up in. Nothing is saved from here on.
    com::Retained<ImportTovikThread> thread = runImport({file});
    ASSERT_EQ(listedBeforeEnrolments(), std::vector<Lines>{});
    struct Case {
        int mark;
        int participated;
        int kind;
        const char* actual;  // "start|end": "P" the proposed date, "-" none
    };
    // No result and no participation gives kind 0 without dates; with participation it has a
    // start. Mark 4 counts as started although its flag is 0. Kind 1 is reached in two ways, by
    // mark 2 without participation and by mark 5 with it. A final mark, 1, gives kind 4 even where
    // the flag is 0.
    const Case cases[] = {
        {-1, 1, 0, "P|-"}, {-1, 0, 0, "-|-"}, {4, 0, 3, "P|-"}, {2, 1, 2, "P|P"},
        {2, 0, 1, "P|P"},  {5, 1, 1, "P|P"},  {1, 0, 4, "P|P"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::to_string(one.mark) + " participated " + std::to_string(one.participated));
        com::AutoreleaseScope scope;
        ImportEnrolment enrolment(ImportOptions::create());
        // As an import does it, the enrolment is prepared by the thread before module enrolments
        // are put into it.
        thread->prepareEnrolment(enrolment);
        com::Retained<ImportModuleEnrolment> module;
        module.adopt(new ImportModuleEnrolment());
        // These are the file's own numbers and codes and not identities, the same ones the
        // imported file used, so that the mapping finds them.
        module->moduleNumber.set(1);
        module->deliveryLocationNumber.set(1);
        module->deliveryMode.set("10");
        module->fundingSource.set("20");
        module->mark.set(one.mark);
        module->isParticipated.set(one.participated);
        // The pair holds a pointer to the date, so the loop writes into the module enrolment
        // itself. The two months differ, 2024-02-01 and 2024-06-01, so a start taken for an end
        // would show.
        for (auto [date, month] : {std::pair{&module->proposedStartDate, 2}, std::pair{&module->proposedEndDate, 6}}) {
            date->setYear(2024);
            date->setMonth(month);
            date->setDay(1);
        }
        enrolment.add(module);
        try {
            thread->mapEnrolmentDetails(enrolment);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().cString();
            // After a failed mapping the fields are not settled, so the case ends here instead of
            // reporting them too.
            continue;
        }
        // A date that is neither missing nor the proposed one is shown as it stands, so that a
        // failure names the wrong date.
        const auto shown = [](const odbc::Date& date, const odbc::Date& proposed) {
            return date.isNull()                          ? std::string("-")
                : date.toText().equals(proposed.toText()) ? std::string("P")
                                                          : std::string(date.toText().cString());
        };
        EXPECT_EQ(module->kind, one.kind);
        EXPECT_EQ(shown(module->actualStartDate, module->proposedStartDate) + "|" +
                      shown(module->actualEndDate, module->proposedEndDate),
                  one.actual);
    }
}

// A row whose save fails after some of its rows are written leaves none of them: a trainee whose
// Victorian number another trainee holds fails after its student, person and identifier rows, and
// the rows of the next trainee are written whole. An enrolment that names one module twice on one
// date, which reached the server's key after its enrolment, funding and first module enrolment
// rows, keeps the first and refuses the second alone, naming both rows. The enrolments of a
// refused trainee find no student.
TEST_P(ImportTovikServer, ARowWhoseSaveFailsPartWayLeavesNoneOfItsRows)
{
    addBrand();
    // T2 brings the identifier number T1 holds. Module enrolments 10 and 11 are of one module on
    // one start date within attempt 1; 20 is the same module in attempt 2, and 30 belongs to the
    // refused T2.
    const std::string file =
        tovikFile("partway",
                  std::string(OneModuleCourse) +
                      "INSERT INTO `Trainee` (iTrainee, isActive, ident, surname, firstname, usi, "
                      "learnerUniqueIdentifier) VALUES "
                      "(1, 1, 'T1', 'One', 'Ann', 'USI0000001', NULL), (2, 1, 'T2', 'Two', 'Bo', 'USI0000001', NULL);" +
                      CourseEnrolments +
                      "(1, 1, 1, 5, 0, '11', 0, 'N', 'N'), (2, 1, 2, 5, 0, '11', 0, 'N', 'N'), "
                      "(3, 2, 1, 5, 0, '11', 0, 'N', 'N');" +
                      ModuleEnrolments +
                      "(10, 1, 1, 5, 1, '10', '20', 1, '2024-02-01', '2024-06-30', 1, 1), "
                      "(11, 1, 1, 5, 1, '10', '20', 1, '2024-02-01', '2024-07-31', 1, 1), "
                      "(20, 1, 2, 5, 1, '10', '20', 1, '2024-08-01', '2024-09-30', 1, 1), "
                      "(30, 2, 1, 5, 1, '10', '20', 1, '2024-08-01', '2024-09-30', 1, 1);");
    // Both trainees give the same Victorian number, while their other identifiers differ, so the
    // second can fail only at that number.
    const std::string vic = tovikFile(
        "partway-vic",
        "INSERT INTO `Trainee` (iTrainee, isActive, ident, surname, firstname, usi, learnerUniqueIdentifier) VALUES "
        "(11, 1, 'T11', 'Eleven', 'Eve', 'USI0000011', '222222222'), "
        "(12, 1, 'T12', 'Twelve', 'Tess', 'USI0000012', '222222222');");
    runImport({file});
    // A trainee refused for another's identifier is mapped as refused, so its enrolment says so.
    const std::vector<Lines> found = listed();
    // One entry each for the trainee, the second module enrolment of the day, and the enrolment of
    // the refused trainee.
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    EXPECT_EQ(Lines(found[0].begin(), found[0].begin() + 3),
              (Lines{"Unable to import student", " - Identifier: T2", " - Name: Two, Bo"}));
    EXPECT_EQ(Lines(found[1].begin(), found[1].begin() + 3),
              (Lines{"Unable to import Module Enrolment", " - Enrolment: # 1", " - Module Enrolment: # 11"}));
    // Looked for one by one, since other details of the entry stand around them.
    for (const char* line : {"The enrolment holds the module twice on one day, which it can hold once: the later "
                             "module enrolment is not imported, the earlier is kept",
                             " - Module: MOD1", " - Day: 01/02/2024", " - Module Enrolments: # 10, # 11"})
        EXPECT_NE(std::find(found[1].begin(), found[1].end(), line), found[1].end()) << line;
    EXPECT_EQ(Lines(found[2].begin(), found[2].begin() + 2),
              (Lines{"Unable to import enrolment", " - Enrolment: # 3"}));
    EXPECT_NE(std::find(found[2].begin(), found[2].end(), "Student not available due to earlier error"),
              found[2].end());
    // Attempt 1 has one module enrolment where the file gives two, and one funding row; attempt 2
    // is whole. T2's enrolment, which also starts on 2024-08-01, would show as a third line.
    EXPECT_EQ(rows("select cast([Enrolment].[enrolmentDate] as varchar(10)), (select count(*) from [ModuleEnrolment] "
                   "where [ModuleEnrolment].[enrolment] = [Enrolment].[_identity]), (select count(*) from [Funding] "
                   "where [Funding].[enrolment] = [Enrolment].[_identity]) from [Enrolment] order by 1"),
              (Lines{"2024-02-01|1|1", "2024-08-01|1|1"}));
    // The counts above go through the enrolments. These two are of the whole tables and would also
    // show a row left behind without its enrolment.
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment]"), "2");
    EXPECT_EQ(single("select count(*) from [Funding]"), "2");

    // T11 writes one row into each of these five tables, so the expected counts below are simply
    // one higher throughout.
    const std::initializer_list<const char*> tables = {"Student", "Person", "StudentAvetmiss",
                                                       "UniqueStudentIdentifier", "VictorianStudentNumber"};
    const Lines before = counts(tables);
    errors.adopt(new adt::List<e::Trace>());
    runImport({vic});
    const std::vector<Lines> refused = listed();
    ASSERT_EQ(refused.size(), 1u) << ::testing::PrintToString(refused);
    // The key is over the number and the unique column, which is 0 for a supplied number, so a
    // second student cannot hold the same one. Lines after the fifth are not compared.
    EXPECT_EQ(
        Lines(refused[0].begin(), refused[0].begin() + 5),
        (Lines{"Unable to import student", " - Identifier: T12", " - Name: Twelve, Tess",
               " - Row: 12 of the Tovik table Trainee", "A VSN with VSN \"222222222\" and Unique 0 already exists"}));
    Lines expected = before;
    for (std::string& line : expected)
        line = line.substr(0, line.find(' ') + 1) + std::to_string(std::stoi(line.substr(line.find(' ') + 1)) + 1);
    EXPECT_EQ(counts(tables), expected) << "T11 alone is added";
    // T12 is looked for by name in the tables written before the failing one, in case a row of it
    // made up for one missing from T11 in the counts.
    EXPECT_EQ(single("select count(*) from [Student] where [identifier] = 'T12'"), "0");
    EXPECT_EQ(single("select count(*) from [Person] where [surname] = 'Twelve'"), "0");
    EXPECT_EQ(single("select count(*) from [UniqueStudentIdentifier] where [usi] = 'USI0000012'"), "0");
}

// A history note is a comment event on each enrolment its student has, with its body as the
// comment; a second import adds none. A note without a date, and one of a student without
// enrolments, write nothing: each is listed with its reason and counted as not imported.
TEST_P(ImportTovikServer, AHistoryNoteIsACommentOnEachEnrolmentOfItsStudent)
{
    addBrand();
    // T1 has three enrolments, told apart by their start years, T2 one and T3 none. Of the four
    // notes one has no date and one is of T3.
    const std::string file = tovikFile(
        "history",
        std::string(OneModuleCourse) +
            "INSERT INTO `Trainee` (iTrainee, isActive, ident, surname, firstname) VALUES (1, 1, 'T1', 'One', 'Ann'), "
            "(2, 1, 'T2', 'Two', 'Bo'), (3, 1, 'T3', 'Three', 'Cy');" +
            CourseEnrolments +
            "(1, 1, 1, 5, 0, '11', 0, 'N', 'N'), (2, 1, 2, 5, 0, '11', 0, 'N', 'N'), "
            "(3, 1, 3, 5, 0, '11', 0, 'N', 'N'), (4, 2, 1, 5, 0, '11', 0, 'N', 'N');" +
            ModuleEnrolments +
            "(10, 1, 1, 5, 1, '10', '20', 1, '2022-02-01', '2022-06-30', 1, 1), "
            "(20, 1, 2, 5, 1, '10', '20', 1, '2023-02-01', '2023-06-30', 1, 1), "
            "(30, 1, 3, 5, 1, '10', '20', 1, '2024-02-01', '2024-06-30', 1, 1), "
            "(40, 2, 1, 5, 1, '10', '20', 1, '2024-02-01', '2024-06-30', 1, 1);"
            "INSERT INTO `GeneralHistory` VALUES (1, 1, '2024-05-01', 'Phone call', 'Called about the fees'), "
            "(2, 1, NULL, 'No date', 'Never written'), (3, 2, '2024-03-01', 'Visit', 'Came in'), "
            "(4, 3, '2024-04-01', 'Letter', 'Sent nowhere');");
    runImport({file});
    // The two refusals have different reasons, and the notes that can be written are not held up
    // by the refused one that stands between them.
    const std::vector<Lines> notes = {
        {"Unable to import General History", " - Identity: #2", " - Student: #1", "The note has no date"},
        {"Unable to import General History", " - Identity: #4", " - Student: #3",
         "The student has no enrolment for the note to stand on"}};
    EXPECT_EQ(listed(), notes);
    // Counted by note and not by event: note 1 gives three events and counts once, so two are
    // imported, 1 and 3, and two are not, 2 and 4.
    const ImportTally::Kind counted = tally->of("History Notes");
    EXPECT_EQ(std::to_string(counted.imported) + " " + std::to_string(counted.notImported), "2 2");
    const std::string comments =
        "select [Student].[identifier], cast([Enrolment].[enrolmentDate] as varchar(10)), [Event].[subject], "
        "cast([Event].[date] as varchar(10)), cast([Event].[comment] as varchar(100)) from [Event] "
        "join [Enrolment] on [Enrolment].[_identity] = [Event].[enrolment] "
        "join [Student] on [Student].[_identity] = [Enrolment].[student] where [Event].[type] = " +
        std::to_string(CHOICE(EventType, comment)->identity()) + " order by 1, 2";
    // The same note stands on all three of T1's enrolments, with its own date and not the
    // enrolment's.
    const Lines commented = {"T1|2022-02-01|Phone call|2024-05-01|Called about the fees",
                             "T1|2023-02-01|Phone call|2024-05-01|Called about the fees",
                             "T1|2024-02-01|Phone call|2024-05-01|Called about the fees",
                             "T2|2024-02-01|Visit|2024-03-01|Came in"};
    EXPECT_EQ(rows(comments), commented);
    // Taken over all kinds of events, so that the second import is held to adding none of any
    // kind.
    const std::string all = single("select count(*) from [Event]");
    errors.adopt(new adt::List<e::Trace>());
    // The enrolments are refused this time, being there already; the notes are looked up on the
    // stored ones and found.
    runImport({file});
    EXPECT_EQ(rows(comments), commented);
    EXPECT_EQ(single("select count(*) from [Event] where [subject] = 'No date'"), "0");
    EXPECT_EQ(single("select count(*) from [Event]"), all);
}

// A second run over the same file with the enrolments merged leaves every row of every table it
// writes as it stands, and lists nothing beyond what the first run listed.
TEST_P(ImportTovikServer, ASecondRunWithMergedEnrolmentsGivesTheSameRows)
{
    addBrand();
    // The file with refusals in it is used on purpose: the second run must refuse the same records
    // for the same reasons.
    const std::string file = tovikFile("roundtrip", EnrolmentFixture);
    // Each must have an _identity column, as the snapshot orders by it.
    const char* const tables[] = {"TrainingOrganisation",
                                  "ReportTo",
                                  "DeliveryLocation",
                                  "DeliveryMethod",
                                  "Mark",
                                  "FundingType",
                                  "Module",
                                  "Course",
                                  "CourseFolder",
                                  "CourseFolderHasModule",
                                  "Employer",
                                  "Student",
                                  "Person",
                                  "StudentAvetmiss",
                                  "StudentDisability",
                                  "UniqueStudentIdentifier",
                                  "VictorianStudentNumber",
                                  "Enrolment",
                                  "Funding",
                                  "ModuleEnrolment",
                                  "Event"};
    // Every column, the row version and the change time too: a row found as the file gives it is
    // not written again.
    const auto snapshot = [&] {
        std::vector<Lines> all;
        // Selecting all columns means that a column added to one of the tables later is compared
        // without a change here.
        for (const char* table : tables)
            all.push_back(rows(std::string("select * from [") + table + "] order by [_identity]"));
        return all;
    };
    // Merging is on in the first run as well, so both runs work under the same options and only
    // the state of the database differs.
    runImport({file}, true);
    const std::vector<Lines> first = listed();
    const std::vector<Lines> before = snapshot();
    errors.adopt(new adt::List<e::Trace>());
    runImport({file}, true);
    // Without merging, the second run would list its enrolments as already there, and the two
    // lists could not be equal.
    EXPECT_EQ(listed(), first);
    const std::vector<Lines> after = snapshot();
    // Compared table by table, so that a failure names the table that changed.
    for (size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(after.at(i), before.at(i)) << tables[i];
}

// A stop asked for during a step ends the import at the next step: the file is listed, nothing of
// its later steps is written, and no later file is opened.
TEST_P(ImportTovikServer, AStopEndsTheImportAtTheNextStep)
{
    const std::string first = tovikFile("stopped", "INSERT INTO `Mark` VALUES (1, 'Competent', 'C', '20');");
    const std::string second = tovikFile("after");
    // The opener asks for the stop as the first file is opened, before a step has written
    // anything.
    stopWhenOpening = true;
    runImport({first, second});
    const std::vector<Lines> found = listed();
    // One entry for two files: the second would have been listed as well had it been opened, since
    // the stop would have met it too.
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    // Only the lines that say which file it was are compared.
    EXPECT_EQ(Lines(found[0].begin(), found[0].begin() + 2),
              (Lines{"Unable to import from Tovik database", " - File: " + first}));
    // The second file has a provider, so an organisation here would mean that it was imported
    // after the stop.
    EXPECT_EQ(counts({"TrainingOrganisation", "Mark"}), (Lines{"TrainingOrganisation 0", "Mark 0"}));
}

// The console's "ImportTovikPage": the options page, then the import, which ends on its page of
// counts, read back from the window, with the errors page over it when anything was listed: a
// clean file brings its organisation; a file of three trainees, one of whose surnames is longer
// than a student's, two students and not the third; a file without its provider nothing, which
// the page says. "Done" ends the import.
TEST_P(ImportTovikServer, TheImportEndsOnItsCountsAndShowsItsErrors)
{
    // Makes the pages known, so that the import can be opened by its name below.
    registerImportPages();
    // The closing line of the summary in the two cases that list one error; it has the number 1 in
    // it, so a case with more errors would need a text of its own.
    const std::string listed =
        "The import listed 1 error on the page \"Import Errors\", with the reason of each record it did not import: "
        "\"Show Errors\" opens it again.";
    // Made ahead of the cases because its path is part of the summary expected for it.
    const std::string empty = tovikFile("noprovider", "DELETE FROM `Provider`;");
    struct Case {
        std::string file;
        std::string error;  // a line of the errors page; empty when none is shown
        Lines summary;
    };
    const Case cases[] = {
        {tovikFile("clean"),
         "",
         {"Imported", "Training Organisation: 1", "Not imported", "Nothing was refused or skipped."}},
        {tovikFile("trainees",
                   "ALTER TABLE `Trainee` MODIFY surname VARCHAR(60);"
                   "INSERT INTO `Trainee` (iTrainee, isActive, ident, gender, surname, firstname) VALUES "
                   "(1, 1, 'T1', 'F', 'Lee', 'Ann'), (2, 1, 'T2', 'M', '" +
                       std::string(41, 'W') + "', 'Bo'), (3, 1, 'T3', 'F', 'Kim', 'Di');"),
         "A value read from the database is longer than its buffer",
         {"Imported", "Training Organisation: 1", "Students: 2", "Not imported", "Students: 1", listed}},
        {empty,
         "Tovik's provider record is empty!",
         {"Imported", "Nothing was imported.", "Not imported",
          "The rest of the Tovik file " + empty + ": its import ended early.", listed}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        // Without this the second case would find the organisation of the first again and not
        // count it as imported.
        other("delete from [ReportTo]");
        other("delete from [TrainingOrganisation]");
        const End end = importToItsEnd("ImportTovikPage", {0, {file::Path(each.file.c_str())}});
        if (each.error.empty()) {
            EXPECT_EQ(end.errors, std::vector<Lines>{});
        } else {
            // Asserted because the next check indexes the first entry.
            ASSERT_EQ(end.errors.size(), 1u);
            EXPECT_NE(std::find(end.errors[0].begin(), end.errors[0].end(), each.error), end.errors[0].end())
                << ::testing::PrintToString(end.errors);
        }
        // The summary is compared whole and in order, so a kind of record that should not be there
        // fails the case too.
        EXPECT_EQ(end.summary, each.summary);
    }
}

// Refused while another import runs, the console's Tovik import ends as the others do: its page
// of counts, with the refusal on the errors page over it, and nothing written.
TEST_P(ImportTovikServer, ARefusedImportEndsOnItsCountsAndSaysWhichRuns)
{
    registerImportPages();
    const std::string file = tovikFile("refused");
    // Declared outside the block, so that the command is still there when the autorelease scope
    // that made it has ended. The lock is taken and given back over this same command.
    com::Retained<odbc::Command> holder;
    {
        com::AutoreleaseScope scope;
        holder = application->database()->alterCommandForRun();
    }
    // The first four texts come back in the refusal in this order: what runs, who started it, on
    // which workstation and when. The fifth is left empty.
    ImportLock::Holder theirs{com::String("the VETtrak import"), com::String("Jo Citizen"), com::String("ws-9"),
                              com::String("01/02/2027 09:15"), com::String()};
    ImportLock::Holder found;
    // Asserted, because without the lock the import below would simply run and the rest of the
    // test would say nothing.
    ASSERT_TRUE(ImportLock::take(*holder, theirs, found));
    const End end = importToItsEnd("ImportTovikPage", {0, {file::Path(file.c_str())}});
    // Given back before the checks, so that the lock does not outlast the import it was meant to
    // refuse.
    ImportLock::release(*holder);
    EXPECT_EQ(end.errors,
              (std::vector<Lines>{{"Unable to import from Tovik database", " - File: " + file,
                                   "Another import is running on this database: the VETtrak import, started by Jo "
                                   "Citizen on the workstation ws-9 at 01/02/2027 09:15",
                                   " - Start this import again once that one has finished"}}));
    EXPECT_EQ(
        end.summary,
        (Lines{"Imported", "Nothing was imported.", "Not imported", "The Tovik files, whole: the import ended early.",
               "The import listed 1 error on the page \"Import Errors\", with the reason of each record it did "
               "not import: \"Show Errors\" opens it again."}));
    // The file is a good one, so the empty table comes from the refusal alone.
    EXPECT_EQ(counts({"TrainingOrganisation"}), (Lines{"TrainingOrganisation 0"}));
}

// Without an Access driver the file is read through mdbtools into a scratch copy, which is gone
// after the import, and after a file whose rows do not read, which writes nothing.
TEST_P(ImportTovikServer, TheScratchCopyOfAFileReadThroughMdbToolsIsGoneAfterTheImport)
{
    // Takes out the opener SetUp installed, so that the import opens the path on disk by its own
    // means instead of looking it up among the sources.
    ImportBaseThread::Database::installOpener({});
    streamtest::TemporaryFolder folder;
    testing_support::EnvironmentScope environment;
    // Installing hands back the scratch server it replaces, which is put back at the end of the
    // test.
    AccessFileCopy::ScratchServer replaced = mdbstandins::install(folder.native() + "tools", environment);
    // Two tables without the braces around them, so that a case can add further tables before
    // closing the text.
    const std::string provider = R"J("Provider": {"columns": [["iProvider", "int"], ["ident", "varchar (10)"],
        ["name", "varchar (100)"], ["type", "varchar (2)"], ["address1", "varchar (50)"], ["address2", "varchar (50)"],
        ["address3", "varchar (50)"], ["postcode", "varchar (4)"], ["state", "varchar (2)"], ["contact", "varchar (60)"],
        ["phone", "varchar (20)"], ["facsimile", "varchar (20)"], ["email", "varchar (80)"]],
        "rows": [[1, "90001", "Tovik College", "91", "1 Main St", null, "CARLTON", "3053", "02", "Ann", "0398765432", null, "a@b.example"]],
        "indexes": [["PrimaryKey", "primary", ["iProvider"]], ["ident", "unique", ["ident"]]]},
      "Option": {"columns": [["name", "varchar (64)"], ["value", "varchar (255)"], ["user", "varchar (20)"]],
        "rows": [["Report.To", "Vic", "."]]})J";
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> lines;  // after the file's two lines
        const char* organisations;
    };
    // In the second file the quote opened before Jones is not closed, so row 2 fails at its
    // surname. The organisation count of 0 shows that the provider, which does read, was not
    // imported either.
    const Case cases[] = {
        {"a file that reads", "{" + provider + "}", {}, "1"},
        {"a row that does not read",
         "{" + provider + R"J(, "Trainee": {"columns": [["iTrainee", "int"], ["surname", "varchar (29)"]],
            "raw": "iTrainee,surname\n1,\"Smith\"\n2,\"Jones\n"}})J",
         {"Unable to open Vanto database", "", "Could not read the Tovik table Trainee", " - Row: 2",
          " - Field: surname"},
         "0"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        other("delete from [ReportTo]");
        other("delete from [TrainingOrganisation]");
        errors.adopt(new adt::List<e::Trace>());
        const std::string file = folder.native() + "Tovik.mdb";
        // The stream is a temporary and closes at the end of the statement, so the whole text is
        // on disk before the import opens the file. Each case writes over the file of the one
        // before.
        std::ofstream(file) << one.json;
        runImport({file});
        // The steps whose tables the file lacks are listed as such; a file that does not read is one
        // entry and nothing more.
        const std::vector<Lines> found = listed();
        // A case without expected lines is one whose file reads. Its missing tables may be listed,
        // but not a failure of the file as a whole.
        if (one.lines.empty()) {
            for (const Lines& entry : found)
                EXPECT_NE(entry.at(0), "Unable to import from Tovik database");
            // Each step whose table the file lacks is not imported as a whole, two alike one line.
            EXPECT_EQ(counted(),
                      (Lines{"Training Organisation 1/0", "Unable to import delivery locations",
                             "Unable to import delivery methods", "Unable to import marks", "Unable to import fundings",
                             "Unable to import modules", "Unable to import courses", "Unable to import short courses",
                             "Unable to import employers", "Unable to import students", "Unable to import enrolments",
                             "Unable to import General Histories"}));
        } else {
            Lines lines = {"Unable to import from Tovik database", " - File: " + file};
            lines.insert(lines.end(), one.lines.begin(), one.lines.end());
            // The fourth line is left empty in the case and names the file again, as the failed
            // open is an entry within the file's own.
            lines[3] = " - File: " + file;
            EXPECT_EQ(found, std::vector<Lines>{lines});
        }
        EXPECT_EQ(single("select count(*) from [TrainingOrganisation]"), one.organisations);
        // The underscore is a wildcard in LIKE and is therefore escaped. The process number keeps
        // copies made by other test processes on the same server out of the answer.
        const std::string prefix = "vanto\\_import\\_" + std::to_string(platform::system::processId()) + "\\_%";
        EXPECT_EQ(testsupport::runSql(Server::MariaDB, "", "SHOW DATABASES LIKE '" + prefix + "'"), "");
    }
    // The checks above are EXPECTs, which do not leave the test, so this line is reached after a
    // failed check too. An ASSERT added in between could skip it.
    AccessFileCopy::installScratchServer(replaced);
}

// Gives the tests above their parameter, the server the import writes to; the source tables are on
// MariaDB in both rounds.
ODBC_ON_BOTH_SERVERS(ImportTovikServer);

}  // namespace importtovikserver
