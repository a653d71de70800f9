// The golden NCVER 8.0 set imported a second time into the database it was imported into, on
// MariaDB and PostgreSQL: merged, it changes no row of any table; not merged, each enrolment found
// again is refused in words naming its student, course and date and the option that merges it,
// and the end page tells the records found again from the new ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AvetmissImportSupport.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportOptions.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"

using namespace avetmissimporttest;

namespace importavetmissagainserver {

namespace fs = std::filesystem;

std::string itemOf(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }

const char* const GoldenSet = VANTO_SOURCE_DIR "/source/AvetmissExport/tests/data/golden-8.0-NCVER";

class ImportAvetmissAgainServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The brand new enrolments belong to.
        other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
        application->brands().add(1, com::String("Main"), false);
        for (const fs::directory_entry& file : fs::directory_iterator(GoldenSet))
            fs::copy_file(file.path(), fs::path(folder.native()) / file.path().filename());
    }
    void TearDown() override
    {
        errors.clear();
        tally.clear();
        ViewServerTest::TearDown();
    }

    // One import of the golden set, merging enrolments or not.
    void import(bool merge)
    {
        errors.adopt(new adt::List<e::Trace>());
        tally = ImportTally::create();
        com::AutoreleaseScope scope;
        com::Retained<ImportAvetmissThread> thread;
        thread.adopt(new ImportAvetmissThread(nullptr, file::Path(folder.native().c_str())));
        thread->setTally(tally);
        ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(3));
        options->avetmissSystem = avetmiss::AvetmissSystem(9);
        options->mergeEnrolments = merge;
        thread->setOptions(options);
        thread->setErrors(errors);
        thread->run(nullptr);
    }

    // Every row of every table of the database, each column, in the order of the identities; aside
    // are the marks every commit writes and the description of the import running, which each run
    // writes as it takes the import lock.
    std::vector<Lines> everyRow()
    {
        const std::string schema = isMariaDB() ? "database()" : "current_schema()";
        std::vector<Lines> all;
        for (const std::string& table :
             rows("select table_name from information_schema.tables where table_schema = " + schema +
                  " and table_type = 'BASE TABLE' and table_name <> 'CommitMark' order by table_name")) {
            Lines taken{table};
            const std::string aside = table == "Setting" ? " where [name] <> 'ImportRunning'" : "";
            for (const std::string& row : rows("select * from [" + table + "]" + aside + " order by 1"))
                taken.push_back(row);
            all.push_back(taken);
        }
        return all;
    }

    com::Retained<adt::List<e::Trace>> errors;
    com::Retained<ImportTally> tally;
    streamtest::TemporaryFolder folder;
};

// Merged into what it made, the set finds every record of its own and changes none: no row of any
// table differs, events included, and the run lists nothing the first run did not.
TEST_P(ImportAvetmissAgainServer, ASetMergedIntoWhatItMadeChangesNoRow)
{
    import(false);
    // Brown's BSBOPS403 has no result and the enrolment was cancelled after four years without
    // activity: it did not start, and is named by the cancellation alone, never as trained.
    EXPECT_EQ(rows("select [Event].[subject], [Event].[date], [Module].[identifier], [ModuleEvent].[type] from "
                   "[ModuleEvent] join [Event] on [Event].[_identity] = [ModuleEvent].[event] join [ModuleEnrolment] "
                   "on [ModuleEnrolment].[_identity] = [ModuleEvent].[moduleEnrolment] join [Module] on "
                   "[Module].[_identity] = [ModuleEnrolment].[module] join [Enrolment] on [Enrolment].[_identity] = "
                   "[Event].[enrolment] join [Student] on [Student].[_identity] = [Enrolment].[student] where "
                   "[Student].[identifier] = 'T1004' order by 2, 1, 3"),
              (Lines{"Training|2019-03-01|BSBOPS402|" + itemOf(CHOICE(ModuleEventType, trained)),
                     "Training Plan|2019-03-01|BSBOPS402|" + itemOf(CHOICE(ModuleEventType, scheduled)),
                     "Training Plan|2019-03-01|BSBOPS403|" + itemOf(CHOICE(ModuleEventType, scheduled)),
                     "Withdrawal|2019-05-15|BSBOPS402|" + itemOf(CHOICE(ModuleEventType, withdrawn)),
                     "Cancelled|2019-12-01|BSBOPS403|" + itemOf(CHOICE(ModuleEventType, withdrawn))}));
    const std::vector<Lines> listed = importtest::errorLines(errors);
    const std::vector<Lines> before = everyRow();
    import(true);
    EXPECT_EQ(importtest::errorLines(errors), listed);
    // Each enrolment and module enrolment merged is counted as found again, none as new.
    for (const char* kind : {"Enrolments", "Module Enrolments", "Students"})
        EXPECT_EQ(tally->of(kind).imported, 0) << kind;
    EXPECT_EQ(tally->of("Enrolments").foundAgain, 3);
    EXPECT_EQ(tally->of("Module Enrolments").foundAgain, 4);
    const std::vector<Lines> after = everyRow();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
}

// Not merged, each enrolment the set finds again is refused in the words of its student, course and
// date, with the option that merges it: no statement, column list, server text or source number of
// none reaches the list.
TEST_P(ImportAvetmissAgainServer, EachEnrolmentFoundAgainIsRefusedInWordsWithTheOptionThatMerges)
{
    import(false);
    import(false);
    const std::vector<Lines> listed = importtest::errorLines(errors);
    std::vector<Lines> refused;
    for (const Lines& lines : listed)
        if (!lines.empty() && lines[0] == "Unable to import Enrolment")
            refused.push_back(lines);
    ASSERT_EQ(refused.size(), 3u) << ::testing::PrintToString(listed);
    for (const Lines& lines : refused)
        for (const std::string& line : lines)
            for (const char* raw :
                 {"insert", "[", "23000", "23505", "Duplicate entry", "duplicate key", "Found by constraint", ": # "})
                EXPECT_EQ(line.find(raw), std::string::npos) << line;
    // The end page tells the records found again from new ones: nothing new, and every enrolment
    // refused.
    Lines summary;
    for (const ImportStepPage::SummaryLine& line : ImportStepPage::summaryLines(*tally, errors))
        summary.push_back((line.heading ? "# " : "") + std::string(line.text.text()));
    EXPECT_EQ(summary,
              (Lines{"# Imported", "Nothing new was imported.", "# Found again (already in the database)",
                     "Training Organisation: 1", "Delivery Locations: 1", "Modules: 4", "Courses: 2", "Students: 2",
                     "# Not imported", "Enrolments: 3", "Module Enrolments: 4",
                     "The import listed 3 errors on the page \"Import Errors\", with the reason of each record "
                     "it did not import: \"Show Errors\" opens it again."}));
    EXPECT_EQ(refused[0],
              (Lines{"Unable to import Enrolment",
                     "An Enrolment with Student \"T1003\", Course \"BSB40120\" and Enrolment Date 01/03/2019 already "
                     "exists",
                     "Same course enrolled more than once on same date", " - Enrolment Date: 01/03/2019",
                     "To bring this enrolment into the one that exists, import again with \"Merge Enrolments\" ticked "
                     "on the page \"Import Options\".",
                     " - Student Identifier: T1003", " - Student Name: Smith, Ann", " - Course Code: BSB40120",
                     " - Course Name: CERTIFICATE IV IN BUSINESS", " - File: NAT00120.txt", " - Line: 1"}));
}

ODBC_ON_BOTH_SERVERS(ImportAvetmissAgainServer);

}  // namespace importavetmissagainserver
