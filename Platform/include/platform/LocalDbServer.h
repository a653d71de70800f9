// LocalDB: the user's own database server, a private MariaDB server (mariadbd) that the program
// starts on demand as the user and that nobody else can reach.
//
// An instance (the name the data source gives, such as "v11.0") keeps its data below the local
// application data folder, in "LocalDB/<instance>/data", with the server's log beside it. The
// server listens on a Unix socket only (networking off), in a folder of the private runtime
// folder (mode 0700) that is named after the instance and its data folder, so that two data
// folders never share a socket. It may only read and write files in "LocalDB/<instance>/files"
// (secure_file_priv) and keeps every table's files in its data folder (no symbolic links, so no
// DATA DIRECTORY elsewhere), so SQL can never reach the user's other files, and keeps its
// temporary files in "LocalDB/<instance>/tmp", away from the shared temporary folder.
//
// Sharing one server between programs. The runtime folder holds:
//   lock     taken exclusively (flock) while a program starts, checks or stops the server, so
//            these steps never interleave between programs;
//   users    every program that uses the server holds a shared flock on it while it does;
//   started  present while a server that a program started runs, with its pid and the program
//            that started it (a server started by hand has none and is never stopped by a
//            program);
//   socket, pid   the server's own.
// A program that needs the server takes the lock, joins the users and connects to the socket;
// when nothing answers, whatever is left of a killed server (a stale socket, a pid file whose
// process is gone or is not this instance's server) is removed, or a hung server of this data
// folder is stopped, and a new server is started; a new data folder is first initialised with
// mariadb-install-db (into a side folder that is renamed into place only when complete). The
// user whose release finds no other user (an exclusive flock on "users" succeeds while the lock
// is held, so no one can join meanwhile) stops the server when a program started it. A program
// that dies holds no flock any more, so a crashed user never keeps the server alive; a server
// whose users all crashed is stopped by the next program that releases it. This process releases
// every instance it uses at exit.
//
// Failures are std::system_error (errno) or std::runtime_error with a text that says what went
// wrong, including the end of the server's log when it would not start.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct LocalDbPlaces {
    std::string instanceFolder;  // <local application data>/LocalDB/<instance>
    std::string dataFolder;  // instanceFolder + "/data"
    std::string filesFolder;  // instanceFolder + "/files": the only folder SQL may use
    std::string temporaryFolder;  // instanceFolder + "/tmp": the server's temporary files
    std::string logFile;  // instanceFolder + "/server.log"
    std::string runtimeFolder;  // <private runtime>/LocalDB-<instance>-<hash of instanceFolder>
    std::string socket;  // runtimeFolder + "/socket"
    std::string pidFile;  // runtimeFolder + "/pid"
};

struct ToolRun {
    int exitCode = -1;  // exit code, or 128 + the signal that ended it
    std::string errorOutput;  // what the program wrote to its standard error
};

class LocalDbServer {
public:
    // Letters, digits, ".", "_" and "-", not beginning with "." or "-", at most 64 characters.
    static bool isValidInstanceName(const std::string& instance);
    // Where the instance lives (the runtime folder is made, nothing else).
    static LocalDbPlaces places(const std::string& instance);
    // The name the server knows the user by: the system's user name (the server lets the
    // system user of that name in over the socket without a password).
    static std::string userName();

    // Makes sure the instance's server runs and that this process counts as one of its users;
    // answers the socket. A call while the server answers costs one connect.
    static std::string ensureRunning(const std::string& instance);
    // Whether the instance's server is there: a connect to its socket that the server does not end
    // unanswered. A server killed a moment ago still takes a connect while its process is torn
    // down, and ends it without the greeting every server sends; one that is stopped, or too busy
    // to greet within a second, counts as there.
    static bool isAnswering(const std::string& instance);
    // This process stops using the instance; the last user stops a server a program started.
    static void release(const std::string& instance);
    // Releases every server this process uses (also done at exit), each where it was when this
    // process joined it, whatever the environment names now.
    static void releaseAll();
    // Releases the servers this process uses whose instance lies below `folder` (a home that is
    // about to go, with the data the server runs on).
    static void releaseUnder(const std::string& folder);

    // Runs a MariaDB client program ("mariadb", "mariadb-dump") found where the server's programs
    // are, with the arguments that follow its name: no shell. Standard input comes from
    // inputFile (or /dev/null when empty), standard output goes to outputFile (created new with
    // mode 0600; /dev/null when empty). Waits for its end.
    static ToolRun runTool(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& inputFile, const std::string& outputFile);

    // A program along PATH or in the system's sbin folders; empty when missing.
    static std::string findProgram(const std::string& name);

private:
    static void releasePlaces(const LocalDbPlaces& places);
};

}  // namespace platform
