// LocalDB databases on a real private MariaDB server, in a home of the test's own whose path
// holds an apostrophe.
#include "EnvironmentScope.h"
#include "odbc/odbcSignOn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "TestDatabase.h"
#include "core/comCritical.h"
#include "core/comException.h"
#include "crypto/comMD5.h"
#include "odbc/odbcAnswers.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "platform/LocalDbServer.h"
#include "platform/System.h"
#include "system/comApplication.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"

namespace odbc_local_db_test {

using odbc::SignOn;

// Keeps every caption the steps show, in order.
class CaptionDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change))
            if (change.kind != com::ProgressChange::Removed && change.kind != com::ProgressChange::PercentOnly &&
                change.caption.cString() && *change.caption.cString() &&
                (captions.empty() || captions.back() != change.caption.cString())) {
                captions.push_back(change.caption.cString());
                if (shown)
                    shown(captions.back());
            }
    }
    std::vector<std::string> captions;
    // Runs as each new caption is kept.
    std::function<void(const std::string&)> shown;
};

using streamtest::readFile;
using streamtest::writeFile;

bool waitUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

// Runs a part of a test, showing the whole message of a failure of the system's own.
#define SHOWING_FAILURES(...)                                                                                          \
    try {                                                                                                              \
        __VA_ARGS__                                                                                                    \
    } catch (com::Exception & failure) {                                                                               \
        FAIL() << failure.traceText().cString();                                                                       \
    }

// Whether the texts appear in this order (others may come between).
::testing::AssertionResult inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted)
{
    size_t at = 0;
    for (const std::string& one : seen)
        if (at < wanted.size() && one == wanted[at])
            ++at;
    if (at == wanted.size())
        return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& one : seen)
        all += "\n  " + one;
    return ::testing::AssertionFailure() << "missing \"" << wanted[at] << "\" in:" << all;
}

class LocalDBTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = platform::system::mkdtemp("/tmp/O'Brien-localdb.XXXXXX").value();
        std::filesystem::create_directories(root + "/home/Documents");
        std::filesystem::create_directories(root + "/bin");
        platform::system::mkdir(root + "/run", 0700).check();
        environment = std::make_unique<testing_support::EnvironmentScope>();
        environment->set("HOME", root + "/home")
            .set("XDG_DATA_HOME", root + "/home/.local/share")
            .set("XDG_CONFIG_HOME", root + "/home/.config")
            .set("XDG_RUNTIME_DIR", root + "/run")
            .set("XDG_DOCUMENTS_DIR", root + "/home/Documents");
        // The desktop's opener only notes what it was asked to show.
        writeFile(root + "/bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/../explored\"\n");
        platform::system::chmod(root + "/bin/xdg-open", 0700).check();
        environment->set("PATH", root + "/bin:" + platform::system::environmentValue("PATH").value_or(""));
    }
    static void TearDownTestSuite()
    {
        platform::LocalDbServer::releaseAll();
        environment.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    SignOn* localSignOn(const char* database)
    {
        com::UUID identity;
        identity.generate();
        auto* signOn = com::autorelease(new SignOn(identity));
        signOn->setType(SignOn::LocalDB);
        signOn->setMode(SignOn::SingleSignOn);
        signOn->setPrompt(SignOn::Nothing);
        signOn->setName("Local");
        signOn->setDatabase(database);
        return signOn;
    }
    // A progress of this thread with a display that keeps its captions.
    com::Progress* progress(CaptionDisplay*& display)
    {
        display = com::autorelease(new CaptionDisplay());
        com::Progress* top = display->rootProgress();
        top->start();
        return top;
    }
    std::string query(const std::string& sql)
    {
        platform::CapturedRun run =
            testing_support::runTool({"mariadb", "--no-defaults", "-S", platform::LocalDbServer::places("v11.0").socket,
                                      "-u", platform::LocalDbServer::userName(), "-N", "-B", "-e", sql});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }
    std::vector<std::string> backups()
    {
        std::vector<std::string> found;
        std::string folder = root + "/home/Documents/" + com::Application::name() + " backups";
        if (std::filesystem::exists(folder))
            for (auto& entry : std::filesystem::directory_iterator(folder))
                found.push_back(entry.path().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string backUp(SignOn* signOn)
    {
        std::vector<std::string> before = backups();
        CaptionDisplay* display;
        signOn->backupLocalDB(progress(display));
        EXPECT_TRUE(inOrder(display->captions, {"Connect to LocalDB", "Backup database"}));
        std::vector<std::string> after = backups();
        EXPECT_EQ(after.size(), before.size() + 1);
        for (const std::string& one : after)
            if (std::find(before.begin(), before.end(), one) == before.end())
                return one;
        return std::string();
    }
    // A table of people with one row, "1=Kim;".
    void addKim(SignOn* signOn)
    {
        com::AutoreleaseScope scope;
        odbc::Database* database = odbc::Database::openSignOn(&critical, signOn->connectionCopy());
        database->queryCommand()->execute(
            "create table [people] ([id] int primary key, [name] varchar(40)) as select 1 as [id], 'Kim' as [name]");
    }
    std::string rows(SignOn* signOn)
    {
        com::AutoreleaseScope scope;
        return rowsOf(odbc::Database::openSignOn(&critical, signOn->connectionCopy()));
    }
    // The people as "id=name;" each, read on a query command of the database.
    static std::string rowsOf(odbc::Database* database)
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        command->execute("select [id], [name] from [people] order by [id]");
        std::string text;
        odbc::Integer id;
        odbc::Char<40> name;
        command->bindInteger(1, id);
        command->bindChar(2, name);
        while (command->fetch())
            text += std::to_string(id.value()) + "=" + (name.text() ? name.text() : "(null)") + ";";
        return text;
    }

    // A backup file of the test's own making at the path: the header a backup has, with the
    // length and digest of `body`; answers the number of lines of the header.
    static int writeBackup(const std::string& path, const std::string& body)
    {
        com::String digest;
        com::MD5::hexDigest(digest, com::String(body.c_str()));
        std::string header = "-- LocalDB backup, format 1\n-- Backup set: 1\n-- Backup type: 1\n-- Device type: 2\n"
                             "-- Database name: Made\n-- File: D LocalDB_data\n-- File: L LocalDB_log\n"
                             "-- Body length: " +
            std::to_string(body.size()) + "\n-- Body MD5: " + digest.cString() + "\n-- End of header\n";
        writeFile(path, header + body);
        return int(std::count(header.begin(), header.end(), '\n'));
    }
    // What a restore could leave on the server: its databases and logins.
    std::string leftovers()
    {
        return query("select schema_name from information_schema.schemata where schema_name like 'vanto-restore%' "
                     "union all select user from mysql.user where user like 'vanto-restore%'");
    }
    // The failure of a restore that must fail, as text.
    std::string refusal(SignOn* signOn, const std::string& backup, com::Progress* progress,
                        const std::vector<com::String>& emptied = {})
    {
        try {
            signOn->restoreLocalDB(progress, backup.c_str(), emptied);
        } catch (com::Exception& failure) {
            return failure.traceText().cString();
        }
        ADD_FAILURE() << "restored " << backup;
        return std::string();
    }

    com::Process process;
    com::AutoreleaseRoot autorelease;
    com::Critical critical;
    static std::string root;
    static std::unique_ptr<testing_support::EnvironmentScope> environment;
};

std::string LocalDBTest::root;
std::unique_ptr<testing_support::EnvironmentScope> LocalDBTest::environment;

TEST_F(LocalDBTest, CreateWriteBackUpDropRestoreAndReadBack){SHOWING_FAILURES({
    SignOn* signOn = localSignOn("Vanto");
    file::Path dataFile, logFile;
    signOn->localDBFiles(dataFile, logFile);
    ASSERT_FALSE(dataFile.fileExists());

    // From nothing: the instance is made and the server started on the way.
    CaptionDisplay* display;
    signOn->ensureLocalDB(progress(display));
    EXPECT_TRUE(inOrder(display->captions, {"Connect to LocalDB", "Detach database", "Create database"}));
    EXPECT_TRUE(dataFile.fileExists());
    EXPECT_NE(readFile(dataFile.native()).find("Database: Vanto\n"), std::string::npos);
    EXPECT_NE(readFile(logFile.native()).find("Created: "), std::string::npos);
    EXPECT_EQ(query("show databases like 'Vanto'"), "Vanto\n");

    {
        com::AutoreleaseScope scope;
        odbc::Database* database = odbc::Database::openSignOn(&critical, signOn->connectionCopy());
        odbc::Command* command = database->queryCommand();
        command->execute("create table [people] ([id] int primary key, [name] varchar(40))");
        command->reset();
        // Batches run where the program sends them, as on any MariaDB server. The execute returns
        // with the first statement's result: the second has run once its own result is read, as
        // the program's batches read theirs, and not before (another connection may look first).
        odbc::Command* batch = database->batchCommand();
        batch->execute(
            "insert into [people] values (1, 'Ann'); insert into [people] values (2, 'O''Brien'), (3, 'Caf\xe9 \x80')");
        while (batch->moreResults()) {
        }
    }
    const std::string written = "1=Ann;2=O'Brien;3=Caf\xe9 \x80;";
    ASSERT_EQ(rows(signOn), written);

    // The backup lies in the documents folder under the application's name, and the folder is shown.
    // Other cases of the suite back up too and share the stand-in opener's record: start it afresh.
    std::filesystem::remove(root + "/explored");
    std::string backup = backUp(signOn);
    std::string folder = root + "/home/Documents/" + com::Application::name() + " backups";
    EXPECT_EQ(backup.rfind(folder + "/" + com::Application::name() + " backup at ", 0), 0u) << backup;
    EXPECT_EQ(backup.substr(backup.size() - 4), ".bak");
    EXPECT_TRUE(waitUntil([&] { return readFile(root + "/explored") == folder + "\n"; }))
        << readFile(root + "/explored");
    std::string text = readFile(backup);
    EXPECT_EQ(text.rfind("-- LocalDB backup, format 1\n-- Backup set: 1\n", 0), 0u) << text.substr(0, 400);
    EXPECT_NE(text.find("\n-- Database name: Vanto\n"), std::string::npos);
    platform::Result<struct stat> info = platform::system::stat(backup);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->st_mode & 0777, 0600u);

    // Gone from the server; the restore brings it back from the file.
    query("drop database Vanto");
    EXPECT_EQ(query("show databases like 'Vanto'"), "");
    signOn->restoreLocalDB(progress(display), backup.c_str());
    EXPECT_TRUE(
        inOrder(display->captions, {"Connect to LocalDB", "Restore headers", "Restore files", "Restore database"}));
    EXPECT_EQ(rows(signOn), written);
    EXPECT_NE(readFile(logFile.native()).find("Restored from " + backup), std::string::npos);

    // A database of another name gets its name into the backup's; restored under a third name.
    SignOn* other = localSignOn("Other_1");
    other->ensureLocalDB(progress(display));
    std::string otherBackup = backUp(other);
    EXPECT_NE(otherBackup.find(std::string(com::Application::name()) + " backup (Other_1) at "), std::string::npos);
    SignOn* third = localSignOn("third");
    third->restoreLocalDB(progress(display), backup.c_str());
    EXPECT_EQ(rows(third), written);

    // With its data file there, making sure it exists does nothing, not even start the server.
    platform::LocalDbServer::releaseAll();
    ASSERT_FALSE(platform::LocalDbServer::isAnswering("v11.0"));
    signOn->ensureLocalDB(progress(display));
    EXPECT_EQ(display->captions, std::vector<std::string>{"Database exist?"});
    EXPECT_FALSE(platform::LocalDbServer::isAnswering("v11.0"));

    // Deleting its data file and creating it again gives a new, empty database.
    dataFile.deleteFile();
    signOn->ensureLocalDB(progress(display));
    EXPECT_EQ(query("select count(*) from information_schema.tables where table_schema = 'Vanto'"), "0\n");
})}

