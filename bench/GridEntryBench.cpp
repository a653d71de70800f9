// Benchmark (not a test), on MariaDB and on PostgreSQL: the record grids of the entries over
// 100,000 agents (their name indexed, as the grid sorts by it).
//
// - first page: a new grid written as a page build writes it: the select of 100 rows, the count
//   that the full first page asks for, and the grid's rows built;
// - last page: the grid moved to its last page and written again: the count, the select that
//   skips 99,900 rows, the rows built;
// - the 100-row page laid out and painted in a page manager of 1280 x 1024;
// - a folder grid of 200 offices with 20 agents each written (one item select per office).
//
// Each figure is the median of eleven rounds in wall time (the servers' time is part of it). The
// servers are those tools/test-servers starts (export the two lines it prints); tools/bench does
// all of it. With VANTO_BENCH_KEEP set the databases stay.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchServers.h"
#include "GridTestSupport.h"
#include "entries/FabricationApplication.h"
#include "entries/SectWriter.h"
#include "entries/SimpleGridEntry.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcSignOn.h"
#include "records/Query.h"
#include "system/comProcess.h"
#include "system/comUuid.h"
#include "toolkit/qvPageManager.h"
#include "ui/themeTheme.h"
#include "ui/winBitmap.h"

namespace {

constexpr int Agents = 100000;
constexpr int Offices = 200;
constexpr int AgentsAnOffice = 20;
constexpr int Rounds = 11;

using entriestest::AgentQuery;
using entriestest::OfficeAgentQuery;
using entriestest::OfficeQuery;
using entriestest::Schema;
using fabrication::GridLinkRights;

// The application the grids' queries run on: its database is the benchmark's.
class GridApplication : public fabrication::FabricationApplication {
public:
    GridApplication() : FabricationApplication("Vanto") {}
    int main() override { return 0; }
    void prepareDatabase(odbc::Database*, com::Progress*) override {}
    odbc::Database* openDatabase(odbc::SignOn* signOn) override
    {
        return odbc::Database::open(&critical(), connection.c_str(), signOn->name());
    }
    std::string connection;
};

void fill(odbc::Command* command, bool postgres)
{
    auto create = [&](const char* table, const char* columns) {
        com::String sql;
        if (postgres) {
            command->execute(com::String::formatted("create sequence [%s___identities]", table));
            sql.format("create table [%s] ([_identity] integer not null default nextval('\"%s___identities\"') "
                       "primary key, ",
                       table, table);
        } else {
            sql.format("create table [%s] ([_identity] integer not null auto_increment primary key, ", table);
        }
        sql.appendFormat("[_ordinal] integer not null, %s)", columns);
        command->execute(sql);
    };
    create("Office", "[name] varchar(40) null");
    create("Agent",
           "[name] varchar(40) not null, [note] varchar(40) null, [code] varchar(40) null, [office] integer null");
    com::String offices("insert into [Office] ([_ordinal], [name]) values ");
    for (int i = 1; i <= Offices; ++i)
        offices.appendFormat("%s(1, 'Office %03d')", i > 1 ? ", " : "", i);
    command->execute(offices);
    const int batch = 1000;
    for (int start = 0; start < Agents; start += batch) {
        com::String agents("insert into [Agent] ([_ordinal], [name], [note], [office]) values ");
        for (int i = start; i < start + batch; ++i) {
            // Names in an order that does not follow the identity; the first 4,000 in offices.
            const unsigned mixed = unsigned(i) * 2654435761u % 1000003u;
            agents.appendFormat("%s(1, 'Agent %07u %d', 'Note of agent %d', ", i > start ? ", " : "", mixed, i, i);
            if (i < Offices * AgentsAnOffice)
                agents.appendFormat("%d)", i / AgentsAnOffice + 1);
            else
                agents.appendText("null)");
        }
        command->execute(agents);
    }
    command->execute("create index [Agent_name] on [Agent] ([name])");
    command->execute("create index [Agent_office] on [Agent] ([office])");
    if (postgres)
        command->execute("vacuum analyze");
    else
        command->execute("analyze table [Office], [Agent]");
}

template <class Work>
double typical(Work work)
{
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        com::AutoreleaseScope scope;
        auto start = bench::Clock::now();
        work();
        times.push_back(bench::seconds(start));
    }
    return bench::median(times);
}

int recordRows(qv::Grid* grid)
{
    int rows = 0;
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        rows += block->isRow() ? 1 : 0;
    return rows;
}

