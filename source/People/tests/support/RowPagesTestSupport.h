// The fixture of the tests of one table's list, picker, editor, view and delete pages: the page
// shown is kept until the test ends, the rows a grid's query selects are read in order, and the
// document's lines are searched whole or in part.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "PeopleTestSupport.h"
#include "odbc/odbcCommand.h"
#include "records/Query.h"
#include "records/SqlSelect.h"

namespace peopletest {

class RowPagesServer : public ExistingPersonServerTest {
protected:
    void TearDown() override
    {
        shown.clear();
        ExistingPersonServerTest::TearDown();
    }

    template <class Page>
    Page& showPage(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    // The identities the query selects as the page last restricted it, in order.
    static std::vector<int> listed(fabrication::Query& query)
    {
        com::AutoreleaseScope scope;
        std::vector<int> rows;
        query.select();
        while (query.fetch())
            rows.push_back(query.identity());
        return rows;
    }
    std::string count(const std::string& table, const std::string& where = "1 = 1")
    {
        return single("select count(*) from [" + table + "] where " + where);
    }
    static bool has(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    static bool mentions(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The query's select in the sort given, as the program writes it; SQL Server and Firebird,
    // which run nowhere here, must receive it with their own quoting and nothing else changed.
    std::string selectForEveryProduct(fabrication::Query& query, fabrication::Sort* sort)
    {
        odbc::Command* command = application->queryCommand();
        fabrication::SqlSelect select(false);
        std::uint16_t parameter = 0;
        query.writeSelectText(select, *command, parameter, sort, nullptr);
        command->reset();
        const std::string sql = select.text().cString();
        std::string quoted = sql;
        for (char& c : quoted)
            if (c == '[' || c == ']')
                c = '"';
        for (auto [product, expected] : {std::pair{odbc::SqlServer, sql}, {odbc::Firebird, quoted}}) {
            int length = 0;
            const char* written = command->dialectText(product, sql.c_str(), length);
            EXPECT_EQ(expected, length >= 0 ? std::string(written, size_t(length)) : std::string(written)) << product;
        }
        return sql;
    }

    com::Retained<qv::Page> shown;
};

}  // namespace peopletest
