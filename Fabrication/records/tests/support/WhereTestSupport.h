// What the condition tests ask of a query on a server: the where clause it writes, the texts
// of the rows it selects, and operations refused with the Where left as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "odbc/odbcDatabase.h"
#include "records/Query.h"
#include "records/StringValue.h"

namespace recordtest {

// The where clause of the query's count ("select count(*) from [table]"), with the parameters it
// bound counted; run by the server unless its names do not exist there.
inline std::string whereClause(odbc::Database* database, fabrication::Query& query, std::uint16_t& parameter,
                               bool run = true)
{
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    const std::string head = "select count(*) from [" + std::string(com::Atom::text(query.Record::table())) + "]";
    com::String sql(head.c_str());
    parameter = 0;
    query.fabrication::Where::write(sql, *command, parameter, false);
    if (run) {
        command->execute(sql);
        command->reset();
    } else {
        command->resetParameters();
    }
    return text(sql).substr(head.size());
}

// The value's text in each row the query selects, sorted.
inline std::vector<std::string> selectedTexts(odbc::Database* database, fabrication::Query& query,
                                              const fabrication::StringValue& value)
{
    com::AutoreleaseScope scope;
    std::vector<std::string> answer;
    query.selectOn(database->queryCommand());
    while (query.fetch())
        answer.push_back(value.storage().text());
    std::sort(answer.begin(), answer.end());
    return answer;
}

// An operation refused with the expression (or message) given.
struct Refusal {
    const char* what;
    std::function<void()> add;
    const char* expected;
};

inline void expectRefused(const fabrication::Where& where, const std::vector<Refusal>& cases)
{
    for (const Refusal& each : cases) {
        try {
            each.add();
            ADD_FAILURE() << each.what << " was accepted";
        } catch (e::Assertion& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find(each.expected))
                << each.what << ": " << failure.traceText().text();
        }
        EXPECT_EQ(nullptr, where.Rules::first()) << each.what;
    }
}

}  // namespace recordtest
