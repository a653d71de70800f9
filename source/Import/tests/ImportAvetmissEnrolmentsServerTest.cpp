// The enrolments of AVETMISS data sets on MariaDB and PostgreSQL: how training activities group
// into enrolments by system and option, how an activity's fields reach its module enrolment, the
// RAPT enrolments of a student, and the records that fail: one error each, the others imported.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissRecord.h"
#include "AvetmissImportSupport.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportMatching.h"
#include "StagedEnrolmentSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"

using namespace avetmissimporttest;

namespace importavetmissenrolmentsserver {

// A line of the enrolments: student, course, proposed commencement, module enrolments.
const char* const EnrolmentRows =
    "select [Student].[identifier], [Course].[identifier], coalesce(cast([Enrolment].[proposedCommencementDate] as "
    "char(10)), '-'), (select count(*) from [ModuleEnrolment] where [ModuleEnrolment].[enrolment] = "
    "[Enrolment].[_identity]) from [Enrolment] join [Student] on [Student].[_identity] = [Enrolment].[student] join "
    "[Course] on [Course].[_identity] = [Enrolment].[course] order by 1, 2, 3";

class ImportAvetmissEnrolmentsServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        errors.adopt(new adt::List<e::Trace>());
        // The brand new enrolments belong to.
        other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
        application->brands().add(1, com::String("Main"), false);
    }
    void TearDown() override
    {
        errors.clear();
        tally.clear();
        ViewServerTest::TearDown();
    }

    // `edit`, when given, changes the set's files in their folder before the run.
    com::Retained<ImportAvetmissThread> import(const char* json, const char* release, int system,
                                               bool singleModuleEnrolments = false,
                                               const std::function<void(const std::string&)>& edit = {})
    {
        streamtest::TemporaryFolder set;
        const std::string written = writeSet(json, release, system, set.native());
        EXPECT_EQ(written, "");
        if (edit)
            edit(set.native());
        if (HasFatalFailure())
            return {};
        errors.adopt(new adt::List<e::Trace>());
        tally = ImportTally::create();
        // Each run's commands go with its thread, before the next run makes its own.
        com::AutoreleaseScope scope;
        return runImport(set.native(),
                         release[0] == '8'       ? 3
                             : release[0] == '7' ? 2
                                                 : 1,
                         system, errors, singleModuleEnrolments, tally);
    }

    // The recorded errors whose first line is one of those given.
    std::vector<Lines> errorsStarting(std::initializer_list<const char*> firsts)
    {
        std::vector<Lines> kept;
        for (const Lines& lines : importtest::errorLines(errors))
            for (const char* first : firsts)
                if (!lines.empty() && lines[0] == first)
                    kept.push_back(lines);
        return kept;
    }
    // The shipped catalogue maps no state funding code to a national one: for a state that keeps
    // the state's code, the funding type of the set's activities is made after a first import, as
    // a user would, for the import that follows.
    void prepareFunding(const char* json, const char* release, int system, const char* name, const char* code)
    {
        import(json, release, system);
        // The first import makes the type itself where its activities give the national code alone.
        if (single(std::string("select count(*) from [FundingType] where [name] = '") + name + "'") != "0")
            return;
        other(insertSql(schema::table::FundingType,
                        {{"_identity", "1000"},
                         {"reportTo", "(select max([_identity]) from [ReportTo])"},
                         {"name", std::string("'") + name + "'"},
                         {"code", std::string("'") + code + "'"},
                         {"codeNational", "'11'"},
                         {"reportToAvetmiss", "1"}}));
    }
    // Rows of the tables named, their references unchecked (events' rows may stay behind).
    void deleteRowsOf(std::initializer_list<const char*> tables)
    {
        std::string sql = isMariaDB() ? "set foreign_key_checks = 0;" : "set session_replication_role = replica;";
        for (const char* table : tables)
            sql += std::string("delete from [") + table + "];";
        other(sql);
    }
    // The funding types of a state made beforehand, for the next state's.
    void clearFunding() { other("delete from [FundingType] where [_identity] = 1000"); }
    void checkGrouping(const char* release, int system, bool single, const Lines& enrolments,
                       const char* json = "avetmiss-enrolments.json");
    void refuseCommitOfCourse(const std::string& condition);
    std::vector<Lines> enrolmentErrors()
    {
        return errorsStarting({"Unable to import Enrolment", "Unable to import Enrolments",
                               "Unable to import Module Enrolment", "Unable to import Module Enrolments"});
    }

    com::Retained<adt::List<e::Trace>> errors;
    // What the last run counted for its end page.
    com::Retained<ImportTally> tally;
};

// Activities of one client in one program are one enrolment, for Victoria one per program
// commencement date; an activity without a program is an enrolment of its own in its subject's
// single-module course; with single-module enrolments each activity is an enrolment of its own
// in its subject's course of the program. An activity of a client the students step refused
// (the reader itself refuses one naming a client the files lack), and one with a start before
// 1900, are one error each; everything else is imported.
void ImportAvetmissEnrolmentsServer::checkGrouping(const char* release, int system, bool single,
                                                   const Lines& enrolments, const char* json)
{
    import(json, release, system, single);
    EXPECT_EQ(rows(EnrolmentRows), enrolments);
    const std::vector<Lines> failed = enrolmentErrors();
    ASSERT_EQ(failed.size(), 2u) << ::testing::PrintToString(importtest::errorLines(errors));
    const char* line = single ? "Unable to import Module Enrolment" : "Unable to import Enrolment";
    EXPECT_EQ(
        failed[0],
        (Lines{line, " - Student: S9 Jones, Bob", " - Course: P1 Certificate III in Testing", " - Module: UNITA Unit A",
               " - File: NAT00120.txt", " - Line: 4", "Student not available due to earlier error"}));
    EXPECT_EQ(failed[1].front(), "Unable to import Module Enrolment");
    EXPECT_EQ(failed[1][1], "Invalid Start Date in the past");
    const auto counted = [&](const char* kind) {
        const ImportTally::Kind found = tally->of(kind);
        return std::to_string(found.imported) + " " + std::to_string(found.notImported);
    };
    // The end page's counts are the rows written, and each activity refused is one not imported;
    // an enrolment of its own is one not imported too. A program counts as one course, however
    // many per-module courses it makes.
    const auto rowsOf = [this](const char* sql) { return viewtest::ViewServerTest::single(sql); };
    EXPECT_EQ(counted("Students"), rowsOf("select count(*) from [Student]") + " 1");
    EXPECT_EQ(counted("Enrolments"), rowsOf("select count(*) from [Enrolment]") + (single ? " 2" : " 0"));
    EXPECT_EQ(counted("Module Enrolments"), rowsOf("select count(*) from [ModuleEnrolment]") + " 2");
    EXPECT_EQ(counted("Courses"),
              rowsOf("select count(*) from [Course] where [basedOn] is null and [identifier] not "
                     "like 'SINGLE%'") +
                  " 0");
}

TEST_P(ImportAvetmissEnrolmentsServer, ActivitiesOfAClientInAProgramAreOneEnrolment)
{
    checkGrouping("7.0", 9, false, {"S1|P1|-|2", "S2|P1|-|1", "S2|SINGLE0001|-|1"});
}

