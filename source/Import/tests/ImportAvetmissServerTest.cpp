// The AVETMISS import over small data sets on MariaDB and PostgreSQL: the organisation, report-to,
// marks, funding types, delivery locations and delivery methods of a set, found again by a second
// import; the organisation step that ends the run; values the files could not give, which cost
// their fields; and a set whose lines do not read as one, which writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "AvetmissImportSupport.h"
#include "FailureText.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportLock.h"
#include "Import/ImportMaps.h"
#include "Import/ImportPages.h"
#include "TestDatabase.h"
#include "ViewServerSupport.h"
#include "formats/Json.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "platform/System.h"

using namespace avetmissimporttest;

namespace importavetmissserver {

class ImportAvetmissServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        errors.adopt(new adt::List<e::Trace>());
    }
    void TearDown() override
    {
        errors.clear();
        ViewServerTest::TearDown();
    }
    // The rows of the tables an import of the first steps writes, each table's count.
    Lines counts()
    {
        Lines found;
        for (const char* table :
             {"TrainingOrganisation", "ReportTo", "Mark", "FundingType", "DeliveryLocation", "DeliveryMethod"})
            found.push_back(std::string(table) + " " + single(std::string("select count(*) from [") + table + "]"));
        return found;
    }
    // Pumps until an update of a person waits for the row another session holds (at most 30 s):
    // the server's number of the waiting session, empty when none came to wait.
    std::string waitingSession()
    {
        std::string waiting;
        for (int i = 0; i < 3000 && waiting.empty(); ++i) {
            pump();
            process.loop().wait(10);
            // MariaDB tells a statement waiting for a row by how long it has run.
            waiting = single(isMariaDB() ? "select id from information_schema.processlist where db = database() and "
                                           "info like 'update `Person`%' and time >= 1"
                                         : "select pid from pg_stat_activity where datname = current_database() and "
                                           "wait_event_type = 'Lock'");
        }
        return waiting;
    }
    // The limit of a worker's wait once asked to stop, for the test's life.
    struct StoppedWaits {
        explicit StoppedWaits(int milliseconds) { odbc::setAnswerLimits({15000, 5000, 10000, milliseconds}); }
        ~StoppedWaits() { odbc::setAnswerLimits(odbc::AnswerLimits()); }
    };
    static inline const std::string SecondPerson = "(select [person] from [Student] where [identifier] = 'S2')";
    // The set imported once (two of its three students: the third is refused), the second student
    // changed since, and the page's import of it started while another session (the transaction
    // given) holds that student's row: the import waits for the row. The server's number of the
    // import's waiting session, "" (and a failure) where it never reached the row.
    std::string startImportWaitingForAHeldRow(std::optional<odbc::Transaction>& holding)
    {
        registerImportPages();
        EXPECT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, folder.native()), "");
        {
            // The run's commands go with it, before the page's import takes its own.
            com::AutoreleaseScope scope;
            runImport(folder.native(), 2, 9, errors);
        }
        EXPECT_EQ(single("select count(*) from [Student]"), "2");
        other("update [Person] set [email] = 'changed@example.org' where [_identity] = " + SecondPerson);
        holding.emplace(application->alterCommand());
        bool nothingChanged = false;
        holding->command()->executeDirect(
            com::String(
                ("update [Person] set [email] = 'held@example.org' where [_identity] = " + SecondPerson).c_str()),
            nothingChanged);
        show(PageFactories::placeholder("ConsoleStandInPage"));
        fore()->startProcess(PageFactories::makeProcess("ImportAvetmissPage",
                                                        {2, {file::Path((folder.native() + "NAT00010.txt").c_str())}}));
        pump();
        qv::Link* start = findLink("Start Import");
        if (start == nullptr) {
            ADD_FAILURE() << "no \"Start Import\"";
            return "";
        }
        start->click();
        const std::string waiting = waitingSession();
        EXPECT_FALSE(waiting.empty()) << "the import never reached the row held";
        return waiting;
    }
    com::Retained<adt::List<e::Trace>> errors;
    streamtest::TemporaryFolder folder;

    // A value the import put in place of one its files do not give, as it warns of it.
    static Lines standIn(const std::string& field, const std::string& stored, const std::string& read,
                         const std::string& identifier, const std::string& name)
    {
        return {"Warning: Imported with a value in place of one its source does not give, which the AVETMISS export "
                "warns of while the field holds it",
                " - Field: " + field,
                " - Stored: " + stored,
                " - Read: " + read,
                " - Identifier: " + identifier,
                " - Name: " + name};
    }
    // The placeholders the fixtures' new delivery locations take: L2 ("Somewhere") states no
    // suburb, postcode, state or country, L3 ("Overseas Campus"), where given, no suburb, postcode
    // or country.
    static std::vector<Lines> placeholders(bool overseas = true)
    {
        std::vector<Lines> taken;
        for (const auto& [line, code, name] :
             {std::tuple{2, "L2", "Somewhere"}, std::tuple{3, "L3", "Overseas Campus"}}) {
            if (line == 3 && !overseas)
                break;
            const std::string at = "NAT00020.txt line " + std::to_string(line) + ", ";
            taken.push_back(standIn("Suburb", "NORTH POLE, as the files state no suburb",
                                    at + "Suburb (columns 127-176): blank", code, name));
            taken.push_back(standIn("Postcode", "9999, as the files state no postcode",
                                    at + "Postcode (columns 121-124): \"@@@@\", not stated", code, name));
            if (line == 2)
                taken.push_back(standIn("State", "02 (Victoria), as the files state no state",
                                        at + "State (columns 125-126): blank", code, name));
            taken.push_back(standIn("Country",
                                    line == 2 ? "1101 (Australia), by its state, as the files state no country"
                                              : "0001, overseas by its state, as the files state no country",
                                    at + "Country (columns 177-180): blank", code, name));
        }
        return taken;
    }
    // The VET flag "y" of the courses fixture's UNITA, which is no "Y".
    static Lines unitAFlag()
    {
        return standIn("Is Vet", "N, as the flag is neither Y nor N",
                       "NAT00060.txt line 2, Is Vet (columns 120-120): \"y\"", "UNITA", "Unit A");
    }
    // The lists joined in their order.
    static std::vector<Lines> joined(std::vector<Lines> first, const std::vector<Lines>& then)
    {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }
};

