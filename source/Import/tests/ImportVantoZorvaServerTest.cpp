// The Zorva part of the older product's import on MariaDB and PostgreSQL: the Zorva tables a test
// makes in a MariaDB database of its own stand in for "data\object.zud" through the opener, a
// listing of three postcodes for the one the program ships, and the installation's site code key
// the tests' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "Import/ImportOptions.h"
#include "Import/ImportVantoThread.h"
#include "ImportThreadSupport.h"
#include "SiteCodeScrambler.h"
#include "StagedEnrolmentSupport.h"
#include "TestDatabase.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comApplication.h"

namespace importvantozorvaserver {

using Lines = std::vector<std::string>;
using testsupport::Server;

// The tables the Zorva steps read, as a file holds them; [t16]'s archive times are texts here, so
// that a test can hold one that is no date and time.
const char* const ZorvaTables =
    "CREATE TABLE t8 (i8 INT, f29t VARCHAR(100), f32t VARCHAR(50), f33t VARCHAR(50), f34t VARCHAR(4), "
    "f89t VARCHAR(100));"
    "CREATE TABLE t3 (p2 INT, f1d DATETIME, f2d DATETIME, f3d DATETIME, f4d DATETIME, f5t VARCHAR(100), "
    "f36l8 INT, f62t VARCHAR(10), f88d DATETIME);"
    "CREATE TABLE t15 (p2 INT, f104d DATETIME, f106d DATETIME, f107d DATETIME, f108d DATETIME, f111d DATETIME, "
    "f112t VARCHAR(100), f117l8 INT, f109t VARCHAR(10), f110d DATETIME);"
    "CREATE TABLE t9 (p2 INT, f46d DATETIME, f43d DATETIME, f45d DATETIME, f44b INT, f47b INT, f87b INT, "
    "f42d DATETIME, f48b INT);"
    "CREATE TABLE t16 (p2 INT, f124d VARCHAR(30), f135d DATETIME, f133d DATETIME, f127d DATETIME, f129b INT, "
    "f130b INT, f128b INT, f134d DATETIME, f131b INT);"
    "CREATE TABLE Config (SiteCode VARCHAR(32));";

const char* const Postcodes = "Pcode,Locality,State,Comment,Category\n"
                              "2010,SURRY HILLS,NSW,,Delivery Area\n"
                              "3053,CARLTON,VIC,,Delivery Area\n"
                              "4000,BRISBANE,QLD,,Delivery Area\n";

class ImportVantoZorvaServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        errors.adopt(new adt::List<e::Trace>());
        zorvaDatabase = testsupport::uniqueDatabaseName("zorva");
        testsupport::createDatabase(Server::MariaDB, zorvaDatabase);
        zorva(ZorvaTables);
        ImportBaseThread::Database::installOpener([this](com::Critical* critical, const file::Path& file) {
            opened.emplace_back(file.text());
            const std::string text = testsupport::connectionString(Server::MariaDB, zorvaDatabase);
            return odbc::Database::open(critical, com::String(text.c_str()), com::String("Zorva"));
        });
        char made[] = "/tmp/vanto-zorva-XXXXXX";
        ASSERT_NE(mkdtemp(made), nullptr);
        folder = made;
        std::ofstream(folder + "/postcodes.csv") << Postcodes;
        {
            com::AutoreleaseScope scope;
            com::Locadex::Store::setShared(
                com::Locadex::Memory::fromCsv(com::String((folder + "/postcodes.csv").c_str()), nullptr));
        }
        course = insert(schema::table::Course, {{"identifier", "'ZORVA1'"}});
        reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        brand = insert(schema::table::Brand, {});
        location = insert(schema::table::DeliveryLocation, {});
        method = insert(schema::table::DeliveryMethod, {{"name", "'Zorva method'"}});
        options = ImportOptions::create();
        options->monthsWithoutActivity = 0;
    }
    void TearDown() override
    {
        thread.clear();
        options.clear();
        ImportBaseThread::Database::installOpener({});
        com::Locadex::Store::setShared(nullptr);
        if (!zorvaDatabase.empty())
            testsupport::dropDatabase(Server::MariaDB, zorvaDatabase);
        if (!folder.empty()) {
            std::remove((folder + "/postcodes.csv").c_str());
            rmdir(folder.c_str());
        }
        errors.clear();
        ViewServerTest::TearDown();
    }

    void zorva(const std::string& sql) { testsupport::runSql(Server::MariaDB, zorvaDatabase, sql); }

    // A new thread over the folder "/older", run: in Zorva mode (the older-edition layout switch
    // given) it takes the schools and tasks over.
    void runThread(bool zorvaMode = true)
    {
        com::AutoreleaseScope scope;
        if (zorvaMode)
            application->handleSwitch(com::String("zorva-sa"));
        thread = ImportVantoThread::create(nullptr, nullptr, options, errors, file::Path("/older"));
        try {
            thread->run(nullptr);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().cString();
        }
    }

    // A student of the target with its person.
    int student(const std::string& identifier)
    {
        const int person = insert(schema::table::Person, {{"surname", "'" + identifier + "'"}});
        return insert(schema::table::Student, {{"person", id(person)}, {"identifier", "'" + identifier + "'"}});
    }

    // The enrolment of the older student key, its student and start date ("yyyy-mm-dd", null for
    // none), as the loop stages it.
    std::unique_ptr<ImportEnrolment> staged(int key, int studentIdentity, const char* start)
    {
        auto enrolment = std::make_unique<ImportEnrolment>(options);
        enrolment->prepareUsage();
        enrolment->setCourse(ImportCourse::create(static_cast<unsigned>(course), com::String("511")));
        ImportStudent* person = com::autorelease(new ImportStudent());
        person->identity = static_cast<unsigned>(studentIdentity);
        enrolment->setStudent(person);
        ImportReportTo* to = com::autorelease(new ImportReportTo());
        to->identity = static_cast<unsigned>(reportTo);
        to->avetmissState.setValue(2);
        enrolment->reportTo = to;
        enrolment->brandIdentity = brand;
        enrolment->defaultDeliveryLocationIdentity = static_cast<uint32_t>(location);
        enrolment->defaultDeliveryMethodIdentity = static_cast<uint32_t>(method);
        enrolment->studentNumber.set(key);
        enrolment->enrolmentNumber.set(key * 10);
        stagedenrolment::setDate(enrolment->startDate, start);
        return enrolment;
    }
    // Runs the loop's row; the enrolment's saved identity (0 when not saved).
    int importRow(ImportEnrolment& enrolment)
    {
        com::AutoreleaseScope scope;
        thread->importEnrolment(enrolment);
        return enrolment._record.identity();
    }

    std::vector<Lines> listed() { return importtest::errorLines(errors); }
    // The enrolment's lines of a failure listed for it.
    static Lines context(int key)
    {
        return {" - Enrolment: # " + std::to_string(key * 10),
                " - Student: # " + std::to_string(key),
                " - Student Identifier: ",
                " - Student Name: ",
                " - Course Code: ",
                " - Course Name: "};
    }
    static Lines joined(Lines first, const Lines& then)
    {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }
    // The task events of an enrolment: task name, date and subject, in date and task order.
    Lines taskEvents(int enrolment)
    {
        return rows("select [Task].[name], [Event].[date], [Event].[subject] from [Event] inner join [EventTask] on "
                    "[EventTask].[event] = [Event].[_identity] inner join [Task] on [Task].[_identity] = "
                    "[EventTask].[task] where [Event].[enrolment] = " +
                    id(enrolment) +
                    " and [Event].[type] = " + std::to_string(CHOICE(EventType, taskComplete)->identity()) +
                    " order by [Event].[date], [Task].[name]");
    }
    // Every row of the tables the Zorva part writes.
    Lines targetRows()
    {
        Lines all;
        for (const char* table : {"School", "Task", "Event", "EventTask", "Employee"})
            for (const std::string& row : rows(std::string("select * from [") + table + "] order by [_identity]"))
                all.push_back(std::string(table) + ": " + row);
        return all;
    }

    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<ImportVantoThread> thread;
    com::Retained<ImportOptions> options;
    std::string zorvaDatabase;
    std::string folder;
    std::vector<std::string> opened;
    int course = 0;
    int reportTo = 0;
    int brand = 0;
    int location = 0;
    int method = 0;
};