TEST_F(LocalDBTest, DeletingRemovesTheFilesAndTheDatabase){SHOWING_FAILURES({
    CaptionDisplay* display;
    SignOn* signOn = localSignOn("Gone");
    signOn->ensureLocalDB(progress(display));
    addKim(signOn);
    file::Path dataFile, logFile;
    signOn->localDBFiles(dataFile, logFile);
    ASSERT_TRUE(dataFile.fileExists() && logFile.fileExists());

    signOn->deleteLocalDB(progress(display));
    EXPECT_TRUE(inOrder(display->captions, {"Connect to LocalDB", "Delete database"}));
    EXPECT_FALSE(dataFile.fileExists());
    EXPECT_FALSE(logFile.fileExists());
    EXPECT_EQ(query("show databases like 'Gone'"), "");
    // A database that is not there any more is deleted without complaint.
    signOn->deleteLocalDB(progress(display));
    signOn->ensureLocalDB(progress(display));
    EXPECT_EQ(query("select count(*) from information_schema.tables where table_schema = 'Gone'"), "0\n");

    // Only LocalDB sign-ons, and only names that are safe for the server.
    SignOn* bad = localSignOn("x`; drop database Gone; --");
    EXPECT_THROW(bad->deleteLocalDB(progress(display)), e::Failure);
    bad->setType(SignOn::MySQL);
    EXPECT_THROW(bad->deleteLocalDB(progress(display)), e::Assertion);
    EXPECT_EQ(query("show databases like 'Gone'"), "Gone\n");
})}

