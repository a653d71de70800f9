// The AVETMISS import of a small set with the database's sessions ended by the server at each
// statement it sends, one run a statement, on both servers: each cut run ends with the one error
// that says the connection was lost (or none, where the cut fell where nothing of the import's was
// on the server yet), a tally that counts what the database holds, no record half-written, and an
// import after it that runs whole and doubles nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AvetmissImportSupport.h"
#include "Import/ImportOptions.h"
#include "OdbcServerFixture.h"
#include "SocketRelay.h"
#include "StatementCuts.h"
#include "TestDatabase.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"

using namespace avetmissimporttest;

namespace importcutserver {

class ImportCutServer : public viewtest::ViewServerTest {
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
        viewtest::ViewServerTest::TearDown();
    }
    std::unique_ptr<testing_support::SocketRelay> relay;
    // The tables of the schema that have rows past those the database held at the start, with the
    // last identity each held then.
    std::map<std::string, std::string> tablesWritten(const std::map<std::string, std::string>& before)
    {
        std::map<std::string, std::string> written;
        for (const auto& [table, last] : lastIdentities())
            if (before.at(table) != last)
                written[table] = before.at(table);
        return written;
    }
    std::map<std::string, std::string> lastIdentities()
    {
        const std::string catalog = isMariaDB()
            ? "select table_name from information_schema.columns where table_schema = database() and "
              "column_name = '_identity'"
            : "select table_name from information_schema.columns where table_catalog = current_database() "
              "and table_schema = 'public' and column_name = '_identity'";
        std::string sql;
        for (const std::string& table : rows(catalog))
            sql += std::string(sql.empty() ? "" : " union all ") + "select '" + table +
                "', coalesce(max([_identity]), 0) from [" + table + "]";
        std::map<std::string, std::string> last;
        for (const std::string& line : rows(sql)) {
            const std::size_t bar = line.find('|');
            last[line.substr(0, bar)] = line.substr(bar + 1);
        }
        return last;
    }
    // The rows the runs added go, whatever refers to them.
    void putBack(const std::map<std::string, std::string>& written)
    {
        std::string sql = isMariaDB() ? "set foreign_key_checks = 0;" : "set session_replication_role = replica;";
        for (const auto& [table, last] : written)
            sql += " delete from [" + table + "] where [_identity] > " + last + ";";
        other(sql);
    }
    std::string count(const char* table) { return single(std::string("select count(*) from [") + table + "]"); }
    // What a cut run listed besides the set's own refusals, as it came so far as to meet them: the
    // one loss, in words, where it listed one (nothing where the cut fell before the import's own
    // statements); its text.
    std::string lostAlone(const testsupport::StatementCut& cut, std::vector<Lines> listed,
                          const std::vector<Lines>& own)
    {
        for (const Lines& each : own)
            std::erase(listed, each);
        if (!cut.cut || listed.empty()) {
            EXPECT_EQ(listed, std::vector<Lines>{});
            return std::string();
        }
        EXPECT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
        const std::string text = ::testing::PrintToString(listed[0]);
        EXPECT_NE(text.find("Lost ODBC connection"), std::string::npos) << text;
        EXPECT_EQ(text.find("Lost ODBC connection"), text.rfind("Lost ODBC connection")) << text;
        return text;
    }

    // A record's body goes on after a commit of it read again as stored, as it would have after the
    // commit's answer: the record is whole and says all a whole run says of it, or it is refused in
    // words. What a cut run listed, the loss taken out, is what a whole run lists up to a place,
    // in its order; and each value put in place of one the files do not give that the cut run
    // stored is warned of, as the whole run warns of each it stores.
    void saidAsAWholeRunSaysIt(std::vector<Lines> listed, const std::vector<Lines>& whole, int standInsBefore)
    {
        std::erase_if(listed, [](const Lines& each) {
            return ::testing::PrintToString(each).find("Lost ODBC connection") != std::string::npos;
        });
        ASSERT_LE(listed.size(), whole.size()) << ::testing::PrintToString(listed);
        EXPECT_EQ(listed, std::vector<Lines>(whole.begin(), whole.begin() + std::ptrdiff_t(listed.size())));
        const auto warned = std::count_if(listed.begin(), listed.end(), [](const Lines& each) {
            return each.front().find("which the AVETMISS export warns of") != std::string::npos;
        });
        EXPECT_EQ(warned, std::stoi(count("ImportStandIn")) - standInsBefore) << ::testing::PrintToString(listed);
    }

    streamtest::TemporaryFolder folder;
};