TEST_P(ImportVantoZorvaServer, SchoolsAreTakenOverInNameOrderEachOnItsOwn)
{
    zorva("INSERT INTO t8 VALUES (1, 'ZETA HIGH', '1 Main St', 'Carlton', '3053', 'zeta@school.example'), "
          "(2, 'Alpha College', '2 Side St', 'SURRY HILLS', '2010', NULL), "
          "(3, 'Alpha College', '3 Back St', 'CARLTON', '3053', 'alpha@school.example'), "
          "(4, 'Nowhere School', '4 Far Rd', 'NOWHERE', '9999', NULL), "
          "(5, NULL, '5 Blank Rd', 'CARLTON', '3053', NULL), "
          "(6, 'Refused School', '6 No Rd', 'CARLTON', '3053', NULL);");
    other("alter table [School] add constraint zorva_refused check ([name] <> 'Refused School')");
    runThread();
    EXPECT_EQ(opened, Lines{"/older/data/object.zud"});
    const std::vector<Lines> found = listed();
    ASSERT_EQ(found.size(), 3u) << testing::PrintToString(found);
    EXPECT_EQ(found[0],
              (Lines{"Unable to import Zorva school", " - Name: ", "The Zorva school has no name", " - Table: t8",
                     " - Row: 5", " - Field: f29t"}));
    EXPECT_EQ(found[1],
              (Lines{"Error importing Zorva school postcode", " - Name: Nowhere School", " - Postcode: 9999",
                     "Cannot lookup state from postcode", " - Suburb: NOWHERE", " - Postcode: 9999",
                     " - Address: 4 Far Rd", " - Suburb: NOWHERE", " - Postcode: 9999"}));
    ASSERT_GE(found[2].size(), 2u);
    EXPECT_EQ(Lines(found[2].begin(), found[2].begin() + 2),
              (Lines{"Unable to import Zorva school", " - Name: Refused School"}));
    // The second Alpha College updated the first's row; the unknown postcode is kept unchecked.
    EXPECT_EQ(rows("select [name], [address1], [suburb], [postcode], [state], [country], [mailingAddress1], "
                   "[mailingSuburb], [mailingPostcode], [mailingState], [mailingCountry], coalesce([email], 'NULL') "
                   "from [School] "
                   "order by [name]"),
              (Lines{"Alpha College|3 Back St|CARLTON|3053|2|1101|3 Back St|CARLTON|3053|2|1101|alpha@school.example",
                     "Nowhere School|4 Far Rd|NOWHERE 9999|9999|99|0001|4 Far Rd|NOWHERE 9999|9999|99|0001|NULL",
                     "ZETA HIGH|1 Main St|CARLTON|3053|2|1101|1 Main St|CARLTON|3053|2|1101|zeta@school.example"}));
    unsigned int identity[7] = {};
    for (unsigned int key = 1; key <= 6; ++key)
        ASSERT_TRUE(thread->schools()->find(key, identity[key])) << key;
    EXPECT_EQ(identity[2], identity[3]);
    EXPECT_NE(identity[2], 0u);
    EXPECT_EQ(std::to_string(identity[2]), single("select [_identity] from [School] where [name] = 'Alpha College'"));
    EXPECT_EQ(identity[5], 0u);
    EXPECT_EQ(identity[6], 0u);

    // An enrolment naming the refused school fails its monitoring and is saved all the same.
    com::AutoreleaseScope scope;
    zorva("INSERT INTO t3 VALUES (1, '2024-03-04', NULL, NULL, NULL, NULL, 6, NULL, NULL), "
          "(2, '2024-03-04', NULL, NULL, NULL, NULL, 3, NULL, NULL);");
    errors.adopt(new adt::List<e::Trace>());
    thread->setErrors(errors);
    auto refused = staged(1, student("S1"), "2024-03-04");
    const int saved = importRow(*refused);
    EXPECT_NE(saved, 0);
    EXPECT_EQ(listed(),
              (std::vector<Lines>{joined(joined({"Error importing Zorva monitoring"}, context(1)),
                                         {"School not available due to earlier error", " - Identity: 6"})}));
    EXPECT_EQ(
        single("select coalesce(cast([school] as char(10)), 'none') from [Enrolment] where [_identity] = " + id(saved)),
        "none");
    auto alpha = staged(2, student("S2"), "2024-03-04");
    EXPECT_EQ(single("select [school] from [Enrolment] where [_identity] = " + id(importRow(*alpha))),
              std::to_string(identity[2]));
}