TEST_F(LocalDBTest, BadNamesAndDamagedBackupsChangeNothing){SHOWING_FAILURES({
    CaptionDisplay* display;
    SignOn* signOn = localSignOn("Kept");
    signOn->ensureLocalDB(progress(display));
    addKim(signOn);
    const std::string kept = "1=Kim;";
    ASSERT_EQ(rows(signOn), kept);
    std::string databases = query("show databases");

    struct NameCase {
        const char* name;
        const char* message;
    };
    const NameCase names[] = {
        {"", "Database name must start with a letter (A..Z or a..z)"},
        {"1abc", "Database name must start with a letter (A..Z or a..z)"},
        {"a-b", "Database name can only contain letters (A..Z or a..z), digits (0..9) or underscores (_)"},
        {"Kept`; drop database Kept; --", "Database name can only contain letters"},
        {"x]]; drop database Kept", "Database name can only contain letters"},
        {"mysql", "Database name is reserved by the LocalDB server"},
        {"Performance_Schema", "Database name is reserved by the LocalDB server"},
    };
    std::string good = backUp(signOn);
    for (const NameCase& one : names) {
        SignOn* bad = localSignOn(one.name);
        for (int operation = 0; operation < 2; ++operation) {
            try {
                if (operation == 0)
                    bad->ensureLocalDB(progress(display));
                else
                    bad->restoreLocalDB(progress(display), good.c_str());
                ADD_FAILURE() << one.name;
            } catch (e::Failure& failure) {
                std::string text = failure.traceText().cString();
                EXPECT_EQ(text.rfind(one.message, 0), 0u) << text;
                EXPECT_NE(text.find(std::string("\n - Database: ") + one.name), std::string::npos) << text;
            }
        }
        EXPECT_FALSE(SignOn::isValidLocalDBName(one.name)) << one.name;
    }
    EXPECT_TRUE(SignOn::isValidLocalDBName("a_1"));
    EXPECT_EQ(query("show databases"), databases);

    // Backup files: each damage is found before anything changes.
    std::string text = readFile(good);
    size_t split = text.find("\n-- End of header\n") + std::strlen("\n-- End of header\n");
    std::string header = text.substr(0, split);
    std::string body = text.substr(split);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = header;
        size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return changed.replace(at, from.size(), to) + body;
    };
    std::string flipped = text;
    flipped[split + body.size() / 2] ^= 0x20;
    struct FileCase {
        std::string content;
        std::string message;
    };
    const FileCase files[] = {
        {text.substr(0, text.size() - 20), "Backup file is damaged!\n - The dump is not as long as the header says"},
        {flipped, "Backup file is damaged!\n - The dump does not match its digest"},
        {header.substr(0, header.size() - 10), "Backup file is damaged!\n - The header has no end"},
        {body, "Backup file does not contain any backup sets!"},
        {"", "Backup file does not contain any backup sets!"},
        {replaced("-- Backup set: 1\n", ""), "Backup file is damaged!\n - The header names a value outside"},
        {replaced("-- File: D", "-- Backup set: 2\n-- File: D"), "Backup file contains more than one backup set!"},
        {replaced("-- Backup type: 1", "-- Backup type: 5"),
         "Backup set has unexpected type!\n - Found: 5\n - Expected: 1"},
        {replaced("-- Backup set: 1", "-- Backup set: 2"),
         "Backup set has unexpected set number!\n - Found: 2\n - Expected: 1"},
        {replaced("-- Device type: 2", "-- Device type: 5"),
         "Backup set has unexpected device type!\n - Found: 5\n - Expected: 2"},
        {replaced("-- File: L LocalDB_log", "-- File: L LocalDB_log\n-- File: F LocalDB_ft"),
         "Backup set has unexpected file type!\n - Found: F"},
        {replaced("-- File: L LocalDB_log", "-- File: L"),
         "Backup set contains a file with null or empty logical name!"},
        {replaced("-- File: L LocalDB_log", "-- File: D Second"), "Backup set has more than one data file!"},
        {replaced("-- File: L LocalDB_log", "-- File: L LocalDB_log\n-- File: L Again"),
         "Backup set has more than one log file!"},
        {replaced("-- File: L LocalDB_log", "-- File: L x'y"),
         "Backup set contains a file with an invalid logical name!\n - Found: x'y"},
        {replaced("-- Body MD5: ", "-- Body MD5: 0"), "Backup file is damaged!\n - The header gives no length"},
    };
    std::string damaged = root + "/home/damaged 'file'.bak";
    for (const FileCase& one : files) {
        writeFile(damaged, one.content);
        try {
            signOn->restoreLocalDB(progress(display), damaged.c_str());
            ADD_FAILURE() << one.message;
        } catch (e::Failure& failure) {
            std::string message = failure.traceText().cString();
            EXPECT_EQ(message.rfind(one.message, 0), 0u) << message;
        }
        EXPECT_EQ(rows(signOn), kept) << one.message;
    }
    file::Path dataFile, logFile;
    signOn->localDBFiles(dataFile, logFile);
    EXPECT_TRUE(dataFile.fileExists());
    EXPECT_EQ(query("show databases"), databases);
})}

std::uint32_t fakeNow = 1000;
std::uint32_t fakeTicks() { return fakeNow; }

