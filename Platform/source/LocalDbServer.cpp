#include "platform/LocalDbServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Event.h"
#include "platform/Files.h"
#include "platform/KnownFolders.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"
#include "platform/TimedProcess.h"

extern char** environ;

namespace platform {
namespace {

constexpr int StartSeconds = 60;
constexpr int StopSeconds = 60;
constexpr int InstallMilliseconds = 300000;

bool exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

void removeFileIfThere(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throwSystemError(errno, "unlink " + path);
}

void makeFolder(const std::string& path)
{
    Result<void> made = makePrivateFolder(path);
    if (!made && made.error().code() != EEXIST)
        throwSystemError(made.error().code(), "mkdir " + path);
}

std::string hexHash(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}

// The last lines of a log, for a failure text.
std::string logTail(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string();
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    std::streamoff from = size > 2000 ? size - 2000 : 0;
    in.seekg(from);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (from > 0) {
        size_t line = text.find('\n');
        text = line == std::string::npos ? std::string() : text.substr(line + 1);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Whether something accepts connections on the socket.
// A connect to the socket, or none where nothing takes it.
std::optional<FileDescriptor> connectedTo(const std::string& socketPath)
{
    sockaddr_un address{};
    if (socketPath.size() >= sizeof address.sun_path)
        return std::nullopt;
    Result<FileDescriptor> fd = system::socket(AF_UNIX, SOCK_STREAM, 0);
    if (!fd)
        throwSystemError(fd.error().code(), "socket");
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    Result<void> connected;
    do {
        connected = system::connect(fd->get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    } while (!connected && connected.error().code() == EINTR);
    if (!connected)
        return std::nullopt;
    return std::move(*fd);
}

bool answers(const std::string& socketPath) { return connectedTo(socketPath).has_value(); }

pid_t readPid(const std::string& path)
{
    std::ifstream in(path);
    long value = 0;
    if (!(in >> value) || value <= 0 || value > 0x7fffffff)
        return 0;
    return static_cast<pid_t>(value);
}

// Whether the process is a live server of this data folder (a zombie has no command line).
bool isServerOf(pid_t pid, const LocalDbPlaces& places)
{
    if (pid <= 0)
        return false;
    // Read plainly: a process that ends meanwhile fails the read (ESRCH), which means "gone".
    std::string path = "/proc/" + std::to_string(pid) + "/cmdline";
    Result<FileDescriptor> fd = system::open(path, O_RDONLY);
    if (!fd)
        return false;
    Result<std::string> read = system::readAll(fd->get());
    const std::string all = read ? *read : std::string();
    std::string wanted = "--datadir=" + places.dataFolder;
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find('\0', at);
        if (end == std::string::npos)
            end = all.size();
        if (all.compare(at, end - at, wanted) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

// The storage of a desktop's database, given to the initialisation and to every start alike, so
// that a new data folder is made at the size it runs at. The server's defaults are a server's:
// a 96 MB redo log, and a system tablespace that grows 64 MB at a time, which took an empty
// database's folder to some 200 MB. The first login's schema writes under 2 MB of redo, so a
// 16 MB log still holds several such runs between checkpoints. The system tablespace (undo and
// doublewrite) and the temporary one grow 4 MB at a time, as they fill. Durability is the
// defaults': every commit flushed, doublewrite on. A data folder made with the old log size is
// resized by the server itself when it starts (MariaDB 10.5 and later); a larger system
// tablespace stays as large.
const char* const StorageOptions[] = {
    "--innodb-log-file-size=16M",
    "--innodb-autoextend-increment=4",
    "--innodb-temp-data-file-path=ibtmp1:4M:autoextend",
};

void sleepMilliseconds(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Asks the server to shut down, and kills it when it has not gone after the time limit.
void stopProcess(pid_t pid, const LocalDbPlaces& places)
{
    if (!isServerOf(pid, places))
        return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < StopSeconds * 20 && isServerOf(pid, places); ++i)
        sleepMilliseconds(50);
    if (!isServerOf(pid, places))
        return;
    ::kill(pid, SIGKILL);
    for (int i = 0; i < 200 && isServerOf(pid, places); ++i)
        sleepMilliseconds(50);
}

// Opens (making it when missing) a file of the runtime folder and takes the flock on it,
// waiting for it; answers the descriptor that holds it.
FileDescriptor openLocked(const std::string& path, int operation)
{
    Result<FileDescriptor> fd = system::open(path, O_RDWR | O_CREAT, 0600);
    if (!fd)
        throwSystemError(fd.error().code(), "open " + path);
    if (Result<void> held = system::flock(fd->get(), operation); !held)
        throwSystemError(held.error().code(), "flock " + path);
    return std::move(*fd);
}

// Holds the instance's lock file exclusively while alive.
class FileLock {
public:
    explicit FileLock(const std::string& path) : _fd(openLocked(path, LOCK_EX)) {}

private:
    FileDescriptor _fd;
};

struct Use {
    std::string instance;
    // Where the server was when this process joined it: the environment that named the places may
    // change before the release (a test's private home put back), and the server must still be
    // found, and stopped by its last user.
    LocalDbPlaces places;
    FileDescriptor users;  // its shared flock counts this process as a user
};

struct State {
    std::mutex lock;
    std::map<std::string, Use> uses;  // by runtime folder
};

State& state()
{
    static State* s = new State();
    return *s;
}

void releaseAtExit()
{
    try {
        LocalDbServer::releaseAll();
    } catch (...) {
    }
}

// Puts a new data folder in place: initialised beside it and renamed when complete, so a failed
// or interrupted initialisation never leaves a half-made data folder behind.
void initialise(const LocalDbPlaces& places)
{
    std::string installer = LocalDbServer::findProgram("mariadb-install-db");
    if (installer.empty())
        throw std::runtime_error("mariadb-install-db was not found (install the package mariadb-server-core)");
    std::string side = places.dataFolder + ".new";
    std::error_code ignored;
    std::filesystem::remove_all(side, ignored);
    makeFolder(places.temporaryFolder);
    std::string log = places.instanceFolder + "/install.log";
    removeFileIfThere(log);
    std::vector<std::string> arguments = {"--no-defaults",
                                          "--datadir=" + side,
                                          "--user=" + LocalDbServer::userName(),
                                          "--auth-root-authentication-method=socket",
                                          "--skip-test-db",
                                          "--tmpdir=" + places.temporaryFolder};
    arguments.insert(arguments.end(), std::begin(StorageOptions), std::end(StorageOptions));
    TimedRun run = runWithTimeLimit(installer, arguments, log, InstallMilliseconds);
    if (run.timedOut || run.exitCode != 0 || !exists(side + "/mysql")) {
        std::filesystem::remove_all(side, ignored);
        throw std::runtime_error("The LocalDB data folder could not be initialised (" + places.dataFolder + "):\n" +
                                 logTail(log));
    }
    if (::rename(side.c_str(), places.dataFolder.c_str()) != 0)
        throwSystemError(errno, "rename " + side);
}

// Clears what a server that is gone left behind. Answers true when the instance's server
// answers after all (a slow start of a server found running).
bool recoverStale(const LocalDbPlaces& places)
{
    pid_t pid = readPid(places.pidFile);
    if (isServerOf(pid, places)) {
        // A server of this data folder that does not answer: still starting, or hung.
        for (int i = 0; i < 10 * 20 && isServerOf(pid, places); ++i) {
            if (answers(places.socket))
                return true;
            sleepMilliseconds(50);
        }
        stopProcess(pid, places);
    }
    removeFileIfThere(places.socket);
    removeFileIfThere(places.pidFile);
    removeFileIfThere(places.runtimeFolder + "/started");
    return false;
}

void startServer(const LocalDbPlaces& places)
{
    if (recoverStale(places))
        return;
    std::string server = LocalDbServer::findProgram("mariadbd");
    if (server.empty())
        throw std::runtime_error("mariadbd was not found (install the package mariadb-server-core)");
    // The database's own folder, and those on the way to it, are the user's alone.
    if (!makeFolders(places.instanceFolder))
        throwSystemError(errno ? errno : ENOTDIR, "mkdir " + places.instanceFolder);
    if (!exists(places.dataFolder + "/mysql"))
        initialise(places);
    makeFolder(places.filesFolder);
    makeFolder(places.temporaryFolder);

    std::vector<std::string> arguments = {
        server,
        "--no-defaults",
        "--datadir=" + places.dataFolder,
        "--socket=" + places.socket,
        "--pid-file=" + places.pidFile,
        "--skip-networking",
        "--log-error=" + places.logFile,
        "--secure-file-priv=" + places.filesFolder,
        // A table's DATA DIRECTORY would otherwise put its files wherever the user may write.
        "--skip-symbolic-links",
        "--tmpdir=" + places.temporaryFolder,
        "--character-set-server=utf8mb4",
        "--collation-server=utf8mb4_general_ci",
        "--innodb-buffer-pool-size=64M",
    };
    arguments.insert(arguments.end(), std::begin(StorageOptions), std::end(StorageOptions));
    // The server refuses to run as root unless told so (a root user's own server).
    if (::geteuid() == 0)
        arguments.push_back("--user=root");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, places.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: a Ctrl-C or hang-up meant for this program never reaches the
    // server that other programs share.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::vector<char*> argv;
    for (std::string& one : arguments)
        argv.push_back(one.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int code = ::posix_spawn(&pid, server.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (code != 0)
        throwSystemError(code, "posix_spawn " + server);
    {
        // Who started it, after its pid: a server found running later names the program that left
        // it.
        std::ofstream marker(places.runtimeFolder + "/started", std::ios::trunc);
        marker << pid << "\nstarted by " << ::getpid() << " " << executableFile() << "\n";
    }

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(StartSeconds);
    for (;;) {
        // The server answers a moment before it writes its pid file; the programs that join it
        // and the one that stops it last find it by that file.
        if (answers(places.socket) && readPid(places.pidFile) == pid)
            break;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            removeFileIfThere(places.runtimeFolder + "/started");
            throw std::runtime_error("The LocalDB server ended while starting:\n" + logTail(places.logFile));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            waitForProcess(pid);
            removeFileIfThere(places.runtimeFolder + "/started");
            removeFileIfThere(places.socket);
            throw std::runtime_error("The LocalDB server did not answer in time:\n" + logTail(places.logFile));
        }
        sleepMilliseconds(50);
    }
    // Whoever stops it later, its end is collected here.
    reapInBackground(pid);
}

}  // namespace

bool LocalDbServer::isValidInstanceName(const std::string& instance)
{
    if (instance.empty() || instance.size() > 64 || instance[0] == '.' || instance[0] == '-')
        return false;
    for (char c : instance)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

LocalDbPlaces LocalDbServer::places(const std::string& instance)
{
    if (!isValidInstanceName(instance))
        throw std::runtime_error("Not a valid LocalDB instance name: " + instance);
    LocalDbPlaces places;
    places.instanceFolder = localApplicationDataFolder() + "/LocalDB/" + instance;
    places.dataFolder = places.instanceFolder + "/data";
    places.filesFolder = places.instanceFolder + "/files";
    places.temporaryFolder = places.instanceFolder + "/tmp";
    places.logFile = places.instanceFolder + "/server.log";
    places.runtimeFolder = privateRuntimeFolder() + "/LocalDB-" + instance + "-" + hexHash(places.instanceFolder);
    places.socket = places.runtimeFolder + "/socket";
    places.pidFile = places.runtimeFolder + "/pid";
    if (places.socket.size() >= sizeof(sockaddr_un{}.sun_path))
        throw std::runtime_error("The LocalDB socket path is too long: " + places.socket);
    ensurePrivateFolder(places.runtimeFolder);
    return places;
}

std::string LocalDbServer::userName()
{
    struct passwd record;
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    int code = ::getpwuid_r(::geteuid(), &record, buffer.data(), buffer.size(), &found);
    if (code != 0)
        throwSystemError(code, "getpwuid_r");
    if (!found || !found->pw_name)
        throwSystemError(ENOENT, "getpwuid_r");
    return found->pw_name;
}

bool LocalDbServer::isAnswering(const std::string& instance)
{
    std::optional<FileDescriptor> fd = connectedTo(places(instance).socket);
    if (!fd)
        return false;
    if (waitReadable({fd->get()}, 1000) < 0)
        return true;
    char first = 0;
    Result<std::size_t> greeted = system::recv(fd->get(), &first, 1, MSG_PEEK | MSG_DONTWAIT);
    return greeted && *greeted > 0;
}

std::string LocalDbServer::ensureRunning(const std::string& instance)
{
    LocalDbPlaces where = places(instance);
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    auto found = s.uses.find(where.runtimeFolder);
    if (found != s.uses.end() && answers(where.socket))
        return where.socket;

    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(releaseAtExit); });

    FileLock lock(where.runtimeFolder + "/lock");
    bool joined = false;
    if (found == s.uses.end()) {
        Use use;
        use.instance = instance;
        use.places = where;
        // Nobody holds it exclusively unless they hold the lock, which is ours now.
        use.users = openLocked(where.runtimeFolder + "/users", LOCK_SH);
        found = s.uses.emplace(where.runtimeFolder, std::move(use)).first;
        joined = true;
    }
    try {
        if (!answers(where.socket))
            startServer(where);
    } catch (...) {
        if (joined)
            s.uses.erase(found);
        throw;
    }
    return where.socket;
}

void LocalDbServer::release(const std::string& instance) { releasePlaces(places(instance)); }

void LocalDbServer::releasePlaces(const LocalDbPlaces& places)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    auto found = s.uses.find(places.runtimeFolder);
    if (found == s.uses.end())
        return;
    const LocalDbPlaces where = found->second.places;
    FileDescriptor users = std::move(found->second.users);
    s.uses.erase(found);
    FileLock lock(where.runtimeFolder + "/lock");
    // Exclusive only when no other program holds its shared lock; none can join meanwhile.
    bool last = system::flock(users.get(), LOCK_EX | LOCK_NB).ok();
    if (last && exists(where.runtimeFolder + "/started")) {
        pid_t pid = readPid(where.pidFile);
        if (!isServerOf(pid, where))
            pid = readPid(where.runtimeFolder + "/started");
        stopProcess(pid, where);
        if (!isServerOf(pid, where)) {
            removeFileIfThere(where.runtimeFolder + "/started");
            // A server that had to be killed leaves its files.
            if (!answers(where.socket)) {
                removeFileIfThere(where.socket);
                removeFileIfThere(where.pidFile);
            }
        }
    }
}

void LocalDbServer::releaseUnder(const std::string& folder)
{
    std::vector<LocalDbPlaces> below;
    {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        for (auto& one : s.uses)
            if (one.second.places.instanceFolder.rfind(folder + "/", 0) == 0)
                below.push_back(one.second.places);
    }
    for (const LocalDbPlaces& places : below)
        releasePlaces(places);
}

void LocalDbServer::releaseAll()
{
    std::vector<LocalDbPlaces> joined;
    {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        for (auto& one : s.uses)
            joined.push_back(one.second.places);
    }
    for (const LocalDbPlaces& places : joined)
        releasePlaces(places);
}

std::string LocalDbServer::findProgram(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return std::string();
    std::vector<std::string> folders;
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t at = 0;
    while (at <= list.size()) {
        size_t end = list.find(':', at);
        if (end == std::string::npos)
            end = list.size();
        if (end > at && list[at] == '/')
            folders.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    for (const char* system : {"/usr/local/sbin", "/usr/sbin", "/sbin"})
        folders.push_back(system);
    for (const std::string& folder : folders) {
        std::string candidate = folder + "/" + name;
        struct stat info;
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

ToolRun LocalDbServer::runTool(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& inputFile, const std::string& outputFile)
{
    std::string path = findProgram(program);
    if (path.empty())
        throw std::runtime_error(program + " was not found (install the package mariadb-client)");
    Result<PipeEnds> ends = system::pipe();
    if (!ends)
        throwSystemError(ends.error().code(), "pipe2");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputFile.empty() ? "/dev/null" : inputFile.c_str(), O_RDONLY, 0);
    if (outputFile.empty())
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    posix_spawn_file_actions_adddup2(&actions, ends->write.get(), 2);
    std::vector<std::string> all;
    all.push_back(path);
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& one : all)
        argv.push_back(one.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int code = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ends->write.reset();
    if (code != 0)
        throwSystemError(code, "posix_spawn " + path);
    ToolRun run;
    if (Result<std::string> errors = system::readAll(ends->read.get()))
        run.errorOutput = *errors;
    run.exitCode = waitForProcess(pid);
    return run;
}

}  // namespace platform
