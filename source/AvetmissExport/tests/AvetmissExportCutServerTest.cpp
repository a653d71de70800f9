// The national export of a small database with the database's sessions ended by the server at each
// statement it sends, one run a statement, on both servers: each cut run ends in one failure that
// says the connection was lost or in the settle of its history's commit, a history row and the
// export's files exactly when it says the export was stored (the files left with their note where
// it cannot tell), and a run after it that goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ModuleEnrolmentRowsSupport.h"
#include "OdbcServerFixture.h"
#include "SocketRelay.h"
#include "StatementCuts.h"
#include "definition/schemaHandles.h"

namespace avetmissexportcuttest {

using Lines = std::vector<std::string>;

class AvetmissExportCutServer : public nationaltest::ModuleEnrolmentRowsServer {
protected:
    // The application reaches the server through the cuts' relay.
    std::string applicationConnection() override
    {
        relay = testsupport::relayTo(GetParam());
        return testsupport::connectionStringThrough(GetParam(), *relay, databaseName);
    }
    // A link still held would keep its session, and with it the database the fixture drops.
    void TearDown() override
    {
        relay.reset();
        nationaltest::ModuleEnrolmentRowsServer::TearDown();
    }
    std::unique_ptr<testing_support::SocketRelay> relay;
    // One client in training in a qualification, one unit passed, of a New South Wales body.
    void build()
    {
        reportToNewSouthWales();
        const int type = fundingType({{"code", ""}});
        const int ann = student({}, {}, "BCDFGHJKLZ");
        const int made = enrolment(ann, course({{"identifier", "BSB40120"}}), type,
                                   {{"trainingPlanDeveloped", "'Y'"}, {"eligibilityExemption", "'N'"}},
                                   {{"commitmentId", "'C100'"}});
        moduleEnrolment(made, module({{"identifier", "BSBOPS401"}}));
    }
    bool holds(const char* name)
    {
        const Lines names = exporttest::namesIn(folder());
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The runs' history and files go: each run starts from a database and a folder without them.
    void putBack()
    {
        other("delete from [AvetmissError]");
        other("delete from [Avetmiss]");
        std::error_code ignored;
        for (const std::string& name : exporttest::namesIn(folder()))
            std::filesystem::remove_all(folder() + "/" + name, ignored);
    }
};

TEST_P(AvetmissExportCutServer, AnExportCutAtAnyStatementSaysSoAndKeepsItsFilesAsItsHistoryTells)
{
    build();
    auto run = [&] { return runOwn(exportOf(9, 3)); };
    ASSERT_EQ(run(), "");
    ASSERT_TRUE(holds("NAT00120.txt"));
    putBack();
    std::string trace;
    const odbc::cuts::Tally cuts = testsupport::cutAtEveryStatement(
        GetParam(), databaseName, [&] { trace = run(); },
        [&](const testsupport::StatementCut& cut) {
            EXPECT_EQ(cut.failure, "") << "the thread reports its failures itself";
            const bool stored = single("select count(*) from [Avetmiss] where [isDraft] = 0") != "0";
            const bool unknown = trace.find("is not back yet") != std::string::npos;
            if (trace.empty()) {
                EXPECT_TRUE(stored);
                EXPECT_TRUE(holds("NAT00120.txt"));
            } else {
                const std::size_t lost = trace.find("Lost ODBC connection");
                const bool inWords = (lost != std::string::npos && lost == trace.rfind("Lost ODBC connection")) ||
                    trace.find("was not stored before the connection was lost") != std::string::npos || unknown;
                EXPECT_TRUE(inWords) << trace;
                EXPECT_EQ(trace.find("Error accessing ODBC database"),
                          lost == std::string::npos ? std::string::npos : trace.find("Error accessing ODBC database"))
                    << trace;
                // What the history holds is what the folder holds; where the settle could not read
                // it, the files stay with their note.
                EXPECT_EQ(stored || unknown, holds("NAT00120.txt")) << trace;
                EXPECT_EQ(unknown, holds("AVETMISS Export Unfinished.txt")) << trace;
            }
            putBack();
            // The next run goes through; the one after starts as the first did.
            for (int again = 0; again < 2; ++again) {
                EXPECT_EQ(run(), "");
                EXPECT_TRUE(holds("NAT00120.txt"));
                putBack();
            }
        },
        testsupport::CutPlan{1, relay.get()});
    std::printf("[ cuts     ] the NCVER export of one client on %s, %s\n", testsupport::serverName(GetParam()),
                testsupport::describe(cuts).c_str());
}

ODBC_ON_BOTH_SERVERS(AvetmissExportCutServer);

}  // namespace avetmissexportcuttest
