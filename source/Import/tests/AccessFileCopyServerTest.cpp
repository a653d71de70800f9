// An Access file read through mdbtools into a scratch database on a real MariaDB server, with
// small python3 stand-ins of mdb-tables, mdb-schema and mdb-export on the PATH (mdbtools only
// reads, so no real file can be made here). The "file" is a JSON description of its tables that
// the stand-ins print as the real programs do: text and dates quoted, quotes doubled, NULL as an
// unquoted empty field, everything in UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "EnvironmentScope.h"
#include "Import/AccessFileCopy.h"
#include "MdbToolsStandIns.h"
#include "TestDatabase.h"
#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "odbc/odbcDatabase.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

namespace accessfilecopyserver {

using testsupport::Server;
using Lines = std::vector<std::string>;

Lines linesOf(const com::Exception& exception)
{
    Lines lines;
    for (e::Trace* line = exception.trace(); line != nullptr; line = line->next())
        lines.push_back(line->text().cString());
    return lines;
}

// Outlives the commands the pools release at the process's end.
com::Critical& processLock()
{
    static com::Critical* lock = new com::Critical;
    return *lock;
}

class AccessFileCopyServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
            ("access-copy-" + std::to_string(platform::system::processId()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        replaced = mdbstandins::install(folder, environment);
    }
    void TearDown() override
    {
        AccessFileCopy::installScratchServer(replaced);
        std::filesystem::remove_all(folder);
    }
    // The file: a JSON description of its tables.
    file::Path writeFile(const std::string& json)
    {
        std::filesystem::path path = folder / "Tovik.mdb";
        std::ofstream(path) << json;
        return file::Path::fromNative(path.string());
    }
    // The scratch databases of this process on the server.
    Lines copiesOnServer()
    {
        std::string prefix = "vanto_import_" + std::to_string(platform::system::processId()) + "_";
        Lines found;
        std::string text = testsupport::runSql(Server::MariaDB, "", "SHOW DATABASES");
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return found;
    }
    // The file's every table copied: the copy's name, or empty with the failure recorded.
    std::string copied(const file::Path& file, std::function<void()>& discard)
    {
        try {
            com::Retained<odbc::Database> copy = AccessFileCopy::open(&critical, file, "Tovik", {}, discard);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().cString();
            return {};
        }
        Lines copies = copiesOnServer();
        EXPECT_EQ(1u, copies.size());
        return copies.size() == 1 ? copies[0] : std::string();
    }
    std::filesystem::path folder;
    testing_support::EnvironmentScope environment;
    AccessFileCopy::ScratchServer replaced;
    com::Critical& critical = processLock();
};

TEST_F(AccessFileCopyServer, CopyHoldsExactlyThePrintedRowsAndGoesWhenDiscarded)
{
    file::Path file = writeFile(R"J({
      "Trainee": {"columns": [["iTrainee", "int"], ["surname", "varchar (29)"], ["notes", "text"],
                              ["born", "datetime"], ["fee", "float"], ["isActive", "boolean"]],
                  "rows": [[1, "O\"Brien, Ann", "line one\nline two", "1999-02-28 00:00:00", 12.5, 1],
                           [2, "", null, null, null, 0],
                           [512, "Ren\u00e9 \u2019Smith\u2019", "\u20ac5", "2001-12-31 00:00:00", 0, 1]]},
      "Mark": {"columns": [["iMark", "int"], ["name", "varchar (20)"]], "rows": []},
      "Unread": {"columns": [["x", "int"]], "rows": [[1]]}
    })J");
    std::function<void()> discard;
    std::string name;
    try {
        com::Retained<odbc::Database> copy =
            AccessFileCopy::open(&critical, file, "Tovik", {"Trainee", "Mark", "Location"}, discard);
        ASSERT_TRUE(copy);
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().cString();
    }
    Lines copies = copiesOnServer();
    ASSERT_EQ(1u, copies.size());
    name = copies[0];
    // What the server's own client reads back (NULL as "NULL", line feeds escaped, UTF-8).
    EXPECT_EQ(
        "1\tO\"Brien, Ann\tline one\\nline two\t1999-02-28 00:00:00\t12.5\t1\n"
        "2\t\tNULL\tNULL\tNULL\t0\n"
        "512\tRen\xC3\xA9 \xE2\x80\x99Smith\xE2\x80\x99\t\xE2\x82\xAC"
        "5\t2001-12-31 00:00:00\t0\t1\n",
        testsupport::runSql(Server::MariaDB, name,
                            "select iTrainee, surname, notes, born, fee, isActive from Trainee order by iTrainee"));
    EXPECT_EQ("512\n", testsupport::runSql(Server::MariaDB, name, "select max(iTrainee) from Trainee"));
    // Jet's len() for the statements that use it; the table without rows is there, empty.
    EXPECT_EQ("12\t0\n",
              testsupport::runSql(Server::MariaDB, name,
                                  "select len(surname), (select count(*) from Mark) from Trainee "
                                  "where iTrainee = 1"));
    // Only the tables asked for (a table the file lacks is left out).
    EXPECT_EQ("Mark\nTrainee\n", testsupport::runSql(Server::MariaDB, name, "show tables"));
    ASSERT_TRUE(discard);
    discard();
    EXPECT_TRUE(copiesOnServer().empty());
    EXPECT_TRUE(AccessFileCopy::openCopies().empty());
}