TEST_P(ImportVantoZorvaServer, TheEightTasksExistOnceAndAFailedStepLeavesNone)
{
    const std::string commencement = std::to_string(CHOICE(Process, commencement)->identity());
    insert(schema::table::Task,
           {{"name", "'LLN Completed'"}, {"process", commencement}, {"introductionDate", "'2015-06-30'"}});
    other("alter table [Task] add constraint zorva_refused check ([name] <> 'Part Time Flex Form')");
    runThread();
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed()[0].at(0), "Unable to import Zorva tasks");
    EXPECT_EQ(rows("select [name] from [Task]"), Lines{"LLN Completed"});
    for (int task = 0; task < ImportVantoZorva::TaskCount; ++task)
        EXPECT_EQ(thread->zorvaTask(task).identity() != 0, task == 4) << task;

    other("alter table [Task] drop constraint zorva_refused");
    errors.adopt(new adt::List<e::Trace>());
    runThread();
    EXPECT_EQ(listed(), std::vector<Lines>{});
    const std::string enrolment = std::to_string(CHOICE(Process, enrolment)->identity());
    EXPECT_EQ(
        rows("select [name], [process], [introductionDate] from [Task] order by [_identity]"),
        (Lines{"LLN Completed|" + commencement + "|2015-06-30", "Confirmation Received|" + enrolment + "|2010-01-01",
               "Training Contract Received|" + enrolment + "|2010-01-01",
               "Trainee Induction Completed|" + enrolment + "|2010-01-01",
               "Trainee Info Completed|" + enrolment + "|2010-01-01",
               "Part Time Flex Form|" + enrolment + "|2010-01-01", "Training Plan Signed|" + enrolment + "|2010-01-01",
               "RPL Completed|" + enrolment + "|2010-01-01"}));
    const Lines before = targetRows();
    runThread();
    EXPECT_EQ(targetRows(), before);
}

