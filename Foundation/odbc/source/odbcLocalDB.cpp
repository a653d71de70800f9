// LocalDB databases on the user's own MariaDB server (platform/LocalDbServer.h).
//
// What the files of a LocalDB database mean here. The database itself lives in the private
// server's data folder. Its "data file" (<database>_data.mdf in the local application data folder)
// is a small text file that says which instance and database it stands for; it is written last
// when a database has been created or restored, so its existence means the database exists, and
// the pages show and delete it as before. The "log file" (<database>_log.ldf) records when the
// database was created or restored, and from which backup. Deleting the data file and creating
// the database again gives a new, empty database, as deleting the files did on Windows: the
// step "Detach database" drops what the server still holds under that name. deleteLocalDB, which
// the pages use, drops the database at once as well as removing its files.
//
// Backup files are the text of mariadb-dump behind a header of SQL comment lines that tells what
// the backup holds (the backup set with its name, description, type, position and device type,
// the database name and the logical files) and the length and MD5 digest of the dump that
// follows. A restore reads and checks the whole header and digest before anything changes, so a
// damaged or foreign file is refused with a clear error and the database is left as it was.
// The dump is loaded by the mariadb client in its sandbox mode (no shell escapes, no file
// commands) into the database it restores; the server itself may only touch files in its own
// folder. Names reach SQL only after they are checked and then quoted; programs are started
// with argument vectors, never through a shell.
#include "odbc/odbcSignOn.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>

#include <sql.h>
#include <sqlext.h>

#include "core/comException.h"
#include "crypto/comMD5.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "platform/LocalDbServer.h"
#include "platform/System.h"
#include "system/comApplication.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace odbc {

