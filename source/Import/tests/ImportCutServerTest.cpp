// The AVETMISS import of a small set with the database's sessions ended by the server at each
// statement it sends, one run a statement, on both servers: each cut run ends with the one error
// that says the connection was lost (or none, where the cut fell where nothing of the import's was
// on the server yet), a tally that counts what the database holds, no record half-written, and an
// import after it that runs whole and doubles nothing.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AvetmissImportSupport.h"
#include "OdbcServerFixture.h"
#include "StatementCuts.h"
#include "TestDatabase.h"
#include "ViewServerSupport.h"

using namespace avetmissimporttest;

namespace importcutserver {

class ImportCutServer : public viewtest::ViewServerTest {
protected:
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
            // The set's refusals the run came so far as to meet, and the one loss.
            std::vector<Lines> listed = importtest::errorLines(errors.get());
            for (const Lines& each : refused)
                std::erase(listed, each);
            if (!cut.cut || listed.empty()) {
                EXPECT_EQ(listed, std::vector<Lines>{});
            } else {
                ASSERT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
                const std::string text = ::testing::PrintToString(listed[0]);
                EXPECT_NE(text.find("Lost ODBC connection"), std::string::npos) << text;
                EXPECT_EQ(text.find("Lost ODBC connection"), text.rfind("Lost ODBC connection")) << text;
            }
            // What the tally counts imported is what the database holds: a client is stored with its
            // person or not at all.
            const int storedStudents = std::stoi(count("Student"));
            EXPECT_EQ(tally->of("Students").imported, storedStudents);
            EXPECT_EQ(tally->of("Enrolments").imported, std::stoi(count("Enrolment")));
            EXPECT_EQ(std::stoi(count("Person")) - std::stoi(peopleBefore), storedStudents);
            // The next import runs whole and doubles nothing; the one after starts as the first did.
            whole();
            whole();
            putBack(written);
        });
    std::printf("[ cuts     ] an AVETMISS import of %s clients on %s, cut at each of %s\n", students.c_str(),
                testsupport::serverName(GetParam()), testsupport::describe(cuts).c_str());
}

ODBC_ON_BOTH_SERVERS(ImportCutServer);

}  // namespace importcutserver