TEST_P(ImportAvetmissServer, ASecondImportFindsWhatTheFirstMade)
{
    ASSERT_EQ(writeSet("avetmiss-ncver-7.json", "7.0", 9, folder.native()), "");
    const std::string chosen = folder.native() + "NAT00010.txt";
    for (int run = 0; run < 2; ++run) {
        errors.adopt(new adt::List<e::Trace>());
        com::Retained<ImportAvetmissThread> thread = runImport(chosen, 2, 9, errors);
        // The placeholders are put in for new rows alone.
        EXPECT_EQ(errorsOf(errors), run == 0 ? placeholders() : std::vector<Lines>{}) << "run " << run;
        EXPECT_STREQ(thread->path().text(), folder.native().c_str());
        EXPECT_EQ(thread->organisationIdentifier, com::String("90001"));
    }
    EXPECT_EQ(counts(),
              (Lines{"TrainingOrganisation 1", "ReportTo 1", "Mark 3", "FundingType 2", "DeliveryLocation 3",
                     "DeliveryMethod 2"}));
    EXPECT_EQ(
        rows("select [name], [code], [outcome], [type], [isSuccess] from [Mark] order by [name]"),
        (Lines{"Imported C (20)|C|20|" + std::to_string(CHOICE(MarkType, finalAssessment)->identity()) + "|1",
               "Imported RPL (51)|RPL|51|" + std::to_string(CHOICE(MarkType, finalAssessment)->identity()) + "|1",
               "RPL Underway|RAU|52|" + std::to_string(CHOICE(MarkType, rplAssessmentUnderway)->identity()) + "|0"}));
    EXPECT_EQ(rows("select [identifier], [name], [address1], coalesce([address2], '(null)'), [suburb], [postcode], "
                   "[state], [country] from [DeliveryLocation] order by [identifier]"),
              (Lines{"L1|Main Campus|Not specified|(null)|CARLTON|3053|2|1101",
                     "L2|Somewhere|Not specified|(null)|NORTH POLE|9999|2|1101",
                     "L3|Overseas Campus|Not specified|(null)|NORTH POLE|9999|99|0001"}));
    EXPECT_EQ(rows("select [name], coalesce([code], ''), [codeNational], coalesce([purchasingContract], '(null)'), "
                   "coalesce([purchasingSchedule], '(null)') from [FundingType] order by [name]"),
              (Lines{"Imported 11, Non-Apprenticeship||11|(null)|(null)",
                     "Imported 20, Non-Apprenticeship, PC9 / S1||20|PC9|S1"}));
    EXPECT_EQ(rows("select [identifier], [state] from [ReportTo]"), (Lines{"90001|9"}));
}

TEST_P(ImportAvetmissServer, AnExistingLocationKeepsItsAddressWhereTheFilesHoldPlaceholders)
{
    ASSERT_EQ(writeSet("avetmiss-ncver-7.json", "7.0", 9, folder.native()), "");
    runImport(folder.native(), 2, 9, errors);
    other("update [DeliveryLocation] set [name] = 'Old', [address1] = '5 Real St', [address2] = 'Rear', "
          "[suburb] = 'FITZROY', [postcode] = '3065', [state] = 2, [country] = '1101' where [identifier] = 'L2'");
    errors.adopt(new adt::List<e::Trace>());
    runImport(folder.native(), 2, 9, errors);
    EXPECT_EQ(errorsOf(errors), std::vector<Lines>{});
    EXPECT_EQ(rows("select [name], [address1], [address2], [suburb], [postcode], [state], [country] "
                   "from [DeliveryLocation] where [identifier] = 'L2'"),
              (Lines{"Somewhere|5 Real St|Rear|FITZROY|3065|2|1101"}));
}

// Victoria's locations state their street: it is the row's, in place of the placeholder of a new
// row or the street of an existing one; a location that states none keeps the row's own. Each part
// the export cuts from the street lines kept otherwise than the files give it stands in for it.
TEST_P(ImportAvetmissServer, AVictorianLocationTakesTheStreetItStates)
{
    ASSERT_EQ(writeSet("avetmiss-locations-vic.json", "7.0", 2, folder.native()), "");
    runImport(folder.native(), 2, 2, errors);
    const auto street = [](const std::string& field, const std::string& stored, const std::string& columns,
                           const char* lines) {
        return standIn(field, stored + ", as the street lines kept (" + lines + ") are cut into their parts",
                       "NAT00020.txt line 2, " + field + " (columns " + columns + "): blank", "L2", "Somewhere");
    };
    EXPECT_EQ(errorsOf(errors),
              joined(placeholders(false),
                     {street("Street Number", "\"Not specified\"", "261-275", "\"Not specified\""),
                      street("Street Name", "\"Not specified\"", "276-345", "\"Not specified\"")}));
    const char* const streets = "select [identifier], [address1], coalesce([address2], '(null)') from "
                                "[DeliveryLocation] order by [identifier]";
    EXPECT_EQ(rows(streets), (Lines{"L1|1 Hay Street|(null)", "L2|Not specified|(null)"}));
    other("update [DeliveryLocation] set [address1] = '5 Real St', [address2] = 'Rear'");
    errors.adopt(new adt::List<e::Trace>());
    runImport(folder.native(), 2, 2, errors);
    EXPECT_EQ(rows(streets), (Lines{"L1|1 Hay Street|(null)", "L2|5 Real St|Rear"}));
    // The row's own street stands in for the parts the files leave blank.
    const char* const kept = "\"5 Real St\", \"Rear\"";
    EXPECT_EQ(errorsOf(errors),
              (std::vector<Lines>{street("Building", "\"5 Real St\"", "181-230", kept),
                                  street("Street Number", "\"Not specified\"", "261-275", kept),
                                  street("Street Name", "\"Rear\"", "276-345", kept)}));
}

TEST_P(ImportAvetmissServer, TwoOrganisationsEndTheRunInItsFirstStep)
{
    ASSERT_EQ(writeSet("avetmiss-two-organisations.json", "7.0", 9, folder.native()), "");
    runImport(folder.native() + "NAT00010.txt", 2, 9, errors);
    EXPECT_EQ(importtest::errorLines(errors),
              (std::vector<Lines>{{"Unable to import from AVETMISS files", " - AVETMISS: " + folder.native(),
                                   "Unable to import Training Organisation",
                                   "The AVETMISS files hold more than one training organisation", " - Found: 90002"}}));
    EXPECT_EQ(counts(),
              (Lines{"TrainingOrganisation 0", "ReportTo 0", "Mark 0", "FundingType 0", "DeliveryLocation 0",
                     "DeliveryMethod 0"}));
}

TEST_P(ImportAvetmissServer, ARaptImportWithoutAnOrganisationImportsNothing)
{
    ASSERT_EQ(writeSet("avetmiss-rapt.json", "7.0", 12, folder.native()), "");
    runImport(folder.native(), 2, 12, errors);
    EXPECT_EQ(importtest::errorLines(errors),
              (std::vector<Lines>{{"Unable to import from AVETMISS files", " - AVETMISS: " + folder.native(),
                                   "Unable to load Training Organisation", "Record not found!"}}));
    EXPECT_EQ(counts(),
              (Lines{"TrainingOrganisation 0", "ReportTo 0", "Mark 0", "FundingType 0", "DeliveryLocation 0",
                     "DeliveryMethod 0"}));
}

// A set packed in a zip archive is read from it, whatever the letter case of its extension; an
// eReporting activity whose own outcome is "TNC" takes the mark of its national outcome alone.
TEST_P(ImportAvetmissServer, AZipIsReadAsSuchAndTncIsNoOutcomeOfItsOwn)
{
    streamtest::TemporaryFolder set;
    ASSERT_EQ(writeSet("avetmiss-ereporting.json", "7.0", 14, set.native()), "");
    const std::string zip = folder.native() + "export.ZIP";
    const platform::CapturedRun packed = platform::runAndCapture(
        {"/usr/bin/python3", "-c",
         "import sys, zipfile, os\n"
         "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
         "    for name in sorted(os.listdir(sys.argv[2])): z.write(os.path.join(sys.argv[2], name), name)\n",
         zip, set.native()});
    ASSERT_EQ(packed.exitCode, 0) << packed.output;
    com::Retained<ImportAvetmissThread> thread = runImport(zip, 2, 14, errors);
    EXPECT_EQ(errorsOf(errors), placeholders());
    EXPECT_STREQ(thread->path().text(), zip.c_str());
    ImportMark* mark = nullptr;
    ASSERT_NE(thread->marks(), nullptr);
    EXPECT_TRUE(thread->marks()->find(com::String("40"), com::String(""), mark));
    EXPECT_FALSE(thread->marks()->find(com::String("40"), com::String("TNC"), mark));
    EXPECT_EQ(rows("select [identifier], [state] from [ReportTo]"), (Lines{"90001|1"}));
    EXPECT_EQ(single("select count(*) from [Mark] where [name] <> 'RPL Underway'"), "0");
}