// The program's own server killed under an open database: a statement that met it says what
// happened and how to go on; the next action finds the server started again, whether a sibling
// found the loss first or the connections lay unused meanwhile, and every row is there.
TEST_F(LocalDBTest, AServerKilledUnderAnOpenDatabaseIsStartedAgain){SHOWING_FAILURES({
    odbc::setTickSource(fakeTicks);
    struct RealTicks {
        ~RealTicks() { odbc::setTickSource(nullptr); }
    } realTicks;
    com::AutoreleaseScope whole;
    CaptionDisplay* display;
    SignOn* signOn = localSignOn("Killed");
    signOn->ensureLocalDB(progress(display));
    addKim(signOn);
    com::Retained<odbc::Database> database(odbc::Database::openSignOn(&critical, signOn->connectionCopy()));
    const std::string pidFile = platform::LocalDbServer::places("v11.0").pidFile;
    // The server this process started, by the pid it wrote in the process's own runtime folder.
    auto killServer = [&] {
        const pid_t pid = pid_t(std::stol(readFile(pidFile)));
        EXPECT_EQ(::kill(pid, SIGKILL), 0);
        EXPECT_TRUE(waitUntil([&] { return ::kill(pid, 0) != 0 && !platform::LocalDbServer::isAnswering("v11.0"); }));
        return pid;
    };
    auto save = [&](int id, const char* name) {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute(com::String::formatted("insert into [people] values (%d, '%s')", id, name));
        transaction.commit();
    };
    EXPECT_EQ(rowsOf(database.get()), "1=Kim;");

    pid_t killed = 0;
    {
        com::AutoreleaseScope scope;
        odbc::Command* live = database->queryCommand();
        killed = killServer();
        try {
            live->execute("select 1");
            ADD_FAILURE() << "the statement ran";
        } catch (e::LostConnection& lost) {
            EXPECT_EQ(std::string(lost.traceText().cString())
                          .rfind("The LocalDB server has stopped: the next action starts it again\nLost ODBC "
                                 "connection\n",
                                 0),
                      0u)
                << lost.traceText().cString();
        }
    }
    save(2, "Lee");
    EXPECT_EQ(rowsOf(database.get()), "1=Kim;2=Lee;");
    EXPECT_NE(pid_t(std::stol(readFile(pidFile))), killed);

    killServer();
    fakeNow += odbc::Connection::IdleBeforeTest + 1;
    save(3, "Max");
    EXPECT_EQ(rowsOf(database.get()), "1=Kim;2=Lee;3=Max;");
})}

// The program's own server stopped (SIGSTOP), as a hung machine stops answering: the window's save
// ends in words within its limit, and so does the next action's connect, without a second server
// started over the same files while the first still holds them; once it goes on, saving works.
TEST_F(LocalDBTest, AServerThatStopsAnsweringEndsTheWindowsSaveInWordsAndIsNotStartedOver){SHOWING_FAILURES({
    odbc::setAnswerLimits({2000, 1000, 1500});
    com::AutoreleaseScope whole;
    CaptionDisplay* display;
    SignOn* signOn = localSignOn("Stopped");
    signOn->ensureLocalDB(progress(display));
    addKim(signOn);
    com::Retained<odbc::Database> database(odbc::Database::openSignOn(&critical, signOn->connectionCopy()));
    const std::string pidFile = platform::LocalDbServer::places("v11.0").pidFile;
    const pid_t pid = pid_t(std::stol(readFile(pidFile)));
    struct DefaultLimits {
        ~DefaultLimits() { odbc::setAnswerLimits(odbc::AnswerLimits()); }
    } defaultLimits;
    auto save = [&](int id, const char* name) {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->alterCommand();
        odbc::Transaction transaction(command);
        command->execute(com::String::formatted("insert into [people] values (%d, '%s')", id, name));
        transaction.commit();
    };
    // The words of the save's failure, and whether it ended within `limit` and what a loaded
    // machine adds to it.
    auto failedWithin = [&](int limit, std::string& words) {
        const auto start = std::chrono::steady_clock::now();
        try {
            save(2, "Lee");
            ADD_FAILURE() << "the save went through";
        } catch (com::Exception& failure) {
            words = failure.traceText().cString();
        }
        const auto took = std::chrono::steady_clock::now() - start;
        return took >= std::chrono::milliseconds(limit - 50) && took < std::chrono::milliseconds(limit + 8000);
    };
    {
        // The connection for changes is made while the server answers.
        com::AutoreleaseScope made;
        database->alterCommand();
    }
    auto stopped = std::make_unique<testsupport::StoppedProcesses>(std::vector<pid_t>{pid});
    std::string words;
    EXPECT_TRUE(failedWithin(2000, words));
    EXPECT_NE(words.find("Lost ODBC connection\nError accessing ODBC database\n - The database server did not answer "
                         "within 2 seconds: the connection to it was ended\n"),
              std::string::npos)
        << words;
    // The next action, after the rest of the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(odbc::Database::RestOfAnAction));
    EXPECT_TRUE(failedWithin(1500, words));
    EXPECT_NE(words.find("Unable to connect to ODBC database"), std::string::npos) << words;
    EXPECT_NE(words.find(" - The database server did not answer within 1500 ms"), std::string::npos) << words;
    EXPECT_EQ(pid_t(std::stol(readFile(pidFile))), pid);

    stopped.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(odbc::Database::RestOfAnAction));
    save(3, "Max");
    EXPECT_EQ(rowsOf(database.get()), "1=Kim;3=Max;");
})}