TEST_P(ImportCutServer, AnImportCutAtAnyStatementSaysSoCountsWhatItStoredAndRunsWholeNext)
{
    ASSERT_EQ(writeSet("avetmiss-enrolments.json", "7.0", 9, folder.native()), "");
    const std::map<std::string, std::string> start = lastIdentities();
    auto import = [&](adt::List<e::Trace>* errors, ImportTally* tally) {
        com::AutoreleaseScope scope;
        runImport(folder.native(), 2, 9, errors, false, tally);
    };
    // What an import of the set writes, once whole.
    com::Retained<adt::List<e::Trace>> errors;
    errors.adopt(new adt::List<e::Trace>());
    com::Retained<ImportTally> tally(ImportTally::create());
    import(errors.get(), tally.get());
    // The set's own refusals (a client's name for encryption, and so its enrolments), which every
    // whole run lists.
    const std::vector<Lines> refused = importtest::errorLines(errors.get());
    ASSERT_FALSE(refused.empty());
    const std::map<std::string, std::string> written = tablesWritten(start);
    const std::string students = count("Student"), enrolments = count("Enrolment"), people = count("Person");
    ASSERT_NE(students, "0");
    putBack(written);
    const std::string peopleBefore = count("Person");
    const int standIns = std::stoi(count("ImportStandIn"));

    auto whole = [&] {
        com::Retained<adt::List<e::Trace>> again;
        again.adopt(new adt::List<e::Trace>());
        import(again.get(), nullptr);
        EXPECT_EQ(importtest::errorLines(again.get()), refused);
        EXPECT_EQ(count("Student"), students);
        EXPECT_EQ(count("Enrolment"), enrolments);
        EXPECT_EQ(count("Person"), people);
    };
    const odbc::cuts::Tally cuts = testsupport::cutAtEveryStatement(
        GetParam(), databaseName,
        [&] {
            errors.adopt(new adt::List<e::Trace>());
            tally = ImportTally::create();
            import(errors.get(), tally.get());
        },
        [&](const testsupport::StatementCut& cut) {
            EXPECT_EQ(cut.failure, "") << "the import reports its failures itself";
            lostAlone(cut, importtest::errorLines(errors.get()), refused);
            saidAsAWholeRunSaysIt(importtest::errorLines(errors.get()), refused, standIns);
            // What the tally counts imported is what the database holds: a client is stored with its
            // person or not at all.
            const int storedStudents = std::stoi(count("Student"));
            EXPECT_EQ(tally->of("Students").imported, storedStudents);
            EXPECT_EQ(tally->of("Enrolments").imported, std::stoi(count("Enrolment")));
            EXPECT_EQ(tally->of("Module Enrolments").imported, std::stoi(count("ModuleEnrolment")));
            EXPECT_EQ(std::stoi(count("Person")) - std::stoi(peopleBefore), storedStudents);
            // The next import runs whole and doubles nothing; the one after starts as the first did.
            whole();
            whole();
            putBack(written);
        },
        testsupport::CutPlan{1, relay.get()});
    std::printf("[ cuts     ] an AVETMISS import of %s clients on %s, %s\n", students.c_str(),
                testsupport::serverName(GetParam()), testsupport::describe(cuts).c_str());
}