// A subject whose code another line of NAT00060 spells in another case is that line's module: an
// activity of it on the day its client has an activity of the other spelling in the same program
// is that module enrolment twice, refused alone naming both codes and the day, and the other
// module enrolment of the client is enrolled.
TEST_P(ImportAvetmissEnrolmentsServer, AnActivityOfATwinSubjectOnTheSameDayIsRefusedAlone)
{
    const auto edit = [](const std::string& folder) {
        const auto append = [&](const char* file, const std::string& from, const std::string& twin) {
            const std::string path = folder + file;
            const std::string bytes = testing_support::readFile(path);
            const size_t at = bytes.find(from);
            ASSERT_NE(at, std::string::npos) << file;
            std::string line = bytes.substr(at, bytes.find("\r\n", at) - at);
            line.replace(line.find(from), from.size(), twin);
            testing_support::writeFile(path, bytes + line + "\r\n");
        };
        append("NAT00060.txt", "CUNITB       Unit B", "Cunitb       Unit B");
        append("NAT00120.txt", "L1        S2        UNITB       P1", "L1        S2        unitb       P1");
    };
    import("avetmiss-enrolments.json", "7.0", 9, false, edit);
    const std::vector<Lines> refused = errorsStarting({"Unable to import Module Enrolment"});
    std::vector<Lines> twice;
    for (const Lines& lines : refused)
        if (std::find(lines.begin(), lines.end(), " - Day: 01/03/2024") != lines.end())
            twice.push_back(lines);
    ASSERT_EQ(twice.size(), 1u) << ::testing::PrintToString(refused);
    for (const char* line : {"The enrolment holds the module twice on one day, which it can hold once: the later "
                             "module enrolment is not imported, the earlier is kept",
                             " - Module: UNITB", " - File: NAT00120.txt", " - Line: 7"})
        EXPECT_NE(std::find(twice[0].begin(), twice[0].end(), line), twice[0].end()) << line;
    EXPECT_EQ(rows(EnrolmentRows), (Lines{"S1|P1|-|2", "S2|P1|-|1", "S2|SINGLE0001|-|1"}));
}

TEST_P(ImportAvetmissEnrolmentsServer, ARelease8SetImportsItsEnrolments)
{
    checkGrouping("8.0", 9, false, {"S1|P1|-|2", "S2|P1|-|1", "S2|SINGLE0001|-|1"});
    // The program completed of its client completes the enrolment.
    EXPECT_EQ(rows("select [Student].[identifier], [Enrolment].[status] from [Enrolment] join [Student] on "
                   "[Student].[_identity] = [Enrolment].[student] join [Course] on [Course].[_identity] = "
                   "[Enrolment].[course] where [Course].[identifier] = 'P1' order by 1"),
              (Lines{"S1|" + std::to_string(CHOICE(EnrolmentStatus, completedSuccessfully)->identity()),
                     "S2|" + std::to_string(CHOICE(EnrolmentStatus, training)->identity())}));
}

// A set without training activities writes no enrolment and records nothing of them.
TEST_P(ImportAvetmissEnrolmentsServer, ASetWithoutActivitiesWritesNoEnrolment)
{
    import("avetmiss-organisation.json", "7.0", 9);
    EXPECT_EQ(enrolmentErrors(), std::vector<Lines>{});
    EXPECT_EQ(single("select count(*) from [Enrolment]"), "0");
}

TEST_P(ImportAvetmissEnrolmentsServer, VictorianActivitiesAreOneEnrolmentPerCommencementDate)
{
    // An activity alone states its program's commencement too.
    checkGrouping("7.0", 2, false,
                  {"S1|P1|2016-02-01|1", "S1|P1|2016-07-01|1", "S2|P1|-|1", "S2|SINGLE0001|2024-03-01|1"});
}

// Queensland's lines of administration payments ("SRTO1" in a program, "SRTO2" alone) are fees of
// their enrolments, not units studied: they make no enrolment or module enrolment, and no error.
TEST_P(ImportAvetmissEnrolmentsServer, QueenslandAdministrationPaymentsMakeNoModuleEnrolment)
{
    checkGrouping("8.0", 3, false, {"S1|P1|-|2", "S2|P1|-|1", "S2|SINGLE0001|-|1"}, "avetmiss-payments-qld.json");
    EXPECT_EQ(single("select count(*) from [ModuleEnrolment] join [Module] on [Module].[_identity] = "
                     "[ModuleEnrolment].[module] where [Module].[identifier] like 'SRTO%'"),
              "0");
}

TEST_P(ImportAvetmissEnrolmentsServer, SingleModuleEnrolmentsAreOneEnrolmentPerActivity)
{
    checkGrouping("7.0", 9, true, {"S1|001|-|1", "S1|002|-|1", "S2|002|-|1", "S2|SINGLE0001|-|1"});
}

// A RAPT student's enrolments are one enrolment in the RAPT course: all units competent complete
// it, a unit that ended short of competency without one under way ends it, one under way leaves
// it open; the course fee is the unit's own in cents. A study reason RAPT does not define fails
// that student's enrolment alone.
TEST_P(ImportAvetmissEnrolmentsServer, RaptEnrolmentsOfAStudentAreOneEnrolment)
{
    import("avetmiss-organisation.json", "7.0", 9);
    prepareFunding("avetmiss-rapt-enrolments.json", "7.0", 12, "Imported 14, Non-Apprenticeship, CPS1 Intake I1", "14");
    com::Retained<ImportAvetmissThread> thread = import("avetmiss-rapt-enrolments.json", "7.0", 12);
    EXPECT_EQ(errorsStarting({"Unable to import RAPT Enrolment", "Unable to import RAPT Enrolments"}),
              (std::vector<Lines>{{"Unable to import RAPT Enrolment", " - Student: R4 GREEN, Di",
                                   " - CPS / Intake: CPS1 / I1", " - Unit: BSBWHS201 Unit BSBWHS201",
                                   " - File: RAPT Enrolment.txt", " - Line: 6",
                                   " - Read: RAPT Student.txt line 4, Study Reason (field 31): \"99\"",
                                   "Cannot convert Study Reason from RAPT to AVETMISS", " - Study Reason: 99"}}));
    EXPECT_EQ(rows(EnrolmentRows), (Lines{"R1|RAPT|-|2", "R2|RAPT|-|2", "R3|RAPT|-|1"}));
    auto status = [](framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); };
    EXPECT_EQ(rows("select [Student].[identifier], [Enrolment].[status], [Enrolment].[studyReason], (select count(*) "
                   "from [Event] where [Event].[enrolment] = [Enrolment].[_identity] and [Event].[subject] = "
                   "'Certificate') from [Enrolment] join [Student] on [Student].[_identity] = [Enrolment].[student] "
                   "order by 1"),
              (Lines{"R1|" + status(CHOICE(EnrolmentStatus, completedSuccessfully)) + "|01|1",
                     "R2|" + status(CHOICE(EnrolmentStatus, cancelled)) + "|02|0",
                     "R3|" + status(CHOICE(EnrolmentStatus, training)) + "|@@|0"}));

    // The fees of R1's units as staged: whole dollars in cents, blank none.
    ImportEnrolment staging(thread->options());
    bool unfinished = false, resulted = false, issued = false;
    thread->beginRaptEnrolment(staging, nullptr, nullptr);
    for (com::Contains<AvetmissCollection, AvetmissRAPTEnrolment>::Iterate each(thread->collection());
         AvetmissRAPTEnrolment* record = each.next();)
        if (record->student()->identifier() == com::String("R1"))
            thread->importRaptEnrolment(staging, *record, unfinished, resulted, issued);
    Lines fees;
    for (ImportEnrolment::ModuleEnrolments::Iterate each(&staging); ImportModuleEnrolment* module = each.next();)
        fees.push_back(
            (module->tuitionFee.isNull() ? std::string("null") : std::to_string(module->tuitionFee.value())) +
            (module->resourceFee.isNull() ? "|null" : "|" + std::to_string(module->resourceFee.value())) +
            (module->hasOwnFees ? "|own" : "|-"));
    EXPECT_EQ(fees, (Lines{"1200|null|own", "null|null|own"}));
    EXPECT_FALSE(unfinished || resulted);
    EXPECT_TRUE(issued);
}

