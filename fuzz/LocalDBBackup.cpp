// libFuzzer target: any bytes as a LocalDB backup file, as the data source's view reads its header
// to ask before a restore. The header names one backup set or is refused with a com::Exception;
// what it names must read the same a second time.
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
    return 0;
}