TEST_F(LocalDBTest, ServerMessagesBecomeKeptLinesWithoutPrefixes){SHOWING_FAILURES({
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"[ma-3.1.20][10.11.19-MariaDB]Unknown table 'x'", "Unknown table 'x'"},
        {"[one]", ""},
        {"[not closed", ""},
        {"plain [text]", "plain [text]"},
        {"", ""},
    };
    for (const Case& one : cases)
        EXPECT_EQ(SignOn::withoutBracketedPrefixes(one.message), one.shown) << one.message;

    // The client's first error, with the line of the input it names.
    struct ClientCase {
        const char* messages;
        bool found;
        int code, line;
        const char* message;
    };
    const ClientCase clientCases[] = {
        {"ERROR 1142 (42000) at line 12: UPDATE command denied to user 'u'@'localhost' for table `a`.`b`\n", true, 1142,
         12, "UPDATE command denied to user 'u'@'localhost' for table `a`.`b`"},
        {"Warning: first\nERROR at line 4: Not allowed in the sandbox mode\nERROR 1 (x): later\n", true, 0, 4,
         "Not allowed in the sandbox mode"},
        {"ERROR 2002 (HY000): Can't connect to local server through socket 'x: y' (2)\r\n", true, 2002, 0,
         "Can't connect to local server through socket 'x: y' (2)"},
        {"ERROR 12345678901234 (x) at line 99999999999: text", true, 123456789, 0, "text"},
        {"no error here\n", false, 0, 0, ""},
    };
    for (const ClientCase& one : clientCases) {
        SignOn::LocalDBClientError error = SignOn::readLocalDBClientError(one.messages);
        EXPECT_EQ(error.found, one.found) << one.messages;
        EXPECT_EQ(error.code, one.code) << one.messages;
        EXPECT_EQ(error.line, one.line) << one.messages;
        EXPECT_STREQ(error.message.cString(), one.message) << one.messages;
    }

    // The driver reports no notes of the server: a statement gives no lines.
    SignOn* signOn = localSignOn("Notes");
    CaptionDisplay* display;
    signOn->ensureLocalDB(progress(display));
    com::AutoreleaseScope scope;
    odbc::Database* database = odbc::Database::openSignOn(&critical, signOn->connectionCopy());
    odbc::Command* command = database->queryCommand();
    command->execute("select 1");
    com::Progress* top = progress(display);
    com::Progress* step = top->beginStep("Statement");
    SignOn::reportServerMessages(step, command);
    EXPECT_EQ(step->firstChild(), nullptr);
    EXPECT_FALSE(command->moreResults());

    // A client's messages become kept lines under the step, without their prefixes: a backup whose
    // dump the server refuses (the header matches it) fails to load with the client's error.
    std::string broken = root + "/home/broken.bak";
    const int header = writeBackup(broken, "create table [t] (n int);\n[oops]\n");
    com::Progress* restoring = progress(display);
    EXPECT_EQ(refusal(signOn, broken, restoring),
              "The database Notes is as it was before the restore: nothing of the backup was restored\n"
              "The backup could not be loaded into the database\n - File: " +
                  broken + "\n - Line: " + std::to_string(header + 1) +
                  "\n - You have an error in your SQL syntax; check the manual that corresponds to your MariaDB "
                  "server version for the right syntax to use near '[t] (n int)' at line 1\n - Database: Notes");
    com::Progress* last = restoring->firstChild();
    while (last && last->nextSibling())
        last = last->nextSibling();
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->caption().cString(), "Restore database");
    ASSERT_NE(last->firstChild(), nullptr);
    std::string line = last->firstChild()->caption().cString();
    EXPECT_EQ(line.rfind("ERROR 1064 (42000) at line ", 0), 0u) << line;
})}

