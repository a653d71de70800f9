// libFuzzer target: any bytes as the text of a server's refusal, read by every product's rules
// (odbc::translateErrors): a key a rule captures is a piece of the text, and the text is read
// in time in step with its length (a slow input is a fault libFuzzer reports by its timeout).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "odbc/odbcException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The SQLSTATE and native number from the first bytes, the message from the rest.
    if (size < 4)
        return 0;
    static const char* const States[] = {"23000", "23505", "23503", "HY000", "08S01", "57P01"};
    static const std::int32_t Natives[] = {0, 1, 7, 547, 1062, 1451, 1452, 2601, -530, -803};
    const std::string message(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (message.find('\0') != std::string::npos)
        return 0;
    odbc::Error::Diagnostic record = {{0}, Natives[data[1] % std::size(Natives)], message.c_str()};
    std::strncpy(record.state, States[data[0] % std::size(States)], 5);
    com::AutoreleaseScope scope;
    odbc::Error* list = odbc::Error::create(&record, 1);
    for (const int dbms : {odbc::Access, odbc::SqlServer, odbc::PostgreSql, odbc::Firebird, odbc::MySql}) {
        com::String constraint;
        (void)odbc::translateErrors(dbms, list, constraint);
        if (!constraint.isEmpty() && message.find(constraint.cString()) == std::string::npos)
            fuzz::fault("a key captured is no piece of the text", constraint.cString());
    }
    return 0;
}