// The RAPT import of a small set cut at its statements (every fourth in CI, each in
// tools/cut-every-point): besides what the AVETMISS import's cuts hold, the next import finds what
// the cut run stored as an import after a whole run finds it. Merging, it finds again each
// enrolment the cut run stored whole, refuses nothing, bills no unit twice and ends with a whole
// run's rows; not merging, it refuses each enrolment it finds, as after a whole run.
TEST_P(ImportCutServer, ARaptImportCutAtAnyStatementIsFoundAgainByTheNextImport)
{
    other(insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}}));
    application->brands().add(1, com::String("Main"), false);
    streamtest::TemporaryFolder organisation;
    ASSERT_EQ(writeSet("avetmiss-organisation.json", "7.0", 9, organisation.native()), "");
    ASSERT_EQ(writeSet("avetmiss-rapt-enrolments.json", "7.0", 12, folder.native()), "");
    auto import = [&](const std::string& path, int system, bool merge, adt::List<e::Trace>* errors,
                      ImportTally* tally) {
        com::AutoreleaseScope scope;
        com::Retained<ImportAvetmissThread> thread;
        thread.adopt(new ImportAvetmissThread(nullptr, file::Path(path.c_str())));
        thread->setTally(tally);
        ImportOptions* options = ImportOptions::createForRelease(avetmiss::AvetmissRelease(2));
        options->avetmissSystem = avetmiss::AvetmissSystem(system);
        options->mergeEnrolments = merge;
        thread->setOptions(options);
        thread->setErrors(errors);
        thread->run(nullptr);
    };
    // What an import of the set lists, merging or not, and its tally.
    struct Run {
        std::vector<Lines> listed;
        com::Retained<ImportTally> tally;
    };
    auto run = [&](bool merge) {
        com::Retained<adt::List<e::Trace>> errors;
        errors.adopt(new adt::List<e::Trace>());
        Run done{{}, com::Retained<ImportTally>(ImportTally::create())};
        import(folder.native(), 12, merge, errors.get(), done.tally.get());
        done.listed = importtest::errorLines(errors.get());
        return done;
    };
    {
        com::Retained<adt::List<e::Trace>> ignored;
        ignored.adopt(new adt::List<e::Trace>());
        import(organisation.native(), 9, false, ignored.get(), nullptr);
    }
    // The state's funding code of the set's units maps to no national one: its funding type is made
    // after a first import, as a person would, and the rest of what that import wrote goes again.
    const std::map<std::string, std::string> start = lastIdentities();
    run(false);
    other(insertSql(schema::table::FundingType,
                    {{"_identity", "1000"},
                     {"reportTo", "(select max([_identity]) from [ReportTo])"},
                     {"name", "'Imported 14, Non-Apprenticeship, CPS1 Intake I1'"},
                     {"code", "'14'"},
                     {"codeNational", "'11'"},
                     {"reportToAvetmiss", "1"}}));
    std::map<std::string, std::string> firstWritten = tablesWritten(start);
    firstWritten.erase("ReportTo");
    firstWritten.erase("FundingType");
    putBack(firstWritten);
    const std::map<std::string, std::string> before = lastIdentities();
    const int standIns = std::stoi(count("ImportStandIn"));

    // A whole run, and the imports after it: merged, one that finds every enrolment again; not
    // merged, one that refuses each.
    const Run whole = run(false);
    ASSERT_FALSE(whole.listed.empty());
    const std::map<std::string, std::string> written = tablesWritten(before);
    const std::string students = count("Student"), enrolments = count("Enrolment"), modules = count("ModuleEnrolment"),
                      events = count("Event");
    ASSERT_NE(enrolments, "0");
    const Run merged = run(true), refusing = run(false);
    EXPECT_EQ(merged.tally->of("Enrolments").foundAgain, std::stoi(enrolments));
    const auto kept = [&] {
        EXPECT_EQ(count("Student"), students);
        EXPECT_EQ(count("Enrolment"), enrolments);
        EXPECT_EQ(count("ModuleEnrolment"), modules);
        EXPECT_EQ(count("Event"), events);
    };
    kept();
    putBack(written);

    Run cutRun;
    const odbc::cuts::Tally cuts = testsupport::cutAtEveryStatement(
        GetParam(), databaseName, [&] { cutRun = run(false); },
        [&](const testsupport::StatementCut& cut) {
            EXPECT_EQ(cut.failure, "") << "the import reports its failures itself";
            const std::string listed = lostAlone(cut, cutRun.listed, whole.listed);
            const int stored = std::stoi(count("Enrolment"));
            EXPECT_EQ(cutRun.tally->of("Students").imported, std::stoi(count("Student")));
            EXPECT_EQ(cutRun.tally->of("Enrolments").imported, stored) << listed;
            EXPECT_EQ(cutRun.tally->of("Module Enrolments").imported, std::stoi(count("ModuleEnrolment"))) << listed;
            saidAsAWholeRunSaysIt(cutRun.listed, whole.listed, standIns);
            // Merged, the next import finds again what the cut run stored and makes the rest; it
            // lists what a whole run, or a merged one after it, lists, and refuses nothing else.
            const Run next = run(true);
            for (const Lines& each : next.listed)
                EXPECT_TRUE(std::find(whole.listed.begin(), whole.listed.end(), each) != whole.listed.end() ||
                            std::find(merged.listed.begin(), merged.listed.end(), each) != merged.listed.end())
                    << ::testing::PrintToString(each);
            EXPECT_EQ(next.tally->of("Enrolments").foundAgain, stored);
            EXPECT_EQ(next.tally->of("Enrolments").imported + stored, whole.tally->of("Enrolments").imported);
            kept();
            // Not merged, the one after refuses each enrolment, as after a whole run.
            EXPECT_EQ(run(false).listed, refusing.listed);
            kept();
            putBack(written);
        },
        testsupport::CutPlan{4, relay.get(), true});
    std::printf("[ cuts     ] a RAPT import of %s students on %s, %s\n", students.c_str(),
                testsupport::serverName(GetParam()), testsupport::describe(cuts).c_str());
}

ODBC_ON_BOTH_SERVERS(ImportCutServer);

}  // namespace importcutserver
