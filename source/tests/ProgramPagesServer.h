// The program's pages over a database of the test's own on each server, registered as the
// program registers them, with what the seams' tests share: a process started under a page of the
// test's own, the rows of a grid, and every link of the menus written.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "application/ProgramPages.h"
#include "definition/schemaHandles.h"
#include "entries/GridEntry.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvProcess.h"

namespace programseams {

// The program's registration over a database of the test's own: the page one module opens by
// name is the other module's own.
class ProgramPagesServer : public analysestest::AnalysesServerTest {
protected:
    void SetUp() override
    {
        registerProgramPagesWhenDefined();
        AnalysesServerTest::SetUp();
    }
    void TearDown() override
    {
        AnalysesServerTest::TearDown();
        Application::registerPagesWhenDefined(nullptr);
    }
    // The process started under a page of the test's own.
    void start(qv::Process* steps)
    {
        show(PageFactories::placeholder("Start"));
        fore()->startProcess(steps);
        pump();
    }
    // The identities of the rows the grid shows, in identity order.
    static std::vector<int> rowsOf(qv::Grid* grid)
    {
        std::vector<int> rows;
        for (qv::Block* block = grid != nullptr ? grid->firstBlock() : nullptr; block != nullptr;
             block = block->nextBlock())
            if (block->isRow())
                rows.push_back(block->identity());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The rows highlighted in the grid, and the grid focused, as the user leaves them.
    void highlight(fabrication::GridEntry& grid, const std::vector<int>& rows)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int row : rows)
            set->insert(static_cast<unsigned int>(row));
        grid.selectSet(set, 0);
        fore()->refresh();
        pump();
        ASSERT_TRUE(grid.focusGrid());
        pump();
    }
    // Every link of the menus written: each state reported to, each switch of the policy on but
    // the one that leaves out the NCVER history while NCVER is reported to, each date set.
    void showEveryLink()
    {
        ReportToTable& bodies = Application::singleton()->reportToBodies();
        bodies.clear();
        for (int state : {1, 2, 3, 5, 9})
            bodies.add(insert(schema::table::ReportTo,
                              {{"state", std::to_string(state)}, {"identifier", "'B" + std::to_string(state) + "'"}}),
                       state);
        std::string policy = "{";
        for (int each = 0; each < Policy::SwitchCount; ++each)
            policy += std::string(each ? "," : "") + "\"" + Policy::name(static_cast<Policy::Switch>(each)) +
                "\":" + (each == Policy::reportToNCVER ? "false" : "true");
        for (int each = 0; each < Policy::DateCount; ++each)
            policy += std::string(",\"") + Policy::name(static_cast<Policy::Date>(each)) + "\":\"2024-01-01\"";
        application->takeLoginSettings({{com::String("Policy"), com::String((policy + "}").c_str())}});
    }
    // A row of identity 1 in every table but those left out, each column that may not be null a
    // value of its type and each reference the other table's row 1 (a row left out too); on
    // PostgreSQL each table's identities go on after its last row.
    void fillEveryTable(const std::set<framework::ModelOfTable*>& leftOut = {})
    {
        // The tables the database holds: some of the schema's are kept elsewhere (settings).
        std::set<std::string> stored;
        for (const std::string& line :
             rows("select table_name from information_schema.tables where " +
                  (isMariaDB() ? "table_schema = '" + databaseName + "'" : std::string("table_schema = 'public'"))))
            stored.insert(line);
        std::string sql;
        framework::Framework::Tables::Iterate tables(framework::Framework::current());
        while (framework::ModelOfTable* table = tables.next()) {
            if (stored.count(table->name()->text()) == 0 || leftOut.count(table) != 0)
                continue;
            // A table the set-up gave rows already keeps its own.
            std::string row = insertSql(table, {{"_identity", "1"}});
            row.replace(row.find(" values ("), 9, " select ");
            row.replace(row.rfind(");"), 2,
                        std::string(" from (select 1 as one) as fixture where not exists (select * from [") +
                            table->name()->text() + "]);");
            sql += row;
            if (!isMariaDB())
                sql += identitiesAfterSql(table->name()->text());
        }
        // Enrolment 1 recommences enrolment 2 and is superseded through enrolment 3, and enrolments
        // 4 and 5 recommence and supersede it: its view draws both links to another enrolment and
        // both counts.
        framework::ModelOfTable* enrolments = schema::table::Enrolment;
        sql += insertSql(enrolments, {{"_identity", "2"}, {"enrolmentDate", "'2020-01-02'"}}) +
            insertSql(enrolments, {{"_identity", "3"}, {"enrolmentDate", "'2020-01-03'"}}) +
            insertSql(enrolments, {{"_identity", "4"}, {"enrolmentDate", "'2020-01-04'"}, {"recommence", "1"}}) +
            insertSql(enrolments, {{"_identity", "5"}, {"enrolmentDate", "'2020-01-05'"}, {"supersede", "1"}}) +
            "update [Enrolment] set [recommence] = 2, [supersede] = 3 where [_identity] = 1;\n";
        if (!isMariaDB())
            sql += identitiesAfterSql("Enrolment");
        other(sql);
    }
    // On PostgreSQL: the table's identities go on after its last row (the schema's sequence of each
    // table, "<table>___identities"; a table without one has nothing to set).
    static std::string identitiesAfterSql(const std::string& table)
    {
        return "select setval(to_regclass('\"" + table +
            "___identities\"'), (select coalesce(max([_identity]), 1) from [" + table + "]));\n";
    }

    // The index of the item in its choice's own order.
    static int indexOf(framework::ModelOfChoice* choice, const framework::ModelOfChoiceItem* item)
    {
        int index = 0;
        framework::ModelOfChoice::Items::Iterate walk(choice);
        while (framework::ModelOfChoiceItem* each = walk.next()) {
            if (each == item)
                return index;
            ++index;
        }
        return -1;
    }
};

}  // namespace programseams
