// The scratch copy of a Tovik file read through mdbtools (python3 stand-ins on the PATH, the test's
// MariaDB server as the copies' server) is gone however the import of the file ends: stopped once
// the copy is made, or failed while the copy is being filled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "Import/AccessFileCopy.h"
#include "Import/ImportOptions.h"
#include "Import/ImportTovikThread.h"
#include "ImportThreadSupport.h"
#include "MdbToolsStandIns.h"
#include "StreamTestSupport.h"
#include "TestDatabase.h"
#include "ViewServerSupport.h"
#include "odbc/odbcDatabase.h"
#include "platform/System.h"

namespace importtovikscratchcopyserver {

using Lines = std::vector<std::string>;
using testsupport::Server;

// A file's Provider and reporting state, and `more` tables.
std::string tovikFile(const std::string& more)
{
    return R"J({"Provider": {"columns": [["iProvider", "int"], ["ident", "varchar (10)"], ["name", "varchar (100)"],
        ["type", "varchar (2)"], ["address1", "varchar (50)"], ["address2", "varchar (50)"], ["address3", "varchar (50)"],
        ["postcode", "varchar (4)"], ["state", "varchar (2)"], ["contact", "varchar (60)"], ["phone", "varchar (20)"],
        ["facsimile", "varchar (20)"], ["email", "varchar (80)"]],
        "rows": [[1, "90001", "Tovik College", "91", "1 Main St", null, "CARLTON", "3053", "02", "Ann", "0398765432",
                  null, "a@b.example"]]},
      "Option": {"columns": [["name", "varchar (64)"], ["value", "varchar (255)"], ["user", "varchar (20)"]],
        "rows": [["Report.To", "Vic", "."]]})J" +
        more + "}";
}

class ImportTovikScratchCopyServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        replaced = mdbstandins::install(folder.native() + "tools", environment);
        // The copies' server as the stand-ins install it, and a stop asked for as the import opens
        // the copy it has just made.
        AccessFileCopy::ScratchServer server = AccessFileCopy::installScratchServer({});
        AccessFileCopy::installScratchServer([this, server](com::Critical* lock, const com::String& database) {
            if (stopAtTheCopy && !database.isEmpty() && running != nullptr)
                running->terminate();
            return server(lock, database);
        });
    }
    void TearDown() override
    {
        AccessFileCopy::installScratchServer(replaced);
        ViewServerTest::TearDown();
    }
    // The entries listed by an import of the file of the JSON text.
    std::vector<Lines> runImport(const std::string& json)
    {
        const std::string file = folder.native() + "Tovik.mdb";
        std::ofstream(file) << json;
        com::AutoreleaseScope scope;
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        com::Retained<ImportTovikThread> thread =
            ImportTovikThread::create(nullptr, nullptr, ImportOptions::create(), errors, {com::String(file.c_str())});
        running = thread.get();
        try {
            thread->run(nullptr);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().cString();
        }
        running = nullptr;
        return importtest::errorLines(errors);
    }
    std::string copiesOnServer()
    {
        const std::string prefix = "vanto\\_import\\_" + std::to_string(platform::system::processId()) + "\\_%";
        return testsupport::runSql(Server::MariaDB, "", "SHOW DATABASES LIKE '" + prefix + "'");
    }
    streamtest::TemporaryFolder folder;
    testing_support::EnvironmentScope environment;
    AccessFileCopy::ScratchServer replaced;
    ImportTovikThread* running = nullptr;
    bool stopAtTheCopy = false;
};

TEST_P(ImportTovikScratchCopyServer, TheCopyIsGoneAfterAStopAndAfterAFailureWhileItIsFilled)
{
    struct Case {
        const char* what;
        bool stop;
        std::string json;
        Lines lines;  // the entry's first lines after the file's
    };
    const Case cases[] = {
        {"a stop", true, tovikFile(""), {"Thread has been terminated!"}},
        // The rows read, the server refuses one as the copy is filled.
        {"a value the server refuses",
         false,
         tovikFile(R"J(, "Trainee": {"columns": [["iTrainee", "int"], ["dob", "datetime"]],
             "rows": [[1, "2001-01-01 00:00:00"], [2, "31/31/2001"]]})J"),
         {"Unable to open Vanto database", "", "Could not read the Tovik table Trainee", " - Row: 2"}},
        // Each would be "?" in the copy, and the two one name.
        {"column names Windows-1252 cannot hold",
         false,
         tovikFile(R"J(, "Trainee": {"columns": [["iTrainee", "int"], ["\u0141\u00f3d\u017a", "int"],
             ["\u015acie\u017cka", "int"]], "rows": [[1, 2, 3]]})J"),
         {"Unable to open Vanto database", "", "Could not read the Tovik table Trainee",
          " - Column: ?\xF3"
          "d?",
          " - Character: U+0141 (not in Windows-1252)"}},
        // The server refuses the table the readers let through: the table is named, the server's
        // text names the column.
        {"two column names the server takes for one",
         false,
         tovikFile(R"J(, "Trainee": {"columns": [["iTrainee", "int"], ["name", "int"], ["NAME", "int"]],
             "rows": [[1, 2, 3]]})J"),
         {"Unable to open Vanto database", "", "Could not read the Tovik table Trainee",
          "Error accessing ODBC database"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        stopAtTheCopy = one.stop;
        const std::vector<Lines> found = runImport(one.json);
        ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
        ASSERT_GE(found[0].size(), 2 + one.lines.size()) << ::testing::PrintToString(found);
        EXPECT_EQ(found[0][0], "Unable to import from Tovik database");
        Lines after(found[0].begin() + 2, found[0].begin() + 2 + one.lines.size());
        // The open's entry names the file again.
        if (after.size() > 1)
            after[1] = one.lines[1];
        EXPECT_EQ(after, one.lines);
        EXPECT_EQ(copiesOnServer(), "");
        EXPECT_TRUE(AccessFileCopy::openCopies().empty());
        EXPECT_EQ(single("select count(*) from [TrainingOrganisation]"), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(MariaDB, ImportTovikScratchCopyServer, ::testing::Values(Server::MariaDB), serverParamName);

}  // namespace importtovikscratchcopyserver