TEST_P(ImportVantoZorvaServer, AFileWithoutItsSchoolsFailsThatStepAndTheTasksFollow)
{
    zorva("DROP TABLE t8;");
    runThread();
    const std::vector<Lines> found = listed();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].at(0), "Unable to import Zorva schools");
    EXPECT_EQ(single("select count(*) from [Task]"), "8");
    EXPECT_EQ(single("select count(*) from [School]"), "0");
}

TEST_P(ImportVantoZorvaServer, MonitoringRecordsGiveTheEnrolmentItsDatesAndTheirTasksItsEvents)
{
    zorva(
        // 1: current record in [t3] and an archived one in [t15]: [t3] and [t9] are used.
        "INSERT INTO t8 VALUES (1, 'Carlton High', '1 Main St', 'CARLTON', '3053', NULL);"
        "INSERT INTO t3 VALUES (1, '2024-02-01', '2024-02-05', '2024-12-20', NULL, 'note one', 1, 'E1', "
        "'2024-01-01');"
        "INSERT INTO t15 VALUES (1, '2024-01-15 09:00:00', '2024-02-01', '2023-01-01', '2023-12-31', NULL, NULL, "
        "NULL, NULL, NULL);"
        "INSERT INTO t9 VALUES (1, '2024-02-02', NULL, '2024-02-10', 0, NULL, 1, '2024-03-01', 7);"
        "INSERT INTO t16 VALUES (1, '2024-01-15 09:00:03', '2023-05-05', NULL, NULL, 1, 1, 1, NULL, 1);"
        // 2: archived, its task record archived within ten seconds of it; one that is no time is listed.
        "INSERT INTO t15 VALUES (2, '2024-05-01 10:00:00', '2024-04-01', NULL, NULL, '2024-06-30', NULL, NULL, "
        "NULL, NULL);"
        "INSERT INTO t16 VALUES (2, 'yesterday', '2024-04-09', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(2, '2024-05-01 10:00:20', '2024-04-08', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(2, '2024-05-01 09:59:52', '2024-04-02', NULL, NULL, NULL, 1, NULL, NULL, NULL);"
        // 3: archived, its task record archived at midnight of that day.
        "INSERT INTO t15 VALUES (3, '2024-06-03 15:30:00', '2024-06-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO t16 VALUES (3, '2024-06-03 00:00:00', '2024-06-02', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        // 4: archived, no task record of that moment.
        "INSERT INTO t15 VALUES (4, '2024-07-03 15:30:00', '2024-07-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO t16 VALUES (4, '2024-07-03 15:30:11', '2024-07-02', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        // 5: archived without its archive time.
        "INSERT INTO t15 VALUES (5, NULL, '2024-08-01', '2024-08-02', NULL, NULL, NULL, NULL, '555', NULL);"
        // 6: no start date: nothing is looked for.
        "INSERT INTO t3 VALUES (6, NULL, '2024-09-02', NULL, NULL, NULL, NULL, '666', NULL);"
        "INSERT INTO t9 VALUES (6, '2024-09-03', NULL, NULL, NULL, NULL, NULL, NULL, NULL);");
    runThread();
    ASSERT_EQ(listed(), std::vector<Lines>{});
    com::AutoreleaseScope scope;
    const char* const starts[] = {"2024-02-01", "2024-04-01", "2024-06-01", "2024-07-01", "2024-08-01", nullptr};
    std::vector<std::unique_ptr<ImportEnrolment>> enrolments;
    std::vector<int> saved;
    for (int key = 1; key <= 6; ++key) {
        enrolments.push_back(staged(key, student("M" + std::to_string(key)), starts[key - 1]));
        saved.push_back(importRow(*enrolments.back()));
        EXPECT_NE(saved.back(), 0) << key;
    }
    EXPECT_EQ(listed(),
              (std::vector<Lines>{
                  joined(joined({"Error importing Zorva monitoring"}, context(2)),
                         {"The Zorva value is not a date and time", " - Table: t16", " - Row: 2", " - Field: f124d"}),
                  joined(joined({"Error importing Zorva monitoring"}, context(5)),
                         {"The archived Zorva monitoring record has no archive time"}),
              }));
    // The monitoring dates: proposed commencement and completion, a third date completes.
    EXPECT_EQ(rows("select [proposedCommencementDate], [proposedCompletionDate] from [Enrolment] where [_identity] = " +
                   id(saved[0])),
              Lines{"2024-02-01|2024-02-05"});
    EXPECT_EQ(stagedenrolment::textOf(enrolments[0]->completionDate), "20/12/2024");
    EXPECT_STREQ(enrolments[0]->monitoringNote.text(), "note one");
    EXPECT_EQ(stagedenrolment::textOf(enrolments[1]->cancellationDate), "30/06/2024");
    EXPECT_EQ(stagedenrolment::textOf(enrolments[4]->proposedCompletionDate), "-");
    EXPECT_EQ(stagedenrolment::textOf(enrolments[5]->proposedCompletionDate), "-");

    // Dates on their day with the task's name; flags 0 and NULL none, any other on the enrolment date.
    const std::string enrolled1 = single("select [enrolmentDate] from [Enrolment] where [_identity] = " + id(saved[0]));
    EXPECT_EQ(taskEvents(saved[0]),
              (Lines{"Part Time Flex Form|" + enrolled1 + "|Part Time Flex Form",
                     "RPL Completed|" + enrolled1 + "|RPL Completed",
                     "Confirmation Received|2024-02-02|Confirmation Received",
                     "Trainee Induction Completed|2024-02-10|Trainee Induction Completed",
                     "Training Plan Signed|2024-03-01|Training Plan Signed"}));
    const std::string enrolled2 = single("select [enrolmentDate] from [Enrolment] where [_identity] = " + id(saved[1]));
    EXPECT_EQ(taskEvents(saved[1]),
              (Lines{"LLN Completed|" + enrolled2 + "|LLN Completed",
                     "Confirmation Received|2024-04-02|Confirmation Received"}));
    EXPECT_EQ(taskEvents(saved[2]), (Lines{"Confirmation Received|2024-06-02|Confirmation Received"}));
    EXPECT_EQ(taskEvents(saved[3]), Lines{});
    EXPECT_EQ(taskEvents(saved[4]), Lines{});
    EXPECT_EQ(taskEvents(saved[5]), Lines{});
    EXPECT_EQ(rows("select [number], [startDate] from [Employee]"), Lines{"E1|2024-01-01"});
    EXPECT_EQ(single("select [school] from [Enrolment] where [_identity] = " + id(saved[0])),
              single("select [_identity] from [School] where [name] = 'Carlton High'"));

    // A second run over the same file and enrolments adds no school, task, event or number and
    // changes no row.
    const Lines before = targetRows();
    errors.adopt(new adt::List<e::Trace>());
    runThread();
    for (int key = 1; key <= 3; ++key) {
        // The enrolment as saved: the loop of a second run finds it again.
        com::AutoreleaseScope again;
        thread->importZorvaMonitoring(*enrolments[key - 1]);
        thread->importZorvaTaskEvents(*enrolments[key - 1]);
        thread->checkEmployeeNumber(*enrolments[key - 1]);
    }
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_EQ(targetRows(), before);
}