// Subjects become modules and programs courses; with single-module enrolments each subject of a
// program gets a course of its own based on the program's, numbered in the subjects' order and
// found again by the next import; an activity without a program gets a single-module course; an
// existing course keeps how it is counted.
TEST_P(ImportAvetmissServer, ModulesAndCoursesOfASetAndTheirPerModuleCourses)
{
    ASSERT_EQ(writeSet("avetmiss-courses.json", "7.0", 9, folder.native()), "");
    const std::string self = std::to_string(CHOICE(CourseCountAs, self)->identity());
    const std::string nothing = std::to_string(CHOICE(CourseCountAs, nothing)->identity());
    const std::string basedOnNoCompletion = std::to_string(CHOICE(CourseReportAs, basedOnNoCompletion)->identity());
    const std::string blank = std::to_string(CHOICE(CourseReportAs, blank)->identity());
    for (int run = 0; run < 2; ++run) {
        errors.adopt(new adt::List<e::Trace>());
        runImport(folder.native(), 2, 9, errors, true);
        EXPECT_EQ(errorsOf(errors), joined(run == 0 ? placeholders() : std::vector<Lines>{}, {unitAFlag()}))
            << "run " << run;
        if (run == 0)
            other("update [Course] set [countAs] = " + nothing + " where [identifier] = 'P1'");
    }
    EXPECT_EQ(rows("select [identifier], [isVet], [nominalHours] from [Module] order by [identifier]"),
              (Lines{"UNITA|0|30", "UNITB|1|20", "UNITC|1|15"}));
    EXPECT_EQ(rows("select [Course].[identifier], [Course].[name], coalesce([Based].[identifier], '-'), "
                   "[Course].[countAs], [Course].[reportAs], [Course].[levelOfEducation] from [Course] left join "
                   "[Course] [Based] on [Based].[_identity] = [Course].[basedOn] order by [Course].[identifier]"),
              (Lines{"001|Unit B (UNITB in P1)|P1|" + nothing + "|" + basedOnNoCompletion + "|991",
                     "002|Unit A (UNITA in P1)|P1|" + nothing + "|" + basedOnNoCompletion + "|991",
                     "P1|Certificate III in Testing|-|" + nothing + "|" + self + "|514",
                     "P2|Course without activities|-|" + self + "|" + self + "|514",
                     "SINGLE0001|Unit C (UNITC)|-|" + nothing + "|" + blank + "|991"}));
    // Each course its Core folder; the modules only in the courses of their own.
    EXPECT_EQ(rows("select [Course].[identifier], [Module].[identifier] from [CourseFolderHasModule] join [Course] "
                   "on [Course].[_identity] = [CourseFolderHasModule].[course] join [Module] on [Module].[_identity] "
                   "= [CourseFolderHasModule].[module] order by [Course].[identifier]"),
              (Lines{"001|UNITB", "002|UNITA", "SINGLE0001|UNITC"}));
    EXPECT_EQ(single("select count(*) from [CourseFolder] where [name] = 'Core'"), "5");
}

