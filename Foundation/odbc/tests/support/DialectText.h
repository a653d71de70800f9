#pragma once
// SQL Server and Firebird have no server here: what their connections would be sent for a
// statement written with [brackets], the text itself for SQL Server and the brackets as double
// quotes for Firebird.

#include <gtest/gtest.h>

#include <string>

#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"

namespace testsupport {

inline void expectSqlServerAndFirebirdText(odbc::Command& command, const std::string& sql)
{
    std::string quoted = sql;
    for (char& c : quoted)
        if (c == '[' || c == ']')
            c = '"';
    for (auto [product, expected] : {std::pair{odbc::SqlServer, sql}, {odbc::Firebird, quoted}}) {
        int length = 0;
        const char* written = command.dialectText(product, sql.c_str(), length);
        EXPECT_EQ(expected, length >= 0 ? std::string(written, size_t(length)) : std::string(written)) << product;
    }
}

}  // namespace testsupport
