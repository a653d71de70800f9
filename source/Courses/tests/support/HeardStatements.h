// Helpers of the courses module's tests that look at the SQL a page sends: the statements the
// commands run while a listener lives, and the check that SQL Server and Firebird, which have no
// server here, would receive a statement as its text says (brackets kept, or made double quotes).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "core/comCritical.h"
#include "odbc/odbcCommand.h"

namespace coursestest {

// The statements the commands run while one lives.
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

    // The inserts, updates and deletes, in their order.
    std::vector<std::string> writes() const
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& sql : statements())
            if (sql.rfind("insert", 0) == 0 || sql.rfind("update", 0) == 0 || sql.rfind("delete", 0) == 0)
                found.push_back(sql);
        return found;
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

// SQL Server takes the statement as written, Firebird with double quotes for the brackets.
inline void expectInOtherDialects(const std::string& sql)
{
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    std::string firebird = sql;
    std::replace(firebird.begin(), firebird.end(), '[', '"');
    std::replace(firebird.begin(), firebird.end(), ']', '"');
    int length = 0;
    const char* server = command->dialectText(odbc::SqlServer, sql.c_str(), length);
    EXPECT_EQ(length >= 0 ? std::string(server, size_t(length)) : std::string(server), sql);
    const char* bird = command->dialectText(odbc::Firebird, sql.c_str(), length);
    EXPECT_EQ(length >= 0 ? std::string(bird, size_t(length)) : std::string(bird), firebird);
}

}  // namespace coursestest
