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
// The dump is loaded by the mariadb client into a database of its own, by a login that may touch
// that database alone, and takes the database's place only once it is whole (Restores, below);
// the server itself may only touch files in its own folder. Names reach SQL only after they are
// checked and then quoted; programs are started with argument vectors, never through a shell.
#include "odbc/odbcSignOn.h"

#include <algorithm>
#include <cctype>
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
#include "platform/KnownFolders.h"
#include "platform/LocalDbServer.h"
#include "platform/System.h"
#include "system/comApplication.h"
#include "system/comProgress.h"
#include "system/comUuid.h"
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

com::String quotedName(const std::string& name) { return quotedName(com::String(name.c_str())); }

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

// The client programs as the user, the server's administrator.
std::vector<std::string> clientArguments()
{
    platform::LocalDbPlaces where = places();
    return {"--no-defaults", "--socket=" + where.socket, "--user=" + serverUser()};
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

// ---------------------------------------------------------------------------------------------
// Restores
//
// A restore never leaves the database between two states. The dump is loaded into a database of
// its own ("vanto-restore-<token>-new", a name no data source can give, as "-" is no letter of
// one) by a server login made for this restore alone, which may use that database and only as a
// dump of tables needs it: a statement of the file that reaches another database, the server's
// accounts or its settings is refused by the server, a command of the client's own by its
// sandbox, a file of the user's by the client's refusal of LOCAL, and a table's files outside the
// server's folder by the server itself (it runs without symbolic links). Only once the load is
// whole does one RENAME TABLE move the database's tables into a holding database ("…-old") and the
// loaded ones into their place, which the server's log of DDL makes all or nothing even when the
// server dies in it (MariaDB 10.6 and later). What a restore that was killed leaves (the two
// databases and the login) holds no table of the database, and the next restore clears it under
// a lock of the whole server, which it holds while it runs, so that it never clears another
// program's running restore.

const char* const RestorePrefix = "vanto-restore-";
const char* const RestoreLock = "vanto-restore";
// The rights a dump of tables needs, given on its own database alone.
const char* const LoadRights = "SELECT, INSERT, CREATE, DROP, ALTER, INDEX, REFERENCES, LOCK TABLES";
// How long the swap waits for another program's statement on the database's tables.
constexpr int SwapWaitSeconds = 10;
constexpr int TokenLength = 16;

// The refusals of the server's rights and of the client's sandbox and LOCAL: the file asked for
// more than the tables of its own database.
bool reachesOutside(const SignOn::LocalDBClientError& error)
{
    for (int code : {1044, 1045, 1142, 1143, 1211, 1227, 1370, 1410, 4166})
        if (error.code == code)
            return true;
    return error.code == 0 && error.message.equals("Not allowed in the sandbox mode");
}

// A name a restore makes: the prefix, the token, and "-new" or "-old" for its databases.
bool isRestoreName(const std::string& name)
{
    const size_t prefix = std::strlen(RestorePrefix);
    if (name.compare(0, prefix, RestorePrefix) != 0 || name.size() < prefix + TokenLength)
        return false;
    for (size_t i = prefix; i < prefix + TokenLength; ++i)
        if (!std::isxdigit((unsigned char)name[i]))
            return false;
    std::string rest = name.substr(prefix + TokenLength);
    return rest.empty() || rest == "-new" || rest == "-old";
}

std::string randomHex(size_t length)
{
    std::string hex;
    while (hex.size() < length) {
        com::UUID random;
        random.generate();
        for (const char* c = random.toString(); *c && hex.size() < length; ++c)
            if (std::isxdigit((unsigned char)*c))
                hex += char(std::tolower((unsigned char)*c));
    }
    return hex;
}

odbc::Database* openServer(const SignOn& signOn)
{
    SignOn* server = signOn.connectionCopy();
    server->setDatabase(com::String());
    return odbc::Database::openSignOn(&applicationCritical(), server);
}

// The first column of every row of a query.
std::vector<std::string> textsOf(Command* command, const com::String& sql)
{
    std::vector<std::string> texts;
    command->execute(sql);
    Char<256> text;
    while (command->fetch()) {
        command->getChar(1, text);
        texts.push_back(text.text() ? text.text() : "");
    }
    command->reset();
    return texts;
}

std::vector<std::string> tablesOf(Command* command, const std::string& database)
{
    return textsOf(command,
                   com::String::formatted("select table_name from information_schema.tables where "
                                          "table_schema = '%s' order by table_name",
                                          database.c_str()));
}

void runStatement(Command* command, const com::String& sql)
{
    command->execute(sql);
    command->reset();
}

// What the database holds: what it held before, the backup, or (the server gone in the swap)
// one of the two, not known which.
enum class Held { Before, Backup, Unknown };

class Restore {
public:
    Restore(const SignOn& signOn, const file::Path& backupFile, Command* command, com::Progress* lines)
        : _signOn(signOn), _backupFile(backupFile), _command(command), _lines(lines),
          _live(signOn.database().cString()), _login(RestorePrefix + randomHex(TokenLength)), _staged(_login + "-new"),
          _holding(_login + "-old"), _password(randomHex(32))
    {
        file::Path dataFile, logFile;
        signOn.localDBFiles(dataFile, logFile);
        _existed = dataFile.fileExists();
    }
    ~Restore() { forgetOptions(); }

    // Loads the backup and swaps it in; a failure says what the database holds now.
    void run(const std::vector<com::String>& emptied)
    {
        try {
            begin();
            load();
            std::vector<std::string> staged = tablesOf(_command, _staged);
            for (const std::string& table : staged)
                if (!isPlainName(table)) {
                    e::Failure failure("The backup holds a table whose name this program never gives one");
                    failure.add(" - File: %s", _backupFile.cString());
                    failure.add(" - Table: %s", table.c_str());
                    throw failure;
                }
            // Rows that say who is signed in belong to the programs of the day the backup was made.
            for (const com::String& table : emptied)
                if (std::find(staged.begin(), staged.end(), table.cString()) != staged.end()) {
                    bool nothingChanged = false;
                    _command->executeDirect(com::String::formatted("DELETE FROM %s.%s", quotedName(_staged).cString(),
                                                                   quotedName(table).cString()),
                                            nothingChanged);
                    _command->reset();
                }
            swap(staged);
        } catch (e::ThreadTerminated&) {
            if (_held == Held::Before)
                clearQuietly(_command);
            throw;
        } catch (com::Exception& failure) {
            if (_held == Held::Unknown)
                findOut();
            if (_held == Held::Backup)
                return;
            if (_held == Held::Before)
                clearQuietly(_command);
            // What the database holds comes first: the reason follows.
            failure.beginContext();
            failure.add("%s", words().cString());
            throw;
        }
        clearQuietly(_command);
    }

    com::String words() const
    {
        const char* name = _live.c_str();
        switch (_held) {
        case Held::Before:
            return _existed
                ? com::String::formatted(
                      "The database %s is as it was before the restore: nothing of the backup was restored", name)
                : com::String::formatted("There is still no database %s: nothing of the backup was restored", name);
        case Held::Backup: return com::String::formatted("The database %s holds the whole backup", name);
        default:
            return com::String::formatted(
                "The LocalDB server stopped while the backup was taking the place of the database %s: it holds "
                "either what it held before or the whole backup, never a part of each, and restoring again makes "
                "it the backup",
                name);
        }
    }

private:
    void begin()
    {
        // One restore at a time on the server: what another left behind is cleared only then.
        Integer locked;
        _command->execute(com::String::formatted("select GET_LOCK('%s', 0)", RestoreLock));
        bool got = _command->fetch();
        if (got) {
            _command->getInteger(1, locked);
            got = !locked.isNull() && locked.value() == 1;
        }
        _command->reset();
        if (!got) {
            e::Failure failure("Another program is restoring a LocalDB database now");
            failure.add(" - Restore again once it has finished");
            throw failure;
        }
        for (const std::string& name : textsOf(_command,
                                               com::String::formatted("select schema_name from "
                                                                      "information_schema.schemata where "
                                                                      "schema_name like '%s%%'",
                                                                      RestorePrefix)))
            if (isRestoreName(name))
                runStatement(_command,
                             com::String::formatted("DROP DATABASE IF EXISTS %s", quotedName(name).cString()));
        for (const std::string& name : textsOf(_command,
                                               com::String::formatted("select user from mysql.user where "
                                                                      "user like '%s%%' and host = "
                                                                      "'localhost'",
                                                                      RestorePrefix)))
            if (isRestoreName(name))
                runStatement(_command, com::String::formatted("DROP USER IF EXISTS '%s'@'localhost'", name.c_str()));
        // A table of the file could otherwise name a folder of the user's for its files.
        if (textsOf(_command, "select @@have_symlink") != std::vector<std::string>{"DISABLED"}) {
            e::Failure failure("The LocalDB server lets a table keep its files outside the server's folder");
            failure.add(" - A backup could write files anywhere: it is not restored on this server");
            failure.add(" - Close every program that uses LocalDB, and the next one starts the server without it");
            throw failure;
        }
    }

    void load()
    {
        runStatement(_command, com::String::formatted("CREATE DATABASE %s", quotedName(_staged).cString()));
        try {
            runStatement(_command,
                         com::String::formatted("CREATE USER '%s'@'localhost' IDENTIFIED BY '%s'", _login.c_str(),
                                                _password.c_str()));
        } catch (e::Odbc& failed) {
            // The statement holds the login's password: the person reads the server's reason alone.
            e::Failure failure("The login that loads the backup could not be made");
            const Error* errors = failed.errors();
            if (errors && errors->count() > 0)
                failure.add(" - %s", SignOn::withoutBracketedPrefixes(errors->record(0).message).cString());
            if (!SignOn::localDBAnswers())
                failure.add("The LocalDB server has stopped: the next action starts it again");
            throw failure;
        }
        runStatement(_command,
                     com::String::formatted("GRANT %s ON %s.* TO '%s'@'localhost'", LoadRights,
                                            quotedName(_staged).cString(), _login.c_str()));

        // The login's password travels in a file of the user's alone, never on a command line.
        platform::LocalDbPlaces where = places();
        _options = platform::privateTemporaryFolder() + "/" + _login + ".cnf";
        const std::string options = "[client]\nuser=" + _login + "\npassword=" + _password + "\n";
        platform::Result<void> written = platform::writePrivateFile(_options, options, platform::Existing::Keep);
        if (!written) {
            std::string path = _options;
            _options.clear();
            throw e::Win32::fromErrno(written.error().code(),
                                      com::String::formatted("%s %s", written.error().call(), path.c_str()));
        }
        std::vector<std::string> arguments = {
            "--defaults-file=" + _options, "--socket=" + where.socket, "--database=" + _staged, "--sandbox", "--batch",
            "--skip-print-query-on-error", "--local-infile=0"};
        platform::ToolRun ran = runTool("mariadb", arguments, _backupFile.native(), std::string());
        forgetOptions();
        reportLines(_lines, ran.errorOutput);
        if (ran.exitCode == 0)
            return;
        SignOn::LocalDBClientError error = SignOn::readLocalDBClientError(ran.errorOutput);
        e::Failure failure(reachesOutside(error)
                               ? "The backup asks for more than the tables of its own database: it is refused"
                               : "The backup could not be loaded into the database");
        failure.add(" - File: %s", _backupFile.cString());
        if (error.line > 0)
            failure.add(" - Line: %d", error.line);
        if (error.found)
            failure.add(" - %s", error.message.cString());
        else
            failure.add(" - Exit code: %d", ran.exitCode);
        failure.add(" - Database: %s", _live.c_str());
        if (!SignOn::localDBAnswers())
            failure.add("The LocalDB server has stopped: the next action starts it again");
        throw failure;
    }

    void swap(const std::vector<std::string>& staged)
    {
        runStatement(_command, com::String::formatted("CREATE DATABASE IF NOT EXISTS %s", quotedName(_live).cString()));
        runStatement(_command, com::String::formatted("CREATE DATABASE %s", quotedName(_holding).cString()));
        std::vector<std::string> live = tablesOf(_command, _live);
        for (const std::string& table : live)
            if (!isPlainName(table)) {
                e::Failure failure("The database holds a table whose name this program never gives one");
                failure.add(" - Database: %s", _live.c_str());
                failure.add(" - Table: %s", table.c_str());
                throw failure;
            }
        _stagedTables = staged.size();
        _liveTables = live.size();
        if (staged.empty() && live.empty()) {
            _held = Held::Backup;
            return;
        }
        com::String sql =
            com::String::formatted("SET STATEMENT lock_wait_timeout=%d FOR RENAME TABLE", SwapWaitSeconds);
        const char* comma = " ";
        auto move = [&](const std::string& from, const std::string& to, const std::string& table) {
            sql.appendFormat("%s%s.%s TO %s.%s", comma, quotedName(from).cString(), quotedName(table).cString(),
                             quotedName(to).cString(), quotedName(table).cString());
            comma = ", ";
        };
        for (const std::string& table : live)
            move(_live, _holding, table);
        for (const std::string& table : staged)
            move(_staged, _live, table);
        _held = Held::Unknown;
        try {
            _command->execute(sql);
        } catch (e::Odbc& failed) {
            // The statement names every table: the person reads the server's reason alone.
            if (!dynamic_cast<e::LostConnection*>(&failed))
                _held = Held::Before;
            e::Failure failure("The backup could not take the place of the database");
            failure.add(" - Database: %s", _live.c_str());
            const Error* errors = failed.errors();
            if (errors && errors->count() > 0) {
                failure.add(" - %s", SignOn::withoutBracketedPrefixes(errors->record(0).message).cString());
                if (errors->record(0).native == 1205)
                    failure.add(
                        " - Another program is using the database's tables: restore again once it has finished");
            }
            throw failure;
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (com::Exception&) {
            _held = Held::Before;
            throw;
        }
        _held = Held::Backup;
        _command->reset();
    }

    // After the server went in the swap: the server, started again, tells which side of it the
    // database is on (the swap moved every table or none).
    void findOut()
    {
        try {
            com::AutoreleaseScope scope;
            Command* command = openServer(_signOn)->queryCommand();
            const size_t staged = tablesOf(command, _staged).size();
            const size_t holding = tablesOf(command, _holding).size();
            if (staged == _stagedTables && holding == 0)
                _held = Held::Before;
            else if (staged == 0 && holding == _liveTables)
                _held = Held::Backup;
            if (_held != Held::Unknown)
                clearQuietly(command);
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (com::Exception&) {
        }
    }

    // What this restore made goes; a failure leaves it for the next restore to clear.
    void clearQuietly(Command* command)
    {
        try {
            runStatement(command, com::String::formatted("DROP DATABASE IF EXISTS %s", quotedName(_staged).cString()));
            runStatement(command, com::String::formatted("DROP DATABASE IF EXISTS %s", quotedName(_holding).cString()));
            runStatement(command, com::String::formatted("DROP USER IF EXISTS '%s'@'localhost'", _login.c_str()));
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (com::Exception&) {
        }
    }

    void forgetOptions()
    {
        if (!_options.empty())
            (void)platform::system::unlink(_options);
        _options.clear();
    }

    const SignOn& _signOn;
    const file::Path& _backupFile;
    Command* _command;
    com::Progress* _lines;
    std::string _live;
    std::string _login, _staged, _holding, _password;
    std::string _options;
    bool _existed = false;
    Held _held = Held::Before;
    size_t _stagedTables = 0, _liveTables = 0;
};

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
    // The backup holds the database's tables and their rows: all the program's schema makes, and
    // all a restore's login may make again.
    std::vector<std::string> arguments = clientArguments();
    for (const char* option : {"--single-transaction", "--skip-triggers", "--hex-blob"})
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

void SignOn::restoreLocalDB(com::Progress* progress, const file::Path& backupFile,
                            const std::vector<com::String>& emptied) const
{
    com::AutoreleaseScope scope;
    progress->addStep("Connect to LocalDB");
    progress->addStep("Restore headers");
    progress->addStep("Restore files");
    progress->addStep("Restore database");

    progress->nextStep();
    checkLocalDBName(_database);
    file::Path dataFile, logFile;
    localDBFiles(dataFile, logFile);
    // The restore holds its own state in the session (its lock): the connection is never made
    // again under it.
    Command* command = openServer(*this)->queryCommand();
    command->keepSession();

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
    Restore restore(*this, backupFile, command, step ? step : progress);
    restore.run(emptied);
    try {
        writeDatabaseFiles(*this, com::String::formatted("Restored from %s at", backupFile.cString()).cString());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s: only its data and log files could not say so", restore.words().cString());
        throw;
    }
}

SignOn::LocalDBClientError SignOn::readLocalDBClientError(const std::string& messages)
{
    // "ERROR 1142 (42000) at line 12: text", "ERROR at line 4: text" (the client's own), or
    // "ERROR 2002 (HY000): text" (no line of the input).
    LocalDBClientError told;
    for (const std::string& line : linesOf(messages)) {
        if (line.compare(0, 5, "ERROR") != 0)
            continue;
        size_t at = 5;
        auto number = [&](int& value) {
            size_t first = at;
            long long read = 0;
            while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - first < 9)
                read = read * 10 + (line[at++] - '0');
            value = int(read);
            return at > first;
        };
        if (at < line.size() && line[at] == ' ' && at + 1 < line.size() && line[at + 1] >= '0' && line[at + 1] <= '9') {
            ++at;
            number(told.code);
        }
        if (line.compare(at, 2, " (") == 0) {
            size_t close = line.find(')', at);
            if (close != std::string::npos)
                at = close + 1;
        }
        if (line.compare(at, 9, " at line ") == 0) {
            at += 9;
            number(told.line);
        }
        size_t colon = line.find(": ", at);
        std::string text = colon == std::string::npos ? line.substr(at) : line.substr(colon + 2);
        while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        told.message = com::String(text.c_str());
        told.found = true;
        return told;
    }
    return told;
}

}  // namespace odbc
