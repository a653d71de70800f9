// The typed reads and binds of each kind of ODBC buffer a value keeps its content in, so that a
// value kind over one buffer binds, reads and passes it without naming its type.
#pragma once

#include <cstdint>

#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "records/Numbering.h"

namespace fabrication {

// The typed command operations of each buffer: SQL_C_LONG as SQL_INTEGER, SQL_C_CHAR as
// SQL_VARCHAR of capacity + 1, SQL_C_TYPE_DATE as a timestamp of size 10, SQL_C_TYPE_TIMESTAMP
// as a timestamp of size 20.
inline void bindColumnOf(odbc::Command& c, std::uint16_t n, odbc::Integer& b) { c.bindInteger(n, b); }
inline void bindColumnOf(odbc::Command& c, std::uint16_t n, odbc::CharT& b) { c.bindChar(n, b); }
inline void bindColumnOf(odbc::Command& c, std::uint16_t n, odbc::Date& b) { c.bindDate(n, b); }
inline void bindColumnOf(odbc::Command& c, std::uint16_t n, odbc::Time& b) { c.bindTime(n, b); }
inline void readColumnOf(odbc::Command& c, std::uint16_t n, odbc::Integer& b) { c.getInteger(n, b); }
inline void readColumnOf(odbc::Command& c, std::uint16_t n, odbc::CharT& b) { c.getChar(n, b); }
inline void readColumnOf(odbc::Command& c, std::uint16_t n, odbc::Date& b) { c.getDate(n, b); }
inline void readColumnOf(odbc::Command& c, std::uint16_t n, odbc::Time& b) { c.getTime(n, b); }
inline void bindParameterOf(odbc::Command& c, std::uint16_t n, odbc::Integer& b)
{
    c.bindIntegerParameter(n, InputParameter, b);
}
inline void bindParameterOf(odbc::Command& c, std::uint16_t n, odbc::CharT& b)
{
    c.bindCharParameter(n, InputParameter, b);
}
inline void bindParameterOf(odbc::Command& c, std::uint16_t n, odbc::Date& b)
{
    c.bindDateParameter(n, InputParameter, b);
}
inline void bindParameterOf(odbc::Command& c, std::uint16_t n, odbc::Time& b)
{
    c.bindTimeParameter(n, InputParameter, b);
}

}  // namespace fabrication