void runServer(Schema& schema, const bench::Server& server, const std::string& address)
{
    const std::string name = "vanto_grid_entry_bench";
    bench::createDatabase(server, address, name);
    {
        com::AutoreleaseScope scope;
        // An application signs on once: each server gets its own.
        GridApplication application;
        application.connection = server.connection(address, name);
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        application.connect(source, com::String("bench"), com::String(""));
        fill(application.database()->queryCommand(), bench::isPostgreSQL(server));

        entriestest::RootEntries root;
        AgentQuery agents(schema);
        fabrication::Sort byName(agents);
        fabrication::SortBy nameTerm(byName, agents.name);
        int rows = 0;

        // A new grid each round: the first write learns the pages from its full first page.
        const double first = typical([&] {
            fabrication::SimpleGridEntry grid(root, com::String("{Agent}"), agents, GridLinkRights::allLinks, 1, 0);
            grid.addColumn(agents.name);
            grid.addColumn(agents.note);
            grid.setGrid(qv::Grid::create(1), true);
            rows = recordRows(grid.grid());
            grid.releaseGrid();
        });
        if (rows != 100)
            throw e::Failure("the first page has no 100 rows");

        fabrication::SimpleGridEntry grid(root, com::String("{Agent}"), agents, GridLinkRights::allLinks, 1, 0);
        grid.addColumn(agents.name);
        grid.addColumn(agents.note);
        grid.setGrid(qv::Grid::create(1), true);
        const double last = typical([&] {
            grid.goToPage(Agents);
            grid.setGrid(qv::Grid::create(1), true);
            rows = recordRows(grid.grid());
        });
        if (rows != 100 || grid.pageIndex() != Agents / 100 - 1)
            throw e::Failure("the last page is not the 1000th of 100 rows");

        // The first page in a page window's manager, laid out and painted.
        grid.goToPage(0);
        com::Retained<qv::PageManager> manager = qv::PageManager::create(nullptr);
        manager->resize(1280, 1024);
        win::Font::DC screen;
        com::Retained<win::Bitmap> target = win::Bitmap::createCompatible(screen, 1280, 1024);
        win::Bitmap::DC dc(target);
        {
            qv::Document* document = qv::Document::create();
            fabrication::PageWriter page(document);
            page.writeGridEntry(grid);
            manager->setDocument(document, nullptr);
        }
        manager->paint(dc);  // the first paint makes the bitmap and the fonts' width tables
        // The manager keeps a layout it has made: the grid is measured and laid out anew each round.
        const double layout = typical([&] {
            grid.grid()->setNeedsLayout();
            grid.grid()->measure();
            grid.grid()->layout(1240);
            manager->relayout();
        });
        const double paint = typical([&] {
            manager->invalidateAll();
            manager->paint(dc);
        });
        manager->setDocument(nullptr, nullptr);
        grid.releaseGrid();

        OfficeQuery offices(schema);
        fabrication::Sort byOffice(offices);
        fabrication::SortBy officeTerm(byOffice, offices.name);
        OfficeAgentQuery officeAgents(schema);
        fabrication::Sort byAgent(officeAgents);
        fabrication::SortBy agentTerm(byAgent, officeAgents.name);
        entriestest::OfficeFolders folders(root, offices, officeAgents);
        const double folder = typical([&] {
            folders.setGrid(qv::Grid::create(0), true);
            rows = recordRows(folders.grid());
            folders.releaseGrid();
        });
        if (rows != Offices * (AgentsAnOffice + 1))
            throw e::Failure("the folder grid has not every office and agent");

        std::printf("%-10s first page of %d agents (select, count, 100 rows built): %.2f ms, median of %d\n",
                    server.name, Agents, first * 1000, Rounds);
        std::printf("%-10s last page (count, select skipping 99,900 rows, 100 rows built): %.2f ms\n", server.name,
                    last * 1000);
        std::printf("%-10s the 100-row page laid out %.2f ms and painted %.2f ms (1280 x 1024)\n", server.name,
                    layout * 1000, paint * 1000);
        std::printf("%-10s folder grid of %d offices with %d agents each written: %.2f ms\n", server.name, Offices,
                    AgentsAnOffice, folder * 1000);
        // tools/bench
        std::printf("%s-first-page-seconds %.6f\n", server.name, first);
        std::printf("%s-last-page-seconds %.6f\n", server.name, last);
        std::printf("%s-page-layout-paint-seconds %.6f\n", server.name, layout + paint);
        std::printf("%s-folder-grid-seconds %.6f\n", server.name, folder);
    }
    if (!platform::system::environmentValue("VANTO_BENCH_KEEP"))
        bench::dropDatabase(server, address, name);
}

}  // namespace

int main()
{
    com::Process process;
    com::AutoreleaseRoot root;
    theme::Theme theme;
    Schema schema;
    return bench::onEachServer(bench::bothServers, [&](const bench::Server& server, const std::string& address) {
        runServer(schema, server, address);
    });
}