// A file that does not open is listed and its steps are passed over; each enrolment after it
// fails its monitoring with that reason and is saved.
TEST_P(ImportVantoZorvaServer, AFileThatDoesNotOpenFailsEachMonitoringAndTheEnrolmentIsSaved)
{
    ImportBaseThread::Database::installOpener(
        [](com::Critical*, const file::Path&) -> odbc::Database* { throw e::Failure("The file is damaged"); });
    runThread();
    const int saved = importRow(*staged(1, student("S1"), "2024-02-01"));
    EXPECT_NE(saved, 0);
    const std::vector<Lines> found = listed();
    ASSERT_FALSE(found.empty());
    EXPECT_NE(
        std::find(found.back().begin(), found.back().end(), "The older product's file data\\object.zud is not open"),
        found.back().end())
        << ::testing::PrintToString(found);
}

TEST_P(ImportVantoZorvaServer, EmployeeNumbersAreKeptAndAChangedOneIsListed)
{
    zorva("INSERT INTO t3 VALUES (1, '2024-02-01', NULL, NULL, NULL, NULL, NULL, 'E100', '2024-01-10'), "
          "(2, '2024-02-01', NULL, NULL, NULL, NULL, NULL, 'E200', '2024-01-11'), "
          "(3, '2024-02-01', NULL, NULL, NULL, NULL, NULL, 'E100', '2024-01-12'), "
          "(4, '2024-02-01', NULL, NULL, NULL, NULL, NULL, NULL, '2024-01-13');");
    const int same = student("E1");
    const int changed = student("E2");
    const int other = student("E3");
    const int none = student("E4");
    insert(schema::table::Employee, {{"student", id(same)}, {"number", "'E100'"}, {"startDate", "'2020-01-01'"}});
    insert(schema::table::Employee, {{"student", id(changed)}, {"number", "'E199'"}, {"startDate", "'2020-01-01'"}});
    runThread();
    com::AutoreleaseScope scope;
    int keyOf[] = {0, same, changed, other, none};
    std::vector<std::unique_ptr<ImportEnrolment>> enrolments;
    for (int key = 1; key <= 4; ++key) {
        enrolments.push_back(staged(key, keyOf[key], "2024-02-01"));
        importRow(*enrolments.back());
    }
    const std::vector<Lines> found = listed();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0],
              joined(joined({"Unable to import enrolment"}, context(2)),
                     {"Employee number has changed!", " - Was: E199", " - Now: E200"}));
    // E100 is the first student's: the unique number fails the third's save, listed by the loop.
    ASSERT_GT(found[1].size(), 7u);
    EXPECT_EQ(Lines(found[1].begin(), found[1].begin() + 7), joined({"Unable to import enrolment"}, context(3)));
    EXPECT_EQ(rows("select [student], [number], [startDate] from [Employee] order by [student]"),
              (Lines{id(same) + "|E100|2024-01-10", id(changed) + "|E200|2024-01-11"}));
}

