// The statements the commands send while a SentStatements lives, in their bracketed form, for
// the tests that read a page's SQL as SQL Server and Firebird would receive it (neither runs here).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "odbc/odbcCommand.h"

namespace enrolmenttest {

class SentStatements {
public:
    SentStatements()
    {
        std::lock_guard<std::mutex> guard(lock());
        sent().clear();
        odbc::Command::setStatementHook(&hear);
    }
    ~SentStatements() { odbc::Command::setStatementHook(nullptr); }
    SentStatements(const SentStatements&) = delete;
    SentStatements& operator=(const SentStatements&) = delete;

    // Those that begin with the word (select, update, delete...), in order.
    std::vector<std::string> starting(const std::string& word) const
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& sql : sent())
            if (sql.rfind(word, 0) == 0)
                found.push_back(sql);
        return found;
    }

private:
    static void hear(const char* sql)
    {
        std::lock_guard<std::mutex> guard(lock());
        sent().emplace_back(sql);
    }
    static std::mutex& lock()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::string>& sent()
    {
        static std::vector<std::string> statements;
        return statements;
    }
};

}  // namespace enrolmenttest