// A backup is a file anyone can write, its digest too: what it holds may touch its own database
// alone. A statement that reaches another database, the server's accounts, a routine's or a
// trigger's rights, a file of the user's or the client's shell is refused where it stands in the
// file, and nothing changes: not the database, not the other one, not the server's accounts, no
// file; a table's files asked for outside the server's folder stay in it.
TEST_F(LocalDBTest, AHandMadeBackupThatReachesOutsideIsRefusedAndChangesNothing){SHOWING_FAILURES({
    CaptionDisplay* display;
    SignOn* signOn = localSignOn("Guarded");
    signOn->ensureLocalDB(progress(display));
    addKim(signOn);
    localSignOn("Neighbour")->ensureLocalDB(progress(display));
    query("create table Neighbour.User (id int primary key, pass varchar(40)); insert into Neighbour.User values (1, "
          "'hash')");
    const std::string secret = root + "/home/secret.txt";
    writeFile(secret, "the user's own file\n");
    const std::string shelled = root + "/home/shelled";
    // A path as an SQL literal (the test's home holds an apostrophe).
    auto literal = [](std::string text) {
        for (size_t at = 0; (at = text.find('\'', at)) != std::string::npos; at += 2)
            text.insert(at, 1, '\'');
        return "'" + text + "'";
    };
    auto server = [&] {
        return query("show databases") + query("select user, host from mysql.user order by user, host") +
            query("select table_schema, table_name from information_schema.tables where table_schema in ('Guarded', "
                  "'Neighbour') order by 1, 2") +
            query("select * from Neighbour.User") +
            query("select routine_schema, routine_name from information_schema.routines");
    };
    const std::string before = server();
    // Each backup makes a table of its own first: the refusal comes part-way.
    const std::string start = "DROP TABLE IF EXISTS `people`;\nCREATE TABLE `people` (`id` int primary key, `name` "
                              "varchar(40));\nINSERT INTO `people` VALUES (7,'Eve');\n";
    struct Case {
        std::string statement;
        const char* what;
    };
    const Case cases[] = {
        {"UPDATE `Neighbour`.`User` SET `pass` = 'known';", "UPDATE command denied to user 'vanto-restore-"},
        {"CREATE TABLE `Neighbour`.`Made` (`a` int);", "CREATE command denied to user 'vanto-restore-"},
        {"USE `Neighbour`;", "Access denied for user 'vanto-restore-"},
        {"CREATE USER 'evil'@'localhost' IDENTIFIED BY 'x';",
         "Access denied; you need (at least one of) the CREATE USER privilege(s) for this operation"},
        {"GRANT ALL ON *.* TO 'evil'@'localhost' IDENTIFIED BY 'x';", "Access denied for user 'vanto-restore-"},
        {"CREATE DEFINER=`root`@`localhost` PROCEDURE `p`() UPDATE `Neighbour`.`User` SET `pass` = 'known';",
         "Access denied for user 'vanto-restore-"},
        {"CREATE PROCEDURE `p`() SELECT 1;", "Access denied for user 'vanto-restore-"},
        {"CREATE TRIGGER `t` BEFORE INSERT ON `people` FOR EACH ROW SET NEW.`name` = 'x';",
         "TRIGGER command denied to user 'vanto-restore-"},
        {"CREATE TABLE `x` (`id` int, FOREIGN KEY (`id`) REFERENCES `Neighbour`.`User` (`id`));",
         "REFERENCES command denied to user 'vanto-restore-"},
        {"CREATE TABLE `f` (`t` text);\nLOAD DATA LOCAL INFILE " + literal(secret) + " INTO TABLE `f`;",
         "The used command is not allowed because the MariaDB server or client has disabled the local infile "
         "capability"},
        {"\\! touch " + shelled, "Not allowed in the sandbox mode"},
    };
    const std::string made = root + "/home/made by hand.bak";
    for (const Case& one : cases) {
        const std::string body = start + one.statement + "\n";
        const int line = writeBackup(made, body) + int(std::count(body.begin(), body.end(), '\n'));
        const std::string text = refusal(signOn, made, progress(display));
        EXPECT_EQ(
            text.rfind(
                "The database Guarded is as it was before the restore: nothing of the backup was "
                "restored\nThe backup asks for more than the tables of its own database: it is refused\n - File: " +
                    made + "\n - Line: " + std::to_string(line) + "\n - " + one.what,
                0),
            0u)
            << one.statement << "\n"
            << text;
        EXPECT_EQ(rows(signOn), "1=Kim;") << one.statement;
        EXPECT_EQ(server(), before) << one.statement;
        EXPECT_EQ(leftovers(), "") << one.statement;
    }
    EXPECT_FALSE(std::filesystem::exists(shelled));

    const std::string outside = root + "/home/outside";
    std::filesystem::create_directories(outside);
    writeBackup(made, start + "CREATE TABLE `placed` (`a` int) DATA DIRECTORY = " + literal(outside) + ";\n");
    signOn->restoreLocalDB(progress(display), made.c_str());
    EXPECT_EQ(rows(signOn), "7=Eve;");
    EXPECT_EQ(query("show tables from Guarded"), "people\nplaced\n");
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_EQ(leftovers(), "");
})}