// A code the export would refuse, as none of its list, and a text it requires left blank are
// imported as the files have them, each a warning naming the record, the file, the line and the
// field, listed once the row is in.
TEST_P(ImportAvetmissServer, WhatTheExportWouldRefuseIsAWarningAtItsField)
{
    struct Case {
        const char* what;
        const char* file;
        const char* line;  // the start of the line spoilt
        int column;
        std::string bytes;
        Lines warning;
        const char* stored;  // the query of what the row holds
        const char* holds;
    };
    const std::vector<Case> cases = {
        {"a subject's field of education none of the list",
         "NAT00060.txt",
         "CUNITB",
         114,
         "ABCDEF",
         {"Warning: Imported with a code that is none of its list, which the AVETMISS export refuses",
          " - Identifier: UNITB", " - Name: Unit B", " - File: NAT00060.txt", " - Line: 1",
          " - Field: Field Of Education (columns 114-119)", " - Code: 'ABCDEF'"},
         "select [fieldOfEducation] from [Module] where [identifier] = 'UNITB'",
         "ABCDEF"},
        {"a subject's name all blanks",
         "NAT00060.txt",
         "CUNITB",
         14,
         std::string(100, ' '),
         {"Warning: Imported with a field blank that the AVETMISS export requires", " - Identifier: UNITB",
          " - Name: ", " - File: NAT00060.txt", " - Line: 1", " - Field: Name (columns 14-113)"},
         "select count(*) from [Module] where [identifier] = 'UNITB'",
         "1"},
        {"a program's level of education none of the list",
         "NAT00030.txt",
         "P1 ",
         117,
         "777",
         {"Warning: Imported with a code that is none of its list, which the AVETMISS export refuses",
          " - Identifier: P1", " - Name: Certificate III in Testing", " - File: NAT00030.txt", " - Line: 1",
          " - Field: Level Of Education (columns 117-119)", " - Code: '777'"},
         "select [levelOfEducation] from [Course] where [identifier] = 'P1'",
         "777"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        streamtest::TemporaryFolder set;
        ASSERT_EQ(writeSet("avetmiss-courses.json", "7.0", 9, set.native()), "");
        const std::string path = set.native() + each.file;
        std::string bytes = testing_support::readFile(path);
        size_t line = 0;
        if (bytes.rfind(each.line, 0) != 0) {
            line = bytes.find(std::string("\n") + each.line);
            ASSERT_NE(line, std::string::npos);
            ++line;
        }
        bytes.replace(line + size_t(each.column) - 1, each.bytes.size(), each.bytes);
        testing_support::writeFile(path, bytes);
        errors.adopt(new adt::List<e::Trace>());
        {
            // The run's commands go with it.
            com::AutoreleaseScope scope;
            runImport(set.native(), 2, 9, errors);
        }
        // The first case's delivery locations are new rows; each case's module UNITA has its "y".
        std::vector<Lines> expected = &each == &cases.front() ? placeholders() : std::vector<Lines>{};
        if (each.file == std::string("NAT00060.txt"))
            expected = joined(expected, {each.warning, unitAFlag()});
        else
            expected = joined(expected, {unitAFlag(), each.warning});
        EXPECT_EQ(errorsOf(errors), expected);
        EXPECT_EQ(single(each.stored), each.holds);
    }
}

// Codes are matched as the national files compare them, in capitals without trailing blanks, on
// every server: the module stored as "unita" is the file's UNITA and takes its values, with no
// second row and no error; a subject that differs from UNITA only by an accent is a module of its
// own; and a second line of UNITB's code in another case is a warning naming both lines, UNITB
// keeping the first line's values.
TEST_P(ImportAvetmissServer, CodesAreMatchedAsTheFilesCompareThem)
{
    ASSERT_EQ(writeSet("avetmiss-courses.json", "7.0", 9, folder.native()), "");
    auto subject = [](const std::string& code, const std::string& name, const char* hours) {
        return "C" + code + std::string(12 - code.size(), ' ') + name + std::string(100 - name.size(), ' ') +
            "080301Y" + hours + "\r\n";
    };
    std::ofstream(folder.native() + "NAT00060.txt", std::ios::app | std::ios::binary)
        << subject("UNIT\xC1", "Accented unit", "0025") << subject("unitb ", "Twin of B", "0099");
    const int stored = insert(schema::table::Module, {{"identifier", "'unita'"}, {"name", "'Stored'"}});
    runImport(folder.native(), 2, 9, errors);
    EXPECT_EQ(errorsOf(errors),
              joined(joined({{"Warning: NAT00060.txt line 4, Code (columns 2-13): read as Windows-1252: "
                              "\"UNIT\xC1\""}},
                            placeholders()),
                     {unitAFlag(),
                      {"Warning: Two lines of NAT00060.txt hold one code, as the national files compare "
                       "codes (in capitals, without trailing blanks): the later is imported as the "
                       "earlier, whose values are kept",
                       " - File: NAT00060.txt", " - Lines: 1, 5", " - Field: Code (columns 2-13)",
                       " - Codes: \"UNITB\", \"unitb\""}}));
    // The server's own client shows the Á (Windows-1252 0xC1) in UTF-8.
    EXPECT_EQ(rows("select [_identity], [identifier], [name], [nominalHours] from [Module] order by [_identity]"),
              (Lines{std::to_string(stored) + "|unita|Unit A|30", std::to_string(stored + 1) + "|UNITB|Unit B|20",
                     std::to_string(stored + 2) + "|UNITC|Unit C|15",
                     std::to_string(stored + 3) + "|UNIT\xC3\x81|Accented unit|25"}));
}

// Clients the import cannot take as the files hold them: those of Western Australia's NAT files,
// and a set whose postal details do not match its clients one to one; no student is written.
TEST_P(ImportAvetmissServer, ClientsTheFilesCannotGiveAreOneErrorAndNoStudent)
{
    struct Case {
        int system;
        Lines error;
    };
    const std::vector<Case> cases = {
        {5,
         {"Unable to import Students", "Clients of Western Australia AVETMISS files are not imported",
          " - Use: the RAPT files"}},
        {9, {"Unable to import Students", "The AVETMISS files hold 1 client postal details for 2 clients"}},
    };
    for (const Case& each : cases) {
        streamtest::TemporaryFolder set;
        ASSERT_EQ(writeSet("avetmiss-clients.json", "7.0", each.system, set.native()), "");
        errors.adopt(new adt::List<e::Trace>());
        runImport(set.native(), 2, each.system, errors);
        std::vector<Lines> students;
        for (const Lines& lines : importtest::errorLines(errors))
            if (!lines.empty() && lines[0] == "Unable to import Students")
                students.push_back(lines);
        EXPECT_EQ(students, std::vector<Lines>{each.error}) << each.system;
        EXPECT_EQ(single("select count(*) from [Student]"), "0");
    }
}

// A RAPT set after the organisation is in: its report-to for Western Australia, one location per
// postcode named by the first suburb met, and an outcome the table lacks failing each enrolment.
TEST_P(ImportAvetmissServer, RaptOutcomesAndLocationsOfARaptSet)
{
    ASSERT_EQ(writeSet("avetmiss-organisation.json", "7.0", 9, folder.native()), "");
    runImport(folder.native(), 2, 9, errors);
    ASSERT_EQ(errorsOf(errors), placeholders());
    streamtest::TemporaryFolder rapt;
    ASSERT_EQ(writeSet("avetmiss-rapt.json", "7.0", 12, rapt.native()), "");
    errors.adopt(new adt::List<e::Trace>());
    com::Retained<ImportAvetmissThread> thread = runImport(rapt.native(), 2, 12, errors);
    auto refused = [](const char* code, const char* name, int line) {
        return Lines{"Unable to import RAPT Mark for Enrolment",
                     " - Student: R1 SMITH, Jo",
                     " - CPS / Intake: CPS1 / I1",
                     std::string(" - Unit: ") + code + " " + name,
                     " - File: RAPT Enrolment.txt",
                     " - Line: " + std::to_string(line),
                     "Unknown RAPT outcome",
                     " - Outcome: 3"};
    };
    const std::vector<Lines> recorded = errorsOf(errors);
    ASSERT_EQ(recorded.size(), 7u) << ::testing::PrintToString(recorded);
    EXPECT_EQ(recorded[0], refused("BSBWHS202", "Participate in safety", 2));
    EXPECT_EQ(recorded[1], refused("BSBWHS203", "Another unit", 3));
    // The shipped catalogue maps no Western Australian funding code to a national one: each
    // enrolment's funding names the code it could not make.
    for (size_t funding = 2; funding < 5; ++funding) {
        EXPECT_EQ(recorded[funding].front(), "Unable to import Funding Type for RAPT Enrolment");
        EXPECT_EQ(recorded[funding].back(), "Funding code 14 has no national code in Western Australia");
    }
    // R1's line states neither of its addresses' states: each stands in for what it lacks.
    const auto raptStandIn = [](const std::string& field, const std::string& stored, int number) {
        return Lines{"Warning: Imported with a value in place of one its source does not give, which the AVETMISS "
                     "export warns of while the field holds it",
                     " - Field: " + field,
                     " - Stored: " + stored,
                     " - Read: RAPT Student.txt line 1, " + field + " (field " + std::to_string(number) + "): blank",
                     " - Identifier: R1",
                     " - Surname: SMITH",
                     " - Given Names: Jo"};
    };
    EXPECT_EQ(recorded[5],
              raptStandIn("Postal State", "99 (Overseas), as the files state no state and no postcode", 15));
    EXPECT_EQ(recorded[6],
              raptStandIn("Residential State",
                          "05 (Western Australia), the reporting system's state, as the files "
                          "state none",
                          10));
    EXPECT_EQ(rows("select [identifier], [state] from [ReportTo] order by [state]"), (Lines{"90001|5", "90001|9"}));
    EXPECT_EQ(rows("select [name], [suburb], [state] from [DeliveryLocation] where [identifier] = '6000'"),
              (Lines{"PERTH|PERTH|5"}));
    EXPECT_EQ(rows("select [name], [code], [outcome] from [Mark] where [name] like 'Imported%'"),
              (Lines{"Imported C (20)|C|20"}));
    EXPECT_EQ(thread->marksByCode()->count(), 1);
    // Every unit in the one RAPT course, and a unit the database held left as it was.
    EXPECT_EQ(rows("select [Module].[identifier] from [CourseFolderHasModule] join [Course] on [Course].[_identity] = "
                   "[CourseFolderHasModule].[course] join [Module] on [Module].[_identity] = "
                   "[CourseFolderHasModule].[module] where [Course].[identifier] = 'RAPT' order by 1"),
              (Lines{"BSBWHS201", "BSBWHS202", "BSBWHS203"}));
    other("update [Module] set [name] = 'Kept' where [identifier] = 'BSBWHS201'");
    errors.adopt(new adt::List<e::Trace>());
    runImport(rapt.native(), 2, 12, errors);
    EXPECT_EQ(single("select [name] from [Module] where [identifier] = 'BSBWHS201'"), "Kept");
    EXPECT_EQ(single("select count(*) from [Course] where [identifier] = 'RAPT'"), "1");
}

// A value the files could not give costs its field, never the set: a character Windows-1252 lacks
// reads as "?" with a warning, a number that is none as null, each listed at its file, line and
// field, and every record is imported. Only lines that do not read as one set (a client's key
// twice) keep the import from all of it.
TEST_P(ImportAvetmissServer, AValueTheFilesCouldNotGiveCostsItsFieldAndTheRestIsImported)
{
    using Edit = std::function<std::string(const std::string&)>;
    const auto replacing = [](std::string from, std::string to) -> Edit {
        return [from, to](const std::string& bytes) {
            std::string changed = bytes;
            const size_t at = changed.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
        };
    };
    // The first subject's hours stand after its name, field of education and VET flag.
    const Edit noHours = [](const std::string& bytes) {
        std::string changed = bytes;
        return changed.replace(changed.find("Unit A ") + 100 + 6 + 1, 4, "ABCD");
    };
    const Edit firstLineAgain = [](const std::string& bytes) {
        return bytes + bytes.substr(0, bytes.find("\r\n") + 2);
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Edit>> spoilt;
        Lines listed;
        const char* value;  // the query of the value the spoilt field gave, and what it gave
        const char* read;
        bool imported;
    };
    const char* const givenName = "select [givenName] from [Person] join [Student] on [Student].[person] = "
                                  "[Person].[_identity] where [Student].[identifier] = 'S1'";
    const char* const hours = "select [nominalHours] from [Module] where [identifier] = 'UNITA'";
    // The subject new, its hours a new row's 0; the given name the files' with "?": each a value put
    // in place of what the files hold, and warned of so.
    const std::string standIn = "Warning: Imported with a value in place of one its source does not give, which the "
                                "AVETMISS export warns of while the field holds it";
    const std::vector<Case> cases = {
        {"nominal hours that are no number",
         {{"NAT00060.txt", noHours}},
         {"NAT00060.txt line 1, Nominal Hours (columns 121-124): not a number: \"ABCD\"", standIn},
         hours,
         "0",
         true},
        {"a given name holding a character Windows-1252 lacks",
         {{"NAT00080.txt", replacing("Smith, John", "Smith, \xC5\x81ohn")},
          {"NAT00085.txt", replacing("John", "\xC5\x81ohn")}},
         {"Warning: NAT00080.txt line 1, Name (columns 11-70): character U+0141 has no Windows-1252 form, read as "
          "\"?\"",
          "Warning: NAT00085.txt line 1, Given Name (columns 15-54): character U+0141 has no Windows-1252 form, "
          "read as \"?\"",
          standIn, standIn},
         givenName,
         "?ohn",
         true},
        {"a client's key twice",
         {{"NAT00080.txt", firstLineAgain}},
         {"NAT00080.txt line 4: key \"S1\" already on line 1",
          "Nothing was imported: the lines of the AVETMISS files do not read as one set"},
         givenName,
         "",
         false},
    };
    // The enrolments' brand.
    other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
    application->brands().add(1, com::String("Main"), false);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The case before's enrolments, their events' rows left behind.
        other(std::string(isMariaDB() ? "set foreign_key_checks = 0;" : "set session_replication_role = replica;") +
              "delete from [ModuleEnrolment]; delete from [Enrolment];");
        streamtest::TemporaryFolder set;
        ASSERT_EQ(writeSet("avetmiss-two-completions.json", "7.0", 9, set.native()), "");
        for (const auto& [file, edit] : each.spoilt) {
            const std::string path = set.native() + file;
            testing_support::writeFile(path, edit(testing_support::readFile(path)));
        }
        errors.adopt(new adt::List<e::Trace>());
        com::Retained<ImportTally> tally;
        tally = ImportTally::create();
        {
            com::AutoreleaseScope scope;
            runImport(set.native(), 2, 9, errors, false, tally);
        }
        // Past what the set gives every import: a client whose name for encryption names another,
        // a completion none of its client's activities falls to.
        Lines listed;
        for (const Lines& lines : importtest::errorLines(errors))
            if (lines.front() != "Unable to import Student" && lines.front().rfind("Warning: A program", 0) != 0)
                listed.push_back(lines.front());
        EXPECT_EQ(listed, each.listed) << ::testing::PrintToString(importtest::errorLines(errors));
        // Every record of the set, or none: new or found again from the case before.
        const Lines imported = each.imported ? Lines{"Students 2 1", "Modules 3 0", "Enrolments 3 0"}
                                             : Lines{"Students 0 0", "Modules 0 0", "Enrolments 0 0"};
        Lines counted;
        for (const char* kind : {"Students", "Modules", "Enrolments"})
            counted.push_back(std::string(kind) + " " +
                              std::to_string(tally->of(kind).imported + tally->of(kind).foundAgain) + " " +
                              std::to_string(tally->of(kind).notImported));
        EXPECT_EQ(counted, imported);
        if (each.imported) {
            EXPECT_EQ(single(each.value), each.read);
        }
    }
}