TEST_F(AccessFileCopyServer, CopyHasTheIndexesOfTheFile)
{
    // The import looks enrolments up by module and joins on the keys: without the file's indexes
    // each look-up would read the whole table.
    file::Path file = writeFile(R"J({
      "Enrol": {"columns": [["iEnrol", "int"], ["iModule", "int"], ["sCode", "varchar (20)"], ["notes", "text"]],
                "rows": [[1, 7, "BSB", "a"], [2, 7, "BSB", "a"], [3, null, null, null]],
                "indexes": [["PrimaryKey", "primary", ["iEnrol"]], ["iModule", "", ["iModule"]],
                            ["Code", "unique", ["-sCode", "iModule"]], ["Notes", "", ["notes"]]]},
      "Mark": {"columns": [["iMark", "int"]], "rows": []}
    })J");
    std::function<void()> discard;
    const std::string copy = copied(file, discard);
    ASSERT_FALSE(copy.empty());
    // Plain indexes (the copy is only read, and the rows the file calls unique stay in), a long
    // text keyed on its start.
    EXPECT_EQ("Enrol\tvanto_index_1\t1\t1\tiEnrol\tNULL\n"
              "Enrol\tvanto_index_2\t1\t1\tiModule\tNULL\n"
              "Enrol\tvanto_index_3\t1\t1\tsCode\tNULL\n"
              "Enrol\tvanto_index_3\t1\t2\tiModule\tNULL\n"
              "Enrol\tvanto_index_4\t1\t1\tnotes\t255\n",
              testsupport::runSql(Server::MariaDB, "",
                                  "select table_name, index_name, non_unique, seq_in_index, column_name, sub_part "
                                  "from information_schema.statistics where table_schema = '" +
                                      copy + "' order by table_name, index_name, seq_in_index"));
    EXPECT_EQ("3\n", testsupport::runSql(Server::MariaDB, copy, "select count(*) from Enrol"));
    discard();
}

// A Tovik file has more tables than a database keeps connections: making the copy must not take a
// connection a table.
TEST_F(AccessFileCopyServer, FileOfMoreTablesThanConnectionsIsCopiedWhole)
{
    std::string json = "{";
    for (int i = 1; i <= 2 * odbc::Database::QueryLimit; ++i)
        json += (i > 1 ? ", " : "") + ("\"T" + std::to_string(i) + "\": {\"columns\": [[\"iKey\", \"int\"]], ") +
            "\"rows\": [[" + std::to_string(i) + "]], \"indexes\": [[\"PrimaryKey\", \"primary\", [\"iKey\"]]]}";
    file::Path file = writeFile(json + "}");
    std::function<void()> discard;
    // As in the import's thread, the commands live until the scope ends.
    com::AutoreleaseScope scope;
    const std::string copy = copied(file, discard);
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(std::to_string(2 * odbc::Database::QueryLimit) + "\t" + std::to_string(2 * odbc::Database::QueryLimit) +
                  "\n",
              testsupport::runSql(Server::MariaDB, "",
                                  "select count(distinct table_name), count(*) from information_schema.statistics "
                                  "where table_schema = '" +
                                      copy + "'"));
    discard();
}