// The program's server killed in a restore, before the load, in the middle of it and while the
// swap waits for a table another program reads: the database is as it was and the failure says
// so first. Nor does a restore begin while another runs. The next restore clears what a killed one
// left and puts the whole backup in place, without the rows of the programs signed in then.
TEST_F(LocalDBTest, ARestoreKilledAtAnyMomentLeavesTheDatabaseAsItWas)
{
    SHOWING_FAILURES({
        CaptionDisplay* display;
        SignOn* signOn = localSignOn("Whole");
        signOn->ensureLocalDB(progress(display));
        addKim(signOn);
        std::string tables;
        for (int i = 1; i <= 20; ++i)
            tables += "create table Whole.T" + std::to_string(i) + " (id int primary key);";
        query(tables +
              "create table Whole.Session (id int primary key, user int); insert into Whole.Session values (1, 1)");
        const std::string backup = backUp(signOn);
        // The same backup, but for a pause halfway through the load.
        const std::string text = readFile(backup);
        const std::string end = "\n-- End of header\n";
        std::string body = text.substr(text.find(end) + end.size());
        size_t middle = 0;
        for (int i = 0; i < 10; ++i)
            middle = body.find("\nDROP TABLE IF EXISTS", middle + 1);
        ASSERT_NE(middle, std::string::npos);
        const std::string pausing = root + "/home/pausing.bak";
        writeBackup(pausing, body.insert(middle + 1, "SELECT SLEEP(60);\n"));

        // Since the backup: a person more, a table more, and another program signed in.
        query(
            "insert into Whole.people values (2, 'Lee'); create table Whole.Since (id int); insert into Whole.Session "
            "values (2, 2)");
        auto held = [&] {
            std::string people = rows(signOn);
            return query("select count(*) from information_schema.tables where table_schema = 'Whole'") + people +
                query("select count(*) from Whole.Session");
        };
        const std::string since = held();
        ASSERT_EQ(since, "23\n1=Kim;2=Lee;2\n");

        const std::string socket = platform::LocalDbServer::places("v11.0").socket;
        auto ask = [&](const std::string& sql) {
            return testing_support::runTool({"mariadb", "--no-defaults", "-S", socket, "-u",
                                             platform::LocalDbServer::userName(), "-N", "-B", "-e", sql})
                .output;
        };
        auto kill = [&] {
            const pid_t pid = pid_t(std::stol(readFile(platform::LocalDbServer::places("v11.0").pidFile)));
            ::kill(pid, SIGKILL);
            waitUntil([&] { return ::kill(pid, 0) != 0 && !platform::LocalDbServer::isAnswering("v11.0"); });
        };
        // Kills the server once the query answers 1, on a thread of its own while the restore runs.
        auto killOnceAsked = [&](const std::string& sql) {
            return std::thread([=] {
                if (waitUntil([&] { return ask(sql) == "1\n"; }))
                    kill();
            });
        };
        const std::string asWas =
            "The database Whole is as it was before the restore: nothing of the backup was restored\n";

        // Before the load.
        com::Progress* top = progress(display);
        display->shown = [&](const std::string& caption) {
            if (caption == "Restore database")
                kill();
        };
        std::string said = refusal(signOn, backup, top);
        EXPECT_EQ(said.rfind(asWas, 0), 0u) << said;
        EXPECT_EQ(held(), since);

        // In the middle of the load.
        std::thread killer = killOnceAsked("select count(*) > 0 from information_schema.processlist where user like "
                                           "'vanto-restore-%' and info like 'SELECT SLEEP%'");
        said = refusal(signOn, pausing, progress(display));
        killer.join();
        EXPECT_EQ(said.rfind(asWas + "The backup could not be loaded into the database\n - File: " + pausing, 0), 0u)
            << said;
        EXPECT_NE(said.find("The LocalDB server has stopped: the next action starts it again"), std::string::npos)
            << said;
        EXPECT_EQ(held(), since);
        EXPECT_NE(leftovers(), "");

        // In the swap, which waits for the table another program reads.
        {
            com::AutoreleaseScope scope;
            odbc::Database* reader = odbc::Database::openSignOn(&critical, signOn->connectionCopy());
            odbc::Command* reading = reader->alterCommand();
            reading->execute("select count(*) from [people]");
            killer = killOnceAsked("select count(*) > 0 from information_schema.processlist where info like 'SET "
                                   "STATEMENT lock_wait_timeout%' and state like '%metadata lock%'");
            said = refusal(signOn, backup, progress(display));
            killer.join();
        }
        EXPECT_EQ(said,
                  asWas +
                      "The backup could not take the place of the database\n - Database: Whole\n - Lost "
                      "connection to server during query");
        EXPECT_EQ(held(), since);

        // While another restore runs.
        {
            com::AutoreleaseScope scope;
            odbc::Command* other = odbc::Database::openSignOn(&critical, signOn->connectionCopy())->queryCommand();
            other->execute("select GET_LOCK('vanto-restore', 0)");
            said = refusal(signOn, backup, progress(display));
        }
        EXPECT_EQ(said,
                  asWas +
                      "Another program is restoring a LocalDB database now\n - Restore again once it has "
                      "finished");

        signOn->restoreLocalDB(progress(display), backup.c_str(), {"Session"});
        EXPECT_EQ(held(), "22\n1=Kim;0\n");
        EXPECT_EQ(leftovers(), "");
    })
}

}  // namespace odbc_local_db_test

#undef SHOWING_FAILURES
