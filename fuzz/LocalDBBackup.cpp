// libFuzzer target: any bytes as a LocalDB backup file, as the data source's view reads its header
// to ask before a restore, and as the messages the MariaDB client writes while it loads one (the
// restore reads the first error and the line of the file it names). The header names one backup
// set or is refused with a com::Exception; what either reader gives must read the same a second
// time, and an error the messages hold names no negative line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "odbc/odbcSignOn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::inputFile("fuzz-backup.bak", data, size);
    auto read = [&] {
        odbc::SignOn::LocalDBBackup backup = odbc::SignOn::readLocalDBBackup(file::Path(path.c_str()));
        return "database: " + fuzz::bytes(backup.database) + "\nmade: " + fuzz::bytes(backup.made) + "\n";
    };
    const fuzz::Outcome first = fuzz::attempt(read);
    fuzz::expectSame(first, fuzz::attempt(read), "read twice");

    const std::string messages(reinterpret_cast<const char*>(data), size);
    auto readMessages = [&] {
        odbc::SignOn::LocalDBClientError error = odbc::SignOn::readLocalDBClientError(messages);
        if (error.line < 0 || error.code < 0)
            fuzz::fault("a client error with a negative number",
                        std::to_string(error.code) + " " + std::to_string(error.line));
        return std::to_string(error.found) + " " + std::to_string(error.code) + " " + std::to_string(error.line) + " " +
            fuzz::bytes(error.message);
    };
    fuzz::expectSame(fuzz::attempt(readMessages), fuzz::attempt(readMessages), "client messages read twice");
    return 0;
}
