// Helpers of the courses module's tests that look at the SQL a page sends: the statements the
// commands run while a Heard lives, and a statement as the two database products without a server
// here receive it (SQL Server keeps the brackets, Firebird makes them double quotes).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "core/comCritical.h"
#include "odbc/odbcCommand.h"

namespace coursestest {

class Heard {
public:
    Heard()
    {
        statements().clear();
        odbc::Command::setStatementHook(&hear);
    }
    ~Heard() { odbc::Command::setStatementHook(nullptr); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    // The inserts, updates and deletes, in order.
    std::vector<std::string> writes() const
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& sql : statements())
            if (sql.rfind("insert", 0) == 0 || sql.rfind("update", 0) == 0 || sql.rfind("delete", 0) == 0)
                found.push_back(sql);
        return found;
    }
    // Every statement, in order.
    std::vector<std::string> all() const
    {
        std::lock_guard<std::mutex> guard(lock());
        return statements();
    }

private:
    static void hear(const char* sql)
    {
        std::lock_guard<std::mutex> guard(lock());
        statements().emplace_back(sql);
    }
    static std::mutex& lock()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::string>& statements()
    {
        static std::vector<std::string> heard;
        return heard;
    }
};

// The statement in the product's dialect.
inline std::string inDialect(std::int32_t kind, const std::string& sql)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    int length = 0;
    const char* text = command->dialectText(kind, sql.c_str(), length);
    return length >= 0 ? std::string(text, size_t(length)) : std::string(text);
}

// Firebird's form of a bracketed statement: the brackets become double quotes.
inline std::string quoted(std::string sql)
{
    std::replace(sql.begin(), sql.end(), '[', '"');
    std::replace(sql.begin(), sql.end(), ']', '"');
    return sql;
}

// SQL Server takes the statement as written, Firebird with double quotes for the brackets.
inline void expectInOtherDialects(const std::string& sql)
{
    EXPECT_EQ(inDialect(odbc::SqlServer, sql), sql);
    EXPECT_EQ(inDialect(odbc::Firebird, sql), quoted(sql));
}

}  // namespace coursestest