TEST_P(ImportVantoZorvaServer, WithoutZorvaModeNoneOfTheOperationsRuns)
{
    zorva("INSERT INTO t8 VALUES (1, 'Alpha College', '2 Side St', 'CARLTON', '3053', NULL);"
          "INSERT INTO t3 VALUES (1, '2024-02-01', '2024-02-05', NULL, NULL, NULL, 1, 'E100', '2024-01-10');"
          "INSERT INTO t9 VALUES (1, '2024-02-02', NULL, NULL, 1, 1, 1, NULL, 1);");
    runThread(false);
    EXPECT_FALSE(thread->zorvaMode());
    EXPECT_EQ(opened, Lines{});
    com::AutoreleaseScope scope;
    auto enrolment = staged(1, student("N1"), "2024-02-01");
    const int saved = importRow(*enrolment);
    EXPECT_NE(saved, 0);
    EXPECT_EQ(listed(), std::vector<Lines>{});
    EXPECT_EQ(targetRows(), Lines{});
    EXPECT_EQ(enrolment->schoolIdentity, 0u);
}

TEST_P(ImportVantoZorvaServer, TheConfigurationsSiteCodeIsDescrambledWithTheInstallationsKey)
{
    runThread(false);
    const std::vector<sitecodetest::Pair> pairs = sitecodetest::scrambledCodes(0, 44);
    ASSERT_EQ(pairs.size(), 2u);
    const sitecodetest::Pair& code = pairs[1];
    const std::string database = testsupport::connectionString(Server::MariaDB, zorvaDatabase);
    com::AutoreleaseScope scope;
    com::Retained<odbc::Database> older = odbc::Database::open(&com::Application::singleton()->critical(),
                                                               com::String(database.c_str()), com::String("Older"));
    const auto load = [&]() -> std::string {
        try {
            thread->loadConfiguration(older->queryCommand());
            return std::string("code ") + thread->siteCode().text();
        } catch (e::Failure& failure) {
            return failure.traceText().text();
        }
    };
    zorva("INSERT INTO Config VALUES ('" + code.scrambled + "');");
    EXPECT_EQ(load(), "The older product's site code key is not configured");
    privateHome.setMachineText("Site Code Key", sitecodetest::TestLetters);
    EXPECT_EQ(load(), "The older product's site code key is not configured");
    privateHome.setMachineText("Site Code Bytes", sitecodetest::TestBytes);
    EXPECT_EQ(load(), "code " + code.clear);
    zorva("DELETE FROM Config;");
    EXPECT_EQ(load(), "Vanto's configuration is empty!");
}

ODBC_ON_BOTH_SERVERS(ImportVantoZorvaServer);

}  // namespace importvantozorvaserver