TEST_F(AccessFileCopyServer, RowThatDoesNotReadFailsTheFileAndLeavesNoCopy)
{
    struct Case {
        const char* what;
        const char* file;
        Lines lines;  // the first lines of the failure
    };
    const Case cases[] = {
        {"a row that does not parse",
         R"J({
           "Mark": {"columns": [["iMark", "int"], ["name", "varchar (20)"]], "rows": [[1, "Pass"]]},
           "Trainee": {"columns": [["iTrainee", "int"], ["surname", "varchar (29)"]],
                       "raw": "iTrainee,surname\n1,\"Smith\"\n2,\"Jones\n"}})J",
         {"Could not read the Tovik table Trainee", " - Row: 2", " - Field: surname"}},
        {"a value the server refuses",
         R"J({
           "Trainee": {"columns": [["iTrainee", "int"], ["born", "datetime"]],
                       "rows": [[1, "2001-01-01 00:00:00"], [2, "31/31/2001"]]}})J",
         {"Could not read the Tovik table Trainee", " - Row: 2"}},
        {"an export column the schema lacks",
         R"J({
           "Trainee": {"columns": [["iTrainee", "int"]], "raw": "iTrainee,extra\n1,2\n"}})J",
         {"Could not read the Tovik table Trainee", " - Row: 0", " - Field: extra"}},
    };
    for (const Case& one : cases) {
        file::Path file = writeFile(one.file);
        std::function<void()> discard;
        try {
            AccessFileCopy::open(&critical, file, "Tovik", {}, discard);
            ADD_FAILURE() << one.what << ": opened";
        } catch (com::Exception& failure) {
            Lines lines = linesOf(failure);
            lines.resize(std::min(lines.size(), one.lines.size()));
            EXPECT_EQ(one.lines, lines) << one.what;
        }
        EXPECT_FALSE(discard) << one.what;
        EXPECT_TRUE(copiesOnServer().empty()) << one.what;
    }
}

TEST_F(AccessFileCopyServer, ProgramsAreStartedWithArgumentVectors)
{
    // A file name a shell would act on reaches the programs as one argument.
    std::filesystem::path odd = folder / "a b;$(touch pwned)'.mdb";
    std::ofstream(odd) << R"J({"Mark": {"columns": [["iMark", "int"]], "rows": [[1]]}})J";
    std::function<void()> discard;
    try {
        com::Retained<odbc::Database> copy =
            AccessFileCopy::open(&critical, file::Path::fromNative(odd.string()), "Tovik", {}, discard);
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().cString();
    }
    discard();
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::ifstream log(folder / "calls.log");
    std::string first;
    std::getline(log, first);
    EXPECT_EQ("mdb-tables -1 " + odd.string(), first);
}

TEST_F(AccessFileCopyServer, LeftOverOfAnEndedProcessIsDroppedAtTheNextCopy)
{
    // A process that has ended: its number names no process any more.
    pid_t ended = platform::startProcess("/bin/true", {}, "");
    platform::waitForProcess(ended);
    const std::string leftOver = "vanto_import_" + std::to_string(ended) + "_1";
    const std::string living = "vanto_import_1_1";  // init's, which never ends
    const std::string ownStale = "vanto_import_" + std::to_string(platform::system::processId()) + "_999999";
    for (const std::string& name : {leftOver, living, ownStale})
        testsupport::runSql(Server::MariaDB, "", "CREATE DATABASE IF NOT EXISTS `" + name + "`");
    file::Path file = writeFile(R"J({"Mark": {"columns": [["iMark", "int"]], "rows": [[1]]}})J");
    std::function<void()> discard;
    try {
        com::Retained<odbc::Database> copy = AccessFileCopy::open(&critical, file, "Tovik", {}, discard);
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().cString();
    }
    std::string all = testsupport::runSql(Server::MariaDB, "", "SHOW DATABASES LIKE 'vanto\\_import\\_%'");
    EXPECT_EQ(std::string::npos, all.find(leftOver + "\n"));
    EXPECT_EQ(std::string::npos, all.find(ownStale + "\n"));
    EXPECT_NE(std::string::npos, all.find(living + "\n"));
    discard();
    testsupport::runSql(Server::MariaDB, "", "DROP DATABASE `" + living + "`");
}

}  // namespace accessfilecopyserver