// A page of a window of its own, opened before an import, that notes the organisation each time
// it is built, as the home page writes its line.
class OrganisationNote : public qv::Page {
public:
    OrganisationNote() : qv::Page(com::String("Organisation Note")) {}
    qv::Document* makeDocument(qv::Glyph*& focus) override
    {
        noted = Application::singleton()->trainingOrganisationIdentifier().text();
        return qv::Page::makeDocument(focus);
    }
    std::string noted = "(not built)";
};

// From the console's link to the end: the options page, then the import's step. The run ends on
// the import's end page, which counts what it imported and what not (a set refused whole says so),
// with the errors page over it when the run listed any (a row each); "Done" completes the process.
// The session has read the organisation and its report-to again: a page opened before the import
// shows them.
TEST_P(ImportAvetmissServer, TheImportEndsOnItsCountsAndShowsItsErrors)
{
    registerImportPages();
    struct Case {
        const char* json;
        int repeated;  // delivery locations whose lines are given twice
        int rows;  // of the errors page; 0: none shown
        Lines summary;
    };
    const Case cases[] = {
        // Its new locations' placeholders, each a value put in place of what the files hold.
        {"avetmiss-organisation.json",
         0,
         7,
         {"Imported", "Training Organisation: 1", "Delivery Locations: 3", "Not imported",
          "Nothing was refused or skipped.",
          "The import listed 7 warnings on the page \"Import Errors\", of records it imported: \"Show Errors\" opens "
          "it again."}},
        {"avetmiss-ncver-7.json",
         2,
         3,
         {"Imported", "Nothing was imported.", "Not imported",
          "The AVETMISS files, whole: their lines do not read as one set.",
          "The import listed 3 errors on the page \"Import Errors\", with the reason of each record it did not "
          "import: \"Show Errors\" opens it again."}},
    };
    application->reloadTrainingOrganisation();
    com::Retained<OrganisationNote> note;
    note.adopt(new OrganisationNote());
    note->startToInteract();
    pump();
    EXPECT_EQ(note->noted, "");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.json);
        streamtest::TemporaryFolder set;
        ASSERT_EQ(writeSet(each.json, "7.0", 9, set.native()), "");
        if (each.repeated > 0) {
            const std::string locations = set.native() + "NAT00020.txt";
            std::string bytes = testing_support::readFile(locations);
            size_t end = 0;
            for (int repeated = 0; repeated < each.repeated; ++repeated)
                end = bytes.find("\r\n", end) + 2;
            testing_support::writeFile(locations, bytes + bytes.substr(0, end));
        }
        qv::Page* console = PageFactories::placeholder("ConsoleStandInPage");
        show(console);
        fore()->startProcess(PageFactories::makeProcess("ImportAvetmissPage",
                                                        {2, {file::Path((set.native() + "NAT00010.txt").c_str())}}));
        pump();
        ASSERT_NE(findLink("Start Import"), nullptr);
        findLink("Start Import")->click();
        pump();
        waitForForeThread();
        if (each.rows > 0) {
            auto* shown = dynamic_cast<ImportErrorsPage*>(fore());
            ASSERT_NE(shown, nullptr);
            const std::vector<std::string> rows = viewtest::gridRows(shown->grid());
            ASSERT_EQ(rows.size(), static_cast<size_t>(each.rows));
            if (each.repeated > 0) {
                EXPECT_NE(rows[2].find("Nothing was imported"), std::string::npos) << rows[2];
                EXPECT_NE(rows[2].find(" - AVETMISS: " + set.native()), std::string::npos) << rows[2];
            } else {
                EXPECT_NE(rows[0].find("Imported with a value in place of one its source does not give"),
                          std::string::npos)
                    << rows[0];
            }
            // Back on the end page, whose "Show Errors" opens them again.
            shown->cancelProcess();
            pump();
        }
        auto* end = dynamic_cast<ImportStepPage*>(fore());
        ASSERT_NE(end, nullptr) << (fore() ? fore()->className().text() : "");
        EXPECT_TRUE(end->finished());
        // Read back from the window, below the page's title.
        const Lines shown = document();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(Lines(shown.begin() + 1, shown.end()), each.summary);
        EXPECT_EQ(findLink("Show Errors") != nullptr, each.rows > 0);
        if (each.rows > 0) {
            findLink("Show Errors")->click();
            pump();
            EXPECT_NE(dynamic_cast<ImportErrorsPage*>(fore()), nullptr);
            fore()->cancelProcess();
            pump();
        }
        // The first case's organisation, which the console's session had not read before it.
        EXPECT_EQ(application->trainingOrganisationIdentifier(), com::String("90001"))
            << "read again at the import's end";
        EXPECT_EQ(note->noted, "90001") << "the other window's page built again";
        // Its choices stand under the heading every page of choices has.
        EXPECT_NE(shelltest::sideMenu(window(), "I would like to"), nullptr);
        ASSERT_NE(findLink("Done"), nullptr);
        findLink("Done")->click();
        pump();
        EXPECT_EQ(fore(), console) << "the process completed";
    }
    note->closeWindow();
    pump();
}

