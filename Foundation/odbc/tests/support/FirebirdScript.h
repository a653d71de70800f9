#pragma once
// Firebird has no ODBC driver here: its own client, isql-fb, runs the engine embedded over a new
// database in a folder of its own, and judges the texts a Firebird connection would be sent.

#include <filesystem>
#include <fstream>
#include <string>

#include "OutsideTool.h"
#include "platform/System.h"

namespace testsupport {

// Runs `script` through isql-fb on a new database (made by the script's first line, which this
// adds) and removes the database's folder afterwards; answers what the client printed, its
// errors included. A folder that cannot be made answers exit code -1 and the reason. The folder is
// in memory where the machine offers it: the engine writes every page through to the disk, and a
// schema of two hundred tables then waits some seconds on it, many more on a busy machine.
inline platform::CapturedRun runFirebirdScript(const std::string& script)
{
    std::error_code missing;
    const std::string base = std::filesystem::is_directory("/dev/shm", missing)
        ? "/dev/shm"
        : std::filesystem::temp_directory_path().string();
    platform::Result<std::string> folder = platform::system::mkdtemp(base + "/vanto-firebird-XXXXXX");
    if (!folder)
        return {-1, "No folder for the Firebird database: " + folder.error().message(), {}};
    {
        std::ofstream out(*folder + "/script.sql");
        out << "create database '" << *folder << "/test.fdb' user 'SYSDBA';\n" << script;
    }
    platform::CapturedRun run = testing_support::runTool(
        {"env", "FIREBIRD_LOCK=" + *folder + "/lock", "isql-fb", "-q", "-b", "-i", *folder + "/script.sql"});
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
    return run;
}

}  // namespace testsupport