// One RAPT record that fails costs that record and the lines that need it, each named where it
// stands; the rest of the set is imported: a surname longer than the person's column (and one
// longer than RAPT's own 64, which the reader lists and cuts) fails its student alone, whose lines
// then find it failed; a unit name longer than the module's column fails the unit once, and the
// lines that name it fail alone, each naming the unit, while their students' other units are
// enrolled; a unit code another line spells in another case is that line's unit, warned of, and
// two lines of one student on it on one day are one module enrolment and a refused one.
TEST_P(ImportAvetmissEnrolmentsServer, ARaptRecordThatFailsCostsItselfAndTheLinesThatNeedIt)
{
    import("avetmiss-organisation.json", "7.0", 9);
    prepareFunding("avetmiss-rapt-enrolments.json", "7.0", 12, "Imported 14, Non-Apprenticeship, CPS1 Intake I1", "14");
    const std::string surname45(45, 'B'), surname70(70, 'C'), unitName(120, 'U'), suburb(60, 'S');
    // The RAPT lines of a file, each edited, and lines appended.
    const auto editLines = [](const std::string& path, const std::function<void(std::vector<std::string>&)>& edit) {
        std::vector<std::string> lines;
        const std::string bytes = testing_support::readFile(path);
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        edit(lines);
        std::string written;
        for (const std::string& line : lines)
            written += line + "\r\n";
        testing_support::writeFile(path, written);
    };
    const auto replaceIn = [](std::string& line, const std::string& from, const std::string& to) {
        const size_t at = line.find(from);
        ASSERT_NE(at, std::string::npos) << line;
        line.replace(at, from.size(), to);
    };
    const auto raptLines = [](const std::string& student, const std::string& unit, const std::string& name, int line,
                              const Lines& failure) {
        Lines lines{"Unable to import RAPT Enrolment", " - Student: " + student,
                    " - CPS / Intake: CPS1 / I1",      " - Unit: " + unit + " " + name,
                    " - File: RAPT Enrolment.txt",     " - Line: " + std::to_string(line)};
        lines.insert(lines.end(), failure.begin(), failure.end());
        return lines;
    };
    const Lines studyReason = {"Unable to import RAPT Enrolment",
                               " - Student: R4 GREEN, Di",
                               " - CPS / Intake: CPS1 / I1",
                               " - Unit: BSBWHS201 Unit BSBWHS201",
                               " - File: RAPT Enrolment.txt",
                               " - Line: 6",
                               " - Read: RAPT Student.txt line 4, Study Reason (field 31): \"99\"",
                               "Cannot convert Study Reason from RAPT to AVETMISS",
                               " - Study Reason: 99"};
    const auto tooLong = [](const char* table, const char* field, size_t length, size_t most,
                            const std::string& value) {
        return Lines{"The value is longer than the field it goes into", std::string(" - Table: ") + table,
                     std::string(" - Field: ") + field,
                     " - Length: " + std::to_string(length) + ", at most " + std::to_string(most),
                     " - Value: " + value.substr(0, 40) + "..."};
    };
    const auto refusedStudent = [&](const std::string& surname) {
        Lines lines{"Unable to import RAPT Student", " - Identifier: R2",
                    " - Surname: " + surname,        " - Given Names: Al",
                    " - File: RAPT Student.txt",     " - Line: 2"};
        const Lines reason = tooLong("Person", "surname", surname.size(), 40, surname);
        lines.insert(lines.end(), reason.begin(), reason.end());
        return lines;
    };
    const Lines wanting = {"Student not available due to earlier error"};
    const Lines unitRefused = {"Module not available due to earlier error", " - Module: BSBWHS202"};
    struct Case {
        const char* what;
        std::function<void(const std::string&)> edit;
        std::vector<Lines> errors;  // those of the students, units and enrolments, in their order
        Lines enrolments;
        Lines counted;  // students, modules, enrolments and module enrolments, imported/not
    };
    // R2's surname as its line gives it, and as the reader keeps it: the student alone and its
    // lines are refused.
    const auto surnameCase = [&](const char* what, const std::string& given, const std::string& kept) {
        return Case{what,
                    [&, given](const std::string& folder) {
                        editLines(folder + "RAPT Student.txt",
                                  [&](auto& lines) { replaceIn(lines[1], "\tBROWN\t", "\t" + given + "\t"); });
                    },
                    {refusedStudent(kept), raptLines("R2 " + kept + ", Al", "BSBWHS201", "Unit BSBWHS201", 3, wanting),
                     raptLines("R2 " + kept + ", Al", "BSBWHS202", "Unit BSBWHS202", 4, wanting), studyReason},
                    {"R1|RAPT|-|2", "R3|RAPT|-|1"},
                    {"Students 3/1", "Modules 2/0", "Enrolments 2/2", "Module Enrolments 3/4"}};
    };
    const std::vector<Case> cases = {
        surnameCase("a surname of 45", surname45, surname45),
        surnameCase("a surname of 70", surname70, surname70.substr(0, 64)),
        {"a unit name of 120",
         [&](const std::string& folder) {
             editLines(folder + "RAPT Enrolment.txt", [&](auto& lines) {
                 for (std::string& line : lines)
                     if (line.find("\tUnit BSBWHS202\t") != std::string::npos)
                         replaceIn(line, "\tUnit BSBWHS202\t", "\t" + unitName + "\t");
             });
         },
         {[&] {
              Lines lines{"Unable to import RAPT Unit", " - Identifier: BSBWHS202", " - Name: " + unitName,
                          " - File: RAPT Enrolment.txt", " - Line: 2"};
              const Lines reason = tooLong("Module", "name", 120, 100, unitName);
              lines.insert(lines.end(), reason.begin(), reason.end());
              return lines;
          }(),
          raptLines("R1 SMITH, Jo", "BSBWHS202", unitName, 2, unitRefused),
          raptLines("R2 BROWN, Al", "BSBWHS202", unitName, 4, unitRefused), studyReason},
         {"R1|RAPT|-|1", "R2|RAPT|-|1", "R3|RAPT|-|1"},
         {"Students 4/0", "Modules 1/1", "Enrolments 3/1", "Module Enrolments 3/4"}},
        {"an outcome RAPT does not define, and a suburb longer than the location's",
         [&](const std::string& folder) {
             editLines(folder + "RAPT Enrolment.txt", [&](auto& lines) {
                 replaceIn(lines[1], "\tN\t1\t01/03/2024", "\tN\t3\t01/03/2024");
                 replaceIn(lines[4], "\tPERTH\t6000\t", "\t" + suburb + "\t6001\t");
             });
         },
         {[&] {
              Lines lines{"Unable to import RAPT Delivery Location", " - Suburb: " + suburb, " - Postcode: 6001",
                          " - File: RAPT Enrolment.txt", " - Line: 5"};
              const Lines reason = tooLong("DeliveryLocation", "suburb", 60, 50, suburb);
              lines.insert(lines.end(), reason.begin(), reason.end());
              return lines;
          }(),
          raptLines("R1 SMITH, Jo", "BSBWHS202", "Unit BSBWHS202", 2, {"Mark not found!", " - Outcome: 3"}),
          raptLines("R3 JONES, Cy", "BSBWHS201", "Unit BSBWHS201", 5,
                    {"Delivery Location not available due to earlier error", " - Postcode: 6001"}),
          studyReason},
         {"R1|RAPT|-|1", "R2|RAPT|-|2"},
         {"Students 4/0", "Modules 2/0", "Enrolments 2/2", "Module Enrolments 3/4"}},
        {"twin unit codes",
         [&](const std::string& folder) {
             editLines(folder + "RAPT Enrolment.txt", [&](auto& lines) {
                 replaceIn(lines[3], "\tBSBWHS202\t", "\tbsbwhs202\t");
                 lines.push_back(lines[1]);
                 replaceIn(lines.back(), "\tBSBWHS202\t", "\tbsbwhs202\t");
             });
         },
         {{"Warning: Two lines of RAPT Enrolment.txt hold one code, as the national files compare codes (in capitals, "
           "without trailing blanks): the later is imported as the earlier, whose values are kept",
           " - File: RAPT Enrolment.txt", " - Lines: 2, 4", " - Field: Unit Code (field 3)",
           " - Codes: \"BSBWHS202\", \"bsbwhs202\""},
          raptLines("R1 SMITH, Jo", "bsbwhs202", "Unit BSBWHS202", 8,
                    {"The enrolment holds the module twice on one day, which it can hold once: the later module "
                     "enrolment is not imported, the earlier is kept",
                     " - Modules: \"BSBWHS202\", \"bsbwhs202\"", " - Day: 01/03/2024"}),
          studyReason},
         {"R1|RAPT|-|2", "R2|RAPT|-|2", "R3|RAPT|-|1"},
         {"Students 4/0", "Modules 3/0", "Enrolments 3/1", "Module Enrolments 5/3"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The run before's rows, but for its students, whose lines update them: a unit of ours
        // would keep its own name.
        deleteRowsOf({"Event", "ModuleEnrolment", "Enrolment", "CourseFolderHasModule", "Module"});
        import("avetmiss-rapt-enrolments.json", "7.0", 12, false, each.edit);
        std::vector<Lines> listed;
        for (const Lines& lines : importtest::errorLines(errors))
            if (lines[0].rfind("Unable to import RAPT Student", 0) == 0 ||
                lines[0].rfind("Unable to import RAPT Unit", 0) == 0 ||
                lines[0].rfind("Unable to import RAPT Enrolment", 0) == 0 || lines[0].rfind("Warning: Two", 0) == 0 ||
                lines[0].rfind("Unable to import RAPT Delivery", 0) == 0)
                listed.push_back(lines);
        EXPECT_EQ(listed, each.errors);
        EXPECT_EQ(rows(EnrolmentRows), each.enrolments);
        Lines counted;
        for (const char* kind : {"Students", "Modules", "Enrolments", "Module Enrolments"}) {
            const ImportTally::Kind of = tally->of(kind);
            counted.push_back(std::string(kind) + " " + std::to_string(of.imported) + "/" +
                              std::to_string(of.notImported));
        }
        EXPECT_EQ(counted, each.counted);
    }
}

// The activities of a thread's collection, in file order.
std::vector<AvetmissActivity*> activitiesOf(ImportAvetmissThread& thread)
{
    std::vector<AvetmissActivity*> found;
    for (com::Contains<AvetmissCollection, AvetmissActivity>::Iterate each(thread.collection());
         AvetmissActivity* activity = each.next();)
        found.push_back(activity);
    return found;
}

// An activity's module enrolment as staged: the mark's kind and the actual dates it gives.
std::string stagedDates(ImportAvetmissThread& thread, const AvetmissActivity& activity)
{
    ImportEnrolment enrolment(thread.options());
    thread.beginEnrolment(enrolment, nullptr, nullptr);
    thread.importActivity(enrolment, activity);
    const ImportModuleEnrolment* module = enrolment.first();
    if (module == nullptr)
        return "none";
    return std::to_string(module->kind) + "|" + stagedenrolment::textOf(module->actualStartDate) + "|" +
        stagedenrolment::textOf(module->actualEndDate);
}

// What an activity's fields become: the actual dates by the mark's kind; eReporting's "TNC" is
// the national outcome alone and no outcome of the organisation's, and its activities are refused
// once per step; a release 8.0 delivery mode "YN" is internal only; an APL booking of zeros keeps
// the national funding code, another booking is funding "11"; Western Australia's schedule is
// the intake number; Victoria's and Queensland's own fields reach their enrolment.
TEST_P(ImportAvetmissEnrolmentsServer, ActivityFieldsReachTheirModuleEnrolment)
{
    // A block for each run: its commands go with its thread.
    {
        com::Retained<ImportAvetmissThread> ncver = import("avetmiss-conversion.json", "7.0", 9);
        const std::vector<AvetmissActivity*> activities = activitiesOf(*ncver);
        ASSERT_EQ(activities.size(), 6u);
        Lines dates;
        for (size_t at = 0; at < 5; ++at)
            dates.push_back(activities[at]->outcomeNational.text() + std::string(" ") +
                            stagedDates(*ncver, *activities[at]));
        EXPECT_EQ(dates,
                  (Lines{"70 0|01/03/2024|-", "12 3|02/03/2024|-", "42 1|03/03/2024|30/06/2024",
                         "40 2|04/03/2024|30/06/2024", "20 4|05/03/2024|30/06/2024"}));
        EXPECT_EQ(enrolmentErrors(), std::vector<Lines>{});
        EXPECT_EQ(single("select count(*) from [ModuleEnrolment]"), "6");

        ImportBaseThread::DeliveryMethod method;
        AvetmissActivity& first = *activities[0];
        com::Retained<ImportOptions> release8;
        release8.assign(ImportOptions::createForRelease(avetmiss::AvetmissRelease(3)));
        release8->avetmissSystem = avetmiss::AvetmissSystem(9);
        ncver->setOptions(release8);
        first.deliveryModeCombination = com::String("YN");
        ncver->readDeliveryMethod(method, first);
        EXPECT_EQ(std::vector<bool>({method.internal, method.external, method.workplace}),
                  std::vector<bool>({true, false, false}));
    }
    {
        com::Retained<ImportAvetmissThread> eReporting = import("avetmiss-conversion.json", "7.0", 14);
        const char* refused = "Training activities of New South Wales eReporting AVETMISS files are not imported";
        EXPECT_EQ(enrolmentErrors(),
                  (std::vector<Lines>{{"Unable to import Enrolments", refused},
                                      {"Unable to import Module Enrolments", refused}}));
        {
            ImportEnrolment enrolment(eReporting->options());
            eReporting->beginEnrolment(enrolment, nullptr, nullptr);
            try {
                eReporting->importActivity(enrolment, *activitiesOf(*eReporting)[5]);
                ADD_FAILURE() << "refused";
            } catch (com::Exception& failure) {
                Lines lines;
                for (const e::Trace* line = failure.trace(); line != nullptr; line = line->next())
                    lines.emplace_back(line->text().text());
                EXPECT_EQ(lines, Lines{refused});
            }
            EXPECT_EQ(enrolment.completionKind.value(), 1);
            EXPECT_EQ(enrolment.first(), nullptr);
        }
    }
    {
        com::Retained<ImportAvetmissThread> apl = import("avetmiss-conversion.json", "7.0", 10);
        ASSERT_NE(apl->collection(), nullptr) << ::testing::PrintToString(importtest::errorLines(errors));
        struct Booking {
            const char* booking;
            const char* site;
            const char* code;
        };
        for (const Booking& each : {Booking{"0000000000", "", "20"}, Booking{"0000000000", "0000000000", "20"},
                                    Booking{"B000000123", "", "11"}}) {
            AvetmissActivity& activity = *activitiesOf(*apl)[0];
            activity.fundingNational = com::String("20");
            activity.bookingId = com::String(each.booking);
            activity.courseSiteId = com::String(each.site);
            ImportBaseThread::FundingType funding;
            apl->readFundingType(funding, activity);
            EXPECT_STREQ(funding.fundingCode.text(), each.code) << each.booking;
        }
    }
    for (int system : {2, 3}) {
        SCOPED_TRACE(system);
        clearFunding();
        prepareFunding("avetmiss-conversion.json", "7.0", system, "Imported 11, Non-Apprenticeship", "11");
        com::Retained<ImportAvetmissThread> state = import("avetmiss-conversion.json", "7.0", system);
        ImportEnrolment enrolment(state->options());
        state->beginEnrolment(enrolment, nullptr, nullptr);
        state->importActivity(enrolment, *activitiesOf(*state)[0]);
        ASSERT_NE(enrolment.first(), nullptr);
        auto text = [](const odbc::CharT& chars) {
            return chars.isNull() ? std::string("-") : std::string(chars.toString().text());
        };
        EXPECT_EQ(text(enrolment.eligibilityExemption) + "|" + text(enrolment.vetFeeHelp) + "|" +
                      text(enrolment.anzsic) + "|" + stagedenrolment::textOf(enrolment.enrolmentDate) + "|" +
                      enrolment.first()->uuid.text() + "|" + text(enrolment.isFullTimeAttendance),
                  system == 2 ? "N|Y|01|15/02/2024|ENR-1|-" : "-|-|-|-||Y");
    }
    {
        com::Retained<ImportAvetmissThread> westernAustralia = import("avetmiss-conversion.json", "7.0", 5);
        AvetmissActivity& scheduled = *activitiesOf(*westernAustralia)[0];
        scheduled.purchasingSchedule = com::String("S12");
        ImportBaseThread::FundingType funding;
        westernAustralia->readFundingType(funding, scheduled);
        EXPECT_STREQ(funding.intakeNumber.text(), "S12");
        EXPECT_STREQ(funding.purchasingSchedule.text(), "");
    }
}

// An activity whose mark was refused is one error naming the activity where it stands, and its
// enrolment's other activity and the groups after it are imported.
TEST_P(ImportAvetmissEnrolmentsServer, AnActivityWhoseMarkWasRefusedIsOneErrorAndTheRestAreImported)
{
    // The server refuses the mark of the first activity's outcomes.
    other("alter table [Mark] add constraint [refusedOutcome] check ([outcome] <> '77')");
    import("avetmiss-refused-mark.json", "7.0", 9);
    const std::vector<Lines> failed = enrolmentErrors();
    ASSERT_EQ(failed.size(), 1u) << ::testing::PrintToString(importtest::errorLines(errors));
    const Lines head = {"Unable to import Module Enrolment", "Mark not found!", " - Outcome: 77 / X",
                        " - File: NAT00120.txt", " - Line: 1"};
    EXPECT_EQ(Lines(failed[0].begin(), failed[0].begin() + 5), head);
    EXPECT_NE(std::find(failed[0].begin(), failed[0].end(), " - Module Code: UNITA"), failed[0].end());
    EXPECT_EQ(rows(EnrolmentRows), (Lines{"S1|P1|-|1", "S2|P1|-|1", "S2|SINGLE0001|-|1"}));
}

// The server refuses the commit of the transaction that wrote a course the condition holds for,
// once every statement of it went through: the commit's own mark, its last statement, is refused.
void ImportAvetmissEnrolmentsServer::refuseCommitOfCourse(const std::string& condition)
{
    if (isMariaDB()) {
        other("drop trigger if exists [refuseCourse]; drop trigger if exists [refuseCommitinsert]; drop trigger if "
              "exists [refuseCommitupdate]");
        other("create trigger [refuseCourse] after insert on [Course] for each row begin if " + condition +
              " then set @refuseCommit = 1; end if; end");
        for (const char* event : {"insert", "update"})
            other(std::string("create trigger [refuseCommit") + event + "] before " + event +
                  " on [CommitMark] for each row begin if @refuseCommit = 1 then set @refuseCommit = 0; signal "
                  "sqlstate '45000' set message_text = 'commit refused'; end if; end");
    } else {
        other("drop trigger if exists refuseCourse on [Course]; drop trigger if exists refuseCommit on [CommitMark]");
        other("create or replace function refuseCourse() returns trigger as $$ begin if " + condition +
              " then perform set_config('test.refuse', 'yes', true); end if; return new; end $$ language plpgsql; "
              "create trigger refuseCourse after insert on [Course] for each row execute function refuseCourse(); "
              "create or replace function refuseCommit() returns trigger as $$ begin if "
              "current_setting('test.refuse', true) = 'yes' then raise exception 'commit refused'; end if; return "
              "new; end $$ language plpgsql; create trigger refuseCommit before insert or update on [CommitMark] for "
              "each row execute function refuseCommit()");
    }
}

// A course whose commit the server refused is mapped as refused: the enrolments that name it fail
// on its look-up, saying so and naming it, never on the foreign key of a row that was rolled back.
TEST_P(ImportAvetmissEnrolmentsServer, ACourseWhoseCommitIsRefusedIsMappedToNothing)
{
    struct Case {
        const char* course;  // the refused one
        bool single;
        Lines enrolments;
    };
    const Case cases[] = {
        // The program's course: its enrolments and the per-module courses it would have had.
        {"new.[identifier] = 'P1'", false, {"S2|SINGLE0001|-|1"}},
        // The first per-module course of the program: the program's course stays, and the
        // per-module courses after the refused one are not made.
        {"new.[identifier] = '001'", true, {"S2|SINGLE0001|-|1"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.course);
        deleteRowsOf(
            {"Event", "ModuleEnrolment", "Funding", "Enrolment", "CourseFolderHasModule", "CourseFolder", "Course"});
        refuseCommitOfCourse(each.course);
        import("avetmiss-enrolments.json", "7.0", 9, each.single);
        EXPECT_EQ(rows(EnrolmentRows), each.enrolments);
        const std::vector<Lines> failed = errorsStarting({"Unable to import Course"});
        ASSERT_EQ(failed.size(), 1u) << ::testing::PrintToString(importtest::errorLines(errors));
        EXPECT_EQ(Lines(failed[0].begin(), failed[0].begin() + 3),
                  (Lines{"Unable to import Course", " - Identifier: P1", " - Name: Certificate III in Testing"}));
        // S9 and the start before 1900 fail on their own, as without the refusal.
        int named = 0;
        for (const Lines& enrolment : enrolmentErrors()) {
            if (std::find(enrolment.begin(), enrolment.end(), " - Student: S9 Jones, Bob") != enrolment.end() ||
                std::find(enrolment.begin(), enrolment.end(), "Invalid Start Date in the past") != enrolment.end())
                continue;
            EXPECT_EQ(enrolment[enrolment.size() - 2], "Course not available due to earlier error")
                << ::testing::PrintToString(enrolment);
            ++named;
        }
        EXPECT_GT(named, 0);
    }
}

// A client's enrolments and their completions as saved: identifier, proposed commencement,
// module enrolments, status, completion date, completion type (0 none), UUID (a made one as
// "made").
const char* const CompletedRows =
    "select [Student].[identifier], coalesce(cast([Enrolment].[proposedCommencementDate] as char(10)), '-'), "
    "(select count(*) from [ModuleEnrolment] where [ModuleEnrolment].[enrolment] = [Enrolment].[_identity]), "
    "[Enrolment].[status], coalesce(cast([Enrolment].[completionDate] as char(10)), '-'), "
    "coalesce([Enrolment].[completionType], 0), case when [Enrolment].[uuid] like 'E-%' then [Enrolment].[uuid] "
    "else 'made' end from [Enrolment] join [Student] on [Student].[_identity] = [Enrolment].[student] order by 1, 2, "
    "5, 7";

std::string itemOf(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

// The warnings a run recorded, each its lines.
std::vector<Lines> warningsOf(adt::List<e::Trace>* errors)
{
    std::vector<Lines> found;
    for (const Lines& lines : importtest::errorLines(errors))
        if (!lines.empty() && lines[0].rfind("Warning: ", 0) == 0)
            found.push_back(lines);
    return found;
}

// The enrolments of the set of two completions: S1's two, S2's one, each completed on its own day
// (release 8.0) or no later than its year's end (7.0).
Lines twoCompletionsEnrolments(const std::string& release)
{
    const std::string completed = itemOf(CHOICE(EnrolmentStatus, completedSuccessfully));
    const bool eight = release == "8.0";
    return {"S1|-|1|" + completed + (eight ? "|2023-07-01" : "|2023-06-30") + "|0|made",
            "S1|-|2|" + completed + (eight ? "|2024-07-01" : "|2024-10-30") + "|0|made",
            "S2|-|1|" + completed + (eight ? "|2024-07-01" : "|2024-06-30") + "|0|made"};
}

// A client who completes a program twice holds two enrolments of it: each activity goes to the
// first completion not before its start, those after every completion to the last, and each
// enrolment is completed on its own day (release 8.0) or in its own year (7.0), no later than
// that year's end. A completion that no activity falls to is a warning, not a third enrolment;
// one completion, as before, takes every activity of the client in the program.
TEST_P(ImportAvetmissEnrolmentsServer, TwoCompletionsOfAProgramAreTwoEnrolments)
{
    struct Case {
        const char* release;
        const char* warned;
    };
    const Case cases[] = {{"8.0", " - Completed: 01/07/2021"}, {"7.0", " - Completed: 2021"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.release);
        // The release before's enrolments, their events' rows left behind.
        deleteRowsOf({"ModuleEnrolment", "Enrolment"});
        import("avetmiss-two-completions.json", each.release, 9);
        EXPECT_EQ(rows(CompletedRows), twoCompletionsEnrolments(each.release));
        EXPECT_EQ(
            warningsOf(errors),
            (std::vector<Lines>{{"Warning: A program completed record was not imported: the client's "
                                 "activities in the program fall to the client's other completions of it",
                                 " - Student: S1 Smith, John", " - Course: P1 Certificate III in Testing",
                                 " - Module: UNITA Unit A", " - File: NAT00120.txt", " - Line: 1", each.warned}}));
        EXPECT_EQ(enrolmentErrors(), std::vector<Lines>{});
    }
}

// A line of the activities longer than its layout is read with what stands past it ignored, and
// one short of it with its last fields blank: each a warning naming the file and the line, and the
// import goes on. The short release 8.0 line has lost its predominant delivery mode, which the
// export requires of every module enrolment: that activity alone is not imported, its error naming
// the file, the line and the field, and the client's other activity of the enrolment and its
// other enrolments are; no module enrolment takes a method of no predominant mode.
TEST_P(ImportAvetmissEnrolmentsServer, ALineLongerOrShorterThanItsLayoutIsImportedWithAWarning)
{
    const std::string completed = itemOf(CHOICE(EnrolmentStatus, completedSuccessfully));
    struct Case {
        const char* release;
        bool longer;
        int line;
        const char* warned;
        std::vector<Lines> refused;
        Lines enrolments;
        Lines methods;
    };
    const Case cases[] = {
        {"7.0",
         true,
         1,
         "Warning: NAT00120.txt line 1: 143 characters where the layout has 142; \" \" past the layout is ignored",
         {},
         twoCompletionsEnrolments("7.0"),
         {"10 Classroom-based||4"}},
        {"8.0",
         false,
         2,
         "Warning: NAT00120.txt line 2: 157 characters where the layout has 158; the fields from Predominant "
         "Delivery Mode on are empty",
         {{"Unable to import Module Enrolment", "The predominant delivery mode is blank", " - File: NAT00120.txt",
           " - Line: 2", " - Field: Predominant Delivery Mode (columns 158-158)", " - Student Identifier: S1",
           " - Student Name: Smith, John", " - Course Code: P1", " - Course Name: Certificate III in Testing",
           " - Module Code: UNITB", " - Module Name: Unit B"}},
         {"S1|-|1|" + completed + "|2023-07-01|0|made", "S1|-|1|" + completed + "|2024-07-01|0|made",
          "S2|-|1|" + completed + "|2024-07-01|0|made"},
         {"I-YNN Internal only|I|3"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.release);
        deleteRowsOf({"ModuleEnrolment", "Enrolment"});
        const auto edit = [&](const std::string& folder) {
            const std::string activities = folder + "NAT00120.txt";
            std::string bytes = testing_support::readFile(activities);
            size_t end = bytes.find("\r\n");
            for (int line = 1; line < each.line; ++line)
                end = bytes.find("\r\n", end + 2);
            if (each.longer)
                bytes.insert(end, " ");
            else
                bytes.erase(end - 1, 1);
            testing_support::writeFile(activities, bytes);
        };
        import("avetmiss-two-completions.json", each.release, 9, false, edit);
        std::vector<Lines> lineWarnings;
        for (const Lines& lines : warningsOf(errors))
            if (lines.front().rfind("Warning: NAT00120.txt", 0) == 0)
                lineWarnings.push_back(lines);
        EXPECT_EQ(lineWarnings, (std::vector<Lines>{{each.warned}}));
        EXPECT_EQ(enrolmentErrors(), each.refused);
        EXPECT_EQ(rows(CompletedRows), each.enrolments);
        EXPECT_EQ(rows("select [DeliveryMethod].[name], coalesce([DeliveryMethod].[predominant], ''), count(*) from "
                       "[ModuleEnrolment] join [DeliveryMethod] on [DeliveryMethod].[_identity] = "
                       "[ModuleEnrolment].[deliveryMethod] group by [DeliveryMethod].[name], "
                       "[DeliveryMethod].[predominant] order by 1"),
                  each.methods);
        const ImportTally::Kind modules = tally->of("Module Enrolments");
        EXPECT_EQ(modules.notImported, int(each.refused.size()));
    }
}

// Victoria's release 8.0: each activity names its program enrolment, which tells apart two
// enrolments of one commencement; the record's program status completes the enrolment (issued,
// with its parchment), ends it by a withdrawal on its day, or with none (30) leaves it in
// training. A status that ends nothing beside a date completes the enrolment on the date, and the
// status's loss is a warning naming the client, the program and the record; two program
// enrolments of one enrolment date are one enrolment of the database, a warning too.
TEST_P(ImportAvetmissEnrolmentsServer, VictorianProgramStatusesAndProgramEnrolments)
{
    import("avetmiss-completions-vic.json", "8.0", 2);
    const std::string training = itemOf(CHOICE(EnrolmentStatus, training));
    const std::string completed = itemOf(CHOICE(EnrolmentStatus, completedSuccessfully));
    const std::string successfully = itemOf(CHOICE(CompletionType, completed));
    EXPECT_EQ(rows(CompletedRows),
              (Lines{"S1|2024-02-01|1|" + training + "|-|0|E-S1C",
                     "S1|2024-02-01|1|" + completed + "|2024-07-01|" + successfully + "|E-S1",
                     "S1|2024-07-01|1|" + training + "|-|0|E-S1B",
                     "S2|2024-02-01|2|" + itemOf(CHOICE(EnrolmentStatus, cancelled)) + "|2024-05-15|" +
                         itemOf(CHOICE(CompletionType, withdrawnOfficial)) + "|E-S2",
                     "S2|2024-07-01|1|" + completed + "|2024-09-01|" + successfully + "|E-S2B"}));
    EXPECT_EQ(single("select count(*) from [Event] join [Enrolment] on [Enrolment].[_identity] = [Event].[enrolment] "
                     "where [Enrolment].[uuid] = 'E-S1' and [Event].[subject] = 'Certificate'"),
              "1");
    // The files give no activity its enrolment identifier: each module enrolment's own, made at its
    // save, stands in for it.
    std::vector<Lines> warned = warningsOf(errors);
    const auto madeIdentifier = [](const Lines& lines) {
        return lines.size() > 3 && lines[1] == " - Field: Enrolment Identifier" &&
            lines[3].find("Enrolment Identifier (columns 179-228): none read") != std::string::npos;
    };
    EXPECT_EQ(std::count_if(warned.begin(), warned.end(), madeIdentifier), 6);
    warned.erase(std::remove_if(warned.begin(), warned.end(), madeIdentifier), warned.end());
    EXPECT_EQ(warned,
              (std::vector<Lines>{
                  {"Warning: Imported into the client's enrolment in the program of the same "
                   "enrolment date, which the files tell apart: the database keeps one enrolment of "
                   "a student in a course a day",
                   " - Student: S2 Brown, Ann", " - Course: P1 Certificate III in Testing", " - Module: UNITC Unit C",
                   " - File: NAT00120.txt", " - Line: 5", " - Enrolment Date: 10/01/2024"},
                  {"Warning: The program status of the enrolment's program completed record was not "
                   "imported: it is none that ends a program beside a completion date, which "
                   "completes the enrolment",
                   " - Student: S2 Brown, Ann", " - Course: P1 Certificate III in Testing", " - Module: UNITB Unit B",
                   " - File: NAT00120.txt", " - Line: 6", " - Program Enrolment: E-S2B", " - Program Status: '30'",
                   " - Completed: 01/09/2024"}}));
    EXPECT_EQ(enrolmentErrors(), std::vector<Lines>{});
}

// The completion a group takes from the first of its client's completed programs that is its
// program: the year (6.1, 7.0) or date (8.0) completed, and the parchment when the flag is "Y"
// (a lower-case "y" is not); a Victorian "@@@@" year completes nothing; a year or date the checks
// refuse, or a release 8.0 line without its date, is an error and the enrolment keeps no
// completion. A Victorian program completed is the qualification completed, its completion type;
// in release 8.0 its program status decides: completed (10, 20, 25), nested (60), withdrawn by
// the status's withdrawal on the date (40 to 70), nothing without a date, and a status that ends
// nothing beside a date (30) completes the enrolment with a warning.
TEST_P(ImportAvetmissEnrolmentsServer, CompletionsOfTheClientsCompletedPrograms)
{
    struct Case {
        const char* release;
        int system;
        const char* year;
        const char* date;  // "yyyy-mm-dd", empty for none
        const char* issued;
        const char* status;
        // kind|year|date|parchment issued|parchment number|completion type|withdrawal type|cancelled|first error
        const char* expected;
    };
    // Victoria states an enrolment that ends without completing withdrawn, the one type its
    // activities' outcomes tell, where no program status says otherwise.
    const Case cases[] = {
        {"7.0", 9, "2024", "", "Y", "", "2|2024|-|-1|-|-|-|-|"},
        {"7.0", 9, "2024", "", "y", "", "2|2024|-|0|-|-|-|-|"},
        {"7.0", 9, "1850", "", "Y", "",
         "-|-|-|-|-|-|-|-|Warning: A program completed record was not imported: its year "
         "program completed is refused by the checks"},
        // South Australia's line before 8.0 gives its parchment too.
        {"7.0", 4, "2024", "", "Y", "", "2|2024|-|-1|PARCH1|-|-|-|"},
        {"7.0", 4, "2024", "", "N", "", "2|2024|-|0|-|-|-|-|"},
        {"7.0", 2, "@@@@", "", "Y", "", "-|-|-|-|-|-|withdrawnOfficial|-|"},
        {"7.0", 2, "2024", "", "Y", "", "2|2024|-|-1|-|completed|withdrawnOfficial|-|"},
        {"8.0", 9, "", "2024-12-01", "Y", "", "2|-|01/12/2024|-1|PARCH1|-|-|-|"},
        {"8.0", 9, "", "2024-12-01", "N", "", "2|-|01/12/2024|0|-|-|-|-|"},
        {"8.0", 9, "", "", "Y", "",
         "-|-|-|-|-|-|-|-|Warning: A program completed record was not imported: it gives no completion date"},
        {"8.0", 2, "", "2024-12-01", "Y", "10", "2|-|01/12/2024|-1|PARCH1|completed|withdrawnOfficial|-|"},
        {"8.0", 2, "", "2024-12-01", "N", "60", "2|-|01/12/2024|0|-|completedNested|withdrawnOfficial|-|"},
        {"8.0", 2, "", "2024-05-01", "N", "41", "-|-|-|-|-|-|withdrawnApparent|01/05/2024|"},
        {"8.0", 2, "", "1850-05-01", "N", "70",
         "-|-|-|-|-|-|withdrawnOfficial|-|Invalid Qualification Completion Date in the past"},
        {"8.0", 2, "", "", "N", "40", "-|-|-|-|-|-|withdrawnOfficial|-|"},
        {"8.0", 2, "", "2024-05-01", "N", "30",
         "2|-|01/05/2024|0|-|completed|withdrawnOfficial|-|Warning: The program status of the enrolment's program "
         "completed record was not imported: it is none that ends a program beside a completion date, which "
         "completes the enrolment"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.release << " " << each.system << " " << each.year << " " << each.date
                                          << " " << each.issued << " " << each.status);
        com::Retained<ImportAvetmissThread> thread = import("avetmiss-enrolments.json", each.release, each.system);
        com::Contains<AvetmissCollection, AvetmissQualification>::Iterate qualifications(thread->collection());
        AvetmissQualification* completed = qualifications.next();
        ASSERT_NE(completed, nullptr);
        completed->year = com::String(each.year);
        completed->completionDate = stagedenrolment::clockOf(each.date);
        completed->issued = com::String(each.issued);
        completed->enrolmentStatus = com::String(each.status);
        if (each.system == 4) {
            completed->parchmentNumber = com::String("PARCH1");
            completed->parchmentIssued = stagedenrolment::clockOf("2024-12-05");
        }
        errors.adopt(new adt::List<e::Trace>());
        thread->setErrors(errors);
        ImportEnrolment enrolment(thread->options());
        thread->beginEnrolment(enrolment, nullptr, nullptr);
        thread->importCompletion(enrolment, *activitiesOf(*thread)[0]);
        const std::vector<Lines> recorded = importtest::errorLines(errors);
        auto text = [](const odbc::CharT& chars) {
            return chars.isNull() ? std::string("-") : std::string(chars.toString().text());
        };
        auto number = [](const odbc::Integer& value) {
            return value.isNull() ? std::string("-") : std::to_string(value.value());
        };
        auto type = [](const framework::ModelOfChoiceItem* item) {
            return item == nullptr ? std::string("-") : std::string(item->name()->text());
        };
        const bool warned = !recorded.empty() && recorded[0][0].rfind("Warning: ", 0) == 0;
        // A value the checks refuse costs the value alone: the enrolment is imported, and its words
        // say so, the check's line after them.
        const bool valueRefused = warned &&
            recorded[0][0] ==
                "Warning: Imported without a value of its program completed record, which the checks refuse";
        const std::string found = number(enrolment.completionKind) + "|" + text(enrolment.yearCompleted) + "|" +
            stagedenrolment::textOf(enrolment.completionDate) + "|" + number(enrolment.isParchmentIssued) + "|" +
            text(enrolment.parchmentNumber) + "|" + type(enrolment.completionType) + "|" +
            type(enrolment.withdrawalType) + "|" + stagedenrolment::textOf(enrolment.cancellationDate) + "|" +
            (recorded.empty()   ? std::string()
                 : valueRefused ? recorded[0].at(1)
                 : warned       ? recorded[0][0]
                                : recorded[0].at(1));
        EXPECT_EQ(found, each.expected) << ::testing::PrintToString(recorded);
        // The step's next enrolment starts without the types of this one.
        thread->beginEnrolment(enrolment, nullptr, nullptr);
        EXPECT_EQ(enrolment.completionType, nullptr);
        for (const Lines& entry : recorded)
            EXPECT_NE(entry[0], "Unable to import Enrolment") << ::testing::PrintToString(entry);
    }
}

// The parchment number of a program completed (25 characters in the files) is its award's number
// whole: one as long as the award's number (20) is kept as it is; a longer one fails its
// enrolment, naming the award's field and the number, and the other enrolments are imported.
TEST_P(ImportAvetmissEnrolmentsServer, AParchmentNumberIsItsAwardsNumberWholeOrItsEnrolmentFails)
{
    const std::string twenty = "P2345678901234567890";
    const char* const awards =
        "select [Student].[identifier], [Certificate].[number] from [Certificate] join [Event] on [Event].[_identity] "
        "= [Certificate].[_identity] join [Enrolment] on [Enrolment].[_identity] = [Event].[enrolment] join "
        "[Student] on [Student].[_identity] = [Enrolment].[student] order by 1";
    struct Case {
        std::string number;
        Lines awards;
        Lines enrolments;
    };
    const Case cases[] = {
        {twenty, {"S1|" + twenty}, {"S1|P1|-|2", "S2|P1|-|1", "S2|SINGLE0001|-|1"}},
        {twenty + "12345", {}, {"S2|P1|-|1", "S2|SINGLE0001|-|1"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        deleteRowsOf({"Certificate", "Event", "ModuleEnrolment", "Enrolment"});
        const auto edit = [&](const std::string& folder) {
            const std::string completions = folder + "NAT00130.txt";
            std::string bytes = testing_support::readFile(completions);
            const std::string given = "PARCH1" + std::string(19, ' ');
            const size_t at = bytes.find(given);
            ASSERT_NE(at, std::string::npos);
            bytes.replace(at, given.size(), each.number + std::string(25 - each.number.size(), ' '));
            testing_support::writeFile(completions, bytes);
        };
        import("avetmiss-enrolments.json", "8.0", 9, false, edit);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(rows(awards), each.awards);
        EXPECT_EQ(rows(EnrolmentRows), each.enrolments);
        std::vector<Lines> cut;
        for (const Lines& lines : enrolmentErrors())
            if (std::find(lines.begin(), lines.end(), "The value is longer than the field it goes into") != lines.end())
                cut.push_back(lines);
        if (each.awards.empty()) {
            ASSERT_EQ(cut.size(), 1u) << ::testing::PrintToString(importtest::errorLines(errors));
            EXPECT_EQ(cut[0].at(1), " - Student Identifier: S1");
            EXPECT_EQ(Lines(cut[0].end() - 5, cut[0].end()),
                      (Lines{"The value is longer than the field it goes into", " - Table: Certificate",
                             " - Field: number", " - Length: 25, at most 20", " - Value: " + each.number}));
        } else {
            EXPECT_EQ(cut, std::vector<Lines>{});
        }
    }
}

// An enrolment whose activities name no delivery method (recognition of prior learning or a
// credit transfer: 7.0's "90", 8.0's "NNN" with "N") takes a method stating those codes, which a
// report of the enrolment gives back.
TEST_P(ImportAvetmissEnrolmentsServer, AnEnrolmentOfCreditTransfersTakesTheirDeliveryCodes)
{
    for (const char* release : {"7.0", "8.0"}) {
        SCOPED_TRACE(release);
        com::Retained<ImportAvetmissThread> thread = import("avetmiss-enrolments.json", release, 9);
        AvetmissActivity& activity = *activitiesOf(*thread)[0];
        activity.deliveryMode = com::String("90");
        activity.deliveryModeCombination = com::String("NNN");
        activity.predominantDeliveryMode = com::String("N");
        ImportEnrolment enrolment(thread->options());
        thread->beginEnrolment(enrolment, nullptr, nullptr);
        thread->importActivity(enrolment, activity);
        ASSERT_NE(enrolment.first(), nullptr);
        EXPECT_EQ(enrolment.first()->deliveryMethodIdentity, 0u);
        thread->saveEnrolment(enrolment);
        EXPECT_EQ(rows("select [name], [avetmiss7], [predominant] from [DeliveryMethod] where [_identity] = " +
                       std::to_string(enrolment.defaultDeliveryMethodIdentity)),
                  (Lines{"Recognition or credit transfer|90|N"}));
    }
}

ODBC_ON_BOTH_SERVERS(ImportAvetmissEnrolmentsServer);

}  // namespace importavetmissenrolmentsserver