// A connection its server ends mid-import (as a stopped server's would) ends the import there:
// its end page lists the one failure, with the student it met, counts what was committed before
// as imported and says the import ended early, in the students, never reaching the enrolments;
// the students after it and the enrolments are not tried.
TEST_P(ImportAvetmissServer, ALostConnectionEndsTheImportWithOneFailure)
{
    // The second import writes the second student again, whose row another session holds: there its
    // server cuts it off.
    std::optional<odbc::Transaction> holding;
    const std::string waiting = startImportWaitingForAHeldRow(holding);
    ASSERT_FALSE(waiting.empty());
    other(isMariaDB() ? "KILL " + waiting : "select pg_terminate_backend(" + waiting + ")");
    holding.reset();
    waitForForeThread();

    auto* shown = dynamic_cast<ImportErrorsPage*>(fore());
    ASSERT_NE(shown, nullptr) << (fore() ? fore()->className().text() : "");
    const std::vector<std::string> listed = viewtest::gridRows(shown->grid());
    ASSERT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
    for (const char* line : {"The import stopped: the connection to the database was lost", "Unable to import Student",
                             " - Identifier: S2", "Lost ODBC connection"})
        EXPECT_NE(listed[0].find(line), std::string::npos) << line << " in " << listed[0];
    shown->cancelProcess();
    pump();
    auto* end = dynamic_cast<ImportStepPage*>(fore());
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->finished());
    const ImportTally::Kind students = end->tally()->of("Students");
    EXPECT_EQ(students.imported + students.foundAgain, 1);
    EXPECT_EQ(students.notImported, 1);
    // The end page reads as a run that ended early, and names what it never reached.
    std::vector<std::string> notImported;
    for (const ImportStepPage::SummaryLine& line : ImportStepPage::summaryLines(*end->tally(), shown->errors()))
        if (!notImported.empty() || line.text.equals(com::String("Not imported")))
            notImported.push_back(line.text.text());
    EXPECT_EQ(notImported,
              (std::vector<std::string>{
                  "Not imported", "Students: 1",
                  "The rest of the AVETMISS files: the import ended early, in \"Import Students\".",
                  "Never reached: \"Import Enrolments\" and \"Import Module Enrolments\".",
                  "The import listed 1 error on the page \"Import Errors\", with the reason of each record it did "
                  "not import: \"Show Errors\" opens it again."}));
    EXPECT_EQ(single("select [email] from [Person] where [_identity] = " + SecondPerson), "changed@example.org");
}

// Cancel while the import waits for the database (for the row another session holds, as long as a
// stopped server would keep it) ends the import within a few seconds: the errors list the wait the
// cancel ended, with the student it met, and the end page counts the student committed before and
// says where the cancelled import ended and what it never reached.
TEST_P(ImportAvetmissServer, CancelEndsAnImportThatWaitsForTheDatabaseAndCountsWhatItStored)
{
    constexpr int Stopped = 500;
    const StoppedWaits stopped(Stopped);
    std::optional<odbc::Transaction> holding;
    ASSERT_FALSE(startImportWaitingForAHeldRow(holding).empty());
    ASSERT_NE(findLink("Cancel"), nullptr);
    const auto asked = std::chrono::steady_clock::now();
    findLink("Cancel")->click();
    for (int i = 0; i < 800 && controller()->foreThread(); ++i) {
        pump();
        process.loop().wait(10);
    }
    const auto took = std::chrono::steady_clock::now() - asked;
    // A wait the cancel did not end is let go, so that the test ends.
    holding.reset();
    waitForForeThread();
    EXPECT_LT(took, std::chrono::milliseconds(Stopped + 3000));

    auto* shown = dynamic_cast<ImportErrorsPage*>(fore());
    ASSERT_NE(shown, nullptr) << (fore() ? fore()->className().text() : "");
    const std::vector<std::string> listed = viewtest::gridRows(shown->grid());
    ASSERT_FALSE(listed.empty());
    for (const char* line :
         {"The import was cancelled while it waited for the database", "Unable to import Student", " - Identifier: S2",
          "Lost ODBC connection", " - The work was stopped while it waited for the database server"})
        EXPECT_NE(listed[0].find(line), std::string::npos) << line << " in " << listed[0];
    shown->cancelProcess();
    pump();
    auto* end = dynamic_cast<ImportStepPage*>(fore());
    ASSERT_NE(end, nullptr) << (fore() ? fore()->className().text() : "");
    EXPECT_TRUE(end->finished());
    const ImportTally::Kind students = end->tally()->of("Students");
    EXPECT_EQ(students.imported + students.foundAgain, 1);
    EXPECT_EQ(students.notImported, 1);
    std::vector<std::string> notImported;
    for (const ImportStepPage::SummaryLine& line : ImportStepPage::summaryLines(*end->tally(), 0, 0))
        if (!notImported.empty() || line.text.equals(com::String("Not imported")))
            notImported.push_back(line.text.text());
    EXPECT_EQ(notImported,
              (std::vector<std::string>{"Not imported", "Students: 1",
                                        "The rest of the AVETMISS files: the import was cancelled, in \"Import "
                                        "Students\".",
                                        "Never reached: \"Import Enrolments\" and \"Import Module Enrolments\"."}));
    EXPECT_EQ(single("select [email] from [Person] where [_identity] = " + SecondPerson), "changed@example.org");
}