namespace {

const char* const BackupMagic = "-- LocalDB backup, format 1";
const char* const HeaderEnd = "-- End of header";
constexpr int HeaderLimit = 65536;

com::Critical& applicationCritical()
{
    static com::Critical fallback;
    com::Application* application = com::Application::singleton();
    return application ? application->critical() : fallback;
}

// A name for SQL: a delimited identifier, the closing bracket doubled (the command writes it in
// the server's own quoting).
com::String quotedName(const com::String& name)
{
    com::String text("[");
    for (int i = 0; i < name.length(); ++i) {
        char c = name.cString()[i];
        text.appendCharacter(c);
        if (c == ']')
            text.appendCharacter(']');
    }
    text.appendCharacter(']');
    return text;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isNameCharacter(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The lines of a text, without their line feeds.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Runs a call of the LocalDB server's; its failures become the system's own.
template <class Call>
auto platformCall(Call call) -> decltype(call())
{
    try {
        return call();
    } catch (const std::system_error& failure) {
        throw e::Win32::fromErrno(failure.code().value(), failure.what());
    } catch (const std::exception& failure) {
        e::Failure raised("LocalDB server failure");
        for (const std::string& line : linesOf(failure.what()))
            raised.add(" - %s", line.c_str());
        throw raised;
    }
}

platform::LocalDbPlaces places()
{
    return platformCall([] { return platform::LocalDbServer::places(SignOn::localDBInstance()); });
}

std::string serverUser() { return platformCall(platform::LocalDbServer::userName); }

// The lines of a program's messages as kept progress lines.
void reportLines(com::Progress* progress, const std::string& text)
{
    for (std::string line : linesOf(text)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty())
            continue;
        progress->beginStep(SignOn::withoutBracketedPrefixes(line.c_str()));
        progress->keepChild();
    }
}

platform::ToolRun runTool(const char* program, const std::vector<std::string>& arguments, const std::string& input,
                          const std::string& output)
{
    return platformCall([&] { return platform::LocalDbServer::runTool(program, arguments, input, output); });
}

std::vector<std::string> clientArguments(const char* database)
{
    platform::LocalDbPlaces where = places();
    std::vector<std::string> arguments = {"--no-defaults", "--socket=" + where.socket, "--user=" + serverUser()};
    if (database)
        arguments.push_back(std::string("--database=") + database);
    return arguments;
}

void writeWhole(int fd, const char* data, size_t length, const std::string& path)
{
    platform::Result<void> written = platform::system::writeAll(fd, data, length);
    if (!written)
        throw e::Win32::fromErrno(written.error().code(), com::String::formatted("write %s", path.c_str()));
}

// Replaces a small text file as a whole.
void writeTextFile(const file::Path& path, const com::String& text)
{
    std::string target = path.native();
    platform::Result<void> written =
        platform::writePrivateFile(target, std::string_view(text.cString(), size_t(text.length())));
    if (!written)
        throw e::Win32::fromErrno(written.error().code(),
                                  com::String::formatted("%s %s", written.error().call(), target.c_str()));
}

// Hands a file's content over piece by piece.
// `take` answers whether to read on.
void forEachPiece(const std::string& path, const std::function<bool(const char*, size_t)>& take)
{
    platform::Result<platform::FileDescriptor> fd = platform::system::open(path, O_RDONLY);
    if (!fd)
        throw e::Win32::fromErrno(fd.error().code(), com::String::formatted("open %s", path.c_str()));
    char buffer[65536];
    for (;;) {
        platform::Result<size_t> n = platform::system::read(fd->get(), buffer, sizeof buffer);
        if (!n)
            throw e::Win32::fromErrno(n.error().code(), com::String::formatted("read %s", path.c_str()));
        if (*n == 0 || !take(buffer, *n))
            return;
    }
}

com::String nowStamp()
{
    com::Calendar now;
    now.setNow();
    return now.fileStampText();
}

// The data file, written last, says the database exists; the log file tells what made it.
void writeDatabaseFiles(const SignOn& signOn, const char* event)
{
    file::Path dataFile, logFile;
    signOn.localDBFiles(dataFile, logFile);
    platform::LocalDbPlaces where = places();
    com::String log;
    log.format("LocalDB database log\nInstance: %s\nDatabase: %s\n%s: %s\n", SignOn::localDBInstance(),
               signOn.database().cString(), event, nowStamp().cString());
    writeTextFile(logFile, log);
    com::String data;
    data.format("LocalDB database\nInstance: %s\nDatabase: %s\nData folder: %s\n", SignOn::localDBInstance(),
                signOn.database().cString(), file::Path::fromNative(where.dataFolder).cString());
    writeTextFile(dataFile, data);
}

// ---------------------------------------------------------------------------------------------
// Backup files

struct BackupFile {
    struct Set {
        int position = 0;
        int type = 0;
        int deviceType = 0;
        std::string name, description, database, started;
    };
    struct File {
        std::string type, logicalName, group;
    };
    std::vector<Set> sets;
    std::vector<File> files;
    long long bodyLength = -1;
    std::string bodyDigest;
    long long bodyOffset = 0;
};

[[noreturn]] void damaged(const file::Path& path, const char* reason)
{
    e::Failure failure("Backup file is damaged!");
    failure.add(" - %s", reason);
    failure.add(" - File: %s", path.cString());
    throw failure;
}

bool takeInteger(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = std::stoi(text);
    return true;
}

// Reads and checks the header and, with `wholeFile`, the digest of the dump behind it.
BackupFile readBackupFile(const file::Path& path, bool wholeFile)
{
    // One pass: the header is gathered, and whatever follows it goes into the digest.
    std::string head;
    size_t headerLength = std::string::npos;
    com::MD5 md5;
    md5.reset();
    long long length = 0;
    try {
        forEachPiece(path.native(), [&](const char* data, size_t size) {
            if (headerLength != std::string::npos) {
                md5.update(data, int(size));
                length += (long long)size;
                return true;
            }
            if (head.size() > size_t(HeaderLimit))
                return false;
            head.append(data, size);
            size_t end = head.find(std::string("\n") + HeaderEnd + "\n");
            if (end == std::string::npos)
                return true;
            headerLength = end + std::strlen(HeaderEnd) + 2;
            if (head.size() > headerLength) {
                md5.update(head.data() + headerLength, int(head.size() - headerLength));
                length += (long long)(head.size() - headerLength);
            }
            head.resize(headerLength);
            return wholeFile;
        });
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot read backup file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
    BackupFile backup;
    size_t magic = std::strlen(BackupMagic);
    if (head.compare(0, magic, BackupMagic) != 0 || (head.size() > magic && head[magic] != '\n')) {
        e::Failure failure("Backup file does not contain any backup sets!");
        failure.add(" - File: %s", path.cString());
        throw failure;
    }
    if (headerLength == std::string::npos)
        damaged(path, "The header has no end");
    backup.bodyOffset = (long long)headerLength;

    size_t at = magic + 1;
    while (at < headerLength) {
        size_t end = head.find('\n', at);
        std::string line = head.substr(at, end - at);
        at = end + 1;
        if (line == HeaderEnd)
            break;
        if (line.compare(0, 3, "-- ") != 0)
            damaged(path, "The header holds a line that is not a comment");
        size_t colon = line.find(": ");
        if (colon == std::string::npos)
            damaged(path, "The header holds a line without a value");
        std::string key = line.substr(3, colon - 3);
        std::string value = line.substr(colon + 2);
        int number = 0;
        if (key == "Backup set") {
            if (!takeInteger(value, number))
                damaged(path, "A backup set has no number");
            backup.sets.emplace_back();
            backup.sets.back().position = number;
            continue;
        }
        if (key == "Body length") {
            char* stop = nullptr;
            backup.bodyLength = std::strtoll(value.c_str(), &stop, 10);
            if (value.empty() || *stop != 0 || backup.bodyLength < 0)
                damaged(path, "The length of the dump is not a number");
            continue;
        }
        if (key == "Body MD5") {
            backup.bodyDigest = value;
            continue;
        }
        if (key == "File") {
            // "<type> <logical name> [<file group>]"
            BackupFile::File file;
            size_t blank = value.find(' ');
            file.type = value.substr(0, blank);
            if (blank != std::string::npos) {
                std::string rest = value.substr(blank + 1);
                size_t second = rest.find(' ');
                file.logicalName = rest.substr(0, second);
                if (second != std::string::npos)
                    file.group = rest.substr(second + 1);
            }
            backup.files.push_back(file);
            continue;
        }
        if (backup.sets.empty())
            damaged(path, "The header names a value outside a backup set");
        BackupFile::Set& set = backup.sets.back();
        if (key == "Backup name")
            set.name = value;
        else if (key == "Backup description")
            set.description = value;
        else if (key == "Database name")
            set.database = value;
        else if (key == "Backup start date")
            set.started = value;
        else if (key == "Backup type" || key == "Device type") {
            if (!takeInteger(value, number))
                damaged(path, "A backup set's type is not a number");
            (key == "Backup type" ? set.type : set.deviceType) = number;
        }
        // Other values are for the reader's information only.
    }
    if (backup.bodyLength < 0 || backup.bodyDigest.size() != 32)
        damaged(path, "The header gives no length or digest of the dump");
    if (!wholeFile)
        return backup;

    // The dump behind the header must be exactly what the header says.
    com::String digest;
    md5.hexDigest(digest);
    if (length != backup.bodyLength)
        damaged(path, "The dump is not as long as the header says");
    if (!digest.equals(backup.bodyDigest.c_str()))
        damaged(path, "The dump does not match its digest");
    return backup;
}

// The one backup set a backup of this program holds.
const BackupFile::Set& onlySet(const BackupFile& backup)
{
    if (backup.sets.empty())
        throw e::Failure("Backup file does not contain any backup sets!");
    if (backup.sets.size() > 1)
        throw e::Failure("Backup file contains more than one backup set!");
    return backup.sets[0];
}

// A name read from a backup file, checked as a name for the server.
bool isPlainName(const std::string& name)
{
    if (name.empty() || name.size() > 128)
        return false;
    for (char c : name)
        if (!isNameCharacter(c))
            return false;
    return true;
}

// Why a LocalDB database name is refused; null when it is acceptable.
const char* localDBNameProblem(const com::String& name)
{
    if (name.isEmpty() || !isLetter(name.cString()[0]))
        return "Database name must start with a letter (A..Z or a..z)";
    for (int i = 1; i < name.length(); ++i)
        if (!isNameCharacter(name.cString()[i]))
            return "Database name can only contain letters (A..Z or a..z), digits (0..9) or underscores (_)";
    if (name.length() > 64)
        return "Database name can be at most 64 characters long";
    // The server's own databases can never be replaced through a data source.
    for (const char* own : {"mysql", "information_schema", "performance_schema", "sys"})
        if (name.compareIgnoringCase(own) == 0)
            return "Database name is reserved by the LocalDB server";
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

const char* SignOn::localDBInstance() { return "v11.0"; }

bool SignOn::isValidLocalDBName(const com::String& name) { return localDBNameProblem(name) == nullptr; }

void SignOn::checkLocalDBName(const com::String& name)
{
    if (const char* reason = localDBNameProblem(name)) {
        e::Failure failure(reason);
        failure.add(" - Database: %s", name.cString());
        throw failure;
    }
}

void SignOn::startLocalDB()
{
    try {
        platformCall([] { return platform::LocalDbServer::ensureRunning(localDBInstance()); });
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not start the LocalDB server");
        ex.add(" - Instance: %s", localDBInstance());
        throw;
    }
}

bool SignOn::localDBAnswers() noexcept
{
    // Asked on the way of another failure, which it must not replace: a server whose socket cannot
    // even be named is taken as answering, and nothing is started on a guess.
    try {
        return platform::LocalDbServer::isAnswering(localDBInstance());
    } catch (...) {
        return true;
    }
}

void SignOn::appendLocalDBParts(com::String& connection, com::String& display) const
{
    // Building the string makes the LocalDB folder, as the data files lie there.
    file::Path data, log;
    localDBFiles(data, log);
    platform::LocalDbPlaces where = places();
    com::String text(" SOCKET=");
    appendValue(text, file::Path::fromNative(where.socket));
    // Like a MySQL sign-on's: the database adds the driver's multi-statement option to the
    // connections that send batches alone.
    text.appendText("; NO_SSPS=1;");
    if (!_database.isEmpty()) {
        text.appendText(" DATABASE=");
        appendValue(text, _database);
        text.appendCharacter(';');
    }
    text.appendText(" USER=");
    appendValue(text, file::Path::fromNative(serverUser()));
    // Text crosses as Windows-1252 (the server's latin1).
    text.appendText("; CHARSET=latin1;");
    connection.append(text);
    display.append(text);
}

com::String SignOn::withoutBracketedPrefixes(const char* message)
{
    const char* text = message ? message : "";
    while (*text == '[') {
        const char* close = std::strchr(text, ']');
        if (!close)
            return com::String();
        text = close + 1;
    }
    return com::String(text);
}

void SignOn::reportServerMessages(com::Progress* progress, Command* command)
{
    do {
        Error* errors = Error::readStatement(command);
        for (int i = 0; i < errors->count(); ++i) {
            progress->beginStep(withoutBracketedPrefixes(errors->record(i).message));
            progress->keepChild();
        }
    } while (command->moreResults());
}

void SignOn::ensureLocalDB(com::Progress* progress) const
{
    com::AutoreleaseScope scope;
    progress->addStep("Database exist?");
    file::Path dataFile, logFile;
    localDBFiles(dataFile, logFile);
    if (dataFile.fileExists())
        return;
    checkLocalDBName(_database);

    progress->nextStepNamed("Connect to LocalDB");
    progress->addStep("Detach database");
    progress->addStep("Create database");
    SignOn* server = connectionCopy();
    server->setDatabase(com::String());
    odbc::Database* database = odbc::Database::openSignOn(&applicationCritical(), server);

    // What the server still holds under the name belongs to a database whose files are gone.
    progress->nextStep();
    Command* command = database->queryCommand();
    try {
        command->execute(com::String::formatted("DROP DATABASE IF EXISTS %s", quotedName(_database).cString()));
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception&) {
    }
    command->reset();

    progress->nextStep();
    command->execute(com::String::formatted("CREATE DATABASE %s", quotedName(_database).cString()));
    command->reset();
    writeDatabaseFiles(*this, "Created");
}

void SignOn::deleteLocalDB(com::Progress* progress) const
{
    com::AutoreleaseScope scope;
    if (_type != LocalDB)
        throw e::Assertion("_type==LocalDB", __FILE__, __LINE__);
    checkLocalDBName(_database);
    progress->addStep("Connect to LocalDB");
    progress->addStep("Delete database");
    file::Path dataFile, logFile;
    localDBFiles(dataFile, logFile);

    progress->nextStep();
    SignOn* server = connectionCopy();
    server->setDatabase(com::String());
    odbc::Database* database = odbc::Database::openSignOn(&applicationCritical(), server);

    // Without its data file the database counts as gone, and a create drops whatever the server
    // still holds: should the drop fail, nothing is left that a later create would not clear.
    progress->nextStep();
    if (dataFile.fileExists())
        dataFile.deleteFile();
    Command* command = database->queryCommand();
    command->execute(com::String::formatted("DROP DATABASE IF EXISTS %s", quotedName(_database).cString()));
    command->reset();
    if (logFile.fileExists())
        logFile.deleteFile();
}

void SignOn::backupLocalDB(com::Progress* progress, file::Path* made) const
{
    com::AutoreleaseScope scope;
    progress->nextStepNamed("Connect to LocalDB");
    if (_type != LocalDB)
        throw e::Assertion("_type==LocalDB", __FILE__, __LINE__);
    progress->nextStep();
    odbc::Database* database = odbc::Database::openSignOn(&applicationCritical(), connectionCopy());

    com::Progress* step = progress->beginStep("Backup database");
    if (!step)
        step = progress;
    file::Path folder;
    folder.specialMyDocuments();
    folder.appendName(com::String::formatted("%s backups", com::Application::name()));
    // A backup is the whole database: its folder is the user's alone.
    folder.createPrivateFolders();

    com::String stamp = nowStamp();
    file::Path backupFile;
    if (_database.compareIgnoringCase("Vanto") == 0)
        backupFile.setFolderAndName(
            folder, com::String::formatted("%s backup at %s.bak", com::Application::name(), stamp.cString()));
    else
        backupFile.setFolderAndName(folder,
                                    com::String::formatted("%s backup (%s) at %s.bak", com::Application::name(),
                                                           _database.cString(), stamp.cString()));

    // Stamps are to the second: a second backup within it takes the next free number.
    const com::String stamped = backupFile;
    for (int number = 2; backupFile.exists() && number < 100; ++number) {
        backupFile = stamped;
        backupFile.setExtension(com::String());
        backupFile.appendFormat(" (%d).bak", number);
    }

    Command* command = database->queryCommand();
    if (!command->connection())
        throw e::Assertion("command->connection()", __FILE__, __LINE__);
    com::String name;
    command->connection()->getInfoText(SQL_DATABASE_NAME, name);
    checkLocalDBName(name);

    // The dump goes beside the backup first; the backup is its header and the dump.
    std::string target = backupFile.native();
    std::string dump = target + ".dump";
    (void)platform::system::unlink(dump);
    std::vector<std::string> arguments = clientArguments(nullptr);
    for (const char* option : {"--single-transaction", "--routines", "--triggers", "--events", "--hex-blob"})
        arguments.push_back(option);
    arguments.push_back(name.cString());
    platform::ToolRun run = runTool("mariadb-dump", arguments, std::string(), dump);
    struct Remover {
        std::string path;
        ~Remover() { (void)platform::system::unlink(path); }
    } removeDump{dump};
    reportLines(step, run.errorOutput);
    if (run.exitCode != 0) {
        e::Failure failure("mariadb-dump failed");
        failure.add(" - Exit code: %d", run.exitCode);
        failure.add(" - Database: %s", name.cString());
        throw failure;
    }

    com::MD5 md5;
    md5.reset();
    long long length = 0;
    forEachPiece(dump, [&](const char* data, size_t size) {
        md5.update(data, int(size));
        length += (long long)size;
        return true;
    });
    com::String digest;
    md5.hexDigest(digest);

    com::String header;
    header.format("%s\n", BackupMagic);
    header.appendFormat("-- Backup set: 1\n");
    header.appendFormat("-- Backup name: %s\n", backupFile.cString() + folder.length() + 1);
    header.appendFormat("-- Backup description: Full backup of LocalDB database %s\n", name.cString());
    header.appendFormat("-- Backup type: 1\n");
    header.appendFormat("-- Device type: 2\n");
    header.appendFormat("-- Database name: %s\n", name.cString());
    header.appendFormat("-- Backup start date: %s\n", stamp.cString());
    header.appendFormat("-- File: D LocalDB_data PRIMARY\n");
    header.appendFormat("-- File: L LocalDB_log\n");
    header.appendFormat("-- Body length: %lld\n", length);
    header.appendFormat("-- Body MD5: %s\n", digest.cString());
    header.appendFormat("%s\n", HeaderEnd);

    platform::Result<platform::FileDescriptor> out = platform::system::open(target, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (!out) {
        e::Win32 failure = e::Win32::fromErrno(out.error().code(), "open");
        failure.beginContext();
        failure.add("Cannot create backup file");
        failure.add(" - File: %s", backupFile.cString());
        throw failure;
    }
    try {
        writeWhole(out->get(), header.cString(), size_t(header.length()), target);
        forEachPiece(dump, [&](const char* data, size_t size) {
            writeWhole(out->get(), data, size, target);
            return true;
        });
        if (platform::Result<void> synced = platform::system::fsync(out->get()); !synced)
            throw e::Win32::fromErrno(synced.error().code(), com::String::formatted("fsync %s", target.c_str()));
        if (platform::Result<void> closed = out->close(); !closed)
            throw e::Win32::fromErrno(closed.error().code(), com::String::formatted("close %s", target.c_str()));
    } catch (...) {
        out->reset();
        (void)platform::system::unlink(target);
        throw;
    }

    if (made)
        *made = backupFile;
    // The backup is made; a desktop without a file manager does not undo that.
    try {
        folder.explore();
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception&) {
    }
}

SignOn::LocalDBBackup SignOn::readLocalDBBackup(const file::Path& backupFile)
{
    BackupFile backup = readBackupFile(backupFile, false);
    const BackupFile::Set& set = onlySet(backup);
    LocalDBBackup told;
    told.database = com::String(set.database.c_str());
    // The stamp is the backup's own "YYYY-MM-DD HH-MM-SS"; one it does not hold is shown as no date.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (std::sscanf(set.started.c_str(), "%4d-%2d-%2d %2d-%2d-%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) == 6 &&
        size_t(used) == set.started.size()) {
        com::Calendar made;
        try {
            made.setIsoDateTime(
                com::String::formatted("%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second)
                    .cString());
            told.made = com::String(made.longDateTimeText());
        } catch (e::Failure&) {
        }
    }
    return told;
}

void SignOn::restoreLocalDB(com::Progress* progress, const file::Path& backupFile) const
{
    com::AutoreleaseScope scope;
    progress->addStep("Connect to LocalDB");
    progress->addStep("Restore headers");
    progress->addStep("Restore files");
    progress->addStep("Restore database");

    progress->nextStep();
    checkLocalDBName(_database);
    SignOn* server = connectionCopy();
    server->setDatabase(com::String());
    odbc::Database* database = odbc::Database::openSignOn(&applicationCritical(), server);
    file::Path dataFile, logFile;
    localDBFiles(dataFile, logFile);
    Command* command = database->queryCommand();

    progress->nextStep();
    BackupFile backup = readBackupFile(backupFile, true);
    const BackupFile::Set& set = onlySet(backup);
    auto unexpected = [](const char* text, int found, int expected) {
        e::Failure failure(text);
        failure.add(" - Found: %d", found);
        failure.add(" - Expected: %d", expected);
        throw failure;
    };
    if (set.type != 1)
        unexpected("Backup set has unexpected type!", set.type, 1);
    if (set.position != 1)
        unexpected("Backup set has unexpected set number!", set.position, 1);
    if (set.deviceType != 2)
        unexpected("Backup set has unexpected device type!", set.deviceType, 2);

    progress->nextStep();
    std::string dataName, logName;
    for (const BackupFile::File& file : backup.files) {
        if (file.logicalName.empty())
            throw e::Failure("Backup set contains a file with null or empty logical name!");
        if (!isPlainName(file.logicalName)) {
            e::Failure failure("Backup set contains a file with an invalid logical name!");
            failure.add(" - Found: %s", file.logicalName.c_str());
            throw failure;
        }
        if (file.type == "D") {
            if (!dataName.empty())
                throw e::Failure("Backup set has more than one data file!");
            dataName = file.logicalName;
        } else if (file.type == "L") {
            if (!logName.empty())
                throw e::Failure("Backup set has more than one log file!");
            logName = file.logicalName;
        } else {
            e::Failure failure("Backup set has unexpected file type!");
            failure.add(" - Found: %s", file.type.c_str());
            throw failure;
        }
    }

    com::Progress* step = progress->nextStep();
    command->execute(com::String::formatted("DROP DATABASE IF EXISTS %s", quotedName(_database).cString()));
    command->reset();
    // The data file stands for a database that is being replaced.
    if (dataFile.fileExists())
        dataFile.deleteFile();
    command->execute(com::String::formatted("CREATE DATABASE %s", quotedName(_database).cString()));
    command->reset();
    std::vector<std::string> arguments = clientArguments(_database.cString());
    for (const char* option : {"--sandbox", "--batch", "--skip-print-query-on-error"})
        arguments.push_back(option);
    platform::ToolRun run = runTool("mariadb", arguments, backupFile.native(), std::string());
    reportLines(step ? step : progress, run.errorOutput);
    if (run.exitCode != 0) {
        e::Failure failure("The backup could not be loaded into the database");
        failure.add(" - Exit code: %d", run.exitCode);
        failure.add(" - Database: %s", _database.cString());
        throw failure;
    }
    writeDatabaseFiles(*this, com::String::formatted("Restored from %s at", backupFile.cString()).cString());
}

}  // namespace odbc