// Closing the window of a running import (on the console, File > Exit) asks first: going on leaves
// the import running and the window open; stopping it ends the import, in its wait for the database
// too, and the window closes once it has.
TEST_P(ImportAvetmissServer, ClosingTheWindowOfARunningImportAsksFirst)
{
    const StoppedWaits stopped(500);
    std::optional<odbc::Transaction> holding;
    ASSERT_FALSE(startImportWaitingForAHeldRow(holding).empty());

    const auto answer = [&](const char* text) {
        qv::Link* link = shelltest::findLink(window()->pageManager()->lightbox(), text);
        ASSERT_NE(link, nullptr) << text;
        link->click();
    };
    window()->sendClose();
    pump();
    answer("Go On with the Import");
    pump();
    EXPECT_NE(window(), nullptr);
    EXPECT_NE(controller()->foreThread(), nullptr) << "the import goes on";

    window()->sendClose();
    pump();
    answer("Stop the Import");
    for (int i = 0; i < 800 && window() != nullptr && window()->handle() != 0; ++i) {
        pump();
        process.loop().wait(10);
    }
    const bool closed = window() == nullptr || window()->handle() == 0;
    holding.reset();
    EXPECT_TRUE(closed) << "the window waited for the import";
    EXPECT_EQ(single("select [email] from [Person] where [_identity] = " + SecondPerson), "changed@example.org");
}

// A session of the test's own on the test's database, outside the program's pool: another
// workstation's program.
class Elsewhere {
public:
    Elsewhere(testsupport::Server server, const std::string& database)
    {
        com::AutoreleaseScope scope;
        const std::string text = testsupport::connectionString(server, database);
        _database = odbc::Database::open(&_critical, com::String(text.c_str()), com::String("Elsewhere"));
        _command = _database->alterCommand();
    }
    ~Elsewhere() { end(); }
    odbc::Command& command() { return *_command; }
    // The server's number of the session.
    std::string session()
    {
        odbc::Transaction transaction(*_command);
        _command->execute(
            com::String(_command->dbmsKind() == odbc::MySql ? "select CONNECTION_ID()" : "select pg_backend_pid()"));
        odbc::Integer number;
        if (_command->fetch())
            _command->getInteger(1, number);
        _command->reset();
        return std::to_string(number.value());
    }
    // Disconnects, as a program that ends does.
    void end()
    {
        _command.clear();
        _database.clear();
    }

private:
    com::Critical _critical;
    com::Retained<odbc::Database> _database;
    com::Retained<odbc::Command> _command;
};

// The lock is the server's: an import of another workstation refuses this program's, named as it
// described itself, and nothing is written; a description its holder did not write names nobody;
// when that program's session ends without letting the lock go, as a program killed would, the
// lock goes with it and the next import runs, which replaces the description left and clears its
// own as it ends.
TEST_P(ImportAvetmissServer, AnImportOfAnotherWorkstationRefusesOursUntilItsSessionEnds)
{
    ASSERT_EQ(writeSet("avetmiss-organisation.json", "7.0", 9, folder.native()), "");
    Elsewhere workstation(GetParam(), databaseName);
    ImportLock::Holder theirs{com::String("the VETtrak import"), com::String("Jo Citizen"), com::String("ws-9"),
                              com::String("01/02/2027 09:15"), com::String()};
    ImportLock::Holder found;
    ASSERT_TRUE(ImportLock::take(workstation.command(), theirs, found));
    auto refused = [&](const std::string& running, const std::string& then) {
        return std::vector<Lines>{{"Unable to import from AVETMISS files", " - AVETMISS: " + folder.native(),
                                   "Another import is running on this database" + running,
                                   " - Start this import again once " + then + " has finished"}};
    };
    runImport(folder.native(), 2, 9, errors);
    EXPECT_EQ(
        importtest::errorLines(errors),
        refused(": the VETtrak import, started by Jo Citizen on the workstation ws-9 at 01/02/2027 09:15", "that one"));
    EXPECT_EQ(single("select count(*) from [TrainingOrganisation]"), "0");

    other("update [Setting] set [json] = '{\"import\":\"the Tovik import\",\"user\":\"Old\",\"workstation\":"
          "\"ws-1\",\"started\":\"01/01/2027 08:00\",\"session\":\"0\"}' where [name] = 'ImportRunning'");
    errors.adopt(new adt::List<e::Trace>());
    runImport(folder.native(), 2, 9, errors);
    EXPECT_EQ(importtest::errorLines(errors), refused("", "it"));

    const std::string session = workstation.session();
    workstation.end();
    const std::string alive = isMariaDB() ? "select count(*) from information_schema.processlist where id = " + session
                                          : "select count(*) from pg_stat_activity where pid = " + session;
    for (int i = 0; i < 500 && single(alive) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    errors.adopt(new adt::List<e::Trace>());
    runImport(folder.native(), 2, 9, errors);
    EXPECT_EQ(errorsOf(errors), placeholders());
    EXPECT_EQ(single("select count(*) from [TrainingOrganisation]"), "1");
    EXPECT_EQ(single("select [json] from [Setting] where [name] = 'ImportRunning'"), "{}");
}

// Two windows, two imports of one set: the second finds the first running and is refused, naming
// it, before it writes anything, and so is a third; a save made meanwhile finds its connection.
// Once the first has ended, having listed what a lone run lists, the next import runs. The first
// is held at a row that another session keeps locked, so that the others come while it runs.
TEST_P(ImportAvetmissServer, AnImportRunningRefusesTheNextAndLeavesSavesTheirConnection)
{
    registerImportPages();
    application->logInUser(nullptr, com::String("Jo Tester"), nullptr, false, Application::LoginCheck::Server);
    ASSERT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, folder.native()), "");
    const std::string chosen = folder.native() + "NAT00010.txt";
    std::vector<Lines> alone;
    {
        com::AutoreleaseScope scope;
        runImport(chosen, 2, 9, errors);
        alone = importtest::errorLines(errors);
    }
    const std::string secondPerson = "(select [person] from [Student] where [identifier] = 'S2')";
    other("update [Person] set [email] = 'changed@example.org' where [_identity] = " + secondPerson);
    Elsewhere holder(GetParam(), databaseName);
    std::optional<odbc::Transaction> holding;
    holding.emplace(holder.command());
    bool nothingChanged = false;
    holding->command()->executeDirect(
        com::String(("update [Person] set [email] = 'held@example.org' where [_identity] = " + secondPerson).c_str()),
        nothingChanged);

    // From the console of a window: the options page, then the import's step.
    auto startImport = [&](qv::PageController* controller) {
        controller->shownPage()->startProcess(
            PageFactories::makeProcess("ImportAvetmissPage", {2, {file::Path(chosen.c_str())}}));
        pump();
        qv::Link* start = shelltest::findWindowLink(controller->window(), "Start Import");
        ASSERT_NE(start, nullptr);
        start->click();
    };
    show(PageFactories::placeholder("ConsoleStandInPage"));
    startImport(controller());
    const std::string waiting = waitingSession();
    ASSERT_FALSE(waiting.empty()) << "the first import never reached the row held";

    // "New Window": a second window of the program, with a console of its own.
    com::Retained<shelltest::HomePage> second;
    second.adopt(new shelltest::HomePage());
    second->startToInteract();
    pump();
    second->pushPageForAnswer(PageFactories::placeholder("ConsoleStandInPage"),
                              qv::Page::Completion(second.get(), &shelltest::HomePage::completed), nullptr);
    pump();
    startImport(second->controller());
    for (int i = 0; i < 1000 && second->controller()->foreThread(); ++i) {
        pump();
        process.loop().wait(10);
    }
    EXPECT_EQ(second->controller()->foreThread(), nullptr) << "the second import did not end while the first ran";

    EXPECT_EQ(testing_support::failureText(
                  [&] { application->settingSave(com::String("SavedMeanwhile"), json::JsonObject::create()); }),
              "");
    com::Retained<adt::List<e::Trace>> third;
    third.adopt(new adt::List<e::Trace>());
    runImport(chosen, 2, 9, third);

    // The second's errors page and the third's list, each line after line; each names the first,
    // started a moment ago.
    std::vector<std::string> refusals;
    if (auto* shown = dynamic_cast<ImportErrorsPage*>(second->controller()->shownPage()))
        for (const std::string& row : viewtest::gridRows(shown->grid()))
            refusals.push_back(row.substr(1));
    for (const Lines& lines : importtest::errorLines(third)) {
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        refusals.push_back(joined);
    }
    const std::string before = "Unable to import from AVETMISS files - AVETMISS: " + chosen +
        "Another import is running on this database: the AVETMISS import, started by Jo "
        "Tester on the workstation " +
        platform::system::hostName().value() + " at ";
    const std::string after = " - Start this import again once that one has finished";
    const std::regex startedAt("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d");
    ASSERT_EQ(refusals.size(), 2u) << ::testing::PrintToString(refusals);
    for (const std::string& each : refusals) {
        const bool framed = each.size() > before.size() + after.size() && each.rfind(before, 0) == 0 &&
            each.compare(each.size() - after.size(), after.size(), after) == 0;
        EXPECT_TRUE(framed &&
                    std::regex_match(each.substr(before.size(), each.size() - before.size() - after.size()), startedAt))
            << each;
    }

    holding.reset();
    waitForForeThread();
    auto* listed = dynamic_cast<ImportErrorsPage*>(fore());
    ASSERT_NE(listed, nullptr) << (fore() ? fore()->className().text() : "");
    EXPECT_EQ(viewtest::gridRows(listed->grid()).size(), alone.size());
    EXPECT_EQ(single("select count(*) from [Student]"), "2");
    errors.adopt(new adt::List<e::Trace>());
    runImport(chosen, 2, 9, errors);
    EXPECT_EQ(importtest::errorLines(errors), alone) << "the next import, once the first had ended";
    second->closeWindow();
    pump();
}

// The second student's commit loses its answer after the server stored it. The import ends there, as
// at any lost connection, and reads that commit again once the connection is back: stored, so the
// student counts as imported, and the tally is the rows stored.
TEST_P(ImportAvetmissServer, AStudentStoredThoughItsCommitLostItsAnswerCountsAsImported)
{
    ASSERT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, folder.native()), "");
    // The sign-in had the database keep its commit marks, by which the commit is read again.
    EXPECT_STREQ("CommitMark", application->database()->commitMarks().cString());
    com::Retained<ImportTally> tally = ImportTally::create();
    // The first commit after the first student's.
    odbc::injectCommitLoss(odbc::CommitLoss::Committed,
                           [&] { return other("select count(*) from [Student]").substr(0, 1) == "1"; });
    {
        com::AutoreleaseScope scope;
        runImport(folder.native(), 2, 9, errors, false, tally);
    }
    odbc::injectCommitLoss(odbc::CommitLoss::None);
    EXPECT_EQ(single("select count(*) from [Student]"), "2");
    EXPECT_EQ(tally->of("Students").imported, 2);
    // The third, whose own values the import refuses as it does without the loss.
    EXPECT_EQ(tally->of("Students").notImported, 1);
    const std::vector<Lines> listed = importtest::errorLines(errors);
    ASSERT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
    ASSERT_GE(listed[0].size(), 3u);
    EXPECT_EQ(Lines(listed[0].begin(), listed[0].begin() + 3),
              (Lines{"The import stopped: the connection to the database was lost",
                     "The record being saved was stored: read again once the connection was back",
                     "Lost ODBC connection during commit"}));
}

// An enrolment's commit loses its answer, after the server rolled it back or stored it. The import
// ends there, as at any lost connection, and reads that commit again once the connection is back:
// its errors say what the read found, and the enrolment counts as imported where it was stored. The
// first run's enrolment was not stored, so the second (which finds the students again) writes it
// anew.
std::atomic<bool> enrolmentInserted{false};
void noteEnrolmentInsert(const char* sql)
{
    if (std::strncmp(sql, "insert into [Enrolment]", 23) == 0)
        enrolmentInserted = true;
}

TEST_P(ImportAvetmissServer, AnEnrolmentWhoseCommitLostItsAnswerIsListedAsTheReadFoundIt)
{
    ASSERT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, folder.native()), "");
    EXPECT_STREQ("CommitMark", application->database()->commitMarks().cString());
    // The enrolments' brand.
    other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
    application->brands().add(1, com::String("Main"), false);
    struct Case {
        odbc::CommitLoss loss;
        const char* found;
        const char* stored;
    } cases[] = {
        {odbc::CommitLoss::RolledBack, " - The changes were not stored, as a read once the connection was back found",
         "0"},
        {odbc::CommitLoss::Committed, " - The changes were stored, as a read once the connection was back found", "1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.found);
        com::Retained<ImportTally> tally = ImportTally::create();
        errors.adopt(new adt::List<e::Trace>());
        enrolmentInserted = false;
        odbc::Command::setStatementHook(&noteEnrolmentInsert);
        // The commit of the first enrolment.
        odbc::injectCommitLoss(each.loss, [] { return enrolmentInserted.exchange(false); });
        {
            com::AutoreleaseScope scope;
            runImport(folder.native(), 2, 9, errors, false, tally);
        }
        odbc::injectCommitLoss(odbc::CommitLoss::None);
        odbc::Command::setStatementHook(nullptr);
        EXPECT_EQ(single("select count(*) from [Enrolment]"), each.stored);
        EXPECT_EQ(tally->of("Enrolments").imported + tally->of("Enrolments").foundAgain, std::stoi(each.stored));
        std::optional<Lines> loss;
        for (const Lines& lines : importtest::errorLines(errors))
            if (!lines.empty() && lines[0] == "The import stopped: the connection to the database was lost")
                loss = lines;
        ASSERT_TRUE(loss.has_value()) << ::testing::PrintToString(importtest::errorLines(errors));
        EXPECT_NE(std::find(loss->begin(), loss->end(), "Lost ODBC connection during commit"), loss->end());
        EXPECT_NE(std::find(loss->begin(), loss->end(), each.found), loss->end()) << ::testing::PrintToString(*loss);
    }
}

ODBC_ON_BOTH_SERVERS(ImportAvetmissServer);

}  // namespace importavetmissserver
